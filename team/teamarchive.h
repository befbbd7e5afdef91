#pragma once

#include <QString>

class App;

// The one-file team archive (stem + ".ar"): every member is a line "Database File:" + its
// name, the file's lines unchanged, and a line "Database File End:". The members are the team
// file, every player stat file, the game list, the career file, the ".def" and ".lud" files
// and every live worksheet, each only when it exists.

// File > Archive Team: explains the archive, takes the open team (or asks for a team with the
// program's own dialog) and, after a last question, writes the archive beside the team's
// files. An error is reported and the command asks again; Cancel at a question ends it.
void mnuArchive_Click(App &app);

// Packs the team file `fileName` in `folder` with its family into stem + ".ar" in the same
// folder, showing the progress box with its Cancel. A trailing "/" is removed from `folder`,
// in place. True once the whole archive is written. False when the name has no stem (after
// its message), when the user cancels (the members packed so far make the archive), or when a
// member could not be read or the archive written (reported; an older archive then stays as
// it was). A team file or archive that cannot be opened raises its RunError, nothing written.
bool WriteTeamArchive(App &app, QString &fileName, QString &folder);

// Unpacks the archive `fileName` in `folder` into that folder under the members' stored
// names. A trailing "/" is removed from `folder`, in place; an empty folder takes the folder
// part of `fileName`. The archive's team is named by its team file, its first member named
// stem + ".tm"; only the members packing writes for that team arrive (stem + ".tm", "." and a
// player number, ".gam", ".car", ".def", ".lud", ".l" and a game number, in any letter case).
// Every other member (another team's file, a settings file, a name with a path, a name too
// long for its disk, the archive itself, a folder in the way) is passed over, and the members
// left out are told once, by name and reason, at the end. The accepted members are written
// whole into a staging folder there first; then, when the team file already exists, the user
// is asked once, and on Yes (or without the question) they take their places together, or none
// does. True when the open may go on with the team file (unpacked, or kept after No, which
// changes nothing). False when the name has no stem, the archive holds no team file (told),
// or the archive cannot be read or a member cannot be written (reported by its number; nothing
// is replaced then). When true, `teamFile` (if given) receives the name of the archive's team
// file, which is what an archive renamed since it was written holds.
bool UnarchiveTeam(App &app, QString &fileName, QString &folder, QString *teamFile = nullptr);
