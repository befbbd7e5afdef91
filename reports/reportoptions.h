#pragma once

#include "stats/computestats.h"
#include "stats/stathead.h"

#include <QString>
#include <QStringList>
#include <array>

// The report options: everything the stat filter dialog lets the user choose, kept as one
// record so that the compiler runs without the dialog (tests, benchmarks, the command-line
// driver). The dialog fills it from its controls whenever it closes (OK or Cancel alike, so a
// cancelled dialog leaves its choices as the user left them) and loads its controls from it.
// The defaults are the dialog's design state.
struct ReportOptions {
    // The option boxes of the "Report" tab, by index.
    enum Flag : int {
        Offensive = 0,
        Defensive = 1,
        KickReturns = 2,
        Kicking = 3,
        Penalties = 4,
        Percentages = 5,
        Abbreviated = 6,
        ShowNumbers = 7,
        AutoAdjust = 8,
        TrimOpponents = 9,
        GroupCut = 10,
        ShowGameTypes = 11,
        OpponentStats = 12,
        ScoreByPeriods = 13,
        UserHeadings = 14,
        SeparateReports = 15,
        ShowCoaches = 16,
        GamesPlayed = 17,
        Rushing = 18,
        Receiving = 19,
        Passing = 20,
        Other = 21,
        Kickoff = 22,
        FieldGoal = 23,
        Pat = 24,
        Punt = 25,
        ShowPoints = 26,
        HideZero = 27,
        StatKey = 28,
        FlagCount = 29
    };

    // Box values: 0 clear, 1 ticked, 2 greyed (stored and restored, never set by the dialog).
    std::array<int, FlagCount> flags;
    std::array<bool, FlagCount> enabled;

    // Per stat code: "-1" when the stat is shown, "0" or "" when not.
    StatPickTexts statPick;

    // The game-type text: ":" then each chosen type followed by ":", or "ALL"/"All" for every
    // game. The list's items: "ALL", then the team's game types; `gameTypeSelected` runs
    // parallel to it.
    QString gameTypes = QStringLiteral("All");
    QStringList gameTypeList{QStringLiteral("ALL")};
    QList<bool> gameTypeSelected{true};

    // "Home" (0) and "Away" (1): ticked 1, clear 0.
    std::array<int, 2> homeAway{1, 1};
    std::array<bool, 2> homeAwayEnabled{true, true};

    // "From" (0) and "To" (1): their ticks and date texts as typed.
    std::array<int, 2> dateTicks{0, 0};
    std::array<QString, 2> dates{QStringLiteral("8/27/99"), QStringLiteral("12/27/99")};

    // "Assisted Tackles count as": true for "1/2", false for "1".
    bool halfAssistedTackle = true;

    // The stat viewer's name column width in twips, as text.
    QString nameColumnWidth = QStringLiteral("1750");

    // "Ok" after OK, "cancel" after Cancel; callers clear it to "".
    QString dialogResult;
    // "" = show the dialog at the next compile, "Y" = already shown for the report under way.
    QString filterAsked;
    // "T" once the invalid-date warning was shown; it stays while the dialog stays loaded.
    QString dateWarningMark;

    // The dialog's copy of the kicked extra point's value (shown only) and the team's 21 user
    // stat names.
    QString kickedPatPoints = QStringLiteral("1");
    QStringList userStatNames = HeadingOptions::defaultUserStatNames();

    // The design state with the default per-stat ticks: what a first report shows when no
    // options file exists.
    ReportOptions()
    {
        flags.fill(1);
        enabled.fill(true);
        applyDefaultPicks();
    }

    // The default per-stat ticks, over what the picks hold: every empty pick of codes 0 to 144
    // ticked (code 0 standing for 199), the by-down rushing and receiving figures unticked, the
    // derived statistics ticked but for the yards by down, 260 and 261 ticked.
    void applyDefaultPicks();

    bool ticked(int n) const { return n >= 0 && n < FlagCount && flags[size_t(n)] == 1; }
    bool tickedOrGreyed(int n) const { return n >= 0 && n < FlagCount && flags[size_t(n)] != 0; }
    void setFlag(int n, int value)
    {
        if (n >= 0 && n < FlagCount)
            flags[size_t(n)] = value;
    }

    // What the heading table reads of these options.
    HeadingOptions headingOptions() const;

    // What the accumulation reads of these options, with the team's extra-point values.
    ComputeOptions computeOptions(const QString &kicked, const QString &runPass) const;
};
