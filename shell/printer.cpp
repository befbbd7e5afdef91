#include "shell/printer.h"

#include "platform/printersurface.h"
#include "shell/app.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QPrinter>

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

PrintSurface &SystemPrinter::get()
{
    if (!surface)
        surface = std::make_unique<PrinterSurface>();
    return *surface;
}

QPrinter *SystemPrinter::dialogPrinter()
{
    if (auto *real = dynamic_cast<PrinterSurface *>(&get()))
        return real->printer();
    if (!m_spare)
        m_spare = std::make_unique<QPrinter>();
    return m_spare.get();
}

PrintSurface &ThePrinter(App &app)
{
    return app.record<SystemPrinter>().get();
}

PrintSurface &PrinterForOwnSheets(App &app)
{
    PrintSurface &printer = ThePrinter(app);
    // A report job still running ends its own document.
    if (!printer.documentOpen() || PrintJobRunning(app))
        return printer;
    app.mainmenu().ejectHeldPage(EjectCommand::PrinterSetup);
    // Without the print engine only the signs go.
    printer.EndDoc();
    return printer;
}

namespace {
// The stand-in page; a PDF surface begins no file until something is drawn, and nothing is.
struct LayoutPage {
    PrinterSurface surface{QDir::temp().filePath(QStringLiteral("brindlecap-layout.pdf"))};
};
} // namespace

PrintSurface &PageLayoutPrinter(App &app)
{
    PrintSurface &printer = ThePrinter(app);
    if (printer.Available())
        return printer;
    return app.record<LayoutPage>().surface;
}

bool PrintJobRunning(App &app)
{
    return app.record<SystemPrinter>().jobRunning;
}

QString PrintJobRunningText()
{
    return QStringLiteral("A report is printing.  Wait until it is done or press Cancel in the progress box.");
}
