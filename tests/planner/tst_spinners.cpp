/*
 * Calls PlanSpinners::spinValue on sheets laid out by layOutPlan and compares the SpinResult it
 * returns. Each call gets the plan type, the sheet, the cell, the editor's text, a direction of 1
 * or -1 and a fixed day. The result has separate parts for the texts shown in the editor, the
 * weekday with its column, a message and a failure flag, and the tests check which of them are set
 * together. The last test checks the two helpers that tell a column's kind and its time step.
 */
#include "planner/planlayouts.h"
#include "planner/planspinners.h"

#include <QTest>

// The value spinner's steps: times through midnight, dates by the real calendar with the
// weekday, numbers, the defaults an empty cell takes (a cell of blanks counting as empty), the
// first-event rule, and the order of the editor's texts.
namespace {

// A fixed day keeps the expected defaults independent of the clock. It is a Saturday, so one step
// down gives 09/04/26, a Friday.
const QDate Today(2026, 9, 5);

} // namespace

class TestSpinners : public QObject {
    Q_OBJECT
private slots:
    // `texts` lists what the editor is given, in order. An empty time or date cell gets its
    // default first and the stepped value second; a filled cell gets the stepped value alone.
    void steps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("weekday");
        // steps() casts these numbers to PlanType, so they must agree with the values of that
        // enum.
        const int practice = 0, schedule = 1, league = 2;
        // The first start of a practice defaults to 11:45 PM and steps by one minute, not by a
        // quarter of an hour.
        QTest::newRow("first start empty, up") << practice << 1 << 1 << 2 << "" << "" << 1
                                               << QStringList{"11:45 PM", "11:46 PM"} << "";
        QTest::newRow("first start empty, down") << practice << 1 << 1 << 2 << "" << "" << -1
                                                 << QStringList{"11:45 PM", "11:44 PM"} << "";
        QTest::newRow("first start blank, up") << practice << 1 << 1 << 2 << "" << " " << 1
                                               << QStringList{"11:45 PM", "11:46 PM"} << "";
        QTest::newRow("first start noon, up") << practice << 1 << 1 << 2 << "" << "12:00 PM" << 1
                                              << QStringList{"12:01 PM"} << "";
        // Noon is minute 720; one less is 719, so the half of the day has to change with the hour.
        QTest::newRow("first start noon, down") << practice << 1 << 1 << 2 << "" << "12:00 PM" << -1
                                                << QStringList{"11:59 AM"} << "";
        QTest::newRow("end, down") << practice << 1 << 2 << 3 << "" << "5:00 PM" << -1 << QStringList{"4:59 PM"}
                                   << "";
        // Minute 0 less one wraps to 1439, which is 11:59 PM.
        QTest::newRow("end through midnight") << practice << 1 << 2 << 3 << "" << "12:00 AM" << -1
                                              << QStringList{"11:59 PM"} << "";
        QTest::newRow("minutes count up") << practice << 1 << 2 << 1 << "" << "45" << 1 << QStringList{"46"} << "";
        // 11:45 PM is minute 1425; 15 more make 1440, which wraps to 0.
        QTest::newRow("schedule time to midnight") << schedule << 1 << 2 << 3 << "" << "11:45 PM" << 1
                                                   << QStringList{"12:00 AM"} << "";
        QTest::newRow("schedule time from midnight") << schedule << 1 << 2 << 3 << "" << "12:00 AM" << -1
                                                     << QStringList{"11:45 PM"} << "";
        // The step adds 15 minutes to whatever is there and does not round to a quarter: 6:50
        // becomes 7:05, not 7:00.
        QTest::newRow("schedule time across the hour") << schedule << 1 << 2 << 3 << "" << "6:50 PM" << 1
                                                       << QStringList{"7:05 PM"} << "";
        // Minute 10 less 15 is -5, which wraps to 1435, or 11:55 PM.
        QTest::newRow("schedule time back across") << schedule << 1 << 2 << 3 << "" << "12:10 AM" << -1
                                                   << QStringList{"11:55 PM"} << "";
        QTest::newRow("empty time takes the one above") << schedule << 1 << 3 << 3 << "7:00 PM" << "" << 1
                                                        << QStringList{"7:00 PM", "7:15 PM"} << "";
        QTest::newRow("blank time takes the one above") << schedule << 1 << 3 << 3 << "7:00 PM" << "  " << 1
                                                        << QStringList{"7:00 PM", "7:15 PM"} << "";
        // Only the headings stand above row 1, so the time falls back to 6:00 PM before it is
        // stepped.
        QTest::newRow("empty time in row 1, up") << schedule << 1 << 1 << 3 << "" << "" << 1
                                                 << QStringList{"6:00 PM", "6:15 PM"} << "";
        QTest::newRow("blank time in row 1, down") << schedule << 1 << 1 << 3 << "" << " " << -1
                                                   << QStringList{"6:00 PM", "5:45 PM"} << "";
        QTest::newRow("league game time") << league << 2 << 1 << 2 << "" << "7:00 PM" << 1 << QStringList{"7:15 PM"}
                                          << "";
        QTest::newRow("year's end") << schedule << 1 << 2 << 1 << "" << "12/31/24" << 1 << QStringList{"01/01/25"}
                                    << "Wednesday";
        QTest::newRow("into a leap day") << schedule << 1 << 2 << 1 << "" << "02/28/24" << 1
                                         << QStringList{"02/29/24"} << "Thursday";
        QTest::newRow("out of a leap day") << schedule << 1 << 2 << 1 << "" << "02/29/24" << 1
                                           << QStringList{"03/01/24"} << "Friday";
        QTest::newRow("back into a leap day") << schedule << 1 << 2 << 1 << "" << "03/01/24" << -1
                                              << QStringList{"02/29/24"} << "Thursday";
        QTest::newRow("no leap day in 2023") << schedule << 1 << 2 << 1 << "" << "02/28/23" << 1
                                             << QStringList{"03/01/23"} << "Wednesday";
        // The weekday belongs to the last text, 09/06/23, and not to the default taken from above,
        // which was a Tuesday.
        QTest::newRow("blank date takes the one above") << schedule << 1 << 2 << 1 << "09/05/23" << " " << 1
                                                        << QStringList{"09/05/23", "09/06/23"} << "Wednesday";
        // With no date above, the default is the day passed in the call.
        QTest::newRow("empty date, nothing above") << schedule << 1 << 1 << 1 << "" << "" << -1
                                                   << QStringList{"09/05/26", "09/04/26"} << "Friday";
        // The date still steps, but there is no weekday to write, and steps() then expects a
        // column of -1.
        QTest::newRow("a sheet without a Day column") << league << 2 << 2 << 1 << "" << "09/05/26" << 1
                                                      << QStringList{"09/06/26"} << "";
        QTest::newRow("number up") << league << 3 << 2 << 2 << "" << "7" << 1 << QStringList{"8"} << "";
        // An empty number counts as 0 and is stepped at once; no default is shown first, as it is
        // for times and dates.
        QTest::newRow("empty number down") << league << 3 << 2 << 2 << "" << "" << -1 << QStringList{"-1"} << "";
        // A text that is no number counts as 0 too and is not reported as a failure, unlike an
        // unreadable date or time.
        QTest::newRow("text number up") << league << 3 << 2 << 2 << "" << "abc" << 1 << QStringList{"1"} << "";
        QTest::newRow("half up") << league << 3 << 2 << 2 << "" << "2.5" << 1 << QStringList{"3.5"} << "";
        // .5 less 1 is -.5, written without a zero before the point.
        QTest::newRow("half down") << league << 3 << 2 << 2 << "" << ".5" << -1 << QStringList{"-.5"} << "";
        QTest::newRow("blank number up") << league << 3 << 2 << 2 << "" << " " << 1 << QStringList{"1"} << "";
    }
    void steps()
    {
        QFETCH(int, type);
        QFETCH(int, sheet);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, above);
        QFETCH(QString, text);
        QFETCH(int, direction);
        QFETCH(QStringList, texts);
        QFETCH(QString, weekday);
        PlanDocument plan = layOutPlan(PlanType(type), Today);
        // A copy of the laid out sheet, so the changes below do not reach the plan.
        PlanSheet grid = plan.sheet(sheet);
        // Makes rows 1 to 3 available, the highest row in the table being 3.
        grid.setRowCount(4);
        // Row 0 holds the headings. For row 1 the text above would overwrite one of them, so
        // `above` is used from row 2 on.
        if (row >= 2)
            grid.setCell(row - 1, column, above);
        grid.setCell(row, column, text);
        // The braces fill the fields by position. The sheet is passed by pointer and must outlive
        // the call.
        const PlanSpinners::SpinResult result =
            PlanSpinners::spinValue({PlanType(type), &grid, row, column, text, direction, Today});
        QCOMPARE(result.editorTexts, texts);
        QVERIFY(result.message.isEmpty());
        QVERIFY(!result.failed);
        QCOMPARE(result.weekday, weekday);
        // The Day column is column 2 in the schedule rows that expect a weekday.
        QCOMPARE(result.weekdayColumn, weekday.isEmpty() ? -1 : 2);
    }

    // An empty `texts` means that the editor's text is left alone: the 1:15 PM in the cell is not
    // stepped.
    void firstEventRule_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a time stays") << "1:00 PM" << "1:15 PM" << QStringList();
        QTest::newRow("empty takes the start above") << "1:00 PM" << "" << QStringList{"1:00 PM"};
        // Without a start above, the default is 6:00 PM, not the 11:45 PM that the first row
        // takes.
        QTest::newRow("empty with none above") << "" << " " << QStringList{"6:00 PM"};
    }
    void firstEventRule()
    {
        QFETCH(QString, above);
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        PlanSheet grid = layOutPlan(PlanType::Practice, Today).sheet(1);
        grid.setRowCount(4);
        // Row 2 is directly above the cell under test, which is row 3, column 2.
        grid.setCell(2, 2, above);
        // Both directions must give the same result, because the default is written but no step
        // follows it.
        for (const int direction : {1, -1}) {
            const PlanSpinners::SpinResult result =
                PlanSpinners::spinValue({PlanType::Practice, &grid, 3, 2, text, direction, Today});
            QCOMPARE(result.message, PlanSpinners::FirstEventMessage);
            QCOMPARE(result.editorTexts, texts);
        }
    }

    void unreadableTextsStay_data()
    {
        QTest::addColumn<int>("column"); // of a team schedule: 1 date, 3 time
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a date that is none") << 1 << "" << "next week" << QStringList();
        // The default is copied from above before it is read as a date. The editor therefore gets
        // "TBA", and the step after it fails.
        QTest::newRow("empty under one") << 1 << "TBA" << "" << QStringList{"TBA"};
        QTest::newRow("a time that is none") << 3 << "" << "evening" << QStringList();
    }
    void unreadableTextsStay()
    {
        QFETCH(int, column);
        QFETCH(QString, above);
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        PlanSheet grid = layOutPlan(PlanType::TeamSchedule, Today).sheet(1);
        grid.setRowCount(4);
        grid.setCell(1, column, above);
        const PlanSpinners::SpinResult result =
            PlanSpinners::spinValue({PlanType::TeamSchedule, &grid, 2, column, text, 1, Today});
        // A failure comes without a message, while the first-event rule gives a message; a caller
        // has to look at both.
        QVERIFY(result.failed);
        QVERIFY(result.message.isEmpty());
        QCOMPARE(result.editorTexts, texts);
        QCOMPARE(result.weekday, QString());
    }

    void kindsAndSteps()
    {
        using PlanSpinners::ColumnKind;
        QCOMPARE(PlanSpinners::columnKind(QStringLiteral("StartTime")), ColumnKind::Time);
        // A heading that contains both words counts as a time, so the time has to be looked for
        // first.
        QCOMPARE(PlanSpinners::columnKind(QStringLiteral("Date of time")), ColumnKind::Time);
        // Neither the star nor the small letter keeps the heading from being a date.
        QCOMPARE(PlanSpinners::columnKind(QStringLiteral("*date")), ColumnKind::Date);
        QCOMPARE(PlanSpinners::columnKind(QStringLiteral("Min")), ColumnKind::Number);
        // The step depends on the plan type and the column together: column 2 steps by 1 in a
        // practice but by 15 in a league.
        QCOMPARE(PlanSpinners::timeStep(PlanType::Practice, 2), 1);
        QCOMPARE(PlanSpinners::timeStep(PlanType::Practice, 1), 15);
        QCOMPARE(PlanSpinners::timeStep(PlanType::League, 2), 15);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSpinners)
#include "tst_spinners.moc"
