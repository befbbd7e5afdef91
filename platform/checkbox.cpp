/*
 * Keeps a box's value in m_value and shows it in a Qt check box. Program changes run from
 * setValue() through setValueQuiet() to show(); user clicks come back through Qt's clicked signal.
 * Both ways store the new value before raising onClick, so the handler reads the new one.
 */
#include "platform/checkbox.h"

#include "platform/runerror.h"

#include <QCheckBox>

namespace {
// The user's click goes from greyed to checked, never to greyed.
class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};
} // namespace

CheckBox::CheckBox(QWidget *parent, const QString &caption)
    : Control(new CheckWidget(caption, parent)), m_box(static_cast<QCheckBox *>(widget()))
{
    QObject::connect(m_box, &QCheckBox::clicked, m_box, [this] {
        if (m_quiet)
            return;
        const int now = m_box->checkState() == Qt::Checked ? Checked : Unchecked;
        if (now == m_value)
            return;
        m_value = now;
        raise(onClick);
    });
}

CheckBox::~CheckBox() = default;

QString CheckBox::Caption() const
{
    return m_box->text();
}

void CheckBox::setCaption(const QString &caption)
{
    m_box->setText(caption);
}

void CheckBox::setValue(int value)
{
    if (value == m_value) {
        // The same value is shown again without a Click.
        setValueQuiet(value);
        return;
    }
    setValueQuiet(value);
    raise(onClick);
}

void CheckBox::setValueQuiet(int value)
{
    // Checked before anything is stored, so a refused value leaves the box as it was.
    if (value < Unchecked || value > Grayed)
        throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_value = value;
    show();
}

void CheckBox::show()
{
    Quiet quiet(m_quiet);
    m_box->setCheckState(m_value == Checked ? Qt::Checked : m_value == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::userClick()
{
    // Goes the way of a real click, through nextCheckState() and clicked; a disabled box ignores
    // it.
    m_box->click();
}
