/*
 * Turns print commands into calls on a back end, keeping the current point, font, pen and page
 * state here. Drawing commands first go through ensurePage(), which opens the document or a
 * requested page as late as possible; then they call the virtual drawing methods and, except for
 * pictures, move the current point. NewPage() merely marks a page as pending, and EndDoc() drops
 * that mark and resets the state before the back end finishes. Command objects count nested print
 * commands and tell the back end when the outermost one ends.
 */
#include "platform/printsurface.h"

#include "platform/runerror.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

[[noreturn]] void invalidProperty(const char *what)
{
    throw RunError(PrintSurface::InvalidPropertyValue,
                   QStringLiteral("Invalid property value: %1").arg(QLatin1String(what)));
}

// An angle brought into [0, 2 pi).
double normalAngle(double a)
{
    constexpr double full = 2 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so -pi/2 stays negative and becomes 3 pi/2 below,
    // while 2 pi becomes 0.
    a = std::fmod(a, full);
    return a < 0 ? a + full : a;
}

// Lines of a text; CR LF, CR and LF all break.
QStringList splitLines(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return {text};
    // CR LF has to come first in the pattern, or the pair would count as two breaks. A break at
    // the end yields a last empty line: "a\n" gives "a" and "".
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

bool oneLine(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

} // namespace

PrintSurface::PrintSurface() = default;
PrintSurface::~PrintSurface() = default;

void PrintSurface::setOrientation(int orientation)
{
    if (orientation != Portrait && orientation != Landscape)
        invalidProperty("Orientation");
    if (orientation != Orientation())
        applyOrientation(orientation);
}

void PrintSurface::setCopies(int copies)
{
    if (copies < 1)
        invalidProperty("Copies");
    applyCopies(copies);
}

void PrintSurface::setFontChecked(const PrintFont &font)
{
    // Written as a negation so that a NaN size is refused too. The single-property setters pass a
    // changed copy, so a refused font leaves the current one untouched.
    if (!(font.size > 0))
        invalidProperty("FontSize");
    // An unchanged font keeps its generation number, so what a back end has stored for it stays
    // valid.
    if (font == m_font)
        return;
    m_font = font;
    ++m_fontGeneration;
}

void PrintSurface::setFont(const PrintFont &font) { setFontChecked(font); }

void PrintSurface::setFontName(const QString &name)
{
    PrintFont f = m_font;
    f.name = name;
    setFontChecked(f);
}

void PrintSurface::setFontSize(double points)
{
    PrintFont f = m_font;
    f.size = points;
    setFontChecked(f);
}

void PrintSurface::setFontBold(bool on)
{
    PrintFont f = m_font;
    f.bold = on;
    setFontChecked(f);
}

void PrintSurface::setFontItalic(bool on)
{
    PrintFont f = m_font;
    f.italic = on;
    setFontChecked(f);
}

void PrintSurface::setFontUnderline(bool on)
{
    PrintFont f = m_font;
    f.underline = on;
    setFontChecked(f);
}

void PrintSurface::setFontStrikethru(bool on)
{
    PrintFont f = m_font;
    f.strikethru = on;
    setFontChecked(f);
}

void PrintSurface::setFillStyle(int style)
{
    if (style < FillSolid || style > FillDiagonalCross)
        invalidProperty("FillStyle");
    m_fillStyle = style;
}

void PrintSurface::setDrawWidth(int width)
{
    if (width < 1)
        invalidProperty("DrawWidth");
    m_drawWidth = width;
}

void PrintSurface::setDrawStyle(int style)
{
    if (style < DrawSolid || style > DrawInsideSolid)
        invalidProperty("DrawStyle");
    m_drawStyle = style;
}

int PrintSurface::effectiveDrawStyle() const
{
    if (m_drawStyle == DrawInsideSolid)
        return DrawSolid;
    // The range stops at DrawDashDotDot, so DrawInvisible stays invisible with a wide pen: DrawDot
    // at width 3 gives DrawSolid, DrawInvisible at width 3 gives itself.
    if (m_drawStyle >= DrawDash && m_drawStyle <= DrawDashDotDot && m_drawWidth > 1)
        return DrawSolid;
    return m_drawStyle;
}

namespace {
const QChar Tab = QLatin1Char('\t');
const QString TabGap = QStringLiteral("  ");
} // namespace

double PrintSurface::lineWidth(const QString &line) const
{
    if (!line.contains(Tab))
        return measureWidth(line);
    const QStringList parts = line.split(Tab);
    // There is one gap fewer than there are parts: "a\tb\tc" has three parts and two gaps, and a
    // lone TAB has two empty parts and one gap.
    double width = double(parts.size() - 1) * measureWidth(TabGap);
    for (const QString &part : parts)
        width += measureWidth(part);
    return width;
}

void PrintSurface::drawTextLine(double x, double y, const QString &line)
{
    if (!line.contains(Tab)) {
        if (!line.isEmpty())
            drawText(x, y, line);
        return;
    }
    const double gap = measureWidth(TabGap);
    for (const QString &part : line.split(Tab)) {
        if (!part.isEmpty())
            drawText(x, y, part);
        // Moves on past empty parts too, so a leading TAB indents. These steps must match the sum
        // in lineWidth(), or PrintKeepLine would leave the current point away from the end of the
        // text.
        x += measureWidth(part) + gap;
    }
}

double PrintSurface::TextWidth(const QString &text) const
{
    if (oneLine(text))
        return lineWidth(text);
    double widest = 0;
    for (const QString &line : splitLines(text))
        widest = std::max(widest, lineWidth(line));
    return widest;
}

double PrintSurface::TextHeight(const QString &text) const
{
    return measureLineHeight() * (oneLine(text) ? 1 : splitLines(text).size());
}

void PrintSurface::ensurePage()
{
    // Both flags change after the back end's call returns, so if it throws, the next drawing
    // command tries again. beginDocument() brings the first page with it; beginPage() is for later
    // ones.
    if (!m_docOpen) {
        beginDocument();
        m_docOpen = true;
    }
    if (m_pagePending) {
        beginPage();
        m_pagePending = false;
    }
}

void PrintSurface::printText(const QString &text, bool nextLine)
{
    ensurePage();
    const QStringList lines = splitLines(text);
    const double lineHeight = measureLineHeight();
    // The first line starts at the current point, later ones at x = 0. With a line height of 240,
    // "a\nb" printed from (500, 0) puts "a" at (500, 0) and "b" at (0, 240); Print then ends at
    // (0, 480), PrintKeepLine behind the "b" at y = 240.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            m_x = 0;
            m_y += lineHeight;
        }
        drawTextLine(m_x, m_y, lines[i]);
    }
    if (nextLine) {
        m_x = 0;
        m_y += lineHeight;
    } else {
        m_x += lineWidth(lines.last());
    }
}

void PrintSurface::Print(const QString &text) { printText(text, true); }

void PrintSurface::PrintKeepLine(const QString &text) { printText(text, false); }

void PrintSurface::Line(double x1, double y1, double x2, double y2, LineForm form)
{
    Line(x1, y1, x2, y2, m_foreColor, form);
}

void PrintSurface::Line(double x1, double y1, double x2, double y2, const QColor &color, LineForm form)
{
    ensurePage();
    if (form == LineForm::Line)
        drawLine(x1, y1, x2, y2, color);
    else
        drawBox(x1, y1, x2, y2, color, form == LineForm::FilledBox);
    m_x = x2;
    m_y = y2;
}

void PrintSurface::Circle(double x, double y, double radius, std::optional<QColor> color,
                          std::optional<double> startAngle, std::optional<double> endAngle, double aspectRatio)
{
    ensurePage();
    const double r = std::abs(radius);
    const double aspect = std::abs(aspectRatio);
    constexpr double full = 2 * std::numbers::pi;
    double rx = r;
    double ry = r;
    // The radius stays the larger of the two: for a radius of 100, an aspect of 0.5 gives 100
    // across and 50 down, an aspect of 2 gives 50 across and 100 down.
    if (aspect < 1)
        ry = r * aspect;
    else if (aspect > 1)
        rx = r / aspect;
    std::optional<double> start;
    std::optional<double> span;
    // With neither angle given, start and span stay empty, which tells the back end to draw a
    // closed ellipse.
    if (startAngle || endAngle) {
        const double rawStart = startAngle.value_or(0);
        const double rawEnd = endAngle.value_or(full);
        const double a = normalAngle(rawStart);
        // An end below the start gives a negative span, and a full turn is added: from 3 pi/2 to
        // pi/2 is -pi, so the arc spans pi and passes through angle 0.
        double s = normalAngle(rawEnd) - a;
        if (s < 0)
            s += full;
        // From 0 to 2 pi is the whole way round, not nothing.
        if (s == 0 && rawStart != rawEnd)
            s = full;
        start = a;
        span = s;
    }
    drawEllipse(x, y, rx, ry, color.value_or(m_foreColor), start, span);
    m_x = x;
    m_y = y;
}

void PrintSurface::PaintPicture(const QImage &image, double x, double y, double w, double h)
{
    // A null image draws nothing but still opens the document or the pending page.
    ensurePage();
    if (!image.isNull())
        drawPicture(image, x, y, w, h);
}

void PrintSurface::NewPage()
{
    // Begins a page that an earlier NewPage() left pending, so two calls in a row put a blank page
    // between them.
    ensurePage();
    newPageRequested();
    m_pagePending = true;
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void PrintSurface::EndDoc()
{
    if (!m_docOpen)
        return;
    // The document counts as finished even when the back end fails to finish it, so the next
    // command starts afresh.
    m_docOpen = false;
    // Dropping the pending page is what keeps NewPage() followed by EndDoc() from printing a blank
    // one. Colours, fill style and pen settings are not reset and carry over to the next document.
    m_pagePending = false;
    m_page = 1;
    m_x = 0;
    m_y = 0;
    if (!(m_font == defaultFont())) {
        m_font = defaultFont();
        ++m_fontGeneration;
    }
    // Runs last, so the back end already sees documentOpen() as false and a throw finds the state
    // reset.
    endDocument();
}

PrintSurface::Command::Command(PrintSurface &surface) : m_surface(&surface)
{
    ++surface.m_commands;
}

PrintSurface::Command::~Command()
{
    // An exception leaving a destructor would end the program.
    try {
        end();
    } catch (const RunError &) {
        // Told only through end().
    }
}

void PrintSurface::Command::end()
{
    // The pointer is cleared before commandEnded() can throw, so the destructor's later call to
    // end() does not lower the count a second time.
    PrintSurface *surface = std::exchange(m_surface, nullptr);
    if (!surface)
        return;
    // The count is lowered first, so commandRunning() is already false inside commandEnded().
    // Ending an inner command takes it from 2 to 1 and tells the back end nothing.
    if (--surface->m_commands == 0)
        surface->commandEnded();
}
