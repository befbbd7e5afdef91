// A coach's afternoon with the roster, end to end through the team window and the File menu:
// open the sample team, add three players with their details and career rows, move one up,
// delete one, save, close and open the team again.

#include "teamfixture.h"

#include "platform/gridmodel.h"
#include "shell/ports.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"

#include <QDir>
#include <QTest>

namespace {

struct NewPlayer {
    QString name, number, address, city, phone, position, notes;
    QString season, games, carries;
};

frmTeamsOpen &openTeam(TestApp &t)
{
    QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
    t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
    frmTeamsOpen *w = t.app().existing<frmTeamsOpen>();
    if (!w)
        qFatal("the sample team did not open");
    return *w;
}

// Saves the team and closes it from the File menu, then opens it again.
frmTeamsOpen &saveCloseReopen(TestApp &t)
{
    t.app().service<TeamFilesPort>()->SaveTeamFile();
    t.app().mainmenu().menuClose->userClick();
    flushDeletes();
    if (t.app().existing<frmTeamsOpen>())
        qFatal("the team did not close");
    return openTeam(t);
}

void addPlayer(TestApp &t, frmTeamsOpen &w, const NewPlayer &p)
{
    w.cmdAddPlayer_Click();
    w.txtName.userType(p.name);
    w.txtNumber.setText(p.number);
    w.txtAddress.setText(p.address);
    w.txtCity.setText(p.city);
    w.txtPhone.setText(p.phone);
    w.cmbPosition.setText(p.position);
    w.txtNotes.setText(p.notes);
    GridModel &grid = w.StatGrid.model();
    grid.setTextMatrix(2, 1, p.games);
    grid.setTextMatrix(2, 2, p.carries);
    grid.addItem(p.season + QStringLiteral("\t") + p.games + QStringLiteral("\t") + p.carries);
    t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <") + p.name + QStringLiteral("> as "));
    w.cmdSavePlayer_Click();
}

} // namespace

class TestRosterScenario : public QObject {
    Q_OBJECT
private slots:
    void addMoveDeleteSaveCloseReopen()
    {
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openTeam(t);
        QCOMPARE(w.lstPlayers.ListCount(), 8);

        const QList<NewPlayer> added = {
            {"Luis Romero", "11", "4 Bay Road", "Riverside", "555-0150", "Wide Receiver", "Fast.\r\nGood hands.", "2025", "9", "3"},
            {"Owen Price", "65", "77 Hill Street", "Fairview", "555-0151", "Guard", "", "2025", "10", "0"},
            {"Jamal Reed", "33", "12 Lake View", "Riverside", "555-0152", "Fullback", "Short yardage back.", "2024", "8", "41"},
        };
        for (const NewPlayer &p : added)
            addPlayer(t, w, p);
        QCOMPARE(w.lstPlayers.ListCount(), 11);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 11"));

        // Jamal Reed one place up, then Owen Price off the team.
        w.lstPlayers.setListIndex(10);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Jamal Reed"));
        w.VScrollG.setValue(-1);
        QCOMPARE(roster(w).mid(8), (QStringList{"Luis Romero", "Jamal Reed", "Owen Price"}));
        w.lstPlayers.setListIndex(10);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Owen Price"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Owen Price"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to delete Owen Price"));
        w.cmdDeletePlayer_Click();
        QCOMPARE(roster(w).mid(8), (QStringList{"Luis Romero", "Jamal Reed"}));

        // Save and close from the File menu, then open the team again.
        w.lstPlayers.setListIndex(0);
        t.app().service<TeamFilesPort>()->SaveTeamFile();
        Mainmenu &frame = t.app().mainmenu();
        frame.menuClose->userClick();
        QTRY_VERIFY(!t.app().existing<frmTeamsOpen>());
        QVERIFY(frame.menuOpenFile->Enabled());

        frmTeamsOpen &again = openTeam(t);
        QCOMPARE(roster(again).mid(8), (QStringList{"Luis Romero", "Jamal Reed"}));
        again.lstPlayers.setListIndex(9);
        QCOMPARE(again.txtName.Text(), QStringLiteral("Jamal Reed"));
        QCOMPARE(again.txtNumber.Text(), QStringLiteral("33"));
        QCOMPARE(again.txtAddress.Text(), QStringLiteral("12 Lake View"));
        QCOMPARE(again.cmbPosition.Text(), QStringLiteral("Fullback"));
        QCOMPARE(again.txtNotes.Text(), QStringLiteral("Short yardage back."));
        const GridModel &grid = again.StatGrid.model();
        QCOMPARE(grid.textMatrix(3, 0), QStringLiteral("2024"));
        QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("41"));
        again.lstPlayers.setListIndex(8);
        QCOMPARE(again.txtNotes.Text(), QStringLiteral("Fast.\r\nGood hands."));

        // The files keep their formats: ten old lines and two new ones, each new player with
        // his own stat file under a new key, the career pairs in team-line order.
        TeamLines lines;
        lines.reset(100);
        QCOMPARE(TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), lines).number, 0);
        QCOMPARE(lines.TeamLineCount, 12);
        QCOMPARE(lines.PlayerNames[11], QStringLiteral("Luis Romero"));
        QCOMPARE(lines.key(11), QStringLiteral("9"));
        QCOMPARE(lines.PlayerNames[12], QStringLiteral("Jamal Reed"));
        QCOMPARE(lines.key(12), QStringLiteral("11"));
        QCOMPARE(lines.PlayerRosterInfo[11], QStringLiteral("555-0150~Fast.<CF>Good hands.~Wide Receiver~11"));
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("sample.9")));
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("sample.11")));
        QVERIFY(TeamFile::readCareerFile(t.dataFolder() + QStringLiteral("sample.CAR"), lines));
        QVERIFY(lines.CareerLines[2][12].startsWith(QStringLiteral("2024\t8\t41\t")));
        QVERIFY(lines.CareerLines[2][12].endsWith(QLatin1Char('|')));
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("sample.bak")));
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("sample.CAK")));
    }

    // The player with the highest key goes; the next one added after the team was saved and
    // opened again gets a key of his own, and the games the other one played do not name him.
    void deletedPlayersKeyIsNotGivenAgain()
    {
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openTeam(t);
        // Opponents, key 8, the highest, is in the line-up of all three games.
        w.lstPlayers.setListIndex(7);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Opponents"));
        QCOMPARE(team(t).lines.key(10), QStringLiteral("8"));
        const QByteArray hisStats = readBytes(t.dataFolder() + QStringLiteral("sample.8"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK TO CUT PLAYER  8:Opponents"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to delete Opponents"));
        w.cmdDeletePlayer_Click();
        QCOMPARE(w.lstPlayers.ListCount(), 7);

        frmTeamsOpen &again = saveCloseReopen(t);
        QCOMPARE(again.lstPlayers.ListCount(), 7);
        addPlayer(t, again,
                  {"Luis Romero", "11", "4 Bay Road", "Riverside", "555-0150", "Wide Receiver", "", "2025", "9", "3"});
        QCOMPARE(again.lstPlayers.List(7), QStringLiteral("Luis Romero"));
        QCOMPARE(team(t).lines.key(10), QStringLiteral("9"));

        // His stat file is new and holds no game; the deleted player's is as it was.
        PlayerStats his;
        QVERIFY(PlayerStatFile(t.dataFolder() + QStringLiteral("sample.9")).read(his).ok());
        QVERIFY(his.entries.isEmpty());
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("sample.8")), hisStats);
        QVERIFY(!QFile::exists(t.dataFolder() + QStringLiteral("sample.8.old")));
        // Every old game still names the one who played it, and none names him.
        GameList games;
        QVERIFY(GameListFile(t.dataFolder() + QStringLiteral("sample.gam")).read(games).ok());
        QCOMPARE(games.entries.size(), 3);
        for (const GameListEntry &game : std::as_const(games.entries)) {
            QVERIFY(game.lineupKeys.contains(QStringLiteral("8")));
            QVERIFY(!game.lineupKeys.contains(QStringLiteral("9")));
        }

        // Saved and opened once more, he keeps that key.
        frmTeamsOpen &last = saveCloseReopen(t);
        QCOMPARE(last.lstPlayers.List(7), QStringLiteral("Luis Romero"));
        QCOMPARE(team(t).lines.key(10), QStringLiteral("9"));
    }

    // Renaming a player to a teammate's name is refused at Save and nothing of it reaches the
    // team file; his own name in other letters is his to keep.
    void renameToATeammatesNameIsRefused()
    {
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openTeam(t);
        w.lstPlayers.setListIndex(1);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Darnell Ortiz"));
        w.txtName.setText(QString());
        w.txtName.userType(QStringLiteral("marcus bell"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("A Player with the same name is already on the team.  "
                                                         "Duplicate player names are not allowed"));
        w.cmdSavePlayer_Click();
        QCOMPARE(roster(w).mid(0, 2), (QStringList{"Marcus Bell", "Darnell Ortiz"}));
        QCOMPARE(team(t).lines.PlayerNames[4], QStringLiteral("Darnell Ortiz"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));

        w.txtName.setText(QString());
        w.txtName.userType(QStringLiteral("DARNELL ORTIZ"));
        w.cmdSavePlayer_Click();
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("N"));

        frmTeamsOpen &again = saveCloseReopen(t);
        QCOMPARE(roster(again).mid(0, 2), (QStringList{"Marcus Bell", "DARNELL ORTIZ"}));
    }

    // After a move is saved, the backup copy that File > Open Team offers holds the old order:
    // it opens with each player's own career seasons (those kept with it), and saved over the
    // team (Yes) or into itself (No), each team file keeps the seasons of its own players.
    void backupCopyOpensWithItsPlayersSeasons_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes: over the team file") << int(Answer::Yes);
        QTest::newRow("No: into the backup copy") << int(Answer::No);
    }
    void backupCopyOpensWithItsPlayersSeasons()
    {
        QFETCH(int, answer);
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openTeam(t);
        Mainmenu &frame = t.app().mainmenu();
        w.lstPlayers.userClick(1);
        w.VScrollG.setValue(-1); // the upper arrow: Darnell Ortiz goes first
        QCOMPARE(roster(w).mid(0, 2), (QStringList{"Darnell Ortiz", "Marcus Bell"}));
        w.cmdSavePlayer.userClick();
        frame.menuClose->userClick();
        flushDeletes();
        QVERIFY(!t.app().existing<frmTeamsOpen>());

        // Each player's seasons, as the career grid shows them: year and carries of row 3 and on.
        const auto seasonsOf = [](frmTeamsOpen &window, int index) {
            window.lstPlayers.userClick(index);
            const GridModel &grid = window.StatGrid.model();
            QStringList rows;
            for (int r = 3; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r)
                rows << grid.textMatrix(r, 0) + QLatin1Char(':') + grid.textMatrix(r, 2).trimmed();
            return rows;
        };
        const QStringList marcus{"2025:31", "2024:18"};
        const QStringList darnell{"2025:142"};
        const auto openFile = [&](const QString &name) -> frmTeamsOpen & {
            t.prompts().answerOpen(t.dataFolder() + name);
            frame.menuOpenFile->userClick();
            frmTeamsOpen *opened = t.app().existing<frmTeamsOpen>();
            if (!opened)
                qFatal("the team did not open");
            return *opened;
        };

        frmTeamsOpen &backup = openFile(QStringLiteral("sample.bak"));
        QCOMPARE(roster(backup).mid(0, 2), (QStringList{"Marcus Bell", "Darnell Ortiz"}));
        QCOMPARE(seasonsOf(backup, 0), marcus);
        QCOMPARE(seasonsOf(backup, 1), darnell);

        backup.txtTeam.setText(QStringLiteral("Sample Stars"));
        t.prompts().answerMsg(answer, QStringLiteral("OK to overwrite sample.tm with backup ?"));
        backup.cmdSavePlayer.userClick();
        frame.menuClose->userClick();
        flushDeletes();

        frmTeamsOpen &team = openFile(QStringLiteral("sample.tm"));
        const QStringList order = answer == Answer::Yes ? QStringList{"Marcus Bell", "Darnell Ortiz"}
                                                        : QStringList{"Darnell Ortiz", "Marcus Bell"};
        QCOMPARE(roster(team).mid(0, 2), order);
        QCOMPARE(seasonsOf(team, 0), answer == Answer::Yes ? marcus : darnell);
        QCOMPARE(seasonsOf(team, 1), answer == Answer::Yes ? darnell : marcus);
        if (answer == Answer::No) {
            frame.menuClose->userClick();
            flushDeletes();
            frmTeamsOpen &again = openFile(QStringLiteral("sample.bak"));
            QCOMPARE(again.txtTeam.Text(), QStringLiteral("Sample Stars"));
            QCOMPARE(seasonsOf(again, 0), marcus);
            QCOMPARE(seasonsOf(again, 1), darnell);
        }
    }

    // The test routine that adds numbered players sits on the header's "Players" caption.
    void playersCaptionRunsTheTestRoutine()
    {
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openTeam(t);
        t.prompts().answerInput(QStringLiteral("1"), QStringLiteral("Testing: How many players do you want to automatically add?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("1"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <1> as "));
        w.lblRecordCaption[0]->userDblClick();
        QCOMPARE(w.lstPlayers.ListCount(), 9);
        QCOMPARE(w.lstPlayers.List(8), QStringLiteral("1"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestRosterScenario)
#include "tst_rosterscenario.moc"
