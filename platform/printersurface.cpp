#include "platform/printersurface.h"

#include "platform/runerror.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double TwipsPerPoint = 20;
constexpr int PdfResolution = 720;

// "out/report.pdf", 2 -> "out/report-2.pdf"
QString numberedName(const QString &path, int n)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + QStringLiteral("-%1").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

} // namespace

PrinterSurface::PrinterSurface() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

PrinterSurface::PrinterSurface(const QString &pdfPath)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath);
    m_printer->setResolution(PdfResolution);
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

PrinterSurface::~PrinterSurface()
{
    try {
        EndDoc();
    } catch (const RunError &) {
        // Nothing more can be done for it here.
    }
}

bool PrinterSurface::isPdf() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat;
}

bool PrinterSurface::Available() const
{
    // Without any printer Qt quietly turns a printer into a PDF writer with no file.
    return isPdf() ? !m_printer->outputFileName().isEmpty() : !m_printer->printerName().isEmpty();
}

void PrinterSurface::requirePrinter() const
{
    if (!Available())
        throw RunError(RunError::PrinterError, QStringLiteral("No printer is installed"));
}

double PrinterSurface::Width() const
{
    requirePrinter();
    return m_printer->pageLayout().fullRect(QPageLayout::Point).width() * TwipsPerPoint;
}

double PrinterSurface::Height() const
{
    requirePrinter();
    return m_printer->pageLayout().fullRect(QPageLayout::Point).height() * TwipsPerPoint;
}

double PrinterSurface::ScaleWidth() const
{
    requirePrinter();
    return m_printer->pageLayout().paintRect(QPageLayout::Point).width() * TwipsPerPoint;
}

double PrinterSurface::ScaleHeight() const
{
    requirePrinter();
    return m_printer->pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint;
}

double PrinterSurface::TwipsPerPixelX() const
{
    requirePrinter();
    return 1440.0 / m_printer->resolution();
}

double PrinterSurface::TwipsPerPixelY() const { return TwipsPerPixelX(); }

QStringList PrinterSurface::FontNames() const
{
    requirePrinter();
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    return names;
}

int PrinterSurface::Orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

int PrinterSurface::Copies() const { return m_printer->copyCount(); }

void PrinterSurface::applyOrientation(int orientation)
{
    // During a document the new orientation takes effect on the next page.
    m_printer->setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterSurface::applyCopies(int copies) { m_printer->setCopyCount(copies); }

double PrinterSurface::pixelsPerTwipX() const { return m_printer->resolution() / 1440.0; }

double PrinterSurface::pixelsPerTwipY() const { return pixelsPerTwipX(); }

QPaintDevice *PrinterSurface::measuringDevice() const
{
    requirePrinter();
    return m_printer.get();
}

void PrinterSurface::beginDocument()
{
    requirePrinter();
    const QString before = m_printer->outputFileName();
    QString base = m_pdfBase;
    int count = m_pdfDocuments;
    QString next;
    if (isPdf()) {
        if (before != m_pdfCurrent) {
            // A new name from outside: its first document gets it unchanged.
            base = before;
            count = 0;
        }
        next = count == 0 ? base : numberedName(base, count + 1);
        m_printer->setOutputFileName(next);
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        if (isPdf()) {
            m_printer->setOutputFileName(before);
            throw RunError(RunError::PrinterError, QStringLiteral("Cannot write the file %1").arg(next));
        }
        throw RunError(RunError::PrinterError,
                       QStringLiteral("Cannot print on %1").arg(m_printer->printerName()));
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_painter = std::move(painter);
    if (isPdf()) {
        m_pdfBase = base;
        m_pdfDocuments = count + 1;
        m_pdfCurrent = next;
    }
}

void PrinterSurface::beginPage()
{
    if (!m_printer->newPage())
        throw RunError(RunError::PrinterError, QStringLiteral("The printer could not start a new page"));
}

void PrinterSurface::endDocument()
{
    if (!m_painter)
        return;
    const bool ok = m_painter->end();
    m_painter.reset();
    if (!ok)
        throw RunError(RunError::PrinterError, QStringLiteral("The printer could not finish the document"));
    if (isPdf())
        m_written << m_pdfCurrent;
}

void PrinterSurface::paint(const std::function<void(QPainter &)> &draw)
{
    draw(*m_painter);
}
