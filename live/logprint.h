#pragma once

#include "platform/printsurface.h"

#include <QString>
#include <QStringList>

// Printing a play log as plain lines of text, wrapped at blanks, inside the page setup's margins.

// The lines as printed: the title, then the log's lines, all in reverse order. A log holds its
// newest line first, so the print runs from the oldest line to the newest, the title last. A
// last line without a line break counts; the empty end after a final break does not. CR LF
// separates the lines, and a CR or LF alone breaks a line too.
QStringList logPrintLines(const QString &title, const QString &logText);

struct LogPrintLayout {
    enum : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    // Inches, already settled against the printer's least margins.
    double marginLeft = 0.25;
    double marginRight = 0.25;
    double marginTop = 0.25;
    double marginBottom = 0.25;
    PrintFont font;
    // As the log boxes' alignment: 0 left, 1 right, 2 centred.
    int alignment = AlignLeft;
};

// Where the lines go, in twips in the printer's coordinates (origin at the printable area's top
// left corner).
struct LogPrintGeometry {
    double left = 0;   // the left edge of the text
    double width = 0;  // the text width between the side margins
    double top = 0;    // the top of the first line of every page
    double bottom = 0; // the bottom limit; a line whose top lies below bottom - 50 goes on a new page
    double printableHeight = 0; // no line's foot goes below it

    static LogPrintGeometry of(const PrintSurface &surface, const LogPrintLayout &layout);
    // A line is finished after the first blank at which it is wider than this.
    double wrapWidth() const { return width - 2000; }
};

// Prints the lines (as logPrintLines gives them, none holding a line break) in the layout's
// font and alignment, one document a page: a full page ends its document and the rest goes out
// as a new one; the last page is ended too. A line is broken after the first blank at which it,
// that blank included, is wider than the wrap width; a word that would run past the right margin
// starts the next line, and one wider than the text width is split there. A page always takes
// at least one line, a line never starts left of the printable area, and a line that would
// reach below the printable area goes on the next page. A printer failure skips the step it hit
// and the print goes on; the first failure is kept for the caller to report.
struct LogPrintResult {
    int documents = 0;   // documents begun and ended
    int errorNumber = 0; // the first printer failure, 0 when none
};
LogPrintResult printLog(PrintSurface &surface, const QStringList &lines, const LogPrintLayout &layout);
