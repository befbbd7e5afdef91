#pragma once

#include "platform/filenames.h"
#include "shell/ports.h"

#include <QString>

#include <functional>

class App;

// Backs up a team into a folder the user chooses (Backup), or restores a team from a backup
// folder into a folder of the user's choice and opens it (Restore). Everything happens in this
// one call: the dialogs, the questions, the copy with its progress and Cancel, the messages.
// A folder backup also writes the backup counter line in both folders (the team's own with
// the copies, so that both stand or neither), "LastBackup", the start panel's last-backup
// label, "BackupDir" and the Other Drive path; a write that fails is reported in place of the
// completion. A restore first closes the game and team windows; when either stays open it
// ends there. Other modes do nothing.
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
    // A folder backup: the counter line for the game list of so many lines, written into the
    // target with the copies, so it lands with them or not at all.
    std::function<QString(int gameListLines)> counterLine;
    // The same line replaces the source's own counter file, together with the copies: the team
    // is recorded as backed up exactly when the backup stands.
    bool counterInSourceToo = false;
};

struct TeamCopyResult {
    FileStatus status;               // why the copy failed, naming the file; the target then as it was
    bool teamFileNotWritten = false; // the failure is the team file's own copy
    bool cancelled = false;          // the user stopped the pass, or a damaged team or career file was named
    int gameListLines = 0;           // lines of the game list copied
    // A step after the outcome that failed as well: an old member that could not be put back
    // after a failure, or a set-aside old member or the staging folder that could not be removed.
    FileStatus cleanup;
};

// Copies the team's members in their order, each under its own name, showing the progress
// with a Cancel button and asking "Ok to Cancel Backup" when Cancel was pressed. A member the
// source does not have is passed over; every other must be copied whole, or the pass fails
// with `status` naming it (an entry of a member's name that is no file, such as a folder or a
// link to nothing, fails too). Everything goes into a staging folder inside the target first
// and is moved into place only when the whole pass went through: the old members are set
// aside within the target and put back when a move or the folder's sync fails, so the target
// holds either the whole old set or the whole new one (and the source's counter file, when
// the request replaces it, goes with the new set); the staging folder goes either way. A file
// already in the target under another letter case is replaced under its own name.
// Throws RunError when the source team file cannot be read and when a player stat file or a
// worksheet cannot be written; the callers report it and start their command over.
TeamCopyResult CopyTeamFiles(App &app, const TeamCopyRequest &request);

// Tells the user of a failure: the status line names the file and why, and the error report
// shows its number. Nothing for a status that is ok.
void ReportBackupFailure(App &app, const FileStatus &failure);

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
