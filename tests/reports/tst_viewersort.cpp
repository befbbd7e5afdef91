#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/twips.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/reportpagefile.h"
#include "reports/viewersort.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "viewerfixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace viewerfixture;

namespace {

const QString SortFixtures = QStringLiteral(TEST_DATA_DIR "/viewersort/");

// The page of sortpage.sts: Player, G, Rush, Date, AB; a totals row, the opponents, a negative
// and an empty Rush cell.
void loadPage(GridModel &grid, const QString &fixture = QStringLiteral("sortpage.sts"))
{
    ReportPages pages;
    ReportPageFile file;
    QVERIFY(file.read(SortFixtures + fixture, pages));
    const QList<QStringList> &rows = pages.pages.first().rows;
    grid.setRows(int(rows.size()));
    grid.setCols(int(ReportPage::headingsOf(rows.first().join(QLatin1Char('\t'))).size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < grid.cols() && c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

// The first word of every name below the heading row, in order.
QString order(const GridModel &grid)
{
    QStringList names;
    for (int r = 1; r < grid.rows(); ++r)
        names << grid.textMatrix(r, 0).section(QLatin1Char(' '), 0, 0);
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestViewerSort : public QObject {
    Q_OBJECT
private slots:
    // --- the order, on the grid model alone

    void ordersThePage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("totalsSorted");
        QTest::addColumn<bool>("opponentsBottom");
        QTest::addColumn<QString>("expected");
        // Values high to low, then the empty cell, the totals row and the opponents row.
        QTest::newRow("descending") << 2 << "Rush" << false << false << true << "Bob Cy Ann Dan Eve Total Opponents";
        // A negative value is a value: it comes first upwards, not among the empty cells.
        QTest::newRow("ascending") << 2 << "Rush" << true << false << true << "Dan Ann Cy Bob Eve Opponents Total";
        QTest::newRow("totals by value") << 2 << "Rush" << false << true << true << "Total Bob Cy Ann Dan Eve Opponents";
        QTest::newRow("opponents by value") << 2 << "Rush" << false << false << false << "Bob Opponents Cy Ann Dan Eve Total";
        // Names upwards whatever the direction; the rows held at the bottom keep their order.
        QTest::newRow("Player") << 0 << "Player" << false << false << true << "Ann Bob Cy Dan Eve Total Opponents";
        // Marked by an earlier sort, the heading follows the checked direction.
        QTest::newRow("*Player") << 0 << "*Player" << false << false << true << "Eve Dan Cy Bob Ann Total Opponents";
        // Dates come out the other way round: descending starts with the earliest.
        QTest::newRow("Date descending") << 3 << "Date" << false << false << true << "Cy Ann Eve Dan Bob Total Opponents";
        QTest::newRow("*Date ascending") << 3 << "*Date" << true << false << true << "Bob Dan Eve Ann Cy Opponents Total";
        QTest::newRow("Date of Birth descending") << 3 << "Date of Birth" << false << false << true
                                                  << "Cy Ann Eve Dan Bob Total Opponents";
        QTest::newRow("*Date of Birth ascending") << 3 << "*Date of Birth" << true << false << true
                                                  << "Bob Dan Eve Ann Cy Opponents Total";
        // Equal keys keep their order.
        QTest::newRow("all equal") << 1 << "G" << false << false << true << "Ann Bob Cy Dan Eve Total Opponents";
    }
    void ordersThePage()
    {
        QFETCH(int, column);
        QFETCH(QString, heading);
        QFETCH(bool, ascending);
        QFETCH(bool, totalsSorted);
        QFETCH(bool, opponentsBottom);
        QFETCH(QString, expected);
        GridModel grid;
        loadPage(grid);
        ViewerSortOptions options;
        options.ascendingChecked = ascending;
        options.totalsSorted = totalsSorted;
        options.opponentsToBottom = opponentsBottom;
        ViewerSort sorter;
        QVERIFY(sorter.sort(grid, column, heading, options));
        QCOMPARE(order(grid), expected);
        QVERIFY(!sorter.walked());
        // Whole rows move.
        for (int r = 1; r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 0) == QLatin1String("Bob Dill"))
                QCOMPARE(grid.textMatrix(r, 4), QStringLiteral(" 3"));
        }
    }

    void textsCompareWhole_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("expected");
        // The last character counts, and a text that begins another comes before it upwards.
        QTest::newRow("up") << true << "Smi,Smith,Smitt 1,Smitt 2";
        QTest::newRow("down") << false << "Smitt 1,Smitt 2,Smith,Smi";
    }
    void textsCompareWhole()
    {
        QFETCH(bool, ascending);
        QFETCH(QString, expected);
        GridModel grid;
        fill(grid, "Player|Team;Smitt 1|Smitt;Smith|Smith;Smi|Smi;Smitt 2|Smitt");
        ViewerSortOptions options;
        options.ascendingChecked = ascending;
        ViewerSort().sort(grid, 1, QStringLiteral("Team"), options);
        // Equal texts keep their order.
        QStringList names;
        for (int r = 1; r < grid.rows(); ++r)
            names << grid.textMatrix(r, 0);
        QCOMPARE(names.join(QLatin1Char(',')), expected);
    }

    void minimumHoldsRowsBelowIt_data()
    {
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("expected");
        // Bob has the most rushes but only 3 at bats: below the minimum, above the rows held
        // at the bottom.
        QTest::newRow("down") << "10" << false << "Cy Ann Dan Bob Eve Total Opponents";
        QTest::newRow("up") << "10" << true << "Dan Ann Cy Bob Eve Opponents Total";
        QTest::newRow("no row below") << "2" << false << "Bob Cy Ann Dan Eve Total Opponents";
    }
    void minimumHoldsRowsBelowIt()
    {
        QFETCH(QString, threshold);
        QFETCH(bool, ascending);
        QFETCH(QString, expected);
        GridModel grid;
        loadPage(grid);
        ViewerSortOptions options;
        options.ascendingChecked = ascending;
        options.minimums[0] = {4, threshold};
        ViewerSort sorter;
        sorter.sort(grid, 2, QStringLiteral("Rush"), options);
        QCOMPARE(order(grid), expected);
        QCOMPARE(sorter.minimumApplied(0), threshold == QLatin1String("10"));
        QVERIFY(!sorter.minimumApplied(1));
    }

    void minimumIgnoredOnTheNames()
    {
        GridModel grid;
        loadPage(grid);
        ViewerSortOptions options;
        options.minimums[0] = {4, QStringLiteral("10")};
        ViewerSort sorter;
        sorter.sort(grid, 0, QStringLiteral("Player"), options);
        QCOMPARE(order(grid), QStringLiteral("Ann Bob Cy Dan Eve Total Opponents"));
        QVERIFY(!sorter.minimumApplied(0));
    }

    void rowsAtTheMinimumArePlacedByTheirNeighbours()
    {
        // Bo holds exactly the minimum: he compares by his rushes alone, and only with his
        // neighbours. Al stays above Cy (who is below the minimum); Bo, below Cy and with
        // fewer rushes, stays below him.
        GridModel grid;
        fill(grid, "Player|Rush|AB;Al|1|20;Cy|9|3;Bo|5|10");
        ViewerSortOptions options;
        options.minimums[0] = {2, QStringLiteral("10")};
        ViewerSort sorter;
        QVERIFY(sorter.sort(grid, 1, QStringLiteral("Rush"), options));
        QVERIFY(sorter.walked());
        QCOMPARE(order(grid), QStringLiteral("Al Cy Bo"));

        // A negative value is held below a positive one by a minimum of 0.
        fill(grid, "Player|Rush|AB;Al|1|-2;Bo|0|0;Cy|2|4");
        options.minimums[0] = {2, QStringLiteral("0")};
        sorter.sort(grid, 1, QStringLiteral("Rush"), options);
        QCOMPARE(order(grid), QStringLiteral("Cy Al Bo"));
    }

    void aStoppedWalkKeepsTheRowsReached()
    {
        GridModel grid;
        fill(grid, "Player|Rush|AB;A|1|20;B|2|20;C|3|20;D|4|10");
        ViewerSortOptions options;
        options.minimums[0] = {2, QStringLiteral("10")};
        QList<int> percents;
        ViewerSort sorter;
        QVERIFY(!sorter.sort(grid, 1, QStringLiteral("Rush"), options, [&](int percent) {
            percents << percent;
            return false;
        }));
        // One pass bubbled the lowest row down; the second was refused before it began.
        QCOMPARE(order(grid), QStringLiteral("B C D A"));
        QCOMPARE(percents, QList<int>{100});
    }

    void smallPagesKeepTheirRows()
    {
        GridModel grid;
        fill(grid, "Player|Rush;Al|3");
        QVERIFY(ViewerSort().sort(grid, 1, QStringLiteral("Rush"), {}));
        QCOMPARE(order(grid), QStringLiteral("Al"));
        fill(grid, "Player|Rush");
        QVERIFY(ViewerSort().sort(grid, 1, QStringLiteral("Rush"), {}));
        QCOMPARE(grid.rows(), 1);
    }

    // --- the viewer's sort

    void aDoubleClickSortsMarksAndRestores()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadReport(t, w, "sortpage.sts", SortFixtures);
        GridModel &g = w.GridStats.model();
        w.mnuSound->setCaption(QStringLiteral("&Sound Off"));
        g.setCol(2);
        g.setLeftCol(3);
        w.GridStats_DblClick();
        QCOMPARE(order(g), QStringLiteral("Bob Cy Ann Dan Eve Total Opponents"));
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("*Rush"));
        QCOMPARE(w.cmbSort.Text(), QStringLiteral("Rush"));
        QVERIFY(w.ReportEdited());
        QCOMPARE(w.windowTitle(), QStringLiteral("Stat Viewer: No Sort Minimums Set"));
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Select a Sort technique or <Return>; Click on Scroll bars to view"));
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.col(), 2);
        QCOMPARE(g.selStartRow(), 1);
        QCOMPARE(g.selEndRow(), g.rows() - 1);
        QCOMPARE(g.selStartCol(), 2);
        QCOMPARE(g.selEndCol(), 2);
        QCOMPARE(g.leftCol(), 3);
        QVERIFY(!w.GridStats.isHidden());
        // No beep while the sound is off.
        QCOMPARE(t.prompts().beeps(), 0);
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/viewersort.png"));

        // The next sort takes the mark away from the column sorted before.
        w.mnuSound->setCaption(QStringLiteral("&Sound On"));
        w.cmbSort.userChoose(4);
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("Rush"));
        QCOMPARE(g.textMatrix(0, 4), QStringLiteral("*AB"));
        QCOMPARE(order(g), QStringLiteral("Cy Dan Ann Eve Bob Total Opponents"));
        QCOMPARE(t.prompts().beeps(), 1);
        QCOMPARE(w.Tag().count(QStringLiteral("edited")), 1);

        // The names: upwards first, then, marked "*Player", in the checked direction.
        w.cmbSort.userChoose(0);
        QCOMPARE(order(g), QStringLiteral("Ann Bob Cy Dan Eve Total Opponents"));
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("*Player"));
        g.setCol(0);
        w.GridStats_DblClick();
        QCOMPARE(order(g), QStringLiteral("Eve Dan Cy Bob Ann Total Opponents"));

    }

    void theMenuSortsAgainOnlyOffTheNames()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "sortpage.sts", SortFixtures);
        GridModel &g = w.GridStats.model();
        g.setCol(0);
        w.mnuSortD->userClick();
        QVERIFY(w.mnuSortD->Checked() && !w.mnuSort->Checked());
        QVERIFY(!w.ReportEdited());
        g.setCol(2);
        w.mnuSortD->userClick();
        QCOMPARE(order(g), QStringLiteral("Dan Ann Cy Bob Eve Opponents Total"));
        w.mnuSort->userClick();
        QVERIFY(w.mnuSort->Checked() && !w.mnuSortD->Checked());
        QCOMPARE(order(g), QStringLiteral("Bob Cy Ann Dan Eve Total Opponents"));
        // Unmarked, the heading stays bare.
        w.mnuMarkColumn->userClick();
        QVERIFY(!w.mnuMarkColumn->Checked());
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("Rush"));
    }

    void theCaptionNamesTheMinimumApplied()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        CurrentPageSetup(t.app()).SortMinimumRush = QStringLiteral("10");
        loadReport(t, w, "sortpage.sts", SortFixtures);
        GridModel &g = w.GridStats.model();
        w.mnuMin[0]->setChecked(true);
        g.setCol(2);
        w.GridStats_DblClick();
        QCOMPARE(order(g), QStringLiteral("Cy Ann Dan Bob Eve Total Opponents"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Stat Viewer: Minimum Rush Attempts = 10"));

        // A page without an "AB" column: the minimum changes nothing.
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes to "));
        loadReport(t, w, "onepage.sts");
        g.setCol(2);
        w.GridStats_DblClick();
        QCOMPARE(w.windowTitle(), QStringLiteral("Stat Viewer: No Sort Minimums Set"));
    }

    void aCancelledSortKeepsTheRows()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "sortpage.sts", SortFixtures);
        GridModel &g = w.GridStats.model();
        w.mnuSound->setCaption(QStringLiteral("&Sound On"));
        const QString before = order(g);
        t.app().window<frmStatus>().cmdCancelit_Click();
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        g.setCol(2);
        w.GridStats_DblClick();
        QCOMPARE(order(g), before);
        QVERIFY(!CancelRequested(t.app()));
        QCOMPARE(t.prompts().beeps(), 0);
        // The end steps ran all the same.
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("*Rush"));
        QVERIFY(w.ReportEdited());

        // "No" goes on with the sort.
        t.app().window<frmStatus>().cmdCancelit_Click();
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Cancel"));
        w.GridStats_DblClick();
        QCOMPARE(order(g), QStringLiteral("Bob Cy Ann Dan Eve Total Opponents"));
        QCOMPARE(t.prompts().beeps(), 1);
    }

    void thePageTabsComeBack()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        w.GridStats.model().setCol(1);
        w.GridStats_DblClick();
        QVERIFY(w.lblTabs[0]->Visible() && w.imgTabs[0]->Visible());
        QVERIFY(w.lblTabs[3]->Visible() && w.imgTabs[3]->Visible());
        QVERIFY(!w.lblTabs[2]->Visible() && !w.imgTabs[2]->Visible());
    }

    // The roster's birth dates sort as dates, year first, and its heights as feet and inches:
    // by their first number alone birth dates came out by month, a boy of 2008 between two of
    // 2009, and 5-9, 5-10 and 5-11 tied.
    void theRosterSortsByBirthAndHeight_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Date of Birth, Sort Descending: the eldest first") << 3 << false << "Di Cy Al Bo Fy Ed Opponents";
        QTest::newRow("Date of Birth, Sort Ascending: the youngest first") << 3 << true << "Fy Bo Al Cy Di Ed Opponents";
        QTest::newRow("Height, Sort Descending: the tallest first") << 2 << false << "Cy Al Di Bo Fy Ed Opponents";
        QTest::newRow("Height, Sort Ascending: the shortest first") << 2 << true << "Fy Bo Di Al Cy Ed Opponents";
    }
    void theRosterSortsByBirthAndHeight()
    {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(QString, expected);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "roster.sts", SortFixtures);
        if (ascending)
            w.mnuSortD->userClick();
        QCOMPARE(w.mnuSortD->Checked(), ascending);
        const QString heading = w.cmbSort.List(column);
        QVERIFY(heading == QLatin1String("Date of Birth") || heading == QLatin1String("Height"));
        w.cmbSort.userChoose(column);
        GridModel &g = w.GridStats.model();
        QCOMPARE(order(g), expected);
        QCOMPARE(g.textMatrix(0, column), QLatin1Char('*') + heading);
        // Sorted again while marked, the column is read the same way.
        g.setCol(column);
        w.GridStats_DblClick();
        QCOMPARE(order(g), expected);
    }

    // The game schedule's times of day sort as times, as its dates do (the earliest first under
    // "Sort Descending"): by their first number alone 12:30 PM came after 7:00 PM and 1:00 PM
    // after 10:00 AM.
    void theScheduleSortsByTimeOfDay_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Sort Descending: the earliest first") << false << "3 2 4 1";
        QTest::newRow("Sort Ascending: the latest first") << true << "1 4 2 3";
    }
    void theScheduleSortsByTimeOfDay()
    {
        QFETCH(bool, ascending);
        QFETCH(QString, expected);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "schedule.sts", SortFixtures);
        if (ascending)
            w.mnuSortD->userClick();
        QCOMPARE(w.cmbSort.List(3), QStringLiteral("Time"));
        w.cmbSort.userChoose(3);
        GridModel &g = w.GridStats.model();
        QCOMPARE(order(g), expected);
        QCOMPARE(g.textMatrix(0, 3), QStringLiteral("*Time"));
        g.setCol(3);
        w.GridStats_DblClick();
        QCOMPARE(order(g), expected);
    }

    // The grid is hidden while it is sorted, filled with another page or fitted; the keyboard
    // stays in it, so the arrow keys go on moving in the grid. It went on to the font list, where
    // the next Down changed the whole report's font.
    void theKeyboardStaysInTheGrid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("a double click sorts") << "double click";
        QTest::newRow("Sort Options > Sort Ascending") << "Sort Ascending";
        QTest::newRow("a page tab") << "tab";
        QTest::newRow("Table > Auto Adjust Grid") << "Auto Adjust Grid";
        QTest::newRow("File > Open Stat Report") << "Open";
    }
    void theKeyboardStaysInTheGrid()
    {
        QFETCH(QString, command);
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        loadReport(t, w, "fourpage.sts");
        Mainmenu &main = t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        auto inGrid = [&w] {
            const QWidget *focus = QApplication::focusWidget();
            return focus && (focus == &w.GridStats || w.GridStats.isAncestorOf(focus));
        };
        w.GridStats.setFocus();
        QTRY_VERIFY(inGrid());
        GridModel &g = w.GridStats.model();
        g.setRow(1);
        g.setCol(1);
        const QString font = w.cmbFonts[0]->Text();

        if (command == QLatin1String("double click")) {
            w.GridStats.sync();
            const QRect r = w.GridStats.cellRectTwips(1, 1);
            const QPoint p(twipsToPixels(r.x() + r.width() / 2), twipsToPixels(r.y() + r.height() / 2));
            QWidget *cell = w.GridStats.childAt(p);
            QVERIFY(cell);
            QTest::mouseDClick(cell, Qt::LeftButton, {}, cell->mapFrom(&w.GridStats, p));
            QCOMPARE(g.textMatrix(0, 1), QStringLiteral("*") + w.cmbSort.List(1));
        } else if (command == QLatin1String("Sort Ascending")) {
            w.mnuSortD->userClick();
            QCOMPARE(g.textMatrix(0, 1), QStringLiteral("*") + w.cmbSort.List(1));
        } else if (command == QLatin1String("tab")) {
            w.lblTabs[1]->userClick();
            QCOMPARE(w.currentHeadingBox().Text(), QStringLiteral("Defense\r\n"));
        } else if (command == QLatin1String("Open")) {
            // The file dialog takes the keyboard; the main window is active again while the
            // report loads, as it is once the dialog has closed.
            t.copyFixture(Fixtures + "onepage.sts");
            t.prompts().answerOpen(t.dataFolder() + "onepage.sts");
            QLineEdit dialog;
            t.prompts().whileShown = [&] {
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                dialog.setFocus();
                QMetaObject::invokeMethod(
                    &main, [&] { dialog.hide(); QApplication::setActiveWindow(&main); }, Qt::QueuedConnection);
            };
            w.mnuOpen[0]->userClick();
            t.prompts().whileShown = nullptr;
            QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Ben Adams"));
        } else {
            w.mnuAutoAdjust->userClick();
        }
        // The progress box had the screen meanwhile; the main window comes to the front again.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QVERIFY(inGrid());
        // Down moves in the grid, to the one cell below, and the font stays.
        const int row = g.row();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w.cmbFonts[0]->Text(), font);
        QCOMPARE(g.row(), std::min(row + 1, g.rows() - 1));
        QCOMPARE(g.selStartRow(), g.row());
        QCOMPARE(g.selEndRow(), g.row());
    }

    void theSortListFollowsMovedColumns()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "sortpage.sts", SortFixtures);
        GridModel &g = w.GridStats.model();
        // Columns 2 and 4 exchanged by hand, as a move would leave them.
        for (int r = 0; r < g.rows(); ++r) {
            const QString rush = g.textMatrix(r, 2);
            g.setTextMatrix(r, 2, g.textMatrix(r, 4));
            g.setTextMatrix(r, 4, rush);
        }
        g.setCol(4);
        w.GridStats_DblClick();
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("AB"));
        QCOMPARE(g.textMatrix(0, 4), QStringLiteral("*Rush"));
        QCOMPARE(w.cmbSort.List(2), QStringLiteral("AB"));
        QCOMPARE(w.cmbSort.List(4), QStringLiteral("Rush"));
        QCOMPARE(order(g), QStringLiteral("Bob Cy Ann Dan Eve Total Opponents"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerSort)
#include "tst_viewersort.moc"
