#include "platform/menuitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

// The access letter of a caption: the character after its first single "&".
QChar accessLetter(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// A letter typed in an open menu goes to the items the user can choose. Qt matches it against
// the greyed items too: a letter shared with a greyed item stopped on that item, which cannot be
// highlighted, and every further press went there again, so the item beside it was never reached
// ("Print F&orm" after the greyed "&Open Team" while a team is open).
class MenuLetters : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *menu = qobject_cast<QMenu *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!menu || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || key->text().size() != 1)
            return false;
        const QChar letter = key->text().at(0).toUpper();
        if (!letter.isLetterOrNumber())
            return false;
        QList<QAction *> sharing, choosable;
        bool othersShown = false;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || accessLetter(a->text()) != letter)
                continue;
            sharing << a;
            if (a->isVisible() && a->isEnabled())
                choosable << a;
            else if (a->isVisible())
                othersShown = true;
        }
        // One item of its letter, or none to choose: Qt's own handling is right.
        if (sharing.size() < 2 || choosable.isEmpty())
            return false;
        // The only item shown with that letter is chosen, as a letter of its own is; of several
        // shown, each press highlights the next one that can be chosen.
        const bool only = choosable.size() == 1 && !othersShown;
        const qsizetype at = choosable.indexOf(menu->activeAction());
        QAction *next = only ? choosable.first() : choosable.at((at + 1) % choosable.size());
        menu->setActiveAction(next);
        // A submenu reached by its letter opens with its first item lit, ready for Enter.
        if (only || next->menu()) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &enter);
        }
        return true;
    }
};

} // namespace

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
        m_submenu->installEventFilter(new MenuLetters(m_submenu));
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
