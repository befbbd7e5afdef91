#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One game as the game window shows it after the game list loaded it: what the summaries and
// the schedule read of its header, its notes and its team-total cells, as texts unchanged.
struct ShownGame {
    enum class Side { None, Home, Away };

    QString opponent;      // txtTeam
    QString date, time;    // txtRunsGiven(1), (2)
    QString weekday;       // lblDate
    QString field;         // cmbField
    QString gameType;      // cmbGameType
    QString ourScore;      // txtRunsScored
    QString opponentScore; // txtRunsGiven(0)
    // The own club's points of quarters 1 to 4 and the two overtimes (the even boxes 4 to 14).
    std::array<QString, 6> ownPeriods;
    Side side = Side::None; // OptHomeAway(0) home, (1) away, or neither set
    QString notes;          // txtNotes, line breaks as typed
    QStringList cells;      // the 145 team-total cells, cell k at k
};

// A text as one cell of a report page row, which a TAB ends and a line break cuts off: its
// lines joined by " / " (empty ones left out) and every TAB a blank.
QString reportPageCell(const QString &text);

// The text without its leading blanks.
QString withoutLeadingBlanks(const QString &text);
