/*
 * Queues each drawing call as a closure in m_steps, then replays them in order on the real
 * printer. Measuring can't wait for the replay, so it goes straight to that printer during layout.
 * The printer is held by reference and must outlive this object.
 */
#include "ordering/heldsheet.h"

#include <QImage>

#include <algorithm>

HeldSheet::HeldSheet(PrintSurface &printer) : m_printer(printer) {}

void HeldSheet::send()
{
    // If a step throws, the clear and EndDoc are skipped and the whole queue stays until
    // discard().
    for (const auto &step : m_steps)
        step(m_printer);
    m_steps.clear();
    m_printer.EndDoc();
}

void HeldSheet::beginPage()
{
    m_steps.push_back([](PrintSurface &p) { p.NewPage(); });
}

double HeldSheet::measureWidth(const QString &line) const
{
    m_printer.setFont(Font());
    return m_printer.TextWidth(line);
}

double HeldSheet::measureLineHeight() const
{
    m_printer.setFont(Font());
    return m_printer.TextHeight(QString());
}

void HeldSheet::drawText(double x, double y, const QString &line)
{
    // Font and colour are copied now, since they may change here before the replay, and measuring
    // also sets the printer's font.
    m_steps.push_back([font = Font(), color = ForeColor(), x, y, line](PrintSurface &p) {
        p.setFont(font);
        p.setForeColor(color);
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.PrintKeepLine(line);
    });
}

void HeldSheet::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    m_steps.push_back([=](PrintSurface &p) { p.Line(x1, y1, x2, y2, color); });
}

void HeldSheet::drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor)
{
    m_steps.push_back([=](PrintSurface &p) {
        p.Line(x1, y1, x2, y2, color, filledWithColor ? LineForm::FilledBox : LineForm::Box);
    });
}

void HeldSheet::drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                            std::optional<double> start, std::optional<double> span)
{
    const double radius = std::max(rx, ry);
    // With rx 200 and ry 100 the radius is 200 and the aspect 0.5; the test keeps a zero rx from
    // dividing.
    const double aspect = rx > 0 ? ry / rx : 1.0;
    std::optional<double> end;
    if (start && span)
        end = *start + *span;
    m_steps.push_back([=](PrintSurface &p) { p.Circle(cx, cy, radius, color, start, end, aspect); });
}

void HeldSheet::drawPicture(const QImage &image, double x, double y, double w, double h)
{
    m_steps.push_back([=](PrintSurface &p) { p.PaintPicture(image, x, y, w, h); });
}
