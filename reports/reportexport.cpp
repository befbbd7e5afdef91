#include "reports/reportexport.h"

#include "platform/cp1252.h"
#include "platform/filenames.h"
#include "platform/textfile.h"

#include <QFile>
#include <QUrl>

namespace {

const QString TableStart = QStringLiteral("<div align=center><center>");
const QString TableTag = QStringLiteral("<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>");

QString rowLine(const QStringList &cells, const QString &cellTag)
{
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString &cell : cells)
        escaped << ReportExport::htmlEscaped(cell);
    return QStringLiteral("<TR><%1 align=left>").arg(cellTag) +
           escaped.join(QStringLiteral("</%1><%1 align=right>").arg(cellTag)) +
           QStringLiteral("</%1></TR>").arg(cellTag);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QStringList ReportExport::headingLines(const QString &boxText)
{
    QStringList lines;
    QString rest = boxText;
    for (qsizetype cr = rest.indexOf(QLatin1Char('\r')); cr >= 0; cr = rest.indexOf(QLatin1Char('\r'))) {
        lines << rest.left(cr);
        rest = rest.mid(cr + 2);
    }
    if (!rest.isEmpty())
        lines << rest;
    return lines;
}

QStringList ReportExport::textLines(const ExportPage &page)
{
    QStringList out{page.subject};
    out += page.headingLines;
    for (const QStringList &cells : page.rows)
        out << cells.join(QLatin1Char('\t')) + QLatin1Char('\t');
    return out;
}

QString ReportExport::csvField(const QString &text, bool always)
{
    const bool needs = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!always && !needs)
        return text;
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return quoted(inner);
}

QStringList ReportExport::csvLines(const ExportPage &page)
{
    QStringList out{csvField(page.subject, false)};
    for (const QString &line : page.headingLines) {
        // A heading line's TABs part its columns (a box score's score by periods: "Team",
        // "Final", "#Pos", "Time" and the periods, then a line for each club), so each part is a
        // field of its own, as the web page makes them cells; the TAB that ends such a line
        // opens no further field. Left in, the whole table stood in one cell.
        QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() > 1 && parts.constLast().isEmpty())
            parts.removeLast();
        QStringList fields;
        fields.reserve(parts.size());
        for (const QString &part : std::as_const(parts))
            fields << csvField(part, false);
        out << fields.join(QLatin1Char(','));
    }
    for (const QStringList &cells : page.rows) {
        QStringList fields;
        fields.reserve(cells.size());
        for (const QString &cell : cells)
            fields << csvField(cell, true);
        out << fields.join(QLatin1Char(','));
    }
    return out;
}

QString ReportExport::positionCode(const QString &cell)
{
    static const QList<QPair<QString, QString>> codes = {
        {QStringLiteral("P "), QStringLiteral("1")}, {QStringLiteral("C "), QStringLiteral("2")},
        {QStringLiteral("1B"), QStringLiteral("3")}, {QStringLiteral("2B"), QStringLiteral("4")},
        {QStringLiteral("3B"), QStringLiteral("5")}, {QStringLiteral("SS"), QStringLiteral("6")},
        {QStringLiteral("LF"), QStringLiteral("7")}, {QStringLiteral("CF"), QStringLiteral("8")},
        {QStringLiteral("RF"), QStringLiteral("9")}, {QStringLiteral("SF"), QStringLiteral("10")},
        {QStringLiteral("LC"), QStringLiteral("8")}, {QStringLiteral("RC"), QStringLiteral("10")},
    };
    const QString start = cell.left(2);
    for (const auto &code : codes) {
        if (start == code.first)
            return code.second;
    }
    return QStringLiteral("S");
}

QStringList ReportExport::rosterLines(const QString &teamName, const QList<QStringList> &rows)
{
    // A double quote in a team or player name is doubled, as in the comma-separated export:
    // written alone it closed the quoted field early and the rest of the name broke the line.
    QStringList out{quoted(QStringLiteral("V0.01")), csvField(teamName, true) + QStringLiteral(",\"\"")};
    int numberCol = -1, positionCol = -1;
    const QStringList headings = rows.value(0);
    for (int c = 1; c < headings.size(); ++c) {
        const QString heading = headings[c].trimmed();
        // "Number" is the roster report's heading of the jersey numbers: without it the team's
        // roster went out with every number blank.
        if (heading == QLatin1String("Num") || heading == QLatin1String("#") || heading == QLatin1String("Number"))
            numberCol = c;
        if (heading == QLatin1String("Position"))
            positionCol = c;
    }
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows[r];
        const QString name = cells.value(0);
        const QString upper = name.toUpper();
        const QString trimmedUpper = name.trimmed().toUpper();
        // The box score's and the game summaries' totals rows are no players either.
        if (upper == QLatin1String("OPPONENTS") || upper == QLatin1String("OPPONENT") ||
            trimmedUpper == QLatin1String("TOTAL FOR TEAM") || trimmedUpper == QLatin1String("TOTALS") ||
            trimmedUpper == QLatin1String("TOTAL FOR GAME") || trimmedUpper == QLatin1String("TEAM TOTALS") ||
            trimmedUpper.isEmpty())
            continue;
        const QString number = numberCol >= 0 ? cells.value(numberCol) : QString();
        const QString position = positionCol >= 0 ? positionCode(cells.value(positionCol)) : QString();
        out << csvField(name, true) + QLatin1Char(',') + number + QLatin1Char(',') + quoted(position) +
                   (r <= 9 ? QStringLiteral(", 1") : QStringLiteral(", 0"));
    }
    return out;
}

QString ReportExport::htmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default:
            // The page is written in Windows-1252, which would make a letter it lacks a "?": in
            // a link that "?" begins a query and the link leads nowhere. As a character
            // reference the browser reads the letter itself, in text and addresses alike.
            if (Cp1252::byteFor(c.unicode()) >= 0) {
                out += c;
            } else if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                out += QStringLiteral("&#") + QString::number(QChar::surrogateToUcs4(c, text.at(i + 1))) +
                       QLatin1Char(';');
                ++i;
            } else {
                out += QStringLiteral("&#") + QString::number(c.unicode()) + QLatin1Char(';');
            }
        }
    }
    return out;
}

QString ReportExport::htmlEndTags(const QString &opening)
{
    QString out;
    for (qsizetype at = opening.indexOf(QLatin1Char('<')); at >= 0; at = opening.indexOf(QLatin1Char('<'), at + 1)) {
        qsizetype end = at + 1;
        while (end < opening.size() && opening[end].isLetter())
            ++end;
        if (end > at + 1)
            out.prepend(QStringLiteral("</") + opening.mid(at + 1, end - at - 1) + QLatin1Char('>'));
    }
    return out;
}

bool ReportExport::isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool ReportExport::startsScoreTable(const QString &line)
{
    return line.contains(QLatin1String("R\tH\tE")) || line.contains(QLatin1String("\tFinal\t#Pos\tTime\t"));
}

QStringList ReportExport::webPageLines(const ExportPage &page, const WebPageInfo &info)
{
    QStringList out{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>")};
    out << QStringLiteral("<TITLE>") + htmlEscaped(info.teamName.trimmed()) + QStringLiteral("</TITLE>");
    if (!info.appended) {
        out << QStringLiteral("<meta name=\"description\" content=\"Statistics for ") + htmlEscaped(info.teamName) +
                   QStringLiteral(". Year: ") + htmlEscaped(info.seasonYear) + QStringLiteral("\">");
        out << QStringLiteral("<meta name=\"program\" content=\"Created using Brindlecap rev ") +
                   htmlEscaped(info.programVersion) + QStringLiteral("\">");
        // Only a web address becomes a link; any other setting leaves the credit as text.
        if (isWebAddress(info.creditAddress))
            out << QStringLiteral("<p align=left> <a href=\"") + htmlEscaped(info.creditAddress) +
                       QStringLiteral("\">Created using Brindlecap Hexamonde</a> </p>");
        else
            out << QStringLiteral("<p align=left> Created using Brindlecap Hexamonde </p>");
    }
    out << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>") << QStringLiteral("<p align=center>");

    // A score table's heading line and the two lines after it make a small table of their own;
    // the heading lines after those are held for below the report's table.
    int counter = 0;
    QString held;
    for (const QString &line : page.headingLines) {
        if (counter > 0)
            ++counter;
        if (startsScoreTable(line)) {
            counter = 1;
            out << TableStart << TableTag;
        }
        if (counter == 0) {
            out << htmlEscaped(line) + QStringLiteral("</p><p align=center>");
        } else if (counter == 1) {
            out << rowLine(line.split(QLatin1Char('\t')), QStringLiteral("Th"));
        } else if (counter <= 3) {
            out << rowLine(line.split(QLatin1Char('\t')), QStringLiteral("TD"));
            if (counter == 3)
                out << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
        } else {
            held += htmlEscaped(line) + QStringLiteral("</p><p>");
        }
    }

    out << TableStart << TableTag;
    for (int r = 0; r < page.rows.size(); ++r)
        out << rowLine(page.rows[r], r == 0 ? QStringLiteral("Th") : QStringLiteral("TD"));
    out << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
    if (!held.isEmpty())
        out << held;
    out << QStringLiteral("</BODY></HTML>");
    return out;
}

bool ReportExport::write(const QString &path, const QStringList &lines, bool append)
{
    m_errorNumber = 0;
    m_errorString.clear();
    QString old;
    if (append) {
        QFile file(FileNames::findPath(path));
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                m_errorNumber = FileNames::errorNumber(file.error(), file.fileName(), false);
                m_errorString = FileNames::errorText(m_errorNumber);
                return false;
            }
            old = Cp1252::decode(file.readAll());
            if (file.error() != QFileDevice::NoError) {
                m_errorNumber = FileNames::errorNumber(file.error(), file.fileName(), false);
                m_errorString = FileNames::errorText(m_errorNumber);
                return false;
            }
        }
    }
    TextFileWriter writer;
    bool ok = writer.open(path, TextFileWriter::Mode::Replace);
    if (ok) {
        // The old bytes come back unchanged: every byte decodes to one character and back.
        writer.write(old);
        // A file whose last line has no line end (saved so by an editor) gets one first, or
        // the first appended line would run on in that line.
        if (!old.isEmpty() && !old.endsWith(QLatin1Char('\n')) && !old.endsWith(QLatin1Char('\r')))
            writer.write(QStringLiteral("\r\n"));
        for (const QString &line : lines)
            writer.writeLine(line);
        ok = writer.commit();
    }
    if (!ok) {
        m_errorNumber = writer.errorNumber();
        m_errorString = writer.errorString();
    }
    return ok;
}
