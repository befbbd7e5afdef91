/*
 * Builds the table that gives stat codes their two headings and their shown mark.
 * BuildStatHeadings lays down the default headings, then the marks, and lets headings.inf
 * overwrite headings last, so a read that stops early still leaves a complete table. The file
 * carries no codes: a line's position alone decides its code, for reading and writing alike. Marks
 * come from the options and never from the file, so MarkStatHeadings can redo them alone.
 */
#include "stats/stathead.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/asker.h"
#include "platform/textfile.h"
#include "stats/statcatalogue.h"

#include <limits>

namespace {

// Lines of headings.inf in file order: codes 1 to 144, then 200 to 260.
constexpr int HeadingFileLines = 205;

// Index 143 gives code 144, index 144 jumps to 200 and index 204 ends at 260. Codes without a
// line, such as 199 and 261, keep their default headings even when user headings are read.
int fileLineCode(int index)
{
    return index < 144 ? index + 1 : index - 144 + 200;
}

struct CodeRange {
    int first;
    int last;
};

// Ranges include both ends. An unused one must be written out as {0, -1}, which the loop in
// putMarks skips; one left out would be zero-filled to {0, 0} and code 0 would be visited.
struct Category {
    int group;     // a group box that must be ticked too, or -1
    int box;
    CodeRange ranges[4];
};

// In the order the marks are set; code 260 sits under rushing and receiving both.
constexpr Category Categories[] = {
    {HeadingOptions::Offensive, HeadingOptions::Rushing, {{1, 17}, {199, 199}, {200, 212}, {260, 260}}},
    {HeadingOptions::Offensive, HeadingOptions::Receiving, {{18, 40}, {213, 227}, {260, 260}, {0, -1}}},
    {HeadingOptions::Offensive, HeadingOptions::Passing, {{41, 49}, {228, 230}, {0, -1}, {0, -1}}},
    {HeadingOptions::Offensive, HeadingOptions::Other, {{50, 58}, {0, -1}, {0, -1}, {0, -1}}},
    {-1, HeadingOptions::KickReturns, {{59, 68}, {231, 232}, {0, -1}, {0, -1}}},
    {HeadingOptions::Kicking, HeadingOptions::Punt, {{93, 100}, {243, 243}, {0, -1}, {0, -1}}},
    {HeadingOptions::Kicking, HeadingOptions::Kickoff, {{85, 92}, {242, 242}, {0, -1}, {0, -1}}},
    {HeadingOptions::Kicking, HeadingOptions::FieldGoal, {{69, 81}, {233, 240}, {0, -1}, {0, -1}}},
    {HeadingOptions::Kicking, HeadingOptions::Pat, {{82, 84}, {241, 241}, {0, -1}, {0, -1}}},
    {-1, HeadingOptions::Penalties, {{119, 144}, {249, 257}, {0, -1}, {0, -1}}},
    {-1, HeadingOptions::Defensive, {{101, 118}, {244, 248}, {0, -1}, {0, -1}}},
};

// The order matters: user stat names go in after the catalogue's headings and replace them for
// their codes, and code 248 comes last, built from the user stat with index 4. With the initial
// caption "User Defined" it reads "User Defined/G" and "User Defined/Game".
void putDefaults(StatHead &headings, const HeadingOptions &options)
{
    for (int code = 0; code <= StatBound; ++code) {
        if (!StatCatalogue::isStatistic(code))
            continue;
        headings.setText(code, StatHead::ShortColumn, StatCatalogue::shortHeading(code));
        headings.setText(code, StatHead::LongColumn, StatCatalogue::longHeading(code));
    }
    for (int n = 0; n < StatCatalogue::UserStatCount; ++n) {
        const int code = StatCatalogue::userStatCode(n);
        const QString name = options.userStatName(n);
        headings.setText(code, StatHead::ShortColumn, name);
        headings.setText(code, StatHead::LongColumn, name);
    }
    const QString perGame = options.userStatName(4);
    headings.setText(248, StatHead::ShortColumn, perGame + QLatin1String("/G"));
    headings.setText(248, StatHead::LongColumn, perGame + QLatin1String("/Game"));
}

// Sets the "ON" marks; returns how many picked statistics were switched on.
int putMarks(StatHead &headings, const HeadingOptions &options)
{
    if (options.ticked(HeadingOptions::GamesPlayed))
        headings.setOn(258, true);
    if (options.ticked(HeadingOptions::ShowPoints))
        headings.setOn(259, true);

    // The two marks above are not counted, so with nothing but those boxes ticked the result is 0
    // and BuildStatHeadings treats the report as having no statistics.
    int onCount = 0;
    for (const Category &category : Categories) {
        if (!options.ticked(category.box) || (category.group >= 0 && !options.ticked(category.group)))
            continue;
        for (const CodeRange &range : category.ranges) {
            for (int code = range.first; code <= range.last; ++code) {
                // Just the exact text "-1" is a pick, so "0" and "" stay off. The code indexes
                // statPick unchecked, so the ranges in Categories must stay within 0 to StatBound.
                if (options.statPick[size_t(code)] == QLatin1String("-1")) {
                    headings.setOn(code, true);
                    ++onCount;
                }
            }
        }
    }
    return onCount;
}

// The first comma separates the two, so a long heading may hold commas but a short one cannot:
// "Yds,Yards, net" gives "Yds" and "Yards, net".
void splitHeadingLine(const QString &line, QString &shortText, QString &longText)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) {
        shortText = line.trimmed();
        longText.clear();
        return;
    }
    shortText = line.left(comma).trimmed();
    longText = line.mid(comma + 1).trimmed();
}

bool writeDefaultFile(const StatHead &headings, const QString &path, QString &error)
{
    QStringList lines;
    lines.reserve(HeadingFileLines);
    for (int i = 0; i < HeadingFileLines; ++i) {
        const int code = fileLineCode(i);
        lines << headings.shortHeading(code) + QLatin1Char(',') + headings.longHeading(code);
    }
    TextFileWriter writer;
    if (writer.writeLines(path, lines))
        return true;
    error = writer.errorString();
    return false;
}

} // namespace

// With 10 names loaded, n = 10 to 20 get their initial captions; an n outside both lists gives an
// empty string.
QString HeadingOptions::userStatName(int n) const
{
    if (n >= 0 && n < userStatNames.size())
        return userStatNames.at(n);
    const QStringList defaults = defaultUserStatNames();
    return n >= 0 && n < defaults.size() ? defaults.at(n) : QString();
}

QStringList HeadingOptions::defaultUserStatNames()
{
    QStringList names;
    for (int n = 0; n < StatCatalogue::UserStatCount; ++n) {
        const bool shortCaption = n <= 2 || n == 5 || n == 20;
        names << (shortCaption ? QStringLiteral("User Def") : QStringLiteral("User Defined"));
    }
    return names;
}

void StatHead::clear()
{
    for (auto &row : m_rows)
        for (QString &cell : row)
            cell.clear();
}

const QString &StatHead::text(int code, int column) const
{
    static const QString none;
    if (code < 0 || code > StatBound || column < 0 || column >= Columns)
        return none;
    return m_rows[size_t(code)][size_t(column)];
}

void StatHead::setText(int code, int column, const QString &text)
{
    if (code < 0 || code > StatBound || column < 0 || column >= Columns)
        return;
    m_rows[size_t(code)][size_t(column)] = text;
}

// putMarks can only switch marks on, so the old ones are emptied first; otherwise a statistic
// unticked since the last call would stay shown.
int MarkStatHeadings(StatHead &headings, const HeadingOptions &options)
{
    for (int code = 0; code <= StatBound; ++code)
        headings.setOn(code, false);
    return putMarks(headings, options);
}

bool BuildStatHeadings(StatHead &headings, qint16 &computeMode, qint16 &percentFactor,
                       qint16 &filterPatPoints, QString &subject, const HeadingOptions &options,
                       const QString &launchFolder, Asker *prompts, QString *fileError)
{
    const QString folder = FileNames::withSlash(launchFolder);
    const QString path = folder + QLatin1String(StatHeadingsFileName);
    auto failed = [fileError](const QString &why) {
        if (fileError)
            *fileError = why;
        return false;
    };

    // A further pass happens only after a damaged file was deleted: it starts from an empty table,
    // finds the file gone and writes the defaults.
    for (;;) {
        headings.clear();
        computeMode = 3;

        // Halves go to the even number: "0.5" gives 0 and "1.5" gives 2. The range is tested on
        // the double, before the cast, because converting an out-of-range value to qint16 is
        // undefined.
        const double patPoints = NumText::roundHalfEven(NumText::Val(options.kickedPatPoints));
        if (patPoints >= std::numeric_limits<qint16>::min() && patPoints <= std::numeric_limits<qint16>::max())
            filterPatPoints = qint16(patPoints);
        percentFactor = options.ticked(HeadingOptions::Percentages) ? 100 : 1;

        putDefaults(headings, options);
        if (putMarks(headings, options) == 0) {
            if (prompts)
                prompts->msgBox(QStringLiteral("There are no stats selected for the report.  Please check "
                                               "the at least one option in the Stat Filter"),
                                Mb::OK);
            subject = QStringLiteral("0");
        }

        // Never fall back on the process's current folder.
        if (folder.isEmpty())
            return failed(QStringLiteral("No folder given for %1").arg(QLatin1String(StatHeadingsFileName)));

        TextFileReader reader;
        int failedCode = 0;
        // The file is opened even when user headings are not ticked, so that a missing one can
        // still be created; its lines are read only with the box ticked.
        bool readFailed = !reader.open(path);
        if (!readFailed && options.ticked(HeadingOptions::UserHeadings)) {
            for (int i = 0; i < HeadingFileLines; ++i) {
                const int code = fileLineCode(i);
                QString line;
                if (!reader.readLine(line)) {
                    // A file that ends after 150 lines fails at index 150, code 206; the codes
                    // before it already carry the file's headings and the rest their defaults.
                    failedCode = code;
                    readFailed = true;
                    break;
                }
                QString shortText, longText;
                splitHeadingLine(line, shortText, longText);
                headings.setText(code, StatHead::ShortColumn, shortText);
                headings.setText(code, StatHead::LongColumn, longText);
            }
        }
        reader.close();
        if (!readFailed)
            return true;

        // 0 means the file would not open, 1 that not even its first line could be read; either
        // way no default has been overwritten yet.
        if (failedCode <= 1) {
            // Missing or empty: the table holds the defaults; write them down for next time.
            if (!prompts)
                return true;
            QString error;
            if (!writeDefaultFile(headings, path, error))
                return failed(error);
            return true;
        }

        // Damaged: the codes read so far keep the file's headings unless the user starts over.
        if (!prompts)
            return true;
        const int answer = prompts->msgBox(
            QStringLiteral("An error occured reading your header file (header.inf).\n\n"
                           "OK to create a new file now ?"),
            Mb::OKCancel, QStringLiteral("Problem with file (headings.inf)"));
        if (answer != Answer::OK)
            return true;
        const FileStatus removed = FileNames::removeNoCase(folder, QLatin1String(StatHeadingsFileName));
        // Starting over with the damaged file still there would only ask again.
        if (!removed.ok())
            return failed(removed.text);
    }
}
