/*
 * Drives the live game worksheet as a user would, pressing its buttons, spinners and period
 * choices, and reads the results back from captions, tags, boxes, the event grid and the settings
 * file. Time is simulated: the clock and the camera timer move when a test advances the fixture's
 * clock, so exact readings can be expected. Questions are answered ahead, which means that a test
 * queues the answers in the order the prompts will appear before it makes the click that raises
 * them. The controls' tags carry state between the parts, such as the saved set time, the reading
 * at which a drive began and the command for the video. A test opens its worksheet from its own
 * fixture and closes it at the end.
 */
#include "livefixture.h"
#include "liveplays.h"

#include "live/frmmediaplayer.h"
#include "live/worksheetsettings.h"
#include "platform/mediaplayer.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The worksheet's game clock with its buttons and spinners, the camera timer and the video
// button, the periods, the down box and the time-outs.

namespace {
// The background of a stopped clock; a running one is white.
const QColor Grey(0xC0, 0xC0, 0xC0);
const QColor White(0xFF, 0xFF, 0xFF);

// Reads the running state from the button's colour, the sign the user sees. The colour is taken
// live from the worksheet, so the helper can be asked before and after a click.
bool clockRuns(frmLiveGame &w)
{
    return w.cmdClock[0]->BackColor() != Grey;
}

QString settingsPath(LiveFixture &l)
{
    return l.path(QStringLiteral("sample.clk"));
}

QString settingsLine1(LiveFixture &l)
{
    return readWorksheetSettings(settingsPath(l)).settings.clockSetTime;
}

// Saves the clock's reading as the set time, answering Yes.
void saveSetTime(LiveFixture &l, frmLiveGame &w, const QString &reading)
{
    w.lblTime.setCaption(reading);
    // The answer is queued before the click because the question comes up, and is answered, inside
    // userClick. The text is only the beginning of the message, which goes on with a note.
    l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to save the current time ?"));
    w.cmdClock[1]->userClick();
}
} // namespace

// The slots do not depend on each other, as each makes its own LiveFixture. Slots ending in _data
// supply the rows for the slot of the same name.
class TestLiveClock : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Objects given up with deleteLater by the test before are destroyed here, since deferred
        // deletes otherwise wait for an event loop to handle them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The countdown from the reading it started at: a beep as each of the last ten seconds
    // passes, six at zero, and the clock stopped there.
    void countsDown_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("running");
        // The reading is the time left with the fraction dropped: after 100 ms 4.9 seconds remain,
        // so 0:05 turns to 0:04 at the first tick and stays there up to 1000 ms.
        QTest::newRow("first tick") << "0:05" << 100 << "0:04" << 1 << true;
        QTest::newRow("one second") << "0:05" << 1000 << "0:04" << 1 << true;
        QTest::newRow("the next second") << "0:05" << 1100 << "0:03" << 2 << true;
        // With 0.1 second left the clock already shows 0:00 but still runs. The beeps so far came
        // at 4, 3, 2, 1 and 0, which makes 5.
        QTest::newRow("just before zero") << "0:05" << 4900 << "0:00" << 5 << true;
        // The end adds six beeps to the five already heard, so 11 in all, and stops the clock. The
        // next row shows that no more follow.
        QTest::newRow("zero") << "0:05" << 5000 << "0:00" << 11 << false;
        QTest::newRow("stays at zero") << "0:05" << 9000 << "0:00" << 11 << false;
        // Exactly ten seconds left is still silent; the first beep comes in the row below, when
        // the reading drops to 0:09.
        QTest::newRow("quiet above ten seconds") << "0:30" << 20000 << "0:10" << 0 << true;
        QTest::newRow("first beep at nine") << "0:30" << 20100 << "0:09" << 1 << true;
        QTest::newRow("minutes") << "10:00" << 61000 << "8:59" << 0 << true;
        // An empty caption counts as zero, so the first tick gives the six closing beeps and none
        // of the countdown ones.
        QTest::newRow("an unreadable clock ends at once") << "" << 100 << "0:00" << 6 << false;
    }
    void countsDown()
    {
        QFETCH(QString, start);
        QFETCH(int, ms);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblTime.setCaption(start);
        w.cmdClock[0]->userClick();
        // The button shows the running state straight after the click, before any time has passed.
        QVERIFY(clockRuns(w));
        QCOMPARE(w.cmdClock[0]->Caption(), QStringLiteral("&Stop"));
        // Button 4 is the second clock button and has to change along with button 0.
        QCOMPARE(w.cmdClock[4]->Caption(), QStringLiteral("&Stop"));
        QCOMPARE(w.cmdClock[4]->BackColor(), White);
        QCOMPARE(w.Picture1.BackColor(), White);
        QCOMPARE(w.ClockNotStarted, 0);
        // Moves the simulated clock and lets the timers due in that span fire, so nothing really
        // waits.
        l.f.t.clock().advance(ms);
        QTEST(w.lblTime.Caption(), "shown");
        QTEST(l.prompts().beeps(), "beeps");
        QTEST(clockRuns(w), "running");
        // Only rows in which the clock ran out get here: both buttons and the picture must look
        // stopped, and the command in the clock's tag must be the one a manual stop leaves.
        if (!clockRuns(w)) {
            QCOMPARE(w.cmdClock[0]->Caption(), QStringLiteral("Clock"));
            QCOMPARE(w.cmdClock[4]->BackColor(), Grey);
            QCOMPARE(w.Picture1.BackColor(), Grey);
            QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media"));
        }
        l.closeWorksheet();
    }

    // Stopping keeps the reading; the next start counts on from it. The clock label and the
    // second clock button press the same switch.
    void restartsFromTheReading()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblTime.setCaption(QStringLiteral("7:31"));
        // A click on the clock label is the third way to start the clock, beside buttons 0 and 4.
        w.lblTime.userClick();
        l.f.t.clock().advance(3000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("7:28"));
        w.cmdClock[0]->userClick();
        QVERIFY(!clockRuns(w));
        // Ten seconds pass while the clock is stopped and must not be taken off at the next start.
        l.f.t.clock().advance(10000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("7:28"));
        w.cmdClock[4]->userClick();
        QVERIFY(clockRuns(w));
        // Starting stores the current reading in button 0's tag, and the countdown is measured
        // from there: 7:28 less 2 seconds gives 7:26.
        QCOMPARE(w.cmdClock[0]->Tag(), QStringLiteral("7:28"));
        l.f.t.clock().advance(2000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("7:26"));
        QCOMPARE(l.prompts().beeps(), 0);
        l.closeWorksheet();
    }

    // A loaded video starts and pauses with the clock; stopping always leaves "Media".
    void clockCarriesTheVideo()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // "Play" on button 5 stands for a loaded video that is paused. The tag is set by hand, so
        // no video window is needed here.
        w.cmdClock[5]->setTag(QStringLiteral("Play"));
        w.cmdClock[0]->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("||"));
        QCOMPARE(w.cmdClock[5]->Caption(), QStringLiteral("||"));
        // The clock's tag is where the command for the video is left, and "Media Play" is the one
        // given when the clock starts it.
        QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media Play"));
        w.cmdClock[0]->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Play"));
        QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media"));
        // "On" belongs to the camera timer and not to a video, so starting the clock must change
        // neither the button nor the command. The command is emptied first to make any change
        // visible.
        w.cmdClock[5]->setTag(QStringLiteral("On"));
        w.lblTime.setTag(QString());
        w.cmdClock[0]->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        QVERIFY(w.lblTime.Tag().isEmpty());
        w.cmdClock[0]->userClick();
        QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media"));
        l.closeWorksheet();
    }

    // Time keeps the reading shown, running or not, in the window and on line 1 of the
    // settings file; No keeps everything.
    void timeSavesTheReading()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // With no file at the start, the check after No can simply ask whether one has appeared.
        QFile::remove(settingsPath(l));
        w.lblTime.setCaption(QStringLiteral("9:00"));
        w.cmdClock[0]->userClick();
        // After 2.5 seconds 8:57.5 is left, and the reading to be saved is 8:57.
        l.f.t.clock().advance(2500);
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to save the current time ?"));
        w.cmdClock[1]->userClick();
        QVERIFY(!QFile::exists(settingsPath(l)));
        // The tag may hold an earlier set time, so the check is only that the new reading has not
        // been taken over.
        QVERIFY(w.cmdClock[1]->Tag() != QLatin1String("8:57"));

        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to save the current time ?"));
        w.cmdClock[1]->userClick();
        const auto &asked = l.prompts().shown().last();
        QCOMPARE(asked.text, QStringLiteral("Ok to save the current time ?\n\nNote: this time will be used each time "
                                            "you press the re(SET) button"));
        QCOMPARE(asked.title, QStringLiteral("Save Clock Settings"));
        QCOMPARE(w.cmdClock[1]->Tag(), QStringLiteral("8:57"));
        QCOMPARE(settingsLine1(l), QStringLiteral("8:57"));
        // Saving the time writes the complete settings file of 23 lines, even though none existed
        // before.
        QCOMPARE(linesOf(settingsPath(l)).size(), 23);
        QVERIFY(clockRuns(w));
        // Saving must not disturb the running clock: 3.5 seconds have gone since 9:00, so 8:56.5
        // is left and 8:56 is shown.
        l.f.t.clock().advance(1000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("8:56"));
        l.closeWorksheet();
    }

    // A settings file that cannot be written is named in a message; the set time stands.
    void timeSaysWhenItCannotWrite()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QFile::remove(settingsPath(l));
        // A folder under the file's name makes it impossible to write the file there.
        QVERIFY(QDir().mkpath(settingsPath(l)));
        w.lblTime.setCaption(QStringLiteral("11:00"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to save the current time ?"));
        // A second answer waits for the failure message, which has to name the path. It is used up
        // only if that message really appears, which the check for pending answers confirms.
        l.prompts().answerMsg(Answer::OK, QStringLiteral("could not be saved to ") + settingsPath(l));
        w.cmdClock[1]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(w.cmdClock[1]->Tag(), QStringLiteral("11:00"));
        // The folder is taken away before the worksheet closes, so closing finds the path free
        // again.
        QVERIFY(QDir(settingsPath(l)).removeRecursively());
        l.closeWorksheet();
    }

    // Set asks with the note that fits the carried possession time and resets the clock and
    // the drive's time to the saved reading; No keeps everything.
    void setResetsTheClock_data()
    {
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("driveAfter");
        // Without a carried time the drive restarts at "0". The text counts here and not the
        // amount: "0:0" in the last row is a carried time and gets the other note.
        QTest::newRow("no carried time") << "" << "Note: any running time of possession will be reset" << "0";
        QTest::newRow("carried time") << "2:45" << "Note: running possession time will continue into this quarter"
                                      << "2:45";
        QTest::newRow("carried nothing yet") << "0:0"
                                             << "Note: running possession time will continue into this quarter"
                                             << "0:0";
    }
    void setResetsTheClock()
    {
        QFETCH(QString, carried);
        QFETCH(QString, note);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // Saves 8:00 first, so that Set has a known reading to go back to.
        saveSetTime(l, w, QStringLiteral("8:00"));
        // Label10 holds the possession time carried in from an earlier period, and Label8's tag
        // the clock reading at which the drive began. Both go in before the clock, because a
        // change of the clock works out the drive's time from them.
        w.Label10.setCaption(carried);
        w.Label8.setTag(QStringLiteral("5:00"));
        w.lblTime.setCaption(QStringLiteral("3:10"));
        // Taken after the clock was set, so this is the computed time: 5:00 less 3:10 is 1:50,
        // plus any carried time, for example 4:35 with 2:45.
        const QString drive = w.Label8.Caption();

        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.cmdClock[2]->userClick();
        QCOMPARE(l.prompts().shown().last().text, QStringLiteral("Ok to reset the clock ?\n\n") + note);
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("Reset Clock"));
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("3:10"));
        QCOMPARE(w.Label8.Tag(), QStringLiteral("5:00"));
        QCOMPARE(w.Label8.Caption(), drive);

        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.cmdClock[2]->userClick();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("8:00"));
        // The drive's start moves with the clock. If it stayed at 5:00, the drive would at once
        // show the three minutes between 5:00 and 8:00.
        QCOMPARE(w.Label8.Tag(), QStringLiteral("8:00"));
        QTEST(w.Label8.Caption(), "driveAfter");
        // The carried time itself is not used up by the reset, as the drive goes on adding it.
        QCOMPARE(w.Label10.Caption(), carried);
        QVERIFY(!clockRuns(w));
        l.closeWorksheet();
    }

    // A new game carries no possession time: its first Set says the running time is reset.
    void firstSetOfANewGame()
    {
        LiveFixture l;
        // Without the game's file the worksheet opens as a new game.
        QFile::remove(l.path(QStringLiteral("sample.l1")));
        frmLiveGame &w = l.open(1);
        // The label has to be empty and not "0:0", since a text of zero would already choose the
        // note about continuing time.
        QVERIFY(w.Label10.Caption().isEmpty());
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.cmdClock[2]->userClick();
        QCOMPARE(l.prompts().shown().last().text,
                 QStringLiteral("Ok to reset the clock ?\n\nNote: any running time of possession will be reset"));
        l.closeWorksheet();
    }

    // A reset while the clock runs counts down from the new reading.
    void setWhileRunningHolds()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        saveSetTime(l, w, QStringLiteral("8:00"));
        w.lblTime.setCaption(QStringLiteral("3:10"));
        w.cmdClock[0]->userClick();
        l.f.t.clock().advance(1000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("3:09"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.cmdClock[2]->userClick();
        QVERIFY(clockRuns(w));
        // The countdown must take 8:00 as its new starting point. Had it gone on from 3:10, the
        // clock would fall back to 3:08 at this tick.
        l.f.t.clock().advance(1000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("7:59"));
        // Drive times are written without a leading zero in the seconds, so one second is "0:1".
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0:1"));
        l.closeWorksheet();
    }

    // Without a readable settings file Set takes the set time kept in the window, and the usual
    // period length when there is none.
    void setWithoutASettingsFile_data()
    {
        QTest::addColumn<QString>("setTime");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the kept set time") << "11:00" << "11:00";
        QTest::newRow("no set time") << "" << "12:00";
    }
    void setWithoutASettingsFile()
    {
        QFETCH(QString, setTime);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QFile::remove(settingsPath(l));
        // The folder in the file's place means that Set cannot read a saved time and has to fall
        // back.
        QVERIFY(QDir().mkpath(settingsPath(l)));
        // The kept set time lives in the tag of button 1; emptying it leaves the usual 12:00 as
        // the last resort.
        w.cmdClock[1]->setTag(setTime);
        w.lblTime.setCaption(QStringLiteral("3:10"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.cmdClock[2]->userClick();
        QTEST(w.lblTime.Caption(), "shown");
        // The drive's start must follow whichever reading was chosen, or the drive time checked
        // next would not be "0".
        QTEST(w.Label8.Tag(), "shown");
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0"));
        QVERIFY(QDir(settingsPath(l)).removeRecursively());
        l.closeWorksheet();
    }

    // The drive's time of possession follows every change of the clock.
    void driveTimeFollowsTheClock_data()
    {
        QTest::addColumn<QString>("driveStart");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("driveTime");
        QTest::newRow("into the drive") << "10:00" << "7:45" << "" << "2:15";
        // 10:00 less 7:45 is 2:15, and the carried 2:45 brings it to five minutes, written "5:0".
        QTest::newRow("with carried time") << "10:00" << "7:45" << "2:45" << "5:0";
        // The distance between the two readings counts whichever is larger, so a clock turned up
        // by 20 seconds gives 0:20 and not a negative time.
        QTest::newRow("clock set above the start") << "5:00" << "5:20" << "" << "0:20";
        // An empty start counts as zero, and the distance from there to 0:30 is 0:30.
        QTest::newRow("no start") << "" << "0:30" << "" << "0:30";
    }
    void driveTimeFollowsTheClock()
    {
        QFETCH(QString, driveStart);
        QFETCH(QString, carried);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // Start and carried time come first, because it is the change of the clock's caption that
        // triggers the calculation.
        w.Label8.setTag(driveStart);
        w.Label10.setCaption(carried);
        QFETCH(QString, clock);
        w.lblTime.setCaption(clock);
        QTEST(w.Label8.Caption(), "driveTime");
        l.closeWorksheet();
    }
    void driveTimeRunsWithTheClock()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblTime.setCaption(QStringLiteral("10:00"));
        w.Label8.setTag(QStringLiteral("10:00"));
        w.Label10.setCaption(QString());
        w.cmdClock[0]->userClick();
        // 65 seconds off 10:00 leaves 8:55, and the same 65 seconds appear in the drive as "1:5".
        l.f.t.clock().advance(65000);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("8:55"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("1:5"));
        l.closeWorksheet();
    }

    // A new game's clock turned to the league's period length before the first play, with the
    // spinners, and kept with Time: the first drive starts there, so the opening kickoff books
    // the kicking team only the time the clock then ran, not the difference from 12:00.
    void periodLengthBeforeTheFirstPlay_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("period");
        // The period is reached by minute steps from the 12:00 of a new game, so four steps down
        // give 8:00.
        QTest::newRow("eight-minute quarters") << false << 4 << "8:00";
        QTest::newRow("ten-minute quarters") << false << 2 << "10:00";
        QTest::newRow("fifteen-minute quarters") << true << 3 << "15:00";
    }
    void periodLengthBeforeTheFirstPlay()
    {
        QFETCH(bool, up);
        QFETCH(int, minutes);
        LiveFixture l;
        frmLiveGame &w = liveplays::openGame(l);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        for (int i = 0; i < minutes; ++i) {
            if (up)
                w.VScroll2.userStepUp();
            else
                w.VScroll2.userStepDown();
        }
        QTEST(w.lblTime.Caption(), "period");
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to save the current time ?"));
        w.cmdClock[1]->userClick();
        // The drive shows nothing yet: its start has moved to the new period length. Measured from
        // 12:00 it would show 4:00 in the eight-minute row.
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0"));

        w.cmdClock[0]->userClick();
        // The clock runs for 22 seconds and is stopped again, for example from 8:00 to 7:38.
        l.f.t.clock().advance(22000);
        w.cmdClock[0]->userClick();
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0:22"));
        // Remembered now because the kickoff changes possession, and the kicking team is then
        // found in the other column.
        const QString kicking = w.lblAbb[0]->Caption();
        // From the left 35 to the right 5 is 15 yards to midfield and 45 beyond it, which agrees
        // with the 60 yards given for the kick.
        liveplays::situation(w, QString(), QString(), QStringLiteral("35:L"), QStringLiteral("5:R"));
        liveplays::describe(w, liveplays::Kickoff, {QStringLiteral("Kicked")}, QStringLiteral("60"),
                            QStringLiteral("4 Kicker"));
        liveplays::submit(w);
        QCOMPARE(w.lblAbb[1]->Caption(), kicking);
        // Booked to the kicking team in its new column. A drive counted from 12:00 would have
        // given it 4:22 in the eight-minute row.
        QCOMPARE(w.txtPossessionTime[1]->Text(), QStringLiteral("0:22"));
        // The receiving team's drive begins at the reading where the kick's drive ended, so no
        // second is counted twice or lost.
        QCOMPARE(w.Label8.Tag(), w.lblTime.Caption());
        liveplays::closeGame(l, w);
    }

    // The seconds and minutes spinners step the clock, never below zero.
    void spinnersStepTheClock_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("second up into the minute") << "9:59" << true << true << "10:00";
        QTest::newRow("second down out of the minute") << "10:00" << true << false << "9:59";
        // Stepping down at zero stays at zero but writes the text anew as "0:0", and the
        // comparison is exact.
        QTest::newRow("second down at zero") << "0:00" << true << false << "0:0";
        // With less than a minute left a minute step does nothing; it does not cut the clock to
        // zero.
        QTest::newRow("minute down below one") << "0:30" << false << false << "0:30";
        // Minutes do not roll over into hours, so 59:10 becomes 60:10.
        QTest::newRow("minute up past the hour") << "59:10" << false << true << "60:10";
        QTest::newRow("minute down") << "7:05" << false << false << "6:05";
    }
    void spinnersStepTheClock()
    {
        QFETCH(QString, clock);
        QFETCH(bool, seconds);
        QFETCH(bool, up);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblTime.setCaption(clock);
        // VScroll1 steps the seconds and VScroll2 the minutes.
        ScrollBar &spinner = seconds ? w.VScroll1 : w.VScroll2;
        if (up)
            spinner.userStepUp();
        else
            spinner.userStepDown();
        QTEST(w.lblTime.Caption(), "stepped");
        // The bar springs back to 0 after a step, so it can be stepped any number of times in
        // either direction.
        QCOMPARE(spinner.Value(), 0);
        l.closeWorksheet();
    }

    // The first seconds click opens the keypad over the clock; a click while it shows closes it,
    // and then clicks only step until the minutes spinner (or the clock button) clears the box.
    void secondsSpinnerOpensTheKeypad()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblTime.setCaption(QStringLiteral("5:00"));
        w.VScroll1.userStepDown();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("4:59"));
        QVERIFY(w.pctKeybrd.Visible());
        // The keypad types into the time box over the clock. The cast gives both sides of the
        // comparison the same pointer type.
        QCOMPARE(w.KeypadTarget, static_cast<Control *>(&w.txtTime));
        QCOMPARE(w.txtTime.Tag(), QStringLiteral("S"));
        QVERIFY(w.txtTime.Text().isEmpty());
        // The keypad is placed relative to two other controls, the clock for its height and the
        // first tackle box for its left edge, so moving either one moves it.
        QCOMPARE(w.pctKeybrd.Top(), w.lblTime.Top() - 100);
        QCOMPARE(w.pctKeybrd.Left(), w.txtTackle[0]->Left() + 50);
        QVERIFY(!w.cmdKeys[0]->Visible() && !w.cmdKeys[1]->Visible());
        // The keys are indexed by number, with '9' used as its character code. Key 13 starts level
        // with the 9 and ends level with key 8.
        QCOMPARE(w.cmdKeys[13]->Top(), w.cmdKeys['9']->Top());
        QCOMPARE(w.cmdKeys[13]->Top() + w.cmdKeys[13]->Height(), w.cmdKeys[8]->Top() + w.cmdKeys[8]->Height());

        // The click does two things at once: it steps the clock and closes the keypad. "Offs" left
        // in the time box is the mark that keeps it closed.
        w.VScroll1.userStepUp();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("5:00"));
        QVERIFY(!w.pctKeybrd.Visible());
        QCOMPARE(w.txtTime.Text(), QStringLiteral("Offs"));
        // With the mark in the box a click on the seconds spinner is a plain step.
        w.VScroll1.userStepUp();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("5:01"));
        QVERIFY(!w.pctKeybrd.Visible());

        // The minutes spinner empties the box, so the next click on the seconds spinner opens the
        // keypad again.
        w.VScroll2.userStepUp();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("6:01"));
        QVERIFY(w.txtTime.Text().isEmpty());
        QVERIFY(!w.pctKeybrd.Visible());
        w.VScroll1.userStepUp();
        QVERIFY(w.pctKeybrd.Visible());
        // An open keypad is closed by the minutes spinner as well.
        w.VScroll2.userStepDown();
        QVERIFY(!w.pctKeybrd.Visible());
        w.cmdClock[0]->userClick();
        QVERIFY(w.txtTime.Text().isEmpty());
        // The click before started the clock; this one stops it, so that the worksheet closes with
        // the clock at rest.
        w.cmdClock[0]->userClick();
        l.closeWorksheet();
    }

    // The camera timer counts on from the time shown; the menu item and the button switch it.
    void cameraTimerCountsOn()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblElapsedTime.setCaption(QStringLiteral("12:34"));
        w.cmdClock[5]->userClick();
        // The button's tag names what the next press does: "Off" while the timer counts and "On"
        // while it is paused.
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Off"));
        QCOMPARE(w.cmdClock[5]->Caption(), QStringLiteral("||"));
        QCOMPARE(w.mnuTimerOn->Caption(), QStringLiteral("Stop"));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Camera\\Elapsed Time is Running"));
        QVERIFY(w.lblTime.Tag().isEmpty());
        l.f.t.clock().advance(5000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("12:39"));
        // The menu repeats the elapsed time, so both places must change together.
        QCOMPARE(w.mnuShowTimer->Caption(), QStringLiteral("12:39"));

        // The menu item and button 5 are the same switch, so a timer started with one can be
        // stopped with the other.
        w.mnuTimerOn->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        // Character 25B6 is the right-pointing triangle, the usual sign for play.
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        QCOMPARE(w.mnuTimerOn->Caption(), QStringLiteral("Start"));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Camera\\Elapsed Time is Paused"));
        QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media"));
        // The pause must not be made up later: these 3 seconds are missing from the next reading,
        // where 12:39 and 61 seconds give 13:40.
        l.f.t.clock().advance(3000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("12:39"));

        w.mnuTimerOn->userClick();
        l.f.t.clock().advance(61000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("13:40"));
        // Hiding the timer panel leaves it running.
        w.mnuTimer->userClick();
        QVERIFY(!w.pctTimer.Visible());
        l.f.t.clock().advance(1000);
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("13:41"));
        l.closeWorksheet();
    }

    // What a press of the timer button does by its word.
    void timerButtonByItsWord_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("tagAfter");
        QTest::addColumn<QString>("commandAfter");
        QTest::addColumn<bool>("counting");
        // Only "On" sets the timer counting. The command column is what the press leaves in the
        // clock's tag, and here it is empty.
        QTest::newRow("paused") << "On" << "Off" << "" << true;
        QTest::newRow("running") << "Off" << "On" << "Media" << false;
        // "Camera" and "Stop" are treated like a running timer: the press pauses it and the word
        // becomes "On".
        QTest::newRow("camera") << "Camera" << "On" << "Media" << false;
        QTest::newRow("stop") << "Stop" << "On" << "Media" << false;
        // For a video the word flips between "Play" and "||", but the command is "Media Play" in
        // both directions, so the same command serves to play and to pause.
        QTest::newRow("video paused") << "Play" << "||" << "Media Play" << false;
        QTest::newRow("video playing") << "||" << "Play" << "Media Play" << false;
        // An unknown word must leave the button, the command and the timer alone.
        QTest::newRow("anything else") << "Odd" << "Odd" << "untouched" << false;
    }
    void timerButtonByItsWord()
    {
        QFETCH(QString, tag);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.cmdClock[5]->setTag(tag);
        // A marker that the program would not write itself, so an untouched tag can be told from
        // one that was set or emptied.
        w.lblTime.setTag(QStringLiteral("untouched"));
        w.lblElapsedTime.setCaption(QStringLiteral("1:00"));
        w.cmdClock[5]->userClick();
        QTEST(w.cmdClock[5]->Tag(), "tagAfter");
        QTEST(w.lblTime.Tag(), "commandAfter");
        // Two seconds show whether the press started the timer: 1:02 if it counts, 1:00 if not.
        l.f.t.clock().advance(2000);
        QFETCH(bool, counting);
        QCOMPARE(w.lblElapsedTime.Caption(), counting ? QStringLiteral("1:02") : QStringLiteral("1:00"));
        l.closeWorksheet();
    }

    // With the video window open the timer button plays and pauses the video, and a playing
    // video takes the elapsed time over from the camera timer.
    void timerButtonWorksTheVideo()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // The camera timer is started first, so that the video has something to take over from.
        w.cmdClock[5]->userClick();
        QVERIFY(w.TimerCamera->enabled());
        // An empty file is enough, as the player behind the video window is a fake and plays
        // nothing.
        QFile file(l.path(QStringLiteral("week3.mpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        w.setVideoFile(file.fileName());
        frmMediaPlayer &video = w.videoWindow();
        // A cast to a reference throws if the player is not the fake one, so a wrong set-up cannot
        // go unnoticed.
        auto &player = dynamic_cast<FakeMediaPlayer &>(video.player());
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("||"));
        player.setState(MediaPlayer::Playing);
        // While the video plays, the camera timer must be off, or two sources would write the same
        // elapsed time.
        QVERIFY(!w.TimerCamera->enabled());
        player.setPositionQuiet(75.0);
        l.f.t.clock().advance(100);
        // Read as seconds, 75 would be 1:15; the label is expected three seconds lower, at 1:12.
        QCOMPARE(w.lblElapsedTime.Caption(), QStringLiteral("1:12"));

        // The press changes the word and leaves the command at once, but the player has not been
        // told yet.
        w.cmdClock[5]->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Play"));
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        QCOMPARE(w.lblTime.Tag(), QStringLiteral("Media Play"));
        // The video window picks the command up within the next 100 ms, acts on it and empties the
        // tag, so one press is carried out once.
        l.f.t.clock().advance(100);
        QCOMPARE(player.playState(), int(MediaPlayer::Paused));
        QVERIFY(w.lblTime.Tag().isEmpty());

        w.cmdClock[5]->userClick();
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("||"));
        // The same command now has to start the player again, since it acts on the player's state
        // at that moment.
        l.f.t.clock().advance(100);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("||"));
        QVERIFY(w.lblTime.Tag().isEmpty());

        // Closing the video gives the button back to the paused camera timer, with its picture.
        video.close();
        // The timer was counting before the video opened, but comes back paused: the word is "On",
        // so the user has to start it again.
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("On"));
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        l.closeWorksheet();
        QCOMPARE(l.prompts().pending(), 0);
    }

    // With no settings file yet, a new game's clock opens at the usual period length and the
    // next quarter's reset gives the same, in this opening and the next: the quarters of the
    // first game all start alike.
    void firstGameQuartersStartAlike()
    {
        LiveFixture l;
        // Neither a saved set time nor a game file may be left, or the clock would open with an
        // earlier reading.
        QFile::remove(settingsPath(l));
        for (const char *name : {"sample.l1", "sample.l2"})
            QFile::remove(l.path(QString::fromLatin1(name)));
        frmLiveGame &w = l.open(1);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        w.lblTime.setCaption(QStringLiteral("0:00"));
        // Choosing a period raises the direction question first and the reset question second, so
        // the answers are queued in that order.
        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[2]->setValue(true);
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        l.closeWorksheet();

        // The second opening shows that the first did not leave a different period length behind,
        // such as the 0:00 the clock was set to.
        frmLiveGame &next = l.open(2);
        QCOMPARE(next.lblTime.Caption(), QStringLiteral("12:00"));
        l.closeWorksheet();
    }

    // A new period: the time-outs, the carried drive time, the direction question and the reset.
    void newPeriod_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("timeOutsBefore");
        QTest::addColumn<QStringList>("timeOutsAfter");
        QTest::addColumn<QString>("carriedAfter");
        QTest::addColumn<QString>("resetNote");
        const QString cont = QStringLiteral("Note: running possession time will continue into this quarter");
        const QString reset = QStringLiteral("Note: any running time of possession will be reset");
        QTest::newRow("first") << 1 << QStringList{"0", "1"} << QStringList{"0", "1"} << "" << "";
        QTest::newRow("second") << 2 << QStringList{"0", "1"} << QStringList{"0", "1"} << "3:20" << cont;
        // The second half gives both sides three time-outs whatever they had, and carries no drive
        // time over from the first.
        QTest::newRow("third") << 3 << QStringList{"0", "1"} << QStringList{"3", "3"} << "" << reset;
        // Quarters 2 and 4 continue a half: the time-outs stay as they are and the drive's 3:20
        // moves to the carried time, which also selects the note.
        QTest::newRow("fourth") << 4 << QStringList{"2", "1"} << QStringList{"2", "1"} << "3:20" << cont;
        QTest::newRow("overtime") << 5 << QStringList{"0", "2"} << QStringList{"1", "3"} << "" << reset;
        // A box that holds no number counts as 0, so the one extra time-out of overtime makes it
        // 1.
        QTest::newRow("overtime, unreadable") << 5 << QStringList{"", "x"} << QStringList{"1", "1"} << "" << reset;
    }
    void newPeriod()
    {
        QFETCH(int, period);
        QFETCH(QStringList, timeOutsBefore);
        QFETCH(QString, resetNote);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // Another period is chosen first without raising its event, so that setting the tested one
        // is a real change. The first quarter is therefore reached from the second.
        w.GroupQuarter[period == 1 ? 2 : 1]->setValueQuiet(true);
        for (int c = 0; c < 2; ++c)
            w.txtTimeOuts[size_t(c)]->setText(timeOutsBefore[c]);
        w.Label8.setCaption(QStringLiteral("3:20"));
        w.Label10.setCaption(QString());
        w.lblTime.setCaption(QStringLiteral("0:12"));
        // Set a second time because changing the clock just above has recalculated this caption
        // and overwritten the 3:20.
        w.Label8.setCaption(QStringLiteral("3:20"));
        const QString from = w.txtLocation[0]->Text(), to = w.txtLocation[1]->Text();
        const bool left = w.attackLeft();
        // Drops what was shown while the worksheet opened, so the counts below cover the period
        // change alone.
        l.prompts().clearShown();
        // The first quarter asks nothing, and an answer queued for it would be left over.
        if (period > 1) {
            l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        }
        w.GroupQuarter[period]->setValue(true);
        // The current period's number is kept in the tag of the first period button, whichever
        // button was pressed.
        QCOMPARE(w.GroupQuarter[1]->Tag(), QString::number(period));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Set current quarter"));
        QFETCH(QStringList, timeOutsAfter);
        QCOMPARE((QStringList{w.txtTimeOuts[0]->Text(), w.txtTimeOuts[1]->Text()}), timeOutsAfter);
        QTEST(w.Label10.Caption(), "carriedAfter");
        if (period == 1) {
            QVERIFY(l.prompts().shown().isEmpty());
        } else {
            QCOMPARE(l.prompts().shown().size(), 2);
            // The direction question comes first and the reset question second; the order matters
            // because the answers are queued by it.
            QCOMPARE(l.prompts().shown()[0].title, QStringLiteral("End of Quarter"));
            QCOMPARE(l.prompts().shown()[1].text, QStringLiteral("Ok to reset the clock ?\n\n") + resetNote);
        }
        // No leaves the spots, the direction and the clock alone.
        QCOMPARE(w.txtLocation[0]->Text(), from);
        QCOMPARE(w.txtLocation[1]->Text(), to);
        QCOMPARE(w.attackLeft(), left);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("0:12"));
        l.closeWorksheet();
    }

    // Yes to the direction question: the sides change ends by the letter of the ball's spot,
    // the direction turns, a running clock stops and the reset question follows.
    void newPeriodChangesEnds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        // Both spots take the letter opposite to that of the second box, where the ball is. With
        // the ball on 20 R both become L, so the first box keeps its L and only changes its blank
        // to a colon. The yard numbers stay.
        QTest::newRow("the design spots") << "35 L" << "20 R" << "35:L" << "20:L";
        QTest::newRow("both in the left half") << "30 L" << "25 L" << "30:R" << "25:R";
        QTest::newRow("both in the right half") << "40:R" << "12:R" << "40:L" << "12:L";
    }
    void newPeriodChangesEnds()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // Chooses a play type other than the kickoff, for which turning the direction would also
        // move the first spot.
        w.grpPlayType[0]->setValue(true);
        saveSetTime(l, w, QStringLiteral("12:00"));
        w.txtLocation[0]->setText(from);
        w.txtLocation[1]->setText(to);
        w.txtDown.setText(QStringLiteral("3rd"));
        w.txtToGo.setText(QStringLiteral("4"));
        const bool left = w.attackLeft();
        w.lblTime.setCaption(QStringLiteral("0:40"));
        // The clock is started so that the check below can show the change of ends stopping it.
        w.cmdClock[0]->userClick();
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[2]->setValue(true);
        QTEST(w.txtLocation[0]->Text(), "fromAfter");
        QTEST(w.txtLocation[1]->Text(), "toAfter");
        QCOMPARE(w.attackLeft(), !left);
        // Changing ends is no new series of downs, so the down and the yards to go must survive
        // it.
        QCOMPARE(w.txtDown.Text(), QStringLiteral("3rd"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("4"));
        QVERIFY(!clockRuns(w));
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        QCOMPARE(l.prompts().pending(), 0);
        l.closeWorksheet();
    }

    // The down box steps 1st to 4th and wraps; a negative yards box becomes 1 first.
    void downBox_data()
    {
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("downAfter");
        QTest::addColumn<QString>("yardsAfter");
        QTest::newRow("1st") << "1st" << "7" << "2nd" << "7";
        // Zero yards is not negative and stays as typed; only a value below zero is replaced.
        QTest::newRow("3rd") << "3rd" << "0" << "4th" << "0";
        QTest::newRow("4th wraps") << "4th" << "" << "1st" << "";
        // Any text that gives no number counts as 0, so one step leads to 1st.
        QTest::newRow("pat") << "pat" << "" << "1st" << "";
        QTest::newRow("empty") << "" << "" << "1st" << "";
        // The step adds one to a typed number, and the result below 1st is written as a plain
        // "-1".
        QTest::newRow("typed negative") << "-2" << "" << "-1" << "";
        QTest::newRow("negative yards") << "2nd" << "-3" << "3rd" << "1";
    }
    void downBox()
    {
        QFETCH(QString, down);
        QFETCH(QString, yards);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.txtDown.setText(down);
        w.txtYards.setText(yards);
        // Calls the box's click handler directly; the step is worked out from the text that was in
        // the box.
        w.txtDown.onClick();
        QTEST(w.txtDown.Text(), "downAfter");
        QTEST(w.txtYards.Text(), "yardsAfter");
        l.closeWorksheet();
    }

    // Three time-outs a side, each in the event grid and at the top of both logs; a fourth
    // says the side is out of them and writes nothing.
    void timeOuts()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblAbb[0]->setCaption(QStringLiteral("HT"));
        w.lblAbb[1]->setCaption(QStringLiteral("VT"));
        w.txtScore[0]->setText(QStringLiteral("7"));
        w.txtScore[1]->setText(QStringLiteral("3"));
        // The clock, the scores and the elapsed time are given fixed values because the event row
        // copies them.
        w.lblTime.setCaption(QStringLiteral("4:12"));
        w.lblElapsedTime.setCaption(QStringLiteral("31:05"));
        w.txtHistory[0]->setText(QStringLiteral("Start of Game: Score 0:0"));
        for (int n = 1; n <= 3; ++n)
            w.cmdTOL[0]->userClick();
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("3"));
        // The grid's title row counts as well, so three time-outs make four rows.
        QCOMPARE(w.GridEvents->model().rows(), 4);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(gridRow(w, n)[0], QString::number(n));
        // Unused cells hold one blank and are not empty. The time-out text stands in cell 11 and
        // the camera's elapsed time in cell 18.
        QCOMPARE(gridRow(w, 3), (QStringList{"3", "HT", "1", "4:12", "7", "3", " ", " ", " ", "TimeOut", " ",
                                             " Timeout # 3 by HT", " ", " ", " ", " ", " ", " ", "31:05", " "}));
        // The log grows at the top, so the newest time-out comes first and the start of the game
        // stays last.
        QCOMPARE(w.txtHistory[0]->Text(), QStringLiteral("Timeout:0>HT#3\r\nTimeout:0>HT#2\r\nTimeout:0>HT#1\r\n"
                                                         "Start of Game: Score 0:0"));
        QVERIFY(w.txtHistory[1]->Text().startsWith(QStringLiteral("Timeout:0>HT#3\r\nTimeout:0>HT#2\r\n")));

        const QString team = w.lblOffensiveTeam[0]->Caption();
        // The message uses the full team name from the label, while the grid and the logs use the
        // abbreviation.
        l.prompts().answerMsg(Answer::OK, team + QStringLiteral(" are out of time outs"));
        w.cmdTOL[0]->userClick();
        QCOMPARE(l.prompts().lastMessage(), team + QStringLiteral(" are out of time outs"));
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("0"));
        // The refused call must leave no trace: the count stays at 0 and neither the grid nor the
        // log gains an entry.
        QCOMPARE(w.GridEvents->model().rows(), 4);
        QVERIFY(w.txtHistory[0]->Text().startsWith(QStringLiteral("Timeout:0>HT#3\r\n")));

        // The other side calls one while the own team has the ball: the line names the side
        // with the ball.
        w.cmdTOL[1]->userClick();
        // The other side still had three, so this is its first time-out and leaves two. The 0 in
        // the log line stays, as the ball has not changed hands.
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("2"));
        QVERIFY(w.txtHistory[0]->Text().startsWith(QStringLiteral("Timeout:0>VT#1\r\n")));
        QCOMPARE(gridRow(w, 4)[1], QStringLiteral("VT"));
        QVERIFY(!clockRuns(w));
        // Time-outs count as stats not yet posted, so closing asks about them, and the answer has
        // to be queued before the worksheet closes.
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // After a change of possession the buttons charge the sides in their new columns, and the
    // score cells still read the own team's first.
    void timeOutsFollowTheirSides()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblAbb[0]->setCaption(QStringLiteral("HT"));
        w.lblAbb[1]->setCaption(QStringLiteral("VT"));
        w.txtScore[0]->setText(QStringLiteral("7"));
        w.txtScore[1]->setText(QStringLiteral("3"));
        w.txtTimeOuts[0]->setText(QStringLiteral("2"));
        w.txtTimeOuts[1]->setText(QStringLiteral("1"));
        // Setting the bar's value changes possession just as an arrow does, and the time-outs move
        // with their sides.
        w.HScroll2SwapTeams.setValue(1);
        QCOMPARE(w.lblAbb[0]->Caption(), QStringLiteral("VT"));
        w.cmdTOL[0]->userClick();
        // VT is now in column 0 and had one left: the call uses it up and is numbered 3. HT's 2
        // has moved to column 1.
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("2"));
        const QStringList row = gridRow(w, 1);
        // The score cells keep the fixed order of own team first, so 7 and 3 stand as they did
        // before the swap.
        QCOMPARE(row.mid(0, 6), (QStringList{"1", "VT", "1", w.lblTime.Caption(), "7", "3"}));
        QCOMPARE(row[11], QStringLiteral(" Timeout # 3 by VT"));
        // The log line starts with 1 here, as the other side has the ball now.
        QVERIFY(w.txtHistory[0]->Text().startsWith(QStringLiteral("Timeout:1>VT#3\r\n")));
        QVERIFY(w.txtHistory[1]->Text().startsWith(QStringLiteral("Timeout:1>VT#3\r\n")));
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // The second half and overtime start the drive's time again, and the drive under way at the
    // end of the half (or of regulation) is booked first to the side that had the ball: its
    // time of possession keeps those minutes, and the next change of possession adds only the
    // new period's.
    void halfAndOvertimeBookTheDriveUnderWay_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("carried");
        QTest::newRow("second half") << 3 << "";
        QTest::newRow("second half, a drive from the 1st quarter") << 3 << "2:10";
        QTest::newRow("overtime") << 5 << "";
    }
    void halfAndOvertimeBookTheDriveUnderWay()
    {
        QFETCH(int, period);
        QFETCH(QString, carried);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        // Sets the period before the tested one without raising its event, so no question comes up
        // during the set-up.
        w.GroupQuarter[period - 1]->setValueQuiet(true);
        w.txtPossessionTime[0]->setText(QStringLiteral("10:0"));
        w.txtPossessionTime[1]->setText(QStringLiteral("9:30"));
        w.Label10.setCaption(carried);
        w.Label8.setTag(QStringLiteral("5:00"));
        // The clock comes last, as its change works out the drive: 5:00 down to zero is 5:0, and
        // the carried 2:10 makes it 7:10.
        w.lblTime.setCaption(QStringLiteral("0:0"));
        const QString drive = carried.isEmpty() ? QStringLiteral("5:0") : QStringLiteral("7:10");
        QCOMPARE(w.Label8.Caption(), drive);

        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[period]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(l.prompts().shown().last().text,
                 QStringLiteral("Ok to reset the clock ?\n\nNote: any running time of possession will be reset"));
        // The drive is added to the side that had the ball, so 10:0 becomes 15:0, or 17:10 with
        // the carried time. This has to happen before the reset, which sets the drive back to 0.
        const QString booked = carried.isEmpty() ? QStringLiteral("15:0") : QStringLiteral("17:10");
        QCOMPARE(w.txtPossessionTime[0]->Text(), booked);
        QCOMPARE(w.txtPossessionTime[1]->Text(), QStringLiteral("9:30"));
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0"));
        // The carried time is part of what was just booked. Were it kept, the next change of
        // possession would count it again.
        QVERIFY(w.Label10.Caption().isEmpty());

        // A minute of the new period, then the ball changes hands.
        w.lblTime.setCaption(QStringLiteral("11:00"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("1:0"));
        w.HScroll2SwapTeams.setValue(1);
        // Only the one minute of the new period is added: 15:0 becomes 16:0, and 17:10 becomes
        // 18:10. The total is read from column 1 because the swap moved the side there.
        const QString total = carried.isEmpty() ? QStringLiteral("16:0") : QStringLiteral("18:10");
        QCOMPARE(w.txtPossessionTime[1]->Text(), total);
        QCOMPARE(w.txtPossessionTime[0]->Text(), QStringLiteral("9:30"));
        l.closeWorksheet();
    }

    // Overtime gives each side one time-out more than it had left; the time-outs called there are
    // numbered from 1 for each side, in the grid and in both logs, whatever it carried in.
    void overtimeTimeOutsNumberFromOne()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.lblAbb[0]->setCaption(QStringLiteral("HT"));
        w.lblAbb[1]->setCaption(QStringLiteral("VT"));
        w.txtHistory[0]->setText(QStringLiteral("Start of Game: Score 0:0"));
        // A fourth-quarter time-out by each: HT ends regulation with 2 left, VT with 0.
        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[4]->userClick();
        w.cmdTOL[0]->userClick();
        // Lowers VT's count by hand, which saves two calls. Its next time-out is then numbered 3,
        // since numbers before overtime follow from how many are left.
        w.txtTimeOuts[1]->setText(QStringLiteral("1"));
        w.cmdTOL[1]->userClick();
        QCOMPARE(gridRow(w, 1)[11], QStringLiteral(" Timeout # 1 by HT"));
        QCOMPARE(gridRow(w, 2)[11], QStringLiteral(" Timeout # 3 by VT"));

        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[5]->userClick();
        // One more for each side: HT goes from 2 to 3 and VT from 0 to 1.
        QCOMPARE((QStringList{w.txtTimeOuts[0]->Text(), w.txtTimeOuts[1]->Text()}), (QStringList{"3", "1"}));
        // For one call: the column pressed, the text in the grid, the line in both logs and the
        // time-outs left afterwards.
        struct Call { int column; const char *event; const char *line; const char *left; };
        const Call calls[] = {{0, " Timeout # 1 by HT", "Timeout:0>HT#1", "2"},
                              {1, " Timeout # 1 by VT", "Timeout:0>VT#1", "0"},
                              {0, " Timeout # 2 by HT", "Timeout:0>HT#2", "1"},
                              {0, " Timeout # 3 by HT", "Timeout:0>HT#3", "0"}};
        // Rows 1 and 2 hold the two time-outs of the fourth quarter, so the first one of overtime
        // is in row 3.
        int row = 3;
        for (const Call &call : calls) {
            w.cmdTOL[size_t(call.column)]->userClick();
            const QStringList cells = gridRow(w, row++);
            QCOMPARE(cells[2], QStringLiteral("5"));
            QCOMPARE(cells[11], QLatin1String(call.event));
            QVERIFY(w.txtHistory[0]->Text().startsWith(QLatin1String(call.line) + QStringLiteral("\r\n")));
            QVERIFY(w.txtHistory[1]->Text().startsWith(QLatin1String(call.line) + QStringLiteral("\r\n")));
            QCOMPARE(w.txtTimeOuts[size_t(call.column)]->Text(), QLatin1String(call.left));
        }

        // Undo gives the last one back; the next is numbered 3 again.
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Timeout:0>HT#3"));
        w.cmdClock[3]->userClick();
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("OK to UNDO?"));
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("1"));
        w.cmdTOL[0]->userClick();
        // Row 6 held the time-out that was undone. The new one lands in the same row, which shows
        // that undo removed the row and freed the number.
        QCOMPARE(gridRow(w, 6)[11], QStringLiteral(" Timeout # 3 by HT"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // Either arrow of the swap control changes possession: the columns exchange their figures,
    // the ending possession's time is credited once to the side that had the ball, the new
    // offence's quarterback comes back, the spots stay and the direction turns; a second swap
    // brings everything back. The scoreboard's caption explains the control.
    void swapByEitherArrow()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QVERIFY(w.HScroll2SwapTeams.Visible());
        w.grpPlayType[0]->setValue(true); // no kickoff, whose direction press moves FROM
        const QString own = w.lblAbb[0]->Caption(), other = w.lblAbb[1]->Caption();
        w.txtScore[0]->setText(QStringLiteral("14"));
        w.txtScore[1]->setText(QStringLiteral("7"));
        w.txtPossessionTime[0]->setText(QStringLiteral("2:59"));
        // Set directly so that the swap has a known second to credit: 2:59 and 0:1 make "3:0".
        w.Label8.setCaption(QStringLiteral("0:1"));
        // A side's quarterback is kept in the tag of its team label while the other side has the
        // ball.
        w.lblOffensiveTeam[1]->setTag(QStringLiteral("7 Opp Passer"));
        const QString from = w.txtLocation[0]->Text(), to = w.txtLocation[1]->Text();
        const bool left = w.grpDirection[0]->Value();

        w.HScroll2SwapTeams.userStepDown();
        // The bar returns to 0 after the step, so its value cannot tell who has the ball. That is
        // kept in its tag, 0 or 1.
        QCOMPARE(w.HScroll2SwapTeams.Value(), 0);
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        QCOMPARE(w.lblAbb[0]->Caption(), other);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("7"));
        QCOMPARE(w.txtScore[1]->Text(), QStringLiteral("14"));
        // The credited time is found in column 1, because the side that had the ball has moved
        // there.
        QCOMPARE(w.txtPossessionTime[1]->Text(), QStringLiteral("3:0"));
        QCOMPARE(w.txtQB.Text(), QStringLiteral("7 Opp Passer"));
        QCOMPARE(w.txtLocation[0]->Text(), from);
        QCOMPARE(w.txtLocation[1]->Text(), to);
        QCOMPARE(w.grpDirection[0]->Value(), !left);
        QCOMPARE(w.txtPossession[0]->Tag(), QStringLiteral("1"));
        // A change of possession starts a new series, so the down goes back to 1st.
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));

        // The other arrow does the same exchange and does not mean a direction, so two presses of
        // any kind restore the columns.
        w.HScroll2SwapTeams.userStepUp();
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
        QCOMPARE(w.lblAbb[0]->Caption(), own);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("14"));
        // Still 3:0 after the way back: the second was booked once, and the second swap found no
        // new time to book to the other side.
        QCOMPARE(w.txtPossessionTime[0]->Text(), QStringLiteral("3:0"));
        QCOMPARE(w.txtPossessionTime[1]->Text(), QStringLiteral("0:0"));
        QCOMPARE(w.grpDirection[0]->Value(), left);
        // Swapping is not a play, so the play count stays at 0.
        QCOMPARE(w.lblNoPlays.Caption(), QStringLiteral("0"));

        l.prompts().answerMsg(Answer::OK, QStringLiteral("To Swap the Offensive and Defensive Teams click the arrow"));
        w.Label9[1]->userClick();
        // A click on the caption only shows the explanation; the ball stays with the side that had
        // it.
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
        l.closeWorksheet();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveClock)
#include "tst_liveclock.moc"
