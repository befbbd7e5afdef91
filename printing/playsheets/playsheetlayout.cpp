/*
 * Works out where the frames of a sheet stand. The grid and the area come first, the frame width
 * follows from both, and height, left edge and slot top are then derived from these. The functions
 * keep no state between calls; only SetFrameFont touches the printer.
 */
#include "printing/playsheets/playsheetlayout.h"

#include "platform/printsurface.h"

#include <algorithm>

SheetGrid sheetGridFor(const QString &framesTag)
{
    if (framesTag.size() == 1 && framesTag[0] >= QLatin1Char('0') && framesTag[0] <= QLatin1Char('8')) {
        // "7" gives 1 + 7 / 3 = 3 columns and 1 + 7 % 3 = 2 rows.
        const int k = framesTag[0].unicode() - '0';
        return {1 + k / 3, 1 + k % 3};
    }
    return {};
}

GridPlace gridPlace(const SheetGrid &grid, int k, bool topToBottom)
{
    // In a grid of 2 columns and 3 rows, place 4 is column 1, row 1 here, but column 0, row 2 when
    // filled by rows.
    if (topToBottom)
        return {k / grid.rows, k % grid.rows};
    return {k % grid.columns, k / grid.columns};
}

SheetArea sheetArea(QSizeF paper, QSizeF printable, double left, double right, double top, double bottom)
{
    // Halving the difference takes the unprintable border to be equal on opposite sides.
    const double borderX = (paper.width() - printable.width()) / 2;
    const double borderY = (paper.height() - printable.height()) / 2;
    SheetArea area;
    area.printableWidth = paper.width() - (left + right) * 1440;
    area.printableHeight = paper.height() - (top + bottom) * 1440 - 500;
    area.sheetLeft = left * 1440 - borderX;
    area.sheetTop = top * 1440 - borderY;
    return area;
}

double frameWidthFor(const SheetArea &area, const SheetGrid &grid, bool omitNotes)
{
    const double byWidth = area.printableWidth / grid.columns - area.printableWidth / 10;
    double byHeight = area.printableHeight / grid.rows - area.printableHeight / 10 + 500;
    if (omitNotes)
        byHeight += 1500;
    return std::min(byWidth, byHeight);
}

double frameHeightFor(double frameWidth) { return frameWidth * 5235 / 6445; }

double frameLeftFor(const SheetArea &area, const SheetGrid &grid, double frameWidth, int column)
{
    const double middle = area.sheetLeft + area.printableWidth / 2;
    // With 10000 printable and two frames of 4000 the gap is 500, so the group is 8500 wide and
    // starts 4250 left of the middle.
    const double gap = (0.9 * area.printableWidth - grid.columns * frameWidth) / 2;
    switch (grid.columns) {
    case 2:
        return middle - frameWidth - gap / 2 + column * (frameWidth + gap);
    case 3:
        return middle - 1.5 * frameWidth - gap + column * (frameWidth + gap);
    default:
        return middle - frameWidth / 2;
    }
}

double slotTopFor(const SheetArea &area, const SheetGrid &grid, double sheetTop, int row)
{
    return sheetTop + row * area.printableHeight / grid.rows + area.printableHeight / 100;
}

double frameFontSize(double frameWidth, double current)
{
    double size = current;
    // The tests run upwards and the last true one wins: 4500 sets 6, then 7.
    if (frameWidth < 3000)
        size = 5;
    if (frameWidth > 3000)
        size = 6;
    if (frameWidth > 4000)
        size = 7;
    if (frameWidth > 5000)
        size = 8;
    if (frameWidth > 6000)
        size = 9;
    if (frameWidth > 10000)
        size = 10;
    return size;
}

void SetFrameFont(PrintSurface &printer, double frameWidth)
{
    printer.setFontSize(frameFontSize(frameWidth, printer.FontSize()));
    printer.setForeColor(Qt::black);
}

QPointF symbolFieldPlace(const SymbolPlace &place, QSizeF imageSize)
{
    return {place.left + imageSize.width() / 2 - 40, place.top + imageSize.height() / 2};
}
