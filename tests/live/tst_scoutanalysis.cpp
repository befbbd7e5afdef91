/*
 * Feeds hand-written play-by-play rows to GridPlayCount and compares the report tables, messages
 * and adjusted selection it returns; sortAnalysisRows is checked on small tables of its own. The
 * helpers turn short "|"-separated strings into event rows, wrap them in a complete ScoutInput,
 * and cut the resulting table down to the columns a test cares about. Most tests share one fixture
 * game, so changing a fixture row shifts expected counts, shares and yards in many places at once.
 * Tests share no changing state: input is built afresh per data row, and row 0 of a table holds
 * the headings throughout.
 */
#include "live/livegamestate.h"
#include "live/scoutanalysis.h"

#include <QTest>
#include <algorithm>

namespace {

// Compared as a whole against the returned messages, so the wording, the double spaces and the
// missing full stop at the end all count.
const QString errorText = QStringLiteral(
    "Error with calculations.  Please report this issue to our tech support staff.  Check report for accuracy");

// "Team|Down|TG|Type|Yds|Event|Play|Formation|Defense|Bltz|#" as the 20 cells of an event row.
QStringList eventRow(int number, const QString &compact)
{
    // Empty parts are kept by split, which is why a row with blank cells still needs its ten bars.
    // A row with fewer than eleven parts would make the f[...] lookups below run past the end of
    // the list.
    const QStringList f = compact.split(QLatin1Char('|'));
    return {QString::number(number), f[0], "1", "10:00", "0", "0", f[1], f[2], " ", f[3], f[4], f[5], " ",
            f[6], f[7], f[8], f[9], f[10], "0:0", "1"};
}

// A game of the Hawks (HT, team 0) against the Bears (Opp): a scoring drive of the Hawks, the
// kickoff and its return, a Bears possession ending in a punt, an interception, a time-out.
const QStringList &fixtureRows()
{
    // Built once and handed out by reference. Seven Hawks rows count as plays, with 4 + 12 + 0 - 6
    // + 54 + 0 + 0 = 64 yards; the kickoff, the drive summary and the time-out are present to
    // prove that they stay out of that count.
    static const QStringList rows{
        "HT|1-|10|Rush|4|22 Cole rush for 4 yards to the HT:34|dive|I|4-3| |22",
        "HT|2-|6|Pass|12|12 Brady pass complete to 80 Rice for 12 yards to HT:46, 1st Down:|slant|Shotgun|4-3|2|80",
        "HT|1-|10|Pass|0|12 Brady pass incomplete to 80 Rice|slant|Shotgun|Nickel| |80",
        "HT|2-|10|Pass|-6|12 Brady sacked on the HT:40, :Sacked:|slant|Shotgun|Nickel|3|12",
        "HT|3-|16|Rush|54|22 Cole rush for 54 yards to the Opp:0, :TouchDown:|dive|I|Nickel|1|22",
        "HT|||TD|66| Drive: 5 plays, 66 yards|||||",
        "HT|pat-|3|Extra Point|0|7 Kick Extra Point | | | | |7",
        "HT|-| |Kickoff|55|7 Kick Kickoff for 55 yards to Opp:10| | | | |7",
        "Opp|-| |Kick Return|20|31 Bell Kick return for 20 yards to Opp:30| | | | |31",
        "Opp|1-|10|Rush|3|31 Bell rush for 3 yards to the Opp:33|sweep|Pro|Zone| |31",
        "Opp|2-|7|Penalty O|-5|55 Hart Penalty O for -5 yards|sweep|Pro|Zone| |55",
        "Opp|3-|12|Punt|40|9 Leg Punt for 40 yards to HT:20| | | | |9",
        "HT|1-|10|Pass|0|12 Brady pass  to 80 Rice intercepted by 21 Dunn on the HT:35, :Intercepted:|post|Shotgun|4-3|"
        " |80",
        "HT| | |TimeOut| | Timeout # 1 by HT| | | | | ",
    };
    return rows;
}

// The Hawks analysed with every call and choice at its placeholder.
ScoutInput scoutInput(const QString &kind, const QString &rowMode, const QStringList &rows = fixtureRows())
{
    ScoutInput in;
    // Filled by position: report kind, analysed team, its abbreviation, row mode, down, distance,
    // formation, defense and blitz. The last five texts are the placeholders that mean "no
    // filter", so a test overwrites just the field it is about.
    in.selection = {kind, "Hawks", "HT", rowMode, "down", "dist", "Formation", "Defense", "Bltz"};
    in.ownTeamName = "Hawks";
    in.offenceAbbrev = "HT";
    in.currentDown = "1st";
    in.currentToGo = "10";
    // Index 0 belongs to the Hawks and index 1 to the Bears, here and in the rosters. The closing
    // "Add.." entry must never turn up as a label, which the "All" reports confirm by not listing
    // it.
    in.playLists = {QStringList{"dive", "slant", "post", "Add.."}, QStringList{"", "sweep", "Add.."}};
    in.rosterLists = {QStringList{"", "12 Brady", "22 Cole", "7 Kick", "80 Rice", "Add Player.."},
                      QStringList{"", "Opponents", "00 Player", "31 Bell", "55 Hart", "9 Leg", "Add Player.."}};
    in.formationList = {"I", "Shotgun", "Pro", "Add.."};
    in.defenseList = {"4-3", "Nickel", "Zone", "Add.."};
    // Row 0 is the heading row. Because it is already in the list, the size read in the loop below
    // is 1 for the first play, so the plays are numbered from 1.
    in.eventRows = {eventGridTitles()};
    for (const QString &row : rows)
        in.eventRows << eventRow(int(in.eventRows.size()), row);
    return in;
}

// Moves the analysis to the other team while ownTeamName and offenceAbbrev stay with the Hawks.
// The Bears therefore have to be recognised as the opponent and given the lists at index 1.
void analyseBears(ScoutInput &in)
{
    in.selection.analysedTeam = "Bears";
    in.selection.analysedTeamAbbrev = "Opp";
}

// The chosen cells of each table row, joined with "|".
QStringList cells(const QList<QStringList> &table, const QList<int> &columns, bool withHeadings = false)
{
    QStringList out;
    // Starting at 1 skips the headings. A table with headings alone and a table with no rows both
    // give an empty list here, so a test that must tell them apart has to look at the table
    // itself.
    for (qsizetype r = withHeadings ? 0 : 1; r < table.size(); ++r) {
        QStringList picked;
        // value() gives an empty string for a column that does not exist, so a row that is too
        // short shows up as a failed comparison and not as a crash.
        for (int c : columns)
            picked << table[r].value(c);
        out << picked.join(QLatin1Char('|'));
    }
    return out;
}

// A Hawks 1st and 10 with the play "dive", formation "I" and defense "4-3". The yards go into both
// the yards cell and the event text, and event appends keywords such as ", :TouchDown:". Some
// tests replace "1-" or "|10|" in the result, so those pieces must stay unique in it.
QString rush(const QString &yards, const QString &event = QString())
{
    return "HT|1-|10|Rush|" + yards + "|22 Cole rush for " + yards + " yards" + event + "|dive|I|4-3| |22";
}

// The result word lands in the middle of the sentence, as in "12 Brady pass incomplete to 80 Rice
// for 0 yards". The play is "dive" as in rush(), so runs and passes mixed in one test still fall
// into the same table row.
QString pass(const QString &yards, const QString &result)
{
    return "HT|1-|10|Pass|" + yards + "|12 Brady pass " + result + " to 80 Rice for " + yards
        + " yards|dive|I|4-3| |80";
}

// Gives e1 to eN followed by one closing text. The list-limit test uses it twice: for the input,
// closed by "Add..", and for the expected labels, closed by the first fixed label.
QStringList numberedList(int entries, const QString &last)
{
    QStringList list;
    for (int i = 1; i <= entries; ++i)
        list << QStringLiteral("e%1").arg(i);
    list << last;
    return list;
}

QList<QStringList> sortTable(const QStringList &headings, const QStringList &rows)
{
    QList<QStringList> table{headings};
    for (const QString &row : rows)
        table << row.split(QLatin1Char('|'));
    return table;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. The names given to addColumn must match the QFETCH variables in name and
// type, or the fetch fails at run time.
class TestScoutAnalysis : public QObject {
    Q_OBJECT
private slots:
    // Label, share, pass share, attempts and yards of every row, headings first.
    void reportsCountTheFixture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("bears");
        QTest::addColumn<QString>("rowMode");
        QTest::addColumn<QStringList>("expected");
        const QString plays = "Play|%|Pass%|Att|Yds";
        // Shares are of the seven counted plays: dive 2 of 7 is 29%. Pass% is within the label:
        // slant has a completion, an incompletion and a sack, and the sack is no pass, so 2 of 3
        // gives 67%.
        QTest::newRow("plays, totals") << "Plays" << false << "Totals"
            << QStringList{plays, "dive|29%|0%|2|58", "slant|43%|67%|3|6", "post|14%|100%|1|0",
                           "Extra Point|14%|0%|1|0", "Totals|100%|43%|7|64"};
        // The second column holds the down in place of the share, and labels carry a leading
        // space. The Totals rows are split by down too: 1st down has a run, an incompletion and an
        // interception, so 3 attempts, 2 of them passes, for 4 yards.
        QTest::newRow("plays, by down") << "Plays" << false << "by Down"
            << QStringList{"Play|Dn|Pass%|Att|Yds", " dive|1st|0%|1|4", " dive|3rd|0%|1|54", " slant|1st|100%|1|0",
                           " slant|2nd|50%|2|6", " post|1st|100%|1|0", " Extra Point|pat|0%|1|0",
                           " Totals|1st|67%|3|4", " Totals|2nd|50%|2|6", " Totals|3rd|0%|1|54",
                           " Totals|pat|0%|1|0"};
        // "All" also shows labels without a single play, framed by the fixed ones: "Other" in
        // front, and the returns, extra point and field goal after the team's own list.
        QTest::newRow("plays, all") << "Plays" << false << "All"
            << QStringList{plays, "Other|0%|0|0|0", "dive|29%|0%|2|58", "slant|43%|67%|3|6", "post|14%|100%|1|0",
                           "Punt Return|0%|0|0|0", "Kick Return|0%|0|0|0", "Extra Point|14%|0%|1|0",
                           "Field Goal|0%|0|0|0", "Totals|100%|43%|7|64"};
        // Rows with a leading space take their share from the plays of that down and not from the
        // whole game: dive is 1 of the 3 plays on 1st down, so 33%, but the sole play on 3rd, so
        // 100%.
        QTest::newRow("plays, any other mode: every label and down") << "Plays" << false << "x"
            << QStringList{plays, "dive|29%|0%|2|58", " dive|33%|0%|1|4", " dive|100%|0%|1|54",
                           "slant|43%|67%|3|6", " slant|33%|100%|1|0", " slant|100%|50%|2|6", "post|14%|100%|1|0",
                           " post|33%|100%|1|0", "Extra Point|14%|0%|1|0", " Extra Point|100%|0%|1|0",
                           "Totals|100%|43%|7|64", " Totals|100%|67%|3|4", " Totals|100%|50%|2|6",
                           " Totals|100%|0%|1|54", " Totals|100%|0%|1|0"};
        // Of the four Bears rows the run alone belongs in this report. The penalty, the punt and
        // the kick return are counted by the Penalty, Kicking and Returns reports further down.
        QTest::newRow("plays of the bears, all: their list's blank entry") << "Plays" << true << "All"
            << QStringList{plays, "Other|0%|0|0|0", "|0%|0|0|0", "sweep|100%|0%|1|3", "Punt Return|0%|0|0|0",
                           "Kick Return|0%|0|0|0", "Extra Point|0%|0|0|0", "Field Goal|0%|0|0|0",
                           "Totals|100%|0%|1|3"};
        // The extra point has a blank formation and is filed under "Other". Shotgun has four
        // snaps, one of them the sack, which leaves 3 passes of 4 and 75%.
        QTest::newRow("formations") << "Formations" << false << "Totals"
            << QStringList{"Form|%|Pass%|Att|Yds", "Other|14%|0%|1|0", "I|29%|0%|2|58", "Shotgun|57%|75%|4|6",
                           "Totals|100%|43%|7|64"};
        // Analysing the Hawks' defense means reading rows of the Bears. Their run counts under the
        // defense it met, and the kick return, which has none, under its own type; the penalty and
        // the punt are left out.
        QTest::newRow("defense: the other team's plays") << "Defense" << false << "Totals"
            << QStringList{"Def|%|Pass%|Att|Yds", "Zone|50%|0%|1|3", "Kick Return|50%|0%|1|20",
                           "Totals|100%|0%|2|23"};
        QTest::newRow("players") << "Players" << false << "Totals"
            << QStringList{"Player|%|Pass%|Att|Yds", "22 Cole|29%|0%|2|58", "80 Rice|43%|100%|3|12",
                           "12 Brady|14%|0%|1|-6", "7 Kick|14%|0%|1|0", "Totals|100%|43%|7|64"};
        // The "<" labels include their upper bound: the four plays with 10 to go stand under
        // "<10", with 4 + 0 - 6 + 0 = -2 yards. The try with 3 to go has an exact label.
        QTest::newRow("distance") << "Distance" << false << "Totals"
            << QStringList{"ToGo|%|Pass%|Att|Yds", "3|14%|0%|1|0", "<7|14%|100%|1|12", "<10|57%|50%|4|-2",
                           "15+|14%|0%|1|54", "Totals|100%|43%|7|64"};
        QTest::newRow("penalty: yards made positive") << "Penalty" << true << "Totals"
            << QStringList{plays, "55 Hart|100%|0%|1|5", "Totals|100%|0%|1|5"};
        // This report has no split by down, so the requested mode falls back to Totals. The Hawks'
        // extra point is not a kick in this sense and leaves the kickoff as the single row.
        QTest::newRow("kicking by down shows totals") << "Kicking" << false << "by Down"
            << QStringList{plays, "Kickoff|100%|0%|1|55", "Totals|100%|0%|1|55"};
        QTest::newRow("kicking of the bears") << "Kicking" << true << "Totals"
            << QStringList{plays, "Punt|100%|0%|1|40", "Totals|100%|0%|1|40"};
        QTest::newRow("returns of the bears") << "Returns" << true << "Totals"
            << QStringList{plays, "Kick Return|100%|0%|1|20", "Totals|100%|0%|1|20"};
        // Without a matching play the table is its headings alone; no Totals row of zeros is
        // added.
        QTest::newRow("returns of the hawks: none") << "Returns" << false << "Totals" << QStringList{plays};
    }
    void reportsCountTheFixture()
    {
        QFETCH(QString, kind);
        QFETCH(bool, bears);
        QFETCH(QString, rowMode);
        QFETCH(QStringList, expected);
        ScoutInput in = scoutInput(kind, rowMode);
        if (bears)
            analyseBears(in);
        const ScoutResult result = GridPlayCount(in);
        QVERIFY(result.counted);
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(cells(result.table, {0, 1, 2, 3, 4}, true), expected);
        // cells() hides missing columns, so the width is checked on the full rows. This covers the
        // headings and the Totals row as well.
        for (const QStringList &row : result.table)
            QCOMPARE(row.size(), ScoutColumns);
    }

    void everyCellOfTheTotalsView()
    {
        const ScoutResult result = GridPlayCount(scoutInput("Plays", "Totals"));
        QCOMPARE(result.table[0].join('|'), "Play|%|Pass%|Att|Yds|Avg|Rush|Yds|Avg|Lg|TD|Pass|Yds|Avg|Lg|TD|Cmp%|Int|"
                                            "Sack|PTS|1st|1st%|TO|Fum|Lost|Snap|Bltz");
        // The average is 58 yards over 2 runs, 29.0, and the 6 points come from the touchdown.
        // Bltz is 1 because one of the two runs met a blitz.
        QCOMPARE(result.table[1].join('|'), "dive|29%|0%|2|58|29.0|2|58|29.0|54|1|0|0|0|0|0|0|0|0|6|0|0|0|0|0|0|1");
        // Bltz counts plays and does not add up blitzers: the slants met blitzes of 2 and 3, and
        // the cell says 2. The pass average divides by completions, 12 yards over 1, while the
        // overall average spreads 6 yards over all 3 plays.
        QCOMPARE(result.table[2].join('|'), "slant|43%|67%|3|6|2.0|0|0|0|0|0|1-2|12|12.0|12|0|50|0|1|0|1|33|0|0|0|0|2");
        QCOMPARE(result.table[3].join('|'), "post|14%|100%|1|0|0|0|0|0|0|0|0-1|0|0|0|0|0|1|0|0|0|0|1|0|0|0|0");
        // Row 4, the extra point, is passed over. The overall average is 64 yards in 7 plays, 9.14
        // and so 9.1, and one first down in 7 plays gives 14 in the 1st% column.
        QCOMPARE(result.table[5].join('|'),
                 "Totals|100%|43%|7|64|9.1|2|58|29.0|54|1|1-3|12|12.0|12|0|33|1|1|6|1|14|1|0|0|0|3");
    }

    // The tries score what the team window's extra-point boxes give them, as the score does:
    // a touchdown with a run try and one with a kicked try, under two leagues' values.
    void triesScoreTheTeamValues_data()
    {
        QTest::addColumn<int>("kicked");
        QTest::addColumn<int>("runPass");
        QTest::newRow("kick 1, run or pass 2") << 1 << 2;
        QTest::newRow("kick 2, run or pass 1") << 2 << 1;
    }
    void triesScoreTheTeamValues()
    {
        QFETCH(int, kicked);
        QFETCH(int, runPass);
        // The run try is recognised by ":Extra Point:" in a row of type Rush, the kicked try by
        // its own type together with ":Good:". The fixture's extra point lacks ":Good:" and scores
        // nothing.
        const QStringList rows{
            "HT|1-|10|Rush|20|22 Cole rush for 20 yards to the Opp:0, :TouchDown:|dive|I|4-3| |22",
            "HT|pat-|3|Rush|3|22 Cole rush for 3 yards to the Opp:0, :Extra Point:|dive|I|4-3| |22",
            "HT|1-|10|Rush|30|22 Cole rush for 30 yards to the Opp:0, :TouchDown:|dive|I|4-3| |22",
            "HT|pat-|3|Extra Point|5|7 Kick Extra Point , :Good:| | | | |7",
        };
        ScoutInput in = scoutInput("Plays", "Totals", rows);
        in.kickedPatPoints = kicked;
        in.runPassPatPoints = runPass;
        const ScoutResult result = GridPlayCount(in);
        QVERIFY(result.counted);
        // indexOf gives -1 for a heading that is not there, so the check below has to pass before
        // the position is used as an index.
        const qsizetype pts = result.table[0].indexOf(QStringLiteral("PTS"));
        QVERIFY(pts > 0);
        QCOMPARE(result.table.last()[0], QStringLiteral("Totals"));
        // 12 is two touchdowns at 6 points. One try of each sort is added on top, at the values
        // set in the input.
        QCOMPARE(result.table.last()[pts], QString::number(12 + kicked + runPass));
    }

    // Attempts per label in the plays report under one filter.
    void filtersChooseTheRows_data()
    {
        QTest::addColumn<QStringList>("calls"); // formation, defense, blitz
        QTest::addColumn<QStringList>("choices"); // down, distance, txtDown, txtToGo
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("error");
        const QStringList none{"Formation", "Defense", "Bltz"};
        const QStringList any{"down", "dist", "1st", "10"};
        const QStringList everything{"dive:2", "slant:3", "post:1", "Extra Point:1", "Totals:7"};
        const QStringList atTen{"dive:1", "slant:2", "post:1", "Totals:4"};
        QTest::newRow("placeholders") << none << any << everything << false;
        // A blank or zero call means "no filter", just like the placeholder; none of the seven
        // plays is lost.
        QTest::newRow("empty calls become placeholders") << QStringList{" ", "", " 0 "} << any << everything << false;
        QTest::newRow("formation") << QStringList{"Shotgun", "Defense", "Bltz"} << any
                                   << QStringList{"slant:3", "post:1", "Totals:4"} << false;
        QTest::newRow("defense") << QStringList{"Formation", "Nickel", "Bltz"} << any
                                 << QStringList{"dive:1", "slant:2", "Totals:3"} << false;
        // The number must match exactly: the plays with blitzes of 1 and 3 are dropped and the
        // completion against a blitz of 2 remains.
        QTest::newRow("blitz") << QStringList{"Formation", "Defense", "2"} << any
                               << QStringList{"slant:1", "Totals:1"} << false;
        QTest::newRow("blitz of no number") << QStringList{"Formation", "Defense", "x"} << any << everything << false;
        QTest::newRow("down All") << none << QStringList{"All", "dist", "1st", "10"} << everything << false;
        QTest::newRow("1st") << none << QStringList{"1st", "dist", "1st", "10"}
                             << QStringList{"dive:1", "slant:1", "post:1", "Totals:3"} << false;
        QTest::newRow("2nd") << none << QStringList{"2nd", "dist", "1st", "10"} << QStringList{"slant:2", "Totals:2"}
                             << false;
        QTest::newRow("pat keeps the tries") << none << QStringList{"pat", "dist", "1st", "10"}
                                             << QStringList{"Extra Point:1", "Totals:1"} << false;
        // "Cur" takes the down from the current-down text, here "3rd", and then filters as if that
        // down had been chosen directly. The try is the exception, as the next row shows.
        QTest::newRow("current down 3rd") << none << QStringList{"Cur", "dist", "3rd", "10"}
                                          << QStringList{"dive:1", "Totals:1"} << false;
        QTest::newRow("current down pat keeps no try") << none << QStringList{"Cur", "dist", "pat", "10"}
                                                       << QStringList{} << false;
        QTest::newRow("distance All") << none << QStringList{"down", "All", "1st", "10"} << everything << false;
        QTest::newRow("distance 3") << none << QStringList{"down", "3", "1st", "10"}
                                    << QStringList{"Extra Point:1", "Totals:1"} << false;
        // Larger choices stand for a range that ends at the number, where 3 above matched 3
        // itself. One play had 6 to go and none had 7, so a single slant is left.
        QTest::newRow("distance 7: 6 or 7") << none << QStringList{"down", "7", "1st", "10"}
                                            << QStringList{"slant:1", "Totals:1"} << false;
        QTest::newRow("distance 10: 8 to 10") << none << QStringList{"down", "10", "1st", "10"} << atTen << false;
        QTest::newRow("distance 15: 16 is not in it") << none << QStringList{"down", "15", "1st", "10"}
                                                      << QStringList{} << false;
        QTest::newRow("distance 15+") << none << QStringList{"down", "15+", "1st", "10"}
                                      << QStringList{"dive:1", "Totals:1"} << false;
        // The current 9 yards are first placed in a range, 8 to 10, so the result equals that of
        // choosing 10, although no play had exactly 9 to go.
        QTest::newRow("current distance, the same range") << none << QStringList{"down", "Cur", "1st", "9"} << atTen
                                                          << false;
        QTest::newRow("current distance above 15") << none << QStringList{"down", "Cur", "1st", "20"}
                                                   << QStringList{"dive:1", "Totals:1"} << false;
        QTest::newRow("down and distance") << none << QStringList{"2nd", "10", "1st", "10"}
                                           << QStringList{"slant:1", "Totals:1"} << false;
        // Text that cannot be read as a number reports the error once, not once per play, and the
        // count goes on as if no distance had been chosen.
        QTest::newRow("distance not a number: no filter, one message")
            << none << QStringList{"down", "abc", "1st", "10"} << everything << true;
    }
    void filtersChooseTheRows()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, expected);
        QFETCH(bool, error);
        ScoutInput in = scoutInput("Plays", "Totals");
        in.selection.formation = calls[0];
        in.selection.defense = calls[1];
        in.selection.blitz = calls[2];
        in.selection.downChoice = choices[0];
        in.selection.distanceChoice = choices[1];
        in.currentDown = choices[2];
        in.currentToGo = choices[3];
        const ScoutResult result = GridPlayCount(in);
        // The bars are turned into colons so that the result reads like the expected texts, such
        // as "dive:2". Headings are left out, so an empty expected list means that no play passed
        // the filter.
        QCOMPARE(cells(result.table, {0, 3}).replaceInStrings("|", ":"), expected);
        QCOMPARE(result.messages, error ? QStringList{errorText} : QStringList());
    }

    // Label, share, attempts, yards, interceptions and points of every row.
    void labelRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rowMode");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        // Labels follow the order in which players are met: 44 comes first with 2 of 3 plays. A
        // number without a roster entry shows as the bare number, where a known one is given with
        // the name.
        QTest::newRow("players: a number off the roster is a label of its own") << "Players" << "Totals"
            << QStringList{"HT|1-|10|Rush|3|44 Fox rush|dive|I|4-3| |44",
                           "HT|1-|10|Rush|1|22 Cole rush|dive|I|4-3| |22", "HT|2-|9|Rush|2|44 Fox rush|dive|I|4-3| |44"}
            << QStringList{"44|67%|2|5|0|0", "22 Cole|33%|1|1|0|0", "Totals|100%|3|6|0|0"};
        QTest::newRow("players: a turnover's return is no play of the returner") << "Players" << "Totals"
            << QStringList{"HT|1-|10|Rush|3|22 Cole rush|dive|I|4-3| |22",
                           "HT|1-|10|Fumble Return|5|52 Lyons Fumble Return for 5 yards| | | | |52",
                           "HT|1-|10|Int Return|20|24 Lee Int Return for 20 yards| | | | |24"}
            << QStringList{"22 Cole|100%|1|3|0|0", "Totals|100%|1|3|0|0"};
        QTest::newRow("players: number 0 is the blank entry, filed by type") << "Players" << "Totals"
            << QStringList{"HT|1-|10|Rush|3|rush for 3 yards|dive|I|4-3| |0"}
            << QStringList{"Rush|100%|1|3|0|0", "Totals|100%|1|3|0|0"};
        // Rice, the intended receiver, keeps the attempt while Brady is charged with the
        // interception. "All" mode shows Brady's row, which has no attempt of its own.
        QTest::newRow("players: the interception goes to the passer") << "Players" << "All"
            << QStringList{"HT|1-|10|Pass|0|12 Brady pass  to 80 Rice intercepted, :Intercepted:|post|I|4-3| |80"}
            << QStringList{"Other|0%|0|0|0|0", "80 Rice|100%|1|0|0|0", "12 Brady|0%|0|0|1|0", "Totals|100%|1|0|1|0"};
        QTest::newRow("formations: blank formation is Other, a blank return is left out") << "Formations" << "Totals"
            << QStringList{"HT|1-|10|Rush|2|22 Cole rush|dive| |4-3| |22", "HT|-| |Kick Return|10|31 Bell| | | | |31"}
            << QStringList{"Other|100%|1|2|0|0", "Totals|100%|1|2|0|0"};
        // The fixed labels keep their own order, punt return before kick return, although the kick
        // return is the first event. The text "Return" in its defense cell does not become a
        // label.
        QTest::newRow("defense: returns by their type") << "Defense" << "Totals"
            << QStringList{"Opp|-| |Kick Return|15|31 Bell| | |Return| |31", "Opp|-| |Punt Return|5|31 Bell| | | | |31",
                           "Opp|1-|10|Rush|2|31 Bell rush|sweep|Pro| | |31"}
            << QStringList{"Other|33%|1|2|0|0", "Punt Return|33%|1|5|0|0", "Kick Return|33%|1|15|0|0",
                           "Totals|100%|3|22|0|0"};
        QTest::newRow("plays: drive summaries are no plays") << "Plays" << "Totals"
            << QStringList{"HT|||TD|60| Drive|||||", "HT|||TOD|1| Drive|||||", "HT|||Mis|2| Drive|||||",
                           "HT|||FG|3| Drive|||||", "HT|||Punted|4| Drive|||||", "HT|||Int|10| Drive|||||",
                           "HT|||Fum|5| Drive|||||"}
            << QStringList{};
        // Neither a time-out nor the end of a drive ran a play: the rows add up to the totals.
        const QStringList notPlays{"HT| | |TimeOut| | Timeout # 1 by HT| | | | | ", "HT|||Punted|20| Drive|||||",
                                   "HT|||Int|10| Drive|||||"};
        QTest::newRow("formations: no time-out or drive is a play") << "Formations" << "Totals"
            << QStringList{"HT|1-|10|Rush|2|22 Cole rush|dive| |4-3| |22"} + notPlays
            << QStringList{"Other|100%|1|2|0|0", "Totals|100%|1|2|0|0"};
        QTest::newRow("defense: no time-out or drive is a play") << "Defense" << "Totals"
            << QStringList{"Opp|1-|10|Rush|2|31 Bell rush|sweep|Pro| | |31", "Opp| | |TimeOut| | Timeout|||||",
                           "Opp|||Punted|2| Drive|||||"}
            << QStringList{"Other|100%|1|2|0|0", "Totals|100%|1|2|0|0"};
        QTest::newRow("distance: no time-out or drive is a play") << "Distance" << "Totals"
            << QStringList{"HT|1-|4|Rush|2|22 Cole rush|dive|I|4-3| |22"} + notPlays
            << QStringList{"<5|100%|1|2|0|0", "Totals|100%|1|2|0|0"};
        // With "Turnover" in the event text the touchdown gives no points, but the play still
        // counts as an attempt with its 5 yards.
        QTest::newRow("plays: a turnover's keywords are not read") << "Plays" << "Totals"
            << QStringList{rush("5", ", :TouchDown:, 1st Down:").replace("22 Cole", "Turnover 22 Cole")}
            << QStringList{"dive|100%|1|5|0|0", "Totals|100%|1|5|0|0"};
        // Halves go to the even number at each step: 0 + 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes
        // 4. Rounding once at the end would give 5.
        QTest::newRow("plays: yards rounded at each addition") << "Plays" << "Totals"
            << QStringList{rush("2.5"), rush("2.5")} << QStringList{"dive|100%|2|4|0|0", "Totals|100%|2|4|0|0"};
        // Dive gets 6 for the touchdown and 2 for the run try. The missed field goal adds an
        // attempt and its 40 yards, 70 in all, but no points, so the label stays at 3.
        QTest::newRow("plays: points") << "Plays" << "Totals"
            << QStringList{rush("5", ", :TouchDown:"), "HT|pat-|3|Rush|3|22 Cole rush, :Extra Point:|dive|I|4-3| |22",
                           "HT|4-|8|Field Goal|30|7 Kick Field Goal for 30 yards, :Good:| | | | |7",
                           "HT|4-|8|Field Goal|40|7 Kick Field Goal for 40 yards, :Attempted:Missed:| | | | |7"}
            << QStringList{"dive|50%|2|8|0|8", "Field Goal|50%|2|70|0|3", "Totals|100%|4|78|0|11"};
        QTest::newRow("kicking: a fake punt is not counted") << "Kicking" << "Totals"
            << QStringList{"HT|4-|5|Punt|5|9 Leg Punt Fake, run| | | | |9",
                           "HT|4-|8|Punt|35|9 Leg Punt for 35| | | | |9"}
            << QStringList{"Punt|100%|1|35|0|0", "Totals|100%|1|35|0|0"};
        // The yards 1 to 5 identify the rows. The one marked "7-" is counted under 1st, and "-"
        // joins "pat-", giving 2 attempts and 3 + 4 = 7 yards. The last row's 5 yards appear under
        // no down, not even in the totals.
        QTest::newRow("by down: down cells") << "Plays" << "by Down"
            << QStringList{rush("1").replace("1-", "3-"), rush("2").replace("1-", "7-"), rush("3").replace("1-", "-"),
                           rush("4").replace("1-", "pat-"), rush("5").replace("1-", "")}
            << QStringList{" dive|1st|1|2|0|0", " dive|3rd|1|1|0|0", " dive|pat|2|7|0|0", " Totals|1st|1|2|0|0",
                           " Totals|3rd|1|1|0|0", " Totals|pat|2|7|0|0"};
        // Every row gains 1 yard, so attempts and yards agree. The texts "abc", "0" and "1.5" end
        // up under "<5" together with 4; 15 still belongs to "<15", and 16 is the first value of
        // "15+".
        QStringList distances;
        for (const char *toGo : {"abc", "0", "4", "1.5", "1", "15", "16"})
            distances << rush("1").replace("|10|", QStringLiteral("|%1|").arg(QLatin1String(toGo)));
        QTest::newRow("distance labels") << "Distance" << "Totals" << distances
            << QStringList{"1|14%|1|1|0|0", "<5|57%|4|4|0|0", "<15|14%|1|1|0|0", "15+|14%|1|1|0|0",
                           "Totals|100%|7|7|0|0"};
    }
    void labelRules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rowMode);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        const ScoutResult result = GridPlayCount(scoutInput(kind, rowMode, rows));
        QCOMPARE(cells(result.table, {0, 1, 3, 4, 17, 19}), expected);
        QCOMPARE(result.messages, QStringList());
    }

    // Cells of the one play's row, as "column=text".
    void averagesAndRates_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        // Averages are held as whole tenths, and a half goes to the even number: 5 / 4 = 1.25 is
        // 12.5 tenths, stored as 12 and shown as 1.2. The next row rounds 7.5 up to 8 and shows
        // ".8", without a leading zero.
        QTest::newRow("5 yards in 4 plays: 12.5 tenths go to 12")
            << QStringList{rush("2"), rush("1"), rush("1"), rush("1")} << QStringList{"5=1.2", "8=1.2"};
        QTest::newRow("3 yards in 4 plays: 7.5 tenths go to 8")
            << QStringList{rush("1"), rush("1"), rush("1"), rush("0")} << QStringList{"5=.8", "8=.8"};
        QTest::newRow("1 yard in 2 plays") << QStringList{rush("1"), rush("0")} << QStringList{"5=.5"};
        QTest::newRow("a loss of 3 in 1 play") << QStringList{rush("-3")} << QStringList{"5=-3.0", "8=-3.0", "9=0"};
        QTest::newRow("0 yards in 3 plays") << QStringList{rush("0"), rush("0"), rush("0")}
                                            << QStringList{"5=0", "8=0", "2=0%"};
        QStringList incompletions;
        for (int i = 0; i < 7; ++i)
            incompletions << pass("0", "incomplete");
        QTest::newRow("seven incompletions") << incompletions << QStringList{"2=100%", "11=0-7", "13=0", "16=0"};
        // Compare the incompletions above: without any completion the average reads "0", while
        // three completions for no yards give ".0". The two texts are different cases and are
        // compared literally.
        QTest::newRow("three completions for no yards")
            << QStringList{pass("0", "complete"), pass("0", "complete"), pass("0", "complete")}
            << QStringList{"11=3-3", "13=.0", "16=100"};
        // The pass average is per completion, 15 / 2 = 7.5, not per throw. The completion rate is
        // 2 of 3, rounded from 66.7 to 67.
        QTest::newRow("2 of 3")
            << QStringList{pass("10", "complete"), pass("5", "complete"), pass("0", "incomplete")}
            << QStringList{"11=2-3", "12=15", "13=7.5", "14=10", "16=67"};
        QTest::newRow("first downs") << QStringList{rush("3", ", 1st Down:"), rush("1"), rush("1")}
                                     << QStringList{"20=1", "21=33"};
        QTest::newRow("turnovers")
            << QStringList{rush("1", ", :Fumble/Rec:"), rush("1", ", :Fumble/Lost:"), rush("0", ", :Fumbled Snap:"),
                           pass("0", "intercepted, :Intercepted:")}
            << QStringList{"17=1", "22=2", "23=1", "24=1", "25=1"};
    }
    void averagesAndRates()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        const ScoutResult result = GridPlayCount(scoutInput("Plays", "Totals", rows));
        QCOMPARE(result.table[1][0], "dive");
        // The column number is put back in front of the actual text before comparing, so a failure
        // message names the column that is wrong.
        for (const QString &cell : expected) {
            const QStringList pair = cell.split('=');
            QCOMPARE(pair[0] + '=' + result.table[1][pair[0].toInt()], cell);
        }
    }

    // A list at its limit still gets its four fixed labels and "Totals", without an error.
    void longListsStopAt37_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("message");
        QTest::newRow("36 plays") << "Plays" << 36 << "";
        // The message already appears at exactly 37 entries although all of them still get a row.
        // From 38 on the entries past e37 are dropped without a further message.
        QTest::newRow("37 plays") << "Plays" << 37 << "Play limit is 37";
        QTest::newRow("38 plays") << "Plays" << 38 << "Play limit is 37";
        QTest::newRow("37 formations") << "Formations" << 37 << "Formation limit is 37";
        QTest::newRow("40 defenses") << "Defense" << 40 << "Defense limit is 37";
    }
    void longListsStopAt37()
    {
        QFETCH(QString, kind);
        QFETCH(int, entries);
        QFETCH(QString, message);
        ScoutInput in = scoutInput(kind, "All", {"HT|4-|8|Field Goal|30|7 Kick Field Goal, Good| | | | |7"});
        // All three lists get the same content, so one setup serves whichever kind the data row
        // names.
        in.playLists[0] = in.formationList = in.defenseList = numberedList(entries, "Add..");
        const ScoutResult result = GridPlayCount(in);
        QCOMPARE(result.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The closing argument supplies "Punt Return", the first fixed label after the list. The
        // others follow it, and "Other" is put in front.
        QStringList labels = numberedList(std::min(entries, 37), "Punt Return");
        labels.prepend("Other");
        labels << "Kick Return" << "Extra Point" << "Field Goal" << "Totals";
        QCOMPARE(cells(result.table, {0}), labels);
        // The field goal proves that the fixed labels behind a full list still count. The other
        // kinds do not file it there: its blank formation makes it "Other", and as a Hawks play it
        // is not part of their defense report.
        if (kind == "Plays")
            QCOMPARE(result.table[result.table.size() - 2].mid(0, 4), (QStringList{"Field Goal", "100%", "0%", "1"}));
    }

    // Every player met gets a label, however many there are.
    void manyPlayersAllGetRows()
    {
        QStringList rows, expected;
        // The range gives 45 players, more than the 37 that limit the other lists. 31 and 55 are
        // on the Bears' roster, yet are expected as bare numbers: the Hawks' roster alone is
        // consulted here.
        for (int number = 30; number < 75; ++number) {
            rows << "HT|1-|10|Rush|1|rush|dive|I|4-3| |" + QString::number(number);
            expected << QString::number(number) + "|1";
        }
        expected << "Totals|45";
        const ScoutResult result = GridPlayCount(scoutInput("Players", "Totals", rows));
        QCOMPARE(cells(result.table, {0, 3}), expected);
        QCOMPARE(result.messages, QStringList());
    }

    void countersKeepToSixteenBits_data()
    {
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("longest");
        // Adding 20000 twice makes 40000, above the 32767 a signed 16-bit number holds. The
        // attempts still reach 2, because the failed addition costs the yards and not the play.
        // For losses the longest run stays 0, since no run gained anything.
        QTest::newRow("gains") << "20000" << "20000";
        QTest::newRow("losses") << "-20000" << "0";
    }
    void countersKeepToSixteenBits()
    {
        QFETCH(QString, yards);
        QFETCH(QString, longest);
        const ScoutResult result = GridPlayCount(scoutInput("Plays", "Totals", {rush(yards), rush(yards)}));
        // The second addition would pass the range: the sums keep the first play's yards, and the
        // average (ten times the yards a play) cannot be stored.
        QCOMPARE(cells(result.table, {0, 3, 4, 5, 7, 8, 9}),
                 (QStringList{"dive|2|" + yards + "|0|" + yards + "|0|" + longest,
                              "Totals|2|" + yards + "|0|" + yards + "|0|" + longest}));
        QCOMPARE(result.messages, QStringList{errorText});
    }

    void emptyAndHeadingOnlyGrids()
    {
        ScoutInput in = scoutInput("Kicking", "by Down");
        // This removes the headings too, unlike the empty list further down. Nothing is counted,
        // yet the row mode is still corrected to "Totals", so that step does not depend on there
        // being rows.
        in.eventRows.clear();
        ScoutResult result = GridPlayCount(in);
        QVERIFY(!result.counted);
        QVERIFY(result.table.isEmpty());
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(result.selection.rowMode, "Totals");

        in = scoutInput("Plays", "Totals", {});
        // The empty list passed above replaces the default fixture, so the grid holds its headings
        // only. That counts as a finished analysis, with a heading row as wide as usual.
        result = GridPlayCount(in);
        QVERIFY(result.counted);
        QCOMPARE(result.table.size(), 1);
        QCOMPARE(result.table[0].size(), ScoutColumns);

        in.selection.rowMode = "All";
        result = GridPlayCount(in);
        // The shares read a plain "0" here and not "0%" as they do for an unused label in a game
        // with plays. The pass column likewise shows "0" and not a pair such as "0-7".
        QCOMPARE(cells(result.table, {0, 1, 2, 3, 11}),
                 (QStringList{"Other|0|0|0|0", "dive|0|0|0|0", "slant|0|0|0|0", "post|0|0|0|0", "Punt Return|0|0|0|0",
                              "Kick Return|0|0|0|0", "Extra Point|0|0|0|0", "Field Goal|0|0|0|0", "Totals|0|0|0|0"}));
    }

    void selectionAsTheAnalysisLeavesIt()
    {
        ScoutInput in = scoutInput("Kicking", "by Down");
        in.selection.formation = "  ";
        in.selection.defense = "";
        in.selection.blitz = " 0 ";
        in.selection.analysedTeamAbbrev = "";
        // The analysis works on the caller's input but hands back the corrected selection in the
        // result, so a caller that shows the choices has to take them from there.
        const ScoutResult result = GridPlayCount(in);
        QCOMPARE(result.selection.formation, "Formation");
        QCOMPARE(result.selection.defense, "Defense");
        QCOMPARE(result.selection.blitz, "Bltz");
        QCOMPARE(result.selection.rowMode, "Totals");
        QCOMPARE(result.selection.analysedTeamAbbrev, "HT");
        QCOMPARE(cells(result.table, {0, 3}), (QStringList{"Kickoff|1", "Totals|1"}));
    }

    void sortOrdersTheDataRows_data()
    {
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        const QStringList att{"Play", "Att"};
        // Number columns sort falling and by value, so 7 comes after 12 where text order would put
        // it first. The Totals row has no fixed place and moves with its count.
        QTest::newRow("counts, totals row among them") << att << 1 << QStringList{"a|12", "Totals|49", "b|30", "c|7"}
                                                       << QStringList{"Totals|49", "b|30", "a|12", "c|7"};
        QTest::newRow("percentages") << att << 1 << QStringList{"a|45%", "b|9%", "c|100%"}
                                     << QStringList{"c|100%", "a|45%", "b|9%"};
        // The opponent's row goes to the end despite its count of 50, behind the row without a
        // value and behind the negative one.
        QTest::newRow("empty, then the opponent") << att << 1 << QStringList{"OPPONENTS|50", "a|", "b|-5", "c|5"}
                                                  << QStringList{"c|5", "b|-5", "a|", "OPPONENTS|50"};
        // Letters also sort falling, by character code, so a lower-case b (98) precedes Z (90) and
        // B (66). Zone comes before Zed because the first characters tie and o is above e.
        QTest::newRow("letters by code") << att << 1 << QStringList{"a|Blitz", "b|Zone", "c|Zed", "d|bob"}
                                         << QStringList{"d|bob", "b|Zone", "c|Zed", "a|Blitz"};
        QTest::newRow("third character decides") << att << 1 << QStringList{"a|Smith", "b|Smyth"}
                                                 << QStringList{"b|Smyth", "a|Smith"};
        // Bob and Bod differ in their last character alone, so they count as equal and stay in the
        // order given. An ordinary string comparison would break this row.
        QTest::newRow("last character never compared") << att << 1 << QStringList{"a|Bob", "b|Bod", "c|Bod", "d|Bob"}
                                                       << QStringList{"a|Bob", "b|Bod", "c|Bod", "d|Bob"};
        QTest::newRow("equal counts keep their order") << att << 1 << QStringList{"a|3", "b|5", "c|3", "d|3"}
                                                       << QStringList{"b|5", "a|3", "c|3", "d|3"};
        QTest::newRow("a single data row") << att << 1 << QStringList{"a|3"} << QStringList{"a|3"};
        const QStringList player{"Player", "%"};
        // The player column sorts rising, the reverse of the counts, and a blank name still goes
        // last.
        QTest::newRow("players rising") << player << 0 << QStringList{"Cole|1", "|2", "Adams|3", "Brown|4"}
                                        << QStringList{"Adams|3", "Brown|4", "Cole|1", "|2"};
        QTest::newRow("players: Smith before Smyth") << player << 0 << QStringList{"Smyth|1", "Smith|2"}
                                                     << QStringList{"Smith|2", "Smyth|1"};
        // A uniform number is its key, a letter its code (A is 65).
        QTest::newRow("players: numbers among letters, the opponent and the empty keep their order")
            << player << 0 << QStringList{"Opponents|1", "80 Rice|2", "|3", "12 Brady|4", "Adams|5"}
            << QStringList{"12 Brady|4", "Adams|5", "80 Rice|2", "Opponents|1", "|3"};
    }
    void sortOrdersTheDataRows()
    {
        QFETCH(QStringList, headings);
        QFETCH(int, column);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        QList<QStringList> table = sortTable(headings, rows);
        sortAnalysisRows(table, column);
        // The headings must stay in row 0 and out of the sort. cells() leaves them out, so they
        // are checked separately.
        QCOMPARE(table[0], headings);
        QCOMPARE(cells(table, {0, 1}), expected);
    }

    void sortOfHeadingsAlone()
    {
        // With no data rows there is nothing to compare or move, and the table must come back
        // unchanged.
        QList<QStringList> table{{"Play", "Att"}};
        sortAnalysisRows(table, 1);
        QCOMPARE(table, (QList<QStringList>{{"Play", "Att"}}));
    }
};

#include "testmain.h"
// The .moc file included after this holds the code that moc generates for the Q_OBJECT class.
// Since the class is defined in a source file and not in a header, that include is needed for
// linking and has to follow the class.
BRINDLE_TEST(TestScoutAnalysis)
#include "tst_scoutanalysis.moc"
