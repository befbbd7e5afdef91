#include "live/logprint.h"

#include "platform/runerror.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double TwipsPerInch = 1440;

// Places the finished lines on the pages.
class LogPrinter {
public:
    LogPrinter(PrintSurface &surface, const LogPrintLayout &layout) : m_surface(surface), m_layout(layout)
    {
        PassOver([&] { m_geometry = LogPrintGeometry::of(surface, layout); });
        m_y = m_geometry.top;
        PassOver([&] { m_surface.setFont(m_layout.font); });
    }

    // The line grows a character at a time and is finished after a blank once it is wider than
    // the wrap width, the blank kept at its end; the rest of the text goes on the next line. A
    // word that would run past the right margin goes on the next line, and a word wider than
    // the whole text width is broken at the margin, so no text is lost off the paper.
    void printText(const QString &text)
    {
        const auto widthOf = [this](const QString &t) {
            double width = 0;
            PassOver([&] { width = m_surface.TextWidth(t); });
            return width;
        };
        QString line;
        for (const QChar c : text) {
            line += c;
            if (c == QLatin1Char(' ')) {
                if (widthOf(line) > m_geometry.wrapWidth()) {
                    printLine(line);
                    line.clear();
                }
                continue;
            }
            if (line.size() < 2 || widthOf(line) <= m_geometry.width)
                continue;
            if (const qsizetype blank = line.lastIndexOf(QLatin1Char(' ')); blank >= 0) {
                printLine(line.left(blank + 1));
                line = line.mid(blank + 1);
            }
            if (line.size() >= 2 && widthOf(line) > m_geometry.width) {
                printLine(line.chopped(1));
                line = c;
            }
        }
        printLine(line);
    }

    LogPrintResult finish()
    {
        endDocument();
        return {m_documents, m_errorNumber};
    }

private:
    void printLine(const QString &line)
    {
        double width = 0;
        double height = 0;
        PassOver([&] { width = m_surface.TextWidth(line); });
        PassOver([&] { height = m_surface.TextHeight(line); });
        double x = m_geometry.left;
        if (m_layout.alignment == LogPrintLayout::AlignRight)
            x = m_geometry.left + m_geometry.width - width;
        else if (m_layout.alignment == LogPrintLayout::AlignCenter)
            x = m_geometry.left + m_geometry.width / 2 - width / 2;
        // A line wider than the text width would start off the paper and lose its first words.
        x = std::max(x, 0.0);

        // An empty page takes the line whatever the margins leave, so no page is ever blank and
        // every line gets printed.
        const bool full = m_y > m_geometry.bottom - 50 || m_y + height > m_geometry.printableHeight;
        if (m_linesOnPage > 0 && full) {
            endDocument();
            PassOver([&] { m_surface.setFont(m_layout.font); });
            m_y = m_geometry.top;
        }
        try {
            m_surface.setCurrentX(x);
            m_surface.setCurrentY(m_y);
            m_surface.Print(line);
        } catch (const RunError &e) {
            if (m_errorNumber == 0)
                m_errorNumber = e.number();
        }
        m_y += height;
        ++m_linesOnPage;
    }

    void endDocument()
    {
        if (m_surface.documentOpen())
            ++m_documents;
        PassOver([&] { m_surface.EndDoc(); });
        m_linesOnPage = 0;
    }

    PrintSurface &m_surface;
    const LogPrintLayout &m_layout;
    LogPrintGeometry m_geometry;
    double m_y = 0;
    int m_linesOnPage = 0;
    int m_documents = 0;
    int m_errorNumber = 0;
};

} // namespace

QStringList logPrintLines(const QString &title, const QString &logText)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = (title + QStringLiteral("\r\n") + logText).split(breaks);
    if (lines.last().isEmpty())
        lines.removeLast();
    std::reverse(lines.begin(), lines.end());
    return lines;
}

LogPrintGeometry LogPrintGeometry::of(const PrintSurface &surface, const LogPrintLayout &layout)
{
    const double paperWidth = surface.Width();
    const double paperHeight = surface.Height();
    const double borderX = (paperWidth - surface.ScaleWidth()) / 2;
    const double borderY = (paperHeight - surface.ScaleHeight()) / 2;
    LogPrintGeometry g;
    g.left = layout.marginLeft * TwipsPerInch - borderX;
    g.width = paperWidth - (layout.marginLeft + layout.marginRight) * TwipsPerInch;
    g.top = layout.marginTop * TwipsPerInch - borderY;
    g.bottom = paperHeight - layout.marginBottom * TwipsPerInch - 500;
    g.printableHeight = surface.ScaleHeight();
    return g;
}

LogPrintResult printLog(PrintSurface &surface, const QStringList &lines, const LogPrintLayout &layout)
{
    // A document a page on a printer; one file with every page on a file.
    PrintSurface::Command command(surface);
    LogPrinter printer(surface, layout);
    for (const QString &text : lines)
        printer.printText(text);
    LogPrintResult result = printer.finish();
    try {
        command.end();
    } catch (const RunError &e) {
        if (result.errorNumber == 0)
            result.errorNumber = e.number();
    }
    return result;
}
