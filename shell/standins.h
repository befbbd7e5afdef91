#pragma once

#include "shell/ports.h"

class App;

// Stand-ins for the subsystems that are not built yet. They hold the least state the shell
// reads, and log every command they are given so tests can see what the shell asked for.
struct StandInLog {
    // One text per call, oldest first: the command's name, then its arguments if it has any.
    QStringList calls;
};

class StandInTeamFiles : public TeamFilesPort {
public:
    explicit StandInTeamFiles(StandInLog &log) : m_log(log) {}
    bool TeamIsOpen() const override { return open; }
    QString TeamFileName() const override { return fileName; }
    void setTeamFileName(const QString &name) override { fileName = name; }
    QString DataFolder() const override { return dataFolder; }
    void setDataFolder(const QString &folder) override { dataFolder = folder; }
    QString TeamChangedFlag() const override { return teamChanged; }
    QString GameChangedFlag() const override { return gameChanged; }
    void menuNew_Click() override { m_log.calls << QStringLiteral("menuNew_Click"); }
    void menuOpenFile_Click() override { m_log.calls << QStringLiteral("menuOpenFile_Click"); }
    // The references let an implementation hand back another name or folder; here both stay as
    // given. File "a" in folder "/d/" is logged as "OpenTeamFile a|/d/", and TeamIsOpen still
    // answers from the open field afterwards.
    void OpenTeamFile(QString &name, QString &folder) override
    {
        m_log.calls << QStringLiteral("OpenTeamFile %1|%2").arg(name, folder);
    }
    void BackupOrRestoreTeam(BackupMode mode) override
    {
        m_log.calls << QStringLiteral("BackupOrRestoreTeam %1").arg(int(mode));
    }
    void DeleteTeamWithData(int &result, const QString &name, QString &folder) override
    {
        m_log.calls << QStringLiteral("DeleteTeamWithData %1|%2").arg(name, folder);
        // The caller gets its outcome through this reference, so it is set on every call, though
        // nothing is deleted.
        result = 2;
    }
    void SavePlayerRecord() override { m_log.calls << QStringLiteral("SavePlayerRecord"); }
    void SaveTeamFile() override { m_log.calls << QStringLiteral("SaveTeamFile"); }

    bool open = false;
    QString fileName, dataFolder;
    // RunExit asks for team changes to be saved only on "Y", so with "N" it goes on without that
    // message.
    QString teamChanged = QStringLiteral("N"), gameChanged = QStringLiteral("N");

private:
    StandInLog &m_log;
};

// A window that is never open; showing it only logs the request.
template <class Port> class StandInWindow : public Port {
public:
    StandInWindow(StandInLog &log, const QString &name) : m_log(log), m_name(name) {}
    bool isOpen() const override { return open; }
    bool isMinimized() const override { return minimized; }
    // The open flag stays as it is, so isOpen() still gives false after a show unless a test has
    // set it.
    void show() override { m_log.calls << QStringLiteral("show %1").arg(m_name); }
    void showMaximized() override { m_log.calls << QStringLiteral("show maximized %1").arg(m_name); }
    void restore() override { m_log.calls << QStringLiteral("restore %1").arg(m_name); }
    // The request is logged before the answer is chosen, so a refused close shows in the log too.
    // With open and refuseClose both true on the game window, "close game" is logged, the window
    // stays open and RunExit returns Stopped.
    bool close() override
    {
        m_log.calls << QStringLiteral("close %1").arg(m_name);
        if (refuseClose)
            return false;
        open = false;
        return true;
    }
    void setStatusLine(const QString &text) override { statusLine = text; }

    // RunExit calls close() only on a window whose isOpen() is true, so a test of refuseClose
    // there must set open as well.
    bool open = false, minimized = false, refuseClose = false;
    QString statusLine;

protected:
    StandInLog &m_log;
    QString m_name;
};

class StandInTeamWindow : public StandInWindow<TeamWindowPort> {
public:
    explicit StandInTeamWindow(StandInLog &log) : StandInWindow(log, QStringLiteral("team")) {}
    int rosterCount() const override { return roster; }
    // The roster counts as shown whenever the window is open, whatever the roster count is.
    bool rosterShown() const override { return open; }
    void focusRoster() override {}
    void setEditLock(const QString &lock) override { editLock = lock; }
    void runCommand(const QString &word) override { m_log.calls << QStringLiteral("team command %1").arg(word); }
    void ChooseTeamFormFonts(TeamFormFonts mode) override
    {
        m_log.calls << QStringLiteral("ChooseTeamFormFonts %1").arg(int(mode));
    }
    bool playbookMode() const override { return false; }
    void pressPlaySave() override { m_log.calls << QStringLiteral("pressPlaySave"); }
    bool fieldLayoutShown() const override { return false; }

    int roster = 0;
    QString editLock;
};

class StandInGameWindow : public StandInWindow<GameWindowPort> {
public:
    explicit StandInGameWindow(StandInLog &log) : StandInWindow(log, QStringLiteral("game")) {}
    QString SaveMode() const override { return saveMode; }
    void PressSave() override { m_log.calls << QStringLiteral("PressSave"); }
    // PressSave leaves this text alone; a test that needs another mode sets it.
    QString saveMode = QStringLiteral("&Add Game");
};

class StandInViewer : public StandInWindow<ViewerPort> {
public:
    explicit StandInViewer(StandInLog &log) : StandInWindow(log, QStringLiteral("viewer")) {}
    QString SelectedPlayer() const override { return selectedPlayer; }
    QStringList PlayerEntries() const override { return entries; }
    QString SortColumn() const override { return sortColumn; }
    int nameColumnWidth() const override { return 2000; }
    void setPageBreak(int value) override { pageBreak = value; }
    void SaveStatReport(SaveReportMode mode) override
    {
        m_log.calls << QStringLiteral("SaveStatReport %1").arg(int(mode));
    }
    void LoadReportIntoViewer(const QString &folder, const QString &fileName) override
    {
        // The two parts are joined without a separator, so the folder must bring its own slash:
        // "/d/" and "a" give "/d/a".
        m_log.calls << QStringLiteral("LoadReportIntoViewer %1%2").arg(folder, fileName);
    }
    // The flag is logged as a number, 1 for shown and 0 for hidden.
    void showStatKey(bool shown) override { m_log.calls << QStringLiteral("showStatKey %1").arg(shown); }
    void AutoSizeStatGrid(int column) override { m_log.calls << QStringLiteral("AutoSizeStatGrid %1").arg(column); }
    bool graphOpen() const override { return graph; }
    void showGraph(const QString &column) override { m_log.calls << QStringLiteral("showGraph %1").arg(column); }
    // Closing the graph always succeeds and is not logged; refuseClose holds back only the viewer
    // window itself.
    bool closeGraph() override
    {
        graph = false;
        return true;
    }
    void setGraphStatusLine(const QString &text) override { graphStatusLine = text; }

    QString selectedPlayer = QStringLiteral("TEAM"), sortColumn = QStringLiteral("Sort by"), graphStatusLine;
    QStringList entries{QStringLiteral("TEAM")};
    int pageBreak = 0;
    bool graph = false;
};

class StandInReports : public ReportsPort {
public:
    explicit StandInReports(StandInLog &log) : m_log(log) {}
    // The answer is whatever result holds when the call comes, so a test sets it beforehand. The
    // number passed in is ignored and does not reach the log.
    QString showStatFilter(const QString &caption, int) override
    {
        m_log.calls << QStringLiteral("showStatFilter %1").arg(caption);
        return result;
    }
    void hideStatFilter() override {}
    // True lets RunExit go on to save the defaults; false would stop it there.
    bool closeStatFilter() override { return true; }
    void CompileStats(QString &subject, const QString &mode, const QString &filter) override
    {
        m_log.calls << QStringLiteral("CompileStats %1|%2|%3").arg(subject, mode, filter);
    }
    void setFilterStatusLine(const QString &text) override { statusLine = text; }
    void clearFilterAsked() override { m_log.calls << QStringLiteral("clearFilterAsked"); }

    QString result = QStringLiteral("cancel"), statusLine;

private:
    StandInLog &m_log;
};

class StandInPrinting : public PrintingPort {
public:
    explicit StandInPrinting(StandInLog &log) : m_log(log) {}
    void runEditCommand(EditCommand command) override
    {
        m_log.calls << QStringLiteral("edit command %1").arg(int(command));
    }
    // Gives back the last value set, with neither the read nor the write logged.
    int pageBreakStatReports() override { return pageBreak; }
    void setPageBreakStatReports(int value) override { pageBreak = value; }
    void showPageSetup() override { m_log.calls << QStringLiteral("showPageSetup"); }
    bool pageHeld() const override { return held; }
    void ShowPageSpan() override { m_log.calls << QStringLiteral("ShowPageSpan"); }

    int pageBreak = 0;
    bool held = false;

private:
    StandInLog &m_log;
};

// Every stand-in in one record of the App, so tests can reach and set them.
struct StandIns {
    StandInLog log;
    StandInTeamFiles teamFiles{log};
    StandInTeamWindow teamWindow{log};
    StandInGameWindow gameWindow{log};
    StandInViewer viewer{log};
    StandInReports reports{log};
    StandInPrinting printing{log};
};

// Provides a stand-in for every port that nothing else provides yet.
void installStandIns(App &app);
