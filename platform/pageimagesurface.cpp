/*
 * Draws a document into a list of images whose last entry is the current page: starting a document
 * empties the list and adds a white page, each further page appends one, and painting goes to the
 * last. Coordinates scale by that image's real pixel size, so a resized page changes the scale at
 * once. Painting needs a page in the list; measuring does not, since it uses a tiny image of its
 * own.
 */
#include "platform/pageimagesurface.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rounds to the nearest pixel but never below one, so a page image is not empty: 12240 twips at 15
// a pixel give 816.
int pixels(double twips, double twipsPerPixel)
{
    return std::max(1, int(std::lround(twips / twipsPerPixel)));
}

void setResolution(QImage &image, double twipsPerPixel)
{
    // Qt takes an image's logical dpi from this figure, and so the size of fonts given in points:
    // 15 twips a pixel are 96 dots an inch, stored as 3780 a meter.
    const int dotsPerMeter = int(std::lround(TwipsPerInch / twipsPerPixel / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

PageImageSurface::PageImageSurface(double pageWidth, double pageHeight, double scaleWidth, double scaleHeight,
                                   double twipsPerPixel)
    : m_pageWidth(pageWidth),
      m_pageHeight(pageHeight),
      m_scaleWidth(scaleWidth > 0 ? scaleWidth : pageWidth),
      m_scaleHeight(scaleHeight > 0 ? scaleHeight : pageHeight),
      m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : TwipsPerPixel),
      m_measure(1, 1, QImage::Format_RGB32)
{
    setResolution(m_measure, m_twipsPerPixel);
}

QImage PageImageSurface::blankPage() const
{
    QImage page(pixels(m_pageWidth, m_twipsPerPixel), pixels(m_pageHeight, m_twipsPerPixel), QImage::Format_RGB32);
    setResolution(page, m_twipsPerPixel);
    page.fill(Qt::white);
    return page;
}

void PageImageSurface::setPageSize(double width, double height)
{
    m_pageWidth = width;
    m_pageHeight = height;
    if (m_pages.isEmpty())
        return;
    QImage resized = blankPage();
    {
        QPainter p(&resized);
        p.drawImage(0, 0, m_pages.last());
    }
    m_pages.last() = resized;
}

void PageImageSurface::setScaleSize(double width, double height)
{
    m_scaleWidth = width;
    m_scaleHeight = height;
}

void PageImageSurface::Cls()
{
    if (!m_pages.isEmpty())
        m_pages.last() = blankPage();
    pageStarted();
    setCurrentX(0);
    setCurrentY(0);
}

QStringList PageImageSurface::FontNames() const
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void PageImageSurface::applyOrientation(int orientation)
{
    PrintSurface::applyOrientation(orientation);
    // Swaps instead of setting, so a second call brings the first sizes back.
    std::swap(m_pageWidth, m_pageHeight);
    std::swap(m_scaleWidth, m_scaleHeight);
}

void PageImageSurface::beginDocument()
{
    pageStarted();
    m_pages.clear();
    m_pages.append(blankPage());
}

void PageImageSurface::beginPage()
{
    pageStarted();
    m_pages.append(blankPage());
}

double PageImageSurface::pixelsPerTwipX() const
{
    // With 816 pixels and a scale width of 11520 a twip is 0.0708 pixels, not 1/15; a scale width
    // of 0 falls back to the plain resolution.
    const int w = m_pages.isEmpty() ? pixels(m_pageWidth, m_twipsPerPixel) : m_pages.last().width();
    return m_scaleWidth > 0 ? w / m_scaleWidth : 1 / m_twipsPerPixel;
}

double PageImageSurface::pixelsPerTwipY() const
{
    const int h = m_pages.isEmpty() ? pixels(m_pageHeight, m_twipsPerPixel) : m_pages.last().height();
    return m_scaleHeight > 0 ? h / m_scaleHeight : 1 / m_twipsPerPixel;
}

QPaintDevice *PageImageSurface::measuringDevice() const { return &m_measure; }

void PageImageSurface::paint(const std::function<void(QPainter &)> &draw)
{
    // A fresh painter for each call, so no pen, brush or clip carries over to the next drawing.
    QPainter p(&m_pages.last());
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(p);
}
