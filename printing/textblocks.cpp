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

// A heading's lines that hold TABs, two or more in a row (a box score's score by periods), are a
// table: printed with the TABs as one fixed gap each, their columns ran askew under the headings.
// Its cells stand in columns as wide as their widest cell, the table placed as a whole.
void ReportJob::printHeadingBlock(const QString &text)
{
    const QString lineEnd = QStringLiteral("\r\n");
    const QStringList lines = text.split(lineEnd);
    const QChar tab = QLatin1Char('\t');
    auto tableEnd = [&](qsizetype from) {
        qsizetype to = from;
        while (to < lines.size() && lines.at(to).contains(tab))
            ++to;
        return to - from >= 2 ? to : from;
    };
    bool anyTable = false;
    for (qsizetype i = 0; i < lines.size() && !anyTable; ++i)
        anyTable = tableEnd(i) > i;
    if (!anyTable) {
        printTextBlock(text);
        return;
    }
    qsizetype i = 0;
    while (i < lines.size() && m_stop == Stop::None) {
        qsizetype end = tableEnd(i);
        if (end > i) {
            if (!printTable(lines.mid(i, end - i))) {
                const bool last = end >= lines.size();
                printTextBlock(lines.mid(i, end - i).join(lineEnd) + (last ? QString() : lineEnd), last);
            }
            i = end;
            continue;
        }
        end = i;
        while (end < lines.size() && tableEnd(end) == end)
            ++end;
        const bool last = end >= lines.size();
        printTextBlock(lines.mid(i, end - i).join(lineEnd) + (last ? QString() : lineEnd), last);
        i = end;
    }
}

// Sends the page out when the next line would pass the bottom margin; false when printing stops.
bool ReportJob::roomForNextLine()
{
    if (!(m_bodyBottom - 50 < m_nextLineY))
        return true;
    if (!sendPageOut()) {
        m_stop = Stop::FinalStep;
        return false;
    }
    m_nextLineY = m_setup.marginTwips(PageSetup::Top) - m_borderY;
    // The text goes on over the report's next page, numbered as every other one.
    if (m_headerKind == PageSetup::HeaderPageNumber)
        setPageEndFont();
    numberNextPage();
    // A new document starts in the printer's default font.
    setKeyFont();
    return true;
}

double ReportJob::headingLeft(double width) const
{
    switch (m_view.headingAlignment) {
    case 0:
        return m_bodyLeft + m_logoRoom;
    case 1:
        return m_bodyLeft + m_printableWidth - width;
    default:
        return m_bodyLeft + m_printableWidth / 2 - width / 2;
    }
}

// False, printing nothing, when the table is wider than a heading line may run.
bool ReportJob::printTable(const QStringList &rows)
{
    const double gap = m_target->TextWidth(QStringLiteral("  "));
    std::vector<QStringList> cells;
    std::vector<double> widths;
    for (const QString &row : rows) {
        QStringList parts = row.split(QLatin1Char('\t'));
        while (!parts.isEmpty() && parts.last().trimmed().isEmpty())
            parts.removeLast();
        for (qsizetype c = 0; c < parts.size(); ++c) {
            if (size_t(c) >= widths.size())
                widths.push_back(0);
            widths[size_t(c)] = std::max(widths[size_t(c)], m_target->TextWidth(parts.at(c)));
        }
        cells.push_back(parts);
    }
    double width = 0;
    for (double w : widths)
        width += w;
    if (widths.size() > 1)
        width += gap * double(widths.size() - 1);
    if (width > m_printableWidth - 2000)
        return false;
    const double left = headingLeft(width);
    for (const QStringList &parts : cells) {
        if (!roomForNextLine())
            return true;
        double x = left;
        for (qsizetype c = 0; c < parts.size(); ++c) {
            if (!parts.at(c).isEmpty()) {
                m_target->setCurrentX(x);
                m_target->setCurrentY(m_nextLineY);
                m_target->PrintKeepLine(parts.at(c));
            }
            x += widths[size_t(c)] + gap;
        }
        m_nextLineY += m_target->TextHeight(QStringLiteral("X"));
    }
    m_target->setCurrentY(m_nextLineY);
    return true;
}

void ReportJob::printTextBlock(const QString &text, bool last)
{
    const double wrapWidth = m_printableWidth - 2000;
    auto placeX = [&](const QString &line) { return headingLeft(m_target->TextWidth(line)); };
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
    auto printLine = [&](const QString &out) {
        double x = placeX(out);
        if (m_bodyBottom - 50 < m_nextLineY)
            x = double(qint64(NumText::roundHalfEven(x)));
        if (!roomForNextLine())
            return false;
        m_target->setCurrentX(x);
        m_target->setCurrentY(m_nextLineY);
        m_target->Print(out);
        m_nextLineY += m_target->TextHeight(out);
        return true;
    };
    QString line;
    qsizetype lastBreak = 0; // where the line could have ended before its last entry or word
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar ch = text.at(i++);
        line += ch;
        bool complete = false;
        bool paragraphEnd = false;
        if (ch == QLatin1Char('\r')) {
            line.chop(1);
            if (i < n)
                ++i; // the line feed of a CR LF pair
            complete = true;
            paragraphEnd = true;
            entries = tabbedParagraph(i);
        } else if (entries ? ch == tab && (i == n || text.at(i) != tab) : ch == QLatin1Char(' ')) {
            complete = m_target->TextWidth(line) > wrapWidth;
            if (!complete)
                lastBreak = line.size();
        }
        if (!complete)
            continue;
        // A line ends once it passes the wrap width; in a large key or heading font its last entry
        // alone can be wider than the room left beside it, and the line ran off both edges of the
        // paper. Such a line ends before that entry, which starts the next one.
        if (lastBreak > 0 && m_target->TextWidth(line) > m_printableWidth) {
            if (!printLine(line.left(lastBreak)))
                return;
            line = line.mid(lastBreak);
            lastBreak = 0;
            if (!paragraphEnd && !(m_target->TextWidth(line) > wrapWidth)) {
                lastBreak = line.size();
                continue;
            }
        }
        if (!printLine(line))
            return;
        line.clear();
        lastBreak = 0;
    }
    m_target->setCurrentY(m_nextLineY);
    if (!line.isEmpty()) {
        m_target->setCurrentX(placeX(line));
        m_target->Print(line);
        m_nextLineY += m_target->TextHeight(line);
    }
    // Without a logo (LogoBottom 0) nothing moves, even with a top margin above the printable area.
    if (last && !m_headingFromTab && m_logoBottom > 0 && m_logoBottom < 2500 && m_nextLineY < m_logoBottom)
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
