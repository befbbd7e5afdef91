/*
 * Turns a quantity, an edition's unit price and the taxed flag into the order's amounts, and moves
 * amounts between whole cents and dollar texts. The quantity text is first read and bounded, then
 * compute derives the amounts step by step in checked 64-bit arithmetic. The functions share no
 * mutable state, so they can be called in whatever order.
 */
#include "ordering/orderprice.h"

#include "platform/numtext.h"

#include <cmath>

namespace OrderPrice {

namespace {

// Quantities from this one on are refused before any arithmetic: up to eight digits, every
// amount of the dearest edition (a net price of $16,994,999,830.05) still shows whole in the
// form's amount labels; larger ones lost their leading digits there.
constexpr double QuantityLimit = 1e8;

// Both helpers give true when the result fits. The operands come by value, so a caller may pass
// one variable as operand and result, as parseDollars does with its running total.
bool mul(qint64 a, qint64 b, qint64 &out) { return !__builtin_mul_overflow(a, b, &out); }
bool add(qint64 a, qint64 b, qint64 &out) { return !__builtin_add_overflow(a, b, &out); }

} // namespace

qint64 unitPriceCents(int edition)
{
    // In the order the options are indexed; on the form they stand by rising price (0, 2, 1).
    static constexpr qint64 prices[EditionCount] = {6995, 16995, 12995};
    return edition >= 0 && edition < EditionCount ? prices[edition] : 0;
}

int discountRate(qint64 quantity)
{
    if (quantity >= 10)
        return 50;
    if (quantity >= 2)
        return 25;
    return 0;
}

std::optional<Amounts> compute(qint64 unitCents, qint64 quantity, bool taxed)
{
    if (quantity < 1 || unitCents < 0)
        return std::nullopt;
    Amounts a;
    a.quantity = quantity;
    a.ratePercent = discountRate(quantity);
    qint64 scaled = 0, afterDiscount = 0, taxBase = 0, shipping = 0, sum = 0;
    if (!mul(unitCents, quantity, a.net) || !mul(a.net, a.ratePercent, scaled))
        return std::nullopt;
    // Three copies at 6995 cents, taxed: net 20985, 25 percent cut to a discount of 5246, leaving
    // 15739; shipping is 584 + 50, tax 944, total 17317.
    a.discount = scaled / 100;
    afterDiscount = a.net - a.discount;
    // Fifty cents for every three copies, pro rata, on a base of $5.84.
    if (!mul(quantity, 100, shipping))
        return std::nullopt;
    a.shipping = 584 + shipping / 6;
    if (taxed) {
        if (!mul(afterDiscount, 6, taxBase))
            return std::nullopt;
        a.tax = taxBase / 100;
    }
    if (!add(afterDiscount, a.tax, sum) || !add(sum, a.shipping, a.total))
        return std::nullopt;
    return a;
}

bool isTaxedState(const QString &state)
{
    return state.trimmed().toUpper() == QLatin1String("NJ");
}

QuantityReading readQuantity(const QString &text)
{
    QuantityReading r;
    if (text.isEmpty())
        return r;
    const double v = NumText::Val(text);
    // Written as a negation so that a NaN is refused here too; the box keeps its text, as
    // `rewritten` stays empty.
    if (!(v > 0)) {
        r.kind = QuantityReading::Kind::NotAbove0;
        return r;
    }
    if (v >= QuantityLimit) {
        r.kind = QuantityReading::Kind::TooLarge;
        return r;
    }
    // The limit above keeps this conversion within qint64. For "0.5" the whole part is 0, so the
    // box is to show "0" while the reading is still refused.
    r.quantity = qint64(std::floor(v));
    r.rewritten = QString::number(r.quantity);
    if (r.quantity < 1) {
        r.kind = QuantityReading::Kind::NotAbove0;
        return r;
    }
    // Tried with the dearest edition and with tax, the largest amounts a quantity can lead to, so
    // that the result holds for each edition and state.
    r.kind = compute(unitPriceCents(1), r.quantity, true) ? QuantityReading::Kind::Whole
                                                           : QuantityReading::Kind::TooLarge;
    if (r.kind == QuantityReading::Kind::TooLarge) {
        r.quantity = 0;
        r.rewritten.clear();
    }
    return r;
}

QString formatDollars(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude as unsigned, so that the smallest qint64 has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString dollars = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype k = 0; k < dollars.size(); ++k) {
        // A comma goes in where the digits still to come are a multiple of three: "1299" gets it
        // at k = 1, with three left.
        if (k > 0 && (dollars.size() - k) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += dollars[k];
    }
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + grouped + QLatin1Char('.') + fraction;
}

qint64 parseDollars(const QString &text)
{
    QString plain;
    for (const QChar c : text) {
        if (c != QLatin1Char('$') && c != QLatin1Char(','))
            plain += c;
    }
    const QString trimmed = plain.trimmed();
    bool negative = false;
    qsizetype k = 0;
    if (k < trimmed.size() && trimmed[k] == QLatin1Char('-')) {
        negative = true;
        ++k;
    }
    qint64 whole = 0;
    for (; k < trimmed.size() && trimmed[k].isDigit(); ++k) {
        if (!mul(whole, 10, whole) || !add(whole, trimmed[k].digitValue(), whole))
            return 0;
    }
    qint64 cents = 0;
    if (k < trimmed.size() && trimmed[k] == QLatin1Char('.')) {
        ++k;
        // Two places are read whatever the text holds, a missing digit counting as 0: ".5" gives
        // 50 cents, and ".509" gives 50 as well.
        for (int place = 0; place < 2; ++place, ++k)
            cents = cents * 10 + (k < trimmed.size() && trimmed[k].isDigit() ? trimmed[k].digitValue() : 0);
    }
    qint64 amount = 0;
    if (!mul(whole, 100, amount) || !add(amount, cents, amount))
        return 0;
    return negative ? -amount : amount;
}

} // namespace OrderPrice
