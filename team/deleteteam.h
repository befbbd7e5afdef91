#pragma once

#include <QString>

class App;

// Deleting a team as its whole family of files (TeamFamily): the file chosen, the team file,
// the player stat files whatever their number, the game logs, the worksheets and the side
// files, each in every letter case, so that a new team of the same name starts with nothing of
// the old one. Files that merely begin with the stem ("lions.doc") stay. Both ways in work only
// while no team is open. A file that is not there is passed over; one that cannot be removed is
// passed over too, and every such file is named in one warning once the rest is done.

// File > Delete Team: asks for a team file with the program's own dialog (left in TeamFileName
// and DataFolder), then runs DeleteTeamFiles. Cancel deletes nothing.
void menuDelete_Click(App &app);

// Deletes, after an OK, TeamFileName in DataFolder (given "/" at its end) and its family. With
// a team open it says so and deletes nothing.
void DeleteTeamFiles(App &app);

// The file dialog's Delete on a team file: deletes, after an OK in "Confirm Delete", fileName
// in folder and its family. `answer` comes back 1 (OK, deleted) or 2 (Cancel), unchanged when
// nothing was asked: while the game window holds changes (nothing shown at all) or while a
// team is open (after a message). `folder` comes back ending in "/" once asked.
void DeleteTeam(App &app, int &answer, const QString &fileName, QString &folder);
