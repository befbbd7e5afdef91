/*
 * Runs the site command from the choice of players to the upload window. The choice is saved and
 * set into the report filters, webSitePlan lays out the steps, and the loop then has the live
 * viewer and game window compile one report after another and copies what they show into pages.
 * SiteWriter holds the page in hand in memory; opening the next page writes the one before it. The
 * filters are shared by the whole app, so a way out after they are changed has to put them back
 * and unload the selection dialog. Events are processed during the run, so windows are watched
 * through QPointer and tested again before use.
 */
#include "games/frmgames.h"
#include "games/gamereports.h"
#include "platform/asker.h"
#include "platform/runerror.h"
#include "printing/dialogs/frmcareer.h"
#include "reports/frmlistbox.h"
#include "reports/reportexport.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "team/gamelistfile.h"
#include "team/teamstate.h"
#include "web/frmhtml.h"
#include "web/htmlcellstyle.h"
#include "web/htmlreportfile.h"
#include "web/webpages.h"
#include "web/websitebuilder.h"
#include "web/websitefiles.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const QString SaveProblem = QStringLiteral("Problem Saving File.  Try Save As");
const QString BadName = QStringLiteral("Bad file name ");

// Fills the players face from the roster and the team's .web file, shows it and reads it back;
// nothing after Cancel or the close box.
std::optional<WebSelection> chooseEntries(App &app, frmCareer &dialog, const QString &path, const HtmlOptions &options)
{
    const TeamState &team = app.record<TeamState>();
    // The dialog may be destroyed while it is shown, and its controls with it.
    const QPointer<frmCareer> alive(&dialog);
    dialog.cmbPlayers.Clear();
    dialog.cmbPlayers.AddItem(QStringLiteral("TEAM"));
    for (int line = 3; line <= team.lines.TeamLineCount && line < team.lines.PlayerNames.size(); ++line)
        dialog.cmbPlayers.AddItem(team.lines.PlayerNames[line]);

    // Starts from the boxes as they stand, so a missing or short file leaves them unchanged.
    WebSelection kept;
    for (int k = 0; k < 4; ++k)
        kept.reports[size_t(k)] = dialog.chkReport[size_t(k)]->Value();
    kept.squeezePlay = dialog.chkSqueezePlay.Value() == CheckBox::Checked;
    WebSelectionFile::read(path, kept);
    for (int k = 0; k < 4; ++k)
        dialog.chkReport[size_t(k)]->setValue(kept.reports[size_t(k)]);
    dialog.chkSqueezePlay.setValue(kept.squeezePlay ? CheckBox::Checked : CheckBox::Unchecked);
    // Entries are matched by their text; a saved name that is no longer in the list selects
    // nothing.
    for (int j = 0; j < dialog.cmbPlayers.ListCount(); ++j)
        if (kept.entries.contains(dialog.cmbPlayers.List(j)))
            dialog.cmbPlayers.setSelected(j, true);

    dialog.panelPlays.setVisible(false);
    dialog.panelPlayers.setVisible(true);
    dialog.setWindowTitle(QStringLiteral("Create Website.. Select Players"));
    dialog.chkSqueezePlay.setVisible(false);
    dialog.lblPlayers.setCaption(QStringLiteral("Select players to make webpages for:"));
    dialog.showModal();
    if (!alive)
        return std::nullopt;
    // The box was hidden only for this use of the dialog. Its value is kept all the while and goes
    // into the choice below.
    dialog.chkSqueezePlay.setVisible(true);

    const auto ticked = [&](int k) { return dialog.chkReport[size_t(k)]->Value() == CheckBox::Checked; };
    if ((ticked(1) || ticked(2)) && !options.allReports)
        app.prompts().msgBox(
            QStringLiteral("Turn on Include All Reports [x] to include the fielding and/or pitching reports"));
    // "0" is the answer that goes ahead; with any other the choice is dropped and the saved file
    // stays as it was.
    if (dialog.SelectionAnswer() != QLatin1String("0"))
        return std::nullopt;

    WebSelection chosen;
    // Only a checked box is kept as 1; any other state is stored as 0.
    for (int k = 0; k < 4; ++k)
        chosen.reports[size_t(k)] = ticked(k) ? 1 : 0;
    chosen.squeezePlay = dialog.chkSqueezePlay.Value() == CheckBox::Checked;
    for (int j = 0; j < dialog.cmbPlayers.ListCount(); ++j)
        if (dialog.cmbPlayers.Selected(j))
            chosen.entries << dialog.cmbPlayers.List(j);
    return chosen;
}

// The pages of one run: the page in hand is kept in memory and written whole when the next is
// opened or the site ends, so a page that failed is never listed.
class SiteWriter {
public:
    // Keeps references, so both objects have to outlive the writer. The site loop changes the same
    // run between pages, and the page end reads it.
    SiteWriter(const WebRunStart &start, WebExportRun &run) : m_start(start), m_run(run) {}

    bool open(const QString &fileName)
    {
        // Counted before the previous page is finished, because its end picks the back link by
        // this number. When the second page opens, the first is closed with a count of 2 and links
        // to the main page; a site of one page is closed with 1 and links to the options' target.
        ++m_run.FilesMadeCount;
        if (!finishPage())
            return false;
        // A name no file may carry is refused before anything is written under it.
        bool bad = m_start.badName || !FileNames::isPlainFileName(fileName);
        // Control characters are refused on top of what the name test rejects.
        for (QChar c : fileName)
            bad = bad || c.unicode() < 32;
        if (bad) {
            m_failure = FileStatus::failure(52, m_run.PageFolder + fileName);
            // Lets the caller show the bad-name text instead of reporting the error number.
            m_badName = true;
            return false;
        }
        m_path = m_run.PageFolder + fileName;
        // Appending goes on at the end of a page that is there; a page new to the folder is
        // begun whole, with its meta lines and style block.
        m_append = m_run.AppendToPage && webPageExists(m_path);
        // IDs already in a page being appended to are read first, so that the new tables get
        // others.
        m_run.TableIds = m_append ? webPageTableIds(m_path) : QStringList();
        m_lines = webPageHead(m_start.options, m_start.head, m_append);
        return true;
    }
    // The page end of the page in hand, and its file.
    bool finishPage()
    {
        if (m_path.isEmpty())
            return true;
        m_lines << webPageEnd(m_start.options, m_run, m_start.creditAddress);
        ReportExport file;
        const QString path = m_path;
        // Cleared before the write, so a page that fails counts as closed and is not written again
        // by a later call.
        m_path.clear();
        if (!file.write(path, m_lines, m_append)) {
            m_failure = {file.errorNumber(), file.errorString()};
            return false;
        }
        // Listed only once the file is written; this list is what the upload window gets.
        m_made << path;
        return true;
    }
    bool pageOpen() const { return !m_path.isEmpty(); }
    QStringList &lines() { return m_lines; }
    const QStringList &made() const { return m_made; }
    const FileStatus &failure() const { return m_failure; }
    bool badName() const { return m_badName; }

private:
    const WebRunStart &m_start;
    WebExportRun &m_run;
    QString m_path;
    QStringList m_lines;
    QStringList m_made;
    FileStatus m_failure;
    bool m_badName = false;
    bool m_append = false;
};

// Cancelled still writes the page in hand, Failed does not. Only Done can end in the success
// status.
enum class SiteEnd { Done, Cancelled, Failed };

} // namespace

void MakeWebsite(App &app, frmListbox &shown)
{
    QPointer<frmListbox> viewer(&shown);
    std::optional<WebRunStart> started = startWebRun(app, 1);
    if (!started)
        return;
    WebRunStart &start = *started;
    const HtmlOptions &options = start.options;
    const QPointer<frmHTML> optionsDialog(start.dialog);
    TeamState &team = app.record<TeamState>();

    frmCareer &dialog = app.window<frmCareer>();
    const QString selectionPath = FileNames::join(team.DataFolder, WebSelectionFile::fileName(team.TeamStem));
    const std::optional<WebSelection> selection = chooseEntries(app, dialog, selectionPath, options);
    // The filters are untouched at this point, so there is nothing to put back; the options dialog
    // is hidden but stays loaded.
    if (!selection) {
        if (optionsDialog)
            optionsDialog->hide();
        return;
    }
    // The count comes from the choice itself: a file that failed to take it does not undo it,
    // but the run then does not end in success.
    const FileStatus selectionSaved = WebSelectionFile::write(selectionPath, *selection);
    if (!selectionSaved.ok())
        ReportRunError(app, selectionSaved.number);

    ReportOptions &filter = app.record<ReportOptions>();
    // A copy, taken before the first change, for putBack to restore from.
    const auto savedFlags = filter.flags;
    // Restores flags 0 to 3 and Kickoff and leaves the other flags alone. The record is fetched
    // anew at the time of the call.
    auto putBack = [&] {
        ReportOptions &f = app.record<ReportOptions>();
        for (int k = 0; k < 4; ++k)
            f.flags[size_t(k)] = savedFlags[size_t(k)];
        f.flags[ReportOptions::Kickoff] = savedFlags[ReportOptions::Kickoff];
    };
    // Only the first three boxes are report filters; the fourth decides further down whether game
    // pages are made.
    for (int k = 0; k < 3; ++k)
        filter.flags[size_t(k)] = selection->reports[size_t(k)];

    if (selection->entries.isEmpty() || !viewer) {
        app.prompts().msgBox(
            QStringLiteral("Select one or more players by clicking on the player's name in the list"));
        putBack();
        UnloadCareerDialog(app);
        if (optionsDialog)
            optionsDialog->unload();
        return;
    }
    // The players' and games' reports replace the one shown: its edits are offered once, first.
    if (!viewer->settleReportEdits()) {
        putBack();
        UnloadCareerDialog(app);
        if (optionsDialog)
            optionsDialog->unload();
        return;
    }
    filter.flags[ReportOptions::Kickoff] = 1;

    WebSitePlanRequest request;
    request.mode = options.linkMode;
    request.names = {start.run.PageBaseName.trimmed(), start.run.PageExtension};
    // Read straight from the dialog's list, so the dialog must not be unloaded before this loop is
    // through.
    for (int j = 0; j < dialog.cmbPlayers.ListCount(); ++j) {
        request.listed << dialog.cmbPlayers.List(j);
        request.chosen << dialog.cmbPlayers.Selected(j);
    }
    for (int line = 3; line <= team.lines.TeamLineCount && line < team.lines.PlayerNames.size(); ++line) {
        request.playerNames << team.lines.PlayerNames[line];
        // value() gives an empty key for a line without one, which keeps names and keys the same
        // length.
        request.playerKeys << team.lines.PlayerKeys.value(line);
    }
    request.gameSummary = selection->reports[3] == 1;
    QPointer<frmGames> games;
    if (request.gameSummary) {
        // The window has to be up first: both the game lines and the box scores come from it. If
        // none is live afterwards, the site gets no game pages.
        if (GameWindowPort *port = app.service<GameWindowPort>())
            port->show();
        games = LiveGameWindow(app);
        if (games)
            for (int i = 0; i < games->lstGames.ListCount(); ++i)
                request.games << games->lstGames.List(i);
        GameList list;
        // Deleted marks come from the file and the lines from the window's list; the two are
        // matched by place, so their order has to agree. If the file cannot be read, no game is
        // left out.
        if (GameListFile(team.DataFolder + team.GamesFileName).readGameHeads(list)) {
            for (qsizetype i = 0; i < list.entries.size(); ++i)
                if (list.entries.at(i).isDeleted())
                    request.deletedGames << int(i);
        }
    }
    const WebSitePlan plan = webSitePlan(request);

    // The links are built from the same lists as the plan, so both work from one choice of
    // players.
    WebLinkContext links;
    links.linksOn = true;
    links.playerNames = request.playerNames;
    links.playerKeys = request.playerKeys;
    links.listed = request.listed;
    links.chosen = request.chosen;
    links.gameSummary = request.gameSummary;
    const HtmlReportPageWriter writer(options, links);

    WebExportRun &run = start.run;
    run.FilesMadeCount = 0;
    run.HeadingAlign = headAlignmentWord(options.heading.otherAlignment);
    run.StatAlign = headAlignmentWord(options.stat.otherAlignment);
    SiteWriter site(start, run);
    SiteEnd end = SiteEnd::Done;
    int progress = 0;
    // A request left from an earlier run would otherwise stop this one at its first step.
    ClearCancelRequest(app);
    try {
        for (const WebSiteStep &step : plan.steps) {
            run.WebsitePass = step.game ? 2 : 1;
            // A game without a line-up has no box score: the viewer still shows another report.
            bool noBoxScore = false;
            bool noStats = false;
            if (step.counted) {
                // Raised before the work, so the box shows the step being made: the first of five
                // shows 20 percent, the last 100.
                ++progress;
                ShowProgress(app, webSiteProgressPercent(progress, plan.progressTotal), 1,
                             (step.game ? QStringLiteral("Printing Game ") : QStringLiteral("Printing player ")) +
                                 step.text);
                // Lets a click on Cancel come through before the test below. Windows can be closed
                // here too, hence the repeated tests of games and viewer.
                QCoreApplication::processEvents();
                // The page in hand is finished below; nothing further is started.
                if (CancelRequested(app)) {
                    ClearCancelRequest(app);
                    end = SiteEnd::Cancelled;
                    break;
                }
                if (step.game) {
                    if (!games)
                        break;
                    games->lstGames.setListIndex(step.index);
                    if (games && games->lstOrder.ListCount() > 1) {
                        BoxScoreEnd &box = app.record<GameReportState>().lastBoxScore;
                        // Reset before the click, so that Shown from an earlier game cannot be
                        // taken for this one's result.
                        box = BoxScoreEnd::None;
                        games->cmdPrintCurrentGame->userClick();
                        // A box score that was cancelled, refused or failed (it said why) left
                        // another game's report: the site stops, and this game gets no page.
                        if (box != BoxScoreEnd::Shown) {
                            end = SiteEnd::Cancelled;
                            break;
                        }
                    } else {
                        noBoxScore = true;
                    }
                    // Looked up again, since the report may now be in another viewer than the one
                    // held so far.
                    viewer = LiveViewer(app);
                } else if (viewer) {
                    viewer->cmbPlayers.setTextQuiet(step.text);
                    viewer->cmbPlayers_Click();
                    // A report that was not compiled left the one before it on show: Cancel in
                    // its filter stops the site; a player without stats (the compiler said so)
                    // gets a page saying so, not another player's report.
                    const ReportsPort *reports = app.service<ReportsPort>();
                    // Without the reports port there is no result to ask for, and the report
                    // counts as written.
                    const ReportsPort::CompileEnd compiled =
                        reports ? reports->lastCompileEnd() : ReportsPort::CompileEnd::Written;
                    if (compiled == ReportsPort::CompileEnd::Cancelled) {
                        end = SiteEnd::Cancelled;
                        break;
                    }
                    noStats = compiled == ReportsPort::CompileEnd::Failed;
                    viewer = LiveViewer(app);
                }
            }
            run.AnchorPrefix = step.anchorPrefix;
            // Opened only after the report is compiled, so a step that was cancelled leaves no
            // page of its own behind. The call also writes the page before it.
            if (step.open != WebSiteStep::Open::None && !site.open(step.fileName)) {
                end = SiteEnd::Failed;
                break;
            }
            // Nothing to add to, as when the first chosen player's key cannot name a page.
            if (!site.pageOpen())
                continue;
            // The main page's name is escaped as an address part, while the target from the
            // options is passed on as entered.
            if (step.backLinkTop)
                site.lines() << backLinkLine(step.backLinkToMain ? linkAddressPart(run.mainPageName())
                                                                 : options.backLinkTarget,
                                             options.backLinkText);
            if (step.ruleFirst)
                site.lines() << QStringLiteral("<hr>");
            if (!step.section)
                continue;
            run.PageCounter = 0;
            run.ReportTabIndex = 0;
            // The two notes are tested first: in both cases the viewer still holds some other
            // report, which must not be copied under this name.
            if (noBoxScore) {
                run.PageCounter = 1;
                site.lines() << noBoxScoreLines(run, step.text);
            } else if (noStats) {
                run.PageCounter = 1;
                site.lines() << noStatsLines(run, step.text);
            } else if (selection->reports[0] == 1 && viewer) {
                run.PageCounter = 1;
                // With false the viewer stays on its tab and the result holds exactly one page,
                // the one read below.
                const WebReport shownReport = viewerReport(*viewer, false);
                writer.write(shownReport.pages.value(0).page, run, site.lines());
            }
        }
        // Reached after Cancel as well, so the page in hand gets its end and its file. After a
        // failure it is dropped, while pages written earlier stay listed.
        if (end != SiteEnd::Failed && !site.finishPage())
            end = SiteEnd::Failed;
    } catch (const RunError &error) {
        end = SiteEnd::Failed;
        ReportRunError(app, error.number());
    }
    // A refused name also carries an error number, so it is tested first and the user sees one
    // box, not two. A RunError was reported where it was caught and leaves failure() unset by
    // itself.
    if (end == SiteEnd::Failed && site.badName())
        app.prompts().msgBox(BadName);
    else if (end == SiteEnd::Failed && !site.failure().ok())
        ReportRunError(app, site.failure().number);
    // A choice that could not be saved turns success into failure; a cancelled run stays
    // cancelled.
    if (end == SiteEnd::Done && !selectionSaved.ok())
        end = SiteEnd::Failed;

    app.record<WebFilesMade>().files = site.made();
    for (const QString &color : writer.unsupportedColors())
        app.prompts().msgBox(unsupportedColorMessage(color));
    if (optionsDialog)
        optionsDialog->unload();
    // The filters and the selection dialog are dealt with before the upload window opens, so they
    // do not depend on how long it stays up.
    putBack();
    UnloadCareerDialog(app);
    const QString status = end == SiteEnd::Failed      ? (site.badName() ? BadName : SaveProblem)
                           : end == SiteEnd::Cancelled ? QStringLiteral("Aborted")
                                                       : QStringLiteral("File operation successful");
    finishWebRunWithUpload(app, viewer, status, site.made());
}
