/*
 * Drives the platform's controls through Qt Test and checks which handlers run, in what order and
 * with what state. A test builds its controls, hooks lambdas to their handler members that append
 * to a local log or counter, acts on the controls, and compares the log with the exact expected
 * entries. Three ways of acting recur: plain setters that raise handlers on a change, setters
 * ending in Quiet that raise none, and the user... methods or Qt events that imitate mouse and
 * keyboard. Slots ending in _data fill the table from which the slot of the same base name runs
 * once per row. The helpers at the top catch the number of a RunError, supply a parent window and
 * flatten a list to strings.
 */
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/menuitem.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"
#include "platform/runerror.h"
#include "platform/scrollbar.h"
#include "platform/tabstrip.h"
#include "platform/textbox.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {
// The number of the RunError the call raises, 0 when it raises none.
template <class F> int errorOf(F &&call)
{
    // Only RunError is caught; another exception passes on to the caller. The result of the call
    // is dropped, so getters can be checked for errors as well as setters.
    try {
        call();
    } catch (const RunError &e) {
        return e.number();
    }
    return 0;
}

// A window to put controls on, shown when a test needs the mouse or the focus.
struct Host {
    // The tests declare the Host before the controls they put on it, so the controls are destroyed
    // first, while their parent window still exists.
    QWidget window;
    // The size is in pixels, while the controls' Move takes twips, 15 to a pixel in these tests:
    // 600 by 400 pixels is 9000 by 6000 twips.
    Host() { window.resize(600, 400); }
    bool show()
    {
        window.show();
        window.activateWindow();
        // Activation comes asynchronously from the window system, and keyboard focus needs it. The
        // wait returns false on timeout, so callers wrap show() in QVERIFY to stop there instead
        // of failing later on missing focus events.
        return QTest::qWaitForWindowActive(&window);
    }
};

// Joins each text with its item data, as in "Bravo=10", so that one comparison shows both the
// order of the items and whether the data moved along with its item.
QStringList itemsOf(const ListBox &list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items << QStringLiteral("%1=%2").arg(list.List(i)).arg(list.ItemData(i));
    return items;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them one by one. The class has
// no fields, so no slot depends on what another left behind.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Checks the rule that Click follows a change of the index, not the call of the setter, and
    // then the errors at the edges of the valid range.
    void listIndexRaisesClickOnlyOnRealChange()
    {
        Host host;
        ListBox list(&host.window);
        for (const char *text : {"Alpha", "Bravo", "Charlie"})
            list.AddItem(QString::fromLatin1(text));
        QStringList log;
        // The entry is formatted while the handler runs, so it records the index and text the
        // handler itself can see at that moment.
        list.onClick = [&] { log << QStringLiteral("click %1 %2").arg(list.ListIndex()).arg(list.Text()); };

        list.setListIndex(1);
        // Index 1 is already selected, so this call must add nothing to the log.
        list.setListIndex(1);
        QCOMPARE(log, QStringList{QStringLiteral("click 1 Bravo")});
        // Setting -1 first forces the handler for the same item.
        list.setListIndex(-1);
        // The detour over -1 is a change in its own right: the log gains "click -1 " with an empty
        // text before the second "click 1 Bravo".
        list.setListIndex(1);
        QCOMPARE(log, (QStringList{QStringLiteral("click 1 Bravo"), QStringLiteral("click -1 "),
                                   QStringLiteral("click 1 Bravo")}));
        log.clear();
        // The quiet setter moves the selection to Charlie without a Click; selecting the same item
        // again through setSelected changes nothing, so the log stays empty for both.
        list.setListIndexQuiet(2);
        list.setSelected(2, true);
        QVERIFY(log.isEmpty());
        QCOMPARE(list.Text(), QStringLiteral("Charlie"));
        QCOMPARE(list.SelCount(), 1);

        // With three items the valid indexes are 0 to 2, plus -1 for no selection, so 3 and -2 are
        // the nearest values outside. The kind of error depends on the member: the selection, the
        // indexed properties and the add and remove calls report different numbers.
        QCOMPARE(errorOf([&] { list.setListIndex(3); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(errorOf([&] { list.setListIndex(-2); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(errorOf([&] { list.ItemData(3); }), int(ControlError::InvalidArrayIndex));
        QCOMPARE(errorOf([&] { list.setList(-1, QString()); }), int(ControlError::InvalidArrayIndex));
        QCOMPARE(errorOf([&] { list.RemoveItem(3); }), int(ControlError::InvalidCall));
        QCOMPARE(errorOf([&] { list.AddItem(QStringLiteral("x"), 4); }), int(ControlError::InvalidCall));
        // Reading a text past the end gives an empty string where ItemData raises an error for the
        // same index.
        QCOMPARE(list.List(3), QString());
        // The failed calls must leave the selection at 2 and raise no Click.
        QCOMPARE(list.ListIndex(), 2);
        QVERIFY(log.isEmpty());
    }

    // Chains three controls through their handlers to show that a setter returns only after the
    // handlers it set off have finished. Code after a setter may therefore rely on their effects.
    void settersRaiseHandlersNestedBeforeReturning()
    {
        Host host;
        ListBox list(&host.window);
        list.AddItem(QStringLiteral("Lions"));
        TextBox name(&host.window);
        CheckBox edited(&host.window);
        QStringList log;
        list.onClick = [&] {
            log << QStringLiteral("click in");
            // The text goes from empty to "Lions", which is a change, so the box's handler and the
            // check box's handler inside it both run before "click out" is logged.
            name.setText(list.Text());
            log << QStringLiteral("click out");
        };
        name.onChange = [&] {
            log << QStringLiteral("change ") + name.Text();
            edited.setValue(CheckBox::Checked);
        };
        edited.onClick = [&] { log << QStringLiteral("check %1").arg(edited.Value()); };

        list.setListIndex(0);
        log << QStringLiteral("returned");
        // The nesting reads from the order: list, text box, check box, then the end of the list's
        // handler, and last the caller.
        QCOMPARE(log, (QStringList{QStringLiteral("click in"), QStringLiteral("change Lions"), QStringLiteral("check 1"),
                                   QStringLiteral("click out"), QStringLiteral("returned")}));
    }

    // A script is a row of steps parted by semicolons: "add text" or "add text@position", "remove
    // index", "rename index text", "clear" and "sort". The other columns hold the items and the
    // selected index expected at the end.
    void listBookkeeping_data()
    {
        // Values are streamed into a row in the order the columns are added here, and their types
        // must match; the names are what QFETCH looks up.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("index");

        // Every row starts from Bravo=10, Delta=20, Foxtrot=30 with Delta selected.
        QTest::newRow("insert before the selection") << "add Alpha@0"
                                                     << QStringList{"Alpha=0", "Bravo=10", "Delta=20", "Foxtrot=30"} << 2;
        QTest::newRow("append after it") << "add Golf" << QStringList{"Bravo=10", "Delta=20", "Foxtrot=30", "Golf=0"} << 1;
        // The selection follows the item, not the number: with Bravo gone, Delta moves from 1 to 0
        // and the index goes with it.
        QTest::newRow("remove before it") << "remove 0" << QStringList{"Delta=20", "Foxtrot=30"} << 0;
        // No neighbour takes over when the selected item goes; the index falls back to -1.
        QTest::newRow("remove the selected") << "remove 1" << QStringList{"Bravo=10", "Foxtrot=30"} << -1;
        QTest::newRow("remove after it") << "remove 2" << QStringList{"Bravo=10", "Delta=20"} << 1;
        QTest::newRow("clear") << "clear" << QStringList{} << -1;
        QTest::newRow("rename the selected") << "rename 1 Dolly" << QStringList{"Bravo=10", "Dolly=20", "Foxtrot=30"} << 1;
        // Ignoring case, ALPHA goes before Bravo and charlie between Bravo and Delta, which moves
        // Delta from 1 to 3. A comparison by character code would put "charlie" and "echo" behind
        // Foxtrot.
        QTest::newRow("sorted ignores case")
            << "sort;add charlie;add ALPHA;add echo"
            << QStringList{"ALPHA=0", "Bravo=10", "charlie=0", "Delta=20", "echo=0", "Foxtrot=30"} << 3;
        // "delta" equals Delta when case is ignored and lands behind it, so the selected Delta
        // keeps index 1.
        QTest::newRow("sorted puts an equal item after") << "sort;add delta"
                                                         << QStringList{"Bravo=10", "Delta=20", "delta=0", "Foxtrot=30"} << 1;
        // A given position wins over the sort order: Zulu stays at 0 although it sorts last, and
        // Delta moves to 2.
        QTest::newRow("sorted with an index puts it there")
            << "sort;add Zulu@0" << QStringList{"Zulu=0", "Bravo=10", "Delta=20", "Foxtrot=30"} << 2;
        // Alpha is first appended at 3; turning sorting on then moves it to 0, and Delta goes from
        // 1 to 2 still holding 20 and the selection.
        QTest::newRow("sorting carries data and selection")
            << "add Alpha;sort" << QStringList{"Alpha=0", "Bravo=10", "Delta=20", "Foxtrot=30"} << 2;
    }

    // Builds the same three items for each row, runs the script step by step and compares the
    // items, the index, the text and the number of Clicks.
    void listBookkeeping()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, items);
        QFETCH(int, index);
        Host host;
        ListBox list(&host.window);
        int data = 10;
        for (const char *text : {"Bravo", "Delta", "Foxtrot"}) {
            // AddItem returns the position the item got, and the data is set through it, so the
            // loop does not assume that items land at the end.
            const int at = list.AddItem(QString::fromLatin1(text));
            list.setItemData(at, data);
            data += 10;
        }
        list.setListIndexQuiet(1);
        int clicks = 0;
        list.onClick = [&] { ++clicks; };

        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QString op = step.section(QLatin1Char(' '), 0, 0);
            // Taking everything from the first space on keeps later spaces: "rename 1 Dolly" gives
            // the argument "1 Dolly", which the rename branch splits once more.
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (op == QLatin1String("add")) {
                const QString text = arg.section(QLatin1Char('@'), 0, 0);
                // Without an "@" this is empty and -1 is passed, which leaves the place to the
                // list: the end, or the sorted position once sorting is on.
                const QString at = arg.section(QLatin1Char('@'), 1);
                list.AddItem(text, at.isEmpty() ? -1 : at.toInt());
            } else if (op == QLatin1String("remove")) {
                list.RemoveItem(arg.toInt());
            } else if (op == QLatin1String("clear")) {
                list.Clear();
            } else if (op == QLatin1String("rename")) {
                list.setList(arg.section(QLatin1Char(' '), 0, 0).toInt(), arg.section(QLatin1Char(' '), 1));
            } else if (op == QLatin1String("sort")) {
                list.setSorted(true);
            }
        }
        QCOMPARE(itemsOf(list), items);
        QCOMPARE(list.ListIndex(), index);
        // The expected text is the part before "=" of the expected item. The test for a negative
        // index keeps items.at() from being called with -1.
        QCOMPARE(list.Text(), index < 0 ? QString() : items.at(index).section(QLatin1Char('='), 0, 0));
        // None of the steps may raise Click, not even those that remove the selected item or shift
        // its index.
        QCOMPARE(clicks, 0);
    }

    // Covers the user's side of the list, where Click follows the action and so comes again for an
    // item already selected, unlike with setListIndex.
    void listUserClicksRaiseClickOnce()
    {
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 2000, 1500);
        for (const char *text : {"Alpha", "Bravo", "Charlie", "Delta"})
            list.AddItem(QString::fromLatin1(text));
        QVERIFY(host.show());
        // Mouse entries go into a list of their own, so the counts of Click and DblClick can be
        // checked apart from the button events.
        QStringList clicks, mouse;
        list.onClick = [&] { clicks << QStringLiteral("click %1").arg(list.ListIndex()); };
        list.onDblClick = [&] { clicks << QStringLiteral("dblclick %1").arg(list.ListIndex()); };
        list.onMouseDown = [&](int button, int, int, int) { mouse << QStringLiteral("down %1").arg(button); };
        list.onMouseUp = [&](int button, int, int, int) { mouse << QStringLiteral("up %1").arg(button); };

        list.userClick(1);
        QCOMPARE(clicks, QStringList{QStringLiteral("click 1")});
        QCOMPARE(mouse, (QStringList{QStringLiteral("down 1"), QStringLiteral("up 1")}));
        // A click on the selected item raises Click again.
        list.userClick(1);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.last(), QStringLiteral("click 1"));

        // The right button selects nothing.
        clicks.clear();
        mouse.clear();
        // The click falls on item 3 but the index stays at 1. The mouse handlers still run and
        // report the right button as 2, where the left one is 1.
        list.userClick(3, Qt::RightButton);
        QVERIFY(clicks.isEmpty());
        QCOMPARE(mouse, (QStringList{QStringLiteral("down 2"), QStringLiteral("up 2")}));
        QCOMPARE(list.ListIndex(), 1);

        // The first click of the pair selects item 2 and raises Click, then DblClick follows; the
        // second press must not add another Click.
        list.userDblClick(2);
        QCOMPARE(clicks, (QStringList{QStringLiteral("click 2"), QStringLiteral("dblclick 2")}));

        clicks.clear();
        // Moving with the arrow key counts as a user's choice too: Up goes from 2 to 1 and raises
        // one Click.
        QTest::keyClick(list.widget(), Qt::Key_Up);
        QCOMPARE(clicks, QStringList{QStringLiteral("click 1")});
    }

    // Traces a handler that undoes the selection it is told about: the click on 2 runs the
    // handler, which sets 0, which runs the handler again from inside itself.
    void listHandlerMayPutTheSelectionBack()
    {
        // A window refusing the change selects the old item again inside its own handler; the
        // release of the click must not raise a third Click.
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 2000, 1500);
        for (const char *text : {"Alpha", "Bravo", "Charlie"})
            list.AddItem(QString::fromLatin1(text));
        list.setListIndexQuiet(0);
        QVERIFY(host.show());
        QStringList clicks;
        // The nested call sees index 0, fails the test for 2 and returns, so the recursion ends
        // after two entries.
        list.onClick = [&] {
            clicks << QStringLiteral("click %1").arg(list.ListIndex());
            if (list.ListIndex() == 2)
                list.setListIndex(0);
        };
        list.userClick(2);
        QCOMPARE(clicks, (QStringList{QStringLiteral("click 2"), QStringLiteral("click 0")}));
        QCOMPARE(list.ListIndex(), 0);
        // The item's own selected flag is checked besides the index, since the two could drift
        // apart after the nested change.
        QVERIFY(list.Selected(0));
    }

    void listTopIndex()
    {
        Host host;
        ListBox list(&host.window);
        // 600 twips are 40 pixels, far too low for 30 items, so the list has to scroll and its top
        // index can move.
        list.Move(0, 0, 2000, 600);
        for (int i = 0; i < 30; ++i)
            list.AddItem(QStringLiteral("Player %1").arg(i));
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        // The list gets the focus with the window; that selects nothing.
        QVERIFY(host.show());
        // Gaining the focus must not make the first item current; the index stays at -1 and the
        // counter at 0.
        QVERIFY(list.widget()->hasFocus());
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(clicks, 0);
        QCOMPARE(list.TopIndex(), 0);
        list.setTopIndex(10);
        QCOMPARE(list.TopIndex(), 10);
        // Selecting from code brings the item into view.
        list.setListIndex(0);
        QCOMPARE(list.TopIndex(), 0);
        // With 30 items the last valid top index is 29, so 30 is the first one refused.
        QCOMPARE(errorOf([&] { list.setTopIndex(30); }), int(ControlError::InvalidPropertyValue));
    }

    // In this mode several items can be selected at once, and Click is raised for each item whose
    // state changes.
    void listMultiSelect()
    {
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 2000, 1500);
        for (const char *text : {"Alpha", "Bravo", "Charlie"})
            list.AddItem(QString::fromLatin1(text));
        list.setMultiSelect(ListBox::SimpleSelect);
        QVERIFY(host.show());
        int clicks = 0;
        list.onClick = [&] { ++clicks; };

        // Three calls but two Clicks: the repeated one for item 0 finds it already selected.
        list.setSelected(0, true);
        list.setSelected(0, true);
        list.setSelected(2, true);
        QCOMPARE(clicks, 2);
        QCOMPARE(list.SelCount(), 2);
        QVERIFY(!list.Selected(1));
        // The user's click adds Bravo to the selection instead of replacing it, so the count rises
        // to 3 and the current index becomes 1.
        list.userClick(1);
        QCOMPARE(clicks, 3);
        QCOMPARE(list.SelCount(), 3);
        QCOMPARE(list.ListIndex(), 1);
        QCOMPARE(errorOf([&] { list.setMultiSelect(3); }), int(ControlError::InvalidPropertyValue));
    }

    // Separates the two events of an editable combo box: choosing an item raises Click, a new text
    // raises Change, and neither brings the other along.
    void comboBoxClickAndChange()
    {
        Host host;
        ComboBox combo(&host.window);
        for (const char *text : {"Season", "Playoffs", "<New>"})
            combo.AddItem(QString::fromLatin1(text));
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(combo.Text(), QString());
        QStringList log;
        // Both loggers record index and text together, which shows that the two already agree when
        // the handler runs.
        combo.onClick = [&] { log << QStringLiteral("click %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        combo.onChange = [&] { log << QStringLiteral("change %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        combo.onDropDown = [&] { log << QStringLiteral("dropdown"); };

        // Choosing, by code or by the user, raises Click alone, also for the item already chosen.
        combo.setListIndex(2);
        // Setting the same index again from code logs nothing, while the user choosing the same
        // item twice below logs twice. Four calls therefore leave three entries.
        combo.setListIndex(2);
        combo.userChoose(1);
        combo.userChoose(1);
        QCOMPARE(log, (QStringList{QStringLiteral("click 2 <New>"), QStringLiteral("click 1 Playoffs"),
                                   QStringLiteral("click 1 Playoffs")}));
        // A text raises Change alone and selects the item it names, letter case ignored.
        log.clear();
        combo.setText(QStringLiteral("Tournament"));
        // The unchanged text raises no second Change. The next call matches the item "Season" and
        // selects index 0, but the text keeps the spelling it was given, "season".
        combo.setText(QStringLiteral("Tournament"));
        combo.setText(QStringLiteral("season"));
        QCOMPARE(log, (QStringList{QStringLiteral("change -1 Tournament"), QStringLiteral("change 0 season")}));

        log.clear();
        // Empties the text without a log entry, so the typing below starts from nothing.
        combo.setTextQuiet(QString());
        // The key comes by reference; setting it to 0 swallows the character, so "|" is logged as
        // a key but never reaches the text.
        combo.onKeyPress = [&](int &key) {
            log << QStringLiteral("key %1").arg(key);
            if (key == '|')
                key = 0;
        };
        // Four keys give two Changes: a and b go in, "|" is swallowed, and Enter, key 13, is
        // offered to KeyPress but alters no text. Nor does Enter add the typed text to the list,
        // which still counts 3.
        combo.userType(QStringLiteral("a|b\r"));
        QCOMPARE(log, (QStringList{QStringLiteral("key 97"), QStringLiteral("change -1 a"), QStringLiteral("key 124"),
                                   QStringLiteral("key 98"), QStringLiteral("change -1 ab"), QStringLiteral("key 13")}));
        QCOMPARE(combo.ListCount(), 3);

        log.clear();
        combo.userDropDown();
        combo.setListIndexQuiet(1);
        // Removing the chosen item drops the index to -1 but leaves "Playoffs" standing in the
        // editable box; Clear then empties the text as well.
        combo.RemoveItem(1);
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(combo.Text(), QStringLiteral("Playoffs"));
        combo.Clear();
        QCOMPARE(combo.Text(), QString());
        QCOMPARE(combo.ListCount(), 0);
        // Of all the calls since the log was cleared only opening the list is recorded: the quiet
        // set, the removal and Clear raise nothing.
        QCOMPARE(log, QStringList{QStringLiteral("dropdown")});
    }

    // In this style the text can only be that of an item, so setText works as a choice by name and
    // several rules differ from the editable box.
    void dropDownListTakesOnlyItsItems()
    {
        Host host;
        ComboBox combo(&host.window, ComboBox::DropDownList);
        for (const char *text : {"Bar - 3D", "Line", "Pie"})
            combo.AddItem(QString::fromLatin1(text));
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(combo.Text(), QString());
        QStringList log;
        combo.onClick = [&] { log << combo.Text(); };
        combo.onChange = [&] { log << QStringLiteral("change"); };
        // "line" finds the item without regard to case and raises Click, not Change; the text read
        // back is the item's own spelling, "Line".
        combo.setText(QStringLiteral("line"));
        QCOMPARE(log, QStringList{QStringLiteral("Line")});
        // A text that matches no item is an error here and leaves the earlier choice, index 1, in
        // place.
        QCOMPARE(errorOf([&] { combo.setText(QStringLiteral("Radar")); }), int(ControlError::ReadOnlyProperty));
        QCOMPARE(combo.ListIndex(), 1);
        combo.RemoveItem(1);
        // Here the text goes with the removed item, whereas the editable box keeps it.
        QCOMPARE(combo.Text(), QString());
        // The constructor itself rejects style 3 by throwing. The Host inside the lambda is
        // destroyed as the exception leaves it.
        QCOMPARE(errorOf([] { Host h; ComboBox bad(&h.window, 3); }), int(ControlError::InvalidPropertyValue));

        ComboBox fonts(&host.window);
        // Sorting is turned on while the box is empty, so each item is put in its place as it is
        // added.
        fonts.setSorted(true);
        for (const char *name : {"Times", "arial", "Courier"})
            fonts.AddItem(QString::fromLatin1(name));
        // Comparison by character code would put "arial" last, because lower case letters come
        // after capitals; the expected order shows that case is ignored.
        QCOMPARE(fonts.List(0) + fonts.List(1) + fonts.List(2), QStringLiteral("arialCourierTimes"));
    }

    // What a GotFocus handler selects survives the click that gave the focus; a later click in
    // the box places the caret, and Tab keeps the handler's selection too.
    void textBoxSelectionOnEntry_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << true;
        QTest::newRow("Tab") << false;
    }
    // Runs the same entry into the box once by mouse and once by Tab; both must end with the
    // handler's selection intact.
    void textBoxSelectionOnEntry()
    {
        QFETCH(bool, byClick);
        Host host;
        TextBox before(&host.window), box(&host.window);
        before.Move(0, 0, 1500, 300);
        box.Move(0, 400, 1500, 300);
        box.setText(QStringLiteral("10"));
        // Selects the whole text, start 0 and length 2 for "10", so that the next typed character
        // replaces it.
        box.onGotFocus = [&] {
            box.setSelStart(0);
            box.setSelLength(int(box.Text().size()));
        };
        QVERIFY(host.show());
        // The other box takes the focus first, so that the click or Tab below is a real entry and
        // raises GotFocus.
        before.SetFocus();
        if (byClick)
            QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(3, 5));
        else
            QTest::keyClick(before.widget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.widget());
        QCOMPARE(box.SelText(), QStringLiteral("10"));
        // Typing over the selection proves that it is live in the widget and not only reported:
        // "10" becomes "5" and not "510" or "105".
        QTest::keyClicks(box.widget(), QStringLiteral("5"));
        QCOMPARE(box.Text(), QStringLiteral("5"));
        box.setText(QStringLiteral("25"));
        // The box already has the focus, so GotFocus does not run again and this click simply
        // places the caret, here close to the right edge.
        QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(box.widget()->width() - 3, 5));
        QCOMPARE(box.SelLength(), 0);
    }

    // Change follows a text that differs, whether it is set as a whole or through the selection;
    // setting an equal text or using the quiet setter raises none.
    void textBoxChangeRule()
    {
        Host host;
        TextBox box(&host.window);
        QStringList log;
        box.onChange = [&] { log << box.Text(); };
        box.setText(QStringLiteral("Lions"));
        box.setText(QStringLiteral("Lions"));
        box.setTextQuiet(QStringLiteral("Tigers"));
        QCOMPARE(log, QStringList{QStringLiteral("Lions")});
        QCOMPARE(box.Text(), QStringLiteral("Tigers"));
        box.setSelStart(1);
        box.setSelLength(3);
        QCOMPARE(box.SelText(), QStringLiteral("ige"));
        // In "Tigers" the selection covers positions 1 to 3, "ige"; replacing it with "a" leaves
        // "T", "a" and "rs". The caret ends behind the inserted text, at 2.
        box.setSelText(QStringLiteral("a"));
        QCOMPARE(box.Text(), QStringLiteral("Tars"));
        QCOMPARE(box.SelStart(), 2);
        QCOMPARE(box.SelLength(), 0);
        // A start beyond the end is pulled back to the length of the text, 4 for "Tars", while a
        // negative length raises an error.
        box.setSelStart(99);
        QCOMPARE(box.SelStart(), 4);
        QCOMPARE(errorOf([&] { box.setSelLength(-1); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(log, (QStringList{QStringLiteral("Lions"), QStringLiteral("Tars")}));
    }

    // The mode names what the handlers or the box do in that row, "typed" is the input key by key,
    // and "changes" is the number of Change events expected.
    void textBoxKeys_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");

        QTest::newRow("typing") << "" << "ab" << "ab" << 2;
        // Four keys are typed but "|" and "~" are dropped in KeyPress, so only two reach the text
        // and raise Change.
        QTest::newRow("KeyPress swallows a key") << "swallow" << "a|b~" << "ab" << 2;
        QTest::newRow("KeyPress replaces a key") << "upper" << "ab" << "AB" << 2;
        // Setting the code to 0 in KeyDown does not stop a key that types a character; KeyPress is
        // the place for that.
        QTest::newRow("KeyDown cancelling keeps the character") << "cancel" << "ab" << "ab" << 2;
        // Three letters and one deletion each alter the text, which makes four changes.
        QTest::newRow("backspace") << "" << "abc\b" << "ab" << 4;
        QTest::newRow("locked") << "locked" << "ab" << "" << 0;
        // The fourth and fifth letters are refused at the limit of 3 and raise no Change.
        QTest::newRow("length limit") << "limit" << "abcde" << "abc" << 3;
    }

    void textBoxKeys()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, changes);
        Host host;
        TextBox box(&host.window);
        QStringList log;
        int changed = 0;
        box.onKeyDown = [&](int &code, int) {
            log << QStringLiteral("down %1").arg(code);
            if (mode == QLatin1String("cancel"))
                code = 0;
        };
        // Logs the key as it arrives, before the mode alters it, together with the text the box
        // holds at that point.
        box.onKeyPress = [&](int &key) {
            log << QStringLiteral("press %1 '%2'").arg(key).arg(box.Text());
            if (mode == QLatin1String("swallow") && (key == '|' || key == '~'))
                key = 0;
            if (mode == QLatin1String("upper"))
                key = QChar(key).toUpper().unicode();
        };
        box.onChange = [&] {
            ++changed;
            log << QStringLiteral("change '%1'").arg(box.Text());
        };
        box.setLocked(mode == QLatin1String("locked"));
        // 0 sets no limit, which is what the other rows run with.
        box.setMaxLength(mode == QLatin1String("limit") ? 3 : 0);

        box.userType(typed);
        QCOMPARE(box.Text(), text);
        QCOMPARE(changed, changes);
        // Every key comes as KeyDown, then KeyPress with the text as it was before the key.
        QCOMPARE(log.at(0), QStringLiteral("down %1").arg(typed.at(0).toUpper().unicode()));
        // KeyDown reports the key and KeyPress the character: for "ab" the log begins "down 65",
        // "press 97 ''" and "change 'a'".
        QCOMPARE(log.at(1), QStringLiteral("press %1 ''").arg(typed.at(0).unicode()));
        // The locked row records no Change at all, so its third entry would be something else.
        if (changes > 0)
            QCOMPARE(log.at(2), QStringLiteral("change '%1'").arg(text.left(1)));
    }

    // The limit and the cancelled keys concern what the user types; text set by code may be longer
    // than the limit.
    void textBoxLimitIsForTheUserOnly()
    {
        Host host;
        TextBox box(&host.window);
        box.setMaxLength(3);
        // Six characters pass a limit of 3 because they come from code.
        box.setText(QStringLiteral("abcdef"));
        QCOMPARE(box.Text(), QStringLiteral("abcdef"));
        box.setText(QStringLiteral("ab"));
        box.setSelStart(1);
        // With the caret at 1 in "ab", x brings the text to the limit of 3 characters, and y and z
        // are refused.
        box.userType(QStringLiteral("xyz"));
        QCOMPARE(box.Text(), QStringLiteral("axb"));
        // A key cancelled in KeyDown that types nothing leaves the text alone.
        box.onKeyDown = [](int &code, int) { code = 0; };
        box.setSelStart(0);
        // With the caret at 0 Delete would remove the "a". It types no character, so cancelling it
        // in KeyDown stops it altogether.
        box.userKey(Qt::Key_Delete);
        QCOMPARE(box.Text(), QStringLiteral("axb"));

        // In a box of several lines a line break counts two characters.
        TextBox notes(&host.window, true);
        notes.setMaxLength(6);
        int changes = 0;
        notes.onChange = [&] { ++changes; };
        // The count goes a, b for 2, the break for 4, c and d for 6, so e and f no longer fit. The
        // break is one keystroke and raises one Change, hence 5 in all.
        notes.userType(QStringLiteral("ab\rcdef"));
        QCOMPARE(notes.Text(), QStringLiteral("ab\r\ncd"));
        QCOMPARE(changes, 5);
    }

    // Shows that text and positions in a box of several lines count a line break as two
    // characters, CR and LF, however the break was given.
    void textBoxOfSeveralLinesCountsCrLf()
    {
        Host host;
        TextBox notes(&host.window, true);
        int changes = 0;
        notes.onChange = [&] { ++changes; };
        // A lone LF and a lone CR both read back as the pair. Setting the text again in its full
        // form is therefore no change, and the counter stays at 1.
        notes.setText(QStringLiteral("one\ntwo\rthree"));
        QCOMPARE(notes.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
        notes.setText(QStringLiteral("one\r\ntwo\r\nthree"));
        QCOMPARE(changes, 1);
        // "one" fills positions 0 to 2 and the break 3 and 4, so "two" starts at 5.
        notes.setSelStart(5);
        notes.setSelLength(3);
        QCOMPARE(notes.SelText(), QStringLiteral("two"));
        notes.setSelStart(3);
        notes.setSelLength(2);
        QCOMPARE(notes.SelText(), QStringLiteral("\r\n"));
        // Replacing exactly the pair at 3 and 4 joins the two lines, and the caret stands behind
        // the blank, at 4.
        notes.setSelText(QStringLiteral(" "));
        QCOMPARE(notes.Text(), QStringLiteral("one two\r\nthree"));
        QCOMPARE(notes.SelStart(), 4);
        notes.setSelStart(notes.Text().size());
        notes.userType(QStringLiteral("\rfour"));
        QCOMPARE(notes.Text(), QStringLiteral("one two\r\nthree\r\nfour"));
        // Two changes come from setText and setSelText, and five from the typed break and the four
        // letters of "four".
        QCOMPARE(changes, 2 + 5);
    }

    // A log that grows at the top: prepending reads back as setting the joined text would, in
    // both kinds of box, and raises Change once; the user's undo then has nothing to take back.
    void textBoxPrependsLines()
    {
        Host host;
        TextBox log(&host.window, true), line(&host.window);
        int changes = 0;
        log.onChange = [&] { ++changes; };
        log.setText(QStringLiteral("older\r\noldest"));
        log.prependText(QStringLiteral("new\nnewer\r\n"));
        QCOMPARE(log.Text(), QStringLiteral("new\r\nnewer\r\nolder\r\noldest"));
        // The editor widget keeps its breaks as a single LF, so this reads the same four lines in
        // its own form and shows that widget and Text() agree.
        QCOMPARE(static_cast<QPlainTextEdit *>(log.widget())->toPlainText(),
                 QStringLiteral("new\nnewer\nolder\noldest"));
        QCOMPARE(log.SelStart(), 0);
        // One change for setText and one for the prepending, although the latter brought in two
        // lines.
        QCOMPARE(changes, 2);
        // The CR at the end is completed to a CR LF pair, as it is with setText.
        log.prependText(QStringLiteral("a\r"));
        QCOMPARE(log.Text(), QStringLiteral("a\r\nnew\r\nnewer\r\nolder\r\noldest"));
        QVERIFY(!static_cast<QPlainTextEdit *>(log.widget())->document()->isUndoAvailable());
        line.setText(QStringLiteral("end"));
        line.prependText(QStringLiteral("the "));
        QCOMPARE(line.Text(), QStringLiteral("the end"));
    }

    // Pairs a Qt key and its modifiers with the code and shift state a handler receives. The shift
    // state adds 1 for Shift, 2 for Ctrl and 4 for Alt.
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");

        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 65 << 0;
        QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 65 << 1;
        QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << 55 << 0;
        // The Qt key is the same as in the row above; only the keypad modifier turns 55 into 103,
        // and it does not count in the shift state.
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103 << 0;
        QTest::newRow("alt up") << int(Qt::Key_Up) << int(Qt::AltModifier) << 38 << 4;
        QTest::newRow("ctrl down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 40 << 2;
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13 << 0;
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 46 << 0;
        QTest::newRow("function key") << int(Qt::Key_F2) << int(Qt::NoModifier) << 113 << 0;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << int(Qt::NoModifier) << 186 << 0;
        QTest::newRow("bar") << int(Qt::Key_Bar) << int(Qt::ShiftModifier) << 220 << 1;
        // The rows for 0 and 9 check both ends of each range of digits: 48 to 57 on the main keys
        // and 96 to 105 on the keypad.
        QTest::newRow("digit 0") << int(Qt::Key_0) << int(Qt::NoModifier) << 48 << 0;
        QTest::newRow("digit 9") << int(Qt::Key_9) << int(Qt::NoModifier) << 57 << 0;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 96 << 0;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << 105 << 0;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 107 << 0;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 109 << 0;
        QTest::newRow("alt letter") << int(Qt::Key_T) << int(Qt::AltModifier) << 84 << 4;
        QTest::newRow("ctrl letter") << int(Qt::Key_C) << int(Qt::ControlModifier) << 67 << 2;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        Host host;
        TextBox box(&host.window);
        QList<int> seen;
        box.onKeyDown = [&](int &k, int s) { seen << k << s; };
        box.onKeyUp = [&](int &k, int s) { seen << k << s; };
        box.userKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // One userKey call makes a press and a release, and each handler appends code and shift,
        // so the same pair has to appear twice.
        QCOMPARE(seen, (QList<int>{code, shift, code, shift}));
    }

    // A Shift, Ctrl or Alt key alone counts itself in the shift state going down, not going up.
    void modifierKeysAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::newRow("alt") << int(Qt::Key_Alt) << 18 << 4;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << 17 << 2;
        QTest::newRow("shift") << int(Qt::Key_Shift) << 16 << 1;
    }

    // Sends raw Qt events, because the point is how the control corrects the modifiers the event
    // carries.
    void modifierKeysAlone()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(int, shift);
        Host host;
        CommandButton button(&host.window, QStringLiteral("0:00"));
        QList<int> seen;
        button.onKeyDown = [&](int &k, int s) { seen << k << s; };
        button.onKeyUp = [&](int &k, int s) { seen << k << s; };
        // As the window system sends them: the modifiers held before each event.
        const auto own = Qt::KeyboardModifiers(shift == 4 ? Qt::AltModifier
                                               : shift == 2 ? Qt::ControlModifier : Qt::ShiftModifier);
        // On the press the event does not yet list the key itself as held, and on the release it
        // still does. The control has to add the key's own bit going down and take it off going
        // up: for Alt the result is 18, 4 and then 18, 0.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(button.widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, own);
        QApplication::sendEvent(button.widget(), &release);
        QCOMPARE(seen, (QList<int>{code, shift, code, 0}));
    }

    // The character KeyPress receives (0 for none) and what reaches the box.
    void keyCharacters_data()
    {
        // The "text" column is what the key event carries; "typed" is what the box should hold
        // afterwards.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("typed");

        QTest::newRow("digit") << int(Qt::Key_4) << int(Qt::NoModifier) << "4" << 52 << "4";
        // The keypad digit gives the same character, 52, as the main key, although the two differ
        // as key codes.
        QTest::newRow("keypad digit") << int(Qt::Key_4) << int(Qt::KeypadModifier) << "4" << 52 << "4";
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "+" << 43 << "+";
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << "-" << 45 << "-";
        QTest::newRow("shifted letter") << int(Qt::Key_T) << int(Qt::ShiftModifier) << "T" << 84 << "T";
        // Alt with a letter is a shortcut: it types nothing.
        QTest::newRow("alt letter") << int(Qt::Key_T) << int(Qt::AltModifier) << "t" << 0 << "";
        QTest::newRow("alt digit") << int(Qt::Key_7) << int(Qt::AltModifier) << "7" << 0 << "";
        QTest::newRow("alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << 0 << "";
    }

    void keyCharacters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, character);
        QFETCH(QString, typed);
        Host host;
        TextBox box(&host.window);
        // Starts at 0, so a KeyPress that never comes reads the same as the 0 in the table.
        int seen = 0;
        box.onKeyPress = [&](int &k) { seen = k; };
        box.userKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(seen, character);
        QCOMPARE(box.Text(), typed);
    }

    void labelElidesALongCaptionInItsMiddle()
    {
        Host host;
        Label label(&host.window);
        // 1500 twips are 100 pixels, too narrow for the path below, which forces the shortening.
        label.Move(0, 0, 1500, 300);
        label.setElideMiddle(true);
        const QString path = QStringLiteral("Backing up /home/coach/teams/riverside high/lions.12");
        label.setCaption(path);
        const auto *shown = static_cast<QLabel *>(label.widget());
        // Caption() returns the full text; only the text handed to the QLabel is shortened.
        QCOMPARE(label.Caption(), path);
        QVERIFY(shown->text().startsWith(QStringLiteral("Back")));
        QVERIFY(shown->text().endsWith(QStringLiteral(".12")));
        // 0x2026 is the single ellipsis character. With the start and end checked above, it shows
        // that the cut lies in the middle.
        QVERIFY(shown->text().contains(QChar(0x2026)));
        // Measures the shortened text in the label's own font, as the number of characters kept
        // depends on the font of the machine.
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->contentsRect().width());
        // Made wide enough on the screen, the label shows the whole caption.
        host.window.show();
        // 15000 twips are 1000 pixels. The resize has to work the text out again from the stored
        // caption, since the shortened one has lost its middle.
        label.Move(0, 0, 15000, 300);
        QCOMPARE(shown->text(), path);
    }

    void labelEvents()
    {
        Host host;
        Label label(&host.window, QStringLiteral("&Save <tab>"));
        label.Move(0, 0, 1500, 300);
        QCOMPARE(label.Caption(), QStringLiteral("&Save <tab>"));
        // The "&" marks an access key and is left out of the shown text, while "<tab>" stays as
        // plain characters.
        QCOMPARE(static_cast<QLabel *>(label.widget())->text(), QStringLiteral("Save <tab>"));
        QStringList log;
        label.onChange = [&] { log << QStringLiteral("change ") + label.Caption(); };
        label.onClick = [&] { log << QStringLiteral("click"); };
        label.onDblClick = [&] { log << QStringLiteral("dblclick"); };
        label.onMouseDown = [&](int b, int, int, int) { log << QStringLiteral("down %1").arg(b); };
        label.onMouseUp = [&](int b, int, int, int) { log << QStringLiteral("up %1").arg(b); };
        label.onMouseMove = [&](int b, int s, int x, int y) { log << QStringLiteral("move %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y); };

        // Three calls leave one entry: the second sets an equal caption and the third is quiet.
        label.setCaption(QStringLiteral("7"));
        label.setCaption(QStringLiteral("7"));
        label.setCaptionQuiet(QStringLiteral("8"));
        QCOMPARE(log, QStringList{QStringLiteral("change 7")});

        log.clear();
        label.userClick();
        QCOMPARE(log, (QStringList{QStringLiteral("down 1"), QStringLiteral("up 1"), QStringLiteral("click")}));
        log.clear();
        label.userDblClick();
        // The second press of a double click arrives as DblClick in place of another "down", and
        // its release still logs "up 1" without a second Click.
        QCOMPARE(log, (QStringList{QStringLiteral("down 1"), QStringLiteral("up 1"), QStringLiteral("click"),
                                   QStringLiteral("dblclick"), QStringLiteral("up 1")}));
        log.clear();
        // Position 2, 3 in pixels reaches the handler as 30, 45 in twips. Button 0 means none is
        // held, and 1 is the state for Shift.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 3), QPointF(2, 3), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
        QApplication::sendEvent(label.widget(), &move);
        QCOMPARE(log, QStringList{QStringLiteral("move 0 1 30 45")});

        // A disabled label takes no mouse.
        log.clear();
        label.setEnabled(false);
        label.userClick();
        QVERIFY(log.isEmpty());

        label.setAutoSize(true);
        // With AutoSize on, a new caption resizes the label, so the width grows past the 1500 set
        // by Move.
        label.setCaption(QStringLiteral("A much longer caption than before"));
        QVERIFY(label.Width() > 1500);
    }

    // The action column holds "user", "quiet n" or a bare number that is passed to setValue.
    void checkBoxValues_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("clicks");

        QTest::newRow("user checks") << 0 << "user" << 1 << 1;
        QTest::newRow("user unchecks") << 1 << "user" << 0 << 1;
        // From the greyed state 2 a click goes to checked, 1, and not to unchecked.
        QTest::newRow("user on a greyed box checks it") << 2 << "user" << 1 << 1;
        QTest::newRow("code greys") << 0 << "2" << 2 << 1;
        QTest::newRow("code sets the same value") << 1 << "1" << 1 << 0;
        QTest::newRow("quiet") << 0 << "quiet 1" << 1 << 0;
    }

    void checkBoxValues()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, value);
        QFETCH(int, clicks);
        Host host;
        CheckBox box(&host.window, QStringLiteral("Page Break"));
        // Sets the starting value, before the handler is hooked, so that the count covers the
        // action alone.
        box.setValueQuiet(start);
        int clicked = 0;
        box.onClick = [&] { ++clicked; };
        if (action == QLatin1String("user"))
            box.userClick();
        else if (action.startsWith(QLatin1String("quiet")))
            box.setValueQuiet(action.section(QLatin1Char(' '), 1).toInt());
        else
            box.setValue(action.toInt());
        QCOMPARE(box.Value(), value);
        QCOMPARE(clicked, clicks);
        // The values end at 2, so 3 is refused whatever state the row left the box in.
        QCOMPARE(errorOf([&] { box.setValue(3); }), int(ControlError::InvalidPropertyValue));
    }

    // Checks that choosing one option releases the other without raising that one's Click, and
    // that clearing both from code is possible.
    void optionGroupIsExclusive()
    {
        Host host;
        // The group is declared before its buttons, which hold a pointer to it, and so it is
        // destroyed after them.
        OptionGroup group;
        OptionButton home(&host.window, &group, QStringLiteral("Home"));
        OptionButton away(&host.window, &group, QStringLiteral("Away"));
        home.Move(0, 0, 1200, 300);
        QStringList log;
        home.onClick = [&] { log << QStringLiteral("home"); };
        away.onClick = [&] { log << QStringLiteral("away"); };
        home.onDblClick = [&] {
            log << QStringLiteral("home dblclick");
            home.setValue(false);
            away.setValue(false);
        };

        home.setValue(true);
        away.setValue(true);
        away.setValue(true);
        // Three calls give two entries: home is released silently when away is chosen, and
        // choosing away a second time changes nothing.
        QCOMPARE(log, (QStringList{QStringLiteral("home"), QStringLiteral("away")}));
        QVERIFY(!home.Value());
        QCOMPARE(group.chosen(), &away);
        log.clear();
        // Unlike an item of a list, an option already chosen raises no Click when the user clicks
        // it again.
        away.userClick();
        QVERIFY(log.isEmpty());
        home.userClick();
        QCOMPARE(log, QStringList{QStringLiteral("home")});
        QVERIFY(!away.Value());

        // A double click on an option leaves neither chosen, as the handler says.
        log.clear();
        away.setValueQuiet(true);
        // The first click chooses home and raises Click; then the DblClick handler clears both
        // options, and that clearing logs nothing.
        home.userDblClick();
        QCOMPARE(log, (QStringList{QStringLiteral("home"), QStringLiteral("home dblclick")}));
        QCOMPARE(group.chosen(), nullptr);
        // The Qt button must follow as well: a checked mark left in the widget would disagree with
        // the group.
        QVERIFY(!static_cast<QAbstractButton *>(home.widget())->isChecked());
    }

    void commandButtonPresses()
    {
        Host host;
        CommandButton ok(&host.window, QStringLiteral("&OK"));
        CommandButton cancel(&host.window, QStringLiteral("&Cancel"));
        TextBox box(&host.window);
        cancel.Move(0, 600, 1200, 400);
        QStringList log;
        ok.onClick = [&] { log << QStringLiteral("ok"); };
        cancel.onClick = [&] { log << QStringLiteral("cancel"); };
        // Setting the value to true acts as a press and raises Click; false does nothing. With the
        // user's click that makes two entries, and the value reads false again afterwards.
        ok.setValue(true);
        ok.setValue(false);
        ok.userClick();
        QCOMPARE(log, (QStringList{QStringLiteral("ok"), QStringLiteral("ok")}));
        QVERIFY(!ok.Value());
        ok.setEnabled(false);
        // The disabled button ignores the click, so the log stays at two entries.
        ok.userClick();
        QCOMPARE(log.size(), 2);

        log.clear();
        ok.setEnabled(true);
        ok.setDefault(true);
        cancel.setCancel(true);
        QVERIFY(host.show());
        // The focus is in the text box, so Return and Escape have to find their way from there to
        // the default and the cancel button.
        box.SetFocus();
        QTest::keyClick(box.widget(), Qt::Key_Return);
        QTest::keyClick(box.widget(), Qt::Key_Escape);
        QCOMPARE(log, (QStringList{QStringLiteral("ok"), QStringLiteral("cancel")}));
    }

    // Covers buttons that stay down: at most one of a group is down, and the handler is told both
    // when its button goes down and when it comes up.
    void ribbonGroup()
    {
        Host host;
        // With false the user cannot leave the group without a pressed button; setAllowAllUp(true)
        // lifts that further on.
        RibbonGroup group(false);
        RibbonButton planner(&host.window, &group), team(&host.window, &group), game(&host.window, &group);
        RibbonButton help(&host.window);
        QStringList log;
        // Makes one handler per button. The name is copied as a pointer to a string literal, which
        // lives as long as the program, while the log is shared by reference.
        auto logger = [&](const char *name) {
            return [&log, name](bool down) { log << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(down); };
        };
        planner.onClick = logger("planner");
        team.onClick = logger("team");
        game.onClick = logger("game");
        help.onClick = logger("help");

        team.setValue(true);
        game.setValue(true);
        game.setValue(true);
        // Pressing game first brings team up, "team 0", and only then reports "game 1"; the
        // repeated press is silent.
        QCOMPARE(log, (QStringList{QStringLiteral("team 1"), QStringLiteral("team 0"), QStringLiteral("game 1")}));
        QVERIFY(!team.Value());
        QCOMPARE(group.down(), &game);

        // Without AllowAllUp the user cannot click the down button up; code can.
        log.clear();
        game.userClick();
        QVERIFY(log.isEmpty());
        // Planner is already up, so this adds nothing. Only the two calls for game are logged.
        planner.setValue(false);
        game.setValue(false);
        game.setValue(true);
        QCOMPARE(log, (QStringList{QStringLiteral("game 0"), QStringLiteral("game 1")}));
        log.clear();
        group.setAllowAllUp(true);
        game.userClick();
        QCOMPARE(log, QStringList{QStringLiteral("game 0")});
        QCOMPARE(group.down(), nullptr);

        // A release handler that presses another button: that one comes up before the press.
        log.clear();
        team.setValueQuiet(true);
        // Replaces the logger with a handler that interferes while the group is in the middle of
        // changing buttons.
        team.onClick = [&](bool down) {
            log << QStringLiteral("team %1").arg(down);
            if (!down)
                game.setValue(true);
        };
        // The click releases team, whose handler presses game. The group has to look again and
        // release game before planner goes down; otherwise two buttons would end up pressed.
        planner.userClick();
        QCOMPARE(log, (QStringList{QStringLiteral("team 0"), QStringLiteral("game 1"), QStringLiteral("game 0"),
                                   QStringLiteral("planner 1")}));
        QCOMPARE(group.down(), &planner);

        log.clear();
        // A button without a group toggles with each click, and setting it to false when it is
        // already up raises nothing.
        help.userClick();
        help.userClick();
        help.setValue(false);
        QCOMPARE(log, (QStringList{QStringLiteral("help 1"), QStringLiteral("help 0")}));
    }

    // Min belongs to the upper arrow and Max to the lower one, and Min may be the larger number.
    // The upper arrow therefore steps towards Min, whichever way the numbers run.
    void scrollBarArrows_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");

        QTest::newRow("spinner 1 to -1, upper arrow") << 1 << -1 << 0 << true << 1;
        QTest::newRow("spinner 1 to -1, lower arrow") << 1 << -1 << 0 << false << -1;
        QTest::newRow("spinner -1 to 1, upper arrow") << -1 << 1 << 0 << true << -1;
        // From 0 towards a Min of 1000 the upper arrow adds 1; the lower arrow in the next row is
        // already at Max and does nothing.
        QTest::newRow("1000 at the top, upper arrow") << 1000 << 0 << 0 << true << 1;
        QTest::newRow("1000 at the top, lower arrow at 0") << 1000 << 0 << 0 << false << 0;
        QTest::newRow("at Max, lower arrow") << 0 << 10 << 10 << false << 10;
    }

    void scrollBarArrows()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        Host host;
        ScrollBar bar(&host.window);
        bar.setMin(min);
        bar.setMax(max);
        // The start value comes after the range, because it has to lie within it, and before the
        // handler is hooked, so that only the step is recorded.
        bar.setValueQuiet(start);
        QList<int> changes;
        bar.onChange = [&] { changes << bar.Value(); };
        if (up)
            bar.userStepUp();
        else
            bar.userStepDown();
        QCOMPARE(bar.Value(), value);
        // A step that cannot move raises no Change; one that moves raises exactly one.
        QCOMPARE(changes, value == start ? QList<int>{} : QList<int>{value});
    }

    // Tab from a box onto its spinner shows where the focus went, and Shift+Tab takes the mark
    // away again: the bar drew no focus at all, so the focus seemed lost.
    void spinnerShowsTheFocus()
    {
        Host host;
        TextBox box(&host.window);
        ScrollBar spinner(&host.window);
        box.Move(0, 0, 1500, 300);
        spinner.Move(1500, 0, 255, 495);
        QVERIFY(host.show());
        box.SetFocus();
        // Taken while the text box has the focus, this picture is the reference for the bar
        // without a mark.
        const QImage plain = spinner.widget()->grab().toImage();
        QTest::keyClick(box.widget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spinner.widget());
        QVERIFY(spinner.widget()->grab().toImage() != plain);
        // Qt names the Tab key Key_Backtab when Shift is held, so both the key and the modifier
        // are given.
        QTest::keyClick(spinner.widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), box.widget());
        QCOMPARE(spinner.widget()->grab().toImage(), plain);
    }

    // Imitates a spinner used only for its direction: its handler reads 1 or -1 and puts the value
    // back to 0, so the next click can step again.
    void spinnerRestsAtZero()
    {
        Host host;
        ScrollBar spinner(&host.window);
        spinner.setMin(1);
        spinner.setMax(-1);
        spinner.setValueQuiet(0);
        QList<int> seen;
        int steps = 0;
        // Putting back 0 is itself a change and runs this handler once more from inside. That
        // inner run adds 0 to the sum, and its own setValue(0) changes nothing, which ends the
        // recursion.
        spinner.onChange = [&] {
            seen << spinner.Value();
            steps += spinner.Value();
            spinner.setValue(0);
        };
        spinner.userStepUp();
        spinner.userStepUp();
        spinner.userStepDown();
        // Each step logs its value and then the 0 of the nested run. The sum is 1 + 1 - 1 = 1.
        QCOMPARE(seen, (QList<int>{1, 0, 1, 0, -1, 0}));
        QCOMPARE(steps, 1);
        QCOMPARE(spinner.Value(), 0);
        seen.clear();
        spinner.setValue(0);
        QVERIFY(seen.isEmpty());
        QCOMPARE(errorOf([&] { spinner.setValue(2); }), int(ControlError::InvalidPropertyValue));
        // A range that leaves the value out moves it, and that is a change.
        spinner.onChange = [&] { seen << spinner.Value(); };
        spinner.setMin(5);
        // After setMin(5) the range runs from 5 to -1 and still holds 0; setting Max to 10 leaves
        // 0 out, so the value moves to 5 and raises one Change.
        spinner.setMax(10);
        QCOMPARE(seen, QList<int>{5});
    }

    // An arrow held down steps on until the mouse is let go; a step whose handler shows a box
    // loses that release to the box, and the stepping then stops instead of showing it for ever.
    void heldArrowStopsWhenAStepShowsABox()
    {
        Host host;
        ScrollBar bar(&host.window);
        bar.setMin(0);
        bar.setMax(100);
        bar.Move(0, 0, 300, 3000);
        QVERIFY(host.show());
        QWidget *arrows = bar.widget();
        // Takes the lower arrow as a square as high as the bar is wide. At 300 by 3000 twips, or
        // 20 by 200 pixels, the point is 10, 190, the middle of that square.
        const QPoint downArrow(arrows->width() / 2, arrows->height() - arrows->width() / 2);

        // Held without a box: several steps.
        int steps = 0;
        bar.onChange = [&] { ++steps; };
        QTest::mousePress(arrows, Qt::LeftButton, {}, downArrow);
        // The wait runs the event loop, which lets the repeated steps happen while the button
        // counts as held.
        QTest::qWait(900);
        QTest::mouseRelease(arrows, Qt::LeftButton, {}, downArrow);
        // The exact number depends on timing, so only more than two steps are asked for; the
        // message prints the count on failure.
        QVERIFY2(steps > 2, qPrintable(QString::number(steps)));

        // The first step shows a box, closed by a click on it: one step, and no more after it.
        steps = 0;
        int boxes = 0;
        // exec() runs an event loop of its own inside the handler. If the stepping went on there,
        // this handler would be entered again and a second box counted.
        bar.onChange = [&] {
            ++steps;
            QDialog box(&host.window);
            box.setModal(true);
            ++boxes;
            // The box is the timer's context object, so the timer cannot fire after the box is
            // gone. The click goes to the box, as a user's would, and not to the bar.
            QTimer::singleShot(800, &box, [&box] {
                QTest::mouseClick(&box, Qt::LeftButton);
                box.accept();
            });
            box.exec();
        };
        QTest::mousePress(arrows, Qt::LeftButton, {}, downArrow);
        // No release is sent to the bar in this part. Waiting longer than the 800 ms of the box
        // gives any further step time to show in the counts.
        QTest::qWait(1200);
        QCOMPARE(boxes, 1);
        QCOMPARE(steps, 1);
    }

    void tabStrip()
    {
        Host host;
        TabStrip tabs(&host.window);
        tabs.Move(0, 0, 6000, 450);
        int clicks = 0;
        tabs.onClick = [&] { ++clicks; };
        for (const char *caption : {"Page 1", "Page 2", "Page 3"})
            tabs.AddTab(QString::fromLatin1(caption));
        QCOMPARE(tabs.Tabs(), 3);
        // The first tab added becomes the current one, and adding tabs raises no Click, as the
        // count of 1 further down confirms.
        QCOMPARE(tabs.Tab(), 0);
        tabs.setTab(2);
        tabs.setTab(2);
        // The second setTab(2) is no change, so two calls make one Click.
        QCOMPARE(clicks, 1);
        QVERIFY(host.show());
        tabs.userClick(1);
        QCOMPARE(clicks, 2);
        QCOMPARE(tabs.Tab(), 1);
        tabs.setTabQuiet(0);
        // With the last of three tabs gone the valid numbers are 0 and 1, and neither the quiet
        // set nor the removal raised a Click. That is why 2 is refused below.
        tabs.RemoveTab(2);
        QCOMPARE(clicks, 2);
        QCOMPARE(errorOf([&] { tabs.setTab(2); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(errorOf([&] { tabs.TabCaption(-1); }), int(ControlError::InvalidArrayIndex));
    }

    // A click raises the handler but leaves the check mark as it was; the mark belongs to the
    // program's code.
    void menuItemKeepsItsCheckMark()
    {
        QMenu menu;
        MenuItem plus(&menu, QStringLiteral("Plus Mode Data Entry"));
        // A caption of a single "-" makes the item a separator.
        MenuItem separator(&menu, QStringLiteral("-"));
        QVERIFY(separator.action()->isSeparator());
        int clicks = 0;
        plus.onClick = [&] { ++clicks; };
        plus.userClick();
        QVERIFY(!plus.Checked());
        // Setting the mark from code raises no Click, so the counter stays at 1.
        plus.setChecked(true);
        QCOMPARE(clicks, 1);
        plus.userClick();
        QCOMPARE(clicks, 2);
        QVERIFY(plus.Checked());
        // The QAction must agree with the item, since it is what the menu draws.
        QVERIFY(plus.action()->isChecked());
        plus.setEnabled(false);
        plus.userClick();
        QCOMPARE(clicks, 2);
        plus.setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
        QCOMPARE(plus.Shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    }

    // Covers what the controls have in common, using a label: twips against pixels, errors for
    // impossible sizes, and properties that report what was set.
    void geometryAndCommonProperties()
    {
        Host host;
        Label label(&host.window);
        label.Move(150, 300, 1000, 450);
        // At 15 twips to a pixel 150 becomes 10, 300 becomes 20 and 450 becomes 30, while 1000 is
        // rounded from 66.67 to 67.
        QCOMPARE(label.widget()->geometry(), QRect(10, 20, 67, 30));
        // Reads back the 1000 that was set and not 67 times 15, which is 1005. Code that adds to a
        // position or size again and again thus gathers no rounding error.
        QCOMPARE(label.Width(), 1000);
        label.setLeft(160);
        QCOMPARE(label.Left(), 160);
        QCOMPARE(label.Width(), 1000);
        // Moved by something else, the control reports where it is.
        label.widget()->move(20, 20);
        // Here the 160 set before no longer fits the widget's place, so 20 pixels are reported as
        // 300 twips.
        QCOMPARE(label.Left(), 300);
        QCOMPARE(errorOf([&] { label.setWidth(-15); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(errorOf([&] { label.setFontSize(0); }), int(ControlError::InvalidPropertyValue));
        label.setFontSize(12);
        label.setFontBold(true);
        QCOMPARE(label.FontSize(), 12.0);
        QVERIFY(label.FontBold());
        label.setBackColor(QColor(0, 128, 0));
        QCOMPARE(label.BackColor(), QColor(0, 128, 0));

        // Visible and Enabled are the control's own, whatever its window does.
        QVERIFY(label.Visible());
        label.setVisible(false);
        QVERIFY(label.widget()->isHidden());
        host.window.setEnabled(false);
        // The QWidget inside a disabled window counts as disabled itself, so the control has to
        // answer with its own setting.
        QVERIFY(label.Enabled());

        label.setToolTipText(QStringLiteral("<tab> to move"));
        QCOMPARE(label.ToolTipText(), QStringLiteral("<tab> to move"));
        // Qt reads a tooltip that looks like markup as rich text and would swallow "<tab>". The
        // widget gets it escaped, while ToolTipText() returns it as given.
        QVERIFY(label.widget()->toolTip().contains(QStringLiteral("&lt;tab&gt;")));
        label.setTag(QStringLiteral("career"));
        QCOMPARE(label.Tag(), QStringLiteral("career"));
    }

    // Follows GotFocus and LostFocus between controls and makes sure that switching to another
    // window does not count as either.
    void focusHooks()
    {
        Host host;
        TextBox name(&host.window);
        ComboBox position(&host.window);
        TextBox hidden(&host.window);
        position.Move(0, 600, 1500, 300);
        hidden.setVisible(false);
        QStringList log;
        name.onGotFocus = [&] { log << QStringLiteral("name got"); };
        name.onLostFocus = [&] { log << QStringLiteral("name lost"); };
        position.onGotFocus = [&] { log << QStringLiteral("position got"); };
        position.onLostFocus = [&] { log << QStringLiteral("position lost"); };
        // Showing the window gives the first control the focus.
        QVERIFY(host.show());
        // The box already has the focus from showing the window, so this call adds no second "name
        // got".
        name.SetFocus();
        position.SetFocus();
        QCOMPARE(log, (QStringList{QStringLiteral("name got"), QStringLiteral("name lost"), QStringLiteral("position got")}));
        // The window losing and regaining activation raises nothing.
        host.window.clearFocus();
        // A second top-level window takes the activation away, and activating the first one again
        // gives it back.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        QCOMPARE(log.size(), 3);
        QVERIFY(position.widget()->hasFocus());
        // A hidden control cannot take the focus and raises an error instead of ignoring the call.
        QCOMPARE(errorOf([&] { hidden.SetFocus(); }), int(ControlError::InvalidCall));

        // Tabbing into a text box keeps the caret where its GotFocus handler put it.
        name.setText(QStringLiteral("Lions"));
        name.onGotFocus = [&] { name.setSelStart(name.Text().size()); };
        // Tabbing back goes from the combo box to the text box created before it. Qt selects the
        // whole text when Tab enters a line edit, which the handler's caret at 5 with no selection
        // has to outlast.
        QTest::keyClick(position.widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(name.widget()->hasFocus());
        QCOMPARE(name.SelStart(), 5);
        QCOMPARE(name.SelLength(), 0);
        Label label(&host.window);
        // A label is visible here but still refuses the focus, with the same error as the hidden
        // box.
        QCOMPARE(errorOf([&] { label.SetFocus(); }), int(ControlError::InvalidCall));
    }

    void pictureBox()
    {
        Host host;
        // The folder and the files in it are deleted when this object goes out of scope.
        QTemporaryDir folder;
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString picture = folder.filePath(QStringLiteral("half.bmp"));
        QVERIFY(image.save(picture));
        // The file has the ending of a picture but holds plain text, so loading has to fail on the
        // content and not on the name.
        const QString text = folder.filePath(QStringLiteral("notes.bmp"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing writes out the buffered text before the picture box opens the file.
        file.close();

        PictureBox box(&host.window);
        QCOMPARE(errorOf([&] { box.LoadPicture(folder.filePath(QStringLiteral("missing.bmp"))); }),
                 int(RunError::FileNotFound));
        // A file that exists but holds no picture gives another error than a missing one, and
        // after both failures the box still has no picture.
        QCOMPARE(errorOf([&] { box.LoadPicture(text); }), int(ControlError::InvalidPicture));
        QVERIFY(box.Picture().isNull());
        box.setBorderStyle(1);
        box.setAutoSize(true);
        box.LoadPicture(picture);
        QCOMPARE(box.Picture().size(), QSize(20, 10));
        // The border adds one pixel on each side, so a picture of 20 by 10 gives a box of 22 by 12
        // pixels, compared here in twips.
        QCOMPARE(box.Width(), pixelsToTwips(22));
        QCOMPARE(box.Height(), pixelsToTwips(12));

        // Controls on the picture are its children.
        Label child(box.widget());
        // Passing the picture box's widget as parent is enough to place a control on the picture.
        QCOMPARE(child.widget()->parentWidget(), box.widget());
        int clicks = 0;
        box.onClick = [&] { ++clicks; };
        box.userClick();
        QCOMPARE(clicks, 1);
    }
};

#include "testmain.h"
// The .moc include below belongs in this file because the class with Q_OBJECT is defined in a
// .cpp, and it has to come after the class definition.
BRINDLE_TEST(TestControls)
#include "tst_controls.moc"
