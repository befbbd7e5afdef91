#include "games/gamereports.h"

#include "games/boxscore.h"
#include "games/frmgames.h"
#include "games/gamecells.h"
#include "games/gamereportsteps.h"
#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/waitpointer.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QCoreApplication>

namespace {

using F = ReportOptions;

// Unsaved player cells, or header or line-up edits, would be lost to the reloads of the walk.
bool refusedForChanges(App &app, frmGames &games)
{
    const ChangeFlags &flags = app.record<TeamState>().flags;
    if (flags.PlayerStatsChangedFlag != QLatin1String("Y") && !flags.gameHoldsChanges())
        return false;
    app.prompts().msgBox(QStringLiteral("You must save game changes first"), Mb::OK);
    FocusIfShown(games.cmdSaveGame);
    return true;
}

// The stat filter for one game; false after Cancel.
bool askStatFilter(App &app, frmGames &games)
{
    ReportOptions &options = StatFilterOptions(app);
    HideStatFilter(app);
    for (int box : {F::TrimOpponents, F::GroupCut, F::ShowGameTypes, F::GamesPlayed})
        options.enabled[size_t(box)] = false;
    options.homeAwayEnabled = {false, false};
    options.enabled[F::OpponentStats] = true;
    options.enabled[F::ScoreByPeriods] = true;
    frmSorttype &filter = app.window<frmSorttype>();
    filter.lstSortNames.setEnabled(false);
    ShowStatFilter(app, QStringLiteral("Stat Filter for Game vs ") + games.txtTeam.Text());
    options.enabled[F::ScoreByPeriods] = false;
    options.enabled[F::GamesPlayed] = true;
    // Home and Away mean nothing for one game; greyed, they would stay so in the ribbon's filter
    // for the team report chosen next, and their ticks could not be changed there.
    options.homeAwayEnabled = {true, true};
    filter.lstSortNames.setEnabled(true);
    if (options.dialogResult == QLatin1String("cancel")) {
        options.dialogResult = QStringLiteral("Ok");
        return false;
    }
    return true;
}

BoxScoreGame shownGame(const TeamState &team, frmGames &games)
{
    BoxScoreGame game;
    game.clubName = team.lines.PlayerNames.value(1);
    game.opponent = games.txtTeam.Text();
    game.ownTeam = games.txtYourTeam.Text();
    game.ourScore = games.txtRunsScored.Text();
    for (size_t k = 0; k < game.runsGiven.size(); ++k)
        game.runsGiven[k] = games.txtRunsGiven[k]->Text();
    game.gameType = games.cmbGameType.Text();
    game.field = games.cmbField.Text();
    game.weather = games.cmbWeather.Text();
    game.weatherCaption = games.lblWeather.Caption();
    if (games.OptHomeAway[0]->Value())
        game.side = BoxScoreGame::Side::Home;
    else if (games.OptHomeAway[1]->Value())
        game.side = BoxScoreGame::Side::Away;
    game.notes = games.txtNotes.Text();
    return game;
}

// The walk leaves the last entry's line in the cells: the game is loaded again from the game
// list however the walk ended, so the window shows it as stored and nothing half-walked is saved.
class ReloadAfterWalk {
public:
    ReloadAfterWalk(App &app, frmGames &games) : m_app(app), m_games(games), m_index(games.lstGames.ListIndex()) {}
    ~ReloadAfterWalk()
    {
        m_app.record<TeamState>().flags.GameChangedFlag = QStringLiteral("N");
        guardedRun(m_app, [this] {
            m_games.lstGames.setListIndexQuiet(-1);
            if (m_index >= 0)
                m_games.lstGames.setListIndex(m_index);
        });
        m_games.repaint();
    }
    ReloadAfterWalk(const ReloadAfterWalk &) = delete;
    ReloadAfterWalk &operator=(const ReloadAfterWalk &) = delete;

private:
    App &m_app;
    frmGames &m_games;
    int m_index;
};

} // namespace

void PrintGameReport(App &app, frmGames &games, int index)
{
    BoxScoreEnd &end = app.record<GameReportState>().lastBoxScore;
    end = BoxScoreEnd::Refused;
    if (refusedForChanges(app, games) || index != 1)
        return;
    // The worksheet's close may post into the game and mark it changed: asked again after.
    if (!endLiveScoringFirst(app, games) || refusedForChanges(app, games))
        return;
    if (!askStatFilter(app, games))
        return;

    TeamState &team = app.record<TeamState>();
    const WaitPointer wait;
    games.repaint();
    games.setStatus(QStringLiteral("Compiling Game Data ..."));
    const int dot = int(team.TeamFileName.indexOf(QLatin1Char('.')));
    team.TeamStem = dot < 0 ? team.TeamFileName : team.TeamFileName.left(dot);
    const QString folder = FileNames::withSlash(team.DataFolder);
    const QString fileName = team.TeamStem + QStringLiteral(".sts");

    BoxScoreRequest request;
    request.path = folder + fileName;
    request.game = shownGame(team, games);
    for (int k = 0; k < games.lstOrder.ListCount(); ++k)
        request.lineup << games.lstOrder.List(k);
    request.lines = &team.lines;
    request.options = &StatFilterOptions(app);
    request.launchFolder = FileNames::withSlash(app.record<ShellState>().LaunchFolder);
    if (frmTeamsOpen *teamWindow = LiveTeamWindow(app)) {
        request.kickedPatPoints = teamWindow->kickedExtraPoint();
        request.runPassPatPoints = teamWindow->runPassExtraPoint();
    }
    request.printer = &PageLayoutPrinter(app);
    request.measuringFont = BoxScore::measuringFont(folder);
    request.prompts = &app.prompts();
    request.entryStats = [&games](int entry, const QString &) {
        // The window loads the entry's stored line of this game into its cells, as a click does.
        games.lstOrder.setListIndexQuiet(entry);
        games.lstOrder_Click();
        QStringList captions;
        for (const auto &cell : games.lblAtbats)
            captions << cell->Caption();
        return CopyGameCellsToStats(captions);
    };
    request.progress = [&app](int percent, const QString &text) { ShowProgress(app, percent, 1, text); };
    request.cancelRequested = [&app] {
        QCoreApplication::processEvents();
        if (!CancelRequested(app))
            return false;
        ClearCancelRequest(app);
        return true;
    };

    BoxScoreResult result;
    {
        const ReloadAfterWalk reload(app, games);
        result = WriteBoxScore(request);
    }
    ShowProgress(app, 101, 1, result.outcome == BoxScoreResult::Outcome::Failed ? QStringLiteral("Aborted")
                                                                                : QStringLiteral("Complete"));
    switch (result.outcome) {
    case BoxScoreResult::Outcome::Failed:
        end = BoxScoreEnd::Failed;
        ReportRunError(app, result.errorNumber);
        return;
    case BoxScoreResult::Outcome::Cancelled:
        // The report before this one is still there, whole.
        end = BoxScoreEnd::Cancelled;
        games.setStatus(QStringLiteral("Game report cancelled"));
        return;
    case BoxScoreResult::Outcome::Written:
        end = BoxScoreEnd::Shown;
        break;
    }
    if (ViewerPort *viewer = app.service<ViewerPort>()) {
        viewer->LoadReportIntoViewer(folder, fileName);
        viewer->show();
    }
}
