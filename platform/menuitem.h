#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// An item of a menu bar or of a menu. Click runs when the user chooses the item (or, for an
// item that holds a menu, opens it); a check mark never changes by itself, only by Checked.
// A caption of "-" makes a separator.
class MenuItem {
public:
    // Adds the item at the end of `menu`, a QMenuBar or a QMenu.
    MenuItem(QWidget *menu, const QString &caption);
    ~MenuItem();
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    QAction *action() const { return m_action; }
    // The menu this item opens, made on first use; items added to it sit below this one.
    QMenu *submenu();

    // The name the program knows the item by, kept as the action's objectName.
    QString name() const;
    void setName(const QString &name);

    QString Caption() const;
    void setCaption(const QString &caption);
    bool Checked() const { return m_checked; }
    void setChecked(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    QKeySequence Shortcut() const;
    void setShortcut(const QKeySequence &keys);
    // A key that works only while the focus is inside `window` (a child window of the frame,
    // whose menus would otherwise take the key in every window of the frame).
    void setShortcut(const QKeySequence &keys, QWidget *window);
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    std::function<void()> onClick;

    // Acting as the user: chooses the item (nothing when it is disabled).
    void userClick();

private:
    void chosen();

    QPointer<QAction> m_action;
    QPointer<QMenu> m_submenu;
    QString m_tag;
    bool m_checked = false;
};
