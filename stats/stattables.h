#pragma once

#include "stats/stathead.h"
#include "stats/statorder.h"

// The stat model's tables as the reports and the career grid read them: the heading table,
// the display order and the stat filter's picks. One record in the App; the stat filter fills
// it, and a reader that finds the heading table empty builds it with the defaults.
struct StatTables {
    StatHead head;
    StatOrder order;
    StatPickTexts pick;
};
