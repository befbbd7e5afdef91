#include "gamefixture.h"

#include "games/showngame.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"

#include <QTest>

// What the reports a coach runs from the team window and the game window say, checked by hand
// against the sample team's three games.

namespace {

using F = ReportOptions;

// Passes thrown, completions and carries; short headings, no percentages, every game type.
void pickPassing(GameFixture &f)
{
    ReportOptions &o = StatFilterOptions(f.t.app());
    o.statPick.fill(QStringLiteral("0"));
    for (int code : {41, 44, 200})
        o.statPick[size_t(code)] = QStringLiteral("-1");
    o.flags.fill(0);
    for (int flag : {F::Offensive, F::Rushing, F::Passing, F::Abbreviated})
        o.setFlag(flag, 1);
    o.gameTypes = QStringLiteral("ALL");
    o.dateTicks = {0, 0};
}

void filterOk(GameFixture &f)
{
    f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) {
        for (int i = 0; i < d.lstSortNames.ListCount(); ++i)
            d.lstSortNames.setSelected(i, false);
        d.cmdOk.userClick();
    });
}

// The file's lines from after its heading block.
QStringList bodyOf(const QString &path)
{
    const QStringList lines = linesOf(path);
    return lines.mid(lines.indexOf(QStringLiteral(":end:")) + 1);
}

// The leader lines of one stat: from its heading line to the empty line after it.
QStringList leadersOf(const QStringList &body, const QString &heading)
{
    const qsizetype at = body.indexOf(QStringLiteral(" \t \t") + heading + QLatin1Char('\t'));
    if (at < 0)
        return {};
    QStringList lines;
    for (qsizetype k = at + 1; k < body.size() && !body[k].isEmpty(); ++k)
        lines << body[k];
    return lines;
}

} // namespace

class TestReportFigures : public QObject {
    Q_OBJECT
private slots:
    // Create Leader Report over a report whose last row sums the rows above it: a player's games
    // and his "Totals", the box score's players and "Total for Game", the season's games and
    // "Team Totals". The leaders are the games or players; the sum is no leader.
    void leadersLeaveTheTotalsRowOut_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("passes");
        QTest::addColumn<QStringList>("carries");
        QTest::newRow("a player's games") << "player" << QStringList{" 1 \t2 Northgate\t 24\t", " 2 \t1 Lakeview\t 18\t"}
                                          << QStringList{" 1 \t2 Northgate\t 3\t", " 2 \t1 Lakeview\t 2\t"};
        QTest::newRow("box score") << "game" << QStringList{" 1 \tMarcus Bell\t 16\t"}
                                   << QStringList{" 1 \tDarnell Ortiz\t 24\t", " 2 \tMarcus Bell\t 1\t"};
        QTest::newRow("multi-game summary") << "summary" << QStringList{" 1 \t2 Northgate\t 24\t", " 2 \t1 Lakeview\t 18\t"}
                                            << QStringList{" 1 \t3 Central\t 25\t", " 2 \t2 Northgate\t 23\t"};
    }
    void leadersLeaveTheTotalsRowOut()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, passes);
        QFETCH(QStringList, carries);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        CurrentPageSetup(f.t.app()).LeaderCount = QStringLiteral("2");
        pickPassing(f);
        filterOk(f);
        if (report == QLatin1String("player")) {
            frmTeamsOpen *team = LiveTeamWindow(f.t.app());
            QVERIFY(team);
            team->lstPlayers.setListIndex(0); // Marcus Bell
            team->cmdStats->userClick();
        } else if (report == QLatin1String("game")) {
            w.lstGames.setListIndex(2); // Central
            w.mnuCurrentGame2->userClick();
        } else {
            w.mnuGameTotals[1]->userClick();
        }
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);

        viewer->mnuLeaderReport->userClick();

        const QStringList body = bodyOf(f.path(QStringLiteral("sample.STT")));
        QCOMPARE(leadersOf(body, QStringLiteral("Pass")), passes);
        QCOMPARE(leadersOf(body, QStringLiteral("Carries")), carries);
        QCOMPARE(viewer->lblTabs[0]->Caption(), QStringLiteral("Leaders"));
    }
    // The game window's two summaries and its schedule with the filter's From or To date ticked
    // and typed: only the games of those dates are rows (numbered as counted), and only they
    // count in the summaries' totals row.
    void summariesTakeTheFilterDates_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bound"); // 0 From, 1 To, 2 From and To ticked with To left blank
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("heading"); // the heading line, which names the dates
        QTest::newRow("stat summary from 09/10/26")
            << 1 << 0 << "09/10/26" << QStringList{"1 Northgate", "2 Central"}
            << "Team Totals\t\t\t 1/ 1/ 0\t 38\t 20\t40\t24\t48\t"
            << "2026 Team Stats for Riverside Hawks (from 09/10/26)";
        QTest::newRow("stat summary to 9/12/2026")
            << 1 << 1 << "9/12/2026" << QStringList{"1 Lakeview", "2 Northgate"}
            << "Team Totals\t\t\t 1/ 1/ 0\t 31\t 31\t42\t23\t43\t"
            << "2026 Team Stats for Riverside Hawks (to 9/12/2026)";
        QTest::newRow("by quarter from 09/19/26")
            << 2 << 0 << "09/19/26" << QStringList{"1 Central"}
            << "Team Totals\t\t\t 1/ 0/ 0\t 28\t 3\t 7\t 14\t 0\t 7\t 0\t"
            << "2026 Team Stats for Riverside Hawks (from 09/19/26)";
        QTest::newRow("schedule from 09/10/26") << 3 << 0 << "09/10/26" << QStringList{"1 Northgate", "2 Central"}
                                                << QString() << "2026 Schedule for Riverside Hawks for ALL (from 09/10/26)";
        QTest::newRow("schedule to 09/12/26") << 3 << 1 << "09/12/26" << QStringList{"1 Lakeview", "2 Northgate"}
                                              << QString() << "2026 Schedule for Riverside Hawks for ALL (to 09/12/26)";
        // To ticked without a date: it chooses nothing, and the heading names the From date alone.
        QTest::newRow("schedule from 09/10/26, To blank")
            << 3 << 2 << "09/10/26" << QStringList{"1 Northgate", "2 Central"} << QString()
            << "2026 Schedule for Riverside Hawks for ALL (from 09/10/26)";
    }
    void summariesTakeTheFilterDates()
    {
        QFETCH(int, index);
        QFETCH(int, bound);
        QFETCH(QString, date);
        QFETCH(QStringList, rows);
        QFETCH(QString, totals);
        QFETCH(QString, heading);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        pickPassing(f);
        f.t.app().record<StatFilterScript>().steps.push_back([bound, date](frmSorttype &d) {
            d.chkFrom[size_t(bound % 2)]->userClick();
            d.txtDate[size_t(bound % 2)]->setText(date);
            if (bound == 2) {
                d.chkFrom[1]->userClick();
                d.txtDate[1]->setText(QString());
            }
            d.cmdOk.userClick();
        });
        if (index == 3) {
            f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to include Game notes?"));
            w.mnuPrintSchedule->userClick();
        } else {
            w.mnuGameTotals[size_t(index)]->userClick();
        }
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        QCOMPARE(f.t.prompts().pending(), 0);

        const bool schedule = index == 3;
        const QStringList body = bodyOf(f.path(schedule ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts")));
        QStringList shown;
        for (qsizetype k = 1; k < body.size() && !body[k].startsWith(QLatin1String("Team Totals")); ++k) {
            const QStringList cells = body[k].split(QLatin1Char('\t'));
            // The schedule's row: number, day, date, time, field, team ...
            shown << (schedule ? cells.value(0) + QLatin1Char(' ') + cells.value(5) : withoutLeadingBlanks(cells[0]));
        }
        QCOMPARE(shown, rows);
        if (!schedule)
            QCOMPARE(body.value(rows.size() + 1), totals);
        QCOMPARE(linesOf(f.path(schedule ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts"))).value(1),
                 heading);
    }
    // A game re-dated in the form year-month-day (typed over 09/19/26 in the game window and
    // saved) is a game of its own year for the filter's dates: Central is played after the
    // From date 09/10/26 and after the To date 09/12/26.
    void gameDatedYearFirstTakesItsYear_data()
    {
        QTest::addColumn<int>("bound"); // 0 From, 1 To
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("from 09/10/26") << 0 << "09/10/26" << QStringList{"1 Northgate", "2 Central"};
        QTest::newRow("to 09/12/26") << 1 << "09/12/26" << QStringList{"1 Lakeview", "2 Northgate"};
    }
    void gameDatedYearFirstTakesItsYear()
    {
        QFETCH(int, bound);
        QFETCH(QString, date);
        QFETCH(QStringList, rows);
        GameFixture f;
        frmGames &w = f.openGames();
        w.mnuGameType[8]->setChecked(false);
        w.lstGames.userClick(2);
        TextBox &dateBox = *w.txtRunsGiven[1];
        dateBox.setSelStart(0);
        dateBox.setSelLength(int(dateBox.Text().size()));
        dateBox.userType(QStringLiteral("2026-09-19\r"));
        QCOMPARE(w.lblDate.Caption(), QStringLiteral("Saturday"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        f.t.prompts().answerInput(QStringLiteral("28"), QStringLiteral("Enter team score"));
        w.cmdSaveGame.userClick();
        QCOMPARE(storedLines(f).value(6).section(QLatin1Char('|'), 2, 2), QStringLiteral("2026-09-19"));

        pickPassing(f);
        f.t.app().record<StatFilterScript>().steps.push_back([bound, date](frmSorttype &d) {
            d.chkFrom[size_t(bound)]->userClick();
            d.txtDate[size_t(bound)]->setText(date);
            d.cmdOk.userClick();
        });
        w.mnuGameTotals[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        const QStringList body = bodyOf(f.path(QStringLiteral("sample.sts")));
        QStringList shown;
        for (qsizetype k = 1; k < body.size() && !body[k].startsWith(QLatin1String("Team Totals")); ++k)
            shown << withoutLeadingBlanks(body[k].split(QLatin1Char('\t')).value(0));
        QCOMPARE(shown, rows);
    }

    // A kicking report that shows FG% and PAT% without the kicks made by distance or the extra
    // points made: its totals rows read the season's kicks as the rows they sum (the kicker made
    // 1 of 2 field goals and 8 of 8 extra points, 1 of 1 in the second game).
    void kickingPercentagesReadTheKicksMade_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("team report") << "team"
                                     << QStringList{"Sam Whitfield\t50.0\t100.0\t", "Total for Team \t50.0\t100.0\t"};
        QTest::newRow("his own report")
            << "player" << QStringList{"2 Northgate\t50.0\t100.0\t", "Totals\t50.0\t100.0\t"};
        QTest::newRow("box score") << "game"
                                   << QStringList{"Sam Whitfield\t50.0\t100.0\t", "Total for Game\t50.0\t100.0\t"};
        QTest::newRow("multi-game summary")
            << "summary" << QStringList{"2 Northgate\tA\t09/12/26\tL\t 10\t 17\t50.0\t100.0\t",
                                        "Team Totals\t\t\t 2/ 1/ 0\t 59\t 34\t50.0\t100.0\t"};
    }
    void kickingPercentagesReadTheKicksMade()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, lines);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        ReportOptions &o = StatFilterOptions(f.t.app());
        o.statPick.fill(QStringLiteral("0"));
        for (int code : {240, 241})
            o.statPick[size_t(code)] = QStringLiteral("-1");
        o.flags.fill(0);
        for (int flag : {F::Kicking, F::FieldGoal, F::Pat, F::Percentages, F::Abbreviated})
            o.setFlag(flag, 1);
        filterOk(f);
        if (report == QLatin1String("team")) {
            LiveTeamWindow(f.t.app())->cmdTeamStats->userClick();
        } else if (report == QLatin1String("player")) {
            frmTeamsOpen *team = LiveTeamWindow(f.t.app());
            team->lstPlayers.setListIndex(4); // Sam Whitfield
            team->cmdStats->userClick();
        } else if (report == QLatin1String("game")) {
            w.lstGames.setListIndex(1); // Northgate
            w.mnuCurrentGame2->userClick();
        } else {
            w.mnuGameTotals[1]->userClick();
        }
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        const QStringList body = bodyOf(f.path(QStringLiteral("sample.sts")));
        for (const QString &line : lines)
            QVERIFY2(body.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + body.join(QLatin1Char('\n'))));
    }

    // Andre Lyons's sacks of game 1 typed as 1.5 on the Defense page (a sack of his own and one
    // shared) and saved: his 2 of game 3 make 3.5 for the season. Every report keeps the half,
    // with the percentages scaled or not; rounded to whole numbers, 1.5 read "2" and 3.5 "4".
    void halfSacksKeepTheirHalf_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("percentages");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("team report") << "team" << true
                                     << QStringList{"Andre Lyons\t3.50\t", "Total for Team \t3.50\t"};
        QTest::newRow("team report, no percentages")
            << "team" << false << QStringList{"Andre Lyons\t3.50\t", "Total for Team \t3.50\t"};
        QTest::newRow("his own report") << "player" << true
                                        << QStringList{"1 Lakeview\t1.50\t", "3 Central\t2\t", "Totals\t3.50\t"};
        QTest::newRow("box score") << "game" << true
                                   << QStringList{"Andre Lyons\t1.50\t", "Total for Game\t1.50\t"};
        QTest::newRow("multi-game summary")
            << "summary" << true
            << QStringList{"1 Lakeview\tH\t09/05/26\tW\t 21\t 14\t1.50\t",
                           "Team Totals\t\t\t 2/ 1/ 0\t 59\t 34\t3.50\t"};
    }
    void halfSacksKeepTheirHalf()
    {
        QFETCH(QString, report);
        QFETCH(bool, percentages);
        QFETCH(QStringList, lines);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        w.lstGames.setListIndex(0); // Lakeview
        w.lstOrder.setListIndex(5); // Andre Lyons
        w.imgToolbar_Click(2);      // Defense
        w.lblAtbats_Click(111);
        w.txtAtBats[2]->userType(QStringLiteral("1.5\r"));
        QCOMPARE(w.lblAtbats[111]->Caption(), QStringLiteral("1.5"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE Andre Lyons Stats against 1:Lakeview"));
        w.cmdSaveGame.userClick();
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Save Game"));
        // Save Game: the game's team totals are summed again from its players' lines. The
        // sample's opponents were given fewer points than their score.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes\nFor The Game Against Lakeview"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The total calculated points for your opponent stats  6 "
                                                           "does not equal the value you entered for your opponent's "
                                                           "score 14"));
        w.cmdSaveGame.userClick();

        ReportOptions &o = StatFilterOptions(f.t.app());
        o.statPick.fill(QStringLiteral("0"));
        o.statPick[111] = QStringLiteral("-1");
        o.flags.fill(0);
        for (int flag : {F::Defensive, F::Abbreviated})
            o.setFlag(flag, 1);
        if (percentages)
            o.setFlag(F::Percentages, 1);
        o.gameTypes = QStringLiteral("ALL");
        o.dateTicks = {0, 0};
        filterOk(f);
        if (report == QLatin1String("team")) {
            LiveTeamWindow(f.t.app())->cmdTeamStats->userClick();
        } else if (report == QLatin1String("player")) {
            frmTeamsOpen *team = LiveTeamWindow(f.t.app());
            team->lstPlayers.setListIndex(5); // Andre Lyons
            team->cmdStats->userClick();
        } else if (report == QLatin1String("game")) {
            w.lstGames.setListIndex(0); // Lakeview
            w.mnuCurrentGame2->userClick();
        } else {
            w.mnuGameTotals[1]->userClick();
        }
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        const QStringList body = bodyOf(f.path(QStringLiteral("sample.sts")));
        for (const QString &line : lines)
            QVERIFY2(body.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + body.join(QLatin1Char('\n'))));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestReportFigures)
#include "tst_reportfigures.moc"
