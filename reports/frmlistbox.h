#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/gridview.h"
#include "platform/label.h"
#include "platform/menuitem.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"
#include "platform/textbox.h"
#include "shell/ports.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class App;
class QMdiSubWindow;
class QMenuBar;
class QTemporaryDir;
struct ReportPages;
struct TeamState;

// The stat viewer "Stat Viewer": one page of a report as a grid under its heading and above
// an optional stat key, with a tab and a View Page item for each page a page marker opens.
// The report on screen lives in the controls: the window's tag is the report's file name,
// " (edited)" at its end while the page has unsaved changes.
//
// The pages of the report loaded last are kept in the page files PAGE1 to PAGE4 of a private
// folder of this window (pageFolder()); a page switch writes the page on screen back there
// when it was edited and loads the chosen one.
//
// Handlers are public so other windows and tests can run them. The window's code lies in one
// source file per area; each area's private helpers are in its own marked block.
class frmListbox : public QWidget {
    Q_OBJECT
public:
    // Puts itself into the main window as a child window and runs Form_Load.
    explicit frmListbox(App &app);
    ~frmListbox() override;

    // The content the window is designed for, in twips: the whole toolbar in one row, the
    // heading, a grid of a few rows, the page tabs, the stat key and the status line.
    static constexpr int DesignWidth = 12620, DesignHeight = 6800;

    // The window's frame inside the main window (null before it is put there).
    QMdiSubWindow *subWindow() const;

    // ---------------------------------------------------------------- controls

    // The content panel: every control of the window lies on it.
    Panel Picture1;
    QMenuBar *menuBar = nullptr;

    // The toolbar and what lies on it: the player list, the sort list, the font name and size
    // lists, the alignment, style, column fitting, grid-lines and web-page buttons, and the
    // exit picture ((0) the button, (1) its pressed look, (2) the held-page and (3) the normal
    // print picture; 1 to 3 hidden).
    Panel pctSort;
    ComboBox cmbPlayers;
    ComboBox cmbSort;
    std::array<std::unique_ptr<ComboBox>, 2> cmbFonts;
    RibbonGroup alignGroup;
    std::array<std::unique_ptr<RibbonButton>, 3> Align3D1; // 0 left, 1 right, 2 centre
    RibbonButton FontBold3D1;
    RibbonButton FontItalic3D1;
    RibbonButton FontUnderline3D1;
    RibbonButton AutoAdjust3D1;
    RibbonButton GridOn3D1;
    RibbonButton GroupPushHTML;
    std::array<std::unique_ptr<PictureBox>, 4> pctExit;
    // The strip behind the toolbar lists, for their tips.
    PictureBox Image2;

    // The heading: three boxes (0 left, 1 right, 2 centre aligned), of which the one whose
    // number is lblStats' alignment is shown; the tag of box 2 is HeadingFocus.
    std::array<std::unique_ptr<TextBox>, 3> txtStats;
    Label lblStats;
    // The report pictures: (0) left, (1) right; their tags hold the files they were loaded
    // from. Each lies in its own bordered box.
    std::array<std::unique_ptr<PictureBox>, 2> Picturebox1;
    std::array<std::unique_ptr<PictureBox>, 2> Image1;

    // The page on screen.
    GridView GridStats;
    // The stat key.
    TextBox txtHeadings;
    // The page tabs 0 to 3; imgTabs(4) holds the front and imgTabs(5) the back picture. The
    // tag of lblTabs(1) is the index of the tab chosen last.
    std::array<std::unique_ptr<PictureBox>, 6> imgTabs;
    std::array<std::unique_ptr<Label>, 4> lblTabs;
    CheckBox chkBreak;
    // The status line and the row and column mover beside it.
    Panel panelStatus;
    PictureBox imgMoveGrid;
    PictureBox imgMoveGridDn;
    CommandButton cmdCancelSort;

    // Menus.
    std::unique_ptr<MenuItem> mnuFile, mnuEdit, mnuTable, mnuSortOptions, mnuView, mnuHelp;
    // File: 0 "&Open Stat Report", 3 "&Merge (League Stats)".
    std::array<std::unique_ptr<MenuItem>, 4> mnuOpen;
    // File: 1 "&Save Stat Report", 2 "Save &as".
    std::array<std::unique_ptr<MenuItem>, 3> mnuSave;
    std::unique_ptr<MenuItem> mnuExportMenu;
    // 0 text, 1 comma delimited, 2 web page, 3 Score-it roster.
    std::array<std::unique_ptr<MenuItem>, 4> mnuExport;
    // File: 0 "Make HTML Files", 1 "Make Website".
    std::array<std::unique_ptr<MenuItem>, 2> mnuWebsite;
    std::unique_ptr<MenuItem> mnuEmail;
    std::unique_ptr<MenuItem> mnuExit;
    // File: "Pa&ge Setup", above the print commands.
    std::unique_ptr<MenuItem> mnuPageSetup;
    // File: 1 "&Print", 2 "Print &Leader Rows" (its check mark asks the print for the leader
    // rows alone), 3 "Printer &Formfeed" (shown while a page is held), 4 "Print &Multiple
    // Players", 5 "Print &All Reports". The print layer runs them.
    std::array<std::unique_ptr<MenuItem>, 6> mnuPrint;
    // Edit: 0 copy, 1 cut, 2 paste; clear 0 selected, 1 all cells.
    std::array<std::unique_ptr<MenuItem>, 3> mnuCopy;
    std::array<std::unique_ptr<MenuItem>, 2> mnuClearTable;
    std::unique_ptr<MenuItem> mnuSelectAll, mnuHeadings;
    // Table.
    std::unique_ptr<MenuItem> mnuChangeFonts, mnuGrid, mnuAutoAdjust, mnuMainSpacing;
    std::array<std::unique_ptr<MenuItem>, 10> mnuSpacing; // 1 to 9: "10" to "90"
    std::array<std::unique_ptr<MenuItem>, 3> mnuHideColumn; // 0 hide columns, 2 delete rows
    std::unique_ptr<MenuItem> mnuFixedHeadings, mnuFixedNames, mnuGraph, mnuStatOrder, mnuPortraitLandscape;
    // Sort Options.
    std::unique_ptr<MenuItem> mnuSort, mnuSortD, mnuTotalRow, mnuSortOpponent, mnuMarkColumn;
    std::array<std::unique_ptr<MenuItem>, 2> mnuMin;
    std::unique_ptr<MenuItem> mnuSetMin, mnuLeaderReport, mnuFilter;
    // View Page: 1 to 4.
    std::array<std::unique_ptr<MenuItem>, 5> mnuViewPage;
    // Help.
    std::unique_ptr<MenuItem> mnuGeneral, munStatkey, mnuOrder, mnuAbout;
    // Hidden: the viewer's copy of the program's sound setting.
    std::unique_ptr<MenuItem> mnuSound;

    // ---------------------------------------------------------------- the report on screen

    // The window's tag: ReportFileName, with " (edited)" while the page has unsaved changes.
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString ReportFileName() const;
    bool ReportEdited() const;
    // Adds the edited mark unless the tag already ends with it.
    void MarkReportEdited();
    // Before another report replaces this one or the window closes: offers to save the page on
    // screen and every page left with unsaved edits through its tab, each shown in turn. False
    // when the user cancelled or a save did not go through (the edits stay).
    bool settleReportEdits(bool *saved = nullptr);
    // The folder of the page files, ending in "/"; "" when it could not be made.
    QString pageFolder() const;
    // Whether a path names one of this viewer's page files.
    bool isPageFile(const QString &path) const;
    // The report's name as the save question shows it: a page file's private folder left out.
    QString reportNameAsked() const;
    // The report's name as a printed header shows it, the edited mark kept: a page file named in
    // the team's folder, not in this viewer's private folder.
    QString reportNameShown() const;
    // The heading box that the heading alignment shows.
    TextBox &currentHeadingBox();
    // The subject of the report shown (the first line of its page): a name typed into the player
    // list and not chosen names no report, so saves and exports do not take it.
    QString reportSubject() const;
    // Writes the status line; a mouse-move tip only while hover help is on.
    void setStatus(const QString &text);
    // True, with a word in the status line, while a report print job runs: the report must not
    // change or close under it.
    bool refusedWhilePrinting();
    void mouseTip(const QString &text);

    // ================================================================ frame (frmlistbox.cpp)

    void Form_Load();
    void Form_Resize();
    // A non-zero cancel keeps the window open (the save question was cancelled).
    void Form_Unload(int &cancel);
    void mnuExit_Click();
    void pctExit_Click(int index);
    void pctExit_MouseMove(int index, int button, int shift, int x, int y);
    void mnuAbout_Click();
    void mnuOrder_Click();
    void mnuGeneral_Click();
    void mnuSound_Click();
    void mnuPageSetup_Click();
    // "Print Landscape": its check mark is the orientation the reports print in.
    void mnuPortraitLandscape_Click();

private:
    // ---- frame's own (frmlistbox.cpp)
    void buildControls();
    void buildMenus();
    void wireControls();
    void placeWindow();
    // Lays the toolbar's controls out in rows within `width` twips; returns the bar's height.
    int wrapToolbar(int width);
    void readSettings();
    void writeSettings();
    // Offers to save an edited page before the window closes; false when the user cancelled
    // or the save did not go through.
    bool offerSaveOnClose();
    // ---- end frame

public:
    // ================================================================ load (frmlistbox_load.cpp)

    // Shows the first page of report `fileName` of `folder` (ending in "/") and keeps its
    // pages in the page files; one of this viewer's page files is shown alone. An empty name
    // only lays the window out again.
    void LoadReportIntoViewer(const QString &folder, const QString &fileName);
    // Sets the sort list and the grid's columns from a header row.
    void SetUpReportColumns(const QString &headerLine);

private:
    // ---- load's own (frmlistbox_load.cpp)
    void writePageFiles(const ReportPages &pages);
    void showPageTabs(const ReportPages &pages);
    void finishLoad();
    // The grid, the tabs and the page-break box placed for the window's present height.
    void placeGridAndTabs(int outerHeight);
    std::unique_ptr<QTemporaryDir> m_pageDir;
    // ---- end load

public:
    // ================================================================ tabs (frmlistbox_tabs.cpp)

    void lblTabs_Click(int index);
    void lblTabs_MouseMove(int index);
    void mnuViewPage_Click(int index);
    void cmbPlayers_Click();
    void munStatkey_Click();
    // Shows or hides the stat key and lays the window out again.
    void showStatKey(bool shown);
    void Form_Activate();
    void Form_GotFocus();

private:
    // ---- tabs' own (frmlistbox_tabs.cpp)
    // Fills the "Games Back" column of the league standings and sorts by winning percentage.
    void fillGamesBack();
    // ---- end tabs

public:
    // ================================================================ saving (frmlistbox_save.cpp)
    // ---- saving's own
    // The edited mark goes only once the page is written; an export leaves the report's name
    // and mark alone. A number that names no mode does nothing.
    void SaveStatReport(SaveReportMode mode);
    void mnuSave_Click(int index);

private:
    enum class SaveFormat { Page, Text, Comma, Roster, Html };
    // Shows the save dialog until a name passes its checks; false when the user gave up.
    bool chooseSaveName(SaveFormat format, const QString &defaultName, const QString &pattern, QString &path,
                        bool &append);
    // Writes the page on screen in the format; false (after its messages) when it failed.
    bool writeReportFile(SaveFormat format, const QString &path, bool append);

public:
    // ---- end saving

    // ================================================================ open and new (frmlistbox_open.cpp)
    // ---- open's own
    // Offers to save an edited report, then empties the heading and names the report untitled.
    // False when the user cancelled, or said Yes and the save did not go through: the report
    // and its edits stay, and the caller must not load another.
    bool NewStatReport();
    // 0 open a stored report, 3 the league merge.
    void mnuOpen_Click(int index);
    // ---- end open

    // ================================================================ headings (frmlistbox_headings.cpp)
    // ---- headings' own
    // "ON" a heading box, "Head" the key box, "" the grid, "OFF" after the opening.
    QString HeadingFocus() const { return txtStats[2]->Tag(); }
    void txtStats_GotFocus(int index);
    void txtStats_Change(int index);
    void txtStats_Click(int index);
    void txtStats_DblClick(int index);
    void txtStats_MouseMove(int index, int button, int shift, int x, int y);
    void txtHeadings_GotFocus();
    void txtHeadings_Click();

private:
    // The style buttons and the font lists of the toolbar show the font of `box`.
    void showFontOnToolbar(const Control &box);
public:
    // ---- end headings

    // ================================================================ fonts (frmlistbox_fonts.cpp)
    // ---- fonts' own
    // Fits column `column` to its widest text plus the spacing on both sides, or every column
    // for 0 (hidden ones shown again). Cancel in the progress box stops it quietly; either way
    // the grid is shown and the box hidden on return. Widths are no edit of the report.
    void AutoSizeStatGrid(int column);
    void cmbFonts_Click(int index);
    void FontBold3D1_Click(bool value);
    void FontItalic3D1_Click(bool value);
    void FontUnderline3D1_Click(bool value);
    void Align3D1_Click(int index, bool value);
    void AutoAdjust3D1_Click(bool value);
    void mnuAutoAdjust_Click();
    void mnuSpacing_Click(int index);
    void mnuChangeFonts_Click();
    void Align3D1_MouseMove(int index);
    void AutoAdjust3D1_MouseMove();
    void FontBold3D1_MouseMove();
    void FontItalic3D1_MouseMove();
    void FontUnderline3D1_MouseMove();
    void Image2_MouseMove(int button, int shift, int x, int y);

private:
    // The grid is hidden while it is sorted, filled or fitted; hidden with the keyboard in it,
    // the keyboard moves on to the font list, where the arrow keys then change the report's font.
    // Whether the keyboard is in the grid, and giving it back to the grid once it shows again.
    bool gridHasFocus() const;
    void focusGridAgain(bool hadFocus);
    // What a formatting command acts on, by HeadingFocus.
    enum class FontTarget { Heading, Key, Grid };
    FontTarget fontTarget() const;
    // The grid's font as it is drawn and measured.
    QFont gridFont() const;
    // Every row as high as the grid's font needs, never lower than a row starts.
    void fitRowsToFont();
    // Bold (0), italic (1) or underline (2) of the target.
    void applyStyle(int style, bool on);
    // Lights one toolbar button and puts out the others given.
    void hoverOnly(RibbonButton &lit, std::initializer_list<RibbonButton *> cleared);
    // The Fonts dialog's choices the grid itself does not keep.
    bool m_gridStrikeout = false;
    QColor m_gridColor = Qt::black;

public:
    // ---- end fonts

    // ================================================================ grid editing (frmlistbox_grid.cpp)
    // ---- grid's own
    void mnuHideColumn_Click(int index);
    void mnuFixedHeadings_Click();
    void mnuFixedNames_Click();
    void mnuGrid_Click();
    void GridOn3D1_Click(bool value);
    void GridOn3D1_MouseMove();
    void GroupPushHTML_MouseMove();
    void mnuCopy_Click(int index);
    void mnuClearTable_Click(int index);
    void mnuSelectAll_Click();
    void GridStats_Click();
    void GridStats_MouseDown(int button, int shift, double x, double y);
    void GridStats_MouseMove(int button, int shift, double x, double y);
    void GridStats_GotFocus();
    void pctSort_MouseMove();
    // The main window's edit buttons as they act on this viewer: 1 copy (the grid's selection
    // onto the clipboard unless a heading box has the focus), 2 cut, 3 paste (the standard
    // keys to the control with the focus; a paste into the grid fills its selection).
    void EditButtonCommand(int command);

private:
    // Sets each fixed part back to 1 where its switch is checked.
    void restoreFixedParts();
    // Adds the edited mark unless the name holds "edited" anywhere.
    void markEditedAnywhere();
    void copyGridSelection();
    void pasteIntoGrid();
    // The tip for a heading cell's text; "" when it names nothing known.
    QString headingTip(const QString &heading);
    // The column whose heading lies under x (twips from the grid's left edge), or -1.
    int headingColumnAt(double x) const;
    void sendKeyToFocus(int key, Qt::KeyboardModifiers modifiers);

public:
    // ---- end grid

    // ================================================================ exports (frmlistbox_exports.cpp)
    // ---- exports' own
    void mnuExport_Click(int index);
    // The web page commands and the e-mail, run by the web subsystem (nothing without it).
    void mnuWebsite_Click(int index);
    void mnuEmail_Click();
    // A press only releases the button; the release makes the page, so each press makes one.
    void GroupPushHTML_Click(bool value);
    // ---- end exports

    // ================================================================ league merge (frmlistbox_merge.cpp)
    // ---- merge's own
    // mnuOpen_Click(3).
    void MergeLeagueStats();
    // The merged-teams list of the merge bar: team ":" date of each merged file, in order;
    // empty while the bar is closed. The new-report step empties it.
    QStringList mergedTeams() const;
    void clearMergedTeams();

private:
    struct MergeRun;
    // Whether the page tabs show a league report of the merge.
    bool leagueReportShown() const;
    void clearReportForMerge();
    bool startLeagueReport(MergeRun &run);
    void showLeagueTabs();
    void chooseAndMergeFiles(MergeRun &run);
    // Merges one summary of the work folder; a file that cannot be merged raises its error.
    void mergeSummaryFile(MergeRun &run, const QString &fileName);
    // Takes out the rows a team merged before left on the three pages.
    void dropMergedTeam(const MergeRun &run, const QString &recordLine, const QString &teamCell);
    void finishMerge();

public:
    // ---- end merge

    // ================================================================ graph (frmlistbox_graph.cpp)
    // ---- graph's own
    void mnuGraph_Click();
    // ---- end graph

    // ================================================================ moves (frmlistbox_moves.cpp)
    // ---- moves' own
    void imgMoveGrid_MouseMove(int button, int shift, double x, double y);
    void imgMoveGrid_Click();
    // Draws the mover's four arrow buttons and its pressed button.
    void drawMoveButtons();

private:
    // The highlighted row one place up (-1) or down (1), with its name cell.
    void moveRow(int step);
    // The highlighted column one place left (-1) or right (1), with its heading, width,
    // alignment and sort-list item; may change the scroll position to restore.
    void moveColumn(int step, int &restoreLeftCol);

public:
    // ---- end moves

    // ================================================================ logos (frmlistbox_logos.cpp)
    // ---- logos' own
    void Image1_DblClick(int index);
    void Image1_MouseMove(int index);
    // Shows the picture of `path` in slot `index` (0 left, 1 right) and keeps `path` as the
    // slot's file name, each slot on its own. A missing file leaves the slot empty but keeps the
    // name, so the next closing writes it back; a file that is no picture empties the name too.
    // An empty path empties the slot.
    void loadLogo(int index, const QString &path);

private:
    // Shows the picture of `path` in slot `index`; false, with the slot emptied, when it
    // cannot be read as one.
    bool showLogo(int index, const QString &path);
public:
    // ---- end logos

    // ================================================================ sorting (frmlistbox_sort.cpp)
    // ---- sorting's own
    // Sorts the rows below the heading row by the grid's current column.
    void GridStats_DblClick();
    void cmbSort_Click();
    void cmbSort_Change();
    void mnuSort_Click();
    void mnuSortD_Click();
    void mnuMarkColumn_Click();
    void mnuTotalRow_Click();
    void mnuSortOpponent_Click();
    void mnuMin_Click(int index);
    void mnuSetMin_Click();
    void mnuLeaderReport_Click();
    void mnuFilter_Click();
    void mnuStatOrder_Click();
    void mnuHeadings_Click();
    void cmdCancelSort_Click();

private:
    // Writes row 0 again from the sort list, which drops every sort mark, and keeps the list
    // in step with the grid's columns; returns the columns of the checked minimums (-1 none).
    std::array<int, 2> unmarkSortHeadings();
    // The window's caption, on its frame too.
    void setViewerCaption(const QString &caption);
    // The folder current at launch, ending in "/": where headings.inf lives.
    QString currentFolder() const;

public:
    // ---- end sorting

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    App &m_app;
    TeamState &m_team;
    QString m_tag;
    // The pages (1 to 4) whose page files hold edits not yet saved, left through their tabs.
    std::vector<int> m_editedPages;
    // The subject of the report shown, for the player list after a cancelled switch, and
    // whether a report has been loaded to give one.
    QString m_subjectShown;
    bool m_subjectLoaded = false;
};

// The stat viewer while it is open, else nullptr.
frmListbox *LiveViewer(App &app);

// Provides the stat viewer behind the shell's ViewerPort.
void installViewerSubsystem(App &app);
