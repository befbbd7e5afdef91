#pragma once

#include "platform/printsurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <functional>
#include <optional>
#include <vector>

class QBrush;
class QPainter;
class QPaintDevice;

// The drawing of a print surface on a Qt paint device, shared by the printer and the page
// picture. Twips become device pixels by the back end's scale; fonts are measured at the
// device's resolution, so widths and heights are those the page really gets.
class PainterSurface : public PrintSurface {
protected:
    // Device pixels per twip, across and down.
    virtual double pixelsPerTwipX() const = 0;
    virtual double pixelsPerTwipY() const = 0;
    // Runs `draw` with a painter on the current page, in device pixels, its origin at the top
    // left corner of the printable area.
    virtual void paint(const std::function<void(QPainter &)> &draw) = 0;
    // The device at whose resolution fonts are measured.
    virtual QPaintDevice *measuringDevice() const = 0;
    // A new or cleared page: no hatch lies on it yet.
    void pageStarted() { m_hatched.clear(); }

    double measureWidth(const QString &line) const override;
    double measureLineHeight() const override;
    void drawText(double x, double y, const QString &line) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor) override;
    void drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                     std::optional<double> start, std::optional<double> span) override;
    void drawPicture(const QImage &image, double x, double y, double w, double h) override;

    // The current font as Qt's.
    QFont qtFont() const;

private:
    // The current font as Qt's and its metrics on the measuring device, made again only when
    // the font or the device changes: a report measures and draws every cell in the same font.
    struct FontCache {
        quint64 generation = ~quint64(0);
        const QPaintDevice *device = nullptr;
        int dpiX = 0, dpiY = 0;
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    const FontCache &fontCache() const;
    mutable FontCache m_fontCache;

    // Patterns (dashes, hatching) are sized as on a 96-dot screen, so they stay visible on a
    // fine printer.
    double patternScale() const;
    void preparePen(QPainter &p, const QColor &color) const;
    // Fills `shape` (device pixels) with `brush`, its pattern sized by patternScale().
    void fillShape(QPainter &p, const QPainterPath &shape, const QBrush &brush);
    // The hatched shapes of the current page (device pixels). Text printed over one of them
    // gets a clear ground: the hatch's lines are as dark as the letters and, on a play symbol
    // a tenth of an inch across, ran straight through its caption.
    std::vector<QPainterPath> m_hatched;
    void clearHatchUnder(QPainter &p, const QRectF &ink) const;
};
