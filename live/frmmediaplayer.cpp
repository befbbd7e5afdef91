#include "live/frmmediaplayer.h"

#include "live/videotime.h"
#include "platform/clock.h"
#include "platform/controlnames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"

#include <QCloseEvent>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {
// The window's design size in twips.
constexpr int DesignWidth = 8085;
constexpr int DesignHeight = 5925;
// Kept sizes at or below these leave the design size.
constexpr int KeptWidthFloor = 2000;
constexpr int KeptHeightFloor = 3000;
// Open and Close show only while Close would stand this far from the left edge.
constexpr int CloseLeftFloor = 6000;
// A replay goes back this many seconds, and the running game clock shows as many more.
constexpr int ReplaySeconds = 7;

const QString NoVideoCaption = QStringLiteral("Open Video File");
const QString ClockRunsCaption = QStringLiteral("&Stop");
const QString ClockAutoCaption = QStringLiteral("Auto");

// The frame the desktop put round the video window when it was last seen. A window not yet
// shown has no frame to measure, so the kept outer size is taken less this one (or, before the
// window was ever seen, less the frame of another window of the program): else the window
// would grow by its frame at every opening.
QSize frameSeen(0, 0);

QSize frameOfAnotherWindow(const QWidget *self)
{
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window != self && window->isVisible() && window->isWindow()) {
            const QSize frame = window->frameGeometry().size() - window->size();
            if (!frame.isNull() && !window->isMaximized() && !window->isFullScreen())
                return frame;
        }
    return QSize(0, 0);
}

// A twips value kept in a 16-bit signed field.
int kept16(double twips)
{
    return int(std::clamp(std::round(twips), -32768.0, 32767.0));
}
} // namespace

frmMediaPlayer::frmMediaPlayer(App &app, MediaPlayerHost &host, VideoWindowPlace &place)
    : QWidget(nullptr), lblTime(this, QStringLiteral("0:0")), Label1(this, QStringLiteral("Play by Play Delay (sec)")),
      Text1(this), cmdOpen(this, QStringLiteral("Open")), cmdClose(this, QStringLiteral("Close")), m_app(app),
      m_host(host), m_place(place)
{
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Media Player"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    WindowsMediaPlayer1 = app.makeMediaPlayer(this);
    WindowsMediaPlayer1->widget()->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    WindowsMediaPlayer1->widget()->setGeometry(twipsToPixels(30), 0, twipsToPixels(7935), twipsToPixels(5385));
    WindowsMediaPlayer1->onPlayStateChange = [this](int state) {
        guardedRun(m_app, [&] { WindowsMediaPlayer1_PlayStateChange(state); });
    };
    WindowsMediaPlayer1->onError = [this] { showError(); };

    cmdClock[0] = std::make_unique<CommandButton>(this, QStringLiteral("S&tart"));
    cmdClock[0]->Move(60, 5400, 735, 375);
    cmdClock[0]->onClick = [this] { guardedRun(m_app, [this] { cmdClock_Click(0); }); };

    lblTime.Move(870, 5430, 795, 330);
    lblTime.setForeColor(QColor(0, 255, 0));
    lblTime.setBackColor(Qt::black);
    lblTime.setFontName(QStringLiteral("Times New Roman"));
    lblTime.setFontSize(15.75);
    lblTime.setFontBold(true);
    lblTime.setAlignment(Label::AlignCenter);

    // The check boxes' captions take two lines, as the boxes were laid out for; our check box
    // does not wrap by itself.
    chkPause[0] = std::make_unique<CheckBox>(this, QStringLiteral("Sync with\nGame Clock"));
    chkPause[0]->Move(1680, 5400, 1365, 435);
    chkPause[0]->setValueQuiet(CheckBox::Checked);
    chkPause[0]->setToolTipText(QStringLiteral("Start/Stop controls game clock and play/pause"));
    chkPause[1] = std::make_unique<CheckBox>(this, QStringLiteral("Pause on\nData Entry"));
    chkPause[1]->Move(3060, 5370, 1440, 495);
    chkPause[1]->setToolTipText(QStringLiteral("Pause video/clock  during data entry"));
    for (int i = 0; i < 2; ++i)
        chkPause[i]->onClick = [this, i] { guardedRun(m_app, [this, i] { chkPause_Click(i); }); };

    Label1.Move(4530, 5370, 945, 435);
    Label1.setWordWrap(true);
    Label1.setToolTipText(QStringLiteral("Set so video clip playback starts before event was recorded"));

    Text1.Move(5490, 5460, 345, 315);
    Text1.setTextQuiet(QStringLiteral("3"));
    Text1.setAlignment(TextBox::AlignCenter);
    Text1.setToolTipText(QStringLiteral("Video Clip start point delay"));
    Text1.onChange = [this] { guardedRun(m_app, [this] { Text1_Change(); }); };

    VScroll1[0] = std::make_unique<ScrollBar>(this, Qt::Vertical);
    VScroll1[0]->Move(5850, 5460, 255, 315);
    VScroll1[0]->setMin(1000);
    VScroll1[0]->setMax(0);
    VScroll1[0]->onChange = [this] { VScroll1_Change(0); };

    cmdOpen.Move(6330, 5430, 795, 375);
    cmdOpen.onClick = [this] { guardedRun(m_app, [this] { cmdOpen_Click(); }); };
    cmdClose.Move(7170, 5430, 795, 375);
    cmdClose.onClick = [this] { cmdClose_Click(); };

    nameControls({NAMED(cmdClock), NAMED(lblTime), NAMED(chkPause), NAMED(Label1), NAMED(Text1), NAMED(VScroll1),
                  NAMED(cmdOpen), NAMED(cmdClose)});

    Timer1 = app.clock().makeTimer();
    Timer1->setInterval(100);
    Timer1->onTimer = [this] { guardedRun(m_app, [this] { Timer1_Timer(); }); };

    move(0, 0);
    setOuterSize(DesignWidth, DesignHeight);
    Form_Resize();
    Form_Load();
}

frmMediaPlayer::~frmMediaPlayer()
{
    // The player's hooks reach into this window: cut them before its members go.
    if (WindowsMediaPlayer1) {
        WindowsMediaPlayer1->onPlayStateChange = nullptr;
        WindowsMediaPlayer1->onError = nullptr;
    }
    if (Timer1)
        Timer1->setEnabled(false);
    WindowsMediaPlayer1.reset();
}

// ---- what the worksheet calls

void frmMediaPlayer::openVideo(const QString &path)
{
    show();
    raise();
    if (WindowsMediaPlayer1->file() != path)
        WindowsMediaPlayer1->setFile(path);
}

void frmMediaPlayer::setPlayerPosition(double seconds)
{
    WindowsMediaPlayer1->setPosition(seconds);
}

void frmMediaPlayer::play()
{
    WindowsMediaPlayer1->play();
}

void frmMediaPlayer::pause()
{
    WindowsMediaPlayer1->pause();
}

// ---- the window's handlers

void frmMediaPlayer::Form_Load()
{
    PassOver([this] {
        const QString video = m_host.videoFile();
        if (!video.isEmpty() && video != NoVideoCaption) {
            // The button first: a video that cannot be found says so at once and sets it back.
            m_host.setVideoButton(QStringLiteral("||"));
            WindowsMediaPlayer1->setFile(video);
        } else {
            cmdOpen.setValue(true);
        }

        Timer1->setEnabled(true);

        VScroll1[0]->setValue(NumText::CInt(NumText::Val(Text1.Text())));

        // The kept place, each value only where it fits on the screen.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        const int screenWidth = pixelsToTwips(area.width());
        const int screenHeight = pixelsToTwips(area.height());
        int left = outerLeft(), top = outerTop(), width = outerWidth(), height = outerHeight();
        if (m_place.left < screenWidth)
            left = m_place.left;
        if (m_place.top < screenHeight)
            top = m_place.top;
        if (m_place.width < screenWidth && m_place.width > KeptWidthFloor)
            width = m_place.width;
        if (m_place.height < screenHeight && m_place.height > KeptHeightFloor)
            height = m_place.height;
        // The whole window on the screen: closed after it was moved far right or down (or past the
        // left edge), it came back with little but its edge in view.
        if (screen) {
            const QRect room = screen->availableGeometry();
            const int roomLeft = pixelsToTwips(room.left()), roomTop = pixelsToTwips(room.top());
            left = std::clamp(left, roomLeft, std::max(roomLeft, pixelsToTwips(room.right() + 1) - width));
            top = std::clamp(top, roomTop, std::max(roomTop, pixelsToTwips(room.bottom() + 1) - height));
        }
        move(twipsToPixels(left), twipsToPixels(top));
        setOuterSize(width, height);
        Form_Resize();
    });
}

void frmMediaPlayer::Form_Activate()
{
    m_host.setReplayButtonVisible(true);
}

void frmMediaPlayer::Form_Resize()
{
    if (isMinimized())
        return;
    const int w = outerWidth();
    const int h = outerHeight();

    // A window smaller than the margins leaves the player without size rather than failing.
    WindowsMediaPlayer1->widget()->resize(twipsToPixels(std::max(0, w - 400)), twipsToPixels(std::max(0, h - 1200)));

    cmdOpen.setTop(h - cmdOpen.Height() - 700);
    cmdClose.setTop(h - cmdClose.Height() - 700);
    cmdClose.setLeft(w - cmdClose.Width() - 350);
    cmdOpen.setLeft(cmdClose.Left() - cmdOpen.Width() - 25);
    const bool room = cmdClose.Left() >= CloseLeftFloor;
    cmdOpen.setVisible(room);
    cmdClose.setVisible(room);

    cmdClock[0]->setTop(cmdClose.Top());
    lblTime.setTop(cmdClock[0]->Top() + 10);
    chkPause[0]->setTop(cmdClock[0]->Top() - 35);
    chkPause[1]->setTop(cmdClock[0]->Top() - 35);
    Label1.setTop(chkPause[1]->Top() + 15);
    Text1.setTop(cmdClose.Top() + 30);
    VScroll1[0]->setTop(Text1.Top());
}

void frmMediaPlayer::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1->setEnabled(false);
    if (const QSize frame = frameGeometry().size() - size(); !frame.isNull())
        frameSeen = frame;
    m_host.setVideoButton(QStringLiteral("On"));
    keepPlace();
    m_host.setReplayButtonVisible(false);
}

void frmMediaPlayer::keepPlace()
{
    m_place.left = kept16(outerLeft());
    m_place.top = kept16(outerTop());
    m_place.width = kept16(outerWidth());
    m_place.height = kept16(outerHeight());
}

void frmMediaPlayer::cmdOpen_Click()
{
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("Select Game Video File");
        request.filter = QStringLiteral("MPG (*.mpg)|*.mpg");
        request.folder = m_host.videoFolder().isEmpty() ? m_host.dataFolder() : m_host.videoFolder();
        request.filterIndex = 1;
        const FileDialogResult chosen = m_app.prompts().openFile(request);
        // Cancel leaves the video as it was: the worksheet still names it and plays its clips.
        if (chosen.cancelled)
            return;
        const qsizetype cut = chosen.path.lastIndexOf(QLatin1Char('/'));
        const QString folder = cut < 0 ? QStringLiteral("/") : chosen.path.left(cut + 1);
        const QString name = cut < 0 ? chosen.path : chosen.path.mid(cut + 1);
        m_host.setVideoFolder(folder);
        if (name.isEmpty())
            return;
        const QString video = folder + name;
        m_host.setVideoFile(video);
        WindowsMediaPlayer1->setFile(video);
        setWindowTitle(video);
    } catch (const RunError &) {
        WindowsMediaPlayer1->setFile(QString());
    }
}

void frmMediaPlayer::cmdClose_Click()
{
    close();
}

void frmMediaPlayer::cmdClock_Click(int index)
{
    if (index != 0)
        return;
    m_host.pressClockButton();
    if (clockRuns())
        WindowsMediaPlayer1->play();
    else
        WindowsMediaPlayer1->pause();
}

void frmMediaPlayer::chkPause_Click(int index)
{
    if (index == 0)
        lblTime.setVisible(ticked(0));
}

void frmMediaPlayer::VScroll1_Change(int index)
{
    guardedRun(m_app, [&] {
        ScrollBar &bar = *VScroll1[index];
        if (bar.Value() < 0) {
            bar.setValue(0);
            return;
        }
        if (bar.Value() > 1000) {
            bar.setValue(1000);
            return;
        }
        Text1.setTextQuiet(delayTextAfterScroll(Text1.Text(), bar.Value()));
    });
}

void frmMediaPlayer::Text1_Change()
{
    // A typed delay is where the arrows step from: else they stepped from the bar's old value
    // (20 typed, one step up gave 4).
    const double typed = std::clamp(NumText::Val(Text1.Text()), 0.0, 1000.0);
    VScroll1[0]->setValueQuiet(NumText::CInt(typed));
}

void frmMediaPlayer::Timer1_Timer()
{
    m_host.setElapsedTime(elapsedTimeText(WindowsMediaPlayer1->position(), Text1.Text()));
    lblTime.setCaption(m_host.gameClock());

    if (!ticked(0))
        return;
    cmdClock[0]->setCaption(m_host.clockRunning());
    if (WindowsMediaPlayer1->playState() == MediaPlayer::Paused && clockRuns()) {
        WindowsMediaPlayer1->play();
        return;
    }
    carryOut(m_host.mediaCommand());
}

void frmMediaPlayer::WindowsMediaPlayer1_PlayStateChange(int newState)
{
    switch (newState) {
    case MediaPlayer::Paused:
        if (ticked(1) && clockRuns())
            m_host.pressClockButton();
        m_host.setVideoButton(QStringLiteral("Play"));
        break;
    case MediaPlayer::Playing:
        m_host.setMediaCommand(QString());
        m_host.setVideoButton(QStringLiteral("||"));
        m_host.stopCameraTimer();
        bringToFront();
        break;
    default:
        // Stopped, or at the end of the video: nothing plays, so the button offers play.
        m_host.setVideoButton(QStringLiteral("Play"));
        break;
    }
}

// ---- helpers

void frmMediaPlayer::carryOut(const QString &word)
{
    MediaPlayer &player = *WindowsMediaPlayer1;
    if (word == QLatin1String("Media Play")) {
        if (player.playState() == MediaPlayer::Playing) {
            if (clockRuns())
                m_host.pressClockButton();
            player.pause();
            m_host.setVideoButton(QStringLiteral("Play"));
        } else {
            player.play();
            m_host.setVideoButton(QStringLiteral("||"));
        }
        m_host.setMediaCommand(QString());
    } else if (word == QLatin1String("Media")) {
        m_host.setMediaCommand(QString());
        player.pause();
    } else if (word == QLatin1String("Media Start")) {
        if (!ticked(1))
            return;
        if (clockRuns())
            player.play();
        else if (m_host.clockRunning() == ClockAutoCaption)
            m_host.pressClockButton();
    } else if (word == QLatin1String("Media Stop")) {
        if (!ticked(1))
            return;
        if (clockRuns()) {
            m_host.pressClockButton();
            m_host.setClockRunning(ClockAutoCaption);
        } else {
            player.pause();
        }
    } else if (word == QLatin1String("Media RePlay")) {
        player.setPosition(std::max(0.0, player.position() - ReplaySeconds));
        player.play();
        bringToFront();
        if (clockRuns())
            m_host.moveClockStart(ReplaySeconds);
        m_host.setMediaCommand(QString());
    }
}

bool frmMediaPlayer::clockRuns() const
{
    return m_host.clockRunning() == ClockRunsCaption;
}

void frmMediaPlayer::bringToFront()
{
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void frmMediaPlayer::showError()
{
    // Nothing plays: the worksheet's video button offers play, not pause.
    if (WindowsMediaPlayer1->playState() != MediaPlayer::Playing)
        m_host.setVideoButton(QStringLiteral("Play"));
    const QString text = WindowsMediaPlayer1->errorText();
    if (!text.isEmpty())
        m_app.prompts().msgBox(text, Mb::OK | Mb::Exclamation, QStringLiteral("Media Player"));
}

int frmMediaPlayer::outerLeft() const
{
    return pixelsToTwips(frameGeometry().x());
}

int frmMediaPlayer::outerTop() const
{
    return pixelsToTwips(frameGeometry().y());
}

int frmMediaPlayer::outerWidth() const
{
    return pixelsToTwips(width() + outerFrame().width());
}

int frmMediaPlayer::outerHeight() const
{
    return pixelsToTwips(height() + outerFrame().height());
}

void frmMediaPlayer::setOuterSize(int widthTwips, int heightTwips)
{
    const QSize frame = outerFrame();
    resize(std::max(1, twipsToPixels(widthTwips) - frame.width()),
           std::max(1, twipsToPixels(heightTwips) - frame.height()));
}

QSize frmMediaPlayer::outerFrame() const
{
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isNull())
        return frame;
    return frameSeen.isNull() ? frameOfAnotherWindow(this) : frameSeen;
}

// ---- events

void frmMediaPlayer::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMediaPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMediaPlayer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guardedRun(m_app, [this] { Form_Activate(); });
}
