#include "platform/paintersurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numbers>

namespace {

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
    return fontCache().metrics->horizontalAdvance(line) / pixelsPerTwipX();
}

double PainterSurface::measureLineHeight() const
{
    return fontCache().metrics->lineSpacing() / pixelsPerTwipY();
}

double PainterSurface::patternScale() const
{
    return std::max(1.0, measuringDevice()->logicalDpiX() / 96.0);
}

void PainterSurface::preparePen(QPainter &p, const QColor &color) const
{
    const int style = effectiveDrawStyle();
    if (style == DrawInvisible) {
        p.setPen(Qt::NoPen);
        return;
    }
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
    const QPointF at(x * pixelsPerTwipX(), y * pixelsPerTwipY() + ascent);
    const QColor color = ForeColor();
    paint([&](QPainter &p) {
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

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor)
{
    const QRectF box = QRectF(QPointF(x1 * pixelsPerTwipX(), y1 * pixelsPerTwipY()),
                              QPointF(x2 * pixelsPerTwipX(), y2 * pixelsPerTwipY()))
                           .normalized();
    QBrush brush = filledWithColor ? QBrush(color) : QBrush(FillColor(), brushStyle(FillStyle()));
    brush.setTransform(QTransform::fromScale(patternScale(), patternScale()));
    paint([&](QPainter &p) {
        preparePen(p, color);
        p.setBrush(brush);
        p.drawRect(box);
    });
}

void PainterSurface::drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                                 std::optional<double> start, std::optional<double> span)
{
    const double sx = pixelsPerTwipX();
    const double sy = pixelsPerTwipY();
    const QRectF box(QPointF((cx - rx) * sx, (cy - ry) * sy), QPointF((cx + rx) * sx, (cy + ry) * sy));
    QBrush brush(FillColor(), brushStyle(FillStyle()));
    brush.setTransform(QTransform::fromScale(patternScale(), patternScale()));
    paint([&](QPainter &p) {
        preparePen(p, color);
        if (span) {
            QPainterPath arc;
            arc.arcMoveTo(box, degrees(*start));
            arc.arcTo(box, degrees(*start), degrees(*span));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
        } else {
            p.setBrush(brush);
            p.drawEllipse(box);
        }
    });
}

void PainterSurface::drawPicture(const QImage &image, double x, double y, double w, double h)
{
    const QRectF target(x * pixelsPerTwipX(), y * pixelsPerTwipY(), w * pixelsPerTwipX(), h * pixelsPerTwipY());
    paint([&](QPainter &p) { p.drawImage(target, image); });
}
