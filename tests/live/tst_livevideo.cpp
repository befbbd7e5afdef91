#include "liveplays.h"

#include "live/frmmediaplayer.h"
#include "live/worksheetsettings.h"
#include "platform/mediaplayer.h"
#include "platform/twips.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTest>

using namespace liveplays;

// The game video as the user reaches it from the worksheet: the Game Video menu, the video
// window's own buttons, and the "< Play >" mark of a logged play.

namespace {

// An (empty) video file in the data folder, which the test player takes.
QString makeVideo(LiveFixture &l, const QString &name)
{
    QFile file(l.path(name));
    file.open(QIODevice::WriteOnly);
    return file.fileName();
}

// Game Video > the video item: the file dialog answered with `path` while no video is chosen.
frmMediaPlayer &openFromMenu(LiveFixture &l, frmLiveGame &w, const QString &path = QString())
{
    if (!path.isEmpty())
        l.prompts().answerOpen(path);
    w.mnuVideo->userClick();
    return w.videoWindow();
}

// The video window closed by its Close button, and gone.
void closeVideo(frmLiveGame &w)
{
    QPointer<frmMediaPlayer> video = &w.videoWindow();
    video->cmdClose.userClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!video);
}

// Two plays logged as the user logs them.
void twoPlays(frmLiveGame &w)
{
    situation(w, QStringLiteral("1st"), QStringLiteral("10"), QStringLiteral("30:L"), QStringLiteral("34:L"));
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("4"), QStringLiteral("22 Runner"));
    submit(w);
    describe(w, Run, {QStringLiteral("Gain")}, QStringLiteral("7"), QStringLiteral("22 Runner"));
    submit(w);
}

// A mouse click on a cell of the event grid, where the user clicks it.
void clickPlay(frmLiveGame &w, int row, int col)
{
    GridView &grid = *w.GridEvents;
    grid.sync();
    const QRect cell = grid.cellRectTwips(row, col);
    const QPoint p(twipsToPixels(cell.x()) + twipsToPixels(cell.width()) / 2,
                   twipsToPixels(cell.y()) + twipsToPixels(cell.height()) / 2);
    QWidget *target = grid.childAt(p);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, p));
}

// The event grid's scroll bar stepped up `steps` rows, as its arrow does.
void scrollUp(frmLiveGame &w, int steps)
{
    QScrollBar *bar = nullptr;
    for (QScrollBar *b : w.GridEvents->findChildren<QScrollBar *>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    QVERIFY(bar);
    for (int i = 0; i < steps; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

QRect outerPlace(const frmMediaPlayer &video)
{
    return QRect(video.outerLeft(), video.outerTop(), video.outerWidth(), video.outerHeight());
}
} // namespace

class TestLiveVideo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A place kept from an earlier run of the program (the worksheet's settings file) is the one
    // the window opens at, its size included, before any video window of this run was seen.
    // Kept first: the later tests show video windows.
    void opensAtThePlaceKeptInAnEarlierRun()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.videoPlace = {600, 450, 9045, 6660};
        frmMediaPlayer &video = openFromMenu(l, w, makeVideo(l, QStringLiteral("week1.mpg")));
        QVERIFY(QTest::qWaitForWindowExposed(&video));
        QCOMPARE(outerPlace(video), QRect(600, 450, 9045, 6660));
        closeVideo(w);
        QCOMPARE(QRect(w.videoPlace.left, w.videoPlace.top, w.videoPlace.width, w.videoPlace.height),
                 QRect(600, 450, 9045, 6660));
        l.closeWorksheet();
    }

    // Closed and opened again, the video window stands where it stood and keeps its size, each
    // time: it grew by its frame at every opening.
    void reopenedAtTheSameSize()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        frmMediaPlayer &first = openFromMenu(l, w, makeVideo(l, QStringLiteral("week1.mpg")));
        QVERIFY(first.isVisible());
        first.move(first.pos() + QPoint(40, 30));
        first.resize(first.size() + QSize(60, 45));
        const QRect place = outerPlace(first);
        for (int opening = 1; opening <= 3; ++opening) {
            closeVideo(w);
            frmMediaPlayer &again = openFromMenu(l, w);
            QVERIFY(again.isVisible());
            QCOMPARE(outerPlace(again), place);
        }
        closeVideo(w);
        l.closeWorksheet();
    }

    // The worksheet closed while its video window is still open keeps the video window's place
    // in the team's settings file, and the next worksheet's video opens there: it kept the place
    // of the video window's last close, or none, so the window came back where it first stood.
    void placeKeptWhenTheWorksheetClosesFirst()
    {
        LiveFixture l;
        QRect place;
        {
            frmLiveGame &w = l.open(1);
            frmMediaPlayer &video = openFromMenu(l, w, makeVideo(l, QStringLiteral("week1.mpg")));
            QVERIFY(video.isVisible());
            video.move(video.pos() + QPoint(40, 30));
            video.resize(video.size() + QSize(60, 45));
            place = outerPlace(video);
            l.closeWorksheet();
            QVERIFY(!l.worksheet());
        }
        const WorksheetSettingsRead kept = readWorksheetSettings(l.path(QStringLiteral("sample.clk")));
        QCOMPARE(kept.linesRead, 23);
        QCOMPARE(QRect(kept.settings.videoLeft, kept.settings.videoTop, kept.settings.videoWidth,
                       kept.settings.videoHeight),
                 place);
        frmLiveGame &w = l.open(1);
        frmMediaPlayer &again = openFromMenu(l, w);
        QVERIFY(again.isVisible());
        QCOMPARE(outerPlace(again), place);
        closeVideo(w);
        l.closeWorksheet();
    }

    // The "< Play >" mark over a clicked play can be read: it stands on a ground of its own, so
    // the row's number, team and selection do not show through its text.
    void playMarkHidesTheRowBelow()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        twoPlays(w);
        w.setVideoFile(makeVideo(l, QStringLiteral("week1.mpg")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickPlay(w, 2, 3);
        QVERIFY(w.lblVideo.Visible());
        QCOMPARE(w.lblVideo.Caption(), QStringLiteral("< Play >"));

        // Seen in the window, the mark looks as it does drawn alone: nothing of the grid below.
        QWidget *mark = w.lblVideo.widget();
        const QImage seen = w.grab(QRect(mark->mapTo(&w, QPoint(0, 0)), mark->size())).toImage();
        const QImage alone = mark->grab().toImage();
        QCOMPARE(seen.convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
        closeGame(l, w);
    }

    // "< Play >" plays the clip of that play, and the worksheet's video button shows the pause
    // picture while it plays, whether the video was playing or paused before.
    void playMarkLeavesTheButtonPlaying_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("video paused") << int(MediaPlayer::Paused);
        QTest::newRow("video playing") << int(MediaPlayer::Playing);
    }
    void playMarkLeavesTheButtonPlaying()
    {
        QFETCH(int, before);
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        twoPlays(w);
        w.GridEvents->model().setTextMatrix(1, 18, QStringLiteral("0:41"));
        frmMediaPlayer &video = openFromMenu(l, w, makeVideo(l, QStringLiteral("week1.mpg")));
        auto &player = dynamic_cast<FakeMediaPlayer &>(video.player());
        player.setState(before);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        clickPlay(w, 1, 3);
        QVERIFY(w.lblVideo.Visible());
        player.clearCalls();
        w.lblVideo.userClick();
        QCOMPARE(player.calls(), (QStringList{QStringLiteral("position 41"), QStringLiteral("play")}));
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("||"));
        QCOMPARE(w.cmdClock[5]->Caption(), QStringLiteral("||"));

        // The button's next press pauses the video, and then shows the play picture.
        w.cmdClock[5]->userClick();
        l.f.t.clock().advance(100);
        QCOMPARE(player.playState(), int(MediaPlayer::Paused));
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        closeVideo(w);
        closeGame(l, w);
    }

    // A video whose name holds an "&" is named whole in the Game Video menu, is the one played,
    // and is the one the worksheet opens with next time.
    void ampersandInTheVideosName()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString path = makeVideo(l, QStringLiteral("Hawks & Co week1.mpg"));
        frmMediaPlayer &video = openFromMenu(l, w, path);
        QCOMPARE(video.player().file(), path);
        QCOMPARE(w.mnuVideo->action()->iconText(), path);
        closeVideo(w);
        w.mnuVideo->userClick();
        QCOMPARE(w.videoWindow().player().file(), path);
        closeVideo(w);

        l.closeWorksheet();
        frmLiveGame &again = l.open(1);
        QCOMPARE(again.mnuVideo->action()->iconText(), path);
        again.mnuVideo->userClick();
        QCOMPARE(again.videoWindow().player().file(), path);
        closeVideo(again);
        l.closeWorksheet();
    }

    // Scrolled, the grid takes the "< Play >" mark along with the play it was put on, and the
    // mark goes once that play is out of view: it stayed where it stood, over another play,
    // and played the clip of the play scrolled away.
    void playMarkScrollsWithItsPlay()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        for (int i = 0; i < 12; ++i)
            twoPlays(w);
        w.setVideoFile(makeVideo(l, QStringLiteral("week1.mpg")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridModel &grid = w.GridEvents->model();
        QVERIFY(grid.topRow() > 5);
        const int play = grid.rows() - 2;
        grid.setTextMatrix(play, 18, QStringLiteral("3:20"));
        clickPlay(w, play, 3);
        QVERIFY(w.lblVideo.Visible());

        const int markTop = w.lblVideo.Top();
        scrollUp(w, 3);
        QVERIFY(w.lblVideo.Visible());
        const QRect cell = w.GridEvents->cellRectTwips(play, 0);
        QCOMPARE(w.lblVideo.Top(), w.GridEvents->topTwips() + cell.top());
        QVERIFY(w.lblVideo.Top() > markTop);
        QCOMPARE(w.lblVideo.Tag(), QStringLiteral("3:20"));

        scrollUp(w, 10);
        QVERIFY(w.GridEvents->cellRectTwips(play, 0).top() >= w.GridEvents->heightTwips());
        QVERIFY(!w.lblVideo.Visible());
        closeGame(l, w);
    }

    // Open in the video window, then Cancel, keeps the game video: it plays on, and a play's
    // "< Play >" still plays its clip. Cancel unloaded it, leaving a black window that the
    // worksheet went on naming.
    void cancelledOpenKeepsTheVideo()
    {
        LiveFixture l;
        frmLiveGame &w = openGame(l);
        twoPlays(w);
        w.GridEvents->model().setTextMatrix(1, 18, QStringLiteral("0:12"));
        const QString path = makeVideo(l, QStringLiteral("week1.mpg"));
        frmMediaPlayer &video = openFromMenu(l, w, path);
        auto &player = dynamic_cast<FakeMediaPlayer &>(video.player());
        player.setState(MediaPlayer::Playing);
        player.clearCalls();

        l.prompts().answerOpen(QString());
        video.cmdOpen.userClick();
        QCOMPARE(l.prompts().shown().last().text, QStringLiteral("Select Game Video File"));
        QCOMPARE(player.file(), path);
        QVERIFY(player.calls().isEmpty());
        QCOMPARE(w.videoFile(), path);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickPlay(w, 1, 3);
        w.lblVideo.userClick();
        QCOMPARE(player.file(), path);
        QCOMPARE(player.calls(), (QStringList{QStringLiteral("position 12"), QStringLiteral("play")}));
        closeVideo(w);
        closeGame(l, w);
    }

    // A video that is missing, or that cannot be played, says so, and the worksheet's video
    // button then offers play: it showed the pause picture while nothing played.
    void videoThatCannotPlayLeavesThePlayPicture_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("not a video") << false;
    }
    void videoThatCannotPlayLeavesThePlayPicture()
    {
        QFETCH(bool, missing);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString path = missing ? l.path(QStringLiteral("gone.mpg")) : makeVideo(l, QStringLiteral("letter.mpg"));
        w.setVideoFile(path);
        l.prompts().answerMsg(Answer::OK, path);
        w.mnuVideo->userClick();
        auto &player = dynamic_cast<FakeMediaPlayer &>(w.videoWindow().player());
        if (!missing)
            player.failPlaying(QStringLiteral("Could not open file"));
        QCOMPARE(l.prompts().messages().size(), 1);
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Play"));
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        closeVideo(w);
        l.closeWorksheet();
    }

    // At the end of the video the worksheet's video button shows the play picture: it showed
    // the pause picture, and its press started the video again from the beginning.
    void endOfTheVideoLeavesThePlayPicture()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        frmMediaPlayer &video = openFromMenu(l, w, makeVideo(l, QStringLiteral("week1.mpg")));
        auto &player = dynamic_cast<FakeMediaPlayer &>(video.player());
        player.setState(MediaPlayer::Playing);
        QCOMPARE(w.cmdClock[5]->Caption(), QStringLiteral("||"));
        player.setPositionQuiet(3600);
        player.setState(MediaPlayer::Other);
        QCOMPARE(w.cmdClock[5]->Tag(), QStringLiteral("Play"));
        QCOMPARE(w.cmdClock[5]->Caption(), QString(QChar(0x25B6)));
        closeVideo(w);
        l.closeWorksheet();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveVideo)
#include "tst_livevideo.moc"
