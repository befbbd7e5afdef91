#pragma once

#include "stats/statvector.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The display order of a report's statistics: position 0 to StatBound to stat code. Position 0
// is never used; a position holding 0 shows nothing.
struct StatOrder {
    std::array<qint16, StatBound + 1> codes{};

    // The code at a position; 0 outside the table.
    qint16 at(int position) const
    {
        return position >= 0 && position <= StatBound ? codes[size_t(position)] : qint16(0);
    }
};

// The name of the order file, in the launch folder.
inline constexpr const char *StatOrderFileName = "STATORD.INF";

// The built-in order: cell 0 first, then codes 1 to 198, then 200 to 261.
StatOrder DefaultStatOrder();

// Refills `order` from STATORD.INF in `launchFolder`, or with the built-in order when the file
// is missing or holds fewer than 203 lines. Never fails and shows nothing; a file that ends
// after 203 to 205 lines keeps what it gave, with 260 at position 206.
void LoadStatOrder(StatOrder &order, const QString &launchFolder);
