#include "live/frmmediaplayer.h"
#include "platform/mediaplayer.h"
#include "videohost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
// The program plays through the FFmpeg back end; so does this test.
int chooseMediaBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return 0;
}

// Generous: the machine may be busy with other builds.
constexpr int Patience = 30000;
} // namespace

// The Qt Multimedia player on a ten-second MPEG-1 video with a silent sound track, made by the
// ffmpeg tool; the machine may have no sound device.
class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_video = m_folder.filePath(QStringLiteral("test.mpg"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=duration=10:size=320x240:rate=25"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=44100:cl=stereo"),
                      QStringLiteral("-shortest"), QStringLiteral("-c:v"), QStringLiteral("mpeg1video"),
                      QStringLiteral("-c:a"), QStringLiteral("mp2"), m_video});
        QVERIFY2(ffmpeg.waitForFinished(120000), "the ffmpeg tool did not run (the setup script installs it)");
        QCOMPARE(ffmpeg.exitCode(), 0);
        QVERIFY(QFile::exists(m_video));
    }

    void playsPausesAndSeeks()
    {
        QWidget window;
        std::unique_ptr<MediaPlayer> player = makeQtMediaPlayer(&window);
        QList<int> states;
        int errors = 0;
        player->onPlayStateChange = [&](int state) { states << state; };
        player->onError = [&] { ++errors; };
        window.resize(320, 280);
        player->widget()->resize(320, 280);
        window.show();

        // Given a video, it starts by itself.
        player->setFile(m_video);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 1.0, Patience);
        QCOMPARE(player->playState(), int(MediaPlayer::Playing));
        QVERIFY(states.contains(MediaPlayer::Playing));

        player->pause();
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(MediaPlayer::Paused), Patience);
        QCOMPARE(states.last(), int(MediaPlayer::Paused));
        const double held = player->position();
        QTest::qWait(500);
        QCOMPARE(player->position(), held);

        player->setPosition(7.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(player->position() - 7.0) < 0.5, Patience);
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 7.5, Patience);
        QCOMPARE(errors, 0);
        QVERIFY(player->errorText().isEmpty());

        player->setFile(QString());
        QCOMPARE(player->file(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(MediaPlayer::Other), Patience);
    }

    // A click on the player's position bar moves the video to the place clicked: it moved one
    // second towards it.
    void clickOnThePositionBarJumpsThere()
    {
        QWidget window;
        std::unique_ptr<MediaPlayer> player = makeQtMediaPlayer(&window);
        window.resize(320, 280);
        player->widget()->resize(320, 280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        player->setFile(m_video);
        // Paused as soon as the video is loaded (the bar knows its length): the click, not the
        // playing, is what moves it.
        auto *bar = player->widget()->findChild<QSlider *>(QStringLiteral("position"));
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, Patience);
        player->pause();
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(MediaPlayer::Paused), Patience);
        QVERIFY(player->position() < 6.5);

        const QPoint at(bar->width() * 8 / 10, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 6.5, Patience);
        QVERIFY(player->position() < 9.5);
    }

    // A video kept under a name with blanks, accented letters or signs plays like any other:
    // such a name reached the back end percent-encoded, and the file "could not be opened".
    void videoNamedWithBlanksOrAccentsPlays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << QStringLiteral("Game vs Central.mpg");
        QTest::newRow("accents") << QStringLiteral("Spiel gegen \u0141\u00f3d\u017a \u00c9lan.mpg");
        QTest::newRow("signs") << QStringLiteral("week#3 100%.mpg");
        QTest::newRow("accented folder") << QStringLiteral("\u0141\u00f3d\u017a Lions/game.mpg");
    }
    void videoNamedWithBlanksOrAccentsPlays()
    {
        QFETCH(QString, name);
        const QString path = m_folder.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        QVERIFY(QFile::copy(m_video, path));
        QWidget window;
        std::unique_ptr<MediaPlayer> player = makeQtMediaPlayer(&window);
        int errors = 0;
        player->onError = [&] { ++errors; };
        window.resize(320, 280);
        player->widget()->resize(320, 280);
        window.show();
        player->setFile(path);
        QCOMPARE(player->file(), path);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 1.0 || errors > 0, Patience);
        QVERIFY2(errors == 0, qPrintable(player->errorText()));
        QCOMPARE(player->playState(), int(MediaPlayer::Playing));
        player->setPosition(6.0);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 6.0, Patience);
        QCOMPARE(errors, 0);
    }

    void missingOrUnplayableFileIsAnError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "gone.mpg" << QByteArray() << "cannot be found";
        QTest::newRow("not a video") << "letter.mpg" << QByteArray("Dear coach, this is no video.\r\n").repeated(50)
                                     << "cannot be played";
    }
    void missingOrUnplayableFileIsAnError()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        const QString path = m_folder.filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QWidget window;
        std::unique_ptr<MediaPlayer> player = makeQtMediaPlayer(&window);
        int errors = 0;
        player->onError = [&] { ++errors; };
        player->setFile(path);
        QTRY_COMPARE_WITH_TIMEOUT(errors, 1, Patience);
        QVERIFY2(player->errorText().contains(path), qPrintable(player->errorText()));
        QVERIFY2(player->errorText().contains(says), qPrintable(player->errorText()));
        QTest::qWait(300);
        QCOMPARE(errors, 1);
        // Nothing plays: the player is not left showing that it plays.
        QVERIFY(player->playState() != MediaPlayer::Playing);
    }

    // A file that cannot be played, opened in the video window while a video played, leaves its
    // picture black: the last picture of the video before stayed under the new file's name, as
    // if that one played. (The back end sends that late picture on an X display; offscreen it
    // sends none, so there this test holds either way.)
    void unplayableFileOpenedAfterAVideoLeavesNoPicture()
    {
        const QString letter = m_folder.filePath(QStringLiteral("notes.mpg"));
        QFile file(letter);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Dear coach, this is no video.\r\n").repeated(50));
        file.close();
        VideoWindowFixture f(false);
        f.t.app().setMediaPlayers(makeQtMediaPlayer);
        f.host.video = m_video;
        frmMediaPlayer &w = f.openWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *picture = w.player().widget();
        const auto middle = [&] {
            const QImage shot = picture->grab().toImage();
            return shot.pixelColor(shot.width() / 2, shot.height() / 3);
        };
        QTRY_VERIFY_WITH_TIMEOUT(w.player().position() > 3.0 && middle() != QColor(Qt::black), Patience);

        f.t.prompts().answerOpen(letter);
        f.t.prompts().answerMsg(Answer::OK, letter);
        w.cmdOpen.userClick();
        QCOMPARE(w.windowTitle(), letter);
        QTRY_COMPARE_WITH_TIMEOUT(f.t.prompts().messages().size(), qsizetype(1), Patience);
        QVERIFY(f.t.prompts().lastMessage().contains(QStringLiteral("cannot be played")));
        QTest::qWait(300);
        QCOMPARE(middle(), QColor(Qt::black));
    }

    // The video window playing the test video, grabbed for a look.
    void videoWindowPlaying()
    {
        VideoWindowFixture f(false);
        f.t.app().setMediaPlayers(makeQtMediaPlayer);
        f.host.video = m_video;
        f.host.clock = QStringLiteral("11:52");
        frmMediaPlayer &w = f.openWindow();
        w.setWindowTitle(m_video);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY_WITH_TIMEOUT(w.player().position() > 3.0, Patience);
        QCOMPARE(f.host.videoButton, QStringLiteral("||"));
        // The elapsed time is the video's place less the three seconds of delay.
        f.tick();
        const double at = std::floor(w.player().position());
        const int elapsed = f.host.elapsed.section(QLatin1Char(':'), 1).toInt();
        QVERIFY2(std::abs(elapsed - (at - 3)) <= 1, qPrintable(f.host.elapsed));

        const QImage shot = w.grab().toImage();
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(shot.save(QStringLiteral(TEST_BUILD_DIR "/screenshots/videowindow.png")));
        // The test picture's colour bars are in the picture, not a black or empty surface.
        const QRect picture = w.player().widget()->geometry();
        const QColor middle = shot.pixelColor(picture.center());
        QVERIFY2(middle != QColor(Qt::black), "no video frame drawn");

        // The Start button starts the game clock with the video and stops both again.
        w.cmdClock[0]->userClick();
        QCOMPARE(f.host.clockPresses, 1);
        QCOMPARE(f.host.clockCaption, QStringLiteral("&Stop"));
        QCOMPARE(w.player().playState(), int(MediaPlayer::Playing));
        w.cmdClock[0]->userClick();
        QCOMPARE(f.host.clockCaption, QStringLiteral("Clock"));
        QTRY_COMPARE_WITH_TIMEOUT(w.player().playState(), int(MediaPlayer::Paused), Patience);
        const double paused = w.player().position();
        QTest::qWait(500);
        QVERIFY(std::abs(w.player().position() - paused) < 0.2);

        // A replay goes seven seconds back and plays.
        w.player().setPosition(8.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(w.player().position() - 8.0) < 0.5, Patience);
        f.host.command = QStringLiteral("Media RePlay");
        f.tick();
        QVERIFY(f.host.command.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(w.player().position() < 3.0, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(w.player().playState(), int(MediaPlayer::Playing), Patience);
    }

private:
    QTemporaryDir m_folder;
    QString m_video;
};

#include "testmain.h"
BRINDLE_TEST_BEFORE_APP(TestMediaPlayer, chooseMediaBackend)
#include "tst_mediaplayer.moc"
