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
// of a quarter inch on every side, like a common printer. Each document is one file: the
// first goes to the name given, each further document on the same surface to that name with
// "-2", "-3", ... before its extension, so that a job sent as several documents loses no page.
// Setting a new file name on the printer starts the count again.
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
    // The PDF files finished so far, in order.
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
    void applyOrientation(int orientation) override;
    void applyCopies(int copies) override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    void paint(const std::function<void(QPainter &)> &draw) override;
    QPaintDevice *measuringDevice() const override;

private:
    // Raises 482 unless there is a printer or a PDF file to print to.
    void requirePrinter() const;
    bool isPdf() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdfBase;      // the file name as last set from outside
    QString m_pdfCurrent;   // the file the open or last document went to
    int m_pdfDocuments = 0; // documents written under m_pdfBase
    QStringList m_written;
};
