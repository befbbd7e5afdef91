#include "team/deleteteam.h"

#include "platform/filenames.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamcommands.h"
#include "team/teamfamily.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QFileInfo>
#include <initializer_list>

namespace {

void finish(App &app)
{
    ShowProgress(app, 101, 0, QString());
    SetGeneralStatusLine(app, QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
}

// Removes the team file, the player stat files numbered 1 to `lastNumber` and the side files
// in their order. Returns the first failure of a file that was there.
FileStatus removeTeamSet(App &app, const QString &folder, const QString &fileName, int lastNumber,
                         std::initializer_list<const char *> sideSuffixes)
{
    const QString stem = stemOf(fileName);
    // Listed before anything goes, so every member is found whatever the gaps in the numbers.
    const TeamFamily family(folder, stem);
    FileStatus firstFailure;
    const auto remove = [&](const QString &realName, const QString &shownPath) {
        SetGeneralStatusLine(app, QStringLiteral("Removing file ") + shownPath);
        if (!FileNames::existsNoCase(folder, realName))
            return;
        const FileStatus removed = FileNames::removeNoCase(folder, realName);
        if (!removed && firstFailure.ok())
            firstFailure = removed;
    };

    remove(fileName, folder + fileName);

    QList<int> numbers;
    for (auto it = family.playerFiles().cbegin(); it != family.playerFiles().cend() && it.key() <= lastNumber; ++it)
        numbers << it.key();
    const QString playerText = QStringLiteral("Deleting Team Files for ") + folder + fileName;
    for (int i = 0; i < numbers.size(); ++i) {
        ShowProgress(app, (i + 1) * 100 / int(numbers.size()), 0, playerText);
        const QString name = stem + QLatin1Char('.') + QString::number(numbers[i]);
        remove(QFileInfo(family.playerFiles().value(numbers[i])).fileName(), folder + name);
    }

    ShowProgress(app, 100, 0, QStringLiteral("Deleting Game Files for ") + folder + fileName);
    for (const char *suffix : sideSuffixes) {
        const QString path = family.path(QLatin1String(suffix));
        if (!path.isEmpty())
            remove(QFileInfo(path).fileName(), folder + stem + QLatin1String(suffix));
    }
    return firstFailure;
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
    if (app.prompts().msgBox(QStringLiteral("OK to Delete Team ") + team.DataFolder + team.TeamFileName, Mb::OKCancel)
        != Answer::OK) {
        finish(app);
        return;
    }
    const FileStatus failed =
        removeTeamSet(app, team.DataFolder, team.TeamFileName, TeamRecordLimit, {".gam", ".def"});
    finish(app);
    if (!failed)
        ReportRunError(app, failed.number);
}

void DeleteTeam(App &app, int &answer, const QString &fileName, QString &folder)
{
    if (app.record<TeamState>().flags.gameHoldsChanges())
        return;
    if (TeamIsOpen(app)) {
        app.prompts().msgBox(QStringLiteral("You must close ") + fileName + QStringLiteral(" first"));
        finish(app);
        return;
    }
    folder = folderOrLaunch(app, folder);
    answer = app.prompts().msgBox(QStringLiteral("Are you sure you want to DELETE the team file \r\r") + folder
                                      + fileName + QStringLiteral("\r\r along with all the player's data ?"),
                                  Mb::OKCancel, QStringLiteral("Confirm Delete"));
    if (answer != Answer::OK) {
        finish(app);
        return;
    }
    FileStatus failed;
    {
        WaitPointer wait;
        failed = removeTeamSet(app, folder, fileName, TeamRecordLimit - 2,
                               {".gam", ".def", ".car", ".cak", ".lud", ".sts", ".str", ".bak"});
        finish(app);
    }
    if (!failed)
        ReportRunError(app, failed.number);
}
