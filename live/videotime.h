#pragma once

#include <QString>

// The arithmetic of the video window beside the worksheet.

// The worksheet's elapsed time for a video position: whole seconds of the position less the
// play-by-play delay (a text's leading number, fractions and negatives included), not below 0,
// as minutes without hours and two-digit seconds ("2:02", "75:00").
QString elapsedTimeText(double positionSeconds, const QString &delayText);
// The delay text after its scroll bar moved to scrollValue (0 to 1000): the bar's value once the
// delay is 1 or more, else the delay plus 1 in its shortest form ("0" gives "1", "0.5" "1.5").
QString delayTextAfterScroll(const QString &delayText, int scrollValue);
