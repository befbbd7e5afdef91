/*
 * Drives the games window through the work on a line-up: showing a player's stored line, saving
 * him before another is shown, adding, dragging and removing players, and the menu settings that
 * go with it. A test builds a GameFixture, opens the window, and mostly uses showGame to put it in
 * a known state before it clicks or calls a handler. It then compares the controls, the change
 * flags kept in the team, the prompts and the lines read back from the sample files. Answers to
 * prompts are queued before the action that asks for them.
 */
#include "gamefixture.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"

#include "team/playerstatfile.h"

#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

namespace {

const QString SavePlayer = QStringLiteral("&Save Player");
// showGame enters this opponent whatever game number it gets, so headings and questions read
// "1:Lakeview" or "vs Lakeview".
const QString Lakeview = QStringLiteral("Lakeview");

// Game `n` as a load leaves it: its line-up and the players that can be added, nobody shown,
// nothing pending. Prompting for player saves and stat checking are off unless a test says.
void showGame(GameFixture &f, frmGames &w, int n, const QStringList &lineup, const QStringList &addable = {})
{
    // The number counts from 1 and the list rows from 0, so game 1 selects row 0. A number past
    // the end of the list selects nothing.
    w.CurrentGameNumber = n;
    w.txtTeam.setTextQuiet(Lakeview);
    w.lstOrder.Clear();
    for (const QString &name : lineup)
        w.lstOrder.AddItem(name);
    w.lstAddPlayers.Clear();
    for (const QString &name : addable)
        w.lstAddPlayers.AddItem(name);
    w.lstGames.setListIndexQuiet(n <= w.lstGames.ListCount() ? n - 1 : -1);
    // A tag left on the line-up can change what its next click does (see
    // backOnlyRestoresTheSelection), so both lists start without one.
    w.lstGames.setTag(QString());
    w.lstOrder.setTag(QString());
    // This caption is the base that later checks compare with: showing a player must leave it, an
    // edit must change it.
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.mnuSavePlayer->setChecked(false);
    w.mnuGameType[8]->setChecked(false);
    // The flags are reset last, after the controls are filled, so nothing done above stays marked
    // as a change. A test that wants another flag value has to set it after this call.
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
}

// Tests rely on this order: row 1 is Darnell Ortiz. The players' files are sample.1, sample.2 and
// sample.3 in the same order.
const QStringList ThreePlayers{QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz"), QStringLiteral("Kevin Shaw")};

// His stored line for game n, if any.
std::optional<PlayerGameLine> storedLine(GameFixture &f, const QString &file, int n)
{
    // The file is read afresh on each call, so a test compares what is on disk and not what the
    // window shows. The optional stays empty unless readGame fills it.
    std::optional<PlayerGameLine> line;
    PlayerStatFile(f.path(file)).readGame(n, line);
    return line;
}

// Replaces the whole file. It is opened without the Text flag so that the "\r\n" goes out as
// written on every platform, and it is closed on return, before the window reads it. Only Latin-1
// characters survive.
void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    // A QVERIFY here would return only from this helper and let the test go on with the old file,
    // so a failure ends the run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
}

QStringList cellsOf(frmGames &w)
{
    // The tests expect 145 captions, cells 0 to 144. An empty caption and "0" are different
    // results: empty where a player has no line, "0" where his line is too short.
    QStringList cells;
    for (const auto &cell : w.lblAtbats)
        cells << cell->Caption();
    return cells;
}

} // namespace

// Tests here rewrite, delete and trim sample files, so each builds a GameFixture of its own, and a
// new test should do the same.
class TestLineup : public QObject {
    Q_OBJECT
private slots:
    // The Players menu as the user reads it.
    void playersMenuCaptions()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        QCOMPARE(w.mnuPlayerS->Caption(), QStringLiteral("&Players"));
        // The inner parentheses are needed: braces don't keep the preprocessor from splitting a
        // macro's arguments at their commas.
        QCOMPARE((QStringList{w.mnuAddPlayer->Caption(), w.mnuRemovePlayer->Caption(), w.mnuRemoveAll->Caption()}),
                 (QStringList{"&Add to Game", "&Remove from Game", "Remove All Players from Game"}));
    }

    // A position longer than its box shows from its start when a player's line is shown
    // ("Defensive Cornerb"), not cut at the front ("nsive Cornerback"); in the box the user
    // types in, the caret stays where the typing leaves it.
    void positionsShowFromTheirStart()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.lstGames.userClick(0);
        w.lstOrder.userClick(int(items(w.lstOrder).indexOf(QStringLiteral("Chris Nakamura"))));
        QCOMPARE(w.GamePlayerName, QStringLiteral("Chris Nakamura"));
        auto *defence = qobject_cast<QComboBox *>(w.cmbPosition[1]->widget());
        QCOMPARE(defence->lineEdit()->text(), QStringLiteral("Defensive Cornerback"));
        // This guards the test itself: if the text fitted its box, a caret at 0 would prove
        // nothing about a cut front.
        QVERIFY(defence->lineEdit()->fontMetrics().horizontalAdvance(defence->lineEdit()->text())
                > defence->lineEdit()->width());
        QCOMPARE(defence->lineEdit()->cursorPosition(), 0);

        ComboBox &box = *w.cmbPosition[1];
        box.SetFocus();
        // With the whole text selected, the typing replaces it. "Free Safety" has 11 characters,
        // so the caret must end at 11 and not be sent back to 0.
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
        box.userType(QStringLiteral("Free Safety"));
        QCOMPARE(box.Text(), QStringLiteral("Free Safety"));
        QCOMPARE(defence->lineEdit()->cursorPosition(), 11);
    }

    // A double click compiles the player's report by his roster name, numbered or not, with the
    // filter dialog asked again.
    void doubleClickCompilesHisReport_data()
    {
        QTest::addColumn<bool>("numbers");
        QTest::newRow("names") << false;
        QTest::newRow("numbered names") << true;
    }
    void doubleClickCompilesHisReport()
    {
        QFETCH(bool, numbers);
        GameFixture f;
        frmGames &w = f.openGames();
        // The setting comes before the line-up is filled, because the entry has to be spelt the
        // way the setting spells names.
        w.mnuShowNumber->setChecked(numbers);
        showGame(f, w, 1, {numbers ? QStringLiteral("22 Darnell Ortiz") : QStringLiteral("Darnell Ortiz")});
        w.lstOrder.setListIndexQuiet(0);
        bool filterShown = false;
        // The step runs while the double click is being handled, so it must be queued first. It
        // presses OK to let the report go on, and notes that the dialog did come up.
        f.t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            filterShown = true;
            d.cmdOk.userClick();
        });
        w.lstOrder_DblClick();
        // The stat filter is asked again, then his report comes up in the viewer.
        QVERIFY(filterShown);
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        // The viewer must show the bare roster name even where the line-up entry began with "22 ".
        QCOMPARE(viewer->cmbPlayers.Text(), QStringLiteral("Darnell Ortiz"));
    }

    void loadsStoredLine_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("gameFlag");
        QTest::newRow("by name, game unchanged") << false << "n";
        // The second row starts with the game already edited: showing a player must not set that
        // mark back to "n" any more than it may set it anew.
        QTest::newRow("by number and name, game edited") << true << "O";
    }
    void loadsStoredLine()
    {
        QFETCH(bool, numbered);
        QFETCH(QString, gameFlag);
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(numbered);
        const QString darnell = numbered ? QStringLiteral("22 Darnell Ortiz") : QStringLiteral("Darnell Ortiz");
        QCOMPARE(w.listTextOf(4), darnell);
        showGame(f, w, 1, {w.listTextOf(3), darnell, w.listTextOf(5)});
        // Set after showGame, which would put it back to "n".
        f.team().flags.GameChangedFlag = gameFlag;

        w.lstOrder.userClick(1);

        QCOMPARE(w.GamePlayerName, darnell);
        QCOMPARE(w.cmbPosition[0]->Text(), QStringLiteral("Running Back"));
        QCOMPARE(w.cmbPosition[1]->Text(), QString());
        const QStringList cells = cellsOf(w);
        // Three stretches of the 145 cells are compared: 0 to 7, 15 to 17, and the last one, 144,
        // which shows that the line was read to its end.
        QCOMPARE(cells.mid(0, 8), (QStringList{"9", "6", "3", "0", "0", "48", "30", "11"}));
        QCOMPARE(cells.mid(15, 3), (QStringList{"24", "1", "0"}));
        QCOMPARE(cells.at(144), QStringLiteral("0"));
        // The totals agree with the cells above: 9 + 6 + 3 is 18, and 48 + 30 + 11 is 89.
        QCOMPARE(w.lblTotals[0]->Caption(), QStringLiteral("18"));
        QCOMPARE(w.lblTotals[1]->Caption(), QStringLiteral("89"));
        // A load is no edit.
        QCOMPARE(f.team().flags.GameChangedFlag, gameFlag);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(w.lstOrder.Tag(), QString());
        // Numbers kept in tags and labels carry a leading blank. The order number counts from 1,
        // so row 1 of the line-up reads " 2".
        QCOMPARE(w.cmdSaveGame.Tag(), QStringLiteral(" 1"));
        QCOMPARE(w.lblOrderNumber.Caption(), QStringLiteral(" 2"));
        const QString heading = QStringLiteral(" ") + darnell + QStringLiteral(" vs Lakeview");
        QCOMPARE(w.lblStats.Caption(), heading);
        QCOMPARE(w.lblStats.Tag(), heading);
        QVERIFY(w.lblAtbats[0]->Enabled() && w.lblAtbats[144]->Enabled());
        QVERIFY(w.mnuRemovePlayer->Enabled() && w.mnuRemoveAll->Enabled());
        // Showing a player doesn't start entry: the cells are enabled, but the boxes for typing
        // stay hidden until entry begins.
        for (const auto &box : w.txtAtBats)
            QVERIFY(!box->Visible());
        for (const auto &bar : w.VScroll2)
            QVERIFY(bar->Enabled() && bar->Visible());
    }

    // Nothing of the player shown before may stay with one who has no line: his cells come up
    // empty and his positions from the roster.
    void playerWithoutLine_data()
    {
        // The number is a roster line, not a file number; the test looks up that line's key to
        // name the file.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("offence");
        QTest::addColumn<QString>("defence");
        QTest::newRow("no line for the game") << 8 << "removed" << "" << "Defensive Middle Linebacker";
        QTest::newRow("no stat file") << 7 << "deleted" << "Kicker" << "";
        QTest::newRow("no roster position") << 10 << "removed" << "" << "";
    }
    void playerWithoutLine()
    {
        QFETCH(int, line);
        QFETCH(QString, how);
        QFETCH(QString, offence);
        QFETCH(QString, defence);
        GameFixture f;
        frmGames &w = f.openGames();
        const QString file = QStringLiteral("sample.") + f.team().lines.key(line);
        // One case loses the whole file, the other only game 1's line in a file that stays. Both
        // must look the same in the window.
        if (how == QLatin1String("deleted"))
            QVERIFY(QFile::remove(f.path(file)));
        else
            QVERIFY(PlayerStatFile(f.path(file)).removeGame(1, QStringLiteral("header")).ok());
        // Darnell Ortiz is shown first so that the window holds his cells and positions. Without
        // him, leftovers from a player shown before could not be noticed.
        showGame(f, w, 1, {QStringLiteral("Darnell Ortiz"), w.listTextOf(line)});
        w.lstOrder.userClick(0);
        QCOMPARE(w.cmbPosition[0]->Text(), QStringLiteral("Running Back"));

        w.lstOrder.userClick(1);

        // The cells have to be empty, not "0", while the total below them still reads "0".
        QCOMPARE(cellsOf(w), QStringList(145, QString()));
        QCOMPARE(w.cmbPosition[0]->Text(), offence);
        QCOMPARE(w.cmbPosition[1]->Text(), defence);
        QCOMPARE(w.lblTotals[0]->Caption(), QStringLiteral("0"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QVERIFY(w.lblAtbats[0]->Enabled());
    }

    // After its header a file holds pairs of lines: a "Game# |n" marker, then offence, defence and
    // the cells, parted by bars. The rows bend this form, and the window must still show game 1
    // for Kevin Shaw.
    void shortOrDamagedLine_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // offence, defence, cells 0, 1, 2, 144
        const QString header = QStringLiteral("any header at all");
        // A defence missing from the line comes up as "Select Position" and a missing cell as "0".
        // Nothing counts as a field after the last bar, so "Wide Receiver|" holds one field, not
        // two.
        QTest::newRow("positions only") << QStringList{header, "Game# |1", "Wide Receiver|"} << ""
                                        << QStringList{"Wide Receiver", "Select Position", "0", "0", "0", "0"};
        QTest::newRow("a few cells") << QStringList{header, "Game# |1", "Tight End|Safety|1|2"} << ""
                                     << QStringList{"Tight End", "Safety", "1", "2", "0", "0"};
        // A field that is there but empty stays empty: "||5||" gives two empty positions, 5 in
        // cell 0 and nothing in cell 1. Cell 2 is past the last bar, so it reads "0".
        QTest::newRow("empty fields") << QStringList{header, "Game# |1", "||5||"} << ""
                                      << QStringList{"", "", "5", "", "0", "0"};
        // Text stands where the next marker is due. The user is warned with the number of the game
        // read before it, 2, and reading goes on until game 1 is found.
        QTest::newRow("stray line before the game")
            << QStringList{header, "Game# |2", "WR||7|", "", "oops", "Game# |1", "QB||3|"}
            << "Problem with Game Data for Kevin Shaw on game 2\r\rSkipping.  Please re-enter"
            << QStringList{"QB", "", "3", "0", "0", "0"};
        // Blank lines a text editor left between a game's number and its line, and at the end:
        // no message, and the game's own line is read.
        QTest::newRow("blank lines from an editor")
            << QStringList{header, "Game# |2", "", "WR||7|", "Game# |1", " \t", "", "QB||3|", "", " "} << ""
            << QStringList{"QB", "", "3", "0", "0", "0"};
        // The file ends right after game 1's marker. After the error box the player counts as one
        // without a line: his roster position and empty cells, not zeros.
        QTest::newRow("marker without its line") << QStringList{header, "Game# |2", "WR||7|", "Game# |1"}
                                                 << "Error  62on line 0 with "
                                                 << QStringList{"Wide Receiver", "", "", "", "", ""};
    }
    void shortOrDamagedLine()
    {
        QFETCH(QStringList, file);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        GameFixture f;
        frmGames &w = f.openGames();
        // Kevin Shaw's file is replaced before the click, because the click is what reads it.
        writeLines(f.path(QStringLiteral("sample.3")), file);
        showGame(f, w, 1, {QStringLiteral("Kevin Shaw")});
        // The row's message also decides the answer: the error box gets OK, the warning about game
        // data gets Cancel. An empty message means that no prompt is due.
        if (!message.isEmpty())
            f.t.prompts().answerMsg(message.startsWith(QLatin1String("Error")) ? Answer::OK : Answer::Cancel, message);

        w.lstOrder.userClick(0);

        QCOMPARE(w.cmbPosition[0]->Text(), shown[0]);
        QCOMPARE(w.cmbPosition[1]->Text(), shown[1]);
        QCOMPARE(w.lblAtbats[0]->Caption(), shown[2]);
        QCOMPARE(w.lblAtbats[1]->Caption(), shown[3]);
        QCOMPARE(w.lblAtbats[2]->Caption(), shown[4]);
        QCOMPARE(w.lblAtbats[144]->Caption(), shown[5]);
        if (message.startsWith(QLatin1String("Problem")))
            QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Warning"));
        // Damaged data, even when zeros were filled in for it, must not count as an edit of the
        // player.
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
    }

    // A line-up text that names no usable key must never become the file "sample." or a path
    // out of the folder: the player is refused, and nothing can be typed for him.
    void playerWithoutUsableKey_data()
    {
        QTest::addColumn<QString>("key"); // "-" for a name not on the roster
        QTest::newRow("not on the roster") << "-";
        QTest::newRow("empty key") << "";
        QTest::newRow("key leaving the folder") << "../2";
    }
    void playerWithoutUsableKey()
    {
        QFETCH(QString, key);
        GameFixture f;
        frmGames &w = f.openGames();
        QString name = QStringLiteral("Ghost");
        // An empty key is itself a case to test, so "-" marks the row that leaves the roster alone
        // and uses a name it doesn't hold.
        if (key != QLatin1String("-")) {
            f.team().lines.setKey(4, key);
            name = QStringLiteral("Darnell Ortiz");
        }
        // The same name goes into the line-up and into the list of players to add, so that both
        // ways to reach him can be tried in one run.
        showGame(f, w, 1, {QStringLiteral("Marcus Bell"), name}, {name});
        // Marcus Bell is shown first, so the check for empty cells proves that his were cleared
        // and not merely never filled.
        w.lstOrder.userClick(0);

        f.t.prompts().answerMsg(Answer::OK, name + QStringLiteral(" no usable player number"));
        w.lstOrder.userClick(1);
        QCOMPARE(cellsOf(w), QStringList(145, QString()));
        QVERIFY(!w.lblAtbats[0]->Enabled());
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        // The handler is called directly although the cell is disabled: it has to refuse by
        // itself, without opening the entry box.
        w.lblAtbats_Click(0);
        QVERIFY(!w.txtAtBats[0]->Visible());

        // Nor can he be added to a game.
        f.t.prompts().answerMsg(Answer::OK, name + QStringLiteral(" no usable player number"));
        w.lstAddPlayers.setListIndex(0);
        w.lstAddPlayers_DblClick();
        // The refused player stays in the list he was picked from, and the line-up keeps its two
        // entries.
        QCOMPARE(w.lstOrder.ListCount(), 2);
        QCOMPARE(w.lstAddPlayers.ListCount(), 1);
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample."))));
    }

    // Another player is shown only after the changes of the one shown are saved; a save that
    // is refused keeps him shown.
    void clickWhileChangedSavesFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("saved") << int(Answer::Yes);
        QTest::newRow("save cancelled") << int(Answer::Cancel);
    }
    void clickWhileChangedSavesFirst()
    {
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        // showGame turns the prompt off, so it is turned on again after that call.
        w.mnuSavePlayer->setChecked(true);
        w.lstOrder.userClick(1);
        // Changing a cell's caption is enough to mark the player as edited; the flag and the
        // button's caption follow from it.
        w.lblAtbats[5]->setCaption(QStringLiteral("50"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.cmdSaveGame.Caption(), SavePlayer);

        f.t.prompts().answerMsg(answer, QStringLiteral("OK TO SAVE Darnell Ortiz Stats against 1:Lakeview"));
        w.lstOrder.userClick(2);

        // Read after the second click and for both answers, since the stored line shows whether
        // the save took place.
        const std::optional<PlayerGameLine> darnell = storedLine(f, QStringLiteral("sample.2"), 1);
        QVERIFY(darnell);
        if (answer == Answer::Yes) {
            // His own cells went to his own file, before Kevin's line replaced them.
            QCOMPARE(darnell->cells.at(5), QStringLiteral("50"));
            QCOMPARE(darnell->cells.at(0), QStringLiteral("9"));
            QCOMPARE(w.GamePlayerName, QStringLiteral("Kevin Shaw"));
            QCOMPARE(w.lstOrder.ListIndex(), 2);
            // Cells 18 and 5 are Kevin Shaw's own. The 0 in cell 5 shows that Darnell's 50 did not
            // stay behind.
            QCOMPARE(w.lblAtbats[18]->Caption(), QStringLiteral("4"));
            QCOMPARE(w.lblAtbats[5]->Caption(), QStringLiteral("0"));
            QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
        } else {
            // After Cancel the file keeps 48 while the window keeps the unsaved 50, and the
            // selection goes back from row 2 to row 1, so list and cells still belong to the same
            // player.
            QCOMPARE(darnell->cells.at(5), QStringLiteral("48"));
            QCOMPARE(w.GamePlayerName, QStringLiteral("Darnell Ortiz"));
            QCOMPARE(w.lstOrder.ListIndex(), 1);
            QCOMPARE(w.lblAtbats[5]->Caption(), QStringLiteral("50"));
            QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
            // A "BACK" left in the tag would make the user's next click restore the selection
            // instead of showing a player.
            QCOMPARE(w.lstOrder.Tag(), QString());
        }
    }

    void backOnlyRestoresTheSelection()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        w.lstOrder.userClick(1);
        w.lblAtbats[5]->setCaption(QStringLiteral("50"));
        // This tag makes the next click put the selection back on the player shown and do nothing
        // else. It works once: the click clears it.
        w.lstOrder.setTag(QStringLiteral("BACK"));

        w.lstOrder.userClick(2); // no save, so no question

        QCOMPARE(w.lstOrder.ListIndex(), 1);
        QCOMPARE(w.lstOrder.Tag(), QString());
        QCOMPARE(w.GamePlayerName, QStringLiteral("Darnell Ortiz"));
        QCOMPARE(w.lblAtbats[5]->Caption(), QStringLiteral("50"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        // Prompting is off here, so a save would have passed without a question. The 48 still in
        // the file is the proof that none was made.
        QCOMPARE(storedLine(f, QStringLiteral("sample.2"), 1)->cells.at(5), QStringLiteral("48"));
    }

    void addsPlayers()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 4, {}, {QStringLiteral("Kevin Shaw"), QStringLiteral("Andre Lyons")});
        // Set after showGame so that the add starts from this value; it has to end as "Y" once the
        // player is in the line-up.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("NG");
        w.mnuAddPlayer_Click();
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));

        // The second entry is taken on purpose: adding the first one whatever was picked would
        // fail here.
        w.lstAddPlayers.setListIndex(1);
        w.lstAddPlayers_DblClick();

        QCOMPARE(w.lstOrder.ListCount(), 1);
        QCOMPARE(w.lstOrder.Text(), QStringLiteral("Andre Lyons"));
        QCOMPARE(w.lstAddPlayers.ListCount(), 1);
        QCOMPARE(w.lstAddPlayers.ListIndex(), -1);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Andre Lyons"));
        QCOMPARE(w.cmbPosition[0]->Text(), QString());
        // The new player has no line for game 4, so his position comes from the roster and his
        // cells start empty.
        QCOMPARE(w.cmbPosition[1]->Text(), QStringLiteral("Defensive Middle Linebacker"));
        QCOMPARE(cellsOf(w), QStringList(145, QString()));
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Enter Player Stats, then Click save Player or Click the next player in the batting lineup"));
        // Entry starts at once at cell 0, with its box open, so the user can type without another
        // click.
        QCOMPARE(w.lblStatType.Tag(), QStringLiteral(" 0"));
        QVERIFY(w.txtAtBats[0]->Visible());
        QCOMPARE(w.txtAtBats[0]->Tag(), QStringLiteral("0"));
        QCOMPARE(w.cmdSaveGame.Caption(), SavePlayer);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        // Adding a player changes the game as well as the player, so both flags are set.
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        QVERIFY(w.lstAddPlayers.Visible());

        // The next one is added only after the first one's line is stored.
        w.lblAtbats[101]->setCaption(QStringLiteral("3"));
        // Andre Lyons has left the list, so index 0 is now Kevin Shaw, the last one.
        w.lstAddPlayers.setListIndex(0);
        w.lstAddPlayers_DblClick();

        const std::optional<PlayerGameLine> andre = storedLine(f, QStringLiteral("sample.6"), 4);
        QVERIFY(andre);
        QCOMPARE(andre->cells.at(101), QStringLiteral("3"));
        // The position was never typed. It was taken from the roster when he was added and stored
        // with his line.
        QCOMPARE(andre->defencePosition, QStringLiteral("Defensive Middle Linebacker"));
        QCOMPARE(w.lstOrder.ListCount(), 2);
        QCOMPARE(w.lstOrder.ListIndex(), 1);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Kevin Shaw"));
        QCOMPARE(w.cmbPosition[0]->Text(), QStringLiteral("Wide Receiver"));
        // Nobody is left to add: the game list comes back.
        QVERIFY(!w.lstAddPlayers.Visible());
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&No Players"));
        QCOMPARE(w.lblGameList[0]->Caption(), QStringLiteral("Game List"));
        QVERIFY(w.lstGames.Visible() && w.VScrollG.Visible());
    }

    // The picture's arrow adds the player picked in the list, not the first one: a press on
    // the picture leaves the focus, and so the pick, where they are.
    void arrowAddsThePickedPlayer()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        showGame(f, w, 1, {QStringLiteral("Marcus Bell")}, {QStringLiteral("Kevin Shaw"), QStringLiteral("Andre Lyons")});
        w.mnuAddPlayer_Click();
        QVERIFY(w.lstAddPlayers.Visible());
        w.lstAddPlayers.SetFocus();
        // The window system may grant the focus a little later, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(w.lstAddPlayers.widget()->hasFocus());
        w.lstAddPlayers.userClick(1);
        QCOMPARE(w.lstAddPlayers.Text(), QStringLiteral("Andre Lyons"));

        // The point is given in twips. Taking off the strip's left and top makes it relative to
        // the picture, and mouseClick wants it in pixels of that widget.
        const QPoint arrow(twipsToPixels(2590 - frmGames::Image5StripLeft), twipsToPixels(700 - frmGames::Image5StripTop));
        // A real mouse press is sent rather than a call of the handler, because the press is what
        // could move the focus and lose the pick.
        QTest::mouseClick(w.Image5->widget(), Qt::LeftButton, Qt::NoModifier, arrow);

        QCOMPARE(w.lstOrder.ListCount(), 2);
        QCOMPARE(w.lstOrder.Text(), QStringLiteral("Andre Lyons"));
        QCOMPARE(w.lstAddPlayers.ListCount(), 1);
        QCOMPARE(w.lstAddPlayers.List(0), QStringLiteral("Kevin Shaw"));
    }

    void addRefused_data()
    {
        QTest::addColumn<QStringList>("addable");
        QTest::addColumn<QString>("message");
        QTest::newRow("nobody left") << QStringList{} << "There are no players to choose from.  To add more players you "
                                                         "must first save this game.";
        QTest::newRow("nobody chosen") << QStringList{"Kevin Shaw"}
                                       << "Please select a player by pressing the space bar, then the arrow keys";
    }
    void addRefused()
    {
        QFETCH(QStringList, addable);
        QFETCH(QString, message);
        GameFixture f;
        frmGames &w = f.openGames();
        // showGame fills the list but selects nothing, so the row with Kevin Shaw has a player to
        // add and none chosen.
        showGame(f, w, 1, {QStringLiteral("Marcus Bell")}, addable);
        f.t.prompts().answerMsg(Answer::OK, message);
        w.lstAddPlayers_DblClick();
        // A refusal leaves both lists as they were.
        QCOMPARE(w.lstOrder.ListCount(), 1);
        QCOMPARE(w.lstAddPlayers.ListCount(), int(addable.size()));
    }

    void dropAddsTheDraggedPlayer_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("added");
        // Index 1, Andre Lyons, is selected in both rows. The drag is taken only if its text is
        // the selected name, so "Kevin Shaw" is turned away although he is in the list.
        QTest::newRow("the chosen player") << "Andre Lyons" << true;
        QTest::newRow("another name") << "Kevin Shaw" << false;
    }
    void dropAddsTheDraggedPlayer()
    {
        QFETCH(QString, dragged);
        QFETCH(bool, added);
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, {QStringLiteral("Marcus Bell")}, {QStringLiteral("Kevin Shaw"), QStringLiteral("Andre Lyons")});
        w.lstAddPlayers.setListIndex(1);
        // An item view receives its drag and drop events on the viewport, not on the list widget
        // itself.
        QWidget *target = static_cast<QListWidget *>(w.lstOrder.widget())->viewport();
        QMimeData data;
        data.setText(dragged);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QCOMPARE(enter.isAccepted(), added);
        if (added)
            QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Drop ( Andre Lyons ) here to add to the current game"));
        // The drop is sent even after a refused enter, which Qt itself would not do, so that the
        // drop must turn the wrong name away too.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);

        QCOMPARE(w.lstOrder.ListCount(), added ? 2 : 1);
        QCOMPARE(w.lstAddPlayers.ListCount(), added ? 1 : 2);
        if (added)
            QCOMPARE(w.lstOrder.Text(), QStringLiteral("Andre Lyons"));
    }

    // A press on a player and a drag down towards the line-up passes over the players below
    // him before the drag begins: the drag carries the player pressed, and the list keeps
    // him, not the one the pointer passed over.
    void dragCarriesThePlayerPressed()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        showGame(f, w, 1, {QStringLiteral("Marcus Bell")},
                 {QStringLiteral("Kevin Shaw"), QStringLiteral("Andre Lyons"), QStringLiteral("Tyler Brooks")});
        w.mnuAddPlayer_Click();
        QVERIFY(w.lstAddPlayers.Visible());
        auto *list = static_cast<QListWidget *>(w.lstAddPlayers.widget());
        QWidget *port = list->viewport();
        const QRect first = list->visualItemRect(list->item(0));
        const QRect second = list->visualItemRect(list->item(1));
        // The gap between the rows has to be smaller than the drag distance, or the drag would
        // begin before the pointer reached the second player and the case would not arise.
        QVERIFY(second.top() - first.bottom() < QApplication::startDragDistance());
        // The left button is held in each of these events. A move passes NoButton as the button
        // that caused it, since none changed state.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
            QMouseEvent e(type, at, port->mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &e);
        };
        // Pressing near the bottom edge of the first row puts the second within a few pixels.
        const QPoint pressed(first.center().x(), first.bottom() - 1);
        send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        QCOMPARE(w.lstAddPlayers.Text(), QStringLiteral("Kevin Shaw"));
        // The moves go one pixel down, then just into the second row, then far enough past it to
        // begin the drag for certain.
        send(QEvent::MouseMove, QPoint(pressed.x(), pressed.y() + 1), Qt::NoButton);
        send(QEvent::MouseMove, QPoint(pressed.x(), second.top() + 1), Qt::NoButton);
        send(QEvent::MouseMove, QPoint(pressed.x(), second.bottom() + QApplication::startDragDistance()), Qt::NoButton);

        // The drag is looked up before any events are processed, as Qt deletes a QDrag once it has
        // been carried out.
        auto *drag = list->findChild<QDrag *>();
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->text(), QStringLiteral("Kevin Shaw"));
        QCoreApplication::processEvents();
        // Once the events have run, the list must still have the pressed player selected, because
        // the drop compares the dragged name with the selection.
        QCOMPARE(w.lstAddPlayers.Text(), QStringLiteral("Kevin Shaw"));
    }

    void addListOpensAndCloses()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, {QStringLiteral("Marcus Bell")}, {QStringLiteral("Kevin Shaw")});
        // showGame has selected game 1, so the selection is taken away again to get the refusal.
        w.lstGames.setListIndexQuiet(-1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select a game or press < Add Game> first"));
        w.cmdAddPlayer_Click();
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        // The hint follows the state of the button: here it offers to add, and below, with the
        // list open, it offers to cancel.
        w.cmdAddPlayer_GotFocus();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Adds additional players to the selected game"));

        w.lstGames.setListIndexQuiet(0);
        w.cmdAddPlayer_Click();
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));
        QVERIFY(w.lstAddPlayers.Visible());
        // The list of players takes the place of the game list, so the games and their scroll bar
        // must be hidden while it is open.
        QVERIFY(!w.lstGames.Visible() && !w.VScrollG.Visible());
        QCOMPARE(w.lblGameList[0]->Caption(), QStringLiteral("Select Player"));
        w.cmdAddPlayer_GotFocus();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Cancel adding players to game"));

        // Escape in the list closes it; with the game unchanged the save button starts a game.
        w.cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
        w.lstAddPlayers.userType(QStringLiteral("\x1b"));
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
        QVERIFY(!w.lstAddPlayers.Visible());
        QVERIFY(w.lstGames.Visible() && w.VScrollG.Visible());
        QCOMPARE(w.lblGameList[0]->Caption(), QStringLiteral("Game List"));
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
    }

    void removesPlayer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
    }
    void removesPlayer()
    {
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        w.lstOrder.userClick(1);
        // The question names the player, the game number and the opponent. The answer decides
        // whether anything is removed.
        f.t.prompts().answerMsg(answer, QStringLiteral("Ok to delete Darnell Ortiz from the game against 1:Lakeview ?\r\r"
                                                       "Note: You should only delete players who did not play"));
        w.mnuRemovePlayer_Click();
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Caution: Deleting a Player From The Game"));

        if (answer == Answer::Yes) {
            // Only the line for game 1 goes; his line for game 2 in the same file must stay.
            QVERIFY(!storedLine(f, QStringLiteral("sample.2"), 1));
            QVERIFY(storedLine(f, QStringLiteral("sample.2"), 2));
            QCOMPARE(w.lstOrder.ListCount(), 2);
            // He goes to the end of the players who can be added, so a removal can be taken back
            // by adding him again.
            QCOMPARE(w.lstAddPlayers.List(w.lstAddPlayers.ListCount() - 1), QStringLiteral("Darnell Ortiz"));
            // The first player of the line-up is shown in his place.
            QCOMPARE(w.lstOrder.ListIndex(), 0);
            QCOMPARE(w.GamePlayerName, QStringLiteral("Marcus Bell"));
            QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("2"));
            QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
            // Taking a player out is a change of the game, which still has to be saved, so the
            // flag moves from "n" to "O".
            QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        } else {
            QVERIFY(storedLine(f, QStringLiteral("sample.2"), 1));
            QCOMPARE(w.lstOrder.ListCount(), 3);
            QCOMPARE(w.lstAddPlayers.ListCount(), 0);
            QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("9"));
        }
        // Players are left in the line-up after either answer, so the menu item stays available.
        QVERIFY(w.mnuRemovePlayer->Enabled());
    }

    // After a player is taken out of the game the save button reads "Save Game", and the
    // status line gives its hint, not the "Save Player" one the removal's save left.
    void removalLeavesTheSaveGameHint_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("Remove Player") << false;
        QTest::newRow("Remove All") << true;
    }
    void removalLeavesTheSaveGameHint()
    {
        QFETCH(bool, all);
        GameFixture f;
        frmGames &w = openShown(f);
        w.lstGames.userClick(0);
        w.lstOrder.userClick(1);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Darnell Ortiz"));
        // The size is taken from the loaded game rather than written here, because the question
        // gives it and the last count is compared with it.
        const int before = w.lstOrder.ListCount();
        if (all) {
            // The count brings its own leading blank, so two blanks follow "ALL", as in "ALL  3
            // PLAYERS".
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete ALL ") + QString::number(before).prepend(QLatin1Char(' ')) +
                                                     QStringLiteral(" PLAYERS from the selected game ?"));
            w.mnuRemoveAll->userClick();
            QCOMPARE(w.lstOrder.ListCount(), 0);
        } else {
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete Darnell Ortiz from the game against 1:Lakeview ?"));
            w.mnuRemovePlayer->userClick();
            QCOMPARE(w.lstOrder.ListCount(), before - 1);
        }
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Select another player or press <Save Game> to save game changes"));
    }

    void removeNeedsAShownPlayer()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        // The refusal depends on the selection and not on the number of players: three are in the
        // line-up, none is selected, and all three must stay.
        w.lstOrder.setListIndexQuiet(-1);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are no players entered in the selected game.  Choose "
                                                           "<Games><Delete Selected Game> to delete this game."));
        w.mnuRemovePlayer_Click();
        QCOMPARE(w.lstOrder.ListCount(), 3);
    }

    void removesAllInLineupOrder()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete ALL  3 PLAYERS from the selected game ?"));

        w.mnuRemoveAll_Click();

        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Caution"));
        // Each player loses only his line for game 1; the one for game 3 shows that the rest of
        // his file was kept.
        for (const char *file : {"sample.1", "sample.2", "sample.3"}) {
            QVERIFY(!storedLine(f, QLatin1String(file), 1));
            QVERIFY(storedLine(f, QLatin1String(file), 3));
        }
        // This file belongs to nobody in the line-up, so its line for game 1 must not be touched.
        QVERIFY(storedLine(f, QStringLiteral("sample.4"), 1));
        QCOMPARE(w.lstOrder.ListCount(), 0);
        QCOMPARE(w.lstAddPlayers.ListCount(), 3);
        // The players come back in the order of the line-up, first to last. Removing from the end
        // would turn them round.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.lstAddPlayers.List(i), ThreePlayers[i]);
        QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("0"));
        // With nobody left there is nothing to remove, so both menu items are switched off.
        QVERIFY(!w.mnuRemovePlayer->Enabled() && !w.mnuRemoveAll->Enabled());
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
    }

    // An empty line-up is said to be empty; nothing is asked and nothing is saved.
    void removeAllOfAnEmptyLineup()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, {}, ThreePlayers);
        // The bytes are read before the click, so that the comparison would show any change to the
        // file and not only a lost line.
        const QByteArray stored = readBytes(f.path(QStringLiteral("sample.1")));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("There are no players entered in the selected game."));
        w.mnuRemoveAll_Click();
        QCOMPARE(w.lstAddPlayers.ListCount(), 3);
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.1"))), stored);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("n"));
    }

    void showNumbers_data()
    {
        QTest::addColumn<QString>("gameFlag");
        QTest::addColumn<QString>("playerFlag");
        QTest::addColumn<bool>("refused");
        QTest::newRow("game edited") << "O" << "n" << true;
        QTest::newRow("player edited") << "n" << "Y" << true;
        // The flags hold a capital "N" here and a small "n" elsewhere: either means that nothing
        // is pending.
        QTest::newRow("nothing pending") << "N" << "N" << false;
    }
    void showNumbers()
    {
        QFETCH(QString, gameFlag);
        QFETCH(QString, playerFlag);
        QFETCH(bool, refused);
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(false);
        f.team().flags.GameChangedFlag = gameFlag;
        f.team().flags.PlayerStatsChangedFlag = playerFlag;
        f.t.prompts().answerMsg(Answer::OK, refused ? QStringLiteral("You must save game changes first")
                                                    : QStringLiteral("Changes will appear when you select the next game"));
        w.mnuShowNumber->userClick();
        // A refused click must also take back the check mark, or the menu would disagree with the
        // names shown.
        QCOMPARE(w.mnuShowNumber->Checked(), !refused);
        // The session keeps the setting as text, "-1" for on and "0" for off.
        QCOMPARE(f.t.app().record<ShellState>().session.ShowPlayerNumbers,
                 refused ? QStringLiteral("0") : QStringLiteral("-1"));
        // The roster text changes at once, although the message says that the line-up follows only
        // with the next game.
        QCOMPARE(w.listTextOf(4), refused ? QStringLiteral("Darnell Ortiz") : QStringLiteral("22 Darnell Ortiz"));
    }

    void promptForPlayerSave()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        SessionSettings &session = f.t.app().record<ShellState>().session;
        // The setting is read rather than assumed, so the test holds whichever way the window
        // starts.
        const bool was = w.mnuSavePlayer->Checked();
        w.mnuSavePlayer->userClick();
        QCOMPARE(w.promptPlayerSave(), !was);
        QCOMPARE(session.PromptPlayerSave, was ? QStringLiteral("0") : QStringLiteral("-1"));
        QVERIFY(session.promptPlayerSaveChanged);
        // A second click has to undo the first in the menu as well as in the session.
        w.mnuSavePlayer->userClick();
        QCOMPARE(w.promptPlayerSave(), was);
        QCOMPARE(session.PromptPlayerSave, was ? QStringLiteral("-1") : QStringLiteral("0"));
    }

    void enterInTheLineupStartsEntry()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        showGame(f, w, 1, ThreePlayers);
        w.lstOrder.userClick(0);
        w.imgToolbar_Click(3);
        // "\r" stands for the Enter key. Entry has to start at cell 0 with its box open, the same
        // state that adding a player leaves.
        w.lstOrder.userType(QStringLiteral("\r"));
        QCOMPARE(w.lblStatType.Tag(), QStringLiteral(" 0"));
        QVERIFY(w.txtAtBats[0]->Visible());
        QCOMPARE(w.txtAtBats[0]->Tag(), QStringLiteral("0"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLineup)
#include "tst_lineup.moc"
