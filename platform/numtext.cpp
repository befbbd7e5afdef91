/*
 * Converts numbers, truth values, dates and times to text and back. Floating-point numbers, and
 * whole numbers given a pattern, first become a Decimal, so rounding and layout work on decimal
 * digits and not on binary fractions. In the other direction one scanner serves both the lenient
 * Val, which reads as far as it can, and the strict conversions, which need the whole text to be a
 * number. Conversions with an `ok` pointer report failure there and throw RunError when it is
 * null. CDate splits off a time at the end and parses the rest as a date, while the date Format
 * cuts its pattern into tokens before writing.
 */
#include "numtext.h"

#include "runerror.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^pointPos, that is `pointPos`
// digits stand before the decimal point. Zero has no digits.
struct Decimal {
    // Stays set when rounding removes the last digit, so formatPicture also checks that digits are
    // left before it writes a minus.
    bool negative = false;
    std::string digits; // no leading or trailing zeros
    // May be negative or larger than the digit count: 0.005 is "5" with -2, and 1200 is "12" with
    // 4.
    int pointPos = 0;
};

// The digits are counted from the front, so dropping zeros at the back leaves pointPos correct.
void stripTrailingZeros(std::string &digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// The value correctly rounded to `precision` significant digits: what the number "is" in
// text. Floats are promoted exactly, so 0.1f gives the digit 1.
Decimal toDecimal(double value, int precision)
{
    Decimal d;
    // Negative zero compares equal to 0 as well, so it loses its sign here.
    if (value == 0)
        return d;
    // The value must be finite: the text of an infinity or NaN has no 'e' to split at. Callers
    // test for that first.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   precision - 1);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // Scientific form has one digit before the point and Decimal has none, hence the 1 added:
    // 1234.5 is written as 1.2345e+03 and becomes "12345" with pointPos 4.
    d.pointPos = std::stoi(text.substr(e + 1)) + 1;
    d.negative = value < 0;
    stripTrailingZeros(d.digits);
    return d;
}

// Takes over every digit of the integer, so large values are not cut to the 15 significant digits
// a double gets.
Decimal wholeDecimal(qint64 value)
{
    Decimal d;
    if (value == 0)
        return d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose magnitude does not
    // fit the signed type.
    const quint64 magnitude = d.negative ? quint64(0) - quint64(value) : quint64(value);
    d.digits = std::to_string(magnitude);
    // Has to be taken before the zeros are stripped: 1200 needs pointPos 4 though only "12"
    // remains.
    d.pointPos = int(d.digits.size());
    stripTrailingZeros(d.digits);
    return d;
}

// Rounds to `decimals` digits after the point, halves away from zero.
void roundDecimal(Decimal &d, int decimals)
{
    if (d.digits.empty())
        return;
    // The number of leading digits that survive. It can be zero: 0.5 to no decimals keeps none,
    // yet its 5 still rounds up to 1.
    const int keep = d.pointPos + decimals;
    if (keep >= int(d.digits.size()))
        return;
    // The first dropped place lies before the first stored digit, so it holds a zero and the value
    // rounds to nothing: 0.004 to one decimal gives keep = -1.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    const bool up = d.digits[size_t(keep)] >= '5';
    std::string kept = d.digits.substr(0, size_t(keep));
    if (up) {
        // Carries through a run of nines. 9.96 to one decimal keeps "99", which turns into "00";
        // the carry out of the front makes it "100" and moves the point from 1 to 2, giving 10.
        int i = keep - 1;
        while (i >= 0 && kept[size_t(i)] == '9') {
            kept[size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++d.pointPos;
        } else {
            ++kept[size_t(i)];
        }
    }
    stripTrailingZeros(kept);
    d.digits = kept;
    if (d.digits.empty())
        d.pointPos = 0;
}

// NaN has to be tested first, since it compares false with 0 and would otherwise come out as
// "Inf".
QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// The general form with `precision` significant digits: fixed notation while the decimal
// exponent lies in [-4, precision), exponent notation ("1.5E-07", "1E+16") outside it.
QString generalText(const Decimal &d, int precision, bool zeroBeforePoint)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string out = d.negative ? "-" : "";
    const int len = int(d.digits.size());
    // Scientific notation puts the point one digit later than Decimal does, so 0.00000015, "15"
    // with pointPos -6, has exponent -7.
    const int exponent = d.pointPos - 1;
    if (exponent < -4 || exponent >= precision) {
        out += d.digits[0];
        if (len > 1)
            out += '.' + d.digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        // The exponent is padded to at least two digits; three-digit exponents are written as they
        // are.
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (d.pointPos <= 0) {
        if (zeroBeforePoint)
            out += '0';
        // A pointPos of -1 means one zero after the point, so 0.05 becomes ".05", or "0.05" with
        // zeroBeforePoint.
        out += '.' + std::string(size_t(-d.pointPos), '0') + d.digits;
    } else if (d.pointPos >= len) {
        // Puts back the zeros that were stripped from a whole number: "12" with pointPos 4 gives
        // "1200".
        out += d.digits + std::string(size_t(d.pointPos - len), '0');
    } else {
        out += d.digits.substr(0, size_t(d.pointPos)) + '.' + d.digits.substr(size_t(d.pointPos));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// Keeps the column of the sign: a text without a minus gets a blank in its place.
QString withSignBlank(const QString &text)
{
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

// --- picture patterns for numbers ---

struct PictureToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    // What gets printed for Percent and Literal; empty for the other kinds, whose output depends
    // on the number.
    QString text;
};

// Splits a pattern into places, signs and plain text, so that formatPicture can walk it in both
// directions without parsing escapes again.
QList<PictureToken> tokenizePicture(const QString &pattern)
{
    QList<PictureToken> tokens;
    bool seenPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        switch (c.unicode()) {
        case '0':
            tokens.append(PictureToken{PictureToken::Zero, {}});
            break;
        case '#':
            tokens.append(PictureToken{PictureToken::Hash, {}});
            break;
        case '.':
            // Only the first point is the decimal point; later ones are plain text.
            tokens.append(seenPoint ? PictureToken{PictureToken::Literal, QStringLiteral(".")}
                                    : PictureToken{PictureToken::Point, {}});
            seenPoint = true;
            break;
        case ',':
            tokens.append(PictureToken{PictureToken::Comma, {}});
            break;
        case '%':
            tokens.append(PictureToken{PictureToken::Percent, QStringLiteral("%")});
            break;
        case '\\':
            // A backslash makes the next character plain text; one at the very end of the pattern
            // is dropped.
            if (i + 1 < pattern.size())
                tokens.append(PictureToken{PictureToken::Literal, QString(pattern[++i])});
            break;
        case '"': {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the rest of the pattern is plain text. Otherwise `i` lands
            // on the closing quote and the loop's own step passes it.
            const qsizetype end = close < 0 ? pattern.size() : close;
            tokens.append(PictureToken{PictureToken::Literal, pattern.mid(i + 1, end - i - 1)});
            i = end;
            break;
        }
        default:
            tokens.append(PictureToken{PictureToken::Literal, QString(c)});
        }
    }
    return tokens;
}

bool isDigitPlace(const PictureToken &t)
{
    return t.kind == PictureToken::Zero || t.kind == PictureToken::Hash;
}

// Works in three stages: count the places in the pattern, round and split the digits to match,
// then merge digits with plain text. `d` is taken by value because scaling and rounding change it.
QString formatPicture(Decimal d, const QString &pattern)
{
    const QList<PictureToken> tokens = tokenizePicture(pattern);
    // Without a point this stays one past the last token, which makes every token part of the
    // integer side and leaves the final loop nothing to do.
    qsizetype pointAt = tokens.size();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == PictureToken::Point) {
            pointAt = i;
            break;
        }
    }

    // firstZero is the index of the leftmost '0' among the integer places, and fracMin the
    // position of the last '0' after the point. "#,##0.0#" gives intPlaces 4, firstZero 3,
    // fracPlaces 2 and fracMin 1.
    int intPlaces = 0, firstZero = -1, fracPlaces = 0, fracMin = 0, percents = 0;
    qsizetype firstIntPlace = -1;
    bool thousands = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const PictureToken &t = tokens[i];
        if (t.kind == PictureToken::Percent)
            ++percents;
        if (i < pointAt) {
            if (isDigitPlace(t)) {
                if (firstIntPlace < 0)
                    firstIntPlace = i;
                if (t.kind == PictureToken::Zero && firstZero < 0)
                    firstZero = intPlaces;
                // A comma counts only after the first integer place. Its exact position does not
                // matter, as it just turns on grouping by threes.
                ++intPlaces;
            } else if (t.kind == PictureToken::Comma && firstIntPlace >= 0) {
                thousands = true;
            }
        } else if (i > pointAt && isDigitPlace(t)) {
            ++fracPlaces;
            if (t.kind == PictureToken::Zero)
                fracMin = fracPlaces;
        }
    }
    // Every place from the first '0' on shows a digit.
    const int intMin = firstZero < 0 ? 0 : intPlaces - firstZero;

    // Each percent sign multiplies by 100, done by moving the point. It must precede the rounding:
    // 0.1256 with "0.0%" becomes 12.56 and then "12.6%". Zero is left out because its pointPos has
    // to stay 0.
    if (!d.digits.empty())
        d.pointPos += 2 * percents;
    roundDecimal(d, fracPlaces);

    std::string intDigits, fracDigits;
    const int len = int(d.digits.size());
    // Past the stored digits zeros are filled in, so "12" with pointPos 4 gives "1200". A pointPos
    // of zero or less gives no integer digits at all.
    for (int i = 0; i < d.pointPos; ++i)
        intDigits += i < len ? d.digits[size_t(i)] : '0';
    for (int i = 0; i < fracPlaces; ++i) {
        // A negative index stands for a zero between the point and the first digit, as in 0.05,
        // where pointPos is -1.
        const int at = d.pointPos + i;
        fracDigits += (at >= 0 && at < len) ? d.digits[size_t(at)] : '0';
    }
    // Only zeros that fall on '#' places may go; those up to the last '0' of the pattern stay: 2.5
    // keeps "50" under "0.00" but only "5" under "0.##".
    while (int(fracDigits.size()) > fracMin && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (int(intDigits.size()) < intMin)
        intDigits.insert(0, size_t(intMin - int(intDigits.size())), '0');
    // A value that rounded to zero shows no minus: -0.004 with "0.00" gives "0.00".
    const bool negative = d.negative && !d.digits.empty();

    // The integer part fills its places from the right; the leftmost place takes every digit
    // that is left over.
    QString reversed;
    // Counts down as digits are taken from the right end of intDigits; `written` counts up so that
    // a comma goes in after every third digit.
    int remaining = int(intDigits.size());
    int written = 0;
    auto emitDigit = [&] {
        if (thousands && written > 0 && written % 3 == 0)
            reversed += QLatin1Char(',');
        reversed += QLatin1Char(intDigits[size_t(--remaining)]);
        ++written;
    };
    // A pattern such as ".00" has no integer place to hold the integer digits, so they are written
    // right before the point: 12.5 gives "12.50".
    if (intPlaces == 0 && pointAt < tokens.size()) {
        while (remaining > 0)
            emitDigit();
    }
    // Plain text between places stays where it is: 5551234 with "000-0000" gives "555-1234". With
    // "#,##0" the leftmost '#' takes all the rest, so 1234567 gives "1,234,567".
    for (qsizetype i = pointAt - 1; i >= 0; --i) {
        const PictureToken &t = tokens[i];
        if (isDigitPlace(t)) {
            if (i == firstIntPlace) {
                while (remaining > 0)
                    emitDigit();
            } else if (remaining > 0) {
                emitDigit();
            }
        } else if (t.kind != PictureToken::Comma) {
            // The text is added backwards because the whole buffer is turned round afterwards.
            for (qsizetype k = t.text.size() - 1; k >= 0; --k)
                reversed += t.text[k];
        }
    }
    // The minus precedes any plain text in front of the digits, so -5 with "$0.00" gives "-$5.00".
    QString out = negative ? QStringLiteral("-") : QString();
    for (qsizetype k = reversed.size() - 1; k >= 0; --k)
        out += reversed[k];

    int fracUsed = 0;
    // The point is written even if no fraction digit follows it: 5 with "0.##" gives "5.".
    for (qsizetype i = pointAt; i < tokens.size(); ++i) {
        const PictureToken &t = tokens[i];
        if (t.kind == PictureToken::Point)
            out += QLatin1Char('.');
        else if (isDigitPlace(t)) {
            if (fracUsed < int(fracDigits.size()))
                out += QLatin1Char(fracDigits[size_t(fracUsed++)]);
        } else if (t.kind != PictureToken::Comma) {
            out += t.text;
        }
    }
    return out;
}

// --- reading numbers ---

bool isValBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Accepts ASCII digits only, unlike QChar::isDigit; the scanner's narrowing to char and its
// subtraction of '0' rely on that.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Gives -1 both for characters that are no digits and for digits too large for the base, such as
// '8' in octal, so the scan stops there.
int digitValue(QChar c, int base)
{
    int v = -1;
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

// The result of one scan. `end` lets a strict caller check that nothing was left over, and
// `digits` tells a real zero from a text without a number.
struct Scan {
    double value = 0;
    bool digits = false;   // at least one digit was read
    bool overflow = false; // beyond the double range (value is then the largest double)
    qsizetype end = 0;     // where reading stopped
};

// Reads "&H..." or "&O..." from just after the '&'. Short forms wrap as the integer types
// they fit: four hex digits as 16 bits, eight as 32 bits.
Scan scanRadix(const QString &s, qsizetype i, bool skipBlanks)
{
    Scan r;
    auto skip = [&] {
        while (skipBlanks && i < s.size() && isValBlank(s[i]))
            ++i;
    };
    skip();
    if (i >= s.size()) {
        r.end = i;
        return r;
    }
    const QChar letter = s[i].toUpper();
    const int base = letter == QLatin1Char('H') ? 16 : letter == QLatin1Char('O') ? 8 : 0;
    if (base == 0) {
        r.end = i;
        return r;
    }
    ++i;
    int count = 0;
    quint64 exact = 0;
    double approx = 0;
    for (;;) {
        skip();
        if (i >= s.size())
            break;
        const int v = digitValue(s[i], base);
        if (v < 0)
            break;
        // Stops growing before another digit could overflow 64 bits. By then it is far above the
        // 32-bit limit tested below, so `approx` supplies the value.
        if (exact <= (std::numeric_limits<quint64>::max() >> 4))
            exact = exact * quint64(base) + quint64(v);
        approx = approx * base + v;
        ++count;
        ++i;
    }
    r.end = i;
    r.digits = count > 0;
    // The digit counts are the widths of the full types: 177777 octal is 65535 and 37777777777
    // octal is the largest 32-bit value.
    const int digits16 = base == 16 ? 4 : 6;
    const int digits32 = base == 16 ? 8 : 11;
    // Leading zeros count as digits and so choose the width: "&HFFFF" is -1, but "&H0FFFF" has
    // five digits, is read as 32 bits and gives 65535.
    if (count <= digits16 && exact <= 0xFFFF)
        r.value = double(qint16(quint16(exact)));
    else if (count <= digits32 && exact <= 0xFFFFFFFFu)
        r.value = double(qint32(quint32(exact)));
    else
        r.value = approx;
    // Only a very long run of digits gets here; it is held at the largest double so callers never
    // see an infinity.
    if (std::isinf(r.value)) {
        r.value = DBL_MAX;
        r.overflow = true;
    }
    return r;
}

// Reads a decimal number at `i`: sign, digits, point, digits, exponent. With `skipBlanks`
// blanks are passed over anywhere, as Val does; without, the number must be unbroken.
Scan scanNumber(const QString &s, qsizetype i, bool skipBlanks)
{
    auto skipFrom = [&](qsizetype at) {
        while (skipBlanks && at < s.size() && isValBlank(s[at]))
            ++at;
        return at;
    };
    i = skipFrom(i);
    // The prefix is looked for before the sign, so "-&H10" is not read as a hexadecimal number and
    // yields no digits.
    if (i < s.size() && s[i] == QLatin1Char('&'))
        return scanRadix(s, i + 1, skipBlanks);

    Scan r;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        i = skipFrom(i + 1);
    }
    // The point is kept as a count and not as a character: "12.5" becomes "125" with pointPos 2.
    std::string digits; // integer and fraction digits together
    int pointPos = 0;
    bool seenPoint = false;
    for (; i < s.size(); i = skipFrom(i + 1)) {
        if (isDigit(s[i])) {
            digits += char(s[i].unicode());
            if (!seenPoint)
                ++pointPos;
        } else if (s[i] == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    r.end = i;
    r.digits = !digits.empty();
    if (!r.digits)
        return r;

    // The exponent counts only when digits follow its letter.
    qint64 exponent = 0;
    // `end` moves past the letter only once a digit has been found. For "12e" it stays at the 'e',
    // so Val gives 12 and the strict conversions refuse the text.
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = skipFrom(i + 1);
        bool expNegative = false;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
            expNegative = s[j] == QLatin1Char('-');
            j = skipFrom(j + 1);
        }
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); j = skipFrom(j + 1)) {
                // Further digits are read but no longer added, which keeps the number from
                // overflowing while leaving it large.
                if (exponent < 1000000)
                    exponent = exponent * 10 + (s[j].unicode() - '0');
            }
            if (expNegative)
                exponent = -exponent;
            r.end = j;
        }
    }

    // Every leading zero removed moves the point one to the left. "0.0012" starts as "00012" with
    // pointPos 1 and ends as "12" with -2, that is 0.12e-2.
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') {
        ++lead;
        --pointPos;
    }
    digits.erase(0, lead);
    // Only zeros were read: the value stays 0, while `digits` is already true, so the text still
    // counts as numeric.
    if (digits.empty())
        return r;
    // Digits far below the first cannot change a double.
    if (digits.size() > 800)
        digits.resize(800);
    const qint64 scale = qint64(pointPos) + exponent;
    // The first digit is not zero now, so the value is at least 0.1 x 10^scale, which above 310 is
    // beyond any double. Below -330 it is smaller than the smallest double and reads as 0.
    if (scale > 310) {
        r.overflow = true;
        r.value = negative ? -DBL_MAX : DBL_MAX;
        return r;
    }
    if (scale < -330)
        return r;
    // from_chars ignores the locale, so the point is always '.', whatever the system's regional
    // settings.
    const std::string text = "0." + digits + "e" + std::to_string(scale);
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same error reports both too large and too small, and `value` is left untouched; the sign
    // of the scale tells the two apart.
    if (res.ec == std::errc::result_out_of_range) {
        if (scale > 0) {
            r.overflow = true;
            value = DBL_MAX;
        } else {
            value = 0;
        }
    }
    r.value = negative ? -value : value;
    return r;
}

// Blanks that may stand around a numeric text.
bool isOuterBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The strict reading of a whole text as a number; nullopt when it is not numeric.
std::optional<Scan> scanWhole(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isOuterBlank(text[begin]))
        ++begin;
    while (end > begin && isOuterBlank(text[end - 1]))
        --end;
    const QString core = text.mid(begin, end - begin);
    if (core.isEmpty())
        return std::nullopt;
    const Scan r = scanNumber(core, 0, false);
    // An overflowing number passes this test, so IsNumeric("1E400") is true although CDbl then
    // fails with an overflow.
    if (!r.digits || r.end != core.size())
        return std::nullopt;
    return r;
}

// Any number other than OverflowError gets the type mismatch text.
[[noreturn]] void raise(int number)
{
    throw RunError(number, number == NumText::OverflowError ? QStringLiteral("Overflow")
                                                            : QStringLiteral("Type mismatch"));
}

// The common failure exit of the conversions: throws when the caller gave no `ok`, otherwise
// clears it and returns zero of the result type.
template <typename T>
T fail(bool *ok, int number)
{
    if (!ok)
        raise(number);
    *ok = false;
    return T(0);
}

// --- dates ---

const char *const weekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The order matters, because the index plus one is the month number. Both reading and MonthName
// use this table, so names are English in any locale.
const char *const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// A month name, in full or cut to three letters or more ("Sep", "Sept"); 0 when none.
int monthFromWord(const QString &word)
{
    // Three letters are the fewest that tell all twelve months apart, as in "Jun" and "Jul".
    if (word.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        if (QString::fromLatin1(monthNames[m]).startsWith(word, Qt::CaseInsensitive))
            return m + 1;
    }
    return 0;
}

// Builds a time from the pieces CDate's expression captured; empty minutes or seconds count as 0,
// and anything out of range gives nullopt.
std::optional<QTime> parseTime(const QString &hours, const QString &minutes, const QString &seconds,
                               const QString &marker)
{
    int h = hours.toInt();
    const int m = minutes.isEmpty() ? 0 : minutes.toInt();
    const int s = seconds.isEmpty() ? 0 : seconds.toInt();
    if (m > 59 || s > 59)
        return std::nullopt;
    if (!marker.isEmpty()) {
        if (h > 12)
            return std::nullopt;
        const bool pm = marker.startsWith(QLatin1Char('p'), Qt::CaseInsensitive);
        // Turning 12 into 0 before adding the afternoon's 12 makes 12 AM hour 0 and 12 PM hour 12.
        if (h == 12)
            h = 0;
        if (pm)
            h += 12;
    } else if (h > 23) {
        return std::nullopt;
    }
    return QTime(h, m, s);
}

// Cuts the text into runs of digits and letters, then decides from their number, length and order
// which is year, month and day. Exactly three runs are needed, and at most one may be a word.
std::optional<QDate> parseDatePart(const QString &text, int yearPivot)
{
    struct Part {
        QString text;
        bool number;
    };
    QList<Part> parts;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            qsizetype j = i;
            while (j < text.size() && isDigit(text[j]))
                ++j;
            parts.append(Part{text.mid(i, j - i), true});
            i = j;
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            qsizetype j = i;
            while (j < text.size() && text[j].isLetter() && text[j].unicode() < 128)
                ++j;
            parts.append(Part{text.mid(i, j - i), false});
            i = j;
        } else if (QStringLiteral("/-., \t").contains(c)) {
            // Separators are merely skipped, so any mix of them will do, and "3Sep2020" needs
            // none.
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (parts.size() != 3)
        return std::nullopt;

    int words = 0;
    qsizetype wordAt = -1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].number) {
            ++words;
            wordAt = i;
        }
    }
    if (words > 1)
        return std::nullopt;

    QString monthText, dayText, yearText;
    int month = 0;
    if (words == 0) {
        // Three or more digits in front mean year, month, day, as in 2020-9-3; otherwise the order
        // is month, day, year.
        if (parts[0].text.size() >= 3) {
            yearText = parts[0].text;
            monthText = parts[1].text;
            dayText = parts[2].text;
        } else {
            monthText = parts[0].text;
            dayText = parts[1].text;
            yearText = parts[2].text;
        }
        // Length is checked before toInt, and likewise for day and year below, so an overlong run
        // of digits is refused outright.
        if (monthText.size() > 2)
            return std::nullopt;
        month = monthText.toInt();
    } else {
        month = monthFromWord(parts[wordAt].text);
        if (month == 0)
            return std::nullopt;
        if (wordAt == 0) {
            dayText = parts[1].text;
            yearText = parts[2].text;
        } else if (wordAt == 1) {
            // With the month in the middle the same length test tells "2020 Sep 3" from "3 Sep
            // 2020". A month name in last place is refused.
            if (parts[0].text.size() >= 3) {
                yearText = parts[0].text;
                dayText = parts[2].text;
            } else {
                dayText = parts[0].text;
                yearText = parts[2].text;
            }
        } else {
            return std::nullopt;
        }
    }
    if (dayText.size() > 2 || yearText.size() > 4)
        return std::nullopt;
    int year = yearText.toInt();
    // Length decides and not value: "20" goes through the pivot, whereas "0020" is refused as a
    // year below 100.
    if (yearText.size() <= 2)
        year = NumText::windowYear(year, yearPivot);
    else if (year < 100)
        return std::nullopt;
    const QDate date(year, month, dayText.toInt());
    // Catches days the month does not have, such as 2/30.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

// --- numbers to text ---

QString NumText::Str(double value)
{
    // Must come first, as toDecimal cannot take these values.
    if (!std::isfinite(value))
        return withSignBlank(nonFinite(value));
    // Fifteen digits hide the binary remainder, so 0.1 + 0.2 gives " .3". Unlike CStr, no zero is
    // put before the point.
    return withSignBlank(generalText(toDecimal(value, 15), 15, false));
}

QString NumText::Str(float value)
{
    if (!std::isfinite(value))
        return withSignBlank(nonFinite(value));
    // Seven digits suit a float's precision; with the fifteen of a double, 0.1f would show its
    // binary remainder.
    return withSignBlank(generalText(toDecimal(value, 7), 7, false));
}

QString NumText::strWhole(qint64 value)
{
    return withSignBlank(QString::number(value));
}

QString NumText::CStr(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return generalText(toDecimal(value, 15), 15, true);
}

QString NumText::CStr(float value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return generalText(toDecimal(value, 7), 7, true);
}

// Negative values come out in two's complement at the narrowest of two widths: -1 gives the eight
// digits "FFFFFFFF", while values below the 32-bit range take sixteen.
QString NumText::Hex(qint64 value)
{
    if (value >= 0)
        return QString::number(value, 16).toUpper();
    if (value >= std::numeric_limits<qint32>::min())
        return QString::number(quint32(qint32(value)), 16).toUpper();
    return QString::number(quint64(value), 16).toUpper();
}

QString NumText::Format(double value, const QString &pattern)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return CStr(value);
    // Rounding starts from the 15-digit decimal, so 1.005 with "0.00" gives "1.01" even though the
    // stored double lies slightly below 1.005.
    return formatPicture(toDecimal(value, 15), pattern);
}

QString NumText::Format(float value, const QString &pattern)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return CStr(value);
    return formatPicture(toDecimal(value, 7), pattern);
}

QString NumText::formatWhole(qint64 value, const QString &pattern)
{
    if (pattern.isEmpty())
        return QString::number(value);
    return formatPicture(wholeDecimal(value), pattern);
}

// --- text to numbers ---

double NumText::Val(const QString &text)
{
    // The usual text is a few plain digits, perhaps after a minus: read those straight off.
    const qsizetype n = text.size();
    const qsizetype first = n > 0 && text[0] == QLatin1Char('-') ? 1 : 0;
    // Nine digits at most keep this path short. Anything else, including a lone "-", a blank or a
    // point, falls through to the full scan.
    if (n > first && n - first <= 9) {
        qint64 whole = 0;
        qsizetype i = first;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            whole = whole * 10 + (c - u'0');
        }
        if (i == n)
            return whole == 0 ? 0.0 : (first ? -double(whole) : double(whole));
    }
    // Reads as far as the text makes sense: "12abc" gives 12, "1 234" gives 1234 and a text
    // without a number 0. Overflow is not reported; the largest double is returned.
    const double v = scanNumber(text, 0, true).value;
    // Turns negative zero, left by a tiny value such as "-1e-325", into plain 0.
    return v == 0 ? 0.0 : v;
}

bool NumText::IsNumeric(const QString &text)
{
    return scanWhole(text).has_value();
}

double NumText::CDbl(const QString &text, bool *ok)
{
    const std::optional<Scan> r = scanWhole(text);
    if (!r)
        return fail<double>(ok, TypeMismatchError);
    if (r->overflow)
        return fail<double>(ok, OverflowError);
    if (ok)
        *ok = true;
    return r->value == 0 ? 0.0 : r->value;
}

float NumText::CSng(const QString &text, bool *ok)
{
    bool good = true;
    // With a null `ok` CDbl throws by itself, so `good` can only turn false when `ok` may be
    // written to.
    const double v = CDbl(text, ok ? &good : nullptr);
    if (!good) {
        *ok = false;
        return 0;
    }
    // Has to precede the cast, because converting a double outside the float range is undefined.
    if (std::fabs(v) > double(FLT_MAX))
        return fail<float>(ok, OverflowError);
    if (ok)
        *ok = true;
    return float(v);
}

// --- whole numbers ---

double NumText::roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    double r = below;
    // An exact half goes up only when the lower neighbour is odd: 2.5 gives 2, 3.5 gives 4, and
    // -2.5, with -3 below it, gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        r = below + 1;
    return r == 0 ? 0.0 : r;
}

qint16 NumText::CInt(double value, bool *ok)
{
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 fits, but 32767.5 rounds to 32768 and overflows.
    // The negated form also makes NaN fail.
    if (!(r >= -32768.0 && r <= 32767.0))
        return fail<qint16>(ok, OverflowError);
    if (ok)
        *ok = true;
    return qint16(r);
}

qint32 NumText::CLng(double value, bool *ok)
{
    const double r = roundHalfEven(value);
    // Written as a negated range so that NaN fails before the cast, which would be undefined for
    // it.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return fail<qint32>(ok, OverflowError);
    if (ok)
        *ok = true;
    return qint32(r);
}

// Rounds down, so -2.5 gives -3, where Fix cuts towards zero and gives -2.
double NumText::Int(double value)
{
    const double r = std::floor(value);
    return r == 0 ? 0.0 : r;
}

double NumText::Fix(double value)
{
    const double r = std::trunc(value);
    return r == 0 ? 0.0 : r;
}

// Cuts the fraction and holds the result within the int range instead of failing: 3e9 gives the
// largest int, either infinity the nearest limit, and NaN 0.
int storedInt(double value)
{
    if (std::isnan(value))
        return 0;
    bool inRange = false;
    // Passing a pointer makes CLng report an overflow here rather than throw.
    const qint32 whole = NumText::CLng(NumText::Fix(value), &inRange);
    if (inRange)
        return whole;
    return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// --- truth values ---

QString NumText::BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Takes the two words in any case, or any text scanWhole accepts as a number, where everything but
// zero is true: "0.5" is true.
bool NumText::CBool(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    bool result = false;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        result = true;
    } else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        result = false;
    } else {
        const std::optional<Scan> r = scanWhole(text);
        if (!r)
            return fail<bool>(ok, TypeMismatchError);
        result = r->value != 0;
    }
    if (ok)
        *ok = true;
    return result;
}

// --- dates and times ---

int NumText::windowYear(int twoDigitYear, int yearPivot)
{
    // With a pivot of 30, 29 becomes 2029 and 30 becomes 1930.
    return twoDigitYear < yearPivot ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QDateTime> NumText::CDate(const QString &text, int yearPivot)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    // A time of day ends the text: hours with minutes (and seconds), or hours with a marker.
    static const QRegularExpression timeAtEnd(QStringLiteral(
        "(?:^|[\\s,])(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2}))?)?\\s*([AaPp][Mm]?)?$"));
    QString datePart = t;
    std::optional<QTime> time;
    const QRegularExpressionMatch m = timeAtEnd.match(t);
    // The expression also matches a bare number at the end, like the year in "Sep 3 20". Only
    // minutes or a marker make it a time.
    if (m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(4) > 0)) {
        time = parseTime(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        if (!time)
            return std::nullopt;
        // What stands before the hour is the date; a comma between the two, as in "9/3/2020, 3:15
        // pm", is removed.
        datePart = t.left(m.capturedStart(1)).trimmed();
        while (datePart.endsWith(QLatin1Char(',')))
            datePart.chop(1);
    }
    // A time on its own belongs to day zero, which generalDate later recognises and leaves out.
    QDate date = dayZero();
    if (!datePart.isEmpty() || !time) {
        const std::optional<QDate> d = parseDatePart(datePart, yearPivot);
        if (!d)
            return std::nullopt;
        date = *d;
    }
    // UTC has no daylight saving gaps, so every time of day exists on every date.
    return QDateTime(date, time.value_or(QTime(0, 0)), Qt::UTC);
}

bool NumText::IsDate(const QString &text, int yearPivot)
{
    return CDate(text, yearPivot).has_value();
}

std::optional<QDate> NumText::DateValue(const QString &text, int yearPivot)
{
    const std::optional<QDateTime> dt = CDate(text, yearPivot);
    if (!dt)
        return std::nullopt;
    // For a text holding only a time this is day zero; TimeValue likewise gives midnight for a
    // text holding only a date.
    return dt->date();
}

std::optional<QTime> NumText::TimeValue(const QString &text)
{
    const std::optional<QDateTime> dt = CDate(text);
    if (!dt)
        return std::nullopt;
    return dt->time();
}

// Runs in three passes: cut the pattern into tokens, settle which "m" means minutes, then write.
// An invalid date or time gives an empty text.
QString NumText::Format(const QDateTime &value, const QString &pattern)
{
    const QDate date = value.date();
    const QTime time = value.time();
    if (!date.isValid() || !time.isValid())
        return QString();

    struct Token {
        QChar letter; // 'd', 'm', 'y', 'h', 'n', 's', 'a' (AM/PM), 'p' (A/P), or 0 for text
        int count = 0;
        bool upper = true;
        QString text;
    };
    QList<Token> tokens;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n)
                tokens.append(Token{QChar(), 0, true, QString(pattern[i + 1])});
            // Also steps past a lone backslash at the end, which ends the loop without adding a
            // token.
            i += 2;
        } else if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? n : close;
            tokens.append(Token{QChar(), 0, true, pattern.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            // Tested before the single letters, or the 'm' inside "am/pm" would be taken for a
            // month. The case of the first letter decides that of the marker.
            tokens.append(Token{QLatin1Char('a'), 1, c.isUpper(), {}});
            i += 5;
        } else if (pattern.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            tokens.append(Token{QLatin1Char('p'), 1, c.isUpper(), {}});
            i += 3;
        } else if (QStringLiteral("dmyhns").contains(lower)) {
            qsizetype j = i;
            while (j < n && pattern[j].toLower() == lower)
                ++j;
            int run = int(j - i);
            // Longer runs are split: "ddddd" becomes "dddd" and "d". Three y's have no form of
            // their own and become "yy" and "y".
            const int most = (lower == QLatin1Char('h') || lower == QLatin1Char('n') || lower == QLatin1Char('s')) ? 2 : 4;
            while (run > 0) {
                int take = std::min(run, most);
                if (lower == QLatin1Char('y') && take == 3)
                    take = 2;
                tokens.append(Token{lower, take, true, {}});
                run -= take;
            }
            i = j;
        } else {
            tokens.append(Token{QChar(), 0, true, QString(c)});
            ++i;
        }
    }

    // Found out ahead of writing, because the marker usually follows the hour it changes.
    bool twelveHour = false;
    for (const Token &t : tokens)
        twelveHour = twelveHour || t.letter == QLatin1Char('a') || t.letter == QLatin1Char('p');
    // "m" is the minute right after an hour or right before a second.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].letter != QLatin1Char('m') || tokens[i].count > 2)
            continue;
        // Plain text is skipped when looking for the neighbours. In "mm/dd/yyyy h:mm" the first
        // "mm" has a day after it and stays the month; the second follows the hour and becomes
        // minutes.
        qsizetype before = i - 1;
        while (before >= 0 && tokens[before].letter.isNull())
            --before;
        qsizetype after = i + 1;
        while (after < tokens.size() && tokens[after].letter.isNull())
            ++after;
        if ((before >= 0 && tokens[before].letter == QLatin1Char('h'))
            || (after < tokens.size() && tokens[after].letter == QLatin1Char('s')))
            tokens[i].letter = QLatin1Char('n');
    }

    QString out;
    for (const Token &t : tokens) {
        const char16_t l = t.letter.unicode();
        if (t.letter.isNull()) {
            out += t.text;
        } else if (l == 'd') {
            if (t.count == 1)
                out += QString::number(date.day());
            else if (t.count == 2)
                out += twoDigits(date.day());
            else
                out += WeekdayName(Weekday(date), t.count == 3);
        } else if (l == 'm') {
            if (t.count == 1)
                out += QString::number(date.month());
            else if (t.count == 2)
                out += twoDigits(date.month());
            else
                out += MonthName(date.month(), t.count == 3);
        } else if (l == 'y') {
            // A single "y" is the day of the year, not a short year.
            if (t.count == 1)
                out += QString::number(date.dayOfYear());
            else if (t.count == 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (l == 'h') {
            int h = time.hour();
            if (twelveHour) {
                // On the twelve-hour clock 0 and 12 both show as 12, and 13 as 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.count == 1 ? QString::number(h) : twoDigits(h);
        } else if (l == 'n') {
            out += t.count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        } else if (l == 's') {
            out += t.count == 1 ? QString::number(time.second()) : twoDigits(time.second());
        } else {
            const bool pm = time.hour() >= 12;
            QString marker = l == 'a' ? (pm ? QStringLiteral("PM") : QStringLiteral("AM"))
                                      : (pm ? QStringLiteral("P") : QStringLiteral("A"));
            out += t.upper ? marker : marker.toLower();
        }
    }
    return out;
}

QString NumText::Format(const QDate &value, const QString &pattern)
{
    return Format(QDateTime(value, QTime(0, 0), Qt::UTC), pattern);
}

QString NumText::Format(const QTime &value, const QString &pattern)
{
    // Day zero serves only as a valid date, since an invalid one would make the result empty.
    return Format(QDateTime(dayZero(), value, Qt::UTC), pattern);
}

QString NumText::dateDashes(const QDate &date)
{
    return Format(date, QStringLiteral("mm-dd-yyyy"));
}

QString NumText::dateSlashes(const QDate &date)
{
    return Format(date, QStringLiteral("mm/dd/yy"));
}

QString NumText::shortDate(const QDate &date)
{
    return Format(date, QStringLiteral("m/d/yyyy"));
}

QString NumText::longTime(const QTime &time)
{
    return Format(time, QStringLiteral("h:mm:ss AM/PM"));
}

QString NumText::generalDate(const QDateTime &value)
{
    // Day zero is tested first, so midnight on that day still gives a text, "12:00:00 AM"; on
    // other days midnight leaves the date alone.
    if (value.date() == dayZero())
        return longTime(value.time());
    if (value.time() == QTime(0, 0))
        return shortDate(value.date());
    return shortDate(value.date()) + QLatin1Char(' ') + longTime(value.time());
}

QString NumText::clockText(const QTime &time)
{
    return Format(time, QStringLiteral("h:mm AM/PM"));
}

int NumText::Weekday(const QDate &date)
{
    if (!date.isValid())
        return 0;
    // Qt counts Monday as 1 and Sunday as 7; the remainder makes Sunday 1, Monday 2 and Saturday
    // 7. An invalid date gives 0, for which WeekdayName returns an empty text.
    return date.dayOfWeek() % 7 + 1;
}

QString NumText::WeekdayName(int weekday, bool abbreviate)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    const QString name = QString::fromLatin1(weekdayNames[weekday - 1]);
    return abbreviate ? name.left(3) : name;
}

QString NumText::MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        return QString();
    const QString name = QString::fromLatin1(monthNames[month - 1]);
    // The first three letters are also the shortest form monthFromWord accepts, so abbreviated
    // names can be read back.
    return abbreviate ? name.left(3) : name;
}
