/*
 * Drives the order form through its controls as a customer would, and checks the amounts,
 * messages, keyboard focus and saved file that result. Each test builds its own OrderFixture, so
 * no field, scripted answer or order.inf carries over from one test to the next. The form reads
 * order.inf when f.form() loads it and writes it back on unload(), so a prepared file has to be in
 * place before the first f.form(), and the file is inspected only after unload(). An answer to a
 * message box is queued before the action that raises the box. Functions ending in _data supply
 * rows, and the test of the same name runs once per row.
 */
#include "orderfixture.h"

#include "ordering/orderformfile.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QDir>
#include <QPointer>

// Lists of six amounts follow the order of OrderFixture::amounts(): discount percent, subtotal,
// discount, shipping, tax, total. userType() and userClick() act as the customer does, key by key
// or by mouse, while setText() puts a whole text in at once, which stands for pasting. A failed
// QCOMPARE or QVERIFY returns from the function at once, so the closing unload() is then skipped.
class TestFrmOrder : public QObject {
    Q_OBJECT
private slots:
    // Without order.inf: empty fields, the first edition at one copy, the card template in the
    // comments, the Window menu's entry shown while the form is loaded.
    void opensWithTheDefaults()
    {
        OrderFixture f;
        frmOrder &w = f.form();
        QCOMPARE(w.windowTitle(), QStringLiteral("Brindlecap Order and Registration Form"));
        QCOMPARE(w.txtName.Text(), QString());
        QVERIFY(w.chkPlayer[0]->Value());
        QVERIFY(w.chkDiskType[0]->Value());
        // Option3D1 starts on its second entry, unlike the edition and disk groups, which start on
        // their first.
        QVERIFY(w.Option3D1[1]->Value());
        QCOMPARE(w.txtQuantity.Text(), QStringLiteral("1"));
        QCOMPARE(w.lblPrice.Caption(), QStringLiteral("$69.95"));
        // One copy earns no discount and the empty state adds no tax, so the total is 69.95 + 6.00
        // = 75.95.
        QCOMPARE(OrderFixture::amounts(w), (QStringList{"%0", "$69.95", "$0.00", "$6.00", "$0.00", "$75.95"}));
        QCOMPARE(w.Text1.Text(), OrderFormFile::commentsTemplate());
        QCOMPARE(w.Combo1.Text(), QString());
        // The list counts from 0, so the twentieth and last entry is List(19).
        QCOMPARE(w.Combo1.ListCount(), 20);
        QCOMPARE(w.Combo1.List(19), QStringLiteral("Other (type in)"));
        QCOMPARE(w.addressLines.Caption(), QStringLiteral("Brindlecap\n100 Sample Street\nSampletown, NJ 07000"));
        // The price panel and the comments box take turns: one is visible while the other is
        // hidden. The form opens on the price panel.
        QVERIFY(w.pctOrder.Visible());
        QVERIFY(!w.Text1.Visible());
        QVERIFY(!w.frmDisk.Visible() && !w.Frame3D3.Visible());
        QVERIFY(f.t.app().mainmenu().menuChangeWindow[6]->Visible());
        QCOMPARE(GeneralStatusLine(f.t.app()), QStringLiteral("Use the <Tab> key or the mouse to move between fields"));
        // Unloading takes back what loading put into the shell: the menu entry is hidden again and
        // the status line returns to its general prompt.
        w.unload();
        QVERIFY(!f.t.app().mainmenu().menuChangeWindow[6]->Visible());
        QCOMPARE(GeneralStatusLine(f.t.app()),
                 QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
        // The file is written on unload even though nothing was edited, and it must match the
        // stored sample byte for byte, line ends included.
        QCOMPARE(readBytes(f.orderFile()), readBytes(QStringLiteral(TEST_DATA_DIR "/fresh.inf")));
    }

    // The examples, typed as a user types them.
    void typedOrders_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("expected");
        // The state is typed in lower case here and in the next rows because the test also checks
        // that the box upper-cases it.
        QTest::newRow("one first") << 0 << "1" << "ny"
                                   << QStringList{"%0", "$69.95", "$0.00", "$6.00", "$0.00", "$75.95"};
        // Fractions of a cent show the rounding. A quarter of 139.90 is 34.975, cut to 34.97. Tax
        // is 6 percent of what remains, 104.93, which is 6.2958, cut to 6.29. The total adds the
        // rounded figures: 104.93 + 6.17 + 6.29 = 117.39.
        QTest::newRow("two first in NJ") << 0 << "2" << "nj"
                                         << QStringList{"%25", "$139.90", "$34.97", "$6.17", "$6.29", "$117.39"};
        // Ten copies reach the 50 percent discount. Half of 1,299.50 is 649.75, and 6 percent of
        // that is 38.985, cut to 38.98.
        QTest::newRow("ten third in NJ") << 2 << "10" << "nj"
                                         << QStringList{"%50", "$1,299.50", "$649.75", "$7.50", "$38.98", "$696.23"};
        QTest::newRow("one third") << 2 << "1" << "pa"
                                   << QStringList{"%0", "$129.95", "$0.00", "$6.00", "$0.00", "$135.95"};
        // Nine is the last quantity below the 50 percent step, so it still gets 25. The shipping
        // figures in these rows fit 6.00 plus a sixth of a dollar for each copy after the first,
        // rounded up to the cent: 8/6 gives 7.3333, shown as 7.34, although the discount of
        // 382.3875 is cut down to 382.38.
        QTest::newRow("nine second") << 1 << "9" << "" << QStringList{"%25", "$1,529.55", "$382.38", "$7.34", "$0.00",
                                                                      "$1,154.51"};
    }
    void typedOrders()
    {
        QFETCH(int, edition);
        QFETCH(QString, quantity);
        QFETCH(QString, state);
        QFETCH(QStringList, expected);
        OrderFixture f;
        frmOrder &w = f.form();
        // Edition, state and quantity are entered one after another with no calculate step, so the
        // labels have to follow each change by themselves.
        w.chkPlayer[size_t(edition)]->userClick();
        w.txtState.userType(state);
        QCOMPARE(w.txtState.Text(), state.toUpper());
        OrderFixture::typeQuantity(w, quantity);
        QCOMPARE(w.txtQuantity.Text(), quantity);
        QCOMPARE(OrderFixture::amounts(w), expected);
        w.unload();
    }

    // What the quantity box does with each text: the whole part goes back into the box at once;
    // no whole number of 1 or more says so and leaves the amounts of the last good quantity.
    void quantityEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("total");
        const QString zero = QStringLiteral("Value entered is not greater than zero");
        // The point is dropped as soon as it is typed, leaving 2. That is a good quantity, so the
        // total moves on to that of two copies in NJ.
        QTest::newRow("2. typed") << "2." << false << "2" << "" << "$117.39";
        QTest::newRow("2.5 pasted") << "2.5" << true << "2" << "" << "$117.39";
        // The whole part, 0, goes back into the box although it is refused, so the box and the
        // amounts then stand for different quantities: 0 in the box, ten copies in the total.
        QTest::newRow("0.5 pasted") << "0.5" << true << "0" << zero << "$378.23";
        QTest::newRow("minus typed") << "-" << false << "-" << zero << "$378.23";
        QTest::newRow("letter typed") << "q" << false << "q" << zero << "$378.23";
        QTest::newRow("zero typed") << "0" << false << "0" << zero << "$378.23";
        // An empty box is not an error: no message comes up and the old total stays. This also
        // lets typeQuantity() clear the box before typing without raising a box of its own.
        QTest::newRow("emptied") << "" << true << "" << "" << "$378.23";
        // Twenty nines are more than a 64-bit integer can hold, and they must be reported as too
        // large, not as a value that is not greater than zero.
        QTest::newRow("twenty digits pasted")
            << "99999999999999999999" << true << "99999999999999999999"
            << "The quantity entered is too large for an order" << "$378.23";
    }
    void quantityEdits()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, box);
        QFETCH(QString, message);
        QFETCH(QString, total);
        OrderFixture f;
        frmOrder &w = f.form();
        w.txtState.setText(QStringLiteral("NJ"));
        // Sets the last good quantity that refused texts must fall back on. Ten first editions in
        // NJ come to 699.50 - 349.75 + 7.50 + 20.98 = 378.23.
        OrderFixture::typeQuantity(w, QStringLiteral("10"));
        QCOMPARE(w.lblTotal.Caption(), QStringLiteral("$378.23"));
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        if (pasted)
            w.txtQuantity.setText(typed);
        else
            OrderFixture::typeQuantity(w, typed);
        QCOMPARE(w.txtQuantity.Text(), box);
        QCOMPARE(w.lblTotal.Caption(), total);
        // Nothing pending means the queued message really came up; without this check a missing
        // message would go unnoticed.
        QCOMPARE(f.t.prompts().pending(), 0);
        w.unload();
    }

    // The largest quantity the form takes, typed in: every amount shows whole in its label, the
    // leading digits too. A longer quantity, typed or pasted, is refused as too large and the
    // amounts of the last good one stay.
    void largeQuantities_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        const QString tooLarge = QStringLiteral("The quantity entered is too large for an order");
        // The amounts for ten copies of the second edition in NJ, which the test enters before it
        // pastes: 849.75 + 7.50 + 50.98 = 908.23.
        const QStringList ten{"%50", "$1,699.50", "$849.75", "$7.50", "$50.98", "$908.23"};
        // The largest case still adds up to the cent: half of 16,994,999,830.05 is cut to
        // 8,497,499,915.02, leaving 8,497,499,915.03, and shipping and tax on top give
        // 9,024,016,582.27.
        QTest::newRow("eight digits typed")
            << "99999999" << false << ""
            << QStringList{"%50", "$16,994,999,830.05", "$8,497,499,915.02", "$16,666,672.34", "$509,849,994.90",
                           "$9,024,016,582.27"};
        // An empty expected list means that the amounts must equal those noted just before the
        // last key.
        QTest::newRow("nine digits typed") << "100000000" << false << tooLarge << QStringList{};
        QTest::newRow("twelve digits pasted") << "999999999999" << true << tooLarge << ten;
    }
    void largeQuantities()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        OrderFixture f;
        frmOrder &w = f.form();
        // The window has to be on screen before the label widths are measured, so that layout and
        // fonts are settled.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.chkPlayer[1]->userClick();
        w.txtState.userType(QStringLiteral("nj"));
        OrderFixture::typeQuantity(w, QStringLiteral("10"));
        QStringList before = OrderFixture::amounts(w);
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        if (pasted) {
            w.txtQuantity.setText(typed);
        } else {
            // All digits but the last are typed first and the amounts noted, so that just the
            // final key decides. For 100000000 that is 10000000, which is accepted; the ninth
            // digit is then refused and the amounts for 10000000 must remain.
            OrderFixture::typeQuantity(w, typed.chopped(1));
            before = OrderFixture::amounts(w);
            w.txtQuantity.userType(typed.right(1));
        }
        // A refused quantity stays in the box as typed; it is not cut back to the last good one.
        QCOMPARE(w.txtQuantity.Text(), typed);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(OrderFixture::amounts(w), expected.isEmpty() ? before : expected);
        // The text is measured in the label's own font against the room inside its frame, because
        // the caption holds the full amount even when its ends are clipped on screen. The percent
        // label is left out, as it stays short.
        for (const Label *amount : {&w.lblSubTotal, &w.lblDiscount, &w.lblShipping, &w.lblTax, &w.lblTotal}) {
            const QWidget *shown = amount->widget();
            const double width = QFontMetricsF(shown->font()).horizontalAdvance(amount->Caption());
            QVERIFY2(width <= shown->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(amount->Caption()).arg(width).arg(shown->width())));
        }
        w.unload();
    }

    // Letters only, upper-cased as typed; a digit is refused with the warning; the state,
    // however it got there, decides the tax.
    void stateBox()
    {
        OrderFixture f;
        frmOrder &w = f.form();
        // Exactly one answer is queued, for the 1 in "n1j"; the two letters raise no message.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Only Text is allowed in this field"));
        w.txtState.userType(QStringLiteral("n1j"));
        QCOMPARE(w.txtState.Text(), QStringLiteral("NJ"));
        const ScriptedPrompts::Shown warning = f.t.prompts().shown().first();
        QCOMPARE(warning.title, QStringLiteral("Warning"));
        // The message is written with bare carriage returns, so the expected text goes through the
        // same normalizing as the text shown before they are compared.
        const QString expected = QString(16, QLatin1Char(' ')) + QStringLiteral("Only Text is allowed in this field\r")
                                 + QStringLiteral("Please enter State in Abreviated format. Example NJ for New Jersey");
        QCOMPARE(warning.text, Asker::normalizeBreaks(expected));
        // One first edition in NJ: 6 percent of 69.95 is 4.197, cut to 4.19.
        QCOMPARE(w.lblTax.Caption(), QStringLiteral("$4.19"));
        w.txtState.setText(QStringLiteral("ny"));
        QCOMPARE(w.lblTax.Caption(), QStringLiteral("$0.00"));
        // The state is compared without regard to case or surrounding blanks, so this text still
        // counts as NJ.
        w.txtState.setText(QStringLiteral("  nj "));
        QCOMPARE(w.lblTax.Caption(), QStringLiteral("$4.19"));
        w.unload();
    }

    // The ticks follow the edition and nothing else.
    void featureTicks_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("playbook");
        QTest::addColumn<bool>("live");
        QTest::newRow("first") << 0 << false << false;
        QTest::newRow("second") << 1 << false << true;
        QTest::newRow("third") << 2 << true << true;
    }
    void featureTicks()
    {
        QFETCH(int, edition);
        QFETCH(bool, playbook);
        QFETCH(bool, live);
        OrderFixture f;
        frmOrder &w = f.form();
        w.chkPlayer[size_t(edition)]->userClick();
        // The first eight features belong to all three editions. Only the last two vary: 8, the
        // playbook, comes with the third edition, and 9 with the second and third.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(w.Check3D1[size_t(k)]->Value(), int(CheckBox::Checked));
        QCOMPARE(w.Check3D1[8]->Value() == CheckBox::Checked, playbook);
        QCOMPARE(w.Check3D1[9]->Value() == CheckBox::Checked, live);
        QCOMPARE(w.Check3D1[8]->Caption(), QStringLiteral("Animated Playbook"));
        // Clicking a tick must not change it, because the ticks show what the edition contains and
        // are not choices.
        w.Check3D1[9]->userClick();
        QCOMPARE(w.Check3D1[9]->Value() == CheckBox::Checked, live);
        w.unload();
    }

    // Enter walks the fields, Tab into the ticks sends the focus back to the name, and Esc
    // switches between the price panel and the comments.
    void keys()
    {
        OrderFixture f;
        frmOrder &w = f.form();
        w.show();
        // Keys go to whichever widget holds the focus, and Qt reports none until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtName.SetFocus();
        // The edition in the chain is chkPlayer[0] because it is the one chosen at opening. Ten
        // controls make nine presses of Enter, ending on the print button.
        Control *chain[] = {&w.txtName, &w.txtAddress, &w.txtCity, &w.txtState, &w.txtZip, &w.txtPhone,
                            &w.Combo1, w.chkPlayer[0].get(), &w.txtQuantity, &w.cmdPrint};
        for (size_t k = 0; k + 1 < std::size(chain); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(QApplication::focusWidget() == chain[k + 1]->widget(), qPrintable(chain[k + 1]->name()));
        }
        // Enter only moves the focus; it leaves no text behind in the field it started from.
        QCOMPARE(w.txtName.Text(), QString());

        // Four Tabs from the quantity pass without a message. The fifth enters the ticks, so its
        // answer is queued just before it.
        w.txtQuantity.SetFocus();
        for (int k = 0; k < 4; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Get everything for one low price!"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.txtName.widget());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.pctOrder.Visible());
        QVERIFY(w.Text1.Visible());
        QCOMPARE(w.cmdComments.Caption(), QStringLiteral("&Order form"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.pctOrder.Visible());
        QVERIFY(!w.Text1.Visible());
        QCOMPARE(w.cmdComments.Caption(), QStringLiteral("&Add Comments"));
        // A click on the picture opens the comments too, a second way beside the button and Esc.
        w.Image2.userClick();
        QVERIFY(w.Text1.Visible());
        QVERIFY(w.cmdSupportLine.Visible());
        w.unload();
    }

    // What the customer typed comes back at the next opening, at one copy and on Windows.
    void keepsItsFieldsBetweenOpenings()
    {
        OrderFixture f;
        // The stored customer's file has to be there before f.form(), since the fields are filled
        // while the form loads.
        writeFile(f.orderFile(), readBytes(QStringLiteral(TEST_DATA_DIR "/customer.inf")));
        frmOrder &w = f.form();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Smith, \"Coach\" Bob"));
        QCOMPARE(w.txtQuantity.Text(), QStringLiteral("1"));
        QVERIFY(w.chkPlayer[2]->Value());
        QVERIFY(w.chkDiskType[1]->Value());
        QCOMPARE(w.Combo1.Text(), QStringLiteral("High School"));
        QCOMPARE(w.Text1.Text(), QStringLiteral("Call me\r\n\r\nThanks"));
        // One third edition in NJ: 6 percent of 129.95 is 7.797, cut to 7.79, and 129.95 + 6.00 +
        // 7.79 = 143.74.
        QCOMPARE(OrderFixture::amounts(w), (QStringList{"%0", "$129.95", "$0.00", "$6.00", "$7.79", "$143.74"}));
        w.chkDiskType[0]->userClick();
        w.unload();
        // Lines are counted from 0 here: 6 holds the quantity, 8 the edition and 9 the choice of
        // the first disk type.
        QCOMPARE(f.fileLines().value(6), QStringLiteral("1"));
        QCOMPARE(f.fileLines().value(9), QStringLiteral("True"));

        // A bad quantity left in the file says nothing at the next opening.
        QStringList lines = f.fileLines();
        lines[6] = QStringLiteral("-5");
        writeFile(f.orderFile(), crlf(lines));
        // The form was unloaded, so this loads it anew from the edited file. With no answer
        // queued, the -5 has to be replaced by 1 quietly.
        frmOrder &again = f.form();
        QCOMPARE(again.txtQuantity.Text(), QStringLiteral("1"));
        QVERIFY(again.chkDiskType[0]->Value());
        // Cancel only hides the form; the unload that writes the file is still a separate step.
        again.cmdCancel.userClick();
        QVERIFY(!again.isVisible());
        again.unload();
    }

    // Letters the old code page lacks, typed in any field or the comments, come back as typed at
    // the next opening; commas and quotes too.
    void keepsLettersOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("comments");
        QTest::newRow("polish city") << "Łukasz \"Luke\" O'Brien, Jr." << "Łódź" << "Ship by Friday";
        // The \r is typed as the Enter key, so this row also covers a line break between letters
        // the code page lacks.
        QTest::newRow("comments only") << "Ann Lee" << "Camden" << "Zespół „Orły”\rDziękuję";
        QTest::newRow("code page") << "José Müller" << "Zürich" << "Merci beaucoup";
    }
    void keepsLettersOutsideTheCodePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, city);
        QFETCH(QString, comments);
        OrderFixture f;
        frmOrder &w = f.form();
        w.txtName.userType(name);
        w.txtCity.userType(city);
        w.txtAddress.userType(QStringLiteral("12 Żabia St, Apt \"B\""));
        // The comments box is hidden until this button swaps it in, and the card template is
        // cleared so that the saved text is only what is typed.
        w.cmdComments.userClick();
        w.Text1.setText(QString());
        w.Text1.userType(comments);
        w.cmdCancel.userClick();
        QVERIFY(!w.isVisible());
        w.unload();

        frmOrder &again = f.form();
        QCOMPARE(again.txtName.Text(), name);
        QCOMPARE(again.txtCity.Text(), city);
        QCOMPARE(again.txtAddress.Text(), QStringLiteral("12 Żabia St, Apt \"B\""));
        // Enter in the comments breaks the line.
        QCOMPARE(again.Text1.Text(), QString(comments).replace(QLatin1String("\r"), QLatin1String("\r\n")));
        again.unload();
    }

    // The arrow keys on the edition the Enter chain leads to choose the next edition down the
    // frame (by rising price) or back up, round at the ends, and the price follows; Enter then
    // goes on to the quantity.
    void arrowsChooseTheEdition()
    {
        OrderFixture f;
        frmOrder &w = f.form();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Combo1.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.chkPlayer[0]->widget());
        const struct {
            Qt::Key key;
            int edition;
            // The frame runs by price and not by index: 0 at 69.95, 2 at 129.95, 1 at 169.95. Down
            // from 0 therefore gives 2, then 1, then wraps to 0, and Up from 0 wraps to 1. Left
            // acts as Up and Right as Down.
            const char *price;
        } steps[] = {{Qt::Key_Down, 2, "$129.95"}, {Qt::Key_Down, 1, "$169.95"}, {Qt::Key_Down, 0, "$69.95"},
                     {Qt::Key_Up, 1, "$169.95"},   {Qt::Key_Left, 2, "$129.95"}, {Qt::Key_Right, 1, "$169.95"}};
        for (const auto &step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(QApplication::focusWidget(), w.chkPlayer[size_t(step.edition)]->widget());
            for (int k = 0; k < 3; ++k)
                QCOMPARE(w.chkPlayer[size_t(k)]->Value(), k == step.edition);
            QCOMPARE(w.lblPrice.Caption(), QLatin1String(step.price));
        }
        QCOMPARE(w.lblTotal.Caption(), QStringLiteral("$175.95"));
        // The ticks follow an edition chosen by arrow key just as they follow a click: the second
        // edition has feature 9 but not 8.
        QVERIFY(w.Check3D1[9]->Value() == CheckBox::Checked && w.Check3D1[8]->Value() == CheckBox::Unchecked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtQuantity.widget());
        w.unload();
        // The file numbers the editions from 1, so index 1 is saved as 2.
        QCOMPARE(f.fileLines().value(8), QStringLiteral("2"));
    }

    // The editions are one Tab stop, the chosen one: an edition clicked with the mouse and then
    // Tab go on to the quantity (not into the feature ticks and their message), and Tab from
    // the play level and Shift+Tab from the quantity come back to the edition chosen.
    void tabStopsAtTheChosenEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
    }
    void tabStopsAtTheChosenEdition()
    {
        QFETCH(int, edition);
        OrderFixture f;
        frmOrder &w = f.form();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget *option = w.chkPlayer[size_t(edition)]->widget();
        // The click lands near the left edge at mid height, on the option itself and not on blank
        // space to the right of a short caption.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QVERIFY(w.chkPlayer[size_t(edition)]->Value());
        QCOMPARE(QApplication::focusWidget(), option);
        QTest::keyClick(option, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.txtQuantity.widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), option);
        w.Combo1.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), option);
        // No message may have appeared and the focus never went back to the name, which is what
        // tabbing into the feature ticks would cause.
        QCOMPARE(f.t.prompts().shown().size(), 0);
        QCOMPARE(w.txtName.Text(), QString());
        w.unload();
    }

    // An order.inf whose edition line names none of the three (edited by hand, or damaged)
    // leaves the first edition chosen at its price, as without the file, and Print sends it.
    void unknownEditionInTheFile_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("seven") << "7";
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "Coach";
    }
    void unknownEditionInTheFile()
    {
        QFETCH(QString, line);
        OrderFixture f;
        // The split keeps empty parts, so joining with the same separator gives back the file
        // unchanged except for the edition line. fileLines() would drop a final empty part.
        QStringList lines = QString::fromLatin1(readBytes(QStringLiteral(TEST_DATA_DIR "/customer.inf")))
                                .split(QStringLiteral("\r\n"));
        lines[8] = line;
        writeFile(f.orderFile(), lines.join(QStringLiteral("\r\n")).toLatin1());
        frmOrder &w = f.form();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Smith, \"Coach\" Bob"));
        QVERIFY(w.chkPlayer[0]->Value() && !w.chkPlayer[1]->Value() && !w.chkPlayer[2]->Value());
        QCOMPARE(w.lblPrice.Caption(), QStringLiteral("$69.95"));
        // The rest of the file still counts: the customer's NJ brings tax of 4.19, so the total is
        // 69.95 + 6.00 + 4.19 = 80.14.
        QCOMPARE(OrderFixture::amounts(w), (QStringList{"%0", "$69.95", "$0.00", "$6.00", "$4.19", "$80.14"}));
        QCOMPARE(w.orderSheet().edition, w.chkPlayer[0]->Caption());
        w.unload();
        // Closing the form replaces the bad line with the edition that was actually shown, 1 for
        // the first.
        QCOMPARE(f.fileLines().value(8), QStringLiteral("1"));
    }

    // The form's own support message.
    void supportLine()
    {
        OrderFixture f;
        frmOrder &w = f.form();
        // The answer is queued without a text to match; title, style and wording are checked
        // afterwards from the record of shown boxes.
        f.t.prompts().answerMsg(Answer::OK);
        w.cmdSupportLine.userClick();
        const ScriptedPrompts::Shown box = f.t.prompts().shown().last();
        QCOMPARE(box.title, QStringLiteral("Technical Support Line"));
        QCOMPARE(box.style, Mb::OK | Mb::Information);
        const QString expected = QStringLiteral("The Technical Support Phone Number is (555) 010-0199\r\r"
                                                "We will accept calls up to 6:00 pm Eastern Standard Time\r\r"
                                                "Monday thru Friday\r\r"
                                                "We can also be reached via the Internet or America Online at > "
                                                "support@brindlecap.example");
        QCOMPARE(box.text, Asker::normalizeBreaks(expected));
        w.unload();
    }

    // The form fits on the screen and shows all of itself; pictures to look at.
    void screenshots()
    {
        OrderFixture f;
        frmOrder &w = f.filled();
        w.txtState.setText(QStringLiteral("NJ"));
        OrderFixture::typeQuantity(w, QStringLiteral("2"));
        w.Combo1.setText(QStringLiteral("High School"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->availableGeometry();
        // The frame geometry is used because it includes the title bar and borders, which must fit
        // on the screen as well.
        QVERIFY(w.frameGeometry().width() <= screen.width() && w.frameGeometry().height() <= screen.height());
        for (QWidget *child : w.findChildren<QWidget *>()) {
            // A widget's geometry is relative to its parent, so only direct children can be
            // compared with the window's own rectangle. Hidden ones, such as the comments box at
            // this point, take up no room.
            if (!child->isVisibleTo(&w) || child->parentWidget() != &w)
                continue;
            QVERIFY2(QRect(QPoint(), w.size()).contains(child->geometry()), qPrintable(child->objectName()));
        }
        // Saving a picture does not create its folder, so the folder is made first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmOrder.png")));
        w.cmdComments.userClick();
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmOrder_comments.png")));
        w.unload();
    }
};

#include "testmain.h"
// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below, after the
// class.
BRINDLE_TEST(TestFrmOrder)
#include "tst_frmorder.moc"
