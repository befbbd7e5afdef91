#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What the print-selection dialog chose for a career report.
struct CareerReportOptions {
    bool allPlayers = false;
    // Each line starts with the player's name (all players only).
    bool nameOnEachLine = false;
    // How many rows below the career row to print: the season in progress and the k - 1 rows
    // under it; 0 prints them all.
    int seasons = 0;
    bool careerTotalsOnly = false;
    bool omitCareerTotals = false;
};

// The career report as a report page: one page captioned "Career", its heading block, then
// for each player a heading line and his season rows from the oldest to the newest with the
// career totals last, and an empty legend. A player's rows are his career grid's cell texts
// as CareerTotals numbers them (row 0 the headings, row 1 the career totals, row 2 the
// season in progress, then earlier seasons newest first).
class CareerReport {
public:
    // The name of the report file: the team's stem and ".stc".
    static QString fileName(const QString &teamStem);

    // `title` is what follows "Career Stat Report for ": the team's name for all players,
    // the player's roster text for one.
    CareerReport(const QString &title, const CareerReportOptions &options);

    // The lines up to and with ":end:".
    QStringList headLines() const;
    // One player's lines: an empty line first unless he is the first player, his heading line,
    // then the rows chosen by the options. Rows without a year are left out.
    QStringList playerLines(const QString &rosterText, const QVector<QStringList> &grid);
    // The legend that ends the page.
    static QStringList tailLines();

private:
    QString m_title;
    CareerReportOptions m_options;
    int m_players = 0;
};
