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
// part of `fileName`. The members are written whole into a staging folder there first and
// then take their places together, or none does. An existing team file is replaced only after the
// user's Yes; No stops at once with nothing more written (the members before it are put in
// place). True when the open may go on with the team file (unpacked, or kept after No). False
// when the name has no stem, or the archive cannot be read or a member cannot be written
// (nothing is replaced then), or a member is refused (the members before it are put in
// place). A refused member (a name that is no plain file name of the folder, too long for its
// disk, the archive's own name in any letter case, a folder in the way) is told by name and
// reason, any other error by its number.
bool UnarchiveTeam(App &app, QString &fileName, QString &folder);
