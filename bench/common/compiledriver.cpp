/*
 * Compiles a team report or a game's box score from the command line, with no window open. Both
 * entry points read the team file into a local TeamLines, fill a request, run the compile and turn
 * a failure into one error text. Messages raised on the way go to a CollectingAsker, which answers
 * at once and keeps their text for that error. The report is compiled first and then copied to the
 * output path, while the box score is written to the output path directly. The requests point at
 * locals, so these must outlive the compile call.
 */
#include "bench/common/compiledriver.h"

#include "games/boxscore.h"
#include "games/gamecells.h"
#include "games/playername.h"
#include "platform/asker.h"
#include "platform/filenames.h"
#include "platform/recordersurface.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "reports/reportoptionsfile.h"
#include "shell/shellstate.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// No one to ask on a command line: every message is kept for the error text and answered
// with its first button.
class CollectingAsker : public Asker {
public:
    // Kept in the order they came; the callers add them to the error text, one after another, when
    // a compile fails.
    QStringList messages;

protected:
    int showMessage(const QString &text, int style, const QString &) override
    {
        messages.append(normalizeBreaks(text));
        // Only the low three bits choose the set of buttons; higher bits in the style do not
        // change the answer.
        switch (style & 7) {
        case Mb::AbortRetryIgnore: return Answer::Abort;
        case Mb::YesNoCancel:
        case Mb::YesNo: return Answer::Yes;
        case Mb::RetryCancel: return Answer::Retry;
        default: return Answer::OK;
        }
    }
};

// Checks a player's name before the compile starts, so a misspelled one gets an error of its own.
// Case and trailing blanks count: "  Opponents" finds "Opponents", but "opponents" does not.
bool namesAnEntry(const TeamLines &lines, const QString &subject)
{
    // The compile compares names without their leading blanks, exactly otherwise.
    auto bare = [](const QString &s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i) == QLatin1Char(' '))
            ++i;
        return s.mid(i);
    };
    const QString wanted = bare(subject);
    for (int n = 3; n <= lines.TeamLineCount; ++n) {
        if (bare(lines.PlayerNames.at(n)) == wanted)
            return true;
    }
    return false;
}

// Reads the team file at `teamPath` into `lines`; `folder` gets its folder (ending in "/") and
// `teamFile` its path as found.
bool readTeam(const QString &teamPath, TeamLines &lines, QString &folder, QString &teamFile, QString &error)
{
    const QFileInfo info(teamPath);
    folder = FileNames::withSlash(info.absolutePath());
    // From here on the file is read by the path found, and the path as typed appears only in
    // messages.
    teamFile = FileNames::findPath(info.absoluteFilePath());
    if (teamFile.isEmpty() || !FileNames::existsNoCase(folder, info.fileName())) {
        error = QStringLiteral("No team file ") + teamPath;
        return false;
    }
    lines.reset(TeamRecordLimit);
    const FileStatus read = TeamFile::readTeamFile(teamFile, lines);
    // Tested before the general failure below, because this status would also fail ok() and lose
    // its more exact message.
    if (read.number == RunError::SubscriptOutOfRange) {
        error = QStringLiteral("The team file ") + teamPath + QStringLiteral(" holds more lines than a team can");
        return false;
    }
    if (!read.ok()) {
        error = QStringLiteral("Cannot read the team file ") + teamPath;
        return false;
    }
    return true;
}

} // namespace

bool CompileReportFile(const QString &teamPath, const QString &subject, const QString &outputPath,
                       const QDate &today, QString &error)
{
    error.clear();
    TeamLines lines;
    QString folder, teamFile;
    if (!readTeam(teamPath, lines, folder, teamFile, error))
        return false;
    // ALL and TEAM ask for kinds of report and are not looked up in the roster.
    if (subject != QLatin1String("ALL") && subject != QLatin1String("TEAM") && !namesAnEntry(lines, subject)) {
        error = QStringLiteral("No player named \"") + subject + QStringLiteral("\" in ") + teamPath;
        return false;
    }

    // The folder is deleted when this object goes, so it has to stay in scope until the compile is
    // done.
    QTemporaryDir launch;
    if (!launch.isValid()) {
        error = QStringLiteral("Cannot make a temporary folder: ") + launch.errorString();
        return false;
    }
    ReportOptions options;
    CollectingAsker prompts;
    int runError = 0;
    CompileRequest request;
    request.dataFolder = folder;
    request.teamFileName = QFileInfo(teamFile).fileName();
    request.launchFolder = FileNames::withSlash(launch.path());
    request.lines = &lines;
    request.kickedPatPoints = lines.PlayerAddressInfo.at(1);
    request.runPassPatPoints = lines.PlayerAddressInfo.at(2);
    request.today = today;
    request.options = &options;
    request.prompts = &prompts;
    // Only the first error number is kept, so a later one cannot hide where the trouble began.
    request.runError = [&runError](int number) {
        if (runError == 0)
            runError = number;
    };

    const CompileResult result = CompileReport(request, subject, QStringLiteral("reg"));
    // A subject of "0" or "CANCEL" in the result counts as a failure even when the compile says it
    // has written a file.
    if (!result.written || runError != 0 || result.subject == QLatin1String("0") || result.subject == QLatin1String("CANCEL")) {
        error = QStringLiteral("No report was written for ") + subject;
        if (runError != 0)
            error += QStringLiteral(": ") + FileNames::errorText(runError);
        for (const QString &m : prompts.messages)
            error += QLatin1Char('\n') + m;
        return false;
    }

    QFile in(result.path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read ") + result.path + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    QSaveFile out(outputPath);
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed or short
    // write leaves an older output file untouched. The byte count is tested before commit() for
    // that reason.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error = QStringLiteral("Cannot write ") + outputPath + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

bool CompileBoxScoreFile(const QString &teamPath, int gameNumber, const QString &launchFolder,
                         const QString &outputPath, QString &error)
{
    error.clear();
    TeamLines lines;
    QString folder, teamFile;
    if (!readTeam(teamPath, lines, folder, teamFile, error))
        return false;
    const QString teamFileName = QFileInfo(teamFile).fileName();
    // "bench.tm" gives "bench", which also names the game list, the stat names file and the stat
    // files.
    const QString stem = teamFileName.section(QLatin1Char('.'), 0, 0);
    const QString gamesName = stem + QStringLiteral(".gam");
    GameList games;
    const FileStatus gamesRead = GameListFile(folder + gamesName).read(games);
    if (!gamesRead.ok()) {
        error = QStringLiteral("Cannot read the game list ") + folder + gamesName + QStringLiteral(": ") +
                FileNames::errorText(gamesRead.number);
        return false;
    }
    // Game numbers start at 1 and entries at 0, so game 3 is entries.at(2). The place in the list
    // decides, not the number stored in the entry.
    if (gameNumber < 1 || gameNumber > games.entries.size()) {
        error = QStringLiteral("No game %1 in ").arg(gameNumber) + folder + gamesName;
        return false;
    }
    const GameListEntry &entry = games.entries.at(gameNumber - 1);

    // The team's own stat names: the weather box's label and the filter's user stat captions.
    QString weatherCaption = QStringLiteral("Weather");
    ReportOptions options;
    {
        const QString defName = stem + QStringLiteral(".def");
        QStringList defLines;
        TextFileReader reader;
        if (FileNames::existsNoCase(folder, defName) && reader.readAll(FileNames::find(folder, defName), defLines)) {
            if (!defLines.isEmpty())
                weatherCaption = defLines.first();
            // The first line of the file is the weather caption, so name k comes from line k + 1.
            // A short file leaves the remaining names as they were, and surplus lines are ignored.
            for (int k = 0; k < options.userStatNames.size() && k + 1 < defLines.size(); ++k)
                options.userStatNames[k] = defLines[k + 1];
        }
    }
    // The filter's first report, as the dialog loads it; the design options without a file.
    const QString launch = FileNames::withSlash(launchFolder);
    ReportOptionsFile optionsFile;
    optionsFile.read(FileNames::find(launch, ReportOptionsFile::fileToRead(launch, 0, QString())), options);
    // Set after the options file has been read, so nothing in that file can replace the team's own
    // value.
    options.kickedPatPoints = lines.PlayerAddressInfo.at(1);

    // The game as the game window shows it after loading it.
    BoxScoreGame game;
    game.clubName = lines.PlayerNames.at(1);
    game.opponent = entry.opponent();
    game.ownTeam = lines.PlayerNames.at(1);
    game.ourScore = trimBlanks(entry.field(5));
    // The first three boxes are not in field order: box 0 takes the other side's score, boxes 1
    // and 2 the date and time.
    game.runsGiven[0] = entry.field(6);
    game.runsGiven[1] = entry.field(3);
    game.runsGiven[2] = entry.field(4);
    // The remaining boxes follow the fields in order, 8 further on: box 3 takes field 11 and box
    // 18 takes field 26.
    for (int box = 3; box <= 18; ++box)
        game.runsGiven[size_t(box)] = entry.field(box + 8);
    game.field = entry.field(7);
    game.weather = entry.field(8);
    game.gameType = entry.field(9);
    game.weatherCaption = weatherCaption;
    // With any other mark the side keeps its default.
    if (entry.homeAway() == QLatin1String("H"))
        game.side = BoxScoreGame::Side::Home;
    else if (entry.homeAway() == QLatin1String("A"))
        game.side = BoxScoreGame::Side::Away;
    game.notes = entry.notes;

    // The line-up as the window lists it: each key's roster entries by name.
    QStringList lineup;
    // The names follow the order of the line-up keys. A key that no roster entry holds adds
    // nothing, and a key held twice adds both names.
    for (const QString &key : entry.lineupKeys) {
        for (int line = 3; line <= lines.TeamLineCount; ++line) {
            if (lines.key(line) == key)
                lineup << lines.PlayerNames.at(line);
        }
    }

    RecorderSurface printer;
    CollectingAsker prompts;
    BoxScoreRequest request;
    request.path = outputPath;
    request.game = game;
    request.lineup = lineup;
    request.lines = &lines;
    request.options = &options;
    request.launchFolder = launch;
    request.kickedPatPoints = lines.PlayerAddressInfo.at(1);
    request.runPassPatPoints = lines.PlayerAddressInfo.at(2);
    request.printer = &printer;
    request.measuringFont = BoxScore::measuringFont(folder);
    request.prompts = &prompts;
    request.headingMessages = false;
    // Each entry's stored line of the game, as the window's cells show it: the fields the line
    // lacks as 0, every cell empty for an entry without a line.
    request.entryStats = [&](int, const QString &text) {
        QStringList cells(PlayerGameLine::CellCount, QString());
        // The name shown in the list is turned back into its roster line; without one the path
        // stays empty and so do all the cells.
        const int line = RosterLineOfListText(lines, text);
        const QString path = line > 0 ? PlayerStatFile::pathFor(folder, stem, lines.key(line)) : QString();
        std::optional<PlayerGameLine> stored;
        if (!path.isEmpty() && PlayerStatFile(path).readGame(gameNumber, stored) && stored) {
            // fieldsRead also counts the fields in front of the cells, hence the 3: with 10 fields
            // read, cells 0 to 7 come from the file and the rest become "0".
            for (int k = 0; k < PlayerGameLine::CellCount; ++k)
                cells[k] = k + 3 <= stored->fieldsRead ? stored->cells.value(k) : QStringLiteral("0");
        }
        return CopyGameCellsToStats(cells);
    };

    const BoxScoreResult result = WriteBoxScore(request);
    // An outcome other than Written may come without an error number; the collected messages are
    // then the only reason given.
    if (result.outcome != BoxScoreResult::Outcome::Written) {
        error = QStringLiteral("No box score was written for game %1").arg(gameNumber);
        if (result.errorNumber != 0)
            error += QStringLiteral(": ") + FileNames::errorText(result.errorNumber);
        for (const QString &m : prompts.messages)
            error += QLatin1Char('\n') + m;
        return false;
    }
    return true;
}
