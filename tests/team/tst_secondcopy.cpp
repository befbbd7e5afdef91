/*
 * Checks that a team open in one running copy of the program cannot be opened, restored over,
 * deleted or backed up over from another. Two TestApp objects in one process play the two copies,
 * each with its own prompts. A test first opens the team in one, queues the answers the other's
 * command will ask for, fires that command from a menu or the start panel, and then looks at both
 * copies and at the files on disk. A last test checks that the hold moves along when the team is
 * renamed.
 */
#include "teamfixture.h"

#include "shell/frmabout.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"
#include "team/teamcommands.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Builds the expected refusal word for word, so `path` must be spelled as the program will show
// it. The default consequence fits opening a team; the restore, delete and backup tests pass their
// own closing sentence.
QString openElsewhereText(const QString &path,
                          const QString &consequence = QStringLiteral("Open in both, each copy's saves would write "
                                                                      "over what the other saved."))
{
    return path + QStringLiteral(" is open in another copy of Brindlecap.\r\rClose the team there first.  ") + consequence;
}

// The user opens `path`: by File > Open Team, or by the File menu's "1:" item; `refused` when
// the program is to say that another copy holds it.
void openTeam(TestApp &t, const QString &path, bool byRecentItem, bool refused = false)
{
    // The recent item has no file dialog to answer, so the path goes into the setting behind it.
    // The dialog way queues the path as the answer instead.
    if (byRecentItem)
        shell(t).RecentTeam1 = path;
    else
        t.prompts().answerOpen(path);
    // Queued before the click, because the command asks for its answers while it runs.
    if (refused)
        t.prompts().answerMsg(Answer::OK, openElsewhereText(path));
    if (byRecentItem)
        t.app().mainmenu().OpenFileList->userClick();
    else
        t.app().mainmenu().menuOpenFile->userClick();
}

} // namespace

// Two copies of the program run at once, as when the launcher is started twice.
class TestSecondCopy : public QObject {
    Q_OBJECT
private slots:
    void aTeamOpenInOneCopyDoesNotOpenInTheOther_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byRecentItem");
        // Each row gives a file name in the first copy's folder and the way the second copy opens
        // it. The first copy holds lions.tm in all of them.
        QTest::newRow("Open Team") << "lions.tm" << false;
        QTest::newRow("recent item") << "lions.tm" << true;
        // The backup copy's save writes the team file.
        QTest::newRow("its backup copy") << "lions.bak" << false;
    }
    void aTeamOpenInOneCopyDoesNotOpenInTheOther()
    {
        QFETCH(QString, name);
        QFETCH(bool, byRecentItem);
        TestApp first;
        openLions(first);
        // The backup copy has to exist beside the team file for the lions.bak row. The other rows
        // leave it unused.
        QFile::copy(first.dataFolder() + "lions.tm", first.dataFolder() + "lions.bak");

        TestApp second;
        startUpInDataFolder(second);
        const QString path = first.dataFolder() + name;
        // The refusal names the file that was asked for, so the lions.bak row expects lions.bak in
        // the message although lions.tm is the file held.
        openTeam(second, path, byRecentItem, true);
        QVERIFY(!TeamIsOpen(second.app()));
        // A refused open leaves nothing half done: no team window exists and the title has no team
        // name in it.
        QVERIFY(!second.app().existing<frmTeamsOpen>());
        QCOMPARE(second.app().mainmenu().windowTitle(), QStringLiteral("Brindlecap"));
        // The first copy keeps its team.
        QVERIFY(TeamIsOpen(first.app()));
        QCOMPARE(liveWindow(first).lstPlayers.ListCount(), 3);

        // Once the first copy has closed it, the second opens it.
        first.app().mainmenu().menuClose->userClick();
        QVERIFY(!TeamIsOpen(first.app()));
        openTeam(second, path, byRecentItem);
        QVERIFY(TeamIsOpen(second.app()));
        QCOMPARE(liveWindow(second).lstPlayers.ListCount(), 3);

        // And now the first copy is the one told.
        openTeam(first, first.dataFolder() + "lions.tm", true, true);
        QVERIFY(!TeamIsOpen(first.app()));
    }

    // The hold is on a team, not on its folder: empty.tm lies in the same folder as the held
    // lions.tm and still opens, with no refusal queued.
    void anotherTeamOpensBesideIt()
    {
        TestApp first;
        openLions(first);
        TestApp second;
        startUpInDataFolder(second);
        placeEmptyTeam(first.dataFolder());
        openTeam(second, first.dataFolder() + "empty.tm", false);
        QVERIFY(TeamIsOpen(second.app()));
        QVERIFY(TeamIsOpen(first.app()));
    }

    // The second copy's File > Backup Team > Restore from Backup, and File > Delete Team, on the
    // team the first copy holds.
    void filesOfTheTeamStayWhileTheOtherCopyHoldsIt_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("File > Backup Team > Restore from Backup") << 0;
        QTest::newRow("the start panel's Restore from Backup") << 1;
        QTest::newRow("Delete Team") << 2;
    }
    void filesOfTheTeamStayWhileTheOtherCopyHoldsIt()
    {
        QFETCH(int, command);
        TestApp first;
        openLions(first);
        // Both files are read before the second copy acts, so that the comparison at the end shows
        // any byte the command touched.
        const QByteArray teamFile = readBytes(first.dataFolder() + "lions.tm");
        const QByteArray careerFile = readBytes(first.dataFolder() + "lions.CAR");

        TestApp second;
        startUpInDataFolder(second);
        // Aims the second copy at the first one's folder. The File menu's restore is given no
        // target path below, so this is what makes it land on the held lions.tm.
        team(second).DataFolder = first.dataFolder();
        const QString path = first.dataFolder() + "lions.tm";
        const QString restoredBeneath =
            QStringLiteral("Restored beneath it, the restore would be written over at that copy's next save.");
        if (command < 2) {
            const QString backup = second.launchFolder() + QStringLiteral("bk/");
            placeLions(backup);
            // The backup differs from the held team in year and player. Were the restore to go
            // through, the byte comparison at the end would notice it.
            writeFile(backup + "lions.tm", "Lions|2025|1\r\n|||2\r\nOld Player|1||QB\r\n");
            if (command == 0) {
                answerFileDialog(second, QDir::cleanPath(backup), QStringLiteral("lions.tm"));
            } else {
                // The start panel asks for both ends, first the backup to read and then the file
                // to write, so two answers are queued in that order.
                second.prompts().answerOpen(backup + QStringLiteral("lions.tm"));
                second.prompts().answerSave(path);
            }
            // The message names the file that would be replaced, not the backup that was picked.
            second.prompts().answerMsg(Answer::OK, openElsewhereText(path, restoredBeneath));
            if (command == 0)
                second.app().mainmenu().menuBackupA[3]->userClick();
            else
                second.app().window<frmAbout>().cmdRestore[0]->userClick();
        } else {
            answerFileDialog(second, first.dataFolder(), QStringLiteral("lions.tm"));
            second.prompts().answerMsg(Answer::OK, openElsewhereText(path, QStringLiteral("Deleted beneath it, its "
                                                                                          "files would be written again, in part, at that copy's next save.")));
            second.app().mainmenu().menuDelete->userClick();
        }
        // No answer left over means that the file choices and the refusal were all really asked
        // for. Without this check, a command that quietly did nothing would pass too.
        QCOMPARE(second.prompts().pending(), 0);
        QCOMPARE(readBytes(first.dataFolder() + "lions.tm"), teamFile);
        QCOMPARE(readBytes(first.dataFolder() + "lions.CAR"), careerFile);
        QVERIFY(TeamIsOpen(first.app()));
    }

    // The second copy backs up a team of the same name from its own folder into the folder
    // where the first copy holds it open: File > Backup Team to A: (a chosen folder), to Other
    // Drive (a typed path), and the start panel's Backup Existing Team.
    void aBackupDoesNotReplaceTheTeamTheOtherCopyHolds_data()
    {
        // The value doubles as the index into menuBackupA for 0 and 2. The value 3 stands for the
        // start panel's button, as that index in the menu is the restore.
        QTest::addColumn<int>("command");
        QTest::newRow("File > Backup Team to A:") << 0;
        QTest::newRow("File > Backup Team to Other Drive:") << 2;
        QTest::newRow("the start panel's Backup Existing Team") << 3;
    }
    void aBackupDoesNotReplaceTheTeamTheOtherCopyHolds()
    {
        QFETCH(int, command);
        TestApp first;
        openLions(first);
        const QByteArray teamFile = readBytes(first.dataFolder() + "lions.tm");
        const QByteArray careerFile = readBytes(first.dataFolder() + "lions.CAR");
        // The folder without its closing slash, as a user would pick or type it. The refusal is
        // still expected to name the full path with one slash before lions.tm.
        const QString target = first.dataFolder().chopped(1);

        TestApp second;
        startUpInDataFolder(second);
        const QString home = second.launchFolder() + QStringLiteral("home/");
        placeLions(home);
        // Same team name but other contents than the held file, so a backup that went through
        // would change the bytes compared at the end.
        writeFile(home + "lions.tm", "Lions|2027|1\r\n|||2\r\nNew Player|1||QB\r\n");
        if (command == 3) {
            // The start panel takes a source file and a target file, while the menu commands take
            // a source file and a target folder.
            second.prompts().answerOpen(home + QStringLiteral("lions.tm"));
            second.prompts().answerSave(target + QStringLiteral("/lions.tm"));
        } else {
            answerFileDialog(second, home.chopped(1), QStringLiteral("lions.tm"));
            if (command == 2)
                second.prompts().answerInput(target, QStringLiteral("Enter path to backup to"));
            else
                second.prompts().answerFolder(target);
        }
        second.prompts().answerMsg(
            Answer::OK, openElsewhereText(first.dataFolder() + QStringLiteral("lions.tm"),
                                          QStringLiteral("Backed up beneath it, the backup would be written over "
                                                         "at that copy's next save.")));
        if (command == 3)
            second.app().window<frmAbout>().cmdBackup[0]->userClick();
        else
            second.app().mainmenu().menuBackupA[command]->userClick();

        QCOMPARE(second.prompts().pending(), 0);
        QCOMPARE(readBytes(first.dataFolder() + "lions.tm"), teamFile);
        QCOMPARE(readBytes(first.dataFolder() + "lions.CAR"), careerFile);
        QVERIFY(TeamIsOpen(first.app()));
    }

    // After a rename the second copy must be refused under the new name, which shows that the
    // first copy holds tigers.tm and not merely the name it opened.
    void theClaimFollowsARename()
    {
        TestApp first;
        openLions(first);
        // The name is typed without an extension; the check after the rename expects tigers.tm.
        first.prompts().answerInput(QStringLiteral("tigers"), QStringLiteral("Enter a New Team Filename"));
        // The confirm window is answered by a scripted step rather than a queued prompt. It must
        // be in place before the rename is clicked, as the window comes up during that click.
        first.app().record<ConfirmReplaceScript>().steps.push_back(
            [](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
        first.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));
        first.app().mainmenu().mnuRename->userClick();
        QCOMPARE(team(first).TeamFileName, QStringLiteral("tigers.tm"));

        TestApp second;
        startUpInDataFolder(second);
        const QString path = first.dataFolder() + "tigers.tm";
        openTeam(second, path, false, true);
        QVERIFY(!TeamIsOpen(second.app()));
    }
};

#include "testmain.h"
// The class has Q_OBJECT and is defined in this .cpp, so its moc output has to be included here as
// well, after the class.
BRINDLE_TEST(TestSecondCopy)
#include "tst_secondcopy.moc"
