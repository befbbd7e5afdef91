/*
 * Runs the team file commands of the main menu (New, Open, the recent teams, the startup folder
 * and Close) on a TestApp and checks what they leave on disk, in the team window and in the shared
 * team and shell state. A command that will ask something gets its answers queued beforehand, in
 * the order the questions come, because the handler runs its dialogs to the end before it returns.
 * The cases that refuse or cancel plant recognisable values first, so that a stray change shows.
 * The last test goes through the two ports instead of the menu and expects the same team and
 * window behind both.
 */
#include "teamfixture.h"

#include "shell/ports.h"
#include "team/teamcommands.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Puts lions.tm, which opens with three players, and empty.tm into the data folder without opening
// either. Callers run startUpInDataFolder first.
void placeTeams(TestApp &t)
{
    placeLions(t.dataFolder());
    placeEmptyTeam(t.dataFolder());
}

} // namespace

class TestTeamCommands : public QObject {
    Q_OBJECT
private slots:
    void newAndRecentRefuseWhileATeamIsOpen_data()
    {
        // 0 stands for New Team; 1 and 2 are handed to OpenFileList_Click as they are.
        QTest::addColumn<int>("command");
        QTest::newRow("New Team") << 0;
        QTest::newRow("recent team 1") << 1;
        QTest::newRow("recent team 2") << 2;
    }
    void newAndRecentRefuseWhileATeamIsOpen()
    {
        QFETCH(int, command);
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("lions.tm")));
        // The second recent item points at a team that exists, so that row would really switch
        // teams if the open one did not stop it.
        shell(t).RecentTeam2 = t.dataFolder() + "empty.tm";
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must close lions.tm first"));
        if (command == 0)
            menuNew_Click(t.app());
        else
            OpenFileList_Click(t.app(), command);
        QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        // Three players means the list is still that of lions.tm.
        QCOMPARE(LiveTeamWindow(t.app())->lstPlayers.ListCount(), 3);
    }

    void newTeamNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "tigers" << "tigers.tm";
        QTest::newRow("capitals and an extension") << "LIONS.TXT" << "lions.tm";
        // The name is put in lower case, cut at its first dot and given .tm: "Bears.Old.tm"
        // becomes "bears", then "bears.tm". A cut at the last dot would give "bears.old.tm".
        QTest::newRow("several dots") << "Bears.Old.tm" << "bears.tm";
    }
    void newTeamNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        TestApp t;
        startUpInDataFolder(t);
        // A folder other than the data folder, so the DataFolder check below shows that the
        // command moved to the folder chosen in the dialog.
        const QString folder = t.dataFolder() + "season/";
        QVERIFY(QDir().mkpath(folder));
        t.prompts().answerSave(folder + typed);
        menuNew_Click(t.app());

        // Compared as raw bytes, so the CR LF line ends and the empty fields count as much as the
        // year.
        QCOMPARE(readBytes(folder + file), QByteArray("|2026|\r\n|||\r\n"));
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, file);
        QCOMPARE(team(t).DataFolder, folder);
        // With no player to show, a new team comes up ready to add one.
        QCOMPARE(team(t).AddPlayerMode, QStringLiteral("ON"));
        QCOMPARE(LiveTeamWindow(t.app())->lstPlayers.ListCount(), 0);
    }

    void newTeamRefusesANameStartingWithADot_data()
    {
        // Cut at the first dot, these names leave nothing in front of the extension: ".x" would
        // become just ".tm".
        QTest::addColumn<QString>("typed");
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("extension only") << ".x";
        QTest::newRow("team extension") << ".TM";
    }
    void newTeamRefusesANameStartingWithADot()
    {
        QFETCH(QString, typed);
        TestApp t;
        startUpInDataFolder(t);
        const QString folder = t.dataFolder() + "season/";
        QVERIFY(QDir().mkpath(folder));
        // Set by hand with no team open. Both must survive, which shows that the command changes
        // the team's name and folder only after a name has been accepted.
        team(t).TeamFileName = QStringLiteral("old.tm");
        team(t).DataFolder = QStringLiteral("/somewhere/");
        // The queue follows the command's loop: a name, the refusal, then the save dialog again.
        // The empty answer at the end is what lets the command leave that loop.
        t.prompts().answerSave(folder + typed);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Bad DOS file name ") + typed
                                              + QStringLiteral("\r\rName cannot start with a period."));
        t.prompts().answerSave(QString()); // the next attempt is cancelled
        menuNew_Click(t.app());

        // Nothing left over means the save dialog did come back after the refusal.
        QCOMPARE(t.prompts().pending(), 0);
        // Hidden entries are listed too, because a file called ".tm" would not show up in a plain
        // listing on Unix.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("old.tm"));
        QCOMPARE(team(t).DataFolder, QStringLiteral("/somewhere/"));
    }

    void newTeamNeverReplacesAFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(Answer::OK);
        QTest::newRow("Cancel") << int(Answer::Cancel);
    }
    void newTeamNeverReplacesAFile()
    {
        QFETCH(int, answer);
        TestApp t;
        startUpInDataFolder(t);
        // Contents that differ from those of a fresh team, so an overwrite cannot pass unnoticed.
        writeFile(t.dataFolder() + "tigers.tm", "Tigers|2025|1|\r\n|||\r\n");
        team(t).TeamFileName = QStringLiteral("old.tm");
        team(t).DataFolder = QStringLiteral("/somewhere/");
        // Typed without extension and with a capital. The message names tigers.tm, so the check
        // for an existing file is made on the finished name and not on what was typed.
        t.prompts().answerSave(t.dataFolder() + "Tigers");
        t.prompts().answerMsg(answer, t.dataFolder() + "tigers.tm already exists");
        // OK brings a second message with advice; Cancel goes straight back to the save dialog.
        if (answer == Answer::OK)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Use the command <Delete Team> first"));
        t.prompts().answerSave(QString()); // the next attempt is cancelled
        menuNew_Click(t.app());

        QCOMPARE(readBytes(t.dataFolder() + "tigers.tm"), QByteArray("Tigers|2025|1|\r\n|||\r\n"));
        QVERIFY(!TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("old.tm"));
        QCOMPARE(team(t).DataFolder, QStringLiteral("/somewhere/"));
    }

    void openTeamStopsWhenTheCloseIsCancelled()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("lions.tm")));
        // The edit leaves the team with unsaved changes, which is what makes the close ask.
        LiveTeamWindow(t.app())->txtTeam.setText(QStringLiteral("Lions FC"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes To lions.tm"));
        // No open dialog may follow: an unscripted one fails the test.
        menuOpenFile_Click(t.app());
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        QCOMPARE(LiveTeamWindow(t.app())->txtTeam.Text(), QStringLiteral("Lions FC"));
    }

    void openTeamClosesTheOpenTeamAndOpensTheChosenOne()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        // Opened and left unchanged, so closing it asks nothing and the open dialog is the only
        // prompt to script.
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("empty.tm")));
        const QString other = t.dataFolder() + "other/";
        QVERIFY(QDir().mkpath(other));
        // The data folder holds a lions.tm as well. The names are equal, so the DataFolder check
        // is what tells which of the two was opened.
        QFile::copy(OpenTeamFixtures + "lions.tm", other + "lions.tm");
        t.prompts().answerOpen(other + "lions.tm");
        menuOpenFile_Click(t.app());

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        QCOMPARE(team(t).DataFolder, other);
        QCOMPARE(LiveTeamWindow(t.app())->lstPlayers.ListCount(), 3);
        // The team just closed moves to the second recent item with its full path.
        QCOMPARE(shell(t).RecentTeam2, t.dataFolder() + "empty.tm");
    }

    void openTeamCancelledOpensNothing()
    {
        TestApp t;
        startUpInDataFolder(t);
        t.prompts().answerOpen(QString());
        menuOpenFile_Click(t.app());
        QVERIFY(!TeamIsOpen(t.app()));
        // The cancel comes before any team window is built, not merely before a team is put into
        // one.
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        QCOMPARE(team(t).DataFolder, t.dataFolder());
    }

    void recentItems_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("path");
        QTest::newRow("first") << 1 << "lions.tm";
        QTest::newRow("second") << 2 << "lions.tm";
        // Clicking a recent item without a path must do nothing, not even show a message.
        QTest::newRow("empty item") << 2 << "";
    }
    void recentItems()
    {
        QFETCH(int, item);
        QFETCH(QString, path);
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        const QString full = path.isEmpty() ? QString() : t.dataFolder() + path;
        (item == 1 ? shell(t).RecentTeam1 : shell(t).RecentTeam2) = full;
        // A wrong folder on purpose: the team can be found only if the command takes the folder
        // from the recent path.
        team(t).DataFolder = QStringLiteral("/elsewhere/");
        // Chosen from the menu, through the hook.
        MenuItem &menuItem = item == 1 ? *t.app().mainmenu().OpenFileList : *t.app().mainmenu().OpenFileList2;
        menuItem.userClick();
        QCOMPARE(TeamIsOpen(t.app()), !path.isEmpty());
        if (!path.isEmpty()) {
            QCOMPARE(team(t).TeamFileName, path);
            QCOMPARE(team(t).DataFolder, t.dataFolder());
        }
    }

    void startupFolderItem()
    {
        TestApp t;
        startUpInDataFolder(t);
        Mainmenu &main = t.app().mainmenu();
        // The item's caption holds the startup folder, so the tests read the current path from it.
        main.menuPath->setCaption(t.dataFolder());
        const QString missing = t.dataFolder() + "nope";
        const QString good = t.dataFolder() + "start";
        QVERIFY(QDir().mkpath(good));

        // An empty answer is a cancel: caption and check mark stay as they were.
        t.prompts().answerInput(QString(), QStringLiteral("Enter path"));
        main.menuPath->userClick();
        QCOMPARE(main.menuPath->Caption(), t.dataFolder());
        QVERIFY(!main.menuPath->Checked());

        // A folder that does not exist is reported and the question is asked again, so one click
        // uses all three answers.
        t.prompts().answerInput(missing, QStringLiteral("Enter path"));
        t.prompts().answerMsg(Answer::OK, missing + " is not a valid directory");
        t.prompts().answerInput(good, QStringLiteral("Enter path"));
        main.menuPath->userClick();
        QCOMPARE(main.menuPath->Caption(), good);
        QVERIFY(main.menuPath->Checked());
        QCOMPARE(shell(t).session.StartupPath, good);
        // New Team starts there at once.
        QCOMPARE(StartupFolder(t.app()), good + "/");
    }

    void closeTeamKeepsTheTeamWhileTheGameWindowRefuses()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("lions.tm")));
        openGameHoldingStatEdits(t);
        Mainmenu &main = t.app().mainmenu();
        // The game window holds unsaved stat edits and refuses to close. The team has to stay open
        // with it, or those edits would lose their team.
        main.menuClose->userClick();
        QVERIFY(TeamIsOpen(t.app()));
        QVERIFY(LiveTeamWindow(t.app()));
        QVERIFY(t.app().service<GameWindowPort>()->isOpen());

        // Once the edits are given up, the same click closes the game window and then the team.
        giveUpStatEdits(t);
        main.menuClose->userClick();
        QVERIFY(!t.app().service<GameWindowPort>()->isOpen());
        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        // Without a team the first button is usable again, while the second button and the Close
        // item have nothing to work on.
        QVERIFY(main.GroupPush3D1[0]->Enabled());
        QVERIFY(!main.GroupPush3D1[1]->Enabled());
        QVERIFY(!main.menuClose->Enabled());
    }

    void portsAnswerForTheTeam()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeTeams(t);
        TeamFilesPort *files = t.app().service<TeamFilesPort>();
        TeamWindowPort *window = t.app().service<TeamWindowPort>();
        QVERIFY(files && window);
        QVERIFY(!files->TeamIsOpen());
        QVERIFY(!window->isOpen());
        // The full path goes in as the name with the folder left empty; the port then reports file
        // name and folder separately.
        QString name = t.dataFolder() + "lions.tm", folder;
        files->OpenTeamFile(name, folder);
        QVERIFY(files->TeamIsOpen());
        QCOMPARE(files->TeamFileName(), QStringLiteral("lions.tm"));
        QCOMPARE(files->DataFolder(), t.dataFolder());
        QVERIFY(window->isOpen());
        QCOMPARE(window->rosterCount(), 3);
        // Written through the port and read from the window, which shows that both reach the same
        // object.
        window->setEditLock(QStringLiteral("N"));
        QCOMPARE(LiveTeamWindow(t.app())->EditLock(), QStringLiteral("N"));
        window->setStatusLine(QStringLiteral("hello"));
        QCOMPARE(LiveTeamWindow(t.app())->lblStatusLine.Caption(), QStringLiteral("hello"));
        // Closing the window through its port also closes the team, so the files port must agree
        // afterwards.
        QVERIFY(window->close());
        QVERIFY(!window->isOpen());
        QVERIFY(!files->TeamIsOpen());
    }
};

#include "testmain.h"
// The test class is declared in a source file, so its moc output has to be included below for the
// slots to be found.
BRINDLE_TEST(TestTeamCommands)
#include "tst_teamcommands.moc"
