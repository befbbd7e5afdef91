#pragma once

#include "team/gamelistfile.h"

#include <QString>
#include <QVector>
#include <optional>

// A team's won-lost record over every game of its game list. A game counts when its type holds
// "FORFEIT" in any letter case, when it has carries on record (team-total cells 0 to 3 add up
// to more than 0) or when its two scores add up to more than 0; a deleted game never counts, as
// in the reports. Of a counted game, own score above, below or equal to the opponent's is a win, a loss
// or a tie, and the scores add into the points for and against.
struct TeamRecord {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    double pointsFor = 0;
    double pointsAgainst = 0;

    // Whether the game counts towards the record.
    static bool counts(const GameListEntry &game);
    // The record of these games.
    static TeamRecord of(const QVector<GameListEntry> &games);

    // The caption of the team window's record label 1 to 5: wins, points for and against with
    // the leading blank of a number's text, losses and ties without.
    QString labelText(int label) const;
};

// The record over the game list at `path`; none when the file cannot be read or its last entry
// is cut short.
std::optional<TeamRecord> CountTeamRecord(const QString &path);
