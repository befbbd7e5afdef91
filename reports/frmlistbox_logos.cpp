// The viewer's logos: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::Image1_DblClick(int) {}
void frmListbox::Image1_MouseMove(int) {}
