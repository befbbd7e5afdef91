/*
 * Exercises the report viewer's grid through menu items, toolbar buttons, model events and key
 * presses, then reads back cells, selection, fixed parts, clipboard, status line and the viewer's
 * Tag. Each test builds its own Viewer, so edits made by one test do not reach the grid of the
 * next. Message boxes are scripted: the answer is queued first, the command runs and uses it up,
 * and the test then looks at what was shown or is still pending. The clipboard is shared by the
 * whole process, so tests that paste fill it themselves. Tests that depend on keyboard focus show
 * and activate the main window before they focus a widget.
 */
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "stats/stattables.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace viewerfixture;

namespace {

const QString GridFixtures = QStringLiteral(TEST_DATA_DIR "/viewergrid/");

// An open team's viewer showing "ten.sts": the heading row, P1 to P8 and a Total row, the
// columns Player, #, Yds, Carry/G and Notes.
struct Viewer {
    TestApp t;
    // Points at the viewer that openViewer returns by reference; nothing in this struct deletes
    // it.
    frmListbox *w = nullptr;

    Viewer()
    {
        // Hover help starts off here; the tests that need it switch it on.
        t.app().record<ShellState>().session.AutoHelp = false;
        // The order matters: the team is opened first, the viewer is opened on that application,
        // and the report is then loaded into that viewer. Afterwards Tag holds the data folder
        // followed by "ten.sts", which the edit checks build on.
        openTeam(t);
        w = &openViewer(t);
        loadReport(t, *w, QStringLiteral("ten.sts"), GridFixtures);
    }
    GridModel &grid() { return w->GridStats.model(); }
    // Runs from row 0, so the heading is the first entry. Comparing the whole list therefore
    // checks the number of rows and their order as well as the texts.
    QStringList column(int c)
    {
        QStringList texts;
        for (int r = 0; r < grid().rows(); ++r)
            texts << grid().textMatrix(r, c);
        return texts;
    }
    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < grid().cols(); ++c)
            texts << grid().textMatrix(r, c);
        return texts;
    }
    // The switches as the user sets them from the menu.
    void setFixed(bool headings, bool names)
    {
        // userClick flips the switch, so it is clicked only when its state differs from the wanted
        // one. Calling setFixed twice with the same arguments changes nothing the second time.
        if (w->mnuFixedHeadings->Checked() != headings)
            w->mnuFixedHeadings->userClick();
        if (w->mnuFixedNames->Checked() != names)
            w->mnuFixedNames->userClick();
    }
    // The viewer in front, as its activation leaves the main window's buttons.
    void inFront() { t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(true); }
};

// Each byte is read as one Latin-1 character, which suits plain ASCII names only. The rows with
// accented names build their QStringList directly, because an accented letter takes two bytes in
// UTF-8 and would come out here as two characters.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out << QString::fromLatin1(s);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table instead,
// and the slot of the same name without that ending runs once per table row, fetching its values
// by column name. Because the class has Q_OBJECT inside a .cpp, the generated .moc has to be
// included after the class.
class TestViewerGrid : public QObject {
    Q_OBJECT
private slots:
    // hiddenFrom is the first column expected to end up hidden, which can lie to the right of
    // firstCol. Selecting columns 0 to 1 with the names fixed hides only column 1; with them not
    // fixed it hides both.
    void hidingKeepsTheCellsAndMarksTheReport_data()
    {
        QTest::addColumn<bool>("fixedNames");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("lastCol");
        QTest::addColumn<int>("hiddenFrom");
        QTest::newRow("two stat columns") << true << 2 << 3 << 2;
        // A fixed name column cannot be selected, so it is never hidden.
        QTest::newRow("from the names, fixed") << true << 0 << 1 << 1;
        QTest::newRow("from the names, not fixed") << false << 0 << 1 << 0;
    }
    // Hiding narrows a column to width 1 and removes nothing, so the texts of row 1 must read the
    // same before and after. The command must also leave the fixed row and column as the switches
    // had set them.
    void hidingKeepsTheCellsAndMarksTheReport()
    {
        QFETCH(bool, fixedNames);
        QFETCH(int, firstCol);
        QFETCH(int, lastCol);
        QFETCH(int, hiddenFrom);
        Viewer v;
        v.setFixed(true, fixedNames);
        GridModel &g = v.grid();
        // One common starting width makes the later check exact: 900 means the column was left
        // alone and 1 means it was hidden.
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 900);
        const QStringList before = v.row(1);
        g.select(2, firstCol, 4, lastCol);

        v.w->mnuHideColumn[0]->userClick();
        for (int c = 0; c < g.cols(); ++c)
            QCOMPARE(g.colWidth(c), c >= hiddenFrom && c <= lastCol ? 1 : 900);
        QCOMPARE(v.row(1), before);
        QCOMPARE(v.w->Tag(), v.t.dataFolder() + "ten.sts (edited)");
        QCOMPARE(g.fixedCols(), fixedNames ? 1 : 0);
        QCOMPARE(g.fixedRows(), 1);
        // Without hover help nothing was asked.
        QVERIFY(v.t.prompts().shown().isEmpty());
    }

    // Calls the handler directly with hover help on. The explanation is queued as an expected
    // message, and a pending count of 0 afterwards proves that the command really showed it.
    void hidingExplainsItselfWithHoverHelp()
    {
        Viewer v;
        v.t.app().record<ShellState>().session.AutoHelp = true;
        v.grid().select(1, 2, 1, 2);
        v.t.prompts().answerMsg(Answer::OK, "Columns hidden\r\ruse the command <Table><Auto Adjust grid> to show all "
                                            "hidden columns.<ctrl><a>.");
        v.w->mnuHideColumn_Click(0);
        QCOMPARE(v.t.prompts().pending(), 0);
        QCOMPARE(v.grid().colWidth(2), 1);
    }

    // Row n holds Pn and row 9 holds Total, so deleting rows 3 to 5 takes P3, P4 and P5, and
    // deleting 7 to 9 takes P7, P8 and Total. The list in left is column 0 from top to bottom,
    // with the heading first where it survives.
    void deletingRows_data()
    {
        QTest::addColumn<bool>("fixedHeadings");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("rows 3 to 5") << true << 3 << 5 << names({"Player", "P1", "P2", "P6", "P7", "P8", "Total"});
        QTest::newRow("to the last row") << true << 7 << 9 << names({"Player", "P1", "P2", "P3", "P4", "P5", "P6"});
        QTest::newRow("the first row below the headings") << true << 1 << 1
                                                          << names({"Player", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "Total"});
        QTest::newRow("the heading row, not fixed")
            << false << 0 << 0 << names({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "Total"});
        // The grid keeps one row: the last of them.
        QTest::newRow("every row") << false << 0 << 9 << names({"Total"});
    }
    void deletingRows()
    {
        QFETCH(bool, fixedHeadings);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, left);
        Viewer v;
        v.setFixed(fixedHeadings, true);
        GridModel &g = v.grid();
        // Keyed by the text in column 0, which works because those texts differ in this report. A
        // name that was not there before would look up an empty list and fail the comparison.
        QMap<QString, QStringList> rowOf;
        for (int r = 0; r < g.rows(); ++r)
            rowOf[g.textMatrix(r, 0)] = v.row(r);
        // Only columns 2 and 3 are selected, yet whole rows are expected to go: the command takes
        // its rows from the selection and ignores the columns.
        g.select(first, 2, last, 3);
        // Kept so that the end of the test can show that the status line reads the same after the
        // deletion as before it.
        const QString status = v.w->panelStatus.Caption();

        // The same menu array serves both commands: index 0 hides the selected columns and index 2
        // deletes the selected rows.
        v.w->mnuHideColumn[2]->userClick();
        QCOMPARE(v.column(0), left);
        // Every name keeps its own row's cells.
        for (int r = 0; r < g.rows(); ++r)
            QCOMPARE(v.row(r), rowOf.value(g.textMatrix(r, 0)));
        QCOMPARE(g.fillStyle(), int(GridModel::FillRepeat));
        QVERIFY(v.w->ReportEdited());
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.fixedRows(), fixedHeadings ? 1 : 0);
        QCOMPARE(v.w->panelStatus.Caption(), status);
    }

    // The mark is added only if the tag does not yet contain "edited" in lower case. So "team.sts"
    // gains " (edited)", while "Edited.sts" gains it too because the capital E does not match.
    void theEditedMarkGoesOnOnce_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("after");
        QTest::newRow("plain") << "team.sts" << "team.sts (edited)";
        QTest::newRow("already marked") << "team.sts (edited)" << "team.sts (edited)";
        // "edited" anywhere in the name counts, a file's own name included.
        QTest::newRow("a name with the word") << "/x/editedplays.sts" << "/x/editedplays.sts";
        QTest::newRow("letter case counts") << "Edited.sts" << "Edited.sts (edited)";
    }
    void theEditedMarkGoesOnOnce()
    {
        QFETCH(QString, tag);
        QFETCH(QString, after);
        // Hiding columns and deleting rows both mark the report, so each tag is tried with both
        // commands, on a new viewer each time.
        for (int command : {0, 2}) {
            Viewer v;
            // The tag is replaced after ten.sts has loaded, so the grid still has cells for the
            // command to work on.
            v.w->setTag(tag);
            v.grid().select(2, 2, 2, 2);
            v.w->mnuHideColumn_Click(command);
            QCOMPARE(v.w->Tag(), after);
        }
    }

    void clearingSelectedCells_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fixedHeadings");
        QTest::newRow("cancel") << int(Answer::Cancel) << true;
        QTest::newRow("ok") << int(Answer::OK) << true;
        QTest::newRow("ok, heading row selectable") << int(Answer::OK) << false;
    }
    // Checks the whole grid and not just the block, so a clear that spills over into a
    // neighbouring row or column fails as well.
    void clearingSelectedCells()
    {
        QFETCH(int, answer);
        QFETCH(bool, fixedHeadings);
        Viewer v;
        v.setFixed(fixedHeadings, true);
        GridModel &g = v.grid();
        // The first row the user can select: 1 below a fixed heading row, otherwise 0. In the
        // second case the block covers rows 0 to 3, and the headings Yds and Carry/G are cleared
        // with it.
        const int top = fixedHeadings ? 1 : 0;
        g.select(top, 2, 3, 3);
        const QString tag = v.w->Tag();
        std::vector<QStringList> before;
        for (int r = 0; r < g.rows(); ++r)
            before.push_back(v.row(r));
        // Queued before the click because the command asks its question while it runs.
        v.t.prompts().answerMsg(answer, "Are you sure you want to clear the data in the selected cells of the table ?");

        v.w->mnuClearTable[0]->userClick();
        const ScriptedPrompts::Shown &box = v.t.prompts().shown().last();
        QCOMPARE(box.title, QStringLiteral("Clear Cells"));
        QCOMPARE(box.style, int(Mb::OKCancel));
        for (int r = 0; r < g.rows(); ++r) {
            for (int c = 0; c < g.cols(); ++c) {
                // After Cancel this is false for every cell, so each one must equal its copy in
                // before. After OK it is true for rows top to 3 in columns 2 and 3, which must be
                // empty.
                const bool inBlock = answer == Answer::OK && r >= top && r <= 3 && c >= 2 && c <= 3;
                QCOMPARE(g.textMatrix(r, c), inBlock ? QString() : before[size_t(r)][c]);
            }
        }
        // Cleared cells are an edit to save; Cancel leaves the report as it was.
        QCOMPARE(v.w->Tag(), answer == Answer::OK ? tag + QStringLiteral(" (edited)") : tag);
    }

    void clearingAllCellsKeepsHeadingsAndNames_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed parts") << true;
        QTest::newRow("nothing fixed") << false;
    }
    // Clearing the whole table spares row 0 and column 0 whether or not they are fixed, unlike
    // clearing a selection, which empties a heading that lies inside it.
    void clearingAllCellsKeepsHeadingsAndNames()
    {
        QFETCH(bool, fixed);
        Viewer v;
        v.setFixed(fixed, fixed);
        GridModel &g = v.grid();
        const QStringList headings = v.row(0), rowNames = v.column(0);
        const QString tag = v.w->Tag();

        // The Cancel pass comes first, while the grid is still full: cell (4, 2) must keep " 40"
        // and the tag must stay unmarked. Only then does the OK pass empty the same grid.
        v.t.prompts().answerMsg(Answer::Cancel, "clear all the data");
        v.w->mnuClearTable_Click(1);
        QCOMPARE(g.textMatrix(4, 2), QStringLiteral(" 40"));
        QCOMPARE(v.w->Tag(), tag);

        v.t.prompts().answerMsg(Answer::OK, "Are you sure you want to clear all the data in the table ? \r\rThis is "
                                            "great for making data entry sheets for keeping stats during games.");
        v.w->mnuClearTable[1]->userClick();
        QCOMPARE(v.row(0), headings);
        QCOMPARE(v.column(0), rowNames);
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 1; c < g.cols(); ++c)
                QVERIFY(g.textMatrix(r, c).isEmpty());
        QCOMPARE(v.w->panelStatus.Caption(), QStringLiteral("Clearing the Selected Cells"));
        // The cleared block stays selected, from cell (1, 1) to the last row and column, here rows
        // 1 to 9 and columns 1 to 4.
        QCOMPARE(g.selStartRow(), 1);
        QCOMPARE(g.selEndRow(), g.rows() - 1);
        QCOMPARE(g.selStartCol(), 1);
        QCOMPARE(g.selEndCol(), g.cols() - 1);
        QCOMPARE(v.w->Tag(), tag + QStringLiteral(" (edited)"));
    }

    void theSwitches()
    {
        Viewer v;
        GridModel &g = v.grid();
        QCOMPARE(g.fixedRows(), 1);
        v.w->mnuFixedHeadings->userClick();
        QVERIFY(!v.w->mnuFixedHeadings->Checked());
        QCOMPARE(g.fixedRows(), 0);
        v.w->mnuFixedNames->userClick();
        QVERIFY(!v.w->mnuFixedNames->Checked());
        QCOMPARE(g.fixedCols(), 0);
        v.w->mnuFixedNames->userClick();
        QCOMPARE(g.fixedCols(), 1);
        QVERIFY(v.w->mnuFixedNames->Checked());

        // Ctrl+G and the button: the lines, the button and the check mark agree each time.
        auto agree = [&](bool on) {
            return g.gridLines() == on && v.w->GridOn3D1.Value() == on && v.w->mnuGrid->Checked() == on;
        };
        QVERIFY(agree(true));
        v.w->mnuGrid->userClick();
        QVERIFY(agree(false));
        v.w->GridOn3D1.userClick();
        QVERIFY(agree(true));
        v.w->GridOn3D1.userClick();
        QVERIFY(agree(false));
        v.w->mnuGrid->userClick();
        QVERIFY(agree(true));
        // The fixed parts and the grid lines are ways of viewing the report, so switching them
        // does not count as an edit.
        QVERIFY(!v.w->ReportEdited());
    }

    // Copied cells are joined by tabs and rows by a single line feed, with none after the last
    // row. Leading spaces in the cells are kept, as in " 2" and " 20".
    void copyingTheSelection()
    {
        Viewer v;
        v.inFront();
        v.grid().select(2, 1, 3, 2);
        // With names and headings fixed, Copy shows this hint, so an answer has to be waiting. The
        // pending count below proves that it was shown.
        v.t.prompts().answerMsg(Answer::OK,
                                "To copy names or headings set Fixed Names and Fixed Headings off. See [Table] menu");
        v.w->mnuCopy[0]->userClick();
        QCOMPARE(v.t.prompts().pending(), 0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" 2\t 20\n 3\t 30"));
        QCOMPARE(v.w->panelStatus.Caption(), QStringLiteral("Copying the selected text to the clipboard"));
        QVERIFY(!v.w->ReportEdited());
    }

    // Ctrl+Ins and Shift+Ins, which the Edit menu names, copy the grid's selection and paste
    // into it as the menu's Copy and Paste do.
    void copyAndPasteKeysInTheGrid()
    {
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        // Key events are sent to the focus widget, so the main window has to be active before the
        // grid can be given the focus.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        v.inFront();
        v.w->GridStats.setFocus();
        // The focus may land on the grid widget or on a child inside it, and focusWidget() is null
        // while nothing has the focus, hence the test for null first. The macro keeps trying until
        // the condition holds or its time runs out.
        QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == &v.w->GridStats ||
                                                    v.w->GridStats.isAncestorOf(QApplication::focusWidget())));
        GridModel &g = v.grid();
        g.select(2, 1, 3, 2);
        v.t.prompts().answerMsg(Answer::OK,
                                "To copy names or headings set Fixed Names and Fixed Headings off. See [Table] menu");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(v.t.prompts().pending(), 0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" 2\t 20\n 3\t 30"));

        // Replaces what the copy left behind, so the pasted "a" and "b" cannot be mistaken for the
        // cells copied a moment ago.
        QApplication::clipboard()->setText(QStringLiteral("a\tb"));
        g.select(2, 2, 2, 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(v.row(2), names({"P2", " 2", "a", "b", "n2"}));
        QVERIFY(v.w->ReportEdited());
    }

    void copyingTheTableTakesEveryCell()
    {
        Viewer v;
        v.inFront();
        // A single cell is selected beforehand to show that the command copies the table and not
        // the current selection.
        v.grid().select(2, 2, 2, 2);
        // Width 1 is how a hidden column looks. The Notes column must still appear in the copied
        // text.
        v.grid().setColWidth(4, 1);
        v.w->mnuSelectAll->userClick();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), QStringLiteral("Player\t#\tYds\tCarry/G\tNotes"));
        // Empty cells keep their tabs: the Total row has no # and no Notes, which gives two tabs
        // after "Total" and one at the end of the line.
        QCOMPARE(lines.last(), QStringLiteral("Total\t\t 360\t 36\t"));
        QCOMPARE(lines[1], QStringLiteral("P1\t 1\t 10\t 1\tn1"));
        // Nothing was fixed while it copied; afterwards the switches hold again.
        QVERIFY(v.t.prompts().shown().isEmpty());
        QCOMPARE(v.grid().fixedRows(), 1);
        QCOMPARE(v.grid().fixedCols(), 1);
    }

    // When a heading box has the focus, the copy takes the text selected in that box, even though
    // the command also selects the whole grid. The second half puts the focus in txtHeadings,
    // where Copy takes the grid's selection.
    void copyingFromAHeadingBoxCopiesItsText()
    {
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        v.inFront();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        TextBox &box = v.w->currentHeadingBox();
        box.setText(QStringLiteral("Rushing Leaders"));
        box.widget()->setFocus();
        QCoreApplication::processEvents();
        // Set after the waiting events have run, so a focus handler among them can no longer
        // replace the value.
        v.w->txtStats[2]->setTag(QStringLiteral("ON"));
        box.setSelStart(0);
        // Seven characters from position 0 of "Rushing Leaders" give "Rushing", which shows that
        // the box's selection is copied and not its full text.
        box.setSelLength(7);

        v.w->mnuSelectAll_Click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Rushing"));
        QVERIFY(v.t.prompts().shown().isEmpty());
        // The fixed parts went off and on again, and the whole grid stays selected.
        QCOMPARE(v.grid().fixedRows(), 1);
        QCOMPARE(v.grid().selEndRow(), v.grid().rows() - 1);
        QCOMPARE(v.grid().selEndCol(), v.grid().cols() - 1);

        // The key box is no heading box: Copy takes the grid.
        v.w->txtHeadings.setVisible(true);
        v.w->txtHeadings.widget()->setFocus();
        QCoreApplication::processEvents();
        v.w->txtStats[2]->setTag(QStringLiteral("Head"));
        // With nothing fixed, column 0 can be part of the selection, and Copy runs here without a
        // scripted hint.
        v.setFixed(false, false);
        v.grid().select(1, 0, 1, 1);
        v.w->mnuCopy_Click(0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("P1\t 1"));
    }

    // The three kinds of line end must produce the same two rows of two cells. The first two texts
    // close with a line end and the third does not, so a closing line end must not add an empty
    // row.
    void pastingIntoTheGrid_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("CR LF") << "a\tb\r\nc\td\r\n";
        QTest::newRow("LF") << "a\tb\nc\td\n";
        QTest::newRow("CR") << "a\tb\rc\td";
    }
    void pastingIntoTheGrid()
    {
        QFETCH(QString, clipboard);
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        v.inFront();
        v.w->GridStats.setFocus();
        QCoreApplication::processEvents();
        QApplication::clipboard()->setText(clipboard);
        GridModel &g = v.grid();
        // The block covers three rows: the pasted text fills two and leaves the third.
        g.select(2, 2, 4, 3);
        // Index 2 of this menu array is Paste; index 0 is Copy.
        v.w->mnuCopy[2]->userClick();
        QCOMPARE(v.row(2), names({"P2", " 2", "a", "b", "n2"}));
        QCOMPARE(v.row(3), names({"P3", " 3", "c", "d", "n3"}));
        QCOMPARE(v.row(4), names({"P4", " 4", " 40", " 4", "n4"}));
        QVERIFY(v.w->ReportEdited());
    }

    // A block copied from a spreadsheet (Windows line ends, one at the end, accented names) and
    // pasted with Edit > Paste onto one selected cell lands whole from that cell on, as far as
    // the grid reaches; the cells around it stay.
    void aBlockPastedOnOneCellLandsWhole_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("row2");
        QTest::addColumn<QStringList>("row3");
        QTest::addColumn<QStringList>("row4");
        QTest::newRow("inside") << 2 << 2 << QStringList{"P2", " 2", "Jos\u00e9", "12", "n2"}
                                << QStringList{"P3", " 3", "Ren\u00e9e", "7", "n3"} << QStringList{"P4", " 4", " 40", " 4", "n4"};
        // Column 4 is the last one, so only the first cell of each pasted row fits. The 12 and the
        // 7 are dropped and do not wrap round to the next row.
        QTest::newRow("at the right edge") << 3 << 4 << QStringList{"P2", " 2", " 20", " 2", "n2"}
                                           << QStringList{"P3", " 3", " 30", " 3", "Jos\u00e9"}
                                           << QStringList{"P4", " 4", " 40", " 4", "Ren\u00e9e"};
    }
    void aBlockPastedOnOneCellLandsWhole()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        v.inFront();
        v.w->GridStats.setFocus();
        QCoreApplication::processEvents();
        QApplication::clipboard()->setText(QStringLiteral("Jos\u00e9\t12\r\nRen\u00e9e\t7\r\n"));
        v.grid().select(row, col, row, col);
        v.w->mnuCopy[2]->userClick();
        // QTEST compares with the named column of the current data row, so the expected rows need
        // no QFETCH.
        QTEST(v.row(2), "row2");
        QTEST(v.row(3), "row3");
        QTEST(v.row(4), "row4");
        // The selection is the block's two rows: the closing line end opens none.
        QCOMPARE(v.grid().selEndRow(), row + 1);
        QVERIFY(v.w->ReportEdited());
    }

    // With Fixed Headings off a heading can be pasted over: Save and the exports write the new
    // heading, without a sort's mark, and the sort list names it.
    void aPastedHeadingIsSaved_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading"); // the line of headings as written
        QTest::newRow("Save As") << int(SaveReportMode::SaveAs) << "mine.sts" << "Player\t#\tRush Yards\tCarries\tNotes\t";
        QTest::newRow("text") << int(SaveReportMode::Text) << "mine.txt" << "Player\t#\tRush Yards\tCarries\tNotes\t";
        QTest::newRow("comma") << int(SaveReportMode::Comma) << "mine.csv"
                               << "\"Player\",\"#\",\"Rush Yards\",\"Carries\",\"Notes\"";
    }
    void aPastedHeadingIsSaved()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(QString, heading);
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.show();
        QApplication::setActiveWindow(&main);
        v.inFront();
        // Row 0 can be selected and pasted over only while the headings are not fixed; the names
        // stay fixed, as column 0 is not touched.
        v.setFixed(false, true);
        // Sorted by Yds, so its heading carries the mark while it is pasted over.
        v.w->cmbSort.userChoose(2);
        // The sort's progress box has come and gone: the user clicks into the grid again.
        QApplication::setActiveWindow(&main);
        v.w->GridStats.setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(v.grid().textMatrix(0, 2), QStringLiteral("*Yds"));
        QApplication::clipboard()->setText(QStringLiteral("Rush Yards\tCarries"));
        v.grid().select(0, 2, 0, 3);
        v.w->mnuCopy[2]->userClick();
        QCOMPARE(v.row(0), names({"Player", "#", "Rush Yards", "Carries", "Notes"}));

        answerFileDialog(v.t, v.t.dataFolder(), file);
        // The two exports finish with a message that needs an answer. Save As shows none, and
        // queuing one for it would leave the pending count at 1.
        if (mode != int(SaveReportMode::SaveAs))
            v.t.prompts().answerMsg(Answer::OK, "Export Complete");
        v.w->SaveStatReport(SaveReportMode(mode));
        QCOMPARE(v.t.prompts().pending(), 0);
        const QStringList lines = linesOf(readBytes(v.t.dataFolder() + file));
        QVERIFY2(lines.contains(heading), qPrintable(lines.join('|')));
        QCOMPARE(v.w->cmbSort.List(2), QStringLiteral("Rush Yards"));
        QCOMPARE(v.row(0), names({"Player", "#", "Rush Yards", "Carries", "Notes"}));
    }

    void clickShowsTheGridFormatOnTheToolbar()
    {
        Viewer v;
        GridModel &g = v.grid();
        g.setColAlignment(2, GridModel::AlignCenter);
        g.setColAlignment(3, GridModel::AlignRight);
        g.setFontName(QStringLiteral("Courier"));
        g.setFontSize(8.25);
        g.setFontBold(true);
        g.setFontItalic(false);
        // The selection mixes a centred column 2 with a right-aligned column 3. Button 1 stands
        // for right alignment, so it alone must be down.
        g.select(2, 2, 3, 3);
        g.raiseClick();
        // The last selected column's alignment counts.
        QVERIFY(v.w->Align3D1[1]->Value());
        QVERIFY(!v.w->Align3D1[0]->Value() && !v.w->Align3D1[2]->Value());
        QVERIFY(v.w->FontBold3D1.Value());
        QVERIFY(!v.w->FontItalic3D1.Value());
        QVERIFY(!v.w->FontUnderline3D1.Value());
        QCOMPARE(v.w->cmbFonts[0]->Text(), QStringLiteral("Courier"));
        // The size box shows a whole number: 8.25 appears as "8".
        QCOMPARE(v.w->cmbFonts[1]->Text(), QStringLiteral("8"));
    }

    // x and y are twips from the grid's top left corner, and leftCol is the first column shown
    // after the fixed ones. With the names fixed, column 0 ends at 1000 and the columns after it
    // are 1020 wide, so unscrolled they end at 2020, 3040, 4060 and 5080.
    void headingTips_data()
    {
        QTest::addColumn<bool>("fixedNames");
        QTest::addColumn<int>("leftCol");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("tip");
        // Widths 1000 each; a border adds 20 twips to every scrolling column.
        QTest::newRow("name column") << true << 1 << 500.0 << 100.0 << "";
        QTest::newRow("uniform number") << true << 1 << 1500.0 << 100.0 << "Uniform Number";
        // 1000 for the names plus 1000 and a border of 20 makes 2020. The right edge belongs to
        // its own column, so 2020 is still # and 2021 is already Yds.
        QTest::newRow("right edge of the number column") << true << 1 << 2020.0 << 100.0 << "Uniform Number";
        QTest::newRow("past it by the border") << true << 1 << 2021.0 << 100.0 << "Rushing Yards";
        QTest::newRow("highest code wins") << true << 1 << 2500.0 << 100.0 << "Rushing Yards";
        QTest::newRow("sorted mark") << true << 1 << 3500.0 << 100.0 << "Sorted: Carries/Game";
        // Column 4 is headed "yds" for this test, which does not match the short heading "Yds"
        // because letter case counts.
        QTest::newRow("no stat") << true << 1 << 4500.0 << 100.0 << "";
        QTest::newRow("right of every column") << true << 1 << 9000.0 << 100.0 << "";
        QTest::newRow("below the heading row") << true << 1 << 1500.0 << 300.0 << "";
        // Scrolled to column 3, the grid shows Carry/G directly after the fixed names, so x = 1500
        // now falls on it and not on #.
        QTest::newRow("scrolled") << true << 3 << 1500.0 << 100.0 << "Sorted: Carries/Game";
        QTest::newRow("names not fixed") << false << 0 << 1500.0 << 100.0 << "Uniform Number";
    }
    void headingTips()
    {
        QFETCH(bool, fixedNames);
        QFETCH(int, leftCol);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, tip);
        Viewer v;
        StatHead &head = v.t.app().record<StatTables>().head;
        // Codes 11 and 211 share the short heading "Yds" but have different long ones, so the tip
        // reveals which code was chosen: the higher one, with "Rushing Yards".
        head.setText(11, StatHead::ShortColumn, QStringLiteral("Yds"));
        head.setText(11, StatHead::LongColumn, QStringLiteral("Yards"));
        head.setText(211, StatHead::ShortColumn, QStringLiteral("Yds"));
        head.setText(211, StatHead::LongColumn, QStringLiteral("Rushing Yards"));
        head.setText(201, StatHead::ShortColumn, QStringLiteral("Carry/G"));
        head.setText(201, StatHead::LongColumn, QStringLiteral("Carries/Game"));
        v.setFixed(true, fixedNames);
        GridModel &g = v.grid();
        // Writes the sort mark straight into the cell. The lookup has to ignore the "*" to find
        // Carry/G, and the tip then starts with "Sorted: ".
        g.setTextMatrix(0, 3, QStringLiteral("*Carry/G"));
        g.setTextMatrix(0, 4, QStringLiteral("yds"));
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 1000);
        g.setRowHeight(0, 240);
        g.setBorderStyle(1);
        g.setLeftCol(leftCol);
        // Starts with a tip already set, so the rows that expect an empty tip prove that the old
        // one is removed.
        v.w->GridStats.setToolTip(QStringLiteral("old"));
        g.raiseMouseMove(0, 0, x, y);
        QCOMPARE(v.w->GridStats.toolTip(), tip);
        // Without hover help the status line keeps its text.
        QVERIFY(!v.w->panelStatus.Caption().startsWith(QLatin1String("Double click")));
    }

    // Sets no stat headings of its own and still expects a tip for Carry/G. With hover help on,
    // the same mouse move also writes the sorting hint to the status line.
    void tipsWithoutACompiledReportUseTheDefaultHeadings()
    {
        Viewer v;
        v.t.app().record<ShellState>().session.AutoHelp = true;
        GridModel &g = v.grid();
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 1000);
        // Column 3 ends at 4000 without a border and at 4060 with one. As the right edge counts as
        // inside, x = 4000 falls on Carry/G either way.
        g.raiseMouseMove(0, 0, 4000.0, 100.0);
        QCOMPARE(v.w->GridStats.toolTip(), QStringLiteral("Carries/Game"));
        QCOMPARE(v.w->panelStatus.Caption(),
                 QStringLiteral("Double click on any column for sorting. Press <ctrl><a> to auto adjust grid spacing."));
    }

    void hoverHighlights()
    {
        Viewer v;
        frmListbox &w = *v.w;
        // These seven buttons must go dark together. The web-page button and the grid-lines button
        // are left out because some of the moves below leave one of them lit.
        std::vector<RibbonButton *> tools{w.Align3D1[0].get(), w.Align3D1[1].get(), w.Align3D1[2].get(),
                                          &w.AutoAdjust3D1,     &w.FontBold3D1,       &w.FontItalic3D1,
                                          &w.FontUnderline3D1};
        // Lights everything before a move, so a button found dark afterwards was switched off by
        // the handler under test.
        auto lightAll = [&] {
            for (RibbonButton *b : tools)
                b->setHoverHighlight(true);
            w.GroupPushHTML.setHoverHighlight(true);
            w.GridOn3D1.setHoverHighlight(true);
        };
        auto toolsLit = [&] {
            return std::any_of(tools.begin(), tools.end(), [](RibbonButton *b) { return b->HoverHighlight(); });
        };

        lightAll();
        // Switched off again so that the handler itself has to light the button the mouse is over.
        w.GridOn3D1.setHoverHighlight(false);
        w.GridOn3D1_MouseMove();
        QVERIFY(w.GridOn3D1.HoverHighlight() && !w.GroupPushHTML.HoverHighlight() && !toolsLit());
        QVERIFY(w.panelStatus.Caption() != QLatin1String("Turn on/off the lines in the stat grid"));
        v.t.app().record<ShellState>().session.AutoHelp = true;
        w.GridOn3D1.onMouseMove(0, 0, 10, 10);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Turn on/off the lines in the stat grid"));

        // The grid and the toolbar's background leave the web-page button lit.
        for (auto move : {std::function<void()>([&] { v.grid().raiseMouseMove(0, 0, 10.0, 500.0); }),
                          std::function<void()>([&] { w.pctSort.onMouseMove(0, 0, 5, 5); })}) {
            lightAll();
            move();
            QVERIFY(w.GroupPushHTML.HoverHighlight() && !w.GridOn3D1.HoverHighlight() && !toolsLit());
        }
    }

    void focusAndThePopUpMenu()
    {
        Viewer v;
        // Gives the heading focus a value first, so the empty result after the grid receives the
        // focus shows that it was cleared.
        v.w->txtStats[2]->setTag(QStringLiteral("ON"));
        v.grid().raiseGotFocus();
        QCOMPARE(v.w->HeadingFocus(), QString());

        QMenu *table = v.w->mnuTable->submenu();
        // A left click must leave the Table menu closed; only the right button opens it, as the
        // submenu that also holds the delete command.
        v.grid().raiseMouseDown(GridModel::LeftButton, 0, 300.0, 300.0);
        QVERIFY(!table->isVisible());
        v.grid().raiseMouseDown(GridModel::RightButton, 0, 300.0, 300.0);
        QVERIFY(table->isVisible());
        QVERIFY(table->actions().contains(v.w->mnuHideColumn[2]->action()));
        table->close();
    }

    // Deletes rows 3 to 5, hides column 3 and turns the grid lines off, then saves a picture of
    // the viewer. The picture is not compared with anything; the test checks that the viewer lies
    // inside the MDI area and that the file could be written.
    void screenshotAfterEditing()
    {
        Viewer v;
        Mainmenu &main = v.t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        GridModel &g = v.grid();
        g.select(3, 2, 5, 2);
        v.w->mnuHideColumn_Click(2);
        g.select(1, 3, 1, 3);
        v.w->mnuHideColumn_Click(0);
        v.w->mnuGrid_Click();
        QCoreApplication::processEvents();
        // Brings the widget up to date with the model before the picture is taken.
        v.w->GridStats.sync();
        QVERIFY(main.mdiArea()->rect().contains(v.w->subWindow()->geometry()));
        // Saving an image does not create folders, so the target folder is made first; mkpath also
        // succeeds if it already exists.
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(v.w->grab().save(TEST_BUILD_DIR "/screenshots/viewergrid.png"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerGrid)
#include "tst_viewergrid.moc"
