#pragma once

#include "stats/stathead.h"
#include "stats/statvector.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class Asker;

// What the accumulation reads of the stat filter dialog and of the team window. The defaults
// are a filter with "1/2" selected and neither total-yards tick set, and a team whose extra
// points are worth 1 (kicked) and 2 (run or pass).
struct ComputeOptions {
    // The filter's assisted-tackle credit: "1/2" selected, else a whole tackle.
    bool halfAssistedTackle = true;
    // The two ticks of the filter's total-yards line: rushing and receiving yards count in the
    // total offensive yards, and kickoff and punt return yards count too.
    bool totalYardsRushReceive = false;
    bool totalYardsReturns = false;
    // The team's extra-point values as typed. ComputeStats puts "1" or "2" in place of a value
    // that reads as 0; a caller holding the team window's boxes copies them back (which marks
    // the team changed).
    QString kickedPatPoints = QStringLiteral("1");
    QString runPassPatPoints = QStringLiteral("2");

    // Sets the total-yards ticks from the filter's picks of codes 260 and 261 (exactly "-1").
    void setTotalYardsPicks(const StatPickTexts &picks);
};

// The filterBypass value that counts every scoring code towards points, shown or not.
inline constexpr qint16 FilterBypassAll = 99;

// What ComputeStats reads of the headings, worked out once: for a run of games against the
// same headings, so each game need not look at the heading texts again. Take it anew after
// the headings change.
struct ComputeHeadings {
    explicit ComputeHeadings(const StatHead &headings);

    // User stats 131 to 144 headed "GAMES" in capitals.
    std::array<bool, 14> gamesCode{};
    // Heading column 2 is "ON", for the scoring codes step 3 reads (the others stay false).
    std::array<bool, StatBound + 1> on{};
    // Any of the field goal codes 74 to 78 and 234 is shown.
    bool fieldGoalsShown = false;

    bool operator==(const ComputeHeadings &) const = default;
};

// Turns one game's figures in `game` (codes 1 to 144 and 199) into statistics, in this order:
//  1. game(258) = 1, or the value of the last user stat 131..144 headed "GAMES" (any case)
//     that is above 0; totals(258) += game(258); maxGames is raised to totals(258).
//  2. The game form of the derived statistics (200..257) into `game`: season-to-date averages
//     read the totals before this game and the games count after it.
//  3. Unless filterBypass is 99, the scoring codes the report does not show ("ON" in heading
//     column 2) are zeroed in `game`; the derived statistics keep the unfiltered figures.
//  4. Points (259) and total offensive yards (260) of the game. An extra-point value that
//     reads as 0 becomes "1" (kicked) or "2" (run or pass), with a message through `prompts`
//     when given.
//  5. Unless computeMode is -1: the game, with the scoring figures step 3 left out of its
//     points, is added into `totals` (sums; longest and shortest codes keep their extreme), the
//     totals' derived statistics are recomputed, and their points and total yards grow by the
//     game's. `game` keeps the zeros of step 3.
// Every value is stored in single precision; a result beyond its range is dropped and the code
// keeps what it held. Nothing is thrown.
void ComputeStats(qint16 computeMode, qint16 percentFactor, double &maxGames, qint16 filterBypass,
                  const StatHead &headings, StatVector &game, StatVector &totals,
                  ComputeOptions &options, Asker *prompts = nullptr);
// The same, with the headings read beforehand.
void ComputeStats(qint16 computeMode, qint16 percentFactor, double &maxGames, qint16 filterBypass,
                  const ComputeHeadings &headings, StatVector &game, StatVector &totals,
                  ComputeOptions &options, Asker *prompts = nullptr);

// The worth of a kicked and of a run or pass extra point.
struct ExtraPointValues {
    double kicked = 1;
    double runPass = 2;
};

// Which of the two extra-point values.
enum class ExtraPoint { Kicked, RunPass };
// Told of a value put in place of one that reads as 0, before its message is shown: a caller
// whose values live in boxes puts it there.
using ExtraPointSettled = std::function<void(ExtraPoint which, const QString &value)>;

// What step 4 does to the extra-point values the first time they are used, message included;
// returns the values as they then read. For work that computes with a settled copy of the
// options: the caller settles its own when the first games are computed. The one place that
// settles them: the game window and the reports come here too.
ExtraPointValues SettleExtraPointValues(ComputeOptions &options, Asker *prompts = nullptr,
                                        const ExtraPointSettled &settled = {});

// ComputeStats(3, …) over `count` games in turn into `totals`. Where every entry figure of the
// games and the totals (codes 1 to 199, and the totals' games count) is 0 or from 2^-10
// to 2^24, as typed stats are, the totals' derived statistics are worked out once after the
// last game, which gives the same figures. With `gameFigures` false the games' own derived
// statistics are not wanted: of them only the net yards are worked out, for the total
// offensive yards (the games then differ from ComputeStats' in codes 200 to 257).
void ComputeGames(qint16 percentFactor, double &maxGames, qint16 filterBypass, const ComputeHeadings &headings,
                  StatVector *games, qsizetype count, bool gameFigures, StatVector &totals,
                  ComputeOptions &options, Asker *prompts = nullptr);

// One page of a report: its headings, its filterBypass, its player's totals (in: his starting
// totals, out: after his games) and, when his games' figures are wanted, room for them.
struct PageCompute {
    const ComputeHeadings *headings = nullptr;
    qint16 filterBypass = 0;
    StatVector *totals = nullptr;
    StatVector *games = nullptr;
    // Room for the points (code 259) of each game on this page: when given, and the games are
    // worked out once, the page's games are `work` with these points, `games` is left alone
    // and the call returns true.
    float *points = nullptr;
};

// For each page, ComputeGames(percentFactor, maxGames, page.filterBypass, *page.headings, copy,
// count, gameFigures, *page.totals, …) on a copy of `games`, which stay as they are: the copy is
// page.games with `gameFigures`, else `work` (room for `count` games either way). Where the pages
// start from the same totals, count games by the same "GAMES" user stats and ComputeGames would
// take the short way, the games are worked out and summed once, and each page takes them with
// the scoring it does not show left out: the same figures. The scoring codes a page leaves out
// are codes it does not show, so with `points` given every page's shown figures of a game are
// those of the one worked out in `work` but its points (see PageCompute::points). Returns whether
// the pages so take their games from `work`. `steadyGames`, when given, says for each game
// whether every figure of it that ComputeGames looks at is steady (see unsteadyFigure), as its
// reader found them; without it the games are looked at here.
bool ComputeGamesForPages(qint16 percentFactor, double &maxGames, const PageCompute *pages, int pageCount,
                          const StatVector *games, const bool *steadyGames, qsizetype count, StatVector *work,
                          bool gameFigures, ComputeOptions &options, Asker *prompts = nullptr);
