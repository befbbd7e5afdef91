#include "liveplays.h"

#include "platform/printersurface.h"
#include "platform/textfile.h"
#include "programoutput.h"
#include "reports/frmlistbox.h"
#include "shell/printer.h"

#include <QRegularExpression>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

// The log area's views, the copy of the play by play, the printed logs, and the play-by-play and
// scouting reports as page files and web pages.

using namespace liveplays;

namespace {

int checkedView(frmLiveGame &w)
{
    int checked = -1;
    for (int i = 0; i < 4; ++i)
        if (w.mnuView1[size_t(i)]->Checked()) {
            if (checked >= 0)
                return -2; // more than one
            checked = i;
        }
    return checked;
}

// Which of the four views shows: 0 posted, 1 unposted, 2 opponent's, 3 play by play; -1 none.
int shownView(frmLiveGame &w)
{
    const bool grid = !w.GridEvents->isHidden();
    const bool logs[3] = {w.txtHistory[2]->Visible(), w.txtHistory[0]->Visible(), w.txtHistory[1]->Visible()};
    int shown = -1, count = 0;
    for (int i = 0; i < 3; ++i)
        if (logs[i])
            shown = i, ++count;
    if (grid)
        shown = 3, ++count;
    return count == 1 ? shown : -1;
}

QStringList fileLines(const QString &path)
{
    TextFileReader reader;
    QStringList lines;
    return reader.readAll(path, lines) ? lines : QStringList{QStringLiteral("<missing>")};
}

void pressTwoPlays(frmLiveGame &w)
{
    situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), QStringLiteral("22 Runner"));
    submit(w);
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"), QStringLiteral("22 Runner"));
    submit(w);
}

} // namespace

class TestLiveViews : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The worksheet opens on the play by play; double clicks on the label step through the
    // opponent's, the posted and the unposted logs and back, each with its title.
    // After a kick return the next play's Run is pressed by the program; the user's click that
    // brings it up, with no move of the pointer over the button before, clears the entry panel:
    // the results list goes and the events stand alone under their title.
    void playTypeClickedUpAfterAReturnClearsThePanel()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("35:L"), QStringLiteral("35:L"));
        describe(w, 3, {QStringLiteral("Return")}, QStringLiteral("60"), QStringLiteral("9 Player"));
        submit(w);
        QVERIFY(w.grpPlayType[0]->Value());
        QVERIFY(w.lstPlayResults.Visible());
        QTest::mouseClick(w.grpPlayType[0]->widget(), Qt::LeftButton);
        QVERIFY(!w.grpPlayType[0]->Value());
        QVERIFY(!w.lstPlayResults.Visible());
        QVERIFY(!w.txtStatus.Visible());
        QCOMPARE(w.lblDriveHistory.Top(), w.panelField.Top() + w.panelField.Height());
        QVERIFY(w.GridEvents->isVisible());
        closeGame(l, w);
    }

    void viewsStepRound()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QCOMPARE(shownView(w), 3);
        QCOMPARE(checkedView(w), 3);
        QCOMPARE(w.lblDriveHistory.Caption(), QStringLiteral("Play by Play"));
        const QString own = w.lblOffensiveTeam[size_t(w.offenceTeam())]->Caption();
        const QString opponent = w.lblOffensiveTeam[size_t(1 - w.offenceTeam())]->Caption();

        const QStringList titles{QStringLiteral("Stat Log for ") + opponent, QStringLiteral("Posted Stat Log for ") + own,
                                 QStringLiteral("Unposted Stat Log for ") + own, QStringLiteral("Play by Play")};
        const int order[4] = {2, 0, 1, 3};
        for (int k = 0; k < 4; ++k) {
            w.lblDriveHistory_DblClick();
            QCOMPARE(shownView(w), order[k]);
            QCOMPARE(checkedView(w), order[k]);
            QCOMPARE(w.lblDriveHistory.Caption(), titles[k]);
        }

        // The menu: the view, its mark and title, and the tips box hidden.
        w.txtStatus.setVisible(true);
        w.mnuView1[1]->userClick();
        QCOMPARE(shownView(w), 1);
        QCOMPARE(checkedView(w), 1);
        QVERIFY(!w.txtStatus.Visible());

        // The opponent with the ball: the names follow the side.
        w.HScroll2SwapTeams.setValue(1);
        QCOMPARE(shownView(w), 3);
        w.mnuView1_Click(0);
        QCOMPARE(w.lblDriveHistory.Caption(), QStringLiteral("Posted Stat Log for ") + own);
        w.mnuView1_Click(2);
        QCOMPARE(w.lblDriveHistory.Caption(), QStringLiteral("Stat Log for ") + opponent);
        // The events shown over the field and put back: the play by play is the view again,
        // under its own title.
        w.cmdStats.userClick();
        w.cmdStats.userClick();
        QCOMPARE(shownView(w), 3);
        QCOMPARE(checkedView(w), 3);
        QCOMPARE(w.lblDriveHistory.Caption(), QStringLiteral("Play by Play"));
        w.mnuView1_Click(2);

        // Nothing shown: a double click takes every mark off and changes nothing else.
        w.txtHistory[1]->setVisible(false);
        w.lblDriveHistory_DblClick();
        QCOMPARE(checkedView(w), -1);
        QCOMPARE(shownView(w), -1);
        closeGame(l, w);
    }

    // With the scouting analysis open, a log chosen from the menu shows over the analysis with
    // its title above it, where the user reads it and double-clicks it; the event view over the
    // whole panel keeps the title off its rows.
    void viewTitleShowsOverTheAnalysis_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("posted") << 0;
        QTest::newRow("unposted") << 1;
        QTest::newRow("opponent's") << 2;
    }
    void viewTitleShowsOverTheAnalysis()
    {
        QFETCH(int, view);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pressTwoPlays(w);
        w.cmdScout.userClick();
        QVERIFY(w.pctStats[0]->Visible());
        w.mnuView1[size_t(view)]->userClick();
        QCOMPARE(shownView(w), view);

        QWidget *title = w.lblDriveHistory.widget();
        QWidget *area = title->parentWidget();
        const QPoint middle = title->geometry().center();
        QWidget *atTitle = area->childAt(middle);
        QVERIFY2(atTitle == title || title->isAncestorOf(atTitle),
                 qPrintable(atTitle ? atTitle->objectName() : QStringLiteral("nothing")));
        QTest::mouseDClick(title, Qt::LeftButton);
        QCOMPARE(shownView(w), view == 0 ? 1 : view == 2 ? 0 : 3);

        // The events over the whole panel: where the title and the rows meet, the rows show.
        w.cmdStats.userClick();
        w.mnuView1[3]->userClick();
        const QRect meet = title->geometry().intersected(w.GridEvents->geometry());
        QVERIFY(meet.isEmpty() || area->childAt(meet.center()) != title);
        closeGame(l, w);
    }

    // With the analysis open, each view and its title stand below the analysis panel, their top
    // (a log's newest lines) in sight and the analysis whole, whether the view was chosen before
    // Scout or after, or the events shown over the panel in between; Scout closed, the play
    // type's layout comes back.
    void viewsStandBelowTheAnalysis()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pressTwoPlays(w);
        // Nothing stands over the widget at the top, middle and bottom of it.
        const auto seen = [](QWidget *widget) {
            const QRect g = widget->geometry();
            for (const QPoint &p : {QPoint(g.center().x(), g.top() + 3), g.center(),
                                    QPoint(g.center().x(), g.bottom() - 3)}) {
                QWidget *at = widget->parentWidget()->childAt(p);
                if (!at || (at != widget && !widget->isAncestorOf(at)))
                    return false;
            }
            return true;
        };
        const auto viewWidget = [&](int view) -> QWidget * {
            static const int logOfView[3] = {2, 0, 1};
            return view == 3 ? static_cast<QWidget *>(w.GridEvents) : w.txtHistory[size_t(logOfView[view])]->widget();
        };
        w.grpPlayType[Run]->setValue(true);
        const int logTop = w.txtHistory[1]->Top();
        w.mnuView1[2]->userClick();
        w.cmdScout.userClick();
        QVERIFY(seen(viewWidget(2)));
        QVERIFY(seen(w.lblDriveHistory.widget()));
        QVERIFY(seen(w.pctStats[0]->widget()));
        for (int view : {0, 1, 2, 3}) {
            w.mnuView1[size_t(view)]->userClick();
            QCOMPARE(shownView(w), view);
            QVERIFY2(seen(viewWidget(view)), qPrintable(QString::number(view)));
            QVERIFY(seen(w.lblDriveHistory.widget()));
            QVERIFY(seen(w.pctStats[0]->widget()));
        }
        // From the events over the panel back to the analysis: the play by play below it again.
        w.cmdStats.userClick();
        w.cmdScout.userClick();
        QCOMPARE(shownView(w), 3);
        QVERIFY(seen(w.GridEvents));
        QVERIFY(seen(w.pctStats[0]->widget()));
        w.cmdScout.userClick();
        QVERIFY(w.grpPlayType[Run]->Value());
        QCOMPARE(w.txtHistory[1]->Top(), logTop);
        closeGame(l, w);
    }

    // A team's name in a view's title shows as it is, an "&" included.
    void viewTitlesShowTheNamesAsTheyAre()
    {
        LiveFixture l;
        l.games->lstGames.setListIndex(0);
        l.games->txtTeam.setText(QStringLiteral("St. Mary & Co"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("The total calculated points"));
        frmLiveGame &w = l.open(1);
        QCOMPARE(w.opponentTeamName(), QStringLiteral("St. Mary & Co"));
        w.mnuView1[2]->userClick();
        auto *title = qobject_cast<QLabel *>(w.lblDriveHistory.widget());
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Stat Log for St. Mary & Co"));
        // The names over the scores, and an abbreviation typed with an "&".
        auto *theirs = qobject_cast<QLabel *>(w.lblOffensiveTeam[1]->widget());
        QVERIFY(theirs);
        QCOMPARE(theirs->text(), QStringLiteral("St. Mary & Co"));
        l.prompts().answerInput(QStringLiteral("A&M"), QStringLiteral("Enter Team Abbrev (3char max)"));
        w.lblAbb[1]->userClick();
        auto *abbrev = qobject_cast<QLabel *>(w.lblAbb[1]->widget());
        QVERIFY(abbrev);
        QCOMPARE(abbrev->text(), QStringLiteral("A&M"));
        closeGame(l, w);
    }

    // The whole event grid, heading row first, onto the clipboard as text, whichever view shows.
    void playByPlayCopied()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuPlaybyPlayClip->userClick();
        QCOMPARE(QApplication::clipboard()->text(), gridRow(w, 0).join(QLatin1Char('\t')));

        pressTwoPlays(w);
        w.mnuView1_Click(1);
        const int fixedRows = w.GridEvents->model().fixedRows();
        w.mnuPlaybyPlayClip->userClick();
        QStringList rows;
        for (int r = 0; r < w.GridEvents->model().rows(); ++r)
            rows << gridRow(w, r).join(QLatin1Char('\t'));
        QCOMPARE(QApplication::clipboard()->text(), rows.join(QLatin1Char('\n')));
        QCOMPARE(shownView(w), 1);
        QCOMPARE(w.GridEvents->model().fixedRows(), fixedRows);
        closeGame(l, w);
    }

    // The unposted log of a long game printed to PDF: one file of three pages under the name
    // chosen (a document a page, as a printer gets it), the oldest line first, the title last,
    // inside the margins.
    void unpostedLogPrinted()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString pdf = l.path(QStringLiteral("log.pdf"));
        l.f.t.app().record<SystemPrinter>().surface.reset(new PrinterSurface(pdf));
        QStringList log;
        for (int i = 1; i <= 200; ++i)
            log.prepend(QStringLiteral("Rush: line%1 yards").arg(i));
        w.txtHistory[0]->setText(log.join(QStringLiteral("\r\n")));
        l.prompts().answerPrinterSetup(true);
        w.mnuPrint1[1]->userClick();
        QCOMPARE(shownView(w), 1);

        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(l.path(QStringLiteral("log-2.pdf"))));
        QVERIFY(programOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
        const QString text = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        int at = -1;
        for (int i = 1; i <= 200; ++i) {
            const int next = int(text.indexOf(QStringLiteral("line%1 ").arg(i)));
            QVERIFY2(next > at, qPrintable(QString::number(i)));
            at = next;
        }
        QVERIFY(text.indexOf(w.lblDriveHistory.Caption()) > at);

        // Inside the half-inch margins of the page setup.
        const QString box = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(box.contains(QStringLiteral("xMin=\"36.")) || box.contains(QStringLiteral("xMin=\"37.")));
        closeGame(l, w);
    }

    // Cancel in the print dialog prints nothing and leaves the log shown.
    void printCancelled()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString pdf = l.path(QStringLiteral("log.pdf"));
        l.f.t.app().record<SystemPrinter>().surface.reset(new PrinterSurface(pdf));
        l.prompts().answerPrinterSetup(false);
        w.mnuPrint1[2]->userClick();
        QCOMPARE(shownView(w), 2);
        QVERIFY(!QFile::exists(pdf));
        closeGame(l, w);
    }

    // The play by play as a page file shown in the viewer and as a web page opened in the
    // browser, every text escaped; with no plays nothing is written and the user is told.
    void playByPlayReports()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString page = l.path(QStringLiteral("sample_l1.sts"));
        QFile::remove(page);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("NO GAME DATA AVAILABLE"));
        w.mnuPrintPlaybyPlay[0]->userClick();
        QVERIFY(!QFile::exists(page));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Problem Saving File."));

        pressTwoPlays(w);
        w.GridEvents->model().setTextMatrix(1, 11, QStringLiteral("22 R<unner> & Co pass"));
        w.mnuPrintPlaybyPlay[0]->userClick();
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("File operation successful"));
        const QStringList lines = fileLines(page);
        QCOMPARE(lines.value(0), QStringLiteral(":next:Play by Play "));
        QCOMPARE(lines.value(1), QStringLiteral("Play by Play"));
        QVERIFY(lines.value(2).contains(QStringLiteral(" vs ")));
        QVERIFY(lines.value(3).startsWith(QStringLiteral("  Score: ")));
        QCOMPARE(lines.value(4), QStringLiteral(":end:"));
        QCOMPARE(lines.value(5), gridRow(w, 0).join(QLatin1Char('\t')) + QLatin1Char('\t'));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{QStringLiteral(":KEY:"), QStringLiteral("No Key"), QStringLiteral(":ENDKEY:")}));
        frmListbox *viewer = LiveViewer(l.f.t.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->lblTabs[0]->Caption(), QStringLiteral("Play by Play "));
        QCOMPARE(viewer->GridStats.model().rows(), w.GridEvents->model().rows());

        w.mnuPrintPlaybyPlay[1]->userClick();
        const QString web = l.path(QStringLiteral("sample_l1.html"));
        QCOMPARE(l.f.t.launcher().requests.last().target, web);
        const QString html = fileLines(web).join(QLatin1Char('\n'));
        QVERIFY(html.contains(QStringLiteral("22 R&lt;unner&gt; &amp; Co pass")));
        QVERIFY(!html.contains(QStringLiteral("R<unner>")));
        closeGame(l, w);
    }

    // The scouting report asked for before Scout was ever pressed counts the plays, for the team
    // with the ball, as the Scout button would: the analysis grid, never filled, said "NO GAME DATA
    // AVAILABLE" over a game of plays. A worksheet without plays still says so.
    void scoutingReportBeforeTheAnalysisShows()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString page = l.path(QStringLiteral("sample_s1.sts"));
        QFile::remove(page);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("NO GAME DATA AVAILABLE"));
        w.mnuPrintScout[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(!QFile::exists(page));

        pressTwoPlays(w);
        QVERIFY(!w.pctStats[0]->Visible());
        const QString team = w.lblOffensiveTeam[0]->Caption();
        w.mnuPrintScout[0]->userClick();
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("File operation successful"));
        const QStringList lines = fileLines(page);
        QCOMPARE(lines.value(3), QStringLiteral("Players report for: ") + team);
        const QStringList totals = lines.filter(QRegularExpression(QStringLiteral("^Totals\t")));
        QCOMPARE(totals.size(), 1);
        QCOMPARE(totals.value(0).section(QLatin1Char('\t'), 3, 3), QStringLiteral("2"));
        QVERIFY(!w.pctStats[0]->Visible());
        closeGame(l, w);
    }

    // The scouting report: the analysis as it stands, headed by the kind, the team and the
    // filters in force; a missing browser names the page written.
    void scoutingReport()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        pressTwoPlays(w);
        w.cmdScout.userClick();
        w.cmbPlayType[4]->setText(QStringLiteral("3rd"));
        w.mnuPrintScout[0]->userClick();
        const QStringList lines = fileLines(l.path(QStringLiteral("sample_s1.sts")));
        QCOMPARE(lines.value(0), QStringLiteral(":next:Scouting Report "));
        QCOMPARE(lines.value(3), QStringLiteral("Players report for: ") + w.cmbPlayType[2]->Text() +
                                     QStringLiteral(" Down:3rd"));
        QCOMPARE(lines.value(5).section(QLatin1Char('\t'), 0, 0), QStringLiteral("Player"));

        l.f.t.launcher().result = false;
        const QString web = l.path(QStringLiteral("sample_s1.html"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Created file ") + web);
        w.mnuPrintScout[1]->userClick();
        QVERIFY(QFile::exists(web));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("File operation successful"));
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveViews)
#include "tst_liveviews.moc"
