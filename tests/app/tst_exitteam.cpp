/*
 * Drives one whole session: open the sample team, compile a team report into the stat viewer,
 * close the team with its own button, then exit through the menu. The data rows run it once with
 * the report untouched and once with it sorted and unsaved. Windows may be deleted at any point of
 * the close, so they are held in QPointers or looked up afresh.
 */
#include "games/frmgames.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/startup.h"
#include "team/frmteamsopen.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// Closing the team while a stat viewer with unsaved edits is open: every question waits in an
// event loop of its own, as a real box does, so queued activations and deferred deletions run
// in the middle of the close.
class TestExitTeam : public QObject {
    Q_OBJECT
private slots:
    void exitTeamWithTheViewerOpen_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("report as compiled") << false;
        QTest::newRow("report sorted, not saved") << true;
    }

    void exitTeamWithTheViewerOpen()
    {
        QFETCH(bool, edited);
        TestApp t;
        installTeamSubsystem(t.app());
        installGameSubsystem(t.app());
        installReportSubsystem(t.app());
        installViewerSubsystem(t.app());
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            t.copyFixture(samples + name);
        t.prompts().setLenient(true);
        t.prompts().whileShown = [] {
            // Handling one event can post others, hence several rounds. Deferred deletions are
            // sent explicitly because processEvents() leaves those requested at the same loop
            // level pending.
            for (int k = 0; k < 5; ++k) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
            }
        };

        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        QPointer<frmTeamsOpen> team = t.app().existing<frmTeamsOpen>();
        QVERIFY(team);

        StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
        QString subject = QStringLiteral("TEAM");
        t.app().service<ReportsPort>()->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
        QPointer<frmListbox> viewer = LiveViewer(t.app());
        QVERIFY(viewer);
        QTest::qWait(50);
        if (edited) {
            GridModel &g = viewer->GridStats.model();
            g.setCol(2);
            viewer->GridStats_DblClick();
            // Without this check, a double-click that changed nothing would make this row a repeat
            // of the unedited one.
            QVERIFY(viewer->ReportEdited());
            // Queued before the close, since the question comes up inside the click on
            // cmdTeamClose. Answering No must still let the viewer go.
            t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes"));
        }

        ChildWindow::show(team.data());
        QTest::qWait(50);
        team->cmdTeamClose.userClick();
        // The close may finish after the click returns, so this polls; the wait after it gives
        // late events time to run before the windows are checked.
        QTRY_VERIFY(!TeamIsOpen(t.app()));
        QTest::qWait(100);
        QVERIFY(!LiveViewer(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        QVERIFY(t.prompts().unscripted().isEmpty());

        // The program then ends as at any exit, writing its settings.
        QPointer<Mainmenu> guard(&frame);
        frame.menuExit->userClick();
        QVERIFY(ProgramEnded(t.app()));
        // A plain reference cannot show that the frame was deleted; the QPointer turns null when
        // it is.
        QTRY_VERIFY(guard.isNull());
        QVERIFY(QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
    }
};

QTEST_MAIN(TestExitTeam)
#include "tst_exitteam.moc"
