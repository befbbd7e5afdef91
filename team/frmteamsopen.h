#pragma once

#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/gridview.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class App;
class QMdiSubWindow;
struct TeamState;

// The team window "Team Form": the open team's roster, the shown player's details and career
// grid, the team header with its won-lost record, and the frame of the Line Up and Playbook
// tabs. Loading it creates the team arrays empty; the team opening reads the team into them
// afterwards and fills the window. Closing it closes the team.
//
// Controls carry the names the rest of the program knows them by; handlers are public so
// other windows and tests can run them.
class frmTeamsOpen : public QWidget {
    Q_OBJECT
public:
    // The design size, in twips: the set-up gives the window this size.
    static constexpr int DesignWidth = 9450, DesignHeight = 6240;
    // The window is never smaller.
    static constexpr int MinimumWidth = 9440, MinimumHeight = 6200;

    // Puts itself into the main window as a child window (not shown) and runs Form_Load.
    explicit frmTeamsOpen(App &app);
    ~frmTeamsOpen() override;

    // The set-up: runs once when the window is created, before it is shown.
    void Form_Load();
    // About to close; a non-zero cancel keeps the window (and the team) open.
    void Form_Unload(int &cancel);
    // The window came to the front: presses the main window's Team button when it is up.
    void Form_Activate();
    void Form_GotFocus();
    // Fits the roster controls to the window's size; a window made smaller than the minimum
    // is set back to it.
    void Form_Resize();

    // The window's frame inside the main window (null before it is put there).
    QMdiSubWindow *subWindow() const;

    // Main panel of the tab pages; the roster controls lie on it.
    Panel Picture1;
    // Team header panel (index 7; the other indexes are not made).
    std::array<std::unique_ptr<Panel>, 8> Panel3D4;
    // Roster list panel.
    Panel panelListPlayer;
    // Player order arrows: rests at 0 between Min -1 and Max 1.
    ScrollBar VScrollG;
    // Holds the order number label; shown and hidden with the player boxes.
    PictureBox Picture2;
    // Roster picture.
    PictureBox Image3;
    // Panel of the position box.
    Panel PanelPosition;
    // The assistant's help box; while it is visible Enter in the boxes goes to the assistant.
    TextBox txtHelp;
    // Career panel holding StatGrid; tag "Y" while it floats over the player boxes.
    Panel panelCareer;
    // The command bar with the player buttons.
    Panel Panel3D1;
    // Index 1, the Roster tab's on-screen keyboard icon (index 0 belongs to the playbook).
    std::array<std::unique_ptr<PictureBox>, 2> pctKeyboard;
    // Captions of the team header boxes and of the record labels.
    std::array<std::unique_ptr<Label>, 4> lblHeaderCaption;
    std::array<std::unique_ptr<Label>, 6> lblRecordCaption;

    // Roster and player details.
    ListBox lstPlayers;
    Label lblPlayerNumber; // caption: place in the default order; tag: the selected key
    TextBox txtName, txtNumber, txtAddress, txtCity, txtState, txtZip, txtPhone;
    TextBox txtGrade, txtAge, txtHeight, txtDoB;
    std::array<std::unique_ptr<TextBox>, 2> txtBats; // categories 1 and 2
    TextBox txtNotes;                                // several lines
    ComboBox cmbPosition;                            // position.dat, then "<New>"
    std::array<std::unique_ptr<Label>, 15> lblTeam;  // the field captions

    // Team header: name, season, extra-point values and the record labels
    // (0 players, 1 wins, 2 losses, 3 ties, 4 points for, 5 points against).
    TextBox txtTeam, txtTeamYear, txtInnings, txtInnings1;
    std::array<std::unique_ptr<Label>, 6> lblTeamStats;

    // Career grid.
    GridView StatGrid;

    // Commands.
    CommandButton cmdAddPlayer, cmdSavePlayer, cmdDeletePlayer, cmdTeamClose, cmdImport;
    PictureBox cmdHelp; // the help image that blinks for a new team
    Label lblStatusLine;

    // The font of the line-up position boxes as fonts.dat keeps it (size, name, bold, italic,
    // underline, colour); held here until those boxes exist, and written back on closing.
    FontChoice positionFont;

    // Loads the selected player into the boxes and the career grid.
    void lstPlayers_Click();
    // Starts the drag onto the line-up field; only while that field is shown.
    void lstPlayers_MouseDown(int button, int shift, int x, int y);
    void lstPlayers_GotFocus();
    void lstPlayers_MouseMove();
    // Stores the shown player and saves the team; refuses while the game window is open.
    void cmdSavePlayer_Click();
    // Starts a new player in emptied boxes; refuses at the player limit.
    void cmdAddPlayer_Click();
    // Removes the shown player from the team after two questions.
    void cmdDeletePlayer_Click();
    // Closes the team: save question, window reset, backup reminder.
    void cmdTeamClose_Click();
    void cmdAddPlayer_KeyPress(int &keyAscii);
    void cmdSavePlayer_KeyPress(int &keyAscii);
    void cmdAddPlayer_MouseMove();
    void cmdSavePlayer_MouseMove();
    void cmdDeletePlayer_MouseMove();
    void cmdTeamClose_MouseMove();

    // A position chosen; "<New>" asks for a new one and appends it to position.dat.
    void cmbPosition_Click();
    void cmbPosition_Change();
    void cmbPosition_GotFocus();
    void cmbPosition_KeyPress(int &keyAscii);
    void PanelPosition_MouseMove();

    // The player and team header boxes (each box's own rule: Enter order, length limit,
    // capitals, change flag, hint).
    void Box_KeyPress(TextBox &box, int &keyAscii);
    void Box_Change(TextBox &box);
    void Box_GotFocus(TextBox &box);
    void Box_MouseMove(TextBox &box);
    void txtBats_KeyPress(int index, int &keyAscii);
    // An empty box takes the last city, state or zip it held.
    void txtCity_DblClick();
    void txtState_DblClick();
    void txtZip_DblClick();
    void txtZip_Click();
    void txtNotes_MouseMove();
    // Starts the on-screen keyboard; a missing program is ignored.
    void pctKeyboard_Click(int index);

    // Recomputes the career grid's derived columns and totals. Not built yet: leaves the grid
    // as it is.
    void ComputeCareerTotals();
    // Every box's key filter: Enter for the assistant, "|" and "~" swallowed.
    void FilterRosterKey(int &keyAscii);
    // Shows (non-zero) or hides the player details and the roster list.
    void ShowRosterDetails(int details, int list);
    // The assistant's buttons (1 Next, 2 Back, 3 Cancel). Not built yet: does nothing.
    void cmdHelpNext_Click(int index);
    // Applies or chooses the window's fonts (0 position boxes, 2 text boxes, 1 re-apply).
    // Not built yet: does nothing.
    void ChooseTeamFormFonts(int mode);

    // Empties the player boxes and the career grid for a new entry.
    void clearPlayerBoxes();
    // The hint a box writes into the status line when it gets the focus; "" for none.
    QString hintOf(const TextBox &box) const;

    // The tag of cmdSavePlayer: "N" while the game window is open.
    QString EditLock() const { return cmdSavePlayer.Tag(); }
    // The tag of cmdImport: "All" during an import of all players.
    bool BulkImport() const { return cmdImport.Tag() == QLatin1String("All"); }

    // Each area below builds its own controls (called once by the constructor, after the
    // roster's) and keeps its members within its block.

    // --- tabs, player order, fonts (frmteamsopen_tabs.cpp) ---
    void buildTabs();
    // --- end tabs ---

    // --- career grid, totals and report (frmteamsopen_career.cpp) ---
    void buildCareer();
    // --- end career ---

    // --- commands, roster report, mailing labels (frmteamsopen_commands.cpp) ---
    void buildCommands();
    // --- end commands ---

    // --- assistant and phone dialler (frmteamsopen_assistant.cpp) ---
    void buildAssistant();
    // --- end assistant ---

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct BoxRule;
    template <class F> void guarded(F &&action);
    void buildControls();
    void wireBoxes();
    const BoxRule *ruleOf(const TextBox &box) const;
    bool loadPositionList();
    void readFontsFile();
    void writeFontsFile();
    void fillCareerGrid(int line);
    void applyAgeRule(bool typed);
    void moveFocus(Control &target);
    void rememberedDblClick(TextBox &box);
    bool autoHelp() const;
    // The line-up field is not built yet, so it is never shown.
    bool lineupFieldShown() const { return false; }
    // Where position.dat lies: the team's folder, or the current folder before there is one.
    QString dataFolder() const;
    // The folder current at launch, where fonts.dat lies.
    QString launchFolder() const;
    int windowWidthTwips() const;
    int windowHeightTwips() const;

    App &m_app;
    TeamState &m_team;
    std::vector<BoxRule> m_rules;
    bool m_loading = false;     // a player is being put into the boxes
    bool m_unloading = false;   // Form_Unload runs
    bool m_resizing = false;
};
