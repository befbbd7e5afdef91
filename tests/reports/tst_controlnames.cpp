/*
 * Checks that controls can be looked up by name. One test opens a window for each data row and
 * collects the controls that have no name; the other ties a few names to the very objects they
 * must give. Each test starts from its own TestApp. The graphics viewer is reached through the
 * stat viewer, so a team and a report come first there.
 */
#include "findcontrol.h"
#include "testapp.h"
#include "viewerfixture.h"

#include "reports/frmplenkgraph.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/frmstatorder.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

#include <QAction>
#include <QTest>

using namespace viewerfixture;

// Every control of the report windows is found by the name the program gives it.
class TestControlNames : public QObject {
    Q_OBJECT
private slots:
    // The test branches on this class name. frmListbox has no branch of its own: it falls to the
    // last one, together with frmPlenkGraph.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("stat viewer with a report") << QStringLiteral("frmListbox");
        QTest::newRow("graphics viewer") << QStringLiteral("frmPlenkGraph");
        QTest::newRow("stat filter") << QStringLiteral("frmSorttype");
        QTest::newRow("stat order") << QStringLiteral("frmStatOrder");
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        t.app().record<TeamState>().DataFolder = t.dataFolder();
        QWidget *w = nullptr;
        if (window == QLatin1String("frmSorttype")) {
            t.copyFixture(QStringLiteral(TEST_DATA_DIR "/filter/types.dat"), QStringLiteral("types.dat"));
            w = &t.app().window<frmSorttype>();
        } else if (window == QLatin1String("frmStatOrder")) {
            w = &t.app().window<frmStatOrder>();
        } else {
            // The graph row swaps w from the viewer to the graph window once the report is loaded.
            openTeam(t);
            frmListbox &viewer = openViewer(t);
            loadReport(t, viewer, QStringLiteral("graph.sts"), QStringLiteral(TEST_DATA_DIR "/viewergraph/"));
            w = &viewer;
            if (window == QLatin1String("frmPlenkGraph")) {
                ShowGraphViewer(t.app(), QStringLiteral("Stats"));
                w = LiveGraph(t.app());
                // A null pointer ends the row here, before unnamedControls is given it.
                QVERIFY(w);
            }
        }
        const QStringList unnamed = unnamedControls(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void knownNames()
    {
        TestApp t;
        openTeam(t);
        frmListbox &w = openViewer(t);
        const std::pair<const char *, QWidget *> known[] = {
            {"GridStats", &w.GridStats},           {"cmbSort", w.cmbSort.widget()},
            {"txtStats(2)", w.txtStats[2]->widget()}, {"Align3D1(2)", w.Align3D1[2]->widget()},
            {"lblTabs(0)", w.lblTabs[0]->widget()}, {"cmdCancelSort", w.cmdCancelSort.widget()},
        };
        // Pointers are compared, so a different control found under the right name fails too.
        for (const auto &[name, widget] : known)
            QVERIFY2(findControl(&w, QLatin1String(name)) == widget, name);
        // A menu entry is a QAction and not a widget, so it is looked up by its object name.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuSpacing(9)")), w.mnuSpacing[9]->action());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestControlNames)
#include "tst_controlnames.moc"
