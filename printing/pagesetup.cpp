/*
 * Reads, checks and steps the page setup's text values. The static helpers work only on the text
 * they are given, so storing the result is up to the caller. The margin stepper sends its results
 * through the same check as typed margins.
 */
#include "printing/pagesetup.h"

#include "platform/numtext.h"

#include <cmath>

namespace {
// Always two decimals, so the last character is the hundredths digit that steppedMargin snaps.
const QString MarginFormat = QStringLiteral("#.00");
}

double PageSetup::marginInches(int side) const
{
    return NumText::Val(Margins[side]);
}

QString PageSetup::checkedMargin(const QString &text)
{
    QString checked = text;
    if (NumText::Val(checked) > 10)
        checked = QStringLiteral(".50");
    if (NumText::Val(checked) < 0)
        checked = QStringLiteral(".25");
    return checked;
}

QString PageSetup::checkedLeaderCount(const QString &text)
{
    return NumText::Val(text) > 0 ? text : QStringLiteral("All");
}

bool PageSetup::followsCountSpinner(QString &text)
{
    const double value = NumText::Val(text);
    if (value < 0 || value > 1000)
        return false;
    // Halves round to the even number: 2.5 becomes 2, while 0.5 becomes 0 and so leaves the text
    // alone.
    const int spinner = int(NumText::roundHalfEven(value));
    if (spinner != 0)
        text = QString::number(spinner);
    return true;
}

QString PageSetup::steppedMargin(const QString &text, int direction, double floorInches)
{
    // Snapped by the hundredths digit of the value, not by whatever character the typed text
    // ends in: "1" and ".6" lie on the grid already and must not fall to ".05" and ".55".
    QString snapped = NumText::Format(NumText::Val(text), MarginFormat);
    const QChar last = snapped.back();
    if (last != QLatin1Char('0') && last != QLatin1Char('5'))
        snapped.back() = last.digitValue() > 5 ? QLatin1Char('5') : QLatin1Char('0');
    const double step = direction > 0 ? 0.05 : -0.05;
    // From .57, snapped to .55, a click gives .60 up or .50 down. A step past 10 comes back as
    // .50, and the floor test follows so that it covers this replacement too.
    QString stepped = checkedMargin(NumText::Format(NumText::Val(snapped) + step, MarginFormat));
    if (NumText::Val(stepped) < floorInches)
        stepped = checkedMargin(NumText::Format(floorInches, MarginFormat));
    return stepped;
}

QString PageSetup::steppedGridWidth(const QString &text, int direction)
{
    const double width = NumText::Val(text) + (direction > 0 ? 1 : -1);
    if (width < 1)
        return QStringLiteral("1");
    if (width > 10)
        return QStringLiteral("10");
    return NumText::Str(width);
}

double PageSetup::marginFloor(double borderTwips)
{
    return std::floor(borderTwips / 1440.0 * 100.0) / 100.0;
}

QString PageSetup::oneLineHeading(const QString &text)
{
    QString line = text;
    // Nothing takes the place of a break, so the words on either side of it join.
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}
