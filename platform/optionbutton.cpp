#include "platform/optionbutton.h"

#include "platform/optiongroup.h"

#include <QEvent>
#include <QRadioButton>

namespace {
// The group decides what a click chooses; the button itself never changes its state.
class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};
} // namespace

OptionButton::OptionButton(QWidget *parent, OptionGroup *group, const QString &caption)
    : Control(new OptionWidget(caption, parent)), m_button(static_cast<QRadioButton *>(widget())), m_group(group)
{
    m_button->setAutoExclusive(false);
    if (m_group)
        m_group->add(this);
    QObject::connect(m_button, &QRadioButton::clicked, m_button, [this] {
        if (!m_quiet)
            setValue(true);
    });
}

OptionButton::~OptionButton()
{
    if (m_group)
        m_group->remove(this);
}

QString OptionButton::Caption() const
{
    return m_button->text();
}

void OptionButton::setCaption(const QString &caption)
{
    m_button->setText(caption);
}

void OptionButton::setValue(bool on)
{
    if (on == m_value)
        return;
    setValueQuiet(on);
    if (on)
        raise(onClick);
}

void OptionButton::setValueQuiet(bool on)
{
    if (on && m_group) {
        for (OptionButton *other : m_group->buttons()) {
            if (other != this && other->m_value) {
                other->m_value = false;
                other->show();
            }
        }
    }
    m_value = on;
    show();
}

void OptionButton::show()
{
    Quiet quiet(m_quiet);
    m_button->setChecked(m_value);
}

bool OptionButton::filterEvent(QWidget *, QEvent *event)
{
    // The second press of a double click is the double click alone: it chooses nothing, so
    // that a DblClick handler may leave the option unchosen.
    return event->type() == QEvent::MouseButtonDblClick;
}

void OptionButton::userClick()
{
    m_button->click();
}

void OptionButton::userDblClick()
{
    sendDoubleClick(m_button, m_button->rect().center());
}
