// The free texts printed around a report's table: its heading and its stat key.
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "printing/pagesetup.h"
#include "printing/reportjob.h"

void ReportJob::setKeyFont()
{
    const ReportText &key = m_view.key;
    m_target->setFontSize(key.font.size);
    m_target->setFontName(key.font.name);
    m_target->setFontItalic(key.font.italic);
    m_target->setFontBold(key.font.bold);
    m_target->setFontUnderline(key.font.underline);
    m_target->setForeColor(key.color);
}

void ReportJob::printTextBlock(const QString &text)
{
    const double wrapWidth = m_printableWidth - 2000;
    auto placeX = [&](const QString &line) {
        switch (m_view.headingAlignment) {
        case 0:
            return m_bodyLeft + m_logoRoom;
        case 1:
            return m_bodyLeft + m_printableWidth - m_target->TextWidth(line);
        default:
            return m_bodyLeft + m_printableWidth / 2 - m_target->TextWidth(line) / 2;
        }
    };
    // A stat key's entries stand between TABs: a paragraph of them ends its lines only after a TAB
    // (the last of a run), so that no entry is cut at a blank inside it. Other paragraphs, such as
    // a box score heading's title above its score table, end their lines after a blank.
    const QChar tab = QLatin1Char('\t');
    auto tabbedParagraph = [&](qsizetype from) {
        const qsizetype at = text.indexOf(tab, from);
        const qsizetype end = text.indexOf(QLatin1Char('\r'), from);
        return at >= 0 && (end < 0 || at < end);
    };
    bool entries = tabbedParagraph(0);
    QString line;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar ch = text.at(i++);
        line += ch;
        bool complete = false;
        if (ch == QLatin1Char('\r')) {
            line.chop(1);
            if (i < n)
                ++i; // the line feed of a CR LF pair
            complete = true;
            entries = tabbedParagraph(i);
        } else if (entries ? ch == tab && (i == n || text.at(i) != tab) : ch == QLatin1Char(' ')) {
            complete = m_target->TextWidth(line) > wrapWidth;
        }
        if (!complete)
            continue;
        double x = placeX(line);
        if (m_bodyBottom - 50 < m_nextLineY) {
            x = double(qint64(NumText::roundHalfEven(x)));
            if (!sendPageOut()) {
                m_stop = Stop::FinalStep;
                return;
            }
            m_nextLineY = m_setup.marginTwips(PageSetup::Top) - m_borderY;
            // The text goes on over the report's next page, numbered as every other one.
            if (m_headerKind == PageSetup::HeaderPageNumber)
                setPageEndFont();
            numberNextPage();
            // A new document starts in the printer's default font.
            setKeyFont();
        }
        m_target->setCurrentX(x);
        m_target->setCurrentY(m_nextLineY);
        m_target->Print(line);
        m_nextLineY += m_target->TextHeight(line);
        line.clear();
    }
    m_target->setCurrentY(m_nextLineY);
    if (!line.isEmpty()) {
        m_target->setCurrentX(placeX(line));
        m_target->Print(line);
        m_nextLineY += m_target->TextHeight(line);
    }
    // Without a logo (LogoBottom 0) nothing moves, even with a top margin above the printable area.
    if (!m_headingFromTab && m_logoBottom > 0 && m_logoBottom < 2500 && m_nextLineY < m_logoBottom)
        m_nextLineY = m_logoBottom + 200 - m_target->TextWidth(QStringLiteral("X"));
}

void ReportJob::printKey()
{
    if (!m_view.keyVisible)
        return;
    m_nextLineY = m_target->CurrentY() + 2 * m_target->TextHeight(QStringLiteral("TEST"));
    setKeyFont();
    printTextBlock(m_view.key.text);
}
