#pragma once

#include "platform/paintersurface.h"

#include <memory>

class QPainter;
class QPrinter;

// The print surface on a real printer (through the system's print service) or a PDF file.
// Sizes come from the printer's page layout; twips become device pixels by the printer's
// resolution.
//
// A PDF surface starts on Letter paper, 720 dots to the inch (2 twips a dot), with a border
// of a quarter inch on every side, like a common printer. On a file, the documents of one print
// command (see PrintSurface::Command) make one file with all their pages under the name given;
// the next command to the same name replaces it. The file is written beside its name and takes
// its place only when it is whole, so the name never shows an empty or half-written file, not
// even while a page is held open between commands. A name set while a file is open is used for
// the next file.
class PrinterSurface : public PainterSurface {
public:
    // The system's default printer. Without any printer every use raises RunError 482.
    PrinterSurface();
    // A PDF file in place of a printer.
    explicit PrinterSurface(const QString &pdfPath);
    // Finishes an open document, so that nothing drawn is lost.
    ~PrinterSurface() override;

    // The printer, for the printer set-up dialog. Change it only while no document is open.
    QPrinter *printer() const { return m_printer.get(); }
    // True while a PDF file is open (a held page) and the printer has been set up since to
    // print elsewhere: the held page must go out before anything more is printed.
    bool outputChanged() const;
    // The PDF files finished so far, in order (a name again each time it was replaced).
    QStringList writtenFiles() const { return m_written; }

    double Width() const override;
    double Height() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    QStringList FontNames() const override;
    bool Available() const override;
    int Orientation() const override;
    int Copies() const override;

protected:
    void beginDocument() override;
    void beginPage() override;
    void endDocument() override;
    void commandEnded() override;
    void applyOrientation(int orientation) override;
    void applyCopies(int copies) override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    void paint(const std::function<void(QPainter &)> &draw) override;
    QPaintDevice *measuringDevice() const override;

private:
    struct PdfFile;
    // Raises 482 unless there is a printer or a PDF file to print to.
    void requirePrinter() const;
    bool isPdf() const;
    void beginPdfDocument();
    // Finishes the open PDF file and puts it in place of its name.
    void finishPdf();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PdfFile> m_pdf; // the file being written, between its first page and its end
    QStringList m_written;
};
