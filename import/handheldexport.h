#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <array>

// The files the handheld scoring product's converter leaves in its export folder: the team list
// teams.lst, one game list games.lst for all teams, and one file per game. Every file is looked
// for in the export folder by its bare name, in any letter case; a name read from games.lst
// never leads out of that folder. The files come from outside and are read whatever they hold.
namespace HandheldExport {

// import.inf in the current folder: four lines, of which only the third, the export folder
// (ending in "/"), means anything here; the others are carried over as they were read. In UTF-8
// behind its byte-order mark when a line holds letters Windows-1252 lacks.
constexpr const char *ImportSettingsName = "import.inf";
struct ImportSettings {
    std::array<QString, 4> lines;
    int linesRead = 0; // the lines not read stay empty
};
ImportSettings readImportSettings(const QString &currentFolder);
// Writes the four lines anew, whole or not at all.
FileStatus writeImportSettings(const QString &currentFolder, const ImportSettings &settings);

// The team list's item that stands for no team.
constexpr const char *NoTeamItem = "Select Current Team";

// The export file `name` (its last path part only) in `exportFolder`; empty when that part is
// no plain file name.
QString exportFilePath(const QString &exportFolder, const QString &name);

// teams.lst: each line trimmed, in file order.
struct TeamList {
    QStringList teams;
    FileStatus status;
};
TeamList readTeamList(const QString &exportFolder);

// games.lst read for one team: one item per game line whose team field (before the first "|",
// trimmed) is `team` trimmed, exactly: "vs " + opponent trimmed + ": " + the rest of the line
// after the opponent + "|" + the line's number in the file (counting every line) with its
// leading blank. No items for the no-team item.
struct GameList {
    QStringList items;
    FileStatus status; // the items read before a failure stay
};
GameList readGameList(const QString &exportFolder, const QString &team);

// A game list item split into the frame's game-information fields.
struct GameInfo {
    QString opponent;  // field 0
    QString field1;    // field 1
    QString field2;    // field 2
    QString gameFile;  // field 5: the game file's name
    QString field7;    // field 7
    QString status;    // the import status, "Y" or "N" as stored; field 7 for a six-field line
    QString field6;    // field 6: the game's line number in games.lst
    // Field 3: "Imported" for "Y", "Not Imported" for "N"; empty for any other status, which
    // leaves the field as it was.
    QString importedText() const;
};
GameInfo splitGameItem(const QString &item);

// One game file's roster: "name|number" items, trimmed. Players after the home section are
// counted from 52, those after the visiting section from 1; the keys of the two sections,
// compared exactly with `team`, decide which count is listed (below 50 or above 50).
struct Roster {
    QStringList players;
    bool oldFormat = false;   // the first line's number is 4
    bool wrongFormat = false; // the first line does not begin with a quote and "V"
    // The file could not be opened, or ended inside a team section; the players found before
    // stay.
    FileStatus status;
};
Roster readRoster(const QString &exportFolder, const QString &gameFileName, const QString &team);

// A player value of the game file, "name|middle|number", as its roster item.
QString rosterItem(const QString &playerValue);

} // namespace HandheldExport
