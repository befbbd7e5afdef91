#pragma once

class App;
class QString;
struct TeamLines;

// Writes the team arrays to the team file and the career file, keeping the previous copies as
// ".bak" and ".CAK". Success and failure are reported on the team window's status line.
void SaveTeamFile(App &app);

// Stores the player shown in the team window into the team arrays: rewrites an existing
// player's line, or adds a new player with a new key and stat file. The team file is not
// written; callers call SaveTeamFile next. PlayerEditedFlag still "Y" afterwards means that
// nothing was stored.
void SavePlayerRecord(App &app);

// The Save command of the team window and of the ribbon: stores the shown player and writes the
// team, each once. A player it did not store keeps his edits marked.
void SaveShownPlayerAndTeam(App &app);

// Whether `name` may not go into team line `ownLine` (0 for a new line): it is empty, or another
// line, the team's own line 1 included, holds it in any letter case. The save refuses such a
// name with its duplicate message.
bool PlayerNameTaken(const TeamLines &lines, const QString &name, int ownLine);
