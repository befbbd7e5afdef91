/*
 * Drives a combo box and a list box through real Qt widgets in a shown window and checks what the
 * caller of such a control can see. Tests build a Host window, put controls on it, then act either
 * through the control's own methods or through mouse and key events sent to the widgets. Hooks
 * such as onClick and onChange append to a log, and comparing the whole log checks the order and
 * the absence of events as well as their content. Geometry is read from the underlying Qt views,
 * so those checks wait until the window is shown.
 */
#include "platform/combobox.h"
#include "platform/listbox.h"
#include "platform/runerror.h"
#include "platform/textbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTest>
#include <set>

// The simple combo box (edit part over its open list) and the list box of several columns.

namespace {
// Turns a thrown RunError into its number so a table row can hold the expected result as an int,
// with 0 for no error. Other exception types pass through. A QCOMPARE that fails inside the
// callable returns from the callable only, yet still marks the test as failed.
template <class F> int errorOf(F &&call)
{
    try {
        call();
    } catch (const RunError &e) {
        return e.number();
    }
    return 0;
}

// Declared before the controls in each test, so it is destroyed after them and they do not outlive
// their parent window.
struct Host {
    QWidget window;
    Host() { window.resize(700, 500); }
    // Waits until the window is active, because focus and key tests read
    // QApplication::focusWidget(), which is null while no window of the program is active. The
    // result must be checked: false means the wait timed out.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QLineEdit *editPart(const ComboBox &combo)
{
    // Direct children only, so a line edit nested deeper in another part is not taken by mistake.
    // Gives null when there is none.
    return combo.widget()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

QListView *listPart(const ComboBox &combo)
{
    return combo.widget()->findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly);
}

// The tests name these entries by index, so their order matters: 0 is the empty text, 1 "7 Avery",
// 2 "71 Brooks", 3 "12 Cole", 4 "Add Player..", 5 "9". A change here alters the expected logs.
void fillRoster(ComboBox &combo)
{
    for (const char *text : {"", "7 Avery", "71 Brooks", "12 Cole", "Add Player..", "9"})
        combo.AddItem(QString::fromLatin1(text));
}

// The place of each item's cell in a list box, as (x, y) from the first item's.
QList<QPoint> cellsOf(const ListBox &list)
{
    // The cast is unchecked and relies on the list box being built on a QListWidget.
    auto *view = static_cast<QListWidget *>(list.widget());
    QList<QPoint> cells;
    // Needs at least one item. Taking the first cell as origin cancels the view's margins and
    // scroll position, which shift the cells alike.
    const QPoint origin = view->visualItemRect(view->item(0)).topLeft();
    for (int i = 0; i < view->count(); ++i)
        cells << view->visualItemRect(view->item(i)).topLeft() - origin;
    return cells;
}

QString screenshotPath(const char *name)
{
    // Makes the folder when it is absent, since saving a picture does not create it. A failure
    // here shows up later as a failed save.
    QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
    return QStringLiteral(TEST_BUILD_DIR "/screenshots/") + QLatin1String(name);
}
} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and
// "_data" where there is one.
class TestEntryControls : public QObject {
    Q_OBJECT
private slots:
    void comboStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("error");
        QTest::newRow("drop-down combo") << 0 << 0;
        QTest::newRow("simple combo") << 1 << 0;
        QTest::newRow("drop-down list") << 2 << 0;
        // 3 and -1 lie just outside the accepted range 0 to 2, one on each side.
        QTest::newRow("3") << 3 << int(ControlError::InvalidPropertyValue);
        QTest::newRow("-1") << -1 << int(ControlError::InvalidPropertyValue);
    }

    void comboStyles()
    {
        QFETCH(int, style);
        QFETCH(int, error);
        Host host;
        // Counted before the combo exists, to be compared once it is gone.
        const int children = int(host.window.children().size());
        QCOMPARE(errorOf([&] {
                     ComboBox combo(&host.window, style);
                     QCOMPARE(combo.Style(), style);
                 }),
                 error);
        // The combo has either left the lambda's scope or thrown in its constructor; both ways the
        // window must be left with no extra child widget.
        QCOMPARE(int(host.window.children().size()), children);
    }

    // The height set decides whether the list shows beneath the edit part.
    void simpleComboHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("open");
        QTest::newRow("one line, as a closed roster list") << 315 << false;
        QTest::newRow("a little taller than the edit part") << 405 << false;
        QTest::newRow("dropped") << 2400 << true;
        QTest::newRow("no height") << 0 << false;
    }

    void simpleComboHeight()
    {
        QFETCH(int, height);
        QFETCH(bool, open);
        Host host;
        ComboBox combo(&host.window, ComboBox::SimpleCombo);
        fillRoster(combo);
        combo.Move(300, 300, 2025, 2400);
        // Shown before the height changes, because isVisible() is false for a child of a hidden
        // window and the list would look closed at any height.
        QVERIFY(host.show());
        combo.setHeight(height);
        // The height reads back exactly as set, even 0 or 405, where no list fits the result.
        QCOMPARE(combo.Height(), height);
        QLineEdit *edit = editPart(combo);
        QListView *list = listPart(combo);
        QCOMPARE(list->isVisible(), open);
        QCOMPARE(edit->geometry().top(), 0);
        QCOMPARE(edit->width(), combo.widget()->width());
        if (open) {
            // QRect::bottom() is the last row inside the rectangle, so an edit part at top 0 and
            // 21 high has bottom 20 and the list must start at 21, with no gap or overlap.
            QCOMPARE(list->geometry().top(), edit->geometry().bottom() + 1);
            QCOMPARE(list->geometry().bottom(), combo.widget()->height() - 1);
            QCOMPARE(list->model()->rowCount(), 6);
        } else {
            // Closed, the edit part takes the full height, so 405 gives a taller edit part rather
            // than an empty strip beneath it.
            QCOMPARE(edit->height(), combo.widget()->height());
        }
        // The same control closes and drops again.
        combo.setHeight(open ? 315 : 2400);
        QCOMPARE(list->isVisible(), !open);
    }

    // Every style that has an edit part follows the same Click and Change rules, whether the
    // list shows or not.
    void comboRulesAreTheSameForEveryStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("height");
        QTest::newRow("drop-down combo") << int(ComboBox::DropDownCombo) << 315;
        QTest::newRow("simple, dropped") << int(ComboBox::SimpleCombo) << 2000;
        QTest::newRow("simple, one line") << int(ComboBox::SimpleCombo) << 315;
    }

    void comboRulesAreTheSameForEveryStyle()
    {
        QFETCH(int, style);
        QFETCH(int, height);
        Host host;
        ComboBox combo(&host.window, style);
        combo.Move(0, 0, 2025, height);
        fillRoster(combo);
        QVERIFY(host.show());
        QStringList log;
        // Index and text are read inside the hook, so the log also proves that both are already up
        // to date when the hook runs.
        combo.onClick = [&] { log << QStringLiteral("click %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        combo.onChange = [&] { log << QStringLiteral("change %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        combo.onKeyPress = [&](int &key) { log << QStringLiteral("key %1").arg(key); };

        // Setting the index to its present value is silent, so these two calls log one click,
        // while choosing the same entry twice as the user logs two.
        combo.setListIndex(3);
        combo.setListIndex(3);
        combo.userChoose(1);
        combo.userChoose(1);
        combo.setText(QStringLiteral("42"));
        // Matching ignores case: the index becomes 4 but the text stays as given, in lower case.
        combo.setText(QStringLiteral("add player.."));
        // Empties the text without an event, so the typing that follows starts from nothing and
        // its first Change reads "1".
        combo.setTextQuiet(QString());
        combo.userType(QStringLiteral("12 cole\r"));
        // Each typed character logs its key code first and the Change after it. The index stays -1
        // for partial texts such as "12 col" and becomes 3 only when the whole entry is matched.
        // Return logs key 13 and no Change.
        QCOMPARE(log, (QStringList{QStringLiteral("click 3 12 Cole"), QStringLiteral("click 1 7 Avery"),
                                   QStringLiteral("click 1 7 Avery"), QStringLiteral("change -1 42"),
                                   QStringLiteral("change 4 add player.."), QStringLiteral("key 49"),
                                   QStringLiteral("change -1 1"), QStringLiteral("key 50"),
                                   QStringLiteral("change -1 12"), QStringLiteral("key 32"),
                                   QStringLiteral("change -1 12 "), QStringLiteral("key 99"),
                                   QStringLiteral("change -1 12 c"), QStringLiteral("key 111"),
                                   QStringLiteral("change -1 12 co"), QStringLiteral("key 108"),
                                   QStringLiteral("change -1 12 col"), QStringLiteral("key 101"),
                                   QStringLiteral("change 3 12 cole"), QStringLiteral("key 13")}));
        // Typing a text and pressing Return adds no entry.
        QCOMPARE(combo.ListCount(), 6);

        // The selection of the edit part.
        combo.setSelStart(0);
        combo.setSelLength(combo.Text().size());
        QCOMPARE(combo.SelText(), QStringLiteral("12 cole"));
        log.clear();
        // Replaces all seven selected characters in one step, hence one Change, which already
        // finds entry 2. The caret ends after the new text, at 9, the length of "71 Brooks".
        combo.setSelText(QStringLiteral("71 Brooks"));
        QCOMPARE(log, QStringList{QStringLiteral("change 2 71 Brooks")});
        QCOMPARE(combo.SelStart(), 9);
        QCOMPARE(combo.SelLength(), 0);
        // Clear empties the edit part too, which still held "71 Brooks".
        combo.Clear();
        QCOMPARE(combo.Text(), QString());
        QCOMPARE(combo.ListIndex(), -1);
    }

    // The open list shows the choice; a click on an entry chooses it without Change, and Up and
    // Down in the edit part choose the entry above or below.
    void simpleComboListPart_data()
    {
        // Actions are separated by semicolons: "click N" clicks row N, "type T" types T, "up" and
        // "down" press the arrow key. In the last column -1 means no entry is selected.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("shown");
        QTest::newRow("click an entry") << "click 2" << QStringList{"click 2 71 Brooks"} << 2;
        QTest::newRow("click the chosen entry again") << "click 2;click 2"
                                                      << QStringList{"click 2 71 Brooks", "click 2 71 Brooks"} << 2;
        // The first Down lands on entry 0, whose text is empty, so its log line ends in a space.
        QTest::newRow("down from none") << "down;down" << QStringList{"click 0 ", "click 1 7 Avery"} << 1;
        QTest::newRow("up from none") << "up" << QStringList{} << -1;
        // Down on the last entry, 5, logs no second click, so the choice does not wrap round to
        // the top.
        QTest::newRow("past the last") << "click 5;down" << QStringList{"click 5 9"} << 5;
        QTest::newRow("up") << "click 3;up" << QStringList{"click 3 12 Cole", "click 2 71 Brooks"} << 2;
        QTest::newRow("typed text shows the entry it equals") << "type 9" << QStringList{"change 5 9"} << 5;
        QTest::newRow("typed text that is no entry shows none") << "click 1;type x"
                                                                << QStringList{"click 1 7 Avery", "change -1 7 Averyx"}
                                                                << -1;
    }

    void simpleComboListPart()
    {
        QFETCH(QString, actions);
        QFETCH(QStringList, expected);
        QFETCH(int, shown);
        Host host;
        ComboBox combo(&host.window, ComboBox::SimpleCombo);
        combo.Move(0, 0, 2025, 2400);
        fillRoster(combo);
        QVERIFY(host.show());
        // Keys below go to whichever widget has the focus, so the combo must have it before the
        // first action.
        combo.SetFocus();
        QStringList log;
        combo.onClick = [&] { log << QStringLiteral("click %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        combo.onChange = [&] { log << QStringLiteral("change %1 %2").arg(combo.ListIndex()).arg(combo.Text()); };
        QListView *list = listPart(combo);
        for (const QString &action : actions.split(QLatin1Char(';'))) {
            const QString word = action.section(QLatin1Char(' '), 0, 0);
            // Takes everything after the first space, so typed text may itself contain spaces.
            const QString rest = action.section(QLatin1Char(' '), 1);
            if (word == QLatin1String("click")) {
                const QModelIndex item = list->model()->index(rest.toInt(), 0);
                // visualRect() is in viewport coordinates, so the click goes to the viewport and
                // not to the view around it.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
            } else if (word == QLatin1String("type")) {
                QTest::keyClicks(QApplication::focusWidget(), rest);
            } else {
                QTest::keyClick(QApplication::focusWidget(), word == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        QCOMPARE(log, expected);
        QCOMPARE(combo.ListIndex(), shown);
        // The list's own selection must agree with ListIndex: no selected row for -1, otherwise
        // exactly one.
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), shown < 0 ? 0 : 1);
        if (shown >= 0)
            QCOMPARE(list->selectionModel()->selectedIndexes().first().row(), shown);
        QCOMPARE(editPart(combo)->text(), combo.Text());
    }

    // The edit part and the list part are one control to the focus; keys reach the hooks with
    // the system's codes wherever in the control the focus is.
    void simpleComboFocusAndKeys()
    {
        Host host;
        // Created in the order before, combo, after, which Qt takes as the default tab order; the
        // Tab check at the end depends on it.
        TextBox before(&host.window);
        ComboBox combo(&host.window, ComboBox::SimpleCombo);
        TextBox after(&host.window);
        before.Move(0, 0, 1500, 300);
        combo.Move(0, 450, 2025, 2400);
        after.Move(0, 3000, 1500, 300);
        fillRoster(combo);
        QStringList log;
        combo.onGotFocus = [&] { log << QStringLiteral("got"); };
        combo.onLostFocus = [&] { log << QStringLiteral("lost"); };
        combo.onClick = [&] { log << QStringLiteral("click ") + combo.Text(); };
        combo.onKeyDown = [&](int &code, int shift) {
            log << QStringLiteral("down %1 %2").arg(code).arg(shift);
            // The code is logged before it is set to 0, so Alt+T appears as "down 84 4" but no
            // press follows and the text gains no "t".
            if (shift == ShiftMask::Alt)
                code = 0;
        };
        combo.onKeyPress = [&](int &key) { log << QStringLiteral("press %1").arg(key); };
        QVERIFY(host.show());
        // Puts the focus elsewhere first, so that the click on the combo has a "got" to log.
        before.SetFocus();

        QTest::mouseClick(editPart(combo), Qt::LeftButton, {}, QPoint(5, 5));
        // The outer widget holds the focus, not the line edit inside it, so moving between the
        // parts logs neither "got" nor "lost".
        QCOMPARE(QApplication::focusWidget(), combo.widget());
        QListView *list = listPart(combo);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QCOMPARE(QApplication::focusWidget(), combo.widget());
        // A click near the right edge, beyond the short text, sets the caret at its end, so the
        // next digit is appended to give "7 Avery7".
        QTest::mouseClick(editPart(combo), Qt::LeftButton, {}, QPoint(editPart(combo)->width() - 5, 5));
        // The keypad digit has its own key-down code, 103, while the press carries the character
        // code of "7", 55.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::KeypadModifier, '7');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(combo.Text(), QStringLiteral("7 Avery7"));
        // Tab goes on to the next control, not into a part of this one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after.widget());
        // Holding Alt sends a key-down of its own, 18, ahead of 84 for T. One "got" and one "lost"
        // cover the whole visit, and Tab leaves no key entry.
        QCOMPARE(log, (QStringList{QStringLiteral("got"), QStringLiteral("click 7 Avery"),
                                   QStringLiteral("down 103 0"), QStringLiteral("press 55"),
                                   QStringLiteral("down 18 4"), QStringLiteral("down 84 4"),
                                   QStringLiteral("down 13 0"), QStringLiteral("press 13"), QStringLiteral("lost")}));
    }

    // Columns: items run top to bottom, then into the next column; the box scrolls sideways
    // when they do not fit, and the choice and the multiple selection are as in one column.
    void listColumns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("columnsFirst");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("6 columns, 14 items, set before") << 6 << 14 << true << false;
        QTest::newRow("6 columns, 14 items, set after") << 6 << 14 << false << false;
        QTest::newRow("2 columns, too many items") << 2 << 30 << false << true;
        // One column is not the same as 0 columns: the items still wrap and the box scrolls
        // sideways, not down.
        QTest::newRow("1 column wraps too") << 1 << 12 << true << true;
    }

    void listColumns()
    {
        QFETCH(int, columns);
        QFETCH(int, items);
        QFETCH(bool, columnsFirst);
        QFETCH(bool, scrolls);
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 9000, 1200);
        // Columns are set before or after the items are added, and the layout checks below are the
        // same for both orders.
        if (columnsFirst)
            list.setColumns(columns);
        for (int i = 0; i < items; ++i)
            list.AddItem(QStringLiteral("Result %1").arg(i));
        if (!columnsFirst)
            list.setColumns(columns);
        QCOMPARE(list.Columns(), columns);
        // With multiple selection the second click adds to the first, which the count of 2 below
        // depends on.
        list.setMultiSelect(ListBox::SimpleSelect);
        QVERIFY(host.show());

        auto *view = static_cast<QListWidget *>(list.widget());
        const QList<QPoint> cells = cellsOf(list);
        // Counts the items in the first column, those that share the first item's x.
        int rows = 0;
        while (rows < items && cells[rows].x() == 0)
            ++rows;
        QVERIFY(rows > 1);
        const int width = view->viewport()->width() / columns;
        // With 4 rows, item 9 belongs in column 9 / 4 = 2 and row 9 % 4 = 1, so it must sit at x =
        // 2 * width and at the y of item 1.
        for (int i = 0; i < items; ++i)
            QCOMPARE(cells[i], QPoint((i / rows) * width, cells[i % rows].y()));
        QVERIFY(view->verticalScrollBar()->maximum() == 0);
        QCOMPARE(view->horizontalScrollBar()->maximum() > 0, scrolls);

        // The last item is clicked into view; both stay selected.
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        list.userClick(1);
        list.userClick(items - 1);
        QCOMPARE(clicks, 2);
        QCOMPARE(list.SelCount(), 2);
        QVERIFY(list.Selected(1) && list.Selected(items - 1));
        QCOMPARE(list.ListIndex(), items - 1);
        // Clicking the last item moves the first visible index on only when the columns did not
        // fit.
        QCOMPARE(list.TopIndex() > 0, scrolls);
    }

    // A column never cuts an item: in a box too narrow for its columns each column takes the
    // widest item's width and the box scrolls sideways.
    void listColumnsFitTheirItems()
    {
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 3345, 1150);
        // Set before any item exists, so the column width has to follow the items as they are
        // added.
        list.setColumns(6);
        for (const char *item : {"No Gain", "Gain", "1st Down", "Loss", "", "Sacked", "TouchDown", "Extra Point",
                                 "Safety", "Fumble/Rec", "Fumble/Lost", "Fumbled Snap", "Ran OB", "Kneel"})
            list.AddItem(QString::fromLatin1(item));
        QVERIFY(host.show());
        auto *view = static_cast<QListWidget *>(list.widget());
        const QFontMetrics metrics = view->fontMetrics();
        // Measured in the view's own font, since text widths differ between systems. The column
        // must be strictly wider than this text, leaving some room around it.
        QVERIFY(view->gridSize().width() > metrics.horizontalAdvance(QStringLiteral("Fumbled Snap")));
        // Short items do not shrink the columns either: a sixth of the visible width is the least
        // a column takes.
        QVERIFY(view->gridSize().width() >= view->viewport()->width() / 6);
    }

    void listColumnsBackToOne()
    {
        Host host;
        ListBox list(&host.window);
        list.Move(0, 0, 9000, 1200);
        for (int i = 0; i < 14; ++i)
            list.AddItem(QStringLiteral("Result %1").arg(i));
        list.setColumns(6);
        // A refused value must leave the property as it was, so the 6 set above still reads back.
        QCOMPARE(errorOf([&] { list.setColumns(-1); }), int(ControlError::InvalidPropertyValue));
        QCOMPARE(list.Columns(), 6);
        // 0 returns to the plain list: a single x among the cells, and a vertical scroll range in
        // place of the sideways one.
        list.setColumns(0);
        QVERIFY(host.show());
        std::set<int> lefts;
        for (const QPoint &cell : cellsOf(list))
            lefts.insert(cell.x());
        QCOMPARE(lefts.size(), size_t(1));
        QVERIFY(static_cast<QListWidget *>(list.widget())->verticalScrollBar()->maximum() > 0);
    }

    // Compares with no reference picture; it fails only if the window does not come up or a
    // picture cannot be saved.
    void screenshots()
    {
        Host host;
        ComboBox tall(&host.window, ComboBox::SimpleCombo);
        ComboBox closed(&host.window, ComboBox::SimpleCombo);
        tall.Move(150, 150, 2025, 2400);
        closed.Move(2700, 150, 2025, 315);
        for (ComboBox *combo : {&tall, &closed}) {
            fillRoster(*combo);
            for (int number = 20; number < 30; ++number)
                combo->AddItem(QStringLiteral("%1 Player").arg(number));
            combo->setListIndex(2);
        }
        ListBox results(&host.window);
        results.Move(150, 3000, 7500, 1500);
        results.setColumns(6);
        results.setMultiSelect(ListBox::SimpleSelect);
        for (const char *text : {"Gain", "Loss", "No Gain", "Fumble", "Fum Lost", "TD", "1st Down", "Safety",
                                 "Touchback", "Penalty", "Out Bnds", "Big Run", "Tackled", "Kneel"})
            results.AddItem(QString::fromLatin1(text));
        results.setSelected(5, true);
        QVERIFY(host.show());
        QVERIFY(tall.widget()->grab().save(screenshotPath("simplecombo_dropped.png")));
        QVERIFY(closed.widget()->grab().save(screenshotPath("simplecombo_oneline.png")));
        QVERIFY(results.widget()->grab().save(screenshotPath("listbox_6columns.png")));
    }
};

#include "testmain.h"
// The moc file included below holds the meta-object code for this class; a Q_OBJECT class declared
// in a .cpp file does not link without it.
BRINDLE_TEST(TestEntryControls)
#include "tst_entrycontrols.moc"
