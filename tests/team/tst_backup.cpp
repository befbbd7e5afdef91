/*
 * Drives the team backup and restore commands through scripted dialogs, then checks the folders,
 * settings and status line they leave behind. A test builds its own TestApp, fills the data folder
 * with copies of a fixture team, queues the user's answers and then starts the command, which runs
 * to its end before the checks begin. The answers therefore have to be queued before the command
 * is called, in the order the user would meet the dialogs. Failure tests take a snapshot of the
 * target folder first and compare it with what is there afterwards, so a half-made copy or a
 * leftover staging folder shows up as a difference.
 */
#include "shell/frmabout.h"
#include "shell/frmcmndlg.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "shell/startpanelsettings.h"
#include "team/backupmenu.h"
#include "team/frmconfirmreplace.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teambackup.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// TEST_DATA_DIR is a string literal given by the build and is joined to "/backup" at compile time.
// Tests read from this folder and change copies of it, so one test cannot spoil the fixture for
// the next.
const QString Fixture = QStringLiteral(TEST_DATA_DIR "/backup");

// What the folder backup copies of the fixture team, the counter file written anew.
const QStringList FolderSet{"eagles.1",   "eagles.2",   "eagles.CAR", "eagles.bks",   "eagles.def",
                            "eagles.gam", "eagles.l1",  "eagles.l2",  "eagles.lud",   "eagles.tm",
                            "fields.dat", "opponent.dat", "types.dat", "weather.dat"};
// What the File menu's commands copy of it.
const QStringList MenuSet{"eagles.1",  "eagles.2",  "eagles.CAR", "eagles.def", "eagles.gam", "eagles.l1",
                          "eagles.l2", "eagles.tm", "fields.dat", "types.dat",  "weather.dat"};

// Takes the trailing slash off a folder such as dataFolder(), which ends in one. The helpers here
// add their own slash before a file name, and the commands' messages and settings are compared
// with folders written without it.
QString bare(const QString &folder)
{
    return QDir::cleanPath(folder);
}

// Makes the folder inside the data folder and returns its path without a trailing slash. mkpath()
// also succeeds when the folder is already there, so calling this for an existing folder does no
// harm.
QString makeFolder(TestApp &t, const QString &name)
{
    const QString path = t.dataFolder() + name;
    QDir().mkpath(path);
    return path;
}

// Lays the fixture's files over what the folder holds; files of other names stay. The folder has
// to exist already, since QFile::copy() does not create it.
void copyTeam(const QString &folder)
{
    for (const QString &name : QDir(Fixture).entryList(QDir::Files)) {
        // QFile::copy() refuses to overwrite, so a file of the same name has to go first.
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(Fixture + QLatin1Char('/') + name, folder + QLatin1Char('/') + name);
        // A copy takes over the permissions of its source. Without this, a read-only fixture would
        // give a team that the tests could not rewrite and the commands could not update.
        QFile::setPermissions(folder + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Replaces the file's whole content. It is opened without the Text flag, so "\r\n" reaches the
// disk as given and can be compared byte for byte. A QVERIFY2 that fails in a helper returns from
// the helper alone: the test is marked failed but runs on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// Call this after the last write to the file, because writing sets the modification time again.
void setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    // setFileTime() needs an open file. ReadWrite keeps the content, whereas WriteOnly alone would
    // empty the file.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Every entry of a folder, staging folders included.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Sorts as entries() does, by character code, so capitals come before small letters and
// "eagles.CAR" stands before "eagles.bks". FolderSet and MenuSet are written in that order and can
// be compared as they are; a list with names added to it has to pass through here first.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The expected bytes for a file that a command should have copied unchanged, or should have left
// alone.
QByteArray fixture(const QString &name)
{
    return readBytes(Fixture + QLatin1Char('/') + name);
}

// The fixture team in the data folder, the data folder set as a team's open would set it.
void prepare(TestApp &t)
{
    copyTeam(bare(t.dataFolder()));
    t.app().record<TeamState>().DataFolder = t.dataFolder();
    t.app().record<ShellState>().RecentTeam1 = t.dataFolder() + QStringLiteral("eagles.tm");
}

// The backup folder remembered in the settings. It is empty until a command records one, which is
// how the tests tell that a refused or failed backup saved nothing.
QString backupDir(TestApp &t)
{
    return t.app().settings().GetSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"), QStringLiteral("BackupDir"));
}

// The date of the last backup as the start panel keeps it, empty while no backup has been
// recorded. Restores are expected to leave it empty too.
QString lastBackup(TestApp &t)
{
    return StartPanelSettings::LastBackupDate(t.app().settings());
}

// The user's part of a folder backup up to the copy.
void scriptBackup(TestApp &t, const QString &target)
{
    // The three answers follow the command's course: the team file to copy, the folder to copy to
    // (given as a file name inside it), and the question naming both. The team is named there
    // without its extension, as the data folder followed by "eagles".
    t.prompts().answerOpen(t.dataFolder() + QStringLiteral("eagles.tm"));
    t.prompts().answerSave(target + QStringLiteral("/eagles.tm"));
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: ") + t.dataFolder()
                                          + QStringLiteral("eagles\r\rTo the folder: ") + target);
}

// Kept apart from scriptBackup() because a test may need a caution or an error between the
// question and the end, or expect no completion message at all.
void scriptBackupComplete(TestApp &t)
{
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Backing up Complete!\r\rUse Restore from Backup to move this team "
                                                     "to another computer."));
}

// The line a backup writes to the .bks file, with the time the test application is expected to
// report. For counterLine(2, "/x/bk", 7) it is " 2 games: 9/5/2026 1:00:00 PM to /x/bk next@   7"
// and CR LF; the leading blank and the three blanks before the last number belong to it.
QString counterLine(int games, const QString &target, int next)
{
    return QStringLiteral(" %1 games: 9/5/2026 1:00:00 PM to %2 next@   %3\r\n").arg(games).arg(target).arg(next);
}

// The fixture team in the data folder opened as File > Open Team opens it.
frmTeamsOpen &openEagles(TestApp &t)
{
    QString launch = t.launchFolder();
    // launchFolder() ends in a slash; the record gets the folder without it.
    launch.chop(1);
    t.app().record<ShellState>().LaunchFolder = launch;
    QString name = QStringLiteral("eagles.tm"), folder = t.dataFolder();
    OpenTeamFile(t.app(), name, folder);
    // The function returns a reference, so there is nothing to hand back when no window came up.
    // qFatal() then ends the whole run instead of letting the test go on with a null window.
    frmTeamsOpen *w = LiveTeamWindow(t.app());
    if (!w)
        qFatal("the fixture team did not open");
    return *w;
}

// Every entry of a folder with what it holds: a file's bytes, "<folder>" or "<link>".
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> all;
    // QDir leaves links to nothing out of a listing unless System is asked for, and the failure
    // tests put such links in place. The link test below has to come before the folder test and
    // the read, because both of those follow the link to what it points at.
    const QDir::Filters every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(every))
        all.insert(entry.fileName(), entry.isSymLink() ? QByteArray("<link>")
                                     : entry.isDir()   ? QByteArray("<folder>")
                                                       : readBytes(entry.filePath()));
    return all;
}

// An older backup of the team in `target`: every member unlike the team's own, its team file
// older than the source's.
void placeOlderBackup(const QString &source, const QString &target)
{
    // Copies the fixture first to get its file names, then overwrites each file with a text of its
    // own, "old eagles.gam" for the game list, so that a single replaced member is visible in
    // contents().
    copyTeam(target);
    for (const QString &name : QDir(target).entryList(QDir::Files))
        write(target + QLatin1Char('/') + name, "old " + name.toLatin1() + "\r\n");
    // The target's team file is dated four days before the source's, so a backup or restore over
    // it brings the replace window but not the caution about a newer file. The dates come after
    // the writes above, which would have reset them. Note that the source's team file is dated
    // here as well.
    setModified(target + QStringLiteral("/eagles.tm"), QDateTime(QDate(2026, 9, 1), QTime(8, 0)));
    setModified(source + QStringLiteral("/eagles.tm"), QDateTime(QDate(2026, 9, 5), QTime(12, 0)));
}

void answerReplaceYes(TestApp &t)
{
    // The step runs when the replace window comes up and presses its button 0, which is Yes;
    // button 1 is No. This window is scripted in a record of its own, so it takes no place in the
    // numbering of prompts().shown().
    t.app().record<ConfirmReplaceScript>().steps.push_back([](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
}

// Puts a folder, or a link to nothing, where a file of that name was.
void putInTheWay(const QString &path, bool folder)
{
    // A folder or a link cannot be made while a file of that name exists. The result is not
    // checked, because the name may be free already. The link points to the same path with ".gone"
    // added, which does not exist.
    QFile::remove(path);
    QVERIFY(folder ? QDir().mkdir(path) : QFile::link(path + QStringLiteral(".gone"), path));
}

// The user's part of a restore from `backup` into `target` up to the copy.
void scriptRestore(TestApp &t, const QString &backup, const QString &target)
{
    // A restore asks no "Ok to" question after its two dialogs, unlike a backup, so these two
    // answers take it as far as the copy, or as far as the replace window when the target already
    // holds the team.
    t.prompts().answerOpen(backup + QStringLiteral("/eagles.tm"));
    t.prompts().answerSave(target + QStringLiteral("/eagles.tm"));
}

// A failure was told: the error report of that number, and the status line naming it; nothing
// said "Complete".
void verifyToldFailure(TestApp &t, int number, const QString &named)
{
    bool reported = false;
    // Goes through what was shown, dialogs included: a text with "Complete" fails at once, and one
    // entry must carry both the title and the text of the expected error number. On failure the
    // messages are printed, joined by bars, to show what came instead.
    for (const ScriptedPrompts::Shown &shown : t.prompts().shown()) {
        QVERIFY2(!shown.text.contains(QLatin1String("Complete")), qPrintable(shown.text));
        reported = reported || (shown.title == RunErrorTitle(number) && shown.text == RunErrorText(number));
    }
    QVERIFY2(reported, qPrintable(t.prompts().messages().join(QLatin1Char('|'))));
    // `named` is the path of the file at fault followed by ": ", so the start of the status line
    // is compared and the wording after it is left open. The progress box must be gone as well,
    // since a failure ends the copy too.
    QVERIFY2(GeneralStatusLine(t.app()).startsWith(named), qPrintable(GeneralStatusLine(t.app())));
    QVERIFY(!t.app().window<frmStatus>().isVisible());
}

// Presses the progress box's Cancel the first time the copy lets the event loop run.
void pressCancelDuringTheCopy(TestApp &t)
{
    frmStatus &box = t.app().window<frmStatus>();
    // The queued connection puts the click into the event queue, to be delivered once events are
    // processed; a direct call would press Cancel before the command had begun. Call it before the
    // command, which does not return until the copy is over.
    QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
}
} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills a table for the
// function of the same name, which then runs once for each row and reads its columns with QFETCH
// by name and exact type.
class TestBackup : public QObject {
    Q_OBJECT
private slots:
    // Follows a first backup from the dialogs to the records it leaves: the file set, the counter
    // line, the settings, the menu and the status line.
    void folderBackupCopiesTheTeamAndRecordsIt()
    {
        TestApp t;
        prepare(t);
        // The test does not create this folder; the command has to do it before the save dialog
        // opens.
        const QString target = bare(t.dataFolder()) + QStringLiteral("/backup");
        scriptBackup(t, target);
        scriptBackupComplete(t);
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);

        // The default folder was made for the dialog; the team's file set, nothing more.
        QCOMPARE(entries(target), FolderSet);
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.tm")), fixture(QStringLiteral("eagles.tm")));
        // Six lines, three to a game, make the two games of the counter line below.
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.gam")), QByteArray("g1a\r\ng1b\r\ng1c\r\ng2a\r\ng2b\r\ng2c\r\n"));
        QCOMPARE(readBytes(target + QStringLiteral("/opponent.dat")), fixture(QStringLiteral("opponent.dat")));

        // Two games and the default interval of 5 put the next reminder at 2 + 5 = 7. The same
        // line must stand in the backup and in the team's own folder, so that a restored team
        // carries on with the same count.
        const QByteArray counter = counterLine(2, target, 7).toLatin1();
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.bks")), counter);
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("eagles.bks")), counter);
        QCOMPARE(backupDir(t), target);
        QCOMPARE(lastBackup(t), QStringLiteral("9/5/2026"));
        // The folder backup also sets the path that the File menu's Other Drive command offers, in
        // the session record and as the tag of that menu entry.
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, target);
        QCOMPARE(t.app().mainmenu().menuBackupA[2]->Tag(), target);
        QCOMPARE(t.app().record<ShellState>().WorkFolder, bare(t.dataFolder()));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Backing up  Complete"));
        QVERIFY(!t.app().window<frmStatus>().isVisible());
        // The question before the copy and the completion message; a third would mean an
        // unexpected warning.
        QCOMPARE(t.prompts().messages().size(), 2);
    }

    // The backup folder remembered from the last time is gone (its stick taken out): the start
    // panel's Backup and Restore open their dialogs in the data folder's backup folder, as on
    // first use. They opened in the team's own folder, where Save only brought "You cannot
    // backup to the current drive".
    void aRememberedBackupFolderThatIsGone_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("Backup Existing Team") << false;
        QTest::newRow("Restore from Backup") << true;
    }
    void aRememberedBackupFolderThatIsGone()
    {
        QFETCH(bool, restore);
        TestApp t;
        prepare(t);
        // Just a name: the folder is never made, so the saved setting points to nothing, as with a
        // stick that was taken out.
        const QString gone = t.dataFolder() + QStringLiteral("stick");
        QVERIFY(t.app().settings().SaveSetting(QStringLiteral("KVMR11"), QStringLiteral("Defaults"),
                                               QStringLiteral("BackupDir"), gone));
        const QString backupFolder = bare(t.dataFolder()) + QStringLiteral("/backup");
        if (restore) {
            // The folder has to exist before copyTeam() can fill it. In the backup case it is left
            // to the command, which must create it for its save dialog.
            makeFolder(t, QStringLiteral("backup"));
            copyTeam(backupFolder);
            // An empty answer cancels the dialog. The restore ends there, which is enough, since
            // the test is about the folder the dialog started in.
            t.prompts().answerOpen(QString());
        } else {
            t.prompts().answerOpen(t.dataFolder() + QStringLiteral("eagles.tm"));
            t.prompts().answerSave(backupFolder + QStringLiteral("/eagles.tm"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: "));
            scriptBackupComplete(t);
        }
        frmAbout &panel = t.app().window<frmAbout>();

        (restore ? panel.cmdRestore : panel.cmdBackup)[0]->userClick();

        QCOMPARE(t.prompts().pending(), 0);
        // A restore picks the backup in its Open dialog, a backup picks the target in its Save
        // dialog. The loop looks at that kind alone, because a backup's Open dialog is for the
        // team and starts elsewhere for good reason.
        const ScriptedPrompts::Kind where = restore ? ScriptedPrompts::Kind::Open : ScriptedPrompts::Kind::Save;
        QString started;
        for (const ScriptedPrompts::Shown &shown : t.prompts().shown())
            if (shown.kind == where)
                started = shown.dialog.folder;
        QCOMPARE(bare(started), backupFolder);
        // The missing folder must not be created again on the way. After a backup the setting has
        // moved on to the folder really used.
        QVERIFY(!QFileInfo::exists(gone));
        if (!restore) {
            QCOMPARE(readBytes(backupFolder + QStringLiteral("/eagles.tm")), fixture(QStringLiteral("eagles.tm")));
            QCOMPARE(backupDir(t), backupFolder);
        }
    }

    // The second Backup Existing Team of a team unchanged since the first, into the same folder,
    // asks the replace question only: the copy keeps the team file's own time. Dated by the
    // backup, the copy looked newer than the team, and every such backup brought "ARE YOU SURE
    // YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?".
    void aSecondBackupOfTheSameTeamIsNoNewerFile()
    {
        TestApp t;
        prepare(t);
        // A time before the test application's date, so a copy stamped with the time of the backup
        // could not be mistaken for one that kept the file's own time.
        const QDateTime saved(QDate(2026, 9, 1), QTime(8, 0));
        setModified(t.dataFolder() + QStringLiteral("eagles.tm"), saved);
        const QString target = makeFolder(t, QStringLiteral("bk"));
        frmAbout &panel = t.app().window<frmAbout>();
        scriptBackup(t, target);
        scriptBackupComplete(t);
        panel.cmdBackup[1]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        // The first copy already carries the source's time. The second run then compares two equal
        // times, and equal is not newer.
        QCOMPARE(QFileInfo(target + QStringLiteral("/eagles.tm")).lastModified(), saved);

        // The target now holds the team, so this run needs an answer for the replace window as
        // well. No answer is queued for a caution.
        scriptBackup(t, target);
        answerReplaceYes(t);
        scriptBackupComplete(t);
        panel.cmdBackup[1]->userClick();

        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!t.prompts().messages().join(QLatin1Char('|')).contains(QLatin1String("NEWER FILE")));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.tm")), fixture(QStringLiteral("eagles.tm")));
        QCOMPARE(QFileInfo(target + QStringLiteral("/eagles.tm")).lastModified(), saved);
    }

    // A game takes three lines of the game list, and the next reminder is the number of games plus
    // the interval. 36 lines give 12 games and 12 + 5 = 17; 6 lines with interval 3 give 2 games
    // and 2 + 3 = 5; no list gives 0 games and 0 + 5 = 5.
    void counterAndWorksheets_data()
    {
        QTest::addColumn<int>("gameLines"); // -1: no game list
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QStringList>("worksheets");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("counterStart");
        QTest::addColumn<QString>("counterEnd");
        QTest::newRow("no game list") << -1 << "5" << QStringList{"eagles.l1"} << QStringList{} << " 0 games: "
                                      << " next@   5";
        // Worksheets are looked for up to the number of lines, not of games: number 36 is copied
        // although there are 12 games, and 37 is left behind. The missing numbers in between do
        // not end the search.
        QTest::newRow("36 lines: 12 games, worksheets 1 to 36 tried")
            << 36 << "5" << QStringList{"eagles.l1", "eagles.l12", "eagles.l36", "eagles.l37"}
            << QStringList{"eagles.l1", "eagles.l12", "eagles.l36"} << " 12 games: " << " next@   17";
        // An interval of 0 counts as the default 5, so 2 games give 2 + 5 = 7. The text "abc" in
        // the next row ends the same way.
        QTest::newRow("interval 0") << 6 << "0" << QStringList{} << QStringList{} << " 2 games: " << " next@   7";
        QTest::newRow("interval not a number") << 6 << "abc" << QStringList{} << QStringList{} << " 2 games: "
                                               << " next@   7";
        QTest::newRow("interval 3") << 6 << "3" << QStringList{} << QStringList{} << " 2 games: " << " next@   5";
    }
    void counterAndWorksheets()
    {
        QFETCH(int, gameLines);
        QFETCH(QString, interval);
        QFETCH(QStringList, worksheets);
        QFETCH(QStringList, copied);
        QFETCH(QString, counterStart);
        QFETCH(QString, counterEnd);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        // The fixture brings two worksheets and a game list of its own. They go first, so that
        // what is copied depends on the row alone.
        QFile::remove(data + QStringLiteral("/eagles.l1"));
        QFile::remove(data + QStringLiteral("/eagles.l2"));
        QFile::remove(data + QStringLiteral("/eagles.gam"));
        // With -1 the file stays missing, which is a different case from an empty list.
        if (gameLines >= 0) {
            QByteArray lines;
            for (int i = 1; i <= gameLines; ++i)
                lines += "line " + QByteArray::number(i) + "\r\n";
            write(data + QStringLiteral("/eagles.gam"), lines);
        }
        for (const QString &name : worksheets)
            write(data + QLatin1Char('/') + name, "sheet\r\n");

        // The open start panel's box gives the interval, and shows the date.
        frmAbout &panel = t.app().window<frmAbout>();
        // Typed before the backup starts, because the command takes the interval from the box of
        // the open panel.
        panel.txtBackup.setText(interval);

        const QString target = makeFolder(t, QStringLiteral("bk"));
        scriptBackup(t, target);
        scriptBackupComplete(t);
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);

        // "eagles.lud" starts with "eagles.l" too but is the line-up file, not a worksheet, so it
        // is left out by name.
        QStringList sheetsCopied;
        for (const QString &name : entries(target))
            if (name.startsWith(QLatin1String("eagles.l")) && name != QLatin1String("eagles.lud"))
                sheetsCopied << name;
        QCOMPARE(sheetsCopied, sorted(copied));
        QCOMPARE(QFileInfo::exists(target + QStringLiteral("/eagles.gam")), gameLines >= 0);
        // The date and the target folder stand in the middle of the line, so the row's values are
        // compared with its start and its end.
        const QString line = QString::fromLatin1(readBytes(data + QStringLiteral("/eagles.bks")));
        QVERIFY2(line.startsWith(counterStart) && line.endsWith(counterEnd + QStringLiteral("\r\n")), qPrintable(line));
        // The panel was open all the time: the backup has to refresh its label, not just save the
        // date.
        QCOMPARE(panel.lblLastBackup.Caption(), QStringLiteral("9/5/2026"));
    }

    // The two commands stop at different player numbers: the folder backup takes 4999 and leaves
    // 5000, the menu takes 5001 and leaves 5002. Worksheets differ too: the menu looks up to 100
    // whatever the game list says, while the folder backup goes by the list, whose six lines do
    // not reach worksheet 100.
    void playerFilesWithinTheBoundsAcrossGaps_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("notCopied");
        QTest::newRow("folder backup: up to the limit - 2")
            << false << QStringList{"eagles.250", "eagles.4999"}
            << QStringList{"eagles.5000", "eagles.5001", "eagles.5002", "eagles.l100"};
        QTest::newRow("menu: up to the limit, worksheets to 100")
            << true << QStringList{"eagles.250", "eagles.4999", "eagles.5000", "eagles.5001", "eagles.l100"}
            << QStringList{"eagles.5002", "eagles.l101"};
    }
    void playerFilesWithinTheBoundsAcrossGaps()
    {
        QFETCH(bool, menu);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, notCopied);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        // The fixture has players 1 and 2, so the numbers 3 to 249 and most of those up to 4999
        // are missing. A search that stopped at the first gap would find none of these files.
        for (const char *name : {"eagles.250", "eagles.4999", "eagles.5000", "eagles.5001", "eagles.5002",
                                 "eagles.l100", "eagles.l101"})
            write(data + QLatin1Char('/') + QLatin1String(name), "x\r\n");
        const QString target = makeFolder(t, QStringLiteral("bk"));
        if (menu) {
            answerFileDialog(t, data, QStringLiteral("eagles.tm"));
            t.prompts().answerInput(target, QStringLiteral("Enter path to backup to"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to ") + target);
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
            menuBackupA_Click(t.app(), 2);
        } else {
            scriptBackup(t, target);
            scriptBackupComplete(t);
            BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        }
        const QStringList there = entries(target);
        // The ordinary players have to be there as well, so a command that copied nothing cannot
        // pass on the names that must be absent.
        QVERIFY(there.contains(QStringLiteral("eagles.1")) && there.contains(QStringLiteral("eagles.2")));
        for (const QString &name : copied)
            QVERIFY2(there.contains(name), qPrintable(name));
        for (const QString &name : notCopied)
            QVERIFY2(!there.contains(name), qPrintable(name));
    }

    // Three spellings of one folder. The check has to see through letter case and links, because
    // copying a team onto itself would replace the very files being read.
    void backupIntoTheTeamsOwnFolderIsRefused_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("same folder") << 0;
        QTest::newRow("other letter case") << 1;
        QTest::newRow("through a link") << 2;
    }
    void backupIntoTheTeamsOwnFolderIsRefused()
    {
        QFETCH(int, how);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        QString same = data;
        if (how == 1)
            same = data.toUpper();
        if (how == 2) {
            // The link lies in the launch folder, outside the data folder, so it does not show up
            // in the listings compared below.
            same = bare(t.launchFolder()) + QStringLiteral("/alias");
            QVERIFY(QFile::link(data, same));
        }
        const QStringList before = entries(data);
        t.prompts().answerOpen(data + QStringLiteral("/eagles.tm"));
        t.prompts().answerSave(same + QStringLiteral("/eagles.tm"));
        // The refusal comes straight after the save dialog, before the "Ok to Backup" question,
        // which is why none is queued.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot backup to the current drive. Select another drive"));
        t.prompts().answerSave(QString()); // the folder dialog again, cancelled
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);

        QCOMPARE(t.prompts().shown().last().text, QStringLiteral("Select a folder to backup to"));
        // Entry 0 is the open dialog, 1 the save dialog and 2 the refusal. The dialog offered
        // again comes last and is cancelled.
        QCOMPARE(t.prompts().shown().at(2).title, QStringLiteral("Warning"));
        QCOMPARE(backupDir(t), QString());
        QCOMPARE(lastBackup(t), QString());
        // Only the default backup folder, made for the dialog, is new.
        QCOMPARE(entries(data), sorted(QStringList(before) << QStringLiteral("backup")));
        QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
    }

    // The source's team file is dated noon on 9/5/2026. The caution depends on the time of day as
    // well as the date: 3 PM the same day counts as newer, 11 AM does not. Saying No in the window
    // ends the command before the caution, so that row expects none even though its file is a day
    // newer.
    void replaceCheck_data()
    {
        QTest::addColumn<QDateTime>("existing"); // the target's team file; the source's is 9/5/2026 noon
        QTest::addColumn<bool>("windowYes");
        QTest::addColumn<bool>("caution");
        QTest::addColumn<bool>("cautionOk");
        QTest::addColumn<bool>("copies");
        const QDate day(2026, 9, 5);
        QTest::newRow("a day newer: window, then caution") << QDateTime(day.addDays(1), QTime(8, 0)) << true << true
                                                           << true << true;
        QTest::newRow("a day newer, caution cancelled") << QDateTime(day.addDays(1), QTime(8, 0)) << true << true
                                                        << false << false;
        QTest::newRow("same day, later in the day") << QDateTime(day, QTime(15, 0)) << true << true << true << true;
        QTest::newRow("same day, earlier: window only") << QDateTime(day, QTime(11, 0)) << true << false << false
                                                        << true;
        QTest::newRow("No in the window") << QDateTime(day.addDays(1), QTime(8, 0)) << false << false << false
                                          << false;
    }
    void replaceCheck()
    {
        QFETCH(QDateTime, existing);
        QFETCH(bool, windowYes);
        QFETCH(bool, caution);
        QFETCH(bool, cautionOk);
        QFETCH(bool, copies);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QString target = makeFolder(t, QStringLiteral("bk"));
        copyTeam(target);
        // The mark that tells the outcome: the target's game list reads "older" until a copy
        // replaces it.
        write(target + QStringLiteral("/eagles.gam"), "older\r\n");
        // Every member of the target is the newer one; only the team files are compared.
        for (const QString &name : entries(target))
            setModified(target + QLatin1Char('/') + name, existing);
        // Sets the fixed side of the comparison. The target's files were dated after their last
        // write, and nothing writes to either set again before the command.
        setModified(data + QStringLiteral("/eagles.tm"), QDateTime(QDate(2026, 9, 5), QTime(12, 0)));

        // A rename asked before leaves nothing of its own in the backup's question.
        ConfirmReplaceTexts rename;
        // A rename uses the same window with other captions and with its dates hidden. It is asked
        // first and answered No, so anything it leaves behind would appear in the texts captured
        // below.
        rename.heading = QStringLiteral("OK to Rename Team eagles.tm");
        rename.existingCaption = QStringLiteral("From:");
        rename.incomingCaption = QStringLiteral("To:");
        rename.showDates = false;
        t.app().record<ConfirmReplaceScript>().steps.push_back([](frmConfirmReplace &w) { w.Command1[1]->userClick(); });
        QVERIFY(!ConfirmReplace(t.app(), rename));

        QStringList shown;
        // Reads the captions while the window is up, then presses Yes or No. The step refers to
        // local variables of this test, which holds because it runs inside the
        // BackupOrRestoreTeam() call below.
        t.app().record<ConfirmReplaceScript>().steps.push_back([&](frmConfirmReplace &w) {
            shown = {w.lblHeading[0]->Caption(), w.Label1.Caption(), w.lblPath[1]->Caption(), w.lblHeading[1]->Caption(),
                     w.Label2.Caption(),         w.lblPath[2]->Caption(), w.lblHeading[2]->Caption()};
            if (!w.Label3.Visible() || !w.Label4.Visible())
                shown << QStringLiteral("date captions hidden");
            w.Command1[windowYes ? 0 : 1]->userClick();
        });
        scriptBackup(t, target);
        // The caution follows the replace window and the first question, and its answer alone
        // decides whether the copy goes ahead.
        if (caution)
            t.prompts().answerMsg(cautionOk ? Answer::OK : Answer::Cancel,
                                  target + QStringLiteral("/eagles.tm  has been modified more recently and will be "
                                                          "overwritten \r\rARE YOU SURE YOU WANT TO REPLACE A NEWER "
                                                          "FILE WITH AN OLDER ONE ?"));
        if (copies)
            scriptBackupComplete(t);
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);

        // The existing file comes first with its date, then the one that would replace it. For the
        // row a day newer the existing date reads "9/6/2026 8:00:00 AM". Had the rename's hidden
        // dates stayed, the extra entry added above would break the comparison.
        QCOMPARE(shown, (QStringList{QStringLiteral("This folder already contains a team file named eagles"),
                                     QStringLiteral("Would you like to replace the existing file"),
                                     target + QStringLiteral("/eagles.tm"),
                                     QStringLiteral("%1/%2/2026 %3").arg(existing.date().month()).arg(existing.date().day())
                                         .arg(existing.time().toString(QStringLiteral("h:mm:ss AP"))),
                                     QStringLiteral("with this one?"), data + QStringLiteral("/eagles.tm"),
                                     QStringLiteral("9/5/2026 12:00:00 PM")}));
        // Entry 3, after the two dialogs and the "Ok to Backup" question.
        if (caution)
            QCOMPARE(t.prompts().shown().at(3).title, QStringLiteral("Caution!"));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.gam")),
                 copies ? QByteArray("g1a\r\ng1b\r\ng1c\r\ng2a\r\ng2b\r\ng2c\r\n") : QByteArray("older\r\n"));
        QCOMPARE(backupDir(t), copies ? target : QString());
        QCOMPARE(lastBackup(t), copies ? QStringLiteral("9/5/2026") : QString());
        // The old members replaced leave nothing behind.
        QCOMPARE(entries(target), sorted(FolderSet + QStringList{"eagles.g1", "eagles.opp"}));
    }

    // Cancel asks for confirmation first: Yes must undo what was copied so far, No must let the
    // copy run to its end. The mode is the numeric value of BackupMode, 2 for a backup and 3 for a
    // restore.
    void cancelDuringTheCopy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("backup, Yes") << 2 << true;
        QTest::newRow("backup, No") << 2 << false;
        QTest::newRow("restore, Yes") << 3 << true;
    }
    void cancelDuringTheCopy()
    {
        QFETCH(int, mode);
        QFETCH(bool, confirm);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QString target = makeFolder(t, QStringLiteral("bk"));
        // A live folder with its own game list that a cancelled restore must leave alone.
        write(target + QStringLiteral("/eagles.gam"), "live\r\n");
        if (mode == 2) {
            scriptBackup(t, target);
        } else {
            t.prompts().answerOpen(data + QStringLiteral("/eagles.tm"));
            t.prompts().answerSave(target + QStringLiteral("/eagles.tm"));
        }
        // The answer to the question that pressing Cancel brings up. Because the target holds no
        // team file, no replace window needs an answer.
        t.prompts().answerMsg(confirm ? Answer::Yes : Answer::No, QStringLiteral("Ok to Cancel Backup"));
        if (!confirm)
            scriptBackupComplete(t);
        pressCancelDuringTheCopy(t);
        BackupOrRestoreTeam(t.app(), BackupMode(mode));

        // A backup shows two dialogs and its "Ok to Backup" question first, so the cancel question
        // is entry 3; a restore has no such question, so it is entry 2.
        QCOMPARE(t.prompts().shown().at(mode == 2 ? 3 : 2).style, int(Mb::YesNo));
        // After Yes the target holds its one old file, unchanged, and neither the counter line nor
        // the date was written. No team window opens, although a finished restore would open one.
        if (confirm) {
            QCOMPARE(entries(target), QStringList{QStringLiteral("eagles.gam")});
            QCOMPARE(readBytes(target + QStringLiteral("/eagles.gam")), QByteArray("live\r\n"));
            QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
            QCOMPARE(lastBackup(t), QString());
            QVERIFY(!LiveTeamWindow(t.app()));
        } else {
            // After No the backup is complete, and the old game list has given way to the team's.
            QCOMPARE(entries(target), FolderSet);
            QCOMPARE(lastBackup(t), QStringLiteral("9/5/2026"));
        }
        QVERIFY(!t.app().window<frmStatus>().isVisible());
    }

    // Takes a restore through its whole course with the team and its game window open: both are
    // closed, the files are copied, and the team is opened again from the new folder.
    void restoreClosesTheTeamAndReopensItWritable()
    {
        TestApp t;
        prepare(t);
        openEagles(t);
        // Kept for the end of the test, where the reopened window must put up the same line.
        const QString openedLine = GeneralStatusLine(t.app());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
        t.app().service<GameWindowPort>()->show();
        QVERIFY(t.app().service<GameWindowPort>()->isOpen());
        const QString backup = makeFolder(t, QStringLiteral("bk"));
        copyTeam(backup);
        // As from a read-only medium.
        for (const QString &name : entries(backup))
            QFile::setPermissions(backup + QLatin1Char('/') + name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // An empty folder, so the restore finds no team there and the replace window does not come
        // up.
        const QString target = makeFolder(t, QStringLiteral("restored"));

        t.prompts().answerOpen(backup + QStringLiteral("/eagles.tm"));
        t.prompts().answerSave(target + QStringLiteral("/eagles.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Restore Complete!"));
        BackupOrRestoreTeam(t.app(), BackupMode::Restore);

        // The game window is closed; the team window shows the restored team.
        QVERIFY(!t.app().service<GameWindowPort>()->isOpen());
        QVERIFY(LiveTeamWindow(t.app()));
        QCOMPARE(LiveTeamWindow(t.app())->txtTeam.Text(), QStringLiteral("Eagles"));
        // The team state has moved to the restored folder, with the trailing slash that DataFolder
        // carries.
        QCOMPARE(t.app().record<TeamState>().DataFolder, target + QLatin1Char('/'));
        QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("eagles.tm"));
        // The restored set, and the position list the reopened team window keeps in its folder:
        // finding none there, it wrote its default list, as it did at the first opening.
        QCOMPARE(entries(target), sorted(FolderSet + QStringList{"position.dat"}));
        QCOMPARE(readBytes(target + QStringLiteral("/position.dat")),
                 readBytes(t.dataFolder() + QStringLiteral("position.dat")));
        // A restore brings the counter file along as it was; only a backup writes a new line.
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.tm")), fixture(QStringLiteral("eagles.tm")));
        // The backup's files were read-only and a plain copy would have stayed so. The restored
        // team could then be opened but not saved.
        for (const QString &name : entries(target))
            QVERIFY2(QFile::permissions(target + QLatin1Char('/') + name) & QFile::WriteOwner, qPrintable(name));
        // The remembered folder is the one restored from, not the one restored to, so the next
        // backup or restore starts where the backups are.
        QCOMPARE(backupDir(t), backup);
        // The restored team is the open one: Open gives way to Save.
        QVERIFY(!t.app().mainmenu().GroupPush3D1[0]->Enabled());
        QVERIFY(t.app().mainmenu().GroupPush3D1[1]->Enabled());
        // After "Restore Complete!" the reopened team window puts up its own line, as at any opening.
        QCOMPARE(GeneralStatusLine(t.app()), openedLine);
        QCOMPARE(lastBackup(t), QString());
    }

    // Four ways a restore stops before it copies. The first two stop before the dialogs, so
    // nothing is queued for them; the last two are refused once both folders are known to be the
    // same.
    void restoreEndsEarly_data()
    {
        QTest::addColumn<int>("why");
        QTest::newRow("unsaved game changes") << 0;
        QTest::newRow("team window stays open") << 1;
        QTest::newRow("restoring from the folder restored to") << 2;
        QTest::newRow("the same folder through a link") << 3;
    }
    void restoreEndsEarly()
    {
        QFETCH(int, why);
        TestApp t;
        prepare(t);
        const QString backup = makeFolder(t, QStringLiteral("bk"));
        copyTeam(backup);
        if (why == 0) {
            // The flag stands for unsaved changes in the game form. The restore would close that
            // form and lose them, so it ends with the message.
            t.app().record<TeamState>().flags.GameChangedFlag = QStringLiteral("Y");
            t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save changes in the Game form first"));
        } else if (why == 1) {
            // Changing the team's name leaves the open window with something to save. Cancel in
            // its question keeps the window open, and a restore cannot go on while it is.
            openEagles(t).txtTeam.setText(QStringLiteral("Falcons"));
            t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes To eagles.tm"));
        } else {
            // The same folder in capitals, or by way of a link made in the launch folder, outside
            // the folder whose listing is compared.
            QString same = backup.toUpper();
            if (why == 3) {
                same = bare(t.launchFolder()) + QStringLiteral("/alias");
                QVERIFY(QFile::link(backup, same));
            }
            t.prompts().answerOpen(backup + QStringLiteral("/eagles.tm"));
            t.prompts().answerSave(same + QStringLiteral("/eagles.tm"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot restore a file from the current drive."));
        }
        const QStringList before = entries(backup);
        BackupOrRestoreTeam(t.app(), BackupMode::Restore);

        // The team window that kept its changes stays; no other was open.
        QCOMPARE(LiveTeamWindow(t.app()) != nullptr, why == 1);
        QCOMPARE(entries(backup), before);
        if (why >= 2)
            QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Warning"));
    }

    void failuresOfTheTeamFile()
    {
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        // A team file that cannot be read is reported, and the backup starts over.
        const QString bk = makeFolder(t, QStringLiteral("bk"));
        // The dialog hands over a team file that does not exist. The name passes the first
        // question, and the error comes when the file is to be read.
        t.prompts().answerOpen(data + QStringLiteral("/ghost.tm"));
        t.prompts().answerSave(bk + QStringLiteral("/ghost.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: "));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found."));
        // Starting over brings the open dialog again; the empty answer cancels it and ends the
        // command.
        t.prompts().answerOpen(QString());
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        QCOMPARE(entries(bk), QStringList{});

        // A backup folder that cannot be written: the message, nothing recorded.
        t.prompts().clearShown();
        // None of the three folder levels exists, so nothing can be written there. The command
        // must report this instead of creating the path.
        const QString missing = data + QStringLiteral("/no/such/folder");
        scriptBackup(t, missing);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Could not save the file due to disk write protection or a disk "
                                                         "error.  Fix problem or select another drive"));
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
        QCOMPARE(lastBackup(t), QString());
        QCOMPARE(t.prompts().messages().size(), 2);
    }

    // A member that exists but cannot be read has to fail the whole copy; one that is simply
    // absent is skipped, as other tests show. The rows cover both kinds of obstacle: a folder of
    // that name is reported as error 75, a link to nothing as error 53.
    void aMemberThatCannotBeCopiedFailsTheCopy_data()
    {
        QTest::addColumn<int>("mode"); // 2 folder backup, 3 restore, 4 the File menu's Other Drive
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("folder"); // else a link to nothing
        QTest::addColumn<int>("number");
        QTest::newRow("backup: the game list is a folder") << 2 << "eagles.gam" << true << 75;
        QTest::newRow("backup: the career file is a link to nothing") << 2 << "eagles.CAR" << false << 53;
        QTest::newRow("backup: .def is a folder") << 2 << "eagles.def" << true << 75;
        QTest::newRow("backup: types.dat is a link to nothing") << 2 << "types.dat" << false << 53;
        QTest::newRow("backup: .lud is a folder") << 2 << "eagles.lud" << true << 75;
        QTest::newRow("backup: opponent.dat is a link to nothing") << 2 << "opponent.dat" << false << 53;
        QTest::newRow("restore: weather.dat is a folder") << 3 << "weather.dat" << true << 75;
        QTest::newRow("restore: the counter file is a link to nothing") << 3 << "eagles.bks" << false << 53;
        QTest::newRow("menu: fields.dat is a folder") << 4 << "fields.dat" << true << 75;
    }
    void aMemberThatCannotBeCopiedFailsTheCopy()
    {
        QFETCH(int, mode);
        QFETCH(QString, member);
        QFETCH(bool, folder);
        QFETCH(int, number);
        TestApp t;
        prepare(t);
        // A backup and the menu command read from the data folder. A restore reads from a folder
        // of its own, so the obstacle goes there and the team's files remain intact.
        QString source = bare(t.dataFolder());
        if (mode == 3) {
            source = makeFolder(t, QStringLiteral("bk"));
            copyTeam(source);
        }
        const QString target = makeFolder(t, QStringLiteral("older"));
        placeOlderBackup(source, target);
        putInTheWay(source + QLatin1Char('/') + member, folder);
        // Taken just before the command, so the comparison covers names as well as bytes: a new
        // file, a missing one or a staging folder would all differ.
        const QMap<QString, QByteArray> before = contents(target);

        if (mode == 4) {
            answerFileDialog(t, source, QStringLiteral("eagles.tm"));
            t.prompts().answerInput(target, QStringLiteral("Enter path to backup to"));
            // The menu command asks this question even though the target already holds the team,
            // and it brings no replace window. That is why the answer for that window is queued in
            // the other branch alone.
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to ") + target);
            t.prompts().answerMsg(Answer::OK, RunErrorText(number));
            menuBackupA_Click(t.app(), 2);
        } else {
            if (mode == 2)
                scriptBackup(t, target);
            else
                scriptRestore(t, source, target);
            answerReplaceYes(t);
            t.prompts().answerMsg(Answer::OK, RunErrorText(number));
            BackupOrRestoreTeam(t.app(), BackupMode(mode));
        }

        // The status line has to name the file in the source folder, the one that could not be
        // read, and not its copy.
        verifyToldFailure(t, number, source + QLatin1Char('/') + member + QStringLiteral(": "));
        QCOMPARE(contents(target), before);
        // The counter line is written for a finished backup. Had it been updated here, the team
        // would seem backed up when it is not.
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("eagles.bks")), fixture(QStringLiteral("eagles.bks")));
        QCOMPARE(lastBackup(t), QString());
        QVERIFY(!LiveTeamWindow(t.app()));
    }

    // Here the source can be read and the obstacle is in the target: a folder bears the name of a
    // member, so the new file cannot be moved there. By then other members may be in place, and
    // they have to be taken back.
    void aFailedMoveIntoPlaceKeepsTheOlderSet_data()
    {
        QTest::addColumn<int>("mode"); // 2 folder backup, 3 restore, 4 the File menu's restore
        QTest::addColumn<QString>("member");
        QTest::newRow("backup: a folder named as the .lud") << 2 << "eagles.lud";
        QTest::newRow("backup: a folder named as the counter file") << 2 << "eagles.bks";
        QTest::newRow("restore: a folder named as opponent.dat") << 3 << "opponent.dat";
        QTest::newRow("menu restore: a folder named as weather.dat") << 4 << "weather.dat";
    }
    void aFailedMoveIntoPlaceKeepsTheOlderSet()
    {
        QFETCH(int, mode);
        QFETCH(QString, member);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        QString source = data;
        if (mode != 2) {
            source = makeFolder(t, QStringLiteral("bk"));
            copyTeam(source);
        }
        // The File menu restores into the data folder, so there the team's own files are the older
        // set that must survive.
        const QString target = mode == 4 ? data : makeFolder(t, QStringLiteral("older"));
        placeOlderBackup(source, target);
        // Has to follow placeOlderBackup(), which removes and writes files by these names and
        // could not do so with a folder in the way.
        putInTheWay(target + QLatin1Char('/') + member, true);
        // A member of the older set that no copy replaces stays with it too.
        write(target + QStringLiteral("/eagles.3"), "old eagles.3\r\n");
        const QMap<QString, QByteArray> before = contents(target);

        if (mode == 4) {
            answerFileDialog(t, source, QStringLiteral("eagles.tm"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to replace team ?"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore eagles.tm"));
            t.prompts().answerMsg(Answer::OK, RunErrorText(75));
            cancelFileDialog(t); // ends the command, should it start over
            menuBackupA_Click(t.app(), 3);
            // The queued cancel is still there, which shows that the command ended after the error
            // and did not open its file dialog a second time.
            QCOMPARE(t.app().record<FileDialogScript>().steps.size(), size_t(1));
        } else {
            if (mode == 2)
                scriptBackup(t, target);
            else
                scriptRestore(t, source, target);
            answerReplaceYes(t);
            t.prompts().answerMsg(Answer::OK, RunErrorText(75));
            BackupOrRestoreTeam(t.app(), BackupMode(mode));
        }

        // This time the path named is the one in the target, where the move failed.
        verifyToldFailure(t, 75, target + QLatin1Char('/') + member + QStringLiteral(": "));
        // The older set whole, the folder in the way included; no staging folder, nothing set aside.
        QCOMPARE(contents(target), before);
        QCOMPARE(lastBackup(t), QString());
        if (mode == 2)
            QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
    }

    // The copy itself could succeed in these rows, but a record belonging to it cannot be written.
    // The older set stays in place, except when only the last backup date fails: by then the new
    // backup stands and is kept, though it is still not reported as complete.
    void aBackupThatCannotBeRecordedIsNotComplete_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("inTheWay"); // a folder put there: "data/" or "settings/" and a name
        QTest::addColumn<QString>("named");    // what the status line names first
        QTest::addColumn<bool>("copied");      // the new backup stands
        // The team's own counter line goes in with the copies: neither stands without the other.
        QTest::newRow("backup: the team's own counter file") << 2 << "data/eagles.bks" << "data/eagles.bks: " << false;
        QTest::newRow("backup: the last backup date") << 2 << "settings/KVDL4.ini" << "settings/KVDL4.ini: " << true;
        QTest::newRow("backup: the backup folder setting") << 2 << "settings/KVMR11.ini" << "settings/KVMR11.ini: " << false;
        QTest::newRow("restore: the backup folder setting") << 3 << "settings/KVMR11.ini" << "settings/KVMR11.ini: " << false;
    }
    void aBackupThatCannotBeRecordedIsNotComplete()
    {
        QFETCH(int, mode);
        QFETCH(QString, inTheWay);
        QFETCH(QString, named);
        QFETCH(bool, copied);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        QString source = data;
        if (mode == 3) {
            source = makeFolder(t, QStringLiteral("bk"));
            copyTeam(source);
        }
        const QString target = makeFolder(t, QStringLiteral("older"));
        placeOlderBackup(source, target);
        // Turns the short forms of the table into real paths: "data/eagles.bks: " becomes the data
        // folder followed by "eagles.bks: ". The path is taken by value because replace() changes
        // it in place. settingsFolder() has no trailing slash, so one is added.
        const auto resolve = [&](QString path) {
            return path.replace(QLatin1String("data/"), t.dataFolder())
                .replace(QLatin1String("settings/"), t.settingsFolder() + QLatin1Char('/'));
        };
        putInTheWay(resolve(inTheWay), true);
        const QMap<QString, QByteArray> before = contents(target);

        if (mode == 2) {
            scriptBackup(t, target);
            answerReplaceYes(t);
        } else {
            // The restore is answered up to its Open dialog alone. The backup folder is recorded
            // right after that, so the failure comes before a target is asked for.
            t.prompts().answerOpen(source + QStringLiteral("/eagles.tm"));
        }
        t.prompts().answerMsg(Answer::OK, RunErrorText(75));
        BackupOrRestoreTeam(t.app(), BackupMode(mode));

        verifyToldFailure(t, 75, resolve(named));
        // With just the date missing, the new set is in place and its counter line reads 2 games.
        // In the other rows the target is as it was before.
        if (copied) {
            QCOMPARE(readBytes(target + QStringLiteral("/eagles.gam")),
                     QByteArray("g1a\r\ng1b\r\ng1c\r\ng2a\r\ng2b\r\ng2c\r\n"));
            QVERIFY(readBytes(target + QStringLiteral("/eagles.bks")).startsWith(" 2 games: "));
        } else {
            QCOMPARE(contents(target), before);
        }
        QCOMPARE(lastBackup(t), QString());
        // The team's own counter line is the backup's once that stands, and only then.
        const QByteArray ownCounter = copied ? readBytes(target + QStringLiteral("/eagles.bks"))
                                             : fixture(QStringLiteral("eagles.bks"));
        // In the row that puts a folder in place of this file there is nothing to read, so the
        // comparison is left out.
        if (inTheWay != QLatin1String("data/eagles.bks"))
            QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), ownCounter);
    }

    // The menu entries 0 and 1 ask for a folder, entry 2 for a typed path. They share the copy but
    // not what is remembered afterwards.
    void menuBackupsCopyTheirOwnSet_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("0: a chosen folder") << 0;
        QTest::newRow("1: a chosen folder") << 1;
        QTest::newRow("2: a typed path") << 2;
    }
    void menuBackupsCopyTheirOwnSet()
    {
        QFETCH(int, index);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QString target = makeFolder(t, QStringLiteral("usb"));
        answerFileDialog(t, data, QStringLiteral("eagles.tm"));
        if (index == 2)
            t.prompts().answerInput(target, QStringLiteral("Enter path to backup to"));
        else
            t.prompts().answerFolder(target);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to ") + target);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
        menuBackupA_Click(t.app(), index);

        // Three names fewer than the folder backup: the counter file, the line-up file and
        // opponent.dat are not part of it.
        QCOMPARE(entries(target), MenuSet);
        // Line by line: the team file's lines end in CR LF here.
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.tm")),
                 QByteArray("Eagles|2026|1\r\n1~2~3~|2\r\nAl Jones|1|12 Elm St|QB\r\nBo Smith|2||RB\r\n"));
        // A menu backup does not count as a backup for the reminder: the counter line, the backup
        // folder and the date stay as they were.
        QCOMPARE(readBytes(data + QStringLiteral("/eagles.bks")), fixture(QStringLiteral("eagles.bks")));
        QCOMPARE(backupDir(t), QString());
        QCOMPARE(lastBackup(t), QString());
        // Only a typed path is kept for the next time; a folder chosen in the dialog is not.
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, index == 2 ? target : QString());
        QCOMPARE(t.app().mainmenu().menuBackupA[2]->Tag(), index == 2 ? target : QString());
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Backing up  Complete"));
        QVERIFY(!t.app().window<frmStatus>().isVisible());
    }

    // Files a coach saved again from a text editor, in UTF-8 behind the byte-order mark, with a
    // letter Windows-1252 lacks: both backups copy their bytes as they are. Each line was read
    // as UTF-8 and written in Windows-1252, so the copy lost the mark and "Ł" came back "?".
    void filesInUtf8AreCopiedAsTheyAre_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("File menu backup") << true;
        QTest::newRow("folder backup") << false;
    }
    void filesInUtf8AreCopiedAsTheyAre()
    {
        QFETCH(bool, menu);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QByteArray mark = "\xEF\xBB\xBF";
        // The texts are given as UTF-8 bytes. In the game list the literal is broken off before
        // the "d", because a hex escape takes in the hex digits that follow it and would make the
        // "d" part of the character code.
        const QMap<QString, QByteArray> edited{
            {"eagles.tm", mark + "Eagles|2026|1\r\n1~2~3~|2\r\nAl Jones|1|12 Elm St|QB\r\n\xC5\x81ukasz B\xC3\xA9k|2||RB\r\n"},
            {"eagles.2", mark + "\xC5\x81ukasz B\xC3\xA9k\r\n"},
            {"eagles.gam", mark + "\xC5\x81\xC3\xB3" "d\xC5\xBA|09-01-2026\r\ng1b\r\ng1c\r\n"},
            {"types.dat", mark + "Scrimmage\r\nPuchar \xC5\x81odzi\r\n"},
        };
        for (auto it = edited.cbegin(); it != edited.cend(); ++it)
            write(data + QLatin1Char('/') + it.key(), it.value());
        const QString target = makeFolder(t, QStringLiteral("usb"));
        if (menu) {
            answerFileDialog(t, data, QStringLiteral("eagles.tm"));
            t.prompts().answerFolder(target);
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to ") + target);
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
            menuBackupA_Click(t.app(), 0);
        } else {
            scriptBackup(t, target);
            scriptBackupComplete(t);
            BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        }
        QCOMPARE(t.prompts().pending(), 0);
        // Compares whole files, so a lost byte-order mark, a changed letter or a converted line
        // ending fails here.
        for (auto it = edited.cbegin(); it != edited.cend(); ++it)
            QCOMPARE(readBytes(target + QLatin1Char('/') + it.key()), it.value());
    }

    // The folder backup and the menu's Other Drive command share one remembered path: the first
    // sets it, and the second must not lose it when its prompt is cancelled.
    void theOtherDrivePathIsOfferedNextTime()
    {
        TestApp t;
        prepare(t);
        const QString first = makeFolder(t, QStringLiteral("first"));
        scriptBackup(t, first);
        scriptBackupComplete(t);
        BackupOrRestoreTeam(t.app(), BackupMode::Backup);
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, first);

        // The prompt offers it; an empty answer ends the command and keeps it.
        answerFileDialog(t, t.dataFolder(), QStringLiteral("eagles.tm"));
        t.prompts().answerInput(QString(), QStringLiteral("Enter path to backup to"));
        menuBackupA_Click(t.app(), 2);
        QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Select Backup Path"));
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, first);
    }

    // What is typed has to be trimmed, made absolute and followed through links before it is
    // compared with the team's folder; each row needs one of these steps.
    void menuTypedPathRefused_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("trailing slash") << 0;
        QTest::newRow("other letter case and blanks") << 1;
        QTest::newRow("through a link") << 2;
        QTest::newRow("relative to the launch folder") << 3;
    }
    void menuTypedPathRefused()
    {
        QFETCH(int, how);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        QString typed = data + QLatin1Char('/');
        if (how == 1)
            typed = QStringLiteral("  ") + data.toUpper() + QStringLiteral(" ");
        if (how == 2 || how == 3) {
            QVERIFY(QFile::link(data, bare(t.launchFolder()) + QStringLiteral("/alias")));
            // Given as the bare name "alias", the path makes sense only from the launch folder,
            // which is set in the record below.
            typed = how == 2 ? bare(t.launchFolder()) + QStringLiteral("/alias") : QStringLiteral("alias");
        }
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        answerFileDialog(t, data, QStringLiteral("eagles.tm"));
        t.prompts().answerInput(typed);
        // The refusal comes before the "Ok to Backup" question. The command ends with it and does
        // not ask again.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot backup to the current drive. Select another drive"));
        const QStringList before = entries(data);
        menuBackupA_Click(t.app(), 2);
        QCOMPARE(entries(data), before);
        QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Warning"));
        // A refused path is not remembered, or it would be offered the next time.
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, QString());
    }

    void menuPathThatDoesNotExistStartsOver()
    {
        TestApp t;
        prepare(t);
        const QString missing = t.dataFolder() + QStringLiteral("nowhere");
        answerFileDialog(t, t.dataFolder(), QStringLiteral("eagles.tm"));
        t.prompts().answerInput(missing);
        // The question is asked before the folder is looked for, so it has to be answered although
        // the path leads nowhere. The missing folder must not be created.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team eagles to ") + missing);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Path not found"));
        cancelFileDialog(t); // the command again, from the team dialog
        menuBackupA_Click(t.app(), 2);
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(t.app().record<ShellState>().session.OtherDriveBackupPath, QString());
    }

    // A damaged team or career file (no bytes, or random ones with NULs) is never copied over a
    // whole set: the backup, the restore and the menu's restore name it and copy nothing.
    void aDamagedTeamIsNotCopied_data()
    {
        QTest::addColumn<int>("mode"); // 0 backup, 1 restore, 2 the menu's restore
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("bytes");
        // The same bytes on each run, in spite of the name. As 131 is odd, 256 steps in a row give
        // all 256 values; the first zero byte is at index 41, since 41 * 131 + 5 = 5376 = 21 *
        // 256.
        QByteArray random;
        for (int k = 0; k < 700; ++k)
            random += char((k * 131 + 5) % 256);
        QTest::newRow("backup of an empty team file") << 0 << "eagles.tm" << QByteArray();
        QTest::newRow("backup of a damaged career file") << 0 << "eagles.CAR" << random;
        QTest::newRow("restore of a damaged team file") << 1 << "eagles.tm" << random;
        QTest::newRow("restore of an empty career file") << 1 << "eagles.CAR" << QByteArray();
        QTest::newRow("menu restore of a damaged team file") << 2 << "eagles.tm" << random;
    }
    void aDamagedTeamIsNotCopied()
    {
        // The numbers mean something else here than in the tests above: 0 is the backup, 1 the
        // restore and 2 the menu's restore.
        QFETCH(int, mode);
        QFETCH(QString, member);
        QFETCH(QByteArray, bytes);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QString backup = makeFolder(t, QStringLiteral("bk"));
        copyTeam(backup);
        // The damaged set: the team's own for a backup, the backup's for a restore.
        const QString from = mode == 0 ? data : backup;
        const QString to = mode == 0 ? backup : data;
        write(from + QLatin1Char('/') + member, bytes);
        const QMap<QString, QByteArray> before = contents(to);

        const QString told = QStringLiteral("Problem with file ") + from + QLatin1Char('/') + member;
        if (mode == 2) {
            answerFileDialog(t, backup, QStringLiteral("eagles.tm"));
            t.prompts().answerMsg(Answer::OK, t.dataFolder() + QStringLiteral("eagles.tm  currently exists and will be "
                                                                               "overwritten \r\rOk to replace team ?"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore eagles.tm from drive ") + backup
                                                  + QStringLiteral(" to ") + t.dataFolder());
            t.prompts().answerMsg(Answer::OK, told);
            menuBackupA_Click(t.app(), 3);
        } else {
            // Dated after the damaged file was written, and with the source the newer one, so the
            // replace window comes up but no caution that would need an answer. The snapshot above
            // holds bytes and not times, so this does not disturb it.
            setModified(to + QStringLiteral("/eagles.tm"), QDateTime(QDate(2026, 9, 1), QTime(8, 0)));
            setModified(from + QStringLiteral("/eagles.tm"), QDateTime(QDate(2026, 9, 5), QTime(12, 0)));
            answerReplaceYes(t);
            if (mode == 0)
                scriptBackup(t, backup);
            else
                scriptRestore(t, backup, data);
            t.prompts().answerMsg(Answer::OK, told);
            BackupOrRestoreTeam(t.app(), mode == 0 ? BackupMode::Backup : BackupMode::Restore);
        }

        QCOMPARE(contents(to), before);
        // The last message has to say that nothing was copied, so the user knows the old set is
        // still the valid one.
        QVERIFY(t.prompts().messages().last().contains(QStringLiteral("nothing was copied")));
        for (const QString &shown : t.prompts().messages())
            QVERIFY2(!shown.contains(QLatin1String("Complete")), qPrintable(shown));
        QVERIFY(!LiveTeamWindow(t.app()));
        QCOMPARE(lastBackup(t), QString());
        QVERIFY(!t.app().window<frmStatus>().isVisible());
    }

    // A team of the same name already in the target (last season's, kept under the name the new
    // season's team took) is replaced whole: its game list, player stat files, worksheets and
    // career file that the copies do not replace go, so none of them joins the copied team. The
    // files the pass never copies (the game logs, the opponent's log) stay as they were.
    void anotherTeamOfTheNameLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("mode"); // 2 Backup Existing Team, 3 Restore from Backup, 4 File > Restore
        QTest::newRow("start panel: Backup Existing Team") << 2;
        QTest::newRow("start panel: Restore from Backup") << 3;
        QTest::newRow("File > Backup Team > Restore from Backup") << 4;
    }
    void anotherTeamOfTheNameLeavesNothingBehind()
    {
        QFETCH(int, mode);
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        // The new season's team: its roster and career rows, one player and no game yet.
        QString source = data;
        if (mode != 2) {
            source = makeFolder(t, QStringLiteral("bk"));
            copyTeam(source);
        }
        // These are missing from the source but present in the target, which gets the full fixture
        // set below.
        for (const QString &name : {"eagles.2", "eagles.gam", "eagles.l1", "eagles.l2", "eagles.g1", "eagles.opp"})
            QVERIFY(QFile::remove(source + QLatin1Char('/') + name));
        write(source + QStringLiteral("/eagles.tm"), "Eagles|2027|1\r\n||\r\nAl Jones|1|12 Elm St|QB\r\n");
        write(source + QStringLiteral("/eagles.CAR"), "\r\n\r\n\r\n\r\n2027\t\r\n2026\t 3\t|\r\n");
        // Last season's team in the target: three games, two worksheets, three players.
        const QString target = mode == 4 ? data : makeFolder(t, QStringLiteral("older"));
        // Comes after the new roster is written, since it also dates the source's team file.
        // Writing the roster later would give that file the current time.
        placeOlderBackup(source, target);
        // Player 3 and worksheet 3 are not in the fixture. They show that leftovers are found in
        // the folder itself, and not just among the names the source could have had.
        write(target + QStringLiteral("/eagles.3"), "old eagles.3\r\n");
        write(target + QStringLiteral("/eagles.l3"), "old eagles.l3\r\n");
        write(target + QStringLiteral("/eagles.g1"), "old eagles.g1\r\n");
        write(target + QStringLiteral("/eagles.opp"), "old eagles.opp\r\n");

        frmAbout &panel = t.app().window<frmAbout>();
        if (mode == 2) {
            scriptBackup(t, target);
            answerReplaceYes(t);
            scriptBackupComplete(t);
            panel.cmdBackup[1]->userClick();
        } else if (mode == 3) {
            scriptRestore(t, source, target);
            answerReplaceYes(t);
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Restore Complete!"));
            panel.cmdRestore[1]->userClick();
        } else {
            answerFileDialog(t, source, QStringLiteral("eagles.tm"));
            t.prompts().answerMsg(Answer::OK, t.dataFolder() + QStringLiteral("eagles.tm  currently exists and will be "
                                                                               "overwritten \r\rOk to replace team ?"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore eagles.tm from drive ") + source
                                                  + QStringLiteral(" to ") + t.dataFolder());
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
            t.app().mainmenu().menuBackupA[3]->userClick();
        }
        QCOMPARE(t.prompts().pending(), 0);

        // Looks at the team's own files alone. When the data folder is the target it also holds
        // the backup folder, and a reopened team may add files of its own.
        QStringList team;
        for (const QString &name : entries(target))
            if (name.startsWith(QLatin1String("eagles.")))
                team << name;
        // Six names come from the new team, and "eagles.g1" and "eagles.opp" are last season's,
        // which stay. Players 2 and 3, the game list and the three worksheets are gone.
        QCOMPARE(team, (QStringList{"eagles.1", "eagles.CAR", "eagles.bks", "eagles.def", "eagles.g1", "eagles.lud",
                                    "eagles.opp", "eagles.tm"}));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.CAR")), readBytes(source + QStringLiteral("/eagles.CAR")));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.1")), readBytes(source + QStringLiteral("/eagles.1")));
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.g1")), QByteArray("old eagles.g1\r\n"));
        // The File menu's restore does not copy the line-up file: the folder's own stays.
        QCOMPARE(readBytes(target + QStringLiteral("/eagles.lud")),
                 mode == 4 ? QByteArray("old eagles.lud\r\n") : readBytes(source + QStringLiteral("/eagles.lud")));
        // Nothing set aside is left.
        for (const QString &name : entries(target))
            QVERIFY2(!name.startsWith(QLatin1Char('~')), qPrintable(name));
        if (mode == 3) {
            // The restored team opens with no game of last season's on its record.
            frmTeamsOpen *w = LiveTeamWindow(t.app());
            QVERIFY(w);
            // Year and roster come from the new team file, which lists one player where the
            // fixture's has two.
            QCOMPARE(w->txtTeamYear.Text(), QStringLiteral("2027"));
            QCOMPARE(w->lstPlayers.ListCount(), 1);
        }
    }

    // The File menu's restore goes into the data folder without asking for a target, closes the
    // open team first and leaves it closed.
    void menuRestoreIntoTheDataFolder()
    {
        TestApp t;
        prepare(t);
        const QString data = bare(t.dataFolder());
        const QString backup = makeFolder(t, QStringLiteral("bk"));
        copyTeam(backup);
        openEagles(t);
        // Three changes made after the team was opened: a changed game list, a changed line-up
        // file and a deleted player. The restore brings back the first and the third, while the
        // line-up file, which it does not copy, keeps "mine".
        write(data + QStringLiteral("/eagles.gam"), "changed since\r\n");
        write(data + QStringLiteral("/eagles.lud"), "mine\r\n");
        QFile::remove(data + QStringLiteral("/eagles.2"));

        answerFileDialog(t, backup, QStringLiteral("eagles.tm"));
        t.prompts().answerMsg(Answer::OK, t.dataFolder() + QStringLiteral("eagles.tm  currently exists and will be "
                                                                           "overwritten \r\rOk to replace team ?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore eagles.tm from drive ") + backup
                                              + QStringLiteral(" to ") + t.dataFolder());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
        menuBackupA_Click(t.app(), 3);

        QCOMPARE(readBytes(data + QStringLiteral("/eagles.gam")), QByteArray("g1a\r\ng1b\r\ng1c\r\ng2a\r\ng2b\r\ng2c\r\n"));
        QCOMPARE(readBytes(data + QStringLiteral("/eagles.2")), fixture(QStringLiteral("eagles.2")));
        QCOMPARE(readBytes(data + QStringLiteral("/eagles.lud")), QByteArray("mine\r\n"));
        // Closed first, not reopened.
        QVERIFY(!LiveTeamWindow(t.app()));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Restoring from  Complete"));

        // From the data folder itself: refused.
        answerFileDialog(t, data, QStringLiteral("eagles.tm"));
        // No replace question is queued before this, so the refusal must come first, although the
        // data folder does hold the team.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot restore a file from the current drive."));
        menuBackupA_Click(t.app(), 3);
    }
};

#include "testmain.h"
// The test class has Q_OBJECT and is defined in this source file, so moc's output for it has to be
// included after the class; the include below does that.
BRINDLE_TEST(TestBackup)
#include "tst_backup.moc"
