#pragma once

#include "playbook/playbookstate.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

class PrintSurface;

// Where the frames of a play sheet stand. Lengths are twips from the top left corner of the
// printer's printable area, y growing downwards.

// Frames across and down a sheet.
struct SheetGrid {
    int columns = 1;
    int rows = 1;
};

// The grid the frames-per-page tag names: "0" to "8" give k / 3 + 1 columns and k % 3 + 1 rows
// ("5" is "2x3", two across and three down); any other text one frame.
SheetGrid sheetGridFor(const QString &framesTag);

struct GridPlace {
    int column = 0;
    int row = 0;
    bool operator==(const GridPlace &) const = default;
};
// Place `k` of a sheet, counted from 0 in fill order: rows left to right, or with `topToBottom`
// columns top to bottom.
GridPlace gridPlace(const SheetGrid &grid, int k, bool topToBottom);

// The room the margins leave.
struct SheetArea {
    double printableWidth = 0;  // the paper's width less the left and right margins
    double printableHeight = 0; // its height less the top and bottom margins, less 500
    double sheetLeft = 0;       // the left margin less the unprintable border
    double sheetTop = 0;        // the top margin less the unprintable border
};
// From the paper and printable sizes (twips) and the margins in inches (left, right, top, bottom).
SheetArea sheetArea(QSizeF paper, QSizeF printable, double left, double right, double top, double bottom);

// The frames' width, the same for every frame of a job: the smaller of the width and the height
// allowances; omitting the notes allows 1500 twips more height.
double frameWidthFor(const SheetArea &area, const SheetGrid &grid, bool omitNotes);
// The field's proportions.
double frameHeightFor(double frameWidth);
// FrameLeft: the frames of a row stand as a group centred on the printable width.
double frameLeftFor(const SheetArea &area, const SheetGrid &grid, double frameWidth, int column);
// SlotTop before any caption: rows spaced by the printable height over the rows.
double slotTopFor(const SheetArea &area, const SheetGrid &grid, double sheetTop, int row);

// The font size of the frames' texts: 5 points below 3000 twips, then 6 above 3000, 7 above
// 4000, 8 above 5000, 9 above 6000 and 10 above 10000; exactly 3000 keeps `current`.
double frameFontSize(double frameWidth, double current);
// SetFrameFont: that size on the printer, the text black.
void SetFrameFont(PrintSurface &printer, double frameWidth);

// One frame on the sheet and the scale from the team window's field to it.
struct PlayFrame {
    double left = 0;   // FrameLeft
    double top = 0;    // FrameTop
    double width = 0;  // FrameWidth
    double height = 0; // FrameHeight
    double scaleX = 1; // PrintScaleX: printer twips per twip of the field as shown, across
    double scaleY = 1; // PrintScaleY: the same down

    // The print point of a field place.
    QPointF printPoint(QPointF fieldPlace) const
    {
        return {left + fieldPlace.x() * scaleX, top + fieldPlace.y() * scaleY};
    }
};

// A symbol's field place: the centre of its image, moved 40 twips to the left.
QPointF symbolFieldPlace(const SymbolPlace &place, QSizeF imageSize);

// Whole rings 2, 7, 12, ... twips up to and including `limit`: the discs and filled marks are
// built of them.
template <typename F>
void forEachRing(double limit, F draw)
{
    for (int r = 2; r <= limit; r += 5)
        draw(r);
}
