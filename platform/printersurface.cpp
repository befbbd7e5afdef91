#include "platform/printersurface.h"

#include "platform/durablefile.h"
#include "platform/runerror.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

constexpr double TwipsPerPoint = 20;
constexpr int PdfResolution = 720;

// The bytes of a PDF file on their way into a DurableFile.
class DurableDevice : public QIODevice {
public:
    explicit DurableDevice(DurableFile &file) : m_file(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        return m_file.write(QByteArrayView(data, size)) ? size : -1;
    }

private:
    DurableFile &m_file;
};

// A PDF file that could not be written fails with the disk's own error (a full disk, a folder
// that cannot be written), which tells the user more than a printer error; a failure of the
// PDF writer itself stays a printer error.
RunError fileFailure(const DurableFile &file, const QString &target)
{
    const FileStatus &status = file.status();
    if (!status.ok())
        return RunError(status.number, status.text);
    return RunError(RunError::PrinterError, QStringLiteral("Cannot write the file %1").arg(target));
}

} // namespace

struct PrinterSurface::PdfFile {
    QString target;
    DurableFile file;
    std::unique_ptr<DurableDevice> device;
    std::unique_ptr<QPdfWriter> writer;
};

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
        if (m_pdf)
            finishPdf();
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

bool PrinterSurface::outputChanged() const
{
    return m_pdf && (!isPdf() || m_printer->outputFileName() != m_pdf->target);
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
    const auto qt = orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_printer->setPageOrientation(qt);
    if (m_pdf)
        m_pdf->writer->setPageOrientation(qt);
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
    pageStarted();
    requirePrinter();
    if (m_pdf || isPdf()) {
        beginPdfDocument();
        return;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get()))
        throw RunError(RunError::PrinterError,
                       QStringLiteral("Cannot print on %1").arg(m_printer->printerName()));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_painter = std::move(painter);
}

void PrinterSurface::beginPdfDocument()
{
    if (m_pdf) {
        // A further document of the same command: its pages follow in the same file.
        if (!m_pdf->writer->newPage())
            throw RunError(RunError::PrinterError, QStringLiteral("Cannot write the file %1").arg(m_pdf->target));
        return;
    }
    auto pdf = std::make_unique<PdfFile>();
    pdf->target = m_printer->outputFileName();
    // A PDF printed again is made again from the same data, so it is not synced to the disk.
    if (!pdf->file.open(pdf->target, DurableFile::Sync::No))
        throw fileFailure(pdf->file, pdf->target);
    pdf->device = std::make_unique<DurableDevice>(pdf->file);
    pdf->writer = std::make_unique<QPdfWriter>(pdf->device.get());
    pdf->writer->setResolution(m_printer->resolution());
    pdf->writer->setPageLayout(m_printer->pageLayout());
    pdf->writer->setCreator(m_printer->creator());
    pdf->writer->setTitle(m_printer->docName());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(pdf->writer.get()))
        throw RunError(RunError::PrinterError, QStringLiteral("Cannot write the file %1").arg(pdf->target));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_painter = std::move(painter);
    m_pdf = std::move(pdf);
}

void PrinterSurface::beginPage()
{
    pageStarted();
    const bool ok = m_pdf ? m_pdf->writer->newPage() : m_printer->newPage();
    if (!ok)
        throw RunError(RunError::PrinterError, QStringLiteral("The printer could not start a new page"));
}

void PrinterSurface::endDocument()
{
    if (m_pdf) {
        // The file stays open for the command's next document.
        if (!commandRunning())
            finishPdf();
        return;
    }
    if (!m_painter)
        return;
    const bool ok = m_painter->end();
    m_painter.reset();
    if (!ok)
        throw RunError(RunError::PrinterError, QStringLiteral("The printer could not finish the document"));
}

void PrinterSurface::commandEnded()
{
    // A document still open is a held page: its EndDoc finishes the file.
    if (m_pdf && !documentOpen())
        finishPdf();
}

void PrinterSurface::finishPdf()
{
    const std::unique_ptr<PdfFile> pdf = std::move(m_pdf);
    const bool ended = m_painter->end();
    m_painter.reset();
    // Without commit() the file beside the name goes, and the name keeps what it had.
    if (!ended || !pdf->device->isOpen() || !pdf->file.commit())
        throw fileFailure(pdf->file, pdf->target);
    m_written << pdf->target;
}

void PrinterSurface::paint(const std::function<void(QPainter &)> &draw)
{
    draw(*m_painter);
}
