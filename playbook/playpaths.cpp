/*
 * Works out the pens and geometry of play paths from texts and points, keeping no state between
 * calls. Texts become codes, widths and colours, and a path's last move becomes the lines of its
 * end. Points and symbols both turn through turnPoint, so they follow the same rule and stay
 * together.
 */
#include "playbook/playpaths.h"

#include "platform/numtext.h"

#include <cmath>

namespace {

// The constants as the drawing has always used them.
constexpr double Pi = 3.14159;
constexpr double HeadLength = 150, HalfHead = 50;
constexpr double NearBall = 350;

int digitValue(QChar c)
{
    // isDigit also accepts digits of other scripts, whose distance from '0' would be no digit
    // value.
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
}

} // namespace

LineCode parseLineCode(const QString &code)
{
    LineCode result;
    if (code.isEmpty())
        return result;
    result.end = digitValue(code.back());
    if (code.size() >= 2) {
        qsizetype i = 0;
        while (i < code.size() && (code[i] == u' ' || code[i] == u'\t'))
            ++i;
        if (i < code.size())
            result.style = digitValue(code[i]);
    }
    return result;
}

PathPen pathPen(const LineCode &code, int width)
{
    // Tested before the width, so that a thick path of style 3 still draws no line.
    if (code.style == 3)
        return PathPen::NoLine;
    if (width > 1)
        return PathPen::Solid;
    if (code.style == 1)
        return PathPen::Dashed;
    if (code.style == 2)
        return PathPen::Dotted;
    return PathPen::Solid;
}

std::optional<int> pathPenWidth(const QString &width)
{
    bool ok = true;
    const int value = NumText::CInt(NumText::Val(width), &ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

std::optional<QColor> pathColor(const QString &color)
{
    const double value = NumText::Val(color);
    // Written as a negated range so that a NaN is refused as well.
    if (!(value >= 0 && value <= 0xFFFFFF))
        return std::nullopt;
    const int rgb = int(value);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::vector<QLineF> pathEnd(QPointF from, QPointF to, int endKind)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    if ((dx == 0 && dy == 0) || (endKind != 0 && endKind != 1))
        return {};
    // atan cannot tell left from right, so sign supplies the direction; a vertical move has no
    // slope and gets an angle that suits sign -1. From (0, 0) to (0, 400): back is 250, a is -Pi /
    // 2 and base is about (0, 250).
    const double a = dx != 0 ? std::atan(dy / dx) : (dy > 0 ? -Pi / 2 : Pi / 2);
    const double back = std::sqrt(dx * dx + dy * dy) - HeadLength;
    const double sign = to.x() > from.x() ? 1 : -1;
    const QPointF base(from.x() + sign * back * std::cos(a), from.y() + sign * back * std::sin(a));
    // The offset across the move: from (0, 0) to (400, 0) it is 50 in y, so the head's corners lie
    // at (250, -50) and (250, 50).
    const double ox = HalfHead * std::sin(a), oy = HalfHead * std::cos(a);
    if (endKind == 0) {
        const QPointF c1(base.x() + ox, base.y() - oy), c2(base.x() - ox, base.y() + oy);
        return {QLineF(to, c1), QLineF(to, c2), QLineF(c2, c1)};
    }
    return {QLineF(QPointF(to.x() + 2 * ox, to.y() - 2 * oy), QPointF(to.x() - 2 * ox, to.y() + 2 * oy))};
}

int ballHolder(const SymbolPlaceTable &places, int bound)
{
    int holder = 0;
    const SymbolPlace &ball = places[0];
    for (int i = 0; i <= std::min(bound, MaxSymbol); ++i) {
        // Once 8 is found it stays, even when a higher-numbered symbol is near too.
        if (holder != 8 && std::fabs(places[i].left - ball.left) < NearBall
            && std::fabs(places[i].top - ball.top) < NearBall)
            holder = i;
    }
    return holder;
}

QPointF turnPoint(QPointF point)
{
    const double x = NumText::roundHalfEven(point.x()), y = NumText::roundHalfEven(point.y());
    return QPointF(y + 730, 5870 - x);
}

QPointF turnShownPoint(QPointF shown, FieldScale scale)
{
    const QPointF turned = turnPoint(QPointF(shown.x() / scale.x, shown.y() / scale.y));
    return QPointF(turned.x() * scale.x, turned.y() * scale.y);
}

SymbolPlace turnPlace(const SymbolPlace &place, double width, double height, FieldScale scale)
{
    // The symbol's centre as the design-size field has it, so that a turn stores the same places
    // on a window of any size.
    const QPointF centre = turnPoint(QPointF(place.left / scale.x + width / 2, place.top / scale.y + height / 2));
    // The size is neither scaled nor swapped: the symbol's centre moves, but the symbol itself is
    // not rotated.
    return SymbolPlace{float((centre.x() - width / 2) * scale.x), float((centre.y() - height / 2) * scale.y)};
}
