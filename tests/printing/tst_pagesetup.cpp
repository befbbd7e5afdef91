/*
 * Drives the page setup dialog through a scripted user and checks what reaches its controls, the
 * settings record and the file PAGESET.INF. A fixture puts a recording printer surface into a test
 * app and then creates the dialog. Modal tests queue a step that works the dialog and finishes
 * with OK or Cancel; the others act on the controls directly. Results are read from
 * CurrentPageSetup, from the lines of the file, or from the viewer and status windows that follow
 * the dialog. RunExit shows what the end of a run writes.
 */
#include "platform/recordersurface.h"
#include "printing/dialogs/frmpageset.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printingservice.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "reports/frmlistbox.h"
#include "shell/startup.h"
#include "testapp.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty list. Tests that pick one line use value(), so an
// unwritten file fails the comparison instead of reading out of range.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The last line ends in CR LF too, so two stored lines split into three pieces; dropping the
    // empty one makes the count equal the number of lines.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// A page setup dialog over a printer whose unprintable border is a quarter inch.
struct Fixture {
    TestApp t;
    frmPageSet *dialog = nullptr;
    Fixture()
    {
        // With 360 units to a quarter inch, an inch is 1440, and the page is 12240 / 1440 = 8.5 by
        // 15840 / 1440 = 11 inches. The surface is installed before the dialog is created.
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>(12240, 15840, 360);
        dialog = &t.app().window<frmPageSet>();
    }
    QString path() const { return t.launchFolder() + QStringLiteral("PAGESET.INF"); }
    // Shows the dialog modally and plays the user's part in it.
    void show(std::function<void(frmPageSet &)> step)
    {
        // The step has to be queued before ShowPageSetup, because it is played during that call.
        t.app().record<PageSetupScript>().steps.push_back(std::move(step));
        ShowPageSetup(t.app());
    }
};

} // namespace

class TestPageSetup : public QObject {
    Q_OBJECT
private slots:
    // Tab walks the dialog as it reads and ends at OK and Cancel; Shift+Tab walks it back.
    void tabWalksTheDialogInReadingOrder()
    {
        Fixture f;
        QList<QWidget *> expected, forward, backward;
        f.show([&](frmPageSet &d) {
            for (int k = 0; k < 4; ++k)
                expected << d.optHeader[std::size_t(k)]->widget();
            // Box 7, the grid line width, comes right after the leaders box and before the two
            // minimums, so reading order differs from index order.
            for (int k : {0, 1, 2, 3, 4, 7, 5, 6}) {
                expected << d.txtMargins[std::size_t(k)]->widget();
                if (d.VScroll1[std::size_t(k)]->widget()->focusPolicy() & Qt::TabFocus)
                    expected << d.VScroll1[std::size_t(k)]->widget();
            }
            for (Control *c : std::initializer_list<Control *>{&d.txtHeading, &d.Command1, &d.chkPageBreak,
                                                               &d.chkPaperMiser, d.chkHeadings[0].get(),
                                                               d.chkHeadings[1].get(), &d.cmdOpenOK, &d.cmdOpenCancel})
                expected << c->widget();
            d.activateWindow();
            // Qt reports a focus widget only while the application has an active window, so the
            // walk cannot start earlier.
            if (!QTest::qWaitForWindowActive(&d))
                return;
            d.optHeader[0]->widget()->setFocus(Qt::TabFocusReason);
            forward << QApplication::focusWidget();
            for (qsizetype k = 1; k < expected.size(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                forward << QApplication::focusWidget();
            }
            // The walk back starts where the walk forward ended. Prepending turns it round, so
            // both compare with the same list.
            backward << QApplication::focusWidget();
            for (qsizetype k = 1; k < expected.size(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                backward.prepend(QApplication::focusWidget());
            }
            d.cmdOpenCancel.userClick();
        });
        // Four options, eight boxes and eight other controls make 20 entries even without
        // spinners. Without this check, three lists left empty by a step that never ran would
        // compare as equal.
        QVERIFY(expected.size() > 16);
        QCOMPARE(forward, expected);
        QCOMPARE(backward, expected);
    }

    void withoutAFileShowsTheDesignValues()
    {
        Fixture f;
        frmPageSet &d = *f.dialog;
        QVERIFY(d.optHeader[0]->Value());
        QStringList texts;
        for (const auto &box : d.txtMargins)
            texts << box->Text();
        // The box order is left, right, top and bottom margin, leader count, rush minimum, pass
        // minimum, grid line width. The box numbers in the tables below follow it.
        QCOMPARE(texts, (QStringList{".5", ".5", ".5", ".5", "All", "0", "0", "0"}));
        QCOMPARE(d.txtHeading.Text(), QStringLiteral("Year$ Team Stats for Team$"));
        for (CheckBox *box : {&d.chkPageBreak, &d.chkPaperMiser, d.chkHeadings[0].get(), d.chkHeadings[1].get()})
            QCOMPARE(box->Value(), 1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Page Setup"));
    }

    // A margin is cut down to a multiple of .05 and then moved by .05: .57 counts as .55, so up
    // gives .60 and down gives .50. A result below the printer's border is raised to it: 0 up
    // would be .05 and becomes .25.
    void spinnerSteps_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("arrows"); // u up, d down
        QTest::addColumn<QString>("shown");
        QTest::newRow("left .25 down stays at the border") << 0 << ".25" << "d" << ".25";
        QTest::newRow("left .5 down") << 0 << ".5" << "d" << ".45";
        QTest::newRow("top .57 up") << 2 << ".57" << "u" << ".60";
        QTest::newRow("right .57 down") << 1 << ".57" << "d" << ".50";
        QTest::newRow("bottom 0 up") << 3 << "0" << "u" << ".25";
        QTest::newRow("margin 9.98 up") << 0 << "9.98" << "u" << "10.00";
        // The second step would make 10.05, and a margin above 10 is replaced with .50 rather than
        // held at 10.
        QTest::newRow("margin 9.98 up twice passes the check") << 0 << "9.98" << "uu" << ".50";
        QTest::newRow("grid 0 up") << 7 << "0" << "u" << " 1";
        QTest::newRow("grid 0 down") << 7 << "0" << "d" << "1";
        QTest::newRow("grid 9 up twice") << 7 << "9" << "uu" << "10";
        // All counts as 0 when stepping. In the next row, a step down from 1 stays at 1 and does
        // not return to All.
        QTest::newRow("leaders All up twice") << 4 << "All" << "uu" << "2";
        QTest::newRow("leaders down stops at 1") << 4 << "All" << "udd" << "1";
        QTest::newRow("rush minimum up") << 5 << "0" << "uuu" << "3";
    }
    void spinnerSteps()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, arrows);
        QFETCH(QString, shown);
        Fixture f;
        frmPageSet &d = *f.dialog;
        d.txtMargins[box]->setText(text);
        for (QChar arrow : arrows) {
            if (arrow == QLatin1Char('u'))
                d.VScroll1[box]->userStepUp();
            else
                d.VScroll1[box]->userStepDown();
        }
        QCOMPARE(d.txtMargins[box]->Text(), shown);
        // Margin and grid width spinners rest at 0 after a step, while the leader spinner holds
        // its number.
        if (box < 4 || box == 7)
            QCOMPARE(d.VScroll1[box]->Value(), 0);
        const PageSetup &s = CurrentPageSetup(f.t.app());
        // Lays the record out by box number, so one index checks both the box and the setting
        // stored for it.
        const QString held[8] = {s.Margins[0], s.Margins[1], s.Margins[2], s.Margins[3],
                                 s.LeaderCount, s.SortMinimumRush, s.SortMinimumPass, s.GridLineWidth};
        QCOMPARE(held[box], shown);
    }

    // A margin above 10 becomes .50 and a negative one .25, but a typed 0 stays, although a step
    // up from 0 lands on the border. A leader count of 0 or plain text turns into All.
    void typedTextIsChecked_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("spinner");
        QTest::newRow("margin above 10") << 0 << "12" << ".50" << 0;
        QTest::newRow("negative margin") << 1 << "-1" << ".25" << 0;
        QTest::newRow("a zero margin stays") << 2 << "0" << "0" << 0;
        QTest::newRow("leaders 0") << 4 << "0" << "All" << 0;
        QTest::newRow("leaders text") << 4 << "many" << "All" << 0;
        QTest::newRow("leaders 12") << 4 << "12" << "12" << 12;
        QTest::newRow("leaders 2000 keeps the spinner at 200") << 4 << "2000" << "2000" << 200;
        QTest::newRow("minimums are not checked and keep their spinner") << 5 << "-3" << "-3" << 0;
    }
    void typedTextIsChecked()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, spinner);
        Fixture f;
        frmPageSet &d = *f.dialog;
        // Moves the leader spinner off 0 first; otherwise the rows that expect 0 would pass even
        // if typing never reached it.
        if (box == 4) {
            d.txtMargins[box]->setText(QStringLiteral("5"));
            QCOMPARE(d.VScroll1[box]->Value(), 5);
        }
        QLineEdit *edit = qobject_cast<QLineEdit *>(d.txtMargins[box]->widget());
        QVERIFY(edit);
        edit->selectAll();
        d.txtMargins[box]->userType(typed);
        QCOMPARE(d.txtMargins[box]->Text(), shown);
        QCOMPARE(d.VScroll1[box]->Value(), spinner);
    }

    // Cancel writes no file and puts back just the header choice and the margins; grid width,
    // paper miser and heading keep their changes in the record.
    void cancelRestoresHeaderAndMarginsOnly()
    {
        Fixture f;
        f.show([](frmPageSet &d) {
            d.optHeader[3]->userClick();
            d.txtMargins[0]->setText(QStringLiteral("1.5"));
            d.txtMargins[7]->setText(QStringLiteral("4"));
            d.chkPaperMiser.userClick();
            d.txtHeading.setText(QStringLiteral("Our Stats"));
            d.cmdOpenCancel.userClick();
        });
        const PageSetup &s = CurrentPageSetup(f.t.app());
        QCOMPARE(s.HeaderKind, int(PageSetup::HeaderDate));
        QVERIFY(f.dialog->optHeader[0]->Value());
        QCOMPARE(s.Margins[0], QStringLiteral(".5"));
        QCOMPARE(f.dialog->txtMargins[0]->Text(), QStringLiteral(".5"));
        QCOMPARE(s.GridLineWidth, QStringLiteral("4"));
        QCOMPARE(s.PaperMiser, 0);
        QCOMPARE(s.ReportHeading, QStringLiteral("Our Stats"));
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!QFile::exists(f.path()));
    }

    void okWritesTheFile()
    {
        Fixture f;
        f.show([](frmPageSet &d) {
            d.optHeader[1]->userClick();
            d.txtMargins[3]->setText(QStringLiteral(".75"));
            d.txtMargins[4]->setText(QStringLiteral("8"));
            d.txtHeading.setText(QStringLiteral("Year$ \"Hawks\",\r\nTeam$"));
            d.cmdOpenOK.userClick();
        });
        QVERIFY(!f.dialog->isVisible());
        // The first four lines are the header options, with -1 on the chosen one. Then come four
        // margins, leader count, two minimums, three check boxes, heading, paper miser and grid
        // width. Quotes inside the heading are doubled and its line break is dropped, which keeps
        // it on one line.
        QCOMPARE(fileLines(f.path()),
                 (QStringList{" 0", "-1", " 0", " 0", ".5", ".5", ".5", ".75", "8", "0", "0", " 1", " 1", " 1",
                              "\"Year$ \"\"Hawks\"\",Team$\"", " 1", "0"}));
        // A fresh run reads back what was kept.
        PageSetup back;
        QVERIFY(PageSetupFile::read(f.path(), back));
        QCOMPARE(back.ReportHeading, QStringLiteral("Year$ \"Hawks\",Team$"));
        QCOMPARE(back.LeaderCount, QStringLiteral("8"));
    }

    void closingAndExitWriteTheFile()
    {
        Fixture f;
        f.dialog->txtMargins[1]->setText(QStringLiteral(".3"));
        // Closing the window keeps the settings just as OK does. The right margin is entry 5: four
        // header lines and the left margin come before it.
        f.dialog->close();
        QCOMPARE(fileLines(f.path()).value(5), QStringLiteral(".3"));
        // Changed while the dialog is gone (the print engine raises margins), kept at exit.
        CurrentPageSetup(f.t.app()).Margins[2] = QStringLiteral(".35");
        QCOMPARE(RunExit(f.t.app()), ExitOutcome::Ended);
        QCOMPARE(fileLines(f.path()).value(6), QStringLiteral(".35"));
    }

    // The program started twice in one folder: the other run saves a new heading while this
    // one is running, and this one ends after it. What this run left as it read it keeps what
    // the other run saved; a margin this run's print raised is kept.
    void exitKeepsWhatAnotherRunSavedMeanwhile_data()
    {
        QTest::addColumn<bool>("raised");
        QTest::newRow("this run changed nothing") << false;
        QTest::newRow("this run's print raised a margin") << true;
    }
    void exitKeepsWhatAnotherRunSavedMeanwhile()
    {
        QFETCH(bool, raised);
        Fixture f;
        // Called for its effect: this run must hold the settings as they were before the other run
        // saves, so that exit can tell its own changes apart.
        CurrentPageSetup(f.t.app());
        // A second app plays the other run. QFile::copy refuses to overwrite, so the copy below
        // also shows that this run has written nothing yet.
        Fixture other;
        other.show([](frmPageSet &d) {
            d.txtHeading.setText(QStringLiteral("Hawks Stats"));
            d.cmdOpenOK.userClick();
        });
        // Both runs keep the one file of their folder.
        QVERIFY(QFile::copy(other.path(), f.path()));
        if (raised)
            CurrentPageSetup(f.t.app()).Margins[2] = QStringLiteral(".35");
        QCOMPARE(RunExit(f.t.app()), ExitOutcome::Ended);
        const QStringList written = fileLines(f.path());
        // Entry 14 is the heading and entry 6 the top margin. In the raised row both survive, so
        // exit merges setting by setting instead of writing its whole record.
        QCOMPARE(written.value(14), QStringLiteral("\"Hawks Stats\""));
        QCOMPARE(written.value(6), raised ? QStringLiteral(".35") : QStringLiteral(".5"));
    }

    void exitWritesNothingWhenThePageSetupWasNeverRead()
    {
        TestApp t;
        QCOMPARE(RunExit(t.app()), ExitOutcome::Ended);
        QVERIFY(!QFile::exists(t.launchFolder() + QStringLiteral("PAGESET.INF")));
    }

    void pageBreakBoxesFollowEachOther()
    {
        Fixture f;
        f.t.app().service<ViewerPort>()->show();
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        frmStatus &box = f.t.app().window<frmStatus>();
        // Starting at 1 means the 0 checked below comes from the click, which takes the dialog's
        // own box from 1 to 0.
        box.PageBreak.setValueQuiet(1);
        f.dialog->chkPageBreak.userClick();
        QCOMPARE(box.PageBreak.Value(), 0);
        QCOMPARE(viewer->chkBreak.Value(), 0);
        box.PageBreak.setValue(1);
        QCOMPARE(f.dialog->chkPageBreak.Value(), 1);
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QCOMPARE(viewer->chkBreak.Value(), 1);
    }

    void hoverTipsGoToTheViewerInFront_data()
    {
        QTest::addColumn<bool>("autoHelp");
        QTest::addColumn<bool>("viewerInFront");
        QTest::addColumn<QString>("status");
        QTest::newRow("help on, viewer in front") << true << true << "Change the left margin";
        QTest::newRow("help off") << false << true << "";
        QTest::newRow("another window in front") << true << false << "";
    }
    void hoverTipsGoToTheViewerInFront()
    {
        QFETCH(bool, autoHelp);
        QFETCH(bool, viewerInFront);
        QFETCH(QString, status);
        Fixture f;
        f.t.app().record<ShellState>().session.AutoHelp = autoHelp;
        f.t.app().service<ViewerPort>()->show();
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        f.t.app().mainmenu().GroupPushForm[Mainmenu::Stats]->setValueQuiet(viewerInFront);
        // Cleared so that the rows expecting no tip are not disturbed by an earlier status text.
        viewer->setStatus(QString());
        QWidget *box = f.dialog->txtMargins[0]->widget();
        // The event goes straight to the box, so the test does not depend on where the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QCOMPARE(viewer->panelStatus.Caption(), status);
    }

    void tipTextParagraphs()
    {
        const QStringList paragraphs = frmPageSet::tipText().split(QStringLiteral("\r\r"));
        QCOMPARE(paragraphs.size(), 7);
        QCOMPARE(paragraphs.first(), QStringLiteral("Page Setup Options"));
        QVERIFY(!frmPageSet::tipText().contains(QLatin1Char('\n')));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPageSetup)
#include "tst_pagesetup.moc"
