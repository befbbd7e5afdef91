#include "planner/planrows.h"

#include "planner/plantimes.h"

#include <algorithm>

namespace PlanRows {

MoveResult moveRow(PlanSheet &sheet, int row, Move direction, bool autoNumber)
{
    MoveResult result;
    for (int c = 0; c < sheet.columnCount(); ++c) {
        for (int r = 0; r < sheet.rowCount(); ++r) {
            if (sheet.cell(r, c).isEmpty())
                sheet.setCell(r, c, QStringLiteral(" "));
        }
    }
    const int last = sheet.rowCount() - 1;
    result.row = row;
    if (direction == Move::Up ? row > 1 && row <= last : row >= 0 && row < last) {
        const int target = direction == Move::Up ? row - 1 : row + 1;
        sheet.swapRows(row, target);
        result.moved = true;
        result.row = target;
    } else {
        result.statusText = CannotMoveText;
        if (direction == Move::Down)
            result.message = AddLinesMessage;
    }
    if (autoNumber)
        result.renumbered = PlanTimes::renumberRows(sheet);
    // The fill's walk ends in the last column; renumbering leaves column 0 current.
    result.column = autoNumber ? 0 : sheet.columnCount() - 1;
    return result;
}

DeleteResult deleteRows(PlanSheet &sheet, int first, int last)
{
    DeleteResult result;
    if (sheet.rowCount() == 1) {
        result.message = LastRowMessage;
        return result;
    }
    if (first < 0 || last < first || first >= sheet.rowCount())
        return result;
    int count = std::min(last, sheet.rowCount() - 1) - first + 1;
    // Rows under the headings: one of them always stays, so the sheet keeps a row to type in.
    // With the headings left alone the current cell stood on them, and the next digit typed or
    // Delete on the grid went into a heading.
    if (first >= 1) {
        const int room = sheet.rowCount() - 2;
        if (room <= 0) {
            result.message = LastRowMessage;
            return result;
        }
        count = std::min(count, room);
    }
    result.deleted = sheet.removeRows(first, count);
    return result;
}

DeleteResult deleteRows(PlanDocument &plan, int sheet, int first, int last)
{
    const DeleteResult result = deleteRows(plan.sheet(sheet), first, last);
    // A deletion is a change like any other: closing must ask before it is lost.
    if (result.deleted > 0)
        plan.markEdited();
    return result;
}

} // namespace PlanRows
