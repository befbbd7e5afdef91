/*
 * Turns what the worksheet's boxes, field images and taps show into yard positions, gains, hash
 * marks and play names, and back into text. Texts are read through NumText::Val, positions are
 * counted from the left goal line, and sums are done in double or 64 bits before they return to
 * int. The direction of attack then decides the sign. The functions share no state, so they can be
 * called in any order.
 */
#include "live/spots.h"

#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A computed yard as an Integer: halves to even, and a number from a damaged text that lies
// beyond the int range stops at its end instead of overflowing.
int yardInteger(double value)
{
    // NaN has to go first: it fails both limit tests below and would reach the cast, which is
    // undefined for a value an int can't hold.
    if (std::isnan(value))
        return 0;
    const double rounded = NumText::roundHalfEven(value);
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rounded);
}

// The whole yards left of a place.
int wholeYards(double value)
{
    // Floor rather than round, so a started yard doesn't count: 35.5 gives 35, and -0.5 gives -1,
    // left of the goal line.
    return yardInteger(std::floor(value));
}

// A spot's number as the boxes write it: the number text without its leading blank.
QString numberText(double value)
{
    return NumText::Str(value).trimmed();
}

QString wholeNumberText(int value)
{
    return QString::number(value);
}

} // namespace

double twipsPerYard(double windowWidthTwips)
{
    return 30.0 * windowWidthTwips / 7905.0;
}

int spotToFieldPosition(const QString &spot, int fieldLength)
{
    // With a length of 100, "20:R" gives 80; on the short field it gives 60. A bare "34.5" gives
    // 34 and "35.5" gives 36.
    const double number = NumText::Val(spot);
    // Only the capital letter counts here; the gain's own reading takes either case.
    if (spot.contains(QLatin1Char('R')))
        return yardInteger(fieldLength - number);
    return yardInteger(number);
}

QString fieldPositionToSpot(int position, int fieldLength)
{
    // On 100 yards 50 gives "50:L" and 51 gives "49:R". The capital letter matters, since
    // spotToFieldPosition reads the text back by it.
    if (position <= fieldLength / 2)
        return wholeNumberText(position) + QStringLiteral(":L");
    return wholeNumberText(fieldLength - position) + QStringLiteral(":R");
}

QString committedSpotText(const QString &text, const QString &side)
{
    // A letter inside the text is ignored and the passed side wins: "35 R" with side "L" becomes
    // "35:L".
    return numberText(NumText::Val(text)) + QLatin1Char(':') + side;
}

SpotGain spotGain(int changedIndex, const QString &fromText, const QString &toText, const QString &fromSide,
                  const QString &toSide, bool attackLeft, int fieldLength)
{
    SpotGain result;
    result.fromSide = fromSide;
    result.toSide = toSide;
    // Just the changed box is tested; the other one may be empty and then reads as 0.
    if ((changedIndex == 0 ? fromText : toText).isEmpty())
        return result;

    const QString to = toText.toUpper();
    const double toNumber = NumText::Val(toText);
    double a = 0;
    // "R" is looked for before "L", so a text holding both counts from the right goal line, here
    // and for FROM below.
    if (to.contains(QLatin1Char('R'))) {
        result.toSide = QStringLiteral("R");
        a = fieldLength - toNumber;
    } else if (to.contains(QLatin1Char('L'))) {
        result.toSide = QStringLiteral("L");
        a = toNumber;
    }

    const QString from = fromText.toUpper();
    const double fromNumber = NumText::Val(fromText);
    double b = fromNumber;
    if (from.contains(QLatin1Char('R'))) {
        result.fromSide = QStringLiteral("R");
        b = fieldLength - fromNumber;
    } else if (from.contains(QLatin1Char('L'))) {
        result.fromSide = QStringLiteral("L");
    }

    // Each end is rounded before the subtraction, in 64 bits because two ends at opposite int
    // limits would overflow. From "35:L" to "45:R" on 100 yards is 55 - 35 = 20 attacking right,
    // -20 attacking left.
    const qint64 gain = qint64(yardInteger(a)) - qint64(yardInteger(b));
    const qint64 signedGain = attackLeft ? -gain : gain;
    result.gain = int(std::clamp<qint64>(signedGain, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    result.computed = true;
    return result;
}

QString gainText(int gain)
{
    return NumText::Str(gain);
}

QString flippedSide(const QString &side)
{
    if (side == QLatin1String("L"))
        return QStringLiteral("R");
    if (side == QLatin1String("R"))
        return QStringLiteral("L");
    return side;
}

QString sideOnFocus(const QString &text)
{
    return text.contains(QLatin1Char('R'), Qt::CaseInsensitive) ? QStringLiteral("R") : QStringLiteral("L");
}

int steppedPosition(int position, int step, bool attackLeft, int fieldLength)
{
    if (step != -1 && step != 1)
        return position;
    // Forward is toward 0 when attacking left, so -1 lowers the position there and raises it when
    // attacking right; +1 does the reverse.
    const bool towardLeft = (step == -1) == attackLeft;
    const qint64 moved = qint64(position) + (towardLeft ? -1 : 1);
    return int(std::clamp<qint64>(moved, 0, fieldLength));
}

int firstDownYard(const QString &fromText, const QString &toGoText, bool attackLeft, int fieldLength)
{
    // The spot is rounded before the yards to go are added: "35:L" and "2.5" attacking right give
    // 37.5, so 38.
    const double position = spotToFieldPosition(fromText, fieldLength);
    const double toGo = NumText::Val(toGoText);
    return yardInteger(attackLeft ? position - toGo : position + toGo);
}

int seriesToGo(const QString &spot, bool attackLeft, int fieldLength)
{
    const int position = spotToFieldPosition(spot, fieldLength);
    const int toGoal = attackLeft ? position : fieldLength - position;
    // "6:R" attacking right on 100 yards leaves 6 to go. On or past the goal line the distance is
    // 0 or less, and the series gets 10.
    return toGoal > 0 && toGoal < 10 ? toGoal : 10;
}

QString nextHashMark(const QString &hash)
{
    if (hash == QLatin1String("Mid"))
        return QStringLiteral("Left");
    if (hash == QLatin1String("Left"))
        return QStringLiteral("Right");
    if (hash == QLatin1String("Right"))
        return QStringLiteral("Mid");
    return hash;
}

QString kickoffFromText(const QString &fromText, bool attackLeft)
{
    const double number = NumText::Val(fromText);
    // The negated test also sends NaN to the empty result. Otherwise the number stays and the side
    // follows the direction: "35:L" attacking left gives "35:R".
    if (!(number > 10))
        return QString();
    // The kicking team kicks from its own half, the one behind it.
    return numberText(number) + (attackLeft ? QStringLiteral(":R") : QStringLiteral(":L"));
}

QString imageSpotText(FieldImage image, double centreTwips, double twipsPerYard, int fieldLength)
{
    // A scale of zero or less places the image at yard 0 instead of dividing by it. At 30 twips a
    // yard, a centre of 1065 is yard 35.
    const int p = twipsPerYard > 0 ? wholeYards(centreTwips / twipsPerYard) : 0;
    const int midfield = fieldLength / 2;
    // Past a goal line the image still reads that goal line.
    auto side = [](qint64 number, const char *letter) {
        return QString::number(qMax<qint64>(0, number)) + QLatin1Char(':') + QLatin1String(letter);
    };
    if (image == FieldImage::Ball)
        return p >= midfield ? side(qint64(fieldLength) - p, "R") : side(p, "L");
    if (p > midfield)
        return side(qint64(fieldLength) - p, "R");
    // The bare number still works as a FROM text: spotGain and spotToFieldPosition both count it
    // from the left, which at midfield is the same yard.
    if (p == midfield)
        return wholeNumberText(midfield);
    return side(p, "L");
}

QString hashMarkFromTop(double topTwips, bool attackLeft)
{
    // The top of the panel is the offence's right when it attacks left and its left when it
    // attacks right, so the outer bands swap names and the middle one doesn't.
    if (topTwips < 435)
        return attackLeft ? QStringLiteral("Right") : QStringLiteral("Left");
    if (topTwips < 1080)
        return QStringLiteral("Mid");
    return attackLeft ? QStringLiteral("Left") : QStringLiteral("Right");
}

TapMeasure tapMeasure(double ballCentreY, double spotCentreY, double ballLeft, double spotLeft, double panelHeight,
                      double panelWidth, bool attackLeft)
{
    // Y grows downward, so attacking right a ball below the spot lies to the offence's right: 400
    // lower on a panel 2000 high gives 400 / 2000 * 25 = 5.
    const double across = attackLeft ? spotCentreY - ballCentreY : ballCentreY - spotCentreY;
    const double along = attackLeft ? spotLeft - ballLeft : ballLeft - spotLeft;
    TapMeasure m;
    // A panel without height or width (a window shrunk to nothing) measures no distance.
    if (panelHeight != 0)
        m.lateral = yardInteger(across / panelHeight * 25);
    if (panelWidth != 0)
        m.depth = yardInteger(along / panelWidth * 25);
    return m;
}

QString tapPlayName(const QString &playType, const TapMeasure &m)
{
    const int lateral = m.lateral;
    const QString side = lateral >= 1 ? QStringLiteral("right") : QStringLiteral("left");
    if (playType == QLatin1String("Run")) {
        QString gap;
        // Tested from the outside in, so the order matters. The gaps centre between 0 and 1: guard
        // is 2 to 3 or -1 to -2, tackle 4 to 5 or -3 to -4, and 0 reads "left middle", 1 "right
        // middle".
        if (lateral >= 6 || lateral <= -5)
            gap = QStringLiteral("end");
        else if (lateral >= 4 || lateral <= -3)
            gap = QStringLiteral("tackle");
        else if (lateral >= 2 || lateral <= -1)
            gap = QStringLiteral("guard");
        else
            gap = QStringLiteral("middle");
        return side + QLatin1Char(' ') + gap;
    }
    if (playType == QLatin1String("Pass")) {
        const int depth = m.depth;
        QString reach;
        if (depth >= 7)
            reach = QStringLiteral("deep");
        else if (depth >= 5)
            reach = QStringLiteral("long");
        else if (depth >= 3)
            reach = QStringLiteral("med");
        else if (depth >= 1)
            reach = QStringLiteral("short");
        else
            reach = QStringLiteral("back");
        // The middle is wider for a pass than for a run: depth 4 with lateral 3 is "med middle",
        // with lateral 4 "med right".
        const QString passSide = (lateral >= -3 && lateral <= 3) ? QStringLiteral("middle") : side;
        return reach + QLatin1Char(' ') + passSide;
    }
    return QString();
}
