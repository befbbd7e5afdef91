/*
 * Wraps one widget and turns its Qt events into the control's hooks, besides keeping its place,
 * size, font and colours. A Watcher installed on the widget and its watched parts hands events to
 * handleEvent, which sorts them into mouse, focus and key handling and offers the rest to
 * filterEvent. A hook may destroy the control, so code that goes on after one first checks a copy
 * of the shared m_alive flag. Focus that leaves for a moment counts as paused, and a list shared
 * by the controls settles later whether it was lost. The user functions and the send functions
 * post made-up events through the same path.
 */
#include "platform/control.h"

#include "platform/runerror.h"
#include "platform/twips.h"

#include <QApplication>
#include <QTextDocument>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

// Routes the events of the widget and its watched parts to the control.
class Control::Watcher : public QObject {
public:
    explicit Watcher(Control *control) : m_control(control) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After detach there is no control left to ask, and the event goes on to the widget
        // untouched.
        if (!m_control || !watched->isWidgetType())
            return false;
        return m_control->handleEvent(static_cast<QWidget *>(watched), event);
    }
    // Called from the control's destructor, before the widget is deleted.
    void detach() { m_control = nullptr; }

private:
    Control *m_control;
};

namespace {
// One button, for MouseDown and MouseUp; a button other than these three gives 0.
int buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return 0;
    }
}

// The buttons held during a move, as a sum of flags: left and right held together give Left |
// Right, and 0 means that none of the three is down.
int buttonsOf(Qt::MouseButtons buttons)
{
    int held = 0;
    if (buttons & Qt::LeftButton)
        held |= MouseButton::Left;
    if (buttons & Qt::RightButton)
        held |= MouseButton::Right;
    if (buttons & Qt::MiddleButton)
        held |= MouseButton::Middle;
    return held;
}

// Whether Alt is held without Ctrl: such a key is a shortcut and types nothing (Ctrl with Alt
// is how some keyboards reach their third characters).
bool altShortcut(const QKeyEvent *event)
{
    // Both modifiers are masked out and compared with Alt alone, so Ctrl+Alt gives false while
    // Alt+Shift still counts as a shortcut.
    return (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

// The character a key event types, as KeyPress receives it; 0 for none. Delete types nothing.
int characterOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->text().isEmpty() || altShortcut(event))
        return 0;
    // A key event carrying several characters reports the first UTF-16 unit.
    return event->text().at(0).unicode();
}

// The Qt key that types a character, for keys made up by the control.
Qt::Key keyForCharacter(int character)
{
    switch (character) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 10:
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    // Qt names letter keys by their capitals: 'a' (97) becomes 65, which is Qt::Key_A. A character
    // whose capital lies at 0x100 or above gets Key_unknown, and so do the remaining control
    // characters; the event's text still carries the character itself.
    const QChar upper = QChar(character).toUpper();
    if (character > 32 && upper.unicode() < 0x100)
        return Qt::Key(upper.unicode());
    if (character == 32)
        return Qt::Key_Space;
    return Qt::Key_unknown;
}

// Marks a control's own widget, for isControlWidget.
const char *const ControlProperty = "brindleControl";

// The focus leaving `widget` only for a moment: the window losing activation, a popup of the
// control itself, or a press on something of its window that takes no focus (a label, a
// picture, the frame's title), which Qt hands to the window's frame and the frame straight
// back to the control that had it.
bool isFocusPause(const QWidget *widget, Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return true;
    if (reason != Qt::MouseFocusReason)
        return false;
    // By the time the FocusOut arrives, Qt already names the new focus widget. If that is the
    // frame around this widget, the focus is expected to come straight back.
    const auto *frame = qobject_cast<const QMdiSubWindow *>(QApplication::focusWidget());
    return frame && frame->isAncestorOf(widget);
}

// A control whose focus paused while its window was inactive or a popup was up.
struct PausedFocus {
    Control *control;
    // Shared with the control and outlives it. It must be read before `control` is followed,
    // because an entry can stay in the list after its control is destroyed.
    std::shared_ptr<bool> alive;
    Qt::FocusReason reason;
};
// One list for the controls of all windows; an entry is added when a pause begins and dropped
// lazily, when a later focus change walks the list.
std::vector<PausedFocus> &pausedFocus()
{
    static std::vector<PausedFocus> paused;
    return paused;
}
} // namespace

// Takes ownership of `widget`, which the destructor deletes. The place and size start out as the
// widget has them, converted to twips.
Control::Control(QWidget *widget)
    : m_widget(widget), m_watcher(std::make_unique<Watcher>(this)), m_alive(std::make_shared<bool>(true))
{
    m_left = pixelsToTwips(widget->x());
    m_top = pixelsToTwips(widget->y());
    m_width = pixelsToTwips(widget->width());
    m_height = pixelsToTwips(widget->height());
    widget->setProperty(ControlProperty, true);
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss the
    // plain ones.
    widget->setMouseTracking(true);
    widget->installEventFilter(m_watcher.get());
    // A control is visible until told otherwise, also on a window already shown.
    if (widget->parentWidget())
        widget->setVisible(true);
}

Control::~Control()
{
    // Nothing the widget does while it goes away may reach the window's handlers.
    *m_alive = false;
    // CommandButton, for one, tests this counter before it raises Click.
    ++m_quiet;
    // Deleting a widget can still send it events. Detached first, the watcher no longer calls into
    // a control whose derived part is already destroyed.
    m_watcher->detach();
    delete m_widget.data();
}

QString Control::name() const
{
    return m_widget ? m_widget->objectName() : QString();
}

void Control::setName(const QString &name)
{
    if (m_widget)
        m_widget->setObjectName(name);
}

bool Control::isControlWidget(const QWidget *widget)
{
    return widget && widget->property(ControlProperty).toBool();
}

// Adds a widget inside the control to the same event path. The part must be a descendant of the
// control's widget, since handleMouse maps its coordinates up to that widget.
void Control::watch(QWidget *part)
{
    part->setMouseTracking(true);
    part->installEventFilter(m_watcher.get());
}

// Sees the events that handleEvent has not settled itself; true stops the event before the widget
// gets it. Key presses and releases on the control's own widget do not come here, but those on a
// watched part do.
bool Control::filterEvent(QWidget *, QEvent *)
{
    return false;
}

// Whether the widget may act on a key once the key hooks have run. An override returning false
// stops the key there, as ComboBox does with Enter.
bool Control::passKey(const QKeyEvent *) const
{
    return true;
}

void Control::setVisible(bool on)
{
    // The setting is kept even for a widget without a parent, which is not shown here because it
    // would open as a window of its own.
    m_visible = on;
    if (m_widget && m_widget->parentWidget())
        m_widget->setVisible(on);
}

void Control::setEnabled(bool on)
{
    m_enabled = on;
    if (m_widget)
        m_widget->setEnabled(on);
}

int Control::Left() const
{
    // Twips are finer than pixels, so the stored value is returned while it still falls on the
    // widget's pixel. With 15 twips to a pixel, a Left of 100 would otherwise read back as 90 or
    // 105. Once something else has moved the widget, its real place counts.
    return twipsToPixels(m_left) == m_widget->x() ? m_left : pixelsToTwips(m_widget->x());
}

int Control::Top() const
{
    return twipsToPixels(m_top) == m_widget->y() ? m_top : pixelsToTwips(m_widget->y());
}

int Control::Width() const
{
    return twipsToPixels(m_width) == m_widget->width() ? m_width : pixelsToTwips(m_widget->width());
}

int Control::Height() const
{
    return twipsToPixels(m_height) == m_widget->height() ? m_height : pixelsToTwips(m_widget->height());
}

void Control::setLeft(int twips)
{
    // The other three values are read through their getters, so a widget moved or resized from
    // outside keeps what it has now and does not jump back to older stored values.
    Move(twips, Top(), Width(), Height());
}

void Control::setTop(int twips)
{
    Move(Left(), twips, Width(), Height());
}

void Control::setWidth(int twips)
{
    Move(Left(), Top(), twips, Height());
}

void Control::setHeight(int twips)
{
    Move(Left(), Top(), Width(), twips);
}

void Control::Move(int left, int top)
{
    Move(left, top, Width(), Height());
}

void Control::Move(int left, int top, int width, int height)
{
    // Zero is allowed. The check comes before anything is stored, so a refused call leaves the old
    // geometry whole.
    if (width < 0 || height < 0)
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                          twipsToPixels(m_height));
}

QString Control::FontName() const
{
    return m_widget->font().family();
}

double Control::FontSize() const
{
    return m_widget->font().pointSizeF();
}

bool Control::FontBold() const
{
    return m_widget->font().bold();
}

bool Control::FontItalic() const
{
    return m_widget->font().italic();
}

bool Control::FontUnderline() const
{
    return m_widget->font().underline();
}

void Control::setFontName(const QString &name)
{
    QFont f = m_widget->font();
    f.setFamily(name);
    m_widget->setFont(f);
    // Runs after setFont, so that it finds the new font in place; the other font setters keep this
    // order.
    fontChanged();
}

void Control::setFontSize(double points)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative sizes.
    if (!(points > 0))
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    QFont f = m_widget->font();
    f.setPointSizeF(points);
    m_widget->setFont(f);
    fontChanged();
}

void Control::setFontBold(bool on)
{
    QFont f = m_widget->font();
    f.setBold(on);
    m_widget->setFont(f);
    fontChanged();
}

void Control::setFontItalic(bool on)
{
    QFont f = m_widget->font();
    f.setItalic(on);
    m_widget->setFont(f);
    fontChanged();
}

void Control::setFontUnderline(bool on)
{
    QFont f = m_widget->font();
    f.setUnderline(on);
    m_widget->setFont(f);
    fontChanged();
}

QColor Control::ForeColor() const
{
    return m_widget->palette().color(m_widget->foregroundRole());
}

QColor Control::BackColor() const
{
    return m_widget->palette().color(m_widget->backgroundRole());
}

void Control::setForeColor(const QColor &color)
{
    QPalette p = m_widget->palette();
    // Which role draws the text depends on the kind of widget: labels use WindowText, edit boxes
    // and lists Text, buttons ButtonText. Setting all three lets one function serve them all.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, color);
    m_widget->setPalette(p);
}

void Control::setBackColor(const QColor &color)
{
    QPalette p = m_widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, color);
    m_widget->setPalette(p);
    // A child widget does not paint its Window colour by itself; without this a label would keep
    // showing its parent through.
    m_widget->setAutoFillBackground(true);
}

void Control::setToolTipText(const QString &text)
{
    m_toolTip = text;
    // Tips such as "<tab> to move" must not be taken for markup.
    m_widget->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void Control::SetFocus()
{
    // The control's own settings are not enough: isVisible and isEnabled are also false when a
    // parent is hidden or disabled. Qt would ignore such a request without a word, so it is turned
    // into an error.
    if (!m_visible || !m_enabled || !m_widget->isVisible() || !m_widget->isEnabled()
        || m_widget->focusPolicy() == Qt::NoFocus)
        throw RunError(ControlError::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    m_widget->setFocus(Qt::OtherFocusReason);
}

int Control::shiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier)
        shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier)
        shift |= ShiftMask::Alt;
    return shift;
}

// Turns a Qt key into the key code given to KeyDown and KeyUp, or 0 for a key without one, for
// which neither is raised. Qt reports the shifted symbol where the code means the physical key, so
// symbols are led back to their key as on a US keyboard: Shift+1 arrives as Key_Exclam and gives
// the code of 1.
int Control::keyCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // The keypad digits have codes of their own: 5 on the keypad gives 96 + 5 = 101, on the main
    // row 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return KeyCode::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Return;
    case Qt::Key_Shift: return KeyCode::Shift;
    case Qt::Key_Control: return KeyCode::Control;
    case Qt::Key_Alt: return KeyCode::Menu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return KeyCode::Insert;
    case Qt::Key_Delete: return KeyCode::Delete;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // The shifted digits of the main keyboard.
    case Qt::Key_ParenRight: return Qt::Key_0;
    case Qt::Key_Exclam: return Qt::Key_1;
    case Qt::Key_At: return Qt::Key_2;
    case Qt::Key_NumberSign: return Qt::Key_3;
    case Qt::Key_Dollar: return Qt::Key_4;
    case Qt::Key_Percent: return Qt::Key_5;
    case Qt::Key_AsciiCircum: return Qt::Key_6;
    case Qt::Key_Ampersand: return Qt::Key_7;
    case Qt::Key_ParenLeft: return Qt::Key_9;
    // The keypad's operator keys differ from the main ones: the keypad asterisk gives 106, while
    // Shift+8 gives the code of 8.
    case Qt::Key_Asterisk: return keypad ? 106 : Qt::Key_8;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

// Negative, zero or positive as `a` sorts before, with or after `b`. It compares character codes,
// not the language's order, so "Zoo" comes before "état".
int Control::compareItems(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QString Control::shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand is skipped and the character after it is taken as it is: "&File" gives
        // "File" and "Save && Exit" gives "Save & Exit". One at the very end has nothing to mark
        // and stays.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

QImage Control::loadPicture(const QString &path)
{
    // A folder fails this test too and is reported as not found.
    if (!QFileInfo(path).isFile())
        throw RunError(RunError::FileNotFound, QStringLiteral("File not found: ") + path);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw RunError(ControlError::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

// The pause of another control of this window ends with the focus here: a handler moved the
// focus while a box held the activation (or a popup was up), so that control lost it after all.
void Control::endPausesElsewhere(Qt::FocusReason reason)
{
    // The controls are gathered first and told afterwards: a LostFocus handler may move the focus
    // again and change the shared list, which would break the loop's iterator.
    std::vector<PausedFocus> lost;
    auto &paused = pausedFocus();
    for (auto it = paused.begin(); it != paused.end();) {
        Control *other = it->control;
        // Stale entries go first, with the flag tested before the control is touched. A pause that
        // ended with the focus returning leaves such an entry behind.
        if (!*it->alive || !other->m_focusPaused) {
            // The reasons must match: the focus coming back with the window's activation ends
            // pauses begun by its loss, not those begun by a popup.
            it = paused.erase(it);
        } else if (other != this && it->reason == reason && other->m_widget
                   && other->m_widget->window() == m_widget->window()) {
            other->m_focusPaused = false;
            lost.push_back(*it);
            it = paused.erase(it);
        } else {
            ++it;
        }
    }
    // An earlier handler in this loop may have destroyed a control that is still waiting here.
    for (const PausedFocus &p : lost)
        if (*p.alive)
            raise(p.control->onLostFocus);
}

// Reports Alt pressed and released alone as KeyDown and KeyUp together, at the release, because
// only then is it known that no other key came between. Returns true when the event is settled,
// with `taken` telling the caller to stop it.
bool Control::keptAltKey(QEvent *event, bool &taken)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::FocusOut) {
        m_altAlone = false;
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Alt) {
        // Releasing another key does not count, as it may have been pressed before Alt.
        if (type != QEvent::KeyRelease)
            m_altAlone = false; // a shortcut or a key with Alt held
        return false;
    }
    taken = true;
    if (type == QEvent::ShortcutOverride) {
        // Taken here, the Alt key goes no further: the menu bar never learns of it.
        event->accept();
        // An auto-repeat cannot start a new lone Alt. After Alt+F has cleared the flag, the
        // repeats of the held Alt leave it cleared.
        m_altAlone = !key->isAutoRepeat() || m_altAlone;
    } else if (type == QEvent::KeyRelease && m_altAlone && !key->isAutoRepeat()) {
        m_altAlone = false;
        const std::shared_ptr<bool> alive = m_alive;
        int code = KeyCode::Menu;
        raise(onKeyDown, code, shiftOf(key->modifiers() & ~Qt::AltModifier));
        if (*alive) {
            // KeyDown received the code by reference and may have changed it, so KeyUp starts from
            // a fresh one.
            code = KeyCode::Menu;
            raise(onKeyUp, code, shiftOf(key->modifiers() & ~Qt::AltModifier));
        }
    }
    return true;
}

// Returns true to stop the event before the widget sees it. Mouse and focus events raise their
// hooks first and then go on to filterEvent, while keys on the control's own widget are settled by
// handleKey and handleKeyRelease.
bool Control::handleEvent(QWidget *source, QEvent *event)
{
    if (!m_widget)
        return false;
    const std::shared_ptr<bool> alive = m_alive;
    if (keepsAltKey && source == m_widget) {
        bool taken = false;
        if (keptAltKey(event, taken))
            return taken;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A disabled control takes no mouse; Qt drops the event after the filters.
        if (!m_widget->isEnabled())
            return false;
        handleMouse(source, static_cast<QMouseEvent *>(event));
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus moving to or from a watched part raises no hook here; the control's own widget
        // stands for the whole.
        if (source != m_widget)
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool in = event->type() == QEvent::FocusIn;
        // A pause of the focus ends with it back on the same control, without a hook.
        if (!in && isFocusPause(m_widget, reason)) {
            m_focusPaused = true;
            if (reason == Qt::MouseFocusReason) {
                // Should the frame hand the focus to another control, this one lost it after all.
                QMetaObject::invokeMethod(
                    m_widget,
                    [this, alive] {
                        // Runs once the focus has settled. If it came back, the FocusIn has
                        // already cleared m_focusPaused and nothing happens.
                        if (*alive && m_focusPaused && !m_widget->hasFocus()) {
                            m_focusPaused = false;
                            raise(onLostFocus);
                        }
                    },
                    Qt::QueuedConnection);
            } else {
                auto &paused = pausedFocus();
                // Keeps at most one entry for a control, carrying the latest reason.
                std::erase_if(paused, [this](const PausedFocus &p) { return p.control == this; });
                paused.push_back({this, m_alive, reason});
            }
            break;
        }
        if (in) {
            // Comes before this control's GotFocus, so that the other control's LostFocus is
            // raised first, as in an ordinary change of focus.
            endPausesElsewhere(reason);
            if (!*alive)
                return true;
        }
        // A paused control that gets the focus back raises nothing. A real loss during the pause
        // falls through and raises LostFocus once.
        if (m_focusPaused) {
            m_focusPaused = false;
            if (in)
                break;
        }
        raise(in ? onGotFocus : onLostFocus);
        break;
    }
    case QEvent::KeyPress:
        if (source == m_widget)
            return handleKey(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        if (source == m_widget)
            return handleKeyRelease(static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    // A hook destroyed the control, and its widget with it, so the event must not travel on to
    // either.
    if (!*alive)
        return true;
    return filterEvent(source, event);
}

void Control::handleMouse(QWidget *source, QMouseEvent *event)
{
    // Hooks receive positions relative to the control's own widget, also when the mouse is over a
    // part of it.
    const QPoint p = source == m_widget ? event->position().toPoint()
                                        : source->mapTo(m_widget.data(), event->position().toPoint());
    const int x = pixelsToTwips(p.x());
    const int y = pixelsToTwips(p.y());
    const int shift = shiftOf(event->modifiers());
    const std::shared_ptr<bool> alive = m_alive;
    switch (event->type()) {
    case QEvent::MouseMove:
        raise(onMouseMove, buttonsOf(event->buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            m_leftPressed = true;
            m_afterDoubleClick = false;
        }
        raise(onMouseDown, buttonOf(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click raises DblClick in place of MouseDown.
        if (event->button() == Qt::LeftButton) {
            m_leftPressed = true;
            m_afterDoubleClick = true;
            mouseDoubleClicked();
        }
        break;
    case QEvent::MouseButtonRelease: {
        // Click needs the left button pressed here, released inside the control, and not as the
        // end of a double click. It is worked out before the flags are reset and before MouseUp,
        // whose handler may move or resize the control.
        const bool click = event->button() == Qt::LeftButton && m_leftPressed && !m_afterDoubleClick
                           && m_widget->rect().contains(p);
        if (event->button() == Qt::LeftButton) {
            m_leftPressed = false;
            m_afterDoubleClick = false;
        }
        raise(onMouseUp, buttonOf(event->button()), shift, x, y);
        if (click && *alive)
            mouseClicked();
        break;
    }
    default:
        break;
    }
}

// Raises KeyDown, then KeyPress if the key types a character, and lets the widget have what the
// handlers leave of it. True means the widget does not receive this event.
bool Control::handleKey(QKeyEvent *event)
{
    // This is the made-up event sent below, coming back through the watcher. It goes straight to
    // the widget, since raising the hooks again would repeat them for one key.
    if (m_forwarding)
        return false;
    // Tab moves the focus between controls and is no key of theirs.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;

    const std::shared_ptr<bool> alive = m_alive;
    const int shift = shiftOf(event->modifiers());
    const int code = keyCodeOf(event);
    bool keyCancelled = false;
    if (code != 0 && onKeyDown) {
        int changed = code;
        raise(onKeyDown, changed, shift);
        if (!*alive)
            return true;
        // Setting the code to 0 cancels the key; any other change to it has no effect.
        keyCancelled = changed == 0;
    }
    const int character = characterOf(event);
    int typed = character;
    if (character != 0 && onKeyPress) {
        raise(onKeyPress, typed);
        if (!*alive)
            return true;
    }
    // Nothing was changed, so the original event goes on if passKey agrees. Alt with a letter is
    // stopped here: Alt+F carries the text "f" but types nothing, and the widget must not insert
    // it.
    if (!keyCancelled && typed == character)
        return (character == 0 && altShortcut(event) && !event->text().isEmpty()) || !passKey(event);
    // Either KeyPress cleared the character, or KeyDown cancelled a key that types none, such as
    // an arrow.
    if (typed == 0)
        return true;

    // The handlers changed the character, or cancelled the key but left its character: the
    // control receives the character alone.
    QKeyEvent made(QEvent::KeyPress, keyForCharacter(typed), Qt::NoModifier, QString(QChar(typed)));
    // Example: KeyPress turns 'a' (97) into 65, the original event is dropped and the widget gets
    // Key_A with the text "A". The replacement must pass passKey as well, since a handler may have
    // made it an Enter.
    if (passKey(&made)) {
        m_forwarding = true;
        QCoreApplication::sendEvent(m_widget.data(), &made);
        // The widget's reaction can raise further hooks that destroy the control, and then the
        // flag no longer exists to be reset.
        if (*alive)
            m_forwarding = false;
    }
    return true;
}

bool Control::handleKeyRelease(QKeyEvent *event)
{
    // A held key repeats its KeyDown, but its KeyUp comes once, at the real release.
    if (m_forwarding || event->isAutoRepeat())
        return false;
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int code = keyCodeOf(event);
    if (code == 0 || !onKeyUp)
        return false;
    const std::shared_ptr<bool> alive = m_alive;
    int changed = code;
    raise(onKeyUp, changed, shiftOf(event->modifiers()));
    // A handler that sets the code to 0 keeps the release from the widget.
    return !*alive || changed == 0;
}

// Acts as the user pressing and releasing a key. Both events are delivered at once, so the hooks
// have run when this returns; if the press destroyed the widget, no release follows.
void Control::userKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> target = m_widget;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target.data(), &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target.data(), &release);
}

void Control::userType(const QString &text)
{
    const std::shared_ptr<bool> alive = m_alive;
    for (const QChar ch : text) {
        // Shift is reported for capital letters alone: "A" comes with Shift, "!" without it.
        const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        userKey(keyForCharacter(ch.unicode()), modifiers, QString(ch));
        if (!*alive)
            return;
    }
}

// Presses and releases at `pos`, given in the target's own coordinates. The release lists no held
// buttons, as Qt does once the button is up.
void Control::sendClick(QWidget *target, const QPoint &pos, Qt::MouseButton button)
{
    QPointer<QWidget> guard = target;
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!guard)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends the four events of a real double click: press, release, second press as a DblClick event,
// release. On a control this raises Click for the first pair, then DblClick, then MouseUp without
// another Click.
void Control::sendDoubleClick(QWidget *target, const QPoint &pos)
{
    QPointer<QWidget> guard = target;
    sendClick(target, pos);
    if (!guard)
        return;
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(target, &second);
    if (!guard)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
