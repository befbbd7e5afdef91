/*
 * Pins down the exact results expected of the NumText conversions: numbers to text, text to
 * numbers, whole-number rounding, pattern formatting, dates, times, truth values and hex. For the
 * table-driven checks, Qt Test runs the slot ending in _data first, then calls the slot of the
 * same name once per row, and that slot fetches its columns by name. Strict conversions report
 * failure in two ways, through an ok flag or a thrown RunError, and errorOf turns the second into
 * a number that can be compared. The slots share no changing state, so each can run alone.
 */
#include "platform/numtext.h"
#include "platform/runerror.h"

#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Month and day are different single digits, so both a missing leading zero and a swap of day and
// month show up in the expected text.
const QDate Sep5(2026, 9, 5); // a Saturday

// Runs `f`; returns the RunError number it throws, or 0.
template <typename F>
int errorOf(F f)
{
    // Only RunError is caught; another exception type passes through to Qt Test. The 0 for no
    // throw lets a row state success and failure in the same comparison.
    try {
        f();
    } catch (const RunError &e) {
        return e.number();
    }
    return 0;
}
} // namespace

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void strDouble_data()
    {
        // Str keeps a place for the sign, a blank or a minus, and drops the zero before the point.
        // CStr does neither: 0.5 gives " .5" against "0.5", and -0.25 gives "-.25" against
        // "-0.25".
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("str");
        QTest::addColumn<QString>("cstr");
        QTest::newRow("whole") << 5.0 << u" 5"_s << u"5"_s;
        QTest::newRow("half") << 0.5 << u" .5"_s << u"0.5"_s;
        QTest::newRow("negative") << -1.5 << u"-1.5"_s << u"-1.5"_s;
        QTest::newRow("negative fraction") << -0.25 << u"-.25"_s << u"-0.25"_s;
        QTest::newRow("zero") << 0.0 << u" 0"_s << u"0"_s;
        // The sign bit of a negative zero must not reach the text, so it prints like a plain zero.
        QTest::newRow("negative zero") << -0.0 << u" 0"_s << u"0"_s;
        QTest::newRow("third, 15 digits") << 1.0 / 3 << u" .333333333333333"_s << u"0.333333333333333"_s;
        // Fifteen significant digits are kept and the last one is rounded, so the run of sixes
        // ends in 7. Trailing zeros then go: 0.1 + 0.2 is stored as about 0.30000000000000004 and
        // still prints as .3.
        QTest::newRow("two thirds rounds") << 2.0 / 3 << u" .666666666666667"_s << u"0.666666666666667"_s;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u" .3"_s << u"0.3"_s;
        // The upper edge of fixed notation. This value has 15 digits and stays fixed; 1e15 needs
        // 16 and switches to an exponent.
        QTest::newRow("15 digits stay fixed") << 999999999999999.0 << u" 999999999999999"_s << u"999999999999999"_s;
        QTest::newRow("1E+15") << 1e15 << u" 1E+15"_s << u"1E+15"_s;
        QTest::newRow("1E+16") << 1e16 << u" 1E+16"_s << u"1E+16"_s;
        QTest::newRow("1E+20") << 1e20 << u" 1E+20"_s << u"1E+20"_s;
        QTest::newRow("1.5E-07") << 1.5e-7 << u" 1.5E-07"_s << u"1.5E-07"_s;
        // The lower edge: 0.0001 is still fixed, 0.00001 is not. An exponent carries its sign and
        // at least two digits, so -5 is written E-05, while 100 keeps its three digits.
        QTest::newRow("0.0001 fixed") << 0.0001 << u" .0001"_s << u"0.0001"_s;
        QTest::newRow("0.00001 exponent") << 0.00001 << u" 1E-05"_s << u"1E-05"_s;
        QTest::newRow("-1E-20") << -1e-20 << u"-1E-20"_s << u"-1E-20"_s;
        QTest::newRow("three-digit exponent") << 1.25e100 << u" 1.25E+100"_s << u"1.25E+100"_s;
        QTest::newRow("size 8.25") << 8.25 << u" 8.25"_s << u"8.25"_s;
        QTest::newRow("colour value") << -2147483643.0 << u"-2147483643"_s << u"-2147483643"_s;
        QTest::newRow("rating") << 100 * 9.5 / 6 << u" 158.333333333333"_s << u"158.333333333333"_s;
    }
    void strDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, str);
        QFETCH(QString, cstr);
        QCOMPARE(NumText::Str(value), str);
        QCOMPARE(NumText::CStr(value), cstr);
    }

    void strFloat_data()
    {
        // The column type has to be float, both because QFETCH asks for the same type and because
        // the argument type decides the precision. Held as a double, the value would print up to
        // 15 digits instead of 7.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("str");
        QTest::addColumn<QString>("cstr");
        QTest::newRow("third, 7 digits") << 1.0f / 3 << u" .3333333"_s << u"0.3333333"_s;
        QTest::newRow("seven thirds") << 7.0f / 3 << u" 2.333333"_s << u"2.333333"_s;
        QTest::newRow("0.1 is not its binary expansion") << 0.1f << u" .1"_s << u"0.1"_s;
        QTest::newRow("4.27") << 4.27f << u" 4.27"_s << u"4.27"_s;
        QTest::newRow("7 digits fixed") << 1234567.0f << u" 1234567"_s << u"1234567"_s;
        // Eight digits no longer fit in seven, so the value goes to an exponent and is rounded:
        // 1.2345678 becomes 1.234568. The row above, with seven digits, stays fixed.
        QTest::newRow("8 digits exponent") << 12345678.0f << u" 1.234568E+07"_s << u"1.234568E+07"_s;
        QTest::newRow("ten million") << 1e7f << u" 1E+07"_s << u"1E+07"_s;
        QTest::newRow("2^24") << 16777216.0f << u" 1.677722E+07"_s << u"1.677722E+07"_s;
        QTest::newRow("small") << 1.5e-7f << u" 1.5E-07"_s << u"1.5E-07"_s;
        QTest::newRow("negative half") << -0.5f << u"-.5"_s << u"-0.5"_s;
        QTest::newRow("negative zero") << -0.0f << u" 0"_s << u"0"_s;
    }
    void strFloat()
    {
        QFETCH(float, value);
        QFETCH(QString, str);
        QFETCH(QString, cstr);
        QCOMPARE(NumText::Str(value), str);
        QCOMPARE(NumText::CStr(value), cstr);
    }

    void strSinglePrecisionDiffersFromDouble()
    {
        // The same stored value prints differently by the precision it is held in.
        QCOMPARE(NumText::Str(0.3f), u" .3"_s);
        // Widening to double is exact, so the float's own error of about 0.00000001 becomes
        // visible once 15 digits are printed.
        QCOMPARE(NumText::Str(double(0.3f)), u" .300000011920929"_s);
    }

    void strWholeNumbers()
    {
        QCOMPARE(NumText::Str(5), u" 5"_s);
        QCOMPARE(NumText::Str(-3), u"-3"_s);
        QCOMPARE(NumText::Str(0), u" 0"_s);
        QCOMPARE(NumText::Str(qint16(-32768)), u"-32768"_s);
        QCOMPARE(NumText::Str(qsizetype(12)), u" 12"_s);
        // The smallest 64-bit value has 19 digits, more than a double could print here, and no
        // positive counterpart, so code that negates first and prints the digits afterwards would
        // overflow.
        QCOMPARE(NumText::Str(std::numeric_limits<qint64>::min()), u"-9223372036854775808"_s);
        QCOMPARE(NumText::CStr(17), u"17"_s);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Blanks are skipped even between digits, so 1615 and 198 join into 1615198 and reading
        // stops at the t. Val takes the longest numeric start and ignores the rest; it does not
        // fail on bad text.
        QTest::newRow("blanks inside") << u"  1615 198th Street N.E."_s << 1615198.0;
        QTest::newRow("second point ends") << u"2.5.1"_s << 2.5;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("sign and stop") << u"-3x"_s << -3.0;
        QTest::newRow("exponent") << u"1e3"_s << 1000.0;
        QTest::newRow("exponent signed") << u"2.5E-1"_s << 0.25;
        QTest::newRow("D exponent") << u"1.5D2"_s << 150.0;
        // An exponent letter counts only when digits follow, with or without a sign before them.
        // Otherwise the number read so far stands: "1e" is 1 and "4E+x" is 4.
        QTest::newRow("exponent without digits") << u"1e"_s << 1.0;
        QTest::newRow("exponent sign without digits") << u"4E+x"_s << 4.0;
        QTest::newRow("blank after sign") << u"- 5"_s << -5.0;
        QTest::newRow("tabs and line feeds") << u"1\t2\n3"_s << 123.0;
        // Tabs and line feeds are skipped like blanks, but a carriage return ends the number, so
        // only the 1 is read.
        QTest::newRow("carriage return ends") << u"1\r2"_s << 1.0;
        QTest::newRow("comma ends") << u"1,000"_s << 1.0;
        QTest::newRow("time reads its hours") << u"12:30"_s << 12.0;
        QTest::newRow("percent") << u"45%"_s << 45.0;
        QTest::newRow("down text") << u"3-"_s << 3.0;
        QTest::newRow("ordinal") << u"1st"_s << 1.0;
        QTest::newRow("word") << u"pat"_s << 0.0;
        QTest::newRow("lone point") << u"."_s << 0.0;
        QTest::newRow("lone minus") << u"-"_s << 0.0;
        // One sign is allowed. The second is not a digit, so nothing has been read and the result
        // is 0.
        QTest::newRow("two signs") << u"--5"_s << 0.0;
        QTest::newRow("point first") << u"-.5"_s << -0.5;
        QTest::newRow("plus") << u"+7"_s << 7.0;
        QTest::newRow("leading blank number") << u" 2.5"_s << 2.5;
        QTest::newRow("hex") << u"&H10"_s << 16.0;
        QTest::newRow("hex lower case") << u"&h1f"_s << 31.0;
        // A hex value that fits in 16 bits is read as a signed 16-bit number: FFFF is 65535, less
        // 65536 gives -1. 10000 needs a 17th bit and stays 65536.
        QTest::newRow("hex 16-bit wraps") << u"&HFFFF"_s << -1.0;
        QTest::newRow("hex 8000") << u"&H8000"_s << -32768.0;
        QTest::newRow("hex five digits") << u"&H10000"_s << 65536.0;
        QTest::newRow("hex 32-bit wraps") << u"&HFFFFFFFF"_s << -1.0;
        // The same rule at 32 bits: 80000005 is 2147483653, less 4294967296 gives -2147483643. Ten
        // digits, as in the next row, are past 32 bits and stay positive.
        QTest::newRow("hex system colour") << u"&H80000005"_s << -2147483643.0;
        QTest::newRow("hex beyond 32 bits") << u"&HFFFFFFFFFF"_s << 1099511627775.0;
        QTest::newRow("hex without digits") << u"&H"_s << 0.0;
        QTest::newRow("octal") << u"&O17"_s << 15.0;
        QTest::newRow("octal 16-bit wraps") << u"&O177777"_s << -1.0;
        // Too large a number is held at the largest double, with its sign, rather than becoming
        // infinity or an error. The strict CDbl reports an overflow for "1e999" instead.
        QTest::newRow("huge digit string") << u"1"_s + QString(400, u'0') << DBL_MAX;
        QTest::newRow("huge exponent") << u"1e999"_s << DBL_MAX;
        QTest::newRow("huge negative") << u"-1e999"_s << -DBL_MAX;
        // Forty exponent digits fit in no built-in integer, so the exponent has to be capped while
        // it is read; if it wrapped around, the result could be anything.
        QTest::newRow("exponent digits without end") << u"1e"_s + QString(40, u'9') << DBL_MAX;
        QTest::newRow("underflow") << u"1e-999"_s << 0.0;
        // Mantissa and exponent must be combined before any underflow is decided. The 1 stands at
        // decimal place 501, and 510 - 501 leaves 1e9; scaling the fraction alone would already
        // have given 0.
        QTest::newRow("long fraction") << u"0."_s + QString(500, u'0') + u"1e510"_s << 1e9;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double v = NumText::Val(text);
        QCOMPARE(v, value);
        // QCOMPARE treats -0.0 and 0.0 as equal, so the sign bit is checked separately: it may be
        // set only where the expected value is below zero. The "lone minus" row depends on this.
        QVERIFY(!std::signbit(v) || value < 0);
    }

    void valNegativeZeroIsZero()
    {
        QVERIFY(!std::signbit(NumText::Val(u"-0"_s)));
        QCOMPARE(NumText::Str(NumText::Val(u"-0.0"_s)), u" 0"_s);
    }

    void isNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        // Unlike Val, the whole text has to be one number. Blanks and tabs may stand around it but
        // not inside: "- 5", "1 2" and "5x" all give Val a value and are refused here.
        QTest::newRow("digits") << u"5"_s << true;
        QTest::newRow("blanks around") << u"  5  "_s << true;
        QTest::newRow("tabs around") << u"\t7\t"_s << true;
        QTest::newRow("sign and point") << u"-1.5"_s << true;
        QTest::newRow("plus and point first") << u"+.5"_s << true;
        QTest::newRow("trailing point") << u"5."_s << true;
        QTest::newRow("exponent") << u"1.5E-07"_s << true;
        QTest::newRow("D exponent") << u"1D2"_s << true;
        QTest::newRow("hex") << u"&H1F"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks only") << u"   "_s << false;
        QTest::newRow("lone point") << u"."_s << false;
        QTest::newRow("exponent without digits") << u"1e"_s << false;
        QTest::newRow("blank inside") << u"1 2"_s << false;
        QTest::newRow("blank after sign") << u"- 5"_s << false;
        QTest::newRow("letters after") << u"5x"_s << false;
        QTest::newRow("thousands") << u"1,000"_s << false;
        QTest::newRow("two signs") << u"--5"_s << false;
        QTest::newRow("word") << u"All"_s << false;
        QTest::newRow("hex without digits") << u"&H"_s << false;
    }
    void isNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(NumText::IsNumeric(text), numeric);
        // The flag starts as the opposite of the expected answer, so the row fails if CDbl leaves
        // it unwritten. CDbl has to accept exactly the texts that IsNumeric accepts.
        bool ok = !numeric;
        NumText::CDbl(text, &ok);
        QCOMPARE(ok, numeric);
    }

    void strictConversionsReportFailures()
    {
        QCOMPARE(NumText::CDbl(u" 2.5 "_s), 2.5);
        QCOMPARE(NumText::CDbl(u"&HFFFF"_s), -1.0);
        QCOMPARE(NumText::CSng(u"0.1"_s), 0.1f);
        // Without a flag the failure is thrown, and its number tells the cause: text that is no
        // number is a type mismatch, a number out of range is an overflow. 1e39 is fine as a
        // double but above the float limit of about 3.4e38.
        QCOMPARE(errorOf([] { NumText::CDbl(u""_s); }), NumText::TypeMismatchError);
        QCOMPARE(errorOf([] { NumText::CDbl(u"12abc"_s); }), NumText::TypeMismatchError);
        QCOMPARE(errorOf([] { NumText::CDbl(u"1e999"_s); }), NumText::OverflowError);
        QCOMPARE(errorOf([] { NumText::CSng(u"1e39"_s); }), NumText::OverflowError);
        bool ok = true;
        // With a flag nothing is thrown: the result is 0 and the flag turns false. The two calls
        // share the flag on purpose, since each has to change the value left by the step before
        // it.
        QCOMPARE(NumText::CSng(u"1e39"_s, &ok), 0.0f);
        QVERIFY(!ok);
        QCOMPARE(NumText::CSng(u"-2.5"_s, &ok), -2.5f);
        QVERIFY(ok);
    }

    void wholeConversion_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("cint"); // -1000000 marks an overflow
        QTest::addColumn<qint64>("clng");
        // The marker works because no row has -1000000 as a real result. wholeConversion declares
        // the same number again, and the two must stay equal.
        const qint64 over = -1000000;
        // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and the
        // negative rows mirror this. Format rounds halves differently; see its rows.
        QTest::newRow("2.5 to even") << 2.5 << 2LL << 2LL;
        QTest::newRow("3.5 to even") << 3.5 << 4LL << 4LL;
        QTest::newRow("-2.5 to even") << -2.5 << -2LL << -2LL;
        QTest::newRow("-3.5 to even") << -3.5 << -4LL << -4LL;
        QTest::newRow("0.5 to zero") << 0.5 << 0LL << 0LL;
        QTest::newRow("-0.5 to zero") << -0.5 << 0LL << 0LL;
        QTest::newRow("12.5") << 12.5 << 12LL << 12LL;
        QTest::newRow("13.5") << 13.5 << 14LL << 14LL;
        QTest::newRow("below half") << 2.4999 << 2LL << 2LL;
        QTest::newRow("above half") << 2.5001 << 3LL << 3LL;
        QTest::newRow("16-bit top") << 32767.4 << 32767LL << 32767LL;
        // The range applies to the rounded value, not the input. 32767.5 ties to the even 32768
        // and overflows; -32768.5 ties to the even -32768 and still fits.
        QTest::newRow("16-bit top tie") << 32767.5 << over << 32768LL;
        QTest::newRow("16-bit bottom tie") << -32768.5 << -32768LL << -32768LL;
        QTest::newRow("16-bit below") << -32768.6 << over << -32769LL;
        // The same edge for 32 bits: this tie goes up to 2147483648, one too many, while
        // 2147483646.5 goes down to 2147483646 and fits CLng.
        QTest::newRow("32-bit top tie") << 2147483647.5 << over << over;
        QTest::newRow("32-bit near top") << 2147483646.5 << over << 2147483646LL;
        QTest::newRow("32-bit bottom tie") << -2147483648.5 << over << -2147483648LL;
        QTest::newRow("huge") << 1e300 << over << over;
        // Every ordered comparison with NaN is false, so a check for too large or too small lets
        // it through. It must still count as an overflow, because converting it to an integer is
        // undefined in C++.
        QTest::newRow("not a number") << std::nan("") << over << over;
    }
    void wholeConversion()
    {
        QFETCH(double, value);
        QFETCH(qint64, cint);
        QFETCH(qint64, clng);
        const qint64 over = -1000000;
        bool ok = false;
        const qint16 i = NumText::CInt(value, &ok);
        QCOMPARE(ok, cint != over);
        // The same value goes through the throwing form as well, so both ways of reporting must
        // agree on every row.
        QCOMPARE(errorOf([&] { NumText::CInt(value); }), cint == over ? NumText::OverflowError : 0);
        // An overflow row holds only the marker, so there is no number to compare when the
        // conversion has failed.
        if (ok)
            QCOMPARE(qint64(i), cint);
        const qint32 l = NumText::CLng(value, &ok);
        QCOMPARE(ok, clng != over);
        QCOMPARE(errorOf([&] { NumText::CLng(value); }), clng == over ? NumText::OverflowError : 0);
        if (ok)
            QCOMPARE(qint64(l), clng);
    }

    void intAndFix_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("cut");
        // Int goes down to the next whole number and Fix drops the fraction, so they part only
        // below zero: -2.7 gives -3 and -2.
        QTest::newRow("-0.5") << -0.5 << -1.0 << 0.0;
        QTest::newRow("2.7") << 2.7 << 2.0 << 2.0;
        QTest::newRow("-2.7") << -2.7 << -3.0 << -2.0;
        QTest::newRow("whole") << -3.0 << -3.0 << -3.0;
    }
    void intAndFix()
    {
        QFETCH(double, value);
        QFETCH(double, floor);
        QFETCH(double, cut);
        QCOMPARE(NumText::Int(value), floor);
        QCOMPARE(NumText::Fix(value), cut);
        // Cutting -0.5 may leave a negative zero, which the comparison above cannot tell from 0.
        // Comparing the text makes sure that no minus is shown.
        QCOMPARE(NumText::Str(NumText::Fix(value)), NumText::Str(cut));
    }

    // A stored number into an int: cut toward zero, held at int's ends, 0 for no number.
    void storedNumberToInt_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const int top = std::numeric_limits<int>::max();
        const int bottom = std::numeric_limits<int>::min();
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::newRow("fraction cut") << 2.9 << 2;
        QTest::newRow("negative fraction cut") << -2.9 << -2;
        // CInt and CLng round this same value to 4, so the two kinds of conversion cannot replace
        // each other.
        QTest::newRow("half cut, not rounded") << 3.5 << 3;
        // The value lies above int's largest number, but its whole part still fits. A double holds
        // every int exactly, so the edges in these rows are exact too.
        QTest::newRow("just inside the top") << 2147483647.9 << top;
        QTest::newRow("just inside the bottom") << -2147483648.9 << bottom;
        QTest::newRow("one past the top") << 2147483648.0 << top;
        QTest::newRow("one past the bottom") << -2147483649.0 << bottom;
        QTest::newRow("1e10") << 1e10 << top;
        QTest::newRow("-1e10") << -1e10 << bottom;
        QTest::newRow("infinity") << inf << top;
        QTest::newRow("minus infinity") << -inf << bottom;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void storedNumberToInt()
    {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(storedInt(value), whole);
    }

    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // one decimal, no digit before the point
        QTest::newRow("#.0 half") << 0.5 << u"#.0"_s << u".5"_s;
        // A # place shows a digit only when there is one, a 0 place always does. So zero under #.0
        // has nothing before the point and one forced digit after it.
        QTest::newRow("#.0 zero") << 0.0 << u"#.0"_s << u".0"_s;
        QTest::newRow("#.0 twelve") << 12.0 << u"#.0"_s << u"12.0"_s;
        QTest::newRow("#.0 loss") << -3.0 << u"#.0"_s << u"-3.0"_s;
        // Format rounds halves away from zero, 1.25 to 1.3 and -1.25 to -1.3, where CInt and CLng
        // go to the even neighbour.
        QTest::newRow("#.0 tie away from zero") << 1.25 << u"#.0"_s << u"1.3"_s;
        QTest::newRow("#.0 negative tie") << -1.25 << u"#.0"_s << u"-1.3"_s;
        // The sign is settled after rounding: -0.04 becomes zero at one decimal, so no minus
        // remains.
        QTest::newRow("#.0 tiny negative") << -0.04 << u"#.0"_s << u".0"_s;
        QTest::newRow("#.00 step") << 1.05 << u"#.00"_s << u"1.05"_s;
        // passer rating
        QTest::newRow("###.00 zero") << 0.0 << u"###.00"_s << u".00"_s;
        QTest::newRow("###.00 top rating") << 100 * 9.5 / 6 << u"###.00"_s << u"158.33"_s;
        QTest::newRow("###.00 binary tie") << 0.125 << u"###.00"_s << u".13"_s;
        // optional decimals
        QTest::newRow("###.## whole") << 4.0 << u"###.##"_s << u"4."_s;
        // Optional decimals vanish when they are zero but the point stays, which is why 4 gives
        // "4." in the row above and zero leaves a lone point.
        QTest::newRow("###.## quarter") << 0.25 << u"###.##"_s << u".25"_s;
        QTest::newRow("###.## rounds") << 3.456 << u"###.##"_s << u"3.46"_s;
        QTest::newRow("###.## negative") << -1.5 << u"###.##"_s << u"-1.5"_s;
        QTest::newRow("###.## zero") << 0.0 << u"###.##"_s << u"."_s;
        // As a double 4.55 is stored slightly below itself, so rounding the binary value would
        // give 4.5. The expected 4.6 needs rounding on the decimal digits; 2.675 in the next row
        // is the same case.
        QTest::newRow("###.# decimal tie") << 4.55 << u"###.#"_s << u"4.6"_s;
        QTest::newRow("0.00 decimal tie") << 2.675 << u"0.00"_s << u"2.68"_s;
        // report cells
        QTest::newRow("####0 twelve") << 12.0 << u"####0"_s << u"12"_s;
        QTest::newRow("####0 zero") << 0.0 << u"####0"_s << u"0"_s;
        QTest::newRow("####0 cuts") << 12.4 << u"####0"_s << u"12"_s;
        QTest::newRow("####0 tie") << 12.5 << u"####0"_s << u"13"_s;
        QTest::newRow("####0 negative tie") << -12.5 << u"####0"_s << u"-13"_s;
        // The places before the point set a least width, not a limit, so extra leading digits are
        // never cut off.
        QTest::newRow("####0 more digits than places") << 1234567.0 << u"####0"_s << u"1234567"_s;
        QTest::newRow("######.00 no digit before point") << 0.456 << u"######.00"_s << u".46"_s;
        QTest::newRow("######.00 pads") << 12.5 << u"######.00"_s << u"12.50"_s;
        QTest::newRow("#####0.0 rounds") << 4.27 << u"#####0.0"_s << u"4.3"_s;
        QTest::newRow("#####0.0 zero") << 0.0 << u"#####0.0"_s << u"0.0"_s;
        QTest::newRow("#####0.0 half") << 0.5 << u"#####0.0"_s << u"0.5"_s;
        QTest::newRow("######.0 zero") << 0.0 << u"######.0"_s << u".0"_s;
        QTest::newRow("######.0 half") << 0.5 << u"######.0"_s << u".5"_s;
        QTest::newRow("#####0.000 winning") << 2.0 / 3 << u"#####0.000"_s << u"0.667"_s;
        QTest::newRow("####0.0 tie") << 2.25 << u"####0.0"_s << u"2.3"_s;
        QTest::newRow("0.000") << 1.0005 << u"0.000"_s << u"1.001"_s;
        // percent
        QTest::newRow("#0% half") << 0.5 << u"#0%"_s << u"50%"_s;
        QTest::newRow("#0% zero") << 0.0 << u"#0%"_s << u"0%"_s;
        // The percent sign multiplies by 100 before rounding: 0.125 becomes 12.5, and the half
        // goes up to 13.
        QTest::newRow("#0% tie") << 0.125 << u"#0%"_s << u"13%"_s;
        QTest::newRow("#0% small tie") << 0.005 << u"#0%"_s << u"1%"_s;
        QTest::newRow("#0% all") << 1.0 << u"#0%"_s << u"100%"_s;
        QTest::newRow("0%") << 0.25 << u"0%"_s << u"25%"_s;
        // thousands and money
        QTest::newRow("#,##0 millions") << 1234567.0 << u"#,##0"_s << u"1,234,567"_s;
        QTest::newRow("#,##0 hundreds") << 999.0 << u"#,##0"_s << u"999"_s;
        QTest::newRow("#,##0 thousand") << 1000.0 << u"#,##0"_s << u"1,000"_s;
        QTest::newRow("#,##0 negative") << -1234.0 << u"#,##0"_s << u"-1,234"_s;
        QTest::newRow("money") << 1234.5 << u"$##,##0.00"_s << u"$1,234.50"_s;
        QTest::newRow("money zero") << 0.0 << u"$##,##0.00"_s << u"$0.00"_s;
        // The minus goes in front of the whole result, literal included, so it stands before the
        // dollar sign and not before the digits.
        QTest::newRow("money negative") << -5.0 << u"$##,##0.00"_s << u"-$5.00"_s;
        QTest::newRow("money beyond places") << 12345678.9 << u"$##,##0.00"_s << u"$12,345,678.90"_s;
        // zeros and literals
        QTest::newRow("00") << 5.0 << u"00"_s << u"05"_s;
        QTest::newRow("00 wide") << 123.0 << u"00"_s << u"123"_s;
        QTest::newRow("0000") << 7.0 << u"0000"_s << u"0007"_s;
        QTest::newRow("0 tie") << 2.5 << u"0"_s << u"3"_s;
        QTest::newRow("0 negative rounds to zero") << -0.4 << u"0"_s << u"0"_s;
        QTest::newRow("0.0 negative rounds to zero") << -0.04 << u"0.0"_s << u"0.0"_s;
        QTest::newRow("point only places") << 12.5 << u".00"_s << u"12.50"_s;
        // Quotes mark literal text and are not printed themselves. In the next row a backslash
        // does the same for the single character after it; the doubling belongs to the C++ string.
        QTest::newRow("quoted text") << 12.34 << u"0.0 \"yds\""_s << u"12.3 yds"_s;
        QTest::newRow("escaped text") << 5.0 << u"\\(0\\)"_s << u"(5)"_s;
        // With an empty pattern the result is the plain text that CStr gives, zero before the
        // point included.
        QTest::newRow("no pattern") << 0.5 << QString() << u"0.5"_s;
    }
    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(NumText::Format(value, pattern), text);
    }

    void formatSinglePrecision()
    {
        // Stat vectors hold floats: they round on their 7-digit value.
        QCOMPARE(NumText::Format(0.45f, u"0.0"_s), u"0.5"_s);
        // Widened to double the value is 0.449999988079071, which rounds down. As a float it
        // counts as 0.45 and rounds up, so converting a float before the call changes the printed
        // digit.
        QCOMPARE(NumText::Format(double(0.45f), u"0.0"_s), u"0.4"_s);
        QCOMPARE(NumText::Format(4.27f, u"#####0.0"_s), u"4.3"_s);
        QCOMPARE(NumText::Format(0.456f, u"######.00"_s), u".46"_s);
    }

    void formatWholeNumbers()
    {
        QCOMPARE(NumText::Format(12, u"####0"_s), u"12"_s);
        QCOMPARE(NumText::Format(5, u"00"_s), u"05"_s);
        QCOMPARE(NumText::Format(0, u"#.0"_s), u".0"_s);
        QCOMPARE(NumText::Format(-7, u"0.0"_s), u"-7.0"_s);
        // Nineteen digits are more than a double can hold exactly, so a whole number has to be
        // formatted from its own digits and not by way of a double.
        QCOMPARE(NumText::Format(qint64(1234567890123456789), u"#,##0"_s), u"1,234,567,890,123,456,789"_s);
    }

    void formatDate_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // Hour 13 tells the 12-hour clock from the 24-hour one, and the single-digit minute and
        // second show the padding. Month 9 and minute 5 differ, so the text shows which of them an
        // m was taken for.
        const QDateTime afternoon(Sep5, QTime(13, 5, 9));
        QTest::newRow("mm-dd-yyyy") << afternoon << u"mm-dd-yyyy"_s << u"09-05-2026"_s;
        QTest::newRow("mm/dd/yy") << afternoon << u"mm/dd/yy"_s << u"09/05/26"_s;
        QTest::newRow("m/d/yy") << afternoon << u"m/d/yy"_s << u"9/5/26"_s;
        QTest::newRow("mm.dd.yyyy") << afternoon << u"mm.dd.yyyy"_s << u"09.05.2026"_s;
        QTest::newRow("dd.mm.yyyy") << afternoon << u"dd.mm.yyyy"_s << u"05.09.2026"_s;
        QTest::newRow("dddd") << afternoon << u"dddd"_s << u"Saturday"_s;
        QTest::newRow("ddd") << afternoon << u"ddd"_s << u"Sat"_s;
        QTest::newRow("mmm d, yyyy") << afternoon << u"mmm d, yyyy"_s << u"Sep 5, 2026"_s;
        QTest::newRow("mmmm d, yyyy") << afternoon << u"mmmm d, yyyy"_s << u"September 5, 2026"_s;
        // Here mm means minutes because it follows the hour; elsewhere m is the month. The AM/PM
        // marker also switches the hour to the 12-hour clock, and its letter case is copied from
        // the pattern.
        QTest::newRow("h:mm AM/PM") << afternoon << u"h:mm AM/PM"_s << u"1:05 PM"_s;
        QTest::newRow("h:mm am/pm") << afternoon << u"h:mm am/pm"_s << u"1:05 pm"_s;
        QTest::newRow("h:mm A/P") << afternoon << u"h:mm A/P"_s << u"1:05 P"_s;
        QTest::newRow("hh:mm") << afternoon << u"hh:mm"_s << u"13:05"_s;
        QTest::newRow("hh:nn:ss") << afternoon << u"hh:nn:ss"_s << u"13:05:09"_s;
        // An m just before the seconds means minutes even without an hour in front: 5, not month
        // 9.
        QTest::newRow("m before s is minutes") << afternoon << u"m:ss"_s << u"5:09"_s;
        // The 12-hour clock has no hour 0: midnight is 12 AM and noon is 12 PM.
        QTest::newRow("midnight") << QDateTime(Sep5, QTime(0, 0)) << u"h:mm AM/PM"_s << u"12:00 AM"_s;
        QTest::newRow("noon") << QDateTime(Sep5, QTime(12, 0)) << u"h:mm AM/PM"_s << u"12:00 PM"_s;
        QTest::newRow("late") << QDateTime(Sep5, QTime(23, 45)) << u"h:mm AM/PM"_s << u"11:45 PM"_s;
        QTest::newRow("mail subject") << QDateTime(QDate(2024, 12, 31), QTime(9, 0)) << u"mm.dd.yyyy (dddd)"_s
                                      << u"12.31.2024 (Tuesday)"_s;
        QTest::newRow("two-digit 2008") << QDateTime(QDate(2008, 9, 5), QTime(0, 0)) << u"mm/dd/yy"_s << u"09/05/08"_s;
        QTest::newRow("two-digit 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << u"mm/dd/yy"_s << u"01/01/00"_s;
        // Unquoted, the d and y of "day" could be read as date codes; the quotes keep them as
        // letters, and only the last d becomes the 5.
        QTest::newRow("quoted letters") << afternoon << u"\"day\" d"_s << u"day 5"_s;
    }
    void formatDate()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(NumText::Format(value, pattern), text);
    }

    void namedDateForms()
    {
        // The read-back check further down names UTC because QDateTime compares points in time: a
        // result in local time would equal it only where local time matches UTC.
        QCOMPARE(NumText::dateDashes(Sep5), u"09-05-2026"_s);
        QCOMPARE(NumText::dateSlashes(Sep5), u"09/05/26"_s);
        QCOMPARE(NumText::shortDate(Sep5), u"9/5/2026"_s);
        QCOMPARE(NumText::longTime(QTime(7, 3, 0)), u"7:03:00 AM"_s);
        QCOMPARE(NumText::clockText(QTime(19, 0)), u"7:00 PM"_s);
        QCOMPARE(NumText::generalDate(QDateTime(Sep5, QTime(13, 0))), u"9/5/2026 1:00:00 PM"_s);
        // A part that says nothing is left out: midnight drops the time, and in the next line day
        // zero drops the date.
        QCOMPARE(NumText::generalDate(QDateTime(Sep5, QTime(0, 0))), u"9/5/2026"_s);
        QCOMPARE(NumText::generalDate(QDateTime(NumText::dayZero(), QTime(18, 30))), u"6:30:00 PM"_s);
        // What the program writes it reads back.
        QCOMPARE(NumText::CDate(NumText::generalDate(QDateTime(Sep5, QTime(13, 0)))),
                 std::optional(QDateTime(Sep5, QTime(13, 0), Qt::UTC)));
        // The second of these round trips goes through a two-digit year, so it holds only while 26
        // lies below the default pivot.
        QCOMPARE(NumText::DateValue(NumText::dateDashes(Sep5)), std::optional(Sep5));
        QCOMPARE(NumText::DateValue(NumText::dateSlashes(Sep5)), std::optional(Sep5));
    }

    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pivot");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        // Short name for the default pivot. A year of one or two digits below the pivot belongs to
        // the 2000s, the others to the 1900s: with the default, 29 is 2029 and 30 is 1930; with
        // 50, 49 is 2049 and 50 is 1950.
        const int std = NumText::DefaultYearPivot;
        QTest::newRow("m/d/yyyy") << u"9/5/2026"_s << std << Sep5;
        QTest::newRow("mm-dd-yy") << u"09-05-26"_s << std << Sep5;
        QTest::newRow("m/d/yy") << u"9/5/26"_s << std << Sep5;
        QTest::newRow("dots") << u"9.5.26"_s << std << Sep5;
        QTest::newRow("blanks around") << u"  09/05/2026 "_s << std << Sep5;
        QTest::newRow("year first") << u"2026-09-05"_s << std << Sep5;
        QTest::newRow("Sept 5, 2026") << u"Sept 5, 2026"_s << std << Sep5;
        QTest::newRow("Sept. 5, 2026") << u"Sept. 5, 2026"_s << std << Sep5;
        QTest::newRow("full month name") << u"September 5, 2026"_s << std << Sep5;
        QTest::newRow("lower case month") << u"sep 5 2026"_s << std << Sep5;
        QTest::newRow("day first with name") << u"5 Sep 2026"_s << std << Sep5;
        QTest::newRow("with time") << u"9/5/2026 7:00 PM"_s << std << Sep5;
        // A time without a date is accepted and gets the day zero date, so IsDate is true for it
        // as well. generalDate relies on the same day to leave the date out.
        QTest::newRow("time alone is day zero") << u"7:00 PM"_s << std << NumText::dayZero();
        QTest::newRow("one-digit year") << u"1/1/5"_s << std << QDate(2005, 1, 1);
        QTest::newRow("00 is 2000") << u"1/1/00"_s << std << QDate(2000, 1, 1);
        QTest::newRow("29 is 2029") << u"1/1/29"_s << std << QDate(2029, 1, 1);
        QTest::newRow("30 is 1930") << u"1/1/30"_s << std << QDate(1930, 1, 1);
        QTest::newRow("99 is 1999") << u"12/31/99"_s << std << QDate(1999, 12, 31);
        QTest::newRow("pivot 50: 49 is 2049") << u"12/31/49"_s << 50 << QDate(2049, 12, 31);
        QTest::newRow("pivot 50: 50 is 1950") << u"1/1/50"_s << 50 << QDate(1950, 1, 1);
        QTest::newRow("four digits ignore the window") << u"1/1/1949"_s << 50 << QDate(1949, 1, 1);
        QTest::newRow("leap day 2028") << u"02/29/28"_s << std << QDate(2028, 2, 29);
        QTest::newRow("leap day 2000") << u"2/29/00"_s << std << QDate(2000, 2, 29);
        QTest::newRow("no leap day 2026") << u"2/29/2026"_s << std << QDate();
        // A century year is a leap year only when 400 divides it, so 1900 has no February 29 while
        // 2000 does.
        QTest::newRow("no leap day 1900") << u"2/29/1900"_s << std << QDate();
        // Parts out of range are refused, not rearranged: this is not read as May 13, and
        // September 31 does not roll over into October.
        QTest::newRow("month 13") << u"13/5/2026"_s << std << QDate();
        QTest::newRow("month 0") << u"0/5/2026"_s << std << QDate();
        QTest::newRow("day 31 of September") << u"9/31/2026"_s << std << QDate();
        QTest::newRow("day 0") << u"9/0/2026"_s << std << QDate();
        QTest::newRow("no year") << u"9/5"_s << std << QDate();
        QTest::newRow("month name without year") << u"Sept 5"_s << std << QDate();
        QTest::newRow("four parts") << u"9/5/2026/1"_s << std << QDate();
        QTest::newRow("trailing letters") << u"9/5/2026x"_s << std << QDate();
        QTest::newRow("unknown month") << u"Foo 5, 2026"_s << std << QDate();
        QTest::newRow("five-digit year") << u"9/5/20266"_s << std << QDate();
        // Four digits are taken as written, so the pivot does not turn 0099 into 1999, and a year
        // below 100 is refused.
        QTest::newRow("year below 100") << u"1/1/0099"_s << std << QDate();
        // The whole text has to be valid: a bad time spoils a good date, even though DateValue
        // returns only the date.
        QTest::newRow("bad time after date") << u"9/5/2026 25:00"_s << std << QDate();
        QTest::newRow("empty") << QString() << std << QDate();
        QTest::newRow("word") << u"Date"_s << std << QDate();
        QTest::newRow("number") << u"1.5"_s << std << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(int, pivot);
        QFETCH(QDate, date);
        // An empty result is turned into an invalid QDate, which is how the rows write "not a
        // date". IsDate must give the same verdict for the same pivot.
        QCOMPARE(NumText::DateValue(text, pivot).value_or(QDate()), date);
        QCOMPARE(NumText::IsDate(text, pivot), date.isValid());
    }

    void readTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time"); // invalid: not a time
        QTest::newRow("7:00 PM") << u"7:00 PM"_s << QTime(19, 0);
        QTest::newRow("lower case, zero-padded") << u"06:00 pm"_s << QTime(18, 0);
        QTest::newRow("no blank before marker") << u"7:00PM"_s << QTime(19, 0);
        // An hour alone is enough when a marker follows it. Without marker or colon, as in the
        // "bare number" row, it is not a time.
        QTest::newRow("hour and marker") << u"7 PM"_s << QTime(19, 0);
        QTest::newRow("12 AM is midnight") << u"12:00 AM"_s << QTime(0, 0);
        QTest::newRow("12 PM is noon") << u"12:00 PM"_s << QTime(12, 0);
        QTest::newRow("1:30 PM") << u"1:30 PM"_s << QTime(13, 30);
        QTest::newRow("24-hour") << u"13:30"_s << QTime(13, 30);
        QTest::newRow("seconds") << u"13:30:15"_s << QTime(13, 30, 15);
        QTest::newRow("after a date") << u"9/5/2026 7:00 PM"_s << QTime(19, 0);
        // Midnight is a valid QTime and differs from the invalid QTime() of the failing rows, so a
        // missing time and a bad time stay apart.
        QTest::newRow("date alone is midnight") << u"9/5/2026"_s << QTime(0, 0);
        QTest::newRow("hour 25") << u"25:00"_s << QTime();
        // A marker demands an hour of the 12-hour clock, so 13 is refused with PM although 13:30
        // alone is fine.
        QTest::newRow("13 PM") << u"13:00 PM"_s << QTime();
        QTest::newRow("minute 60") << u"7:60"_s << QTime();
        QTest::newRow("bare number") << u"7"_s << QTime();
        QTest::newRow("unknown marker") << u"12:30 XM"_s << QTime();
        QTest::newRow("empty") << QString() << QTime();
    }
    void readTime()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(NumText::TimeValue(text).value_or(QTime()), time);
    }

    void weekdays_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        // Days count from Sunday as 1 to Saturday as 7. QDate::dayOfWeek counts from Monday as 1,
        // so its result cannot be used here unchanged.
        QTest::newRow("Saturday") << Sep5 << 7 << u"Saturday"_s << u"Sat"_s;
        QTest::newRow("Sunday") << QDate(2026, 9, 6) << 1 << u"Sunday"_s << u"Sun"_s;
        QTest::newRow("Tuesday") << QDate(2024, 12, 31) << 3 << u"Tuesday"_s << u"Tue"_s;
        QTest::newRow("leap day 2000") << QDate(2000, 2, 29) << 3 << u"Tuesday"_s << u"Tue"_s;
        QTest::newRow("Wednesday") << QDate(2026, 9, 9) << 4 << u"Wednesday"_s << u"Wed"_s;
        // An invalid date gives 0, and 0 has an empty name, so the two calls can be chained
        // without a check between them.
        QTest::newRow("invalid") << QDate() << 0 << QString() << QString();
    }
    void weekdays()
    {
        QFETCH(QDate, date);
        QFETCH(int, weekday);
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QCOMPARE(NumText::Weekday(date), weekday);
        QCOMPARE(NumText::WeekdayName(weekday), name);
        QCOMPARE(NumText::WeekdayName(weekday, true), shortName);
    }

    void truthValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("True") << u"True"_s << true << true;
        QTest::newRow("lower case") << u"true"_s << true << true;
        QTest::newRow("False with blanks") << u" FALSE "_s << false << true;
        QTest::newRow("one") << u"1"_s << true << true;
        QTest::newRow("minus one") << u"-1"_s << true << true;
        QTest::newRow("zero with blank") << u" 0"_s << false << true;
        // Any number other than zero is true. The fraction must be tested as it is, since rounding
        // it to a whole number first would give 0 and so false.
        QTest::newRow("fraction") << u"0.5"_s << true << true;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("word") << u"yes"_s << false << false;
    }
    void truthValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QFETCH(bool, readable);
        // Starts as the wrong answer, so the check fails unless CBool writes the flag. Unreadable
        // text gives false here, and only the flag tells it from a real False.
        bool ok = !readable;
        QCOMPARE(NumText::CBool(text, &ok), value);
        QCOMPARE(ok, readable);
        QCOMPARE(errorOf([&] { NumText::CBool(text); }), readable ? 0 : NumText::TypeMismatchError);
        QCOMPARE(NumText::BoolText(true), u"True"_s);
        QCOMPARE(NumText::BoolText(false), u"False"_s);
    }

    void hexDigits()
    {
        QCOMPARE(NumText::Hex(255), u"FF"_s);
        QCOMPARE(NumText::Hex(0), u"0"_s);
        QCOMPARE(NumText::Hex(8421504), u"808080"_s);
        // Negative numbers print as their 32-bit two's complement: -2147483643 plus 4294967296 is
        // 2147483653, which is 80000005 in hex.
        QCOMPARE(NumText::Hex(-2147483643), u"80000005"_s);
        QCOMPARE(NumText::Hex(-1), u"FFFFFFFF"_s);
        // The round trip works because Val reads eight digits as a signed 32-bit number. Four
        // digits from 8000 up would come back negative, as the val rows show.
        QCOMPARE(NumText::Val(u"&H"_s + NumText::Hex(-2147483643)), -2147483643.0);
    }
};

#include "testmain.h"
// The moc output included below has to come after the class: Q_OBJECT is used in a source file
// here, and without that include the class's meta-object code would be missing at link time.
BRINDLE_TEST(TestNumText)
#include "tst_numtext.moc"
