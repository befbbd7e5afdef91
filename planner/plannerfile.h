#pragma once

#include "planner/plandocument.h"
#include "platform/filenames.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The planner file (".pln"): the report page layout, one page per sheet, so that the stat viewer
// loads a saved plan unchanged. Each page:
//
//     ":next:" and the tab caption
//     the plan type's number, ":" and its box text ("2:Schedule/Track a League")
//     the notes, one line each
//     ":end:"
//     one line per grid row, from the headings on: every cell followed by a TAB
//     ":KEY:"
//     a league plan's ten schedule options (none for the other types)
//     ":ENDKEY:"

// What the reader made of a file.
struct PlannerFileRead {
    // The file could not be opened, or reading it failed part way (the error number the error
    // report knows). What was read before a failure stays in `plan`.
    FileStatus status;
    PlanDocument plan;
    // A page's type line laid out a plan type (a file without one keeps the shown type's
    // captions and one-column sheets).
    bool laidOut = false;
    // What was wrong with the file's content; the reader kept what it could.
    QStringList problems;
    // Grid values beyond the sheets' last columns, dropped.
    int droppedValues = 0;
};

// Progress while reading: a percentage and "Loading data: " with the tab's caption.
using PlannerFileProgress = std::function<void(int percent, const QString &text)>;

// Reads a planner file into a plan. `shown` is the plan in the window before: its type and
// captions stay when the file lays out none. The plan is named `path` and not edited; its sheets
// start from one empty cell each. The first page's type line lays out the plan (`today` fills
// the layout's date), every grid line is one row, values beyond the layout's columns are
// dropped, and a league page's key block gives the schedule options. A fourth page and what
// follows it are dropped with a problem noted. Any input is survived.
PlannerFileRead readPlannerFile(const QString &path, const PlanDocument &shown, const QDate &today,
                                const PlannerFileProgress &progress = {});

// Why the plan cannot be written as it stands, or "" when it can: a notes line reading ":end:"
// or beginning ":next:", a grid row whose first cell begins ":next:" or ":KEY:", or a league
// option beginning ":ENDKEY:" would read back as a mark and break the plan.
QString plannerFileRefusal(const PlanDocument &plan);

// The file's bytes for the plan (Windows-1252, CR LF). TABs and line breaks inside cells and
// options are written as blanks; check plannerFileRefusal() first.
QByteArray plannerFileBytes(const PlanDocument &plan);

struct PlannerFileWrite {
    // The write failed (the window says "Bad Save"); the old file is as it was.
    FileStatus status;
    // The plan was refused before anything was written (plannerFileRefusal()).
    QString refusal;

    bool ok() const { return status.ok() && refusal.isEmpty(); }
};

// Writes the plan to `path` whole or not at all: a refused plan writes nothing, and a failed
// write leaves the old file in place.
PlannerFileWrite writePlannerFile(const QString &path, const PlanDocument &plan);

// The save: writes the plan and, only when that worked, names it `path` and clears its edited
// mark. A refused or failed save leaves the plan marked edited.
PlannerFileWrite savePlannerFile(PlanDocument &plan, const QString &path);
