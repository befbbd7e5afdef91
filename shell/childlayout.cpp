#include "shell/childlayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace ChildLayout {

namespace {

QSize usableSize(const QMdiSubWindow *sub, const QRect &view)
{
    const QSize hint = sub->minimumSizeHint();
    return QSize(std::min(view.width(), std::max({hint.width(), 320, view.width() / 3})),
                 std::min(view.height(), std::max({hint.height(), 240, view.height() / 3})));
}

} // namespace

void makeUsable(QMdiSubWindow *sub)
{
    QMdiArea *area = sub->mdiArea();
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    const QRect view = area->viewport()->rect();
    const QSize least = usableSize(sub, view);
    QRect g = sub->geometry();
    // A window of a usable size stays where it is, also one placed partly above the view on
    // purpose (the start panel in a short main window).
    if (g.width() >= least.width() && g.height() >= least.height())
        return;
    g.setSize(g.size().expandedTo(least).boundedTo(view.size()));
    g.moveLeft(std::clamp(g.x(), 0, std::max(0, view.width() - g.width())));
    g.moveTop(std::clamp(g.y(), 0, std::max(0, view.height() - g.height())));
    sub->setGeometry(g);
}

void cascade(QMdiArea *area)
{
    const QRect view = area->viewport()->rect();
    int k = 0;
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        // One title bar down and to the right of the one before; back to the corner when the
        // next would not fit.
        const int step = std::max(16, sub->widget() ? sub->widget()->geometry().top() : 0);
        const QSize least = usableSize(sub, view);
        if (k > 0 && (k * step + least.height() > view.height() || k * step + least.width() > view.width()))
            k = 0;
        const int offset = k * step;
        const QSize size(std::clamp(sub->width(), least.width(), std::max(least.width(), view.width() - offset)),
                         std::clamp(sub->height(), least.height(), std::max(least.height(), view.height() - offset)));
        sub->setGeometry(QRect(QPoint(offset, offset), size));
        sub->raise();
        ++k;
    }
    if (QMdiSubWindow *active = area->activeSubWindow())
        active->raise();
}

} // namespace ChildLayout
