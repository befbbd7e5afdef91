#include "lineups/lineupview.h"

void LineupView::runLineupPrinting()
{
}
