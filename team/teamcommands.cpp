/*
 * Carries out the main window's commands that create, open and close teams, and the choice of the
 * start-up folder. Opening ends in OpenTeamFile, given a name and a folder; closing ends in
 * CloseTeam, reached through the team window or directly. menuNew_Click and OpenFileList_Click
 * refuse while a team is open, whereas menuOpenFile_Click closes it first and then checks that
 * this worked. The commands share the app's TeamState record for the name and folder, and
 * ShellState for the start-up path and the recent teams.
 */
#include "team/teamcommands.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teamclose.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Everything up to and including the last "/" is the folder, the rest the name.
void splitAtLastSlash(const QString &path, QString &folder, QString &name)
{
    // Without a slash the index is -1, so the folder comes out empty and the whole path becomes
    // the name. For "/data/lions.tm" the index is 5, which gives "/data/" and "lions.tm".
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(at + 1);
    name = path.mid(at + 1);
}

QString withoutSlash(QString folder)
{
    // A lone "/" is kept, because chopping the root would leave an empty path; "/teams//" becomes
    // "/teams".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// A menu caption shows "&" only when doubled.
QString plainCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// True means the user has been told and the calling command must stop.
bool mustCloseFirst(App &app)
{
    if (!TeamIsOpen(app))
        return false;
    app.prompts().msgBox(QStringLiteral("You must close ") + app.record<TeamState>().TeamFileName +
                         QStringLiteral(" first"));
    return true;
}

} // namespace

bool TeamIsOpen(App &app)
{
    // The menu item is the source here, not TeamState::teamOpen. CloseTeam enables the item again
    // only once nothing can refuse any more, so after a refused close this is still true.
    return !app.mainmenu().menuOpenFile->Enabled();
}

QString StartupFolder(App &app)
{
    const ShellState &shell = app.record<ShellState>();
    const QString launch = shell.LaunchFolder.isEmpty() ? app.launchFolder() : shell.LaunchFolder;
    const QString startup = shell.session.StartupPath;
    if (startup.isEmpty())
        return FileNames::withSlash(launch);
    // absoluteFilePath leaves an absolute start-up path alone and puts a relative one under the
    // launch folder; cleanPath then resolves the dots. Launch folder "/prog" with "../teams" gives
    // "/teams/".
    return FileNames::withSlash(QDir::cleanPath(QDir(launch).absoluteFilePath(startup)));
}

void menuNew_Click(App &app)
{
    if (mustCloseFirst(app))
        return;
    TeamState &team = app.record<TeamState>();
    // A cancel puts back what the command found, whatever an attempt before it left.
    const QString keptName = team.TeamFileName;
    const QString keptFolder = team.DataFolder;
    const QString year = NumText::dateDashes(app.clock().today()).right(4);

    // Each turn is one attempt at a name. A name that is refused, already taken or cannot be
    // created starts another turn; a cancel, a blank name or an attempt to open the new file ends
    // the command.
    for (;;) {
        SetGeneralStatusLine(app, QStringLiteral("Creating a new team.  Enter a valid DOS filename. <Tab> to move around form"));
        team.TeamFileName.clear();
        // Every attempt starts from the start-up folder again, not from the folder picked in the
        // attempt before.
        team.DataFolder = StartupFolder(app);

        FileDialogRequest request;
        request.title = QStringLiteral("Create a New Team File (do not rename files here)");
        request.filter = QStringLiteral("Team Files (*.tm)|*.tm");
        request.folder = team.DataFolder;
        request.callerAsksToReplace = true;
        const FileDialogResult chosen = app.prompts().saveFile(request);
        if (chosen.cancelled) {
            team.TeamFileName = keptName;
            team.DataFolder = keptFolder;
            return;
        }
        QString chosenFolder, chosenName;
        splitAtLastSlash(chosen.path, chosenFolder, chosenName);
        if (chosenName.trimmed().isEmpty())
            return;
        // Cut at its first ".", such a name leaves no stem: a hidden ".tm" and ".CAR".
        if (chosenName.startsWith(QLatin1Char('.'))) {
            app.prompts().msgBox(QStringLiteral("Bad DOS file name ") + chosenName +
                                 QStringLiteral("\r\rName cannot start with a period.  Type the team name first, "
                                                "for example lions.tm"));
            continue;
        }
        team.DataFolder = chosenFolder;
        team.TeamFileName = chosenName;

        // The cut is at the first period, not the last, so "Lions.v2.tm" becomes "lions.tm". The
        // final name can therefore differ from the one picked in the dialog, and the check for an
        // existing file has to come after this step.
        QString name = team.TeamFileName.toLower();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.truncate(dot);
        team.TeamFileName = name + QStringLiteral(".tm");

        const QString folder = FileNames::withSlash(team.DataFolder);
        if (FileNames::existsNoCase(folder, team.TeamFileName)) {
            const int answer = app.prompts().msgBox(withoutSlash(folder) + QLatin1Char('/') + team.TeamFileName +
                                                        QStringLiteral(" already exists \r\rOk to replace file ?"),
                                                    Mb::OKCancel);
            // Neither answer replaces the file: OK only points to the delete command, and both
            // lead back to the dialog.
            if (answer == Answer::OK)
                app.prompts().msgBox(QStringLiteral(
                    "Use the command <Delete Team> first, then you can create a new team with the same name."));
            continue;
        }

        team.DataFolder = folder;
        // A name that is not a plain file name never reaches the disk. It gets the same status as
        // a name the system refuses, so one branch below reports both.
        const FileStatus made = FileNames::isPlainFileName(team.TeamFileName)
                                    ? TeamFile::createNewTeamFile(folder + team.TeamFileName, year)
                                    : FileStatus::failure(RunError::BadFileName, team.TeamFileName);
        if (!made) {
            // Only a name the system refuses is a bad name: a full disk or a folder that cannot
            // be written says so, or the user would go on trying other names.
            if (made.number == RunError::BadFileName)
                app.prompts().msgBox(QStringLiteral("Bad DOS file name ") + team.TeamFileName +
                                     QStringLiteral("\r\rName must be 8 characters max.  Commas or special characters "
                                                    "are not allowed.  Please refer to your DOS manuals"));
            else
                ReportRunError(app, made.number);
            team.TeamFileName = QStringLiteral("*.tm");
            continue;
        }
        OpenTeamFile(app, team.TeamFileName, team.DataFolder);
        // Only an open that went through is counted; the command ends either way, without asking
        // for another name.
        if (team.teamOpen)
            ++team.newTeamsOpened;
        return;
    }
}

void menuOpenFile_Click(App &app)
{
    TeamState &team = app.record<TeamState>();
    menuClose_Click(app);
    // menuClose_Click returns no result, so its outcome is read from the state it leaves. Cancel
    // at the save question, for example, leaves the team open with TeamChangedFlag at "Y", and
    // going on would put another team over those changes.
    if (TeamIsOpen(app) || team.flags.TeamChangedFlag == QLatin1String("Y") || team.flags.gameHoldsChanges())
        return;

    SetGeneralStatusLine(app, QStringLiteral("Select an existing file to edit. Use <Tab> to move around form"));
    team.TeamFileName.clear();
    FileDialogRequest request;
    request.title = QStringLiteral("Open an Existing Team File or Archive (do not rename files here)");
    request.filter = QStringLiteral("Team Files (*.tm)|*.tm|Archive (*.ar)|*.ar|Backup (*.bak)|*.bak");
    request.filterIndex = 1;
    // The dialog starts in the folder last used for a team, unlike New Team, which starts in the
    // start-up folder.
    request.folder = team.DataFolder;
    const FileDialogResult chosen = app.prompts().openFile(request);
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    splitAtLastSlash(chosen.path, team.DataFolder, team.TeamFileName);
    OpenTeamFile(app, team.TeamFileName, team.DataFolder);
}

void menuClose_Click(App &app)
{
    // A game window that keeps unsaved player stats keeps the team open as well.
    if (GameWindowPort *game = app.service<GameWindowPort>()) {
        // The game window goes first, so that its refusal comes before the team window has been
        // touched.
        if (game->isOpen() && !game->close())
            return;
    }
    // An open team window is closed through its own unload, which calls CloseTeam. CloseTeam is
    // called directly only when a team is open without its window.
    if (TeamWindowPort *window = app.service<TeamWindowPort>()) {
        if (window->isOpen())
            window->close();
        else if (app.record<TeamState>().teamOpen)
            CloseTeam(app);
    }
    if (TeamIsOpen(app))
        return;
    Mainmenu &main = app.mainmenu();
    // CloseTeam sets these two buttons as well; setting them here covers the case where no team
    // was open and CloseTeam did not run.
    main.GroupPush3D1[0]->setEnabled(true);
    main.GroupPush3D1[1]->setEnabled(false);
}

void OpenFileList_Click(App &app, int item)
{
    if (mustCloseFirst(app))
        return;
    const ShellState &shell = app.record<ShellState>();
    // Any item other than 2 means the first recent team.
    const QString path = item == 2 ? shell.RecentTeam2 : shell.RecentTeam1;
    if (path.isEmpty())
        return;
    TeamState &team = app.record<TeamState>();
    // The name carries the entire path and the folder is passed empty, unlike the dialog commands,
    // which split the path first.
    team.TeamFileName = path;
    QString folder;
    OpenTeamFile(app, team.TeamFileName, folder);
}

void menuPath_Click(App &app)
{
    ShellState &shell = app.record<ShellState>();
    Mainmenu &main = app.mainmenu();
    const QString launch = shell.LaunchFolder.isEmpty() ? app.launchFolder() : shell.LaunchFolder;
    for (;;) {
        const QString proposed = shell.session.StartupPath.isEmpty() ? withoutSlash(launch) : shell.session.StartupPath;
        const QString answer =
            app.prompts().inputBox(QStringLiteral("Enter path"), QStringLiteral("Set startup directory"), proposed);
        // An empty answer counts as a cancel and leaves the start-up folder as it was.
        if (answer.isEmpty())
            return;
        // Entering the folder is only a test: it must exist and be one we may enter.
        const QFileInfo folder(QDir(launch).absoluteFilePath(answer));
        if (folder.isDir() && folder.isExecutable()) {
            // Stored as typed: a relative answer stays relative, and StartupFolder resolves it
            // against the launch folder, just as the test above did.
            shell.session.StartupPath = answer;
            main.menuPath->setCaption(plainCaption(answer));
            main.menuPath->setChecked(true);
            return;
        }
        app.prompts().msgBox(answer + QStringLiteral(" is not a valid directory"));
    }
}
