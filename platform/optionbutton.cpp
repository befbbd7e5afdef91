#include "platform/optionbutton.h"

#include "platform/optiongroup.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace {
// The group decides what a click chooses; the button itself never changes its state.
class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    // Takes an arrow key (true) or lets it go on.
    std::function<bool(bool forward)> arrow;

protected:
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        const bool arrowKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (arrowKey && event->modifiers() == Qt::NoModifier && arrow
            && arrow(key == Qt::Key_Down || key == Qt::Key_Right)) {
            event->accept();
            return;
        }
        QRadioButton::keyPressEvent(event);
    }
};
} // namespace

OptionButton::OptionButton(QWidget *parent, OptionGroup *group, const QString &caption)
    : Control(new OptionWidget(caption, parent)), m_button(static_cast<QRadioButton *>(widget())), m_group(group)
{
    m_button->setAutoExclusive(false);
    if (m_group)
        m_group->add(this);
    static_cast<OptionWidget *>(m_button)->arrow = [this](bool forward) { return stepWithArrow(forward); };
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

bool OptionButton::stepWithArrow(bool forward)
{
    // The arrow keys go round the options of the group that stand beside this one, top to
    // bottom and left to right, and choose the one they reach, as a click does.
    if (!m_group)
        return false;
    std::vector<OptionButton *> near;
    for (OptionButton *other : m_group->buttons()) {
        QWidget *w = other->m_button;
        if (other == this
            || (w->parentWidget() == m_button->parentWidget() && w->isVisible() && w->isEnabled()
                && w->focusPolicy() != Qt::NoFocus))
            near.push_back(other);
    }
    if (near.size() < 2)
        return false;
    std::stable_sort(near.begin(), near.end(), [](const OptionButton *a, const OptionButton *b) {
        const QPoint pa = a->m_button->pos(), pb = b->m_button->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const auto at = std::find(near.begin(), near.end(), this) - near.begin();
    const auto count = qsizetype(near.size());
    OptionButton *next = near[size_t((at + (forward ? 1 : count - 1)) % count)];
    next->m_button->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->m_button->click();
    return true;
}

void OptionButton::userClick()
{
    m_button->click();
}

void OptionButton::userDblClick()
{
    sendDoubleClick(m_button, m_button->rect().center());
}
