#pragma once

#include "platform/filenames.h"
#include "shell/ports.h"

#include <QString>

class App;

// Backs up a team into a folder the user chooses (Backup), or restores a team from a backup
// folder into a folder of the user's choice and opens it (Restore). Everything happens in this
// one call: the dialogs, the questions, the copy with its progress and Cancel, the messages.
// A folder backup also writes the backup counter line in both folders, "LastBackup", the
// start panel's last-backup label, "BackupDir" and the Other Drive path. A restore first
// closes the game and team windows; when either stays open it ends there. Other modes do
// nothing.
void BackupOrRestoreTeam(App &app, BackupMode mode);

// One copy of a team's files from one folder into another, as the folder backup, the restore
// and the File menu's backup commands make it.
struct TeamCopyRequest {
    QString operation; // "Backing up " or "Restoring from "; begins every progress text
    QString source;    // folders without a trailing "/", "/" for the root
    QString target;
    QString stem;
    // The File menu's variant: the team file copied line by line, player files up to
    // TeamRecordLimit, worksheets 1 to 100, no ".lud", "opponent.dat" or counter file, and
    // the written files' permissions left as created.
    bool menuVariant = false;
    // A restore copies the backup counter file too; a folder backup writes it anew.
    bool copyCounter = false;
};

struct TeamCopyResult {
    FileStatus status;      // why the team file could not be written
    bool cancelled = false; // the user stopped the pass
    int gameListLines = 0;  // lines of the game list copied
};

// Copies the team's members in their order, each under its own name, showing the progress
// with a Cancel button and asking "Ok to Cancel Backup" when Cancel was pressed. Members that
// are missing or cannot be copied are passed over without a word. Everything goes into a
// staging folder inside the target first and is moved into place only when the whole pass
// went through, so a cancelled or failed pass leaves the target as it was; a file already in
// the target under another letter case is replaced under its own name.
// Throws RunError when the source team file cannot be read and when a player stat file or a
// worksheet cannot be written; the callers report it and start their command over.
TeamCopyResult CopyTeamFiles(App &app, const TeamCopyRequest &request);

// The stem of a team file name: up to its first "."; empty when the name begins with "." or
// has none.
QString TeamStemOf(const QString &fileName);

// Whether two folders are the same: as texts ignoring letter case, blanks at either end and a
// trailing "/", or as one folder reached by two paths (links, another spelling).
bool SameFolder(const QString &a, const QString &b);

// The folder part of a full path, without its trailing "/" ("/" for the root).
QString FolderOfPath(const QString &path);

// Where the restores and the File menu's folder choice start when nothing else is known: the
// "backup" folder inside the data folder when there is one, else the data folder, without a
// trailing "/".
QString DefaultBackupFolder(App &app);
