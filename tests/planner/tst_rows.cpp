/*
 * Checks PlanRows::moveRow and PlanRows::deleteRows on small sheets whose row 0 holds the
 * headings. sheetOf builds a sheet and column reads one column back below the headings, so a test
 * can compare plain string lists with what the call left behind. The moves and deletes tests are
 * data driven: Qt Test runs the function once for each row its _data partner adds. Moves work on a
 * bare sheet, while deletes also go through a whole plan so that its edited flag can be checked.
 * One test recalculates the times before and after a move to see them follow the new order.
 */
#include "planner/planlayouts.h"
#include "planner/planrows.h"
#include "planner/plantimes.h"

#include <QTest>

// Row moves and deletes: whole rows change places, the refusals at the edges, the blank fill,
// the numbering afterwards, and a delete that marks the plan edited.
namespace {

// A sheet headed "#", "Name", "Note" with a row per name, numbered from 1; notes left empty.
PlanSheet sheetOf(const QStringList &names, const QString &firstHeading = QStringLiteral("#"))
{
    PlanSheet sheet;
    sheet.setColumnCount(3);
    sheet.setRowCount(int(names.size()) + 1);
    sheet.setCell(0, 0, firstHeading);
    sheet.setCell(0, 1, QStringLiteral("Name"));
    sheet.setCell(0, 2, QStringLiteral("Note"));
    // Name i goes to row i + 1 because row 0 is the headings: "A" gets number 1 in row 1, "B"
    // number 2 in row 2.
    for (int i = 0; i < names.size(); ++i) {
        sheet.setCell(i + 1, 0, QString::number(i + 1));
        sheet.setCell(i + 1, 1, names[i]);
    }
    return sheet;
}

// Starts at row 1, so the list has one entry fewer than the sheet has rows. Whatever a move puts
// into row 0 is not in it.
QStringList column(const PlanSheet &sheet, int c)
{
    QStringList out;
    for (int r = 1; r < sheet.rowCount(); ++r)
        out << sheet.cell(r, c);
    return out;
}

} // namespace

// The class has Q_OBJECT and lives in a .cpp file, so the .moc include at the end is needed for
// its slots to be found and run.
class TestRows : public QObject {
    Q_OBJECT
private slots:
    void moves_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("autoNumber");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("message");
        const QString add = PlanRows::AddLinesMessage;
        QTest::newRow("up, numbered again") << 3 << 0 << true << true << 2 << QStringList{"A", "C", "B", "D"}
                                            << QStringList{"1", "2", "3", "4"} << "";
        // Without automatic numbering the number cell moves with its row: the same move as above
        // now leaves 1, 3, 2, 4.
        QTest::newRow("up, numbers travel") << 3 << 0 << false << true << 2 << QStringList{"A", "C", "B", "D"}
                                            << QStringList{"1", "3", "2", "4"} << "";
        QTest::newRow("down") << 1 << 1 << false << true << 2 << QStringList{"B", "A", "C", "D"}
                              << QStringList{"2", "1", "3", "4"} << "";
        // A row may not go up into the headings, although the headings themselves can go down, as
        // a later case shows.
        QTest::newRow("up from row 1") << 1 << 0 << true << false << 1 << QStringList{"A", "B", "C", "D"}
                                       << QStringList{"1", "2", "3", "4"} << "";
        // Of the three refused cases only this one carries a message; the other two expect it
        // empty.
        QTest::newRow("down from the last") << 4 << 1 << false << false << 4 << QStringList{"A", "B", "C", "D"}
                                            << QStringList{"1", "2", "3", "4"} << add;
        // Rows 0 and 1 change places. Row 0 then holds 1 and A, so the lists read from row 1 begin
        // with the old headings.
        QTest::newRow("headings down") << 0 << 1 << false << true << 1 << QStringList{"Name", "B", "C", "D"}
                                       << QStringList{"#", "2", "3", "4"} << "";
        QTest::newRow("headings up") << 0 << 0 << false << false << 0 << QStringList{"A", "B", "C", "D"}
                                     << QStringList{"1", "2", "3", "4"} << "";
    }
    void moves()
    {
        QFETCH(int, row);
        QFETCH(int, direction);
        QFETCH(bool, autoNumber);
        QFETCH(bool, moved);
        QFETCH(int, rowAfter);
        QFETCH(QStringList, names);
        QFETCH(QStringList, numbers);
        QFETCH(QString, message);
        PlanSheet sheet = sheetOf({"A", "B", "C", "D"});
        // The cast ties the data to the enum's values: 0 has to be up and 1 down, as row 3 with
        // direction 0 must end in row 2.
        const PlanRows::MoveResult result = PlanRows::moveRow(sheet, row, PlanRows::Move(direction), autoNumber);
        QCOMPARE(result.moved, moved);
        QCOMPARE(result.row, rowAfter);
        QCOMPARE(column(sheet, 1), names);
        QCOMPARE(column(sheet, 0), numbers);
        QCOMPARE(result.statusText, moved ? QString() : PlanRows::CannotMoveText);
        QCOMPARE(result.message, message);
        // The reported column depends on the numbering alone, not on whether the row moved.
        QCOMPARE(result.column, autoNumber ? 0 : 2);
        // Every cell that was empty now holds one blank, refused or not.
        for (int r = 0; r < sheet.rowCount(); ++r) {
            for (int c = 0; c < sheet.columnCount(); ++c)
                QVERIFY(!sheet.cell(r, c).isEmpty());
        }
        // Rows 1 to 4 start with an empty note, which makes four blanks. After the headings move
        // down, row 1 holds "Note" and its blank sits in row 0, where column does not look, so
        // three are left.
        QCOMPARE(column(sheet, 2).count(QStringLiteral(" ")), row == 0 && moved ? 3 : 4);
    }

    void oneRowUnderTheHeadingsMovesNowhere()
    {
        PlanSheet sheet = sheetOf({"A"});
        // Up is barred by the headings and down has no row to change places with.
        QVERIFY(!PlanRows::moveRow(sheet, 1, PlanRows::Move::Up, true).moved);
        QVERIFY(!PlanRows::moveRow(sheet, 1, PlanRows::Move::Down, true).moved);
        QCOMPARE(column(sheet, 1), QStringList{"A"});
    }

    // The row spinner on a practice plan: the move, then the chain in the new order, the blank
    // fill's cells counting as no minutes.
    void practiceRowMovedUp()
    {
        PlanSheet sheet = layOutPlan(PlanType::Practice, QDate(2026, 9, 5)).sheet(1);
        sheet.setRowCount(4);
        sheet.setCell(1, 1, QStringLiteral("30"));
        sheet.setCell(1, 4, QStringLiteral("Stretch"));
        sheet.setCell(2, 1, QStringLiteral("15"));
        sheet.setCell(2, 4, QStringLiteral("Run"));
        sheet.setCell(3, 4, QStringLiteral("Talk"));
        QVERIFY(PlanTimes::recalcPlanTimes(sheet).ok);
        QVERIFY(PlanRows::moveRow(sheet, 2, PlanRows::Move::Up, true).moved);
        // The first calculation had Stretch before Run, so the times have to be worked out again
        // for the new order.
        QVERIFY(PlanTimes::recalcPlanTimes(sheet).ok);
        QCOMPARE(column(sheet, 4), QStringList({"Run", "Stretch", "Talk"}));
        QCOMPARE(column(sheet, 0), QStringList({"1", "2", "3"}));
        // The chain starts at 12:30 PM: Run takes 15 minutes to 12:45, Stretch 30 minutes to 1:15,
        // and Talk, with no minutes, starts and ends at 1:15.
        QCOMPARE(column(sheet, 2), QStringList({"12:30 PM", "12:45 PM", "1:15 PM"}));
        QCOMPARE(column(sheet, 3), QStringList({"12:45 PM", "1:15 PM", "1:15 PM"}));
    }

    void deletes_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("numbers");
        // Both ends of the range are deleted, so 2 to 2 is one row. The numbers are not redone,
        // which leaves the gap after 1.
        QTest::newRow("one row") << 2 << 2 << QStringList{"A", "C", "D", "E"} << QStringList{"1", "3", "4", "5"};
        QTest::newRow("two rows") << 2 << 3 << QStringList{"A", "D", "E"} << QStringList{"1", "4", "5"};
        QTest::newRow("the last row") << 5 << 5 << QStringList{"A", "B", "C", "D"} << QStringList{"1", "2", "3", "4"};
        // A range may run past the sheet: 4 to 9 with 5 as the last row removes rows 4 and 5 and
        // reports two.
        QTest::newRow("past the end") << 4 << 9 << QStringList{"A", "B", "C"} << QStringList{"1", "2", "3"};
    }
    void deletes()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, names);
        QFETCH(QStringList, numbers);
        PlanDocument plan = layOutPlan(PlanType::Other, QDate(2026, 9, 5));
        // Replaces the plan's second sheet in place. Sheet 1 stays as laid out, so its row count
        // at the end shows that only the named sheet was touched.
        plan.sheet(2) = sheetOf({"A", "B", "C", "D", "E"});
        const PlanRows::DeleteResult result = PlanRows::deleteRows(plan, 2, first, last);
        QCOMPARE(result.deleted, 5 - int(names.size()));
        QCOMPARE(column(plan.sheet(2), 1), names);
        QCOMPARE(column(plan.sheet(2), 0), numbers);
        // The deletion is a change: closing must ask about it.
        QVERIFY(plan.edited);
        QCOMPARE(plan.sheet(1).rowCount(), 2);
    }

    void theLastRowStays()
    {
        PlanDocument plan = layOutPlan(PlanType::Other, QDate(2026, 9, 5));
        // Only row 0 is left, so deleting 0 to 0 would empty the sheet and has to be refused
        // without marking the plan edited.
        plan.sheet(1).setRowCount(1);
        PlanRows::DeleteResult result = PlanRows::deleteRows(plan, 1, 0, 0);
        QCOMPARE(result.message, PlanRows::LastRowMessage);
        QCOMPARE(result.deleted, 0);
        QVERIFY(!plan.edited);

        // Headings open for editing and selected with every row: one row is always left.
        PlanSheet sheet = sheetOf({"A", "B"});
        // All three rows are selected. Rows 0 and 1 go, and the last one, B, stays and becomes row
        // 0.
        result = PlanRows::deleteRows(sheet, 0, 2);
        QCOMPARE(result.deleted, 2);
        QCOMPARE(sheet.rowCount(), 1);
        QCOMPARE(sheet.cell(0, 1), QStringLiteral("B"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestRows)
#include "tst_rows.moc"
