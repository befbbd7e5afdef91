// The viewer's sorting: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::GridStats_DblClick() {}
void frmListbox::cmbSort_Click() {}
void frmListbox::cmbSort_Change() {}
void frmListbox::mnuSort_Click() {}
void frmListbox::mnuSortD_Click() {}
void frmListbox::mnuMarkColumn_Click() {}
void frmListbox::mnuTotalRow_Click() {}
void frmListbox::mnuSortOpponent_Click() {}
void frmListbox::mnuMin_Click(int) {}
void frmListbox::mnuSetMin_Click() {}
void frmListbox::mnuLeaderReport_Click() {}
void frmListbox::mnuFilter_Click() {}
void frmListbox::mnuStatOrder_Click() {}
void frmListbox::mnuHeadings_Click() {}
void frmListbox::cmdCancelSort_Click() {}
