#pragma once

#include <QString>
#include <QStringList>

// The pick lists of the worksheet's play-entry panel: players, plays, penalties, formations and
// defenses, from the game window's lists and the list files in the data folder.

// The lists used when a list file cannot be opened.
QStringList defaultLivePlays();
QStringList defaultFormations();
QStringList defaultDefenses();

// A name from a file or list of someone else's without the characters that separate the fields
// of the team file and the stat-log lines ("|~,:>&@=", TAB, line breaks). Blanks are kept.
QString cleanListName(const QString &name);

// Whether an entry of the game window's player lists is a play pseudo-player: it holds "PLAY:"
// in any letter case ("play: Sweep").
bool isPlayEntry(const QString &entry);
// The play's name: the text after "PLAY:" and the one character after it, cleaned
// (cleanListName); "" for an entry that is no play entry.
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
// formation.dat and defense.dat: one entry a line.
ListFileRead readChoiceListFile(const QString &path);
// livep1.pbk and livep2.pbk: items ended by a comma or a line end, blanks around them skipped,
// a double-quoted item keeping its commas.
ListFileRead readPlaybookListFile(const QString &path);

// The lists made from what was read, or the defaults when the file could not be opened.
QStringList formationList(const ListFileRead &file); // the lines, then "Add.."
QStringList defenseList(const ListFileRead &file);   // the lines, then "Add.."
QStringList opponentPlayList(const ListFileRead &file); // "", the items, then "Add.."
// What follows the own team's play names from the game window (ownPlaysSoFar of them): with
// fewer than three, the file's items and "Add.." or, without the file, the default plays; with
// three or more, "Add.." alone or, without the file, nothing.
QStringList ownPlayListTail(int ownPlaysSoFar, const ListFileRead &file);
