#pragma once

#include "platform/combobox.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>
#include <vector>

class GridModel;
class QObject;
class QWheelEvent;
class GridView;
class PlannerHost;
enum class PlanType : int;

// The cell editor over the current sheet's grid: the text box txtStatGrid, the selection list
// cmbSelect (its tag names the column's list file), the value spinner vscrollRunsGiven and the
// row spinner VScroll1UpDown, all children of the host's sheet panel. The grids are never typed
// into: a click on a cell lays these controls over it, and what they take goes into the cell.
//
// The handlers raise one another synchronously, as the controls do: setting the text box's text
// runs txtStatGrid_Change, setting the list's text runs cmbSelect_Change, and every move of the
// current cell ends in the host's StatGrid_Click, which lays the editor out again.
class PlannerCellEditor {
public:
    explicit PlannerCellEditor(PlannerHost &host);
    ~PlannerCellEditor();
    PlannerCellEditor(const PlannerCellEditor &) = delete;
    PlannerCellEditor &operator=(const PlannerCellEditor &) = delete;

    // Sets the grid's hooks the editor answers: click, mouse move and the keys, and takes the
    // mouse wheel turned over the grid.
    void attachGrid(GridView &grid);

    TextBox txtStatGrid;
    ComboBox cmbSelect;
    ScrollBar vscrollRunsGiven;
    ScrollBar VScroll1UpDown;

    // Lays the editing controls over the current cell of the current sheet.
    void StatGrid_Click();
    // Hides the four controls.
    void hide();

    // Writes the text box's text into the current cell and follows it up (the practice plan's
    // times, the draft's ratings, the standings' hint); the editor grows with its text.
    void txtStatGrid_Change();
    // The arrows move the current cell (Down on the last row adds one); the key code is kept.
    void txtStatGrid_KeyDown(int &keyCode, int shift);
    // Enter moves on to the next cell (numbering a new row, carrying its date, writing the
    // weekday of a date); Escape lays the editor out again.
    void txtStatGrid_KeyPress(int &keyAscii);
    // A right press on the text box opens the same menu as one on the grid.
    void txtStatGrid_MouseDown(int button, int shift, int x, int y);
    // A press or double click on the text box or the list that a click on the grid just put
    // under the pointer: the second half of a double click on the cell.
    void secondClickOnEditor();

    void cmbSelect_Change();
    void cmbSelect_Click();
    void cmbSelect_KeyDown(int &keyCode, int shift);
    void cmbSelect_KeyPress(int &keyAscii);

    // Fills cmbSelect from the list file its tag names.
    void FillSelectList();

    void vscrollRunsGiven_Change();
    void VScroll1UpDown_Change();

    // The grid's own events while it has the focus (attachGrid wires them).
    void StatGrid_KeyDown(int &keyCode, int shift);
    void StatGrid_KeyPress(int &keyAscii);
    void StatGrid_KeyUp(int &keyCode, int shift);
    // `x` in twips from the left edge of `grid`, the grid the pointer is over.
    void StatGrid_MouseMove(GridView &grid, int button, int shift, double x, double y);

    // The hint the grids show on every mouse move.
    static QString gridHint() { return QStringLiteral("Click grid to enter events. Double click to sort."); }
    // The width, in twips, of `text` in the text box's font.
    int textWidthTwips(const QString &text) const;

private:
    GridView &view();
    GridModel &grid();
    // The plan type, or nothing while none is selected.
    bool planType(PlanType &type) const;
    // The sheet as the column kinds see it: for league and draft plans only an exact tag
    // "1", "2" or "3" names a sheet (0 otherwise).
    int kindSheet() const;
    // The current cell's text, kept free of TAB and line breaks, which would part cells or rows
    // in the planner file.
    void writeCell(const QString &text);
    void placeCompanions();
    void fitTextBesideListButton();
    void practiceFollowUp(int row, int column);
    void draftMirror(int row, int column);
    // The weekday of `text`, when it reads as a date, into row `row` of the sheet's Day column.
    void writeWeekday(int row, const QString &text);
    void focusTextBox();
    void listWriteFailed();
    void teamFileLayout();
    void fitListWidth();
    // The wheel turned over a grid or over the editing controls that lie on it: turned sideways
    // it works the sideways scroll bar, otherwise the grid's own scroll bar; a grid that scrolled
    // takes the focus from the editing controls, as the pointer on its scroll bar does.
    void gridWheel(GridView &g, QWheelEvent *event);

    PlannerHost &m_host;
    std::unique_ptr<QObject> m_wheel;
    int m_sideways = 0; // a sideways turn short of a notch
    // The grids whose hooks call this editor, released when it goes.
    std::vector<QPointer<GridView>> m_grids;
    // Since a click on a grid put the editor over its cell: a press on the editor within the
    // double-click time is that double click's second half.
    QElapsedTimer m_placedByClick;
};
