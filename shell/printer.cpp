#include "shell/printer.h"

#include "platform/printersurface.h"
#include "shell/app.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QPrinter>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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

namespace {

// The signal handler only writes the signal's number down this pipe; the event loop reads it.
int TerminationPipe[2] = {-1, -1};

extern "C" void noteTermination(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(TerminationPipe[1], &byte, 1);
    errno = saved;
}

// With the App gone, the signals end the program at once again.
struct TerminationWatch {
    std::unique_ptr<QSocketNotifier> notifier;
    QStringList temporaryFolders;
    ~TerminationWatch()
    {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
    }
};

void endAsSignalled(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void SendHeldPageOutOnTermination(App &app, std::function<void(int signal)> end)
{
    if (TerminationPipe[0] < 0 && ::pipe2(TerminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (!end)
        end = endAsSignalled;
    TerminationWatch &watch = app.record<TerminationWatch>();
    watch.notifier = std::make_unique<QSocketNotifier>(TerminationPipe[0], QSocketNotifier::Read);
    QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, [&app, end] {
        unsigned char byte = 0;
        if (::read(TerminationPipe[0], &byte, 1) != 1)
            return;
        SystemPrinter &system = app.record<SystemPrinter>();
        if (system.surface && system.surface->documentOpen() && !system.jobRunning) {
            try {
                system.surface->EndDoc();
            } catch (const std::exception &) {
                // The program ends all the same; nothing more can be done for the page.
            }
        }
        // Ending with the signal runs no destructors: the program's temporary folders go here.
        for (const QString &folder : std::exchange(app.record<TerminationWatch>().temporaryFolders, {}))
            QDir(folder).removeRecursively();
        end(byte);
    });
    struct sigaction action = {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

void RemoveOnTermination(App &app, const QString &folder)
{
    QStringList &folders = app.record<TerminationWatch>().temporaryFolders;
    if (!folders.contains(folder))
        folders << folder;
}

void ForgetOnTermination(App &app, const QString &folder)
{
    app.record<TerminationWatch>().temporaryFolders.removeAll(folder);
}
