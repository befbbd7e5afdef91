#include "games/frmgames.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "team/teamfiles.h"
#include "testapp.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QPlainTextEdit>

// The keys of the child windows' menus with the game window and a stat viewer open side by
// side: Ctrl+X cuts in a box, and each window's Exit key, Ctrl+Shift+X, closes that window alone.
class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void exitKeysCloseTheirOwnWindow()
    {
        TestApp t;
        installTeamSubsystem(t.app());
        installGameSubsystem(t.app());
        installReportSubsystem(t.app());
        installViewerSubsystem(t.app());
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

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
