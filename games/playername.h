#pragma once

#include <QString>

struct TeamLines;

// How the game window names a roster entry, and the way back from that text to the entry.

// The uniform number of roster line `line` (what follows the third "~" of its roster
// information, as stored) and his list text: the number, a blank and his name, or his name
// alone when he has no number.
void GetNumberedPlayerName(const TeamLines &lines, int line, QString &number, QString &listText);

// The first roster line (3 to TeamLineCount) whose name, or whose list text with his number,
// equals `text`; 0 when none does.
int RosterLineOfListText(const TeamLines &lines, const QString &text);

// The first roster line whose key, trailing blanks removed, equals `key` exactly; 0 for none.
int RosterLineOfKey(const TeamLines &lines, const QString &key);
