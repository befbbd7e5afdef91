#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the shell asks of the subsystems built after it. Each interface is implemented by its
// subsystem's windows and handed to the App at start (`App::provide`); a port nobody provided
// is missing (`App::service` gives nullptr), and its callers do without it. Later subsystems
// call the shell directly; only this direction goes through interfaces.

// What BackupOrRestoreTeam does, by its stored number.
enum class BackupMode { Backup = 2, Restore = 3 };

// What ChooseTeamFormFonts does, by its stored number.
enum class TeamFormFonts {
    PositionBoxes = 0, // choose the position labels' font and colour
    Reapply = 1,       // spread the kept fonts over the window again
    TextBoxes = 2,     // choose the text boxes' font (its name only)
};

// What SaveStatReport does, by its stored number: the page file under its own name or under
// one asked for, or an export.
enum class SaveReportMode { Save = 1, SaveAs = 2, Text = 3, Comma = 4, Roster = 5, WebPage = 6 };

// The Edit commands, by their stored number.
enum class EditCommand { Print = 0, Copy = 1, Cut = 2, Paste = 3, PrintPreview = 4 };

// The open team, its files and their commands.
class TeamFilesPort {
public:
    virtual ~TeamFilesPort() = default;
    virtual bool TeamIsOpen() const = 0;
    virtual QString TeamFileName() const = 0;
    virtual void setTeamFileName(const QString &name) = 0;
    // The open team's folder, ending in "/"; start-up gives its first value.
    virtual QString DataFolder() const = 0;
    virtual void setDataFolder(const QString &folder) = 0;
    // The unsaved-change flags that decide whether the team or the game may be closed.
    virtual QString TeamChangedFlag() const = 0;
    virtual QString GameChangedFlag() const = 0;

    virtual void menuNew_Click() = 0;
    virtual void menuOpenFile_Click() = 0;
    // An empty folder makes the file name a full path; both come back split.
    virtual void OpenTeamFile(QString &fileName, QString &folder) = 0;
    // Backs up a team to a folder, or restores one.
    virtual void BackupOrRestoreTeam(BackupMode mode) = 0;
    // Result: out 1 when the team and its data were deleted, 2 when the user cancelled.
    virtual void DeleteTeamWithData(int &result, const QString &fileName, QString &folder) = 0;
    virtual void SavePlayerRecord() = 0;
    virtual void SaveTeamFile() = 0;
    // The Save command: the shown player stored and the team written, each once.
    virtual void SaveShownPlayerAndTeam() = 0;
};

// A window that another subsystem shows, in Qt's words. Every such port derives from this one
// (or from WorkingWindowPort below, for a working child window of the main window), so callers
// show, restore and close every window alike.
//
// A new window of this kind (planner, line-ups, playbook, live worksheet): the subsystem that
// shows it declares its port, derived from one of the two, with only the calls of its own
// beside them; the window's owner implements it (a child window over ChildWindowService,
// shell/childwindow.h, which leaves it setStatusLine and those own calls) and provides it to
// the App at start.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual bool isOpen() const = 0;
    virtual bool isMinimized() const = 0;
    // Shows the window and brings it to the front; one that is not open is created first,
    // unless only its owner creates it (shell/childwindow.h names the one such window).
    virtual void show() = 0;
    // Back to its normal size from minimized.
    virtual void restore() = 0;
    // Runs the window's own closing steps; false when the window refused to close.
    virtual bool close() = 0;
};

// A working child window as the main window sees it.
class WorkingWindowPort : public WindowPort {
public:
    // Shows the window maximized inside the frame.
    virtual void showMaximized() = 0;
    // Brings the window to the front at its normal size, from minimized or maximized.
    virtual void showNormal() = 0;
    virtual void setStatusLine(const QString &text) = 0;
    // The size the window is designed for, in twips (its frame's title bar and its own menu
    // bar not counted); empty when it has none. The main window opens large enough for it.
    virtual QSize designSize() const { return {}; }
};

// The team window.
class TeamWindowPort : public WorkingWindowPort {
public:
    virtual int rosterCount() const = 0;
    virtual bool rosterShown() const = 0;
    virtual void focusRoster() = 0;
    // "N" while the game window is open: players may not be saved or deleted.
    virtual void setEditLock(const QString &lock) = 0;
    // The team window's command words ("situation", "scorebook", …); others do nothing.
    virtual void runCommand(const QString &word) = 0;
    virtual void ChooseTeamFormFonts(TeamFormFonts mode) = 0;
    virtual bool playbookMode() const = 0;
    virtual void pressPlaySave() = 0;
    virtual bool fieldLayoutShown() const = 0;
};

// The game window.
class GameWindowPort : public WorkingWindowPort {
public:
    // The save button's caption: "&Add Game", "&Save Game" or "&Save Player".
    virtual QString SaveMode() const = 0;
    virtual void PressSave() = 0;
};

// The stat viewer and the graphics viewer.
class ViewerPort : public WorkingWindowPort {
public:
    // The player list's text and entries ("TEAM" or player names).
    virtual QString SelectedPlayer() const = 0;
    virtual QStringList PlayerEntries() const = 0;
    // The sort column's heading, "Sort by" when none is chosen.
    virtual QString SortColumn() const = 0;
    virtual int nameColumnWidth() const = 0;
    virtual void setPageBreak(int value) = 0;
    virtual void SaveStatReport(SaveReportMode mode) = 0;
    // Loads a report page file of `folder` (ending in "/") into the viewer; an empty name
    // shows an untitled, empty report.
    virtual void LoadReportIntoViewer(const QString &folder, const QString &fileName) = 0;
    // Shows or hides the stat key box, its menu item saying which.
    virtual void showStatKey(bool shown) = 0;
    // Shows or hides the viewer's own "Printer &Formfeed" item, as a page is held or not.
    virtual void setFormFeedShown(bool shown) { (void)shown; }
    // Fits grid column `column` to its widest text, or every column for 0.
    virtual void AutoSizeStatGrid(int column) = 0;
    // Offers to save the report's unsaved edits, each edited page in turn, leaving the viewer
    // open; false when the user cancelled or a save did not go through (the edits stay).
    virtual bool settleEdits() { return true; }

    virtual bool graphOpen() const = 0;
    // Loads the graphics viewer, plots the given column and brings it forward.
    virtual void showGraph(const QString &column) = 0;
    virtual bool closeGraph() = 0;
    virtual void setGraphStatusLine(const QString &text) = 0;
};

// The stat filter dialog and the report compiler.
class ReportsPort {
public:
    virtual ~ReportsPort() = default;
    // Shows the stat filter dialog modally for the report of `subject` (a player's name or
    // "TEAM"), with its caption and the options that report has; returns its result ("cancel"
    // when cancelled, "Ok" otherwise).
    virtual QString showStatFilter(const QString &subject, int nameColumnWidth) = 0;
    virtual void hideStatFilter() = 0;
    virtual bool closeStatFilter() = 0;
    // Closes the stat order dialog when it is on screen; false when the user keeps it open
    // with boxes renumbered and not saved.
    virtual bool closeStatOrder() = 0;
    virtual void CompileStats(QString &subject, const QString &mode, const QString &filter) = 0;
    // How the last CompileStats ended: its report or league file written, cancelled by the user
    // (at the filter dialog or part way), or failed (the failure already reported).
    enum class CompileEnd { Written, Cancelled, Failed };
    virtual CompileEnd lastCompileEnd() const { return CompileEnd::Written; }
    virtual void setFilterStatusLine(const QString &text) = 0;
    // The next compile shows the stat filter dialog again (commands that start a new report).
    virtual void clearFilterAsked() = 0;
};

// Printing and page setup.
class PrintingPort {
public:
    virtual ~PrintingPort() = default;
    // The main window's edit buttons: print (or preview) the working window in front, copy, cut,
    // paste. Does nothing while no team is open. Run-time errors reach the caller.
    virtual void runEditCommand(EditCommand command) = 0;
    virtual int pageBreakStatReports() = 0;
    virtual void setPageBreakStatReports(int value) = 0;
    virtual void showPageSetup() = 0;
    virtual bool pageHeld() const = 0;
    virtual void ShowPageSpan() = 0;
};

// What the print-selection dialog's careers face chose.
struct CareerSelection {
    // False after Cancel or the close box.
    bool accepted = false;
    bool allPlayers = false;
    bool nameOnEachLine = true;
    // "All", or " 1" to " 25".
    QString seasons = QStringLiteral("All");
    bool careerTotalsOnly = false;
    bool omitCareerTotals = false;
};

// The print-selection dialog, as the windows below the print layer open it.
class PrintSelectionPort {
public:
    virtual ~PrintSelectionPort() = default;
    // Shows the careers face modally and returns what it chose. The dialog stays loaded, so
    // the next use starts from these choices.
    virtual CareerSelection chooseCareerReport() = 0;
};

// The stat viewer's print commands, which the print layer runs for the viewer.
class ViewerPrintPort {
public:
    virtual ~ViewerPrintPort() = default;
    // 1 "&Print", 2 "Print &Leader Rows", 3 "Printer &Formfeed", 4 "Print &Multiple Players",
    // 5 "Print &All Reports".
    virtual void mnuPrint_Click(int index) = 0;
    // The "Page Break" box changed its value.
    virtual void chkBreak_Click() = 0;
    virtual void chkBreak_MouseMove() = 0;
};

// The planner.
class PlannerPort : public WorkingWindowPort {
public:
    // Selects a plan type on the planner's type list (0 practice … 4 other).
    virtual void selectPlanType(int type) = 0;
    // Prints the planner document shown, as the planner's own print button does.
    virtual void printDocument() = 0;
};

// The FTP window in download mode; returns when the window is closed.
class DownloadPort {
public:
    virtual ~DownloadPort() = default;
    virtual void downloadFiles(const QString &pattern) = 0;
};

// The order form.
class OrderPort {
public:
    virtual ~OrderPort() = default;
    virtual void showOrderForm() = 0;
};
