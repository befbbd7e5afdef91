/*
 * Plays one long scenario in which every stage needs the state left by the stage before. The game
 * form creates the game and opens its worksheet, PanelEntry fills the entry panel and submits play
 * after play, and Post carries the totals back to the game form. Saving then precedes the reading
 * of the player files and the reports. scoutRow and reportCell look up results by row label, so
 * the checks don't depend on row order. An inserted, dropped or reordered play shifts the downs,
 * spots and totals that later checks expect.
 */
#include "liveplays.h"
#include "../games/boxscorefixture.h"

#include "platform/numtext.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "team/playerstatfile.h"

#include <QTest>

// A new game added on the game window, scored live from Nimbulate on through the worksheet's
// own buttons, posted and saved: every credit checked where the worksheet, the players' lines,
// the box score and the scouting analysis show it.

using namespace liveplays;

namespace {

using Scorer = PanelEntry;

// The scouting analysis's row that begins with `label`.
QStringList scoutRow(frmLiveGame &w, const QString &label)
{
    // The search starts at row 1, so row 0 is never matched. A label without a row gives an empty
    // list, on which mid() and value() are harmless, so the caller's comparison fails instead of
    // the test crashing.
    const GridModel &grid = w.gridCodes->model();
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0) == label) {
            QStringList cells;
            for (int c = 0; c < grid.cols(); ++c)
                cells << grid.textMatrix(r, c);
            return cells;
        }
    return {};
}

// The report's cell under `column` in the row that begins with `name`.
QString reportCell(const QString &path, const QString &name, const QString &column)
{
    const QStringList lines = linesOf(path);
    const qsizetype heading = lines.indexOf(QStringLiteral(":end:")) + 1;
    // An unknown column gives -1, for which value() returns an empty string. A missing row gives
    // "(none)" instead, so a failed comparison tells the two cases apart.
    const qsizetype c = lines.value(heading).split(QLatin1Char('\t')).indexOf(column);
    for (qsizetype k = heading + 1; k < lines.size(); ++k) {
        const QStringList cells = lines[k].split(QLatin1Char('\t'));
        // The whole first cell must match, so labels need their exact spacing, as in "Total for
        // Team " with its trailing blank. The first matching row wins.
        if (cells.value(0) == name)
            return cells.value(c);
    }
    return QStringLiteral("(none)");
}

} // namespace

class TestLiveNewGame : public QObject {
    Q_OBJECT
private slots:
    // Objects passed to deleteLater wait for an event loop; this delivers their deletion before
    // the test function builds its fixture.
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Spots run along the whole field on one scale: our drives count down to 0:R, theirs count up.
    // Gains are therefore differences between successive spots, such as 60 to 52 for a run of 8.
    // Plays without s.type() rely on the play type already chosen on the panel.
    void quarterScoredLive()
    {
        LiveFixture l;
        frmGames &g = *l.games;
        g.mnuSavePlayer->setChecked(false);
        g.cmdSaveGame.userClick();
        g.txtTeam.setText(QStringLiteral("Eastwood"));
        // Index 0 is clicked each time because the list shrinks; the loop ends only if a double
        // click takes the entry out.
        while (g.lstAddPlayers.ListCount() > 0)
            g.lstAddPlayers.userDblClick(0);
        // Answers are queued before the click, since the prompt comes up while the click is
        // handled. The pending() check then proves that the question was really asked.
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        g.cmdNimbulate->userClick();
        QCOMPARE(l.prompts().pending(), 0);
        // The list index counts from 0 and game numbers from 1. The number is used again to read
        // the stored lines and appears in the season report as "4 Eastwood".
        const int game = g.lstGames.ListIndex() + 1;
        QCOMPARE(game, 4);
        QVERIFY(l.worksheet());
        frmLiveGame &w = *l.worksheet();
        w.mnuSound->setChecked(true);
        w.mnuCheckOff->setChecked(true);
        w.mnuTabletMode[1]->setChecked(false);
        // The worth of a try is read from the worksheet, so the expected scores below follow it
        // instead of assuming fixed points.
        const int kicked = w.patPoints().first, conversion = w.patPoints().second;
        Scorer s(w);

        // Our kickoff and their return; a run, an incomplete pass, a sack and their punt.
        s.ball(QStringLiteral("5:R")); s.carrier(QStringLiteral("3")); s.submit();
        s.ball(QStringLiteral("30:R")); s.carrier(QStringLiteral("21")); s.tackler(QStringLiteral("24")); s.submit();
        s.ball(QStringLiteral("34:R")); s.carrier(QStringLiteral("33")); s.tackler(QStringLiteral("52")); s.submit();
        s.type(Pass); s.result(QStringLiteral("Incomplete")); s.qb(QStringLiteral("12")); s.carrier(QStringLiteral("80")); s.submit();
        s.type(Pass); s.ball(QStringLiteral("28:R")); s.result(QStringLiteral("Sacked")); s.qb(QStringLiteral("12"));
        s.tackler(QStringLiteral("52")); s.submit();
        // The run, the incompletion and the sack used up three downs. The sack goes from 34 to 28,
        // the 6 yards later expected for number 52.
        QCOMPARE(w.txtDown.Text(), QStringLiteral("4th"));
        s.type(Punt); s.ball(QStringLiteral("70:R")); s.carrier(QStringLiteral("19")); s.submit();
        s.ball(QStringLiteral("60:R")); s.carrier(QStringLiteral("24")); s.tackler(QStringLiteral("55")); s.submit();
        QCOMPARE(w.offenceTeam(), 0);

        // Our drive: a run, a completion, a fumble kept, a penalty on them without yards, one
        // on us for holding, a time-out, the touchdown pass and the kicked try.
        s.type(Run); s.ball(QStringLiteral("52:R")); s.carrier(QStringLiteral("22")); s.tackler(QStringLiteral("55")); s.submit();
        s.type(Pass); s.ball(QStringLiteral("37:R")); s.result(QStringLiteral("Complete")); s.qb(QStringLiteral("7"));
        s.carrier(QStringLiteral("84")); s.submit();
        s.type(Run); s.ball(QStringLiteral("34:R")); s.result(QStringLiteral("Fumble/Rec")); s.carrier(QStringLiteral("22")); s.submit();
        s.type(6); s.result(QStringLiteral("Penalty D")); s.submit();
        s.type(6); s.result(QStringLiteral("Penalty O"));
        QCOMPARE(w.lstPenalty.List(0), QStringLiteral("Holding"));
        w.lstPenalty.userClick(0);
        s.carrier(QStringLiteral("88")); s.submit();
        // The penalty on them left the ball at 34; holding then moves it back 10, to 44. The
        // touchdown pass that follows is therefore 44 yards.
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("44:R"));
        w.cmdTOL[0]->userClick();
        s.type(Pass); s.ball(QStringLiteral("0:R")); s.result(QStringLiteral("Complete")); s.qb(QStringLiteral("7"));
        s.carrier(QStringLiteral("88")); s.submit();
        s.result(QStringLiteral("Good")); s.carrier(QStringLiteral("3")); s.submit();

        // Their return, a fumble lost to us and its return, our field goal from the 27.
        s.ball(QStringLiteral("5:R")); s.carrier(QStringLiteral("3")); s.submit();
        s.ball(QStringLiteral("25:R")); s.carrier(QStringLiteral("21")); s.tackler(QStringLiteral("52")); s.submit();
        s.type(Run); s.ball(QStringLiteral("27:R")); s.result(QStringLiteral("Fumble/Lost")); s.carrier(QStringLiteral("33"));
        s.tackler(QStringLiteral("24"), 2); s.submit();
        // The lost fumble must have selected this play type by itself, because the return is
        // submitted next without a call to s.type().
        QVERIFY(w.grpPlayType[7]->Value());
        s.ball(QStringLiteral("27:R")); s.submit();
        s.type(FieldGoal); s.result(QStringLiteral("Good")); s.carrier(QStringLiteral("3")); s.submit();

        // Their return and punt, our return, the touchdown run and the two-point pass.
        s.ball(QStringLiteral("5:R")); s.carrier(QStringLiteral("3")); s.submit();
        s.ball(QStringLiteral("20:R")); s.carrier(QStringLiteral("21")); s.tackler(QStringLiteral("84")); s.submit();
        s.type(Punt); s.ball(QStringLiteral("65:R")); s.carrier(QStringLiteral("19")); s.submit();
        s.ball(QStringLiteral("65:R")); s.carrier(QStringLiteral("24")); s.submit();
        s.type(Run); s.ball(QStringLiteral("0:R")); s.carrier(QStringLiteral("22")); s.submit();
        // Both results belong to one play: it counts as a completion, the third in the expected
        // "3-3", yet brings number 84 the conversion points instead of six.
        s.type(Pass); s.ball(QStringLiteral("0:R")); s.result(QStringLiteral("Complete")); s.result(QStringLiteral("Extra Point"));
        s.qb(QStringLiteral("7")); s.carrier(QStringLiteral("84")); s.submit();
        const int ours = 6 + kicked + 3 + 6 + conversion;
        // Which score box holds our points depends on the side now on offence, so the index is
        // worked out here.
        QCOMPARE(NumText::Val(w.txtScore[size_t(w.offenceTeam() == 0 ? 0 : 1)]->Text()), double(ours));

        // The scouting analysis of our players: each one's points, and all the points scored.
        w.cmdScout.userClick();
        // Three carries of 8, 3 and 65 yards make 76, an average of 25.3 with 65 the longest, and
        // one touchdown. The run with the recovered fumble counts.
        QCOMPARE(scoutRow(w, QStringLiteral("22 Darnell Ortiz")).mid(6, 5),
                 (QStringList{"3", "76", "25.3", "65", "1"}));
        QCOMPARE(scoutRow(w, QStringLiteral("22 Darnell Ortiz")).value(19), QStringLiteral("6"));
        QCOMPARE(scoutRow(w, QStringLiteral("88 Tyler Brooks")).value(19), QStringLiteral("6"));
        QCOMPARE(scoutRow(w, QStringLiteral("84 Kevin Shaw")).value(19), QString::number(conversion));
        QCOMPARE(scoutRow(w, QStringLiteral("3 Sam Whitfield")).value(19), QString::number(3 + kicked));
        QCOMPARE(scoutRow(w, QStringLiteral("Totals")).value(19), QString::number(ours));
        QCOMPARE(scoutRow(w, QStringLiteral("Totals")).value(11), QStringLiteral("3-3"));
        w.cmdScout.userClick();

        // The quarter ends; Post, the worksheet closed, the game saved.
        l.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to change field direction?"));
        l.prompts().answerMsg(Answer::No, QStringLiteral("Ok to reset the clock ?"));
        w.GroupQuarter[2]->setValue(true);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Post Stats?"));
        w.cmdSubmit[0]->userClick();
        l.closeWorksheet();
        QCOMPARE(NumText::Val(g.txtRunsScored.Text()), double(ours));
        QCOMPARE(NumText::Val(g.txtRunsGiven[0]->Text()), 0.0);
        // All our points came before the quarter was changed, so this one box must hold the whole
        // total.
        QCOMPARE(NumText::Val(g.txtRunsGiven[4]->Text()), double(ours));
        QCOMPARE(NumText::Val(g.txtRunsGiven[6]->Text()), 0.0);
        l.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        g.cmdSaveGame.userClick();
        QCOMPARE(l.prompts().pending(), 0);

        // Each player's stored line: player file, cell, value.
        const struct { int player, cell; double value; } credits[] = {
            {1, 41, 3}, {1, 44, 3}, {1, 45, 62}, {1, 47, 44}, {1, 48, 1}, {1, 49, 1},
            {2, 0, 3}, {2, 5, 76}, {2, 15, 65}, {2, 16, 1}, {2, 50, 1}, {2, 53, 0},
            {3, 24, 1}, {3, 27, 1}, {3, 29, 15}, {3, 40, 1}, {3, 101, 1},
            {4, 24, 1}, {4, 29, 44}, {4, 39, 1}, {4, 119, 1}, {4, 125, 10}, {4, 131, 1},
            {5, 77, 1}, {5, 79, 45}, {5, 83, 1}, {5, 85, 3}, {5, 88, 180},
            {6, 101, 3}, {6, 111, 1}, {6, 112, 6},
            {7, 64, 2}, {7, 65, 10}, {7, 101, 1}, {7, 107, 1},
        };
        // The 62 passing yards are 3 more than the 15 and 44 of the two drive passes, while the
        // receiver of the try keeps his 15. Number 24's two punt returns give 10 yards, 70 to 60
        // and then none. Three kickoffs come to 180.
        for (const auto &c : credits) {
            std::optional<PlayerGameLine> line;
            PlayerStatFile(l.path(QStringLiteral("sample.%1").arg(c.player))).readGame(game, line);
            // Stops before the dereference below when no line was read, and names the player file
            // by its number.
            QVERIFY2(line, qPrintable(QString::number(c.player)));
            QCOMPARE(NumText::Val(line->cells.value(c.cell)), c.value);
        }

        // The box score of the game.
        chooseBoxScoreStats(StatFilterOptions(l.f.t.app()), false, true);
        // The step is queued before the click because the options dialog is answered while the
        // click runs. Every report needs a step of its own.
        l.f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        g.mnuPrintGame[1]->userClick();
        const QString report = l.path(QStringLiteral("sample.sts"));
        QVERIFY(linesOf(report).value(1).endsWith(QStringLiteral("Score: %1 - 0").arg(ours)));
        QCOMPARE(reportCell(report, QStringLiteral("Marcus Bell"), QStringLiteral("Yards")), QStringLiteral("62"));
        QCOMPARE(reportCell(report, QStringLiteral("Darnell Ortiz"), QStringLiteral("Carries")), QStringLiteral("3"));
        QCOMPARE(reportCell(report, QStringLiteral("Sam Whitfield"), QStringLiteral("Kick")), QStringLiteral("3"));
        // Number 52 has three tackles, 24 and 84 one each. Number 24's entry on the lost fumble,
        // made with 2 as second argument, adds none.
        QCOMPARE(reportCell(report, QStringLiteral("Total for Game"), QStringLiteral("Tackles")), QStringLiteral("5.0"));

        // The runner's season report and the team's: the new game in both, once.
        frmTeamsOpen &team = *LiveTeamWindow(l.f.t.app());
        team.lstPlayers.setListIndex(1);
        l.f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        team.cmdStats->userClick();
        // The reports here share one output path, so a report must be checked before the next is
        // made.
        QCOMPARE(reportCell(report, QStringLiteral("4 Eastwood"), QStringLiteral("Carries")), QStringLiteral("3"));
        QCOMPARE(reportCell(report, QStringLiteral("Totals"), QStringLiteral("Carries")), QStringLiteral("65"));
        l.f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        team.cmdTeamStats->userClick();
        QVERIFY(linesOf(report).contains(QStringLiteral("Wins=  3 Losses=  1")));
        QCOMPARE(reportCell(report, QStringLiteral("Andre Lyons"), QStringLiteral("Tackles")), QStringLiteral("31.0"));
        QCOMPARE(reportCell(report, QStringLiteral("Total for Team "), QStringLiteral("Carries")), QStringLiteral("71"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveNewGame)
#include "tst_livenewgame.moc"
