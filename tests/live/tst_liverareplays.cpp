#include "liveplays.h"

#include "platform/numtext.h"
#include "team/playerstatfile.h"

#include <QTest>

// The rare plays of a season entered on the worksheet's panel as the user enters them: fair
// catches, turnovers that end in an end zone, safeties on fourth down and off a punt, and a try
// lost to the defence.

using namespace liveplays;

namespace {

// Cell `k` of a player's stored line for game 1 (0 without one).
double storedCell(LiveFixture &l, const QString &file, int k)
{
    std::optional<PlayerGameLine> line;
    PlayerStatFile(l.path(file)).readGame(1, line);
    return line ? qMax(0.0, NumText::Val(line->cells.value(k))) : 0;
}

// A team's score, whichever column it stands in now.
int score(frmLiveGame &w, int team)
{
    return int(NumText::Val(w.txtScore[size_t(w.offenceTeam() == team ? 0 : 1)]->Text()));
}
int turnovers(frmLiveGame &w, int team)
{
    return int(NumText::Val(w.txtTurnovers[size_t(w.offenceTeam() == team ? 0 : 1)]->Text()));
}

bool chosen(frmLiveGame &w, const QString &result)
{
    for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
        if (w.lstPlayResults.List(i) == result)
            return w.lstPlayResults.Selected(i);
    return false;
}

// The play type of the event grid's newest row.
QString newestRowType(frmLiveGame &w)
{
    const int rows = w.GridEvents->model().rows();
    return gridRow(w, rows - 1).value(9);
}

frmLiveGame &openScoring(LiveFixture &l)
{
    frmLiveGame &w = openGame(l);
    w.mnuTabletMode[1]->setChecked(false);
    l.games->mnuSavePlayer->setChecked(false);
    l.games->mnuGameType[8]->setChecked(false);
    return w;
}

void undo(LiveFixture &l, frmLiveGame &w)
{
    l.prompts().answerMsg(Answer::OK);
    w.cmdClock[3]->userClick();
}

} // namespace

class TestLiveRarePlays : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A fair catch is entered after the kick, as the kick-then-return message asks: the catcher is
    // credited with a fair catch of his kind of return and never with the kick itself, and his
    // team has first and ten where he caught the ball.
    void fairCatch_data()
    {
        QTest::addColumn<int>("kick");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("returns");
        QTest::addColumn<int>("fairCatches");
        QTest::newRow("kickoff") << int(Kickoff) << QStringLiteral("Kick Return") << 59 << 62;
        QTest::newRow("punt") << int(Punt) << QStringLiteral("Punt Return") << 64 << 67;
    }
    void fairCatch()
    {
        QFETCH(int, kick);
        QFETCH(QString, word);
        QFETCH(int, returns);
        QFETCH(int, fairCatches);
        LiveFixture l;
        frmLiveGame &w = openScoring(l);
        PanelEntry s(w);
        const QString shaw = QStringLiteral("sample.3");
        const double before[] = {storedCell(l, shaw, returns), storedCell(l, shaw, fairCatches),
                                 storedCell(l, shaw, 85), storedCell(l, shaw, 93)};

        // Our opening kickoff, returned; then the opponent kicks or punts to us from its 40.
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        s.ball(QStringLiteral("25:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);
        situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("40:R"), QStringLiteral("40:R"));
        s.type(kick);
        s.ball(QStringLiteral("15:L"));
        s.carrier(QStringLiteral("9"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        QVERIFY(w.grpPlayType[size_t(kick)]->Value());

        s.result(QStringLiteral("Return"), false);
        s.result(QStringLiteral("Fair Catch"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        QCOMPARE(firstLine(w.txtHistory[0]->Text()),
                 QStringLiteral("Q1 @ 12:00 >1st & 10 >") + word
                     + QStringLiteral(": yards = 0 >84 Kevin Shaw:Play:Return:From:15:L:To:15:L:Fair Catch:"));
        QCOMPARE(newestRowType(w), word);
        QCOMPARE(w.offenceTeam(), 0);
        QVERIFY(w.grpPlayType[Run]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("15:L"));

        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(storedCell(l, shaw, returns), before[0] + 1);
        QCOMPARE(storedCell(l, shaw, fairCatches), before[1] + 1);
        QCOMPARE(storedCell(l, shaw, 85), before[2]); // no kickoff of his
        QCOMPARE(storedCell(l, shaw, 93), before[3]); // no punt of his
        closeGame(l, w);
    }

    // A pass intercepted or a fumble lost in the end zone is no score for the team that lost the
    // ball, though the ball in the end zone chose "TouchDown": the return comes next.
    void turnoverInTheEndZone_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("turnover");
        QTest::addColumn<bool>("ballFirst");
        QTest::newRow("interception, ball placed first") << int(Pass) << QStringLiteral("Intercepted") << true;
        QTest::newRow("interception, ball placed after") << int(Pass) << QStringLiteral("Intercepted") << false;
        QTest::newRow("fumble lost, ball placed first") << int(Run) << QStringLiteral("Fumble/Lost") << true;
        QTest::newRow("fumble lost, ball placed after") << int(Run) << QStringLiteral("Fumble/Lost") << false;
    }
    void turnoverInTheEndZone()
    {
        QFETCH(int, type);
        QFETCH(QString, turnover);
        QFETCH(bool, ballFirst);
        LiveFixture l;
        frmLiveGame &w = openScoring(l);
        PanelEntry s(w);
        situation(w, QStringLiteral("2nd"), QStringLiteral("10"), QStringLiteral("20:R"), QStringLiteral("20:R"));
        s.type(type);
        if (type == Pass)
            s.qb(QStringLiteral("7"));
        if (ballFirst) {
            s.ball(QStringLiteral("0:R"));
            QVERIFY(chosen(w, QStringLiteral("TouchDown")));
        }
        s.result(turnover);
        if (!ballFirst)
            s.ball(QStringLiteral("0:R"));
        QVERIFY(!chosen(w, QStringLiteral("TouchDown")));
        QVERIFY(!w.lstPlayResults.Tag().contains(QStringLiteral("TouchDown")));
        s.carrier(QStringLiteral("84"));
        s.tackler(QStringLiteral("21"), 2);
        s.submit();
        QCOMPARE(score(w, 0), 0);
        QCOMPARE(score(w, 1), 0);
        QVERIFY(!firstLine(w.txtHistory[1]->Text()).contains(QStringLiteral("TouchDown")));
        QCOMPARE(w.offenceTeam(), 1);
        QVERIFY(w.grpPlayType[7]->Value());
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("21 Player"));
        QVERIFY(w.txtDown.Text() != QLatin1String("pat"));
        closeGame(l, w);
    }

    // A safety leaves the ball with the team scored upon, which free-kicks from its own 20, also
    // on fourth down and off a punt: the snap out of the end zone, the punt blocked out of it.
    void safetyOnFourthDown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("off");
        QTest::newRow("run tackled in the end zone") << int(Run) << QStringList{QStringLiteral("Safety")}
                                                     << QStringList{};
        QTest::newRow("punt snapped out of the end zone")
            << int(Punt) << QStringList{QStringLiteral("Bad Snap"), QStringLiteral("Safety")}
            << QStringList{QStringLiteral("Punted")};
        QTest::newRow("punt blocked out of the end zone")
            << int(Punt) << QStringList{QStringLiteral("Blocked"), QStringLiteral("Safety")} << QStringList{};
    }
    void safetyOnFourthDown()
    {
        QFETCH(int, type);
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        LiveFixture l;
        frmLiveGame &w = openScoring(l);
        PanelEntry s(w);
        const int rows = w.GridEvents->model().rows();
        situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("5:L"), QStringLiteral("5:L"));
        s.type(type);
        s.ball(QStringLiteral("0:L"));
        for (const QString &result : off)
            s.result(result, false);
        for (const QString &result : on)
            s.result(result);
        s.carrier(QStringLiteral("84"));
        s.submit();
        QCOMPARE(score(w, 1), 2);
        QCOMPARE(score(w, 0), 0);
        QCOMPARE(w.offenceTeam(), 0);
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QVERIFY(chosen(w, QStringLiteral("Kicked")));
        QVERIFY(!chosen(w, QStringLiteral("Return")));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20:L"));
        // The play's row only: the drive was not given away on downs or by the punt.
        QCOMPARE(w.GridEvents->model().rows(), (rows > 1 ? rows : 1) + 1);

        // The free kick hands the ball over.
        s.carrier(QStringLiteral("3"));
        s.ball(QStringLiteral("30:R"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);
        QVERIFY(chosen(w, QStringLiteral("Return")));
        closeGame(l, w);
    }

    // A two-point try intercepted or fumbled away ends the try: the scoring team kicks off, as
    // after a try that failed, the touchdown's drive closes as a scoring drive, and no turnover
    // or return is booked. Undo brings the try back.
    void tryLostToTheDefence_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("turnover");
        QTest::newRow("pass intercepted") << int(Pass) << QStringLiteral("Intercepted");
        QTest::newRow("run fumbled away") << int(Run) << QStringLiteral("Fumble/Lost");
    }
    void tryLostToTheDefence()
    {
        QFETCH(int, type);
        QFETCH(QString, turnover);
        LiveFixture l;
        frmLiveGame &w = openScoring(l);
        PanelEntry s(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("10:R"), QStringLiteral("10:R"));
        s.type(Run);
        s.ball(QStringLiteral("0:R"));
        s.carrier(QStringLiteral("22"));
        s.submit();
        QCOMPARE(score(w, 0), 6);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));

        s.type(type);
        if (type == Pass)
            s.qb(QStringLiteral("7"));
        s.result(turnover);
        s.carrier(QStringLiteral("84"));
        s.tackler(QStringLiteral("21"), 2);
        s.submit();
        QCOMPARE(score(w, 0), 6);
        QCOMPARE(score(w, 1), 0);
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(turnovers(w, 0), 0);
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QVERIFY(chosen(w, QStringLiteral("Kicked")));
        QVERIFY(w.txtBallCarrier.Text().isEmpty());
        QVERIFY(w.txtLocation[0]->Text().endsWith(QLatin1String(":L")));
        QCOMPARE(newestRowType(w), QStringLiteral("TD"));
        QVERIFY(gridRow(w, w.GridEvents->model().rows() - 1).value(11).startsWith(QStringLiteral(" Scoring Drive: ")));
        // The defender still has his interception or recovery in the line.
        QVERIFY(firstLine(w.txtHistory[1]->Text()).contains(QStringLiteral("21 Player")));

        undo(l, w);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(turnovers(w, 0), 0);
        QVERIFY(w.grpPlayType[size_t(type)]->Value());
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveRarePlays)
#include "tst_liverareplays.moc"
