#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

// A timer with an interval that calls `onTimer` while enabled.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;

    std::function<void()> onTimer;
};

// Time for the program: a steady clock for elapsed time, the time of day, timers and a
// blocking pause. Tests use FakeClock and move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a steady clock, for measuring elapsed time.
    virtual qint64 steadyMs() const = 0;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    QTime timeOfDay() const { return now().time(); }
    // Waits, keeping the windows painted.
    virtual void pause(int ms) = 0;
    virtual std::unique_ptr<Timer> makeTimer() = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    qint64 steadyMs() const override;
    QDateTime now() const override;
    void pause(int ms) override;
    std::unique_ptr<Timer> makeTimer() override;

private:
    qint64 m_origin;
};

// Time stands still until advanced; timers fire as the time passes their due moments.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 9, 5), QTime(13, 0)));
    ~FakeClock() override;

    qint64 steadyMs() const override { return m_steady; }
    QDateTime now() const override { return m_start.addMSecs(m_steady); }
    // A pause lets the time pass.
    void pause(int ms) override
    {
        m_paused += ms;
        advance(ms);
    }
    std::unique_ptr<Timer> makeTimer() override;

    // Moves the time on, firing every due tick of every enabled timer in time order.
    void advance(qint64 ms);
    // Total of the pauses asked for, for tests that check a wait happened.
    qint64 pausedMs() const { return m_paused; }

private:
    class FakeTimer;
    friend class FakeTimer;
    QDateTime m_start;
    qint64 m_steady = 0;
    qint64 m_paused = 0;
    std::vector<FakeTimer *> m_timers;
};
