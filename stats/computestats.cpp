#include "stats/computestats.h"

#include "platform/numtext.h"
#include "platform/asker.h"
#include "stats/derivedstats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Stores a result in single precision; one beyond its range is dropped.
void store(StatVector &v, int code, double value)
{
    if (!(std::fabs(value) <= double(FLT_MAX))) // not a number fails this too
        return;
    v[size_t(code)] = float(value);
}

double at(const StatVector &v, int code) { return double(v[size_t(code)]); }

// Whether a user stat's heading reads "GAMES" in capitals. Plain ASCII headings, the usual
// kind, are compared without building the capitals.
bool isGamesHeading(const QString &heading)
{
    bool ascii = true;
    for (QChar c : heading)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii)
        return heading.toUpper() == QLatin1String("GAMES");
    return heading.size() == 5 && heading.compare(QLatin1String("GAMES"), Qt::CaseInsensitive) == 0;
}

// The scoring codes step 3 zeroes when they are not shown.
constexpr int FilteredCodes[] = {16, 39, 63, 68, 110, 113, 83, 17, 40};

// Step 1: how many games this game line counts for.
void countGame(const ComputeHeadings &headings, StatVector &game, StatVector &totals, double &maxGames)
{
    game[258] = 1;
    for (int code = 131; code <= 144; ++code) {
        if (headings.gamesCode[size_t(code - 131)] && game[size_t(code)] > 0)
            game[258] = game[size_t(code)];
    }
    store(totals, 258, at(totals, 258) + at(game, 258));
    if (at(totals, 258) > maxGames)
        maxGames = at(totals, 258);
}

// Step 3: a report counts only the scoring it shows. Calls `drop` with each scoring code the
// headings leave out.
template <typename Drop>
void forFilteredCodes(const ComputeHeadings &headings, Drop drop)
{
    for (int code : {16, 39, 63, 68, 110}) {
        if (!headings.on[size_t(code)])
            drop(code);
    }
    if (!headings.fieldGoalsShown) {
        for (int code = 74; code <= 78; ++code)
            drop(code);
    }
    for (int code : {113, 83, 17, 40}) {
        if (!headings.on[size_t(code)])
            drop(code);
    }
}

void filterScoring(const ComputeHeadings &headings, StatVector &game)
{
    forFilteredCodes(headings, [&](int code) { game[size_t(code)] = 0; });
}

// The codes scoreGame reads: the scoring codes.
constexpr int ScoringCodes[] = {16, 39, 63, 68, 110, 74, 75, 76, 77, 78, 113, 83, 17, 40};

// A game's scoring figures as they stood before the filter: a report's points count only the
// scoring it shows, but its totals take every figure, so that the field goal and extra-point
// percentages of a totals row read the kicks made as the game rows do.
class KeptScoring {
public:
    explicit KeptScoring(const StatVector &game)
    {
        for (size_t i = 0; i < std::size(ScoringCodes); ++i)
            m_values[i] = game[size_t(ScoringCodes[i])];
    }
    void restore(StatVector &game) const
    {
        for (size_t i = 0; i < std::size(ScoringCodes); ++i)
            game[size_t(ScoringCodes[i])] = m_values[i];
    }

private:
    std::array<float, std::size(ScoringCodes)> m_values;
};

// The number a team's extra-point text reads as. Every game of a report reads the same two
// texts, so the last two read are remembered.
double pointValue(const QString &text)
{
    struct Known {
        QString text;
        double value = 0;
        bool set = false;
    };
    thread_local Known known[2];
    thread_local int next = 0;
    for (const Known &k : known) {
        if (k.set && k.text == text)
            return k.value;
    }
    Known &k = known[next];
    next = 1 - next;
    k = {text, NumText::Val(text), true};
    return k.value;
}

qint16 wholeCount(double value)
{
    if (value == std::trunc(value) && value >= -32768.0 && value <= 32767.0)
        return qint16(value);
    bool ok = true;
    const qint16 count = NumText::CInt(value, &ok);
    return ok ? count : 0;
}

// Step 4a: an extra-point value left at 0 takes its usual worth, once, with a word to the user.
void settleExtraPointValue(QString &valueText, const char *fallback, const char *message, Asker *prompts,
                           ExtraPoint which, const ExtraPointSettled *settled)
{
    if (pointValue(valueText) != 0)
        return;
    valueText = QString::fromLatin1(fallback);
    if (settled && *settled)
        (*settled)(which, valueText);
    if (prompts)
        prompts->msgBox(QString::fromLatin1(message), Mb::OK);
}

// The two extra-point values a run scores with, each settled first.
struct PatValues {
    double kicked = 0, runPass = 0;
};

PatValues settlePatValues(ComputeOptions &options, Asker *prompts, const ExtraPointSettled *settled = nullptr)
{
    settleExtraPointValue(options.kickedPatPoints, "1",
                          "You did not set the value of a kicked extra point in your Team Form so 1 "
                          "point will be used",
                          prompts, ExtraPoint::Kicked, settled);
    settleExtraPointValue(options.runPassPatPoints, "2",
                          "You did not set the value of a run or pass for an extra point in your "
                          "Team Form so 2 points will be used",
                          prompts, ExtraPoint::RunPass, settled);
    return {pointValue(options.kickedPatPoints), pointValue(options.runPassPatPoints)};
}

// Points of one kind of extra point: value × count, rounded half to even. A count or a product
// beyond 16 bits falls back (count 0; product = count) rather than overflow the 16-bit points
// that the stat files hold.
qint16 extraPointPoints(double value, qint16 count)
{
    const double product = value * count;
    // A whole product in range is its own rounding.
    if (product == std::trunc(product) && product >= -32768.0 && product <= 32767.0)
        return qint16(product);
    bool ok = true;
    const qint16 points = NumText::CInt(product, &ok);
    return ok ? points : count;
}

void scoreGame(StatVector &game, const PatValues &pat)
{
    const double base = 6 * (at(game, 16) + at(game, 39) + at(game, 63) + at(game, 68) + at(game, 110))
                        + 3 * (at(game, 74) + at(game, 75) + at(game, 76) + at(game, 77) + at(game, 78))
                        + 2 * at(game, 113);
    const qint16 kickedCount = wholeCount(at(game, 83));
    const qint16 runPassCount = wholeCount(at(game, 17) + at(game, 40));
    const qint16 runPassPoints = extraPointPoints(pat.runPass, runPassCount);
    const qint16 kickedPoints = extraPointPoints(pat.kicked, kickedCount);
    store(game, 259, base + runPassPoints + kickedPoints);
}

void scoreGame(StatVector &game, ComputeOptions &options, Asker *prompts)
{
    scoreGame(game, settlePatValues(options, prompts));
}

void totalYards(StatVector &game, const ComputeOptions &options)
{
    game[260] = 0;
    if (options.totalYardsRushReceive)
        store(game, 260, at(game, 211) + at(game, 226));
    if (options.totalYardsReturns)
        store(game, 260, at(game, 260) + at(game, 60) + at(game, 65));
}

void addIntoTotals(const StatVector &game, StatVector &totals)
{
    // Every code is summed in one plain loop, then the codes that keep an extreme are put right.
    const ExtremeTotals extremes(totals);

    // A sum single precision cannot hold (or not a number) leaves the total as it was. The
    // sums are made in single precision first: one below 2^126 is the double-precision sum
    // rounded to single, as the checked loop stores it; only when one is not (not a number,
    // infinite or that large) are the totals made the checked way instead.
    // Code 0 is no stat: it runs with the others for an even loop and is put back.
    float *__restrict t = totals.data();
    const float *__restrict g = game.data();
    alignas(16) float sums[200];
    std::uint32_t large = 0;
    for (int code = 0; code < 200; ++code) {
        sums[code] = t[code] + g[code];
        large |= std::uint32_t(!(std::fabs(sums[code]) < 0x1p126f));
    }
    if (!large) {
        sums[0] = t[0];
        std::memcpy(t, sums, sizeof sums);
    } else {
        for (int code = 1; code <= 199; ++code) {
            const double sum = double(t[code]) + double(g[code]);
            if (std::fabs(sum) <= double(FLT_MAX))
                t[code] = float(sum);
        }
    }

    extremes.putRight(totals, game);
}

} // namespace

void ComputeOptions::setTotalYardsPicks(const StatPickTexts &picks)
{
    totalYardsRushReceive = picks[260] == QLatin1String("-1");
    totalYardsReturns = picks[261] == QLatin1String("-1");
}

ComputeHeadings::ComputeHeadings(const StatHead &headings)
{
    for (int code = 131; code <= 144; ++code)
        gamesCode[size_t(code - 131)] = isGamesHeading(headings.shortHeading(code));
    for (int code : FilteredCodes)
        on[size_t(code)] = headings.isOn(code);
    for (int code : {74, 75, 76, 77, 78, 234})
        fieldGoalsShown = fieldGoalsShown || headings.isOn(code);
}

ExtraPointValues SettleExtraPointValues(ComputeOptions &options, Asker *prompts, const ExtraPointSettled &settled)
{
    const PatValues pat = settlePatValues(options, prompts, &settled);
    return {pat.kicked, pat.runPass};
}

void ComputeStats(qint16 computeMode, qint16 percentFactor, double &maxGames, qint16 filterBypass,
                  const StatHead &headings, StatVector &game, StatVector &totals,
                  ComputeOptions &options, Asker *prompts)
{
    ComputeStats(computeMode, percentFactor, maxGames, filterBypass, ComputeHeadings(headings), game, totals,
                 options, prompts);
}

void ComputeStats(qint16 computeMode, qint16 percentFactor, double &maxGames, qint16 filterBypass,
                  const ComputeHeadings &headings, StatVector &game, StatVector &totals,
                  ComputeOptions &options, Asker *prompts)
{
    countGame(headings, game, totals, maxGames);
    // Season-to-date: the totals still lack this game, but their games count already has it.
    DerivedStats::computeGame(game, totals, percentFactor, options.halfAssistedTackle);
    const bool filtered = filterBypass != FilterBypassAll;
    const KeptScoring kept(game);
    if (filtered)
        filterScoring(headings, game);
    scoreGame(game, options, prompts);
    totalYards(game, options);
    if (computeMode == -1)
        return;

    if (filtered) {
        kept.restore(game);
        addIntoTotals(game, totals);
        filterScoring(headings, game);
    } else {
        addIntoTotals(game, totals);
    }
    DerivedStats::computeTotals(totals, percentFactor, options.halfAssistedTackle);
    store(totals, 259, at(totals, 259) + at(game, 259));
    store(totals, 260, at(totals, 260) + at(game, 260));
}

namespace {

// Whether every figure that is summed (codes 1 to 199) and the games count is steady (see
// unsteadyFigure).
bool steadyEntries(const StatVector &v)
{
    std::uint32_t bad = unsteadyFigure(v[199]) | unsteadyFigure(v[258]);
#if defined(__SSE2__)
    // Codes 1 to 198 four at a time, as values: each 0 (or -0), or from 2^-10 to 2^24, which a
    // negative value or one that is not a number is not. The last four take 196 to 199.
    const __m128 zero = _mm_setzero_ps(), low = _mm_set1_ps(0x1p-10f), high = _mm_set1_ps(0x1p24f);
    __m128 steady = _mm_cmpeq_ps(zero, zero);
    for (int code = 1; code <= 197; code += 4) {
        const __m128 x = _mm_loadu_ps(v.data() + std::min(code, 196));
        const __m128 inRange = _mm_and_ps(_mm_cmpge_ps(x, low), _mm_cmple_ps(x, high));
        steady = _mm_and_ps(steady, _mm_or_ps(_mm_cmpeq_ps(x, zero), inRange));
    }
    bad |= std::uint32_t(_mm_movemask_ps(steady) != 0xF);
#else
    for (int code = 1; code <= 198; ++code)
        bad |= unsteadyFigure(v[size_t(code)]);
#endif
    return bad == 0;
}

// addIntoTotals for steady games into steady totals: such sums stay far inside single range
// (each figure at most 2^24), where the plain sum is the checked one.
void addSteadyIntoTotals(const StatVector &game, StatVector &totals)
{
    // Code 0 is no stat: it runs with the others for an even loop and is put back.
    const ExtremeTotals extremes(totals);
    float *__restrict t = totals.data();
    const float *__restrict g = game.data();
    const float code0 = t[0];
#pragma GCC unroll 8
    for (int code = 0; code < 200; ++code)
        t[code] += g[code];
    t[0] = code0;
    extremes.putRight(totals, game);
}

} // namespace

void ComputeGames(qint16 percentFactor, double &maxGames, qint16 filterBypass, const ComputeHeadings &headings,
                  StatVector *games, qsizetype count, bool gameFigures, StatVector &totals,
                  ComputeOptions &options, Asker *prompts)
{
    bool steady = steadyEntries(totals);
    for (qsizetype g = 0; g < count && steady; ++g)
        steady = steadyEntries(games[g]);
    if (!steady) {
        for (qsizetype g = 0; g < count; ++g)
            ComputeStats(3, percentFactor, maxGames, filterBypass, headings, games[g], totals, options, prompts);
        return;
    }
    // With such figures every divisor only grows, so a quotient taken after the last game is
    // the one each game's recomputation would have left, and nothing leaves single range.
    // The extra-point values are settled at the first game, as its scoring would.
    const PatValues pat = count > 0 ? settlePatValues(options, prompts) : PatValues();
    for (qsizetype g = 0; g < count; ++g) {
        StatVector &game = games[g];
        countGame(headings, game, totals, maxGames);
        if (gameFigures)
            DerivedStats::computeGame(game, totals, percentFactor, options.halfAssistedTackle);
        else
            DerivedStats::computeNetYards(game);
        const bool filtered = filterBypass != FilterBypassAll;
        const KeptScoring kept(game);
        if (filtered)
            filterScoring(headings, game);
        scoreGame(game, pat);
        totalYards(game, options);
        if (filtered) {
            kept.restore(game);
            addSteadyIntoTotals(game, totals);
            filterScoring(headings, game);
        } else {
            addSteadyIntoTotals(game, totals);
        }
        DerivedStats::computeRunningSums(totals);
        store(totals, 259, at(totals, 259) + at(game, 259));
        store(totals, 260, at(totals, 260) + at(game, 260));
    }
    if (count > 0)
        DerivedStats::computeTotals(totals, percentFactor, options.halfAssistedTackle);
}

bool ComputeGamesForPages(qint16 percentFactor, double &maxGames, const PageCompute *pages, int pageCount,
                          const StatVector *games, const bool *steadyGames, qsizetype count, StatVector *work,
                          bool gameFigures, ComputeOptions &options, Asker *prompts)
{
    if (pageCount <= 0)
        return false;
    const StatVector start = *pages[0].totals;
    bool shared = steadyEntries(start);
    for (int p = 1; p < pageCount && shared; ++p)
        shared = *pages[p].totals == start && pages[p].headings->gamesCode == pages[0].headings->gamesCode;
    for (qsizetype g = 0; g < count && shared; ++g)
        shared = steadyGames ? steadyGames[g] : steadyEntries(games[g]);
    if (!shared) {
        for (int p = 0; p < pageCount; ++p) {
            StatVector *run = gameFigures ? pages[p].games : work;
            std::copy(games, games + count, run);
            ComputeGames(percentFactor, maxGames, pages[p].filterBypass, *pages[p].headings, run, count, gameFigures,
                         *pages[p].totals, options, prompts);
        }
        return false;
    }
    // Every page given room for its points takes its games from `work`.
    bool pointsOnly = gameFigures;
    for (int p = 0; p < pageCount; ++p)
        pointsOnly = pointsOnly && pages[p].points;

    // The games are summed once with every scoring code; each page's points come from the
    // scoring codes it shows, game by game, as its own run would count them. A game's derived
    // figures read none of the scoring codes, so every page's copy of a game shares them.
    StatVector sum = start;
    const PatValues pat = count > 0 ? settlePatValues(options, prompts) : PatValues();
    std::vector<float> points(size_t(pageCount), start[259]);
    StatVector scoring{};
    // The scoring codes each page counts, for the points of a player's totals alone.
    constexpr size_t ScoringCount = std::size(ScoringCodes);
    std::vector<std::array<bool, ScoringCount>> counted(static_cast<size_t>(pageCount));
    for (int p = 0; p < pageCount; ++p) {
        counted[size_t(p)].fill(true);
        if (pages[p].filterBypass == FilterBypassAll)
            continue;
        forFilteredCodes(*pages[p].headings, [&](int code) {
            for (size_t i = 0; i < ScoringCount; ++i) {
                if (ScoringCodes[i] == code)
                    counted[size_t(p)][i] = false;
            }
        });
    }
    // By page: the codes it counts, and its points in the game before with the values read
    // from those codes then.
    struct LastScore {
        int count = 0;
        std::array<int, ScoringCount> codes;
        bool set = false;
        std::array<float, ScoringCount> values;
        float points = 0;
    };
    std::vector<LastScore> lastScores(static_cast<size_t>(pageCount));
    for (int p = 0; p < pageCount; ++p) {
        LastScore &last = lastScores[size_t(p)];
        for (size_t i = 0; i < ScoringCount; ++i) {
            if (counted[size_t(p)][i])
                last.codes[size_t(last.count++)] = ScoringCodes[i];
        }
    }
    for (qsizetype g = 0; g < count; ++g) {
        StatVector &game = work[g];
        game = games[g];
        countGame(*pages[0].headings, game, sum, maxGames);
        if (gameFigures)
            DerivedStats::computeGame(game, sum, percentFactor, options.halfAssistedTackle);
        else
            DerivedStats::computeNetYards(game);
        totalYards(game, options);
        const bool ownCopy = gameFigures && !pointsOnly;
        // Most games score nothing: with every scoring code 0 (or -0), each page's points are 0.
        std::uint32_t scored = 0;
        for (const int code : ScoringCodes)
            scored |= std::bit_cast<std::uint32_t>(game[size_t(code)]);
        const bool scoreless = !ownCopy && (scored & 0x7fffffffu) == 0;
        for (int p = 0; p < pageCount; ++p) {
            StatVector &pageGame = ownCopy ? pages[p].games[g] : scoring;
            if (scoreless) {
                scoring[259] = 0;
            } else if (ownCopy) {
                pageGame = game;
                if (pages[p].filterBypass != FilterBypassAll)
                    filterScoring(*pages[p].headings, pageGame);
            } else {
                // A game's points come from its scoring codes alone: a page that counts the same
                // values as in its game before (most often none but zeros) has the same points.
                // Only values far inside single range are remembered: their points are always
                // stored, where others may leave the points before them.
                LastScore &last = lastScores[size_t(p)];
                std::array<float, ScoringCount> values;
                bool plain = true;
                for (int i = 0; i < last.count; ++i) {
                    values[size_t(i)] = game[size_t(last.codes[size_t(i)])];
                    plain = plain && std::fabs(values[size_t(i)]) < 1e30f;
                }
                const size_t valueBytes = size_t(last.count) * sizeof(float);
                if (plain && last.set && std::memcmp(values.data(), last.values.data(), valueBytes) == 0) {
                    scoring[259] = last.points;
                } else {
                    for (size_t i = 0; i < ScoringCount; ++i) {
                        const size_t code = size_t(ScoringCodes[i]);
                        scoring[code] = counted[size_t(p)][i] ? game[code] : 0.0f;
                    }
                    scoreGame(pageGame, pat);
                    last.set = plain;
                    std::memcpy(last.values.data(), values.data(), valueBytes);
                    last.points = scoring[259];
                }
            }
            if (ownCopy)
                scoreGame(pageGame, pat);
            if (pointsOnly)
                pages[p].points[g] = pageGame[259];
            const double total = double(points[size_t(p)]) + double(pageGame[259]);
            if (!std::isnan(total) && std::fabs(total) <= double(FLT_MAX))
                points[size_t(p)] = float(total);
        }
        addSteadyIntoTotals(game, sum);
        DerivedStats::computeRunningSums(sum);
        store(sum, 260, at(sum, 260) + at(game, 260));
    }
    for (int p = 0; p < pageCount; ++p) {
        StatVector &totals = *pages[p].totals;
        // Every scoring figure is in the totals; the page's points count the ones it shows.
        totals = sum;
        totals[259] = points[size_t(p)];
        if (count > 0)
            DerivedStats::computeTotals(totals, percentFactor, options.halfAssistedTackle);
    }
    return pointsOnly;
}
