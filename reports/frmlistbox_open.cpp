// The viewer's open: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::NewStatReport() {}
void frmListbox::mnuOpen_Click(int index)
{
    if (index == 3)
        MergeLeagueStats();
}
