#include "shell/standins.h"

#include "shell/app.h"

namespace {
template <class I, class M> void provideIfMissing(App &app, M StandIns::*member)
{
    if (!app.service<I>())
        app.provide<I>([member](App &a) -> I & { return a.record<StandIns>().*member; });
}
} // namespace

void installStandIns(App &app)
{
    provideIfMissing<TeamFilesPort>(app, &StandIns::teamFiles);
    provideIfMissing<TeamWindowPort>(app, &StandIns::teamWindow);
    provideIfMissing<GameWindowPort>(app, &StandIns::gameWindow);
    provideIfMissing<ViewerPort>(app, &StandIns::viewer);
    provideIfMissing<ReportsPort>(app, &StandIns::reports);
    provideIfMissing<PrintingPort>(app, &StandIns::printing);
}
