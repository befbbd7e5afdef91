/*
 * Drives the order form's Print button and checks what reaches the printer and which messages
 * appear. Each test queues its answers to the dialogs first and then clicks, because one click
 * runs the whole print through to the last message. Most tests read a recording printer's log,
 * where a drawn text is one line with position, font and size; one test prints to a real PDF
 * instead. The later tests act in the middle of a job, through a step that whileDrawing() leaves
 * in the event queue.
 */
#include "orderfixture.h"

#include "platform/printersurface.h"
#include "programoutput.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"

#include <QFontMetricsF>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// The breaks here are bare \r, so a comparison with a message that was shown has to pass this
// through Asker::normalizeBreaks() first. The runs of blanks are part of the expected text.
const QString Mailing = QStringLiteral("  Please fold printout and secure your check or money order\r\r"
                                       "( Payable to Brindlecap ) inside using tape on both sides.\r\r"
                                       "        Or you can also use your own business envelope\r\r"
                                       "                     Thank you for your order");
const QString NoPrinter = QStringLiteral("Please copy the information on this form and mail to\r\r"
                                         "                      Brindlecap\r"
                                         "                      100 Sample Street\r"
                                         "                    Sampletown, NJ 07000");
// Has no line breaks, so it can be compared with the shown message as it is.
const QString Incomplete = QStringLiteral("Incomplete form.  Please fill out completely");

// Keeps only the drawn texts, in drawing order. Other log lines, such as STARTDOC, are left out.
QStringList texts(const RecorderSurface &printer)
{
    QStringList out;
    for (const QString &l : printer.log())
        if (l.startsWith(QLatin1String("TEXT ")))
            out << l;
    return out;
}

// Runs `step` at the first chance the event loop gets: inside the comments' drawing.
template <class F> void whileDrawing(F step)
{
    // A queued call waits until events are processed, so this has to come before the click on
    // Print. The step then runs while that click is still on the stack, and so it may hold
    // references to the test's locals.
    QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
}

} // namespace

class TestOrderPrint : public QObject {
    Q_OBJECT
private slots:
    // One copy: the sheet with the form's texts and amounts, then the mailing instructions.
    void printsTheSheet()
    {
        OrderFixture f;
        frmOrder &w = f.filled();
        w.Combo1.setText(QStringLiteral("Pro"));
        // Answers are queued in the order the dialogs come up: the printer dialog, then the
        // mailing instructions. True stands for OK in the printer dialog.
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        QCOMPARE(f.printer->documentsEnded(), 1);
        const QStringList shown = texts(*f.printer);
        // The whole log line is compared, so a shift in position, another font size or a lost bold
        // mark fails the test as surely as a wrong word.
        QVERIFY(shown.contains("TEXT 0,91.2 \"Ann Lee\" Arial 10"));
        QVERIFY(shown.contains("TEXT 1100,11280 \"Phone: 555-0111\" Arial 10"));
        QVERIFY(shown.contains("TEXT 7300,10560 \"9/5/2026 1:00:00 PM\" Arial 10"));
        QVERIFY(shown.contains("TEXT 4200,12140 \"Standard for Football\" Arial 10"));
        QVERIFY(shown.contains("TEXT 1400,12140 \"Windows\" Arial 10"));
        QVERIFY(shown.contains("TEXT 100,12540 \"Group: Pro\" Arial 10"));
        // One copy at $69.95 plus $6.00 shipping, without tax. The B at the end marks bold.
        QVERIFY(shown.contains("TEXT 10340,13940 \"$75.95\" Arial 10 B"));
        // The label is printed even when there are no comments.
        QVERIFY(shown.contains("TEXT 0,14290 \"Comments: \" Arial 8"));
        // "fold here" sits 500 twips and its own width, in the form's font, inside the margin.
        const double fold = QFontMetricsF(w.font()).horizontalAdvance(QStringLiteral("fold here")) * 15;
        // The log writes numbers without trailing zeros, so the expected position is trimmed to
        // match: zeros go first and then a bare point, so 10500.50 becomes 10500.5 and 10500.00
        // becomes 10500.
        QString at = QString::number(11660 - 500 - fold, 'f', 2);
        while (at.endsWith(QLatin1Char('0')))
            at.chop(1);
        if (at.endsWith(QLatin1Char('.')))
            at.chop(1);
        QVERIFY2(shown.contains("TEXT " + at + ",5060 \"fold here\" Arial 8"),
                 qPrintable(shown.filter("fold").join('\n')));
        // shown() keeps the messages in the order they appeared, so the last one is what the user
        // sees after the sheet has gone out.
        const ScriptedPrompts::Shown last = f.t.prompts().shown().last();
        QCOMPARE(last.title, QStringLiteral("Mailing Instructions"));
        QCOMPARE(last.text, Asker::normalizeBreaks(Mailing));
        QCOMPARE(last.style, Mb::OK | Mb::Information);
        w.unload();
    }

    // Long typed values, typed into the form: each is printed whole, set smaller where it would
    // run into the text beside it ("Place", "Order Date:", "Disk Format:", the Version rule), so
    // it ends before that; a short value keeps the sheet's font.
    void longValuesFit_data()
    {
        // field picks the box to type in, and printed is the text expected on the sheet, which
        // differs from typed only for the group line. x is where that text starts, which tells
        // apart the two places a name or street is printed. before is the neighbour it must not
        // reach.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("before");
        const QString longName = QStringLiteral("Zo\u00eb Fitzgerald-Abernathy of the Northern Valley Youth Football League");
        const QString longStreet = QStringLiteral("12 Stra\u00dfe des \u00d6lbergs, Building C, Suite 1400, Rear Entrance");
        const QString level = QStringLiteral("Northern Valley Senior Flag and Tackle Division (ages 35 and up)");
        // longValuesFit() insists that a long value does not fit at size 10, so these strings
        // cannot be shortened freely: each has to overflow the room its own row gives it.
        const QString longer = longName + QStringLiteral(", Attn. Equipment Manager, Football Office, Room 12");
        const QString longerStreet = longStreet + QStringLiteral(", Loading Dock B, Next to the Gymnasium Doors, Second Floor");
        QTest::newRow("name on the envelope") << "name" << longer << longer << 0.0 << "Place";
        QTest::newRow("name sold to") << "name" << longName << longName << 1100.0 << "Order Date:";
        QTest::newRow("street on the envelope") << "address" << longerStreet << longerStreet << 0.0 << "Stamp";
        QTest::newRow("street sold to") << "address" << longStreet << longStreet << 1100.0 << "Disk Format:";
        QTest::newRow("play level") << "level" << level << QStringLiteral("Group: ") + level << 100.0 << "rule";
        QTest::newRow("short name") << "name" << QStringLiteral("Ann Lee") << QStringLiteral("Ann Lee") << 1100.0
                                    << "Order Date:";
    }
    void longValuesFit()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        QFETCH(double, x);
        QFETCH(QString, before);
        OrderFixture f;
        frmOrder &w = f.filled();
        w.show();
        // Typing goes to the box that has the focus, and a box gets it only once its window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The casts give all three branches one common pointer type, which the conditional
        // operator needs.
        Control *box = field == QLatin1String("name")      ? static_cast<Control *>(&w.txtName)
                       : field == QLatin1String("address") ? static_cast<Control *>(&w.txtAddress)
                                                           : static_cast<Control *>(&w.Combo1);
        // Typed text would join what the fixture already put in the box, so the box is emptied
        // first. Combo1 is left out because it is not a TextBox and the cast would be wrong for
        // it.
        if (field != QLatin1String("level"))
            static_cast<TextBox *>(box)->setText(QString());
        box->SetFocus();
        box->userType(typed);
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        QCOMPARE(f.printer->documentsEnded(), 1);
        const QStringList shown = texts(*f.printer);
        // "TEXT x,y "text" Arial size[ B][ I]"
        const auto place = [&](const QString &t, double atX, double *y, double *size) {
            // A double such as 1100.0 is formatted as "1100", which is how the log writes it. The
            // comma after it stops 1100 from matching 11000.
            const QString head = QStringLiteral("TEXT %1,").arg(atX);
            for (const QString &l : shown) {
                // The quotes on both sides make this match the whole printed text, not a longer
                // one that contains it.
                const QString tail = QStringLiteral(" \"") + t + QStringLiteral("\" Arial ");
                if (!l.startsWith(head) || !l.contains(tail))
                    continue;
                *y = l.mid(head.size()).section(QLatin1Char(' '), 0, 0).toDouble();
                *size = l.mid(l.indexOf(tail) + tail.size()).section(QLatin1Char(' '), 0, 0).toDouble();
                return true;
            }
            // y and size are written only when a line matches, so a caller has to check the result
            // before using them.
            return false;
        };
        double y = 0, size = 0;
        QVERIFY2(place(printed, x, &y, &size), qPrintable(shown.join('\n')));
        // For the group line, which starts at 100, the limit is 6800. The rule is not a text, so
        // its position cannot be looked up among the texts as the neighbours' are below.
        double end = x + 6700; // the rule after Version, for the group line
        if (before != QLatin1String("rule")) {
            // The quoted neighbour has to occur exactly once, or its position would not be
            // certain.
            const QStringList hit = shown.filter(QStringLiteral("\"") + before + QStringLiteral("\""));
            QCOMPARE(hit.size(), 1);
            // mid(5) skips "TEXT " and the section up to the comma is the x position: "TEXT
            // 7300,10560 ..." gives 7300.
            end = hit.first().mid(5).section(QLatin1Char(','), 0, 0).toDouble();
            // The neighbour only limits the value if both stand at the same height.
            QVERIFY(hit.first().contains(QStringLiteral(",%1 ").arg(y)));
        }
        // The recorder is used again as a ruler after the job, with the same font the sheet starts
        // from.
        f.printer->setFont(PrintFont{QStringLiteral("Arial"), 10});
        const bool fitsAsIs = x + f.printer->TextWidth(printed + QStringLiteral(" ")) <= end;
        // "Ann Lee", with 7 characters, is the one value under 10. It must fit at full size with a
        // blank to spare and the others must not; otherwise the row would prove nothing about
        // shrinking.
        QCOMPARE(fitsAsIs, printed.size() < 10);
        f.printer->setFont(PrintFont{QStringLiteral("Arial"), size});
        // Measured at the size that was really printed, so the last check is about the text as it
        // stands on the sheet.
        const double width = f.printer->TextWidth(printed);
        // A value that fits stays at exactly 10. One that does not is made smaller, but never goes
        // below 5, which keeps it readable.
        if (fitsAsIs)
            QCOMPARE(size, 10.0);
        else
            QVERIFY2(size < 10 && size >= 5, qPrintable(QString::number(size)));
        QVERIFY2(x + width < end, qPrintable(QStringLiteral("%1 + %2 >= %3").arg(x).arg(width).arg(end)));
        w.unload();
    }

    // A large order, typed into the form: the quantity ends before the rule after Qty and every
    // amount starts after the rule before the amounts column, set smaller where it would not
    // fit; a small order keeps the sheet's font.
    void largeOrderFits_data()
    {
        // smaller tells whether at least one value on the sheet has to be set below size 10.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("three") << "3" << false;
        QTest::newRow("six thousand") << "6000" << true;
        QTest::newRow("eight digits") << "99999999" << true;
    }
    void largeOrderFits()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, smaller);
        OrderFixture f;
        frmOrder &w = f.filled();
        w.chkPlayer[1]->userClick();
        w.txtState.setText(QString());
        // The state is typed over an emptied box and makes the order taxable, so the tax line
        // carries a real amount to fit as well.
        w.txtState.userType(QStringLiteral("nj"));
        OrderFixture::typeQuantity(w, quantity);
        // With more than one copy three dialogs come up: the printer dialog, the multi-order
        // message and the mailing instructions.
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("NOT FOR RESALE"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        QCOMPARE(f.printer->documentsEnded(), 1);
        const QStringList shown = texts(*f.printer);
        // Where a value was drawn, its width and size: "TEXT x,y "text" Arial size[ B]".
        bool anySmaller = false;
        const auto check = [&](const QString &value, double start, double end) {
            // The opening and closing quotes keep a short value such as "3" from matching inside
            // another text.
            const QString quoted = QStringLiteral(" \"") + value + QStringLiteral("\" Arial ");
            const QStringList hit = shown.filter(quoted);
            // Inside a lambda a failed QVERIFY returns from the lambda only. The failure is still
            // recorded, but the test goes on with the next value.
            QVERIFY(!hit.isEmpty());
            // The discount and the sale amount read alike at half price.
            for (const QString &line : hit) {
                // The position is the number between "TEXT " and the comma, as in "TEXT
                // 400,12140", which gives 400.
                const double x = line.mid(5).section(QLatin1Char(','), 0, 0).toDouble();
                // What follows the font's name is the size with its style marks, for example "10
                // B".
                const QString font = line.mid(line.indexOf(quoted) + quoted.size());
                const double size = font.section(QLatin1Char(' '), 0, 0).toDouble();
                // Bold text is usually wider, so it has to be measured in bold to get the width it
                // really takes.
                f.printer->setFont(PrintFont{QStringLiteral("Arial"), size, font.endsWith(QLatin1String(" B"))});
                const double width = f.printer->TextWidth(value);
                // The left edge is strict, while the right edge allows one unit for rounding in
                // the measured width.
                QVERIFY2(x > start && x + width <= end + 1,
                         qPrintable(QStringLiteral("%1 at %2, %3 wide").arg(value).arg(x).arg(width)));
                // Gathered over all values, since one that had to shrink is enough for a large
                // order.
                anySmaller = anySmaller || size < 10;
                QVERIFY(size >= 5);
            }
        };
        // The quantity has the column up to 1080 to itself.
        check(quantity, 0, 1080);
        // The expected amounts are taken from the form's own labels, so this checks where they are
        // placed and not the arithmetic. The sale amount comes from the order sheet.
        for (const QString &amount : {w.lblSubTotal.Caption(), w.lblDiscount.Caption(), w.orderSheet().saleAmount(),
                                      w.lblShipping.Caption(), w.lblTax.Caption(), w.lblTotal.Caption()})
            check(amount, 9720, 11000);
        // Works both ways: a large order must shrink something, and an order for three must leave
        // every checked value at size 10.
        QCOMPARE(anySmaller, smaller);
        w.unload();
    }

    // Enter on the focused button presses it: the quantity's Enter leads to Print, whose Enter
    // prints the sheet; Enter on Add Comments shows the comments, on Cancel closes the form.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("print") << "cmdPrint";
        QTest::newRow("comments") << "cmdComments";
        QTest::newRow("cancel") << "cmdCancel";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        OrderFixture f;
        frmOrder &w = f.filled();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Differs from the name the fixture fills in, so the saved file shows that the current
        // text was written.
        w.txtName.setText(QStringLiteral("Ann Lee-Smith"));
        w.txtQuantity.SetFocus();
        // The first Enter only moves the focus from the quantity to Print; the next check makes
        // sure nothing else took it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdPrint.widget());
        if (button == QLatin1String("cmdComments"))
            w.cmdComments.SetFocus();
        else if (button == QLatin1String("cmdCancel"))
            w.cmdCancel.SetFocus();
        // Only Print asks anything. The other two buttons get no answers, because they are
        // expected to bring up no dialog.
        if (button == QLatin1String("cmdPrint")) {
            f.t.prompts().answerPrinterSetup(true);
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        }
        // The key goes to whichever widget has the focus, not to a named button, since that is the
        // behaviour under test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.printer->documentsEnded(), button == QLatin1String("cmdPrint") ? 1 : 0);
        // Nothing pending means that each queued answer was used, so both of Print's dialogs
        // really came up.
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.Text1.Visible(), button == QLatin1String("cmdComments"));
        QCOMPARE(w.isVisible(), button != QLatin1String("cmdCancel"));
        // Cancel saves the fields as it closes the form, and the name is the first line of the
        // file. value(0) gives an empty text, not a crash, if the file has no lines.
        if (button == QLatin1String("cmdCancel"))
            QCOMPARE(f.fileLines().value(0), QStringLiteral("Ann Lee-Smith"));
        w.unload();
    }

    // More than one copy: the multi-order message comes first.
    void multiOrder()
    {
        OrderFixture f;
        frmOrder &w = f.filled();
        OrderFixture::typeQuantity(w, QStringLiteral("2"));
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("NOT FOR RESALE"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        const auto shown = f.t.prompts().shown();
        // The mailing instructions are last, so the multi-order message is the one just before
        // them.
        QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("Multi Order Instructions"));
        QCOMPARE(shown[shown.size() - 2].text,
                 Asker::normalizeBreaks(QStringLiteral("For multiple orders please fill out the names and addresses "
                                                       "of each user.\rNotice: Multi order disks are marked NOT FOR "
                                                       "RESALE")));
        QVERIFY(texts(*f.printer).contains("TEXT 400,12140 \"2\" Arial 10"));
        w.unload();
    }

    // Nothing prints without every required field and a whole quantity of 1 or more: the
    // sheet never reads 0 copies at the price of five.
    void refusesAnIncompleteForm_data()
    {
        // quantityMessage is empty for rows where only the incomplete-form message is expected.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quantityMessage");
        const QString zero = QStringLiteral("not greater than zero");
        QTest::newRow("name of blanks") << "txtName" << "   " << "";
        QTest::newRow("no address") << "txtAddress" << "" << "";
        QTest::newRow("no city") << "txtCity" << "" << "";
        QTest::newRow("no state") << "txtState" << "" << "";
        QTest::newRow("no zip") << "txtZip" << " " << "";
        QTest::newRow("no quantity") << "txtQuantity" << "" << "";
        QTest::newRow("quantity 0") << "txtQuantity" << "0" << zero;
        QTest::newRow("quantity -") << "txtQuantity" << "-" << zero;
        QTest::newRow("quantity letters") << "txtQuantity" << "abc" << zero;
    }
    void refusesAnIncompleteForm()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, quantityMessage);
        OrderFixture f;
        frmOrder &w = f.filled();
        // The form starts from a good quantity of 5, so a bad one typed later must not leave the
        // old amounts in use.
        OrderFixture::typeQuantity(w, QStringLiteral("5"));
        TextBox *boxes[] = {&w.txtName, &w.txtAddress, &w.txtCity, &w.txtState, &w.txtZip, &w.txtQuantity};
        // Queued before the value is set, because a bad quantity is reported before the incomplete
        // form is.
        if (!quantityMessage.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, quantityMessage);
        // Boxes are found by their name, so a misspelt field in the table would change nothing and
        // the order would not be refused.
        for (TextBox *box : boxes)
            if (box->name() == field)
                box->setText(value);
        f.t.prompts().answerMsg(Answer::OK, Incomplete);
        w.cmdPrint.userClick();
        QCOMPARE(f.t.prompts().lastMessage(), Incomplete);
        // An empty log shows that no document was even started.
        QVERIFY(f.printer->log().isEmpty());
        w.unload();
    }

    // The empty phone prints alone; the second disk type is noticed first and printed.
    void phoneAndDiskType()
    {
        OrderFixture f;
        frmOrder &w = f.filled();
        // The phone is not among the required fields in refusesAnIncompleteForm_data(), so an
        // empty one must not stop the print.
        w.txtPhone.setText(QString());
        w.chkDiskType[1]->setValue(true);
        // Queued after the box is set but ahead of the printer dialog's answer, as the notice
        // comes with Print and before that dialog.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You have selected the 5 1/4 floppy disk format"));
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        QVERIFY(texts(*f.printer).contains("TEXT 1100,11280 \"Phone: \" Arial 10"));
        QVERIFY(texts(*f.printer).contains("TEXT 7300,10800 \"5 1/4\" Arial 10"));
        w.unload();
    }

    // No usable printer: where to send a copy written by hand, and nothing printed.
    void noPrinter_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("printer dialog cancelled") << false;
        QTest::newRow("landscape paper") << true;
    }
    void noPrinter()
    {
        QFETCH(bool, landscape);
        OrderFixture f;
        frmOrder &w = f.filled();
        // In the landscape row the printer dialog is confirmed and the paper is then turned down;
        // in the other row the dialog itself is cancelled. Both have to end in the same
        // instructions.
        f.t.prompts().answerPrinterSetup(landscape);
        if (landscape) {
            // Set before the click, so the print finds the wrong orientation once the dialog has
            // been confirmed.
            f.printer->setOrientation(PrintSurface::Landscape);
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Portrait mode"));
        }
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please copy the information"));
        w.cmdPrint.userClick();
        QVERIFY(f.printer->log().isEmpty());
        const auto shown = f.t.prompts().shown();
        // Landscape brings up two messages, first the reason and then the mailing instructions.
        if (landscape) {
            QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("Printer Configuration Problem"));
            QCOMPARE(shown[shown.size() - 2].text, QStringLiteral("Please put your printer in Portrait mode prior to "
                                                                  "printing this order form.  See Printer > Setup."));
            QCOMPARE(shown[shown.size() - 2].style, Mb::OK | Mb::Critical);
        }
        QCOMPARE(shown.last().title, QStringLiteral("No Printer Mailing Instructions"));
        QCOMPARE(shown.last().text, Asker::normalizeBreaks(NoPrinter));
        // A single flag has the enum's type, so the cast gives QCOMPARE the same type on both
        // sides.
        QCOMPARE(shown.last().style, int(Mb::OK));
        w.unload();
    }

    // A printer not set up yet (a computer without a printer of its own, where the dialog is
    // where a PDF file is chosen) still gets the printer dialog: Cancel gives the mailing
    // instructions; a printer still unusable after OK is reported, and the form stays. Before,
    // Print reported "Printer Error" at once and the dialog never came.
    void noPrinterInstalled_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("dialog cancelled") << false;
        QTest::newRow("dialog confirmed, still no printer") << true;
    }
    void noPrinterInstalled()
    {
        QFETCH(bool, ok);
        OrderFixture f;
        frmOrder &w = f.filled();
        f.printer->setNoPrinter(true);
        f.t.prompts().answerPrinterSetup(ok);
        // One message follows the dialog in either case: an error after OK, the mailing
        // instructions after Cancel.
        f.t.prompts().answerMsg(Answer::OK, ok ? QStringLiteral("Printer Error")
                                               : QStringLiteral("Please copy the information"));
        w.cmdPrint.userClick();
        // This shows that the printer dialog came up: if Print had given up earlier, its queued
        // answer would still be waiting.
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().last().title,
                 ok ? RunErrorTitle(482) : QStringLiteral("No Printer Mailing Instructions"));
        QVERIFY(f.printer->log().isEmpty());
        w.unload();
    }

    // On a PDF printer, read back: the sheet's words on the first page, the comments running on
    // to a second. The file stays under the build folder to be looked at.
    void pdfSheet()
    {
        OrderFixture f;
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        const QString pdf = QStringLiteral(TEST_BUILD_DIR "/screenshots/order_sheet.pdf");
        // A PDF from an earlier run would let the checks pass without any printing.
        QFile::remove(pdf);
        // The surface is swapped before filled() is called, so the whole print goes to the PDF and
        // the log cannot be used here.
        f.t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(pdf);
        frmOrder &w = f.filled();
        w.txtState.setText(QStringLiteral("NJ"));
        OrderFixture::typeQuantity(w, QStringLiteral("2"));
        QStringList comments;
        // Twelve comment lines are enough to run past the foot of the first page, which the page
        // count below relies on.
        for (int k = 1; k <= 12; ++k)
            comments << QStringLiteral("Comment line %1 about the stats we would like to see").arg(k);
        w.Text1.setText(comments.join(QStringLiteral("\r\n")));
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("NOT FOR RESALE"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        w.unload();
        // pdfinfo and pdftotext are command-line tools from Poppler, so they have to be installed
        // where this test runs.
        const QString info = programOutput(QStringLiteral("pdfinfo"), {pdf});
        // The word boundary keeps 20 or more pages from passing as 2.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
        // -l 1 stops after the first page, -layout keeps the words of one row together, and the
        // final "-" sends the text to standard output.
        const QString first = programOutput(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-layout"), pdf,
                                             QStringLiteral("-")});
        for (const char *word : {"Ship to:", "fold here", "Sold to:", "Sale Amount", "$104.93", "$117.39",
                                 "Comments: Comment line 1"})
            QVERIFY2(first.contains(QLatin1String(word)), word);
        // -f 2 starts at the second page, so finding the last comment line here proves that it ran
        // over.
        const QString second = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                                           pdf, QStringLiteral("-")});
        QVERIFY2(second.contains(QLatin1String("Comment line 12")), qPrintable(second));
    }

    // Cancel in the progress box while the comments are drawn: Yes stops the job and nothing
    // reaches the printer; No goes on.
    void cancelDuringTheComments_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("yes, stop") << true;
        QTest::newRow("no, go on") << false;
    }
    void cancelDuringTheComments()
    {
        QFETCH(bool, stop);
        OrderFixture f;
        frmOrder &w = f.filled();
        w.Text1.setText(QStringLiteral("Please send it soon"));
        f.t.prompts().answerPrinterSetup(true);
        App &app = f.t.app();
        // Queued before Print is clicked, so the press on Cancel lands while the job is open. The
        // reference to app stays good because the fixture outlives the click.
        whileDrawing([&app] { app.window<frmStatus>().cmdCancelit.userClick(); });
        // The question about cancelling comes between the printer dialog and the closing message,
        // and the queue follows that order.
        f.t.prompts().answerMsg(stop ? Answer::Yes : Answer::No, QStringLiteral("Ok to Cancel"));
        f.t.prompts().answerMsg(Answer::OK, stop ? QStringLiteral("Please copy the information")
                                                 : QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        // After Yes the log is empty although drawing had begun: a stopped job leaves no trace,
        // not half a sheet.
        QCOMPARE(f.printer->log().isEmpty(), stop);
        QCOMPARE(f.printer->documentsEnded(), stop ? 0 : 1);
        // The request has to be cleared after either answer, or the next print would find it still
        // set.
        QVERIFY(!CancelRequested(app));
        QVERIFY(!app.window<frmStatus>().isVisible());
        if (!stop)
            QVERIFY(texts(*f.printer).contains("TEXT 0,14290 \"Comments: Please send it soon\" Arial 8"));
        // The next print starts a clean job.
        f.t.prompts().answerPrinterSetup(true);
        // The cancel step ran once and is gone from the queue, so this print needs only the two
        // usual answers.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        w.cmdPrint.userClick();
        // The counter runs over both prints: 0 + 1 after a stop, 1 + 1 otherwise.
        QCOMPARE(f.printer->documentsEnded(), stop ? 1 : 2);
        // The name opens the sheet, so finding it first on the last page shows that nothing from
        // the stopped job was carried over.
        QCOMPARE(f.printer->pages().last().lines.first(), QStringLiteral("TEXT 0,91.2 \"Ann Lee\" Arial 10"));
        w.unload();
    }

    // Print pressed again while the comments are drawn is ignored; one sheet goes out.
    void secondPrintIgnored()
    {
        OrderFixture f;
        frmOrder &w = f.filled();
        w.Text1.setText(QStringLiteral("Hello"));
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        // Without this flag the test could pass even if the step ran outside the print and pressed
        // nothing that mattered.
        bool wasPrinting = false;
        // Captured by reference, which works because the outer click has not returned when the
        // step runs.
        whileDrawing([&w, &wasPrinting] {
            wasPrinting = w.printing();
            w.cmdPrint.userClick();
        });
        w.cmdPrint.userClick();
        QVERIFY(wasPrinting);
        QCOMPARE(f.printer->documentsEnded(), 1);
        // Checks the start of a job as well as its end, so a second job that was begun and then
        // dropped would be noticed too.
        QCOMPARE(f.printer->log().count(QStringLiteral("STARTDOC orientation=1 copies=1")), 1);
        w.unload();
    }

    // Cancel or the close box while the comments are drawn: the form waits for the print to
    // end, then closes and keeps its fields.
    void closeHeldWhilePrinting_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void closeHeldWhilePrinting()
    {
        QFETCH(bool, closeBox);
        OrderFixture f;
        frmOrder &w = f.filled();
        // The form has to be on screen, since the checks below tell an open form from a closed one
        // by isVisible().
        w.show();
        w.Text1.setText(QStringLiteral("Hello"));
        f.t.prompts().answerPrinterSetup(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please fold printout"));
        bool heldOpen = false;
        // Copied into the step. The file is written when the form closes, so its absence shows
        // that the close has not gone through yet.
        const QString file = f.orderFile();
        whileDrawing([&w, &heldOpen, closeBox, file] {
            if (closeBox)
                w.close();
            else
                w.cmdCancel.userClick();
            // Has to be read inside the step: by the time Print returns, the delayed close has
            // been carried out and the file exists.
            heldOpen = w.isVisible() && !QFileInfo::exists(file);
        });
        w.cmdPrint.userClick();
        QVERIFY(heldOpen);
        QCOMPARE(f.printer->documentsEnded(), 1);
        // The close that was held back takes place by itself before the click returns; nobody
        // presses Cancel again.
        QVERIFY(!w.isVisible());
        // Waiting must not lose the save: the file still gets the name as its first line.
        QCOMPARE(f.fileLines().value(0), QStringLiteral("Ann Lee"));
        w.unload();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOrderPrint)
#include "tst_orderprint.moc"
