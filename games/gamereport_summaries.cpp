#include "games/gamereports.h"
#include "games/gamereportsteps.h"

#include "games/frmgames.h"
#include "games/gamecells.h"
#include "games/gameschedulepage.h"
#include "games/gamesummarypage.h"
#include "games/liveworksheetport.h"
#include "games/playername.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "platform/waitpointer.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmsorttype.h"
#include "reports/gameselection.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/computestats.h"
#include "stats/stathead.h"
#include "stats/statorder.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QCoreApplication>

// The multi-game and by-quarter summaries and the schedule, which walk the game list through
// the game window, and the team, player and play reports, which the compiler makes.

namespace {

const QString MustSave = QStringLiteral("You must save the current game changes first");

// Unsaved game or player changes stop the command; true when they did.
bool refusedForChanges(App &app, frmGames &games)
{
    const ChangeFlags &flags = app.record<TeamState>().flags;
    if (flags.GameChangedFlag != QLatin1String("O") && flags.PlayerStatsChangedFlag != QLatin1String("Y"))
        return false;
    app.prompts().msgBox(MustSave, Mb::OK);
    FocusIfShown(games.cmdSaveGame);
    return true;
}

QString launchFolder(App &app)
{
    const QString folder = FileNames::withSlash(app.record<ShellState>().LaunchFolder);
    return folder.isEmpty() ? FileNames::withSlash(app.launchFolder()) : folder;
}

// Selects entry `index` of the game list, which loads the game, also when it is the one
// selected (its shown figures may be edits). False when the game did not load: the user kept
// the open game's changes unsaved, or they could not be saved.
bool selectGame(App &app, frmGames &games, int index)
{
    if (games.lstGames.ListIndex() == index)
        games.lstGames.setListIndexQuiet(-1);
    games.lstGames.setListIndex(index);
    const ChangeFlags &flags = app.record<TeamState>().flags;
    const bool loaded = games.lstGames.ListIndex() == index && games.CurrentGameNumber == index + 1 &&
                        !flags.gameHoldsChanges() && flags.PlayerStatsChangedFlag != QLatin1String("Y");
    return loaded;
}

ShownGame shownGame(const frmGames &games)
{
    ShownGame game;
    game.opponent = games.txtTeam.Text();
    game.date = games.txtRunsGiven[1]->Text();
    game.time = games.txtRunsGiven[2]->Text();
    game.weekday = games.lblDate.Caption();
    game.field = games.cmbField.Text();
    game.gameType = games.cmbGameType.Text();
    game.ourScore = games.txtRunsScored.Text();
    game.opponentScore = games.txtRunsGiven[0]->Text();
    for (int p = 0; p < 6; ++p)
        game.ownPeriods[size_t(p)] = games.txtRunsGiven[size_t(4 + 2 * p)]->Text();
    game.side = games.OptHomeAway[0]->Value()   ? ShownGame::Side::Home
                : games.OptHomeAway[1]->Value() ? ShownGame::Side::Away
                                                : ShownGame::Side::None;
    game.notes = games.txtNotes.Text();
    for (const auto &cell : games.lblAtbats)
        game.cells << cell->Caption();
    return game;
}

// Shows the walk's progress and asks about a Cancel the user pressed in the box; true when
// the user confirmed it.
bool progressCancelled(App &app, int position, int count, const QString &text)
{
    const int percent = count < 2 ? 100 : int(NumText::roundHalfEven(double(position) / (count - 1) * 100));
    ShowProgress(app, percent, 1, text);
    QCoreApplication::processEvents();
    if (!CancelRequested(app))
        return false;
    const bool stop = app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo) == Answer::Yes;
    ClearCancelRequest(app);
    return stop;
}

// The report page file the walk writes, and its hand-over to the viewer. The old file stays
// until the whole page is written.
class WalkReport {
public:
    WalkReport(App &app, const QString &name) : m_app(app)
    {
        const TeamState &team = app.record<TeamState>();
        m_folder = FileNames::withSlash(team.DataFolder);
        m_path = FileNames::find(m_folder, name);
        if (m_path.isEmpty())
            throw RunError(RunError::BadFileName);
        if (!m_file.open(m_path, TextFileWriter::Mode::ReplaceUnsynced))
            throw RunError(m_file.errorNumber());
    }
    ~WalkReport() { ShowProgress(m_app, 101, 1, QStringLiteral("Complete")); }
    TextFileWriter &file() { return m_file; }

    // Puts the page in place of the old one and shows it in the viewer.
    void show(bool fitColumns)
    {
        if (!m_file.commit())
            throw RunError(m_file.errorNumber());
        ViewerPort *viewer = m_app.service<ViewerPort>();
        if (!viewer)
            return;
        Mainmenu &main = m_app.mainmenu();
        if (!main.GroupPushForm[Mainmenu::Stats]->Value())
            main.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        viewer->LoadReportIntoViewer(m_folder, m_path.mid(m_path.lastIndexOf(QLatin1Char('/')) + 1));
        if (fitColumns)
            viewer->AutoSizeStatGrid(0);
        viewer->show();
    }

private:
    App &m_app;
    QString m_folder, m_path;
    TextFileWriter m_file;
};

QString withoutTrailingBlanksOf(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The filter's From and To dates, which these reports apply as the team's reports do, named
// after the heading as the team's reports name them (" (from 9/10/26)"); empty without either.
// Left out, a season cut to some of its dates read as the whole season.
QString dateWindowOf(const ReportOptions &options)
{
    // A ticked bound without a date chooses nothing, and is not named.
    ReportOptions applied = options;
    for (size_t k = 0; k < applied.dateTicks.size(); ++k) {
        if (applied.dates[k].trimmed().isEmpty())
            applied.dateTicks[k] = 0;
    }
    const QString part = FilterLabel::datePart(applied);
    return part.isEmpty() ? QString() : QStringLiteral(" (") + part.mid(2) + QLatin1Char(')');
}

} // namespace

// ================================================================ the two summaries

void GameTotalsReport(App &app, frmGames &games, int index)
{
    const GameSummaryPage::Kind kind = index == 2 ? GameSummaryPage::Kind::Quarters : GameSummaryPage::Kind::Stats;
    if (!endLiveScoringFirst(app, games) || refusedForChanges(app, games))
        return;
    TeamState &team = app.record<TeamState>();
    Prompts &prompts = app.prompts();
    const QString launch = launchFolder(app);
    StatOrder order;
    LoadStatOrder(order, launch);

    ReportOptions &options = StatFilterOptions(app);
    options.filterAsked.clear();
    options.enabled[ReportOptions::TrimOpponents] = true;
    options.enabled[ReportOptions::GroupCut] = false;
    options.enabled[ReportOptions::ShowNumbers] = false;
    options.homeAwayEnabled = {true, true};
    options.enabled[ReportOptions::ShowGameTypes] = true;
    options.enabled[ReportOptions::OpponentStats] = false;
    const QString answer = ShowStatFilter(app, QStringLiteral("Stat Filter for Multi Game Summary"));
    // The summary alone has no player numbers: the other reports' filters offer them again.
    options.enabled[ReportOptions::ShowNumbers] = true;
    if (answer == QLatin1String("cancel")) {
        options.dialogResult = QStringLiteral("Ok");
        return;
    }
    const QString typeList = GameSummaryPage::typeList(options.gameTypes);
    const bool home = options.homeAway[0] == 1, away = options.homeAway[1] == 1;

    games.update();
    StatHead headings;
    qint16 computeMode = 0, percentFactor = 1, patPoints = 0;
    QString subject = QStringLiteral("TEAM");
    BuildStatHeadings(headings, computeMode, percentFactor, patPoints, subject, options.headingOptions(), launch,
                      &prompts);
    for (int code : GameSummaryPage::HiddenCodes)
        headings.setOn(code, false);

    const QString year = withoutTrailingBlanksOf(team.lines.PlayerKeys.value(1));
    const QString teamName = withoutTrailingBlanksOf(team.lines.PlayerNames.value(1));
    GameSummaryPage::Setup setup;
    setup.kind = kind;
    setup.heading = ReportPageWriter::replaceHeadingTokens(CurrentPageSetup(app).ReportHeading, year, teamName)
                    + dateWindowOf(options);
    setup.homeAwayColumn = home || away;
    setup.typeColumn = options.ticked(ReportOptions::ShowGameTypes);
    setup.trimOpponents = options.ticked(ReportOptions::TrimOpponents);
    setup.abbreviated = options.ticked(ReportOptions::Abbreviated);
    setup.hideZero = options.ticked(ReportOptions::HideZero);
    setup.headings = &headings;
    setup.order = &order;
    setup.percentFactor = percentFactor;

    WalkReport report(app, team.TeamStem + QStringLiteral(".sts"));
    GameSummaryPage page(setup, &report.file(), nullptr);
    page.writeHead();

    QCoreApplication::processEvents();
    const QString status = QStringLiteral("Compiling Game Stats Please wait...");
    games.setStatus(status);
    const WaitPointer wait;
    // The filter's From and To dates choose the games as they do for the team's reports.
    GameSelector dates(options, QStringLiteral("ALL"), &prompts);
    StatVector totals{};
    double maxGames = 0;
    bool extraPointsSettled = false;
    ComputeOptions compute;
    const int count = games.lstGames.ListCount();
    for (int position = 0; position < count; ++position) {
        if (!selectGame(app, games, position))
            return;
        // The load wrote its own hint there.
        games.setStatus(status);
        const ShownGame game = shownGame(games);
        if (!GameSummaryPage::counts(typeList, game, home, away) || !dates.dateCounts(game.date)) {
            if (dates.dateWarningShown())
                options.dateWarningMark = QStringLiteral("T");
            continue;
        }
        if (progressCancelled(app, position, count, QStringLiteral("Compiling game vs ") + game.opponent))
            return;
        if (!extraPointsSettled) {
            // The team window's values, settled there with its word to the user when one reads 0.
            QString kicked = QStringLiteral("1"), runPass = QStringLiteral("2");
            if (frmTeamsOpen *teamWindow = LiveTeamWindow(app)) {
                teamWindow->settledExtraPointValues(prompts);
                kicked = teamWindow->kickedExtraPoint();
                runPass = teamWindow->runPassExtraPoint();
            }
            compute = options.computeOptions(kicked, runPass);
            extraPointsSettled = true;
        }
        StatVector stats = CopyGameCellsToStats(game.cells);
        ComputeStats(computeMode, percentFactor, maxGames, patPoints, headings, stats, totals, compute, &prompts);
        if (!page.addGame(game, stats))
            throw RunError(NumText::OverflowError);
    }
    page.writeEnd(totals);
    report.show(false);
}

// ================================================================ the schedule

void GameScheduleReport(App &app, frmGames &games)
{
    if (!endLiveScoringFirst(app, games) || refusedForChanges(app, games))
        return;
    TeamState &team = app.record<TeamState>();
    Prompts &prompts = app.prompts();

    ReportOptions &options = StatFilterOptions(app);
    options.filterAsked.clear();
    options.enabled[ReportOptions::TrimOpponents] = false;
    options.enabled[ReportOptions::ShowNumbers] = false;
    options.enabled[ReportOptions::GroupCut] = false;
    options.enabled[ReportOptions::ShowGameTypes] = true;
    options.homeAwayEnabled = {true, true};
    options.homeAway = {1, 1};

    const int notes = prompts.msgBox(QStringLiteral("Do you want to include Game notes?"), Mb::YesNoCancel);
    // The dialog is named for this report: left as it was, it kept the last command's title
    // ("Stat Filter for League Merge", "Stat Filter for Game vs" an opponent).
    const QString answer = ShowStatFilter(app, QStringLiteral("Stat Filter for Game Schedule"));
    options.enabled[ReportOptions::ShowNumbers] = true;
    if (answer == QLatin1String("cancel")) {
        options.gameTypes = QStringLiteral("ALL");
        return;
    }
    const QString typeList = GameSchedulePage::typeList(options.gameTypes);
    if (notes == Answer::Cancel)
        return;

    const WaitPointer wait;
    const bool home = options.homeAway[0] == 1, away = options.homeAway[1] == 1;
    GameSchedulePage::Setup setup;
    setup.seasonYear = withoutTrailingBlanksOf(team.lines.PlayerKeys.value(1));
    setup.teamName = withoutTrailingBlanksOf(team.lines.PlayerNames.value(1));
    setup.typeList = typeList;
    setup.dateWindow = dateWindowOf(options);
    setup.homeAwayColumn = home || away;
    setup.typeColumn = options.ticked(ReportOptions::ShowGameTypes);
    setup.notesColumn = notes == Answer::Yes;
    setup.trimOpponents = options.ticked(ReportOptions::TrimOpponents);

    WalkReport report(app, team.TeamStem + QStringLiteral(".stg"));
    GameSchedulePage page(setup, &report.file(), nullptr);
    page.writeHead();

    QCoreApplication::processEvents();
    const QString status = QStringLiteral("Compiling Game Schedule Please wait...");
    games.setStatus(status);
    // The filter's From and To dates choose the games as they do for the team's reports.
    GameSelector dates(options, QStringLiteral("ALL"), &prompts);
    const int count = games.lstGames.ListCount();
    for (int position = 0; position < count; ++position) {
        if (!selectGame(app, games, position))
            return;
        // The load wrote its own hint there.
        games.setStatus(status);
        const ShownGame game = shownGame(games);
        const bool listed = GameSchedulePage::lists(typeList, game, home, away) && dates.dateCounts(game.date);
        if (dates.dateWarningShown())
            options.dateWarningMark = QStringLiteral("T");
        if (progressCancelled(app, position, count, QStringLiteral("Compiling Schedule for ") + game.opponent))
            return;
        if (listed)
            page.addGame(game);
    }
    report.show(true);
}

// ================================================================ the compiled reports

void TeamTotalsReport(App &app, frmGames &games, int)
{
    if (refusedForChanges(app, games))
        return;
    if (ReportsPort *reports = app.service<ReportsPort>()) {
        QString subject = QStringLiteral("TEAM");
        reports->clearFilterAsked();
        reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    }
}

void SelectedPlayerReport(App &app, frmGames &games)
{
    const QString shown = games.lstOrder.Text();
    if (shown.isEmpty()) {
        app.prompts().msgBox(QStringLiteral("Select a player in the Player List First"), Mb::OK);
        return;
    }
    const TeamLines &lines = app.record<TeamState>().lines;
    const int line = RosterLineOfListText(lines, trimBlanks(shown));
    QString subject = line > 0 ? lines.PlayerNames.value(line) : shown;
    if (ReportsPort *reports = app.service<ReportsPort>()) {
        reports->clearFilterAsked();
        reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    }
}

void PlaySummaryReport(App &app, frmGames &games)
{
    if (refusedForChanges(app, games))
        return;
    const TeamLines &lines = app.record<TeamState>().lines;
    bool plays = false;
    for (int line = 3; line <= lines.TeamLineCount && line < lines.PlayerNames.size() && !plays; ++line)
        plays = lines.PlayerNames[line].toUpper().startsWith(QLatin1String("PLAY:"));
    if (!plays) {
        app.prompts().msgBox(
            QStringLiteral("To track statistics for induvidual plays you must do the following:\r\r"
                           "Use the Team Form and enter plays just like you enter players however all plays must "
                           "start with \"play:\"\r\r"
                           "Example:  play: Halfback Option Left\r\r"
                           "Enter stats for plays in the Game Form just like you enter stats for your players.  You "
                           "can use the player number field to number your plays and the notes field to add "
                           "formation and note info for each play.  Data for plays will not be added to your team "
                           "totals.  The total number of plays and players must be less than 100.  You can even "
                           "create a new team file devoted just to plays."),
            Mb::OK);
        return;
    }
    if (ReportsPort *reports = app.service<ReportsPort>()) {
        QString subject = QStringLiteral("TEAM");
        reports->clearFilterAsked();
        reports->CompileStats(subject, QStringLiteral("plays"), QStringLiteral("none"));
    }
}
