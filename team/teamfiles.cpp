#include "team/teamfiles.h"

#include "platform/runerror.h"
#include "shell/app.h"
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
#include "team/teamstate.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The team window that was unloaded last; it may linger until its deletion comes round.
struct UnloadedTeamWindow {
    QPointer<frmTeamsOpen> window;
};

// The frame window the team window sits in inside the main window, if any.
QMdiSubWindow *frameOf(QWidget *window)
{
    for (QWidget *p = window ? window->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(p))
            return sub;
    }
    return nullptr;
}

// A menu command's guard: a failure of the system's kind is reported, never passed on.
template <class F> void guarded(App &app, F &&command)
{
    try {
        command();
    } catch (const RunError &e) {
        ReportRunError(app, e.number());
    }
}

class TeamFilesService : public TeamFilesPort {
public:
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
    void BackupOrRestoreTeam(int mode) override { ::BackupOrRestoreTeam(*app, mode); }
    void DeleteTeamWithData(int &result, const QString &fileName, QString &folder) override
    {
        DeleteTeam(*app, result, fileName, folder);
    }
    void SavePlayerRecord() override { ::SavePlayerRecord(*app); }
    void SaveTeamFile() override { ::SaveTeamFile(*app); }

private:
    TeamState &state() const { return app->record<TeamState>(); }
};

class TeamWindowService : public TeamWindowPort {
public:
    App *app = nullptr;

    bool isOpen() const override { return LiveTeamWindow(*app) != nullptr; }
    bool isMinimized() const override
    {
        frmTeamsOpen *w = LiveTeamWindow(*app);
        if (!w)
            return false;
        QWidget *frame = frameOf(w);
        return (frame ? frame : static_cast<QWidget *>(w))->isMinimized();
    }
    // The team window exists only with an open team: showing never loads it.
    void show() override { ShowTeamWindow(*app); }
    void showMaximized() override
    {
        frmTeamsOpen *w = LiveTeamWindow(*app);
        if (!w)
            return;
        ShowTeamWindow(*app);
        if (QMdiSubWindow *frame = frameOf(w))
            frame->showMaximized();
    }
    void restore() override
    {
        frmTeamsOpen *w = LiveTeamWindow(*app);
        if (QMdiSubWindow *frame = w ? frameOf(w) : nullptr; frame && frame->isMinimized())
            frame->showNormal();
    }
    bool close() override { return UnloadTeamWindow(*app); }
    void setStatusLine(const QString &text) override
    {
        if (frmTeamsOpen *w = LiveTeamWindow(*app))
            w->lblStatusLine.setCaption(text);
    }

    int rosterCount() const override
    {
        frmTeamsOpen *w = LiveTeamWindow(*app);
        return w ? w->lstPlayers.ListCount() : 0;
    }
    bool rosterShown() const override
    {
        frmTeamsOpen *w = LiveTeamWindow(*app);
        return w && w->lstPlayers.Visible();
    }
    void focusRoster() override
    {
        if (frmTeamsOpen *w = LiveTeamWindow(*app))
            FocusIfShown(w->lstPlayers);
    }
    void setEditLock(const QString &lock) override
    {
        if (frmTeamsOpen *w = LiveTeamWindow(*app))
            w->cmdSavePlayer.setTag(lock);
    }
    void runCommand(const QString &word) override
    {
        if (frmTeamsOpen *w = LiveTeamWindow(*app))
            w->runCommand(word);
    }
    void ChooseTeamFormFonts(int mode) override
    {
        if (frmTeamsOpen *w = LiveTeamWindow(*app))
            w->ChooseTeamFormFonts(mode);
    }
    bool playbookMode() const override
    {
        const frmTeamsOpen *w = LiveTeamWindow(*app);
        return w && w->playbookMode();
    }
    // The playbook's own Save arrives with the playbook view.
    void pressPlaySave() override {}
    bool fieldLayoutShown() const override
    {
        const frmTeamsOpen *w = LiveTeamWindow(*app);
        return w && w->fieldLayoutShown();
    }
};

} // namespace

frmTeamsOpen *LiveTeamWindow(App &app)
{
    frmTeamsOpen *w = app.existing<frmTeamsOpen>();
    if (!w || w == app.record<UnloadedTeamWindow>().window)
        return nullptr;
    return w;
}

bool UnloadTeamWindow(App &app)
{
    frmTeamsOpen *w = LiveTeamWindow(app);
    if (!w)
        return true;
    // Closing the frame asks the window first; a close already under way answers yes.
    QMdiSubWindow *frame = frameOf(w);
    const bool closed = frame ? frame->close() : w->close();
    if (closed)
        app.record<UnloadedTeamWindow>().window = w;
    return closed;
}

void DiscardClosedTeamWindow(App &app)
{
    frmTeamsOpen *w = app.existing<frmTeamsOpen>();
    if (!w || LiveTeamWindow(app))
        return;
    QPointer<QMdiSubWindow> frame = frameOf(w);
    if (frame)
        QCoreApplication::sendPostedEvents(frame, QEvent::DeferredDelete);
    if (app.existing<frmTeamsOpen>())
        QCoreApplication::sendPostedEvents(w, QEvent::DeferredDelete);
    // A deletion posted from further out than here is not sent yet: the window is closed and
    // hidden, nothing of it runs, so it goes now.
    if (frmTeamsOpen *still = app.existing<frmTeamsOpen>())
        delete still;
    if (frame)
        delete frame.data();
}

void ShowTeamWindow(App &app)
{
    frmTeamsOpen *w = LiveTeamWindow(app);
    if (!w)
        return;
    if (QMdiSubWindow *frame = frameOf(w)) {
        frame->show();
        frame->raise();
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    }
    w->show();
    w->raise();
}

void installTeamSubsystem(App &app)
{
    app.record<TeamFilesService>().app = &app;
    app.record<TeamWindowService>().app = &app;
    app.provide<TeamFilesPort>([](App &a) -> TeamFilesPort & { return a.record<TeamFilesService>(); });
    app.provide<TeamWindowPort>([](App &a) -> TeamWindowPort & { return a.record<TeamWindowService>(); });

    Mainmenu &main = app.mainmenu();
    App *a = &app;
    main.menuClose->onClick = [a] { guarded(*a, [a] { menuClose_Click(*a); }); };
    main.OpenFileList->onClick = [a] { guarded(*a, [a] { OpenFileList_Click(*a, 1); }); };
    main.OpenFileList2->onClick = [a] { guarded(*a, [a] { OpenFileList_Click(*a, 2); }); };
    main.menuPath->onClick = [a] { guarded(*a, [a] { menuPath_Click(*a); }); };
    main.mnuRename->onClick = [a] { guarded(*a, [a] { mnuRename_Click(*a); }); };
    main.menuDelete->onClick = [a] { guarded(*a, [a] { menuDelete_Click(*a); }); };
    main.mnuArchive->onClick = [a] { guarded(*a, [a] { mnuArchive_Click(*a); }); };
    for (int k = 0; k < int(main.menuBackupA.size()); ++k)
        main.menuBackupA[k]->onClick = [a, k] { guarded(*a, [a, k] { menuBackupA_Click(*a, k); }); };
}
