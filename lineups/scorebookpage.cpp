/*
 * Draws scorebook pages on a print surface, one document per copy. The run loops over the copies;
 * for each, it reads the settings, fits the columns and a square cell to the paper, and stores the
 * geometry in members. The drawing methods then read those members and work down the page: top
 * header, heading row, batter rows, summary rows. The geometry must therefore be complete before
 * the first drawing call. Text is measured in the surface's current font, so the font size has to
 * be set before a width or height is asked for. A RunError thrown on the way ends up as a number
 * in the result.
 */
#include "lineups/scorebookpage.h"

#include "platform/asker.h"
#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "platform/runerror.h"
#include "printing/margincheck.h"

#include <QList>
#include <algorithm>

namespace {

using S = ScorebookDesign;

// These sizes are in twips, 1440 to the inch: 200 is about 0.14 inch and 2000 about 1.4 inches.
constexpr double HeadingRowHeight = 200;
constexpr double SummaryRowHeight = 300;
constexpr double SideColumnMinimum = 225;
constexpr double PlayersColumnMinimum = 2000;
// The second line that doubles a row's top and the last row's bottom.
constexpr double DoubleLineGap = 5;

const QString ZeroBattersMessage = QStringLiteral("You can print a scorebook page with zero batters");
const QString PortraitHint =
    QStringLiteral("This page would print better in Protrait Mode.  Use the Printer Setup button below");
const QString LandscapeHint =
    QStringLiteral("This page would print better in Landscape Mode.  Use the Printer Setup button below");

double whole(double value) { return NumText::roundHalfEven(value); }

// A count box: a whole number, a text that is not a number being a type mismatch. Below 1 it
// counts as none, so a negative count cannot pass the zero check or divide a row by zero.
int countOf(const QString &text)
{
    const int count = NumText::CInt(NumText::CDbl(text));
    return count < 1 ? 0 : count;
}

// One column to the right of the innings. textWidth is a fixed floor measured once per copy, while
// width is set again on each pass of the fitting loop.
struct SideColumn {
    QString heading;
    double textWidth = 0; // of the heading and a blank at 6 points, rounded
    double width = 0;     // as fitted; the one width of the column on the whole page
};

// State of one print run. It keeps references to its arguments, and m_set points into the request,
// so all of them must outlive the run.
class ScorebookRun {
public:
    ScorebookRun(PrintSurface &surface, Asker &asker, ScorebookTeamView &team, const ScorebookPrintRequest &request)
        : m_p(surface), m_asker(asker), m_team(team), m_request(request), m_set(request.settings)
    {
    }

    ScorebookPrintResult run()
    {
        ScorebookPrintResult result;
        // Every copy a document on a printer; one file on a file.
        PrintSurface::Command command(m_p);
        try {
            // A count of 0 still prints one page.
            const int copies = NumText::CLng(whole(NumText::Val(m_set.copies)));
            for (int copy = 1; copy <= (copies == 0 ? 1 : copies); ++copy) {
                // The settings are the same for each copy, so going on after a refusal would only
                // show the same message again.
                if (!printCopy()) {
                    (m_noRoom ? result.noRoom : result.zeroBatters) = true;
                    break;
                }
                // Counted after printCopy() has ended the document, so a copy that fails halfway
                // is not included.
                ++result.pages;
            }
        } catch (const RunError &e) {
            // The error can come from the middle of dottedLine(), with the dotted style still set
            // and the document still open.
            result.errorNumber = e.number();
            // Leave the shared printer as a finished run would: solid lines, no document open.
            PassOver([&] { m_p.setDrawStyle(PrintSurface::DrawSolid); });
            PassOver([&] { m_p.EndDoc(); });
        }
        // Ending the command can fail too. It is called here, inside a try, so that its error
        // reaches the result, but an earlier error keeps its place because it came first.
        try {
            command.end();
        } catch (const RunError &e) {
            if (result.errorNumber == 0)
                result.errorNumber = e.number();
        }
        return result;
    }

private:
    // One page; false when the counts leave nothing to print.
    bool printCopy()
    {
        m_team.setStatusLine(scorebookPrintingStatus());
        // Half the difference between the paper and its printable area is the border on one side.
        // With a width of 12240 and a printable width of 11760 it is 240; a left indent of 0.5
        // inch then puts m_left at 720 - 120 = 600.
        const double borderX = (m_p.Width() - m_p.ScaleWidth()) / 2;
        const double borderY = (m_p.Height() - m_p.ScaleHeight()) / 2;
        const double leftIndent = NumText::Val(m_set.numbers[S::LeftIndentBox]);
        const double topIndent = NumText::Val(m_set.numbers[S::TopIndentBox]);
        // On paper 12240 wide, with 0.5 inch on either side, this leaves 12240 - 1440 - 100 =
        // 10700.
        const double usableWidth = m_p.Width() - (leftIndent + m_request.marginRight) * 1440 - 100;
        const double usableHeight = m_p.Height() - m_request.marginBottom * 1440 - 800;
        m_left = leftIndent * 1440 - borderX / 2;
        m_top = topIndent * 1440 - borderY / 2;

        // The font comes before the first measurement, since all the widths below depend on it.
        m_p.setFontName(m_set.font);
        m_innings = countOf(m_set.numbers[S::InningsBox]);
        m_batters = countOf(m_set.numbers[S::BattersBox]);
        m_subLines = countOf(m_set.numbers[S::SubLinesBox]);
        m_style = m_set.cellStyle;
        const bool anyHeaderItem = m_set.options[S::HeaderTeamName] || m_set.options[S::HeaderOpponent]
                                   || m_set.options[S::HeaderDate] || m_set.options[S::HeaderOwnItem];
        // With all header items off no height is reserved, and the heading row starts right at
        // m_top.
        m_headerHeight = anyHeaderItem ? 200 : 0;
        const double summaryA = m_set.options[S::SummaryFirstRow] ? SummaryRowHeight : 0;
        const double summaryB = m_set.options[S::SummarySecondRow] ? SummaryRowHeight : 0;

        // The fitting below measures at 6 points, because the final sizes depend on the cell that
        // it finds.
        m_p.setFontSize(6);
        measureNameColumns();
        m_wPlayers = std::max(PlayersColumnMinimum, m_p.TextWidth(m_set.columnHeading[1] + QLatin1Char(' ')));
        // The list is rebuilt for each copy; without the clear, a second copy would get its side
        // columns twice.
        m_side.clear();
        for (int j = S::FirstSideColumn; j < ScorebookColumns; ++j) {
            if (m_set.columnOn[j])
                m_side.append({m_set.columnHeading[j], whole(m_p.TextWidth(m_set.columnHeading[j] + QLatin1Char(' ')))});
        }

        // Fit the cells square; Auto Fit narrows them by widening the side columns, which only
        // works while there is a side column to widen.
        double sideMinimum = SideColumnMinimum;
        const bool autoFit = m_set.options[S::AutoFit] && !m_side.isEmpty();
        double cellWidth = 0;
        double rowHeight = 0;
        // Each Auto Fit pass raises the side minimum by one twip, which takes width from the
        // innings until a cell is no wider than a row is high. Say 8000 is left for 9 innings and
        // two side columns with short headings, and rows are 740 high: at 669 the cells are 6662 /
        // 9 = 740.2, at 670 they are 6660 / 9 = 740 and the loop ends. Columns whose text is wider
        // than the minimum keep their text width.
        for (;;) {
            m_sideWidth = 0;
            for (SideColumn &column : m_side) {
                column.width = std::max(column.textWidth, sideMinimum);
                m_sideWidth += column.width;
            }
            const double inningsWidth = whole(usableWidth - m_wPos - m_wPlayers - m_wNo - m_sideWidth);
            // This must stay ahead of the two divisions below. Zero innings are refused with the
            // same message as zero batters.
            if (m_innings == 0 || m_batters == 0) {
                m_asker.msgBox(ZeroBattersMessage, Mb::OK);
                return false;
            }
            cellWidth = inningsWidth / m_innings;
            rowHeight = (usableHeight - m_headerHeight - HeadingRowHeight - summaryA - summaryB) / m_batters;
            // Margins (and indents) that leave no room for the innings or the batters' rows would
            // draw the cells backwards over the names.
            if (inningsWidth <= 0 || rowHeight <= 0) {
                m_asker.msgBox(MarginsLeaveNoRoomText(), Mb::OK | Mb::Exclamation);
                // Tells run() which of the two refusals made printCopy() return false.
                m_noRoom = true;
                return false;
            }
            // A landscape page with cells over four times as wide as high gets the portrait hint,
            // for example 1000 by 200, ratio 5. A portrait page with a ratio below 0.8 gets the
            // landscape hint. Printing goes on after either. The flag matters inside this loop as
            // well, since Auto Fit may pass here hundreds of times.
            const double ratio = cellWidth / rowHeight;
            if (!m_hintShown && usableWidth > usableHeight && ratio > 4) {
                m_hintShown = true;
                m_asker.msgBox(PortraitHint, Mb::OK);
            }
            if (!m_hintShown && usableHeight > usableWidth && ratio < 0.8) {
                m_hintShown = true;
                m_asker.msgBox(LandscapeHint, Mb::OK);
            }
            if (cellWidth > rowHeight && autoFit) {
                sideMinimum += 1;
                continue;
            }
            break;
        }
        // The smaller side wins, so the cells are square and fit both ways. The spare room stays
        // empty at the right or at the bottom.
        m_cell = std::min(cellWidth, rowHeight);

        // Exactly 2000 takes the smaller size.
        m_baseSize = m_cell > 2000 ? 5 : 4;
        m_namesSize = 2 * m_baseSize;
        // Gives 6 for a base size of 4, and 7.5 rounded to 8 for a base size of 5.
        m_sideSize = whole(1.5 * m_baseSize);
        // The name columns are drawn at this larger size, so they are measured again. The cell
        // keeps the size fitted above.
        m_p.setFontSize(m_namesSize);
        measureNameColumns();
        const double playersWidth = m_p.TextWidth(m_set.columnHeading[1] + QLatin1Char(' '));
        // The Players column can only grow here; otherwise it keeps its fitted width, which is at
        // least the minimum.
        if (playersWidth > PlayersColumnMinimum)
            m_wPlayers = playersWidth;
        // From left to right the page holds number, players, position, innings, then side columns.
        // These two edges are the base for the x positions in the drawing methods.
        m_inningsLeft = m_left + m_wNo + m_wPlayers + m_wPos;
        m_sideLeft = m_inningsLeft + m_innings * m_cell;

        if (anyHeaderItem)
            drawTopHeader();
        // Each top edge is stored before the method that reads it runs: drawHeadingRow() needs
        // m_headingTop, and the batter and summary rows need m_firstRowTop.
        m_headingTop = m_top + m_headerHeight;
        drawHeadingRow();
        m_firstRowTop = m_headingTop + HeadingRowHeight;
        drawBatterRows();
        drawSummaryRows();
        // Ends this copy's document, so the next copy starts one of its own.
        m_p.EndDoc();
        return true;
    }

    // Measures at the current font size, so the caller sets that first. The 40 twips are padding.
    // A column that is switched off keeps its width and loses only its caption.
    void measureNameColumns()
    {
        m_wNo = whole(m_p.TextWidth(m_set.columnHeading[0]) + 40);
        m_wPos = whole(m_p.TextWidth(m_set.columnHeading[2]) + 40);
    }

    void line(double x1, double y1, double x2, double y2) { m_p.Line(x1, y1, x2, y2, Qt::black); }

    void dottedLine(double x1, double y1, double x2, double y2)
    {
        m_p.setDrawStyle(PrintSurface::DrawDot);
        line(x1, y1, x2, y2);
        // The rest of the drawing does not set a style and relies on finding it solid.
        m_p.setDrawStyle(PrintSurface::DrawSolid);
    }

    // An unfilled box as four lines.
    void box(double x1, double y1, double x2, double y2)
    {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    }

    void text(double x, double y, const QString &s)
    {
        m_p.setCurrentX(x);
        m_p.setCurrentY(y);
        m_p.Print(s);
    }

    // The top of a text standing centred in a band of that height.
    double centredTop(double top, double height) const
    {
        // Uses the height of a letter at the current font size, so set the size first. In a band
        // of 200, a text 180 high starts 10 below the top.
        return top + (height - m_p.TextHeight(QStringLiteral("A"))) / 2;
    }

    void drawTopHeader()
    {
        m_p.setFontSize(m_namesSize);
        double x = whole(m_left);
        // x moves on only when an item is printed, so an item switched off leaves no gap. From x =
        // 600, a text 1500 wide puts the next item at 600 + 1500 + 1000 = 3100.
        const auto item = [&](int option, const QString &s) {
            if (!m_set.options[option])
                return;
            text(x, m_top, s);
            x = whole(x + m_p.TextWidth(s) + 1000);
        };
        item(S::HeaderTeamName, QStringLiteral("Team: ") + m_request.teamName);
        item(S::HeaderOpponent, QStringLiteral("Opponent: ") + m_request.opponent);
        item(S::HeaderDate, QStringLiteral("Date: ") + m_request.date);
        item(S::HeaderOwnItem, m_request.txtHeader);
    }

    void drawHeadingRow()
    {
        const double t = m_headingTop;
        m_p.setFontSize(m_namesSize);
        box(m_left, t, m_inningsLeft, t + HeadingRowHeight);
        const double noSeparator = m_left + m_wNo;
        const double posSeparator = m_left + m_wNo + m_wPlayers;
        if (m_wNo > 0)
            line(noSeparator, t, noSeparator, t + m_cell);
        if (m_wPos > 0)
            line(posSeparator, t, posSeparator, t + m_cell);

        const double y = centredTop(t, HeadingRowHeight);
        // Centres a heading between two column edges; a column that is off gets no text.
        const auto caption = [&](int j, double from, double to) {
            if (m_set.columnOn[j])
                text((from + to) / 2 - m_p.TextWidth(m_set.columnHeading[j]) / 2, y, m_set.columnHeading[j]);
        };
        caption(0, m_left, noSeparator);
        caption(1, noSeparator, posSeparator);
        caption(2, posSeparator, m_inningsLeft);

        for (int k = 1; k <= m_innings; ++k) {
            const double x = m_inningsLeft + (k - 1) * m_cell;
            box(x, t, x + m_cell, t + HeadingRowHeight);
            const QString number = NumText::Str(k);
            text(x + m_cell / 2 - m_p.TextWidth(number) / 2, y, number);
        }

        if (m_sideWidth > 0) {
            m_p.setFontSize(m_sideSize);
            // Computed again because the smaller font changes the text height.
            const double sideY = centredTop(t, HeadingRowHeight);
            double x = m_sideLeft;
            for (const SideColumn &column : m_side) {
                // x is moved to the column's right edge first, so half the width is taken off
                // again to find the centre.
                x += column.width;
                text(x - column.width / 2 - m_p.TextWidth(column.heading) / 2, sideY, column.heading);
                line(x, t, x, t + HeadingRowHeight);
            }
            line(m_sideLeft, t, m_sideLeft + m_sideWidth, t);
        }
    }

    void drawBatterRows()
    {
        const double s = m_cell;
        // The sub lines cut a row into one band more than their number: three lines in a row of
        // 740 give four bands of 185. With none, the band is the whole row.
        const double band = s / (m_subLines + 1);
        const double l = m_left;
        const double i = m_inningsLeft;
        const double r = m_sideLeft;
        const double w = m_sideWidth;
        const double fillCount = NumText::Val(m_set.numbers[S::FillCountBox]);
        for (int row = 0; row < m_batters; ++row) {
            const double y = m_firstRowTop + row * s;
            const bool last = row == m_batters - 1;

            line(l, y, l, y + s);
            line(i, y + s, i, y);
            line(l, y + s, i, y + s);
            line(i, y, l, y);
            // The double line lies above the row's top edge. The last row has no row below to
            // supply one, so it gets its own just inside its bottom edge.
            line(i, y - DoubleLineGap, l, y - DoubleLineGap);
            if (last)
                line(l, y + s - DoubleLineGap, i, y + s - DoubleLineGap);
            for (int q = 1; q <= m_subLines; ++q) {
                // Under the names the first sub line is solid and the later ones dotted; in the
                // side columns below they are all solid.
                if (q == 1)
                    line(l, y + q * band, i, y + q * band);
                else
                    dottedLine(l, y + q * band, i, y + q * band);
            }
            line(l + m_wNo, y, l + m_wNo, y + s);
            line(l + m_wNo + m_wPlayers, y, l + m_wNo + m_wPlayers, y + s);

            // Names stop at the shortest of the batter rows, the roster and the fill count: with
            // 15 rows, 12 players and a count of 9, rows 0 to 8 are filled.
            if (m_set.options[S::AutoFillNames] && row < m_team.rosterCount() && row < fillCount)
                fillName(row, y, band);

            if (!m_side.isEmpty()) {
                m_p.setFontSize(m_sideSize);
                double x = r;
                for (const SideColumn &column : m_side) {
                    x += column.width;
                    line(x, y, x, y + s);
                }
                line(r, y, r, y + s);
                line(r, y + s, r + w, y + s);
                line(r + w, y + s, r + w, y);
                // Runs back over the innings as far as their left edge, not just over the side
                // columns.
                line(r + w, y, i, y);
                line(r + w, y - DoubleLineGap, i, y - DoubleLineGap);
                if (last)
                    line(r, y + s - DoubleLineGap, r + w, y + s - DoubleLineGap);
                for (int q = 1; q <= m_subLines; ++q)
                    line(r, y + q * band, r + w, y + q * band);
            }

            for (int c = 0; c < m_innings; ++c)
                drawCell(i + c * s, y, last);
        }
    }

    void fillName(int row, double y, double band)
    {
        // This moves the selection in the team window. The number and the position code come from
        // the fields it returns, the name from the roster entry itself.
        const ScorebookPlayer player = m_team.selectRosterEntry(row);
        m_p.setFontSize(m_namesSize);
        // Shrinks the font until a line fits the band, but not below 6. The size starts at 8 or
        // 10, so steps of 2 land exactly on 6. The smaller size is kept for the following rows and
        // the summary labels; the next copy sets it afresh.
        while (m_namesSize > 6 && m_p.TextHeight(QStringLiteral("A")) > band) {
            m_namesSize -= 2;
            m_p.setFontSize(m_namesSize);
        }
        // The name stands in the middle of the row's first band, leaving the bands below it blank.
        const double top = y + band / 2 - m_p.TextHeight(QStringLiteral("A")) / 2;
        const double l = m_left;
        // A long name is cut to the Players column, so it never runs over the position code.
        QString name = m_team.rosterEntry(row);
        // 100 is the inset at which the name starts and 40 stays free on the right, so a column of
        // 2000 holds a name up to 1860 wide.
        const double room = m_wPlayers - 100 - 40;
        while (!name.isEmpty() && m_p.TextWidth(name) > room)
            name.chop(1);
        text(l + m_wNo + 100, top, name);
        if (!player.number.isEmpty())
            text(l + m_wNo / 2 - m_p.TextWidth(player.number) / 2 - 10, top, player.number);

        QString code;
        // Must match the line-up captions character for character: number, one blank, name.
        const QString caption = player.number + QLatin1Char(' ') + player.name;
        const QStringList captions = m_team.positionCaptions();
        // The bound covers both a short caption list and the 15 known codes. The search does not
        // stop at a match, so for a player in several boxes the last one decides.
        for (int box = 0; box < std::min<qsizetype>(15, captions.size()); ++box) {
            if (captions[box] == caption)
                code = scorebookPositionCode(box);
        }
        if (!code.isEmpty())
            text((l + m_wNo + m_wPlayers + m_inningsLeft) / 2 - m_p.TextWidth(code) / 2, top, code);
    }

    // Draws one inning cell with its top left corner at x, y. The frame comes last, over the
    // figure and the labels.
    void drawCell(double x, double y, bool lastRow)
    {
        const double s = m_cell;
        drawFigure(x, y);

        m_p.setFontSize(m_baseSize);
        // Only the labels switched on are collected, so they share the cell's height evenly
        // without gaps.
        QStringList labels;
        for (int j = 0; j < ScorebookHitLabels; ++j) {
            if (m_set.hitOn[j])
                labels << m_set.hitLabel[j];
        }
        // Labels end 20 twips short of the right edge. Four of them in a cell of 740 start at 0,
        // 185, 370 and 555. With no labels the loop does not run, so nothing is divided by zero.
        for (qsizetype j = 0; j < labels.size(); ++j)
            text(x + s - 20 - m_p.TextWidth(labels[j]), y + s * j / labels.size(), labels[j]);

        if (m_set.options[S::BallStrikeBoxes]) {
            const double side = s / 10;
            const double x0 = whole(x + 0.5 * s);
            const double y0 = whole(y + 0.7 * s);
            const double x1 = whole(x0 + side);
            const double x2 = whole(x1 + side);
            const double y1 = whole(y0 + side);
            // Two boxes above three, lined up on the right. In a cell of 740 at 0, 0 a side is 74,
            // the upper boxes start at x 444 and 518 with y 518, and the lower ones at 370, 444
            // and 518 with y 592.
            const std::pair<double, double> corners[] = {{x1, y0}, {x2, y0}, {x0, y1}, {x1, y1}, {x2, y1}};
            for (const auto &[cx, cy] : corners) {
                line(cx, cy, cx + side, cy);
                line(cx + side, cy, cx + side, cy + side);
                line(cx + side, cy + side, cx, cy + side);
                line(cx, cy + side, cx, cy);
            }
        }
        // The centre is a fifth of the cell from the left and bottom edges and the radius a ninth,
        // so the circle stays clear of the frame.
        if (m_set.options[S::OutCircle])
            m_p.Circle(whole(x + 0.2 * s), whole(y + 0.8 * s), s / 9, QColor(Qt::black));

        line(x, y, x, y + s);
        line(x, y + s, x + s, y + s);
        line(x + s, y + s, x + s, y);
        line(x + s, y, x, y);
        line(x + s, y - DoubleLineGap, x, y - DoubleLineGap);
        if (lastRow)
            line(x, y + s - DoubleLineGap, x + s, y + s - DoubleLineGap);
    }

    // The base paths of the cell style, hung from its reference point. Styles outside 0 to 3
    // (the dialog offers none) draw no figure.
    void drawFigure(double x, double y)
    {
        const double s = m_cell;
        const double t = s / 3;
        const double f = s / 5;
        // g is twice f, so the points at py, py - f and py - g make a square standing on its
        // corner. In a cell of 740, f is 148 and g 296.
        const double g = s / 2.5;
        const double a = m_style == 2 ? 0.5 : 0.45;
        const double b = m_style == 3 ? 0.75 : 0.7;
        // The reference point is the lowest corner of the figure's diamond, and the other points
        // are measured up and sideways from it.
        const double px = whole(x + a * s);
        const double py = whole(y + b * s);
        switch (m_style) {
        case 0:
        case 1:
            dottedLine(px, py, px - t, py - t);
            dottedLine(px, py, px + t, py - t);
            dottedLine(px - f, py - f, px, py - g);
            dottedLine(px + f, py - f, px, py - g);
            // Goes over the outer part of the dotted line, so that only the stretch from the
            // reference point to the inner corner still looks dotted.
            line(px - f, py - f, px - t, py - t);
            line(px + f, py - f, px + t, py - t);
            // The angles are in radians, giving the upper half of a circle. Centre and radius are
            // chosen so that its ends meet the two slanted lines at px - t and px + t.
            m_p.Circle(px, py - t, t, QColor(Qt::black), 0.0, 3.14159);
            if (m_style == 1) {
                // Positions of the digits 1 to 9 as fractions of the cell; the two tables are read
                // in step. Digit 3 has 0.70 and 0.45, which in a cell of 740 is 518 across and 333
                // down.
                static constexpr double u[] = {0.43, 0.43, 0.70, 0.55, 0.15, 0.30, 0.22, 0.43, 0.63};
                static constexpr double v[] = {0.45, 0.73, 0.45, 0.30, 0.45, 0.30, 0.20, 0.10, 0.20};
                m_p.setFontSize(m_baseSize);
                for (int n = 0; n < 9; ++n)
                    text(x + u[n] * s, y + v[n] * s, QString::number(n + 1));
            }
            break;
        case 2:
            line(px, py, px - f, py - f);
            line(px, py, px + f, py - f);
            line(px - f, py - f, px, py - g);
            line(px + f, py - f, px, py - g);
            // These four lines run on to the cell's edges, where they meet those of the
            // neighbouring cells and form a continuous grid.
            line(px, py, px, y + s);
            line(px, py - g, px, y);
            line(px - f, py - f, x, py - f);
            line(px + f, py - f, x + s, py - f);
            break;
        case 3:
            dottedLine(px, py, px - t, py - t);
            dottedLine(px, py, px + t, py - t);
            // The top corner is 2 * t above the reference point. At 0.75 of the height that leaves
            // about 0.08 of the cell above it.
            dottedLine(px - t, py - t, px, py - 2 * t);
            dottedLine(px + t, py - t, px, py - 2 * t);
            break;
        default:
            break;
        }
    }

    void drawSummaryRows()
    {
        // The rows start directly under the last batter row, in the height that printCopy() held
        // back for them.
        const double bottom = m_firstRowTop + m_batters * m_cell;
        const bool rowA = m_set.options[S::SummaryFirstRow];
        if (rowA)
            drawSummaryRow(bottom, m_set.summary[0] + QLatin1Char('/') + m_set.summary[1], false);
        // The second row moves up when the first is off. It repeats the side headings only when
        // the first row is printed too.
        if (m_set.options[S::SummarySecondRow])
            drawSummaryRow(rowA ? bottom + SummaryRowHeight : bottom,
                           m_set.summary[2] + QLatin1Char('/') + m_set.summary[3], rowA);
    }

    void drawSummaryRow(double y, const QString &label, bool withHeadings)
    {
        const double h = SummaryRowHeight;
        m_p.setFontSize(m_namesSize);
        box(m_left, y, m_inningsLeft, y + h);
        text(m_left + 100, centredTop(y, h), label);
        for (int k = 1; k <= m_innings; ++k) {
            const double x = m_inningsLeft + (k - 1) * m_cell;
            box(x, y, x + m_cell, y + h);
            // Splits each inning's box in half, as the label names two items.
            line(x + m_cell / 2, y, x + m_cell / 2, y + h);
        }
        if (m_sideWidth > 0) {
            m_p.setFontSize(m_sideSize);
            double x = m_sideLeft;
            for (const SideColumn &column : m_side) {
                x += column.width;
                line(x, y, x, y + h);
                if (withHeadings)
                    text((x - column.width + x) / 2 - m_p.TextWidth(column.heading) / 2, centredTop(y, h),
                         column.heading);
            }
            const double right = m_sideLeft + m_sideWidth;
            line(m_sideLeft, y, m_sideLeft, y + h);
            line(m_sideLeft, y + h, right, y + h);
            line(right, y + h, right, y);
            // Closes the top across the innings and the side columns in one stroke.
            line(right, y, m_inningsLeft, y);
        }
    }

    PrintSurface &m_p;
    Asker &m_asker;
    ScorebookTeamView &m_team;
    const ScorebookPrintRequest &m_request;
    const ScorebookDesign &m_set;

    // Over the whole run.
    bool m_hintShown = false;
    // Set once and not cleared, as the run ends with the refusal.
    bool m_noRoom = false;
    // One page's geometry, in twips, and its font sizes in points.
    int m_innings = 0;
    int m_batters = 0;
    int m_subLines = 0;
    int m_style = 0;
    double m_left = 0;
    double m_top = 0;
    double m_headerHeight = 0;
    double m_wNo = 0;
    double m_wPlayers = 0;
    double m_wPos = 0;
    QList<SideColumn> m_side;
    double m_sideWidth = 0;
    // Side of the square cell, which is also the height of a batter row.
    double m_cell = 0;
    double m_baseSize = 4;
    // May shrink while names are filled in, so it does not always equal twice m_baseSize.
    double m_namesSize = 8;
    double m_sideSize = 6;
    double m_inningsLeft = 0;
    double m_sideLeft = 0;
    double m_headingTop = 0;
    double m_firstRowTop = 0;
};

} // namespace

QString scorebookPositionCode(int box)
{
    static const char *const codes[] = {"3C", "C",  "G",  "G",  "F",  "F",  "2F", "3F",
                                        "2F", "3F", "2G", "3G", "2G", "3G", "2C"};
    // Both bounds are checked before the table is read. Box 14 gives the last code; box 15 or a
    // negative number gives an empty string, for which fillName() prints nothing.
    return box >= 0 && box < 15 ? QString::fromLatin1(codes[box]) : QString();
}

ScorebookPrintResult printScorebookPage(PrintSurface &surface, Asker &asker, ScorebookTeamView &team,
                                        const ScorebookPrintRequest &request)
{
    // A new run object for each call, so the orientation hint can appear again the next time a
    // page is printed.
    return ScorebookRun(surface, asker, team, request).run();
}
