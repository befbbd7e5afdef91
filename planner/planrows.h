#pragma once

#include "planner/plandocument.h"

#include <QString>

// Moving and deleting whole rows of a sheet.
namespace PlanRows {

enum class Move { Up = 0, Down = 1 }; // the Table menu's indexes

inline const QString CannotMoveText = QStringLiteral(" Could not move row past the end of the grid");
inline const QString AddLinesMessage = QStringLiteral(
    "To add new lines press the down arrow on the keyboard or click in the right most cell and press ENTER");
inline const QString LastRowMessage = QStringLiteral("You can't delete the last row");

struct MoveResult {
    bool moved = false;
    int row = 0;         // the selection's first row afterwards: the moved row, or the row asked
    int column = 0;      // the current column afterwards: 0 when renumbered, else the last
    QString statusText;  // for the status line when the move was refused
    QString message;     // a message box to show (a refused Move Down)
    bool renumbered = false;
};

// Exchanges `row` with the row above (never row 1 or the heading row) or below (never the last
// row), every column included. Every empty cell first becomes one blank, also when the move is
// refused. With `autoNumber` a "#" column is numbered afresh afterwards.
MoveResult moveRow(PlanSheet &sheet, int row, Move direction, bool autoNumber);

struct DeleteResult {
    int deleted = 0;
    QString message; // "You can't delete the last row"
};

// Deletes the rows `first` to `last` (as the selection stands), the rows below moving up; the
// sheet keeps at least one row, and one row under the headings when the deletion starts below
// them (the last one selected; when it is the only one, nothing goes and the message says so).
// Nothing is renumbered.
DeleteResult deleteRows(PlanSheet &sheet, int first, int last);

// The same on a sheet of a plan, which is marked edited when rows went.
DeleteResult deleteRows(PlanDocument &plan, int sheet, int first, int last);

} // namespace PlanRows
