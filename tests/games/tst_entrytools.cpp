/*
 * Drives the game window's stat entry, view buttons, spinner and line-up tools, partly by calling
 * their handlers and partly with real mouse and key events. Each test makes its own GameFixture,
 * brings the window to a known state through showGame or showOrtiz, queues the answers to expected
 * message boxes, and only then acts. Results are read back from captions, visibility, list order
 * and the team's change flags. In these tests cells below 41 use entry box and spinner 0, and the
 * tested cells from 41 up use number 1.
 */
#include "gamefixture.h"

#include "platform/numtext.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QTest>

namespace {

// The value PlayerStatsChangedFlag takes once a figure of the shown player has changed; showGame
// puts it back to "n". GameChangedFlag is compared with "O" instead, so this constant does not fit
// it.
const QString Pending = QStringLiteral("Y");
const QString SaveGameCaption = QStringLiteral("&Save Game");
const QString SelectFirst = QStringLiteral("Please select a player in the list first");

// Game 1 against Lakeview with `lineup` and `addable`, the entry at `shown` selected and its
// line loaded (none for -1); prompting for player saves is off, nothing pending.
frmGames &showGame(GameFixture &f, const QStringList &lineup, int shown, const QStringList &addable = {})
{
    // The order matters: game and lists are filled first, the flags are cleared, then the player
    // is selected, and last the flags and the caption are put back. Tests can then take any later
    // difference as the result of their own action.
    frmGames &w = f.openGames();
    w.CurrentGameNumber = 1;
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.lblGameNumber.setTextQuiet(QStringLiteral("1"));
    w.lstGames.setListIndexQuiet(0);
    w.lstGames.setTag(QString());
    w.lstOrder.Clear();
    for (const QString &name : lineup)
        w.lstOrder.AddItem(name);
    w.lstAddPlayers.Clear();
    for (const QString &name : addable)
        w.lstAddPlayers.AddItem(name);
    w.lstOrder.setTag(QString());
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.mnuSavePlayer->setChecked(false);
    w.mnuGameType[8]->setChecked(false);
    // Cleared before the selection as well, so that the change of player finds no earlier change
    // waiting to be saved.
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    // Starting from no selection makes choosing `shown` a real change, also for row 0.
    w.lstOrder.setListIndexQuiet(-1);
    if (shown >= 0)
        w.lstOrder.setListIndex(shown);
    // Loading a player's line fills cells and may mark things as changed, so the flags and the
    // button caption are set once more after it.
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    return w;
}

// Ortiz stands at row 1 of two, so he has one player above him and none below.
frmGames &showOrtiz(GameFixture &f)
{
    return showGame(f, {QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz")}, 1);
}

// The place is in the controls' own units, twips, not pixels. QRect::right() is left + width - 1,
// which matters where edges are compared.
QRect placeOf(const Control &c)
{
    return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}

// Tests with a local variable named cell have to call this as ::cell, because the variable hides
// it.
QString cell(frmGames &w, int k)
{
    return w.lblAtbats[size_t(k)]->Caption();
}

QStringList lineupOf(frmGames &w)
{
    QStringList names;
    for (int i = 0; i < w.lstOrder.ListCount(); ++i)
        names << w.lstOrder.List(i);
    return names;
}

// The middle of each button of the side picture, in its own twips.
constexpr int ButtonX = 2590;
// The buttons stand in one column, so y alone tells them apart once x is inside it. The areas do
// not all touch: the tests expect nothing at 500, between TipsY and AddY, or at 1396, between UpY
// and DownY.
constexpr int TipsY = 320, AddY = 700, RemoveY = 1030, UpY = 1350, DownY = 1650, AllY = 1930;

} // namespace

// Qt Test runs a method once for each row that its _data partner adds, and each run here builds a
// new fixture, so no row depends on the one before.
class TestEntryTools : public QObject {
    Q_OBJECT
private slots:
    // The lost yards lie exactly over the gained ones and show only in the "Yards -" view;
    // the view buttons change what is shown, never a value.
    void yardsViews_data()
    {
        // `gained` is the first of five gained cells and the lost ones follow directly: rushing
        // uses 5 to 9 and 10 to 14, receiving 28 to 32 and 33 to 37. `total` is the label that
        // must not change with the view.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("gained");
        QTest::addColumn<int>("total");
        QTest::addRow("rushing") << 0 << 5 << 1;
        QTest::addRow("receiving") << 1 << 28 << 6;
    }
    void yardsViews()
    {
        QFETCH(int, button);
        QFETCH(int, gained);
        QFETCH(int, total);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(placeOf(*w.lblAtbats[size_t(gained + 5 + k)]), placeOf(*w.lblAtbats[size_t(gained + k)]));
            QVERIFY(!w.lblAtbats[size_t(gained + 5 + k)]->Visible());
        }
        // Both figures go in before the total is read, so from here on only the view button could
        // alter it.
        w.lblAtbats[size_t(gained)]->setCaption(QStringLiteral("12"));
        w.lblAtbats[size_t(gained + 5)]->setCaption(QStringLiteral("3"));
        const QString net = w.lblTotals[size_t(total)]->Caption();
        // Opens the entry box on a gained cell, so that the switch of view has an open box to
        // close.
        w.lblAtbats_Click(gained + 1);
        QVERIFY(w.txtAtBats[0]->Visible());

        CommandButton &view = *w.cmdYards[size_t(button)];
        QCOMPARE(view.Caption(), QStringLiteral("Yards +"));
        w.cmdYards_Click(button);
        QCOMPARE(view.Caption(), QStringLiteral("Yards -"));
        QVERIFY(!w.txtAtBats[0]->Visible());
        for (int k = 0; k < 5; ++k)
            QVERIFY(w.lblAtbats[size_t(gained + 5 + k)]->Visible());
        QCOMPARE(w.lblTotals[size_t(total)]->Caption(), net);
        w.cmdYards_Click(button);
        QCOMPARE(view.Caption(), QStringLiteral("Yards +"));
        for (int k = 0; k < 5; ++k)
            QVERIFY(!w.lblAtbats[size_t(gained + 5 + k)]->Visible());
        QCOMPARE(w.lblTotals[size_t(total)]->Caption(), net);
        QCOMPARE(cell(w, gained), QStringLiteral("12"));
        QCOMPARE(cell(w, gained + 5), QStringLiteral("3"));
    }

    // "Avg" shows the averages in the totals' places; the rushing view hides the carries too.
    void totalViews_data()
    {
        // Buttons 2 and 3 switch totals and averages, while 0 and 1 switch gained and lost yards.
        // For rushing, totals 0 and 1 give way to the single average 7.
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<int>>("averages");
        QTest::addRow("rushing") << 2 << QList<int>{0, 1} << QList<int>{7};
        QTest::addRow("receiving") << 3 << QList<int>{3, 4, 6} << QList<int>{8, 9};
    }
    void totalViews()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, averages);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        // A failing QVERIFY2 returns from the lambda only: the failure is recorded with the
        // label's index, and the test body goes on.
        auto shows = [&](const QList<int> &list, bool on) {
            for (int t : list)
                QVERIFY2(w.lblTotals[size_t(t)]->Visible() == on, qPrintable(QString::number(t)));
        };
        CommandButton &view = *w.cmdYards[size_t(button)];
        QCOMPARE(view.Caption(), QStringLiteral("Total"));
        w.cmdYards_Click(button);
        QCOMPARE(view.Caption(), QStringLiteral("Avg"));
        shows(totals, false);
        shows(averages, true);
        w.cmdYards_Click(button);
        QCOMPARE(view.Caption(), QStringLiteral("Total"));
        shows(totals, true);
        shows(averages, false);
    }

    // One button of each pair is enough here: 1 stands for the yards views and 3 for the total
    // views.
    void viewButtonTips()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.cmdYards_MouseMove(1);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click to switch between yards gained or yards lost"));
        w.cmdYards_MouseMove(3);
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Click to switch between total yards and average yards per carry or reception"));
    }

    // Enter in the standard mode turns the yards views as it walks into and out of them.
    void enterTurnsYardsViews_data()
    {
        // Each `from` is the cell just before a block of five, so Enter steps into it: 4 to 5, 9
        // to 10, 27 to 28 and 32 to 33. `startLost` puts the view on the wrong side beforehand, so
        // the expected caption shows that Enter turned it.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("startLost");
        QTest::addColumn<QString>("caption");
        QTest::addRow("into rushing gained") << 4 << 0 << true << QStringLiteral("Yards +");
        QTest::addRow("into rushing lost") << 9 << 0 << false << QStringLiteral("Yards -");
        QTest::addRow("into receiving gained") << 27 << 1 << true << QStringLiteral("Yards +");
        QTest::addRow("into receiving lost") << 32 << 1 << false << QStringLiteral("Yards -");
    }
    void enterTurnsYardsViews()
    {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(bool, startLost);
        QFETCH(QString, caption);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        if (startLost)
            w.cmdYards_Click(button);
        w.lblAtbats_Click(from);
        // The handler takes the key by reference and sets it to 0 when it has dealt with it, so
        // the key needs a variable of its own.
        int key = KeyCode::Return;
        w.txtAtBats_KeyPress(0, key);
        QCOMPARE(key, 0);
        QCOMPARE(w.cmdYards[size_t(button)]->Caption(), caption);
        // The first lost cell is five past the first gained one: 5 + 5 = 10 and 28 + 5 = 33.
        const int lostFirst = button == 0 ? 10 : 33;
        QCOMPARE(w.lblAtbats[size_t(lostFirst)]->Visible(), caption == QLatin1String("Yards -"));
        QCOMPARE(w.txtAtBats[0]->Tag(), QString::number(from + 1));
        QVERIFY(w.txtAtBats[0]->Visible());
    }

    // The spinner stands inside the hovered cell's right edge and steps that cell; one
    // clicked with the spinner beside it keeps the spinner off until another cell is visited.
    void spinnerStepsItsCell()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        ScrollBar &spinner = *w.VScroll2[0];
        // The bar has room for one step either way from 0. After a step it has to return to 0, or
        // a second step in the same direction would find it at its end.
        QCOMPARE(spinner.Min(), -1);
        QCOMPARE(spinner.Max(), 1);
        w.lblAtbats[7]->setCaption(QStringLiteral("2"));
        w.lblAtbats_MouseMove(7);
        const Label &seven = *w.lblAtbats[7];
        QVERIFY(spinner.Visible());
        QCOMPARE(spinner.Tag(), QStringLiteral("7"));
        // The bar begins 75 twips inside the cell's right edge and may reach past it, but it has
        // to end before cell 8 begins.
        QCOMPARE(spinner.Left(), seven.Left() + seven.Width() - 75);
        QCOMPARE(spinner.Top(), seven.Top());
        QVERIFY(spinner.Left() + spinner.Width() < w.lblAtbats[8]->Left());

        // Setting a caption is enough to mark the player as changed, so the flag is cleared again
        // to show that the spinner sets it too.
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        const double net = NumText::Val(w.lblTotals[1]->Caption());
        for (int n = 0; n < 3; ++n)
            spinner.userStepUp();
        QCOMPARE(cell(w, 7), QStringLiteral("5"));
        QCOMPARE(spinner.Value(), 0);
        // Cell 7 went from 2 to 5, and the rushing total has to grow by the same 3.
        QCOMPARE(NumText::Val(w.lblTotals[1]->Caption()), net + 3);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, Pending);
        spinner.userStepDown();
        QCOMPARE(cell(w, 7), QStringLiteral("4"));

        // Clicking the cell hides the spinner; hovering it again does not bring it back.
        w.lblAtbats_Click(7);
        QVERIFY(!spinner.Visible());
        w.lblAtbats_MouseMove(7);
        QVERIFY(!spinner.Visible());
        w.lblAtbats_MouseMove(6);
        QVERIFY(spinner.Visible());
        QCOMPARE(spinner.Tag(), QStringLiteral("6"));
        // Spinning hides the entry box.
        spinner.userStepUp();
        QVERIFY(!w.txtAtBats[0]->Visible());
    }

    // Spinning down stops at 0, also on the cells that may hold negative figures.
    void spinnerStopsAtZero_data()
    {
        // Cell 45 may go below 0 by the Down key, as arrowKeys shows, yet the spinner stops at 0
        // there as well.
        QTest::addColumn<int>("cell");
        QTest::addRow("carries") << 3;
        QTest::addRow("passing yards") << 45;
    }
    void spinnerStopsAtZero()
    {
        QFETCH(int, cell);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.lblAtbats_Click(cell);
        w.lblAtbats[size_t(cell)]->setCaption(QStringLiteral("0"));
        const int page = cell < 41 ? 0 : 1;
        // The cell was just clicked, which keeps the spinner away from it. The pointer therefore
        // visits a neighbour first, 4 for cell 3 and 44 for cell 45, and then comes back.
        w.lblAtbats_MouseMove(cell == 3 ? 4 : 44);
        w.lblAtbats_MouseMove(cell);
        w.VScroll2[size_t(page)]->userStepDown();
        QCOMPARE(::cell(w, cell), QStringLiteral("0"));
        // The bar has to return to 0 even when the step changed nothing, or the next step down
        // would have no room.
        QCOMPARE(w.VScroll2[size_t(page)]->Value(), 0);
    }

    // With the help button down, the hint is a fixed beginning followed by the cell's own
    // description. For cell 56 only the beginning is expected.
    void cellHint()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        f.t.app().mainmenu().Help3D1->setValue(true);
        w.lblAtbats_MouseMove(0);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click or use scroll bars to enter the carries on 1st down (or quarter)"));
        w.lblAtbats_MouseMove(56);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Click or use scroll bars to enter the "));
    }

    // Up and Down step the box's figure (rounded half to even), keep the "+" of an increment,
    // and an unsigned cell never keeps a figure below 0.
    void arrowKeys_data()
    {
        // `box` is the text left in the entry box and `caption` the figure in the cell. In "half
        // to even" 2.5 rounds to 2 and Up makes it 3, where rounding half up would give 4. A
        // stepped positive figure has a blank in the sign's place, as in " 6". For "+ 5" the box
        // becomes " 6+" while the cell keeps its 1, since an increment is added only on Enter.
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addRow("up") << 7 << "5" << int(KeyCode::Up) << " 6" << " 6";
        QTest::addRow("up increment") << 7 << "+ 5" << int(KeyCode::Up) << " 6+" << "1";
        QTest::addRow("half to even") << 7 << "2.5" << int(KeyCode::Up) << " 3" << " 3";
        QTest::addRow("down to zero") << 3 << "0" << int(KeyCode::Down) << "0" << "0";
        QTest::addRow("down signed") << 45 << "0" << int(KeyCode::Down) << "-1" << "-1";
        QTest::addRow("other key below zero") << 3 << "-4" << int(KeyCode::Left) << "0" << "0";
    }
    void arrowKeys()
    {
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        // A known figure of 1 lets the increment row show that the cell was left alone.
        w.lblAtbats[size_t(cell)]->setCaption(QStringLiteral("1"));
        w.lblAtbats_Click(cell);
        const int page = cell < 41 ? 0 : 1;
        TextBox &entry = *w.txtAtBats[size_t(page)];
        // Set after the click, because the click fills the box from the cell and would overwrite
        // it.
        entry.setText(text);
        w.txtAtBats_KeyUp(page, key, 0);
        QCOMPARE(entry.Text(), box);
        QCOMPARE(::cell(w, cell), caption);
    }

    // Plus mode: a click opens the box with "+ ", Enter adds and closes it without moving on.
    void plusMode()
    {
        // The same cell is entered in plus mode and then opened again in the standard mode, so
        // both ways of filling the box are seen.
        GameFixture f;
        frmGames &w = showOrtiz(f);
        QVERIFY(!w.mnuPlusMode->Checked());
        w.mnuPlusMode_Click();
        QVERIFY(w.mnuPlusMode->Checked());
        // The 8 is added to cell 7, 3 + 8 = 11. Cell 15 goes from 4 to 8, so it takes the single
        // entry and neither the new total 11 nor the sum 12.
        w.lblAtbats[7]->setCaption(QStringLiteral("3"));
        w.lblAtbats[15]->setCaption(QStringLiteral("4"));
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        w.lblAtbats_Click(7);
        TextBox &box = *w.txtAtBats[0];
        QCOMPARE(box.Text(), QStringLiteral("+ "));
        QCOMPARE(cell(w, 7), QStringLiteral("3"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("+ Mode: Enter the incremental value and then press ENTER to "
                                                       "accept. (Ex: +8 or 8+ adds 8 to last total)"));
        box.setText(QStringLiteral("+ 8"));
        int key = KeyCode::Return;
        w.txtAtBats_KeyPress(0, key);
        QCOMPARE(key, 0);
        QCOMPARE(cell(w, 7), QStringLiteral("11"));
        QCOMPARE(cell(w, 15), QStringLiteral("8"));
        QVERIFY(!box.Visible());
        // The box still stands on cell 7; in the standard mode Enter would have moved it on to the
        // next cell.
        QCOMPARE(box.Tag(), QStringLiteral("7"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, Pending);

        w.mnuPlusMode_Click();
        QVERIFY(!w.mnuPlusMode->Checked());
        // With the mode off again, a click puts the whole figure in the box instead of "+ ".
        w.lblAtbats_Click(7);
        QCOMPARE(box.Text(), QStringLiteral("11"));
    }

    // A double click on a cell or on the box starts an increment, in any mode.
    void doubleClickStartsIncrement()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        w.lblAtbats[44]->setCaption(QStringLiteral("6"));
        // Cells 44 and 45 are entered on page 1, so that page is brought up before real events are
        // sent to its box.
        w.imgToolbar_Click(1);
        w.lblAtbats[44]->userDblClick();
        QCOMPARE(w.txtAtBats[1]->Tag(), QStringLiteral("44"));
        QCOMPARE(w.txtAtBats[1]->Text(), QStringLiteral("+ "));
        QCOMPARE(cell(w, 44), QStringLiteral("6"));

        w.lblAtbats_Click(45);
        QCOMPARE(w.txtAtBats[1]->Text(), cell(w, 45));
        // The box was filled before this figure was set, so the cell is clicked again to load the
        // 18.
        w.lblAtbats[45]->setCaption(QStringLiteral("18"));
        w.lblAtbats_Click(45);
        // Events go to the real widget from here on, so the selection a double click normally
        // makes in a text box takes part in the test.
        QWidget *box = w.txtAtBats[1]->widget();
        QTest::mouseDClick(box, Qt::LeftButton);
        QCOMPARE(w.txtAtBats[1]->Text(), QStringLiteral("+ "));
        // The digits typed next are the increment; they do not replace the "+".
        QTest::keyClicks(box, QStringLiteral("2"));
        QVERIFY(w.txtAtBats[1]->Text().contains(QLatin1Char('+')));
        QTest::keyClick(box, Qt::Key_Return);
        // 18 + 2 = 20; had the typed digit replaced the "+", the cell would hold 2.
        QCOMPARE(cell(w, 45), QStringLiteral("20"));
    }

    // Game-mode scoring also enters increments.
    void gameModeEntersIncrements()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        // Set quietly because the ordinary setValue(true) brings up the message about uniform
        // numbers, for which no answer is queued here.
        w.GrpGameMode.setValueQuiet(true);
        QVERIFY(w.plusEntryMode());
        w.lblAtbats_Click(23);
        QCOMPARE(w.txtAtBats[0]->Text(), QStringLiteral("+ "));
    }

    // The side picture's up and down arrows move the selected player in the line-up.
    void moveArrows_data()
    {
        // `selected` is the row in the line-up, -1 for none, and an empty `message` means that no
        // prompt is expected. Down turns the caption to "&Save Game" in each of its rows, even
        // where the order stays the same; Up does so only when a player really moves.
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("caption");
        const QString bell = QStringLiteral("Marcus Bell"), ortiz = QStringLiteral("Darnell Ortiz"),
                      shaw = QStringLiteral("Kevin Shaw");
        QTest::addRow("down") << 0 << DownY << "" << QStringList{ortiz, bell, shaw} << SaveGameCaption;
        QTest::addRow("up") << 2 << UpY << "" << QStringList{bell, shaw, ortiz} << SaveGameCaption;
        QTest::addRow("last down") << 2 << DownY << "" << QStringList{bell, ortiz, shaw} << SaveGameCaption;
        QTest::addRow("first up") << 0 << UpY << "The player is already at the top of the list"
                                  << QStringList{bell, ortiz, shaw} << "&Add Game";
        QTest::addRow("none down") << -1 << DownY << SelectFirst << QStringList{bell, ortiz, shaw} << SaveGameCaption;
        QTest::addRow("none up") << -1 << UpY << SelectFirst << QStringList{bell, ortiz, shaw} << "&Add Game";
    }
    void moveArrows()
    {
        QFETCH(int, selected);
        QFETCH(int, y);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        QFETCH(QString, caption);
        GameFixture f;
        const QStringList lineup{QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz"), QStringLiteral("Kevin Shaw")};
        frmGames &w = showGame(f, lineup, selected);
        // The answer is queued before the click, since the prompt comes up while the handler is
        // still running.
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, y);
        QCOMPARE(lineupOf(w), after);
        // Expected in each row, including those where the caption stays "&Add Game", so flag and
        // caption do not go together.
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
        QCOMPARE(w.cmdSaveGame.Caption(), caption);
        if (selected >= 0) {
            // The selection follows the player and not the row: his name has to be the selected
            // text wherever he now stands.
            const QString name = lineup.at(selected);
            QCOMPARE(w.lstOrder.Text(), name);
            QCOMPARE(w.GamePlayerName, name);
        }
    }

    // A pending change of the shown player is saved before he moves, and his new place is
    // the one remembered for him.
    void moveSavesThePlayerFirst()
    {
        GameFixture f;
        frmGames &w = showGame(f, {QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz")}, 1);
        // No player save is called for; writing the caption alone marks the line as changed, and
        // the move has to save it.
        w.lblAtbats[0]->setCaption(QStringLiteral("37"));
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, Pending);
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, UpY);
        QVERIFY(f.team().flags.PlayerStatsChangedFlag != Pending);
        QCOMPARE(lineupOf(w), (QStringList{QStringLiteral("Darnell Ortiz"), QStringLiteral("Marcus Bell")}));
        QCOMPARE(w.lstOrder.ListIndex(), 0);
        // The button's tag holds the remembered row as text. It is trimmed because a number
        // written as text may carry a blank for the sign.
        QCOMPARE(w.cmdSaveGame.Tag().trimmed(), QStringLiteral("0"));
        // The figure is still shown after the move, so the saved line was not replaced by an older
        // one.
        QCOMPARE(cell(w, 0), QStringLiteral("37"));
    }

    // The add arrow opens the addable list first, then asks for a selection when none is made.
    void addArrowOpensTheList()
    {
        // The same button is pressed twice: the first press finds the list closed, opens it and
        // adds nobody; the second finds a selection and adds that player.
        GameFixture f;
        frmGames &w = showGame(f, {QStringLiteral("Marcus Bell")}, 0, {QStringLiteral("Kevin Shaw")});
        QVERIFY(!w.lstAddPlayers.Visible());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please select a player by pressing the space bar, then "
                                                           "the arrow keys or click on name with the mouse"));
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, AddY);
        QVERIFY(w.lstAddPlayers.Visible());
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("&Cancel"));
        QCOMPARE(w.lstOrder.ListCount(), 1);

        // Row 0 is Kevin Shaw, the only addable player, who then goes in behind Marcus Bell and
        // becomes the current player.
        w.lstAddPlayers.setListIndex(0);
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, AddY);
        QCOMPARE(lineupOf(w), (QStringList{QStringLiteral("Marcus Bell"), QStringLiteral("Kevin Shaw")}));
        QCOMPARE(w.GamePlayerName, QStringLiteral("Kevin Shaw"));
    }

    // Add all walks the addable list in order; plays are asked about once and, refused, stay.
    void addAll_data()
    {
        // `answer` replies to the first question and `plays` to the second. For `plays`, -1 means
        // the second question is not reached because the first was refused, 0 means the list holds
        // no plays, and a value above 0 is the reply itself.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("plays");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("left");
        const QString shaw = QStringLiteral("Kevin Shaw"), lyons = QStringLiteral("Andre Lyons");
        // Spelled with a capital and a small p on purpose: both have to count as plays and stay
        // behind when plays are refused.
        const QString sweep = QStringLiteral("Play: Sweep"), screen = QStringLiteral("play: Screen");
        QTest::addRow("no") << int(Answer::No) << -1 << QStringList{} << QStringList{sweep, shaw, screen};
        QTest::addRow("players without plays") << int(Answer::Yes) << int(Answer::No) << QStringList{shaw}
                                               << QStringList{sweep, screen};
        QTest::addRow("no plays at all") << int(Answer::Yes) << 0 << QStringList{lyons, shaw} << QStringList{};
    }
    void addAll()
    {
        QFETCH(int, answer);
        QFETCH(int, plays);
        QFETCH(QStringList, added);
        QFETCH(QStringList, left);
        GameFixture f;
        const QStringList addable = plays == 0 ? QStringList{QStringLiteral("Andre Lyons"), QStringLiteral("Kevin Shaw")}
                                               : QStringList{QStringLiteral("Play: Sweep"), QStringLiteral("Kevin Shaw"),
                                                             QStringLiteral("play: Screen")};
        frmGames &w = showGame(f, {QStringLiteral("Marcus Bell")}, 0, addable);
        // The number and the opponent in the question come from what showGame put in the window,
        // so the two texts have to change together.
        f.t.prompts().answerMsg(answer, QStringLiteral("Ok to add ALL players to the selected game (# 1 vs Lakeview) ?"));
        if (plays > 0)
            f.t.prompts().answerMsg(plays, QStringLiteral("Do you want to add all plays to this game ?"));
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, AllY);
        // Added players come after the existing line-up, in the order of the addable list: Bell,
        // Lyons, Shaw in the last row.
        QCOMPARE(lineupOf(w), QStringList{QStringLiteral("Marcus Bell")} + added);
        QStringList remaining;
        for (int i = 0; i < w.lstAddPlayers.ListCount(); ++i)
            remaining << w.lstAddPlayers.List(i);
        QCOMPARE(remaining, left);
        if (!added.isEmpty()) {
            QCOMPARE(w.lblStatus.Caption().isEmpty(), false);
            // Each added player's line was saved as he came in.
            QVERIFY(f.team().flags.PlayerStatsChangedFlag != Pending);
        }
        // No override cursor may be left standing, whether the question was refused or players
        // were added.
        QVERIFY(!QApplication::overrideCursor());
    }

    // One answer is queued, for the press on the tips button. The two later presses miss, one to
    // the right of the column at 2700 and one between two buttons at 500.
    void tipsButton()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <Add Game> to create a new game or press <Add Players>"));
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, TipsY);
        // Outside every button nothing happens.
        w.Image5_MouseDown(MouseButton::Left, 0, 2700, AddY);
        w.Image5_MouseDown(MouseButton::Left, 0, ButtonX, 500);
        QCOMPARE(lineupOf(w), (QStringList{QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz")}));
    }

    // Points are in the picture's own twips. Down is tried at 1500 instead of DownY, so its area
    // has to reach up that far, while 1396 belongs to neither arrow and gives no tip.
    void pictureTips_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("tip");
        QTest::addRow("add") << ButtonX << AddY << "Click to Add more players to the game";
        QTest::addRow("remove") << ButtonX << RemoveY << "Click to Remove a player from the current game";
        QTest::addRow("up") << ButtonX << UpY << "Click to move the selected player up in the order";
        QTest::addRow("down") << ButtonX << 1500 << "Click to move the selected player down in the order";
        QTest::addRow("tips") << ButtonX << TipsY << "Click to display Glintwise for adding games and players.";
        QTest::addRow("all") << ButtonX << AllY << "Click to automatically add ALL players to the game";
        QTest::addRow("exit") << 500 << 4000 << "Click to Exit the game form";
        QTest::addRow("check") << 4500 << 4000 << "Click to automatically check batting stats for data errors";
        QTest::addRow("between") << ButtonX << 1396 << "";
    }
    void pictureTips()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, tip);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        // Emptied first, so that in the "between" row an empty caption means that nothing was
        // written.
        w.lblStatus.setCaption(QString());
        w.Image5_MouseMove(0, 0, x, y);
        QCOMPARE(w.lblStatus.Caption(), tip);
    }

    // The picture's strip stands beside the line-up list, clear of it, and passes its points
    // on in the picture's own twips.
    void pictureStripBesideTheLineup()
    {
        GameFixture f;
        frmGames &w = showGame(f, {QStringLiteral("Marcus Bell"), QStringLiteral("Darnell Ortiz")}, 1);
        const QRect strip = placeOf(*w.Image5);
        QVERIFY(!strip.intersects(placeOf(w.lstOrder)));
        // The strip also has to end before the entry pages begin, or it would cover part of them.
        QVERIFY(strip.right() < frmGames::PageLeft);
        QVERIFY(w.Image5->Visible());
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The player is already at the top of the list"));
        // With the first player selected, Up can only answer with the queued message, which makes
        // this a simple sign that the click reached the right button.
        w.lstOrder.setListIndexQuiet(0);
        // The widget covers only the strip, so the strip's corner is taken off the picture's point
        // before it is turned into pixels. The control has to add the corner back, or the click
        // would land on a different button.
        QTest::mouseClick(w.Image5->widget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(twipsToPixels(ButtonX - frmGames::Image5StripLeft),
                                 twipsToPixels(UpY - frmGames::Image5StripTop)));
    }

    // The keyboard starts only the program the user set up, by its full path, with no arguments.
    void onScreenKeyboard_data()
    {
        // Only a full path counts as set up. "onboard --x" is neither started nor split into
        // program and argument, and gives the same message as an empty setting.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("started");
        QTest::addRow("set") << "/usr/bin/onboard" << true;
        QTest::addRow("not set") << "" << false;
        QTest::addRow("relative") << "onboard --x" << false;
    }
    void onScreenKeyboard()
    {
        QFETCH(QString, setting);
        QFETCH(bool, started);
        GameFixture f;
        frmGames &w = showOrtiz(f);
        // The "not set" row writes nothing, so it tests a missing setting and not an empty one.
        if (!setting.isEmpty())
            f.t.app().settings().SaveSetting(Prompts::programName(), QStringLiteral("Programs"),
                                             QStringLiteral("OnScreenKeyboard"), setting);
        // The test looks at the request the launcher recorded, so no keyboard has to be installed
        // where it runs.
        f.t.launcher().result = false;
        w.lblStatus.setCaption(QString());
        QTest::mouseClick(w.pctKeyboard->widget(), Qt::LeftButton);
        QCOMPARE(f.t.launcher().requests.size(), started ? 1 : 0);
        if (started) {
            QCOMPARE(f.t.launcher().requests[0].kind, QStringLiteral("program"));
            QCOMPARE(f.t.launcher().requests[0].target, setting);
            QVERIFY(f.t.launcher().requests[0].arguments.isEmpty());
        } else {
            // The button says why nothing opened, as the team window's does.
            QCOMPARE(w.lblStatus.Caption(), QStringLiteral("No on-screen keyboard is set up"));
        }
    }

    // Saves pictures to look at and compares them with nothing; it fails only when the folder or a
    // file cannot be written.
    void screenshots()
    {
        GameFixture f;
        frmGames &w = showOrtiz(f);
        QVERIFY(QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots")));
        w.imgToolbar_Click(0);
        // Hovering cell 7 brings the spinner into the first picture.
        w.lblAtbats_MouseMove(7);
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/entrypage0.png")));
        // Button 0 turns rushing to the lost yards and button 3 turns receiving to the averages,
        // so one picture shows both kinds of switched view.
        w.cmdYards_Click(0);
        w.cmdYards_Click(3);
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/entrypage0lost.png")));
        w.imgToolbar_Click(3);
        QVERIFY(w.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/entrypage3.png")));
    }
};

#include "testmain.h"
// The class has Q_OBJECT and is declared in a source file, so the moc output has to be included
// after it for the test to link.
BRINDLE_TEST(TestEntryTools)
#include "tst_entrytools.moc"
