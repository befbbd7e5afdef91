#pragma once

#include "platform/combobox.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

class GridView;
class PlannerHost;

// The cell editor over the current sheet's grid: the text box txtStatGrid, the selection list
// cmbSelect (its tag names the column's list file), the value spinner vscrollRunsGiven and the
// row spinner VScroll1UpDown, all children of the host's sheet panel. The grids are never typed
// into: a click on a cell lays these controls over it, and what they take goes into the cell.
class PlannerCellEditor {
public:
    explicit PlannerCellEditor(PlannerHost &host);
    ~PlannerCellEditor();
    PlannerCellEditor(const PlannerCellEditor &) = delete;
    PlannerCellEditor &operator=(const PlannerCellEditor &) = delete;

    // Sets the grid's hooks the editor answers: click, mouse move and the keys.
    void attachGrid(GridView &grid);

    TextBox txtStatGrid;
    ComboBox cmbSelect;
    ScrollBar vscrollRunsGiven;
    ScrollBar VScroll1UpDown;

    // Lays the editing controls over the current cell of the current sheet.
    void StatGrid_Click();
    // Hides the four controls.
    void hide();

    void txtStatGrid_Change();
    void txtStatGrid_KeyDown(int &keyCode, int shift);
    void txtStatGrid_KeyPress(int &keyAscii);

    void cmbSelect_Change();
    void cmbSelect_Click();
    void cmbSelect_KeyDown(int &keyCode, int shift);
    void cmbSelect_KeyPress(int &keyAscii);

    // Fills cmbSelect from the list file its tag names.
    void FillSelectList();

    void vscrollRunsGiven_Change();
    void VScroll1UpDown_Change();

private:
    PlannerHost &m_host;
};
