#include "printing/printingservice.h"

#include "printing/dialogs/viewerprint.h"
#include "shell/app.h"
#include "shell/ports.h"

namespace {

// The print-selection dialog for the team window, and the stat viewer's print commands.
void providePrintSelection(App &app)
{
    app.provide<PrintSelectionPort>(PrintSelectionService);
    app.provide<ViewerPrintPort>(ViewerPrintService);
}

} // namespace

void installPrintingSubsystem(App &app)
{
    providePrintSelection(app);
}
