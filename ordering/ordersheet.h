#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class PrintSurface;

// The texts of one mail-in order sheet, as the order form holds them when Print is pressed.
struct OrderSheet {
    QString name, address, city, state, zip, phone;
    QString quantity;
    QString diskFormat;      // "3 1/2", "5 1/4" or ""
    QString operatingSystem; // the chosen option's caption, or ""
    QString edition;         // the chosen edition's name, or ""
    // The amount labels, printed as they read.
    QString unitPrice, netPrice, discount, shipping, tax, total;
    QString playLevel;
    QString comments;
    QString orderDate;
    // The seller's name and the two lines of its address, for the ship-to block.
    QStringList recipient;
    // The width of "fold here" in the order window's own font, in twips.
    double foldHereWidth = 0;

    // "city, state zip", each part trimmed, leading blanks of the whole removed.
    QString cityLine() const;
    // The net price less the discount, from the two labels.
    QString saleAmount() const;
};

enum class OrderSheetOutcome {
    Printed,   // the sheet went to the printer
    Landscape, // the paper lies across: nothing was drawn
    Stopped,   // the user stopped it during the comments: nothing was sent
};

// Lays the sheet out and sends it to the printer as one document: the envelope face with the
// return address, the stamp box and the ship-to block, the fold marks, the sold-to block and
// the order details, the order table, and the comments, which may run on to further pages. A
// block that would pass the bottom of the printable area starts a new page.
//
// `stop` is asked once before each character of the comments, with the characters done and
// their count; true ends the job without sending anything. Printer failures raise RunError.
OrderSheetOutcome printOrderSheet(PrintSurface &printer, const OrderSheet &sheet,
                                  const std::function<bool(int done, int count)> &stop = {});
