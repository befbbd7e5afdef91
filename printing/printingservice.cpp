/*
 * Connects the printing code to the App: two small adapters, kept as App records, forward each
 * port call to a printing function or a short-lived PrintHold. installPrintingSubsystem gives them
 * their App pointer before it registers the providers, because the adapters use that pointer
 * without checking it. The print-selection and viewer-print ports need no adapter, as their
 * provider functions are registered directly.
 */
#include "printing/printingservice.h"

#include "printing/dialogs/viewerprint.h"
#include "printing/editribbon.h"
#include "printing/pagesetupdialog.h"
#include "printing/printhold.h"
#include "printing/reportprint.h"
#include "reports/frmplenkgraph.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"

namespace {

class PrintingService : public PrintingPort {
public:
    void runEditCommand(EditCommand command) override { RunEditCommand(*app, command); }
    int pageBreakStatReports() override { return PageBreakStatReports(*app); }
    void setPageBreakStatReports(int value) override { SetPageBreakStatReports(*app, value); }
    void showPageSetup() override { ShowPageSetup(*app); }
    bool pageHeld() const override { return !PrintHold(*app).PageHeld().isEmpty(); }
    // The leading :: reaches the free function. Unqualified, the name would find this member,
    // which takes no argument, and the call would not compile.
    void ShowPageSpan() override { ::ShowPageSpan(*app); }

    App *app = nullptr;
};

class PrinterJobs : public PrinterJobPort {
public:
    void ejectHeldPage(EjectCommand command) override { EjectHeldPage(*app, command); }
    void printGraphInColour() override
    {
        // With no live graph the request is dropped silently.
        if (frmPlenkGraph *graph = LiveGraph(*app))
            graph->GroupEdit3D1[1]->setValue(true);
    }

    App *app = nullptr;
};

// The print-selection dialog for the team window, and the stat viewer's print commands.
void providePrintSelection(App &app)
{
    app.provide<PrintSelectionPort>(PrintSelectionService);
    app.provide<ViewerPrintPort>(ViewerPrintService);
}

} // namespace

void installPrintingSubsystem(App &app)
{
    app.record<PrintingService>().app = &app;
    app.record<PrinterJobs>().app = &app;
    app.provide<PrintingPort>([](App &a) -> PrintingPort & { return a.record<PrintingService>(); });
    app.provide<PrinterJobPort>([](App &a) -> PrinterJobPort & { return a.record<PrinterJobs>(); });
    providePrintSelection(app);
}
