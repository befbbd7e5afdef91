#include "platform/ribbonbutton.h"

#include "platform/ribbongroup.h"

#include <QToolButton>

namespace {
// The button shows its value; what a click does is decided by the button and its group.
class RibbonWidget : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};
} // namespace

RibbonButton::RibbonButton(QWidget *parent, RibbonGroup *group)
    : Control(new RibbonWidget(parent)), m_button(static_cast<QToolButton *>(widget())), m_group(group)
{
    m_button->setCheckable(true);
    m_button->setAutoRaise(true);
    m_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Pressing a ribbon button leaves the focus where it was.
    m_button->setFocusPolicy(Qt::NoFocus);
    if (m_group)
        m_group->add(this);
    QObject::connect(m_button, &QToolButton::clicked, m_button, [this] {
        if (!m_quiet)
            userClicked();
    });
}

RibbonButton::~RibbonButton()
{
    if (m_group)
        m_group->remove(this);
}

void RibbonButton::setValue(bool down)
{
    if (down == m_value)
        return;
    if (down && m_group) {
        // The other's handler may press a further button, which comes up the same way; a
        // handler that keeps pressing buttons is stopped after one round of the group.
        for (size_t round = 0; round <= m_group->buttons().size(); ++round) {
            RibbonButton *other = m_group->down();
            if (!other || other == this)
                break;
            other->setValueQuiet(false);
            raise(other->onClick, false);
            if (!m_group)
                break;
        }
        // A handler may have pressed this button itself.
        if (m_value)
            return;
    }
    setValueQuiet(down);
    raise(onClick, down);
}

void RibbonButton::setValueQuiet(bool down)
{
    if (down && m_group) {
        for (RibbonButton *other : m_group->buttons()) {
            if (other != this && other->m_value) {
                other->m_value = false;
                other->show();
            }
        }
    }
    m_value = down;
    show();
}

void RibbonButton::show()
{
    Quiet quiet(m_quiet);
    m_button->setChecked(m_value);
}

void RibbonButton::userClicked()
{
    if (m_value && m_group && !m_group->AllowAllUp())
        return;
    setValue(!m_value);
}

void RibbonButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_button->setIcon(QIcon(picture));
    m_button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    if (!picture.isNull())
        m_button->setIconSize(picture.size());
}

void RibbonButton::LoadPicture(const QString &path)
{
    setPicture(QPixmap::fromImage(loadPicture(path)));
}

QString RibbonButton::Caption() const
{
    return m_button->text();
}

void RibbonButton::setCaption(const QString &caption)
{
    m_button->setText(caption);
    if (m_picture.isNull())
        m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void RibbonButton::setHoverHighlight(bool on)
{
    m_highlight = on;
    m_button->setAutoRaise(!on);
}

void RibbonButton::userClick()
{
    m_button->click();
}
