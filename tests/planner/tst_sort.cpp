/*
 * Runs PlanSort::sortSheet on small sheets and compares the cells and the returned SortResult with
 * what is expected. sheetOf builds a sheet, by and with put the request together, and column reads
 * one column back without its heading. The sort works on the sheet it is given, so a test that
 * sorts twice from the same start builds or copies the sheet again. Besides the final order, the
 * tests check what the progress callback was told, how a cancel leaves the rows, and which flags
 * of the result tell the caller to act.
 */
#include "planner/plansort.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

// Sorting a sheet by one column: numbers, texts, times and dates in each direction, whole rows
// moving, ties keeping their order, blanks last, and the games-back and numbering steps.
namespace {

// A sheet headed "#", `heading`, "Tag": one row per value, tagged with its first place, so that
// the tags show that whole rows moved.
PlanSheet sheetOf(const QString &heading, const QStringList &values)
{
    // The counts are set before any cell is written. There is one row more than there are values
    // because row 0 holds the headings: three values give four rows, tagged t1 to t3.
    PlanSheet sheet;
    sheet.setColumnCount(3);
    sheet.setRowCount(int(values.size()) + 1);
    sheet.setCell(0, 0, QStringLiteral("#"));
    sheet.setCell(0, 1, heading);
    sheet.setCell(0, 2, QStringLiteral("Tag"));
    for (int i = 0; i < values.size(); ++i) {
        sheet.setCell(i + 1, 0, QString::number(i + 1));
        sheet.setCell(i + 1, 1, values[i]);
        sheet.setCell(i + 1, 2, QStringLiteral("t%1").arg(i + 1));
    }
    return sheet;
}

// With `descending` false the request stands for a ticked "Sort Ascending", which puts the largest
// number or text first, not the smallest.
PlanSort::SortRequest by(int column, bool descending = false)
{
    PlanSort::SortRequest request;
    request.column = column;
    request.descending = descending;
    return request;
}

// The request comes in by value, so the caller's copy stays as it was. The callback returns true
// to cancel and false to go on; `walk` asks for the neighbour exchanges even where a date column
// could be sorted in one step.
PlanSort::SortRequest with(PlanSort::SortRequest request,
                           const std::function<bool(int percent, const QString &text)> &progress, bool walk = false)
{
    request.progress = progress;
    request.walk = walk;
    return request;
}

// Starts at row 1, so a sheet of headings alone gives an empty list.
QStringList column(const PlanSheet &sheet, int c)
{
    QStringList out;
    for (int r = 1; r < sheet.rowCount(); ++r)
        out << sheet.cell(r, c);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table, and the
// slot of the same name without that ending runs once for each row of it.
class TestSort : public QObject {
    Q_OBJECT
private slots:
    // "ascending" and "descending" name the tick, not the resulting order. Numbers, texts and
    // times come largest first when ascending, while dates come earliest first, and only for dates
    // do blanks lead in one direction.
    void orders_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ascending"); // "Sort Ascending" ticked
        QTest::addColumn<QStringList>("descending");
        QTest::newRow("numbers") << "Wins" << QStringList{"5", "20", "", "10"} << QStringList{"20", "10", "5", ""}
                                 << QStringList{"5", "10", "20", ""};
        // A cell holding one blank goes last in both directions, but "0" is a number and keeps its
        // place between 20 and -5.
        QTest::newRow("negatives in order") << "Wins" << QStringList{"20", "-5", " ", "0"}
                                            << QStringList{"20", "0", "-5", " "} << QStringList{"-5", "0", "20", " "};
        // However low a number is, it must stay ahead of the blank cell, in both directions.
        QTest::newRow("below -2000") << "Net" << QStringList{"", "-3000", "7"} << QStringList{"7", "-3000", ""}
                                     << QStringList{"-3000", "7", ""};
        QTest::newRow("decimals") << "Wins" << QStringList{"1.5", ".5", "1.25"} << QStringList{"1.5", "1.25", ".5"}
                                  << QStringList{".5", "1.25", "1.5"};
        // Capitals come before small letters, so the order is Al, Bo, bob; a comparison that
        // ignored case would still give this for Al, but the row also pins "bob" after "Bo".
        QTest::newRow("first letters") << "Name" << QStringList{"bob", "Al", "Bo"} << QStringList{"bob", "Bo", "Al"}
                                       << QStringList{"Al", "Bo", "bob"};
        // Texts are compared to their end, and a text that begins another comes before it: Bo,
        // Bob, Boba, Bod.
        QTest::newRow("whole texts") << "Name" << QStringList{"Bod", "Bob", "Bo", "Boba"}
                                     << QStringList{"Bod", "Boba", "Bob", "Bo"}
                                     << QStringList{"Bo", "Bob", "Boba", "Bod"};
        // Blanks around a text do not count: "  Bod" ranks as Bod, after Bob. If the leading
        // blanks counted it would rank before "Bob  ". The cells themselves keep their blanks.
        QTest::newRow("blanks around texts") << "Name" << QStringList{"  Bod", "Bob  ", ""}
                                             << QStringList{"  Bod", "Bob  ", ""} << QStringList{"Bob  ", "  Bod", ""};
        // The order is that of the Windows-1252 bytes: z is 0x7A, the euro sign 0x80 and é 0xE9.
        // By Unicode value é (U+00E9) would come before the euro sign (U+20AC).
        QTest::newRow("code page order") << "Name" << QStringList{"\u00e9t\u00e9", "\u20acuro", "zoo"}
                                         << QStringList{"\u00e9t\u00e9", "\u20acuro", "zoo"}
                                         << QStringList{"zoo", "\u20acuro", "\u00e9t\u00e9"};
        // Compared as minutes of the day these are 720, 540 and 810. Compared as texts, "9:00 AM"
        // would rank highest.
        QTest::newRow("times by the minute") << "Time" << QStringList{"12:00 PM", "9:00 AM", "1:30 PM"}
                                             << QStringList{"1:30 PM", "12:00 PM", "9:00 AM"}
                                             << QStringList{"9:00 AM", "12:00 PM", "1:30 PM"};
        // "12:00 AM" is minute 0 and still counts as a time. Texts that are no time follow the
        // times whichever direction is asked for, and blanks follow those.
        QTest::newRow("times, then others, then blanks")
            << "StartTime" << QStringList{"", "TBA", "11:59 PM", "12:00 AM"}
            << QStringList{"11:59 PM", "12:00 AM", "TBA", ""} << QStringList{"12:00 AM", "11:59 PM", "TBA", ""};
        QTest::newRow("dates") << "Date" << QStringList{"09/05/23", "", "08/01/23"}
                               << QStringList{"", "08/01/23", "09/05/23"} << QStringList{"09/05/23", "08/01/23", ""};
        // The year decides before the month, so 12/31/23 comes before 01/02/24. "TBA" changes ends
        // with the direction, unlike a text in a time column.
        QTest::newRow("dates across years") << "*Date" << QStringList{"01/02/24", "12/31/23", "TBA", "03/01/24"}
                                            << QStringList{"TBA", "12/31/23", "01/02/24", "03/01/24"}
                                            << QStringList{"03/01/24", "01/02/24", "12/31/23", "TBA"};
    }
    void orders()
    {
        QFETCH(QString, heading);
        // The values of one table row must all differ. The tag check looks each value up with
        // indexOf, which finds the first match, so a repeated value would be expected to carry the
        // wrong tag.
        QFETCH(QStringList, values);
        QFETCH(QStringList, ascending);
        QFETCH(QStringList, descending);
        for (const bool down : {false, true}) {
            // Built afresh for each direction, so that the second sort does not start from the
            // order the first one left.
            PlanSheet sheet = sheetOf(heading, values);
            const PlanSort::SortResult result = PlanSort::sortSheet(sheet, by(1, down));
            QCOMPARE(column(sheet, 1), down ? descending : ascending);
            QCOMPARE(result.heading, heading);
            // Whole rows moved: each value kept its tag.
            for (int r = 1; r < sheet.rowCount(); ++r)
                QCOMPARE(sheet.cell(r, 2), QStringLiteral("t%1").arg(values.indexOf(sheet.cell(r, 1)) + 1));
            QCOMPARE(sheet.row(0), QStringList({"#", heading, "Tag"}));
        }
    }

    // A date column sorted in one step must end as the neighbour-exchange walk ends it.
    void dateColumnsEndAsTheWalkEnds_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("pool");
        // Mixes two spellings of one date, blanks, plain texts and numbers. The repeated
        // "07/04/26" and "TBA" are drawn more often, which makes ties likely.
        const QStringList plain{"09/05/23", "08/01/23", "12/31/99", "01/01/00", "9/5/2023", "02/29/24", "",  " ",
                                "TBA",      "Bye",      "bye",      "Rain",     "5",        "-3",       "1000", "0",
                                "07/04/26", "07/04/26", "TBA"};
        QTest::newRow("Date") << "Date" << plain;
        QTest::newRow("*Date") << "*Date" << plain;
        // Where the exchanges follow no one order the walk runs itself.
        QTest::newRow("odd cells") << "*Date" << (plain + QStringList{"5000", "Sept 5, 2023", "1900-01-05"});
    }
    void dateColumnsEndAsTheWalkEnds()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, pool);
        // The fixed seed draws the same sheets on every run, so a failure can be repeated. The
        // generator lives across the rounds, so the rounds differ.
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            QStringList values;
            // bounded(30) gives 0 to 29, so a sheet has 1 to 30 data rows.
            const int rows = 1 + int(random.bounded(30));
            for (int r = 0; r < rows; ++r)
                values << pool[int(random.bounded(pool.size()))];
            for (const bool down : {false, true}) {
                PlanSheet fast = sheetOf(heading, values);
                // Copied before either sort runs, so both start from the same rows.
                PlanSheet walked = fast;
                PlanSort::sortSheet(fast, by(1, down));
                PlanSort::sortSheet(walked, with(by(1, down), {}, true));
                // Whole rows are compared, tags included. Two equal dates that ended in a
                // different order would fail here even though the date column looked right.
                for (int r = 1; r < fast.rowCount(); ++r)
                    QCOMPARE(fast.row(r), walked.row(r));
            }
        }
    }

    void tiesKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("values");
        // The texts differ but their value is 3 each time, so a comparison of the texts would move
        // rows.
        QTest::newRow("numbers") << "Wins" << QStringList{"3", "3.0", "03"};
        QTest::newRow("texts") << "Name" << QStringList{"Bob", "Bob", "Bob"};
        // Times are compared by the whole minute: the 59 seconds of the last one do not count, and
        // all three are minute 810.
        QTest::newRow("times") << "Time" << QStringList{"1:30 PM", "13:30", "1:30:59 PM"};
        QTest::newRow("dates") << "Date" << QStringList{"09/05/23", "9/5/2023", "09/05/23"};
    }
    void tiesKeepTheirOrder()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, values);
        for (const bool down : {false, true}) {
            PlanSheet sheet = sheetOf(heading, values);
            const PlanSort::SortResult result = PlanSort::sortSheet(sheet, by(1, down));
            QCOMPARE(column(sheet, 2), QStringList({"t1", "t2", "t3"}));
            // `moved` stays false when no row changed its place.
            QVERIFY(!result.moved);
        }
    }

    // An ascending sort of texts gives Cy, Bo, Al. Under "Player" and "GAME" the same request
    // gives Al, Bo, Cy. The heading must match in case as well, as "player" shows.
    void headingsThatTurnTheDirection_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("Player") << "Player" << QStringList{"Al", "Bo", "Cy"};
        QTest::newRow("GAME") << "GAME" << QStringList{"Al", "Bo", "Cy"};
        QTest::newRow("player") << "player" << QStringList{"Cy", "Bo", "Al"};
    }
    void headingsThatTurnTheDirection()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, sorted);
        PlanSheet sheet = sheetOf(heading, {"Bo", "Cy", "Al"});
        PlanSort::sortSheet(sheet, by(1));
        QCOMPARE(column(sheet, 1), sorted);
    }

    void smallSheets()
    {
        PlanSheet headings = sheetOf(QStringLiteral("Wins"), {});
        QStringList shown;
        // Returns false, so the sort goes on. It writes to `shown` by reference, which is why the
        // list is cleared between the sorts.
        const auto progress = [&](int percent, const QString &text) {
            shown << QStringLiteral("%1 %2").arg(percent).arg(text);
            return false;
        };
        PlanSort::SortResult result = PlanSort::sortSheet(headings, with(by(1), progress));
        QVERIFY(!result.moved);
        QCOMPARE(headings.rowCount(), 1);
        QCOMPARE(shown, QStringList{"100 Complete"});

        // With a single data row there is nothing to exchange, so even the walk reports only its
        // end.
        PlanSheet one = sheetOf(QStringLiteral("Date"), {"01/01/24"});
        shown.clear();
        result = PlanSort::sortSheet(one, with(by(1), progress, true));
        QVERIFY(!result.moved);
        QCOMPARE(shown, QStringList{"100 Complete"});

        // A date sheet of headings alone still reports one pass when the walk is asked for, unlike
        // the sheet with one row above.
        PlanSheet dates = sheetOf(QStringLiteral("Date"), {});
        shown.clear();
        PlanSort::sortSheet(dates, with(by(1), progress, true));
        QCOMPARE(shown, QStringList({"100 Sorting by Date", "100 Complete"}));

        // The sheet has columns 0 to 2, so column 3 is one past the end. The rows stay as they
        // are; an ascending sort by column 1 would have given 2, 1.
        PlanSheet outside = sheetOf(QStringLiteral("Wins"), {"1", "2"});
        result = PlanSort::sortSheet(outside, by(3));
        QCOMPARE(column(outside, 1), QStringList({"1", "2"}));
    }

    void dateWalkShowsPassesAndCancels()
    {
        // The dates start in reverse, so one pass cannot sort them: each pass carries the latest
        // remaining date down to its place.
        const QStringList values{"01/05/24", "01/04/24", "01/03/24", "01/02/24", "01/01/24"};
        PlanSheet sheet = sheetOf(QStringLiteral("Date"), values);
        QStringList shown;
        PlanSort::SortResult result =
            PlanSort::sortSheet(sheet, with(by(1), [&](int percent, const QString &text) {
                                    shown << QStringLiteral("%1 %2").arg(percent).arg(text);
                                    return false;
                                }, true));
        QCOMPARE(column(sheet, 1), QStringList({"01/01/24", "01/02/24", "01/03/24", "01/04/24", "01/05/24"}));
        QVERIFY(result.moved);
        QVERIFY(shown.size() >= 3);
        QCOMPARE(shown.first(), QStringLiteral("89 Sorting by Date"));
        QCOMPARE(shown.last(), QStringLiteral("100 Complete"));

        // Cancelled before the second pass: the first pass's exchanges stay, no "Complete".
        sheet = sheetOf(QStringLiteral("Date"), values);
        shown.clear();
        // Returns true at its first call, which comes after one pass. That pass carried 01/05/24
        // past its four neighbours to the last row and left the others in their order.
        PlanSort::SortRequest numbered = with(by(1), [&](int percent, const QString &text) {
            shown << QStringLiteral("%1 %2").arg(percent).arg(text);
            return true;
        }, true);
        // Numbering happens even after a cancel. Without it column 0 would read 2, 3, 4, 5, 1, as
        // the numbers travel with their rows.
        numbered.autoNumber = true;
        result = PlanSort::sortSheet(sheet, numbered);
        QVERIFY(result.cancelled);
        QCOMPARE(column(sheet, 1), QStringList({"01/04/24", "01/03/24", "01/02/24", "01/01/24", "01/05/24"}));
        QCOMPARE(shown, QStringList{"89 Sorting by Date"});
        QVERIFY(result.renumbered);
        QCOMPARE(column(sheet, 0), QStringList({"1", "2", "3", "4", "5"}));
    }

    void numbering()
    {
        PlanSheet sheet = sheetOf(QStringLiteral("Wins"), {"1", "3", "2"});
        PlanSort::SortResult result = PlanSort::sortSheet(sheet, by(1));
        QCOMPARE(column(sheet, 0), QStringList({"2", "3", "1"}));
        QVERIFY(!result.renumbered);
        // Starts from the order the first sort left. Without numbering, column 0 would now read 1,
        // 3, 2.
        PlanSort::SortRequest numbered = by(1, true);
        numbered.autoNumber = true;
        result = PlanSort::sortSheet(sheet, numbered);
        QCOMPARE(column(sheet, 1), QStringList({"1", "2", "3"}));
        QCOMPARE(column(sheet, 0), QStringList({"1", "2", "3"}));
        QVERIFY(result.renumbered);
    }

    void gamesBackRunsFirstAndSortsDescending()
    {
        PlanSheet sheet;
        sheet.setColumnCount(6);
        sheet.setRowCount(4);
        const QStringList headings{"Place", "Team", "Wins", "Loses", "Ties", "games back"};
        for (int c = 0; c < 6; ++c)
            sheet.setCell(0, c, headings[c]);
        const QStringList teams{"Hawks", "Eagles", "Owls"};
        for (int r = 1; r <= 3; ++r)
            sheet.setCell(r, 1, teams[r - 1]);
        int calls = 0;
        // Asks for ascending on purpose. The "games back" heading turns the sort to descending,
        // and `checkDescending` tells the caller to move its tick.
        PlanSort::SortRequest request = by(5);
        // Must run before the rows are compared, since no cell of column 5 is written until then.
        // The leading blanks do not keep the values from being read as numbers: 0, 1.5, 2.
        request.gamesBack = [&](PlanSheet &s) {
            ++calls;
            s.setCell(1, 5, QStringLiteral(" 2"));
            s.setCell(2, 5, QStringLiteral(" 0"));
            s.setCell(3, 5, QStringLiteral(" 1.5"));
        };
        const PlanSort::SortResult result = PlanSort::sortSheet(sheet, request);
        QCOMPARE(calls, 1);
        QVERIFY(result.checkDescending);
        QCOMPARE(column(sheet, 1), QStringList({"Eagles", "Owls", "Hawks"}));
    }
};

#include "testmain.h"
// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it.
BRINDLE_TEST(TestSort)
#include "tst_sort.moc"
