#include "shell/frmabout.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "shell/ports.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTest>

// Starts the program as main does, offscreen, and leaves a picture of the frame in the build
// folder; then ends it through the File menu, which writes the settings file.
class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void programStartsAndEnds()
    {
        TestApp t;
        provideStartPanel(t.app()); // as main does: with no stored options the panel shows
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome to Brindlecap. "));
        QPointer<frmVista> vista(&t.app().window<frmVista>());
        vista->Form_Load();
        QTRY_VERIFY(vista.isNull());
        QVERIFY(!ProgramEnded(t.app()));

        Mainmenu &frame = t.app().mainmenu();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Brindlecap"));
        QVERIFY(frame.mdiArea());
        QVERIFY(t.app().existing<frmAbout>());

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(frame.grab().save(dir + QStringLiteral("/mainmenu.png")));

        QPointer<Mainmenu> guard(&frame);
        frame.menuExit->userClick();
        QVERIFY(ProgramEnded(t.app()));
        QTRY_VERIFY(guard.isNull());
        QVERIFY(QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
    }

    // The sample team that the run command offers on first launch opens in the team window.
    void sampleTeamOpens()
    {
        TestApp t;
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            t.copyFixture(samples + name);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome to Brindlecap. "));
        QPointer<frmVista> vista(&t.app().window<frmVista>());
        vista->Form_Load();
        QTRY_VERIFY(vista.isNull());

        QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
        frmTeamsOpen *team = t.app().existing<frmTeamsOpen>();
        QVERIFY(team);
        QCOMPARE(team->lstPlayers.ListCount(), 8);
        QCOMPARE(team->txtTeam.Text(), QStringLiteral("Riverside Hawks"));
        QCOMPARE(team->txtName.Text(), QStringLiteral("Marcus Bell"));
        QCOMPARE(team->lblTeamStats[1]->Caption(), QStringLiteral(" 2"));
        QCOMPARE(t.app().mainmenu().windowTitle(), QStringLiteral("Brindlecap : ") + t.dataFolder() + QStringLiteral("sample.tm"));

        Mainmenu &frame = t.app().mainmenu();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(frame.grab().save(dir + QStringLiteral("/sampleteam.png")));

        // Closing the team leaves its files as they were but for the new backup counter.
        const QByteArray before = readBytes(t.dataFolder() + QStringLiteral("sample.tm"));
        frame.menuClose->userClick();
        QTRY_VERIFY(!t.app().existing<frmTeamsOpen>());
        QVERIFY(frame.menuOpenFile->Enabled());
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("sample.tm")), before);
        QVERIFY(QFile::exists(t.dataFolder() + QStringLiteral("sample.bks")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSmoke)
#include "tst_smoke.moc"
