#include "platform/screenfit.h"

#include <QApplication>
#include <QFrame>
#include <QList>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

QScrollArea *fitFaceToScreen(QWidget &window, const QSize &face, QScrollArea *scroll)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return scroll;
    // Room for the title bar and frame, which the size does not count.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(16, 40);
    const QSize room = screen->availableGeometry().size() - frame;
    if (!scroll && face.width() <= room.width() && face.height() <= room.height())
        return nullptr;
    if (!scroll) {
        // Moving a control to another parent moves it in the Tab order too: keep the order.
        QList<QWidget *> tabOrder;
        for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                tabOrder << w;
        auto *page = new QWidget;
        page->setFixedSize(face);
        for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const QRect at = child->geometry();
            const bool shown = !child->isHidden();
            child->setParent(page);
            child->setGeometry(at);
            child->setVisible(shown);
        }
        scroll = new QScrollArea(&window);
        scroll->setFrameShape(QFrame::NoFrame);
        // Tab goes from box to box as before, and the box reached is brought into view.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        for (qsizetype k = 1; k < tabOrder.size(); ++k)
            QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
        QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, page](QWidget *, QWidget *now) {
            if (now && page->isAncestorOf(now))
                scroll->ensureWidgetVisible(now);
        });
    }
    // A bar across one way takes room from the other, which gets it back where the screen has it.
    const QSize limit = room.expandedTo(QSize(200, 200));
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize shown = face;
    if (face.height() > limit.height())
        shown.rwidth() += bar;
    if (face.width() > limit.width())
        shown.rheight() += bar;
    shown = shown.boundedTo(limit);
    window.setFixedSize(shown);
    scroll->setGeometry(window.rect());
    scroll->show();
    return scroll;
}
