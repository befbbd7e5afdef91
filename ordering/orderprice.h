#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The price arithmetic of the order form, in whole cents. Every amount that has a fraction of a
// cent is cut to the cent, never rounded up.
namespace OrderPrice {

// The three editions, by the index of their option on the form, and their unit prices.
constexpr int EditionCount = 3;
qint64 unitPriceCents(int edition);

// What one computation gives; every amount in cents.
struct Amounts {
    qint64 quantity = 0;
    int ratePercent = 0; // 0, 25 or 50
    qint64 net = 0;
    qint64 discount = 0;
    qint64 shipping = 0;
    qint64 tax = 0;
    qint64 total = 0;
};

// The discount rate for a quantity of 1 or more: 0 for one copy, 25 up to nine, 50 from ten.
int discountRate(qint64 quantity);

// The order for `quantity` copies at `unitCents`; the sales tax only when `taxed`. Empty when a
// quantity below 1 is given or an amount would not fit in 64 bits.
std::optional<Amounts> compute(qint64 unitCents, qint64 quantity, bool taxed);

// Whether the state text stands for the one state that is taxed ("NJ", letter case and blanks
// around it ignored).
bool isTaxedState(const QString &state);

// How the quantity box's text reads.
struct QuantityReading {
    enum class Kind {
        Empty,     // nothing typed: nothing changes
        NotAbove0, // no whole number of 1 or more
        TooLarge,  // a whole number of more than eight digits, whose amounts would not show
        Whole,     // `quantity` copies
    };
    Kind kind = Kind::Empty;
    qint64 quantity = 0;
    // The whole part as the box is to show it ("2" for "2.5"; "0" for "0.5"); empty when the
    // box keeps its text.
    QString rewritten;
};
// The number the text begins with, cut to its whole part.
QuantityReading readQuantity(const QString &text);

// "$##,##0.00": a dollar sign, thousands separators, two decimals ("$1,299.50", "$0.00").
QString formatDollars(qint64 cents);
// The amount an amount label shows, in cents: the sign and the separators dropped ("$1,299.50"
// gives 129950). A text that holds no amount gives 0.
qint64 parseDollars(const QString &text);

// The unit price of an edition as the form shows it.
inline QString unitPriceText(int edition) { return formatDollars(unitPriceCents(edition)); }

} // namespace OrderPrice
