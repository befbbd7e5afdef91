#pragma once

#include "platform/printsurface.h"

#include <QList>

// A print surface for tests: fixed font metrics and a fixed page, and a log of every command
// as a line of text, so that a test can assert what was printed.
//
// Metrics: every character of a font of size s points is 10 x s twips wide (11 x s in bold)
// and every line is 24 x s twips high, whatever the font's name. The page is Letter, 12240 x
// 15840 twips, with an unprintable border of 240 twips on every side unless said otherwise;
// landscape swaps the sizes. A device pixel is 2 twips.
//
// Log lines (numbers in twips with at most two decimals, angles with three):
//   STARTDOC orientation=1 copies=1
//   TEXT 1440,720 "Team Roster" Arial 10 B        flags B I U S as set; " #rrggbb" unless black
//   LINE x1,y1 x2,y2                              then " width=N" unless 1, " style=dot" etc.
//   BOX x1,y1 x2,y2 fill=upward #080000           (the line attributes as for LINE) fill unless transparent
//   FILLBOX x1,y1 x2,y2                           (the line attributes as for LINE)
//   CIRCLE x,y r=R                                " r=RXxRY" for an ellipse, " arc=A..B", line
//                                                 attributes, and the fill of a full circle as for BOX
//   PICTURE x,y w,h 32x16                         the last part is the image's size in pixels
//   NEWPAGE   ENDDOC   CLS
// The line style shown is the one drawn (dots need a pen 1 pixel wide); colours are those
// drawn, named only when not black.
class RecorderSurface : public PrintSurface {
public:
    struct RecordedPage {
        int document = 1;    // counted from 1 over the recorder's life
        int number = 1;      // the page number within its document
        int orientation = Portrait;
        int copies = 1;
        QStringList lines;   // the drawing lines, as in the log
    };

    explicit RecorderSurface(double pageWidth = 12240, double pageHeight = 15840, double border = 240);

    // The width of one character and the height of one line of the font, in twips.
    static double characterWidth(const PrintFont &font);
    static double lineHeight(const PrintFont &font);

    const QStringList &log() const { return m_log; }
    const QList<RecordedPage> &pages() const { return m_pages; }
    // Documents finished by EndDoc.
    int documentsEnded() const { return m_ended; }
    // Forgets the log and the pages.
    void clear();
    // Clears the current page as a page picture does, and moves the current point to (0, 0).
    void Cls();

    // Without a printer every use, sizes and fonts included, raises RunError 482.
    void setNoPrinter(bool on) { m_noPrinter = on; }
    // The command after the next `commands` ones (starting a document or a page, or drawing)
    // raises RunError 482, once; -1 never.
    void failAfter(int commands) { m_failIn = commands; }

    double Width() const override;
    double Height() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    QStringList FontNames() const override;
    bool Available() const override { return !m_noPrinter; }

protected:
    void beginDocument() override;
    void beginPage() override;
    void endDocument() override;
    void newPageRequested() override;
    double measureWidth(const QString &line) const override;
    double measureLineHeight() const override;
    void drawText(double x, double y, const QString &line) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor) override;
    void drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                     std::optional<double> start, std::optional<double> span) override;
    void drawPicture(const QImage &image, double x, double y, double w, double h) override;

private:
    void requirePrinter() const;
    // Counts a drawing command and fails it when its turn has come.
    void command();
    void record(const QString &line);
    void addPage(int number);
    QString lineAttributes(const QColor &color) const;
    QString fillAttributes() const;

    double m_paperWidth;
    double m_paperHeight;
    double m_border;
    bool m_noPrinter = false;
    int m_failIn = -1;
    int m_documents = 0;
    int m_ended = 0;
    int m_pageInDocument = 0;
    QStringList m_log;
    QList<RecordedPage> m_pages;
};
