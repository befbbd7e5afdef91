#pragma once

#include "stats/statvector.h"

// The derived statistics, codes 200 to 257, from the entry codes of a vector. Codes 258 to 260
// (games, points, total offensive yards) are the accumulation's business and are not touched.
//
// Each formula runs in double precision and is stored in single precision, in a fixed order:
// a formula that reads another derived code reads the value just stored. A quotient is taken
// only when its divisor is above 0, and a result beyond single range is not stored; either way
// the code keeps what it held. Percentages are multiplied by `percentFactor` (1 or 100).
// `halfAssistedTackle` credits an assisted tackle with one half, else with one.
class DerivedStats {
public:
    DerivedStats() = delete;

    // The totals form: every per-game average divides the vector's own sums by its own games
    // count (code 258).
    static void computeTotals(StatVector &totals, int percentFactor, bool halfAssistedTackle);

    // The game form, for a game not yet added into `totals`: ratios and percentages are the
    // game's own; per-game averages are season to date, (game + earlier totals) divided by
    // totals(258), which must already count this game.
    static void computeGame(StatVector &game, const StatVector &totals, int percentFactor,
                            bool halfAssistedTackle);

    // Of the game form, the net rushing and receiving yards (211, 226) and the sums they come
    // from (200 to 204, 213 to 219) alone, for a game whose other figures are not wanted.
    static void computeNetYards(StatVector &game);
    // Of the totals form, the plain sums that the game form of a later game reads (200, 213,
    // 215, 256): all it reads of the totals' derived codes. computeTotals makes the others.
    static void computeRunningSums(StatVector &totals);
};
