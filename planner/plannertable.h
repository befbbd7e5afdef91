#pragma once

#include "planner/plandocument.h"

#include <functional>

class GridView;
class PlannerHost;

// The planner's Table and Edit menu commands on the current sheet's grid: row moves and the
// sideways scroll, deleting rows, the clipboard, auto numbering, the practice plan's time chain,
// sorting by a column and fitting the columns to their texts.
class PlannerTableCommands {
public:
    explicit PlannerTableCommands(PlannerHost &host);
    ~PlannerTableCommands();
    PlannerTableCommands(const PlannerTableCommands &) = delete;
    PlannerTableCommands &operator=(const PlannerTableCommands &) = delete;

    // Sets the grid's hooks these commands answer: the double click (sort) and the right
    // button's press (the Table menu as a pop-up).
    void attachGrid(GridView &grid);

    // 0 Move Row Up, 1 Move Row Down (2 and 3, the columns, are hidden and do nothing).
    void mnuMove_Click(int index);
    void HScroll1_Change();
    void mnuDeleteRow_Click();
    // 1 Copy, 2 Cut, 3 Paste, for the planner's text box that has the focus.
    void mnuCopyPaste_Click(int index);
    void mnuAutoNumber_Click();
    void RecalcPlanTimes();
    void RenumberRows();
    // Sorts the current sheet by its current column.
    void StatGrid_DblClick();
    void mnuSort_Click();
    void mnuSortD_Click();
    void StatGrid_MouseDown(int button, int shift, double x, double y);
    // Fits every column of the current sheet to its widest text.
    void AutoSizeColumns();

    // The league tools' games-back step, run on a "Games Back" column before its sort.
    std::function<void(PlanSheet &)> gamesBack;

private:
    PlannerHost &m_host;
};
