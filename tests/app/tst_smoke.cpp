#include "shell/frmabout.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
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
};

QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
