#include "liveplays.h"

#include "live/spots.h"
#include "platform/numtext.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Submit: the checks of the described play, the play written into the logs and the event grid,
// and the game situation moved on for the next play.

using namespace liveplays;

class TestLiveSubmit : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each check in its order: its message, title and icon, and whether Submit then ends.
    void checks_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("submitted");
        const QString notFound = QStringLiteral("Player Not Found.  Select Player and press Submit");
        const QString missing = QStringLiteral(
            "Click YES to add the missing player and re-submit or  \rNO to leave blank (play will be entered but stats "
            "won't be recorded)\r\rNote: see Menu Prefs>Check for Offensive Player to turn this check off");
        const QString missingTitle = QStringLiteral("Ball Carrier: Player Missing.  Would you like to fix this Error?");
        QTest::newRow("no play type")
            << "type" << int(Answer::OK)
            << "Select a Play Type from the large buttons on the left (Run, Throw, etc.)\r\rThen select and outcome "
               "and press Submit again"
            << "" << int(Mb::Critical) << false;
        QTest::newRow("no result") << "result" << int(Answer::OK)
                                   << "Please make a selection in the play results box first.  Then press Submit again."
                                   << "" << int(Mb::OK) << false;
        QTest::newRow("yards with no gain") << "yards" << int(Answer::OK) << "Yards do not match play results box"
                                            << "" << int(Mb::Information) << true;
        QTest::newRow("carrier not found") << "carrier" << int(Answer::OK) << notFound + QStringLiteral(" again")
                                           << "Ball Carrier Player Error" << int(Mb::Critical) << false;
        QTest::newRow("carrier missing, fixed") << "missing" << int(Answer::Yes) << missing << missingTitle
                                                << int(Mb::YesNo) << false;
        QTest::newRow("carrier missing, left blank") << "missing" << int(Answer::No) << missing << missingTitle
                                                     << int(Mb::YesNo) << true;
        // Closed with its close box, the question enters nothing: read as No, the play went in
        // without the carrier's stats.
        QTest::newRow("carrier missing, box closed") << "missing" << int(Answer::Cancel) << missing << missingTitle
                                                     << int(Mb::YesNo) << false;
        QTest::newRow("tackler not found") << "tackler" << int(Answer::OK) << notFound << "Defensive Player Error"
                                           << int(Mb::Critical) << false;
    }
    void checks()
    {
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, style);
        QFETCH(bool, submitted);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("33:L"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"));
        w.lblCarriedBy.setCaption(QStringLiteral("Ball Carrier"));
        if (fault == QLatin1String("type"))
            w.grpPlayType[Run]->setValue(false);
        else if (fault == QLatin1String("result"))
            describe(w, Run, {}, QStringLiteral("3"));
        else if (fault == QLatin1String("yards"))
            describe(w, Run, {QStringLiteral("No Gain")}, QStringLiteral("3"));
        else if (fault == QLatin1String("carrier"))
            w.txtBallCarrier.setText(QStringLiteral("22 Not Found"));
        else if (fault == QLatin1String("missing"))
            w.txtBallCarrier.setText(QString());
        else if (fault == QLatin1String("tackler"))
            w.txtTackle[1]->setText(QStringLiteral("52 Not Found"));
        w.Label9[0]->setVisible(true);
        w.Label8.setVisible(false);
        const int rows = w.GridEvents->model().rows();
        const QString log = w.txtHistory[0]->Text();
        l.prompts().clearShown();
        l.prompts().answerMsg(answer, message.left(20));
        submit(w);
        QCOMPARE(l.prompts().pending(), 0);
        const ScriptedPrompts::Shown &shown = l.prompts().shown().first();
        QCOMPARE(shown.text, Asker::normalizeBreaks(message));
        QCOMPARE(shown.title, title.isEmpty() ? Asker::programName() : title);
        QCOMPARE(shown.style, style);
        QCOMPARE(l.f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        QVERIFY(!w.Label9[0]->Visible());
        QVERIFY(w.Label8.Visible());
        QCOMPARE(w.GridEvents->model().rows(), submitted ? rows + 1 : rows);
        QCOMPARE(w.txtHistory[0]->Text() != log, submitted);
        QCOMPARE(w.cmdSubmit[1]->Tag(), submitted ? QStringLiteral("1") : QString());
        QCOMPARE(l.prompts().beeps(), submitted ? 2 : 0);
        closeGame(l, w);
    }

    // An interception or a lost fumble with its player box empty asks as a missing ball
    // carrier does, under the box's caption: Yes, or the box's close box, leaves the play to be
    // completed in that box, No submits it with the box empty. Either way the worksheet stays in
    // front.
    void turnoverWithoutItsPlayer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("answer");
        QTest::newRow("interception, fixed") << int(Pass) << "Intercepted" << "Intercepted" << int(Answer::Yes);
        QTest::newRow("interception, left blank") << int(Pass) << "Intercepted" << "Intercepted" << int(Answer::No);
        QTest::newRow("lost fumble, fixed") << int(Run) << "Fumble/Lost" << "Recovered" << int(Answer::Yes);
        QTest::newRow("lost fumble, left blank") << int(Run) << "Fumble/Lost" << "Recovered" << int(Answer::No);
        QTest::newRow("interception, box closed") << int(Pass) << "Intercepted" << "Intercepted" << int(Answer::Cancel);
    }
    void turnoverWithoutItsPlayer()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QFETCH(int, answer);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        Mainmenu &main = l.f.t.app().mainmenu();
        main.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        situation(w, QStringLiteral("2nd"), QStringLiteral("7"), QStringLiteral("30:L"), QStringLiteral("40:L"));
        w.grpPlayType[size_t(type)]->userClick();
        for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
            if (w.lstPlayResults.List(i) == result)
                w.lstPlayResults.userClick(i);
        QCOMPARE(w.lblTurnover.Caption(), caption);
        w.txtBallCarrier.setText(QStringLiteral("22 Darnell Ortiz"));
        w.txtTackle[0]->setText(QStringLiteral("52 Player"));
        QVERIFY(w.txtTackle[2]->Text().isEmpty());
        const int rows = w.GridEvents->model().rows();
        l.prompts().clearShown();
        l.prompts().answerMsg(answer, QStringLiteral("Click YES to add the missing player"));
        // The window manager may hand the activation to the main window as the box closes.
        l.prompts().whileShown = [&main] { main.activateWindow(); };
        submit(w);
        l.prompts().whileShown = nullptr;
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(l.prompts().shown().size(), 1);
        QCOMPARE(l.prompts().shown().first().title,
                 caption + QStringLiteral(": Player Missing.  Would you like to fix this Error?"));
        QCOMPARE(l.prompts().shown().first().style, int(Mb::YesNo));
        const bool submitted = answer == Answer::No;
        QCOMPARE(w.GridEvents->model().rows() > rows, submitted);
        if (submitted) {
            QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        } else {
            QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
            QCOMPARE(w.lstPlayResults.Tag(), QStringLiteral(":") + result + QStringLiteral(":"));
            QCOMPARE(QApplication::focusWidget(), w.cmbTeam[1]->widget());
            QCOMPARE(w.cmbTeam[1]->Top(), w.txtTackle[2]->Top() + 10);
        }
        closeGame(l, w);
    }

    // Third and four, a run of six: first and ten where the run ended, both lines in their logs
    // and the play's row in the grid; the entry panel is empty for the next play.
    void runForAFirstDown()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("3rd"), QStringLiteral("4"), QStringLiteral("30:L"), QStringLiteral("36:L"));
        describe(w, Run, {QStringLiteral("Gain"), QStringLiteral("1st Down")}, QStringLiteral("6"));
        w.txtTackle[0]->setText(QStringLiteral("52 Andre Lyons"));
        const int rows = w.GridEvents->model().rows();
        const double firstDowns = NumText::Val(w.txtFirstDowns[0]->Text());
        submit(w);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));
        QCOMPARE(NumText::Val(w.txtFirstDowns[0]->Text()), firstDowns + 1);
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("36:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("36:L"));
        QCOMPARE(w.imgSpot.Left(), w.imgBall.Left());
        QVERIFY(firstLine(w.txtHistory[0]->Text()).contains(QStringLiteral(">Rush: yards = 6 >22 Darnell Ortiz")));
        QVERIFY(firstLine(w.txtHistory[1]->Text()).contains(QStringLiteral(">Rush >")));
        QVERIFY(firstLine(w.txtHistory[1]->Text()).contains(QStringLiteral("52 Andre Lyons")));
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);
        const QStringList row = gridRow(w, rows);
        QCOMPARE(row.value(9), QStringLiteral("Rush"));
        QCOMPARE(row.value(10), QStringLiteral("6"));
        QCOMPARE(row.value(6), QStringLiteral("3rd-"));
        QCOMPARE(gridRow(w, 0).value(4), w.lblAbb[0]->Caption());
        QCOMPARE(w.lblNoPlays.Caption(), QStringLiteral("1"));
        QCOMPARE(w.lblTotalYards.Caption(), QStringLiteral("6"));
        QCOMPARE(w.txtYards.Text(), QStringLiteral("0"));
        QVERIFY(w.txtBallCarrier.Text().isEmpty());
        QVERIFY(w.txtTackle[0]->Text().isEmpty());
        QVERIFY(w.lstPlayResults.Tag().isEmpty());
        QCOMPARE(w.lstPlayResults.SelCount(), 0);
        QCOMPARE(w.mediaCommand(), QStringLiteral("Media Start"));
        QCOMPARE(l.prompts().beeps(), 2);
        closeGame(l, w);
    }

    // Each Submit marks the game's changes to be written: the game window's save button then
    // offers that save, so the save that the game window's commands ask for after live scoring
    // (here the export) is the button's own, and the command runs once it is done.
    void submittedPlayLeavesTheGameToSave()
    {
        LiveFixture l;
        QFile::remove(l.path(QStringLiteral("sample.l3")));
        frmLiveGame &w = l.open(3);
        w.mnuSound->setChecked(true);
        w.mnuCheckOff->setChecked(true);
        frmGames &g = *l.games;
        QCOMPARE(g.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("5"));
        submit(w);
        QCOMPARE(l.f.team().flags.GameChangedFlag, QStringLiteral("Y"));
        QCOMPARE(g.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));

        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to end Live Scoring?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        g.cmdNimbulate->userClick();
        QVERIFY(!g.gameModeScoring());
        QCOMPARE(g.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));

        const QString exported = l.path(QStringLiteral("sample 3.gxe"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("You must save game changes first"));
        g.mnuMaxPreps[0]->userClick();
        QVERIFY(!QFile::exists(exported));

        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\rFor The Game Against Central"));
        g.cmdSaveGame.userClick();
        QVERIFY(!l.f.team().flags.gameHoldsChanges());
        l.prompts().answerMsg(Answer::OK, QStringLiteral("file: ") + exported + QStringLiteral("   created successfully"));
        g.mnuMaxPreps[0]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        QVERIFY(QFile::exists(exported));
    }

    // The drive's chart shows on the field picture, and a change of possession clears it.
    void driveChartOnTheFieldPicture()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("36:L"));
        const QImage clean = w.imgField.Picture();
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("6"));
        submit(w);
        QVERIFY(w.imgField.Picture() != clean);
        w.HScroll2SwapTeams.setValue(1);
        w.HScroll2SwapTeams.setValue(1);
        QCOMPARE(w.imgField.Picture(), clean);
        closeGame(l, w);
    }

    // An incomplete pass on second down: third and the same distance, the spots stay.
    void incompletePass()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("2nd"), QStringLiteral("10"), QStringLiteral("40:L"), QStringLiteral("40:L"));
        describe(w, Pass, {QStringLiteral("Incomplete")}, QStringLiteral("0"), QStringLiteral("84 Kevin Shaw"));
        w.txtQB.setText(QStringLiteral("7 Marcus Bell"));
        const int rows = w.GridEvents->model().rows();
        submit(w);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("3rd"));
        QCOMPARE(w.txtToGo.Text().trimmed(), QStringLiteral("10"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("40:L"));
        QVERIFY(firstLine(w.txtHistory[0]->Text()).contains(QStringLiteral(">Pass: yards = 0 >84 Kevin Shaw:QB:7 Marcus Bell")));
        QCOMPARE(gridRow(w, rows).value(11), QStringLiteral("7 Marcus Bell pass incomplete to 84 Kevin Shaw"));
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
        closeGame(l, w);
    }

    // A touchdown sets up the try at the three; the good try closes the scoring drive and sets
    // up the scoring team's kickoff from its own half.
    void touchdownThenTheTry()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.grpDirection[1]->Value());
        situation(w, QStringLiteral("1st"), QStringLiteral("5"), QStringLiteral("5:R"), QStringLiteral("0:R"));
        describe(w, Run, {QStringLiteral("Gain"), QStringLiteral("TouchDown")}, QStringLiteral("5"));
        const int score = int(NumText::Val(w.txtScore[0]->Text()));
        const int rows = w.GridEvents->model().rows();
        submit(w);
        QCOMPARE(int(NumText::Val(w.txtScore[0]->Text())), score + 6);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("3"));
        QVERIFY(w.grpPlayType[ExtraPt]->Value());
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("3:R"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("3:R"));
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);

        frmTeamsOpen *team = LiveTeamWindow(l.f.t.app());
        const int kicked = team ? int(NumText::Val(team->kickedExtraPoint())) : 0;
        const double kickoffLine = NumText::Val(w.grpPlayType[Kickoff]->Tag());
        describe(w, ExtraPt, {QStringLiteral("Good")}, QStringLiteral("0"), QStringLiteral("3 Kicker"));
        submit(w);
        QCOMPARE(int(NumText::Val(w.txtScore[0]->Text())), score + 6 + kicked);
        QCOMPARE(w.GridEvents->model().rows(), rows + 3);
        const QStringList drive = gridRow(w, rows + 2);
        QCOMPARE(drive.value(9), QStringLiteral("TD"));
        QVERIFY(drive.value(11).startsWith(QStringLiteral(" Scoring Drive: ")));
        QVERIFY(firstLine(w.txtHistory[0]->Text()).startsWith(QStringLiteral("#Plays:")));
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QVERIFY(w.lstPlayResults.Selected(0));
        QCOMPARE(w.txtLocation[0]->Text(), w.txtLocation[1]->Text());
        QVERIFY(w.txtLocation[1]->Text().endsWith(QStringLiteral(":L")));
        QCOMPARE(NumText::Val(w.txtLocation[1]->Text()), kickoffLine > 0 ? kickoffLine : 40.0);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));
        closeGame(l, w);
    }

    // A punt hands the ball over: the drive row, the swap of teams, first and ten for the
    // receiving team where the punt came down, and the return preselected.
    void puntChangesPossession()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString receiving = w.lblAbb[1]->Caption();
        situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:R"));
        describe(w, Punt, {QStringLiteral("Punted")}, QStringLiteral("40"), QStringLiteral("9 Punter"));
        const int rows = w.GridEvents->model().rows();
        submit(w);
        QCOMPARE(w.GridEvents->model().rows(), rows + 2);
        QCOMPARE(gridRow(w, rows).value(9), QStringLiteral("Punt"));
        QCOMPARE(gridRow(w, rows + 1).value(9), QStringLiteral("Punted"));
        QVERIFY(gridRow(w, rows + 1).value(11).startsWith(QStringLiteral(" Drive: ")));
        QVERIFY(w.txtHistory[0]->Text().contains(QStringLiteral("#Plays:")));
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        QCOMPARE(w.lblAbb[0]->Caption(), receiving);
        QVERIFY(w.grpDirection[0]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("30:R"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:R"));
        QCOMPARE(w.txtPossession[0]->Tag(), QStringLiteral("1"));
        QVERIFY(w.lstPlayResults.Selected(9));
        QCOMPARE(w.lstPlayResults.List(9), QStringLiteral("Return"));
        QCOMPARE(w.cmbPlay[1]->Text(), QStringLiteral("Return"));
        closeGame(l, w);
    }

    // A kickoff hands the ball over with the return preselected; the return, submitted with the
    // clock running and the clock preference on, stops the clock, leaves first and ten where it
    // ended and the Run button down; the receivers' first play after it counts their possession.
    void kickoffAndReturn()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuStartClock->setChecked(true);
        const QString kicking = w.lblAbb[0]->Caption();
        situation(w, QString(), QString(), QStringLiteral("35:L"), QStringLiteral("5:R"));
        describe(w, Kickoff, {QStringLiteral("Kicked")}, QStringLiteral("60"), QStringLiteral("4 Kicker"));
        submit(w);
        QCOMPARE(w.lblAbb[1]->Caption(), kicking);
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QVERIFY(w.lstPlayResults.Selected(9));
        QCOMPARE(w.cmbPlay[1]->Text(), QStringLiteral("Return"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("5:R"));

        w.cmdClock[0]->userClick();
        QCOMPARE(w.cmdClock[0]->Caption(), QStringLiteral("&Stop"));
        enterSpot(w, 1, QStringLiteral("30:R"));
        describe(w, Kickoff, {QStringLiteral("Return")}, QStringLiteral("25"), QStringLiteral("21 Returner"));
        submit(w);
        QVERIFY(firstLine(w.txtHistory[1]->Text()).contains(QStringLiteral(">Kick Return: yards = 25 >21 Returner:")));
        QCOMPARE(w.cmdClock[0]->Caption(), QStringLiteral("Clock"));
        QVERIFY(w.grpPlayType[Run]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("30:R"));

        const double possessions = NumText::Val(w.txtPossession[0]->Text());
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("3"), QStringLiteral("33 Back"));
        submit(w);
        QCOMPARE(NumText::Val(w.txtPossession[0]->Text()), possessions + 1);
        QVERIFY(w.txtHistory[1]->Text().contains(QStringLiteral("\r\n----- ")));
        closeGame(l, w);
    }

    // A new series that starts on or inside the ten is first and goal: the yards to go are the
    // yards to the goal line, and the first-down line stands on it; outside it is first and ten.
    void firstAndGoal_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("toGo");
        QTest::newRow("run to the 6") << int(Run) << "Gain" << "30:R" << "6:R" << "6";
        QTest::newRow("pass to the 1") << int(Pass) << "Complete" << "40:R" << "1:R" << "1";
        QTest::newRow("run to the 10") << int(Run) << "Gain" << "30:R" << "10:R" << "10";
        QTest::newRow("run to the 11") << int(Run) << "Gain" << "30:R" << "11:R" << "10";
        QTest::newRow("defensive penalty to the 5") << 6 << "Penalty D" << "20:R" << "5:R" << "5";
    }
    void firstAndGoal()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, toGo);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), from, from);
        QVERIFY(!w.grpDirection[0]->Value());
        entry.type(type);
        if (type == Pass)
            entry.qb(QStringLiteral("7"));
        entry.carrier(type == Pass ? QStringLiteral("84") : QStringLiteral("22"));
        entry.ball(to);
        entry.result(result);
        if (type == 6)
            entry.result(QStringLiteral("1st Down"));
        entry.submit();
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), toGo);
        QCOMPARE(w.txtLocation[0]->Text(), to);
        const int line = w.line1stDown.Left() + w.line1stDown.Width() / 2;
        const int goal = int(std::lround(w.fieldLength() * w.twipsPerYard()));
        QCOMPARE(line == goal, NumText::Val(to) <= 10);
        closeGame(l, w);
    }

    // A foul near a goal line costs half the distance to it, so the ball never reaches the goal
    // line: a personal foul by the defence at the 8 leaves first and goal at the 4, a holding by
    // the offence at its own 6 leaves the ball on the 3. Further out the full yards are walked.
    void penaltyHalfTheDistance_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("penalty");
        QTest::addColumn<bool>("firstDown");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("toGo");
        QTest::newRow("personal foul at their 8") << "Penalty D" << "Personal Foul" << true << "8:R" << "4" << "4:R"
                                                  << "1st" << "4";
        QTest::newRow("offside at their 1") << "Penalty D" << "Offsides" << false << "1:R" << "0" << "1:R" << "2nd"
                                            << "1";
        QTest::newRow("holding at own 6") << "Penalty O" << "Holding" << false << "6:L" << "-3" << "3:L" << "2nd"
                                          << "9";
        QTest::newRow("holding at own 25") << "Penalty O" << "Holding" << false << "25:L" << "-10" << "15:L"
                                           << "2nd" << "16";
        QTest::newRow("offside at their 10") << "Penalty D" << "Offsides" << false << "10:R" << "5" << "5:R"
                                             << "2nd" << "1";
        QTest::newRow("false start at own 9") << "Penalty O" << "False Start" << false << "9:L" << "-4" << "5:L"
                                              << "2nd" << "10";
    }
    void penaltyHalfTheDistance()
    {
        QFETCH(QString, side);
        QFETCH(QString, penalty);
        QFETCH(bool, firstDown);
        QFETCH(QString, from);
        QFETCH(QString, yards);
        QFETCH(QString, spot);
        QFETCH(QString, down);
        QFETCH(QString, toGo);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("2nd"), NumText::Val(from) == 1 ? QStringLiteral("1") : QStringLiteral("6"), from, from);
        e.type(6);
        e.result(side);
        if (firstDown)
            e.result(QStringLiteral("1st Down"));
        for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
            if (w.lstPenalty.List(i) == penalty)
                w.lstPenalty.userClick(i);
        QCOMPARE(w.txtYards.Text().trimmed(), yards);
        QCOMPARE(w.txtLocation[1]->Text(), spot);
        if (side == QLatin1String("Penalty O"))
            e.carrier(QStringLiteral("88"));
        else
            e.tackler(QStringLiteral("99"));
        submit(w);
        QCOMPARE(w.txtDown.Text(), down);
        QCOMPARE(w.txtToGo.Text().trimmed(), toGo);
        QCOMPARE(w.txtLocation[0]->Text(), spot);
        const QString log = firstLine(w.txtHistory[side == QLatin1String("Penalty O") ? 0 : 1]->Text());
        QVERIFY2(log.contains((side == QLatin1String("Penalty O") ? QStringLiteral("yards = ") : QStringLiteral("Dyds = "))
                              + yards + QLatin1Char(side == QLatin1String("Penalty O") ? ' ' : ':')),
                 qPrintable(log));
        closeGame(l, w);
    }

    // Offsetting fouls: both sides chosen, the holding's ten yards shown, 0 typed over them and
    // Enter. The ball goes back to the line, so the play logs no gain from the spot to the spot.
    void offsettingPenaltiesNoYards()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("2nd"), QStringLiteral("6"), QStringLiteral("40:L"), QStringLiteral("40:L"));
        e.type(6);
        e.result(QStringLiteral("Penalty O"));
        e.result(QStringLiteral("Penalty D"));
        for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
            if (w.lstPenalty.List(i) == QLatin1String("Holding"))
                w.lstPenalty.userClick(i);
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("-10"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:L"));
        w.txtYards.setText(QStringLiteral("0"));
        int enter = KeyCode::Return;
        w.txtYards_KeyPress(enter);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("40:L"));
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("0"));
        e.carrier(QStringLiteral("88"));
        e.tackler(QStringLiteral("99"));
        submit(w);
        const QString log = firstLine(w.txtHistory[0]->Text());
        QVERIFY2(log.contains(QStringLiteral("yards = 0 >")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral(":From:40:L:To:40:L:")), qPrintable(log));
        QCOMPARE(w.txtDown.Text(), QStringLiteral("2nd"));
        QCOMPARE(w.txtToGo.Text().trimmed(), QStringLiteral("6"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("40:L"));
        closeGame(l, w);
    }

    // After a play with the fouls of both sides, or two fouls of one side, the next play starts
    // on the spot with no yards: a run of 3 typed then reaches 3 yards on.
    void severalPenaltiesThenRun_data()
    {
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QStringList>("penalties");
        QTest::addColumn<QString>("spot");
        QTest::newRow("offsetting") << QStringList{"Penalty O", "Penalty D"} << QStringList{"Holding"} << "30:L";
        QTest::newRow("two fouls by the defence") << QStringList{"Penalty D"} << QStringList{"Holding", "Personal Foul"}
                                                  << "45:R";
    }
    void severalPenaltiesThenRun()
    {
        QFETCH(QStringList, sides);
        QFETCH(QStringList, penalties);
        QFETCH(QString, spot);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("2nd"), QStringLiteral("6"), QStringLiteral("40:L"), QStringLiteral("40:L"));
        e.type(6);
        for (const QString &side : sides)
            e.result(side);
        for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
            if (penalties.contains(w.lstPenalty.List(i)))
                w.lstPenalty.userClick(i);
        QCOMPARE(w.txtLocation[1]->Text(), spot);
        if (sides.contains(QStringLiteral("Penalty O")))
            e.carrier(QStringLiteral("88"));
        e.tackler(QStringLiteral("99"));
        submit(w);
        QCOMPARE(w.txtLocation[0]->Text(), spot);
        QCOMPARE(w.txtLocation[1]->Text(), spot);
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("0"));

        e.type(Run);
        e.carrier(QStringLiteral("22"));
        w.txtYards.setText(QStringLiteral("3"));
        int enter = KeyCode::Return;
        w.txtYards_KeyPress(enter);
        submit(w);
        const QString log = firstLine(w.txtHistory[0]->Text());
        QVERIFY2(log.contains(QStringLiteral("yards = 3 >")), qPrintable(log));
        const int from = spotToFieldPosition(spot, w.fieldLength());
        QCOMPARE(spotToFieldPosition(w.txtLocation[0]->Text(), w.fieldLength()), from + 3);
        closeGame(l, w);
    }

    // A kick or punt return fumbled and recovered by the kicking team: the recovery's return is
    // next, as after any lost fumble (Other, "Fumble Return" and the recoverer), not a run.
    void returnFumbledToTheKickers_data()
    {
        QTest::addColumn<int>("kick");
        QTest::addColumn<QString>("result");
        QTest::newRow("kickoff") << int(Kickoff) << "Kicked";
        QTest::newRow("punt") << int(Punt) << "Punted";
    }
    void returnFumbledToTheKickers()
    {
        QFETCH(int, kick);
        QFETCH(QString, result);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry entry(w);
        const QString kicking = w.lblAbb[0]->Caption();
        situation(w, QStringLiteral("4th"), QStringLiteral("10"), QStringLiteral("35:L"), QStringLiteral("35:L"));
        entry.type(kick);
        entry.carrier(QStringLiteral("3"));
        entry.ball(QStringLiteral("15:R"));
        entry.result(result);
        entry.submit();
        QVERIFY(w.lstPlayResults.Selected(9));
        const double turnovers = NumText::Val(w.txtTurnovers[0]->Text());

        entry.carrier(QStringLiteral("21"));
        entry.ball(QStringLiteral("20:R"));
        entry.result(QStringLiteral("Fumble/Lost"));
        QCOMPARE(w.lblTurnover.Caption(), QStringLiteral("Recovered"));
        entry.tackler(QStringLiteral("52"), 2);
        entry.submit();
        QCOMPARE(w.lblAbb[0]->Caption(), kicking);
        QCOMPARE(NumText::Val(w.txtTurnovers[1]->Text()), turnovers + 1);
        QVERIFY(w.grpPlayType[7]->Value());
        QVERIFY(!w.grpPlayType[Run]->Value());
        QCOMPARE(w.lstPlayResults.List(2), QStringLiteral("Fumble Return"));
        QVERIFY(w.lstPlayResults.Selected(2));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("52 Andre Lyons"));
        QCOMPARE(w.cmbPlay[0]->Text(), QStringLiteral("Fumble Return"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:R"));
        closeGame(l, w);
    }

    // A touchback with the ball left in the field: the box says how to enter it, the ball goes
    // to the receivers' own 20 and no return is asked for.
    void kickoffTouchbackLeftInTheField()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QString(), QString(), QStringLiteral("35:L"), QStringLiteral("40:R"));
        describe(w, Kickoff, {QStringLiteral("Kicked"), QStringLiteral("Touch Back")}, QStringLiteral("25"),
                 QStringLiteral("4 Kicker"));
        // Choosing the touchback put the ball in the end zone; the user drags it back out.
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("0:R"));
        enterSpot(w, 1, QStringLiteral("40:R"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("A Touchback was selected however the ball was not moved"));
        submit(w);
        const auto &boxes = l.prompts().shown();
        QVERIFY(std::any_of(boxes.begin(), boxes.end(), [](const ScriptedPrompts::Shown &box) {
            return box.title == QLatin1String("TouchBack Incorrecly Entered");
        }));
        QVERIFY(w.grpDirection[0]->Value());
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:R"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20:R"));
        QVERIFY(w.grpPlayType[Run]->Value());
        QVERIFY(!w.lstPlayResults.Selected(1));
        QCOMPARE(w.cmbPlay[1]->Text(), QStringLiteral("Select Play"));
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        closeGame(l, w);
    }

    // After a touchdown's try by run or pass, good or short of the goal line, the scoring team
    // kicks off at first and ten: the kickoff's line and its grid row read "1st & 10", as after a
    // kicked extra point. The yards of a try stopped short moved the try's distance on, and the
    // kickoff read "1st & 4".
    void kickoffAfterARunOrPassTry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("good");
        QTest::newRow("run stopped short") << int(Run) << "4:R" << false;
        QTest::newRow("run for two") << int(Run) << "0:R" << true;
        QTest::newRow("pass incomplete") << int(Pass) << "3:R" << false;
        QTest::newRow("pass for two") << int(Pass) << "0:R" << true;
    }
    void kickoffAfterARunOrPassTry()
    {
        QFETCH(int, type);
        QFETCH(QString, to);
        QFETCH(bool, good);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("5"), QStringLiteral("5:R"), QStringLiteral("5:R"));
        e.type(Run);
        e.carrier(QStringLiteral("22"));
        e.ball(QStringLiteral("0:R"));
        e.submit();
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));

        e.type(type);
        if (type == Pass) {
            e.qb(QStringLiteral("7"));
            e.carrier(QStringLiteral("84"));
        } else {
            e.carrier(QStringLiteral("22"));
        }
        e.ball(to);
        if (type == Pass)
            e.result(good ? QStringLiteral("Complete") : QStringLiteral("Incomplete"));
        e.result(QStringLiteral("Extra Point"), good);
        if (type == Run && !good)
            e.result(QStringLiteral("Loss"));
        e.submit();
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));

        e.carrier(QStringLiteral("3"));
        e.ball(QStringLiteral("0:R"));
        e.result(QStringLiteral("Touch Back"));
        e.submit();
        QString kickoff;
        for (const QString &line : w.txtHistory[0]->Text().split(QStringLiteral("\r\n")))
            if (line.contains(QStringLiteral(">Kickoff:")))
                kickoff = line;
        QVERIFY2(kickoff.contains(QStringLiteral(">1st & 10 >Kickoff:")), qPrintable(kickoff));
        closeGame(l, w);
    }

    // A ball lost, or a kick, sets up its return with the return's name in the play box. When the
    // user enters a run or a pass in its place (a ball downed where it was recovered or caught),
    // that play is logged with no play name, not as a return: the scouting reports count it by
    // its play name.
    void playRunInPlaceOfTheReturnHasNoReturnName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("next");
        QTest::newRow("fumble lost, then a run") << int(Run) << "Fumble/Lost" << "Fumble Return" << int(Run);
        QTest::newRow("intercepted, then a pass") << int(Pass) << "Intercepted" << "Interception Return" << int(Pass);
        QTest::newRow("kickoff, then a run") << int(Kickoff) << "Kicked" << "Return" << int(Run);
    }
    void playRunInPlaceOfTheReturnHasNoReturnName()
    {
        QFETCH(int, type);
        QFETCH(QString, result);
        QFETCH(QString, setUp);
        QFETCH(int, next);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        e.type(type);
        if (type == Pass) {
            e.qb(QStringLiteral("7"));
            e.carrier(QStringLiteral("84"));
        } else {
            e.carrier(type == Kickoff ? QStringLiteral("3") : QStringLiteral("22"));
        }
        e.ball(type == Kickoff ? QStringLiteral("10:R") : QStringLiteral("35:L"));
        e.result(result);
        w.txtTackle[2]->setText(QStringLiteral("21"));
        e.submit();
        QCOMPARE(w.cmbPlay[1]->Text(), setUp);

        e.type(next);
        QCOMPARE(w.cmbPlay[1]->Text(), QStringLiteral("Select Play"));
        w.txtBallCarrier.setText(QStringLiteral("30"));
        if (next == Pass)
            w.txtQB.setText(QStringLiteral("12"));
        e.result(next == Pass ? QStringLiteral("Incomplete") : QStringLiteral("No Gain"));
        e.submit();
        const QString line = firstLine(w.txtHistory[1]->Text());
        QVERIFY2(line.contains(QStringLiteral(":Play:Select Play:From:")), qPrintable(line));
        closeGame(l, w);
    }

    // A safety scores two for the defence in its period; a good field goal stops the running clock.
    void safetyAndFieldGoal()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.mnuStartClock->setChecked(true);
        situation(w, QStringLiteral("2nd"), QStringLiteral("10"), QStringLiteral("2:L"), QStringLiteral("0:L"));
        describe(w, Run, {QStringLiteral("Loss"), QStringLiteral("Safety")}, QStringLiteral("-2"));
        submit(w);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtScore[1]->Text(), QStringLiteral("2"));
        QCOMPARE(NumText::Val(w.txtByPeriod[6]->Text()), 2.0); // the opponent's first quarter
        QCOMPARE(NumText::Val(w.txtByPeriod[1]->Text()), 0.0);

        situation(w, QStringLiteral("3rd"), QStringLiteral("10"), QStringLiteral("20:R"), QStringLiteral("20:R"));
        w.cmdClock[0]->userClick();
        describe(w, FieldGoal, {QStringLiteral("Good")}, QStringLiteral("0"), QStringLiteral("3 Kicker"));
        submit(w);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("3"));
        QCOMPARE(w.cmdClock[0]->Caption(), QStringLiteral("Clock"));
        QVERIFY(firstLine(w.txtHistory[0]->Text()).startsWith(QStringLiteral("#Plays:")));
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        closeGame(l, w);
    }

    // The kickoffs after scores are spotted where the last kickoff was kicked from its own half;
    // a free kick from the 20 after a safety, entered as a kickoff, leaves that spot alone.
    void kickoffSpotForTheNextKickoff_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("kept");
        QTest::newRow("kickoff from the 30") << QStringLiteral("30:L") << QStringLiteral("5:R") << true;
        QTest::newRow("free kick from the 20") << QStringLiteral("20:L") << QStringLiteral("30:R") << false;
    }
    void kickoffSpotForTheNextKickoff()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, kept);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString before = w.grpPlayType[Kickoff]->Tag();
        PanelEntry e(w);
        situation(w, QString(), QString(), from, from);
        e.type(Kickoff);
        e.carrier(QStringLiteral("3"));
        e.ball(to);
        submit(w);
        QCOMPARE(w.grpPlayType[Kickoff]->Tag(), kept ? QString::number(int(NumText::Val(from))) : before);
        closeGame(l, w);
    }

    // After a safety the team scored upon keeps the ball for the free kick: the Kickoff button
    // down with "Kicked" chosen, the ball on its own 20, first and ten; the free kick from the 20
    // hands the ball over and leaves the spot of the kickoffs after scores as it was.
    void freeKickAfterASafety_data()
    {
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<QString>("ownSide");
        QTest::newRow("attacking right") << false << QStringLiteral("L");
        QTest::newRow("attacking left") << true << QStringLiteral("R");
    }
    void freeKickAfterASafety()
    {
        QFETCH(bool, attackLeft);
        QFETCH(QString, ownSide);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        if (attackLeft)
            w.grpDirection[0]->userClick();
        QCOMPARE(w.grpDirection[0]->Value(), attackLeft);
        const QString kickoffLine = w.grpPlayType[Kickoff]->Tag();
        PanelEntry e(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("20:") + ownSide,
                  QStringLiteral("20:") + ownSide);
        e.type(Pass);
        e.qb(QStringLiteral("7"));
        e.ball(QStringLiteral("0:") + ownSide);
        e.result(QStringLiteral("Sacked"));
        e.result(QStringLiteral("Safety"));
        e.tackler(QStringLiteral("52"));
        submit(w);
        QCOMPARE(w.txtScore[1]->Text(), QStringLiteral("2"));
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("0"));
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QVERIFY(w.lstPlayResults.Selected(0));
        QCOMPARE(w.lstPlayResults.List(0), QStringLiteral("Kicked"));
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:") + ownSide);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20:") + ownSide);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        QCOMPARE(w.txtToGo.Text(), QStringLiteral("10"));

        const QString otherSide = ownSide == QLatin1String("L") ? QStringLiteral("R") : QStringLiteral("L");
        e.carrier(QStringLiteral("3"));
        e.ball(QStringLiteral("30:") + otherSide);
        QCOMPARE(NumText::Val(w.txtYards.Text()), 50.0);
        submit(w);
        QCOMPARE(firstLine(w.txtHistory[0]->Text()),
                 QStringLiteral("Q1 @ 12:00 >1st & 10 >Kickoff: yards = 50 >3 Sam Whitfield:Play::From:20:") + ownSide
                     + QStringLiteral(":To:30:") + otherSide + QStringLiteral(":Kicked:"));
        QCOMPARE(w.HScroll2SwapTeams.Tag(), QStringLiteral("1"));
        QVERIFY(w.lstPlayResults.Selected(9));
        QCOMPARE(w.grpPlayType[Kickoff]->Tag(), kickoffLine);
        closeGame(l, w);
    }

    // A penalty during the try leaves the try to be run: "pat" stands, the Extra Pt button is
    // down again with the ball where the penalty put it, and no kickoff is set up until the try
    // itself is entered.
    void penaltyDuringTheTry_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("penalty");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("toGo");
        QTest::newRow("false start") << QStringLiteral("Penalty O") << QStringLiteral("False Start")
                                     << QStringLiteral("8:R") << QStringLiteral("8");
        // Half the distance from the 3: the offside does not put the ball in the end zone.
        QTest::newRow("offside") << QStringLiteral("Penalty D") << QStringLiteral("Offsides") << QStringLiteral("2:R")
                                 << QStringLiteral("2");
    }
    void penaltyDuringTheTry()
    {
        QFETCH(QString, side);
        QFETCH(QString, penalty);
        QFETCH(QString, spot);
        QFETCH(QString, toGo);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        PanelEntry e(w);
        situation(w, QStringLiteral("1st"), QStringLiteral("5"), QStringLiteral("5:R"), QStringLiteral("5:R"));
        e.type(Run);
        e.carrier(QStringLiteral("22"));
        e.result(QStringLiteral("TouchDown"));
        submit(w);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        const QString score = w.txtScore[0]->Text();
        const int rows = w.GridEvents->model().rows();

        e.type(6);
        e.result(side);
        for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
            if (w.lstPenalty.List(i) == penalty)
                w.lstPenalty.userClick(i);
        if (side == QLatin1String("Penalty O"))
            e.carrier(QStringLiteral("88"));
        else
            e.tackler(QStringLiteral("99"));
        submit(w);
        QCOMPARE(w.txtDown.Text(), QStringLiteral("pat"));
        QCOMPARE(w.txtToGo.Text(), toGo);
        QCOMPARE(w.txtLocation[0]->Text(), spot);
        QCOMPARE(w.txtLocation[1]->Text(), spot);
        QVERIFY(w.grpPlayType[ExtraPt]->Value());
        QVERIFY(!w.grpPlayType[Kickoff]->Value());
        QCOMPARE(w.txtScore[0]->Text(), score);
        QCOMPARE(w.GridEvents->model().rows(), rows + 1);

        e.carrier(QStringLiteral("3"));
        e.result(QStringLiteral("Good"));
        submit(w);
        QVERIFY(firstLine(w.txtHistory[0]->Text()).startsWith(QStringLiteral("#Plays:")));
        QCOMPARE(gridRow(w, rows + 2).value(9), QStringLiteral("TD"));
        QVERIFY(w.grpPlayType[Kickoff]->Value());
        QCOMPARE(w.txtDown.Text(), QStringLiteral("1st"));
        closeGame(l, w);
    }

    // The sixth Submit after the window opened saves the worksheet, the five before it do not.
    void backupEverySixthPlay()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString path = l.path(QStringLiteral("sample.l1"));
        for (int n = 1; n <= 6; ++n) {
            describe(w, Run, {QStringLiteral("Gain"), QStringLiteral("1st Down")}, QStringLiteral("10"));
            submit(w);
            if (n < 6) {
                QVERIFY(!QFile::exists(path));
                QCOMPARE(w.cmdSubmit[1]->Tag(), QString::number(n));
            }
        }
        QVERIFY(QFile::exists(path));
        QCOMPARE(w.cmdSubmit[1]->Tag(), QStringLiteral("0"));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Game Data Backed Up"));
        QVERIFY(!w.txtStatus.Visible());
        QVERIFY(linesOf(path).contains(QStringLiteral("GRIDLOG [START]")));
        closeGame(l, w);
    }

    // A backup that cannot be written is not reported as made.
    void failedBackupSaysSo()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        const QString path = l.path(QStringLiteral("sample.l1"));
        QVERIFY(QDir().mkpath(path));
        w.cmdSubmit[1]->setTag(QStringLiteral("5"));
        describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("could not be saved to ") + path);
        submit(w);
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(w.cmdSubmit[1]->Tag(), QStringLiteral("0"));
        QVERIFY(w.txtStatus.Text() != QStringLiteral("Game Data Backed Up"));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Game Data Not Backed Up"));
        QVERIFY(QDir(path).removeRecursively());
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveSubmit)
#include "tst_livesubmit.moc"
