#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QImage;

// The font of a print surface. Sizes are points and may be fractional (10.3).
struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const PrintFont &) const = default;
};

// A page that the program draws on with a current point and a pen, in twips (1440 to the
// inch) from the top left corner of the printable area. The printer, the print preview's
// page picture and the test recorder all take the same commands.
//
// A document stays open between commands: the first drawing command (or NewPage) starts it,
// EndDoc finishes it. NewPage asks for a fresh page; the page begins when something is drawn
// on it, so NewPage followed by EndDoc prints no blank page. After EndDoc the current point
// is (0, 0), the page number is 1 again and the font is the surface's default font.
//
// A printer failure (no printer, a file that cannot be written) raises RunError 482; a
// property value out of range raises RunError 380.
class PrintSurface {
public:
    enum : int { Portrait = 1, Landscape = 2 };
    enum FillStyles : int {
        FillSolid = 0,
        FillTransparent = 1,
        FillHorizontalLine = 2,
        FillVerticalLine = 3,
        FillUpwardDiagonal = 4,
        FillDownwardDiagonal = 5,
        FillCross = 6,
        FillDiagonalCross = 7,
    };
    enum DrawStyles : int {
        DrawSolid = 0,
        DrawDash = 1,
        DrawDot = 2,
        DrawDashDot = 3,
        DrawDashDotDot = 4,
        DrawInvisible = 5,
        DrawInsideSolid = 6,
    };
    // The number of the error raised for a property value out of range.
    static constexpr int InvalidPropertyValue = 380;

    PrintSurface();
    virtual ~PrintSurface();
    PrintSurface(const PrintSurface &) = delete;
    PrintSurface &operator=(const PrintSurface &) = delete;

    // Paper size in twips, in the current orientation.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Printable size in twips, in the current orientation; the unprintable border on each
    // side is (Width - ScaleWidth) / 2 and (Height - ScaleHeight) / 2.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Positions are always twips.
    int ScaleMode() const { return 1; }
    // The size of one device pixel in twips.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // The names of the fonts the surface can print, sorted.
    virtual QStringList FontNames() const = 0;
    // False when there is nothing to print on (no printer installed): every use then raises 482.
    virtual bool Available() const { return true; }

    // 1 portrait, 2 landscape; the page sizes follow at once, pages already begun keep theirs.
    virtual int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    // Copies of each document; takes effect for the next document.
    virtual int Copies() const { return m_copies; }
    void setCopies(int copies);

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const PrintFont &Font() const { return m_font; }
    void setFont(const PrintFont &font);
    QString FontName() const { return m_font.name; }
    double FontSize() const { return m_font.size; }
    bool FontBold() const { return m_font.bold; }
    bool FontItalic() const { return m_font.italic; }
    bool FontUnderline() const { return m_font.underline; }
    bool FontStrikethru() const { return m_font.strikethru; }
    void setFontName(const QString &name);
    // Raises 380 for a size that is not above 0.
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethru(bool on);
    // The font a new document starts with.
    static PrintFont defaultFont() { return PrintFont(); }

    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    // How boxes and closed circles are filled; 1 (transparent) at first.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    QColor FillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color) { m_fillColor = color; }
    // Pen width in device pixels, at least 1.
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width);
    // Line pattern. Dashes and dots show only with a pen 1 pixel wide; wider pens draw solid.
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int style);
    // The pattern a line is drawn with, after the pen-width rule above.
    int effectiveDrawStyle() const;

    // Width of the text in the current font, in twips: the widest of its lines. A TAB is one
    // gap of fixed width (two blanks'), in measuring as in printing: no tab stops.
    double TextWidth(const QString &text) const;
    // Height of the text in the current font, in twips: one line height per line (an empty
    // text is one line high).
    double TextHeight(const QString &text) const;

    // Prints the text with its top left corner at the current point in the fore colour, then
    // moves to the start of the next line: CurrentX = 0, CurrentY += the line height. A CR,
    // LF or CR LF inside the text starts a new line at x = 0.
    void Print(const QString &text);
    // Prints like Print but stays on the line: CurrentX moves to the end of the text.
    void PrintKeepLine(const QString &text);

    enum class LineForm { Line, Box, FilledBox };
    // A line between two points, a box with these corners (filled by FillStyle and
    // FillColor), or a box filled with the line's colour. The colour is the fore colour
    // unless given. The current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, LineForm form = LineForm::Line);
    void Line(double x1, double y1, double x2, double y2, const QColor &color, LineForm form = LineForm::Line);
    // A circle about (x, y) in the colour (the fore colour when absent). Given a start or an
    // end angle it is an arc from `start` (0 when absent) to `end` (a full turn when absent),
    // in radians counter-clockwise from the direction of growing x as the page is seen; an
    // arc whose end is below its start runs through angle 0. The aspect is the ratio of the
    // vertical to the horizontal radius; `radius` is the larger of the two. Full circles are
    // filled by FillStyle and FillColor, arcs never. The current point moves to the centre.
    void Circle(double x, double y, double radius, std::optional<QColor> color = {},
                std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);
    // Draws the image into the box with its top left corner at (x, y), scaled to w x h twips.
    void PaintPicture(const QImage &image, double x, double y, double w, double h);

    // Ends the page and asks for a fresh one; the current point goes to (0, 0). On a document
    // not yet begun it begins one and leaves its first page blank.
    void NewPage();
    // Finishes the document (the pages go to the printer). Does nothing when no document is
    // open.
    void EndDoc();
    // The number of the current page of the document, 1 on a fresh document.
    int Page() const { return m_page; }
    // True between the first drawing command and EndDoc.
    bool documentOpen() const { return m_docOpen; }

    // One print command (a report, a play log, a set of sheets) may send out several documents.
    // On a printer each document is a job of its own; on a file they all go into one file, which
    // is finished when the outermost command ends with no document open, or else by the EndDoc
    // that closes the document the command left open (a page held for the next command). Without
    // a command every EndDoc finishes its file. Commands nest.
    class Command {
    public:
        explicit Command(PrintSurface &surface);
        // Ends the command unless end() did; a failure to finish the file is lost then.
        ~Command();
        Command(const Command &) = delete;
        Command &operator=(const Command &) = delete;
        // Ends the command; a file that cannot be finished raises RunError 482.
        void end();

    private:
        PrintSurface *m_surface;
    };
    // True while a command runs.
    bool commandRunning() const { return m_commands > 0; }

protected:
    // The back end's side. A document is begun with its first page; beginPage adds a
    // further page to the open document. Failures raise RunError 482.
    virtual void beginDocument() = 0;
    virtual void beginPage() = 0;
    virtual void endDocument() = 0;
    // Metrics of the current font, in twips.
    virtual double measureWidth(const QString &line) const = 0;
    virtual double measureLineHeight() const = 0;
    // Drawing, in twips, on the current page; the state (font, colours, styles) is read
    // through the accessors above.
    virtual void drawText(double x, double y, const QString &line) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const QColor &color) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, const QColor &color, bool filledWithColor) = 0;
    // An ellipse with radii rx, ry; an arc when `span` (radians, counter-clockwise) is given.
    virtual void drawEllipse(double cx, double cy, double rx, double ry, const QColor &color,
                             std::optional<double> start, std::optional<double> span) = 0;
    virtual void drawPicture(const QImage &image, double x, double y, double w, double h) = 0;
    // Store a checked orientation or number of copies; a back end that keeps them itself
    // overrides these with the getters.
    virtual void applyOrientation(int orientation) { m_orientation = orientation; }
    virtual void applyCopies(int copies) { m_copies = copies; }
    // Told when NewPage is asked for, before the page begins.
    virtual void newPageRequested() {}
    // Told when the outermost command has ended. Failures raise RunError 482.
    virtual void commandEnded() {}
    // Changes whenever the current font does, so that a back end can keep what it made of it.
    quint64 fontGeneration() const { return m_fontGeneration; }

private:
    // Opens the document and begins a page asked for by NewPage, before anything is drawn.
    void ensurePage();
    void printText(const QString &text, bool nextLine);
    // One line of text, TABs as gaps.
    double lineWidth(const QString &line) const;
    void drawTextLine(double x, double y, const QString &line);
    void setFontChecked(const PrintFont &font);

    int m_orientation = Portrait;
    int m_copies = 1;
    double m_x = 0;
    double m_y = 0;
    PrintFont m_font;
    QColor m_foreColor = Qt::black;
    int m_fillStyle = FillTransparent;
    QColor m_fillColor = Qt::black;
    int m_drawWidth = 1;
    int m_drawStyle = DrawSolid;
    int m_page = 1;
    bool m_docOpen = false;
    bool m_pagePending = false;
    int m_commands = 0;
    quint64 m_fontGeneration = 0;
};
