#include "teamfixture.h"

#include "apprun.h"
#include "team/backupmenu.h"
#include "team/deleteteam.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"
#include "team/saveteam.h"
#include "team/teamarchive.h"
#include "team/teambackup.h"
#include "team/teamclose.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture team open in the team window, the prompts lenient: a box nobody scripted is a
// message to the user.
class TeamRun : public AppRun {
public:
    enum class Opened { Yes, No };
    explicit TeamRun(Opened opened = Opened::Yes)
    {
        if (opened == Opened::Yes) {
            openLions(m_t);
        } else {
            startUpInDataFolder(m_t);
            placeLions(m_t.dataFolder());
        }
    }
    QString root() const override { return m_t.dataFolder(); }
    QList<QPair<QString, QString>> previousCopies() const override
    {
        return {{QStringLiteral("lions.bak"), QStringLiteral("lions.tm")},
                {QStringLiteral("lions.CAK"), QStringLiteral("lions.CAR")}};
    }
};

// Team changes saved: the team file and the career file with their previous copies.
class TeamSave : public TeamRun {
public:
    void act() override
    {
        liveWindow(m_t).txtTeam.setText(QStringLiteral("Lions FC"));
        SavePlayerRecord(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).flags.TeamChangedFlag == QLatin1String("Y"); }
};

// A new player saved: his stat file is made, the team holds him until it is saved.
class PlayerAdd : public TeamRun {
public:
    void act() override
    {
        frmTeamsOpen &w = liveWindow(m_t);
        w.cmdAddPlayer_Click();
        w.txtName.setText(QStringLiteral("Zed Zulu"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Zed Zulu>"));
        SavePlayerRecord(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).flags.PlayerEditedFlag == QLatin1String("Y"); }
};

// Rename Team: every file of the family under the new name, or every one under the old.
class Rename : public TeamRun {
public:
    void act() override
    {
        m_t.prompts().answerInput(QStringLiteral("cubs"), QStringLiteral("Enter a New Team Filename"));
        m_t.app().record<ConfirmReplaceScript>().steps.push_back(
            [](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));
        mnuRename_Click(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).TeamFileName == QLatin1String("lions.tm"); }
};

// Delete Team, of a team that is not open.
class Delete : public TeamRun {
public:
    Delete() : TeamRun(Opened::No) {}
    void act() override
    {
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to DELETE the team file"));
        int answer = 0;
        QString folder = m_t.dataFolder();
        DeleteTeam(m_t.app(), answer, QStringLiteral("lions.tm"), folder);
    }
};

using Files = QMap<QString, QByteArray>;

// A small team with one member of each kind a backup copies: the team file, a player's stat
// file, the game list (one game) with its worksheet, the career file, a pick list and the
// backup counter.
const Files Eagles{
    {"eagles.tm", "Eagles|2026|1\r\n|1\r\nAl Jones|1||QB\r\n"},
    {"eagles.1", "1|stats of Al\r\n"},
    {"eagles.gam", "g1a\r\ng1b\r\ng1c\r\n"},
    {"eagles.l1", "worksheet 1\r\n"},
    {"eagles.CAR", "Career Database\r\n\r\n|\r\n"},
    {"eagles.bks", " 0 games: 1/1/2026 9:00:00 AM to /old next@   5\r\n"},
    {"types.dat", "League\r\n"},
};

// An older copy of the team: some of its members, each with other bytes, the team file dated
// before the team's own, so that replacing it asks for nothing but the confirmation.
const Files OlderEagles{
    {"eagles.tm", "Eagles|2025|1\r\n"},
    {"eagles.1", "1|old stats\r\n"},
    {"eagles.gam", "old\r\n"},
    {"eagles.bks", " 0 games: 1/1/2025 9:00:00 AM to /older next@   5\r\n"},
};

void put(const QString &folder, const Files &files)
{
    QDir().mkpath(folder);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(folder + it.key(), it.value());
}

void putOlder(const QString &folder)
{
    put(folder, OlderEagles);
    QFile f(folder + QStringLiteral("eagles.tm"));
    if (!f.open(QIODevice::ReadWrite)
        || !f.setFileTime(QDateTime(QDate(2025, 9, 1), QTime(8, 0)), QFileDevice::FileModificationTime))
        qFatal("cannot date the older team file");
}

// The folder the backup, restore and archive runs work in: the same path in every run, since
// a backup's counter line names its folder, and emptied for each. It lies in memory where the
// system has a folder for that: the failures come from the preloaded library all the same, and
// the hundreds of runs' syncs then cost nothing.
QString sweepFolder()
{
    static const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir home(QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                                  ? memory + QStringLiteral("/brindle-sweep-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/brindle-sweep-XXXXXX"));
    if (!home.isValid())
        qFatal("no folder for the sweep");
    return home.path() + QStringLiteral("/data/");
}

// Backup, restore and archive runs in the team's folder, the backup folder inside it, so that
// both are compared. A restore reopens the team as the program does; the settings store lies
// outside.
class FolderRun : public AppRun {
public:
    FolderRun()
    {
        QDir(sweepFolder()).removeRecursively();
        QDir().mkpath(sweepFolder());
        m_t.app().record<TeamState>().DataFolder = data();
        m_t.app().record<ShellState>().RecentTeam1 = data() + QStringLiteral("eagles.tm");
    }
    QString root() const override { return sweepFolder(); }

protected:
    static QString data() { return sweepFolder(); }
    static QString backupFolder() { return sweepFolder() + QStringLiteral("backup"); }
    void answerReplaceYes()
    {
        m_t.app().record<ConfirmReplaceScript>().steps.push_back(
            [](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
    }
};

// The folder backup into the backup folder over an older backup, the counter line written in
// both folders.
class FolderBackup : public FolderRun {
public:
    FolderBackup()
    {
        put(data(), Eagles);
        putOlder(backupFolder() + QLatin1Char('/'));
    }
    void act() override
    {
        m_t.prompts().answerOpen(data() + QStringLiteral("eagles.tm"));
        m_t.prompts().answerSave(backupFolder() + QStringLiteral("/eagles.tm"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: "));
        answerReplaceYes();
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Backing up Complete!"));
        BackupOrRestoreTeam(m_t.app(), BackupMode::Backup);
    }
};

// The restore of the backup folder's team over an older copy in the team's folder. The older
// copy was opened there before, so the team window's position list lies beside it: reopening
// the restored team only reads it, and every write of the run is the restore's own.
class Restore : public FolderRun {
public:
    Restore()
    {
        putOlder(data());
        writeFile(data() + QStringLiteral("position.dat"), "QB\r\nRB\r\n");
        put(backupFolder() + QLatin1Char('/'), Eagles);
    }
    void act() override
    {
        m_t.prompts().answerOpen(backupFolder() + QStringLiteral("/eagles.tm"));
        m_t.prompts().answerSave(data() + QStringLiteral("eagles.tm"));
        answerReplaceYes();
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Restore Complete!"));
        BackupOrRestoreTeam(m_t.app(), BackupMode::Restore);
    }
};

// The File menu's backup into a chosen folder holding an older backup.
class MenuBackup : public FolderRun {
public:
    MenuBackup()
    {
        put(data(), Eagles);
        putOlder(backupFolder() + QLatin1Char('/'));
    }
    void act() override
    {
        answerFileDialog(m_t, data(), QStringLiteral("eagles.tm"));
        m_t.prompts().answerFolder(backupFolder());
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to "));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
        cancelFileDialog(m_t); // the command again, when a failure starts it over
        menuBackupA_Click(m_t.app(), 0);
    }
};

// The File menu's restore of a backup into the team's folder, over an older copy.
class MenuRestore : public FolderRun {
public:
    MenuRestore()
    {
        putOlder(data());
        put(backupFolder() + QLatin1Char('/'), Eagles);
    }
    void act() override
    {
        answerFileDialog(m_t, backupFolder(), QStringLiteral("eagles.tm"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to replace team ?"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore eagles.tm"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
        cancelFileDialog(m_t);
        menuBackupA_Click(m_t.app(), 3);
    }
};

// Archive Team of a team chosen in the dialog, over an older archive.
class Archive : public FolderRun {
public:
    Archive()
    {
        put(data(), Eagles);
        writeFile(data() + QStringLiteral("eagles.ar"), "old archive\r\n");
    }
    void act() override
    {
        answerFileDialog(m_t, data(), QStringLiteral("eagles.tm"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("This command will create"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to make an archive file of team eagles.tm"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Archive Complete!"));
        cancelFileDialog(m_t);
        mnuArchive_Click(m_t.app());
    }
};

// An archive unpacked over the team of its name, after the Yes to replace it: members that
// replace old files (one in another letter case) and a member that is new.
class Unarchive : public FolderRun {
public:
    Unarchive()
    {
        put(data(), {{"eagles.tm", "Eagles|2025|1\r\n"}, {"eagles.1", "1|old stats\r\n"}, {"EAGLES.DEF", "OLD\r\n"}});
        writeFile(data() + QStringLiteral("eagles.ar"),
                  "Database File:eagles.tm\r\nEagles|2026|1\r\n|1\r\nDatabase File End:\r\n"
                  "Database File:eagles.1\r\n1|stats of Al\r\nDatabase File End:\r\n"
                  "Database File:eagles.GAM\r\ng1a\r\ng1b\r\ng1c\r\nDatabase File End:\r\n"
                  "Database File:eagles.def\r\nStat A\r\nDatabase File End:\r\n");
    }
    void act() override
    {
        m_t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to overwrite "));
        QString name = QStringLiteral("eagles.ar"), folder = data();
        UnarchiveTeam(m_t.app(), name, folder);
    }
};

// Closing the team with the backup reminder due and declined: the counter line moves on.
class ReminderDeclined : public TeamRun {
public:
    ReminderDeclined()
    {
        QByteArray games;
        for (int g = 1; g <= 8; ++g)
            games += "header|\r\nnotes\r\nlineup|\r\n";
        writeFile(m_t.dataFolder() + QStringLiteral("lions.gam"), games);
        writeFile(m_t.dataFolder() + QStringLiteral("lions.bks"), "0 Team was never backed up.  Next@  8\r\n");
    }
    void act() override
    {
        m_t.prompts().answerMsg(Answer::No, QStringLiteral(" 8 games ago"));
        CloseTeam(m_t.app());
    }
};

} // namespace

// Each save of the team's files and each copy of them (backup, restore, archive and unpacking),
// with every write, sync, rename, link and close it makes failed in turn.
class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("team save") << FaultSweep::maker<TeamSave>();
        QTest::newRow("player add and save") << FaultSweep::maker<PlayerAdd>();
        QTest::newRow("rename") << FaultSweep::maker<Rename>();
        QTest::newRow("delete") << FaultSweep::maker<Delete>();
        QTest::newRow("backup") << FaultSweep::maker<FolderBackup>();
        QTest::newRow("restore") << FaultSweep::maker<Restore>();
        QTest::newRow("menu backup") << FaultSweep::maker<MenuBackup>();
        QTest::newRow("menu restore") << FaultSweep::maker<MenuRestore>();
        QTest::newRow("archive") << FaultSweep::maker<Archive>();
        QTest::newRow("unarchive") << FaultSweep::maker<Unarchive>();
        QTest::newRow("backup reminder declined") << FaultSweep::maker<ReminderDeclined>();
    }
    void nothingLostNothingMisreported()
    {
        FAULTSWEEP_VERIFY_ROW();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFaultSaves)
#include "tst_faultsaves.moc"
