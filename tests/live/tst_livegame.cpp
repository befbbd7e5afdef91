#include "liveplays.h"

#include "team/playerstatfile.h"
#include "platform/numtext.h"

#include <QTest>

// A game scored on the worksheet as the user scores it, play by play on the entry panel, then
// posted into the game: the scores, periods, possessions and players' figures it leaves.

using namespace liveplays;

namespace {

// Cell `k` of a player's stored line for game 1 (-1 without one).
double storedCell(LiveFixture &l, const QString &file, int k)
{
    std::optional<PlayerGameLine> line;
    PlayerStatFile(l.path(file)).readGame(1, line);
    return line ? NumText::Val(line->cells.value(k)) : -1;
}

class Scorer : public PanelEntry {
public:
    Scorer(LiveFixture &l, frmLiveGame &w) : PanelEntry(w), l(l) {}

    void undo()
    {
        l.prompts().answerMsg(Answer::OK);
        w.cmdClock[3]->userClick();
    }
    int score(int team) const { return int(NumText::Val(w.txtScore[size_t(columnOf(team))]->Text())); }
    int columnOf(int team) const { return w.offenceTeam() == team ? 0 : 1; }

    LiveFixture &l;
};

} // namespace

class TestLiveGame : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // An interception's return undone: the return to enter again as the interception left it,
    // from the spot where the ball was intercepted, with Other, its result and the returner.
    void interceptionReturnUndone()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        s.type(1);
        s.ball(QStringLiteral("40:R"));
        s.result(QStringLiteral("Intercepted"));
        s.carrier(QStringLiteral("80"));
        s.tackler(QStringLiteral("22"), 2);
        s.submit();
        QVERIFY(w.grpPlayType[7]->Value());
        const QStringList spots{w.txtLocation[0]->Text(), w.txtLocation[1]->Text()};
        const int score = s.score(0);

        s.ball(QStringLiteral("0:R"));
        s.result(QStringLiteral("TouchDown"));
        s.submit();
        QCOMPARE(s.score(0), score + 6);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));

        s.undo();
        QCOMPARE(s.score(0), score);
        QCOMPARE((QStringList{w.txtLocation[0]->Text(), w.txtLocation[1]->Text()}), spots);
        QVERIFY(w.grpPlayType[7]->Value());
        QVERIFY(!w.grpPlayType[5]->Value());
        QVERIFY(w.lstPlayResults.Selected(9));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 Darnell Ortiz"));
        closeGame(l, w);
    }

    // Post at the end of a drive still under way: the header's time of possession holds the
    // team with the ball's drive so far, also when posted again later, and the worksheet books
    // that drive only at the change of possession.
    void runningDriveTimeIsPosted()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        const auto minutesGoBy = [&](int minutes) {
            for (int i = 0; i < minutes; ++i)
                w.VScroll2.userStepDown();
        };
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        minutesGoBy(4);
        s.type(1);
        s.ball(QStringLiteral("40:R"));
        s.result(QStringLiteral("Intercepted"));
        s.carrier(QStringLiteral("80"));
        s.tackler(QStringLiteral("22"), 2);
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        s.ball(QStringLiteral("30:R"));
        s.submit();
        minutesGoBy(3);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("5:00"));

        frmGames &g = *l.games;
        const QString booked = w.txtPossessionTime[0]->Text();
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(g.txtRunsGiven[18]->Text(), QStringLiteral("3:0")); // ours, the ball still ours
        QCOMPARE(g.txtRunsGiven[17]->Text(), QStringLiteral("4:0")); // theirs
        QCOMPARE(w.txtPossessionTime[0]->Text(), booked);

        minutesGoBy(1);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(g.txtRunsGiven[18]->Text(), QStringLiteral("4:0"));
        QCOMPARE(g.txtRunsGiven[17]->Text(), QStringLiteral("4:0"));
        closeGame(l, w);
    }

    // A drive under way when the first quarter ends goes on into the second: after the clock's
    // reset its time stands as the drive's, and an interception on the quarter's first play,
    // before the clock has moved again, books it with the team's time of possession.
    void driveCarriedIntoTheSecondQuarter()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        for (int i = 0; i < 12; ++i)
            w.VScroll2.userStepDown();
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("0:00"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("12:0"));

        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[2]->setValue(true);
        QCOMPARE(w.lblTime.Caption(), QStringLiteral("12:00"));
        QCOMPARE(w.Label8.Caption(), QStringLiteral("12:0"));

        s.type(1);
        s.ball(QStringLiteral("40:R"));
        s.result(QStringLiteral("Intercepted"));
        s.carrier(QStringLiteral("80"));
        s.tackler(QStringLiteral("22"), 2);
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(w.txtPossessionTime[1]->Text(), QStringLiteral("12:0"));
        closeGame(l, w);
    }

    // A missed field goal run back all the way: the touchdown is the returning team's, in its
    // period box, with its try at the goal line it ran to; Undo takes the points back from it.
    void fieldGoalReturnedForTouchdown()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);

        // Their fourth-down kick from our 25, missed and run back by us into their end zone.
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("25:L"), QStringLiteral("25:L"));
        s.type(4);
        s.result(QStringLiteral("Missed"));
        s.result(QStringLiteral("Return"));
        s.carrier(QStringLiteral("24"));
        s.result(QStringLiteral("TouchDown"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("0:R"));
        s.submit();
        QCOMPARE(s.score(0), 6);
        QCOMPARE(s.score(1), 0);
        QCOMPARE(w.txtByPeriod[1]->Text().trimmed(), QStringLiteral("6"));
        QCOMPARE(w.txtByPeriod[6]->Text().trimmed(), QStringLiteral("0"));
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("3:R"));

        // Our kicked try, then both taken back.
        s.result(QStringLiteral("Good"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        const int kicked = int(NumText::Val(LiveTeamWindow(l.f.t.app())->kickedExtraPoint()));
        QCOMPARE(s.score(0), 6 + kicked);
        s.undo();
        s.undo();
        QCOMPARE(s.score(0), 0);
        QCOMPARE(s.score(1), 0);
        QCOMPARE(w.txtByPeriod[1]->Text().trimmed(), QStringLiteral("0"));
        QCOMPARE(w.txtByPeriod[6]->Text().trimmed(), QStringLiteral("0"));
        QCOMPARE(w.offenceTeam(), 1);

        // Entered again and posted: the header gives the points to us.
        s.result(QStringLiteral("Missed"));
        s.result(QStringLiteral("Return"));
        s.carrier(QStringLiteral("24"));
        s.result(QStringLiteral("TouchDown"));
        s.submit();
        s.result(QStringLiteral("Good"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        frmGames &g = *l.games;
        QCOMPARE(NumText::Val(g.txtRunsScored.Text()), double(6 + kicked));
        QCOMPARE(NumText::Val(g.txtRunsGiven[0]->Text()), 0.0);
        QCOMPARE(NumText::Val(g.txtRunsGiven[4]->Text()), double(6 + kicked)); // our first quarter
        QCOMPARE(NumText::Val(g.txtRunsGiven[3]->Text()), 0.0);
        closeGame(l, w);
    }

    // A missed field goal run back: the kicking team's drive keeps its own plays and yards, the
    // return's yards being the other team's.
    void fieldGoalReturnLeavesTheKickersDrive()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        s.ball(QStringLiteral("40:R"));
        s.carrier(QStringLiteral("33"));
        s.submit();
        QCOMPARE(w.lblTotalYards.Caption(), QStringLiteral("10"));

        situation(w, QStringLiteral("4th"), QStringLiteral("5"), QStringLiteral("20:L"), QStringLiteral("20:L"));
        s.type(4);
        s.result(QStringLiteral("Missed"));
        s.result(QStringLiteral("Return"));
        s.carrier(QStringLiteral("24"));
        w.txtYards.userType(QStringLiteral("20"));
        int enter = KeyCode::Return;
        w.txtYards_KeyPress(enter);
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        const GridModel &grid = w.GridEvents->model();
        const QStringList drive = gridRow(w, grid.rows() - 1);
        QCOMPARE(drive.value(9), QStringLiteral("Mis"));
        QCOMPARE(drive.value(11), QStringLiteral(" Drive: 1 plays, 10 yards"));
        QCOMPARE(firstLine(w.txtHistory[1]->Text()), QStringLiteral("#Plays:1:Possession Time:0"));
        closeGame(l, w);
    }

    // A missed field goal and its return entered as two plays, as the entry tips ask: the kick
    // by the kicking team's kicker, then the return by the team that now has the ball, with
    // "Attempted" cleared. The return reads forward, its returner comes from his own team's
    // roster, and Post credits the kicker with the miss and the returner with the return.
    void missedFieldGoalThenItsReturn()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        const double attempts = qMax(0.0, storedCell(l, QStringLiteral("sample.5"), 72));
        const double made = qMax(0.0, storedCell(l, QStringLiteral("sample.5"), 77));
        const double returns = qMax(0.0, storedCell(l, QStringLiteral("sample.7"), 59));
        const double returnYards = storedCell(l, QStringLiteral("sample.7"), 60);
        const double returnTouchdowns = qMax(0.0, storedCell(l, QStringLiteral("sample.7"), 63));
        const double kickerReturns = qMax(0.0, storedCell(l, QStringLiteral("sample.5"), 59));

        // The opening kickoff, their return and their fumble, which we recover.
        s.ball(QStringLiteral("5:R"));
        s.carrier(QStringLiteral("3"));
        s.submit();
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        s.result(QStringLiteral("Fumble/Lost"));
        s.carrier(QStringLiteral("33"));
        s.tackler(QStringLiteral("52"), 2);
        s.submit();
        s.submit(); // the recovery's return, for no gain
        QCOMPARE(w.offenceTeam(), 0);

        // Our fourth-down kick from their 27 (a 45-yard try), missed.
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("27:R"), QStringLiteral("27:R"));
        s.type(4);
        s.result(QStringLiteral("Missed"));
        s.carrier(QStringLiteral("3"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("3 Sam Whitfield"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);

        // Their return from their 5 to their 35, entered on its own.
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("5:R"), QStringLiteral("35:R"));
        s.type(4);
        s.result(QStringLiteral("Attempted"), false);
        s.result(QStringLiteral("Return"));
        s.carrier(QStringLiteral("21"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("21 Player"));
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("30"));
        s.submit();
        const GridModel &grid = w.GridEvents->model();
        QStringList row = gridRow(w, grid.rows() - 1);
        QCOMPARE(row.value(9), QStringLiteral("FG Return"));
        QVERIFY2(row.value(11).startsWith(QStringLiteral("21 Player FG return for 30 yards")), qPrintable(row.value(11)));
        QCOMPARE(w.offenceTeam(), 1);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));

        // Their kick from our 25, missed, and our return all the way, entered the same way.
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("25:L"), QStringLiteral("25:L"));
        s.type(4);
        s.result(QStringLiteral("Missed"));
        s.carrier(QStringLiteral("9"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("2:L"), QStringLiteral("2:L"));
        s.type(4);
        s.result(QStringLiteral("Attempted"), false);
        s.result(QStringLiteral("Return"));
        s.carrier(QStringLiteral("24"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("24 Chris Nakamura"));
        s.result(QStringLiteral("TouchDown"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("0:R"));
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("98"));
        s.submit();
        QCOMPARE(s.score(0), 6);
        QCOMPARE(s.score(1), 0);
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));

        // Undo takes the touchdown back and sets the return up again; entered again, then posted.
        s.undo();
        QCOMPARE(s.score(0), 0);
        QCOMPARE(w.offenceTeam(), 0);
        QVERIFY(w.grpPlayType[4]->Value());
        QVERIFY(!w.lstPlayResults.Selected(0));
        QVERIFY(w.lstPlayResults.Selected(9));
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("2:L"), QStringLiteral("2:L"));
        s.carrier(QStringLiteral("24"));
        s.result(QStringLiteral("TouchDown"));
        s.submit();
        QCOMPARE(s.score(0), 6);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        QCOMPARE(storedCell(l, QStringLiteral("sample.5"), 72), attempts + 1); // 36-45 yards
        QCOMPARE(qMax(0.0, storedCell(l, QStringLiteral("sample.5"), 77)), made);
        QCOMPARE(qMax(0.0, storedCell(l, QStringLiteral("sample.5"), 59)), kickerReturns);
        QCOMPARE(storedCell(l, QStringLiteral("sample.7"), 59), returns + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.7"), 60), qMax(0.0, returnYards) + 98);
        QCOMPARE(storedCell(l, QStringLiteral("sample.7"), 63), returnTouchdowns + 1);
        closeGame(l, w);
    }

    void wholeGame()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        l.games->mnuSavePlayer->setChecked(false);
        l.games->mnuGameType[8]->setChecked(false);
        Scorer s(l, w);
        // The runner's first-down carries and yards, his touchdowns; the linebacker's tackles.
        const double ortizCarries = storedCell(l, QStringLiteral("sample.2"), 0);
        const double ortizYards = storedCell(l, QStringLiteral("sample.2"), 5);
        const double ortizTouchdowns = storedCell(l, QStringLiteral("sample.2"), 16);
        const double lyonsTackles = storedCell(l, QStringLiteral("sample.6"), 101);
        QVERIFY(w.grpPlayType[3]->Value());
        QVERIFY(w.grpDirection[1]->Value());

        // The opening kickoff and its return.
        s.ball(QStringLiteral("5:R"));
        QVERIFY(w.lstPlayResults.Selected(0)); // "Kicked"
        s.carrier(QStringLiteral("84"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);
        QVERIFY(w.lstPlayResults.Selected(9)); // the return is next
        s.ball(QStringLiteral("30:R"));
        s.carrier(QStringLiteral("21"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("21 Player"));
        s.submit();
        QVERIFY(w.grpPlayType[0]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));

        // The opponent runs for four, then throws an interception.
        s.ball(QStringLiteral("34:R"));
        QCOMPARE(w.txtYards.Text(), QStringLiteral(" 4"));
        QVERIFY(w.lstPlayResults.Selected(1)); // "Gain"
        s.carrier(QStringLiteral("33"));
        s.tackler(QStringLiteral("52"));
        QCOMPARE(w.txtTackle[0]->Text(), QStringLiteral("52 Andre Lyons"));
        s.submit();
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));
        s.type(1);
        s.ball(QStringLiteral("40:R"));
        s.result(QStringLiteral("Intercepted"));
        s.carrier(QStringLiteral("80"));
        s.tackler(QStringLiteral("22"), 2);
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        QVERIFY(w.grpPlayType[7]->Value());
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 Darnell Ortiz"));

        // The return, a time-out, and the drive's touchdown and kicked try.
        s.ball(QStringLiteral("30:R"));
        s.submit();
        w.cmdTOL[0]->userClick();
        QCOMPARE(w.txtTimeOuts[0]->Text(), QStringLiteral("2"));
        s.ball(QStringLiteral("0:R"));
        QVERIFY(w.lstPlayResults.Selected(6)); // "TouchDown" by the ball in the end zone
        s.carrier(QStringLiteral("22"));
        s.submit();
        QCOMPARE(s.score(0), 6);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        s.result(QStringLiteral("Good"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        const int kicked = int(NumText::Val(LiveTeamWindow(l.f.t.app())->kickedExtraPoint()));
        QCOMPARE(s.score(0), 6 + kicked);

        // The kickoff, the return, and a safety the user first enters wrong and undoes.
        QVERIFY(w.grpPlayType[3]->Value());
        s.ball(QStringLiteral("10:R"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        s.ball(QStringLiteral("20:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        s.ball(QStringLiteral("22:R"));
        s.carrier(QStringLiteral("33"));
        s.submit();
        s.undo();
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:R"));
        s.ball(QStringLiteral("0:R"));
        QVERIFY(w.lstPlayResults.Selected(3)); // "Loss"
        s.result(QStringLiteral("Safety"));
        s.carrier(QStringLiteral("33"));
        s.submit();
        QCOMPARE(s.score(0), 6 + kicked + 2);
        QCOMPARE(s.score(1), 0);

        // The second quarter: the opponent goes for it on fourth down and fails.
        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[2]->setValue(true);
        QCOMPARE(w.GroupQuarter[1]->Tag(), QStringLiteral("2"));
        situation(w, QStringLiteral("4th"), QStringLiteral("3"), QStringLiteral("40:R"), QStringLiteral("40:R"));
        s.type(0);
        s.ball(QStringLiteral("41:R"));
        s.carrier(QStringLiteral("33"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 0);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));

        // Our punt and their return, undone and entered again.
        situation(w, QStringLiteral("4th"), QStringLiteral("8"), QStringLiteral("41:R"), QStringLiteral("41:R"));
        s.type(2);
        s.ball(QStringLiteral("10:R"));
        s.carrier(QStringLiteral("84"));
        s.submit();
        QCOMPARE(w.offenceTeam(), 1);
        s.ball(QStringLiteral("25:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();
        s.undo();
        QCOMPARE(w.offenceTeam(), 1);
        QVERIFY(w.lstPlayResults.Selected(9));
        s.ball(QStringLiteral("25:R"));
        s.carrier(QStringLiteral("21"));
        s.submit();

        // Posted: the header's periods and scores, the possessions, and the runner's figures.
        const int ours = s.score(0), theirs = s.score(1);
        QCOMPARE(ours, 6 + kicked + 2);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        frmGames &g = *l.games;
        QCOMPARE(NumText::Val(g.txtRunsGiven[4]->Text()), double(6 + kicked + 2)); // our first quarter
        QCOMPARE(NumText::Val(g.txtRunsGiven[3]->Text()), 0.0);                   // theirs
        QCOMPARE(NumText::Val(g.txtRunsScored.Text()), double(ours));
        QCOMPARE(NumText::Val(g.txtRunsGiven[0]->Text()), double(theirs));
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 0), ortizCarries + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 5), ortizYards + 30);
        QCOMPARE(storedCell(l, QStringLiteral("sample.2"), 16), ortizTouchdowns + 1);
        QCOMPARE(storedCell(l, QStringLiteral("sample.6"), 101), lyonsTackles + 1);
        QVERIFY(w.txtHistory[0]->Text().isEmpty());
        QVERIFY(l.worksheet() && l.worksheet()->isVisible());
        QVERIFY(g.GrpGameMode.Value());

        // Reopened, the game goes on where it was.
        const QString from = w.txtLocation[0]->Text();
        const QString possessions = w.txtPossession[0]->Text() + w.txtPossession[1]->Text();
        l.prompts().answerMsg(Answer::Yes, QStringLiteral("OK To Save Changes For The Game Against"));
        l.closeWorksheet();
        frmLiveGame &again = l.open(1);
        QCOMPARE(again.txtLocation[0]->Text(), from);
        QCOMPARE(again.txtPossession[0]->Text() + again.txtPossession[1]->Text(), possessions);
        QCOMPARE(again.offenceTeam(), 1);
        QVERIFY(again.grpPlayType[0]->Value());
        closeGame(l, again);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveGame)
#include "tst_livegame.moc"
