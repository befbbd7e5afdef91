#pragma once

#include "platform/filenames.h"
#include "playbook/playedits.h"

#include <QString>

// PlayExportFile, the single-play file ".ply": line 1 the play's title, then the lines of the
// play as its playbook held them, in their order, still keyed by the old play number.

// Export: writes `title` and every line of `playbookPath` after its title whose key's play part
// (what follows the key's second ":") reads as `playNumber`. The playbook is only read.
FileStatus exportPlay(const QString &playbookPath, const QString &exportPath, const QString &title, int playNumber);

struct PlayFileTitle {
    QString title;
    FileStatus status; // the file cannot be opened or holds no line
};
// Line 1 of a play file: the name an import proposes.
PlayFileTitle readPlayFileTitle(const QString &playFilePath);

enum class PlayImportOutcome {
    Imported,
    BadName,      // see nameCheck; nothing appended
    NoNumberLeft, // the 16-bit play numbers are used up; nothing appended
    Malformed,    // a line of the play file cannot be renumbered; nothing appended
    Failed,       // the playbook cannot be read or appended to; nothing appended
};

struct PlayImport {
    PlayImportOutcome outcome = PlayImportOutcome::Imported;
    PlayNameCheck nameCheck = PlayNameCheck::Ok;
    int playNumber = 0;    // the new HighestPlayNumber
    int malformedLine = 0; // 1-based line of the play file
    FileStatus status;
};

// The line renumbered as play `playNumber` named `name`; nullopt when it has fewer than two ":"
// in its key or too few fields (a "|" after the key, after each kept field and after the name).
// 3:0:7|A|B|Old|rest as play 12 "Blitz" gives 3:0:12|A|B|Blitz|rest; a settings line keeps one
// field more before its name.
std::optional<QString> renumberedPlayLine(const QString &line, int playNumber, const QString &name);

// Import: checks the name and every line of the play file first, then appends them to the
// playbook (which must exist) renumbered as the play after `highestPlayNumber`, in one step.
PlayImport importPlay(const QString &playFilePath, const QString &playbookPath, const QString &name,
                      int highestPlayNumber);
