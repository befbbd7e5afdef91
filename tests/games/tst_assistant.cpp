/*
 * Drives the help assistant of the game window and checks what a page shows, what it blinks, how
 * long it pauses and where the focus ends. The Tag of the Next button, cmdHelpNext[1], is the page
 * counter: Next shows the page it names and leaves it one higher, so AssistantPage() is the shown
 * page plus one, while the status line names the shown page. Time comes from the fixture's fake
 * clock, so pauses are counted as a difference of pausedMs(). A ClockProbe looks at the window
 * during those pauses, which is how a state that is gone again by the end can be checked. Tests
 * mostly begin with startAssistant and jump to a page with showPage.
 */
#include "clockprobe.h"
#include "findcontrol.h"
#include "gamefixture.h"

#include "platform/numtext.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>

namespace {

// Page numbers are appended as NumText::Str writes them, with a leading blank, so page 0 reads
// "Next Item:  0" with two blanks.
const QString NextItem = QStringLiteral("Hit <Cancel> button or <esc> key to Quit.  <Enter> to Continue. Next Item: ");
const QString Page0 = QStringLiteral("     Welcome to the Game Form Assistant\r\n\r\nHit [Next] for next or [Back] for "
                                     "previous\r\n\r\nThe help program works best with the sample team open");

// "1" for each named control that is not hidden, "0" for one that is.
QString shownOf(frmGames &w, const QStringList &names)
{
    // The digits follow the order of `names`, and a name that is not found counts as "0". isHidden
    // asks for the control's own state, so one on a hidden panel still gives "1".
    QString seen;
    for (const QString &name : names) {
        const QWidget *widget = findControl(&w, name);
        seen += widget && !widget->isHidden() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return seen;
}

// The focus may sit on a widget inside the control, so its descendants count as well. With no
// focus anywhere the answer is false.
bool hasFocus(const Control &c)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == c.widget() || c.widget()->isAncestorOf(f));
}

// The game window shown with the assistant started from the Help menu.
frmGames &startAssistant(GameFixture &f)
{
    frmGames &w = openShown(f);
    w.mnuGeneral[2]->userClick();
    return w;
}

// Shows page `page` with Next.
void showPage(frmGames &w, int page)
{
    // The counter is set first because Next takes the page to show from it. This jumps straight to
    // a page without running those before it.
    w.cmdHelpNext[1]->setTag(NumText::Str(page));
    w.cmdHelpNext_Click(1);
}

} // namespace

// Each run of a slot makes its own GameFixture, so page counter, clock and files start afresh.
class TestAssistant : public QObject {
    Q_OBJECT
private slots:
    void startsAtPageZero_data()
    {
        QTest::addColumn<qint64>("clockAt"); // ms after the fake clock's start, 1 pm
        QTest::newRow("afternoon") << qint64(0);
        // Eleven hours less 0.1 seconds: the pauses run past midnight.
        QTest::newRow("at midnight") << qint64(11 * 3600 * 1000 - 100);
    }
    void startsAtPageZero()
    {
        QFETCH(qint64, clockAt);
        GameFixture f;
        frmGames &w = openShown(f);
        // In the second row this is 23:59:59.9. The first pause of 0.15 seconds already crosses
        // midnight, so a wait reckoned by time of day would meet a clock that jumps back.
        f.t.clock().advance(clockAt);
        const qint64 before = f.t.clock().pausedMs();
        // Set up before the assistant starts, to catch the old text. Successive looks that are
        // alike make one entry, so five pauses give the two entries expected below.
        ClockProbe text(f.t, [&] { return w.txtHelp->Text(); });

        w.mnuGeneral[2]->userClick();

        QVERIFY(w.pctStat[6]->Visible());
        // The panels share one place in the window: with the help panel, index 6, up, the other
        // six must be down.
        for (int p = 0; p < 6; ++p)
            QVERIFY(!w.pctStat[size_t(p)]->Visible());
        QCOMPARE(w.lblStatType.Caption(), QStringLiteral("Help"));
        // Five pauses of 0.15 seconds; the old text stands through the first two.
        QCOMPARE(f.t.clock().pausedMs() - before, 750);
        QCOMPARE(text.looks, (QStringList{QStringLiteral("Hit Enter to Start Help.."), Page0}));
        QCOMPARE(w.txtHelp->Text(), Page0);
        // The counter already names the next page while the status line still names this one.
        QCOMPARE(w.cmdHelpNext[1]->Tag(), QStringLiteral(" 1"));
        QCOMPARE(w.lblStatus.Caption(), NextItem + " 0");
        QVERIFY(hasFocus(*w.cmdHelpNext[1]));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/gameAssistant.png")));

        w.cmdHelpNext[1]->userClick();
        QCOMPARE(w.txtHelp->Text(), QStringLiteral("The [Exit] button exits the game form and returns to the team form"));
        QCOMPARE(w.lblStatus.Caption(), NextItem + " 1");
    }

    void eachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("blinks");
        QTest::addColumn<int>("pausedMs");
        QTest::addColumn<QString>("text"); // its start
        auto row = [](int page, QStringList blinks, int ms, const char *text) {
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page)))
                << page << blinks << ms << QString::fromLatin1(text);
        };
        // Page 0 is checked above. Pages 5 to 7 and 15 have tests of their own, since they switch
        // lists or move the spinner rather than just blink a control.
        row(1, {"cmdReturn"}, 750, "The [Exit] button exits the game form");
        row(2, {}, 750, "The [Game Notes] button toggles between [Stats] and [Notes].  You can add notes to any game");
        row(3, {"cmdAddPlayer"}, 750, "The [Add Player] button adds more players to the SELECTED game");
        row(4, {"cmdSaveGame"}, 750, "The [Add Game] button toggels to [Save Game] or [Save Player]");
        // The one row without pauses. Pages 2, 10, 13 and 16 list nothing to blink either, yet
        // still take the full five pauses.
        row(8, {}, 0, "The game order is fixed since it is linked to the player data.");
        row(9, {"lstOrder"}, 750, "The Player List box displays players in any order for the current game.");
        row(10, {}, 750, "To change a player's position in the player list order");
        row(11, {"cmbGameType"}, 750, "The Game Type field allows sorting of games by Season, Playoff, Fall league");
        row(12, {"cmbField", "cmbWeather"}, 750, "The Field and Weather boxes are input the same as Game Type");
        row(13, {}, 750, "The average and hit fields change from game values");
        row(14, {"txtRunsGiven(0)"}, 750, "Enter the opposing team's score.");
        row(16, {}, 750, "Pressing <enter> after each entry when adding or editing data");
    }
    void eachPage()
    {
        QFETCH(int, page);
        QFETCH(QStringList, blinks);
        QFETCH(int, pausedMs);
        QFETCH(QString, text);
        GameFixture f;
        frmGames &w = startAssistant(f);
        // Two controls of a page go and come back together; one hidden before is shown after.
        if (!blinks.isEmpty())
            findControl(&w, blinks.last())->setVisible(false);
        // Read after the assistant has started, so the pauses of page 0 are not counted in.
        const qint64 before = f.t.clock().pausedMs();
        ClockProbe probe(f.t, [&] { return shownOf(w, blinks); });

        showPage(w, page);

        QCOMPARE(f.t.clock().pausedMs() - before, pausedMs);
        // One entry of zeros means that the controls were hidden at every look. For page 12 it is
        // "00"; a "01" or "10" would show that the two did not go together.
        if (!blinks.isEmpty())
            QCOMPARE(probe.looks, QStringList{QString(blinks.size(), QLatin1Char('0'))});
        // With nothing to blink both sides are empty and the check passes.
        QCOMPARE(shownOf(w, blinks), QString(blinks.size(), QLatin1Char('1')));
        QVERIFY2(w.txtHelp->Text().startsWith(text), qPrintable(w.txtHelp->Text()));
        QVERIFY(hasFocus(*w.cmdHelpNext[1]));
        QCOMPARE(w.AssistantPage(), page + 1);
        QCOMPARE(w.lblStatus.Caption(), NextItem + NumText::Str(page));
        QVERIFY(w.pctStat[6]->Visible());
    }

    // Page 15 blinks the header's spinner where it steps a number box: one not yet shown
    // blinks beside the score box and is hidden again; one shown blinks and stays.
    void spinnerPage_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("hidden") << false;
        QTest::newRow("beside a box") << true;
    }
    void spinnerPage()
    {
        QFETCH(bool, shownBefore);
        GameFixture f;
        frmGames &w = startAssistant(f);
        ScrollBar &spinner = *w.vscrollRunsGiven[0];
        if (shownBefore)
            w.txtRunsGiven_GotFocus(5);
        QCOMPARE(spinner.Visible(), shownBefore);
        // The spinner belongs beside the box that had the focus, number 5, or beside the score
        // box, number 0, when it was not in use.
        const TextBox &box = *w.txtRunsGiven[shownBefore ? 5 : 0];
        ClockProbe probe(f.t, [&] { return shownOf(w, {"vscrollRunsGiven(0)"}); });
        const qint64 before = f.t.clock().pausedMs();
        showPage(w, 15);
        QCOMPARE(f.t.clock().pausedMs() - before, 750);
        // Looks for the opposite of the starting state: a hidden spinner must have been seen
        // shown, a shown one hidden.
        QVERIFY(probe.looks.contains(shownBefore ? QStringLiteral("0") : QStringLiteral("1")));
        QCOMPARE(spinner.Top(), box.Top());
        // The spinner lies inside the box at its right edge: a box at 1000, 900 wide, puts a
        // spinner 250 wide at 1650.
        QCOMPARE(spinner.Left(), box.Left() + box.Width() - spinner.Width());
        // The blinking must leave the spinner as it found it.
        QCOMPARE(spinner.Visible(), shownBefore);
        QVERIFY(w.txtHelp->Text().startsWith(QStringLiteral("Click the scroll bars to increment numeric values")));
    }

    // Pages 5 to 7 open the list of players to add, close it again and show the game list.
    void addPlayerPages()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        // A game has to be selected, or Add Player answers with a message instead of opening the
        // list, as addPlayerWithoutAGame checks.
        QVERIFY(w.lstGames.ListIndex() >= 0);
        ClockProbe probe(f.t, [&] { return shownOf(w, {"lstAddPlayers", "lstGames", "cmdAddPlayer"}); });

        showPage(w, 5);
        // The page presses Add Player itself, which turns that button into Cancel.
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));
        QVERIFY(w.lstAddPlayers.Visible() && !w.lstGames.Visible());
        // The list of players who can be added blinks in every cycle.
        QCOMPARE(probe.looks, QStringList{"001"});
        // Add Player took the focus to the list; Next has it back.
        QVERIFY(hasFocus(*w.cmdHelpNext[1]));

        // Emptied so that the next comparison sees this page's looks alone.
        probe.looks.clear();
        w.cmdHelpNext[1]->userClick(); // page 6: Add Player again in the last cycle
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        QVERIFY(!w.lstAddPlayers.Visible() && w.lstGames.Visible());
        // In the order of the probe's names: first the list of players is up, then the game list
        // in its place. The button is hidden at both looks, so it is the control that blinks here.
        QCOMPARE(probe.looks, (QStringList{"100", "010"}));
        QCOMPARE(w.txtHelp->Text(), QStringLiteral("The [Cancel] button aborts adding more players to an existing game"));

        // Page 7 hides the list of players in every cycle, whatever showed it.
        probe.looks.clear();
        w.lstAddPlayers.setVisible(true);
        w.cmdHelpNext[1]->userClick();
        QCOMPARE(probe.looks, QStringList{"001"});
        QVERIFY(!w.lstAddPlayers.Visible() && w.lstGames.Visible());
        QCOMPARE(w.AssistantPage(), 8);
    }

    void addPlayerWithoutAGame()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        w.lstGames.setListIndexQuiet(-1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select a game or press < Add Game> first"));
        showPage(w, 5);
        // Nothing pending means that the message was really shown and took its answer.
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        // The refusal does not hold the assistant up; the counter moves on as usual.
        QCOMPARE(w.AssistantPage(), 6);
    }

    void back_data()
    {
        QTest::addColumn<int>("shown"); // the page on screen
        QTest::addColumn<int>("expected");
        // Back on the first page shows it again instead of going below 0.
        QTest::newRow("page 0") << 0 << 0;
        QTest::newRow("page 1") << 1 << 0;
        QTest::newRow("page 3") << 3 << 2;
        QTest::newRow("page 16") << 16 << 15;
    }
    void back()
    {
        QFETCH(int, shown);
        QFETCH(int, expected);
        GameFixture f;
        frmGames &w = startAssistant(f);
        showPage(w, shown);
        // The counter is one past the page shown, so Back has to go two below it: with page 3
        // shown it stands at 4, page 2 appears, and it ends at 3.
        w.cmdHelpNext[2]->userClick();
        QCOMPARE(w.txtHelp->Text(), frmGames::assistantPageText(expected, QStringLiteral("Weather")));
        QCOMPARE(w.AssistantPage(), expected + 1);
        QCOMPARE(w.lblStatus.Caption(), NextItem + NumText::Str(expected));
    }

    void userFieldNamedByItsLabel()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        // Changed after the assistant has started, so the page must read the label when it is
        // shown, not keep an earlier name.
        w.lblWeather.setCaption(QStringLiteral("Wind"));
        showPage(w, 12);
        QCOMPARE(w.txtHelp->Text(), QStringLiteral("The Field and Wind boxes are input the same as Game Type except you "
                                                   "cannot sort stats on these values."));
    }

    void nextOnTheLastPageShowsTheStats()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        showPage(w, 16);
        const qint64 before = f.t.clock().pausedMs();
        // The counter stands at 17, past the last page, so this press ends the help: the text is
        // emptied and a stats panel comes up without a pause.
        w.cmdHelpNext[1]->userClick();
        QCOMPARE(f.t.clock().pausedMs() - before, 0);
        QCOMPARE(w.txtHelp->Text(), QString());
        QVERIFY(!w.pctStat[6]->Visible());
        QVERIFY(w.pctStat[1]->Visible());
        QCOMPARE(w.lblStatType.Caption(), QStringLiteral("Offense 2"));
        QCOMPARE(w.lblStatus.Caption(), NextItem + " 17");
    }

    void cancelShowsTheNotes()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        showPage(w, 4);
        w.cmdHelpNext[3]->userClick();
        QVERIFY(!w.pctStat[6]->Visible());
        // Cancel leads to panel 5, while Next past the last page leads to panel 1.
        QVERIFY(w.pctStat[5]->Visible());
        // The heading stays as it was.
        QCOMPARE(w.lblStatType.Caption(), QStringLiteral("Help"));
        QVERIFY(hasFocus(w.cmdSaveGame));
        // Cancel leaves the counter where it was, at 5 after page 4.
        QCOMPARE(w.AssistantPage(), 5);

        // Starting from the menu goes back to page 0 whatever the counter held.
        w.mnuGeneral[2]->userClick();
        QCOMPARE(w.txtHelp->Text(), Page0);
        QCOMPARE(w.AssistantPage(), 1);
    }

    // Enter and Esc work the assistant while its page shows, and only then.
    void enterAndEsc()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        QTest::keyClick(w.cmdHelpNext[1]->widget(), Qt::Key_Return);
        QCOMPARE(w.AssistantPage(), 2);
        // The key is sent to the text box and not to a button, so Esc has to work from there as
        // well.
        QTest::keyClick(w.txtHelp->widget(), Qt::Key_Escape);
        QVERIFY(!w.pctStat[6]->Visible());
        QVERIFY(w.pctStat[5]->Visible());

        w.imgToolbar_Click(0);
        TextBox &score = *w.txtRunsGiven[0];
        score.SetFocus();
        QTest::keyClick(score.widget(), Qt::Key_Return);
        // The counter is still at 2 from page 1, so Return in the score box was not taken as Next.
        QCOMPARE(w.AssistantPage(), 2);
        QVERIFY(!w.pctStat[6]->Visible());
    }

    void functionKeyStartsIt()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        // The assistant has not been started here; the key alone, pressed in the game list, must
        // bring it up.
        w.lstGames.SetFocus();
        QTest::keyClick(w.lstGames.widget(), Qt::Key_F2);
        QVERIFY(w.pctStat[6]->Visible());
        QCOMPARE(w.txtHelp->Text(), Page0);
    }

    // A press given while one runs is taken after it, not inside it.
    void pressesOneAfterTheOther()
    {
        GameFixture f;
        frmGames &w = startAssistant(f);
        QStringList seen;
        bool pressed = false;
        // The timer runs on the fake clock and so ticks during the pauses: 750 ms at 10 ms a tick
        // make 75 ticks a page.
        auto timer = f.t.clock().makeTimer();
        timer->setInterval(10);
        timer->onTimer = [&] {
            // The counter is noted before the press below, so the first entry shows it untouched
            // by that press.
            seen << w.cmdHelpNext[1]->Tag();
            if (!pressed) {
                // Set before the click, so that a tick arriving during the click cannot press
                // again.
                pressed = true;
                w.cmdHelpNext[1]->userClick();
            }
        };
        timer->setEnabled(true);
        const qint64 before = f.t.clock().pausedMs();
        w.cmdHelpNext[1]->userClick();
        timer->setEnabled(false);
        // Two pages of 750 ms each, run within the one click: a lost second press would leave 750.
        QCOMPARE(f.t.clock().pausedMs() - before, 1500);
        QCOMPARE(w.AssistantPage(), 3);
        QCOMPARE(w.txtHelp->Text(), frmGames::assistantPageText(2, QString()));
        // Page 1 ran its five pauses with the counter at 1 before page 2 started.
        QCOMPARE(seen.first(), QStringLiteral(" 1"));
        // Entries 0 to 74 belong to page 1. Had the second press run inside the first, " 2" would
        // turn up among them.
        QCOMPARE(seen.value(74), QStringLiteral(" 1"));
        // The first tick of page 2. value() gives an empty string past the end, so too few ticks
        // fail the comparison instead of reading out of range.
        QCOMPARE(seen.value(75), QStringLiteral(" 2"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestAssistant)
#include "tst_assistant.moc"
