#pragma once

#include "platform/filenames.h"
#include "playbook/playbookstate.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Whole playbook files: where they lie, what kind they are, their title and play list, the
// whole-file rewrite in the play list's order, Save As and a new file, and the three lists of the
// formation selector. Every rewrite replaces the file in one step, keeping the old one as ".bak";
// when it fails the old file stays and the status says why.

// --- names ---

// The kind a playbook path (without ".sit") names by its end, letter case exact: "defense" or
// "defenser" Defenses, "forms" or "formsr" Formations, "drills" Drills, anything else Playbook.
PlaybookKind playbookKindOf(const QString &playbookFile);
// "Playbook", "Formations", "Defenses", "Drills".
QString playbookKindCaption(PlaybookKind kind);

// A typed path with "\" read as "/".
QString slashPath(const QString &path);
// The name rule of the file commands: the folder is kept and the file name cut before its first
// "." ("plays.sit" gives "plays", "/data/.team/x.ply" gives "/data/.team/x"); "" when no name
// is left ("/data/.team/" gives "").
QString cutPlaybookName(const QString &typed);
// The file name part of a name, after its last folder separator.
QString fileNamePart(const QString &name);
// The file that `name` (a path without or with its extension) stands for: a bare name lies in
// `launchFolder`.
QString playbookPathIn(const QString &name, const QString &launchFolder);
// playbookFile + ".sit", a bare name in `launchFolder`.
QString playbookFilePath(const QString &playbookFile, const QString &launchFolder);
// The ".bak", ".tmp", ... beside a ".sit" file.
QString playbookCompanion(const QString &sitPath, const QString &extension);
// dataFolder + "forms.sit", "Defense.sit", "drills.sit" (found in any letter case).
QString formationsFilePath(const QString &dataFolder);
QString defensesFilePath(const QString &dataFolder);

// True when a file of that path exists, in any letter case of its name, readable or not.
bool playbookFileExists(const QString &path);
// True when both paths name one file on disk: the same node, whatever the spelling, a link, or
// the letter case the no-case lookup finds. Paths of files that do not exist compare as
// absolute paths.
bool isSameFile(const QString &a, const QString &b);

// --- the play list ---

enum class PlayListOutcome {
    Read,          // title and plays read
    Missing,       // no such file: offer to make it
    Unreadable,    // the file is there but cannot be read: report it
    BadPlayNumber, // a play number beyond 16 bits: the file holds no usable plays
};

struct PlayListRead {
    PlayListOutcome outcome = PlayListOutcome::Read;
    QString title;
    std::vector<PlayListEntry> plays; // one entry per settings line, in file order
    int highestPlayNumber = 0;
    FileStatus status;
};

// Reads the title and the settings lines (lines beginning "-1"): a play's number is the text
// between the first ":0:" and the first "|" (the previous line's number when ":0:" does not come
// first), its name field 4 (the rest of the line when no "|" follows it).
PlayListRead readPlayList(const QString &path);

// Makes the file anew holding its title alone (a missing playbook the user wants made).
FileStatus createPlaybookFile(const QString &path, const QString &title);

// --- the whole-file rewrite ---

struct PlaybookRewrite {
    FileStatus status;
    // Plays of which the file held a second settings line: it and the play's later lines were dropped.
    QStringList duplicates;
    QString warning; // the ".bak" copy could not be made
};

// SavePlaybookFile: writes the title, then for each play of `plays` in order every line of that
// play (the settings line and the step lines, by the number their key ends in) in the order the
// file holds them, the name field set to the list's name. From a play's second settings line on
// its lines are left out; a number listed twice is written once; plays not listed are dropped.
// Reads the file once. Works whatever the number of plays, none included.
PlaybookRewrite SavePlaybookFile(const QString &path, const QString &title, const std::vector<PlayListEntry> &plays);

// --- Save As and a new file ---

enum class PlaybookCopyOutcome { Written, SameFile, Failed };
struct PlaybookCopy {
    PlaybookCopyOutcome outcome = PlaybookCopyOutcome::Written;
    FileStatus status;
};

// Save As: `to` gets `title` and every line of `from` after its title. When both name one file
// nothing is written.
PlaybookCopy savePlaybookAs(const QString &from, const QString &to, const QString &title);
// A new playbook file `to` holding `title` alone; nothing is written when it is the current file.
PlaybookCopy newPlaybookFile(const QString &current, const QString &to, const QString &title);

// --- the formation selector's lists ---

struct FormationLists {
    // The current playbook's plays after "No Change"; nullopt when it cannot be opened (the list
    // keeps what it held).
    std::optional<std::vector<PlayListEntry>> current;
    // "No Change" and the formations; empty when forms.sit cannot be opened.
    std::vector<PlayListEntry> formations;
    // "No Change", "Use Above" and the defenses; empty when Defense.sit cannot be opened.
    std::vector<PlayListEntry> defenses;
};

// FillFormationLists: the fixed entries carry number 0.
FormationLists FillFormationLists(const QString &playbookPath, const QString &dataFolder);
