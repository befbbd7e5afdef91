#pragma once

#include "reports/gameselection.h"
#include "stats/statvector.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The rows a report builds from the players' stat files: how a stat line is read, which roster
// entries a report takes, and the Others and team totals vectors.

// Reads a stored player game line into `game`: the two position fields are skipped, cell 0 goes
// to code 199 and cells 1 to 144 to codes 1 to 144; anything after cell 144 is ignored. Returns
// false when the line holds fewer cells (the missing codes stay as they were, 0 after a clear).
bool ReadGameCells(QStringView line, StatVector &game);
// The same, from the line's bytes as stored.
bool ReadGameCells(QByteArrayView line, StatVector &game);
// The same, with `steady` set to whether every cell read is steady (see unsteadyFigure).
bool ReadGameCells(QByteArrayView line, StatVector &game, bool &steady);

// The number a text begins with, as the stat files hold them; the common plain forms are read
// without building a string.
double CellNumber(QStringView text);

// Combines one player's totals into a group or team vector: codes 1 to 199 by the longest,
// shortest and sum rules, codes 259 and 260 summed.
void GatherStats(StatVector &into, const StatVector &player);

// A roster entry's position and uniform number from its roster field (phone ~ notes ~ position
// ~ number), and the text after the first two fields, which the coach test reads.
struct RosterSplit {
    QString rest;
    QString position;
    QString number;
};
RosterSplit SplitRosterInfo(const QString &rosterInfo);

// How a team report treats a roster entry by its display name.
enum class EntryKind { Player, Opponents, Play };
EntryKind EntryKindOf(const QString &displayName);

// Whether a position marks a player as cut or traded.
bool IsCutOrTraded(const QString &position);
// Whether the text after the roster field's first two parts marks a coach.
bool IsCoach(const QString &rosterRest);

// The Others row of a team report: the merged totals of the grouped cut and traded players.
class OthersGroup {
public:
    void clear();
    // Merges a grouped player's totals. His games count (code 258) is added too, so the row's
    // per-game figures divide by the games the group's players played.
    void add(const StatVector &playerTotal);
    bool isSet() const { return m_set; }
    // Derives codes 200 to 257 from the merged codes.
    void complete(int percentFactor, bool halfAssistedTackle);
    const StatVector &totals() const { return m_totals; }

private:
    StatVector m_totals{};
    bool m_set = false;
};

// Completes a page's team totals: the games count is the report's games with a result, and
// codes 200 to 257 are derived from the gathered codes.
void CompleteTeamTotals(StatVector &teamTotal, const ReportRecord &record, int percentFactor,
                        bool halfAssistedTackle);

// The name cell of a game row: the game number text trimmed and right-aligned in three
// characters (its last three when longer), a blank and the game's label.
QString GameRowLabel(const QString &gameNumberText, const QString &gameLabel);
