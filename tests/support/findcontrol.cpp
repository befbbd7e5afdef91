/*
 * Finds control widgets in a window's widget tree. Both public functions walk the list
 * controlsUnder builds, so the lookup by name and the search for nameless controls agree on what a
 * control is.
 */
#include "findcontrol.h"

#include "platform/control.h"
#include "platform/gridview.h"

#include <QWidget>

namespace {
bool isControl(const QWidget *widget)
{
    return Control::isControlWidget(widget) || qobject_cast<const GridView *>(widget);
}

QList<QWidget *> controlsUnder(QWidget *window)
{
    // findChildren leaves out the widget it is called on, so the window is tested by itself and
    // comes first.
    QList<QWidget *> found;
    if (isControl(window))
        found.append(window);
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (isControl(widget))
            found.append(widget);
    return found;
}
} // namespace

QWidget *findControl(QWidget *window, const QString &name)
{
    // Of two controls with the same name, the first in the list is returned.
    for (QWidget *widget : controlsUnder(window))
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : controlsUnder(window)) {
        if (!widget->objectName().isEmpty())
            continue;
        QString where = QString::fromLatin1(widget->metaObject()->className());
        // Up to the first named widget it lies in.
        for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            // A nameless QLineEdit in a nameless QFrame in "tabTeam" gives "QLineEdit in QFrame in
            // tabTeam".
            const bool named = !p->objectName().isEmpty();
            where += QLatin1String(" in ") + (named ? p->objectName() : QString::fromLatin1(p->metaObject()->className()));
            if (named)
                break;
        }
        unnamed.append(where);
    }
    return unnamed;
}
