/*
 * Gives elapsed time, the time of day, timers and pauses, once from the system and once from a
 * counter moved by hand. The system timers need Qt's event loop and fire only while events are
 * processed, which pause() does too. The fake clock keeps plain pointers to its timers; a timer
 * takes itself off that list when deleted, and the clock cuts the link when it goes first, so
 * either may outlive the other.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace {
qint64 steadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class SystemTimer : public Timer {
public:
    SystemTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTimer)
                onTimer();
        });
    }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void setEnabled(bool on) override
    {
        // A QTimer with interval 0 would fire on every pass of the event loop, so it is left
        // stopped; m_on still records what was asked.
        if (on && m_timer.interval() > 0)
            m_timer.start();
        else
            m_timer.stop();
        m_on = on;
    }
    bool enabled() const override { return m_on; }

private:
    QTimer m_timer;
    bool m_on = false;
};
} // namespace

SystemClock::SystemClock() : m_origin(steadyNow()) {}

qint64 SystemClock::steadyMs() const
{
    return steadyNow() - m_origin;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::pause(int ms)
{
    // Handlers may run inside the wait, and the last round may overrun ms by a little.
    const qint64 until = steadyMs() + ms;
    while (steadyMs() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

std::unique_ptr<Timer> SystemClock::makeTimer()
{
    return std::make_unique<SystemTimer>();
}

// ---- fake -------------------------------------------------------------------------------

class FakeClock::FakeTimer : public Timer {
public:
    explicit FakeTimer(FakeClock *clock) : m_clock(clock) { m_clock->m_timers.push_back(this); }
    ~FakeTimer() override
    {
        if (m_clock) {
            auto &v = m_clock->m_timers;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
        }
    }
    void setInterval(int ms) override
    {
        m_interval = ms;
        m_due = m_clock ? m_clock->m_steady + ms : ms;
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool on) override
    {
        // A new interval starts only when the timer goes from off to on.
        if (on && !m_on && m_clock)
            m_due = m_clock->m_steady + m_interval;
        m_on = on;
    }
    bool enabled() const override { return m_on; }

    FakeClock *m_clock;
    int m_interval = 0;
    bool m_on = false;
    qint64 m_due = 0;
};

FakeClock::FakeClock(const QDateTime &start) : m_start(start) {}

FakeClock::~FakeClock()
{
    for (FakeTimer *t : m_timers)
        t->m_clock = nullptr;
}

std::unique_ptr<Timer> FakeClock::makeTimer()
{
    return std::make_unique<FakeTimer>(this);
}

void FakeClock::advance(qint64 ms)
{
    // With timers of 30 and 50 ms enabled at 0, advance(100) ticks at 30, 50, 60, 90 and 100; a
    // tick due just at the end still fires. Interval 0 is passed over, as its due time would never
    // move on.
    const qint64 end = m_steady + ms;
    for (;;) {
        // The earliest due tick among enabled timers, up to the end of this step.
        FakeTimer *next = nullptr;
        for (FakeTimer *t : m_timers)
            if (t->m_on && t->m_interval > 0 && t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        if (!next)
            break;
        m_steady = next->m_due;
        // Moved on before the handler runs, because the timer may be gone afterwards; the next
        // search starts anew from the list as the handler left it.
        next->m_due += next->m_interval;
        // A copy, because the handler may delete its own timer.
        const auto handler = next->onTimer;
        if (handler)
            handler(); // may create, delete or stop timers
    }
    m_steady = end;
}
