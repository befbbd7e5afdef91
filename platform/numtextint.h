#pragma once

#include "platform/numtext.h"

#include <cmath>
#include <limits>

// A number read from a file or a box as an int: its fraction cut off, as a plain cast cuts it,
// and a value beyond int's range held at the nearer end (a damaged "1e10" reads as the largest
// int, not as whatever the cast happens to give). 0 for a value that is no number.
inline int storedInt(double value)
{
    if (std::isnan(value))
        return 0;
    bool inRange = false;
    const qint32 whole = NumText::CLng(NumText::Fix(value), &inRange);
    if (inRange)
        return whole;
    return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}
