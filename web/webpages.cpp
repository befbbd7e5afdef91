/*
 * Connects the viewer's web and mail commands to the code that writes pages, and holds the parts
 * that the single page and the site share. startWebRun asks for the options and the file name and
 * hands back a WebRunStart; the report is then copied out of the viewer's controls, written, and
 * the run ends through finishWebRunWithUpload. The two services live in the app's records and use
 * the app pointer that installWebSubsystem sets, so installation has to come before the first
 * command. Windows may go away while a modal dialog runs, so they are watched through QPointer
 * across such calls.
 */
#include "web/webpages.h"

#include "platform/asker.h"
#include "reports/frmlistbox.h"
#include "reports/reportexport.h"
#include "reports/webpagesport.h"
#include "shell/ports.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "web/frmhtml.h"
#include "web/frmwebpagesmade.h"
#include "web/htmlcellstyle.h"
#include "web/htmlreportfile.h"
#include "web/mailmessage.h"

#include <QPointer>
#include <optional>

namespace {

class WebPagesService : public WebPagesPort {
public:
    // Set by installWebSubsystem before the port is provided; the handlers use it without a test.
    App *app = nullptr;
    void mnuWebsite_Click(frmListbox &viewer, int index) override
    {
        if (index == 0)
            MakeHtmlFiles(*app, viewer);
        else if (index == 1)
            MakeWebsite(*app, viewer);
    }
    void mnuEmail_Click(frmListbox &viewer) override { EmailReport(*app, viewer); }
};

// The file dialog's "FTP Site": the upload window in its download mode.
class DownloadService : public DownloadPort {
public:
    App *app = nullptr;
    void downloadFiles(const QString &pattern) override { showDownloadWindow(*app, pattern); }
};

// Copies the viewer's controls into plain data, so the page keeps its text when the viewer later
// moves to another tab or compiles another report.
WebReportPage pageOnScreen(frmListbox &viewer)
{
    WebReportPage page;
    page.subject = viewer.reportSubject();
    page.headingText = viewer.currentHeadingBox().Text();
    page.keyText = viewer.txtHeadings.Text();
    const GridModel &grid = viewer.GridStats.model();
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        page.rows << cells;
    }
    for (int c = 0; c < viewer.cmbSort.ListCount(); ++c)
        page.sortItems << viewer.cmbSort.List(c);
    return page;
}

// The boxes of an open team window win over the team record, so the head carries the name and year
// as they stand in the window.
WebPageHeadInfo headInfo(App &app)
{
    WebPageHeadInfo info;
    info.programVersion = app.record<ShellState>().ProgramVersion;
    if (frmTeamsOpen *team = LiveTeamWindow(app)) {
        info.teamName = team->txtTeam.Text();
        info.seasonYear = team->txtTeamYear.Text();
        return info;
    }
    const TeamState &state = app.record<TeamState>();
    if (state.lines.limit() >= 1) {
        info.teamName = state.lines.PlayerNames.value(1);
        info.seasonYear = state.lines.key(1);
    }
    return info;
}

} // namespace

void finishWebRun(App &app, frmListbox &viewer, const QString &status)
{
    viewer.setStatus(status);
    // A percent of 101, past the end of the scale, takes the progress box away.
    ShowProgress(app, 101, 0, QString());
    viewer.chkBreak.setTag(QString());
}

// The viewer may be closed while the upload window is up, so it comes in as a QPointer and is
// tested after that call. The status is set last; without a viewer it is dropped, and the progress
// box has been hidden already.
void finishWebRunWithUpload(App &app, QPointer<frmListbox> viewer, const QString &status, const QStringList &files)
{
    ShowProgress(app, 101, 0, QString());
    showUploadWindow(app, files);
    if (viewer)
        finishWebRun(app, *viewer, status);
}

void installWebSubsystem(App &app)
{
    // The pointer goes into the same record that the provider below hands out, so the port is
    // ready for use at its first request.
    app.record<WebPagesService>().app = &app;
    app.provide<WebPagesPort>([](App &a) -> WebPagesPort & { return a.record<WebPagesService>(); });
    app.record<DownloadService>().app = &app;
    app.provide<DownloadPort>([](App &a) -> DownloadPort & { return a.record<DownloadService>(); });
}

WebReport viewerReport(frmListbox &viewer, bool allTabs)
{
    WebReport report;
    report.tabbed = viewer.imgTabs[0]->Visible();
    // One page is enough when the caller wants no more or the report has no tabs. Its tab number
    // is read from the tag of lblTabs[1].
    if (!allTabs || !report.tabbed) {
        report.pages = {{viewer.lblTabs[1]->Tag().toInt(), pageOnScreen(viewer)}};
        return report;
    }
    for (int k = 0; k < 4; ++k) {
        if (!viewer.imgTabs[size_t(k)]->Visible())
            continue;
        // The click has to come before the copy, since pageOnScreen reads whatever the controls
        // show at that moment.
        viewer.lblTabs_Click(k);
        report.pages.append({k, pageOnScreen(viewer)});
    }
    // This is a place in the page list, not a tab number: with tabs 0, 1 and 3 visible the list
    // has three pages and shown is 2, the page of tab 3.
    report.shown = int(report.pages.size()) - 1;
    return report;
}

// Goes round until a usable base name is typed or the user gives up; an empty result means the
// command ends without writing a page. The caller gets the dialog still loaded and has to hide or
// unload it.
std::optional<WebRunStart> startWebRun(App &app, int index)
{
    const TeamState &team = app.record<TeamState>();
    QString lastExtension;
    WebPageFileName name;
    WebRunStart start;
    for (;;) {
        if (team.TeamFileName.isEmpty()) {
            app.prompts().msgBox(QStringLiteral("This command only works when there is a Team File open.  Open a "
                                                "team file, then open your Planner file and then make the HTML page."),
                                 Mb::OK, QStringLiteral("Website Disabled"));
            return std::nullopt;
        }
        start.dialog = &app.window<frmHTML>();
        frmHTML *dialog = start.dialog;
        for (int k = 0; k < 3; ++k)
            dialog->chkHyperLink[size_t(k)]->setVisible(true);
        dialog->chkHyperLink[0]->setTag(QStringLiteral("on"));
        dialog->lblNoWebsite.setVisible(false);
        if (index == 0) {
            // One page: the link options belong to the web site.
            for (int k = 0; k < 3; ++k)
                dialog->chkHyperLink[size_t(k)]->setVisible(false);
            dialog->chkHyperLink[0]->setTag(QStringLiteral("off"));
            dialog->chkPlayers.setVisible(false);
            dialog->lblNoWebsite.setVisible(true);
        }
        dialog->Command1[0]->setTag(QStringLiteral("0"));
        // The dialog can be destroyed while it is shown; without this guard the code below would
        // touch a dead window.
        const QPointer<frmHTML> guard(dialog);
        const QString answer = dialog->showModal();
        if (!guard)
            return std::nullopt;
        if (answer != QLatin1String("1")) {
            dialog->unload();
            return std::nullopt;
        }
        start.options = dialog->options();
        // The extension of a refused name carries over to the next round: ".html" has an empty
        // base and is refused, and "stats" typed after it becomes "stats.html".
        name = webPageFileName(dialog->txtFileName.Text(), team.DataFolder, lastExtension);
        // A site's pages are named from the base name without blanks around it, the players'
        // pages adding their keys to it: the main page, its links and its question go by it too.
        if (index == 1)
            name.baseName = name.baseName.trimmed();
        lastExtension = name.extension;
        if (!name.baseName.isEmpty())
            break;
        app.prompts().msgBox(QStringLiteral("Please enter a valid HTML Filename"));
        dialog->Command2_Click();
    }

    start.head = headInfo(app);
    start.creditAddress = app.settings().GetSetting(Prompts::programName(), QStringLiteral("Web"),
                                                    QStringLiteral("HomePage"), ReportExport::defaultCreditAddress());
    WebExportRun &run = start.run;
    run.PageFolder = name.folder;
    run.PageBaseName = name.baseName;
    run.PageExtension = name.extension;
    start.badName = name.badName;
    // A bad name skips the question and is passed on in badName instead.
    if (!name.badName && webPageExists(run.pagePath())) {
        const int answer = app.prompts().msgBox(fileExistsQuestion(run), Mb::YesNoCancel, QStringLiteral("File Exists"));
        // Cancel writes nothing; the options dialog stays loaded for the next run.
        if (answer != Answer::Yes && answer != Answer::No) {
            start.dialog->hide();
            return std::nullopt;
        }
        // Yes leaves the mark false, so the page is replaced.
        run.AppendToPage = answer == Answer::No;
    }
    return start;
}

void MakeHtmlFiles(App &app, frmListbox &viewer)
{
    const std::optional<WebRunStart> start = startWebRun(app, 0);
    if (!start)
        return;
    const HtmlOptions &options = start->options;
    frmHTML *dialog = start->dialog;
    HtmlReportFileRequest request;
    request.options = options;
    request.head = start->head;
    request.creditAddress = start->creditAddress;
    request.run = start->run;

    request.report = viewerReport(viewer, options.allReports);
    const HtmlReportFileResult result = writeHtmlReportFile(request);
    // Colour messages come after the writing, whether it succeeded or not.
    for (const QString &color : result.unsupportedColors)
        app.prompts().msgBox(unsupportedColorMessage(color));
    dialog->unload();
    if (!result.status.ok()) {
        // A message from the writer is shown as it is; only without one is the error number
        // reported.
        if (!result.message.isEmpty())
            app.prompts().msgBox(result.message);
        else
            ReportRunError(app, result.status.number);
    }
    // Runs after a failure too, so files that were made are still offered for upload.
    finishWebRunWithUpload(app, &viewer, result.statusText, result.filesMade);
}

// Only a mailto link is built, from the text in txtStats[2] and today's date. The report does not
// travel with it, which is why the hint comes before the mail program opens.
void EmailReport(App &app, frmListbox &viewer)
{
    const MailMessage message = reportMailMessage(viewer.txtStats[2]->Text(), app.clock().today());
    app.prompts().msgBox(
        QStringLiteral("You need to export this file as HTML and attach it to your email.  See the HTML button"));
    // Failures are not reported: the mail program is the user's own matter.
    app.launcher().openUrl(mailtoLink(message));
}
