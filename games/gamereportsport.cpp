/*
 * Finds the report port by its type among the App's services.
 */
#include "games/gamereportsport.h"

#include "shell/app.h"

GameReportsPort *GameReports(App &app)
{
    return app.service<GameReportsPort>();
}
