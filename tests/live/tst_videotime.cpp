/*
 * Checks two text functions against tables of input and expected text. One turns a player position
 * and a typed delay into minutes and seconds, the other gives the delay text after a scroll bar
 * move. Both take the delay as text, so some rows hold no number.
 */
#include "live/videotime.h"

#include <QTest>

class TestVideoTime : public QObject {
    Q_OBJECT
private slots:
    void elapsedTime_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("elapsed");
        QTest::newRow("whole seconds less the delay") << 125.9 << "3" << "2:02";
        QTest::newRow("before the delay") << 2.0 << "3" << "0:00";
        QTest::newRow("no video") << 0.0 << "3" << "0:00";
        QTest::newRow("delay not a number") << 125.9 << "abc" << "2:05";
        QTest::newRow("no hours") << 4500.0 << "0" << "75:00";
        // Whole seconds count: 125 - 2.5 = 122.5 shows as 2:02, while taking the delay from 125.9
        // would give 123.4 and 2:03.
        QTest::newRow("fractional delay") << 125.9 << "2.5" << "2:02";
        QTest::newRow("negative delay") << 60.0 << "-3" << "1:03";
        QTest::newRow("delay with a unit") << 70.0 << "5 sec" << "1:05";
    }
    void elapsedTime()
    {
        QFETCH(double, position);
        QFETCH(QString, delay);
        QFETCH(QString, elapsed);
        QCOMPARE(elapsedTimeText(position, delay), elapsed);
    }

    void delayAfterScroll_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("after");
        // Rows with a delay under 1 go up by one and ignore the bar's value; rows from 1 on take
        // the bar's value.
        QTest::newRow("zero becomes one") << "0" << 4 << "1";
        QTest::newRow("then the bar's value") << "1" << 5 << "5";
        QTest::newRow("the bar's top") << "3" << 1000 << "1000";
        QTest::newRow("the bar's bottom") << "3" << 0 << "0";
        QTest::newRow("fraction plus one") << "0.5" << 9 << "1.5";
        QTest::newRow("not a number") << "abc" << 9 << "1";
        QTest::newRow("negative") << "-2" << 9 << "-1";
    }
    void delayAfterScroll()
    {
        QFETCH(QString, delay);
        QFETCH(int, value);
        QFETCH(QString, after);
        QCOMPARE(delayTextAfterScroll(delay, value), after);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestVideoTime)
#include "tst_videotime.moc"
