#pragma once

#include "platform/filenames.h"
#include "playbook/playbookstate.h"

#include <QString>

#include <optional>

// The edits of one play: saving the step shown, a new play, a step inserted or deleted. Each
// rewrites the playbook file in one step through a new file beside it, the old one kept as
// ".bak": every other play's lines stay as they were, the play's first settings line is replaced,
// every line of a step written is replaced where it stands, and a step without a line is added
// at the end. When a rewrite fails the old file stays and the status says why.

enum class PlayWriteOutcome {
    Written,
    FileCreated, // the file was missing: it now holds the title and a line "|", the step is not in it
    Refused,     // nothing to write (see each function)
    Failed,      // nothing written; `status` says why
};

struct PlayWrite {
    PlayWriteOutcome outcome = PlayWriteOutcome::Written;
    FileStatus status;
    QString warning; // the ".bak" copy could not be made; the file was written
    bool ok() const { return outcome == PlayWriteOutcome::Written; }
};

// What the save of the step shown takes from the window.
struct PlayStepSave {
    QString file;          // PlaybookFile + ".sit"
    QString title;         // the title shown
    int playNumber = 0;
    PlaySettings settings; // the play's settings as the window shows them
    int stepIndex = 0;     // 0 = the first step
    QString stepText;      // the step list's text; "" gives the step's number
    QString note;
    SymbolPlaceTable places{}; // the symbols' places on the field
    FieldScale scale;
};

// One pass of EDIT/SAVE: writes the settings line and the step's line.
PlayWrite SavePlayStep(const PlayStepSave &save);

// How a new play name or an imported one is refused.
enum class PlayNameCheck { Ok, Empty, HasBar, HasComma };
// The name as typed: empty, holding "|" (tested first) or ",".
PlayNameCheck checkPlayName(const QString &typed);
// The number after `highest`; nullopt once the 16-bit numbers are used up.
std::optional<int> nextPlayNumber(int highest);

struct NewPlay {
    QString file;
    QString title;
    int highestPlayNumber = 0;
    QString name;          // as typed
    PlaySettings settings; // as the window shows them: the options and line settings are kept
    QString note;          // becomes the note of step 1
    SymbolPlaceTable places{};
    FieldScale scale;
};

enum class NewPlayOutcome { Created, BadName, NoNumberLeft, Failed };
struct NewPlayResult {
    NewPlayOutcome outcome = NewPlayOutcome::Created;
    PlayNameCheck nameCheck = PlayNameCheck::Ok;
    int playNumber = 0;    // the new HighestPlayNumber
    // The new play's settings: the trimmed name, one step, eleven players, no cones, the empty
    // captions and the widths not above 0 given their defaults (for SymbolLineSettings).
    PlaySettings settings;
    FileStatus status;
};

// New: appends step 1's line and then the play's settings line (without "Rotate 90"). A file that
// is missing is made with the title first; one that cannot be read is left alone. Nothing is
// written for a refused name or when no play number is left.
NewPlayResult createPlay(const NewPlay &play);

// Insert and Delete move the steps' places and notes within the file; the rest of each line is
// written anew as a save writes it. Places a step's line lacks, and every place of a step
// without a line, come from the field shown.
struct StepShift {
    QString file;
    QString title;
    int playNumber = 0;
    PlaySettings settings; // stepCount: the play's steps now
    int shownStep = 0;     // 0-based
    SymbolPlaceTable places{};
    FieldScale scale;
};

struct StepShiftResult {
    PlayWrite write;
    int shownStep = 0;     // the step to show afterwards
    PlaySettings settings; // with the new step count
};

// Insert: the steps after the shown one move up one, the shown step is copied after itself and
// shown. Refused for a shown step outside the play, and when the step count would pass 16 bits.
StepShiftResult insertPlayStep(const StepShift &shift);
// Delete: the steps after the shown one move down one; the shown step then is the one that took
// its number, or the new last step. The former last step's line stays, unused, until a step of
// that number is written again. Refused for a play of one step.
StepShiftResult deletePlayStep(const StepShift &shift);
