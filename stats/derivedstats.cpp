#include "stats/derivedstats.h"

#include "stats/passerrating.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

// Stores a result in single precision; one that single precision cannot hold is dropped,
// leaving the code as it was.
void store(StatVector &v, int code, double value)
{
    if (!(std::fabs(value) <= double(FLT_MAX))) // not a number fails this too
        return;
    v[size_t(code)] = float(value);
}

double at(const StatVector &v, int code) { return double(v[size_t(code)]); }

double sum(const StatVector &v, std::initializer_list<int> codes)
{
    double s = 0;
    for (int c : codes)
        s += at(v, c);
    return s;
}

// Writes num / den when den is above 0.
void quotient(StatVector &v, int code, double num, double den, double factor = 1)
{
    if (den > 0)
        store(v, code, num / den * factor);
}

// The plain sums of the rushing, receiving and penalty lines; every other derived code is
// worked out from these and the entry codes. Those a later game's per-game averages read of
// the totals have a function of their own.
void sum200(StatVector &v) { store(v, 200, sum(v, {199, 1, 2, 3, 4})); }
void sum213(StatVector &v) { store(v, 213, sum(v, {18, 19, 20, 21, 22})); }
void sum215(StatVector &v) { store(v, 215, sum(v, {23, 24, 25, 26, 27})); }
void sum256(StatVector &v) { store(v, 256, sum(v, {125, 126, 127, 128, 129, 130})); }

void rushingSums(StatVector &v)
{
    sum200(v);
    store(v, 202, sum(v, {5, 6, 7, 8, 9}));
    store(v, 204, sum(v, {10, 11, 12, 13, 14}));
}

void receivingSums(StatVector &v)
{
    sum213(v);
    sum215(v);
    store(v, 217, sum(v, {28, 29, 30, 31, 32}));
    store(v, 219, sum(v, {33, 34, 35, 36, 37}));
}

void penaltySums(StatVector &v)
{
    store(v, 255, sum(v, {119, 120, 121, 122, 123, 124}));
    sum256(v);
}

void netRushingYards(StatVector &v) { store(v, 211, at(v, 202) - at(v, 204)); }
void netReceivingYards(StatVector &v) { store(v, 226, at(v, 217) - at(v, 219)); }

// One pass over both forms. In the totals form `totals` is the vector itself, so the season
// to date sums of the game form collapse into plain totals.
void derive(StatVector &v, const StatVector &totals, bool gameForm, int percentFactor,
            bool halfAssistedTackle)
{
    const double pct = double(float(percentFactor));
    const double games = at(totals, 258);

    // A per-game average: the game form adds the earlier games' total of the same code.
    auto perGame = [&](int code, int of) {
        const double num = gameForm ? at(v, of) + at(totals, of) : at(totals, of);
        quotient(v, code, num, games);
    };

    // Rushing.
    rushingSums(v);
    for (int d = 0; d < 5; ++d)
        store(v, 206 + d, at(v, 5 + d) - at(v, 10 + d));
    netRushingYards(v);
    perGame(201, 200);
    quotient(v, 203, at(v, 202), at(v, 200));
    quotient(v, 205, at(v, 204), at(v, 200));
    quotient(v, 212, at(v, 211), at(v, 200));

    // Receiving.
    receivingSums(v);
    for (int d = 0; d < 5; ++d)
        store(v, 221 + d, at(v, 28 + d) - at(v, 33 + d));
    netReceivingYards(v);
    perGame(214, 213);
    perGame(216, 215);
    quotient(v, 218, at(v, 217), at(v, 215));
    quotient(v, 220, at(v, 219), at(v, 215));
    quotient(v, 227, at(v, 226), at(v, 215));

    // Passing.
    perGame(228, 41);
    quotient(v, 229, at(v, 44), at(v, 41), pct);
    store(v, 230, PasserRating(at(v, 41), at(v, 44), at(v, 45), at(v, 46), at(v, 48)));

    // Returns.
    quotient(v, 231, at(v, 60), at(v, 59));
    quotient(v, 232, at(v, 65), at(v, 64));

    // Field goals and extra points.
    store(v, 233, sum(v, {69, 70, 71, 72, 73}));
    store(v, 234, sum(v, {74, 75, 76, 77, 78}));
    for (int d = 0; d < 5; ++d)
        quotient(v, 235 + d, at(v, 74 + d), at(v, 69 + d), pct);
    quotient(v, 240, at(v, 234), at(v, 233), pct);
    quotient(v, 241, at(v, 83), at(v, 82), pct);

    // Kicking.
    quotient(v, 242, at(v, 88), at(v, 85));
    quotient(v, 243, at(v, 96), at(v, 93));

    // Defence.
    store(v, 244, at(v, 101) + (halfAssistedTackle ? 0.5 : 1.0) * at(v, 102));
    quotient(v, 245, at(v, 244), at(v, 244) + at(v, 103), pct);
    quotient(v, 247, at(v, 117), at(v, 116) + at(v, 117), pct);
    perGame(246, 111);
    perGame(248, 118);

    // Penalties: the per-game values average the yards, not the counts.
    penaltySums(v);
    for (int k = 0; k < 6; ++k)
        perGame(249 + k, 125 + k);
    perGame(257, 256);
}

} // namespace

void DerivedStats::computeTotals(StatVector &totals, int percentFactor, bool halfAssistedTackle)
{
    derive(totals, totals, false, percentFactor, halfAssistedTackle);
}

void DerivedStats::computeGame(StatVector &game, const StatVector &totals, int percentFactor,
                               bool halfAssistedTackle)
{
    derive(game, totals, true, percentFactor, halfAssistedTackle);
}

void DerivedStats::computeNetYards(StatVector &game)
{
    rushingSums(game);
    netRushingYards(game);
    receivingSums(game);
    netReceivingYards(game);
}

void DerivedStats::computeRunningSums(StatVector &totals)
{
    sum200(totals);
    sum213(totals);
    sum215(totals);
    sum256(totals);
}
