// The page loop of a report print: column strips and row pages, their cell texts and grid lines.
#include "platform/asker.h"
#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "printing/pagesetup.h"
#include "printing/previewtarget.h"
#include "printing/reportjob.h"
#include "shell/app.h"
#include "shell/frmstatus.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool pageBreakOn(App &app)
{
    return app.window<frmStatus>().PageBreak.Value() == CheckBox::Checked;
}

} // namespace

void ReportJob::setPrintFont()
{
    const GridModel &grid = *m_view.grid;
    PrintFont font;
    font.name = grid.fontName();
    font.size = grid.fontSize();
    font.bold = grid.fontBold();
    font.italic = grid.fontItalic();
    font.underline = grid.fontUnderline();
    m_target->setFont(font);
    m_target->setForeColor(m_view.gridColor);
}

// Page number lines use this font whatever the grid's font is, so their height can be measured
// once before the loop.
void ReportJob::setPageEndFont()
{
    PrintFont font;
    font.name = m_view.heading().font.name;
    font.size = 10;
    m_target->setFont(font);
    m_target->setForeColor(Qt::black);
}

// Each round prints one strip of columns over one run of rows and then picks what follows. Rows
// left over go on a new page with the same strip; otherwise the next strip starts again at row 0;
// after the last strip the key is printed and the job ended. A strip is therefore finished down
// all its pages before the columns to its right begin. A step that sets m_stop ends the loop, and
// run() carries out the matching end.
void ReportJob::pageLoop()
{
    const GridModel &grid = *m_view.grid;
    // The height a continuation page's page number line takes, for the too-tall-row test.
    setPageEndFont();
    m_pageLineHeight = m_target->TextHeight(QStringLiteral("Page  1"));
    for (;;) {
        m_percent = 0;
        setPrintFont();
        fitColumnStrip();
        // With 10000 twips of room and a strip of 6000, the strip starts 0, 4000 or 2000 twips
        // from the body's left edge for alignment 0, 1 or anything else.
        switch (m_view.headingAlignment) {
        case 0:
            m_stripLeft = m_bodyLeft;
            break;
        case 1:
            m_stripLeft = m_bodyLeft + (m_printableWidth - m_stripWidth);
            break;
        default:
            m_stripLeft = m_bodyLeft + (m_printableWidth - m_stripWidth) / 2;
            break;
        }
        // With grid lines on, the text pass fills only the first half of the progress bar and
        // drawPageLines the second.
        m_progressShare = m_view.gridLinesOn ? 0.5 : 1;
        if (m_view.setGridVisible)
            m_view.setGridVisible(false);
        drawPageText();
        if (m_stop != Stop::None)
            return;
        if (m_view.gridLinesOn) {
            drawPageLines();
            if (m_stop != Stop::None)
                return;
        }
        setPageEndFont();
        // rowFits left the first row that found no room here. fitColumnStrip sets it back to -1 in
        // the next round, so a stale row cannot cause another page.
        if (m_nextRow >= 0) {
            m_firstRow = m_nextRow;
            if (!endPage()) {
                m_stop = Stop::FinalStep;
                return;
            }
            m_nextLineY = m_setup.marginTwips(PageSetup::Top) + m_target->CurrentY() - m_borderY;
            numberNextPage();
        } else if (m_stripLast + 1 <= grid.cols() - 1) {
            startNextStrip();
            if (m_stop != Stop::None)
                return;
        } else {
            printKey();
            if (m_stop != Stop::None)
                return;
            endPrintJob();
            return;
        }
    }
}

void ReportJob::numberNextPage()
{
    // The count goes up whatever header is chosen, since the progress text and the number kept
    // with a held sheet use it too.
    ++m_pageNumber;
    if (m_headerKind != PageSetup::HeaderPageNumber)
        return;
    const QString text = QStringLiteral("Page ") + NumText::Str(m_pageNumber);
    printPageNumberLine(text);
    // rowFits takes the same two line heights off a fresh page's room, so the two must change
    // together.
    m_nextLineY += 2 * m_target->TextHeight(text);
}

void ReportJob::printPageNumberLine(const QString &text)
{
    m_target->setCurrentY(m_target->CurrentY() + m_target->TextHeight(text));
    m_target->setCurrentX(m_bodyLeft + m_printableWidth - m_target->TextWidth(text));
    m_target->Print(text);
}

// Row pages on the printer stay within one document, which is why NewPage is used there and not
// sendPageOut. False can only come from a preview.
bool ReportJob::endPage()
{
    if (!m_preview) {
        m_target->NewPage();
        return true;
    }
    return sendPageOut();
}

// Takes columns from m_stripFirst on for as long as they fit, and leaves m_stripLast and
// m_stripWidth for the drawing passes. Each column counts its width plus one pixel. With 9000
// twips of room, 15 twips a pixel and columns of 4000, 3000 and 3000, the sums are 4015, 7030 and
// 10045, so the strip ends after the second column at 7030.
void ReportJob::fitColumnStrip()
{
    GridModel &grid = *m_view.grid;
    const double px = m_twipsPerPixelX;
    m_stripWidth = 0;
    m_nextRow = -1;
    m_namesOnStrip = false;
    if (m_stripFirst != 0 && m_setup.NamesAllPages == 1) {
        // A name column that leaves no room beside it is not repeated on this strip.
        const double names = grid.colWidth(0) + px;
        if (m_printableWidth - names - px > 0) {
            m_namesOnStrip = true;
            m_stripWidth = names;
        }
    }
    if (m_stripWidth + grid.colWidth(m_stripFirst) + px >= m_printableWidth) {
        // The column gets what the names leave over: 9000 of room, 2015 of names and a pixel of 15
        // give 6970. The width is set in the grid because the text and line passes both read it
        // there.
        grid.setColWidth(m_stripFirst, int(NumText::roundHalfEven(m_printableWidth - m_stripWidth - px)));
        grid.setColAlignment(m_stripFirst, GridModel::AlignLeft);
        // The wait pointer comes off while the message waits for its answer.
        setWaiting(false);
        m_app.prompts().msgBox(QStringLiteral(
            "A column could not be printed completly since it was wider than the printer page.  Try changing your "
            "printer to landscape mode <File><Print><Setup> or try choosing a smaller font for the grid."));
        setWaiting(true);
    }
    m_stripLast = m_stripFirst;
    for (int c = m_stripFirst; c < grid.cols(); ++c) {
        const double share = grid.colWidth(c) + px;
        m_stripWidth += share;
        if (m_stripWidth > m_printableWidth) {
            m_stripWidth -= share;
            // Rounding the narrowed width up can push even the first column past the limit. It is
            // kept all the same, and the strip then counts as exactly the printable width.
            if (c == m_stripFirst) {
                m_stripLast = c;
                m_stripWidth = m_printableWidth;
            }
            break;
        }
        m_stripLast = c;
    }
}

bool ReportJob::headingRowRepeats() const
{
    // A leader report keeps its heading row on its first page only.
    return m_setup.StatHeadingsAllPages == 1 && m_view.tabCaptions[0] != QLatin1String("Leaders");
}

double ReportJob::rowHeightOnPage(int r) const
{
    return r == m_clippedRow ? m_clippedHeight : m_view.grid->rowHeight(r);
}

// Runs for each row in each column. m_rowsOnColumn starts at 0 in every column, so a row that is
// too tall for any page is clipped alike in all of them.
bool ReportJob::rowFits(int r)
{
    const double h = m_view.grid->rowHeight(r);
    if (m_rowY + h < m_bodyBottom)
        return true;
    // A row that would not fit on a fresh page either would be put off page after page: it goes
    // on its page alone, cut at the bottom. A fresh page of this report holds its page number
    // line and, above a row after the first, the repeated heading row.
    double freshRoom = m_bodyBottom - freshTop();
    if (m_headerKind == PageSetup::HeaderPageNumber)
        freshRoom -= 2 * m_pageLineHeight;
    if (r != 0 && headingRowRepeats())
        freshRoom -= m_view.grid->rowHeight(0) + (m_view.gridLinesOn ? m_twipsPerPixelY : 0);
    // Only the page's first row may be clipped; a tall row further down moves to the next page
    // first and is tested again there.
    if (r == m_firstRow && m_rowsOnColumn == 0 && h >= freshRoom) {
        m_clippedRow = r;
        // With m_rowY at 2000, the bottom at 14000 and 15 twips a pixel, the row keeps 11985. It
        // ends one pixel short of the bottom so that drawPageLines, which stops at the bottom,
        // still draws the line below it.
        m_clippedHeight = std::max(0.0, m_bodyBottom - m_rowY - m_twipsPerPixelY);
        return true;
    }
    m_nextRow = r;
    return false;
}

// Moves m_rowY down by the full row even when no text is drawn, because the next rowFits test and
// the grid lines depend on it.
void ReportJob::printCell(int r, int c, bool always)
{
    const GridModel &grid = *m_view.grid;
    const QString text = grid.textMatrix(r, c);
    const double height = rowHeightOnPage(r);
    // Centres the text in the row: a height of 300 and a text line of 240 give 30. The 270 added
    // afterwards brings the step back to exactly 300, so rounding never adds up down the page.
    const double offset = NumText::roundHalfEven((height - m_textLineHeight) / 2);
    m_rowY += offset;
    double x = 0;
    // The first column ignores its alignment in the grid and starts 20 twips in.
    if (c == 0) {
        x = m_columnX + 20;
    } else {
        switch (grid.colAlignment(c)) {
        case GridModel::AlignLeft:
            x = m_columnX + m_view.autoAdjustSpacing;
            break;
        case GridModel::AlignRight:
            x = m_columnX + grid.colWidth(c) - m_target->TextWidth(text) - m_view.autoAdjustSpacing;
            break;
        default:
            x = m_columnX + grid.colWidth(c) / 2.0 - m_target->TextWidth(text) / 2;
            break;
        }
    }
    // Columns and rows of 10 twips or less print no text, except in the repeated name column,
    // which passes `always`.
    if (always || (grid.colWidth(c) > 10 && grid.rowHeight(r) > 10)) {
        m_target->setCurrentX(x);
        m_target->setCurrentY(m_rowY + m_twipsPerPixelY);
        m_target->Print(text);
    }
    m_rowY += height - offset;
    if (m_view.gridLinesOn)
        m_rowY += m_twipsPerPixelY;
}

// Prints the page column by column, each one starting again at m_nextLineY. What it leaves in
// m_nextRow, m_rowY and the clipped row tells drawPageLines where the printed rows end, so the
// text pass must come first.
void ReportJob::drawPageText()
{
    GridModel &grid = *m_view.grid;
    m_columnX = m_stripLeft;
    m_headingRowRepeated = false;
    m_clippedRow = -1;
    const bool repeatHeadings = m_firstRow != 0 && headingRowRepeats();
    const double px = m_view.gridLinesOn ? m_twipsPerPixelX : 0;
    int lastRead = m_firstRow;
    for (int c = m_stripFirst; c <= m_stripLast; ++c) {
        if (!progressStep(c, true))
            return;
        m_rowY = m_nextLineY;
        m_textLineHeight = m_target->TextHeight(QStringLiteral("XXX"));
        if (c == m_stripFirst && m_namesOnStrip) {
            if (repeatHeadings)
                printCell(0, 0, true);
            m_rowsOnColumn = 0;
            for (int r = m_firstRow; r <= m_lastRow; ++r) {
                if (!rowFits(r))
                    break;
                printCell(r, 0, true);
                ++m_rowsOnColumn;
            }
            // The strip's own first column starts at the top again, beside the names just printed.
            m_rowY = m_nextLineY;
            m_columnX += grid.colWidth(0) + px;
        }
        if (repeatHeadings) {
            m_headingRowRepeated = true;
            printCell(0, c, false);
        }
        m_rowsOnColumn = 0;
        for (int r = m_firstRow; r <= m_lastRow; ++r) {
            if (!rowFits(r))
                break;
            printCell(r, c, false);
            ++m_rowsOnColumn;
            lastRead = r;
        }
        if (c < m_stripLast)
            m_columnX += grid.colWidth(c) + px;
    }
    // The grid's current cell ends on the last cell read, as reading it cell by cell leaves it.
    const GridModel::Quiet quiet(grid);
    grid.setCol(m_stripLast);
    grid.setRow(lastRead);
}

// Draws a line to the right of each column, a line under each row and a box around the whole. It
// repeats the text pass's steps, a pixel after each width or height, so a change to the spacing in
// one pass must be made in the other.
void ReportJob::drawPageLines()
{
    const GridModel &grid = *m_view.grid;
    double x = m_stripLeft;
    for (int c = m_stripFirst; c <= m_stripLast; ++c) {
        if (c == m_stripFirst && m_namesOnStrip) {
            x += grid.colWidth(0);
            m_target->Line(x, m_nextLineY, x, m_rowY);
            x += m_twipsPerPixelX;
        }
        if (!progressStep(c, false))
            return;
        x += grid.colWidth(c);
        m_target->Line(x, m_nextLineY, x, m_rowY);
        x += m_twipsPerPixelX;
    }
    // x has already moved one pixel past the last column's line.
    const double right = x - m_twipsPerPixelX;
    double y = m_nextLineY;
    // An m_nextRow of 25 means that row 24 is the last on this page; -1 means that the report's
    // last row was reached.
    const int lastPrinted = m_nextRow >= 0 ? m_nextRow - 1 : m_lastRow;
    for (int r = m_firstRow; r <= lastPrinted; ++r) {
        if (m_headingRowRepeated) {
            y += grid.rowHeight(0);
            if (y >= m_bodyBottom) {
                y -= grid.rowHeight(0);
                break;
            }
            m_target->Line(m_stripLeft, y, right, y);
            y += m_twipsPerPixelY;
            // The repeated heading has one line under it, so the flag is cleared after the first
            // round.
            m_headingRowRepeated = false;
        }
        const double h = rowHeightOnPage(r);
        y += h;
        if (y >= m_bodyBottom) {
            y -= h;
            break;
        }
        m_target->Line(m_stripLeft, y, right, y);
        y += m_twipsPerPixelY;
    }
    m_target->setCurrentX(m_stripLeft);
    m_target->setCurrentY(m_nextLineY);
    m_target->setFillStyle(PrintSurface::FillSolid);
    m_target->setFillStyle(PrintSurface::FillTransparent);
    // printCell added a pixel after the last row, so taking it off puts the box's lower edge on
    // that row's line.
    m_target->Line(m_stripLeft, m_nextLineY, right, m_rowY - m_twipsPerPixelY, PrintSurface::LineForm::Box);
}

bool ReportJob::progressStep(int c, bool textPass)
{
    m_view.status(textPass ? QStringLiteral("Rasterizing Text") : QStringLiteral("Rasterizing Graphics"));
    if (textPass) {
        // Column 2 of a strip from 0 to 4 gives 50, or 25 when grid lines follow. A strip of one
        // column is left out, as it would divide by zero, and stays at the 0 set by pageLoop.
        if (m_stripLast > m_stripFirst)
            m_percent = double(c - m_stripFirst) / (m_stripLast - m_stripFirst) * 100 * m_progressShare;
    } else {
        // A strip ending at column 0 has nothing left to draw after it: the bar is full.
        m_percent = m_stripLast == 0 ? 100 : double(c) / m_stripLast * 50 + 50;
    }
    ShowProgress(m_app, int(NumText::roundHalfEven(m_percent)), 1,
                 QStringLiteral("Printing Page ") + NumText::Str(m_pageNumber));
    if (textPass)
        m_app.window<frmStatus>().PageBreak.setVisible(true);
    // Lets pending input through; without it a Cancel click could not be seen before the job ends.
    QCoreApplication::processEvents();
    if (CancelRequested(m_app)) {
        // Left standing, the request would also cancel the next job at its first column.
        ClearCancelRequest(m_app);
        m_view.status(QStringLiteral("Printing cancelled"));
        m_stop = Stop::EndStep;
        return false;
    }
    return true;
}

// With the page break on and PaperMiser off, the next strip always takes a new sheet. Otherwise it
// goes below the last one if all its rows fit there, and only then keeps the same page number.
void ReportJob::startNextStrip()
{
    m_firstRow = 0;
    m_stripFirst = m_stripLast + 1;
    if (m_setup.PaperMiser == 1 || !pageBreakOn(m_app)) {
        // Below on the same page, unless the whole report would pass the bottom from there.
        const double start = m_target->CurrentY() + 200;
        // A start of 6000, a heading of 300 and the extra 100 give 6400. With rows of 240 and a
        // bottom of 14000, up to 31 rows fit (13840); a 32nd would reach 14080.
        double need = start + m_target->TextHeight(m_view.heading().text) + 100;
        const GridModel &grid = *m_view.grid;
        bool fits = true;
        for (int r = 0; r <= m_lastRow && fits; ++r) {
            need += grid.rowHeight(r);
            fits = need < m_bodyBottom;
        }
        if (fits) {
            m_nextLineY = start;
            return;
        }
        m_view.status(QStringLiteral(
            "New data extends past the current page.  Sending last page to the objPrint. Please wait..."));
        if (!sendPageOut()) {
            m_stop = Stop::FinalStep;
            return;
        }
        // The report goes on over a fresh sheet: it is the report's next page and, when page
        // numbers are chosen, says so as a row page does.
        m_nextLineY = m_target->CurrentY() + freshTop();
        numberNextPage();
        return;
    }
    ++m_pageNumber;
    if (!endPage()) {
        m_stop = Stop::FinalStep;
        return;
    }
    // The strip starts as far down as the first page's body did. numberNextPage is not used here
    // because it would also push the body further down.
    m_nextLineY = m_pageBodyTop;
    if (m_headerKind == PageSetup::HeaderPageNumber)
        printPageNumberLine(QStringLiteral("Page ") + NumText::Str(m_pageNumber));
}
