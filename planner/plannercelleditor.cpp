#include "planner/plannercelleditor.h"

#include "planner/plannerhost.h"

#include <QWidget>

PlannerCellEditor::PlannerCellEditor(PlannerHost &host)
    : txtStatGrid(&host.sheetPanel()), cmbSelect(&host.sheetPanel()), vscrollRunsGiven(&host.sheetPanel()),
      VScroll1UpDown(&host.sheetPanel()), m_host(host)
{
    hide();
}

PlannerCellEditor::~PlannerCellEditor() = default;

void PlannerCellEditor::attachGrid(GridView &) {}
void PlannerCellEditor::StatGrid_Click() {}
void PlannerCellEditor::hide()
{
    txtStatGrid.setVisible(false);
    cmbSelect.setVisible(false);
    vscrollRunsGiven.setVisible(false);
    VScroll1UpDown.setVisible(false);
}
void PlannerCellEditor::txtStatGrid_Change() {}
void PlannerCellEditor::txtStatGrid_KeyDown(int &, int) {}
void PlannerCellEditor::txtStatGrid_KeyPress(int &) {}
void PlannerCellEditor::cmbSelect_Change() {}
void PlannerCellEditor::cmbSelect_Click() {}
void PlannerCellEditor::cmbSelect_KeyDown(int &, int) {}
void PlannerCellEditor::cmbSelect_KeyPress(int &) {}
void PlannerCellEditor::FillSelectList() {}
void PlannerCellEditor::vscrollRunsGiven_Change() {}
void PlannerCellEditor::VScroll1UpDown_Change() {}
