#include "team/renameteam.h"

#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmconfirmreplace.h"
#include "team/teamcommands.h"
#include "team/teamfamily.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QFileInfo>
#include <vector>

namespace {

const QString ProblemText =
    QStringLiteral("A problem occured renaming your team.  Please check the disk and filename and try again");

// A "." only in a final ".tm", and a name that stays in its folder.
bool validNewName(const QString &answer, const QString &newName)
{
    QString rest = answer;
    if (rest.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive))
        rest.chop(3);
    return !rest.contains(QLatin1Char('.')) && FileNames::isPlainFileName(newName);
}

// The renames of one run, undone in reverse order when the run stops part way. A file that
// already holds a new name is moved aside rather than deleted, so an undo brings it back;
// the moved-aside files go for good only once the whole run has worked.
class FamilyRename {
public:
    explicit FamilyRename(const QString &folder) : m_folder(folder) {}

    // Renames the file at `fromPath` (in the folder) to `toName`.
    FileStatus move(const QString &fromPath, const QString &toName)
    {
        const QString fromName = QFileInfo(fromPath).fileName();
        const QString holder = FileNames::find(m_folder, toName);
        if (holder.isEmpty())
            return FileStatus::failure(RunError::BadFileName, m_folder + toName);
        Step step{fromName, toName, QString(), QString()};
        // The source under another letter case is the same file: a plain rename.
        if (holder != fromPath && QFileInfo(holder).isFile()) {
            step.heldName = QFileInfo(holder).fileName();
            step.asideName = freeAsideName(toName);
            const FileStatus aside = FileNames::renameNoCase(m_folder, step.heldName, step.asideName);
            if (!aside)
                return aside;
        }
        const FileStatus renamed = FileNames::renameNoCase(m_folder, fromName, toName);
        if (!renamed) {
            if (!step.asideName.isEmpty())
                FileNames::renameNoCase(m_folder, step.asideName, step.heldName);
            return renamed;
        }
        m_steps.push_back(step);
        return {};
    }

    // Puts every renamed file back under its old name and every replaced file back in place.
    FileStatus undo()
    {
        FileStatus first;
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
            FileStatus back = FileNames::renameNoCase(m_folder, it->toName, it->fromName);
            if (back && !it->asideName.isEmpty())
                back = FileNames::renameNoCase(m_folder, it->asideName, it->heldName);
            if (!back && first.ok())
                first = back;
        }
        m_steps.clear();
        return first;
    }

    // Drops the replaced files.
    FileStatus finish()
    {
        FileStatus first;
        for (const Step &step : m_steps) {
            if (step.asideName.isEmpty())
                continue;
            const FileStatus removed = FileNames::removeNoCase(m_folder, step.asideName);
            if (!removed && first.ok())
                first = removed;
        }
        m_steps.clear();
        return first;
    }

private:
    struct Step {
        QString fromName, toName;
        QString heldName, asideName; // the file that held toName, and where it waits
    };

    // A name outside every team's family ("~" first) that no file of the folder has.
    QString freeAsideName(const QString &toName) const
    {
        QString name = QLatin1Char('~') + toName + QStringLiteral(".rnm");
        for (int n = 1; FileNames::existsNoCase(m_folder, name) || QFileInfo::exists(m_folder + name); ++n)
            name = QLatin1Char('~') + toName + QStringLiteral(".rnm") + QString::number(n);
        return name;
    }

    QString m_folder;
    std::vector<Step> m_steps;
};

void renameTeam(App &app)
{
    TeamState &team = app.record<TeamState>();
    ShellState &shell = app.record<ShellState>();
    if (!TeamIsOpen(app) || team.TeamFileName.isEmpty())
        return;
    const QString oldName = team.TeamFileName;
    const QString oldStem = stemOf(oldName);
    const QString folder = FileNames::withSlash(team.DataFolder);

    QString newStem, newName;
    for (;;) {
        const QString answer = app.prompts().inputBox(QStringLiteral("Enter a New Team Filename"),
                                                      QStringLiteral("Rename ") + oldName, oldName);
        if (answer.isEmpty() || answer == oldName)
            return;
        newStem = stemOf(answer);
        if (newStem.trimmed().isEmpty())
            return;
        newName = newStem + QStringLiteral(".tm");

        ConfirmReplaceTexts texts;
        texts.heading = QStringLiteral("OK to Rename Team ") + oldName;
        texts.existingCaption = QStringLiteral("From:");
        texts.existingPath = team.DataFolder + oldName;
        texts.incomingCaption = QStringLiteral("To:");
        texts.incomingPath = team.DataFolder + newName;
        texts.showDates = false;
        if (!ConfirmReplace(app, texts))
            return;
        // Closed after a Yes; the next question loads it afresh.
        delete app.existing<frmConfirmReplace>();

        if (FileNames::existsNoCase(folder, newName)
            && app.prompts().msgBox(folder + newName
                                        + QStringLiteral("  currently exists and will be overwritten \r\rOk to replace team ?"),
                                    Mb::OKCancel)
                   != Answer::OK)
            continue;
        if (!validNewName(answer, newName)) {
            app.prompts().msgBox(
                QStringLiteral("Not a valid Brindlecap filename.  You cannot use a . in the file name except for .tm"));
            continue;
        }
        break;
    }

    WaitPointer wait;
    struct ProgressGuard {
        App &app;
        ~ProgressGuard() { ShowProgress(app, 101, 0, QString()); }
    } progress{app};
    ShowProgress(app, 5, 1, QStringLiteral("Renaming ") + oldName + QStringLiteral(" to ") + folder + newName);

    int teamLines = 0;
    {
        QStringList lines;
        TextFileReader reader;
        if (!reader.readAll(FileNames::find(folder, oldName), lines)) {
            app.prompts().msgBox(ProblemText);
            return;
        }
        teamLines = int(lines.size());
    }

    const QString oldGames = team.GamesFileName;
    const QString oldRecent = shell.RecentTeam1;
    const QString oldCaption = app.mainmenu().windowTitle();
    FamilyRename job(folder);
    // Back to where the run began: the files and the names.
    const auto undo = [&] {
        const FileStatus undone = job.undo();
        team.GamesFileName = oldGames;
        team.TeamFileName = oldName;
        team.TeamStem = oldStem;
        shell.RecentTeam1 = oldRecent;
        app.mainmenu().setWindowTitle(oldCaption);
        ShowProgress(app, 101, 0, QString());
        return undone;
    };
    const auto fail = [&] {
        const FileStatus undone = undo();
        app.prompts().msgBox(ProblemText);
        if (!undone)
            ReportRunError(app, undone.number);
    };

    const TeamFamily family(folder, oldStem);
    int percent = 5;
    const auto &players = family.playerFiles();
    for (auto it = players.cbegin(); it != players.cend() && it.key() <= TeamRecordLimit - 2; ++it) {
        QCoreApplication::processEvents();
        if (CancelRequested(app)) {
            const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel Backup"), Mb::YesNo);
            ClearCancelRequest(app);
            if (answer == Answer::Yes) {
                const FileStatus undone = undo();
                if (!undone)
                    ReportRunError(app, undone.number);
                return;
            }
        }
        const QString n = QString::number(it.key());
        percent = qMin(80, qRound(80.0 * it.key() / qMax(1, teamLines) + 5));
        ShowProgress(app, percent, 1,
                     folder + oldStem + QLatin1Char('.') + n + QStringLiteral(" to ") + folder + newStem
                         + QLatin1Char('.') + n);
        const FileStatus renamed = job.move(it.value(), newStem + QLatin1Char('.') + n);
        if (!renamed) {
            fail();
            return;
        }
    }

    ShowProgress(app, percent, 1, QStringLiteral("Other Files"));
    static const char *const others[] = {".gam", ".car", ".tm",  ".def", ".lud", ".lin", ".sts", ".cak",
                                         ".bak", ".trn", ".plt", ".skl", ".stc", ".txt", ".htm", ".opp", ".bks"};
    for (const char *suffix : others) {
        const QLatin1String ending(suffix);
        const QString path = family.path(ending);
        if (path.isEmpty()) {
            // Without its team file the team cannot go on under the new name.
            if (ending == QLatin1String(".tm")) {
                fail();
                return;
            }
            continue;
        }
        const FileStatus renamed = job.move(path, newStem + ending);
        if (!renamed) {
            fail();
            return;
        }
        if (ending == QLatin1String(".gam")) {
            team.GamesFileName = newStem + QStringLiteral(".gam");
        } else if (ending == QLatin1String(".tm")) {
            team.TeamFileName = newName;
            shell.RecentTeam1 = folder + newName;
            team.TeamStem = newStem;
            app.mainmenu().setWindowTitle(QStringLiteral("Brindlecap : ") + folder + newName);
        }
    }

    // The new names count once the folder holding them is on the disk.
    if (const FileStatus synced = DurableSteps::syncFolder(folder); !synced) {
        fail();
        return;
    }
    const FileStatus dropped = job.finish();
    const QString done = QStringLiteral("Renaming ") + oldName + QStringLiteral(" to ") + newName;
    ShowProgress(app, 100, 0, done + QStringLiteral(" complete"));
    app.prompts().msgBox(QStringLiteral("Rename Complete!"), Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, done + QStringLiteral(" Complete"));
    if (!dropped)
        ReportRunError(app, dropped.number);
}

} // namespace

void mnuRename_Click(App &app)
{
    guardedRun(app, [&] { renameTeam(app); });
}
