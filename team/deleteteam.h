#pragma once

#include <QString>

class App;

// Deleting a team as a set of files: its team file, its player stat files and a fixed list of
// side files named after its stem. Both ways in work only while no team is open. A file that
// is not there is passed over; one that cannot be removed is passed over too, and the first
// such failure is reported once the rest is done.

// File > Delete Team: asks for a team file with the program's own dialog (left in TeamFileName
// and DataFolder), then runs DeleteTeamFiles. Cancel deletes nothing.
void menuDelete_Click(App &app);

// Deletes, after an OK, TeamFileName in DataFolder (given "/" at its end), the player stat
// files numbered 1 to TeamRecordLimit and the ".gam" and ".def" files. With a team open it
// says so and deletes nothing.
void DeleteTeamFiles(App &app);

// The file dialog's Delete on a team file: deletes, after an OK in "Confirm Delete", fileName
// in folder, the player stat files numbered 1 to TeamRecordLimit - 2 and the ".gam", ".def",
// ".car", ".cak", ".lud", ".sts", ".str" and ".bak" files. `answer` comes back 1 (OK, deleted)
// or 2 (Cancel), unchanged when nothing was asked: while the game window holds changes
// (nothing shown at all) or while a team is open (after a message). `folder` comes back
// ending in "/" once asked.
void DeleteTeam(App &app, int &answer, const QString &fileName, QString &folder);
