#pragma once

#include <QString>

class App;

// The main window's commands on whole teams: New Team, Open Team, Close Team, the two
// recent-team items and the start-up folder item. All opening goes through OpenTeamFile and
// all closing through the team window's unload (CloseTeam).

// True while a team is open: the main window's Open Team item is disabled.
bool TeamIsOpen(App &app);

// The start-up folder (the caption of menuPath), resolved against the launch folder when
// relative, ending in "/"; the launch folder when none is set.
QString StartupFolder(App &app);

// File > New Team: refuses while a team is open; asks for a new file name with the save
// dialog, refuses one that starts with "." and asks again, makes it lower case with ".tm",
// never replaces an existing file, creates the new team's two lines and opens it, raising
// TeamState::newTeamsOpened. Cancel puts the team name and folder back as they were.
void menuNew_Click(App &app);

// File > Open Team: closes the open team first (stopping when it stays open or the game
// window holds changes), asks for a team file, archive or backup copy and opens it.
void menuOpenFile_Click(App &app);

// File > Close Team: closes the game window and then the team window, whose unload closes the
// team. A window that refuses keeps the team open.
void menuClose_Click(App &app);

// The recent-team items, 1 and 2: refused while a team is open; opens the item's full path.
void OpenFileList_Click(App &app, int item);

// Utilities > Set Start Up Path: asks for a folder until one that exists is given or the user
// cancels; the answer becomes the item's caption and the start-up folder, with a check mark.
void menuPath_Click(App &app);
