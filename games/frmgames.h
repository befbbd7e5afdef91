#pragma once

#include "games/storedgamereader.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/menuitem.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class App;
class QMdiSubWindow;
class QMenuBar;
struct PlayerGameLine;
struct PlayerStatEntry;
struct TeamState;

// The game window "Game Form" of the open team: the list of the team's games, the open game's
// header (opponent, date, time, scores by period, possessions, game type, field, weather,
// home or away, notes), its line-up, and one player's statistics of the game in 145 cells on
// five stat pages. The save button's caption is the window's editing state ("&Add Game",
// "&Save Game", "&Save Player").
//
// The window is driven through its own controls, by the user and by code alike: selecting a
// game in lstGames loads it, selecting a line-up entry loads that player's line, setting a
// text runs its change handler; each such handler runs to its end before the code that
// triggered it goes on. Controls carry the names the rest of the program knows them by;
// handlers are public so other windows and tests can run them.
//
// The window's code lies in one source file per area; each area's private helpers are in its
// own marked block below.
class frmGames : public QWidget {
    Q_OBJECT
public:
    // The size of the content panel, in twips; the window adds its menu bar and frame.
    static constexpr int DesignWidth = 10800, DesignHeight = 7560;
    // Where the stat pages pctStat(0..6) lie in the content panel, in twips.
    static constexpr int PageLeft = 3000, PageTop = 3060, PageWidth = 7680, PageHeight = 3660;

    // Puts itself into the main window as a child window and runs Form_Load.
    explicit frmGames(App &app);
    ~frmGames() override;

    // The window's frame inside the main window (null before it is put there).
    QMdiSubWindow *subWindow() const;

    // ---------------------------------------------------------------- controls

    // The content panel: every control of the window lies on it.
    Panel Picture1;
    QMenuBar *menuBar = nullptr;

    // Game list, its heading (index 0) and the first/last arrows (1 upper, -1 lower).
    ListBox lstGames;
    std::array<std::unique_ptr<Label>, 1> lblGameList;
    ScrollBar VScrollG;
    // The players of the open game, in line-up order, and those who can be added.
    ListBox lstOrder;
    ListBox lstAddPlayers;
    Label lblLineup;
    // The chosen player's place in the line-up (" 0" for none).
    Label lblOrderNumber;

    // Commands. cmdSaveGame's caption is SaveMode, its tag SavedLineupIndex.
    CommandButton cmdSaveGame;
    CommandButton cmdReturn;
    CommandButton cmdAddPlayer;
    // Hidden: pressing them runs lstAddPlayers_DblClick and lstOrder_Click.
    CommandButton cmdAutoAddPlayer;
    CommandButton cmdlstOrder;
    // The window's status line.
    Label lblStatus;

    // Header. txtRunsGiven: 0 opponent's final score, 1 date, 2 time, 3..14 points by period
    // (odd the opponent's, even the own team's; periods 1-4 and two overtimes), 15/16
    // possessions, 17/18 time of possession (opponent's, own). The tags of 3..14 hold the part
    // already counted in the final scores by game-mode scoring.
    TextBox lblGameNumber; // the game number, never typed
    std::array<std::unique_ptr<TextBox>, 19> txtRunsGiven;
    TextBox txtRunsScored; // own final score, never takes the focus
    ComboBox txtTeam;      // the opponent, with the opponent pick list
    TextBox txtYourTeam;   // the own team's name, never typed
    Label lblDate;         // "Date" or the weekday of the date
    std::array<std::unique_ptr<Label>, 6> Label27; // period headings "1".."4", "OT", "OT"
    // The floating spinner of the header boxes; its tag names the box it serves.
    std::array<std::unique_ptr<ScrollBar>, 1> vscrollRunsGiven;
    ComboBox cmbGameType;
    // The captions of the header boxes (layout only).
    std::vector<std::unique_ptr<Label>> headerCaptions;
    // Game-mode scoring: the toggle's pressed state.
    RibbonButton GrpGameMode;
    // Stat checking before a save: down while on. It and mnuGameType(8) show the one setting.
    std::array<std::unique_ptr<RibbonButton>, 1> StatChk3D3;

    // Stat pages: 0 Offense 1, 1 Offense 2, 2 Defense, 3 Kicking, 4 Penalty, 5 Notes, 6 Help.
    std::array<std::unique_ptr<Panel>, 7> pctStat;
    std::array<std::unique_ptr<Label>, 6> imgToolbar; // the page tabs
    Label lblStatType;                                // page title; tag: the page shown
    Panel panelHeading;
    Label lblStats; // the heading of the shown game or player; its tag keeps it
    // The game's stat cells: cell k is stat code k, cell 0 code 199. Posting and the game
    // reports read and write them through this one name.
    using GameStatCells = std::array<std::unique_ptr<Label>, 145>;
    GameStatCells lblAtbats;
    // Shown totals, never stored.
    std::array<std::unique_ptr<Label>, 13> lblTotals;
    // The user's stat names (lines 2 to 22 of the team's .def file).
    std::array<std::unique_ptr<Label>, 21> lblUserDef;
    // The entry box and spinner of each stat page 0..4.
    std::array<std::unique_ptr<TextBox>, 5> txtAtBats;
    std::array<std::unique_ptr<ScrollBar>, 5> VScroll2;
    // The row and column captions of the pages (layout only).
    std::vector<std::unique_ptr<Label>> pageCaptions;
    // 0 the player's offensive position, 1 his defensive position, 2 the active quarterback.
    std::array<std::unique_ptr<ComboBox>, 3> cmbPosition;
    Label lblQuarterback; // "Active QB:"

    // On page 5 "Notes": field, weather (its label's caption is the user's), home or away, notes.
    ComboBox cmbField;
    ComboBox cmbWeather;
    Label lblWeather;
    OptionGroup grpHomeAway;
    std::array<std::unique_ptr<OptionButton>, 2> OptHomeAway; // 0 Home, 1 Away
    TextBox txtNotes;

    // Menus.
    std::unique_ptr<MenuItem> mnuReturn, mnuGames, mnuView, mnuPlayerS, mnuUtilities;
    // "Co&mpile Stats" and "&Help": the game reports' and the help's items.
    std::unique_ptr<MenuItem> mnuStats, mnuHelp;
    std::unique_ptr<MenuItem> mnuAddGame, mnuSaveGame, mnuDeleteGame, mnuGameReturn;
    std::array<std::unique_ptr<MenuItem>, 13> mnuFirstGame; // the View menu
    std::unique_ptr<MenuItem> mnuAddPlayer, mnuRemovePlayer, mnuRemoveAll;
    // Utilities 1 to 10 ([0] unused): 8 stat checking, 9 game-mode scoring.
    std::array<std::unique_ptr<MenuItem>, 11> mnuGameType;
    std::unique_ptr<MenuItem> mnuShowNumber, mnuSavePlayer;
    // The game exports (Games > Export Game: 0 own format, 1 MaxPreps), the opponent log import,
    // and the league summary file (Compile Stats: 1 current folder, 2 and 3 copied on).
    std::unique_ptr<MenuItem> mnuExportGames, mnuImport, mnuLeague;
    std::array<std::unique_ptr<MenuItem>, 2> mnuMaxPreps;
    std::array<std::unique_ptr<MenuItem>, 4> mnuLeagueA;
    // The box score of the open game: "&Print Current Game" (Games menu, print item 1),
    // "Selected Game Summary" (Compile Stats) and the Print button beside Exit.
    std::array<std::unique_ptr<MenuItem>, 3> mnuPrintGame;
    std::unique_ptr<MenuItem> mnuCurrentGame2;
    std::unique_ptr<CommandButton> cmdPrintCurrentGame;
    // The summaries, the schedule and the compiled reports: Compile Stats' mnuGameTotals(1) and
    // (2), mnuTeamTotals(0), mnuPlayer and mnuPlaySummary, and the Games menu's mnuPrintSchedule.
    std::array<std::unique_ptr<MenuItem>, 3> mnuGameTotals;
    std::array<std::unique_ptr<MenuItem>, 1> mnuTeamTotals;
    std::unique_ptr<MenuItem> mnuPlayer, mnuPlaySummary, mnuPrintSchedule;

    // ---------------------------------------------------------------- window state

    // The game shown: its place in the game list, -1 before any was chosen, 0 for none.
    int CurrentGameNumber = -1;
    // The number of games in the list, and the running count while it is read or appended to.
    int GameListCount = 0;
    int GameCounter = 0;
    // The list text of the player whose line is shown or about to be posted.
    QString GamePlayerName;
    // The opponent pick list file in the data folder ("opponent.dat").
    QString OpponentListFile;

    // ================================================================ frame (frmgames.cpp)

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // A non-zero cancel keeps the window open.
    void Form_Unload(int &cancel);
    void mnuReturn_Click();
    void cmdReturn_Click() { mnuReturn_Click(); }
    void mnuGameReturn_Click() { mnuReturn_Click(); }
    void mnuAddGame_Click() { cmdSaveGame_Click(); }
    void mnuSaveGame_Click() { cmdSaveGame_Click(); }
    void mnuFirstGame_Click(int index);
    void VScrollG_Change();
    void lblGameNumber_GotFocus();
    void txtYourTeam_GotFocus();
    void txtNotes_Change();
    void txtNotes_KeyPress(int &keyAscii);
    void txtNotes_GotFocus();
    void txtNotes_MouseMove();
    void cmdReturn_MouseMove();
    void Image2_MouseMove();
    // Runs after the toggle changed, by a click, the menu or code: the menu, the status line
    // and the setting follow it.
    void StatChk3D3_Click(int index, bool value);
    void StatChk3D3_MouseMove(int index);

    // Marks the open game edited: the save button reads "&Save Game" unless a player save is
    // pending or a game is being loaded; GameChangedFlag becomes "O".
    void MarkGameEdited();
    // Marks the open game's changes as to be written (GameChangedFlag "Y"), as the live
    // worksheet does at each Submit and Post: a shown game's save button then reads "&Save Game",
    // so that the save every refusal asks for is the button's own.
    void MarkGameToBeWritten();
    // Writes the status line; a mouse-move tip only while the main window's help button is down.
    void setStatus(const QString &text);
    void mouseTip(const QString &text);
    // Whether the utilities' settings are on.
    bool statChecking() const;
    bool promptPlayerSave() const;
    bool showPlayerNumbers() const;

private:
    // ---- frame's own (frmgames.cpp)
    void buildFrame();
    void buildMenus();
    void wireFrame();
    void readGameList();
    void readUserStatNames();
    // Writes the .def; a failure is told to the user.
    bool writeUserStatNames();
    void userStatNameChanged();
    void readPositionLists();
    void placeWindow();
    void mirrorSettings();
    // The text of the "Before You Start" box.
    static QString BeforeYouStart();
    // ---- end frame

public:
    // ================================================================ header (frmgames_header.cpp)

    // The pick lists, as the window's loading reads them.
    void readOpponentList();
    // Adds an opponent named in the game list to the opponent box and its file when the box
    // lacks it (exact, letter case counts).
    void addOpponentFromGameList(const QString &name);
    void readGameTypeFieldWeatherLists();

    void txtTeam_Change();
    void txtTeam_Click();
    void txtTeam_GotFocus();
    void txtTeam_KeyPress(int &keyAscii);
    void txtTeam_LostFocus();
    void cmbGameType_Change();
    void cmbGameType_Click();
    void cmbGameType_KeyPress(int &keyAscii);
    void cmbGameType_GotFocus();
    void cmbField_Change();
    void cmbField_Click();
    void cmbField_KeyPress(int &keyAscii);
    void cmbField_GotFocus();
    void cmbWeather_Change();
    void cmbWeather_Click();
    void cmbWeather_KeyPress(int &keyAscii);
    void cmbWeather_GotFocus();
    void OptHomeAway_Click(int index);
    void OptHomeAway_DblClick(int index);
    void OptHomeAway_GotFocus(int index);
    void OptHomeAway_MouseMove(int index);

    void txtRunsGiven_Change(int index);
    void txtRunsGiven_KeyPress(int index, int &keyAscii);
    void txtRunsGiven_KeyUp(int index, int &keyCode, int shift);
    void txtRunsGiven_MouseMove(int index);
    void txtRunsGiven_GotFocus(int index);
    void txtRunsGiven_LostFocus(int index);
    void vscrollRunsGiven_Change(int index);
    void txtRunsScored_Click();
    void txtRunsScored_GotFocus();
    void txtRunsScored_MouseMove();

private:
    // ---- header's own (frmgames_header.cpp)
    void wireHeader();
    enum class PickList { Opponents, GameTypes, Fields, Weather };
    ComboBox &pickBox(PickList list);
    // The list's file name within the data folder.
    QString pickListFile(PickList list) const;
    // Fills the box from its file, making a missing file with its defaults; 0, or the error
    // number when the file could be neither read nor made (the box then holds the defaults).
    int readPickList(PickList list);
    // Appends one value as a line of the list's file; throws RunError when that fails.
    void appendPickListLine(PickList list, const QString &value);
    // The "<New>" dialogue of the game type, field and weather boxes.
    void AddPickListValue(PickList list);
    void placeSpinner(int index);
    QString headerBoxTip(int index) const;
    void enterFromHeaderBox(int index);
    // A date or time box one step later (direction > 0) or earlier.
    void stepDateOrTime(int index, int direction);
    // Whether a failed write of the opponent file was reported since the list was read.
    bool m_opponentFileReported = false;
    // The game type, field and weather boxes' texts before "<New>" was picked from their lists,
    // by PickList (GameTypes, Fields, Weather).
    std::array<QString, 4> m_pickShown;
    // Notes the box's text as the one to go back to, unless it is "<New>".
    void notePickShown(PickList list);
    // The user-defined stat names were read (or made): only then does the closing write them, so
    // that a load that stopped before them never puts the default names over the team's own.
    bool m_userStatNamesRead = false;
    // ---- end header

public:
    // ================================================================ save (frmgames_save.cpp)

    void cmdSaveGame_Click();
    void cmdSaveGame_GotFocus();
    void cmdSaveGame_MouseMove();
    // Writes pending changes, one step a call: the shown player's line when his cells are
    // changed, else the open game's entry.
    void SaveGame();
    // The save button's hint for its caption ("" for a caption without one).
    QString saveButtonHint() const;

private:
    // ---- save's own (frmgames_save.cpp)
    void wireSave();
    // How one step of SaveGame ended: written (or nothing to write), the player's change kept
    // pending (Cancel, or his file could not be written), or the game not written at all.
    enum class SaveEnd { Saved, PlayerPending, GameNotWritten };
    SaveEnd saveGameStep();
    SaveEnd savePlayerStep();
    // Walks the line-up into the team totals and checks the scores; leaves the totals in the
    // cells and the own score in its box, and returns the counted entries' keys in order.
    QStringList totalLineup(int entries);
    // Rebuilds the current-season row of roster line `line` from his stored game lines, the
    // `deleted` game numbers left out, and shows it when the team window shows him.
    void rebuildSeasonRow(int line, const QVector<PlayerStatEntry> &entries, const QSet<int> &deleted);
    // Disables and enables the save button and gives it the focus.
    void settleSaveButton();
    // ---- end save

public:
    // ================================================================ games (frmgames_games.cpp)

    // Opens the selected game (or, while a new game is being set up, only settles the window).
    void lstGames_Click();
    void lstGames_DblClick();
    void lstGames_KeyPress(int &keyAscii);
    void lstGames_MouseDown(int button);
    void lstGames_GotFocus();
    void lstGames_MouseMove();
    void mnuDeleteGame_Click();
    // Renames the game's live worksheet file to <name>.old (or .oldN) when the game leaves the list.
    void setWorksheetAside(int game);
    // Turns the window to entering a new game.
    void StartNewGame();

private:
    // ---- games' own (frmgames_games.cpp)
    void wireGames();
    // The load itself, past the guards: the selected game (none: an empty one) into the window.
    void loadSelectedGame();
    // The stored lines (header, notes, line-up) of game `number`, found by its place; what the
    // file lacks comes back empty, and that is reported once.
    QStringList readStoredGame(int number);
    void showStoredHeader(const QString &header);
    void fillPlayerLists(const QString &lineup);
    // The end of every load, and all that a selection change does while a new game is set up.
    void settleShownGame();
    // The stat cells locked and their spinners hidden, as a shown game leaves them.
    void lockStatCells();
    // Clears a pending "skip" mark; true when there was one.
    bool takeSkipMark();
    // Selects the open game's entry again without loading it (none for a game not listed).
    void putGameSelectionBack();
    // Selects entry `index` and loads it, also when it is the selected one already.
    void reloadGameAt(int index);
    // Marks the open game "DELETED" and saves it; the notice comes first or after the marking.
    void markGameDeleted(int index, const QString &notice, bool noticeFirst);
    // The game list's reader, which keeps where each stored game begins.
    StoredGameReader m_storedGames;
    // 0 once the last game is out of the file; an error number to report and try again; -1
    // when the file does not end with the open game, which was said.
    int removeLastStoredGame();
    // ---- end games

public:
    // ================================================================ pages and line-up (frmgames_pages.cpp)

    // Shows stat page 0..6.
    void imgToolbar_Click(int page);
    // Loads the selected line-up player's line of the open game into the cells.
    void lstOrder_Click();
    // Compiles the double-clicked line-up player's report, the filter dialog shown first.
    void lstOrder_DblClick();
    void cmdlstOrder_Click() { lstOrder_Click(); }
    // Moves the selected addable player into the line-up and selects him.
    void lstAddPlayers_DblClick();
    void cmdAutoAddPlayer_Click() { lstAddPlayers_DblClick(); }
    void lblAtbats_Change(int cell);
    void lblAtbats_Click(int cell);
    void txtAtBats_KeyPress(int page, int &keyAscii);
    void mnuAddPlayer_Click();
    void cmdAddPlayer_Click() { mnuAddPlayer_Click(); }
    // Puts the game list back in place of the list of players to add.
    void showGameList();
    void cmdAddPlayer_GotFocus();
    void mnuRemovePlayer_Click();
    void mnuRemoveAll_Click();
    void mnuShowNumber_Click();
    void mnuSavePlayer_Click();
    void cmbPosition_Change(int index);
    void cmbPosition_Click(int index);
    void cmbPosition_KeyPress(int index, int &keyAscii);
    void GrpGameMode_Click(bool value);
    // The list text of roster line `line`: his name, or his number and name while numbers
    // are shown.
    QString listTextOf(int line) const;

private:
    // ---- pages' own (frmgames_pages.cpp)
public:
    // Page 0's view buttons: 0 rushing and 1 receiving yards ("Yards +" gained, "Yards -"
    // lost), 2 rushing and 3 receiving totals ("Total" or "Avg").
    std::array<std::unique_ptr<CommandButton>, 4> cmdYards;
    // The picture beside the line-up (a PictureBox) with its buttons: tips, add, remove, up,
    // down, add all. Its handlers take points of the whole picture, whose buttons lie between
    // X 2470 and 2730 and Y 200 and 2055; only that strip is shown.
    std::unique_ptr<Control> Image5;
    // The strip's place within the picture, in twips.
    static constexpr int Image5StripLeft = 2470, Image5StripTop = 200;
    // Starts the on-screen keyboard set up by the user.
    std::unique_ptr<Label> pctKeyboard;
    // "Plus Mode Data Entry" in the Utilities menu; off whenever the window opens.
    std::unique_ptr<MenuItem> mnuPlusMode;

    void cmdYards_Click(int index);
    void cmdYards_MouseMove(int index);
    void Image5_MouseDown(int button, int shift, int x, int y);
    void Image5_MouseMove(int button, int shift, int x, int y);
    void lblAtbats_DblClick(int cell);
    // Places the page's spinner beside the cell and shows the cell's hint.
    void lblAtbats_MouseMove(int cell);
    // Steps the spinner's cell one up (value -1) or down (value 1).
    void VScroll2_Change(int page);
    void txtAtBats_KeyUp(int page, int &keyCode, int shift);
    void txtAtBats_DblClick(int page);
    void mnuPlusMode_Click();
    void pctKeyboard_Click();
    // Game-mode scoring or plus mode: entries are increments added on Enter.
    bool plusEntryMode() const;

private:
    void buildPages();
    void wirePages();
    // The stat page a cell stands on, and the page shown (the tag of lblStatType).
    static int pageOfCell(int cell);
    int shownPage() const;
    // The cell the entry box of `page` stands on, -1 for none.
    int entryCell(int page) const;
    // The cell the pointer last marked on `page` (where its spinner stands), -1 for none.
    int spinnerCell(int page) const;
    void txtAtBats_Change(int page);
    void txtAtBats_MouseMove(int page);
    // The running totals that depend on `cell`.
    void recomputeTotals(int cell);
    // Empties both position boxes and shows roster line `line`'s own position in one of them.
    void showRosterPosition(int line);
    // His stored line for the open game into the position boxes and the cells.
    void showStoredLine(const PlayerGameLine &stored);
    // The player's stat file, or "" (with a message) when his roster entry names none.
    QString lineupPlayerFile(const QString &listText, int &line);
    // Puts the line-up selection back on the player whose line is shown, raising nothing.
    void restoreLineupSelection();
    void lstOrder_GotFocus();
    void lstOrder_MouseMove();
    void lstOrder_KeyPress(int &keyAscii);
    void lstOrder_MouseDown(int button);
    // A player dragged over or dropped on the line-up; `dragged` is the name he was dragged by.
    bool lstOrder_DragOver(const QString &dragged);
    void lstOrder_DragDrop(const QString &dragged);
    void lstAddPlayers_GotFocus();
    void lstAddPlayers_KeyPress(int &keyAscii);
    void lstAddPlayers_LostFocus();
    void lstAddPlayers_MouseDown(int button, int x, int y);
    void lstAddPlayers_MouseMove(int button, int x, int y);
    void cmdAddPlayer_MouseMove();
    // Where the left button went down on the addable list, for starting a drag.
    int m_dragFromX = 0, m_dragFromY = 0;
    bool m_dragArmed = false;
    // The addable entry pressed, taken at the first move: the list moves its selection with
    // the pointer while the button is down, and the drag carries the player pressed.
    int m_dragIndex = -1;
    // Shows the lost (true) or gained yards of rushing (0) or receiving (1).
    void showYardsLost(int which, bool lost);
    // Moves the selected line-up entry one place up (-1) or down (1); false when it stayed.
    bool moveLineupEntry(int step);
    void addAllPlayers();
    // The cell last clicked while the spinner stood beside it; 1000 once the spinner moved on.
    int m_spinnerHoldOff = 1000;
    // ---- end pages

public:
    // ================================================================ game mode (frmgames_gamemode.cpp)
    // Game-mode scoring, the undo record, the game log and the active quarterback's tally.
    // ---- game mode's own
    void wireGameMode();
    // "Nimbulate" / "End Live": starts live scoring of the selected game, or ends it.
    std::unique_ptr<CommandButton> cmdNimbulate;
    // The Undo button; its tag is the undo record (a cell's or a user stat name's old value).
    std::unique_ptr<RibbonButton> GrpUndo;
    // The current period 1..6, shown only while game-mode scoring is on.
    std::unique_ptr<Label> panelinnings;

    void cmdNimbulate_Click();
    void GrpGameMode_MouseMove();
    // Puts back the value the undo record holds, then releases the button.
    void GrpUndo_Click(bool value);
    // A period heading: in game mode, starts that period in the game log.
    void Label27_Click(int index);
    // In game mode, asks for a note and appends it to the game log.
    void lblStatus_DblClick();
    void lblStatus_MouseMove();
    // Posts the active quarterback's tally into his cells after a question.
    void lblQuarterback_Click();
    void lblQuarterback_MouseMove();
    // Opens the shown page's entry box over user stat name `index` for renaming.
    void lblUserDef_Click(int index);

    // Whether game-mode scoring is on.
    bool gameModeScoring() const { return GrpGameMode.Value(); }
    // The game log of the open game: DataFolder + stem + ".g" + the game number.
    QString gameLogFile() const;
    // Appends one line to the game log; false (after the disk-space message) when it failed.
    bool appendToGameLog(const QString &line);

    // Hooks of the entry box. Before a cell changes: the record takes the cell's caption
    // unless it already holds that cell or a name is being edited.
    void undoNoteCell(int cell);
    // Entry moves from a user stat name to a cell: the name record is dropped.
    void undoLeaveName();
    // Whether the record holds cell `cell`, or a user stat name.
    bool undoNamesCell(int cell) const;
    bool undoHoldsName() const;
    // Another player is shown: the record is emptied.
    void undoClear();
    // An increment on `cell` is about to change its longest or shortest cell `side`.
    void undoNoteSideCell(int cell, int side);
    // Enter with an increment `added` on `cell`, in every mode: feeds the quarterback tally.
    void activeQbTallyAdd(int cell, double added);
    // Enter in game or plus mode on the box of `page`: tells the play to the game log, adds its
    // points to the current period and closes the box. False in the standard mode, so the box
    // walks on as usual; true also when the log could not be written (the box then stays open).
    bool gameModeEnter(int page);
    // Empties the tally: a game is loaded or started, or the team closes.
    void resetActiveQbTally();

    // The active quarterback's passing figures built from receiving increments.
    struct QbTally {
        qint16 Attempts = 0, Completions = 0, Yards = 0, YardsLost = 0, Long = 0, Touchdowns = 0;
    };
    const QbTally &activeQbTally() const { return m_qbTally; }

private:
    // The play sentence of an entry of `v` on `cell` with the quarterback text `qb`; "" for none.
    static QString playSentence(int cell, double v, const QString &qb);
    // Whether the shown player is the opponents' entry.
    bool enteringOpponents() const;
    QbTally m_qbTally;
    // The game the tally was built in; another game's figures are never posted here.
    int m_qbTallyGame = -1;
    // Points that entries on the undo record's cell put into the header's period boxes (box
    // index, points), so that Undo takes them off the scoreboard with the cell. Emptied
    // whenever the record is written anew, and kept for the game they were entered in only.
    QList<QPair<int, double>> m_undoPoints;
    int m_undoPointsGame = -1;
    // The longest and shortest cells those entries raised or lowered, with their captions from
    // before the first; Undo puts them back with the cell. Emptied whenever the record changes.
    QList<QPair<int, QString>> m_undoSideCells;
    // The quarterback's tally from before those entries fed it; Undo puts it back.
    std::optional<QbTally> m_undoTally;
    // Writes the undo record anew and empties everything saved alongside it.
    void setUndoRecord(const QString &record);
public:
    // ---- end game mode

public:
    // ================================================================ posting (frmgames_posting.cpp)
    // One stat-log line of a play posted into the cells of the players it names.
    // ---- posting's own
    // Posts one stat-log line: mode 0 to the players it names, 1 to the play's own record
    // "play: " + play name, 2 to "Opponents", 10 clears "Opponents" first. `line` is consumed:
    // a caller posting the same line again passes a copy.
    void PostPlayLine(QString &line, int mode);
    // A line is posted whole or not at all: every name it credits is found, and every question
    // about a missing player answered, before any cell changes; a Cancel leaves it uncredited.
    // 0 nothing refused; 1 the user cancelled adding a player, so later missing players are
    // skipped unasked; 2 he declined. Every posting run starts with beginPostingRun() and ends
    // with endPostingRun().
    int PostLineResult = 0;
    void beginPostingRun() { PostLineResult = 0; }
    // GamePlayerName names the player shown again, whatever the last line looked up, so that
    // the user's next edit is saved for him.
    void endPostingRun();
    enum class PostLookup { NotFound, Found, Stop };
    // Finds the line-up or addable entry of `name`, offering to add a missing player; on Found
    // `name` is the entry's text. Selects nobody.
    PostLookup postResolve(QString &name, int mode, bool lineHasPlay, const QString &rest, bool &addedOne);
    // Selects the entry found by postResolve as a user would; false when he is not shown then
    // (the shown player's pending change could not be saved, so the list kept him).
    bool postSelect(const QString &entry);
    // Adds GamePlayerName to the team through the team window; false when it was not stored.
    bool postAddPlayer();
    // ---- end posting

public:
    // ================================================================ assistant (frmgames_assistant.cpp)
    // The Game Form Assistant on the help page pctStat(6): one page of help at a time, the
    // control it talks about blinking.
    // ---- assistant's own
    std::unique_ptr<Label> lblHelp;
    std::unique_ptr<TextBox> txtHelp;
    // 1 "&Next" (Enter; its tag is AssistantPage), 2 "&Back", 3 "&Cancel" (Esc); [0] unused.
    std::array<std::unique_ptr<CommandButton>, 4> cmdHelpNext;
    std::unique_ptr<PictureBox> imgHelp;

    // 1 Next, 2 Back, 3 Cancel. A press while another runs waits for it to end.
    void cmdHelpNext_Click(int index);
    // The page the next Next shows.
    int AssistantPage() const;
    // The text of page `page`, the user-defined field named `userField`; "" past the last page.
    static QString assistantPageText(int page, const QString &userField);

private:
    void buildAssistant();
    // The page switch's part: the help page starts the assistant at its first page; any other
    // page gives Enter and Esc back to the window.
    void assistantOnPageSwitch();
    void assistantKeys(bool on);
    void setAssistantPage(int page);
    // One press; false when the window went away during a pause.
    bool assistantPress(int index);
    // Cycle `cycle` (1 to 5) of page `page`; false when the window went away.
    bool assistantCycle(int page, int cycle);
    bool m_spinnerShownBeforeHelp = false; // the header's spinner, as the spinner page found it
    bool assistantPause();
    bool m_assistantBusy = false;
    std::vector<int> m_assistantPresses;
public:
    // ---- end assistant

    // ================================================================ utilities and help (frmgames_utilities.cpp)
    // The Utilities menu's tools and switches, the Help menu, Print Form and Page Setup.
    // ---- utilities' own
    // Help: 1 "&General" (F1), 2 "Game Form &Assistant" (F2); [0] unused.
    std::array<std::unique_ptr<MenuItem>, 3> mnuGeneral;
    std::unique_ptr<MenuItem> mnuAbout, mnuPrintForm, mnuPageSetup;

    // 1 calculator, 3 how to rename the user stats, 4 to 6 the pick lists, 8 stat checking,
    // 9 game-mode scoring, 10 the game log.
    void mnuGameType_Click(int index);
    void mnuGeneral_Click(int index);
    void mnuAbout_Click();
    void mnuPageSetup_Click();
    void mnuPrintForm_Click();

private:
    // Edits a pick list of the data folder in the text-file editor, one line a value.
    void editPickList(const QString &fileName);
public:
    // ---- end utilities

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    App &m_app;
    TeamState &m_team;
};

// The game window while it is open, else nullptr.
frmGames *LiveGameWindow(App &app);

// Provides the game window behind the shell's GameWindowPort.
void installGameSubsystem(App &app);
