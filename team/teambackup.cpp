#include "team/teambackup.h"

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
#include "team/teamfamily.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "team/teamwindowsteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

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
    return FileNames::withSlash(folder) + name;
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

    // Moves every copy over its namesake in the target, whatever that one's letter case, so
    // no second spelling of a member appears beside the old one.
    QStringList commit()
    {
        QStringList placed;
        for (const QString &name : std::as_const(m_names)) {
            const QString final = FileNames::find(m_target, name);
            std::error_code ec;
            std::filesystem::rename(fsPath(place(name)), fsPath(final), ec);
            if (ec)
                throw RunError(ec == std::errc::permission_denied ? RunError::PermissionDenied : RunError::PathFileAccess,
                               final);
            placed.append(final);
        }
        m_names.clear();
        return placed;
    }

private:
    QString m_target;
    QTemporaryDir m_dir;
    QStringList m_names;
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
    int readError = 0, writeError = 0;
    bool ok() const { return opened && readError == 0 && writeError == 0; }
};

// Copies a text file line by line, each line ended by CR LF. `onOpened` runs once the source
// is open, before anything is written. A failed copy leaves no target file behind.
template <class F> LineCopy copyLines(const QString &from, const QString &to, F &&onOpened)
{
    LineCopy result;
    TextFileReader in;
    if (!in.open(from)) {
        result.readError = in.errorNumber();
        return result;
    }
    result.opened = true;
    onOpened();
    TextFileWriter out;
    if (!out.open(to, TextFileWriter::Mode::Append)) {
        result.writeError = out.errorNumber();
        return result;
    }
    QString line;
    while (!in.atEnd()) {
        if (!in.readLine(line)) {
            result.readError = in.errorNumber();
            break;
        }
        out.writeLine(line);
        ++result.lines;
    }
    if (!out.commit())
        result.writeError = out.errorNumber();
    if (!result.ok())
        QFile::remove(to);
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

// The new counter line goes to the backup folder first; the team's own line is replaced only
// once that copy stands, and each write replaces its file whole or not at all.
void recordBackup(App &app, const Chosen &team, const QString &target, int gameListLines)
{
    frmAbout *panel = app.existing<frmAbout>();
    const QString intervalText =
        panel ? panel->txtBackup.Text() : StartPanelSettings::storedInterval(app.settings());
    const QDateTime now = app.clock().now();
    const QString line = BackupCounter::compose(BackupCounter::gamesFromLineCount(gameListLines), dateTimeText(now),
                                                target, BackupCounter::intervalFrom(intervalText));
    const QString counterName = team.stem + BackupCounter::suffix();
    TextFileWriter writer;
    if (!writer.writeLines(inFolder(target, counterName), {line}))
        return;
    if (!writer.writeLines(inFolder(team.folder, counterName), {line}))
        return;
    const QString date = NumText::shortDate(now.date());
    if (!StartPanelSettings::setLastBackupDate(app.settings(), date))
        return;
    if ((panel = app.existing<frmAbout>()))
        panel->lblLastBackup.setCaption(date);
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

    QString start = app.settings().GetSetting(BackupApplication, BackupSection, BackupDirKey);
    if (start.isEmpty()) {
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
        const FileDialogResult chosen = app.prompts().saveFile(where);
        if (chosen.cancelled || chosen.path.isEmpty())
            return;
        target = FolderOfPath(chosen.path);
        if (!SameFolder(target, team.folder))
            break;
        app.prompts().msgBox(QStringLiteral("You cannot backup to the current drive. Select another drive"), Mb::OK,
                             QStringLiteral("Warning"));
    }

    if (app.prompts().msgBox(QStringLiteral("Ok to Backup Team From: ") + inFolder(team.folder, team.stem)
                                 + QStringLiteral("\r\rTo the folder: ") + target,
                             Mb::OKCancel)
        != Answer::OK)
        return;
    if (!replaceCheckPasses(app, team, target))
        return;

    app.settings().SaveSetting(BackupApplication, BackupSection, BackupDirKey, target);
    SetGeneralStatusLine(app, QStringLiteral("Copying Data to ") + target + QStringLiteral(": Please Wait..."));
    setOtherDrivePath(app, target);

    TeamCopyRequest request;
    request.operation = op;
    request.source = team.folder;
    request.target = target;
    request.stem = team.stem;
    const TeamCopyResult copied = CopyTeamFiles(app, request);
    if (copied.cancelled)
        return;
    if (!copied.status.ok()) {
        showTeamFileNotWritten(app);
        return;
    }
    recordBackup(app, team, target, copied.gameListLines);

    ShowProgress(app, 100, 0, op + QStringLiteral(" complete"));
    app.prompts().msgBox(op + QStringLiteral("Complete!\r\rUse Restore from Backup to move this team to another computer."),
                         Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, op + QStringLiteral(" Complete"));
}

// One run of the restore, from choosing the backup on.
void restoreOnce(App &app)
{
    const QString op = QStringLiteral("Restoring from ");
    HideProgressAtEnd end{app};
    ShellState &shell = app.record<ShellState>();
    SetGeneralStatusLine(app, QStringLiteral("Select Team to Restore Data"));

    QString start = app.settings().GetSetting(BackupApplication, BackupSection, BackupDirKey);
    if (start.isEmpty())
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
    app.settings().SaveSetting(BackupApplication, BackupSection, BackupDirKey, team.folder);

    // A save dialog, since the folder restored to need not hold a team file yet.
    FileDialogRequest where;
    where.title = QStringLiteral("Select folder to RESTORE To:");
    where.filter = TeamFilter;
    where.folder = dataFolderOf(app);
    where.fileName = team.name;
    const FileDialogResult chosen = app.prompts().saveFile(where);
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    const QString target = FolderOfPath(chosen.path);
    if (SameFolder(target, team.folder)) {
        app.prompts().msgBox(QStringLiteral("You cannot restore a file from the current drive."), Mb::OK,
                             QStringLiteral("Warning"));
        return;
    }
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
    if (copied.cancelled)
        return;
    if (!copied.status.ok()) {
        showTeamFileNotWritten(app);
        return;
    }

    ShowProgress(app, 100, 0, op + QStringLiteral(" complete"));
    app.prompts().msgBox(QStringLiteral("Restore Complete!"), Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, QStringLiteral(" Complete"));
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

TeamCopyResult CopyTeamFiles(App &app, const TeamCopyRequest &r)
{
    TeamCopyResult result;
    const QString &op = r.operation;
    const TeamFamily family(r.source, r.stem);

    // The team file: its absence, or a read failure, sends the command back to its start.
    ShowProgress(app, 0, 1, op + r.stem);
    const QString teamPath = family.path(QStringLiteral(".tm"));
    const QString teamShown = teamPath.isEmpty() ? inFolder(r.source, r.stem + QStringLiteral(".tm")) : teamPath;
    ShowProgress(app, 5, 1, op + teamShown);
    if (teamPath.isEmpty())
        throw RunError(RunError::FileNotFound, teamShown);
    Staging staging(r.target);
    const auto notWritten = [&](int number) {
        result.status = FileStatus::failure(number ? number : RunError::PathFileAccess, r.target);
        return result;
    };
    if (!staging.isValid())
        return notWritten(staging.failureNumber());

    const QString teamName = QFileInfo(teamPath).fileName();
    int teamLines = 0;
    if (r.menuVariant) {
        const LineCopy copy = copyLines(teamPath, staging.place(teamName), [] {});
        if (!copy.opened || copy.readError)
            throw RunError(copy.readError ? copy.readError : RunError::FileNotFound, teamPath);
        if (copy.writeError)
            return notWritten(copy.writeError);
        teamLines = copy.lines;
    } else {
        QFile in(teamPath);
        if (!in.open(QIODevice::ReadOnly))
            throw RunError(FileNames::errorNumber(in.error(), teamPath, false), teamPath);
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            throw RunError(RunError::DeviceIO, teamPath);
        teamLines = countLines(bytes);
        QFile out(staging.place(teamName));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            const int number = FileNames::errorNumber(out.error(), out.fileName(), true);
            out.close();
            out.remove();
            return notWritten(number);
        }
    }
    staging.keep(teamName);

    // The numbered members: a Cancel is looked at before each, a failed write starts over.
    int copied = 0;
    const auto copyNumbered = [&](const QMap<int, QString> &members, int bound, int outOf) {
        for (auto it = members.cbegin(); it != members.cend() && it.key() <= bound; ++it) {
            if (CancelConfirmed(app))
                return false;
            const QString name = QFileInfo(it.value()).fileName();
            const LineCopy copy = copyLines(it.value(), staging.place(name), [&] {
                ++copied;
                ShowProgress(app, progressOf(copied, outOf), 1, op + it.value());
            });
            if (copy.writeError)
                throw RunError(copy.writeError, inFolder(r.target, name));
            if (copy.ok())
                staging.keep(name);
        }
        return true;
    };
    const int playerBound = r.menuVariant ? TeamRecordLimit : TeamRecordLimit - 2;
    if (!copyNumbered(family.playerFiles(), playerBound, teamLines)) {
        result.cancelled = true;
        return result;
    }

    const auto copyMember = [&](const QString &path, int percent) {
        if (path.isEmpty())
            return LineCopy{};
        const QString name = QFileInfo(path).fileName();
        const LineCopy copy =
            copyLines(path, staging.place(name), [&] { ShowProgress(app, percent, 1, op + path); });
        if (copy.ok())
            staging.keep(name);
        return copy;
    };
    const auto pickList = [&](const QString &name) {
        return FileNames::existsNoCase(r.source, name) ? FileNames::find(r.source, name) : QString();
    };

    result.gameListLines = copyMember(family.path(QStringLiteral(".gam")), 90).lines;
    if (r.menuVariant || result.gameListLines > 0) {
        const int bound = r.menuVariant ? 100 : result.gameListLines;
        if (!copyNumbered(family.worksheets(), bound, bound)) {
            result.cancelled = true;
            return result;
        }
    }
    copyMember(family.path(QStringLiteral(".CAR")), 90);
    copyMember(family.path(QStringLiteral(".def")), 90);
    copyMember(pickList(QStringLiteral("types.dat")), 97);
    copyMember(pickList(QStringLiteral("fields.dat")), 98);
    copyMember(pickList(QStringLiteral("weather.dat")), 99);
    if (!r.menuVariant) {
        copyMember(family.path(QStringLiteral(".lud")), 99);
        copyMember(pickList(QStringLiteral("opponent.dat")), 99);
        if (r.copyCounter)
            copyMember(family.path(BackupCounter::suffix()), 99);
    }

    const QStringList placed = staging.commit();
    if (!r.menuVariant) {
        // Copies from a read-only medium must stay editable where they land.
        for (const QString &path : placed)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner
                                            | QFile::ReadUser | QFile::WriteUser);
    }
    return result;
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
