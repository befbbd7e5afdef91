/*
 * Runs one print dialog with three faces: careers on the form itself, and players and plays on
 * panels laid over it. The constructor builds and wires all of them, then Form_Load sets the
 * starting choices, with the playbook options read from their file. showModal waits in an event
 * loop until a button or the close box leads to cmdOk_Click, which records the answer in the tag
 * of cmdOk[0] and hides the dialog; hiding ends the loop. The dialog outlives that, so its choices
 * can still be read, until UnloadCareerDialog saves the playbook options and deletes it.
 */
#include "printing/dialogs/frmcareer.h"

#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/filenames.h"
#include "platform/modalrun.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "playbook/playbookfiles.h"
#include "printing/dialogs/splitsample.h"
#include "printing/printhold.h"
#include "printing/printselectionfile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamplaybookview.h"
#include "team/teamstate.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

namespace {

struct OutlineText {
    const char *caption;
    const char *tip;
};

// A row's position is its option number: Form_Load and playOptions pair check box k with
// options[k], so moving a row would put its caption on another stored choice. A missing row would
// leave null texts for its check box.
const OutlineText Outlines[PlaybookPrintOptions::OptionCount] = {
    {"Print Lines/Arrows", "Draw the lines and arrows"},
    {"Order Top to Bottom", "On for Top to bottom.  Off for left to right"},
    {"Show Field Lines", "Draw field lines"},
    {"Print Defensive Lines", "Draw lines and arrows for defensive players"},
    {"Show Defense as X's", "Number defensive players or just use X symbol"},
    {"High Quality Printing", "Slower, higher quality printing.  Cleaner symbols"},
    {"Print Step Numbers", "Label steps in each frame.  Step printing mode only"},
    {"Circle Defensive Players", "Cirle the Defensive player symbols"},
    {"Circle Offensive Players", "Cirle the Offensive player symbols"},
    {"Show Final Ball Position", "Show the ball and ball carrier at end of play"},
    {"Show Hash Marks", "Print the field hash marks"},
    {"Thicken all Lines", "Thicken all player lines and arrows for printing"},
    {"Print in Color", "Print using the line colors.  Otherwise black and white"},
    {"Omit Notes (larger)", "Turn off the play notes to enlarge plays"},
};

// The position is the layout number kept in framesPerPage, so the order matters to the stored
// options as well as to the screen.
const char *const Layouts[PlaybookPrintOptions::LayoutCount] = {"1x1", "1x2", "1x3", "2x1", "2x2",
                                                                 "2x3", "3x1", "3x2", "3x3"};

// The index decides the list a button works on: below 4 the players, from 4 on the frames.
// cmdClear_Click also picks the number of entries to select by it.
struct ListButton {
    int index;
    const char *caption;
    const char *tip;
};

// No button has index 6, so that place in cmdClear is never filled here, and code that walks the
// array must allow for it.
const ListButton ListButtons[] = {
    {0, "Clear", "De-Select all players in the list"},  {1, "1-5", "Select the first 5 players in the list"},
    {2, "1-9", "Select the first 9 players in the list"}, {3, "All", "Select all players in the list"},
    {4, "Clear", "De-Select all items in the list"},     {5, "All", "Select all items in the list"},
    {7, "1-5", "Select the first 5 items in the list"},
};

// The sample's place inside the frames frame, in twips.
constexpr int SampleLeft = 1065, SampleTop = 1425, SampleWidth = 735, SampleHeight = 915;

// Built afresh for the read in Form_Load and the write in Form_Unload, so each uses the data
// folder in force at that moment.
QString playbookOptionsPath(App &app)
{
    return FileNames::withSlash(app.record<TeamState>().DataFolder) + PlaybookPrintOptionsFile::fileName();
}

// What the Playbook tab lists: the plays of its playbook file, and the name and the number of
// steps of the play shown.
struct PlaybookListing {
    std::vector<PlayListEntry> plays;
    QString shownName;
    int stepCount = 0;
};

// Gathers the listing from two sources: the plays from the playbook file, the selected play and
// its step count from the open team window. Without that window everything stays empty; without a
// view or plays in it, the file's plays are still listed but the name and the step count stay
// unset.
PlaybookListing shownPlaybookListing(App &app)
{
    PlaybookListing listing;
    frmTeamsOpen *team = LiveTeamWindow(app);
    if (!team)
        return listing;
    // A file that cannot be read lists no plays.
    const QString path = playbookFilePath(team->lblPlenk[1]->Tag(), app.record<ShellState>().LaunchFolder);
    listing.plays = readPlayList(path).plays;
    const TeamPlaybookView *view = team->playbookView();
    if (!view || view->noPlays())
        return listing;
    const int number = view->selectedPlayNumber();
    for (const PlayListEntry &play : listing.plays) {
        // Matched by number, since names may repeat. If the file does not hold the selected
        // number, shownName stays empty.
        if (play.number == number) {
            listing.shownName = play.name;
            break;
        }
    }
    // Taken from the view and not the file, so the steps offered are those of the play as it
    // stands on screen.
    listing.stepCount = view->stepCount();
    return listing;
}

} // namespace

frmCareer::frmCareer(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      fraPlayers(this, QStringLiteral("Select Players")),
      chkNameLine(fraPlayers.widget(), QStringLiteral("Show Names on Each Line")),
      lblLeaders(fraPlayers.widget(), QStringLiteral("(Great for leader reports)")),
      fraSeasons(this, QStringLiteral("Number of Seasons")),
      cmbSeasons(fraSeasons.widget(), ComboBox::DropDownList),
      chkCareerOnly(this, QStringLiteral("Show Career Totals Only")),
      chkOmit(this, QStringLiteral("Omit Career Totals (season totals only)")),
      panelPlayers(this),
      lblPlayers(panelPlayers.widget(), QStringLiteral("Select One or More Players to Print")),
      cmbPlayers(panelPlayers.widget()),
      chkSqueezePlay(panelPlayers.widget(), QStringLiteral("Squeeze Play")),
      fraSelectPlayers(panelPlayers.widget(), QStringLiteral("Select Players")),
      fraReports(panelPlayers.widget(), QStringLiteral("Include Reports")),
      panelPlays(this),
      fraType(panelPlays.widget(), QStringLiteral("Type")),
      fraFrames(panelPlays.widget(), QStringLiteral("Select Frames")),
      lstLineup(fraFrames.widget()),
      fraNumberUp(panelPlays.widget(), QStringLiteral("Frames Per Page")),
      lblSample(fraNumberUp.widget(), QStringLiteral("Sample")),
      cmdPrinter(this, QStringLiteral("Printer Setup")),
      lblStatus(this),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Print Career Stats"));
    setFixedSize(twipsToPixels(DialogWidth), twipsToPixels(DialogHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    applyDialogGrey(*this);

    optLineup[0] = std::make_unique<OptionButton>(fraPlayers.widget(), &lineupGroup, QStringLiteral("Selected Player Only"));
    optLineup[1] = std::make_unique<OptionButton>(fraPlayers.widget(), &lineupGroup, QStringLiteral("All Players"));
    cmdOk[0] = std::make_unique<CommandButton>(this, QStringLiteral("OK"));
    cmdOk[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));
    // Escape is Cancel on every face, as the close box is.
    cmdOk[1]->setCancel(true);

    // The careers face.
    fraPlayers.Move(120, 90, 4680, 1740);
    optLineup[0]->Move(300, 330, 3000, 300);
    optLineup[1]->Move(300, 675, 3000, 300);
    chkNameLine.Move(300, 1020, 3000, 300);
    lblLeaders.Move(600, 1350, 3000, 255);
    fraSeasons.Move(120, 1950, 4680, 840);
    cmbSeasons.Move(300, 345, 1350, 315);
    chkCareerOnly.Move(240, 3000, 4440, 300);
    chkOmit.Move(240, 3390, 4440, 300);

    // The players face covers the careers face when a caller shows it.
    panelPlayers.Move(60, 60, 4815, 3615);
    lblPlayers.Move(60, 60, 4600, 255);
    cmbPlayers.Move(60, 330, 2500, 3200);
    cmbPlayers.setMultiSelect(ListBox::SimpleSelect);
    chkSqueezePlay.Move(2680, 330, 2060, 300);
    fraSelectPlayers.Move(2680, 690, 2060, 1080);
    fraReports.Move(2680, 1860, 2060, 1500);
    // The order must follow the report numbers of PlayerPrintChoice, because Form_Load sets check
    // box k from reports[k].
    static const char *const reports[4] = {"Offensive", "Defensive", "Turnovers", "Game Summary"};
    for (int k = 0; k < 4; ++k) {
        chkReport[size_t(k)] = std::make_unique<CheckBox>(fraReports.widget(), QLatin1String(reports[k]));
        chkReport[size_t(k)]->Move(120, 270 + k * 300, 1900, 285);
    }

    // The plays face covers everything above the buttons.
    panelPlays.Move(30, 30, 4875, 4725);
    fraType.Move(60, 60, 1300, 900);
    optPlays[0] = std::make_unique<OptionButton>(fraType.widget(), &playsGroup, QStringLiteral("Plays"));
    optPlays[1] = std::make_unique<OptionButton>(fraType.widget(), &playsGroup, QStringLiteral("Steps"));
    optPlays[0]->Move(120, 270, 1100, 285);
    optPlays[1]->Move(120, 570, 1100, 285);
    fraFrames.Move(60, 1020, 1300, 2040);
    lstLineup.Move(90, 240, 1120, 1320);
    lstLineup.setMultiSelect(ListBox::SimpleSelect);
    fraNumberUp.Move(1420, 60, 3395, 3000);
    for (int k = 0; k < PlaybookPrintOptions::LayoutCount; ++k) {
        optNumberUp[size_t(k)] =
            std::make_unique<OptionButton>(fraNumberUp.widget(), &numberUpGroup, QLatin1String(Layouts[k]));
        // Fills three rows downward before starting the next column: layout 5, 2x3, gets column 1
        // and row 2, which is 820, 840.
        optNumberUp[size_t(k)]->Move(120 + (k / 3) * 700, 270 + (k % 3) * 285, 640, 270);
    }
    lblSample.Move(SampleLeft, SampleTop - 270, SampleWidth, 240);
    lblSample.setAlignment(Label::AlignCenter);
    m_sample = new SplitSample(fraNumberUp.widget(), 2);
    m_sample->setGeometry(twipsToPixels(SampleLeft), twipsToPixels(SampleTop), twipsToPixels(SampleWidth) + 2,
                          twipsToPixels(SampleHeight) + 2);
    for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k) {
        // Options 1 and 13 sit under the sample; the rest below the frame, in two columns.
        const bool beside = k == PlaybookPrintOptions::OrderTopToBottom || k == PlaybookPrintOptions::OmitNotes;
        QWidget *parent = beside ? fraNumberUp.widget() : panelPlays.widget();
        chkOutline[size_t(k)] = std::make_unique<CheckBox>(parent, QLatin1String(Outlines[k].caption));
        if (beside) {
            chkOutline[size_t(k)]->Move(120, k == 1 ? 2430 : 2700, 3100, 255);
        } else {
            // Option 1 sits beside the sample, so the options after it move up one place to leave
            // no gap. Option 8 becomes n = 7, the second entry of the second column, at 2460,
            // 3385.
            const int n = k - (k > 1 ? 1 : 0);
            chkOutline[size_t(k)]->Move(60 + (n / 6) * 2400, 3120 + (n % 6) * 265, 2350, 255);
        }
        // k is captured by value, because the handler runs long after the loop has ended.
        chkOutline[size_t(k)]->onMouseMove = [this, k](int, int, int, int) {
            lblStatus.setCaption(QLatin1String(Outlines[k].tip));
        };
    }

    for (const ListButton &b : ListButtons) {
        const bool players = b.index < 4;
        auto &button = cmdClear[size_t(b.index)];
        button = std::make_unique<CommandButton>(players ? fraSelectPlayers.widget() : fraFrames.widget(),
                                                 QLatin1String(b.caption));
        if (players) {
            // Left and top by button index, making a grid of two by two: the ranges 1-5 and 1-9
            // above, All and Clear below.
            static const int order[4][2] = {{1140, 660}, {120, 270}, {1140, 270}, {120, 660}};
            button->Move(order[b.index][0], order[b.index][1], 900, 330);
        } else {
            // "Clear" is the widest caption: three equal buttons left it cut at its last letter.
            static const int places[3][2] = {{45, 350}, {410, 350}, {775, 500}};
            // From left to right the buttons read 1-5, All, Clear. Each place holds a left edge
            // and a width; the buttons end at 395, 760 and 1275, inside the frame's width of 1300.
            const int slot = b.index == 7 ? 0 : b.index == 5 ? 1 : 2;
            button->Move(places[slot][0], 1620, places[slot][1], 330);
        }
        const int index = b.index;
        button->onClick = [this, index] { cmdClear_Click(index); };
        const QString tip = QLatin1String(b.tip);
        button->onMouseMove = [this, tip](int, int, int, int) { lblStatus.setCaption(tip); };
    }

    cmdOk[0]->Move(240, 4815, 1350, 420);
    cmdOk[1]->Move(1785, 4815, 1350, 420);
    cmdPrinter.Move(3330, 4815, 1350, 420);
    lblStatus.Move(60, 5295, 4800, 285);
    lblStatus.setAlignment(Label::AlignCenter);

    // The faces cover the careers face, so they paint their own ground.
    for (Panel *panel : {&panelPlayers, &panelPlays}) {
        panel->widget()->setAutoFillBackground(true);
        panel->widget()->raise();
        // Hidden at the start, so a caller that shows neither panel gets the careers face.
        panel->setVisible(false);
    }

    for (int k = 0; k < 2; ++k) {
        optLineup[size_t(k)]->onClick = [this, k] { optLineup_Click(k); };
        optPlays[size_t(k)]->onClick = [this, k] { optPlays_Click(k); };
        cmdOk[size_t(k)]->onClick = [this, k] { cmdOk_Click(k); };
    }
    for (int k = 0; k < PlaybookPrintOptions::LayoutCount; ++k)
        optNumberUp[size_t(k)]->onClick = [this, k] { optNumberUp_Click(k); };
    chkCareerOnly.onClick = [this] { chkCareerOnly_Click(); };
    chkOmit.onClick = [this] { chkOmit_Click(); };
    cmdPrinter.onClick = [this] { cmdPrinter_Click(); };

    // Tips go to the dialog's own line, whatever the main window's help button says.
    const auto hover = [this](Control &control, const QString &tip) {
        // The tip is copied into the handler, since the argument is usually a temporary that is
        // gone once the call returns. A control has one such handler, so a second call for the
        // same control replaces its tip.
        control.onMouseMove = [this, tip](int, int, int, int) { lblStatus.setCaption(tip); };
    };
    hover(chkCareerOnly, QStringLiteral("Only show the career totals.  Not each season"));
    hover(chkOmit, QStringLiteral("Don't show the career totals (great for season records)"));
    hover(*optLineup[0], QStringLiteral("Create a career report for the selected player only"));
    hover(*optLineup[1], QStringLiteral("Create a career report for all players on the team"));
    hover(cmbPlayers, QStringLiteral("Click to Select or DeSelect a player"));
    hover(*chkReport[0], QStringLiteral("Print Offensive Stats"));
    hover(*chkReport[1], QStringLiteral("Print Defensive Stats"));
    hover(*chkReport[2], QStringLiteral("Print Turnover Stats"));
    hover(chkSqueezePlay, QStringLiteral("Squeeze a player's reports on one page if possible"));
    hover(*optPlays[0], QStringLiteral("Print multiple complete plays"));
    hover(*optPlays[1], QStringLiteral("Print multiple steps for the current play"));
    for (auto &option : optNumberUp)
        hover(*option, QStringLiteral("Select the number of frames on one page"));
    // The tip is chosen while the mouse moves and not once here, because the same list holds plays
    // or steps depending on optPlays.
    lstLineup.onMouseMove = [this](int, int, int, int) {
        lblStatus.setCaption(optPlays[0]->Value() ? QStringLiteral("Select one or more plays")
                                                  : QStringLiteral("Select one or more steps for the current play"));
    };

    nameControls({NAMED(panelPlayers), NAMED(panelPlays), NAMED(fraPlayers), NAMED(optLineup), NAMED(chkNameLine),
                  NAMED(lblLeaders), NAMED(fraSeasons), NAMED(cmbSeasons), NAMED(chkCareerOnly), NAMED(chkOmit),
                  NAMED(lblPlayers), NAMED(cmbPlayers), NAMED(chkSqueezePlay), NAMED(fraSelectPlayers),
                  NAMED(fraReports), NAMED(chkReport), NAMED(fraType), NAMED(optPlays), NAMED(fraFrames),
                  NAMED(lstLineup), NAMED(fraNumberUp), NAMED(optNumberUp), NAMED(lblSample), NAMED(chkOutline),
                  NAMED(cmdClear), NAMED(cmdOk), NAMED(cmdPrinter), NAMED(lblStatus)});
    m_sample->setObjectName(QStringLiteral("picSample"));

    // Comes last because it sets values on buttons in every face and splits the sample, all of
    // which must exist by then.
    Form_Load();
}

// Deleting the dialog while showModal still waits must end the wait, or the loop would go on for a
// dialog that can no longer be answered.
frmCareer::~frmCareer()
{
    if (m_loop)
        m_loop->quit();
}

void frmCareer::Form_Load()
{
    PlaceDialogOverMainWindow(m_app, *this);

    cmbSeasons.Clear();
    cmbSeasons.AddItem(QStringLiteral("All"));
    // With "All" at 0, entry k stands for k seasons, so the list index is also the number of
    // seasons.
    for (int k = 1; k <= 25; ++k)
        cmbSeasons.AddItem(QStringLiteral(" %1").arg(k));
    cmbSeasons.setListIndexQuiet(0);

    chkNameLine.setValueQuiet(CheckBox::Checked);
    optLineup[0]->setValue(true);

    // A default-constructed choice supplies the starting reports, so the players face begins the
    // same way at each load, unlike the plays face, which starts from its file.
    const PlayerPrintChoice players;
    for (int k = 0; k < PlayerPrintChoice::ReportCount; ++k)
        chkReport[size_t(k)]->setValueQuiet(players.reports[size_t(k)]);
    chkSqueezePlay.setValueQuiet(players.squeezePlay ? CheckBox::Checked : CheckBox::Unchecked);

    // Starts with the type's own defaults, which stand for anything the read does not set.
    PlaybookPrintOptions kept;
    PlaybookPrintOptionsFile::read(playbookOptionsPath(m_app), kept);
    // framesPerPage is the layout's position and not a count of frames: 4 selects the button 2x2.
    optNumberUp[size_t(kept.framesPerPage)]->setValue(true);
    // Called directly so that the tag and the sample agree with the button whatever setValue does;
    // running the handler twice gives the same result.
    optNumberUp_Click(kept.framesPerPage);
    for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
        chkOutline[size_t(k)]->setValueQuiet(kept.options[size_t(k)] ? CheckBox::Checked : CheckBox::Unchecked);
}

// Saves the playbook options whether the dialog was answered with OK or Cancel, as the answer is
// not looked at. A failed write is reported and nothing more, so unloading goes on. It must run
// while the controls still exist, since playOptions reads them.
void frmCareer::Form_Unload()
{
    if (!PlaybookPrintOptionsFile::write(playbookOptionsPath(m_app), playOptions()))
        m_app.prompts().msgBox(QStringLiteral("An error has occured writing your playbook defaults (playbook.inf).  "
                                              "Please check your disk for available space"));
}

// The reverse of what Form_Load does with the stored options. framesPerPage is -1 when no layout
// button is on.
PlaybookPrintOptions frmCareer::playOptions() const
{
    PlaybookPrintOptions options;
    options.framesPerPage = -1;
    for (int k = 0; k < PlaybookPrintOptions::LayoutCount; ++k)
        if (optNumberUp[size_t(k)]->Value())
            options.framesPerPage = k;
    for (int k = 0; k < PlaybookPrintOptions::OptionCount; ++k)
        options.options[size_t(k)] = chkOutline[size_t(k)]->Value() == CheckBox::Checked;
    return options;
}

bool frmCareer::sampleLineShown(int k) const
{
    return m_sample->lineShown(k);
}

// Returns once the dialog has been answered; the caller finds the answer in the tag of cmdOk[0],
// "0" for OK and "1" for Cancel. When RunModal returns true, the dialog is closed by way of
// closeEvent and so counts as cancelled. When it returns false, the dialog is not touched again.
void frmCareer::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    if (RunModal(*this, m_app.record<CareerDialogScript>(), m_loop))
        close();
}

// Qt's show() and hide() both come through here, so hiding the dialog by either route ends the
// modal wait. The base call goes first, so that the dialog is already hidden when the waiting
// caller resumes.
void frmCareer::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

// Widens the dialog when its title needs more room, as a long play name can, and keeps the faces
// centred in the new width. It never gets narrower than DialogWidth, and it shrinks back when a
// shorter title follows.
void frmCareer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange)
        return;
    const int width = std::max(twipsToPixels(DialogWidth), titleBarWidth(*this, windowTitle()));
    // Half of the added width, in whole pixels: a title needing 41 more moves the faces 20 to the
    // right.
    const int shift = (width - twipsToPixels(DialogWidth)) / 2;
    if (width != this->width())
        setFixedSize(width, twipsToPixels(DialogHeight));
    if (shift == m_faceShift)
        return;
    // Direct children only, since what lies inside a frame or panel moves along with it and would
    // otherwise shift twice. Each moves by the difference from the last shift: going from 20 back
    // to 0 moves it 20 to the left.
    for (QWidget *part : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        part->move(part->x() + shift - m_faceShift, part->y());
    m_faceShift = shift;
}

void frmCareer::closeEvent(QCloseEvent *event)
{
    // Closing the box is no order to print: it answers as Cancel on every face, and the
    // choices stay for next time.
    event->ignore();
    cmdOk_Click(1);
}

void frmCareer::cmdOk_Click(int index)
{
    // Set before hide(), because hiding ends the loop and the caller may read the tag as soon as
    // showModal returns. It always goes on button 0, whichever button was pressed.
    cmdOk[0]->setTag(QString::number(index));
    hide();
}

void frmCareer::cmdPrinter_Click()
{
    RunPrinterSetup(m_app, PrinterDialogUse::SetUp);
}

void frmCareer::cmdClear_Click(int index)
{
    // Every button first clears both lists, including the one on the face not in use, so "1-5"
    // leaves exactly the first five selected and not five added to an earlier choice.
    for (ListBox *list : {&cmbPlayers, &lstLineup})
        for (int k = 0; k < list->ListCount(); ++k)
            if (list->Selected(k))
                list->setSelected(k, false);
    ListBox &list = index < 4 ? cmbPlayers : lstLineup;
    int count = 0;
    // The two Clear buttons, 0 and 4, fall to the default: count stays 0 and nothing is selected
    // again.
    switch (index) {
    case 1: case 7: count = 5; break;
    case 2: count = 9; break;
    case 3: case 5: count = list.ListCount(); break;
    default: break;
    }
    // Limited by the length of the list, so "1-9" on a team of six selects six.
    for (int k = 0; k < std::min(count, list.ListCount()); ++k)
        list.setSelected(k, true);
}

// Career totals only and no career totals exclude each other, so checking one clears the other.
// Each handler acts only when its own box becomes checked, so clearing the other box cannot bounce
// back, and both may be off.
void frmCareer::chkCareerOnly_Click()
{
    if (chkCareerOnly.Value() == CheckBox::Checked)
        chkOmit.setValue(CheckBox::Unchecked);
}

void frmCareer::chkOmit_Click()
{
    if (chkOmit.Value() == CheckBox::Checked)
        chkCareerOnly.setValue(CheckBox::Unchecked);
}

void frmCareer::optLineup_Click(int)
{
    // The names on each line are a choice for the report on all players. The box is disabled but
    // not cleared, so its value is still there when that report is chosen again.
    chkNameLine.setEnabled(optLineup[1]->Value());
}

void frmCareer::optNumberUp_Click(int index)
{
    // The first button's tag holds the chosen layout, whichever button was clicked, in the same
    // way as cmdOk[0] holds the answer.
    optNumberUp[0]->setTag(QString::number(index));
    const int columns = PlaybookPrintOptions::columns(index), rows = PlaybookPrintOptions::rows(index);
    m_sample->setSplit(columns, rows);
}

// Refills the list for whole plays (0) or for the steps of the play shown (1). The list is emptied
// each time, so selections do not survive a switch. The new title can also change the dialog's
// width through changeEvent.
void frmCareer::optPlays_Click(int index)
{
    lstLineup.Clear();
    const PlaybookListing listing = shownPlaybookListing(m_app);
    if (index == 0) {
        setWindowTitle(QStringLiteral("Print Multiple Plays"));
        // Rows hold names only and follow the order of listing.plays, so it is a row's position
        // that ties it to its play.
        for (const PlayListEntry &play : listing.plays)
            lstLineup.AddItem(play.name);
        return;
    }
    setWindowTitle(QStringLiteral("Print Steps for Play: ") + listing.shownName);
    // The step list's entries: "1" to the number of steps.
    for (int k = 1; k <= listing.stepCount; ++k)
        lstLineup.AddItem(QString::number(k));
    // The first step starts selected, but with no play shown the list is empty and has no row 0 to
    // select.
    if (lstLineup.ListCount() > 0)
        lstLineup.setSelected(0, true);
}

// Does nothing when no dialog exists. Form_Unload has to be called here, before the delete,
// because the destructor only ends a waiting loop and saves nothing.
void UnloadCareerDialog(App &app)
{
    frmCareer *dialog = app.existing<frmCareer>();
    if (!dialog)
        return;
    dialog->Form_Unload();
    delete dialog;
}
