#include "games/gamereports.h"

// Not built yet.
void LeagueStatsDisk(App &, frmGames &, int) {}
void ImportOpponentLog(App &, frmGames &) {}
