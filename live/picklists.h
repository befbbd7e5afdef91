#pragma once

#include <QString>
#include <QStringList>

// The pick lists of the worksheet's play-entry panel: players, plays, penalties, formations and
// defenses, from the game window's lists and the list files in the data folder.

// The lists used when a list file cannot be opened.
QStringList defaultLivePlays();
// The twenty plays that a play list gets when its file gives too few, "right end" to "deep left".
QStringList defaultPlayList();
// What Add/Edit Formations and Add/Edit Defenses write into a list file they cannot read.
QStringList defaultFormationEntries();
QStringList defaultDefenseEntries();
QStringList defaultFormations();
QStringList defaultDefenses();

// A name from a file or list of someone else's without the characters that separate the fields
// of the team file and the stat-log lines ("|~:>&@=", TAB, line breaks). Blanks and commas
// are kept.
QString cleanListName(const QString &name);

// A play name from a list file or the editor, or a player box's text: ":" ends a field of the
// stat-log line and TAB a cell of the event grid, so they go with the line breaks. Commas and
// blanks stay.
QString cleanPlayName(const QString &name);
// A formation or defense line: a whole line, commas kept; only TABs go (event grid cells).
QString cleanChoiceName(const QString &name);
// Whether a typed player name holds a character that the roster drops from an added name
// (PlayLine::cleanAddedName): "|~,:>&@=", TAB, CR or LF. Such a name is refused, not changed.
bool holdsRefusedNameCharacter(const QString &name);

// Whether an entry of the game window's player lists is a play pseudo-player: it holds "PLAY:"
// in any letter case ("play: Sweep").
bool isPlayEntry(const QString &entry);
// The play's name: the text after "PLAY:" and the one character after it, cleaned
// (cleanListName) and without commas, which end an item of a play list file; "" for an entry
// that is no play entry.
QString playNameOfEntry(const QString &entry);

// The own team's player list and the first part of its play list, from the game window's
// line-up and the other players that could be added.
struct OwnTeamLists {
    QStringList players; // "", the players of both lists, "------------", "Add Player.."
    QStringList plays;   // the play names of both lists, each once
};
OwnTeamLists ownTeamLists(const QStringList &lineup, const QStringList &addable);
// The opponent's player list while no opponent roster is loaded: "", "Opponents", "00 Player",
// then "1 Player" to "99 Player".
QStringList opponentPlayerList();
// The user's penalty names, then each of the program's five further penalties that none of them
// already equals in upper case.
QStringList penaltyList(const QStringList &userStatNames6to19);

// What was read of a list file; opened is false when it could not be opened. A file that breaks
// off keeps the items read before the failure and sets errorString.
struct ListFileRead {
    bool opened = false;
    QStringList items;
    QString errorString;
};
// formation.dat and defense.dat: one entry a line, cleaned by cleanChoiceName.
ListFileRead readChoiceListFile(const QString &path);
// livep1.pbk and livep2.pbk: items ended by a comma or a line end, blanks around them skipped,
// a double-quoted item keeping its commas; each cleaned by cleanPlayName. Any file, also one
// of someone else's (an imported ".pbk").
ListFileRead readPlaybookListFile(const QString &path);

// The lists made from what was read, or the defaults when the file could not be opened.
QStringList formationList(const ListFileRead &file); // the lines, then "Add.."
QStringList defenseList(const ListFileRead &file);   // the lines, then "Add.."
// What the opening adds to the opponent's play list, which holds `soFar` (the plays of a loaded
// opponent team file): with at most two entries, a blank entry (unless the list already begins
// with one) and the file's items, or without the file the default plays; then "Add.." when the
// file was read. With more entries, "Add.." alone or, without the file, nothing.
QStringList opponentPlayListTail(const QStringList &soFar, const ListFileRead &file);
// What follows the own team's play names from the game window (ownPlaysSoFar of them): with
// fewer than three, the file's items and "Add.." or, without the file, the default plays; with
// three or more, "Add.." alone or, without the file, nothing.
QStringList ownPlayListTail(int ownPlaysSoFar, const ListFileRead &file);

// The play list of one side in the editor: every entry but a blank first one and the "Add.."
// entries, each followed by CR LF.
QString playListEditorText(const QStringList &list);
// The lines Save As writes of a play list: the first entry only when it is not blank, then
// every other entry, the closing "Add.." included.
QStringList playListSaveLines(const QStringList &list);
// A side's play list made again from its file after an edit. Side 0: a blank entry and the
// file's items; side 1: the items, blank ones skipped while fewer than four entries stand.
// With at most two entries so far the default plays follow; "Add.." ends the list. A file that
// could not be opened counts as one without items.
QStringList rebuiltPlayList(int side, const ListFileRead &file);
