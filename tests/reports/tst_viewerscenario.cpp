/*
 * Runs a compiled season report through a whole working session and checks that sorting, hiding,
 * moving, saving and opening again fit together. Both tests copy the sample files into the test's
 * own data folder, put the team into TeamState and compile through ReportsPort, and only then ask
 * LiveViewer for the window. One test edits the page and compares cells and file bytes across a
 * save and reopen; the other compares the order of players before and after a sort minimum is
 * switched on.
 */
#include "printing/pagesetuprecord.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/app.h"
#include "shell/ports.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QTest>

namespace {

// The sample team opened with the report and viewer subsystems in place.
void openSampleTeam(TestApp &t)
{
    // Works on copies, so whatever a test saves goes next to them and the samples stay as they
    // are.
    const QDir samples(QStringLiteral(SAMPLES_DIR));
    for (const QString &name : samples.entryList(QDir::Files))
        t.copyFixture(samples.filePath(name));
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("sample.tm");
    team.DataFolder = t.dataFolder();
    // The lines are reset before the file is read into them, and the team must be in place before
    // a report is compiled from it.
    team.lines.reset(60);
    TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), team.lines);
}

// Gives one string for each row, cells parted by tabs. Hidden columns are included, since hiding
// changes only a column's width.
QStringList cellsOf(const GridModel &g)
{
    QStringList rows;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c)
            cells << g.textMatrix(r, c);
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

// The first word of every player's name on the page, in order, down to the blank row.
QString playerOrder(const GridModel &g)
{
    // Starts at row 1 to skip the headings. Stopping at the first blank name keeps whatever stands
    // below the players out of the order.
    QStringList names;
    for (int r = 1; r < g.rows() && !g.textMatrix(r, 0).trimmed().isEmpty(); ++r)
        names << g.textMatrix(r, 0).section(QLatin1Char(' '), 0, 0);
    return names.join(QLatin1Char(' '));
}

// Takes several possible headings and needs an exact match, so a heading carrying the "*" sort
// mark is not found. The names column is skipped, and -1 means no match.
int columnHeaded(const GridModel &g, const QStringList &headings)
{
    for (int c = 1; c < g.cols(); ++c)
        if (headings.contains(g.textMatrix(0, c)))
            return c;
    return -1;
}

} // namespace

// A season report as a coach works on it: compiled, sorted, a column hidden, a row moved,
// the columns fitted, saved and opened again.
class TestViewerScenario : public QObject {
    Q_OBJECT
private slots:
    void editSaveAndReopen()
    {
        TestApp t;
        openSampleTeam(t);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *w = LiveViewer(t.app());
        QVERIFY(w);
        GridModel &g = w->GridStats.model();
        // The steps below use rows 1 and 2 and columns 2 and 3, so a smaller report could not
        // carry the test.
        QVERIFY(g.rows() > 3 && g.cols() > 3);

        // Sort by the second stat, hide the third, move the first player down a row, fit.
        g.setCol(2);
        w->GridStats_DblClick();
        QVERIFY(g.textMatrix(0, 2).startsWith(QLatin1Char('*')));
        // The names are read after the sort, which may have changed their order, and before the
        // move, which should swap exactly these two.
        const QString first = g.textMatrix(1, 0), second = g.textMatrix(2, 0);
        QVERIFY(g.select(1, 3, 1, 3));
        t.prompts().answerMsg(Answer::OK, "Columns hidden");
        w->mnuHideColumn_Click(0);
        // Hidden means nearly no width here, not necessarily 0; the column and its cells stay in
        // the grid.
        QVERIFY(g.colWidth(3) <= 15);
        // The mover acts on the grid's selection, which is still on the hidden column's cell, so
        // the row is selected anew. The place 405 is the down button.
        QVERIFY(g.select(1, 1, 1, 1));
        w->imgMoveGrid_MouseMove(0, 0, 405, 10);
        w->imgMoveGrid_Click();
        QCOMPARE(g.textMatrix(1, 0), second);
        QCOMPARE(g.textMatrix(2, 0), first);
        QVERIFY(w->ReportEdited());
        w->AutoSizeStatGrid(0);
        // Taken after the last edit, as this is what the reopened file is compared with.
        const QStringList edited = cellsOf(g);

        // The answer is queued before the click, because the save dialog is answered while the
        // click is being handled.
        answerFileDialog(t, t.dataFolder(), QStringLiteral("season.sts"));
        w->mnuSave_Click(2);
        const QString saved = t.dataFolder() + QStringLiteral("season.sts");
        QCOMPARE(w->Tag(), saved);
        const QByteArray bytes = readBytes(saved);
        QVERIFY(!bytes.isEmpty());

        // Opened again: the same cells (the sort mark aside, which the file does not keep),
        // and saved once more under another name, the same bytes.
        t.prompts().answerOpen(saved);
        w->mnuOpen_Click(0);
        QCOMPARE(w->Tag(), saved);
        QStringList expected = edited;
        // Only the heading row can hold the mark: a cell "\t*Yds" becomes "\tYds" and the rest
        // stays equal.
        expected[0].replace(QStringLiteral("\t*"), QStringLiteral("\t"));
        QCOMPARE(cellsOf(g), expected);
        w->MarkReportEdited();
        answerFileDialog(t, t.dataFolder(), QStringLiteral("again.sts"));
        w->mnuSave_Click(2);
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("again.sts")), bytes);
    }

    // The sample season: Marcus Bell passed 58 times and ran 6, Darnell Ortiz ran 62 times and
    // passed none, the receivers did neither.
    void theSortMinimumsHoldPlayersBelowTheirAttempts_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("sortBy");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("heldBelow");
        QTest::addColumn<QString>("caption");
        // By passes Marcus leads with 58. With a rush minimum of 10 his 6 runs are too few, so
        // Darnell with 62 goes first despite throwing none. Those held below keep the pass order
        // among themselves, which puts Marcus before Kevin and Tyler.
        QTest::newRow("rush attempts, sorted by passes")
            << 0 << QStringList{QStringLiteral("Pass"), QStringLiteral("Passes Thrown")}
            << QStringLiteral("Marcus Darnell Kevin Tyler") << QStringLiteral("Darnell Marcus Kevin Tyler")
            << QStringLiteral("Stat Viewer: Minimum Rush Attempts = 10");
        // The other way round: Darnell leads by carries, but with no passes he falls short of 10,
        // and Marcus with 58 moves ahead of him.
        QTest::newRow("pass attempts, sorted by carries")
            << 1 << QStringList{QStringLiteral("Carries")} << QStringLiteral("Darnell Marcus Kevin Tyler")
            << QStringLiteral("Marcus Darnell Kevin Tyler") << QStringLiteral("Stat Viewer: Minimum Pass Attempts = 10");
    }

    void theSortMinimumsHoldPlayersBelowTheirAttempts()
    {
        QFETCH(int, minimum);
        QFETCH(QStringList, sortBy);
        QFETCH(QString, plain);
        QFETCH(QString, heldBelow);
        QFETCH(QString, caption);
        TestApp t;
        openSampleTeam(t);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *w = LiveViewer(t.app());
        QVERIFY(w);
        GridModel &g = w->GridStats.model();
        const int column = columnHeaded(g, sortBy);
        // Catches the -1 for a missing heading before it is used as a column.
        QVERIFY(column > 0);

        // The grid column serves directly as the index in the sort list, whose items stand in
        // column order.
        w->cmbSort.userChoose(column);
        QCOMPARE(playerOrder(g), plain);
        QCOMPARE(w->windowTitle(), QStringLiteral("Stat Viewer: No Sort Minimums Set"));

        // Both limits are set to 10, so it is the menu item clicked below that decides which one
        // counts.
        PageSetup &limits = CurrentPageSetup(t.app());
        limits.SortMinimumRush = QStringLiteral("10");
        limits.SortMinimumPass = QStringLiteral("10");
        w->mnuMin[size_t(minimum)]->userClick();
        QVERIFY(w->mnuMin[size_t(minimum)]->Checked());
        // The same column is chosen again so that the page is sorted with the minimum in force.
        w->cmbSort.userChoose(column);
        QCOMPARE(playerOrder(g), heldBelow);
        QCOMPARE(w->windowTitle(), caption);
    }
};

#include "testmain.h"
// As the class is defined in a source file, its moc output is included after it.
BRINDLE_TEST(TestViewerScenario)
#include "tst_viewerscenario.moc"
