/*
 * Checks the planner's time arithmetic on bare sheets, with no window involved. Row 0 of a sheet
 * holds the headings, so data rows count from 1. practice() builds a sheet from its pairs, the
 * PlanTimes call under test changes that sheet in place, and times() then flattens it to one
 * "start-end" text per data row for comparison. Slots ending in _data supply the table for the
 * slot of the same name, which runs once per table row with a sheet of its own.
 */
#include "planner/planlayouts.h"
#include "planner/plantimes.h"

#include <QLocale>
#include <QTest>

// The practice plan's time chain: the minutes chain the times from the first start, an edit of
// the minutes, a start or an end gives the row's other value, and "#" columns are numbered.
namespace {

using Rows = QList<QPair<QString, QString>>;

// A practice sheet with one row per (minutes, start) pair; empty starts stay empty.
PlanSheet practice(const QList<QPair<QString, QString>> &rows)
{
    PlanSheet sheet = layOutPlan(PlanType::Practice, QDate(2026, 9, 5)).sheet(1);
    // One row more than the pairs, for the heading row. With no pairs only the headings are left.
    sheet.setRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        sheet.setCell(i + 1, PlanTimes::MinutesColumn, rows[i].first);
        // Also overwrites a start that the layout itself put in the first row, so a test's chain
        // begins from its own value alone.
        sheet.setCell(i + 1, PlanTimes::StartColumn, rows[i].second);
    }
    return sheet;
}

// Returns one "start-end" text per data row. Empty cells stay visible: a row with start "b" and no
// end reads "b-", which shows that a run never reached it.
QStringList times(const PlanSheet &sheet)
{
    QStringList out;
    for (int r = 1; r < sheet.rowCount(); ++r)
        out << sheet.cell(r, PlanTimes::StartColumn) + "-" + sheet.cell(r, PlanTimes::EndColumn);
    return out;
}

} // namespace

// Qt Test finds the tests through the private slots. The class is declared in a .cpp file, so its
// moc output has to be included at the end.
class TestTimeChain : public QObject {
    Q_OBJECT
private slots:
    void clockText_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 0 << "12:00 AM";
        QTest::newRow("noon") << 720 << "12:00 PM";
        QTest::newRow("before noon") << 719 << "11:59 AM";
        QTest::newRow("afternoon") << 810 << "1:30 PM";
        // Minutes wrap at 1440 in both directions: 1455 - 1440 = 15 gives 12:15 AM, and -30 + 1440
        // = 1410 gives 11:30 PM.
        QTest::newRow("next day") << 1455 << "12:15 AM";
        QTest::newRow("day before") << -30 << "11:30 PM";
    }
    void clockText()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(PlanTimes::clockText(minutes), text);
    }

    void readingTimesAndDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minute"); // -1: no time
        QTest::addColumn<QDate>("date");
        QTest::newRow("12-hour") << "1:30 PM" << 810 << QDate();
        QTest::newRow("24-hour") << "13:30" << 810 << QDate();
        QTest::newRow("seconds dropped") << "1:05:40 PM" << 785 << QDate();
        QTest::newRow("midnight") << "12:00 AM" << 0 << QDate();
        // A bare number is not read as a time, neither as an hour nor as minutes.
        QTest::newRow("number") << "45" << -1 << QDate();
        QTest::newRow("text") << "abc" << -1 << QDate();
        QTest::newRow("empty") << "" << -1 << QDate();
        QTest::newRow("two-digit year") << "09/05/23" << -1 << QDate(2023, 9, 5);
        QTest::newRow("month first always") << "02/01/24" << -1 << QDate(2024, 2, 1);
        QTest::newRow("four-digit year") << "12/31/1999" << -1 << QDate(1999, 12, 31);
        // The format fits but February has no 30th day, so the result is no date, not one rolled
        // over into March.
        QTest::newRow("no such day") << "02/30/24" << -1 << QDate();
    }
    void readingTimesAndDates()
    {
        QFETCH(QString, text);
        QFETCH(int, minute);
        QFETCH(QDate, date);
        // Month first and English AM/PM whatever the user's locale says.
        const struct German {
            // Initialised before the constructor body runs, so it holds the default locale from
            // before the switch. The destructor restores it even when a failing QCOMPARE returns
            // early, which keeps German out of later tests.
            QLocale before;
            German() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
            ~German() { QLocale::setDefault(before); }
        } german;
        // Midnight is a valid minute 0, so a missing time is folded to -1 and not to 0.
        QCOMPARE(PlanTimes::minuteOfDay(text).value_or(-1), minute);
        QCOMPARE(PlanTimes::readDate(text).value_or(QDate()), date);
        // Only texts with a two-digit year, 8 characters long, are expected back unchanged.
        // "12/31/1999" has 10 and is read but not written back.
        if (date.isValid() && text.size() == 8)
            QCOMPARE(PlanTimes::dateText(date), text);
    }

    void chain_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("minutes chain the rows")
            << Rows{{"30", "12:00 PM"}, {"45", ""}, {"", ""}}
            << QStringList{"12:00 PM-12:30 PM", "12:30 PM-1:15 PM", "1:15 PM-1:15 PM"};
        QTest::newRow("through midnight") << Rows{{"45", "11:30 PM"}, {"10", ""}}
                                          << QStringList{"11:30 PM-12:15 AM", "12:15 AM-12:25 AM"};
        // A start at midnight is a start like any other.
        QTest::newRow("from midnight") << Rows{{"30", "12:00 AM"}, {"0", "9:00 AM"}, {"15", ""}}
                                       << QStringList{"12:00 AM-12:30 AM", "12:30 AM-12:30 AM", "12:30 AM-12:45 AM"};
        QTest::newRow("seconds dropped") << Rows{{"5", "1:05:40 PM"}} << QStringList{"1:05 PM-1:10 PM"};
        QTest::newRow("later starts are overwritten") << Rows{{"10", "8:00 AM"}, {"10", "8:00 AM"}, {"5", "3:00 PM"}}
                                                      << QStringList{"8:00 AM-8:10 AM", "8:10 AM-8:20 AM",
                                                                     "8:20 AM-8:25 AM"};
        // A leading number counts despite text after it, and text without one counts as 0. Halves
        // go to the even number: 2.5 adds 2 minutes (9:15 to 9:17), 3.5 adds 4 (9:17 to 9:21).
        QTest::newRow("minute texts") << Rows{{"15 min", "9:00 AM"}, {"abc", ""}, {"2.5", ""}, {"3.5", ""}}
                                      << QStringList{"9:00 AM-9:15 AM", "9:15 AM-9:15 AM", "9:15 AM-9:17 AM",
                                                     "9:17 AM-9:21 AM"};
        // Negative minutes run backwards over midnight: 15 - 30 = -15, which is 11:45 PM, and the
        // next row goes on from there.
        QTest::newRow("negative minutes") << Rows{{"-30", "12:15 AM"}, {"10", ""}}
                                          << QStringList{"12:15 AM-11:45 PM", "11:45 PM-11:55 PM"};
    }
    void chain()
    {
        // QFETCH is a macro, so the comma in the full pair type would split its arguments; the
        // alias Rows has none.
        QFETCH(Rows, rows);
        QFETCH(QStringList, times);
        PlanSheet sheet = practice(rows);
        QVERIFY(PlanTimes::recalcPlanTimes(sheet).ok);
        // The fetched variable hides the helper of the same name, hence the leading colons.
        QCOMPARE(::times(sheet), times);
        // The run writes start cells from row 1 down and must leave the heading in row 0 alone.
        QCOMPARE(sheet.heading(PlanTimes::StartColumn), QStringLiteral("StartTime"));
        // Running it again changes nothing.
        const PlanSheet once = sheet;
        PlanTimes::recalcPlanTimes(sheet);
        QCOMPARE(::times(sheet), ::times(once));
    }

    void chainFailures()
    {
        // A first start that is no time changes nothing.
        PlanSheet sheet = practice({{"30", "soon"}, {"10", "x"}});
        // An end already in the row shows that a refused run leaves ends as well as starts
        // untouched.
        sheet.setCell(1, PlanTimes::EndColumn, QStringLiteral("old"));
        PlanTimes::ChainResult result = PlanTimes::recalcPlanTimes(sheet);
        QVERIFY(!result.ok);
        QCOMPARE(times(sheet), QStringList({"soon-old", "x-"}));

        // Minutes beyond 16 bits stop the run at their row; the rows above keep their new times.
        sheet = practice({{"30", "9:00 AM"}, {"40000", "a"}, {"5", "b"}});
        result = PlanTimes::recalcPlanTimes(sheet);
        QVERIFY(!result.ok);
        QCOMPARE(result.stoppedAt, 2);
        QCOMPARE(times(sheet), QStringList({"9:00 AM-9:30 AM", "a-", "b-"}));
        // 32000 fits in 16 bits by itself, but 11:00 PM is minute 1380 and the sum 33380 is above
        // 32767. The limit therefore holds for the computed end too.
        sheet = practice({{"32000", "11:00 PM"}, {"5", "b"}});
        result = PlanTimes::recalcPlanTimes(sheet);
        QCOMPARE(result.stoppedAt, 1);

        // The heading row alone: nothing to do.
        PlanSheet headings = practice({});
        QVERIFY(PlanTimes::recalcPlanTimes(headings).ok);
        QCOMPARE(headings.rowCount(), 1);
    }

    void editsGiveTheOtherValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("minutes give the end") << 1 << "45" << "12:00 PM" << "45"
                                              << QStringList{"12:00 PM-12:45 PM", "12:45 PM-12:45 PM"};
        QTest::newRow("an end gives the minutes") << 3 << "1:30 PM" << "12:00 PM" << "90"
                                                  << QStringList{"12:00 PM-1:30 PM", "1:30 PM-1:30 PM"};
        // The difference is not wrapped to the next day: 30 - 1380 = -1350. Chaining with it still
        // lands on the typed end, since 1380 - 1350 = 30.
        QTest::newRow("an end past midnight") << 3 << "12:30 AM" << "11:00 PM" << "-1350"
                                              << QStringList{"11:00 PM-12:30 AM", "12:30 AM-12:30 AM"};
        // An unreadable end counts as zero minutes, and the chain then replaces the typed text
        // with the start time.
        QTest::newRow("an end that is no time") << 3 << "later" << "11:00 PM" << "0"
                                                << QStringList{"11:00 PM-11:00 PM", "11:00 PM-11:00 PM"};
        QTest::newRow("a start") << 2 << "2:00 PM" << "2:00 PM" << "" << QStringList{"2:00 PM-2:00 PM",
                                                                                      "2:00 PM-2:00 PM"};
    }
    void editsGiveTheOtherValue()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, start);
        QFETCH(QString, minutes);
        QFETCH(QStringList, times);
        PlanSheet sheet = practice({{"", start}, {"", ""}});
        // The typed text has to be in the cell before practiceCellEdited is called, which gets
        // only the position and reads the value from the sheet.
        sheet.setCell(1, column, typed);
        QVERIFY(PlanTimes::practiceCellEdited(sheet, 1, column));
        QCOMPARE(sheet.cell(1, PlanTimes::MinutesColumn), minutes);
        QCOMPARE(::times(sheet), times);
    }

    void editsOutsideTheTimesDoNothing()
    {
        PlanSheet sheet = practice({{"30", "9:00 AM"}});
        const PlanSheet before = sheet;
        // Column 4 lies beyond the three time columns 1 to 3. The next call names a time column,
        // but in the heading row.
        QVERIFY(!PlanTimes::practiceCellEdited(sheet, 1, 4));
        QVERIFY(!PlanTimes::practiceCellEdited(sheet, 0, 1));
        QCOMPARE(times(sheet), times(before));
        // times() skips row 0, so the headings are compared separately.
        QCOMPARE(sheet.row(0), before.row(0));
    }

    void renumbering_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("numbered");
        QTest::newRow("#") << "#" << true;
        QTest::newRow("No.") << "No." << false;
        // The heading has to be exactly "#"; it is not trimmed first.
        QTest::newRow("blank before #") << " #" << false;
    }
    void renumbering()
    {
        QFETCH(QString, heading);
        QFETCH(bool, numbered);
        PlanSheet sheet = practice({{"", ""}, {"", ""}, {"", ""}});
        sheet.setCell(0, 0, heading);
        // Old contents, a number out of sequence and a text, show that numbering goes by row
        // position and overwrites what was there, while an unnumbered column keeps them.
        sheet.setCell(1, 0, QStringLiteral("7"));
        sheet.setCell(2, 0, QStringLiteral("x"));
        QCOMPARE(PlanTimes::renumberRows(sheet), numbered);
        const QStringList expected = numbered ? QStringList{"1", "2", "3"} : QStringList{"7", "x", ""};
        // The extra parentheses keep the commas inside the braces from being taken as macro
        // argument separators.
        QCOMPARE((QStringList{sheet.cell(1, 0), sheet.cell(2, 0), sheet.cell(3, 0)}), expected);
        QCOMPARE(sheet.cell(0, 0), heading);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTimeChain)
#include "tst_timechain.moc"
