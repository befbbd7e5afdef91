#pragma once

class App;

// Closes the open team (the team window's Exit Team and its unload): refuses while the game
// window holds changes, offers to save, unloads the team window and the windows showing the
// team, sets the main window back to no team, reminds the user to back up, shows the start
// panel. True when the team was closed; false when it stays open.
bool CloseTeam(App &app);
