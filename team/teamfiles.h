#pragma once

#include "platform/runerror.h"

class App;
class frmTeamsOpen;

// The team subsystem as the rest of the program reaches it: the shell's ports for the team's
// files and for the team window, and the main menu's team commands.

// Provides TeamFilesPort and TeamWindowPort (in place of the stand-ins) and hooks the team
// commands onto the main menu: Close Team, the recent teams, the start-up folder, Rename,
// Delete, Archive and the four backup items. Each hooked command reports its RunError.
void installTeamSubsystem(App &app);

// The team window while it is open: nullptr when it was never loaded or has been unloaded
// (a closed window can linger until its deletion comes round).
frmTeamsOpen *LiveTeamWindow(App &app);

// Runs the team window's unload, closing its frame window too. True when the window is gone
// or going (also when its unload is already under way); false when it refused to close.
bool UnloadTeamWindow(App &app);

// Deletes an unloaded team window that is still waiting for its deletion, so that the next
// load makes a fresh one. A live window stays.
void DiscardClosedTeamWindow(App &app);

// Shows the team window inside the main window and brings it to the front.
void ShowTeamWindow(App &app);

// Gives a control the focus when it can take it; a window not on screen cannot, and that is
// no failure here.
template <class C> void FocusIfShown(C &control)
{
    PassOver([&] { control.SetFocus(); });
}
