#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The team's line-up notes file, DataFolder + TeamStem + ".txt": the side and the note of each of
// the ten field layouts, one block a layout:
//
//     <n>          the layout's marker, n = 1 to 10
//     Offense      the side caption
//     ...          the note, one line of the file per line of the note
//
// Blocks stand in any order; lines before the first marker belong to no layout and are kept.

inline constexpr int LineupLayouts = 10;
inline constexpr int LineupBoxes = 17;

// FieldLineups as the team keeps it: [layout 0..10][position 0..17], row and column 0 unused.
using LineupGrid = std::array<std::array<int, 18>, 11>;
// The Tags of the 17 position boxes, box i being position i + 1.
using LineupBoxTags = std::array<QString, LineupBoxes>;

// DataFolder + TeamStem + ".txt"; empty when the stem holds a folder separator.
QString lineupNotesFileName(const QString &dataFolder, const QString &teamStem);
// TeamStem taken again from TeamFileName: the text before its first "."; a name without "."
// leaves `currentStem`.
QString lineupTeamStem(const QString &teamFileName, const QString &currentStem);
// "<n>".
QString lineupLayoutMarker(int layout);
// The layout whose marker the line is exactly, or 0.
int lineupMarkerLayout(const QString &line);

// The side and note of one layout as the file holds them.
struct LineupNoteBlock {
    bool found = false;          // the file holds a block for the layout
    std::optional<QString> side; // missing when the marker has no side line after it
    QString note;                // lines joined by CR LF, empty lines at its start dropped
};

// The lines of a new file: the ten layouts in order, each "Offense" with no note.
QStringList defaultLineupNotesLines();
// The block of `layout` in the file's lines: the first marker of the layout, the side after it
// and the note up to the next marker (of any layout).
LineupNoteBlock findLineupNoteBlock(const QStringList &lines, int layout);
// The lines with the first block of `layout` replaced where it stands (any later block of it
// dropped, so the file keeps one block a layout) or appended at the end; every other line as it
// was. Note lines and a side that
// would read as a marker get a leading blank, so no text can start or end a block.
QStringList replaceLineupNoteBlock(const QStringList &lines, int layout, const QString &side, const QString &note);
// A line of text as the file keeps it: a blank before a line that would read as a marker.
QString guardedNoteLine(const QString &line);

// Writes the side and note of `layout` into the notes file at `path`, creating the file with the
// ten default blocks when it is missing. The file is replaced in one step or not at all: when it
// cannot be read whole or written, it stays as it was and the status says why.
struct LineupNoteWrite {
    bool createdFile = false; // the file was missing (and is now made, unless the write failed)
    // The side or note differs from what the file (a missing file: the default blocks) holds, so
    // a failed write leaves the user's edit in the window alone.
    bool changed = false;
    FileStatus status;
};
LineupNoteWrite writeLineupNote(const QString &path, int layout, const QString &side, const QString &note);

// Reads the block of `layout`; a missing file is first created with the ten default blocks
// (a failure to create it is reported, and the default block still read).
struct LineupNoteRead {
    LineupNoteBlock block;
    bool createdFile = false;
    FileStatus status;
};
LineupNoteRead readLineupNote(const QString &path, int layout);

// Every layout's block from one reading of the file (index 1 to 10; 0 unused), created as
// readLineupNote creates it.
struct LineupNotesRead {
    std::array<LineupNoteBlock, LineupLayouts + 1> blocks;
    bool createdFile = false;
    FileStatus status;
    // The side caption of `layout`: its side line, or "Offense" for a block without one.
    QString side(int layout) const;
};
LineupNotesRead readLineupNotes(const QString &path);

// --- the layout bar and the switch between layouts ---

// The layout a pointer X over the layout bar (twips, as text) stands for: the whole part of
// X / 270 + 1, an empty text giving 1. The bar's last 15 twips and any place left of it name no
// layout.
std::optional<int> layoutAtPointer(const QString &pointerX);
// The pointer X that selects layout n: n x 270 - 50, as text.
QString layoutPointerX(int layout);
// The highlight box's Left over the cell of layout n (twips).
inline int layoutHighlightLeft(int layout) { return 270 * layout - 270; }
// CurrentLayout as the caption shows it: the number with a leading blank (" 3").
QString currentLayoutCaption(int layout);
// The layout a CurrentLayout caption names: 1 to 10, or 0 for none.
int shownLayout(const QString &currentLayoutCaption);

// Stores the box Tags into row `layout` (1 to 10; others are left alone): the number each Tag
// begins with, rounded halves to even; a Tag that is no number, or one beyond a key's range,
// stores 0.
void storeLineupBoxes(LineupGrid &grid, int layout, const LineupBoxTags &tags);
// The Tags that show row `layout`: each key as plain number text, "0" for an empty box.
LineupBoxTags lineupBoxTags(const LineupGrid &grid, int layout);

// What the layout bar's click knows of the team window: the layout shown and what its controls
// hold, where the pointer was, and whether a copy waits for its target.
struct LineupSwitchRequest {
    QString notesPath;  // lineupNotesFileName()
    int shownLayout = 0; // 0 while no layout has been shown
    LineupBoxTags boxTags;
    QString side;       // the side caption
    QString note;       // the note box's text
    QString pointerX;   // LayoutPointerX
    // A copy waits: it ends with every switch, and copies nothing while no layout is shown.
    bool copyMode = false;
};

// What the window shows after the switch.
struct LineupSwitchResult {
    // False when the pointer names no layout: nothing was saved, stored or changed, copy mode
    // included; the window leaves everything as it is.
    bool switched = false;
    int layout = 0;              // the layout now shown
    // Copy mode ended: the boxes keep the players they show, now layout `layout`'s (its row
    // already holds them), and the team is changed.
    bool copied = false;
    LineupBoxTags boxTags;       // the Tags to load into the boxes (when not copied)
    std::optional<QString> side; // the side caption to show; missing: the side stays as it is
    QString note;                // the note box's new text
    // The notes file was missing and is made anew (unless `status` says it could not be): empty
    // boxes show the side's position names.
    bool createdNotesFile = false;
    // The first failure of reading or rewriting the notes file, to be reported once. The switch
    // went on all the same: the other layouts' blocks are as they were, the boxes went into the
    // layout they showed, and the new layout is shown.
    FileStatus status;
    // The shown layout's side or note was changed and could not be written (`status` says why):
    // nothing was switched, stored or copied, so that the edit stays on the screen for another
    // try. `switched` is false.
    bool noteNotWritten = false;
};

// The layout bar's click: saves the shown layout's side and note into the notes file and its
// boxes into `grid`, then gives what shows the layout the pointer names (or, in copy mode, the
// shown players as that layout's, with its own side and note).
LineupSwitchResult switchLineupLayout(const LineupSwitchRequest &request, LineupGrid &grid);
