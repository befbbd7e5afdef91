#include "planner/plangrid.h"
#include "planner/planlayouts.h"
#include "planner/plannercelleditor.h"
#include "planner/planspinners.h"
#include "planner/selectlists.h"
#include "shell/frmdefault.h"
#include "shell/shellstate.h"

#include "hostfixture.h"
#include "testapp.h"
#include "testmain.h"
#include "texteditorplay.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QFile>
#include <QLocale>
#include <QTest>

// The cell editor over a planner grid, driven as a user drives it: clicks on cells, typing, the
// keys, the spinners' arrows and the pick lists' entries, on a small host with three grids.
namespace {

const QStringList Commands{SelectLists::CopyAbove, SelectLists::QuickAdd, SelectLists::EditList};

struct Editor {
    TestApp t;
    TestPlannerHost host{t.app()};
    PlannerCellEditor ed{host};

    explicit Editor(PlanType type = PlanType::Practice)
    {
        host.onStatGridClick = [this] { ed.StatGrid_Click(); };
        host.onHideCellEditor = [this] { ed.hide(); };
        for (int n = 1; n <= 3; ++n)
            ed.attachGrid(host.statGrid(n));
        host.panel.show();
        QApplication::setActiveWindow(&host.panel);
        layOut(type);
    }

    // A fresh plan of `type` in the three grids, each with its heading row fixed.
    void layOut(PlanType type)
    {
        host.planType = int(type);
        const PlanDocument plan = layOutPlan(type, t.app().clock().today());
        for (int n = 1; n <= 3; ++n) {
            PlanGrid::loadGrid(host.grid(n), plan.sheet(n));
            host.grid(n).setFixedRows(1);
        }
    }
    GridModel &grid() { return host.grid(host.currentSheet()); }
    void setRows(int rows) { grid().setRows(rows); }
    void set(int row, int col, const QString &text) { grid().setTextMatrix(row, col, text); }
    QString cell(int row, int col) { return grid().textMatrix(row, col); }
    // The user's click on a cell: the grid makes it current, then raises Click.
    void click(int row, int col)
    {
        grid().userPress(row, col);
        grid().raiseClick();
    }
    QStringList items() const
    {
        QStringList list;
        for (int i = 0; i < ed.cmbSelect.ListCount(); ++i)
            list << ed.cmbSelect.List(i);
        return list;
    }
    QString launchFile(const QString &name) const { return t.launchFolder() + name; }
    QStringList fileLines(const QString &name) const
    {
        QFile f(launchFile(name));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    void writeList(const QString &name, const QByteArray &bytes) const
    {
        QFile f(launchFile(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

class TestCellEditor : public QObject {
    Q_OBJECT
private slots:
    // How far the grid scrolls to show a cell, and the text box over the cell as drawn. The
    // rows are 290 high after the first click (the text box's 315 less 25); columns 960 wide.
    void placementAndScrolling_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("leftCol");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("gridWidth");
        // Cells in view scroll nothing.
        QTest::newRow("row 1, column 0") << 5 << 1 << 0 << 0 << 1 << 7005;
        QTest::newRow("row 3, column 2") << 5 << 3 << 2 << 0 << 1 << 7005;
        // Partly hidden at the right: the sheet scrolls a column at a time until it fits.
        QTest::newRow("column 7 scrolls to 2") << 5 << 1 << 6 << 1 << 1 << 7005;
        // Below the visible rows: scrolls a row at a time while it is too low.
        QTest::newRow("row 15 scrolls down") << 20 << 15 << 0 << 0 << 8 << 7005;
        // A sheet of two rows never scrolls down.
        QTest::newRow("two rows") << 2 << 1 << 0 << 0 << 1 << 7005;
        // A grid narrower than the cell's column scrolls it to the front and stops there.
        QTest::newRow("narrow grid") << 5 << 1 << 3 << 3 << 1 << 600;
    }
    void placementAndScrolling()
    {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, leftCol);
        QFETCH(int, topRow);
        QFETCH(int, gridWidth);
        Editor e(PlanType::Other);
        e.host.statGrid(1).setWidthTwips(gridWidth);
        e.setRows(rows);
        e.grid().setCols(8);
        e.click(1, 0); // the rows take the text box's height
        QCOMPARE(e.grid().rowHeight(0), 290);
        e.click(row, col);
        QCOMPARE(e.grid().leftCol(), leftCol);
        QCOMPARE(e.grid().topRow(), topRow);
        // The sums decide the scrolling; the box goes where the view draws the cell.
        const QRect shown = e.host.statGrid(1).cellRectTwips(row, col);
        QCOMPARE(e.ed.txtStatGrid.Left(), 210 + shown.left());
        QCOMPARE(e.ed.txtStatGrid.Top(), 1140 + shown.top());
        QCOMPARE(e.ed.txtStatGrid.Width(), qMin(960 + 2 + 20, 210 + gridWidth - e.ed.txtStatGrid.Left()));
        QCOMPARE(e.host.hScroll().Value(), e.grid().leftCol());
        // The companions line up with the text box; the selection is the one cell.
        QCOMPARE(e.ed.vscrollRunsGiven.Left(), e.ed.txtStatGrid.Left() + e.ed.txtStatGrid.Width() - 150);
        QCOMPARE(e.ed.VScroll1UpDown.Top(), e.ed.txtStatGrid.Top());
        QCOMPARE(e.ed.VScroll1UpDown.Left(), 30);
        QCOMPARE(e.ed.cmbSelect.Left(), e.ed.txtStatGrid.Left());
        QCOMPARE(e.grid().selStartRow(), row);
        QCOMPARE(e.grid().selEndCol(), col);
    }

    // A text wider than its column widens the column and the text box (the click measures it
    // at +100, its change handling at +300), never past the grid's right edge; narrower text
    // narrows nothing.
    void wideTextWidensTheColumn()
    {
        Editor e(PlanType::Other);
        const QString wide = QStringLiteral("A long description of the morning drills");
        e.set(1, 1, wide);
        e.click(1, 1);
        const int needed = e.ed.textWidthTwips(wide) + 300;
        QVERIFY(needed > 960);
        QCOMPARE(e.grid().colWidth(1), needed);
        QCOMPARE(e.ed.txtStatGrid.Width(), qMin(needed, 210 + 7005 - e.ed.txtStatGrid.Left()));
        e.ed.txtStatGrid.setText(QStringLiteral("Short"));
        QCOMPARE(e.grid().colWidth(1), needed);
        QCOMPARE(e.cell(1, 1), QStringLiteral("Short"));
        // A pasted TAB or line break would part cells in the plan's file: it never reaches the cell.
        e.ed.txtStatGrid.setText(QStringLiteral("Run\tthen\nwalk"));
        QCOMPARE(e.cell(1, 1), QStringLiteral("Run then walk"));
    }

    // A click that scrolls the sheet sideways runs the scroll bar's handler, which hides the
    // editor; the editor is shown again over the cell, which is in view now.
    void sidewaysScrollKeepsTheEditorShown()
    {
        Editor e(PlanType::Other);
        e.grid().setCols(9);
        e.host.scroll->setMax(7);
        e.host.scroll->onChange = [&] {
            e.ed.hide();
            e.grid().setLeftCol(e.host.scroll->Value());
        };
        e.click(1, 8);
        QVERIFY(e.grid().leftCol() > 0);
        QCOMPARE(e.host.scroll->Value(), e.grid().leftCol());
        QVERIFY(e.ed.txtStatGrid.Visible());
        QVERIFY(e.ed.VScroll1UpDown.Visible());
    }

    // Which control a click shows, by plan type, sheet tag and column number alone.
    void editorKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("kind"); // 0 text box alone, 1 list, 2 value spinner
        QTest::addColumn<QString>("file");
        QTest::newRow("practice Min") << 0 << "2" << 1 << 2 << "";
        QTest::newRow("practice EndTime") << 0 << "1" << 3 << 2 << "";
        QTest::newRow("practice Activity") << 0 << "3" << 4 << 1 << "plan4.txt";
        QTest::newRow("schedule Date") << 1 << "1" << 1 << 2 << "";
        QTest::newRow("schedule Day") << 1 << "1" << 2 << 1 << "sched2.txt";
        QTest::newRow("schedule Time") << 1 << "2" << 3 << 2 << "";
        QTest::newRow("league teams #") << 2 << "1" << 0 << 2 << "";
        QTest::newRow("league Team File") << 2 << "1" << 5 << 1 << "league5.txt";
        QTest::newRow("league Home") << 2 << "2" << 4 << 1 << "planteam.dat";
        QTest::newRow("league Umpire") << 2 << "2" << 8 << 1 << "league8.txt";
        QTest::newRow("league tag not exact") << 2 << " 2" << 4 << 0 << "";
        QTest::newRow("draft ratings column 10") << 3 << "2" << 10 << 1 << "draft2_10.txt";
        QTest::newRow("draft Rating") << 3 << "3" << 3 << 2 << "";
        QTest::newRow("other") << 4 << "1" << 2 << 0 << "";
        QTest::newRow("no plan type") << -1 << "1" << 1 << 0 << "";
    }
    void editorKinds()
    {
        QFETCH(int, type);
        QFETCH(QString, tag);
        QFETCH(int, col);
        QFETCH(int, kind);
        QFETCH(QString, file);
        Editor e(type < 0 ? PlanType::Other : PlanType(type));
        e.host.planType = type;
        e.host.sheetTag = tag;
        e.grid().setCols(qMax(e.grid().cols(), 11));
        e.ed.cmbSelect.setTag(QStringLiteral("before"));
        e.click(1, col);
        QVERIFY(e.ed.txtStatGrid.Visible());
        QVERIFY(e.ed.VScroll1UpDown.Visible());
        QCOMPARE(e.ed.cmbSelect.Visible(), kind == 1);
        QCOMPARE(e.ed.vscrollRunsGiven.Visible(), kind == 2);
        QCOMPARE(e.ed.cmbSelect.Tag(), kind == 1 ? file : QStringLiteral("before"));
        // The focus: the list when shown, else the text box.
        QWidget *focus = QApplication::focusWidget();
        QWidget *holder = kind == 1 ? e.ed.cmbSelect.widget() : e.ed.txtStatGrid.widget();
        QVERIFY(focus && (focus == holder || holder->isAncestorOf(focus)));
        if (file == QLatin1String("league5.txt"))
            QCOMPARE(e.items(), (QStringList{SelectLists::Browse, SelectLists::EditList, SelectLists::Help}));
        else if (kind == 1)
            QCOMPARE(e.items(), Commands);
    }

    // The order of one click: the text box's change (step 11) before the list is filled, the
    // list's change (step 16) after it, carrying the cell's text back through the change
    // handling. An empty cell runs the change handling directly even when nothing changed.
    void clickHandlerOrder()
    {
        Editor e(PlanType::Practice);
        e.host.sheetBuild = true; // every change handling then shows as one MarkPlanEdited
        QStringList &order = e.host.calls;
        e.ed.txtStatGrid.onChange = [&] {
            order << QStringLiteral("txtStatGrid_Change list %1").arg(e.ed.cmbSelect.ListCount());
            e.ed.txtStatGrid_Change();
        };
        e.ed.cmbSelect.onChange = [&] {
            order << QStringLiteral("cmbSelect_Change list %1 shown %2 text %3")
                         .arg(e.ed.cmbSelect.ListCount())
                         .arg(e.ed.cmbSelect.Visible())
                         .arg(e.ed.cmbSelect.Text());
            e.ed.cmbSelect_Change();
        };
        e.host.onStatGridClick = nullptr;
        const auto run = [&](int row, int col) {
            order.clear();
            e.grid().userPress(row, col);
            e.ed.StatGrid_Click();
        };

        e.set(1, 4, QStringLiteral("Laps"));
        run(1, 4);
        QCOMPARE(order, (QStringList{"txtStatGrid_Change list 0", "MarkPlanEdited",
                                     "cmbSelect_Change list 3 shown 1 text Laps", "MarkPlanEdited"}));
        QCOMPARE(e.cell(1, 4), QStringLiteral("Laps"));

        // An empty cell: the text box's change (from "Laps"), then the direct call; nothing more.
        run(1, 5);
        QCOMPARE(order, (QStringList{"txtStatGrid_Change list 3", "MarkPlanEdited", "MarkPlanEdited"}));
        // Again on an empty cell: nothing changes, the direct call alone runs.
        run(1, 6);
        QCOMPARE(order, QStringList{"MarkPlanEdited"});
        // A cell of blanks counts as empty there too.
        e.set(1, 5, QStringLiteral("  "));
        run(1, 5);
        QCOMPARE(order, (QStringList{"txtStatGrid_Change list 3", "MarkPlanEdited", "MarkPlanEdited",
                                     "cmbSelect_Change list 3 shown 1 text   ", "MarkPlanEdited"}));
        // A spinner column: the list stays hidden and empty, yet its change carries the text back.
        e.set(1, 0, QStringLiteral("1"));
        run(1, 0);
        QCOMPARE(order, (QStringList{"txtStatGrid_Change list 3", "MarkPlanEdited",
                                     "cmbSelect_Change list 0 shown 0 text 1", "MarkPlanEdited"}));
    }

    // Typing into a practice plan as a user does: 45 in Min ends the row and starts the next;
    // an end time gives the minutes; the edited mark is set once.
    void practiceTimesFollowTheMinutes()
    {
        Editor e(PlanType::Practice);
        e.setRows(4);
        e.set(2, 1, QStringLiteral("30"));
        e.set(3, 1, QStringLiteral("15 min"));
        e.click(1, 1);
        e.ed.txtStatGrid.userType(QStringLiteral("45"));
        QCOMPARE(e.cell(1, 1), QStringLiteral("45"));
        QCOMPARE(e.cell(1, 3), QStringLiteral("12:45 PM"));
        QCOMPARE(e.cell(2, 2), QStringLiteral("12:45 PM"));
        QCOMPARE(e.cell(2, 3), QStringLiteral("1:15 PM"));
        QCOMPARE(e.cell(3, 3), QStringLiteral("1:30 PM"));
        QCOMPARE(e.grid().row(), 1);
        QCOMPARE(e.grid().col(), 1);
        QCOMPARE(e.host.tag, QStringLiteral("/plans/untitled.pln (edited)"));

        e.click(2, 3);
        e.ed.txtStatGrid.setSelStart(0);
        e.ed.txtStatGrid.setSelLength(int(e.ed.txtStatGrid.Text().size()));
        e.ed.txtStatGrid.userType(QStringLiteral("2:00 PM"));
        QCOMPARE(e.cell(2, 1), QStringLiteral("75"));
        QCOMPARE(e.cell(3, 2), QStringLiteral("2:00 PM"));
        QCOMPARE(e.cell(3, 3), QStringLiteral("2:15 PM"));
        QCOMPARE(e.grid().row(), 2);
        QCOMPARE(e.grid().col(), 3);
    }

    // The follow-ups of the other plan types: the standings' hint, the draft's ratings.
    void leagueHintAndDraftMirror()
    {
        Editor league(PlanType::League);
        league.host.sheetTag = QStringLiteral("3");
        league.click(1, 2);
        league.ed.txtStatGrid.setText(QStringLiteral("4"));
        QCOMPARE(league.host.statusLine, QStringLiteral("Double click the Games Back column to recalculate"));

        Editor draft(PlanType::TryoutDraft);
        GridModel &ratings = draft.host.grid(2);
        ratings.setRows(4);
        ratings.setTextMatrix(1, 1, QStringLiteral("Smith"));
        ratings.setTextMatrix(2, 1, QStringLiteral("smith"));
        ratings.setTextMatrix(3, 1, QStringLiteral(" Smith "));
        draft.host.sheetTag = QStringLiteral("3");
        draft.set(1, 1, QStringLiteral("Smith"));
        draft.click(1, 3);
        draft.ed.txtStatGrid.setText(QStringLiteral(" 88 "));
        QCOMPARE(ratings.textMatrix(1, 3), QStringLiteral("88"));
        QCOMPARE(ratings.textMatrix(2, 3), QString());
        QCOMPARE(ratings.textMatrix(3, 3), QStringLiteral("88"));
        // Each sheet keeps its own "#"; the editor merely placed on a cell mirrors nothing.
        ratings.setTextMatrix(1, 0, QStringLiteral("2"));
        ratings.setTextMatrix(1, 2, QStringLiteral("Reds"));
        draft.click(1, 0);
        draft.ed.txtStatGrid.setText(QStringLiteral("1"));
        draft.click(1, 2);
        QCOMPARE(ratings.textMatrix(1, 0), QStringLiteral("2"));
        QCOMPARE(ratings.textMatrix(1, 2), QStringLiteral("Reds"));
        draft.ed.txtStatGrid.setText(QStringLiteral("Blues"));
        QCOMPARE(ratings.textMatrix(1, 2), QStringLiteral("Blues"));
    }

    // The arrows, Enter and Down: moving, adding and numbering rows, carrying dates.
    void keysMoveAddAndNumber()
    {
        Editor e(PlanType::TeamSchedule);
        const int last = e.grid().cols() - 1;
        e.set(1, 0, QStringLiteral("7"));
        e.set(1, 1, QStringLiteral("09/05/26"));

        // Left moves only with the caret at the start, Right only at the end.
        e.click(1, 4);
        e.ed.txtStatGrid.setText(QStringLiteral("Park"));
        e.ed.txtStatGrid.setSelStart(2);
        e.ed.txtStatGrid.userKey(Qt::Key_Left);
        QCOMPARE(e.grid().col(), 4);
        e.ed.txtStatGrid.setSelStart(4);
        e.ed.txtStatGrid.userKey(Qt::Key_Right);
        QCOMPARE(e.grid().col(), 5);
        QCOMPARE(e.cell(1, 4), QStringLiteral("Park"));
        // Up on the first row stays.
        e.ed.txtStatGrid.userKey(Qt::Key_Up);
        QCOMPARE(e.grid().row(), 1);

        // Enter in the last column of the last row: a new row, numbered, the date carried.
        e.click(1, last);
        e.ed.txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(e.grid().rows(), 3);
        QCOMPARE(e.cell(2, 0), QStringLiteral("8"));
        QCOMPARE(e.cell(2, 1), QStringLiteral("09/05/26"));
        QCOMPARE(e.grid().row(), 2);
        QCOMPARE(e.grid().col(), 0);
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral("8"));

        // Enter in a middle column moves right, adds nothing.
        e.ed.txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(e.grid().col(), 1);
        QCOMPARE(e.grid().rows(), 3);

        // Down on the last row adds exactly one row and lands on it in the same column.
        e.ed.txtStatGrid.userKey(Qt::Key_Down);
        QCOMPARE(e.grid().rows(), 4);
        QCOMPARE(e.grid().row(), 3);
        QCOMPARE(e.grid().col(), 1);
        QCOMPARE(e.grid().topRow(), 2);
        // Shift+Up acts as Up.
        e.ed.txtStatGrid.userKey(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(e.grid().row(), 2);

        // Enter from the last column onto a row whose cells hold blanks (as a row move leaves
        // them) numbers it and carries the date all the same; a row already filled keeps its own.
        e.set(3, 0, QStringLiteral(" "));
        e.set(3, 1, QStringLiteral(" "));
        e.click(2, last);
        e.ed.txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(e.cell(3, 0), QStringLiteral("9"));
        QCOMPARE(e.cell(3, 1), QStringLiteral("09/05/26"));
        e.set(3, 1, QStringLiteral("10/01/26"));
        e.click(2, last);
        e.ed.txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(e.cell(3, 0), QStringLiteral("9"));
        QCOMPARE(e.cell(3, 1), QStringLiteral("10/01/26"));
        QCOMPARE(e.grid().rows(), 4);
    }

    // Enter on a Date cell writes its weekday into the Day column, reading the date month first
    // whatever the locale; a text that is no date changes nothing but still moves on.
    void enterWritesTheWeekday_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("day");
        QTest::newRow("christmas 2009") << "12/25/09" << "Friday";
        QTest::newRow("month first") << "03/04/24" << "Monday";
        QTest::newRow("leap day") << "02/29/24" << "Thursday";
        QTest::newRow("no date") << "soon" << "(kept)";
    }
    void enterWritesTheWeekday()
    {
        QFETCH(QString, date);
        QFETCH(QString, day);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Editor e(PlanType::TeamSchedule);
        e.set(1, 2, QStringLiteral("(kept)"));
        e.click(1, 1);
        e.ed.txtStatGrid.setText(date);
        e.ed.txtStatGrid.userType(QStringLiteral("\r"));
        QLocale::setDefault(before);
        QCOMPARE(e.cell(1, 2), day);
        QCOMPARE(e.cell(1, 1), date);
        QCOMPARE(e.grid().col(), 2);
    }

    // The grid's own keys and the mouse.
    void gridKeysAndMouse()
    {
        Editor e(PlanType::Other);
        e.setRows(3);
        e.set(1, 1, QStringLiteral("a"));
        e.set(2, 2, QStringLiteral("b"));
        e.set(2, 3, QStringLiteral("c"));
        e.click(1, 1);
        // Delete asks; No keeps the cells, Yes empties the selection and marks the plan.
        e.grid().select(1, 1, 2, 3);
        e.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to delete all highlighted cells ?"));
        e.grid().userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(e.cell(2, 3), QStringLiteral("c"));
        e.host.tag = QStringLiteral("/plans/p.pln");
        e.t.prompts().answerMsg(Answer::Yes);
        e.grid().userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(e.cell(1, 1) + e.cell(2, 2) + e.cell(2, 3), QString());
        QVERIFY(e.host.tag.endsWith(QLatin1String("(edited)")));

        // Down on the grid's last row adds one; the key-up loads the editor with the new cell.
        e.click(2, 0);
        int down = KeyCode::Down;
        e.grid().userKeyDown(down, 0);
        QCOMPARE(e.grid().rows(), 4);
        QCOMPARE(e.grid().row(), 3);
        e.set(3, 0, QStringLiteral("here"));
        e.grid().raiseKeyUp(down, 0);
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral("here"));
        QCOMPARE(e.ed.txtStatGrid.SelLength(), 4);

        // A digit typed on the grid starts an entry.
        int five = '5';
        e.grid().raiseKeyPress(five);
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral(" 5"));
        QCOMPARE(e.cell(3, 0), QStringLiteral(" 5"));
        QCOMPARE(e.ed.txtStatGrid.SelStart(), 2);

        // The hint on every move; the right-hand strip hides the editor.
        GridView &g = e.host.statGrid(1);
        e.grid().raiseMouseMove(0, 0, 100, 100);
        QCOMPARE(e.host.statusLine, PlannerCellEditor::gridHint());
        QVERIFY(e.ed.txtStatGrid.Visible());
        e.grid().raiseMouseMove(0, 0, g.widthTwips() - 379, 100);
        QVERIFY(!e.ed.txtStatGrid.Visible());
        QVERIFY(!e.ed.VScroll1UpDown.Visible());

        // A right press on the text box reaches the grid's press, where the Table menu opens.
        QStringList presses;
        e.grid().onMouseDown = [&](int button, int, double, double) { presses << QString::number(button); };
        e.ed.txtStatGrid_MouseDown(MouseButton::Right, 0, 10, 10);
        QCOMPARE(presses, QStringList{"2"});
    }

    // One press of the value spinner: times through midnight, dates by the real calendar with
    // the weekday, numbers; blanks count as empty.
    void valueSpinner_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("day");
        QTest::newRow("game time up through midnight") << 1 << 1 << 3 << "" << "11:45 PM" << 1 << "12:00 AM" << "";
        QTest::newRow("game time down through midnight") << 1 << 1 << 3 << "" << "12:00 AM" << -1 << "11:45 PM" << "";
        QTest::newRow("practice end steps a minute") << 0 << 1 << 3 << "" << "12:00 AM" << -1 << "11:59 PM" << "";
        QTest::newRow("practice first start, empty") << 0 << 1 << 2 << "" << "" << 1 << "11:46 PM" << "";
        QTest::newRow("empty time takes the one above") << 1 << 2 << 3 << "7:00 PM" << "" << 1 << "7:15 PM" << "";
        QTest::newRow("blank time takes the one above") << 1 << 2 << 3 << "7:00 PM" << " " << 1 << "7:15 PM" << "";
        QTest::newRow("blank time, nothing above") << 1 << 1 << 3 << "" << " " << -1 << "5:45 PM" << "";
        QTest::newRow("into 29 February") << 1 << 1 << 1 << "" << "02/28/24" << 1 << "02/29/24" << "Thursday";
        QTest::newRow("out of 29 February") << 1 << 1 << 1 << "" << "02/29/24" << 1 << "03/01/24" << "Friday";
        QTest::newRow("back into 29 February") << 1 << 1 << 1 << "" << "03/01/24" << -1 << "02/29/24" << "Thursday";
        QTest::newRow("no leap day in 2025") << 1 << 1 << 1 << "" << "02/28/25" << 1 << "03/01/25" << "Saturday";
        QTest::newRow("new year") << 1 << 1 << 1 << "" << "12/31/24" << 1 << "01/01/25" << "Wednesday";
        QTest::newRow("blank date takes the one above") << 1 << 2 << 1 << "12/31/24" << "  " << 1 << "01/01/25" << "Wednesday";
        QTest::newRow("empty date, today") << 1 << 1 << 1 << "" << "" << -1 << "09/04/26" << "Friday";
        QTest::newRow("not a date") << 1 << 1 << 1 << "" << "TBA" << 1 << "TBA" << "(kept)";
        QTest::newRow("number") << 1 << 1 << 0 << "" << "7" << 1 << "8" << "";
        QTest::newRow("empty number down") << 1 << 1 << 0 << "" << "" << -1 << "-1" << "";
        QTest::newRow("half") << 1 << 1 << 0 << "" << "2.5" << 1 << "3.5" << "";
    }
    void valueSpinner()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, day);
        QFETCH(QString, above);
        QFETCH(QString, text);
        QFETCH(int, direction);
        QFETCH(QString, after);
        Editor e{PlanType(type)};
        e.setRows(3);
        e.set(row, 2, QStringLiteral("(kept)"));
        if (row > 1)
            e.set(row - 1, col, above);
        e.set(row, col, text);
        e.click(row, col);
        QVERIFY(e.ed.vscrollRunsGiven.Visible());
        if (direction > 0)
            e.ed.vscrollRunsGiven.userStepUp();
        else
            e.ed.vscrollRunsGiven.userStepDown();
        QCOMPARE(e.cell(row, col), after);
        QCOMPARE(e.ed.txtStatGrid.Text(), e.cell(row, col));
        if (!day.isEmpty())
            QCOMPARE(e.cell(row, 2), day);
        QCOMPARE(e.ed.vscrollRunsGiven.Value(), 0);
        QCOMPARE(e.grid().row(), row);
        QCOMPARE(e.grid().col(), col);
    }

    // A practice plan's later start times belong to the chain: the spinner says so and steps
    // nothing; an empty cell first takes the start above, as the message box shows.
    void laterStartTimeIsRefused()
    {
        Editor e(PlanType::Practice);
        e.setRows(4);
        e.set(3, 2, QString());
        e.click(3, 2);
        e.t.prompts().answerMsg(Answer::OK, PlanSpinners::FirstEventMessage);
        e.ed.vscrollRunsGiven.userStepUp();
        // The chain has made row 3 start where row 2 ends; that start is taken, not stepped.
        QCOMPARE(e.cell(2, 2), QStringLiteral("12:00 PM"));
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral("12:00 PM"));
        QCOMPARE(e.cell(3, 2), QStringLiteral("12:00 PM"));
        QCOMPARE(e.t.prompts().pending(), 0);
    }

    // The row spinner moves the row through the Table commands, then numbers the times.
    void rowSpinner_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("practice up") << 0 << true << QStringList{"mnuMove_Click 0", "RecalcPlanTimes"};
        QTest::newRow("practice down") << 0 << false << QStringList{"mnuMove_Click 1", "RecalcPlanTimes"};
        QTest::newRow("schedule down") << 1 << false << QStringList{"mnuMove_Click 1"};
    }
    void rowSpinner()
    {
        QFETCH(int, type);
        QFETCH(bool, up);
        QFETCH(QStringList, calls);
        Editor e{PlanType(type)};
        e.click(1, 4);
        e.host.calls.clear();
        QString statusAtMove;
        e.host.onMove = [&](int) { statusAtMove = e.host.statusLine; };
        e.host.statusLine = QStringLiteral("before");
        if (up)
            e.ed.VScroll1UpDown.userStepUp();
        else
            e.ed.VScroll1UpDown.userStepDown();
        QCOMPARE(e.host.calls, calls);
        QCOMPARE(statusAtMove, QStringLiteral("before"));
        QCOMPARE(e.host.statusLine, QStringLiteral("Click here to move row up or down"));
        QCOMPARE(e.ed.VScroll1UpDown.Value(), 0);
    }

    // Lists read from their files in the launch folder; missing files are made with their
    // defaults; a picked entry goes into the cell without its leading blanks.
    void listsFromTheirFiles()
    {
        Editor e(PlanType::Practice);
        e.click(1, 4);
        QCOMPARE(e.items(), Commands);
        QCOMPARE(e.fileLines(QStringLiteral("plan4.txt")), QStringList());

        e.writeList(QStringLiteral("plan5.txt"), "Ann\r\n\r\n  Bob \r\n");
        e.click(1, 5);
        QCOMPARE(e.items(), Commands + QStringList({"Ann", "", "  Bob "}));
        e.ed.cmbSelect.userChoose(5);
        QCOMPARE(e.cell(1, 5), QStringLiteral("Bob "));
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral("Bob "));
        QVERIFY(!e.ed.cmbSelect.Visible());
        e.click(1, 5);
        e.ed.cmbSelect.userChoose(4);
        QCOMPARE(e.cell(1, 5), QString());

        // Typed into the list, the cell follows keystroke by keystroke; Down moves on to the
        // row below (made when missing) and leaves the list's choice alone.
        e.click(1, 5);
        e.ed.cmbSelect.userType(QStringLiteral("Joe"));
        QCOMPARE(e.cell(1, 5), QStringLiteral("Joe"));
        e.ed.cmbSelect.userType(QStringLiteral("\b"));
        QCOMPARE(e.cell(1, 5), QStringLiteral("Jo"));
        e.ed.cmbSelect.userKey(Qt::Key_Down);
        QCOMPARE(e.grid().row(), 2);
        QCOMPARE(e.grid().rows(), 3);
        QCOMPARE(e.cell(1, 5), QStringLiteral("Jo"));
        QCOMPARE(e.ed.cmbSelect.Text(), QString());

        Editor draft(PlanType::TryoutDraft);
        draft.host.sheetTag = QStringLiteral("2");
        draft.click(1, 4);
        QCOMPARE(draft.items(), Commands + QStringList({"Righty", "Lefty", "Both"}));
        QCOMPARE(draft.fileLines(QStringLiteral("draft2_4.txt")), (QStringList{"Righty", "Lefty", "Both"}));
    }

    // Quick Add: the answer as typed into the file, trimmed into the list and the cell; an
    // empty answer or Cancel changes nothing.
    void quickAdd()
    {
        Editor e(PlanType::Practice);
        e.writeList(QStringLiteral("plan4.txt"), "Laps\r\n");
        e.click(1, 4);
        e.t.prompts().answerInput(QString(), QStringLiteral("Enter Text"));
        e.ed.cmbSelect.userChoose(1);
        e.t.prompts().answerInput(QStringLiteral(" Cones "));
        e.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add  Cones "));
        e.ed.cmbSelect.userChoose(1);
        QCOMPARE(e.fileLines(QStringLiteral("plan4.txt")), QStringList{"Laps"});

        e.t.prompts().answerInput(QStringLiteral(" Cones "));
        e.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add  Cones "));
        e.ed.cmbSelect.userChoose(1);
        QCOMPARE(e.fileLines(QStringLiteral("plan4.txt")), (QStringList{"Laps", " Cones "}));
        QCOMPARE(e.items().last(), QStringLiteral("Cones"));
        QCOMPARE(e.cell(1, 4), QStringLiteral("Cones"));
        QVERIFY(!e.ed.cmbSelect.Visible());
        const auto input = e.t.prompts().shown().at(0);
        QCOMPARE(input.title, QStringLiteral("Quick Add"));

        // A list that cannot be written: its commands alone, and Quick Add says what failed.
        QVERIFY(QDir().mkpath(e.launchFile(QStringLiteral("plan5.txt"))));
        e.click(1, 5);
        QCOMPARE(e.items(), Commands);
        e.t.prompts().answerInput(QStringLiteral("Pads"));
        e.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Pads"));
        e.t.prompts().answerMsg(Answer::OK, QStringLiteral(
            "A problem occured writing file plan5.txt  Please close this form, check for disk space and try again "));
        e.ed.cmbSelect.userChoose(1);
        QCOMPARE(e.items(), Commands);
        QCOMPARE(e.cell(1, 5), QString());
    }

    // A list saved by an editor without its last line end: Quick Add's entry gets a line of
    // its own.
    void quickAddAfterAnUnendedLastLine()
    {
        Editor e(PlanType::Practice);
        e.writeList(QStringLiteral("plan4.txt"), "Laps\r\nSprints");
        e.click(1, 4);
        e.t.prompts().answerInput(QStringLiteral("Cones"));
        e.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Cones"));
        e.ed.cmbSelect.userChoose(1);
        QCOMPARE(e.fileLines(QStringLiteral("plan4.txt")), (QStringList{"Laps", "Sprints", "Cones"}));
        QCOMPARE(e.cell(1, 4), QStringLiteral("Cones"));
    }

    // Edit List: a missing file is announced, edited in the text editor and the list refilled.
    void editList()
    {
        Editor e(PlanType::TeamSchedule);
        e.set(1, 4, QStringLiteral("Field 2"));
        e.click(1, 4);
        // The click made the missing list; gone again, Edit List says it will be made.
        QVERIFY(QFile::remove(e.launchFile(QStringLiteral("sched4.txt"))));
        e.t.prompts().answerMsg(Answer::OK, SelectLists::NewListMessage);
        QString caption, opened;
        playTextEditor(e.t.app(), QStringLiteral("North Field\r\nGym"), [&](frmDefault &dlg) {
            caption = dlg.FilePath();
            opened = dlg.TextBox.Text();
        });
        e.ed.cmbSelect.userChoose(2);
        QCOMPARE(caption, QStringLiteral("sched4.txt"));
        QCOMPARE(opened, QString());
        QCOMPARE(e.host.statusLine, QStringLiteral("Make changes then <Save> when complete. "));
        QCOMPARE(e.fileLines(QStringLiteral("sched4.txt")), (QStringList{"North Field", "Gym"}));
        QCOMPARE(e.items(), Commands + QStringList({"North Field", "Gym"}));
        QCOMPARE(e.cell(1, 4), QStringLiteral("Field 2"));

        // The file's lines come back into the editor; Cancel leaves the file alone.
        playTextEditor(e.t.app(), QString(), [&](frmDefault &dlg) { opened = dlg.TextBox.Text(); });
        e.ed.cmbSelect.userChoose(2);
        QCOMPARE(opened, QStringLiteral("North Field\r\nGym\r\n"));
        QCOMPARE(e.fileLines(QStringLiteral("sched4.txt")), (QStringList{"North Field", "Gym"}));
    }

    // Copy Above takes the cell above; nothing on the first row.
    void copyAbove()
    {
        Editor e(PlanType::Practice);
        e.setRows(4);
        e.set(1, 5, QStringLiteral("Coach Lee"));
        e.set(2, 5, QStringLiteral("Coach Ray"));
        e.click(1, 5);
        e.ed.cmbSelect.userChoose(0);
        QCOMPARE(e.cell(1, 5), QStringLiteral("Coach Lee"));
        e.click(3, 5);
        e.ed.cmbSelect.userChoose(0);
        QCOMPARE(e.cell(3, 5), QStringLiteral("Coach Ray"));
        QCOMPARE(e.cell(2, 5), QStringLiteral("Coach Ray"));
        QCOMPARE(e.ed.txtStatGrid.Text(), QStringLiteral("Coach Ray"));
        QVERIFY(!e.ed.cmbSelect.Visible());
        QCOMPARE(e.grid().row(), 3);
    }

    // The Team File column: Browse puts the chosen path into the cell (WorkFolder keeps its
    // letter case); a cancelled dialog changes nothing; Help explains the column.
    void teamFileBrowseAndHelp()
    {
        Editor e(PlanType::League);
        const QString folder = e.t.launchFolder() + QStringLiteral("Teams/");
        QVERIFY(QDir().mkpath(folder));
        QFile team(folder + QStringLiteral("Eagles.tm"));
        QVERIFY(team.open(QIODevice::WriteOnly));
        team.close();
        e.set(1, 5, QStringLiteral("old.tm"));
        e.click(1, 5);
        cancelFileDialog(e.t);
        e.ed.cmbSelect.userChoose(0);
        QCOMPARE(e.cell(1, 5), QStringLiteral("old.tm"));
        QCOMPARE(e.t.app().record<ShellState>().WorkFolder, e.t.launchFolder());

        answerFileDialog(e.t, folder, QStringLiteral("Eagles.tm"));
        e.ed.cmbSelect.userChoose(0);
        QCOMPARE(e.cell(1, 5), folder + QStringLiteral("Eagles.tm"));
        QCOMPARE(e.t.app().record<ShellState>().WorkFolder, folder);
        QVERIFY(e.ed.cmbSelect.Visible());

        e.t.prompts().answerMsg(Answer::OK, QStringLiteral("then use the .lea file."));
        e.ed.cmbSelect.userChoose(e.ed.cmbSelect.ListCount() - 1);
        QCOMPARE(e.t.prompts().shown().last().title, QStringLiteral("Linking Team Files"));
        QCOMPARE(e.cell(1, 5), folder + QStringLiteral("Eagles.tm"));

        // "<Help>" read from another list does nothing.
        e.writeList(QStringLiteral("league2.txt"), "<Help>\r\n");
        e.click(1, 2);
        e.ed.cmbSelect.userChoose(3);
        QCOMPARE(e.t.prompts().pending(), 0);
    }

    // What a user sees: the list open over an Activity cell, and a time with its spinner.
    void screenshots()
    {
        Editor e(PlanType::Practice);
        e.setRows(4);
        e.writeList(QStringLiteral("plan4.txt"), "Stretching\r\nLaps\r\nPassing drills\r\n");
        e.click(1, 1);
        e.ed.txtStatGrid.userType(QStringLiteral("20"));
        e.click(2, 1);
        e.ed.txtStatGrid.userType(QStringLiteral("45"));
        e.click(2, 4);
        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QVERIFY(QDir().mkpath(dir));
        e.host.statGrid(1).sync();
        // The open list is a window of its own: drawn over the panel where it stands.
        auto *combo = qobject_cast<QComboBox *>(e.ed.cmbSelect.widget());
        if (!combo)
            combo = e.ed.cmbSelect.widget()->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->showPopup();
        QCoreApplication::processEvents();
        QWidget *popup = combo->view()->window();
        QImage shot = e.host.panel.grab().toImage();
        {
            QPainter painter(&shot);
            painter.drawPixmap(popup->mapToGlobal(QPoint()) - e.host.panel.mapToGlobal(QPoint()), popup->grab());
        }
        combo->hidePopup();
        QVERIFY(shot.save(dir + QStringLiteral("/planner_celleditor_list.png")));
        e.click(2, 3);
        e.ed.vscrollRunsGiven.userStepUp();
        e.host.statGrid(1).sync();
        QVERIFY(e.host.panel.grab().save(dir + QStringLiteral("/planner_celleditor_spinner.png")));
    }
};

BRINDLE_TEST(TestCellEditor)
#include "tst_celleditor.moc"
