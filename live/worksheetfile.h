#pragma once

#include "live/livegamestate.h"

#include <QString>

// The worksheet file of one game, DataFolder + TeamStem + ".l" + the game number: the 45 values
// of LiveGameState one a line, then the posted, unposted and opponent logs, each after its
// marker line, then the event grid between "GRIDLOG [START]" and "GRIDLOG [END]", one row a
// line, every cell followed by a TAB. Lines 1 to 23 must be there; after any of lines 23 to 44
// the posted log's marker may already follow.
namespace WorksheetMarker {
inline const QString PostedLog = QStringLiteral("Posted Stat Log");
inline const QString UnpostedLog = QStringLiteral("UnPosted Stat Log");
inline const QString OpponentLog = QStringLiteral("Opponent Stat Log");
inline const QString GridStart = QStringLiteral("GRIDLOG [START]");
inline const QString GridEnd = QStringLiteral("GRIDLOG [END]");
} // namespace WorksheetMarker

// Where the reader stopped, which tells the window which of its own steps follow. The file
// ending (or failing) before the opponent log means the roster, abbreviations and spots are left
// alone; from InOpponentLog on they are applied.
enum class WorksheetStop {
    NotOpened,     // no file, or it cannot be opened: nothing was read
    InValues,      // the file ends, or line 37 is not a truth value, before "Posted Stat Log"
    InPostedLogs,  // the file ends inside the posted or the unposted log
    InOpponentLog, // the file ends inside the opponent log: there is no grid section
    NoGrid,        // the file ends right after "GRIDLOG [START]", before the heading row
    GridUnended,   // the grid runs to the end of the file without "GRIDLOG [END]" (columns not fitted)
    Complete,      // "GRIDLOG [END]" was reached
};

struct WorksheetReadResult {
    // The members read; the others keep their start values.
    LiveGameState state;
    // How many of lines 1..45 were read and are valid (23 up to 45 when the logs were reached).
    int valueLines = 0;
    // Lines between line 45 and "Posted Stat Log", one " looking for posted stat log" each.
    int surplusLines = 0;
    // A grid section was found: state.eventGrid then holds the stored heading row as row 0 and the rows.
    bool gridRead = false;
    WorksheetStop stop = WorksheetStop::NotOpened;
    // Why the file could not be opened or read; empty when it simply ended.
    QString errorString;
    // The file is there but damaged (of no bytes, or holding a NUL, which no worksheet the
    // program writes does): nothing of it was read, and stop is NotOpened.
    bool damaged = false;
    // The file ends inside a line, cut in the middle: that line was not read, as if the file
    // ended before it. A last line that is a marker lacks only its line end and is read.
    bool lastLineCut = false;
};

// folder + stem + ".l" + N, the number without blanks.
QString worksheetFileName(const QString &dataFolder, const QString &teamStem, int gameNumber);

// Reads the file as far as it goes; a damaged file is not read at all, and a last line without
// its line end (a cut in the middle of the line) is left out. Line 1 other than "0" or "1" reads "0"; the team names of
// lines 2 and 9 are not taken; line 37 must be a truth value. Log lines that are blank are
// dropped. A second "GRIDLOG [START]" in a row is passed over. Grid rows are split at TAB into
// 20 cells; the stored heading row comes back as row 0 (the titles when the file holds none).
WorksheetReadResult readWorksheetFile(const QString &path);

// The file's lines as written: 45 values, the logs with their markers, the grid section. A log
// line that reads like a marker gets a leading blank, so a reload does not split the logs there;
// an empty log gives one empty line. An empty grid is written with the titles as its heading row.
QStringList worksheetFileLines(const LiveGameState &state);
// Writes the whole file atomically: a failed write leaves the previous file whole. Returns false with errorString.
bool writeWorksheetFile(const QString &path, const LiveGameState &state, QString *errorString = nullptr);
