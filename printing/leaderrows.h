#pragma once

#include <QString>
#include <functional>
#include <optional>

class Asker;
class GridModel;

// The last grid row a leader print prints: `leaderCount` rows ("All" for every row), extended
// by the rows below that tie with the last leader in the grid's first selected column, when
// the user agrees. Rows are taken as the grid holds them. Writes its notes through `status`;
// moves the grid's current cell to that column and the last row read. Nothing when the user
// cancels the ties question.
std::optional<int> LeaderLastRow(GridModel &grid, const QString &leaderCount, Asker &asker,
                                 const std::function<void(const QString &)> &status);
