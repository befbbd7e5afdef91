#include "printing/playsheets/playpathdrawing.h"

#include "platform/numtext.h"
#include "platform/printsurface.h"
#include "playbook/playpaths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double QuarterTurn = 3.14159 / 2;
// A width from someone's playbook beyond this would only blot the sheet out.
constexpr int WidestLeg = 100;

// The leg's angle as the arrow arithmetic takes it: (cos, sin) points along the leg when it runs
// to the right and against it when it runs to the left; a vertical leg gets a quarter turn.
double legAngle(double dx, double dy)
{
    if (dx != 0)
        return std::atan(dy / dx);
    return dy > 0 ? -QuarterTurn : QuarterTurn;
}

// `from` moved `distance` along the leg towards `to`.
QPointF alongLeg(QPointF from, QPointF to, double theta, double distance)
{
    const QPointF step(distance * std::cos(theta), distance * std::sin(theta));
    return to.x() > from.x() ? from + step : from - step;
}

struct Head {
    double length = 0;
    double width = 0;
};

// DrawPathEnd: the last leg's shaft from `start` and its arrowhead or bar at `to`, aimed along
// the latest move from `moveStart`.
void drawPathEnd(PrintSurface &p, QPointF start, QPointF moveStart, QPointF to, const LegStyle &style, Head head)
{
    const double dx = to.x() - moveStart.x(), dy = to.y() - moveStart.y();
    if (dx == 0 && dy == 0)
        return;
    const double theta = legAngle(dx, dy);
    if (style.end != 0 && style.end != 1) {
        p.Line(start.x(), start.y(), to.x(), to.y(), style.color);
        return;
    }
    if (style.end == 1)
        head.length = 1; // the bar stands at the end
    const double d = std::sqrt(dx * dx + dy * dy) - head.length;
    const QPointF base = alongLeg(moveStart, to, theta, d);
    const QPointF half(0.5 * head.width * std::sin(theta), -0.5 * head.width * std::cos(theta));
    const QPointF a = base + half, c = base - half;
    p.Line(start.x(), start.y(), base.x(), base.y(), style.color);
    // Blanks what earlier legs drew under the head.
    p.Line(to.x(), to.y(), base.x(), base.y(), QColor(Qt::white));
    p.setDrawStyle(PrintSurface::DrawSolid);
    if (style.end == 0) {
        p.Line(to.x(), to.y(), a.x(), a.y(), style.color);
        p.Line(to.x(), to.y(), c.x(), c.y(), style.color);
        p.Line(c.x(), c.y(), a.x(), a.y(), style.color);
    } else {
        p.Line(c.x(), c.y(), a.x(), a.y(), style.color);
    }
}

} // namespace

LegStyle legStyleFor(const SymbolLineSetting &setting, bool inColor)
{
    LegStyle style;
    const LineCode code = parseLineCode(setting.code);
    style.line = code.style;
    style.end = code.end;
    style.color = Qt::black;
    if (inColor) {
        if (const std::optional<QColor> color = pathColor(setting.color))
            style.color = *color;
    }
    // A width below 1 (or none) draws the thinnest line, where the printer would refuse it.
    const double width = NumText::roundHalfEven(NumText::Val(setting.width));
    style.width = int(std::clamp(width, 1.0, double(WidestLeg)));
    return style;
}

void DrawPlayLeg(PrintSurface &p, const PlayFrame &frame, FramePaths &paths, int s, QPointF now,
                 const LegStyle &style, const PlaybookPrintOptions &options, bool last)
{
    const double W = frame.width;
    const QPointF old = paths.previous[size_t(s)];
    const double d = std::abs(old.x() - now.x()) + std::abs(old.y() - now.y());
    double &length = paths.length[size_t(s)];
    double &weight = paths.weight[size_t(s)];
    length += d;
    weight += length;
    const bool firstLeg = d == length;
    const double startOffset = s == 0 ? W / 90 : W / 50;
    const QPointF p0 = frame.printPoint(old), p1 = frame.printPoint(now);

    p.setDrawStyle(style.line == 1   ? PrintSurface::DrawDash
                   : style.line == 2 ? PrintSurface::DrawDot
                                     : PrintSurface::DrawSolid);
    p.setDrawWidth(style.width);
    if (p.DrawWidth() > 1) {
        p.setDrawStyle(PrintSurface::DrawSolid);
        p.setDrawWidth(p.DrawWidth() * 2);
    }
    Head head;
    if (style.end == 0)
        head = {0.025 * W, 0.015 * W};
    else if (style.end == 1)
        head = {0.025 * W, 0.02 * W};

    const double theta = legAngle(p1.x() - p0.x(), p1.y() - p0.y());
    // A path starts at the symbol's edge and runs on from step to step without a gap.
    const QPointF start = firstLeg ? alongLeg(p0, p1, theta, startOffset) : p0;
    if (options.options[PlaybookPrintOptions::ThickLines])
        p.setDrawWidth(p.DrawWidth() + 5);

    const bool ball = s == 0;
    const bool drawn = style.line != 3;
    if (!last) {
        if (weight > 200 && drawn && (!ball || (paths.carrierBefore != paths.carrierAfter && paths.carrierBefore != 1)))
            p.Line(start.x(), start.y(), p1.x(), p1.y(), style.color);
        return;
    }
    if (weight <= 400)
        return;
    const QPointF moveStart = frame.printPoint(paths.legStarts[size_t(s)]);
    if (ball) {
        paths.ball = p1;
        if (drawn && paths.carrierBefore != paths.carrierAfter)
            drawPathEnd(p, start, moveStart, p1, style, head);
    } else if (drawn) {
        drawPathEnd(p, start, moveStart, p1, style, head);
    }
}

void DrawBall(PrintSurface &p, double W, QPointF at, bool standing, bool highQuality)
{
    const double x = at.x(), y = at.y();
    const double radius = W / 70;
    const double rings = std::nearbyint(W / 70);
    const QColor white(Qt::white);
    if (!standing) {
        if (highQuality) {
            p.setDrawWidth(2);
            forEachRing(rings, [&](int r) {
                p.Circle(x, y - W / 200, r, white, 3.442, 5.99);
                p.Circle(x, y + W / 200, r, white, 0.3, 2.842);
            });
        }
        p.setDrawWidth(1);
        p.Circle(x, y - W / 200, radius, std::nullopt, 3.542, 5.89);
        p.Circle(x, y + W / 200, radius, std::nullopt, 0.4, 2.742);
        p.Line(x - W / 120, y, x + W / 120, y);
        for (const double lace : {x, x - W / 200, x + W / 200})
            p.Line(lace, y - W / 400, lace, y + W / 400);
        return;
    }
    if (highQuality) {
        p.setDrawWidth(2);
        forEachRing(rings, [&](int r) {
            p.Circle(x + W / 150, y, r, white, 2.042, 4.245);
            p.Circle(x - W / 150, y, r, white, 5.184, 1.1);
        });
    }
    p.setDrawWidth(1);
    p.Circle(x + W / 150, y, radius, std::nullopt, 2.042, 4.245);
    p.Circle(x - W / 150, y, radius, std::nullopt, 5.184, 1.1);
    p.Line(x, y - W / 120, x, y + W / 120);
    for (const double lace : {y, y - W / 200, y + W / 200})
        p.Line(x - W / 400, lace, x + W / 400, lace);
}
