/*
 * Checks what layOutPlan builds for the plan types numbered 0 to 4, and how a plan reports that it
 * was edited. The main test runs once per type against a table of expected texts and counts, and
 * compares both the finished plan and the layout description from planLayout with that table. The
 * others look at the first data row, the edited mark and the conversion of stored numbers to
 * types. Each test lays out its own plans from a fixed date, so no state passes between tests and
 * their order does not matter.
 */
#include "planner/planlayouts.h"

#include <QTest>

// Each plan type's sheets as a fresh plan has them, and the document's edited mark.
class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void sheetsOfEachType_data()
    {
        // The type is a plain number, so the table also pins the numeric value of each plan type.
        // Each list holds one entry per sheet, in sheet order.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QStringList>("firstHeadings");
        QTest::addColumn<QStringList>("lastHeadings");
        QTest::newRow("practice") << 0 << "Practice Plan" << QStringList{"Plan 1", "Plan 2", "Plan 3"}
                                  << QStringList{"Enter Practice Plan Description Here ", "Plan 2", "Plan 3"}
                                  << QList<int>{7, 7, 7} << QStringList{"#", "#", "#"}
                                  << QStringList{"Notes", "Notes", "Notes"};
        QTest::newRow("team schedule") << 1 << "Team Schedule" << QStringList{"Game", "Practice", "Combined"}
                                       << QStringList{"Game Schedule", "Practice Schedule", "Combined Schedule"}
                                       << QList<int>{8, 6, 8} << QStringList{"#", "#", "#"}
                                       << QStringList{"Notes", "Notes", "Notes"};
        QTest::newRow("league") << 2 << "League" << QStringList{"Teams", "Games", "Standings"}
                                << QStringList{"Teams", "Games", "Standings"} << QList<int>{7, 10, 9}
                                << QStringList{"#", "#", "Place"} << QStringList{"Notes", "Notes", "Notes"};
        QTest::newRow("tryout and draft") << 3 << "Draft Worksheet" << QStringList{"Players", "Ratings", "Draft"}
                                          << QStringList{"Players", "Ratings", "Draft"} << QList<int>{8, 11, 4}
                                          << QStringList{"#", "#", "#"} << QStringList{"Notes", "Notes", "Rating"};
        QTest::newRow("other") << 4 << "Other Plan" << QStringList{"Sheet1", "Sheet2", "Sheet3"}
                               << QStringList{"Sheet1", "Sheet2", "Sheet3"} << QList<int>{7, 7, 7}
                               << QStringList{"", "", ""} << QStringList{"", "", ""};
    }
    void sheetsOfEachType()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, notes);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, firstHeadings);
        QFETCH(QStringList, lastHeadings);
        const PlanDocument plan = layOutPlan(PlanType(type), QDate(2026, 9, 5), QStringLiteral("/plans/"));
        QCOMPARE(int(plan.type), type);
        QCOMPARE(plan.title, title);
        QCOMPARE(plan.documentName, QStringLiteral("/plans/untitled.pln"));
        QVERIFY(!plan.edited);
        QVERIFY(plan.isUntitled());
        const PlanLayout &layout = planLayout(PlanType(type));
        // Sheets count from 1 but the expected lists from 0, hence n - 1 throughout the loop.
        for (int n = 1; n <= 3; ++n) {
            const PlanSheet &sheet = plan.sheet(n);
            QCOMPARE(sheet.caption, captions[n - 1]);
            QCOMPARE(sheet.notes, notes[n - 1]);
            QCOMPARE(sheet.columnCount(), columns[n - 1]);
            // Row 0 holds the headings, so two rows mean the headings and one data row.
            QCOMPARE(sheet.rowCount(), 2);
            QCOMPARE(sheet.heading(0), firstHeadings[n - 1]);
            QCOMPARE(sheet.heading(sheet.columnCount() - 1), lastHeadings[n - 1]);
            // The layout description must agree with the built sheet: League's second sheet, for
            // example, has 10 columns in both.
            QCOMPARE(layout.sheets[std::size_t(n - 1)].columns.size(), columns[n - 1]);
            for (const PlanColumn &column : layout.sheets[std::size_t(n - 1)].columns)
                QVERIFY(column.width >= 100);
        }
    }

    void firstRowDefaults()
    {
        const QDate today(2026, 9, 5);
        const PlanDocument practice = layOutPlan(PlanType::Practice, today);
        // Seven cells, matching the seven columns of a practice sheet. Row 1 is the first data
        // row, and all three sheets start with the same number and time.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(practice.sheet(n).row(1), QStringList({"1", "", "12:00 PM", "", "", "", ""}));
        const PlanDocument schedule = layOutPlan(PlanType::TeamSchedule, today);
        // The passed date lands in column 1 as month, day and two-digit year. The second sheet
        // gets neither a date nor a row number.
        QCOMPARE(schedule.sheet(1).row(1), QStringList({"1", "09/05/26", "", "", "", "", "", ""}));
        QCOMPARE(schedule.sheet(2).row(1), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(schedule.sheet(3).row(1), schedule.sheet(1).row(1));
        const PlanDocument league = layOutPlan(PlanType::League, today);
        // Joining row 0 pins the order of the headings as well as their text. In the Games sheet
        // "Score" appears twice, at columns 5 and 7, so a column cannot be found by heading alone.
        QCOMPARE(league.sheet(3).row(0).join('|'),
                 QStringLiteral("Place|Team|Wins|Loses|Ties|Games Back|Scored|Given|Notes"));
        QCOMPARE(league.sheet(2).row(0).join('|'),
                 QStringLiteral("#|Date|Time|Location|Home|Score|Visitors|Score|Umpire|Notes"));
        // The joined text is empty only if every cell of the row is empty.
        QCOMPARE(league.sheet(2).row(1).join(QString()), QString());
    }

    void editedMark()
    {
        PlanDocument plan = layOutPlan(PlanType::Practice, QDate(2026, 9, 5), QStringLiteral("/plans/"));
        QCOMPARE(plan.windowCaption(), QStringLiteral("PlenkPlanner /plans/untitled.pln"));
        // While sheetBuild is set, markEdited refuses: it returns false and leaves the mark alone,
        // so filling a sheet does not count as an edit.
        plan.sheetBuild = true;
        QVERIFY(!plan.markEdited());
        QVERIFY(!plan.edited);
        plan.sheetBuild = false;
        // True means that this call set the mark. The second call returns false although the plan
        // is still edited, so the result tells a change and not the state.
        QVERIFY(plan.markEdited());
        QVERIFY(!plan.markEdited());
        QCOMPARE(plan.tag(), QStringLiteral("/plans/untitled.pln (edited)"));
        QCOMPARE(plan.windowCaption(), QStringLiteral("PlenkPlanner /plans/untitled.pln (edited)"));
    }

    void storedTypeNumbers()
    {
        QCOMPARE(planTypeFromNumber(2), std::optional<PlanType>(PlanType::League));
        // Numbers on either side of the range 0 to 4 give an empty optional and no default type.
        QCOMPARE(planTypeFromNumber(5), std::optional<PlanType>());
        QCOMPARE(planTypeFromNumber(-1), std::optional<PlanType>());
        QCOMPARE(planTypeBoxText(PlanType::League), QStringLiteral("Schedule/Track a League"));
        QCOMPARE(planLayout(PlanType::TryoutDraft).boxText, QStringLiteral("Plan a Tryout and Draft"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLayouts)
#include "tst_layouts.moc"
