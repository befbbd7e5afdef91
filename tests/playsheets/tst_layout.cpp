/*
 * Checks the arithmetic that places play frames on a sheet, without drawing anything. Values build
 * on each other: the sheet area and the grid give a frame width, and that width gives the height,
 * the left edges and the font size. Positions are in printer twips, counted from the corner of the
 * printable area and not of the paper. Letter paper is used throughout, so the expected numbers
 * hold only for its size and margins.
 */
#include "printing/playsheets/playsheetlayout.h"

#include <QTest>

// Where a sheet's frames stand: the grid a layout names, its fill order, the room the margins
// leave, the frames' size and places, and the size ladder of the frames' texts.
namespace {

// Many results are thirds of a twip and are written here with two decimals, so they are compared
// within 0.01; whole results use QCOMPARE.
bool near(double a, double b) { return std::abs(a - b) < 0.01; }

// Letter paper with a border of 240 twips on every side and half-inch margins.
SheetArea letterArea()
{
    return sheetArea(QSizeF(12240, 15840), QSizeF(11760, 15360), .5, .5, .5, .5);
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void grid_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("0: 1x1") << "0" << 1 << 1;
        QTest::newRow("1: 1x2") << "1" << 1 << 2;
        QTest::newRow("2: 1x3") << "2" << 1 << 3;
        QTest::newRow("3: 2x1") << "3" << 2 << 1;
        QTest::newRow("5: 2x3, two across") << "5" << 2 << 3;
        QTest::newRow("7: 3x2") << "7" << 3 << 2;
        QTest::newRow("8: 3x3") << "8" << 3 << 3;
        // The tag must match exactly: an empty, unknown, padded or longer one gives a single frame
        // instead of failing.
        QTest::newRow("empty: one frame") << "" << 1 << 1;
        QTest::newRow("9: one frame") << "9" << 1 << 1;
        QTest::newRow("blank before: one frame") << " 5" << 1 << 1;
        QTest::newRow("two digits: one frame") << "55" << 1 << 1;
    }
    void grid()
    {
        QFETCH(QString, tag);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const SheetGrid grid = sheetGridFor(tag);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.rows, rows);
    }

    void fillOrder_data()
    {
        QTest::addColumn<bool>("topToBottom");
        QTest::addColumn<QList<int>>("places"); // column, row of places 0 to 5 of "2x3"
        QTest::newRow("rows left to right") << false << QList<int>{0, 0, 1, 0, 0, 1, 1, 1, 0, 2, 1, 2};
        QTest::newRow("columns top to bottom") << true << QList<int>{0, 0, 0, 1, 0, 2, 1, 0, 1, 1, 1, 2};
    }
    void fillOrder()
    {
        QFETCH(bool, topToBottom);
        QFETCH(QList<int>, places);
        // Place 3 shows the difference. By rows it is column 3 % 2 = 1, row 3 / 2 = 1; by columns
        // it is column 3 / 3 = 1, row 3 % 3 = 0.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(gridPlace(sheetGridFor(QStringLiteral("5")), k, topToBottom),
                     (GridPlace{places[2 * k], places[2 * k + 1]}));
    }

    // Letter paper, margins ".5", "2x3": two frames centred across the paper, three rows.
    void letterTwoByThree()
    {
        const SheetArea area = letterArea();
        // 12240 less two margins of 720 leaves 10800. Down the page, 15840 - 1440 = 14400 loses
        // another 500.
        QCOMPARE(area.printableWidth, 10800.0);
        QCOMPARE(area.printableHeight, 13900.0);
        // The margin of 720 less the 240 the printer cannot reach, as positions count from the
        // printable corner.
        QCOMPARE(area.sheetLeft, 480.0);
        QCOMPARE(area.sheetTop, 480.0);
        const SheetGrid grid = sheetGridFor(QStringLiteral("5"));
        const double w = frameWidthFor(area, grid, false);
        // The smaller limit wins: across, 10800 / 2 - 1080 = 4320; down, 13900 / 3 - 1390 + 500 =
        // 3743.33.
        QVERIFY2(near(w, 3743.33), qPrintable(QString::number(w)));
        QVERIFY(near(frameHeightFor(w), 3040.55));
        // The frames start 4860 apart and span 8603.33 together. That leaves 1098.33 on each side
        // of the 10800, and 480 + 1098.33 = 1578.33.
        QVERIFY(near(frameLeftFor(area, grid, w, 0), 1578.33));
        QVERIFY(near(frameLeftFor(area, grid, w, 1), 6438.33));
        // The pair stands centred on the paper.
        QVERIFY(near(frameLeftFor(area, grid, w, 0) + 240, 12240 - (frameLeftFor(area, grid, w, 1) + 240 + w)));
        // The first slot starts 139, a hundredth of 13900, below the sheet's top; the others
        // follow every 13900 / 3 = 4633.33.
        QVERIFY(near(slotTopFor(area, grid, area.sheetTop, 0), 619));
        QVERIFY(near(slotTopFor(area, grid, area.sheetTop, 1), 5252.33));
        QVERIFY(near(slotTopFor(area, grid, area.sheetTop, 2), 9885.67));
        QCOMPARE(frameFontSize(w, 10), 6.0);
        // Without notes the height allows more and the width decides.
        QCOMPARE(frameWidthFor(area, grid, true), 4320.0);
        QCOMPARE(frameFontSize(4320, 10), 7.0);
    }

    void frameLeft_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<double>>("lefts");
        // 1x1: 10800 / 1 - 1080 = 9720 across, 13900 - 1390 + 500 = 13010 down.
        QTest::newRow("one column") << "0" << 9720.0 << QList<double>{1020};
        // 3x3: 3600 - 1080 = 2520 across; gap (9720 - 7560) / 2 = 1080.
        QTest::newRow("three columns") << "8" << 2520.0 << QList<double>{1020, 4620, 8220};
    }
    void frameLeft()
    {
        QFETCH(QString, tag);
        QFETCH(double, width);
        QFETCH(QList<double>, lefts);
        const SheetGrid grid = sheetGridFor(tag);
        QVERIFY(near(frameWidthFor(letterArea(), grid, false), width));
        // The column number is the failure message, since the check itself would not say which
        // frame was misplaced.
        for (int c = 0; c < lefts.size(); ++c)
            QVERIFY2(near(frameLeftFor(letterArea(), grid, width, c), lefts[c]), qPrintable(QString::number(c)));
    }

    void fontLadder_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("size");
        QTest::newRow("2500") << 2500.0 << 5.0;
        QTest::newRow("2999") << 2999.0 << 5.0;
        // The rows sit on both sides of the steps, where an upper bound belongs to the smaller
        // size: 4000 gives 6 and 4001 gives 7. Only at exactly 3000 does the size passed in, 12,
        // come back.
        QTest::newRow("3000 keeps the size") << 3000.0 << 12.0;
        QTest::newRow("3001") << 3001.0 << 6.0;
        QTest::newRow("4000") << 4000.0 << 6.0;
        QTest::newRow("4001") << 4001.0 << 7.0;
        QTest::newRow("6500") << 6500.0 << 9.0;
        QTest::newRow("10000") << 10000.0 << 9.0;
        QTest::newRow("10001") << 10001.0 << 10.0;
    }
    void fontLadder()
    {
        QFETCH(double, width);
        QFETCH(double, size);
        QCOMPARE(frameFontSize(width, 12), size);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLayout)
#include "tst_layout.moc"
