#pragma once

#include "planner/plandocument.h"

#include <QString>

// The league's round-robin schedule: from the named rows of the Teams sheet (sheet 1) into the
// Games sheet (sheet 2), every team meeting every other once a pass, sides alternating round by
// round. The window asks its clearing question first (scheduleNeedsConfirm) and calls
// generateSchedule only on Yes; the result says what to show.
namespace LeagueSchedule {

// Sides of a game in the Games sheet's columns.
constexpr int GameNumberColumn = 0;
constexpr int DateColumn = 1;
constexpr int HomeColumn = 4;
constexpr int VisitorsColumn = 6;
// No schedule bigger than this is written: a sheet of a million games is past any league.
constexpr qint64 MaxGames = 1000000;

struct ScheduleRequest {
    // The options panel's values, as the plan's key block keeps them: txtSchedule(0) the passes,
    // (1) the start date, (3) the rounds; secondScheduleOption the rounds mode.
    LeagueKey options;
};

enum class ScheduleOutcome {
    Written,       // the Games sheet holds the new schedule
    NoPasses,      // the number of passes is not above 0: nothing changed
    NoRounds,      // rounds mode with a number of rounds not above 0 once rounded: nothing changed
    TooManyGames,  // the schedule would pass MaxGames: nothing changed
};

struct ScheduleResult {
    ScheduleOutcome outcome = ScheduleOutcome::Written;
    // The OK box to show (no title), for every outcome.
    QString message;
    int teams = 0;
    int games = 0;
    // The schedule ran through every pass: the window puts the cell editor on game 1's Date cell
    // (row 1, column 1). A schedule cut at the round limit leaves it where it is.
    bool placeEditor = false;
    // A written schedule marks the plan edited; a refusal does not.
    bool markEdited = false;
};

// The Games sheet holds its heading and at least two games: ask clearQuestion() first.
bool scheduleNeedsConfirm(const PlanDocument &plan);
QString clearQuestion();      // "Do you wish to clear the current schedule and make a new one?"
QString clearQuestionTitle(); // "Confirm Delete Current Schedule"

// Replaces the Games sheet's rows with the schedule; the Teams and Standings sheets stay as they
// are. A refusal changes nothing.
ScheduleResult generateSchedule(PlanDocument &plan, const ScheduleRequest &request);

// The pairing of one round among m slots (m even): out[t] is the slot that slot t (1 to m)
// meets in round r (1 to m-1); out[0] is unused. Slot m meets slot r in round r.
QList<int> pairingRound(int m, int r);

} // namespace LeagueSchedule
