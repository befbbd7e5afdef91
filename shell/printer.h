#pragma once

#include "platform/printsurface.h"

#include <functional>
#include <memory>

class App;
class QPrinter;

// The program's one printer, one record in the App: the surface every print job draws on and
// every printer set-up dialog sets up. It is the system's default printer, made on first use,
// unless another surface was put here first (a PDF file, or the test recorder). "The default
// printer" everywhere in the program means this one, as the last printer dialog left it.
struct SystemPrinter {
    // Out of line, so that users need not see QPrinter.
    SystemPrinter();
    ~SystemPrinter();

    std::unique_ptr<PrintSurface> surface;
    // True for the whole length of a report print job. The job lets the event loop run between
    // columns; windows whose report or team it reads refuse to close or change meanwhile, and a
    // second job does not start.
    bool jobRunning = false;

    // The surface, made on first use.
    PrintSurface &get();
    // The printer the set-up dialog changes: the real printer's own, or a spare one when the
    // surface is not a printer (a test recorder), so that the dialog always has one to show.
    QPrinter *dialogPrinter();

private:
    std::unique_ptr<QPrinter> m_spare;
};

// The App's printer.
PrintSurface &ThePrinter(App &app);

// The App's printer for a print of sheets of its own (labels, line-up diagrams, a scorebook page,
// play sheets, a chart, an order form): a page held open for the next report goes out first, and
// the signs of it with it, so that the print starts on a fresh sheet and is not drawn over the
// report. Raises what finishing the held page raises (a file that cannot be written).
PrintSurface &PrinterForOwnSheets(App &app);

// The page that a print preview and the page estimate lay a report out on: the App's printer's,
// or, on a system without any printer, a Letter page with a quarter-inch border (as a PDF
// file's), so that a report can be looked at before there is anything to print it on. Nothing
// is ever printed on the stand-in page.
PrintSurface &PageLayoutPrinter(App &app);

// True while a report print job runs (SystemPrinter::jobRunning).
bool PrintJobRunning(App &app);
// The text a window shows when it refuses a command because a report is printing.
QString PrintJobRunningText();

// Logging out, or a `kill`, ends the program with SIGTERM (SIGHUP when its terminal goes). A page
// held open in the printer for the next report, which only the end of the program would send
// out, goes out first (a PDF file is finished and takes its name); then `end` runs, by default
// ending the program as the signal asks, with nothing else done. A report that is printing
// at that moment is not finished.
void SendHeldPageOutOnTermination(App &app, std::function<void(int signal)> end = {});

// A folder of the program's own in the temporary folder (the stat viewer's pages) that the
// signals above remove, before `end` runs, rather than leave behind for good; its owner forgets
// it again when it removes the folder itself.
void RemoveOnTermination(App &app, const QString &folder);
void ForgetOnTermination(App &app, const QString &folder);
