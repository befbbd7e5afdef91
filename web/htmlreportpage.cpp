#include "web/htmlreportpage.h"

#include "platform/numtext.h"
#include "reports/reportexport.h"
#include "web/htmlcellstyle.h"

namespace {

QString esc(const QString &text) { return ReportExport::htmlEscaped(text); }

QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

// The cells escaped and joined, `between` in place of each TAB.
QString joinedCells(const QStringList &cells, qsizetype count, const QString &between)
{
    QString out;
    for (qsizetype c = 0; c < count; ++c) {
        if (c > 0)
            out += between;
        if (c < cells.size())
            out += esc(cells[c]);
    }
    return out;
}

// Whether the table ends in a totals row ("Totals", "Team Totals", a career's "Career Total"),
// which the sorting links keep last. A table without one (the game schedule, a roster) sorts its
// last row with the others: kept in place, a schedule's last game stayed last whatever the order.
bool lastRowIsTotals(const QList<QStringList> &rows)
{
    if (rows.size() < 2 || rows.last().isEmpty())
        return true;
    const QString name = rows.last().first().trimmed().toUpper();
    return name.isEmpty() || name.startsWith(QLatin1String("TOTAL")) || name.startsWith(QLatin1String("TEAM TOTALS")) ||
           name.startsWith(QLatin1String("CAREER"));
}

// The font size step of data cells. Above 17 points it is the next step, 6: back at 1 the
// players' names stood in the smallest size of all beside figures of 18 to 24 points.
int fontSizeStep(double size)
{
    if (size <= 7)
        return 1;
    if (size <= 10)
        return 2;
    if (size <= 12)
        return 3;
    if (size <= 14)
        return 4;
    if (size <= 17)
        return 5;
    return 6;
}

const QString Crlf = QStringLiteral("\r\n");
const QString DivCenter = QStringLiteral("<div align=center><center>");

} // namespace

bool isPlainPageKey(const QString &key)
{
    if (key.isEmpty() || key.contains(QLatin1String("..")))
        return false;
    for (QChar c : key)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

HtmlReportPageWriter::HtmlReportPageWriter(const HtmlOptions &options, const WebLinkContext &links)
    : m_options(options), m_links(links)
{
    // Later lines first, so that of equal names the first line stays.
    for (int k = int(links.playerNames.size()) - 1; k >= 0; --k)
        m_rosterByName.insert(leftTrimmed(links.playerNames[k]), k);
    for (int j = int(links.listed.size()) - 1; j >= 0; --j)
        m_chosenByName.insert(links.listed[j], j < links.chosen.size() && links.chosen[j]);

    const HtmlOptions &o = options;
    for (qint32 c : {o.label.foreColor, o.label.backColor, o.heading.foreColor, o.heading.backColor, o.stat.foreColor,
                     o.stat.backColor, o.borderColor}) {
        const QString text = NumText::Hex(c);
        if (!htmlColorSupported(text) && !m_unsupported.contains(text))
            m_unsupported << text;
    }
    m_labelFore2 = color(o.label.foreColor, 2);
    m_labelBack2 = color(o.label.backColor, 2);
    m_border3 = color(o.borderColor, 3);
    m_headBack1 = color(o.heading.backColor, 1);
    m_headFore3 = color(o.heading.foreColor, 3);
    m_statFore4 = color(o.stat.foreColor, 4);
    m_statBack4 = color(o.stat.backColor, 4);
    m_statBack0 = color(o.stat.backColor, 0);
    m_tableAttributes = QStringLiteral(" ALIGN=middle border=") + esc(o.borderSize) + QStringLiteral(" cellpadding=") +
                        esc(o.cellPadding) + QStringLiteral(" cellspacing=") + esc(o.cellSpacing) +
                        QStringLiteral(" bordercolor=") + m_border3 + QLatin1Char('>');
}

QString HtmlReportPageWriter::color(qint32 value, int style) const
{
    return FormatHtmlCellStyle(value, style, m_options);
}

QStringList HtmlReportPageWriter::boxLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) {
            lines << text.mid(start);
            break;
        }
        lines << text.mid(start, cr - start);
        // Past the LF; a CR alone loses no character after it.
        start = cr + 1 < text.size() && text[cr + 1] == u'\n' ? cr + 2 : cr + 1;
    }
    return lines;
}

void HtmlReportPageWriter::headingBlock(const WebReportPage &page, const WebExportRun &run, QStringList &out) const
{
    const QString counter = QString::number(run.PageCounter);
    const QString prefix = esc(run.AnchorPrefix.trimmed());
    const QString paragraphStart = QStringLiteral("<p align=center><font color=") + m_labelFore2 +
                                   QStringLiteral("><a name=\"") + prefix;
    const QString paragraphEnd =
        ReportExport::htmlEndTags(QStringLiteral("<font color=") + m_labelFore2 + QStringLiteral("><a name")) + QStringLiteral("</p>");
    int tableRow = 0;
    const QStringList lines = boxLines(page.headingText);
    for (const QString &line : lines) {
        if (tableRow > 0)
            ++tableRow;
        // Written as paragraphs a score table's TABs ran its columns together.
        if (ReportExport::startsScoreTable(line))
            tableRow = 1;
        if (tableRow == 1) {
            out << DivCenter << QStringLiteral("<TABLE") + m_tableAttributes;
            out << QStringLiteral("<TR><Th align=left>") +
                       joinedCells(line.split(QLatin1Char('\t')), line.count(QLatin1Char('\t')) + 1,
                                   QStringLiteral("</Th><Th align=right bgcolor=") + m_labelBack2 +
                                       QStringLiteral("><font color=") + m_labelFore2 + QLatin1Char('>')) +
                       QStringLiteral("</Th></TR>");
        } else if (tableRow == 2 || tableRow == 3) {
            out << QStringLiteral("<TR><TD align=left ><font color=") + m_labelFore2 + QLatin1Char('>') +
                       joinedCells(line.split(QLatin1Char('\t')), line.count(QLatin1Char('\t')) + 1,
                                   QStringLiteral("</TD><TD align=right><font color=") + m_labelFore2 +
                                       QLatin1Char('>')) +
                       QStringLiteral("</TD></TR>");
            if (tableRow == 3)
                out << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
        } else if (tableRow > 3) {
            out << paragraphStart + counter + QStringLiteral("\">") + esc(line) + paragraphEnd;
        } else {
            // Every page keeps its title line, and every line stays a paragraph of its own.
            out << paragraphStart + QLatin1Char(':') + counter + QStringLiteral("\">") + esc(line) + paragraphEnd;
        }
    }
}

int HtmlReportPageWriter::rosterLineOf(const QString &label) const
{
    const auto equal = m_rosterByName.constFind(label);
    if (equal != m_rosterByName.constEnd())
        return equal.value();
    for (int k = 0; k < m_links.playerNames.size(); ++k) {
        const QString name = leftTrimmed(m_links.playerNames[k]);
        if (!name.isEmpty() && label.contains(name))
            return k;
    }
    return -1;
}

HtmlReportPageWriter::RowLink HtmlReportPageWriter::rowLink(const QString &label, const QString &subject,
                                                            const WebExportRun &run) const
{
    RowLink out;
    const HtmlLinkMode mode = m_options.linkMode;
    if (label.isEmpty() || !m_links.linksOn)
        return out;
    const QString base = esc(linkAddressPart(run.PageBaseName.trimmed()));
    const QString ext = esc(run.PageExtension);
    const bool multi = mode == HtmlLinkMode::MultiPage;
    if (subject.toUpper() == QLatin1String("TEAM") || run.WebsitePass == 2) {
        const int k = rosterLineOf(label);
        if (k < 0)
            return out;
        const auto listed = m_chosenByName.constFind(leftTrimmed(m_links.playerNames[k]));
        // A player not chosen stays off the site unless all players show, links or none.
        if (listed != m_chosenByName.constEnd() && !listed.value()) {
            out.leaveOut = !m_options.showAllPlayers;
            return out;
        }
        if (mode == HtmlLinkMode::None)
            return out;
        const QString key = k < m_links.playerKeys.size() ? m_links.playerKeys[k].trimmed() : QString();
        // A key from the team file names a page only when it stays in the page's folder.
        if (!isPlainPageKey(key))
            return out;
        const QString anchor = base + esc(key) + QLatin1Char(':') + QString::number(run.PageCounter);
        // A game page is a file of its own: the players' sections stand on the main page.
        const QString sections = run.WebsitePass == 2 ? base + QLatin1Char('.') + ext : QString();
        out.link = QStringLiteral("<a href=\"") +
                   (multi ? base + esc(key) + QLatin1Char('.') + ext + QLatin1Char('#') + anchor
                          : sections + QLatin1Char('#') + anchor) +
                   QStringLiteral("\">");
        return out;
    }
    if (!m_links.gameSummary || mode == HtmlLinkMode::None)
        return out;
    // The game's number on a player's game report: the label's first word.
    qsizetype end = 0;
    while (end < label.size() && label[end] != u' ' && label[end] != u'\t')
        ++end;
    const QString word = label.left(end);
    const bool total = word.left(5).toUpper() == QLatin1String("TOTAL");
    if (!total && !isPlainPageKey(word))
        return out;
    // Both lead to the first report page of the team page or of the game's page. The bookmark
    // page holds no game page: the rows lead to the team's section, or without it to the
    // player's own, so that no link points at an anchor the page lacks.
    QString fragment = QStringLiteral("#:1");
    if (!multi && !m_chosenByName.value(QStringLiteral("TEAM"), false))
        fragment = QLatin1Char('#') + esc(linkAddressPart(run.AnchorPrefix.trimmed())) + QLatin1Char(':') +
                   QString::number(run.PageCounter);
    QString target = fragment;
    if (multi)
        target = (total ? base : base + QLatin1Char('G') + esc(linkAddressPart(word))) + QLatin1Char('.') + ext +
                 fragment;
    out.link = QStringLiteral("<a href=\"") + target + QStringLiteral("\">");
    return out;
}

void HtmlReportPageWriter::write(const WebReportPage &page, WebExportRun &run, QStringList &out) const
{
    const HtmlOptions &o = m_options;
    headingBlock(page, run, out);

    // Sections and appended pages share a file: a table after the first of its tab is numbered
    // on ("TAB0_2"), for a second "TAB0" left every sorting link of its table ordering the first.
    const QString tabId = QStringLiteral("TAB") + QString::number(run.ReportTabIndex);
    QString tableId = tabId;
    for (int n = 2; run.TableIds.contains(tableId, Qt::CaseInsensitive); ++n)
        tableId = tabId + QLatin1Char('_') + QString::number(n);
    run.TableIds << tableId;
    out << DivCenter << QStringLiteral("<TABLE ID=") + tableId + m_tableAttributes;

    qsizetype cols = 0;
    for (const QStringList &row : page.rows)
        cols = qMax(cols, row.size());
    const bool styles = o.useStyles == 1;

    // Header row: the sort list's texts stand for the grid's headings.
    if (!page.rows.isEmpty()) {
        QStringList headings = page.rows.first();
        while (headings.size() < cols)
            headings << QString();
        for (qsizetype i = 0; i < page.sortItems.size() && i < cols; ++i)
            headings[i] = page.sortItems[i];
        QString text;
        if (styles && o.sortScript == 1) {
            const QString keepLast = lastRowIsTotals(page.rows) ? QStringLiteral("true") : QStringLiteral("false");
            for (qsizetype k = 0; k < cols; ++k)
                text += QStringLiteral("   <td class=\"SG\"><a href=\"javascript:sortTable('") + tableId +
                        QStringLiteral("', ") + QString::number(k) + QStringLiteral(" , true, true,true,") + keepLast +
                        QStringLiteral(")\">") + esc(headings[k]) + QStringLiteral("</a></td>") + Crlf;
        } else if (styles) {
            text = QStringLiteral("<td class=\"SG\">") +
                   joinedCells(headings, cols, QStringLiteral("</td>") + Crlf + QStringLiteral("   <td class=\"SG\">"));
        } else {
            for (qsizetype k = 0; k < cols; ++k) {
                if (k > 0)
                    text += QStringLiteral("</td>") + Crlf;
                text += QStringLiteral("   <td align=\"") +
                        cellAlignmentWord(k == 0 ? o.heading.firstAlignment : o.heading.otherAlignment) +
                        QStringLiteral("\" bgcolor=") + m_headBack1 + QStringLiteral("><font color=") + m_headFore3 +
                        QLatin1Char('>') + esc(headings[k]);
            }
        }
        out << text << QStringLiteral(" </tr>");
    }

    const QString between =
        styles ? QStringLiteral("</td>") + Crlf + QStringLiteral("   <td class=\"SG1\">")
               : QStringLiteral("</td>") + Crlf + QStringLiteral("   <td align=\"") +
                     cellAlignmentWord(o.stat.otherAlignment) + QStringLiteral("\" bgcolor=") + m_statBack0 +
                     QStringLiteral("><font color=") + m_statFore4 + QLatin1Char('>');
    const QString step = QString::number(fontSizeStep(o.stat.fontSize));
    const QString namedStart = QStringLiteral("  <tr bgcolor=\"#FFFFFF\" onMouseOver=\"this.bgColor='#EFEEC9';\" "
                                              "onMouseOut=\"this.bgColor='#FFFFFF';\">") +
                               Crlf + QStringLiteral("   <td align=\"") + cellAlignmentWord(o.stat.firstAlignment) +
                               QStringLiteral("\"><font face= \"") + esc(o.stat.fontName) +
                               QStringLiteral("\" color=") +
                               m_statFore4 + QStringLiteral(" size=\"") + step + QStringLiteral("\">");
    const QString blankStart = QStringLiteral(" <tr>") + Crlf + QStringLiteral("   <td align=\"") +
                               cellAlignmentWord(o.stat.firstAlignment) + QStringLiteral("\" bgcolor=><font color=") +
                               m_statBack4 + QStringLiteral(" size=\"") + step + QStringLiteral("\">");
    qsizetype longest = 0;
    for (qsizetype r = 1; r < page.rows.size(); ++r) {
        const QStringList &cells = page.rows[r];
        const QString label = cells.isEmpty() ? QString() : leftTrimmed(cells.first());
        longest = qMax(longest, label.size());
        QString text;
        if (!label.isEmpty()) {
            const RowLink link = rowLink(label, page.subject, run);
            if (link.leaveOut)
                continue;
            text = namedStart + link.link;
        } else {
            text = blankStart + QString(qMin<qsizetype>(longest, 40), QLatin1Char('_'));
        }
        text += joinedCells(cells, cols, between) + QStringLiteral("</td>");
        out << text << QStringLiteral(" </tr>");
    }
    out << QStringLiteral("</TABLE>");

    if (o.statDescriptions == 1) {
        const QString keyFonts = QStringLiteral("<font color=") + m_labelFore2 + QStringLiteral("><font size=\"1\">");
        const QString keyEnd = ReportExport::htmlEndTags(keyFonts) + QStringLiteral("</p>");
        for (const QString &line : boxLines(page.keyText))
            out << QStringLiteral("<p align=center>") + keyFonts + esc(line) + keyEnd;
        out << DivCenter;
    }
}
