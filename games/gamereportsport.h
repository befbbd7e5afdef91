#pragma once

class App;
class frmGames;

// The game window's report, export and league commands. They stand above the report compiler
// and the stat viewer, so the game window reaches them through this port, which the game
// reports provide (installGameReportsSubsystem). Each command works on the window it is given.
class GameReportsPort {
public:
    virtual ~GameReportsPort() = default;
    // The box score of the open game: 1 the whole report, 2 only the refusal of unsaved cells.
    virtual void mnuPrintGame_Click(frmGames &games, int index) = 0;
    // 1 the multi-game stat summary, 2 the by-quarter scoring summary.
    virtual void mnuGameTotals_Click(frmGames &games, int index) = 0;
    virtual void mnuPrintSchedule_Click(frmGames &games) = 0;
    virtual void mnuTeamTotals_Click(frmGames &games, int index) = 0;
    virtual void mnuPlayer_Click(frmGames &games) = 0;
    virtual void mnuPlaySummary_Click(frmGames &games) = 0;
    // 0 the program's own game export, 1 the MaxPreps export.
    virtual void mnuMaxPreps_Click(frmGames &games, int index) = 0;
    // 1 the league summary file in the data folder; 2 and 3 copy it on to a folder as well.
    virtual void mnuLeagueA_Click(frmGames &games, int index) = 0;
    virtual void mnuImport_Click(frmGames &games) = 0;
};

// The port, or null while the game reports are not installed (some tests).
GameReportsPort *GameReports(App &app);
