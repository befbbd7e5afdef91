#pragma once

#include <QString>

// What the video window uses of the live worksheet; the worksheet implements it.
class MediaPlayerHost {
public:
    virtual ~MediaPlayerHost() = default;

    // The caption of the worksheet's clock button cmdClock(0): "&Stop" while the game clock
    // runs, "Clock" when stopped, "Auto" when the video window stopped it for data entry.
    virtual QString clockRunning() const = 0;
    // The video window writes "Auto" only.
    virtual void setClockRunning(const QString &caption) = 0;
    // Presses cmdClock(0): starts the stopped game clock or stops the running one.
    virtual void pressClockButton() = 0;

    // The command word the worksheet leaves for the video window (lblTime.Tag): "Media Play",
    // "Media", "Media Start", "Media Stop", "Media RePlay" or "".
    virtual QString mediaCommand() const = 0;
    virtual void setMediaCommand(const QString &word) = 0;

    // The game clock as shown (lblTime.Caption).
    virtual QString gameClock() const = 0;
    // The elapsed-time label (lblElapsedTime.Caption).
    virtual void setElapsedTime(const QString &text) = 0;
    // Moves ClockStartTime on by `seconds`, so the running clock shows that much more.
    virtual void moveClockStart(int seconds) = 0;
    // Stops the camera timer (TimerCamera): the video now supplies the elapsed time.
    virtual void stopCameraTimer() = 0;

    // The video button cmdClock(5): "||" with the pause picture, "Play" with the play picture,
    // "On" (back to the camera timer) the tag alone.
    virtual void setVideoButton(const QString &tag) = 0;
    // The replay button cmdVideo.
    virtual void setReplayButtonVisible(bool visible) = 0;

    // The video's full path: the caption of mnuVideo, "Open Video File" while none is chosen.
    virtual QString videoFile() const = 0;
    virtual void setVideoFile(const QString &path) = 0;
    // The folder of the video chosen last, ending in "/"; "" until one is chosen.
    virtual QString videoFolder() const = 0;
    virtual void setVideoFolder(const QString &folder) = 0;
    virtual QString dataFolder() const = 0;
};

// The video window's place and size in twips, kept by the worksheet while the program runs
// (and in its settings file); all 0 until the window first closes.
struct VideoWindowPlace {
    int left = 0, top = 0, width = 0, height = 0;
};
