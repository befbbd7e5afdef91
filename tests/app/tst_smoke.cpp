#include "shell/mainmenu.h"
#include "testapp.h"

#include <QDir>
#include <QMdiArea>
#include <QTest>

// Starts the program's frame offscreen and leaves a picture of it in the build folder.
class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void mainWindowShowsAndCloses()
    {
        TestApp t;
        Mainmenu &frame = t.app().mainmenu();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Brindlecap"));
        QVERIFY(frame.mdiArea());

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(frame.grab().save(dir + QStringLiteral("/mainmenu.png")));

        QPointer<Mainmenu> guard(&frame);
        frame.close();
        QTRY_VERIFY(guard.isNull());
        QVERIFY(!t.app().existing<Mainmenu>());
    }
};

QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
