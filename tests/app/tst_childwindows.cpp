#include "games/frmgames.h"
#include "live/liveservice.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "team/frmteamsopen.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "samplefixture.h"
#include "testapp.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Every question waits in an event loop of its own, as a real box does, so queued activations
// and deferred deletions run while it is up.
void letBoxesRunEvents(TestApp &t)
{
    t.prompts().whileShown = [] {
        for (int k = 0; k < 5; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    };
}

} // namespace

// The child windows of the frame together, as a user works with them: the team window, the
// game window and a stat viewer open at once.
class TestChildWindows : public QObject {
    Q_OBJECT
private slots:
    // Closing the team while a stat viewer with unsaved edits is open: every question waits in an
    // event loop of its own, as a real box does, so queued activations and deferred deletions run
    // in the middle of the close.
    void exitTeamWithTheViewerOpen_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("report as compiled") << false;
        QTest::newRow("report sorted, not saved") << true;
    }

    void exitTeamWithTheViewerOpen()
    {
        QFETCH(bool, edited);
        TestApp t;
        openSample(t);
        letBoxesRunEvents(t);

        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        QPointer<frmTeamsOpen> team = t.app().existing<frmTeamsOpen>();
        QVERIFY(team);

        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(t.app());
        QVERIFY(viewer);
        QTest::qWait(50);
        if (edited) {
            GridModel &g = viewer->GridStats.model();
            g.setCol(2);
            viewer->GridStats_DblClick();
            QVERIFY(viewer->ReportEdited());
            t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes"));
        }

        ChildWindow::show(team.data());
        QTest::qWait(50);
        team->cmdTeamClose.userClick();
        QTRY_VERIFY(!TeamIsOpen(t.app()));
        QTest::qWait(100);
        QVERIFY(!LiveViewer(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        QVERIFY(t.prompts().unscripted().isEmpty());

        // The program then ends as at any exit, writing its settings.
        QPointer<Mainmenu> guard(&frame);
        frame.menuExit->userClick();
        QVERIFY(ProgramEnded(t.app()));
        QTRY_VERIFY(guard.isNull());
        QVERIFY(QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
    }

    // A team without games opens its game window with questions whose event loops let the
    // window's activation press the frame's Game switch: that finds the window being loaded, so
    // one game window opens, asks once, and goes with the team.
    void gameWindowOfATeamWithoutGamesOpensOnce()
    {
        TestApp t;
        openSample(t);
        QVERIFY(QFile::remove(t.dataFolder() + QStringLiteral("sample.gam")));
        letBoxesRunEvents(t);
        const auto gameWindows = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            int n = 0;
            for (QWidget *w : QApplication::allWidgets())
                n += qobject_cast<frmGames *>(w) ? 1 : 0;
            return n;
        };

        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        QPointer<frmTeamsOpen> team = t.app().existing<frmTeamsOpen>();
        QVERIFY(team);
        team->cmdNewGame->userClick();
        QTest::qWait(50);

        QCOMPARE(gameWindows(), 1);
        QVERIFY(LiveGameWindow(t.app()));
        int asked = 0;
        for (const auto &shown : t.prompts().shown())
            asked += shown.title == QLatin1String("Before You Start") ? 1 : 0;
        QCOMPARE(asked, 1);

        team->cmdTeamClose.userClick();
        QTRY_VERIFY(!TeamIsOpen(t.app()));
        QTest::qWait(50);
        QCOMPARE(gameWindows(), 0);
    }

    // The start panel shown from the game window's Help > About while the team is open: its Open
    // Previous Team opens nothing, for the team it names is the one open, and the roster keeps
    // each player once. Read again, the open team listed every player twice.
    void openPreviousTeamFromTheGameWindowsAbout()
    {
        TestApp t;
        provideStartPanel(t.app()); // as main does
        openSample(t);
        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        QPointer<frmTeamsOpen> team = t.app().existing<frmTeamsOpen>();
        QVERIFY(team);
        const int players = team->lstPlayers.ListCount();
        const int lines = t.app().record<TeamLines>().TeamLineCount;
        QVERIFY(players > 0);
        QVERIFY(!t.app().record<ShellState>().RecentTeam1.isEmpty());

        team->cmdNewGame->userClick();
        QPointer<frmGames> game = LiveGameWindow(t.app());
        QVERIFY(game);
        game->mnuAbout->userClick();
        QPointer<frmAbout> panel = ChildWindow::live<frmAbout>(t.app());
        QVERIFY(panel);
        panel->cmdOpenPrevious[0]->userClick();
        QTest::qWait(20);

        QVERIFY(team && team == t.app().existing<frmTeamsOpen>());
        QCOMPARE(team->lstPlayers.ListCount(), players);
        QCOMPARE(t.app().record<TeamLines>().TeamLineCount, lines);
        QVERIFY(LiveGameWindow(t.app()));
    }

    // The keys of the child windows' menus with the game window and a stat viewer open side by
    // side: Ctrl+X cuts in a box, and each window's Exit key, Ctrl+Shift+X, closes that window alone.
    void exitKeysCloseTheirOwnWindow()
    {
        TestApp t;
        t.prompts().setLenient(true);
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            t.copyFixture(samples + name);
        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);

        t.app().service<GameWindowPort>()->show();
        QPointer<frmGames> game = LiveGameWindow(t.app());
        QVERIFY(game);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(t.app());
        QVERIFY(viewer);

        // Ctrl+X in the viewer's heading box cuts its text; both windows stay.
        QWidget *box = viewer->currentHeadingBox().widget();
        ChildWindow::show(viewer.data());
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QString heading = viewer->currentHeadingBox().Text();
        QVERIFY(!heading.isEmpty());
        QVERIFY(qobject_cast<QPlainTextEdit *>(box));
        qobject_cast<QPlainTextEdit *>(box)->selectAll();
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(viewer && !ChildWindow::isClosed(t.app(), viewer.data()));
        QVERIFY(game && !ChildWindow::isClosed(t.app(), game.data()));
        QCOMPARE(QApplication::clipboard()->text().trimmed(), heading.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(viewer->currentHeadingBox().Text().isEmpty());

        // Ctrl+Shift+X in the viewer's grid closes the viewer, not the game window.
        QWidget *grid = &viewer->GridStats;
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        // The cut left the heading edited: the viewer asks first.
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes to PAGE1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!LiveViewer(t.app()));
        QVERIFY(LiveGameWindow(t.app()));

        // And in the game window it closes the game window.
        ChildWindow::show(game.data());
        game->setFocus();
        QWidget *inGame = QApplication::focusWidget();
        QVERIFY(inGame && game->isAncestorOf(inGame));
        QTest::keyClick(inGame, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!LiveGameWindow(t.app()));
        t.prompts().dropAnswers();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestChildWindows)
#include "tst_childwindows.moc"
