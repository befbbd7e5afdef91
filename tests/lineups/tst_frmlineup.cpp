/*
 * Drives the line-up dialog through its own controls inside a scripted application and checks what
 * follows: control states, settings files, recorded printer pages and the messages shown. A
 * Fixture prepares the team window, the recording printer and the opponent file, and its dialog()
 * loads the dialog on first use. Anything the load reads, such as files, session settings or the
 * clock, therefore has to be set up before that call. Message answers are queued before the action
 * that raises the message, and steps for a modal run before showModal. Slots ending in _data
 * supply the rows that the slot of the same name fetches.
 */
#include "../team/teamfixture.h"
#include "findcontrol.h"

#include "lineups/frmlineup.h"
#include "platform/recordersurface.h"
#include "printing/dialogs/frmpageset.h"
#include "printing/pagesetup.h"
#include "printing/pagesetupdialog.h"
#include "shell/printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

// The expected selection in listButtons travels as a QList<bool> column, and QTest keeps column
// values as metatypes.
Q_DECLARE_METATYPE(QList<bool>)

namespace {

// The names are what the list and page tests look for. Having just two players also lets the 1-4
// button in listButtons run past the end of the list.
const PlayerLine Ann{QStringLiteral("Ann Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};
const PlayerLine Bob{QStringLiteral("Bob Baker"), QStringLiteral("2"), QString(), QStringLiteral("~~RB~22")};

// The team window with two players, the team's opponent list and the test recorder as the
// printer, so that the dialog loads without a word.
struct Fixture {
    // Owns the application and its scripts, so it has to outlive the raw pointers below, which
    // point at objects held inside it.
    TestApp t;
    RecorderSurface *printer = nullptr;
    frmTeamsOpen *team = nullptr;

    // Builds the state the dialog reads when it loads. The "3" typed into the team window's
    // txtInnings comes back as the multi card's count in firstLoad and in the hint about "the
    // first 3 field layouts".
    explicit Fixture(bool withOpponents = true, const QList<PlayerLine> &players = {Ann, Bob})
    {
        auto recorder = std::make_unique<RecorderSurface>();
        // The plain pointer has to be taken before the move on the next line. After it the
        // SystemPrinter record owns the recorder and the local unique_ptr is empty.
        printer = recorder.get();
        t.app().record<SystemPrinter>().surface = std::move(recorder);
        team = &putLions(t, players);
        team->txtTeam.setText(QStringLiteral("Lions"));
        team->txtInnings.setText(QStringLiteral("3"));
        // The blanks around Tigers and the empty line are deliberate input: opponentList expects
        // the name trimmed and the empty entry kept. Passing false leaves the team without a list
        // file.
        if (withOpponents)
            writeFile(t.dataFolder() + QStringLiteral("lions.opp"), crlf({"Bears", "  Tigers  ", "", "Hawks"}));
    }
    // Returns the application's one instance, loading it if there is none. After an unload,
    // earlier references are dead and the next call gives a freshly loaded dialog.
    frmLineup &dialog() { return t.app().window<frmLineup>(); }
    // Queues a step that runs while showModal has the dialog up. Without one nothing would click
    // the dialog shut. One step serves one showModal, so closeBox queues a second before showing
    // the dialog again.
    void onDialog(std::function<void(frmLineup &)> step)
    {
        t.app().record<LineupDialogScript>().steps.push_back(std::move(step));
    }
    QStringList lines(const QString &path) const
    {
        QStringList all = QString::fromLatin1(readBytes(path)).split(QStringLiteral("\r\n"));
        // A file ending in a line break splits into one empty piece too many: "a\r\nb\r\n" gives
        // a, b and an empty string. Dropping that one piece makes the list size equal the line
        // count, and blank lines before it still count.
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }
};

// Gives one flag per row in list order, the same shape firstOn builds, so that a failed comparison
// points to the row that differs.
QList<bool> selection(const ListBox &list)
{
    QList<bool> on;
    for (int k = 0; k < list.ListCount(); ++k)
        on << list.Selected(k);
    return on;
}

// Builds an expected selection: firstOn(2, 10) is two true flags followed by eight false ones,
// firstOn(0, 10) is false throughout, and firstOn(10, 10) is true throughout.
QList<bool> firstOn(int on, int count)
{
    QList<bool> list;
    for (int k = 0; k < count; ++k)
        list << (k < on);
    return list;
}

// Empty entries are kept as rows, which opponentList relies on for the blank line in the team's
// file.
QStringList itemsOf(const ComboBox &box)
{
    QStringList items;
    for (int k = 0; k < box.ListCount(); ++k)
        items << box.List(k);
    return items;
}

} // namespace

// The line-up printing dialog: its tabs and answers, the spinners, the list buttons, the
// hints, the settings files and the scorebook page it prints itself.
class TestFrmLineup : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function and data row. The C locale keeps text formatted
    // with the default locale from changing with the machine's language settings.
    void init() { QLocale::setDefault(QLocale::c()); }

    // "Printer Setup" and "Print Setup" only set the printer up: the dialog's button says so.
    void printerSetupButtons_data()
    {
        // An index into cmdClear. The same array holds the list buttons 0 to 3, which listButtons
        // covers.
        QTest::addColumn<int>("button");
        QTest::newRow("Printer Setup") << 4;
        QTest::newRow("Print Setup") << 5;
    }
    void printerSetupButtons()
    {
        QFETCH(int, button);
        Fixture f;
        frmLineup &d = f.dialog();
        // The answer must be waiting before the click, since the click opens the prompt. A pending
        // count of 0 afterwards proves that the prompt really came and used it up.
        f.t.prompts().answerPrinterSetup(false);
        d.cmdClear[size_t(button)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().last().kind, ScriptedPrompts::Kind::PrinterSetup);
        QCOMPARE(f.t.prompts().shown().last().text, QStringLiteral("&OK"));
    }

    void everyControlNamed()
    {
        // The first check collects the unnamed controls and prints them on failure. The second
        // looks up a sample of names written as array(index), the form by which findControl finds
        // them.
        Fixture f;
        frmLineup &d = f.dialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Line Ups"));
        QCOMPARE(d.size(), QSize(495, 374));
        const QStringList unnamed = unnamedControls(&d);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        for (const char *name : {"cmdOk(0)", "VScroll1", "Image1(6)", "optNumberUp(8)", "cmdClear(5)", "optTeam(1)",
                                 "chkOutline(3)", "imgCalculate(4)", "txtHeading(21)", "chkOptions(9)", "Image3(3)",
                                 "VScroll7", "cmbFonts"})
            QVERIFY2(findControl(&d, QLatin1String(name)), name);
    }

    // A fresh load: the Cards tab, today's date, the layouts with the first chosen, the design
    // choices, the kicked extra-point box as the multi card's count.
    void firstLoad()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        QCOMPARE(d.answer(), QStringLiteral("cancel"));
        QCOMPARE(d.shownTab(), 0);
        // This is the test clock's starting day, not the machine's, and 5 September 2026 is a
        // Saturday. The scorebook test expects the same date on the printed page.
        QCOMPARE(d.date(), QStringLiteral("09/05/26"));
        QCOMPARE(d.lblDate.Caption(), QStringLiteral("Saturday"));
        QCOMPARE(d.opponent(), QString());
        QVERIFY(d.optLineup[0]->Value());
        QVERIFY(!d.txtInnings.Enabled() && !d.VScroll2.Enabled());
        // The count is filled in from the team window even though the box is disabled while the
        // single card is chosen.
        QCOMPARE(d.txtInnings.Text(), QStringLiteral("3"));
        QVERIFY(d.optNumberUp[5]->Value());
        // The tag of the group's first button holds the index of the chosen one: 5 here, and 8
        // after settingsRoundTrip picks optNumberUp[8].
        QCOMPARE(d.optNumberUp[0]->Tag(), QStringLiteral("5"));
        QCOMPARE(QList<bool>({d.sampleLineShown(1), d.sampleLineShown(3), d.sampleLineShown(5)}),
                 QList<bool>({true, true, true}));
        QCOMPARE(d.lstLineup.ListCount(), 10);
        // The rows carry a leading blank before the number, while chosenLayouts below reports
        // plain numbers counted from 1.
        QCOMPARE(d.lstLineup.List(0), QStringLiteral(" 1"));
        QCOMPARE(d.lstLineup.List(9), QStringLiteral(" 10"));
        QCOMPARE(d.chosenLayouts(), QList<int>{1});
        QVERIFY(d.printHeading() && d.printNotes());
        QCOMPARE(d.copies(), QStringLiteral("1"));
        QCOMPARE(d.scorebookDesign(), defaultScorebookDesign());
        QCOMPARE(d.cmdPicture.Tag(), QStringLiteral("0"));
        QCOMPARE(d.txtHeader.Text(), QStringLiteral("Time:"));
        // With an opponent list and two players in place the load must not raise a message. An
        // unexpected one would be counted here.
        QCOMPARE(f.t.prompts().shown().size(), 0);
    }

    void dateSpinner_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekday");
        // The weekday also pins the century of the two-digit year: 02/29/28 is a Tuesday in 2028
        // but was a Wednesday in 1928.
        QTest::newRow("into a new year") << "12/31/26" << 1 << "01/01/27" << "Friday";
        QTest::newRow("back into the old year") << "01/01/27" << -1 << "12/31/26" << "Thursday";
        QTest::newRow("onto a leap day") << "02/28/28" << 1 << "02/29/28" << "Tuesday";
        QTest::newRow("off a leap day") << "02/29/28" << 1 << "03/01/28" << "Wednesday";
        QTest::newRow("back onto a leap day") << "03/01/28" << -1 << "02/29/28" << "Tuesday";
        QTest::newRow("no leap day in 2027") << "02/28/27" << 1 << "03/01/27" << "Monday";
        QTest::newRow("typed without zeros") << "3/5/26" << 1 << "03/06/26" << "Friday";
    }
    void dateSpinner()
    {
        QFETCH(QString, typed);
        QFETCH(int, direction);
        QFETCH(QString, date);
        QFETCH(QString, weekday);
        Fixture f;
        frmLineup &d = f.dialog();
        // Setting the text first makes the spinner start from what the box holds, not from the
        // date the load put there.
        d.txtDate.setText(typed);
        if (direction > 0)
            d.VScroll1.userStepUp();
        else
            d.VScroll1.userStepDown();
        QCOMPARE(d.txtDate.Text(), date);
        QCOMPARE(d.lblDate.Caption(), weekday);
        // The bar serves only as a pair of arrows. It has to return to 0 after a step so that it
        // can move either way again.
        QCOMPARE(d.VScroll1.Value(), 0);
    }

    // The date at load comes from the program's clock, a leap day included.
    void todayAtLoad_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekday");
        QTest::newRow("leap day") << QDate(2028, 2, 29) << "02/29/28" << "Tuesday";
        QTest::newRow("new year's eve") << QDate(2026, 12, 31) << "12/31/26" << "Thursday";
    }
    void todayAtLoad()
    {
        QFETCH(QDate, today);
        QFETCH(QString, date);
        QFETCH(QString, weekday);
        Fixture f;
        // The interval from the clock's present time to 9:00 on the wanted day moves it there
        // exactly. This has to come before f.dialog(), because the load fills in the date.
        f.t.clock().advance(f.t.clock().now().msecsTo(QDateTime(today, QTime(9, 0))));
        frmLineup &d = f.dialog();
        QCOMPARE(d.date(), date);
        QCOMPARE(d.lblDate.Caption(), weekday);
    }

    void numberSpinners_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("after");
        // The lower limits differ: the copies box stays at 1 and the batters box at 0, while the
        // multi card's count has no stop at 0 and goes on to -1. An empty box counts as 0, so one
        // step up gives 1, and "10 names" counts as 10 and becomes 11.
        QTest::newRow("copies stop at 1") << "txtCopiesScore" << "1" << -1 << "1";
        QTest::newRow("copies up") << "txtCopiesScore" << "1" << 1 << "2";
        QTest::newRow("batters stop at 0") << "txtOptions(0)" << "0" << -1 << "0";
        QTest::newRow("empty sub lines up") << "txtOptions(1)" << "" << 1 << "1";
        QTest::newRow("innings down") << "txtOptions(3)" << "7" << -1 << "6";
        QTest::newRow("names read by their leading number") << "txtOptions(2)" << "10 names" << 1 << "11";
        QTest::newRow("multi card below 0") << "txtInnings" << "0" << -1 << "-1";
    }
    void numberSpinners()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(int, direction);
        QFETCH(QString, after);
        Fixture f;
        frmLineup &d = f.dialog();
        // Data rows are made before a dialog exists, so they can only name a box. This table turns
        // the name into the box and the bar that steps it.
        const std::pair<const char *, std::pair<TextBox *, ScrollBar *>> spinners[] = {
            {"txtCopiesScore", {&d.txtCopiesScore, &d.VScroll7}},
            {"txtOptions(0)", {d.txtOptions[0].get(), d.VScroll6[0].get()}},
            {"txtOptions(1)", {d.txtOptions[1].get(), d.VScroll6[1].get()}},
            {"txtOptions(2)", {d.txtOptions[2].get(), d.VScroll6[2].get()}},
            {"txtOptions(3)", {d.txtOptions[3].get(), d.VScroll6[3].get()}},
            {"txtInnings", {&d.txtInnings, &d.VScroll2}}};
        TextBox *text = nullptr;
        ScrollBar *bar = nullptr;
        for (const auto &[name, pair] : spinners)
            if (box == QLatin1String(name))
                std::tie(text, bar) = pair;
        // A row whose name is missing from the table leaves both pointers null, and the test stops
        // here instead of following them.
        QVERIFY(text && bar);
        d.optLineup[1]->userClick(); // the multi card's spinner works only while it is chosen
        text->setText(start);
        if (direction > 0)
            bar->userStepUp();
        else
            bar->userStepDown();
        QCOMPARE(text->Text(), after);
        QCOMPARE(bar->Value(), 0);
    }

    void cardType()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        // Choosing the multi card enables its count box and spinner together, and printOptions
        // then reports the index of the chosen button. Going back to the single card must disable
        // both again.
        d.optLineup[1]->userClick();
        QVERIFY(d.txtInnings.Enabled() && d.VScroll2.Enabled());
        QCOMPARE(d.printOptions().cardType, 1);
        d.optLineup[0]->userClick();
        QVERIFY(!d.txtInnings.Enabled() && !d.VScroll2.Enabled());
    }

    // Each button clears the list first; items the list lacks are skipped without a word.
    void listButtons_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<bool>>("selected");
        QTest::newRow("1-2 of the layouts") << 0 << 1 << firstOn(2, 10);
        QTest::newRow("1-4 of the layouts") << 0 << 2 << firstOn(4, 10);
        QTest::newRow("All of the layouts") << 0 << 3 << firstOn(10, 10);
        QTest::newRow("Clear") << 0 << 0 << firstOn(0, 10);
        // The team list has two rows, so the button's third and fourth items do not exist. Both
        // players end up selected and no message appears.
        QTest::newRow("1-4 of two players") << 1 << 2 << firstOn(2, 2);
    }
    void listButtons()
    {
        QFETCH(int, list);
        QFETCH(int, button);
        QFETCH(QList<bool>, selected);
        Fixture f;
        frmLineup &d = f.dialog();
        // Changing the team option refills lstLineup: 0 lists the ten layouts, 1 the players. It
        // has to happen before the next line, which asks the refilled list for its last row.
        d.optTeam[size_t(list)]->setValue(true);
        // Selecting the last row beforehand makes the button's clearing visible. If "1-2" merely
        // added to the selection, layout 10 would stay on and the comparison would fail.
        d.lstLineup.setSelected(d.lstLineup.ListCount() - 1, true);
        d.cmdClear[size_t(button)]->userClick();
        QCOMPARE(selection(d.lstLineup), selected);
        QCOMPARE(f.t.prompts().shown().size(), 0);
        if (list == 1) {
            QCOMPARE(d.lstLineup.List(0), QStringLiteral("Ann Able"));
            QCOMPARE(d.lstLineup.List(1), QStringLiteral("Bob Baker"));
        } else {
            // Rows count from 0 and layouts from 1, so a selection of rows 0 and 1 must be
            // reported as layouts 1 and 2.
            QList<int> layouts;
            for (int k = 0; k < selected.size(); ++k)
                if (selected[k])
                    layouts << k + 1;
            QCOMPARE(d.chosenLayouts(), layouts);
        }
    }

    void tabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("Cards") << 0 << "Create" << "Create LineUp Cards" << "single and multi";
        QTest::newRow("Diagrams") << 1 << "Print" << "Print Diagrams" << "Positional and Shooting";
        QTest::newRow("Scorebook") << 2 << "Print" << "Scorebook Designer" << "for game scoring on paper";
    }
    void tabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        Fixture f;
        frmLineup &d = f.dialog();
        // Moving to a different tab first gives the picture click something to change. Otherwise
        // the Cards row would pass without it, since the dialog opens on that tab. For tab 2 the
        // sum wraps round to 0.
        d.lblTabs[size_t((tab + 1) % 3)]->userClick();
        // The tab's picture is as good as its label.
        d.Image1[size_t(tab)]->userClick();
        QCOMPARE(d.shownTab(), tab);
        QCOMPARE(d.cmdOk[0]->Caption(), button);
        QCOMPARE(d.lblLineup[0]->Caption(), title);
        QCOMPARE(d.lblLineup[1]->Caption(), subtitle);
        for (int n = 0; n < 3; ++n) {
            // One frame is visible at a time, and the chosen tab's label sits 25 higher than the
            // others. Image1[6] and Image1[7] hold the chosen and unchosen pictures that the three
            // tab images are compared with.
            QCOMPARE(d.Options[size_t(n)]->Visible(), n == tab);
            QCOMPARE(d.lblTabs[size_t(n)]->Top(), n == tab ? 110 : 135);
            QCOMPARE(d.Image1[size_t(n)]->Picture(), d.Image1[n == tab ? 6 : 7]->Picture());
        }
    }

    // Create answers with the tab's index and hides the dialog; Cancel answers "cancel".
    void answers_data()
    {
        QTest::addColumn<int>("tab");
        // An index into cmdOk: 0 is the Create or Print button and 1 is Cancel.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("cards") << 0 << 0 << "0";
        QTest::newRow("diagrams") << 1 << 0 << "1";
        QTest::newRow("cancel on cards") << 0 << 1 << "cancel";
        QTest::newRow("cancel on the scorebook") << 2 << 1 << "cancel";
    }
    void answers()
    {
        QFETCH(int, tab);
        QFETCH(int, button);
        QFETCH(QString, answer);
        Fixture f;
        frmLineup &d = f.dialog();
        // The step is only stored here and runs inside showModal below, with the row's tab and
        // button copied into it.
        f.onDialog([tab, button](frmLineup &dlg) {
            dlg.lblTabs[size_t(tab)]->userClick();
            dlg.cmdOk[size_t(button)]->userClick();
        });
        d.showModal();
        QCOMPARE(d.answer(), answer);
        QVERIFY(!d.isVisible());
        // Answering hides the dialog without unloading it, so the application still holds the same
        // object and the caller can read its choices. The closing check shows that Create by
        // itself sends nothing to the printer.
        QCOMPARE(f.t.app().existing<frmLineup>(), &d);
        QCOMPARE(f.printer->documentsEnded(), 0);
    }

    // Without the mouse: Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab and
    // Ctrl+Page Up the one before, the focus in the tab's first box; Enter then creates.
    void tabsByKeyboard()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        QList<int> tabs;
        QList<bool> firstBoxFocused;
        f.onDialog([&](frmLineup &dlg) {
            dlg.activateWindow();
            // Keyboard focus belongs to the active window. Until this one is active,
            // QApplication::focusWidget() may be null or belong to another window, and the key
            // presses would have no proper target.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.cmbOpponents.SetFocus();
            // Indexed by tab number, so that the focus after a key press can be compared with the
            // box belonging to the tab then shown.
            const QWidget *firstBox[3] = {dlg.optLineup[0]->widget(), dlg.lstLineup.widget(), dlg.txtHeading[0]->widget()};
            // Qt reports Tab pressed with Shift as Key_Backtab, so the backward step is sent in
            // that form with both modifiers.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Tab, Qt::ControlModifier},
                {Qt::Key_PageDown, Qt::ControlModifier},
                {Qt::Key_Tab, Qt::ControlModifier},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_PageUp, Qt::ControlModifier},
            };
            for (const auto &[key, modifiers] : keys) {
                // The key goes to whatever holds the focus at that moment, so later presses start
                // from the box the previous one moved to and prove that the shortcuts work from
                // there too.
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                tabs << dlg.shownTab();
                firstBoxFocused << (QApplication::focusWidget() == firstBox[dlg.shownTab()]);
            }
            dlg.cmdOk[0]->userClick();
        });
        d.showModal();
        // Starting from tab 0, the three forward keys give 1, 2 and, wrapping round, 0. The two
        // backward keys then wrap to 2 and go on to 1, which is why Enter's button answers "1"
        // below.
        QCOMPARE(tabs, (QList<int>{1, 2, 0, 2, 1}));
        QCOMPARE(firstBoxFocused, (QList<bool>{true, true, true, true, true}));
        QCOMPARE(d.answer(), QStringLiteral("1"));
    }

    // Print on the Scorebook tab prints at once and leaves the dialog up; Cancel then answers.
    void scorebookPrintStaysOpen()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        d.lblTabs[2]->userClick();
        d.cmbOpponents.setText(QStringLiteral("Bears"));
        // A top indent inside the printer's border is raised to it, with the one message.
        d.txtOptions[4]->setText(QStringLiteral(".1"));
        // Answers are queued in the order the messages come: first the raised indent, then the
        // advice about landscape mode.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("were too low for the selected printer"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("would print better in Landscape Mode"));
        bool shownDuringPrint = false;
        f.onDialog([&](frmLineup &dlg) {
            dlg.cmdOk[0]->userClick();
            shownDuringPrint = dlg.isVisible();
            // Printing sets the answer to the tab's index while the dialog is still up. The Cancel
            // click that follows replaces it with "cancel", the value a caller sees after
            // showModal.
            QCOMPARE(dlg.answer(), QStringLiteral("2"));
            dlg.cmdOk[1]->userClick();
        });
        d.showModal();
        QVERIFY(shownDuringPrint);
        QCOMPARE(d.answer(), QStringLiteral("cancel"));
        QCOMPARE(f.printer->documentsEnded(), 1);
        QCOMPARE(d.txtOptions[4]->Text(), QStringLiteral("0.16"));
        // Progress is written to the team window's status line, not to the dialog's own.
        QCOMPARE(f.team->lblStatusLine.Caption(), QStringLiteral("Printing <esc to cancel>.."));
        // value(0) yields an empty page when nothing was recorded, so the loop below fails with
        // the missing text instead of reading past the list. The quotes in the expected strings
        // make them match a whole printed text, not part of a longer one.
        const QString page = f.printer->pages().value(0).lines.join(QLatin1Char('\n'));
        for (const char *text :
             {"\"Team: Lions\"", "\"Opponent: Bears\"", "\"Date: 09/05/26\"", "\"Ann Able\"", "\"Bob Baker\""})
            QVERIFY2(page.contains(QLatin1String(text)), text);
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // Print on the Scorebook tab with margins (File > Page Setup) that leave no room for the
    // innings or the rows says so and prints nothing: the cells were drawn backwards over the
    // players' names.
    void scorebookWithMarginsLeavingNoRoomSaysSo_data()
    {
        // An int so that it can be a plain column. It is used directly as the index into
        // txtMargins.
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<bool>("refused");
        QTest::newRow("right") << int(PageSetup::Right) << "8" << true;
        QTest::newRow("bottom") << int(PageSetup::Bottom) << "10" << true;
        QTest::newRow("room enough") << int(PageSetup::Right) << "1" << false;
    }
    void scorebookWithMarginsLeavingNoRoomSaysSo()
    {
        QFETCH(int, side);
        QFETCH(QString, margin);
        QFETCH(bool, refused);
        Fixture f;
        // The step runs inside ShowPageSetup below, so the margin is entered and confirmed through
        // the page setup dialog before the scorebook is printed.
        f.t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
            d.txtMargins[side]->setText(margin);
            d.cmdOpenOK.userClick();
        });
        ShowPageSetup(f.t.app());
        frmLineup &d = f.dialog();
        d.lblTabs[2]->userClick();
        // The two outcomes raise different messages, and a refusal comes without the landscape
        // advice. Queueing one answer and finding none pending shows that the expected message
        // came.
        if (refused)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The margins (File>Page Setup) leave no room to print on the "
                                                               "page.  Make them smaller and print again."));
        else
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("would print better in Landscape Mode"));
        d.show();
        d.cmdOk[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // A refusal must come before the document is started: no document is ended, and no page
        // has been recorded either.
        QCOMPARE(f.printer->documentsEnded(), refused ? 0 : 1);
        if (refused)
            QVERIFY(f.printer->pages().isEmpty());
    }

    // Print on the Scorebook tab cuts a name too long for the Players column to that column,
    // so it never runs over the Pos column and its code; a short name prints whole.
    void scorebookLongNameStaysInItsColumn()
    {
        const QString longName = QStringLiteral("Bartholomew Montgomery-Smyth");
        Fixture f(true, {{longName, QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")}, Bob});
        frmLineup &d = f.dialog();
        d.lblTabs[2]->userClick();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("would print better in Landscape Mode"));
        d.show();
        d.cmdOk[0]->userClick();
        QCOMPARE(f.printer->documentsEnded(), 1);
        const QStringList page = f.printer->pages().value(0).lines;
        // A recorded text line holds the left and top position, the quoted text, the font and its
        // size. The captures are the left position, the text and the size. Lines of other kinds do
        // not match and are skipped.
        static const QRegularExpression textLine(QStringLiteral("^TEXT ([0-9.]+),[0-9.]+ \"(.*)\" \\S+ ([0-9]+)$"));
        double posLeft = -1;
        QString name;
        double nameRight = 0;
        for (const QString &l : page) {
            const QRegularExpressionMatch m = textLine.match(l);
            if (!m.hasMatch())
                continue;
            // The column's left edge is taken as the position of its "Pos" heading less 20.
            if (m.captured(2) == QLatin1String("Pos"))
                posLeft = m.captured(1).toDouble() - 20;
            // The full name cannot be searched for, because the page should hold a shortened one.
            // Its first five letters are enough to find it.
            if (m.captured(2).startsWith(QLatin1String("Barth"))) {
                name = m.captured(2);
                // The right edge is the left position plus one character width per letter, as the
                // recorder measures Arial at the recorded size. At a width of 50, ten letters
                // starting at 100 would end at 600.
                nameRight = m.captured(1).toDouble() + RecorderSurface::characterWidth({QStringLiteral("Arial"), m.captured(3).toDouble()}) * name.size();
            }
        }
        QVERIFY(posLeft > 0);
        // The printed name has to be a real cut: not empty, a beginning of the long name, and
        // shorter than it. An uncut name or one that vanished altogether fails here.
        QVERIFY2(!name.isEmpty() && longName.startsWith(name) && name.size() < longName.size(), qPrintable(name));
        QVERIFY2(nameRight <= posLeft, qPrintable(QStringLiteral("%1 > %2").arg(nameRight).arg(posLeft)));
        QVERIFY(page.join(QLatin1Char('\n')).contains(QLatin1String("\"Bob Baker\"")));
    }

    // A printer that fails is reported once with its number; the dialog stays up.
    void scorebookPrintFailure()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        d.lblTabs[2]->userClick();
        // The recorder is told to fail once printing is under way. The landscape advice comes
        // before that, so its answer is queued first and the printer error is the second and last
        // message.
        f.printer->failAfter(3);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("would print better in Landscape Mode"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Printer Error"));
        d.show();
        d.cmdOk[0]->userClick();
        QCOMPARE(f.t.prompts().shown().size(), 2);
        QVERIFY(f.t.prompts().shown().last().title.contains(QLatin1String("482")));
        QVERIFY(d.isVisible());
        // The answer is set to the tab's index even though the printing failed.
        QCOMPARE(d.answer(), QStringLiteral("2"));
    }

    // The close box answers "cancel" and unloads the dialog: its choices go to the files, and
    // the next use loads afresh.
    void closeBox()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        d.optNumberUp[2]->userClick();
        d.cmbOpponents.setText(QStringLiteral("Bears"));
        f.onDialog([](frmLineup &dlg) {
            dlg.lblTabs[1]->userClick();
            dlg.cmdOk[0]->userClick(); // answers "1" first, which the close box must undo
        });
        d.showModal();
        QCOMPARE(d.answer(), QStringLiteral("1"));
        // A QPointer turns null when its object is destroyed, which lets the test see the old
        // dialog go without touching freed memory.
        QPointer<frmLineup> old(&d);
        f.onDialog([](frmLineup &dlg) { dlg.close(); });
        d.showModal();
        QCOMPARE(d.answer(), QStringLiteral("cancel"));
        // Objects released with deleteLater are destroyed when their deferred-delete event is
        // handled. Sending those events here makes that happen before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QVERIFY(!f.t.app().existing<frmLineup>());
        // The first line of lineup.inf is the index of the chosen optNumberUp button, written with
        // a leading blank.
        QCOMPARE(f.lines(f.t.dataFolder() + QStringLiteral("lineup.inf")).value(0), QStringLiteral(" 2"));

        frmLineup &again = f.dialog();
        QCOMPARE(again.answer(), QStringLiteral("cancel"));
        QCOMPARE(again.shownTab(), 0);
        // The opponent is not among the kept settings, so "Bears" is gone after the reload while
        // the choice of optNumberUp[2] below is still there.
        QCOMPARE(again.opponent(), QString());
        QVERIFY(again.optNumberUp[2]->Value());
    }

    // Unloading writes lineup.inf in the data folder and sbook.inf in the launch folder; the
    // next load reads both back.
    void settingsRoundTrip()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        d.optNumberUp[8]->userClick();
        d.chkOutline[0]->userClick();
        d.optLineup[1]->userClick();
        d.chkNotes.userClick();
        d.chkSubs.userClick();
        d.txtInnings.setText(QStringLiteral("4"));
        d.chkOutline[1]->userClick();
        d.txtCopies.setText(QStringLiteral("2"));
        d.chkOutline[2]->userClick(); // not kept: ticked again at the next load
        // Two clicks take the cell style from 0 to 2, the value expected as the second line of
        // sbook.inf and in the button's tag after the reload.
        d.cmdPicture.userClick();
        d.cmdPicture.userClick();
        d.cmbFonts.setText(QStringLiteral("Courier New"));
        d.chkOn[4]->userClick();
        d.txtHeading[3]->setText(QStringLiteral("AB"));
        d.chkHits[7]->userClick();
        d.chkOptions[8]->userClick();
        d.txtOptions[4]->setText(QStringLiteral(".5"));
        d.txtSummary[3]->setText(QStringLiteral("Errs"));
        d.txtCopiesScore.setText(QStringLiteral("3"));
        d.txtHeader.setText(QStringLiteral("Field:")); // not kept
        // Both structures are copied out now, because unloading takes the dialog away and d must
        // not be used after that.
        const LineupPrintOptions options = d.printOptions();
        const ScorebookDesign design = d.scorebookDesign();
        UnloadLineupDialog(f.t.app());
        QVERIFY(!f.t.app().existing<frmLineup>());

        // The button index 8 is written with a leading blank, while the texts typed into boxes,
        // the multi card's 4 and the copies' closing 2, stand as typed. The order of these lines
        // is the file format, so a reordered write would break files already saved.
        QCOMPARE(f.lines(f.t.dataFolder() + QStringLiteral("lineup.inf")),
                 QStringList({" 8", " 0", "False", " 1", "True", "True", "False", "4", "False", "2"}));
        const QStringList sbook = f.lines(f.t.launchFolder() + QStringLiteral("sbook.inf"));
        QCOMPARE(sbook.size(), 83);
        QCOMPARE(sbook.mid(0, 2), QStringList({"Courier New", "2"}));
        // After the font and the style come pairs of tick and text, heading n starting at index 2
        // + 2n: heading 3 is at 8 and heading 4, just switched off, at 10. The pair for hit label
        // 7 is at 60, the tick of option 8 at 70, number box 4 at 76, and the last summary text
        // and the copies at 81 and 82.
        QCOMPARE(sbook.mid(8, 4), QStringList({"True", "AB", "False", "BB"}));
        QCOMPARE(sbook.mid(60, 2), QStringList({"True", "BT"}));
        QCOMPARE(sbook.value(70), QStringLiteral("True"));
        QCOMPARE(sbook.value(76), QStringLiteral(".5"));
        QCOMPARE(sbook.mid(81, 2), QStringList({"Errs", "3"}));
        QVERIFY(!QFile::exists(f.t.dataFolder() + QStringLiteral("sbook.inf")));

        frmLineup &again = f.dialog();
        QCOMPARE(again.printOptions(), options);
        // The file keeps ".5" as typed, but the load shows indents with a leading zero. The
        // expected design is therefore the saved one with both indents in that form, and the other
        // values must match unchanged.
        ScorebookDesign back = design;
        back.numbers[ScorebookDesign::TopIndentBox] = QStringLiteral("0.5");
        back.numbers[ScorebookDesign::LeftIndentBox] = QStringLiteral("0.75");
        QCOMPARE(again.scorebookDesign(), back);
        // Restoring the multi card choice has to enable its count box as well, just as a click on
        // the option does.
        QVERIFY(again.txtInnings.Enabled());
        QCOMPARE(again.optNumberUp[0]->Tag(), QStringLiteral("8"));
        QVERIFY(again.printHeading());
        QCOMPARE(again.txtHeader.Text(), QStringLiteral("Time:"));
        QCOMPARE(again.cmdPicture.Tag(), QStringLiteral("2"));
        QCOMPARE(f.t.prompts().shown().size(), 0);
    }

    // Scorebook headings typed with letters beyond Windows-1252 come back as typed at the next
    // load; headings the code page holds keep sbook.inf as it was.
    void scorebookTextsOfAnyLettersComeBack_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("utf8");
        // These letters exist in Windows-1252, so the file is written without a byte order mark.
        // The letters ě and Ł in the next row do not, and need UTF-8.
        QTest::newRow("code page letters") << QString::fromUtf8("Läufe") << QString::fromUtf8("Fehlwürfe") << false;
        QTest::newRow("czech and polish") << QString::fromUtf8("Běh") << QString::fromUtf8("Łapy") << true;
    }
    void scorebookTextsOfAnyLettersComeBack()
    {
        QFETCH(QString, heading);
        QFETCH(QString, summary);
        QFETCH(bool, utf8);
        Fixture f;
        frmLineup &d = f.dialog();
        // The control's widget may be the line edit itself or a container around it, so the cast
        // is tried first and the search among its children second.
        for (auto [box, text] : {std::pair{d.txtHeading[3]->widget(), heading}, std::pair{d.txtSummary[3]->widget(), summary}}) {
            auto *edit = qobject_cast<QLineEdit *>(box);
            if (!edit)
                edit = box->findChild<QLineEdit *>();
            QVERIFY(edit);
            // With the default text selected, the first key replaces it. Otherwise the letters
            // would be added to the old heading.
            edit->selectAll();
            // Typed as a keyboard with these letters sends them, one key a letter.
            for (const QChar c : text) {
                // The letter travels in the event's text, which is what a line edit inserts, so no
                // key code is needed for letters that have none.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &release);
            }
        }
        // Checking before the unload separates the two halves: a failure here lies in the typing,
        // a failure after the reload in writing or reading the file.
        QCOMPARE(d.scorebookDesign().columnHeading[3], heading);
        QCOMPARE(d.scorebookDesign().summary[3], summary);
        const QString font = d.scorebookDesign().font;
        UnloadLineupDialog(f.t.app());

        frmLineup &again = f.dialog();
        QCOMPARE(again.txtHeading[3]->Text(), heading);
        QCOMPARE(again.txtSummary[3]->Text(), summary);
        QCOMPARE(again.scorebookDesign().font, font);
        QCOMPARE(f.t.prompts().shown().size(), 0);
        // The UTF-8 byte order mark must be there exactly when a text needs it. It stands before
        // the font on the first line, so the font check above also shows that the reader does not
        // take the mark for part of the name.
        QCOMPARE(readBytes(f.t.launchFolder() + QStringLiteral("sbook.inf")).startsWith("\xEF\xBB\xBF"), utf8);
    }

    // A folder that cannot be written: one message, and the dialog goes all the same.
    void settingsUnwritable()
    {
        Fixture f;
        // Loaded while the data folder is still valid, so that the message expected below can only
        // come from the writing.
        f.dialog();
        // This folder was never created, so lineup.inf cannot be written. sbook.inf goes to the
        // launch folder and must still be saved, as the last check shows.
        f.t.app().record<TeamState>().DataFolder = f.t.dataFolder() + QStringLiteral("gone/");
        f.t.prompts().answerMsg(Answer::OK, QLatin1String(SettingsWriteFailedMessage));
        UnloadLineupDialog(f.t.app());
        QVERIFY(!f.t.app().existing<frmLineup>());
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QVERIFY(QFile::exists(f.t.launchFolder() + QStringLiteral("sbook.inf")));
    }

    // The dialog reads the team's list, or the shared one, and writes neither.
    void opponentList_data()
    {
        QTest::addColumn<QString>("perTeam");
        QTest::addColumn<QStringList>("items");
        // Both files exist in this test, so the setting alone decides: "Label1" takes the team's
        // list and "0" the shared one.
        QTest::newRow("the team's own list") << "Label1" << QStringList{"Bears", "Tigers", "", "Hawks"};
        QTest::newRow("the shared list") << "0" << QStringList{"Eagles"};
    }
    void opponentList()
    {
        QFETCH(QString, perTeam);
        QFETCH(QStringList, items);
        Fixture f;
        const QString shared = f.t.dataFolder() + QStringLiteral("opponent.dat");
        writeFile(shared, crlf({"Eagles"}));
        const QByteArray teamList = readBytes(f.t.dataFolder() + QStringLiteral("lions.opp"));
        f.t.app().record<ShellState>().session.OpponentListPerTeam = perTeam;
        frmLineup &d = f.dialog();
        QCOMPARE(itemsOf(d.cmbOpponents), items);
        QCOMPARE(d.opponent(), QString());
        // A name found in neither file is typed in. Comparing the files byte for byte after the
        // unload shows that it was not added and that the blanks in the team's list were not
        // tidied away.
        d.cmbOpponents.setText(QStringLiteral("Wolves"));
        UnloadLineupDialog(f.t.app());
        QCOMPARE(readBytes(shared), crlf({"Eagles"}));
        QCOMPARE(readBytes(f.t.dataFolder() + QStringLiteral("lions.opp")), teamList);
        // The team window's own position list aside, the dialog left its settings alone.
        QStringList files = QDir(f.t.dataFolder()).entryList(QDir::Files);
        // Taking this file out leaves the dialog's own lineup.inf and the two lists. A stray file
        // written by the dialog would show up in the comparison.
        files.removeAll(QStringLiteral("position.dat"));
        QCOMPARE(files, QStringList({"lineup.inf", "lions.opp", "opponent.dat"}));
    }

    // Opponents in the folder's list, which the game window fills as games are entered, and no
    // list of the team's own: the dialog offers them, instead of the hint to enter games first.
    void opponentsOfTheGamesWithoutATeamList_data()
    {
        QTest::addColumn<QString>("perTeam");
        QTest::newRow("the team's own list chosen") << "Label1";
        QTest::newRow("the shared list chosen") << "0";
    }
    void opponentsOfTheGamesWithoutATeamList()
    {
        QFETCH(QString, perTeam);
        Fixture f(false);
        // Either setting has to end at this file, in the file's own order, since the team has no
        // list. The last check makes sure that falling back does not create one for it.
        writeFile(f.t.dataFolder() + QStringLiteral("opponent.dat"), crlf({"Eagles", "Bears"}));
        f.t.app().record<ShellState>().session.OpponentListPerTeam = perTeam;
        frmLineup &d = f.dialog();
        QCOMPARE(itemsOf(d.cmbOpponents), (QStringList{"Eagles", "Bears"}));
        QCOMPARE(f.t.prompts().shown().size(), 0);
        QVERIFY(!QFile::exists(f.t.dataFolder() + QStringLiteral("lions.opp")));
    }

    void noOpponentList()
    {
        Fixture f(false);
        // Neither list exists here, so the load itself raises the hint. The answer has to be
        // queued before f.dialog(), and the load must then carry on with an empty opponent box.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("After you enter games you will get an opponents"));
        frmLineup &d = f.dialog();
        QCOMPARE(d.cmbOpponents.ListCount(), 0);
        QCOMPARE(f.t.prompts().pending(), 0);
        // Loading went on to the end.
        QCOMPARE(d.lstLineup.ListCount(), 10);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Several hints are put together from the dialog's state: the tick of chkOutline(1), the
        // count 3 from txtInnings, the hit label "2B" and the header text "Time:".
        QTest::newRow("top to bottom, ticked") << "chkOutline(1)" << "diagrams will be numbered from top to bottom";
        QTest::newRow("top to bottom, cleared") << "chkOutline(1) cleared"
                                                << "diagrams will be numbered from left to right";
        QTest::newRow("multi card") << "optLineup(1)"
                                    << "Print a Multi positional lineup card using the first 3 field layouts";
        QTest::newRow("hit label") << "chkHits(2)" << "Turn on/off the display of 2B in each cell";
        QTest::newRow("second summary row") << "chkOptions(1)" << "Turn on/off the bottom summary for LOB/Errors";
        QTest::newRow("own header item") << "chkOptions(7)" << "Turn on/off the Time: in the heading";
        QTest::newRow("diagrams tab") << "lblTabs(1)" << "Set options to print graphical field position layouts";
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Fixture f;
        frmLineup &d = f.dialog();
        d.lblStatusLine.setCaption(QStringLiteral("before"));
        if (control.endsWith(QLatin1String(" cleared"))) {
            // " cleared" is eight characters long with its blank, so what remains is the control's
            // plain name. The click then clears the box, which is ticked after a fresh load.
            control.chop(8);
            d.chkOutline[1]->userClick();
        }
        const std::pair<const char *, Control *> controls[] = {
            {"chkOutline(1)", d.chkOutline[1].get()}, {"optLineup(1)", d.optLineup[1].get()},
            {"chkHits(2)", d.chkHits[2].get()},       {"chkOptions(1)", d.chkOptions[1].get()},
            {"chkOptions(7)", d.chkOptions[7].get()}, {"lblTabs(1)", d.lblTabs[1].get()}};
        Control *c = nullptr;
        for (const auto &[name, each] : controls)
            if (control == QLatin1String(name))
                c = each;
        // An empty handler means the control has no hint, and calling it would throw, so it is
        // checked along with the name lookup.
        QVERIFY(c && c->onMouseMove);
        // Calling the handler directly avoids moving a real pointer over the dialog, which would
        // depend on the window being shown and placed.
        c->onMouseMove(0, 0, 0, 0);
        QCOMPARE(d.lblStatusLine.Caption(), hint);
        // Controls without a hint leave the line as it is.
        QVERIFY(!d.lstLineup.onMouseMove && !d.chkOutline[3]->onMouseMove && !d.cmbFonts.onMouseMove);
    }

    // The cell style button steps through the four styles and shows each one's picture; the
    // font list previews a font only when the user picks it.
    void cellStyleAndFonts()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        QStringList tags;
        for (int k = 0; k < 4; ++k) {
            d.cmdPicture.userClick();
            tags << d.cmdPicture.Tag();
        }
        // The fourth click wraps from style 3 back to 0, the style a fresh dialog starts with.
        QCOMPARE(tags, QStringList({"1", "2", "3", "0"}));
        QCOMPARE(d.cmbFonts.Text(), QStringLiteral("Arial"));
        const QString before = d.txtHits[0]->FontName();
        QVERIFY(d.cmbFonts.ListCount() > 0);
        const int pick = d.cmbFonts.ListCount() - 1;
        // If the last font in the list were the one already shown, the comparison below would pass
        // without a preview, so the test insists that they differ.
        QVERIFY(d.cmbFonts.List(pick) != before);
        // Chosen as a user would pick it from the list, after which the hit boxes are expected to
        // show that font.
        d.cmbFonts.userChoose(pick);
        for (auto &box : d.txtHits)
            QCOMPARE(box->FontName(), d.cmbFonts.List(pick));
    }

    void messages_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("colour printer") << "Image2" << "To print a color image of the lineup screen";
        QTest::newRow("diagram help") << "imgCalculate(3)" << "allows you to print up to 9 positional diagrams";
        QTest::newRow("scorebook help") << "imgCalculate(4)" << "Set you printer to portrait or landscape";
    }
    void messages()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        Fixture f;
        frmLineup &d = f.dialog();
        f.t.prompts().answerMsg(Answer::OK, text);
        if (control == QLatin1String("Image2"))
            d.Image2.userClick();
        else
            d.imgCalculate[size_t(control == QLatin1String("imgCalculate(3)") ? 3 : 4)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // Comparing two conditions covers both cases in one line: the picture must leave this text
        // in the team window's status line, and the help buttons must not.
        QCOMPARE(f.team->lblStatusLine.Caption() == QLatin1String("Printing Field Layout"),
                 control == QLatin1String("Image2"));
    }

    void screenshots()
    {
        Fixture f;
        frmLineup &d = f.dialog();
        // Saving does not create missing folders, so the path has to exist before the first
        // picture is written.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        d.show();
        for (int tab = 0; tab < 3; ++tab) {
            d.lblTabs[size_t(tab)]->userClick();
            const QString name =
                QStringLiteral(TEST_BUILD_DIR "/screenshots/frmLineup_%1.png").arg(QLatin1String(Tabs(tab)));
            // This checks that each tab can be drawn and saved. The pictures are left in the build
            // folder and are not compared with anything.
            QVERIFY(d.grab().save(name));
        }
        d.hide();
    }

private:
    // Gives the file name part for a tab, which must be 0 to 2 since the index is not checked. It
    // stands outside the slots section because QTest would run a private slot without parameters
    // as a test, and this is only a helper.
    static const char *Tabs(int tab)
    {
        static const char *const names[3] = {"cards", "diagrams", "scorebook"};
        return names[tab];
    }
};

#include "testmain.h"
// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, so its generated code has to be compiled together with it.
BRINDLE_TEST(TestFrmLineup)
#include "tst_frmlineup.moc"
