/*
 * Puts the live worksheet window behind the LiveWorksheetPort interface, so its user needs no
 * knowledge of the form. Each call looks the window up in App afresh instead of keeping a pointer
 * to it, and only show creates one.
 */
#include "live/liveservice.h"

#include "games/liveworksheetport.h"
#include "live/frmlivegame.h"
#include "shell/app.h"

namespace {
// The worksheet as the game window reaches it.
class LiveWorksheetService : public LiveWorksheetPort {
public:
    void show() override
    {
        if (frmLiveGame *open = app->existing<frmLiveGame>()) {
            if (!open->isClosing()) {
                open->show();
                open->raise();
                open->activateWindow();
            }
            // A window that is still closing is left alone, and no second one is created beside
            // it.
            return;
        }
        frmLiveGame &worksheet = app->window<frmLiveGame>();
        worksheet.Form_Load();
        // Form_Load can leave the worksheet closing; it is then not shown.
        if (!worksheet.isClosing())
            worksheet.show();
    }
    bool close() override
    {
        if (frmLiveGame *open = app->existing<frmLiveGame>())
            return open->closeWorksheet();
        // With no worksheet there is nothing to close, which counts as success.
        return true;
    }
    bool isOpen() const override
    {
        const frmLiveGame *open = app->existing<frmLiveGame>();
        return open && !open->isClosing();
    }
    bool isMinimized() const override
    {
        const frmLiveGame *open = app->existing<frmLiveGame>();
        return open && open->isMinimized();
    }
    void restore() override
    {
        if (frmLiveGame *open = app->existing<frmLiveGame>())
            open->showNormal();
    }

    App *app = nullptr;
};
} // namespace

void installLiveSubsystem(App &app)
{
    app.provide<LiveWorksheetPort>([](App &a) -> LiveWorksheetPort & {
        LiveWorksheetService &service = a.record<LiveWorksheetService>();
        // The methods use app unchecked, so it is set before the service is handed out.
        service.app = &a;
        return service;
    });
}
