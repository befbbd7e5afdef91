#pragma once

class App;

// Steps of the team's file commands that reach windows: the progress box, the team window's
// labels. The files themselves are read and written by the team's file classes.

// After a Cancel click in the progress box: lets the click arrive, asks "Ok to Cancel Backup"
// and clears the request. True when the user agreed to stop.
bool CancelConfirmed(App &app);

// Counts the open team's record from its game list (found in any letter case) into the record
// labels of the open team window, saying so in the main status line. When the list cannot be
// read or ends cut short the labels keep what they showed; no message is shown.
void ComputeTeamRecord(App &app);
