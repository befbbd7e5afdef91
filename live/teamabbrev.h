#pragma once

#include <QString>

// A team's short name as the worksheet's play texts, spot labels and event grid use it: at most
// three characters, none of which the log lines use as separators (">", "#", ":", "|", TAB,
// line breaks).
QString cleanTeamAbbrev(const QString &text);
