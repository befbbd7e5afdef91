/*
 * Runs league merges from the viewer's menu against scripted dialogs and checks the pages that
 * result. A test stores or copies team summaries (.lea files), picks the stats of the filter,
 * queues the answers in the order the merge asks for them, and then starts menu entry 3. The
 * player rows are read from the grid, team totals from PAGE2 and standings from PAGE4 in the
 * viewer's page folder. A check that no answer is pending shows that the dialogs came as scripted.
 * Later tests continue, clear, save or close the merged report and follow the merge bar that lists
 * its teams.
 */
#include "reports/frmlistbox.h"
#include "reports/frmmerge.h"
#include "reports/frmsorttype.h"
#include "reports/leaguemerge.h"
#include "reports/leaguesummary.h"
#include "reports/reportoptions.h"
#include "shell/frmcmndlg.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "stats/statcatalogue.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace viewerfixture;

namespace {

// Ends in a slash; the file names are appended directly.
const QString Leagues = QStringLiteral(TEST_DATA_DIR "/leaguemerge/");

// The filter shows these stats alone, long headings, no games or points columns. The team's
// user stat names are there, as the filter wants them.
void pickStats(TestApp &t, std::initializer_list<int> codes)
{
    // Writes the team name and 21 user stat names, 22 lines in all, before the options are set.
    QStringList names{"sample"};
    for (int k = 0; k < 21; ++k)
        names << "User Def";
    QFile def(t.dataFolder() + "sample.def");
    if (!def.open(QIODevice::WriteOnly) || def.write((names.join("\r\n") + "\r\n").toLatin1()) <= 0)
        qFatal("cannot write sample.def");
    ReportOptions &options = StatFilterOptions(t.app());
    // Clears every pick first, so that a second call replaces the earlier choice instead of adding
    // to it. A picked stat is the text "-1", any other "0".
    options.statPick.fill(QStringLiteral("0"));
    for (int code : codes)
        options.statPick[size_t(code)] = QStringLiteral("-1");
    // With these flags off, the grid has the name, the team and the picked stats as its columns.
    // The Percentages flag is left alone, so a test that needs it sets it itself after this call.
    for (int flag : {ReportOptions::UserHeadings, ReportOptions::GamesPlayed, ReportOptions::ShowPoints,
                     ReportOptions::Abbreviated, ReportOptions::AutoAdjust})
        options.setFlag(flag, 0);
}

void filterAnswers(TestApp &t, bool ok)
{
    // Only queues the step; it runs when the filter dialog comes up, long after this function has
    // returned. That is why ok is captured by value.
    t.app().record<StatFilterScript>().steps.push_back([ok](frmSorttype &d) {
        if (ok)
            d.cmdOk.userClick();
        else
            d.cmdCancel.userClick();
    });
}

void mergeAllIn(TestApp &t, const QString &folder)
{
    // Takes off the last character, so folder must end in a slash. The path is captured by value
    // because the step runs later, inside the file dialog.
    QString bare = folder;
    bare.chop(1);
    t.app().record<FileDialogScript>().steps.push_back([bare](frmCmnDlg &dlg) {
        dlg.dirOpenList.setPath(bare);
        dlg.cmdMergeAll.userClick();
    });
}

// Scripts a new merge of the given files of the data folder, each confirmed, then Cancel.
void scriptNewMerge(TestApp &t, const QStringList &files)
{
    // The answers stand in the order the merge asks: the notice about averages, the stat filter,
    // the title, then the file dialog and a question for each file. It suits a viewer with no
    // report on screen; otherwise the question about clearing comes in as well and the test has to
    // queue it itself.
    ScriptedPrompts &p = t.prompts();
    p.answerMsg(Answer::OK, "When merging teams the average for the last # games is set to 3 by default");
    filterAnswers(t, true);
    p.answerInput("Fall League", "Enter Title for Stats Merge");
    for (const QString &file : files) {
        answerFileDialog(t, t.dataFolder(), file);
        p.answerMsg(Answer::OK, "OK to Merge File " + t.dataFolder() + file);
    }
    // The file dialog comes back after each merged file, so a Cancel is needed to end the run.
    cancelFileDialog(t);
}

QString longHeadings()
{
    // The headings follow the display order, 199 before 1, and not the order of the codes. The TAB
    // after the last one is how a page file ends its heading row; a grid row has to be joined with
    // one more TAB to compare equal.
    return "Name\tTeam\t" + StatCatalogue::longHeading(199) + "\t" + StatCatalogue::longHeading(1) + "\t" +
           StatCatalogue::longHeading(95) + "\t" + StatCatalogue::longHeading(228) + "\t";
}

} // namespace

// Each test has its own TestApp and viewer; a slot whose name ends in _data supplies the rows for
// the slot of the same name, which runs once for each row.
class TestViewerMerge : public QObject {
    Q_OBJECT
private slots:
    void mergesTwoTeamsIntoThreePages()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        // A definite size and a window on screen are needed for the check that the viewer fits the
        // MDI area, and for the screenshot.
        main.resize(1280, 800);
        main.show();
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        t.copyFixture(Leagues + "eagles.lea");
        // 199 stands first in the display order; 95 and 228 lie past the first 92 codes.
        pickStats(t, {199, 1, 17, 95, 228});
        scriptNewMerge(t, {"hawks.lea", "eagles.lea"});
        // The window settles on screen before the user reaches its menu.
        QCoreApplication::processEvents();
        w.mnuOpen[3]->userClick();
        // No answer left over means that each scripted dialog did come up.
        QCOMPARE(t.prompts().pending(), 0);

        const GridModel &g = w.GridStats.model();
        // The heading row, three rows of the Hawks and two of the Eagles.
        QCOMPARE(g.rows(), 6);
        // Five codes were picked but four have a column: 17 gets none in a league merge.
        QCOMPARE(rowOf(g, 0).join('\t') + '\t', longHeadings());
        // The values are built from the stat codes, so a value in the wrong column shows at once.
        // Ben Adams of the Hawks has the code itself, Carl Boyd twice the code (398 for 199),
        // Others the code plus 1000, Dan Cole ten times the code.
        QCOMPARE(rowOf(g, 1), (QStringList{"Ben Adams", "Riverside Hawks:2024", " 199", " 1", " 95", " 228"}));
        QCOMPARE(rowOf(g, 2), (QStringList{"Carl Boyd", "Riverside Hawks:2024", " 398", " 2", " 190", " 456"}));
        QCOMPARE(rowOf(g, 3), (QStringList{"Others", "Riverside Hawks:2024", " 1199", " 1001", " 1095", " 1228"}));
        QCOMPARE(rowOf(g, 4), (QStringList{"Dan Cole", "Lake Eagles:2024", " 1990", " 10", " 950", " 2280"}));
        // The same player name in another team is a row of its own; the rows are not added
        // together.
        QCOMPARE(rowOf(g, 5), (QStringList{"Ben Adams", "Lake Eagles:2024", " 199.5", " 1.5", " 95.5", " 228.5"}));
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);

        const QString pages = w.pageFolder();
        // Five lines stand before the first team: the page's first line, two heading lines,
        // ":end:" and the column headings. Later tests skip them with mid(5).
        QCOMPARE(linesOf(readBytes(pages + "PAGE2")),
                 (QStringList{"Team Totals", "Fall League", "Team Totals:", ":end:", longHeadings(),
                              "Riverside Hawks\tTeam Totals:2024\t 597\t 3\t 285\t 684\t",
                              "Lake Eagles\tTeam Totals:2024\t 2189\t 11\t 1045\t 2508\t"}));
        // The Hawks won 5 of 8 games, shown as 625, and scored 210 / 8 = 26.25, shown as 26.3. The
        // Eagles' 30 runs over 4 + 4 + 2 games give 3.0, so ties count as games in the averages.
        // The team rows have one cell fewer than the headings, as Games Back is not stored.
        QCOMPARE(linesOf(readBytes(pages + "PAGE4")),
                 (QStringList{"League Standings:", "Fall League", "League Standings:", ":end:",
                              "Team\tYear\tWins\tLosses\tTies\tWinning%\tRun Scored (RS)\tRuns Given Up (RGU)\tRatio\t"
                              "Avg RS\tAvg RGU\tGames Back\t",
                              "Riverside Hawks\t2024\t5\t3\t0\t625\t210\t95\t2.2:1\t26.3\t11.9\t",
                              "Lake Eagles\t2024\t4\t4\t2\t500\t30\t20\t1.5:1\t3.0\t2.0\t"}));
        // The player rows are on screen at this point and not yet in their page file. The third
        // page exists but is unused, which is why its tab and menu entry are hidden.
        QVERIFY(readBytes(pages + "PAGE1").isEmpty());
        QVERIFY(QFile::exists(pages + "PAGE3") && readBytes(pages + "PAGE3").isEmpty());

        // A merged report counts as edited from the start, so clearing it or closing the viewer
        // asks about saving.
        QCOMPARE(w.Tag(), pages + "PAGE1 (edited)");
        QCOMPARE(w.currentHeadingBox().Text(), QStringLiteral("Fall League\r\nPlayer Stats:"));
        // The entries carry the date from the summary file, while the grid's team column carries
        // the season.
        QCOMPARE(w.mergedTeams(), (QStringList{"Riverside Hawks:09-01-2026", "Lake Eagles:09-02-2026"}));
        QStringList captions;
        for (int k = 0; k < 4; ++k)
            captions << (w.lblTabs[k]->Visible() ? w.lblTabs[k]->Caption() : QStringLiteral("-"));
        QCOMPARE(captions, (QStringList{"Player Stats", "Team Totals", "-", "League Standings"}));
        // Pictures 4 and 5 are the patterns for the front and the back tab; the first page is the
        // one on screen.
        QCOMPARE(w.imgTabs[0]->Picture(), w.imgTabs[4]->Picture());
        QCOMPARE(w.imgTabs[3]->Picture(), w.imgTabs[5]->Picture());
        // The menu entries count from 1 and the tabs from 0: entry 1 is tab 0, entry 4 is tab 3.
        QCOMPARE(w.mnuViewPage[1]->Caption(), QStringLiteral("Player Stats"));
        QVERIFY(w.mnuView->Visible() && w.mnuViewPage[4]->Visible() && !w.mnuViewPage[3]->Visible());
        // Ticked by the merge itself, and without the notice that a user's click brings, since no
        // answer for it was queued.
        QVERIFY(w.mnuTotalRow->Checked());
        QCOMPARE(w.mnuTotalRow->Tag(), QStringLiteral("1"));
        QVERIFY(!w.txtHeadings.Visible());

        QCoreApplication::processEvents();
        // Brings the grid's view up to date before the window is photographed.
        w.GridStats.sync();
        QVERIFY(main.mdiArea()->rect().contains(w.subWindow()->geometry()));
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(main.grab().save(TEST_BUILD_DIR "/screenshots/viewermerge.png"));

        // The standings page gets its games back when shown.
        w.lblTabs[3]->userClick();
        QCOMPARE(g.rows(), 3);
        QMap<QString, QString> back;
        // Looked up by team name, so the check does not depend on the order of the rows. Column 11
        // is Games Back: the Hawks at 5-3 lead, and the Eagles at 4-4 are ((5 - 3) - (4 - 4)) / 2
        // = 1 game behind.
        for (int r = 1; r < g.rows(); ++r)
            back[g.textMatrix(r, 0)] = g.textMatrix(r, 11);
        QCOMPARE(back.value("Riverside Hawks"), QStringLiteral(" 0"));
        QCOMPARE(back.value("Lake Eagles"), QStringLiteral(" 1"));
    }

    // Games back counts from the best record, wins over losses: the team with the most wins may
    // have lost more, and a team ahead of it must not stand below zero games back.
    void standingsGamesBackCountFromTheBestRecord()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        struct Team {
            const char *file, *name;
            int wins, losses;
            const char *back;
        };
        // Wins minus losses decides. The Eagles lead with 9 - 1 = 8; the Hawks have 5 and stand (8
        // - 5) / 2 = 1.5 back in spite of more wins. The Owls and the Bears, who have played no
        // game, both have 0 and stand 4 back.
        const Team teams[] = {{"hawks.lea", "Hawks", 10, 5, " 1.5"},
                              {"eagles.lea", "Eagles", 9, 1, " 0"},
                              {"owls.lea", "Owls", 4, 4, " 4"},
                              {"bears.lea", "Bears", 0, 0, " 4"}};
        QStringList files;
        for (const Team &team : teams) {
            const QString name = QString::fromLatin1(team.name);
            // A summary in plain form: the team with its date, the record line, one player row and
            // the totals row. Both rows carry one value for each of the two stats picked below.
            // writeStored puts it into the form the merge reads.
            const QStringList plain{"|" + name + "|09-01-2026|",
                                    QStringLiteral("%1:2024 Wins= %2 Losses= %3 Ties= 0 Scored= 20 Given= 10")
                                        .arg(name)
                                        .arg(team.wins)
                                        .arg(team.losses),
                                    "Al " + name + "\t" + name + ":2024\t1\t2\t",
                                    name + "\tTeam Totals:2024\t1\t2\t"};
            QVERIFY(LeagueSummary::writeStored(t.dataFolder() + team.file, plain).ok());
            files << QString::fromLatin1(team.file);
        }
        pickStats(t, {199, 1});
        scriptNewMerge(t, files);
        w.mnuOpen[3]->userClick();
        QCOMPARE(t.prompts().pending(), 0);

        // Games Back is filled in when the standings page is shown, so the tab has to be clicked
        // before the grid is read.
        w.lblTabs[3]->userClick();
        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.rows(), 5);
        QMap<QString, QString> back;
        for (int r = 1; r < g.rows(); ++r)
            back[g.textMatrix(r, 0)] = g.textMatrix(r, 11);
        for (const Team &team : teams)
            QCOMPARE(back.value(team.name), QString::fromLatin1(team.back));
    }

    // The merge bar lists the merged teams at the main window's foot; its Close tells the viewer
    // how to fit the grid, and the next merge starts a new list.
    void mergeBarListsTheTeams()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        main.setGeometry(40, 30, 1200, 760);
        main.show();
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        t.copyFixture(Leagues + "eagles.lea");
        pickStats(t, {199, 1});
        // The bar does not exist until a merge has run.
        QVERIFY(!LiveMergeBar(t.app()));
        scriptNewMerge(t, {"hawks.lea", "eagles.lea"});
        w.mnuOpen_Click(3);
        QCOMPARE(t.prompts().pending(), 0);

        frmMerge *bar = LiveMergeBar(t.app());
        QVERIFY(bar && bar->isVisible() && !bar->isModal());
        QCOMPARE(bar->windowTitle(), QStringLiteral("League Merge Assistant"));
        QCOMPARE(bar->lblMerge.Caption(), QStringLiteral("Merged Teams:"));
        QCOMPARE(bar->mergedTeams(), (QStringList{"Riverside Hawks:09-01-2026", "Lake Eagles:09-02-2026"}));
        // The list shows the team merged last.
        QCOMPARE(bar->cmbMerge[0]->Text(), QStringLiteral("Lake Eagles:09-02-2026"));
        // The bar sits in the lower left corner of the main window, frame to frame.
        QCOMPARE(bar->frameGeometry().left(), main.frameGeometry().left());
        QCOMPARE(bar->frameGeometry().bottom(), main.frameGeometry().bottom());
        // A window of its own that stays above the main window it covers.
        QVERIFY(bar->isWindow());
        QCOMPARE(bar->windowHandle()->transientParent(), main.windowHandle());
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(bar->grab().save(TEST_BUILD_DIR "/screenshots/mergebar.png"));
        // A main window reaching below the screen: the bar stays on it.
        const QRect screen = main.screen()->availableGeometry();
        // Puts the top of a window 760 high only 300 pixels above the screen's lower edge, so that
        // most of it hangs below. The bar must then line up with the screen and not with the
        // window.
        main.move(40, screen.bottom() - 300);
        // The bar's place is worked out in this call, so it is called again after the move.
        bar->showAtMainWindow();
        QCOMPARE(bar->frameGeometry().bottom(), screen.bottom());

        // Emptied first, so the hint checked below can only come from the Close button.
        w.setStatus(QString());
        bar->cmdMergeClose.userClick();
        QVERIFY(!LiveMergeBar(t.app()));
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Select <Table><Auto Adjust Grid> to adjust the grid spacing"));
        // Closing the bar also forgets the teams, so the next merge does not carry them on.
        QVERIFY(w.mergedTeams().isEmpty());

        // With a report on screen the merge asks more: first whether to clear it, then whether to
        // save it. Only after that come the filter and the title.
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::Yes, "Do you want to clear the current stat report ?");
        // The league report shown was never saved: it is offered before it is cleared.
        p.answerMsg(Answer::No, "Ok to Save Changes to PAGE1");
        filterAnswers(t, true);
        p.answerInput("Spring", "Enter Title for Stats Merge");
        answerFileDialog(t, t.dataFolder(), "eagles.lea");
        p.answerMsg(Answer::OK, "OK to Merge File ");
        cancelFileDialog(t);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        QVERIFY(LiveMergeBar(t.app()));
        // Only the team of this run; the Hawks belonged to the list that was closed.
        QCOMPARE(w.mergedTeams(), QStringList{"Lake Eagles:09-02-2026"});

        // Another page empties the list; the bar stays.
        w.lblTabs[1]->userClick();
        QVERIFY(LiveMergeBar(t.app()));
        QVERIFY(w.mergedTeams().isEmpty());
    }

    // The bar lists the teams of the report the viewer shows: File > Exit of the viewer (which
    // closing the team does too, before the next team opens) takes it away with the report.
    void exitingTheViewerClosesTheMergeBar()
    {
        TestApp t;
        openTeam(t);
        // The main window is shown first because the bar takes its place from it.
        t.app().mainmenu().show();
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        t.copyFixture(Leagues + "eagles.lea");
        pickStats(t, {199, 1});
        scriptNewMerge(t, {"hawks.lea", "eagles.lea"});
        w.mnuOpen_Click(3);
        QVERIFY(LiveMergeBar(t.app()));

        // The merged report was never saved, so the exit asks about it.
        t.prompts().answerMsg(Answer::No, "Ok to Save Changes to PAGE1");
        w.mnuExit->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        // The viewer itself has to be gone too, so w must not be used from here on.
        QVERIFY(!LiveViewer(t.app()));
        QVERIFY(!LiveMergeBar(t.app()));
    }

    void noContinuesTheLeagueReportOnAllPages()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        t.copyFixture(Leagues + "eagles.lea");
        pickStats(t, {199, 1, 95, 228});
        // Leaves a league report of one team, which the second run continues.
        scriptNewMerge(t, {"hawks.lea"});
        w.mnuOpen_Click(3);

        // Code 17 shown by the filter now: the first row switches it off.
        pickStats(t, {199, 1, 17, 95, 228});
        ScriptedPrompts &p = t.prompts();
        // Forgets the prompts of the first run, which did ask for a title; the loop further down
        // must see those of the second run only.
        p.clearShown();
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::No, "Do you want to clear the current stat report ?");
        filterAnswers(t, true);
        answerFileDialog(t, t.dataFolder(), "eagles.lea");
        p.answerMsg(Answer::OK, "OK to Merge File ");
        p.answerMsg(Answer::OK, "On Base Average including Errors is disabled during League Merge");
        cancelFileDialog(t);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        // No input box came up: a continued report keeps its title and does not ask for a new one.
        for (const auto &shown : p.shown())
            QVERIFY(shown.kind != ScriptedPrompts::Kind::Input);

        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.rows(), 6);
        // Name, team and four stats. Code 17 was picked for this run but must not widen the table,
        // or the new rows would no longer fit under the old headings.
        QCOMPARE(g.cols(), 6);
        QCOMPARE(rowOf(g, 0).join('\t') + '\t', longHeadings());
        QCOMPARE(rowOf(g, 4), (QStringList{"Dan Cole", "Lake Eagles:2024", " 1990", " 10", " 950", " 2280"}));
        const QString pages = w.pageFolder();
        const QStringList totals = linesOf(readBytes(pages + "PAGE2"));
        const QStringList standings = linesOf(readBytes(pages + "PAGE4"));
        // Five lines before the teams, and now two teams: the new one goes in behind the first,
        // and the heading lines are not written twice.
        QCOMPARE(totals.size(), 7);
        QCOMPARE(totals.value(6), QStringLiteral("Lake Eagles\tTeam Totals:2024\t 2189\t 11\t 1045\t 2508\t"));
        QCOMPARE(standings.size(), 7);
        QVERIFY(standings.value(5).startsWith("Riverside Hawks\t"));
        QVERIFY(standings.value(6).startsWith("Lake Eagles\t"));
        // The title given in the first run.
        QCOMPARE(w.currentHeadingBox().Text(), QStringLiteral("Fall League\r\nPlayer Stats:"));
        QCOMPARE(w.mergedTeams().size(), 2);
    }

    // The standings' Winning% takes the form chosen in the merge's own filter, and more teams
    // keep the form already written, whatever the filter says then: the column sorts as one.
    void standingsTakeThePercentFormChosen()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        t.copyFixture(Leagues + "eagles.lea");
        pickStats(t, {199, 1, 95, 228});
        // Set after pickStats and ticked on purpose, so that the click inside the filter below is
        // what turns it off.
        StatFilterOptions(t.app()).setFlag(ReportOptions::Percentages, 1);
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        // Stands in for filterAnswers, which only confirms: this step changes an option before OK.
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) {
            d.chkStats[ReportOptions::Percentages]->userClick(); // off
            d.cmdOk.userClick();
        });
        p.answerInput("Fall League", "Enter Title for Stats Merge");
        answerFileDialog(t, t.dataFolder(), "hawks.lea");
        p.answerMsg(Answer::OK, "OK to Merge File ");
        cancelFileDialog(t);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        const QString pages = w.pageFolder();
        // With percentages off, 5 wins in 8 games read 0.625; with them on, the same record reads
        // 625.
        QVERIFY(linesOf(readBytes(pages + "PAGE4")).value(5).startsWith("Riverside Hawks\t2024\t5\t3\t0\t0.625\t"));

        // Ticked again meanwhile (another report's filter).
        StatFilterOptions(t.app()).setFlag(ReportOptions::Percentages, 1);
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::No, "Do you want to clear the current stat report ?");
        filterAnswers(t, true);
        answerFileDialog(t, t.dataFolder(), "eagles.lea");
        p.answerMsg(Answer::OK, "OK to Merge File ");
        cancelFileDialog(t);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        // The option is still ticked, yet the Eagles' row below has 0.500 and not 500. The form
        // comes from the report being continued and not from the option.
        QVERIFY(StatFilterOptions(t.app()).ticked(ReportOptions::Percentages));
        QVERIFY(linesOf(readBytes(pages + "PAGE4")).value(6).startsWith("Lake Eagles\t2024\t4\t4\t2\t0.500\t"));
    }

    // The merge ticks "Sort Includes Team/Player Totals Row" for its own pages; once the viewer
    // is closed the user's setting is back, so a later report sorts its totals row to the bottom
    // again. A tick the user gave, before or after the merge, stays.
    void theMergesTotalsSortEndsWithTheViewer_data()
    {
        QTest::addColumn<int>("userClicks"); // on the menu item: before the merge (-1), after it
        QTest::addColumn<bool>("kept");
        // Zero clicks: the tick comes from the merge alone. With -1 the user ticks before the
        // merge, with 2 the user clicks twice after it.
        QTest::newRow("the merge's tick is undone") << 0 << false;
        QTest::newRow("ticked by the user before") << -1 << true;
        QTest::newRow("off and on again after the merge") << 2 << true;
    }
    void theMergesTotalsSortEndsWithTheViewer()
    {
        QFETCH(int, userClicks);
        QFETCH(bool, kept);
        TestApp t;
        openTeam(t);
        ScriptedPrompts &p = t.prompts();
        {
            // This reference ends with the block: the viewer is closed in it, and another one is
            // opened below under the same name.
            frmListbox &w = openViewer(t);
            t.copyFixture(Leagues + "hawks.lea");
            t.copyFixture(Leagues + "eagles.lea");
            pickStats(t, {199, 1});
            if (userClicks < 0) {
                // Ticking the entry by hand brings a notice, so its answer has to be queued before
                // the click.
                p.answerMsg(Answer::OK, "Sort by any column and if the Team Totals");
                w.mnuTotalRow->userClick();
            }
            scriptNewMerge(t, {"hawks.lea", "eagles.lea"});
            w.mnuOpen[3]->userClick();
            QVERIFY(w.mnuTotalRow->Checked());
            // With two clicks the first takes the merge's tick away without a notice, and the
            // second sets it again with one. From then on the tick is the user's own and outlives
            // the viewer.
            for (int k = 0; k < userClicks; ++k) {
                if (!w.mnuTotalRow->Checked())
                    p.answerMsg(Answer::OK, "Sort by any column and if the Team Totals");
                w.mnuTotalRow->userClick();
            }
            QVERIFY(w.mnuTotalRow->Checked());
            // The merged report is unsaved, so closing asks. The file is not named in full, as the
            // name does not matter here.
            p.answerMsg(Answer::No, "Ok to Save Changes to ");
            QVERIFY(closeViewer(t));
            QCOMPARE(p.pending(), 0);
        }
        // The closed form may be waiting for its deferred deletion, which processEvents does not
        // carry out. Sending those events here makes sure that the viewer opened next is a new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmListbox &w = openViewer(t);
        QCOMPARE(w.mnuTotalRow->Checked(), kept);

        // A report of the team: its totals row stays last unless the user asked otherwise.
        t.copyFixture(QStringLiteral(TEST_DATA_DIR "/viewersort/sortpage.sts"));
        w.LoadReportIntoViewer(t.dataFolder(), QStringLiteral("sortpage.sts"));
        const GridModel &g = w.GridStats.model();
        w.cmbSort.userChoose(2); // Rush
        QStringList names;
        for (int r = 1; r < g.rows(); ++r)
            names << g.textMatrix(r, 0);
        // The names leave out the heading row. In this fixture the totals row belongs in the place
        // before the last when it is held at the bottom. When the tick is kept it is sorted like
        // any other row and must not be found there.
        QCOMPARE(names.indexOf("Total for Team") == names.size() - 2, !kept);
    }

    void anotherReportIsKeptOrCleared()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        pickStats(t, {1});
        // A reference to the viewer's model, not a copy, so the checks below see each change the
        // commands make.
        const GridModel &g = w.GridStats.model();
        const int rows = g.rows();
        const QStringList first = rowOf(g, 1);
        const QString tag = w.Tag();
        const QString heading = w.currentHeadingBox().Text();
        QVERIFY(!heading.trimmed().isEmpty());

        // No keeps it as it is: its pages take no league rows.
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::No, "Do you want to clear the current stat report ?");
        // Queued although it must not be used: keeping a report that is no league report ends the
        // command before the filter. The size check below proves that the step is still there, and
        // clear() removes it so that the next run does not pick it up.
        filterAnswers(t, true);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        QCOMPARE(t.app().record<StatFilterScript>().steps.size(), size_t(1));
        t.app().record<StatFilterScript>().steps.clear();
        QCOMPARE(g.rows(), rows);
        QCOMPARE(rowOf(g, 1), first);
        QCOMPARE(w.Tag(), tag);
        QCOMPARE(w.currentHeadingBox().Text(), heading);

        // Yes empties it; a cancelled filter then ends the command with the grid emptied.
        w.GridStats.model().setColWidth(0, 300);
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::Yes, "Do you want to clear the current stat report ?");
        filterAnswers(t, false);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        // The grid keeps its number of rows; only the cells are emptied, and the heading row is no
        // longer fixed.
        QCOMPARE(g.rows(), rows);
        QCOMPARE(g.textMatrix(1, 0), QString());
        QCOMPARE(g.fixedRows(), 0);
        QCOMPARE(w.currentHeadingBox().Text(), QString());
        QCOMPARE(g.colWidth(0), 500);
        QCOMPARE(t.app().record<ReportOptions>().nameColumnWidth, QStringLiteral(" 300"));
        QCOMPARE(t.app().record<ReportOptions>().dialogResult, QStringLiteral("Ok"));
        // The cleared report's file name is still known to the viewer.
        QCOMPARE(w.ReportFileName(), tag);
    }

    // A new league report over a report the user had scrolled sideways starts at its first
    // columns: the names and the first stats are in sight.
    void aNewLeagueReportShowsItsFirstColumns()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        main.resize(1024, 768);
        main.show();
        frmListbox &w = openViewer(t);
        QStringList lines{"TEAM", "Wide report", ":end:"};
        QStringList heading{"Player"}, row{"Ben Adams"};
        // Sixty stat columns are far wider than the window, so the grid can be scrolled sideways.
        for (int c = 1; c <= 60; ++c) {
            heading << QStringLiteral("Stat %1").arg(c);
            row << QString::number(c);
        }
        lines << heading.join('\t') + '\t' << row.join('\t') + '\t' << row.join('\t') + '\t';
        QFile wide(t.dataFolder() + "wide.sts");
        QVERIFY(wide.open(QIODevice::WriteOnly));
        wide.write((lines.join("\r\n") + "\r\n").toLatin1());
        wide.close();
        w.LoadReportIntoViewer(t.dataFolder(), "wide.sts");
        QCoreApplication::processEvents();
        w.GridStats.sync();
        // The scroll bar belongs to the table view inside the grid control. Moving it acts as the
        // user would, and the model's leftCol has to follow.
        QScrollBar *across = w.GridStats.findChild<QTableView *>()->horizontalScrollBar();
        for (int k = 0; k < 3; ++k)
            across->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const GridModel &g = w.GridStats.model();
        // Makes sure the grid really is scrolled; otherwise the checks at the end would pass
        // without showing anything.
        QVERIFY(g.leftCol() > 5);

        t.copyFixture(Leagues + "hawks.lea");
        pickStats(t, {199, 1, 17, 95, 228});
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::Yes, "Do you want to clear the current stat report ?");
        filterAnswers(t, true);
        p.answerInput("Fall League", "Enter Title for Stats Merge");
        answerFileDialog(t, t.dataFolder(), "hawks.lea");
        p.answerMsg(Answer::OK, "OK to Merge File " + t.dataFolder() + "hawks.lea");
        cancelFileDialog(t);
        w.mnuOpen[3]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCoreApplication::processEvents();
        w.GridStats.sync();
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Ben Adams"));
        // Column 0 holds the names and is fixed, so 1 is the first column that can scroll.
        QCOMPARE(g.leftCol(), 1);
        QCOMPARE(across->value(), 0);
    }

    // A report with unsaved edits is offered for saving before a new merge clears it: Yes saves
    // it, No lets it go, Cancel keeps it on screen, edits and all, and merges nothing.
    void aNewMergeOffersTheEditedReportForSaving_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void aNewMergeOffersTheEditedReportForSaving()
    {
        QFETCH(int, answer);
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        pickStats(t, {199, 1, 17, 95, 228});
        loadReport(t, w, "onepage.sts");
        const QString path = t.dataFolder() + "onepage.sts";
        // The file's bytes before the edit, to tell whether the merge wrote to it.
        const QByteArray before = readBytes(path);
        GridModel &g = w.GridStats.model();
        // Selects a single cell, row 1 and column 3, which holds Ben Adams' 45. Clearing it is the
        // unsaved edit.
        g.select(1, 3, 1, 3);
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "Are you sure you want to clear the data in the selected cells of the table ?");
        w.mnuClearTable[0]->userClick();
        QCOMPARE(w.Tag(), path + " (edited)");

        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::Yes, "Do you want to clear the current stat report ?");
        p.answerMsg(answer, "Ok to Save Changes to " + path);
        // Cancel ends the command at the save question, so nothing more may be queued: an unused
        // answer would stay pending.
        if (answer != Answer::Cancel) {
            filterAnswers(t, true);
            p.answerInput("Fall League", "Enter Title for Stats Merge");
            answerFileDialog(t, t.dataFolder(), "hawks.lea");
            p.answerMsg(Answer::OK, "OK to Merge File " + t.dataFolder() + "hawks.lea");
            cancelFileDialog(t);
        }
        w.mnuOpen[3]->userClick();
        QCOMPARE(p.pending(), 0);

        if (answer == Answer::Cancel) {
            QCOMPARE(w.Tag(), path + " (edited)");
            // The cleared cell is still empty: Cancel neither reloads the report nor undoes the
            // edit.
            QCOMPARE(rowOf(g, 1), (QStringList{"Ben Adams", " 3", " 12", "", "fast"}));
            QCOMPARE(w.currentHeadingBox().Text(), QStringLiteral("2024 Team Stats for Riverside Hawks\r\nWins=  2 Losses=  1\r\n"));
            // The stat filter never came up.
            QVERIFY(t.app().record<StatFilterScript>().steps.empty());
            QCOMPARE(readBytes(path), before);
            return;
        }
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Ben Adams"));
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("Riverside Hawks:2024"));
        // Saved with Yes, the emptied cell shows as two TABs in a row, and the cells after it keep
        // their columns.
        const QStringList saved = linesOf(readBytes(path));
        if (answer == Answer::Yes)
            QCOMPARE(saved.value(5), QStringLiteral("Ben Adams\t 3\t 12\t\tfast\t"));
        else
            QCOMPARE(readBytes(path), before);
    }

    // A new league report carries no stat key of the report it cleared: saved, its key block is
    // empty, and Help > View Stat Descriptions shows nothing of the old report.
    void aNewLeagueReportKeepsNoOldStatKey()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        pickStats(t, {199, 1, 17, 95, 228});
        loadReport(t, w, "onepage.sts");
        // The old report must have a key, or the check after the merge would prove nothing.
        QVERIFY(!w.txtHeadings.Text().isEmpty());
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        p.answerMsg(Answer::Yes, "Do you want to clear the current stat report ?");
        filterAnswers(t, true);
        p.answerInput("Fall League", "Enter Title for Stats Merge");
        answerFileDialog(t, t.dataFolder(), "hawks.lea");
        p.answerMsg(Answer::OK, "OK to Merge File " + t.dataFolder() + "hawks.lea");
        cancelFileDialog(t);
        w.mnuOpen[3]->userClick();
        QCOMPARE(p.pending(), 0);
        QCOMPARE(w.txtHeadings.Text(), QString());

        // The same scripted file dialog serves for saving: it gives the folder and the new name.
        answerFileDialog(t, t.dataFolder(), "league.sts");
        w.mnuSave[2]->userClick();
        const QStringList lines = linesOf(readBytes(t.dataFolder() + "league.sts"));
        QCOMPARE(lines.value(1), QStringLiteral("Fall League"));
        // From the key marker to the end of the file: the block is still written, with one empty
        // line in it and nothing behind it.
        QCOMPARE(lines.mid(lines.indexOf(":KEY:")), (QStringList{":KEY:", "", ":ENDKEY:"}));
    }

    void mergeAllTakesTheFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("rows");
        // Five player rows and the heading row; a folder without summaries leaves the heading row
        // alone.
        QTest::newRow("two files") << QStringList{"hawks.lea", "eagles.lea"} << 6;
        QTest::newRow("none") << QStringList{} << 1;
    }

    void mergeAllTakesTheFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(int, rows);
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        // The slash at the end is required, because mergeAllIn cuts off the last character.
        const QString folder = t.dataFolder() + "league/";
        QDir().mkpath(folder);
        for (const QString &file : files)
            QFile::copy(Leagues + file, folder + file);
        // A summary under another suffix. If it were taken as well, the count of 2 teams and the
        // number of rows would be wrong, and the empty folder would not count as empty.
        QFile::copy(Leagues + "hawks.lea", folder + "hawks.sts");
        pickStats(t, {1});
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        filterAnswers(t, true);
        p.answerInput("All", "Enter Title");
        mergeAllIn(t, folder);
        // With nothing to merge, neither the question nor the closing message appears, so they are
        // queued only when there are files.
        if (!files.isEmpty()) {
            p.answerMsg(Answer::OK, "OK to Merge File all *.lea files in the directory " + folder + " ?");
            p.answerMsg(Answer::OK, "Merge Complete for  2 teams");
        }
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        // Merging all files ends the run by itself: the file dialog came up once and needs no
        // Cancel.
        QCOMPARE(t.app().record<FileDialogScript>().steps.size(), size_t(0));
        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.rows(), rows);
        if (rows > 1) {
            // In name order: the eagles first.
            QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Dan Cole"));
            QCOMPARE(g.textMatrix(5, 1), QStringLiteral("Riverside Hawks:2024"));
            QCOMPARE(linesOf(readBytes(w.pageFolder() + "PAGE4")).size(), 7);
        }
    }

    // A team whose summary comes again after a changed game is merged again: its new rows take
    // the place of the old ones on every page, in the run that merged it first or in a later one
    // that continues the report. Last season's summary of the same team is a team of its own.
    void aTeamMergedAgainStandsOnce_data()
    {
        QTest::addColumn<bool>("continued"); // the second summary in a later run, "No" to clearing
        QTest::addColumn<QString>("year");   // the second summary's season
        QTest::addColumn<QStringList>("standings");
        QTest::addColumn<QStringList>("players");
        // The old rows are taken out and the new ones added at the end, so the Hawks, merged
        // first, now stand behind the Eagles with their new record of 2-2 and 9 carries in place
        // of 4.
        QTest::newRow("same run, updated") << false << "2026" << QStringList{"Eagles:2026:5:1", "Hawks:2026:2:2"}
                                           << QStringList{"Al Eagles:Eagles:2026: 7", "Al Hawks:Hawks:2026: 9"};
        QTest::newRow("continued, updated") << true << "2026" << QStringList{"Eagles:2026:5:1", "Hawks:2026:2:2"}
                                            << QStringList{"Al Eagles:Eagles:2026: 7", "Al Hawks:Hawks:2026: 9"};
        // The season is part of what makes a team the same, so the 2025 summary removes nothing
        // and the Hawks stand in the table twice.
        QTest::newRow("continued, last season")
            << true << "2025" << QStringList{"Hawks:2026:3:0", "Eagles:2026:5:1", "Hawks:2025:2:2"}
            << QStringList{"Al Hawks:Hawks:2026: 4", "Al Eagles:Eagles:2026: 7", "Al Hawks:Hawks:2025: 9"};
    }
    void aTeamMergedAgainStandsOnce()
    {
        QFETCH(bool, continued);
        QFETCH(QString, year);
        QFETCH(QStringList, standings);
        QFETCH(QStringList, players);
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        // Stores a summary with one player and one stat. The player and the team total both have
        // the value carries, which tells the two summaries of a team apart on each page.
        auto summary = [&](const QString &file, const QString &name, const QString &season, int wins, int losses,
                           int carries) {
            const QStringList plain{"|" + name + "|09-01-2026|",
                                    QStringLiteral("%1:%2 Wins= %3 Losses= %4 Ties= 0 Scored= 20 Given= 10")
                                        .arg(name, season)
                                        .arg(wins)
                                        .arg(losses),
                                    "Al " + name + "\t" + name + ":" + season + "\t" + QString::number(carries) + "\t",
                                    name + "\tTeam Totals:" + season + "\t" + QString::number(carries) + "\t"};
            QVERIFY(LeagueSummary::writeStored(t.dataFolder() + file, plain).ok());
        };
        summary("hawks.lea", "Hawks", "2026", 3, 0, 4);
        summary("eagles.lea", "Eagles", "2026", 5, 1, 7);
        summary("hawks2.lea", "Hawks", year, 2, 2, 9);
        pickStats(t, {1});
        // The second Hawks summary comes either in a run of its own that continues the report or
        // as the third file of the first run. The click after the branches starts whichever run
        // was queued last.
        if (continued) {
            scriptNewMerge(t, {"hawks.lea", "eagles.lea"});
            w.mnuOpen[3]->userClick();
            ScriptedPrompts &p = t.prompts();
            p.answerMsg(Answer::OK, "When merging teams");
            p.answerMsg(Answer::No, "Do you want to clear the current stat report ?");
            filterAnswers(t, true);
            answerFileDialog(t, t.dataFolder(), "hawks2.lea");
            p.answerMsg(Answer::OK, "OK to Merge File ");
            cancelFileDialog(t);
        } else {
            scriptNewMerge(t, {"hawks.lea", "eagles.lea", "hawks2.lea"});
        }
        w.mnuOpen[3]->userClick();
        QCOMPARE(t.prompts().pending(), 0);

        const GridModel &g = w.GridStats.model();
        QStringList shown;
        for (int r = 1; r < g.rows(); ++r)
            shown << g.textMatrix(r, 0) + ":" + g.textMatrix(r, 1) + ":" + g.textMatrix(r, 2);
        QCOMPARE(shown, players);
        // Taking out rows must leave the heading row fixed.
        QCOMPARE(g.fixedRows(), 1);

        const QString pages = w.pageFolder();
        QStringList totals, table;
        const QStringList totalLines = linesOf(readBytes(pages + "PAGE2"));
        // Skips the five lines before the first team and keeps name and season.
        for (const QString &line : totalLines.mid(5))
            totals << line.section('\t', 0, 0) + ":" + line.section('\t', 1, 1);
        const QStringList standingLines = linesOf(readBytes(pages + "PAGE4"));
        for (const QString &line : standingLines.mid(5))
            table << line.section('\t', 0, 3).replace('\t', ':');
        // The heading row has to survive the removal of a team's row as well.
        QCOMPARE(standingLines.value(4), LeagueMerge::standingsHeadingRow());
        QCOMPARE(table, standings);
        QStringList teams;
        // The team totals must list the same teams in the same order as the standings:
        // "Hawks:2026:2:2" becomes "Hawks:Team Totals:2026".
        for (const QString &row : standings)
            teams << row.section(':', 0, 0) + ":Team Totals:" + row.section(':', 1, 1);
        QCOMPARE(totals, teams);
    }

    // A team whose name holds a colon keeps its whole name in the standings, and its summary
    // merged again still takes the place of its old rows among the players and team totals.
    void aTeamNamedWithAColonIsMergedAgainOnce()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        // The colon inside the name is the difficulty, since name and season are joined by a colon
        // too. Cut at the first one, the team would be "St. Mary's" and its season " JV:2026".
        const QString name = QStringLiteral("St. Mary's: JV");
        auto summary = [&](const QString &file, const QString &team, int wins, int losses, int carries) {
            const QStringList plain{"|" + team + "|09-01-2026|",
                                    QStringLiteral("%1:2026 Wins= %2 Losses= %3 Ties= 0 Scored= 20 Given= 10")
                                        .arg(team)
                                        .arg(wins)
                                        .arg(losses),
                                    "Al " + team + "\t" + team + ":2026\t" + QString::number(carries) + "\t",
                                    team + "\tTeam Totals:2026\t" + QString::number(carries) + "\t"};
            QVERIFY(LeagueSummary::writeStored(t.dataFolder() + file, plain).ok());
        };
        summary("marys.lea", name, 3, 0, 4);
        summary("eagles.lea", "Eagles", 5, 1, 7);
        // The same team and season as the first file, so its old rows have to go.
        summary("marys2.lea", name, 2, 2, 9);
        pickStats(t, {1});
        scriptNewMerge(t, {"marys.lea", "eagles.lea", "marys2.lea"});
        w.mnuOpen[3]->userClick();
        QCOMPARE(t.prompts().pending(), 0);

        const GridModel &g = w.GridStats.model();
        // Kept as lists of cells. Joined with colons, as in the test above, a name with a colon
        // could not be told from two cells.
        QList<QStringList> shown;
        for (int r = 1; r < g.rows(); ++r)
            shown.append({g.textMatrix(r, 0), g.textMatrix(r, 1), g.textMatrix(r, 2)});
        QCOMPARE(shown, (QList<QStringList>{{"Al Eagles", "Eagles:2026", " 7"}, {"Al " + name, name + ":2026", " 9"}}));

        const QString pages = w.pageFolder();
        QList<QStringList> totals, table;
        for (const QString &line : linesOf(readBytes(pages + "PAGE2")).mid(5))
            totals.append(line.split('\t').mid(0, 2));
        QCOMPARE(totals, (QList<QStringList>{{"Eagles", "Team Totals:2026"}, {name, "Team Totals:2026"}}));
        for (const QString &line : linesOf(readBytes(pages + "PAGE4")).mid(5))
            table.append(line.split('\t').mid(0, 4));
        // The whole name stands in the first column and the season in the second, with one row for
        // the team and its later record.
        QCOMPARE(table, (QList<QStringList>{{"Eagles", "2026", "5", "1"}, {name, "2026", "2", "2"}}));
    }

    void damagedFileIsRefusedWithTheNotice()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        t.copyFixture(Leagues + "hawks.lea");
        QFile bad(t.dataFolder() + "bad.lea");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Lines of numbers with the look of a stored summary, which the merge cannot read.
        bad.write(" 124, 65, 124,\r\n 65, 300, 66,\r\n");
        bad.close();
        pickStats(t, {1});
        ScriptedPrompts &p = t.prompts();
        p.answerMsg(Answer::OK, "When merging teams");
        filterAnswers(t, true);
        p.answerInput("Fall", "Enter Title");
        // Cancel at the question brings the dialog back.
        answerFileDialog(t, t.dataFolder(), "hawks.lea");
        // Nothing is merged from this file although it is a good one, which is why the report has
        // no teams at the end.
        p.answerMsg(Answer::Cancel, "OK to Merge File ");
        answerFileDialog(t, t.dataFolder(), "bad.lea");
        p.answerMsg(Answer::OK, "OK to Merge File ");
        p.answerMsg(Answer::OK, "Error #  5 with file.  Please check file type and try again");
        // A second box follows the notice. Its text is left open here, and its title is checked
        // below instead.
        p.answerMsg(Answer::OK);
        w.mnuOpen_Click(3);
        QCOMPARE(p.pending(), 0);
        const auto &shown = p.shown();
        // The last two prompts are the notice and, after it, the box with the error in its title.
        // No Cancel for the file dialog was queued, so the fault ends the run.
        QCOMPARE(shown.value(shown.size() - 2).title, QStringLiteral("Notice"));
        QVERIFY(shown.last().title.contains("Error #  5"));

        // The heading row alone: the refused file leaves no half-read rows, and the standings hold
        // only their five opening lines.
        QCOMPARE(w.GridStats.model().rows(), 1);
        QCOMPARE(linesOf(readBytes(w.pageFolder() + "PAGE4")).size(), 5);
        QVERIFY(w.mergedTeams().isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerMerge)
#include "tst_viewermerge.moc"
