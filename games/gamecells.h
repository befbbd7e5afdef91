#pragma once

#include "stats/statvector.h"

#include <QStringList>

// A game's figures as the game window's 145 stat cells show them: cell k is stat code k for
// k = 1 to 144, and cell 0 is held under code 199; every other code is 0. A caption is read as
// the number it begins with, "." always the decimal point; an empty caption (a line-up player
// without a stored line) reads as 0. Fewer than 145 captions leave the missing cells 0.
StatVector CopyGameCellsToStats(const QStringList &cellCaptions);
