/*
 * Runs the game schedule, the two multi-game summaries and the compiled team, player and play
 * reports from the game window's menus, then checks the page files, the viewer and what the user
 * was asked. The games are written to the team's files before the window opens, since it works
 * from those files. Answers for the stat filter and for the message boxes are queued before the
 * menu item is clicked, because the click runs the command to its end and takes them as it goes.
 * After that a test compares the page file with a stored one or picks rows out of it, and asks
 * reportShown what the viewer holds. Runs that are refused or stopped must leave the page file and
 * the viewer as they were.
 */
#include "gamefixture.h"
#include "games/liveworksheetport.h"
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportsservice.h"
#include "reports/reportoptions.h"
#include "shell/frmstatus.h"
#include "team/gamelistfile.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace {

// The stored pages are compared byte for byte, so a change in spacing or line ends counts as a
// difference.
const QString Goldens = QStringLiteral(TEST_DATA_DIR "/summaries/");
const QString MustSave = QStringLiteral("You must save the current game changes first");
using Cells = QList<std::pair<int, int>>;

// One game as plain text, so that a missing score, date or type can be told from a zero. The tests
// fill it by position, which makes the order of the members part of its use.
struct Game {
    QString opponent, side, date, time, ours, theirs, field, type;
    // Needs six entries even for a game not played, since storeGames reads all six by index; empty
    // text marks a period without a score.
    QStringList ownPeriods; // quarters 1 to 4, two overtimes
    QString notes;
    QList<std::pair<int, int>> cells; // cell, value; the others empty
};

// Six games: two types (the second spelled as given), one deleted, one with only the
// opponent's score, one not played yet and without a type; notes of two lines.
QList<Game> sixGames(const QString &allStar)
{
    // The own periods add up to the own score where there is one, for example 7 + 7 + 0 + 7 = 21
    // and, with two overtimes, 7 + 0 + 7 + 0 + 3 + 3 = 20. The reports number the games they list,
    // so Eastport, fifth here, becomes number 4 in the stat summary once the deleted game is
    // passed over.
    return {
        {"Lakeview", "H", "09/05/26", "7:00 PM", "21", "14", "Home Field", "Season", {"7", "7", "0", "7", "0", "0"},
         "Season opener.\r\nCold night.", {{0, 3}, {1, 2}, {2, 1}, {5, 40}, {10, 4}, {16, 2}}},
        {"Northgate", "A", "09/12/26", "7:30 PM", "10", "17", "Northgate Stadium", allStar,
         {"3", "0", "7", "0", "0", "0"}, "", {{0, 2}, {1, 1}, {5, 15}, {10, 5}}},
        {"Central", "H", "09/19/26", "7:00 PM", "28", "3", "Home Field", "DELETED", {"7", "14", "7", "0", "0", "0"},
         "", {{0, 5}, {5, 50}}},
        {"Westfield", "A", "09/25/26", "6:30 PM", "", "7", "Westfield Park", "Season", {"0", "0", "0", "0", "0", "0"},
         "Forfeit talk.", {{0, 1}, {2, 2}, {5, 3}}},
        {"Eastport", "H", "10/03/26", "7:00 PM", "20", "20", "Home Field", allStar, {"7", "0", "7", "0", "3", "3"},
         "Rain\tlate.\r\n\r\nOT win.", {{0, 1}, {2, 1}, {5, 20}}},
        {"Southport", "", "TBA", "", "", "", "", "", {"", "", "", "", "", ""}, "", {}},
    };
}

// The games as the team's game list, and their types as its pick list.
void storeGames(GameFixture &f, const QList<Game> &games, const QString &allStar)
{
    QStringList lines;
    for (qsizetype n = 0; n < games.size(); ++n) {
        const Game &g = games[n];
        GameListEntry e;
        // Games are numbered from 1 in the order given.
        e.setField(1, QString::number(n + 1));
        e.setOpponent(g.opponent, g.side);
        const QStringList header{g.date, g.time, g.ours, g.theirs, g.field, QStringLiteral("Clear"), g.type};
        // The seven values go into fields 3 to 9, so their order in the header list is the order
        // of the fields. The weather is the same for all games.
        for (int k = 0; k < header.size(); ++k)
            e.setField(3 + k, header[k]);
        for (int p = 0; p < 6; ++p) {
            // A period takes two fields, the opponent's and then the team's: 11 and 12 for the
            // first quarter, 21 and 22 for the second overtime. The opponent gets "0" in a period
            // that has an own score, and nothing where that is empty.
            e.setField(11 + 2 * p, g.ownPeriods[p].isEmpty() ? QString() : QStringLiteral("0"));
            e.setField(12 + 2 * p, g.ownPeriods[p]);
        }
        // The other cells stay empty, as a file from elsewhere may hold them: they read as 0.
        for (const auto &[cell, value] : g.cells)
            e.setTotalCell(cell, QString::number(value));
        e.notes = g.notes;
        lines << e.lines();
    }
    writeStoredLines(f, lines);
    // The team's spelling of the type goes in unchanged, because answerFilter picks types by their
    // exact text. "DELETED" stands in the list like any other type.
    writeFile(f.path(QStringLiteral("types.dat")), ("Season\r\n" + allStar + "\r\nDELETED\r\n").toLatin1());
}

// The game window on the six games, nothing pending.
frmGames &openSixGames(GameFixture &f, const QString &allStar)
{
    // The files have to be there before the window opens on them.
    storeGames(f, sixGames(allStar), allStar);
    frmGames &w = f.openGames();
    // A flag left up would make the commands refuse to start, as unsavedChangesRefuse shows.
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    return w;
}

// The filter shows these stats, long headings, no percentages and no zero rule.
void pickStats(GameFixture &f, bool gameTypes)
{
    ReportOptions &options = StatFilterOptions(f.t.app());
    // Clears every stat before ticking a few, so the columns do not depend on the defaults. A
    // ticked stat is stored as "-1", an unticked one as "0".
    options.statPick.fill(QStringLiteral("0"));
    for (int code : {199, 1, 2, 16, 200, 201, 211, 212})
        options.statPick[size_t(code)] = QStringLiteral("-1");
    // These settings change headings, columns or figures, so they are set outright to keep the
    // pages equal to the stored ones.
    for (int flag : {ReportOptions::UserHeadings, ReportOptions::GamesPlayed, ReportOptions::ShowPoints,
                     ReportOptions::AutoAdjust, ReportOptions::Percentages, ReportOptions::Abbreviated,
                     ReportOptions::HideZero})
        options.setFlag(flag, 0);
    options.setFlag(ReportOptions::ShowGameTypes, gameTypes ? 1 : 0);
    options.setFlag(ReportOptions::TrimOpponents, 1);
}

// The filter answers OK with these types chosen and these home and away ticks.
void answerFilter(GameFixture &f, const QStringList &types, int home = 1, int away = 1)
{
    // Queues one step that is run when the filter comes up. It captures by value because it runs
    // after this function has returned. One step serves one appearance of the filter.
    f.t.app().record<StatFilterScript>().steps.push_back([types, home, away](frmSorttype &d) {
        // Sets every row, so a choice left from before is cleared. With no types given nothing is
        // selected, which the reports take as every type. The comparison minds upper and lower
        // case.
        for (int i = 0; i < d.lstSortNames.ListCount(); ++i)
            d.lstSortNames.setSelected(i, types.contains(d.lstSortNames.List(i)));
        d.chkHome[0]->setValue(home);
        d.chkHome[1]->setValue(away);
        d.cmdOk.userClick();
    });
}

void cancelFilter(GameFixture &f)
{
    // Queued like an OK, so it too has to be in place before the command is started.
    f.t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdCancel.userClick(); });
}

// Index 0 prints the game schedule (without notes), 1 and up run that Compile Stats summary;
// gives the lines of the page file it wrote.
QStringList runScheduleOrSummary(GameFixture &f, frmGames &w, int index)
{
    // The caller must have answered the filter already; the notes question is answered here and
    // comes up for the schedule alone.
    if (index == 0) {
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to include Game notes?"));
        w.mnuPrintSchedule->userClick();
    } else {
        w.mnuGameTotals[size_t(index)]->userClick();
    }
    // The schedule and the summaries write to different files, so the name has to follow the
    // index.
    return linesOf(f.path(index == 0 ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts")));
}

// The report file the stat viewer shows; "" when it is not open or shows none. The stat
// filter's OK opens the viewer for its stat key, blank until a report is loaded.
QString reportShown(GameFixture &f)
{
    frmListbox *viewer = LiveViewer(f.t.app());
    // The viewer may be missing altogether, so it is tested before its tag is read. The tag is the
    // full path of the loaded report.
    if (!viewer || viewer->Tag() == f.t.app().record<TeamState>().DataFolder + QStringLiteral("report1.sts"))
        return QString();
    return viewer->Tag();
}

// Presses the progress box's Cancel the first time the box comes up, as a user does while the
// first game is read.
class CancelWhenShown : public QObject {
public:
    // Has to be created before the command starts, or the first Show event is missed.
    explicit CancelWhenShown(frmStatus &box) : m_box(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_pressed) {
            m_pressed = true;
            // The click is queued and so arrives once the show event is done and events are
            // processed again, which is during the run. It uses this object, which must therefore
            // live until the command has returned.
            QMetaObject::invokeMethod(&m_box, [this] { m_box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
        }
        // The event is passed on, so the box still shows as usual.
        return false;
    }

private:
    frmStatus &m_box;
    // Keeps a second showing of the same box from being cancelled too.
    bool m_pressed = false;
};

// A separator has no text and gives an empty entry, so a caller that compares neighbouring
// captions also notices a separator between them.
QStringList captions(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// The report's bytes, and the report shown in the viewer in front, its columns fitted to their
// text when `fitted` (fitting them again changes nothing).
void compareReport(GameFixture &f, const QString &name, const QString &golden, bool fitted)
{
    // A check that fails here leaves this helper and not the test, so the caller's later checks
    // still run.
    QCOMPARE(readBytes(f.path(name)), readBytes(Goldens + golden));
    QCOMPARE(reportShown(f), f.folder() + name);
    frmListbox *viewer = LiveViewer(f.t.app());
    QMdiSubWindow *front = f.t.app().mainmenu().mdiArea()->activeSubWindow();
    // The viewer must be the active window and not merely open behind the game window.
    QVERIFY(front && front->widget() == viewer);
    if (fitted) {
        GridModel &grid = viewer->GridStats.model();
        // The widths are noted before the second fitting, so that a column not fitted the first
        // time shows as a difference.
        QList<int> widths;
        for (int c = 0; c < grid.cols(); ++c)
            widths << grid.colWidth(c);
        viewer->AutoSizeStatGrid(0);
        for (int c = 0; c < grid.cols(); ++c)
            QCOMPARE(grid.colWidth(c), widths.at(c));
    }
}

// Put in place of an earlier report, to show that a stopped run did not touch the file.
const QByteArray OldReport = "the report before\r\n";

} // namespace

// Each test has its own fixture with its own folder and files, so a report written for one row is
// not found by the next.
class TestSummaries : public QObject {
    Q_OBJECT
private slots:
    void menuItems()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        const QStringList stats = captions(w.mnuStats->submenu());
        const QStringList mine{"Multi &Game Stat Summary", "by Quarter Scoring Summary", "&Team Stats",
                               "&Selected Player Stats", "&Play Summary"};
        // Joined with bars, the captions must follow each other directly and in this order;
        // anything between them breaks the match.
        QVERIFY(stats.join('|').contains(mine.join('|')));
        const QStringList games = captions(w.mnuGames->submenu());
        QCOMPARE(games.mid(games.indexOf("&Print Current Game"), 2),
                 (QStringList{"&Print Current Game", "Print &Game Schedule"}));
    }

    // The two summaries over the six games, the heading from the page setup.
    void summaryPages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("typeColumn");
        QTest::addColumn<QString>("golden");
        // No type selected stands for all of them. The other row limits the report to one type and
        // leaves out the type column.
        QTest::newRow("stat summary, every type") << 1 << QStringList{} << true << "multigame-all.sts";
        QTest::newRow("by quarter, All-Star") << 2 << QStringList{"All-Star"} << false << "quarters-allstar.sts";
    }
    void summaryPages()
    {
        QFETCH(int, index);
        QFETCH(QStringList, types);
        QFETCH(bool, typeColumn);
        QFETCH(QString, golden);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        // Set before the command is run, as the heading is part of the page that is compared.
        CurrentPageSetup(f.t.app()).ReportHeading = QStringLiteral("$TEAM Games of YEAR$");
        pickStats(f, typeColumn);
        answerFilter(f, types);
        w.mnuGameTotals[size_t(index)]->userClick();

        compareReport(f, QStringLiteral("sample.sts"), golden, false);
        QCOMPARE(f.t.app().window<frmSorttype>().Caption(), QStringLiteral("Stat Filter for Multi Game Summary"));
        // The walk goes through the whole list and stops at the last game, index 5 of six,
        // although that game has no type and is not among the rows of the report.
        QCOMPARE(w.lstGames.ListIndex(), 5);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Southport"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Compiling Game Stats Please wait..."));
        // The progress box may never have been created, so either no box or a hidden one will do.
        QVERIFY(!f.t.app().existing<frmStatus>() || !f.t.app().existing<frmStatus>()->isVisible());

        // The summary's filter greys player numbers out; the box score's offers them again.
        bool numbersOffered = false;
        // The first step was used up by the summary. This one captures a local by reference, which
        // holds because it runs within the click below.
        f.t.app().record<StatFilterScript>().steps.push_back([&numbersOffered](frmSorttype &d) {
            numbersOffered = d.chkStats[ReportOptions::ShowNumbers]->Enabled();
            d.cmdCancel.userClick();
        });
        w.mnuPrintGame[1]->userClick();
        QVERIFY(numbersOffered);
    }

    // Sorted in the viewer by the points, the summaries keep their Team Totals row at the foot,
    // as every other report keeps its totals row, unless the totals are asked to sort too.
    void summaryTotalsStayAtTheFoot_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("totalsSorted");
        QTest::addColumn<QStringList>("order");
        // By points the games rank 21, 20, 10 and none. The blank row stays below the games in
        // both directions, and the totals stay below it.
        QTest::newRow("stat summary, descending")
            << 1 << QStringList{} << false << false
            << QStringList{"1 Lakeview", "4 Eastport", "2 Northgate", "3 Westfield", "", "Team Totals"};
        QTest::newRow("stat summary, ascending")
            << 1 << QStringList{} << true << false
            << QStringList{"3 Westfield", "2 Northgate", "4 Eastport", "1 Lakeview", "", "Team Totals"};
        // The numbers count the games listed, so with one type chosen Northgate is 1 and Eastport
        // 2. This page has no blank row.
        QTest::newRow("by quarter, descending") << 2 << QStringList{"All-Star"} << false << false
                                                << QStringList{"2 Eastport", "1 Northgate", "Team Totals"};
        // Sorted with the rest, the totals lead: 21 + 20 + 10 points are more than any one game
        // has.
        QTest::newRow("stat summary, totals sorted")
            << 1 << QStringList{} << false << true
            << QStringList{"Team Totals", "1 Lakeview", "4 Eastport", "2 Northgate", "3 Westfield", ""};
    }
    void summaryTotalsStayAtTheFoot()
    {
        QFETCH(int, index);
        QFETCH(QStringList, types);
        QFETCH(bool, ascending);
        QFETCH(bool, totalsSorted);
        QFETCH(QStringList, order);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        pickStats(f, true);
        answerFilter(f, types);
        w.mnuGameTotals[size_t(index)]->userClick();

        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        f.t.prompts().setLenient(true);
        // Both settings are made before the column is chosen, so the one sort uses them.
        // Descending is the default.
        if (totalsSorted)
            viewer->mnuTotalRow->userClick();
        if (ascending)
            viewer->mnuSortD->userClick();
        int points = -1;
        // The column is found by its name, since its position depends on the stats picked.
        for (int k = 0; k < viewer->cmbSort.ListCount(); ++k)
            if (viewer->cmbSort.List(k) == QLatin1String("Points"))
                points = k;
        // Rejects -1, the column not being there, and also 0, the first entry.
        QVERIFY(points > 0);
        viewer->cmbSort.userChoose(points);
        const GridModel &g = viewer->GridStats.model();
        QStringList names;
        // Row 0 holds the headings.
        for (int r = 1; r < g.rows(); ++r)
            names << g.textMatrix(r, 0).trimmed();
        QCOMPARE(names, order);
    }

    // A tie is played when the team carried the ball on any down or anybody scored, as the team
    // window's record has it; a 0-0 game without a carry has not been played yet ("np"). The
    // schedule shows a scoring tie as one too (index 0 is Games > Print Schedule).
    void tiesInTheSummaries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("score");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("record");
        // One set of carries on first down and one on third down, so a rule that looks at a single
        // down would fail a row.
        const Cells firstDown{{0, 3}, {5, 20}}, thirdDown{{2, 1}, {5, 4}};
        // The record counts wins, losses and ties, each padded to two places; one tie gives " 0/
        // 0/ 1".
        QTest::newRow("14-14, no third-down carry") << 1 << "14" << firstDown << "T" << " 0/ 0/ 1";
        QTest::newRow("14-14, no carry at all") << 1 << "14" << Cells{} << "T" << " 0/ 0/ 1";
        QTest::newRow("14-14, by quarter") << 2 << "14" << firstDown << "T" << " 0/ 0/ 1";
        QTest::newRow("0-0 with carries") << 1 << "0" << firstDown << "T" << " 0/ 0/ 1";
        QTest::newRow("0-0, a third-down carry") << 1 << "0" << thirdDown << "T" << " 0/ 0/ 1";
        // Without points or a carry the game adds nothing to the record.
        QTest::newRow("0-0, not played") << 1 << "0" << Cells{} << "np" << " 0/ 0/ 0";
        QTest::newRow("14-14, schedule") << 0 << "14" << thirdDown << " Tie" << "";
        // For the schedule a carry is not enough: 0-0 leaves its result cell empty even where the
        // summaries show a tie.
        QTest::newRow("0-0, schedule") << 0 << "0" << thirdDown << "" << "";
    }
    void tiesInTheSummaries()
    {
        QFETCH(int, index);
        QFETCH(QString, score);
        QFETCH(Cells, cells);
        QFETCH(QString, result);
        QFETCH(QString, record);
        GameFixture f;
        // Two quarters of 7 make the 14, so the periods agree with the score in the by-quarter
        // report as well.
        const QString half = score == QLatin1String("14") ? QStringLiteral("7") : QStringLiteral("0");
        const QList<Game> games{{"Lakeview", "H", "09/05/26", "7:00 PM", score, score, "Home Field", "Season",
                                 {half, "0", half, "0", "0", "0"}, "", cells}};
        storeGames(f, games, QStringLiteral("All-Star"));
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        pickStats(f, false);
        answerFilter(f, {});
        const QStringList lines = runScheduleOrSummary(f, w, index);
        // Nothing may be left over: for the schedule this shows that the notes question was really
        // asked.
        QCOMPARE(f.t.prompts().pending(), 0);
        // The row of headings follows the ":end:" mark and the first game comes after it, so the
        // game is two rows on and its headings one row above it.
        const qsizetype row = lines.indexOf(QStringLiteral(":end:")) + 2;
        QVERIFY(lines.value(row).contains(QStringLiteral("Lakeview")));
        // The schedule and the summaries spell this heading differently, and the search minds the
        // case. Finding the column by its heading keeps the test free of the stats picked.
        const qsizetype column =
            lines.value(row - 1).split(QLatin1Char('\t')).indexOf(index == 0 ? QStringLiteral("W/L") : QStringLiteral("w/l"));
        QVERIFY(column > 0);
        QCOMPARE(lines.value(row).split(QLatin1Char('\t')).value(column), result);
        if (index != 0)
            QCOMPARE(lines.value(row + 1).split(QLatin1Char('\t')).value(column), record);
    }

    // The schedule over the six games, with notes and every type, and with one type, away games
    // only and no notes.
    void schedulePages_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("notes");
        QTest::addColumn<bool>("typeColumn");
        QTest::addColumn<QString>("golden");
        QTest::newRow("every type, notes")
            << QStringList{} << 1 << int(Answer::Yes) << true << "schedule-all-notes.stg";
        // Home is unticked, so of the two games of this type the away game at Northgate is left
        // and Eastport, played at home, drops out.
        QTest::newRow("ALL-STAR, away") << QStringList{"ALL-STAR"} << 0 << int(Answer::No) << false
                                        << "schedule-allstar-away.stg";
    }
    void schedulePages()
    {
        QFETCH(QStringList, types);
        QFETCH(int, home);
        QFETCH(int, notes);
        QFETCH(bool, typeColumn);
        QFETCH(QString, golden);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("ALL-STAR"));
        pickStats(f, typeColumn);
        // Whatever the last report left, the schedule starts with both ticked, under its own title.
        StatFilterOptions(f.t.app()).homeAway = {0, 0};
        // A title left by another report has to be replaced when the schedule opens the filter.
        f.t.app().window<frmSorttype>().setCaption(QStringLiteral("Stat Filter for League Merge"));
        f.t.prompts().answerMsg(notes, QStringLiteral("Do you want to include Game notes?"));
        // A check that fails in here returns from the step before OK is pressed, so the trouble
        // then shows in the checks that follow the run as well.
        f.t.app().record<StatFilterScript>().steps.push_back([types, home](frmSorttype &d) {
            QCOMPARE(d.chkHome[0]->Value(), 1);
            QCOMPARE(d.chkHome[1]->Value(), 1);
            // Trimming the opponents' names is not offered for the schedule, even though pickStats
            // has set it.
            QVERIFY(!d.chkStats[ReportOptions::TrimOpponents]->Enabled());
            QCOMPARE(d.Caption(), QStringLiteral("Stat Filter for Game Schedule"));
            for (int i = 0; i < d.lstSortNames.ListCount(); ++i)
                d.lstSortNames.setSelected(i, types.contains(d.lstSortNames.List(i)));
            d.chkHome[0]->setValue(home);
            d.cmdOk.userClick();
        });
        w.mnuPrintSchedule->userClick();

        // The schedule is also checked for columns fitted to their text, which the summaries are
        // not.
        compareReport(f, QStringLiteral("sample.stg"), golden, true);
        QCOMPARE(w.lstGames.ListIndex(), 5);
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Compiling Game Schedule Please wait..."));
    }

    // A forfeited game is a game of its type, as the team's reports and record count it: the
    // summaries and the schedule over Season list "Season Forfeit" too (index 0 is the schedule).
    // A type whose name holds a colon is listed when it is chosen.
    void forfeitsGoWithTheirType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("record");
        const QStringList season{"Lakeview", "Westfield"}, playoffs{"Northgate", "Central"};
        // The same four choices for each of the three reports, so the rows differ just in how the
        // game is found on the page.
        for (int index : {0, 1, 2}) {
            const QByteArray name = index == 0 ? "schedule" : index == 1 ? "stat summary" : "by quarter";
            // Lakeview is won 21-14 and the forfeit against Westfield 1-0, so both count as wins.
            // The schedule has no record to compare.
            const QString seasonRecord = index == 0 ? QString() : QStringLiteral(" 2/ 0/ 0");
            // The forfeit at Northgate is lost 0-1 and Central is won 14-7.
            const QString playoffRecord = index == 0 ? QString() : QStringLiteral(" 1/ 1/ 0");
            // Also used for the type with a colon: either choice lists one game, and that game is
            // won.
            const QString forfeitRecord = index == 0 ? QString() : QStringLiteral(" 1/ 0/ 0");
            QTest::newRow(name + ", Season") << index << "Season" << season << seasonRecord;
            QTest::newRow(name + ", Playoffs") << index << "Playoffs" << playoffs << playoffRecord;
            // It does not work the other way round: choosing the forfeit type lists the forfeit
            // and not the rest of the season.
            QTest::newRow(name + ", the forfeits' own type")
                << index << "Season Forfeit" << QStringList{"Westfield"} << forfeitRecord;
            QTest::newRow(name + ", a type with a colon")
                << index << "Bowl: Round 1" << QStringList{"Eastport"} << forfeitRecord;
        }
    }
    void forfeitsGoWithTheirType()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        QFETCH(QStringList, listed);
        QFETCH(QString, record);
        GameFixture f;
        const QStringList quarters{"7", "0", "7", "0", "0", "0"}, none{"0", "0", "0", "0", "0", "0"};
        const QList<Game> games{
            {"Lakeview", "H", "09/05/26", "7:00 PM", "21", "14", "Home Field", "Season", quarters, "", {{0, 3}}},
            {"Westfield", "", "09/12/26", "7:00 PM", "1", "0", "", "Season Forfeit", none, "", {}},
            {"Northgate", "A", "10/03/26", "7:00 PM", "0", "1", "", "Playoffs Forfeit", none, "", {}},
            {"Central", "H", "10/10/26", "7:00 PM", "14", "7", "Home Field", "Playoffs", quarters, "", {{0, 2}}},
            {"Eastport", "A", "10/17/26", "7:00 PM", "14", "0", "", "Bowl: Round 1", quarters, "", {{0, 4}}},
        };
        storeGames(f, games, QStringLiteral("Playoffs"));
        // Replaces the list storeGames has just written, which knows just one type besides Season.
        // It has to come after that call and before the window opens.
        writeFile(f.path(QStringLiteral("types.dat")),
                  "Season\r\nPlayoffs\r\nSeason Forfeit\r\nPlayoffs Forfeit\r\nBowl: Round 1\r\nDELETED\r\n");
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
        pickStats(f, false);
        answerFilter(f, {type});
        const QStringList lines = runScheduleOrSummary(f, w, index);
        QCOMPARE(f.t.prompts().pending(), 0);
        const qsizetype first = lines.indexOf(QStringLiteral(":end:")) + 2;
        QStringList opponents;
        // Declared outside the loop because its final value, the row after the last game, is where
        // the record is read.
        qsizetype row = first;
        for (; row < lines.size() && !lines.at(row).startsWith(QLatin1String("Team Totals")) && !lines.at(row).isEmpty();
             ++row) {
            // In a summary the first cell reads like "1 Lakeview"; dropping what stands before the
            // first blank leaves the opponent, even one with blanks in the name.
            const QStringList cells = lines.at(row).split(QLatin1Char('\t'));
            // The schedule has its opponent in a cell of its own; the summaries after the number.
            opponents << (index == 0 ? cells.value(5) : cells.value(0).trimmed().section(QLatin1Char(' '), 1));
        }
        QCOMPARE(opponents, listed);
        if (!record.isEmpty()) {
            const qsizetype column = lines.value(first - 1).split(QLatin1Char('\t')).indexOf(QStringLiteral("w/l"));
            QVERIFY(column > 0);
            QCOMPARE(lines.value(row).split(QLatin1Char('\t')).value(column), record);
        }
    }

    // Cancel in the filter, at the notes question or at "Ok to Cancel", and a game whose
    // unsaved changes the user would not have saved: the command ends, the old report stays.
    void stoppedRunsKeepTheOldReport_data()
    {
        QTest::addColumn<int>("command"); // 1, 2 the summaries, 3 the schedule
        QTest::addColumn<QString>("how");
        QTest::newRow("summary, filter cancelled") << 1 << "filter";
        QTest::newRow("summary, Ok to Cancel") << 1 << "progress";
        QTest::newRow("by quarter, changes kept") << 2 << "changes";
        QTest::newRow("schedule, filter cancelled") << 3 << "filter";
        QTest::newRow("schedule, notes cancelled") << 3 << "notes";
        QTest::newRow("schedule, Ok to Cancel") << 3 << "progress";
        QTest::newRow("schedule, changes kept") << 3 << "changes";
    }
    void stoppedRunsKeepTheOldReport()
    {
        QFETCH(int, command);
        QFETCH(QString, how);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        const QString name = command == 3 ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts");
        // Written before the run, so an untouched file and a rewritten one can be told apart.
        writeFile(f.path(name), OldReport);
        ScriptedPrompts &p = f.t.prompts();
        // Queued for all schedule rows, also those that stop at the filter and never come to the
        // question.
        if (command == 3)
            p.answerMsg(how == "notes" ? Answer::Cancel : Answer::Yes,
                        QStringLiteral("Do you want to include Game notes?"));
        if (how == "filter") {
            cancelFilter(f);
        } else {
            answerFilter(f, {});
        }
        // Declared after the fixture, so it is destroyed first and does not outlive the box it
        // watches. It stays empty in the rows that do not cancel at the progress box.
        std::unique_ptr<CancelWhenShown> cancel;
        if (how == "progress") {
            // This creates the box if need be, so that it can be watched before the command shows
            // it.
            cancel = std::make_unique<CancelWhenShown>(f.t.app().window<frmStatus>());
            p.answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel"));
        }
        if (how == "changes") {
            // With "Y" in this flag the command starts and asks about saving on the way. "O" would
            // have it refused at once, as in unsavedChangesRefuse.
            f.team().flags.GameChangedFlag = QStringLiteral("Y");
            p.answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes For The Game Against Lakeview"));
        }
        if (command == 3)
            w.mnuPrintSchedule->userClick();
        else
            w.mnuGameTotals[size_t(command)]->userClick();

        QCOMPARE(readBytes(f.path(name)), OldReport);
        QCOMPARE(reportShown(f), QString());
        // Giving up at the filter leaves the schedule set to all types.
        if (how == "filter" && command == 3)
            QCOMPARE(StatFilterOptions(f.t.app()).gameTypes, QStringLiteral("ALL"));
        // This reads "Ok" although Cancel was pressed, so the field alone does not tell how the
        // filter was closed.
        if (how == "filter" && command != 3)
            QCOMPARE(StatFilterOptions(f.t.app()).dialogResult, QStringLiteral("Ok"));
        // Holds for the rows stopped at the notes or at the unsaved changes too: the filter comes
        // up before either question.
        QCOMPARE(f.t.app().record<StatFilterScript>().steps.size(), size_t(0));
        QVERIFY(!f.t.app().existing<frmStatus>() || !f.t.app().existing<frmStatus>()->isVisible());
    }

    // A page file that cannot be written is reported, and the viewer is left as it was.
    void unwritablePageIsReported()
    {
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        // A folder with the name of the page file makes opening that file for writing fail on any
        // platform.
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("sample.sts")));
        answerFilter(f, {});
        f.t.prompts().answerMsg(Answer::OK);
        w.mnuGameTotals[1]->userClick();
        // The error number is left out of the comparison; the start of the title is enough.
        QVERIFY(f.t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error #")));
        QCOMPARE(reportShown(f), QString());
        // The folder must still be there, neither removed nor replaced by a file.
        QVERIFY(QFileInfo(f.path(QStringLiteral("sample.sts"))).isDir());
        QVERIFY(!f.t.app().existing<frmStatus>() || !f.t.app().existing<frmStatus>()->isVisible());
    }

    // Unsaved game or player changes stop the commands that read the games; the selected
    // player's report goes ahead.
    void unsavedChangesRefuse_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("flag");
        QTest::newRow("summary, game edited") << "summary" << "game";
        QTest::newRow("by quarter, player edited") << "quarters" << "player";
        QTest::newRow("schedule, game edited") << "schedule" << "game";
        QTest::newRow("team stats, player edited") << "team" << "player";
        QTest::newRow("play summary, game edited") << "plays" << "game";
    }
    void unsavedChangesRefuse()
    {
        QFETCH(QString, item);
        QFETCH(QString, flag);
        GameFixture f;
        frmGames &w = f.openGames();
        (flag == "game" ? f.team().flags.GameChangedFlag : f.team().flags.PlayerStatsChangedFlag) =
            flag == "game" ? QStringLiteral("O") : QStringLiteral("Y");
        f.t.prompts().answerMsg(Answer::OK, MustSave);
        // An item not matched by any of the tests falls through to the play summary, so a new name
        // needs a branch of its own.
        MenuItem &menu = item == "summary"    ? *w.mnuGameTotals[1]
                         : item == "quarters" ? *w.mnuGameTotals[2]
                         : item == "schedule" ? *w.mnuPrintSchedule
                         : item == "team"     ? *w.mnuTeamTotals[0]
                                              : *w.mnuPlaySummary;
        menu.userClick();
        // The refusal is the only message; no other question may come before or after it.
        QCOMPARE(f.t.prompts().shown().size(), 1);
        // Not even a blank viewer is open, which also shows that the filter was not confirmed, as
        // its OK opens one.
        QVERIFY(!LiveViewer(f.t.app()));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.sts"))));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("sample.stg"))));
    }

    // Live scoring ends, with its questions, before the games are walked; kept going, nothing runs.
    void liveScoringEndsFirst_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<int>("answer");
        QTest::newRow("summary, ended") << false << int(Answer::OK);
        QTest::newRow("summary, kept") << false << int(Answer::Cancel);
        QTest::newRow("schedule, ended") << true << int(Answer::OK);
        QTest::newRow("schedule, kept") << true << int(Answer::Cancel);
    }
    void liveScoringEndsFirst()
    {
        QFETCH(bool, schedule);
        QFETCH(int, answer);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        w.mnuShowNumber->setChecked(true);
        w.GrpGameMode.setValue(true);
        LiveWorksheetPort &worksheet = LiveWorksheet(f.t.app());
        // Makes sure that live scoring is really on; otherwise there would be nothing to end.
        QVERIFY(worksheet.isOpen());

        ScriptedPrompts &p = f.t.prompts();
        QStringList openAtEachPrompt;
        // Runs while a message box is up and notes the state at that moment. Either an open
        // worksheet or game mode counts as live, so "ended" means that both are over.
        p.whileShown = [&] { openAtEachPrompt << (worksheet.isOpen() || w.gameModeScoring() ? "live" : "ended"); };
        p.answerMsg(answer, QStringLiteral("OK to end Live Scoring?"));
        // When scoring is kept on nothing more is queued, because the command must stop at this
        // first question.
        if (answer == Answer::OK) {
            if (schedule)
                p.answerMsg(Answer::No, QStringLiteral("Do you want to include Game notes?"));
            answerFilter(f, {});
        }
        (schedule ? *w.mnuPrintSchedule : *w.mnuGameTotals[1]).userClick();
        // The hook refers to locals that are gone before the fixture is, so it is taken off here.
        p.whileShown = nullptr;

        if (answer == Answer::OK) {
            // The first question finds scoring on. The schedule's notes question comes after it
            // and must find it ended; the summary asks nothing more.
            QCOMPARE(openAtEachPrompt, schedule ? (QStringList{"live", "ended"}) : QStringList{"live"});
            QVERIFY(!worksheet.isOpen());
            QVERIFY(!w.gameModeScoring());
            QCOMPARE(reportShown(f), f.path(schedule ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts")));
        } else {
            QCOMPARE(openAtEachPrompt, QStringList{"live"});
            QVERIFY(worksheet.isOpen());
            QVERIFY(w.gameModeScoring());
            QCOMPARE(reportShown(f), QString());
            QVERIFY(!QFile::exists(f.path(schedule ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts"))));
            // Scoring was kept on in this branch, so it is switched off before the fixture goes.
            w.GrpGameMode.setValue(false);
        }
    }

    // Add Game pressed and nothing typed yet: the walk opens the listed games, and the window
    // then shows the game list with the last game selected, not the new game's player list.
    void walkAfterAddGameShowsTheGameList_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::newRow("summary") << false;
        QTest::newRow("schedule") << true;
    }
    void walkAfterAddGameShowsTheGameList()
    {
        QFETCH(bool, schedule);
        GameFixture f;
        frmGames &w = openSixGames(f, QStringLiteral("All-Star"));
        w.lstGames.setListIndex(0);
        w.cmdSaveGame.userClick();
        // Shows that the window has really gone over to the new game's player list. Without this
        // the checks at the end could pass with nothing changed by the walk.
        QCOMPARE(w.lblGameList[0]->Caption(), QStringLiteral("Select Player"));
        QVERIFY(w.lstAddPlayers.Visible());
        if (schedule)
            f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to include Game notes?"));
        answerFilter(f, {});
        (schedule ? *w.mnuPrintSchedule : *w.mnuGameTotals[1]).userClick();

        QCOMPARE(reportShown(f), f.path(schedule ? QStringLiteral("sample.stg") : QStringLiteral("sample.sts")));
        QCOMPARE(w.lstGames.ListIndex(), 5);
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Southport"));
        QCOMPARE(w.lblGameList[0]->Caption(), QStringLiteral("Game List"));
        QVERIFY(w.lstGames.Visible());
        QVERIFY(!w.lstAddPlayers.Visible());
        // The button, too, must be back to what it says for an existing game.
        QCOMPARE(w.cmdAddPlayer.Caption(), QStringLiteral("Add &Player"));
    }

    // With the compiler and the viewer in place, Team Stats shows the team's season report, a row
    // per player.
    void teamReportInTheViewer()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        f.t.prompts().setLenient(true);
        answerFilter(f, {});
        w.mnuTeamTotals[0]->userClick();
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->cmbPlayers.Text(), QStringLiteral("TEAM"));
        // Row 0 is the heading, so a report with a player has at least two rows. This also guards
        // the read of row 1 below.
        QVERIFY(viewer->GridStats.model().rows() > 1);
        QCOMPARE(viewer->GridStats.model().textMatrix(1, 0).trimmed(), QStringLiteral("Marcus Bell"));
    }

    // The compiled reports: the stat filter asked again and the report in the viewer (its player
    // box and first row), or what the user is told.
    void compiledReports_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown"); // the line-up entry selected, or a roster change
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("filtered"); // the stat filter comes up
        QTest::addColumn<QString>("subject"); // the viewer's player box; "" when no report is shown
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("team") << "team" << "" << "" << true << "TEAM" << "Marcus Bell";
        // The list entry carries the player's number; it must be left off to find him. His report
        // has games as its rows, so the first row is a game and not a name.
        QTest::newRow("player by his number and name")
            << "player" << "22 Darnell Ortiz" << "" << true << "Darnell Ortiz" << "1 Lakeview";
        // The lack of data is found after the filter has been answered, unlike a missing
        // selection, which is reported before the filter comes up.
        QTest::newRow("player not on the roster")
            << "player" << "Somebody Else" << "There is no data for Somebody Else" << true << "" << "";
        QTest::newRow("no player selected")
            << "player" << "" << "Select a player in the Player List First" << false << "" << "";
        QTest::newRow("plays, none on the roster")
            << "plays" << "" << "To track statistics for induvidual plays you must do the following:" << false << ""
            << "";
        // A roster name that begins with "Play:" makes the entry a play.
        QTest::newRow("plays, a Play: entry")
            << "plays" << "Play: Sweep Left" << "" << true << "Play Summary" << "Play: Sweep Left";
    }
    void compiledReports()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(bool, filtered);
        QFETCH(QString, subject);
        QFETCH(QString, firstRow);
        GameFixture f;
        frmGames &w = f.openGames();
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        if (item == "player") {
            // The player's report goes ahead over unsaved changes.
            f.team().flags.GameChangedFlag = QStringLiteral("O");
            w.lstOrder.Clear();
            if (!shown.isEmpty()) {
                w.lstOrder.AddItem(shown);
                w.lstOrder.setListIndexQuiet(0);
            }
        }
        // Changes the roster in memory after the window has opened, replacing one of its entries.
        if (item == "plays" && !shown.isEmpty())
            f.team().lines.PlayerNames[5] = shown;
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        bool filterShown = false;
        // The step writes to a local by reference, so it must be used or removed before this test
        // ends.
        f.t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            filterShown = true;
            d.cmdOk.userClick();
        });
        (item == "team" ? *w.mnuTeamTotals[0] : item == "player" ? *w.mnuPlayer : *w.mnuPlaySummary).userClick();
        QCOMPARE(filterShown, filtered);
        // The filter did not come up, so its step is still waiting and is taken out.
        if (!filtered)
            f.t.app().record<StatFilterScript>().steps.clear();
        // A report must be shown exactly when a subject is given. For the unknown player the
        // filter's OK may leave a blank viewer open, which reportShown counts as no report.
        QCOMPARE(reportShown(f).isEmpty(), subject.isEmpty());
        if (!subject.isEmpty()) {
            frmListbox *viewer = LiveViewer(f.t.app());
            QCOMPARE(viewer->cmbPlayers.Text(), subject);
            QCOMPARE(viewer->GridStats.model().textMatrix(1, 0).trimmed(), firstRow);
        }
        if (item == "plays" && !message.isEmpty()) {
            const QString text = f.t.prompts().shown().last().text;
            // Three empty lines, so the instructions come in four paragraphs.
            QCOMPARE(text.count(QStringLiteral("\n\n")), 3);
            QVERIFY(text.contains(QStringLiteral("must start with \"play:\"")));
        }
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSummaries)
#include "tst_summaries.moc"
