/*
 * Compiles reports over a small fixture team and compares the files with stored ones, then tests
 * the parts of a compile one by one. A Compile copies the fixture into a fresh app's data folder
 * and builds the request, and a test changes options or files before calling run, which writes
 * cmp.sts or, for a league summary, cmp.lea. Below that, GameSelector decides which games count,
 * ReadGameCells turns a stored line into figures, and ReportPageWriter turns figures into text.
 * Where there are two ways to one result, such as text against bytes, the tests hold them to the
 * same answer. Answers to message boxes are queued before the run that asks for them.
 */
#include "platform/bytechunks.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "reports/gameselection.h"
#include "reports/leaguesummary.h"
#include "reports/reportcompiler.h"
#include "reports/reportpagewriter.h"
#include "reports/reportrows.h"
#include "team/gamelistfile.h"
#include "team/teamfile.h"
#include "testapp.h"

#include <functional>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Ends in a slash because names are put straight after it. The expected reports lie here beside
// the input files.
const QString Fixture = QStringLiteral(TEST_DATA_DIR "/compiler/");
// The inputs alone; expected reports are not copied, so they can't be mistaken for a compile's own
// output. The files cmp.1 to cmp.5 are the stat files of the five roster entries, with Ann Carter
// in cmp.1, Ben Dale in cmp.2 and Cal Eng in cmp.3.
const QStringList FixtureFiles{"cmp.tm", "cmp.gam", "cmp.1", "cmp.2", "cmp.3", "cmp.4", "cmp.5"};

// The fixture team in a fresh App, and a compile request over it with a few stats shown:
// longest rush, passes, completions, carries, yards, yards per carry, completion %, tackles,
// games. Cut and traded players grouped.
struct Compile {
    // The request below keeps pointers to the lines, the options and this app's prompts, so a
    // Compile must stay where it was built: a copy's request would still point into the first one.
    TestApp t;
    TeamLines lines;
    ReportOptions options;
    CompileRequest request;

    Compile()
    {
        // Tests rewrite and delete these files, so they work on copies in the app's own data
        // folder.
        for (const QString &name : FixtureFiles)
            t.copyFixture(Fixture + name);
        lines.reset(50);
        TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("cmp.tm"), lines);

        // Flags are cleared and picks set to "0" before the chosen ones go on, so the app's
        // defaults have no say in which columns appear.
        options.flags.fill(0);
        for (int f : {ReportOptions::Offensive, ReportOptions::Defensive, ReportOptions::Rushing,
                      ReportOptions::Passing, ReportOptions::Abbreviated, ReportOptions::GamesPlayed,
                      ReportOptions::GroupCut})
            options.setFlag(f, 1);
        for (QString &pick : options.statPick)
            pick = QStringLiteral("0");
        // A stat is picked with the text "-1" and left out with "0". These eight codes and the
        // games column, which comes from the GamesPlayed flag, make the nine cells of the rows
        // expected below.
        for (int code : {15, 41, 44, 200, 211, 212, 229, 244})
            options.statPick[size_t(code)] = QStringLiteral("-1");

        request.dataFolder = t.dataFolder();
        request.teamFileName = QStringLiteral("cmp.tm");
        request.launchFolder = t.launchFolder();
        request.lines = &lines;
        // Fixed because the date is written into the league summary's first line, as 03-09-2026.
        request.today = QDate(2026, 3, 9);
        request.options = &options;
        request.prompts = &t.prompts();
    }

    // Runs the one request again on each call, so options changed between two calls take effect,
    // and a second report replaces the first at the same path.
    CompileResult run(const QString &subject, const QString &mode = QStringLiteral("reg"))
    {
        return CompileReport(request, subject, mode);
    }
    QString path(const QString &name) const { return t.dataFolder() + name; }
};

// The lines of a file, for messages that show where two files part.
void compareFiles(const QString &actual, const QString &expected)
{
    // Reads bytes rather than lines of text, so a difference in line ends or encoding counts as
    // well.
    const QByteArray a = readBytes(actual), e = readBytes(expected);
    if (a == e)
        return;
    // Going line by line makes the failure show the first line that differs instead of two whole
    // files. Past the end of the shorter list value() gives an empty line.
    const QList<QByteArray> al = a.split('\n'), el = e.split('\n');
    for (int n = 0; n < qMax(al.size(), el.size()); ++n)
        QCOMPARE(al.value(n), el.value(n));
    // Catches what the loop can't: "a" and "a\n" give the same lines there, since a missing line
    // equals an empty one.
    QCOMPARE(a, e);
}

// Builds a game list entry with the fields the selection reads. The opponent's name may carry "~H"
// or "~A" for home or away, and the default score of 1 to 0 makes the game a win.
GameListEntry game(const QString &opponent, const QString &date, const QString &type, const QString &own = "1",
                   const QString &their = "0")
{
    GameListEntry e;
    e.setField(2, opponent);
    e.setField(3, date);
    e.setField(5, own);
    e.setField(6, their);
    e.setField(9, type);
    return e;
}

} // namespace

class TestCompiler : public QObject {
    Q_OBJECT
private slots:
    void teamReportSumsTheCountedGames()
    {
        Compile c;
        const CompileResult r = c.run(QStringLiteral("TEAM"));
        QVERIFY(r.written);
        QCOMPARE(r.path, c.path(QStringLiteral("cmp.sts")));
        // With no type, date or place chosen, the filter label is plain "ALL".
        QCOMPARE(r.filter, QStringLiteral("ALL"));
        compareFiles(r.path, Fixture + QStringLiteral("team.sts"));
    }

    void allReportHasOneBlockPerPlayer()
    {
        Compile c;
        const CompileResult r = c.run(QStringLiteral("ALL"));
        QVERIFY(r.written);
        compareFiles(r.path, Fixture + QStringLiteral("all.sts"));
    }

    void playerReportWithDateWindowAndOneType()
    {
        Compile c;
        // The type and the window must both hold for a game to count, so this report tests the two
        // filters together.
        c.options.gameTypes = QStringLiteral(":Playoff:");
        // A date takes part when its tick is 1. The two places are the start and the end of the
        // window.
        c.options.dateTicks = {1, 1};
        c.options.dates = {QStringLiteral("9/10/25"), QStringLiteral("10/31/25")};
        c.options.setFlag(ReportOptions::ShowNumbers, 1);
        c.options.setFlag(ReportOptions::ShowGameTypes, 1);
        const CompileResult r = c.run(QStringLiteral("Cal Eng"));
        QVERIFY(r.written);
        // The label puts the types in capitals and joins its parts with ")(", leaving the outer
        // brackets to whoever shows it.
        QCOMPARE(r.filter, QStringLiteral(":PLAYOFF:)(9/10/25-10/31/25"));
        compareFiles(r.path, Fixture + QStringLiteral("player-window.sts"));
    }

    void separateReportsSplitIntoPartsAndPutTheBoxesBack()
    {
        Compile c;
        c.options.setFlag(ReportOptions::Defensive, 0);
        c.options.setFlag(ReportOptions::SeparateReports, 1);
        c.options.setFlag(ReportOptions::Receiving, 0);
        // A copy taken before the run, since splitting into parts must leave the caller's own
        // flags as they were.
        const auto before = c.options.flags;
        QStringList progress;
        // Returning false lets the compile go on; true would cancel it.
        c.request.progress = [&](int percent, const QString &text) {
            progress << QString::number(percent) + QLatin1Char(' ') + text;
            return false;
        };
        const CompileResult r = c.run(QStringLiteral("TEAM"));
        QVERIFY(r.written);
        compareFiles(r.path, Fixture + QStringLiteral("split.sts"));
        QCOMPARE(c.options.flags, before);
        // Team lines 3 to 7 of 7: every page is made in one walk of the roster.
        QCOMPARE(progress.size(), 5);
        // The percentage is the team line over the line count: 3 of 7 is 42.9, shown as 43, and 7
        // of 7 is 100.
        QCOMPARE(progress.first(), QStringLiteral("43 Compiling data for TEAM"));
        QCOMPARE(progress.last(), QStringLiteral("100 Compiling data for TEAM"));
    }

    void pagePlan_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("markers");
        // The numbers are option flags. Returns and kicking share one page, so five sections give
        // four markers.
        QTest::newRow("all five") << QList<int>{0, 1, 2, 3, 4, 18, 22}
                                  << QStringList{":next:Offensive", ":next:Defensive", ":next:Kicking/Returns",
                                                 ":next:Penalties"};
        QTest::newRow("returns kicking penalties") << QList<int>{2, 3, 4}
                                                   << QStringList{":next:Kicking/Returns", ":next:Penalties"};
        // With the kicking section's parts ticked, the pages are named after the parts instead of
        // the section.
        QTest::newRow("kicking parts") << QList<int>{3, 23, 25} << QStringList{":next:Field Goals", ":next:Punts"};
        // A single section needs no split, so its report carries no marker.
        QTest::newRow("one section") << QList<int>{1} << QStringList{};
    }

    void pagePlan()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, markers);
        Compile c;
        c.options.flags.fill(0);
        // With all stats picked, no page can drop out for want of columns, and the ticked sections
        // alone decide the plan.
        for (QString &pick : c.options.statPick)
            pick = QStringLiteral("-1");
        c.options.setFlag(ReportOptions::SeparateReports, 1);
        c.options.setFlag(ReportOptions::GamesPlayed, 1);
        for (int f : ticked)
            c.options.setFlag(f, 1);
        const auto before = c.options.flags;
        const CompileResult r = c.run(QStringLiteral("TEAM"));
        QVERIFY(r.written);
        QStringList found;
        // Markers are gathered in file order, so the comparison checks the order of the pages as
        // well as their names.
        for (const QString &line : TextFileReader::readAllOrThrow(r.path)) {
            if (line.startsWith(QLatin1String(":next:")))
                found << line;
        }
        QCOMPARE(found, markers);
        QCOMPARE(c.options.flags, before);
    }

    void leagueSummaryIsStoredEncoded()
    {
        Compile c;
        const CompileResult r = c.run(QStringLiteral("TEAM"), QStringLiteral("LEAGUE"));
        QVERIFY(r.written);
        QCOMPARE(r.path, c.path(QStringLiteral("cmp.lea")));
        const QStringList stored = TextFileReader::readAllOrThrow(r.path);
        // The heading, the team's record and four rows: two players, "Others" and the team totals.
        QCOMPARE(stored.size(), 6);
        // Written out by hand: "|Valley Owls|03-09-2026|".
        QCOMPARE(stored[0], QStringLiteral(" 124, 86, 97, 108, 108, 101, 121, 32, 79, 119, 108, 115, 124, 48, 51, 45, "
                                           "48, 57, 45, 50, 48, 50, 54, 124,"));
        // Read as raw bytes to show that the codes themselves are in the file, with the blank in
        // front of the first one kept.
        QVERIFY(readBytes(r.path).startsWith(" 124, 86, 97,"));

        QStringList plain;
        // Decoding goes through the program's own reader of these lines, so writer and reader are
        // held to one format.
        for (const QString &line : stored) {
            QString text, error;
            QVERIFY2(LeagueSummary::decodeLine(line, text, &error), qPrintable(error));
            plain << text;
        }
        QCOMPARE(plain[1], QStringLiteral("Valley Owls:2025 Wins=  2 Losses=  1 Ties=  1 Scored=  39 Given=  38"));
        // The same record line in its stored form: "Vall" is 86, 97, 108, 108, each with a blank
        // in front and a comma behind, and the twentieth character is the first digit of the next
        // code.
        QCOMPARE(stored[1].left(20), QStringLiteral(" 86, 97, 108, 108, 1"));

        // Every code 1 to 260 in code order, percentages times 100.
        struct Row {
            QString name, second;
            QMap<int, QString> cells;
        };
        // A few cells to check in each row, by code. The carries under 200 add up, 6 + 31 + 6 =
        // 43, while the games under 258 don't: the team's 4 is its own count and not 3 + 4 + 2.
        // Ann's 57.8 is 26 completions in 45 passes.
        const QList<Row> rows{
            {"Ann Carter", "Valley Owls:2025", {{15, "8"}, {41, "45"}, {200, "6"}, {212, "3.3"}, {229, "57.8"}, {258, "3"}}},
            {"Cal Eng", "Valley Owls:2025", {{15, "20"}, {200, "31"}, {211, "121"}, {229, "0.0"}, {258, "4"}}},
            {"Others", "", {{200, "6"}, {244, "3.5"}, {258, "2"}, {201, "3.0"}}},
            {"Valley Owls", "Team Totals:2025", {{200, "43"}, {212, "3.9"}, {229, "57.8"}, {244, "8.5"}, {258, "4"}, {214, ".0"}}},
        };
        for (int n = 0; n < rows.size(); ++n) {
            QStringList cells = plain[n + 2].split(QLatin1Char('\t'));
            QCOMPARE(cells.takeFirst(), rows[n].name);
            // The "Others" row has no second name, so nothing is taken off before its figures are
            // counted.
            if (!rows[n].second.isEmpty())
                QCOMPARE(cells.takeFirst(), rows[n].second);
            // 260 codes, and one empty cell after the tab that closes the row.
            QCOMPARE(cells.size(), 261);
            QCOMPARE(cells.last(), QString());
            // The names are gone from the front by now, so code n stands at index n - 1.
            for (auto it = rows[n].cells.begin(); it != rows[n].cells.end(); ++it)
                QCOMPARE(cells[it.key() - 1], it.value());
        }
    }

    void gameFiveHundredAndOneCounts()
    {
        Compile c;
        QStringList list;
        // The whole list is replaced by games that count, which brings in game 3 too: the
        // fixture's list has it deleted.
        for (int n = 1; n <= 501; ++n)
            list << game(QStringLiteral("Opp%1~H").arg(n), "09/06/25", "Season").lines();
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.gam")), list);
        QStringList ann = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        // A stat file holds one line at the top, then a "Game# |n" line and a line of figures for
        // each game. Index 2 is game 1's figures, so game 501 repeats them.
        ann << QStringLiteral("Game# |501") << ann[2];
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), ann);

        const CompileResult r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        const QStringList lines = TextFileReader::readAllOrThrow(r.path);
        // The row equals game 1's apart from its number and opponent. In the totals, passes are 20
        // + 15 + 30 + 10 + 20 = 95 and completions 38, which gives the 0.4.
        QVERIFY(lines.contains(QStringLiteral("501 Opp501\t8\t20\t12\t2\t10\t5.0\t0.6\t1.0\t1\t")));
        // Games 1, 2, 3, 5 and 501 all count now that nothing is deleted.
        QVERIFY(lines.contains(QStringLiteral("Totals\t8\t95\t38\t17\t30\t1.8\t0.4\t5.0\t5\t")));
    }

    // A game number written other than plainly still names its game, and its row shows the
    // number as written; the plain numbers of the next player are not taken for it.
    void gameNumbersInOtherForms()
    {
        Compile c;
        QStringList ann = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        // The number lines of games 1, 2 and 5 stand at 1, 3 and 7, since each game takes two
        // lines after the first.
        ann[1] = QStringLiteral("Game# |01");
        ann[3] = QStringLiteral("Game# |2 ");
        ann[7] = QStringLiteral("Game# |5.2");
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), ann);
        const CompileResult r = c.run(QStringLiteral("ALL"));
        QVERIFY(r.written);
        const QStringList lines = TextFileReader::readAllOrThrow(r.path);
        const QStringList expected = TextFileReader::readAllOrThrow(Fixture + QStringLiteral("all.sts"));
        QCOMPARE(lines.size(), expected.size());
        QCOMPARE(lines[4], QStringLiteral("01 Lakers\t8\t20\t12\t2\t10\t5.0\t0.6\t1.0\t1\t"));
        // "2 " with its blank gives the same row as "2", so this one is compared with the stored
        // report.
        QCOMPARE(lines[5], expected[5]);
        // The fraction is ignored in finding the game, which is number 5, but stays in the row.
        QCOMPARE(lines[6], QStringLiteral("5.2 Wolves\t7\t10\t5\t3\t12\t4.0\t0.5\t2.0\t1\t"));
        // From the totals on nothing may differ, the blocks of the other players included.
        for (int n = 7; n < lines.size(); ++n)
            QCOMPARE(lines[n], expected[n]);
    }

    void noGameListWritesNothing()
    {
        Compile c;
        QFile::remove(c.path(QStringLiteral("cmp.gam")));
        // An older report is put in place first, to show that a compile that can't start leaves it
        // alone.
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.sts")), {QStringLiteral("old report")});
        const QByteArray old = readBytes(c.path(QStringLiteral("cmp.sts")));
        // The answer is queued ahead because the message box comes up inside the run.
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("NO GAME DATA AVAILABLE"));
        const CompileResult r = c.run(QStringLiteral("TEAM"));
        QVERIFY(!r.written);
        QCOMPARE(readBytes(c.path(QStringLiteral("cmp.sts"))), old);
        QCOMPARE(c.t.prompts().lastMessage(),
                 QStringLiteral("NO GAME DATA AVAILABLE\n\nSelect <Games> to add/edit game data"));
    }

    void cancelIsNotAReport()
    {
        Compile c;
        int calls = 0;
        // Counts the calls and cancels on the second, when the first player's row has been made.
        c.request.progress = [&](int, const QString &) { return ++calls == 2; };
        QVERIFY(!c.run(QStringLiteral("TEAM")).written);
        // Progress isn't asked again after it has said to stop.
        QCOMPARE(calls, 2);

        // A cancelled league summary stays plain, as far as it got.
        calls = 0;
        // The counter is back at 0, as the callback holds it by reference and would otherwise have
        // passed 2 without cancelling.
        QVERIFY(!c.run(QStringLiteral("TEAM"), QStringLiteral("LEAGUE")).written);
        const QByteArray lea = readBytes(c.path(QStringLiteral("cmp.lea")));
        QVERIFY(lea.startsWith("|Valley Owls|03-09-2026|\r\nValley Owls:2025 Wins=  2 Losses=  1 Ties=  1 Scored=  39 "
                               "Given=  38\r\nAnn Carter\tValley Owls:2025\t"));
        // The heading, the record and Ann Carter's row. The second player was cancelled before his
        // row, and the encoding, which comes after the rows, wasn't reached.
        QCOMPARE(lea.count("\r\n"), 3);
    }

    void noStatSelectedGivesZero()
    {
        Compile c;
        for (QString &pick : c.options.statPick)
            pick = QStringLiteral("0");
        // The games column is a column by itself, so it has to go too before the report has none.
        c.options.setFlag(ReportOptions::GamesPlayed, 0);
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are no stats selected"));
        const CompileResult r = c.run(QStringLiteral("TEAM"));
        // The subject comes back as "0", which tells this outcome from other reports that weren't
        // written.
        QCOMPARE(r.subject, QStringLiteral("0"));
        QVERIFY(!r.written);
        QVERIFY(!QFile::exists(c.path(QStringLiteral("cmp.sts"))));
    }

    void allReportSkipsAPlayerWithoutFile()
    {
        Compile c;
        QFile::remove(c.path(QStringLiteral("cmp.2")));
        // The warning for the missing file is answered, and the report goes on with the next
        // player.
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("There is no data for Ben Dale"));
        const CompileResult r = c.run(QStringLiteral("ALL"));
        QVERIFY(r.written);
        QCOMPARE(c.t.prompts().messages().size(), 1);
        const QStringList lines = TextFileReader::readAllOrThrow(r.path);
        QVERIFY(!lines.contains(QStringLiteral("2025 Valley Owls Stats for Ben Dale (ALL)")));
        QVERIFY(lines.contains(QStringLiteral("2025 Valley Owls Stats for Cal Eng (ALL)")));
        // "Opponents" is a roster entry like the players and has its own block.
        QVERIFY(lines.contains(QStringLiteral("2025 Valley Owls Stats for Opponents (ALL)")));
    }

    // The same missing file that costs a report on all players one block leaves a single player's
    // report with nothing, so none is written.
    void playerWithoutFileEndsHisReport()
    {
        Compile c;
        QFile::remove(c.path(QStringLiteral("cmp.3")));
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("There is no data for Cal Eng"));
        QVERIFY(!c.run(QStringLiteral("Cal Eng")).written);
    }

    void badStatLinesWarnAndGoOn()
    {
        Compile c;
        const QStringList ann = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        // A stray line before game 2, and a game numbered 0.
        QStringList lines{ann[0], ann[1], ann[2], QStringLiteral("stray"), ann[3], ann[4],
                          QStringLiteral("Game# |0"), ann[2]};
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), lines);
        // Two warnings in the order the file gives cause for them: the stray line, then the number
        // 0.
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad data order found in Ann Carter Stats before game 1"));
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad game number found in Ann Carter"));
        const CompileResult r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        // Games 1 and 2 are still summed: 20 + 15 = 35 passes, 12 + 9 = 21 completions and 0.6
        // between them, 8 yards on 3 carries for 2.7, and 2 games.
        QVERIFY(TextFileReader::readAllOrThrow(r.path).contains(
            QStringLiteral("Totals\t8\t35\t21\t3\t8\t2.7\t0.6\t2.0\t2\t")));
    }

    // Blank lines a text editor left in a stat file, between a game's number and its line and
    // at the end, give no warning and the same report as the file without them; those at the
    // end were a "Bad data order" at every compile, and one before a game's line lost the game.
    void blankStatLinesChangeNothing()
    {
        Compile c;
        // The untouched file is compiled first, to give the report that the edited one must match.
        const CompileResult clean = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(clean.written);
        const QStringList report = TextFileReader::readAllOrThrow(clean.path);
        QStringList lines = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        QVERIFY(lines.size() >= 5);
        // The first insert parts game 1's number from its figures and moves the rest down one, so
        // game 2's figures are at 5. The next two go in there, a tab and then blanks, between that
        // game's number and its figures.
        lines.insert(2, QString());
        lines.insert(5, QStringLiteral("  "));
        lines.insert(5, QStringLiteral("\t"));
        lines << QString() << QStringLiteral(" ");
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), lines);
        const CompileResult r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        // No answer was queued and no message came, and the result isn't marked as having a data
        // problem either.
        QCOMPARE(c.t.prompts().messages().size(), 0);
        QVERIFY(!r.dataProblem);
        QCOMPARE(TextFileReader::readAllOrThrow(r.path), report);
    }

    // A split report reads each stat file once: its warnings come once, not once a page, and a
    // file cut short shows the first page's rows up to the failure and no later page.
    void splitReportReadsEachStatFileOnce()
    {
        Compile c;
        // The fixture has the offensive and the defensive section on, so this gives two pages.
        c.options.setFlag(ReportOptions::SeparateReports, 1);
        const QStringList ann = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")),
                                    {ann[0], ann[1], ann[2], QStringLiteral("stray"), ann[3], ann[4]});
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad data order found in Ann Carter Stats before game 1"));
        CompileResult r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        // One message for two pages shows that the second page was made from figures already read.
        QCOMPARE(c.t.prompts().messages().size(), 1);
        const QStringList split = TextFileReader::readAllOrThrow(r.path);
        QCOMPARE(split.count(QStringLiteral(":next:Offensive")), 1);
        QCOMPARE(split.count(QStringLiteral(":next:Defensive")), 1);
        // Each finished page closes with its key, so two pages have two.
        QCOMPARE(split.count(QStringLiteral(":KEY:")), 2);

        // The file now ends after game 2's number, with no figures to follow it.
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), {ann[0], ann[1], ann[2], QStringLiteral("Game# |2")});
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("Error  62 on line 0 with "));
        r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        // Messages add up over both runs: one from the stray line and one from the short file.
        QCOMPARE(c.t.prompts().messages().size(), 2);
        const QStringList cut = TextFileReader::readAllOrThrow(r.path);
        QCOMPARE(cut.first(), QStringLiteral(":next:Offensive"));
        // With the figures incomplete, neither the second page nor the first page's key is
        // written, and the report ends with the last row that could be read.
        QVERIFY(!cut.contains(QStringLiteral(":next:Defensive")));
        QVERIFY(!cut.contains(QStringLiteral(":KEY:")));
        QVERIFY(cut.last().startsWith(QStringLiteral("1 Lakers\t")));
    }

    // A game line cut short shows 0 for the cells it lacks, not those of an earlier player's
    // line read before it (Ann Carter's second game passed 15 times, completing 9).
    void shortGameLineShowsZeros()
    {
        Compile c;
        QStringList ben = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.2")));
        // His game 2 keeps its first twenty cells: the longest gain stays, passes and completions go.
        ben[4] = ben[4].section(QLatin1Char('|'), 0, 21);
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.2")), ben);
        const CompileResult r = c.run(QStringLiteral("ALL"));
        QVERIFY(r.written);
        // A short line gives no message, so this mark is how a caller learns of it.
        QVERIFY(r.dataProblem);
        const QStringList lines = TextFileReader::readAllOrThrow(r.path);
        const qsizetype block = lines.indexOf(QStringLiteral("2025 Valley Owls Stats for Ben Dale (ALL)"));
        QVERIFY(block > 0);
        // The label and the first three cells: the longest gain is still 4, while passes and
        // completions are 0 instead of Ann Carter's 15 and 9.
        QCOMPARE(lines[block + 4].section(QLatin1Char('\t'), 0, 3), QStringLiteral("2 Hornets\t4\t0\t0"));
    }

    void statFileCutShortShowsWhatWasRead()
    {
        Compile c;
        QStringList ann = TextFileReader::readAllOrThrow(c.path(QStringLiteral("cmp.1")));
        // Game 1 stays complete, and the file stops right after the number of game 2.
        ann = ann.mid(0, 3) << QStringLiteral("Game# |2");
        TextFileWriter().writeLines(c.path(QStringLiteral("cmp.1")), ann);
        c.t.prompts().answerMsg(Answer::OK, QStringLiteral("Error  62 on line 0 with "));
        const CompileResult r = c.run(QStringLiteral("Ann Carter"));
        QVERIFY(r.written);
        // The message names the game that was being read, so the user knows where to look in the
        // file.
        QVERIFY(c.t.prompts().lastMessage().endsWith(QStringLiteral("For game number 2")));
        QVERIFY(TextFileReader::readAllOrThrow(r.path).contains(
            QStringLiteral("1 Lakers\t8\t20\t12\t2\t10\t5.0\t0.6\t1.0\t1\t")));
    }

    void gameTypeList_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("part");
        QTest::newRow("none") << "" << "ALL";
        QTest::newRow("All") << "All" << "ALL";
        // An entry "all" anywhere in the list, in small letters or capitals, outweighs the types
        // beside it.
        QTest::newRow("all among others") << ":Season:all:" << "ALL";
        // The word has to be a whole entry: "All-Star" starts with it and is still a type.
        QTest::newRow("All-Star is a type") << ":All-Star:" << ":ALL-STAR:";
        QTest::newRow("two types") << ":League:Practice:" << ":LEAGUE:PRACTICE:";
        // A single type without colons gets them, so later searches can look for the name between
        // two colons.
        QTest::newRow("no colons") << "League" << ":LEAGUE:";
    }

    void gameTypeList()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, part);
        QCOMPARE(FilterLabel::gameTypePart(chosen), part);
    }

    void gameSelection_data()
    {
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("gameType");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("counted");
        // A forfeit counts under the type in front of the word, here "League".
        QTest::newRow("league forfeit under league") << ":League:" << "" << "" << "League Forfeit" << "" << true;
        QTest::newRow("bare forfeit is not every type") << ":Season:" << "" << "" << "Forfeit" << "" << false;
        QTest::newRow("bare forfeit in all") << "ALL" << "" << "" << "Forfeit" << "" << true;
        QTest::newRow("type prefix is not the type") << ":Season:" << "" << "" << "Sea" << "" << false;
        QTest::newRow("case ignored") << ":SEASON:" << "" << "" << "season" << "" << true;
        // The colon also parts the list, so a type that holds one must be found whole and not
        // piece by piece.
        QTest::newRow("type with a colon") << ":Playoffs: Round 1:" << "" << "" << "Playoffs: Round 1" << "" << true;
        QTest::newRow("type with a colon among two")
            << ":Season:Playoffs: Round 1:" << "" << "" << "Playoffs: Round 1" << "" << true;
        QTest::newRow("colon type's forfeit")
            << ":Playoffs: Round 1:" << "" << "" << "Playoffs: Round 1 Forfeit" << "" << true;
        // A deleted game stays out even when all types are chosen.
        QTest::newRow("deleted never") << "ALL" << "" << "" << "deleted" << "" << false;
        QTest::newRow("on the from day") << "ALL" << "9/1/25" << "" << "Season" << "09/01/25" << true;
        QTest::newRow("day before") << "ALL" << "9/2/25" << "" << "Season" << "09/01/25" << false;
        QTest::newRow("on the to day") << "ALL" << "" << "9/1/25" << "Season" << "09/01/25" << true;
        // Two-digit years from 30 on belong to the 1900s and those below to the 2000s: 29 is 2029
        // and comes after 1999.
        QTest::newRow("29 is after 99") << "ALL" << "1/1/99" << "" << "Season" << "01/01/29" << true;
        // Both years are in the 1900s here, so the last day of 1949 falls before a window that
        // starts in 1950.
        QTest::newRow("49 is before 50") << "ALL" << "1/1/50" << "" << "Season" << "12/31/49" << false;
        // 30 is 1930 and 29 is 2029, so a game of 1930 lies before the end of the window.
        QTest::newRow("30 is before 29") << "ALL" << "" << "12/31/29" << "Season" << "01/01/30" << true;
        QTest::newRow("four-digit year") << "ALL" << "9/2/2025" << "" << "Season" << "09/01/25" << false;
        QTest::newRow("year first") << "ALL" << "2025-09-02" << "" << "Season" << "09/01/25" << false;
        QTest::newRow("year first, to") << "ALL" << "" << "2025-09-02" << "Season" << "09/01/25" << true;
        // A ticked date that can't be read counts no game; it isn't passed over as if it had been
        // left empty.
        QTest::newRow("from no date") << "ALL" << "abc" << "" << "Season" << "09/01/25" << false;
        QTest::newRow("to no date") << "ALL" << "" << "Sept 10" << "Season" << "09/01/25" << false;
    }

    void gameSelection()
    {
        QFETCH(QString, types);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, gameType);
        QFETCH(QString, date);
        QFETCH(bool, counted);
        ReportOptions options;
        // An empty date in the row leaves its tick off, so that side of the window is open.
        options.dateTicks = {from.isEmpty() ? 0 : 1, to.isEmpty() ? 0 : 1};
        options.dates = {from, to};
        // No prompts are given, so an unreadable date has nowhere to put its warning and the game
        // is simply refused.
        GameSelector selector(options, FilterLabel::gameTypePart(types), nullptr);
        ReportRecord record;
        const QString label = selector.examine(game(QStringLiteral("Lions~H"), date, gameType), record);
        QCOMPARE(label != GameRowLabels::skipMark(), counted);
        // The score is the default 1 to 0, so a counted game adds exactly one win and a skipped
        // one must leave the record alone.
        QCOMPARE(record.Wins, counted ? 1 : 0);
    }

    void recordCountsPlayedGamesOnly()
    {
        ReportOptions options;
        options.flags.fill(0);
        // Home games off and away games on.
        options.homeAway = {0, 1};
        GameSelector selector(options, QStringLiteral("ALL"), nullptr);
        ReportRecord record;
        QCOMPARE(selector.examine(game("Lions~H", "", "Season", "3", "0"), record), GameRowLabels::skipMark());
        // A score of 0 to 0 is taken as not yet played: the game gets its row but isn't added to
        // the record.
        QCOMPARE(selector.examine(game("Bears~A", "", "Season", "0", "0"), record), QStringLiteral("Bears"));
        // A name without "~" is neither home nor away and passes this filter. Of "12:30" the part
        // before the colon counts, so 12 beats 7.
        QCOMPARE(selector.examine(game("Cubs", "", "Season", "12:30", "7"), record), QStringLiteral("Cubs"));
        // A forfeit at 0 to 0 does count, as a tie, which a plain game with that score does not.
        QCOMPARE(selector.examine(game("Rams~A", "", "Season Forfeit", "0", "0"), record), QStringLiteral("Rams"));
        // Cubs as the win and Rams as the tie; Lions were skipped and Bears were not played.
        QCOMPARE(record.Wins + record.Losses + record.Ties, 2);
        QCOMPARE(record.Wins, 1);
        QCOMPARE(record.Ties, 1);
        QCOMPARE(record.PointsFor, 12.0);
        QCOMPARE(FilterLabel::homeAwayPart(options), QStringLiteral(")(Away"));
    }

    void invalidDateWarnsOnce()
    {
        ReportOptions options;
        options.dateTicks = {1, 0};
        options.dates = {QStringLiteral("13/45/25"), QString()};
        ScriptedPrompts prompts;
        prompts.answerMsg(Answer::OK, QStringLiteral("an invalid date value was entered"));
        GameSelector selector(options, QStringLiteral("ALL"), &prompts);
        ReportRecord record;
        // A date that can't be read skips the game. The second game is skipped as well but must
        // not warn again.
        QCOMPARE(selector.examine(game("A", "09/01/25", "Season"), record), GameRowLabels::skipMark());
        QCOMPARE(selector.examine(game("B", "09/02/25", "Season"), record), GameRowLabels::skipMark());
        QCOMPARE(prompts.messages().size(), 1);
    }

    // The warning's mark outlives one compile: the next report of the session stays quiet.
    void invalidDateWarnsOncePerSession()
    {
        Compile c;
        c.options.dateTicks = {1, 0};
        c.options.dates = {QStringLiteral("13/45/25"), QString()};
        ScriptedPrompts prompts;
        c.request.prompts = &prompts;
        prompts.answerMsg(Answer::OK, QStringLiteral("an invalid date value was entered"));
        c.run(QStringLiteral("TEAM"));
        // The mark is kept in the options, which both runs share, and not in the selector made for
        // one compile.
        QCOMPARE(c.options.dateWarningMark, QStringLiteral("T"));
        // The first run's count is the measure, as the second must add nothing to it.
        const qsizetype shown = prompts.messages().size();
        QVERIFY(shown >= 1);
        c.run(QStringLiteral("TEAM"));
        QCOMPARE(prompts.messages().size(), shown);
    }

    // A stored game line read from text and from its bytes: the position fields are skipped,
    // cell 0 is code 199, odd cells are read the long way, a short line says so.
    void gameLine_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QList<float>>("expected"); // codes 199, 1, 2, 3
        // These go into cells 0 to 3, which are codes 199, 1, 2 and 3.
        const QStringList plain{"7", "12", "-3", "0"};
        QTest::newRow("plain") << "Quarterback|Safety|" << plain << 145 << true << QList<float>{7, 12, -3, 0};
        // Blanks around a figure are dropped, a fraction is kept, and "&H10" is read as
        // hexadecimal, 16.
        QTest::newRow("odd cells") << "QB||" << QStringList{" 4 ", "1.5", "&H10", "1234567890"} << 145 << true
                                   << QList<float>{4, 1.5f, 16, 1234567890.0f};
        // The ellipsis is one byte in code page 1252 and lies outside Latin-1, so the positions
        // must be skipped correctly in that encoding too.
        QTest::newRow("letters of a name") << QStringLiteral("D\u00e9fense\u2026|Safety|") << plain << 145 << true
                                           << QList<float>{7, 12, -3, 0};
        // The fourth figure isn't in this line, so its 0 is what the vector held before.
        QTest::newRow("cut short") << "QB||" << plain << 3 << false << QList<float>{7, 12, -3, 0};
        // An empty cell and a sign without digits both read as 0, and zeros in front change
        // nothing.
        QTest::newRow("empty, bare sign, zeros in front")
            << "QB||" << QStringList{"", "-", "-12", "0007"} << 145 << true << QList<float>{0, 0, -12, 7};
        QTest::newRow("long cells across blocks")
            << "QB|DB|" << QStringList{"123456789", "-98765432", "1234567890123", "12345678901234567"} << 145
            << true << QList<float>{123456789.0f, -98765432.0f, 1234567890123.0f, 12345678901234567.0f};
    }
    void gameLine()
    {
        QFETCH(QString, head);
        QFETCH(QStringList, first);
        QFETCH(int, cells);
        QFETCH(bool, whole);
        QFETCH(QList<float>, expected);
        QStringList values = first;
        // The remaining cells hold their own index, so a cell read one place off shows at once.
        while (values.size() < 145)
            values << QString::number(values.size());
        QString line = head;
        for (int i = 0; i < cells; ++i)
            line += values[i] + QLatin1Char('|');
        // Without its closing bar the third cell runs to the end of the line, which is how a file
        // that breaks off looks.
        if (cells < 145)
            line.chop(1);
        StatVector fromText{}, fromBytes{};
        const QByteArray bytes = Cp1252::encode(line);
        QCOMPARE(ReadGameCells(QStringView(line), fromText), whole);
        QCOMPARE(ReadGameCells(QByteArrayView(bytes), fromBytes), whole);
        // Compares the whole vectors, so a code that one way writes and the other doesn't is
        // caught too.
        QCOMPARE(fromBytes, fromText);
        QCOMPARE((QList<float>{fromText[199], fromText[1], fromText[2], fromText[3]}), expected);
        // The last cell must hold 144, which proves that no cell was lost or counted twice on the
        // way.
        if (whole)
            QCOMPARE(fromText[144], 144.0f);
    }

    // Lines of mostly "0|" and other one-digit cells, as stored lines are, read the same as
    // text and as bytes: a figure at the edges of each run, odd zeros, the characters on either
    // side of the digits and of the bar, and lines cut short among zeros and among digits.
    void zeroRunsReadAlike()
    {
        QList<QStringList> lines;
        const QStringList zeros(145, QStringLiteral("0"));
        QStringList digits;
        // Steps of 7 go through all ten digits before one repeats: 0, 7, 4, 1, 8, 5, 2, 9, 6, 3.
        for (int cell = 0; cell <= 144; ++cell)
            digits << QString::number((cell * 7) % 10);
        lines << zeros << digits;
        for (const QStringList &run : {zeros, digits}) {
            // Both ends of the line, and places at and next to multiples of four and eight, where
            // reading in blocks would change over.
            for (int at : {0, 1, 4, 7, 8, 9, 12, 15, 16, 17, 136, 137, 140, 143, 144}) {
                // A longer figure moves all that follows it. "/" and ":" stand just before "0" and
                // just after "9" in ASCII, and "{" and "}" come right after the bar.
                for (const char *odd : {"-25", "10", ":", "/", "5{", "5}"}) {
                    QStringList cells = run;
                    cells[at] = QLatin1String(odd);
                    lines << cells;
                }
            }
        }
        QStringList odd = zeros;
        odd[9] = QStringLiteral("00");
        odd[10] = QStringLiteral("0 ");
        odd[11] = QStringLiteral(" 0");
        odd[12] = QString();
        lines << odd;
        for (const QStringList &cells : std::as_const(lines)) {
            const QString line = QStringLiteral("QB||") + cells.join(QLatin1Char('|')) + QLatin1Char('|');
            StatVector fromText{}, fromBytes{};
            fromBytes.fill(7); // every cell is written, zeros too
            QVERIFY(ReadGameCells(QStringView(line), fromText));
            QVERIFY(ReadGameCells(QByteArrayView(line.toLatin1()), fromBytes));
            // Goes code by code because the vectors were filled differently: codes that no cell
            // belongs to still hold 7 in one and 0 in the other.
            for (int cell = 0; cell <= 144; ++cell) {
                const size_t code = size_t(cell == 0 ? 199 : cell);
                QCOMPARE(fromBytes[code], fromText[code]);
            }
        }
        for (const QStringList &run : {zeros, digits}) {
            // A hundred cells and no closing bar, so the line ends inside a run. Both vectors
            // start at zero here and can be compared whole.
            const QString cut = QStringLiteral("QB||") + run.mid(0, 100).join(QLatin1Char('|'));
            StatVector fromText{}, fromBytes{};
            QVERIFY(!ReadGameCells(QStringView(cut), fromText));
            QVERIFY(!ReadGameCells(QByteArrayView(cut.toLatin1()), fromBytes));
            QCOMPARE(fromBytes, fromText);
        }
        // A line of one-digit cells gives each its digit.
        const QString line = QStringLiteral("QB||") + digits.join(QLatin1Char('|')) + QLatin1Char('|');
        StatVector fromBytes{};
        QVERIFY(ReadGameCells(QByteArrayView(line.toLatin1()), fromBytes));
        for (int cell = 1; cell <= 144; ++cell)
            QCOMPARE(fromBytes[size_t(cell)], float((cell * 7) % 10));
        // Cell 0 is checked by itself, since it goes to code 199 and not to code 0.
        QCOMPARE(fromBytes[199], 0.0f);
    }

    // The position fields before the cells are skipped alike as text and as bytes, whatever
    // follows the first bar: blanks alone, a second position, a cell, or no bar at all.
    void lineHeadsReadAlike()
    {
        const QStringList lines{"",         "QB",       "|",          "QB|",         "QB| \t ",     "QB|\v\f\r",
                                "QB|DB",    "QB|DB|",   "QB|DB|7|8",  "QB| 7|8|",    "QB||5|6|",    "|DB|3|",
                                "QB|x \t|2", "QB|  DB |4|", "QB|\t9|", "QB|DB|" + QStringList(145, "1").join('|') + "|"};
        for (const QString &line : lines) {
            StatVector fromText{}, fromBytes{};
            // Both start from 3 rather than 0, so the two ways must also agree on which codes they
            // leave unwritten.
            fromText.fill(3);
            fromBytes.fill(3);
            const bool text = ReadGameCells(QStringView(line), fromText);
            const bool bytes = ReadGameCells(QByteArrayView(line.toLatin1()), fromBytes);
            // The line is given as the message, as the inputs differ by little more than a blank
            // or a bar.
            QVERIFY2(text == bytes, qPrintable(line));
            QVERIFY2(fromBytes == fromText, qPrintable(line));
        }
    }

    // A line read as bytes tells whether its figures are steady: every cell 0, -0 or from 2^-10
    // to 2^24, one odd cell among zeros or among plain figures, a line with a letter beyond
    // ASCII read as text, and a line cut short.
    void steadyLines()
    {
        // The bounds themselves are steady: 16777216 is 2^24 and 0.0009765625 is 2^-10. 16777218
        // is the next number a float can hold above the first, and any figure below zero is out.
        const struct {
            const char *cell;
            bool steady;
        } cases[] = {{"0", true},         {"-0", true},        {"7", true},          {"16777216", true},
                     {"0.5", true},       {"0.0009765625", true}, {"-3", false},       {"0.0009", false},
                     {"16777218", false}, {"999999999", false}, {"1e9", false},       {"-0.5", false}};
        for (const auto &c : cases) {
            // The first cell, one at the start of a later block of eight, and the last.
            for (int at : {0, 8, 144}) {
                for (const bool plain : {false, true}) {
                    QStringList cells(145, QStringLiteral("0"));
                    if (plain) {
                        // Each third cell gets a whole number below 40, which is steady, so the
                        // odd cell alone decides the answer.
                        for (int k = 0; k < 145; k += 3)
                            cells[k] = QString::number(k % 40);
                    }
                    cells[at] = QString::fromLatin1(c.cell);
                    for (const QString &head : {QStringLiteral("QB||"), QStringLiteral("QB|D\u00c9|")}) {
                        const QString line = head + cells.join(QLatin1Char('|')) + QLatin1Char('|');
                        StatVector game{};
                        // Starts as the opposite of what is expected, so a reader that leaves it
                        // unset fails.
                        bool steady = !c.steady;
                        QVERIFY(ReadGameCells(QByteArrayView(Cp1252::encode(line)), game, steady));
                        QVERIFY2(steady == c.steady, qPrintable(line));
                    }
                }
            }
        }
        StatVector game{};
        bool steady = false;
        const QString cut = QStringLiteral("QB||") + QStringList(100, QStringLiteral("4")).join(QLatin1Char('|'));
        // A short line is refused, yet the figures it did have are judged: a hundred fours are
        // steady.
        QVERIFY(!ReadGameCells(QByteArrayView(cut.toLatin1()), game, steady));
        QVERIFY(steady);
        // One more cell of -1 ends the same line, and it alone turns the answer.
        QVERIFY(!ReadGameCells(QByteArrayView((cut + QStringLiteral("|-1")).toLatin1()), game, steady));
        QVERIFY(!steady);
    }

    void cells_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("totals");
        // The two kinds of row differ for one-decimal codes below one: a stat row has the zero
        // before the point and the totals row doesn't.
        QTest::newRow("one decimal zero") << 0.0f << 212 << 1 << "0.0" << ".0";
        QTest::newRow("one decimal half") << 0.5f << 244 << 1 << "0.5" << ".5";
        QTest::newRow("one decimal rounds") << 4.27f << 203 << 100 << "4.3" << "4.3";
        QTest::newRow("fraction") << 0.456f << 45 << 1 << ".46" << ".46";
        // The factor doesn't multiply the cell: 2.25 stays 2.25 with a factor of 100.
        QTest::newRow("fraction times 100") << 2.25f << 45 << 100 << "2.25" << "2.25";
        QTest::newRow("half sack times 100") << 0.5f << 111 << 100 << ".50" << ".50";
        QTest::newRow("whole times 100") << 3.0f << 111 << 100 << "3" << "3";
        // Two decimals are shown for a fraction above zero, so -2.25 comes out as a whole number,
        // -2.
        QTest::newRow("negative fraction") << -2.25f << 45 << 1 << "-2" << "-2";
        QTest::newRow("whole") << 12.0f << 45 << 1 << "12" << "12";
        QTest::newRow("negative one decimal") << -3.0f << 212 << 1 << "-3.0" << "-3.0";
    }

    void cells()
    {
        QFETCH(float, value);
        QFETCH(int, code);
        QFETCH(int, factor);
        QFETCH(QString, row);
        QFETCH(QString, totals);
        QCOMPARE(ReportPageWriter::rowCell(value, code, factor), row);
        QCOMPARE(ReportPageWriter::totalsCell(value, code, factor), totals);
    }

    // Holds the writer's own ways of making a cell to NumText::Format, the general formatter, over
    // values picked to land on or near the places where rounding turns.
    void cellsAgreeWithThePictureFormat()
    {
        QList<float> values{0.05f, 0.95f, 0.995f, 0.0049f, 0.005f, 2.5f, 99999.95f, 1234567.9f, 3.4e12f, 1e-9f,
                            -0.04f, -0.05f, -99.96f, 0.0f, -0.0f};
        // Sevenths seldom end in decimals, eighths are exact in a float, and twentieths fall on
        // the halves of one decimal.
        for (int i = -3000; i <= 3000; ++i)
            values << float(i) / 7.0f << float(i) / 8.0f << float(i) * 0.05f;
        // Ties at the seventh digit, the edges of each power of ten, and values of every size.
        values << 1234567.5f << 2345678.5f << 0.015625f << 0.0234375f << 9999999.5f << 999999.94f << 0.00999999f
               << 0.01f << 0.0100001f << 99.995f << 9.9999995f;
        // Whole numbers past the small cells' table, up to and past the short ways' bounds.
        values << 1000 << 1001 << -1000 << 9999 << 10000 << 65535 << 99999 << 100000 << -99999 << 999999 << 1e6f;
        // Near the halves of the last kept place, where the seven digits decide the rounding.
        for (int i = -20000; i <= 20000; i += 7) {
            // Halves of the last place kept for one decimal and for two, and at a tenth of the
            // range the whole numbers that end in a half.
            for (const float tie : {float(i) * 0.1f + 0.05f, float(i) * 0.01f + 0.005f, float(i) * 10.0f + 0.5f}) {
                // The nearest floats on either side of the half. Twice the value lies further from
                // zero for both signs, so it points the second step outward.
                values << tie << std::nextafter(tie, 0.0f) << std::nextafter(tie, 2 * tie);
                values << tie + tie * 2e-7f << tie - tie * 2e-7f << tie + 0.0002f << tie - 0.0002f;
            }
        }
        // The seed is fixed, so a failing value comes up again in the next run.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 20000; ++i) {
            // Between -1 and 1, then scaled by powers of ten from -3 to 8, which gives both signs
            // and many sizes.
            const float mantissa = float(random.bounded(2.0)) - 1.0f;
            values << mantissa * std::pow(10.0f, float(random.bounded(-3, 9)));
        }
        // A stat row's cells too, which take their own short ways for the common values.
        StatHead head;
        // One ordinary code and one that shows a single decimal, so both kinds of cell are in the
        // row.
        for (int code : {45, 212})
            head.setOn(code, true);
        QStringList rows;
        // Both writers add to the same list, one with factor 1 and one with 100, so the list is
        // cleared before each row.
        ReportPageWriter writers[2] = {ReportPageWriter(nullptr, &rows), ReportPageWriter(nullptr, &rows)};
        // The last argument turns off the hiding of zero rows; with it on, rows of small values
        // would be missing.
        writers[0].setPage(head, DefaultStatOrder(), 1, false);
        writers[1].setPage(head, DefaultStatOrder(), 100, false);
        for (float v : values) {
            for (int code : {45, 212}) {
                for (int factor : {1, 100}) {
                    const bool one = ReportPageWriter::isOneDecimalCode(code);
                    const bool fraction = v - std::trunc(v) > 0;
                    // A one-decimal code has its own picture. Otherwise a part above zero behind
                    // the point asks for two decimals, and the rest are whole numbers.
                    const QString row = one ? "#####0.0" : fraction ? "######.00" : "####0";
                    const QString totals = one ? "######.0" : row;
                    QCOMPARE(ReportPageWriter::rowCell(v, code, factor), NumText::Format(v, row));
                    QCOMPARE(ReportPageWriter::totalsCell(v, code, factor), NumText::Format(v, totals));
                }
            }
            StatVector cells{};
            cells[45] = cells[212] = v;
            for (int f = 0; f < 2; ++f) {
                rows.clear();
                QVERIFY(writers[f].writeStatRow(QStringLiteral("Row"), cells));
                const QStringList parts = rows.first().split(QLatin1Char('\t'));
                const bool fraction = v - std::trunc(v) > 0;
                // The name is part 0, code 45 comes next and code 212 after it, in display order.
                QCOMPARE(parts.value(1), NumText::Format(v, fraction ? "######.00" : "####0"));
                QCOMPARE(parts.value(2), NumText::Format(v, "#####0.0"));
            }
        }
    }

    // A row of many cells, small whole numbers next to every other kind of value, writes each
    // cell as the cell alone does, into the file's bytes and into a summary's lines alike.
    void rowsOfManyCellsAgreeCellByCell()
    {
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Values at the edge of the small whole numbers, such as 999 and 1000, together with -0,
        // fractions, figures beyond a 32-bit integer, infinities and no number at all.
        const QList<float> values{0,    -0.0f, 1,    7,     999,  1000, -1,      0.5f,   -0.5f, 998.75f,
                                  2.5f, 12345, 1e10f, -1e10f, 3e9f, nan,  inf,     -inf,   42,    0.01f,
                                  300,  -7,    999.5f, 16,   4096, 1e-9f, 2147483648.0f, 65};
        QList<int> codes{2, 5, 9, 14, 45, 101, 130, 199, 205, 212, 226, 240, 250};
        StatHead head;
        for (int code : codes)
            head.setOn(code, true);
        // The row's cells in display order.
        QList<int> order;
        // The writer sets cells in display order and not by code, so the expected row has to be
        // put together in that order.
        for (int position = 1; position <= 260; ++position) {
            if (codes.contains(DefaultStatOrder().at(position)))
                order << DefaultStatOrder().at(position);
        }
        // Makes sure that each code has its one place; a code left out would shift the comparison
        // without saying so.
        QCOMPARE(order.size(), codes.size());
        for (int factor : {1, 100}) {
            QStringList lines;
            ByteChunks bytes;
            ReportPageWriter toLines(nullptr, &lines), toBytes(&bytes);
            toLines.setPage(head, DefaultStatOrder(), factor, false);
            toBytes.setPage(head, DefaultStatOrder(), factor, false);
            // Fills the 13 columns from valueAt, builds the expected row from single cells and
            // compares both writers with it. A QCOMPARE that fails in here leaves just this
            // lambda, which is why the loops below look at currentTestFailed.
            auto check = [&](const std::function<float(int)> &valueAt) {
                StatVector cells{};
                QStringList expected{QStringLiteral("Row")};
                for (int k = 0; k < order.size(); ++k) {
                    const float v = valueAt(k);
                    cells[size_t(order[k])] = v;
                    expected << ReportPageWriter::rowCell(v, order[k], factor);
                }
                lines.clear();
                QVERIFY(toLines.writeStatRow(QStringLiteral("Row"), cells));
                QCOMPARE(lines.size(), 1);
                // The last cell has a tab behind it as well.
                QCOMPARE(lines.first(), expected.join(QLatin1Char('\t')) + QLatin1Char('\t'));
                bytes.reset();
                // The writer to bytes takes the name already encoded beside the text, and ends its
                // row with a line break that the list of lines doesn't hold.
                QVERIFY(toBytes.writeStatRow(QStringLiteral("Row"), QByteArrayView("Row"), cells));
                QCOMPARE(QString::fromLatin1(bytes.joined()), expected.join(QLatin1Char('\t')) + "\t\r\n");
            };
            // Every value comes to every place in the row, so that each meets each other kind.
            for (int shift = 0; shift < values.size() && !QTest::currentTestFailed(); ++shift)
                check([&](int k) { return values[(shift + k) % values.size()]; });
            // Rows of zeros and -0, each with one other value somewhere or none.
            for (int pattern = 0; pattern < 1 << 13 && !QTest::currentTestFailed(); pattern += 29) {
                // Values 0 to 12 name a column, so with 13 or 14 the row has nothing but zeros.
                const int other = pattern % 15; // 13 and 14: none
                // Bit k of the pattern makes column k a -0. Pattern 29 has bits 0, 2, 3 and 4 set,
                // so those columns hold -0, and 29 % 15 = 14 puts no other value in.
                check([&](int k) {
                    return k == other ? values[pattern % values.size()] : pattern & (1 << k) ? -0.0f : 0.0f;
                });
            }
        }
    }

    void zeroRule_data()
    {
        QTest::addColumn<QList<float>>("values"); // codes 1, 2 and 3
        QTest::addColumn<bool>("hidden");
        QTest::newRow("all zero") << QList<float>{0, 0, 0} << true;
        // Each 0.3 rounds to 0 by itself; 0.6 rounded at the end would be 1 and the row would
        // stay.
        QTest::newRow("thirds round away") << QList<float>{0.3f, 0.3f, 0} << true;
        // Halves round to the even number, so 0.5 gives 0 and the row is hidden, while 1.5 in the
        // next case gives 2.
        QTest::newRow("a half is even") << QList<float>{0.5f, 0, 0} << true;
        QTest::newRow("one and a half") << QList<float>{1.5f, 0, 0} << false;
        QTest::newRow("below zero") << QList<float>{-4, 0, 0} << false;
        QTest::newRow("back to zero") << QList<float>{-4, 4, 0} << true;
        // The total goes -4, -3, 0 and the row is hidden, though it holds figures.
        QTest::newRow("back to zero past one") << QList<float>{-4, 1, 3} << true;
        // The order matters: these also come back to about zero, but the total had stood at one on
        // the way, and the row stays.
        QTest::newRow("a fraction, then one") << QList<float>{0.3f, 1, -1} << false;
        QTest::newRow("negative zero") << QList<float>{-0.0f, 0, 0} << true;
        // A value that is no number keeps its row, so it can be seen in the report.
        QTest::newRow("not a number") << QList<float>{std::numeric_limits<float>::quiet_NaN(), 0, 0} << false;
    }

    void zeroRule()
    {
        QFETCH(QList<float>, values);
        QFETCH(bool, hidden);
        // Three columns alone, and among nine more (of zeros, and the games, which never
        // count), so that the values fall among cells written four at a time.
        for (const bool among : {false, true}) {
            StatHead head;
            StatOrder order = DefaultStatOrder();
            for (int code : {1, 2, 3})
                head.setOn(code, true);
            if (among) {
                for (int code : {4, 5, 6, 7, 8, 9, 10, 11, 258})
                    head.setOn(code, true);
            }
            StatVector v{};
            for (int n = 0; n < 3; ++n)
                v[size_t(n + 1)] = values[n];
            // Set in both rounds, though its column is on in the second alone. If games counted, a
            // row of zeros would show there.
            v[258] = 5;
            // Every sink of the rows agrees: a list of lines, the file's bytes, a later page's.
            QStringList lines;
            ReportPageWriter writer(nullptr, &lines);
            writer.setPage(head, order, 1, true);
            // The writer's answer says whether the row was written, so a caller can tell a hidden
            // one.
            QCOMPARE(writer.writeStatRow(QStringLiteral("  Name"), v), !hidden);
            // The blanks in front of the name are dropped.
            if (!hidden)
                QVERIFY(lines.first().startsWith(QLatin1String("Name\t")));
            ByteChunks pieces, namedPieces;
            ReportPageWriter toPieces(&pieces), toNamedPieces(&namedPieces);
            toPieces.setPage(head, order, 1, true);
            toNamedPieces.setPage(head, order, 1, true);
            QCOMPARE(toPieces.writeStatRow(QStringLiteral("  Name"), v), !hidden);
            // The encoded name is given without the blanks, as it is written as it stands.
            QCOMPARE(toNamedPieces.writeStatRow(QStringLiteral("  Name"), QByteArrayView("Name"), v), !hidden);
            // A hidden row must leave no bytes at all, not even its name.
            const QByteArray expected = hidden ? QByteArray() : Cp1252::encode(lines.first()) + "\r\n";
            QCOMPARE(pieces.joined(), expected);
            QCOMPARE(namedPieces.joined(), expected);
        }
    }

    // A stat row comes out the same whether it goes to a list of lines, to the file or into a
    // later page's pieces: names beyond ASCII, zeros, fractions, one-decimal codes, and values
    // that are not numbers alike.
    void rowSinksAgree()
    {
        StatHead head;
        StatOrder order = DefaultStatOrder();
        const int codes[] = {1, 2, 3, 45, 203, 212, 44, 201, 46, 214};
        for (int code : codes)
            head.setOn(code, true);
        StatVector v{};
        // In step with the codes above: the first value belongs to code 1, the second to code 2
        // and so on.
        const float values[] = {0.0f, 12.0f, std::numeric_limits<float>::infinity(), 0.456f, 4.27f,
                                std::numeric_limits<float>::quiet_NaN(), -3.0f, -7.0f, 9999999.0f, 12345678.0f};
        for (size_t n = 0; n < std::size(codes); ++n)
            v[size_t(codes[n])] = values[n];
        // The dash is in code page 1252 but not in Latin-1, so writing the name in the wrong
        // encoding would show. The blanks in front test the trimming too.
        const QString name = QStringLiteral("  Jos\u00e9 \u2013 Smith");

        QStringList lines;
        ReportPageWriter toLines(nullptr, &lines);
        toLines.setPage(head, order, 1, false);
        QVERIFY(toLines.writeStatRow(name, v));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.sts"));
        TextFileWriter file;
        QVERIFY(file.open(path));
        ReportPageWriter toFile(&file, nullptr);
        toFile.setPage(head, order, 1, false);
        QVERIFY(toFile.writeStatRow(name, v));
        // The file has to be committed before it is opened again below.
        QVERIFY(file.commit());

        ByteChunks pieces;
        ReportPageWriter toPieces(&pieces);
        toPieces.setPage(head, order, 1, false);
        QVERIFY(toPieces.writeStatRow(name, v));

        // A game's name encoded once for all its rows writes the same bytes, and the same line.
        const QByteArray encodedName = ReportPageWriter::EncodedRowName(name);
        ByteChunks namedPieces;
        ReportPageWriter toNamedPieces(&namedPieces);
        toNamedPieces.setPage(head, order, 1, false);
        QVERIFY(toNamedPieces.writeStatRow(name, encodedName, v));
        QStringList namedLines;
        ReportPageWriter toNamedLines(nullptr, &namedLines);
        toNamedLines.setPage(head, order, 1, false);
        // A writer to lines takes the encoded name as well but must give the text from the plain
        // one.
        QVERIFY(toNamedLines.writeStatRow(name, encodedName, v));
        QCOMPARE(namedLines, lines);

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The list of lines is the measure: encoded and closed with a line break, its row must
        // equal the file's bytes, and the pieces are then compared with those.
        QCOMPARE(bytes, Cp1252::encode(lines.first()) + "\r\n");
        QCOMPARE(pieces.joined(), bytes);
        QCOMPARE(namedPieces.joined(), bytes);
        QVERIFY(lines.first().startsWith(QStringLiteral("Jos\u00e9 \u2013 Smith\t0\t12\t")));
    }

    void headingTokens_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("result");
        // "Team" without its sign stays, and the one with it becomes the team's name.
        QTest::newRow("default") << "Year$ Team Stats for Team$" << "2025 Team Stats for Owls";
        // Capitals don't matter, the first year token alone is replaced, and the team's sign may
        // stand in front of the word.
        QTest::newRow("lower case, once") << "year$ and YEAR$ $team" << "2025 and YEAR$ Owls";
        QTest::newRow("none") << "Season" << "Season";
        QTest::newRow("empty") << "" << "";
    }

    void headingTokens()
    {
        QFETCH(QString, heading);
        QFETCH(QString, result);
        QCOMPARE(ReportPageWriter::replaceHeadingTokens(heading, QStringLiteral("2025"), QStringLiteral("Owls")), result);
    }

    void decoder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("plain");
        QTest::newRow("letters") << " 97, 98, 99," << true << "abc";
        QTest::newRow("tab") << " 9," << true << "\t";
        QTest::newRow("empty") << "" << true << "";
        // A code counts once its comma has come, so the 98 without one is dropped and the line is
        // still good.
        QTest::newRow("tail ignored") << " 97, 98" << true << "a";
        // Codes are bytes of code page 1252, where 128 is the euro sign and not the character
        // numbered 128.
        QTest::newRow("code page") << " 128," << true << QString(QChar(0x20AC));
        QTest::newRow("letters beyond ASCII") << " 74, 233, 150, 255, 100," << true << QStringLiteral("J\u00e9\u2013\u00ffd");
        QTest::newRow("above 255") << " 256," << false << "";
        QTest::newRow("negative") << " -1," << false << "";
        QTest::newRow("not a number") << " x," << false << "";
        // Nothing between two commas is an error, unlike a line with nothing in it.
        QTest::newRow("empty piece") << " 97,," << false << "";
        // One character past the limit. The line is refused for its length.
        QTest::newRow("too long") << QString(LeagueSummary::MaxStoredLineLength + 1, QLatin1Char(' ')) << false << "";
    }

    void decoder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ok);
        QFETCH(QString, plain);
        // Starts with other text, so a failed line has to clear it; half a decoded line must not
        // be left for the caller.
        QString text = QStringLiteral("junk"), error;
        QCOMPARE(LeagueSummary::decodeLine(stored, text, &error), ok);
        QCOMPARE(text, plain);
        // The error text is filled exactly when decoding fails.
        QCOMPARE(error.isEmpty(), ok);
        // Encoding again gives the stored line up to its last comma. For " 97, 98" that is " 97,",
        // and a line without a comma gives -1 + 1 = 0 characters, the empty text.
        if (ok)
            QCOMPARE(LeagueSummary::encodeLine(plain), stored.left(stored.lastIndexOf(QLatin1Char(',')) + 1));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestCompiler)
#include "tst_compiler.moc"
