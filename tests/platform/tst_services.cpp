/*
 * These tests drive a clock that moves only when told to, build mail links, and save settings in a
 * throwaway folder. The timer tests create timers from a local clock, and their handlers run while
 * that clock is moved forward, so hours of waiting cost nothing and the expected times are exact.
 * Each test builds its own objects and shares no state with the others.
 */
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/settingsstore.h"

#include <QTemporaryDir>
#include <QTest>

// The small services: the fake clock and its timers, the launcher's mail address, the store.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    void fakeTimersFireInTimeOrder()
    {
        FakeClock clock;
        QStringList log;
        auto fast = clock.makeTimer();
        auto slow = clock.makeTimer();
        fast->setInterval(100);
        slow->setInterval(250);
        fast->onTimer = [&] { log << QStringLiteral("f%1").arg(clock.steadyMs()); };
        slow->onTimer = [&] {
            log << QStringLiteral("s%1").arg(clock.steadyMs());
            // Stopped at 250, the fast timer never reaches its next due time of 300, so no "f300"
            // is logged.
            fast->setEnabled(false); // a handler may stop another timer
        };
        fast->setEnabled(true);
        slow->setEnabled(true);
        clock.advance(600);
        QCOMPARE(log, (QStringList{"f100", "f200", "s250", "s500"}));
        QCOMPARE(clock.steadyMs(), qint64(600));
        // Advancing moves steady time without counting any of it as paused.
        QCOMPARE(clock.pausedMs(), qint64(0));

        // Re-enabling starts a fresh interval from now.
        fast->setEnabled(true);
        // Timers keep firing during a pause. From 600 the fast one is due at 700, while the slow
        // one keeps its beat of 250 and comes due at 750, the very end of the pause, which still
        // counts.
        clock.pause(150);
        QCOMPARE(log.mid(4), (QStringList{"f700", "s750"}));
        QCOMPARE(clock.pausedMs(), qint64(150));
    }

    void timerDeletedInsideItsOwnTickIsSafe()
    {
        FakeClock clock;
        auto t = clock.makeTimer();
        int ticks = 0;
        t->setInterval(10);
        t->onTimer = [&] {
            ++ticks;
            // This destroys the timer while its own handler is running, so the handler must touch
            // nothing of it afterwards. Left alive, it would tick ten times in the 100 ms.
            t.reset();
        };
        t->setEnabled(true);
        clock.advance(100);
        QCOMPARE(ticks, 1);
    }

    void fakeClockTimeOfDayMovesWithSteadyTime()
    {
        FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        // Two seconds from 23:59:59 pass midnight by one, so day, month and year all roll over.
        clock.advance(2000);
        QCOMPARE(clock.today(), QDate(2027, 1, 1));
        QCOMPARE(clock.timeOfDay(), QTime(0, 0, 1));
    }

    void mailtoIsPercentEncoded()
    {
        // An unencoded "&" or "=" in the text would be read as a field separator, and a space must
        // become %20.
        QCOMPARE(Launcher::mailtoUrl(QStringLiteral("coach@example.com"), QStringLiteral("Stats & scores"),
                                     QStringLiteral("a=b\r\nnext?")),
                 QStringLiteral("mailto:coach@example.com?subject=Stats%20%26%20scores&body=a%3Db%0D%0Anext%3F"));
        // An address cannot smuggle in extra headers.
        QVERIFY(!Launcher::mailtoUrl(QStringLiteral("x@y.z?bcc=evil@z.z")).contains(QLatin1Char('?')));
    }

    void settingsRoundTripAndStayInTheirFolder()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        QVERIFY(store.SaveSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("BackupDir"),
                                  QStringLiteral("/home/coach/backup/")));
        QCOMPARE(store.GetSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("BackupDir")),
                 QStringLiteral("/home/coach/backup/"));
        // A key that was never saved gives the caller's fallback; without one, as after the delete
        // below, the result is an empty string.
        QCOMPARE(store.GetSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("none"),
                                  QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
        // The application name must not act as a path: "../evil" may not create a file beside the
        // store's folder.
        store.SaveSetting(QStringLiteral("../evil"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/../evil.ini")));
        store.DeleteSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("BackupDir"));
        QCOMPARE(store.GetSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("BackupDir")),
                 QString());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestServices)
#include "tst_services.moc"
