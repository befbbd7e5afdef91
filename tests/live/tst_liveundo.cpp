#include "liveplays.h"

#include "platform/numtext.h"

#include <QTest>

// Undo on the worksheet: the newest unposted play or time-out taken back after the user agrees,
// with what the worksheet shows for it.

using namespace liveplays;

namespace {

// What the worksheet shows of the game: both teams' boxes, the periods, the drive, the down and
// distance, the FROM spot, the logs and the grid's rows.
QStringList shown(frmLiveGame &w)
{
    QStringList texts;
    for (size_t c = 0; c < 2; ++c)
        for (auto *boxes : {&w.txtScore, &w.txtPlays, &w.txtPossession, &w.txtFirstDowns, &w.txtTurnovers,
                            &w.txtTimeOuts})
            texts << QString::number(NumText::Val((*boxes)[c]->Text()));
    for (size_t n = 1; n <= 10; ++n)
        texts << QString::number(NumText::Val(w.txtByPeriod[n]->Text()));
    texts << w.lblAbb[0]->Caption() << w.lblNoPlays.Caption() << w.lblTotalYards.Caption() << w.txtDown.Text()
          << w.txtToGo.Text() << w.txtLocation[0]->Text();
    for (size_t k = 0; k < 3; ++k)
        texts << w.txtHistory[k]->Text();
    for (int r = 0; r < w.GridEvents->model().rows(); ++r)
        texts << gridRow(w, r).join(QLatin1Char('|'));
    return texts;
}

void undo(LiveFixture &l, frmLiveGame &w, const QString &line)
{
    l.prompts().answerMsg(Answer::OK, line);
    w.cmdClock[3]->userClick();
    QCOMPARE(l.prompts().shown().last().title, QStringLiteral("OK to UNDO?"));
}

} // namespace

class TestLiveUndo : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A drive to a touchdown and its try, undone twice: the try, then the touchdown, each back
    // to what the worksheet showed before it, and the run's play type pressed again.
    void touchdownAndTryUndone()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("45:L"));
        describe(w, Run, {QStringLiteral("Gain"), QStringLiteral("1st Down")}, QStringLiteral("15"));
        submit(w);
        const QStringList beforeTouchdown = shown(w);
        enterSpot(w, 1, QStringLiteral("0:R"));
        describe(w, Pass, {QStringLiteral("Complete"), QStringLiteral("TouchDown")}, QStringLiteral("55"),
                 QStringLiteral("80 Rice"));
        submit(w);
        const QStringList beforeTry = shown(w);
        QVERIFY(int(NumText::Val(w.txtScore[0]->Text())) >= 6);
        describe(w, ExtraPt, {QStringLiteral("Good")}, QStringLiteral("0"), QStringLiteral("3 Kicker"));
        submit(w);
        QVERIFY(firstLine(w.txtHistory[0]->Text()).startsWith(QStringLiteral("#Plays:")));

        undo(l, w, QStringLiteral("Extra Point: yards = 2.5 >3 Kicker"));
        // Back to the try: "pat" and Extra Pt pressed, so the try taken again leads to the kickoff.
        QCOMPARE(shown(w), beforeTry);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QVERIFY(w.grpPlayType[ExtraPt]->Value());
        describe(w, ExtraPt, {QStringLiteral("Good")}, QStringLiteral("0"), QStringLiteral("3 Kicker"));
        submit(w);
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        undo(l, w, QStringLiteral("Extra Point: yards = 2.5 >3 Kicker"));
        QCOMPARE(shown(w), beforeTry);

        undo(l, w, QStringLiteral("Pass: yards = 55 >80 Rice"));
        QCOMPARE(shown(w), beforeTouchdown);
        QVERIFY(w.grpPlayType[Pass]->Value());
        QCOMPARE(w.lstPlayResults.List(0), QStringLiteral("Incomplete"));
        closeGame(l, w);
    }

    // A run or pass try that reaches the goal line scores its points but is no first down, and
    // taken back it takes none away.
    void conversionTryIsNoFirstDown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("carrier");
        QTest::newRow("pass try") << int(Pass) << "Complete" << "88";
        QTest::newRow("run try") << int(Run) << "Gain" << "22";
    }
    void conversionTryIsNoFirstDown()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, carrier);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("16:R"), QStringLiteral("16:R"));
        entry.type(Run);
        entry.carrier(QStringLiteral("22"));
        entry.ball(QStringLiteral("0:R"));
        entry.submit();
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("3"));
        const QString firstDowns = w.txtFirstDowns[0]->Text();
        const int score = int(NumText::Val(w.txtScore[0]->Text()));

        entry.type(type);
        entry.carrier(carrier);
        entry.ball(QStringLiteral("0:R"));
        entry.result(result);
        entry.result(QStringLiteral("Extra Point"));
        entry.submit();
        QCOMPARE(int(NumText::Val(w.txtScore[0]->Text())), score + 2);
        QCOMPARE(w.txtFirstDowns[0]->Text(), firstDowns);

        undo(l, w, QStringLiteral("yards = 3 >"));
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.txtFirstDowns[0]->Text(), firstDowns);
        closeGame(l, w);
    }

    // A good field goal or a penalty undone, the next play begun on Run: the situation before
    // it, and its own play type pressed again, to be entered anew.
    void kickOrPenaltyUndonePressesItsType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("line");
        QTest::newRow("field goal") << int(FieldGoal) << "Good" << "0" << ">Field Goal";
        QTest::newRow("penalty on the offence") << 6 << "Penalty O" << "-5" << ">Penalty O";
        QTest::newRow("penalty on the defence") << 6 << "Penalty D" << "5" << ">Penalty D";
    }
    void kickOrPenaltyUndonePressesItsType()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, yards);
        QFETCH(QString, line);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        submit(w);
        situation(w, QStringLiteral("4th"), QStringLiteral("6"), QStringLiteral("20:R"), QStringLiteral("20:R"));
        const QStringList before = shown(w);
        describe(w, type, {result}, yards, QStringLiteral("3 Sam Whitfield"));
        submit(w);
        // The next play begun on another type before the user thinks better of it.
        PanelEntry(w).type(Run);
        undo(l, w, line);
        QCOMPARE(shown(w), before);
        QVERIFY(w.grpPlayType[size_t(type)]->Value());
        QVERIFY(!w.grpPlayType[Run]->Value());
        closeGame(l, w);
    }

    // A punt undone: the teams swapped back, the drive and the situation before the punt, the
    // punt pressed with "Punted" chosen; the next play opens no new possession.
    void puntUndoneSwapsBack()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("3rd"), QStringLiteral("4"), QStringLiteral("25:L"), QStringLiteral("27:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("2"));
        submit(w);
        situation(w, QStringLiteral("4th"), QStringLiteral("2"), QStringLiteral("27:L"), QStringLiteral("33:R"));
        const QStringList beforePunt = shown(w);
        describe(w, Punt, {QStringLiteral("Punted")}, QStringLiteral("40"), QStringLiteral("9 Punter"));
        submit(w);
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));

        undo(l, w, QStringLiteral(">Punt: yards = 40 >9 Punter"));
        QCOMPARE(shown(w), beforePunt);
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
        QVERIFY(w.grpPlayType[Punt]->Value());
        QVERIFY(w.lstPlayResults.Selected(0));
        QVERIFY(!w.lstPlayResults.Selected(9));
        QVERIFY(!w.pctStats[2]->Visible());
        QCOMPARE(w.txtPossession[0]->Tag(), QString());

        const QString possessions = w.txtPossession[0]->Text();
        describe(w, Run, {QStringLiteral("Gain"), QStringLiteral("1st Down")}, QStringLiteral("3"));
        submit(w);
        QCOMPARE(w.txtPossession[0]->Text(), possessions);
        closeGame(l, w);
    }

    // A time-out undone: the time-out back with its team and its row gone, the drive untouched.
    void timeOutUndone()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("2nd"), QStringLiteral("6"), QStringLiteral("30:L"), QStringLiteral("34:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        submit(w);
        const QStringList before = shown(w);
        const QString abbrev = w.lblAbb[1]->Caption();
        w.cmdTOL[1]->userClick();
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("2"));
        undo(l, w, QStringLiteral("Timeout:0>") + abbrev + QStringLiteral("#1"));
        QCOMPARE(shown(w), before);
        closeGame(l, w);
    }

    // A time-out undone after a period began: the second half's three time-outs already hold the
    // first half's, so one called before the half is not given back a second time; later ones are.
    void timeOutUndoneAfterAPeriodChange_data()
    {
        QTest::addColumn<int>("calledIn");
        QTest::addColumn<int>("undoneIn");
        QTest::addColumn<QString>("left"); // the calling team's time-outs after the undo
        QTest::newRow("2nd quarter, undone in the 3rd") << 2 << 3 << "3";
        QTest::newRow("2nd quarter, undone in the 4th") << 2 << 4 << "3";
        QTest::newRow("3rd quarter, undone in the 4th") << 3 << 4 << "3";
        QTest::newRow("1st quarter, undone in the 2nd") << 1 << 2 << "3";
        QTest::newRow("4th quarter, undone in overtime") << 4 << 5 << "4";
    }
    void timeOutUndoneAfterAPeriodChange()
    {
        QFETCH(int, calledIn);
        QFETCH(int, undoneIn);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const auto period = [&](int q) {
            if (q == 1)
                return;
            l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
            l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
            w.GroupQuarter[size_t(q)]->setValue(true);
        };
        situation(w, QStringLiteral("2nd"), QStringLiteral("6"), QStringLiteral("30:L"), QStringLiteral("34:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        submit(w);
        for (int q = 2; q <= calledIn; ++q)
            period(q);
        w.cmdTOL[1]->userClick();
        QCOMPARE(w.txtTimeOuts[1]->Text(), QStringLiteral("2"));
        for (int q = calledIn + 1; q <= undoneIn; ++q)
            period(q);
        const int rows = w.GridEvents->model().rows();
        undo(l, w, QStringLiteral("Timeout:0>") + w.lblAbb[1]->Caption() + QStringLiteral("#1"));
        QTEST(w.txtTimeOuts[1]->Text(), "left");
        QCOMPARE(w.txtTimeOuts[0]->Text(), undoneIn == 5 ? QStringLiteral("4") : QStringLiteral("3"));
        QCOMPARE(w.GridEvents->model().rows(), rows - 1);
        QVERIFY(!w.txtHistory[0]->Text().contains(QLatin1String("Timeout:")));
        closeGame(l, w);
    }

    // The grid's columns fit their widest texts as plays are added, and narrow again when the
    // play with the widest text is undone.
    void columnsFitTheirTexts()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        GridModel &grid = w.GridEvents->model();
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), QStringLiteral("22 Al"));
        submit(w);
        const int narrow = grid.colWidth(11);
        const QString wide = QStringLiteral("22 Alexander Bartholomew Montgomery-Wellington the Third");
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), wide);
        submit(w);
        const int rows = grid.rows();
        QVERIFY(grid.colWidth(11) > narrow);
        for (int c = 0; c < grid.cols(); ++c)
            for (int r = 0; r < rows; ++r)
                QVERIFY2(grid.colWidth(c) >= w.GridEvents->cellWidthTwips(grid.textMatrix(r, c)),
                         qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(c)));
        undo(l, w, wide);
        QCOMPARE(grid.colWidth(11), narrow);
        closeGame(l, w);
    }

    // Nothing unposted: the box says so and nothing changes; a Cancel keeps the play.
    void nothingToUndoAndCancel()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QStringList fresh = shown(w);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Can't undo past the end of the Unposted Log."));
        w.cmdClock[3]->userClick();
        QCOMPARE(l.prompts().shown().last().title, QStringLiteral("End of Undo"));
        QCOMPARE(shown(w), fresh);

        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        submit(w);
        const QStringList played = shown(w);
        l.prompts().answerMsg(Answer::Cancel, QStringLiteral("Rush: yards = 4"));
        w.cmdClock[3]->userClick();
        QCOMPARE(shown(w), played);
        closeGame(l, w);
    }

    // A return taken back is set up again as the kick left it: "Return" in the Play box after a
    // kickoff or a punt, the box empty after a missed field goal. The return entered again logs,
    // and shows in the grid, what it did the first time.
    void kickReturnEnteredAgain_data()
    {
        QTest::addColumn<int>("kick");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("landed");
        QTest::addColumn<QString>("returnedTo");
        QTest::addColumn<QString>("play");
        QTest::newRow("kickoff") << int(Kickoff) << QString() << "35:L" << "20:R" << "35:R" << "Return";
        QTest::newRow("punt") << int(Punt) << "4th" << "30:L" << "30:R" << "40:R" << "Return";
        QTest::newRow("missed field goal") << int(FieldGoal) << "4th" << "25:R" << "25:R" << "40:R" << "";
    }
    void kickReturnEnteredAgain()
    {
        QFETCH(int, kick);
        QFETCH(QString, down);
        QFETCH(QString, from);
        QFETCH(QString, landed);
        QFETCH(QString, returnedTo);
        QFETCH(QString, play);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, down, down.isEmpty() ? QString() : QStringLiteral("10"), from, from);
        e.type(kick);
        e.carrier(QStringLiteral("3"));
        e.ball(landed);
        if (kick == FieldGoal)
            e.result(QStringLiteral("Missed"));
        e.submit();
        ComboBox &playBox = *w.cmbPlay[1];
        QCOMPARE(playBox.Text(), play);
        const auto enterReturn = [&] {
            e.carrier(QStringLiteral("21"));
            if (kick == FieldGoal) {
                e.result(QStringLiteral("Attempted"), false);
                e.result(QStringLiteral("Return"));
            }
            e.ball(returnedTo);
            e.tackler(QStringLiteral("24"));
            e.submit();
        };
        enterReturn();
        const QStringList returned = shown(w);
        const QString line = firstLine(w.txtHistory[1]->Text());
        QVERIFY2(line.contains(QStringLiteral(":Play:") + play + QStringLiteral(":From:")), qPrintable(line));

        undo(l, w, line);
        QVERIFY(w.grpPlayType[size_t(kick)]->Value());
        QVERIFY(w.lstPlayResults.Selected(9));
        QCOMPARE(playBox.Text(), play);
        enterReturn();
        QCOMPARE(shown(w), returned);
        closeGame(l, w);
    }

    // The receivers' possession begins with their first play after the return. Taken back as far
    // as the return (or a time-out before that play) and entered again, the possession is counted
    // again: the same count, possession rule and grid rows as the first time.
    void possessionCountedAgain_data()
    {
        QTest::addColumn<bool>("timeOut");
        QTest::newRow("return, then a run") << false;
        QTest::newRow("return, a time-out, then a run") << true;
    }
    void possessionCountedAgain()
    {
        QFETCH(bool, timeOut);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QString(), QString(), QStringLiteral("35:L"), QStringLiteral("35:L"));
        e.type(Kickoff);
        e.carrier(QStringLiteral("3"));
        e.ball(QStringLiteral("20:R"));
        e.submit();
        const QStringList kicked = shown(w);
        const auto receive = [&] {
            e.carrier(QStringLiteral("21"));
            e.ball(QStringLiteral("35:R"));
            e.tackler(QStringLiteral("24"));
            e.submit();
            if (timeOut)
                w.cmdTOL[0]->userClick();
            e.type(Run);
            e.carrier(QStringLiteral("21"));
            e.ball(QStringLiteral("39:R"));
            e.result(QStringLiteral("Gain"));
            e.submit();
        };
        receive();
        const QStringList first = shown(w);
        QCOMPARE(w.txtPossession[0]->Text(), QStringLiteral("1"));

        const int entries = timeOut ? 3 : 2;
        for (int i = 0; i < entries; ++i)
            undo(l, w, QString());
        QCOMPARE(shown(w), kicked);
        receive();
        QCOMPARE(w.txtPossession[0]->Text(), QStringLiteral("1"));
        QCOMPARE(shown(w), first);
        closeGame(l, w);
    }

    // A punt or a turnover taken back leaves no return to enter: the receivers' Play box no
    // longer reads the return it was set up with, so when they next have the ball (here the user
    // hands it over) their first run names no play rather than "Return" or "Interception Return".
    void undoneKickLeavesNoReturnBehind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("returnText");
        QTest::newRow("punt") << int(Punt) << "Punted" << "Return";
        QTest::newRow("interception") << int(Pass) << "Intercepted" << "Interception Return";
        QTest::newRow("fumble lost") << int(Run) << "Fumble/Lost" << "Fumble Return";
    }
    void undoneKickLeavesNoReturnBehind()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, returnText);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        e.type(type);
        if (type == Pass)
            e.qb(QStringLiteral("7"));
        e.carrier(type == Punt ? QStringLiteral("3") : type == Pass ? QStringLiteral("84") : QStringLiteral("22"));
        e.ball(QStringLiteral("35:R"));
        if (type != Punt) {
            e.result(result);
            e.tackler(QStringLiteral("21"), 2);
        }
        e.submit();
        QCOMPARE(w.cmbPlay[1]->Text(), returnText);
        undo(l, w, QString());
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));

        w.HScroll2SwapTeams.userStepDown();
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        e.type(Pass);
        e.type(Run);
        QCOMPARE(w.cmbPlay[1]->Text(), QStringLiteral("Select Play"));
        e.carrier(QStringLiteral("21"));
        e.ball(QStringLiteral("33:L"));
        e.result(QStringLiteral("Gain"));
        e.submit();
        const QString line = firstLine(w.txtHistory[1]->Text());
        QVERIFY2(line.contains(QStringLiteral(":Play:Select Play:From:")), qPrintable(line));
        closeGame(l, w);
    }

    // A kick taken back and entered again logs the play it logged the first time, whatever the
    // button's press writes into the Play box: the try and the kickoff that follow a score name
    // none, the opening kickoff names "Kickoff". So the grid row, and the play reports made from
    // it, are those of the first entry.
    void kickEnteredAgainNamesTheSamePlay_data()
    {
        QTest::addColumn<QString>("kick");
        QTest::newRow("opening kickoff") << "opening kickoff";
        QTest::newRow("try after a touchdown") << "try";
        QTest::newRow("kickoff after the try") << "kickoff";
    }
    void kickEnteredAgainNamesTheSamePlay()
    {
        QFETCH(QString, kick);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuTabletMode[1]->setChecked(false);
        PanelEntry e(w);
        const auto enterKick = [&] {
            if (kick == QLatin1String("try")) {
                e.carrier(QStringLiteral("3"));
                e.result(QStringLiteral("Good"));
            } else {
                e.carrier(QStringLiteral("3"));
                e.ball(QStringLiteral("15:R"));
            }
            e.submit();
        };
        if (kick != QLatin1String("opening kickoff")) {
            situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("20:R"), QStringLiteral("20:R"));
            e.type(Run);
            e.carrier(QStringLiteral("22"));
            e.ball(QStringLiteral("0:R"));
            e.result(QStringLiteral("TouchDown"));
            e.submit();
            QVERIFY(w.grpPlayType[ExtraPt]->Value());
        }
        if (kick == QLatin1String("kickoff")) {
            e.carrier(QStringLiteral("3"));
            e.result(QStringLiteral("Good"));
            e.submit();
        }
        QVERIFY(w.grpPlayType[kick == QLatin1String("try") ? ExtraPt : Kickoff]->Value());
        // The kick's own line from its call on, and the Play cell of every grid row.
        const auto logged = [&w] {
            QStringList texts;
            for (const QString &line : w.txtHistory[0]->Text().split(QStringLiteral("\r\n")))
                if (line.contains(QStringLiteral(":From:"))) {
                    texts << line.section(QLatin1Char('>'), 2);
                    break;
                }
            for (int r = 1; r < w.GridEvents->model().rows(); ++r)
                texts << w.GridEvents->model().textMatrix(r, 13);
            return texts;
        };
        enterKick();
        const QStringList first = logged();
        QVERIFY2(first.first().contains(kick == QLatin1String("opening kickoff") ? QStringLiteral(":Play:Kickoff:")
                                                                               : QStringLiteral(":Play::")),
                 qPrintable(first.first()));
        undo(l, w, QString());
        enterKick();
        QCOMPARE(logged(), first);
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveUndo)
#include "tst_liveundo.moc"
