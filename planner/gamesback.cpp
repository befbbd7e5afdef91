#include "planner/gamesback.h"

#include "platform/numtext.h"

#include <vector>

namespace {
constexpr int WinsColumn = 2;
constexpr int LossesColumn = 3;
constexpr int GamesBackColumn = 5;
} // namespace

void gamesBack(PlanSheet &standings)
{
    const int rows = standings.rowCount();
    if (rows < 2)
        return;
    std::vector<double> wins(static_cast<std::size_t>(rows)), losses(static_cast<std::size_t>(rows));
    // Leading by wins alone would put a team with as many wins and fewer losses behind the
    // leader, below zero; the best record is the one with the most wins over losses.
    int leader = 1;
    for (int r = 1; r < rows; ++r) {
        wins[std::size_t(r)] = NumText::Val(standings.cell(r, WinsColumn));
        losses[std::size_t(r)] = NumText::Val(standings.cell(r, LossesColumn));
        const double margin = wins[std::size_t(r)] - losses[std::size_t(r)];
        if (margin > wins[std::size_t(leader)] - losses[std::size_t(leader)])
            leader = r;
    }
    const double leaderWins = wins[std::size_t(leader)], leaderLosses = losses[std::size_t(leader)];
    for (int r = 1; r < rows; ++r) {
        const double back = ((leaderWins - wins[std::size_t(r)]) + (losses[std::size_t(r)] - leaderLosses)) / 2;
        standings.setCell(r, GamesBackColumn, NumText::Str(back));
    }
}
