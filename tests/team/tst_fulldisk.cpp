#include "teamfixture.h"

#include "shell/reportrunerror.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"
#include "team/saveteam.h"
#include "team/teambackup.h"
#include "team/teamcommands.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace {

using Files = QMap<QString, QByteArray>;

QString bare(QString folder)
{
    folder.chop(1);
    return folder;
}

// A small file system of its own over a folder, for as long as this lives.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : m_folder(folder)
    {
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
        if (!m_mounted)
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Takes up every byte left with a file of its own.
    void fill()
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            qFatal("no filler");
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        // What a partly written last page left.
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {
        }
    }
    void makeRoom() { QFile::remove(m_folder + QStringLiteral("/filler")); }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};

Files contents(const QString &folder)
{
    Files all;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.fileName() != QLatin1String("filler"))
            all.insert(entry.fileName(), entry.isDir() ? QByteArray("<folder>") : readBytes(entry.filePath()));
    return all;
}

bool toldFailure(TestApp &t)
{
    for (const QString &text : t.prompts().unscripted())
        if (!text.contains(QLatin1String("Complete")))
            return true;
    return false;
}

#define MOUNT_OR_SKIP(disk)                                                                                    \
    if (!(disk).mounted())                                                                                     \
        QSKIP(qPrintable(QStringLiteral("this machine does not let the test mount a small file system: ")      \
                         + (disk).why()));

} // namespace

// Saving, renaming and backing up onto a disk with no room left: the files stay as they were,
// the user is told, and once there is room again the same command goes through.
class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void teamSave()
    {
        TestApp t;
        SmallDisk disk(bare(t.dataFolder()));
        MOUNT_OR_SKIP(disk);
        t.prompts().setLenient(true);
        frmTeamsOpen &w = openLions(t);
        const Files before = contents(t.dataFolder());
        disk.fill();

        w.txtTeam.setText(QStringLiteral("Lions FC"));
        SavePlayerRecord(t.app());
        QCOMPARE(contents(t.dataFolder()), before);
        QVERIFY(toldFailure(t));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));

        disk.makeRoom();
        SaveTeamFile(t.app());
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        QVERIFY(readBytes(t.dataFolder() + "lions.tm").startsWith("Lions FC"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), before.value("lions.tm"));
    }

    // The team window's list of positions cannot be made on a disk with no room: it says so,
    // and the rest of the set-up is left out (the labels keep their designed captions, though
    // fonts.dat holds others); the window still opens.
    void positionListThatCannotBeCreatedEndsTheSetUp()
    {
        TestApp t;
        SmallDisk disk(bare(t.dataFolder()));
        MOUNT_OR_SKIP(disk);
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/teamwindow/fonts_full.dat"), t.launchFolder() + "fonts.dat"));
        disk.fill();
        t.prompts().answerMsg(Answer::OK, "Could not create the file " + t.dataFolder() +
                                              "position.dat. Please check disk path and write permissions");
        team(t).DataFolder = t.dataFolder();
        shell(t).LaunchFolder = t.launchFolder();
        frmTeamsOpen &w = t.app().window<frmTeamsOpen>();
        QCOMPARE(w.cmbPosition.ListCount(), 0);
        QStringList captions;
        for (const auto &label : w.lblTeam)
            captions << label->Caption();
        QCOMPARE(captions, QStringList({"Name", "Number", "Address", "City", "State", "Zip", "Phone ", "Position", "Grade",
                                        "Age", "Height", "Notes", "Category 1", "Category 2", "Date of Birth"}));
        QVERIFY(!t.app().mainmenu().menuFile[2]->Visible());
        QVERIFY(w.subWindow());
    }

    // New Team on a disk with no room names the disk's trouble, not the name: told "Bad DOS file
    // name", the user went on trying other names. Once there is room the same name makes the team.
    void newTeam()
    {
        TestApp t;
        startUpInDataFolder(t);
        const QString folder = t.dataFolder() + "season/";
        QVERIFY(QDir().mkpath(folder));
        SmallDisk disk(bare(folder));
        MOUNT_OR_SKIP(disk);
        disk.fill();

        t.prompts().answerSave(folder + "tigers");
        t.prompts().answerMsg(Answer::OK, RunErrorText(RunError::DiskFull));
        t.prompts().answerSave(QString()); // the dialog comes back; Cancel
        menuNew_Click(t.app());
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!t.prompts().messages().join('\n').contains(QLatin1String("Bad DOS file name")));
        QCOMPARE(contents(folder), Files());
        QVERIFY(!TeamIsOpen(t.app()));

        disk.makeRoom();
        t.prompts().answerSave(folder + "tigers");
        menuNew_Click(t.app());
        QCOMPARE(readBytes(folder + "tigers.tm"), QByteArray("|2026|\r\n|||\r\n"));
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("tigers.tm"));
    }

    void rename()
    {
        TestApp t;
        SmallDisk disk(bare(t.dataFolder()));
        MOUNT_OR_SKIP(disk);
        t.prompts().setLenient(true);
        openLions(t);
        const Files before = contents(t.dataFolder());
        disk.fill();

        t.prompts().answerInput(QStringLiteral("cubs"), QStringLiteral("Enter a New Team Filename"));
        t.app().record<ConfirmReplaceScript>().steps.push_back([](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));
        mnuRename_Click(t.app());

        // A rename takes no room: the whole family has its new names, nothing else changed.
        Files renamed;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            renamed.insert(it.key().startsWith(QLatin1String("lions.")) ? "cubs" + it.key().mid(5).toLower() : it.key(),
                           it.value());
        QCOMPARE(contents(t.dataFolder()), renamed);
        QVERIFY(t.prompts().unscripted().isEmpty());
        QCOMPARE(team(t).TeamFileName, QStringLiteral("cubs.tm"));
    }

    void backupOntoAFullDisk()
    {
        TestApp t;
        QDir().mkpath(t.dataFolder() + "backup");
        SmallDisk disk(t.dataFolder() + "backup");
        MOUNT_OR_SKIP(disk);
        t.prompts().setLenient(true);
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        const QString target = t.dataFolder() + "backup";
        QFile::copy(OpenTeamFixtures + "empty.tm", target + "/lions.tm"); // an older backup
        {
            // Older than the team in fact, or the newer-file question comes whenever the copy
            // lands on a later clock tick than the team.
            QFile old(target + "/lions.tm");
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        const Files before = contents(target);
        disk.fill();

        const auto backUp = [&] {
            t.prompts().answerOpen(t.dataFolder() + "lions.tm");
            t.prompts().answerSave(target + "/lions.tm");
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: "));
            t.app().record<ConfirmReplaceScript>().steps.push_back(
                [](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Backing up Complete!"));
            BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        };
        backUp();
        QCOMPARE(contents(target), before);
        QVERIFY(toldFailure(t));

        disk.makeRoom();
        t.prompts().dropAnswers();
        t.app().record<ConfirmReplaceScript>().steps.clear();
        const int toldBefore = int(t.prompts().unscripted().size());
        backUp();
        QCOMPARE(int(t.prompts().unscripted().size()), toldBefore);
        QCOMPARE(readBytes(target + "/lions.tm"), readBytes(t.dataFolder() + "lions.tm"));
        QCOMPARE(readBytes(target + "/lions.CAR"), readBytes(t.dataFolder() + "lions.CAR"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFullDisk)
#include "tst_fulldisk.moc"
