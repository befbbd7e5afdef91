#pragma once

#include "platform/control.h"

#include <QPointer>
#include <QShortcut>
#include <functional>

class QPushButton;

// A push button. Click runs on the user's click and when code sets Value true. The Default
// button is pressed by Enter and the Cancel button by Escape anywhere in its window, while it
// is shown and enabled.
class CommandButton : public Control {
public:
    explicit CommandButton(QWidget *parent, const QString &caption = QString());
    ~CommandButton() override;

    QString Caption() const;
    void setCaption(const QString &caption);

    bool Default() const { return m_default; }
    void setDefault(bool on);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on);
    // The caption's access key, when it is `keys`, does not press the button: a menu of the
    // same window has that letter, and a letter two of them share only moved the focus.
    void yieldAccessKey(const QKeySequence &keys);

    // Always false: a button does not stay pressed.
    bool Value() const { return false; }
    // True presses the button: Click runs at once.
    void setValue(bool on);

    std::function<void()> onClick;

    // Acting as the user.
    void userClick();

private:
    QShortcut *makeShortcut(Qt::Key key);
    void dropYieldedKey();
    void pressedByKey();

    QPushButton *m_button;
    QPointer<QShortcut> m_defaultKeys[2];
    QPointer<QShortcut> m_cancelKey;
    QKeySequence m_yielded;
    bool m_default = false;
    bool m_cancel = false;
};
