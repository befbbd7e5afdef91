// The viewer's headings: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::txtStats_GotFocus(int) {}
void frmListbox::txtStats_Change(int) {}
void frmListbox::txtStats_Click(int) {}
void frmListbox::txtStats_DblClick(int) {}
void frmListbox::txtStats_MouseMove(int, int, int, int, int) {}
void frmListbox::txtHeadings_GotFocus() {}
void frmListbox::txtHeadings_Click() {}
