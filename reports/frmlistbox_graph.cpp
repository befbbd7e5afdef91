// The viewer's graph: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::mnuGraph_Click() {}
