/*
 * Exercises child windows inside the main window's MDI area: activation callbacks, placement on
 * first showing, cascading, closing, and the port other code uses to reach such a window. Each
 * test builds its own TestApp and shows the main frame before touching a child, since positions
 * and active windows are read from a real, exposed MDI area. A small child widget counts its
 * activations and can refuse to close, which makes the effects of the ChildWindow functions
 * visible. Closing takes two steps, marking a window closed and deleting it later, so the closing
 * tests deliver pending deletions themselves.
 */
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "testapp.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// A child window as the working windows are: put into the frame by its constructor, its
// closing steps marking it closed unless it refuses.
template <ChildWindow::Activation activation> class Child : public QWidget {
public:
    explicit Child(App &app) : m_app(app)
    {
        resize(200, 150);
        // The callback holds a bare pointer to this child and raises its own counter, so a test
        // can tell how often activation ran; the template argument decides whether that happens at
        // once or through the event queue.
        ChildWindow::attach(app, this, [this] { ++activations; }, activation);
    }
    int activations = 0;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse) {
            event->ignore();
            return;
        }
        // Marking happens only after the refusal check. A refused window must still count as live,
        // while an accepted one counts as closed even though the object exists until its deletion
        // is delivered.
        ChildWindow::markClosed(m_app, this);
        event->accept();
    }

private:
    App &m_app;
};
using QueuedChild = Child<ChildWindow::Activation::Queued>;
using DirectChild = Child<ChildWindow::Activation::Direct>;

// The showing rule is a template argument, so the two rules give two unrelated types that share
// only the WorkingWindowPort base.
template <ChildWindow::Showing showing>
class Service : public ChildWindowService<WorkingWindowPort, QueuedChild, showing> {
public:
    void setStatusLine(const QString &) override {}
};

// Returns the app's own main window once it is on screen. The size is set before showing so that
// the view has room for the children. A failure ends the whole run with qFatal, because QVERIFY
// cannot be used in a function that returns a value.
Mainmenu &shownFrame(TestApp &t)
{
    Mainmenu &main = t.app().mainmenu();
    main.resize(800, 600);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        qFatal("the main window did not show");
    return main;
}

// Qt holds back deleteLater() deletions during a plain processEvents() call at the same loop
// level, so they are sent explicitly here; nullptr means for all receivers.
void deliverDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestChildWindow : public QObject {
    Q_OBJECT
private slots:
    void activationRunsQueuedOrAtOnce_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::newRow("through the event queue") << true;
        QTest::newRow("at once") << false;
    }
    void activationRunsQueuedOrAtOnce()
    {
        QFETCH(bool, queued);
        TestApp t;
        Mainmenu &main = shownFrame(t);
        QWidget *w = queued ? static_cast<QWidget *>(&t.app().window<QueuedChild>())
                            : static_cast<QWidget *>(&t.app().window<DirectChild>());
        // The casts are valid because the same flag chose the type of the window above; both must
        // keep following it.
        auto activations = [&] {
            return queued ? static_cast<QueuedChild *>(w)->activations : static_cast<DirectChild *>(w)->activations;
        };
        // A second window is brought to the front first, so that showing the tested one really
        // changes the active window.
        QMdiSubWindow *other = ChildWindow::attach(t.app(), new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        QCoreApplication::processEvents();
        // Taken after the events are processed, so a callback queued while the window was being
        // created is counted here and not mistaken for the one under test.
        const int before = activations();

        ChildWindow::show(w);
        QCOMPARE(main.mdiArea()->activeSubWindow(), ChildWindow::frameOf(w));
        // Right after showing, the queued kind still stands at the old count and the direct kind
        // is one higher. Once events have run both are one higher, so the callback ran exactly
        // once.
        QCOMPARE(activations(), before + (queued ? 0 : 1));
        QCoreApplication::processEvents();
        QCOMPARE(activations(), before + 1);
        // Another window in front runs nothing of this one.
        main.mdiArea()->setActiveSubWindow(other);
        QCoreApplication::processEvents();
        QCOMPARE(activations(), before + 1);
    }

    void firstShowingComesBackIntoView_data()
    {
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("shown");
        // The point (-1, -1) is a marker, not a position: the expected corner depends on the
        // view's size, known only at run time. In a view of 780 by 500, a window of 300 by 200
        // would belong at (480, 300).
        QTest::newRow("far corner") << QPoint(5000, 4000) << QPoint(-1, -1);
        QTest::newRow("above and left") << QPoint(-300, -200) << QPoint(0, 0);
        QTest::newRow("in view stays") << QPoint(40, 30) << QPoint(40, 30);
    }
    void firstShowingComesBackIntoView()
    {
        QFETCH(QPoint, placed);
        QFETCH(QPoint, shown);
        TestApp t;
        Mainmenu &main = shownFrame(t);
        QMdiSubWindow *sub = ChildWindow::attach(t.app(), new QWidget);
        sub->resize(300, 200);
        sub->move(placed);
        sub->show();
        QCoreApplication::processEvents();
        const QRect view = main.mdiArea()->viewport()->rect();
        const QPoint expected = shown == QPoint(-1, -1) ? QPoint(view.width() - 300, view.height() - 200) : shown;
        QCOMPARE(sub->pos(), expected);
        // Only the first showing: later places are the user's.
        sub->hide();
        sub->move(placed);
        sub->show();
        QCoreApplication::processEvents();
        QCOMPARE(sub->pos(), placed);
    }

    // Window > Cascade with many windows open leaves every one usable (not a title bar) and in
    // the frame; a window shrunk by hand comes back usable, in view, when it is shown.
    void cascadeLeavesWindowsUsable()
    {
        TestApp t;
        Mainmenu &main = shownFrame(t);
        std::vector<QueuedChild *> children;
        for (int i = 0; i < 14; ++i) {
            auto *child = new QueuedChild(t.app());
            child->resize(420, 320);
            ChildWindow::show(child);
            children.push_back(child);
        }
        main.mnuArrange[0]->userClick();
        const QRect view = main.mdiArea()->viewport()->rect();
        QVERIFY(view.height() > 300);
        QList<QPoint> corners;
        for (QueuedChild *child : children) {
            const QMdiSubWindow *sub = ChildWindow::frameOf(child);
            // The child's own height is measured, not the frame's, so a window reduced to its
            // title bar cannot pass.
            QVERIFY2(child->height() >= 150, qPrintable(QString::number(child->height())));
            QVERIFY(view.contains(sub->geometry()));
            if (!corners.contains(sub->pos()))
                corners << sub->pos();
        }
        // Containment alone would also hold if all windows lay on one spot; more than one distinct
        // corner shows they were spread.
        QVERIFY(corners.size() > 1);

        QMdiSubWindow *sub = ChildWindow::frameOf(children.front());
        // Half of the 120 pixel width lies beyond the right edge and 10 of the 30 pixels in height
        // below the bottom, so showing must both enlarge the window and move it.
        sub->setGeometry(view.width() - 60, view.height() - 20, 120, 30);
        ChildWindow::show(children.front());
        QVERIFY(children.front()->height() >= 150);
        QVERIFY(view.contains(sub->geometry()));
        QCOMPARE(main.mdiArea()->activeSubWindow(), sub);
    }

    void closingMeansGone()
    {
        TestApp t;
        shownFrame(t);
        QueuedChild &first = ChildWindow::open<QueuedChild>(t.app());
        QCOMPARE(&ChildWindow::open<QueuedChild>(t.app()), &first);
        QCOMPARE(ChildWindow::live<QueuedChild>(t.app()), &first);
        // QPointer turns null when its object is destroyed, which separates a window merely marked
        // closed from one that is gone.
        const QPointer<QueuedChild> old(&first);
        const QPointer<QMdiSubWindow> oldFrame(ChildWindow::frameOf(&first));

        QVERIFY(ChildWindow::close<QueuedChild>(t.app()));
        // Closed but not deleted yet: no longer open, and not handed out again.
        QVERIFY(old);
        QVERIFY(ChildWindow::isClosed(t.app(), old));
        QVERIFY(!ChildWindow::live<QueuedChild>(t.app()));
        // Closing with nothing open also counts as success.
        QVERIFY(ChildWindow::close<QueuedChild>(t.app()));
        // Opening again clears away the closed window and its frame before returning, without help
        // from the event loop. The reference named first must not be used from here on.
        QueuedChild &fresh = ChildWindow::open<QueuedChild>(t.app());
        QVERIFY(!old);
        QVERIFY(!oldFrame);
        QVERIFY(!ChildWindow::isClosed(t.app(), &fresh));
        QCOMPARE(ChildWindow::live<QueuedChild>(t.app()), &fresh);

        // Left to the event loop, the window and its frame go as well.
        const QPointer<QMdiSubWindow> freshFrame(ChildWindow::frameOf(&fresh));
        const QPointer<QueuedChild> second(&fresh);
        freshFrame->close();
        deliverDeletions();
        QVERIFY(!second);
        QVERIFY(!freshFrame);
        QVERIFY(!t.app().existing<QueuedChild>());
    }

    void refusedCloseKeepsTheWindow()
    {
        TestApp t;
        shownFrame(t);
        QueuedChild &w = ChildWindow::open<QueuedChild>(t.app());
        ChildWindow::show(&w);
        w.refuse = true;
        QVERIFY(!ChildWindow::close<QueuedChild>(t.app()));
        // A deletion wrongly scheduled by the refused close would take effect here, so the window
        // surviving proves none was pending.
        deliverDeletions();
        QCOMPARE(ChildWindow::live<QueuedChild>(t.app()), &w);
        QVERIFY(ChildWindow::frameOf(&w)->isVisible());
        w.refuse = false;
        QVERIFY(ChildWindow::close<QueuedChild>(t.app()));
        QVERIFY(!ChildWindow::live<QueuedChild>(t.app()));
    }

    void portShowsAsItsRuleSays_data()
    {
        QTest::addColumn<bool>("onlyWhenOpen");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("minimizedAfter");
        QTest::newRow("opens on showing") << false << false << false << true << false;
        QTest::newRow("restored from minimized") << false << true << true << true << false;
        QTest::newRow("only when open: not created") << true << false << false << false << false;
        // Under this rule a minimized window becomes the active one but stays minimized; the other
        // rule restores it.
        QTest::newRow("only when open: shown as it is") << true << true << true << true << true;
        QTest::newRow("only when open: normal") << true << true << false << true << false;
    }
    void portShowsAsItsRuleSays()
    {
        QFETCH(bool, onlyWhenOpen);
        QFETCH(bool, open);
        QFETCH(bool, minimized);
        QFETCH(bool, shown);
        QFETCH(bool, minimizedAfter);
        TestApp t;
        Mainmenu &main = shownFrame(t);
        Service<ChildWindow::Showing::OpensAndRestores> opens;
        Service<ChildWindow::Showing::OnlyWhenOpen> onlyOpen;
        // The cast gives both branches the common base type, without which the conditional could
        // not choose between two different services.
        WorkingWindowPort &port = onlyWhenOpen ? static_cast<WorkingWindowPort &>(onlyOpen) : opens;
        opens.app = onlyOpen.app = &t.app();
        if (open) {
            ChildWindow::show(&ChildWindow::open<QueuedChild>(t.app()));
            if (minimized)
                ChildWindow::frameOf(ChildWindow::live<QueuedChild>(t.app()))->showMinimized();
        }
        // With no window open the port answers false instead of failing, which the rows without an
        // open window rely on.
        QCOMPARE(port.isMinimized(), minimized);

        port.show();
        QCOMPARE(port.isOpen(), shown);
        QCOMPARE(port.isMinimized(), minimizedAfter);
        if (shown)
            QCOMPARE(main.mdiArea()->activeSubWindow(), ChildWindow::frameOf(ChildWindow::live<QueuedChild>(t.app())));
        if (!shown)
            return;
        // From here both rules behave alike: the showing rule affects only show(), not maximizing,
        // restoring or closing.
        port.showMaximized();
        QVERIFY(ChildWindow::frameOf(ChildWindow::live<QueuedChild>(t.app()))->isMaximized());
        ChildWindow::frameOf(ChildWindow::live<QueuedChild>(t.app()))->showMinimized();
        QVERIFY(port.isMinimized());
        port.restore();
        QVERIFY(!port.isMinimized());
        QVERIFY(port.close());
        QVERIFY(!port.isOpen());
        QVERIFY(!port.isMinimized());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestChildWindow)
#include "tst_childwindow.moc"
