/*
 * Composes the help text for a stat number, either as a prompt to enter the value or as a heading
 * followed by a display hint. The fixed phrases come from a table built once on first use;
 * headings, and the phrase for 248, come from the caller's StatHead, which is rebuilt here when it
 * is needed and found not built. Numbers follow the entry cells, so the first carry is 0 and
 * becomes code 199 only when its heading is looked up. The caller's text is both input and output:
 * a number with no phrase leaves it in place for the later steps to extend.
 */
#include "stats/statdescription.h"

#include "stats/statcatalogue.h"
#include "stats/stathead.h"

#include <array>

namespace {

// The largest number in Descriptions, which also sets the size of the lookup array. A description
// for a higher number needs this raised first, as the array is filled without a range check. Codes
// 258 to 260 have default headings but no description.
constexpr int Highest = 257;

// A macro because adjacent string literals are joined at compile time, which a constant variable
// could not do. The texts for 14, and so for 37, go without it.
#define YARDS_HINT " ( click  [Yards +]  for - yards)"

struct Description {
    int number;
    const char *text;
};

// The receiving yards (28 to 37) and the receiving yards by down (221 to 225) repeat earlier
// texts; they are filled in from those below.
constexpr Description Descriptions[] = {
    {0, "carries on 1st down (or quarter)"},
    {1, "carries on 2nd down (or quarter)"},
    {2, "carries on 3rd down (or quarter)"},
    {3, "carries on 4th down (or quarter)"},
    {4, "carries for Extra Point"},
    {5, "yards gained on 1st down" YARDS_HINT},
    {6, "yards gained on 2nd down" YARDS_HINT},
    {7, "yards gained on 3rd down" YARDS_HINT},
    {8, "yards gained on 4th down" YARDS_HINT},
    {9, "yards gained for Extra Points" YARDS_HINT},
    {10, "yards lost on 1st down" YARDS_HINT},
    {11, "yards lost on 2nd down" YARDS_HINT},
    {12, "yards lost on 3rd down" YARDS_HINT},
    {13, "yards lost on 4th down" YARDS_HINT},
    {14, "yards lost for Extra Points ( enter positive numbers )"},
    {15, "longest Rush ( automatically calculated if Game Mode is on )"},
    {16, "rushing Touchdowns"},
    {17, "rushing Extra Points"},
    {18, "pass attempts to receiver on 1st down or Qtr ( see passing for QB )"},
    {19, "pass attempts to receiver on 2nd down or Qtr ( see passing for QB )"},
    {20, "pass attempts to receiver on 3rd down or Qtr ( see passing for QB )"},
    {21, "pass attempts to receiver on 4th down or Qtr ( see passing for QB )"},
    {22, "pass attempts to receiver for Extra Points ( see passing for QB )"},
    {23, "passes Caught by receiver on 1st down or Qtr ( see passing for QB )"},
    {24, "passes Caught by receiver on 2nd down or Qtr ( see passing for QB )"},
    {25, "passes Caught by receiver on 3rd down or Qtr ( see passing for QB )"},
    {26, "passes Caught by receiver on 4th down or Qtr ( see passing for QB )"},
    {27, "passes Caught by receiver for Extra Points ( see passing for QB )"},
    {38, "longest reception ( automatically calculated if Game Mode is on )"},
    {39, "reception for Touchdown"},
    {40, "receiving Extra Points"},
    {41, "passes thrown by the Quarterback"},
    {42, "dropped Passes thrown by the Quarterback"},
    {43, "number of times the Quarterback was sacked"},
    {44, "number of Complete passes thrown by the Quarterback"},
    {45, "Yards for all Passes (same as receivers) thrown by the Quarterback"},
    {46, "Pass Interceptions thrown by the Quarterback"},
    {47, "the longest pass thrown this game by the Quarterback"},
    {48, "Passes thrown for Touchdowns by the Quarterback"},
    {49, "Passes thrown by the Quarterback for Extra Points (PAT)"},
    {50, "number of Fumbles made by this player"},
    {51, "number of First Downs made by this player"},
    {52, "user definable stats"},
    {53, "number of Fumbles resulting in turnovers made by this player"},
    {54, "number of 4 down attempts ( for 1st down ) made by this player"},
    {55, "user definable stats"},
    {57, "number of Successful 4 down attempts made by this player"},
    {58, "user definable stats"},
    {59, "number of kickoff returns"},
    {60, "total yards for all kickoff returns"},
    {61, "longest kickoff return"},
    {62, "number of fair catches"},
    {63, "number of kickoff returns for TD"},
    {64, "number of punt returns"},
    {65, "total yards for all punt returns"},
    {66, "longest punt return"},
    {67, "number of fair catches"},
    {68, "number of punt returns for TD"},
    {69, "number of Field Goal Attempts inside the 15 yardline by this kicker"},
    {70, "number of Field Goal Attempts inside the 25 yardline by this kicker"},
    {71, "number of Field Goal Attempts inside the 35 yardline by this kicker"},
    {72, "number of Field Goal Attempts inside the 45 yardline by this kicker"},
    {73, "number of Field Goal Attempts outside the 45 yardline by this kicker"},
    {74, "number of Field Goals Made from inside the 15 yardline by this kicker"},
    {75, "number of Field Goals Made from inside the 25 yardline by this kicker"},
    {76, "number of Field Goals Made from inside the 35 yardline by this kicker"},
    {77, "number of Field Goals Made from inside the 45 yardline by this kicker"},
    {78, "number of Field Goals Made from outside the 45 yardline by this kicker"},
    {79, "longest field goal"},
    {80, "number of blocked field goals"},
    {81, "number of fake field goals"},
    {82, "number of kicked extra points attempted"},
    {83, "number of kicked extra points made"},
    {84, "number of blocked extra points (offensive)"},
    {85, "number of kickoffs"},
    {86, "number of kickoffs resulting in a touchback"},
    {87, "number of on-sides kickoffs attempts"},
    {88, "total yards for all kickoffs"},
    {89, "number of out of bounds kickoffs resulting in a penalty"},
    {90, "user definable stats"},
    {91, "longest kickoff"},
    {92, "shortest kickoff"},
    {93, "number of punts"},
    {94, "number of blocked punts (offensive)"},
    {95, "number of fake punts"},
    {96, "total yards for all punts"},
    {97, "number of bad snaps"},
    {98, "user definable stats"},
    {99, "longest punt"},
    {100, "shortest punt"},
    {101, "number of unassisted tackles by the player"},
    {102, "number of assisted tackles by the player"},
    {103, "number of missed tackles by the player"},
    {104, "number of blocked field goals (defensive) by the player"},
    {105, "number of blocked extra points (defensive) by the player"},
    {106, "number of blocked punts (defensive) by the player"},
    {107, "number of fumble recoveries"},
    {108, "total yards for fumble recoveries returns"},
    {109, "user defined stats"},
    {110, "number of defensive TD"},
    {111, "number of defensive sacks"},
    {112, "total yards lost due to defensive sacks"},
    {113, "number of defensive safetys made"},
    {114, "number of defensive interceptions made"},
    {115, "total yards for interception returns"},
    {116, "number passes caught by the man this player was defending ( if his fault )"},
    {117, "number passes that were broken up or knocked down by this player"},
    {118, "user defined stats"},
    {119, "penalties on offensive by this player"},
    {120, "penalties on defense by this player"},
    {121, "penalties on offensive Field Goal attempts by this player"},
    {122, "penalties on offensive punts by this player"},
    {123, "penalties on Kickoffs by this player"},
    {124, "penalties on offensive extra point attempts by this player"},
    {125, "total yards due to all penalties made on offense by this player"},
    {126, "total yards due to all penalties made on defense by this player"},
    {127, "tot yards from penalties made on offensive Field Goal Attempts by this player"},
    {128, "total yards from all penalties made on offensive punts by this player"},
    {129, "total yards from all penalties made on Kickoffs by this player"},
    {130, "total yards from all penalties made on offensive extra points by this player"},
    {200, "total carries for all downs"},
    {201, "average carries/game"},
    {202, "total positive rushing yards for all downs"},
    {203, "average positive rushing yards per carry"},
    {204, "total negative rushing yards for all downs"},
    {205, "average negitive rushing yards for all downs"},
    {206, "total yards on 1st down "},
    {207, "total yards on 2nd down "},
    {208, "total yards on 3rd down "},
    {209, "total yards on 4th down "},
    {210, "total yards on PAT "},
    {211, "total rushing yards for all downs"},
    {212, "Average rushing yards per carry"},
    {213, "total pass attempts to receiver"},
    {214, "average pass attempts to receiver/game"},
    {215, "total receptions by receiver"},
    {216, "average receptions by receiver/game"},
    {217, "total positive receiving yards for all downs"},
    {218, "average positive yards per reception"},
    {219, "total negative receiving yards for all downs"},
    {220, "average negitive receiving yards per reception"},
    {226, "total receiving yards for all downs"},
    {227, "Average yards per reception"},
    {228, "average passes thrown per game by quarterback"},
    {229, "completion % (passes caught/passes thrown )"},
    {230, "Quarterback Rating"},
    {231, "average yards/kickoff return"},
    {232, "average yards/punt return"},
    {233, "total field goal attempts"},
    {234, "total field goals made"},
    {235, "field goal % inside 15 yard line"},
    {236, "field goal % inside 25 yard line"},
    {237, "field goal % inside 35 yard line"},
    {238, "field goal % inside 45 yard line"},
    {239, "field goal % outside 45 yard line"},
    {240, "overall field goal %"},
    {241, "kicked extra point %"},
    {242, "average yards per kickoff"},
    {243, "average yards per punt"},
    {244, "Total tackles made ( unassisted = 1; assisted = .5)"},
    {245, "Tackle % ( Tackles made / total tackle attempts )"},
    {246, "average sacks/game"},
    {247, "pass breakup % ( pass breakups / (complete passes + pass breakup))"},
    {249, "average offensive penalty yards/game"},
    {250, "average defensive penalty yards/game"},
    {251, "average penalty yards during field goals /game"},
    {252, "average penalty yards during punts /game"},
    {253, "average penalty yards during kickoffs /game"},
    {254, "average penalty yards during extra points /game"},
    {255, "total penalties"},
    {256, "total penalty yardage"},
    {257, "average total penalty yards / game"},
};

#undef YARDS_HINT

struct Table {
    // Starts as all null, and null remains for numbers without a phrase, such as 56, 131 to 144,
    // 199 and 248.
    std::array<const char *, Highest + 1> byNumber{};
    Table()
    {
        for (const Description &d : Descriptions)
            byNumber[size_t(d.number)] = d.text;
        // Receiving yards sit 23 above the rushing yards they copy: 28 takes the text of 5 and 37
        // that of 14. The loop above must have run, or null pointers would be copied.
        for (int n = 28; n <= 37; ++n)
            byNumber[size_t(n)] = byNumber[size_t(n - 23)];
        // Here the distance is 15: 221 takes the text of 206 and 225 that of 210.
        for (int n = 221; n <= 225; ++n)
            byNumber[size_t(n)] = byNumber[size_t(n - 15)];
    }
};

// Returns the phrase or null, without touching any headings; null covers both a number outside 0
// to 257 and a gap in the table.
const char *find(int number)
{
    static const Table table;
    return number >= 0 && number <= Highest ? table.byNumber[size_t(number)] : nullptr;
}

// Probes one code and judges the whole table by it, so it says nothing about whether another code
// has a heading.
bool isBuilt(const StatHead &headings)
{
    // Code 199 has a heading in every built table: the heading file has no line for it.
    return !headings.shortHeading(StatCatalogue::CellZeroCode).isEmpty();
}

void rebuild(StatHead &headings, const HeadingOptions &options, const QString &launchFolder)
{
    // The builder's signature asks for these, but they are locals, so whatever it leaves in them
    // is gone on return and a caller's own settings stay as they were.
    qint16 computeMode = 0, percentFactor = 0, filterPatPoints = 0;
    QString subject;
    BuildStatHeadings(headings, computeMode, percentFactor, filterPatPoints, subject, options,
                      launchFolder, nullptr);
}

} // namespace

QString StatDescriptionText(int number)
{
    const char *text = find(number);
    // Numbers without a fixed phrase give an empty string. That includes 248, whose phrase needs a
    // team's headings and is made only in StatDescription.
    return text ? QString::fromLatin1(text) : QString();
}

// Works in two steps: it first puts the phrase for the number into text, then wraps it according
// to mode. Mode 1 yields an entry prompt, any other value a heading with a display hint. For
// number 16 these read "Click or use scroll bars to enter the rushing Touchdowns" and, with a
// heading of "TD", "TD: [X] to display the rushing Touchdowns". The headings may be rebuilt along
// the way, so they are taken by non-const reference.
void StatDescription(qint16 number, QString &text, qint16 mode, StatHead &headings,
                     const HeadingOptions &options, const QString &launchFolder)
{
    // 248 averages user stat code 118, whose name differs by team, so its phrase is put together
    // from the long heading instead of being read from the table.
    if (number == 248) {
        if (isBuilt(headings))
            text = QLatin1String("average ") + headings.longHeading(248) + QLatin1String("/game");
        else
            rebuild(headings, options, launchFolder);
    } else if (const char *description = find(number)) {
        // Reached only when a phrase exists; otherwise text keeps what the caller passed in.
        text = QString::fromLatin1(description);
    }

    // The prompt carries no heading, so this path returns before the heading check below and does
    // not rebuild for its sake.
    if (mode == 1) {
        text = QLatin1String("Click or use scroll bars to enter the ") + text;
        return;
    }

    // An empty text gets no hint, so the result can be the heading alone.
    if (!text.isEmpty())
        text = QLatin1String(": [X] to display the ") + text;
    // Entry cell 0 is stored under code 199; the other numbers are their own codes. This has to
    // wait until here because the phrase for the first carry is filed under 0, not 199.
    const int code = number == 0 ? StatCatalogue::CellZeroCode : number;
    // The bounds are tested before any heading is read with this code. When a bound or the built
    // test fails, the call ends after the rebuild and text carries no heading.
    if (code < 0 || code > StatBound || !isBuilt(headings)) {
        rebuild(headings, options, launchFolder);
        return;
    }
    const bool abbreviated = options.ticked(HeadingOptions::Abbreviated);
    // The option picks the short or the long heading, which goes in front of the text already
    // made, so the hint's leading colon directly follows it.
    text = (abbreviated ? headings.shortHeading(code) : headings.longHeading(code)) + text;
}
