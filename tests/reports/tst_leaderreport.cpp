/*
 * Checks how a leader report is built from a grid, and how the viewer's command writes and shows
 * one. The first tests use LeaderReport directly: a short table text fills a GridModel, build()
 * reads it with its options, and lines() gives a heading block closed by ":end:" and then the
 * lists. The later tests run the menu command on a loaded report and look at the .STT file in the
 * data folder, the page shown and the prompts. The leader count must be in the page setup before
 * the command runs.
 */
#include "platform/gridmodel.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/leaderreport.h"
#include "reports/viewersort.h"
#include "shell/app.h"
#include "printing/dialogs/frmpageset.h"
#include "team/teamstate.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace viewerfixture;

namespace {

const QString SortFixtures = QStringLiteral(TEST_DATA_DIR "/viewersort/");

// The lines after the heading block.
QStringList body(const LeaderReport &report)
{
    // Without an ":end:" line indexOf gives -1, and mid(0) then returns the report whole.
    const QStringList &lines = report.lines();
    return lines.mid(lines.indexOf(QStringLiteral(":end:")) + 1);
}

} // namespace

class TestLeaderReport : public QObject {
    Q_OBJECT
private slots:
    // The cap is one less than the columns: 9 leaders asked of 8 columns gives 7. A half goes to
    // the even neighbour, so 2.5 gives 2 while 3.5 gives 4. "All" comes back as 0.
    void leaderCountIsCappedByTheColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::newRow("plain") << "3" << 8 << 3;
        QTest::newRow("more than the stats") << "9" << 8 << 7;
        QTest::newRow("half to even, down") << "2.5" << 8 << 2;
        QTest::newRow("half to even, up") << "3.5" << 8 << 4;
        QTest::newRow("All") << "All" << 8 << 0;
    }
    void leaderCountIsCappedByTheColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(int, count);
        QCOMPARE(LeaderReport::leaderCount(text, columns), count);
    }

    void listsTheBestWithTies_data()
    {
        // In a table ";" ends a row and "|" a cell, and the first row holds the headings. In the
        // first case below, three places go to Al with 12 and to Bo and Cy with 9. Di equals the
        // last of them and is listed too, also at rank 2, while Ed with 7 is left out.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        // Dense ranks; the tie at the cut-off adds a line.
        QTest::newRow("tie at third place")
            << "Player|Yds;Al|12;Bo|9;Cy|9;Di|9;Ed|7" << 3
            << QStringList{" \t \tYds\t", " 1 \tAl\t 12\t", " 2 \tBo\t 9\t", " 2 \tCy\t 9\t", " 2 \tDi\t 9\t", ""};
        // Cy stands after Bo in the table but equals Al's 5, so he joins him at rank 1 although
        // only one leader was asked for.
        QTest::newRow("one leader and his ties")
            << "Player|Yds;Al|5;Bo|3;Cy|5" << 1 << QStringList{" \t \tYds\t", " 1 \tAl\t 5\t", " 1 \tCy\t 5\t", ""};
        // After the first leader a row needs a value above 0.
        QTest::newRow("zeros after the first")
            << "Player|Yds;Al|0;Bo|.5;Cy|0" << 3 << QStringList{" \t \tYds\t", " 1 \tBo\t .5\t", ""};
        // A column that yields no leader still gets its heading line and the empty line that
        // closes the list.
        QTest::newRow("a text column") << "Player|Notes;Al|fast;Bo|slow" << 2 << QStringList{" \t \tNotes\t", ""};
        // Nor do the other reports' totals rows: a player's, the box score's, the summaries'.
        QTest::newRow("opponents and totals rows never lead")
            << "Player|Yds;Opponents|99;Total for Team  |98;  opponent B|97;TOTAL FOR TEAM HAWKS|96;Al|5;Totals|6;"
               "Total for Game|7;Team Totals|8;Bo|4"
            << 3 << QStringList{" \t \tYds\t", " 1 \tAl\t 5\t", " 2 \tBo\t 4\t", ""};
        // The year is a cell after the name and gets no list; the position joins the name.
        QTest::newRow("year and position")
            << "Player|Side|YEAR|#|Yds;Al|O|2023|7|5;Bo|D|2024|9|7" << 2
            << QStringList{"\t \t \tYds\t", " 1 \tBo (D)\t2024\t 7\t", " 2 \tAl (O)\t2023\t 5\t", ""};
        // Low is best; only the first search takes a 0.
        QTest::newRow("ERA") << "Player|*ERA;Al|3.5;Bo|2.25;Cy|0;Di|0" << 2
                             << QStringList{" \t \t*ERA\t", " 1 \tCy\t 0\t", " 2 \tBo\t 2.25\t", ""};
    }
    // In the ERA case Cy takes first place with 0. Di's equal 0 is then passed over, not listed as
    // a tie, and second place goes to Bo's 2.25, ahead of Al's 3.5. In the year case the "#"
    // column gets no list either.
    void listsTheBestWithTies()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        GridModel grid;
        fill(grid, table);
        LeaderReport report;
        LeaderReport::Options options;
        options.count = count;
        QVERIFY(report.build(grid, options));
        QCOMPARE(body(report), expected);
        // This covers the part that body() drops. With no heading and no minimum set, the block is
        // just these four lines.
        QCOMPARE(report.lines().mid(0, 4),
                 (QStringList{":next:Leaders", "Leaders", "Leaders", ":end:"}));
    }

    // A minimum of 10 AB drops Bo, who has 3, although he leads in hits and runs. Each list then
    // shows the AB beside the stat, even the list of AB itself. Cy has no hits, so Al stands alone
    // there. Neither Al nor Cy has a run, so "(No Leaders)" takes the place of that whole list,
    // heading included.
    void aMinimumLimitsTheLeaders()
    {
        GridModel grid;
        fill(grid, "Player|AB|Hits|Runs;Al|12|5|0;Bo|3|9|4;Cy|20|0|0");
        LeaderReport::Options options;
        options.count = 2;
        // Each line of this text becomes a line of its own in the heading block, between the title
        // and the line that tells the minimum.
        options.heading = QStringLiteral("Team Stats\r\n(ALL)\r\n");
        options.minimum1Checked = true;
        options.minimum1Text = QStringLiteral("10");
        LeaderReport report;
        QVERIFY(report.build(grid, options));
        QCOMPARE(report.lines(),
                 (QStringList{":next:Leaders", "Leaders", "Team Stats", "(ALL)", "Leaders with a minimum AB of  10", ":end:",
                              "\t \tAB\tAB\t", " 1 \tCy\t 20\t20\t", " 2 \tAl\t 12\t12\t", "",
                              "\t \tHits\tAB\t", " 1 \tAl\t 5\t12\t", "",
                              "\t(No Leaders)", ""}));

        // Unchecked, the minimum is 0 and not shown: a row still needs an at bat.
        options.minimum1Checked = false;
        fill(grid, "Player|Hits|AB;Al|5|0;Bo|3|1");
        QVERIFY(report.build(grid, options));
        QCOMPARE(report.lines().at(4), QStringLiteral("Leaders"));
        QCOMPARE(body(report).mid(0, 3), (QStringList{" \t \tHits\t", " 1 \tBo\t 3\t", ""}));
    }

    void aStoppedBuildSaysSo()
    {
        GridModel grid;
        fill(grid, "Player|Yds;Al|5;Bo|3");
        LeaderReport::Options options;
        options.count = 2;
        QList<int> percents;
        LeaderReport report;
        // The last callback is asked whether to go on, and its false makes build() return false.
        // The progress callback still gets one call, with 100.
        QVERIFY(!report.build(grid, options, [&](int percent, const QString &) { percents << percent; }, [] { return false; }));
        QCOMPARE(percents, QList<int>{100});
    }

    // --- the viewer's command

    void theCommandWritesAndShowsTheReport()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        CurrentPageSetup(t.app()).LeaderCount = QStringLiteral("2");
        loadReport(t, w, "leaderpage.sts", SortFixtures);
        w.mnuLeaderReport->userClick();
        // The whole file is compared as bytes, so line ends and trailing tabs count as well.
        QCOMPARE(readBytes(t.dataFolder() + "sample.STT"), readBytes(SortFixtures + "leaders.STT"));
        QCOMPARE(t.app().record<TeamState>().TeamStem, QStringLiteral("sample"));
        // The viewer now shows a page from its page folder, no longer the report that was loaded.
        QCOMPARE(w.ReportFileName(), w.pageFolder() + "PAGE1");
        QCOMPARE(w.lblTabs[0]->Caption(), QStringLiteral("Leaders"));
        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.fixedRows(), 0);
        // Column 0 holds the rank and column 1 the name, with the position joined to it. Row 0 is
        // the heading line, an ordinary row here since none are fixed.
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("Ben Adams (RB)"));
        QVERIFY(!w.GridStats.isHidden());
        QVERIFY(t.prompts().shown().isEmpty());
    }

    // Here the count is not set in the running program but saved to the launch folder before the
    // viewer opens. The same count of 2 must give the same bytes as in the test above.
    void theCountComesFromThePageSetupFile()
    {
        TestApp t;
        PageSetup saved;
        saved.LeaderCount = QStringLiteral("2");
        QVERIFY(PageSetupFile::write(t.launchFolder() + PageSetup::fileName(), saved));
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadReport(t, w, "leaderpage.sts", SortFixtures);
        w.mnuLeaderReport_Click();
        QCOMPARE(readBytes(t.dataFolder() + "sample.STT"), readBytes(SortFixtures + "leaders.STT"));
        QVERIFY(t.prompts().shown().isEmpty());
    }

    void theHeadingComesFromTheBoxShown()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        CurrentPageSetup(t.app()).LeaderCount = QStringLiteral("1");
        // A left-aligned heading lives in the left box alone.
        w.lblStats.setAlignment(0);
        loadReport(t, w, "leaderpage.sts", SortFixtures);
        // With this box empty, the heading found in the report below must have come from another
        // one.
        QVERIFY(w.txtStats[2]->Text().isEmpty());
        w.mnuLeaderReport_Click();
        const QStringList lines = linesOf(readBytes(t.dataFolder() + "sample.STT"));
        QCOMPARE(lines.mid(2, 2), (QStringList{"2024 Team Stats for Riverside Hawks", "Leaders"}));
    }

    void theLeaderCountIsChecked_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("pageSetup");
        QTest::addColumn<bool>("written");
        // The blanks around the word check that it is recognised without an exact match.
        QTest::newRow("All") << " All " << false << false;
        QTest::newRow("zero") << "0" << false << false;
        // Above 10 the page setup is shown; the count it leaves is used as it stands.
        QTest::newRow("above ten") << "12" << true << true;
        // No number: no page setup, and read as 12.
        QTest::newRow("above ten, not a number") << "12x" << false << true;
    }
    void theLeaderCountIsChecked()
    {
        QFETCH(QString, count);
        QFETCH(bool, pageSetup);
        QFETCH(bool, written);
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        CurrentPageSetup(t.app()).LeaderCount = count;
        loadReport(t, w, "leaderpage.sts", SortFixtures);
        bool setupShown = false;
        // Runs if the page setup opens. Cancel leaves the count at 12, and the report is still
        // written.
        t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
            setupShown = true;
            d.cmdOpenCancel.userClick();
        });
        // Answers are queued before the command runs, and pending() at the end shows that each was
        // used.
        if (pageSetup)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Set the number of leaders (under Print Leaders)"));
        if (!written)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("To something other than All or zero"));
        w.mnuLeaderReport_Click();
        QCOMPARE(setupShown, pageSetup);
        // Where no page setup came up, the step is still queued. It refers to setupShown, which is
        // destroyed before t, so it is removed here.
        t.app().record<PageSetupScript>().steps.clear();
        QCOMPARE(QFile::exists(t.dataFolder() + "sample.STT"), written);
        QVERIFY(!w.GridStats.isHidden());
        QCOMPARE(t.prompts().pending(), 0);
    }

    // openTeam is left out on purpose: the command must end with a message, write no .STT file
    // under any name, and leave the loaded report on screen.
    void noTeamNoFile()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        CurrentPageSetup(t.app()).LeaderCount = QStringLiteral("2");
        loadReport(t, w, "leaderpage.sts", SortFixtures);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("52"));
        w.mnuLeaderReport_Click();
        QCOMPARE(QDir(t.dataFolder()).entryList({QStringLiteral("*.STT")}, QDir::Files), QStringList());
        QCOMPARE(w.ReportFileName(), t.dataFolder() + "leaderpage.sts");
        QVERIFY(!w.GridStats.isHidden());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLeaderReport)
#include "tst_leaderreport.moc"
