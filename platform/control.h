#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;
class QMouseEvent;

// Numbers of the errors that the controls raise as RunError.
namespace ControlError {
enum : int {
    InvalidCall = 5,            // an argument outside what the call accepts
    InvalidPropertyValue = 380, // a property set to a value it cannot take
    InvalidArrayIndex = 381,    // an item index outside the list
    ReadOnlyProperty = 383,     // a text that a drop-down list does not hold
    InvalidPicture = 481,       // a picture file that is not a picture
};
}

// Key codes as the windows' key handlers receive them.
namespace KeyCode {
enum : int {
    Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
    PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
    Insert = 45, Delete = 46, F1 = 112,
};
}

// The shift state of key and mouse events, and the mouse buttons.
namespace ShiftMask {
enum : int { Shift = 1, Ctrl = 2, Alt = 4 };
}
namespace MouseButton {
enum : int { Left = 1, Right = 2, Middle = 4 };
}

// What every control of a window has: visibility, enabled state, a tag, place and size in
// twips, font, colours, a tool tip, and the mouse, focus and key hooks.
//
// A control owns its Qt widget, made as a child of the parent given. Hooks run synchronously
// inside whatever raised them, the user's action or a setter. A key hook may change its key
// code or character: 0 cancels the key, another character replaces it. A handler must not
// destroy the control whose hook it runs (a window closing from a Click closes through
// deleteLater).
class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    // The widget, for placing children and for tests that act as the user.
    QWidget *widget() const { return m_widget; }

    // The name the program knows the control by ("txtName", "lblAtbats(3)"), kept as the
    // widget's objectName so tests and screenshots find the control.
    QString name() const;
    void setName(const QString &name);
    // Whether a widget is a control's own widget (not a part inside one).
    static bool isControlWidget(const QWidget *widget);

    // The control's own visibility and enabled state, whatever its container's.
    bool Visible() const { return m_visible; }
    void setVisible(bool on);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // Place and size in twips within the container. A value set is read back exactly as long
    // as nothing else moved the widget. A negative width or height raises 380.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    QString FontName() const;
    double FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;
    bool FontUnderline() const;
    void setFontName(const QString &name);
    // A size that is not above 0 raises 380.
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);

    QColor ForeColor() const;
    QColor BackColor() const;
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

    // Shown as plain text, whatever it holds.
    const QString &ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &text);

    // Gives the control the focus. A control that is hidden or disabled, that cannot take the
    // focus, or whose window is not shown raises 5.
    void SetFocus();

    // Mouse hooks: the button (MouseButton; for a move, the buttons held), the shift state
    // (ShiftMask) and the point in twips from the control's top left corner.
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;
    // Focus moving between controls; a window losing or regaining activation raises nothing.
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Keys: KeyDown and KeyUp with the key code (KeyCode, letters and digits as their upper
    // case character codes) and the shift state; KeyPress with the character, between them.
    // A key code set to 0 in KeyDown keeps the key from the control, though its character
    // still comes to KeyPress.
    std::function<void(int &keyCode, int shift)> onKeyDown;
    std::function<void(int &keyCode, int shift)> onKeyUp;
    std::function<void(int &keyAscii)> onKeyPress;
    // The Alt key pressed alone is the control's own key, not the way into its window's menu
    // bar: it raises KeyDown and KeyUp as it comes up, and nothing when another key or a click
    // came while it was held (Alt+S, Alt and a click).
    bool keepsAltKey = false;

    // The key code of a Qt key event; 0 for keys without one.
    static int keyCodeOf(const QKeyEvent *event);
    // The shift state of Qt modifiers.
    static int shiftOf(Qt::KeyboardModifiers modifiers);
    // The list order of item texts: letter case is ignored.
    static int compareItems(const QString &a, const QString &b);
    // A caption as shown: an "&" before a character marks it as the access key and is not
    // shown; "&&" shows one "&".
    static QString shownCaption(const QString &caption);
    // Reads a picture file; a missing file raises 53, one that is no picture 481.
    static QImage loadPicture(const QString &path);

    // Acting as the user: presses and releases each character's key on the control, through
    // the same path as the keyboard. "\r" is Enter, "\b" Backspace, "\x1b" Escape.
    void userType(const QString &text);
    // Presses and releases one key, with modifiers.
    void userKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString());

protected:
    // Takes ownership of the widget.
    explicit Control(QWidget *widget);

    // Also reports the mouse events of a part of the control (a list's viewport, a combo
    // box's edit part).
    void watch(QWidget *part);
    // A chance to act on an event of the control or a watched part after the hooks have run;
    // true keeps the event from the widget.
    virtual bool filterEvent(QWidget *source, QEvent *event);
    // Whether a key that the hooks left alone goes on to the widget.
    virtual bool passKey(const QKeyEvent *event) const;
    // A left click, or a double click, completed on the control, for controls that raise
    // Click from the mouse rather than from a Qt signal.
    virtual void mouseClicked() {}
    virtual void mouseDoubleClicked() {}
    // Told after the font changed, for controls that size themselves to their text.
    virtual void fontChanged() {}
    // Sends mouse events to a widget of the control as the user's mouse would.
    static void sendClick(QWidget *target, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton);
    static void sendDoubleClick(QWidget *target, const QPoint &pos);

    // Calls a hook with a copy of it, so that a handler may replace the hook it runs in.
    template <class F, class... A> static void raise(const F &hook, A &&...args)
    {
        if (hook) {
            F copy = hook;
            copy(std::forward<A>(args)...);
        }
    }

    // While one is alive, the control ignores the signals of its widget: a change made by
    // code reaches the hooks only as the setter decides.
    class Quiet {
    public:
        explicit Quiet(int &counter) : m_counter(counter) { ++m_counter; }
        ~Quiet() { --m_counter; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        int &m_counter;
    };
    int m_quiet = 0;

private:
    class Watcher;
    bool handleEvent(QWidget *source, QEvent *event);
    void endPausesElsewhere(Qt::FocusReason reason);
    bool handleKey(QKeyEvent *event);
    bool handleKeyRelease(QKeyEvent *event);
    void handleMouse(QWidget *source, QMouseEvent *event);
    void applyGeometry();

    QPointer<QWidget> m_widget;
    std::unique_ptr<Watcher> m_watcher;
    std::shared_ptr<bool> m_alive;
    QString m_tag;
    QString m_toolTip;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_focusPaused = false;
    bool m_leftPressed = false;
    bool m_afterDoubleClick = false;
    bool m_forwarding = false;
    bool m_altAlone = false; // the Alt key is down with no other key or click since (keepsAltKey)
    // The Alt key's events for keepsAltKey: true when the event is dealt with, `taken` saying
    // whether it goes no further.
    bool keptAltKey(QEvent *event, bool &taken);
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};
