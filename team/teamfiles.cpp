/*
 * Puts the team's file operations and its window behind two port objects, so that callers need
 * neither the free functions nor frmTeamsOpen. One service forwards to functions that take the
 * App, or reads and writes the shared TeamState record. The other looks the team window up afresh
 * on each call and falls back to a neutral result when there is none. installTeamSubsystem must
 * run first: it gives both services their App, registers them as ports and connects the main
 * menu's handlers.
 */
#include "team/teamfiles.h"

#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "team/backupmenu.h"
#include "team/deleteteam.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/renameteam.h"
#include "team/saveteam.h"
#include "team/teamarchive.h"
#include "team/teambackup.h"
#include "team/teamcommands.h"
#include "team/teamplaybookview.h"
#include "team/teamstate.h"

namespace {

// The leading :: on the forwarded calls is needed where a member has the same name as the free
// function: without it, lookup stops at the member, which takes no App.
class TeamFilesService : public TeamFilesPort {
public:
    // Null until installTeamSubsystem sets it; the methods dereference it without a test.
    App *app = nullptr;

    bool TeamIsOpen() const override { return ::TeamIsOpen(*app); }
    QString TeamFileName() const override { return state().TeamFileName; }
    void setTeamFileName(const QString &name) override { state().TeamFileName = name; }
    QString DataFolder() const override { return state().DataFolder; }
    void setDataFolder(const QString &folder) override { state().DataFolder = folder; }
    QString TeamChangedFlag() const override { return state().flags.TeamChangedFlag; }
    QString GameChangedFlag() const override { return state().flags.GameChangedFlag; }

    void menuNew_Click() override { ::menuNew_Click(*app); }
    void menuOpenFile_Click() override { ::menuOpenFile_Click(*app); }
    void OpenTeamFile(QString &fileName, QString &folder) override { ::OpenTeamFile(*app, fileName, folder); }
    void BackupOrRestoreTeam(BackupMode mode) override { ::BackupOrRestoreTeam(*app, mode); }
    void DeleteTeamWithData(int &result, const QString &fileName, QString &folder) override
    {
        // result and folder are passed on by reference, so what DeleteTeam writes to them reaches
        // the caller.
        DeleteTeam(*app, result, fileName, folder);
    }
    void SavePlayerRecord() override { ::SavePlayerRecord(*app); }
    void SaveTeamFile() override { ::SaveTeamFile(*app); }
    void SaveShownPlayerAndTeam() override { ::SaveShownPlayerAndTeam(*app); }

private:
    // Const, yet gives a writable TeamState, so the getters and the setters work on the same
    // record.
    TeamState &state() const { return app->record<TeamState>(); }
};

// window() can give null, so each method tests it before touching a control.
class TeamWindowService
    : public ChildWindowService<TeamWindowPort, frmTeamsOpen, ChildWindow::Showing::OnlyWhenOpen> {
public:
    void setStatusLine(const QString &text) override
    {
        if (frmTeamsOpen *w = window())
            w->lblStatusLine.setCaption(text);
    }

    // 0 stands for an empty list and for no window alike; rosterShown tells whether the list is
    // there to be seen.
    int rosterCount() const override
    {
        frmTeamsOpen *w = window();
        return w ? w->lstPlayers.ListCount() : 0;
    }
    bool rosterShown() const override
    {
        frmTeamsOpen *w = window();
        return w && w->lstPlayers.Visible();
    }
    void focusRoster() override
    {
        if (frmTeamsOpen *w = window())
            FocusIfShown(w->lstPlayers);
    }
    // The lock is kept as the tag of cmdSavePlayer, so it is dropped when no window is there to
    // hold it.
    void setEditLock(const QString &lock) override
    {
        if (frmTeamsOpen *w = window())
            w->cmdSavePlayer.setTag(lock);
    }
    void runCommand(const QString &word) override
    {
        if (frmTeamsOpen *w = window())
            w->runCommand(word);
    }
    // Without a window only the TextBoxes mode has an effect, through the static function; other
    // modes are ignored.
    void ChooseTeamFormFonts(TeamFormFonts mode) override
    {
        if (frmTeamsOpen *w = window())
            w->ChooseTeamFormFonts(mode);
        else if (mode == TeamFormFonts::TextBoxes)
            frmTeamsOpen::ChooseTextBoxFontUnopened(*app);
    }
    bool playbookMode() const override
    {
        const frmTeamsOpen *w = window();
        return w && w->playbookMode();
    }
    // The ribbon's Save on the Playbook tab stores the step shown, as the tab's EDIT/SAVE does.
    void pressPlaySave() override
    {
        // Two tests are needed: the window can be open without a playbook view, as when no maker
        // is installed. Index 0 is the Save/Edit button.
        if (frmTeamsOpen *w = window()) {
            if (TeamPlaybookView *playbook = w->playbookView())
                playbook->cmdSave_Click(0);
        }
    }
    bool fieldLayoutShown() const override
    {
        const frmTeamsOpen *w = window();
        return w && w->fieldLayoutShown();
    }
};

} // namespace

frmTeamsOpen *LiveTeamWindow(App &app)
{
    return ChildWindow::live<frmTeamsOpen>(app);
}

void installTeamSubsystem(App &app)
{
    app.record<TeamFilesService>().app = &app;
    app.record<TeamWindowService>().app = &app;
    app.provide<TeamFilesPort>([](App &a) -> TeamFilesPort & { return a.record<TeamFilesService>(); });
    app.provide<TeamWindowPort>([](App &a) -> TeamWindowPort & { return a.record<TeamWindowService>(); });

    Mainmenu &main = app.mainmenu();
    // The handlers outlive this call, so they copy this pointer instead of referring to a local.
    App *a = &app;
    main.menuClose->onClick = [a] { guardedRun(*a, [a] { menuClose_Click(*a); }); };
    main.OpenFileList->onClick = [a] { guardedRun(*a, [a] { OpenFileList_Click(*a, 1); }); };
    main.OpenFileList2->onClick = [a] { guardedRun(*a, [a] { OpenFileList_Click(*a, 2); }); };
    main.menuPath->onClick = [a] { guardedRun(*a, [a] { menuPath_Click(*a); }); };
    main.mnuRename->onClick = [a] { guardedRun(*a, [a] { mnuRename_Click(*a); }); };
    main.menuDelete->onClick = [a] { guardedRun(*a, [a] { menuDelete_Click(*a); }); };
    main.mnuArchive->onClick = [a] { guardedRun(*a, [a] { mnuArchive_Click(*a); }); };
    // k is captured by value, so each item keeps its own index: the third item passes 2 to
    // menuBackupA_Click.
    for (int k = 0; k < int(main.menuBackupA.size()); ++k)
        main.menuBackupA[k]->onClick = [a, k] { guardedRun(*a, [a, k] { menuBackupA_Click(*a, k); }); };
}
