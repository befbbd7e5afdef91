/*
 * Runs the commands of PlannerTableCommands against a test host that holds the grids, the menu
 * ticks and the status line, and records the calls made to it. A test fills a grid, sets the
 * current cell or selection, calls a command and then compares the cells, the recorded calls and
 * the prompts. Answers to prompts are queued before the command that asks. Sorting and fitting let
 * the event loop turn while they work, and a timer uses those turns to read the progress box and
 * to cancel.
 */
#include "hostfixture.h"
#include "planner/plangrid.h"
#include "planner/plannertable.h"
#include "platform/combobox.h"
#include "platform/label.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "shell/frmstatus.h"
#include "testapp.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <functional>

// The Table and Edit menu commands on a planner grid: row moves and the sideways scroll, deleting
// rows, the clipboard, auto numbering, the time chain and the numbers on the grid, sorting with
// the progress box, and fitting the columns.
namespace {

// A test host with the commands on it; grid 1 is the current sheet's.
struct Fixture {
    // The order of the members matters: the host takes the application from `t`, and the commands
    // take the host. They are destroyed in the reverse order.
    TestApp t;
    TestPlannerHost host{t.app()};
    PlannerTableCommands table{host};

    Fixture()
    {
        // Calls that reach the host come back to the same command object. The lambdas hold `this`,
        // so a Fixture must stay where it was built and not be copied.
        host.onMove = [this](int index) { table.mnuMove_Click(index); };
        host.onRecalcPlanTimes = [this] { table.RecalcPlanTimes(); };
        host.onRenumberRows = [this] { table.RenumberRows(); };
        host.onDblClick = [this] { table.StatGrid_DblClick(); };
    }

    GridModel &grid(int sheet = 1) { return host.grid(sheet); }

    // Fills a grid from rows of TAB-separated cells, the first row the headings, one fixed row.
    void fill(const QStringList &rows, int sheet = 1)
    {
        // The longest row sets the number of columns, so shorter rows are allowed and an empty
        // list of rows still gives one column.
        PlanSheet s;
        int cols = 1;
        for (const QString &row : rows)
            cols = std::max(cols, int(row.split(QLatin1Char('\t')).size()));
        s.setColumnCount(cols);
        s.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            s.pasteRow(r, rows[r].split(QLatin1Char('\t')));
        GridModel &g = grid(sheet);
        PlanGrid::loadGrid(g, s);
        // Set after the load, so that the heading row ends up fixed whatever the load did.
        g.setFixedRows(1);
    }

    // Column c of the data rows, joined with "|".
    QString column(int c, int sheet = 1)
    {
        // An empty cell leaves nothing between the bars and a cell with one blank leaves a blank.
        // "Pass||Run" and "Pass| |Run" are therefore different results, and the tests rely on
        // that.
        QStringList out;
        for (int r = 1; r < grid(sheet).rows(); ++r)
            out << grid(sheet).textMatrix(r, c);
        return out.join(QLatin1Char('|'));
    }

    // Sets both the current cell and a selection of just that cell, so that a command finds the
    // same row by either.
    void place(int row, int col)
    {
        grid().setRow(row);
        grid().setCol(col);
        grid().select(row, col, row, col);
    }

    // Keyboard focus is only given inside the active window, so tests that look at the focus need
    // this first. It returns false when the window does not become active in time.
    bool activate()
    {
        host.panel.show();
        host.panel.activateWindow();
        return QTest::qWaitForWindowActive(&host.panel);
    }
};

// Runs `step` each time the event loop turns (the commands let it turn between their steps).
class EveryTurn {
public:
    // The step runs from inside the command under test, during its event processing. What the step
    // refers to must live until stop() is called or this object is gone.
    explicit EveryTurn(std::function<void()> step)
    {
        // The timer is also the context object, so the connection ends together with it.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(step));
        // An interval of 0 fires whenever the event loop has handled its waiting events.
        m_timer.start(0);
    }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
};

// Only the first row has a start and no row has an end, which leaves the rest for the time chain.
// Row 3 has neither minutes nor activity, to show how empty cells are treated.
const QStringList Practice{"#\tMin\tStartTime\tEndTime\tActivity", "1\t30\t12:00 PM\t\tStretch",
                           "2\t45\t\t\tPass", "3\t\t\t\t", "4\t10\t\t\tRun"};

} // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every table row. The clipboard is shared by the
    // whole process, so a text left by one test could otherwise reach the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    // ---- row moves

    void rowMoves_data()
    {
        // Index 0 moves a row up and 1 moves it down. The end column depends on numbering: 0 when
        // the rows are renumbered, 4, the last one, when they are not.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("autoNumber");
        QTest::addColumn<QString>("activities");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<int>("endCol");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("message");
        QTest::newRow("up, numbered") << 0 << 3 << true << "Stretch| |Pass|Run" << "1|2|3|4" << 2 << 0 << false << false;
        // The same move as above without numbering. The number goes along with its row, so 2 and 3
        // change places.
        QTest::newRow("up, numbers travel")
            << 0 << 3 << false << "Stretch| |Pass|Run" << "1|3|2|4" << 2 << 4 << false << false;
        QTest::newRow("down") << 1 << 1 << true << "Pass|Stretch| |Run" << "1|2|3|4" << 2 << 0 << false << false;
        QTest::newRow("up from row 1") << 0 << 1 << false << "Stretch|Pass| |Run" << "1|2|3|4" << 1 << 4 << true
                                        << false;
        // Only a move down past the end also shows a message; a move up from row 1 is refused on
        // the status line alone.
        QTest::newRow("down from the last") << 1 << 4 << true << "Stretch|Pass| |Run" << "1|2|3|4" << 4 << 0 << true
                                             << true;
    }
    void rowMoves()
    {
        QFETCH(int, index);
        QFETCH(int, row);
        QFETCH(bool, autoNumber);
        Fixture f;
        f.fill(Practice);
        f.host.autoNumber = autoNumber;
        // Scrolled sideways beforehand, so that the check of leftCol at the end can show that the
        // move did not change the view.
        f.grid().setLeftCol(2);
        f.place(row, 1);
        QString editorAt;
        // Notes the current cell at the moment the editor is asked for, which shows that the cell
        // was already set by then.
        f.host.onStatGridClick = [&] { editorAt = QStringLiteral("%1,%2").arg(f.grid().row()).arg(f.grid().col()); };
        QFETCH(bool, message);
        if (message)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("To add new lines press the down arrow on the keyboard "
                                                                "or click in the right most cell and press ENTER"));

        f.table.mnuMove_Click(index);

        QFETCH(QString, activities);
        QFETCH(QString, numbers);
        QFETCH(int, endRow);
        QFETCH(int, endCol);
        QFETCH(bool, refused);
        // The whole row moved; the empty cells got one blank, the row in its new place included.
        QCOMPARE(f.column(4), activities);
        QCOMPARE(f.column(0), numbers);
        for (int r = 0; r < f.grid().rows(); ++r)
            for (int c = 0; c < f.grid().cols(); ++c)
                QVERIFY2(!f.grid().textMatrix(r, c).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
        // A refused move also brings the editor back, in the row where it began.
        QCOMPARE(editorAt, QStringLiteral("%1,%2").arg(endRow).arg(endCol));
        QCOMPARE(f.host.statusLine, refused ? QStringLiteral(" Could not move row past the end of the grid") : QString());
        QCOMPARE(f.t.prompts().messages().size(), message ? 1 : 0);
        // No queued answer may be left over, which proves that the expected message really
        // appeared.
        QCOMPARE(f.t.prompts().pending(), 0);
        // The editor comes last; the move marks nothing itself.
        QCOMPARE(f.host.calls.last(), QStringLiteral("StatGrid_Click"));
        QVERIFY(!f.host.calls.contains(QStringLiteral("MarkPlanEdited")));
        QCOMPARE(f.grid().leftCol(), 2);
        QCOMPARE(f.grid().fixedRows(), 1);
    }

    void aSheetOfOneRowMovesNeither()
    {
        Fixture f;
        f.fill({"#\tName", "1\tAl"});
        f.place(1, 1);
        f.table.mnuMove_Click(0);
        QCOMPARE(f.host.statusLine, QStringLiteral(" Could not move row past the end of the grid"));
        // Only the beginning of the message is queued here; rowMoves has the whole text.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("To add new lines"));
        // Cleared so that the next check cannot pass on the text left by the move up.
        f.host.statusLine.clear();
        f.table.mnuMove_Click(1);
        QCOMPARE(f.host.statusLine, QStringLiteral(" Could not move row past the end of the grid"));
        QCOMPARE(f.column(1), QStringLiteral("Al"));
        // The hidden column moves do nothing at all.
        f.host.calls.clear();
        f.table.mnuMove_Click(2);
        QVERIFY(f.host.calls.isEmpty());
    }

    void theViewFollowsAMoveUp()
    {
        Fixture f;
        QStringList rows{"#\tName"};
        for (int i = 1; i < 20; ++i)
            rows << QStringLiteral("%1\tN%1").arg(i);
        f.fill(rows);
        // Row 8 is well inside the view, so the top row goes from 5 to 4 because of the move and
        // not to bring the row into sight.
        f.grid().setTopRow(5);
        f.place(8, 1);
        f.table.mnuMove_Click(0);
        QCOMPARE(f.grid().topRow(), 4);
        QCOMPARE(f.grid().textMatrix(7, 1), QStringLiteral("N8"));
        // The move down exchanges the row but leaves the top row at 4.
        f.place(8, 1);
        f.table.mnuMove_Click(1);
        QCOMPARE(f.grid().topRow(), 4);
        // With the first data row on top there is nothing to scroll to: the top row must not go to
        // 0, which is the fixed heading row.
        f.grid().setTopRow(1);
        f.place(3, 1);
        f.table.mnuMove_Click(0);
        QCOMPARE(f.grid().topRow(), 1);
    }

    void theHeadingsMoveWhileTheyAreEdited()
    {
        Fixture f;
        f.fill({"#\tName", "1\tAl", "2\tBo"});
        // With the headings switched to editing and no fixed row, row 0 can be moved like the
        // others. Numbering is off, so no numbers are written over the texts.
        f.host.headings = false;
        f.host.autoNumber = false;
        f.grid().setFixedRows(0);
        f.place(0, 1);
        f.table.mnuMove_Click(0);
        QCOMPARE(f.host.statusLine, QStringLiteral(" Could not move row past the end of the grid"));
        f.place(0, 1);
        // The headings change places with row 1 and the current row follows them. The fixed rows
        // must stay at 0, or the row now on top could no longer be edited.
        f.table.mnuMove_Click(1);
        QCOMPARE(f.grid().textMatrix(0, 1), QStringLiteral("Al"));
        QCOMPARE(f.grid().textMatrix(1, 1), QStringLiteral("Name"));
        QCOMPARE(f.grid().fixedRows(), 0);
        QCOMPARE(f.grid().row(), 1);
    }

    void theRowSpinnerRechainsAPracticePlan()
    {
        // The editor's spinner runs the move through the host, then the chain.
        Fixture f;
        f.fill(Practice);
        // Gives every row its start and end first, so that the move has old times to carry along,
        // which the second chain has to replace.
        f.table.RecalcPlanTimes();
        f.place(2, 1);
        f.host.mnuMove_Click(0);
        // Counts on from 12:00 PM with the minutes in their new order: 45 make 12:45 PM, 30 make
        // 1:15 PM, the blank adds nothing, and 10 make 1:25 PM.
        f.host.RecalcPlanTimes();
        QCOMPARE(f.column(1), QStringLiteral("45|30| |10"));
        // The practice still starts when it did: the first row's start stays in the first row.
        QCOMPARE(f.column(2), QStringLiteral("12:00 PM|12:45 PM|1:15 PM|1:15 PM"));
        QCOMPARE(f.column(3), QStringLiteral("12:45 PM|1:15 PM|1:15 PM|1:25 PM"));
    }

    void theScrollBarShowsItsColumnFirst()
    {
        Fixture f;
        f.fill(Practice);
        QVERIFY(f.activate());
        // The range goes far beyond the five columns, so that the value 30 below can be set at
        // all.
        f.host.scroll->setMax(40);
        f.host.scroll->onChange = [&] { f.table.HScroll1_Change(); };
        // Setting the value runs onChange, and with it the command, before the next line.
        f.host.scroll->setValue(3);
        QCOMPARE(f.grid().leftCol(), 3);
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("hideCellEditor")});
        // The focus may be on the grid or on a widget inside it.
        QVERIFY(f.host.statGrid(1).isAncestorOf(QApplication::focusWidget()));
        // A column the grid does not have: the editor stays hidden, the view where it was.
        f.host.scroll->setValue(30);
        QCOMPARE(f.grid().leftCol(), 3);
        // The editor is hidden before the column is tested, so the second change adds a call even
        // though the view stays.
        QCOMPARE(f.host.calls.size(), 2);
    }

    // ---- delete

    void deletes_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("one") << 2 << 2 << "A|C|D|E" << "1|3|4|5";
        QTest::newRow("several selected") << 2 << 3 << "A|D|E" << "1|4|5";
        QTest::newRow("the last") << 5 << 5 << "A|B|C|D" << "1|2|3|4";
        // A grid keeps at least one data row: with all five selected, four are removed and E stays
        // with its number.
        QTest::newRow("every data row: the last stays") << 1 << 5 << "E" << "5";
    }
    void deletes()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        Fixture f;
        f.fill({"#\tName", "1\tA", "2\tB", "3\tC", "4\tD", "5\tE"});
        // The command works on the selected range of rows, so no current cell is set.
        f.grid().select(first, 1, last, 1);
        f.table.mnuDeleteRow_Click();
        QFETCH(QString, left);
        QCOMPARE(f.column(1), left);
        // Not renumbered until the next move, sort or sheet switch; but the plan is changed.
        QFETCH(QString, numbers);
        QCOMPARE(f.column(0), numbers);
        QVERIFY(f.host.tag.endsWith(QLatin1String(" (edited)")));
        QVERIFY(f.host.calls.contains(QStringLiteral("hideCellEditor")));
        QCOMPARE(f.grid().textMatrix(0, 1), QStringLiteral("Name"));
    }

    void theLastRowStays()
    {
        Fixture f;
        f.fill({"#\tName"});
        // With the headings alone the command ends at this message: it neither hides the editor
        // nor marks the plan as edited.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can't delete the last row"));
        f.table.mnuDeleteRow_Click();
        QCOMPARE(f.grid().rows(), 1);
        QCOMPARE(f.grid().textMatrix(0, 1), QStringLiteral("Name"));
        QCOMPARE(f.host.tag, QStringLiteral("/plans/untitled.pln"));
        QVERIFY(f.host.calls.isEmpty());
    }

    void aDeleteScrollsUpOneAndFixesTheHeadings()
    {
        Fixture f;
        QStringList rows{"#\tName"};
        for (int i = 1; i < 20; ++i)
            rows << QStringLiteral("%1\tN%1").arg(i);
        f.fill(rows);
        // The top row moves up by one with the delete, from 6 to 5. Of the 20 rows, headings
        // included, 19 are left.
        f.grid().setTopRow(6);
        f.grid().select(8, 1, 8, 1);
        f.table.mnuDeleteRow_Click();
        QCOMPARE(f.grid().topRow(), 5);
        QCOMPARE(f.grid().rows(), 19);

        f.grid().setTopRow(1);
        // Shows that a delete puts the heading row back as a fixed row, and that a top row of 1 is
        // not scrolled up any further.
        f.grid().setFixedRows(0);
        f.grid().select(3, 1, 3, 1);
        f.table.mnuDeleteRow_Click();
        QCOMPARE(f.grid().fixedRows(), 1);
        QCOMPARE(f.grid().topRow(), 1);
    }

    // ---- clipboard and numbering

    void theClipboardWorksOnTheFocusedBox()
    {
        Fixture f;
        TextBox box(&f.host.panel);
        // The second argument gives a box of several lines, which is what lets the notes keep
        // their line breaks below.
        TextBox notes(&f.host.panel, true);
        ComboBox list(&f.host.panel);
        int boxChanges = 0, listChanges = 0;
        box.onChange = [&] { ++boxChanges; };
        list.onChange = [&] { ++listChanges; };
        QVERIFY(f.activate());
        QClipboard *clip = QGuiApplication::clipboard();

        box.setText(QStringLiteral("Stretch well"));
        box.widget()->setFocus();
        // Reset after the text was set, so that only changes made by the commands are counted.
        boxChanges = 0;
        box.setSelStart(0);
        box.setSelLength(7);
        // Index 1 copies, 2 cuts and 3 pastes, into or from the box that has the focus.
        f.table.mnuCopyPaste_Click(1);
        QCOMPARE(clip->text(), QStringLiteral("Stretch"));
        QCOMPARE(boxChanges, 0);
        // The cut takes the seven selected characters and leaves the blank before "well", with a
        // single change reported.
        f.table.mnuCopyPaste_Click(2);
        QCOMPARE(box.Text(), QStringLiteral(" well"));
        QCOMPARE(boxChanges, 1);
        // Position 5 is the end of " well", so the paste appends there.
        box.setSelStart(5);
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(box.Text(), QStringLiteral(" wellStretch"));
        QCOMPARE(boxChanges, 2);
        // A one-line box takes a pasted TAB or line break as a blank.
        clip->setText(QStringLiteral("a\tb\r\nc"));
        // The five characters of " well" are replaced. The TAB becomes one blank, and the carriage
        // return and the line feed one each, which gives "a b  c" with two blanks before the c.
        box.setSelStart(0);
        box.setSelLength(5);
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(box.Text(), QStringLiteral("a b  cStretch"));
        // Nothing selected: Copy leaves an empty clipboard; an empty clipboard pastes away the selection.
        box.setSelStart(0);
        f.table.mnuCopyPaste_Click(1);
        QCOMPARE(clip->text(), QString());
        // Selects "a b  c", six characters. The clipboard was emptied by the copy above, so the
        // paste only removes them.
        box.setSelLength(6);
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(box.Text(), QStringLiteral("Stretch"));

        // The notes keep their line breaks.
        notes.widget()->setFocus();
        clip->setText(QStringLiteral("one\r\ntwo"));
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(notes.Text(), QStringLiteral("one\r\ntwo"));

        // The list's edit part, with its change handling.
        list.widget()->setFocus();
        clip->setText(QStringLiteral("Coach Al"));
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(list.Text(), QStringLiteral("Coach Al"));
        // One paste counts as one change, although it puts in eight characters.
        QCOMPARE(listChanges, 1);

        // The grid holds no text box: Copy and Cut leave the clipboard empty, Paste changes nothing.
        f.fill(Practice);
        // Takes the focus away from the boxes, so the commands find no text to work on.
        f.host.statGrid(1).setFocus();
        f.table.mnuCopyPaste_Click(2);
        QCOMPARE(clip->text(), QString());
        clip->setText(QStringLiteral("x"));
        f.table.mnuCopyPaste_Click(3);
        QCOMPARE(f.column(4), QStringLiteral("Stretch|Pass||Run"));
    }

    void autoNumberToggles()
    {
        Fixture f;
        f.fill({"#\tName", "7\tAl", "3\tBo"});
        // Numbering is on in a new fixture, so the first click turns it off and the second turns
        // it on again.
        f.table.mnuAutoNumber_Click();
        QVERIFY(!f.host.autoNumber);
        f.table.mnuAutoNumber_Click();
        QVERIFY(f.host.autoNumber);
        // Nothing is renumbered then.
        QCOMPARE(f.column(0), QStringLiteral("7|3"));
    }

    void theChainAndTheNumbersOnTheGrid()
    {
        Fixture f;
        f.fill(Practice);
        f.place(2, 4);
        // Each start is the end of the row before: 12:00 PM and 30 minutes make 12:30 PM, 45 more
        // 1:15 PM. Row 3 has no minutes and ends when it starts, and row 4 ends at 1:25 PM.
        f.table.RecalcPlanTimes();
        QCOMPARE(f.column(2), QStringLiteral("12:00 PM|12:30 PM|1:15 PM|1:15 PM"));
        QCOMPARE(f.column(3), QStringLiteral("12:30 PM|1:15 PM|1:15 PM|1:25 PM"));
        // The chain leaves the empty activity empty, where a row move would have put a blank into
        // it.
        QCOMPARE(f.column(4), QStringLiteral("Stretch|Pass||Run"));
        // The current cell must be where the user left it, as the chain is also run while the grid
        // is being edited.
        QCOMPARE(f.grid().row(), 2);
        QCOMPARE(f.grid().col(), 4);

        // A wrong number and a missing one are both replaced, since the rows are counted from 1
        // without looking at what was there.
        f.grid().setTextMatrix(1, 0, QStringLiteral("9"));
        f.grid().setTextMatrix(3, 0, QString());
        f.grid().setFixedRows(0);
        f.table.RenumberRows();
        QCOMPARE(f.column(0), QStringLiteral("1|2|3|4"));
        QCOMPARE(f.grid().fixedRows(), 1);
        QCOMPARE(f.grid().col(), 0);

        // Another heading is not numbered, but still ends with one fixed row.
        f.fill({"No.\tName", "7\tAl"}, 2);
        // The tag of the sheet makes grid 2 the current one, so the command works there and not on
        // grid 1.
        f.host.sheetTag = QStringLiteral("2");
        f.grid(2).setFixedRows(0);
        f.table.RenumberRows();
        QCOMPARE(f.column(0, 2), QStringLiteral("7"));
        QCOMPARE(f.grid(2).fixedRows(), 1);
        // A sheet of the heading row alone has no chain.
        f.fill({"#\tMin\tStartTime\tEndTime"}, 2);
        f.table.RecalcPlanTimes();
        QCOMPARE(f.grid(2).rows(), 1);
    }

    // ---- sorting

    void sorts_data()
    {
        // `tags` holds the letters a, b, c and so on in their new order, to prove that the other
        // cells moved with the sorted one.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("sorted");
        QTest::addColumn<QString>("tags");
        QTest::newRow("numbers, ascending") << "Wins" << false << QStringList{"5", "20", "", "10"} << "20|10|5|" << "b|d|a|c";
        QTest::newRow("numbers, descending") << "Wins" << true << QStringList{"5", "20", "", "10"} << "5|10|20|" << "a|d|b|c";
        QTest::newRow("negatives, descending") << "Wins" << true << QStringList{"20", "-5", "", "3"} << "-5|3|20|"
                                               << "b|d|a|c";
        QTest::newRow("texts") << "Name" << false << QStringList{"bob", "Al", "Bo", "Bod"} << "bob|Bod|Bo|Al"
                               << "a|d|c|b";
        QTest::newRow("times") << "Time" << false << QStringList{"9:00 AM", "12:00 PM", "1:30 PM"}
                               << "1:30 PM|12:00 PM|9:00 AM" << "c|b|a";
        QTest::newRow("dates, ascending") << "Date" << false << QStringList{"09/05/23", "", "08/01/23"}
                                          << "|08/01/23|09/05/23" << "b|c|a";
        QTest::newRow("dates, descending") << "Date" << true << QStringList{"09/05/23", "", "08/01/23"}
                                           << "09/05/23|08/01/23|" << "a|c|b";
    }
    void sorts()
    {
        QFETCH(QString, heading);
        QFETCH(bool, descending);
        QFETCH(QStringList, values);
        Fixture f;
        QStringList rows{QStringLiteral("#\tTag\t") + heading};
        for (int i = 0; i < values.size(); ++i)
            rows << QStringLiteral("%1\t%2\t%3").arg(i + 1).arg(QChar(u'a' + i)).arg(values[i]);
        f.fill(rows);
        // The two ticks are set as opposites, the way the menu commands leave them.
        f.host.sortAscending = !descending;
        f.host.sortDescending = descending;
        // The column of the current cell is the one sorted by; the row does not matter here.
        f.place(2, 2);
        // -1 stands for an editor that was never asked for, so that case fails the check below as
        // well as a hidden grid does.
        int editorVisible = -1;
        f.host.onStatGridClick = [&] { editorVisible = f.host.statGrid(1).isVisible() ? 1 : 0; };
        // A widget counts as visible only if its parents are shown, so without this the visibility
        // check could not succeed.
        f.host.panel.show();

        f.table.StatGrid_DblClick();

        QFETCH(QString, sorted);
        QFETCH(QString, tags);
        QCOMPARE(f.column(2), sorted);
        QCOMPARE(f.column(1), tags);
        // Numbered afresh; the heading on the status line; the grid shown again before the editor.
        const QString numbers = QStringList{"1", "2", "3", "4"}.mid(0, int(values.size())).join(QLatin1Char('|'));
        QCOMPARE(f.column(0), numbers);
        QCOMPARE(f.host.statusLine, heading);
        QCOMPARE(editorVisible, 1);
        // A sort brings back the editor and makes no other recorded call, so it does not mark the
        // plan as edited.
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("StatGrid_Click")});
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
        QCOMPARE(f.host.sortDescending, descending);
    }

    void aSortWithoutAutoNumberKeepsTheNumbersAndTheView()
    {
        Fixture f;
        QStringList rows{"#\tName"};
        // The two digits make the order of the texts agree with that of the numbers; without them
        // N10 would come before N2.
        for (int i = 1; i < 20; ++i)
            rows << QStringLiteral("%1\tN%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        f.fill(rows);
        f.host.autoNumber = false;
        f.grid().setTopRow(4);
        f.grid().setLeftCol(1);
        f.place(6, 1);
        // Each menu command ticks its own direction and clears the other one.
        f.table.mnuSortD_Click();
        QVERIFY(f.host.sortDescending && !f.host.sortAscending);
        f.table.mnuSort_Click();
        QVERIFY(f.host.sortAscending && !f.host.sortDescending);
        // Ascending puts the largest text first, and the number 19 comes along because numbering
        // is off.
        QCOMPARE(f.grid().textMatrix(1, 1), QStringLiteral("N19"));
        QCOMPARE(f.grid().textMatrix(1, 0), QStringLiteral("19"));
        QCOMPARE(f.grid().topRow(), 4);
        QCOMPARE(f.grid().leftCol(), 1);
        // The cell was placed in row 6, but after the sort the current row is the top row of the
        // view, 4. The column is kept.
        QCOMPARE(f.grid().row(), 4);
        QCOMPARE(f.grid().col(), 1);
    }

    void gamesBackRunsFirstAndTicksDescending()
    {
        Fixture f;
        f.fill({"Place\tTeam\tWins\tLoses\tTies\tGames Back", "1\tOwls\t1\t5\t0\t", "2\tHawks\t5\t1\t0\t",
                "3\tKites\t3\t3\t0\t"});
        // Counts against Hawks with 5 wins and 1 loss. Owls get (5 - 1 + 5 - 1) / 2 = 4, Kites (5
        // - 3 + 3 - 1) / 2 = 2 and Hawks 0.
        f.table.gamesBack = [](PlanSheet &sheet) {
            for (int r = 1; r < sheet.rowCount(); ++r)
                sheet.setCell(r, 5, QString::number((5 - sheet.cell(r, 2).toInt() + sheet.cell(r, 3).toInt() - 1) / 2));
        };
        f.place(1, 5);
        f.table.StatGrid_DblClick();
        QCOMPARE(f.column(1), QStringLiteral("Hawks|Kites|Owls"));
        QCOMPARE(f.column(5), QStringLiteral("0|2|4"));
        // The fewest games back come first, which is the descending order, and the ticks have to
        // show it afterwards.
        QVERIFY(f.host.sortDescending && !f.host.sortAscending);
    }

    void aCancelConfirmedKeepsTheRows()
    {
        Fixture f;
        f.fill({"#\tName", "1\tAl", "2\tBo", "3\tCy"});
        // The cancel is requested before the sort starts, so the sort finds it waiting and asks
        // about it.
        f.t.app().window<frmStatus>().cmdCancelit_Click();
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        f.place(1, 1);
        f.table.StatGrid_DblClick();
        QCOMPARE(f.column(1), QStringLiteral("Al|Bo|Cy"));
        // The request must be gone afterwards, or the next long command would find it and ask
        // again.
        QVERIFY(!CancelRequested(f.t.app()));
        QVERIFY(!f.t.app().window<frmStatus>().isVisible());
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("StatGrid_Click")});

        // No goes on.
        f.t.app().window<frmStatus>().cmdCancelit_Click();
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Cancel"));
        f.table.StatGrid_DblClick();
        // After No the sort runs to its end, with the largest text first.
        QCOMPARE(f.column(1), QStringLiteral("Cy|Bo|Al"));
        QVERIFY(!CancelRequested(f.t.app()));
    }

    void aLongSortShowsItsPassesAndStopsOnCancel()
    {
        // Dates among large numbers: the neighbours are exchanged pass after pass.
        Fixture f;
        QStringList rows{"#\tTag\tDate"};
        // Every third row holds 5000 and the others the first of their month, such as 01/01/23 and
        // 02/01/23.
        for (int i = 1; i <= 12; ++i)
            rows << QStringLiteral("%1\tt%1\t%2").arg(i).arg(i % 3 == 0 ? QStringLiteral("5000")
                                                                       : QStringLiteral("%1/01/23").arg(i, 2, 10, QLatin1Char('0')));
        f.fill(rows);
        f.host.sortAscending = false;
        f.host.sortDescending = true;
        f.place(1, 2);
        frmStatus &box = f.t.app().window<frmStatus>();
        QStringList seen;
        int nested = 0;
        // Runs inside the sort, at the points where it lets the event loop turn. Until a pass is
        // shown in the visible box it does nothing.
        EveryTurn turn([&] {
            if (!box.isVisible() || !box.lblStatus.Caption().startsWith(QLatin1String("Sorting by ")))
                return;
            seen << box.lblStatus.Caption();
            // Each showing of the progress counts once.
            box.lblStatus.setCaption(QString());
            // Acts on the second pass, when rows have already been exchanged and the sort is still
            // at work.
            if (seen.size() == 2) {
                // Another request meanwhile is refused, and so are row moves and deletes.
                f.table.mnuSort_Click();
                f.table.mnuMove_Click(1);
                f.table.mnuDeleteRow_Click();
                ++nested;
                box.cmdCancelit_Click();
            }
        });
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        f.table.StatGrid_DblClick();
        turn.stop();
        // The cancel takes effect before a third pass is shown.
        QCOMPARE(seen, (QStringList{"Sorting by Date", "Sorting by Date"}));
        QCOMPARE(nested, 1);
        // The refused ascending request must not change the tick either.
        QVERIFY(f.host.sortDescending);
        QCOMPARE(f.t.prompts().pending(), 0);
        // A row move or delete that had gone through would have left further calls here.
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("StatGrid_Click")});
        QVERIFY(!box.isVisible());
        QVERIFY(f.host.statGrid(1).isVisibleTo(&f.host.panel));
        // Part sorted, nothing lost.
        QStringList tags = f.column(1).split(QLatin1Char('|'));
        tags.sort();
        QStringList all;
        for (int i = 1; i <= 12; ++i)
            all << QStringLiteral("t%1").arg(i);
        all.sort();
        QCOMPARE(tags, all);
        // The exchanges made before the cancel stay; the rows are not put back.
        QVERIFY(f.column(1) != QStringLiteral("t1|t2|t3|t4|t5|t6|t7|t8|t9|t10|t11|t12"));
    }

    void theRightButtonOpensTheTableMenu()
    {
        Fixture f;
        // Connects the mouse events of this grid to the commands, so the events raised below reach
        // them.
        f.table.attachGrid(f.host.statGrid(1));
        f.grid().raiseMouseDown(GridModel::LeftButton, 0, 300, 300);
        QVERIFY(f.host.calls.isEmpty());
        f.grid().raiseMouseDown(GridModel::RightButton, 0, 300, 300);
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("popupTableMenu")});
        // The double click sorts.
        f.fill({"#\tName", "1\tAl", "2\tBo"});
        f.place(1, 1);
        f.grid().raiseDblClick();
        QCOMPARE(f.column(1), QStringLiteral("Bo|Al"));
    }

    // ---- column widths

    void theColumnsFitTheirTexts()
    {
        Fixture f;
        // Makes grid 2 the current sheet's, which also gives the "Grid 2" in the progress text.
        f.host.sheetTag = QStringLiteral("2");
        f.fill({"#\tA much longer heading\t\tB\tC\tD\tE\tF\tG", "1\tx\t\tshort\t\t\t\t\t",
                "2\ty\t\ta far longer entry\t\t\t\t\t"},
               2);
        GridModel &g = f.grid(2);
        // Hidden beforehand, so that the last check proves the command shows the grid itself.
        f.host.statGrid(2).setVisible(false);
        frmStatus &box = f.t.app().window<frmStatus>();
        QStringList percents;
        QString text;
        EveryTurn turn([&] {
            if (box.lblPercent.Caption().isEmpty())
                return;
            percents << box.lblPercent.Caption();
            text = box.lblStatus.Caption();
            // Each showing of the progress counts once.
            box.lblPercent.setCaption(QString());
        });
        f.table.AutoSizeColumns();
        turn.stop();
        // Nine columns give nine reports, from 0 of 8 to 8 of 8. Halves go to the even number:
        // 12.5 is shown as 12 and 37.5 as 38.
        QCOMPARE(percents.join(QLatin1Char(' ')), QStringLiteral("0% 12% 25% 38% 50% 62% 75% 88% 100%"));
        QCOMPARE(text, QStringLiteral("Auto Adjusting Grid 2"));
        // Measures with the grid's own font, since any other would give different widths.
        QFont font(g.fontName());
        font.setPointSizeF(g.fontSize());
        const QFontMetrics metrics(font);
        // A column without any text gets only the margin of 300 twips. The others get their widest
        // text plus that margin, whether it is the heading, as in column 1, or a cell, as in
        // column 3.
        QCOMPARE(g.colWidth(2), 300);
        QCOMPARE(g.colWidth(1), pixelsToTwips(metrics.horizontalAdvance(QStringLiteral("A much longer heading"))) + 300);
        QCOMPARE(g.colWidth(3), pixelsToTwips(metrics.horizontalAdvance(QStringLiteral("a far longer entry"))) + 300);
        QVERIFY(!box.isVisible());
        QVERIFY(f.host.statGrid(2).isVisibleTo(&f.host.panel));
    }

    void aCancelledFitKeepsTheRest()
    {
        Fixture f;
        f.fill({"#\tName\tCoach\tNotes\tMore", "1\tAl\tBo\tCy\tDi"});
        GridModel &g = f.grid();
        // A width that marks a column as not fitted yet.
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 4321);
        frmStatus &box = f.t.app().window<frmStatus>();
        EveryTurn turn([&] {
            // The five columns report 0%, 25%, 50%, 75% and 100%, each before the column is
            // fitted. A cancel at 75% therefore comes after columns 0 to 2 and before column 3.
            if (box.isVisible() && box.lblPercent.Caption() == QLatin1String("75%"))
                box.cmdCancelit_Click();
        });
        f.table.AutoSizeColumns();
        turn.stop();
        for (int c = 0; c < 3; ++c)
            QVERIFY(g.colWidth(c) != 4321);
        QCOMPARE(g.colWidth(3), 4321);
        QCOMPARE(g.colWidth(4), 4321);
        // The cancelled fit uses up the request, so the next command does not stop because of it.
        QVERIFY(!CancelRequested(f.t.app()));
        QVERIFY(!box.isVisible());
    }
};

BRINDLE_TEST(TestTable)
#include "tst_table.moc"
