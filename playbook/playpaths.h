#pragma once

#include "playbook/playbookstate.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// The arithmetic of a play's paths (lines, arrowheads, bars, who holds the ball) and of turning
// a play by a quarter. All lengths are twips on the field as shown.

// A line-and-end code as the style selector writes it: 10 x line style + end kind.
struct LineCode {
    int style = 0; // 0 solid, 1 dashed, 2 dotted, 3 no line; others solid
    int end = 0;   // 0 arrowhead, 1 bar; others none
    bool operator==(const LineCode &) const = default;
};
// Read character by character: the end kind is the last character's digit (0 for any other
// character or an empty code), the line style the first digit after leading blanks when the
// code has two characters or more (blanks counted), else 0. The style selector reads the code
// with its blanks trimmed first.
LineCode parseLineCode(const QString &code);

enum class PathPen { Solid, Dashed, Dotted, NoLine };
// The pen of a path: a width above 1 always draws solid.
PathPen pathPen(const LineCode &code, int width);
// The pen width a width text gives; nullopt when it is below 1 or no whole number (the pen
// keeps its last width).
std::optional<int> pathPenWidth(const QString &width);
// The colour a Long colour text gives (red + 256 x green + 65536 x blue); nullopt beyond 24 bits.
std::optional<QColor> pathColor(const QString &color);

// The end drawn at `to` for a last move from `from`: for end kind 0 an outline arrowhead 150 long
// and 100 wide with its tip on `to` (three lines), for 1 a bar 200 long across `to`, else nothing;
// nothing when the move has no length.
std::vector<QLineF> pathEnd(QPointF from, QPointF to, int endKind);

// The symbol that holds the ball: 8 when near it, else the highest-numbered symbol of 0..bound
// whose place lies less than 350 twips from the ball's in both directions, else 0 (the ball).
// The bound is 21 before a step is loaded and 22 after.
int ballHolder(const SymbolPlaceTable &places, int bound);

// A quarter turn of a point about (3300, 2570): (x, y) goes to (Y + 730, 5870 - X), X and Y the
// point rounded to whole twips, halves to even. The point is in field units.
QPointF turnPoint(QPointF point);
// The same turn of a point shown on a field drawn at `scale`: it is turned in field units, so
// that a play turned on a large window stays on the field as it does at the design size.
QPointF turnShownPoint(QPointF shown, FieldScale scale);
// The turned place of a symbol shown at `scale`: its centre on the design-size field (its place
// in field units plus half its size, rounded) turned, less half its size. Four turns bring it
// back.
SymbolPlace turnPlace(const SymbolPlace &place, double width, double height, FieldScale scale = {});
