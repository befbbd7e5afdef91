// The viewer's graph: the Table menu's command opens the graphics viewer through the main
// window's Graph button, whose handler loads the window and charts the sort column.

#include "reports/frmlistbox.h"

#include "shell/app.h"
#include "shell/mainmenu.h"

void frmListbox::mnuGraph_Click()
{
    m_app.mainmenu().GroupPushForm[Mainmenu::Graph]->setValue(true);
}
