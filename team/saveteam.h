#pragma once

class App;

// Writes the team arrays to the team file and the career file, keeping the previous copies as
// ".bak" and ".CAK". Success and failure are reported on the team window's status line.
void SaveTeamFile(App &app);

// Stores the player shown in the team window into the team arrays: rewrites an existing
// player's line, or adds a new player with a new key and stat file. The team file is not
// written; callers call SaveTeamFile next. PlayerEditedFlag still "Y" afterwards means that
// nothing was stored.
void SavePlayerRecord(App &app);
