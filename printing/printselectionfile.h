#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The choice of a multiple-player print: the players, the reports and "Squeeze Play".
struct PlayerPrintChoice {
    enum Report : int { Offensive = 0, Defensive = 1, Turnovers = 2, GameSummary = 3, ReportCount = 4 };

    // The entries chosen, in list order (player names, "TEAM").
    QStringList players;
    // Each 0 or 1.
    std::array<int, ReportCount> reports{1, 1, 1, 0};
    // A player's reports share sheets.
    bool squeezePlay = true;
};

// The team's ".sel" file in its folder: the chosen entries, one a line, then "Offensive",
// "Defensive", "Turnovers", "Squeeze Play" ("True"/"False") and "Game Summary".
struct PrintSelectionFile {
    // The team stem and ".sel".
    static QString fileName(const QString &teamStem) { return teamStem + QStringLiteral(".sel"); }

    // Reads the file into `choice`: the lines before the last five are the players, the last
    // five the options. Reading stops at a missing file, a failed read, a file of fewer than
    // five lines or a report value other than 0 or 1; what was read so far stays. False when
    // it stopped early.
    static bool read(const QString &path, PlayerPrintChoice &choice);
    // Replaces the file; false when it could not be written (the old file then stands).
    static bool write(const QString &path, const PlayerPrintChoice &choice);
};
