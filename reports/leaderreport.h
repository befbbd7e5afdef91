#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class GridModel;

// The leader report: for every stat column of a report grid (row 0 the headings, column 0 the
// names), the best rows by that column with dense ranks and every row tied with the last place,
// as the lines of a one-page report page file. It reads the grid's texts only.
//
// Special columns, by their upper-cased headings ("*" marks a sorted heading): "AB"/"AT BAT"
// and "IP"/"INNINGS PITCHED" the minimum column, "TEAM"/"YEAR" a cell after the name,
// "SIDE"/"POSITION" a " (text)" after the name, "#" nothing, "ERA"/"EARNED RUN AVERAGE" a
// column in which low is best. None of the last three kinds gets a list. Opponents rows and
// totals rows ("Total for Team", a player's "Totals", "Total for Game", "Team Totals") never
// lead.
class LeaderReport {
public:
    struct Options {
        // Leaders per stat.
        int count = 0;
        // The report's heading, its lines separated by CR LF (a break at the end is kept).
        QString heading;
        // The check marks of minimum 1 (at bats) and 2 (innings pitched) and their texts.
        bool minimum1Checked = false;
        bool minimum2Checked = false;
        QString minimum1Text = QStringLiteral("0");
        QString minimum2Text = QStringLiteral("0");
    };

    // The count that a leader count text asks for: its leading number rounded (a half to the
    // even neighbour), at most columns - 1.
    static int leaderCount(const QString &text, int columns);

    // Builds the lines. `onColumn` is told each stat column's percentage and progress text
    // before its lists are made; `keepGoing` is asked before every leader search after the
    // first of a stat, and false stops the build. False when stopped.
    bool build(const GridModel &grid, const Options &options,
               const std::function<void(int percent, const QString &text)> &onColumn = {},
               const std::function<bool()> &keepGoing = {});

    // The report page file's lines: page marker, subject, heading, ":end:", then per stat a
    // heading line, its leader lines and an empty line.
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};
