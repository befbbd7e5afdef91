#include "gamefixture.h"

#include "shell/mainmenu.h"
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
};

QTEST_MAIN(TestGameScenario)
#include "tst_gamescenario.moc"
