// The viewer's moves: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::imgMoveGrid_MouseMove(int, int, double, double) {}
void frmListbox::imgMoveGrid_Click() {}
