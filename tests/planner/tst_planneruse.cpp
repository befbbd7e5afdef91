#include "plannerfixture.h"
#include "testmain.h"
#include "texteditorplay.h"

#include "planner/planlayouts.h"
#include "planner/plannercelleditor.h"
#include "planner/plannertable.h"
#include "shell/frmdefault.h"
#include "platform/twips.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

// The planner as a user meets it: the real window with its cell editor and Table commands,
// driven by clicks on cells, typing into the editor, its keys, spinners and pick lists.
namespace {

QString data(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

const QString AskSave = QStringLiteral("Ok to save changes to ");

struct Use : PlannerFixture {
    frmPlanner *w = nullptr;

    explicit Use(int type = 0)
    {
        Mainmenu &main = app().mainmenu();
        main.resize(1000, 720);
        main.show();
        QApplication::setActiveWindow(&main);
        w = &open();
        if (type != 0)
            w->cmbType.setListIndex(type);
    }
    PlannerCellEditor &ed() { return *w->editor; }
    GridModel &g() { return w->currentGrid().model(); }
    QString cell(int r, int c) { return g().textMatrix(r, c); }
    // The user's click on a cell of the current sheet.
    void click(int r, int c)
    {
        g().userPress(r, c);
        g().raiseClick();
    }
    void clickTab(int n) { w->lblTabs[std::size_t(n)]->userClick(); }
    QString launchFile(const char *name) { return launchFolder() + QLatin1String(name); }
    QStringList items()
    {
        QStringList list;
        for (int i = 0; i < ed().cmbSelect.ListCount(); ++i)
            list << ed().cmbSelect.List(i);
        return list;
    }
    QWidget *focused() { return QApplication::focusWidget(); }
    bool hasFocus(Control &c)
    {
        QWidget *f = focused();
        return f && (f == c.widget() || c.widget()->isAncestorOf(f));
    }
    // The editor lies over the current cell as the view draws it.
    void checkOverCell()
    {
        GridView &view = w->currentGrid();
        view.sync();
        const QRect cellRect = view.cellRectTwips(g().row(), g().col());
        QVERIFY(!cellRect.isNull());
        QCOMPARE(ed().txtStatGrid.Left(), view.leftTwips() + cellRect.left());
        QCOMPARE(ed().txtStatGrid.Top(), view.topTwips() + cellRect.top());
    }
    QString shotFolder()
    {
        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/');
    }
    // The planner's frame as the user sees it, with an open list drawn where it stands.
    QImage shot(QWidget *popup = nullptr)
    {
        for (int n = 1; n <= 3; ++n)
            w->StatGrid[std::size_t(n)]->sync();
        QWidget *frame = ChildWindow::frameOf(w);
        if (!frame)
            frame = w;
        QImage image = frame->grab().toImage();
        if (popup) {
            QPainter painter(&image);
            painter.drawPixmap(popup->mapToGlobal(QPoint()) - frame->mapToGlobal(QPoint()), popup->grab());
        }
        return image;
    }
};

QByteArray replaced(QByteArray bytes, const QList<std::pair<QByteArray, QByteArray>> &changes)
{
    for (const auto &[from, to] : changes) {
        if (!bytes.contains(from))
            qFatal("golden text not found: %s", from.constData());
        bytes.replace(from, to);
    }
    return bytes;
}

struct FakeOrders : OrderPort {
    int shown = 0;
    void showOrderForm() override { ++shown; }
};

} // namespace

class TestPlannerUse : public QObject {
    Q_OBJECT

private slots:
    // A practice plan typed in: a click puts the editor (with the focus) over the cell; the
    // minutes chain the times; an end time gives the minutes; Enter moves on; Down on the last
    // row adds a row; saved, closed and opened again it is all there.
    void practicePlanTyped()
    {
        Use u;
        frmPlanner &w = *u.w;
        u.click(1, 1);
        QVERIFY(u.ed().txtStatGrid.Visible());
        u.checkOverCell();
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        u.ed().txtStatGrid.userType(QStringLiteral("45"));
        QCOMPARE(u.cell(1, 1), QStringLiteral("45"));
        QCOMPARE(u.cell(1, 3), QStringLiteral("12:45 PM"));
        QVERIFY(w.isEdited());
        u.ed().txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(u.g().col(), 2);
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        u.checkOverCell();

        // Down on the last row: a new row, its start where the one above ends.
        u.ed().txtStatGrid.userKey(Qt::Key_Down);
        QCOMPARE(u.g().rows(), 3);
        QCOMPARE(u.g().row(), 2);
        QCOMPARE(u.g().col(), 2);
        QCOMPARE(u.cell(2, 2), QStringLiteral("12:45 PM"));
        // An end time gives the minutes.
        u.click(2, 3);
        u.ed().txtStatGrid.userType(QStringLiteral("\b"));
        for (QChar ch : QStringLiteral("1:30 PM"))
            u.ed().txtStatGrid.userType(QString(ch));
        QCOMPARE(u.cell(2, 3), QStringLiteral("1:30 PM"));
        QCOMPARE(u.cell(2, 1), QStringLiteral("45"));
        u.click(2, 4);
        QVERIFY(u.ed().cmbSelect.Visible());
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        u.ed().cmbSelect.userType(QStringLiteral("Tackling"));
        QCOMPARE(u.cell(2, 4), QStringLiteral("Tackling"));
        // Escape leaves the cell as it is and the editor on it.
        u.ed().cmbSelect.userKey(Qt::Key_Escape);
        QCOMPARE(u.cell(2, 4), QStringLiteral("Tackling"));

        const QString path = u.t.dataFolder() + QStringLiteral("tuesday.pln");
        u.prompts().answerSave(path);
        u.press(3);
        QVERIFY(!w.isEdited());
        QVERIFY(u.port().close());
        frmPlanner &again = u.open();
        u.prompts().answerOpen(path);
        u.press(2);
        QCOMPARE(again.Tag(), path);
        QCOMPARE(u.row(1, 1).mid(0, 5), (QStringList{"1", "45", "12:00 PM", "12:45 PM", ""}));
        QCOMPARE(u.row(1, 2).mid(1, 4), (QStringList{"45", "12:45 PM", "1:30 PM", "Tackling"}));
    }

    // The golden practice plan: minutes typed into row 2 shift the times below; the file
    // written back differs from the golden one in those cells alone.
    void practiceRoundTrip()
    {
        Use u;
        frmPlanner &w = *u.w;
        const QString path = u.t.copyFixture(data("practice.pln"));
        u.prompts().answerOpen(path);
        u.press(2);
        u.click(2, 1);
        u.ed().txtStatGrid.userType(QStringLiteral("30"));
        QVERIFY(w.isEdited());
        u.press(3);
        QVERIFY(!w.isEdited());
        QCOMPARE(readBytes(path),
                 replaced(readBytes(data("practice.pln")),
                          {{"2\t45\t3:45 PM\t4:30 PM\t", "2\t30\t3:45 PM\t4:15 PM\t"},
                           {"3\t\t4:30 PM\t4:30 PM\t", "3\t\t4:15 PM\t4:15 PM\t"}}));
    }

    // Reordering or deleting the activities of a practice keeps its start, the first row's, and
    // the times of every row follow at once: by the row spinner, the Table menu's moves, a sort,
    // the toolbar's delete (Yes) and the menu's delete. Before, a row moved to the top brought its
    // own start along (the practice began 15 minutes later), and a sort or a delete left the old
    // times.
    void practiceRowsKeepTheStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("activities");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("ends");
        const QStringList swapped{"Tackling drill", "Stretching", ""};
        const QStringList swappedStarts{"3:30 PM", "4:15 PM", "4:30 PM"};
        const QStringList swappedEnds{"4:15 PM", "4:30 PM", "4:30 PM"};
        QTest::newRow("spinner up") << "spinner up" << 2 << swapped << swappedStarts << swappedEnds;
        QTest::newRow("spinner down") << "spinner down" << 1 << swapped << swappedStarts << swappedEnds;
        QTest::newRow("menu up") << "menu up" << 2 << swapped << swappedStarts << swappedEnds;
        QTest::newRow("menu down") << "menu down" << 1 << swapped << swappedStarts << swappedEnds;
        // Sorted by its minutes, longest first under "Sort Ascending".
        QTest::newRow("double click on Min") << "double click" << 1 << swapped << swappedStarts << swappedEnds;
        QTest::newRow("toolbar delete of the first")
            << "toolbar delete" << 1 << QStringList{"Tackling drill", ""} << QStringList{"3:30 PM", "4:15 PM"}
            << QStringList{"4:15 PM", "4:15 PM"};
        QTest::newRow("menu delete of the second")
            << "menu delete" << 2 << QStringList{"Stretching", ""} << QStringList{"3:30 PM", "3:45 PM"}
            << QStringList{"3:45 PM", "3:45 PM"};
    }

    void practiceRowsKeepTheStart()
    {
        QFETCH(QString, how);
        QFETCH(int, row);
        Use u;
        frmPlanner &w = *u.w;
        u.prompts().answerOpen(u.t.copyFixture(data("practice.pln")));
        u.press(2);
        u.click(row, how == QLatin1String("double click") ? 1 : 4);
        if (how == QLatin1String("double click"))
            u.g().raiseDblClick();
        else if (how == QLatin1String("spinner up"))
            u.ed().VScroll1UpDown.userStepUp();
        else if (how == QLatin1String("spinner down"))
            u.ed().VScroll1UpDown.userStepDown();
        else if (how == QLatin1String("menu up"))
            w.mnuMove[0]->userClick();
        else if (how == QLatin1String("menu down"))
            w.mnuMove[1]->userClick();
        else if (how == QLatin1String("menu delete"))
            w.mnuDeleteRow->userClick();
        else {
            u.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the entire contents of row"));
            u.press(7);
        }
        QCOMPARE(u.t.prompts().pending(), 0);
        QStringList activities, starts, ends;
        for (int r = 1; r < u.g().rows(); ++r) {
            activities << u.cell(r, 4).trimmed();
            starts << u.cell(r, 2);
            ends << u.cell(r, 3);
        }
        QTEST(activities, "activities");
        QTEST(starts, "starts");
        QTEST(ends, "ends");
    }

    // The golden league plan, a score typed in on the Games sheet, keeps its key block.
    void leagueRoundTrip()
    {
        Use u;
        const QString path = u.t.copyFixture(data("league.pln"));
        u.prompts().answerOpen(path);
        u.press(2);
        u.clickTab(2);
        u.click(2, 5);
        u.ed().txtStatGrid.userType(QStringLiteral("17"));
        QCOMPARE(u.cell(2, 5), QStringLiteral("17"));
        QVERIFY(u.w->isEdited());
        u.press(3);
        QCOMPARE(readBytes(path), replaced(readBytes(data("league.pln")),
                                           {{"2\t09/13/26\t7:00 PM\tField 2\tHawks\t\tEagles\t",
                                             "2\t09/13/26\t7:00 PM\tField 2\tHawks\t17\tEagles\t"}}));
        QVERIFY(!u.w->isEdited());
    }

    // A team's name in a Games cell shows whole in the pick list beside its drop button, where
    // the column fitted the name alone and the list cut its first letters off ("agles").
    void pickListShowsTheWholeName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("name");
        QTest::newRow("home") << 1 << 4 << "Eagles";
        QTest::newRow("visitors") << 1 << 6 << "Hawks";
        QTest::newRow("second game") << 2 << 6 << "Eagles";
    }
    void pickListShowsTheWholeName()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, name);
        Use u;
        const QString path = u.t.copyFixture(data("league.pln"));
        u.prompts().answerOpen(path);
        u.press(2);
        u.clickTab(2);
        u.click(row, col);
        QVERIFY(u.ed().cmbSelect.Visible());
        QCOMPARE(u.ed().cmbSelect.Text(), name);
        auto *combo = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(combo && combo->lineEdit());
        QCoreApplication::processEvents();
        QLineEdit &edit = *combo->lineEdit();
        QVERIFY2(edit.width() >= edit.fontMetrics().horizontalAdvance(name) + 4,
                 qPrintable(QStringLiteral("%1 wide for %2").arg(edit.width()).arg(name)));
        // The list lies over the cell, the cell as it was.
        u.checkOverCell();
        QCOMPARE(u.ed().cmbSelect.Left(), u.ed().txtStatGrid.Left());
        QCOMPARE(u.ed().cmbSelect.Width(), u.ed().txtStatGrid.Width());
        QCOMPARE(u.cell(row, col), name);
    }

    // A team schedule: Enter past the last column numbers the next row and carries its date;
    // the date spinner steps through 29 February 2024; the time spinner through midnight; a
    // German desktop changes none of it.
    void scheduleKeysAndSpinners()
    {
        // Dates read and write month first, whatever the desktop's language.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        Use u(1);
        u.click(1, 1);
        u.ed().txtStatGrid.userType(QStringLiteral("\b"));
        u.ed().txtStatGrid.userType(QStringLiteral("02/28/24"));
        u.ed().txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(u.cell(1, 2), QStringLiteral("Wednesday"));
        const int last = u.g().cols() - 1;
        u.click(1, last);
        u.ed().txtStatGrid.userType(QStringLiteral("\r"));
        QCOMPARE(u.g().rows(), 3);
        QCOMPARE(u.g().row(), 2);
        QCOMPARE(u.cell(2, 0), QStringLiteral("2"));
        QCOMPARE(u.cell(2, 1), QStringLiteral("02/28/24"));

        u.click(2, 1);
        QVERIFY(u.ed().vscrollRunsGiven.Visible());
        u.ed().vscrollRunsGiven.userStepUp();
        QCOMPARE(u.cell(2, 1), QStringLiteral("02/29/24"));
        QCOMPARE(u.cell(2, 2), QStringLiteral("Thursday"));
        u.ed().vscrollRunsGiven.userStepUp();
        QCOMPARE(u.cell(2, 1), QStringLiteral("03/01/24"));

        u.click(2, 3);
        u.ed().txtStatGrid.userType(QStringLiteral("11:45 PM"));
        u.ed().vscrollRunsGiven.userStepUp();
        QCOMPARE(u.cell(2, 3), QStringLiteral("12:00 AM"));
        u.ed().vscrollRunsGiven.userStepDown();
        QCOMPARE(u.cell(2, 3), QStringLiteral("11:45 PM"));
    }

    // A game moved to another date takes its weekday along however the date cell is left: by
    // Enter, by an arrow key, or by a click on another cell. Before, only Enter wrote the Day, so
    // a date typed over and left by Down or a click kept the old date's weekday on the sheet
    // and on paper.
    void aChangedDateTakesItsWeekday_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("day");
        QTest::newRow("Enter") << "enter" << "08/28/27" << "Saturday";
        QTest::newRow("Down, over the year end") << "down" << "01/01/28" << "Saturday";
        QTest::newRow("Up, onto the leap day") << "up" << "02/29/28" << "Tuesday";
        QTest::newRow("Right") << "right" << "12/30/27" << "Thursday";
        QTest::newRow("a click elsewhere") << "click" << "01/08/28" << "Saturday";
        QTest::newRow("no date keeps the Day") << "down" << "TBA" << "Friday";
    }
    void aChangedDateTakesItsWeekday()
    {
        QFETCH(QString, leave);
        QFETCH(QString, date);
        Use u(1);
        auto type = [&](const QString &text) { u.ed().txtStatGrid.userType(text); };
        // Two games typed as a coach types them, each date followed by Enter.
        u.click(1, 1);
        type(QStringLiteral("\b08/27/27\r\r7:00 PM\rHome Field\rEagles\rHawks\rOpener\r"));
        type(QStringLiteral("\r"));
        u.ed().txtStatGrid.setSelStart(0);
        u.ed().txtStatGrid.setSelLength(int(u.ed().txtStatGrid.Text().size()));
        type(QStringLiteral("09/03/27\r"));
        QCOMPARE(u.row(1, 1).mid(0, 4), (QStringList{"1", "08/27/27", "Friday", "7:00 PM"}));
        QCOMPARE(u.row(1, 2).mid(0, 3), (QStringList{"2", "09/03/27", "Friday"}));

        // The opener moves: its date typed over the selected old one.
        u.click(1, 1);
        QCOMPARE(u.ed().txtStatGrid.SelLength(), 8);
        type(date);
        if (leave == QLatin1String("enter"))
            type(QStringLiteral("\r"));
        else if (leave == QLatin1String("down"))
            u.ed().txtStatGrid.userKey(Qt::Key_Down);
        else if (leave == QLatin1String("up"))
            u.ed().txtStatGrid.userKey(Qt::Key_Up);
        else if (leave == QLatin1String("right"))
            u.ed().txtStatGrid.userKey(Qt::Key_Right);
        else
            u.click(2, 4);
        QCOMPARE(u.cell(1, 1), date);
        QTEST(u.cell(1, 2), "day");
        QCOMPARE(u.cell(2, 2), QStringLiteral("Friday"));
        // Placing the editor on a date cell writes nothing: a Day typed by hand stays.
        u.click(2, 2);
        u.ed().cmbSelect.userType(QStringLiteral("Fri or Sat"));
        u.ed().cmbSelect.userKey(Qt::Key_Return);
        u.click(2, 1);
        u.click(2, 4);
        QCOMPARE(u.cell(2, 2), QStringLiteral("Fri or Sat"));
    }

    // A start written as an hour and its AM/PM mark ("3 PM") is a time: the practice's times
    // follow it and the spinner steps it, and a team schedule's "7 PM" sorts among the times.
    // Before, such a start counted as midnight (the first activity ended at "12:15 AM", the next
    // kept its old times, the spinner did nothing) and "7 PM" sorted below every time.
    void anHourWithItsMarkIsATime_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("3 PM") << "3 PM" << QStringList{"3:00 PM", "3:15 PM", "3:15 PM", "3:35 PM"} << "3:01 PM";
        QTest::newRow("3pm") << "3pm" << QStringList{"3:00 PM", "3:15 PM", "3:15 PM", "3:35 PM"} << "3:01 PM";
        QTest::newRow("6 a") << "6 a" << QStringList{"6:00 AM", "6:15 AM", "6:15 AM", "6:35 AM"} << "6:01 AM";
        QTest::newRow("12 PM") << "12 PM" << QStringList{"12:00 PM", "12:15 PM", "12:15 PM", "12:35 PM"}
                               << "12:01 PM";
    }
    void anHourWithItsMarkIsATime()
    {
        QFETCH(QString, start);
        QFETCH(QString, stepped);
        Use u;
        u.fill(1, {{"1", "15", "12:00 PM", "12:15 PM", "Stretch"}, {"2", "20", "12:15 PM", "12:35 PM", "Drill"}});
        u.click(1, 2);
        u.ed().txtStatGrid.userType(start);
        u.click(1, 4);
        QTEST((QStringList{u.cell(1, 2), u.cell(1, 3), u.cell(2, 2), u.cell(2, 3)}), "times");
        u.click(1, 2);
        u.ed().vscrollRunsGiven.userStepUp();
        QCOMPARE(u.cell(1, 2), stepped);
    }

    void anHourWithItsMarkSortsAmongTheTimes()
    {
        Use u(1);
        u.w->mnuAutoNumber->setChecked(false);
        u.fill(1, {{"1", "08/27/27", "Friday", "10:00 AM"}, {"2", "09/03/27", "Friday", "7 PM"},
                   {"3", "10/31/27", "Sunday", "1:00 PM"}, {"4", "01/07/28", "Friday", "7:30 PM"}});
        u.click(1, 3);
        u.w->mnuSort->userClick();
        QStringList times;
        for (int r = 1; r < u.g().rows(); ++r)
            times << u.cell(r, 3);
        // "Sort Ascending" puts the latest first, as it puts the largest number first.
        QCOMPARE(times, (QStringList{"7:30 PM", "7 PM", "1:00 PM", "10:00 AM"}));
    }

    // Row moves through the row spinner and the Table menu, with and without Auto Number; the
    // blanks a move leaves count as empty for the spinners; Delete (Yes) marks the plan, and
    // closing then asks.
    void rowMovesAndDelete()
    {
        Use u(1);
        frmPlanner &w = *u.w;
        u.fill(1, {{"1", "09/12/26", "Saturday", "", "Away"}, {"2", "09/19/26", "Saturday", "", "Home"},
                   {"3", "09/26/26", "Saturday", "", "Field 2"}});
        u.click(1, 4);
        u.ed().VScroll1UpDown.userStepDown();
        QCOMPARE(u.cell(2, 4), QStringLiteral("Away"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Home"));
        QCOMPARE(u.cell(1, 0), QStringLiteral("1"));
        QCOMPARE(u.g().row(), 2);
        QVERIFY(u.ed().txtStatGrid.Visible());
        u.checkOverCell();

        w.mnuAutoNumber->userClick();
        QVERIFY(!w.mnuAutoNumber->Checked());
        u.click(3, 4);
        w.mnuMove[0]->userClick();
        QCOMPARE(u.cell(2, 4), QStringLiteral("Field 2"));
        QCOMPARE(u.cell(2, 0), QStringLiteral("3"));
        QCOMPARE(u.cell(3, 0), QStringLiteral("2"));

        // The empty time cell now holds a blank: the spinner still gives its default.
        u.click(2, 3);
        u.ed().vscrollRunsGiven.userStepUp();
        QVERIFY(!u.cell(2, 3).trimmed().isEmpty());

        w.setTag(QString(w.Tag()).remove(QStringLiteral(" (edited)")));
        QVERIFY(!w.isEdited());
        u.click(1, 4);
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the entire contents of row"));
        u.press(7);
        QCOMPARE(u.g().rows(), 3);
        QCOMPARE(u.cell(1, 4), QStringLiteral("Field 2"));
        QVERIFY(w.isEdited());
        u.prompts().answerMsg(Answer::Cancel, AskSave);
        QVERIFY(!u.port().close());
        QVERIFY(u.window());
    }

    // The mouse passed over the grid's scroll bar puts the editor away and leaves the keys to the
    // grid; a number typed then comes back in the editor over the current cell, whole. Each digit
    // replaced the one before unseen, so 45 minutes went in as 5.
    void numberTypedOnTheGridGoesInWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("col");
        QTest::newRow("practice minutes, spinner") << 0 << 1;
        QTest::newRow("practice activity, list") << 0 << 4;
        QTest::newRow("schedule location, list") << 1 << 4;
    }
    void numberTypedOnTheGridGoesInWhole()
    {
        QFETCH(int, type);
        QFETCH(int, col);
        Use u(type);
        u.click(1, col);
        GridView &view = u.w->currentGrid();
        u.g().raiseMouseMove(0, 0, view.widthTwips() - 100, 300);
        QVERIFY(!u.ed().txtStatGrid.Visible());
        QVERIFY(u.focused() == &view || view.isAncestorOf(u.focused()));
        // Each key goes where the focus is at that moment, as the keyboard sends it.
        QTest::keyClick(u.focused(), Qt::Key_4);
        QTest::keyClick(u.focused(), Qt::Key_5);
        QCOMPARE(u.cell(1, col), QStringLiteral(" 45"));
        QVERIFY(u.ed().txtStatGrid.Visible());
        u.checkOverCell();
        if (type == 0 && col == 1)
            QCOMPARE(u.cell(1, 3), QStringLiteral("12:45 PM"));
    }

    // Deleting every row under the headings, by the toolbar button or the Table menu, leaves one
    // row to type in: the only row stays with the message, of several the last selected stays.
    // A digit typed on the grid afterwards goes into that row, never into a heading.
    void deleteKeepsARowUnderTheHeadings_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QString>("kept");
        QTest::newRow("the only row, button") << 1 << true << QStringLiteral("Away");
        QTest::newRow("the only row, menu") << 1 << false << QStringLiteral("Away");
        QTest::newRow("every row, button") << 3 << true << QStringLiteral("Field 2");
        QTest::newRow("every row, menu") << 3 << false << QStringLiteral("Field 2");
    }
    void deleteKeepsARowUnderTheHeadings()
    {
        QFETCH(int, rows);
        QFETCH(bool, byButton);
        QFETCH(QString, kept);
        Use u(1);
        const QList<QStringList> games{{"1", "09/12/26", "Saturday", "", "Away"},
                                       {"2", "09/19/26", "Saturday", "", "Home"},
                                       {"3", "09/26/26", "Saturday", "", "Field 2"}};
        u.fill(1, games.mid(0, rows));
        const QStringList headings = u.row(1, 0);
        u.click(1, 4);
        u.g().select(1, 4, rows, 4);
        const bool refused = rows == 1;
        if (byButton)
            u.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the entire contents of row"));
        if (refused)
            u.prompts().answerMsg(Answer::OK, QStringLiteral("You can't delete the last row"));
        if (byButton)
            u.press(7);
        else
            u.w->mnuDeleteRow->userClick();
        QCOMPARE(u.g().rows(), 2);
        QCOMPARE(u.cell(1, 4), kept);
        QCOMPARE(u.row(1, 0), headings);
        const auto &shown = u.prompts().shown();
        QCOMPARE(!shown.isEmpty() && shown.last().text == QStringLiteral("You can't delete the last row"), refused);

        // The grid with the focus, as the delete leaves it, takes a digit into the kept row.
        GridView &view = u.w->currentGrid();
        view.setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::NoModifier);
        QCOMPARE(u.row(1, 0), headings);
        QCOMPARE(u.g().row(), 1);
    }

    // Double clicks sort under "Sort Ascending": numbers and times largest first, texts from the
    // highest character down, dates earliest first; blanks last but for dates.
    void sortsByDoubleClick_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("numbers") << 0 << QStringList{"20", "3", "-1", "-5", ""};
        QTest::newRow("texts") << 1 << QStringList{"bob", "Dee", "Cy", "Bod", "Bob"};
        QTest::newRow("times") << 2 << QStringList{"1:30 PM", "12:00 PM", "9:00 AM", "8:00 AM", ""};
        QTest::newRow("dates") << 3 << QStringList{"", "01/05/24", "02/29/24", "03/01/24", "12/31/25"};
    }
    void sortsByDoubleClick()
    {
        QFETCH(int, col);
        QFETCH(QStringList, order);
        Use u(4);
        u.w->mnuAutoNumber->setChecked(false);
        u.fill(1, {{"3", "Dee", "12:00 PM", "12/31/25"}, {"-5", "Bod", "9:00 AM", "02/29/24"},
                   {"20", "bob", "", "03/01/24"}, {"", "Bob", "1:30 PM", ""}, {"-1", "Cy", "8:00 AM", "01/05/24"}});
        u.g().setTextMatrix(0, 0, QStringLiteral("Num"));
        u.g().setTextMatrix(0, 1, QStringLiteral("Name"));
        u.g().setTextMatrix(0, 2, QStringLiteral("Start TIME"));
        u.g().setTextMatrix(0, 3, QStringLiteral("Date"));
        u.g().userPress(2, col);
        u.g().raiseClick();
        u.g().raiseDblClick();
        QStringList got;
        for (int r = 1; r < u.g().rows(); ++r)
            got << u.cell(r, col).trimmed();
        QCOMPARE(got, order);
    }

    // The Combined tab sorts the merged rows by date with the real sort, numbered afresh; the
    // Ratings tab adds the players and fits the columns to them; Draft works on the ratings.
    void combinedAndRatingsTabs()
    {
        Use u(1);
        u.fill(1, {{"1", "09/12/26", "Saturday", "1:00 PM", "Field", "Reds", "", ""}});
        u.fill(2, {{"1", "09/10/26", "Thursday", "4:00 PM", "Gym", "Pads"}, {"2", "09/11/26", "Friday"}});
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to recreate the combined schedule?"));
        u.clickTab(3);
        QCOMPARE(u.w->currentSheetTag(), QStringLiteral("3"));
        QStringList dates, numbers;
        for (int r = 1; r < u.g().rows(); ++r) {
            dates << u.cell(r, 1);
            numbers << u.cell(r, 0);
        }
        QCOMPARE(dates, (QStringList{"09/10/26", "09/11/26", "09/12/26"}));
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QVERIFY(u.ed().txtStatGrid.Visible());
        QVERIFY(!u.w->isEdited());

        u.w->cmbType.setListIndex(3);
        const QString longName = QStringLiteral("Maximilian Alexander Worthington");
        u.fill(1, {{"4", longName}, {"9", "Bo"}});
        const int narrow = u.w->StatGrid[2]->model().colWidth(1);
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to add the new players to the ratings page ?"));
        u.clickTab(2);
        QCOMPARE(u.cell(1, 1), longName);
        QCOMPARE(u.cell(2, 1), QStringLiteral("Bo"));
        QVERIFY(u.g().colWidth(1) > narrow);
        QVERIFY(u.g().colWidth(1) >= u.ed().textWidthTwips(longName));

        // Draft: the undrafted players; a team typed there goes back to the ratings sheet.
        u.clickTab(3);
        QCOMPARE(u.g().rows(), 3);
        u.click(2, 2);
        u.ed().txtStatGrid.userType(QStringLiteral("Reds"));
        QCOMPARE(u.grid(2).textMatrix(2, 2), QStringLiteral("Reds"));
        u.clickTab(2);
        u.clickTab(3);
        QCOMPARE(u.g().rows(), 2);
        QCOMPARE(u.cell(1, 1), longName);
    }

    // Standings typed by hand, with the empty row Down leaves under the last team: a double
    // click on "Games Back" ranks the teams and leaves the empty row at the bottom without a
    // value. Before, it got the leader's games back (2 here) and was sorted in among the teams.
    void typedStandingsKeepTheEmptyRowLast()
    {
        Use u(2);
        u.clickTab(3);
        const QList<QStringList> teams{{"Owls & Co", "1", "5"}, {"Hawks", "5", "1"}, {"O'Neil \"Bulls\"", "3", "3"}};
        for (int i = 0; i < teams.size(); ++i) {
            for (int c = 0; c < 3; ++c) {
                u.click(i + 1, c + 1);
                u.ed().txtStatGrid.userType(teams[i][c]);
            }
            u.ed().txtStatGrid.userKey(Qt::Key_Down);
        }
        QCOMPARE(u.g().rows(), 5);
        u.click(1, 5);
        u.g().raiseDblClick();
        QStringList order, back;
        for (int r = 1; r < u.g().rows(); ++r) {
            order << u.cell(r, 1);
            back << u.cell(r, 5);
        }
        QCOMPARE(order, (QStringList{"Hawks", "O'Neil \"Bulls\"", "Owls & Co", ""}));
        QCOMPARE(back, (QStringList{" 0", " 2", " 4", ""}));
    }

    // Rows with nothing in them are left out of the combined schedule: the practice sheet's
    // own empty row when no practice was typed, the row Down adds under the last game, a row of
    // blanks. Before, each stood in the schedule as a "Practice" (or an empty game) with no date.
    void combinedLeavesEmptyRowsOut_data()
    {
        QTest::addColumn<bool>("gameTyped");
        QTest::addColumn<bool>("practiceTyped");
        QTest::addColumn<QString>("blanks"); // typed into the practice row's notes
        QTest::newRow("no practice") << true << false << "";
        QTest::newRow("one practice") << true << true << "";
        QTest::newRow("practice notes of blanks") << true << false << "   ";
        QTest::newRow("nothing at all") << false << false << "";
    }
    void combinedLeavesEmptyRowsOut()
    {
        QFETCH(bool, gameTyped);
        QFETCH(bool, practiceTyped);
        QFETCH(QString, blanks);
        Use u(1);
        if (gameTyped) {
            u.click(1, 5);
            u.ed().txtStatGrid.userType(QStringLiteral("Reds & Co"));
            u.click(1, 6);
            u.ed().txtStatGrid.userType(QStringLiteral("Blues"));
        } else {
            // The date the new sheet starts with is taken out again.
            u.click(1, 1);
            u.ed().txtStatGrid.setText(QString());
        }
        u.ed().txtStatGrid.userKey(Qt::Key_Down);
        QCOMPARE(u.g().rows(), 3);
        u.clickTab(2);
        if (practiceTyped) {
            u.click(1, 1);
            u.ed().txtStatGrid.userType(QStringLiteral("09/10/26"));
            u.click(1, 5);
            u.ed().txtStatGrid.userType(QStringLiteral("Pads"));
        } else if (!blanks.isEmpty()) {
            u.click(1, 5);
            u.ed().txtStatGrid.userType(blanks);
        }
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to recreate the combined schedule?"));
        u.clickTab(3);
        QCOMPARE(u.prompts().pending(), 0);
        QStringList homes;
        for (int r = 1; r < u.g().rows(); ++r)
            homes << u.cell(r, 5);
        homes.sort();
        QStringList want;
        if (practiceTyped)
            want << QStringLiteral("Practice");
        if (gameTyped)
            want << QStringLiteral("Reds & Co");
        QCOMPARE(homes, want);
        // The cell editor stays usable on the sheet, even one left with its headings alone.
        u.w->StatGrid_Click();
        QVERIFY(u.ed().txtStatGrid.Visible());
    }

    // Games and practices typed with Enter, cell after cell: Enter past the last column starts the
    // next row with its number and the date carried down. That row, left as Enter made it, is no
    // game and no practice; before, the combined schedule listed it as a game with no teams and
    // as a "Practice" on the last dates.
    void combinedLeavesTheRowEnterStartedOut()
    {
        Use u(1);
        // Types into the box that has the keys (the text box or a cell's list), then Enter.
        const auto typeRow = [&](const QStringList &values) {
            for (const QString &value : values) {
                Control &box = u.hasFocus(u.ed().cmbSelect) ? static_cast<Control &>(u.ed().cmbSelect)
                                                            : static_cast<Control &>(u.ed().txtStatGrid);
                if (!value.isEmpty())
                    box.userType(QStringLiteral("\b") + value);
                box.userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            }
        };
        u.click(1, 1);
        typeRow({"09/12/26", "", "7:00 PM", "Field 1", "Reds", "Blues", "Opener"});
        typeRow({"", "09/19/26", "", "1:00 PM", "Field 2", "Blues", "Reds", ""});
        QCOMPARE(u.g().rows(), 4);
        QCOMPARE(u.cell(3, 0), QStringLiteral("3"));
        QCOMPARE(u.cell(3, 1), QStringLiteral("09/19/26"));
        u.clickTab(2);
        u.click(1, 1);
        typeRow({"09/15/26", "", "4:00 PM", "Gym", "Bring pads"});
        QCOMPARE(u.g().rows(), 3);
        QCOMPARE(u.cell(2, 1), QStringLiteral("09/15/26"));

        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to recreate the combined schedule?"));
        u.clickTab(3);
        QCOMPARE(u.prompts().pending(), 0);
        QStringList rows;
        for (int r = 1; r < u.g().rows(); ++r)
            rows << u.cell(r, 1) + QLatin1Char(' ') + u.cell(r, 5);
        rows.sort();
        QCOMPARE(rows, (QStringList{"09/12/26 Reds", "09/15/26 Practice", "09/19/26 Blues"}));
    }

    // Paste through the Edit menu into a cell's list: a TAB or line break never parts the cell, and
    // the plan saved and read back keeps its rows.
    void pasteKeepsTheCellWhole()
    {
        Use u;
        u.click(1, 4);
        u.click(1, 6);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        QGuiApplication::clipboard()->setText(QStringLiteral("Bring\tcones\r\nand sleds"));
        u.w->mnuCopyPaste[3]->userClick();
        QCOMPARE(u.cell(1, 6), QStringLiteral("Bring cones  and sleds"));
        const QString path = u.t.dataFolder() + QStringLiteral("paste.pln");
        u.prompts().answerSave(path);
        u.press(3);
        QVERIFY(u.port().close());
        u.open();
        u.prompts().answerOpen(path);
        u.press(2);
        QCOMPARE(u.grid(1).rows(), 2);
        QCOMPARE(u.grid(1).textMatrix(1, 6), QStringLiteral("Bring cones  and sleds"));
        QGuiApplication::clipboard()->clear();
    }

    // One cell copied from a spreadsheet comes with a line end after it: pasted with Edit > Paste
    // the cell takes its text alone, without spaces in the line end's place.
    void aSpreadsheetCellPastesWithoutItsLineEnd_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("cell");
        QTest::newRow("CR LF") << "Tackling\r\n" << "Tackling";
        QTest::newRow("LF") << "Tackling\n" << "Tackling";
        QTest::newRow("two rows") << "Tackling\r\nSleds\r\n" << "Tackling  Sleds";
        QTest::newRow("accented, no end") << "Fran\u00e7ois\t\u00e9" << "Fran\u00e7ois \u00e9";
    }
    void aSpreadsheetCellPastesWithoutItsLineEnd()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, cell);
        Use u;
        u.click(1, 6);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        QGuiApplication::clipboard()->setText(clipboard);
        u.w->mnuCopyPaste[3]->userClick();
        QCOMPARE(u.cell(1, 6), cell);
        QGuiApplication::clipboard()->clear();
    }

    // Copy and paste with the keys in a cell's list, and with the Edit menu, which takes the
    // focus and the selection from the box as it opens: both act on the text the user selected.
    void copyAndPasteByKeyAndByMenu()
    {
        Use u;
        u.click(1, 6);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        auto *list = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(list && list->lineEdit());
        QLineEdit *text = list->lineEdit();
        u.ed().cmbSelect.setText(QStringLiteral("Bring cones"));
        QCOMPARE(u.cell(1, 6), QStringLiteral("Bring cones"));
        text->setSelection(6, 5);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cones"));
        text->setSelection(0, 5);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(u.cell(1, 6), QStringLiteral("cones cones"));

        // The menu: opened, it leaves the box without its selection; Copy still copies it.
        text->setSelection(0, 5);
        QMenu *edit = u.w->mnuedit->submenu();
        edit->popup(u.w->mapToGlobal(QPoint(10, 10)));
        text->deselect();
        edit->hide();
        u.w->mnuCopyPaste[2]->userClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cones"));
        QCOMPARE(u.cell(1, 6), QStringLiteral(" cones"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }

    // The Edit menu opened and chosen with the mouse, as the planner stands in the frame: the
    // press on the menu bar passes the focus through the window's frame and back to the cell,
    // and the cell's selected text is still the one Copy and Cut take.
    void editMenuByMouseActsOnTheCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("cell");
        QTest::newRow("copy, text box") << 1 << 1 << "30" << "30";
        QTest::newRow("cut, text box") << 1 << 2 << "30" << "";
        QTest::newRow("copy, list") << 4 << 1 << "Warm up" << "Warm up";
        QTest::newRow("cut, list") << 4 << 2 << "Warm up" << "";
        QTest::newRow("paste, list") << 4 << 3 << "Tackling" << "Tackling";
    }
    void editMenuByMouseActsOnTheCell()
    {
        QFETCH(int, column);
        QFETCH(int, item);
        QFETCH(QString, clipboard);
        QFETCH(QString, cell);
        Use u;
        u.click(1, 1);
        u.ed().txtStatGrid.userType(QStringLiteral("30"));
        u.click(1, 4);
        u.ed().cmbSelect.userType(QStringLiteral("Warm up"));
        u.click(1, column);
        QGuiApplication::clipboard()->setText(QStringLiteral("Tackling"));

        QMenuBar *bar = u.w->menuBar;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(u.w->mnuedit->action()).center());
        QMenu *menu = u.w->mnuedit->submenu();
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(u.w->mnuCopyPaste[std::size_t(item)]->action()).center());
        QVERIFY(!menu->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(u.cell(1, column), cell);
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }

    // The right button on the cell's text box opens the Table menu where the mouse is, as on the
    // grid, and that menu alone: the text box shows no menu of its own over it.
    void rightClickOnTheCellOpensTheTableMenuAlone()
    {
        Use u;
        u.click(1, 2);
        QWidget *box = u.ed().txtStatGrid.widget();
        QVERIFY(box->isVisible());
        const QPoint at(6, 4);
        QTest::mouseClick(box, Qt::RightButton, {}, at);
        // The window system follows the press with its request for the box's own menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &request);
        QMenu *table = u.w->mnuTable->submenu();
        QVERIFY(table->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), table);
        QCOMPARE(table->pos(), box->mapToGlobal(at));
        table->hide();
        QCoreApplication::processEvents();
    }

    // Left and Right in a cell's list act as in the text box: they move the caret through the
    // text and leave the cell only from its start or its end; the cell they reach comes up with
    // its text selected, so what is typed there replaces it.
    void listArrowsActAsInTheTextBox()
    {
        Use u;
        u.click(1, 1);
        u.ed().txtStatGrid.userType(QStringLiteral("30"));
        QCOMPARE(u.cell(1, 3), QStringLiteral("12:30 PM"));
        u.click(1, 4);
        auto *list = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(list && list->lineEdit());
        QLineEdit *text = list->lineEdit();
        QTest::keyClicks(list, QStringLiteral("Warm up"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Warm up"));
        for (int k = 1; k <= 7; ++k) {
            QTest::keyClick(list, Qt::Key_Left);
            QCOMPARE(u.g().col(), 4);
            QCOMPARE(text->cursorPosition(), 7 - k);
        }
        QTest::keyClick(list, Qt::Key_Left);
        QCOMPARE(u.g().col(), 3);
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        auto *box = qobject_cast<QLineEdit *>(u.ed().txtStatGrid.widget());
        QVERIFY(box);
        QCOMPARE(box->selectedText(), QStringLiteral("12:30 PM"));
        QTest::keyClicks(box, QStringLiteral("1:00 PM"));
        QCOMPARE(u.cell(1, 3), QStringLiteral("1:00 PM"));
        QCOMPARE(u.cell(1, 1), QStringLiteral("60"));

        // Right: the first press takes the caret to the end of the selected text, the second
        // leaves the cell.
        u.click(1, 4);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        QCOMPARE(text->selectedText(), QStringLiteral("Warm up"));
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(u.g().col(), 4);
        QCOMPARE(text->cursorPosition(), 7);
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(u.g().col(), 5);
    }

    // A click on a cell of a list column brings its text up selected, as the text box of the
    // other columns does: typing replaces the text and the Copy key copies it.
    void listCellComesUpSelected()
    {
        Use u;
        u.g().setTextMatrix(1, 4, QStringLiteral("Warmup"));
        u.click(1, 4);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        auto *list = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(list && list->lineEdit());
        QLineEdit *text = list->lineEdit();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Warmup"));
        QTest::keyClicks(text, QStringLiteral("Tackling"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Tackling"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }

    // Undo and redo keys in a cell's list, pressed as a keyboard sends them (the Ctrl key goes
    // down first) to the list that has the focus: the typing is taken back and done again, in
    // the list and in the cell, and what the plan saves is what the cell shows.
    void undoAndRedoKeysInACellList_data()
    {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }
    void undoAndRedoKeysInACellList()
    {
        QFETCH(QKeySequence, redo);
        if (!QKeySequence::keyBindings(QKeySequence::Redo).contains(redo))
            QSKIP("not a redo key on this platform");
        Use u;
        u.g().setTextMatrix(1, 4, QStringLiteral("Warmup"));
        u.click(1, 4);
        QVERIFY(u.hasFocus(u.ed().cmbSelect));
        auto *list = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(list && list->lineEdit());
        QLineEdit *text = list->lineEdit();
        QTest::keyClicks(u.focused(), QStringLiteral("Tackling"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Tackling"));
        auto press = [&](const QKeySequence &keys) {
            QTest::keyPress(u.focused(), Qt::Key_Control);
            const QKeyCombination key = keys[0];
            QTest::keyClick(u.focused(), key.key(), key.keyboardModifiers());
            QTest::keyRelease(u.focused(), Qt::Key_Control);
        };
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(text->text(), QStringLiteral("Warmup"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Warmup"));
        press(redo);
        QCOMPARE(text->text(), QStringLiteral("Tackling"));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Tackling"));
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(u.cell(1, 4), QStringLiteral("Warmup"));
        QVERIFY(u.w->Tag().endsWith(QStringLiteral("(edited)")));
        const QString path = u.t.dataFolder() + QStringLiteral("undo.pln");
        u.prompts().answerSave(path);
        u.press(3);
        QVERIFY(u.port().close());
        u.open();
        u.prompts().answerOpen(path);
        u.press(2);
        QCOMPARE(u.grid(1).textMatrix(1, 4), QStringLiteral("Warmup"));
    }

    // A real mouse click on a cell of the view puts the editor there with the focus.
    void mouseClickOnTheView()
    {
        Use u;
        GridView &view = u.w->currentGrid();
        view.sync();
        const QRect cell = view.cellRectTwips(1, 1);
        QVERIFY(!cell.isNull());
        const QPoint inView(twipsToPixels(cell.center().x()), twipsToPixels(cell.center().y()));
        auto *table = view.findChild<QAbstractItemView *>();
        QVERIFY(table);
        QWidget *port = table->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, port->mapFrom(&view, inView));
        QCOMPARE(u.g().row(), 1);
        QCOMPARE(u.g().col(), 1);
        QVERIFY(u.ed().txtStatGrid.Visible());
        u.checkOverCell();
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        QTest::keyClicks(u.focused(), QStringLiteral("30"));
        QCOMPARE(u.cell(1, 1), QStringLiteral("30"));
        QCOMPARE(u.cell(1, 3), QStringLiteral("12:30 PM"));
    }

    // Every heading of a freshly laid-out sheet shows whole in the grid's font: a column laid out
    // narrower than its heading ("Place", 100 wide, showed "lac") is just as wide as the heading
    // needs; every other column keeps its laid-out width.
    void headingsFitTheirColumns_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sheet");
        for (int type = 0; type <= 4; ++type)
            for (int sheet = 1; sheet <= 3; ++sheet)
                QTest::addRow("type %d, sheet %d", type, sheet) << type << sheet;
    }
    void headingsFitTheirColumns()
    {
        QFETCH(int, type);
        QFETCH(int, sheet);
        Use u(type == 0 ? 4 : 0);
        u.w->cmbType.setListIndex(type);
        if (type == 1 && sheet == 3)
            u.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to recreate the combined schedule?"));
        u.clickTab(sheet);
        GridView &view = u.w->currentGrid();
        view.sync();
        const QList<PlanColumn> &columns = planLayout(PlanType(type)).sheets[std::size_t(sheet - 1)].columns;
        QCOMPARE(u.g().cols(), int(columns.size()));
        for (int c = 0; c < columns.size(); ++c) {
            const QString &heading = columns.at(c).heading;
            QCOMPARE(u.g().textMatrix(0, c), heading);
            const int needed = view.cellWidthTwips(heading);
            QVERIFY2(view.cellRectTwips(0, c).width() >= needed, qPrintable(heading));
            // The cell editor has its own say over the current cell's column (it widens it to
            // the cell's text).
            if (c != u.g().col())
                QCOMPARE(u.g().colWidth(c), std::max(columns.at(c).width, needed));
        }
        if (type == 2 && sheet == 3) {
            QCOMPARE(u.g().col(), 0);
            QVERIFY(u.g().colWidth(0) >= view.cellWidthTwips(QStringLiteral("Place")));
        }
    }

    // The mouse wheel turned over the grid, or over the text box or closed list lying on the
    // current cell, scrolls the grid: down by the grid's own scroll bar (three rows a notch),
    // sideways by the window's scroll bar, a column a notch. The editing controls, which would
    // stand over another row, go, and the grid takes the focus, until the next click on a cell.
    void wheelScrollsTheGrid_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("col"); // the column clicked first
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("leftCol");
        QTest::newRow("cells, down") << "cell" << 1 << QPoint(0, -120) << 4 << 0;
        QTest::newRow("cells, two notches down") << "cell" << 1 << QPoint(0, -240) << 7 << 0;
        QTest::newRow("text box, down") << "editor" << 1 << QPoint(0, -120) << 4 << 0;
        QTest::newRow("closed list, down") << "editor" << 4 << QPoint(0, -120) << 4 << 0;
        QTest::newRow("cells, sideways") << "cell" << 1 << QPoint(-120, 0) << 1 << 1;
        QTest::newRow("text box, sideways") << "editor" << 1 << QPoint(-240, 0) << 1 << 2;
        QTest::newRow("closed list, sideways") << "editor" << 4 << QPoint(-120, 0) << 1 << 1;
    }
    void wheelScrollsTheGrid()
    {
        QFETCH(QString, over);
        QFETCH(int, col);
        QFETCH(QPoint, turn);
        QFETCH(int, topRow);
        QFETCH(int, leftCol);
        Use u;
        u.clickTab(1); // the sideways bar takes the sheet's columns
        u.g().setRows(40);
        u.click(1, col);
        Control &editor = col == 4 ? static_cast<Control &>(u.ed().cmbSelect) : u.ed().txtStatGrid;
        QVERIFY(editor.Visible());
        QVERIFY(u.hasFocus(editor));
        GridView &view = u.w->currentGrid();
        view.sync();
        QCOMPARE(u.g().topRow(), 1);

        // The wheel event goes where the window system sends it: the widget under the pointer.
        QWidget *target = nullptr;
        QPoint at;
        if (over == QLatin1String("cell")) {
            const QRect cell = view.cellRectTwips(3, 2);
            QVERIFY(!cell.isNull());
            const QPoint inView(twipsToPixels(cell.center().x()), twipsToPixels(cell.center().y()));
            target = view.findChild<QAbstractItemView *>()->viewport();
            at = target->mapFrom(&view, inView);
        } else {
            target = editor.widget();
            if (auto *list = qobject_cast<QComboBox *>(target))
                target = list->lineEdit();
            at = target->rect().center();
        }
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        view.sync();

        QCOMPARE(u.g().topRow(), topRow);
        QCOMPARE(u.g().leftCol(), leftCol);
        QCOMPARE(u.w->HScroll1.Value(), leftCol);
        QCOMPARE(u.g().row(), 1);
        QVERIFY(!u.ed().txtStatGrid.Visible());
        QVERIFY(!u.ed().cmbSelect.Visible());
        QVERIFY(!u.ed().VScroll1UpDown.Visible());
        QVERIFY(view.isAncestorOf(u.focused()) || u.focused() == &view);
    }

    // A double click anywhere in a column sorts by it: its second click lands on the editor
    // that its first click put over the cell.
    void doubleClickOnACellSorts()
    {
        Use u;
        u.g().setRows(4);
        for (int r = 1; r <= 3; ++r)
            u.g().setTextMatrix(r, 6, QStringList{"cones", "agility", "bags"}.at(r - 1));
        u.prompts().onFailure = nullptr;
        GridView &view = u.w->currentGrid();
        view.sync();
        const QRect cell = view.cellRectTwips(2, 6);
        QVERIFY(!cell.isNull());
        const QPoint inView(twipsToPixels(cell.center().x()), twipsToPixels(cell.center().y()));
        QWidget *port = view.findChild<QAbstractItemView *>()->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, port->mapFrom(&view, inView));
        QVERIFY(u.ed().txtStatGrid.Visible());
        QWidget *editor = u.ed().txtStatGrid.widget();
        const QPoint onEditor = editor->mapFromGlobal(view.mapToGlobal(inView));
        QVERIFY(editor->rect().contains(onEditor));
        QTest::mouseClick(editor, Qt::LeftButton, {}, onEditor);
        // "Sort Ascending" puts the highest first.
        QCOMPARE((QStringList{u.cell(1, 6), u.cell(2, 6), u.cell(3, 6)}), (QStringList{"cones", "bags", "agility"}));

        // A click on the editor later is a click, not half of a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        u.g().setTextMatrix(1, 6, QStringLiteral("ab"));
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
        QCOMPARE(u.cell(1, 6), QStringLiteral("ab"));
    }

    // The window system delivers the second press of a double click as a double click alone,
    // to whatever the first click put over the cell: the text box, or the list of a list column.
    void doubleClickFromTheWindowSystemSorts_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<bool>("onList");
        // "Sort Ascending" puts the highest first.
        QTest::newRow("minutes, under the text box")
            << 1 << QStringList{"30", "45", "10"} << QStringList{"45", "30", "10"} << false;
        QTest::newRow("notes, under the list")
            << 6 << QStringList{"cones", "agility", "bags"} << QStringList{"cones", "bags", "agility"} << true;
    }
    void doubleClickFromTheWindowSystemSorts()
    {
        QFETCH(int, col);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        QFETCH(bool, onList);
        Use u;
        u.g().setRows(4);
        for (int r = 1; r <= 3; ++r)
            u.g().setTextMatrix(r, col, texts.at(r - 1));
        u.prompts().onFailure = nullptr;
        GridView &view = u.w->currentGrid();
        view.sync();
        const QRect cell = view.cellRectTwips(2, col);
        QVERIFY(!cell.isNull());
        const QPoint inView(twipsToPixels(cell.center().x()), twipsToPixels(cell.center().y()));
        QWidget *port = view.findChild<QAbstractItemView *>()->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, port->mapFrom(&view, inView));

        const QPoint global = view.mapToGlobal(inView);
        QWidget *top = view.window();
        QWidget *hit = top->childAt(top->mapFromGlobal(global));
        QWidget *over = onList ? u.ed().cmbSelect.widget() : u.ed().txtStatGrid.widget();
        QVERIFY(hit && (hit == over || over->isAncestorOf(hit)));
        const QPointF local = hit->mapFromGlobal(QPointF(global));
        QMouseEvent second(QEvent::MouseButtonDblClick, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(hit, &second);
        QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(hit, &release);
        QCOMPARE((QStringList{u.cell(1, col), u.cell(2, col), u.cell(3, col)}), sorted);
    }

    // Pick lists through the window: a missing list made with its defaults in the launch
    // folder, Quick Add, Edit List in the text editor, Copy Above.
    void pickLists()
    {
        Use u;
        u.click(1, 4);
        QVERIFY(QFileInfo::exists(u.launchFile("plan4.txt")));
        QCOMPARE(u.items().mid(0, 3), (QStringList{"<Copy Above>", "<Quick Add>", "<Edit List>"}));
        u.prompts().answerInput(QStringLiteral("Cones"));
        u.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Cones"));
        u.ed().cmbSelect.userChoose(1);
        QCOMPARE(u.cell(1, 4), QStringLiteral("Cones"));
        QVERIFY(u.w->isEdited());

        playTextEditor(u.app(), QStringLiteral("Cones\r\nSleds"), [](frmDefault &) {});
        u.click(1, 4);
        u.ed().cmbSelect.userChoose(2);
        QVERIFY(u.items().contains(QStringLiteral("Sleds")));

        u.ed().txtStatGrid.userKey(Qt::Key_Down);
        u.click(2, 4);
        u.ed().cmbSelect.userChoose(0);
        QCOMPARE(u.cell(2, 4), QStringLiteral("Cones"));
    }

    // A list command that puts nothing into the cell (Quick Add cancelled or refused, Copy Above
    // on the first row) leaves the cell's text in the list: Enter then keeps the cell as it was.
    // Before, the list kept the command's name, and Enter wrote "<Quick Add>" over the activity.
    void aListCommandThatAddsNothingKeepsTheCell_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("input"); // the Quick Add answer, "" for Cancel
        QTest::addColumn<int>("confirm");   // the answer to "OK To Add …", 0 when not asked
        QTest::newRow("quick add cancelled") << 1 << "" << 0;
        QTest::newRow("quick add refused") << 1 << "Cones" << int(Answer::Cancel);
        QTest::newRow("copy above on the first row") << 0 << "" << 0;
    }

    void aListCommandThatAddsNothingKeepsTheCell()
    {
        QFETCH(int, entry);
        QFETCH(QString, input);
        QFETCH(int, confirm);
        Use u;
        u.fill(1, {{"1", "30", "12:00 PM", "12:30 PM", "Tackling"}});
        u.click(1, 4);
        QVERIFY(u.ed().cmbSelect.Visible());
        if (entry == 1)
            u.prompts().answerInput(input, QStringLiteral("Enter Text"));
        if (confirm != 0)
            u.prompts().answerMsg(confirm, QStringLiteral("OK To Add ") + input);
        u.ed().cmbSelect.userChoose(entry);
        QCOMPARE(u.prompts().pending(), 0);
        QCOMPARE(u.ed().cmbSelect.Text(), QStringLiteral("Tackling"));
        u.ed().cmbSelect.userKey(Qt::Key_Return);
        QCOMPARE(u.cell(1, 4), QStringLiteral("Tackling"));
    }

    // An entry chosen from a cell's list leaves the keys with the cell: Down goes on to the next
    // row and typing goes on in it. After "<Copy Above>" the keys went to the row spinner, so the
    // Down meant for the next row moved the activity down a row and shifted the practice's times.
    void theKeysStayWithTheCellAfterAListEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("copy above") << 0;
        QTest::newRow("an activity of the list") << 3;
    }
    void theKeysStayWithTheCellAfterAListEntry()
    {
        QFETCH(int, entry);
        Use u;
        writeBytes(u.launchFile("plan4.txt"), "Sprints\r\n");
        u.fill(1, {{"1", "30", "12:00 PM", "12:30 PM", "Tackling"},
                   {"2", "15", "12:30 PM", "12:45 PM", ""},
                   {"3", "20", "12:45 PM", "1:05 PM", "Water"}});
        u.click(2, 4);
        QTRY_VERIFY(u.hasFocus(u.ed().cmbSelect));
        // The list is dropped down and the entry clicked in it.
        auto *combo = u.ed().cmbSelect.widget()->findChild<QComboBox *>();
        if (!combo)
            combo = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
        QVERIFY(combo);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const QPoint at = list->visualRect(list->model()->index(entry, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!list->isVisible());
        const QString chosen = entry == 0 ? QStringLiteral("Tackling") : QStringLiteral("Sprints");
        QCOMPARE(u.cell(2, 4), chosen);
        QVERIFY(!u.ed().cmbSelect.Visible());
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        QTest::keyClick(u.focused(), Qt::Key_Down);
        QCOMPARE(u.g().row(), 3);
        QCOMPARE(u.cell(2, 4), chosen);
        QCOMPARE(u.cell(3, 4), QStringLiteral("Water"));
        QCOMPARE(u.cell(3, 2), QStringLiteral("12:45 PM"));
    }

    // The league's schedule options closed, with their Close button or the toolbar button that
    // opened them, give the keys back to the cell: Down goes to the next game. They went to the
    // plan type box, where Down moved the editor and chose the next plan type as well, so the
    // league was offered for saving and replaced by an empty draft worksheet.
    void theKeysComeBackToTheCellWhenTheOptionsClose_data()
    {
        QTest::addColumn<bool>("byToolbar");
        QTest::newRow("Close") << false;
        QTest::newRow("toolbar button") << true;
    }
    void theKeysComeBackToTheCellWhenTheOptionsClose()
    {
        QFETCH(bool, byToolbar);
        Use u(2);
        frmPlanner &w = *u.w;
        u.fill(1, {{"", "Reds"}, {"", "Blues"}, {"", "Greens"}});
        u.clickTab(2);
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        QCOMPARE(u.g().rows(), 4);
        const QString home = u.cell(1, 4);
        u.click(1, 1);
        QTRY_VERIFY(u.hasFocus(u.ed().txtStatGrid));

        w.GroupPushSch[2]->setValue(true);
        QVERIFY(w.panelSchedule->Visible());
        w.txtSchedule[1]->widget()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(u.focused(), QStringLiteral("09/05/26"));
        if (byToolbar)
            w.GroupPushSch[2]->setValue(true);
        else
            w.cmdScheduler[0]->userClick();
        QVERIFY(!w.panelSchedule->Visible());
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
        QTest::keyClick(u.focused(), Qt::Key_Down);
        QCOMPARE(u.prompts().pending(), 0);
        QCOMPARE(w.cmbType.ListIndex(), 2);
        QCOMPARE(w.lblTabs[2]->Caption(), QStringLiteral("Games"));
        QCOMPARE(u.g().row(), 2);
        QCOMPARE(u.cell(1, 4), home);
    }

    // Tab out of a cell never hands the arrow keys to a spinner: the Down that followed stepped
    // the cell's date (or time, or minutes) down, or, with the row spinner, moved the game a row.
    void tabOutOfACellLeavesTheSpinnersAlone_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("date, with its spinner") << 1;
        QTest::newRow("home team, a list") << 4;
    }
    void tabOutOfACellLeavesTheSpinnersAlone()
    {
        QFETCH(int, column);
        Use u(2);
        frmPlanner &w = *u.w;
        u.fill(1, {{"", "Reds"}, {"", "Blues"}, {"", "Greens"}, {"", "Grays"}});
        u.clickTab(2);
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        u.fill(2, {{"1", "09/12/26"}, {"2", "09/19/26"}});
        QStringList before;
        for (int r = 1; r < u.g().rows(); ++r)
            before << u.cell(r, 1) + QLatin1Char('|') + u.cell(r, 4) + QLatin1Char('|') + u.cell(r, 6);
        u.click(2, column);
        QTRY_VERIFY(u.hasFocus(u.ed().txtStatGrid) || u.hasFocus(u.ed().cmbSelect));
        QTest::keyClick(u.focused(), Qt::Key_Tab);
        QVERIFY(!u.hasFocus(u.ed().vscrollRunsGiven));
        QVERIFY(!u.hasFocus(u.ed().VScroll1UpDown));
        QVERIFY(!u.hasFocus(w.cmbType));
        QTest::keyClick(u.focused(), Qt::Key_Down);
        QCOMPARE(u.prompts().pending(), 0);
        QStringList after;
        for (int r = 1; r < u.g().rows(); ++r)
            after << u.cell(r, 1) + QLatin1Char('|') + u.cell(r, 4) + QLatin1Char('|') + u.cell(r, 6);
        QCOMPARE(after, before);
    }

    // Delete on the grid empties the highlighted cells of a practice plan, and the times follow at
    // once: the activity whose minutes were taken out ends where it starts and the next starts
    // there. They showed the old times, on screen and in the saved plan, until the next edit.
    void deletedMinutesLetThePracticeTimesFollow()
    {
        Use u;
        u.fill(1, {{"1", "30", "12:00 PM", "12:30 PM", "Warm up"},
                   {"2", "15", "12:30 PM", "12:45 PM", "Tackling"},
                   {"3", "20", "12:45 PM", "1:05 PM", "Sprints"}});
        u.click(2, 1);
        // The pointer in the grid's right-hand strip gives the grid the keys.
        const double right = u.w->currentGrid().widthTwips() - 100;
        u.g().raiseMouseMove(0, 0, right, 600);
        QVERIFY(!u.ed().txtStatGrid.Visible());
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete all highlighted cells ?"));
        u.g().userKeyDown(KeyCode::Delete, 0);
        QCOMPARE(u.prompts().pending(), 0);
        QCOMPARE(u.cell(2, 1), QString());
        QCOMPARE(u.cell(2, 2) + QLatin1Char('-') + u.cell(2, 3), QStringLiteral("12:30 PM-12:30 PM"));
        QCOMPARE(u.cell(3, 2) + QLatin1Char('-') + u.cell(3, 3), QStringLiteral("12:30 PM-12:50 PM"));
        QCOMPARE(u.cell(1, 2) + QLatin1Char('-') + u.cell(1, 3), QStringLiteral("12:00 PM-12:30 PM"));
    }

    // A schedule made in rounds mode, with the cell editor standing on a score of the old
    // schedule: the editor shows the new schedule's cell, and the next Down leaves that cell as
    // the new schedule has it. It kept the old score, and Down wrote it into the new schedule.
    void aNewScheduleInRoundsModeLeavesNoOldScore()
    {
        Use u(2);
        frmPlanner &w = *u.w;
        u.fill(1, {{"", "Reds"}, {"", "Blues"}, {"", "Greens"}, {"", "Grays"}, {"", "Golds"}, {"", "Pinks"}});
        u.clickTab(2);
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        QCOMPARE(u.g().rows(), 16);
        u.click(5, 5);
        u.ed().txtStatGrid.userType(QStringLiteral("21"));
        QCOMPARE(u.cell(5, 5), QStringLiteral("21"));

        w.GroupPushSch[2]->setValue(true);
        w.optNumberGames[1]->userClick();
        w.txtSchedule[3]->setText(QStringLiteral("3"));
        w.cmdScheduler[0]->userClick();
        u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current schedule"));
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        QCOMPARE(u.prompts().pending(), 0);
        QCOMPARE(u.g().rows(), 10);
        QCOMPARE(u.cell(5, 5), QString());
        QCOMPARE(u.ed().txtStatGrid.Text(), u.g().text());
        QVERIFY(u.hasFocus(u.ed().txtStatGrid) || u.hasFocus(u.ed().cmbSelect));
        QTest::keyClick(u.focused(), Qt::Key_Down);
        for (int r = 1; r < u.g().rows(); ++r)
            QCOMPARE(u.cell(r, 5), QString());
    }

    // A ten-team schedule scrolled down its games and sorted by a double click on a date: the
    // view stays where it was and the editor comes up over the sort column's first row in view,
    // whether the numbers are renewed or not. With "Auto Number" ticked the editor stood above
    // the grid, over the notes box, on game 1's number, which was out of view.
    void aSortDownTheGamesLeavesTheEditorInView_data()
    {
        QTest::addColumn<bool>("autoNumber");
        QTest::newRow("Auto Number") << true;
        QTest::newRow("no Auto Number") << false;
    }
    void aSortDownTheGamesLeavesTheEditorInView()
    {
        QFETCH(bool, autoNumber);
        Use u(2);
        frmPlanner &w = *u.w;
        w.mnuAutoNumber->setChecked(autoNumber);
        // As a standings recalculation leaves them: latest dates first.
        w.mnuSort->setChecked(false);
        w.mnuSortD->setChecked(true);
        u.fill(1, {{"", "Eagles"}, {"", "Hawks"}, {"", "Lions"}, {"", "Tigers"}, {"", "Bears"}, {"", "Wolves"},
                   {"", "Sharks"}, {"", "Falcons"}, {"", "Rams"}, {"", "Bulls"}});
        u.clickTab(2);
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        QCOMPARE(u.g().rows(), 46);
        for (int r = 1; r <= 15; ++r)
            u.g().setTextMatrix(r, 1, QStringList{"09/06/26", "09/13/26", "09/20/26"}.at((r - 1) / 5));
        // Down the column from game 1 until the sheet has scrolled.
        u.click(1, 1);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(u.focused(), Qt::Key_Down);
        const int top = u.g().topRow();
        QVERIFY(top > 1);
        u.g().raiseDblClick();

        QCOMPARE(u.cell(1, 1), QStringLiteral("09/20/26"));
        QCOMPARE(u.g().topRow(), top);
        QCOMPARE(u.g().row(), top);
        QCOMPARE(u.g().col(), 1);
        QVERIFY(u.ed().txtStatGrid.Visible());
        u.checkOverCell();
        QCOMPARE(u.ed().txtStatGrid.Text(), u.cell(top, 1));
        QVERIFY(u.hasFocus(u.ed().txtStatGrid));
    }

    // The league's schedule options, opened from the toolbar or the League menu, take the keys:
    // what the user types goes into the number of passes. It went into the cell under the panel,
    // game 1's Date, unseen, and the passes stayed as they were.
    void theScheduleOptionsTakeTheKeysWhenTheyOpen_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<bool>("generate"); // a schedule made with the options open
        QTest::newRow("toolbar button") << false << false;
        QTest::newRow("Auto Create Schedule") << true << false;
        QTest::newRow("schedule made under the options") << false << true;
    }
    void theScheduleOptionsTakeTheKeysWhenTheyOpen()
    {
        QFETCH(bool, byMenu);
        QFETCH(bool, generate);
        Use u(2);
        frmPlanner &w = *u.w;
        u.fill(1, {{"", "Reds"}, {"", "Blues"}, {"", "Greens"}});
        u.clickTab(2);
        u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
        w.GroupPushSch[1]->setValue(true);
        u.click(1, 1);
        QTRY_VERIFY(u.hasFocus(u.ed().txtStatGrid));
        if (byMenu)
            w.mnuSchedule->userClick();
        else
            w.GroupPushSch[2]->setValue(true);
        QVERIFY(w.panelSchedule->Visible());
        if (generate) {
            u.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you wish to clear the current schedule"));
            u.prompts().answerMsg(Answer::OK, QStringLiteral("A New Schedule for "));
            w.GroupPushSch[1]->setValue(true);
            QCOMPARE(u.prompts().pending(), 0);
            QVERIFY(w.panelSchedule->Visible());
        }
        QVERIFY(u.hasFocus(*w.txtSchedule[0]));
        QTest::keyClick(u.focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(u.focused(), QStringLiteral("2"));
        QCOMPARE(w.txtSchedule[0]->Text(), QStringLiteral("2"));
        QCOMPARE(u.cell(1, 1), QString());
    }

    // Browse on a league's team file column puts the chosen path into the cell.
    void browseForATeamFile()
    {
        Use u(2);
        const QString folder = u.t.launchFolder() + QStringLiteral("Teams/");
        QDir().mkpath(folder);
        QFile team(folder + QStringLiteral("Eagles.tm"));
        QVERIFY(team.open(QIODevice::WriteOnly));
        team.close();
        u.click(1, 5);
        QVERIFY(u.ed().cmbSelect.Visible());
        answerFileDialog(u.t, folder, QStringLiteral("Eagles.tm"));
        u.ed().cmbSelect.userChoose(0);
        QCOMPARE(u.cell(1, 5), folder + QStringLiteral("Eagles.tm"));
    }

    // The plan-type box's keys reach the editor; Help's Order Form goes to the order form.
    void typeBoxKeysAndOrderForm()
    {
        Use u(1);
        u.click(1, 4);
        int key = KeyCode::Down;
        u.w->cmbType.onKeyDown(key, 0);
        QCOMPARE(u.g().row(), 2);
        FakeOrders orders;
        u.app().provide<OrderPort>([&orders](App &) -> OrderPort & { return orders; });
        u.w->mnuHelp[1]->userClick();
        QCOMPARE(orders.shown, 1);
    }

    // Closing the main window with an edited plan asks; Cancel, or Yes with a save that did not
    // happen, keeps both; No, or a save that worked, lets the program end.
    void closingTheMainWindowAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the Save As dialog's answer, "" to cancel it
        QTest::addColumn<bool>("ended");
        QTest::newRow("cancel") << int(Answer::Cancel) << "" << false;
        QTest::newRow("yes, save as cancelled") << int(Answer::Yes) << "" << false;
        QTest::newRow("yes, saved") << int(Answer::Yes) << "end.pln" << true;
        QTest::newRow("no") << int(Answer::No) << "" << true;
    }
    void closingTheMainWindowAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, ended);
        Use u;
        u.click(1, 1);
        u.ed().txtStatGrid.userType(QStringLiteral("10"));
        QVERIFY(u.w->isEdited());
        u.prompts().answerMsg(answer, AskSave);
        if (answer == Answer::Yes)
            u.prompts().answerSave(saveAs.isEmpty() ? QString() : u.t.dataFolder() + saveAs);
        if (!ended) {
            QVERIFY(!u.app().mainmenu().close());
            QVERIFY(u.window());
            QVERIFY(u.window()->isEdited());
            return;
        }
        QCOMPARE(RunExit(u.app()), ExitOutcome::Ended);
        QVERIFY(!u.window());
        QCOMPARE(QFileInfo::exists(u.t.dataFolder() + QStringLiteral("end.pln")), !saveAs.isEmpty());
    }

    // In a small main window the sheet scrolls sideways to a far cell and the editor stays on it,
    // inside the grid.
    void smallWindowScrollsToTheCell()
    {
        PlannerFixture f;
        Mainmenu &main = f.app().mainmenu();
        main.resize(640, 480);
        main.show();
        QApplication::setActiveWindow(&main);
        frmPlanner &w = f.open();
        QWidget *frame = ChildWindow::frameOf(&w);
        QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
        w.cmbType.setListIndex(2);
        w.lblTabs[2]->userClick();
        GridModel &g = f.grid(2);
        const int last = g.cols() - 1;
        g.userPress(1, last);
        g.raiseClick();
        GridView &view = *w.StatGrid[2];
        view.sync();
        const QRect cell = view.cellRectTwips(1, last);
        QVERIFY(!cell.isNull());
        QCOMPARE(w.editor->txtStatGrid.Left(), view.leftTwips() + cell.left());
        QVERIFY(w.editor->txtStatGrid.Left() >= view.leftTwips());
        QVERIFY(w.editor->txtStatGrid.Left() < view.leftTwips() + view.widthTwips());
        QCOMPARE(w.HScroll1.Value(), g.leftCol());
        QVERIFY(frame->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/planner_use_small.png")));
    }

    // What a user sees for each plan type: the editor over a cell, a list open beside it and a
    // spinner; the planner fits inside the main window.
    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("listCol");
        QTest::addColumn<int>("spinCol");
        QTest::newRow("practice") << 0 << 4 << 2;
        QTest::newRow("schedule") << 1 << 4 << 1;
        QTest::newRow("league") << 2 << 1 << 0;
        QTest::newRow("tryout") << 3 << 2 << 0;
        QTest::newRow("other") << 4 << -1 << -1;
    }
    void screenshots()
    {
        QFETCH(int, type);
        QFETCH(int, listCol);
        QFETCH(int, spinCol);
        Use u(type);
        QWidget *frame = ChildWindow::frameOf(u.w);
        QVERIFY(frame);
        QWidget *area = frame->parentWidget();
        QVERIFY(area->rect().contains(frame->geometry()));
        const QString name = u.shotFolder() + QStringLiteral("planner_use_type%1").arg(type);
        u.click(1, 1);
        u.checkOverCell();
        QVERIFY(u.shot().save(name + QStringLiteral("_editor.png")));
        if (listCol >= 0) {
            u.click(1, listCol);
            QVERIFY(u.ed().cmbSelect.Visible());
            auto *combo = qobject_cast<QComboBox *>(u.ed().cmbSelect.widget());
            QVERIFY(combo);
            combo->showPopup();
            QCoreApplication::processEvents();
            QVERIFY(u.shot(combo->view()->window()).save(name + QStringLiteral("_list.png")));
            combo->hidePopup();
        }
        if (spinCol >= 0) {
            u.click(1, spinCol);
            QVERIFY(u.ed().vscrollRunsGiven.Visible());
            u.ed().vscrollRunsGiven.userStepUp();
            QVERIFY(u.shot().save(name + QStringLiteral("_spinner.png")));
        }
    }
};

BRINDLE_TEST(TestPlannerUse)
#include "tst_planneruse.moc"
