#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

// A video player: a picture with the player's own small control bar (play/pause and a position
// slider), given local files only. Tests use FakeMediaPlayer.
class MediaPlayer {
public:
    // The play states as the windows read them; every other state counts as neither.
    enum States : int { Other = 0, Paused = 2, Playing = 3 };

    virtual ~MediaPlayer();
    MediaPlayer(const MediaPlayer &) = delete;
    MediaPlayer &operator=(const MediaPlayer &) = delete;

    // Gives the player a video file (a local path); "" unloads. A file that is missing, or that
    // the player cannot play, raises onError once for that file, with errorText() naming it.
    void setFile(const QString &path);
    const QString &file() const { return m_file; }

    virtual void play() = 0;
    virtual void pause() = 0;
    // The position in seconds; setting it before the video is ready takes effect once it is.
    virtual double position() const = 0;
    virtual void setPosition(double seconds) = 0;
    // Paused, Playing or Other.
    virtual int playState() const = 0;

    // The picture and its control bar, for the window to place and size.
    virtual QWidget *widget() const = 0;

    // The failure of the file given last; "" while there is none.
    const QString &errorText() const { return m_errorText; }

    // Runs with the new state whenever the play state changes, also from the control bar.
    std::function<void(int state)> onPlayStateChange;
    // Runs when the file given cannot be played.
    std::function<void()> onError;

protected:
    MediaPlayer() = default;
    // Loads the file (known to exist) or, for "", unloads; playback may start by itself.
    virtual void load(const QString &path) = 0;
    void raisePlayState(int state);
    // Reports that the file given last cannot be played; only the first report of a file counts.
    void raiseCannotPlay(const QString &reason);

private:
    void raiseError(const QString &text);

    QString m_file;
    QString m_errorText;
};

// Makes a player whose widget is a child of `parent`.
using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>(QWidget *parent)>;

// The Qt Multimedia player (QMediaPlayer, volume 50%).
std::unique_ptr<MediaPlayer> makeQtMediaPlayer(QWidget *parent);

// A player for tests: nothing plays; the test moves the position and the state by hand, and
// every call is recorded ("file <path>", "play", "pause", "position <seconds>").
class FakeMediaPlayer : public MediaPlayer {
public:
    explicit FakeMediaPlayer(QWidget *parent);
    ~FakeMediaPlayer() override;

    // Play and pause change the state at once and raise the hook, as the real player does.
    void play() override;
    void pause() override;
    double position() const override { return m_position; }
    void setPosition(double seconds) override;
    int playState() const override { return m_state; }
    QWidget *widget() const override { return m_widget; }

    // As the video or the user's control bar would: a new state (raising the hook when it
    // differs), a position, a file that turns out unplayable.
    void setState(int state);
    void setStateQuiet(int state) { m_state = state; }
    void setPositionQuiet(double seconds) { m_position = seconds; }
    void failPlaying(const QString &reason = QStringLiteral("unknown format"));

    const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

protected:
    void load(const QString &path) override;

private:
    QPointer<QWidget> m_widget;
    QStringList m_calls;
    double m_position = 0;
    int m_state = Other;
};
