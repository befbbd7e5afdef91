/*
 * Drives the calculator window by typed keys and keypad clicks and compares the text in its
 * display. Both kinds of input work on one CalculatorState record held by the app, which outlives
 * the window, so some tests look at the record as well. The keySequences table covers the
 * arithmetic rules; the other tests cover the sign key, refused calculations, the regional decimal
 * sign, reopening, and the layout. Prompt answers, the host and the locale have to be set before
 * the key or window that uses them.
 */
#include "shell/calculatorhost.h"
#include "shell/calculatorstate.h"
#include "shell/frmcalc.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "platform/dialoglook.h"
#include "platform/twips.h"
#include "testapp.h"

#include <QDir>
#include <algorithm>
#include <QPointer>
#include <QFontMetrics>
#include <QTest>

namespace {
// Records what the calculator asks of the main window.
class RecordingHost : public CalculatorHost {
public:
    // The flag is written as 1 or 0, so "4 1" means that entry 4 was switched on and "4 0" that it
    // was switched off.
    void setOpenFormsEntry(int index, bool visible) override { entries << QStringLiteral("%1 %2").arg(index).arg(visible); }
    QStringList entries;
};

// Reads the label's caption, so the checks cover what the user sees and not just what
// CalculatorState holds.
QString display(frmCalc &calc)
{
    return calc.lblReadout.Caption();
}
} // namespace

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    // Keys as typed on the keyboard: "\b" Backspace (CE), "\x1b" Esc (C), "\r" Enter (=).
    void keySequences_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fresh") << QString() << QStringLiteral("0");
        // The second operator works out the pending 2+3 at once and shows it, before any further
        // number is typed.
        QTest::newRow("chain at the operator") << QStringLiteral("2+3*") << QStringLiteral("5");
        QTest::newRow("chain, no precedence") << QStringLiteral("2+3*4=") << QStringLiteral("20");
        // Strictly from left to right: 2-5 is -3, times 3 is -9, divided by 2 is -4.5.
        QTest::newRow("longer chain") << QStringLiteral("2-5*3/2=") << QStringLiteral("-4.5");
        QTest::newRow("no zero before the point") << QStringLiteral("0.1+0.2=") << QStringLiteral(".3");
        QTest::newRow("negative result") << QStringLiteral("7-9=") << QStringLiteral("-2");
        QTest::newRow("negative fraction") << QStringLiteral("1-1.5=") << QStringLiteral("-.5");
        // Results are rounded to fifteen significant digits, which is why the last one is a 7.
        QTest::newRow("fifteen digits") << QStringLiteral("2/3=") << QStringLiteral(".666666666666667");
        QTest::newRow("exponent form") << QStringLiteral("10000000000*10000000000=") << QStringLiteral("1E+20");
        // With no second number typed, equals leaves the first one as it is; it does not add 2 to
        // itself.
        QTest::newRow("no second number") << QStringLiteral("2+=") << QStringLiteral("2");
        QTest::newRow("equals starts anew") << QStringLiteral("5=3=") << QStringLiteral("3");
        QTest::newRow("new number after a result") << QStringLiteral("2+3=4*2=") << QStringLiteral("8");
        // A second equals must not multiply by 9 again, which would give 729.
        QTest::newRow("equals twice does not repeat") << QStringLiteral("9*9==") << QStringLiteral("81");
        // The minus replaces the pending "*" and is not read as a sign, so this is 6-2 and not
        // 6*-2.
        QTest::newRow("operator replaces operator") << QStringLiteral("6*-2=") << QStringLiteral("4");
        QTest::newRow("operator first") << QStringLiteral("+5=") << QStringLiteral("5");
        QTest::newRow("leading zeros stay") << QStringLiteral("007") << QStringLiteral("007");
        QTest::newRow("leading zeros read") << QStringLiteral("007+1=") << QStringLiteral("8");
        QTest::newRow("second point ignored") << QStringLiteral("1.5.2") << QStringLiteral("1.52");
        QTest::newRow("point first") << QStringLiteral(".") << QStringLiteral("0.");
        QTest::newRow("point first, then digits") << QStringLiteral(".25*4=") << QStringLiteral("1");
        QTest::newRow("comma key is the decimal key") << QStringLiteral("1,5+1=") << QStringLiteral("2.5");
        // Percent is taken of the first operand: 10 percent of 200 is 20. In the next row equals
        // then adds that 20 to 200.
        QTest::newRow("percent shown") << QStringLiteral("200+10%") << QStringLiteral("20");
        QTest::newRow("percent used") << QStringLiteral("200+10%=") << QStringLiteral("220");
        // C clears the display but the result 210 stays, and 50 percent of it is 105. The literal
        // is split after \x1b because the hex escape would otherwise swallow the digits that
        // follow.
        QTest::newRow("C keeps the result for percent") << QStringLiteral("200+10=\x1b" "50%") << QStringLiteral("105");
        QTest::newRow("percent before any operand") << QStringLiteral("50%") << QStringLiteral("0");
        // Had the "+" survived C, this would show 7.
        QTest::newRow("C forgets the pending operator") << QStringLiteral("4+\x1b" "3=") << QStringLiteral("3");
        // Backspace clears the whole entry, not just its last digit.
        QTest::newRow("Backspace is CE") << QStringLiteral("123\b") << QStringLiteral("0");
        QTest::newRow("CE keeps the calculation") << QStringLiteral("5+3\b4=") << QStringLiteral("9");
        // The result is the 0 of the cleared display, not 5+0=5. Compare the row above, where a
        // new number is typed after CE and the sum goes on.
        QTest::newRow("operator after CE takes 0") << QStringLiteral("5+3\b=") << QStringLiteral("0");
        QTest::newRow("Enter is equals") << QStringLiteral("4*5\r") << QStringLiteral("20");
        QTest::newRow("other keys do nothing") << QStringLiteral("12a x") << QStringLiteral("12");
    }
    void keySequences()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        calc.pctKeyTrap.userType(keys);
        QCOMPARE(display(calc), shown);
        // Every character outside the key map beeps.
        const QString mapped = QStringLiteral("0123456789\b\r\x1b%*+,-./=");
        // "12a x" must beep three times, for the a, the blank and the x. A mapped key stays silent
        // even when it has no effect, such as the second point in "1.5.2".
        const auto beeps = std::count_if(keys.begin(), keys.end(), [&](QChar c) { return !mapped.contains(c); });
        QCOMPARE(t.prompts().beeps(), int(beeps));
    }

    void keypadButtonsActLikeKeys()
    {
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        calc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        // A widget reports focus only in the active window, so the focus check below needs this.
        calc.activateWindow();
        calc.pctKeyTrap.SetFocus();
        calc.cmdNumber[1]->userClick();
        calc.cmdNumber[2]->userClick();
        calc.cmdDecimal.userClick();
        calc.cmdNumber[5]->userClick();
        calc.cmdOperator[2]->userClick(); // *
        calc.cmdNumber[4]->userClick();
        calc.cmdOperator[4]->userClick(); // =
        QCOMPARE(display(calc), QStringLiteral("50"));
        // A click on a keypad button must leave the focus with the key trap, or the typed keys
        // further down would not arrive.
        QVERIFY(calc.pctKeyTrap.widget()->hasFocus());
        calc.cmdPercent.userClick();
        // The result 50 is now the first operand and also the number shown, so percent gives 50
        // percent of 50.
        QCOMPARE(display(calc), QStringLiteral("25"));
        calc.cmdCancelEntry.userClick();
        QCOMPARE(display(calc), QStringLiteral("0"));
        calc.cmdCancel.userClick();
        QCOMPARE(t.app().record<CalculatorState>().OperandCount, 0);
        QCOMPARE(calc.cmdExit.Caption(), QStringLiteral("&Exit Calculator"));
        QVERIFY(calc.cmdOperator[4]->Default());
        // After a keypad click the typed keys still reach the key map.
        calc.cmdNumber[3]->userClick();
        QTest::keyClicks(calc.pctKeyTrap.widget(), QStringLiteral("+4"));
        QTest::keyClick(calc.pctKeyTrap.widget(), Qt::Key_Return);
        QCOMPARE(display(calc), QStringLiteral("7"));
    }

    void changeSignKey_data()
    {
        QTest::addColumn<QString>("before");
        // The "@" is only a marker in this table for another click on the sign button; it is never
        // sent as a key.
        QTest::addColumn<QString>("after"); // keys typed after "+/-"
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed number") << QStringLiteral("5") << QString() << QStringLiteral("-5");
        QTest::newRow("and back") << QStringLiteral("5") << QStringLiteral("@") << QStringLiteral("5");
        // The sign changes while the number is still being typed: the point is kept and the 5 goes
        // on after it.
        QTest::newRow("typing goes on") << QStringLiteral("1.") << QStringLiteral("5") << QStringLiteral("-1.5");
        QTest::newRow("zero has no sign") << QStringLiteral("0") << QString() << QStringLiteral("0");
        // The sign applies to the result: 8 becomes -8, and adding 2 gives -6.
        QTest::newRow("result") << QStringLiteral("5+3=") << QStringLiteral("+2=") << QStringLiteral("-6");
        // Only the 3 being typed is negated, so equals works out 5+(-3).
        QTest::newRow("as the second operand") << QStringLiteral("5+3") << QStringLiteral("=") << QStringLiteral("2");
    }
    void changeSignKey()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        calc.pctKeyTrap.userType(before);
        calc.cmdOperator[5]->userClick();
        for (const QChar c : after) {
            if (c == QLatin1Char('@'))
                calc.cmdOperator[5]->userClick();
            else
                calc.pctKeyTrap.userType(QString(c));
        }
        QCOMPARE(display(calc), shown);
    }

    void divisionByZeroIsRefused()
    {
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Can't divide by zero"));
        calc.pctKeyTrap.userType(QStringLiteral("5/0="));
        QCOMPARE(t.prompts().shown().size(), 1);
        QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Calculator"));
        QCOMPARE(t.prompts().shown().first().style, int(Mb::OK));
        // After the refusal the first operand is back in the display and still counts, so the +1
        // below gives 6.
        QCOMPARE(display(calc), QStringLiteral("5"));
        calc.pctKeyTrap.userType(QStringLiteral("+1="));
        QCOMPARE(display(calc), QStringLiteral("6"));
    }

    void overflowIsReportedAndChangesNothing()
    {
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        // Each factor is about 1E200, which a double can hold, but their product near 1E400 is
        // beyond its limit of about 1.8E308.
        const QString big(200, QLatin1Char('9'));
        calc.pctKeyTrap.userType(big + QStringLiteral("*") + big);
        // A copy, taken before equals is typed. The "after" below is a reference to the live
        // record, so the two can differ.
        const CalculatorState before = t.app().record<CalculatorState>();
        t.prompts().answerMsg(Answer::OK);
        calc.pctKeyTrap.userType(QStringLiteral("="));
        QCOMPARE(t.prompts().shown().size(), 1);
        QVERIFY(t.prompts().shown().first().title.contains(QStringLiteral("6")));
        const CalculatorState &after = t.app().record<CalculatorState>();
        QCOMPARE(after.display, before.display);
        QCOMPARE(after.OperandCount, before.OperandCount);
        QCOMPARE(after.LastKeyKind, before.LastKeyKind);
        QCOMPARE(after.PendingOperator, QStringLiteral("*"));
        QCOMPARE(display(calc), big);
        // Still at work.
        calc.pctKeyTrap.userType(QStringLiteral("\x1b" "2+2="));
        QCOMPARE(display(calc), QStringLiteral("4"));
    }

    void regionalDecimalComma()
    {
        TestApp t;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto &calc = t.app().window<frmCalc>();
        // Set back as soon as the window is built. The commas checked below therefore come from
        // what the calculator took over while it was being created, and the German setting does
        // not carry on into later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(calc.cmdDecimal.Caption(), QStringLiteral(","));
        calc.pctKeyTrap.userType(QStringLiteral("1,5+1="));
        QCOMPARE(display(calc), QStringLiteral("2,5"));
        // The point works as the decimal key as well, and the comma after it is ignored as a
        // second one, so this is 0,7*2.
        calc.pctKeyTrap.userType(QStringLiteral(".,7*2="));
        QCOMPARE(display(calc), QStringLiteral("1,4"));
        calc.pctKeyTrap.userType(QStringLiteral("1/4="));
        QCOMPARE(display(calc), QStringLiteral(",25"));
    }

    void reopeningKeepsOnlyTheOperands()
    {
        TestApp t;
        RecordingHost host;
        // Provided before the window is first created, since opening it already reports an entry.
        t.app().provide<CalculatorHost>([&](App &) -> CalculatorHost & { return host; });
        // A QPointer turns null when the window is destroyed, which the check after closing relies
        // on.
        QPointer<frmCalc> calc = &t.app().window<frmCalc>();
        QCOMPARE(host.entries, QStringList{QStringLiteral("4 1")});
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("To exit calculator click on the small square or hit <ctrl><F4>"));
        QCOMPARE(calc->windowTitle(), QStringLiteral("Calculator"));
        calc->pctKeyTrap.userType(QStringLiteral("200+10=3+"));
        calc->cmdExit.userClick();
        // No event loop runs here, so the deferred deletion is delivered by hand. Only then is the
        // old window really gone and the next window<frmCalc>() call has to build a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!calc);
        QCOMPARE(host.entries, (QStringList{QStringLiteral("4 1"), QStringLiteral("4 0")}));
        QCOMPARE(GeneralStatusLine(t.app()), QString());

        calc = &t.app().window<frmCalc>();
        QCOMPARE(display(*calc), QStringLiteral("0"));
        // The running result is still there for percent; the pending "+" is gone.
        calc->pctKeyTrap.userType(QStringLiteral("10%"));
        // The operand kept is the 3 typed last, not the earlier 210, so 10 percent of it is .3.
        QCOMPARE(display(*calc), QStringLiteral(".3"));
        calc->pctKeyTrap.userType(QStringLiteral("\x1b" "4="));
        QCOMPARE(display(*calc), QStringLiteral("4"));
    }

    // The longest results fit the display whole: its type gets smaller for them, and back.
    void longResultsFitTheDisplay()
    {
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        calc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        // Measures the caption in the label's present font, so it has to be called again after
        // each change of the display.
        const auto fits = [&calc] {
            const QWidget *shown = calc.lblReadout.widget();
            return QFontMetrics(shown->font()).horizontalAdvance(calc.lblReadout.Caption())
                   <= shown->contentsRect().width();
        };
        calc.pctKeyTrap.userType(QStringLiteral("123456789*987654321="));
        QCOMPARE(display(calc), QStringLiteral("1.21932631112635E+17"));
        QVERIFY(fits());
        // Shows that the fit comes from smaller type and not from a label that was wide enough
        // anyway.
        QVERIFY(calc.lblReadout.widget()->font().pointSizeF() < 9.75);
        calc.pctKeyTrap.userType(QStringLiteral("\x1b" "12="));
        QCOMPARE(calc.lblReadout.widget()->font().pointSizeF(), 9.75);
    }

    // Opened from Utilities > Calculator: the window is wide enough for its title bar to show
    // "Calculator" whole (it read "Cal... tor"), with the keypad in its middle at its own size.
    void theTitleShowsWhole()
    {
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.show();
        main.menuCalc->userClick();
        // existing() does not create the window, so a pointer here proves that the menu item
        // opened it.
        frmCalc *calc = t.app().existing<frmCalc>();
        QVERIFY(calc);
        QCOMPARE(calc->windowTitle(), QStringLiteral("Calculator"));
        QVERIFY(calc->width() >= titleBarWidth(*calc, calc->windowTitle()));
        const QRect face = calc->pctKeyTrap.widget()->geometry();
        QCOMPARE(face.size(), QSize(twipsToPixels(2430), twipsToPixels(2835)));
        // One pixel of play, because the centres are whole pixels and an odd and an even width
        // cannot share one exactly.
        QVERIFY(std::abs(face.center().x() - calc->rect().center().x()) <= 1);
        // The exit button's geometry is relative to the keypad, so it is moved by the keypad's
        // corner before it is compared with the window.
        QVERIFY(calc->rect().contains(calc->cmdExit.widget()->geometry().translated(face.topLeft())));
        calc->pctKeyTrap.userType(QStringLiteral("2+3="));
        QCOMPARE(display(*calc), QStringLiteral("5"));
        calc->close();
    }

    // Saves a picture for a person to look at. Nothing compares its pixels, so the test fails only
    // if the window does not appear or the file cannot be saved.
    void looksRight()
    {
        TestApp t;
        auto &calc = t.app().window<frmCalc>();
        calc.pctKeyTrap.userType(QStringLiteral("1234.5"));
        calc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        // save() does not create folders, so the folder has to exist first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(calc.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmCalc.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestCalculator)
#include "tst_calculator.moc"
