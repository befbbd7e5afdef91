#pragma once

#include <QString>
#include <QStringList>

// The opponent's team file as the worksheet's opponent lists use it: the team's name, its players
// with their uniform numbers and its named plays. The file is only read.
struct OpponentRoster {
    bool opened = false;   // the file could be opened
    bool complete = false; // it was read to its end
    QString errorString;
    bool sameAsOwnTeam = false; // the file name equals the open team's file name exactly
    QString teamName;           // line 1's first field, trimmed and cleaned; empty when not read
    // "", "Opponents", "number name" per player in the file's order, "------------", "Add Player.."
    // (the last two also after a failure).
    QStringList players;
    QStringList plays; // "", then the names of the play pseudo-players
};

// Reads the team file at `path` (a local path; its file name is compared with ownTeamFileName).
OpponentRoster readOpponentRoster(const QString &path, const QString &ownTeamFileName);
