#pragma once

#include "games/showngame.h"
#include "reports/reportpagewriter.h"
#include "stats/stathead.h"
#include "stats/statorder.h"
#include "stats/statvector.h"

#include <QString>
#include <QStringList>
#include <array>

class TextFileWriter;

// The report page of the game window's two summaries over the games a run counts: the
// multi-game stat summary (one row of the team's statistics per game, the team totals row and
// the key of the headings) and the by-quarter scoring summary (one row of the own points by
// quarter per game, a totals row and a legend). The run hands it the counted games in list
// order; it keeps the tally and writes the lines.
class GameSummaryPage {
public:
    enum class Kind { Stats = 1, Quarters = 2 };

    // The per-game averages and the games count, which the summaries never show.
    static constexpr int HiddenCodes[] = {201, 214, 216, 228, 246, 248, 249, 250, 251, 252, 253, 254, 257, 258};

    // The game types a run counts, from the filter's text: the chosen types in capitals between
    // colons, or "ALL" when none is chosen or one chosen item is "ALL" in any letter case (an
    // item that merely begins with it, "All-Star", is a type like any other).
    static QString typeList(const QString &gameTypes);
    // Whether a run over `typeList` with the filter's Home and Away ticks counts the game: its
    // type is a whole item of the list (any letter case), a forfeit's type is one without its
    // last word ("Season Forfeit" with Season), or the list is "ALL"; a home game is
    // left out when only Away is ticked, an away game when only Home is; a type "DELETED" or
    // "DELETE" never counts; and it has a score, its own not 0 or the opponent's not empty.
    static bool counts(const QString &typeList, const ShownGame &game, bool homeTicked, bool awayTicked);

    struct Setup {
        Kind kind = Kind::Stats;
        QString heading;           // the report heading, its year and team put in
        bool homeAwayColumn = false; // "Home" or "Away" ticked
        bool typeColumn = false;     // "Show Game Types"
        bool trimOpponents = false;  // "Trim Opponent Names"
        bool abbreviated = false;    // short headings in the header row
        bool hideZero = false;       // rows whose shown stats add up to 0 are left out
        // The page's statistics (the stat summary only): the shown ones in display order.
        const StatHead *headings = nullptr;
        const StatOrder *order = nullptr;
        int percentFactor = 1;
    };

    // The counters of a run, each within 16 bits.
    struct Tally {
        int gamesCounted = 0, wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
        // The own points of quarters 1 to 4 and of overtime (by-quarter summary).
        std::array<int, 5> periodSums{};
    };

    // Lines go to `file` (open for writing) or, when it is nullptr, to `lines`.
    GameSummaryPage(const Setup &setup, TextFileWriter *file, QStringList *lines);

    // The heading block and the header row.
    void writeHead();
    // A counted game's row. `stats` are the game's figures as ComputeStats left them (its code
    // 2 tells a tie from a game not played). False, with nothing written, when a counter would
    // leave the range of 16 bits.
    bool addGame(const ShownGame &game, const StatVector &stats);
    // The totals row, from the team's accumulated `totals` for the stat summary, and the key
    // or the legend.
    void writeEnd(const StatVector &totals);

    const Tally &tally() const { return m_tally; }

    // "W", "L", "T" or "np" (not played) for a game's scores, read as numbers, and its carries
    // on all four downs: a tie is played when somebody scored or the team carried the ball, as
    // the team window's record counts it.
    static QString result(const QString &ourScore, const QString &opponentScore, float carries);

private:
    QString rowText(const ShownGame &game, const QString &result) const;
    QString totalsText() const;
    void writeKey();

    Setup m_setup;
    ReportPageWriter m_writer;
    Tally m_tally;
};
