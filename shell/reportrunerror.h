#pragma once

#include "platform/runerror.h"

#include <QString>

#include <exception>
#include <functional>
#include <new>

class App;

// The warning text for a trapped error number, line breaks as single CR. Error 401 (a
// window that could not be shown modeless) has no text: it is reported without a box.
QString RunErrorText(int errNumber);

// The title of the warning box: "Warning ! Error # " and the number with its leading blank.
QString RunErrorTitle(int errNumber);

// Reports a trapped error: a warning box with OK, for every number but 401. Returns once the
// user has pressed OK; never raises.
void ReportRunError(App &app, int errNumber);

// How many errors have been reported so far: a series of steps (a print of many reports) stops
// at the first of its steps that reported one, rather than reporting it again for each.
int RunErrorsReported(App &app);

// Runs a window handler's step: a failure is reported, never passed on. A RunError reports its
// own number, running out of memory 7, any other exception 51 (an internal error). Returns the
// number reported, 0 when the step ran through.
template <class F> int guardedRun(App &app, F &&step)
{
    int number = 0;
    try {
        step();
        return 0;
    } catch (const RunError &e) {
        number = e.number();
    } catch (const std::bad_alloc &) {
        number = RunError::OutOfMemory;
    } catch (const std::exception &) {
        number = RunError::InternalError;
    }
    // Reported outside the catch: the box runs an event loop of its own.
    ReportRunError(app, number);
    return number;
}

// A control's handler that runs its step under guardedRun.
inline std::function<void()> guardedHandler(App &app, std::function<void()> step)
{
    return [a = &app, step = std::move(step)] { guardedRun(*a, step); };
}
