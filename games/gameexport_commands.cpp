#include "games/gamereports.h"

#include "games/frmgames.h"
#include "games/gamecells.h"
#include "games/gameexportfile.h"
#include "games/gamereportsteps.h"
#include "games/playername.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/waitpointer.h"
#include "reports/frmsorttype.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "stats/computestats.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QCoreApplication>

// Games > Export Game: the selected game written for other programs, in the program's own
// format (index 0) or for MaxPreps (index 1). The game window loads each line-up player's line
// of the game into its cells, as the user would see it; the file is written only once every
// player was read, so a Cancel or a failure on the way leaves the old file as it was.

namespace {

const QString MaxPrepsSection = QStringLiteral("MaxPreps");
const QString MaxPrepsKey = QStringLiteral("MaxPrepsIdentifier");

GameExportHeader headerOf(const frmGames &games)
{
    GameExportHeader header;
    header.opponent = games.txtTeam.Text();
    header.gameType = games.cmbGameType.Text();
    header.weather = games.cmbWeather.Text();
    header.field = games.cmbField.Text();
    header.home = games.OptHomeAway[0]->Value();
    header.ownScore = games.txtRunsScored.Text();
    header.date = games.txtRunsGiven[1]->Text();
    header.time = games.txtRunsGiven[2]->Text();
    for (int box = 3; box <= 18; ++box)
        header.boxes[size_t(box - 3)] = games.txtRunsGiven[size_t(box)]->Text();
    return header;
}

QStringList userStatNamesOf(const frmGames &games)
{
    QStringList names;
    for (const auto &label : games.lblUserDef)
        names << label->Caption();
    return names;
}

// The MaxPreps identifier from the settings; asked for (and kept) while there is none. False
// when the user cancelled.
bool maxPrepsIdentifier(App &app, QString &identifier)
{
    SettingsStore &settings = app.settings();
    identifier = settings.GetSetting(Prompts::programName(), MaxPrepsSection, MaxPrepsKey).trimmed();
    if (MaxPrepsExportFile::isIdentifier(identifier))
        return true;
    for (;;) {
        const QString typed =
            app.prompts()
                .inputBox(QStringLiteral("Enter the MaxPreps identifier of your team's import file, as MaxPreps gives "
                                         "it (it looks like 5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53)"),
                          QStringLiteral("MaxPreps Identifier"))
                .trimmed();
        if (typed.isEmpty())
            return false;
        identifier = typed.toLower();
        if (MaxPrepsExportFile::isIdentifier(identifier))
            break;
        app.prompts().msgBox(typed + QStringLiteral(" is not a MaxPreps identifier.\r\rIt has 32 hexadecimal digits "
                                                    "in groups of 8, 4, 4, 4 and 12, joined by \"-\"."),
                             Mb::OK | Mb::Exclamation);
    }
    // One that could not be kept serves this export and is asked for again next time.
    const FileStatus stored = settings.SaveSetting(Prompts::programName(), MaxPrepsSection, MaxPrepsKey, identifier);
    if (!stored)
        ReportRunError(app, stored.number);
    return true;
}

// The progress box goes and its Cancel request with it, however the command ends.
struct ProgressEnd {
    App &app;
    ~ProgressEnd()
    {
        ShowProgress(app, 101, 1, QStringLiteral("Completed"));
        ClearCancelRequest(app);
    }
};

// What the walk over the line-up gathered.
struct Walked {
    QList<ExportedPlayer> players;
    bool cancelled = false;
};

// Loads each line-up entry's line of the game into the cells and takes his figures; shows the
// messages of the entries that cannot be exported as they come.
Walked walkLineup(App &app, frmGames &games, bool maxPreps, ComputeOptions &options)
{
    Prompts &prompts = app.prompts();
    const TeamLines &lines = app.record<TeamState>().lines;
    const MaxPrepsExportFile::UserColumns user = MaxPrepsExportFile::userColumns(userStatNamesOf(games));
    const ComputeHeadings headings{StatHead()};
    const QString progress = QStringLiteral("Exporting game vs ") + games.txtTeam.Text();

    QStringList entries;
    for (int i = 0; i < games.lstOrder.ListCount(); ++i)
        entries << games.lstOrder.List(i);
    const int n = int(entries.size());

    Walked walked;
    for (int i = 0; i < n; ++i) {
        QCoreApplication::processEvents();
        if (CancelRequested(app)) {
            const bool stop = prompts.msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo) == Answer::Yes;
            ClearCancelRequest(app);
            if (stop) {
                walked.cancelled = true;
                break;
            }
        }
        ShowProgress(app, int(NumText::roundHalfEven(100.0 * (i + 1) / (n + 1))), 1, progress);

        const QString &entry = entries[i];
        const int line = RosterLineOfListText(lines, entry.trimmed());
        if (line == 0) {
            prompts.msgBox(QStringLiteral("Cannot find player ") + entry, Mb::OK);
            continue;
        }
        games.lstOrder.setListIndexQuiet(-1);
        games.lstOrder.setListIndex(i);
        // A line that did not load is no line of his.
        if (games.GamePlayerName != entry)
            continue;

        QStringList captions;
        for (const auto &cell : games.lblAtbats)
            captions << cell->Caption();
        ExportedPlayer player;
        player.stats = CopyGameCellsToStats(captions);
        StatVector totals{};
        double maxGames = 1;
        // Every scoring code counts: the file holds the game, not what the last report showed.
        ComputeStats(1, 1, maxGames, FilterBypassAll, headings, player.stats, totals, options, &prompts);

        player.name = lines.PlayerNames.value(line);
        if (isSkippedInExport(player.name, maxPreps))
            continue;
        QString listText;
        GetNumberedPlayerName(lines, line, player.number, listText);
        if (maxPreps) {
            for (const QString &column : user.duplicates)
                prompts.msgBox(MaxPrepsExportFile::duplicateMessage(column), Mb::OK);
            if (player.number.isEmpty())
                prompts.msgBox(entry + QStringLiteral(" does not have a player number assigned in the TEAM FORM and "
                                                      "will not be exported"),
                               Mb::OK);
        }
        walked.players.append(player);
    }
    return walked;
}

// The selected game as stored again: the walk left the last player's line in the cells.
void reloadGame(App &app, frmGames &games, int index)
{
    app.record<TeamState>().flags.GameChangedFlag = QStringLiteral("N");
    games.lstGames.setListIndexQuiet(-1);
    games.lstGames.setListIndex(index);
    games.update();
}

} // namespace

void ExportGame(App &app, frmGames &games, int index)
{
    if (index != 0 && index != 1)
        return;
    const bool maxPreps = index == 1;
    Prompts &prompts = app.prompts();
    TeamState &team = app.record<TeamState>();
    const ProgressEnd end{app};

    // The export reloads the game: live scoring ends first, and nothing unsaved may be lost.
    if (!endLiveScoringFirst(app, games))
        return;
    if (team.flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        prompts.msgBox(QStringLiteral("You must save player changes first"), Mb::OK);
        FocusIfShown(games.cmdSaveGame);
        return;
    }
    if (team.flags.gameHoldsChanges()) {
        prompts.msgBox(QStringLiteral("You must save game changes first"), Mb::OK);
        FocusIfShown(games.cmdSaveGame);
        return;
    }
    const int selected = games.lstGames.ListIndex();
    if (selected < 0 || selected + 1 != games.CurrentGameNumber) {
        prompts.msgBox(QStringLiteral("Select a game in the game list first"), Mb::OK);
        return;
    }

    const int gameNumber = selected + 1;
    const QString fileName = maxPreps ? MaxPrepsExportFile::fileName(team.TeamStem, gameNumber)
                                      : GameExportFile::fileName(team.TeamStem, gameNumber);
    const QString path = FileNames::find(team.DataFolder, fileName);
    QString identifier;
    if (maxPreps && !maxPrepsIdentifier(app, identifier))
        return;

    const WaitPointer wait;
    const GameExportHeader header = headerOf(games);
    ComputeOptions options = StatFilterOptions(app).computeOptions(QStringLiteral("1"), QStringLiteral("2"));
    if (frmTeamsOpen *teamWindow = LiveTeamWindow(app)) {
        options.kickedPatPoints = teamWindow->kickedExtraPoint();
        options.runPassPatPoints = teamWindow->runPassExtraPoint();
    }

    const bool empty = games.lstOrder.ListCount() == 0;
    Walked walked;
    if (!empty) {
        const int failed = guardedRun(app, [&] { walked = walkLineup(app, games, maxPreps, options); });
        reloadGame(app, games, selected);
        if (failed != 0)
            return;
        if (walked.cancelled) {
            prompts.msgBox(QStringLiteral("The export was cancelled: ") + path + QStringLiteral(" was not changed"),
                           Mb::OK);
            return;
        }
    }

    QStringList lines;
    if (maxPreps) {
        MaxPrepsExportFile::Content content;
        content.identifier = identifier;
        content.userStatNames = userStatNamesOf(games);
        content.kickedPatPoints = NumText::Val(options.kickedPatPoints);
        content.runPassPatPoints = NumText::Val(options.runPassPatPoints);
        content.players = walked.players;
        lines = MaxPrepsExportFile::lines(content);
    } else {
        lines = GameExportFile::lines(header, walked.players);
    }
    if (const FileStatus written = writeExportFile(path, lines); !written) {
        ReportRunError(app, written.number);
        return;
    }
    // An empty line-up writes its file without a word.
    if (!empty)
        prompts.msgBox(QStringLiteral("file: ") + path + QStringLiteral("   created successfully"), Mb::OK);
}
