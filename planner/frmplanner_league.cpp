// The planner's league and draft tools: the league toolbar over the Games sheet with its schedule
// options panel, the standings, the league web page and the draft ratings. The arithmetic and
// the page live in the core (leagueschedule, leaguestandings, leaguewebpage, draftratings);
// these handlers ask the questions, move the cells between the grids and the plan, and show
// the results.

#include "planner/frmplanner.h"

#include "planner/draftratings.h"
#include "planner/gamesback.h"
#include "planner/leagueschedule.h"
#include "planner/leaguestandings.h"
#include "planner/leaguewebpage.h"
#include "planner/plangrid.h"
#include "planner/plannercelleditor.h"
#include "planner/plannertable.h"
#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/gridview.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"
#include "web/frmhtml.h"
#include "web/frmwebpagesmade.h"

#include <QPointer>
#include <QStyle>

namespace {

// The league toolbar's buttons by index: left, tool tip, hover text, picture.
struct LeagueButton {
    int left;
    const char *toolTip;
    const char *status;
    QStyle::StandardPixmap picture;
};
// The position in this table is the index GroupPushSch_Click() switches on, not the place on the
// bar. By their left edges the buttons stand as 2, 1, 3, 4, 0. Each is 360 wide, so the step of
// 390 between the first four leaves a gap of 30.
const LeagueButton LeagueButtons[5] = {
    {1740, "Tips", "Glintwise", QStyle::SP_MessageBoxInformation},
    {450, "Generate Schedule", "Create/Recreate Game Schedule", QStyle::SP_BrowserReload},
    {60, "Set Schedule Properties", "Set Schedule Properties", QStyle::SP_MessageBoxQuestion},
    {840, "ReCalculate the Current Standings", "Recalculate Standings Based on Game Schedule Scores",
     QStyle::SP_FileDialogListView},
    {1230, "Make a Web Page", "Create a HTML file with optional game score entry boxes", QStyle::SP_DriveNetIcon},
};

// Entry 0 is a filler: the boxes count from 1 to 3, as the sheets do. The hints below follow the
// same numbering.
const char *const HtmlBoxCaptions[4] = {"", "Teams", "Games", "Standings"};
const char *const HtmlBoxHints[4] = {"", "Include the Teams information on the HTML page",
                                     "Include the Games information on the HTML page",
                                     "Include the Standings information on the HTML page"};

// A grid's cells replaced by a sheet's, its heading row fixed again while it has a row below.
int putSheet(GridModel &grid, const PlanSheet &sheet)
{
    // The heading row is unfixed before the load because it is replaced along with the rest.
    grid.setFixedRows(0);
    const int cut = PlanGrid::loadGrid(grid, sheet);
    // An empty sheet, or one with a heading alone, is filled up to two rows so that a row remains
    // below the fixed one. The count returned is still that of the rows loadGrid() left out.
    if (grid.rows() < 2)
        grid.setRows(2);
    grid.setFixedRows(1);
    return cut;
}

} // namespace

// Creates the toolbar and the options panel, both hidden, and connects their handlers. The table
// commands and the two menu items are used here, so they must exist before the call. Filling the
// boxes from leagueKey comes last, when all of them are there.
void frmPlanner::buildLeagueControls()
{
    QWidget *sheets = panelPlanner.widget();
    frameScheduler = std::make_unique<Panel>(sheets);
    frameScheduler->Move(210, 600, 7005, 480);
    frameScheduler->setVisible(false);
    QWidget *bar = frameScheduler->widget();
    for (int k = 0; k < 5; ++k) {
        auto button = std::make_unique<RibbonButton>(bar);
        button->Move(LeagueButtons[k].left, 60, 360, 360);
        button->setPicture(style()->standardIcon(LeagueButtons[k].picture).pixmap(18));
        button->setToolTipText(QLatin1String(LeagueButtons[k].toolTip));
        // The index is captured by value, since the loop variable is gone when the click comes.
        // The bool is ignored because the handler asks the button for its state itself.
        button->onClick = [this, k](bool) { guardedRun(m_app, [this, k] { GroupPushSch_Click(k); }); };
        button->onMouseMove = [this, k](int, int, int, int) { GroupPushSch_MouseMove(k); };
        GroupPushSch[std::size_t(k)] = std::move(button);
    }
    // Hidden but still created: the loops over the buttons go through all five entries without
    // testing for a null pointer.
    GroupPushSch[0]->setVisible(false);
    // Movement over the bar itself means the pointer is on none of the buttons, so all highlights
    // go out.
    frameScheduler->onMouseMove = [this](int, int, int, int) {
        for (const auto &button : GroupPushSch)
            button->setHoverHighlight(false);
    };

    lblLastCompiledOn = std::make_unique<Label>(bar);
    lblLastCompiledOn->Move(1680, 135, 1900, 240);
    lblLastCompiledOn->setFontName(QStringLiteral("Arial"));
    lblLastCompiledOn->setFontSize(6.75);
    lblLastCompiledOn->setFontBold(true);
    lblLastCompiledOn->onDblClick = [this] { lblLastCompiledOn_DblClick(); };
    lblLastCompiledOn->onMouseMove = [this](int, int, int, int) { lblLastCompiledOn_MouseMove(); };

    // Again entry 0 is unused, so that box n takes its place and width from position n.
    const int boxLefts[4] = {0, 3660, 4680, 5700};
    const int boxWidths[4] = {0, 1000, 1000, 1230};
    for (int n = 1; n <= 3; ++n) {
        auto box = std::make_unique<CheckBox>(bar, QLatin1String(HtmlBoxCaptions[n]));
        box->Move(boxLefts[n], 90, boxWidths[n], 300);
        box->onClick = [this, n] { chkHtml_Click(n); };
        box->onMouseMove = [this, n](int, int, int, int) { chkHtml_MouseMove(n); };
        chkHtml[std::size_t(n)] = std::move(box);
    }

    // The options panel lies over the grid.
    panelSchedule = std::make_unique<Panel>(sheets);
    panelSchedule->Move(630, 1140, 6150, 2340);
    panelSchedule->setVisible(false);
    QWidget *p = panelSchedule->widget();
    // A child widget in Qt lets its parent's background through unless it fills its own; without
    // this the panel would have no ground of its own over the grid.
    p->setAutoFillBackground(true);
    // Each label is owned by scheduleLabels, and the pointer handed back is for further settings.
    // It stays valid when the vector grows, because the vector moves the owning pointers and not
    // the labels.
    auto label = [&](const char *caption, int left, int top, int width) {
        auto l = std::make_unique<Label>(p, QLatin1String(caption));
        l->Move(left, top, width, 255);
        scheduleLabels.push_back(std::move(l));
        return scheduleLabels.back().get();
    };
    label("Set Schedule Options", 120, 60, 5900)->setAlignment(Label::AlignCenter);
    // One group holds both buttons, as they are two answers to one question: the first goes with
    // txtSchedule[0], the second with txtSchedule[3].
    optNumberGamesGroup = std::make_unique<OptionGroup>();
    optNumberGames[0] = std::make_unique<OptionButton>(p, optNumberGamesGroup.get(),
                                                       QStringLiteral("Number of Times Teams Play Each Other"));
    optNumberGames[0]->Move(120, 330, 4500, 300);
    optNumberGames[1] = std::make_unique<OptionButton>(p, optNumberGamesGroup.get(),
                                                       QStringLiteral("or Total Number of Games per Team"));
    optNumberGames[1]->Move(120, 660, 4500, 300);
    for (int k = 0; k < 4; ++k)
        txtSchedule[std::size_t(k)] = std::make_unique<TextBox>(p);
    // The numbers are those of leagueKey.schedule, not the order on the panel: 0 and 3 are the two
    // counts of games, 1 and 2 the start and end dates.
    txtSchedule[0]->Move(4740, 330, 1230, 300);
    txtSchedule[3]->Move(4740, 660, 1230, 300);
    label("Schedule Start Date", 120, 1020, 2800);
    txtSchedule[1]->Move(120, 1260, 2800, 300);
    label("Optional End Date", 3170, 1020, 2800);
    txtSchedule[2]->Move(3170, 1260, 2800, 300);
    label("HTML Submit Game Scores Button Email Address", 120, 1620, 5850);
    txtEmailAddress = std::make_unique<TextBox>(p);
    txtEmailAddress->Move(120, 1860, 4500, 300);
    cmdScheduler[0] = std::make_unique<CommandButton>(p, QStringLiteral("Close"));
    cmdScheduler[0]->Move(4860, 1830, 1110, 360);

    for (int k = 0; k < 2; ++k)
        optNumberGames[std::size_t(k)]->onClick = [this, k] { optNumberGames_Click(k); };
    for (int k = 0; k < 4; ++k)
        txtSchedule[std::size_t(k)]->onChange = [this, k] { txtSchedule_Change(k); };
    txtEmailAddress->onChange = [this] { txtEmailAddress_Change(); };
    txtEmailAddress->onMouseMove = [this](int, int, int, int) { txtEmailAddress_MouseMove(); };
    cmdScheduler[0]->onClick = guardedHandler(m_app, [this] { cmdScheduler_Click(0); });
    mnuSchedule->onClick = guardedHandler(m_app, [this] { mnuSchedule_Click(); });
    mnuRatings->onClick = guardedHandler(m_app, [this] { mnuRatings_Click(); });

    // The sort fills a standings sheet's "Games Back" column before it sorts by it.
    table->gamesBack = ::gamesBack;

    using namespace controlnames;
    nameControls({NAMED(frameScheduler), NAMED(GroupPushSch), NAMED(lblLastCompiledOn), NAMED(chkHtml),
                  NAMED(panelSchedule), NAMED(optNumberGames), NAMED(txtSchedule), NAMED(txtEmailAddress),
                  NAMED(cmdScheduler)});
    showLeagueKey();
}

// Brings the league controls in line with leagueKey, after a file is read and when the controls
// are first built. It uses the quiet setters because the ordinary handlers write back into
// leagueKey and mark the plan as edited, which merely showing a plan must not do.
void frmPlanner::showLeagueKey()
{
    // Works from a copy, so nothing that happens while the boxes are filled can change the values
    // still to be shown.
    const LeagueKey key = leagueKey;
    // With the second option set, button 1 is on and box 3 enabled, while button 0 is off and box
    // 0 disabled; otherwise it is the reverse. One of the two count boxes is thus open at a time,
    // which keysToTheScheduleOptions() counts on.
    optNumberGames[key.secondScheduleOption ? 1 : 0]->setValueQuiet(true);
    optNumberGames[key.secondScheduleOption ? 0 : 1]->setValueQuiet(false);
    txtSchedule[0]->setEnabled(!key.secondScheduleOption);
    txtSchedule[3]->setEnabled(key.secondScheduleOption);
    for (int k = 0; k < 4; ++k)
        txtSchedule[std::size_t(k)]->setTextQuiet(key.schedule[std::size_t(k)]);
    lblLastCompiledOn->setCaptionQuiet(key.lastCompiledOn);
    // The boxes count from 1 and the flags in the key from 0, hence n - 1.
    for (int n = 1; n <= 3; ++n)
        chkHtml[std::size_t(n)]->setValueQuiet(key.html[std::size_t(n - 1)] ? CheckBox::Checked : CheckBox::Unchecked);
    txtEmailAddress->setTextQuiet(key.emailAddress);
}

// The options panel is closed in both cases, so a panel left open does not stay over another
// sheet.
void frmPlanner::showLeagueToolbar(bool gamesSheet)
{
    frameScheduler->setVisible(gamesSheet);
    panelSchedule->setVisible(false);
}

// --- the toolbar ---

void frmPlanner::GroupPushSch_Click(int index)
{
    // Tested before the array is used, since the switch further down would come too late to catch
    // a wrong index.
    if (index < 0 || index > 4)
        return;
    RibbonButton &button = *GroupPushSch[std::size_t(index)];
    if (!button.Value())
        return;
    // Let up before the command runs, so the questions and returns below cannot leave it pressed.
    button.setEnabled(false);
    button.setValue(false);
    button.setEnabled(true);

    // The schedule and the standings can turn this false, as when the user declines. The other
    // buttons leave it true and so mark the plan as edited.
    bool completed = true;
    switch (index) {
    case 1:
        completed = GenerateSchedule();
        break;
    case 2: {
        // The button toggles: pressed with the panel open, it closes it. The editor's up-down
        // control is shown when the panel is not, and the keys go to whichever of the two is in
        // use.
        const bool open = !panelSchedule->Visible();
        panelSchedule->setVisible(open);
        if (open)
            panelSchedule->widget()->raise();
        editor->VScroll1UpDown.setVisible(!open);
        if (open)
            keysToTheScheduleOptions();
        else
            keysBackToTheCell();
        break;
    }
    case 3:
        completed = RecalculateStandings();
        break;
    case 4:
        // The explanation comes up while no address is set. A copy of the key is settled, and its
        // address goes into the box with setText(), not the quiet form, so that the change handler
        // carries it into leagueKey.
        if (txtEmailAddress->Text().isEmpty()) {
            m_app.prompts().msgBox(LeagueWebPage::submitButtonExplanation(), Mb::OK,
                                   LeagueWebPage::submitButtonTitle());
            LeagueKey key = leagueKey;
            LeagueWebPage::settleEmailAddress(key);
            txtEmailAddress->setText(key.emailAddress);
        }
        WriteLeaguePage();
        break;
    default:
        break;
    }
    if (completed)
        MarkPlanEdited();
}

void frmPlanner::GroupPushSch_MouseMove(int index)
{
    // Lights the button under the pointer and puts out the other four in one pass. An index
    // outside the table puts all of them out and leaves the status line alone.
    for (int k = 0; k < 5; ++k)
        GroupPushSch[std::size_t(k)]->setHoverHighlight(k == index);
    if (index >= 0 && index < 5)
        lblStatusLine.setCaption(QLatin1String(LeagueButtons[index].status));
}

// --- the schedule options ---

void frmPlanner::cmdScheduler_Click(int index)
{
    if (index != 0)
        return;
    // The same three steps as closing the panel from its toolbar button; the two must stay alike.
    panelSchedule->setVisible(false);
    editor->VScroll1UpDown.setVisible(true);
    keysBackToTheCell();
}

// The closed panel's box or button had the keys; passed on along the window, they reached the
// plan type box, where Down chose another plan type. They go back to the cell the editor is on.
void frmPlanner::keysBackToTheCell()
{
    // The first of the editor's two boxes found visible gets the keys, and the return then ends
    // the whole method. If neither is on show, the grid itself takes them.
    for (Control *box : {static_cast<Control *>(&editor->cmbSelect), static_cast<Control *>(&editor->txtStatGrid)}) {
        if (box->Visible()) {
            PassOver([&] { box->SetFocus(); });
            return;
        }
    }
    currentGrid().setFocus();
}

// Opens the panel and leaves it open when called again, unlike the toolbar button, which toggles
// it.
void frmPlanner::mnuSchedule_Click()
{
    panelSchedule->setVisible(true);
    panelSchedule->widget()->raise();
    keysToTheScheduleOptions();
}

// The opened panel lies over the cell editor, which kept the keys: what the user typed went
// unseen into the cell under the panel. The number of the chosen mode's box takes them.
void frmPlanner::keysToTheScheduleOptions()
{
    // Asking box 0 is enough, because showLeagueKey() and optNumberGames_Click() enable one of the
    // two boxes and disable the other.
    TextBox &box = txtSchedule[0]->Enabled() ? *txtSchedule[0] : *txtSchedule[3];
    PassOver([&] {
        box.SetFocus();
        // The whole number is selected, so the first digit typed replaces it instead of being
        // added to it.
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
    });
}

void frmPlanner::optNumberGames_Click(int index)
{
    // Choosing button 0 opens box 0 and shuts box 3, and button 1 does the opposite. The text in
    // the shut box is kept, so changing back finds the earlier number.
    txtSchedule[0]->setEnabled(index == 0);
    txtSchedule[3]->setEnabled(index == 1);
    leagueKey.secondScheduleOption = index == 1;
    // The mode is kept with the plan: closing must not drop it without the question.
    MarkPlanEdited();
}

// Keeps leagueKey in step with the boxes at each change, so GenerateSchedule() can take its
// options from the key without reading the panel.
void frmPlanner::txtSchedule_Change(int index)
{
    leagueKey.schedule[std::size_t(index)] = txtSchedule[std::size_t(index)]->Text();
    MarkPlanEdited();
}

bool frmPlanner::GenerateSchedule()
{
    // The schedule is made in a copy of the plan, and the grid is not touched until the outcome is
    // known. A refusal or a failure therefore leaves the old games in place.
    PlanDocument plan = documentFromControls();
    // The question is put when scheduleNeedsConfirm() calls for it; otherwise the second half of
    // the condition is not evaluated. Any answer but Yes stops here.
    if (LeagueSchedule::scheduleNeedsConfirm(plan) &&
        m_app.prompts().msgBox(LeagueSchedule::clearQuestion(), Mb::YesNo, LeagueSchedule::clearQuestionTitle()) !=
            Answer::Yes)
        return false;
    LeagueSchedule::ScheduleRequest request;
    request.options = leagueKey;
    const LeagueSchedule::ScheduleResult result = LeagueSchedule::generateSchedule(plan, request);
    // The result's message tells the user why nothing was written, and false keeps the caller from
    // marking the plan as edited.
    if (result.outcome != LeagueSchedule::ScheduleOutcome::Written) {
        m_app.prompts().msgBox(result.message);
        return false;
    }
    // Sheet 2 holds the games, and it is the one sheet copied back from the plan.
    GridModel &grid = StatGrid[2]->model();
    const int cut = putSheet(grid, plan.sheet(2));
    // The teams' names show whole, however narrow the columns were sized for the old games.
    PlannerTableCommands::widenToFit(grid, {LeagueSchedule::DateColumn, LeagueSchedule::HomeColumn,
                                            LeagueSchedule::VisitorsColumn});
    grid.setTopRow(1);
    // The result decides whether the editor moves to the date of the first game or stays where it
    // was.
    if (result.placeEditor) {
        grid.setRow(1);
        grid.setCol(LeagueSchedule::DateColumn);
        grid.select(1, LeagueSchedule::DateColumn, 1, LeagueSchedule::DateColumn);
    } else {
        // The editor stays on its cell, but shows what the new schedule holds there: with the
        // old schedule's text the next key wrote that text (a score, a team) into the new one.
        const int row = qBound(1, grid.row(), qMax(1, grid.rows() - 1));
        grid.setRow(row);
        grid.select(row, grid.col(), row, grid.col());
    }
    // Called once the current cell is settled, because the editor is placed by where the grid
    // stands at this moment.
    StatGrid_Click();
    // The open options panel stays over the grid and the editor just placed on it, and keeps
    // the keys.
    if (panelSchedule->Visible()) {
        panelSchedule->widget()->raise();
        editor->VScroll1UpDown.setVisible(false);
        keysToTheScheduleOptions();
    }
    // Shown after the grid has been filled, so the user sees the new schedule behind the message.
    // Games that did not fit are reported separately.
    m_app.prompts().msgBox(result.message);
    if (cut > 0)
        m_app.prompts().msgBox(
            QStringLiteral("The schedule holds more games than a sheet can show; the last %1 were left out.").arg(cut));
    return result.markEdited;
}

// --- the standings ---

bool frmPlanner::RecalculateStandings()
{
    // As with the schedule, the counting is done in a copy of the plan, and sheet 3 is replaced
    // after the user has agreed.
    PlanDocument plan = documentFromControls();
    if (LeagueStandings::standingsNeedConfirm(plan) &&
        m_app.prompts().msgBox(LeagueStandings::question(), Mb::YesNo, LeagueStandings::questionTitle()) !=
            Answer::Yes)
        return false;
    LeagueStandings::StandingsRequest request;
    // The day comes from the program's clock and is passed in, so the calculation does not have to
    // look it up.
    request.today = m_app.clock().today();
    const LeagueStandings::StandingsResult result = LeagueStandings::recalculateStandings(plan, request);
    GridModel &grid = StatGrid[3]->model();
    putSheet(grid, plan.sheet(3));
    // The teams' names and the counts show whole, however narrow the columns were sized for
    // the old standings.
    PlannerTableCommands::widenToFit(grid, {1, 2, 3, 4, 6, 7});
    // The calls further down take no sheet and work on the current one, so the standings must be
    // in front before them.
    lblTabs_Click(3);
    m_app.prompts().msgBox(result.message);
    if (grid.rows() < 2)
        grid.setRows(2);
    grid.setFixedRows(1);
    grid.setRow(1);
    // The column made current here is the one the double click sorts by, so it has to be set
    // first. The rows are renumbered after the sort, as the places must follow the new order.
    grid.setCol(result.gamesBackColumn);
    StatGrid_DblClick();
    RenumberRows();
    // The numbering leaves the leader's "Place" current; the editor goes there with it, so
    // what is typed next lands in the cell it shows.
    StatGrid_Click();
    // The label and the key are both set: the label is what the user sees, the key is what
    // showLeagueKey() fills it from later.
    lblLastCompiledOn->setCaption(result.lastCompiledOn);
    leagueKey.lastCompiledOn = result.lastCompiledOn;
    return result.markEdited;
}

void frmPlanner::lblLastCompiledOn_DblClick()
{
    // With no date in the label or the key there is nothing to clear, and the plan is not marked
    // for a double click without effect.
    if (lblLastCompiledOn->Caption().isEmpty() && leagueKey.lastCompiledOn.isEmpty())
        return;
    lblLastCompiledOn->setCaption(QString());
    leagueKey.lastCompiledOn.clear();
    // The date is kept with the plan: closing must not drop the clearing without the question.
    MarkPlanEdited();
}

void frmPlanner::lblLastCompiledOn_MouseMove()
{
    lblStatusLine.setCaption(LeagueStandings::lastCompiledHint());
}

// --- the web page ---

void frmPlanner::chkHtml_Click(int index)
{
    // Box 1 to 3 goes to flag 0 to 2, the same shift showLeagueKey() makes in the other direction.
    leagueKey.html[std::size_t(index - 1)] = chkHtml[std::size_t(index)]->Value() == CheckBox::Checked;
    MarkPlanEdited();
}

void frmPlanner::chkHtml_MouseMove(int index)
{
    if (index >= 1 && index <= 3)
        lblStatusLine.setCaption(QLatin1String(HtmlBoxHints[index]));
}

void frmPlanner::txtEmailAddress_Change()
{
    leagueKey.emailAddress = txtEmailAddress->Text();
    MarkPlanEdited();
}

void frmPlanner::txtEmailAddress_MouseMove()
{
    lblStatusLine.setCaption(QStringLiteral("Set the Email Address for the HTML Game Results Button"));
}

// Asks for the options and a page name, settles which file to write and whether to replace or
// extend it, then writes the page from the plan as it stands in the window. The options dialog
// stays loaded throughout, so the ways out after it has been answered unload it.
void frmPlanner::WriteLeaguePage()
{
    using namespace LeagueWebPage;
    // Held to the three sheets: a tag that is no number gives 0 and so becomes 1.
    const int startSheet = qBound(1, m_sheetTag.toInt(), 3);

    frmHTML *dialog = &m_app.window<frmHTML>();
    for (int k = 0; k < 3; ++k)
        dialog->chkHyperLink[std::size_t(k)]->setVisible(false);
    dialog->chkPlayers.setVisible(false);
    dialog->lblNoWebsite.setVisible(true);
    dialog->chkAllowBlank.setVisible(true);
    // The text found in the box is kept and put back once the typed name has been read, so the
    // name proposed for this plan does not stay there.
    const QString setAside = dialog->txtFileName.Text();
    dialog->txtFileName.setText(dialogFileName(m_tag));
    dialog->Command1[0]->setTag(QStringLiteral("0"));
    // The window may be destroyed while it is being shown. The guard is then null, and the dialog
    // pointer must not be used again, not even to unload it.
    const QPointer<frmHTML> guard(dialog);
    const QString answer = dialog->showModal();
    if (!guard)
        return;
    if (answer != QLatin1String("1")) {
        dialog->unload();
        return;
    }
    // Options and name are copied out now, while the dialog still exists; the rest of the method
    // works from the copies.
    const HtmlOptions options = dialog->options();
    const QString typed = dialog->txtFileName.Text();
    dialog->txtFileName.setText(setAside);

    // The upload window shows what came of it, a page or none.
    auto finish = [this](const LeaguePageResult &result) {
        // A result that names no written sheet leaves the tab where it is.
        if (result.lastSheetWritten > 0)
            lblTabs_Click(result.lastSheetWritten);
        showUploadWindow(m_app, result.filesMade, true);
        lblStatusLine.setCaption(result.statusText);
    };

    const PageName name = typedPageName(typed, m_app.record<TeamState>().DataFolder);
    // A bad name still ends in finish() with an empty result, so the upload window comes up here
    // as well.
    if (name.badName) {
        dialog->unload();
        m_app.prompts().msgBox(badFileNameMessage());
        finish(nothingWritten());
        return;
    }
    QString folder = name.folder;
    QString bare = name.bareName;
    // No name was typed, so the save dialog supplies one. The loop goes round again after a
    // refused extension and ends with an accepted name or a cancel.
    if (bare.isEmpty()) {
        for (;;) {
            FileChooserRequest request;
            request.FileName = saveDialogName();
            request.Folder = folder;
            request.Pattern = saveDialogPattern();
            request.Title = saveDialogTitle();
            request.ButtonColor = m_app.record<ShellState>().ColorOption2;
            ShowSaveAsDialog(m_app, request);
            if (request.Cancelled != 0) {
                dialog->unload();
                finish(nothingWritten());
                return;
            }
            // Taken over before the extension is tested, so that after a refusal the dialog opens
            // again in the folder the user had gone to.
            folder = request.Folder;
            if (refusedExtension(request.FileName)) {
                m_app.prompts().msgBox(refusedExtensionMessage(), Mb::OK, QStringLiteral("Warning"));
                continue;
            }
            bare = saveDialogBareName(request.FileName);
            break;
        }
    }
    folder = FileNames::withSlash(folder);
    // The save dialog can also come back without a usable name. This way out shows a message and
    // no upload window.
    if (bare.isEmpty()) {
        dialog->unload();
        m_app.prompts().msgBox(noNameMessage());
        return;
    }
    const QString path = pagePath(folder, bare);
    bool append = false;
    if (pageExists(path)) {
        // Three answers: Yes replaces the page, No adds to the end of it, and anything else stops
        // without writing.
        const int replace = m_app.prompts().msgBox(replaceQuestion(bare), Mb::YesNoCancel);
        if (replace != Answer::Yes && replace != Answer::No) {
            dialog->unload();
            return;
        }
        append = replace == Answer::No;
    }

    // Read from the controls after the dialogs are done. The request holds a pointer to this plan,
    // so it has to live until writeLeaguePage() has returned.
    const PlanDocument plan = documentFromControls();
    LeaguePageRequest request;
    request.plan = &plan;
    request.currentSheet = startSheet;
    request.options = options;
    request.path = path;
    request.append = append;
    request.programVersion = m_app.record<ShellState>().ProgramVersion;
    request.formMailService = formMailService(m_app.settings(), Prompts::programName());
    request.creditAddress = creditAddress(m_app.settings(), Prompts::programName());
    const LeaguePageResult result = writeLeaguePage(request);
    dialog->unload();
    // One message for each color that could not be used, shown after the page has been dealt with.
    for (const QString &color : result.unsupportedColors)
        m_app.prompts().msgBox(color + QStringLiteral(" UnSupported Color.  Converting to white"));
    // An error is reported first, and finish() still runs, so the upload window and the status
    // line show how far the page got.
    if (result.errorNumber != 0)
        ReportRunError(m_app, result.errorNumber);
    finish(result);
}

// --- the draft ---

void frmPlanner::mnuRatings_Click()
{
    if (m_app.prompts().msgBox(DraftRatings::question(), Mb::YesNo, DraftRatings::questionTitle()) != Answer::Yes)
        return;
    GridModel &grid = StatGrid[2]->model();
    // The ratings are worked out on a sheet copied from the grid, which then replaces the grid's
    // cells as a whole.
    PlanSheet ratings = PlanGrid::sheetFromGrid(grid);
    const DraftRatings::RatingsResult result = DraftRatings::calculateRatings(ratings);
    putSheet(grid, ratings);
    // A negative row means there is no cell to go to. The new cells are already in the grid by
    // then; just the placing of the editor is left out.
    if (result.currentRow < 0)
        return;
    // Set after the cells are replaced, since the row and column refer to the new content. The
    // click handler then brings the editor to that cell.
    grid.setRow(result.currentRow);
    grid.setCol(result.currentColumn);
    grid.select(result.currentRow, result.currentColumn, result.currentRow, result.currentColumn);
    StatGrid_Click();
}
