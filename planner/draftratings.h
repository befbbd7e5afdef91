#pragma once

#include "planner/plandocument.h"

#include <QString>

// "Calculate Ratings" on a draft worksheet's Ratings sheet (sheet 2): each undrafted player's
// "Rating" (column 3) becomes the sum of his "Speed", "Offense" and "Defense" (columns 7 to 9).
// The window asks question() first and calls calculateRatings on Yes; it does not mark the plan
// edited (the cell editor does once it lands on a changed cell).
namespace DraftRatings {

struct RatingsResult {
    int rated = 0; // rows whose rating was written
    // Where the window puts the current cell before it places the cell editor: the last row, in
    // "Rating" when that row was rated or could be, in "Team" when its player has a team; -1
    // (nothing to place) on a sheet without data rows.
    int currentRow = -1;
    int currentColumn = 0;
};

QString question();      // "OK to recalculate the Ratings by adding the Batting, Fielding and Pitching Values"
QString questionTitle(); // "Calculate Ratings"

// A player is undrafted when his "Team" cell holds nothing but blanks. Each value is the number
// its cell begins with; a sum above 0 is written without blanks (15, 24.5, .5), a sum of 0 or
// less leaves the old rating.
RatingsResult calculateRatings(PlanSheet &ratings);

} // namespace DraftRatings
