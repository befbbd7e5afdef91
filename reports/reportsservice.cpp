#include "reports/reportsservice.h"

#include "printing/pagesetuprecord.h"
#include "reports/frmsorttype.h"
#include "reports/frmstatorder.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include "platform/runerror.h"
#include "team/teamwindowsteps.h"
#include "platform/waitpointer.h"

namespace {

QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The options that only one kind of report has: the team report's Others row and opponents,
// the player reports' opponent names and game types.
void enableForSubject(ReportOptions &options, const QString &subject)
{
    const bool team = subject == QLatin1String("TEAM");
    options.enabled[ReportOptions::TrimOpponents] = !team;
    options.enabled[ReportOptions::ShowGameTypes] = !team;
    options.enabled[ReportOptions::GroupCut] = team;
    options.enabled[ReportOptions::OpponentStats] = team;
}

} // namespace

QString ReportsService::showStatFilter(const QString &subject, int nameColumnWidth)
{
    ReportOptions &options = StatFilterOptions(*app);
    // The dialog comes up with the options of the report it is chosen for.
    enableForSubject(options, subject);
    const QString result = ShowStatFilter(*app, QStringLiteral("Stat Filter for ") + subject);
    // Each named report remembers the viewer's name column.
    options.nameColumnWidth = QString::number(nameColumnWidth);
    // The user has just chosen the filter for the report the ribbon compiles next: the compile
    // must not ask for it a second time.
    if (result != QLatin1String("cancel"))
        options.filterAsked = QStringLiteral("Y");
    return result;
}

void ReportsService::hideStatFilter()
{
    HideStatFilter(*app);
}

bool ReportsService::closeStatFilter()
{
    UnloadStatFilter(*app);
    return true;
}

bool ReportsService::closeStatOrder()
{
    // Its close asks about renumbered boxes, as its close box does.
    frmStatOrder *dialog = app->existing<frmStatOrder>();
    return !dialog || !dialog->isVisible() || dialog->close();
}

void ReportsService::setFilterStatusLine(const QString &text)
{
    SetStatFilterStatusLine(*app, text);
}

void ReportsService::clearFilterAsked()
{
    StatFilterOptions(*app).filterAsked.clear();
}

void ReportsService::CompileStats(QString &subject, const QString &modeIn, const QString &)
{
    App &a = *app;
    ReportOptions &options = StatFilterOptions(a);
    QString mode = modeIn;
    // Anything that leaves the compile before its result is a failure, reported by the guard.
    m_lastEnd = CompileEnd::Failed;
    struct Exit {
        App &a;
        ~Exit()
        {
            ShowProgress(a, 101, 1, QStringLiteral("Complete"));
            HideStatFilter(a);
        }
    } exit{a};

    guardedRun(a, [&] {
        // A play's pseudo-player gets the play summary.
        if (subject.toUpper().contains(QLatin1String("PLAY:")))
            mode = QStringLiteral("plays");

        // The options that depend on the subject.
        HideStatFilter(a);
        enableForSubject(options, subject);
        options.homeAwayEnabled = {true, true};
        if (mode == QLatin1String("LEAGUE")) {
            options.filterAsked.clear();
            options.homeAway = {1, 1};
        }

        const QString caption = mode == QLatin1String("plays")
                                    ? QStringLiteral("Stat Filter for Play Summary Report")
                                    : QStringLiteral("Stat Filter for ") + subject;
        if (options.filterAsked.isEmpty()) {
            SetStatFilterStatusLine(a, QStringLiteral("Select one or more game types for stats"));
            ShowStatFilter(a, caption);
            options.filterAsked = QStringLiteral("Y");
            if (options.dialogResult == QLatin1String("cancel")) {
                options.dialogResult = QStringLiteral("Ok");
                subject = QStringLiteral("CANCEL");
                m_lastEnd = CompileEnd::Cancelled;
                return;
            }
        }

        // The viewer comes up first and says what is being compiled.
        const bool league = mode == QLatin1String("LEAGUE");
        ViewerPort *viewer = a.service<ViewerPort>();
        if (!league || viewer) {
            Mainmenu &main = a.mainmenu();
            // A real press: the window switch brings the viewer forward and names it on the
            // ribbon's window label.
            if (!main.GroupPushForm[Mainmenu::Stats]->Value())
                main.GroupPushForm[Mainmenu::Stats]->setValue(true);
            if (viewer) {
                viewer->show();
                viewer->setStatusLine(QStringLiteral("Compiling Stats for ") + subject
                                      + QStringLiteral(" Please wait..."));
            }
        }
        const WaitPointer wait;
        ComputeTeamRecord(a);

        TeamState &state = a.record<TeamState>();
        CompileRequest request;
        request.dataFolder = withSlash(state.DataFolder);
        request.teamFileName = state.TeamFileName;
        request.launchFolder = withSlash(a.record<ShellState>().LaunchFolder);
        request.reportHeading = CurrentPageSetup(a).ReportHeading;
        request.lines = &state.lines;
        if (frmTeamsOpen *teamWindow = LiveTeamWindow(a)) {
            request.kickedPatPoints = teamWindow->kickedExtraPoint();
            request.runPassPatPoints = teamWindow->runPassExtraPoint();
        }
        request.today = a.clock().today();
        request.options = &options;
        request.prompts = &a.prompts();
        request.runError = [&a](int number) { ReportRunError(a, number); };
        request.progress = [&a](int percent, const QString &text) {
            ShowProgress(a, percent, 1, text);
            if (!CancelRequested(a))
                return false;
            const bool stop = a.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo) == Answer::Yes;
            ClearCancelRequest(a);
            return stop;
        };

        const CompileResult result = CompileReport(request, subject, mode);
        subject = result.subject;
        m_lastEnd = result.written ? CompileEnd::Written
                    : result.cancelled ? CompileEnd::Cancelled
                                       : CompileEnd::Failed;
        // A league summary goes to its file, not the viewer: the compile's "Please wait" goes.
        if (league && viewer)
            viewer->setStatusLine(QString());
        // A compile that ends without a report ("There is no data for ...", no game list, a
        // cancel part way) is over as well: its "Please wait" goes. With no statistic ticked
        // ("0") the viewer keeps it with its previous report.
        if (!result.written && !league && viewer && subject != QLatin1String("0"))
            viewer->setStatusLine(QString());
        // Only a report this compile wrote goes into the viewer.
        if (result.written && !league && viewer) {
            const int slash = result.path.lastIndexOf(QLatin1Char('/'));
            // The compile is over: its "Please wait" goes; what the load says stays.
            viewer->setStatusLine(QString());
            viewer->LoadReportIntoViewer(result.path.left(slash + 1), result.path.mid(slash + 1));
            if (result.dataProblem)
                viewer->setStatusLine(QStringLiteral("Problem with data file"));
            viewer->show();
        }
    });
}

void installReportSubsystem(App &app)
{
    app.record<ReportsService>().app = &app;
    app.provide<ReportsPort>([](App &a) -> ReportsPort & { return a.record<ReportsService>(); });
}
