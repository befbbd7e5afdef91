#include "gamefixture.h"

#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"
#include "team/playerstatfile.h"

#include <QTest>

namespace {

const QString Ok = QStringLiteral("OK To Save Changes");

QStringList shownTitles(ScriptedPrompts &prompts)
{
    QStringList titles;
    for (const ScriptedPrompts::Shown &s : prompts.shown())
        titles << s.title;
    return titles;
}

// The game window on game n of the sample (1 to 3), nothing edited yet.
frmGames &openOn(GameFixture &f, int n)
{
    frmGames &w = f.openGames();
    if (n != 1)
        w.lstGames.setListIndex(n - 1);
    return w;
}

// Marks the open game edited. Game 3 serves most tests: its players are worth its 28 points
// and its opponents its 3, so its save asks nothing but the question itself.
void editNotes(frmGames &w)
{
    w.txtNotes.setText(w.txtNotes.Text() + QStringLiteral("\r\nWindy."));
}

} // namespace

class TestSaveGame : public QObject {
    Q_OBJECT
private slots:
    // ---- the button

    void hintForCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("status");
        QTest::newRow("add") << "&Add Game" << "<Add Game> adds a new game. Click or tab to game list to view existing games";
        QTest::newRow("game") << "&Save Game" << "Select another player or press <Save Game> to save game changes";
        QTest::newRow("player") << "&Save Player" << "Press <Save Player> to save player changes";
        QTest::newRow("other") << "&Cancel" << "as it was";
    }
    void hintForCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, status);
        GameFixture f;
        frmGames &w = f.openGames();
        w.cmdSaveGame.setCaption(caption);
        w.lblStatus.setCaption(QStringLiteral("as it was"));
        w.cmdSaveGame_GotFocus();
        QCOMPARE(w.lblStatus.Caption(), status);
        QCOMPARE(w.saveButtonHint(), status == QLatin1String("as it was") ? QString() : status);
    }

    // The mouse tip shows only while the main window's help button is down.
    void mouseTipNeedsHelpButton()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        RibbonButton &help = *f.t.app().mainmenu().Help3D1;
        help.setValueQuiet(false);
        w.lblStatus.setCaption(QStringLiteral("as it was"));
        w.cmdSaveGame_MouseMove();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("as it was"));
        help.setValueQuiet(true);
        w.cmdSaveGame_MouseMove();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click to Add a new game, save player changes, and save game data"));
    }

    // "&Add Game" starts a new game and writes nothing.
    void addGameStartsNewGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.gam")));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.CurrentGameNumber, 4);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.gam"))), before);
    }

    // Cancel at the question writes nothing and keeps the edit pending; so does a caption
    // with no save of its own.
    void cancelAndOtherCaptionsWriteNothing()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.gam")));
        const QString teamFlag = f.team().flags.TeamChangedFlag;
        editNotes(w);
        f.t.prompts().answerMsg(Answer::Cancel, Ok + QStringLiteral("\rFor The Game Against Central"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        QCOMPARE(w.lstOrder.ListCount(), 8);

        w.cmdSaveGame.setCaption(QStringLiteral("&Cancel"));
        w.cmdSaveGame.setValue(true); // nothing asked
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.gam"))), before);
        QCOMPARE(f.team().flags.TeamChangedFlag, teamFlag);
    }

    // A press with nothing changed says so, asks, and reloads the game without writing it.
    void noChangesSaysSo()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.gam")));
        w.cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral(" No changes were made to this game"));
        f.t.prompts().answerMsg(Answer::OK, Ok);
        w.cmdSaveGame.setValue(true);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(w.lstGames.ListIndex(), 2);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.gam"))), before);
    }

    // "&Save Player": Cancel at the player's question keeps the caption and the change;
    // Yes stores him and the button turns to the game, its status hint with it.
    void savePlayerCaption_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("playerFlag");
        QTest::addColumn<QString>("status"); // "" when not looked at
        QTest::newRow("cancel") << int(Answer::Cancel) << "&Save Player" << "Y" << "";
        QTest::newRow("yes") << int(Answer::Yes) << "&Save Game" << "N"
                             << "Select another player or press <Save Game> to save game changes";
    }
    void savePlayerCaption()
    {
        QFETCH(int, answer);
        QFETCH(QString, caption);
        QFETCH(QString, playerFlag);
        QFETCH(QString, status);
        GameFixture f;
        frmGames &w = openOn(f, 2);
        w.lstOrder.setListIndex(1);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Darnell Ortiz"));
        w.lblAtbats[5]->setCaption(QStringLiteral("40"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Player"));
        f.t.prompts().answerMsg(answer, QStringLiteral("OK TO SAVE Darnell Ortiz Stats against 2:Northgate"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(w.cmdSaveGame.Caption(), caption);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, playerFlag);
        if (!status.isEmpty())
            QCOMPARE(w.lblStatus.Caption(), status);
        const QStringList stored = linesOf(f.path(QStringLiteral("sample.2")));
        QCOMPARE(PlayerGameLine::split(stored.at(4)).cells.at(5), answer == Answer::Yes ? "40" : "39");
    }

    // ---- writing the entry

    // The team's first game: lines 1 to 3 of the empty list, and its item.
    void firstGameAppended()
    {
        GameFixture f;
        writeFile(f.path(QStringLiteral("sample.gam")), QByteArray());
        writeFile(f.path(QStringLiteral("sample.def")), QByteArray("Weather\r\n").repeated(22));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
        frmGames &w = f.openGames();
        QCOMPARE(w.CurrentGameNumber, 1);
        w.txtTeam.setText(QStringLiteral("Eastwood"));
        w.cmbField.setText(QStringLiteral("Memorial Park"));
        w.cmbWeather.setText(QStringLiteral("Windy"));
        w.cmbGameType.setText(QStringLiteral("Season"));
        w.OptHomeAway[0]->setValue(true);
        w.txtNotes.setText(QStringLiteral("First game.\r\nCold."));
        w.cmbPosition[2]->setText(QStringLiteral("Marcus Bell"));
        // Their lines of game 1 are in their files already.
        w.lstOrder.AddItem(QStringLiteral("Marcus Bell"));
        w.lstOrder.AddItem(QStringLiteral("Darnell Ortiz"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));

        f.t.prompts().answerMsg(Answer::OK, Ok + QStringLiteral("\rFor The Game Against Eastwood"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.gam"))), readBytes(QStringLiteral(TEST_DATA_DIR "/save/newgame.gam")));
        QCOMPARE(items(w.lstGames), QStringList{QStringLiteral("1: Eastwood")});
        QCOMPARE(w.GameListCount, 1);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(items(w.lstOrder), (QStringList{"Marcus Bell", "Darnell Ortiz"}));
    }

    // Game 2 of 3: its three lines replaced in place, games 1 and 3 byte for byte.
    void storedGameRewrittenInPlace()
    {
        GameFixture f;
        const QString path = f.path(QStringLiteral("sample.gam"));
        QStringList expected = linesOf(path);
        frmGames &w = openOn(f, 2);
        w.txtNotes.setText(w.txtNotes.Text() + QStringLiteral("\r\nMud."));
        expected[4] = QStringLiteral("Rain all night.<CF>Two fumbles in the 4th.<CF>Mud.");

        f.t.prompts().answerMsg(Answer::OK, Ok + QStringLiteral("\rFor The Game Against Northgate"));
        // The sample's opponents scored a touchdown and a field goal of their 17 points.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The total calculated points for your opponent stats  9 does not "
                                                           "equal the value you entered for your opponent's score 17"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(readBytes(path), (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central"}));
        QCOMPARE(w.lstGames.ListIndex(), 1);
        QCOMPARE(w.lstOrder.ListCount(), 8);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(w.grab().save(dir + QStringLiteral("/savegame.png")));
    }

    // A game without a type is refused before anything is totalled; the type box offers the
    // list's first entry and the game stays marked for saving.
    void missingGameTypeRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("new") << "<New>";
    }
    void missingGameTypeRefused()
    {
        QFETCH(QString, type);
        GameFixture f;
        frmGames &w = openOn(f, 3);
        const QByteArray before = readBytes(f.path(QStringLiteral("sample.gam")));
        w.cmbGameType.setTextQuiet(type);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must select a game type for Sorting\r\rUse the Down arrow "
                                                           "on your keyboard to scroll through the list"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.gam"))), before);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QVERIFY(w.cmbGameType.ListCount() > 0);
        QCOMPARE(w.cmbGameType.Text(), w.cmbGameType.List(0));
        QCOMPARE(w.lstOrder.ListCount(), 8);
    }

    // A stored game with an empty opponent's score is written with "0"; the own score asked
    // for while stat checking is off.
    void emptyOpponentScoreStoredAsZero()
    {
        GameFixture f;
        f.t.app().record<ShellState>().session.StatChecking = QStringLiteral("0");
        frmGames &w = openOn(f, 3);
        w.txtRunsGiven[0]->setText(QString());
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerInput(QStringLiteral("27"), QStringLiteral("Enter team score"));
        w.cmdSaveGame.setValue(true);
        const QStringList header = linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|'));
        QCOMPARE(header.size(), 171);
        QCOMPARE(header.at(4), QStringLiteral("27"));
        QCOMPARE(header.at(5), QStringLiteral("0"));
        QCOMPARE(shownTitles(f.t.prompts()).last(), QStringLiteral("Stat checking is disabled"));
    }

    // The opponent's name and pasted separators cannot move the fields of the entry.
    void separatorsKeptOutOfTheEntry()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        w.txtTeam.setText(QStringLiteral("Cen~tral|West"));
        w.cmbField.setText(QStringLiteral("Home|Field"));
        w.txtNotes.setText(QStringLiteral("Pasted | and ~\r\nhere"));
        f.t.prompts().answerMsg(Answer::OK, Ok);
        w.cmdSaveGame.setValue(true);
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(7), QStringLiteral("Pasted  and <CF>here"));
        const QStringList header = linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|'));
        QCOMPARE(header.size(), 171);
        QCOMPARE(header.at(1), QStringLiteral("CentralWest~H"));
        QCOMPARE(header.at(6), QStringLiteral("HomeField"));
        QCOMPARE(header.at(8), QStringLiteral("Season"));
        QCOMPARE(w.lstGames.List(2), QStringLiteral("3: CentralWest"));
    }

    // ---- team totals and score checks

    // The walk selects each entry in line-up order, which loads his stored line before his
    // cells are counted; longest gains take the largest value, shortest kicks the smallest.
    void totalsWalkLoadsEachLine()
    {
        GameFixture f;
        const auto setCells = [&](const QString &key, const QList<QPair<int, QString>> &cells) {
            PlayerStatFile file(f.path(QStringLiteral("sample.") + key));
            std::optional<PlayerGameLine> line;
            QVERIFY(file.readGame(3, line).ok() && line);
            for (const auto &[cell, value] : cells)
                line->cells[cell] = value;
            QVERIFY(file.saveGame(3, *line, QStringLiteral("fixture")).ok());
        };
        setCells(QStringLiteral("1"), {{15, "45"}, {100, "0"}});
        setCells(QStringLiteral("2"), {{15, "52"}, {100, "38"}});
        setCells(QStringLiteral("3"), {{100, "31"}});
        frmGames &w = openOn(f, 3);
        editNotes(w);

        struct Seen {
            QString entry, percent, progress, cell15;
        };
        QList<Seen> seen;
        const auto loadLine = w.lstOrder.onClick;
        w.lstOrder.onClick = [&] {
            frmStatus *box = f.t.app().existing<frmStatus>();
            Seen s{w.lstOrder.Text(), box ? box->lblPercent.Caption() : QString(),
                   box ? box->lblStatus.Caption() : QString(), QString()};
            loadLine();
            s.cell15 = w.lblAtbats[15]->Caption();
            seen << s;
        };
        f.t.prompts().answerMsg(Answer::OK, Ok);
        w.cmdSaveGame.setValue(true);
        w.lstOrder.onClick = loadLine;

        const QStringList order = {"Marcus Bell", "Darnell Ortiz", "Kevin Shaw", "Tyler Brooks",
                                   "Sam Whitfield", "Andre Lyons", "Chris Nakamura", "Opponents"};
        const QStringList percents = {"0%", "0%", "11%", "22%", "33%", "44%", "56%", "67%"};
        const QStringList cell15 = {"45", "52", "0", "0", "0", "0", "0", "14"};
        QVERIFY(seen.size() >= 8);
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(seen[r].entry, order[r]);
            QCOMPARE(seen[r].percent, percents[r]);
            QCOMPARE(seen[r].progress, r == 0 ? QStringLiteral("Saving Game") : QStringLiteral("Adding ") + order[r - 1]);
            QCOMPARE(seen[r].cell15, cell15[r]);
        }
        const QStringList header = linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|'));
        QCOMPARE(header.at(26 + 15), QStringLiteral("52"));
        QCOMPARE(header.at(26 + 100), QStringLiteral("31"));
        QCOMPARE(header.at(26 + 92), QStringLiteral("41"));
        QCOMPARE(header.at(26 + 0), QStringLiteral("13"));   // summed, the opponents left out
        QCOMPARE(header.at(26 + 28), QStringLiteral("102"));
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(8), QStringLiteral("1|2|3|4|5|6|7|8|"));
    }

    // Line-up entries that name nobody are dropped with a word; plays and the opponents are
    // kept in the line-up but not counted.
    void entriesNamingNobodyDropped()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        editNotes(w);
        w.lstOrder.AddItem(QStringLiteral("Walter Nobody"), 2);
        w.lstOrder.AddItem(QStringLiteral("   "), 0);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Cannot find player Walter Nobody\rPlease select game and save again"));
        w.cmdSaveGame.setValue(true);
        const QStringList lines = linesOf(f.path(QStringLiteral("sample.gam")));
        QCOMPARE(lines.at(8), QStringLiteral("1|2|3|4|5|6|7|8|"));
        QCOMPARE(lines.at(6).split(QLatin1Char('|')).at(4), QStringLiteral("28"));
    }

    // With stat checking on, the opponents' stat line is checked against their score.
    void opponentPointsCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        QTest::newRow("zero takes the points") << "0" << QStringList{} << "3";
        QTest::newRow("equal") << "3" << QStringList{} << "3";
        QTest::newRow("different")
            << "5"
            << QStringList{"The total calculated points for your opponent stats  3 does not equal the value you entered for "
                           "your opponent's score 5",
                           "The total points for all quarters ( 3) <> the total points for Central (5)"}
            << "5";
    }
    void opponentPointsCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        GameFixture f;
        frmGames &w = openOn(f, 3);
        w.txtRunsGiven[0]->setText(typed);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        for (const QString &message : messages)
            f.t.prompts().answerMsg(Answer::OK, message);
        w.cmdSaveGame.setValue(true);
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|')).at(5), stored);
    }

    // The own score: the players' points checked against the periods, or asked for with the
    // reason in the title.
    void ownScore_data()
    {
        QTest::addColumn<bool>("checking");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("players"); // line-up entries kept
        QTest::addColumn<QString>("ownFirstPeriod");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title"); // of the input box; none when empty
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("periods agree") << true << "Season" << 8 << "7" << "" << "" << "" << "28";
        QTest::newRow("periods differ")
            << true << "Season" << 8 << "8"
            << "The total points for all quarters ( 29) <> the total points by all players on Riverside Hawks ( 28)" << ""
            << "" << "28";
        QTest::newRow("checking off") << false << "Season" << 8 << "7" << "" << "Stat checking is disabled" << "30" << "30";
        QTest::newRow("few players") << false << "Season" << 4 << "7" << "" << "Less than 5 players in the game" << "7" << "7";
        QTest::newRow("forfeit") << true << "Forfeit Win" << 4 << "7" << "" << "Game Forfeited" << "" << "0";
    }
    void ownScore()
    {
        QFETCH(bool, checking);
        QFETCH(QString, type);
        QFETCH(int, players);
        QFETCH(QString, ownFirstPeriod);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        GameFixture f;
        f.t.app().record<ShellState>().session.StatChecking = checking ? QStringLiteral("-1") : QStringLiteral("0");
        frmGames &w = openOn(f, 3);
        QCOMPARE(w.statChecking(), checking);
        w.cmbGameType.setText(type);
        w.txtRunsGiven[4]->setText(ownFirstPeriod);
        while (w.lstOrder.ListCount() > players)
            w.lstOrder.RemoveItem(0);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        if (!title.isEmpty())
            f.t.prompts().answerInput(answer, QStringLiteral("Enter team score"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|')).at(4), stored);
        if (!title.isEmpty())
            QCOMPARE(shownTitles(f.t.prompts()).last(), title);
    }

    // With stat checking off the team's score is asked for: an answer of letters is asked for
    // again instead of being stored as the number it begins with (0 for "abc", 2 for "2l").
    void ownScoreOfLettersAskedAgain_data()
    {
        QTest::addColumn<QString>("typo");
        QTest::newRow("letters") << "abc";
        QTest::newRow("a letter for a digit") << "2l";
        QTest::newRow("a sign") << "-7";
    }
    void ownScoreOfLettersAskedAgain()
    {
        QFETCH(QString, typo);
        GameFixture f;
        f.t.app().record<ShellState>().session.StatChecking = QStringLiteral("0");
        frmGames &w = openOn(f, 3);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerInput(typo, QStringLiteral("Enter team score"));
        f.t.prompts().answerInput(QStringLiteral(" 21 "), QStringLiteral("Enter team score"));
        w.cmdSaveGame.userClick();
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|')).at(4), QStringLiteral("21"));
        QCOMPARE(w.txtRunsScored.Text(), QStringLiteral("21"));
    }

    // An extra-point value left at 0 in the team window is set before the points are counted.
    void extraPointValuesSettled()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        frmTeamsOpen *team = LiveTeamWindow(f.t.app());
        QVERIFY(team);
        team->txtInnings.setText(QString());
        team->txtInnings1.setText(QStringLiteral("0"));
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You did not set the value of a kicked extra point in your Team "
                                                           "Form so 1 point will be used"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You did not set the value of a run or pass for an extra point in "
                                                           "your Team Form so 2 points will be used"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(team->txtInnings.Text(), QStringLiteral("1"));
        QCOMPARE(team->txtInnings1.Text(), QStringLiteral("2"));
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(6).split(QLatin1Char('|')).at(4), QStringLiteral("28"));
    }

    // ---- after the save

    void flagsAndStatusAfter()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        editNotes(w);
        f.team().flags.GameChangedFlag = QStringLiteral("Y");
        f.team().flags.TeamChangedFlag = QStringLiteral("Y");
        w.mnuRemovePlayer->setEnabled(true);
        w.SaveGame();
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("N"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("N"));
        QCOMPARE(f.team().flags.TeamChangedFlag, QStringLiteral("C"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("<Add Game> adds a new game. Click or tab to game list to view existing games"));
        QVERIFY(!w.mnuRemovePlayer->Enabled());
        QVERIFY(!w.mnuRemoveAll->Enabled());
        QCOMPARE(w.lstOrder.ListCount(), 0);
        QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("13"));
        QCOMPARE(w.txtRunsScored.Text(), QStringLiteral("28"));
        frmStatus *box = f.t.app().existing<frmStatus>();
        QVERIFY(!box || !box->isVisible());
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(7), QStringLiteral("<CF>Windy."));
    }

    // ---- failures

    // A write that fails is reported and offered once more; given up, both the game list and
    // the players' files are as they were, and the game stays marked unsaved with its line-up.
    void failedRewriteLeavesFilesIntact_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("retried once") << true;
        QTest::newRow("cancelled") << false;
    }
    void failedRewriteLeavesFilesIntact()
    {
        QFETCH(bool, retry);
        GameFixture f;
        frmGames &w = openOn(f, 3);
        f.t.prompts().clearShown();
        const QString teamFlag = f.team().flags.TeamChangedFlag;
        const QStringList names = namesIn(f.t.dataFolder());
        QMap<QString, QByteArray> before;
        for (const QString &name : names)
            before[name] = readBytes(f.path(name));
        editNotes(w);
        const QString failed = QStringLiteral("Error Saving Game ") + f.path(QStringLiteral("sample.gam"));
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK);
        f.t.prompts().answerMsg(retry ? Answer::Retry : Answer::Cancel, failed);
        if (retry) {
            f.t.prompts().answerMsg(Answer::OK);
            f.t.prompts().answerMsg(Answer::OK, failed);
        }
        {
            FileSizeCap limit(64);
            w.cmdSaveGame.setValue(true);
        }
        QCOMPARE(namesIn(f.t.dataFolder()), names);
        for (const QString &name : names)
            QCOMPARE(readBytes(f.path(name)), before[name]);
        QVERIFY(shownTitles(f.t.prompts()).at(1).startsWith(QLatin1String("Warning ! Error #")));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        QCOMPARE(f.team().flags.TeamChangedFlag, teamFlag);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.lstOrder.ListCount(), 8);
        QCOMPARE(w.lstGames.ListCount(), 3);
    }

    // After a save that could not be written the pages show the team's totals, as a loaded game
    // does, with no player chosen: nothing can be typed there, and choosing a player in the
    // line-up shows his own line and stores nothing. Left as the save's walk over the line-up
    // ended, they showed the totals under the last player's name, open for typing, and the
    // next player chosen offered to store the team's figures as the Opponents' own.
    void failedSaveShowsTheTeamTotals()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        const QString opponents = f.path(QStringLiteral("sample.8"));
        const QString bell = f.path(QStringLiteral("sample.1"));
        const QByteArray opponentsBefore = readBytes(opponents);
        const QByteArray bellBefore = readBytes(bell);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Disk Full."));
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Error Saving Game "));
        {
            FileSizeCap limit(64);
            w.cmdSaveGame.userClick();
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.lblStats.Caption(), QStringLiteral(" Team Stats vs Central"));
        QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("13"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.lstOrder.ListIndex(), -1);

        // A click on a cell opens nothing for typing.
        w.imgToolbar_Click(0);
        Label &cell = *w.lblAtbats[0];
        cell.onMouseMove(0, 0, 10, 10);
        cell.userClick();
        QVERIFY(!w.txtAtBats[0]->Visible());
        QCOMPARE(cell.Caption(), QStringLiteral("13"));

        // The first player chosen shows his stored line; nothing is asked or written.
        w.lstOrder.userClick(0);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Marcus Bell"));
        QCOMPARE(readBytes(opponents), opponentsBefore);
        QCOMPARE(readBytes(bell), bellBefore);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));

        // The game still saves whole once the disk takes it.
        f.t.prompts().answerMsg(Answer::OK, Ok);
        w.cmdSaveGame.userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.gam"))).at(7), QStringLiteral("<CF>Windy."));
        QCOMPARE(readBytes(opponents), opponentsBefore);
    }

    // A game list shorter than the open game's number writes nothing and says so.
    void shortGameListReported()
    {
        GameFixture f;
        frmGames &w = openOn(f, 3);
        const QString teamFlag = f.team().flags.TeamChangedFlag;
        const QString path = f.path(QStringLiteral("sample.gam"));
        const QByteArray two = (linesOf(path).mid(0, 6).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
        writeFile(path, two);
        editNotes(w);
        f.t.prompts().answerMsg(Answer::OK, Ok);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Error Saving Game ") + path
                                                + QStringLiteral("\rThe file holds 2 games, so this game cannot be saved as game 3"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Input Past the end of File"));
        w.cmdSaveGame.setValue(true);
        QCOMPARE(readBytes(path), two);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        QCOMPARE(f.team().flags.TeamChangedFlag, teamFlag);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Select another player or press <Save Game> to save game changes"));
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Central"}));
    }

    // A list that ends inside its last entry is completed, with a notice, before a new game is
    // appended, so the new game gets its own three lines.
    void cutShortListCompletedBeforeAppend()
    {
        GameFixture f;
        const QString path = f.path(QStringLiteral("sample.gam"));
        const QStringList lines = linesOf(path);
        writeFile(path, (lines.mid(0, 4).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + path);
        frmGames &w = f.openGames();
        QCOMPARE(w.GameListCount, 2);
        w.cmdSaveGame.setValue(true); // a new game, number 3
        QCOMPARE(w.CurrentGameNumber, 3);
        w.txtTeam.setText(QStringLiteral("Eastwood"));
        w.cmbGameType.setText(QStringLiteral("Season"));
        f.t.prompts().answerMsg(Answer::OK, Ok + QStringLiteral("\rFor The Game Against Eastwood"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + path
                                                + QStringLiteral(" for game  2 To repair please select that game and change "
                                                                 "any stat to force game to be resaved"));
        w.cmdSaveGame.setValue(true);
        const QStringList after = linesOf(path);
        QCOMPARE(after.size(), 9);
        QCOMPARE(after.mid(0, 4), lines.mid(0, 4));
        QCOMPARE(after.at(4), QString());
        QCOMPARE(after.at(5), QString());
        QVERIFY(after.at(6).startsWith(QLatin1String("3|Eastwood~|")));
        QCOMPARE(items(w.lstGames), (QStringList{"1: Lakeview", "2: Northgate", "3: Eastwood"}));
        QCOMPARE(w.GameListCount, 3);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSaveGame)
#include "tst_savegame.moc"
