/*
 * Runs the backup menu's commands, which copy a team out to a folder or restore one into the data
 * folder. Each command sets the shared WorkFolder, lets chooseTeam open its dialog there, refuses
 * unsuitable folders and asks for confirmation; only then does copyAndComplete copy the files and
 * report the outcome. Cancelling at a question simply returns. A RunError instead travels up to
 * menuBackupA_Click, which reports it and runs the same command again from its first question.
 */
#include "team/backupmenu.h"

#include "platform/filenames.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teambackup.h"
#include "team/teamcommands.h"
#include "team/teamstate.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Until a data folder is set, the launch folder takes its place.
QString dataFolderOf(App &app)
{
    const QString folder = app.record<TeamState>().DataFolder;
    return folder.isEmpty() ? FileNames::withSlash(app.record<ShellState>().LaunchFolder) : folder;
}

// A lone "/" is kept so that the root remains a path: "/media/usb//" becomes "/media/usb", while
// "/" stays. Blanks alone become empty, which backupToChosenFolder takes as no folder chosen.
QString withoutSlash(QString folder)
{
    folder = folder.trimmed();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// A typed path is taken from the launch folder, which stands for the current folder.
QString resolveTyped(App &app, const QString &typed)
{
    // With the launch folder "/home/coach", a typed "old/../usb/" becomes "/home/coach/usb"; an
    // absolute path is merely cleaned.
    const QString path = withoutSlash(typed);
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir(app.record<ShellState>().LaunchFolder).absoluteFilePath(path));
}

// Being a destructor, this runs on every way out of a command: a cancel, a refusal, a finished
// copy, or a RunError, where it runs before the error is reported.
struct HideProgressAtEnd {
    App &app;
    ~HideProgressAtEnd() { ShowProgress(app, 101, 0, QString()); }
};

// The program's own open dialog on WorkFolder; false when cancelled.
bool chooseTeam(App &app, const QString &title, QString &folder, QString &name)
{
    // The caller must have set WorkFolder already. On a cancel, folder and name are left
    // untouched.
    FileChooserRequest request;
    request.Pattern = QStringLiteral("*.TM");
    request.Title = title;
    request.ButtonColor = app.record<ShellState>().ColorOption2;
    request.FolderIsWorkFolder = true;
    ShowOpenDialog(app, request);
    if (request.Cancelled != 0)
        return false;
    folder = request.Folder;
    name = request.FileName;
    return true;
}

// Copies and, when the whole copy went through, says so; else tells what failed.
void copyAndComplete(App &app, const QString &op, const QString &source, const QString &target, const QString &stem)
{
    TeamCopyRequest request;
    request.operation = op;
    request.source = source;
    request.target = target;
    request.stem = stem;
    request.menuVariant = true;
    const TeamCopyResult copied = CopyTeamFiles(app, request);
    // As every failure up to the team file's copy: reported, and the command starts over.
    if (copied.teamFileNotWritten) {
        // The cleanup failure has to be reported first, because the throw leaves the function and
        // skips the reports at its end.
        ReportBackupFailure(app, copied.cleanup);
        copied.status.throwIfFailed();
    }
    if (!copied.cancelled && copied.status.ok()) {
        ShowProgress(app, 100, 0, op + QStringLiteral(" complete"));
        app.prompts().msgBox(QStringLiteral("Copy Complete!"), Mb::OK | Mb::Information);
        SetGeneralStatusLine(app, op + QStringLiteral(" Complete"));
    }
    // The cleanup has a status of its own, so its failure can be reported even after the copy
    // itself was announced as complete.
    ReportBackupFailure(app, copied.status);
    ReportBackupFailure(app, copied.cleanup);
}

// The throw sends the user back to the command's first question, so a missing folder can be
// replaced by another choice.
void requireFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw RunError(RunError::PathNotFound, folder);
}

// Indexes 0 and 1: the folder comes from the folder dialog.
void backupToChosenFolder(App &app)
{
    const QString op = QStringLiteral("Backing up ");
    HideProgressAtEnd end{app};
    app.record<ShellState>().WorkFolder = dataFolderOf(app);
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Backup Data"));
    QString source, name;
    if (!chooseTeam(app, QStringLiteral("Select Team or File to Backup"), source, name))
        return;
    const QString stem = TeamStemOf(name);
    const QString target =
        withoutSlash(app.prompts().chooseFolder(QStringLiteral("Select a folder to backup to"), DefaultBackupFolder(app)));
    if (target.isEmpty())
        return;
    // Tested before any confirmation, since copying a folder onto itself would read and write the
    // same files.
    if (SameFolder(target, source)) {
        app.prompts().msgBox(QStringLiteral("You cannot backup to the current drive. Select another drive"), Mb::OK,
                             QStringLiteral("Warning"));
        return;
    }
    // The team of that name in the folder backed up to is replaced whole.
    if (RefuseBackupOverTeamOpenElsewhere(app, target, stem + QStringLiteral(".tm")))
        return;
    if (app.prompts().msgBox(QStringLiteral("Ok to Backup Team ") + stem + QStringLiteral(" to ") + target, Mb::OKCancel)
        != Answer::OK)
        return;
    SetGeneralStatusLine(app, QStringLiteral("Copying Data to ") + target + QStringLiteral(": Please Wait..."));
    requireFolder(target);
    copyAndComplete(app, op, source, target, stem);
}

// Index 2: the folder is typed, and offered again next time.
void backupToTypedPath(App &app)
{
    const QString op = QStringLiteral("Backing up ");
    HideProgressAtEnd end{app};
    ShellState &shell = app.record<ShellState>();
    shell.WorkFolder = dataFolderOf(app);
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Backup Data"));
    QString source, name;
    if (!chooseTeam(app, QStringLiteral("Select Team or File to Backup"), source, name))
        return;
    const QString stem = TeamStemOf(name);
    const QString typed = app.prompts().inputBox(QStringLiteral("Enter path to backup to"),
                                                 QStringLiteral("Select Backup Path"), shell.session.OtherDriveBackupPath);
    if (typed.isEmpty())
        return;
    // The resolved path is used for the checks and the copy, while the messages and the remembered
    // path keep the text as typed.
    const QString target = resolveTyped(app, typed);
    if (SameFolder(target, source)) {
        app.prompts().msgBox(QStringLiteral("You cannot backup to the current drive. Select another drive"), Mb::OK,
                             QStringLiteral("Warning"));
        return;
    }
    if (RefuseBackupOverTeamOpenElsewhere(app, target, stem + QStringLiteral(".tm")))
        return;
    if (app.prompts().msgBox(QStringLiteral("Ok to Backup Team ") + stem + QStringLiteral(" to ") + typed, Mb::OKCancel)
        != Answer::OK)
        return;
    SetGeneralStatusLine(app, QStringLiteral("Copying Data to ") + typed + QStringLiteral(": Please Wait..."));
    requireFolder(target);
    // Remembered only once the folder is known to exist, so a mistyped path is not offered again;
    // a copy that fails afterwards still leaves it remembered. The menu item's tag is kept in
    // step.
    shell.session.OtherDriveBackupPath = typed;
    app.mainmenu().menuBackupA[2]->setTag(typed);
    copyAndComplete(app, op, source, target, stem);
}

bool teamStillOpen(App &app)
{
    const GameWindowPort *game = app.service<GameWindowPort>();
    const TeamWindowPort *window = app.service<TeamWindowPort>();
    // One sign of an open team is enough. A window service that is not registered gives a null
    // pointer and counts as closed.
    return TeamIsOpen(app) || app.record<TeamState>().teamOpen || (window && window->isOpen())
           || (game && game->isOpen());
}

// The open team is closed before a restore, as File > Close Team closes it (its save question
// included): kept open, its next save would write its old lines over the restored files.
// False when it stays open.
bool closeTeamBeforeRestore(App &app)
{
    if (!teamStillOpen(app))
        return true;
    menuClose_Click(app);
    // The state is looked at afresh, because closing asks questions and the user may back out,
    // leaving the team open.
    return !teamStillOpen(app);
}

// Index 3: a backup's files into the data folder, the open team closed first.
void restoreIntoDataFolder(App &app)
{
    const QString op = QStringLiteral("Restoring from ");
    HideProgressAtEnd end{app};
    const QString dataFolder = dataFolderOf(app);
    app.record<ShellState>().WorkFolder = DefaultBackupFolder(app);
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Restore Data"));
    QString source, name;
    // A cancelled dialog ends the command before the folder is looked at.
    if (!chooseTeam(app, QStringLiteral("Select Team or File to to restore"), source, name))
        return;
    if (SameFolder(source, dataFolder)) {
        app.prompts().msgBox(QStringLiteral("You cannot restore a file from the current drive."), Mb::OK,
                             QStringLiteral("Warning"));
        return;
    }
    if (RefuseRestoreOverTeamOpenElsewhere(app, dataFolder, name))
        return;
    // The name is compared without regard to letter case, so "LIONS.TM" in the backup meets
    // "lions.tm" in the data folder. An existing team means two questions, and declining either
    // one leaves the files as they are.
    if (FileNames::existsNoCase(dataFolder, name)
        && app.prompts().msgBox(FileNames::find(dataFolder, name)
                                    + QStringLiteral("  currently exists and will be overwritten \r\rOk to replace team ?"),
                                Mb::OKCancel)
               != Answer::OK)
        return;
    if (app.prompts().msgBox(QStringLiteral("Ok to restore ") + name + QStringLiteral(" from drive ") + source
                                 + QStringLiteral(" to ") + dataFolder,
                             Mb::OKCancel)
        != Answer::OK)
        return;
    SetGeneralStatusLine(app, QStringLiteral("Copying Data from ") + source + QStringLiteral(": Please Wait..."));
    // The data folder may end in "/", so it is trimmed to the form the backup commands pass as
    // their target.
    copyAndComplete(app, op, source, withoutSlash(dataFolder), TeamStemOf(name));
}
} // namespace

void menuBackupA_Click(App &app, int index)
{
    if (index < 0 || index > 3)
        return;
    // This stands before the loop, so a restore that starts over after an error does not go
    // through closing the team again.
    if (index == 3 && !closeTeamBeforeRestore(app))
        return;
    // Any normal return from a command ends the loop, whether it copied or was cancelled. Only a
    // RunError brings another round, so a lasting error repeats until the user cancels a dialog or
    // declines a question.
    for (;;) {
        try {
            if (index == 3)
                restoreIntoDataFolder(app);
            else if (index == 2)
                backupToTypedPath(app);
            else
                backupToChosenFolder(app);
            return;
        } catch (const RunError &e) {
            ReportRunError(app, e.number());
        }
    }
}
