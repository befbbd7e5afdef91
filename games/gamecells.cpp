/*
 * Turns the stat cells' captions into the numeric vector that the export hands to ComputeStats.
 */
#include "games/gamecells.h"

#include "platform/numtext.h"
#include "stats/statcatalogue.h"

StatVector CopyGameCellsToStats(const QStringList &cellCaptions)
{
    StatVector stats{};
    for (int k = 0; k < 145 && k < cellCaptions.size(); ++k) {
        const float value = float(NumText::Val(cellCaptions[k]));
        // Caption 0 lands at CellZeroCode, so stats[0] itself stays 0.
        stats[size_t(k == 0 ? StatCatalogue::CellZeroCode : k)] = value;
    }
    return stats;
}
