#pragma once

#include "platform/control.h"

#include <functional>

class QCheckBox;

// A box with a caption that is unchecked (0), checked (1) or greyed (2). Setting Value raises
// Click when it changes; the user's click checks an unchecked or greyed box and unchecks a
// checked one, and raises Click once.
class CheckBox : public Control {
public:
    enum Values : int { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit CheckBox(QWidget *parent, const QString &caption = QString());
    ~CheckBox() override;

    QString Caption() const;
    void setCaption(const QString &caption);

    int Value() const { return m_value; }
    // A value other than 0, 1 or 2 raises 380.
    void setValue(int value);
    void setValueQuiet(int value);

    std::function<void()> onClick;

    // Acting as the user.
    void userClick();

private:
    void show();

    QCheckBox *m_box;
    int m_value = Unchecked;
};
