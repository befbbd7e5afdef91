#pragma once

#include "planner/plandocument.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class GridModel;
class GridView;
class PlannerHost;

// The planner's Table and Edit menu commands on the current sheet's grid: row moves and the
// sideways scroll, deleting rows, the clipboard, auto numbering, the practice plan's time chain,
// sorting by a column and fitting the columns to their texts.
//
// The arithmetic is the planner core's (planrows.h, plantimes.h, plansort.h); these commands take
// the current grid's cells to it and bring the outcome back to the grid, then put the editing
// controls back through the host.
class PlannerTableCommands {
public:
    explicit PlannerTableCommands(PlannerHost &host);
    ~PlannerTableCommands();
    PlannerTableCommands(const PlannerTableCommands &) = delete;
    PlannerTableCommands &operator=(const PlannerTableCommands &) = delete;

    // Sets the grid's hooks these commands answer: the double click (sort) and the right
    // button's press (the Table menu as a pop-up).
    void attachGrid(GridView &grid);

    // 0 Move Row Up, 1 Move Row Down (2 and 3, the columns, are hidden and do nothing). The
    // selection's first row moves; every empty cell of the sheet gets one blank, also when the
    // move is refused. Ends with the cell editor on the moved row.
    void mnuMove_Click(int index);
    // Shows the current grid from the scroll bar's column on, the editing controls hidden.
    void HScroll1_Change();
    // Deletes every selected row (never the sheet's last row) and marks the plan edited.
    void mnuDeleteRow_Click();
    // 1 Copy, 2 Cut, 3 Paste, for the planner's text box that has the focus.
    void mnuCopyPaste_Click(int index);
    // The Edit menu opening: the focused box and its selection are kept, for opening the menu
    // takes the focus and the selection from it. `forgetEditMenuTarget` drops them again once
    // the menu has closed, so that the keys act on the box focused then.
    void keepEditMenuTarget();
    void forgetEditMenuTarget();
    void mnuAutoNumber_Click();
    // The practice plan's start and end times chained from the first start and the minutes, on
    // the current grid. The current cell stays where it is.
    void RecalcPlanTimes();
    // Numbers a "#" column 1, 2, 3, ... down the current grid; leaves one fixed heading row and
    // column 0 current.
    void RenumberRows();
    // Sorts the current sheet by its current column, with the progress box and its Cancel. A
    // request while a sort runs is refused.
    void StatGrid_DblClick();
    void mnuSort_Click();
    void mnuSortD_Click();
    // The right button opens the Table menu at the mouse (x and y in twips from the grid's corner).
    void StatGrid_MouseDown(int button, int shift, double x, double y);
    // Fits every column of the current sheet to its widest text.
    void AutoSizeColumns();
    // Widens the given columns of a grid so that their widest text shows whole; a column is
    // never made narrower. For cells the league tools fill at once, past the cell editor.
    static void widenToFit(GridModel &grid, std::initializer_list<int> columns);

    // True while a sort runs (its progress box lets other handlers in).
    bool sorting() const { return m_sorting; }

    // The league tools' games-back step, run on a "Games Back" column before its sort.
    std::function<void(PlanSheet &)> gamesBack;

private:
    // A practice plan's row 1 start time, "" on other plans; and putting it back in row 1 after
    // the rows changed, with the times of the chain following.
    QString practiceStart(const GridModel &grid) const;
    void keepPracticeStart(GridModel &grid, const QString &start);

    PlannerHost &m_host;
    bool m_sorting = false;
    QPointer<QWidget> m_menuTarget;
    int m_menuAnchor = 0, m_menuPosition = 0; // the kept selection, from its anchor to the caret
};
