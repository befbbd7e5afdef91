// The viewer's exports: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::mnuExport_Click(int) {}
