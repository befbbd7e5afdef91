#include "games/frmgames.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "samplefixture.h"
#include "testapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

void settle()
{
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The sample team open in an active frame, with the team window, the game window (by the team
// window's Game button) and the stat viewer (the team report) in it.
struct ThreeWindows {
    TestApp t;
    QPointer<frmTeamsOpen> team;
    QPointer<frmGames> game;
    QPointer<frmListbox> viewer;

    bool open()
    {
        openSample(t);
        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QApplication::setActiveWindow(&frame);
        if (!QTest::qWaitForWindowActive(&frame))
            return false;
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        settle();
        team = LiveTeamWindow(t.app());
        if (!team)
            return false;
        team->cmdNewGame->userClick();
        settle();
        game = LiveGameWindow(t.app());
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        settle();
        viewer = LiveViewer(t.app());
        return game && viewer;
    }

    // Brings the window to the front with the focus on its first box that takes it.
    QWidget *focusIn(QWidget *window)
    {
        ChildWindow::show(window);
        Mainmenu &frame = t.app().mainmenu();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            return nullptr;
        settle();
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        QTest::qWaitFor([window] { return QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()); });
        QWidget *focus = QApplication::focusWidget();
        return focus && window->isAncestorOf(focus) ? focus : nullptr;
    }
};

} // namespace

// Keys in a child window of the frame: the child window's own menus come first.
class TestChildKeys : public QObject {
    Q_OBJECT
private slots:
    // A menu letter that the frame's menu bar has as well opens the menu of the window the user
    // works in, at the first press and every time; the frame keeps its letters elsewhere.
    void menuLetterOpensTheWindowsOwnMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("game window, Alt+U") << "game" << int(Qt::Key_U) << "game Utilities";
        QTest::newRow("game window, Alt+H") << "game" << int(Qt::Key_H) << "game Help";
        // The Add Player button shows the same letter: the menu has it, as a menu letter does.
        QTest::newRow("game window, Alt+P") << "game" << int(Qt::Key_P) << "game Players";
        QTest::newRow("stat viewer, Alt+F") << "viewer" << int(Qt::Key_F) << "viewer File";
        QTest::newRow("stat viewer, Alt+H") << "viewer" << int(Qt::Key_H) << "viewer Help";
        QTest::newRow("team window, Alt+U") << "team" << int(Qt::Key_U) << "frame Utilities";
        QTest::newRow("team window, Alt+F") << "team" << int(Qt::Key_F) << "frame File";
    }

    void menuLetterOpensTheWindowsOwnMenu()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, menu);
        ThreeWindows w;
        QVERIFY(w.open());
        Mainmenu &frame = w.t.app().mainmenu();
        const std::map<QString, QMenu *> menus = {
            {"game Utilities", w.game->mnuUtilities->submenu()}, {"game Help", w.game->mnuHelp->submenu()},
            {"game Players", w.game->mnuPlayerS->submenu()},
            {"viewer File", w.viewer->mnuFile->submenu()},     {"viewer Help", w.viewer->mnuHelp->submenu()},
            {"frame Utilities", frame.menuFile[3]->submenu()}, {"frame File", frame.menuFile[1]->submenu()}};
        QWidget *in = window == "game" ? static_cast<QWidget *>(w.game.data())
                      : window == "viewer" ? static_cast<QWidget *>(w.viewer.data())
                                           : static_cast<QWidget *>(w.team.data());
        QMenu *expected = menus.at(menu);
        for (int press = 1; press <= 3; ++press) {
            QWidget *focus = w.focusIn(in);
            QVERIFY(focus);
            auto *box = qobject_cast<QLineEdit *>(focus);
            const QString before = box ? box->text() : QString();
            QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
            QTRY_VERIFY2(QApplication::activePopupWidget() == expected, qPrintable(QStringLiteral("press %1").arg(press)));
            if (box)
                QCOMPARE(box->text(), before);
            // Its first item lit, so Down and Enter choose the second, as in the frame's menus.
            QVERIFY(expected->activeAction());
            QCOMPARE(expected->activeAction(), expected->actions().constFirst());
            expected->close();
            settle();
        }
        if (key != Qt::Key_P)
            return;
        // The button's caption made anew ("&Cancel" while its list is open, then back) keeps
        // the letter with the menu.
        w.game->cmdAddPlayer.userClick();
        QCOMPARE(w.game->cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));
        w.game->cmdAddPlayer.userClick();
        QCOMPARE(w.game->cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        QWidget *focus = w.focusIn(w.game);
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == expected);
        expected->close();
    }

    // A letter typed in an open menu goes to the items the user sees: Window > S brings the stat
    // viewer forward at once (the hidden "&Stat Viewer" above it is left out); File > O, with
    // "&Open Team" greyed while a team is open, lights "Print F&orm"; View > R goes between
    // "&Rushing/Receiving" and "&Restore", choosing neither.
    void menuLettersReachTheItemsShown()
    {
        ThreeWindows w;
        QVERIFY(w.open());
        Mainmenu &frame = w.t.app().mainmenu();
        QWidget *focus = w.focusIn(w.team);
        QVERIFY(focus);
        QMenu *window = frame.menuFile[4]->submenu();
        QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == window);
        QTest::keyClick(window, Qt::Key_S);
        settle();
        QVERIFY(!window->isVisible());
        QCOMPARE(frame.mdiArea()->activeSubWindow(), w.viewer->subWindow());

        focus = w.focusIn(w.team);
        QVERIFY(focus);
        QMenu *file = frame.menuFile[1]->submenu();
        QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == file);
        QVERIFY(!frame.menuOpenFile->Enabled());
        for (int press = 1; press <= 2; ++press) {
            QTest::keyClick(file, Qt::Key_O);
            QVERIFY(file->isVisible());
            QCOMPARE(file->activeAction(), frame.mnuPrint->action());
        }
        file->close();
        settle();

        focus = w.focusIn(w.game);
        QVERIFY(focus);
        QMenu *view = w.game->mnuView->submenu();
        QTest::keyClick(focus, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == view);
        QAction *const lit[] = {w.game->mnuFirstGame[4]->action(), w.game->mnuFirstGame[12]->action(),
                                w.game->mnuFirstGame[4]->action()};
        for (QAction *expected : lit) {
            QTest::keyClick(view, Qt::Key_R);
            QVERIFY(view->isVisible());
            QCOMPARE(view->activeAction(), expected);
        }
        view->close();
        settle();
    }

    // A submenu reached by a letter it shares with another item opens with its first item lit,
    // so Enter chooses it: File > P lights "&Playbook" (before "&Printer Setup") and opens it.
    void sharedLetterOpensASubmenuOnItsFirstItem()
    {
        ThreeWindows w;
        QVERIFY(w.open());
        Mainmenu &frame = w.t.app().mainmenu();
        QWidget *focus = w.focusIn(w.team);
        QVERIFY(focus);
        QMenu *file = frame.menuFile[1]->submenu();
        QMenu *playbook = frame.mnuPlaybook->submenu();
        QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == file);
        QTest::keyClick(file, Qt::Key_P);
        QTRY_VERIFY(QApplication::activePopupWidget() == playbook);
        QCOMPARE(file->activeAction(), frame.mnuPlaybook->action());
        QVERIFY(playbook->activeAction());
        QCOMPARE(playbook->activeAction(), playbook->actions().constFirst());
        playbook->close();
        file->close();
        settle();
    }

    // Ctrl+F5 in the game window is its View > Restore: the window comes back from maximized;
    // in the team window it stays the frame's Window > Game Form.
    void ctrlF5RestoresTheGameWindow()
    {
        ThreeWindows w;
        QVERIFY(w.open());
        QMdiSubWindow *sub = w.game->subWindow();
        QWidget *focus = w.focusIn(w.game);
        QVERIFY(focus);
        sub->showMaximized();
        settle();
        QVERIFY(sub->isMaximized());
        focus = QApplication::focusWidget();
        QVERIFY(focus && w.game->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_F5, Qt::ControlModifier);
        QTRY_VERIFY(!sub->isMaximized());

        focus = w.focusIn(w.team);
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_F5, Qt::ControlModifier);
        QTRY_COMPARE(w.t.app().mainmenu().mdiArea()->activeSubWindow(), sub);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestChildKeys)
#include "tst_childkeys.moc"
