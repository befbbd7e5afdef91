#pragma once

#include "platform/filenames.h"
#include "playbook/playbookstate.h"

#include <QString>

// How LoadPlayStep ended.
enum class PlayStepOutcome {
    Found,       // the step's line was read
    NotFound,    // the file holds no line of that step
    FileMissing, // no such file (or folder): nothing was read, nothing made
    Unreadable,  // the file is there but cannot be read
    BadData,     // a value no list or place can take ("Step not found"); what came before it stays
};

struct PlayStepLoad {
    PlayStepOutcome outcome = PlayStepOutcome::Found;
    FileStatus status; // why the file could not be opened or read
};

struct PlayStepLoadOptions {
    FieldScale scale;
    // The copy prompt (or the "Please wait..." notice) is on the field: only the note and the
    // settings are loaded, no place changes.
    bool notesOnly = false;
    // Where symbols never placed start when the step is not found (FieldPoints rows 20 on).
    PlayPoints designPlaces = playSymbolDesignPlaces();
};

// Reads step `stepNumber` (0 = the first; -1 the play's settings alone) of play `playNumber` from
// the playbook file `playFile` (with ".sit") into `state`, reading from the first line each time
// and stopping at the step's line:
// - `title` takes the file's first line;
// - every settings line of the play met before the step's line sets `settings` (all but the
//   name): players 5 and cones 0 when those fields are missing, column defaults "", "", "0", "1"
//   for the line settings the line lacks, and "Rotate 90" "0" when the line ends after the widths
//   (left as it was when the line stops sooner);
// - the step's line sets `note` and, unless notesOnly, the places it holds (scaled), leaving
//   the others; for step -1 the note is emptied and no place changes;
// - a step not found empties the note and starts every place that is 0 at its design place;
// - `stepFound` tells which, and `dirty` becomes false.
// The file is only read. When it is missing or unreadable, `state` is left as it was but for
// `stepFound`, which becomes false. It moves no image: the caller moves them to `places`.
PlayStepLoad LoadPlayStep(const QString &playFile, int playNumber, int stepNumber, PlaybookState &state,
                          const PlayStepLoadOptions &options = {});
