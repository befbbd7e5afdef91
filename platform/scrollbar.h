#pragma once

#include "platform/control.h"

#include <functional>

class QScrollBar;

// A scroll bar with a value between Min and Max, which may be given either way round: the
// upper (or left) arrow moves the value towards Min, the lower (or right) arrow towards Max.
// As a spinner it rests at 0 between 1 and -1: an arrow click sets it to 1 or -1, and the
// handler reads the step and sets it back to 0.
//
// Change runs whenever the value changes: an arrow or page click, a drag of the thumb when it
// is let go, or code setting Value or a range that no longer holds the value. A value
// outside the range raises 380.
class ScrollBar : public Control {
public:
    explicit ScrollBar(QWidget *parent, Qt::Orientation orientation = Qt::Vertical);
    ~ScrollBar() override;

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void setMin(int value);
    void setMax(int value);
    int Value() const { return m_value; }
    void setValue(int value);
    void setValueQuiet(int value);
    // The steps of an arrow click and of a click beside the thumb; at least 1.
    int SmallChange() const { return m_smallChange; }
    int LargeChange() const { return m_largeChange; }
    void setSmallChange(int step);
    void setLargeChange(int step);

    std::function<void()> onChange;

    // Acting as the user: a click on the upper (left) arrow or on the lower (right) arrow.
    void userStepUp();
    void userStepDown();

private:
    int sign() const { return m_min <= m_max ? 1 : -1; }
    void applyRange();
    void rangeChanged();

    QScrollBar *m_bar;
    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
    int m_smallChange = 1;
    int m_largeChange = 1;
};
