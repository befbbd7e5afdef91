#pragma once

#include "lineups/lineuppositions.h"
#include "platform/printsurface.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

struct TeamLines;

// The team window's field picture at design size, in twips.
inline constexpr double LineupFieldDesignWidth = 6330;
inline constexpr double LineupFieldDesignHeight = 5235;

// One position box of the Line Up tab and the player symbol beside it, in twips of the shown
// field (origin at the field picture's top left corner).
struct LineupFieldBox {
    enum Alignments : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    QString caption; // as the box shows it, blanks kept
    double left = 0;
    double top = 0;
    double width = 0;
    int alignment = AlignLeft;
    double symbolLeft = 0;
    double symbolTop = 0;
    double symbolWidth = 180;
    double symbolHeight = 165;
    bool symbolVisible = false;
    // Placed by its right edge, its symbol to its right (the backs and slots of the offence).
    bool byRightEdge = false;
};

// One layout as the Line Up tab shows it: what a diagram is a copy of.
struct LineupFieldView {
    QString layoutCaption; // the layout number with its leading blank (" 3")
    QString sideCaption;   // "Offense" or "Defense"
    QString note;          // lines joined by CR LF
    std::array<LineupFieldBox, LineupPositions> boxes;
    // The field picture's run-time size.
    double fieldWidth = LineupFieldDesignWidth;
    double fieldHeight = LineupFieldDesignHeight;
};

// How the team window shows its field: its scales and its position boxes' font.
struct LineupFieldMetrics {
    double fieldScaleX = 1;
    double fieldScaleY = 1;
    // The width in twips a box takes for a caption (the boxes size themselves to their text in
    // the position font); none gives 0.
    std::function<double(const QString &)> captionWidth;
    // The boxes' alignments; the team window's boxes are left aligned.
    std::array<int, LineupPositions> alignments{};
};

// The captions layout `layout` (1..10) puts into the boxes: the placed player as uniform number,
// one blank and name; five blanks for an empty box and for a key no player line holds. The
// number is the fourth "~" field of the player's roster info, empty when there is none.
std::array<QString, LineupPositions> lineupCaptions(const TeamLines &lines, int layout);

// A layout on the field as the Line Up tab shows it once its side is set: the boxes and symbols
// placed for the side from the position table, scaled, the offence quarterback box at its fixed
// Top, and a symbol shown beside every box whose caption is not blank.
LineupFieldView lineupFieldView(int layout, const QString &side, const QString &note,
                                const std::array<QString, LineupPositions> &captions,
                                const LineupFieldMetrics &metrics);

// Where one diagram goes on the page, in twips of the printer's coordinates.
struct LineupDiagramCell {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What a diagram draws besides the outline and the positions.
struct LineupDiagramOptions {
    bool showFieldLines = true; // the line-up dialog's gate for yard lines and hash marks
    bool playFieldLines = true; // the play-printing options' "Show Field Lines"
    bool playHashMarks = true;  // the play-printing options' "Show Hash Marks"
    bool printNotes = false;
    PrintFont positionFont;     // the team window's position boxes' font
};

// The caption size for a diagram `width` twips wide: 5 points below 3000, 7 up to 4000, 8 up to
// 10000, 12 above.
double lineupDiagramFontSize(double width);
// Sets the printer font of the position names for a diagram `width` twips wide.
void setLineupDiagramFont(PrintSurface &surface, const PrintFont &positionFont, double width);

// Draws one diagram into the cell: yard lines and hash marks when asked for, the outline, the
// layout number in the bottom right corner, a circle per shown symbol (an "X" in it on defence),
// every box's caption at its scaled place, and the note below the field when asked for. The
// note is not clipped. `betweenPositionsAndNote` runs after the positions and before the note:
// the place where a playbook play will be drawn into the cell. Expects the diagram font set.
// Printer failures pass on as RunError.
void drawLineupDiagram(PrintSurface &surface, const LineupFieldView &view, const LineupDiagramCell &cell,
                       const LineupDiagramOptions &options,
                       const std::function<void(PrintSurface &, const LineupDiagramCell &)>
                           &betweenPositionsAndNote = {});

// The printing dialog's choices for a diagram run, and the layouts to print.
struct LineupDiagramRequest {
    QString copies = QStringLiteral("1"); // the copies box as typed
    QString numberUpTag;                  // the "Diagrams Per Page" option's index "0".."8"
    bool topToBottom = false;             // "Print from Top to Bottom"
    bool printHeading = true;
    QString teamName;
    QString opponent;
    QString date;
    // The page setup's margins in inches, already settled against the printer's borders.
    double marginLeft = 0.5;
    double marginRight = 0.5;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    LineupDiagramOptions drawing;
    // The chosen layouts in the list's order, drawn straight from the layouts: nothing is
    // switched on the team window.
    QList<LineupFieldView> layouts;
    // Draws a playbook play into the cell of layout `index` after its positions; empty draws
    // nothing. The playbook's play symbols go here once the playbook prints them.
    std::function<void(PrintSurface &, const LineupDiagramCell &, int index)> drawPlay;
};

// The page grid of a diagram run on a surface, before a page's heading step.
struct LineupDiagramGrid {
    int columns = 1;
    int rows = 1;
    double printAreaLeft = 0;
    double printAreaWidth = 0;
    double printAreaHeight = 0;
    double printAreaTop = 0; // a page's top before the heading takes its place
    double diagramWidth = 0;
    double diagramHeight = 0;
    double columnOffset = 0;

    // Raises RunError 482 without a printer.
    static LineupDiagramGrid of(const PrintSurface &surface, const LineupDiagramRequest &request);
    // "0".."8": columns then rows, 1 + k div 3 by 1 + k mod 3; any other text one by one.
    static std::pair<int, int> columnsAndRows(const QString &numberUpTag);
    // The cell in column and row once the heading step has moved the top to `pageTop`.
    LineupDiagramCell cell(int column, int row, double pageTop) const;
    // Shrinks the rows, when the last one drawn from `pageTop` would pass `bottom`, so that it
    // ends on it; a grid that fits is left as it is.
    void keepAbove(double pageTop, double bottom);
};

struct LineupDiagramResult {
    int documents = 0;   // pages sent, each a document of its own
    int diagrams = 0;    // cells drawn over all copies
    int errorNumber = 0; // the failure that ended the run, 0 when none
    QString errorText;
};

// Prints the layouts as diagrams, so many to a page, each page a document of its own, the whole
// set once per copy (copies rounded, 0 counts as 1, below 0 prints nothing). With the heading
// the page is headed "team vs opponent played on date", centred; the cells start below the
// heading's place whether or not it is printed. The first printer failure ends the current
// document and the run, and comes back in the result for the caller to report.
LineupDiagramResult PrintLineupDiagrams(PrintSurface &surface, const LineupDiagramRequest &request);
