/*
 * Drives the assistant of the team window, a guided tour that shows a help text for each step,
 * blinks the controls it speaks of and puts the focus where the step is carried out. The tour's
 * state is the Tag of cmdHelpNext[1], which holds the number of the step the next press will show;
 * the status line names that number less one. Tests jump to a step by writing the Tag and pressing
 * Next, then read text, focus, counter and status. Pauses are counted on the test app's clock, and
 * a probe samples the window during them. Further tests cover hover tips and the on-screen
 * keyboard.
 */
#include "clockprobe.h"
#include "teamfixture.h"

#include "platform/numtext.h"
#include "shell/frmstatus.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>

namespace {

// The step number is appended as NumText::Str writes it, with a space where a minus sign would
// stand. Step 0 therefore gives two spaces after the colon, and step -1 only one.
const QString NextItem = QStringLiteral("Hit <Cancel> button or <esc> key to Quit.  <Enter> to Continue. Next Item: ");

// The team window with two players in it, as the team opening leaves it.
frmTeamsOpen &openTeam(TestApp &t)
{
    const QList<PlayerLine> players{
        {QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("555-0142~~Kicker~7")},
        {QStringLiteral("Bravo Baker"), QStringLiteral("2"), QString(), QStringLiteral("555-0142~~Kicker~8")}};
    return putLions(t, players, {.highestNumber = 2});
}

// Also true when a child of the control's widget holds the focus, because a composite widget can
// hand it to an inner one. When no widget has the focus the answer is false.
bool hasFocus(const Control &c)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == c.widget() || c.widget()->isAncestorOf(f));
}

// Gives one digit per control in the order passed, 1 for shown and 0 for hidden, so a single
// string compare checks the whole set. With only the first of three hidden it reads 011.
QString visibility(std::initializer_list<const Control *> controls)
{
    QString seen;
    for (const Control *c : controls)
        seen += c->Visible() ? QLatin1Char('1') : QLatin1Char('0');
    return seen;
}

// Sets the counter so that the next Next shows `step`, and shows it.
void showStep(frmTeamsOpen &w, int step)
{
    // Next takes the step from its own Tag, so writing it here jumps straight there without
    // showing the steps between. The press then leaves the following number behind: after
    // showStep(w, 3) the Tag holds 4.
    w.cmdHelpNext[1]->setTag(NumText::Str(step));
    w.cmdHelpNext_Click(1);
}

// The help texts separate their lines with CR LF. A text without that break comes back whole and
// an empty one stays empty, which the rows for steps -1 and 29 rely on.
QString firstLine(const QString &text)
{
    return text.section(QStringLiteral("\r\n"), 0, 0);
}

} // namespace

// Qt Test runs each private slot as a test, and one that has a matching _data slot once per row. A
// failed QVERIFY or QCOMPARE returns only from the function it stands in, so the checks belong in
// the slots while the helpers above just hand back values.
class TestAssistant : public QObject {
    Q_OBJECT
private slots:
    void firstStartShowsStepZero()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(!w.txtHelp.Visible());
        // Before the first start the Tag is empty, not zero. The click must begin at step 0 from
        // here just as it does from the 0 that Cancel leaves.
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QString());
        // The loading text is gone again by the time cmdHelp_Click returns, so it can only be seen
        // by sampling during the pauses. The probe has to exist before the click for that.
        ClockProbe help(t, [&] { return w.txtHelp.Text(); });

        w.cmdHelp_Click();

        QVERIFY(w.txtHelp.Visible());
        QVERIFY(!w.txtNotes.Visible());
        for (int k = 1; k <= 3; ++k)
            QVERIFY(w.cmdHelpNext[k]->Visible());
        const QString step0 = QStringLiteral("Using Brindlecap Hexamonde\r\n\r\nReady to start Glintwise demo..\r\n\r\n"
                                             "Click [Next] to start");
        // Five pauses of 0.15 seconds; the old text stands through the first two.
        QCOMPARE(t.clock().pausedMs(), 750);
        QCOMPARE(help.looks, QStringList({QStringLiteral("Enter to load help...."), step0}));
        // 75 ticks in 750 ms make one look every 10 ms. The list above still has two entries,
        // because a look that equals the one before it adds nothing.
        QCOMPARE(help.ticks, 75);
        QCOMPARE(w.txtHelp.Text(), step0);
        // The counter already points at step 1 while the status line names step 0, the one on
        // show.
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 1"));
        QCOMPARE(GeneralStatusLine(t.app()), NextItem + " 0");
    }

    void eachStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("blinks");
        QTest::addColumn<int>("pausedMs");
        QTest::addColumn<QString>("text"); // its first line
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("counter"); // afterwards
        // A counter of -100 stands for the usual step + 1. The marker has to lie away from the
        // real values: the row for step -1, for example, ends with a counter of 0.
        auto row = [](int step, QStringList blinks, int ms, const char *text, const char *focus, int counter = -100) {
            QTest::newRow(qPrintable(QStringLiteral("step %1").arg(step)))
                << step << blinks << ms << QString::fromLatin1(text) << QString::fromLatin1(focus)
                << (counter == -100 ? step + 1 : counter);
        };
        // Step 1 has no row, because it blinks main menu buttons one after the other and has a
        // test of its own. Step 0 pauses without a blinking control, since its 750 ms belong to
        // the loading text.
        row(0, {}, 750, "Using Brindlecap Hexamonde", "Next");
        row(2, {}, 0, "Each form uses a combination of MENUS, TEXT FIELDS, COMMAND BUTTONS, LIST BOXES AND CHECK BOXES.",
            "Next");
        row(3, {"txtName"}, 750, "TEXT FIELDS are used to enter your player's data.  To select a text box to enter or "
                                 "change data use the <Tab> key, <Shift><Tab> or click in the box with your Mouse.",
            "Next");
        row(4, {"lstPlayers"}, 750, "LIST BOXES contain multiple records which can be selected for viewing/editing.  Use "
                                    "the up and down arrows on the keyboard to scroll thru players or click on any "
                                    "player's name with your mouse.",
            "Next");
        row(5, {"cmdAddPlayer"}, 750, "COMMAND BUTTONS are used to execute specific tasks.", "Next");
        row(6, {"cmdSavePlayer"}, 750, "The SAVE Button stores the new or edited player data to the disk", "Next");
        row(7, {"cmdDeletePlayer"}, 750, "The DELETE Button removes a player from the team. This choice should only be "
                                         "used if a player did not play in any games",
            "Next");
        row(8, {"cmdRoster"}, 750, "The [ROSTER] Button lists the team roster in a text editor where it can be viewed, "
                                   "changed or printed",
            "Next");
        // Two controls blink together here, so the one look expected during the pause is 00.
        row(9, {"cmdStats", "cmdTeamStats"}, 750, "The [PLAYER] Button calculates stats for the selected player.", "Next");
        row(10, {"VScrollG"}, 750, "The UP and DOWN scroll bar changes the selected player's position in the default "
                                   "player order.",
            "Next");
        row(11, {"cmdTeamClose"}, 750, "The [EXIT] Team button checks for unsaved data, closes the current team and "
                                       "returns to the Main Menu",
            "Next");
        row(12, {"imgTab2"}, 750, "The [Line up] Tab brings up a field layout screen where you can drag and drop your "
                                  "players on the field for game planning. [playbook] brings up an animated play editor "
                                  "to develop game plays",
            "Next");
        row(13, {"lblTeamStats1", "lblTeamStats5"}, 750, "This is your team's overall record including wins, losses, "
                                                         "ties, team averages and total points scored and total points "
                                                         "given up.  Each will be calculated automatically based on game "
                                                         "data",
            "Next");
        row(14, {"lblTeamStats0"}, 750, "This is total # of active players.", "Next");
        row(15, {}, 0, "Ready to Enter Team Name and Player information", "Next");
        row(16, {"txtTeam"}, 750, "Enter or Edit the Team Name", "txtTeam");
        row(17, {"txtTeamYear"}, 750, "Enter/Edit the year of the season", "txtTeamYear");
        row(18, {"txtInnings"}, 750, "Enter/Edit the number of point give for a kicked extra point and a RUN for extra "
                                     "point",
            "txtInnings");
        row(19, {"cmdAddPlayer"}, 750, "Ready to Add Players to Team", "cmdAddPlayer");
        row(20, {"txtName"}, 750, "Enter player's name", "txtName");
        row(21, {"txtAddress"}, 750, "Enter player's mailing address", "txtAddress");
        row(22, {"txtCity"}, 750, "Enter City", "txtCity");
        row(23, {"txtState"}, 750, "Enter State", "txtState");
        row(24, {"txtZip"}, 750, "Enter Zip code", "txtZip");
        row(25, {"txtPhone"}, 750, "Enter Phone #", "txtPhone");
        // The panel blinks, but the focus goes to the box cmbPosition.
        row(26, {"PanelPosition"}, 750, "Select Position", "cmbPosition");
        row(27, {"cmdSavePlayer"}, 750, "Press Save Player", "cmdSavePlayer");
        // The last step sets the counter back to 19 instead of 29, so pressing Next repeats steps
        // 19 to 28, from Add to Save, for the next player.
        row(28, {"cmdAddPlayer"}, 750, "Congratulations!", "cmdAddPlayer", 19);
        // Numbers outside 0 to 28 empty the help text without a blink or a pause, and the counter
        // still advances: to 0 after -1 and to 30 after 29.
        row(-1, {}, 0, "", "Next");
        row(29, {}, 0, "", "Next");
    }
    void eachStep()
    {
        QFETCH(int, step);
        QFETCH(QStringList, blinks);
        QFETCH(int, pausedMs);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(int, counter);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp_Click(); // step 0
        // The start at step 0 has already paused 750 ms, so only the difference from here belongs
        // to the step under test.
        const qint64 before = t.clock().pausedMs();
        std::vector<Control *> blinking;
        for (const QString &name : blinks)
            blinking.push_back(&controlNamed(t, w, name));
        // One that was hidden before blinks too, and is visible afterwards.
        if (!blinking.empty())
            blinking.back()->setVisible(false);
        // The probe reads the vector by reference, so the vector is declared first and outlives
        // it.
        ClockProbe probe(t, [&] {
            QString seen;
            for (Control *c : blinking)
                seen += c->Visible() ? QLatin1Char('1') : QLatin1Char('0');
            return seen;
        });

        showStep(w, step);

        QCOMPARE(t.clock().pausedMs() - before, qint64(pausedMs));
        if (!blinking.empty()) {
            // A single entry of zeros means the controls were hidden at each look and were shown
            // again without a further pause. Step 3 gives 0, step 9 gives 00.
            QCOMPARE(probe.looks, QStringList({QString(int(blinking.size()), QLatin1Char('0'))}));
            for (Control *c : blinking)
                QVERIFY(c->Visible());
        }
        QCOMPARE(firstLine(w.txtHelp.Text()), text);
        QVERIFY2(hasFocus(controlNamed(t, w, focus)), qPrintable(focus));
        QCOMPARE(NumText::Val(w.cmdHelpNext[1]->Tag()), double(counter));
        // Comparing the number alone would accept any spacing; this also pins the text form, such
        // as a space and 4 after step 3.
        QCOMPARE(w.cmdHelpNext[1]->Tag(), NumText::Str(counter));
        // The status follows the counter, not the step shown: step 28 leaves 19 and reads 18, step
        // -1 leaves 0 and reads -1.
        QCOMPARE(GeneralStatusLine(t.app()), NextItem + NumText::Str(counter - 1));
    }

    void windowButtonsBlinkInTurn()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        const Control &team = *main.GroupPushForm[Mainmenu::Team];
        const Control &game = *main.GroupPushForm[Mainmenu::Game];
        const Control &stats = *main.GroupPushForm[Mainmenu::Stats];
        // Starting with one button hidden shows that the step ends with all three visible,
        // whatever they were before.
        main.GroupPushForm[Mainmenu::Stats]->setVisible(false);
        ClockProbe probe(t, [&] { return visibility({&team, &game, &stats}); });
        showStep(w, 1);
        // Each pass hides the three one after the other, 0.1 seconds apart, then shows them all.
        QCOMPARE(t.clock().pausedMs(), 1500);
        // Five passes of three 100 ms pauses make the 1500 ms. Pass 1 starts from 110: hiding Team
        // gives 010, hiding Game gives 000, and hiding Stats changes nothing, so it adds no look.
        // Later passes start with all three shown and add 011, 001 and 000 each, 2 + 4 * 3 = 14
        // looks in total. 111 is never seen, because no pause falls between showing them all and
        // hiding the first again.
        QStringList expected{"010", "000"}; // the first pass: the Stats button was hidden already
        for (int pass = 2; pass <= 5; ++pass)
            expected << "011" << "001" << "000";
        QCOMPARE(probe.looks, expected);
        QVERIFY(team.Visible() && game.Visible() && stats.Visible());
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Brindlecap consists of:"));
        QVERIFY(main.isVisible());
    }

    void stepTexts()
    {
        // eachStep compares first lines only, so a few texts are checked here in full, line breaks
        // and double spaces included. No window is needed for that.
        QCOMPARE(frmTeamsOpen::assistantStepText(5),
                 QStringLiteral("COMMAND BUTTONS are used to execute specific tasks.\r\n\r\nThe ADD button adds new players "
                                "to the team. \r\n\r\nClick on button or press <alt>+<Underlined letter> to activate"));
        QCOMPARE(frmTeamsOpen::assistantStepText(25),
                 QStringLiteral("Enter Phone #\r\nHit <enter>  when complete\r\n\r\nHint: You can enter more than 1 "
                                "number.\r\nexample:\r\nwk 555-0142 home 555-0187"));
        QCOMPARE(frmTeamsOpen::assistantStepText(28),
                 QStringLiteral("Congratulations!\r\nYou can now enter player data.  Press the Add button to continue\r\n"
                                "Hit <Next> to continue <esc> to hide the assistant"));
        QVERIFY(frmTeamsOpen::assistantStepText(-1).isEmpty());
        QVERIFY(frmTeamsOpen::assistantStepText(29).isEmpty());
    }

    // --- moving back and on ---

    void backAndRepeat_data()
    {
        QTest::addColumn<int>("shown"); // the step last shown
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("nextShown"); // -1000: none, the help box emptied
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("status");
        // Back shows the counter less 2. Step 0 leaves the counter at 1, so Back arrives at -1,
        // which has no text.
        QTest::newRow("back at step 0") << 0 << 2 << -1 << "Next" << "-1";
        QTest::newRow("back at step 20") << 20 << 2 << 19 << "cmdAddPlayer" << " 19";
        QTest::newRow("next after step 28") << 28 << 1 << 19 << "cmdAddPlayer" << " 19";
        // The counter stands at 19 after step 28, so Back shows 17 and not 27.
        QTest::newRow("back after step 28") << 28 << 2 << 17 << "txtTeamYear" << " 17";
    }
    void backAndRepeat()
    {
        QFETCH(int, shown);
        QFETCH(int, press);
        QFETCH(int, nextShown);
        QFETCH(QString, focus);
        QFETCH(QString, status);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp_Click();
        showStep(w, shown);
        w.cmdHelpNext_Click(press);
        QCOMPARE(w.txtHelp.Text(), frmTeamsOpen::assistantStepText(nextShown));
        QVERIFY2(hasFocus(controlNamed(t, w, focus)), qPrintable(focus));
        QCOMPARE(GeneralStatusLine(t.app()), NextItem + status);
        // The tour must be able to leave the emptied box: step -1 set the counter to 0, so Next
        // shows step 0 again.
        if (nextShown == -1) {
            QVERIFY(w.txtHelp.Text().isEmpty());
            w.cmdHelpNext_Click(1);
            QCOMPARE(w.txtHelp.Text(), frmTeamsOpen::assistantStepText(0));
        }
    }

    void afterStep28TheStatusNamesStep18()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        showStep(w, 28);
        // 19 - 1 gives 18, although the box still holds the text of step 28.
        QCOMPARE(GeneralStatusLine(t.app()), NextItem + " 18");
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 19"));
    }

    void helpImageMovesItOnWhileItShows()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp.userClick();
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 1"));
        // While the help box is visible the same image acts like Next, so the counter goes from 1
        // to 2 instead of the tour starting over.
        w.cmdHelp.userClick();
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Brindlecap consists of:"));
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 2"));
        w.cmdHelpNext[1]->userClick();
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 3"));
        // Step 2 left the counter at 3, so Back shows 3 - 2 = 1.
        w.cmdHelpNext[2]->userClick();
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Brindlecap consists of:"));
    }

    void cancelHidesAndStartsAgainAtStepZero()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdHelp_Click();
        // This leaves 13 in the counter, so the later start at step 0 proves that Cancel reset it.
        showStep(w, 12);
        w.cmdHelpNext[3]->userClick();
        QVERIFY(!w.txtHelp.Visible());
        QVERIFY(w.txtNotes.Visible());
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!w.cmdHelpNext[k]->Visible());
        // Cancel leaves a plain 0 without the leading space that the steps write, so a text
        // compare must tell the two forms apart.
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral("0"));

        // Enter in a box goes to the boxes again.
        int key = 13;
        // The key goes in by reference; a 13 that comes back unchanged means Enter was not
        // swallowed.
        w.FilterRosterKey(key);
        QCOMPARE(key, 13);

        w.cmdHelp_Click();
        QCOMPARE(w.txtHelp.Text(), frmTeamsOpen::assistantStepText(0));
        QVERIFY(w.txtHelp.Visible());
        QVERIFY(!w.txtNotes.Visible());
    }

    void escapeHidesItOnlyWhileItShows()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        // The key events below go to the focus widget, which would be null if nothing in the
        // window had the focus.
        w.txtName.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.txtHelp.Visible());
        QVERIFY(w.txtNotes.Visible());

        w.cmdHelp_Click();
        QVERIFY(w.txtHelp.Visible());
        // The focus widget is asked for again, because starting the assistant can move the focus
        // away from txtName.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.txtHelp.Visible());
        QVERIFY(w.txtNotes.Visible());
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral("0"));
    }

    void helpBoxTakesNoTyping()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp_Click();
        const QString shown = w.txtHelp.Text();
        w.txtHelp.SetFocus();
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Press to activate the Brindlecap Team form assistant"));
        // Letters, Backspace and Delete cover both adding and removing text. Delete is sent as a
        // key because it is not a typed character here.
        w.txtHelp.userType(QStringLiteral("abc\b"));
        w.txtHelp.userKey(Qt::Key_Delete);
        QCOMPARE(w.txtHelp.Text(), shown);
        int key = 'x';
        // The handler refuses a character by setting the key to 0, which the caller sees through
        // the reference.
        w.txtHelp_KeyPress(key);
        QCOMPARE(key, 0);
    }

    // The tour and the data entry run together: Enter in the field, Add and Save move it on.
    void enterAddAndSaveMoveItOn()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp_Click();
        // Through the first steps the focus stands on Next, and Enter presses it.
        showStep(w, 3);
        QVERIFY(hasFocus(*w.cmdHelpNext[1]));
        const QString third = w.txtHelp.Text();
        // Step 3 left the counter at 4, so Enter shows step 4 and leaves 5.
        w.cmdHelpNext[1]->userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QVERIFY(w.txtHelp.Text() != third);
        QCOMPARE(w.cmdHelpNext[1]->Tag().trimmed(), QStringLiteral("5"));
        showStep(w, 16);
        QVERIFY(hasFocus(w.txtTeam));
        // Enter in the field has the effect of Next: step 16 gives way to 17 and the focus moves
        // on to the year.
        w.txtTeam.userType(QStringLiteral("\r"));
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Enter/Edit the year of the season"));
        QVERIFY(hasFocus(w.txtTeamYear));

        // Enter on Add, as the step says, adds: the shown player leaves the boxes.
        showStep(w, 19);
        // Read before Add, so that the comparison at the end spans both Add and Save.
        const QStringList before = roster(w);
        QVERIFY(hasFocus(w.cmdAddPlayer));
        w.cmdAddPlayer.userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Enter player's name"));
        QVERIFY(hasFocus(w.txtName));
        QCOMPARE(w.txtName.Text(), QString());
        // The final Enter moves the tour from step 20 to 21 and must not become part of the name.
        w.txtName.userType(QStringLiteral("Charlie Cole\r"));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Charlie Cole"));
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Enter player's mailing address"));
        QVERIFY(hasFocus(w.txtAddress));

        // Enter on Save saves him as a new player; everyone before stays.
        showStep(w, 27);
        QVERIFY(hasFocus(w.cmdSavePlayer));
        // The answer has to be in place before the key press, because the question comes up while
        // Save is still handling it.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Charlie Cole>"));
        w.cmdSavePlayer.userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCOMPARE(firstLine(w.txtHelp.Text()), QStringLiteral("Congratulations!"));
        QVERIFY(hasFocus(w.cmdAddPlayer));
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 19"));
        const QStringList after = roster(w);
        // One more entry, every old one still present and exactly one containing the new name:
        // together these rule out that Save replaced the player shown before.
        QCOMPARE(after.size(), before.size() + 1);
        for (const QString &name : before)
            QVERIFY(after.contains(name));
        QVERIFY(after.filter(QStringLiteral("Charlie Cole")).size() == 1);
    }

    void tips()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Help3D1 switches the tips. While it is off both handlers must leave the caption alone,
        // and clearing the caption first keeps older text from hiding a change.
        t.app().mainmenu().Help3D1->setValueQuiet(false);
        w.lblStatusLine.setCaption(QString());
        w.cmdHelp_MouseMove();
        w.Image4_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(), QString());
        t.app().mainmenu().Help3D1->setValueQuiet(true);
        w.cmdHelp_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(),
                 QStringLiteral("Run a quick tutoral on using Brindlecap and how to enter new players"));
        w.Image4_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(),
                 QStringLiteral("Click here to autodial the phone number ( you must have a modem )"));
    }

    // --- the on-screen keyboard ---

    void onScreenKeyboard_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("started");
        // Only a full path starts a program. A bare name and a relative path are treated like no
        // setting and end in the same status message.
        QTest::newRow("none set up") << "" << false;
        QTest::newRow("a bare name") << "onboard" << false;
        QTest::newRow("relative") << "bin/onboard" << false;
        QTest::newRow("full path") << "/usr/bin/onboard" << true;
    }
    void onScreenKeyboard()
    {
        QFETCH(QString, setting);
        QFETCH(bool, started);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The first row saves nothing, so it tests a setting that is absent.
        if (!setting.isEmpty())
            t.app().settings().SaveSetting(QStringLiteral("Brindlecap"), QStringLiteral("Programs"),
                                           QStringLiteral("OnScreenKeyboard"), setting);
        w.lblStatusLine.setCaption(QString());
        w.pctKeyboard_Click(1);
        // A refused setting must leave no request at all in the launcher.
        QCOMPARE(t.launcher().requests.size(), started ? 1 : 0);
        if (started) {
            QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("program"));
            QCOMPARE(t.launcher().requests[0].target, setting);
            QVERIFY(t.launcher().requests[0].arguments.isEmpty());
            QCOMPARE(w.lblStatusLine.Caption(), QString());
        } else {
            QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("No on-screen keyboard is set up"));
        }
    }

    void screenshot()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.cmdHelp_Click();
        // The blink is over when showStep returns, so txtName is visible in the picture.
        showStep(w, 20);
        // Saving does not create missing directories and would return false.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen_assistant.png")));
    }
};

#include "testmain.h"
// The moc output is included at the end because the Q_OBJECT class is defined in this source file,
// and the generated code needs its full definition first.
BRINDLE_TEST(TestAssistant)
#include "tst_assistant.moc"
