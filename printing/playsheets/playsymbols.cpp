/*
 * Draws one symbol of a play frame in layers: an optional white disc, the outline for its kind,
 * then its caption as text or as a mark built of strokes. Each layer goes over the one before, so
 * their order matters. Pen width, fill, line style and font are state held by the printer, so
 * every step depends on what was set last, and the font is set anew at the end for whatever is
 * drawn next.
 */
#include "printing/playsheets/playsymbols.h"

#include "platform/printsurface.h"

#include <cmath>

namespace {

// Pi to five decimals: the angle where the arcs of "[" and "]" meet.
constexpr double HalfTurn = 3.14159;

// The hatch of every closed circle: red 8, green 0, blue 0.
const QColor HatchColor(8, 0, 0);
// The cone's square: red 2, black to the eye, whatever the symbol's colour.
const QColor ConeSquareColor(2, 0, 0);

// `half` is half a side, so a square given W / 50 just encloses the circle of that radius.
void square(PrintSurface &p, double x, double y, double half, const QColor &color)
{
    p.Line(x - half, y - half, x + half, y - half, color);
    p.Line(x + half, y - half, x + half, y + half, color);
    p.Line(x + half, y + half, x - half, y + half, color);
    p.Line(x - half, y + half, x - half, y - half, color);
}

// The white disc that blanks what lies under a symbol.
void blankingDisc(PrintSurface &p, double x, double y, double rings)
{
    // The pen is left at 2, so the caller has to set its own width afterwards.
    p.setDrawWidth(2);
    forEachRing(rings, [&](int r) { p.Circle(x, y, r, QColor(Qt::white)); });
}

} // namespace

SymbolKind symbolKind(int s, bool defenseOn)
{
    // The order of the tests counts: the defence test has no lower bound and relies on the offence
    // having been taken out here.
    if (s <= PlayersPerSide)
        return SymbolKind::Offense;
    if (s <= MaxSymbol - 10 && defenseOn)
        return SymbolKind::Defense;
    return SymbolKind::Cone;
}

bool isMarkCaption(const QString &caption)
{
    // The match is exact, so a mark with a blank after it counts as text.
    static const QStringList marks = {QStringLiteral("-"),  QStringLiteral("["),  QStringLiteral("]"),
                                      QStringLiteral("*"),  QStringLiteral("s-"), QStringLiteral("s["),
                                      QStringLiteral("s]"), QStringLiteral("s*")};
    return marks.contains(caption);
}

void DrawPlaySymbol(PrintSurface &p, const PlayFrame &frame, int s, const SymbolLook &look,
                    const QColor &symbolColor, const PlaybookPrintOptions &options)
{
    const auto on = [&options](int k) { return options.options[size_t(k)]; };
    const double W = frame.width;
    const QPointF centre = frame.printPoint(look.fieldPlace);
    const double x = centre.x();
    // Not const, because a cone moves it down once its outline is drawn; text and marks then both
    // use the moved value.
    double y = centre.y();

    QString caption = look.caption;
    // This covers cones as well as defenders, and since "X" is no mark it also turns a mark
    // caption into text.
    if (on(PlaybookPrintOptions::DefenseAsX) && s > PlayersPerSide)
        caption = QStringLiteral("X");

    SetFrameFont(p, W);
    // A frame 4500 wide has size 7, so captions print at 5 unless the defence case below adds the
    // 2 back.
    p.setFontSize(p.FontSize() - 2);
    if (!look.visible)
        return;

    // Set ahead of the outlines, as a circle is filled with whatever fill is current when it is
    // drawn.
    p.setFillColor(HatchColor);
    p.setFillStyle(PrintSurface::FillUpwardDiagonal);
    // At W = 4500 this is 90, and the rings run 2, 7, up to 87, staying inside the outline of
    // radius 90.
    const double rings = std::nearbyint(W / 50);
    const int lineWidth = on(PlaybookPrintOptions::ThickLines) ? 6 : 1;
    const auto blankAndPen = [&] {
        if (on(PlaybookPrintOptions::HighQualityPrinting))
            blankingDisc(p, x, y, rings);
        p.setDrawWidth(lineWidth);
    };

    switch (symbolKind(s, look.defenseOn)) {
    case SymbolKind::Offense:
        blankAndPen();
        p.setDrawStyle(PrintSurface::DrawSolid);
        if (on(PlaybookPrintOptions::CircleOffense)) {
            // Captions such as "s-" get a square outline to match their mark; "-" and plain text
            // get a circle.
            if (caption.size() == 2 && caption.startsWith(QLatin1Char('s')) && isMarkCaption(caption))
                square(p, x, y, W / 50, symbolColor);
            else
                p.Circle(x, y, W / 50, symbolColor);
        }
        break;
    case SymbolKind::Defense:
        blankAndPen();
        p.setDrawStyle(PrintSurface::DrawSolid);
        if (on(PlaybookPrintOptions::CircleDefense)) {
            // Two rings mark the defence: at W = 5500 their radii are 110 and 100.
            p.Circle(x, y, W / 50, symbolColor);
            p.Circle(x, y, W / 55, symbolColor);
        } else {
            // Unringed defensive captions print at the frame's size, two points above the others.
            p.setFontSize(p.FontSize() + 2);
        }
        break;
    case SymbolKind::Cone:
        blankAndPen();
        // At W = 8190 the circle has radius 126 and the square a half side of 130, so the circle
        // sits just inside it.
        p.Circle(x, y, W / 65, QColor(Qt::black));
        p.Circle(x, y, W / 200, QColor(Qt::black));
        square(p, x, y, W / 63, ConeSquareColor);
        // The cone's caption stands below its centre.
        y += 25;
        break;
    }

    // Without this the circles of the marks would be hatched like the outlines.
    p.setFillStyle(PrintSurface::FillTransparent);
    p.setDrawStyle(PrintSurface::DrawSolid);
    // Measured only now, after the last change of font size, or the caption would be off centre.
    const double textX = x - p.TextWidth(caption) / 2;
    const double textY = y - p.TextHeight(caption) / 2;

    const double bar = W / 50;
    const auto drawBar = [&] { p.Line(x + bar, y, x - bar, y, symbolColor); };
    if (!isMarkCaption(caption)) {
        p.setCurrentX(textX);
        p.setCurrentY(textY);
        p.Print(caption);
    } else {
        // Each pass adds one ring or line, 5 twips further out, until the shape is filled; the bar
        // does not depend on `r` and is merely drawn again.
        forEachRing(rings, [&](int r) {
            if (caption == QLatin1String("-") || caption == QLatin1String("s-")) {
                drawBar();
            } else if (caption == QLatin1String("[")) {
                p.Circle(x, y, r, symbolColor, 0.0, HalfTurn);
                drawBar();
            } else if (caption == QLatin1String("]")) {
                p.Circle(x, y, r, symbolColor, HalfTurn, 0.0);
                drawBar();
            } else if (caption == QLatin1String("*")) {
                p.Circle(x, y, r, symbolColor);
            } else if (caption == QLatin1String("s[")) {
                // As y grows downwards, y - r climbs from the centre and fills the upper half of
                // the square; "s]" fills the lower half and "s*" both.
                p.Line(x + bar, y - r, x - bar, y - r, symbolColor);
            } else if (caption == QLatin1String("s]")) {
                p.Line(x + bar, y + r, x - bar, y + r, symbolColor);
            } else { // "s*"
                p.Line(x + bar, y + r, x - bar, y + r, symbolColor);
                p.Line(x + bar, y - r, x - bar, y - r, symbolColor);
            }
        });
    }
    SetFrameFont(p, W);
}
