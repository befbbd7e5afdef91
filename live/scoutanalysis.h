#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The worksheet's scouting analysis: the plays of the event grid counted by play called,
// formation, defense, distance, player, penalty, kick or return, for one team, in total or
// down by down. The window reads its controls into a ScoutInput, and shows what comes back.

// What the analysis reads: the five selectors, the entry panel's calls, the worksheet's down and
// to-go, the two teams' lists and the event grid.
struct ScoutSelection {
    // cmbPlayType(1): "Plays", "Formations", "Defense", "Players", "Distance", "Penalty", "Kicking", "Returns"
    QString reportKind;
    QString analysedTeam;       // cmbPlayType(2) text: a team name
    QString analysedTeamAbbrev; // AnalysedTeamAbbrev: the team compared with each row's Team cell
    QString rowMode;            // cmbPlayType(3): "by Down","Totals","All"
    QString downChoice;         // cmbPlayType(4)
    QString distanceChoice;     // cmbPlayType(5)
    QString formation, defense, blitz; // cmbFormation, cmbDefense, cmbBlitz texts
};
struct ScoutInput {
    ScoutSelection selection;
    // Team 0's LiveTeamName; the analysed team is team 0 when analysedTeam equals it, else team 1.
    QString ownTeamName;
    QString offenceAbbrev;      // TeamAbbrev of the team with the ball (used when analysedTeamAbbrev is empty)
    QString currentDown, currentToGo; // txtDown, txtToGo texts
    std::array<QStringList, 2> playLists;   // cmbPlay(0), cmbPlay(1) entries, each ending with "Add.."
    std::array<QStringList, 2> rosterLists; // cmbTeam(0), cmbTeam(1) entries, each ending with "Add Player.."
    QStringList formationList, defenseList; // cmbFormation, cmbDefense entries, each ending with "Add.."
    // The points of a good kicked extra point and of a run or pass one, as the score counted them
    // (the team window's values).
    int kickedPatPoints = 1;
    int runPassPatPoints = 2;
    // The event grid, row 0 the headings; empty when the grid has no rows at all.
    QList<QStringList> eventRows;
};
struct ScoutResult {
    // False when the event grid had no rows at all: the analysis grid keeps what it shows.
    bool counted = false;
    // The selector texts as the analysis leaves them (placeholders, row mode, abbreviation).
    ScoutSelection selection;
    // The OK message boxes to show, in order: a list's limit, then "Error with calculations..." at most once.
    QStringList messages;
    QList<QStringList> table;    // row 0 the 27 headings, then the data rows, 27 cells each
};

// Columns of the analysis table.
inline constexpr int ScoutColumns = 27;

// Counts the event rows under the selection into the analysis table: a row per label (or per
// label and down), then "Totals". A counter that would leave 16 bits keeps its value and the
// calculation message is shown, once a call. Rows of the grid may hold fewer cells than 20.
ScoutResult GridPlayCount(const ScoutInput &input);

// Sorts the data rows (rows 1..n-1; row 0 stays) of an analysis table by `column` as the grid's
// double click does: bubble passes on a work copy with the keys and tie-breaks of the sort.
// Largest first; the column headed "Player" lowest first; empty cells and the opponent's rows
// last. Rows with equal keys keep their order.
void sortAnalysisRows(QList<QStringList> &table, int column);
