/*
 * Turns a filled grid into report text and writes it to disk, as a TAB-separated page file or as a
 * web page. The heading and file name functions build plain strings from worksheet values.
 * GridReportWriter::write takes a name and a page, has one of two line builders lay the page out
 * in memory, and hands the finished list to ReportExport. Both builders pass cells and heading
 * lines through oneLine, so a grid row stays one line of output. The writer holds nothing but the
 * error of its latest call.
 */
#include "live/gridreport.h"

#include "platform/filenames.h"
#include "platform/runerror.h"
#include "reports/reportexport.h"

namespace {

// Strips the blank character alone, from the end alone: a trailing TAB stays, and so do leading
// blanks. A text of nothing but blanks brings end down to 0 and gives an empty string.
QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString gameLine(const QString &teamName, const QString &opponent, const QString &gameDate)
{
    return withoutTrailingBlanks(teamName) + QStringLiteral(" vs ") + opponent + QStringLiteral(" played on ") +
           gameDate;
}

// A TAB would move the page file's columns and a line break its rows; in a web page either reads
// as a blank anyway.
QString oneLine(QString text)
{
    // Changes the by-value copy in place, one character for one, so the length stays the same: a
    // CR LF pair becomes two blanks.
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

QString webText(const QString &text) { return ReportExport::htmlEscaped(oneLine(text)); }

// Builds one table row; tag is the cell element, Th or TD. The separator given to join closes one
// cell and opens the next, right-aligned, so the left alignment of the opening text reaches the
// first cell alone.
QString webRow(const QStringList &cells, const QString &tag)
{
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString &cell : cells)
        escaped << webText(cell);
    // Each arg call works on a literal before any cell text is added, so a cell that itself
    // contains %1 comes through unchanged.
    return QStringLiteral("<TR><%1 align=left>").arg(tag) +
           escaped.join(QStringLiteral("</%1><%1 align=right>").arg(tag)) + QStringLiteral("</%1></TR>").arg(tag);
}

QString reportFileName(const QString &teamStem, const QString &kind, const QString &gameNumber,
                       GridReportFormat format)
{
    // With stem "HT", kind "_l" and game number " 7 ", a page file is named "HT_l7.sts" and a web
    // page "HT_l7.html".
    return teamStem + kind + gameNumber.trimmed() +
           (format == GridReportFormat::PageFile ? QStringLiteral(".sts") : QStringLiteral(".html"));
}

} // namespace

QStringList playByPlayHeading(const QString &teamName, const QString &opponent, const QString &gameDate,
                              const QString &ourScore, const QString &opponentScore)
{
    return {QStringLiteral("Play by Play"), gameLine(teamName, opponent, gameDate),
            QStringLiteral("  Score: ") + ourScore + QStringLiteral(" - ") + opponentScore};
}

// Each part brings its own leading blank, so the result can be appended straight after the team
// name, and is empty when no box filters. Down "3", distance "All", formation "" and defense
// "Nickel" give " Down:3 Defense:Nickel".
QString scoutingFilterText(const QString &down, const QString &distance, const QString &formation,
                           const QString &defense)
{
    const QString all = QStringLiteral("All");
    QString text;
    // The down and distance boxes count an empty text as a value; the other two do not.
    if (down != QLatin1String("down") && down != all)
        text += QStringLiteral(" Down:") + down;
    if (distance != QLatin1String("dist") && distance != all)
        text += QStringLiteral(" Dist:") + distance;
    if (formation != QLatin1String("Formation") && !formation.isEmpty() && formation != all)
        text += QStringLiteral(" Formation:") + formation;
    if (defense != QLatin1String("Defense") && !defense.isEmpty() && defense != all)
        text += QStringLiteral(" Defense:") + defense;
    return text;
}

QStringList scoutingHeading(const QString &teamName, const QString &opponent, const QString &gameDate,
                            const QString &reportKind, const QString &analysedTeam, const QString &down,
                            const QString &distance, const QString &formation, const QString &defense)
{
    return {QStringLiteral("Scouting Report"), gameLine(teamName, opponent, gameDate),
            reportKind + QStringLiteral(" report for: ") + analysedTeam +
                scoutingFilterText(down, distance, formation, defense)};
}

QString playByPlayFileName(const QString &teamStem, const QString &gameNumber, GridReportFormat format)
{
    return reportFileName(teamStem, QStringLiteral("_l"), gameNumber, format);
}

QString scoutingFileName(const QString &teamStem, const QString &gameNumber, GridReportFormat format)
{
    return reportFileName(teamStem, QStringLiteral("_s"), gameNumber, format);
}

QStringList gridReportPageLines(const GridReportPage &page)
{
    // The caption goes through oneLine too, because a line break in it would push its remainder
    // into the heading lines that follow.
    QStringList out{QStringLiteral(":next:") + oneLine(page.caption)};
    for (const QString &line : page.headingLines)
        out << oneLine(line);
    out << QStringLiteral(":end:");
    for (const QStringList &cells : page.rows) {
        QString line;
        // The TAB follows the last cell as well, so a row of 20 cells carries 20 TABs.
        for (const QString &cell : cells)
            line += oneLine(cell) + QLatin1Char('\t');
        out << line;
    }
    out << QStringLiteral(":KEY:") << QStringLiteral("No Key") << QStringLiteral(":ENDKEY:");
    return out;
}

QStringList gridReportWebLines(const GridReportPage &page, const GridReportWebInfo &info)
{
    QStringList out{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
                    QStringLiteral("<TITLE>") + webText(page.caption) + QStringLiteral("</TITLE>")};
    out << QStringLiteral("<meta name=\"description\" content=\"Statistics for ") + webText(info.teamName) +
               QStringLiteral(". Year: ") + webText(info.seasonYear) + QStringLiteral("\">");
    out << QStringLiteral("<meta name=\"program\" content=\"Created using Brindlecap rev ") +
               webText(info.programVersion) + QStringLiteral("\">");
    // Only a web address becomes a link; any other setting leaves the credit as text.
    if (ReportExport::isWebAddress(info.creditAddress))
        out << QStringLiteral("<p align=left> <a href=\"") + webText(info.creditAddress) +
                   QStringLiteral("\">Created using Brindlecap Hexamonde</a> </p>");
    else
        out << QStringLiteral("<p align=left> Created using Brindlecap Hexamonde </p>");
    // The paragraph opened here receives the first heading line; each heading line then closes its
    // own paragraph and opens one for the next.
    out << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>") << QStringLiteral("<p align=center>");
    for (const QString &line : page.headingLines)
        out << webText(line) << QStringLiteral("</p><p align=center>");
    out << QStringLiteral("<div align=center><center>")
        << QStringLiteral("<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>");
    for (qsizetype r = 0; r < page.rows.size(); ++r)
        out << webRow(page.rows[r], r == 0 ? QStringLiteral("Th") : QStringLiteral("TD"));
    out << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    return out;
}

GridReportWriter::Outcome GridReportWriter::write(const QString &folder, const QString &fileName,
                                                  GridReportFormat format, const GridReportPage &page,
                                                  const GridReportWebInfo &info)
{
    // Clears what an earlier call left, so a writer used again after a failure reports no stale
    // error on Written or NoData.
    m_errorNumber = 0;
    m_errorString.clear();
    const QString path = FileNames::join(folder, fileName);
    // The name is tested before the rows, so a bad name gives Failed even for an empty grid. The
    // joined path serves only the error text here; nothing is written.
    if (!FileNames::isPlainFileName(fileName)) {
        const FileStatus refused = FileStatus::failure(RunError::BadFileName, path);
        m_errorNumber = refused.number;
        m_errorString = refused.text;
        return Outcome::Failed;
    }
    // A report without plays would be no report: the last good one stays.
    if (page.rows.size() <= 1)
        return Outcome::NoData;
    const QStringList lines =
        format == GridReportFormat::PageFile ? gridReportPageLines(page) : gridReportWebLines(page, info);
    ReportExport file;
    if (file.write(path, lines, false))
        return Outcome::Written;
    // The error is copied out because file is local to this call and is gone once it returns.
    m_errorNumber = file.errorNumber();
    m_errorString = file.errorString();
    return Outcome::Failed;
}
