#include "games/frmgames.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "shell/frmabout.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "platform/twips.h"
#include "offscreenscreen.h"
#include "samplefixture.h"
#include "testapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// An 800 x 600 desktop: the windows that are larger than it open cut to it, and every button
// can still be brought into view and pressed.
namespace {

void settle()
{
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The rect of `w` in the coordinates of its window.
QRect inWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The window within the screen, its face scrolling; brought to its far corner, each of `far`
// lies whole inside the window, and `foot` (as wide as the face) is in view from top to bottom.
void checkCutToTheScreen(QWidget &window, const QSize &face, const QList<QWidget *> &far, QWidget *foot = nullptr)
{
    const QRect avail = window.screen()->availableGeometry();
    QCOMPARE(avail.size(), QSize(800, 600));
    const QString size = QStringLiteral("%1x%2 at %3,%4").arg(window.width()).arg(window.height())
                             .arg(window.x()).arg(window.y());
    QVERIFY2(avail.contains(window.frameGeometry()), qPrintable(size));
    auto *scroll = window.findChild<QScrollArea *>();
    QVERIFY(scroll);
    QCOMPARE(scroll->widget()->size(), face);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    for (QWidget *w : far) {
        QVERIFY(scroll->widget()->isAncestorOf(w));
        const QRect at = inWindow(w);
        QVERIFY2(window.rect().contains(at),
                 qPrintable(w->objectName() + QStringLiteral(" at %1,%2 in ").arg(at.x()).arg(at.y()) + size));
    }
    if (foot) {
        const QRect at = inWindow(foot);
        QVERIFY2(at.top() >= 0 && at.bottom() < window.height() && at.right() < window.width(),
                 qPrintable(QStringLiteral("foot at %1,%2 in ").arg(at.x()).arg(at.y()) + size));
    }
}

// The program started as at its first launch, its frame cut to the screen, with the sample
// team open in its window.
frmTeamsOpen *launchWithTheSample(TestApp &t)
{
    openSample(t);
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome to Brindlecap. "));
    QPointer<frmVista> vista(&t.app().window<frmVista>());
    vista->Form_Load();
    if (!QTest::qWaitFor([&] { return vista.isNull(); }))
        return nullptr;
    Mainmenu &frame = t.app().mainmenu();
    if (!QTest::qWaitForWindowExposed(&frame))
        return nullptr;
    QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
    t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
    settle();
    return LiveTeamWindow(t.app());
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    // The team window's Team button: the stat filter (820 x 600 at its design size) comes up
    // inside the screen, and its OK, reached at the face's far side, compiles the report.
    void statFilterFitsAndItsOkCompiles()
    {
        TestApp t;
        frmTeamsOpen *team = launchWithTheSample(t);
        QVERIFY(team);
        QVERIFY(!team->subWindow()->isMaximized());
        bool checked = false;
        t.app().record<StatFilterScript>().steps.push_back([&checked](frmSorttype &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const QSize face(twipsToPixels(frmSorttype::FormWidth), twipsToPixels(frmSorttype::FormHeight));
            checkCutToTheScreen(d, face, {d.cmdOk.widget(), d.cmdCancel.widget(), d.cmdHelp.widget()},
                                d.lblStatusLine.widget());
            checked = true;
            QTest::mouseClick(d.cmdOk.widget(), Qt::LeftButton);
        });
        team->cmdTeamStats->userClick();
        settle();
        QVERIFY(checked);
        QVERIFY(t.app().record<StatFilterScript>().steps.empty());
        QVERIFY(LiveViewer(t.app()));
        frmSorttype *filter = t.app().existing<frmSorttype>();
        QVERIFY(!filter || !filter->isVisible());
    }

    // The team window's Game button at the frame's first-launch size, cut to the screen: the
    // game window opens maximized, where it fits, its buttons and status line in view. At its
    // normal size at 300, 300 its foot lay below the frame's child area.
    void gameWindowOpensWhole()
    {
        TestApp t;
        frmTeamsOpen *team = launchWithTheSample(t);
        QVERIFY(team);
        Mainmenu &frame = t.app().mainmenu();
        QVERIFY(frame.screen()->availableGeometry().contains(frame.frameGeometry()));
        team->cmdNewGame->userClick();
        settle();
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        QMdiSubWindow *sub = game->subWindow();
        QWidget *view = frame.mdiArea()->viewport();
        QVERIFY(frame.screen()->availableGeometry().contains(frame.frameGeometry()));
        const QString where = QStringLiteral("state %1, window %2,%3 %4x%5, area %6x%7")
                                  .arg(int(sub->windowState())).arg(sub->x()).arg(sub->y()).arg(sub->width())
                                  .arg(sub->height()).arg(view->width()).arg(view->height());
        QVERIFY2(sub->isMaximized(), qPrintable(where));
        for (QWidget *w : {game->Picture1.widget(), game->lblStatus.widget(), game->cmdReturn.widget()}) {
            const QRect at(w->mapTo(view, QPoint(0, 0)), w->size());
            QVERIFY2(view->rect().contains(at),
                     qPrintable(w->objectName() + QStringLiteral(" at %1,%2 %3x%4, ").arg(at.x()).arg(at.y())
                                    .arg(at.width()).arg(at.height()) + where));
        }
    }

    // The game window given its normal size back (its foot below the child area, which scrolls),
    // then Compile Stats > Multi Game Stat Summary: the stat viewer opens whole in the area's
    // visible part, its close box in view. Sized to the area with its scroll bars, it ran past
    // the right edge and the foot.
    void viewerOpensWholeBesideAnOversizeWindow()
    {
        TestApp t;
        frmTeamsOpen *team = launchWithTheSample(t);
        QVERIFY(team);
        team->cmdNewGame->userClick();
        settle();
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        game->subWindow()->showNormal();
        settle();
        QMdiArea *area = t.app().mainmenu().mdiArea();
        QWidget *view = area->viewport();
        QVERIFY(view->width() < area->width() || view->height() < area->height());
        t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        game->mnuGameTotals[1]->userClick();
        settle();
        QVERIFY(t.app().record<StatFilterScript>().steps.empty());
        frmListbox *viewer = LiveViewer(t.app());
        QVERIFY(viewer);
        QMdiSubWindow *sub = viewer->subWindow();
        QVERIFY2(view->rect().contains(sub->geometry()),
                 qPrintable(QStringLiteral("state %1, window %2,%3 %4x%5, area %6x%7")
                                .arg(int(sub->windowState())).arg(sub->x()).arg(sub->y()).arg(sub->width())
                                .arg(sub->height()).arg(view->width()).arg(view->height())));
    }

    // The start panel's "UAC?" button: the permissions window (917 pixels wide at its design
    // size) comes up inside the screen, and its Exit button can be reached.
    void permissionsWindowFitsAndItsExitIsReached()
    {
        TestApp t;
        openSample(t);
        t.app().record<ShellState>().ProgramVersion = QStringLiteral("5.0g");
        provideStartPanel(t.app());
        Mainmenu &main = t.app().mainmenu();
        main.show();
        main.menuAbout_Click();
        frmAbout *panel = t.app().existing<frmAbout>();
        QVERIFY(panel);
        panel->Command5.userClick();
        QPointer<frmVista> vista = t.app().existing<frmVista>();
        QVERIFY(vista && vista->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(vista.data()));
        checkCutToTheScreen(*vista, QSize(twipsToPixels(13755), twipsToPixels(7785)),
                            {vista->Command1.widget(), vista->Label8.widget()});
        QTest::mouseClick(vista->Command1.widget(), Qt::LeftButton);
        settle();
        QVERIFY(!vista || !vista->isVisible());
        QVERIFY(t.app().existing<frmAbout>());
    }
};

namespace {

// The platform reads the screen as the application starts.
int useSmallScreen()
{
    return UseOffscreenScreen("svga", 800, 600);
}

} // namespace

#include "testmain.h"
BRINDLE_TEST_BEFORE_APP(TestSmallScreen, useSmallScreen)
#include "tst_smallscreen.moc"
