/*
 * Checks what closing a team does: which unsaved work blocks it, what the save question leads to,
 * and when the backup reminder and the start panel follow. Most tests open the lions team, prepare
 * edits, a game list, a counter file or an option, queue the expected answers and call CloseTeam.
 * Its result is then compared with the program's state through expectClosed or expectOpen, and
 * with the files on disk. The reminder depends on two files together: lions.gam gives the number
 * of games and lions.bks the number at which to ask next.
 */
#include "teamfixture.h"

#include "shell/frmabout.h"
#include "shell/ports.h"
#include "shell/startpanelsettings.h"
#include "team/teamclose.h"
#include "team/teamcommands.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Start of a counter line for a team without a backup. The number a test appends after the @ is
// the game count at which the reminder is next due, so Never + " 8" asks from 8 games on.
const QByteArray Never = "0 Team was never backed up.  Next@ ";

// A game list of `games` games, three lines each.
void writeGames(TestApp &t, int games)
{
    // The contents hardly matter, the number of lines does: 8 games make 24 lines.
    QByteArray list;
    for (int g = 1; g <= games; ++g)
        list += "header|\r\nnotes\r\nlineup|\r\n";
    writeFile(t.dataFolder() + "lions.gam", list);
}

// Must run before the close, which is when the tests expect the option to take effect.
void setOption(TestApp &t, const QString &key, const QString &value)
{
    t.app().settings().SaveSetting(StartPanelSettings::application(), StartPanelSettings::section(), key, value);
}

bool startPanelShown(TestApp &t)
{
    return t.app().existing<frmAbout>() != nullptr;
}

// A failed check here leaves this helper but not the calling test, which goes on to its next line;
// the test is still counted as failed.
void expectClosed(TestApp &t)
{
    QVERIFY(!TeamIsOpen(t.app()));
    QVERIFY(!team(t).teamOpen);
    QVERIFY(!LiveTeamWindow(t.app()));
    QCOMPARE(team(t).TeamFileName, QString());
    Mainmenu &main = t.app().mainmenu();
    QVERIFY(!main.menuClose->Enabled());
    QVERIFY(!main.mnuRename->Enabled());
    // Delete, backup and restore work on a file the user picks, so they are available with no team
    // open, unlike Close and Rename.
    QVERIFY(main.menuDelete->Enabled());
    QVERIFY(main.menuBackupA[2]->Enabled());
    QVERIFY(main.menuBackupA[3]->Enabled());
    QVERIFY(!main.GroupPushForm[Mainmenu::Team]->Visible());
    QVERIFY(main.GroupPush3D1[0]->Enabled());
    QVERIFY(!main.GroupPush3D1[1]->Enabled());
    QCOMPARE(main.windowTitle(), QStringLiteral("Brindlecap"));
}

// Leaves the change flags alone, as they differ between the callers. Tests that care whether an
// edit is still pending check the flag themselves.
void expectOpen(TestApp &t)
{
    QVERIFY(TeamIsOpen(t.app()));
    QVERIFY(team(t).teamOpen);
    QVERIFY(LiveTeamWindow(t.app()));
    QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
}

} // namespace

class TestTeamClose : public QObject {
    Q_OBJECT
private slots:
    void unsavedGameChangesKeepTheTeamOpen()
    {
        TestApp t;
        openLions(t);
        // Sets the flag directly, so that the refusal is tested without a game window.
        team(t).flags.GameChangedFlag = QStringLiteral("O");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save changes in the Game form first"));
        QVERIFY(!CloseTeam(t.app()));
        expectOpen(t);
    }

    void refusingGameWindowKeepsTheTeamOpen()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        // Makes the team itself unsaved as well. No answer is queued for the save question, since
        // the close has to stop at the game window before it gets that far.
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        openGameHoldingStatEdits(t);
        // Only the game window speaks: the team is not asked about, as it cannot close anyway.
        QVERIFY(!CloseTeam(t.app()));
        expectOpen(t);
        QVERIFY(t.app().service<GameWindowPort>()->isOpen());
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
    }

    void saveQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // The name the file on disk must begin with afterwards. Cancel expects the old name
        // because the edit stays in the window and is not written.
        QTest::addColumn<QString>("teamName");
        QTest::newRow("Yes saves and closes") << int(Answer::Yes) << true << "Lions FC";
        QTest::newRow("No closes unsaved") << int(Answer::No) << true << "Lions";
        QTest::newRow("Cancel keeps it open") << int(Answer::Cancel) << false << "Lions";
    }
    void saveQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, teamName);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        t.prompts().answerMsg(answer, QStringLiteral("OK To Save Changes To lions.tm"));
        QCOMPARE(CloseTeam(t.app()), closed);
        if (closed)
            expectClosed(t);
        else
            expectOpen(t);
        // The year is part of the comparison so that "Lions" cannot match a file that begins with
        // "Lions FC".
        QVERIFY(readBytes(t.dataFolder() + "lions.tm").startsWith((teamName + "|2026|").toLatin1()));
    }

    void failedSaveKeepsTheTeamOpen()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK To Save Changes To lions.tm"));
        t.prompts().answerMsg(Answer::OK); // the error report
        // Starts as true, so the check below passes only if CloseTeam really returned false.
        bool closed = true;
        {
            // Limits file size to make the save fail. The inner block ends the limit before the
            // files are read and compared.
            FileSizeCap full(64);
            closed = CloseTeam(t.app());
        }
        QVERIFY(!closed);
        expectOpen(t);
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        // The failed save must leave the old file whole, byte for byte as in the fixture, and not
        // cut off at the limit.
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions.tm"));
    }

    void exitTeamAsksOnceAndRemindsOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        // Three ways to close must give the same result: the window's own button, the window being
        // closed, and the File menu.
        QTest::newRow("Exit Team, Yes") << "button" << int(Answer::Yes);
        QTest::newRow("Exit Team, No") << "button" << int(Answer::No);
        QTest::newRow("window closed, Yes") << "window" << int(Answer::Yes);
        QTest::newRow("window closed, No") << "window" << int(Answer::No);
        QTest::newRow("Close Team, No") << "menu" << int(Answer::No);
    }
    void exitTeamAsksOnceAndRemindsOnce()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        writeGames(t, 8);
        writeFile(t.dataFolder() + "lions.bks", Never + " 8");
        // A player has to be selected first, so that the city typed next counts as an edit of that
        // player and sets PlayerEditedFlag.
        w.lstPlayers.setListIndex(1);
        w.txtCity.setText(QStringLiteral("Capital City"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        t.prompts().answerMsg(answer, QStringLiteral("OK To Save Changes To lions.tm"));
        // The reminder is queued after the save question, which is the order expected. With 8
        // games and a threshold of 8 it is just due.
        t.prompts().answerMsg(Answer::No, QStringLiteral("was  8 games ago"));
        if (way == QLatin1String("button"))
            w.cmdTeamClose_Click();
        else if (way == QLatin1String("window"))
            QVERIFY(t.app().service<TeamWindowPort>()->close());
        else
            t.app().mainmenu().menuClose->userClick();

        expectClosed(t);
        QCOMPARE(t.prompts().pending(), 0);
        // Answering No puts the reminder off by five games: 8 + 5 = 13. A second reminder in the
        // same close would find 8 games below 13.
        QCOMPARE(readBytes(t.dataFolder() + "lions.bks"), Never + " 13\r\n");
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm").contains("Capital City"), answer == Answer::Yes);
    }

    // With no lions.bks yet, the close asks nothing and creates the file with the first threshold
    // five games ahead: 3 + 5 = 8.
    void firstCloseStartsTheCounter()
    {
        TestApp t;
        openLions(t);
        writeGames(t, 3);
        QVERIFY(CloseTeam(t.app()));
        expectClosed(t);
        QCOMPARE(readBytes(t.dataFolder() + "lions.bks"), Never + " 8\r\n");
        QVERIFY(startPanelShown(t));
    }

    void reminderAtTheThreshold_data()
    {
        QTest::addColumn<QByteArray>("counter");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("question"); // empty: none asked
        QTest::addColumn<QByteArray>("after");
        // 7 games are below 8, so the file stays as it was. The missing line end in the expected
        // bytes shows that it was not even rewritten.
        QTest::newRow("below the threshold") << Never + " 8" << 7 << "" << "" << Never + " 8";
        QTest::newRow("reached, No") << Never + " 8" << 8 << "" << " 8 games ago" << Never + " 13\r\n";
        // The count in the question runs from the backup at 120 games: 126 - 120 = 6. The next
        // threshold runs from the present count plus the interval: 126 + 3 = 129.
        QTest::newRow("counted from the backup")
            << QByteArray(" 120 games: 1/2/2026 to /b next@   125") << 126 << " 3" << " 6 games ago"
            << QByteArray(" 120 games: 1/2/2026 to /b next@   129\r\n");
        QTest::newRow("three-digit threshold")
            << QByteArray(" 100 games: x next@  105") << 104 << "" << "" << QByteArray(" 100 games: x next@  105");
        // An interval of 0 would make the reminder due again at once, so five is used: 9 + 5 = 14.
        QTest::newRow("interval 0 counts 5") << Never + " 8" << 9 << " 0" << " 9 games ago" << Never + " 14\r\n";
    }
    void reminderAtTheThreshold()
    {
        QFETCH(QByteArray, counter);
        QFETCH(int, games);
        QFETCH(QString, interval);
        QFETCH(QString, question);
        QFETCH(QByteArray, after);
        TestApp t;
        openLions(t);
        writeGames(t, games);
        writeFile(t.dataFolder() + "lions.bks", counter);
        // An empty interval leaves the setting unwritten, which tests the default of five.
        if (!interval.isEmpty())
            setOption(t, StartPanelSettings::intervalKey(), interval);
        if (!question.isEmpty())
            t.prompts().answerMsg(Answer::No, question);
        QVERIFY(CloseTeam(t.app()));
        QCOMPARE(readBytes(t.dataFolder() + "lions.bks"), after);
    }

    void reminderOffAsksAndWritesNothing()
    {
        TestApp t;
        openLions(t);
        // This option switches the reminder off. The 20 games are far past the threshold of 8, so
        // nothing but the option can keep the question away.
        setOption(t, QStringLiteral(" 2"), QStringLiteral(" 1"));
        writeGames(t, 20);
        writeFile(t.dataFolder() + "lions.bks", Never + " 8");
        QVERIFY(CloseTeam(t.app()));
        QCOMPARE(readBytes(t.dataFolder() + "lions.bks"), Never + " 8");
    }

    void reminderYesRunsTheBackup()
    {
        TestApp t;
        openLions(t);
        writeGames(t, 8);
        writeFile(t.dataFolder() + "lions.bks", Never + " 8");
        // Yes leads on to the backup's own file dialog, so a second answer is needed. Cancelling
        // there does not undo the close, which still returns true.
        t.prompts().answerMsg(Answer::Yes, QStringLiteral(" 8 games ago"));
        t.prompts().answerOpen(QString()); // the backup's choice of team, cancelled
        QVERIFY(CloseTeam(t.app()));
        expectClosed(t);
        // A backup that did not happen moves nothing: the next close reminds again.
        QCOMPARE(readBytes(t.dataFolder() + "lions.bks"), Never + " 8");
    }

    void startPanelOption()
    {
        TestApp t;
        openLions(t);
        // Keeps the start panel from coming up after a close. Without the option it does, as
        // firstCloseStartsTheCounter checks.
        setOption(t, QStringLiteral(" 1"), QStringLiteral(" 1"));
        QVERIFY(CloseTeam(t.app()));
        expectClosed(t);
        QVERIFY(!startPanelShown(t));
    }
};

#include "testmain.h"
// Needs testmain.h included just above, and the moc output after it because the Q_OBJECT class is
// defined in this .cpp.
BRINDLE_TEST(TestTeamClose)
#include "tst_teamclose.moc"
