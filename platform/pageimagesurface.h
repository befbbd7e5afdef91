#pragma once

#include "platform/paintersurface.h"
#include "platform/twips.h"

#include <QImage>
#include <QList>

// The print surface on page pictures, for the print preview: one image per page of the
// document, white, as large as the paper at the given scale (15 twips a pixel, the screen's,
// unless said otherwise). The coordinates span the printable size over the whole image, so
// a preview set up with the printer's paper and printable sizes shows the printer's
// printable area across the paper's picture.
//
// A new document starts a new list of images; EndDoc keeps them. Line widths count image
// pixels.
class PageImageSurface : public PainterSurface {
public:
    // Paper and printable sizes in twips; a printable size of 0 means the paper's.
    explicit PageImageSurface(double pageWidth = 12240, double pageHeight = 15840, double scaleWidth = 0,
                              double scaleHeight = 0, double twipsPerPixel = TwipsPerPixel);

    // The paper size in the current orientation. The current page's picture takes the new
    // size at once, keeping what is drawn at its top left corner.
    void setPageSize(double width, double height);
    // The coordinate size the picture spans, in the current orientation.
    void setScaleSize(double width, double height);
    // Clears the current page to white and moves the current point to (0, 0).
    void Cls();

    // The pages of the current (or last) document, in order.
    const QList<QImage> &pages() const { return m_pages; }

    double Width() const override { return m_pageWidth; }
    double Height() const override { return m_pageHeight; }
    double ScaleWidth() const override { return m_scaleWidth; }
    double ScaleHeight() const override { return m_scaleHeight; }
    double TwipsPerPixelX() const override { return m_twipsPerPixel; }
    double TwipsPerPixelY() const override { return m_twipsPerPixel; }
    QStringList FontNames() const override;

protected:
    void beginDocument() override;
    void beginPage() override;
    void endDocument() override {}
    void applyOrientation(int orientation) override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    void paint(const std::function<void(QPainter &)> &draw) override;
    QPaintDevice *measuringDevice() const override;

private:
    QImage blankPage() const;

    double m_pageWidth;
    double m_pageHeight;
    double m_scaleWidth;
    double m_scaleHeight;
    double m_twipsPerPixel;
    QList<QImage> m_pages;
    mutable QImage m_measure; // a tiny image at the pages' resolution, for font metrics
};
