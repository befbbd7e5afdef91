/*
 * Shows a help text page by page on stat page 6 and blinks controls of the form that a page speaks
 * of. The number of the next page lives as text in the Tag of cmdHelpNext[1]. A press is queued by
 * cmdHelpNext_Click, carried out by assistantPress and split into cycles by assistantCycle, whose
 * waits in assistantPause let other events run. A false from assistantPause means the window is
 * gone, and it is handed up the whole chain so that no member is touched afterwards.
 * buildAssistant has to run before the rest, which use its controls without a null check.
 */
#include "games/frmgames.h"

#include "platform/controlnames.h"
#include "platform/numtext.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "team/teamfiles.h"

#include <QPointer>
#include <climits>
#include <exception>
#include <initializer_list>

// The Game Form Assistant: the help page's Next, Back and Cancel, its pages and their blinks.

namespace {

// Must be at least 2, since assistantPress puts the new text up in the second cycle. With one
// pause of 150 a cycle, a blinking page takes about 750 milliseconds.
constexpr int Cycles = 5;
constexpr int PauseMs = 150;

// Runs a step whose failure ends it without a word.
template <class F> void quietly(F &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

QString joinedLines(std::initializer_list<const char *> lines)
{
    QStringList parts;
    for (const char *line : lines)
        parts << QString::fromLatin1(line);
    return parts.join(QStringLiteral("\r\n"));
}

} // namespace

void frmGames::buildAssistant()
{
    QWidget *page = pctStat[6]->widget();
    lblHelp = std::make_unique<Label>(page, QStringLiteral("The Game Form Assistant"));
    lblHelp->Move(120, 120, 5000, 300);
    lblHelp->setFontBold(true);
    imgHelp = std::make_unique<PictureBox>(page);
    imgHelp->Move(PageWidth - 600, 120, 480, 480);
    imgHelp->setPicture(PictureBox::tipIcon(480));
    txtHelp = std::make_unique<TextBox>(page, true);
    txtHelp->Move(120, 660, PageWidth - 240, 2340);
    txtHelp->setScrollBars(TextBox::Vertical);
    // Shown text only: typing does not change it.
    txtHelp->setLocked(true);
    txtHelp->setTextQuiet(QStringLiteral("Hit Enter to Start Help.."));

    // The position in the array is the index cmdHelpNext_Click receives: 1 goes on, 2 goes back, 3
    // quits. The loop starts at 1, so the null caption is not read.
    const char *const captions[4] = {nullptr, "&Next", "&Back", "&Cancel"};
    // Back, Next, Cancel from left to right.
    const int lefts[4] = {0, 1320, 120, 2520};
    for (int k = 1; k <= 3; ++k) {
        cmdHelpNext[size_t(k)] = std::make_unique<CommandButton>(page, QLatin1String(captions[k]));
        cmdHelpNext[size_t(k)]->Move(lefts[k], 3120, 1100, 375);
        cmdHelpNext[size_t(k)]->onClick = [this, k] { cmdHelpNext_Click(k); };
    }
    nameControls({NAMED(lblHelp), NAMED(txtHelp), NAMED(cmdHelpNext), NAMED(imgHelp)});
}

// --- the counter ---

int frmGames::AssistantPage() const
{
    const double value = NumText::roundHalfEven(NumText::Val(cmdHelpNext[1]->Tag()));
    // The limits leave room for the arithmetic of assistantPress: Back takes 2 off the result and
    // the end of a press adds 1. Written as a negated test, the line also catches a value that is
    // not a number.
    if (!(value > INT_MIN + 2.0))
        return INT_MIN + 2;
    if (!(value < INT_MAX - 1.0))
        return INT_MAX - 1;
    return int(value);
}

// Holds the page the next press of Next will show, which is one past the page on screen once a
// press has ended: after page 3 the Tag says 4.
void frmGames::setAssistantPage(int page)
{
    cmdHelpNext[1]->setTag(page == 0 ? QStringLiteral("0") : NumText::Str(page));
}

// --- starting and the keys ---

void frmGames::assistantOnPageSwitch()
{
    const bool help = shownPage() == 6;
    assistantKeys(help);
    if (!help)
        return;
    setAssistantPage(0);
    cmdHelpNext_Click(1);
}

void frmGames::assistantKeys(bool on)
{
    // Enter and Esc belong to the assistant only while its page shows; otherwise they would
    // be taken from every box of the window.
    cmdHelpNext[1]->setDefault(on);
    cmdHelpNext[3]->setCancel(on);
}

// --- the presses ---

void frmGames::cmdHelpNext_Click(int index)
{
    // A press lets events through during its pauses; one given meanwhile runs after it.
    m_assistantPresses.push_back(index);
    // A nested call only queues its index; the loop further down the stack takes it up. Two
    // presses of Next given while page 3 blinks therefore show page 4 and then page 5.
    if (m_assistantBusy)
        return;
    m_assistantBusy = true;
    while (!m_assistantPresses.empty()) {
        // Copied and erased before the press runs, because a press given meanwhile appends to the
        // same vector and may move its storage.
        const int next = m_assistantPresses.front();
        m_assistantPresses.erase(m_assistantPresses.begin());
        if (!assistantPress(next))
            return; // the window went away during a pause
    }
    m_assistantBusy = false;
}

bool frmGames::assistantPress(int index)
{
    if (index == 3) {
        quietly([this] {
            pctStat[6]->setVisible(false);
            assistantKeys(false);
            // The notes page; its heading and the page switch stay as they were.
            pctStat[5]->setVisible(true);
            FocusIfShown(cmdSaveGame);
        });
        return true;
    }
    if (index != 1 && index != 2)
        return true;

    // A failure ends the press without a word; what it did so far stays.
    bool alive = true;
    // A return inside only leaves the step, so a lost window is reported through alive, a local
    // that outlives the window.
    quietly([&] {
        pctStat[6]->setVisible(true);
        assistantKeys(true);
        FocusIfShown(*cmdHelpNext[1]);
        cmdHelpNext[3]->setEnabled(true);
        // The counter is one past the page on screen, so the page before it is two back. From page
        // 5 the counter goes 6 - 2 = 4; from page 0 it goes 1 - 2 = -1, which the next test lifts
        // to 0.
        if (index == 2)
            setAssistantPage(AssistantPage() - 2);
        if (AssistantPage() < 0)
            setAssistantPage(0);

        const int page = AssistantPage();
        const QString text = assistantPageText(page, lblWeather.Caption());
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            if (!assistantCycle(page, cycle)) {
                alive = false;
                return;
            }
            // The page before stays on screen through the first cycle.
            if (cycle == 2)
                txtHelp->setText(text);
            repaint();
        }
        // Pages past 15 leave the focus alone; page 17 has gone over to another stat page by now,
        // and the assistant must not pull the focus back.
        if (page >= 0 && page <= 15)
            FocusIfShown(*cmdHelpNext[1]);
        setAssistantPage(page + 1);
        setStatus(QStringLiteral("Hit <Cancel> button or <esc> key to Quit.  <Enter> to Continue. Next Item: ") +
                  NumText::Str(AssistantPage() - 1));
    });
    return alive;
}

bool frmGames::assistantPause()
{
    // Set to null by Qt when the window is destroyed while events run. It is a local, so it can
    // still be read after that.
    QPointer<frmGames> self(this);
    // Drawn before the wait, so that what was just hidden or shown is seen while it lasts.
    repaint();
    m_app.clock().pause(PauseMs);
    return !self.isNull();
}

bool frmGames::assistantCycle(int page, int cycle)
{
    std::vector<Control *> blinks;
    switch (page) {
    case 0:
    case 2:
    case 10:
    case 13:
    case 16:
        return assistantPause();
    case 1: blinks = {&cmdReturn}; break;
    case 3: blinks = {&cmdAddPlayer}; break;
    case 4: blinks = {&cmdSaveGame}; break;
    case 5:
        // The list of players who can be added, opened by Add Player's own rules.
        if (cycle == 1)
            cmdAddPlayer_Click();
        blinks = {&lstAddPlayers};
        break;
    // Pressed once only, in the last cycle, so the list opened by page 5 stays in view while the
    // button blinks.
    case 6:
        // Add Player again closes the list.
        if (cycle == Cycles)
            cmdAddPlayer_Click();
        blinks = {&cmdAddPlayer};
        break;
    case 7:
        lstAddPlayers.setVisible(false);
        blinks = {&lstGames};
        break;
    case 8:
        // No pause, so the five cycles pass at once and the text appears without delay.
        return true;
    case 9: blinks = {&lstOrder}; break;
    case 11: blinks = {&cmbGameType}; break;
    case 12: blinks = {&cmbField, &cmbWeather}; break;
    case 14: blinks = {txtRunsGiven[0].get()}; break;
    case 15:
        // The spinner shows beside a number box of the header; one not shown yet blinks on
        // beside the score box and is hidden again after.
        if (cycle == 1)
            m_spinnerShownBeforeHelp = vscrollRunsGiven[0]->Visible();
        // The answer is kept from the first cycle, as the cycles themselves change what is
        // visible. Here the order is turned round: shown, pause, hidden.
        if (!m_spinnerShownBeforeHelp) {
            placeSpinner(0);
            if (!assistantPause())
                return false;
            vscrollRunsGiven[0]->setVisible(false);
            return true;
        }
        blinks = {vscrollRunsGiven[0].get()};
        break;
    default:
        // Past the last page: the second stat page, which hides the assistant.
        imgToolbar_Click(1);
        return true;
    }
    for (Control *c : blinks)
        c->setVisible(false);
    // The pointers in blinks belong to the window and dangle once it is gone.
    if (!assistantPause())
        return false;
    // Controls that were hidden before the blink end up shown as well.
    for (Control *c : blinks)
        c->setVisible(true);
    return true;
}

// The page numbers here have to match those in assistantCycle. userField is the caption of the
// weather label and is used by page 12 alone.
QString frmGames::assistantPageText(int page, const QString &userField)
{
    switch (page) {
    case 0:
        return joinedLines({"     Welcome to the Game Form Assistant", "", "Hit [Next] for next or [Back] for previous", "",
                            "The help program works best with the sample team open"});
    case 1: return QStringLiteral("The [Exit] button exits the game form and returns to the team form");
    case 2:
        return QStringLiteral(
            "The [Game Notes] button toggles between [Stats] and [Notes].  You can add notes to any game");
    case 3: return QStringLiteral("The [Add Player] button adds more players to the SELECTED game");
    case 4:
        return QStringLiteral("The [Add Game] button toggels to [Save Game] or [Save Player] and is used to add new "
                              "games and to save game or player changes");
    case 5:
        return QStringLiteral("If you press the [Add Game] or [Add Player] button a list of players who are not in the "
                              "current game appears for your selection");
    case 6: return QStringLiteral("The [Cancel] button aborts adding more players to an existing game");
    case 7:
        return QStringLiteral("The game list box displays all existing games.  To view/edit a game first click to "
                              "select the game and then edit any game or player stats.");
    case 8:
        return QStringLiteral("The game order is fixed since it is linked to the player data.  You can however sort "
                              "the order in the stat viewer after <Games><Print Schedule> is run");
    case 9:
        return QStringLiteral("The Player List box displays players in any order for the current game.  Click to "
                              "select any player to view or edit stats ");
    case 10:
        return QStringLiteral("To change a player's position in the player list order by first selecting a player, "
                              "then click the up arrow to move up (<Shift><Up arrow> from the keyboard).Delete batters "
                              "using menu <Batters><Delete>");
    case 11:
        return QStringLiteral("The Game Type field allows sorting of games by Season, Playoff, Fall league, etc.  Click "
                              "or press the down arrow to change values.  Select <New> to add your own values");
    case 12:
        return QStringLiteral("The Field and ") + userField +
               QStringLiteral(" boxes are input the same as Game Type except you cannot sort stats on these values.");
    case 13:
        return QStringLiteral(
            "The average and hit fields change from game values to selected player's values automatically");
    case 14:
        return QStringLiteral("Enter the opposing team's score.  Your score will be calculated automatically based on "
                              "total points of all players. You can manually enter your teams score by turning off "
                              "stat checking. You may need to add a player called <SUB> if any substitutes played.");
    case 15:
        return QStringLiteral("Click the scroll bars to increment numeric values by +/- 1.  Tip: you can use the up "
                              "and down arrows on the keyboard and then press enter for next stat entry ");
    case 16:
        return joinedLines({"Pressing <enter> after each entry when adding or editing data will automatically move you "
                            "to the next field",
                            "", "click.. [Add game] to add games"});
    default: return QString();
    }
}
