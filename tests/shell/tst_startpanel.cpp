/*
 * Drives the start panel through its own controls and checks what the user and the settings store
 * see. A test usually builds a fresh TestApp, puts options or recent teams in place, and calls
 * showPanel, which opens the panel by the Help menu's handler; then it clicks, types or hovers and
 * reads captions, stored settings, prompts or launcher requests. The order counts, because the
 * panel reads its options while it loads: a value stored afterwards does not reach the open panel.
 * readersForOtherWindows works without a panel, on the functions that read the same settings.
 */
#include "planner/frmplanner.h"
#include "planner/plannerservice.h"
#include "platform/twips.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/startpanelsettings.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

const QString App4 = QStringLiteral("KVDL4");
const QString Defaults = QStringLiteral("Defaults");

QString stored(TestApp &t, const QString &key)
{
    return t.app().settings().GetSetting(App4, Defaults, key, QStringLiteral("<none>"));
}

// Has to run before showPanel if the panel is to take the value up;
// showingAgainMovesBackWithoutReading stores later on purpose and expects the box to stay as it
// was.
void store(TestApp &t, const QString &key, const QString &value)
{
    t.app().settings().SaveSetting(App4, Defaults, key, value);
}

// The panel as the Help menu shows it, over a main window of a known size.
frmAbout &showPanel(TestApp &t)
{
    // RunStartup, which fills in the version at a real start, is not run by these tests. The text
    // has to be there before the panel opens, as its two version labels are compared with it.
    t.app().record<ShellState>().ProgramVersion = QStringLiteral("5.0g");
    // Provided once per application: a test may call showPanel a second time after closing the
    // panel, as closedPanelReadsTheSettingsAgain does.
    if (!t.app().service<StartPanelPort>())
        provideStartPanel(t.app());
    Mainmenu &main = t.app().mainmenu();
    // A main window that the test has already shown keeps its size.
    // shortMainWindowPutsThePanelAboveTheClientArea depends on this for its low window.
    if (!main.isVisible()) {
        main.resize(twipsToPixels(11000), twipsToPixels(8000));
        main.show();
    }
    main.menuAbout_Click();
    frmAbout *panel = t.app().existing<frmAbout>();
    // The helper returns a reference, so QVERIFY, which leaves by a plain return, cannot be used
    // here, and there would be no panel to return anyway.
    if (!panel)
        qFatal("the start panel did not open");
    return *panel;
}

// Closed windows are deleted by a posted event, which waits for an event loop that a running test
// does not return to. Sending those events by hand lets a test check right away that a window is
// gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Renders the icon at the size the button draws it, which makes it comparable pixel by pixel with
// the picture in the status area. The control has to have a QPushButton underneath, as the result
// of the cast is used unchecked.
QImage pictureOfButton(const CommandButton &b)
{
    auto *button = qobject_cast<QPushButton *>(b.widget());
    return button->icon().pixmap(button->iconSize()).toImage();
}

// Where the panel belongs: centred across, 500 twips above the middle.
QPoint defaultPlace(TestApp &t, const frmAbout &panel)
{
    // Both sizes include the window frames, and the sums are made in twips before going back to
    // pixels, so that the rounding falls as it does in the position being checked. The result is a
    // position inside the main window's client area, to be compared with the sub-window's pos().
    const QSize main = t.app().mainmenu().frameGeometry().size();
    const QSize outer = panel.subWindow()->size();
    return {twipsToPixels(pixelsToTwips(main.width()) / 2 - pixelsToTwips(outer.width()) / 2),
            twipsToPixels(pixelsToTwips(main.height()) / 2 - pixelsToTwips(outer.height()) / 2 - 500)};
}

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data fills the table for its
// namesake, which then runs once per row. Each run builds its own TestApp, so options stored by
// one do not show up in the next.
class TestStartPanel : public QObject {
    Q_OBJECT
private slots:
    // The backup interval's box is wide enough for its digits, and "Every" stops short of it.
    void backupIntervalBoxHoldsItsDigits()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        auto *edit = qobject_cast<QLineEdit *>(p.txtBackup.widget());
        QVERIFY(edit);
        // The least width comes from the widget itself and follows the font in use, so the check
        // does not depend on the fonts of the machine. A failure prints both widths.
        QVERIFY2(edit->width() >= edit->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(edit->width()).arg(edit->minimumSizeHint().width())));
        // QRect::right() is the label's last pixel, so label and box may touch but not share a
        // column. Comparing the two as they stand needs both to have the same parent widget.
        QVERIFY(p.Label2[3]->widget()->geometry().right() < edit->geometry().left());
    }

    // Pins the state that holds without settings: the first box unticked, the other two ticked, an
    // interval of 5. The readers in readersForOtherWindows have to give the same answers for an
    // empty store.
    void opensWithDesignStateWhenNothingIsStored()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        QVERIFY(p.subWindow() && p.subWindow()->isVisible());
        QCOMPARE(p.windowTitle(), QStringLiteral("Main Menu"));
        QCOMPARE(p.chkAutoLoad[0]->Value(), int(CheckBox::Unchecked));
        QCOMPARE(p.chkAutoLoad[1]->Value(), int(CheckBox::Checked));
        QCOMPARE(p.chkAutoLoad[2]->Value(), int(CheckBox::Checked));
        QCOMPARE(p.txtBackup.Text(), QStringLiteral("5"));
        QCOMPARE(p.lblLastBackup.Caption(), QString());
        QCOMPARE(p.lblRev.Caption(), QStringLiteral("5.0g"));
        QCOMPARE(p.lblVersion.Caption(), QStringLiteral(" Ver 5.0g"));
        QCOMPARE(p.cmdPalm[1]->Caption(), QStringLiteral("Brindlecap Tips"));
        QVERIFY(!p.Picture1.Visible());
        QVERIFY(!p.frmTallowmarch.Visible());
        QCOMPARE(p.frmTallowmarch.Top(), 10);
        QVERIFY(!p.Command1.Visible());
        // The interval goes through "" to "5", so the first load leaves " 5" stored; the boxes
        // kept their design state and wrote nothing.
        QCOMPARE(stored(t, QStringLiteral("backup_interval")), QStringLiteral(" 5"));
        // A key is the box's index written as a number, with a blank where a minus sign would
        // stand: " 0" for box 0. Without the blank the lookup would miss in any case and the check
        // would prove nothing.
        for (const char *key : {" 0", " 1", " 2"})
            QCOMPARE(stored(t, QLatin1String(key)), QStringLiteral("<none>"));
        QCOMPARE(p.subWindow()->pos(), defaultPlace(t, p));

        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        // Hovering first puts a hint and its picture into the status area, so that the screenshot
        // shows them. The pictures are for looking at; nothing compares them, and a failed save
        // does not fail the test.
        p.cmdRestore[1]->onMouseMove(0, 0, 0, 0);
        t.app().mainmenu().grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmAbout.png"));
        // Kept for the end, because the icons help covers the panel from here on.
        p.Image2_Click();
        p.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmAbout_icons.png"));
    }

    // A stored number is the box's state plus one: " 1" is unticked and " 2" is ticked. In the
    // rows with zero, a negative number, 9, text or nothing, the box keeps its design state, which
    // is 0 for box 0 and 1 for boxes 1 and 2.
    void storedOptionsSetTheBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("state");
        QTest::newRow("prev ticked") << 0 << " 2" << 1;
        QTest::newRow("prev unticked") << 0 << " 1" << 0;
        QTest::newRow("show unticked") << 1 << " 1" << 0;
        QTest::newRow("show no number") << 1 << "x" << 1;
        QTest::newRow("show empty") << 1 << "" << 1;
        QTest::newRow("auto zero") << 2 << " 0" << 1;
        // Stored without the leading blank, and read as the same number all the same.
        QTest::newRow("auto unticked") << 2 << "1" << 0;
        QTest::newRow("prev out of range") << 0 << " 9" << 0;
        QTest::newRow("show negative") << 1 << "-1" << 1;
    }
    void storedOptionsSetTheBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(int, state);
        TestApp t;
        store(t, StartPanelSettings::optionKey(box), value);
        frmAbout &p = showPanel(t);
        QCOMPARE(p.chkAutoLoad[box]->Value(), state);
    }

    // A click turns the box over and writes the new state plus one at once. Box 0 starts unticked,
    // so two clicks store " 2" and then " 1"; box 1 starts ticked, so its first click stores " 1".
    void clickingABoxStoresItsState()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.chkAutoLoad[0]->userClick();
        QCOMPARE(stored(t, QStringLiteral(" 0")), QStringLiteral(" 2"));
        p.chkAutoLoad[0]->userClick();
        QCOMPARE(stored(t, QStringLiteral(" 0")), QStringLiteral(" 1"));
        p.chkAutoLoad[1]->userClick();
        QCOMPARE(stored(t, QStringLiteral(" 1")), QStringLiteral(" 1"));
        // The reader used at start-up sees the click while the panel is still open, so nothing
        // waits for the panel to close.
        QVERIFY(!StartPanelSettings::ShowStartPanel(t.app().settings()));
    }

    // What is stored is the number the text begins with: "7x" gives 7 and "abc" gives 0. A number
    // that is not negative gets a leading blank, while in "-1" the sign takes that place.
    void typedIntervalIsStoredAsItsNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << "12" << " 12";
        QTest::newRow("no number") << "abc" << " 0";
        QTest::newRow("fraction") << "2.5" << " 2.5";
        QTest::newRow("negative") << "-1" << "-1";
        QTest::newRow("number then text") << "7x" << " 7";
    }
    void typedIntervalIsStoredAsItsNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TestApp t;
        frmAbout &p = showPanel(t);
        // The box opens with 5 in it, and the typed characters would join that digit.
        p.txtBackup.setText(QString());
        p.txtBackup.userType(typed);
        // The conversion goes to the store and not back into the box, so half-typed text is left
        // as the user typed it.
        QCOMPARE(p.txtBackup.Text(), typed);
        QCOMPARE(stored(t, QStringLiteral("backup_interval")), expected);
    }

    // An interval of zero or without a number is replaced by 5 on load, and the 5 is written back.
    // So "abc" typed in the box, which is stored as " 0", comes up as 5 the next time the panel is
    // opened.
    void storedIntervalIsShownOnLoad_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLoad");
        QTest::newRow("seven") << " 7" << "7" << " 7";
        QTest::newRow("zero") << " 0" << "5" << " 5";
        QTest::newRow("no number") << "abc" << "5" << " 5";
        QTest::newRow("empty") << "" << "5" << " 5";
    }
    void storedIntervalIsShownOnLoad()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, afterLoad);
        TestApp t;
        store(t, QStringLiteral("backup_interval"), value);
        frmAbout &p = showPanel(t);
        QCOMPARE(p.txtBackup.Text(), shown);
        QCOMPARE(stored(t, QStringLiteral("backup_interval")), afterLoad);
    }

    // The date is stored before the panel opens, since the label is filled on load; the hint then
    // quotes the same date.
    void lastBackupDateIsShownAndHinted()
    {
        TestApp t;
        StartPanelSettings::setLastBackupDate(t.app().settings(), QStringLiteral("03-14-2024"));
        frmAbout &p = showPanel(t);
        QCOMPARE(p.lblLastBackup.Caption(), QStringLiteral("03-14-2024"));
        // The hover handler is called directly, so the outcome does not depend on where the
        // pointer is on the test machine.
        p.lblLastBackup.onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(),
                 QStringLiteral("The last time you backed up any team data was on 03-14-2024"));
        QCOMPARE(p.imgStatus.Picture(), frmAbout::hintPicture().toImage());
    }

    // Index 2 is left out because its hint changes with the interval;
    // autoHintQuotesTheIntervalWhenHovered covers it. Index 3 has a label but no check box, and
    // its box is the interval's text box.
    void optionHints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("onLabel");
        QTest::addColumn<QString>("hint");
        const QString prev = QStringLiteral("Check to automatically open the last team file when you start Brindlecap");
        const QString show = QStringLiteral("Check if you want this form to appear during Startup or after Exiting a Team");
        const QString every = QStringLiteral("Set the number of new games for the automatic backup interval");
        QTest::newRow("prev box") << 0 << false << prev;
        QTest::newRow("prev label") << 0 << true << prev;
        QTest::newRow("show box") << 1 << false << show;
        QTest::newRow("show label") << 1 << true << show;
        QTest::newRow("every label") << 3 << true << every;
        QTest::newRow("interval box") << 3 << false << every;
    }
    void optionHints()
    {
        QFETCH(int, index);
        QFETCH(bool, onLabel);
        QFETCH(QString, hint);
        TestApp t;
        frmAbout &p = showPanel(t);
        // The casts give the three branches one common type. "show label" picks Label2[1], "show
        // box" picks chkAutoLoad[1], and "interval box", with index 3, picks txtBackup.
        Control &c = onLabel ? static_cast<Control &>(*p.Label2[index])
                             : index == 3 ? static_cast<Control &>(p.txtBackup)
                                          : static_cast<Control &>(*p.chkAutoLoad[index]);
        c.onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(), hint);
        QCOMPARE(p.imgStatus.Picture(), frmAbout::hintPicture().toImage());
    }

    // The hint's text is put together at the moment of the hover. Changing 7 to 9 leaves the shown
    // hint alone, and the next hover quotes 9.
    void autoHintQuotesTheIntervalWhenHovered()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.txtBackup.setText(QStringLiteral("7"));
        p.Label2[2]->onMouseMove(0, 0, 0, 0);
        const QString seven = QStringLiteral("Check to automatically be prompted to backup teams after every 7 new games");
        QCOMPARE(p.lblStatusLine.Caption(), seven);
        p.txtBackup.setText(QStringLiteral("9"));
        QCOMPARE(p.lblStatusLine.Caption(), seven);
        p.chkAutoLoad[2]->onMouseMove(0, 0, 0, 0);
        QVERIFY(p.lblStatusLine.Caption().contains(QStringLiteral("every 9 new games")));
    }

    void commandHintsShowThePairsPicture()
    {
        TestApp t;
        // The hint quotes this path as it stands; no file of that name is needed for a hover.
        t.app().record<ShellState>().RecentTeam1 = QStringLiteral("/teams/Eagles.tmf");
        frmAbout &p = showPanel(t);
        // Commands come as pairs of controls with neighbouring indexes. Hovering over the odd one
        // shows the picture of the even one before it: 1 shows the picture of 0, and 3 that of 2.
        p.cmdOpenPrevious[1]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(), QStringLiteral("Open the previous team file: /teams/Eagles.tmf"));
        QCOMPARE(p.imgStatus.Picture(), pictureOfButton(*p.cmdOpenPrevious[0]));
        p.cmdPracticePlan[3]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(),
                 QStringLiteral("Create a league round robin schedule, track game results and post standings"));
        QCOMPARE(p.imgStatus.Picture(), pictureOfButton(*p.cmdPracticePlan[2]));
        // Guards the comparisons above: if the two pairs had the same picture, a hint with the
        // wrong pair's picture would pass.
        QVERIFY(pictureOfButton(*p.cmdPracticePlan[2]) != pictureOfButton(*p.cmdPracticePlan[0]));
        p.cmdUpdates[0]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(),
                 QStringLiteral("Check brindlecap.example for updated versions of this software"));

        // The focus shows a pair's hint, except on the three previous-team pairs.
        t.app().mainmenu().activateWindow();
        // Focus events reach a control once its window is active. Without this wait SetFocus could
        // go by without the hint being written.
        QVERIFY(QTest::qWaitForWindowActive(&t.app().mainmenu()));
        p.cmdBackup[0]->SetFocus();
        QCOMPARE(p.lblStatusLine.Caption(), QStringLiteral("Backup team data to floppy, USB or other network drive"));
        p.cmdOpenPrevious[2]->SetFocus();
        // The backup hint is still there, which shows that focus on a previous-team button writes
        // nothing.
        QCOMPARE(p.lblStatusLine.Caption(), QStringLiteral("Backup team data to floppy, USB or other network drive"));

        // The title clears the hint and writes the version again.
        p.lblRev.setCaption(QString());
        // The version label was emptied just before, so the text found in it afterwards can only
        // come from this hover.
        p.Label1.onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(), QString());
        QVERIFY(p.imgStatus.Picture().isNull());
        QCOMPARE(p.lblRev.Caption(), QStringLiteral("5.0g"));

        // The icons-help button writes its hint and leaves the icon alone.
        p.Image2.onMouseMove(0, 0, 0, 0);
        QCOMPARE(p.lblStatusLine.Caption(),
                 QStringLiteral("Display Brindlecap Team Form icons and how to navigate the software"));
        // The title's hover had cleared the picture, so an empty one here means that this control
        // set none.
        QVERIFY(p.imgStatus.Picture().isNull());
    }

    void commandsHandOver_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("dialog"); // the title of the first file dialog the command shows
        QTest::newRow("open team") << "cmdOpenTeam1" << false
                                   << "Open an Existing Team File or Archive (do not rename files here)";
        QTest::newRow("new team") << "cmdNewTeam0" << true << "Create a New Team File (do not rename files here)";
        QTest::newRow("backup") << "cmdBackup1" << false << "Select a Team File to Backup";
        QTest::newRow("restore") << "cmdRestore0" << false << "Select team file to RESTORE";
    }
    // A command counts as handed over when its file dialog comes up. The dialog is answered as
    // cancelled, so the command goes no further and exactly one dialog is recorded.
    void commandsHandOver()
    {
        QFETCH(QString, button);
        QFETCH(bool, saving);
        QFETCH(QString, dialog);
        TestApp t;
        frmAbout &p = showPanel(t);
        // The table's rows are made before there is a panel, so they name their button by a text,
        // which is resolved here.
        std::map<QString, CommandButton *> buttons{
            {"cmdOpenTeam1", p.cmdOpenTeam[1].get()},         {"cmdNewTeam0", p.cmdNewTeam[0].get()},
            {"cmdBackup1", p.cmdBackup[1].get()},             {"cmdRestore0", p.cmdRestore[0].get()},
            {"cmdPracticePlan1", p.cmdPracticePlan[1].get()}, {"cmdPracticePlan2", p.cmdPracticePlan[2].get()},
        };
        if (saving)
            t.prompts().answerSave(QString());
        else
            t.prompts().answerOpen(QString());
        // Drops what was recorded while the panel opened, so that the first entry belongs to the
        // click.
        t.prompts().clearShown();
        // at() throws on a misspelled name, where the index operator would add a null pointer and
        // then be called through it.
        buttons.at(button)->userClick();
        QCOMPARE(t.prompts().shown().size(), 1);
        QCOMPARE(t.prompts().shown().first().text, dialog);
        // The ribbon's file buttons come back up; the panel stays.
        QVERIFY(!t.app().mainmenu().GroupPush3D1[0]->Value());
        QVERIFY(!t.app().mainmenu().GroupPush3D1[3]->Value());
        QVERIFY(t.app().existing<frmAbout>());
    }

    // The plan buttons show the planner with the plan type of the button laid out.
    void planButtonsShowThePlanner_data()
    {
        // Button 1 belongs to the first pair and button 2 to the second, so the rows also try both
        // halves of a pair. The type is the index in the planner's list of plan types.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("type");
        QTest::newRow("practice") << 1 << 0;
        QTest::newRow("league") << 2 << 2;
    }
    void planButtonsShowThePlanner()
    {
        QFETCH(int, button);
        QFETCH(int, type);
        TestApp t;
        // Has to come before the click, which hands over to the planner.
        installPlannerSubsystem(t.app());
        frmAbout &p = showPanel(t);
        p.cmdPracticePlan[std::size_t(button)]->userClick();
        frmPlanner *planner = ChildWindow::live<frmPlanner>(t.app());
        QVERIFY(planner);
        QCOMPARE(planner->cmbType.ListIndex(), type);
        // The tab's caption changes with the layout, so this checks that the plan was laid out and
        // not merely chosen in the list.
        QCOMPARE(planner->lblTabs[1]->Caption(), type == 0 ? QStringLiteral("Plan 1") : QStringLiteral("Teams"));
        QVERIFY(t.app().mainmenu().GroupPushForm[Mainmenu::Planner]->Value());
    }

    // The six buttons are three pairs: 0 and 1 open the previous team, 2 and 3 go to the playbook,
    // 4 and 5 to the depth charts. The last two pairs prefer an open team, fall back on the
    // previous one, and warn when there is neither; the first pair then does nothing and says
    // nothing.
    void previousTeamCommands_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("teamOpen");
        QTest::addColumn<QString>("command"); // the team window's command run, "" for none
        QTest::addColumn<bool>("warned");
        QTest::newRow("open previous") << 1 << true << false << "" << false;
        QTest::newRow("no previous team") << 0 << false << false << "" << false;
        QTest::newRow("team already open") << 0 << true << true << "" << false;
        QTest::newRow("playbook opens first") << 2 << true << false << "situation" << false;
        QTest::newRow("playbook on the open team") << 3 << true << true << "situation" << false;
        QTest::newRow("open team, no previous") << 4 << false << true << "scorebook" << false;
        // With no team to work on, the team window must not come up empty.
        QTest::newRow("depth charts without team") << 5 << false << false << "" << true;
        QTest::newRow("playbook without team") << 2 << false << false << "" << true;
    }
    void previousTeamCommands()
    {
        QFETCH(int, index);
        QFETCH(bool, previous);
        QFETCH(bool, teamOpen);
        QFETCH(QString, command);
        QFETCH(bool, warned);
        TestApp t;
        // Without an open team the sample files are merely copied to the data folder, so that it
        // is the clicked command that opens sample.tm.
        if (teamOpen)
            QVERIFY(openTheSampleTeam(t));
        else
            for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
                t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
        // Beside an open team the previous one names a file that is not there: opening it would
        // say so.
        t.app().record<ShellState>().RecentTeam1 =
            !previous ? QString() : t.dataFolder() + (teamOpen ? QStringLiteral("gone.tm") : QStringLiteral("sample.tm"));
        frmAbout &p = showPanel(t);
        if (warned)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Please open a team first"));
        // Opening the sample team may have shown something already; the count below is meant for
        // the click alone.
        t.prompts().clearShown();
        p.cmdOpenPrevious[index]->userClick();
        QCOMPARE(t.prompts().shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(t.prompts().shown().first().style, int(Mb::OK));
            QCOMPARE(t.prompts().shown().first().title, Prompts::programName());
        }
        frmTeamsOpen *team = LiveTeamWindow(t.app());
        // A team window is expected if one was open or the previous team could be opened. For
        // "depth charts without team" both parts are false, so no window may exist.
        QCOMPARE(team != nullptr, teamOpen || (previous && !warned));
        if (team) {
            QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.tm"));
            // The button's Tag carries the name of the command that the team window ran, and is
            // empty when the team was just opened.
            QCOMPARE(team->cmdPrint->Tag(), command);
            // The team window the command went to is in front, of the panel too.
            if (!command.isEmpty()) {
                QMdiSubWindow *frame = ChildWindow::frameOf(team);
                QVERIFY(frame && frame->mdiArea());
                // Qt lists sub-windows in stacking order from the bottom up, so the last is the
                // one in front.
                QCOMPARE(frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), frame);
            }
        }
    }

    // A previous team that cannot be opened any more: after its message the panel is there
    // again to choose from, as after any team close. The team window's load had closed it, and
    // the show that followed found the closing panel, which then went.
    void failedOpenLeavesThePanelShown_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("open previous team") << 1;
        QTest::newRow("playbook designer") << 3;
        QTest::newRow("print depth charts") << 4;
    }
    void failedOpenLeavesThePanelShown()
    {
        QFETCH(int, index);
        TestApp t;
        t.app().record<ShellState>().RecentTeam1 = t.dataFolder() + QStringLiteral("gone.tm");
        frmAbout &p = showPanel(t);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file "));
        p.cmdOpenPrevious[index]->userClick();
        // Lets a panel that is on its way out really go. Otherwise the lookup below could find the
        // dying panel and pass. The reference p may be dead from here on, which is why the panel
        // is looked up again.
        flushDeletes();
        QCoreApplication::processEvents();
        QVERIFY(!LiveTeamWindow(t.app()));
        frmAbout *panel = ChildWindow::live<frmAbout>(t.app());
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->subWindow() && panel->subWindow()->isVisible());
    }

    void updatesOpenTheSupportPageQuietly()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        // The launcher reports failure, as on a machine where no browser opens. The request is
        // still recorded, and the user gets no message about it.
        t.launcher().result = false;
        p.cmdUpdates[1]->userClick();
        QCOMPARE(t.launcher().requests.size(), 1);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("url"));
        QCOMPARE(t.launcher().requests[0].target, frmVista::supportAddress());
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    void iconsHelpCoversThePanelUntilClosed()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        // Moved away first, so that finding it at 0, 0 shows that the click puts it in place.
        p.Picture1.Move(300, 300);
        p.Image2.userClick();
        QVERIFY(p.Picture1.Visible());
        QCOMPARE(p.Picture1.Left(), 0);
        QCOMPARE(p.Picture1.Top(), 0);
        p.GroupPushForm[2]->userClick();
        // The pictured buttons are there to be explained, and a clicked one comes up again at
        // once.
        QVERIFY(!p.GroupPushForm[2]->Value());
        QCOMPARE(p.GroupPushForm[3]->ToolTipText(), QStringLiteral("View Stat Reports"));
        p.Command3.userClick();
        QVERIFY(!p.Picture1.Visible());
        // The tips button is a second way to the same help, and works again after the help was
        // closed.
        p.cmdPalm[0]->userClick();
        QVERIFY(p.Picture1.Visible());
    }

    // The permissions window opens beside the panel; the panel has to survive it.
    void permissionsButtonShowsThePermissionsWindow()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.Command5.userClick();
        frmVista *vista = t.app().existing<frmVista>();
        QVERIFY(vista);
        QVERIFY(vista->isVisible());
        QVERIFY(t.app().existing<frmAbout>());
    }

    // A second use of the menu finds the open panel again: its place and version text are
    // refreshed, its boxes are not. A changed option stored behind its back therefore stays unseen
    // until the panel is closed and reopened.
    void showingAgainMovesBackWithoutReading()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.subWindow()->move(5, 5);
        store(t, QStringLiteral(" 0"), QStringLiteral(" 2"));
        t.app().record<ShellState>().ProgramVersion = QStringLiteral("5.1");
        t.app().mainmenu().menuAbout_Click();
        QCOMPARE(t.app().existing<frmAbout>(), &p);
        QCOMPARE(p.subWindow()->pos(), defaultPlace(t, p));
        QCOMPARE(p.chkAutoLoad[0]->Value(), int(CheckBox::Unchecked));
        QCOMPARE(p.lblVersion.Caption(), QStringLiteral(" Ver 5.1"));
    }

    // Closing deletes the panel, so the next one loads afresh. It finds box 0 as the click stored
    // it, and box 1 as stored while no panel was open.
    void closedPanelReadsTheSettingsAgain()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.chkAutoLoad[0]->userClick();
        p.subWindow()->close();
        flushDeletes();
        QVERIFY(!t.app().existing<frmAbout>());
        store(t, QStringLiteral(" 1"), QStringLiteral(" 1"));
        frmAbout &again = showPanel(t);
        QCOMPARE(again.chkAutoLoad[0]->Value(), int(CheckBox::Checked));
        QCOMPARE(again.chkAutoLoad[1]->Value(), int(CheckBox::Unchecked));

        // Called as a method because the button is hidden; it closes the panel just as the frame
        // does.
        again.Command1_Click();
        flushDeletes();
        QVERIFY(!t.app().existing<frmAbout>());
    }

    // With a frame 4500 twips high the middle is at 2250, less 500 makes 1750. A panel more than
    // 3500 twips high then starts above the client area, and the place is left negative, not moved
    // to 0.
    void shortMainWindowPutsThePanelAboveTheClientArea()
    {
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.resize(twipsToPixels(11000), twipsToPixels(4500));
        main.show();
        frmAbout &p = showPanel(t);
        QCOMPARE(p.subWindow()->pos(), defaultPlace(t, p));
        QVERIFY(p.subWindow()->y() < 0);
    }

    void exitClosesTheMainWindow()
    {
        TestApp t;
        frmAbout &p = showPanel(t);
        p.cmdExit[1]->userClick();
        // The main window is deleted by a posted event too, and the panel with it, so p must not
        // be used after this.
        flushDeletes();
        QVERIFY(!t.app().existing<Mainmenu>());
    }

    void readersForOtherWindows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("remind");
        QTest::addColumn<double>("interval");
        // An empty key means that nothing is stored, which gives the answers for a new user.
        QTest::newRow("nothing stored") << "" << "" << false << true << true << 5.0;
        QTest::newRow("prev ticked") << " 0" << " 2" << true << true << true << 5.0;
        QTest::newRow("show off") << " 1" << " 1" << false << false << true << 5.0;
        QTest::newRow("reminder off") << " 2" << " 1" << false << true << false << 5.0;
        QTest::newRow("interval") << "backup_interval" << " 12" << false << true << true << 12.0;
        QTest::newRow("interval zero") << "backup_interval" << " 0" << false << true << true << 5.0;
    }
    void readersForOtherWindows()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        TestApp t;
        if (!key.isEmpty())
            store(t, key, value);
        // The readers get by with a const store. An interval of zero is read as 5 but not
        // corrected in the store, unlike on the panel's load.
        const SettingsStore &s = t.app().settings();
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no QFETCH.
        QTEST(StartPanelSettings::ReopenLastTeam(s), "reopen");
        QTEST(StartPanelSettings::ShowStartPanel(s), "show");
        QTEST(StartPanelSettings::BackupReminder(s), "remind");
        QTEST(StartPanelSettings::BackupInterval(s), "interval");
    }
};

#include "testmain.h"
// The class has Q_OBJECT in a .cpp file, so the .moc include below is needed for its meta-object
// to be defined.
BRINDLE_TEST(TestStartPanel)
#include "tst_startpanel.moc"
