#include "live/videotime.h"

#include "platform/numtext.h"

#include <cmath>

QString elapsedTimeText(double positionSeconds, const QString &delayText)
{
    double x = std::floor(positionSeconds) - NumText::Val(delayText);
    // A player without a position, or a delay beyond any video, shows the start.
    if (!(x > 0) || !std::isfinite(x))
        x = 0;
    const double minutes = std::floor(x / 60);
    // Far beyond any real video the double loses its seconds; they stay a clock's seconds.
    const int seconds = int(qBound(0.0, std::floor(x - 60 * minutes), 59.0));
    return QString::number(minutes, 'f', 0) + QLatin1Char(':')
           + QString::number(seconds).rightJustified(2, QLatin1Char('0'));
}

QString delayTextAfterScroll(const QString &delayText, int scrollValue)
{
    const double delay = NumText::Val(delayText);
    if (delay >= 1)
        return QString::number(scrollValue);
    return NumText::CStr(delay + 1);
}
