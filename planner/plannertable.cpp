#include "planner/plannertable.h"

#include "planner/plannerhost.h"

PlannerTableCommands::PlannerTableCommands(PlannerHost &host) : m_host(host) {}
PlannerTableCommands::~PlannerTableCommands() = default;

void PlannerTableCommands::attachGrid(GridView &) {}
void PlannerTableCommands::mnuMove_Click(int) {}
void PlannerTableCommands::HScroll1_Change() {}
void PlannerTableCommands::mnuDeleteRow_Click() {}
void PlannerTableCommands::mnuCopyPaste_Click(int) {}
void PlannerTableCommands::mnuAutoNumber_Click() {}
void PlannerTableCommands::RecalcPlanTimes() {}
void PlannerTableCommands::RenumberRows() {}
void PlannerTableCommands::StatGrid_DblClick() {}
void PlannerTableCommands::mnuSort_Click() {}
void PlannerTableCommands::mnuSortD_Click() {}
void PlannerTableCommands::StatGrid_MouseDown(int, int, double, double) {}
void PlannerTableCommands::AutoSizeColumns() {}
