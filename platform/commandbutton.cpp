#include "platform/commandbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

// Escape with a drop-down list open closes the list, as in any other box, and goes no further.
// Left to the list, it closed the list while the key was still being matched against shortcuts,
// so that the window's Cancel button took the same key and closed the window as well.
class DroppedListEscape : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return false;
        QWidget *popup = QApplication::activePopupWidget();
        auto *combo = popup ? qobject_cast<QComboBox *>(popup->parentWidget()) : nullptr;
        if (!combo)
            return false;
        combo->hidePopup();
        event->accept();
        return true;
    }
};

void keepEscapeForDroppedLists()
{
    static QPointer<DroppedListEscape> filter;
    if (!filter && qApp) {
        filter = new DroppedListEscape(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

CommandButton::CommandButton(QWidget *parent, const QString &caption)
    : Control(new QPushButton(caption, parent)), m_button(static_cast<QPushButton *>(widget()))
{
    // Enter in a dialog must not press whichever button has the focus.
    m_button->setAutoDefault(false);
    QObject::connect(m_button, &QPushButton::clicked, m_button, [this] {
        if (!m_quiet)
            raise(onClick);
    });
}

CommandButton::~CommandButton()
{
    // The shortcuts belong to the window, which may outlive the button.
    delete m_defaultKeys[0].data();
    delete m_defaultKeys[1].data();
    delete m_cancelKey.data();
}

QString CommandButton::Caption() const
{
    return m_button->text();
}

void CommandButton::setCaption(const QString &caption)
{
    m_button->setText(caption);
    dropYieldedKey();
}

void CommandButton::yieldAccessKey(const QKeySequence &keys)
{
    m_yielded = keys;
    dropYieldedKey();
}

// Qt makes the access key anew with every caption.
void CommandButton::dropYieldedKey()
{
    if (!m_yielded.isEmpty() && m_button->shortcut() == m_yielded)
        m_button->setShortcut(QKeySequence());
}

QShortcut *CommandButton::makeShortcut(Qt::Key key)
{
    auto *shortcut = new QShortcut(QKeySequence(key), m_button->window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, m_button, [this] {
        if (!m_quiet)
            pressedByKey();
    });
    return shortcut;
}

void CommandButton::pressedByKey()
{
    if (m_button->isVisible() && m_button->isEnabled())
        m_button->click();
}

void CommandButton::setDefault(bool on)
{
    m_default = on;
    if (on && !m_defaultKeys[0]) {
        m_defaultKeys[0] = makeShortcut(Qt::Key_Return);
        m_defaultKeys[1] = makeShortcut(Qt::Key_Enter);
    }
    for (const QPointer<QShortcut> &shortcut : m_defaultKeys)
        if (shortcut)
            shortcut->setEnabled(on);
}

void CommandButton::setCancel(bool on)
{
    m_cancel = on;
    if (on && !m_cancelKey) {
        m_cancelKey = makeShortcut(Qt::Key_Escape);
        keepEscapeForDroppedLists();
    }
    if (m_cancelKey)
        m_cancelKey->setEnabled(on);
}

void CommandButton::setValue(bool on)
{
    if (on)
        raise(onClick);
}

void CommandButton::userClick()
{
    m_button->click();
}
