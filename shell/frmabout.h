#pragma once

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/textbox.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class App;
class QMdiSubWindow;

// The start panel "Main Menu": a fixed child window of the main window with twelve large
// commands in two columns, the start-up and backup-reminder options, the date of the last
// backup and the program's version. It stores its options and hands every command over to
// the main window's ribbon, the team file commands, the team window, the planner, the
// permissions window or the browser.
//
// Each command is a pair of buttons, a picture and a caption, sharing one handler that gets
// the button's index. Hovering over a pair, or giving it the focus, writes its hint at the
// bottom of the panel.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    // Puts itself into the main window and runs its load steps.
    explicit frmAbout(App &app);
    ~frmAbout() override;

    // Geometry in twips: the panel's outer size, and its client area (a little taller than
    // the outer size leaves, so that the bottom row is not cut off).
    static constexpr int OuterWidth = 6840, OuterHeight = 4710;
    static constexpr int ClientWidth = 6825, ClientHeight = 4620;

    PictureBox picBackground;
    Label Label1;
    Label lblRev;

    // Index 0, 2, 4 picture buttons; the next index their caption button.
    std::array<std::unique_ptr<CommandButton>, 6> cmdOpenPrevious; // Open Previous, Playbook, Depth Charts
    std::array<std::unique_ptr<CommandButton>, 2> cmdOpenTeam;
    std::array<std::unique_ptr<CommandButton>, 2> cmdNewTeam;
    std::array<std::unique_ptr<CommandButton>, 2> cmdPalm;
    std::array<std::unique_ptr<CommandButton>, 2> cmdBackup;
    std::array<std::unique_ptr<CommandButton>, 2> cmdRestore;
    std::array<std::unique_ptr<CommandButton>, 4> cmdPracticePlan; // Practice Plan, League
    std::array<std::unique_ptr<CommandButton>, 2> cmdUpdates;
    std::array<std::unique_ptr<CommandButton>, 2> cmdExit;

    Label Label3;
    Label lblLastBackup;
    // 0 "Prev", 1 "Show", 2 "Auto", 3 "Every".
    std::array<std::unique_ptr<Label>, 4> Label2;
    TextBox txtBackup;
    // 0 reopen the last team, 1 show this panel, 2 backup reminder.
    std::array<std::unique_ptr<CheckBox>, 3> chkAutoLoad;
    CommandButton Command5;

    PictureBox imgStatus;
    Label lblStatusLine;
    PictureBox Image2;
    Label lblVersion;

    // The icons-help picture, over the whole panel while shown.
    Panel Picture1;
    Label lblIconsTitle;
    // Icons that only carry tool tips.
    std::array<std::unique_ptr<RibbonButton>, 7> GroupPushForm;
    // The texts beside the icons; 4 is the note above the last three.
    std::array<std::unique_ptr<Label>, 8> lblIconText;
    CommandButton Command3;

    // Hidden: the window's default and cancel button; its click closes the panel.
    CommandButton Command1;
    // The handheld import frame; it belongs to the import and stays hidden here.
    Frame frmTallowmarch;

    // --- load and place ---
    void Form_Load();
    // Top: main window height / 2 - panel height / 2 - 500; left: centred. Not clamped.
    void placeInMainWindow();
    // The panel's window within the main window (null before it is put there).
    QMdiSubWindow *subWindow() const;

    // --- the commands ---
    void cmdOpenPrevious_Click(int index);
    void cmdOpenTeam_Click(int index);
    void cmdNewTeam_Click(int index);
    void cmdPalm_Click(int index);
    void cmdBackup_Click(int index);
    void cmdRestore_Click(int index);
    void cmdPracticePlan_Click(int index);
    void cmdUpdates_Click(int index);
    void cmdExit_Click(int index);

    // --- the other controls ---
    // Stores the box's state + 1 under " k".
    void chkAutoLoad_Click(int index);
    // Stores the numeric value of the text; the box keeps what was typed.
    void txtBackup_Change();
    // Shows the permissions window.
    void Command5_Click();
    // Shows the icons-help picture over the panel; Command3 hides it.
    void Image2_Click();
    void Command3_Click();
    void Command1_Click();

    // --- hints ---
    // The hint of a command pair, by the pair's first button.
    void showCommandHint(const CommandButton &pictureButton, const QString &hint);
    // The option boxes and their labels: 0 Prev, 1 Show, 2 Auto, 3 the interval.
    void showOptionHint(int index);
    void lblLastBackup_MouseMove();
    void Image2_MouseMove();
    // Clears the hint and writes the version again.
    void Label1_MouseMove();

    // The hint of each command, as the hint line shows it.
    QString commandHint(const QString &command) const;

    // The picture every option hint shows.
    static QPixmap hintPicture();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CommandButton &makePair(std::unique_ptr<CommandButton> *pair, int left, int top, int pictureLeft,
                            const QString &caption, const QPixmap &picture, const QString &hintCommand,
                            bool hintOnFocus, void (frmAbout::*handler)(int), int firstIndex);
    void openPreviousTeam();
    void buildIconsHelp();

    App &m_app;
};

// Shows the start panel, creating it when it is not open: sets the version, places it over
// the middle of the main window and brings it to the front. Modal is ignored; the panel is
// always modeless. Out of memory shows "Out of memory.  Can't load dialog."; any other failure
// skips its step.
void ShowMainMenuPanel(App &app, int modal);

// Lets start-up and the main window's Help menu show the panel (the start panel port).
void provideStartPanel(App &app);
