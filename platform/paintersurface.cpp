/*
 * Turns drawing calls in twips into QPainter calls in device pixels: each draw method scales its
 * coordinates and hands the back end's paint() a function that does the drawing. Measuring and
 * text output share one cached font and its metrics, so text takes the room it was measured for.
 * Pattern fills leave their shapes in m_hatched, which later text reads to clear the ground under
 * its letters. A hatch must therefore be drawn before its caption, and the list emptied for each
 * new page.
 */
#include "platform/paintersurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Any style not listed gives no brush, so the shape keeps only its outline.
Qt::BrushStyle brushStyle(int fillStyle)
{
    switch (fillStyle) {
    case PrintSurface::FillSolid: return Qt::SolidPattern;
    case PrintSurface::FillHorizontalLine: return Qt::HorPattern;
    case PrintSurface::FillVerticalLine: return Qt::VerPattern;
    case PrintSurface::FillUpwardDiagonal: return Qt::BDiagPattern;
    case PrintSurface::FillDownwardDiagonal: return Qt::FDiagPattern;
    case PrintSurface::FillCross: return Qt::CrossPattern;
    case PrintSurface::FillDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

} // namespace

QFont PainterSurface::qtFont() const
{
    const PrintFont &f = Font();
    QFont font(f.name);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikethru);
    return font;
}

const PainterSurface::FontCache &PainterSurface::fontCache() const
{
    QPaintDevice *device = measuringDevice();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    FontCache &c = m_fontCache;
    // The null device makes the first call build the cache. The resolution is compared as well as
    // the pointer, because metrics made at one dpi are wrong once the same device reports another.
    if (c.generation != fontGeneration() || c.device != device || c.dpiX != dpiX || c.dpiY != dpiY) {
        c.font = qtFont();
        c.metrics.emplace(c.font, device);
        c.generation = fontGeneration();
        c.device = device;
        c.dpiX = dpiX;
        c.dpiY = dpiY;
    }
    return c;
}

double PainterSurface::measureWidth(const QString &line) const
{
    // The metrics are in device pixels and callers want twips: 48 pixels at 1/15 pixel a twip are
    // 720 twips.
    return fontCache().metrics->horizontalAdvance(line) / pixelsPerTwipX();
}

double PainterSurface::measureLineHeight() const
{
    return fontCache().metrics->lineSpacing() / pixelsPerTwipY();
}

double PainterSurface::patternScale() const
{
    // A 600-dot device gives 6.25; one below 96 dots stays at 1, so patterns do not shrink there.
    return std::max(1.0, measuringDevice()->logicalDpiX() / 96.0);
}

void PainterSurface::preparePen(QPainter &p, const QColor &color) const
{
    const int style = effectiveDrawStyle();
    if (style == DrawInvisible) {
        p.setPen(Qt::NoPen);
        return;
    }
    // The width goes in unscaled, so it counts device pixels.
    QPen pen(color, DrawWidth());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QList<qreal> dashes;
    switch (style) {
    case DrawDash: dashes = {4, 2}; break;
    case DrawDot: dashes = {1, 2}; break;
    case DrawDashDot: dashes = {4, 2, 1, 2}; break;
    case DrawDashDotDot: dashes = {4, 2, 1, 2, 1, 2}; break;
    default: break;
    }
    // Qt counts dashes in pen widths, so on a 600-dot device a dash of 4 becomes 25 widths. Round
    // caps would lengthen each dash by half a width at both ends and eat into the gaps, hence the
    // flat ones.
    if (!dashes.isEmpty()) {
        const double k = patternScale();
        for (qreal &d : dashes)
            d *= k;
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    p.setPen(pen);
}

void PainterSurface::drawText(double x, double y, const QString &line)
{
    const FontCache &cache = fontCache();
    const QFont &font = cache.font;
    const double ascent = cache.metrics->ascent();
    // Qt places text by its baseline while y is the top of the line, so the ascent is added, after
    // scaling because it is already in pixels.
    const QPointF at(x * pixelsPerTwipX(), y * pixelsPerTwipY() + ascent);
    const QColor color = ForeColor();
    // The box of the visible marks, not of the advance width; a line of blanks has none, and
    // clears nothing.
    const QRectF ink = cache.metrics->tightBoundingRect(line).translated(at);
    paint([&](QPainter &p) {
        clearHatchUnder(p, ink);
        p.setFont(font);
        p.setPen(color);
        p.drawText(at, line);
    });
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    const double sx = pixelsPerTwipX();
    const double sy = pixelsPerTwipY();
    paint([&](QPainter &p) {
        preparePen(p, color);
        p.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
    });
}

void PainterSurface::clearHatchUnder(QPainter &p, const QRectF &ink) const
{
    if (m_hatched.empty() || ink.isEmpty())
        return;
    // The letters keep a hatch line's width of paper around them.
    const double margin = patternScale();
    const QRectF ground = ink.adjusted(-margin, -margin, margin, margin);
    for (const QPainterPath &shape : m_hatched) {
        // The cheap test of bounding boxes comes first; the exact one then drops shapes whose box
        // meets the text but whose outline does not.
        if (!shape.boundingRect().intersects(ground) || !shape.intersects(ground))
            continue;
        p.save();
        // The clip keeps the white inside the hatched shape, so whatever lies beside it under the
        // same text stays. The restore lifts it again before the text is drawn.
        p.setClipPath(shape, Qt::IntersectClip);
        p.fillRect(ground, Qt::white);
        p.restore();
    }
}

void PainterSurface::fillShape(QPainter &p, const QPainterPath &shape, const QBrush &brush)
{
    const Qt::BrushStyle style = brush.style();
    if (style == Qt::NoBrush)
        return;
    // A solid fill is not remembered, so text over it is drawn straight on its color.
    if (style == Qt::SolidPattern) {
        p.fillPath(shape, brush);
        return;
    }
    // The hatch is drawn as lines of its own: the PDF engine (and with it every printer) sizes a
    // pattern brush by the printer's dots whatever its transform, so its hairlines stood so close
    // that a hatched circle printed solid black. The lines lie on one grid for the whole page,
    // so fills laid over each other show one hatch, as on a screen.
    // A play symbol hatches ring after ring, each holding the one before: only the largest is
    // kept for the text printed over them.
    if (!m_hatched.empty() && shape.contains(m_hatched.back()))
        m_hatched.back() = shape;
    else if (m_hatched.empty() || !m_hatched.back().contains(shape))
        m_hatched.push_back(shape);
    // Lines lie 8 pixels apart at 96 dots an inch and 50 apart at 600, with a pen that widens in
    // step.
    const double k = patternScale();
    const double step = 8 * k;
    const QRectF b = shape.boundingRect();
    QPen pen(brush.color(), k);
    pen.setCapStyle(Qt::FlatCap);
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The first grid line at or after v, counted from the page's origin and not the shape's edge:
    // with a step of 8, 13 gives 16.
    const auto from = [step](double v) { return std::ceil(v / step) * step; };
    const bool horizontal = style == Qt::HorPattern || style == Qt::CrossPattern;
    const bool vertical = style == Qt::VerPattern || style == Qt::CrossPattern;
    const bool upward = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern;
    const bool downward = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern;
    if (horizontal)
        for (double y = from(b.top()); y <= b.bottom(); y += step)
            p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
    if (vertical)
        for (double x = from(b.left()); x <= b.right(); x += step)
            p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    // Upward lines keep x + y, downward ones x - y, a multiple of the step.
    if (upward)
        for (double c = from(b.left() + b.top()); c <= b.right() + b.bottom(); c += step)
            p.drawLine(QPointF(c - b.top(), b.top()), QPointF(c - b.bottom(), b.bottom()));
    // The smallest x - y in the box is at its bottom left, the largest at its top right. A box 16
    // wide and 8 high at the origin, step 8, gets c = -8, 0, 8 and 16; c = 0 runs from (0, 0) to
    // (8, 8). Ends that stick out at the sides are cut by the clip.
    if (downward)
        for (double c = from(b.left() - b.bottom()); c <= b.right() - b.top(); c += step)
            p.drawLine(QPointF(c + b.top(), b.top()), QPointF(c + b.bottom(), b.bottom()));
    p.restore();
}

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor)
{
    // The corners may come in any order; normalizing makes width and height positive.
    const QRectF box = QRectF(QPointF(x1 * pixelsPerTwipX(), y1 * pixelsPerTwipY()),
                              QPointF(x2 * pixelsPerTwipX(), y2 * pixelsPerTwipY()))
                           .normalized();
    // A box filled with its own color ignores the fill color and fill style.
    const QBrush brush = filledWithColor ? QBrush(color) : QBrush(FillColor(), brushStyle(FillStyle()));
    QPainterPath shape;
    shape.addRect(box);
    paint([&](QPainter &p) {
        // The fill goes first, so the outline lies whole on top of it.
        fillShape(p, shape, brush);
        preparePen(p, color);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    });
}

void PainterSurface::drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                                 std::optional<double> start, std::optional<double> span)
{
    const double sx = pixelsPerTwipX();
    const double sy = pixelsPerTwipY();
    const QRectF box(QPointF((cx - rx) * sx, (cy - ry) * sy), QPointF((cx + rx) * sx, (cy + ry) * sy));
    const QBrush brush(FillColor(), brushStyle(FillStyle()));
    paint([&](QPainter &p) {
        // Without a span the ellipse is whole and may be filled; an arc is only a line. A span
        // needs a start as well, as both are read below.
        if (!span) {
            QPainterPath shape;
            shape.addEllipse(box);
            fillShape(p, shape, brush);
        }
        preparePen(p, color);
        p.setBrush(Qt::NoBrush);
        if (span) {
            QPainterPath arc;
            // Moving to the arc's start first keeps arcTo from joining it to the path's origin
            // with a straight line. Angles arrive in radians and Qt wants degrees.
            arc.arcMoveTo(box, degrees(*start));
            arc.arcTo(box, degrees(*start), degrees(*span));
            p.drawPath(arc);
        } else {
            p.drawEllipse(box);
        }
    });
}

void PainterSurface::drawPicture(const QImage &image, double x, double y, double w, double h)
{
    // The whole image is stretched to this rectangle, so w and h alone decide its proportions.
    const QRectF target(x * pixelsPerTwipX(), y * pixelsPerTwipY(), w * pixelsPerTwipX(), h * pixelsPerTwipY());
    paint([&](QPainter &p) { p.drawImage(target, image); });
}
