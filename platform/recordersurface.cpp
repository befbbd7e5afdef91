/*
 * Turns print calls into text lines and page records instead of output. Each drawing hook first
 * passes command(), which may throw, then builds its line and hands it to record(), which appends
 * it to both the log and the last page. STARTDOC, NEWPAGE, ENDDOC and CLS go to the log alone. A
 * page must therefore exist before anything is drawn: beginDocument() and beginPage() add it.
 */
#include "platform/recordersurface.h"

#include "platform/runerror.h"

#include <QImage>
#include <cmath>
#include <numbers>

namespace {

QString num(double v, int decimals = 2)
{
    QString s = QString::number(v, 'f', decimals);
    // Zeros are cut only behind a decimal point, so 1440 goes "1440.00", "1440." and then "1440",
    // keeping its own last zero.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A small negative such as -0.001 rounds to "-0.00" and is cut to "-0"; logging it as "0"
    // keeps equal positions equal as text.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString point(double x, double y) { return num(x) + QLatin1Char(',') + num(y); }

QString colorName(const QColor &c)
{
    // rgb() leaves out the alpha channel, so a translucent black counts as black and goes unnamed
    // too.
    return c.rgb() == QColor(Qt::black).rgb() ? QString() : QLatin1Char(' ') + c.name();
}

// Both tables are indexed directly by the style value, so their order must follow the
// enumerations.
const char *const styleNames[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "invisible", "solid"};
const char *const fillNames[] = {"solid", "transparent", "horizontal", "vertical",
                                 "upward", "downward", "cross", "diagonalcross"};

} // namespace

RecorderSurface::RecorderSurface(double pageWidth, double pageHeight, double border)
    : m_paperWidth(pageWidth), m_paperHeight(pageHeight), m_border(border)
{
}

double RecorderSurface::characterWidth(const PrintFont &font) { return font.size * (font.bold ? 11 : 10); }

double RecorderSurface::lineHeight(const PrintFont &font) { return font.size * 24; }

void RecorderSurface::requirePrinter() const
{
    if (m_noPrinter)
        throw RunError(RunError::PrinterError, QStringLiteral("No printer is installed"));
}

double RecorderSurface::Width() const
{
    requirePrinter();
    return Orientation() == Landscape ? m_paperHeight : m_paperWidth;
}

double RecorderSurface::Height() const
{
    requirePrinter();
    return Orientation() == Landscape ? m_paperWidth : m_paperHeight;
}

double RecorderSurface::ScaleWidth() const { return Width() - 2 * m_border; }

double RecorderSurface::ScaleHeight() const { return Height() - 2 * m_border; }

double RecorderSurface::TwipsPerPixelX() const
{
    requirePrinter();
    return 2;
}

double RecorderSurface::TwipsPerPixelY() const { return TwipsPerPixelX(); }

QStringList RecorderSurface::FontNames() const
{
    requirePrinter();
    return {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")};
}

void RecorderSurface::clear()
{
    // The document counters and a pending failAfter() stay, so the next document continues the
    // numbering.
    m_log.clear();
    m_pages.clear();
}

void RecorderSurface::Cls()
{
    m_log << QStringLiteral("CLS");
    // With no document open the last page belongs to a finished one and keeps its lines. The list
    // can be empty in an open document after clear().
    if (documentOpen() && !m_pages.isEmpty())
        m_pages.last().lines.clear();
    setCurrentX(0);
    setCurrentY(0);
}

void RecorderSurface::command()
{
    requirePrinter();
    if (m_failIn < 0)
        return;
    // After failAfter(2) two commands pass, taking the count to 1 and 0; the third throws and
    // leaves -1, which disarms the failure.
    if (m_failIn-- == 0)
        throw RunError(RunError::PrinterError, QStringLiteral("The printer failed"));
}

void RecorderSurface::addPage(int number)
{
    // Orientation and copies are copied as the page starts; later changes show only on later
    // pages.
    RecordedPage page;
    page.document = m_documents;
    page.number = number;
    page.orientation = Orientation();
    page.copies = Copies();
    m_pages << page;
}

void RecorderSurface::record(const QString &line)
{
    m_log << line;
    m_pages.last().lines << line;
}

void RecorderSurface::beginDocument()
{
    // Called before any state changes, so a failed start leaves no document number, log line or
    // page behind.
    command();
    ++m_documents;
    m_pageInDocument = 1;
    m_log << QStringLiteral("STARTDOC orientation=%1 copies=%2").arg(Orientation()).arg(Copies());
    addPage(m_pageInDocument);
}

void RecorderSurface::beginPage()
{
    command();
    addPage(++m_pageInDocument);
}

// Logs the request only; the page record comes from beginPage(), which writes no log line of its
// own.
void RecorderSurface::newPageRequested() { m_log << QStringLiteral("NEWPAGE"); }

void RecorderSurface::endDocument()
{
    ++m_ended;
    m_log << QStringLiteral("ENDDOC");
}

double RecorderSurface::measureWidth(const QString &line) const
{
    requirePrinter();
    // "Team Roster" in size 10 bold is 11 characters of 110 twips, 1210 in all.
    return line.size() * characterWidth(Font());
}

double RecorderSurface::measureLineHeight() const
{
    requirePrinter();
    return lineHeight(Font());
}

QString RecorderSurface::lineAttributes(const QColor &color) const
{
    QString s;
    if (DrawWidth() != 1)
        s += QStringLiteral(" width=%1").arg(DrawWidth());
    if (effectiveDrawStyle() != DrawSolid)
        s += QStringLiteral(" style=") + QLatin1String(styleNames[effectiveDrawStyle()]);
    return s + colorName(color);
}

QString RecorderSurface::fillAttributes() const
{
    if (FillStyle() == FillTransparent)
        return QString();
    return QStringLiteral(" fill=") + QLatin1String(fillNames[FillStyle()]) + QLatin1Char(' ') + FillColor().name();
}

void RecorderSurface::drawText(double x, double y, const QString &line)
{
    command();
    const PrintFont &f = Font();
    QString flags;
    if (f.bold)
        flags += QLatin1Char('B');
    if (f.italic)
        flags += QLatin1Char('I');
    if (f.underline)
        flags += QLatin1Char('U');
    if (f.strikethru)
        flags += QLatin1Char('S');
    // The four-string arg() substitutes in one pass, so a "%1" inside the printed text stays as it
    // is.
    record(QStringLiteral("TEXT %1 \"%2\" %3 %4").arg(point(x, y), line, f.name, num(f.size))
           + (flags.isEmpty() ? QString() : QLatin1Char(' ') + flags) + colorName(ForeColor()));
}

void RecorderSurface::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    command();
    record(QStringLiteral("LINE ") + point(x1, y1) + QLatin1Char(' ') + point(x2, y2) + lineAttributes(color));
}

void RecorderSurface::drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor)
{
    command();
    // A box filled with its line colour ignores the fill style, so no fill is logged for it.
    record((filledWithColor ? QStringLiteral("FILLBOX ") : QStringLiteral("BOX ")) + point(x1, y1) + QLatin1Char(' ')
           + point(x2, y2) + lineAttributes(color) + (filledWithColor ? QString() : fillAttributes()));
}

void RecorderSurface::drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                                  std::optional<double> start, std::optional<double> span)
{
    command();
    QString line = QStringLiteral("CIRCLE ") + point(cx, cy) + QStringLiteral(" r=") + num(rx);
    if (rx != ry)
        line += QLatin1Char('x') + num(ry);
    // A span marks an arc, and start must then be set as well, since it is read unchecked.
    if (span) {
        // The end as it was asked for: within one turn, unless the arc goes all the way round.
        const double turn = 2 * std::numbers::pi;
        // From 4.712 a span of 3.142 ends at 7.854, logged as 1.571. A full turn is not reduced,
        // or its end would equal its start and read as an empty arc.
        const double end = *span >= turn ? *start + *span : std::fmod(*start + *span, turn);
        line += QStringLiteral(" arc=") + num(*start, 3) + QStringLiteral("..") + num(end, 3);
    }
    line += lineAttributes(color);
    if (!span)
        line += fillAttributes();
    record(line);
}

void RecorderSurface::drawPicture(const QImage &image, double x, double y, double w, double h)
{
    command();
    record(QStringLiteral("PICTURE ") + point(x, y) + QLatin1Char(' ') + point(w, h)
           + QStringLiteral(" %1x%2").arg(image.width()).arg(image.height()));
}
