/*
 * Tests the grid in two layers: the first tests call GridModel directly, and the later ones show a
 * GridView and send mouse and key events to its widgets. The helper fill writes each cell's
 * position into it, so a moved or lost cell can be told from its text. The helpers dump, sel and
 * state turn the grid into strings to compare, and Recorder logs the hooks in the order they come.
 * A Recorder is made after the set-up, so its log holds only what the tested calls raise. View
 * tests wait for the window to be exposed before they send events.
 */
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Records every hook of a grid in the order raised.
struct Recorder {
    QStringList log;
    // Replaces all ten hooks of the grid, so a test that needs its own handler sets it afterwards.
    // The hooks keep a pointer to this object, which must stay where it is while the grid can
    // raise events.
    explicit Recorder(GridModel &g)
    {
        g.onRowColChange = [this] { log << QStringLiteral("rowcol"); };
        g.onSelChange = [this] { log << QStringLiteral("sel"); };
        g.onScroll = [this] { log << QStringLiteral("scroll"); };
        g.onClick = [this] { log << QStringLiteral("click"); };
        g.onDblClick = [this] { log << QStringLiteral("dblclick"); };
        // The key code comes by reference and a handler may change it; this one only logs it, so
        // the grid goes on as if no handler were there.
        g.onKeyDown = [this](int &k, int) { log << QStringLiteral("keydown %1").arg(k); };
        g.onKeyPress = [this](int &a) { log << QStringLiteral("keypress %1").arg(a); };
        g.onKeyUp = [this](int &k, int) { log << QStringLiteral("keyup %1").arg(k); };
        g.onMouseDown = [this](int b, int, double, double) { log << QStringLiteral("down %1").arg(b); };
        g.onMouseUp = [this](int b, int, double, double) { log << QStringLiteral("up %1").arg(b); };
    }
    // Hands the log over and leaves it empty, so the next check sees only what came after this
    // one.
    QStringList take() { return std::exchange(log, {}); }
};

// A grid of `rows` x `cols` with no fixed parts, each cell holding its row and column ("12").
void fill(GridModel &g, int rows, int cols, int fixedRows = 0, int fixedCols = 0)
{
    // Fixed parts go off first and come back last, when the new size can hold them: a fixed count
    // equal to the number of rows is refused.
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c, QString::number(r) + QString::number(c));
    g.setFixedRows(fixedRows);
    g.setFixedCols(fixedCols);
}

// Every cell, rows joined by "|" and cells by ",", to compare whole grids.
QString dump(const GridModel &g)
{
    // A 2 x 2 grid from fill gives "00,01|10,11". An empty cell leaves nothing between its commas,
    // as in "m,,".
    QStringList rows;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c)
            cells << g.textMatrix(r, c);
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

// Puts all that the refused setters could change into one string. Column 1 and row 1 stand for the
// widths, heights and alignments because those are the ones refusedValuesChangeNothing writes to.
// The cell texts go in last, since arg would take a "%1" in a text inserted earlier for a place to
// fill.
QString state(const GridModel &g)
{
    return QStringLiteral("%1x%2 f%3,%4 at %5,%6 sel %7-%8,%9-%10 left %11 top %12 w%13 h%14 a%15 | %16")
        .arg(g.rows()).arg(g.cols()).arg(g.fixedRows()).arg(g.fixedCols()).arg(g.row()).arg(g.col())
        .arg(g.selStartRow()).arg(g.selEndRow()).arg(g.selStartCol()).arg(g.selEndCol())
        .arg(g.leftCol()).arg(g.topRow()).arg(g.colWidth(1)).arg(g.rowHeight(1)).arg(g.colAlignment(1))
        .arg(dump(g));
}

// Rows come first, then columns, while select takes corner by corner: select(2, 2, 5, 4) reads
// back as "2-5,2-4".
QString sel(const GridModel &g)
{
    return QStringLiteral("%1-%2,%3-%4").arg(g.selStartRow()).arg(g.selEndRow()).arg(g.selStartCol()).arg(g.selEndCol());
}

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- model

    void currentCellRaisesOnlyOnRealChange()
    {
        GridModel g;
        fill(g, 5, 5, 1, 1);
        Recorder rec(g);
        // Row and column are set separately and each raises its own RowColChange. No "sel"
        // appears, since code that moves the current cell leaves the selection alone.
        QVERIFY(g.setRow(3));
        QVERIFY(g.setCol(2));
        QCOMPARE(rec.take(), (QStringList{"rowcol", "rowcol"}));
        QVERIFY(g.setRow(3));
        QVERIFY(rec.take().isEmpty());

        // Code may make a fixed cell current, to read a heading; the selection stays.
        QVERIFY(g.setRow(0));
        // text() reads the current cell, now row 0 in column 2.
        QCOMPARE(g.text(), QStringLiteral("02"));
        QCOMPARE(sel(g), QStringLiteral("1-1,1-1"));
        QCOMPARE(rec.take(), QStringList{"rowcol"});

        {
            // While this object lives, values change but no hook is called.
            GridModel::Quiet quiet(g);
            QVERIFY(g.setRow(4));
            QVERIFY(g.select(1, 1, 2, 2));
            QVERIFY(g.setLeftCol(3));
        }
        QCOMPARE(g.row(), 4);
        QVERIFY(rec.take().isEmpty());
        // Only the new change is reported; those made under Quiet are not delivered later.
        QVERIFY(g.setRow(1));
        QCOMPARE(rec.take(), QStringList{"rowcol"});
    }

    // The rows start from the selection 2-5,2-4 in a grid of 8 rows and 6 columns. A bound that
    // passes the other takes it along, so start never exceeds end, and a step that changes nothing
    // raises nothing.
    void selectionBoundsKeepOrder_data()
    {
        QTest::addColumn<QString>("steps"); // "sr n" start row, "er n" end row, "sc n", "ec n"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("events");
        // Collapsing onto the current cell works in either direction and in either order.
        QTest::newRow("collapse below") << "er 7,sr 7,sc 3,ec 3" << "7-7,3-3" << 4;
        // Three events for four steps: er 1 lies above the start and gives 1-1, sr 1 then changes
        // nothing, sc 1 gives 1-4 and ec 1 gives 1-1.
        QTest::newRow("collapse above") << "er 1,sr 1,sc 1,ec 1" << "1-1,1-1" << 3;
        QTest::newRow("start passes end") << "sr 6" << "6-6,2-4" << 1;
        QTest::newRow("end passes start") << "er 2" << "2-2,2-4" << 1;
        QTest::newRow("same again") << "sr 2,er 5,sc 2" << "2-5,2-4" << 0;
        QTest::newRow("fixed row refused") << "sr 0,sc 0" << "2-5,2-4" << 0;
        // The last row is 7 and the last column 5, so both values are one too far.
        QTest::newRow("beyond refused") << "er 8,ec 6" << "2-5,2-4" << 0;
    }
    void selectionBoundsKeepOrder()
    {
        QFETCH(QString, steps);
        GridModel g;
        fill(g, 8, 6, 1, 1);
        g.select(2, 2, 5, 4);
        Recorder rec(g);
        for (const QString &step : steps.split(QLatin1Char(','))) {
            const QStringList p = step.split(QLatin1Char(' '));
            const int v = p[1].toInt();
            if (p[0] == "sr") g.setSelStartRow(v);
            if (p[0] == "er") g.setSelEndRow(v);
            if (p[0] == "sc") g.setSelStartCol(v);
            if (p[0] == "ec") g.setSelEndCol(v);
        }
        QTEST(sel(g), "expected");
        QTEST(int(rec.log.count(QStringLiteral("sel"))), "events");
        // Total and "sel" count must agree, which shows that no other hook was raised: moving the
        // bounds neither moves the current cell nor scrolls.
        QCOMPARE(rec.log.count(), rec.log.count(QStringLiteral("sel")));
    }

    // The current cell (4,3) is one corner and rowSel, colSel the opposite one. As rowSel 2 lies
    // above row 4, the rows are put in order as 2-4.
    void rowSelAndColSelSpanFromTheCurrentCell()
    {
        GridModel g;
        fill(g, 8, 6, 1, 1);
        g.setRow(4);
        g.setCol(3);
        QVERIFY(g.setRowSel(2));
        QVERIFY(g.setColSel(5));
        QCOMPARE(sel(g), QStringLiteral("2-4,3-5"));
        // rowSel gives the end away from the current cell, here the upper one, and not the larger
        // row number.
        QCOMPARE(g.rowSel(), 2);
        QCOMPARE(g.colSel(), 5);
        QVERIFY(!g.setRowSel(0)); // a fixed row
        QCOMPARE(sel(g), QStringLiteral("2-4,3-5"));
    }

    void clipReadsTheSelectedBlock()
    {
        GridModel g;
        fill(g, 4, 4, 1, 1);
        g.select(1, 2, 2, 3);
        // Tabs part the cells and a CR parts the rows; no CR follows the last row.
        QCOMPARE(g.clip(), QStringLiteral("12\t13\r22\t23"));
        // Fixed parts are off while a whole row is carried, as the row moves do.
        g.setFixedCols(0);
        // Column 0 can be selected only because the fixed columns are off.
        g.select(3, 0, 3, 3);
        const QString row3 = g.clip();
        QCOMPARE(row3, QStringLiteral("30\t31\t32\t33"));
        g.select(1, 0, 1, 3);
        // Row 1 is read before it is overwritten; the two texts then go back crosswise, which
        // swaps rows 1 and 3.
        const QString row1 = g.clip();
        g.setClip(row3);
        g.select(3, 0, 3, 3);
        g.setClip(row1);
        QCOMPARE(dump(g), QStringLiteral("00,01,02,03|30,31,32,33|20,21,22,23|10,11,12,13"));
    }

    // The text is written into the selected block of rows 1-2 and columns 1-2, which holds 11, 12,
    // 21 and 22 beforehand.
    void clipWritesWithinTheSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows12"); // rows 1 and 2 afterwards
        QTest::newRow("exact") << "a\tb\rc\td" << "10,a,b,13|20,c,d,23";
        QTest::newRow("beyond dropped") << "a\tb\tX\rc\td\rY\tZ" << "10,a,b,13|20,c,d,23";
        // Cells the text does not reach keep what they had; only 11 is replaced.
        QTest::newRow("short keeps rest") << "a" << "10,a,12,13|20,21,22,23";
        // A closing CR ends the row and does not begin an empty one, or 21 would be cleared.
        QTest::newRow("closing CR") << "a\tb\r" << "10,a,b,13|20,21,22,23";
        // CR LF counts as one break and a lone LF as another, so c lands in row 2 and X, on a
        // third line, is dropped.
        QTest::newRow("CR LF and LF") << "a\r\nc\nX" << "10,a,12,13|20,c,22,23";
        // Empty cells that are present in the text do overwrite: 11, 21 and 22 are cleared.
        QTest::newRow("empty cells") << "\tb\r\t" << "10,,b,13|20,,,23";
        // An empty text is still one row with one empty cell, so the first selected cell is
        // cleared and the rest stay.
        QTest::newRow("empty text") << "" << "10,,12,13|20,21,22,23";
    }
    void clipWritesWithinTheSelection()
    {
        QFETCH(QString, text);
        GridModel g;
        fill(g, 4, 4, 1, 1);
        g.select(1, 1, 2, 2);
        g.setClip(text);
        const QStringList rows = dump(g).split(QLatin1Char('|'));
        QCOMPARE(rows[0], QStringLiteral("00,01,02,03"));
        QTEST(rows.mid(1, 2).join(QLatin1Char('|')), "rows12");
        QCOMPARE(rows[3], QStringLiteral("30,31,32,33"));
    }

    void fillStyleRepeatWritesEverySelectedCell()
    {
        GridModel g;
        fill(g, 4, 4, 1, 1);
        g.select(1, 1, 2, 2);
        // The current cell moves out of the selection, so that the two fill styles write to
        // different places.
        g.setRow(3);
        g.setCol(3);
        g.setText(QStringLiteral("one"));
        QCOMPARE(g.textMatrix(3, 3), QStringLiteral("one"));
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("11"));

        QVERIFY(g.setFillStyle(GridModel::FillRepeat));
        g.setText(QStringLiteral("x"));
        // With FillRepeat the selection is the target and not the current cell: (3,3) keeps "one".
        QCOMPARE(dump(g), QStringLiteral("00,01,02,03|10,x,x,13|20,x,x,23|30,31,32,one"));
        QVERIFY(!g.setFillStyle(2));
        QCOMPARE(g.fillStyle(), int(GridModel::FillRepeat));
    }

    void addItemAndRemoveItemAtTheEdges()
    {
        GridModel g;
        fill(g, 3, 3, 1, 0);
        // Row 0 is allowed although it is fixed; the old heading moves down to row 1. The third
        // cell has no text and stays empty.
        QVERIFY(g.addItem(QStringLiteral("a\tb"), 0));
        QVERIFY(g.addItem(QStringLiteral("e\tf\tg\th\ti")));        // extra cells dropped
        QVERIFY(g.addItem(QStringLiteral("m"), 2));
        // The grid has six rows by now, so 7 lies beyond the place after the last one.
        QVERIFY(!g.addItem(QStringLiteral("z"), 7));
        QVERIFY(!g.addItem(QStringLiteral("z"), -2));
        QCOMPARE(dump(g), QStringLiteral("a,b,|00,01,02|m,,|10,11,12|20,21,22|e,f,g"));

        // Removing the current last row brings the current cell and the selection up.
        g.setRow(5);
        g.select(4, 0, 5, 2);
        Recorder rec(g);
        QVERIFY(g.removeItem(5));
        QCOMPARE(g.rows(), 5);
        // The current row was 5 and the last row is now 4. The selection 4-5 shrinks to 4-4 in the
        // same way, and RowColChange comes before SelChange.
        QCOMPARE(g.row(), 4);
        QCOMPARE(sel(g), QStringLiteral("4-4,0-2"));
        QCOMPARE(rec.take(), (QStringList{"rowcol", "sel"}));
        QVERIFY(g.removeItem(0));
        // A row removed above the current one moves it up from 4 to 3, so it stays on the same
        // text, "20".
        QCOMPARE(g.row(), 3);
        QCOMPARE(dump(g), QStringLiteral("00,01,02|m,,|10,11,12|20,21,22"));
        QVERIFY(!g.removeItem(4));
        QVERIFY(!g.removeItem(-1));

        // Down to one row: the fixed row gives way; the last row cannot go.
        while (g.rows() > 1)
            QVERIFY(g.removeItem(g.rows() - 1));
        QCOMPARE(g.fixedRows(), 0);
        QVERIFY(!g.removeItem(0));
        QCOMPARE(dump(g), QStringLiteral("00,01,02"));
    }

    void cuttingRowsBelowTheFixedRowsKeepsTheGridUsable()
    {
        // The worksheet cuts its event grid down to the heading row while that row is fixed.
        GridModel g;
        fill(g, 6, 3, 1, 0);
        // Scrolled down first, so that the cut also has to bring the top row back from 4.
        g.setTopRow(4);
        QVERIFY(g.setRows(1));
        QCOMPARE(g.fixedRows(), 0);
        QCOMPARE(g.topRow(), 0);
        // Only the rows are pulled in; the selection keeps column 1, which still exists.
        QCOMPARE(sel(g), QStringLiteral("0-0,1-1"));
        QVERIFY(g.setRows(3));
        QVERIFY(g.setFixedRows(1));
        // Fixing row 0 again pushes the current cell out of it, down to row 1.
        QCOMPARE(g.row(), 1);
        // The rows that come back are empty: cutting them dropped their texts for good.
        QCOMPARE(dump(g), QStringLiteral("00,01,02|,,|,,"));
    }

    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        // The grid has rows 0 to 5 and columns 0 to 4, with row 0 and column 0 fixed, so 6 is the
        // first row and 5 the first column past the end.
        QTest::newRow("LeftCol in the fixed column") << "leftcol" << 0;
        QTest::newRow("LeftCol past the end") << "leftcol" << 5;
        QTest::newRow("TopRow in the fixed row") << "toprow" << 0;
        QTest::newRow("TopRow past the end") << "toprow" << 6;
        QTest::newRow("TopRow negative") << "toprow" << -1;
        QTest::newRow("TextMatrix row past the end") << "textrow" << 6;
        QTest::newRow("TextMatrix negative column") << "textcol" << -1;
        QTest::newRow("Row past the end") << "row" << 6;
        QTest::newRow("Col negative") << "col" << -1;
        QTest::newRow("Rows 0") << "rows" << 0;
        QTest::newRow("Cols too many") << "cols" << 40000;
        // Fixing all six rows would leave none to scroll or select.
        QTest::newRow("FixedRows all rows") << "fixedrows" << 6;
        QTest::newRow("FixedCols negative") << "fixedcols" << -1;
        QTest::newRow("ColWidth negative") << "colwidth" << -15;
        QTest::newRow("RowHeight huge") << "rowheight" << 2000000;
        QTest::newRow("ColAlignment 3") << "align" << 3;
        QTest::newRow("SelStartRow fixed") << "selstartrow" << 0;
        QTest::newRow("SelEndCol past the end") << "selendcol" << 5;
    }
    void refusedValuesChangeNothing()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        GridModel g;
        fill(g, 6, 5, 1, 1);
        // Current cell, selection and scroll position are moved off their starting values, so a
        // setter that resets one of them would show in state().
        g.setRow(2);
        g.select(2, 2, 3, 3);
        g.setLeftCol(2);
        g.setTopRow(2);
        const QString before = state(g);
        Recorder rec(g);
        const QString text = QStringLiteral("x");
        // Starts as true, so a property name that matches no branch fails the check below instead
        // of passing untested.
        bool ok = true;
        if (property == "leftcol") ok = g.setLeftCol(value);
        if (property == "toprow") ok = g.setTopRow(value);
        if (property == "textrow") ok = g.setTextMatrix(value, 1, text);
        if (property == "textcol") ok = g.setTextMatrix(1, value, text);
        if (property == "row") ok = g.setRow(value);
        if (property == "col") ok = g.setCol(value);
        if (property == "rows") ok = g.setRows(value);
        if (property == "cols") ok = g.setCols(value);
        if (property == "fixedrows") ok = g.setFixedRows(value);
        if (property == "fixedcols") ok = g.setFixedCols(value);
        if (property == "colwidth") ok = g.setColWidth(1, value);
        if (property == "rowheight") ok = g.setRowHeight(1, value);
        if (property == "align") ok = g.setColAlignment(1, value);
        if (property == "selstartrow") ok = g.setSelStartRow(value);
        if (property == "selendcol") ok = g.setSelEndCol(value);
        QVERIFY(!ok);
        QCOMPARE(state(g), before);
        QVERIFY(rec.log.isEmpty());
        // Reading out of range gives nothing rather than failing.
        QCOMPARE(g.textMatrix(value, value + 10), QString());
        // Adding 10 puts every value of the table outside columns 0 to 4: -1 becomes 9 and -15
        // becomes -5.
        QCOMPARE(g.colWidth(value + 10), 0);
    }

    void fixedColumnsPushTheSelectionOut()
    {
        // The viewer's row move: names column unfixed, whole row selected, names fixed again.
        GridModel g;
        fill(g, 5, 4, 1, 1);
        Recorder rec(g);
        QVERIFY(g.setFixedCols(0));
        QCOMPARE(g.leftCol(), 0); // an unscrolled grid shows the freed column
        QVERIFY(g.select(2, 0, 2, 3));
        QVERIFY(g.setCol(0));
        // The events of the preparation are thrown away; only those of fixing the column again are
        // checked.
        rec.take();
        QVERIFY(g.setFixedCols(1));
        QCOMPARE(sel(g), QStringLiteral("2-2,1-3"));
        QCOMPARE(g.col(), 1);
        QCOMPARE(g.leftCol(), 1);
        // Column 0 becomes fixed, so the current cell goes from column 0 to 1, the selection from
        // 0-3 to 1-3 and the left column from 0 to 1: one event for each.
        QCOMPARE(rec.take(), (QStringList{"rowcol", "sel", "scroll"}));

        // A scrolled grid keeps its place.
        g.setLeftCol(3);
        g.setFixedCols(0);
        QCOMPARE(g.leftCol(), 3);
    }

    void rowPrimitivesAndStableSort()
    {
        GridModel g;
        fill(g, 6, 2, 1, 0);
        g.setRowHeight(1, 400);
        // After the swap the rows start with 50, 20, 30, 40, 10, which is the order the next move
        // works on.
        QVERIFY(g.swapRows(1, 5));
        QVERIFY(g.moveRow(2, 4)); // 20 goes down two places
        QCOMPARE(dump(g), QStringLiteral("00,01|50,51|30,31|40,41|20,21|10,11"));
        // Moving up shifts the rows between down by one; 20 lands in row 1 and 50, 30 and 40
        // follow in their order.
        QVERIFY(g.moveRow(4, 1));
        QCOMPARE(dump(g), QStringLiteral("00,01|20,21|50,51|30,31|40,41|10,11"));
        QCOMPARE(g.rowHeight(1), 400); // heights stay with their places
        QVERIFY(!g.swapRows(0, 6));
        QVERIFY(!g.moveRow(-1, 2));

        // Equal keys keep their order.
        const QStringList keys{"", "b", "a", "b", "a", "c"};
        // Row 0 is left out, so the first, empty key is never written and the heading stays as it
        // is.
        for (int r = 1; r < 6; ++r)
            g.setTextMatrix(r, 1, keys[r]);
        // The rows 20, 50, 30, 40, 10 now have the keys b, a, b, a, c. Among equal keys 50 stays
        // ahead of 40 and 20 ahead of 30.
        QVERIFY(g.stableSortRowsBy(1, 5, [&](int r) { return g.textMatrix(r, 1); }));
        QCOMPARE(dump(g), QStringLiteral("00,01|50,a|40,a|20,b|30,b|10,c"));
        // The comparison gets row numbers and says whether the first belongs before the second;
        // here ">" on column 0 sorts downwards.
        QVERIFY(g.stableSortRows(1, 5, [&](int a, int b) { return g.textMatrix(a, 0) > g.textMatrix(b, 0); }));
        QCOMPARE(dump(g), QStringLiteral("00,01|50,a|40,a|30,b|20,b|10,c"));

        // Row 5 is the last, so a range up to 6 is refused as a whole.
        QVERIFY(!g.stableSortRows(3, 6, [](int, int) { return false; }));
        // Three entries from row 1 on must name rows 1, 2 and 3 once each; here 1 comes twice and
        // 3 is absent.
        QVERIFY(!g.permuteRows(1, {1, 1, 2}));
        QVERIFY(!g.permuteRows(4, {4, 5, 6}));
        // The list names the rows of the range in their new order: old row 5 first, then old row
        // 4.
        QVERIFY(g.permuteRows(4, {5, 4}));
        QCOMPARE(dump(g), QStringLiteral("00,01|50,a|40,a|30,b|10,c|20,b"));
    }

    void pressesOnFixedCellsSelectWholeLines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selection");
        QTest::newRow("cell") << 3 << 2 << "3,2" << "3-3,2-2";
        // The current cell goes to the first scrolling row of that column, and the selection
        // covers rows 1-4 without the heading.
        QTest::newRow("heading selects column") << 0 << 2 << "1,2" << "1-4,2-2";
        QTest::newRow("name selects row") << 3 << 0 << "3,1" << "3-3,1-3";
        QTest::newRow("corner selects all") << 0 << 0 << "1,1" << "1-4,1-3";
    }
    void pressesOnFixedCellsSelectWholeLines()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        GridModel g;
        fill(g, 5, 4, 1, 1);
        QVERIFY(g.userPress(row, col));
        QTEST(QStringLiteral("%1,%2").arg(g.row()).arg(g.col()), "current");
        QTEST(sel(g), "selection");
        // A press by the user never makes a fixed cell current, while setRow called from code may.
        QVERIFY(g.row() >= g.fixedRows() && g.col() >= g.fixedCols());
    }

    void keysMoveAfterTheKeyDownHandler()
    {
        GridModel g;
        fill(g, 3, 3, 1, 1);
        g.userPress(2, 1);
        Recorder rec(g);
        // The handler may add a row at the end first; the grid's own move then goes into it.
        g.onKeyDown = [&](int &key, int) {
            // This handler replaces the Recorder's own, so it has to log the key itself.
            rec.log << QStringLiteral("keydown %1").arg(key);
            if (key == GridModel::KeyDown && g.row() == g.rows() - 1)
                g.setRows(g.rows() + 1);
        };
        // The press left row 2 current, the last of three. The handler adds row 3 and the grid
        // then moves into it; had the move come first, it would have had nowhere to go.
        g.userKeyDown(GridModel::KeyDown, 0);
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.row(), 3);
        QCOMPARE(rec.take(), (QStringList{"keydown 40", "rowcol", "sel"}));

        // A cleared key code moves nothing.
        g.onKeyDown = [](int &key, int) { key = 0; };
        g.userKeyDown(GridModel::KeyUp, 0);
        QCOMPARE(g.row(), 3);
        // The keys that follow also show that the grid moves without any handler set.
        g.onKeyDown = nullptr;

        // Up stops at the first scrolling row; Shift extends from the current cell.
        g.userKeyDown(GridModel::KeyUp, 0);
        g.userKeyDown(GridModel::KeyUp, 0);
        g.userKeyDown(GridModel::KeyUp, 0);
        // Three Ups from row 3 go to 2, to 1 and then nowhere, as row 0 is fixed.
        QCOMPARE(g.row(), 1);
        rec.take();
        g.userKeyDown(GridModel::KeyDown, GridModel::ShiftMask);
        g.userKeyDown(GridModel::KeyEnd, GridModel::ShiftMask);
        QCOMPARE(g.row(), 1);
        // Shift+Down takes the rows to 1-2 and Shift+End the columns to 1-2. The current cell
        // stays at (1,1), which is why only SelChange is logged.
        QCOMPARE(sel(g), QStringLiteral("1-2,1-2"));
        QCOMPARE(rec.take(), (QStringList{"sel", "sel"}));
    }

    // ---------------------------------------------------------------- view

    void clickOnACellRaisesEachHookOnce()
    {
        GridView view;
        GridModel &g = view.model();
        fill(g, 6, 4, 1, 1);
        view.setGeometryTwips(0, 0, 6000, 3000);
        view.show();
        // The cell rectangles and the mouse events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Recorder rec(g);

        click(view, 2, 3);
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), 3);
        QCOMPARE(sel(g), QStringLiteral("2-2,3-3"));
        // The cell changes before MouseDown is raised, so a handler already finds the new current
        // cell.
        QCOMPARE(rec.take(), (QStringList{"rowcol", "sel", "down 1", "up 1", "click"}));

        // Clicking the same cell again only clicks.
        click(view, 2, 3);
        QCOMPARE(rec.take(), (QStringList{"down 1", "up 1", "click"}));

        // A double click as the system delivers it (press, release, double click, release):
        // the first click's hooks, then DblClick, and no second Click.
        const QPoint p = centre(view, 3, 2);
        // The cells may belong to different child widgets, so the event goes to the one under the
        // point, with the point in that widget's own coordinates.
        QWidget *w = view.childAt(p);
        const QPoint at = w->mapFrom(&view, p);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        // The second press shows up as DblClick alone, without another "down", but its release
        // still raises MouseUp.
        QCOMPARE(rec.take(), (QStringList{"rowcol", "sel", "down 1", "up 1", "click", "dblclick", "up 1"}));

        // Keys: KeyDown, the move, KeyUp.
        QTest::keyClick(view.focusProxy(), Qt::Key_Down);
        QCOMPARE(g.row(), 4);
        QCOMPARE(rec.take(), (QStringList{"keydown 40", "rowcol", "sel", "keyup 40"}));
    }

    void fixedRowsStayPutAndCannotBeSelected()
    {
        GridView view;
        GridModel &g = view.model();
        fill(g, 40, 6, 1, 1);
        view.setGeometryTwips(0, 0, 4500, 3000);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Remembered before scrolling, to compare with the heading's place afterwards.
        const QRect heading = view.cellRectTwips(0, 2);
        click(view, 0, 2);
        QCOMPARE(g.row(), 1);
        // All scrolling rows are selected, including those outside the window.
        QCOMPARE(sel(g), QStringLiteral("1-39,2-2"));

        // Scrolled down: the heading row has not moved, and the top row sits right below it.
        QVERIFY(g.setTopRow(10));
        QCOMPARE(view.cellRectTwips(0, 2), heading);
        // QRect::bottom() is the last line inside the rectangle, so the next cell starts one
        // further down.
        QCOMPARE(view.cellRectTwips(10, 2).top(), heading.bottom() + 1);
        click(view, 10, 2);
        QCOMPARE(g.row(), 10);

        // The user's scrolling moves TopRow and raises Scroll once.
        Recorder rec(g);
        // One step of the scroll bar is one row, from 10 to 11.
        view.findChild<QTableView *>()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(g.topRow(), 11);
        QCOMPARE(rec.take(), QStringList{"scroll"});
    }

    void modelChangesShowInTheView()
    {
        GridView view;
        GridModel &g = view.model();
        fill(g, 3, 3, 1, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *table = view.findChild<QTableView *>();
        QVERIFY(table);

        g.setTextMatrix(2, 2, QStringLiteral("42"));
        g.setColAlignment(2, GridModel::AlignRight);
        g.addItem(QStringLiteral("n\tx\ty"));
        g.setColWidth(2, 1500);
        g.setRowHeight(3, 450);
        g.select(3, 1, 3, 2);
        // Lets the view catch up with the model before the table is looked at.
        QCoreApplication::processEvents();

        QAbstractItemModel *items = table->model();
        // The table holds only the scrolling part: four rows less the fixed one, and three columns
        // less one. Table indexes are therefore one lower than the grid's, so grid cell (2,2) is
        // item (1,1).
        QCOMPARE(items->rowCount(), 3);
        QCOMPARE(items->columnCount(), 2);
        QCOMPARE(items->index(1, 1).data().toString(), QStringLiteral("42"));
        // The role also carries the vertical alignment, which the mask takes out.
        QCOMPARE(items->index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        QCOMPARE(table->columnWidth(1), twipsToPixels(1500));
        QCOMPARE(table->rowHeight(2), twipsToPixels(450));
        // Row 3 with columns 1 and 2 makes two selected cells.
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 2);

        // Without fixed parts nothing is frozen: every cell is a table cell.
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setGridLines(false);
        // Brings the view up to date at once, without going through the event loop.
        view.sync();
        QCOMPARE(items->rowCount(), 4);
        QVERIFY(table->horizontalHeader()->isHidden());
        QVERIFY(!table->showGrid());
        // With no fixed parts the table's indexes and the grid's are the same.
        QCOMPARE(items->index(0, 0).data().toString(), QStringLiteral("00"));
    }

private:
    // Gives the middle of a cell in the view's pixels, worked out from its rectangle in twips. A
    // cell scrolled out of sight gives no point that can be clicked.
    static QPoint centre(GridView &view, int row, int col)
    {
        const QRect r = view.cellRectTwips(row, col);
        return QPoint(twipsToPixels(r.x()) + twipsToPixels(r.width()) / 2, twipsToPixels(r.y()) + twipsToPixels(r.height()) / 2);
    }
    // Sends a left click through the child widget under the cell's middle. QVERIFY leaves only
    // this helper when no widget is found: the test is marked as failed, but its next lines still
    // run.
    static void click(GridView &view, int row, int col)
    {
        const QPoint p = centre(view, row, col);
        QWidget *w = view.childAt(p);
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&view, p));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGrid)
#include "tst_grid.moc"
