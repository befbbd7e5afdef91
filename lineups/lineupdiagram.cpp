#include "lineups/lineupdiagram.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "team/teamstate.h"

#include <QColor>
#include <algorithm>

namespace {

const QString EmptyBox = QStringLiteral("     ");

const QColor FieldLineColor(128, 128, 128);
// Black to the eye, but not colour 0.
const QColor OutlineColor(1, 0, 0);

QString uniformNumber(const QString &rosterInfo)
{
    const QStringList fields = rosterInfo.split(QLatin1Char('~'));
    return fields.size() >= 4 ? fields[3] : QString();
}

// A caption is placed by the box's alignment; the result is its left end.
double captionLeft(const PrintSurface &surface, const LineupFieldBox &box, double left, double scaleX)
{
    const double width = surface.TextWidth(box.caption);
    double x = left;
    if (box.alignment == LineupFieldBox::AlignRight)
        x = left + box.width * scaleX - width;
    else if (box.alignment == LineupFieldBox::AlignCenter)
        x = left + box.width * scaleX / 2 - width / 2;
    // The diagram font is larger than the box scaled down from the screen: a caption wider than
    // its box runs past the end away from its symbol, not over the symbol and the field beside it.
    if (box.byRightEdge)
        x = std::min(x, left + box.width * scaleX - width);
    return x;
}

void printCentredLine(PrintSurface &surface, const QString &line, double centre, double &y)
{
    surface.setCurrentX(centre - surface.TextWidth(line.trimmed()) / 2);
    surface.setCurrentY(y);
    surface.Print(line);
    y += surface.TextHeight(line);
}

// The note's lines end at a line break, or at the first blank once the line is wider than the
// limit; a word is never split.
void printNote(PrintSurface &surface, const QString &note, double centre, double top, double limit)
{
    double y = top;
    QString line;
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < note.size() && note[i + 1] == QLatin1Char('\n'))
                ++i;
            printCentredLine(surface, line, centre, y);
            line.clear();
            continue;
        }
        line += c;
        if (c == QLatin1Char(' ') && surface.TextWidth(line) > limit) {
            printCentredLine(surface, line, centre, y);
            line.clear();
        }
    }
    if (!line.isEmpty())
        printCentredLine(surface, line, centre, y);
}

} // namespace

std::array<QString, LineupPositions> lineupCaptions(const TeamLines &lines, int layout)
{
    std::array<QString, LineupPositions> captions;
    captions.fill(EmptyBox);
    if (layout < 1 || layout > 10)
        return captions;
    // A team line count beyond the arrays (a damaged file) reads no further than they go.
    const int last = std::min({lines.TeamLineCount, int(lines.PlayerKeys.size()) - 1,
                               int(lines.PlayerNames.size()) - 1, int(lines.PlayerRosterInfo.size()) - 1});
    for (int i = 0; i < LineupPositions; ++i) {
        const int key = lines.FieldLineups[layout][i + 1];
        if (key == 0)
            continue;
        for (int line = 3; line <= last; ++line) {
            if (NumText::Val(lines.PlayerKeys[line]) == key) {
                captions[i] = uniformNumber(lines.PlayerRosterInfo[line]) + QLatin1Char(' ') + lines.PlayerNames[line];
                break;
            }
        }
    }
    return captions;
}

LineupFieldView lineupFieldView(int layout, const QString &side, const QString &note,
                                const std::array<QString, LineupPositions> &captions,
                                const LineupFieldMetrics &metrics)
{
    LineupFieldView view;
    view.layoutCaption = NumText::Str(layout);
    view.sideCaption = side;
    view.note = note;
    view.fieldWidth = LineupFieldDesignWidth * metrics.fieldScaleX;
    view.fieldHeight = LineupFieldDesignHeight * metrics.fieldScaleY;
    const LineupSide placing = placingSide(side);
    for (int i = 0; i < LineupPositions; ++i) {
        const LineupPosition &position = lineupPosition(placing, i);
        LineupFieldBox &box = view.boxes[i];
        box.caption = captions[i];
        box.width = metrics.captionWidth ? metrics.captionWidth(box.caption) : 0;
        box.alignment = metrics.alignments[i];
        const bool byRightEdge = i >= FirstRightPlacedPosition;
        box.left = (byRightEdge ? position.place - box.width : position.place) * metrics.fieldScaleX;
        box.top = position.top * metrics.fieldScaleY;
        box.byRightEdge = byRightEdge;
        if (byRightEdge) {
            box.symbolLeft = position.symbolLeft * metrics.fieldScaleX;
            box.symbolTop = box.top;
        } else {
            box.symbolLeft = box.left - 315;
            box.symbolTop = box.top + 10;
        }
        box.symbolVisible = !box.caption.trimmed().isEmpty();
        // A long name stays on the field: the box is moved in from the edge it would run past,
        // and its symbol stays beside it (left of a box placed by its left edge, clear of the
        // right end of one placed by its right edge).
        if (box.width > 0) {
            const double inside = qBound(0.0, box.left, qMax(0.0, view.fieldWidth - box.width));
            if (inside != box.left) {
                if (byRightEdge)
                    box.symbolLeft = qMax(box.symbolLeft, inside + box.width + position.symbolLeft - position.place);
                else
                    box.symbolLeft += inside - box.left;
                box.left = inside;
            }
        }
    }
    // The quarterback's box stands below his symbol, scaled with the field like every other
    // box, so his name stays beside him on a window of any size.
    if (placing == LineupSide::Offence)
        view.boxes[11].top = OffenceQuarterbackTop * metrics.fieldScaleY;
    return view;
}

double lineupDiagramFontSize(double width)
{
    // Exactly 3000 twips falls between the tests; it takes the size of the range above.
    if (width > 10000)
        return 12;
    if (width > 4000)
        return 8;
    if (width >= 3000)
        return 7;
    return 5;
}

void setLineupDiagramFont(PrintSurface &surface, const PrintFont &positionFont, double width)
{
    PrintFont font = positionFont;
    font.strikethru = surface.FontStrikethru();
    font.size = lineupDiagramFontSize(width);
    surface.setFont(font);
}

void drawLineupDiagram(PrintSurface &surface, const LineupFieldView &view, const LineupDiagramCell &cell,
                       const LineupDiagramOptions &options,
                       const std::function<void(PrintSurface &, const LineupDiagramCell &)> &betweenPositionsAndNote)
{
    const double l = cell.left, t = cell.top, w = cell.width, h = cell.height;

    surface.setDrawWidth(10);
    if (options.showFieldLines) {
        if (options.playFieldLines) {
            for (const double x : {l + w / 4, l + w / 2, l + 3 * w / 4})
                surface.Line(x, t, x, t + h, FieldLineColor);
        }
        if (options.playHashMarks) {
            for (int i = 1; i <= 19; ++i) {
                const double p = NumText::roundHalfEven(i * w / 20);
                surface.Line(l + p, t + 3 * h / 20, l + p, t + 4 * h / 20, FieldLineColor);
                surface.Line(l + p, t + 16 * h / 20, l + p, t + 17 * h / 20, FieldLineColor);
            }
        }
    }
    surface.Line(l, t, l, t + h, OutlineColor);
    surface.Line(l, t + h, l + w, t + h, OutlineColor);
    surface.Line(l + w, t + h, l + w, t, OutlineColor);
    surface.Line(l + w, t, l, t, OutlineColor);

    const double sx = view.fieldWidth > 0 ? w / view.fieldWidth : 0;
    const double sy = view.fieldHeight > 0 ? h / view.fieldHeight : 0;
    surface.setDrawWidth(1);

    const QString number = view.layoutCaption.trimmed();
    if (NumText::Val(number) != 0) {
        surface.setCurrentX(l + 0.98 * w - surface.TextWidth(number));
        surface.setCurrentY(t + h - surface.TextHeight(number));
        surface.Print(number);
    }

    const QString mark = view.sideCaption.trimmed() == QLatin1String("Defense") ? QStringLiteral("X") : QString();
    const double diagramFontSize = surface.FontSize();
    for (const LineupFieldBox &box : view.boxes) {
        surface.setFillStyle(PrintSurface::FillTransparent);
        const double bx = l + box.left * sx;
        const double by = t + box.top * sy;
        // The printed caption is wider beside its field than the box on the screen: a long name
        // that would run past the diagram's outline is moved in, its symbol with it.
        const double x = captionLeft(surface, box, bx, sx);
        const double inside = qBound(l, x, qMax(l, l + w - surface.TextWidth(box.caption)));
        if (box.symbolVisible) {
            const double cx = l + (box.symbolLeft + box.symbolWidth / 2) * sx + (inside - x);
            const double cy = t + (box.symbolTop + box.symbolHeight / 2) * sy;
            surface.Circle(cx, cy, w / 100, QColor(Qt::black));
            surface.setFontSize(diagramFontSize - 4);
            surface.setCurrentX(cx - surface.TextWidth(mark) / 2);
            surface.setCurrentY(cy - surface.TextHeight(mark) / 2);
            surface.Print(mark);
            surface.setFontSize(diagramFontSize);
        }
        surface.setCurrentX(inside);
        surface.setCurrentY(by);
        surface.Print(box.caption);
    }

    if (betweenPositionsAndNote)
        betweenPositionsAndNote(surface, cell);

    if (options.printNotes) {
        setLineupDiagramFont(surface, options.positionFont, w);
        surface.setFontSize(surface.FontSize() + 2);
        printNote(surface, view.note, l + w / 2, t + h + 125, w - 1000);
    }
}

std::pair<int, int> LineupDiagramGrid::columnsAndRows(const QString &numberUpTag)
{
    const QString tag = numberUpTag.trimmed();
    if (tag.size() != 1 || tag[0] < QLatin1Char('0') || tag[0] > QLatin1Char('8'))
        return {1, 1};
    const int k = tag[0].digitValue();
    return {1 + k / 3, 1 + k % 3};
}

LineupDiagramGrid LineupDiagramGrid::of(const PrintSurface &surface, const LineupDiagramRequest &request)
{
    LineupDiagramGrid grid;
    std::tie(grid.columns, grid.rows) = columnsAndRows(request.numberUpTag);
    const double borderX = (surface.Width() - surface.ScaleWidth()) / 2;
    const double borderY = (surface.Height() - surface.ScaleHeight()) / 2;
    grid.printAreaLeft = request.marginLeft * 1440 - borderX;
    grid.printAreaWidth = surface.Width() - (request.marginLeft + request.marginRight) * 1440;
    // The top margin is not taken off the height: the cells keep the proportions they always had,
    // and keepAbove() shrinks them when a large top margin would push the last row off the page.
    grid.printAreaHeight = surface.Height() - request.marginBottom * 1440 - 800;
    grid.printAreaTop = request.marginTop * 1440 - borderY + 0.05 * grid.printAreaHeight;
    grid.diagramWidth = std::min(grid.printAreaWidth / grid.columns - 0.05 * grid.printAreaWidth,
                                 grid.printAreaHeight / grid.rows - 0.05 * grid.printAreaHeight);
    grid.diagramHeight = grid.diagramWidth * 5235 / 6445;
    if (grid.columns == 1)
        grid.columnOffset = grid.printAreaWidth / 2 - grid.diagramWidth / 2;
    else if (grid.columns == 2)
        grid.columnOffset = grid.printAreaWidth / 4 - grid.diagramWidth / 2;
    else if (grid.rows == 3)
        grid.columnOffset = grid.printAreaWidth / 6 - grid.diagramWidth / 2;
    else
        grid.columnOffset = grid.printAreaLeft;
    return grid;
}

LineupDiagramCell LineupDiagramGrid::cell(int column, int row, double pageTop) const
{
    return {printAreaWidth / columns * column + columnOffset,
            printAreaHeight / rows * row + pageTop + 0.01 * printAreaHeight,
            diagramWidth, diagramHeight};
}

void LineupDiagramGrid::keepAbove(double pageTop, double bottom)
{
    const LineupDiagramCell last = cell(0, rows - 1, pageTop);
    if (last.top + last.height <= bottom || printAreaHeight <= 0)
        return;
    // The last row's bottom lies printAreaHeight * reach below pageTop while the cells' height
    // follows the rows; when the width holds the cells smaller, they end higher still.
    const double proportion = 5235.0 / 6445;
    const double reach = double(rows - 1) / rows + 0.01 + proportion * (1.0 / rows - 0.05);
    printAreaHeight = std::max(0.0, (bottom - pageTop) / reach);
    diagramWidth = std::max(0.0, std::min(diagramWidth, printAreaHeight / rows - 0.05 * printAreaHeight));
    diagramHeight = diagramWidth * proportion;
    if (columns == 1)
        columnOffset = printAreaWidth / 2 - diagramWidth / 2;
    else if (columns == 2)
        columnOffset = printAreaWidth / 4 - diagramWidth / 2;
    else if (rows == 3)
        columnOffset = printAreaWidth / 6 - diagramWidth / 2;
}

LineupDiagramResult PrintLineupDiagrams(PrintSurface &surface, const LineupDiagramRequest &request)
{
    LineupDiagramResult result;
    bool ok = true;
    int copies = NumText::CInt(NumText::Val(request.copies), &ok);
    if (!ok) {
        result.errorNumber = NumText::OverflowError;
        result.errorText = QStringLiteral("Overflow");
        return result;
    }
    if (copies == 0)
        copies = 1;
    const QString heading =
        request.teamName + QStringLiteral(" vs ") + request.opponent + QStringLiteral(" played on ") + request.date;
    const int layoutCount = int(request.layouts.size());
    // A document a page on a printer; one file with every page on a file.
    PrintSurface::Command command(surface);
    try {
        LineupDiagramGrid grid = LineupDiagramGrid::of(surface, request);
        surface.setFont(request.drawing.positionFont);
        // The last row ends on the bottom margin at the lowest.
        grid.keepAbove(grid.printAreaTop + 1.5 * surface.TextHeight(heading),
                       surface.Height() - request.marginBottom * 1440 - (surface.Height() - surface.ScaleHeight()) / 2);
        const int majorCount = request.topToBottom ? grid.columns : grid.rows;
        const int minorCount = request.topToBottom ? grid.rows : grid.columns;
        for (int copy = 1; copy <= copies; ++copy) {
            int drawn = 0;
            do {
                surface.setFont(request.drawing.positionFont);
                const double headingHeight = surface.TextHeight(heading);
                if (request.printHeading) {
                    surface.setCurrentX(grid.printAreaLeft + grid.printAreaWidth / 2
                                        - surface.TextWidth(heading.trimmed()) / 2);
                    surface.setCurrentY(grid.printAreaTop - headingHeight);
                    surface.Print(heading);
                }
                const double pageTop = grid.printAreaTop + 1.5 * headingHeight;
                for (int major = 0; major < majorCount; ++major) {
                    for (int minor = 0; minor < minorCount && drawn < layoutCount; ++minor) {
                        const int column = request.topToBottom ? major : minor;
                        const int row = request.topToBottom ? minor : major;
                        const int index = drawn++;
                        const LineupDiagramCell cell = grid.cell(column, row, pageTop);
                        setLineupDiagramFont(surface, request.drawing.positionFont, cell.width);
                        std::function<void(PrintSurface &, const LineupDiagramCell &)> play;
                        if (request.drawPlay)
                            play = [&](PrintSurface &s, const LineupDiagramCell &c) { request.drawPlay(s, c, index); };
                        drawLineupDiagram(surface, request.layouts[index], cell, request.drawing, play);
                        ++result.diagrams;
                    }
                }
                const bool begun = surface.documentOpen();
                surface.EndDoc();
                if (begun)
                    ++result.documents;
            } while (drawn < layoutCount);
        }
    } catch (const RunError &error) {
        result.errorNumber = error.number();
        result.errorText = error.detail();
        // What was drawn still goes out; a printer that failed once may fail again here.
        PassOver([&] { surface.EndDoc(); });
    }
    try {
        command.end();
    } catch (const RunError &error) {
        if (result.errorNumber == 0) {
            result.errorNumber = error.number();
            result.errorText = error.detail();
        }
    }
    return result;
}
