/*
 * Shows a caption in a QLabel, keeping the given text (m_caption) apart from the text to draw
 * (m_shown). Caption changes pass through setCaptionQuiet, which derives m_shown, then calls
 * showText to set or shorten it and fit to size the label. The other setters rerun just the steps
 * their property affects. showText runs before fit, because fit measures the text the label holds.
 */
#include "platform/label.h"

#include "platform/runerror.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

Label::Label(QWidget *parent, const QString &caption)
    : Control(new QLabel(parent)), m_label(static_cast<QLabel *>(widget()))
{
    // Captions such as "<tab> to move" are text, never markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaptionQuiet(caption);
}

Label::~Label() = default;

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    setCaptionQuiet(caption);
    raise(onChange);
}

void Label::setCaptionQuiet(const QString &caption)
{
    m_caption = caption;
    // A caption breaks its line at a carriage return, alone or before a line feed.
    QString shown = m_useMnemonic ? shownCaption(caption) : caption;
    // Pairs go first: "a\r\nb" becomes "a\nb", while replacing the lone "\r" first would give
    // "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_shown = shown;
    showText();
    fit();
}

void Label::showText()
{
    if (!m_elideMiddle || m_wordWrap || m_autoSize || m_shown.contains(QLatin1Char('\n'))) {
        m_label->setText(m_shown);
        return;
    }
    // A framed label indents its text by half an "x" (its default indent); the text's room is
    // what is left of the contents beside that, or its last letter is drawn over the frame.
    int room = m_label->contentsRect().width() - 2 * m_label->margin();
    if (m_label->indent() > 0)
        room -= m_label->indent();
    else if (m_label->indent() < 0 && m_label->frameWidth() > 0)
        room -= m_label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // m_shown stays whole, so a label made wider later can show more of it. The lower bound of 0
    // covers a label narrower than its margins.
    m_label->setText(m_label->fontMetrics().elidedText(m_shown, Qt::ElideMiddle, std::max(0, room)));
}

void Label::setElideMiddle(bool on)
{
    m_elideMiddle = on;
    showText();
}

void Label::fontChanged()
{
    showText();
    fit();
}

bool Label::filterEvent(QWidget *source, QEvent *event)
{
    // The shortened text depends on the width, so it is worked out again here. Returning false
    // lets the label handle the event too.
    if (source == m_label && event->type() == QEvent::Resize && m_elideMiddle)
        showText();
    return false;
}

void Label::setAlignment(int alignment)
{
    if (alignment < AlignLeft || alignment > AlignCenter)
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_alignment = alignment;
    const Qt::Alignment across = alignment == AlignRight    ? Qt::AlignRight
                                 : alignment == AlignCenter ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    // QLabel's setAlignment replaces both directions at once, so the top alignment is given again.
    m_label->setAlignment(across | Qt::AlignTop);
}

void Label::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    m_label->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    fit();
}

void Label::setUseMnemonic(bool on)
{
    m_useMnemonic = on;
    // m_shown depends on this setting and is derived again. The caption itself is the same, so
    // Change is not raised.
    setCaptionQuiet(m_caption);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    // Puts the whole text back before fit measures it; otherwise the label would be sized to a
    // shortened caption.
    showText();
    fit();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    m_label->setWordWrap(on);
    showText();
    fit();
}

void Label::fit()
{
    if (!m_autoSize)
        return;
    if (m_wordWrap)
        m_label->resize(m_label->width(), m_label->heightForWidth(m_label->width()));
    else
        m_label->resize(m_label->sizeHint());
}

void Label::userClick()
{
    sendClick(m_label, m_label->rect().center());
}

void Label::userDblClick()
{
    sendDoubleClick(m_label, m_label->rect().center());
}
