/*
 * Turns a plan into the lines of its text file and back. Reading starts from a copy of the shown
 * plan with blanked sheets, and a line-by-line reader then moves through page mark, type line,
 * notes, end mark, grid rows and key block, with its position held in a few state fields. Writing
 * first looks for text that would be mistaken for a mark, then builds the whole file in memory and
 * hands it to the disk. Both directions depend on the same marks and the same order of key lines,
 * so a change to one side needs its counterpart.
 */
#include "planner/plannerfile.h"

#include "planner/planlayouts.h"
#include "platform/durablefile.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace {

// A caption follows the page mark on its line, so that mark is matched as a prefix; the end mark
// has to be the whole line, apart from blanks around it.
const QString PageMark = QStringLiteral(":next:");
const QString EndMark = QStringLiteral(":end:");
const QString KeyMark = QStringLiteral(":KEY:");
const QString KeyEndMark = QStringLiteral(":ENDKEY:");

// Has to equal the number of lines keyLines returns and the number of cases in applyKeyLine.
constexpr int KeyLineCount = 10;

bool isEndLine(const QString &line)
{
    return line.trimmed() == EndMark;
}

// The page's type from its type line: "0:" to "3:" in its first two characters, else 4.
PlanType pageTypeOf(const QString &typeLine)
{
    // Text after the colon is ignored, so "2:" with anything behind it gives type 2, while "12:"
    // is cut to "12", matches nothing and gives Other.
    const QString head = typeLine.left(2).trimmed();
    for (int n = 0; n <= 3; ++n) {
        if (head == QString::number(n) + QLatin1Char(':'))
            return PlanType(n);
    }
    return PlanType::Other;
}

// The word has to be spelled exactly "True"; other text counts as true when it reads as a number
// other than zero.
bool truthOf(const QString &line)
{
    return line == QLatin1String("True") || NumText::Val(line) != 0;
}

// Key lines carry no names, so position alone decides the field: index 3 goes to schedule[2] and
// index 7 to html[1]. An index outside 0 to 9 changes nothing.
void applyKeyLine(LeagueKey &key, int index, const QString &line)
{
    switch (index) {
    case 0:
        key.secondScheduleOption = truthOf(line);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        key.schedule[std::size_t(index - 1)] = line;
        break;
    case 5:
        key.lastCompiledOn = line;
        break;
    case 6:
    case 7:
    case 8:
        key.html[std::size_t(index - 6)] = truthOf(line);
        break;
    case 9:
        key.emailAddress = line;
        break;
    default:
        break;
    }
}

// Notes text as file lines: parted at CR LF, CR or LF; a break at the very end adds no line.
QStringList notesLines(const QString &notes)
{
    // Blank lines inside the notes survive: "a", CR LF, CR LF, "b" gives "a", "" and "b". The
    // reader ends each line with CR LF, and that last break adds nothing here, so notes do not
    // grow from one save to the next.
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QChar ch = notes[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (ch == QLatin1Char('\r') && i + 1 < notes.size() && notes[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(ch);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString oneLine(const QString &text)
{
    return PlanSheet::cleanCellText(text);
}

// The order is the one applyKeyLine reads back. Free text goes through oneLine because a value
// spread over two lines would shift the values after it.
QStringList keyLines(const LeagueKey &key)
{
    return {NumText::BoolText(key.secondScheduleOption),
            oneLine(key.schedule[0]),
            oneLine(key.schedule[1]),
            oneLine(key.schedule[2]),
            oneLine(key.schedule[3]),
            oneLine(key.lastCompiledOn),
            NumText::BoolText(key.html[0]),
            NumText::BoolText(key.html[1]),
            NumText::BoolText(key.html[2]),
            oneLine(key.emailAddress)};
}

// Serves for one file: call run once, then finish. It keeps references to the result and the
// progress callback, so both must outlive it.
class Reader {
public:
    Reader(PlannerFileRead &out, const QDate &today, const PlannerFileProgress &progress)
        : m_out(out), m_today(today), m_progress(progress)
    {
    }

    void run(const QString &path)
    {
        if (!m_file.open(path)) {
            m_out.status = {m_file.errorNumber(), m_file.errorString()};
            return;
        }
        m_size = QFileInfo(m_file.path()).size();
        QString line;
        while (!m_file.atEnd()) {
            if (!next(line))
                return;
            // Counts the lines this loop takes, not those startPage and readKeyBlock read for
            // themselves; a count of 1 therefore means the first line of the file.
            ++m_pass;
            if (m_pass - m_shownAt >= 10) {
                m_shownAt = m_pass;
                showProgress();
            }
            // Surplus pages are still read to the end, so progress goes on and a read error among
            // them is still reported.
            if (m_droppingPages)
                continue;
            if (line.startsWith(PageMark)) {
                // The same string is passed as the mark and as the output, so startPage must take
                // the caption out of it before it reads on.
                if (!startPage(line, line))
                    return;
            }
            handle(line);
        }
        if (m_progress)
            m_progress(100, QStringLiteral("Complete"));
    }

    void finish()
    {
        const QString warning = m_file.warningString();
        if (!warning.isEmpty())
            m_out.problems.append(warning);
    }

private:
    bool next(QString &line)
    {
        if (m_file.readLine(line))
            return true;
        m_out.status = {m_file.errorNumber(), m_file.errorString()};
        return false;
    }

    PlanSheet &sheet() { return m_out.plan.sheet(m_sheet); }

    void showProgress()
    {
        if (!m_progress)
            return;
        // Position 500 in a file of 2000 gives 25; an empty size would divide by zero, so it shows
        // 100.
        const qint64 percent = m_size > 0 ? m_file.position() * 100 / m_size : 100;
        m_progress(int(std::min<qint64>(percent, 100)), QStringLiteral("Loading data: ") + sheet().caption);
    }

    // A page mark: the type line after it, then the line to handle in `line`. False when the
    // file gives no more.
    bool startPage(const QString &mark, QString &line)
    {
        m_inGrid = false;
        m_row = 0;
        // Sheets count from 1 and m_sheet starts there, so a mark on the very first line stays on
        // sheet 1 and later marks move on by one.
        if (m_pass != 1)
            ++m_sheet;
        if (m_sheet > PlanDocument::SheetCount) {
            m_out.problems.append(
                QStringLiteral("This plan has more than %1 pages: only the first %1 are kept")
                    .arg(PlanDocument::SheetCount));
            m_droppingPages = true;
            line.clear();
            return true;
        }
        QString caption = mark.mid(PageMark.size());
        while (caption.startsWith(QLatin1Char(' ')))
            caption.remove(0, 1);

        QString typeLine;
        if (m_file.atEnd()) {
            sheet().caption = caption;
            m_out.problems.append(QStringLiteral("The file ends after the page mark of \"%1\"").arg(caption));
            return false;
        }
        if (!next(typeLine))
            return false;
        m_pageType = pageTypeOf(typeLine);
        // The layout is chosen once, near the top of the file; later type lines change m_pageType
        // but lay nothing out again. Notes are cleared afterwards because handle appends to them.
        if (m_pass <= 2) {
            applyLayout(m_out.plan, m_pageType, m_today);
            m_out.laidOut = true;
            for (int n = 1; n <= PlanDocument::SheetCount; ++n)
                m_out.plan.sheet(n).notes.clear();
        }
        // Set after the layout, so that the caption from the file is the one that stays.
        sheet().caption = caption;
        if (m_file.atEnd()) {
            m_out.problems.append(QStringLiteral("The file ends inside the heading of \"%1\"").arg(caption));
            return false;
        }
        return next(line);
    }

    void handle(const QString &line)
    {
        if (m_droppingPages)
            return;
        // A page begins in its notes and changes to grid rows at the end mark. Until then even a
        // line that starts with the key mark is kept as notes.
        if (!m_inGrid) {
            if (isEndLine(line))
                m_inGrid = true;
            else
                sheet().notes += line + QStringLiteral("\r\n");
            return;
        }
        if (!line.startsWith(KeyMark)) {
            PlanSheet &s = sheet();
            s.setRowCount(m_row + 1);
            // Values past the last column are only counted: a line of a million TABs costs no
            // million texts.
            QStringList values;
            // The writer puts a TAB after the last cell too, so "a", "b", "c" come back as four
            // values, the last one empty. With three columns that fourth is passed over and not
            // counted as dropped, because it is empty.
            for (const QStringView value : QStringView(line).tokenize(u'\t')) {
                if (values.size() < s.columnCount())
                    values.append(value.toString());
                else if (!value.isEmpty())
                    ++m_out.droppedValues;
            }
            s.pasteRow(m_row, values);
            ++m_row;
            return;
        }
        readKeyBlock();
    }

    // Takes lines straight from the file until the end mark, so a page mark in between does not
    // start a page. For plans other than league ones the lines are read and discarded, as are
    // those past the tenth.
    void readKeyBlock()
    {
        QString line;
        for (int index = 0;; ++index) {
            if (m_file.atEnd()) {
                m_out.problems.append(
                    QStringLiteral("The key block of \"%1\" has no \":ENDKEY:\" line").arg(sheet().caption));
                return;
            }
            if (!next(line))
                return;
            if (line.startsWith(KeyEndMark))
                return;
            if (m_pageType == PlanType::League && index < KeyLineCount)
                applyKeyLine(m_out.plan.key, index, line);
        }
    }

    PlannerFileRead &m_out;
    QDate m_today;
    const PlannerFileProgress &m_progress;
    TextFileReader m_file;
    qint64 m_size = 0;
    // Lines taken by the loop in run; startPage uses it to recognise the top of the file.
    qint64 m_pass = 0;
    qint64 m_shownAt = 0;
    int m_sheet = 1;
    int m_row = 0;
    bool m_inGrid = false;
    bool m_droppingPages = false;
    // Type of the page being read, which decides whether its key block is applied.
    PlanType m_pageType = PlanType::Other;
};

} // namespace

// The shown plan is not touched, so the caller can still keep it when the returned status is a
// failure. The key is not reset here: values the file does not supply stay as they were in the
// shown plan.
PlannerFileRead readPlannerFile(const QString &path, const PlanDocument &shown, const QDate &today,
                                const PlannerFileProgress &progress)
{
    PlannerFileRead out;
    out.plan = shown;
    out.plan.documentName = path;
    out.plan.edited = false;
    out.plan.sheetBuild = false;
    for (int n = 1; n <= PlanDocument::SheetCount; ++n) {
        PlanSheet &sheet = out.plan.sheet(n);
        const QString caption = sheet.caption;
        sheet = PlanSheet();
        sheet.caption = caption;
    }
    Reader reader(out, today, progress);
    reader.run(path);
    reader.finish();
    return out;
}

// Returns an empty string when the plan can be written. It tests the text in the form
// plannerFileBytes writes it, since a notes line ":end:" would make the notes after it come back
// as grid rows.
QString plannerFileRefusal(const PlanDocument &plan)
{
    for (int n = 1; n <= PlanDocument::SheetCount; ++n) {
        const PlanSheet &sheet = plan.sheet(n);
        for (const QString &line : notesLines(sheet.notes)) {
            if (isEndLine(line) || line.startsWith(PageMark))
                return QStringLiteral("A line of the notes on \"%1\" reads \"%2\", which marks a page in the plan's "
                                      "file. Please change it before saving.")
                    .arg(sheet.caption, line.trimmed());
        }
        for (int r = 0; r < sheet.rowCount(); ++r) {
            // The first cell is enough, because a mark counts only at the start of a line and
            // contains no TAB that could join it to the next cell.
            const QString first = oneLine(sheet.cell(r, 0));
            if (first.startsWith(PageMark) || first.startsWith(KeyMark))
                return QStringLiteral("Row %1 on \"%2\" begins \"%3\", which marks a page in the plan's file. "
                                      "Please change it before saving.")
                    .arg(r)
                    .arg(sheet.caption, first.left(PageMark.size()));
        }
    }
    if (plan.type == PlanType::League) {
        for (const QString &line : keyLines(plan.key)) {
            if (line.startsWith(KeyEndMark))
                return QStringLiteral("A schedule option begins \"%1\", which marks a page in the plan's file. "
                                      "Please change it before saving.")
                    .arg(KeyEndMark);
        }
    }
    return QString();
}

// Does no checking of its own and relies on plannerFileRefusal having passed the plan. The type
// line and the key are repeated on every sheet; a plan that is not a league gets an empty key
// block.
QByteArray plannerFileBytes(const PlanDocument &plan)
{
    QByteArray bytes;
    const QString typeLine = QString::number(int(plan.type)) + QLatin1Char(':') + planTypeBoxText(plan.type);
    const QStringList key = plan.type == PlanType::League ? keyLines(plan.key) : QStringList();
    QString line;
    for (int n = 1; n <= PlanDocument::SheetCount; ++n) {
        const PlanSheet &sheet = plan.sheet(n);
        AppendEncodedLine(bytes, PageMark + sheet.caption);
        AppendEncodedLine(bytes, typeLine);
        for (const QString &notes : notesLines(sheet.notes))
            AppendEncodedLine(bytes, notes);
        AppendEncodedLine(bytes, EndMark);
        for (int r = 0; r < sheet.rowCount(); ++r) {
            line.clear();
            for (const QString &cell : sheet.row(r)) {
                line += oneLine(cell);
                line += QLatin1Char('\t');
            }
            AppendEncodedLine(bytes, line);
        }
        AppendEncodedLine(bytes, KeyMark);
        for (const QString &k : key)
            AppendEncodedLine(bytes, k);
        AppendEncodedLine(bytes, KeyEndMark);
    }
    return bytes;
}

// A refused plan returns before any file is opened.
PlannerFileWrite writePlannerFile(const QString &path, const PlanDocument &plan)
{
    PlannerFileWrite result;
    result.refusal = plannerFileRefusal(plan);
    if (!result.refusal.isEmpty())
        return result;
    const QString target = FileNames::findPath(path);
    DurableFile file;
    // The order matters: each step runs only if the one before succeeded, and commit comes last,
    // after all the bytes were accepted.
    if (target.isEmpty() || !file.open(target) || !file.write(plannerFileBytes(plan)) || !file.commit()) {
        result.status = target.isEmpty() ? FileStatus::failure(52, path) : file.status();
        // A step failed, so a status that still reads as good is replaced; otherwise the caller
        // would take the plan as saved.
        if (result.status.ok())
            result.status = FileStatus::failure(57, path);
    }
    return result;
}

// The name and the edited mark change only after a successful write, so a refused or failed save
// leaves the plan marked as it was, under its old name.
PlannerFileWrite savePlannerFile(PlanDocument &plan, const QString &path)
{
    const PlannerFileWrite result = writePlannerFile(path, plan);
    if (result.ok()) {
        plan.documentName = path;
        plan.edited = false;
    }
    return result;
}
