/*
 * Goes once over a ratings sheet and gives each player without a team the sum of three value
 * columns as rating, reporting the count and the cell to select.
 */
#include "planner/draftratings.h"

#include "platform/numtext.h"

namespace DraftRatings {

namespace {
constexpr int TeamColumn = 2, RatingColumn = 3, SpeedColumn = 7, OffenseColumn = 8, DefenseColumn = 9;
} // namespace

QString question()
{
    return QStringLiteral("OK to recalculate the Ratings by adding the Batting, Fielding and Pitching Values");
}

QString questionTitle() { return QStringLiteral("Calculate Ratings"); }

RatingsResult calculateRatings(PlanSheet &ratings)
{
    RatingsResult result;
    // Row 0 is left alone. The position is overwritten on each pass, so the last row's remains.
    for (int r = 1; r < ratings.rowCount(); ++r) {
        result.currentRow = r;
        if (!ratings.cell(r, TeamColumn).trimmed().isEmpty()) {
            result.currentColumn = TeamColumn;
            continue;
        }
        // Set before the sum is tested, so a row left unrated still points at its rating cell.
        result.currentColumn = RatingColumn;
        const double sum = NumText::Val(ratings.cell(r, SpeedColumn)) + NumText::Val(ratings.cell(r, OffenseColumn)) +
                           NumText::Val(ratings.cell(r, DefenseColumn));
        if (sum > 0) {
            ratings.setCell(r, RatingColumn, NumText::Str(sum).trimmed());
            ++result.rated;
        }
    }
    return result;
}

} // namespace DraftRatings
