#include "platform/menuitem.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

MenuItem::MenuItem(QWidget *menu, const QString &caption) : m_action(new QAction(menu))
{
    setCaption(caption);
    menu->addAction(m_action);
    QObject::connect(m_action, &QAction::triggered, m_action, [this] { chosen(); });
}

MenuItem::~MenuItem()
{
    delete m_submenu.data();
    delete m_action.data();
}

QMenu *MenuItem::submenu()
{
    if (!m_submenu) {
        m_submenu = new QMenu(m_action->text(), qobject_cast<QWidget *>(m_action->parent()));
        m_action->setMenu(m_submenu);
        QObject::connect(m_submenu, &QMenu::aboutToShow, m_submenu, [this] {
            std::function<void()> hook = onClick;
            if (hook)
                hook();
        });
    }
    return m_submenu;
}

void MenuItem::chosen()
{
    // Qt toggles a checkable item on its own; the mark follows Checked only.
    m_action->setChecked(m_checked);
    std::function<void()> hook = onClick;
    if (hook)
        hook();
}

QString MenuItem::name() const
{
    return m_action ? m_action->objectName() : QString();
}

void MenuItem::setName(const QString &name)
{
    if (m_action)
        m_action->setObjectName(name);
}

QString MenuItem::Caption() const
{
    return m_action->isSeparator() ? QStringLiteral("-") : m_action->text();
}

void MenuItem::setCaption(const QString &caption)
{
    // A separator carries no text: the style would draw it beside the line.
    const bool separator = caption == QLatin1String("-");
    m_action->setSeparator(separator);
    m_action->setText(separator ? QString() : caption);
    if (m_submenu)
        m_submenu->setTitle(caption);
}

void MenuItem::setChecked(bool on)
{
    m_checked = on;
    m_action->setCheckable(on);
    m_action->setChecked(on);
}

bool MenuItem::Enabled() const
{
    return m_action->isEnabled();
}

void MenuItem::setEnabled(bool on)
{
    m_action->setEnabled(on);
}

bool MenuItem::Visible() const
{
    return m_action->isVisible();
}

void MenuItem::setVisible(bool on)
{
    m_action->setVisible(on);
}

QKeySequence MenuItem::Shortcut() const
{
    return m_action->shortcut();
}

void MenuItem::setShortcut(const QKeySequence &keys)
{
    m_action->setShortcut(keys);
}

void MenuItem::setShortcut(const QKeySequence &keys, QWidget *window)
{
    m_action->setShortcut(keys);
    m_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(m_action);
}

void MenuItem::userClick()
{
    m_action->trigger();
}
