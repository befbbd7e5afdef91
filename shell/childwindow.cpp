#include "shell/childwindow.h"

#include "shell/childlayout.h"

#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"

#include <algorithm>
#include <vector>

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The child windows whose close went through and whose deletion has not come round yet.
struct ClosedChildWindows {
    std::vector<QPointer<QWidget>> windows;
};

// The frame puts a new child window where it overlaps the others least, which beside a window
// that fills the frame can be the far corner, most of it out of view. Once it has been placed
// there on its first showing, it moves back into the view as far as its size lets it.
class FirstPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *sub = static_cast<QMdiSubWindow *>(watched);
        sub->removeEventFilter(this);
        deleteLater();
        QMetaObject::invokeMethod(sub, [sub] { keepInView(sub); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void keepInView(QMdiSubWindow *sub)
    {
        QMdiArea *area = sub->mdiArea();
        if (!area || sub->isMaximized() || sub->isMinimized())
            return;
        const QRect view = area->viewport()->rect();
        const QRect now = sub->geometry();
        const int x = std::clamp(now.x(), 0, std::max(0, view.width() - now.width()));
        const int y = std::clamp(now.y(), 0, std::max(0, view.height() - now.height()));
        if (x != now.x() || y != now.y())
            sub->move(x, y);
    }
};

// The frame when there is one, else the window itself.
QWidget *outer(const QWidget *window)
{
    QWidget *frame = ChildWindow::frameOf(window);
    return frame ? frame : const_cast<QWidget *>(window);
}

} // namespace

namespace ChildWindow {

void runClosingSteps(App &app, QCloseEvent *event, const std::function<void(int &cancel)> &unload)
{
    int cancel = 0;
    guardedRun(app, [&] { unload(cancel); });
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

QMdiSubWindow *attach(App &app, QWidget *window, std::function<void()> activated, Activation activation)
{
    QMdiArea *area = app.mainmenu().mdiArea();
    app.adoptWindowBeingMade(window);
    QMdiSubWindow *sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(new FirstPlacement(sub));
    if (activated) {
        // A window closed between its activation and the queued call gets no activation: its
        // steps would run on a window whose frame is about to be deleted, and the switch they
        // press lets that deletion happen under them.
        auto run = [&app, window, activated = std::move(activated)] {
            if (!isClosed(app, window))
                activated();
        };
        QObject::connect(area, &QMdiArea::subWindowActivated, window,
                         [window, activation, run = std::move(run)](QMdiSubWindow *active) {
                             if (!active || active != window->parentWidget())
                                 return;
                             if (activation == Activation::Queued)
                                 QMetaObject::invokeMethod(window, run, Qt::QueuedConnection);
                             else
                                 run();
                         });
    }
    return sub;
}

QMdiSubWindow *frameOf(const QWidget *window)
{
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

void markClosed(App &app, QWidget *window)
{
    if (!window || isClosed(app, window))
        return;
    auto &closed = app.record<ClosedChildWindows>().windows;
    std::erase_if(closed, [](const QPointer<QWidget> &w) { return w.isNull(); });
    closed.emplace_back(window);
}

bool isClosed(App &app, const QWidget *window)
{
    if (!window)
        return false;
    const auto &closed = app.record<ClosedChildWindows>().windows;
    return std::any_of(closed.begin(), closed.end(),
                       [window](const QPointer<QWidget> &w) { return w.data() == window; });
}

void discardClosed(App &app, QWidget *window)
{
    if (!window || !isClosed(app, window))
        return;
    const QPointer<QMdiSubWindow> frame = frameOf(window);
    delete window;
    if (frame)
        delete frame.data();
}

void show(QWidget *window)
{
    if (QMdiSubWindow *sub = frameOf(window)) {
        sub->show();
        // A window shown is one the user is to see: not a title bar left by an earlier arrange.
        ChildLayout::makeUsable(sub);
        sub->raise();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    window->show();
}

void restore(QWidget *window)
{
    QWidget *w = outer(window);
    if (w->isMinimized())
        w->showNormal();
}

void showMaximized(QWidget *window)
{
    outer(window)->showMaximized();
}

void showNormal(QWidget *window)
{
    outer(window)->showNormal();
}

bool isMinimized(const QWidget *window)
{
    return outer(window)->isMinimized();
}

bool close(App &app, QWidget *window)
{
    const bool closed = outer(window)->close();
    if (closed)
        markClosed(app, window);
    return closed;
}

} // namespace ChildWindow
