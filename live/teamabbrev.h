#pragma once

#include <QString>

// A team's short name as the worksheet's play texts, spot labels and event grid use it: at most
// three characters, none of which the log lines use as separators (">", "#", ":", "|", TAB,
// line breaks).
QString cleanTeamAbbrev(const QString &text);

// The short name made from `name` for a team whose opponent already goes by `taken`: the usual
// three characters, unless they are the same ("Riverside Hawks" and "Riverton" both begin
// "Riv"), since the plays of both would then be filed under one team. Then the initials of a
// name of several words ("River City": "RC"), or the first two characters and a "2".
QString distinctTeamAbbrev(const QString &name, const QString &taken);
