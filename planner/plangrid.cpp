/*
 * Copies cell text between a live grid and a PlanSheet, whole sheet at a time, so a change on one
 * side reaches the other only with the next copy.
 */
#include "planner/plangrid.h"

#include "platform/gridmodel.h"

namespace PlanGrid {

PlanSheet sheetFromGrid(const GridModel &grid)
{
    PlanSheet sheet;
    // The size is set before filling, since pasteRow drops values beyond the last column.
    sheet.setColumnCount(grid.cols());
    sheet.setRowCount(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList values;
        values.reserve(grid.cols());
        for (int c = 0; c < grid.cols(); ++c)
            values.append(grid.textMatrix(r, c));
        sheet.pasteRow(r, values);
    }
    return sheet;
}

int loadGrid(GridModel &grid, const PlanSheet &sheet)
{
    GridModel::Quiet quiet(grid);
    const int rows = qMin(sheet.rowCount(), int(GridModel::MaxRows));
    const int cols = qMin(sheet.columnCount(), int(GridModel::MaxCols));
    grid.setCols(cols);
    grid.setRows(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &row = sheet.row(r);
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, c < row.size() ? row.at(c) : QString());
    }
    // Columns over the limit are cut as well but not counted, so 0 only means that no row was
    // lost.
    return sheet.rowCount() - rows;
}

} // namespace PlanGrid
