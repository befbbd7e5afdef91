/*
 * Turns the lines of a report page file into pages and lays pages out as lines again. Reading goes
 * through parse(), one pass over the lines whose flags decide whether each is a marker, subject,
 * heading, row or key text. Going the other way, pageLayout() builds the lines and write() stores
 * them; pageLayout() puts heading lines in as given, so text that could pass for a marker has to
 * go through headingText() first. read() and write() share one error state, which each success
 * clears.
 */
#include "reports/reportpagefile.h"

#include "platform/textfile.h"

namespace {

const QString Marker = QStringLiteral(":next:");
const QString KeyStart = QStringLiteral(":KEY:");
const QString KeyEnd = QStringLiteral(":ENDKEY:");

bool isEndLine(const QString &line)
{
    return line.trimmed() == QLatin1String(":end:");
}

} // namespace

QStringList ReportPage::headingsOf(const QString &headerLine)
{
    // "Name\tYds\t" splits into "Name", "Yds" and an empty piece, and the last is dropped. A line
    // without a TAB gives an empty list.
    QStringList pieces = headerLine.split(QLatin1Char('\t'));
    // The text after the last TAB is no heading.
    pieces.removeLast();
    for (QString &piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

bool ReportPage::totalsOnly() const
{
    // The end line counts as the first line, the header row as the second.
    for (int k = 0; k < lines.size(); ++k) {
        if (isEndLine(lines[k]))
            return k + 2 < lines.size() && lines[k + 2].startsWith(QLatin1String("Total"));
    }
    return false;
}

ReportPages ReportPageFile::parse(const QStringList &lines, bool singlePage)
{
    ReportPages result;
    result.lineCount = int(lines.size());
    result.pages.append(ReportPage());
    ReportPage *page = &result.pages.last();
    bool seenLine = false;   // a page line of the first page, or a marker, has been met
    bool afterMarker = false; // the line after a marker is a page line, whatever it holds
    bool dropping = false;    // lines of a page beyond the last one kept
    bool inKey = false;
    bool subjectRead = false;

    // Closes the block in the stored lines only; keyLines never holds the end marker.
    auto closeKey = [&] {
        if (inKey && !dropping)
            page->lines.append(KeyEnd);
        inKey = false;
    };

    for (const QString &line : lines) {
        // Inside an open key block a marker is key text. Right after a marker it is the new page's
        // subject, so two markers in a row open one page, not two.
        if (!singlePage && !afterMarker && !inKey && line.startsWith(Marker)) {
            closeKey();
            QString name = line.mid(Marker.size());
            while (name.startsWith(QLatin1Char(' ')))
                name.remove(0, 1);
            // A marker on the very first line names the page already made, so no empty page comes
            // before it.
            if (!seenLine) {
                page->marked = true;
                page->name = name;
            } else if (result.pages.size() < MaxPages && !dropping) {
                result.pages.append(ReportPage());
                // The append may move the list's elements, so the pointer has to be taken anew.
                page = &result.pages.last();
                page->marked = true;
                page->name = name;
                subjectRead = false;
            } else {
                // Stays set to the end of the input: with six marked pages, four are kept and
                // droppedPages ends at 2.
                dropping = true;
                ++result.droppedPages;
            }
            seenLine = true;
            afterMarker = true;
            continue;
        }
        seenLine = true;
        afterMarker = false;
        if (dropping)
            continue;
        // Stored before it is sorted below, so the end and key lines stay in the page's lines too.
        page->lines.append(line);

        if (inKey) {
            if (line.startsWith(KeyEnd))
                inKey = false;
            else
                page->keyLines.append(line);
            continue;
        }
        if (!subjectRead) {
            page->subject = line;
            subjectRead = true;
        } else if (!page->hasEnd) {
            if (isEndLine(line))
                page->hasEnd = true;
            else
                page->headingLines.append(line);
        } else if (line.startsWith(KeyStart)) {
            inKey = true;
        } else {
            // A row with a TAB after each cell gets one extra, empty cell at its end.
            page->rows.append(line.split(QLatin1Char('\t')));
        }
    }
    closeKey();
    return result;
}

bool ReportPageFile::read(const QString &path, ReportPages &pages, bool singlePage)
{
    QStringList lines;
    TextFileReader reader;
    // On failure the caller's pages are left as they were.
    if (!reader.readAll(path, lines)) {
        m_errorNumber = reader.errorNumber();
        m_errorString = reader.errorString();
        return false;
    }
    m_errorNumber = 0;
    m_errorString.clear();
    pages = parse(lines, singlePage);
    return true;
}

QString ReportPageFile::headingText(const QString &line)
{
    // The end line is read with any blanks around it, so a blank in front would not do: the
    // blank goes after the first colon.
    if (isEndLine(line)) {
        // " :end:" becomes " : end:", which trimming no longer turns into the end line.
        QString text = line;
        text.insert(text.indexOf(QLatin1Char(':')) + 1, QLatin1Char(' '));
        return text;
    }
    for (const QString &marker : {Marker, KeyStart, KeyEnd}) {
        if (line.startsWith(marker))
            return QLatin1Char(' ') + line;
    }
    return line;
}

QStringList ReportPageFile::pageLayout(const QString &subject, const QStringList &headingLines,
                                       const QList<QStringList> &rows, bool withKey, const QString &keyText)
{
    QStringList out{subject};
    out += headingLines;
    out << QStringLiteral(":end:");
    for (const QStringList &cells : rows) {
        QString line;
        for (const QString &cell : cells)
            line += cell + QLatin1Char('\t');
        out << line;
    }
    // The key text goes in as a single list entry.
    if (withKey)
        out << KeyStart << keyText << KeyEnd;
    return out;
}

bool ReportPageFile::write(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (!writer.writeLines(path, lines)) {
        m_errorNumber = writer.errorNumber();
        m_errorString = writer.errorString();
        return false;
    }
    m_errorNumber = 0;
    m_errorString.clear();
    return true;
}
