#pragma once

#include "planner/plandocument.h"

#include <QDate>
#include <QString>

// The league's standings: the Standings sheet (sheet 3) rebuilt from the scores on the Games
// sheet (sheet 2), one row per Teams row (sheet 1). The window asks its question first
// (standingsNeedConfirm), then calls recalculateStandings, shows the message, brings sheet 3 to
// the front and sorts it by its "Games Back" column (PlanSort with gamesBack), renumbers, and
// shows lastCompiledOn on its label.
namespace LeagueStandings {

struct StandingsRequest {
    QDate today; // for "Last Compiled on"
};

struct StandingsResult {
    // Games with at least one score typed; a game whose names match no team counts too.
    int gamesPlayed = 0;
    // The OK box to show (no title).
    QString message;
    // The label's new caption, also put into the plan's key.
    QString lastCompiledOn;
    // The standings' "Games Back" column, to be made current and sorted by.
    int gamesBackColumn = 5;
    bool markEdited = true;
};

// The Games sheet holds its heading and at least two games: ask question() first.
bool standingsNeedConfirm(const PlanDocument &plan);
QString question();      // "Do you wish to clear the current standings and recalculate them based on game scores?"
QString questionTitle(); // "Update Standings"
// The status line over the "Last Compiled on" label.
QString lastCompiledHint();

// Rebuilds sheet 3: every old row goes; row i holds the i-th named Teams row (a row with a blank
// name is no team) with its wins, losses, ties, points scored and given (blank while a count
// never changed). Every game row is read;
// a game is played when either score cell holds more than blanks, a blank score then counting
// as 0. Each side is credited to the first Teams row of exactly its name, or to no one.
// Sets plan.key.lastCompiledOn.
StandingsResult recalculateStandings(PlanDocument &plan, const StandingsRequest &request);

} // namespace LeagueStandings
