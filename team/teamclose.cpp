#include "team/teamclose.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "shell/startpanelsettings.h"
#include "team/backupcounter.h"
#include "team/frmteamsopen.h"
#include "team/teambackup.h"
#include "team/saveteam.h"
#include "team/teamfiles.h"
#include "team/teamimportport.h"
#include "team/teamlock.h"
#include "team/teamstate.h"

namespace {

// Set while a close runs: the team window's unload, which the close itself starts, comes back
// here and must not close the team a second time.
struct TeamClosing {
    bool running = false;
};

class ClosingScope {
public:
    explicit ClosingScope(TeamClosing &closing) : m_closing(closing) { m_closing.running = true; }
    ~ClosingScope() { m_closing.running = false; }
    ClosingScope(const ClosingScope &) = delete;
    ClosingScope &operator=(const ClosingScope &) = delete;

private:
    TeamClosing &m_closing;
};

bool unsaved(const ChangeFlags &flags)
{
    return flags.PlayerEditedFlag == QLatin1String("Y") || flags.TeamChangedFlag == QLatin1String("Y") ||
           flags.TeamChangedFlag == QLatin1String("C");
}

// Offers to save what is unsaved. False when the team must stay open: Cancel, or a save that
// did not go through.
bool offerToSave(App &app)
{
    TeamState &team = app.record<TeamState>();
    ChangeFlags &flags = team.flags;
    if (flags.PlayerEditedFlag == QLatin1String("Y"))
        flags.TeamChangedFlag = QStringLiteral("Y");
    if (flags.TeamChangedFlag == QLatin1String("C")) {
        SaveTeamFile(app);
        // Career rows that could not be written are asked about like any other change, so
        // that No still closes the team.
        if (flags.TeamChangedFlag == QLatin1String("C"))
            flags.TeamChangedFlag = QStringLiteral("Y");
    }
    if (flags.TeamChangedFlag != QLatin1String("Y"))
        return true;

    const int answer =
        app.prompts().msgBox(QStringLiteral("OK To Save Changes To ") + team.TeamFileName, Mb::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::No) {
        flags.TeamChangedFlag = QStringLiteral("N");
        flags.PlayerEditedFlag = QStringLiteral("N");
        return true;
    }
    if (flags.PlayerEditedFlag == QLatin1String("Y")) {
        if (frmTeamsOpen *w = LiveTeamWindow(app))
            w->cmdSavePlayer_Click();
        else
            SavePlayerRecord(app);
    }
    if (flags.TeamChangedFlag == QLatin1String("Y") || flags.TeamChangedFlag == QLatin1String("C"))
        SaveTeamFile(app);
    return !unsaved(flags);
}

void setNoTeamState(App &app)
{
    Mainmenu &main = app.mainmenu();
    for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
        main.GroupPushForm[k]->setVisible(false);
    main.mnuRename->setEnabled(false);
    main.menuOpenFile->setEnabled(true);
    main.menuClose->setEnabled(false);
    main.menuDelete->setEnabled(true);
    main.menuBackupA[3]->setEnabled(true);
    // Opening a team disabled it; without a team it is a command like the others again.
    main.menuBackupA[2]->setEnabled(true);
    main.GroupPush3D1[0]->setEnabled(true);
    main.GroupPush3D1[1]->setEnabled(false);
    main.setWindowTitle(Prompts::programName());
    main.show();
}

// The number of games: the game list's lines, three a game.
int gamesNow(const QString &folder, const QString &stem)
{
    const QString name = stem + QStringLiteral(".gam");
    if (!FileNames::existsNoCase(folder, name))
        return 0;
    QStringList lines;
    TextFileReader reader;
    reader.readAll(folder + name, lines);
    return BackupCounter::gamesFromLineCount(int(lines.size()));
}

// Reminds the user to back the team up once enough new games are in; a reminder declined or
// not asked moves the next one on by the interval.
void backupReminder(App &app, const QString &dataFolder, const QString &stem)
{
    const QString folder = FileNames::withSlash(dataFolder);
    const QString counterName = stem + BackupCounter::suffix();
    if (folder.isEmpty() || !FileNames::isPlainFileName(counterName))
        return;
    QString line = BackupCounter::neverBackedUpLine();
    {
        TextFileReader reader;
        QString first;
        if (FileNames::existsNoCase(folder, counterName) && reader.open(folder + counterName) && !reader.atEnd() &&
            reader.readLine(first))
            line = first;
    }
    const int games = gamesNow(folder, stem);
    const int threshold = BackupCounter::nextThreshold(line);
    SettingsStore &settings = app.settings();
    if (!StartPanelSettings::BackupReminder(settings) || games < threshold)
        return;
    if (threshold > 0) {
        const int answer = app.prompts().msgBox(QStringLiteral("The last backup made for this team file was ") +
                                                    NumText::Str(games - BackupCounter::gamesAtBackup(line)) +
                                                    QStringLiteral(" games ago\r\rWould you like to backup this team now ?"),
                                                Mb::YesNo);
        if (answer == Answer::Yes) {
            BackupOrRestoreTeam(app, BackupMode::Backup);
            return;
        }
    }
    const int interval = BackupCounter::intervalFrom(StartPanelSettings::storedInterval(settings));
    // Written whole or not at all: a failure leaves the old line, and the user is told.
    TextFileWriter writer;
    if (!writer.writeLines(folder + counterName, {BackupCounter::advanced(line, games + interval)}))
        ReportBackupFailure(app, {writer.errorNumber(), writer.errorString()});
}

} // namespace

bool CloseTeam(App &app)
{
    TeamClosing &closing = app.record<TeamClosing>();
    if (closing.running)
        return true;
    ClosingScope scope(closing);

    TeamState &team = app.record<TeamState>();
    const bool teamWasOpen = team.teamOpen;
    if (teamWasOpen) {
        // A report print job reads the team's report and yields between columns.
        if (PrintJobRunning(app)) {
            if (TeamWindowPort *window = app.service<TeamWindowPort>())
                window->setStatusLine(PrintJobRunningText());
            return false;
        }
        if (team.flags.gameHoldsChanges()) {
            app.prompts().msgBox(QStringLiteral("You must save changes in the Game form first"), Mb::OK | Mb::Critical);
            return false;
        }
        // A game window that keeps unsaved player stats keeps the team open before anything
        // is asked or saved.
        if (GameWindowPort *game = app.service<GameWindowPort>()) {
            if (game->isOpen() && !game->close())
                return false;
        }
        // So does a report with unsaved edits: it is asked about before anything closes, so that
        // Cancel there keeps the team open with it.
        if (ViewerPort *viewer = app.service<ViewerPort>()) {
            if (viewer->isOpen() && !viewer->settleEdits())
                return false;
        }
        // A play step being edited on the Playbook tab is not dropped unasked; a layout being
        // edited on the Line Up tab belongs to what is saved.
        if (frmTeamsOpen *window = app.existing<frmTeamsOpen>()) {
            if (!window->offerToSavePlayStep())
                return false;
            window->keepShownLineup();
        }
        if (!offerToSave(app))
            return false;
    }

    if (!ChildWindow::close<frmTeamsOpen>(app))
        return false;
    if (ViewerPort *viewer = app.service<ViewerPort>()) {
        if (viewer->isOpen())
            viewer->close();
    }
    if (ReportsPort *reports = app.service<ReportsPort>())
        reports->closeStatFilter();
    if (const auto &closeImport = app.record<TeamImportPort>().close)
        closeImport(app);

    setNoTeamState(app);
    // After an open that failed, the name that failed stays for the caller to see.
    if (teamWasOpen)
        team.TeamFileName.clear();
    team.lines.reset(TeamRecordLimit);
    team.CurrentPlayerLine = 0;
    team.AddPlayerMode.clear();
    team.teamOpen = false;

    // A team that never finished opening has nothing to remind of.
    if (teamWasOpen)
        backupReminder(app, team.DataFolder, team.TeamStem);
    // Another run of the program may open the team from now on.
    if (team.openLock)
        team.openLock->release();

    if (StartPanelSettings::ShowStartPanel(app.settings()))
        ShowMainMenuPanel(app, 0);
    return true;
}
