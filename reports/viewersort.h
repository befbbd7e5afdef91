#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

class GridModel;

// How one sort of the viewer's grid orders its rows: the sort options of the viewer's menu and
// the minimums that apply.
struct ViewerSortOptions {
    // "&Sort Ascending" checked.
    bool ascendingChecked = false;
    // "Sort Includes &Team/Player Totals Row": totals rows are placed by their values.
    bool totalsSorted = false;
    // "Sort &Opponents Stats to the Bottom".
    bool opponentsToBottom = true;
    // Minimum 1 (at bats) and 2 (innings pitched): the column it applies to, -1 for none, and
    // its threshold's text, read by its leading number.
    struct Minimum {
        int column = -1;
        QString text;
    };
    std::array<Minimum, 2> minimums;
};

// Sorts the rows below the heading row of a report grid by one column, in the viewer's order:
// values by their leading numbers (a text by its first character's code, ties between texts
// by the whole texts), empty cells, totals and opponents rows held at the bottom, rows below a
// minimum placed below the rows above it, equal rows kept in their order.
//
// A total order is reached with one stable sort. Only where rows hold exactly a minimum's
// threshold do neighbours decide alone; then the adjacent-exchange walk is replayed on the row
// order in memory, and the grid is reordered once.
class ViewerSort {
public:
    // Whether sort heading `heading` orders upwards: "&Sort Ascending", or "GAME" and "Player".
    static bool ascending(const QString &heading, bool ascendingChecked);
    // Whether a heading is "Player", "*Player" or "GAME": no minimum applies to its sort.
    static bool ignoresMinimums(const QString &heading);
    // Whether a sort-list item names minimum 1's column (the rush attempts, "Carries"; also "AB",
    // "At bat") or minimum 2's (the pass attempts, "Pass" or "Passes Thrown"; also "IP",
    // "Innings Pitched").
    static bool isMinimumItem(int minimum, const QString &item);
    // Whether a row name is a totals row, which sums the rows above it: "Total for Team ",
    // a player's "Totals", a box score's "Total for Game" and the game summaries' "Team Totals".
    static bool isTotalsName(const QString &name);

    // Sorts rows 1 to the last of `grid` by `column`, whose heading before any marking was
    // `heading`. `onPass` is asked before every pass of a replayed walk after the first, with
    // the pass's percentage; false stops the sort with the rows as they stand. False when the
    // sort was stopped.
    bool sort(GridModel &grid, int column, const QString &heading, const ViewerSortOptions &options,
              const std::function<bool(int percent)> &onPass = {});

    // After sort(): whether minimum 0 or 1 decided the places of two rows, and whether the
    // walk was replayed.
    bool minimumApplied(int minimum) const { return m_applied[size_t(minimum & 1)]; }
    bool walked() const { return m_walked; }

private:
    enum Kind : int { Value, Empty, Totals, Opponents };
    struct Key {
        double value = 0;
        int rank = 0;
        // The text's place among the page's texts by character codes; -1 for a number.
        int textOrder = -1;
        std::array<int, 2> side{}; // per minimum: 1 above, -1 below, 0 equal or none
    };
    // The key of a row; a text key's whole text goes to `text`.
    Key keyOf(const GridModel &grid, int row, int column, bool dateColumn, QString &text) const;
    // Whether `lower`, standing right below `upper`, moves above it.
    bool exchange(const Key &upper, const Key &lower);

    ViewerSortOptions m_options;
    bool m_ascending = false;
    bool m_dateColumn = false;
    bool m_heightColumn = false;
    bool m_timeColumn = false;
    std::array<bool, 2> m_minimumOn{};
    std::array<double, 2> m_threshold{};
    std::array<bool, 2> m_applied{};
    bool m_walked = false;
};
