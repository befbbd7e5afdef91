/*
 * Runs the planner's settings through planner.ini in a fresh temporary folder per test, so no run
 * sees another's file. The file holds no keys: the order of its lines alone tells auto number,
 * ascending and descending apart, which is why the tests compare exact bytes.
 */
#include "planner/plannersettings.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// The Table menu's marks between runs: first start without a file, the lines as written, and
// what other lines read as.
class TestPlannerSettings : public QObject {
    Q_OBJECT
private slots:
    void firstStartAndBack()
    {
        QTemporaryDir dir;
        const PlannerSettingsRead first = readPlannerSettings(dir.path());
        // A missing file is reported as 53, yet the settings returned with it are the usable
        // defaults.
        QCOMPARE(first.status.number, 53);
        QCOMPARE(first.settings, PlannerSettings());
        QVERIFY(first.settings.autoNumber && first.settings.sortAscending && !first.settings.sortDescending);
        QVERIFY(writePlannerSettings(dir.path(), first.settings).ok());
        QCOMPARE(readBytes(dir.filePath("planner.ini")), QByteArray("True\r\nTrue\r\nFalse\r\n"));

        // Each mark is the opposite of its default, so a read that fell back to the defaults would
        // fail here.
        const PlannerSettings changed{false, false, true};
        QVERIFY(writePlannerSettings(dir.path(), changed).ok());
        QCOMPARE(readBytes(dir.filePath("planner.ini")), QByteArray("False\r\nFalse\r\nTrue\r\n"));
        const PlannerSettingsRead back = readPlannerSettings(dir.path());
        QVERIFY(back.status.ok());
        QCOMPARE(back.settings, changed);
    }

    void linesReadAsMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("autoNumber");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("descending");
        QTest::newRow("numbers") << QByteArray("0\r\n-1\r\n2\r\n") << false << true << true;
        // Case counts: "true" clears the mark just as "yes" does, and neither falls back to the
        // default.
        QTest::newRow("other words clear") << QByteArray("true\r\nyes\r\nTrue\r\n") << false << false << true;
        QTest::newRow("missing lines keep their start") << QByteArray("False\r\n") << false << true << false;
        QTest::newRow("empty file") << QByteArray() << true << true << false;
        // A lone LF ends the first line, a lone CR the second, and the last needs no end.
        QTest::newRow("bare line ends") << QByteArray("False\nFalse\rTrue") << false << false << true;
    }
    void linesReadAsMarks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, autoNumber);
        QFETCH(bool, ascending);
        QFETCH(bool, descending);
        QTemporaryDir dir;
        writeFile(dir.filePath("planner.ini"), bytes);
        const PlannerSettingsRead read = readPlannerSettings(dir.path());
        QVERIFY(read.status.ok());
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(read.settings, (PlannerSettings{autoNumber, ascending, descending}));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPlannerSettings)
#include "tst_plannersettings.moc"
