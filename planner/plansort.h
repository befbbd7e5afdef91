#pragma once

#include "planner/plandocument.h"

#include <QString>

#include <functional>

// Sorting a sheet's data rows by one column; the heading row stays, every row moves whole.
//
// Directions as the Table menu gives them: with "Sort Ascending" numbers and times run largest
// (latest) first and texts from the highest character down; with "Sort Descending", or in a
// column headed "GAME" or "Player", the other way. Blank cells go last either way. A text tie on
// the first character is broken on the whole texts. A time column (heading holding "TIME") sorts
// its times by the minute of the day, ahead of its other cells. A date column (heading "Date" or
// "*Date") gives the order of the old pass-by-pass exchange of neighbours on their crossed keys:
// earliest first with the cells that are no dates on top under "Sort Ascending", latest first
// with them at the bottom under "Sort Descending". Where those exchanges follow one order a
// stable sort gives it; elsewhere (odd dates, large numbers among them) the walk itself runs.
namespace PlanSort {

struct SortRequest {
    int column = 0;
    bool descending = false; // "Sort Descending" is ticked
    bool autoNumber = false; // renumber a "#" column afterwards
    // Run on a column headed "GAMES BACK" (any letter case) before it is sorted; such a sort
    // always runs descending.
    std::function<void(PlanSheet &)> gamesBack;
    // Called between passes of a date column's walk, and with 100 and "Complete" at the end;
    // returns true when the user asked to cancel and confirmed it.
    std::function<bool(int percent, const QString &text)> progress;
    // A date column always takes the walk, also where a stable sort gives the same order (for
    // the tests and the benchmark, which hold the two side by side).
    bool walk = false;
};

struct SortResult {
    QString heading;        // for the status line
    bool moved = false;     // some row changed place
    bool cancelled = false; // the rows keep the order reached
    bool renumbered = false;
    // A games-back sort ticks "Sort Descending" and clears "Sort Ascending".
    bool checkDescending = false;
};

SortResult sortSheet(PlanSheet &sheet, const SortRequest &request);

} // namespace PlanSort
