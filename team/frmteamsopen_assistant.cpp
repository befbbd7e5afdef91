/*
 * Runs a guided tour of the team form and offers a picture that hands the phone number to a
 * dialler. The tour's position lives as text in the tag of the Next button and names the step to
 * show next, so Next, Back and a fresh start from the help button all go through the same click
 * handler. That handler blinks the controls a step talks about, swaps the help text midway, moves
 * the focus and advances the counter. The blinking pauses let events through, so a running flag
 * keeps steps from nesting, and a false result travels up the calls when the window has gone
 * meanwhile.
 */
#include "team/frmteamsopen.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "team/dialer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <climits>
#include <initializer_list>

// The step-by-step assistant and the phone dialler.

namespace {

// Bounds assistantStepText. A further step also needs its cases in blinkAssistantStep,
// assistantStepText and assistantFocusOf, and the jump back after step 28 in cmdHelpNext_Click has
// to move with the last step.
constexpr int AssistantSteps = 29; // 0 to 28
// A step takes five blinks: at 150 ms each that is about 750 ms during which further clicks on the
// assistant are ignored.
constexpr int Passes = 5;
constexpr int BlinkMs = 150;
constexpr int WindowButtonBlinkMs = 100;

// Puts CR LF between the entries and none after the last. An empty entry gives a blank line: "A",
// "", "B" becomes A, an empty line, then B.
QString joinedLines(std::initializer_list<const char *> lines)
{
    QStringList parts;
    for (const char *line : lines)
        parts << QString::fromLatin1(line);
    return parts.join(QStringLiteral("\r\n"));
}

// A telephone handset.
QImage dialPicture(int widthTwips, int heightTwips)
{
    QImage image(twipsToPixels(widthTwips), twipsToPixels(heightTwips), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    // Points are fractions of the picture's size, so the shape scales with it. The path runs along
    // the outer arc from left to right, round the right end, back along the inner arc and closes
    // at the left end.
    QPainterPath handset;
    handset.moveTo(w * 0.08, h * 0.55);
    handset.cubicTo(w * 0.05, h * 0.2, w * 0.95, h * 0.2, w * 0.92, h * 0.55);
    handset.lineTo(w * 0.7, h * 0.62);
    handset.lineTo(w * 0.66, h * 0.45);
    handset.cubicTo(w * 0.55, h * 0.4, w * 0.45, h * 0.4, w * 0.34, h * 0.45);
    handset.lineTo(w * 0.3, h * 0.62);
    handset.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(handset);
    // Drawn last, so the red body covers the lower tips of the handset: it starts at 0.6 of the
    // height and the tips reach 0.62.
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(w * 0.25, h * 0.6, w * 0.5, h * 0.35), 2, 2);
    return image;
}

} // namespace

// Creates the tour's buttons and the dial picture and wires their events. txtPhone must already
// have its place, because the picture's position is worked out from it once, here.
void frmTeamsOpen::buildAssistant()
{
    QWidget *page = Picture1.widget();
    // Index 0 is a filler: the buttons count from 1, and cmdHelpNext[0] is not created here, so
    // loops over them must start at 1.
    const char *const captions[4] = {nullptr, "&Next", "&Back", "&Cancel"};
    const int lefts[4] = {0, 6495, 7380, 8220};
    const int widths[4] = {0, 855, 825, 825};
    for (int k = 1; k <= 3; ++k) {
        cmdHelpNext[k] = std::make_unique<CommandButton>(page, QLatin1String(captions[k]));
        cmdHelpNext[k]->Move(lefts[k], 3285, widths[k], 375);
        cmdHelpNext[k]->setVisible(false);
        // k is captured by value because the loop variable is gone by the time the button is
        // clicked.
        cmdHelpNext[k]->onClick = [this, k] { guardedRun(m_app, [&] { cmdHelpNext_Click(k); }); };
        // The focus stands on Next through the tour's first steps: Enter presses the button it
        // stands on.
        cmdHelpNext[k]->onKeyPress = [this, k](int &key) {
            if (key != KeyCode::Return)
                return;
            // Cleared before the step runs: the step pauses, the window may be gone when it
            // returns, and so nothing after the call touches the key.
            key = 0;
            guardedRun(m_app, [&] { cmdHelpNext_Click(k); });
        };
    }
    // The help box lies over the notes box, the buttons over both.
    txtHelp.widget()->raise();
    // raise() puts a widget above its siblings, so this has to follow the raise of txtHelp or the
    // box would cover the buttons.
    for (int k = 1; k <= 3; ++k)
        cmdHelpNext[k]->widget()->raise();
    // Shown text only: neither typing nor pasting changes it.
    txtHelp.setLocked(true);
    txtHelp.onGotFocus = [this] { guardedRun(m_app, [this] { txtHelp_GotFocus(); }); };
    txtHelp.onKeyPress = [this](int &k) { guardedRun(m_app, [&] { txtHelp_KeyPress(k); }); };

    cmdHelp.onClick = [this] { guardedRun(m_app, [this] { cmdHelp_Click(); }); };
    cmdHelp.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { cmdHelp_MouseMove(); }); };
    cmdHelp.setToolTipText(QStringLiteral("Assistant"));

    // Just above the right end of the phone box.
    Image4 = std::make_unique<PictureBox>(page);
    // The picture ends flush with the box's right edge, and its lower edge meets the box's top:
    // Top - 240 + 240. At 96 dpi 300 by 240 twips are 20 by 16 pixels.
    Image4->Move(txtPhone.Left() + txtPhone.Width() - 300, txtPhone.Top() - 240, 300, 240);
    Image4->setStretch(true);
    Image4->setPicture(dialPicture(300, 240));
    Image4->setToolTipText(QStringLiteral("Dial"));
    Image4->onClick = [this] { Image4_Click(); };
    Image4->onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { Image4_MouseMove(); }); };
}

// --- the assistant ---

int frmTeamsOpen::AssistantStep() const
{
    // Reads the counter back from the tag text and rounds it to a whole number, halves going to
    // the even neighbour: 2.5 gives 2.
    const double value = NumText::roundHalfEven(NumText::Val(cmdHelpNext[1]->Tag()));
    // Converting a double outside the int range is undefined, so the value is limited first. The
    // negated comparison also catches NaN. The upper limit, INT_MAX - 1, leaves room for the + 1
    // that follows each step.
    if (!(value > INT_MIN + 1.0))
        return INT_MIN + 1;
    if (!(value < INT_MAX - 1.0))
        return INT_MAX - 1;
    return int(value);
}

void frmTeamsOpen::setAssistantStep(int step)
{
    cmdHelpNext[1]->setTag(NumText::Str(step));
}

void frmTeamsOpen::cmdHelp_Click()
{
    // cmdHelpNext_Click refuses a nested call as well, but by then this method would already have
    // moved the focus in the middle of a blink.
    if (m_assistantRunning)
        return;
    txtHelp.setVisible(true);
    txtNotes.setVisible(false);
    for (int k = 1; k <= 3; ++k)
        cmdHelpNext[k]->setVisible(true);
    // Lets Esc press Cancel while the tour is open; HideAssistant takes this back.
    cmdHelpNext[3]->setCancel(true);
    moveFocus(txtHelp);
    moveFocus(*cmdHelpNext[1]);
    // The counter is not reset: the assistant goes on where it stood.
    cmdHelpNext_Click(1);
}

void frmTeamsOpen::cmdHelp_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(
            QStringLiteral("Run a quick tutoral on using Brindlecap and how to enter new players"));
}

// Ends the tour and gives the place back to the notes box. Setting the tag to 0 makes the next
// press of the help button begin at step 0.
void frmTeamsOpen::HideAssistant()
{
    cmdHelpNext[1]->setTag(QStringLiteral("0"));
    txtNotes.setVisible(true);
    for (int k = 1; k <= 3; ++k)
        cmdHelpNext[k]->setVisible(false);
    // Esc is the assistant's only while it shows.
    cmdHelpNext[3]->setCancel(false);
    txtHelp.setVisible(false);
}

void frmTeamsOpen::txtHelp_GotFocus()
{
    SetGeneralStatusLine(m_app, QStringLiteral("Press to activate the Brindlecap Team form assistant"));
}

void frmTeamsOpen::txtHelp_KeyPress(int &keyAscii)
{
    // Drops each typed character, in addition to the lock set in buildAssistant.
    keyAscii = 0;
}

// Shows the step the counter names, then moves the counter on. Index 1 is Next, 2 is Back and 3 is
// Cancel; during a pause all three are ignored, Cancel too.
void frmTeamsOpen::cmdHelpNext_Click(int index)
{
    // The pauses of a step let events through; a second step does not start inside one.
    if (m_assistantRunning)
        return;
    txtHelp.setVisible(true);
    // Takes the focus off the field of the previous step before the blinking hides controls.
    moveFocus(*cmdHelpNext[1]);
    cmdHelpNext[3]->setEnabled(true);
    if (index == 3) {
        HideAssistant();
        return;
    }
    // The counter is already one past the step on view. With step 5 showing it holds 6; Back makes
    // it 4, step 4 is shown and the counter ends at 5.
    if (index == 2)
        setAssistantStep(AssistantStep() - 2);

    // Kept in a local so that the focus and the jump below refer to the step just shown, whatever
    // the tag holds after the pauses.
    const int step = AssistantStep();
    m_assistantRunning = true;
    bool alive = false;
    try {
        alive = showAssistantStep(step);
    } catch (const RunError &) {
        // Without this reset a failed step would leave the flag set, and every later click would
        // be ignored.
        m_assistantRunning = false;
        throw;
    }
    // The object no longer exists here, so not even the running flag may be touched.
    if (!alive)
        return; // the window went away during a pause
    m_assistantRunning = false;

    Control *target = assistantFocusOf(step);
    moveFocus(target ? *target : *cmdHelpNext[1]);
    // Step 28 loops back to adding a player: 18 plus the 1 added below gives 19, so Next repeats
    // steps 19 to 28 for another player.
    if (step == 28)
        setAssistantStep(18);
    setAssistantStep(AssistantStep() + 1);
    SetGeneralStatusLine(m_app,
                         QStringLiteral("Hit <Cancel> button or <esc> key to Quit.  <Enter> to Continue. Next Item: ") +
                             NumText::Str(AssistantStep() - 1));
}

// Returns false when the window was destroyed during a pause; the caller must then leave without
// using any member.
bool frmTeamsOpen::showAssistantStep(int step)
{
    for (int pass = 0; pass < Passes; ++pass) {
        if (!blinkAssistantStep(step))
            return false;
        // The third of five passes, so the text changes in the middle of the blinking.
        if (pass == 2)
            txtHelp.setText(assistantStepText(step));
        repaint();
    }
    return true;
}

bool frmTeamsOpen::assistantPause(int ms)
{
    // The QPointer is a local that turns null when the form is deleted, so it can still be tested
    // when this no longer can.
    QPointer<frmTeamsOpen> self(this);
    // Paints now, so that what was just hidden is seen as gone during the pause.
    repaint();
    m_app.clock().pause(ms);
    return !self.isNull();
}

bool frmTeamsOpen::blinkAssistantStep(int step)
{
    if (step == 1) {
        // The window buttons of the team, the game and the stat viewer, one after the other.
        Mainmenu &main = m_app.mainmenu();
        // Each button stays hidden while the next one goes; the second loop brings them all back
        // together.
        for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k) {
            main.GroupPushForm[k]->setVisible(false);
            if (!assistantPause(WindowButtonBlinkMs))
                return false;
            main.show();
            main.repaint();
        }
        for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
            main.GroupPushForm[k]->setVisible(true);
        main.show();
        main.repaint();
        return true;
    }

    // Some entries come from owning pointers that may be empty, hence the null checks in both
    // loops.
    std::vector<Control *> blinks;
    switch (step) {
    case 0:
        return assistantPause(BlinkMs); // nothing blinks, the pause still runs
    case 3: blinks = {&txtName}; break;
    case 4: blinks = {&lstPlayers}; break;
    case 5: blinks = {&cmdAddPlayer}; break;
    case 6: blinks = {&cmdSavePlayer}; break;
    case 7: blinks = {&cmdDeletePlayer}; break;
    case 8: blinks = {cmdRoster.get()}; break;
    case 9: blinks = {cmdStats.get(), cmdTeamStats.get()}; break;
    case 10: blinks = {&VScrollG}; break;
    case 11: blinks = {&cmdTeamClose}; break;
    case 12: blinks = {imgTab[2].get()}; break; // the Line Up tab
    case 13: blinks = {lblTeamStats[1].get(), lblTeamStats[2].get(), lblTeamStats[3].get(), lblTeamStats[4].get(),
                       lblTeamStats[5].get()};
        break;
    case 14: blinks = {lblTeamStats[0].get()}; break;
    case 16: blinks = {&txtTeam}; break;
    case 17: blinks = {&txtTeamYear}; break;
    case 18: blinks = {&txtInnings}; break;
    case 19: blinks = {&cmdAddPlayer}; break;
    case 20: blinks = {&txtName}; break;
    case 21: blinks = {&txtAddress}; break;
    case 22: blinks = {&txtCity}; break;
    case 23: blinks = {&txtState}; break;
    case 24: blinks = {&txtZip}; break;
    case 25: blinks = {&txtPhone}; break;
    case 26: blinks = {&PanelPosition}; break;
    case 27:
        moveFocus(cmdSavePlayer);
        blinks = {&cmdSavePlayer};
        break;
    case 28: blinks = {&cmdAddPlayer}; break;
    default:
        return true; // 2, 15 and the steps the assistant does not know: no blink, no pause
    }
    for (Control *c : blinks)
        if (c)
            c->setVisible(false);
    // On false the controls in the list may have gone with the form, so they are not shown again.
    if (!assistantPause(BlinkMs))
        return false;
    // Visible after the blink, also what was hidden before it.
    for (Control *c : blinks)
        if (c)
            c->setVisible(true);
    return true;
}

// From step 16 on the focus goes to the field being explained, so the user can fill it in at once.
// For other steps Next gets it, and Enter goes on. Step 26 blinks the position panel but focuses
// the combo box.
Control *frmTeamsOpen::assistantFocusOf(int step)
{
    switch (step) {
    case 16: return &txtTeam;
    case 17: return &txtTeamYear;
    case 18: return &txtInnings;
    case 19: return &cmdAddPlayer;
    case 20: return &txtName;
    case 21: return &txtAddress;
    case 22: return &txtCity;
    case 23: return &txtState;
    case 24: return &txtZip;
    case 25: return &txtPhone;
    case 26: return &cmbPosition;
    case 27: return &cmdSavePlayer;
    case 28: return &cmdAddPlayer;
    default: return nullptr; // the Next button
    }
}

QString frmTeamsOpen::assistantStepText(int step)
{
    // A step outside 0 to 28 empties the help box. Back on step 0 gets here: the counter goes from
    // 1 to -1, and is 0 again afterwards.
    if (step < 0 || step >= AssistantSteps)
        return QString();
    switch (step) {
    case 0:
        return joinedLines({"Using Brindlecap Hexamonde", "", "Ready to start Glintwise demo..", "", "Click [Next] to start"});
    case 1:
        return joinedLines({"Brindlecap consists of:", "1. TEAM FORM > to enter players", "2. GAME FORM > to enter game stats",
                            "3. STAT VIEWER > to View-Sort-Print stats.", "",
                            "Move between forms by pressing the icons on the main tool bar."});
    case 2:
        return joinedLines({"Each form uses a combination of MENUS, TEXT FIELDS, COMMAND BUTTONS, LIST BOXES AND CHECK BOXES."});
    case 3:
        // There is no comma between these two literals, so they form one line; a comma would start
        // a new one.
        return joinedLines({"TEXT FIELDS are used to enter your player's data.  To select a text box to enter or change data use "
                            "the <Tab> key, <Shift><Tab> or click in the box with your Mouse."});
    case 4:
        return joinedLines({"LIST BOXES contain multiple records which can be selected for viewing/editing.  Use the up and "
                            "down arrows on the keyboard to scroll thru players or click on any player's name with your mouse."});
    case 5:
        return joinedLines({"COMMAND BUTTONS are used to execute specific tasks.", "",
                            "The ADD button adds new players to the team. ", "",
                            "Click on button or press <alt>+<Underlined letter> to activate"});
    case 6:
        return joinedLines({"The SAVE Button stores the new or edited player data to the disk"});
    case 7:
        return joinedLines({"The DELETE Button removes a player from the team. This choice should only be used if a player did "
                            "not play in any games"});
    case 8:
        return joinedLines({"The [ROSTER] Button lists the team roster in a text editor where it can be viewed, changed or "
                            "printed"});
    case 9:
        return joinedLines({"The [PLAYER] Button calculates stats for the selected player.", "[TEAM] compiles a team summary"});
    case 10:
        return joinedLines({"The UP and DOWN scroll bar changes the selected player's position in the default player order."});
    case 11:
        return joinedLines({"The [EXIT] Team button checks for unsaved data, closes the current team and returns to the Main "
                            "Menu"});
    case 12:
        return joinedLines({"The [Line up] Tab brings up a field layout screen where you can drag and drop your players on the "
                            "field for game planning. [playbook] brings up an animated play editor to develop game plays"});
    case 13:
        return joinedLines({"This is your team's overall record including wins, losses, ties, team averages and total points "
                            "scored and total points given up.  Each will be calculated automatically based on game data"});
    case 14:
        return joinedLines({"This is total # of active players.", "Calculated based on total # players in the list box"});
    case 15:
        return joinedLines({"Ready to Enter Team Name and Player information"});
    case 16:
        return joinedLines({"Enter or Edit the Team Name", "Note: this value appears on all team printouts"});
    case 17:
        return joinedLines({"Enter/Edit the year of the season", "This value appears on all team printouts"});
    case 18:
        return joinedLines({"Enter/Edit the number of point give for a kicked extra point and a RUN for extra point"});
    case 19:
        return joinedLines({"Ready to Add Players to Team", "Press the Add button", "Click, press <Enter> or <alt><A> activate"});
    case 20:
        return joinedLines({"Enter player's name", "Hit <enter> when complete.", "",
                            "Hint: You can create a player called < Opponent > to track your Opponent's game stats.  You must "
                            "spell it EXACTLY as shown (no <>)"});
    case 21:
        return joinedLines({"Enter player's mailing address", "Hit <enter> when complete"});
    case 22:
        return joinedLines({"Enter City", "Hit <enter> when complete"});
    case 23:
        return joinedLines({"Enter State", "Hit <enter> when complete"});
    case 24:
        return joinedLines({"Enter Zip code", "Hit <enter> when complete"});
    case 25:
        return joinedLines({"Enter Phone #", "Hit <enter>  when complete", "", "Hint: You can enter more than 1 number.",
                            "example:", "wk 555-0142 home 555-0187"});
    case 26:
        return joinedLines({"Select Position", "Hit <enter> when complete.", "",
                            "Hint: If a player no longer plays on the team but has played in a few games, then mark his "
                            "position as (Off Team)"});
    case 27:
        return joinedLines({"Press Save Player", "Click, <enter>, or <alt><S> to execute"});
    case 28:
        return joinedLines({"Congratulations!", "You can now enter player data.  Press the Add button to continue",
                            "Hit <Next> to continue <esc> to hide the assistant"});
    }
    // Reached only if a step below AssistantSteps has no case above.
    return QString();
}

// --- the phone dialler ---

void frmTeamsOpen::Image4_Click()
{
    // Whatever goes wrong in opening the dialler is passed over.
    PassOver([this] { DIALER::OpenDialer(m_app, txtPhone.Text()); });
}

void frmTeamsOpen::Image4_MouseMove()
{
    // The hint appears only while autoHelp() is true; otherwise the status line keeps its text.
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral("Click here to autodial the phone number ( you must have a modem )"));
}
