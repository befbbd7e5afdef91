#pragma once

#include <QString>

class GridModel;
class PrintSurface;
struct PageSetup;

// How many pages across and down the grid takes on the printer with the page setup's margins,
// as the status line says it. Every column too wide for one page counts as W - 100 twips wide;
// with `narrow` the grid's column takes that width too.
QString PageSpanText(const PrintSurface &printer, const PageSetup &setup, GridModel &grid, bool narrow);
