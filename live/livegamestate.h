#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The game situation of one game's live worksheet and both teams' running totals, in the text
// forms the worksheet shows and stores. Team 0 is the open team, team 1 the opponent.
// Column 0 shows the team with the ball, column 1 the other; OffenceSide names the team in column 0.
// The comments give the member's line in the worksheet file.
struct LiveGameState {
    QString offenceSide = "0";                     // line 1
    std::array<QString, 2> teamName;               // by column (lines 2, 9; read and ignored)
    std::array<QString, 2> quarterback;            // by TEAM (lines 3, 10)
    std::array<QString, 2> possessions{"0", "0"}, firstDowns{"0", "0"}, score{"0", "0"}, plays{"0", "0"},
        possessionTime{"0", "0"};                  // by column (lines 4-8, 11-15)
    QString down = "1", toGo = "10", gameClock, driveStartClock, ballFrom = "35 L", ballTo = "20 R",
            quarter = "1", opponentTeamFile;       // lines 16-23
    std::array<QString, 10> pointsByPeriod{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}; // lines 24-33
    std::array<QString, 2> turnovers{"0", "0"};     // lines 34, 35 (by column)
    QString videoFile = "Open Video File";         // line 36
    bool firstDirectionDown = false;               // line 37 "True"/"False": grpDirection(0) (attack left) down
    std::array<QString, 2> teamAbbrev{"HT", "Opp"}; // lines 38, 39 (by column)
    QString drivePlays = "0", driveYards = "0", driveTime = "0", driveCarriedTime = "0:0"; // lines 40-43
    std::array<QString, 2> timeOuts{"3", "3"};      // lines 44, 45 (by column)
    // [0] team 0 unposted, [1] team 1, [2] team 0 posted; CR LF between lines, newest first.
    std::array<QString, 3> logs;
    // Row 0 the heading row, then one event row per row, as cells.
    std::vector<QStringList> eventGrid;

    bool operator==(const LiveGameState &) const = default;
};

// Columns of the event grid.
inline constexpr int EventGridColumns = 20;

// The team shown in column 0: 0 while OffenceSide is "0", else 1.
int offenceTeam(const LiveGameState &state);
// The column (0 or 1) that shows the team (0 or 1).
int columnOfTeam(const LiveGameState &state, int team);
// The team (0 or 1) shown in the column (0 or 1).
int teamInColumn(const LiveGameState &state, int column);

// The 20 titles of the event grid's heading row, from "#" to "Pos".
QStringList eventGridTitles();
