/*
 * Drives the Restore from Backup menu command while a team with unsaved edits is open. Each data
 * row queues the answers for the prompts it expects, runs the command once, then compares the team
 * state and the bytes in the data folder. Rows that restore must end with the team closed and the
 * backup's files in place, and the others with nothing touched.
 */
#include "teamfixture.h"

#include "shell/frmstatus.h"
#include "team/backupmenu.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A backup of the fixture team, unlike the team in the data folder.
QString placeBackup(TestApp &t)
{
    const QString backup = t.launchFolder() + QStringLiteral("bk/");
    placeLions(backup);
    // Another year and another player make the bytes differ from the data folder's copy, so a
    // restore that copied nothing would show.
    writeFile(backup + "lions.tm", "Lions|2025|1\r\n|||2\r\nOld Player|1||QB\r\n");
    return backup;
}

} // namespace

class TestRestoreOpenTeam : public QObject {
    Q_OBJECT
private slots:
    // File > Backup Team > Restore from Backup while a team with changes is open.
    void theOpenTeamIsClosedFirst_data()
    {
        QTest::addColumn<int>("why");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        QTest::newRow("Yes saves, closes and restores") << 0 << int(Answer::Yes) << true;
        QTest::newRow("No closes and restores") << 0 << int(Answer::No) << true;
        QTest::newRow("Cancel keeps the team open") << 0 << int(Answer::Cancel) << false;
        QTest::newRow("unsaved game changes keep it open") << 1 << int(Answer::OK) << false;
    }
    void theOpenTeamIsClosedFirst()
    {
        QFETCH(int, why);
        QFETCH(int, answer);
        QFETCH(bool, restored);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        const QString backup = placeBackup(t);
        // The edit alone marks the team as changed; the rows that keep it open later find
        // TeamChangedFlag at "Y".
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        // The team is edited in this row too, yet one message is expected, so the game check has
        // to come before the save question.
        if (why == 1) {
            team(t).flags.GameChangedFlag = QStringLiteral("O");
            t.prompts().answerMsg(answer, QStringLiteral("You must save changes in the game form first"));
        } else {
            t.prompts().answerMsg(answer, QStringLiteral("OK To Save Changes To lions.tm"));
        }
        // Answers are queued in the order the prompts appear, before the command runs, because the
        // command asks for them while it works.
        if (restored) {
            answerFileDialog(t, QDir::cleanPath(backup), QStringLiteral("lions.tm"));
            t.prompts().answerMsg(Answer::OK, t.dataFolder() + QStringLiteral("lions.tm  currently exists and will be "
                                                                               "overwritten \r\rOk to replace team ?"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to restore lions.tm from drive ")
                                                  + QDir::cleanPath(backup) + QStringLiteral(" to ") + t.dataFolder());
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Copy Complete!"));
        }
        const QByteArray before = readBytes(t.dataFolder() + "lions.tm");

        menuBackupA_Click(t.app(), 3);

        // Nothing left over means the command asked each question queued for it.
        QCOMPARE(t.prompts().pending(), 0);
        if (restored) {
            // Closed first; the restored team is not opened, so nothing writes over it.
            QVERIFY(!TeamIsOpen(t.app()));
            QVERIFY(!team(t).teamOpen);
            QVERIFY(!LiveTeamWindow(t.app()));
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(backup + "lions.tm"));
            QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), readBytes(backup + "lions.CAR"));
            QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Restoring from  Complete"));
        } else {
            // Nothing asked of the restore, nothing copied, the team and its changes still there.
            QCOMPARE(t.prompts().messages().size(), 1);
            QVERIFY(TeamIsOpen(t.app()));
            QCOMPARE(LiveTeamWindow(t.app()), &w);
            QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lions FC"));
            QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), before);
        }
    }
};

#include "testmain.h"
BRINDLE_TEST(TestRestoreOpenTeam)
#include "tst_restoreopenteam.moc"
