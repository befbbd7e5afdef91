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
#include "shell/startup.h"
#include "team/frmconfirmreplace.h"
#include "team/teamcommands.h"
#include "team/teamfamily.h"
#include "team/teamlock.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMultiHash>
#include <QSet>
#include <algorithm>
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

// The renames of one run, undone in reverse order when the run stops part way.
class FamilyRename {
public:
    explicit FamilyRename(const QString &folder) : m_folder(folder) {}

    // Renames the file at `fromPath` (in the folder) to `toName`; never onto another file.
    FileStatus move(const QString &fromPath, const QString &toName)
    {
        const QString fromName = QFileInfo(fromPath).fileName();
        const FileStatus renamed = FileNames::renameNoCase(m_folder, fromName, toName);
        if (renamed)
            m_steps.push_back({fromName, toName});
        return renamed;
    }

    // Puts every renamed file back under its old name.
    FileStatus undo()
    {
        FileStatus first;
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
            const FileStatus back = FileNames::renameNoCase(m_folder, it->toName, it->fromName);
            if (!back && first.ok())
                first = back;
        }
        m_steps.clear();
        return first;
    }

private:
    struct Step {
        QString fromName, toName;
    };

    QString m_folder;
    std::vector<Step> m_steps;
};

// The files whose names begin with stem + "." in any letter case, sorted.
QStringList filesOfStem(const QString &folder, const QString &stem)
{
    QStringList found;
    const QString head = stem + QLatin1Char('.');
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.startsWith(head, Qt::CaseInsensitive))
            found << name;
    return found;
}

// One file of the run: from its real path to the new stem with its suffix in lower case.
struct Move {
    QString fromPath, toName;
    TeamFamily::Member::Kind kind;
    int number;
};

// Every member of the family, and the team's other files that go with it, in the order they
// move: the player stat files, the game list, the career file, the team file, the side files,
// the game logs and the worksheets.
QList<Move> renamePlan(const TeamFamily &family, const QString &newStem)
{
    const QList<TeamFamily::Member> members = family.members();
    QList<Move> plan;
    const auto take = [&](const auto &wanted) {
        for (const TeamFamily::Member &m : members)
            if (wanted(m))
                plan.append({m.path, newStem + m.suffix, m.kind, m.number});
    };
    take([](const TeamFamily::Member &m) { return m.kind == TeamFamily::Member::PlayerFile; });
    static const char *const others[] = {".gam", ".car", ".tm",  ".def", ".lud", ".lin", ".sts",
                                         ".cak", ".bak", ".trn", ".plt", ".skl", ".stc", ".txt",
                                         ".htm", ".opp", ".bks", ".str", ".rst"};
    for (const char *suffix : others) {
        const QLatin1String ending(suffix);
        if (TeamFamily::isMemberSuffix(QString(ending))) {
            take([&](const TeamFamily::Member &m) { return m.suffix == ending; });
        } else if (const QString path = family.path(ending); !path.isEmpty()) {
            plan.append({path, newStem + ending, TeamFamily::Member::SideFile, 0});
        }
    }
    take([](const TeamFamily::Member &m) { return m.kind == TeamFamily::Member::GameLog; });
    take([](const TeamFamily::Member &m) { return m.kind == TeamFamily::Member::Worksheet; });
    return plan;
}

// Whether every file of the plan can take its new name without touching another file: two
// spellings of one member, or a file already answering to a new name, would cost a file.
bool planIsClear(const QString &folder, const QList<Move> &plan)
{
    QMultiHash<QString, QString> onDisk; // lower-case name -> real name
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        onDisk.insert(name.toLower(), name);
    QSet<QString> targets;
    for (const Move &move : plan) {
        const QString target = move.toName.toLower();
        if (targets.contains(target))
            return false;
        targets.insert(target);
        const QString fromName = QFileInfo(move.fromPath).fileName();
        for (auto it = onDisk.constFind(target); it != onDisk.constEnd() && it.key() == target; ++it)
            if (it.value() != fromName)
                return false;
    }
    return true;
}

void renameTeam(App &app)
{
    TeamState &team = app.record<TeamState>();
    ShellState &shell = app.record<ShellState>();
    if (!TeamIsOpen(app) || team.TeamFileName.isEmpty())
        return;
    const QString oldName = team.TeamFileName;
    const QString oldStem = stemOf(oldName);
    const QString folder = FileNames::withSlash(team.DataFolder);
    // The backup copy open stays the backup copy under the new name, so that its save still
    // asks before it takes the team file's place.
    const bool backupCopyOpen = oldName.compare(oldStem + QStringLiteral(".bak"), Qt::CaseInsensitive) == 0;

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

        // Another team's files, or anyone's, under the new stem would mix with this family.
        if (newStem.compare(oldStem, Qt::CaseInsensitive) != 0) {
            if (const QStringList taken = filesOfStem(folder, newStem); !taken.isEmpty()) {
                app.prompts().msgBox(QStringLiteral("Cannot rename to ") + newStem + QStringLiteral(".  The file ")
                                     + folder + taken.first() + QStringLiteral(" already uses that name.")
                                     + QStringLiteral("\r\rPlease choose another team filename"));
                continue;
            }
        }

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
    const QString oldRecentCaption = app.mainmenu().OpenFileList->Caption();
    const bool oldRecentShown = app.mainmenu().OpenFileList->Visible();
    FamilyRename job(folder);
    // Back to where the run began: the files and the names.
    const auto undo = [&] {
        const FileStatus undone = job.undo();
        team.GamesFileName = oldGames;
        team.TeamFileName = oldName;
        team.TeamStem = oldStem;
        if (shell.RecentTeam1 != oldRecent) {
            shell.RecentTeam1 = oldRecent;
            KeepRecentTeams(app);
        }
        app.mainmenu().OpenFileList->setCaption(oldRecentCaption);
        app.mainmenu().OpenFileList->setVisible(oldRecentShown);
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
    const QList<Move> plan = renamePlan(family, newStem);
    const bool hasTeamFile = std::any_of(plan.cbegin(), plan.cend(),
                                         [](const Move &m) { return m.kind == TeamFamily::Member::TeamFile; });
    // Checked before anything moves, so a refused run leaves every file where it was.
    if (!hasTeamFile || !planIsClear(folder, plan)) {
        fail();
        return;
    }

    int percent = 5;
    bool otherFiles = false;
    for (const Move &move : plan) {
        if (move.kind == TeamFamily::Member::PlayerFile) {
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
            const QString n = QString::number(move.number);
            percent = qMin(80, qRound(80.0 * move.number / qMax(1, teamLines) + 5));
            ShowProgress(app, percent, 1,
                         folder + oldStem + QLatin1Char('.') + n + QStringLiteral(" to ") + folder + newStem
                             + QLatin1Char('.') + n);
        } else if (!otherFiles) {
            otherFiles = true;
            ShowProgress(app, percent, 1, QStringLiteral("Other Files"));
        }
        if (const FileStatus renamed = job.move(move.fromPath, move.toName); !renamed) {
            fail();
            return;
        }
        if (move.kind == TeamFamily::Member::TeamFile) {
            const QString openName = backupCopyOpen ? newStem + QStringLiteral(".bak") : newName;
            team.TeamFileName = openName;
            // The File menu's first recent-team item names the team as it now is on the disk.
            shell.RecentTeam1 = folder + newName;
            RecentTeamsChanged(app);
            team.TeamStem = newStem;
            app.mainmenu().setWindowTitle(QStringLiteral("Brindlecap : ") + folder + openName);
        } else if (move.toName == newStem + QStringLiteral(".gam")) {
            team.GamesFileName = move.toName;
        }
        // The spare a report of the old name was written in goes with it.
        DurableFile::removeSpare(move.fromPath);
    }

    // The new names count once the folder holding them is on the disk.
    if (const FileStatus synced = DurableSteps::syncFolder(folder); !synced) {
        fail();
        return;
    }
    // The lock against another run of the program follows the team to its new name.
    if (team.openLock)
        team.openLock->take(folder, newStem);
    const QString done = QStringLiteral("Renaming ") + oldName + QStringLiteral(" to ") + newName;
    ShowProgress(app, 100, 0, done + QStringLiteral(" complete"));
    app.prompts().msgBox(QStringLiteral("Rename Complete!"), Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, done + QStringLiteral(" Complete"));
}

} // namespace

void mnuRename_Click(App &app)
{
    guardedRun(app, [&] { renameTeam(app); });
}
