#include "gamefixture.h"

#include "shell/mainmenu.h"

#include <QMenu>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// Opening a game from the game list: the entry found by its place, the header, notes and
// line-up shown as stored, the guards for unsaved edits, and the state a load leaves.

namespace {

void setStoredLine(GameFixture &f, int game, int part, const QString &value)
{
    QStringList lines = storedLines(f);
    lines[(game - 1) * 3 + part] = value;
    writeStoredLines(f, lines);
}

const QStringList Roster{"Marcus Bell",  "Darnell Ortiz", "Kevin Shaw",     "Tyler Brooks",
                         "Sam Whitfield", "Andre Lyons",  "Chris Nakamura", "Opponents"};

} // namespace

class TestLoadGame : public QObject {
    Q_OBJECT
private slots:
    // The bar beside the game list stands where the list's scroll bar would: the wheel turned
    // over it scrolls the list, and loads no game (it loaded the last one at the first notch,
    // or the first one turned the other way).
    void wheelOverTheGameListBarScrollsTheList_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("delta");
        QTest::newRow("first game, wheel down") << 0 << -120;
        QTest::newRow("last game, wheel up") << 24 << 120;
    }
    void wheelOverTheGameListBarScrollsTheList()
    {
        QFETCH(int, shown);
        QFETCH(int, delta);
        GameFixture f;
        useGameList(f, QStringLiteral("five.gam"));
        const QStringList five = storedLines(f);
        QStringList many;
        for (int i = 0; i < 5; ++i)
            many += five;
        writeStoredLines(f, many);
        frmGames &w = openShown(f);
        QCOMPARE(w.lstGames.ListCount(), 25);
        w.lstGames.setListIndex(shown);
        QCOMPARE(w.CurrentGameNumber, shown + 1);
        QScrollBar *scroll = static_cast<QListWidget *>(w.lstGames.widget())->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        const int before = scroll->value();

        QWidget *bar = w.VScrollG.widget();
        QVERIFY(bar->isVisible());
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);

        QCOMPARE(w.CurrentGameNumber, shown + 1);
        QCOMPARE(w.lstGames.ListIndex(), shown);
        QCOMPARE(w.VScrollG.Value(), 0);
        QVERIFY(delta < 0 ? scroll->value() > before : scroll->value() < before);
    }

    // Game 3 of five is lines 7 to 9, whatever number its first field holds.
    void findsTheGameByItsPlace()
    {
        GameFixture f;
        useGameList(f, QStringLiteral("five.gam"));
        frmGames &w = f.openGames();
        QCOMPARE(items(w.lstGames), (QStringList{"1: Avon", "2: Bexley", "3: Canton", "4: Dover", "5: Elyria"}));
        w.lstGames.setListIndex(2);
        QCOMPARE(w.CurrentGameNumber, 3);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("3"));
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Canton"));
        QCOMPARE(w.txtRunsGiven[1]->Text(), QStringLiteral("09/12/26"));
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Playoffs"));
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("Canton notes"));
        QCOMPARE(items(w.lstOrder), (QStringList{"Kevin Shaw", "Tyler Brooks", "Sam Whitfield"}));
    }

    void opponentAndHomeOrAway_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("away");
        QTest::newRow("away") << "Eagles~A" << false << true;
        QTest::newRow("home") << "Eagles~H" << true << false;
        QTest::newRow("neither") << "Eagles~" << false << false;
        QTest::newRow("no tilde") << "Eagles" << false << false;
        QTest::newRow("letter case counts") << "Eagles~a" << false << false;
    }
    // Game 1 (home) is shown first, so a cleared option is really cleared.
    void opponentAndHomeOrAway()
    {
        QFETCH(QString, field);
        QFETCH(bool, home);
        QFETCH(bool, away);
        GameFixture f;
        setStoredField(f, 2, 2, field);
        frmGames &w = f.openGames();
        QVERIFY(w.OptHomeAway[0]->Value());
        w.lstGames.setListIndex(1);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Eagles"));
        QCOMPARE(w.OptHomeAway[0]->Value(), home);
        QCOMPARE(w.OptHomeAway[1]->Value(), away);
        QCOMPARE(w.lblStats.Caption(), QStringLiteral(" Team Stats vs Eagles"));
        QCOMPARE(w.lblStats.Tag(), QStringLiteral(" Team Stats vs Eagles"));
    }

    // Every box as stored, the own score trimmed; the boxes' tags follow their texts.
    void headerAsStored()
    {
        GameFixture f;
        setStoredField(f, 2, 5, QStringLiteral(" 10 "));
        setStoredField(f, 2, 6, QStringLiteral(" 17"));
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        QCOMPARE(w.txtRunsScored.Text(), QStringLiteral("10"));
        QCOMPARE(w.txtRunsGiven[0]->Text(), QStringLiteral(" 17"));
        QCOMPARE(w.txtRunsGiven[2]->Text(), QStringLiteral("7:30 PM"));
        QCOMPARE(w.cmbField.Text(), QStringLiteral("Northgate Stadium"));
        QCOMPARE(w.cmbWeather.Text(), QStringLiteral("Rain"));
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Season"));
        const QStringList fields = storedLines(f)[3].split(QLatin1Char('|'));
        for (int box = 3; box <= 18; ++box) {
            QCOMPARE(w.txtRunsGiven[box]->Text(), fields[box + 7]);
            QCOMPARE(w.txtRunsGiven[box]->Tag(), fields[box + 7]);
        }
        for (int k = 0; k < 145; ++k)
            QCOMPARE(w.lblAtbats[k]->Caption(), fields[26 + k]);
    }

    void quarterback_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("endsAtField10");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QString>("shown");
        QTest::newRow("key on the roster") << "3" << false << false << "Kevin Shaw";
        QTest::newRow("with his number") << "3" << false << true << "84 Kevin Shaw";
        QTest::newRow("blank") << "" << false << false << "";
        QTest::newRow("key of nobody") << "55" << false << false << "Select QB";
        QTest::newRow("key not trimmed") << "3 " << false << false << "Select QB";
        QTest::newRow("line ends at field 10") << "3" << true << false << "Select QB";
    }
    // Game 1 shows Marcus Bell first: an unknown key must not keep him for game 2.
    void quarterback()
    {
        QFETCH(QString, field);
        QFETCH(bool, endsAtField10);
        QFETCH(bool, numbers);
        QFETCH(QString, shown);
        GameFixture f;
        f.t.app().record<ShellState>().session.ShowPlayerNumbers = numbers ? QStringLiteral("-1") : QStringLiteral("0");
        setStoredField(f, 2, 10, field);
        if (endsAtField10) {
            const QStringList fields = storedLines(f)[3].split(QLatin1Char('|'));
            setStoredLine(f, 2, 0, fields.mid(0, 10).join(QLatin1Char('|')));
        }
        frmGames &w = f.openGames();
        QCOMPARE(w.cmbPosition[2]->Text(), numbers ? QStringLiteral("7 Marcus Bell") : QStringLiteral("Marcus Bell"));
        w.lstGames.setListIndex(1);
        QCOMPARE(w.cmbPosition[2]->Text(), shown);
        QCOMPARE(w.cmbPosition[2]->ListCount(), 8);
        QCOMPARE(w.cmbPosition[2]->List(7), QStringLiteral("Opponents"));
    }

    void notes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two lines") << "Rain<CF>Wind" << "Rain\r\nWind";
        QTest::newRow("empty lines kept") << "<CF><CF>x" << "\r\n\r\nx";
        QTest::newRow("exact marker only") << "a<cf>b<CF" << "a<cf>b<CF";
        QTest::newRow("none") << "" << "";
    }
    void notes()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        GameFixture f;
        setStoredLine(f, 2, 1, line);
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        QCOMPARE(w.txtNotes.Text(), shown);
    }

    void lineup_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("players");
        // Keys 3, 55 (nobody) and 7: the unknown key is dropped without a word.
        QTest::newRow("unknown key") << "3|55|7|" << QStringList{"Kevin Shaw", "Chris Nakamura"};
        QTest::newRow("key without its bar") << "3|5" << QStringList{"Kevin Shaw"};
        QTest::newRow("line-up order kept") << "8|2|" << QStringList{"Opponents", "Darnell Ortiz"};
        QTest::newRow("nobody") << "" << QStringList{};
    }
    void lineup()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, players);
        GameFixture f;
        setStoredLine(f, 2, 2, line);
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        QCOMPARE(items(w.lstOrder), players);
        QStringList addable = Roster;
        for (const QString &p : players)
            addable.removeAll(p);
        QCOMPARE(items(w.lstAddPlayers), addable);
        QCOMPARE(w.lstOrder.ListIndex(), -1);
    }

    // A header cut short: missing boxes read "0", missing cells are empty, no quarterback.
    void shortHeader()
    {
        GameFixture f;
        setStoredLine(f, 2, 0, QStringLiteral("2|Eagles~A|10/05/09"));
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        QCOMPARE(w.txtRunsGiven[1]->Text(), QStringLiteral("10/05/09"));
        QCOMPARE(w.txtRunsGiven[2]->Text(), QString());
        QCOMPARE(w.txtRunsScored.Text(), QString());
        QCOMPARE(w.cmbPosition[2]->Text(), QStringLiteral("Select QB"));
        for (int box = 3; box <= 18; ++box) {
            QCOMPARE(w.txtRunsGiven[box]->Text(), QStringLiteral("0"));
            QCOMPARE(w.txtRunsGiven[box]->Tag(), QStringLiteral("0"));
        }
        for (int k = 0; k < 145; ++k)
            QCOMPARE(w.lblAtbats[k]->Caption(), QString());
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("Monday"));
    }

    // Nothing selected: an empty entry is shown.
    void nothingSelected()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(-1);
        QCOMPARE(w.CurrentGameNumber, 0);
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("0"));
        QCOMPARE(w.txtTeam.Text(), QString());
        QCOMPARE(w.txtRunsGiven[1]->Text(), QString());
        QCOMPARE(w.cmbPosition[2]->Text(), QStringLiteral("Select QB"));
        QCOMPARE(w.txtRunsGiven[3]->Text(), QStringLiteral("0"));
        QCOMPARE(w.lblAtbats[0]->Caption(), QString());
        QCOMPARE(w.lstOrder.ListCount(), 0);
        QCOMPARE(items(w.lstAddPlayers), Roster);
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("Date"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
    }

    void weekday_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekday");
        QTest::newRow("2009") << "10/05/09" << "Monday";
        QTest::newRow("1999") << "10/05/99" << "Tuesday";
        QTest::newRow("2000") << "01/01/00" << "Saturday";
        QTest::newRow("no date") << "13/45/09" << "Date";
        QTest::newRow("empty") << "" << "Date";
    }
    void weekday()
    {
        QFETCH(QString, date);
        QFETCH(QString, weekday);
        GameFixture f;
        setStoredField(f, 2, 3, date);
        frmGames &w = f.openGames();
        w.lstGames.setListIndex(1);
        QCOMPARE(w.lblDate.Caption(), weekday);
    }

    // The load sets many controls through their change handlers, yet leaves nothing pending;
    // game-mode scoring is off before the header is filled.
    void leavesNothingPending()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.GrpGameMode.setValueQuiet(true);
        w.mnuRemovePlayer->setEnabled(true);
        struct Seen {
            QString gameListTag, lineupTag;
            bool gameMode = true;
        };
        QVector<Seen> whileOpponentSet, whileCellSet;
        const auto opponentHook = w.txtTeam.onChange;
        w.txtTeam.onChange = [&] {
            whileOpponentSet.append({w.lstGames.Tag(), w.lstOrder.Tag(), w.GrpGameMode.Value()});
            if (opponentHook)
                opponentHook();
        };
        const auto cellHook = w.lblAtbats[0]->onChange;
        w.lblAtbats[0]->onChange = [&] {
            whileCellSet.append({w.lstGames.Tag(), w.lstOrder.Tag(), w.GrpGameMode.Value()});
            if (cellHook)
                cellHook();
        };

        w.lstGames.setListIndex(1);
        QCOMPARE(whileOpponentSet.size(), 1);
        QCOMPARE(whileOpponentSet[0].gameListTag, QStringLiteral("NEW"));
        QVERIFY(!whileOpponentSet[0].gameMode);
        QCOMPARE(whileCellSet.size(), 1);
        QCOMPARE(whileCellSet[0].lineupTag, QStringLiteral("NEW"));

        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(w.lstGames.Tag(), QString());
        QCOMPARE(w.lstOrder.Tag(), QString());
        // Game mode was on, so its release speaks last.
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Game mode scoring is off"));
        QCOMPARE(w.lblOrderNumber.Caption(), QStringLiteral(" 1"));
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        QCOMPARE(w.cmbPosition[0]->Text(), QStringLiteral("All Offense"));
        QCOMPARE(w.cmbPosition[1]->Text(), QStringLiteral("All Defense"));
        QVERIFY(!w.GrpGameMode.Value());
        QVERIFY(!w.mnuRemovePlayer->Enabled());
        QVERIFY(!w.mnuRemoveAll->Enabled());
        for (const auto &cell : w.lblAtbats)
            QVERIFY(!cell->Enabled());
        for (const auto &bar : w.VScroll2)
            QVERIFY(!bar->Enabled() && !bar->Visible());
    }

    // Unsaved player cells: the message once, the selection back on the open game, nothing
    // loaded. A click on the open game itself leaves no mark that swallows a later click.
    void unsavedPlayerCells()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        w.lstGames.setListIndex(1);
        QCOMPARE(f.t.prompts().messages().count(QStringLiteral("You must save player changes first")), 1);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(w.CurrentGameNumber, 1);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lakeview"));
        QCOMPARE(w.lstGames.Tag(), QString());

        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        w.lstGames_Click();
        QCOMPARE(w.lstGames.Tag(), QString());
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("N");
        w.lstGames.setListIndex(2);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Central"));
    }

    // A new game is in no list entry: the clicked entry is let go, so that the list shows no
    // game other than the one on screen.
    void unsavedCellsOfANewGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.StartNewGame();
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        w.lstGames.setListIndex(0);
        QCOMPARE(w.lstGames.ListIndex(), -1);
        QCOMPARE(w.CurrentGameNumber, 4);
        QCOMPARE(w.lstGames.Tag(), QString());
    }

    // A save that refuses (no game type) keeps the edited game on screen, still to be saved.
    void refusedSaveKeepsTheGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.txtNotes.setText(QStringLiteral("Wet field"));
        w.cmbGameType.setText(QString());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes For The Game Against Lakeview"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must select a game type for Sorting"));
        w.lstGames.setListIndex(1);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lakeview"));
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("Wet field"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("Y"));
    }

    // An edited header: the question names the open game's opponent. Cancel keeps the game and
    // its edit with its entry selected and writes nothing; OK saves it, then shows the other.
    void editedHeader_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(Answer::Cancel);
        QTest::newRow("ok") << int(Answer::OK);
    }
    void editedHeader()
    {
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = f.openGames();
        const QByteArray before = readBytes(f.path(GameFile));
        w.txtNotes.setText(QStringLiteral("Wet field"));
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        f.t.prompts().answerMsg(answer, QStringLiteral("OK To Save Changes For The Game Against Lakeview"));
        if (answer == Answer::OK) // the sample's opponent score differs from its Opponents' points
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The total calculated points for your opponent stats"));
        w.lstGames.setListIndex(1);
        if (answer == Answer::Cancel) {
            QCOMPARE(w.lstGames.ListIndex(), 0);
            QCOMPARE(w.txtNotes.Text(), QStringLiteral("Wet field"));
            QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lakeview"));
            QCOMPARE(readBytes(f.path(GameFile)), before);
        } else {
            QCOMPARE(storedLines(f)[1], QStringLiteral("Wet field"));
            QCOMPARE(w.lstGames.ListIndex(), 1);
            QCOMPARE(w.txtTeam.Text(), QStringLiteral("Northgate"));
            QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
        }
    }

    // The file holds fewer games than the list: one report, and the window empty rather than
    // another game's lines. A game cut short shows what the file has of it.
    void fileShorterThanList_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("opponent");
        QTest::newRow("game missing") << 3 << "";
        QTest::newRow("game cut short") << 7 << "Central";
    }
    void fileShorterThanList()
    {
        QFETCH(int, lines);
        QFETCH(QString, opponent);
        GameFixture f;
        frmGames &w = f.openGames();
        writeStoredLines(f, storedLines(f).mid(0, lines));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Input Past the end of File"));
        w.lstGames.setListIndex(2);
        QCOMPARE(f.t.prompts().shown().size(), 1); // the report alone
        QCOMPARE(w.lblGameNumber.Text(), QStringLiteral("3"));
        QCOMPARE(w.txtTeam.Text(), opponent);
        QCOMPARE(w.txtNotes.Text(), QString());
        QCOMPARE(w.lstOrder.ListCount(), 0);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
    }

    // Enter in the game list goes to the line-up: its first player is chosen only when it
    // holds more than one.
    void enterKey_data()
    {
        QTest::addColumn<QString>("lineup");
        QTest::addColumn<int>("chosen");
        QTest::newRow("two players") << "1|2|" << 0;
        QTest::newRow("one player") << "1|" << -1;
    }
    void enterKey()
    {
        QFETCH(QString, lineup);
        QFETCH(int, chosen);
        GameFixture f;
        f.t.app().record<ShellState>().session.PromptPlayerSave = QStringLiteral("0");
        setStoredLine(f, 1, 2, lineup);
        frmGames &w = f.openGames();
        int key = KeyCode::Return;
        w.lstGames_KeyPress(key);
        QCOMPARE(key, 0);
        QCOMPARE(w.lstOrder.ListIndex(), chosen);
        key = 'a';
        w.lstGames_KeyPress(key);
        QCOMPARE(key, int('a'));
    }

    // The right button pops up the Games menu; the tip shows on focus while the stat viewer is
    // closed, and on mouse movement only while the help button is down.
    void menuAndTips()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        QMenu *games = w.mnuGames->submenu();
        w.lstGames_MouseDown(MouseButton::Left);
        QVERIFY(!games->isVisible());
        w.lstGames_MouseDown(MouseButton::Right);
        QVERIFY(games->isVisible());
        games->hide();

        const QString tip = QStringLiteral("Click to select games. Double click to print the selected game.");
        Mainmenu &main = f.t.app().mainmenu();
        main.Help3D1->setValueQuiet(false);
        w.lblStatus.setCaption(QString());
        w.lstGames_MouseMove();
        QCOMPARE(w.lblStatus.Caption(), QString());
        main.Help3D1->setValueQuiet(true);
        w.lstGames_MouseMove();
        QCOMPARE(w.lblStatus.Caption(), tip);

        w.lblStatus.setCaption(QString());
        main.menuChangeWindow[3]->setVisible(true);
        w.lstGames_GotFocus();
        QCOMPARE(w.lblStatus.Caption(), QString());
        main.menuChangeWindow[3]->setVisible(false);
        w.lstGames_GotFocus();
        QCOMPARE(w.lblStatus.Caption(), tip);

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        w.lstGames.setListIndex(1);
        QVERIFY(w.grab().save(dir + QStringLiteral("/loadgame.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLoadGame)
#include "tst_loadgame.moc"
