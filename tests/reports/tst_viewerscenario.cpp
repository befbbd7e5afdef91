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
    const QDir samples(QStringLiteral(SAMPLES_DIR));
    for (const QString &name : samples.entryList(QDir::Files))
        t.copyFixture(samples.filePath(name));
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("sample.tm");
    team.DataFolder = t.dataFolder();
    team.lines.reset(60);
    TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), team.lines);
}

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
        QVERIFY(g.rows() > 3 && g.cols() > 3);

        // Sort by the second stat, hide the third, move the first player down a row, fit.
        g.setCol(2);
        w->GridStats_DblClick();
        QVERIFY(g.textMatrix(0, 2).startsWith(QLatin1Char('*')));
        const QString first = g.textMatrix(1, 0), second = g.textMatrix(2, 0);
        QVERIFY(g.select(1, 3, 1, 3));
        t.prompts().answerMsg(Answer::OK, "Columns hidden");
        w->mnuHideColumn_Click(0);
        QVERIFY(g.colWidth(3) <= 15);
        QVERIFY(g.select(1, 1, 1, 1));
        w->imgMoveGrid_MouseMove(0, 0, 405, 10);
        w->imgMoveGrid_Click();
        QCOMPARE(g.textMatrix(1, 0), second);
        QCOMPARE(g.textMatrix(2, 0), first);
        QVERIFY(w->ReportEdited());
        w->AutoSizeStatGrid(0);
        const QStringList edited = cellsOf(g);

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
        expected[0].replace(QStringLiteral("\t*"), QStringLiteral("\t"));
        QCOMPARE(cellsOf(g), expected);
        w->MarkReportEdited();
        answerFileDialog(t, t.dataFolder(), QStringLiteral("again.sts"));
        w->mnuSave_Click(2);
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("again.sts")), bytes);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerScenario)
#include "tst_viewerscenario.moc"
