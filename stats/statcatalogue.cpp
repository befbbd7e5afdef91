/*
 * Answers questions about stat codes from two constant tables, one of default headings and one of
 * the codes behind a team's user stats. The heading functions go through a lookup array that is
 * filled once, on the first request, and only read afterwards; the user stat functions index or
 * search their table directly. Whether a code is a statistic is decided by ranges alone, so a code
 * can be a statistic and still have no default heading, as 52 and 248 do.
 */
#include "stats/statcatalogue.h"

#include "stats/statvector.h"

#include <array>

namespace {

struct Heading {
    int code;
    const char *shortText;
    const char *longText;
};

// Headings are no keys: the same text names several codes, so everything goes by code.
// The user stat codes and 248 are absent; their headings come from the team's names.
constexpr Heading Catalogue[] = {
    // Rushing
    {199, "C1", "Carry 1"}, {1, "C2", "Carry 2"}, {2, "C3", "Carry 3"}, {3, "C4", "Carry 4"},
    {4, "CPat ", "Carry Pat"},
    {5, "+Yd1", "+Yards1"}, {6, "+Yd2", "+Yards2"}, {7, "+Yd3", "+Yards3"}, {8, "+Yd4", "+Yards4"},
    {9, "+YdPat", "+YardsPat"},
    {10, "-Yd1", "-Yards1"}, {11, "-Yd2", "-Yards2"}, {12, "-Yd3", "-Yards3"}, {13, "-Yd4", "-Yards4"},
    {14, "-YdPat", "-YardsPat"},
    {15, "Long", "Longest Rush"}, {16, "TD", "TD Rushing"}, {17, "PAT", "PAT"},
    {200, "Carries", "Carries"}, {201, "Carry/G", "Carries/Game"}, {202, "+Yds", "+Yards"},
    {203, "+Yds/Carry", "+Yards/Carry"}, {204, "-Yds", "-Yards"}, {205, "-Yds/Carry", "-Yards/Carry"},
    {206, "Yds 1", "Yards 1st"}, {207, "Yds 2", "Yards 2nd"}, {208, "Yds 3", "Yards 3rd"},
    {209, "Yds 4", "Yards 4th"}, {210, "Yds Pat", "Yards Pat"},
    {211, "Yards", "Total Yards"}, {212, "Yds/Carry", "Yards/Carry"},
    // Receiving
    {18, "Att1", "Pass Attempt 1"}, {19, "Att2", "Pass Attempt 2"}, {20, "Att3", "Pass Attemp 3"},
    {21, "Att4", "Pass Attempt 4"}, {22, "AttPat", "Pass Attempt Pat"},
    {23, "Rec1", "Reception1"}, {24, "Rec2", "Reception2"}, {25, "Rec3", "Reception3"},
    {26, "Rec4", "Reception4"}, {27, "RecPat", "ReceptionPat"},
    {28, "+Yd1", "+Yards1"}, {29, "+Yd2", "+Yards2"}, {30, "+Yd3", "+Yards3"}, {31, "+Yd4", "+Yards4"},
    {32, "+YdPat", "+YardsPat"},
    {33, "-Yd1", "-Yards1"}, {34, "-Yd2", "-Yards2"}, {35, "-Yd3", "-Yards3"}, {36, "-Yd4", "-Yards4"},
    {37, "-YdPat", "-YardsPat"},
    {38, "Long", "Longest Reception"}, {39, "TD", "TD Receiving"}, {40, "PAT", "PAT"},
    {213, "TotPassAt", "Pass Attempts"}, {214, "PassAt/G", "Pass Attempts/G"},
    {215, "Rec", "Receptions"}, {216, "Rec/G", "Receptions/G"},
    {217, "+Yds", "+Yards"}, {218, "+Yds/Rec", "+Yards/Catch"}, {219, "-Yds", "-Yards"},
    {220, "-Yds/Rec", "-Yards/Catch"},
    {221, "Yds1", "Yards1"}, {222, "Yds2", "Yards2"}, {223, "Yds3", "Yards3"}, {224, "Yds4", "Yards4"},
    {225, "YdsPat", "YardsPat"},
    {226, "Yards", "Receiving Yards"}, {227, "Yds/Rec", "Yards/Catch"},
    // Passing
    {41, "Pass", "Passes Thrown"}, {42, "PassDp", "Passes Dropped"}, {43, "Sack", "Sacked"},
    {44, "Comp", "Complete"}, {45, "Yards", "Passing Yards"},
    {46, "Int", "Interceptions"}, {47, "LPass", "Longest Pass"}, {48, "TD", "TD Passing"},
    {49, "PassPAT", "PAT Passing"},
    {228, "Pass/G", "Passes/G"}, {229, "Comp%", "Completion%"}, {230, "QBRat", "QBRating"},
    // Other offence
    {50, "Fum", "Fumbles"}, {51, "1st", "1st Downs"}, {53, "Turn", "Turnovers"}, {54, "4thAt", "4thAtt"},
    {56, "Safety", "Safety"}, {57, "4thMd", "4thMade"},
    // Kick returns
    {59, "KickRet", "Kick Returns"}, {60, "Yards", "Yards"}, {61, "Long", "Longest"},
    {62, "FC", "Fair Catch"}, {63, "TD", "Kick TD"},
    {64, "PuntRet", "Punt Returns"}, {65, "Yards", "Yards"}, {66, "Long", "Longest"},
    {67, "FC", "Fair Catch"}, {68, "TD", "Punt TD"},
    {231, "Avg", "Average"}, {232, "Avg", "Average"},
    // Field goals
    {69, "At<15", "Att<15"}, {70, "At<25", "Att<25"}, {71, "At<35", "Att<35"}, {72, "At<45", "Att<45"},
    {73, "At>45", "Att>45"},
    {74, "Md<15", "Made<15"}, {75, "Md<25", "Made<25"}, {76, "Md<35", "Made<35"},
    {77, "Md<45", "Made<45"}, {78, "Md>45", "Made>45"},
    {79, "LFG", "Longest"}, {80, "BlFG", "Blocked"}, {81, "FkFG", "Fake"},
    {233, "Attempts", "Field Goal Attempts"}, {234, "FG Md", "FG Made"},
    {235, "<15%", "<15%"}, {236, "<25%", "<25%"}, {237, "<35%", "<35%"}, {238, "<45%", "<45%"},
    {239, ">45%", ">45%"},
    {240, "FG%", "Field Goal%"},
    // Extra points
    {82, "Att PAT", "Attempt PAT"}, {83, "PAT Md", "PAT Made"}, {84, "Block", "Blocked"},
    {241, "PAT%", "PAT%"},
    // Kickoffs
    {85, "Kick", "Kickoffs"}, {86, "Touchbk", "Touchback"}, {87, "Onside", "Onside Kicks"},
    {88, "Yards", "Yards"}, {89, "Outbds", "Out of Bounds"},
    {91, "Long", "Longest"}, {92, "Short", "Shortest"},
    {242, "Avg", "Average"},
    // Punts
    {93, "Punt", "Punt"}, {94, "Blck", "Blocked"}, {95, "Fake", "Fake"}, {96, "Yards", "Yards"},
    {97, "BdSnap", "Bad Snap"},
    {99, "Long", "Longest"}, {100, "Short", "Shortest"},
    {243, "Avg", "Average"},
    // Defence
    {101, "UnTac", "Unassisted Tackle"}, {102, "AsTac", "Assisted Tackle"},
    {103, "MTac", "Missed Tackle"}, {104, "BlkFG", "Blocked FG"}, {105, "BlkPAT", "Blocked PAT"},
    {106, "BlkPt", "Blocked Punt"},
    {107, "FumRec", "Fumble Recovery"}, {108, "FumYd", "Fumble Return Yards"},
    {110, "TD", "TD Defense"}, {111, "Sacks", "Sacks"}, {112, "SackYd", "Sack Yards"},
    {113, "Sfty", "Safety"}, {114, "Int", "Interception"}, {115, "IntYd", "Interception Return Yards"},
    {116, "Comp", "Pass Complete On"}, {117, "PassBr", "Pass Breakups"},
    {244, "Tackles", "Total Tackles"}, {245, "Tackle%", "Tackle%"}, {246, "SackAvg", "Sacks/Game"},
    {247, "PassBr%", "Pass Breakup%"},
    // Penalties
    {119, "Off", "Offensive Penalties"}, {120, "Def", "Defensive Penalties"},
    {121, "FG", "Field Goal Penalties"}, {122, "Punt", "Punt Penalties"},
    {123, "Kick", "Kickoff Penalties"}, {124, "PAT", "PAT Penalties"},
    {125, "OffYds", "Offensive Penalty Yards"}, {126, "DefYd", "Defensive Penalty Yards"},
    {127, "FGYds", "Field Goal Penalty Yards"}, {128, "PuntYd", "Punt Penalty Yards"},
    {129, "KickYds", "Kickoff Penalty Yards"}, {130, "PATYd", "PATPenalty Yards"},
    {249, "Off/G", "Offensive/Game"}, {250, "Def/G", "Defensive/Game"}, {251, "FG/G", "Field Goal/Game"},
    {252, "Punt/G", "Punt/Game"}, {253, "Kick/G", "Kickoff/Game"}, {254, "PAT/G", "PAT/Game"},
    {255, "Tot Pen", "Total Penalties"}, {256, "Tot Yds", "Total Yards"},
    {257, "Tot Pen/G", "Penalties/Game"},
    // Game
    {258, "Gam", "Games"}, {259, "Pts", "Total Points"}, {260, "Tot Off Yrds", "Total Offensive Yards"},
};

// The position in this list is the user stat number, so the order matters: number 4 is code 118
// and number 20 is code 90. Moving an entry would attach a team's name to another statistic. Entry
// 4 also lies behind code 248, the per-game average that derivedstats.cpp takes from 118.
constexpr int UserStatCodes[StatCatalogue::UserStatCount] = {
    52, 55, 58, 109, 118, 98, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 90,
};

// Index from code to row, so that a lookup is one array access instead of a search through
// Catalogue, whose rows are grouped by subject and not sorted by code.
struct Table {
    // The braces set every slot to null, which is how a code without a row is later recognised.
    // StatBound has to be at least 260, the highest code in Catalogue.
    std::array<const Heading *, StatBound + 1> byCode{};
    Table()
    {
        // The index is not checked here, so a row's code must lie within 0 to StatBound. If two
        // rows shared a code, the later one would win.
        for (const Heading &h : Catalogue)
            byCode[size_t(h.code)] = &h;
    }
};

// Gives the row of a code, or null both for a code out of range and for one without a row.
const Heading *find(int code)
{
    // Built on the first call and kept; C++ makes this initialisation happen once even when
    // several threads arrive together.
    static const Table table;
    // Must come before the cast: a negative code turned into size_t would become a huge index.
    if (code < 0 || code > StatBound)
        return nullptr;
    return table.byCode[size_t(code)];
}

} // namespace

bool StatCatalogue::isStatistic(int code)
{
    // The gap from 145 to 198 is refused, and so is 0, since entry cell 0 goes by 199. That code
    // needs its own test because it lies outside both ranges.
    return code == CellZeroCode || (code >= 1 && code <= 144) || (code >= 200 && code <= 260);
}

int StatCatalogue::userStatCode(int n)
{
    // 0 works as the failure value because it is no statistic's code, so isStatistic refuses it
    // too.
    return n >= 0 && n < UserStatCount ? UserStatCodes[n] : 0;
}

int StatCatalogue::userStatNumber(int code)
{
    // This search is the inverse of userStatCode: 118 is found at position 4, and userStatCode(4)
    // gives 118 back. The codes are distinct, so the first match is the only one.
    for (int n = 0; n < UserStatCount; ++n)
        if (UserStatCodes[n] == code)
            return n;
    return -1;
}

QString StatCatalogue::shortHeading(int code)
{
    const Heading *h = find(code);
    // A null row becomes a null QString, which also counts as empty.
    return h ? QString::fromLatin1(h->shortText) : QString();
}

QString StatCatalogue::longHeading(int code)
{
    const Heading *h = find(code);
    return h ? QString::fromLatin1(h->longText) : QString();
}
