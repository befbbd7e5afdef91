#include "livefixture.h"

#include "live/frmmediaplayer.h"
#include "platform/mediaplayer.h"

#include <QFile>
#include <QTest>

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
};

#include "testmain.h"
BRINDLE_TEST(TestLiveVideo)
#include "tst_livevideo.moc"
