/*
 * Drives the report viewer's menu commands as a user would and checks the grid, the files and the
 * dialogs that result. The tests share no data: each builds its own TestApp, opens a viewer on it
 * and works through that application's records. Answers to message boxes, and steps for the filter
 * and page setup dialogs, are queued before the command that needs them, because the command asks
 * while it is still running. A test that ends with nothing pending has therefore seen the prompts
 * it queued for.
 */
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/frmstatorder.h"
#include "reports/reportoptions.h"
#include "reports/viewersort.h"
#include "shell/app.h"
#include "shell/frmdefault.h"
#include "shell/shellstate.h"
#include "printing/dialogs/frmpageset.h"
#include "stats/stattables.h"
#include "viewerfixture.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace viewerfixture;

namespace {

// Fragments of the prompts around the headings editor. Reminder is also searched for in the joined
// message texts, so it has to match the wording shown, character for character.
const QString Caution = QStringLiteral("Caution:  When editing this file");
const QString Reminder = QStringLiteral("To use your own headings you must select [X] User Defined Headings");

// A headings file of all 205 lines; line 2 holds a quoted long heading with a comma.
QByteArray headingsFile()
{
    QByteArray bytes;
    for (int line = 1; line <= 205; ++line) {
        if (line == 2)
            bytes += "S2,\"Long, two\"\r\n";
        else
            bytes += "S" + QByteArray::number(line) + ", Long " + QByteArray::number(line) + "\r\n";
    }
    return bytes;
}

// The file is closed when f goes out of scope, so the bytes are on disk before the viewer command
// that follows reads them. A QVERIFY that fails in here leaves this helper only; the calling test
// goes on, though it is marked as failed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Plays the editor: keeps its text and presses button `button` (1 Save, 2 Cancel, 3 Reset).
void pressInEditor(TestApp &t, int button, QString *text = nullptr)
{
    // Must be called before the command that opens the editor: the zero timer fires once an event
    // loop runs, and callers use the text as soon as the command returns. Both t and the string
    // behind text have to outlive that moment, since the lambda keeps a reference and a pointer.
    QTimer::singleShot(0, [&t, button, text] {
        frmDefault *dialog = t.app().existing<frmDefault>();
        // Without an editor nothing is pressed and *text stays as it was, so the caller's
        // comparison of the text shows the failure.
        if (!dialog)
            return;
        // The text is taken before the button is pressed, as the press may end the dialog.
        if (text)
            *text = dialog->TextBox.Text();
        dialog->cmdOk[button]->userClick();
    });
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table from which the
// test of the same name is run once a row.
class TestViewerCommands : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. Objects released with deleteLater by the
    // test before are destroyed here, so none of them lingers into the next TestApp.
    void init()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theFilterCommandPressesTheFilterButton()
    {
        // The name is put into the player list and the filter opened from the menu; the dialog's
        // caption shows that the command took its subject from that list.
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        QStringList captions;
        // Queues one scripted visit to the filter dialog: it notes the caption, then presses OK or
        // Cancel. The number of captions thus tells how often the dialog came up.
        auto answer = [&](bool ok) {
            t.app().record<StatFilterScript>().steps.push_back([&captions, ok](frmSorttype &d) {
                captions << d.Caption();
                (ok ? d.cmdOk : d.cmdCancel).userClick();
            });
        };
        w.cmbPlayers.setTextQuiet(QStringLiteral("Darnell Ortiz"));
        answer(true);
        w.mnuFilter->userClick();
        QCOMPARE(captions, QStringList{QStringLiteral("Stat Filter for Darnell Ortiz")});
        // His report is compiled and shown: his games, one a row.
        QCOMPARE(w.cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
        // Row 0 of the grid holds the column headings, so the first game is in row 1.
        QCOMPARE(w.GridStats.model().textMatrix(0, 0), QStringLiteral("GAME"));
        QCOMPARE(w.GridStats.model().textMatrix(1, 0).trimmed(), QStringLiteral("1 Lakeview"));

        // Again, with the button still down.
        answer(false);
        // Cancel this time; the second caption proves that the dialog opened again although the
        // first use had left the button down.
        w.mnuFilter_Click();
        QCOMPARE(captions.size(), 2);
        QCOMPARE(captions.last(), QStringLiteral("Stat Filter for Darnell Ortiz"));
    }

    // A player's report from a date typed in the filter's From box: a date in any of the
    // forms the program reads counts the games from that day on; a text that is no date is
    // refused with the warning and counts no game, rather than every game of a later year.
    void aFromDateThatIsNoDateIsRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("warned");
        // The three accepted spellings all mean 10 September 2026, so game 1 falls out and games 2
        // and 3 stay, with the totals row below them.
        const QStringList lastTwo{QStringLiteral("2 Northgate"), QStringLiteral("3 Central"), QStringLiteral("Totals")};
        QTest::newRow("month/day/year") << "09/10/26" << lastTwo << false;
        QTest::newRow("four-digit year") << "9/10/2026" << lastTwo << false;
        QTest::newRow("year first") << "2026-09-10" << lastTwo << false;
        // A month and day without a year is refused just like "abc": the warning comes and no row
        // is left.
        QTest::newRow("no year") << "Sept 10" << QStringList{} << true;
        QTest::newRow("no date") << "abc" << QStringList{} << true;
    }
    void aFromDateThatIsNoDateIsRefused()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, rows);
        QFETCH(bool, warned);
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        frmListbox &w = openViewer(t);
        // The answer is queued for the refused dates alone; the count of messages further down
        // also catches a warning given for a good date.
        if (warned)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("an invalid date value was entered in the Stat Filter"));
        // Ticks the first From box and types into the date field of the same index before pressing
        // OK.
        t.app().record<StatFilterScript>().steps.push_back([&from](frmSorttype &d) {
            d.chkFrom[0]->userClick();
            d.txtDate[0]->setText(from);
            d.cmdOk.userClick();
        });
        w.cmbPlayers.setTextQuiet(QStringLiteral("Marcus Bell"));
        w.mnuFilter->userClick();
        QCOMPARE(t.prompts().messages().size(), warned ? 1 : 0);
        QStringList shown;
        // Starts below the heading row and passes over rows with a blank first cell, so an empty
        // grid gives an empty list whatever its number of rows.
        for (int r = 1; r < w.GridStats.model().rows(); ++r)
            if (!w.GridStats.model().textMatrix(r, 0).trimmed().isEmpty())
                shown << w.GridStats.model().textMatrix(r, 0).trimmed();
        QCOMPARE(shown, rows);
    }

    void theStatOrderIsModeless()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "onepage.sts");
        w.mnuStatOrder->userClick();
        // QPointer turns null when the dialog is destroyed, which the Reset part below relies on.
        QPointer<frmStatOrder> dialog = t.app().existing<frmStatOrder>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        // The viewer goes on working meanwhile.
        w.GridStats.model().setCol(2);
        // The double click acts on the current column, hence setCol(2) first; the star in front of
        // "Rush" shows that the viewer took it while the dialog was open.
        w.GridStats_DblClick();
        QCOMPARE(w.GridStats.model().textMatrix(0, 2), QStringLiteral("*Rush"));
        // A second use brings the same dialog forward.
        w.mnuStatOrder_Click();
        QCOMPARE(t.app().existing<frmStatOrder>(), dialog.data());

        // A confirmed Reset shows it afresh.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("reset the stat order"));
        // The question is answered in advance, then the old dialog's deferred delete is delivered
        // by hand. Only after that and a turn of the event loop is the new dialog looked up, so
        // the old one can't be mistaken for it.
        dialog->Command1_Click(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QCoreApplication::processEvents();
        frmStatOrder *fresh = t.app().existing<frmStatOrder>();
        QVERIFY(fresh && fresh->isVisible());
        fresh->close();
    }

    void headingsKeepTheirPairsThroughTheEditor()
    {
        // One round trip through the editor with Save and a second with Cancel; the second must
        // show the very text the first one showed.
        TestApp t;
        frmListbox &w = openViewer(t);
        const QString path = t.launchFolder() + "headings.inf";
        writeBytes(path, headingsFile());
        t.prompts().answerMsg(Answer::OK, Caution);
        QString shown;
        pressInEditor(t, 1, &shown);
        w.mnuHeadings->userClick();

        // Shown without the quotes, blanks around the parts dropped.
        const QStringList lines = shown.split(QStringLiteral("\r\n"));
        // 205 lines, each ended by CR LF, split into 206 pieces, the last one empty.
        QCOMPARE(lines.size(), 206);
        QCOMPARE(lines.at(0), QStringLiteral("S1,Long 1"));
        // With its quotes gone the line has two commas. The first one parts the pair, so the long
        // heading is still "Long, two".
        QCOMPARE(lines.at(1), QStringLiteral("S2,Long, two"));
        QCOMPARE(lines.at(204), QStringLiteral("S205,Long 205"));
        QCOMPARE(w.panelStatus.Caption(),
                 QStringLiteral("Press <Save> when complete. You must keep the \"Abbreviation, Full Name\" sequence."));
        // Saved as the table reads it, and read back the same: nothing shifts.
        const QStringList saved = linesOf(readBytes(path));
        QCOMPARE(saved.size(), 205);
        QCOMPARE(saved.at(1), QStringLiteral("S2,Long, two"));
        const StatHead &head = t.app().record<StatTables>().head;
        QCOMPARE(head.shortHeading(2), QStringLiteral("S2"));
        QCOMPARE(head.longHeading(2), QStringLiteral("Long, two"));
        QCOMPARE(head.longHeading(3), QStringLiteral("Long 3"));

        t.prompts().answerMsg(Answer::OK, Caution);
        QString again;
        pressInEditor(t, 2, &again);
        w.mnuHeadings_Click();
        QCOMPARE(again, shown);
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!t.prompts().messages().join(QString()).contains(Reminder));
    }

    void cancelAndResetOfTheHeadings_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("fileThere");
        // The button numbers are those of pressInEditor: 2 is Cancel, 3 is Reset.
        QTest::newRow("cancel") << 2 << true;
        QTest::newRow("reset") << 3 << true;
        QTest::newRow("cancel, no file") << 2 << false;
    }
    void cancelAndResetOfTheHeadings()
    {
        QFETCH(int, button);
        QFETCH(bool, fileThere);
        TestApp t;
        frmListbox &w = openViewer(t);
        // With user headings switched off, the Reminder is expected as well.
        StatFilterOptions(t.app()).setFlag(ReportOptions::UserHeadings, 0);
        const QString path = t.launchFolder() + "headings.inf";
        const QByteArray before = "Rush,\"Rushing, attempts\"\r\nYds,Yards\r\n";
        if (fileThere)
            writeBytes(path, before);
        // Caution and Reminder are expected in every row; the file problem only when headings.inf
        // is missing, the factory defaults question only on Reset.
        t.prompts().answerMsg(Answer::OK, Caution);
        if (!fileThere)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("There is a problem with file headings.inf"));
        if (button == 3)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("factory defaults"));
        t.prompts().answerMsg(Answer::OK, Reminder);
        QString shown;
        pressInEditor(t, button, &shown);
        w.mnuHeadings_Click();
        QCOMPARE(t.prompts().pending(), 0);
        // The quotes of the file are not shown; a missing file opens an empty editor.
        QCOMPARE(shown, fileThere ? QStringLiteral("Rush,Rushing, attempts\r\nYds,Yards\r\n") : QString());
        // Cancel leaves an existing file untouched to the byte, quotes included. The other two
        // rows end with a full file of 205 default lines.
        if (button == 2 && fileThere) {
            QCOMPARE(readBytes(path), before);
        } else {
            // Gone, then written anew with the default headings by the rebuild.
            const QStringList lines = linesOf(readBytes(path));
            QCOMPARE(lines.size(), 205);
            QCOMPARE(lines.first(), QStringLiteral("C2,Carry 2"));
        }
    }

    void theSortOptionsMenu()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        // Just the switch to on is explained, so one answer serves both clicks.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Team Totals or Player Totals line will sort as well"));
        w.mnuTotalRow->userClick();
        QVERIFY(w.mnuTotalRow->Checked());
        w.mnuTotalRow->userClick();
        QVERIFY(!w.mnuTotalRow->Checked());

        // This option starts out checked: the first click clears it without a prompt, and the
        // second sets it and brings the explanation.
        w.mnuSortOpponent->userClick();
        QVERIFY(!w.mnuSortOpponent->Checked());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("opponents will move to the bottom"));
        w.mnuSortOpponent->userClick();
        QVERIFY(w.mnuSortOpponent->Checked());

        // A minimum of "0" is explained whether it is switched on or off.
        const QString text = QStringLiteral("Set the minimum values using the menu selection: \r"
                                            "<Sort Options><Set Minimum Values>\r\r"
                                            "Note: When this option is checked (on) the players with Pass Attempts "
                                            "below the cutoff value will sort to the bottom of the list.  The stat "
                                            "\"Pass Attempts\" must be included in your current report for filtering "
                                            "to work.");
        t.prompts().answerMsg(Answer::OK, text);
        w.mnuMin[1]->userClick();
        QVERIFY(w.mnuMin[1]->Checked());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Pass Attempts below the cutoff"));
        w.mnuMin[1]->userClick();
        QVERIFY(!w.mnuMin[1]->Checked());
        // With a minimum other than "0" the switch needs no explanation, so no answer is queued
        // for it.
        CurrentPageSetup(t.app()).SortMinimumRush = QStringLiteral("5");
        w.mnuMin[0]->userClick();
        QVERIFY(w.mnuMin[0]->Checked());
        QCOMPARE(t.prompts().pending(), 0);

        bool setupShown = false;
        // The step runs while the menu command has the page setup open; it records that the dialog
        // came and leaves by Cancel.
        t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
            setupShown = true;
            d.cmdOpenCancel.userClick();
        });
        w.mnuSetMin->userClick();
        QVERIFY(setupShown);
        // Called with no sort started in this test: the handler still puts the caption back and
        // leaves the button hidden.
        w.cmdCancelSort_Click();
        QCOMPARE(w.cmdCancelSort.Caption(), QStringLiteral("Cancel Sort ? Y/N"));
        QVERIFY(!w.cmdCancelSort.Visible());
    }
};

#include "testmain.h"
// The .moc include has to come after the class, since a Q_OBJECT class declared in a .cpp file
// needs its generated code in the same file.
BRINDLE_TEST(TestViewerCommands)
#include "tst_viewercommands.moc"
