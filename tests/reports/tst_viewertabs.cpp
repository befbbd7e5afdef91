#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace viewerfixture;

class TestViewerTabs : public QObject {
    Q_OBJECT
private slots:
    void switchingWritesTheEditedPageBack()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        const QString pages = w.pageFolder();
        GridModel &g = w.GridStats.model();
        g.setTextMatrix(1, 1, " 99");
        w.MarkReportEdited();

        w.lblTabs[1]->userClick();
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Carl Boyd"));
        QCOMPARE(w.currentHeadingBox().Text(), QStringLiteral("Defense\r\n"));
        QCOMPARE(w.Tag(), pages + "PAGE2");
        QCOMPARE(w.lblTabs[1]->Tag(), QStringLiteral("1"));
        QCOMPARE(w.imgTabs[1]->Picture(), w.imgTabs[4]->Picture());
        QCOMPARE(w.imgTabs[0]->Picture(), w.imgTabs[5]->Picture());
        // The tabs stay, and the files' folder is not the work folder's business.
        QVERIFY(w.lblTabs[0]->Visible() && w.lblTabs[3]->Visible() && !w.lblTabs[2]->Visible());
        QCOMPARE(t.app().record<ShellState>().WorkFolder, t.dataFolder());
        QVERIFY(readBytes(pages + "PAGE1").contains("Ben Adams\t 99\t"));

        // Back on the page, its edits are still unsaved.
        w.mnuViewPage_Click(1);
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral(" 99"));
        QCOMPARE(w.txtHeadings.Text(), QStringLiteral("Rush=Rushing attempts"));
        QCOMPARE(w.Tag(), pages + "PAGE1 (edited)");
    }

    // A page saved under a name of its own keeps its edits in the report's tabs: coming back
    // to it shows the page as saved, and printing or a web page of all tabs finds it so.
    void aPageSavedAsKeepsItsEditsOnItsTab_data()
    {
        QTest::addColumn<int>("menu"); // 1 Save (a compiled page goes through the dialog), 2 Save As
        QTest::newRow("Save") << 1;
        QTest::newRow("Save As") << 2;
    }
    void aPageSavedAsKeepsItsEditsOnItsTab()
    {
        QFETCH(int, menu);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        const QString pages = w.pageFolder();
        GridModel &g = w.GridStats.model();
        w.lblTabs[1]->userClick();
        g.setTextMatrix(1, 1, " 99");
        w.MarkReportEdited();
        answerFileDialog(t, t.dataFolder(), "mine.sts");
        w.mnuSave[size_t(menu)]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(w.Tag(), t.dataFolder() + "mine.sts");
        QVERIFY(readBytes(t.dataFolder() + "mine.sts").contains("Carl Boyd\t 99\t"));
        QVERIFY(readBytes(pages + "PAGE2").contains("Carl Boyd\t 99\t"));

        w.lblTabs[0]->userClick();
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Ben Adams"));
        w.lblTabs[1]->userClick();
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Carl Boyd"));
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral(" 99"));
        QCOMPARE(w.Tag(), pages + "PAGE2");
    }

    void thePageOnScreenUneditedIsNotReloaded()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        w.GridStats.model().setTextMatrix(1, 1, " 5");
        w.lblTabs_Click(0);
        QCOMPARE(w.GridStats.model().textMatrix(1, 1), QStringLiteral(" 5"));
        QCOMPARE(w.lblTabs[1]->Tag(), QStringLiteral("0"));
    }

    void gamesBackOnTheStandings()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "league.sts");
        w.lblTabs_Click(3);
        const GridModel &g = w.GridStats.model();
        // Sorted by winning percentage, best first.
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Hawks"));
        QCOMPARE(g.textMatrix(1, 11), QStringLiteral(" 0"));
        QCOMPARE(g.textMatrix(2, 0), QStringLiteral("Owls"));
        QCOMPARE(g.textMatrix(2, 11), QStringLiteral(" .5"));
        QCOMPARE(g.textMatrix(3, 0), QStringLiteral("Eagles"));
        QCOMPARE(g.textMatrix(3, 11), QStringLiteral(" 2"));
        QCOMPARE(g.col(), 5);

        // A fourth page of another kind keeps its cells.
        loadReport(t, w, "fivepage.sts");
        w.lblTabs_Click(3);
        QCOMPARE(w.GridStats.model().textMatrix(1, 1), QStringLiteral(" 4"));
    }

    void playerListShowsTheChosenReport()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        t.app().record<ReportOptions>().dialogResult = QStringLiteral("cancel");
        // The stat filter, when it comes up, is answered OK; its captions are noted.
        QStringList captions;
        t.app().record<StatFilterScript>().steps.push_back([&captions](frmSorttype &d) {
            captions << d.Caption();
            d.cmdOk.userClick();
        });
        w.cmbPlayers.setTextQuiet(QStringLiteral("Select Player"));
        w.cmbPlayers_Click();
        // No player chosen yet: the team's report.
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("TEAM"));
        QCOMPARE(w.GridStats.model().textMatrix(1, 0).trimmed(), QStringLiteral("Marcus Bell"));
        w.cmbPlayers.userChoose(1);
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        QCOMPARE(w.GridStats.model().textMatrix(1, 0).trimmed(), QStringLiteral("1 Lakeview"));
        // The filter is asked once, for the first report.
        QCOMPARE(captions, QStringList{QStringLiteral("Stat Filter for TEAM")});
        // An earlier Cancel of the filter does not stop this report.
        QCOMPARE(t.app().record<ReportOptions>().dialogResult, QString());

        // The player analyzer's settings never shape a player's report: the first named
        // report is chosen instead.
        StatFilterOptions(t.app());
        frmSorttype &filter = t.app().window<frmSorttype>();
        filter.cmbReports.setListIndexQuiet(2);
        filter.cmbReports.setTextQuiet(QStringLiteral("Player Analyzer"));
        w.cmbPlayers_Click();
        QCOMPARE(filter.cmbReports.ListIndex(), 0);
        filter.cmbReports.setListIndexQuiet(2);
        w.cmbPlayers_Click();
        QCOMPARE(filter.cmbReports.ListIndex(), 2);
        QCOMPARE(captions.size(), 1);
    }

    // A player's compile that writes no report, chosen in the viewer's player list or with the
    // team window's Player button: the "Please wait" of that compile goes from the viewer's
    // status line when the player has no stats; with no statistic ticked it stays, with the
    // report shown before.
    void aCompileWithoutAReportEndsItsPleaseWait_data()
    {
        QTest::addColumn<bool>("playerButton");
        QTest::addColumn<bool>("noStatTicked");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        QTest::newRow("player list, player without stats")
            << false << false << "Opponents" << "There is no data for Opponents" << "";
        QTest::newRow("Player button, player without stats")
            << true << false << "Opponents" << "There is no data for Opponents" << "";
        QTest::newRow("Player button, no statistic ticked")
            << true << true << "Marcus Bell" << "There are no stats selected for the report."
            << "Compiling Stats for Marcus Bell Please wait...";
    }
    void aCompileWithoutAReportEndsItsPleaseWait()
    {
        QFETCH(bool, playerButton);
        QFETCH(bool, noStatTicked);
        QFETCH(QString, player);
        QFETCH(QString, message);
        QFETCH(QString, status);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        // The opponents' stat file is gone.
        QFile::remove(t.dataFolder() + QStringLiteral("sample.8"));
        frmListbox &w = openViewer(t);
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        w.cmbPlayers.userChoose(1);
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        const QString shown = w.GridStats.model().textMatrix(1, 0);
        QVERIFY(!shown.isEmpty());

        t.prompts().answerMsg(Answer::OK, message);
        if (playerButton) {
            frmTeamsOpen *team = LiveTeamWindow(t.app());
            QVERIFY(team);
            int chosen = -1;
            for (int i = 0; i < team->lstPlayers.ListCount(); ++i)
                if (team->lstPlayers.List(i) == player)
                    chosen = i;
            QVERIFY(chosen >= 0);
            team->lstPlayers.userClick(chosen);
            t.app().record<StatFilterScript>().steps.push_back([noStatTicked](frmSorttype &d) {
                for (int i = 0; noStatTicked && i <= 4; ++i)
                    if (d.chkStats[i]->Value())
                        d.chkStats[i]->userClick();
                d.cmdOk.userClick();
            });
            team->cmdStats->userClick();
        } else {
            int chosen = -1;
            for (int i = 0; i < w.cmbPlayers.ListCount(); ++i)
                if (w.cmbPlayers.List(i) == player)
                    chosen = i;
            QVERIFY(chosen >= 0);
            w.cmbPlayers.userChoose(chosen);
        }
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(w.panelStatus.Caption(), status);
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), shown);
    }

    // Another player chosen over an edited report asks first: Cancel keeps the report and its
    // edits, and the list names its player again; No goes on to the chosen player's report.
    void anotherPlayerOverEditsAsks()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        w.cmbPlayers.userChoose(1);
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to clear all the data in the table ?");
        w.mnuClearTable[1]->userClick();

        t.prompts().answerMsg(Answer::Cancel, "Ok to Save Changes to PAGE1");
        w.cmbPlayers.userChoose(2);
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        QVERIFY(w.ReportEdited());
        QCOMPARE(w.GridStats.model().textMatrix(1, 1), QString());

        t.prompts().answerMsg(Answer::No, "Ok to Save Changes to PAGE1");
        w.cmbPlayers.userChoose(2);
        QCOMPARE(w.cmbPlayers.Text(), w.cmbPlayers.List(2));
        QVERIFY(!w.ReportEdited());
        QVERIFY(!w.GridStats.model().textMatrix(1, 1).isEmpty());
        QCOMPARE(t.prompts().pending(), 0);
    }

    // Another player chosen, and the progress box's Cancel pressed while his report compiles:
    // Yes at "Ok to Cancel" keeps the report shown and its file as they were, the list naming
    // the player shown; No goes on to the chosen player's report. A player without stats
    // keeps the list on the player shown as well.
    void aCancelledCompileKeepsTheReportShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ok to Cancel, Yes") << "yes";
        QTest::newRow("Ok to Cancel, No") << "no";
        QTest::newRow("player without stats") << "nodata";
    }
    void aCancelledCompileKeepsTheReportShown()
    {
        QFETCH(QString, how);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        w.cmbPlayers.userChoose(1);
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        const QString report = t.dataFolder() + QStringLiteral("sample.sts");
        const QByteArray before = readBytes(report);
        QVERIFY(before.contains("Lakeview"));
        const QString shown = w.GridStats.model().textMatrix(1, 0);

        const QString player = how == QLatin1String("nodata") ? QStringLiteral("Opponents")
                                                              : QStringLiteral("Kevin Shaw");
        if (how == QLatin1String("nodata")) {
            QFile::remove(t.dataFolder() + QStringLiteral("sample.8"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("There is no data for Opponents"));
        } else {
            t.prompts().answerMsg(how == QLatin1String("yes") ? Answer::Yes : Answer::No,
                                  QStringLiteral("Ok to Cancel"));
        }
        // The user presses the progress box's Cancel as soon as the compile shows it.
        frmStatus &box = t.app().window<frmStatus>();
        bool pressed = false;
        box.lblStatus.onChange = [&] {
            if (how == QLatin1String("nodata") || pressed || !box.lblStatus.Caption().startsWith("Compiling data for"))
                return;
            pressed = true;
            box.cmdCancelit.userClick();
        };
        int chosen = -1;
        for (int i = 0; i < w.cmbPlayers.ListCount(); ++i)
            if (w.cmbPlayers.List(i) == player)
                chosen = i;
        QVERIFY(chosen >= 0);
        w.cmbPlayers.userChoose(chosen);
        box.lblStatus.onChange = {};
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(pressed, how != QLatin1String("nodata"));

        if (how == QLatin1String("no")) {
            QCOMPARE(w.cmbPlayers.Text(), player);
            QVERIFY(readBytes(report) != before);
            QVERIFY(readBytes(report).contains(player.toUtf8()));
            return;
        }
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        QCOMPARE(w.GridStats.model().textMatrix(1, 0), shown);
        QCOMPARE(readBytes(report), before);
        QVERIFY(!box.isVisible());
    }

    // The team closed (Exit Team, File > Close Team, File > Exit) over an edited report: Cancel at
    // the report's save question keeps the team open, the report and its edits with it, and is
    // asked once; No closes the team and the report.
    void closingTheTeamOverAnEditedReportAsksFirst_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::newRow("Exit Team, Cancel") << "button" << int(Answer::Cancel);
        QTest::newRow("Close Team, Cancel") << "menu" << int(Answer::Cancel);
        QTest::newRow("File > Exit, Cancel") << "exit" << int(Answer::Cancel);
        QTest::newRow("Exit Team, No") << "button" << int(Answer::No);
        QTest::newRow("File > Exit, No") << "exit" << int(Answer::No);
    }
    void closingTheTeamOverAnEditedReportAsksFirst()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        w.cmbPlayers.userChoose(1);
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to clear all the data in the table ?");
        w.mnuClearTable[1]->userClick();
        QVERIFY(w.ReportEdited());
        frmTeamsOpen *team = LiveTeamWindow(t.app());
        QVERIFY(team);

        t.prompts().answerMsg(answer, "Ok to Save Changes to PAGE1");
        if (way == QLatin1String("button"))
            team->cmdTeamClose.userClick();
        else if (way == QLatin1String("menu"))
            t.app().mainmenu().menuClose->userClick();
        else
            t.app().mainmenu().menuExit->userClick();

        int asked = 0;
        for (const auto &shown : t.prompts().shown())
            asked += shown.text == QLatin1String("Ok to Save Changes to PAGE1");
        QCOMPARE(asked, 1);
        if (answer == Answer::No) {
            QVERIFY(!t.app().record<TeamState>().teamOpen);
            QVERIFY(!LiveViewer(t.app()));
            return;
        }
        QVERIFY(t.app().record<TeamState>().teamOpen);
        QVERIFY(LiveTeamWindow(t.app()));
        QCOMPARE(LiveViewer(t.app()), &w);
        QVERIFY(w.ReportEdited());
        QCOMPARE(w.GridStats.model().textMatrix(1, 1), QString());
        QCOMPARE(t.prompts().pending(), 0);
    }

    void statKeyMenuShowsAndHidesTheKey()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        const int height = w.GridStats.heightTwips();
        w.munStatkey->userClick();
        QVERIFY(w.txtHeadings.Visible());
        QCOMPARE(w.munStatkey->Caption(), QStringLiteral("&Hide Stat Descriptions"));
        QVERIFY(w.GridStats.heightTwips() < height);
        w.munStatkey->userClick();
        QVERIFY(!w.txtHeadings.Visible());
        QCOMPARE(w.munStatkey->Caption(), QStringLiteral("&View Stat Descriptions"));
        QCOMPARE(w.GridStats.heightTwips(), height);
    }

    // A report or page brought up after the user scrolled the last one sideways shows its
    // first columns, not the place the other report was scrolled to.
    void aNewReportShowsItsFirstColumns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another player") << "player";
        QTest::newRow("another page") << "tab";
    }
    void aNewReportShowsItsFirstColumns()
    {
        QFETCH(QString, how);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        Mainmenu &main = t.app().mainmenu();
        main.resize(1024, 768);
        main.show();
        frmListbox &w = openViewer(t);
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        w.cmbPlayers.setTextQuiet(QStringLiteral("Select Player"));
        w.cmbPlayers_Click();
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("TEAM"));
        GridModel &g = w.GridStats.model();
        QCoreApplication::processEvents();
        w.GridStats.sync();
        QScrollBar *across = w.GridStats.findChild<QTableView *>()->horizontalScrollBar();
        for (int k = 0; k < 3; ++k)
            across->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(g.leftCol() > 5);

        if (how == "player")
            w.cmbPlayers.userChoose(0);
        else
            w.lblTabs[1]->userClick();
        QCoreApplication::processEvents();
        w.GridStats.sync();
        QVERIFY(g.rows() > 2);
        QCOMPARE(g.leftCol(), 1);
        QCOMPARE(g.topRow(), 1);
        QCOMPARE(across->value(), 0);
    }

    void screenshotOfAFourPageReport()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        w.munStatkey_Click();
        QCoreApplication::processEvents();
        w.GridStats.sync();
        QVERIFY(main.mdiArea()->rect().contains(w.subWindow()->geometry()));
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(main.grab().save(TEST_BUILD_DIR "/screenshots/viewer.png"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerTabs)
#include "tst_viewertabs.moc"
