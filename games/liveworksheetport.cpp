/*
 * Fetches the live worksheet from the App's services and aborts when none is installed.
 */
#include "games/liveworksheetport.h"

#include "shell/app.h"

LiveWorksheetPort &LiveWorksheet(App &app)
{
    LiveWorksheetPort *worksheet = app.service<LiveWorksheetPort>();
    if (!worksheet)
        qFatal("the live worksheet was not installed");
    return *worksheet;
}
