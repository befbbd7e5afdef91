#pragma once

#include <QPoint>
#include <QString>

class App;
class GridModel;
class GridView;
class QWidget;
class ScrollBar;

// What the planner's grid editing (the cell editor and the Table menu's commands) needs of the
// planner window. The window implements it; the editing pieces reach each other through it as
// well, so each can be tried in a test against a small host of its own.
//
// The grids are the plan's cells: the editing writes into the GridModel of the current sheet,
// and the window turns the grids into a PlanDocument only to save, sort or move rows
// (plangrid.h).
class PlannerHost {
public:
    virtual ~PlannerHost() = default;

    virtual App &app() = 0;

    // The plan-type box's selected index: 0 to 4, -1 while nothing is selected.
    virtual int planTypeIndex() const = 0;
    // StatGrid(1)'s tag: "1", "2" or "3" as the tabs write it; the editor compares it exactly.
    virtual QString currentSheetTag() const = 0;
    // Its number, 1 to 3 (1 for anything else).
    int currentSheet() const
    {
        const int n = currentSheetTag().trimmed().toInt();
        return n >= 1 && n <= 3 ? n : 1;
    }
    // StatGrid(1..3).
    virtual GridView &statGrid(int sheet) = 0;
    GridView &currentGrid() { return statGrid(currentSheet()); }

    // panelPlanner: the grids' parent, and the parent of the editing controls, so grid places
    // and editor places are in the same twips.
    virtual QWidget &sheetPanel() = 0;
    // HScroll1, the sideways scroll bar (the window owns it; its change handler is the Table
    // commands' HScroll1_Change).
    virtual ScrollBar &hScroll() = 0;

    // "Edit Headings" ticked: the current grid keeps one fixed heading row.
    virtual bool headingsChecked() const = 0;
    // The window's tag: the document's path, then " (edited)" once changed.
    virtual QString documentTag() const = 0;
    // MarkPlanEdited.
    virtual void markPlanEdited() = 0;
    // The planner's own status line, lblStatusLine.
    virtual void setStatusLine(const QString &text) = 0;

    // The Table menu's check marks.
    virtual bool autoNumberChecked() const = 0;
    virtual void setAutoNumberChecked(bool on) = 0;
    virtual bool sortAscendingChecked() const = 0;
    virtual bool sortDescendingChecked() const = 0;
    virtual void setSortChecks(bool ascending, bool descending) = 0;
    // The Table menu as a pop-up at a place on the screen.
    virtual void popupTableMenu(QPoint globalPos) = 0;

    // ---- across the editing pieces

    // The cell editor: lays the editing controls over the current cell of the current grid.
    virtual void StatGrid_Click() = 0;
    // Hides txtStatGrid, cmbSelect and both spinners.
    virtual void hideCellEditor() = 0;
    // The Table commands.
    virtual void mnuMove_Click(int index) = 0;
    virtual void RecalcPlanTimes() = 0;
    virtual void RenumberRows() = 0;
    virtual void StatGrid_DblClick() = 0;
};
