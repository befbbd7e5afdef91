/*
 * Carries out the report viewer's print commands and turns the career print dialog's controls into
 * a plain choice for its caller. mnuPrint_Click opens one printer job around a command and hands
 * it to a helper; the helpers bring up a tab or a player's report and then press the main window's
 * print button, which prints before the press returns. A series changes state shared through the
 * App, such as the page break setting and the report flags, and puts it back afterwards. The
 * viewer and the dialog can go away while messages and events run, so QPointers to them are tested
 * along the way.
 */
#include "printing/dialogs/viewerprint.h"

#include "platform/filenames.h"
#include "platform/printersurface.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/waitpointer.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/pagesetupdialog.h"
#include "printing/printhold.h"
#include "printing/printselectionfile.h"
#include "printing/reportprint.h"
#include "reports/frmlistbox.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <cmath>

namespace {

const QString Muted = QStringLiteral("M");

// The viewer's tabs that hold each report box's page.
const QStringList DefensivePages = {QStringLiteral("Defensive")};
// The tab may carry either caption; printPage takes the first shown tab that matches one of them.
const QStringList KickReturnPages = {QStringLiteral("Kick Returns"), QStringLiteral("Kicking/Returns")};

// Uses the same frmCareer window as printMultiplePlayers, so the panels and the caption are set
// afresh before it is shown.
class CareerSelectionService : public PrintSelectionPort {
public:
    // Null until PrintSelectionService hands the object out; the methods use it without a test.
    App *app = nullptr;

    CareerSelection chooseCareerReport() override
    {
        frmCareer &dialog = app->window<frmCareer>();
        dialog.panelPlayers.setVisible(false);
        dialog.panelPlays.setVisible(false);
        // A cancelled series print or web site left the dialog loaded under its own caption.
        dialog.setWindowTitle(QStringLiteral("Print Career Stats"));
        dialog.showModal();
        CareerSelection choice;
        // The other fields are filled after a Cancel too, so a caller has to look at this one
        // first.
        choice.accepted = dialog.SelectionAnswer() == QLatin1String("0");
        choice.allPlayers = dialog.optLineup[1]->Value();
        choice.nameOnEachLine = dialog.chkNameLine.Value() == CheckBox::Checked;
        choice.seasons = dialog.cmbSeasons.Text();
        choice.careerTotalsOnly = dialog.chkCareerOnly.Value() == CheckBox::Checked;
        choice.omitCareerTotals = dialog.chkOmit.Value() == CheckBox::Checked;
        return choice;
    }
};

// A series print's state for its whole run: page break as it needs, the held-page notice
// muted; both put back however the run ends.
class SeriesPrint {
public:
    // The old setting is read in the initialiser list, before the body replaces it.
    SeriesPrint(App &app, frmListbox &viewer, int pageBreak)
        : m_app(app), m_viewer(&viewer), m_savedBreak(PageBreakStatReports(app))
    {
        SetPageBreakStatReports(app, pageBreak);
        viewer.chkBreak.setTag(Muted);
    }
    // The page break setting lives in the App and goes back even if the viewer is gone. The tag is
    // emptied rather than restored, so a series started inside another would end the muting early.
    ~SeriesPrint()
    {
        SetPageBreakStatReports(m_app, m_savedBreak);
        if (m_viewer)
            m_viewer->chkBreak.setTag(QString());
    }
    // A copy would put the settings back twice, the first time in the middle of the run.
    SeriesPrint(const SeriesPrint &) = delete;
    SeriesPrint &operator=(const SeriesPrint &) = delete;

private:
    App &m_app;
    QPointer<frmListbox> m_viewer;
    int m_savedBreak;
};

class ViewerPrintCommands : public ViewerPrintPort {
public:
    App *app = nullptr;

    // chkBreak_Click and sendOutHeldPage call this with 3, the latter from within a running
    // command, so one job can open inside another. An index outside 1 to 5 prints nothing.
    void mnuPrint_Click(int index) override
    {
        frmListbox *viewer = LiveViewer(*app);
        if (!viewer)
            return;
        ShowPageSpanAndFit(*app);
        // A series of reports printed to a file makes one file.
        PrintSurface::Command job(ThePrinter(*app));
        switch (index) {
        case 1: print(*viewer); break;
        case 2: printLeaderRows(*viewer); break;
        case 3: EjectHeldPage(*app, EjectCommand::ViewerFormFeed); break;
        case 4: printMultiplePlayers(*viewer); break;
        case 5: printAllReports(*viewer); break;
        default: break;
        }
        // The helpers' early returns come back here, so a cancelled command ends its job just as a
        // printed one does.
        job.end();
    }

    void chkBreak_Click() override
    {
        frmListbox *viewer = LiveViewer(*app);
        if (!viewer)
            return;
        // Stored before the question, so the setting holds whatever the answer is.
        SetPageBreakStatReports(*app, viewer->chkBreak.Value());
        // A red print button stands for a page still held back; without one there is nothing to
        // eject.
        if (!PrintHold(*app).PrintButtonRed())
            return;
        if (app->prompts().msgBox(QStringLiteral("Do You Want to Eject the Current Page from the Printer"), Mb::YesNo,
                                  QStringLiteral("Printer Job Status")) == Answer::Yes)
            mnuPrint_Click(3);
    }

    void chkBreak_MouseMove() override
    {
        frmListbox *viewer = LiveViewer(*app);
        if (!viewer || !app->record<ShellState>().session.AutoHelp)
            return;
        if (PrintHold(*app).PrintButtonRed())
            viewer->setStatus(QStringLiteral("Eject the current page and turn on page breaking of reports"));
        else
            viewer->setStatus(QStringLiteral("Print multiple reports on one piece of paper by turning page break off"));
    }

private:
    // The main window's print button; the job has run when the press returns.
    void pressPrint() { app->mainmenu().GroupEdit3D1[0]->setValue(true); }

    void sendOutHeldPage()
    {
        if (PrintHold(*app).PrintButtonRed())
            mnuPrint_Click(3);
    }

    // The viewer's orientation mark goes to both the printer and the setup dialog, and what the
    // user chooses there comes back to the printer and the mark before anything is printed.
    void print(frmListbox &viewer)
    {
        try {
            SystemPrinter &system = app->record<SystemPrinter>();
            PrintSurface &printer = system.get();
            const bool landscape = viewer.mnuPortraitLandscape->Checked();
            printer.setOrientation(landscape ? PrintSurface::Landscape : PrintSurface::Portrait);
            QPrinter *dialog = system.dialogPrinter();
            dialog->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            if (!app->prompts().printerSetup(dialog))
                return;
            // A page held in a file stays there; this report goes where the user chose.
            if (auto *real = dynamic_cast<PrinterSurface *>(&printer); real && real->outputChanged())
                EjectHeldPage(*app, EjectCommand::PrinterSetup);
            // The printer is given at least one copy, whatever count the dialog returns.
            printer.setCopies(std::max(1, dialog->copyCount()));
            const bool chosenLandscape = dialog->pageLayout().orientation() == QPageLayout::Landscape;
            printer.setOrientation(chosenLandscape ? PrintSurface::Landscape : PrintSurface::Portrait);
            // Read back from the printer rather than the dialog, so the mark shows the orientation
            // the printer reports.
            viewer.mnuPortraitLandscape->setChecked(printer.Orientation() == PrintSurface::Landscape);
        } catch (const RunError &error) {
            ReportRunError(*app, error.number());
            return;
        }
        // Outside the try block, so a run error thrown by the print itself is not caught here as
        // one from the setup.
        pressPrint();
    }

    void printLeaderRows(frmListbox &viewer)
    {
        // The check mark asks for the leader rows; it is up for this one press only.
        struct Request {
            QPointer<frmListbox> viewer;
            explicit Request(frmListbox &v) : viewer(&v) { v.mnuPrint[2]->setChecked(true); }
            // Lowers the mark even when the press throws; the viewer may have been destroyed
            // during the print, hence the test.
            ~Request()
            {
                if (viewer)
                    viewer->mnuPrint[2]->setChecked(false);
            }
        } request(viewer);
        pressPrint();
    }

    // Prints the first shown tab whose caption is one of `captions`.
    void printPage(frmListbox &viewer, const QStringList &captions)
    {
        for (int k = 0; k < 4; ++k) {
            if (viewer.lblTabs[size_t(k)]->Visible() && captions.contains(viewer.lblTabs[size_t(k)]->Caption())) {
                // The press takes no page of its own, so the wanted tab has to be turned to first.
                // If no tab matches, nothing is printed.
                viewer.lblTabs_Click(k);
                pressPrint();
                return;
            }
        }
    }

    void printMultiplePlayers(frmListbox &shown)
    {
        TeamState &team = app->record<TeamState>();
        if (team.TeamFileName.isEmpty()) {
            app->prompts().msgBox(
                QStringLiteral("Open a team first: Print Multiple Players prints the open team's players"));
            return;
        }
        QPointer<frmListbox> viewer(&shown);
        frmCareer &dialog = app->window<frmCareer>();
        const QPointer<frmCareer> dialogAlive(&dialog);
        dialog.cmbPlayers.Clear();
        for (int line = 3; line <= team.lines.TeamLineCount && line < team.lines.PlayerNames.size(); ++line)
            dialog.cmbPlayers.AddItem(team.lines.PlayerNames[line]);
        dialog.cmbPlayers.AddItem(QStringLiteral("TEAM"));

        // Cut at the first dot: "Home.v2.dat" gives "Home", and a name without a dot is kept
        // whole. The stem picks the file that remembers this team's choice.
        const qsizetype dot = team.TeamFileName.indexOf(QLatin1Char('.'));
        team.TeamStem = dot < 0 ? team.TeamFileName : team.TeamFileName.left(dot);
        const QString path = FileNames::join(team.DataFolder, PrintSelectionFile::fileName(team.TeamStem));
        // Filled from the dialog before the read, so the dialog's own values stand wherever the
        // file changes nothing.
        PlayerPrintChoice kept = choiceOf(dialog);
        PrintSelectionFile::read(path, kept);
        // Players are matched by name, so a remembered one who is no longer in the list is
        // dropped.
        for (int k = 0; k < dialog.cmbPlayers.ListCount(); ++k)
            if (kept.players.contains(dialog.cmbPlayers.List(k)))
                dialog.cmbPlayers.setSelected(k, true);
        for (int k = 0; k < PlayerPrintChoice::ReportCount; ++k)
            dialog.chkReport[size_t(k)]->setValue(kept.reports[size_t(k)]);
        dialog.chkSqueezePlay.setValue(kept.squeezePlay ? CheckBox::Checked : CheckBox::Unchecked);

        dialog.panelPlays.setVisible(false);
        dialog.panelPlayers.setVisible(true);
        dialog.setWindowTitle(QStringLiteral("Print Mutiple Players"));
        dialog.showModal();
        // Cancel and the close box end here, the dialog left loaded.
        if (!dialogAlive || dialog.SelectionAnswer() != QLatin1String("0"))
            return;

        const PlayerPrintChoice choice = choiceOf(dialog);
        // A failed write leaves the old file; the print goes on.
        PrintSelectionFile::write(path, choice);
        // The modal dialog let events run, in which the viewer may have been closed.
        if (!viewer)
            return;

        ReportOptions &options = app->record<ReportOptions>();
        // These flags are shared through the App, so they are kept here and put back once the
        // series is over.
        const auto savedFlags = options.flags;
        {
            // The block ends the series, and with it the muting, before the flags go back. A page
            // break of 0 lets one player's reports share paper; printPlayers still sends out a
            // held page after each player.
            SeriesPrint series(*app, *viewer, choice.squeezePlay ? 0 : 1);
            using C = PlayerPrintChoice;
            options.flags[ReportOptions::Offensive] = choice.reports[C::Offensive];
            options.flags[ReportOptions::Defensive] = choice.reports[C::Defensive];
            // The Turnovers choice drives the KickReturns flag, just as it selects KickReturnPages
            // in printPlayers.
            options.flags[ReportOptions::KickReturns] = choice.reports[C::Turnovers];
            if (choice.players.isEmpty())
                app->prompts().msgBox(
                    QStringLiteral("Select one or more players by clicking on the player's name in the list"));
            else
                printPlayers(viewer, dialog, choice);
            ShowProgress(*app, 101, 0, QStringLiteral("Finished"));
        }
        app->record<ReportOptions>().flags = savedFlags;
        UnloadCareerDialog(*app);
    }

    void printPlayers(QPointer<frmListbox> &viewer, frmCareer &dialog, const PlayerPrintChoice &choice)
    {
        using C = PlayerPrintChoice;
        const QPointer<frmCareer> dialogAlive(&dialog);
        const int count = dialog.cmbPlayers.ListCount();
        const int selected = int(choice.players.size());
        // A cancel request left from earlier would otherwise interrupt the first player.
        ClearCancelRequest(*app);
        // The report shown gives way to the players': its edits are offered once, first.
        if (!viewer->settleReportEdits())
            return;
        int n = 0;
        for (int k = 0; k < count && viewer && dialogAlive; ++k) {
            if (dialog.cmbPlayers.Selected(k)) {
                const QString entry = dialog.cmbPlayers.List(k);
                ++n;
                // Counts the selected players, not the rows of the list: three of them show 33, 67
                // and 100. The caller comes here only with at least one player chosen, so the
                // division is never by zero.
                const int percent = count == 1 ? 100 : int(std::nearbyint(n * 100.0 / selected));
                ShowProgress(*app, percent, 1, QStringLiteral("Printing player ") + entry);
                // Lets a click on Cancel arrive before the test below. It can also let the viewer
                // be closed, so that is tested again further down.
                QCoreApplication::processEvents();
                if (CancelRequested(*app)) {
                    // Cleared before the question, so that after a No the same request does not
                    // ask again at the next player.
                    ClearCancelRequest(*app);
                    const QString ask = QStringLiteral("Ok to Cancel Multi Player Printing");
                    if (app->prompts().msgBox(ask, Mb::YesNo) == Answer::Yes) {
                        ShowProgress(*app, 101, 0, QStringLiteral("Aborted"));
                        return;
                    }
                }
                if (!viewer)
                    return;
                // The name goes into the viewer's own player box and its click handler is called
                // by hand to bring up that player's report; lastCompileEnd then tells how it went.
                viewer->cmbPlayers.setTextQuiet(entry);
                viewer->cmbPlayers_Click();
                if (!viewer)
                    return;
                // A compile that showed no report left the report before it on show, which is
                // not this player's: the user's Cancel part way ends the series, a player without
                // stats (the compiler said so) is passed over.
                const ReportsPort *reports = app->service<ReportsPort>();
                // Without a reports service the compile counts as written, and the printing goes
                // ahead.
                const ReportsPort::CompileEnd compiled =
                    reports ? reports->lastCompileEnd() : ReportsPort::CompileEnd::Written;
                if (compiled == ReportsPort::CompileEnd::Cancelled) {
                    ShowProgress(*app, 101, 0, QStringLiteral("Aborted"));
                    return;
                }
                // A print that failed (no printer, a full disk) ends the series: the same box
                // is not shown again for every player.
                const int errors = RunErrorsReported(*app);
                // Asked again before each of the three prints, because the one before may have
                // raised an error or lost the viewer. A compile that did not end as Written skips
                // all three.
                const auto goesOn = [&] {
                    return viewer && RunErrorsReported(*app) == errors && compiled == ReportsPort::CompileEnd::Written;
                };
                // No tab is turned here: the press prints the page the compile left on show.
                if (goesOn() && choice.reports[C::Offensive] == 1)
                    pressPrint();
                if (goesOn() && choice.reports[C::Defensive] == 1)
                    printPage(*viewer, DefensivePages);
                if (goesOn() && choice.reports[C::Turnovers] == 1)
                    printPage(*viewer, KickReturnPages);
                // Comes before the error test, so pages already printed for this player are sent
                // out even when the series stops, and an error from the eject is counted too.
                sendOutHeldPage();
                if (RunErrorsReported(*app) != errors) {
                    ShowProgress(*app, 101, 0, QStringLiteral("Aborted"));
                    return;
                }
            }
            if (viewer)
                viewer->lblTabs[1]->setTag(QStringLiteral("0"));
        }
    }

    void printAllReports(frmListbox &shown)
    {
        QPointer<frmListbox> viewer(&shown);
        // Page breaks are off, so the tabs' reports can follow each other on one sheet.
        SeriesPrint series(*app, shown, 0);
        const int errors = RunErrorsReported(*app);
        bool tabbed = false;
        // Stops at the first newly reported error or when the viewer is gone; hidden tabs are
        // passed over.
        for (int k = 0; k < 4 && viewer && RunErrorsReported(*app) == errors; ++k) {
            if (!viewer->lblTabs[size_t(k)]->Visible())
                continue;
            tabbed = true;
            viewer->lblTabs_Click(k);
            pressPrint();
        }
        // A report of one page has no tabs: that page is all of its reports.
        if (!tabbed && viewer)
            pressPrint();
        // With breaks off the last sheet may still be held. It goes out while the series lives, so
        // the notice is still muted.
        sendOutHeldPage();
    }

    // Serves both before the dialog is shown, for the starting values, and after it, for the
    // user's choice. A report box counts as 1 only when checked; any other state gives 0.
    static PlayerPrintChoice choiceOf(frmCareer &dialog)
    {
        PlayerPrintChoice choice;
        for (int k = 0; k < dialog.cmbPlayers.ListCount(); ++k)
            if (dialog.cmbPlayers.Selected(k))
                choice.players << dialog.cmbPlayers.List(k);
        for (int k = 0; k < PlayerPrintChoice::ReportCount; ++k)
            choice.reports[size_t(k)] = dialog.chkReport[size_t(k)]->Value() == CheckBox::Checked ? 1 : 0;
        choice.squeezePlay = dialog.chkSqueezePlay.Value() == CheckBox::Checked;
        return choice;
    }
};

} // namespace

PrintSelectionPort &PrintSelectionService(App &app)
{
    CareerSelectionService &service = app.record<CareerSelectionService>();
    service.app = &app;
    return service;
}

ViewerPrintPort &ViewerPrintService(App &app)
{
    // The object is kept in the App's records, and its pointer is set on each call before the port
    // is handed out, since the commands use it without a test.
    ViewerPrintCommands &service = app.record<ViewerPrintCommands>();
    service.app = &app;
    return service;
}
