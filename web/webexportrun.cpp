/*
 * Turns a typed file name into folder, base name and extension, and builds the lines that stand
 * around the report tables of a web page: head, styles, sorting script, notes for empty reports,
 * back link and credit. The functions return text and write no file; those given the run only read
 * it. The page writer relies on names set here: its cells carry the classes SG and SG1, its
 * heading links call sortTable with arguments in the order declared here, and its anchors have the
 * same form as those of the notes. A change to one side needs the same change on the other.
 */
#include "web/webexportrun.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "reports/reportexport.h"
#include "web/htmlcellstyle.h"

#include <QDir>

namespace {

QString esc(const QString &text) { return ReportExport::htmlEscaped(text); }

// A font size as the style block writes it: cut to a whole number, a blank before it.
QString sizeText(double size) { return NumText::Str(qint64(NumText::Fix(size))); }

// Each part brings its own leading "; ", because the font family before it ends without one; a
// plain sample adds nothing and the rule can be closed at once.
QString extras(const HtmlSample &s)
{
    QString out;
    if (s.bold)
        out += QStringLiteral("; font-weight: bold");
    if (s.underline)
        out += QStringLiteral("; text-decoration: underline");
    if (s.italic)
        out += QStringLiteral("; font-style: italic");
    return out;
}

} // namespace

WebPageFileName webPageFileName(const QString &typed, const QString &dataFolder, const QString &lastExtension)
{
    WebPageFileName out;
    QString name = typed;
    // Either kind of slash ends the folder, whichever comes last; with neither, the result is -1
    // and the data folder stays. Typed "out\team.html" is cut into "out/" and "team.html", and the
    // relative folder is then joined to the data folder.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString folder = FileNames::withSlash(dataFolder);
    if (cut >= 0) {
        QString typedFolder = name.left(cut + 1);
        typedFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        name = name.mid(cut + 1);
        folder = QDir::isAbsolutePath(typedFolder) ? typedFolder : FileNames::join(dataFolder, typedFolder);
    }
    out.folder = FileNames::withSlash(folder);
    // The first dot parts the name, not the last: "team.v2.html" gives the base name "team" and
    // the extension "v2.html", which the test below turns into "htm". The folder is already cut
    // off, so its dots do not count.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    QString extension = lastExtension;
    if (dot >= 0) {
        extension = name.mid(dot + 1);
        name = name.left(dot);
    }
    out.baseName = name;
    // A control character only sets the flag; the name is still returned, so the caller has to
    // look at badName before using it.
    for (QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127)
            out.badName = true;
    // The remembered extension goes through this test as well as a typed one, so "php" or an empty
    // extension after a final dot becomes "htm".
    out.extension = extension.toLower() == QLatin1String("htm") || extension == QLatin1String("html")
                        ? extension
                        : QStringLiteral("htm");
    return out;
}

// Words for the style block, where 0 and unknown numbers mean left. The capital in "Center" makes
// no difference, as CSS keywords ignore letter case.
QString headAlignmentWord(int alignment)
{
    return alignment == 1   ? QStringLiteral("right")
           : alignment == 2 ? QStringLiteral("Center")
                            : QStringLiteral("left");
}

QString cellAlignmentWord(int alignment)
{
    return alignment == 1   ? QStringLiteral("right")
           : alignment == 2 ? QStringLiteral("center")
                            : QStringLiteral("left");
}

// An appended page gets its own title and body line but neither meta lines nor styles: its SG and
// SG1 cells take their look from a style block already in the file.
QStringList webPageHead(const HtmlOptions &o, const WebPageHeadInfo &info, bool append)
{
    QStringList out{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>")};
    out << QStringLiteral("<TITLE>") + esc(info.teamName.trimmed()) + QStringLiteral("</TITLE>");
    if (!append) {
        out << QStringLiteral("<meta name=\"description\" content=\"Statistics for ") + esc(info.teamName) +
                   QStringLiteral(". Year: ") + esc(info.seasonYear) + QStringLiteral("\">");
        out << QStringLiteral("<meta name=\"program\" content=\"Created using Brindlecap rev ") +
                   esc(info.programVersion) + QStringLiteral("\">");
        if (o.useStyles == 1) {
            const HtmlSample &h = o.heading, &s = o.stat;
            // The comment marks keep very old browsers from showing the rules as text; CSS itself
            // skips them.
            out << QStringLiteral("<style>") << QStringLiteral("<!--");
            out << QStringLiteral(".SG        { color: ") + cssColor(h.foreColor) + QStringLiteral("; text-align: ") +
                       headAlignmentWord(h.otherAlignment) + QStringLiteral("; background-color: ") +
                       cssColor(h.backColor) + QStringLiteral("; font-size:") + sizeText(h.fontSize) +
                       QStringLiteral("pt; font-family: ") + esc(h.fontName) + extras(h) + QStringLiteral("}");
            // SG1 names no background colour, unlike SG, so the row's own colour and its change
            // under the mouse show through the cells.
            out << QStringLiteral(".SG1       { color: ") + cssColor(s.foreColor) + QStringLiteral("; text-align: ") +
                       headAlignmentWord(s.otherAlignment) + QStringLiteral("; font-size:") + sizeText(s.fontSize) +
                       QStringLiteral("pt; font-family: ") + esc(s.fontName) + extras(s) + QStringLiteral(" }");
            out << QStringLiteral("-->") << QStringLiteral("</style>");
        }
    }
    out << QStringLiteral("</HEAD>");
    // This does not depend on append, so sorting links also work in a page added to a file that
    // had no script.
    if (o.sortScript == 1)
        out << sortScriptLines();
    out << QStringLiteral("<BODY bgcolor=") + FormatHtmlCellStyle(o.label.backColor, -1, o) + QLatin1Char('>');
    return out;
}

// The script sorts by selection: each pass finds the row that belongs at i and moves it there, the
// others sliding down. With 6 rows, a heading and a totals row, i runs from 1 to 3 and j up to 4,
// so rows 0 and 5 stay put. Rows move inside tBodies[0], which the browser creates even though the
// table is written without a body tag. Two cells compare as days only when both are dates; a
// two-digit year 29 is read as 2029, 30 as 1930.
QStringList sortScriptLines()
{
    // A date (mm/dd/yy, as the games are dated) is read as its day, negated, so that the
    // descending order of the links lists the games from the earliest, as the stat viewer's
    // "Date" sort does, and over the new year; read as a number it was its month alone.
    return {QStringLiteral("<script>"),
            QStringLiteral("function sortDay(text)"),
            QStringLiteral("{"),
            QStringLiteral("var m = /^\\s*(\\d{1,2})\\/(\\d{1,2})\\/(\\d{2}|\\d{4})\\s*$/.exec(text);"),
            QStringLiteral("if(!m) return NaN;"),
            QStringLiteral("var y = parseInt(m[3], 10);"),
            QStringLiteral("if(m[3].length < 3) y += (y < 30) ? 2000 : 1900;"),
            QStringLiteral("return -Date.UTC(y, m[1] - 1, m[2]);"),
            QStringLiteral("}"),
            QStringLiteral("function sortTable(tgtTable, onCol, hasHeading, asNumber, Descending, skipLastRow)"),
            QStringLiteral("{"),
            QStringLiteral("tgtTable = document.getElementById(tgtTable);"),
            QStringLiteral("if(!onCol) onCol=0;"),
            QStringLiteral("if(skipLastRow)"),
            QStringLiteral("skipLastRow = 1;"),
            QStringLiteral("else"),
            QStringLiteral("skipLastRow = 0;"),
            QStringLiteral("var i=0;"),
            QStringLiteral("if(hasHeading) i=1;"),
            QStringLiteral("var nRows = tgtTable.rows.length;"),
            QStringLiteral("var t, ele1, ele2;"),
            QStringLiteral("for(; i < nRows-1-skipLastRow; i++)"),
            QStringLiteral("{"),
            QStringLiteral("t=i;"),
            QStringLiteral("for(var j=i+1; j < nRows-skipLastRow; j++)"),
            QStringLiteral("{"),
            QStringLiteral("ele1 = tgtTable.rows[j].cells[onCol].innerText;"),
            QStringLiteral("ele2 = tgtTable.rows[t].cells[onCol].innerText;"),
            QStringLiteral("if(asNumber && !isNaN(sortDay(ele1)) && !isNaN(sortDay(ele2)))"),
            QStringLiteral("{"),
            QStringLiteral("ele1 = sortDay(ele1);"),
            QStringLiteral("ele2 = sortDay(ele2);"),
            QStringLiteral("}"),
            QStringLiteral("else if(asNumber)"),
            QStringLiteral("{"),
            QStringLiteral("ele1 = parseFloat(ele1);"),
            QStringLiteral("ele2 = parseFloat(ele2);"),
            QStringLiteral("}"),
            QStringLiteral("if(!Descending  &&  ele1 < ele2)"),
            QStringLiteral("t=j;"),
            QStringLiteral("else if(Descending  &&  ele1 > ele2)"),
            QStringLiteral("t=j;"),
            QStringLiteral("}"),
            QStringLiteral("tgtTable.tBodies[0].insertBefore(tgtTable.rows[t], tgtTable.rows[i]);"),
            QStringLiteral("}"),
            QStringLiteral("}"),
            QStringLiteral("</script>")};
}

// These three characters would otherwise start an escape, a fragment or a query inside a link:
// "A#1" becomes "A%231". Use it once per name, since a second pass turns "%23" into "%2523". It
// does no HTML escaping, which stays with the caller.
QString linkAddressPart(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'#')
            out += QStringLiteral("%23");
        else if (c == u'?')
            out += QStringLiteral("%3F");
        else
            out += c;
    }
    return out;
}

// The target is HTML-escaped but not percent-encoded, so a file name has to pass through
// linkAddressPart first.
QString backLinkLine(const QString &target, const QString &text)
{
    return QStringLiteral("<p align=\"left\"><a href=\"") + esc(target) + QStringLiteral("\">") + esc(text) +
           QStringLiteral("</a>");
}

namespace {

// The anchor is built like that of a report's heading, prefix, colon and counter ("Smith:1"), so a
// link to this section still finds its place when there is no table. The note goes in unescaped
// and must be valid HTML text.
QStringList noReportLines(const WebExportRun &run, const QString &line, const QString &note)
{
    const QString anchor = esc(run.AnchorPrefix.trimmed()) + QLatin1Char(':') + QString::number(run.PageCounter);
    return {QStringLiteral("<p align=center><a name=\"") + anchor + QStringLiteral("\">") + esc(line.trimmed()) +
                QStringLiteral("</a></p>"),
            QStringLiteral("<p align=center>") + note + QStringLiteral("</p>")};
}

} // namespace

QStringList noBoxScoreLines(const WebExportRun &run, const QString &gameLine)
{
    return noReportLines(run, gameLine, QStringLiteral("This game has no box score yet."));
}

QStringList noStatsLines(const WebExportRun &run, const QString &playerName)
{
    // Blanks around the name and letter case do not matter here, so " Team " also picks the team's
    // wording.
    const bool team = playerName.trimmed().toUpper() == QLatin1String("TEAM");
    return noReportLines(run, playerName,
                         team ? QStringLiteral("The team has no stats yet.") : QStringLiteral("This player has no stats yet."));
}

QStringList webPageEnd(const HtmlOptions &o, const WebExportRun &run, const QString &creditAddress)
{
    QStringList out{QStringLiteral("</BODY></HTML>")};
    // While FilesMadeCount is 0 or 1 the link leads to the address from the options, taken as it
    // stands; from 2 on it leads to the run's main page, whose file name needs encoding.
    out << backLinkLine(run.FilesMadeCount < 2 ? o.backLinkTarget : linkAddressPart(run.mainPageName()),
                        o.backLinkText);
    // Only a web address becomes a link; any other setting leaves the credit as text.
    if (ReportExport::isWebAddress(creditAddress))
        out << QStringLiteral("<p align=left> <a href=\"") + esc(creditAddress) +
                   QStringLiteral("\"><small>Created using Brindlecap Hexamonde</small></a> </p>");
    else
        out << QStringLiteral("<p align=left> <small>Created using Brindlecap Hexamonde</small> </p>");
    return out;
}

QString fileExistsQuestion(const WebExportRun &run)
{
    // The text fixes what the answers mean, so the code acting on them must keep Yes as replace
    // and No as append. Each CR is a line break in the message box.
    return run.mainPageName() + QStringLiteral(" already exists \r\r<Yes> to Replace\r<No> to Append\r"
                                               "<Cancel> to enter a different filename\r\rNote: If you have problems "
                                               "try to limit HTML file names to 8 characters");
}
