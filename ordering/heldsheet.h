#pragma once

#include "platform/printsurface.h"

#include <functional>
#include <vector>

// A print surface that keeps what is drawn on it and measures with the printer it stands for,
// so that a job can be laid out whole and sent only once it is complete: a job stopped part
// way sends nothing, and nothing half drawn waits in the printer for the next job.
class HeldSheet : public PrintSurface {
public:
    explicit HeldSheet(PrintSurface &printer);

    // Draws everything kept on the printer and ends its document. Printer failures raise
    // RunError as the printer raises them.
    void send();
    // Forgets what was kept.
    void discard() { m_steps.clear(); }

    double Width() const override { return m_printer.Width(); }
    double Height() const override { return m_printer.Height(); }
    double ScaleWidth() const override { return m_printer.ScaleWidth(); }
    double ScaleHeight() const override { return m_printer.ScaleHeight(); }
    double TwipsPerPixelX() const override { return m_printer.TwipsPerPixelX(); }
    double TwipsPerPixelY() const override { return m_printer.TwipsPerPixelY(); }
    QStringList FontNames() const override { return m_printer.FontNames(); }
    bool Available() const override { return m_printer.Available(); }
    int Orientation() const override { return m_printer.Orientation(); }
    int Copies() const override { return m_printer.Copies(); }

protected:
    void beginDocument() override {}
    void beginPage() override;
    void endDocument() override {}
    double measureWidth(const QString &line) const override;
    double measureLineHeight() const override;
    void drawText(double x, double y, const QString &line) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor) override;
    void drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                     std::optional<double> start, std::optional<double> span) override;
    void drawPicture(const QImage &image, double x, double y, double w, double h) override;

private:
    PrintSurface &m_printer;
    std::vector<std::function<void(PrintSurface &)>> m_steps;
};
