#pragma once

#include "platform/runerror.h"

#include <QString>

class App;

// The warning text for a trapped error number, line breaks as single CR. Error 401 (a
// window that could not be shown modeless) has no text: it is reported without a box.
QString RunErrorText(int errNumber);

// The title of the warning box: "Warning ! Error # " and the number with its leading blank.
QString RunErrorTitle(int errNumber);

// Reports a trapped error: a warning box with OK, for every number but 401. Returns once the
// user has pressed OK; never raises.
void ReportRunError(App &app, int errNumber);

// Runs a window handler's step: a failure of the system's kind is reported, never passed on.
template <class F> void guardedRun(App &app, F &&step)
{
    try {
        step();
    } catch (const RunError &e) {
        ReportRunError(app, e.number());
    }
}
