#include "games/gamereports.h"

// Not built yet.
void PrintGameReport(App &, frmGames &, int) {}
