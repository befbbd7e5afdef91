/*
 * Checks how the program reports run-time errors, shows progress with a Cancel button, keeps the
 * page break boxes in step and opens message windows. A test that needs an application builds its
 * own TestApp, queues answers for the message boxes it expects, calls the shell function, then
 * reads back the live window or the list of boxes shown. An answer has to be queued before the
 * call that asks for it. Window positions are set in pixels while control sizes are read in twips,
 * at 15 twips to the pixel, so expected positions are worked out in twips and divided by 15.
 */
#include "platform/runerror.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/reportrunerror.h"
#include "printing/pagesetupdialog.h"
#include "reports/frmlistbox.h"
#include "testapp.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// Puts the (hidden) main window where a test wants it, in pixels.
void placeMainWindow(App &app, const QRect &geometry)
{
    // The message and progress windows centre themselves on this rectangle, so a test must call
    // this before the window is shown. A width of 700 pixels counts as 10500 twips in the expected
    // values.
    app.mainmenu().setGeometry(geometry);
}

// The QVERIFY here returns from this helper only: a failed save marks the running test as failed,
// but the caller carries on with its next line. An existing picture of the same name is
// overwritten.
void saveScreenshot(QWidget &window, const QString &name)
{
    const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
    QDir().mkpath(dir);
    QVERIFY(window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Destroys the windows that closed and asked to be deleted.
void flushDeletes()
{
    // The null receiver means every object with a pending deletion. The explicit call is needed
    // because processEvents does not deliver deferred deletes, so a closed window would otherwise
    // still exist when the test looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The lines the text box shows.
int shownLines(const TextBox &box)
{
    // The cast is unchecked and relies on the text box being built on a QPlainTextEdit. Blocks are
    // paragraphs, so a long line that wraps still counts once, and an empty box counts as 1.
    return static_cast<QPlainTextEdit *>(box.widget())->document()->blockCount();
}

// Printing whose page setup cannot take the Page Break box's value; it keeps its own, ticked.
class FailingPrinting : public PrintingPort {
public:
    void runEditCommand(EditCommand) override {}
    int pageBreakStatReports() override { return 1; }
    // Throws without storing anything, so a later pageBreakStatReports still answers 1. The
    // failed-step test tells the two possible sources of the viewer's value apart by this.
    void setPageBreakStatReports(int) override { throw RunError(RunError::PrinterError); }
    void showPageSetup() override {}
    bool pageHeld() const override { return false; }
    void ShowPageSpan() override {}
};

// The stat viewer, open on an empty report.
frmListbox &openViewer(TestApp &t)
{
    // The viewer has to be shown first: LiveViewer gives null while none is open, and its result
    // is dereferenced here without a check.
    t.app().service<ViewerPort>()->show();
    return *LiveViewer(t.app());
}
} // namespace

// The class has no fields, so nothing passes from one test to the next through it. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once for each
// row.
class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void errorReportShowsTheTextForTheNumber_data()
    {
        // The column names and types must match the QFETCH lines of the test exactly, as QtTest
        // looks values up by name and stops on a type mismatch.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("5") << 5 << QStringLiteral("Illegal Function call\r\rTry exiting form and reload to clear error")
                           << QStringLiteral("Warning ! Error #  5 encountered during execution");
        // Four lines, with an empty one after the first.
        QTest::newRow("7") << 7
                           << QStringLiteral("Out of Memory or System Resources\r\r"
                                             "Close all other Window applications and try again\r"
                                             "Exit the Game form or Stat Viewer if not in use to free up more resources\r"
                                             "You may have to restart Windows.  Check your free resources in the "
                                             "Program Manager using Help>About")
                           << QStringLiteral("Warning ! Error #  7 encountered during execution");
        QTest::newRow("24") << 24 << QStringLiteral("Device timed out.  Fix problem and try again")
                            << QStringLiteral("Warning ! Error #  24 encountered during execution");
        QTest::newRow("51") << 51 << QStringLiteral("Internal error")
                            << QStringLiteral("Warning ! Error #  51 encountered during execution");
        QTest::newRow("53") << 53
                            << QStringLiteral("File Not found.  Check the disk and try again.  Do not delete any of "
                                              "the player or team files.  Note: Brindlecap makes a seperate player "
                                              "file for each player on your team.  the player files have the same "
                                              "name as your team with the extentions .1, .2, .3 etc.  If you move "
                                              "your team files to a floppy disk you should use the command "
                                              "<File><Backup Team> in the Team Form.")
                            << QStringLiteral("Warning ! Error #  53 encountered during execution");
        QTest::newRow("61") << 61 << QStringLiteral("Disk Full.")
                            << QStringLiteral("Warning ! Error #  61 encountered during execution");
        QTest::newRow("75") << 75 << QStringLiteral("Path/ Filename access error")
                            << QStringLiteral("Warning ! Error #  75 encountered during execution");
        QTest::newRow("76") << 76 << QStringLiteral("Disk not ready. Path not found")
                            << QStringLiteral("Warning ! Error #  76 encountered during execution");
        QTest::newRow("380") << 380 << QStringLiteral("No Changes to Save")
                             << QStringLiteral("Warning ! Error #  380 encountered during execution");
        QTest::newRow("482") << 482 << QStringLiteral("Printer Error")
                             << QStringLiteral("Warning ! Error #  482 encountered during execution");
        // A number without its own text falls back to a general sentence that includes the number;
        // the title keeps its usual form. Zero is handled the same way and is not taken as "no
        // error".
        QTest::newRow("9 not in the table") << 9 << QStringLiteral("Unknown system problem occured. Error #  9")
                                            << QStringLiteral("Warning ! Error #  9 encountered during execution");
        QTest::newRow("0 not in the table") << 0 << QStringLiteral("Unknown system problem occured. Error #  0")
                                            << QStringLiteral("Warning ! Error #  0 encountered during execution");
    }
    void errorReportShowsTheTextForTheNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // RunErrorText is compared with its bare carriage returns. The box is compared further
        // down after normalizeBreaks, because the recorded text has its line breaks converted.
        QCOMPARE(RunErrorText(number), text);

        TestApp t;
        t.prompts().answerMsg(Answer::OK);
        ReportRunError(t.app(), number);
        QCOMPARE(t.prompts().shown().size(), 1);
        const ScriptedPrompts::Shown &box = t.prompts().shown().first();
        QCOMPARE(box.text, Prompts::normalizeBreaks(text));
        QCOMPARE(box.title, title);
        QCOMPARE(box.style, Mb::OK | Mb::Exclamation);
    }

    // 401 is the number that is passed over silently. No answer is queued, since no question may
    // be asked.
    void errorReportShowsNoBoxFor401()
    {
        TestApp t;
        ReportRunError(t.app(), 401);
        QVERIFY(t.prompts().shown().isEmpty());
    }

    // The number is both the expected return value of guardedRun and the error the box must name.
    // 0 stands for a step that ran to its end.
    void guardReportsTheFailureOfItsStep_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("number");
        QTest::newRow("none") << QString() << 0;
        QTest::newRow("run-time error") << QStringLiteral("run") << 61;
        QTest::newRow("out of memory") << QStringLiteral("memory") << 7;
        QTest::newRow("other exception") << QStringLiteral("other") << 51;
    }
    void guardReportsTheFailureOfItsStep()
    {
        QFETCH(QString, failure);
        QFETCH(int, number);
        TestApp t;
        // An answer is queued only for rows that must bring up a box, so the script matches the
        // one box a failing step shows.
        if (number != 0)
            t.prompts().answerMsg(Answer::OK);
        bool after = false;
        // guardedRun turns whatever the step throws into a number: a RunError gives its own, so
        // DiskFull comes back as 61, bad_alloc becomes 7 and another standard exception becomes
        // 51. The exception does not reach the caller, who has to look at the result to know
        // whether the step finished.
        const int reported = guardedRun(t.app(), [&] {
            if (failure == QLatin1String("run"))
                throw RunError(RunError::DiskFull);
            if (failure == QLatin1String("memory"))
                throw std::bad_alloc();
            if (failure == QLatin1String("other"))
                throw std::out_of_range("index");
            // Reached only if nothing was thrown above, so it shows that a failure abandons the
            // rest of the step.
            after = true;
        });
        QCOMPARE(reported, number);
        QCOMPARE(after, number == 0);
        QCOMPARE(t.prompts().shown().size(), number == 0 ? 0 : 1);
        if (number != 0)
            QCOMPARE(t.prompts().shown().first().title, RunErrorTitle(number));
    }

    void passOverDropsOnlyARunTimeError()
    {
        bool after = false;
        // If the RunError escaped here, the test would end before the next line. The second call
        // shows that a step without a failure really runs.
        PassOver([] { throw RunError(RunError::FileNotFound); });
        PassOver([&] { after = true; });
        QVERIFY(after);
        // Anything other than a RunError must pass through PassOver to its caller, so programming
        // errors are not hidden along with expected file or printer errors.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PassOver([] { throw std::out_of_range("index"); }));
    }

    void progressBoxShowsAndHides_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("showCancel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<QString>("percentText");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("cancelVisible");
        // Each row follows ShowProgress(50, 1, "Before").
        QTest::newRow("0") << 0 << 1 << QStringLiteral("Reading games") << true << 0 << QStringLiteral("0%")
                           << QStringLiteral("Reading games") << true;
        // The bar is 40 twips wide per percent: 37 * 40 = 1480, and a full bar is 100 * 40 = 4000.
        QTest::newRow("37 without Cancel") << 37 << 0 << QStringLiteral("Saving") << true << 1480
                                           << QStringLiteral("37%") << QStringLiteral("Saving") << false;
        QTest::newRow("100") << 100 << 1 << QStringLiteral("Done") << true << 4000 << QStringLiteral("100%")
                             << QStringLiteral("Done") << true;
        // Hiding keeps the text and the Cancel button as they were.
        QTest::newRow("101 hides") << 101 << 0 << QStringLiteral("Complete") << false << 4 << QStringLiteral("0%")
                                   << QStringLiteral("Before") << true;
    }
    void progressBoxShowsAndHides()
    {
        QFETCH(int, percent);
        QFETCH(int, showCancel);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        QFETCH(int, barWidth);
        QFETCH(QString, percentText);
        QFETCH(QString, statusText);
        QFETCH(bool, cancelVisible);

        TestApp t;
        // Gives the box a known earlier state, so a value that the second call leaves alone can be
        // told from one it sets. In the row for 101 the text stays "Before" and Cancel stays
        // visible although 0 was passed, while the bar drops to 4 twips and the label to 0%.
        ShowProgress(t.app(), 50, 1, QStringLiteral("Before"));
        ShowProgress(t.app(), percent, showCancel, text);
        // Returns the same window that ShowProgress has just filled. It still exists after hiding,
        // which is why its controls can be read in the 101 row.
        frmStatus &box = t.app().window<frmStatus>();
        QCOMPARE(box.isVisible(), visible);
        QCOMPARE(box.pctBar.Width(), barWidth);
        QCOMPARE(box.lblPercent.Caption(), percentText);
        QCOMPARE(box.lblStatus.Caption(), statusText);
        QCOMPARE(box.cmdCancelit.Visible(), cancelVisible);
    }

    void progressBoxFollowsTheMainWindow()
    {
        TestApp t;
        // 1500, 900, 10500 by 7500 twips: left 1500 + (10500 - 4290) / 2, top 900 + (7500 - 1665) / 2 + 300.
        placeMainWindow(t.app(), QRect(100, 60, 700, 500));
        ShowProgress(t.app(), 10, 1, QStringLiteral("One"));
        frmStatus &box = t.app().window<frmStatus>();
        QCOMPARE(box.size(), QSize(286, 111));
        // Half of 7500 - 1665 is 2917.5 and is cut to 2917, giving 4117 twips; dividing by 15 cuts
        // again, to pixel 274. The left edge comes out even at 307.
        QCOMPARE(box.pos(), QPoint(4605 / 15, 4117 / 15));

        // At every call, also while the box is up.
        placeMainWindow(t.app(), QRect(0, 0, 1000, 700));
        ShowProgress(t.app(), 20, 1, QStringLiteral("Two"));
        QCOMPARE(box.pos(), QPoint(5355 / 15, 4717 / 15));
    }

    // Plays through the pattern a long job follows: show progress, let events run, look for a
    // cancel request, ask, clear the request, then stop or go on. The first cancel is answered No
    // and the second Yes, and the answers are used in that order.
    void longLoopSeesCancelClickedDuringTheEventLoop()
    {
        TestApp t;
        App &app = t.app();
        frmStatus &box = app.window<frmStatus>();
        t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Cancel"));
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));

        QList<int> asked;
        int stepsDone = 0;
        for (int step = 0; step < 10; ++step) {
            ShowProgress(app, step * 10, 1, QStringLiteral("Step %1").arg(step));
            QVERIFY(box.isVisible());
            QVERIFY(!CancelRequested(app));
            // The click is queued rather than made directly, so that it arrives inside
            // processEvents as a user's click would. Without the processEvents call the loop would
            // not see it in that step.
            if (step == 3 || step == 6)
                QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
            if (CancelRequested(app)) {
                asked << step;
                // Cancel hides the box at once and resets it to 1 percent, a bar of 40 twips, with
                // an empty text. The job itself is still running and has to notice the request.
                QVERIFY(!box.isVisible());
                QCOMPARE(box.pctBar.Width(), 40);
                QCOMPARE(box.lblPercent.Caption(), QStringLiteral("1%"));
                QCOMPARE(box.lblStatus.Caption(), QString());
                const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo | Mb::Question);
                // Cleared before the answer is acted on, so no request is left over on either
                // path. After No, the ShowProgress call of the next step brings the box back.
                ClearCancelRequest(app);
                if (answer == Answer::Yes)
                    break;
            }
            ++stepsDone;
        }
        ShowProgress(app, 101, 0, QString());

        QCOMPARE(asked, (QList<int>{3, 6}));
        // Step 3 is cancelled but answered No, so it still counts. Step 6 leaves the loop before
        // the increment, so steps 0 to 5 are counted, which makes 6.
        QCOMPARE(stepsDone, 6);
        QVERIFY(!box.isVisible());
    }

    void showingTheBoxAgainClearsTheRequest()
    {
        TestApp t;
        ShowProgress(t.app(), 40, 1, QStringLiteral("Backing up"));
        frmStatus &box = t.app().window<frmStatus>();
        box.cmdCancelit.userClick();
        QVERIFY(CancelRequested(t.app()));
        QVERIFY(!box.isVisible());
        // A late activation of the hidden box must not take the request away.
        QCoreApplication::processEvents();
        QVERIFY(CancelRequested(t.app()));

        // ShowProgress drops a pending request when it shows the box. A loop therefore has to test
        // CancelRequested before its next ShowProgress call, or the user's click is lost.
        ShowProgress(t.app(), 50, 1, QStringLiteral("Backing up"));
        QVERIFY(box.isVisible());
        QVERIFY(!CancelRequested(t.app()));
    }

    void escapeOnTheBoxRequestsTheCancel()
    {
        TestApp t;
        ShowProgress(t.app(), 40, 1, QStringLiteral("Printing"));
        frmStatus &box = t.app().window<frmStatus>();
        box.activateWindow();
        // Waits until the window system has made the box active, so the key is not sent while
        // activation is still under way. Escape must then have the same result as a click on
        // Cancel: request set, box hidden.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(CancelRequested(t.app()));
        QVERIFY(!box.isVisible());
    }

    void pageBreakBringsTheOtherBoxesInLine_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("setupBefore");
        QTest::addColumn<bool>("viewerOpen");
        QTest::addColumn<int>("setupAfter");
        QTest::addColumn<int>("viewerAfter"); // -1: left alone
        QTest::newRow("ticked ticks a clear setup box") << 0 << 1 << 0 << true << 1 << 1;
        // The box has a third state, 2. It is passed on as plain 1, so the other two boxes do not
        // turn grey.
        QTest::newRow("greyed counts as ticked") << 0 << 2 << 0 << true << 1 << 1;
        QTest::newRow("ticked, setup ticked") << 0 << 1 << 1 << true << 1 << 1;
        QTest::newRow("unticked unticks both") << 1 << 0 << 1 << true << 0 << 0;
        QTest::newRow("unticked, viewer closed") << 1 << 0 << 1 << false << 0 << -1;
        QTest::newRow("ticked, viewer closed") << 0 << 1 << 1 << false << 1 << -1;
    }
    void pageBreakBringsTheOtherBoxesInLine()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, setupBefore);
        QFETCH(bool, viewerOpen);
        QFETCH(int, setupAfter);
        QFETCH(int, viewerAfter);

        TestApp t;
        frmStatus &box = t.app().window<frmStatus>();
        // The starting values go in before the change under test. The two boxes are set with
        // setValueQuiet, so that setValue(after) further down is the only change meant to be
        // carried over to the others.
        SetPageBreakStatReports(t.app(), setupBefore);
        box.PageBreak.setValueQuiet(before);
        // The viewer's box starts at the opposite of the expected value, 0 where 1 is expected and
        // 1 where 0 is, so a pass proves that it was changed. With the viewer closed, viewerAfter
        // is -1 and must not be used here.
        if (viewerOpen)
            openViewer(t).chkBreak.setValueQuiet(1 - viewerAfter);
        box.PageBreak.setValue(after);
        QCOMPARE(PageBreakStatReports(t.app()), setupAfter);
        // Changing the box must not open a viewer that was closed.
        QCOMPARE(LiveViewer(t.app()) != nullptr, viewerOpen);
        if (viewerOpen)
            QCOMPARE(LiveViewer(t.app())->chkBreak.Value(), viewerAfter);
    }

    void pageBreakGoesOnAfterAFailedStep()
    {
        TestApp t;
        frmListbox &viewer = openViewer(t);
        viewer.chkBreak.setValueQuiet(0);
        FailingPrinting printing;
        // Puts the failing port in place before the Page Break box changes, so that the change
        // meets the error.
        t.app().provide<PrintingPort>([&printing](App &) -> PrintingPort & { return printing; });
        frmStatus &box = t.app().window<frmStatus>();
        box.PageBreak.setValueQuiet(1);
        box.PageBreak.setValue(0);
        // The viewer started at 0 and the Page Break box went to 0, so the 1 can only come from
        // the page setup's own value. This shows that the viewer step runs after the failed one
        // and copies what page setup really holds, not what was asked for.
        QCOMPARE(viewer.chkBreak.Value(), 1);
    }

    void displayTextEndsEveryCarriageReturnWithALineFeed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR") << QStringLiteral("one\rtwo") << QStringLiteral("one\r\ntwo");
        // A line feed is added after a carriage return even when one already follows, so CR LF
        // becomes CR LF LF. Converting a text twice would thus add blank lines; callers should
        // pass text with bare carriage returns.
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo") << QStringLiteral("one\r\n\ntwo");
        QTest::newRow("LF alone") << QStringLiteral("one\ntwo") << QStringLiteral("one\ntwo");
        QTest::newRow("CR CR at the end") << QStringLiteral("end\r\r") << QStringLiteral("end\r\n\r\n");
        QTest::newRow("empty") << QString() << QString();
    }
    void displayTextEndsEveryCarriageReturnWithALineFeed()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(MessageDisplayText(text), shown);
    }

    void messageWindowIsModelessAndReused()
    {
        TestApp t;
        // 1500, 900, 10500 by 7500 twips: left 1500 + (10500 - 9060) / 2, top 900 + (7500 - 4845) / 2 + 300.
        placeMainWindow(t.app(), QRect(100, 60, 700, 500));
        ShowMessageWindow(t.app(), QStringLiteral("First\rSecond"), QStringLiteral("Help"));
        // A QPointer turns null by itself when the window is destroyed, which lets the test see
        // below that OK deleted it and did not just hide it.
        QPointer<Message> box = t.app().existing<Message>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(box->Box.Text(), QStringLiteral("First\r\nSecond"));
        QCOMPARE(shownLines(box->Box), 2);
        QCOMPARE(box->pos(), QPoint(2220 / 15, 2527 / 15));
        QVERIFY(!box->CancelButton.widget()->isVisible());

        // Still open: the same window takes the new caption and text and keeps its place.
        placeMainWindow(t.app(), QRect(0, 0, 1000, 700));
        ShowMessageWindow(t.app(), QStringLiteral("Third"), QStringLiteral("More Help"));
        QCOMPARE(t.app().existing<Message>(), box.data());
        QCOMPARE(box->windowTitle(), QStringLiteral("More Help"));
        QCOMPARE(box->Box.Text(), QStringLiteral("Third"));
        QCOMPARE(box->pos(), QPoint(2220 / 15, 2527 / 15));

        // OK closes it for good; the next one opens afresh over the main window.
        box->OKButton.userClick();
        flushDeletes();
        QVERIFY(!box);
        QVERIFY(!t.app().existing<Message>());
        ShowMessageWindow(t.app(), QStringLiteral("Fourth"), QStringLiteral("Help"));
        QVERIFY(t.app().existing<Message>());
        // 15000 by 10500 twips: left (15000 - 9060) / 2, top (10500 - 4845) / 2 + 300.
        QCOMPARE(t.app().existing<Message>()->pos(), QPoint(2970 / 15, 3127 / 15));
    }

    void messageWindowIsModalWhileAModalWindowIsUp()
    {
        TestApp t;
        // Stands in for an open page setup dialog. It is opened with show rather than exec, so the
        // test keeps control while the dialog is the active modal window.
        QDialog pageSetup;
        pageSetup.setModal(true);
        pageSetup.show();
        QCOMPARE(QApplication::activeModalWidget(), &pageSetup);

        bool shown = false, modal = false;
        QString caption, text;
        // Must be queued before ShowMessageWindow, because that call blocks while a modal window
        // is up; its event loop then runs this step. The findings are copied to locals since the
        // box is closed here, before the checks are made.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                if (Message2 *box = t.app().existing<Message2>()) {
                    shown = box->isVisible();
                    modal = QApplication::activeModalWidget() == box;
                    caption = box->windowTitle();
                    text = box->Box.Text();
                    box->OKButton.userClick();
                } else if (QWidget *w = QApplication::activeModalWidget(); w && w != &pageSetup) {
                    // If some other modal window came up instead, closing it lets the blocked call
                    // return, and the test fails on its checks instead of hanging.
                    w->close();
                }
            },
            Qt::QueuedConnection);
        // Returns only once OK was pressed.
        ShowMessageWindow(t.app(), QStringLiteral("Margins\rare in inches"), QStringLiteral("Page Setup Help"));
        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(caption, QStringLiteral("Page Setup Help"));
        QCOMPARE(text, QStringLiteral("Margins\r\nare in inches"));
        flushDeletes();
        // The modal case uses a window type of its own, Message2. Neither that one nor a Message
        // may be left behind afterwards.
        QVERIFY(!t.app().existing<Message2>());
        QVERIFY(!t.app().existing<Message>());
    }

    void messageWindowLayoutFollowsItsSize()
    {
        TestApp t;
        ShowMessageWindow(t.app(), QStringLiteral("Text"), QStringLiteral("Help"));
        Message &box = *t.app().existing<Message>();
        // 9000 by 6000 twips.
        box.resize(600, 400);
        QCoreApplication::processEvents();
        // The text box takes the window's width less 300 twips and its height less 1200: 9000 -
        // 300 = 8700 and 6000 - 1200 = 4800. The button sits 300 twips below the box, at 5100, and
        // 100 right of its centre.
        QCOMPARE(box.Box.Width(), 8700);
        QCOMPARE(box.Box.Height(), 4800);
        QCOMPARE(box.OKButton.Top(), 5100);
        QCOMPARE(box.OKButton.Left(), 8700 / 2 - 1215 / 2 + 100);

        // Too small for the box: its size stays, the button keeps to it.
        box.resize(10, 10);
        QCoreApplication::processEvents();
        // At 150 twips each way the same sums would give a width of -150 and a height of -1050, so
        // the last usable size is kept.
        QCOMPARE(box.Box.Width(), 8700);
        QCOMPARE(box.Box.Height(), 4800);
        QCOMPARE(box.OKButton.Top(), 5100);
    }

    // Checks only that the pictures could be saved; their content is for a person to look at. Each
    // window must be exposed before it is grabbed, so that it has been laid out at its real size.
    void screenshots()
    {
        TestApp t;
        placeMainWindow(t.app(), QRect(100, 60, 900, 600));
        ShowProgress(t.app(), 60, 1, QStringLiteral("Compiling game 3 of 5"));
        frmStatus &box = t.app().window<frmStatus>();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        saveScreenshot(box, QStringLiteral("frmStatus"));

        QString help;
        for (int i = 1; i <= 30; ++i)
            help += QStringLiteral("Line %1 of the help text, long enough to show how the box wraps its lines "
                                   "when they are wider than the window.\r")
                        .arg(i);
        ShowMessageWindow(t.app(), help, QStringLiteral("Page Setup Help"));
        Message &message = *t.app().existing<Message>();
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        saveScreenshot(message, QStringLiteral("Message"));
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included below, after the full definition. QtTest finds the test slots through it.
BRINDLE_TEST(TestMessages)
#include "tst_messages.moc"
