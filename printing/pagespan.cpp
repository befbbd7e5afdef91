/*
 * Estimates how many pages the report grid will take and shows the result in the live viewer's
 * status line. Both entry points run the same measurement; they differ only in whether over-wide
 * columns are really narrowed in the grid. Without a live viewer nothing happens.
 */
#include "printing/pagespan.h"

#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "printing/pagesetuprecord.h"
#include "printing/reportprint.h"
#include "reports/frmlistbox.h"
#include "shell/printer.h"

#include <cmath>

QString PageSpanText(const PrintSurface &printer, const PageSetup &setup, GridModel &grid, bool narrow)
{
    const double pixel = std::round(printer.TwipsPerPixelX());
    const double borderY = (printer.Height() - printer.ScaleHeight()) / 2;
    const double top = setup.marginTwips(PageSetup::Top);
    const double width = printer.Width() - (setup.marginTwips(PageSetup::Left) + setup.marginTwips(PageSetup::Right));
    const double height = printer.Height() - (top + setup.marginTwips(PageSetup::Bottom));

    int across = 1;
    double strip = 0;
    const int last = grid.cols() - 1;
    for (int c = 0; c <= last; ++c) {
        double w = grid.colWidth(c);
        // The cut lets a column opening a strip fit, or stepping back below would repeat without
        // end. With a width of 10000 and a pixel of 15, a 12000 column counts as 9900 + 15 = 9915.
        if (w + pixel >= width) {
            w = NumText::roundHalfEven(width - 100);
            if (narrow)
                grid.setColWidth(c, int(w));
        }
        strip += w + pixel;
        if (strip > width) {
            ++across;
            strip = 0;
            // An overflowing last column needs no second measuring: its strip is already counted.
            if (c == last)
                break;
            --c; // this column opens the next strip
        }
    }

    int down = 1;
    // The first page starts from the printer's current position, later ones from the top margin
    // alone.
    double y = printer.CurrentY() + top - borderY;
    for (int r = 0; r < grid.rows(); ++r) {
        y += grid.rowHeight(r);
        if (y >= height) {
            ++down;
            y = top - borderY;
        }
    }
    if (across == 1)
        return QStringLiteral("Printout will fit across 1 page : Down ") + NumText::Str(down);
    return QStringLiteral("Printout will span across ") + NumText::Str(across) + QStringLiteral(" pages: Down ") +
           NumText::Str(down);
}

namespace {

void showPageSpan(App &app, bool narrow)
{
    frmListbox *viewer = LiveViewer(app);
    if (!viewer)
        return;
    viewer->setStatus(PageSpanText(PageLayoutPrinter(app), CurrentPageSetup(app), viewer->GridStats.model(), narrow));
}

} // namespace

void ShowPageSpan(App &app)
{
    showPageSpan(app, false);
}

void ShowPageSpanAndFit(App &app)
{
    showPageSpan(app, true);
}
