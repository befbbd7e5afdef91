// The viewer's grid: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::mnuHideColumn_Click(int) {}
void frmListbox::mnuFixedHeadings_Click() {}
void frmListbox::mnuFixedNames_Click() {}
void frmListbox::mnuGrid_Click() {}
void frmListbox::GridOn3D1_Click(bool) {}
void frmListbox::GridOn3D1_MouseMove() {}
void frmListbox::GroupPushHTML_MouseMove() {}
void frmListbox::mnuCopy_Click(int) {}
void frmListbox::mnuClearTable_Click(int) {}
void frmListbox::mnuSelectAll_Click() {}
void frmListbox::GridStats_Click() {}
void frmListbox::GridStats_MouseDown(int, int, double, double) {}
void frmListbox::GridStats_MouseMove(int, int, double, double) {}
void frmListbox::GridStats_GotFocus() {}
void frmListbox::pctSort_MouseMove() {}
