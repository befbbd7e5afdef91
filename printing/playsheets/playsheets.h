#pragma once

#include "printing/playbookprintoptions.h"
#include "printing/playsheets/playdiagram.h"

#include <QString>

#include <functional>
#include <vector>

class Asker;
class PrintSurface;
struct PageSetup;

// What the print-selection dialog's plays face chose, with the Playbook tab as it stands.
struct PlaySheetRequest {
    PlaySheetMode mode = PlaySheetMode::Steps; // "Plays" or "Steps"
    // One per entry of the dialog's list: the plays of the play list, or the steps of the play
    // shown, in list order; the selected ones are printed.
    std::vector<bool> selected;
    QString framesTag = QStringLiteral("5");   // the tag of optNumberUp(0): "0" to "8"
    PlaybookPrintOptions options;              // the fourteen drawing options
    PageSetup *pageSetup = nullptr;            // its margins; margins raised stay raised
    PlaybookShown shown;                       // the tab: play list, play and step shown, field
};

// The job's dealings with the windows while it runs; any of them may be empty.
struct PlaySheetProgress {
    // The team window's status line.
    std::function<void(const QString &text)> status;
    // ShowProgress with the Cancel button: 50 and "Printing Sheet  n" at every frame, 101 (hide)
    // at the end of every sheet.
    std::function<void(int percent, const QString &text)> show;
    // Polled before every frame: true stops the job there, the sheet begun is sent.
    std::function<bool()> cancelRequested;
    // The tab now shows this play and step: the team window repaints it.
    std::function<void(const PlaybookShown &shown)> frameShown;
};

enum class PlaySheetOutcome {
    Printed,   // every selected entry printed (none selected: nothing printed)
    Cancelled, // stopped between frames on request; the sheets begun were sent
    Failed,    // a printer error: told, what was printed sent, "High Quality Printing" to go off
    NoRoom,    // the margins leave no room for a frame: told, nothing printed
};

struct PlaySheetResult {
    PlaySheetOutcome outcome = PlaySheetOutcome::Printed;
    int sheets = 0;           // documents sent to the printer
    int frames = 0;
    bool marginsRaised = false;
    // Where the tab ends: the play of the last frame (plays) or the play shown (steps), at the
    // first step drawn in the sheet's last frame, with the play's own view options.
    PlaybookShown shown;
};

// The status line while sheets print.
inline QString playSheetStatusText() { return QStringLiteral("Printing <esc to cancel>.."); }
// The message of a job a printer error ended.
QString playSheetFailureText();

// PrintPlaySheets: the margins checked against the printer (raised with their one message);
// margins that leave no room for a frame are refused with their message (NoRoom) and nothing
// is printed; then sheet after sheet of frames in the chosen grid and order, each sheet a document of its
// own: the play's name over each frame (plays) or once over the sheet (steps), its notes under
// it unless omitted, the field, the symbols, paths and ball. A printer error ends the job with
// its message (Failed); the caller turns "High Quality Printing" off for the next run.
PlaySheetResult PrintPlaySheets(PrintSurface &printer, Asker &asker, const PlaySheetRequest &request,
                                const PlaySheetProgress &progress = {});
