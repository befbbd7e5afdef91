/*
 * Turns a run-time error number into a message box and keeps a running count of the reports in the
 * App. A report raises the count, stops there for the one silent number, and otherwise builds the
 * box's text and title from the number. Since the count can be read on its own, a caller can
 * compare it before and after a step to learn whether an error was reported.
 */
#include "shell/reportrunerror.h"

#include "platform/numtext.h"
#include "platform/prompts.h"
#include "shell/app.h"

namespace {
// A modeless window was to be shown while a modal one is up; nothing worth a box.
constexpr int ModelessWhileModal = 401;
} // namespace

QString RunErrorText(int errNumber)
{
    // Every branch returns. A number without a case, 52 for example, falls to the default text,
    // which ends with the number itself.
    switch (errNumber) {
    case 5:
        return QStringLiteral("Illegal Function call\r\rTry exiting form and reload to clear error");
    case 7:
        // Adjacent literals join with nothing between them, so the \r or space ending a piece
        // keeps its words apart from the next; \r\r leaves a blank line.
        return QStringLiteral("Out of Memory or System Resources\r\r"
                              "Close all other Window applications and try again\r"
                              "Exit the Game form or Stat Viewer if not in use to free up more resources\r"
                              "You may have to restart Windows.  Check your free resources in the Program "
                              "Manager using Help>About");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 14: return QStringLiteral("Out of string space");
    case 24: return QStringLiteral("Device timed out.  Fix problem and try again");
    case 25: return QStringLiteral("Problem with device.  Fix problem and try again");
    case 27: return QStringLiteral("Out of Paper");
    case 51: return QStringLiteral("Internal error");
    case 53:
        return QStringLiteral("File Not found.  Check the disk and try again.  Do not delete any of the player "
                              "or team files.  Note: Brindlecap makes a seperate player file for each player on "
                              "your team.  the player files have the same name as your team with the extentions "
                              ".1, .2, .3 etc.  If you move your team files to a floppy disk you should use the "
                              "command <File><Backup Team> in the Team Form.");
    case 54: return QStringLiteral("Bad File Mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 59: return QStringLiteral("Bad Record Length");
    case 61: return QStringLiteral("Disk Full.");
    case 62: return QStringLiteral("Input Past the end of File");
    case 70: return QStringLiteral("Permission denied");
    case 71: return QStringLiteral("Disk not Ready");
    case 72: return QStringLiteral("Disk-media error");
    case 75: return QStringLiteral("Path/ Filename access error");
    case 76: return QStringLiteral("Disk not ready. Path not found");
    case 380: return QStringLiteral("No Changes to Save");
    // Without this case, a direct call with the silent number would give the unknown-problem text
    // instead of an empty one.
    case ModelessWhileModal: return QString();
    case 482: return QStringLiteral("Printer Error");
    default: return QStringLiteral("Unknown system problem occured. Error # ") + NumText::Str(errNumber);
    }
}

QString RunErrorTitle(int errNumber)
{
    return QStringLiteral("Warning ! Error # ") + NumText::Str(errNumber) + QStringLiteral(" encountered during execution");
}

namespace {
// App records are looked up by type, so the count has a type of its own; being local to this file,
// it changes only through ReportRunError.
struct RunErrorCount {
    int reported = 0;
};
} // namespace

int RunErrorsReported(App &app)
{
    return app.record<RunErrorCount>().reported;
}

void ReportRunError(App &app, int errNumber)
{
    // Counted before the silent number is sorted out: 53 followed by 401 raises the count by 2 but
    // shows one box.
    ++app.record<RunErrorCount>().reported;
    // Files are closed by their owners as soon as they are done with them, so there are no
    // open files left to close here.
    if (errNumber == ModelessWhileModal)
        return;
    app.prompts().msgBox(RunErrorText(errNumber), Mb::OK | Mb::Exclamation, RunErrorTitle(errNumber));
}
