#include "team/teamarchive.h"

#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/archivemembers.h"
#include "team/teamcommands.h"
#include "team/teamfamily.h"
#include "team/teamfile.h"
#include "team/openteam.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "team/teamwindowsteps.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QHash>
#include <QTemporaryDir>


#include <memory>
#include <vector>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

using namespace ArchiveMembers;

// One trailing "/" off; the root stays "/".
void dropSlash(QString &folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
}

// The text before the first "."; empty when that "." is not after the first character.
QString archiveStem(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 1 ? QString() : fileName.left(dot);
}

void invalidFileType(App &app)
{
    app.prompts().msgBox(QStringLiteral("Invalid file type selected"));
}

// Hides the progress box on every way out.
struct ProgressGuard {
    App &app;
    ~ProgressGuard() { ShowProgress(app, 101, 0, QString()); }
};

// Copies every line of the open file into the archive as the member `name`, its bytes as
// stored (a member in UTF-8 behind its byte-order mark comes back out so); returns the number
// of lines.
int copyMember(TextFileReader &in, TextFileWriter &out, const QString &name)
{
    out.writeEncoded(memberLineBytes(name));
    int lines = 0;
    QByteArrayView line;
    QByteArray stored;
    while (!in.atEnd()) {
        if (!in.readLineBytes(line))
            FileStatus{in.errorNumber(), in.errorString()}.throwIfFailed();
        stored.resize(0);
        stored.append(line);
        stored += "\r\n";
        out.writeEncoded(stored);
        ++lines;
    }
    out.writeLine(MemberEnd);
    return lines;
}

int copyMember(const QString &path, TextFileWriter &out, const QString &name)
{
    TextFileReader in;
    in.openOrThrow(path);
    return copyMember(in, out, name);
}

QString archiveCompleteText(const QString &archivePath)
{
    return QStringLiteral("Archive Complete!\r\rFile:  ") + archivePath
           + QStringLiteral(" was created successfully\r\r"
                            "To unarchive and open this team file choose File>Open Team and choose Archive from the "
                            "file types box.  Remember that when you open an Archive file the original file names "
                            "will be restored.  That means that if you have an existing team with the same file name "
                            "the Archive file will overwrite them.  You will be prompted before it overwrites but make "
                            "sure you never open an old archive and wipe out your new data.");
}

QString archiveIntroText()
{
    return QStringLiteral(
        "This command will create a single file which combines all the individual files from your entire "
        "Brindlecap team database.  This format is great for emailing or FTPing team databases over the "
        "internet.  The original team datafiles will not be deleted.\r\r"
        "The difference between Archive Team and Backup Team is that Backup Team will produce many files to "
        "duplicate the team database in a form that can be directly opened and edited by Brindlecap.  Backup "
        "Team is the preferred method for moving databases from one machine to another via Jump Drives, "
        "Network Drives or Memory Cards.  Archive team will produce only one file which must be unarchived to "
        "view.  To open the archive file the recipient must have Brindlecap 3.0 beta or higher.  Use the OPEN "
        "TEAM command and select the *.ar file type.");
}

// Longer than the folder's file system allows; its disk would refuse it only once written.
bool nameTooLong(const QString &dir, const QString &name)
{
    long limit = 255;
#if defined(Q_OS_UNIX)
    const long folderLimit = pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
    if (folderLimit > 0)
        limit = folderLimit;
#endif
    return QFile::encodeName(name).size() > limit;
}

// Why a stored member name is not unpacked into `dir` for the team `stem`; empty when it is.
// An archive may come from anyone: only the files of its own team may arrive, never another
// team's files or the program's own settings.
QString refusalOf(const QString &dir, const QString &member, const QString &archivePath, const QString &stem)
{
    if (member.contains(QLatin1Char('/')) || member.contains(QLatin1Char('\\')))
        return QStringLiteral("its name holds a path to another folder");
    if (!FileNames::isPlainFileName(member))
        return QStringLiteral("its name is not a file name");
    if (!isTeamMember(stem, member))
        return QStringLiteral("it is not a file of team ") + stem;
    if (nameTooLong(dir, member))
        return QStringLiteral("its name is too long for this disk");
    // Written, it would take the place of the archive still being read (a link to it included).
    const QFileInfo archive(archivePath);
    const QFileInfo target(FileNames::find(dir, member));
    if (member.compare(archive.fileName(), Qt::CaseInsensitive) == 0
        || (target.exists() && target.canonicalFilePath() == archive.canonicalFilePath()))
        return QStringLiteral("it has the name of the archive itself");
    if (target.isDir())
        return QStringLiteral("a folder of that name is in the way");
    return QString();
}

// The members passed over, each with why, told once at the end.
struct LeftOut {
    QStringList lines;
    int count = 0;

    static constexpr int MaxNamed = 20;

    void add(const QString &member, const QString &reason)
    {
        if (++count <= MaxNamed)
            lines << (member.isEmpty() ? QStringLiteral("(a file without a name)") : member) + QStringLiteral(": ")
                         + reason;
    }

    void tell(App &app, const QString &archiveName, const QString &stem) const
    {
        if (count == 0)
            return;
        QString text = QStringLiteral("These files of the archive ") + archiveName
                       + QStringLiteral(" were left out:\r\r") + lines.join(QLatin1Char('\r'));
        if (count > MaxNamed)
            text += QStringLiteral("\rand ") + QString::number(count - MaxNamed) + QStringLiteral(" more");
        text += QStringLiteral("\r\rOnly the files of team ") + stem
                + QStringLiteral(" were unpacked; no other file in the folder was changed.");
        app.prompts().msgBox(text, Mb::OK | Mb::Exclamation);
    }
};

// The members unpacked so far: each written whole into a staging folder beside the files they
// replace, and put in place together with the others, so that a failure leaves every old file
// as it was. The staging folder, made with the first member, goes with the object, and with it
// every file not put in place.
class Unpacked {
public:
    explicit Unpacked(const QString &dir) : m_dir(dir) {}

    bool isOpen() const { return m_out.isOpen(); }

    // Whether the member's file is there, on the disk or among those unpacked.
    bool exists(const QString &member) const
    {
        return FileNames::existsNoCase(m_dir, member) || !pending(member).isEmpty();
    }

    // Starts the member's file, for the file of its name in any letter case: the one on the
    // disk, else one unpacked before it, else a new one spelled as the member.
    void openOrThrow(const QString &member)
    {
        m_target = pending(member);
        if (m_target.isEmpty())
            m_target = FileNames::find(m_dir, member);
        if (!m_staging)
            m_staging = std::make_unique<QTemporaryDir>(m_dir + QStringLiteral("~unpack-XXXXXX"));
        if (!m_staging->isValid())
            throw RunError(FileNames::errorNumber(QFileDevice::OpenError, m_target, true), m_target);
        m_out.openOrThrow(staged(m_target));
    }

    void writeLine(const QString &line) { m_out.writeLine(line); }

    // The member being written goes unplaced: its file is dropped.
    void dropOpen() { m_out.cancel(); }

    // The member's file written whole, waiting for its place; it takes the permissions of the
    // file it replaces.
    void finishOrThrow()
    {
        if (!m_out.isOpen())
            return;
        m_out.commitOrThrow();
        if (QFileInfo(m_target).isFile())
            QFile::setPermissions(staged(m_target), QFile::permissions(m_target));
        QString &target = m_targets[nameKey(m_target)];
        if (target.isEmpty()) {
            target = m_target;
            m_order << m_target;
        }
    }

    // An old member of the team in the folder that no member of the archive replaces: it goes
    // when the unpacked files take their places.
    void retire(const QString &path) { m_retired << path; }

    // Puts every finished file in place, together or none.
    FileStatus place()
    {
        m_out.cancel();
        std::vector<FamilyReplacement> members;
        for (const QString &target : std::as_const(m_order))
            members.push_back({staged(target), target});
        for (const QString &path : std::as_const(m_retired))
            members.push_back({QString(), path});
        m_retired.clear();
        m_targets.clear();
        m_order.clear();
        return members.empty() ? FileStatus() : ReplaceFileFamily(members);
    }

private:
    static QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
    static QString nameKey(const QString &path) { return nameOf(path).toCaseFolded(); }
    QString staged(const QString &target) const { return m_staging->filePath(nameOf(target)); }

    // The file of a member unpacked before under this name in any letter case; empty when none.
    QString pending(const QString &member) const { return m_targets.value(member.toCaseFolded()); }

    QString m_dir;
    std::unique_ptr<QTemporaryDir> m_staging;
    TextFileWriter m_out;
    QString m_target;                 // of the member being written
    QHash<QString, QString> m_targets; // the files the finished members replace, by folded name
    QStringList m_order;              // the same files, in the archive's order
    QStringList m_retired;            // old members that go
};

} // namespace

void mnuArchive_Click(App &app)
{
    if (app.prompts().msgBox(archiveIntroText(), Mb::OKCancel, QStringLiteral("Archive Team")) != Answer::OK)
        return;
    ShellState &shell = app.record<ShellState>();
    const TeamState &team = app.record<TeamState>();
    shell.WorkFolder = team.DataFolder;
    // An error asks again from the choice of the team; the user leaves through a Cancel.
    for (;;) {
        try {
            SetGeneralStatusLine(app, QStringLiteral("Select Team to Make an Archive File From"));
            QString name;
            if (TeamIsOpen(app)) {
                name = team.TeamFileName;
            } else {
                FileChooserRequest request;
                request.Folder = shell.WorkFolder;
                request.FolderIsWorkFolder = true;
                request.Pattern = QStringLiteral("*.TM");
                request.Title = QStringLiteral("Select Team or File for Archive");
                ShowOpenDialog(app, request);
                if (request.Cancelled != 0)
                    return;
                name = request.FileName;
                shell.WorkFolder = request.Folder;
            }
            dropSlash(shell.WorkFolder);
            const QString stem = archiveStem(name);
            if (stem.isEmpty()) {
                invalidFileType(app);
                return;
            }
            const QString question = QStringLiteral("Ok to make an archive file of team ") + stem
                                     + QStringLiteral(".tm to ")
                                     + FileNames::join(shell.WorkFolder, stem + QStringLiteral(".ar"));
            if (app.prompts().msgBox(question, Mb::OKCancel) != Answer::OK)
                return;
            SetGeneralStatusLine(app, QStringLiteral("Archiving Team: Please Wait..."));
            shell.session.OtherDriveBackupPath = shell.WorkFolder;
            app.mainmenu().menuBackupA[2]->setTag(shell.WorkFolder);
            WriteTeamArchive(app, name, shell.WorkFolder);
            return;
        } catch (const RunError &e) {
            ReportRunError(app, e.number());
        }
    }
}

bool WriteTeamArchive(App &app, QString &fileName, QString &folder)
{
    dropSlash(folder);
    const QString stem = archiveStem(fileName);
    if (stem.isEmpty()) {
        invalidFileType(app);
        return false;
    }
    const QString dir = FileNames::withSlash(folder);
    const QString archivePath = dir + stem + QStringLiteral(".ar");

    // A damaged team or career file (no bytes, or random ones) would make an archive that
    // replaces the one there, which may be whole: nothing is written.
    for (const QString &suffix : {QStringLiteral(".tm"), QStringLiteral(".CAR")}) {
        const QString path = FileNames::find(dir, stem + suffix);
        if (!TeamFile::isDamaged(path))
            continue;
        app.prompts().msgBox(QStringLiteral("Problem with file ") + path
                                 + QStringLiteral("\r\rThe file is damaged, so no archive was made."),
                             Mb::OK | Mb::Exclamation);
        return false;
    }
    ProgressGuard progress{app};
    ShowProgress(app, 0, 1, stem);
    TextFileReader teamFile;
    teamFile.openOrThrow(FileNames::find(dir, stem + QStringLiteral(".tm")));
    ShowProgress(app, 5, 1, teamFile.path());
    TextFileWriter out;
    out.openOrThrow(archivePath);
    // Listed after the team file opened, so the members are those on disk now.
    const TeamFamily family(dir, stem);

    // The members packed when the user cancels still make a well-formed archive.
    const auto keepPartial = [&] {
        if (!out.commit())
            ReportRunError(app, out.errorNumber());
        return false;
    };

    try {
        const int teamLines = copyMember(teamFile, out, stem + QStringLiteral(".tm"));
        teamFile.close();

        int found = 0;
        const auto &players = family.playerFiles();
        for (auto it = players.cbegin(); it != players.cend() && it.key() <= TeamRecordLimit - 2; ++it) {
            if (CancelConfirmed(app))
                return keepPartial();
            ++found;
            ShowProgress(app, qMin(80, 5 + 80 * found / qMax(1, teamLines)), 1, it.value());
            copyMember(it.value(), out, stem + QLatin1Char('.') + QString::number(it.key()));
        }

        struct Side {
            const char *suffix;
            const char *member;
            int percent;
            bool namedAsBackup;
        };
        static const Side sides[] = {
            {".gam", ".GAM", 90, true},
            {".car", ".car", 90, true},
            {".def", ".def", 90, true},
            {".lud", ".lud", 95, false},
        };
        for (const Side &side : sides) {
            const QString path = family.path(QLatin1String(side.suffix));
            if (path.isEmpty())
                continue;
            ShowProgress(app, side.percent, 1, side.namedAsBackup ? QStringLiteral("Backing up ") + path : path);
            copyMember(path, out, stem + QLatin1String(side.member));
        }

        for (auto it = family.worksheets().cbegin(); it != family.worksheets().cend(); ++it) {
            if (CancelConfirmed(app))
                return keepPartial();
            ++found;
            ShowProgress(app, qMin(80, 5 + 80 * found / 100), 1, it.value());
            copyMember(it.value(), out, stem + QStringLiteral(".L") + QString::number(it.key()));
        }
    } catch (const RunError &e) {
        out.cancel();
        ReportRunError(app, e.number());
        return false;
    }

    // Written before the success is told.
    if (!out.commit()) {
        ReportRunError(app, out.errorNumber());
        return false;
    }
    ShowProgress(app, 100, 0, QStringLiteral(" complete"));
    app.prompts().msgBox(archiveCompleteText(archivePath), Mb::OK | Mb::Information);
    SetGeneralStatusLine(app, QStringLiteral(" Complete"));
    return true;
}

bool UnarchiveTeam(App &app, QString &fileName, QString &folder, QString *teamFile)
{
    dropSlash(folder);
    if (archiveStem(fileName).isEmpty()) {
        invalidFileType(app);
        return false;
    }
    // A full path with no folder unpacks beside itself; never into the process's own folder.
    QString shown = folder;
    QString name = fileName;
    if (shown.isEmpty()) {
        const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            shown = fileName.left(slash);
            name = fileName.mid(slash + 1);
            if (shown.isEmpty())
                shown = QStringLiteral("/");
        } else {
            shown = app.record<ShellState>().LaunchFolder;
            dropSlash(shown);
        }
    }
    const QString dir = FileNames::withSlash(shown);
    const QString stem = name.contains(QLatin1Char('.')) ? name.left(name.indexOf(QLatin1Char('.'))) : name;

    ProgressGuard progress{app};
    ShowProgress(app, 0, 1, stem);
    TextFileReader in;
    Unpacked unpacked(dir);
    LeftOut leftOut;
    QString teamMember, teamStem;
    QSet<QString> named; // every member the archive names, case-folded
    bool teamFileThere = false;
    try {
        const QString archivePath = FileNames::find(dir, name);
        teamMember = teamMemberOrThrow(archivePath);
        teamStem = teamStemOf(teamMember);
        if (teamStem.isEmpty()) {
            app.prompts().msgBox(QStringLiteral("No file of the archive ") + name
                                     + QStringLiteral(" was unpacked: it holds no team file."),
                                 Mb::OK | Mb::Exclamation);
            return false;
        }
        // An archive renamed since it was written ("lions (1).ar" holding "lions") unpacks over
        // a team the open has not claimed, which another copy of the program may hold open.
        if (teamStem.compare(stem, Qt::CaseInsensitive) != 0
            && RefuseTeamOpenElsewhere(app, dir, teamMember,
                                       QStringLiteral("Unpacked beneath it, the archive would be written over at "
                                                      "that copy's next save.")))
            return false;
        in.openOrThrow(archivePath);
        bool writingTeamFile = false;
        QString openMember;
        int replaced = 0, teamLines = 0;
        while (!in.atEnd()) {
            const QString line = in.readLineOrThrow();
            if (line.startsWith(MemberStart)) {
                unpacked.finishOrThrow();
                const QString member = memberNameOf(line);
                named.insert(member.toCaseFolded());
                // Its lines are passed over with it.
                if (const QString refusal = refusalOf(dir, member, in.path(), teamStem); !refusal.isEmpty()) {
                    leftOut.add(member, refusal);
                    continue;
                }
                const bool teamFile = member.compare(teamMember, Qt::CaseInsensitive) == 0;
                if (teamFile)
                    teamFileThere = teamFileThere || FileNames::existsNoCase(dir, member);
                else if (unpacked.exists(member))
                    ++replaced;
                ShowProgress(app, qMin(100, 100 * replaced / (teamLines + 5)), 1,
                             QStringLiteral("Un-Archiving File: ") + member);
                unpacked.openOrThrow(member);
                openMember = member;
                writingTeamFile = teamFile;
            } else if (trimBlanks(line) == MemberEnd) {
                unpacked.finishOrThrow();
            } else if (unpacked.isOpen()) {
                unpacked.writeLine(line);
                if (writingTeamFile)
                    ++teamLines;
            }
        }
        // A member the archive ends in, without its end line, was cut short (a mail or a copy
        // that stopped part way): it is left out, so that it takes no whole file's place.
        if (unpacked.isOpen()) {
            unpacked.dropOpen();
            leftOut.add(openMember, QStringLiteral("the archive ends inside it, so it is not complete"));
            if (writingTeamFile)
                teamFileThere = false;
        }
        in.close();
    } catch (const RunError &e) {
        // Nothing of the archive replaces anything then: the new files go.
        ReportRunError(app, e.number());
        return false;
    }

    // One question covers every member, asked before any of them takes its place; No keeps
    // every file as it was, and the open goes on with the team already there.
    if (teamFileThere) {
        const QString question = QStringLiteral("A team file with the same name already exists in the directory ")
                                 + shown + QStringLiteral("\r\rDo you want to overwrite ") + dir + teamMember;
        if (app.prompts().msgBox(question, Mb::YesNo, QStringLiteral("Replace existing file with Archive version"))
            != Answer::Yes) {
            if (teamFile)
                *teamFile = teamMember;
            return true;
        }
        // The team there is replaced whole: its members of the kinds an archive holds that this
        // archive does not name (last season's game list, worksheets, player stat files, career
        // rows beside this season's roster) go, so none of them joins the unpacked team.
        for (const TeamFamily::Member &m : TeamFamily(dir, teamStem).members()) {
            const QFileInfo file(m.path);
            if ((file.isFile() || file.isSymLink()) && ArchiveMembers::isTeamMember(teamStem, file.fileName())
                && !named.contains(file.fileName().toCaseFolded()))
                unpacked.retire(m.path);
        }
    }
    const FileStatus placed = unpacked.place();
    if (!placed) {
        ReportRunError(app, placed.number);
        return false;
    }
    ShowProgress(app, 100, 0, QStringLiteral(" complete"));
    leftOut.tell(app, name, teamStem);
    if (teamFile)
        *teamFile = teamMember;
    return true;
}
