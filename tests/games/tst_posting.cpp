#include "gamefixture.h"
#include "platform/numtext.h"
#include "team/playerstatfile.h"

#include <QTest>

namespace {

// Game 1 shown with `lineup` in the game and `addable` beside it, nothing pending.
frmGames &showGame(GameFixture &f, const QStringList &lineup, const QStringList &addable = {})
{
    frmGames &w = f.openGames();
    w.CurrentGameNumber = 1;
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.lstOrder.Clear();
    for (const QString &name : lineup)
        w.lstOrder.AddItem(name);
    w.lstAddPlayers.Clear();
    for (const QString &name : addable)
        w.lstAddPlayers.AddItem(name);
    w.lstGames.setListIndexQuiet(0);
    w.lstGames.setTag(QString());
    w.lstOrder.setTag(QString());
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.mnuSavePlayer->setChecked(false);
    w.mnuGameType[8]->setChecked(false);
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    return w;
}

// Cell `k` of a player's stored line for game 1.
double storedCell(GameFixture &f, const QString &file, int k)
{
    std::optional<PlayerGameLine> line;
    PlayerStatFile(f.path(file)).readGame(1, line);
    return line ? NumText::Val(line->cells.value(k)) : -1;
}

const QString Bell = QStringLiteral("Marcus Bell");
const QString Ortiz = QStringLiteral("Darnell Ortiz");
const QString Shaw = QStringLiteral("Kevin Shaw");

} // namespace

class TestPosting : public QObject {
    Q_OBJECT
private slots:
    // The carrier is found by his name without number, credited and stored by the tail.
    void rushIsStored()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        const double carries = storedCell(f, QStringLiteral("sample.2"), 1);
        const double yards = storedCell(f, QStringLiteral("sample.2"), 6);
        QString line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >22 Darnell Ortiz:Play:Dive:1st Down");
        w.PostPlayLine(line, 0);
        QCOMPARE(w.GamePlayerName, Ortiz);
        QVERIFY(f.team().flags.PlayerStatsChangedFlag != QStringLiteral("Y"));
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 1), carries + 1);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 6), yards + 5);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 51), 1.0);
        QCOMPARE(w.PostLineResult, 0);
    }

    // The receiver, brought in from the addable players, is stored before the passer is shown.
    void passCreditsBothInTurn()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz}, {Shaw});
        const double thrown = storedCell(f, QStringLiteral("sample.1"), 41);
        const double targets = qMax(0.0, storedCell(f, QStringLiteral("sample.3"), 19));
        const double gained = qMax(0.0, storedCell(f, QStringLiteral("sample.3"), 29));
        QString line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Pass: yards = 12 >84 Kevin Shaw:QB:7 Marcus Bell:Play:Slant:Complete");
        w.PostPlayLine(line, 0);
        QCOMPARE(w.lstOrder.List(2), Shaw);
        QCOMPARE(storedCell(f, QStringLiteral("sample.3"), 19), targets + 1);
        QCOMPARE(storedCell(f, QStringLiteral("sample.3"), 29), gained + 12);
        QCOMPARE(storedCell(f, QStringLiteral("sample.1"), 41), thrown + 1);
        QCOMPARE(w.GamePlayerName, Bell);
    }

    // A returned field goal credits the tacklers who are the team's players and asks about
    // nobody else: the kicking team's players may stand in its boxes.
    void fieldGoalReturnCreditsOnlyTheTeam()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        const double assisted = qMax(0.0, storedCell(f, QStringLiteral("sample.2"), 102));
        QString line = QStringLiteral(
            "Q2 @ 3:10 >1 & 10 >FG Return >Tackled by:91 Kicking Guy:T2:22 Darnell Ortiz: Dyds = 20:Return:");
        w.PostPlayLine(line, 0);
        QCOMPARE(f.t.prompts().shown().size(), 0);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 102), assisted + 1);
        QCOMPARE(w.PostLineResult, 0);
    }

    // No leaves him out and says so for a line without a play; Cancel stops this and later lines.
    void missingPlayer()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Player 5 Nobody Here was not found on the team."));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Could not find the player: 5 Nobody Here in the current game."));
        QString line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >5 Nobody Here:1st Down");
        w.PostPlayLine(line, 0);
        QCOMPARE(w.PostLineResult, 2);

        w.beginPostingRun();
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Player 5 Nobody Here was not found"));
        line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >5 Nobody Here:Play:Dive");
        w.PostPlayLine(line, 0);
        QCOMPARE(w.PostLineResult, 1);
        // Skipped unasked from now on.
        line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >6 Also Gone:Play:Dive");
        w.PostPlayLine(line, 0);
        QCOMPARE(w.PostLineResult, 1);
    }

    // The play record of a line without a play is not even saved.
    void playRecordWithoutPlay()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        w.lstOrder.setListIndex(1);
        w.lblAtbats[0]->setCaption(QStringLiteral("99"));
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
        QString line = QStringLiteral("Q1 @ 9:00 >2 & 6 >Rush: yards = 5 >22 Darnell Ortiz:1st Down");
        w.PostPlayLine(line, 1);
        QCOMPARE(f.team().flags.PlayerStatsChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.lblAtbats[0]->Caption(), QStringLiteral("99"));
    }

    // An unreadable number is reported with the unread rest; the line is still posted.
    void importErrorReported()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        const double carries = storedCell(f, QStringLiteral("sample.2"), 0);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("An error occured trying to import the line  40000 >"));
        QString line = QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 40000 >Darnell Ortiz:Play:Dive");
        w.PostPlayLine(line, 0);
        QCOMPARE(storedCell(f, QStringLiteral("sample.2"), 0), carries + 1);
    }
    // Yes adds the player to the team under his clean name and number, then credits him; a
    // second missing player of the same line is not asked for.
    void addedPlayer()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Player 9 Joe|Bloggs was not found on the team."));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <JoeBloggs> as "));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Could not find the player: 6 Also Gone in the current game."));
        QString line = QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush >Tackled by:9 Joe|Bloggs:T2:6 Also Gone: Dyds = 2");
        w.PostPlayLine(line, 0);
        const int added = f.team().lines.TeamLineCount;
        QCOMPARE(f.team().lines.PlayerNames.value(added), QStringLiteral("JoeBloggs"));
        QCOMPARE(w.lstOrder.List(w.lstOrder.ListCount() - 1), QStringLiteral("JoeBloggs"));
        QCOMPARE(NumText::Val(w.lblAtbats[102]->Caption()), 1.0);
    }

    // The number in front of an added player's name goes to his Number, 0 and 00 as well as
    // 9; a name that only begins with a short word keeps it.
    void addedPlayerNumber_data()
    {
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("one digit") << "9 Joe" << "Joe" << "9";
        QTest::newRow("zero") << "0 Zoe" << "Zoe" << "0";
        QTest::newRow("double zero") << "00 Zed" << "Zed" << "00";
        QTest::newRow("no number") << "Al Roe" << "Al Roe" << "";
    }
    void addedPlayerNumber()
    {
        QFETCH(QString, logged);
        QFETCH(QString, name);
        QFETCH(QString, number);
        GameFixture f;
        frmGames &w = showGame(f, {Bell, Ortiz});
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Player ") + logged + QStringLiteral(" was not found"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <") + name + QStringLiteral("> as "));
        QString line = QStringLiteral("Q1 @ 9:00 >1 & 10 >Rush: yards = 4 >") + logged + QStringLiteral(":Play:Dive");
        w.PostPlayLine(line, 0);
        const int added = f.team().lines.TeamLineCount;
        QCOMPARE(f.team().lines.PlayerNames.value(added), name);
        QCOMPARE(f.team().lines.PlayerRosterInfo.value(added).section(QLatin1Char('~'), 3), number);
        QCOMPARE(NumText::Val(w.lblAtbats[0]->Caption()), 1.0);
    }

    // Mode 10 clears the opponents' record and stores the cleared line.
    void clearOpponents()
    {
        GameFixture f;
        frmGames &w = showGame(f, {Bell, QStringLiteral("Opponents")});
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Updating Opponents Stats ( Opponents )"));
        QString line;
        w.PostPlayLine(line, 10);
        QCOMPARE(w.GamePlayerName, QStringLiteral("Opponents"));
        for (const auto &cell : w.lblAtbats)
            QCOMPARE(cell->Caption(), QStringLiteral("0"));
        QVERIFY(f.team().flags.PlayerStatsChangedFlag != QStringLiteral("Y"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPosting)
#include "tst_posting.moc"
