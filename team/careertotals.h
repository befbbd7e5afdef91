#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The arithmetic of the career grid: its 35 columns and the stat codes they show, the text an
// entry leaves in a cell, and the computed cells and career totals of its season rows. The
// grid is handed over as rows of cell texts: row 0 the headings, row 1 the career totals,
// row 2 the season in progress, then the earlier seasons.
class CareerTotals {
public:
    static constexpr int Columns = 35;
    static constexpr int HeadingRow = 0, CareerRow = 1, CurrentSeasonRow = 2;

    enum Column : int {
        Year = 0, Games = 1, Carries = 2, RushingYards = 3, YardsPerCarry = 4, RushingTouchdowns = 5,
        RushingExtraPoints = 6, Receptions = 7, ReceivingYards = 8, YardsPerCatch = 9, ReceivingTouchdowns = 10,
        ReceivingExtraPoints = 11, Completions = 12, Attempts = 13, PassingYards = 14, CompletionPercent = 15,
        InterceptionsThrown = 16, PassingTouchdowns = 17, Rating = 18, Tackles = 19, Sacks = 20,
        InterceptionsMade = 21, DefensiveTouchdowns = 22, KickReturns = 23, KickReturnYards = 24,
        KickReturnTouchdowns = 25, PuntReturns = 26, PuntReturnYards = 27, PuntReturnTouchdowns = 28,
        KickedExtraPoints = 29, FieldGoalsMade = 30, FieldGoalAttempts = 31, FieldGoalPercent = 32, Points = 33,
        TotalYards = 34,
    };

    // The stat code a column stands for; 0 for the year and the total yards.
    static int statCode(int column);
    // The heading a column carries whatever the heading table says ("Year", "Int Thrown",
    // "Total Yrds"); "" for the columns headed from the table.
    static QString fixedHeading(int column);

    // What Enter leaves in a cell: the number the typed text begins with (blanks skipped, 0
    // when there is none) without blanks, so "3.50" gives "3.5", "12ab" "12" and "" "0".
    static QString entryText(const QString &typed);

    // Rewrites the computed cells (4, 9, 15, 18, 32, 33, 34) of every season row from row 2
    // on whose cells 1 to 34 add up to a number other than 0 (rounded after each addition),
    // and writes the career row from the sums of those rows. Kicked and run-or-pass extra
    // points score the given values. Rows are padded to 35 cells; a cell that holds no number
    // reads 0.
    //
    // False when a whole-number value or sum leaves the 16-bit range: the cells written until
    // then keep their new texts, the career row is left as it was.
    static bool compute(QVector<QStringList> &rows, double kickedPatPoints, double runPassPatPoints);
};
