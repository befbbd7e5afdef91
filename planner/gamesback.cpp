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
    // A row with nothing in it but its place (the one Down adds under the last team) is no team:
    // it gets no games back, so the sort leaves it at the bottom instead of among the teams.
    std::vector<char> empty(static_cast<std::size_t>(rows));
    for (int r = 1; r < rows; ++r) {
        bool blank = true;
        for (int c = 1; c < standings.columnCount() && blank; ++c)
            blank = c == GamesBackColumn || standings.cell(r, c).trimmed().isEmpty();
        empty[std::size_t(r)] = blank;
    }
    // Leading by wins alone would put a team with as many wins and fewer losses behind the
    // leader, below zero; the best record is the one with the most wins over losses.
    int leader = 0;
    for (int r = 1; r < rows; ++r) {
        wins[std::size_t(r)] = NumText::Val(standings.cell(r, WinsColumn));
        losses[std::size_t(r)] = NumText::Val(standings.cell(r, LossesColumn));
        if (empty[std::size_t(r)])
            continue;
        const double margin = wins[std::size_t(r)] - losses[std::size_t(r)];
        if (leader == 0 || margin > wins[std::size_t(leader)] - losses[std::size_t(leader)])
            leader = r;
    }
    const double leaderWins = leader ? wins[std::size_t(leader)] : 0;
    const double leaderLosses = leader ? losses[std::size_t(leader)] : 0;
    for (int r = 1; r < rows; ++r) {
        if (empty[std::size_t(r)]) {
            standings.setCell(r, GamesBackColumn, QString());
            continue;
        }
        const double back = ((leaderWins - wins[std::size_t(r)]) + (losses[std::size_t(r)] - leaderLosses)) / 2;
        standings.setCell(r, GamesBackColumn, NumText::Str(back));
    }
}
