#include "team/deleteteam.h"

#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "team/openteam.h"
#include "team/teamcommands.h"
#include "team/teamfamily.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString DeletedBeneath =
    QStringLiteral("Deleted beneath it, its files would be written again, in part, at that copy's next save.");

void finish(App &app)
{
    ShowProgress(app, 101, 0, QString());
    SetGeneralStatusLine(app, QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
}

// A deleted team leaves the File menu's recent-team list, which would offer it to open: the
// team after it moves up.
void forgetRecentTeam(App &app, const QString &folder, const QString &fileName)
{
    ShellState &shell = app.record<ShellState>();
    const auto isTheTeam = [&](const QString &path) {
        const QFileInfo recent(path);
        return !path.isEmpty() && QDir::cleanPath(recent.path()) == QDir::cleanPath(folder)
               && recent.fileName().compare(fileName, Qt::CaseInsensitive) == 0;
    };
    const bool second = isTheTeam(shell.RecentTeam2);
    const bool first = isTheTeam(shell.RecentTeam1);
    if (!first && !second)
        return;
    if (second)
        shell.RecentTeam2.clear();
    if (first) {
        shell.RecentTeam1 = shell.RecentTeam2;
        shell.RecentTeam2.clear();
    }
    RecentTeamsChanged(app);
}

// Removes the chosen file and every member of its family, in every spelling. Returns the
// failures of the files that were there and could not be removed.
QList<FileStatus> removeTeamSet(App &app, const QString &folder, const QString &fileName)
{
    const QString stem = stemOf(fileName);
    // Listed before anything goes, so every member is found whatever the gaps in the numbers.
    const QList<TeamFamily::Member> members = TeamFamily(folder, stem).members();
    QList<FileStatus> failures;
    // The chosen file is a member as well: tried once, and named once when it stays.
    QSet<QString> tried;
    const auto remove = [&](const QString &name) {
        if (tried.contains(name))
            return;
        tried.insert(name);
        SetGeneralStatusLine(app, QStringLiteral("Removing file ") + folder + name);
        const QFileInfo there(folder + name);
        if (!there.exists() && !there.isSymLink())
            return;
        if (const FileStatus removed = FileNames::removeNoCase(folder, name); !removed)
            failures.append(removed);
    };

    if (FileNames::existsNoCase(folder, fileName))
        remove(QFileInfo(FileNames::find(folder, fileName)).fileName());

    qsizetype players = 0;
    for (const TeamFamily::Member &member : members)
        players += member.kind == TeamFamily::Member::PlayerFile;
    const QString playerText = QStringLiteral("Deleting Team Files for ") + folder + fileName;
    qsizetype done = 0;
    for (const TeamFamily::Member &member : members) {
        if (member.kind != TeamFamily::Member::PlayerFile)
            continue;
        ShowProgress(app, int(++done * 100 / players), 0, playerText);
        remove(QFileInfo(member.path).fileName());
    }

    ShowProgress(app, 100, 0, QStringLiteral("Deleting Game Files for ") + folder + fileName);
    for (const TeamFamily::Member &member : members) {
        if (member.kind == TeamFamily::Member::PlayerFile)
            continue;
        remove(QFileInfo(member.path).fileName());
        // The hidden spare a report page file is written in goes with the report.
        DurableFile::removeSpare(member.path);
    }
    if (!FileNames::existsNoCase(folder, fileName))
        forgetRecentTeam(app, folder, fileName);
    return failures;
}

// Names every file that stayed, in the warning box of the first failure's error.
void reportLeftovers(App &app, const QList<FileStatus> &failures)
{
    if (failures.isEmpty())
        return;
    QStringList lines;
    for (const FileStatus &failure : failures)
        lines << QStringLiteral("Could not remove file ") + failure.text;
    app.prompts().msgBox(lines.join(QLatin1Char('\r')), Mb::OK | Mb::Exclamation,
                         RunErrorTitle(failures.first().number));
}

// An empty folder is the folder current at launch, never the process's own.
QString folderOrLaunch(App &app, const QString &folder)
{
    return FileNames::withSlash(folder.isEmpty() ? app.record<ShellState>().LaunchFolder : folder);
}

} // namespace

void menuDelete_Click(App &app)
{
    guardedRun(app, [&] {
        SetGeneralStatusLine(app, QStringLiteral("Select Files to Remove"));
        // The menu is off while a team is open; the open team's names must not be lost.
        if (TeamIsOpen(app)) {
            DeleteTeamFiles(app);
            return;
        }
        TeamState &team = app.record<TeamState>();
        team.TeamFileName.clear();
        FileChooserRequest request;
        request.FileName = team.TeamFileName;
        request.Folder = team.DataFolder;
        request.Pattern = QStringLiteral("*.tm");
        request.Title = QStringLiteral("Select Team or File to Delete");
        ShowOpenDialog(app, request);
        if (request.Cancelled != 0)
            return;
        team.TeamFileName = request.FileName;
        team.DataFolder = request.Folder;
        DeleteTeamFiles(app);
    });
}

void DeleteTeamFiles(App &app)
{
    TeamState &team = app.record<TeamState>();
    if (TeamIsOpen(app)) {
        app.prompts().msgBox(QStringLiteral("You must close ") + team.TeamFileName + QStringLiteral(" first"));
        finish(app);
        return;
    }
    team.DataFolder = folderOrLaunch(app, team.DataFolder);
    if (RefuseTeamOpenElsewhere(app, team.DataFolder, team.TeamFileName, DeletedBeneath)) {
        finish(app);
        return;
    }
    if (app.prompts().msgBox(QStringLiteral("OK to Delete Team ") + team.DataFolder + team.TeamFileName, Mb::OKCancel)
        != Answer::OK) {
        finish(app);
        return;
    }
    const QList<FileStatus> failures = removeTeamSet(app, team.DataFolder, team.TeamFileName);
    finish(app);
    reportLeftovers(app, failures);
}

void DeleteTeam(App &app, int &answer, const QString &fileName, QString &folder)
{
    if (app.record<TeamState>().flags.gameHoldsChanges())
        return;
    // Named by the team that is open: the file chosen to go may be another team's.
    if (TeamIsOpen(app)) {
        app.prompts().msgBox(QStringLiteral("You must close ") + app.record<TeamState>().TeamFileName
                             + QStringLiteral(" first"));
        finish(app);
        return;
    }
    folder = folderOrLaunch(app, folder);
    if (RefuseTeamOpenElsewhere(app, folder, fileName, DeletedBeneath)) {
        answer = Answer::Cancel;
        finish(app);
        return;
    }
    answer = app.prompts().msgBox(QStringLiteral("Are you sure you want to DELETE the team file \r\r") + folder
                                      + fileName + QStringLiteral("\r\r along with all the player's data ?"),
                                  Mb::OKCancel, QStringLiteral("Confirm Delete"));
    if (answer != Answer::OK) {
        finish(app);
        return;
    }
    QList<FileStatus> failures;
    {
        WaitPointer wait;
        failures = removeTeamSet(app, folder, fileName);
        finish(app);
    }
    reportLeftovers(app, failures);
}
