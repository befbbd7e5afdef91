#include "gamefixture.h"

#include "shell/mainmenu.h"
#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamclose.h"

#include <QTest>

// A season's games as a user enters them: two games added with their headers, one of them
// with a player's stats, the first of the two deleted, the team closed and opened again.

namespace {

// A header line as stored: the fields before the team totals, then 145 totals "0" but for
// the cells given.
QString header(const QStringList &fields, const QMap<int, QString> &cells = {})
{
    QStringList all = fields;
    for (int k = 0; k < 145; ++k)
        all << cells.value(k, QStringLiteral("0"));
    return all.join(QLatin1Char('|'));
}

int indexOf(const ListBox &list, const QString &text)
{
    for (int k = 0; k < list.ListCount(); ++k) {
        if (list.List(k) == text)
            return k;
    }
    return -1;
}

} // namespace

class TestGameScenario : public QObject {
    Q_OBJECT
private slots:
    void addSaveDeleteReopen()
    {
        GameFixture f;
        ScriptedPrompts &prompts = f.t.prompts();
        const QString gam = f.path(QStringLiteral("sample.gam"));
        const QStringList before = linesOf(gam);
        frmGames *w = &f.openGames();

        // Game 4 against Eastwood, away, with its whole header and two paragraphs of notes.
        w->cmdSaveGame.userClick();
        QCOMPARE(w->lblGameNumber.Text(), QStringLiteral("4"));
        w->txtTeam.setText(QStringLiteral("Eastwood"));
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK To Add < Eastwood > to your opponent list ?"));
        w->txtTeam_LostFocus();
        w->txtRunsGiven[1]->setText(QStringLiteral("10/03/26"));
        w->txtRunsGiven[2]->setText(QStringLiteral("1:30 PM"));
        w->txtRunsGiven[0]->setText(QStringLiteral("10"));
        const char *const periods[8] = {"3", "0", "0", "7", "7", "0", "0", "0"};
        for (int k = 0; k < 8; ++k)
            w->txtRunsGiven[3 + k]->setText(QLatin1String(periods[k]));
        w->txtRunsGiven[15]->setText(QStringLiteral("11"));
        w->txtRunsGiven[16]->setText(QStringLiteral("12"));
        w->txtRunsGiven[17]->setText(QStringLiteral("22:15"));
        w->txtRunsGiven[18]->setText(QStringLiteral("25:45"));
        w->cmbGameType.setText(QStringLiteral("Playoffs"));
        w->cmbField.setText(QStringLiteral("Memorial Park"));
        w->cmbWeather.setText(QStringLiteral("Sunny"));
        w->OptHomeAway[1]->setValue(true);
        w->txtNotes.setText(QStringLiteral("Cold night.\r\nTwo fumbles."));

        // Kevin Shaw scores a touchdown and kicks the extra point.
        w->lstAddPlayers.setListIndex(indexOf(w->lstAddPlayers, QStringLiteral("Kevin Shaw")));
        w->cmdAutoAddPlayer.setValue(true);
        QCOMPARE(items(w->lstOrder), QStringList{"Kevin Shaw"});
        w->lblAtbats[16]->setCaption(QStringLiteral("1"));
        w->lblAtbats[83]->setCaption(QStringLiteral("1"));
        w->cmdSaveGame.setValue(true); // his line
        QCOMPARE(w->cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        prompts.answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Eastwood"));
        w->cmdSaveGame.setValue(true); // the game
        QCOMPARE(items(w->lstGames).last(), QStringLiteral("4: Eastwood"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("7"));

        // Game 5 against Westfield: the date and time of the last game carry over.
        w->cmdSaveGame.userClick();
        QCOMPARE(w->txtRunsGiven[1]->Text(), QStringLiteral("10/03/26"));
        w->txtTeam.setText(QStringLiteral("Westfield"));
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK To Add < Westfield >"));
        w->txtTeam_LostFocus();
        w->txtRunsGiven[0]->setText(QStringLiteral("0"));
        prompts.answerMsg(Answer::OK, QStringLiteral("For The Game Against Westfield"));
        w->cmdSaveGame.setValue(true);
        QCOMPARE(items(w->lstGames).last(), QStringLiteral("5: Westfield"));

        // Deleting game 4, not the last, marks it.
        w->lstGames.setListIndex(3);
        prompts.answerMsg(Answer::OK, QStringLiteral("OK To Delete Game 4:Eastwood"));
        prompts.answerMsg(Answer::OK, QStringLiteral("You can only remove the last entered game"));
        w->mnuDeleteGame_Click();
        QCOMPARE(w->cmbGameType.Text(), QStringLiteral("DELETED"));

        // Exit, close the team, open it again.
        w->cmdReturn.userClick();
        QVERIFY(!LiveGameWindow(f.t.app()));
        QVERIFY(CloseTeam(f.t.app()));
        QString name = QStringLiteral("sample.tm"), folder = f.t.dataFolder();
        OpenTeamFile(f.t.app(), name, folder);
        w = &f.openGames();
        QCOMPARE(items(w->lstGames),
                 (QStringList{"1: Lakeview", "2: Northgate", "3: Central", "4: Eastwood", "5: Westfield"}));
        w->lstGames.setListIndex(3);
        QCOMPARE(w->txtTeam.Text(), QStringLiteral("Eastwood"));
        QVERIFY(w->OptHomeAway[1]->Value());
        QCOMPARE(w->txtRunsGiven[1]->Text(), QStringLiteral("10/03/26"));
        QCOMPARE(w->txtRunsGiven[17]->Text(), QStringLiteral("22:15"));
        QCOMPARE(w->cmbField.Text(), QStringLiteral("Memorial Park"));
        QCOMPARE(w->txtNotes.Text(), QStringLiteral("Cold night.\r\nTwo fumbles."));
        QCOMPARE(items(w->lstOrder), QStringList{"Kevin Shaw"});
        QCOMPARE(w->lblAtbats[16]->Caption(), QStringLiteral("1"));

        // The file: games 1 to 3 untouched, then the two new entries exactly.
        const QStringList lines = linesOf(gam);
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.mid(0, 9), before);
        QCOMPARE(lines[9], header({"4", "Eastwood~A", "10/03/26", "1:30 PM", "7", "10", "Memorial Park", "Sunny",
                                   "DELETED", "1", "3", "0", "0", "7", "7", "0", "0", "0", "", "", "", "", "11",
                                   "12", "22:15", "25:45"},
                                  {{16, "1"}, {83, "1"}}));
        QCOMPARE(lines[10], QStringLiteral("Cold night.<CF>Two fumbles."));
        QCOMPARE(lines[11], QStringLiteral("3|"));
        QCOMPARE(lines[12], header({"5", "Westfield~", "10/03/26", "1:30 PM", "0", "0", "", "", "Season", "1", "",
                                    "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(lines[13], QString());
        QCOMPARE(lines[14], QString());
        // Kevin Shaw's file holds his line for game 4 after his three games.
        const QStringList kevin = linesOf(f.path(QStringLiteral("sample.3")));
        QCOMPARE(kevin[7], QStringLiteral("Game# |4"));
        QVERIFY(kevin[8].startsWith(QStringLiteral("Wide Receiver||0|")));
        QCOMPARE(prompts.pending(), 0);
    }

    // An opponent whose name has letters the game list cannot hold: the game list, the heading
    // and the box show at once the name that the saved game brings back.
    void opponentNameAsStored()
    {
        GameFixture f;
        ScriptedPrompts &prompts = f.t.prompts();
        frmGames *w = &f.openGames();
        w->cmdSaveGame.userClick();
        w->txtTeam.setText(QStringLiteral("\u0141\u00F3d\u017A Lions"));
        const QString kept = QStringLiteral("?\u00F3d? Lions");
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK To Add < ") + kept + QStringLiteral(" > to your opponent list ?"));
        w->txtTeam_LostFocus();
        QCOMPARE(w->txtTeam.Text(), kept);
        w->txtRunsGiven[0]->setText(QStringLiteral("0"));
        prompts.answerMsg(Answer::OK, QStringLiteral("For The Game Against ") + kept);
        w->cmdSaveGame.setValue(true);
        QCOMPARE(items(w->lstGames).last(), QStringLiteral("4: ") + kept);
        w->lstGames.setListIndex(0);
        w->lstGames.setListIndex(3);
        QCOMPARE(w->txtTeam.Text(), kept);
        QCOMPARE(items(w->lstGames).last(), QStringLiteral("4: ") + kept);
        QCOMPARE(items(w->txtTeam).count(kept), 1);
        QCOMPARE(prompts.pending(), 0);
    }

    // A new game added while another was shown starts its game-mode score from nothing: the
    // shown game's period scores are not taken off the new game's first points.
    void gameModeScoreOfANewGameAfterAShownOne()
    {
        GameFixture f;
        ScriptedPrompts &prompts = f.t.prompts();
        frmGames *w = &f.openGames();
        w->lstGames.setListIndex(0);
        QCOMPARE(w->txtRunsGiven[4]->Text(), QStringLiteral("7"));
        QCOMPARE(w->txtRunsGiven[6]->Text(), QStringLiteral("0"));
        w->cmdSaveGame.userClick();
        QCOMPARE(w->lblGameNumber.Text(), QStringLiteral("4"));
        prompts.answerMsg(Answer::OK, QStringLiteral("It's recommended that you turn on the Uniform Number display"));
        w->GrpGameMode.userClick();
        QVERIFY(w->GrpGameMode.Value());
        w->txtRunsGiven[4]->userType(QStringLiteral("6"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("6"));
        w->txtRunsGiven[3]->userType(QStringLiteral("3"));
        QCOMPARE(w->txtRunsGiven[0]->Text(), QStringLiteral("3"));
        w->txtRunsGiven[8]->userType(QStringLiteral("7"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("13"));
    }

    // Three players entered for a new game: one by typed totals, two by increments with the
    // game log on, one entry taken back with Undo; saved, the team closed and opened again.
    void enterWithTheLogAndUndo()
    {
        GameFixture f;
        ScriptedPrompts &prompts = f.t.prompts();
        frmGames *w = &f.openGames();
        w->cmdSaveGame.userClick();
        QCOMPARE(w->lblGameNumber.Text(), QStringLiteral("4"));
        w->txtTeam.setText(QStringLiteral("Eastwood"));
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK To Add < Eastwood > to your opponent list ?"));
        w->txtTeam_LostFocus();
        w->txtRunsGiven[0]->setText(QStringLiteral("3"));
        for (const char *name : {"Darnell Ortiz", "Marcus Bell", "Kevin Shaw"}) {
            w->lstAddPlayers.setListIndex(indexOf(w->lstAddPlayers, QLatin1String(name)));
            w->cmdAutoAddPlayer.setValue(true);
        }
        QCOMPARE(items(w->lstOrder), (QStringList{"Darnell Ortiz", "Marcus Bell", "Kevin Shaw"}));
        w->cmbPosition[2]->setText(QStringLiteral("Marcus Bell"));

        // Typed totals: Enter walks on to the next cell.
        auto type = [&](int page, const QString &text) { w->txtAtBats[size_t(page)]->userType(text); };
        w->lstOrder.setListIndex(0);
        w->lblAtbats_Click(0);
        type(0, QStringLiteral("3\r"));
        type(0, QStringLiteral("2\r"));
        QCOMPARE(w->txtAtBats[0]->Tag(), QStringLiteral("2"));
        w->lblAtbats_Click(5);
        type(0, QStringLiteral("14\r"));
        type(0, QStringLiteral("9"));
        QCOMPARE(w->cmdSaveGame.Caption(), QStringLiteral("&Save Player"));
        // Adding the others stored his empty line already, so the save asks.
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE Darnell Ortiz Stats against 4:Eastwood"));
        w->cmdSaveGame.setValue(true);

        // Game mode with the log: a click opens an increment, Enter adds and closes the box.
        prompts.answerMsg(Answer::OK, QStringLiteral("It's recommended that you turn on the Uniform Number display"));
        w->GrpGameMode.userClick();
        QVERIFY(w->GrpGameMode.Value());
        w->Label27_Click(0);
        auto add = [&](int page, int cell, const QString &amount) {
            w->lblAtbats_MouseMove(cell);
            w->lblAtbats_Click(cell);
            QCOMPARE(w->txtAtBats[size_t(page)]->Text(), QStringLiteral("+ "));
            type(page, amount + QStringLiteral("\r"));
            QVERIFY(!w->txtAtBats[size_t(page)]->Visible());
        };
        w->lstOrder.setListIndex(2);
        add(0, 28, QStringLiteral("12"));
        add(0, 29, QStringLiteral("30")); // a slip, taken back
        QCOMPARE(w->lblAtbats[38]->Caption(), QStringLiteral("30"));
        w->GrpUndo->userClick();
        QCOMPARE(w->lblAtbats[29]->Caption(), QStringLiteral("0"));
        QCOMPARE(w->lblAtbats[28]->Caption(), QStringLiteral("12"));
        // The longest catch that the slip raised goes back with it.
        QCOMPARE(w->lblAtbats[38]->Caption(), QStringLiteral("12"));
        add(0, 39, QStringLiteral("1"));
        QCOMPARE(w->txtRunsGiven[4]->Text(), QStringLiteral("6"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("6"));
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE Kevin Shaw Stats against 4:Eastwood"));
        w->cmdSaveGame.setValue(true);
        QVERIFY(w->GrpGameMode.Value()); // saving a player leaves the mode on

        // The 2nd quarter in plus mode: the log goes on, the final score no longer follows.
        w->Label27_Click(1);
        w->GrpGameMode.userClick();
        QVERIFY(!w->GrpGameMode.Value());
        w->mnuPlusMode_Click();
        w->lstOrder.setListIndex(1);
        add(1, 41, QStringLiteral("2"));
        add(1, 44, QStringLiteral("1"));
        add(1, 45, QStringLiteral("12"));
        add(0, 16, QStringLiteral("1"));
        QCOMPARE(w->txtRunsGiven[6]->Text(), QStringLiteral("6"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("6"));
        prompts.answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE Marcus Bell Stats against 4:Eastwood"));
        w->cmdSaveGame.setValue(true);
        prompts.answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Eastwood"));
        w->cmdSaveGame.setValue(true);
        QCOMPARE(items(w->lstGames).last(), QStringLiteral("4: Eastwood"));
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("12")); // the players' points

        // The log: the two period marks and every play told, the slip included.
        QCOMPARE(linesOf(f.path(QStringLiteral("sample.g4"))),
                 (QStringList{"[Start of the 1st Quarter]",
                              "Kevin Shaw (1st) : 12 yard catch from Marcus Bell",
                              "Kevin Shaw (2nd) : 30 yard catch from Marcus Bell",
                              "Kevin Shaw (Score): touchdown catch from Marcus Bell",
                              "[Start of the 2nd Quarter]",
                              "Marcus Bell (Score): touchdown run "}));

        // Closed and opened again: every player's cells, the totals and the score as entered.
        w->cmdReturn.userClick();
        QVERIFY(CloseTeam(f.t.app()));
        QString name = QStringLiteral("sample.tm"), folder = f.t.dataFolder();
        OpenTeamFile(f.t.app(), name, folder);
        w = &f.openGames();
        w->lstGames.setListIndex(3);
        QCOMPARE(w->txtRunsScored.Text(), QStringLiteral("12"));
        QCOMPARE(w->txtRunsGiven[0]->Text(), QStringLiteral("3"));
        QCOMPARE(w->txtRunsGiven[4]->Text(), QStringLiteral("6"));
        QCOMPARE(w->txtRunsGiven[6]->Text(), QStringLiteral("6"));
        const QMap<int, QString> darnell{{0, "3"}, {1, "2"}, {5, "14"}, {6, "9"}, {15, "0"}};
        const QMap<int, QString> marcus{{41, "2"}, {44, "1"}, {45, "12"}, {47, "12"}, {16, "1"}};
        const QMap<int, QString> kevin{{28, "12"}, {38, "12"}, {39, "1"}};
        const QList<QMap<int, QString>> lines{darnell, marcus, kevin};
        QCOMPARE(items(w->lstOrder), (QStringList{"Darnell Ortiz", "Marcus Bell", "Kevin Shaw"}));
        QMap<int, double> totals;
        for (int k = 0; k < 3; ++k) {
            w->lstOrder.setListIndex(k);
            for (auto it = lines[k].cbegin(); it != lines[k].cend(); ++it)
                QCOMPARE(w->lblAtbats[size_t(it.key())]->Caption(), it.value());
            for (int c = 0; c < 145; ++c)
                totals[c] += NumText::Val(w->lblAtbats[size_t(c)]->Caption());
        }
        const QStringList fields = linesOf(f.path(GameFile))[9].split(QLatin1Char('|'));
        QCOMPARE(fields[4], QStringLiteral("12"));
        QCOMPARE(fields[11], QStringLiteral("6"));
        QCOMPARE(fields[13], QStringLiteral("6"));
        for (int c : {0, 1, 5, 6, 16, 28, 39, 41, 44, 45})
            QCOMPARE(NumText::Val(fields[26 + c]), totals[c]);
        QCOMPARE(prompts.pending(), 0);
    }

    // A game entered, the user back on the team window presses Save (the window's or the
    // ribbon's): the season rows the game rebuilt are written, and nothing says "No Changes to
    // Save" about them.
    void seasonRowsOfAGameSavedWithTheTeam_data()
    {
        QTest::addColumn<bool>("ribbon");
        QTest::newRow("team window's Save") << false;
        QTest::newRow("ribbon's Save") << true;
    }
    void seasonRowsOfAGameSavedWithTheTeam()
    {
        QFETCH(bool, ribbon);
        GameFixture f;
        ScriptedPrompts &prompts = f.t.prompts();
        frmGames *w = &f.openGames();
        w->cmdSaveGame.userClick();
        w->txtTeam.setText(QStringLiteral("Eastwood"));
        prompts.answerMsg(Answer::No, QStringLiteral("OK To Add < Eastwood > to your opponent list ?"));
        w->txtTeam_LostFocus();
        w->txtRunsGiven[0]->setText(QStringLiteral("3"));
        w->lstAddPlayers.setListIndex(indexOf(w->lstAddPlayers, QStringLiteral("Kevin Shaw")));
        w->cmdAutoAddPlayer.setValue(true);
        w->lblAtbats[16]->setCaption(QStringLiteral("2"));
        w->cmdSaveGame.setValue(true); // his line
        prompts.answerMsg(Answer::OK, QStringLiteral("For The Game Against Eastwood"));
        w->cmdSaveGame.setValue(true); // the game
        w->cmdReturn.userClick();
        QCOMPARE(f.team().flags.TeamChangedFlag, QStringLiteral("C"));

        const TeamLines &lines = f.team().lines;
        const int kevin = int(lines.PlayerNames.indexOf(QStringLiteral("Kevin Shaw")));
        QVERIFY(kevin >= 3);
        const QString seasonRow = lines.CareerLines[1].value(kevin);
        frmTeamsOpen *team = LiveTeamWindow(f.t.app());
        QVERIFY(team);
        prompts.clearShown();
        if (ribbon) {
            Mainmenu &main = f.t.app().mainmenu();
            main.GroupPushForm[Mainmenu::Team]->setValue(true);
            main.GroupPush3D1[1]->userClick();
        } else {
            team->cmdSavePlayer.userClick();
        }

        QCOMPARE(prompts.messages(), QStringList());
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(f.team().flags.TeamChangedFlag, QStringLiteral("N"));
        QCOMPARE(team->lblStatusLine.Caption(), QStringLiteral("sample.tm Saved"));
        // His pair in the career file: the season row with the game's two touchdowns.
        const QStringList career = linesOf(f.path(QStringLiteral("sample.CAR")));
        QCOMPARE(career.value(2 * kevin - 2), seasonRow);
        QCOMPARE(seasonRow.split(QLatin1Char('\t')).value(5), QStringLiteral(" 2"));
    }

    // With a game open the user goes back to the team window and types an earlier season into
    // the career grid of the player shown; the game then saves his line. His edits are kept at
    // the question the reload asks (Cancel, or Yes refused while the game holds the team), and
    // the grid's season in progress is the one the game rebuilt: his save after the game stores
    // it, where the row from before the game went back over it.
    void aGameSavedOverKeptCareerEditsKeepsTheNewSeasonRow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << int(Answer::Cancel);
        QTest::newRow("Yes, refused") << int(Answer::Yes);
    }
    void aGameSavedOverKeptCareerEditsKeepsTheNewSeasonRow()
    {
        QFETCH(int, answer);
        GameFixture f;
        f.t.app().record<ShellState>().session.PromptPlayerSave = QStringLiteral("0");
        ScriptedPrompts &prompts = f.t.prompts();
        frmTeamsOpen *team = LiveTeamWindow(f.t.app());
        QVERIFY(team);
        QCOMPARE(team->lstPlayers.Text(), QStringLiteral("Marcus Bell"));
        team->cmdNewGame->userClick();
        frmGames *w = LiveGameWindow(f.t.app());
        QVERIFY(w);

        GridModel &grid = team->StatGrid.model();
        const int last = grid.rows() - 1;
        grid.userPress(last, 0);
        grid.raiseClick();
        team->txtStatGrid->setText(QString());
        team->txtStatGrid->userType(QStringLiteral("2023\r"));
        QCOMPARE(f.team().flags.PlayerEditedFlag, QStringLiteral("Y"));

        // His completions of game 2 made 15: 35 in the season become 38.
        w->lstGames.setListIndex(1);
        w->lstOrder.setListIndex(0);
        QCOMPARE(w->GamePlayerName, QStringLiteral("Marcus Bell"));
        w->lblAtbats[44]->setCaption(QStringLiteral("15"));
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        prompts.answerMsg(answer, QStringLiteral("Ok to save changes to Marcus Bell?"));
        if (answer == Answer::Yes)
            prompts.answerMsg(Answer::OK, QStringLiteral("You must exit the Game form first"));
        // The sample's opponent line of that game does not add up to its score.
        prompts.answerMsg(Answer::OK, QStringLiteral("The total calculated points for your opponent stats  9 does not "
                                                     "equal the value you entered for your opponent's score 17"));
        w->SaveGame();

        QCOMPARE(grid.textMatrix(last, 0), QStringLiteral("2023"));
        QCOMPARE(grid.textMatrix(2, 12).trimmed(), QStringLiteral("38"));
        QCOMPARE(grid.textMatrix(1, 12), QStringLiteral("38"));

        w->cmdReturn.userClick();
        team->cmdSavePlayer.userClick();
        const TeamLines &lines = f.team().lines;
        QCOMPARE(lines.CareerLines[1].value(3).split(QLatin1Char('\t')).value(12).trimmed(), QStringLiteral("38"));
        QVERIFY(lines.CareerLines[2].value(3).contains(QStringLiteral("|2023\t")));
        QCOMPARE(prompts.pending(), 0);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestGameScenario)
#include "tst_gamescenario.moc"
