#pragma once

#include "platform/checkbox.h"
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

enum class TeamFormFonts;
struct ExtraPointValues;

class App;
class QMdiSubWindow;
class TeamLineupView;
class TeamPlaybookView;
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

    // Recomputes the career grid's computed columns and its career row; a value beyond 16 bits
    // stops it with a message. The current cell stays, selected alone.
    void ComputeCareerTotals();
    // Every box's key filter: Enter for the assistant, "|" and "~" swallowed.
    void FilterRosterKey(int &keyAscii);
    // Shows (non-zero) or hides the player details and the roster list.
    void ShowRosterDetails(int details, int list);
    // The assistant's buttons (1 Next, 2 Back, 3 Cancel).
    void cmdHelpNext_Click(int index);
    // Applies or chooses the window's fonts; a number that names no mode chooses the position
    // boxes' font.
    void ChooseTeamFormFonts(TeamFormFonts mode);
    // Utilities > Default Font while no team window is open.
    static void ChooseTextBoxFontUnopened(App &app);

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

    // The field picture's design size in twips: at this size both field scales are 1.
    static constexpr int FieldDesignWidth = 6330, FieldDesignHeight = 5235;
    // The highest play symbol index.
    static constexpr int MaxSymbol = 32;

    // The tab bar below the page: lblTabs(1..3) "Roster", "Line Up", "Playbook", each on its
    // tab picture imgTab(1..3). The hidden imgTab(0) and imgTab(5) hold the looks of a
    // selected and of an unselected tab.
    std::unique_ptr<Panel> panelTabs;
    std::array<std::unique_ptr<Label>, 4> lblTabs;     // 1 to 3
    std::array<std::unique_ptr<PictureBox>, 6> imgTab; // 0 to 3 and 5

    // The side panels at the left of the page: 0 the playbook's, 1 the line-up's.
    std::array<std::unique_ptr<Panel>, 2> panelSituations;
    // The number of the line-up layout shown ("0" while none was shown).
    std::unique_ptr<Label> lblSelectedInning;
    // The position abbreviations beside the first 13 roster entries, on the Line Up tab.
    std::array<std::unique_ptr<Label>, 13> lblOrder;

    // The field: its panel and picture, the 17 position boxes (tag: the player placed there),
    // the side switch on its button picture, the copy prompt, the bench and the playbook's
    // logo labels (the tag of lblPlenk(1) is the current playbook file without ".sit").
    std::unique_ptr<Panel> panelField;
    std::unique_ptr<PictureBox> Image1;
    std::array<std::unique_ptr<Label>, 17> lblFieldPosition;
    std::unique_ptr<Label> lblOfense;
    std::array<std::unique_ptr<PictureBox>, 1> Image7;
    std::unique_ptr<Label> CopyLayout, lblBench;
    std::array<std::unique_ptr<Label>, 2> lblPlenk;

    // The field caption editor; the index of the caption it edits is the tag of lblTeam(1).
    std::unique_ptr<TextBox> txtHeadings;

    // The field's scale against its design size, as the last layout pass left it.
    float FieldScaleX = 1.0f, FieldScaleY = 1.0f;
    // Unscaled places of the field's controls (column 1 X, column 2 Y, in twips), rows 0 to
    // MaxSymbol + 20, as the set-up found them; FieldPointsSaved keeps rows 0 to 35.
    using FieldPointTable = std::array<std::array<qint16, 3>, MaxSymbol + 21>;
    FieldPointTable FieldPoints{}, FieldPointsSaved{};
    // The places and line settings of the play shown; emptied at each visit to the Playbook tab.
    std::vector<std::array<float, 3>> SymbolPlaces;
    std::vector<std::array<QString, 5>> SymbolLineSettings;

    // The tab switch, 1 Roster, 2 Line Up, 3 Playbook: stores the line-up shown into the team's
    // FieldLineups and shows the tab. The field tabs refuse while the shown player has
    // unsaved edits.
    void lblTabs_Click(int index);
    void imgTab_Click(int index);
    // Ctrl+Page Down (1) and Ctrl+Page Up (-1): the next or the previous tab, the focus on its
    // first box.
    void stepTab(int step);
    void lblTabs_MouseMove(int index);
    // The field caption editor: a click on caption i puts the editor over it; what is typed
    // becomes the caption at once; Enter or leaving the editor hides it.
    void lblTeam_Click(int index);
    void lblTeam_MouseMove(int index);
    void txtHeadings_Change();
    void txtHeadings_KeyPress(int &keyAscii);
    void txtHeadings_LostFocus();
    void lblTeamStats_MouseMove(int index);
    // Test routine: asks how many numbered players to add and adds them through the ordinary
    // add and save, questions included.
    void Label11_DblClick(int index);

    // The player order: VScrollG at -1 moves the shown player one place up, at 1 one place
    // down, asking first to save pending edits; it rests at 0.
    void VScrollG_Change();
    // Alt+Up and Alt+Down in the roster list move the player as the arrows do.
    void lstPlayers_KeyDown(int &keyCode, int shift);
    void lstPlayers_KeyUp(int &keyCode, int shift);
    // While pressed, the order label shows the player's key and the status line his stat file.
    void lblPlayerNumber_MouseDown();
    void lblPlayerNumber_MouseUp();
    void lblPlayerNumber_MouseMove();
    void Picture2_MouseMove();

    // The Line Up tab is shown.
    bool fieldLayoutShown() const;
    // The Playbook tab is shown.
    bool playbookMode() const;

    // The picture file of the Playbook tab's field for its two options.
    static QString playbookFieldPicture(bool topToBottom, bool fullField);
    // The field picture that a picture file name stands for ("half.bmp", "full.bmp",
    // "halfr.bmp", "fullr.bmp"), drawn at the given size; a null image for any other name.
    static QImage fieldPicture(const QString &name, const QSize &pixels);

    // What the tab switch and the layout pass ask of the line-up and playbook views (nothing
    // without them).
    void lblOfense_Change();
    void SwitchLineupLayout();
    void ShowLineupAbbreviations();
    void txtPositionNotes_DblClick();
    void pctLineUp_Click(int index);
    void LoadPlaybookFile();
    void ShowPlaySymbols(int kind);
    void Combo2_Click(int index);
    void cmdSave_Click(int index);

    // The Line Up tab's view, made by the line-up subsystem; null without it.
    TeamLineupView *lineupView() const { return m_lineupView.get(); }
    // The Playbook tab's view, made by the playbook subsystem; null without it.
    TeamPlaybookView *playbookView() const { return m_playbookView.get(); }
    // Before the team closes: the shown layout's players into FieldLineups, its side and note
    // into the notes file, so that the save question finds them.
    void keepShownLineup();
    // Before the team is saved: the layout the Line Up tab shows goes with it, its players into
    // FieldLineups and its side and note into the notes file; the tab stays as it is.
    void keepLineupForSave();
    // Before the team closes: a play step with unsaved changes is offered to be saved (Yes, No,
    // Cancel). False when the team must stay open: Cancel, or a save that did not go through.
    bool offerToSavePlayStep();

    void drawTab(int index, bool selected);
    // Writes the 17 position tags into FieldLineups, row lblSelectedInning.
    void storeShownLineup();
    void showFieldPicture(const QString &name);
    void layoutTabBar(int W, int H);
    void layoutField(int W, int H);
    void movePlayer(int step);
    void placeOrderLabels();
    // The first position box takes the font; the window's copy of it follows.
    void setPositionFont(const FontChoice &font);
    // The font of the first position box, which the other sixteen copy.
    FontChoice positionBoxFont() const;
    QString m_fieldPictureName;        // the picture the field shows
    QString m_placeCaption, m_placeStatus; // kept while the order label is pressed
    bool m_playbookVisited = false;
    std::unique_ptr<TeamLineupView> m_lineupView;
    std::unique_ptr<TeamPlaybookView> m_playbookView;
    // --- end tabs ---

    // --- career grid, totals and report (frmteamsopen_career.cpp) ---
    void buildCareer();
    // The Roster tab's "&Career" button: shows or hides the career panel.
    std::unique_ptr<CommandButton> cmdCareer;
    // Along the career panel's top edge: the title, the tool icons (0 recalculate, 1 the edit
    // box's frame, 2 tips, 3 hide, 4 maximise, 5 minimise, 6 print, 7 enter, 8 clear), "=",
    // the edit box through which every cell is changed, and the headings' "Abv." box.
    std::unique_ptr<Label> lblCareer;
    std::unique_ptr<Label> lblCareerEquals;
    std::array<std::unique_ptr<PictureBox>, 9> imgCalculate;
    std::unique_ptr<TextBox> txtStatGrid;
    std::unique_ptr<CheckBox> chkCareerAbv;

    // Shows the career panel (floated over the player boxes in a low window), or hides it.
    void cmdCareer_Click();
    void cmdCareer_MouseMove();
    // Rebuilds the heading row: short headings for a value other than 0, long ones for 0.
    void chkCareerAbv_Click(int value);
    void chkCareerAbv_MouseMove();
    void imgCalculate_Click(int index);
    // Frames the icon under the pointer and writes its tip while hover help is on.
    void imgCalculate_MouseMove(int index);
    void panelCareer_MouseMove();
    // Enter commits the edit to the current cell, Escape reloads it; spaces are refused.
    void txtStatGrid_KeyPress(int &keyAscii);
    // The grid's events: a click or an arrow loads the cell into the edit box, a typed
    // character moves to the edit box, Down in the last row adds a row, Delete empties the
    // selected cells after asking.
    void StatGrid_Click();
    void StatGrid_KeyDown(int &keyCode, int shift);
    void StatGrid_KeyPress(int &keyAscii);
    void StatGrid_KeyUp(int &keyCode, int shift);
    void StatGrid_MouseMove();
    // The career report of the shown player or of every player, into TeamStem + ".stc", then
    // the stat viewer.
    void printCareerReport();
    // --- end career ---

    // --- commands, roster report, mailing labels (frmteamsopen_commands.cpp) ---
    void buildCommands();
    // The buttons to the other tasks. cmdPrint is never shown: its tag holds the last command
    // word it was given.
    std::unique_ptr<CommandButton> cmdNewGame, cmdStats, cmdTeamStats, cmdRoster, cmdPrint;

    // Saves pending changes and opens the game window.
    void cmdNewGame_Click();
    // The statistics report of the selected player, of the team when none is selected.
    void cmdStats_Click();
    // The statistics report of the team.
    void cmdTeamStats_Click();
    // Opens the player import window once pending player edits are settled.
    void cmdImport_Click();
    // Carries out the command word in cmdPrint's tag; a word it does not know does nothing.
    void cmdPrint_Click();
    // Puts the word into cmdPrint's tag and presses it; returns when the command has run.
    void runCommand(const QString &word);
    // The roster options dialog, then the roster as a report page file for the stat viewer.
    void cmdRoster_Click();
    // Runs the player report.
    void lstPlayers_DblClick();
    void cmdNewGame_MouseMove();
    void cmdStats_MouseMove();
    void cmdTeamStats_MouseMove();
    void cmdImport_MouseMove();
    void cmdRoster_MouseMove();

    // Pending player edits: asks whether to save them first. False when the command is to
    // stop (Cancel, or a save that stored nothing); the edits then stay in the boxes.
    bool settlePlayerEdits();
    // Loads roster entry `index` into the boxes, also when it is the one selected already.
    void showRosterEntry(int index);
    // The shown player's value of roster category 0..14, as the roster report writes it.
    QString rosterValue(int category) const;
    // --- end commands ---

    // --- assistant and phone dialler (frmteamsopen_assistant.cpp) ---
    void buildAssistant();
    // The assistant's buttons: 1 Next (its tag is the step counter), 2 Back, 3 Cancel (the
    // window's cancel button while it shows); index 0 is not made.
    std::array<std::unique_ptr<CommandButton>, 4> cmdHelpNext;
    // The dial icon just above the phone box.
    std::unique_ptr<PictureBox> Image4;

    // Starts the assistant, or moves it on one step while it shows.
    void cmdHelp_Click();
    void cmdHelp_MouseMove();
    // Hides the assistant with its counter back at 0.
    void HideAssistant();
    void txtHelp_GotFocus();
    // Swallows every key: the help box is not typed into.
    void txtHelp_KeyPress(int &keyAscii);
    // The step the next Next shows: the counter read as a number (0 when empty).
    int AssistantStep() const;
    // Closes an open dialler window and opens a new one on the phone box's numbers.
    void Image4_Click();
    void Image4_MouseMove();

    // The step texts (lines joined by CR LF); "" for a step the assistant does not know.
    static QString assistantStepText(int step);
    // Each returns false once the window is gone (a pause lets events run).
    bool showAssistantStep(int step);
    bool blinkAssistantStep(int step);
    bool assistantPause(int ms);
    void setAssistantStep(int step);
    Control *assistantFocusOf(int step);
    bool m_assistantRunning = false; // a step is being shown
    // --- end assistant ---

    // --- what other windows ask of the team window (frmteamsopen_requests.cpp) ---
    // Puts a new player's name and number into the player boxes, the others emptied (the notes
    // a blank), as the player being added with his edits pending: the next player save
    // stores him.
    void enterNewPlayer(const QString &name, const QString &number);
    // The header's extra-point values as typed (kicked, run or pass).
    QString kickedExtraPoint() const { return txtInnings.Text(); }
    QString runPassExtraPoint() const { return txtInnings1.Text(); }
    // The header's extra-point values; one that reads as 0 is first set to its usual worth in
    // its box, with a word to the user (SettleExtraPointValues).
    ExtraPointValues settledExtraPointValues(Asker &prompts);
    // Sets the header's extra-point values to their usual worth, 1 kicked and 2 run or pass.
    void resetExtraPointValues();
    // The roster entry `playerName` is shown again (his career rows changed) when it is the
    // one shown.
    void reshowPlayer(const QString &playerName);
    // --- end requests ---

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // Tab and Shift+Tab pass by the boxes the career panel or the field lies over.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct BoxRule;
    void buildControls();
    void wireBoxes();
    const BoxRule *ruleOf(const TextBox &box) const;
    bool loadPositionList();
    void readFontsFile();
    void writeFontsFile();
    void fillCareerGrid(int line);
    // Row 2 of the grid shown again from the season in progress of `line`, the other rows
    // (and any edits in them) left as they are.
    void refreshSeasonInProgress(int line);
    void applyAgeRule(bool typed);
    void moveFocus(Control &target);
    // A control of this window under the career panel or the field, where keys would go unseen.
    bool coveredControl(const QWidget *w) const;
    // The focus to the shown tab's first box when it lies on a control the tab covers.
    void focusShownTab();
    void rememberedDblClick(TextBox &box);
    bool autoHelp() const;
    // The line-up field is shown (the Line Up tab).
    bool lineupFieldShown() const { return panelField && panelField->Visible(); }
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
    QString m_positionShown;    // the position box's text before "<New>" was picked from its list
    bool m_unloading = false;   // Form_Unload runs
    bool m_resizing = false;
};
