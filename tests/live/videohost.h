#pragma once

#include "live/frmmediaplayer.h"
#include "live/mediaplayerhost.h"
#include "testapp.h"

#include <QFile>
#include <QPointer>

// The worksheet as the video window sees it. Its clock button acts as the worksheet's does:
// stopping the clock writes "Media"; starting it while the video button shows "Play" writes
// "Media Play".
class FakeVideoHost : public MediaPlayerHost {
public:
    QString clockCaption = QStringLiteral("Clock");
    QString command;
    QString clock = QStringLiteral("12:00");
    QString elapsed;
    int clockShift = 0;
    int clockPresses = 0;
    int cameraStops = 0;
    QString videoButton;
    bool replayVisible = false;
    QString video = QStringLiteral("Open Video File");
    QString folder;
    QString data;

    QString clockRunning() const override { return clockCaption; }
    void setClockRunning(const QString &caption) override { clockCaption = caption; }
    void pressClockButton() override
    {
        ++clockPresses;
        if (clockCaption == QLatin1String("&Stop")) {
            clockCaption = QStringLiteral("Clock");
            command = QStringLiteral("Media");
        } else {
            clockCaption = QStringLiteral("&Stop");
            if (videoButton == QLatin1String("Play"))
                command = QStringLiteral("Media Play");
        }
    }
    QString mediaCommand() const override { return command; }
    void setMediaCommand(const QString &word) override { command = word; }
    QString gameClock() const override { return clock; }
    void setElapsedTime(const QString &text) override { elapsed = text; }
    void moveClockStart(int seconds) override { clockShift += seconds; }
    void stopCameraTimer() override { ++cameraStops; }
    void setVideoButton(const QString &tag) override { videoButton = tag; }
    void setReplayButtonVisible(bool visible) override { replayVisible = visible; }
    QString videoFile() const override { return video; }
    void setVideoFile(const QString &path) override { video = path; }
    QString videoFolder() const override { return folder; }
    void setVideoFolder(const QString &f) override { folder = f; }
    QString dataFolder() const override { return data; }
};

// A video window over a fresh App and a fake worksheet, opened on an (empty) video file in the
// data folder, so the fake player takes it.
struct VideoWindowFixture {
    TestApp t;
    FakeVideoHost host;
    VideoWindowPlace place;
    QPointer<frmMediaPlayer> window;

    explicit VideoWindowFixture(bool open = true)
    {
        host.data = t.dataFolder();
        host.video = makeVideoFile(QStringLiteral("game.mpg"));
        if (open)
            openWindow();
    }
    ~VideoWindowFixture() { delete window.data(); }

    QString makeVideoFile(const QString &name) const
    {
        QFile file(t.dataFolder() + name);
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }
    frmMediaPlayer &openWindow()
    {
        window = new frmMediaPlayer(t.app(), host, place);
        return *window;
    }
    FakeMediaPlayer &player() { return static_cast<FakeMediaPlayer &>(window->player()); }
    // One tick of the window's 100 ms timer.
    void tick() { t.clock().advance(100); }
};
