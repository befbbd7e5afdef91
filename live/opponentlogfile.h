#pragma once

#include "platform/filenames.h"

#include <QString>

// The opponent's stat log written as a file for the opposing team, whose game window imports it
// line by line: the log's lines as the worksheet holds them, newest first, then the game's
// starting line.

// Where the export proposes to write.
struct OpponentLogPlace {
    QString folder; // ending in "/"
    QString name;
};

// With an opponent team file: its name up to the first ".", "_vs_", `teamStem`, "_", the game
// number and ".opp", in the team file's folder (`dataFolder` when the path names no folder that
// is there). Without one: the first eight characters of `teamName`, blanks trimmed, and ".log",
// in `dataFolder`. The name keeps only plain file-name characters.
OpponentLogPlace proposedOpponentLog(const QString &opponentTeamFile, const QString &teamStem,
                                     const QString &gameNumber, const QString &teamName, const QString &dataFolder);

// Where the export at closing may write without asking: the proposed name in the folder of the
// existing team file that `opponentTeamFile` names. The path comes from the worksheet file, which
// anyone may have written, so anything else (no such file, a relative path, no ".tm") gives "".
QString silentOpponentLogPath(const QString &opponentTeamFile, const QString &teamStem, const QString &gameNumber);

// A name that could overwrite stats: one with a "." whose last character is a digit (the player
// stat files) or whose last three are "gam" in any letter case (the game list).
bool isRefusedOpponentLogName(const QString &name);

// The line the file ends with, which the logs, started empty, do not hold.
inline const QString OpponentLogStartLine = QStringLiteral("Start of Game: Score 0:0");

// The file's text: every line of `log` that is not blank, newest first, each ended by CR LF,
// then OpponentLogStartLine and CR LF (not twice when the log already ends with it). An
// empty log gives that one line.
QString opponentLogFileText(const QString &log);

// Writes opponentLogFileText(log) as the whole file, replacing any file of that name.
FileStatus writeOpponentLogFile(const QString &path, const QString &log);
