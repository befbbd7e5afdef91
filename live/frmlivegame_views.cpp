// The log area's four views (the three stat logs and the play by play), the copy of the play
// by play, the printed logs, and the play-by-play and scouting reports.

#include "live/frmlivegame.h"

#include "games/frmgames.h"
#include "live/gridreport.h"
#include "live/logprint.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/runerror.h"
#include "platform/waitpointer.h"
#include "printing/margincheck.h"
#include "printing/pagesetuprecord.h"
#include "printing/printhold.h"
#include "reports/frmlistbox.h"
#include "reports/reportexport.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Shows view `index` (0 posted, 1 unposted, 2 opponent's log, 3 play by play) in front and
// hides the other three.
void showOnly(frmLiveGame &w, int index)
{
    w.placeViewsBelowAnalysis();
    static const int logOfView[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i)
        w.txtHistory[size_t(logOfView[i])]->setVisible(i == index);
    w.GridEvents->setVisible(index == 3);
    if (index == 3)
        w.GridEvents->raise();
    else
        w.txtHistory[size_t(logOfView[index])]->widget()->raise();
    // The title stands over the scouting analysis too, above a view right under it; the
    // events anywhere else (over the whole panel, below the results) keep it off their rows.
    const int gridTop = w.GridEvents->topTwips();
    const int titleTop = w.lblDriveHistory.Top();
    if (index < 3 || (gridTop >= titleTop && gridTop <= titleTop + w.lblDriveHistory.Height()))
        w.lblDriveHistory.widget()->raise();
}

QString viewTitle(int index, const QString &own, const QString &opponent)
{
    static const char *const titles[4] = {"Posted Stat Log for ", "Unposted Stat Log for ", "Stat Log for ",
                                          "Play by Play"};
    const QString title = QString::fromLatin1(titles[index]);
    return index < 2 ? title + own : index == 2 ? title + opponent : title;
}

} // namespace

QString frmLiveGame::ownTeamName() const
{
    return lblOffensiveTeam[size_t(offenceTeam())]->Caption();
}

QString frmLiveGame::opponentTeamName() const
{
    return lblOffensiveTeam[size_t(1 - offenceTeam())]->Caption();
}

// ---------------------------------------------------------------- the four views

void frmLiveGame::mnuView1_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    PassOver([this] { parkFocus(); });
    PassOver([&] {
        for (int i = 0; i < 4; ++i)
            mnuView1[size_t(i)]->setChecked(i == index);
    });
    PassOver([&] { showOnly(*this, index); });
    PassOver([&] { lblDriveHistory.setCaption(viewTitle(index, ownTeamName(), opponentTeamName())); });
    PassOver([this] { txtStatus.setVisible(false); });
}

void frmLiveGame::showEventsAsTheView()
{
    if (GridEvents->isHidden() || (mnuView1[3]->Checked() && !txtHistory[0]->Visible() && !txtHistory[1]->Visible()
                                   && !txtHistory[2]->Visible()))
        return;
    for (int i = 0; i < 4; ++i)
        mnuView1[size_t(i)]->setChecked(i == 3);
    showOnly(*this, 3);
    lblDriveHistory.setCaption(viewTitle(3, ownTeamName(), opponentTeamName()));
}

void frmLiveGame::lblDriveHistory_DblClick()
{
    for (int i = 0; i < 4; ++i)
        mnuView1[size_t(i)]->setChecked(false);
    // The view shown now decides the next: play by play, opponent's, posted, unposted, and round.
    int next = -1;
    if (!GridEvents->isHidden())
        next = 2;
    else if (txtHistory[2]->Visible())
        next = 1;
    else if (txtHistory[1]->Visible())
        next = 0;
    else if (txtHistory[0]->Visible())
        next = 3;
    if (next < 0)
        return;
    showOnly(*this, next);
    lblDriveHistory.setCaption(viewTitle(next, ownTeamName(), opponentTeamName()));
    mnuView1[size_t(next)]->setChecked(true);
}

void frmLiveGame::mnuPlaybyPlayClip_Click()
{
    GridModel &grid = GridEvents->model();
    const int fixedRows = grid.fixedRows(), fixedCols = grid.fixedCols();
    PassOver([&] {
        grid.setFixedRows(0);
        grid.setFixedCols(0);
    });
    QString text;
    PassOver([&] {
        grid.select(0, 0, grid.rows() - 1, grid.cols() - 1);
        text = grid.clip();
    });
    // Rows end with this system's line end, as the viewer's copies do, so that a spreadsheet
    // pastes them as rows.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    PassOver([&] {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    });
    PassOver([&] { grid.select(0, 0, 0, 0); });
    PassOver([&] { grid.setFixedRows(fixedRows); });
    PassOver([&] { grid.setFixedCols(fixedCols); });
}

// ---------------------------------------------------------------- printing a log

void frmLiveGame::mnuPrint1_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    mnuView1_Click(index);
    if (PrintJobRunning(m_app)) {
        m_app.prompts().msgBox(PrintJobRunningText());
        return;
    }
    // What a page held for the next report holds comes out before the log; Cancel, or no
    // printer, prints nothing and says nothing.
    if (!RunPrinterSetup(m_app))
        return;
    const WaitPointer wait;
    try {
        PrintSurface &surface = ThePrinter(m_app);
        PageSetup &setup = CurrentPageSetup(m_app);
        CheckPrintMargins(m_app.prompts(), setup, (surface.Width() - surface.ScaleWidth()) / 2,
                          (surface.Height() - surface.ScaleHeight()) / 2);
        LogPrintLayout layout;
        layout.marginLeft = setup.marginInches(PageSetup::Left);
        layout.marginRight = setup.marginInches(PageSetup::Right);
        layout.marginTop = setup.marginInches(PageSetup::Top);
        layout.marginBottom = setup.marginInches(PageSetup::Bottom);
        const TextBox &font = *txtHistory[1];
        layout.font.name = font.FontName();
        layout.font.size = font.FontSize();
        layout.font.bold = font.FontBold();
        layout.font.italic = font.FontItalic();
        layout.font.underline = font.FontUnderline();
        layout.alignment = font.Alignment();
        static const int shown[3] = {2, 0, 1};
        const QStringList lines = logPrintLines(lblDriveHistory.Caption(), txtHistory[size_t(shown[index])]->Text());
        const LogPrintResult printed = printLog(surface, lines, layout);
        if (printed.errorNumber != 0)
            throw RunError(printed.errorNumber);
    } catch (const RunError &e) {
        // The printer failed part way: say so rather than leave the user waiting for pages.
        ReportRunError(m_app, e.number());
    }
}

// ---------------------------------------------------------------- the live reports

void frmLiveGame::WriteGridReport(const GridModel &grid, GridReportFormat format, const QString &fileName,
                                  const QString &caption, const QStringList &headingLines)
{
    GridReportPage page;
    page.caption = caption;
    page.headingLines = headingLines;
    page.rows = gridRows(grid);

    GridReportWebInfo info;
    const TeamState &team = m_app.record<TeamState>();
    info.teamName = team.lines.PlayerNames.value(1);
    info.seasonYear = team.lines.key(1);
    info.programVersion = m_app.record<ShellState>().ProgramVersion;
    info.creditAddress = m_app.settings().GetSetting(Prompts::programName(), QStringLiteral("Web"),
                                                     QStringLiteral("HomePage"), ReportExport::defaultCreditAddress());

    const QString folder = dataFolder();
    GridReportWriter writer;
    const GridReportWriter::Outcome outcome = writer.write(folder, fileName, format, page, info);
    if (outcome == GridReportWriter::Outcome::Failed) {
        ReportRunError(m_app, writer.errorNumber());
        setStatusText(QStringLiteral("Problem Saving File."));
        return;
    }
    if (outcome == GridReportWriter::Outcome::NoData) {
        m_app.prompts().msgBox(QStringLiteral("NO GAME DATA AVAILABLE"), Mb::OK);
        setStatusText(QStringLiteral("Problem Saving File."));
        return;
    }
    setStatusText(QStringLiteral("File operation successful"));
    if (format == GridReportFormat::PageFile) {
        if (ViewerPort *viewer = m_app.service<ViewerPort>()) {
            viewer->LoadReportIntoViewer(folder, fileName);
            viewer->show();
            // The viewer stands in the main window, which comes up over the worksheet.
            if (frmListbox *shown = LiveViewer(m_app)) {
                shown->window()->raise();
                shown->window()->activateWindow();
            }
        }
        return;
    }
    if (!m_app.launcher().openDocument(folder + fileName))
        m_app.prompts().msgBox(QStringLiteral("Created file ") + folder + fileName, Mb::OK);
}

void frmLiveGame::mnuPrintPlaybyPlay_Click(int index)
{
    const GridReportFormat format = index == 1 ? GridReportFormat::WebPage : GridReportFormat::PageFile;
    const QString fileName = playByPlayFileName(teamStem(), lblGameNumber.Caption().trimmed(), format);
    QString opponent, date, ours, theirs;
    if (const frmGames *games = m_app.existing<frmGames>()) {
        opponent = games->txtTeam.Text();
        date = games->txtRunsGiven[1]->Text();
        ours = games->txtRunsScored.Text();
        theirs = games->txtRunsGiven[0]->Text();
    }
    const QString teamName = m_app.record<TeamState>().lines.PlayerNames.value(1);
    WriteGridReport(GridEvents->model(), format, fileName, PlayByPlayCaption,
                    playByPlayHeading(teamName, opponent, date, ours, theirs));
}

void frmLiveGame::mnuPrintScout_Click(int index)
{
    // Asked for before the analysis was ever shown, the report counts the plays first, for the
    // team with the ball as the Scout button does: the grid, never filled, said "NO GAME DATA
    // AVAILABLE" over a game full of plays.
    if (!m_analysisShown) {
        fillAnalysisTeams();
        GridPlayCount();
    }
    const GridReportFormat format = index == 1 ? GridReportFormat::WebPage : GridReportFormat::PageFile;
    const QString fileName = scoutingFileName(teamStem(), lblGameNumber.Caption().trimmed(), format);
    QString opponent, date;
    if (const frmGames *games = m_app.existing<frmGames>()) {
        opponent = games->txtTeam.Text();
        date = games->txtRunsGiven[1]->Text();
    }
    const QString teamName = m_app.record<TeamState>().lines.PlayerNames.value(1);
    WriteGridReport(gridCodes->model(), format, fileName, ScoutingCaption,
                    scoutingHeading(teamName, opponent, date, cmbPlayType[1]->Text(), cmbPlayType[2]->Text(),
                                    cmbPlayType[4]->Text(), cmbPlayType[5]->Text(), cmbFormation.Text(),
                                    cmbDefense.Text()));
}
