#pragma once

class App;
class frmGames;

// The game reports and exports, provided to the game window through GameReportsPort.
void installGameReportsSubsystem(App &app);

// The commands, one file each; every one works on the game window it is given.
// The box score (gamereport_box.cpp).
void PrintGameReport(App &app, frmGames &games, int index);

// How the last box score ended, for commands that run one and go on (a web site's game pages):
// only Shown means the report file now holds that game.
enum class BoxScoreEnd { None, Shown, Refused, Cancelled, Failed };
struct GameReportState {
    BoxScoreEnd lastBoxScore = BoxScoreEnd::None;
};
// The summaries, the schedule and the compiled reports (gamereport_summaries.cpp).
void GameTotalsReport(App &app, frmGames &games, int index);
void GameScheduleReport(App &app, frmGames &games);
void TeamTotalsReport(App &app, frmGames &games, int index);
void SelectedPlayerReport(App &app, frmGames &games);
void PlaySummaryReport(App &app, frmGames &games);
// The game exports (gameexport_commands.cpp).
void ExportGame(App &app, frmGames &games, int index);
// The league summary file and the opponent log import (gameleague_commands.cpp).
void LeagueStatsDisk(App &app, frmGames &games, int index);
void ImportOpponentLog(App &app, frmGames &games);
