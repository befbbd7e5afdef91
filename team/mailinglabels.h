#pragma once

#include "platform/printsurface.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>

// A sheet of address labels, in inches, as the label boxes give it.
struct LabelSheet {
    double across = 3, down = 10;
    double topMargin = 0.5, sideMargin = 0.01;
    double spacingDown = 0, spacingAcross = 0.125;
    double width = 2.625, height = 1;

    // The eight boxes' texts in their order; a text that is not a number counts as 0.
    static LabelSheet fromTexts(const std::array<QString, 8> &texts);
};

// What one label shows.
struct LabelAddress {
    QString name, address, city, state, zip;
};

// Prints one address label per entry onto sheets of labels: down the first column, then down
// the next, each full sheet a document of its own. Positions count in twips from the
// printer's printable origin; labels follow each other at their size plus the spacing.
class MailingLabels {
public:
    enum class Outcome {
        Printed,
        // A label, or its first or second line, does not fit on the page.
        DoesNotFit,
        // A label's third line does not fit.
        ThirdLineDoesNotFit,
    };

    MailingLabels(PrintSurface &printer, const LabelSheet &sheet, const PrintFont &font, const QColor &colour,
                  bool center);

    // Prints `count` labels, asking `entry` for each in turn just before it is printed. Stops
    // at the first label that does not fit. The document is ended in every case, so what was
    // drawn is printed; printer failures pass on as RunError once it is ended.
    Outcome print(int count, const std::function<LabelAddress(int)> &entry);

    // The message the user is shown for a stop.
    static QString messageOf(Outcome outcome);
    // The third line: city, state and zip; empty when all three are.
    static QString cityLine(const LabelAddress &address);

private:
    Outcome printLabels(int count, const std::function<LabelAddress(int)> &entry);
    void applyFont();
    void putLine(const QString &text, double x, double y);

    PrintSurface &m_printer;
    LabelSheet m_sheet;
    PrintFont m_font;
    QColor m_colour;
    bool m_center;
};
