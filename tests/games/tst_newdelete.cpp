#include "gamefixture.h"
#include "games/playername.h"

#include "shell/mainmenu.h"

#include <QTest>

// Starting a new game, and deleting a game: marking an earlier one "DELETED", taking the last
// one out of the game list file, and the refusals.

namespace {

// Records every text the status line shows.
QStringList *watchStatus(frmGames &w)
{
    auto *seen = new QStringList;
    const auto hook = w.lblStatus.onChange;
    w.lblStatus.onChange = [&w, seen, hook] {
        seen->append(w.lblStatus.Caption());
        if (hook)
            hook();
    };
    return seen;
}

const QStringList Roster{"Marcus Bell",  "Darnell Ortiz", "Kevin Shaw",     "Tyler Brooks",
                         "Sam Whitfield", "Andre Lyons",  "Chris Nakamura", "Opponents"};

const QString SaveQuestion = QStringLiteral("OK TO SAVE CHANGES");
// The sample's games do not add up their Opponents' points to the opponent's score.
const QString OpponentPoints = QStringLiteral("The total calculated points for your opponent stats");

} // namespace

class TestNewDelete : public QObject {
    Q_OBJECT
private slots:
    // ================================================================ a new game

    // A team without games: the window opens on game 1, dated today by the program's clock.
    void firstGameOfATeam()
    {
        GameFixture f;
        writeFile(f.path(GameFile), QByteArray());
        writeFile(f.path(QStringLiteral("sample.def")), QByteArray("Weather\r\n").repeated(22));
        f.t.clock().advance(qint64(30) * 24 * 3600 * 1000); // 5 October 2026
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
        frmGames &w = f.openGames();
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.GameCounter, 1);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("1"));
        QCOMPARE(w.txtRunsGiven[1]->Text(), QStringLiteral("10/05/26"));
        QCOMPARE(w.txtRunsGiven[2]->Text(), QStringLiteral("06:00 pm"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QVERIFY(w.lstAddPlayers.Visible());
        QVERIFY(!w.lstGames.Visible());
        QCOMPARE(items(w.lstAddPlayers), Roster);
    }

    void dateOfTheNewGame_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("date");
        // The last game's date is taken as it stands, whatever its form.
        QTest::newRow("last game") << 2 << "9/19/2026";
        QTest::newRow("earlier game") << 0 << "10/05/26";
        QTest::newRow("no game") << -1 << "10/05/26";
    }
    void dateOfTheNewGame()
    {
        QFETCH(int, selected);
        QFETCH(QString, date);
        GameFixture f;
        setStoredField(f, 3, 3, QStringLiteral("9/19/2026"));
        f.t.clock().advance(qint64(30) * 24 * 3600 * 1000);
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(selected);
        w.StartNewGame();
        QCOMPARE(w.txtRunsGiven[1]->Text(), date);
        QCOMPARE(w.txtRunsGiven[1]->SelStart(), 0);
        QCOMPARE(w.txtRunsGiven[1]->SelLength(), int(date.size()));
    }

    // From game 1 by the save button: every header value, the flags, the lists and the state.
    void headerOfTheNewGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(GameFile));
        w.cmdSaveGame.setValue(true);

        QCOMPARE(w.CurrentGameNumber, 4);
        QCOMPARE(w.GameCounter, 4);
        QCOMPARE(w.GameListCount, 3);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("4"));
        QCOMPARE(w.txtRunsGiven[2]->Text(), QStringLiteral("7:00 PM"));
        QCOMPARE(w.txtRunsScored.Text(), QStringLiteral("0"));
        QCOMPARE(w.txtRunsGiven[0]->Text(), QString());
        for (int box = 3; box <= 18; ++box)
            QCOMPARE(w.txtRunsGiven[box]->Text(), QString());
        QCOMPARE(w.txtTeam.Text(), QString());
        QCOMPARE(w.txtYourTeam.Text(), QStringLiteral("Riverside Hawks"));
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Season"));
        QCOMPARE(w.cmbField.Text(), QString());
        QCOMPARE(w.cmbWeather.Text(), QString());
        QVERIFY(!w.OptHomeAway[0]->Value());
        QVERIFY(!w.OptHomeAway[1]->Value());
        QCOMPARE(w.txtNotes.Text(), QString());
        QCOMPARE(w.cmbPosition[2]->Text(), QStringLiteral("Marcus Bell"));
        for (const auto &cell : w.lblAtbats) {
            QCOMPARE(cell->Caption(), QString());
            QVERIFY(!cell->Enabled());
        }
        for (const auto &bar : w.VScroll2)
            QVERIFY(!bar->Visible());
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("Date"));
        QCOMPARE(w.lblStatType.Caption(), QStringLiteral("Notes"));

        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Enter Opponent, Date, Time, & Opponents score; Double click on players for stats"));
        QCOMPARE(w.lstGames.ListIndex(), -1);
        QCOMPARE(w.lstOrder.ListCount(), 0);
        QCOMPARE(w.lstOrder.Tag(), QStringLiteral("NEW"));
        QCOMPARE(items(w.lstAddPlayers), Roster);
        QVERIFY(w.lstAddPlayers.Visible());
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));
        QCOMPARE(readBytes(f.path(GameFile)), before);

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(w.grab().save(dir + QStringLiteral("/newgame.png")));
    }

    void timeOfTheNewGame_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("time");
        QTest::newRow("kept") << "6:30 pm" << "6:30 pm";
        QTest::newRow("empty") << "" << "06:00 pm";
    }
    void timeOfTheNewGame()
    {
        QFETCH(QString, shown);
        QFETCH(QString, time);
        GameFixture f;
        setStoredField(f, 1, 4, shown);
        frmGames &w = f.openGames();
        w.StartNewGame();
        QCOMPARE(w.txtRunsGiven[2]->Text(), time);
    }

    void addablePlayers_data()
    {
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("names") << false << Roster;
        QTest::newRow("numbers") << true
                                 << QStringList{"7 Marcus Bell",   "22 Darnell Ortiz", "84 Kevin Shaw",
                                                "88 Tyler Brooks", "3 Sam Whitfield",  "52 Andre Lyons",
                                                "24 Chris Nakamura", "Opponents"};
    }
    void addablePlayers()
    {
        QFETCH(bool, numbers);
        QFETCH(QStringList, listed);
        GameFixture f;
        f.t.app().record<ShellState>().session.ShowPlayerNumbers = numbers ? QStringLiteral("-1") : QStringLiteral("0");
        frmGames &w = f.openGames();
        w.StartNewGame();
        QCOMPARE(items(w.lstAddPlayers), listed);
    }

    // A pick list with no values but "<New>" offers nothing: the type stays the last game's,
    // the field is empty, and no question pops up. A list with values gives its first.
    void pickListsOfTheNewGame_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("field");
        QTest::newRow("fields listed") << QByteArray("Stadium A\r\nStadium B\r\n") << "Stadium A";
        QTest::newRow("no fields") << QByteArray() << "";
    }
    void pickListsOfTheNewGame()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, field);
        GameFixture f;
        writeFile(f.path(QStringLiteral("types.dat")), QByteArray());
        writeFile(f.path(QStringLiteral("fields.dat")), fields);
        setStoredField(f, 1, 9, QStringLiteral("Scrimmage"));
        frmGames &w = f.openGames();
        w.StartNewGame();
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Scrimmage"));
        QCOMPARE(w.cmbField.Text(), field);
        QCOMPARE(w.cmbWeather.Text(), QString());
    }

    // Edited header: asked once; OK saves the shown game first, Cancel drops its edits. The new
    // game starts either way.
    void editedHeaderOfTheShownGame_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(Answer::OK);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void editedHeaderOfTheShownGame()
    {
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(GameFile));
        w.txtNotes.setText(QStringLiteral("Wet field"));
        f.t.prompts().answerMsg(answer, SaveQuestion);
        if (answer == Answer::OK)
            f.t.prompts().answerMsg(Answer::OK, OpponentPoints);
        w.StartNewGame();
        if (answer == Answer::OK)
            QCOMPARE(storedLines(f)[1], QStringLiteral("Wet field"));
        else
            QCOMPARE(readBytes(f.path(GameFile)), before);
        QCOMPARE(w.CurrentGameNumber, 4);
        QCOMPARE(w.txtNotes.Text(), QString());
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
    }

    // OK, and the save refuses (no game type): the shown game stays, its edits with it.
    void refusedSaveKeepsTheShownGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.txtNotes.setText(QStringLiteral("Wet field"));
        w.cmbGameType.setText(QString());
        f.t.prompts().answerMsg(Answer::OK, SaveQuestion);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must select a game type for Sorting"));
        w.StartNewGame();
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("Wet field"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));
    }

    // A player's edited cells are saved first, without a question of their own.
    void editedPlayerSavedFirst()
    {
        GameFixture f;
        f.t.app().record<ShellState>().session.PromptPlayerSave = QStringLiteral("0");
        frmGames &w = f.openGames();
        w.lstOrder.setListIndex(0);
        w.lblAtbats[1]->setCaption(QStringLiteral("9"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        f.t.prompts().answerMsg(Answer::Cancel, SaveQuestion);
        w.StartNewGame();
        QCOMPARE(f.t.prompts().messages().last(), SaveQuestion);
        const QStringList stats = QString::fromLatin1(readBytes(f.path(QStringLiteral("sample.1")))).split(QStringLiteral("\r\n"));
        QCOMPARE(stats[1], QStringLiteral("Game# |1"));
        QCOMPARE(stats[2].split(QLatin1Char('|'))[3], QStringLiteral("9"));
        QCOMPARE(w.CurrentGameNumber, 4);
    }

    // A player save that was cancelled keeps his edits on show: no new game is started.
    void cancelledPlayerSaveKeepsTheGame()
    {
        GameFixture f;
        f.t.app().record<ShellState>().session.PromptPlayerSave = QStringLiteral("-1");
        frmGames &w = f.openGames();
        w.lstOrder.setListIndex(0);
        w.lblAtbats[1]->setCaption(QStringLiteral("9"));
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK TO SAVE Marcus Bell Stats against 1:Lakeview"));
        w.StartNewGame();
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.lblAtbats[1]->Caption(), QStringLiteral("9"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.lstGames.ListIndex(), 0);
    }

    // ================================================================ deleting a game

    // Unsaved player cells: the first message only.
    void refusedWithUnsavedPlayer()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(GameFile));
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must delete all players in the game and then press "
                                                           "SAVE GAME first.  Then you can delete the game."));
        w.mnuDeleteGame->userClick();
        QCOMPARE(readBytes(f.path(GameFile)), before);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Season"));
    }

    // A new game being set up is in no file: it is neither marked nor appended.
    void refusedWhileANewGameIsSetUp()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(GameFile));
        w.StartNewGame();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Only a saved game can be deleted."));
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), before);
        QCOMPARE(w.lstGames.ListCount(), 3);
        QCOMPARE(w.GameListCount, 3);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Season"));
        QCOMPARE(w.CurrentGameNumber, 4);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("earlier game") << 1;
        QTest::newRow("last game") << 2;
    }
    void cancelChangesNothing()
    {
        QFETCH(int, game);
        GameFixture f;
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(game);
        const QByteArray before = readBytes(f.path(GameFile));
        const QString opponent = w.txtTeam.Text();
        f.t.prompts().answerMsg(Answer::Cancel,
                                QStringLiteral("OK To Delete Game ") + QString::number(game + 1) + QLatin1Char(':') + opponent);
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), before);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Season"));
        QCOMPARE(w.lstGames.ListCount(), 3);
        QCOMPARE(f.t.prompts().shown().size(), 1); // the question alone
    }

    // Game 2 of four is marked, saved and shown again; every game keeps its place.
    void marksAnEarlierGame()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("four.gam"));
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        const QStringList before = storedLines(f);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 2:Northgate"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can only remove the last entered game from the game list."));
        f.t.prompts().answerMsg(Answer::OK, OpponentPoints);
        w.mnuDeleteGame_Click();
        QCOMPARE(f.t.prompts().shown()[1].title, QStringLiteral("Notice"));
        const QStringList after = storedLines(f);
        QCOMPARE(after.size(), 12);
        QCOMPARE(after[3].split(QLatin1Char('|'))[8], QStringLiteral("DELETED"));
        QCOMPARE(after.mid(0, 3), before.mid(0, 3));
        QCOMPARE(after.mid(6), before.mid(6));
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central", "4: Westfield"}));
        QCOMPARE(w.lstGames.ListIndex(), 1);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("DELETED"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
    }

    // Back at the team window, the record leaves the deleted game out, as the reports do: the
    // sample's 21-14, 10-17 and 28-3 with the loss deleted read 2-0, 49 points for, 17 against.
    void deletedGameLeavesTheRecord()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        frmTeamsOpen &team = *LiveTeamWindow(f.t.app());
        const auto record = [&] {
            QStringList shown;
            for (int label = 1; label <= 5; ++label)
                shown << team.lblTeamStats[size_t(label)]->Caption().trimmed();
            return shown;
        };
        QCOMPARE(record(), (QStringList{"2", "1", "0", "59", "34"}));
        w.lstGames.setListIndex(1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 2:Northgate"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can only remove the last entered game from the game list."));
        f.t.prompts().answerMsg(Answer::OK, OpponentPoints);
        w.mnuDeleteGame_Click();
        QCOMPARE(storedLines(f)[3].split(QLatin1Char('|'))[8], QStringLiteral("DELETED"));
        w.cmdReturn_Click();
        QVERIFY(!LiveGameWindow(f.t.app()));
        QCOMPARE(record(), (QStringList{"2", "0", "0", "49", "17"}));
    }

    // The players of a deleted game lose it from their current-season row, which the team
    // window's career grid and the career report show; typed back to "Season", it returns.
    void deletedGameLeavesTheSeasonRows()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        TeamLines &lines = f.team().lines;
        const int darnell = RosterLineOfListText(lines, QStringLiteral("Darnell Ortiz"));
        const auto season = [&] {
            const QStringList row = lines.CareerLines[1].value(darnell).split(QLatin1Char('\t'));
            return QStringList{row.value(1).trimmed(), row.value(2).trimmed(), row.value(3).trimmed()};
        };
        // A save of his own builds his row from his three games: 62 carries for 282 yards.
        w.lstOrder.setListIndex(1);
        w.lblAtbats[1]->setCaption(QStringLiteral("6"));
        w.SaveGame();
        QCOMPARE(season(), (QStringList{"3", "62", "282"}));

        // Game 2 gave him 20 carries for 64 yards.
        w.lstGames.setListIndex(1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 2:Northgate"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You can only remove the last entered game from the game list."));
        f.t.prompts().answerMsg(Answer::OK, OpponentPoints);
        w.mnuDeleteGame_Click();
        QCOMPARE(season(), (QStringList{"2", "42", "218"}));
        QCOMPARE(f.team().flags.TeamChangedFlag, QStringLiteral("C"));

        w.cmbGameType.setText(QStringLiteral("Season"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        f.t.prompts().answerMsg(Answer::OK, OpponentPoints);
        w.cmdSaveGame_Click();
        QCOMPARE(storedLines(f)[3].split(QLatin1Char('|'))[8], QStringLiteral("Season"));
        QCOMPARE(season(), (QStringList{"3", "62", "282"}));
    }

    // The last game with players in its line-up is marked, not removed.
    void marksTheLastGameWithPlayers()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(2);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 3:Central"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Game 3 against Central has players in the lineup."));
        w.mnuDeleteGame_Click();
        const QStringList after = storedLines(f);
        QCOMPARE(after.size(), 9);
        QCOMPARE(after[6].split(QLatin1Char('|'))[8], QStringLiteral("DELETED"));
        QCOMPARE(w.lstGames.ListIndex(), 2);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("DELETED"));
        QCOMPARE(w.lstOrder.ListCount(), 8);
    }

    // The last game, nobody in its line-up: the file loses its last entry, byte for byte, and
    // the game before it is shown; the next new game takes the freed number.
    void removesTheLastGame()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("four.gam"));
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(3);
        w.txtNotes.setText(QStringLiteral("edited, then deleted"));
        std::unique_ptr<QStringList> status(watchStatus(w));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Westfield"));
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), readBytes(gameListFixture(QStringLiteral("three.gam"))));
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central"}));
        QCOMPARE(w.GameListCount, 3);
        QCOMPARE(w.lstGames.ListIndex(), 2);
        QCOMPARE(w.CurrentGameNumber, 3);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Central"));
        QVERIFY(status->contains(QStringLiteral("Deleting game against Westfield")));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Game Deleted"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        w.lblStatus.onChange = nullptr;

        w.StartNewGame();
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("4"));
    }

    // Blank lines a text editor left in the game list, at its end or between two games, hold
    // no game: the list opens without a word and the last game can be taken out, which writes
    // the list without them. Taken for a game cut short, they brought "Problem with file" at
    // every opening, and the last game could not be removed.
    void blankLinesInTheGameListHoldNoGame_data()
    {
        QTest::addColumn<QList<int>>("blankAt"); // line places, in the file as written, of blank lines
        QTest::addColumn<QString>("blank");
        QTest::newRow("empty line at the end") << QList<int>{12} << "";
        QTest::newRow("two at the end") << QList<int>{12, 13} << "";
        QTest::newRow("blanks and a tab at the end") << QList<int>{12} << " \t ";
        QTest::newRow("between games and at the end") << QList<int>{3, 10, 14} << "";
    }
    void blankLinesInTheGameListHoldNoGame()
    {
        QFETCH(QList<int>, blankAt);
        QFETCH(QString, blank);
        GameFixture f;
        useGameList(f, QStringLiteral("four.gam"));
        QStringList lines = storedLines(f);
        for (const int at : blankAt)
            lines.insert(at, blank);
        writeStoredLines(f, lines);

        frmGames &w = f.openGames();
        QCOMPARE(f.t.prompts().shown().size(), 0);
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central", "4: Westfield"}));
        w.lstGames.setListIndex(1);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Northgate"));
        w.lstGames.setListIndex(3);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Westfield"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Westfield"));
        w.mnuDeleteGame_Click();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(f.path(GameFile)), readBytes(gameListFixture(QStringLiteral("three.gam"))));
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central"}));
    }

    // The removed game's live worksheet is set aside, so the next game 4 starts without its
    // plays; an older set-aside copy stays as it was.
    void removedGameSetsItsWorksheetAside()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("four.gam"));
        writeFile(f.path(QStringLiteral("sample.l4")), "worksheet of game 4\r\n");
        writeFile(f.path(QStringLiteral("sample.l4.old")), "an older one\r\n");
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(3);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Westfield"));
        w.mnuDeleteGame_Click();
        QCOMPARE(w.GameListCount, 3);
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.l4"))));
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.l4.old"))), QByteArray("an older one\r\n"));
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.l4.old2"))), QByteArray("worksheet of game 4\r\n"));
    }

    // The only game removed: an empty file, and the window set up for a new game 1.
    void removesTheOnlyGame()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("one.gam"));
        frmGames &w = f.openGames();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 1:Lakeview"));
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), QByteArray());
        QCOMPARE(w.lstGames.ListCount(), 0);
        QCOMPARE(w.GameListCount, 0);
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("1"));
        QCOMPARE(w.txtTeam.Text(), QString());
        QCOMPARE(w.txtRunsGiven[1]->Text(), QStringLiteral("09/05/26"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        QVERIFY(w.lstAddPlayers.Visible());
    }

    // A last entry without its line-up line is reported by its number and still removed.
    void removesACutShortLastGame()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("fourcut.gam"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + f.path(GameFile));
        frmGames &w = f.openGames();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Input Past the end of File"));
        w.lstGames.setListIndex(3);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Westfield"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Westfield"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + f.path(GameFile) +
                                                QStringLiteral(" for game  4 To repair please select that game and "
                                                               "change any stat to force game to be resaved"));
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), readBytes(gameListFixture(QStringLiteral("three.gam"))));
        QCOMPARE(w.lstGames.ListCount(), 3);
    }

    // The file no longer ends with the listed last game: nothing is removed.
    void refusedWhenTheFileDisagrees()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("four.gam"));
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(3);
        f.t.copyFixture(gameListFixture(QStringLiteral("three.gam")), GameFile);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Westfield"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + f.path(GameFile));
        w.mnuDeleteGame_Click();
        QCOMPARE(readBytes(f.path(GameFile)), readBytes(gameListFixture(QStringLiteral("three.gam"))));
        QCOMPARE(w.lstGames.ListCount(), 4);
        QCOMPARE(w.GameListCount, 4);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestNewDelete)
#include "tst_newdelete.moc"
