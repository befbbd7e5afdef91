#pragma once

#include "live/mediaplayerhost.h"
#include "live/playengine.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/menuitem.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <vector>

class App;
class GridView;
class Timer;
class QMenuBar;
class frmMediaPlayer;
struct LiveGameState;
struct PlaySubmission;
struct SubmitInput;
class GridModel;
struct FileChooserRequest;
enum class GridReportFormat;

template <class T, size_t N> using Controls = std::array<std::unique_ptr<T>, N>;

// The live worksheet: one game of the open team recorded play by play, in a top-level window of
// its own beside the game window. It holds the game situation in its controls, as every window
// of the program does; the worksheet file and the team's settings file keep it between uses.
//
// Opened by the game window's game mode for the game selected there; closing it stores the
// worksheet and the settings and switches the game mode off.
class frmLiveGame : public QWidget, public MediaPlayerHost {
    Q_OBJECT
public:
    explicit frmLiveGame(App &app);
    ~frmLiveGame() override;

    // ---------------------------------------------------------------- the face
    QMenuBar *menuBar = nullptr;
    QWidget *face = nullptr;
    Panel Panel3D4; // the outer panel: every control lies on it
    Panel Panel3D2; // the main panel over the whole of Panel3D4; the end zones lie on it

    // Scoreboard, one column per side: column 0 the team with the ball.
    Controls<Label, 2> lblOffensiveTeam, lblAbb, Label9;
    Controls<TextBox, 2> txtScore, txtPossession, txtFirstDowns, txtPlays, txtPossessionTime, txtTurnovers,
        txtTimeOuts;
    Controls<CommandButton, 2> cmdTOL;
    std::map<int, std::unique_ptr<Label>> Label1; // the scoreboard's headings; 15 is "Pos"
    Controls<Panel, 2> PicScorebyPeriod;          // team k's row holds txtByPeriod(k * 5 + 1 ..)
    Controls<TextBox, 11> txtByPeriod;            // 1..10
    Controls<Label, 10> Label6;                   // the period captions over the boxes, five a row

    // Player boxes and lists.
    TextBox txtQB, txtBallCarrier, txtPlay, txtYAC;
    Controls<TextBox, 3> txtTackle;
    Label lblQB, lblCarriedBy, lblPlay, lblTackle1, lblTackle2, lblTurnover, lblYAC;
    Controls<ComboBox, 2> cmbPlay, cmbTeam;
    ComboBox cmbFormation, cmbDefense, cmbBlitz;
    CommandButton cmbLookupForms, cmdOpponent, cmdScout, cmdStats;

    // Play types and results.
    RibbonGroup playTypes;
    Controls<RibbonButton, 8> grpPlayType;
    Panel Picture1;
    Label lblPlayType, Label7;
    ListBox lstPlayResults, lstPenalty;

    // The field.
    PictureBox panelField, imgField, imgBall, imgSpot;
    Label Shape1, Shape2, Shape3, line1stDown, LineAdjust;
    Controls<Label, 2> Line3;
    Controls<Label, 9> Label4;
    ScrollBar HScroll1;

    // Spots, down and distance.
    Controls<TextBox, 2> txtLocation, txtHash;
    Controls<ScrollBar, 6> VScrollLocation;
    Controls<Label, 8> lblSpotCaption; // the headings over the spot, down and distance boxes
    RibbonGroup directions;
    Controls<RibbonButton, 2> grpDirection;
    TextBox txtDown, txtToGo, txtYards;
    RibbonGroup quarters;
    Controls<RibbonButton, 6> GroupQuarter; // 1..5

    // Clock and timers.
    Label lblTime, lblElapsedTime, lblVideo;
    ScrollBar VScroll1, VScroll2;
    TextBox txtTime; // hidden: the clock keypad's typing
    Controls<CommandButton, 6> cmdClock;
    Panel pctTimer;
    PictureBox imgPlay, imgPause;
    CommandButton cmdVideo;
    ScrollBar HScroll2SwapTeams; // hidden; its Tag is OffenceSide

    // Submission and the drive.
    Controls<CommandButton, 3> cmdSubmit; // 0 Post, 1 Submit, 2 Submit (keypad side)
    Label lblGameNumber, Label3, lblNoPlays, lblTotalYards, Label8, Label10, lblDriveHistory;
    Controls<Panel, 3> pctStats; // 0 analysis, 1 stats view, 2 the return note
    Label lblReturn;

    // The column under the results.
    TextBox txtStatus;
    Controls<TextBox, 3> txtHistory;
    GridView *GridEvents = nullptr;

    // The on-screen keypad.
    Panel pctKeybrd;
    std::map<int, std::unique_ptr<CommandButton>> cmdKeys;

    // Menus.
    std::unique_ptr<MenuItem> mnuLive, mnuEdit, mnuView, mnuPrefs, mnuGameVideo, mnuHelp;
    Controls<MenuItem, 7> mnuLiveGame;
    std::unique_ptr<MenuItem> mnuDeleteWorksheet, mnuRedraw, mnuSBP;
    std::unique_ptr<MenuItem> mnuSound, mnuFormations, mnuTimer, mnuStatus, mnuAutoPlays, mnuCenterBall, mnuStartClock,
        mnuGraphicalField, mnuExportOpp, mnuCheckOff, mnuSort, mnuCalibrate, mnuFonts, mnuFieldSizeMenu;
    Controls<MenuItem, 2> mnuTabletMode, mnuFieldSize;
    // The timer menu's caption shows the elapsed time.
    std::unique_ptr<MenuItem> mnuShowTimer, mnuTimerOn, mnuTimerEdit, mnuVideo;
    std::unique_ptr<MenuItem> mnuLiveManual, mnuHelpScreensize, mnuAbout;

    // ---------------------------------------------------------------- state beside the controls
    int ClockNotStarted = 1;
    QString VideoFolder;
    VideoWindowPlace videoPlace;
    double ClockStartTime = 0;
    Control *KeypadTarget = nullptr;
    double DragOffsetX = 0, DragOffsetY = 0;

    // ---------------------------------------------------------------- opening, files, closing
    void Form_Load();
    void LoadWorksheet();
    // Writes the worksheet file; a failure says so, naming the file.
    bool SaveWorksheet();
    // Saves the worksheet after Post moved lines to the posted log, unless the closing is posting.
    void keepPostedInWorksheet();
    void writeSettingsFile(const QString &clockSetTime);
    // The closing's steps; false when the worksheet could not be saved and the user kept it open.
    bool Form_Unload();
    void mnuDeleteWorksheet_Click();
    void mnuExportOpp_Click();
    void cmdOpponent_Click();
    void cmdOpponent_MouseMove();
    void LoadOpponentRoster();
    // Closing from the game window or the user. A close while the window is already closing
    // does nothing.
    bool closeWorksheet();
    bool isClosing() const { return m_closing; }

    QString worksheetPath();
    // The game state as the controls hold it, and back. With TitlesOnly the event grid's rows
    // below the titles are left empty (the play engine only numbers and adds rows).
    enum class GridCells { All, TitlesOnly };
    LiveGameState stateFromControls(GridCells cells = GridCells::All) const;

    // ---------------------------------------------------------------- preferences
    void mnuSound_Click() { toggle(*mnuSound); }
    void mnuAutoPlays_Click() { toggle(*mnuAutoPlays); }
    void mnuCheckOff_Click() { toggle(*mnuCheckOff); }
    void mnuSort_Click() { toggle(*mnuSort); }
    void mnuStartClock_Click() { toggle(*mnuStartClock); }
    void mnuCenterBall_Click() { toggle(*mnuCenterBall); }
    void mnuStatus_Click();
    void mnuFormations_Click();
    void mnuTimer_Click();
    void mnuGraphicalField_Click();
    void mnuTabletMode_Click(int index);
    bool tabletMode() const { return mnuTabletMode[1]->Checked(); }

    // ---------------------------------------------------------------- spots and field
    int fieldLength() const;
    bool attackLeft() const { return grpDirection[0]->Value(); }
    double twipsPerYard() const;
    void txtLocation_KeyPress(int index, int &keyAscii);
    void commitSpot(int index);
    void txtLocation_Change(int index);
    void txtLocation_DblClick(int index);
    void txtLocation_GotFocus(int index);
    void txtLocation_Click(int index);
    void txtLocation_KeyDown(int index, int &keyCode, int shift);
    void txtHash_Click(int index);
    void VScrollLocation_Change(int index);
    void grpDirection_Click(int index, bool value);
    void PlaceFirstDownLine();
    void placeImageAt(PictureBox &image, int position);
    // A Top on the field panel as the depth it stands for at the designed size.
    double designDepth(int top) const;
    void imgBall_DblClick();
    void imgSpot_DblClick();
    void panelField_MouseDown(int button, int shift, double x, double y);
    void panelField_MouseMove(int button, double x, double y);
    void Panel3D2_MouseDown(int x, int y);
    void imgBall_MouseDown(int button, int x, int y);
    void imgBall_MouseMove(int button, int x, int y);
    void imgSpot_MouseDown(int button, int x, int y);
    void imgSpot_MouseMove(int button, int x, int y);
    void mnuFieldSize_Click(int index);
    void mnuCalibrate_Click();
    void HScroll1_Change();
    void lblAbb_Click(int index);
    void drawField();

    // ---------------------------------------------------------------- layout
    void RecordControlLayout();
    void ScaleControls();
    void Form_Resize();
    void mnuRedraw_Click();
    void mnuFonts_Click();
    void mnuHelpScreensize_Click();
    double factorX() const;
    double factorY() const;

    // ---------------------------------------------------------------- help
    void mnuLiveManual_Click();
    void mnuAbout_Click();

    // ---------------------------------------------------------------- the game's controls
    void GroupQuarter_Click(int index, bool value);
    // The saved period, as a press of its button would record it, without the new period's
    // questions, time-outs or clock reset: a reopened game is as it was saved.
    void restoreQuarter(const QString &quarter);
    // A column's time of possession with the running drive's time added for the team with the ball.
    QString possessionTimeToDate(size_t column) const;
    void HScroll2SwapTeams_Change();
    // A click on the scoreboard's captions: how to swap the teams.
    void Panel3D1_Click();
    void txtDown_Click();
    void mnuSBP_Click();
    void cmdClock_Click(int index);
    void grpPlayType_Click(int index, bool value);
    // False only when a Post (index 0) was cancelled.
    bool cmdSubmit_Click(int index);
    void mnuLiveGame_Click(int index);
    void cmdKeys_Click(int index);
    void openKeypad(Control &target, bool sideKeys);
    // Keeps the keypad inside the panel and, when asked, off the clock and the command row.
    void placeKeypadClear(bool clearOfCommands);
    QString offenceSide() const { return HScroll2SwapTeams.Tag(); }
    int offenceTeam() const { return offenceSide() == QLatin1String("1") ? 1 : 0; }
    void setStatusText(const QString &text);
    void lblVideo_Click();
    void mnuVideo_Click();
    void cmdVideo_Click();
    frmMediaPlayer &videoWindow();

    // ---------------------------------------------------------------- MediaPlayerHost
    QString clockRunning() const override;
    void setClockRunning(const QString &caption) override;
    void pressClockButton() override;
    QString mediaCommand() const override;
    void setMediaCommand(const QString &word) override;
    QString gameClock() const override;
    void setElapsedTime(const QString &text) override;
    void moveClockStart(int seconds) override;
    void stopCameraTimer() override;
    void setVideoButton(const QString &tag) override;
    void setReplayButtonVisible(bool on) override;
    QString videoFile() const override;
    void setVideoFile(const QString &path) override;
    QString videoFolder() const override;
    void setVideoFolder(const QString &folder) override;
    QString dataFolder() const override;

    // ---------------------------------------------------------------- game clock, camera timer, time-outs
    std::unique_ptr<Timer> Timer1, TimerCamera; // 100 ms each, on while their clock runs
    double CameraStartTime = 0;                 // steady seconds at the camera timer's last start
    void Timer1_Timer();
    void TimerCamera_Timer();
    void lblTime_Change();
    void lblTime_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void cmdTOL_Click(int index);
    void mnuTimerOn_Click();
    // Sets the elapsed time by hand; a running timer is paused first.
    void mnuTimerEdit_Click();
    // Makes the two timers and hooks up the clock's controls; once, when the window is built.
    void wireClock();

    // ---------------------------------------------------------------- posting and the opponent's log
    // Submit of a play (cmdSubmit 1 and 2), after the steps it shares with Post.
    void submitPlay();
    // Post: the worksheet's figures into the game header, the unposted log through the play
    // poster into the players' cells, its lines into the posted log. False when the user
    // cancelled, at its question or at the poster's.
    bool postStats();
    // The opponent's log posted afresh into the game's "Opponents" entry.
    void compileOpponentTotals();
    // The opponent's log written for the opposing team to import.
    void exportOpponentLog();

    // ---------------------------------------------------------------- submitting a play
    // The entry panel and the few worksheet values the play engine reads.
    SubmitInput submitInput(int playType) const;
    // The composed play's logs, grid rows, scores and counters into the controls.
    void showComposedPlay(const LiveGameState &state, const PlaySubmission &play);
    // One line of the drive chart on the field, one row below the last.
    void drawDriveChartLine(int playType);
    // Paints one chart line on the drawn turf and on the field picture.
    void paintDriveChartLine(const DriveChartLine &line);
    // The spot box's text and image as the spinners leave them, without moving the spot.
    void renormalizeSpot(int index);
    // Spots, kicks, the try, the next down and the entry panel after a composed play.
    void advanceSituation(const SubmitInput &input, const PlaySubmission &play, bool possessionChanged);
    // Both columns' scores, counts and time-outs and the points by period into their boxes.
    void showTeamFigures(const LiveGameState &state);
    // The team window's extra-point values, 0 where they are no whole numbers.
    std::pair<int, int> patPoints() const;

    // ---------------------------------------------------------------- undo
    // Undo (cmdClock 3): the newest unposted play or time-out taken back, after the user agrees.
    void undoLastEntry();
    // What undoEntry changed, into the controls: logs, counters, time-outs and the grid's rows.
    void showUndoneState(const LiveGameState &state);

    // ---------------------------------------------------------------- the entry panel
    // Hooks the panel's controls up; once, when the window is built.
    void wireEntry();
    void grpPlayType_MouseMove(int index);
    QStringList resultItems(int type) const; // -1: with no play type
    void setUpPlayType(int index);
    void clearPlayType();
    void setResultColumns(int columns);
    void lstPlayResults_Click();
    void lstPenalty_Click();
    void txtYards_Change();
    void txtYards_KeyPress(int &keyAscii);
    void txtYards_LostFocus();
    // Yards typed into the box and not yet walked: the ball is walked to them.
    void settleTypedYards();
    void txtYards_Click();
    // Walks the TO spot by whole yards, forward for a gain, one spinner step a yard.
    void walkTo(int yards);
    void roleLabel_Click(const QString &label);
    void lblPlayType_DblClick();
    // The roster list serving a box of the given code (1 ball carrier, 2 QB, 3-5 tacklers).
    ComboBox &rosterFor(int code);
    TextBox *boxOfCode(const QString &code);
    void openRosterOver(TextBox &box, int code);
    void playerBox_Click(TextBox &box, int code);
    void cmbTeam_GotFocus(int team);
    void cmbTeam_Change(int team);
    void cmbTeam_Click(int team);
    void cmbTeam_KeyPress(int team, int &keyAscii);
    void cmbTeam_KeyDown(int team, int &keyCode, int shift);
    void cmbTeam_LostFocus(int team);
    void addPlayerTo(int team);
    void cmdKeys_KeyDown(int &keyCode);
    void cmdClock_KeyDown(int &keyCode, int shift);
    // The resting place of the panel's focus: the clock button.
    void parkFocus();
    // Esc in a dropped list closes it as leaving it does, parking the focus; true when it was Esc.
    bool listEscape(int &keyCode);
    bool clockStopped() const;
    // The automatic clock steps of the panel, under Auto Start/Stop Clock on Events.
    void autoStopClock();
    void autoStartClock();
    int playTypeDown() const;
    // The game window's name of user-defined stat n (1 to 21), "" without the game window.
    QString userStatName(int n) const;
    // Selects or clears a result from code when that changes it (running the result reaction).
    void setResult(int position, bool on);
    void setDefenceCaptions(const QString &caption);
    void scrollEventsToEnd(double addend);

    // ---------------------------------------------------------------- formation, defense, blitz and play lists
    Controls<MenuItem, 9> mnuOptions; // the Edit menu's list commands, before mnuDeleteWorksheet
    std::unique_ptr<PictureBox> Image1, Image2; // quick picks under the defense and formation lists
    void wireLists();
    // The side whose lists the Edit menu keeps: "0" is the own team, any other text the opponent.
    int listSide() const { return offenceSide() == QLatin1String("0") ? 0 : 1; }
    void mnuOptions_Click(int index);
    void cmbFormation_GotFocus() { dropChoiceList(cmbFormation); }
    void cmbDefense_GotFocus() { dropChoiceList(cmbDefense); }
    void cmbBlitz_GotFocus();
    void choiceList_KeyPress(int &keyAscii);
    void choiceList_LostFocus(ComboBox &list);
    void cmbFormation_Click();
    void cmbDefense_Click();
    void cmbBlitz_Click();
    void cmbFormation_DblClick() { quickPick(cmbFormation, 1); }
    void Image2_Click() { quickPick(cmbFormation, 1); }
    void Image2_DblClick() { quickPick(cmbFormation, 2); }
    void Image1_Click() { quickPick(cmbDefense, 1); }
    void Image1_DblClick() { quickPick(cmbDefense, 2); }
    void cmbPlay_GotFocus(int index);
    void cmbPlay_Click(int index);
    void cmbPlay_KeyPress(int index, int &keyAscii);
    void cmbPlay_LostFocus(int index);
    void cmbLookupForms_Click();
    void dropList(ComboBox &list);
    void dropChoiceList(ComboBox &list);
    void quickPick(ComboBox &list, int entry);
    void editPlayList();
    // The editor on a copy of `entries`; only a save there changes the side's list.
    void editPlayListFrom(int side, const QStringList &entries);
    // The program's file dialog for the play list files ("*.pbk"), starting in the data folder.
    FileChooserRequest playbookListRequest(const QString &fileName, const QString &title);
    void savePlayListAs();
    void importPlayList();
    void addPlayerToOffence();
    void editChoiceList(int index);

    // ---------------------------------------------------------------- the stats panel: scouting and events
    Controls<ComboBox, 6> cmbPlayType; // 1..5: report kind, team, row mode, down, distance
    GridView *gridCodes = nullptr;     // the analysis grid on pctStats(0)
    // The team the analysis counts; kept apart from the selectors' heights.
    QString AnalysedTeamAbbrev;
    bool m_analysisShown = false; // the Scout button has shown the analysis since the window opened
    bool m_yardsTyped = false; // keys typed into the yards box since the spots last wrote it
    std::array<int, 6> SelectorClosedHeight{};
    void wireScouting();
    // The team selector filled with both teams, the team with the ball chosen.
    void fillAnalysisTeams();
    void cmdScout_Click();
    void cmdStats_Click();
    void cmbPlayType_GotFocus(int index);
    void cmbPlayType_LostFocus(int index);
    void cmbPlayType_Click(int index);
    void gridCodes_Click();
    // Sorts the analysis rows by the column `pressed` (the one double-clicked), by the current
    // column when -1.
    void gridCodes_DblClick(int pressed = -1);
    // Counts the event grid's plays into the analysis grid under the selectors and the calls.
    void GridPlayCount();
    void FitAnalysisGridColumns();
    // Fits the event grid's columns to their texts. Only rows added since the last fit are
    // measured; fewer rows (an undo), a load, new titles or another font measure everything again.
    void FitEventGridColumns();
    // The event grid's 20 titles and the alignments of its first columns.
    void setEventGridHeadings();
    void GridEvents_Click();
    void GridEvents_DblClick();
    void GridEvents_KeyDown(int &keyCode, int shift);
    // The grid scrolled: the "< Play >" mark goes with its play, or away while the play is out
    // of view.
    void GridEvents_Scroll();
    // Puts the mark over the "#" and "Team" cells of `row`; false, with the mark left as it was,
    // when that row is out of view (under the headings or below the grid).
    bool placeVideoMark(int row);
    int m_videoMarkRow = -1;
    bool scoutViewOpen() const;
    bool eventViewOpen() const;
    // The first pressed play-type button released, and remembered in pctStats(0).Tag.
    void releasePlayType();
    // The play-type button remembered there pressed again (the first one when none was).
    void pressRememberedPlayType();
    // The event grid where the logs stand, under lblDriveHistory.
    void placeEventGridInLogArea();
    // With the analysis open, the log column's title and views below its panel, which stands
    // over the column's upper part.
    void placeViewsBelowAnalysis();
    // What the fitting has measured: each column's widest cell, the rows measured and the font
    // they were measured in.
    std::vector<int> m_fitWidths;
    int m_fitRows = 0;
    QString m_fitFont;

    // ---------------------------------------------------------------- log views, copies and live reports
    Controls<MenuItem, 5> mnuView1; // 0 posted, 1 unposted, 2 opponent's log, 3 play by play; 4 a rule
    std::unique_ptr<MenuItem> mnuPrintMenu, mnuPlaybyPlayClip;
    Controls<MenuItem, 4> mnuPrint1; // 0 posted, 1 unposted, 2 opponent's log; 3 a rule
    Controls<MenuItem, 2> mnuPrintPlaybyPlay, mnuPrintScout;
    void mnuView1_Click(int index);
    // The event grid, when it shows in the log column, made the view there: the logs behind it
    // hidden, its title and menu check set.
    void showEventsAsTheView();
    void lblDriveHistory_DblClick();
    void mnuPlaybyPlayClip_Click();
    void mnuPrint1_Click(int index);
    void mnuPrintPlaybyPlay_Click(int index);
    void mnuPrintScout_Click(int index);
    // Writes a grid with its heading as a report page (shown in the stat viewer) or a web page
    // (opened in the browser), in the data folder.
    void WriteGridReport(const GridModel &grid, GridReportFormat format, const QString &fileName,
                         const QString &caption, const QStringList &headingLines);
    // Every cell of a grid, row by row.
    static QList<QStringList> gridRows(const GridModel &grid);
    // The view titles: the own team's and the opponent's names.
    QString ownTeamName() const;
    QString opponentTeamName() const;

    // Keeps the whole window, frame included, inside the screen's available area.
    void fitOnScreen();
    // The frame the window manager puts round the window, the main window's while the window
    // is not framed yet, none while neither is known.
    QMargins frameMargins() const;
    // Fits the window onto the screen, moving the settled place and size along with the fit.
    void fitOnScreenSettled();
    void noteNormalFrame();
    // Raises and activates the window when it is shown.
    void comeToFront();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFace();
    void buildMenus();
    void wire();
    void toggle(MenuItem &item) { item.setChecked(!item.Checked()); }
    void applySettings();
    void fillLists();
    QString teamStem();

    struct LayoutEntry {
        Control *control = nullptr;
        QWidget *widget = nullptr; // for the grid, which is no control
        double left = 0, top = 0, width = 0, height = 0, fontSize = 0;
        bool combo = false;
    };
    App &m_app;
    std::vector<Control *> m_controls;
    std::vector<LayoutEntry> m_layout;
    // The current drive's chart lines, each with the width factor it was drawn at, so that a
    // field drawn anew (a resize, the field size) shows them again at the new width.
    struct DrawnChartLine {
        DriveChartLine line;
        double factorX = 1;
    };
    std::vector<DrawnChartLine> m_driveChart;
    double BaseScaleWidth = 1, BaseScaleHeight = 1;
    bool m_layoutRecorded = false;
    double m_settingsWidth = 0;
    bool m_closing = false;
    bool m_resizing = false;
    bool m_shownOnce = false;
    bool m_framedFit = false;
    // The place and size the settings gave the window (outer, in pixels) and the inner geometry
    // that came of them. The real frame may become known only later, or never to Qt's cached
    // geometry: a window nobody moved or resized writes back what it was given, so that it
    // does not creep at every opening.
    QRect m_settledOuter, m_settledInner;
    // The frame around the window when last seen neither maximised nor minimised: a maximised
    // window's frame is not the one its normal place is kept with.
    QMargins m_normalMargins;
    int m_dragging = 0; // 1 the ball, 2 the spot
    double m_firstDownX = 0;
    QPointer<frmMediaPlayer> m_video;
};
