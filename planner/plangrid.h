#pragma once

#include "planner/plandocument.h"

class GridModel;

// Between a sheet's grid, where the window keeps the plan's cells, and the PlanSheet that the
// planner's files and arithmetic work on.
namespace PlanGrid {

// The grid's cells, every row and column, as a sheet (caption and notes left empty).
PlanSheet sheetFromGrid(const GridModel &grid);

// Puts the sheet's cells into the grid without raising its hooks: rows and columns as the sheet
// has them (the grid's limit of GridModel::MaxRows rows cuts the rest off), widths of the
// columns kept where they stand, new columns at the grid's default width. The current cell,
// selection and scroll position are brought back inside the grid. Returns the rows cut off.
int loadGrid(GridModel &grid, const PlanSheet &sheet);

} // namespace PlanGrid
