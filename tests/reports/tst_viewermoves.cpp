/*
 * Drives the viewer's move buttons with simulated pointer moves and clicks, then checks the grid's
 * cells, its selection, the sort list, the status line and the edited mark. Each test builds its
 * own TestApp and opens a viewer in it, so settings, menu checks and moved cells do not carry over
 * to the next test. The order inside a test matters: the report is loaded first, then cells are
 * selected, and then press acts on that selection. The small helpers turn a column or the
 * selection into text so that a single compare covers the whole state.
 */
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "viewerfixture.h"

#include <QDir>
#include <QTest>

using namespace viewerfixture;

namespace {

// The closing slash is needed because file names are appended directly, as in Own + "moves.sts".
const QString Own = QStringLiteral(TEST_DATA_DIR "/viewerfonts/");

// The mover's buttons, by the pointer's place over the strip in twips.
constexpr int Up = 135, Down = 405, Left = 675, Right = 945;

// The pointer goes over the button and clicks it; hover help is off, so only the move's own
// message reaches the status line.
void press(frmListbox &w, double x)
{
    // The click passes no position, so this move is what decides which button it means. Without it
    // the click would go by wherever the pointer was last reported. The cast drops any fraction,
    // so tests of fractional places call the handler directly instead.
    w.imgMoveGrid.onMouseMove(0, 0, int(x), 100);
    w.imgMoveGrid.userClick();
}

// Reads from row 0, so the heading cell comes first and an index in the list is also the grid row.
QStringList column(const GridModel &g, int c)
{
    QStringList cells;
    for (int r = 0; r < g.rows(); ++r)
        cells << g.textMatrix(r, c);
    return cells;
}

// Gives "startRow,startCol-endRow,endCol"; a selection of row 3 over columns 1 to 4 reads
// "3,1-3,4".
QString selection(const GridModel &g)
{
    return QStringLiteral("%1,%2-%3,%4").arg(g.selStartRow()).arg(g.selStartCol()).arg(g.selEndRow()).arg(g.selEndCol());
}

} // namespace

class TestViewerMoves : public QObject {
    Q_OBJECT
private slots:
    // moves.sts: rows 0 headings, 1 Ann, 2 Bob, 3 Cal, 4 Dan, 5 Totals; columns Player, G, Yds,
    // Notes, TD.
    void rowMoves_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("status");
        const QString refused = QStringLiteral(" Could not move row past the end of the grid");
        // Bob in row 2 changes places with Cal in row 3, and the selection follows him to row 3.
        QTest::newRow("down") << 2 << 2 << Down << "Player,Ann,Cal,Bob,Dan,Totals" << 3 << "";
        QTest::newRow("up") << 2 << 2 << Up << "Player,Bob,Ann,Cal,Dan,Totals" << 1 << "";
        QTest::newRow("totals row moves up like any") << 5 << 5 << Up << "Player,Ann,Bob,Cal,Totals,Dan" << 4 << "";
        // Several rows: only the top one moves.
        QTest::newRow("rows 2-4 down") << 2 << 4 << Down << "Player,Ann,Cal,Bob,Dan,Totals" << 3 << "";
        // The three selected rows shrink to the one that moved: Bob goes from row 2 to row 1, Cal
        // and Dan stay in rows 3 and 4, and row 1 alone is selected afterwards.
        QTest::newRow("rows 2-4 up") << 2 << 4 << Up << "Player,Bob,Ann,Cal,Dan,Totals" << 1 << "";
        // Row 0 holds the fixed headings, so row 1 is the highest place a row can take and a move
        // up from it is refused.
        QTest::newRow("first row up") << 1 << 1 << Up << "Player,Ann,Bob,Cal,Dan,Totals" << 1 << refused;
        QTest::newRow("last row down") << 5 << 5 << Down << "Player,Ann,Bob,Cal,Dan,Totals" << 5 << refused;
    }
    void rowMoves()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, button);
        QFETCH(QString, names);
        QFETCH(int, selected);
        QFETCH(QString, status);
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        const QStringList bob = rowOf(g, 2);
        // Gives place 2 a height of its own, so the test can tell whether a height moves with Bob
        // or stays with the place.
        g.setRowHeight(2, 400);
        // Only columns 2 and 3 are selected, yet the whole row must move and end up selected from
        // column 1 to column 4.
        QVERIFY(g.select(first, 2, last, 3));
        // Clears what loading may have left on the status line, since an accepted move is expected
        // to leave it empty.
        w.setStatus(QString());
        press(w, button);

        QCOMPARE(column(g, 0).join(','), names);
        // The whole row travels, its name cell included; heights stay with their places.
        const int bobAt = int(column(g, 0).indexOf("Bob"));
        // Looking Bob up by name works for all the cases, whether he moved himself, was passed by
        // another row or stayed in row 2.
        QCOMPARE(rowOf(g, bobAt), bob);
        QCOMPARE(g.rowHeight(2), 400);
        QCOMPARE(w.panelStatus.Caption(), status);
        // An empty status stands for an accepted move; for a refused one the selection is not
        // compared.
        if (status.isEmpty())
            QCOMPARE(selection(g), QStringLiteral("%1,1-%1,4").arg(selected));
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fillStyle(), int(GridModel::FillRepeat));
        // Even a refused move counts as an edit.
        QVERIFY(w.ReportEdited());
        // This picture must not be left showing once the click is handled, also after a refused
        // move.
        QVERIFY(!w.imgMoveGridDn.Visible());
    }

    void repeatedClicksCarryTheRowOn()
    {
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        QVERIFY(g.select(1, 1, 1, 1));
        // Ann starts in row 1, so four clicks bring her to row 5, the last one, and the fifth is
        // refused. This works without selecting again only because each move takes the selection
        // along with the row.
        for (int k = 0; k < 5; ++k)
            press(w, Down);
        QCOMPARE(column(g, 0).join(','), QStringLiteral("Player,Bob,Cal,Dan,Totals,Ann"));
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral(" Could not move row past the end of the grid"));
    }

    void columnMoves_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("headings");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("status");
        const QString refused = QStringLiteral(" Could not move Column past the end of the grid");
        // Notes in column 3 changes places with Yds in column 2, and the selection goes to column
        // 2.
        QTest::newRow("left") << 3 << Left << "Player,G,Notes,Yds,TD" << 2 << "";
        QTest::newRow("right") << 3 << Right << "Player,G,Yds,TD,Notes" << 4 << "";
        // Column 0 holds the fixed names, so column 1 is the furthest left a column can go.
        QTest::newRow("first column left") << 1 << Left << "Player,G,Yds,Notes,TD" << 1 << refused;
        QTest::newRow("last column right") << 4 << Right << "Player,G,Yds,Notes,TD" << 4 << refused;
    }
    void columnMoves()
    {
        QFETCH(int, col);
        QFETCH(int, button);
        QFETCH(QString, headings);
        QFETCH(int, selected);
        QFETCH(QString, status);
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        // Every column gets a different width, so a width that stayed behind would show: Notes, in
        // column 3, gets 1000 + 100 * 3 = 1300.
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 1000 + 100 * c);
        const QStringList notes = column(g, 3);
        // Part of a column is enough to move it: rows 2 to 4 are selected here, and after an
        // accepted move the selection covers rows 1 to 5.
        QVERIFY(g.select(2, col, 4, col));
        w.setStatus(QString());
        press(w, button);

        QCOMPARE(rowOf(g, 0).join(','), headings);
        // The column travels whole, heading included, with its width, its alignment and its
        // sort-list item.
        const int notesAt = int(rowOf(g, 0).indexOf("Notes"));
        QCOMPARE(column(g, notesAt), notes);
        QCOMPARE(g.colWidth(notesAt), 1300);
        QCOMPARE(g.colAlignment(notesAt), int(GridModel::AlignLeft));
        QCOMPARE(g.fixedAlignment(notesAt), int(GridModel::AlignLeft));
        // Notes is the only stat column aligned left. If alignments stayed with their places, a
        // neighbour would turn up left-aligned here.
        for (int c = 1; c < g.cols(); ++c) {
            if (c != notesAt)
                QCOMPARE(g.colAlignment(c), int(GridModel::AlignCenter));
        }
        // The sort list must keep the order of the headings, because its items are matched to grid
        // columns by position.
        QCOMPARE(sortItems(w).join(','), headings);
        QCOMPARE(w.panelStatus.Caption(), status);
        if (status.isEmpty())
            QCOMPARE(selection(g), QStringLiteral("1,%1-5,%1").arg(selected));
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QVERIFY(w.ReportEdited());
    }

    void aHiddenColumnStaysHidden()
    {
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        // A width of 0 hides Yds. When G moves right past it, the 0 must go with Yds to column 1
        // and G must keep its own width in column 2, or the move would show one column and hide
        // the other.
        g.setColWidth(2, 0);
        const int gWidth = g.colWidth(1);
        QVERIFY(g.select(1, 1, 1, 1));
        press(w, Right);
        QCOMPARE(rowOf(g, 0).join(','), QStringLiteral("Player,Yds,G,Notes,TD"));
        QCOMPARE(g.colWidth(1), 0);
        QCOMPARE(g.colWidth(2), gWidth);
    }

    void unfixedHeadingsAndNamesMoveToo()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        // Both menu items are unchecked before loading, and the loaded grid then has no fixed rows
        // or columns.
        w.mnuFixedHeadings->setChecked(false);
        w.mnuFixedNames->setChecked(false);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        QCOMPARE(g.fixedRows(), 0);
        QCOMPARE(g.fixedCols(), 0);

        // With nothing fixed, row 0 is an ordinary row, so the headings can move down and Ann
        // takes their place at the top.
        QVERIFY(g.select(0, 0, 0, 0));
        press(w, Down);
        QCOMPARE(column(g, 0).join(','), QStringLiteral("Ann,Player,Bob,Cal,Dan,Totals"));
        QCOMPARE(g.fixedRows(), 0);

        // The headings are now in row 1, which is why the checks below read row 1. The names
        // column moves from 0 to 1, and the sort list follows.
        QVERIFY(g.select(1, 0, 1, 0));
        press(w, Right);
        QCOMPARE(rowOf(g, 1).join(','), QStringLiteral("G,Player,Yds,Notes,TD"));
        QCOMPARE(sortItems(w).join(','), QStringLiteral("G,Player,Yds,Notes,TD"));
        QCOMPARE(g.fixedCols(), 0);

        // Column 0 now holds G. As no column is fixed, the limit on the left is column 0 instead
        // of column 1, and the move is refused there.
        QVERIFY(g.select(1, 0, 1, 0));
        press(w, Left);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral(" Could not move Column past the end of the grid"));
        QCOMPARE(rowOf(g, 1).join(','), QStringLiteral("G,Player,Yds,Notes,TD"));
    }

    void aColumnMovedLeftStaysInView()
    {
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        // Scrolls so that the selected column is the first in view. Moving it left to column 2
        // would put it out of sight unless the grid scrolled back by one.
        QVERIFY(g.setLeftCol(3));
        QVERIFY(g.select(1, 3, 1, 3));
        press(w, Left);
        QCOMPARE(g.leftCol(), 2);
        // Right keeps the scroll position.
        press(w, Right);
        QCOMPARE(g.leftCol(), 2);
        QCOMPARE(rowOf(g, 0).join(','), QStringLiteral("Player,G,Yds,Notes,TD"));
    }

    void clicksOutsideTheButtonsMoveNothing_data()
    {
        QTest::addColumn<double>("x");
        // The four buttons are centred on 135, 405, 675 and 945, and the places tried here are the
        // multiples of 270 at their edges, which belong to no button.
        QTest::newRow("left edge") << 0.0;
        QTest::newRow("between up and down") << 270.0;
        QTest::newRow("between down and left") << 540.0;
        QTest::newRow("between left and right") << 810.0;
    }
    void clicksOutsideTheButtonsMoveNothing()
    {
        QFETCH(double, x);
        TestApp t;
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        GridModel &g = w.GridStats.model();
        QVERIFY(g.select(2, 2, 2, 2));
        press(w, x);
        QCOMPARE(column(g, 0).join(','), QStringLiteral("Player,Ann,Bob,Cal,Dan,Totals"));
        QCOMPARE(rowOf(g, 0).join(','), QStringLiteral("Player,G,Yds,Notes,TD"));
        QCOMPARE(selection(g), QStringLiteral("2,2-2,2"));
        // A click that hits no button still marks the report as edited, although no cell and no
        // selection changed.
        QVERIFY(w.ReportEdited());
    }

    // A report whose name holds "edited" must still be marked, or its moves would be dropped
    // without the save question.
    void aNameHoldingEditedIsStillMarked()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        t.copyFixture(Own + "moves.sts", "unedited.sts");
        w.LoadReportIntoViewer(t.dataFolder(), "unedited.sts");
        // The tag is set to the bare path, whose last part already contains the letters "edited".
        // A plain search for that word would take the report for marked.
        w.setTag(t.dataFolder() + "unedited.sts");
        QVERIFY(!w.ReportEdited());
        QVERIFY(w.GridStats.model().select(2, 1, 2, 1));
        press(w, Up);
        QVERIFY(w.ReportEdited());
        // The file name must come back without the mark, while the "edited" inside the name itself
        // stays.
        QCOMPARE(w.ReportFileName(), t.dataFolder() + "unedited.sts");
        // Marked once only.
        press(w, Down);
        QVERIFY(!w.Tag().endsWith(" (edited) (edited)"));
    }

    void hoverTips_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("tip");
        QTest::newRow("up") << 1.0 << "Press to move the selected player/row up in the stat grid";
        // The place is rounded before it is compared: 269.4 becomes 269 and is still the up
        // button, while 270.4 becomes 270, a separator, and leaves the text alone.
        QTest::newRow("rounded into up") << 269.4 << "Press to move the selected player/row up in the stat grid";
        QTest::newRow("down") << 300.0 << "Press to move the selected player/row down in the stat grid";
        QTest::newRow("rounded onto a separator") << 270.4 << "before";
        QTest::newRow("left") << 600.0 << "Press to move the selected stat column to the left";
        QTest::newRow("right") << 1000.0 << "Press to move the selected stat column to the right";
        QTest::newRow("separator keeps the text") << 540.0 << "before";
    }
    void hoverTips()
    {
        QFETCH(double, x);
        QFETCH(QString, tip);
        TestApp t;
        frmListbox &w = openViewer(t);
        w.setStatus("before");
        // Called directly and not through press, which would cut 269.4 down to 269 and leave the
        // rounding untested. No report is loaded, as the tips do not depend on one.
        w.imgMoveGrid_MouseMove(0, 0, x, 10);
        QCOMPARE(w.panelStatus.Caption(), tip);
    }

    void hoverWithoutHelpOrOnTheHeading()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "moves.sts", Own);
        // With this heading box tagged "ON", hovering asks for a selection in the grid and does
        // not show the down button's tip.
        w.txtStats[2]->setTag("ON");
        w.imgMoveGrid_MouseMove(0, 0, 405, 10);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Select a row or column in the stat grid first"));

        // With hover help off no tip is written, yet the click still finds its button, and it
        // moves the grid's selection whatever had the focus.
        t.app().record<ShellState>().session.AutoHelp = false;
        w.setStatus("before");
        QVERIFY(w.GridStats.model().select(1, 1, 1, 1));
        w.imgMoveGrid_MouseMove(0, 0, 405, 10);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("before"));
        w.imgMoveGrid_Click();
        QCOMPARE(column(w.GridStats.model(), 0).join(','), QStringLiteral("Player,Bob,Ann,Cal,Dan,Totals"));
    }

    void screenshotOfTheMover()
    {
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        frmListbox &w = openViewer(t);
        w.drawMoveButtons();
        loadReport(t, w, "moves.sts", Own);
        QVERIFY(!w.imgMoveGrid.Picture().isNull());
        QVERIFY(w.GridStats.model().select(2, 1, 2, 1));
        press(w, Down);
        // Lets pending events run and then syncs the grid before grabbing, so that the picture can
        // show the moved row.
        QCoreApplication::processEvents();
        w.GridStats.sync();
        // Saving an image does not create missing folders, so the folder has to exist first.
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(w.grab().save(TEST_BUILD_DIR "/screenshots/viewermoves.png"));
    }
};

#include "testmain.h"
// The class is defined in a source file, so the moc output included below has to come after it for
// its slots to be known to Qt.
BRINDLE_TEST(TestViewerMoves)
#include "tst_viewermoves.moc"
