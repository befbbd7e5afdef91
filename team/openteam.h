#pragma once

#include <QString>

class App;

// Opens a team: reads the team file and the career file into the team arrays, shows the team
// window with the first player selected, and sets the main window, the recent teams and the
// won-lost record. An archive (".ar") is unpacked first. With an empty folder the file name
// is a full path and is split here; on return the folder ends in "/". Failures are shown in a
// message box and leave no team open.
void OpenTeamFile(App &app, QString &fileName, QString &folder);

// When another run of the program has the team `fileName` in `folder` open, tells the user,
// adding `consequence` (what doing it anyway would do), and returns true.
bool RefuseTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName, const QString &consequence);
// The same for a restore of the team (the File menu's and the start panel's).
bool RefuseRestoreOverTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName);
// The same for a backup into `folder`, which replaces a team of that name there.
bool RefuseBackupOverTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName);
