#include "team/teambackup.h"

#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/startpanelsettings.h"
#include "team/backupcounter.h"
#include "team/frmconfirmreplace.h"
#include "team/openteam.h"
#include "team/teamfamily.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "team/teamwindowsteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {
const QString TeamFilter = QStringLiteral("Team Files (*.tm)|*.tm");
const QString BackupApplication = QStringLiteral("KVMR11");
const QString BackupSection = QStringLiteral("Defaults");
const QString BackupDirKey = QStringLiteral("BackupDir");

QString folderText(QString folder)
{
    folder = folder.trimmed();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString inFolder(const QString &folder, const QString &name)
{
    return FileNames::join(folder, name);
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString dateTimeText(const QDateTime &when)
{
    return NumText::shortDate(when.date()) + QLatin1Char(' ') + NumText::longTime(when.time());
}

// Later by date, or on the same date later in the day, to the second.
bool modifiedLater(const QDateTime &a, const QDateTime &b)
{
    if (a.date() != b.date())
        return a.date() > b.date();
    const QTime ta = a.time(), tb = b.time();
    return QTime(ta.hour(), ta.minute(), ta.second()) > QTime(tb.hour(), tb.minute(), tb.second());
}

// The common end of every way out: the progress box goes; files close with their scopes.
struct HideProgressAtEnd {
    App &app;
    ~HideProgressAtEnd() { ShowProgress(app, 101, 0, QString()); }
};

int renameErrorNumber(const std::error_code &ec)
{
    return ec == std::errc::permission_denied ? RunError::PermissionDenied : RunError::PathFileAccess;
}

// An entry of that path, whatever its kind: a link to nothing counts.
bool entryExists(const QString &path)
{
    const QFileInfo entry(path);
    return !path.isEmpty() && (entry.exists() || entry.isSymLink());
}

// The copies of one pass, kept in a folder inside the target until all of them are made.
class Staging {
public:
    explicit Staging(const QString &target) : m_target(target), m_dir(inFolder(target, QStringLiteral("~bkstage-XXXXXX"))) {}

    bool isValid() const { return m_dir.isValid(); }
    int failureNumber() const
    {
        return QFileInfo(m_target).isDir() ? RunError::PermissionDenied : RunError::PathNotFound;
    }

    // Where the copy of a member named `name` is written.
    QString place(const QString &name) const { return inFolder(m_dir.path(), name); }
    void keep(const QString &name) { m_names.append(name); }
    const QStringList &names() const { return m_names; }
    // A new file of another folder, finished beside the file it replaces, that goes into its
    // place together with the copies.
    void keepOutside(std::unique_ptr<DurableFile> file) { m_outside.push_back(std::move(file)); }
    // A member of the team in the target (its real path) that no copy replaces: it goes with
    // the old files the copies replace, and comes back with them when the pass fails.
    void retire(const QString &path) { m_retired.append(path); }

    struct Placed {
        FileStatus status;  // the move that failed; the old members are back then
        FileStatus cleanup; // an old member not put back, or not removed
    };

    // Moves every copy over its namesake in the target, whatever that one's letter case, so
    // no second spelling of a member appears beside the old one; then the files kept outside
    // over theirs. Each old file is first renamed aside within its folder, and the folders are
    // synced once every new file stands. When a move or a sync fails, the new copies go back
    // into the staging folder, the outside files beside their places, and the old files back
    // under their names. The set-aside files go once every new one is in place on the disk.
    Placed commit()
    {
        struct Move {
            QString from;   // the new file: in the staging folder, or beside its place
            QString folder; // of its place
            QString final;  // its place
            QString aside;  // the old file's name while set aside; empty when there was none
            bool moved = false;
        };
        std::vector<Move> planned;
        for (const QString &name : std::as_const(m_names))
            planned.push_back({place(name), m_target, FileNames::find(m_target, name), QString(), false});
        for (const auto &file : m_outside) {
            const QString folder = FolderOfPath(file->target());
            planned.push_back({file->temporaryPath(), folder,
                               FileNames::find(folder, QFileInfo(file->target()).fileName()), QString(), false});
        }
        m_names.clear();
        for (const QString &path : std::as_const(m_retired))
            planned.push_back({QString(), FolderOfPath(path), path, QString(), false});
        m_retired.clear();

        std::vector<Move> moves;
        Placed result;
        for (const Move &next : planned) {
            Move move = next;
            const QFileInfo old(move.final);
            if (entryExists(move.final)) {
                // A folder in a member's place is the user's, not an old member.
                if (!old.isSymLink() && !old.isFile()) {
                    result.status = FileStatus::failure(RunError::PathFileAccess, move.final);
                    break;
                }
                const QString aside = freeAsideName(move.folder, old.fileName());
                if (const FileStatus set = FileNames::renameNoCase(move.folder, old.fileName(), aside); !set) {
                    result.status = set;
                    break;
                }
                move.aside = aside;
            }
            moves.push_back(move);
            if (move.from.isEmpty())
                continue; // retired: only set aside
            std::error_code ec;
            std::filesystem::rename(fsPath(move.from), fsPath(move.final), ec);
            if (ec) {
                result.status = FileStatus::failure(renameErrorNumber(ec), move.final);
                break;
            }
            moves.back().moved = true;
        }
        // The moves are on the disk only once their folders are.
        if (result.status.ok()) {
            QStringList folders;
            for (const Move &move : moves)
                if (!folders.contains(move.folder))
                    folders << move.folder;
            for (const QString &folder : std::as_const(folders))
                if (const FileStatus synced = DurableSteps::syncFolder(folder); !synced) {
                    result.status = synced;
                    break;
                }
        }

        const auto alsoFailed = [&](const FileStatus &status) {
            if (!status && result.cleanup.ok())
                result.cleanup = status;
        };
        if (!result.status.ok()) {
            for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
                if (it->moved) {
                    std::error_code ec;
                    std::filesystem::rename(fsPath(it->final), fsPath(it->from), ec);
                    if (ec) {
                        alsoFailed(FileStatus::failure(renameErrorNumber(ec), it->final));
                        continue;
                    }
                }
                if (!it->aside.isEmpty())
                    alsoFailed(FileNames::renameNoCase(it->folder, it->aside, QFileInfo(it->final).fileName()));
            }
            return result;
        }
        for (const Move &move : moves)
            if (!move.aside.isEmpty())
                alsoFailed(FileNames::removeNoCase(move.folder, move.aside));
        return result;
    }

    // Removes the staging folder with whatever is left in it, and the outside files not put
    // in place.
    FileStatus remove()
    {
        m_outside.clear();
        if (!m_dir.isValid() || !QFileInfo::exists(m_dir.path()) || m_dir.remove())
            return {};
        return FileStatus::failure(RunError::PathFileAccess, m_dir.path());
    }

private:
    // A name in the folder that nothing has, in any letter case, and no team's member.
    static QString freeAsideName(const QString &folder, const QString &name)
    {
        const QString base = QLatin1Char('~') + name + QStringLiteral(".old");
        QString aside = base;
        for (int n = 1; entryExists(FileNames::find(folder, aside)); ++n)
            aside = base + QString::number(n);
        return aside;
    }

    QString m_target;
    QTemporaryDir m_dir;
    QStringList m_names;
    QStringList m_retired;
    std::vector<std::unique_ptr<DurableFile>> m_outside;
};

// Lines of a file as the text reader counts them: CR LF, LF or CR end a line, and a last line
// needs no end.
int countLines(const QByteArray &bytes)
{
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ++lines;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (bytes[i] == '\n') {
            ++lines;
        }
    }
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n')
        ++lines;
    return lines;
}

struct LineCopy {
    bool opened = false; // the source could be opened
    int lines = 0;       // lines read
    FileStatus readFailure, writeFailure;
    bool ok() const { return readFailure.ok() && writeFailure.ok(); }
    // The failure, a write's told at `shownTarget`, where the copy was to land.
    FileStatus failure(const QString &shownTarget) const
    {
        return readFailure.ok() ? FileStatus::failure(writeFailure.number, shownTarget) : readFailure;
    }
};

// Copies a text file line by line, each line ended by CR LF, its bytes as stored: a file an
// editor saved in UTF-8 behind the byte-order mark keeps its mark and its letters, which a line
// decoded and written again in Windows-1252 would lose. `onOpened` runs once the source is
// open, before anything is written. A failed copy leaves no target file behind.
template <class F> LineCopy copyLines(const QString &from, const QString &to, F &&onOpened)
{
    LineCopy result;
    TextFileReader in;
    if (!in.open(from)) {
        result.readFailure = {in.errorNumber(), in.errorString()};
        return result;
    }
    result.opened = true;
    onOpened();
    TextFileWriter out;
    if (!out.open(to)) {
        result.writeFailure = {out.errorNumber(), out.errorString()};
        return result;
    }
    QByteArrayView line;
    QByteArray stored;
    // A read that fails also ends the lines: the reader's status tells the two apart.
    while (!in.atEnd() && in.readLineBytes(line)) {
        stored.resize(0);
        stored.append(line);
        stored += "\r\n";
        out.writeEncoded(stored);
        ++result.lines;
    }
    if (in.errorNumber() != 0) {
        result.readFailure = {in.errorNumber(), in.errorString()};
        out.cancel();
    } else if (!out.commit()) {
        result.writeFailure = {out.errorNumber(), out.errorString()};
    }
    return result;
}

int progressOf(int copied, int outOf)
{
    const double percent = NumText::roundHalfEven(5 + 80.0 * copied / std::max(outOf, 1));
    return int(std::min(percent, 80.0));
}

QString dataFolderOf(App &app)
{
    const QString folder = app.record<TeamState>().DataFolder;
    return folder.isEmpty() ? FileNames::withSlash(app.record<ShellState>().LaunchFolder) : folder;
}

// The chosen team: its folder without the trailing "/", its file name and stem.
struct Chosen {
    QString folder, name, stem;
};

Chosen splitChosen(const QString &path)
{
    Chosen c;
    c.folder = FolderOfPath(path);
    c.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    c.stem = TeamStemOf(c.name);
    return c;
}

// Asks whether the target's team file may be replaced: the confirmation window, then, when
// the target's copy is the newer one, the caution question. True to go on.
bool replaceCheckPasses(App &app, const Chosen &team, const QString &target)
{
    if (!FileNames::existsNoCase(target, team.name))
        return true;
    const QFileInfo existing(FileNames::find(target, team.name));
    const QFileInfo incoming(FileNames::find(team.folder, team.name));
    ConfirmReplaceTexts texts;
    texts.heading = QStringLiteral("This folder already contains a team file named ") + team.stem;
    texts.existingPath = existing.filePath();
    texts.existingDate = dateTimeText(existing.lastModified());
    texts.incomingPath = incoming.filePath();
    texts.incomingDate = incoming.exists() ? dateTimeText(incoming.lastModified()) : QString();
    if (!ConfirmReplace(app, texts))
        return false;
    if (incoming.exists() && modifiedLater(existing.lastModified(), incoming.lastModified())) {
        const int answer = app.prompts().msgBox(
            existing.filePath() + QStringLiteral("  has been modified more recently and will be overwritten \r\r")
                + QStringLiteral("ARE YOU SURE YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?"),
            Mb::OKCancel, QStringLiteral("Caution!"));
        if (answer != Answer::OK)
            return false;
    }
    return true;
}

void showTeamFileNotWritten(App &app)
{
    app.prompts().msgBox(QStringLiteral("Could not save the file due to disk write protection or a disk error.  "
                                        "Fix problem or select another drive"));
}

// The counter line a folder backup writes: the games of the game list, when, where to, and the
// next reminder by the start panel's interval.
QString composeCounterLine(App &app, const QString &target, int gameListLines, const QDateTime &when)
{
    const frmAbout *panel = app.existing<frmAbout>();
    const QString intervalText =
        panel ? panel->txtBackup.Text() : StartPanelSettings::storedInterval(app.settings());
    return BackupCounter::compose(BackupCounter::gamesFromLineCount(gameListLines), dateTimeText(when), target,
                                  BackupCounter::intervalFrom(intervalText));
}

// Once the backup stands with the counter lines, the date of the last backup is stored and
// shown.
FileStatus recordBackup(App &app, const QDateTime &when)
{
    const QString date = NumText::shortDate(when.date());
    if (FileStatus stored = StartPanelSettings::setLastBackupDate(app.settings(), date); !stored)
        return stored;
    if (frmAbout *panel = app.existing<frmAbout>())
        panel->lblLastBackup.setCaption(date);
    return {};
}

bool storeBackupDir(App &app, const QString &folder)
{
    const FileStatus stored = app.settings().SaveSetting(BackupApplication, BackupSection, BackupDirKey, folder);
    if (stored)
        return true;
    ReportBackupFailure(app, stored);
    return false;
}

void setOtherDrivePath(App &app, const QString &path)
{
    app.record<ShellState>().session.OtherDriveBackupPath = path;
    app.mainmenu().menuBackupA[2]->setTag(path);
}

// One run of the folder backup, from choosing the team on.
void backupOnce(App &app)
{
    const QString op = QStringLiteral("Backing up ");
    HideProgressAtEnd end{app};
    ShellState &shell = app.record<ShellState>();
    const QString dataFolder = dataFolderOf(app);
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Backup Data"));

    FileDialogRequest pick;
    pick.title = QStringLiteral("Select a Team File to Backup");
    pick.filter = TeamFilter;
    pick.folder = dataFolder;
    pick.fileName = shell.RecentTeam1;
    const FileDialogResult picked = app.prompts().openFile(pick);
    if (picked.cancelled || picked.path.isEmpty())
        return;
    const Chosen team = splitChosen(picked.path);
    shell.WorkFolder = team.folder;

    // A remembered folder no longer there (its drive taken out) counts as none: the dialog
    // would open in the team's own folder, where a backup is refused.
    QString start = app.settings().GetSetting(BackupApplication, BackupSection, BackupDirKey);
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = folderText(dataFolder) + QStringLiteral("/backup/");
        QDir().mkpath(start);
    }
    QString target;
    for (;;) {
        FileDialogRequest where;
        where.title = QStringLiteral("Select a folder to backup to");
        where.filter = TeamFilter;
        where.folder = start;
        where.fileName = team.name;
        where.callerAsksToReplace = true;
        const FileDialogResult chosen = app.prompts().saveFile(where);
        if (chosen.cancelled || chosen.path.isEmpty())
            return;
        target = FolderOfPath(chosen.path);
        if (!SameFolder(target, team.folder))
            break;
        app.prompts().msgBox(QStringLiteral("You cannot backup to the current drive. Select another drive"), Mb::OK,
                             QStringLiteral("Warning"));
    }
    // The team of that name in the folder backed up to is replaced whole.
    if (RefuseBackupOverTeamOpenElsewhere(app, target, team.stem + QStringLiteral(".tm")))
        return;

    if (app.prompts().msgBox(QStringLiteral("Ok to Backup Team From: ") + inFolder(team.folder, team.stem)
                                 + QStringLiteral("\r\rTo the folder: ") + target,
                             Mb::OKCancel)
        != Answer::OK)
        return;
    if (!replaceCheckPasses(app, team, target))
        return;

    if (!storeBackupDir(app, target))
        return;
    SetGeneralStatusLine(app, QStringLiteral("Copying Data to ") + target + QStringLiteral(": Please Wait..."));
    setOtherDrivePath(app, target);

    const QDateTime now = app.clock().now();
    TeamCopyRequest request;
    request.operation = op;
    request.source = team.folder;
    request.target = target;
    request.stem = team.stem;
    request.counterLine = [&](int gameListLines) { return composeCounterLine(app, target, gameListLines, now); };
    request.counterInSourceToo = true;
    const TeamCopyResult copied = CopyTeamFiles(app, request);
    if (copied.cancelled || !copied.status.ok()) {
        if (copied.teamFileNotWritten)
            showTeamFileNotWritten(app);
        else
            ReportBackupFailure(app, copied.status);
        ReportBackupFailure(app, copied.cleanup);
        return;
    }
    if (const FileStatus recorded = recordBackup(app, now); !recorded) {
        ReportBackupFailure(app, recorded);
        ReportBackupFailure(app, copied.cleanup);
        return;
    }

    ShowProgress(app, 100, 0, op + QStringLiteral(" complete"));
    app.prompts().msgBox(op + QStringLiteral("Complete!\r\rUse Restore from Backup to move this team to another computer."),
                         Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, op + QStringLiteral(" Complete"));
    ReportBackupFailure(app, copied.cleanup);
}

// One run of the restore, from choosing the backup on.
void restoreOnce(App &app)
{
    const QString op = QStringLiteral("Restoring from ");
    HideProgressAtEnd end{app};
    ShellState &shell = app.record<ShellState>();
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Restore Data"));

    QString start = app.settings().GetSetting(BackupApplication, BackupSection, BackupDirKey);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = DefaultBackupFolder(app);
    FileDialogRequest pick;
    pick.title = QStringLiteral("Select team file to RESTORE");
    pick.filter = TeamFilter;
    pick.folder = start;
    const FileDialogResult picked = app.prompts().openFile(pick);
    if (picked.cancelled || picked.path.isEmpty())
        return;
    // The folder keeps its letters: on this file system they name it.
    const Chosen team = splitChosen(picked.path);
    shell.WorkFolder = team.folder;
    if (!storeBackupDir(app, team.folder))
        return;

    // A save dialog, since the folder restored to need not hold a team file yet.
    FileDialogRequest where;
    where.title = QStringLiteral("Select folder to RESTORE To:");
    where.filter = TeamFilter;
    where.folder = dataFolderOf(app);
    where.fileName = team.name;
    where.callerAsksToReplace = true;
    const FileDialogResult chosen = app.prompts().saveFile(where);
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    const QString target = FolderOfPath(chosen.path);
    if (SameFolder(target, team.folder)) {
        app.prompts().msgBox(QStringLiteral("You cannot restore a file from the current drive."), Mb::OK,
                             QStringLiteral("Warning"));
        return;
    }
    if (RefuseRestoreOverTeamOpenElsewhere(app, target, team.stem + QStringLiteral(".tm")))
        return;
    if (!replaceCheckPasses(app, team, target))
        return;

    SetGeneralStatusLine(app, QStringLiteral("Copying Data from ") + team.folder + QStringLiteral(": Please Wait..."));
    TeamCopyRequest request;
    request.operation = op;
    request.source = team.folder;
    request.target = target;
    request.stem = team.stem;
    request.copyCounter = true;
    const TeamCopyResult copied = CopyTeamFiles(app, request);
    if (copied.cancelled || !copied.status.ok()) {
        if (copied.teamFileNotWritten)
            showTeamFileNotWritten(app);
        else
            ReportBackupFailure(app, copied.status);
        ReportBackupFailure(app, copied.cleanup);
        return;
    }

    ShowProgress(app, 100, 0, op + QStringLiteral(" complete"));
    app.prompts().msgBox(QStringLiteral("Restore Complete!"), Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, QStringLiteral(" Complete"));
    ReportBackupFailure(app, copied.cleanup);
    if (TeamFilesPort *files = app.service<TeamFilesPort>()) {
        QString fileName = FileNames::find(target, team.stem + QStringLiteral(".tm"));
        QString folder;
        files->OpenTeamFile(fileName, folder);
    }
}

// Closes the game and team windows before a restore; false when the restore must not go on.
bool closeTeamForRestore(App &app)
{
    const ChangeFlags &flags = app.record<TeamState>().flags;
    if (flags.gameHoldsChanges()) {
        app.prompts().msgBox(QStringLiteral("You must save changes in the Game form first"), Mb::OK | Mb::Critical);
        return false;
    }
    // A window that refused to close keeps its team open, and its files must not be copied
    // over beneath it.
    if (GameWindowPort *game = app.service<GameWindowPort>(); game && game->isOpen() && !game->close())
        return false;
    if (TeamWindowPort *teamWindow = app.service<TeamWindowPort>();
        teamWindow && teamWindow->isOpen() && !teamWindow->close())
        return false;
    Mainmenu &main = app.mainmenu();
    main.GroupPush3D1[0]->setEnabled(true);
    main.GroupPush3D1[1]->setEnabled(false);
    return !flags.gameHoldsChanges();
}
} // namespace

QString TeamStemOf(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot <= 0 ? QString() : fileName.left(dot);
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString x = folderText(a), y = folderText(b);
    if (x.compare(y, Qt::CaseInsensitive) == 0)
        return true;
    if (x.isEmpty() || y.isEmpty())
        return false;
    std::error_code ec;
    return std::filesystem::equivalent(fsPath(x), fsPath(y), ec) && !ec;
}

QString FolderOfPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : folderText(path.left(slash));
}

QString DefaultBackupFolder(App &app)
{
    const QString data = folderText(dataFolderOf(app));
    const QString backup = inFolder(data, QStringLiteral("backup"));
    return QFileInfo(backup).isDir() ? backup : data;
}

namespace {
// The path of a member in the source: its file in any letter case, else any other entry of its
// name (a folder, a link to nothing), which is a member all the same and fails to copy. Empty
// when the source has nothing of that name.
QString memberPath(const QString &file, const QString &folder, const QString &name)
{
    if (!file.isEmpty())
        return file;
    const QString path = FileNames::find(folder, name);
    return entryExists(path) ? path : QString();
}

// One pass into the staging folder and from there into place. Each step returns false when
// the pass stops, the result saying why.
class CopyPass {
public:
    CopyPass(App &app, const TeamCopyRequest &request, const TeamFamily &family, Staging &staging,
             TeamCopyResult &result)
        : m_app(app), m_r(request), m_family(family), m_staging(staging), m_result(result)
    {
    }

    void run(const QString &teamPath)
    {
        int teamLines = 0;
        if (!copyTeamFile(teamPath, teamLines))
            return;
        const int playerBound = m_r.menuVariant ? TeamRecordLimit : TeamRecordLimit - 2;
        if (!copyNumbered(m_family.playerFiles(), playerBound, teamLines))
            return;
        if (!copyMember(familyMember(QStringLiteral(".gam")), 90, &m_result.gameListLines))
            return;
        if (m_r.menuVariant || m_result.gameListLines > 0) {
            const int bound = m_r.menuVariant ? 100 : m_result.gameListLines;
            if (!copyNumbered(m_family.worksheets(), bound, bound))
                return;
        }
        if (!copyMember(familyMember(QStringLiteral(".CAR")), 90)
            || !copyMember(familyMember(QStringLiteral(".def")), 90)
            || !copyMember(pickList(QStringLiteral("types.dat")), 97)
            || !copyMember(pickList(QStringLiteral("fields.dat")), 98)
            || !copyMember(pickList(QStringLiteral("weather.dat")), 99))
            return;
        if (!m_r.menuVariant) {
            if (!copyMember(familyMember(QStringLiteral(".lud")), 99)
                || !copyMember(pickList(QStringLiteral("opponent.dat")), 99))
                return;
            if (m_r.copyCounter && !copyMember(familyMember(BackupCounter::suffix()), 99))
                return;
        }
        if (m_r.counterLine && !writeCounter())
            return;
        // Copies from a read-only medium must stay editable where they land.
        if (!m_r.menuVariant) {
            for (const QString &name : m_staging.names()) {
                const QString path = m_staging.place(name);
                if (!QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner
                                                     | QFile::ReadUser | QFile::WriteUser)) {
                    fail(FileStatus::failure(RunError::PathFileAccess, shownTarget(name)));
                    return;
                }
            }
        }
        retireUnreplacedMembers();
        const Staging::Placed placed = m_staging.commit();
        m_result.cleanup = placed.cleanup;
        if (!placed.status.ok())
            fail(placed.status);
    }

private:
    bool fail(const FileStatus &status)
    {
        m_result.status = status;
        return false;
    }

    // The team the target holds under the stem is replaced whole: its members of the kinds the
    // pass copies that the copies do not replace (the game list, player stat files, worksheets,
    // the career file, the stat names and, in a folder backup, the line-up file) would otherwise
    // stay beside the copies and join them: last season's games and worksheets under this
    // season's roster, or another team's career rows paired with these players.
    void retireUnreplacedMembers()
    {
        QSet<QString> placed;
        for (const QString &name : m_staging.names())
            placed.insert(name.toLower());
        const TeamFamily target(m_r.target, m_r.stem);
        QStringList kept;
        for (const QString &path : target.playerFiles())
            kept << path;
        for (const QString &path : target.worksheets())
            kept << path;
        QStringList suffixes{QStringLiteral(".gam"), QStringLiteral(".CAR"), QStringLiteral(".def")};
        if (!m_r.menuVariant)
            suffixes << QStringLiteral(".lud");
        for (const QString &suffix : std::as_const(suffixes))
            if (const QString path = target.path(suffix); !path.isEmpty())
                kept << path;
        for (const QString &path : std::as_const(kept)) {
            const QFileInfo member(path);
            if ((member.isFile() || member.isSymLink()) && !placed.contains(member.fileName().toLower()))
                m_staging.retire(path);
        }
    }

    // Where a member was to land in the target, for the reports.
    QString shownTarget(const QString &name) const { return inFolder(m_r.target, name); }

    QString familyMember(const QString &suffix) const
    {
        return memberPath(m_family.path(suffix), m_r.source, m_r.stem + suffix);
    }
    QString pickList(const QString &name) const { return memberPath(QString(), m_r.source, name); }

    // The team file: its absence, or a read failure, sends the command back to its start.
    bool copyTeamFile(const QString &teamPath, int &teamLines)
    {
        const QString teamName = QFileInfo(teamPath).fileName();
        const auto notWritten = [&](int number) {
            m_result.teamFileNotWritten = true;
            return fail(FileStatus::failure(number ? number : RunError::PathFileAccess, shownTarget(teamName)));
        };
        if (m_r.menuVariant) {
            const LineCopy copy = copyLines(teamPath, m_staging.place(teamName), [] {});
            if (!copy.opened || !copy.readFailure.ok())
                throw RunError(copy.readFailure.ok() ? RunError::FileNotFound : copy.readFailure.number, teamPath);
            if (!copy.writeFailure.ok())
                return notWritten(copy.writeFailure.number);
            teamLines = copy.lines;
        } else {
            QFile in(teamPath);
            if (!in.open(QIODevice::ReadOnly))
                throw RunError(FileNames::errorNumber(in.error(), teamPath, false), teamPath);
            const QByteArray bytes = in.readAll();
            if (in.error() != QFileDevice::NoError)
                throw RunError(RunError::DeviceIO, teamPath);
            teamLines = countLines(bytes);
            TextFileWriter out;
            bool written = out.open(m_staging.place(teamName));
            if (written) {
                out.writeEncoded(bytes);
                written = out.commit();
            }
            if (!written)
                return notWritten(out.errorNumber());
        }
        // The copy keeps the team file's own time: the replace check of the next backup or
        // restore compares the times of the team files, and a copy dated by the backup would
        // look newer than the team it was made from.
        QFile staged(m_staging.place(teamName));
        if (staged.open(QIODevice::ReadWrite))
            staged.setFileTime(QFileInfo(teamPath).lastModified(), QFileDevice::FileModificationTime);
        m_staging.keep(teamName);
        return true;
    }

    // The numbered members: a Cancel is looked at before each, a failed write starts over.
    bool copyNumbered(const QMap<int, QString> &members, int bound, int outOf)
    {
        for (auto it = members.cbegin(); it != members.cend() && it.key() <= bound; ++it) {
            if (CancelConfirmed(m_app)) {
                m_result.cancelled = true;
                return false;
            }
            const QString name = QFileInfo(it.value()).fileName();
            const LineCopy copy = copyLines(it.value(), m_staging.place(name), [&] {
                ++m_copied;
                ShowProgress(m_app, progressOf(m_copied, outOf), 1, m_r.operation + it.value());
            });
            if (!copy.writeFailure.ok())
                throw RunError(copy.writeFailure.number, shownTarget(name));
            if (!copy.ok())
                return fail(copy.readFailure);
            m_staging.keep(name);
        }
        return true;
    }

    // A member named once; one the source does not have is passed over.
    bool copyMember(const QString &path, int percent, int *lines = nullptr)
    {
        if (path.isEmpty())
            return true;
        const QString name = QFileInfo(path).fileName();
        const LineCopy copy = copyLines(path, m_staging.place(name),
                                        [&] { ShowProgress(m_app, percent, 1, m_r.operation + path); });
        if (!copy.ok())
            return fail(copy.failure(shownTarget(name)));
        m_staging.keep(name);
        if (lines)
            *lines = copy.lines;
        return true;
    }

    bool writeCounter()
    {
        const QString name = m_r.stem + BackupCounter::suffix();
        const QString line = m_r.counterLine(m_result.gameListLines);
        TextFileWriter writer;
        if (!writer.writeLines(m_staging.place(name), {line}))
            return fail(FileStatus::failure(writer.errorNumber(), shownTarget(name)));
        m_staging.keep(name);
        if (m_r.counterInSourceToo) {
            // Finished beside the team's own counter file, and put in its place with the copies.
            auto own = std::make_unique<DurableFile>();
            QByteArray bytes;
            AppendEncodedLine(bytes, line);
            if (!own->open(FileNames::find(m_r.source, name)) || !own->write(bytes) || !own->finish())
                return fail(own->status());
            m_staging.keepOutside(std::move(own));
        }
        return true;
    }

    App &m_app;
    const TeamCopyRequest &m_r;
    const TeamFamily &m_family;
    Staging &m_staging;
    TeamCopyResult &m_result;
    int m_copied = 0; // player stat files and worksheets, counted together
};
} // namespace

TeamCopyResult CopyTeamFiles(App &app, const TeamCopyRequest &r)
{
    TeamCopyResult result;
    const QString &op = r.operation;
    const TeamFamily family(r.source, r.stem);

    ShowProgress(app, 0, 1, op + r.stem);
    const QString teamPath = family.path(QStringLiteral(".tm"));
    const QString teamShown = teamPath.isEmpty() ? inFolder(r.source, r.stem + QStringLiteral(".tm")) : teamPath;
    ShowProgress(app, 5, 1, op + teamShown);
    if (teamPath.isEmpty())
        throw RunError(RunError::FileNotFound, teamShown);
    // A damaged team or career file (no bytes, or random ones) would take the place of a whole
    // one in the target: nothing is copied, and the command ends as after a Cancel.
    for (const QString &damaged : {teamPath, family.path(QStringLiteral(".CAR"))}) {
        if (damaged.isEmpty() || !TeamFile::isDamaged(damaged))
            continue;
        app.prompts().msgBox(QStringLiteral("Problem with file ") + damaged
                                 + QStringLiteral("\r\rThe file is damaged, so nothing was copied.  ") + folderText(r.target)
                                 + QStringLiteral(" is as it was."),
                             Mb::OK | Mb::Exclamation);
        result.cancelled = true;
        return result;
    }
    Staging staging(r.target);
    if (!staging.isValid()) {
        result.teamFileNotWritten = true;
        result.status = FileStatus::failure(staging.failureNumber(), r.target);
        return result;
    }
    try {
        CopyPass(app, r, family, staging, result).run(teamPath);
    } catch (const RunError &) {
        // The failure thrown is what the caller reports.
        staging.remove();
        throw;
    }
    if (const FileStatus removed = staging.remove(); !removed && result.cleanup.ok())
        result.cleanup = removed;
    return result;
}

void ReportBackupFailure(App &app, const FileStatus &failure)
{
    if (failure.ok())
        return;
    SetGeneralStatusLine(app, failure.text);
    ReportRunError(app, failure.number);
}

void BackupOrRestoreTeam(App &app, BackupMode mode)
{
    if (mode != BackupMode::Backup && mode != BackupMode::Restore)
        return;
    app.record<ShellState>().WorkFolder = dataFolderOf(app);
    if (mode == BackupMode::Restore && !closeTeamForRestore(app))
        return;
    // A reported failure starts the command over from choosing the team.
    for (;;) {
        try {
            if (mode == BackupMode::Backup)
                backupOnce(app);
            else
                restoreOnce(app);
            return;
        } catch (const RunError &e) {
            ReportRunError(app, e.number());
        }
    }
}
