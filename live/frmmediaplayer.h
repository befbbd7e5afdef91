#pragma once

#include "live/mediaplayerhost.h"
#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/mediaplayer.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QWidget>
#include <array>
#include <memory>

class App;
class Timer;

// The video window: plays a recording of the game beside the live worksheet, keeps the
// worksheet's elapsed time at the video's position less the play-by-play delay, and, while
// "Sync with Game Clock" is ticked, ties the video to the game clock and carries out the
// worksheet's command words on its 100 ms tick. A modeless top-level window, destroyed when it
// closes; it reads its place at load and writes it back when it closes.
class frmMediaPlayer : public QWidget {
    Q_OBJECT
public:
    frmMediaPlayer(App &app, MediaPlayerHost &host, VideoWindowPlace &place);
    ~frmMediaPlayer() override;

    // What the worksheet calls. openVideo shows the window and gives the player `path`, unless
    // the player has it already (the opening gives it the worksheet's video).
    void openVideo(const QString &path);
    void setPlayerPosition(double seconds);
    void play();
    void pause();
    // The window closes by cmdClose_Click or close(), however it is closed Form_Unload runs.

    // Gives the player the worksheet's video, or asks for one; starts the tick; sets the delay
    // scroll bar; takes the kept place where it fits on the screen. A failing step ends it.
    void Form_Load();
    // Shows the worksheet's replay button.
    void Form_Activate();
    // Sizes the player to the window and moves the buttons along its bottom edge.
    void Form_Resize();
    // Returns the video button to the camera timer, keeps the place, hides the replay button.
    void Form_Unload();
    // Records the window's place and size, as closing it does.
    void keepPlace();
    void cmdOpen_Click();
    void cmdClose_Click();
    // Index 0: the Start button.
    void cmdClock_Click(int index);
    // Index 0 Sync, 1 Pause on Data Entry.
    void chkPause_Click(int index);
    void VScroll1_Change(int index);
    // The delay typed: the scroll bar takes its whole value, so its arrows step from it.
    void Text1_Change();
    void Timer1_Timer();
    void WindowsMediaPlayer1_PlayStateChange(int newState);

    MediaPlayer &player() { return *WindowsMediaPlayer1; }

    std::unique_ptr<MediaPlayer> WindowsMediaPlayer1;
    std::array<std::unique_ptr<CommandButton>, 1> cmdClock;
    Label lblTime;
    std::array<std::unique_ptr<CheckBox>, 2> chkPause;
    Label Label1;
    TextBox Text1;
    std::array<std::unique_ptr<ScrollBar>, 1> VScroll1;
    CommandButton cmdOpen;
    CommandButton cmdClose;

    // The window's outer place and size in twips, as the handlers read and set them.
    int outerLeft() const;
    int outerTop() const;
    int outerWidth() const;
    int outerHeight() const;
    void setOuterSize(int widthTwips, int heightTwips);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The frame round the window: as the desktop drew it, or before it is shown the one seen last.
    QSize outerFrame() const;
    bool clockRuns() const;
    bool ticked(int index) const { return chkPause[index]->Value() == CheckBox::Checked; }
    void carryOut(const QString &word);
    void bringToFront();
    void showError();

    App &m_app;
    MediaPlayerHost &m_host;
    VideoWindowPlace &m_place;
    std::unique_ptr<Timer> Timer1;
    bool m_unloaded = false;
};
