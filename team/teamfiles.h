#pragma once

#include "platform/runerror.h"

class App;
class frmTeamsOpen;

// The team subsystem as the rest of the program reaches it: the shell's ports for the team's
// files and for the team window, and the main menu's team commands.

// Provides TeamFilesPort and TeamWindowPort and hooks the team
// commands onto the main menu: Close Team, the recent teams, the start-up folder, Rename,
// Delete, Archive and the four backup items. Each hooked command reports its RunError.
void installTeamSubsystem(App &app);

// The team window while it is open: nullptr when it was never loaded or has been unloaded
// (a closed window can linger until its deletion comes round).
frmTeamsOpen *LiveTeamWindow(App &app);

// Gives a control the focus when it can take it; a window not on screen cannot, and that is
// no failure here.
template <class C> void FocusIfShown(C &control)
{
    PassOver([&] { control.SetFocus(); });
}
