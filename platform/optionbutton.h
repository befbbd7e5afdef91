#pragma once

#include "platform/control.h"

#include <functional>

class OptionGroup;
class QRadioButton;

// One of a group of options, chosen (true) or not. Choosing one, by the user or by setting
// Value true, takes the choice from the others of its group without raising anything for them
// and raises Click of the one chosen; choosing the option already chosen raises nothing.
// Setting Value false raises nothing, so code may leave a group with no option chosen.
class OptionButton : public Control {
public:
    // `group` may be null for an option that stands alone.
    OptionButton(QWidget *parent, OptionGroup *group, const QString &caption = QString());
    ~OptionButton() override;

    QString Caption() const;
    void setCaption(const QString &caption);

    bool Value() const { return m_value; }
    void setValue(bool on);
    void setValueQuiet(bool on);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Acting as the user.
    void userClick();
    void userDblClick();

protected:
    void mouseDoubleClicked() override { raise(onDblClick); }
    bool filterEvent(QWidget *source, QEvent *event) override;

private:
    friend class OptionGroup;
    void show();
    bool stepWithArrow(bool forward);

    QRadioButton *m_button;
    OptionGroup *m_group;
    bool m_value = false;
};
