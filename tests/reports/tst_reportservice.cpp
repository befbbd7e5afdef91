/*
 * Runs CompileStats through the ReportsPort service on a fixture team and checks what the viewer
 * then shows: the player box, the grid, the heading and the status caption. Each test works on its
 * own TestApp and copies the team's files there before loading TeamState. Changes to the page
 * setup or a game file are made before the compile, so that the report can reflect them.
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

#include <QFile>
#include <QTest>

namespace {

const QString Fixture = QStringLiteral(TEST_DATA_DIR "/compiler/");

// The compiler's fixture team opened, with the report and viewer subsystems in place.
void openFixtureTeam(TestApp &t)
{
    for (const char *name : {"cmp.tm", "cmp.gam", "cmp.1", "cmp.2", "cmp.3", "cmp.4", "cmp.5"})
        t.copyFixture(Fixture + QLatin1String(name));
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("cmp.tm");
    team.DataFolder = t.dataFolder();
    // The lines are reset before the read fills them, and the files must already be copied by
    // then.
    team.lines.reset(50);
    TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("cmp.tm"), team.lines);
}

} // namespace

// The report service from a report command to the report on screen.
class TestReportService : public QObject {
    Q_OBJECT
private slots:
    void teamReportLandsInTheViewer()
    {
        TestApp t;
        openFixtureTeam(t);
        ReportOptions &options = StatFilterOptions(t.app());
        // Marks the filter as already asked, so the compile goes on without waiting for an answer
        // in the dialog.
        options.filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));

        frmListbox *w = LiveViewer(t.app());
        // LiveViewer gives null while no viewer is open; stopping here keeps the lines below from
        // using a null pointer.
        QVERIFY(w);
        QCOMPARE(w->cmbPlayers.Text(), QStringLiteral("TEAM"));
        QVERIFY(w->GridStats.model().rows() > 2);
        // The compile's "Please wait" is gone once the report is shown.
        QVERIFY2(!w->panelStatus.Caption().contains(QLatin1String("Please wait")),
                 qPrintable(w->panelStatus.Caption()));
    }

    void teamReportHeadingComesFromThePageSetup()
    {
        TestApp t;
        PageSetup saved;
        // The fixed text ", season " stands between two placeholders and survives their
        // replacement, so the check needs neither the team's name nor the year.
        saved.ReportHeading = QStringLiteral("Team$, season Year$");
        QVERIFY(PageSetupFile::write(t.launchFolder() + PageSetup::fileName(), saved));
        openFixtureTeam(t);
        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *w = LiveViewer(t.app());
        QVERIFY(w);
        const QString heading = w->currentHeadingBox().Text();
        QVERIFY2(heading.contains(QLatin1String(", season ")), qPrintable(heading));
        QVERIFY2(!heading.contains(QLatin1String("Team Stats for")), qPrintable(heading));
    }

    // A stored game line cut short still counts, and the viewer says the file has a problem.
    void shortGameLineIsReported()
    {
        TestApp t;
        openFixtureTeam(t);
        const QString path = t.dataFolder() + QStringLiteral("cmp.1");
        QByteArray bytes = readBytes(path);
        // Finds one stored line by its text; end points at its CR LF, which stays in place so the
        // lines after it keep their positions.
        const int start = bytes.indexOf("Quarterback||");
        const int end = bytes.indexOf("\r\n", start);
        QByteArray line = bytes.mid(start, end - start);
        // Drops everything from the first long run of zero fields to the end of the line, leaving
        // it with too few fields.
        line = line.left(line.indexOf("|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"));
        bytes.replace(start, end - start, line);
        QFile file(path);
        // The new content is shorter than the old, so without truncation the old tail would stay
        // in the file. Closing it below flushes the bytes before the compile reads them.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        frmListbox *w = LiveViewer(t.app());
        QVERIFY(w);
        QCOMPARE(w->panelStatus.Caption(), QStringLiteral("Problem with data file"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestReportService)
#include "tst_reportservice.moc"
