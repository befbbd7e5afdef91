#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <optional>

// Numbers, dates and truth values to text and back, exactly as every file format and report
// of the program writes and reads them. Always the C conventions ("." as the decimal point,
// month-first dates, English names), whatever the user's locale.
//
// Conversions that can fail (CInt, CLng, CDbl, CSng, CBool) take an optional `ok`: when it is
// given, a failure sets it to false and gives 0; when it is not, the failure is thrown as a
// RunError with OverflowError or TypeMismatchError, for the handler's guard to report.
class NumText {
public:
    NumText() = delete;

    // Run-time error numbers raised here.
    static constexpr int OverflowError = 6;
    static constexpr int TypeMismatchError = 13;

    // Two-digit years below this pivot belong to the 2000s, the others to the 1900s.
    static constexpr int DefaultYearPivot = 30;

    // --- numbers to text ---

    // A leading blank when not negative, no zero before the point: " 5", " .5", "-.25".
    // Doubles keep 15 significant digits, floats 7; exponent form beyond that ("1E+16",
    // " 1.5E-07"). Negative zero is written as zero.
    static QString Str(double value);
    static QString Str(float value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static QString Str(T value)
    {
        return strWhole(qint64(value));
    }

    // The bare form: no leading blank and a zero before the point ("5", "0.5", "-0.25").
    static QString CStr(double value);
    static QString CStr(float value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static QString CStr(T value)
    {
        return QString::number(qint64(value));
    }

    // Upper-case hexadecimal digits without leading zeros; a negative value within 32 bits is
    // written as its 32-bit two's complement ("80000005").
    static QString Hex(qint64 value);

    // A number in a picture pattern: '0' a digit or zero, '#' a digit or nothing, '.' the
    // point, ',' thousands separators, '%' a hundredfold value, anything else literal ('\x'
    // and "..." included). Rounds half away from zero on the decimal value (15 significant
    // digits for doubles, 7 for floats). A value that rounds to zero carries no minus sign.
    // An empty pattern gives CStr.
    static QString Format(double value, const QString &pattern);
    static QString Format(float value, const QString &pattern);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static QString Format(T value, const QString &pattern)
    {
        return formatWhole(qint64(value), pattern);
    }

    // A date and time in a date pattern: d dd ddd dddd, m mm mmm mmmm (minutes after h or
    // before s), yy yyyy, y (day of the year), h hh, n nn, s ss, AM/PM am/pm A/P a/p, with
    // '/', ':' and anything else literal. h is 12-hour when the pattern holds an AM/PM marker.
    // An invalid date or time gives "".
    static QString Format(const QDateTime &value, const QString &pattern);
    // A date at midnight.
    static QString Format(const QDate &value, const QString &pattern);
    // A time on day zero.
    static QString Format(const QTime &value, const QString &pattern);

    // --- text to numbers ---

    // The number a text begins with, 0 when none. Blanks, tabs and line feeds are skipped
    // anywhere; a sign, digits, one point and an exponent (E or D) are read up to the first
    // other character; "&H" and "&O" read hexadecimal and octal (four digits or fewer as a
    // 16-bit value, up to eight as a 32-bit value). Never fails: a magnitude beyond the
    // double range gives the largest double.
    static double Val(const QString &text);

    // Whether the whole text is a number: blanks around it, an optional sign, digits with an
    // optional point, an optional exponent; or "&H"/"&O" digits. "" is not numeric.
    static bool IsNumeric(const QString &text);

    // The number a numeric text holds (see IsNumeric); a text that is not numeric is a type
    // mismatch, one beyond the range an overflow.
    static double CDbl(const QString &text, bool *ok = nullptr);
    // As CDbl, in single precision.
    static float CSng(const QString &text, bool *ok = nullptr);

    // --- whole numbers ---

    // To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static double roundHalfEven(double value);
    // Rounded half to even into 16 bits; out of range is an overflow.
    static qint16 CInt(double value, bool *ok = nullptr);
    // Rounded half to even into 32 bits; out of range is an overflow.
    static qint32 CLng(double value, bool *ok = nullptr);
    // The largest whole number not above the value (Int(-0.5) is -1).
    static double Int(double value);
    // The value with its fraction cut off toward zero (Fix(-0.5) is 0).
    static double Fix(double value);

    // --- truth values ---

    // "True" or "False".
    static QString BoolText(bool value);
    // "True"/"False" in any case, blanks around allowed, or a number (not 0 is true); any
    // other text is a type mismatch.
    static bool CBool(const QString &text, bool *ok = nullptr);

    // --- dates and times ---

    // Day zero of the date arithmetic, the date a bare time of day stands on.
    static QDate dayZero() { return QDate(1899, 12, 30); }

    // A date, a time of day, or a date followed by a time, read month first: "9/5/2026",
    // "09-05-26", "9.5.26", "2026-09-05", "Sept 5, 2026", "5 Sep 2026", "1:30 PM", "13:30:15",
    // "9/5/2026 7:00 PM". A time alone stands on dayZero(); a date alone at midnight. One- and
    // two-digit years are windowed by `yearPivot`. Nothing depends on today's date: a date
    // without its year is not read.
    static std::optional<QDateTime> CDate(const QString &text, int yearPivot = DefaultYearPivot);
    // Whether CDate reads the text.
    static bool IsDate(const QString &text, int yearPivot = DefaultYearPivot);
    // The date part of what CDate reads.
    static std::optional<QDate> DateValue(const QString &text, int yearPivot = DefaultYearPivot);
    // The time part of what CDate reads.
    static std::optional<QTime> TimeValue(const QString &text);

    // The year a one- or two-digit year stands for: below the pivot 2000 + yy, else 1900 + yy.
    static int windowYear(int twoDigitYear, int yearPivot = DefaultYearPivot);

    // "mm-dd-yyyy", the form of the system date text ("09-05-2026").
    static QString dateDashes(const QDate &date);
    // "mm/dd/yy" ("09/05/26").
    static QString dateSlashes(const QDate &date);
    // The short date, "m/d/yyyy" ("9/5/2026").
    static QString shortDate(const QDate &date);
    // The long time, "h:mm:ss AM/PM" ("1:05:09 PM").
    static QString longTime(const QTime &time);
    // The general date: short date and long time; no time at midnight, no date on day zero.
    static QString generalDate(const QDateTime &value);
    // A time of day as the game header and the planner store it: "h:mm AM/PM" ("7:00 PM").
    static QString clockText(const QTime &time);

    // 1 for Sunday to 7 for Saturday; 0 for an invalid date.
    static int Weekday(const QDate &date);
    // "Sunday" to "Saturday" for 1 to 7, or "Sun" to "Sat" when abbreviated; "" otherwise.
    static QString WeekdayName(int weekday, bool abbreviate = false);
    // "January" to "December" for 1 to 12, or "Jan" to "Dec"; "" otherwise.
    static QString MonthName(int month, bool abbreviate = false);

private:
    static QString strWhole(qint64 value);
    static QString formatWhole(qint64 value, const QString &pattern);
};

// A number read from a file or a box as an int: its fraction cut off, as a plain cast cuts it,
// and a value beyond int's range held at the nearer end (a damaged "1e10" reads as the largest
// int, not as whatever the cast happens to give). 0 for a value that is no number.
int storedInt(double value);
