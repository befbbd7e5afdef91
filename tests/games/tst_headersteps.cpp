/*
 * Checks, by tables of text in and result out, the static functions that read and step the boxes
 * of a game's header: plain counts, dates, times of day and possession clocks. The checks come as
 * pairs of slots: the _data slot fills a table, and QtTest runs the slot of the same base name
 * once per row, with QFETCH picking the columns by name. No state passes from row to row, so a row
 * can be added or dropped alone. Many rows pin down what becomes of text that cannot be read.
 */
#include "games/gameheadersteps.h"

#include <QTest>

using S = GameHeaderSteps;

// Q_OBJECT stands in a source file here, so the .moc include at the end must stay or the class
// won't link. QtTest runs only the private slots.
class TestHeaderSteps : public QObject {
    Q_OBJECT
private slots:
    void boxValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("digits") << "21" << qint64(21);
        // Reading stops at the first character that is no digit, so the 3 after the letters is not
        // joined to the 12.
        QTest::newRow("blanks, then digits up to a letter") << "  12ab3" << qint64(12);
        QTest::newRow("minus") << " -3" << qint64(-3);
        QTest::newRow("minus apart from its digits") << "- 3" << qint64(0);
        QTest::newRow("plus is no sign here") << "+5" << qint64(0);
        QTest::newRow("a letter first") << "x7" << qint64(0);
        QTest::newRow("minutes of a time") << "23:40" << qint64(23);
        // Thirty digits overflow a qint64. The result wanted is a cap of fifteen nines, not a
        // wrapped number or 0.
        QTest::newRow("far too many digits") << "123456789012345678901234567890" << qint64(999'999'999'999'999);
    }
    void boxValue()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(S::boxValue(text), value);
    }

    void countStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("floor");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << "5" << 1 << true << "6";
        QTest::newRow("down") << "5" << -1 << true << "4";
        QTest::newRow("empty up") << "" << 1 << true << "1";
        // This row and the next differ only in the floor flag: 0 - 1 gives "0" with it and "-1"
        // without.
        QTest::newRow("down from 0, floored") << "0" << -1 << true << "0";
        QTest::newRow("down from 0, not floored") << "0" << -1 << false << "-1";
        QTest::newRow("a blank dropped") << " 7" << 1 << true << "8";
        // The floor applies to the result, also on a step up: -4 + 1 is -3, which becomes "0".
        QTest::newRow("from a negative value") << "-4" << 1 << true << "0";
    }
    void countStep()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(bool, floor);
        QFETCH(QString, result);
        QCOMPARE(S::countStep(text, step, floor), result);
    }

    void dateStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result");
        QTest::newRow("into a leap day") << "02/28/08" << 1 << "02/29/08";
        QTest::newRow("out of a leap day") << "02/29/08" << 1 << "03/01/08";
        QTest::newRow("back into a leap day") << "03/01/08" << -1 << "02/29/08";
        QTest::newRow("no leap day in 2007") << "02/28/07" << 1 << "03/01/07";
        QTest::newRow("back over March 1st, 2007") << "03/01/07" << -1 << "02/28/07";
        QTest::newRow("2000 is a leap year") << "02/28/00" << 1 << "02/29/00";
        QTest::newRow("end of April") << "04/30/08" << 1 << "05/01/08";
        QTest::newRow("new year") << "12/31/07" << 1 << "01/01/08";
        QTest::newRow("old year") << "01/01/08" << -1 << "12/31/07";
        QTest::newRow("into 2000") << "12/31/99" << 1 << "01/01/00";
        // The result is rewritten as two-digit month, day and year, whatever form the text had.
        QTest::newRow("four-digit year written with two") << "9/5/2008" << 1 << "09/06/08";
        // Text that is no valid date comes back exactly as it was, so a step never destroys what
        // the user typed.
        QTest::newRow("no date") << "Saturday" << 1 << "Saturday";
        QTest::newRow("no such month") << "13/45/09" << -1 << "13/45/09";
        QTest::newRow("a time alone") << "06:00 pm" << 1 << "06:00 pm";
        QTest::newRow("empty") << "" << 1 << "";
    }
    void dateStep()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(QString, result);
        QCOMPARE(S::dateStep(text, step), result);
    }

    // Two-digit years go through the program's one window: 00 to 29 are this century.
    void weekday_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("weekday");
        QTest::newRow("2008") << "09/05/08" << "Friday";
        QTest::newRow("2000") << "01/15/00" << "Saturday";
        // The weekday shows which century was taken, which a two-digit year can't: December 31st
        // is a Monday in 2029 but was a Tuesday in 1929.
        QTest::newRow("2029, the window's last year") << "12/31/29" << "Monday";
        QTest::newRow("1930, the window's first") << "01/01/30" << "Wednesday";
        QTest::newRow("1949") << "12/31/49" << "Saturday";
        QTest::newRow("1950") << "01/01/50" << "Sunday";
        QTest::newRow("1999") << "10/05/99" << "Tuesday";
        QTest::newRow("leap day") << "02/29/08" << "Friday";
        QTest::newRow("no such date") << "13/45/09" << "";
        QTest::newRow("February 29th of 2007") << "02/29/07" << "";
        QTest::newRow("a time alone") << "7:00 PM" << "";
        QTest::newRow("empty") << "" << "";
    }
    void weekday()
    {
        QFETCH(QString, text);
        QFETCH(QString, weekday);
        QCOMPARE(S::weekdayOf(text), weekday);
        // An empty weekday in the table also stands for "no date", so readDate must give a value
        // in just the other rows.
        QCOMPARE(S::readDate(text).has_value(), !weekday.isEmpty());
    }

    // A step is a quarter of an hour, the day wraps at midnight both ways, and the result is
    // 12-hour text without a leading zero.
    void timeStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result");
        QTest::newRow("evening up") << "06:00 pm" << 1 << "6:15 PM";
        QTest::newRow("midnight down") << "12:00 AM" << -1 << "11:45 PM";
        QTest::newRow("down to midnight") << "12:15 AM" << -1 << "12:00 AM";
        QTest::newRow("up to midnight") << "11:45 PM" << 1 << "12:00 AM";
        QTest::newRow("up to noon") << "11:45 AM" << 1 << "12:00 PM";
        QTest::newRow("24-hour text") << "18:30" << 1 << "6:45 PM";
        QTest::newRow("no time counts as midnight") << "kick-off" << 1 << "12:15 AM";
        QTest::newRow("empty, down") << "" << -1 << "11:45 PM";
        // Within the hour the odd minutes are kept: 6:20 less 15 is 6:05. Across the hour they are
        // dropped: 6:50 goes to 7:00, not 7:05, and 6:10 to 5:45, not 5:55.
        QTest::newRow("off the quarter, within the hour") << "6:20 PM" << -1 << "6:05 PM";
        QTest::newRow("off the quarter, up across the hour") << "6:50 PM" << 1 << "7:00 PM";
        QTest::newRow("off the quarter, down across the hour") << "6:10 PM" << -1 << "5:45 PM";
    }
    void timeStep()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(QString, result);
        QCOMPARE(S::timeStep(text, step), result);
    }

    void possessionSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byMinute");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result");
        QTest::newRow("second up into a minute") << "0:59" << false << 1 << "1:00";
        QTest::newRow("second down out of a minute") << "1:00" << false << -1 << "0:59";
        // The floor is written "0:0", not "0:00", and the next row checks that this text can be
        // read back and stepped up.
        QTest::newRow("second down below 0:00") << "0:00" << false << -1 << "0:0";
        QTest::newRow("second up from the floor") << "0:0" << false << 1 << "0:01";
        QTest::newRow("second up, blanks around") << " 23:40 " << false << 1 << "23:41";
        QTest::newRow("past an hour") << "75:10" << false << 1 << "75:11";
        QTest::newRow("no time counts as 0:00") << "half" << false << 1 << "0:01";
        QTest::newRow("seconds past 59 are no time") << "5:60" << false << 1 << "0:01";
        // A minute taken from 0:30 would go below zero, so the whole clock falls to the floor and
        // the 30 seconds are lost too.
        QTest::newRow("minute down below 0") << "0:30" << true << -1 << "0:0";
        QTest::newRow("minute up keeps the seconds") << "5:07" << true << 1 << "6:07";
        QTest::newRow("minute down keeps the seconds") << "1:05" << true << -1 << "0:05";
        QTest::newRow("minute up from nothing") << "" << true << 1 << "1:00";
        QTest::newRow("minute down at the floor") << "0:0" << true << -1 << "0:0";
    }
    void possessionSteps()
    {
        QFETCH(QString, text);
        QFETCH(bool, byMinute);
        QFETCH(int, step);
        QFETCH(QString, result);
        // One table serves both functions; byMinute picks which of them the row is for.
        QCOMPARE(byMinute ? S::possessionMinuteStep(text, step) : S::possessionSecondStep(text, step), result);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestHeaderSteps)
#include "tst_headersteps.moc"
