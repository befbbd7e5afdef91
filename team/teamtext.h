#pragma once

#include <QString>

class App;

// Small texts and guards the team's file commands share.

// Blanks (not tabs) off both ends, as stored names and list lines are trimmed.
QString trimBlanks(const QString &text);
// Blanks off the end only, as keys are stored.
QString withoutTrailingBlanks(const QString &text);
// A file name up to its first "."; the whole name when it has none.
QString stemOf(const QString &fileName);

// After a Cancel click in the progress box: lets the click arrive, asks "Ok to Cancel Backup"
// and clears the request. True when the user agreed to stop.
bool CancelConfirmed(App &app);

// The hourglass for as long as one lives, back to the normal pointer on every way out.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};
