#include "platform/scrollbar.h"

#include "platform/runerror.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimerEvent>
#include <algorithm>

namespace {
[[noreturn]] void invalidValue()
{
    throw RunError(ControlError::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

// An arrow held down steps again and again until the mouse is let go. A step whose handler
// shows a box loses that release to the box: the repeat then stops at its next turn, rather
// than stepping (and showing the box) for ever.
class SteppingBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Tab stops on a bar as on any control, and Fusion draws no mark of the focus on a bar:
    // the user saw the focus vanish. A focus frame shows where it went.
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QScrollBar::focusOutEvent(event);
        update();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (repeatAction() != SliderNoAction
            && (QApplication::activeModalWidget() || !(QApplication::mouseButtons() & Qt::LeftButton))) {
            setRepeatAction(SliderNoAction);
            return;
        }
        QScrollBar::timerEvent(event);
    }
};
} // namespace

// Qt's bar runs from low to high only; a range given high to low is shown negated, so that
// the upper arrow still moves towards Min.
ScrollBar::ScrollBar(QWidget *parent, Qt::Orientation orientation)
    : Control(new SteppingBar(orientation, parent)), m_bar(static_cast<QScrollBar *>(widget()))
{
    // A drag reports its value when the thumb is let go.
    m_bar->setTracking(false);
    // A click on an arrow leaves the focus in the box that a spinner serves.
    m_bar->setFocusPolicy(Qt::TabFocus);
    applyRange();
    QObject::connect(m_bar, &QScrollBar::valueChanged, m_bar, [this](int shown) {
        if (m_quiet)
            return;
        const int value = shown * sign();
        if (value == m_value)
            return;
        m_value = value;
        raise(onChange);
    });
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::applyRange()
{
    Quiet quiet(m_quiet);
    const int s = sign();
    m_bar->setRange(s * m_min, s * m_max);
    m_bar->setSingleStep(m_smallChange);
    m_bar->setPageStep(m_largeChange);
    m_bar->setValue(s * m_value);
}

void ScrollBar::rangeChanged()
{
    const int kept = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    const bool changed = kept != m_value;
    m_value = kept;
    applyRange();
    if (changed)
        raise(onChange);
}

void ScrollBar::setMin(int value)
{
    m_min = value;
    rangeChanged();
}

void ScrollBar::setMax(int value)
{
    m_max = value;
    rangeChanged();
}

void ScrollBar::setValue(int value)
{
    if (value == m_value)
        return;
    setValueQuiet(value);
    raise(onChange);
}

void ScrollBar::setValueQuiet(int value)
{
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        invalidValue();
    m_value = value;
    Quiet quiet(m_quiet);
    m_bar->setValue(sign() * value);
}

void ScrollBar::setSmallChange(int step)
{
    if (step < 1)
        invalidValue();
    m_smallChange = step;
    applyRange();
}

void ScrollBar::setLargeChange(int step)
{
    if (step < 1)
        invalidValue();
    m_largeChange = step;
    applyRange();
}

void ScrollBar::userStepUp()
{
    m_bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void ScrollBar::userStepDown()
{
    m_bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}
