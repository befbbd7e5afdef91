#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <array>

// Another team's team file (and its career file) as the import reads it: its player lines
// (every line after the team line and the line-up line, pseudo-players included) and one
// player's fields and career lines. The file is another user's and is read whatever it holds.
namespace OtherTeamFile {

// The import dialog's field entries; entry 9 is never set from a team file.
constexpr int EntryCount = 17;

// One entry per player line: its name (the text before the first "|", or the whole line),
// trimmed. Entry k is line k + 3.
struct PlayerList {
    QStringList names;
    FileStatus status; // the names read before a failure stay
};
PlayerList listPlayers(const QString &path);

// Player entry k of a team file: the field entries filled from line k + 3, and the career
// file's pair of lines for that line (the current season, and the earlier seasons each ended
// by "|"), both empty when the career file is missing or too short.
struct Player {
    bool found = false; // a ".tm" file holding line k + 3
    std::array<QString, EntryCount> entries;
    QString currentSeason;
    QString earlierSeasons;
    FileStatus status; // the team file could not be read
};
Player readPlayer(const QString &path, int index);

// The field entries of one team line: name (trimmed) 0; address, city, state, zip 2 to 5;
// grade, age, height, the two categories and date of birth 10 to 15; a further address part
// 16; phone 6, notes 8 (with their stored "<CF>"), position 7, uniform number 1.
std::array<QString, EntryCount> entriesOfLine(const QString &line);

} // namespace OtherTeamFile
