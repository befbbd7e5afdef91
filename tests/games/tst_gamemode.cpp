/*
 * Exercises game-mode scoring through the game window: switching it on and off, live scoring, the
 * period headings, the game log, Undo and the active quarterback's tally. A test builds its own
 * fixture, brings the window to a known state, queues the answers to expected prompts and then
 * clicks, types or calls a handler. Results are read back from captions, text boxes, change flags
 * and the log files on disk. Answers have to be queued before the action, because the prompt comes
 * up while that action is still running. The helpers at the top set up the displayed player, reach
 * the worksheet, read a log and enter a value on a cell.
 */
#include "gamefixture.h"
#include "games/liveworksheetport.h"
#include "live/frmlivegame.h"
#include "platform/numtext.h"
#include "team/frmteamsopen.h"

#include <QDir>
#include <QTest>

namespace {

// The heading of the period being scored is compared with Red, the other period headings with
// Green.
const QColor Green(0, 128, 0), Red(128, 0, 0);

// Game 1 with Darnell Ortiz shown, Marcus Bell the active quarterback, nothing pending.
frmGames &showPlayer(GameFixture &f, bool numbers = true)
{
    // The order matters: the line-up, quarterback and change flags are in place before the last
    // line selects a player, so that selection finds no edit waiting to be saved. The window shows
    // a made-up line-up rather than one loaded from the sample, which gives the tests fixed row
    // numbers: 0 the quarterback, 1 the displayed player, 2 the opponents.
    frmGames &w = f.openGames();
    w.mnuShowNumber->setChecked(numbers);
    w.CurrentGameNumber = 1;
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.lstOrder.Clear();
    w.lstOrder.AddItem(QStringLiteral("Marcus Bell"));
    w.lstOrder.AddItem(QStringLiteral("Darnell Ortiz"));
    w.lstOrder.AddItem(QStringLiteral("Opponents"));
    w.lstOrder.setTag(QString());
    w.cmbPosition[2]->setTextQuiet(QStringLiteral("Marcus Bell"));
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.mnuSavePlayer->setChecked(false);
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    // Dropping the selection first makes the next line a real change of row, even if row 1 was
    // already selected.
    w.lstOrder.setListIndexQuiet(-1);
    w.lstOrder.setListIndex(1);
    return w;
}

// The live worksheet as the game window reaches it.
LiveWorksheetPort &worksheet(GameFixture &f)
{
    return LiveWorksheet(f.t.app());
}

// The worksheet's window, while one is open.
frmLiveGame *worksheetWindow(GameFixture &f)
{
    // A Qt window closed with deleteLater lives on until the event loop handles its deferred
    // deletion. Flushing those events here lets a test tell a closed worksheet from an open one
    // straight after the click, without running the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return f.t.app().existing<frmLiveGame>();
}

// Reads the log of one game, sample.g1 for game 1, and cuts it at CR LF. A terminated last line
// leaves an empty piece behind the final break, which is dropped: "a", CR LF, "b", CR LF gives two
// lines, not three. A blank line elsewhere is kept, so a stray one fails the comparison.
QStringList logLines(GameFixture &f, int game)
{
    const QByteArray bytes = readBytes(f.path(QStringLiteral("sample.g%1").arg(game)));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An entry on `cell` as the box holds it when Enter is pressed in game mode.
bool enterInGameMode(frmGames &w, int cell, const QString &text)
{
    // Maps a cell number to the page that holds it. Pages 2 and 3 are not in cell order: 69 to 100
    // lie on page 3 and 101 to 118 on page 2, so cell 83 gives page 3 and cell 110 gives page 2.
    // Anything from 119 up is page 4.
    const int page = cell <= 40 ? 0 : cell <= 68 ? 1 : cell <= 100 ? 3 : cell <= 118 ? 2 : 4;
    w.imgToolbar_Click(page);
    TextBox &box = *w.txtAtBats[size_t(page)];
    // The box's tag carries the cell number being edited, so it has to be set before gameModeEnter
    // is called. That method is given just the page, and its result tells whether game mode dealt
    // with the Enter key.
    box.setTag(QString::number(cell));
    box.setVisible(true);
    box.setTextQuiet(text);
    return w.gameModeEnter(page);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row. No state is carried from one test to the next,
// so tests can be added, removed or run singly.
class TestGameMode : public QObject {
    Q_OBJECT
private slots:
    // The button and the Utilities item turn the mode on and off together; the worksheet,
    // the period display and the live-scoring caption follow.
    void onAndOff_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu item 9") << true;
    }
    void onAndOff()
    {
        QFETCH(bool, byMenu);
        GameFixture f;
        frmGames &w = showPlayer(f);
        // One gesture serves both directions, so the second call in this test has to undo what the
        // first one did.
        auto toggle = [&] { byMenu ? w.mnuGameType[9]->userClick() : w.GrpGameMode.userClick(); };
        toggle();
        QVERIFY(w.GrpGameMode.Value());
        QVERIFY(w.mnuGameType[9]->Checked());
        QCOMPARE(w.mnuGameType[9]->Caption(), QStringLiteral("&Game Mode Scoring (on)"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Game mode scoring is on"));
        QVERIFY(w.panelinnings->Visible());
        QCOMPARE(w.panelinnings->Caption(), QStringLiteral("1"));
        // Scoring starts in the first period: the display reads 1 while heading 0 is marked.
        // Headings count from 0 and the display from 1.
        QCOMPARE(w.Label27[0]->BackColor(), Red);
        for (int k = 1; k < 6; ++k)
            QCOMPARE(w.Label27[size_t(k)]->BackColor(), Green);
        QCOMPARE(w.cmdNimbulate->Caption(), QStringLiteral("End Live"));
        QVERIFY(worksheet(f).isOpen());

        toggle();
        QVERIFY(!w.GrpGameMode.Value());
        QVERIFY(!w.mnuGameType[9]->Checked());
        QCOMPARE(w.mnuGameType[9]->Caption(), QStringLiteral("&Game Mode Scoring (Off)"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Game mode scoring is off"));
        QVERIFY(!w.panelinnings->Visible());
        QCOMPARE(w.Label27[0]->BackColor(), Green);
        QCOMPARE(w.cmdNimbulate->Caption(), QStringLiteral("Nimbulate"));
        QVERIFY(!worksheet(f).isOpen());
        // The port's answer and the window itself are checked separately, so a worksheet that
        // merely reports being closed while its window lingers would be caught.
        QVERIFY(!worksheetWindow(f));
    }

    // With uniform numbers hidden, switching the mode on brings up advice and nothing more: the
    // mode still starts, and the menu item stays unchecked. Starting live scoring, by contrast,
    // checks that item itself.
    void recommendsUniformNumbers()
    {
        GameFixture f;
        frmGames &w = showPlayer(f, false);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("It's recommended that you turn on the Uniform Number"));
        w.GrpGameMode.userClick();
        QVERIFY(worksheet(f).isOpen());
        QVERIFY(!w.mnuShowNumber->Checked());
    }

    // Loading a game from the list and saving both end the mode before anything else.
    void loadingAndSavingEndIt()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.GrpGameMode.setValue(true);
        // Clearing the selection quietly first makes the selection of row 1 a change, and so a
        // load of the second game.
        w.lstGames.setListIndexQuiet(-1);
        w.lstGames.setListIndex(1);
        QVERIFY(!w.GrpGameMode.Value());
        QCOMPARE(w.cmdNimbulate->Caption(), QStringLiteral("Nimbulate"));
        QVERIFY(!worksheet(f).isOpen());

        w.GrpGameMode.setValue(true);
        // Only the game is marked as changed, with no player edit pending, so SaveGame has the
        // game itself to save. Item 8 is unchecked, and the scripted 10 answers the request for
        // the team score.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        f.team().flags.GameChangedFlag = QStringLiteral("Y");
        w.mnuGameType[8]->setChecked(false);
        f.t.prompts().answerInput(QStringLiteral("10"), QStringLiteral("Enter team score"));
        w.SaveGame();
        QVERIFY(!w.GrpGameMode.Value());
        QVERIFY(!worksheet(f).isOpen());
        QVERIFY(!worksheetWindow(f));
    }

    // Starting live scoring without numbers shown checks them and reloads the game without
    // the recommendation; ending it asks first, and Cancel brings the worksheet back up.
    void liveScoring()
    {
        GameFixture f;
        frmGames &w = showPlayer(f, false);
        w.lstGames.setListIndexQuiet(-1);
        w.lstGames.setListIndex(0);
        w.cmdNimbulate->userClick();
        QVERIFY(w.mnuShowNumber->Checked());
        QVERIFY(w.GrpGameMode.Value());
        QCOMPARE(w.cmdNimbulate->Caption(), QStringLiteral("End Live"));
        // The row still contains the name but is no longer just the name, which shows that the
        // line-up was loaded again with uniform numbers after the menu item was checked.
        QVERIFY(w.lstOrder.List(0).contains(QLatin1String("Marcus Bell")));
        QVERIFY(w.lstOrder.List(0) != QLatin1String("Marcus Bell"));

        // Minimizing the worksheet first gives Cancel something visible to put right; a window
        // already in its normal state could not show that it was brought back.
        worksheetWindow(f)->showMinimized();
        QVERIFY(worksheet(f).isMinimized());
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to end Live Scoring?"));
        w.cmdNimbulate->userClick();
        QVERIFY(w.GrpGameMode.Value());
        QVERIFY(worksheet(f).isOpen());
        QVERIFY(!worksheet(f).isMinimized());
        QVERIFY(worksheetWindow(f)->isVisible());

        // The same question answered with OK ends the mode, restores the button's caption and
        // closes the worksheet.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to end Live Scoring?"));
        w.cmdNimbulate->userClick();
        QVERIFY(!w.GrpGameMode.Value());
        QCOMPARE(w.cmdNimbulate->Caption(), QStringLiteral("Nimbulate"));
        QVERIFY(!worksheet(f).isOpen());
    }

    // Cancel at the end of live scoring leaves the worksheet in front, also when the main
    // window took the activation while the question was up (as a window manager hands it on
    // to the window whose box it is).
    void endLiveCancelledLeavesTheWorksheetInFront()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.lstGames.setListIndexQuiet(-1);
        w.lstGames.setListIndex(0);
        w.cmdNimbulate->userClick();
        QVERIFY(w.GrpGameMode.Value());
        Mainmenu &main = f.t.app().mainmenu();
        // The main window has to be shown, or it could not take the activation from the worksheet
        // further down.
        main.show();
        frmLiveGame *sheet = worksheetWindow(f);
        QVERIFY(sheet);
        sheet->activateWindow();
        // Window activation is asynchronous, so the test waits until the worksheet really is
        // active before it puts up the question.
        QVERIFY(QTest::qWaitForWindowActive(sheet));

        // Records that the main window did become active while the question was up. Without this
        // check the test could pass although the takeover it is about never happened.
        bool mainActive = false;
        f.t.prompts().whileShown = [&] {
            main.activateWindow();
            mainActive = QTest::qWaitForWindowActive(&main);
        };
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to end Live Scoring?"));
        w.cmdNimbulate->userClick();
        // The hook refers to local variables declared after the fixture, and these are destroyed
        // before it. Dropping the hook here keeps the prompts from holding on to them.
        f.t.prompts().whileShown = nullptr;
        // No answer left in the queue means that the question was really asked.
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(mainActive);
        QVERIFY(w.GrpGameMode.Value());
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(QApplication::activeWindow(), sheet);
    }

    // Nimbulate on a new game with its line-up chosen saves it, selects it in the game list and
    // starts live scoring on it.
    void liveScoringOfANewGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        // The count before the new game is also the row the game must get: with n games in the
        // list, the new one is entry n, counted from 0, in a list of n + 1.
        const int games = w.lstGames.ListCount();
        // In lenient mode a prompt without a scripted answer does not stop the run but is
        // collected in unscripted(). The test reads that list afterwards and expects it to be
        // empty.
        f.t.prompts().setLenient(true);
        w.cmdSaveGame.userClick();
        // The button's caption tells what is waiting to be saved: the game once it is begun, then
        // the player as soon as the line-up is filled. Nimbulate is clicked in that second state,
        // so it has to deal with unsaved work first.
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        w.txtTeam.setText(QStringLiteral("Eastwood"));
        QVERIFY(w.lstAddPlayers.Visible());
        w.lstAddPlayers.userDblClick(0);
        w.lstAddPlayers.userDblClick(0);
        QCOMPARE(w.lstOrder.ListCount(), 2);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Player"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        w.cmdNimbulate->userClick();
        QCOMPARE(f.t.prompts().unscripted(), QStringList());
        QCOMPARE(w.lstGames.ListCount(), games + 1);
        QCOMPARE(w.lstGames.ListIndex(), games);
        QCOMPARE(w.lstOrder.ListCount(), 2);
        QVERIFY(w.GrpGameMode.Value());
        QVERIFY(worksheetWindow(f));
    }

    // With the selected game's header changed and numbers not shown, Nimbulate's reload asks to
    // save first; the game saved, live scoring starts on it.
    void liveScoringOfAChangedGame()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        // Hidden numbers are what make Nimbulate reload the game, and the reload is what meets the
        // unsaved note. With the numbers shown, this path would not be tested.
        w.mnuShowNumber->setChecked(false);
        w.lstGames.userClick(0);
        QCOMPARE(w.lstGames.ListIndex(), 0);
        f.t.prompts().setLenient(true);
        w.txtNotes.setText(QStringLiteral("Rain in the second half"));
        QVERIFY(f.team().flags.GameChangedFlag != QLatin1String("N"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        w.cmdNimbulate->userClick();
        // The sample's first game does not add up; that is only said.
        QCOMPARE(f.t.prompts().unscripted().size(), 1);
        QVERIFY(f.t.prompts().unscripted().first().startsWith(QLatin1String("The total calculated points")));
        QCOMPARE(w.lstGames.ListIndex(), 0);
        QVERIFY(w.GrpGameMode.Value());
        QVERIFY(worksheetWindow(f));
    }

    // With no row selected and the button still offering to add a game, there is nothing to score.
    // The click explains what to do and leaves both the mode and the worksheet off.
    void liveScoringNeedsAGame()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.lstGames.setListIndexQuiet(-1);
        w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select a game in the list or press [New Game]"));
        w.cmdNimbulate->userClick();
        QVERIFY(!w.GrpGameMode.Value());
        QVERIFY(!worksheetWindow(f));
    }

    // The record keeps the value from before the first of several changes of one cell.
    void undoOfACell()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        Label &cell = *w.lblAtbats[12];
        cell.setCaption(QStringLiteral("3"));
        // The record is kept in the tag of the Undo button: the cell number padded with blanks to
        // four characters, a colon, then the old caption. Cell 12 holding 3 gives "12  :3", and
        // cell 144 with an empty caption gives "144 :".
        w.undoNoteCell(12);
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("12  :3"));
        cell.setCaption(QStringLiteral("7"));
        // This second note for the same cell comes when the caption is already 7. It must not
        // replace the recorded 3, or Undo would go back just one step.
        w.undoNoteCell(12);
        cell.setCaption(QStringLiteral("8"));
        // The page's edit box is set up on the same cell with the newer value, because Undo has to
        // restore the box as well as the caption. A box left at 8 would disagree with the cell it
        // edits.
        TextBox &box = *w.txtAtBats[0];
        w.imgToolbar_Click(0);
        box.setTag(QStringLiteral("12"));
        box.setTextQuiet(QStringLiteral("8"));
        // Cleared so that the "Y" found after the click can be put down to Undo itself, which
        // counts as a change to the player's stats.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");

        // Undo is not a toggle: the second press finds the old value in place and leaves it there,
        // and the button comes up again after each press.
        for (int press = 0; press < 2; ++press) {
            w.GrpUndo->userClick();
            QCOMPARE(cell.Caption(), QStringLiteral("3"));
            QCOMPARE(box.Text(), QStringLiteral("3"));
            QVERIFY(!w.GrpUndo->Value());
            QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        }
        // An empty old caption comes back as 0.
        w.lblAtbats[144]->setCaption(QString());
        w.undoNoteCell(144);
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("144 :"));
        w.lblAtbats[144]->setCaption(QStringLiteral("5"));
        w.GrpUndo->userClick();
        QCOMPARE(w.lblAtbats[144]->Caption(), QStringLiteral("0"));
    }

    // A score entered in game mode and taken back with Undo leaves the scoreboard as it was:
    // the points its entry put into the period go back with the cell, and so does the final
    // score; a second Undo takes nothing more off.
    void undoOfAScore_data()
    {
        // The player column is a row of the line-up and periodBox an index into txtRunsGiven. From
        // box 3 on, the boxes alternate between opponents and own team, one pair per period: 3 and
        // 4 for the first, 5 and 6 for the second, 7 and 8 for the third.
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("periodBox");
        QTest::addColumn<int>("periodPoints");
        QTest::addColumn<int>("finalScore");
        // Game 1 was won 21-14: 7 of the own points and none of the opponents' in the 1st.
        QTest::newRow("touchdown run") << 1 << 0 << 16 << 4 << 7 << 21;
        QTest::newRow("kicked extra point") << 4 << 3 << 83 << 4 << 7 << 21;
        QTest::newRow("field goal") << 4 << 3 << 75 << 4 << 7 << 21;
        QTest::newRow("opponents' touchdown") << 7 << 2 << 110 << 3 << 0 << 14;
        QTest::newRow("safety") << 5 << 2 << 113 << 4 << 7 << 21;
        // The counter-example: cell 5 is a running total, so its caption changes while the
        // scoreboard must stay as it is.
        QTest::newRow("no points") << 1 << 0 << 5 << 4 << 7 << 21;
    }
    void undoOfAScore()
    {
        QFETCH(int, player);
        QFETCH(int, page);
        QFETCH(int, cell);
        QFETCH(int, periodBox);
        QFETCH(int, periodPoints);
        QFETCH(int, finalScore);
        GameFixture f;
        // These tests load the sample's first game through the list instead of using showPlayer,
        // since they need its real scoreboard to compare against.
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(true);
        w.lstGames.userClick(0);
        w.mnuGameType[9]->userClick();
        QVERIFY(w.GrpGameMode.Value());
        w.lstOrder.userClick(player);
        w.imgToolbar[size_t(page)]->userClick();
        TextBox &periodPointsBox = *w.txtRunsGiven[size_t(periodBox)];
        // Box 4 feeds the team's own final score and box 3 the opponents', which sits in element 0
        // of the same array as the period boxes.
        TextBox &score = periodBox == 4 ? w.txtRunsScored : *w.txtRunsGiven[0];
        QCOMPARE(periodPointsBox.Text(), QString::number(periodPoints));
        QCOMPARE(score.Text(), QString::number(finalScore));
        const QString before = w.lblAtbats[size_t(cell)]->Caption();

        w.lblAtbats[size_t(cell)]->userClick();
        // The keys go to the real widget, so the entry runs through the window's own key handling.
        // The enterInGameMode helper skips that part and calls gameModeEnter directly.
        QWidget *box = w.txtAtBats[size_t(page)]->widget();
        QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
        // Captions are compared as numbers because Undo writes 0 where the cell was empty before;
        // as text the two would differ.
        QCOMPARE(NumText::Val(w.lblAtbats[size_t(cell)]->Caption()), NumText::Val(before) + 1);
        const bool scores = cell != 5;
        // The period box must have moved exactly when the cell is worth points. If a score had
        // added nothing, the Undo checks below would pass without proving anything.
        QCOMPARE(periodPointsBox.Text() != QString::number(periodPoints), scores);

        for (int press = 0; press < 2; ++press) {
            w.GrpUndo->userClick();
            QCOMPARE(NumText::Val(w.lblAtbats[size_t(cell)]->Caption()), NumText::Val(before));
            QCOMPARE(periodPointsBox.Text(), QString::number(periodPoints));
            QCOMPARE(score.Text(), QString::number(finalScore));
        }
    }

    // Undo puts back only the cell its record holds: a touchdown followed by an entry on
    // another cell keeps its points when that entry is undone.
    void undoOfALaterEntryKeepsTheScore()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(true);
        w.lstGames.userClick(0);
        w.mnuGameType[9]->userClick();
        w.lstOrder.userClick(1);
        w.imgToolbar[0]->userClick();
        QWidget *box = w.txtAtBats[0]->widget();
        w.lblAtbats[16]->userClick();
        QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
        w.lblAtbats[5]->userClick();
        QTest::keyClicks(box, QStringLiteral("8"));
        QTest::keyClick(box, Qt::Key_Return);
        // The touchdown is worth 6, which takes the first period from 7 to 13 and the final score
        // from 21 to 27. The entry on cell 5 adds nothing, and undoing it must leave both figures
        // there.
        QCOMPARE(w.txtRunsGiven[4]->Text(), QStringLiteral("13"));
        w.GrpUndo->userClick();
        QCOMPARE(w.txtRunsGiven[4]->Text(), QStringLiteral("13"));
        QCOMPARE(w.txtRunsScored.Text(), QStringLiteral("27"));

        // Another player shown empties the record: Undo then takes nothing off.
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE 22 Darnell Ortiz Stats against 1:Lakeview"));
        // Selecting another row while edits are pending asks whether to save them, hence the
        // queued Yes. The record is empty after that, so the click on Undo has nothing to take
        // back.
        w.lstOrder.userClick(2);
        w.GrpUndo->userClick();
        QCOMPARE(w.txtRunsGiven[4]->Text(), QStringLiteral("13"));
    }

    // The points of a score entered in one game never come off another game's scoreboard: a
    // game loaded from the list before Undo keeps its own points.
    void undoAfterAnotherGameKeepsItsScore()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(true);
        w.lstGames.userClick(0);
        w.mnuGameType[9]->userClick();
        w.lstOrder.userClick(1);
        w.imgToolbar[0]->userClick();
        w.lblAtbats[16]->userClick();
        QWidget *box = w.txtAtBats[0]->widget();
        QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
        // The player is saved first and the game then on leaving it, so that the second game can
        // load. The team score typed in is 27, the 21 from the sample plus the 6 of the touchdown.
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE 22 Darnell Ortiz Stats against 1:Lakeview"));
        w.cmdSaveGame.userClick();
        w.mnuGameType[8]->setChecked(false);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes For The Game Against Lakeview"));
        f.t.prompts().answerInput(QStringLiteral("27"), QStringLiteral("Enter team score"));
        w.lstGames.userClick(1);
        QCOMPARE(w.CurrentGameNumber, 2);
        QCOMPARE(f.t.prompts().pending(), 0);
        // Read after the second game has loaded, so these are that game's own figures and not what
        // the first one left on the screen.
        const QString period = w.txtRunsGiven[4]->Text(), score = w.txtRunsScored.Text();
        w.GrpUndo->userClick();
        QCOMPARE(w.txtRunsGiven[4]->Text(), period);
        QCOMPARE(w.txtRunsScored.Text(), score);
    }

    // Touchdowns on one cell in two quarters, taken back with one Undo: each quarter's box
    // loses the points that went into it, and nothing more comes off at a second Undo.
    void undoOfScoresInTwoQuarters()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(true);
        w.lstGames.userClick(0);
        w.mnuGameType[9]->userClick();
        QVERIFY(w.GrpGameMode.Value());
        w.lstOrder.userClick(1);
        w.imgToolbar[0]->userClick();
        // Keeps all twelve period boxes, two teams for six periods, so points taken from the wrong
        // box show up too. Box n is entry n - 3 of this list.
        QStringList periods;
        for (int box = 3; box <= 14; ++box)
            periods << w.txtRunsGiven[size_t(box)]->Text();
        const QString cellBefore = w.lblAtbats[16]->Caption();
        const QString score = w.txtRunsScored.Text(), theirs = w.txtRunsGiven[0]->Text();

        QWidget *box = w.txtAtBats[0]->widget();
        for (int quarter = 0; quarter < 2; ++quarter) {
            // Clicking the heading moves the current period on, so the first touchdown goes into
            // box 4 and the second into box 6. Both are entered on cell 16, so one Undo record has
            // to cover points in two places.
            w.Label27[size_t(quarter)]->userClick();
            w.lblAtbats[16]->userClick();
            QTest::keyClicks(box, QStringLiteral("1"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QVERIFY(w.txtRunsGiven[4]->Text() != periods[4 - 3]);
        QVERIFY(w.txtRunsGiven[6]->Text() != periods[6 - 3]);

        for (int press = 0; press < 2; ++press) {
            w.GrpUndo->userClick();
            // The old caption is passed through a number first, so an empty cell is expected to
            // come back as "0".
            QCOMPARE(w.lblAtbats[16]->Caption(), NumText::CStr(NumText::Val(cellBefore)));
            QStringList now;
            for (int box = 3; box <= 14; ++box)
                now << w.txtRunsGiven[size_t(box)]->Text();
            QCOMPARE(now, periods);
            QCOMPARE(w.txtRunsScored.Text(), score);
            QCOMPARE(w.txtRunsGiven[0]->Text(), theirs);
        }
    }

    // Renaming a user-defined heading shares the Undo button with the cells but has its own kind
    // of record, which begins with "User:" in place of a cell number. The edit box's tag is
    // written differently, with a blank after the colon: "User: 6" there, "User:6 Holding" in the
    // record.
    void undoOfAName()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.imgToolbar_Click(4);
        Label &name = *w.lblUserDef[6];
        QCOMPARE(name.Caption(), QStringLiteral("Holding"));
        w.lblUserDef_Click(6);
        TextBox &box = *w.txtAtBats[4];
        QCOMPARE(box.Tag(), QStringLiteral("User: 6"));
        QVERIFY(box.Visible());
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("User:6 Holding"));
        name.setCaption(QStringLiteral("Hold"));
        // A further edit of the same name keeps the first name.
        w.lblUserDef_Click(6);
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("User:6 Holding"));
        // Cells typed while a name is edited leave the record alone.
        w.undoNoteCell(131);
        QCOMPARE(w.GrpUndo->Tag(), QStringLiteral("User:6 Holding"));
        w.GrpUndo->userClick();
        QCOMPARE(name.Caption(), QStringLiteral("Holding"));
        QVERIFY(!box.Visible());
        QVERIFY(!w.GrpUndo->Value());

        // Leaving the name for a cell drops the name record first.
        w.undoLeaveName();
        // Seven blanks stand for an empty record. Until the name record is dropped like this,
        // notes for cells are ignored, as the earlier call for cell 131 showed; afterwards the
        // same call is accepted.
        QCOMPARE(w.GrpUndo->Tag(), QString(7, QLatin1Char(' ')));
        w.undoNoteCell(131);
        QVERIFY(w.GrpUndo->Tag().startsWith(QLatin1String("131 :")));
    }

    // Gains added by mistake and taken back with Undo: the longest (and shortest) figure that
    // they raised (or lowered) goes back with the cell, so every cell reads as before, and the
    // active quarterback's tally that a catch fed is as before too.
    void undoOfAGainPutsTheLongestBack_data()
    {
        // The amounts are typed one after another on the same cell before a single Undo.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("run, a new longest") << 0 << 5 << QStringList{"60"};
        QTest::newRow("run, short of the longest") << 0 << 5 << QStringList{"1"};
        // Both runs can raise the longest figure, so Undo has to return to the value from before
        // the 60 and not to the 60 that the second run replaced.
        QTest::newRow("two runs") << 0 << 5 << QStringList{"60", "75"};
        QTest::newRow("catch") << 0 << 28 << QStringList{"70"};
        QTest::newRow("catches") << 0 << 23 << QStringList{"1", "1"};
        // One punt is long and the other short, so this row covers the longest and the shortest
        // figure with a single Undo.
        QTest::newRow("punt, longest and shortest") << 3 << 88 << QStringList{"41", "12"};
    }
    void undoOfAGainPutsTheLongestBack()
    {
        QFETCH(int, page);
        QFETCH(int, cell);
        QFETCH(QStringList, amounts);
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuShowNumber->setChecked(true);
        w.lstOrder.userClick(1);
        w.GrpGameMode.userClick();
        QVERIFY(w.GrpGameMode.Value());
        w.imgToolbar[size_t(page)]->userClick();
        // Takes every cell as a number, so one comparison covers the edited cell and any figure
        // derived from it, and an empty cell counts the same as 0.
        const auto captions = [&] {
            QStringList all;
            for (const auto &c : w.lblAtbats)
                all << NumText::CStr(NumText::Val(c->Caption()));
            return all;
        };
        // Copies the tally into a plain list, so the values from before the entries stay available
        // once the tally has moved on.
        const auto tally = [&] {
            const frmGames::QbTally &t = w.activeQbTally();
            return QList<int>{t.Attempts, t.Completions, t.Yards, t.YardsLost, t.Long, t.Touchdowns};
        };
        const QStringList before = captions();
        const QList<int> tallyBefore = tally();
        QWidget *box = w.txtAtBats[size_t(page)]->widget();
        for (const QString &amount : amounts) {
            // The cell is clicked again for each amount, because a completed entry in game mode
            // closes the edit box.
            w.lblAtbats[size_t(cell)]->userClick();
            QTest::keyClicks(box, amount);
            QTest::keyClick(box, Qt::Key_Return);
        }
        // Makes sure the entries had an effect, since otherwise the comparison after Undo would
        // hold trivially.
        QVERIFY(captions() != before);
        for (int press = 0; press < 2; ++press) {
            w.GrpUndo->userClick();
            QCOMPARE(captions(), before);
            QCOMPARE(tally(), tallyBefore);
        }
    }

    void undoWithNothingRecorded_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QString(7, QLatin1Char(' '));
    }
    void undoWithNothingRecorded()
    {
        QFETCH(QString, record);
        GameFixture f;
        frmGames &w = showPlayer(f);
        QStringList before;
        // The raw captions are kept here, not their numeric values. An Undo without a record must
        // not even turn an empty cell into 0.
        for (const auto &cell : w.lblAtbats)
            before << cell->Caption();
        // A note is made and then cleared before the record is set by hand, so Undo must not fall
        // back on the cell noted earlier. The stats flag has to stay "n" as well, as nothing was
        // changed.
        w.undoNoteCell(3);
        w.undoClear();
        w.GrpUndo->setTag(record);
        w.GrpUndo->userClick();
        QVERIFY(!w.GrpUndo->Value());
        QStringList after;
        for (const auto &cell : w.lblAtbats)
            after << cell->Caption();
        QCOMPARE(after, before);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("n"));
    }

    // Period headings start their period in the log, only in game mode; Pos and Time never.
    void periodMarkers_data()
    {
        // The index counts headings from 0: 0 to 3 are the quarters, 4 and 5 the overtimes, whose
        // numbering in the marker starts again at the 1st.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("marker");
        QTest::newRow("1") << 0 << "[Start of the 1st Quarter]";
        QTest::newRow("3") << 2 << "[Start of the 3rd Quarter]";
        QTest::newRow("4") << 3 << "[Start of the 4th Quarter]";
        QTest::newRow("OT") << 4 << "[Start of the 1st Overtime]";
        QTest::newRow("second OT") << 5 << "[Start of the 2nd Overtime]";
    }
    void periodMarkers()
    {
        QFETCH(int, index);
        QFETCH(QString, marker);
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.Label27[size_t(index)]->userClick();
        // With the mode off, a click on a period heading does not even create the log file.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.g1"))));
        w.Label27_Click(10);
        w.GrpGameMode.setValue(true);
        w.Label27[size_t(index)]->userClick();
        QCOMPARE(w.panelinnings->Caption(), QString::number(index + 1));
        for (int k = 0; k < 6; ++k)
            QCOMPARE(w.Label27[size_t(k)]->BackColor(), k == index ? Red : Green);
        // The log holds the marker of the clicked heading and nothing else, so switching the mode
        // on writes no line of its own, although it starts in the first period.
        QCOMPARE(logLines(f, 1), QStringList{marker});
    }

    void notes()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // With the mode off, the double-click has no scripted answer waiting and the hint about
        // notes must not appear.
        w.lblStatus.userDblClick();
        w.lblStatus_MouseMove();
        QCOMPARE(w.lblStatus.Caption().contains(QLatin1String("Double click")), false);
        w.GrpGameMode.setValue(true);
        w.lblStatus_MouseMove();
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Double click on this status line to add a note to the game log file"));
        // A note of blanks alone counts as no note and creates no file.
        f.t.prompts().answerInput(QStringLiteral("   "), QStringLiteral("Enter a note for the game log"));
        w.lblStatus.userDblClick();
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.g1"))));
        // A real note goes into the log as typed: the blanks at both ends are expected back in the
        // status line and in the file.
        f.t.prompts().answerInput(QStringLiteral("  wind picks up "), QStringLiteral("Enter a note for the game log"));
        w.lblStatus.userDblClick();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Add to log:   wind picks up "));
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Add a Note"));
        // Another game logs to its own file.
        w.CurrentGameNumber = 2;
        w.Label27_Click(1);
        QCOMPARE(logLines(f, 1), QStringList{"  wind picks up "});
        QCOMPARE(logLines(f, 2), QStringList{"[Start of the 2nd Quarter]"});
    }

    // A marker or a note that cannot be written says so, as a play line does.
    void unwritableLog()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // A directory with the log's name makes opening it for writing fail, with no need to
        // change file permissions.
        QVERIFY(QDir().mkdir(f.path(QStringLiteral("sample.g1"))));
        w.GrpGameMode.setValue(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("A problem occured writting the game log file."));
        w.Label27_Click(2);
        // The period moves on to 3 although its marker could not be written.
        QCOMPARE(w.panelinnings->Caption(), QStringLiteral("3"));
        f.t.prompts().answerInput(QStringLiteral("note"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("A problem occured writting the game log file."));
        w.lblStatus_DblClick();
        // A play line too; its points are not added and the box stays open.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("A problem occured writting the game log file."));
        const QString before = w.txtRunsGiven[8]->Text();
        // The result is still true: game mode took the Enter key even though the play was not
        // logged. Box 8 is the team's own third period, which is the current one here.
        QVERIFY(enterInGameMode(w, 16, QStringLiteral("+1")));
        QCOMPARE(w.txtRunsGiven[8]->Text(), before);
        QVERIFY(w.txtAtBats[0]->Visible());
    }

    // Enter in game mode tells the play to the log and adds its points to the current period.
    void playLines_data()
    {
        // The lineup column is a row of showPlayer's list, or -1 for a play's own record, and text
        // is what the box holds at Enter. An empty line means that nothing is logged, and points
        // is what pointsBox must gain.
        QTest::addColumn<int>("lineup");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pointsBox");
        QTest::addColumn<int>("points");
        // A blank between the plus sign and the number does no harm: "+ 12" is logged as 12 yards.
        QTest::newRow("catch") << 1 << 28 << "+ 12" << "Darnell Ortiz (1st) : 12 yard catch from Marcus Bell" << 8 << 0;
        QTest::newRow("catch lost") << 1 << 34 << "+3" << "Darnell Ortiz (2nd) : 3 yard catch (loss)Marcus Bell" << 8
                                    << 0;
        QTest::newRow("touchdown run") << 1 << 16 << "+1" << "Darnell Ortiz (Score): touchdown run " << 8 << 6;
        // A once-only cell takes 1 at a time. With "+2" the Enter key is still handled, but no
        // line is logged and no points are added.
        QTest::newRow("two on a once-only cell") << 1 << 16 << "+2" << "" << 8 << 0;
        QTest::newRow("field goal") << 1 << 74 << "+1" << "Darnell Ortiz (Score): <15 yard Field Goal Made" << 8 << 3;
        // The attempt is logged like the field goal made but is worth nothing; the 3 points belong
        // to the cell for the made kick.
        QTest::newRow("field goal attempt") << 1 << 73 << "+1" << "Darnell Ortiz (Score): >45 yard Field Goal Attempt"
                                            << 8 << 0;
        QTest::newRow("opponents' field goal") << 2 << 77 << "+1" << "Opponents (Score): <45 yard Field Goal Made" << 7
                                               << 3;
        // A figure without a plus sign is told in the same sentence as an increment.
        QTest::newRow("run total") << 1 << 5 << "5" << "Darnell Ortiz (1st) : 5 yard run " << 8 << 0;
        QTest::newRow("no sentence") << 1 << 0 << "+1" << "" << 8 << 0;
        // For the opponents the sentence names the opposing quarterback in general words instead
        // of the active one chosen in the window.
        QTest::newRow("opponents' catch") << 2 << 29 << "+7"
                                          << "Opponents (2nd) : 7 yard catch from the opposing Quaterback" << 7 << 0;
        QTest::newRow("opponents' touchdown") << 2 << 110 << "+1" << "Opponents (Score): touchdown defensive" << 7 << 6;
        QTest::newRow("safety") << 1 << 113 << "+1" << "Darnell Ortiz (Score): Safety" << 8 << 2;
        QTest::newRow("opponents' safety") << 2 << 113 << "+1" << "Opponents (Score): Safety" << 7 << 2;
        // A play's own record repeats its players' points, so it adds none.
        QTest::newRow("play's touchdown") << -1 << 16 << "+1" << "play: Sweep (Score): touchdown run " << 8 << 0;
    }
    void playLines()
    {
        QFETCH(int, lineup);
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(int, pointsBox);
        QFETCH(int, points);
        GameFixture f;
        frmGames &w = showPlayer(f);
        if (lineup >= 0)
            w.lstOrder.setListIndex(lineup);
        else
            w.GamePlayerName = QStringLiteral("play: Sweep");
        w.GrpGameMode.setValue(true);
        // Moves to the third period, which is why the rows expect points in box 7 for the
        // opponents or box 8 for the own team, and why the log begins with that marker.
        w.Label27_Click(2);
        const double before = NumText::Val(w.txtRunsGiven[size_t(pointsBox)]->Text());
        // The other team's box for the same period is watched as well, so points credited to the
        // wrong side are noticed.
        const int other = pointsBox == 7 ? 8 : 7;
        const QString otherBefore = w.txtRunsGiven[size_t(other)]->Text();
        QVERIFY(enterInGameMode(w, cell, text));
        // The tag of lblStatType is used as the number of the current page, and the edit box of
        // that page must be closed after the entry.
        QVERIFY(!w.txtAtBats[size_t(w.lblStatType.Tag().toInt())]->Visible());
        QStringList expected{"[Start of the 3rd Quarter]"};
        if (!line.isEmpty()) {
            expected << line;
            QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Add to log: ") + line);
        }
        QCOMPARE(logLines(f, 1), expected);
        QCOMPARE(NumText::Val(w.txtRunsGiven[size_t(pointsBox)]->Text()), before + points);
        QCOMPARE(w.txtRunsGiven[size_t(other)]->Text(), otherBefore);
    }

    // With the mode off, gameModeEnter returns false, which tells its caller that the key was not
    // used up, and it writes nothing to the log.
    void gameModeOffWalksOn()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        QVERIFY(!enterInGameMode(w, 16, QStringLiteral("+1")));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.g1"))));
    }

    // The value of a kicked extra point comes from the team window. With 0 there, the user is
    // told, the field is set to 1, and that 1 is what the entry adds. The gain shows in box 4
    // because no heading was clicked and the first period is current.
    void extraPointValueMissing()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        frmTeamsOpen &team = *LiveTeamWindow(f.t.app());
        team.txtInnings.setText(QStringLiteral("0"));
        team.txtInnings1.setText(QStringLiteral("2"));
        w.GrpGameMode.setValue(true);
        const double before = NumText::Val(w.txtRunsGiven[4]->Text());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("kicked extra point in your Team Form so 1 point"));
        QVERIFY(enterInGameMode(w, 83, QStringLiteral("+1")));
        QCOMPARE(team.txtInnings.Text(), QStringLiteral("1"));
        QCOMPARE(NumText::Val(w.txtRunsGiven[4]->Text()), before + 1);
    }

    // Receiving increments build the tally; the status line tells it.
    void tallyBuilt()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // As long as the tally is empty, hovering explains the feature instead of listing zeros.
        w.lblQuarterback_MouseMove();
        QVERIFY(w.lblStatus.Caption().startsWith(QLatin1String("During Game Mode Scoring QB passing stats")));
        // Cell 18 counts attempts, 23 completions and 28 yards. The two rounds give 2 attempts, 2
        // completions and 12 + 9 = 21 yards. The longest is the larger single gain, 12, and not
        // the sum.
        for (const auto &[cell, v] : QList<QPair<int, double>>{{18, 1}, {23, 1}, {28, 12}, {18, 1}, {23, 1}, {28, 9}})
            w.activeQbTallyAdd(cell, v);
        // Cell 33 takes yards off the total, 21 - 5 = 16, while YardsLost stays 0. Cell 39 counts
        // a touchdown.
        w.activeQbTallyAdd(33, 5);
        w.activeQbTallyAdd(39, 1);
        w.activeQbTallyAdd(38, 4); // not a receiving cell the tally follows
        const frmGames::QbTally &t = w.activeQbTally();
        QCOMPARE(t.Attempts, qint16(2));
        QCOMPARE(t.Completions, qint16(2));
        QCOMPARE(t.Yards, qint16(16));
        QCOMPARE(t.YardsLost, qint16(0));
        QCOMPARE(t.Long, qint16(12));
        w.lblQuarterback_MouseMove();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click to post Pass Attempts= 2  Completions= 2  Total Yards= "
                                                       "( 16- 0)  Long= 12  TDs= 1"));
        // Another game starts a tally of its own.
        w.CurrentGameNumber = 2;
        w.activeQbTallyAdd(18, 1);
        // One attempt and not three: the tally belongs to the current game number, and an addition
        // under another number begins from zero.
        QCOMPARE(w.activeQbTally().Attempts, qint16(1));
        QCOMPARE(w.activeQbTally().Yards, qint16(0));
        w.resetActiveQbTally();
        QCOMPARE(w.activeQbTally().Attempts, qint16(0));
    }

    void tallyPosted()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        // Builds 3 attempts, 2 completions, 25 + 15 = 40 yards with a longest of 25, and 1
        // touchdown, for the posting further down.
        w.activeQbTallyAdd(18, 3);
        w.activeQbTallyAdd(23, 2);
        w.activeQbTallyAdd(28, 25);
        w.activeQbTallyAdd(28, 15);
        w.activeQbTallyAdd(39, 1);
        // Clear the receiver's edits so the walk through the line-up loads freely.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");

        // A quarterback who is not in the line-up gets a message, and the tally is kept so that it
        // can still be posted after the right one is chosen.
        w.cmbPosition[2]->setTextQuiet(QStringLiteral("Nobody Here"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please select QB from the list before pressing this button"));
        w.lblQuarterback.userClick();
        QCOMPARE(w.activeQbTally().Attempts, qint16(3));

        // The name is found in the line-up regardless of case. The player's row is selected before
        // the question is asked, so No leaves that player on display with the tally untouched.
        w.cmbPosition[2]->setTextQuiet(QStringLiteral("marcus bell"));
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Update the Passings Stats for QB (Marcus Bell)"));
        w.lblQuarterback.userClick();
        QCOMPARE(w.lstOrder.ListIndex(), 0);
        QCOMPARE(w.activeQbTally().Attempts, qint16(3));

        QStringList before;
        // These cells take the attempts, completions, yards and touchdowns, in this order. Posting
        // adds to what they hold and does not replace it.
        for (const int k : {41, 44, 45, 48})
            before << w.lblAtbats[size_t(k)]->Caption();
        // The longest pass is set above the tally's 25, so posting has to leave 30 in place: that
        // cell takes the larger figure, not a sum.
        w.lblAtbats[47]->setCaptionQuiet(QStringLiteral("30"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Update the Passings Stats for QB (Marcus Bell)"));
        w.lblQuarterback.userClick();
        QCOMPARE(w.lblAtbats[41]->Caption(), NumText::CStr(NumText::Val(before[0]) + 3));
        QCOMPARE(w.lblAtbats[44]->Caption(), NumText::CStr(NumText::Val(before[1]) + 2));
        QCOMPARE(w.lblAtbats[45]->Caption(), NumText::CStr(NumText::Val(before[2]) + 40));
        QCOMPARE(w.lblAtbats[47]->Caption(), QStringLiteral("30"));
        QCOMPARE(w.lblAtbats[48]->Caption(), NumText::CStr(NumText::Val(before[3]) + 1));
        // The posted figures are so far just an unsaved edit of the quarterback, as the button's
        // caption shows.
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Player"));
        // The tally is emptied by posting, so a further click cannot add the same passes twice.
        QCOMPARE(w.activeQbTally().Attempts, qint16(0));
        QCOMPARE(w.activeQbTally().Long, qint16(0));
    }

    // Renders the window with the mode on into a picture in the build directory for people to look
    // at. The picture is not compared with anything; the test fails if the directory or the file
    // cannot be written.
    void screenshot()
    {
        GameFixture f;
        frmGames &w = showPlayer(f);
        w.GrpGameMode.setValue(true);
        // mkpath also succeeds when the directory already exists, so repeated runs work.
        QVERIFY(QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots")));
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/gamemode.png")));
    }
};

#include "testmain.h"
// The test class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT macro
// has to be included after it, as the last line does. Without that include the program would not
// link.
BRINDLE_TEST(TestGameMode)
#include "tst_gamemode.moc"
