#include "printing/printingservice.h"

#include "printing/pagesetupdialog.h"
#include "shell/app.h"
#include "shell/standins.h"

namespace {
// Provisional, until the printing service stands: the page setup is the real one, the rest
// still goes to the stand-in.
class PageSetupPrinting : public PrintingPort {
public:
    App *app = nullptr;
    PrintingPort &rest() { return app->record<StandIns>().printing; }
    void runEditCommand(EditCommand command) override { rest().runEditCommand(command); }
    int pageBreakStatReports() override { return PageBreakStatReports(*app); }
    void setPageBreakStatReports(int value) override { SetPageBreakStatReports(*app, value); }
    void showPageSetup() override { ShowPageSetup(*app); }
    bool pageHeld() const override { return const_cast<PageSetupPrinting *>(this)->rest().pageHeld(); }
    void ShowPageSpan() override { rest().ShowPageSpan(); }
};
} // namespace

void installPrintingSubsystem(App &app)
{
    app.record<PageSetupPrinting>().app = &app;
    app.provide<PrintingPort>([](App &a) -> PrintingPort & { return a.record<PageSetupPrinting>(); });
}
