#include "shell/childwindow.h"

#include "shell/childlayout.h"

#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// The child windows whose close went through and whose deletion has not come round yet.
struct ClosedChildWindows {
    std::vector<QPointer<QWidget>> windows;
};

// The frame puts a new child window where it overlaps the others least, which beside a window
// that fills the frame can be the far corner, most of it out of view. Once it has been placed
// there on its first showing, it moves back into the view as far as its size lets it. A window
// first shown maximized (the others are) gets its own size only when it is restored: it is
// moved into the view then.
class FirstPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_shown = true;
        else if (!m_shown || event->type() != QEvent::WindowStateChange)
            return false;
        auto *sub = static_cast<QMdiSubWindow *>(watched);
        const QPointer<FirstPlacement> self(this);
        QMetaObject::invokeMethod(
            sub,
            [self, sub] {
                if (!self || self->m_placed || sub->isMaximized() || sub->isMinimized())
                    return;
                self->m_placed = true;
                sub->removeEventFilter(self);
                self->deleteLater();
                keepInView(sub);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static void keepInView(QMdiSubWindow *sub)
    {
        QMdiArea *area = sub->mdiArea();
        if (!area || sub->isMaximized() || sub->isMinimized())
            return;
        const QRect view = area->viewport()->rect();
        QRect now = sub->geometry();
        // A window larger than the area (its design size in a frame cut to an 800 x 600 screen)
        // is made as small as the area, as far as it lets itself be, so that its far edges, its
        // title bar's buttons with them, are not left out of view.
        const QSize least = sub->minimumSize().expandedTo(sub->minimumSizeHint());
        const QSize fitted(std::min(now.width(), std::max(view.width(), least.width())),
                           std::min(now.height(), std::max(view.height(), least.height())));
        if (fitted != now.size()) {
            sub->resize(fitted);
            now = sub->geometry();
        }
        const int x = std::clamp(now.x(), 0, std::max(0, view.width() - now.width()));
        const int y = std::clamp(now.y(), 0, std::max(0, view.height() - now.height()));
        if (x != now.x() || y != now.y())
            sub->move(x, y);
    }

    bool m_shown = false;
    bool m_placed = false;
};

// Qt shares a key that two places in one window claim: a menu letter opens one menu bar's menu
// and the other's by turns, a command key runs neither command. The frame's menu bar and
// commands are in force in every child window, so the game window's Alt+U opened the frame's
// Utilities first and its Ctrl+F5 did nothing. While a child window has the focus, a key that
// it claims once and the frame claims too goes to the child window.
class ChildKeysFirst : public QObject {
public:
    ChildKeysFirst(QMainWindow *frame, QMdiArea *area) : QObject(frame), m_frame(frame), m_area(area) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || watched != focus)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence keys(key->keyCombination());
        if (event->type() == QEvent::KeyPress) {
            if (!m_pending || m_pendingKeys != keys)
                return false;
            // The key press that follows the claim: the child window's own item acts.
            const QPointer<QAction> item = std::exchange(m_pending, nullptr);
            if (QMenuBar *bar = qobject_cast<QMenuBar *>(m_pendingBar.data())) {
                bar->setActiveAction(item);
                // Opened by its letter, a menu has its first item lit, as the frame's have.
                if (QMenu *menu = item ? item->menu() : nullptr)
                    for (QAction *first : menu->actions())
                        if (!first->isSeparator() && first->isVisible() && first->isEnabled()) {
                            menu->setActiveAction(first);
                            break;
                        }
            } else
                item->trigger();
            m_pendingBar = nullptr;
            return true;
        }
        m_pending = nullptr;
        m_pendingBar = nullptr;
        QMdiSubWindow *sub = subWindowOf(focus);
        if (!sub || !sub->widget() || !frameClaims(keys))
            return false;
        QWidget *child = sub->widget();
        QAction *found = nullptr;
        QMenuBar *foundBar = nullptr;
        int claims = 0;
        for (QMenuBar *bar : child->findChildren<QMenuBar *>()) {
            if (subWindowOf(bar) != sub || !bar->isVisible())
                continue;
            for (QAction *a : bar->actions())
                if (letterKey(a, keys)) {
                    ++claims;
                    found = a;
                    foundBar = bar;
                }
        }
        for (QAction *a : child->findChildren<QAction *>())
            if (commandKey(a, keys) && a->shortcutContext() != Qt::WidgetShortcut) {
                ++claims;
                found = a;
                foundBar = nullptr;
            }
        // A letter of one of its own buttons as well: the child window's own keys are shared.
        for (QAbstractButton *b : child->findChildren<QAbstractButton *>())
            if (b->isVisible() && subWindowOf(b) == sub && QKeySequence::mnemonic(b->text()) == keys)
                ++claims;
        if (claims != 1)
            return false;
        m_pending = found;
        m_pendingBar = foundBar;
        m_pendingKeys = keys;
        event->accept();
        return true;
    }

private:
    // A menu bar item that the keys open by its letter.
    static bool letterKey(const QAction *a, const QKeySequence &keys)
    {
        return a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == keys;
    }
    static bool commandKey(const QAction *a, const QKeySequence &keys)
    {
        return a->isVisible() && a->isEnabled() && !a->isSeparator() && a->shortcuts().contains(keys);
    }

    QMdiSubWindow *subWindowOf(QWidget *w) const
    {
        for (; w; w = w->parentWidget())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
                return sub->mdiArea() == m_area ? sub : nullptr;
        return nullptr;
    }

    // The frame's menu bar letters and its commands' keys, outside its child windows.
    bool frameClaims(const QKeySequence &keys) const
    {
        if (QMenuBar *bar = m_frame->menuBar())
            for (QAction *a : bar->actions())
                if (letterKey(a, keys))
                    return true;
        for (QAction *a : m_frame->findChildren<QAction *>()) {
            if (!commandKey(a, keys))
                continue;
            // A menu is a window of its own: its place is in the chain of parents, not of windows.
            const QObject *owner = a->parent();
            while (owner && owner != m_area)
                owner = owner->parent();
            if (!owner)
                return true;
        }
        return false;
    }

    QMainWindow *m_frame;
    QMdiArea *m_area;
    QPointer<QAction> m_pending;
    QPointer<QObject> m_pendingBar;
    QKeySequence m_pendingKeys;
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

void giveChildKeysFirst(QMainWindow *frame, QMdiArea *area)
{
    qApp->installEventFilter(new ChildKeysFirst(frame, area));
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
