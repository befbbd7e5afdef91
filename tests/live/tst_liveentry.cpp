#include "liveplays.h"

#include "platform/numtext.h"

#include <QTest>

// The entry panel: play types, the result and penalty reactions, the yards box, the roster lists
// and the keypad, as the user works them.

using namespace liveplays;

namespace {

QStringList chosen(const ListBox &list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i))
            items << list.List(i);
    return items;
}

void choose(frmLiveGame &w, const QString &result, bool on = true)
{
    for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
        if (w.lstPlayResults.List(i) == result) {
            w.lstPlayResults.setSelected(i, on);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no result ") + result));
}

void press(frmLiveGame &w, int type)
{
    w.grpPlayType_MouseMove(type);
    w.grpPlayType[size_t(type)]->userClick();
}

// The clock running, as after the user started it.
void runClock(frmLiveGame &w)
{
    w.mnuStartClock->setChecked(true);
    if (w.clockStopped())
        w.cmdClock[0]->userClick();
}

} // namespace

class TestLiveEntry : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each play type sets its list, captions, play text and tips up; the kicks start with their
    // first result chosen; clicking the type that is down clears the panel.
    void playTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("tackler");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("run") << 0 << 14 << "Ball Carrier" << "Tackled by" << "Select Play" << QStringList();
        QTest::newRow("pass") << 1 << 15 << "Receiver" << "Tackled by" << "Select Play" << QStringList();
        QTest::newRow("punt") << 2 << 16 << "Punter" << "" << "Punt" << QStringList{"Punted"};
        QTest::newRow("kickoff") << 3 << 10 << "Kicker" << "" << "Kickoff" << QStringList{"Kicked"};
        QTest::newRow("field goal") << 4 << 10 << "Kicker" << "Tackled by" << "Field Goal"
                                    << QStringList{"Attempted"};
        // The first result's reaction sets the captions over the type's.
        QTest::newRow("extra point") << 5 << 6 << "Kicker" << "Tackled by" << "Extra Point"
                                     << QStringList{"Attempted"};
        QTest::newRow("penalty") << 6 << 3 << "Penalty on" << "" << "Punt" << QStringList();
        // Other keeps the carrier's caption of the type before it.
        QTest::newRow("other") << 7 << 10 << "Ball Carrier" << "" << "Punt" << QStringList();
    }
    void playTypes()
    {
        QFETCH(int, type);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.cmbPlay[0]->setText(QStringLiteral("Punt"));
        press(w, type == 0 ? 1 : 0);
        press(w, type);
        QVERIFY(w.grpPlayType[size_t(type)]->Value());
        QTEST(w.lstPlayResults.ListCount(), "count");
        QTEST(w.lblCarriedBy.Caption(), "carrier");
        QTEST(w.lblTackle1.Caption(), "tackler");
        QTEST(chosen(w.lstPlayResults), "first");
        if (type >= 2 && type <= 5)
            QTEST(w.cmbPlay[0]->Text(), "play");
        QVERIFY(w.txtStatus.Text().startsWith(QStringLiteral("1. Select")));
        static const char *const words[8] = {"Run", "Pass", "Punt", "Kickoff", "Field Goal", "Extra Pt", "Penalty",
                                             "Other"};
        QCOMPARE(w.lblPlayType.Caption(), QString::fromLatin1(words[type]));

        press(w, type);
        QCOMPARE(w.playTypeDown(), -1);
        QCOMPARE(w.lblPlayType.Caption(), QStringLiteral(" "));
        QVERIFY(!w.lstPlayResults.Visible());
        QCOMPARE(w.lblCarriedBy.Caption(), QString());
        closeGame(l, w);
    }

    // Run over a play left from a kick takes "Select Play", over a play name keeps it; the run
    // list has its empty fifth item; a press from code with "-1" written first releases the
    // other type quietly; a penalty stops the running clock; with the tips off the box gets
    // the short text.
    void playTypeDetails()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        w.cmbPlay[0]->setText(QStringLiteral("Sweep Left"));
        press(w, 0);
        QCOMPARE(w.cmbPlay[0]->Text(), QStringLiteral("Sweep Left"));
        QCOMPARE(w.lstPlayResults.List(4), QString());
        QCOMPARE(w.lstPlayResults.List(5), QStringLiteral("Sacked"));

        w.grpPlayType[0]->setTag(QStringLiteral("-1"));
        w.grpPlayType[1]->setValue(true);
        QCOMPARE(w.lblCarriedBy.Caption(), QStringLiteral("Receiver"));
        QCOMPARE(w.lstPlayResults.List(0), QStringLiteral("Incomplete"));

        runClock(w);
        QVERIFY(!w.clockStopped());
        press(w, 6);
        QVERIFY(w.clockStopped());

        w.mnuStatus->setChecked(false);
        press(w, 7);
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("Select Options\r\nPress [Submit]"));
        closeGame(l, w);
    }

    // The result reaction: the tag in list order, the captions, the spots and the rules that
    // choose or clear other results.
    void results_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("tackler");
        QTest::newRow("dropped brings incomplete") << 1 << QStringList{"Dropped"}
                                                   << QStringList{"Incomplete", "Dropped"} << ":Incomplete:Dropped:"
                                                   << "Receiver" << "Tackled by";
        QTest::newRow("no gain clears gain, first down, touchdown")
            << 0 << QStringList{"Gain", "1st Down", "TouchDown", "No Gain"} << QStringList{"No Gain"} << ":No Gain:"
            << "Ball Carrier" << "Tackled by";
        QTest::newRow("good brings attempted back") << 4 << QStringList{"-Attempted", "Good"}
                                                    << QStringList{"Attempted", "Good"} << ":Attempted:Good:"
                                                    << "Kicker" << "Tackled by";
        QTest::newRow("sacked") << 1 << QStringList{"Sacked"} << QStringList{"Sacked"} << ":Sacked:" << "Receiver"
                                << "Sacked by";
        QTest::newRow("intercepted clears the completion")
            << 1 << QStringList{"Complete", "1st Down", "Intercepted"} << QStringList{"Intercepted"}
            << ":Intercepted:" << "Receiver" << "Tackled by";
        QTest::newRow("fumble lost clears the first down")
            << 0 << QStringList{"Gain", "1st Down", "Fumble/Lost"} << QStringList{"Gain", "Fumble/Lost"}
            << ":Gain:Fumble/Lost:" << "Ball Carrier" << "Tackled by";
        QTest::newRow("return after a cleared kick") << 2 << QStringList{"-Punted", "Return"}
                                                     << QStringList{"Return"} << ":Return:" << "Returned by"
                                                     << "Tackled by";
        QTest::newRow("penalty on the defence") << 6 << QStringList{"Penalty D"} << QStringList{"Penalty D"}
                                                << ":Penalty D:" << "" << "Penalty on";
        QTest::newRow("blocked field goal") << 4 << QStringList{"Blocked"} << QStringList{"Attempted", "Blocked"}
                                            << ":Attempted:Blocked:" << "Kicker" << "Blocked by";
    }
    void results()
    {
        QFETCH(int, type);
        QFETCH(QStringList, clicks);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        press(w, type);
        for (const QString &click : clicks)
            click.startsWith('-') ? choose(w, click.mid(1), false) : choose(w, click);
        QTEST(chosen(w.lstPlayResults), "chosen");
        QTEST(w.lstPlayResults.Tag(), "tag");
        QTEST(w.lblCarriedBy.Caption(), "carrier");
        QTEST(w.lblTackle1.Caption(), "tackler");
        closeGame(l, w);
    }

    // The spots and boxes the results move: an incomplete pass puts the ball back on the spot, a
    // touchdown into the attacked end zone; a kneel takes the passer; a kick and its return
    // together are refused with a message, a fake explains itself.
    void resultsMoveThings()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        situation(w, QStringLiteral("2nd"), QStringLiteral("6"), QStringLiteral("30:L"), QStringLiteral("38:L"));
        press(w, 1);
        choose(w, QStringLiteral("Incomplete"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:L"));
        QCOMPARE(w.imgBall.Left(), w.imgSpot.Left());

        press(w, 0);
        w.grpDirection[0]->userClick();
        choose(w, QStringLiteral("TouchDown"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("0:L"));

        choose(w, QStringLiteral("TouchDown"), false);
        w.txtQB.setText(QStringLiteral("7 Marcus Bell"));
        w.txtBallCarrier.setText(QString());
        choose(w, QStringLiteral("Kneel"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("7 Marcus Bell"));

        press(w, 2);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("You must select Kicked or Punted first"));
        choose(w, QStringLiteral("Return"));
        QVERIFY(w.pctStats[2]->Visible());
        QCOMPARE(w.lblCarriedBy.Caption(), QStringLiteral("Returned by"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("For Fakes press Submit"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Please uncheck either Kicked (Punted) or Return"));
        choose(w, QStringLiteral("Fake"));
        QCOMPARE(l.prompts().pending(), 0);
        closeGame(l, w);
    }

    // A penalty's yards from the table, with the sign of the side penalised, walk TO from FROM;
    // the later penalty in the list decides; an unknown one empties the yards and leaves TO.
    void penalties_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QStringList>("penalties");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("tag");
        QTest::newRow("holding on the offence") << "Penalty O" << QStringList{"Holding"} << "-10" << "20:L"
                                                << "Holding:";
        QTest::newRow("holding on the defence") << "Penalty D" << QStringList{"Holding"} << " 10" << "40:L"
                                                << "Holding:";
        QTest::newRow("the later one decides") << "Penalty D" << QStringList{"Holding", "Personal Foul"} << " 15"
                                               << "45:L" << "Holding:Personal Foul:";
        QTest::newRow("unknown penalty") << "Penalty D" << QStringList{"Other"} << "" << "33:L" << "Other:";
    }
    void penalties()
    {
        QFETCH(QString, side);
        QFETCH(QStringList, penalties);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        QVERIFY(w.grpDirection[1]->Value());
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("33:L"));
        press(w, 6);
        choose(w, side);
        QVERIFY(w.lstPenalty.Visible());
        for (int i = 0; i < w.lstPenalty.ListCount(); ++i)
            if (penalties.contains(w.lstPenalty.List(i)))
                w.lstPenalty.setSelected(i, true);
        QTEST(w.txtYards.Text(), "yards");
        QTEST(w.txtLocation[1]->Text(), "to");
        QTEST(w.lstPenalty.Tag(), "tag");
        choose(w, side, false);
        QVERIFY(!w.lstPenalty.Visible());
        QTEST(w.lstPenalty.Tag(), "tag");
        closeGame(l, w);
    }

    // The yards box chooses results: a gain and the first down by the distance, a touchdown or
    // on the try the extra point in the end zone, a sack for a loss, no gain at 0; Enter walks
    // TO from where it stands by the whole yards typed.
    void yards_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("ten yards for a first down") << 0 << "1st" << "40:L" << QStringList{"Gain", "1st Down"};
        QTest::newRow("nine yards") << 0 << "1st" << "39:L" << QStringList{"Gain"};
        QTest::newRow("pass into the end zone") << 1 << "2nd" << "0:R"
                                                << QStringList{"Complete", "1st Down", "TouchDown"};
        QTest::newRow("the try") << 1 << "pat" << "0:R" << QStringList{"Complete", "Extra Point"};
        QTest::newRow("pass for a loss") << 1 << "1st" << "23:L" << QStringList{"Sacked"};
        QTest::newRow("run back to the line") << 0 << "1st" << "30:L" << QStringList{"No Gain"};
    }
    void yards()
    {
        QFETCH(int, type);
        QFETCH(QString, down);
        QFETCH(QString, to);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        press(w, type);
        situation(w, down, QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("32:L"));
        enterSpot(w, 1, to);
        QTEST(chosen(w.lstPlayResults), "chosen");
        closeGame(l, w);
    }
    void yardsWalk_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::newRow("five more") << "5" << "38:L";
        QTest::newRow("half to even down") << "2.5" << "35:L";
        QTest::newRow("half to even up") << "3.5" << "37:L";
        QTest::newRow("back") << "-4" << "29:L";
    }
    void yardsWalk()
    {
        QFETCH(QString, typed);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        press(w, 0);
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("33:L"));
        w.txtYards.setText(typed);
        int enter = KeyCode::Return;
        w.txtYards_KeyPress(enter);
        QTEST(w.txtLocation[1]->Text(), "to");
        closeGame(l, w);
    }

    // Roster lookups: one digit finds that number and not one beginning with it, a missing
    // number says so, names are found in any case; a name that would break the log is refused
    // at the add prompt; the quarterback is remembered per team.
    void rosters()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        press(w, 0);
        ComboBox &opponents = *w.cmbTeam[1];
        w.txtTackle[0]->SetFocus();
        w.openRosterOver(*w.txtTackle[0], 3);
        QCOMPARE(opponents.Tag(), QStringLiteral("3"));
        for (const auto &[typed, found] : {std::pair{"7", "7 Player"}, std::pair{"71", "71 Player"},
                                           std::pair{"opp", "Opponents"}, std::pair{"142", "142 Not Found"}}) {
            opponents.setText(QString::fromLatin1(typed));
            int enter = KeyCode::Return;
            w.cmbTeam_KeyPress(1, enter);
            QCOMPARE(w.txtTackle[0]->Text(), QString::fromLatin1(found));
        }

        ComboBox &own = *w.cmbTeam[0];
        w.openRosterOver(w.txtBallCarrier, 1);
        const int count = own.ListCount();
        l.prompts().answerInput(QStringLiteral("12 Lee: Jr"), QStringLiteral("Format (## Player Name)"));
        l.prompts().answerMsg(Answer::OK, QStringLiteral("cannot hold any of the characters"));
        own.userChoose(own.ListCount() - 1);
        QCOMPARE(own.ListCount(), count);
        l.prompts().answerInput(QStringLiteral("12 Lee Young"), QStringLiteral("Format (## Player Name)"));
        own.userChoose(own.ListCount() - 1);
        QCOMPARE(own.List(own.ListCount() - 1), QStringLiteral("12 Lee Young"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("12 Lee Young"));

        w.txtBallCarrier.setText(QStringLiteral("22 Darnell:\tOrtiz"));
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 DarnellOrtiz"));
        w.txtQB.setText(QStringLiteral("7 Marcus Bell"));
        w.HScroll2SwapTeams.setValue(1);
        w.txtQB.setText(QStringLiteral("11 Opp Passer"));
        w.HScroll2SwapTeams.setValue(1);
        QCOMPARE(w.txtQB.Text(), QStringLiteral("7 Marcus Bell"));
        w.HScroll2SwapTeams.setValue(1);
        QCOMPARE(w.txtQB.Text(), QStringLiteral("11 Opp Passer"));
        closeGame(l, w);
    }

    // The shortcut keys: Alt with a letter presses a play type and every Alt key is swallowed;
    // plain letters on the clock button choose the types, S asks to post.
    void keys()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        for (const auto &[key, shift, type] : {std::tuple{'T', 4, 1}, std::tuple{'Q', 4, 1}, std::tuple{'K', 2, 3},
                                               std::tuple{'R', 6, 3}, std::tuple{'R', 1, 3}}) {
            int code = key;
            w.cmbTeam_KeyDown(0, code, shift);
            QCOMPARE(w.playTypeDown(), type);
            QCOMPARE(code, shift == 4 || shift == 2 ? 0 : int(key));
        }
        for (const auto &[key, type] : {std::pair{'R', 0}, std::pair{'P', 1}, std::pair{'U', 2}, std::pair{'H', 7}}) {
            int code = key;
            w.cmdClock_KeyDown(code, 0);
            QCOMPARE(w.playTypeDown(), type);
        }
        l.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to Post Stats?"));
        int s = 'S';
        w.cmdClock_KeyDown(s, 0);
        QCOMPARE(l.prompts().pending(), 0);
        closeGame(l, w);
    }

    // The keypad: a spot by side and two digits, yards with their sign walking TO, a roster
    // number, and the clock's seconds (above 59 they are 00; Enter before a digit keeps them).
    void keypad()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        press(w, 0);
        QVERIFY(w.tabletMode());
        situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("30:L"));
        const auto keys = [&](std::initializer_list<int> pressed) {
            for (int key : pressed)
                w.cmdKeys[key]->userClick();
        };

        w.txtLocation_Click(1);
        keys({1, '2', '5'});
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("25:R"));
        QVERIFY(!w.pctKeybrd.Visible());

        // Two digits typed into the box before it was tapped: a side key completes the entry.
        w.txtLocation[0]->setText(QStringLiteral("45"));
        w.txtLocation_Click(0);
        QVERIFY(w.pctKeybrd.Visible());
        keys({0});
        QVERIFY(!w.pctKeybrd.Visible());
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("45:L"));
        enterSpot(w, 0, QStringLiteral("30:L"));
        enterSpot(w, 1, QStringLiteral("30:L"));

        w.txtYards_Click();
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:L"));
        QCOMPARE(w.cmdKeys[0]->Caption(), QStringLiteral("+"));
        keys({1, '1', '2'});
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("18:L"));
        w.txtYards_Click();
        keys({'8', 13});
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("38:L"));

        w.openRosterOver(w.txtBallCarrier, 1); // entering the box
        w.playerBox_Click(w.txtBallCarrier, 1);
        QVERIFY(w.pctKeybrd.Visible());
        QVERIFY(w.pctKeybrd.Left() < w.txtBallCarrier.Left());
        w.cmbTeam_LostFocus(0); // the keypad took the focus
        keys({'2', '2'});
        QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 Darnell Ortiz"));

        w.openRosterOver(*w.txtTackle[1], 4);
        w.playerBox_Click(*w.txtTackle[1], 4);
        QVERIFY(w.pctKeybrd.Visible());
        QVERIFY(!w.cmdKeys[0]->Visible());
        QVERIFY(w.pctKeybrd.Left() > w.txtTackle[1]->Left());
        keys({'2', '3'});
        QCOMPARE(w.txtTackle[1]->Text(), QStringLiteral("23 Player"));

        for (const auto &[pressed, clock] :
             {std::pair{std::vector<int>{'3', '0'}, "7:30"}, std::pair{std::vector<int>{'7', '5'}, "7:00"},
              std::pair{std::vector<int>{'5', 13}, "7:5"}, std::pair{std::vector<int>{13}, "7:45"}}) {
            w.VScroll1.setValue(1);
            QVERIFY(w.pctKeybrd.Visible());
            QCOMPARE(w.KeypadTarget, &w.txtTime);
            w.lblTime.setCaption(QStringLiteral("7:45"));
            for (int key : pressed)
                w.cmdKeys[key]->userClick();
            QCOMPARE(w.lblTime.Caption(), QString::fromLatin1(clock));
        }
        closeGame(l, w);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveEntry)
#include "tst_liveentry.moc"
