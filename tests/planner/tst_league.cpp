/*
 * Runs the league and draft tools on plans built in memory and compares the cells, result fields
 * and pages they leave behind. The usual path is to lay out a plan, fill its Teams or Games sheet
 * by row and column, call one tool, then read the sheet back through small helpers. Page tests
 * write into temporary folders and check the file as text, against a stored page, or through an
 * HTML parser run as a separate process. Sheets count from 1, and row 0 of a sheet is its
 * headings, so data starts at row 1. Each test makes its own plan, so they can run in any order.
 */
#include "planner/draftratings.h"
#include "planner/gamesback.h"
#include "planner/leagueschedule.h"
#include "planner/leaguestandings.h"
#include "planner/leaguewebpage.h"
#include "planner/plannerfile.h"
#include "planner/planlayouts.h"
#include "planner/plansort.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// The league tools and the draft worksheet's ratings: the round-robin schedule, the standings
// from typed scores with games back, the league's web page and its file, and the ratings sums.
namespace {

// A fixed day keeps the expected "Last Compiled on 09-05-2026" true whenever the tests run.
const QDate Today(2026, 9, 5);

// Puts one name in column 1 of each data row of the Teams sheet. The extra row is the headings.
// Blank names keep their row, which the tests for skipped rows rely on.
PlanDocument leagueOf(const QStringList &teams)
{
    PlanDocument plan = layOutPlan(PlanType::League, Today);
    PlanSheet &sheet = plan.sheet(1);
    sheet.setRowCount(int(teams.size()) + 1);
    for (int i = 0; i < teams.size(); ++i)
        sheet.setCell(i + 1, 1, teams[i]);
    return plan;
}

QStringList numbered(int n)
{
    // Numbers as names keep expected games short: "1-4" is the first team at home to the fourth.
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QString::number(i);
    return names;
}

// The games as "home-visitors".
QStringList gamesOf(const PlanDocument &plan)
{
    // Home stands in column 4 and the visitors in column 6. A row without a home team is passed
    // over, so the blank data row left by an empty schedule gives an empty list.
    QStringList out;
    const PlanSheet &games = plan.sheet(2);
    for (int r = 1; r < games.rowCount(); ++r)
        if (!games.cell(r, 4).isEmpty())
            out << games.cell(r, 4) + QLatin1Char('-') + games.cell(r, 6);
    return out;
}

LeagueSchedule::ScheduleRequest options(const QString &passes, bool roundsMode = false, const QString &rounds = "1",
                                        const QString &start = QString())
{
    // The schedule texts are set by position: passes, start date, an unused blank here, then
    // rounds. With roundsMode false the rounds text plays no part in the expected results.
    LeagueSchedule::ScheduleRequest request;
    request.options.secondScheduleOption = roundsMode;
    request.options.schedule = {passes, start, QString(), rounds};
    return request;
}

QStringList column(const PlanSheet &sheet, int c)
{
    // Blank cells stay in the list, so its length is the number of data rows and a comparison also
    // catches a missing or extra row.
    QStringList out;
    for (int r = 1; r < sheet.rowCount(); ++r)
        out << sheet.cell(r, c);
    return out;
}

QString readFile(const QString &path)
{
    // Latin-1 turns each byte into one character, so no byte is lost or merged. A file that cannot
    // be opened reads as empty text, which would satisfy a check that something is absent; callers
    // therefore check that the page was written first.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

QString python3()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QString();
}

// The page as a browser's parser reads it: the counts of tables and scripts, then each input's
// name and value. Empty when python3 with html5lib is missing.
QStringList parsedPage(const QString &path)
{
    // There are three outcomes. An empty list means there is no parser and the caller leaves its
    // parser checks out. A single "parse failed" line makes the caller's comparison fail and shows
    // Python's error text. Otherwise the first line holds the counts and each later line one
    // input, in document order.
    const QString python = python3();
    if (python.isEmpty() || QProcess::execute(python, {"-c", "import html5lib"}) != 0)
        return {};
    // The encoding is passed in because the page declares none itself. html5lib puts elements in
    // the XHTML namespace, so a search for a bare "table" would find nothing. An input lacking a
    // name or value prints as "None", while an empty value leaves only the trailing space.
    const char *script = "import sys, html5lib\n"
                         "with open(sys.argv[1], 'rb') as f:\n"
                         "    doc = html5lib.HTMLParser(strict=False).parse(f, transport_encoding='windows-1252')\n"
                         "ns = '{http://www.w3.org/1999/xhtml}'\n"
                         "print(len(doc.findall('.//' + ns + 'table')), len(doc.findall('.//' + ns + 'script')))\n"
                         "for i in doc.findall('.//' + ns + 'input'):\n"
                         "    print(i.get('name'), i.get('value'))\n";
    QProcess parse;
    // The script and the path go as separate arguments with no shell between them, so the path
    // needs no quoting. The wait is limited to 60000 milliseconds.
    parse.start(python, {"-c", script, path});
    if (!parse.waitForFinished(60000) || parse.exitCode() != 0)
        return {QStringLiteral("parse failed: ") + QString::fromUtf8(parse.readAllStandardError())};
    return QString::fromUtf8(parse.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name without that ending, which
// Qt Test then runs once per row. QFETCH finds a column by name and type, so both must match the
// addColumn call.
class TestLeague : public QObject {
    Q_OBJECT

private slots:
    // --- the schedule ---

    void schedulesPairEveryTeamOnce_data()
    {
        QTest::addColumn<int>("teams");
        QTest::addColumn<QString>("passes");
        QTest::addColumn<QStringList>("games");
        QTest::newRow("2 teams, 1 pass") << 2 << "1" << QStringList{"1-2"};
        QTest::newRow("2 teams, 2 passes") << 2 << "2" << QStringList{"1-2", "2-1"};
        // Four teams need three rounds of two games, six in all. Team 4 meets 1, 2 and 3 in turn,
        // and that game changes sides between rounds: 1-4, 4-2, 3-4.
        QTest::newRow("4 teams") << 4 << "1" << QStringList{"1-4", "2-3", "3-1", "4-2", "1-2", "3-4"};
        // An odd count plays as if there were a sixth slot, and whoever is paired with it rests.
        // Team 1 rests in the first round (2-5, 3-4), team 2 in the next, and so on: five rounds
        // of two games make ten.
        QTest::newRow("5 teams") << 5 << "1"
                                 << QStringList{"2-5", "3-4", "4-1", "5-3", "1-2", "4-5", "5-1", "3-2", "1-3", "2-4"};
        QTest::newRow("2.5 passes round to 2") << 2 << "2.5" << QStringList{"1-2", "2-1"};
        // A number above zero that rounds to no passes is still accepted: the schedule is written
        // with 0 games. A plain "0" is refused instead, as the refusal table further down shows.
        QTest::newRow("0.4 passes: no game") << 4 << "0.4" << QStringList{};
        QTest::newRow("one team") << 1 << "3" << QStringList{};
    }
    void schedulesPairEveryTeamOnce()
    {
        QFETCH(int, teams);
        QFETCH(QString, passes);
        QFETCH(QStringList, games);
        PlanDocument plan = leagueOf(numbered(teams));
        // The start date is free text that goes into the sheet as typed; it is not parsed as a
        // date.
        const auto result = LeagueSchedule::generateSchedule(plan, options(passes, false, "1", "Sept 5"));
        QCOMPARE(result.outcome, LeagueSchedule::ScheduleOutcome::Written);
        QCOMPARE(gamesOf(plan), games);
        QCOMPARE(result.games, int(games.size()));
        QCOMPARE(result.message, QStringLiteral("A New Schedule for  %1 Teams was Created Successfully. %2 games were "
                                                "scheduled").arg(teams).arg(games.size()));
        QVERIFY(result.placeEditor && result.markEdited);
        // The sheet keeps one data row; game numbers run 1, 2, ...; the date stands on game 1 only.
        const PlanSheet &sheet = plan.sheet(2);
        QCOMPARE(sheet.rowCount(), qMax(int(games.size()), 1) + 1);
        QCOMPARE(sheet.heading(4), QStringLiteral("Home"));
        for (int r = 1; r <= games.size(); ++r) {
            QCOMPARE(sheet.cell(r, 0), QString::number(r));
            QCOMPARE(sheet.cell(r, 1), r == 1 ? QStringLiteral("Sept 5") : QString());
        }
    }

    // Every round pairs every slot with one other, and a pass meets every pair exactly once.
    void pairingIsARoundRobin()
    {
        // Only even slot counts are tried, since an odd number of teams takes one extra slot. A
        // pass then has m - 1 rounds.
        for (int m = 2; m <= 30; m += 2) {
            std::set<std::pair<int, int>> met;
            for (int r = 1; r < m; ++r) {
                const QList<int> opp = LeagueSchedule::pairingRound(m, r);
                // The last slot meets slot r in round r. This fixes who rests when that slot is
                // the empty one. The list is indexed by slot number, so its entries start at 1.
                QCOMPARE(opp[m], r);
                for (int t = 1; t <= m; ++t) {
                    QVERIFY(opp[t] != t && opp[t] >= 1 && opp[t] <= m);
                    QCOMPARE(opp[opp[t]], t);
                    // The smaller number goes first, so 2-5 and 5-2 count as one pair. The rounds
                    // hold m(m - 1)/2 pairings in all, for example 3 rounds of 2 for m = 4, so a
                    // set of that size proves that none was repeated.
                    met.insert({qMin(t, opp[t]), qMax(t, opp[t])});
                }
            }
            QCOMPARE(int(met.size()), m * (m - 1) / 2);
        }
    }

    void roundsModeStopsAtTheLimit()
    {
        PlanDocument plan = leagueOf(numbered(6));
        const auto result = LeagueSchedule::generateSchedule(plan, options("1", true, "8"));
        // Six teams play three games a round, so eight rounds give 24. One pass has only five
        // rounds, or 15 games; the rounds limit and not the "1" in the passes box decides, and
        // rounds 6 to 8 come from a second pass.
        QCOMPARE(result.games, 24);
        QVERIFY(!result.placeEditor);
        // Pass 2 starts with the sides of pass 1's first round reversed.
        const QStringList games = gamesOf(plan);
        QCOMPARE(games.mid(0, 3), QStringList({"1-6", "2-5", "3-4"}));
        QCOMPARE(games.mid(15, 3), QStringList({"6-1", "5-2", "4-3"}));
        std::map<QString, int> played;
        for (const QString &g : games)
            for (const QString &team : g.split('-'))
                ++played[team];
        // With an even number of teams nobody rests, so eight rounds mean eight games for each
        // team.
        for (const auto &[team, count] : played)
            QCOMPARE(count, 8);
    }

    // A blank Teams row neither plays nor pushes the teams below it out.
    void blankTeamRowsAreSkipped()
    {
        PlanDocument plan = leagueOf({"Owls", "", "  ", "Hawks", "Kites"});
        // Text made only of spaces counts as blank too. The three names left take slots 1 to 3 in
        // sheet order, so Owls rest first, then Hawks, then Kites.
        const auto result = LeagueSchedule::generateSchedule(plan, options("1"));
        QCOMPARE(result.teams, 3);
        QCOMPARE(gamesOf(plan), QStringList({"Hawks-Kites", "Kites-Owls", "Owls-Hawks"}));
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("passes");
        QTest::addColumn<bool>("roundsMode");
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<int>("outcome");
        using O = LeagueSchedule::ScheduleOutcome;
        QTest::newRow("passes 0") << "0" << false << "1" << int(O::NoPasses);
        QTest::newRow("passes blank") << "" << false << "1" << int(O::NoPasses);
        QTest::newRow("passes text") << "many" << false << "1" << int(O::NoPasses);
        // The passes are needed in rounds mode as well: a valid 5 in the rounds box does not make
        // up for a 0 there.
        QTest::newRow("passes 0, rounds mode") << "0" << true << "5" << int(O::NoPasses);
        QTest::newRow("rounds 0") << "1" << true << "0" << int(O::NoRounds);
        QTest::newRow("rounds blank") << "1" << true << "" << int(O::NoRounds);
        // Unlike 0.4 passes, 0.4 rounds is refused and does not give an empty schedule.
        QTest::newRow("rounds 0.4") << "1" << true << "0.4" << int(O::NoRounds);
        // Twenty teams play 190 games a pass, so this asks for 190 billion games, far more than a
        // 32-bit int can count.
        QTest::newRow("too many games") << "1e9" << false << "1" << int(O::TooManyGames);
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, passes);
        QFETCH(bool, roundsMode);
        QFETCH(QString, rounds);
        QFETCH(int, outcome);
        PlanDocument plan = leagueOf(numbered(20));
        // An older schedule stands in the sheet, so the test can tell a refusal made before any
        // change from one made after the sheet was cleared or resized.
        plan.sheet(2).setRowCount(4);
        plan.sheet(2).setCell(2, 4, QStringLiteral("kept"));
        QVERIFY(LeagueSchedule::scheduleNeedsConfirm(plan));
        const auto result = LeagueSchedule::generateSchedule(plan, options(passes, roundsMode, rounds));
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY(!result.markEdited);
        QVERIFY(!result.message.isEmpty());
        if (outcome == int(LeagueSchedule::ScheduleOutcome::NoPasses))
            QCOMPARE(result.message, QStringLiteral("Please enter the number of times the teams play each other!"));
        QCOMPARE(plan.sheet(2).rowCount(), 4);
        QCOMPARE(plan.sheet(2).cell(2, 4), QStringLiteral("kept"));
    }

    // --- standings and games back ---

    // Scores as a user types them, also below a long run of unplayed games; names that are no
    // team's; the first of two equal names; a blank Teams row, which is no team.
    void standingsFromTypedScores()
    {
        PlanDocument plan = leagueOf({"Red Hawks", "Owls", "Kites", "", "Owls", "Larks"});
        PlanSheet &games = plan.sheet(2);
        // Each row fills columns 4 to 7: home, its score, visitors, their score. A half rounds to
        // the even neighbour, so 10.5 becomes 10 but 11.5 becomes 12. One filled score is enough
        // for a game to count, and the other side then has 0.
        const QList<QStringList> rows{
            {"Red Hawks", "21", "Owls", ""},     // 21-0
            {"Owls", "W", "Kites", "L"},         // letters: a 0-0 tie
            {"Kites", "10.5", "Red Hawks", "7"}, // 10-7
            {"Red Hawks", "11.5", "Kites", "11"},// 12-11
            {"Owls", "7", "Red Hawks", "7"},     // tie
            {"Ghosts", "3", "Owls", "1"},        // Ghosts are no team: Owls lose, nobody wins
            {"Kites", " ", "Owls", "  "},        // blanks only: unplayed
        };
        games.setRowCount(30);
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < 4; ++c)
                games.setCell(i + 1, 4 + c, rows[i][c]);
        // Twenty unplayed games, then one more score further down.
        games.setCell(29, 4, QStringLiteral("Larks"));
        games.setCell(29, 5, QStringLiteral("2"));
        games.setCell(29, 6, QStringLiteral("Kites"));
        games.setCell(29, 7, QStringLiteral("4"));
        // The older standings are longer than the new ones and hold a note, so leftovers would
        // show. The result must be six rows, the headings and five named teams, with empty notes.
        plan.sheet(3).setRowCount(12);
        plan.sheet(3).setCell(11, 8, QStringLiteral("old"));

        QVERIFY(LeagueStandings::standingsNeedConfirm(plan));
        const auto result = LeagueStandings::recalculateStandings(plan, {Today});
        // Six of the seven rows above are played, and the one far below them makes seven. The game
        // with Ghosts counts too, although only Owls have a row to book it in.
        QCOMPARE(result.gamesPlayed, 7);
        QCOMPARE(result.message, QStringLiteral("The Standing were calculated based on  7 games played."));
        QCOMPARE(result.lastCompiledOn, QStringLiteral("Last Compiled on 09-05-2026"));
        QCOMPARE(plan.key.lastCompiledOn, result.lastCompiledOn);

        const PlanSheet &s = plan.sheet(3);
        QCOMPARE(s.rowCount(), 6);
        QCOMPARE(s.heading(5), QStringLiteral("Games Back"));
        QCOMPARE(column(s, 1), QStringList({"Red Hawks", "Owls", "Kites", "Owls", "Larks"}));
        // A count of zero is left blank and other numbers carry a leading space. Red Hawks win
        // 21-0 and 12-11, lose 7-10 and tie 7-7: 2 wins, 1 loss, 1 tie, 47 scored and 28 given.
        // The second Owls row stays blank because scores go to the first row with the name.
        QCOMPARE(column(s, 2), QStringList({" 2", "", " 2", "", ""}));       // wins
        QCOMPARE(column(s, 3), QStringList({" 1", " 2", " 1", "", " 1"}));   // losses
        QCOMPARE(column(s, 4), QStringList({" 1", " 2", " 1", "", ""}));     // ties
        QCOMPARE(column(s, 6), QStringList({" 47", " 8", " 25", "", " 2"})); // scored
        QCOMPARE(column(s, 7), QStringList({" 28", " 31", " 21", "", " 4"})); // given
        QCOMPARE(column(s, 8), QStringList(5, QString()));

        // Games back, then the sort the window runs on that column: the best record first.
        PlanSort::SortRequest sort;
        // The result names the column to sort by, and the request carries the function that fills
        // it. Red Hawks and Kites stand at 2-1 and lead. Owls at 0-2 are (1 + 2) / 2 = 1.5 back,
        // Larks at 0-1 are 1 back, and the unplayed Owls row counts as 0-0 and is .5 back.
        sort.column = result.gamesBackColumn;
        sort.gamesBack = gamesBack;
        PlanSort::sortSheet(plan.sheet(3), sort);
        QCOMPARE(column(plan.sheet(3), 1), QStringList({"Red Hawks", "Kites", "Owls", "Larks", "Owls"}));
        QCOMPARE(column(plan.sheet(3), 5), QStringList({" 0", " 0", " .5", " 1", " 1.5"}));
    }

    // "Last Compiled on" goes into the plan's key and comes back with the planner file.
    void lastCompiledOnIsSavedWithThePlan()
    {
        PlanDocument plan = leagueOf({"Owls", "Kites"});
        LeagueStandings::recalculateStandings(plan, {Today});
        QTemporaryDir dir;
        const QString path = dir.filePath("league.pln");
        QVERIFY(writePlannerFile(path, plan).ok());
        // The reader is handed a different plan that never had standings calculated, so the text
        // can only have come from the file.
        const PlannerFileRead read = readPlannerFile(path, layOutPlan(PlanType::Practice, Today), Today);
        QCOMPARE(read.plan.key.lastCompiledOn, QStringLiteral("Last Compiled on 09-05-2026"));
    }

    void standingsWithoutTeams()
    {
        PlanDocument plan = layOutPlan(PlanType::League, Today);
        // A score without any team names still counts as a played game, while the standings keep
        // just their headings and one data row.
        plan.sheet(2).setCell(1, 5, QStringLiteral("3"));
        QVERIFY(!LeagueStandings::standingsNeedConfirm(plan));
        const auto result = LeagueStandings::recalculateStandings(plan, {Today});
        QCOMPARE(result.gamesPlayed, 1);
        QCOMPARE(plan.sheet(3).rowCount(), 2);
    }

    void gamesBackFromTheBestRecord_data()
    {
        QTest::addColumn<QStringList>("records"); // wins-losses per row
        QTest::addColumn<QStringList>("back");
        // Games back is half the gap between the leader's wins minus losses and the row's own.
        // Here the rows stand at +4, 0 and -4, which gives 0, 2 and 4.
        QTest::newRow("5-1 3-3 1-5") << QStringList{"5-1", "3-3", "1-5"} << QStringList{" 0", " 2", " 4"};
        QTest::newRow("half a game") << QStringList{"5-1", "4-1"} << QStringList{" 0", " .5"};
        // Leading by wins alone made the lower row -.5.
        QTest::newRow("5-2 above 5-1") << QStringList{"5-2", "5-1"} << QStringList{" .5", " 0"};
        QTest::newRow("equal records: upper leads") << QStringList{"3-1", "3-1"} << QStringList{" 0", " 0"};
        // A row with nothing in it is no team: no games back of its own.
        QTest::newRow("blank row") << QStringList{"5-1", "-", "2-4"} << QStringList{" 0", "", " 3"};
        // Read as 0-0, the blank row would be 1 game back. It must stay blank, and the leader may
        // stand below other rows.
        QTest::newRow("blank row above") << QStringList{"-", "1-3", "3-1"} << QStringList{"", " 2", " 0"};
        QTest::newRow("no wins") << QStringList{"0-2", "0-3"} << QStringList{" 0", " .5"};
        // Only the number at the start of a text counts, and a text without one is 0: 6-1 against
        // 0-0 is 5 / 2 = 2.5.
        QTest::newRow("texts") << QStringList{"6 won-1", "W-L"} << QStringList{" 0", " 2.5"};
    }
    void gamesBackFromTheBestRecord()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, back);
        PlanDocument plan = layOutPlan(PlanType::League, Today);
        PlanSheet &s = plan.sheet(3);
        s.setRowCount(int(records.size()) + 1);
        for (int i = 0; i < records.size(); ++i) {
            // Splitting "-" gives two empty texts, so both elements exist for a blank row as well.
            const QStringList wl = records[i].split('-');
            s.setCell(i + 1, 2, wl[0]);
            s.setCell(i + 1, 3, wl[1]);
        }
        gamesBack(s);
        QCOMPARE(column(s, 5), back);
    }

    // --- draft ratings ---

    void ratingsSumUndraftedPlayers_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QStringList>("values"); // speed, offense, defense
        QTest::addColumn<QString>("rating");     // the old rating is "old"
        QTest::newRow("15") << "" << QStringList{"8", "7", ""} << "15";
        QTest::newRow("has a team") << "Owls" << QStringList{"8", "7", ""} << "old";
        QTest::newRow("team of blanks") << "   " << QStringList{"8", "7", ""} << "15";
        QTest::newRow("24.5") << "" << QStringList{"7.5", "8", "9"} << "24.5";
        // The sum is written without a zero before the point, so .25 + .25 gives ".5" and not
        // "0.5".
        QTest::newRow(".5") << "" << QStringList{".25", "0.25", ""} << ".5";
        QTest::newRow("leading number") << "" << QStringList{"8 fast", "", ""} << "8";
        QTest::newRow("all blank") << "" << QStringList{"", "", ""} << "old";
        // A rating is replaced only by a sum above zero. The sums 0 here and -3 + 1 = -2 in the
        // next row leave the old text in place.
        QTest::newRow("zero") << "" << QStringList{"0", "0", "0"} << "old";
        QTest::newRow("negative") << "" << QStringList{"-3", "1", ""} << "old";
    }
    void ratingsSumUndraftedPlayers()
    {
        QFETCH(QString, team);
        QFETCH(QStringList, values);
        QFETCH(QString, rating);
        PlanDocument plan = layOutPlan(PlanType::TryoutDraft, Today);
        PlanSheet &s = plan.sheet(2);
        QCOMPARE(s.heading(3), QStringLiteral("Rating"));
        s.setCell(1, 2, team);
        // A text the calculation could not produce marks the cell, so an untouched rating differs
        // from a rewritten one. The three values go into columns 7 to 9.
        s.setCell(1, 3, QStringLiteral("old"));
        for (int i = 0; i < 3; ++i)
            s.setCell(1, 7 + i, values[i]);
        const auto result = DraftRatings::calculateRatings(s);
        QCOMPARE(s.cell(1, 3), rating);
        QCOMPARE(result.currentRow, 1);
        // The column left current depends on the team cell alone: 3 for an undrafted player even
        // if the sum was not written, 2 for one who has a team.
        QCOMPARE(result.currentColumn, team.trimmed().isEmpty() ? 3 : 2);
    }

    void ratingsOnAnEmptySheet()
    {
        PlanSheet s;
        s.setColumnCount(11);
        // With columns but no rows set, there is no player to stop at, and -1 says so.
        QCOMPARE(DraftRatings::calculateRatings(s).currentRow, -1);
    }

    // --- the web page ---

    void pageNames()
    {
        using namespace LeagueWebPage;
        // A dot in the folder no longer cuts the name.
        QCOMPARE(dialogFileName("/home/coach/.local/share/Brindlecap/spring.pln"),
                 QStringLiteral("/home/coach/.local/share/Brindlecap/spring.htm"));
        QCOMPARE(dialogFileName("/data/untitled.pln"), QStringLiteral("/data/untitled.htm"));
        // A folder in the typed name wins over the default one. The name loses its extension and
        // is cut to eight characters, so "Spring League" becomes "Spring L".
        PageName name = typedPageName("/web/Spring League.htm", "/data/");
        QCOMPARE(name.folder, QStringLiteral("/web/"));
        QCOMPARE(name.bareName, QStringLiteral("Spring L"));
        name = typedPageName("/srv/My.Web/page.htm", "/data/");
        QCOMPARE(name.folder, QStringLiteral("/srv/My.Web/"));
        QCOMPARE(name.bareName, QStringLiteral("page"));
        // A name without a folder takes the default folder, which gets its closing slash if it
        // lacks one.
        name = typedPageName("league", "/data");
        QCOMPARE(name.folder, QStringLiteral("/data/"));
        QCOMPARE(name.bareName, QStringLiteral("league"));
        QVERIFY(typedPageName(".htm", "/data/").bareName.isEmpty());
        QCOMPARE(pagePath("/data", "league"), QStringLiteral("/data/league.htm"));

        // Upper and lower case differ here: "GAM" is refused but "gam" is accepted. Three
        // characters starting with 1 or 5 are refused, while a lone digit or a leading 0 passes.
        for (const char *refused : {"x.123", "x.GAM", "x.5cd"})
            QVERIFY2(refusedExtension(refused), refused);
        for (const char *taken : {"x.gam", "x.0ab", "x.1", "x.9", "stats.htm", "plain"})
            QVERIFY2(!refusedExtension(taken), taken);
        QCOMPARE(saveDialogBareName("stats.htm"), QStringLiteral("stats"));

        LeagueKey key;
        // The first call turns an empty address into "*" and returns true for the change; the
        // second finds it set and returns false. "*" means that no form is wanted, whereas an
        // address left empty would still get one when the page is written.
        QVERIFY(settleEmailAddress(key));
        QCOMPARE(key.emailAddress, QStringLiteral("*"));
        QVERIFY(!settleEmailAddress(key));
    }

    // A small page, byte for byte, with the form and its score boxes.
    void pageMatchesGolden()
    {
        PlanDocument plan = layOutPlan(PlanType::League, Today);
        PlanSheet &games = plan.sheet(2);
        // Eight columns end the table at the visitors' score and drop Umpire and Notes.
        games.setColumnCount(8);
        games.setRowCount(2);
        games.notes = QStringLiteral("Spring League\r\nWeek <1>");
        games.setCell(1, 0, "1");
        games.setCell(1, 4, "Red Hawks");
        games.setCell(1, 5, "14");
        games.setCell(1, 6, "Owls & Co");
        // A score holding only a space counts as missing, so the visitors get an input box while
        // the home side shows its 14.
        games.setCell(1, 7, " ");
        plan.key.html = {false, true, false};
        plan.key.emailAddress = QStringLiteral("scores@league.example");

        QTemporaryDir dir;
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        request.currentSheet = 2;
        request.path = dir.filePath("league.htm");
        request.programVersion = QStringLiteral("2.0");
        request.formMailService = QStringLiteral("https://forms.example/mail");
        request.creditAddress = QStringLiteral("https://www.brindlecap.example/");
        const auto result = LeagueWebPage::writeLeaguePage(request);
        QVERIFY(result.written);
        QVERIFY(result.formWritten);
        QCOMPARE(result.filesMade, QStringList{request.path});
        QCOMPARE(result.filesMadeLabel, QStringLiteral(" 1 HTML File(s) Made"));
        QCOMPARE(result.statusText, QStringLiteral("File operation successful"));
        QCOMPARE(result.lastSheetWritten, 2);

        QFile golden(QStringLiteral(TEST_DATA_DIR "/league.htm"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QFile written(request.path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray got = written.readAll(), want = golden.readAll();
        // The differing lines are printed before the comparison, which stops the test at its first
        // failure. The shorter of the two pages bounds the loop; a page that only has lines added
        // at its end is caught by the comparison itself.
        if (got != want) {
            const QList<QByteArray> a = got.split('\n'), b = want.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a[i] != b[i])
                    qWarning("line %d:\n got %s\nwant %s", i + 1, a[i].constData(), b[i].constData());
        }
        QCOMPARE(got, want);
    }

    // The sheet boxes choose the tables, always in the order Standings, Games, Teams.
    void sheetBoxesChooseTheTables_data()
    {
        QTest::addColumn<int>("boxes"); // bit 0 Teams, 1 Games, 2 Standings
        for (int b = 0; b < 8; ++b)
            QTest::newRow(qPrintable(QString::number(b))) << b;
    }
    void sheetBoxesChooseTheTables()
    {
        QFETCH(int, boxes);
        PlanDocument plan = leagueOf({"Owls"});
        // The three flags are Teams, Games and Standings, one bit each: 5 is binary 101 and asks
        // for Teams and Standings.
        plan.key.html = {bool(boxes & 1), bool(boxes & 2), bool(boxes & 4)};
        plan.key.emailAddress = QStringLiteral("*");
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        request.creditAddress = QStringLiteral("https://www.brindlecap.example/");
        const QString page = LeagueWebPage::leaguePageLines(request).join('\n');
        QStringList order;
        // Each text is a heading found in one of the three sheets only. They are tried in the
        // order the page should have, so their positions must rise from one to the next; starting
        // at -1 lets the first stand anywhere.
        for (const QString &first : {QStringLiteral(">Place</td>"), QStringLiteral(">Date</td>"),
                                     QStringLiteral(">Team Name</td>")}) {
            if (page.contains(first))
                order << first;
        }
        int tables = 0;
        for (int b = 0; b < 3; ++b)
            tables += (boxes >> b) & 1;
        QCOMPARE(int(page.count(QLatin1String("<TABLE"))), tables);
        qsizetype last = -1;
        for (const QString &first : order) {
            QVERIFY(page.indexOf(first) > last);
            last = page.indexOf(first);
        }
        QVERIFY(!page.contains(QLatin1String("<form")));
        // With no box ticked the page has no table but still ends with the credit link.
        QVERIFY(page.endsWith(QLatin1String("</small></a> </p>")));
    }

    // The notes' lines become headings; a plan type without "Plan" or "Schedule" in its name
    // puts that name before the second line in place of the first.
    void notesBecomeHeadings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("league") << int(PlanType::League) << QStringList{">First</a>", ">Second</a>"};
        QTest::newRow("other") << int(PlanType::Other) << QStringList{">Other: Second</a>"};
    }
    void notesBecomeHeadings()
    {
        QFETCH(int, type);
        QFETCH(QStringList, headings);
        PlanDocument plan = layOutPlan(PlanType(type), Today);
        plan.sheet(1).notes = QStringLiteral("First\r\nSecond");
        plan.key.html = {true, false, false};
        plan.key.emailAddress = QStringLiteral("*");
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        QStringList found;
        // A heading is cut out of its line. The searched mark is five characters long and the
        // offset only 4, so the closing ">" stays in front of the text, as in the expected values.
        // Cutting at "</a>" removes that tag, so it is added again.
        for (const QString &line : LeagueWebPage::leaguePageLines(request))
            if (line.startsWith(QLatin1String("<p align=center>")))
                found << line.mid(line.indexOf(QLatin1String("\" 2\">")) + 4).section(QLatin1String("</a>"), 0, 0) +
                             QLatin1String("</a>");
        QCOMPARE(found, headings);
    }

    // The form needs an address other than "*" and a form-mail service that is a web address;
    // without one the page goes without it and the status line says so.
    void formNeedsTheServiceSetting_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("form");
        QTest::newRow("both") << "a@b.example" << "https://forms.example/cgi" << true;
        QTest::newRow("empty address") << "" << "https://forms.example/cgi" << true;
        QTest::newRow("star") << "*" << "https://forms.example/cgi" << false;
        QTest::newRow("no service") << "a@b.example" << "" << false;
        QTest::newRow("not a web address") << "a@b.example" << "javascript:alert(1)" << false;
    }
    void formNeedsTheServiceSetting()
    {
        QFETCH(QString, email);
        QFETCH(QString, service);
        QFETCH(bool, form);
        PlanDocument plan = leagueOf({"Owls"});
        plan.key.html = {false, true, false};
        plan.key.emailAddress = email;
        // The visitors stay unnamed, yet they get a score box as well, which is why two boxes are
        // counted below.
        plan.sheet(2).setCell(1, 4, QStringLiteral("Owls"));
        QTemporaryDir dir;
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        request.path = dir.filePath("p.htm");
        request.formMailService = service;
        const auto result = LeagueWebPage::writeLeaguePage(request);
        QVERIFY(result.written);
        QCOMPARE(result.formWritten, form);
        const QString page = readFile(request.path);
        QCOMPARE(page.contains(QLatin1String("<form action=")), form);
        QCOMPARE(page.contains(QLatin1String("name=\"Owls_Game_1\"")), form);
        // A service that is not a web address must not reach the page in any form, not only be
        // kept out of the form's action.
        QCOMPARE(page.contains(QLatin1String("javascript")), false);
        // Without the form the two empty scores are "." too, beside Date, Time, Location,
        // Visitors, Umpire and Notes.
        QCOMPARE(int(page.count(QLatin1String(">.</td>"))), form ? 6 : 8);
        QCOMPARE(result.statusText.startsWith(QLatin1String("File operation successful")), true);
        const QStringList parsed = parsedPage(request.path);
        if (!parsed.isEmpty()) {
            QCOMPARE(parsed.value(0), QStringLiteral("1 0"));
            // The leading 1 is the line with the counts. Then come four hidden fields, two score
            // boxes, and the name field with the two buttons, ten lines in all.
            QCOMPARE(parsed.size(), form ? 1 + 4 + 2 + 3 : 1); // hidden fields, two boxes, the form's end
        }
        // The note about the service appears only if a form was wanted and could not be made. With
        // "*" the user asked for none, so nothing is reported.
        QCOMPARE(result.statusText.contains(QLatin1String("form-mail")), !form && email != QLatin1String("*"));
    }

    void settingsAreRead()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        // In an empty store the service has no default, so pages go without a form until one is
        // set. The credit address does fall back to a built-in one.
        QCOMPARE(LeagueWebPage::formMailService(settings, "Brindlecap"), QString());
        QCOMPARE(LeagueWebPage::creditAddress(settings, "Brindlecap"), QStringLiteral("https://www.brindlecap.example/"));
        QVERIFY(settings.SaveSetting("Brindlecap", "Web", "FormMailService", "https://f.example/m").ok());
        QVERIFY(settings.SaveSetting("Brindlecap", "Web", "HomePage", "https://home.example/").ok());
        QCOMPARE(LeagueWebPage::formMailService(settings, "Brindlecap"), QStringLiteral("https://f.example/m"));
        QCOMPARE(LeagueWebPage::creditAddress(settings, "Brindlecap"), QStringLiteral("https://home.example/"));
    }

    // A page of hostile texts from another person's planner file, appended to an older page, as a
    // browser's parser reads it: only the form's own inputs, the names escaped, one script-free
    // document after the other; the held line-score notes under their own sheet only.
    void pageParsesWithEverythingEscaped()
    {
        PlanDocument plan = leagueOf({"Red Hawks", "Owls<script>alert(1)</script>", "Q\"Bs"});
        plan.key.html = {true, true, true};
        plan.key.emailAddress = QStringLiteral("x\"><script>alert(2)</script>");
        plan.sheet(3).notes = QStringLiteral("Standings <b>\r\nTeam\tR\tH\tE\r\nHawks\t3\t5\t1");
        plan.sheet(1).notes = QStringLiteral("Teams & coaches");
        // The schedule must come first because it rewrites the Games sheet. The row added
        // afterwards has no teams, and the score in row 1 then belongs to a scheduled game.
        LeagueSchedule::generateSchedule(plan, options("1"));
        plan.sheet(2).setRowCount(5);
        plan.sheet(2).setCell(1, 5, QStringLiteral("3"));

        QTemporaryDir dir;
        const QString path = dir.filePath("league.htm");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<HTML><BODY>old page</BODY></HTML>\r\n");
        old.close();
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        request.currentSheet = 3;
        request.path = path;
        request.append = true;
        request.formMailService = QStringLiteral("https://forms.example/mail");
        QVERIFY(LeagueWebPage::pageExists(path));
        const auto result = LeagueWebPage::writeLeaguePage(request);
        QVERIFY(result.written);
        // Sheets are written from Standings down to Teams, so with all three chosen the last one
        // is sheet 1.
        QCOMPARE(result.lastSheetWritten, 1);

        const QString page = readFile(path);
        QVERIFY(page.startsWith(QLatin1String("<HTML><BODY>old page</BODY></HTML>\r\n<HTML>\r\n<HEAD>\r\n<TITLE>")));
        QVERIFY(!page.contains(QLatin1String("<meta")));
        QVERIFY(!page.contains(QLatin1String("<script")));
        QVERIFY(page.contains(QLatin1String("value=\"x&quot;&gt;&lt;script&gt;alert(2)&lt;/script&gt;\"")));
        // The held notes follow the Standings table, and only that one.
        const QString held = QStringLiteral("Team\tR\tH\tE</p><p>Hawks\t3\t5\t1</p><p>\r\n");
        QCOMPARE(int(page.count(held)), 1);
        // The Games table follows Standings, so its first heading marks where the Standings part
        // must have ended.
        QVERIFY(page.indexOf(held) < page.indexOf(QLatin1String(">Date</td>")));

        const QStringList lines = parsedPage(path);
        if (lines.isEmpty())
            QSKIP("python3 with html5lib is not installed");
        // Four tables: the held notes' own, and the three sheets.
        QCOMPARE(lines.value(0), QStringLiteral("4 0"));
        // The parser has undone the escaping, so the names and the address appear as typed, with
        // their markup as plain text; blanks in team names have become underscores. The home side
        // of game 1 is the team with the script in its name, and since it has a score it gets no
        // box there. Row 4 has no teams, so both its boxes are named by the game number alone.
        const QStringList expected{
            "env_report REMOTE_HOST,REMOTE_ADDR,HTTP_USER_AGENT",
            "recipient x\"><script>alert(2)</script>",
            "redirect thankyou.htm",
            "subject Scores",
            "Q\"Bs_Game_1 ", // the home side scored: the visitors' box alone
            "Q\"Bs_Game_2 ",
            "Red_Hawks_Game_2 ",
            "Red_Hawks_Game_3 ",
            "Owls<script>alert(1)</script>_Game_3 ",
            "_Game_4 ",
            "_Game_4 ",
            "Submitted_By None",
            "None Submit Scores",
            "None Clear Form",
        };
        QCOMPARE(lines.mid(1), expected);
    }

    void failedWriteListsNothing()
    {
        PlanDocument plan = leagueOf({"Owls"});
        QTemporaryDir dir;
        LeagueWebPage::LeaguePageRequest request;
        request.plan = &plan;
        // The folder does not exist and the write must not create it. The failure has to show in
        // the result: an error number, no listed file, and a status text that does not claim
        // success.
        request.path = dir.filePath("no such folder/league.htm");
        const auto result = LeagueWebPage::writeLeaguePage(request);
        QVERIFY(!result.written);
        QVERIFY(result.errorNumber != 0);
        QVERIFY(result.filesMade.isEmpty());
        QCOMPARE(result.filesMadeLabel, QStringLiteral(" 0 HTML File(s) Made"));
        QCOMPARE(result.statusText, QStringLiteral("Problem Saving File.  Try Save As"));
        // The result used when no write was tried must not report success either.
        QVERIFY(LeagueWebPage::nothingWritten().statusText != QStringLiteral("File operation successful"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLeague)
#include "tst_league.moc"
