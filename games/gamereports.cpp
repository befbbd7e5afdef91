/*
 * Connects the game window's report, export and league commands to the free functions that carry
 * them out, so callers need only the port. Installing stores the App in the service's record and
 * registers a provider that hands out that same record on request.
 */
#include "games/gamereports.h"

#include "games/gamereportsport.h"
#include "shell/app.h"

namespace {

class GameReportsService : public GameReportsPort {
public:
    App *app = nullptr;
    void mnuPrintGame_Click(frmGames &games, int index) override { PrintGameReport(*app, games, index); }
    void mnuGameTotals_Click(frmGames &games, int index) override { GameTotalsReport(*app, games, index); }
    void mnuPrintSchedule_Click(frmGames &games) override { GameScheduleReport(*app, games); }
    void mnuTeamTotals_Click(frmGames &games, int index) override { TeamTotalsReport(*app, games, index); }
    void mnuPlayer_Click(frmGames &games) override { SelectedPlayerReport(*app, games); }
    void mnuPlaySummary_Click(frmGames &games) override { PlaySummaryReport(*app, games); }
    void mnuMaxPreps_Click(frmGames &games, int index) override { ExportGame(*app, games, index); }
    void mnuLeagueA_Click(frmGames &games, int index) override { LeagueStatsDisk(*app, games, index); }
    void mnuImport_Click(frmGames &games) override { ImportOpponentLog(*app, games); }
};

} // namespace

void installGameReportsSubsystem(App &app)
{
    // Set before the service is provided, because the pointer starts null and every handler
    // dereferences it without a check.
    app.record<GameReportsService>().app = &app;
    app.provide<GameReportsPort>([](App &a) -> GameReportsPort & { return a.record<GameReportsService>(); });
}
