// The planner's toolbar: New, Open, Save, Save As and Exit, the reader's way into the sheets,
// Print, the quick tips and Delete Row.

#include "planner/frmplanner.h"

#include "planner/plangrid.h"
#include "planner/plannercelleditor.h"
#include "planner/plannerfile.h"
#include "planner/plannertable.h"
#include "platform/filenames.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QFileInfo>
#include <QTimer>

namespace {

// The open and the save dialog share this filter, so both list the same files. The text before the
// bar is shown to the user and the part after it is the pattern.
const QString PlannerFilter = QStringLiteral("Planner Files (*.pln)|*.pln");
// The mark that splitTag() takes off the end of the tag. It is eight characters long, and
// saveStep() cuts eight characters by number, so the text and that number have to change together.
const QString Edited = QStringLiteral("(edited)");

// A tag cut after its last "/": the folder with that "/", and the file part without the mark.
struct TagParts {
    QString folder;
    QString file;
};
// Cuts "C:/plans/week1.pln (edited)" into "C:/plans/" and "week1.pln". Without a slash
// lastIndexOf() gives -1, so the folder comes out empty and the whole tag is the file part.
TagParts splitTag(const QString &tag)
{
    const int slash = tag.lastIndexOf(QLatin1Char('/'));
    TagParts parts{tag.left(slash + 1), tag.mid(slash + 1)};
    // Trailing blanks are dropped from a copy, just to find the mark. A tag without the mark keeps
    // its file part exactly as it stood.
    QString trimmed = parts.file;
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    if (trimmed.endsWith(Edited)) {
        parts.file = trimmed.left(trimmed.size() - Edited.size());
        // The blank before the mark is no part of the name either.
        while (parts.file.endsWith(QLatin1Char(' ')))
            parts.file.chop(1);
    }
    return parts;
}

// Takes off leading blanks and leaves those at the end, which trimmed() would remove too. A text
// of nothing but blanks comes back empty.
QString trimStart(QString text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}

} // namespace

// Runs one toolbar command, chosen by the button's index. The button is let up first, then unsaved
// changes are settled, then Save may turn into Save As, and the switch comes last. The order
// matters: by the time New or Open clears the sheets, the question has been answered.
void frmPlanner::GroupPush3D1_Click(int index)
{
    RibbonButton &button = *GroupPush3D1[std::size_t(index)];
    if (!button.Value())
        return;
    // Let up before any question is asked, so each early return below leaves the button ready for
    // its next press.
    button.setEnabled(false);
    button.setValue(false);
    button.setEnabled(true);

    // New, Open and Print ask here. Exit is left out because closing the window brings up its own
    // save question, and the remaining commands neither replace the plan nor hand it on.
    if (isEdited() && (index == 1 || index == 2 || index == 4)) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to save changes to ") + m_tag, Mb::YesNoCancel,
                                                  QStringLiteral("Save File"));
        // Cancel drops the command, while No falls through to it with the changes unsaved. Yes
        // saves first: under a name still to be chosen if the plan is untitled, otherwise to the
        // file the tag names.
        if (answer == Answer::Cancel)
            return;
        // The command replaces or shows the plan: it goes on only once the plan is safe.
        if (answer == Answer::Yes && !(m_tag.contains(PlanDocument::UntitledName) ? saveAs() : saveStep()))
            return;
    }
    // An untitled plan has no file to go back to, so Save becomes Save As. This stands before the
    // switch, so such a plan gets the file dialog even when nothing has changed in it.
    if (index == 3 && m_tag.contains(PlanDocument::UntitledName))
        index = 6;
    switch (index) {
    case 0:
        exitPlanner();
        break;
    case 1:
        newPlan();
        break;
    case 2:
        openPlan();
        break;
    case 3:
        // Cleared first, so that the return for an unchanged plan does not leave the result of an
        // earlier save standing.
        m_lastSaveWorked = false;
        if (!isEdited()) {
            m_app.prompts().msgBox(QStringLiteral("No changes to save"));
            return;
        }
        m_lastSaveWorked = saveStep();
        break;
    case 4:
        printPlan();
        break;
    case 5:
        showTips();
        break;
    case 6:
        m_lastSaveWorked = saveAs();
        break;
    case 7:
        deleteCurrentRow();
        break;
    default:
        break;
    }
}

// --- Exit and New ---

void frmPlanner::exitPlanner()
{
    // Taken while the planner surely exists. Once the close has gone through, the form may be
    // deleted, so the rest of this method works through app and main and touches no member.
    App &app = m_app;
    // Kept open (Cancel at the save question, a save that failed), the planner stays in front.
    if (!ChildWindow::close(app, this))
        return;
    Mainmenu &main = app.mainmenu();
    // With the Team button on show, the program moves on to Team. Otherwise no other section is
    // opened, and the Planner button is just let up and its highlight taken off.
    if (main.GroupPushForm[Mainmenu::Team]->Visible()) {
        // Pressed once the command that closed the planner has returned: the Team button lets
        // events run, and with the game window open they deleted the closed planner while its
        // File menu was still handling the click on Exit Planner, which crashed the program.
        QTimer::singleShot(0, &main, [&main] {
            // Looked up and tested again because events run before this call, and the button may
            // have been hidden by then. The main menu is the timer's context object, so Qt drops
            // the call if that window is destroyed first.
            RibbonButton &team = *main.GroupPushForm[Mainmenu::Team];
            if (team.Visible())
                team.setValue(true);
        });
    } else {
        main.GroupPushForm[Mainmenu::Planner]->setValue(false);
        main.GroupPushForm[Mainmenu::Planner]->setHoverHighlight(false);
    }
}

// Starts an untitled plan of the type now chosen in the list: the grids are cut down, then
// cmbType_Click() runs as if the type had just been picked, and sheet 1 comes to the front. It
// asks nothing about unsaved changes; the caller has to settle them before.
void frmPlanner::newPlan()
{
    fillEmptyWorkFolder();
    m_tag = PlanDocument::UntitledName;
    for (int n = 1; n <= 3; ++n) {
        GridModel &grid = StatGrid[std::size_t(n)]->model();
        // Shrinking to one row throws away everything below the first, and growing to two adds a
        // blank row back. The heading is unfixed for the time between, so a grid of one row does
        // not have that one row fixed.
        grid.setFixedRows(0);
        grid.setRows(1);
        grid.setRows(2);
        grid.setFixedRows(1);
    }
    cmbType.setTag(QStringLiteral("10"));
    cmbType_Click();
    lblTabs_Click(1);
    // The new plan's name shows at once, not only with the first change.
    setCaptionText(QStringLiteral("PlenkPlanner ") + m_tag);
}

// --- Open and the reader ---

void frmPlanner::openPlan()
{
    SetGeneralStatusLine(m_app, QStringLiteral("Select a Planner file to open"));
    FileDialogRequest request;
    request.title = QStringLiteral("Select a Planner File to Open");
    request.filter = PlannerFilter;
    request.folder = workFolder();
    const FileDialogResult chosen = m_app.prompts().openFile(request);
    // Leaving the dialog without a choice keeps the present plan and the work folder as they are.
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    // The cut falls after the last slash: "C:/a/b.pln" has it at position 4, giving the folder
    // "C:/a/" and the name "b.pln". The folder is remembered, so the next dialog opens there.
    const int slash = chosen.path.lastIndexOf(QLatin1Char('/'));
    workFolder() = chosen.path.left(slash + 1);
    LoadPlannerFile(workFolder(), chosen.path.mid(slash + 1));
}

// Reads a file into a plan, chooses its type, then copies captions, notes and cells into the
// controls. The type has to come first, since whatever its handler puts into those controls is
// then overwritten by the file's own content. With an empty file name the reading is skipped, and
// just the finishing steps run on what the sheets already hold.
void frmPlanner::LoadPlannerFile(const QString &folder, const QString &fileName)
{
    cmbType.setTag(QStringLiteral("100"));
    QStringList notices;
    if (!fileName.isEmpty()) {
        WaitPointer wait;
        const QString path = FileNames::join(folder, fileName);
        // What the window shows now: a file without a type line keeps its captions.
        PlanDocument shown = documentFromControls();
        for (int n = 1; n <= 3; ++n)
            txtNotes[std::size_t(n)]->setText(QString());
        m_tag = path;
        // Starts at -1 so that a first report of 0 percent gets through. After that a report is
        // passed on when the number changes: 40, 40, 41 gives two updates.
        int lastPercent = -1;
        const PlannerFileRead read =
            readPlannerFile(path, shown, m_app.clock().today(), [&](int percent, const QString &text) {
                if (percent != lastPercent) {
                    lastPercent = percent;
                    // The reader's figure is held to 0 to 100 for the display, so 103 would show
                    // as 100.
                    ShowProgress(m_app, qBound(0, percent, 100), 0, text);
                }
            });
        if (read.laidOut) {
            const int type = int(read.plan.type);
            // With the type already chosen the selection does not change, so the handler is called
            // directly. Either way the sheets are set up afresh for the file about to fill them.
            if (cmbType.ListIndex() == type)
                cmbType_Click();
            else
                cmbType.setListIndex(type);
        }
        // Stays raised while the captions, notes and cells go in, and is cleared after the loop. A
        // return added in between would leave it raised.
        setSheetBuildFlag(QStringLiteral("New"));
        txtPlannerName.setText(read.plan.title);
        // The member is set before showLeagueKey() is called, because that method takes its values
        // from it.
        leagueKey = read.plan.key;
        showLeagueKey();
        for (int n = 1; n <= 3; ++n) {
            const PlanSheet &sheet = read.plan.sheet(n);
            lblTabs[std::size_t(n)]->setCaption(sheet.caption);
            txtNotes[std::size_t(n)]->setText(sheet.notes);
            GridModel &grid = StatGrid[std::size_t(n)]->model();
            // Nothing stays fixed while the whole grid is replaced, heading row included. The
            // finishing steps below fix the heading again.
            grid.setFixedRows(0);
            grid.setFixedCols(0);
            const int cut = PlanGrid::loadGrid(grid, sheet);
            // The count of rows that did not fit. The notices are gathered here and shown in one
            // box at the end, so no message interrupts the loading.
            if (cut > 0)
                notices << QStringLiteral("\"%1\" holds more rows than a sheet can show; the last %2 were left out.")
                               .arg(sheet.caption)
                               .arg(cut);
        }
        setSheetBuildFlag(QString());
        // The reader's own problems go ahead of the rows left out.
        notices = read.problems + notices;
        // An error is reported after the sheets are filled from read.plan, and the tag still takes
        // the path below. The failure does not bring the earlier plan back.
        if (!read.status.ok())
            ReportRunError(m_app, read.status.number);
        else
            ShowProgress(m_app, 100, 0, QStringLiteral("Complete"));
        // Set a second time, so the tag ends as the plain path whatever the handlers of the boxes
        // filled above have done to it.
        m_tag = path;
        setCaptionText(QStringLiteral("PlenkPlanner ") + m_tag);
    }

    // The finishing steps: each sheet with cells gets its heading row and fitted columns.
    for (int n = 1; n <= 3; ++n) {
        // The return inside leaves the lambda alone, so a sheet without cells is skipped and the
        // loop goes on to the next one.
        PassOver([&] {
            GridView &view = *StatGrid[std::size_t(n)];
            GridModel &grid = view.model();
            // Row 1 is used below for the heading's height and for the selection, so there must be
            // a row under the heading.
            if (grid.rows() < 2 || grid.cols() < 2)
                return;
            grid.setFixedRows(1);
            grid.setRowHeight(0, grid.rowHeight(1));
            grid.setRow(1);
            grid.setCol(0);
            grid.select(1, 0, 1, 0);
            // AutoSizeColumns() is given no grid, so the sheet has to be made current first. It is
            // hidden while its columns change width and shown again afterwards.
            lblTabs_Click(n);
            view.setVisible(false);
            table->AutoSizeColumns();
            view.setVisible(true);
        });
    }
    Form_Resize();
    ShowProgress(m_app, 101, 0, QStringLiteral("Complete"));
    // The loop leaves the last sheet it sized in front; the reader should land on the first.
    lblTabs_Click(1);
    if (!notices.isEmpty())
        m_app.prompts().msgBox(notices.join(QLatin1Char('\r')), Mb::OK | Mb::Exclamation);
}

// --- Save and Save As ---

bool frmPlanner::saveStep()
{
    // Returns true when the file has been written. The ways out with false all come before the tag
    // is changed, so the plan keeps its name and its mark.
    if (!isEdited()) {
        m_app.prompts().msgBox(QStringLiteral("No changes to save"));
        return false;
    }
    // The tag must end in the eight characters of the mark here. "C:/p/week1.pln (edited)" loses
    // them, and trimmed() then takes the blank that stood before the mark.
    const QString path = m_tag.left(m_tag.size() - 8).trimmed();
    // The path is complete by now, so clearing the work folder takes nothing from it, also when
    // saveAs() has just built the tag from that folder.
    workFolder().clear();
    lblStatusLine.setCaption(QStringLiteral("Saving...."));

    PlanDocument plan = documentFromControls();
    plan.edited = true;
    const PlannerFileWrite written = savePlannerFile(plan, path);
    // Two kinds of failure are kept apart: a refusal brings its own text to show, while an error
    // in the status gets the fixed message below.
    if (!written.refusal.isEmpty()) {
        m_app.prompts().msgBox(written.refusal, Mb::OK | Mb::Exclamation);
        return false;
    }
    if (!written.status.ok()) {
        // The old file is as it was, and the plan stays marked for another try.
        m_app.prompts().msgBox(QStringLiteral("Bad Save"));
        return false;
    }
    // The mark goes once the file is written, not before.
    m_tag = path;
    setCaptionText(QStringLiteral("PlenkPlanner ") + m_tag);
    for (int n = 1; n <= 3; ++n) {
        GridModel &grid = StatGrid[std::size_t(n)]->model();
        // A heading is fixed only where a row stands below it.
        if (grid.rows() > 1)
            grid.setFixedRows(1);
    }
    return true;
}

// Asks for a name until its ending is acceptable, makes the extension .pln, checks the name, then
// puts it into the tag and leaves the writing to saveStep(). It returns true only if that save
// worked; a cancel, a refused replacement or a bad name gives false with the tag unchanged.
bool frmPlanner::saveAs()
{
    const TagParts parts = splitTag(m_tag);
    workFolder() = parts.folder;
    QString proposed = parts.file.isEmpty() ? QStringLiteral("plan1.pln") : parts.file;
    QString name;
    for (;;) {
        FileDialogRequest request;
        request.title = QStringLiteral("Save Planner File As");
        request.filter = PlannerFilter;
        request.folder = workFolder();
        request.fileName = FileNames::join(workFolder(), proposed);
        const FileDialogResult chosen = m_app.prompts().saveFile(request);
        if (chosen.cancelled || chosen.path.isEmpty() || chosen.path.trimmed().isEmpty())
            return false;
        const int slash = chosen.path.lastIndexOf(QLatin1Char('/'));
        QString folder = chosen.path.left(slash + 1);
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        workFolder() = folder;
        name = chosen.path.mid(slash + 1);
        QString base = name;
        // The name is cut at its first dot, so "spring.v2.txt" is saved as "spring.pln".
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            base = name.left(dot);
            // The last three characters are taken as the ending: "stats.101" gives "101" and is
            // refused for its first digit. A shorter name is padded on the left so that at(0)
            // exists; ".1" becomes " .1" and passes.
            const QString last = name.size() >= 3 ? name.right(3) : name.rightJustified(3, QLatin1Char(' '));
            if (last == QLatin1String("GAM") || (last.at(0) >= QLatin1Char('1') && last.at(0) <= QLatin1Char('9'))) {
                m_app.prompts().msgBox(QStringLiteral("You cannot use numeric file extentions or <.GAM> since you "
                                                      "could overwrite existing stats"),
                                       Mb::OK, QStringLiteral("Warning"));
                // The refused name is offered again in the next round, so the user can correct it
                // instead of typing it anew.
                proposed = name;
                continue;
            }
        }
        name = base + QStringLiteral(".pln");
        break;
    }
    if (QFileInfo::exists(FileNames::join(workFolder(), name))) {
        if (m_app.prompts().msgBox(name + QStringLiteral(" already exists \r\rOK to Replace"), Mb::OKCancel) !=
            Answer::OK)
            return false;
    }
    // The bare pattern gets a message of its own, ahead of the general test for wildcards below.
    if (name == QLatin1String("*.pln")) {
        m_app.prompts().msgBox(QStringLiteral("Please enter a valid file name for saving"));
        return false;
    }
    // Leading blanks go before the test, so a name of blanks alone comes down to ".pln" and is
    // turned away.
    const QString bare = trimStart(name);
    // A name that is no file name: nothing before the extension, or a wildcard in it.
    if (bare == QLatin1String(".pln") || bare.contains(QLatin1Char('*')) || bare.contains(QLatin1Char('?'))) {
        m_app.prompts().msgBox(QStringLiteral("Bad file name "));
        return false;
    }
    // A save that fails leaves the plan under the name it had: the caption and the next Save
    // go on naming the file the plan came from, not the one that was never written.
    const QString before = m_tag;
    // saveStep() cuts the mark off the tag by length, so the new name must carry it. Without the
    // mark the cut would take the end of the file name.
    m_tag = FileNames::join(workFolder(), bare + PlanDocument::EditedMark);
    if (saveStep())
        return true;
    m_tag = before;
    return false;
}

// --- Print, tips and Delete Row ---

void frmPlanner::printPlan()
{
    // Each of the two services may be absent, in which case its step is left out. The page break
    // setting is made before the report is loaded.
    if (PrintingPort *printing = m_app.service<PrintingPort>())
        printing->setPageBreakStatReports(1);
    // The viewer is given a folder and a file name, not the cells on screen. That is why Print
    // asks about unsaved changes first, and why the mark must be off the name.
    const TagParts parts = splitTag(m_tag);
    workFolder() = parts.folder;
    if (ViewerPort *viewer = m_app.service<ViewerPort>()) {
        viewer->LoadReportIntoViewer(parts.folder, parts.file);
        viewer->show();
    }
}

// Puts one text together from an opening, the name of the plan type, up to three tips for that
// type and a closing line on sorting. A tip left empty leaves blank lines in its place.
void frmPlanner::showTips()
{
    const QString printTip = QStringLiteral(
        "To make a webpage (HTML) of this document first press the Printer button to move the data to the Stat "
        "Viewer.  Then press the HTML button in the Stat Viewer");
    const QString leagueWebTip = QStringLiteral(
        "To make a webpage (HTML) of this document first press the HTML button in the Games section.  You can "
        "optionally include the standings, games page with automatic submit option, and the Teams information.  The "
        "Games page will be converted into an active web page allowing game scores to be enter via the Internet and "
        "submitted thru Email (You must have an account at a form-mail service to use the Submit Scores "
        "capability).");
    QString a, b, c;
    // The cases follow the order of the entries in the type list, so a type moved or inserted
    // there needs its tips moved here.
    switch (cmbType.ListIndex()) {
    case 0:
        a = QStringLiteral(
            "First set the initial starting time for the practice in the first row of the StartTime column.  Then "
            "enter the minutes (duration) or end time for the first Activity.  The time columns will be automatically "
            "updated. If you enter minutes then the EndTime will be calculated.  Enter EndTime and the minutes will "
            "automatically calculate.  The EndTime for the previous Activity will automatically be the StartTime for "
            "the next activity.");
        b = QStringLiteral("To add additional columns press the down arrow button or press Enter when you are in the "
                           "last (lower right) cell and a new line will appear.");
        c = printTip;
        break;
    case 1:
        a = QStringLiteral("To make a team schedule first enter your team's game schedule under Games.  If you have a "
                           "Practice or other schedule enter it under Practice.");
        b = QStringLiteral("When you press the Combined tab both schedules will be merged and sorted by date.");
        c = printTip;
        break;
    case 2:
        a = QStringLiteral(
            "Creating Schedules.  Enter all the teams you wish to schedule in the TEAM grid.  Then click on the GAMES "
            "tab and either manually type in your league's schedule or use our simple scheduler.  Brindlecap can "
            "schedule who plays who but at this time will not automatically schedule fields, times, etc.  Press the "
            "Schedule Now icon (looks like a magic wand) in the GAMES tab if you want Brindlecap to automatically "
            "create your schedule.  After the schedule is made you can manually enter the Date, Time and Field "
            "columns.  Check the website to see if this feature has been updated.");
        b = QStringLiteral(
            "Tracking Standings.  You can track your standings manually by simply clicking on the STANDINGS tab and "
            "entering the wins,losses, ties for all teams.  Then double click on the Games Back Column to calculate "
            "and sort by Games Back.  Or you can enter each game score on the GAMES page and then click on the "
            "Standings Icon (looks like a ribbon) and Brindlecap will automatically recalculate the records for all "
            "teams.  If you make any manual edits to the standings page in this case they will be lost.");
        c = leagueWebTip;
        break;
    case 3:
        a = QStringLiteral(
            "First enter all players who will be participating in the draft under the Players tab.  Then you can "
            "optionally rate each player in 3 categories, Batting, Fielding and Pitching under the Ratings Tab.  To "
            "draft players you can click on the Draft tab which will show only the players who do not have a Team "
            "assigned yet.  If you have to rename a player you must do so in each page as the names are not linked.");
        b = QStringLiteral(
            "As you draft players, use the pulldown list in the Team column or type in a team name.  The players will "
            "remain on the Draft page until you press the Rating or Players tab and go back into the Draft page.  This "
            "way you can always review your last few selections.  To put player in team order just double click on "
            "the Team column heading in any form.  To put player in Rating order double click on the Rating column.");
        c = printTip;
        break;
    case 4:
        a = QStringLiteral("To create headings first uncheck the [x] headings box and then type in any headings.  The "
                           "number of columns is limited.  This form was designed for creating some basis tables and "
                           "future expansion.");
        c = printTip;
        break;
    default:
        break;
    }
    const QString t = cmbType.Text();
    const QString cr = QStringLiteral("\r");
    const QString text = QStringLiteral("Welcome to Brindlecap PlenkPlanner.") + cr + cr +
                         QStringLiteral("Select the activity you wish to plan from the pull down list at the top of "
                                        "the form.  Currently: ") +
                         t + cr + cr + QStringLiteral("How to: ") + t + cr + cr + a + cr + cr + b + cr + cr + c + cr +
                         cr + QStringLiteral("Sort any column by double clicking anywhere in the column.");
    ShowMessageWindow(m_app, text, QStringLiteral("Glintwise: Using the PlenkPlanner"));
}

// The question names the current grid's row, but the delete command is given no row and finds it
// for itself. Nothing may move the current cell or change the sheet between the two.
void frmPlanner::deleteCurrentRow()
{
    const int row = currentGrid().model().row();
    const int answer = m_app.prompts().msgBox(QStringLiteral("Ok to delete the entire contents of row ") +
                                                  NumText::Str(row),
                                              Mb::YesNo, QStringLiteral("CONFIRM DELETE DATA"));
    if (answer == Answer::Yes)
        table->mnuDeleteRow_Click();
}
