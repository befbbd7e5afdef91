#pragma once

#include "platform/control.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

// A box of editable text, one line or several (fixed when the box is made).
//
// Change runs on every real change of the text: typed (after KeyPress, which may swallow or
// replace the key), pasted, or set by code. A box of several lines gives and counts its line
// breaks as CR LF, and takes CR LF, CR or LF. MaxLength limits what the user types or pastes,
// not what code sets. A locked box takes no typing but still raises its key hooks.
class TextBox : public Control {
public:
    enum Alignments : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum ScrollBarSettings : int { NoScrollBars = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    explicit TextBox(QWidget *parent, bool multiLine = false);
    ~TextBox() override;

    bool MultiLine() const { return m_edit == nullptr; }

    QString Text() const;
    // Raises Change when the text differs.
    void setText(const QString &text);
    void setTextQuiet(const QString &text);
    // Puts `text` in front of the text, as setText(text + Text()) does, without laying out the
    // text already there again: for logs that grow at the top. Raises Change.
    void prependText(const QString &text);

    // The selection, in characters of Text: a start (the caret when nothing is selected) and
    // a length. A negative value raises 380; one past the end stops at the end.
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    // Puts the caret at `start`, selecting nothing.
    void setSelStart(int start);
    void setSelLength(int length);
    // Replaces the selection, leaving the caret after it; raises Change.
    void setSelText(const QString &text);

    // 0 for no limit.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    bool Locked() const { return m_locked; }
    void setLocked(bool on);
    // One character shown for every character typed, "" for the text itself (one line only).
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString &character);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // Scroll bars of a box of several lines; without a horizontal one, long lines wrap.
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int setting);

    std::function<void()> onChange;
    // A left press and release over the box, and the second press of a double click.
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mouseClicked() override { raise(onClick); }
    void mouseDoubleClicked() override { raise(onDblClick); }

private:
    QString widgetText() const;
    void showText(const QString &text, int caret = -1);
    void userChanged();
    int toWidgetPosition(int position) const;
    int fromWidgetPosition(int position) const;

    QLineEdit *m_edit = nullptr;
    QPlainTextEdit *m_lines = nullptr;
    QString m_text; // as Text gives it
    int m_maxLength = 0;
    bool m_locked = false;
    QString m_passwordChar;
    int m_alignment = AlignLeft;
    int m_scrollBars = NoScrollBars;
};
