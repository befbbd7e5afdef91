#include "platform/mediaplayer.h"

#include "platform/numtext.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QHBoxLayout>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QProxyStyle>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>
#include <optional>

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setFile(const QString &path)
{
    m_file = path;
    m_errorText.clear();
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        load(QString());
        raiseError(QStringLiteral("The video file %1 cannot be found.").arg(path));
        return;
    }
    load(path);
}

void MediaPlayer::raisePlayState(int state)
{
    if (onPlayStateChange) {
        auto hook = onPlayStateChange;
        hook(state);
    }
}

void MediaPlayer::raiseCannotPlay(const QString &reason)
{
    if (m_file.isEmpty())
        return;
    QString text = QStringLiteral("The video file %1 cannot be played").arg(m_file);
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    raiseError(text + QLatin1Char('.'));
}

void MediaPlayer::raiseError(const QString &text)
{
    // A player may report the same failure several times; the user hears of it once per file.
    if (!m_errorText.isEmpty())
        return;
    m_errorText = text;
    if (onError) {
        auto hook = onError;
        hook();
    }
}

// ---- the fake

FakeMediaPlayer::FakeMediaPlayer(QWidget *parent) : m_widget(new QWidget(parent))
{
    m_widget->setAutoFillBackground(true);
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_widget->setPalette(palette);
}

FakeMediaPlayer::~FakeMediaPlayer()
{
    delete m_widget.data();
}

void FakeMediaPlayer::play()
{
    m_calls << QStringLiteral("play");
    setState(Playing);
}

void FakeMediaPlayer::pause()
{
    m_calls << QStringLiteral("pause");
    setState(Paused);
}

void FakeMediaPlayer::setPosition(double seconds)
{
    m_calls << QStringLiteral("position ") + NumText::CStr(seconds);
    m_position = seconds;
}

void FakeMediaPlayer::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    raisePlayState(state);
}

void FakeMediaPlayer::failPlaying(const QString &reason)
{
    raiseCannotPlay(reason);
}

void FakeMediaPlayer::load(const QString &path)
{
    m_calls << QStringLiteral("file ") + path;
    m_position = 0;
}

// ---- the Qt Multimedia player

namespace {

// Draws the newest frame of the video sink, scaled to fit and centred on black. Drawn by
// ourselves rather than by QVideoWidget, whose native surface a window grab does not see.
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    void showFrame(const QVideoFrame &frame)
    {
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!m_frame.isValid())
            return;
        // Converted when painted, so frames that are never shown cost nothing.
        const QImage image = m_frame.toImage();
        if (image.isNull())
            return;
        const QSize size = image.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }

private:
    QVideoFrame m_frame;
};

// A click on the position bar moves the video to the place clicked, as in other players,
// rather than a page step of one second towards it.
class JumpingSliderStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class QtMediaPlayer : public MediaPlayer {
public:
    explicit QtMediaPlayer(QWidget *parent);
    ~QtMediaPlayer() override;

    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    double position() const override
    {
        return m_pendingPosition ? *m_pendingPosition : double(m_player->position()) / 1000.0;
    }
    void setPosition(double seconds) override;
    int playState() const override { return stateOf(m_player->playbackState()); }
    QWidget *widget() const override { return m_widget; }

protected:
    void load(const QString &path) override;

private:
    static int stateOf(QMediaPlayer::PlaybackState state);
    bool ready() const;
    void showState();
    void showPosition();

    QPointer<QWidget> m_widget;
    VideoPicture *m_picture;
    QToolButton *m_playPause;
    QSlider *m_slider;
    // Declared after the widgets, so they go first: no frame reaches a picture being deleted.
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QAudioOutput> m_audio;
    // The open video file the back end reads; declared before the player, so it outlives it.
    std::unique_ptr<QFile> m_device;
    std::unique_ptr<QMediaPlayer> m_player;
    std::optional<double> m_pendingPosition;
    int m_loads = 0;
};

QtMediaPlayer::QtMediaPlayer(QWidget *parent)
    : m_widget(new QWidget(parent)), m_picture(new VideoPicture(m_widget)), m_playPause(new QToolButton(m_widget)),
      m_slider(new QSlider(Qt::Horizontal, m_widget)), m_sink(std::make_unique<QVideoSink>()),
      m_audio(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    auto *layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_picture, 1);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 0, 2, 2);
    bar->addWidget(m_playPause);
    bar->addWidget(m_slider, 1);
    layout->addLayout(bar);
    m_playPause->setObjectName(QStringLiteral("playPause"));
    m_slider->setObjectName(QStringLiteral("position"));
    auto *jumping = new JumpingSliderStyle;
    jumping->setParent(m_slider);
    m_slider->setStyle(jumping);
    m_slider->setRange(0, 0);
    m_playPause->setFocusPolicy(Qt::NoFocus);
    m_slider->setFocusPolicy(Qt::NoFocus);

    m_audio->setVolume(0.5f);
    // Qt 6.4's FFmpeg back end crashes on a video with sound when it has an audio output but the
    // machine has no sound device; without one the video plays silent.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        m_player->setAudioOutput(m_audio.get());
    m_player->setVideoSink(m_sink.get());

    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_picture,
                     [this](const QVideoFrame &frame) { m_picture->showFrame(frame); });
    QObject::connect(m_player.get(), &QMediaPlayer::playbackStateChanged, m_widget,
                     [this](QMediaPlayer::PlaybackState state) {
                         showState();
                         raisePlayState(stateOf(state));
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_widget, [this] {
        if (m_pendingPosition && ready()) {
            const double seconds = *m_pendingPosition;
            m_pendingPosition.reset();
            setPosition(seconds);
        }
    });
    // Reported from the event loop: the window answers with a message box, which must not run
    // inside the media back end's own call. A failure of a file given before the present one
    // is dropped.
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_widget,
                     [this](QMediaPlayer::Error error, const QString &text) {
                         if (error == QMediaPlayer::NoError)
                             return;
                         const int load = m_loads;
                         QMetaObject::invokeMethod(
                             m_widget, [this, load, text] {
                                 if (load != m_loads)
                                     return;
                                 // The back end stays "playing" a file it could not open.
                                 m_player->stop();
                                 // Nor is the last picture of the video before left standing
                                 // under the new one's name.
                                 m_picture->showFrame(QVideoFrame());
                                 raiseCannotPlay(text);
                             },
                             Qt::QueuedConnection);
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::durationChanged, m_widget, [this](qint64 ms) {
        m_slider->setRange(0, int(ms / 100));
    });
    QObject::connect(m_player.get(), &QMediaPlayer::positionChanged, m_widget, [this] { showPosition(); });

    QObject::connect(m_playPause, &QToolButton::clicked, m_widget, [this] {
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
        else
            m_player->play();
    });
    QObject::connect(m_slider, &QSlider::sliderReleased, m_widget,
                     [this] { m_player->setPosition(qint64(m_slider->value()) * 100); });
    QObject::connect(m_slider, &QSlider::actionTriggered, m_widget, [this](int action) {
        // A click beside the handle or a key moves the video; a drag moves it when let go.
        if (action != QAbstractSlider::SliderMove)
            m_player->setPosition(qint64(m_slider->sliderPosition()) * 100);
    });
    showState();
}

QtMediaPlayer::~QtMediaPlayer()
{
    // Nothing of the back end may call into a player half gone.
    QObject::disconnect(m_player.get(), nullptr, nullptr, nullptr);
    QObject::disconnect(m_sink.get(), nullptr, nullptr, nullptr);
    m_player->stop();
    delete m_widget.data();
}

void QtMediaPlayer::load(const QString &path)
{
    ++m_loads;
    m_pendingPosition.reset();
    m_slider->setRange(0, 0);
    m_picture->showFrame(QVideoFrame());
    m_player->stop();
    m_player->setSource(QUrl());
    m_device.reset();
    if (path.isEmpty())
        return;
    // Only a local file ever reaches the back end. It is opened here and handed over as a device:
    // given by name, a name with letters outside Latin-1 ("Łódź Lions") reached the
    // back end mangled, and the video "could not be opened".
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        raiseCannotPlay(file->errorString());
        return;
    }
    m_device = std::move(file);
    m_player->setSourceDevice(m_device.get(), QUrl::fromLocalFile(path));
    m_player->play();
}

void QtMediaPlayer::setPosition(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (!ready() && !m_player->source().isEmpty()) {
        m_pendingPosition = seconds;
        return;
    }
    m_player->setPosition(qint64(std::llround(seconds * 1000)));
}

bool QtMediaPlayer::ready() const
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::EndOfMedia: return true;
    default: return false;
    }
}

int QtMediaPlayer::stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState: return Playing;
    case QMediaPlayer::PausedState: return Paused;
    default: return Other;
    }
}

void QtMediaPlayer::showState()
{
    const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
    m_playPause->setIcon(m_widget->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_playPause->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void QtMediaPlayer::showPosition()
{
    if (!m_slider->isSliderDown())
        m_slider->setValue(int(m_player->position() / 100));
}

} // namespace

std::unique_ptr<MediaPlayer> makeQtMediaPlayer(QWidget *parent)
{
    return std::make_unique<QtMediaPlayer>(parent);
}
