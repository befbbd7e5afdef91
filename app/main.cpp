/*
 * Starts the desktop program: it settles the process-wide settings, gathers the launch
 * surroundings into an AppEnvironment and moves that into the App. Each subsystem then installs
 * itself on the App before the first window loads. The calculator host is a local of main handed
 * out by reference, so it has to last as long as the program uses it. The event loop runs only if
 * loading the first window has not already ended the program.
 */
#include "platform/memorypolicy.h"
#include "shell/app.h"
#include "shell/calculatorhost.h"
#include "shell/frmabout.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/startup.h"
#include "team/teamfiles.h"
#include "games/frmgames.h"
#include "reports/frmlistbox.h"
#include "reports/reportsservice.h"
#include "printing/printingservice.h"
#include "live/liveservice.h"
#include "games/gamereports.h"
#include "lineups/lineupview.h"
#include "playbook/playbookview.h"
#include "web/webpages.h"
#include "import/frmimport.h"
#include "ordering/orderingservice.h"
#include "planner/plannerservice.h"

#include <QApplication>
#include <QDir>

namespace {
// The calculator's entry in the Window menu.
class MainCalculatorHost : public CalculatorHost {
public:
    explicit MainCalculatorHost(App &app) : m_app(app) {}
    void setOpenFormsEntry(int index, bool visible) override
    {
        Mainmenu &main = m_app.mainmenu();
        // Index 0 is ignored like an index past the end: a menu of 5 entries accepts 1 to 4.
        if (index >= 1 && index < int(main.menuChangeWindow.size()))
            main.menuChangeWindow[index]->setVisible(visible);
    }

private:
    App &m_app;
};
} // namespace

int main(int argc, char *argv[])
{
    KeepFreedMemoryForReuse();
    // Debian's Qt 6.4 chooses GStreamer, which plays no MPEG-1 without plugins the program does
    // not install; the FFmpeg back end comes with Qt Multimedia itself.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication qapp(argc, argv);
    NameTheProgram();

    AppEnvironment env;
    env.launchFolder = QDir::currentPath();
    env.dataFolder = env.launchFolder;
    env.installFolder = QCoreApplication::applicationDirPath();
    env.arguments = QCoreApplication::arguments().mid(1);
    auto prompts = std::make_unique<QtPrompts>();
    // Ownership of the prompts moves into env and then into the App, so this plain pointer is kept
    // to give them the main menu as parent once the App exists.
    QtPrompts *qtPrompts = prompts.get();
    env.prompts = std::move(prompts);

    App app(std::move(env));
    MainCalculatorHost calculatorHost(app);
    app.provide<CalculatorHost>([&calculatorHost](App &) -> CalculatorHost & { return calculatorHost; });
    provideStartPanel(app);
    installTeamSubsystem(app);
    installGameSubsystem(app);
    installReportSubsystem(app);
    installViewerSubsystem(app);
    installPrintingSubsystem(app);
    installLiveSubsystem(app);
    installGameReportsSubsystem(app);
    installLineupSubsystem(app);
    installPlaybookSubsystem(app);
    installWebSubsystem(app);
    installImportSubsystem(app);
    installOrderingSubsystem(app);
    installPlannerSubsystem(app);
    qtPrompts->setParent(&app.mainmenu());
    SendHeldPageOutOnTermination(app);

    // The permissions window runs start-up and closes itself, or stays with its instructions.
    app.window<frmVista>().Form_Load();
    // An end asked for before exec() would not stop a loop started afterwards, so it is checked
    // here.
    if (ProgramEnded(app))
        return 0;
    return qapp.exec();
}
