#include "liveplays.h"

#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"

#include <QTest>

// A small game scored live, as a coach enters it play by play, and what its offensive figures
// come to, worked out by hand from the plays.

using namespace liveplays;

namespace {

// Game 4 against Eastwood added on the game window, its worksheet opened by the game mode.
frmLiveGame &openNewGame(LiveFixture &l)
{
    frmGames &g = *l.games;
    g.cmdSaveGame.userClick();
    g.txtTeam.setText(QStringLiteral("Eastwood"));
    l.prompts().answerMsg(Answer::Yes, QStringLiteral("OK To Add < Eastwood > to your opponent list ?"));
    g.txtTeam_LostFocus();
    g.txtRunsGiven[1]->setText(QStringLiteral("10/03/26"));
    g.txtRunsGiven[0]->setText(QStringLiteral("0"));
    l.prompts().answerMsg(Answer::OK, QStringLiteral("For The Game Against Eastwood"));
    g.cmdSaveGame.setValue(true);
    frmLiveGame &w = l.open(4);
    g.mnuSavePlayer->setChecked(false);
    w.mnuSound->setChecked(true);
    w.mnuCheckOff->setChecked(true);
    return w;
}

// One play on the panel: its type, the passer and the ball carrier (numbers typed into the
// roster list; a name typed straight into the box for the opponents, whose roster is empty),
// where the ball ended up and the results clicked (a leading "-" clears one).
void play(frmLiveGame &w, int type, const QString &qb, const QString &carrier, const QString &to,
          const QStringList &results = {}, const QString &recovered = QString())
{
    PanelEntry e(w);
    e.type(type);
    if (!qb.isEmpty())
        e.qb(qb);
    if (carrier.startsWith(QLatin1Char('='))) // "=" alone empties the box
        w.txtBallCarrier.setText(carrier.mid(1));
    else if (!carrier.isEmpty())
        e.carrier(carrier);
    e.ball(to);
    for (const QString &r : results)
        r.startsWith(QLatin1Char('-')) ? e.result(r.mid(1), false) : e.result(r);
    if (!recovered.isEmpty())
        w.txtTackle[2]->setText(recovered);
    e.submit();
}

// The game: a drive ended by a run for a touchdown and a pass for two; their touchdown and a
// failed run for two; an 80-yard pass for a touchdown and a failed run for two; an
// interception, a lost fumble and a kneel-down, each after a fumble of theirs.
void scoreTheGame(LiveFixture &l, frmLiveGame &w)
{
    situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("20:L"), QStringLiteral("20:L"));
    play(w, Run, {}, "22", "26:L");                                            // 1st & 10, +6
    play(w, Pass, "7", "84", "41:L", {"Complete"});                            // 2nd & 4, +15, 1st down
    play(w, Pass, "7", "88", "41:L", {"Incomplete"});                          // 1st & 10
    w.txtBallCarrier.setText(QString());
    play(w, Pass, "7", {}, "34:L", {"Sacked"});                                // 2nd & 10, sacked for -7
    play(w, Run, {}, "22", "50:L", {"Fumble/Rec"});                            // 3rd & 17, +16, fumble kept
    play(w, Run, {}, "22", "47:R");                                            // 4th & 1, +3, 1st down
    play(w, Run, {}, "22", "49:R");                                            // 1st & 10, -2
    play(w, Run, {}, "22", "0:R");                                             // 2nd & 12, +49, touchdown
    play(w, Pass, "7", "84", "0:R", {"Complete", "Extra Point"});              // the try, +3, two points
    play(w, Kickoff, {}, "3", "0:R", {"Touch Back"});
    play(w, Run, {}, "=30", "0:L");                                            // theirs, 80 yards
    play(w, Run, {}, "=30", "4:L", {"-Extra Point"});                          // their try fails
    play(w, Kickoff, {}, "=9", "0:L", {"Touch Back"});
    play(w, Pass, "7", "84", "0:R", {"Complete"});                             // 1st & 10, +80, touchdown
    play(w, Run, {}, "22", "4:R", {"-Extra Point"});                           // the try fails, -1
    play(w, Kickoff, {}, "3", "0:R", {"Touch Back"});
    play(w, Run, {}, "=30", "25:R", {"Fumble/Lost"}, QStringLiteral("52 Andre Lyons"));
    play(w, Pass, "7", "88", "10:R", {"Intercepted"}, QStringLiteral("21"));   // 1st & 10
    play(w, Run, {}, "=30", "12:R", {"Fumble/Lost"}, QStringLiteral("24 Chris Nakamura"));
    play(w, Run, {}, "22", "8:R", {"Fumble/Lost"}, QStringLiteral("55"));      // 1st & 10, +4, fumble lost
    play(w, Run, {}, "=30", "9:R", {"Fumble/Lost"}, QStringLiteral("52 Andre Lyons"));
    w.txtQB.setText(QStringLiteral("7 Marcus Bell"));
    play(w, Run, {}, "=", "10:R", {"Kneel"});                                  // 1st & 9, -1
}

// The game posted, the worksheet closed and the game saved, as the user ends it.
void postAndSave(LiveFixture &l, frmLiveGame &w)
{
    l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
    w.cmdSubmit[0]->userClick();
    l.closeWorksheet();
    l.prompts().answerMsg(Answer::OK, QStringLiteral("For The Game Against Eastwood"));
    l.games->cmdSaveGame.userClick();
}

// The rows of a report page file, its heading block left out.
QStringList bodyOf(const QString &path)
{
    const QStringList lines = linesOf(path);
    return lines.mid(lines.indexOf(QStringLiteral(":end:")) + 1);
}

} // namespace

class TestOffenceFigures : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The game's box score, from the game window's Selected Game Summary, with the passing,
    // rushing, receiving, turnover and scoring columns. By hand: Bell 3 of 5 for 98 yards, a
    // touchdown and an interception (rating 1.5 + 2.375 + 2.375 + 0 over 6: 104.2), the sack
    // no pass, the kneel-down a carry for -1; Ortiz 7 carries (the failed try one of them) for
    // 78 gained and 3 lost, two fumbles, one lost, 6 points; Shaw 3 catches for 98 yards, a
    // touchdown and the two-point catch, 8 points; the team 14 points and 172 yards.
    void boxScoreByHand()
    {
        LiveFixture l;
        frmLiveGame &w = openNewGame(l);
        scoreTheGame(l, w);
        QCOMPARE(w.txtScore[0]->Text(), QStringLiteral("14"));
        QCOMPARE(w.txtScore[1]->Text(), QStringLiteral("6"));
        postAndSave(l, w);
        frmGames &g = *l.games;
        QCOMPARE(g.txtRunsScored.Text(), QStringLiteral("14"));

        ReportOptions &o = StatFilterOptions(l.f.t.app());
        o.statPick.fill(QStringLiteral("0"));
        for (int code : {16, 17, 39, 40, 41, 44, 45, 46, 48, 50, 53, 200, 211, 212, 215, 226, 229, 230, 260})
            o.statPick[size_t(code)] = QStringLiteral("-1");
        o.flags.fill(0);
        for (int flag : {ReportOptions::Offensive, ReportOptions::Rushing, ReportOptions::Receiving,
                         ReportOptions::Passing, ReportOptions::Other, ReportOptions::Abbreviated,
                         ReportOptions::ShowPoints, ReportOptions::Percentages})
            o.setFlag(flag, 1);
        l.f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        g.lstGames.setListIndex(3);
        g.mnuCurrentGame2->userClick();
        const QStringList body = bodyOf(l.path(QStringLiteral("sample.sts")));
        QCOMPARE(body.value(0), QStringLiteral("Player\tTD\tPAT\tTD\tPAT\tPass\tComp\tYards\tInt\tTD\tFum\tTurn\tCarries\tYards\t"
                                               "Yds/Carry\tRec\tYards\tComp%\tQBRat\tPts\tTot Off Yrds\t"));
        for (const QString &row : {
                 QStringLiteral("Marcus Bell\t0\t0\t0\t0\t5\t3\t98\t1\t1\t0\t1\t1\t-1\t-1.0\t0\t0\t60.0\t104.2\t0\t-1\t"),
                 QStringLiteral("Darnell Ortiz\t1\t0\t0\t0\t0\t0\t0\t0\t0\t2\t1\t7\t75\t10.7\t0\t0\t0.0\t0.0\t6\t75\t"),
                 QStringLiteral("Kevin Shaw\t0\t0\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0.0\t3\t98\t0.0\t0.0\t8\t98\t"),
                 QStringLiteral("Tyler Brooks\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0.0\t0\t0\t0.0\t0.0\t0\t0\t"),
                 QStringLiteral("Total for Game\t1\t0\t1\t1\t5\t3\t98\t1\t1\t2\t2\t8\t74\t9.3\t3\t98\t60.0\t104.2\t14\t172\t")})
            QVERIFY2(body.contains(row), qPrintable(row + QStringLiteral(" not in:\n") + body.join(QLatin1Char('\n'))));
    }

    // The MaxPreps export of the game: the turnovers count Bell's interception, but the
    // service's fumbles lost are fumbles alone: none for Bell, one of Ortiz's two.
    void maxPrepsFumblesLostAreFumbles()
    {
        LiveFixture l;
        frmLiveGame &w = openNewGame(l);
        scoreTheGame(l, w);
        postAndSave(l, w);
        frmGames &g = *l.games;
        QVERIFY(l.f.t.app().settings().SaveSetting(QStringLiteral("Brindlecap"), QStringLiteral("MaxPreps"),
                                                   QStringLiteral("MaxPrepsIdentifier"),
                                                   QStringLiteral("5e07a6b4-82f1-4c70-b6e8-0d4f7a2b1e53")));
        g.lstGames.setListIndex(3);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("sample 4.max   created successfully"));
        g.mnuMaxPreps[1]->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        const QStringList lines = linesOf(l.path(QStringLiteral("sample 4.max")));
        const QStringList columns = lines.value(1).split(QLatin1Char('|'));
        const qsizetype fumbles = columns.indexOf(QStringLiteral("OffensiveFumbles"));
        QVERIFY(fumbles > 0);
        QCOMPARE(columns.value(fumbles + 1), QStringLiteral("OffensiveFumblesLost"));
        // Jersey, carries, rushing yards and longest run; passing figures; fumbles, lost.
        const QMap<QString, QStringList> expected{
            {QStringLiteral("7"), {"1", "-1", "0", "0", "0", "0", "3", "5", "1", "98", "1", "80", "0", "0"}},
            {QStringLiteral("22"), {"7", "75", "49", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2", "1"}},
            {QStringLiteral("84"), {"0", "0", "0", "3", "98", "80", "0", "0", "0", "0", "0", "0", "0", "0"}}};
        int found = 0;
        for (const QString &line : lines.mid(2)) {
            const QStringList cells = line.split(QLatin1Char('|'));
            if (!expected.contains(cells.value(0)))
                continue;
            ++found;
            QCOMPARE(cells.mid(1, int(fumbles) + 1), expected.value(cells.value(0)));
        }
        QCOMPARE(found, 3);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOffenceFigures)
#include "tst_offencefigures.moc"
