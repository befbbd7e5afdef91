/*
 * Measures real window geometry to see that windows fit: the frame at a first launch, the labels
 * of the permission steps, the game window over maximized ones, and child windows in a frame that
 * was made too small. The tests that need the frame build a TestApp, call openSample and then
 * firstLaunch, and wait until the frame is exposed before they read sizes. Steps that open, close
 * or resize windows are followed by settle(), since geometry is final only after the posted events
 * have run. Design sizes are in twips and widget sizes in pixels, so comparisons go through
 * twipsToPixels. The screen is set up by useWideScreen before the application starts.
 */
#include "games/frmgames.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/defaultsfile.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "platform/twips.h"
#include "offscreenscreen.h"
#include "samplefixture.h"
#include "testapp.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the event loop until windows being closed are gone and layouts have come to rest. Several
// rounds are made because handling one event can post another.
void settle()
{
    for (int k = 0; k < 5; ++k) {
        // Deferred deletes are sent by name, since processEvents alone does not deliver those
        // posted at this loop level.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QTest::qWait(20);
}

// Starts the program with no settings file, as at its first launch, and opens the sample team.
void firstLaunch(TestApp &t)
{
    // The answer must be waiting before the form loads, because the message comes up inside the
    // calls that follow.
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome to Brindlecap. "));
    // The pointer turns null when the form is destroyed, which is the sign that the start is over.
    QPointer<frmVista> vista(&t.app().window<frmVista>());
    vista->Form_Load();
    QTRY_VERIFY(vista.isNull());
}

// The rect of `w` in the coordinates of `in`.
QRect rectIn(const QWidget *w, const QWidget *in)
{
    // Both corners are mapped to the top-level window of `in` and subtracted, so neither widget
    // has to be the other's parent; `w` must lie in that same window. With `in` at 10,40 and `w`
    // at 25,60 the result starts at 15,20. Nothing is clipped, so a widget reaching past `in`
    // shows up as such.
    return QRect(w->mapTo(in->window(), QPoint(0, 0)) - in->mapTo(in->window(), QPoint(0, 0)), w->size());
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which runs once a row with
// a TestApp of its own.
class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    // Without a settings file the frame opens large enough for the working windows at their
    // design sizes, and within the screen.
    void firstLaunchFitsTheWorkingWindows()
    {
        TestApp t;
        openSample(t);
        firstLaunch(t);
        Mainmenu &frame = t.app().mainmenu();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QRect avail = frame.screen()->availableGeometry();
        // frameGeometry includes the title bar and borders, so these must be on the screen too;
        // the message gives the size without them.
        QVERIFY2(avail.contains(frame.frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        const QSize area = frame.mdiArea()->viewport()->size();
        // Each window has to fit alone, not beside the others.
        for (const QSize &design : {QSize(frmTeamsOpen::DesignWidth, frmTeamsOpen::DesignHeight),
                                    QSize(frmGames::DesignWidth, frmGames::DesignHeight),
                                    QSize(frmListbox::DesignWidth, frmListbox::DesignHeight)}) {
            QVERIFY(area.width() >= twipsToPixels(design.width()));
            QVERIFY(area.height() >= twipsToPixels(design.height()));
        }
        // Unmoved, the frame writes back the size it opened with, in the file's own form.
        const QSize opened = frame.size();
        // The exit destroys the frame, so `frame` must not be used after it; the size was copied
        // above, and the guard tells when the window is gone.
        QPointer<Mainmenu> guard(&frame);
        frame.menuExit->userClick();
        QTRY_VERIFY(guard.isNull());
        // The file ends with a line break, so the split leaves an empty last entry, which is
        // dropped before counting.
        QStringList lines = QString::fromLatin1(readBytes(t.launchFolder() + "defaults.inf")).split("\r\n");
        lines.removeLast();
        QCOMPARE(lines.size(), 20);
        // The blank is the place of the sign before a positive number; toInt skips it below.
        for (int k : {5, 6})
            QVERIFY(lines[k].startsWith(QLatin1Char(' ')));
        // Height comes before width in the file. Comparing in pixels lets a twips value differ as
        // long as it gives the same pixel.
        QCOMPARE(twipsToPixels(lines[5].toInt()), opened.height());
        QCOMPARE(twipsToPixels(lines[6].toInt()), opened.width());
    }

    // The first game window over a maximized team window and stat viewer: at a roomy frame it
    // opens normal at 300, 300 twips; at the old design size it stays maximized, in a frame
    // grown just enough for it. Either way it is drawn whole.
    // Every line of the permission steps shows whole in its label.
    void permissionStepsShowWhole()
    {
        TestApp t;
        frmVista &vista = t.app().window<frmVista>();
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        int checked = 0;
        for (const QLabel *label : vista.findChildren<QLabel *>()) {
            if (!label->wordWrap() || label->text().isEmpty())
                continue;
            ++checked;
            // heightForWidth is the height the wrapped text needs at the label's present width; a
            // larger value would mean a cut last line.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
        }
        // Without a minimum count the loop would also pass when it found no label to check.
        QVERIFY(checked >= 8);
        vista.close();
    }

    void gameOpensWholeOverMaximizedWindows_data()
    {
        QTest::addColumn<bool>("designSize");
        QTest::newRow("first launch") << false;
        QTest::newRow("frame at 9435 x 6950 twips") << true;
    }

    void gameOpensWholeOverMaximizedWindows()
    {
        QFETCH(bool, designSize);
        TestApp t;
        openSample(t);
        firstLaunch(t);
        Mainmenu &frame = t.app().mainmenu();
        if (designSize) {
            // Works on a copy of the session, so the fields other than width and height keep their
            // values when the frame is placed.
            SessionSettings s = t.app().record<ShellState>().session;
            s.MainWindowWidth = 9435;
            s.MainWindowHeight = 6950;
            frame.placeWindow(s);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        settle();
        frmTeamsOpen *team = LiveTeamWindow(t.app());
        QVERIFY(team);
        ChildWindow::showMaximized(team);
        settle();
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        settle();
        frmListbox *viewer = LiveViewer(t.app());
        // The viewer must have come up maximized, or the game window would not be opened over the
        // case under test.
        QVERIFY(viewer && viewer->subWindow()->isMaximized());
        ChildWindow::show(team);
        settle();
        team->cmdNewGame->userClick();
        settle();
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        QMdiSubWindow *sub = game->subWindow();
        QWidget *view = frame.mdiArea()->viewport();
        // The picture box is measured apart from its window: a window inside the area could still
        // cut its content off, and the unclipped rect would then reach past the area.
        const QRect content = rectIn(game->Picture1.widget(), view);
        const QString where = QStringLiteral("state %1, window %2,%3 %4x%5, content %6x%7, area %8x%9")
                                  .arg(int(sub->windowState())).arg(sub->x()).arg(sub->y()).arg(sub->width())
                                  .arg(sub->height()).arg(content.width()).arg(content.height())
                                  .arg(view->width()).arg(view->height());
        QVERIFY2(view->rect().contains(sub->geometry()), qPrintable(where));
        QVERIFY2(view->rect().contains(content), qPrintable(where));
        if (designSize) {
            QVERIFY2(sub->isMaximized(), qPrintable(where));
            // The frame grew to the window, not past it.
            const QSize least = game->Picture1.widget()->minimumSize();
            // Up to 19 pixels of slack are allowed each way. For the height, what lies above the
            // picture is taken off first: an area 500 high with the picture at 40 and a minimum of
            // 450 leaves 10.
            QVERIFY2(view->width() - least.width() < 20 && view->height() - content.top() - least.height() < 20,
                     qPrintable(where));
        } else {
            QVERIFY2(!sub->isMaximized() && !sub->isMinimized(), qPrintable(where));
            // At 15 twips a pixel this is 20, 20.
            QCOMPARE(sub->pos(), QPoint(twipsToPixels(300), twipsToPixels(300)));
        }
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        frame.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/windowfit_game_%1.png").arg(designSize ? "design" : "first"));
    }

    void childWindowsStayReachableInASmallerFrame_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("team window") << false;
        QTest::newRow("stat viewer") << true;
    }

    // The frame made smaller than a child window in it: the frame scrolls, so the window's far
    // edges (its buttons, its title bar's controls) can still be brought into view.
    void childWindowsStayReachableInASmallerFrame()
    {
        QFETCH(bool, viewer);
        TestApp t;
        openSample(t);
        firstLaunch(t);
        Mainmenu &frame = t.app().mainmenu();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        settle();
        QMdiSubWindow *sub = nullptr;
        if (viewer) {
            StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
            QString subject = QStringLiteral("TEAM");
            t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
            settle();
            QVERIFY(LiveViewer(t.app()));
            sub = LiveViewer(t.app())->subWindow();
            // A maximized window takes the size of the area and could never be larger than it.
            if (sub->isMaximized())
                sub->showNormal();
        } else {
            QVERIFY(LiveTeamWindow(t.app()));
            sub = LiveTeamWindow(t.app())->subWindow();
        }
        settle();
        QMdiArea *area = frame.mdiArea();
        // Taken before the frame shrinks, as the measure for both checks at the end.
        const QSize size = sub->size();
        frame.resize(size.width() / 2, size.height() / 2);
        settle();
        QWidget *view = area->viewport();
        // Makes sure the frame really became smaller than the window in both directions; a minimum
        // size that held it open would leave nothing to scroll.
        QVERIFY2(view->width() < size.width() && view->height() < size.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(view->width()).arg(view->height())));
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // Scrolling the area moves the child windows themselves, so the geometry read afterwards
        // is the scrolled position.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        settle();
        const QRect g = sub->geometry();
        const QString where = QStringLiteral("window %1,%2 %3x%4, area %5x%6")
                                  .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                  .arg(view->width()).arg(view->height());
        // The window must be reached by scrolling, not by having been shrunk to fit.
        QCOMPARE(sub->size(), size);
        // right() and bottom() are the last pixels inside the window: at x -300 and 600 wide,
        // right() is 299, which just fits an area 300 wide.
        QVERIFY2(g.right() < view->width() && g.bottom() < view->height(), qPrintable(where));
    }
};

namespace {

// A screen as large as the one the coach used; the platform reads it as the application starts.
int useWideScreen()
{
    return UseOffscreenScreen("wide", 1600, 1000);
}

} // namespace

#include "testmain.h"
BRINDLE_TEST_BEFORE_APP(TestWindowFit, useWideScreen)
#include "tst_windowfit.moc"
