/*
 * Edits text in a QLineEdit or a QPlainTextEdit; exactly one of m_edit and m_lines is set, and
 * methods test it to choose their path. m_text holds the last text known, with CR LF breaks, while
 * the widget of several lines counts a break as one LF, so positions are translated between the
 * two. Changes by code run under a Quiet, which keeps the widget's signal from counting them as
 * the user's, and the setters that announce them raise Change themselves. Changes by the user
 * reach userChanged, which compares the widget with m_text.
 */
#include "platform/textbox.h"

#include "platform/runerror.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace {
// Tabbing into the box leaves its selection as it was (Qt would select the whole text, after
// the GotFocus handler has placed the caret). A click gives the focus before it places the
// caret: a selection that the GotFocus handler made is made again once the click is done,
// unless the click dragged a selection of its own.
class LineWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        // The GotFocus handler runs first and may send the focus on (to a list dropped over the
        // box, say); the box has had its focus-out already, and taking the focus-in now would
        // leave its caret blinking in a box that has no focus.
        if (!hasFocus())
            return;
        const Qt::FocusReason reason = event->reason();
        const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                           || reason == Qt::ShortcutFocusReason;
        m_entrySelection.reset();
        if (reason == Qt::MouseFocusReason && hasSelectedText())
            m_entrySelection = Entry{selectionStart(), int(selectedText().size()), text()};
        // A QFocusEvent has no way to change its reason, so a new one carries
        // Qt::OtherFocusReason, on which QLineEdit does not select the whole text.
        QFocusEvent plain(QEvent::FocusIn, byKey ? Qt::OtherFocusReason : reason);
        QLineEdit::focusInEvent(&plain);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        m_entrySelection.reset();
        QLineEdit::focusOutEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (!m_entrySelection || event->button() != Qt::LeftButton)
            return;
        // Copied out before the reset, which destroys the stored entry. The reset lets a second
        // click in the focused box place the caret as usual.
        const Entry entry = *m_entrySelection;
        m_entrySelection.reset();
        if (hasFocus() && !hasSelectedText() && text() == entry.text)
            setSelection(entry.start, entry.length);
    }

private:
    struct Entry {
        int start = 0, length = 0;
        QString text;
    };
    std::optional<Entry> m_entrySelection;
};

QWidget *makeEditor(QWidget *parent, bool multiLine)
{
    if (multiLine)
        return new QPlainTextEdit(parent);
    return new LineWidget(parent);
}

// The editor's form of a text of several lines: one LF for each line break.
QString toLines(QString text)
{
    // CR LF has to go first: with the lone CR replaced before it, "a\r\nb" would become "a\n\nb",
    // two breaks for one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Expects bare LFs, as toLines and toPlainText give them; a CR LF passed in would come out as CR
// CR LF.
QString fromLines(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

[[noreturn]] void invalidValue()
{
    throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

Qt::Alignment horizontal(int alignment)
{
    switch (alignment) {
    case TextBox::AlignRight: return Qt::AlignRight;
    case TextBox::AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}
} // namespace

TextBox::TextBox(QWidget *parent, bool multiLine) : Control(makeEditor(parent, multiLine))
{
    if (multiLine) {
        m_lines = static_cast<QPlainTextEdit *>(widget());
        m_lines->setTabChangesFocus(true);
        m_lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A QPlainTextEdit gets its mouse events through its viewport, which is a widget of its
        // own.
        watch(m_lines->viewport());
        QObject::connect(m_lines, &QPlainTextEdit::textChanged, m_lines, [this] {
            if (!m_quiet)
                userChanged();
        });
    } else {
        m_edit = static_cast<QLineEdit *>(widget());
        // Only what the user types is limited, which the box does itself.
        m_edit->setMaxLength(32767);
        QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [this] {
            if (!m_quiet)
                userChanged();
        });
    }
}

TextBox::~TextBox() = default;

QString TextBox::widgetText() const
{
    return m_edit ? m_edit->text() : fromLines(m_lines->toPlainText());
}

QString TextBox::Text() const
{
    return m_text;
}

void TextBox::setText(const QString &text)
{
    // Compared in the form Text gives: setting "a\nb" over a stored "a\r\nb" is no change and
    // raises nothing.
    const QString shown = m_edit ? text : fromLines(toLines(text));
    if (shown == m_text)
        return;
    setTextQuiet(text);
    raise(onChange);
}

void TextBox::setTextQuiet(const QString &text)
{
    showText(text, 0);
}

// The text is read back from the widget, so m_text holds what the widget made of it. That must
// come before setSelStart, which caps the caret by the length of m_text. A caret of -1 leaves it
// where the widget put it.
void TextBox::showText(const QString &text, int caret)
{
    {
        Quiet quiet(m_quiet);
        if (m_edit)
            m_edit->setText(text);
        else
            m_lines->setPlainText(toLines(text));
    }
    m_text = widgetText();
    if (caret >= 0)
        setSelStart(std::min(caret, int(m_text.size())));
}

void TextBox::prependText(const QString &text)
{
    // A CR at the end could join an LF at the start of the old text into one line break.
    if (m_edit || text.endsWith(QLatin1Char('\r'))) {
        setText(text + m_text);
        return;
    }
    if (text.isEmpty())
        return;
    const QString lines = toLines(text);
    {
        Quiet quiet(m_quiet);
        QTextDocument *document = m_lines->document();
        // As setText does, the insertion starts the box's undo history afresh.
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(lines);
        document->setUndoRedoEnabled(true);
    }
    m_text = fromLines(lines) + m_text;
    setSelStart(0);
    raise(onChange);
}

// Walks the widget's text, counting 2 for a line break, until the count reaches `position`. In
// "a\r\nb" position 3, the b, gives 2 in the widget. Position 2, between CR and LF, gives 2 as
// well, so the caret lands after the break.
int TextBox::toWidgetPosition(int position) const
{
    if (m_edit)
        return std::clamp(position, 0, int(m_edit->text().size()));
    if (position <= 0)
        return 0;
    const QString lines = m_lines->toPlainText();
    int counted = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (counted >= position)
            return i;
        counted += lines.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return int(lines.size());
}

// The way back adds one for each LF before the position: 2 in the widget's "a\nb" gives 3.
int TextBox::fromWidgetPosition(int position) const
{
    if (m_edit)
        return position;
    const QString lines = m_lines->toPlainText();
    return position + int(lines.left(position).count(QLatin1Char('\n')));
}

int TextBox::SelStart() const
{
    if (m_edit)
        return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    return fromWidgetPosition(m_lines->textCursor().selectionStart());
}

int TextBox::SelLength() const
{
    if (m_edit)
        return int(m_edit->selectedText().size());
    const QTextCursor cursor = m_lines->textCursor();
    return fromWidgetPosition(cursor.selectionEnd()) - fromWidgetPosition(cursor.selectionStart());
}

QString TextBox::SelText() const
{
    return m_text.mid(SelStart(), SelLength());
}

void TextBox::setSelStart(int start)
{
    if (start < 0)
        invalidValue();
    Quiet quiet(m_quiet);
    if (m_edit) {
        m_edit->setCursorPosition(std::min(start, int(m_text.size())));
        return;
    }
    QTextCursor cursor = m_lines->textCursor();
    cursor.setPosition(toWidgetPosition(start));
    m_lines->setTextCursor(cursor);
}

void TextBox::setSelLength(int length)
{
    if (length < 0)
        invalidValue();
    const int start = SelStart();
    const int end = std::min(start + length, int(m_text.size()));
    Quiet quiet(m_quiet);
    if (m_edit) {
        m_edit->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = m_lines->textCursor();
    cursor.setPosition(toWidgetPosition(start));
    cursor.setPosition(toWidgetPosition(end), QTextCursor::KeepAnchor);
    m_lines->setTextCursor(cursor);
}

// Works on m_text and shows the whole result again: with "bc" selected in "abcd", the text "X"
// gives "aXd" and the caret goes to 2. If the replacement leaves the text as it was, the caret
// moves and Change is not raised.
void TextBox::setSelText(const QString &text)
{
    const int start = SelStart();
    const QString inserted = m_edit ? text : fromLines(toLines(text));
    const QString replaced = m_text.left(start) + inserted + m_text.mid(start + SelLength());
    const int caret = start + int(inserted.size());
    if (replaced == m_text) {
        setSelStart(caret);
        return;
    }
    showText(replaced, caret);
    raise(onChange);
}

void TextBox::userChanged()
{
    QString now = widgetText();
    if (now == m_text)
        return;
    // The limit applies to a text that has grown. Code may have set one longer than m_maxLength,
    // and the user must still be able to delete from it.
    if (m_maxLength > 0 && now.size() > m_maxLength && now.size() > m_text.size()) {
        // Keep of what the user put in only as much as the limit leaves room for.
        const QString &before = m_text;
        int prefix = 0;
        while (prefix < before.size() && prefix < now.size() && before.at(prefix) == now.at(prefix))
            ++prefix;
        int suffix = 0;
        // The suffix stops where the prefix ended, so the two cannot overlap: a third a typed into
        // "aa" gives prefix 2, suffix 0 and "a" as the inserted part.
        while (suffix < before.size() - prefix && suffix < now.size() - prefix
               && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
            ++suffix;
        const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
        // With a limit of 5, pasting "XYZ" into the middle of "abcd" gives "abXYZcd": prefix 2 and
        // suffix 2 leave room for 1, so "X" is kept.
        const int room = std::max(0, m_maxLength - (prefix + suffix));
        if (inserted.size() > room) {
            QString kept = inserted.left(room);
            // Half of a CR LF must not stay: toLines would turn the lone CR into a full break,
            // which counts as two characters and passes the limit.
            if (!m_edit && kept.endsWith(QLatin1Char('\r')))
                kept.chop(1);
            showText(now.left(prefix) + kept + now.right(suffix), prefix + int(kept.size()));
            now = m_text;
            if (now == before)
                return;
        }
    }
    m_text = now;
    raise(onChange);
}

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        invalidValue();
    m_maxLength = length;
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    if (m_edit) {
        m_edit->setReadOnly(on);
        return;
    }
    m_lines->setReadOnly(on);
    // setReadOnly picks interaction flags of its own, so the set that lets the keyboard move the
    // caret and select has to follow it.
    if (on)
        m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::setPasswordChar(const QString &character)
{
    m_passwordChar = character.left(1);
    if (!m_edit)
        return;
    if (m_passwordChar.isEmpty()) {
        m_edit->setEchoMode(QLineEdit::Normal);
        m_edit->setStyleSheet(QString());
    } else {
        m_edit->setEchoMode(QLineEdit::Password);
        m_edit->setStyleSheet(
            QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(m_passwordChar.at(0).unicode()));
    }
}

void TextBox::setAlignment(int alignment)
{
    if (alignment < AlignLeft || alignment > AlignCenter)
        invalidValue();
    m_alignment = alignment;
    if (m_edit) {
        // setAlignment replaces both directions at once, so the vertical centring is given again
        // with the horizontal choice.
        m_edit->setAlignment(horizontal(alignment) | Qt::AlignVCenter);
        return;
    }
    QTextOption option = m_lines->document()->defaultTextOption();
    option.setAlignment(horizontal(alignment));
    m_lines->document()->setDefaultTextOption(option);
}

void TextBox::setScrollBars(int setting)
{
    if (setting < NoScrollBars || setting > Both)
        invalidValue();
    m_scrollBars = setting;
    if (!m_lines)
        return;
    // The setting is a set of bits: Both is 3, Horizontal 1 plus Vertical 2, so each bar is tested
    // by itself.
    const bool across = setting & Horizontal;
    const bool down = setting & Vertical;
    m_lines->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_lines->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_lines->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}
