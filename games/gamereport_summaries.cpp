#include "games/gamereports.h"

// Not built yet.
void GameTotalsReport(App &, frmGames &, int) {}
void GameScheduleReport(App &, frmGames &) {}
void TeamTotalsReport(App &, frmGames &, int) {}
void SelectedPlayerReport(App &, frmGames &) {}
void PlaySummaryReport(App &, frmGames &) {}
