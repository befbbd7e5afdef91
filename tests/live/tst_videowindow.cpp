/*
 * Drives the media player window through a fixture that gives it a host and a player which record
 * what the window does to them. The command tests put the host's clock caption, video button and
 * command word and the player's state in place, run a tick or a control event, and compare those
 * fields and the player's recorded calls. Caption and word are shared by window and host, so what
 * a tick does depends on how they stood before it. The remaining tests cover layout, the place
 * kept between openings, the file dialog and the messages for a video that cannot be shown.
 */
#include "live/frmmediaplayer.h"
#include "platform/twips.h"
#include "videohost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// The host's clock caption doubles as the clock's state: these texts mean running, stopped by hand
// and stopped for data entry. The last two differ in effect, since Media Start restarts the clock
// from "Auto" but not from "Clock".
const QString Runs = QStringLiteral("&Stop");
const QString Stopped = QStringLiteral("Clock");
const QString Auto = QStringLiteral("Auto");

// The video button as it stands for a player state.
QString buttonFor(int state)
{
    // Paused and Other both give "Play", so a row whose tick leaves the player alone expects this
    // same text afterwards.
    return state == MediaPlayer::Playing ? QStringLiteral("||") : QStringLiteral("Play");
}
// The delay box's text replaced by typing, as the user types it.
void typeDelay(frmMediaPlayer &w, const QString &text)
{
    // The whole old text is selected first; otherwise a typed 20 would be added to the opening 3
    // instead of replacing it.
    w.Text1.setSelStart(0);
    w.Text1.setSelLength(int(w.Text1.Text().size()));
    w.Text1.userType(text);
}
} // namespace

// Each test function builds its own VideoWindowFixture, so no window, host field or recorded call
// carries over from one test or row to the next. The fixture opens the window at once unless it is
// given false; then the test sets the host or the kept place first and calls openWindow itself.
class TestVideoWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheWorksheetsVideo()
    {
        VideoWindowFixture f;
        // Loading the file is the one recorded call: opening gives no separate play or position
        // command, yet the host's button already shows "||".
        QCOMPARE(f.player().calls(), QStringList{QStringLiteral("file ") + f.host.video});
        QCOMPARE(f.host.videoButton, QStringLiteral("||"));
        QCOMPARE(f.window->VScroll1[0]->Value(), 3);
        QCOMPARE(f.window->Text1.Text(), QStringLiteral("3"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Media Player"));
        // This is the button's own opening caption. A tick with Sync ticked replaces it with the
        // host's clock caption.
        QCOMPARE(f.window->cmdClock[0]->Caption(), QStringLiteral("S&tart"));
        QVERIFY(f.window->lblTime.Visible());
    }

    // Each command word on one tick, with Sync ticked.
    void mediaCommand_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("pauseOnEntry");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("position");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("wordAfter");
        QTest::addColumn<QString>("clockAfter");
        QTest::addColumn<QString>("buttonAfter");
        QTest::addColumn<int>("shift");

        // Plain int copies match the int column of the table; QTest expects each value to have its
        // column's type.
        const int playing = MediaPlayer::Playing, paused = MediaPlayer::Paused, other = MediaPlayer::Other;
        const QStringList none;
        const QStringList play{QStringLiteral("play")}, pause{QStringLiteral("pause")};
        // Media Play is a toggle, so on a playing video it pauses. Pause on Data Entry is off
        // here, and a mere change to paused leaves a running clock alone in that case (first row
        // of playStateChange_data), so it is the word that stops the clock.
        QTest::newRow("play while playing, clock runs: stops the clock")
            << "Media Play" << false << Runs << playing << 0.0 << pause << "" << Stopped << "Play" << 0;
        QTest::newRow("play while playing, clock stopped")
            << "Media Play" << false << Stopped << playing << 0.0 << pause << "" << Stopped << "Play" << 0;
        QTest::newRow("play while paused") << "Media Play" << false << Stopped << paused << 0.0 << play << ""
                                           << Stopped << "||" << 0;
        QTest::newRow("media pauses") << "Media" << false << Stopped << playing << 0.0 << pause << "" << Stopped
                                      << "Play" << 0;
        QTest::newRow("start without pause on data entry")
            << "Media Start" << false << Runs << other << 0.0 << none << "Media Start" << Runs << "Play" << 0;
        // The word goes away because the player reports that it plays, the same clearing as in the
        // "playing" row of playStateChange_data.
        QTest::newRow("start, clock runs: plays, and playing clears the word")
            << "Media Start" << true << Runs << other << 0.0 << play << "" << Runs << "||" << 0;
        // Restarting the clock leaves Media Play in the host, the same word a press of the clock
        // button leaves in syncUntickedCarriesOutNoWord. The player is not called in this tick;
        // playing is left to a later one that finds the new word.
        QTest::newRow("start, clock stopped for data entry: restarts it")
            << "Media Start" << true << Auto << paused << 0.0 << none << "Media Play" << Runs << "Play" << 0;
        QTest::newRow("start, clock stopped by hand") << "Media Start" << true << Stopped << paused << 0.0 << none
                                                      << "Media Start" << Stopped << "Play" << 0;
        QTest::newRow("stop without pause on data entry")
            << "Media Stop" << false << Runs << playing << 0.0 << none << "Media Stop" << Runs << "||" << 0;
        // Stopping takes two steps here. This tick sets the clock to "Auto" and shortens the word
        // to Media while the video still plays; Media is the word that pauses a playing video, as
        // the "media pauses" row shows.
        QTest::newRow("stop, clock runs: stopped for data entry")
            << "Media Stop" << true << Runs << playing << 0.0 << none << "Media" << Auto << "||" << 0;
        QTest::newRow("stop, clock stopped: pauses and stays")
            << "Media Stop" << true << Stopped << playing << 0.0 << pause << "Media Stop" << Stopped << "Play" << 0;
        // Replay goes back 7 seconds, 30 - 7 = 23, and then plays. A stopped clock is not shifted.
        QTest::newRow("replay, clock stopped") << "Media RePlay" << false << Stopped << paused << 30.0
                                               << QStringList{QStringLiteral("position 23"), QStringLiteral("play")}
                                               << "" << Stopped << "||" << 0;
        // 4 - 7 would lie before the start, so the position is held at 0, but the running clock
        // still moves by the full 7 seconds and not by the 4 the video went back.
        QTest::newRow("replay 4 s in, clock runs: to 0, clock 7 s on")
            << "Media RePlay" << false << Runs << playing << 4.0
            << QStringList{QStringLiteral("position 0"), QStringLiteral("play")} << "" << Runs << "||" << 7;
        // A word the window does not know stays in the host; it is not cleared as a carried-out
        // Media Play is.
        QTest::newRow("a word not listed") << "Media Pause" << true << Stopped << playing << 0.0 << none
                                           << "Media Pause" << Stopped << "||" << 0;
        QTest::newRow("no word") << "" << true << Stopped << paused << 0.0 << none << "" << Stopped << "Play" << 0;
    }
    void mediaCommand()
    {
        QFETCH(QString, word);
        QFETCH(bool, pauseOnEntry);
        QFETCH(QString, clock);
        QFETCH(int, state);
        QFETCH(double, position);
        QFETCH(QStringList, calls);
        QFETCH(QString, wordAfter);
        QFETCH(QString, clockAfter);
        QFETCH(QString, buttonAfter);
        QFETCH(int, shift);

        VideoWindowFixture f;
        // chkPause[1] is "Pause on Data Entry". chkPause[0] is Sync, which is left as the window
        // opens it, ticked.
        f.window->chkPause[1]->setValue(pauseOnEntry ? CheckBox::Checked : CheckBox::Unchecked);
        // The player's state goes in before the host's fields, so button, clock and word hold the
        // row's values when the tick starts.
        f.player().setStateQuiet(state);
        f.player().setPositionQuiet(position);
        // Opening has already recorded a file call; dropping it leaves only what the tick causes.
        f.player().clearCalls();
        f.host.videoButton = buttonFor(state);
        f.host.clockCaption = clock;
        f.host.command = word;

        f.tick();
        QCOMPARE(f.player().calls(), calls);
        QCOMPARE(f.host.command, wordAfter);
        QCOMPARE(f.host.clockCaption, clockAfter);
        QCOMPARE(f.host.videoButton, buttonAfter);
        QCOMPARE(f.host.clockShift, shift);
        // The comparison is with the caption before the tick, not clockAfter: the window copies
        // the caption before it carries out the word. In the first row the host ends at "Clock"
        // while this button still shows "&Stop", and it takes a further tick to catch up.
        QCOMPARE(f.window->cmdClock[0]->Caption(), clock);
    }

    void playStateChange_data()
    {
        QTest::addColumn<int>("newState");
        QTest::addColumn<bool>("pauseOnEntry");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("clockAfter");
        QTest::addColumn<QString>("buttonAfter");
        QTest::addColumn<QString>("wordAfter");
        QTest::addColumn<int>("cameraStops");

        // The handler takes plain numbers: 2 is paused, 3 playing, 0 stopped and 1 ended.
        QTest::newRow("paused, clock runs") << 2 << false << Runs << Runs << "Play" << "Media Stop" << 0;
        // A pause reported by the player stops the clock as "Clock", whereas the word Media Stop
        // stops it as "Auto". Media Start therefore does not restart the clock after this kind of
        // pause.
        QTest::newRow("paused on data entry, clock runs: stops it")
            << 2 << true << Runs << Stopped << "Play" << "Media" << 0;
        QTest::newRow("paused on data entry, clock stopped")
            << 2 << true << Stopped << Stopped << "Play" << "Media Stop" << 0;
        // Playing clears even a waiting Media Stop and stops the camera once; the other states do
        // neither.
        QTest::newRow("playing") << 3 << true << Runs << Runs << "||" << "" << 1;
        // Nothing plays: the button shows the play picture, and nothing else changes.
        QTest::newRow("stopped") << 0 << true << Runs << Runs << "Play" << "Media Stop" << 0;
        QTest::newRow("ended") << 1 << true << Runs << Runs << "Play" << "Media Stop" << 0;
    }
    void playStateChange()
    {
        QFETCH(int, newState);
        QFETCH(bool, pauseOnEntry);
        QFETCH(QString, clock);
        QFETCH(QString, clockAfter);
        QFETCH(QString, buttonAfter);
        QFETCH(QString, wordAfter);
        QFETCH(int, cameraStops);

        VideoWindowFixture f;
        f.window->chkPause[1]->setValue(pauseOnEntry ? CheckBox::Checked : CheckBox::Unchecked);
        f.host.clockCaption = clock;
        // A word is put in place beforehand so that the rows can tell a kept word from a cleared
        // or shortened one.
        f.host.command = QStringLiteral("Media Stop");
        // "x" is neither of the button's two texts, so a match afterwards proves that the handler
        // wrote it.
        f.host.videoButton = QStringLiteral("x");

        f.window->WindowsMediaPlayer1_PlayStateChange(newState);
        QCOMPARE(f.host.clockCaption, clockAfter);
        QCOMPARE(f.host.videoButton, buttonAfter);
        QCOMPARE(f.host.command, wordAfter);
        QCOMPARE(f.host.cameraStops, cameraStops);
    }

    void elapsedTime_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("elapsed");
        QTest::newRow("whole seconds less the delay") << 125.9 << "3" << "2:02";
        // 2 - 3 is below zero, and the shown time is held at 0:00.
        QTest::newRow("not below 0") << 2.0 << "3" << "0:00";
        QTest::newRow("a delay that is no number counts 0") << 125.9 << "abc" << "2:05";
        QTest::newRow("minutes without hours") << 4500.0 << "0" << "75:00";
        // 10 - 1.5 = 8.5 seconds, and the half is dropped, not rounded up to 0:09.
        QTest::newRow("a fraction of a delay") << 10.0 << "1.5" << "0:08";
        QTest::newRow("a negative delay") << 10.0 << "-2" << "0:12";
        QTest::newRow("no video") << 0.0 << "3" << "0:00";
    }
    void elapsedTime()
    {
        QFETCH(double, position);
        QFETCH(QString, delay);
        QFETCH(QString, elapsed);
        VideoWindowFixture f;
        f.window->Text1.setText(delay);
        f.player().setPositionQuiet(position);
        f.host.clock = QStringLiteral("9:41");
        // One tick carries text both ways: the elapsed time, worked out from the player's position
        // and the delay box, goes to the host, and the host's clock text comes into lblTime.
        f.tick();
        QCOMPARE(f.host.elapsed, elapsed);
        QCOMPARE(f.window->lblTime.Caption(), QStringLiteral("9:41"));
    }

    // Unticked, the window follows the video's position and its clock copy, and nothing else.
    void syncUntickedCarriesOutNoWord()
    {
        VideoWindowFixture f;
        f.window->chkPause[0]->setValue(CheckBox::Unchecked);
        QVERIFY(!f.window->lblTime.Visible());
        f.player().setStateQuiet(MediaPlayer::Paused);
        f.player().setPositionQuiet(125.9);
        f.player().clearCalls();
        f.host.clockCaption = Stopped;
        f.host.videoButton = QStringLiteral("Play");
        // The press leaves a word that a tick would carry out on a paused video if Sync were
        // ticked. Without such a word the empty call list below would prove little.
        f.host.pressClockButton();
        QCOMPARE(f.host.command, QStringLiteral("Media Play"));

        // The second tick would show a word that is merely carried out one tick late.
        f.tick();
        f.tick();
        QVERIFY(f.player().calls().isEmpty());
        QCOMPARE(f.host.command, QStringLiteral("Media Play"));
        QCOMPARE(f.window->cmdClock[0]->Caption(), QStringLiteral("S&tart"));
        // 125 whole seconds less the opening delay of 3 make 122, which is 2:02.
        QCOMPARE(f.host.elapsed, QStringLiteral("2:02"));

        f.window->chkPause[0]->setValue(CheckBox::Checked);
        QVERIFY(f.window->lblTime.Visible());
    }

    // A pause from the player's own controls while the clock runs: the next tick plays again,
    // unless "Pause on Data Entry" makes the pause stop the clock.
    void pausedByTheUserWhileTheClockRuns_data()
    {
        QTest::addColumn<bool>("pauseOnEntry");
        QTest::addColumn<bool>("playsAgain");
        QTest::newRow("plays again on the next tick") << false << true;
        QTest::newRow("pause on data entry stops the clock") << true << false;
    }
    void pausedByTheUserWhileTheClockRuns()
    {
        QFETCH(bool, pauseOnEntry);
        QFETCH(bool, playsAgain);
        VideoWindowFixture f;
        f.window->chkPause[1]->setValue(pauseOnEntry ? CheckBox::Checked : CheckBox::Unchecked);
        f.player().setStateQuiet(MediaPlayer::Playing);
        f.host.clockCaption = Runs;
        // Unlike setStateQuiet above, this reaches the window as a change of state, so with the
        // box ticked the clock is stopped before the tick comes.
        f.player().setState(MediaPlayer::Paused);
        // Only a play call made by the tick itself may count below.
        f.player().clearCalls();

        f.tick();
        QCOMPARE(f.player().calls().contains(QStringLiteral("play")), playsAgain);
        QCOMPARE(f.player().playState(), playsAgain ? int(MediaPlayer::Playing) : int(MediaPlayer::Paused));
        QCOMPARE(f.host.clockCaption, playsAgain ? Runs : Stopped);
    }

    // A word that waits for "Pause on Data Entry" is carried out on the first tick after it is ticked.
    void stopWaitsForPauseOnDataEntry()
    {
        VideoWindowFixture f;
        f.player().setStateQuiet(MediaPlayer::Playing);
        f.player().clearCalls();
        f.host.command = QStringLiteral("Media Stop");
        f.tick();
        f.tick();
        QVERIFY(f.player().calls().isEmpty());
        QCOMPARE(f.host.command, QStringLiteral("Media Stop"));

        f.window->chkPause[1]->setValue(CheckBox::Checked);
        // This takes the path of a clock that is not running: one pause, and the word stays. With
        // a running clock the tick would have set "Auto" and left Media instead.
        f.tick();
        QCOMPARE(f.player().calls(), QStringList{QStringLiteral("pause")});
        QCOMPARE(f.host.command, QStringLiteral("Media Stop"));
        // Media Stop is still in the host, so this tick meets it again on a paused video and must
        // not set it playing.
        f.tick();
        QCOMPARE(f.player().playState(), int(MediaPlayer::Paused));
    }

    void startButton_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("call");
        QTest::newRow("starts the clock and plays") << Stopped << "play";
        QTest::newRow("stops the clock and pauses") << Runs << "pause";
    }
    void startButton()
    {
        QFETCH(QString, clock);
        QFETCH(QString, call);
        VideoWindowFixture f;
        // Both rows leave the player's state as the opening left it, so the clock caption before
        // the click decides between play and pause. The call comes with the click, without waiting
        // for a tick.
        f.host.clockCaption = clock;
        f.player().clearCalls();
        f.window->cmdClock[0]->userClick();
        QCOMPARE(f.host.clockPresses, 1);
        QCOMPARE(f.player().calls(), QStringList{call});
    }

    // One step up of the delay scroll bar after the delay was typed: the step starts from the
    // typed delay (a typed 20 gave way to the bar's old value and became 4).
    void delayScrollBar_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("after");
        QTest::newRow("the opening's delay") << "3" << "4";
        QTest::newRow("a typed delay steps on from itself") << "20" << "21";
        QTest::newRow("0 becomes 1") << "0" << "1";
        QTest::newRow("a fraction goes up by one") << "0.5" << "1.5";
        QTest::newRow("no number counts 0") << "abc" << "1";
        QTest::newRow("a negative delay") << "-2" << "-1";
    }
    void delayScrollBar()
    {
        QFETCH(QString, delay);
        QFETCH(QString, after);
        VideoWindowFixture f;
        QCOMPARE(f.window->VScroll1[0]->Value(), 3);
        typeDelay(*f.window, delay);
        // The box keeps what was typed, even "abc"; it is not turned into a number or corrected
        // until the bar moves.
        QCOMPARE(f.window->Text1.Text(), delay);
        // For a delay of 1 or more the new text is the bar's value, so the bar must stand at the
        // typed 20 before it steps to 21. Below 1 the text goes up by one whatever the bar holds,
        // which gives 1.5 from 0.5.
        f.window->VScroll1[0]->userStepUp();
        QCOMPARE(f.window->Text1.Text(), after);
    }

    // From a typed 0 the arrows step one at a time: 1, 2, and down to 1 (they jumped to 5).
    void delayStepsFromZeroOneAtATime()
    {
        VideoWindowFixture f;
        typeDelay(*f.window, QStringLiteral("0"));
        f.window->VScroll1[0]->userStepUp();
        QCOMPARE(f.window->Text1.Text(), QStringLiteral("1"));
        // The step from 0 adds one to the text, but this one takes the bar's value. The bar must
        // therefore agree with the text after the first step, or the delay would jump.
        f.window->VScroll1[0]->userStepUp();
        QCOMPARE(f.window->Text1.Text(), QStringLiteral("2"));
        f.window->VScroll1[0]->userStepDown();
        QCOMPARE(f.window->Text1.Text(), QStringLiteral("1"));
    }

    void resizePlacesTheControls_data()
    {
        // Widths and heights are outer sizes in twips; only the picture is compared in pixels, at
        // the end.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("design size") << 8085 << 5925 << true;
        QTest::newRow("larger") << 12000 << 8025 << true;
        // Close's left edge is the width - 795 - 350, so 7155 gives 6010. The next row's 7140
        // gives 5995, which is below the limit of 6000.
        QTest::newRow("Close just at 6000") << 7155 << 5925 << true;
        QTest::newRow("Close below 6000 hides Open and Close") << 7140 << 5925 << false;
        // Here 300 - 400 and 900 - 1200 are negative, so the picture's size must be held at 0.
        // Close itself gets a negative place, 300 - 795 - 350 = -845, but it is hidden.
        QTest::newRow("smaller than the margins") << 300 << 900 << false;
    }
    void resizePlacesTheControls()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, buttons);
        VideoWindowFixture f;
        frmMediaPlayer &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setOuterSize(width, height);
        // The window system may apply a new size only after setOuterSize has returned, so the test
        // waits for it before it looks at the layout.
        QTRY_COMPARE(w.outerWidth(), width);
        QTRY_COMPARE(w.outerHeight(), height);

        // Close is placed from the right and bottom edges, and the other controls of the row
        // follow it. At the design size its left is 6940 and its top 4850, which puts Open at
        // 6120.
        QCOMPARE(w.cmdClose.Left(), width - 795 - 350);
        QCOMPARE(w.cmdOpen.Left(), w.cmdClose.Left() - 795 - 25);
        QCOMPARE(w.cmdClose.Top(), height - 375 - 700);
        QCOMPARE(w.cmdOpen.Top(), w.cmdClose.Top());
        QCOMPARE(w.cmdOpen.Visible(), buttons);
        QCOMPARE(w.cmdClose.Visible(), buttons);
        QCOMPARE(w.cmdClock[0]->Top(), w.cmdClose.Top());
        QCOMPARE(w.lblTime.Top(), w.cmdClose.Top() + 10);
        QCOMPARE(w.chkPause[0]->Top(), w.cmdClose.Top() - 35);
        QCOMPARE(w.chkPause[1]->Top(), w.cmdClose.Top() - 35);
        QCOMPARE(w.Label1.Top(), w.cmdClose.Top() - 20);
        QCOMPARE(w.Text1.Top(), w.cmdClose.Top() + 30);
        QCOMPARE(w.VScroll1[0]->Top(), w.Text1.Top());
        // The clock button stays at the left edge whatever the width.
        QCOMPARE(w.cmdClock[0]->Left(), 60);
        QWidget *picture = w.player().widget();
        QCOMPARE(picture->width(), twipsToPixels(std::max(0, width - 400)));
        QCOMPARE(picture->height(), twipsToPixels(std::max(0, height - 1200)));
    }

    // The place kept at closing is taken at the next opening, each value where it fits.
    void placeKeptAndRestored_data()
    {
        // QRect only serves to hold left, top, width and height in twips, so that one comparison
        // covers all four.
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("opened");
        const QRect design(0, 0, 8085, 5925);
        // An empty QRect has 0 for all four values, and a width and height of 0 fall under the
        // size floors.
        QTest::newRow("nothing kept yet: top left, design size") << QRect() << design;
        QTest::newRow("kept place and size") << QRect(450, 300, 9000, 6600) << QRect(450, 300, 9000, 6600);
        // Each value is judged by itself: the place 450, 300 is taken although the size is
        // refused.
        QTest::newRow("too narrow and too low keep the design size")
            << QRect(450, 300, 2000, 3000) << QRect(450, 300, 8085, 5925);
        // A size has to lie above the floors: the 2000 and 3000 of the row before are refused,
        // 2010 and 3015 are taken.
        QTest::newRow("just above the floors") << QRect(450, 300, 2010, 3015) << QRect(450, 300, 2010, 3015);
    }
    void placeKeptAndRestored()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, opened);
        VideoWindowFixture f(false);
        f.place = {kept.x(), kept.y(), kept.width(), kept.height()};
        frmMediaPlayer &w = f.openWindow();
        QCOMPARE(QRect(w.outerLeft(), w.outerTop(), w.outerWidth(), w.outerHeight()), opened);

        w.close();
        // The place is compared and the window opened again only once the old one is gone, since
        // closing is what writes f.place.
        QTRY_VERIFY(!f.window); // destroyed on closing
        QCOMPARE(QRect(f.place.left, f.place.top, f.place.width, f.place.height), opened);
        frmMediaPlayer &again = f.openWindow();
        QCOMPARE(QRect(again.outerLeft(), again.outerTop(), again.outerWidth(), again.outerHeight()), opened);
    }

    void placeOffTheScreenIsNotTaken()
    {
        VideoWindowFixture f(false);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int right = pixelsToTwips(screen.width()), bottom = pixelsToTwips(screen.height());
        // A left edge equal to the screen's width already lies beyond its last column, and the
        // same holds for the top. A width or height as large as the whole screen is not taken
        // either, so all four values fall back.
        f.place = {right, bottom, right, bottom};
        frmMediaPlayer &w = f.openWindow();
        QCOMPARE(QRect(w.outerLeft(), w.outerTop(), w.outerWidth(), w.outerHeight()), QRect(0, 0, 8085, 5925));
    }

    // Moved far right, far down or past the left edge and closed there, the window opens again
    // wholly on the screen at its kept size: only its edge was in view.
    void placeMovedOffTheScreenComesBackOnIt_data()
    {
        QTest::addColumn<QPointF>("moved"); // the place dragged to, in parts of the screen's size
        QTest::newRow("far right") << QPointF(0.97, 0.1);
        QTest::newRow("far down") << QPointF(0.1, 0.95);
        QTest::newRow("right and down") << QPointF(0.9, 0.9);
        QTest::newRow("past the left edge") << QPointF(-0.3, 0.1);
    }
    void placeMovedOffTheScreenComesBackOnIt()
    {
        QFETCH(QPointF, moved);
        VideoWindowFixture f(false);
        frmMediaPlayer &w = f.openWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The available area need not begin at 0,0, so its corner is added to the place moved to.
        const QRect screen = w.screen()->availableGeometry();
        w.move(screen.x() + int(moved.x() * screen.width()), screen.y() + int(moved.y() * screen.height()));
        QCoreApplication::processEvents();
        // This makes sure that the window really hangs over an edge; otherwise coming back wholly
        // on the screen would prove nothing.
        QVERIFY(!screen.contains(w.frameGeometry()));
        const QSize size = w.frameGeometry().size();
        w.cmdClose.userClick();
        QTRY_VERIFY(!f.window);
        frmMediaPlayer &again = f.openWindow();
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        const QRect g = again.frameGeometry();
        QVERIFY2(screen.contains(g), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                                    .arg(screen.width()).arg(screen.height())));
        // The size is kept in twips but measured here in pixels, so rounding may cost one pixel.
        QVERIFY(std::abs(g.width() - size.width()) <= 1 && std::abs(g.height() - size.height()) <= 1);
    }

    void closingHandsTheButtonsBack()
    {
        VideoWindowFixture f;
        f.window->Form_Activate();
        // Replay has to be showing before the close, so that its absence afterwards is the work of
        // closing.
        QVERIFY(f.host.replayVisible);
        f.window->cmdClose.userClick();
        QTRY_VERIFY(!f.window);
        QCOMPARE(f.host.videoButton, QStringLiteral("On"));
        QVERIFY(!f.host.replayVisible);
    }

    // With no video chosen the opening asks for one in the data folder.
    void opensTheDialogWithoutAVideo()
    {
        VideoWindowFixture f(false);
        // The window takes this text in place of a path to mean that no video has been chosen.
        f.host.video = QStringLiteral("Open Video File");
        const QString chosen = f.makeVideoFile(QStringLiteral("week3.mpg"));
        // The answer is queued before the opening because the dialog comes up inside openWindow.
        f.t.prompts().answerOpen(chosen);
        frmMediaPlayer &w = f.openWindow();

        const ScriptedPrompts::Shown &dialog = f.t.prompts().shown().last();
        QCOMPARE(dialog.text, QStringLiteral("Select Game Video File"));
        QCOMPARE(dialog.dialog.filter, QStringLiteral("MPG (*.mpg)|*.mpg"));
        QCOMPARE(dialog.dialog.folder, f.t.dataFolder());
        QCOMPARE(dialog.dialog.filterIndex, 1);
        QVERIFY(dialog.dialog.fileName.isEmpty());
        QCOMPARE(f.host.folder, f.t.dataFolder());
        QCOMPARE(f.host.video, chosen);
        // A video chosen in the dialog puts its path in the title, while one taken over from the
        // worksheet leaves "Media Player".
        QCOMPARE(w.windowTitle(), chosen);
        QCOMPARE(f.player().calls(), QStringList{QStringLiteral("file ") + chosen});
    }

    void openInTheVideoFolderAndCancel()
    {
        VideoWindowFixture f;
        // With a folder already set in the host, the dialog starts there and not in the data
        // folder.
        f.host.folder = QStringLiteral("/videos/");
        const QString before = f.host.video;
        f.player().clearCalls();
        // A null string plays the part of Cancel, which must leave file, folder and title as they
        // were.
        f.t.prompts().answerOpen(QString());
        f.window->cmdOpen.userClick();
        QCOMPARE(f.t.prompts().shown().last().dialog.folder, QStringLiteral("/videos/"));
        // The video stays loaded.
        QVERIFY(f.player().calls().isEmpty());
        QCOMPARE(f.player().file(), before);
        QCOMPARE(f.host.video, before);
        QCOMPARE(f.host.folder, QStringLiteral("/videos/"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Media Player"));
    }

    // A video that cannot be shown says so, naming it, once for each time it is given.
    void missingVideoSaysSo()
    {
        VideoWindowFixture f(false);
        f.host.video = f.t.dataFolder() + QStringLiteral("gone.mpg");
        f.t.prompts().answerMsg(Answer::OK, f.host.video);
        f.openWindow();
        QCOMPARE(f.t.prompts().messages().size(), 1);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Media Player"));
        QVERIFY(f.t.prompts().lastMessage().contains(QStringLiteral("cannot be found")));
        // The missing file has already been reported, so a playing failure for the same video adds
        // no second message.
        f.player().failPlaying();
        QCOMPARE(f.t.prompts().messages().size(), 1);
    }

    void unplayableVideoSaysSoOnce()
    {
        VideoWindowFixture f;
        f.t.prompts().answerMsg(Answer::OK, f.host.video);
        f.player().failPlaying(QStringLiteral("no decoder"));
        f.player().failPlaying(QStringLiteral("no decoder"));
        QCOMPARE(f.t.prompts().messages().size(), 1);
        QVERIFY(f.t.prompts().lastMessage().contains(QStringLiteral("cannot be played")));

        // Giving another video makes a message possible again, so its own failure brings the count
        // to two.
        const QString other = f.makeVideoFile(QStringLiteral("other.mpg"));
        f.t.prompts().answerOpen(other);
        f.window->cmdOpen.userClick();
        f.t.prompts().answerMsg(Answer::OK, other);
        f.player().failPlaying();
        QCOMPARE(f.t.prompts().messages().size(), 2);
    }

    // What the worksheet's "V" box does: the video, the caption, the place in it, play.
    void worksheetOpensAtAPlace()
    {
        VideoWindowFixture f;
        f.player().clearCalls();
        f.window->openVideo(f.host.video);
        f.window->setWindowTitle(f.host.video);
        f.window->setPlayerPosition(95);
        f.window->play();
        // There is no file call, since openVideo was given the video that is already loaded and
        // does not load it again.
        QCOMPARE(f.player().calls(), (QStringList{QStringLiteral("position 95"), QStringLiteral("play")}));
        QVERIFY(f.window->isVisible());
        // play and pause called from outside keep the host's button in step too, without a tick.
        QCOMPARE(f.host.videoButton, QStringLiteral("||"));
        f.window->pause();
        QCOMPARE(f.host.videoButton, QStringLiteral("Play"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestVideoWindow)
#include "tst_videowindow.moc"
