/*
 * Answers what each of the seventeen boxes stands for and where it goes, from two constant tables,
 * one for each side of the ball. A caller first turns the side caption into a LineupSide through
 * one of the two caption rules, then asks lineupPosition for a box by index and gets a reference
 * into the matching table. The two rules fall back to opposite sides on a caption they don't know,
 * so they can't stand in for one another. Nothing here changes after the tables are built.
 */
#include "lineups/lineuppositions.h"

#include <algorithm>
#include <array>

namespace {

using Table = std::array<LineupPosition, LineupPositions>;

// The row number is the box index, so rows can't be reordered without moving every box's meaning.
// Abbreviations don't identify a box: "RE" belongs to both box 5 and box 7. The table is built on
// the first call and lives until the program ends.
const Table &offence()
{
    // Boxes 0 to 10 share one place and differ only in top, with symbolLeft 0. From row 11 on,
    // place is a right edge instead. A row too few would still compile and leave the last box
    // blank.
    static const Table table = {{
        {QStringLiteral("Center      "), QStringLiteral("C"), QStringLiteral("Center"), 3465, 2475, 0},
        {QStringLiteral("R Guard     "), QStringLiteral("RG"), QStringLiteral("Right Guard"), 3465, 2870, 0},
        {QStringLiteral("L Guard     "), QStringLiteral("LG"), QStringLiteral("Left Guard"), 3465, 1990, 0},
        {QStringLiteral("R Tackle    "), QStringLiteral("RT"), QStringLiteral("Right Tackle"), 3465, 3230, 0},
        {QStringLiteral("L Tackle    "), QStringLiteral("LT"), QStringLiteral("Left Tackle"), 3465, 1610, 0},
        {QStringLiteral("R End       "), QStringLiteral("RE"), QStringLiteral("Right End"), 3465, 3635, 0},
        {QStringLiteral("L End       "), QStringLiteral("LE"), QStringLiteral("Left End"), 3465, 1250, 0},
        {QStringLiteral("Receiver    "), QStringLiteral("RE"), QStringLiteral("Right Slot End"), 3465, 4175, 0},
        {QStringLiteral("Wide Out    "), QStringLiteral("SE"), QStringLiteral("Right Split End"), 3465, 4725, 0},
        {QStringLiteral("Receiver    "), QStringLiteral("LE"), QStringLiteral("Left Slot End"), 3465, 675, 0},
        {QStringLiteral("Wide Out    "), QStringLiteral("SE"), QStringLiteral("Left Split End"), 3465, 105, 0},
        {QStringLiteral("          QB"), QStringLiteral("QB"), QStringLiteral("Quarterback"), 2885, 2475, 2835},
        {QStringLiteral("Running Back"), QStringLiteral("HB"), QStringLiteral("Right Halfback"), 1545, 3195, 1700},
        {QStringLiteral("Running Back"), QStringLiteral("HB"), QStringLiteral("Left Halfback"), 1545, 1845, 1700},
        {QStringLiteral("Running Back"), QStringLiteral("FB"), QStringLiteral("Fullback"), 1545, 2475, 1700},
        {QStringLiteral(" R Slot Back"), QStringLiteral("WB"), QStringLiteral("Right Wingback"), 2670, 3870, 2790},
        {QStringLiteral(" L Slot Back"), QStringLiteral("WB"), QStringLiteral("Left Wingback"), 2670, 930, 2790},
    }};
    return table;
}

// Holds the same indexes with other meanings: box 11 is the quarterback on offence and the middle
// linebacker here. Only boxes 0 to 6 share a place; boxes 7 to 10 stand at places of their own,
// still measured as a Left.
const Table &defence()
{
    static const Table table = {{
        {QStringLiteral("Nose Guard  "), QStringLiteral("NG"), QStringLiteral("Nose Guard"), 3960, 2460, 0},
        {QStringLiteral("R Guard     "), QStringLiteral("DT"), QStringLiteral("Right Defensive Tackle"), 3960, 2865, 0},
        {QStringLiteral("L Guard     "), QStringLiteral("DT"), QStringLiteral("Left Defensive Tackle"), 3960, 1995, 0},
        {QStringLiteral("R Tackle    "), QStringLiteral("DT"), QStringLiteral("Right Defensive Tackle"), 3960, 3225, 0},
        {QStringLiteral("L Tackle    "), QStringLiteral("DT"), QStringLiteral("Left Defensive Tackle"), 3960, 1605, 0},
        {QStringLiteral("R End       "), QStringLiteral("DE"), QStringLiteral("Right Defensive End"), 3960, 3630, 0},
        {QStringLiteral("L End       "), QStringLiteral("DE"), QStringLiteral("Left Defensive End"), 3960, 1245, 0},
        {QStringLiteral("Saftey      "), QStringLiteral("S"), QStringLiteral("Right Safety"), 945, 3555, 0},
        {QStringLiteral("Saftey      "), QStringLiteral("CB"), QStringLiteral("Right Cornerback"), 2115, 4725, 0},
        {QStringLiteral("Saftey      "), QStringLiteral("S"), QStringLiteral("Left Safety"), 900, 1395, 0},
        {QStringLiteral("Wide Out   "), QStringLiteral("CB"), QStringLiteral("Left Cornerback"), 2070, 135, 0},
        {QStringLiteral("Middle Linebacker"), QStringLiteral("MLB"), QStringLiteral("Middle Linebacker"), 2850, 2475,
         3105},
        {QStringLiteral("Inside Linebacker"), QStringLiteral("IL"), QStringLiteral("Right Inside Linebacker"), 2850,
         3060, 3105},
        {QStringLiteral("Free Saftey"), QStringLiteral("FS"), QStringLiteral("Safety"), 1520, 2160, 1720},
        {QStringLiteral("Inside Linebacker"), QStringLiteral("IL"), QStringLiteral("left Inside Linebacker"), 2850,
         1755, 3105},
        {QStringLiteral("Left Outside Linebacker"), QStringLiteral("OL"), QStringLiteral("Right Outside Linebacker"),
         2850, 3960, 3105},
        {QStringLiteral("Outside Linebacker"), QStringLiteral("OL"), QStringLiteral("Left Outside Linebacker"), 2850,
         990, 3105},
    }};
    return table;
}

} // namespace

const LineupPosition &lineupPosition(LineupSide side, int index)
{
    const Table &table = side == LineupSide::Offence ? offence() : defence();
    // The clamp runs on the signed index before the cast, since -1 cast first would become a huge
    // subscript. An index out of range gets the nearest end box: -1 gives box 0 and 17 gives box
    // 16.
    return table[size_t(std::clamp(index, 0, LineupPositions - 1))];
}

LineupSide placingSide(const QString &sideCaption)
{
    // Blanks around the caption don't matter but case does: " Offense " is offence, while
    // "offense" and an empty caption are defence.
    return sideCaption.trimmed() == QLatin1String("Offense") ? LineupSide::Offence : LineupSide::Defence;
}

LineupSide abbreviationSide(const QString &sideCaption)
{
    // Compared without trimming, so "Defense " with a trailing blank is offence here but defence
    // in placingSide, and an empty caption splits the two the same way.
    return sideCaption == QLatin1String("Defense") ? LineupSide::Defence : LineupSide::Offence;
}
