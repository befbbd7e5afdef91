#include "games/gamereports.h"

// Not built yet.
void ExportGame(App &, frmGames &, int) {}
