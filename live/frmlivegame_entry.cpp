// The entry panel: the play type, the results and penalties, the yards, the player boxes with
// their roster lists, and the on-screen keypad with the keys of the clock buttons.

#include "live/frmlivegame.h"

#include "games/frmgames.h"
#include "live/picklists.h"
#include "live/spots.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"

#include <QRect>
#include <cmath>

namespace {

// This grey is state as well as looks: clockStopped compares the first clock button's colour with
// it, and the Stats and Scout buttons are tested against it too. Code that paints one of those
// buttons changes what the tests answer, so the shade has to stay the same in the places that set
// it and the places that compare it.
const QColor StoppedClock(0xC0, 0xC0, 0xC0);

// The index is the play type, the same as in grpPlayType, Tips and the cases of resultItems: 0 is
// a run, 3 a kickoff, 6 a penalty. A type moved here has to move in those as well.
const char *const TypeWords[8] = {"Run", "Pass", "Punt", "Kickoff", "Field Goal", "Extra Pt", "Penalty", "Other"};

// The entry tips of each play type, and with the tips switched off.
const char *const Tips[8] = {
    "1. Select Ball Carrier and Play (optional)\r\n2. Select up to 3 Tacklers\r\n3. Set the ball TO location  by: A. "
    "Click on field (also sets Play with Marlevo on) or Drag ball, B: Edit Yards or TO location.\r\n4. Press [Submit]",
    "1. Select QB, Receiver and Play (optional)\r\n2. Select up to 3 Tacklers\r\n3. Set the ball TO location  by: A. "
    "Click on field (also sets Play with Marlevo on) or Drag ball, B: Edit Yards or TO location.\r\n4. Press [Submit]",
    "1. Select Punter\r\n2. Set Punt TO+ location (lands/caught) by: A. Click on field or Drag ball, B: Edit Yards or "
    "location.\r\n3. Press [Submit]\r\n4. Enter Return data, press [Submit] again",
    "1. Select Kicker\r\n2. Set the Ball TO+ location (lands/caught)  by: A. Click on field or Drag ball, B: Edit Yards "
    "or location.\r\n3. Press [Submit]\r\n4. Enter Return data, press [Submit] again",
    "1. Select Kicker\r\n2. Select (Attempted) and choose an outcome (Good),(Missed),etc.\r\n3. Press [Submit]\r\nIf "
    "the kick was short and returned select {Return}, Runner, Tacklers, TO Location, then press [Submit]",
    "1. Select Kicker\r\n2. Select (Attempted), and choose an outcome (Good),(Missed),etc.\r\n3. Press [Submit]\r\nIf "
    "not kicked unselect (Attempted)",
    "1. Select Offense or Defense\r\n2. Select from list of penality types\r\n3. Adjust Yards - for Offense + for "
    "Defense\r\n4. Press [Submit]",
    "1. Select Options\r\n2. Press [Submit]",
};
const char *const TipsOff = "Select Options\r\nPress [Submit]";

// The penalties whose yards the entry knows, in upper case.
int penaltyYards(const QString &penalty)
{
    // The lookup compares against the upper-cased text, so a name added here must be in upper case
    // or it will not be found. A penalty without a row gives 0, which lstPenalty_Click takes as
    // "yards unknown" and answers by emptying the yards box.
    static const std::pair<const char *, int> table[] = {
        {"FALSE START", 5},   {"HOLDING", 10},       {"ILLEGAL MOTION", 5},  {"CLIPPING", 10},
        {"FORMATION", 5},     {"DELAY OF GAME", 5},  {"GROUNDING", 10},      {"PASS INTERFER.", 10},
        {"PERSONAL FOUL", 15}, {"RUN INTO KICKER", 10}, {"FACE MASK", 5},     {"OFFSIDES", 5},
        {"ILLEGAL CONTACT", 5}, {"12 ON-FIELD", 5},  {"ILLEGAL SHIFT", 5},   {"ENCROACHMENT", 5},
        {"TRIPPING", 15},     {"ROUGHING THE PASSER", 15},
    };
    const QString upper = penalty.toUpper();
    for (const auto &[name, yards] : table)
        if (upper == QLatin1String(name))
            return yards;
    return 0;
}

// A whole number of yards, halves to the even neighbour.
int wholeYards(const QString &text)
{
    bool ok = true;
    // A number that CInt cannot hold clears ok and counts as 0 yards, so the callers walk nothing
    // for it. By the rounding above, 12.5 gives 12 and 13.5 gives 14.
    const int n = NumText::CInt(NumText::Val(text), &ok);
    return ok ? n : 0;
}

} // namespace

// ---------------------------------------------------------------- shared steps

void frmLiveGame::wireEntry()
{
    // The wrapper takes no arguments, so it fits the click, change and focus events. The key
    // events pass the key by reference, to let the handler set it to 0, and therefore write out
    // their own lambda around PassOver.
    const auto quiet = [](auto step) { return [step] { PassOver(step); }; };
    for (int i = 0; i < 8; ++i)
        grpPlayType[size_t(i)]->onMouseMove = [this, i](int, int, int, int) { grpPlayType_MouseMove(i); };
    // A press is on the button under the pointer, also when no move reached it first (the pointer
    // already stood there, or jumped onto it): the user's click up then clears the panel.
    for (int i = 0; i < 8; ++i)
        grpPlayType[size_t(i)]->onMouseDown = [this, i](int, int, int, int) { grpPlayType_MouseMove(i); };
    lstPlayResults.onClick = quiet([this] { lstPlayResults_Click(); });
    lstPenalty.onClick = quiet([this] { lstPenalty_Click(); });
    txtYards.onChange = quiet([this] { txtYards_Change(); });
    txtYards.onKeyPress = [this](int &k) { PassOver([&] { txtYards_KeyPress(k); }); };
    txtYards.onClick = quiet([this] { txtYards_Click(); });
    txtYards.onLostFocus = quiet([this] { txtYards_LostFocus(); });
    txtYards.onGotFocus = quiet([this] { txtYards.setSelStart(0), txtYards.setSelLength(int(txtYards.Text().size())); });
    txtYAC.onGotFocus = quiet([this] { txtYAC.setSelStart(0), txtYAC.setSelLength(int(txtYAC.Text().size())); });
    txtToGo.onGotFocus = quiet([this] { txtToGo.setSelStart(0), txtToGo.setSelLength(int(txtToGo.Text().size())); });
    // The names are keys, not captions: roleLabel_Click compares them with its own table and keeps
    // the last one in the tag of txtBallCarrier. A name spelled differently here would open
    // nothing.
    const std::pair<Label *, const char *> roles[] = {{&lblQB, "lblQB"},           {&lblCarriedBy, "lblCarriedBy"},
                                                       {&lblTackle1, "lblTackle1"}, {&lblTackle2, "lblTackle2"},
                                                       {&lblTurnover, "lblTurnover"}, {&lblPlay, "lblPlay"}};
    for (const auto &[label, name] : roles) {
        const QString labelName = QString::fromLatin1(name);
        label->onClick = quiet([this, labelName] { roleLabel_Click(labelName); });
    }
    lblPlayType.onDblClick = quiet([this] { lblPlayType_DblClick(); });
    lblReturn.onClick = quiet([this] {
        lblReturn.setVisible(false);
        pctStats[2]->setVisible(false);
    });

    // The numbers passed here are the box codes: 1 the ball carrier, 2 the quarterback, 3 to 5 the
    // three tackle boxes. rosterFor picks the team's list from the code, and boxOfCode finds the
    // way back from the list to the box.
    txtBallCarrier.onGotFocus = quiet([this] { openRosterOver(txtBallCarrier, 1); });
    txtQB.onGotFocus = quiet([this] { openRosterOver(txtQB, 2); });
    txtBallCarrier.onClick = quiet([this] { playerBox_Click(txtBallCarrier, 1); });
    txtQB.onClick = quiet([this] { playerBox_Click(txtQB, 2); });
    // Typed or pasted into a player box: what would break the log's fields goes.
    for (TextBox *box : {&txtQB, &txtBallCarrier, txtTackle[0].get(), txtTackle[1].get(), txtTackle[2].get()})
        box->onChange = quiet([this, box] {
            // A text that needs cleaning is replaced and nothing more is done for it. The
            // quarterback's name goes into the tag of the offence's team label only when the text
            // is already clean, so the tag does not receive a raw name.
            const QString clean = cleanPlayName(box->Text());
            if (clean != box->Text())
                box->setText(clean);
            else if (box == &txtQB)
                lblOffensiveTeam[size_t(offenceTeam())]->setTag(txtQB.Text());
        });
    for (int i = 0; i < 3; ++i) {
        TextBox &box = *txtTackle[size_t(i)];
        box.onGotFocus = quiet([this, &box, i] { openRosterOver(box, i + 3); });
        box.onClick = quiet([this, &box, i] { playerBox_Click(box, i + 3); });
    }
    for (int t = 0; t < 2; ++t) {
        ComboBox &list = *cmbTeam[size_t(t)];
        list.onGotFocus = quiet([this, t] { cmbTeam_GotFocus(t); });
        list.onChange = quiet([this, t] { cmbTeam_Change(t); });
        list.onClick = quiet([this, t] { cmbTeam_Click(t); });
        list.onKeyPress = [this, t](int &k) { PassOver([&] { cmbTeam_KeyPress(t, k); }); };
        list.onKeyDown = [this, t](int &k, int s) {
            PassOver([&] {
                if (!listEscape(k))
                    cmbTeam_KeyDown(t, k, s);
            });
        };
        list.onLostFocus = quiet([this, t] { cmbTeam_LostFocus(t); });
    }
    txtStatus.onClick = quiet([this] {
        parkFocus();
        txtStatus.setVisible(false);
    });
    for (int i = 0; i < 6; ++i) {
        // parkFocus leaves the focus on the first clock button after an entry, so the
        // single-letter shortcuts of the whole panel arrive at this handler.
        cmdClock[size_t(i)]->onKeyDown = [this](int &k, int s) { PassOver([&] { cmdClock_KeyDown(k, s); }); };
        // The Alt key alone presses the camera button, as it comes up; held for a shortcut
        // (Alt+S), it leaves the timer alone.
        cmdClock[size_t(i)]->keepsAltKey = true;
    }
    for (auto &[code, key] : cmdKeys) {
        key->onKeyDown = [this](int &k, int) { PassOver([&] { cmdKeys_KeyDown(k); }); };
    }
}

// Setting the key to 0 uses it up, and the true result tells the caller to skip its own key
// handling. Moving the focus away is what closes the list, through cmbTeam_LostFocus.
bool frmLiveGame::listEscape(int &keyCode)
{
    if (keyCode != KeyCode::Escape)
        return false;
    keyCode = 0;
    parkFocus();
    return true;
}

// The first clock button is the resting place of the focus, where keys are shortcuts and not text.
// When the button or the window is not visible the focus stays where it is, so callers cannot
// count on the move.
void frmLiveGame::parkFocus()
{
    PassOver([this] {
        if (cmdClock[0]->Visible() && isVisible())
            cmdClock[0]->SetFocus();
    });
}

bool frmLiveGame::clockStopped() const
{
    return cmdClock[0]->BackColor() == StoppedClock;
}

// The same click both stops and starts the clock, so the colour test decides the direction:
// without it, a second result that stops the clock would start it again. Nothing happens unless
// the menu option is checked and ClockNotStarted is 0.
void frmLiveGame::autoStopClock()
{
    if (mnuStartClock->Checked() && ClockNotStarted == 0 && !clockStopped())
        cmdClock_Click(0);
}

void frmLiveGame::autoStartClock()
{
    if (mnuStartClock->Checked() && ClockNotStarted == 0 && clockStopped())
        cmdClock_Click(0);
}

// Gives the index of the first button that is down, or -1 when none is. Callers have to allow for
// -1: it is no valid index, and resultItems answers it with its default list.
int frmLiveGame::playTypeDown() const
{
    for (int i = 0; i < 8; ++i)
        if (grpPlayType[size_t(i)]->Value())
            return i;
    return -1;
}

// The number counts from 1 while the labels are stored from 0. A games window that does not exist,
// a number out of range and a missing label all give an empty name, so callers compare with a name
// only after checking that there is text.
QString frmLiveGame::userStatName(int n) const
{
    // The game window's names of the user-defined stats, 1 to 21.
    const frmGames *games = m_app.existing<frmGames>();
    if (!games || n < 1 || n > int(games->lblUserDef.size()) || !games->lblUserDef[size_t(n - 1)])
        return QString();
    return games->lblUserDef[size_t(n - 1)]->Caption();
}

void frmLiveGame::setResultColumns(int columns)
{
    lstPlayResults.setColumns(columns);
}

// The comparison with the present state matters as much as the range check. Changing a selection
// runs lstPlayResults_Click again, and that calls back here; because a result already as wanted is
// left alone, the calls come to an end.
void frmLiveGame::setResult(int position, bool on)
{
    if (position >= 0 && position < lstPlayResults.ListCount() && lstPlayResults.Selected(position) != on)
        lstPlayResults.setSelected(position, on);
}

void frmLiveGame::setDefenceCaptions(const QString &caption)
{
    lblTackle1.setCaption(caption);
    lblTackle2.setCaption(caption);
    lblTurnover.setCaption(caption);
}

void frmLiveGame::scrollEventsToEnd(double addend)
{
    GridModel &grid = GridEvents->model();
    const int rowHeight = grid.rows() > 0 ? grid.rowHeight(0) : 0;
    if (rowHeight <= 0)
        return;
    bool ok = true;
    // The rows that fit are taken off the row count, and the addend pushes the view a little
    // further so the last row is in full sight. With 40 rows of height 300 in a grid 3000 high, 10
    // fit, and an addend of 2 gives 40 - 10 + 2 = 32 as the top row.
    int top = NumText::CInt(grid.rows() - double(GridEvents->heightTwips()) / rowHeight + addend, &ok);
    if (!ok || top < 0)
        top = 0;
    // std::clamp needs its upper bound to be no lower than the lower one. The inner max sees to
    // that for a grid that holds nothing but its fixed rows.
    grid.setTopRow(std::clamp(top, grid.fixedRows(), std::max(grid.fixedRows(), grid.rows() - 1)));
}

// ---------------------------------------------------------------- play types

void frmLiveGame::grpPlayType_MouseMove(int index)
{
    // The tag of button 0 holds the index of the button last under the pointer, whichever button
    // that is. grpPlayType_Click reads it to tell a button the user released from one that came up
    // because another went down.
    grpPlayType[0]->setTag(QString::number(index));
}

// Runs for the button that goes down and for the one that comes up. With Run down and a click on
// Pass, the tag says 1: Run's own event (index 0, value false) clears the results and stops there,
// and Pass's event then fills the panel. A second click on Run finds its own index in the tag and
// goes on to clearPlayType.
void frmLiveGame::grpPlayType_Click(int index, bool value)
{
    PassOver([this] { lblVideo.setVisible(false); });
    PassOver([this] {
        lblReturn.setVisible(false);
        pctStats[2]->setVisible(false);
        lstPlayResults.Clear();
        lstPlayResults.setTag(QString());
    });
    // A button that comes up because another goes down (or because code pressed another with
    // "-1" written first) leaves the panel to the press that follows.
    if (!value && NumText::Val(grpPlayType[0]->Tag()) != index)
        return;
    // The line has to be shown before the set-up, because setUpPlayType hides it again for a
    // kickoff and an extra point.
    PassOver([this] { line1stDown.setVisible(true); });
    if (value)
        setUpPlayType(index);
    else
        clearPlayType();
    parkFocus();
}

// The positions are a contract, not just an order for the eye. Other methods select by number: in
// the run and pass lists 0 is no gain or incomplete, 1 gain or complete, 2 the first down, 3 loss
// or sack, 6 the touchdown and 7 the extra point; in the kick lists 0 is the kick itself and 9,
// where present, the return. Insert an item in the middle and those rules act on the wrong result.
QStringList frmLiveGame::resultItems(int type) const
{
    switch (type) {
    case 0:
        return {"No Gain", "Gain", "1st Down", "Loss", "", "Sacked", "TouchDown", "Extra Point", "Safety",
                "Fumble/Rec", "Fumble/Lost", "Fumbled Snap", "Ran OB", "Kneel"};
    case 1:
        return {"Incomplete", "Complete", "1st Down", "Sacked", "Dropped", "BrokenUp", "TouchDown", "Extra Point",
                "Safety", "Fumble/Rec", "Fumble/Lost", "Fumbled Snap", "Intercepted", "QB Spike", "Ran OB"};
    case 2:
        return {"Punted", "Fake", "1st Down", "Bad Snap", "Blocked", "Out of bounds", "TouchDown", "Sacked",
                userStatName(6), "Return", "Fair Catch", "Fumble/Rec", "Fumble/Lost", "Safety", "Touch Back", "Downed"};
    case 3:
        return {"Kicked", "On Sides", "Out of bounds", "Touch Back", "Safety", "Fair Catch", "TouchDown",
                "Fumble/Rec", "Fumble/Lost", "Return"};
    case 4:
        return {"Attempted", "Good", "Missed", "Blocked", "Fake", "Fair Catch", "TouchDown", "Fumble/Rec",
                "Fumble/Lost", "Return"};
    case 5:
        return {"Attempted", "Good", "Missed", "Blocked", "Bad Snap", "Bad Hold"};
    case 6:
        // Position 0 must stay the penalty on the offence, here and in the default list:
        // lstPenalty_Click takes the sign of the yards from it.
        return {"Penalty O", "Penalty D", "1st Down"};
    case 7:
        return {"1st Down", "TouchDown", "Fumble Return", "Missed Tackle", userStatName(1), userStatName(2),
                userStatName(3), userStatName(4), userStatName(5), "Interception Return"};
    default:
        return {"Penalty O", "Penalty D", "1st Down", "TouchDown", "QB Spike", "Fumble Return", "Missed Tackle",
                userStatName(1), userStatName(2), userStatName(3), userStatName(4), userStatName(5),
                "Interception Return"};
    }
}

// Puts the panel back to the state with no play type down. The result list is filled with the
// default items even though it is then hidden, because cmbTeam_LostFocus shows it again when a
// roster list closes.
void frmLiveGame::clearPlayType()
{
    PassOver([this] {
        for (const QString &item : resultItems(-1))
            lstPlayResults.AddItem(item);
    });
    PassOver([this] {
        lblCarriedBy.setCaption(QString());
        lblTackle1.setCaption(QString());
        lblTurnover.setCaption(QString());
        lblTackle2.setCaption(QString());
        lblPlayType.setCaption(QStringLiteral(" "));
    });
    PassOver([this] {
        lstPlayResults.setVisible(false);
        lstPenalty.setVisible(false);
    });
    PassOver([this] {
        // With no results on show, the title moves up to the lower edge of the field and the logs
        // stretch from there down to the lower edge of the last play type button. The max keeps
        // the height from going negative in a small window.
        lblDriveHistory.setTop(panelField.Top() + panelField.Height());
        const int top = lblDriveHistory.Top() + lblDriveHistory.Height() - 10;
        const int bottom = grpPlayType[7]->Top() + grpPlayType[7]->Height();
        for (auto &log : txtHistory) {
            log->setTop(top);
            log->setHeight(std::max(0, bottom - top));
        }
    });
    PassOver([this] {
        // The tag on pctStats[1] is the note setUpPlayType leaves about the view it put aside, and
        // an empty tag counts as the events view. The colour test makes sure the button is still
        // in the state that set-up left it in, so a view the user has changed since is not
        // switched once more.
        const QString displaced = pctStats[1]->Tag();
        if ((displaced == QLatin1String("Events") || displaced.isEmpty()) && cmdStats.BackColor() == StoppedClock) {
            cmdScout.setCaption(QStringLiteral("Scout"));
            cmdScout.setBackColor(StoppedClock);
            cmdStats.setBackColor(Qt::white);
            // Under the view's title, as the logs stand.
            const int top = lblDriveHistory.Top() + lblDriveHistory.Height() - 10;
            GridEvents->setLeftTwips(lstPlayResults.Left());
            GridEvents->setWidthTwips(lstPlayResults.Width());
            GridEvents->setTopTwips(top);
            GridEvents->setHeightTwips(std::max(0, grpPlayType[7]->Top() + grpPlayType[7]->Height() - top));
            GridEvents->setVisible(true);
            GridEvents->raise();
            showEventsAsTheView();
            // The scroll works out the top row from the grid's height, so it has to come after the
            // new height is set.
            scrollEventsToEnd(2);
        } else if (displaced == QLatin1String("Scout") && cmdScout.BackColor() == StoppedClock) {
            cmdScout.userClick();
        }
    });
    PassOver([this] { txtStatus.setVisible(false); });
}

// Arranges the panel for the pressed type in a fixed order: the layout first, then the captions
// and result items, then the play name, and the preselected kick last. The later steps read what
// the earlier ones set: the penalty list copies the grid's new place, and the reaction to the kick
// needs the filled list.
void frmLiveGame::setUpPlayType(int index)
{
    PassOver([this] { lstPlayResults.setVisible(true); });
    PassOver([this] {
        const int resultsBottom = lstPlayResults.Top() + lstPlayResults.Height();
        const int bottom = grpPlayType[7]->Top() + grpPlayType[7]->Height();
        // The tips take all the room between the results and the lower edge of the play type
        // buttons. The title and the logs are laid over the same area, so when the tips are on
        // they must be raised to be seen.
        txtStatus.setTop(resultsBottom + 30);
        txtStatus.setHeight(std::max(0, bottom - txtStatus.Top()));
        lblDriveHistory.setTop(txtStatus.Top());
        const int top = lblDriveHistory.Top() + lblDriveHistory.Height() - 10;
        for (auto &log : txtHistory) {
            log->setTop(top);
            log->setHeight(std::max(0, txtStatus.Top() + txtStatus.Height() - top));
        }
        // Back in the log column, also from the events view over the stats panel.
        GridEvents->setLeftTwips(lstPlayResults.Left());
        GridEvents->setWidthTwips(lstPlayResults.Width());
        GridEvents->setTopTwips(top);
        GridEvents->setHeightTwips(std::max(0, txtStatus.Top() + txtStatus.Height() - top));
        showEventsAsTheView();
        scrollEventsToEnd(2.5);
    });
    PassOver([this] {
        // White marks a view that is switched on. It is clicked off to make room for the entry,
        // and the tag remembers which one clearPlayType has to bring back. When both buttons are
        // white the second test writes last, so "Events" is what stays in the tag.
        if (cmdScout.BackColor() == Qt::white) {
            cmdScout.userClick();
            pctStats[1]->setTag(QStringLiteral("Scout"));
        }
        if (cmdStats.BackColor() == Qt::white) {
            cmdStats.userClick();
            pctStats[1]->setTag(QStringLiteral("Events"));
        }
    });
    PassOver([this] {
        lblPlayType.setVisible(true);
        // Set on each press, so the seven columns a punt asks for below do not carry over to the
        // next type. The punt list is the longest, with 16 items against 15 for a pass.
        setResultColumns(6);
    });

    PassOver([&] {
        lblPlayType.setCaption(QString::fromLatin1(TypeWords[index]));
        if (index == 2)
            setResultColumns(7);
        for (const QString &item : resultItems(index))
            lstPlayResults.AddItem(item);
    });
    PassOver([&] {
        // The null entry leaves the caption as it was for the last type, which has no single
        // player role.
        static const char *const carriers[8] = {"Ball Carrier", "Receiver", "Punter", "Kicker",
                                                "Kicker",       "Kicker",   "Penalty on", nullptr};
        if (carriers[index])
            lblCarriedBy.setCaption(QString::fromLatin1(carriers[index]));
        // A punt has no case of its own. Its defence captions come from the reaction to its first
        // result, which the last step of this method selects.
        switch (index) {
        case 0:
        case 1:
        case 3:
        case 4:
            setDefenceCaptions(QStringLiteral("Tackled by"));
            break;
        case 5:
            setDefenceCaptions(QString());
            break;
        case 6:
            lblTackle1.setCaption(QString());
            lblTackle2.setCaption(QStringLiteral("Penalty on"));
            lblTurnover.setCaption(QString());
            break;
        case 7:
            lblTackle1.setCaption(QString());
            lblTurnover.setCaption(QString());
            break;
        default:
            break;
        }
    });
    PassOver([&] {
        ComboBox &play = *cmbPlay[size_t(offenceTeam())];
        // A run or a pass is to have a play picked by the user, so a name left over from a kick or
        // a return is replaced by the invitation to choose. Any other text is a play the user may
        // have picked already, and it stays.
        if (index == 0 || index == 1) {
            // The kicks' names, and the returns' that Submit puts up after a kick or a turnover:
            // none of them names the play run now.
            static const char *const kicks[] = {"No Play",    "",       "Extra Point",   "Punt",
                                                "Kickoff",    "Field Goal", "Return", "Fumble Return",
                                                "Interception Return"};
            for (const char *kick : kicks)
                if (play.Text() == QLatin1String(kick)) {
                    play.setText(QStringLiteral("Select Play"));
                    break;
                }
        } else if (index >= 2 && index <= 5) {
            static const char *const names[4] = {"Punt", "Kickoff", "Field Goal", "Extra Point"};
            // The types 2 to 5 are moved down to 0 to 3: a field goal, type 4, takes entry 2. The
            // order of the names must follow the type numbers.
            play.setText(QString::fromLatin1(names[index - 2]));
        }
        if (index == 3 || index == 5)
            line1stDown.setVisible(false);
        if (index == 6) {
            // The penalty list is only given its place here, over the events grid, whose position
            // was set above. It becomes visible when lstPlayResults_Click finds one of the two
            // penalty results selected.
            lstPenalty.setTop(GridEvents->topTwips());
            lstPenalty.setHeight(GridEvents->heightTwips());
            lblVideo.setVisible(false);
            autoStopClock();
        }
    });
    PassOver([&] {
        if (mnuStatus->Checked()) {
            txtStatus.setVisible(true);
            txtStatus.widget()->raise();
            txtStatus.setText(QString::fromLatin1(Tips[index]));
        } else {
            txtStatus.setText(QString::fromLatin1(TipsOff));
        }
    });
    // The four kicks start with position 0 selected (Punted, Kicked or Attempted), so the usual
    // case needs no click. It has to be last: the selection runs lstPlayResults_Click, which reads
    // the items and overwrites the captions set above.
    if (index >= 2 && index <= 5)
        PassOver([this] { setResult(0, true); });
}

// ---------------------------------------------------------------- results and penalties

void frmLiveGame::lstPlayResults_Click()
{
    // Works out the whole reaction afresh from what is selected, whichever item was clicked. The
    // captions are first put back to their defaults, then the selected items are walked from top
    // to bottom, so a later item overrides an earlier one: with Sacked and TouchDown on a run, the
    // "Sacked by" captions end up empty. The rules may change the selection themselves, which runs
    // this method again inside the walk.
    ListBox &list = lstPlayResults;
    const auto item = [&](int i) { return list.List(i); };
    const auto selected = [&](int i) { return i >= 0 && i < list.ListCount() && list.Selected(i); };
    const int type = playTypeDown();
    const bool runOrPass = type == 0 || type == 1;

    PassOver([this] { lblVideo.setVisible(false); });
    PassOver([this] {
        lstPlayResults.setTag(QStringLiteral(":"));
        setDefenceCaptions(QStringLiteral("Tackled by"));
        lblYAC.setCaption(QStringLiteral("After Catch"));
        // The yards after the catch are locked by default, and the rule for Complete unlocks them.
        // Deselecting Complete therefore locks them again without a rule of its own.
        lblYAC.setEnabled(false);
        txtYAC.setEnabled(false);
        VScrollLocation[5]->setEnabled(false);
    });
    PassOver([&] {
        static const char *const carriers[6] = {"Ball Carrier", "Receiver", "Punter", "Kicker", "Kicker", "Kicker"};
        // This stays for the penalty and other types and when no button is down. The rules in the
        // walk may replace it with something more exact, such as "Returned by".
        QString caption = QStringLiteral("Player");
        for (int i = 0; i < 6; ++i)
            if (grpPlayType[size_t(i)]->Value()) {
                caption = QString::fromLatin1(carriers[i]);
                break;
            }
        lblCarriedBy.setCaption(caption);
    });
    // Nothing gained: no gain, completion, first down or touchdown with it.
    if (runOrPass && selected(0))
        for (int i = 0; i < list.ListCount(); ++i) {
            const QString text = item(i);
            if (selected(i) && (text == QLatin1String("TouchDown") || text == QLatin1String("Gain")
                                || text == QLatin1String("Complete") || text == QLatin1String("1st Down")))
                PassOver([&] { list.setSelected(i, false); });
        }

    // The tag starts over a second time because each deselection just above ran this method again
    // and left its own tag behind.
    lstPlayResults.setTag(QStringLiteral(":"));
    // These flags say what the walk has met so far, so they depend on the order of the list.
    // Punted, Kicked and Attempted stand at position 0 and are seen before Return, Fair Catch,
    // Good, Missed and Blocked, which ask about them.
    bool kickSeen = false, attemptSeen = false, penaltyChosen = false;
    // This only tells the user: neither selection is changed, so a kick and its return both stay
    // selected until the user takes one off.
    const auto kickThenReturn = [&](bool fairCatch) {
        m_app.prompts().msgBox(
            QStringLiteral("You must select Kicked or Punted first, enter the information for the kick and then press "
                           "[Submit].\r\r")
                + (fairCatch ? QStringLiteral("Then click (FairCatch) and enter the player who caught the ball. Then "
                                              "press [Submit]\r\rPlease uncheck either Kicked (Punted) or Fair Catch")
                             : QStringLiteral("Then click (Return) and enter the return information. Then press "
                                              "[Submit]\r\rPlease uncheck either Kicked (Punted) or Return")),
            Mb::OK);
    };
    // The team that lost the ball scores nothing on the play, though the ball ended in the end
    // zone: a touchdown there is the recovering team's, entered with its return.
    const auto noScoreForTheLosers = [&] {
        for (int k = 0; k < list.ListCount(); ++k)
            if (selected(k) && (item(k) == QLatin1String("TouchDown") || item(k) == QLatin1String("Extra Point")))
                setResult(k, false);
    };
    // The first three names label the player who has the ball, the last two the defenders. A stat
    // without a name gives an empty text, so the comparisons below ask for a non-empty item first,
    // or an item without text would match it.
    const QString users[5] = {userStatName(1), userStatName(2), userStatName(3), userStatName(4), userStatName(5)};
    for (int i = 0; i < list.ListCount(); ++i) {
        if (!selected(i))
            continue;
        const QString text = item(i);
        const auto is = [&](const char *name) { return text == QLatin1String(name); };
        // The rules run inside a lambda, where a return leaves only the lambda and a break cannot
        // reach the loop. The flag carries the wish to stop out to the loop.
        bool endWalk = false;
        PassOver([&] {
            if (is("Complete")) {
                lblYAC.setEnabled(true);
                txtYAC.setEnabled(true);
                VScrollLocation[5]->setEnabled(true);
            } else if (is("Incomplete") || is("QB Spike") || is("Dropped") || is("BrokenUp")) {
                // No yards can come from a pass that was not caught, so the ball goes back to the
                // spot of the snap and the TO text takes the value of the FROM text.
                if (imgBall.Left() != imgSpot.Left() || imgBall.Top() != imgSpot.Top()) {
                    txtLocation[1]->setText(txtLocation[0]->Text());
                    imgBall.Move(imgSpot.Left(), imgSpot.Top());
                }
                // A pass that was dropped, broken up or spiked is also incomplete. Selecting
                // position 0 runs the method again over the full selection, and that inner run
                // does all the work, so this walk ends here. The inner run finds position 0
                // selected and does not come this way again.
                if (type == 1 && !selected(0)) {
                    lstPlayResults.setTag(QStringLiteral(":"));
                    setResult(0, true);
                    endWalk = true;
                    return;
                }
                autoStopClock();
                if (is("BrokenUp"))
                    setDefenceCaptions(QStringLiteral("BrokenUp by"));
            } else if (is("Out of bounds") || is("Safety")) {
                autoStopClock();
            } else if (is("Penalty O")) {
                setDefenceCaptions(QString());
                lblCarriedBy.setCaption(QStringLiteral("Penalty on"));
                autoStopClock();
                penaltyChosen = true;
            } else if (is("Penalty D")) {
                lblTackle1.setCaption(QStringLiteral("Penalty on"));
                lblTackle2.setCaption(QString());
                lblTurnover.setCaption(QString());
                lblCarriedBy.setCaption(QString());
                autoStopClock();
                penaltyChosen = true;
            } else if (is("Fake")) {
                m_app.prompts().msgBox(
                    QStringLiteral("For Fakes press Submit (without changing the yardage or moving the balls) to "
                                   "credit kicker with a fake.\rIf the ball was not kicked then Punted or Kicked should "
                                   "not be highlighted.\rThen enter Rush or Pass, play information, yardage and then "
                                   "press Submit again to record the yards"),
                    Mb::OK);
            } else if (is("Kicked")) {
                kickSeen = true;
                setDefenceCaptions(QString());
            } else if (is("Ran OB")) {
                setDefenceCaptions(QString());
            } else if (is("Kneel")) {
                setDefenceCaptions(QString());
                // A kneel is credited to the quarterback unless the user has already named a ball
                // carrier.
                if (txtBallCarrier.Text().isEmpty())
                    txtBallCarrier.setText(txtQB.Text());
            } else if (is("Attempted")) {
                attemptSeen = true;
            } else if (is("Good") || is("Missed")) {
                // An outcome implies an attempt. Position 0 is Attempted in the field goal and
                // extra point lists, the ones that hold Good and Missed.
                if (!attemptSeen)
                    setResult(0, true);
                autoStopClock();
            } else if (is("Punted")) {
                kickSeen = true;
                setDefenceCaptions(QString());
            } else if (is("Return")) {
                lblCarriedBy.setCaption(QStringLiteral("Returned by"));
                lblReturn.setVisible(true);
                pctStats[2]->setVisible(true);
                if (kickSeen)
                    kickThenReturn(false);
            } else if (is("Fair Catch")) {
                lblCarriedBy.setCaption(QStringLiteral("Fair catch by"));
                setDefenceCaptions(QString());
                autoStopClock();
                pctStats[2]->setVisible(true);
                if (kickSeen)
                    kickThenReturn(true);
            } else if (!text.isEmpty() && (text == users[0] || text == users[1] || text == users[2])) {
                lblCarriedBy.setCaption(text);
            } else if (!text.isEmpty() && (text == users[3] || text == users[4])) {
                setDefenceCaptions(text);
            } else if (is("Missed Tackle")) {
                setDefenceCaptions(QStringLiteral("Missed Tac"));
            } else if (is("Interception Return") || is("Fumble Return")) {
                lblCarriedBy.setCaption(QStringLiteral("Returned by"));
                lblReturn.setVisible(true);
                pctStats[2]->setVisible(true);
            } else if (is("Fumble/Lost")) {
                lblTurnover.setCaption(QStringLiteral("Recovered"));
                txtStatus.setText(QStringLiteral("After pressing [Submit] enter fumble return information if needed"));
                // Position 2 is the first down in the run, pass and punt lists only. For a kickoff
                // it is "Out of bounds" and for a field goal "Missed", and those must not be
                // touched by a lost fumble.
                if (type == 0 || type == 1 || type == 2)
                    setResult(2, false);
                noScoreForTheLosers();
            } else if (is("Intercepted")) {
                lblTurnover.setCaption(QStringLiteral("Intercepted"));
                txtStatus.setText(QStringLiteral("After pressing [Submit] enter return information if needed"));
                // Intercepted occurs in the pass list alone, so these numbers are plain:
                // incomplete, complete and first down all contradict an interception.
                setResult(0, false);
                setResult(1, false);
                setResult(2, false);
                noScoreForTheLosers();
            } else if (is("Sacked")) {
                setDefenceCaptions(QStringLiteral("Sacked by"));
            } else if (is("Blocked")) {
                // A blocked field goal or extra point was kicked: an attempt, as a good or a missed one.
                if ((type == 4 || type == 5) && !attemptSeen)
                    setResult(0, true);
                lblTackle1.setCaption(QStringLiteral("Blocked by"));
                lblTackle2.setCaption(QString());
                lblTurnover.setCaption(QString());
            } else if (is("Downed")) {
                setDefenceCaptions(QString());
                autoStopClock();
            } else if (is("TouchDown") || is("Touch Back")) {
                autoStopClock();
                setDefenceCaptions(QString());
                TextBox &to = *txtLocation[1];
                // A spot still being typed on the keypad is confirmed, with the side its key
                // chose, when the entry completes; a first digit must not confirm it early.
                const bool spotBeingTyped = pctKeybrd.Visible()
                    && (KeypadTarget == txtLocation[0].get() || KeypadTarget == &to);
                // While the keypad is open for an entry, the digits in the TO box are still the
                // user's, so the goal line is written only when the keypad is closed.
                if (!pctKeybrd.Visible()) {
                    const double n = NumText::Val(to.Text());
                    // A field goal run back in the kick's own play scores at the kicking team's
                    // goal line; a return entered on its own is the play of the team with the ball.
                    const bool runBack = type == 4 && item(9) == QLatin1String("Return") && selected(9)
                        && selected(0);
                    // The two conditions work as an exclusive or: the ball ends on the left goal
                    // line when the offence attacks left, or when it attacks right and the kick
                    // was run back. For an ordinary touchdown to the right from a TO text of 20,
                    // both sides are false, so the other branch runs, and as 20 lies between 0 and
                    // 100 the text becomes "0:R".
                    if (attackLeft() != runBack)
                        to.setText(QStringLiteral("0:L"));
                    else if (n > 0 && n < 100)
                        to.setText(QStringLiteral("0:R"));
                }
                if (!spotBeingTyped) {
                    // The new spot is put through the same steps as if the user had pressed Enter
                    // in the TO box. The key needs a variable of its own because the handler takes
                    // it by reference.
                    int enter = KeyCode::Return;
                    txtLocation_KeyPress(1, enter);
                }
            }
        });
        if (endWalk)
            break;
        // A rule's own selection ran the reaction again, which rebuilt the tag from the whole
        // selection; this run goes on from there.
        const QString tag = lstPlayResults.Tag();
        // The tag collects the selected results between colons, for example ":Gain:1st Down:" for
        // a run. The test keeps out an item that an inner run has already entered.
        if (!tag.contains(text))
            lstPlayResults.setTag(tag + text + QLatin1Char(':'));
    }

    PassOver([&] {
        // The penalty reaction runs again on each pass, not just when the list appears: changing
        // from a penalty on the offence to one on the defence turns the sign of the yards.
        if (penaltyChosen) {
            lstPenalty.setVisible(true);
            lstPenalty.widget()->raise();
            lstPenalty_Click();
        } else {
            lstPenalty.setVisible(false);
        }
    });
}

void frmLiveGame::lstPenalty_Click()
{
    // Turns the selected penalties into yards and walks the ball. Position 0 of the results is the
    // penalty on the offence, which makes the yards negative; otherwise they count as a gain. The
    // names are collected in the tag, each followed by a colon.
    QString tag;
    const int sign = lstPlayResults.ListCount() > 0 && lstPlayResults.Selected(0) ? -1 : 1;
    for (int i = 0; i < lstPenalty.ListCount(); ++i) {
        if (!lstPenalty.Selected(i))
            continue;
        const QString penalty = lstPenalty.List(i);
        tag += penalty + QLatin1Char(':');
        lstPenalty.setTag(tag);
        PassOver([&] {
            if (int yards = penaltyYards(penalty)) {
                // Near a goal line the foul costs half the distance to it: the full yards would
                // carry the ball onto the goal line, or into the end zone.
                const int position = spotToFieldPosition(txtLocation[0]->Text(), fieldLength());
                // The distance is measured to the goal line the foul moves the ball towards: the
                // one the offence attacks for a gain, its own for a loss. With the offence
                // attacking left from position 8, holding by the defence has 8 yards to go; twice
                // 10 is more than 8, so the foul costs 4. An odd distance rounds down, 7 giving 3,
                // and a negative one leaves the full yards.
                const int toGoal = attackLeft() == (sign > 0) ? position : fieldLength() - position;
                if (toGoal >= 0 && 2 * yards > toGoal)
                    yards = toGoal / 2;
                // The TO spot goes back to the line before the yards are entered, so that they
                // count from the line and not from where an earlier choice left the ball.
                txtLocation[1]->setText(txtLocation[0]->Text());
                txtYards.setText(QString::number(sign * yards));
            } else {
                txtYards.setText(QString());
            }
            int enter = KeyCode::Return;
            txtYards_KeyPress(enter);
        });
    }
    // Written once more after the loop, so that a list with nothing selected ends with an empty
    // tag and not with the last penalty.
    lstPenalty.setTag(tag);
}

// ---------------------------------------------------------------- yards and role labels

void frmLiveGame::txtYards_Change()
{
    // Keeps the selected results in step with the yards, whoever changed them: positive yards
    // select the gain, negative ones the loss or sack, and zero takes both off. It works by fixed
    // positions, so it relies on the order given in resultItems.
    setMediaCommand(QStringLiteral("Media Stop"));
    const double y = NumText::Val(txtYards.Text());
    const int type = playTypeDown();
    const bool runOrPass = type == 0 || type == 1, kick = type == 2 || type == 3;
    // Val reads the number in front of the side, so "0:L" and "0:R" both give 0, which means a
    // goal line.
    const double toNumber = NumText::Val(txtLocation[1]->Text());
    const bool pat = txtDown.Text() == QLatin1String("pat");
    const auto selected = [&](int i) { return i < lstPlayResults.ListCount() && lstPlayResults.Selected(i); };
    if (y > 0) {
        if (runOrPass) {
            // The results that positive yards rule out: no gain and loss or sack for a run, and
            // incomplete, sacked, dropped and broken up for a pass.
            for (int i : {0, 3, 4, 5})
                PassOver([&] { setResult(i, false); });
            PassOver([&] { setResult(1, true); });
            PassOver([this] { autoStartClock(); });
        }
        if (kick) {
            PassOver([&] {
                // A kick that comes down at the goal line is no score by itself. The touchdown at
                // position 6 is selected only when the return, at position 9, is selected too.
                if (toNumber == 0 && selected(9)) {
                    setResult(6, true);
                } else {
                    setResult(6, false);
                    setResult(7, false);
                }
            });
            if (y > 1)
                PassOver([this] { autoStartClock(); });
        }
        if (runOrPass) {
            // The first down follows from the yards to go: with 10 to go, a gain of 12 or of
            // exactly 10 selects it and a gain of 9 takes it off. A try after a touchdown has no
            // first down.
            PassOver([&] { setResult(2, y >= NumText::Val(txtToGo.Text()) && !pat); });
            PassOver([&] {
                if (toNumber == 0) {
                    // Reaching the goal line counts as an extra point at position 7 when the down
                    // reads "pat", and as a touchdown at position 6 otherwise.
                    setResult(pat ? 7 : 6, true);
                } else {
                    setResult(6, false);
                    setResult(7, false);
                }
            });
        }
    } else if (y < 0) {
        if (runOrPass) {
            PassOver([&] {
                setResult(0, false);
                setResult(1, false);
                setResult(3, true);
                setResult(2, false);
            });
        }
    } else {
        PassOver([&] {
            // Only a run gets its position 0 selected at zero yards. For a pass that position
            // means incomplete, and a caught pass can also gain nothing, so there the gain and the
            // loss are just taken off.
            if (type == 0) {
                setResult(0, true);
                setResult(1, false);
                setResult(3, false);
            } else if (type == 1) {
                setResult(1, false);
                setResult(3, false);
            }
            // Position 2 is the first down for these types and for the default list, which is in
            // use when no button is down. In the penalty list it is the first down as well, but
            // there the user's choice stands whatever the yards are.
            if (type != 6 && (type == 0 || type == 1 || type == 2 || type < 0))
                setResult(2, false);
        });
    }
}

void frmLiveGame::txtYards_KeyPress(int &keyAscii)
{
    // Any other key is left to the box and only noted. The note is what lets settleTypedYards walk
    // the ball later if the user leaves without Enter.
    if (keyAscii != KeyCode::Return) {
        m_yardsTyped = true;
        return;
    }
    keyAscii = 0;
    // Cleared before the focus moves at the end of this method: leaving the box runs
    // settleTypedYards, which must find nothing left to do.
    m_yardsTyped = false;
    // Enter typed in the box ends the entry: the keypad opened for it goes, or Submit would end
    // the entry a second time and walk the ball as far again.
    if (KeypadTarget == &txtYards) {
        KeypadTarget = nullptr;
        pctKeybrd.setVisible(false);
    }
    const int yards = wholeYards(txtYards.Text());
    walkTo(yards);
    // No yards typed over a ball already moved (the penalty list's yards, offsetting fouls):
    // the ball goes back to the line, or the play would log no gain with the spot of another.
    // An empty box walks nothing (the penalty list's unknown fouls leave the ball where it is).
    if (yards == 0 && !txtYards.Text().trimmed().isEmpty()) {
        const SpotGain between = spotGain(1, txtLocation[0]->Text(), txtLocation[1]->Text(), txtLocation[0]->Tag(),
                                          txtLocation[1]->Tag(), attackLeft(), fieldLength());
        // With the ball 6 yards ahead of the line and 0 entered, the gain between the spots is 6,
        // so the ball walks 6 back and the box is set to 0. When the gain cannot be computed from
        // the spots, the ball stays.
        if (between.computed && between.gain != 0) {
            walkTo(-between.gain);
            txtYards.setText(QStringLiteral("0"));
        }
    }
    parkFocus();
}

void frmLiveGame::txtYards_LostFocus()
{
    // An entry on the open keypad ends there.
    if (pctKeybrd.Visible() && KeypadTarget == &txtYards)
        return;
    settleTypedYards();
}

void frmLiveGame::settleTypedYards()
{
    // Yards typed and left without Enter (a Tab, a click on Submit, the keypad closed) walk the
    // ball too, so the play never logs one gain with the spot of another.
    if (!m_yardsTyped)
        return;
    // Cleared before anything else, so that one typed entry is settled once, even if walking the
    // ball leads back here or the spots give no gain.
    m_yardsTyped = false;
    const SpotGain between = spotGain(1, txtLocation[0]->Text(), txtLocation[1]->Text(), txtLocation[0]->Tag(),
                                      txtLocation[1]->Tag(), attackLeft(), fieldLength());
    if (!between.computed)
        return;
    // Only the difference is walked, since the ball may have moved already: 7 typed with the ball
    // 4 yards ahead walks 3 more. When the box and the ball agree, nothing moves.
    const int typed = wholeYards(txtYards.Text());
    if (typed != between.gain)
        walkTo(typed - between.gain);
}

// Moves the ball one yard at a time through the TO spinner, so each yard goes by the spinner's own
// way of moving. The spinner's -1 is a yard gained and its 1 a yard lost; zero yards do nothing.
void frmLiveGame::walkTo(int yards)
{
    for (int step = 0; step < std::abs(yards); ++step)
        PassOver([&] { VScrollLocation[1]->setValue(yards > 0 ? -1 : 1); });
}

void frmLiveGame::txtYards_Click()
{
    // A lone 0 is removed so that the digits typed next do not follow it. Other yards stay as they
    // are.
    if (NumText::Val(txtYards.Text()) == 0 && txtYards.Text().trimmed() == QLatin1String("0"))
        txtYards.setText(QString());
    if (!tabletMode())
        return;
    PassOver([this] {
        txtYards.setText(QString());
        KeypadTarget = &txtYards;
        // The ball is about to go back to the line, so a touchdown from the earlier spot no longer
        // holds. The item is looked up by its text because its position differs between the lists.
        for (int i = 0; i < lstPlayResults.ListCount(); ++i)
            if (lstPlayResults.List(i) == QLatin1String("TouchDown"))
                setResult(i, false);
        txtLocation[1]->setText(txtLocation[0]->Text());
        imgBall.Move(imgSpot.Left(), imgSpot.Top());
        // Emptied again after the spot was put back, because cmdKeys_Click appends its digits to
        // whatever the box holds.
        txtYards.setText(QString());
    });
    PassOver([this] {
        // The place must be chosen before openKeypad is called, which starts from it when it moves
        // the keypad clear of the window's edges and the command buttons.
        const ScrollBar &spinner = *VScrollLocation[3];
        pctKeybrd.setLeft(spinner.Left() + spinner.Width() - pctKeybrd.Width() + 50);
        pctKeybrd.setTop(txtYards.Top() + txtYards.Height() + 20);
    });
    openKeypad(txtYards, true);
    PassOver([this] {
        const QColor face = palette().color(QPalette::Button);
        // The same two side keys serve as L and R for a spot and as plus and minus here. Their
        // colour is reset as well, since cmdKeys_Click reads the chosen side or sign from the
        // highlight and would otherwise take over the one from the last entry.
        cmdKeys[0]->setCaption(QStringLiteral("+"));
        cmdKeys[1]->setCaption(QStringLiteral("-"));
        cmdKeys[0]->setBackColor(face);
        cmdKeys[1]->setBackColor(face);
        pctKeybrd.SetFocus();
        if (cmdKeys[13]->Visible())
            cmdKeys[13]->SetFocus();
    });
}

void frmLiveGame::roleLabel_Click(const QString &label)
{
    // A second click on the same label first sends the focus to the clock, so a list that is still
    // open goes through its LostFocus steps before it is opened anew.
    const bool again = txtBallCarrier.Tag() == label;
    if (again)
        parkFocus();
    // The play list is not a roster, so it has no box code and is opened right here. Both roster
    // lists are shrunk first, so that a tall one does not lie over it.
    if (label == QLatin1String("lblPlay")) {
        txtBallCarrier.setTag(label);
        PassOver([this] {
            for (auto &list : cmbTeam)
                list->setHeight(txtBallCarrier.Height() + 50);
        });
        PassOver([this] {
            ComboBox &play = *cmbPlay[size_t(offenceTeam())];
            play.widget()->raise();
            play.SetFocus();
            play.setHeight(std::max(0, Panel3D4.Height() - play.Top() - 100));
        });
        pctKeybrd.setVisible(false);
        return;
    }
    struct Role {
        const char *label;
        TextBox *box;
        int code;
        bool hideKeypad;
    };
    // Ties each label to its box and its code. The codes must agree with those in wireEntry and
    // boxOfCode, or a picked name would land in another box.
    const Role roles[] = {{"lblQB", &txtQB, 2, true},
                          {"lblCarriedBy", &txtBallCarrier, 1, true},
                          {"lblTackle1", txtTackle[0].get(), 3, true},
                          {"lblTackle2", txtTackle[1].get(), 4, false},
                          {"lblTurnover", txtTackle[2].get(), 5, false}};
    for (const Role &role : roles) {
        if (label != QLatin1String(role.label))
            continue;
        PassOver([&] { openRosterOver(*role.box, role.code); });
        txtBallCarrier.setTag(label);
        PassOver([&] {
            // The height runs from the list's top to near the bottom of the panel, so it can be
            // worked out only after openRosterOver has placed the list over the box.
            ComboBox &list = rosterFor(role.code);
            list.widget()->raise();
            list.setHeight(std::max(0, Panel3D4.Height() - list.Top() - 100));
        });
        if (role.hideKeypad)
            pctKeybrd.setVisible(false);
    }
}

// Clears the play of the team on offence and then acts as a press on the field at the centre of
// the ball, as if the user had clicked there.
void frmLiveGame::lblPlayType_DblClick()
{
    cmbPlay[size_t(offenceTeam())]->setText(QString());
    panelField_MouseDown(1, 1, imgBall.Left() + imgBall.Width() / 2.0, imgBall.Top() + imgBall.Height() / 2.0);
}

// ---------------------------------------------------------------- player boxes and roster lists

ComboBox &frmLiveGame::rosterFor(int code)
{
    // The runner and the quarterback belong to the offence, the codes from 3 up to the other team.
    // With team 0 on offence, code 1 gives list 0 and code 4 gives list 1.
    const int offence = offenceTeam();
    return *cmbTeam[size_t(code >= 3 ? 1 - offence : offence)];
}

TextBox *frmLiveGame::boxOfCode(const QString &code)
{
    if (code == QLatin1String("1"))
        return &txtBallCarrier;
    if (code == QLatin1String("2"))
        return &txtQB;
    if (code == QLatin1String("3") || code == QLatin1String("4") || code == QLatin1String("5"))
        return txtTackle[size_t(code.toInt() - 3)].get();
    // A list that has not been opened over a box yet carries no code, so the callers have to be
    // ready for null.
    return nullptr;
}

// Lays the team's roster list over a player box and links the two through the list's tag. From
// then on the list stands in for the box: cmbTeam_Change copies what is typed or picked into the
// box the tag names.
void frmLiveGame::openRosterOver(TextBox &box, int code)
{
    ComboBox &list = rosterFor(code);
    PassOver([&] { list.setVisible(true); });
    PassOver([&] {
        list.setTop(box.Top() + 10);
        list.setLeft(box.Left() + 10);
    });
    if (code >= 3)
        PassOver([&] {
            list.setFontName(box.FontName());
            list.setWidth(box.Width() - 10);
        });
    // The code has to be in the tag before the text is set. A change of text is copied to the box
    // the tag names, so with the old tag this box's player would overwrite another one.
    PassOver([&] { list.setTag(QString::number(code)); });
    PassOver([&] { list.setText(box.Text()); });
    PassOver([&] {
        list.SetFocus();
        // Called directly as well, so that the keypad target and the other team's list are put
        // right even when this list already had the focus.
        cmbTeam_GotFocus(&list == cmbTeam[0].get() ? 0 : 1);
    });
    PassOver([&] {
        // The whole name is selected, so the first key typed replaces it.
        list.setSelStart(0);
        list.setSelLength(int(list.Text().size()));
    });
}

void frmLiveGame::playerBox_Click(TextBox &box, int code)
{
    // The ball carrier and quarterback boxes open their list on a click in either mode. The tackle
    // boxes open theirs when they get the focus, so without the tablet mode a click on them has
    // nothing to add.
    if (code <= 2) {
        openRosterOver(box, code);
        if (!tabletMode()) {
            PassOver([&] {
                ComboBox &list = rosterFor(code);
                list.widget()->raise();
                list.setHeight(std::max(0, Panel3D4.Height() - list.Top() - 100));
            });
            return;
        }
    } else if (!tabletMode()) {
        return;
    }
    PassOver([&] {
        ComboBox &list = rosterFor(code);
        // The keypad types into the roster list and not into the box. Completing the entry then
        // looks the number up in the list, and the player found reaches the box through the tag.
        KeypadTarget = &list;
        const int keyWidth = cmdKeys[0]->Width();
        const int offset = int(1.5 * keyWidth);
        pctKeybrd.setLeft(code <= 2 ? box.Left() - offset : box.Left() + offset);
        pctKeybrd.setTop(box.Top() + box.Height() + 20);
        // A player's number has no side and no sign, so the two side keys go and Enter is
        // stretched from the row of the 9 to the lower edge of the delete key. openKeypad sets
        // both back for the other entries.
        cmdKeys[0]->setVisible(false);
        cmdKeys[1]->setVisible(false);
        CommandButton &enter = *cmdKeys[13];
        const CommandButton &nine = *cmdKeys['9'], &del = *cmdKeys[8];
        enter.setTop(nine.Top());
        enter.setHeight(del.Top() + del.Height() - nine.Top());
        placeKeypadClear(true);
        pctKeybrd.setVisible(true);
        pctKeybrd.widget()->raise();
        pctKeybrd.SetFocus();
    });
}

void frmLiveGame::cmbTeam_GotFocus(int team)
{
    ComboBox &list = *cmbTeam[size_t(team)];
    KeypadTarget = &list;
    // Only one roster list is to be open at a time, as both lie over the same group of boxes.
    PassOver([&] { cmbTeam[size_t(1 - team)]->setVisible(false); });
    if (!tabletMode())
        PassOver([&] {
            list.widget()->raise();
            list.setHeight(std::max(0, Panel3D4.Height() - list.Top() - 100));
        });
}

void frmLiveGame::cmbTeam_Change(int team)
{
    ComboBox &list = *cmbTeam[size_t(team)];
    // "Add Player.." is a command: the box gets the player it adds, and keeps its own when the
    // name box is cancelled or the name refused.
    if (list.Text() == QLatin1String("Add Player.."))
        return;
    if (TextBox *box = boxOfCode(list.Tag()))
        box->setText(cleanPlayName(list.Text()));
}

void frmLiveGame::cmbTeam_Click(int team)
{
    ComboBox &list = *cmbTeam[size_t(team)];
    // An ordinary pick is copied to its box here. The add command is passed over by the same call,
    // and the box changes only when addPlayerTo has put a real name into the list.
    cmbTeam_Change(team);
    pctKeybrd.setVisible(false);
    if (list.Text() == QLatin1String("Add Player.."))
        PassOver([&] { addPlayerTo(team); });
    parkFocus();
}

void frmLiveGame::addPlayerTo(int team)
{
    ComboBox &list = *cmbTeam[size_t(team)];
    const QString title = QStringLiteral("Player Added to ") + lblOffensiveTeam[size_t(team)]->Caption();
    const QString prompt =
        QStringLiteral("Use the Brindlecap team form to add players when possible. Players added here will be "
                       "automatically added to the Brindlecap team database only if they have game statistics when "
                       "[POST STATS] is pressed.\r\rFormat (## Player Name)");
    const QString name = m_app.prompts().inputBox(prompt, title, QString());
    if (name.isEmpty())
        return;
    // The name goes into the log's fields and, when posted, into the team file: what would
    // break them is refused, not changed behind the user's back.
    if (holdsRefusedNameCharacter(name)) {
        m_app.prompts().msgBox(QStringLiteral("A player's name cannot hold any of the characters | ~ , : > & @ = or a "
                                              "TAB or line break.  The player was not added."),
                               Mb::OK | Mb::Exclamation, title);
        return;
    }
    // The name joins the list and then becomes its text, which takes it to the player box in the
    // same way as a pick.
    list.AddItem(name);
    list.setText(name);
}

// Enter looks up the typed text as the beginning of a row, without regard to case, and picks the
// first row that fits. The keypad uses the same search when a player's number is complete.
void frmLiveGame::cmbTeam_KeyPress(int team, int &keyAscii)
{
    if (keyAscii != KeyCode::Return)
        return;
    keyAscii = 0;
    ComboBox &list = *cmbTeam[size_t(team)];
    QString wanted = list.Text();
    // A single character gets a space so that it stands for a whole number: "7 " finds "7 Name"
    // but passes over "70 Name".
    if (wanted.size() == 1)
        wanted += QLatin1Char(' ');
    const QString upper = wanted.toUpper();
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).left(upper.size()).toUpper() == upper) {
            // The index goes to -1 first, so that choosing row i is a change even when that row
            // was current before.
            list.setListIndexQuiet(-1);
            list.setListIndex(i);
            return;
        }
    // The message takes the place of the text and is selected, so typing another number replaces
    // it at once.
    list.setText(wanted + QStringLiteral(" Not Found"));
    list.setSelStart(0);
    list.setSelLength(int(list.Text().size()));
}

void frmLiveGame::cmbTeam_KeyDown(int team, int &keyCode, int shift)
{
    Q_UNUSED(team);
    // The shortcuts need Alt (4) or Ctrl (2) alone, because plain letters in this list belong to a
    // player's name. With one of them held, the key is used up below even when no shortcut fits
    // it.
    if (shift != 4 && shift != 2)
        return;
    const int key = keyCode;
    keyCode = 0;
    switch (key) {
    case 'C':
    case 'S':
        cmdClock_Click(0);
        break;
    case 'R':
    case 'T':
    case 'P':
    case 'K':
    case 'F':
    case 'E': {
        // The place of a letter is the play type: K stands at 3, the kickoff. The letters differ
        // from those of cmdClock_KeyDown, so a change to one set does not carry over to the other.
        const QString keys = QStringLiteral("RTPKFE");
        PassOver([&] { grpPlayType[size_t(keys.indexOf(QChar(key)))]->setValue(true); });
        break;
    }
    default:
        break;
    }
}

void frmLiveGame::cmbTeam_LostFocus(int team)
{
    ComboBox &list = *cmbTeam[size_t(team)];
    parkFocus();
    // The list goes back to the height of a closed box, so it does not cover the panel when it is
    // next shown.
    PassOver([&] { list.setHeight(txtBallCarrier.Height() + 15); });
    PassOver([this] { lstPlayResults.setVisible(true); });
    PassOver([&] { list.setVisible(false); });
    // Repeated because hiding a control can hand the focus to the next box, and a player box that
    // gets it would open its roster again.
    parkFocus();
}

// ---------------------------------------------------------------- the keypad

void frmLiveGame::openKeypad(Control &target, bool sideKeys)
{
    KeypadTarget = &target;
    CommandButton &enter = *cmdKeys[13];
    const CommandButton &three = *cmdKeys['3'], &del = *cmdKeys[8];
    // Set on each opening, because playerBox_Click stretches the same key further. From the row of
    // the 3 downwards, Enter leaves the room above it to the side keys.
    enter.setTop(three.Top());
    enter.setHeight(del.Top() + del.Height() - three.Top());
    cmdKeys[0]->setVisible(sideKeys);
    cmdKeys[1]->setVisible(sideKeys);
    // The clock's seconds keypad stands over the clock on purpose: it types the clock.
    placeKeypadClear(&target != &txtTime);
    pctKeybrd.setVisible(true);
    pctKeybrd.widget()->raise();
}

void frmLiveGame::placeKeypadClear(bool clearOfCommands)
{
    // Beside its box, but never past the window's edges, and never over the clock or the command
    // row: the next tap after an entry is often Submit.
    const auto clamped = [this] {
        // The inner max keeps the upper bound from falling below 0 when the keypad is larger than
        // the panel, since std::clamp needs its bounds in order.
        pctKeybrd.setLeft(std::clamp(pctKeybrd.Left(), 0, std::max(0, Panel3D2.Width() - pctKeybrd.Width())));
        pctKeybrd.setTop(std::clamp(pctKeybrd.Top(), 0, std::max(0, Panel3D2.Height() - pctKeybrd.Height())));
    };
    clamped();
    if (!clearOfCommands)
        return;
    // The visible controls are joined into one rectangle, so the gaps between them count as
    // occupied too. Hidden ones are left out and do not push the keypad away.
    QRect kept;
    for (const Control *c : std::initializer_list<const Control *>{&lblTime, &VScroll1, &VScroll2, cmdClock[0].get(),
                                                                   cmdClock[1].get(), cmdClock[2].get(),
                                                                   cmdClock[3].get(), cmdSubmit[0].get(),
                                                                   cmdSubmit[1].get(), cmdSubmit[2].get()})
        if (c->Visible())
            kept |= QRect(c->Left(), c->Top(), c->Width(), c->Height());
    const auto pad = [this] { return QRect(pctKeybrd.Left(), pctKeybrd.Top(), pctKeybrd.Width(), pctKeybrd.Height()); };
    if (kept.isEmpty() || !pad().intersects(kept))
        return;
    // The tries go below, then above, then to the left of the kept area. QRect's bottom is its
    // last row inside, hence the 1: with a bottom of 500 the keypad starts at 521, a gap of 20.
    pctKeybrd.setTop(kept.bottom() + 1 + 20);
    if (pad().bottom() >= Panel3D2.Height())
        pctKeybrd.setTop(kept.top() - 20 - pctKeybrd.Height());
    if (pctKeybrd.Top() < 0) {
        pctKeybrd.setTop(kept.top());
        pctKeybrd.setLeft(kept.left() - 20 - pctKeybrd.Width());
    }
    // The window's edges have the last word, even where that brings the keypad nearer to the
    // commands again.
    clamped();
}

// Takes each key of the on-screen pad: 0 and 1 are the side keys, 2 closes, 8 deletes, 13 is
// Enter, and the digits use their character codes. The text grows in the target until two
// characters or Enter complete it, and then the target decides what is done with it.
void frmLiveGame::cmdKeys_Click(int index)
{
    const QColor face = palette().color(QPalette::Button), highlight = palette().color(QPalette::Base);
    // The target is either a text box or a roster list, so at most one of the casts succeeds. With
    // no target both are null, the text reads as empty and nothing is written.
    TextBox *box = dynamic_cast<TextBox *>(KeypadTarget);
    ComboBox *list = dynamic_cast<ComboBox *>(KeypadTarget);
    const auto text = [&] { return box ? box->Text() : list ? list->Text() : QString(); };
    const auto setText = [&](const QString &t) {
        if (box)
            box->setText(t);
        else if (list)
            list->setText(t);
    };
    PassOver([&] {
        if (cmdKeys.count(index) && cmdKeys[index]->BackColor() == highlight)
            cmdKeys[index]->setBackColor(face);
    });
    if (index == 2) {
        // The target is dropped before the focus moves. txtYards_LostFocus holds back while the
        // keypad is open for the yards, so only without the target does it walk yards that were
        // begun.
        KeypadTarget = nullptr;
        parkFocus();
        pctKeybrd.setVisible(false);
        for (auto &roster : cmbTeam)
            roster->setVisible(false);
        txtTime.setText(QString());
        parkFocus();
        return;
    }
    // The side keys are left out on purpose: their highlight is the record of the chosen side or
    // sign and has to last until the entry is complete.
    const auto plainKeys = [&] {
        for (auto &[code, key] : cmdKeys)
            if (code == 8 || code == 13 || (code >= '0' && code <= '9'))
                key->setBackColor(face);
    };
    PassOver([&] {
        plainKeys();
        if (index != 0 && index != 1 && cmdKeys.count(index))
            cmdKeys[index]->setBackColor(highlight);
    });
    // Three or more characters are an older, finished entry such as "25:L" or a player's name, so
    // the next key starts afresh. Enter is exempt, as it has to work on the text that is there.
    if (index != 13 && text().size() >= 3)
        setText(QString());
    if (index == 8)
        setText(QString());
    else if (index >= '0' && index <= '9')
        setText(text() + QChar(index));
    // Yards begun on the keypad are typed yards: should the keypad give way to another entry
    // (a player's label, the field) before they are complete, Submit still walks the ball.
    if (KeypadTarget == &txtYards && (index == 8 || (index >= '0' && index <= '9')))
        m_yardsTyped = true;
    else if (index == 0 || index == 1)
        PassOver([&] {
            // One side key lights up as the other goes dark, so at most one of them counts when
            // the entry is complete.
            cmdKeys[size_t(index)]->setBackColor(highlight);
            cmdKeys[size_t(1 - index)]->setBackColor(face);
        });
    // Two characters complete the entry, also when a side key is the last one pressed.
    if (index != 13 && text().size() < 2)
        return;

    // The entry is complete. The focus goes to the clock before the keypad hides, or hiding it
    // would hand the focus to the next box, whose entry would take the roster list over.
    const bool firstSelector = cmdKeys[0]->BackColor() == highlight;
    const bool secondSelector = cmdKeys[1]->BackColor() == highlight;
    // For yards the keypad is still open with its target set at this moment, so the box's
    // LostFocus does nothing and the walk at the end of this method is the one that counts.
    parkFocus();
    PassOver([&] {
        plainKeys();
        cmdKeys[0]->setVisible(false);
        cmdKeys[1]->setVisible(false);
        pctKeybrd.setVisible(false);
    });
    if (KeypadTarget == &txtTime) {
        QString seconds = txtTime.Text();
        // Enter before any digit keeps the clock as it was.
        if (seconds.isEmpty())
            return;
        // Seconds run from 0 to 59, so a larger number is taken as 00.
        if (NumText::Val(seconds) > 59)
            seconds = QStringLiteral("00");
        const QString clock = lblTime.Caption();
        const qsizetype colon = clock.indexOf(QLatin1Char(':'));
        // Only the part after the colon changes: a clock at "7:45" with 30 entered becomes "7:30".
        lblTime.setCaption((colon >= 0 ? clock.left(colon) : clock) + QLatin1Char(':') + seconds);
        return;
    }
    for (int t = 0; t < 2; ++t)
        if (KeypadTarget == cmbTeam[size_t(t)].get()) {
            // The list has the focus again while the search runs, and is hidden only afterwards,
            // when the player found has been taken over.
            PassOver([&] { cmbTeam[size_t(t)]->SetFocus(); });
            int enter = KeyCode::Return;
            PassOver([&] { cmbTeam_KeyPress(t, enter); });
            PassOver([&] { cmbTeam[size_t(t)]->setVisible(false); });
            return;
        }
    for (int i = 0; i < 2; ++i)
        if (KeypadTarget == txtLocation[size_t(i)].get()) {
            TextBox &spot = *txtLocation[size_t(i)];
            // The side is written into both the text and the tag: 35 with the first key lit gives
            // "35:L". When the first key is not lit the spot counts as R, also if the user chose
            // neither.
            spot.setText(spot.Text() + (firstSelector ? QStringLiteral(":L") : QStringLiteral(":R")));
            spot.setTag(firstSelector ? QStringLiteral("L") : QStringLiteral("R"));
            int enter = KeyCode::Return;
            txtLocation_KeyPress(i, enter);
            return;
        }
    if (KeypadTarget == &txtYards) {
        // A lit minus key turns 7 into "-7", and the ball walks 7 yards back. If the typed mark is
        // still set afterwards, settleTypedYards compares the box with the ball and walks nothing
        // when they agree.
        if (secondSelector)
            txtYards.setText(QLatin1Char('-') + txtYards.Text());
        walkTo(wholeYards(txtYards.Text()));
        parkFocus();
    }
}

void frmLiveGame::cmdKeys_KeyDown(int &keyCode)
{
    if (!pctKeybrd.Visible())
        return;
    // Brings the keyboard onto the on-screen keys. The number pad's digits arrive as 96 to 105, so
    // 98 becomes '0' + 2, the key '2'. L and the pad's plus (107) act as the first side key, R and
    // the pad's minus (109) as the second.
    const int key = keyCode;
    if (key >= '0' && key <= '9')
        cmdKeys_Click(key);
    // The keypad opens with the focus on its Enter, so the keyboard's Enter completes the entry.
    else if (key == KeyCode::Return)
        cmdKeys_Click(13);
    else if (key >= 96 && key <= 105)
        cmdKeys_Click('0' + key - 96);
    else if (key == 'L' || key == 107)
        cmdKeys_Click(0);
    else if (key == 'R' || key == 109)
        cmdKeys_Click(1);
}

void frmLiveGame::cmdClock_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    // With the focus parked on the clock while the keypad is open, typed digits still have to
    // reach the entry, so the key is offered to the keypad first.
    if (pctKeybrd.Visible())
        cmdKeys_KeyDown(keyCode);
    // Plain letters will do as shortcuts here because a clock button takes no text. Some lead to a
    // box or a list, and the default case deals with the play types.
    switch (keyCode) {
    case KeyCode::Menu:
        cmdClock_Click(5);
        break;
    case 'B':
        PassOver([this] { cmbBlitz.SetFocus(); });
        break;
    case 'D':
        PassOver([this] { cmbDefense.SetFocus(); });
        break;
    case 'F':
        PassOver([this] { cmbFormation.SetFocus(); });
        break;
    case 'O':
        txtLocation_Click(0);
        break;
    case 'T':
        txtLocation_Click(1);
        break;
    case 'Y':
        txtYards_Click();
        break;
    case 'S':
        cmdSubmit_Click(0);
        break;
    default: {
        // The place of a letter is the play type: U stands at 2, the punt, and H at 7. F and T are
        // not used for types here, as the cases above take them for the formation and the TO spot.
        const QString keys = QStringLiteral("RPUKGENH");
        const qsizetype type = keys.indexOf(QChar(keyCode));
        if (keyCode < 128 && type >= 0)
            PassOver([&] { grpPlayType[size_t(type)]->setValue(true); });
        break;
    }
    }
}
