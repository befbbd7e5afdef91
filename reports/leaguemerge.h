#pragma once

#include "stats/stathead.h"
#include "stats/statorder.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One league summary file read back into plain text, every line checked before anything of
// it is merged.
struct LeagueSummaryContent {
    // Line 1 held a "|": the team and the date come from it. Else the team is the file name
    // and the date is empty.
    bool headed = false;
    QString firstLine;
    QString team;
    QString date;
    // Line 2, the team's record; empty when the file has no second line.
    bool hasRecordLine = false;
    QString recordLine;
    // Lines 3 on: the player rows, the Others row and the team totals row.
    QStringList rows;
};

// The league merge without its window: reading league summary files of other teams and
// turning them into the player rows, team totals rows and standings rows of a league report.
class LeagueMerge {
public:
    LeagueMerge() = delete;

    // The last stat code with a value cell in a summary row.
    static constexpr int LastValueCode = 260;
    // Display positions the merge reads, as the report compiler does.
    static constexpr int LastOrderPosition = 260;
    // Lines of one file beyond which it is refused: the viewer's grid holds no more rows.
    static constexpr int MaxLines = 32767 + 2;
    // Stat code 17 is never a column of a merged report.
    static constexpr int ExcludedCode = 17;

    // Reads and decodes the summary at `path` (`fileName` standing in for a missing team
    // name). False with a run-time error number for anything that cannot be merged: the
    // file's own errors (53, 75, ...), 62 for an empty file, 5 for a line that is not a list of
    // character codes 0 to 255 or is too long, 6 for a number beyond single precision, 7 for
    // too many lines. `content` is then left empty.
    static bool read(const QString &path, const QString &fileName, LeagueSummaryContent &content,
                     int &errorNumber, QString *errorText = nullptr);

    // The stat codes the merged rows show, in display order: those of positions 1 to 260
    // marked "ON".
    static QVector<int> shownCodes(const StatHead &headings, const StatOrder &order);

    // "Name" TAB "Team" TAB, then the short (abbreviated) or long heading of each shown code,
    // each followed by TAB.
    static QString headingRow(const StatHead &headings, const StatOrder &order, bool abbreviated);
    // The standings page's heading row, twelve headings each followed by TAB.
    static QString standingsHeadingRow();

    // The standings row of a decoded record line: team, year, wins, losses, ties, winning
    // percentage (".000" form, or times 1000 as a whole number when `percentFactor` is not
    // 1), points scored and given, their ratio and the averages, each followed by TAB. False
    // (error 6) when a count is beyond single precision.
    static bool standingsRow(const QString &recordLine, int percentFactor, QString &row);
    // The percent factor the rows of a standings page were written with (1 for the ".000"
    // form, 100 for the whole number), from the page's lines; 0 while it has no row yet.
    static int standingsPercentFactor(const QStringList &pageLines);

    // The merged row of a decoded summary row: its name, its team cell, then the value of each
    // shown code with its leading blank, each followed by TAB. A row whose team cell is
    // missing (the Others row written without player numbers) takes `teamCell`. False
    // (error 6) when a value is beyond single precision.
    static bool mergedRow(const QString &plainRow, const QString &teamCell, const QVector<int> &codes,
                          QString &row);
    // The name and team cells of a decoded summary row.
    static QString rowName(const QString &plainRow);
    static QString rowTeam(const QString &plainRow, const QString &teamCell);
    // The team cell a row without one gets: the record line's team, ":" and year.
    static QString teamCellOf(const QString &recordLine);
    // The record line's team and season year, as its standings row holds them.
    static void teamAndYearOf(const QString &recordLine, QString &team, QString &year);
    // The lines of a Team Totals or League Standings page without the rows whose first two
    // cells are `firstCell` and `secondCell`; the page's heading block (up to ":end:" and the
    // heading row after it) stays as it is.
    static QStringList withoutRowsOf(const QStringList &pageLines, const QString &firstCell,
                                     const QString &secondCell);
};
