#include "liveplays.h"

#include "live/worksheetfile.h"
#include "platform/numtext.h"
#include "team/playerstatfile.h"
#include "team/saveteam.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Post: the worksheet's figures into the game header, the unposted log into the players' cells
// and the posted log; the Live menu's opponent totals and the opponent's log file.

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Lines as the worksheet writes them.
const QString OrtizRun =
    QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >22 Darnell Ortiz:Play:Dive:From:30 L:To:35 L:1st Down:");
const QString ShawCatch = QStringLiteral(
    "Q1 @ 8:20 >1 & 10 >Pass: yards = 12 >84 Kevin Shaw:QB:7 Marcus Bell:Play:Slant:From:35 L:To:47 L:Complete:");
const QString LyonsTackle = QStringLiteral("Q2 @ 4:10 >3 & 2 >Rush >Tackled by:52 Andre Lyons: Dyds = 1:");
const QString Timeout = QStringLiteral("Timeout:0>Riv#1");
const QString Drive = QStringLiteral("#Plays: 3 Yards: 17 Time: 1:40 Result: Punt");
const QString Separator = QStringLiteral("----- 2 -----");
// The line an exported opponent log ends with.
const QString StartLine = QStringLiteral("Start of Game: Score 0:0");

// Cell `k` of a player's stored line for game 1 (-1 without one).
double storedCell(LiveFixture &l, const QString &file, int k)
{
    std::optional<PlayerGameLine> line;
    PlayerStatFile(l.path(file)).readGame(1, line);
    return line ? NumText::Val(line->cells.value(k)) : -1;
}

QString joined(const QStringList &lines)
{
    return lines.join(CrLf);
}

// Post pressed and "OK to Post Stats?" answered OK.
void post(LiveFixture &l, frmLiveGame &w)
{
    l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
    w.cmdSubmit[0]->userClick();
}

// The worksheet is still up and the game still scored live.
void stillLive(LiveFixture &l)
{
    QVERIFY(l.worksheet());
    QVERIFY(l.worksheet()->isVisible());
    QVERIFY(l.games->GrpGameMode.Value());
}

// Game 1's worksheet open, the game window saving players without asking or checking.
frmLiveGame &openGame(LiveFixture &l)
{
    frmLiveGame &w = l.open(1);
    l.games->mnuSavePlayer->setChecked(false);
    l.games->mnuGameType[8]->setChecked(false);
    return w;
}

// A player of the team named as the play's own record, addable to the game.
void addPlayRecord(LiveFixture &l, const QString &name)
{
    l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <") + name);
    LiveTeamWindow(l.f.t.app())->enterNewPlayer(name, QString());
    SavePlayerRecord(l.f.t.app());
    SaveTeamFile(l.f.t.app());
    l.games->lstAddPlayers.AddItem(name);
}

} // namespace

class TestLivePost : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every line goes to the poster newest first, blank lines vanish, and the lines that credit
    // nobody move to the posted log with the plays; the live scoring goes on.
    void postsTheLog()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const double carries = storedCell(l, QStringLiteral("sample.2"), 1);
        const double yards = storedCell(l, QStringLiteral("sample.2"), 6);
        const double catches = storedCell(l, QStringLiteral("sample.3"), 23);
        const double tackles = storedCell(l, QStringLiteral("sample.6"), 101);
        w.txtHistory[0]->setText(joined({OrtizRun, QString(), Timeout, ShawCatch, QStringLiteral("  "), Drive,
                                         Separator, LyonsTackle}));
        w.txtHistory[2]->setText(CrLf + QStringLiteral("an earlier post"));
        post(l, w);
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 1), carries + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 6), yards + 5);
        QCOMPARE(storedCell(l, QStringLiteral("sample.3"), 23), catches + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.6"), 101), tackles + 1);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        QCOMPARE(w.txtHistory[2]->Text(), CrLf + joined({OrtizRun, Timeout, ShawCatch, Drive, Separator, LyonsTackle})
                                              + CrLf + QStringLiteral("an earlier post"));
        QCOMPARE(l.games->PostLineResult, 0);
        QCOMPARE(l.f.team().flags.GameChangedFlag.isEmpty(), false);
        QVERIFY(l.f.team().flags.PlayerStatsChangedFlag != QStringLiteral("Y"));
        stillLive(l);
        QVERIFY(l.prompts().pending() == 0);
        l.closeWorksheet();
    }

    // A player whose uniform number was changed on the roster after his plays were logged is
    // found by his name when the log is posted: Darnell Ortiz, logged as 22 and now 9, gets the
    // carry, and nobody is reported missing from the team.
    void postsAPlayerWhoseNumberChanged()
    {
        GameFixture f;
        frmTeamsOpen &team = *LiveTeamWindow(f.t.app());
        team.lstPlayers.userClick(1);
        QCOMPARE(team.txtName.Text(), QStringLiteral("Darnell Ortiz"));
        team.txtNumber.setSelStart(0);
        team.txtNumber.setSelLength(int(team.txtNumber.Text().size()));
        team.txtNumber.userType(QStringLiteral("9"));
        team.cmdSavePlayer.userClick();
        QVERIFY(f.team().lines.PlayerRosterInfo.value(4).endsWith(QLatin1String("~9")));

        frmGames &games = f.openGames();
        games.mnuShowNumber->setChecked(true);
        games.lstGames.userClick(0);
        games.GrpGameMode.userClick();
        frmLiveGame *w = f.t.app().existing<frmLiveGame>();
        QVERIFY(w);
        QVERIFY(items(games.lstOrder).contains(QStringLiteral("9 Darnell Ortiz")));
        games.mnuSavePlayer->setChecked(false);
        games.mnuGameType[8]->setChecked(false);
        std::optional<PlayerGameLine> stored;
        PlayerStatFile(f.path(QStringLiteral("sample.2"))).readGame(1, stored);
        const double carries = stored ? NumText::Val(stored->cells.value(1)) : 0;

        w->txtHistory[0]->setText(OrtizRun);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w->cmdSubmit[0]->userClick();
        PlayerStatFile(f.path(QStringLiteral("sample.2"))).readGame(1, stored);
        QVERIFY(stored);
        QCOMPARE(NumText::Val(stored->cells.value(1)), carries + 1);
        QVERIFY(w->txtHistory[0]->Text().isEmpty());
        QCOMPARE(games.PostLineResult, 0);
        QCOMPARE(f.team().lines.TeamLineCount, 10);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A player whose roster name holds a comma or another character the log lines keep for
    // their fields is listed on the worksheet and posted as himself: his carry goes to his own
    // line, and nobody is reported missing from the team or added to it.
    void postsAPlayerNamedWithPunctuation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("listed");
        QTest::newRow("comma") << QStringLiteral("Ortiz, Jr.") << QStringLiteral("22 Ortiz, Jr.");
        QTest::newRow("ampersand and quotes")
            << QStringLiteral("Darnell \"D&O\" Ortiz") << QStringLiteral("22 Darnell \"DO\" Ortiz");
    }
    void postsAPlayerNamedWithPunctuation()
    {
        QFETCH(QString, name);
        QFETCH(QString, listed);
        GameFixture f;
        frmTeamsOpen &team = *LiveTeamWindow(f.t.app());
        team.lstPlayers.userClick(1);
        QCOMPARE(team.txtName.Text(), QStringLiteral("Darnell Ortiz"));
        team.txtName.setSelStart(0);
        team.txtName.setSelLength(int(team.txtName.Text().size()));
        team.txtName.userType(name);
        team.cmdSavePlayer.userClick();
        QCOMPARE(f.team().lines.PlayerNames.value(4), name);

        QFile::remove(f.path(QStringLiteral("sample.l1")));
        frmGames &games = f.openGames();
        games.mnuShowNumber->setChecked(true);
        games.lstGames.userClick(0);
        games.GrpGameMode.userClick();
        frmLiveGame *w = f.t.app().existing<frmLiveGame>();
        QVERIFY(w);
        w->mnuTabletMode[1]->setChecked(false);
        w->mnuSound->setChecked(true);
        w->mnuCheckOff->setChecked(true);
        games.mnuSavePlayer->setChecked(false);
        games.mnuGameType[8]->setChecked(false);
        std::optional<PlayerGameLine> stored;
        PlayerStatFile(f.path(QStringLiteral("sample.2"))).readGame(1, stored);
        // First-down carries.
        const double carries = stored ? NumText::Val(stored->cells.value(0)) : 0;

        liveplays::PanelEntry s(*w);
        s.type(liveplays::Run);
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("22"));
        QCOMPARE(w->txtBallCarrier.Text(), listed);
        s.submit();
        QVERIFY(liveplays::firstLine(w->txtHistory[0]->Text()).contains(listed));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w->cmdSubmit[0]->userClick();
        PlayerStatFile(f.path(QStringLiteral("sample.2"))).readGame(1, stored);
        QVERIFY(stored);
        QCOMPARE(NumText::Val(stored->cells.value(0)), carries + 1);
        QVERIFY(w->txtHistory[0]->Text().isEmpty());
        QCOMPARE(games.PostLineResult, 0);
        QCOMPARE(f.team().lines.TeamLineCount, 10);
        QCOMPARE(f.t.prompts().pending(), 0);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Post keeps the worksheet file in step with the game: the lines it credited are saved as
    // posted at once, so a worksheet reopened from the file after the program ended without
    // closing it (the last backup) offers nothing to credit a second time.
    void postKeepsTheWorksheetFile()
    {
        LiveFixture l;
        frmLiveGame &w = liveplays::openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        liveplays::PanelEntry s(w);
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        for (const char *to : {"33:R", "36:R", "39:R", "42:R"}) {
            s.ball(QString::fromLatin1(to));
            s.carrier(QStringLiteral("33"));
            s.submit();
        }
        // The sixth play saved the worksheet as its backup; one more stays in the window.
        s.ball(QStringLiteral("45:R"));
        s.carrier(QStringLiteral("33"));
        s.tackler(QStringLiteral("52"));
        s.submit();
        const QString newest = liveplays::firstLine(w.txtHistory[0]->Text());
        QVERIFY(newest.contains(QStringLiteral("52 Andre Lyons")));
        const double tackles = storedCell(l, QStringLiteral("sample.6"), 101);
        post(l, w);
        QCOMPARE(storedCell(l, QStringLiteral("sample.6"), 101), tackles + 1);

        const WorksheetReadResult read = readWorksheetFile(l.path(QStringLiteral("sample.l1")));
        QVERIFY(read.stop != WorksheetStop::NotOpened);
        QVERIFY(read.state.logs[0].trimmed().isEmpty());
        QVERIFY(read.state.logs[2].contains(newest));
        stillLive(l);
        l.closeWorksheet();
    }

    // A posted log read back from its file has lost the empty line above its newest block: a
    // new block is put above it on a line of its own.
    void postedLogFromTheFile()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.txtHistory[0]->setText(Timeout);
        w.txtHistory[2]->setText(QStringLiteral("older\r\noldest"));
        post(l, w);
        QCOMPARE(w.txtHistory[2]->Text(), CrLf + joined({Timeout, QStringLiteral("older"), QStringLiteral("oldest")}));
        l.closeWorksheet();
    }

    // The figures reach the header's boxes by team, whichever team has the ball.
    void headerBoxes_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("ours");   // final score, possessions, time
        QTest::addColumn<QString>("theirs");
        QTest::newRow("opponent has the ball") << "1" << "7|5|11:10" << "14|6|12:50";
        QTest::newRow("we have the ball") << "0" << "14|6|12:50" << "7|5|11:10";
        QTest::newRow("neither") << "2" << "unchanged" << "";
    }
    void headerBoxes()
    {
        QFETCH(QString, side);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        frmGames &g = *l.games;
        for (int k = 1; k <= 10; ++k)
            w.txtByPeriod[size_t(k)]->setText(QString::number(k * 10));
        w.txtScore[0]->setText(QStringLiteral("14"));
        w.txtScore[1]->setText(QStringLiteral("7"));
        w.txtPossession[0]->setText(QStringLiteral("6"));
        w.txtPossession[1]->setText(QStringLiteral("5"));
        w.txtPossessionTime[0]->setText(QStringLiteral("12:50"));
        w.txtPossessionTime[1]->setText(QStringLiteral("11:10"));
        w.HScroll2SwapTeams.setTag(side);
        g.txtRunsGiven[13]->setText(QStringLiteral("2"));
        g.txtRunsGiven[14]->setText(QStringLiteral("3"));
        const QString before = QStringList{g.txtRunsGiven[16]->Text(), g.txtRunsGiven[18]->Text(),
                                           g.txtRunsGiven[15]->Text(), g.txtRunsGiven[17]->Text()}
                                   .join(QLatin1Char('|'));
        post(l, w);
        // Quarters one to four and the overtime; the second overtime keeps what it held.
        for (int q = 0; q < 5; ++q) {
            QCOMPARE(g.txtRunsGiven[size_t(3 + 2 * q)]->Text(), QString::number((6 + q) * 10));
            QCOMPARE(g.txtRunsGiven[size_t(4 + 2 * q)]->Text(), QString::number((1 + q) * 10));
        }
        QCOMPARE(g.txtRunsGiven[13]->Text(), QStringLiteral("2"));
        QCOMPARE(g.txtRunsGiven[14]->Text(), QStringLiteral("3"));
        const QString own = QStringList{g.txtRunsScored.Text(), g.txtRunsGiven[16]->Text(), g.txtRunsGiven[18]->Text()}
                                .join(QLatin1Char('|'));
        const QString other = QStringList{g.txtRunsGiven[0]->Text(), g.txtRunsGiven[15]->Text(),
                                          g.txtRunsGiven[17]->Text()}
                                  .join(QLatin1Char('|'));
        if (ours == QLatin1String("unchanged")) {
            // The final scores follow the period boxes in game mode; the rest is left alone.
            QCOMPARE(QStringList({g.txtRunsGiven[16]->Text(), g.txtRunsGiven[18]->Text(), g.txtRunsGiven[15]->Text(),
                                  g.txtRunsGiven[17]->Text()})
                         .join(QLatin1Char('|')),
                     before);
        } else {
            QCOMPARE(own, ours);
            QCOMPARE(other, theirs);
        }
        stillLive(l);
        l.closeWorksheet();
    }

    // Cancel at "OK to Post Stats?" copies and posts nothing.
    void cancelAtTheQuestion()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.txtByPeriod[1]->setText(QStringLiteral("21"));
        w.txtHistory[0]->setText(OrtizRun);
        const QString box = l.games->txtRunsGiven[4]->Text();
        l.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(l.games->txtRunsGiven[4]->Text(), box);
        QCOMPARE(w.txtHistory[0]->Text(), OrtizRun);
        QVERIFY(w.txtHistory[2]->Text().isEmpty());
        QCOMPARE(l.f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // A player declined at the poster's question: the line is named and still posted; the
    // player shown afterwards keeps his name, so the user's next edit of him is saved.
    void declinedPlayer()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString declined = QStringLiteral("Q1 @ 6:00 >2 & 3 >Rush: yards = 2 >5 Nobody Here:Play:Dive:");
        w.txtHistory[0]->setText(joined({Timeout, declined, ShawCatch, OrtizRun}));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("The Following Event was not recorded: ") + declined);
        w.cmdSubmit[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(w.txtHistory[2]->Text(), CrLf + joined({Timeout, declined, ShawCatch, OrtizRun}));
        frmGames &g = *l.games;
        QVERIFY(g.lstOrder.Text().contains(QLatin1String("Darnell Ortiz")));
        QCOMPARE(g.GamePlayerName, g.lstOrder.Text());
        g.lblAtbats[2]->setCaption(QStringLiteral("9"));
        g.cmdSaveGame.setValue(true);
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 2), 9.0);
        stillLive(l);
        l.closeWorksheet();
    }

    // Cancel on the third of five lines: the first two are posted; the line in hand stays
    // unposted whole, neither its found player nor its play's record credited, so the next
    // Post credits it once.
    void cancelLeavesTheLineWhole()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        addPlayRecord(l, QStringLiteral("play: Stunt"));
        const double targets = storedCell(l, QStringLiteral("sample.3"), 18);
        // The receiver is found, the passer is not.
        const QString shared = QStringLiteral("Q2 @ 3:00 >1 & 10 >Pass: yards = 9 >84 Kevin Shaw:QB:5 Nobody Here:"
                                              "Play:Stunt:From:20 L:To:29 L:Complete:");
        const QStringList lines{OrtizRun, Timeout, shared, LyonsTackle, Drive};
        w.txtHistory[0]->setText(joined(lines));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        l.prompts().answerMsg(Answer::Cancel, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(w.txtHistory[0]->Text(), joined(lines.mid(2)));
        QCOMPARE(w.txtHistory[2]->Text(), CrLf + joined(lines.mid(0, 2)));
        QCOMPARE(storedCell(l, QStringLiteral("sample.3"), 18), targets);
        QVERIFY(!items(l.games->lstOrder).contains(QStringLiteral("play: Stunt")));
        QCOMPARE(l.games->PostLineResult, 0);
        QCOMPARE(l.games->GamePlayerName, l.games->lstOrder.Text());

        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("The Following Event was not recorded: ") + shared);
        w.cmdSubmit[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        QCOMPARE(w.txtHistory[2]->Text(), CrLf + joined(lines.mid(2)) + CrLf + joined(lines.mid(0, 2)));
        QCOMPARE(storedCell(l, QStringLiteral("sample.3"), 18), targets + 1);
        QVERIFY(items(l.games->lstOrder).contains(QStringLiteral("play: Stunt")));
        stillLive(l);
        l.closeWorksheet();
    }

    // Post saves only a pending player change, so that the game's own save, which would end the
    // live scoring, never runs; with nothing credited nothing is pressed.
    void gameModeStaysOn_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("editFirst");
        QTest::newRow("lines that credit nobody") << QStringList{Timeout, Drive, Separator} << false;
        QTest::newRow("nothing to post") << QStringList{} << false;
        QTest::newRow("a play among them") << QStringList{Timeout, OrtizRun, Separator} << false;
        QTest::newRow("a change pending before") << QStringList{Timeout, Drive} << true;
    }
    void gameModeStaysOn()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, editFirst);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        frmGames &g = *l.games;
        // A player saved before: the save button reads "&Save Game".
        g.lstOrder.setListIndex(0);
        g.lblAtbats[2]->setCaption(QStringLiteral("4"));
        g.cmdSaveGame.setValue(true);
        QCOMPARE(g.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        const QString shown = g.lstOrder.Text();
        if (editFirst)
            g.lblAtbats[2]->setCaption(QStringLiteral("8"));
        w.txtHistory[0]->setText(joined(lines));
        post(l, w);
        QCOMPARE(l.prompts().pending(), 0);
        stillLive(l);
        QVERIFY(l.f.team().flags.PlayerStatsChangedFlag != QStringLiteral("Y"));
        if (editFirst) {
            QCOMPARE(g.lstOrder.Text(), shown);
            QCOMPARE(g.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
            QCOMPARE(storedCell(l, QStringLiteral("sample.1"), 2), 8.0);
        }
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        l.closeWorksheet();
    }

    // The opponent's log, its last line too, into "Opponents" from zero, as often as asked; the
    // log itself stays as it was.
    void opponentTotals()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString run = QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 4 >31 Jay Doe:Play:Counter:");
        const QString pass = QStringLiteral("Q1 @ 8:30 >2 & 6 >Pass: yards = 11 >80 Ray Cole:QB:12 Tom Ash:Play:Slant:"
                                            "Complete:");
        // Read back from the worksheet file, the log has no CR LF after its oldest line.
        w.txtHistory[1]->setText(joined({run, Timeout, pass}));
        QVERIFY(w.SaveWorksheet());
        l.closeWorksheet();
        frmLiveGame &again = openGame(l);
        QCOMPARE(again.txtHistory[1]->Text(), joined({run, Timeout, pass}));
        for (int round = 0; round < 2; ++round) {
            l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
            again.mnuLiveGame[3]->userClick();
            QCOMPARE(l.prompts().pending(), 0);
            QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 0), 1.0);  // the first-down carry
            QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 5), 4.0);
            QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 19), 1.0); // the second-down target
            QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 29), 11.0);
        }
        QCOMPARE(again.txtHistory[1]->Text(), joined({run, Timeout, pass}));
        QCOMPARE(l.games->GamePlayerName, l.games->lstOrder.Text());
        stillLive(l);
        l.closeWorksheet();
    }

    // A kick or punt return fumbled and recovered by one of ours, no tackler named: Post credits
    // him with the fumble recovery, as it does on a run or a pass.
    void recoveryOfAReturnFumble_data()
    {
        QTest::addColumn<int>("kick");
        QTest::addColumn<QString>("result");
        QTest::newRow("kick return") << int(liveplays::Kickoff) << "Kicked";
        QTest::newRow("punt return") << int(liveplays::Punt) << "Punted";
    }
    void recoveryOfAReturnFumble()
    {
        QFETCH(int, kick);
        QFETCH(QString, result);
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("sample.l1")));
        frmLiveGame &w = openGame(l);
        const double recoveries = std::max(0.0, storedCell(l, QStringLiteral("sample.6"), 107));
        liveplays::PanelEntry entry(w);
        liveplays::situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("35:L"),
                             QStringLiteral("35:L"));
        entry.type(kick);
        entry.carrier(QStringLiteral("3"));
        entry.ball(QStringLiteral("15:R"));
        entry.result(result);
        entry.submit();
        entry.carrier(QStringLiteral("21"));
        entry.ball(QStringLiteral("20:R"));
        entry.result(QStringLiteral("Fumble/Lost"));
        entry.tackler(QStringLiteral("52"), 2);
        entry.submit();
        QVERIFY(w.txtHistory[0]->Text().contains(QStringLiteral(" Return >Fumble Recovery:52 Andre Lyons:")));
        post(l, w);
        QCOMPARE(storedCell(l, QStringLiteral("sample.6"), 107), recoveries + 1);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        stillLive(l);
        l.closeWorksheet();
    }

    // A blocked field goal or extra point, "Blocked" clicked alone: it is an attempt, as a good
    // or a missed kick is, and Post credits the kicker with the attempt and the block.
    void blockedKickIsAnAttempt_data()
    {
        QTest::addColumn<int>("kick");
        QTest::addColumn<QString>("down");
        QTest::addColumn<int>("attemptCell");
        QTest::addColumn<int>("blockCell");
        QTest::newRow("extra point") << int(liveplays::ExtraPt) << "pat" << 82 << 84;
        QTest::newRow("field goal") << int(liveplays::FieldGoal) << "4th" << 71 << 80; // 31 yards
    }
    void blockedKickIsAnAttempt()
    {
        QFETCH(int, kick);
        QFETCH(QString, down);
        QFETCH(int, attemptCell);
        QFETCH(int, blockCell);
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("sample.l1")));
        frmLiveGame &w = openGame(l);
        const double attempts = std::max(0.0, storedCell(l, QStringLiteral("sample.5"), attemptCell));
        const double blocks = std::max(0.0, storedCell(l, QStringLiteral("sample.5"), blockCell));
        liveplays::PanelEntry entry(w);
        liveplays::situation(w, down, QStringLiteral("8"), QStringLiteral("13:R"), QStringLiteral("13:R"));
        entry.type(kick);
        entry.carrier(QStringLiteral("3"));
        for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
            if (w.lstPlayResults.Selected(i))
                w.lstPlayResults.userClick(i);
        entry.result(QStringLiteral("Blocked"));
        QVERIFY(w.lstPlayResults.Tag().contains(QStringLiteral(":Attempted:")));
        entry.submit();
        post(l, w);
        QCOMPARE(storedCell(l, QStringLiteral("sample.5"), attemptCell), attempts + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.5"), blockCell), blocks + 1);
        stillLive(l);
        l.closeWorksheet();
    }

    // A punt as the punter's record takes it: one that ends inside the receivers' 20 counts for
    // "Inside 20", a touchback does not, nor a short punt that comes down inside the punters' own
    // 20; a blocked punt is a punt and a block of no yards, however far behind the line the ball
    // was recovered.
    void puntCredits_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("ball");
        QTest::addColumn<double>("yards"); // added to the punt yards
        QTest::addColumn<double>("blocked");
        QTest::addColumn<double>("inside20");
        QTest::newRow("inside the 20") << QStringList{"Punted", "Downed"} << "35:L" << "12:R" << 53.0 << 0.0 << 1.0;
        QTest::newRow("touchback") << QStringList{"Punted", "Touch Back"} << "35:L" << "5:R" << 65.0 << 0.0 << 0.0;
        QTest::newRow("blocked") << QStringList{"Punted", "Blocked"} << "35:L" << "15:L" << 0.0 << 1.0 << 0.0;
        QTest::newRow("shanked in their own 20") << QStringList{"Punted", "Out of bounds"} << "5:L" << "15:L" << 10.0
                                                 << 0.0 << 0.0;
        QTest::newRow("from the other half") << QStringList{"Punted", "Downed"} << "40:R" << "8:R" << 32.0 << 0.0
                                             << 1.0;
    }
    void puntCredits()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, from);
        QFETCH(QString, ball);
        QFETCH(double, yards);
        QFETCH(double, blocked);
        QFETCH(double, inside20);
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("sample.l1")));
        frmLiveGame &w = openGame(l);
        const QString punter = QStringLiteral("sample.5");
        // Before the punt a missing line counts as nothing; after it the line is there.
        auto before = [&](int k) { return std::max(0.0, storedCell(l, punter, k)); };
        auto cell = [&](int k) { return storedCell(l, punter, k); };
        const double punts = before(93), blocks = before(94), puntYards = before(96), inside = before(98);
        const double longest = before(99), shortest = before(100);
        liveplays::PanelEntry entry(w);
        liveplays::situation(w, QStringLiteral("4th"), QStringLiteral("10"), from, from);
        entry.type(liveplays::Punt);
        entry.carrier(QStringLiteral("3"));
        entry.ball(ball);
        for (const QString &r : results)
            entry.result(r);
        entry.submit();
        post(l, w);
        QCOMPARE(cell(93), punts + 1);
        QCOMPARE(cell(94), blocks + blocked);
        QCOMPARE(cell(96), puntYards + yards);
        QCOMPARE(cell(98), inside + inside20);
        QCOMPARE(cell(99), std::max(longest, yards));
        QCOMPARE(cell(100), yards > 0 && (shortest == 0 || yards < shortest) ? yards : shortest);
        stillLive(l);
        l.closeWorksheet();
    }

    // A sack of the opponent's passer, as Submit logs it, is no target and no catch in their
    // totals: only the completed pass is.
    void opponentTotalsLeaveOutSacks()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString sack = QStringLiteral(
            "Q1 @ 10:00 >2nd & 10 >Pass: yards = -7 >:QB:12 Player:Play::From:46:R:To:39:R:Sacked:");
        const QString pass = QStringLiteral(
            "Q1 @ 9:30 >2nd & 6 >Pass: yards = 11 >80 Player:QB:12 Player:Play:Slant:From:34:R:To:45:R:Complete:");
        w.txtHistory[1]->setText(joined({pass, sack}));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        w.mnuLiveGame[3]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 19), 1.0); // second-down targets
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 24), 1.0); // second-down catches
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 29), 11.0);
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 34), 0.0); // no yards lost on a catch
        stillLive(l);
        l.closeWorksheet();
    }

    // Our plays as the opponent's log holds them (the defence's lines), compiled into their totals
    // with Live > Compile and Post Opponent Totals: a kicked extra point, a field goal, a good
    // conversion, an incomplete pass and a fair catch are no tackle when nobody was named in the
    // tackler box; a run or a catch tackled by nobody named is still one, and a kick whose tackler
    // was named is his.
    void opponentTotalsTackles_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("tackles");
        QTest::newRow("extra point kicked") << "Q1 @ 7:00 >pat & 3 >Extra Point >Tackled by:: Dyds = 0:Attempted:Good:" << 0.0;
        QTest::newRow("extra point missed") << "Q1 @ 7:00 >pat & 3 >Extra Point >Tackled by:: Dyds = 0:Attempted:" << 0.0;
        QTest::newRow("field goal") << "Q1 @ 5:00 >1st & 10 >Field Goal >Tackled by:: Dyds = 0:Attempted:Good:" << 0.0;
        QTest::newRow("two-point pass") << "Q1 @ 2:00 >pat & 3 >Pass >Tackled by:: Dyds = 3:Complete:Extra Point:" << 0.0;
        QTest::newRow("two-point run") << "Q1 @ 2:00 >pat & 3 >Rush >Tackled by:: Dyds = 3:Gain:Extra Point:" << 0.0;
        QTest::newRow("incomplete pass") << "Q1 @ 12:00 >2nd & 6 >Pass >Tackled by:: Dyds = 0:Incomplete:" << 0.0;
        QTest::newRow("fair catch") << "Q1 @ 3:00 >1st & 10 >Punt Return >Tackled by:: Dyds = 0:Return:Fair Catch:" << 0.0;
        QTest::newRow("pass caught, nobody named") << "Q1 @ 10:30 >2nd & 2 >Pass >Tackled by:: Dyds = 15:Complete:1st Down:"
                                                   << 1.0;
        QTest::newRow("run, nobody named") << "Q1 @ 10:30 >1st & 10 >Rush >Tackled by:: Dyds = 3:Gain:" << 1.0;
        QTest::newRow("failed try, nobody named") << "Q2 @ 8:00 >pat & 3 >Rush >Tackled by:: Dyds = 0:No Gain:" << 1.0;
        QTest::newRow("extra point, tackler named")
            << "Q1 @ 7:00 >pat & 3 >Extra Point >Tackled by:55 Player: Dyds = 0:Attempted:" << 1.0;
    }
    void opponentTotalsTackles()
    {
        QFETCH(QString, line);
        QFETCH(double, tackles);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.txtHistory[1]->setText(joined({line}));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        w.mnuLiveGame[3]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 101), tackles);
        stillLive(l);
        l.closeWorksheet();
    }

    // Two of the opponent's defenders share a sack or a tackle in the end zone, as the opponent's
    // log holds it, and Live > Compile and Post Opponent Totals makes their totals: the one
    // "Opponents" record takes the whole sack and the whole safety, both assisted tackles, and
    // the sack's yards once. Read as one defender's half, the opponents had half a sack and
    // their safety counted one point.
    void opponentTotalsTakeSharedPlaysWhole_data()
    {
        using Cells = QList<QPair<int, double>>;
        QTest::addColumn<QString>("line");
        QTest::addColumn<Cells>("cells");
        QTest::newRow("shared sack")
            << "Q1 @ 10:00 >2nd & 10 >Pass >Sacked by:55 Player:T2:90 Other: Dyds = -7:Sacked:"
            << Cells{{111, 1}, {112, 7}, {101, 0}, {102, 2}, {113, 0}};
        QTest::newRow("shared sack for a safety")
            << "Q1 @ 10:00 >2nd & 10 >Pass >Sacked by:55 Player:T2:90 Other: Dyds = -4:Sacked:Safety:"
            << Cells{{111, 1}, {112, 4}, {102, 2}, {113, 1}};
        QTest::newRow("shared tackle for a safety")
            << "Q2 @ 5:00 >1st & 10 >Rush >Tackled by:55 Player:T2:90 Other: Dyds = -2:Loss:Safety:"
            << Cells{{101, 0}, {102, 2}, {113, 1}, {111, 0}};
        QTest::newRow("lone sack") << "Q1 @ 10:00 >2nd & 10 >Pass >Sacked by:55 Player: Dyds = -7:Sacked:"
                                   << Cells{{111, 1}, {112, 7}, {101, 1}, {102, 0}};
    }
    void opponentTotalsTakeSharedPlaysWhole()
    {
        using Cells = QList<QPair<int, double>>;
        QFETCH(QString, line);
        QFETCH(Cells, cells);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.txtHistory[1]->setText(joined({line}));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        w.mnuLiveGame[3]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        for (const auto &[k, value] : cells)
            QVERIFY2(storedCell(l, QStringLiteral("sample.8"), k) == value,
                     qPrintable(QStringLiteral("cell %1 holds %2").arg(k).arg(storedCell(l, QStringLiteral("sample.8"), k))));
        stillLive(l);
        l.closeWorksheet();
    }

    // The opponent's passes, as Submit logs them, give their totals the passing figures as well
    // as the receiving ones: passes thrown, completions, yards, longest, interceptions and sacks;
    // what both sides of the pass share (the fourth-down try) is counted once.
    void opponentTotalsHoldTheirPassing()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString complete = QStringLiteral(
            "Q1 @ 9:30 >2nd & 6 >Pass: yards = 11 >80 Player:QB:12 Player:Play:Slant:From:34:R:To:45:R:Complete:"
            "1st Down:");
        const QString incomplete = QStringLiteral(
            "Q1 @ 9:00 >1st & 10 >Pass: yards = 0 >81 Player:QB:12 Player:Play:Post:From:45:R:To:45:R:Incomplete:");
        const QString sack = QStringLiteral(
            "Q1 @ 8:30 >2nd & 10 >Pass: yards = -7 >:QB:12 Player:Play::From:45:R:To:38:R:Sacked:");
        const QString intercepted = QStringLiteral(
            "Q1 @ 8:00 >4th & 17 >Pass: yards = 20 >80 Player:QB:12 Player:Play:Go:From:38:R:To:42:L:Intercepted:");
        w.txtHistory[1]->setText(joined({intercepted, sack, incomplete, complete}));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        w.mnuLiveGame[3]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        const QString opponents = QStringLiteral("sample.8");
        QCOMPARE(storedCell(l, opponents, 41), 3.0);  // passes thrown, the sack not among them
        QCOMPARE(storedCell(l, opponents, 44), 1.0);  // completions
        QCOMPARE(storedCell(l, opponents, 45), 11.0); // passing yards
        QCOMPARE(storedCell(l, opponents, 47), 11.0); // longest pass
        QCOMPARE(storedCell(l, opponents, 46), 1.0);  // interceptions thrown
        QCOMPARE(storedCell(l, opponents, 43), 1.0);  // sacked
        QCOMPARE(storedCell(l, opponents, 53), 1.0);  // turnovers
        QCOMPARE(storedCell(l, opponents, 51), 1.0);  // first downs
        QCOMPARE(storedCell(l, opponents, 54), 1.0);  // fourth-down tries
        QCOMPARE(storedCell(l, opponents, 24), 1.0);  // second-down catches, as before
        QCOMPARE(storedCell(l, opponents, 29), 11.0);
        stillLive(l);
        l.closeWorksheet();
    }

    // The dialog proposes the "_vs_" name for every opponent file; the log is written as it
    // stands, the user told how to import it.
    void exportThroughTheDialog_data()
    {
        QTest::addColumn<QString>("opponent"); // a file made in the data folder; "" for none
        QTest::addColumn<QString>("proposed");
        QTest::newRow("team file") << "eagles.tm" << "eagles_vs_sample_1.opp";
        QTest::newRow("no dot") << "eagles" << "eagles_vs_sample_1.opp";
        QTest::newRow("none") << "" << "Riversid.log";
    }
    void exportThroughTheDialog()
    {
        QFETCH(QString, opponent);
        QFETCH(QString, proposed);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.lblOffensiveTeam[0]->setCaption(QStringLiteral("Riverside Hawks"));
        if (!opponent.isEmpty()) {
            writeFile(l.path(opponent), "team");
            w.cmdOpponent.setTag(l.path(opponent));
        }
        w.txtHistory[1]->setText(joined({OrtizRun, QStringLiteral("Start of Game: Score 0:0")}));
        const QString path = l.path(proposed);
        l.prompts().answerSave(path);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Opponent's Data File Saved in file ") + path);
        w.mnuLiveGame[4]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        const auto &dialog = l.prompts().shown().at(l.prompts().shown().size() - 2);
        QCOMPARE(dialog.text, QStringLiteral("Create an Opponent's Upload File"));
        QCOMPARE(dialog.dialog.fileName, path);
        QCOMPARE(dialog.dialog.filter, QStringLiteral("opp (*.opp)|*.opp"));
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("How to Import Opponent's Stats"));
        QCOMPARE(readBytes(path), (OrtizRun + QStringLiteral("\r\nStart of Game: Score 0:0\r\n")).toLatin1());
        if (!opponent.isEmpty())
            QCOMPARE(readBytes(l.path(opponent)), QByteArray("team"));
        QCOMPARE(l.f.t.app().record<ShellState>().WorkFolder, l.f.folder());
        l.closeWorksheet();
    }

    // A time of possession typed without a colon is whole minutes: the drive that ends is added
    // to it at the change of possession, and Post takes the sum into the game header.
    void typedPossessionTimeReachesTheHeader_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("posted");
        QTest::newRow("minutes alone") << "5" << "5:30";
        QTest::newRow("minutes and seconds") << "5:10" << "5:40";
        QTest::newRow("nothing") << "" << "0:30";
    }
    void typedPossessionTimeReachesTheHeader()
    {
        QFETCH(QString, typed);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.HScroll2SwapTeams.setTag(QStringLiteral("0"));
        w.txtPossessionTime[0]->setText(typed);
        w.Label10.setCaption(QString());
        w.Label8.setTag(QStringLiteral("10:00"));
        w.lblTime.setCaption(QStringLiteral("9:30"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("0:30"));
        w.HScroll2SwapTeams.userStepDown();
        QTEST(w.txtPossessionTime[1]->Text(), "posted");
        post(l, w);
        QTEST(l.games->txtRunsGiven[18]->Text(), "posted");
        stillLive(l);
        l.closeWorksheet();
    }

    // The log of a game just begun, exported: the play's line, then the starting line that the
    // log itself never held, and no empty line between them.
    void exportAfterTheFirstPlay()
    {
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("sample.l1")));
        frmLiveGame &w = openGame(l);
        const QString path = l.path(QStringLiteral("first.opp"));
        l.prompts().answerSave(path);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Opponent's Data File Saved in file ") + path);
        w.mnuLiveGame[4]->userClick();
        QCOMPARE(readBytes(path), QByteArray("Start of Game: Score 0:0\r\n"));

        liveplays::situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"),
                             QStringLiteral("34:L"));
        liveplays::describe(w, liveplays::Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        liveplays::submit(w);
        const QString line = liveplays::firstLine(w.txtHistory[1]->Text());
        QVERIFY(line.contains(QStringLiteral(">Rush >Tackled by:")));
        l.prompts().answerSave(path);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("first.opp already exists"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Opponent's Data File Saved in file ") + path);
        w.mnuLiveGame[4]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(readBytes(path), (line + QStringLiteral("\r\nStart of Game: Score 0:0\r\n")).toLatin1());
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // Names that could overwrite stats are refused and the dialog opens again; a chosen file
    // that is there is replaced only when the user agrees.
    // A run of Ortiz, then one of Shaw, logged on the panel and saved as the worksheet closes;
    // then the file is damaged on the disk and the game's worksheet opened again. A damaged file
    // (no bytes, a NUL among the plays) is not read, a line cut in the middle is left out, and
    // the user is told which file; Post then credits only the whole lines that were read, asking
    // nothing about a garbled name.
    void aDamagedWorksheetFileIsGuarded_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("ortiz");
        QTest::addColumn<int>("shaw");
        QTest::newRow("no bytes") << "empty" << "The file is damaged" << 0 << 0;
        QTest::newRow("a NUL in the newest play") << "nul" << "The file is damaged" << 0 << 0;
        QTest::newRow("cut in the older play") << "cut" << "The file ends in the middle of a line" << 0 << 1;
        QTest::newRow("cut after the older play") << "whole" << "" << 1 << 1;
    }
    void aDamagedWorksheetFileIsGuarded()
    {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        QFETCH(int, ortiz);
        QFETCH(int, shaw);
        LiveFixture l;
        const QString ortizFile = QStringLiteral("sample.2"), shawFile = QStringLiteral("sample.3");
        // Carries are kept by down, in cells 0 to 4.
        const auto carries = [&l](const QString &file) {
            double sum = 0;
            for (int k = 0; k <= 4; ++k)
                sum += std::max(0.0, storedCell(l, file, k));
            return sum;
        };
        const double ortizBefore = carries(ortizFile), shawBefore = carries(shawFile);
        {
            frmLiveGame &w = openGame(l);
            liveplays::PanelEntry entry(w);
            liveplays::situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"),
                                 QStringLiteral("30:L"));
            entry.type(liveplays::Run);
            entry.carrier(QStringLiteral("22"));
            entry.ball(QStringLiteral("35:L"));
            entry.submit();
            entry.carrier(QStringLiteral("84"));
            entry.ball(QStringLiteral("38:L"));
            entry.submit();
            QVERIFY(w.txtHistory[0]->Text().startsWith(QStringLiteral("Q1 @ 12:00 >2nd & 5 >Rush: yards = 3 >84 Kevin Shaw:")));
            l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
            l.closeWorksheet();
        }
        const QString path = l.path(QStringLiteral("sample.l1"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const qsizetype unposted = bytes.indexOf("UnPosted Stat Log");
        const qsizetype newest = bytes.indexOf("84 Kevin Shaw", unposted);
        const qsizetype older = bytes.indexOf("22 Darnell Ortiz", newest);
        QVERIFY(unposted > 0 && newest > unposted && older > newest);
        if (damage == QLatin1String("empty"))
            bytes.clear();
        else if (damage == QLatin1String("nul"))
            bytes[newest + 4] = '\0';
        else if (damage == QLatin1String("cut"))
            bytes.truncate(older + 5);
        else
            bytes.truncate(bytes.indexOf("\r\n", older) + 2);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        // The game's changes are not saved as the game is chosen again.
        l.prompts().answerMsg(Answer::No, QStringLiteral("OK To Save Changes For The Game"));
        if (!told.isEmpty())
            l.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + path + QStringLiteral("\r\r") + told);
        frmLiveGame &w = openGame(l);
        QCOMPARE(l.prompts().pending(), 0);
        const QString log = w.txtHistory[0]->Text();
        QCOMPARE(log.count(QStringLiteral("22 Darnell Ortiz")), ortiz);
        QCOMPARE(log.count(QStringLiteral("84 Kevin Shaw")), shaw);
        QVERIFY(!log.contains(QChar(0)));
        if (!log.isEmpty())
            post(l, w);
        QCOMPARE(carries(ortizFile), ortizBefore + ortiz);
        QCOMPARE(carries(shawFile), shawBefore + shaw);
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        l.closeWorksheet();
    }

    void exportRefusesAndAsks_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("answer"); // the box after the choice: "warning", "keep", "replace"
        QTest::newRow("game list") << "report.GAM" << "warning";
        QTest::newRow("game list, small letters") << "notes.gam" << "warning";
        QTest::newRow("player file") << "x.s1" << "warning";
        QTest::newRow("ends in 0") << "x.l10" << "warning";
        QTest::newRow("there, kept") << "sample.opp" << "keep";
        QTest::newRow("there, replaced") << "sample.opp" << "replace";
    }
    void exportRefusesAndAsks()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString path = l.path(chosen);
        if (answer != QLatin1String("warning"))
            writeFile(path, "old");
        w.txtHistory[1]->setText(Timeout);
        l.prompts().answerSave(path);
        if (answer == QLatin1String("warning")) {
            l.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot use numeric file extentions or <.GAM>"));
            l.prompts().answerSave(QString());
        } else if (answer == QLatin1String("keep")) {
            l.prompts().answerMsg(Answer::Cancel, chosen + QStringLiteral(" already exists \r\rOK to Replace"));
            l.prompts().answerSave(QString());
        } else {
            l.prompts().answerMsg(Answer::OK, chosen + QStringLiteral(" already exists \r\rOK to Replace"));
            l.prompts().answerMsg(Answer::OK, QStringLiteral("Opponent's Data File Saved in file ") + path);
        }
        w.mnuLiveGame[4]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        if (answer == QLatin1String("warning")) {
            QVERIFY(!QFile::exists(path));
            const auto &shown = l.prompts().shown();
            QVERIFY(std::any_of(shown.begin(), shown.end(), [](const auto &s) { return s.title == "Warning"; }));
        } else {
            const QByteArray expected =
                answer == QLatin1String("keep") ? QByteArray("old")
                                                : (joined({Timeout, StartLine}) + CrLf).toLatin1();
            QCOMPARE(readBytes(path), expected);
        }
        l.closeWorksheet();
    }

    // The export at closing asks nothing and writes only beside the opponent's team file that
    // is there; a stored path that names no such file writes nothing anywhere.
    void exportAtClose_data()
    {
        QTest::addColumn<QString>("stored");  // the opponent path the worksheet holds, "@" the data folder
        QTest::addColumn<QString>("written"); // the file expected, "" for none
        QTest::newRow("team file") << "@north.tm" << "@north_vs_sample_1.opp";
        QTest::newRow("no dot") << "@north" << "";
        QTest::newRow("no such team file") << "@gone/north.tm" << "";
        QTest::newRow("relative path") << "north.tm" << "";
    }
    void exportAtClose()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        LiveFixture l;
        stored.replace(QLatin1Char('@'), l.f.folder());
        written.replace(QLatin1Char('@'), l.f.folder());
        writeFile(l.path(QStringLiteral("north.tm")), "team");
        writeFile(l.path(QStringLiteral("north")), "team");
        frmLiveGame &w = openGame(l);
        QVERIFY(w.mnuExportOpp->Checked());
        w.cmdOpponent.setTag(stored);
        w.txtHistory[1]->setText(joined({LyonsTackle, Timeout}));
        const QStringList before = namesIn(l.f.folder());
        l.prompts().clearShown();
        l.closeWorksheet();
        QVERIFY(l.prompts().shown().isEmpty());
        QCOMPARE(readBytes(l.path(QStringLiteral("north"))), QByteArray("team"));
        QCOMPARE(readBytes(l.path(QStringLiteral("north.tm"))), QByteArray("team"));
        QStringList added = namesIn(l.f.folder());
        for (const QString &name : before)
            added.removeAll(name);
        added.removeAll(QStringLiteral("sample.l1"));
        added.removeAll(QStringLiteral("sample.clk"));
        if (written.isEmpty()) {
            QCOMPARE(added, QStringList());
        } else {
            QCOMPARE(added, QStringList{QFileInfo(written).fileName()});
            QCOMPARE(readBytes(written), (joined({LyonsTackle, Timeout, StartLine}) + CrLf).toLatin1());
        }
    }

    // Closing with stats left to post, Yes to posting them, then a Cancel in the post (at its
    // question or at the poster's): the opponent's totals are not compiled either, the game's
    // "Opponents" entry keeps its figures, and the lines stay unposted in the worksheet file.
    void closingPostCancelledPostsNothing_data()
    {
        QTest::addColumn<QString>("cancelAt");
        QTest::addColumn<bool>("compiled");
        QTest::newRow("cancel at OK to Post Stats?") << "OK to Post Stats?" << false;
        QTest::newRow("cancel at the poster") << "Player 5 Nobody Here was not found on the team." << false;
        QTest::newRow("posted to the end") << "" << true;
    }
    void closingPostCancelledPostsNothing()
    {
        QFETCH(QString, cancelAt);
        QFETCH(bool, compiled);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString stranger = QStringLiteral("Q2 @ 3:00 >1 & 10 >Rush: yards = 2 >5 Nobody Here:Play:Dive:"
                                                "From:20 L:To:22 L:");
        const QString theirRun = QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 4 >31 Jay Doe:Play:Counter:");
        const bool atPoster = cancelAt.startsWith(QLatin1String("Player"));
        const QString ours = atPoster ? stranger : OrtizRun;
        w.txtHistory[0]->setText(ours);
        w.txtHistory[1]->setText(theirRun);
        const double opponentCarries = storedCell(l, QStringLiteral("sample.8"), 0);
        const QString path = l.path(QStringLiteral("sample.l1"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("There are stats left to be posted"));
        l.prompts().answerMsg(cancelAt == QLatin1String("OK to Post Stats?") ? Answer::Cancel : Answer::OK,
                              QStringLiteral("OK to Post Stats?"));
        if (atPoster)
            l.prompts().answerMsg(Answer::Cancel, cancelAt);
        if (compiled)
            l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        l.closeWorksheet();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(!l.worksheet());
        QCOMPARE(storedCell(l, QStringLiteral("sample.8"), 0), compiled ? 1.0 : opponentCarries);
        const WorksheetReadResult read = readWorksheetFile(path);
        QVERIFY(read.stop != WorksheetStop::NotOpened);
        QCOMPARE(read.state.logs[0].trimmed().isEmpty(), compiled);
        if (!compiled)
            QVERIFY(read.state.logs[0].contains(ours));
    }

    // A close kept open because the worksheet could not be saved (Yes to post, then No to closing
    // unsaved) leaves Post as it was: the next Post saves its lines as posted and brings the
    // worksheet back, so a worksheet reopened after the program ended offers them to nobody.
    void postAfterAClosingKeptOpen()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString path = l.path(QStringLiteral("sample.l1"));
        QVERIFY(QDir().mkpath(path));
        w.txtHistory[0]->setText(OrtizRun);
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("There are stats left to be posted"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("The live worksheet could not be saved to ") + path);
        l.prompts().answerMsg(Answer::No, QStringLiteral("Close the live worksheet without saving it?"));
        l.closeWorksheet();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(l.worksheet(), &w);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());

        // Room again: the next play is posted and kept as posted in the file.
        QVERIFY(QDir(path).removeRecursively());
        w.txtHistory[0]->setText(ShawCatch);
        const double catches = storedCell(l, QStringLiteral("sample.3"), 23);
        w.hide();
        post(l, w);
        QCOMPARE(storedCell(l, QStringLiteral("sample.3"), 23), catches + 1);
        QVERIFY(w.isVisible());
        const WorksheetReadResult read = readWorksheetFile(path);
        QVERIFY(read.stop != WorksheetStop::NotOpened);
        QVERIFY(read.state.logs[0].trimmed().isEmpty());
        QVERIFY(read.state.logs[2].contains(ShawCatch));
        l.closeWorksheet();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLivePost)
#include "tst_livepost.moc"
