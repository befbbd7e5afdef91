#pragma once

#include "platform/clock.h"
#include "testapp.h"

#include <QStringList>
#include <functional>
#include <memory>

// Looks at a window while it pauses: the fake clock runs a timer only while time passes, which
// is only inside a pause. Consecutive equal looks are kept once; `ticks` counts every look.
class ClockProbe {
public:
    ClockProbe(TestApp &t, std::function<QString()> look) : m_timer(t.clock().makeTimer())
    {
        m_timer->setInterval(10);
        m_timer->onTimer = [this, look] {
            const QString seen = look();
            if (seen != m_last || looks.isEmpty())
                looks << seen;
            m_last = seen;
            ++ticks;
        };
        m_timer->setEnabled(true);
    }
    QStringList looks;
    int ticks = 0;

private:
    std::unique_ptr<Timer> m_timer;
    QString m_last;
};
