#pragma once

#include <QString>

// The fixed facts of the stat code space: which codes carry a statistic, which entry cells
// hold the team's user stats, and the default short and long headings.
class StatCatalogue {
public:
    StatCatalogue() = delete;

    // Number of user stat names a team has.
    static constexpr int UserStatCount = 21;
    // The code of entry cell 0.
    static constexpr int CellZeroCode = 199;

    // Whether the code names a statistic: 199, 1 to 144 and 200 to 260.
    static bool isStatistic(int code);
    // The code that carries user stat name n (0 to 20), 0 for any other n.
    static int userStatCode(int n);
    // The user stat name number a code carries, -1 when it carries none.
    static int userStatNumber(int code);

    // The default short and long heading of a code; "" for codes without a statistic and for
    // the user stat codes and 248, whose headings come from the team's names.
    static QString shortHeading(int code);
    static QString longHeading(int code);
};
