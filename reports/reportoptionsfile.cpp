/*
 * Converts report options to and from a fixed sequence of lines in which position alone gives a
 * value its meaning. Writing goes through toLines and reading through apply, so the two must agree
 * line for line. Which file to load is decided separately, by report position first and report
 * name second. A failed read or write leaves its reason in the object it was called on, while
 * writeAsking uses a fresh object for each try.
 */
#include "reports/reportoptionsfile.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/asker.h"
#include "platform/runerror.h"
#include "platform/textfile.h"

namespace {

constexpr int FirstPickLine = 30;    // box 0 (code 199), then codes 1 to 144
constexpr int FirstUnusedLine = 175; // codes 145 to 199: no statistic
constexpr int FirstDerivedLine = 230; // codes 200 to 257
constexpr int HalfCreditLine = 288, FullCreditLine = 289, FromDateLine = 290, ToDateLine = 291;
constexpr int KeyBoxLine = 292, Pick260Line = 293, Pick261Line = 294;

QString pickLine(const QString &pick)
{
    // An empty pick is stored as "0", so it comes back as a definite off and not as an empty pick
    // that the defaults could tick.
    return pick.trimmed().isEmpty() ? QStringLiteral("0") : pick;
}

// Only "-1" ticks a stat; a blank line stays empty for the default picks to fill.
QString pickOf(const QString &line)
{
    // The match is exact: "-1" with a blank beside it is read as "0".
    if (line == QLatin1String("-1"))
        return line;
    return line.trimmed().isEmpty() ? QString() : QStringLiteral("0");
}

// Only a value of 1 enables the dependent boxes; greyed (2) disables them just as 0 does. Their
// own flags are untouched, so a tick survives while its box is disabled.
void applyEnableRules(ReportOptions &o, int box)
{
    if (box == ReportOptions::Offensive)
        for (int n = ReportOptions::Rushing; n <= ReportOptions::Other; ++n)
            o.enabled[size_t(n)] = o.flags[ReportOptions::Offensive] == 1;
    if (box == ReportOptions::Kicking)
        for (int n = ReportOptions::Kickoff; n <= ReportOptions::Punt; ++n)
            o.enabled[size_t(n)] = o.flags[ReportOptions::Kicking] == 1;
}

void applyBox(ReportOptions &o, int box, const QString &line)
{
    // Rounding comes before the range check: 2.5 rounds to 2 and is accepted, 2.6 becomes 3 and is
    // dropped. Checking while the value is still a double keeps huge numbers out of the int
    // conversion.
    const double value = NumText::roundHalfEven(NumText::Val(line));
    if (value >= 0 && value <= 2)
        o.flags[size_t(box)] = int(value);
    // Runs for a rejected value too, so the enabled states match the flag that was kept.
    applyEnableRules(o, box);
}

bool isTrue(const QString &line)
{
    return line.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ReportOptionsFile::fileNameFor(int position)
{
    if (position <= 0)
        return QStringLiteral("PRINTOUT.INF");
    return QStringLiteral("Report") + QString::number(position) + QStringLiteral(".INF");
}

QString ReportOptionsFile::olderFileNameFor(int position, const QString &reportName)
{
    // The name decides before the position: a report called "Report1" at position 3 gives
    // "PRINTOUT.INF", while any other name at position 0 gives "Report0.INF".
    if (reportName == QLatin1String("Report1"))
        return QStringLiteral("PRINTOUT.INF");
    return QStringLiteral("Report") + QString::number(qMax(position, 0)) + QStringLiteral(".INF");
}

QString ReportOptionsFile::fileToRead(const QString &folder, int position, const QString &reportName)
{
    const QString own = fileNameFor(position);
    const QString older = olderFileNameFor(position, reportName);
    // The older name counts only if it differs from the report's own, ignoring case. With neither
    // file present the own name is returned, and reading it then fails and leaves the default
    // picks.
    if (!FileNames::existsNoCase(folder, own) && older.compare(own, Qt::CaseInsensitive) != 0 &&
        FileNames::existsNoCase(folder, older))
        return older;
    return own;
}

QStringList ReportOptionsFile::toLines(const ReportOptions &o)
{
    QStringList lines;
    lines.reserve(LineCount);
    // Stops at box 27; box 28 has its line near the end, after the dates.
    for (int n = 0; n <= ReportOptions::HideZero; ++n)
        lines << NumText::Str(o.flags[size_t(n)]);
    lines << o.nameColumnWidth;
    lines << pickLine(o.statPick[199]);
    for (int code = 1; code <= 144; ++code)
        lines << pickLine(o.statPick[size_t(code)]);
    for (int code = 145; code <= 199; ++code)
        lines << QStringLiteral("0");
    for (int code = 200; code <= 257; ++code)
        lines << pickLine(o.statPick[size_t(code)]);
    lines << NumText::BoolText(o.halfAssistedTackle) << NumText::BoolText(!o.halfAssistedTackle);
    lines << o.dates[0] << o.dates[1];
    lines << NumText::Str(o.flags[ReportOptions::StatKey]);
    lines << pickLine(o.statPick[260]) << pickLine(o.statPick[261]);
    return lines;
}

int ReportOptionsFile::apply(const QStringList &lines, ReportOptions &o)
{
    // Lines beyond the 294th are ignored.
    const int count = int(qMin<qsizetype>(lines.size(), LineCount));
    for (int i = 0; i < count; ++i) {
        const int lineNo = i + 1;
        const QString &line = lines[i];
        if (lineNo < FirstPickLine - 1)
            applyBox(o, i, line);
        else if (lineNo == FirstPickLine - 1)
            o.nameColumnWidth = line;
        else if (lineNo == FirstPickLine)
            o.statPick[199] = pickOf(line);
        else if (lineNo < FirstUnusedLine)
            o.statPick[size_t(lineNo - FirstPickLine)] = pickOf(line);
        else if (lineNo < FirstDerivedLine)
            continue;
        else if (lineNo < HalfCreditLine)
            o.statPick[size_t(200 + lineNo - FirstDerivedLine)] = pickOf(line);
        else if (lineNo == HalfCreditLine)
            o.halfAssistedTackle = isTrue(line);
        else if (lineNo == FullCreditLine) {
            // Only "True" acts here, so full credit wins when both lines say "True", and "False"
            // leaves the previous line's choice standing.
            if (isTrue(line))
                o.halfAssistedTackle = false;
        } else if (lineNo == FromDateLine)
            o.dates[0] = line;
        else if (lineNo == ToDateLine)
            o.dates[1] = line;
        else if (lineNo == KeyBoxLine)
            applyBox(o, ReportOptions::StatKey, line);
        else if (lineNo == Pick260Line)
            o.statPick[260] = pickOf(line);
        else if (lineNo == Pick261Line)
            o.statPick[261] = pickOf(line);
    }
    // In a short file this can change picks that were read: code 5 read as "-1" ends as "0",
    // whereas code 50 keeps its value unless it is empty.
    if (count < LineCount)
        o.applyDefaultPicks();
    return count;
}

bool ReportOptionsFile::read(const QString &path, ReportOptions &options)
{
    m_errorNumber = 0;
    m_errorString.clear();
    QStringList lines;
    TextFileReader reader;
    const bool whole = reader.readAll(path, lines);
    if (!whole) {
        m_errorNumber = reader.errorNumber();
        m_errorString = reader.errorString();
    }
    // The lines are applied even after a failed read, so the options keep what was obtained. An
    // error already recorded is not replaced by the short-file one.
    if (apply(lines, options) < LineCount && m_errorNumber == 0) {
        m_errorNumber = RunError::InputPastEnd;
        m_errorString = QStringLiteral("Input past end of file: ") + path;
    }
    return m_errorNumber == 0;
}

bool ReportOptionsFile::write(const QString &path, const ReportOptions &options)
{
    m_errorNumber = 0;
    m_errorString.clear();
    TextFileWriter writer;
    if (writer.writeLines(path, toLines(options)))
        return true;
    m_errorNumber = writer.errorNumber();
    m_errorString = writer.errorString();
    return false;
}

bool ReportOptionsFile::writeAsking(const QString &folder, const QString &fileName, const ReportOptions &options,
                                    Asker &prompts, const std::function<void(int)> &runError)
{
    for (;;) {
        ReportOptionsFile file;
        // A name that is not plain never reaches the disk; it is reported as BadFileName and the
        // user is still asked.
        const bool plain = FileNames::isPlainFileName(fileName);
        if (plain && file.write(FileNames::find(folder, fileName), options))
            return true;
        // The callback may be empty, in which case the message box alone reports the failure.
        if (runError)
            runError(plain ? file.errorNumber() : int(RunError::BadFileName));
        const int answer = prompts.msgBox(QStringLiteral("Problem writing default file.") + fileName +
                                              QStringLiteral(".inf . Check disk and write permissions and try again "
                                                             "otherwise you will have to re enter your stat selections "
                                                             "and stat order."),
                                          Mb::RetryCancel);
        // Any answer but Retry gives up. A retry uses the same name and options, so it helps only
        // if the cause has gone in the meantime.
        if (answer != Answer::Retry)
            return false;
    }
}
