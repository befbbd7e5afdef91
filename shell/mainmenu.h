#pragma once

#include "platform/menuitem.h"
#include "platform/panel.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"

#include <QMainWindow>
#include <QRect>
#include <array>
#include <memory>
#include <vector>

class App;
class QMdiArea;
struct SessionSettings;

// Which command sends a held page out of the printer; each writes its own status texts (the
// printer set-ups none).
enum class EjectCommand { ViewerFormFeed, MainWindowFormFeed, ViewerClosing, PrinterSetup };

// What the menus' printing commands need of the print engine beyond the printing port: the one
// form feed and the graphics viewer's colour print. Provided by the print engine; without it
// (the shell's own tests) there is no page to send out.
class PrinterJobPort {
public:
    virtual ~PrinterJobPort() = default;
    // Ends the printer's document, so that a held page comes out, and clears every sign of it.
    virtual void ejectHeldPage(EjectCommand command) = 0;
    // Presses the graphics viewer's colour-print button.
    virtual void printGraphInColour() = 0;
};

// The start panel, as start-up and the Help menu show it.
class StartPanelPort {
public:
    virtual ~StartPanelPort() = default;
    virtual void ShowMainMenuPanel(bool modal) = 0;
};

// The frame window: the menu bar, the ribbon of picture buttons, the window buttons that say
// which working window is in front, and the area for child windows. Working windows keep the
// ribbon and the Window menu up to date through the public controls below.
class Mainmenu : public QMainWindow {
    Q_OBJECT
public:
    // The six window buttons, by WindowKind.
    enum WindowKind : int { Planner = 0, Team = 1, Game = 2, Stats = 3, Filter = 4, Graph = 5 };

    explicit Mainmenu(App &app);
    ~Mainmenu() override;

    // The area of the child windows; they go into it through ChildWindow::attach.
    QMdiArea *mdiArea() const { return m_mdi; }

    // --- the ribbon ---
    std::unique_ptr<Panel> Picture1;
    // 3 New, 0 Open, 1 Save; 2 is never shown.
    std::array<std::unique_ptr<RibbonButton>, 4> GroupPush3D1;
    // 0 Print, 1 Copy, 2 Cut, 3 Paste, 4 Print Preview.
    std::array<std::unique_ptr<RibbonButton>, 5> GroupEdit3D1;
    RibbonGroup windowButtons;
    // By WindowKind; the button that is down names the window in front. The tag of buttons
    // 1 to 3 is the window's MinimizedMark.
    std::array<std::unique_ptr<RibbonButton>, 6> GroupPushForm;
    std::unique_ptr<RibbonButton> Help3D1;
    // ActiveWindowName.
    std::unique_ptr<Panel> lblForm;

    // --- the menu bar ---
    std::array<std::unique_ptr<MenuItem>, 5> menuFile; // 1 File, 2 Line Up, 3 Utilities, 4 Window
    std::unique_ptr<MenuItem> menuNew, menuOpenFile, mnuPlaybook;
    std::array<std::unique_ptr<MenuItem>, 7> menuOpenSituation; // 0, 1, 2, 5, 6
    std::unique_ptr<MenuItem> menuClose, mnuOpenPlanner, menuBackup;
    std::array<std::unique_ptr<MenuItem>, 4> menuBackupA;
    std::unique_ptr<MenuItem> mnuArchive, mnuRename, menuDelete;
    std::unique_ptr<MenuItem> mnuPageSetup, mnuPrinterSetup, mnuPrint, mnuEjectPrint;
    std::unique_ptr<MenuItem> OpenFileList, OpenFileList2, menuExit;
    std::array<std::unique_ptr<MenuItem>, 11> menuLineup; // 1 to 10
    std::array<std::unique_ptr<MenuItem>, 3> menuPlayers;
    std::unique_ptr<MenuItem> menuField;
    std::array<std::unique_ptr<MenuItem>, 3> menuFields; // 1, 2
    std::array<std::unique_ptr<MenuItem>, 2> menuFonts;
    std::unique_ptr<MenuItem> mnuPlanner, menuCalc, menuStartPath, menuPath, menuSound, mnuFont;
    std::array<std::unique_ptr<MenuItem>, 1> menuText;
    std::unique_ptr<MenuItem> menuForms;
    // OpenFormsList: 1 team, 2 game, 3 stat viewer, 4 calculator, 5 never, 6 order form,
    // 7 graphics viewer.
    std::array<std::unique_ptr<MenuItem>, 8> menuChangeWindow;
    std::array<std::unique_ptr<MenuItem>, 4> mnuArrange;
    std::array<std::unique_ptr<MenuItem>, 2> menuColor; // 1
    std::array<std::unique_ptr<MenuItem>, 8> menuForecolor; // 1 to 7
    std::unique_ptr<MenuItem> mnuOrder;
    std::array<std::unique_ptr<MenuItem>, 5> mnuOrdering; // 1 to 4
    std::unique_ptr<MenuItem> menuHelp;
    std::array<std::unique_ptr<MenuItem>, 7> menuGeneral; // 1 to 6
    std::unique_ptr<MenuItem> menuTechnical, menuOrderInfo, mnuCoupons, menuAbout;

    // --- window events ---
    // Top 10, left 10 (twips); centres the progress box.
    void MDIForm_Load();
    // Re-centres the progress box unless the frame is minimized.
    void MDIForm_Resize();

    // --- ribbon handlers ---
    // The window switch of kind `index` going to `value` (true down).
    void GroupPushForm_Click(int index, bool value);
    // The file commands: 0 Open, 1 Save, 3 New.
    void GroupPush3D1_Click(int index, bool value);
    // Down runs the print engine's command of the button, which then comes back up.
    void GroupEdit3D1_Click(int index, bool value);
    // Help mode on (down) or off.
    void Help3D1_Click(bool value);
    // The hover step: highlights the button and writes its tip where help mode allows.
    void GroupPush3D1_MouseMove(int index);
    void GroupEdit3D1_MouseMove(int index);
    void GroupPushForm_MouseMove(int index);
    void Help3D1_MouseMove();
    // The ribbon's background clears every highlight.
    void Picture1_MouseMove();
    // Clears the highlight of every ribbon button.
    void ReleaseToolbarButtons();

    // --- menu handlers ---
    // Opening a top-level menu writes its text into the general status line.
    void menuFile_Click(int index);
    void mnuOpenPlanner_Click();
    void mnuPageSetup_Click();
    void mnuPrinterSetup_Click();
    void mnuPrint_Click();
    void mnuEjectPrint_Click();
    // Ends the printer's document so a held page comes out, and clears every sign of one held:
    // the red print button, the held page's mark and both form-feed items. The menu's form feed
    // says so in the team window's status line; the printer set-up and the print commands,
    // which must not leave a held page behind them, do it without a word.
    void ejectHeldPage(EjectCommand command);
    void mnuPlanner_Click();
    void menuCalc_Click();
    void mnuFont_Click();
    void menuFonts_Click(int index);
    // The hidden "&Stat Viewer": shows the stat viewer while a team is open.
    void menuText_Click(int index);
    // Brings an open window back.
    void menuChangeWindow_Click(int index);
    // 0 cascade, 3 arrange the icons of minimized child windows.
    void mnuArrange_Click(int index);
    // 1 the help file, 2 and 3 not available, 4 to 6 the manuals.
    void menuGeneral_Click(int index);
    void menuAbout_Click();
    // The exit routine; the frame closes when the exit goes through.
    void menuExit_Click();

    // --- for start-up and exit ---
    // True while a team is open: the Team window button is shown.
    bool teamShown() const;
    // Writes a text of the main window into the status line of the window in front. Only
    // the "?" tip and the help notices reach the graphics viewer (`graphToo`).
    void writeStatus(const QString &text, bool graphToo = false);
    // Places and sizes the frame from the session's twips, kept on the screen it opens on.
    void placeWindow(const SessionSettings &session);
    // The first launch's size: the design size, grown until the team window, the game window and
    // the stat viewer fit at their design sizes; placeWindow keeps it within the screen.
    void growToChildWindows(SessionSettings &session) const;
    // Puts the frame's place and size, in twips, back into the session.
    void storeWindowPlace(SessionSettings &session) const;
    // Shows the settings that menus hold: recent teams, start-up path, sound caption.
    void showSessionSettings();
    // The File menu's two recent-team items from RecentTeam1 and RecentTeam2; an item with no
    // team to offer is not shown.
    void showRecentTeams();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void hoverStep(RibbonButton *button, const QString &tip, bool isHelp);
    bool treatMinimizedMark(int kind);
    // The window button that last came up because another was pressed: the window in front
    // when a press is refused.
    int m_lastReleasedWindowButton = -1;
    std::vector<RibbonButton *> ribbonButtons() const;
    MenuItem *separator(QWidget *menu);
    void buildRibbon();
    void buildMenus();
    void openDocument(const QString &fileName, bool manual);

    App &m_app;
    QMdiArea *m_mdi;
    std::vector<std::unique_ptr<MenuItem>> m_separators;
    // Where placeWindow() last put the frame, to write the same twips back unmoved.
    QRect m_placedPixels;
    int m_placedTwips[4] = {0, 0, 0, 0};
    bool m_exitDone = false;
};
