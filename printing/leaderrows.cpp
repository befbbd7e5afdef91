/*
 * Turns the leader count into the last grid row to print, and asks the user only when players tie
 * at the cutoff. Row 0 holds the headings, so a count of players is also the row index of the last
 * one. The count is capped to the grid first, then the rows below it are scanned for equal values.
 */
#include "printing/leaderrows.h"

#include "platform/asker.h"
#include "platform/gridmodel.h"
#include "platform/numtext.h"

std::optional<int> LeaderLastRow(GridModel &grid, const QString &leaderCount, Asker &asker,
                                 const std::function<void(const QString &)> &status)
{
    const int lastGridRow = grid.rows() - 1;
    if (leaderCount.trimmed() == QLatin1String("All")) {
        asker.msgBox(QStringLiteral("To Set the number of players to print in the leader report use the <File><Page "
                                    "Setup Command>.\r\rAll players is currently selected"));
        return lastGridRow;
    }
    const int count = storedInt(NumText::roundHalfEven(NumText::Val(leaderCount)));
    int lastRow = 0;
    if (lastGridRow < count) {
        lastRow = lastGridRow;
        status(QStringLiteral("Leader rows are greater that number of rows in the report.  Printing Report"));
    } else {
        lastRow = count;
        status(QStringLiteral("Printing a leader report for the top ") + NumText::Str(count) +
               QStringLiteral(" Players"));
    }
    const int column = grid.selStartCol();
    const QString heading = grid.textMatrix(0, column);
    const double tieValue = NumText::Val(grid.textMatrix(lastRow, column));
    int readRow = lastRow;
    int extended = lastRow;
    // The scan ends at the first different value, so only ties directly below the cutoff count.
    // With a count of 10 and equal values in rows 10 to 12, row 13 stops it: extended is 12 and
    // readRow 13.
    for (int r = lastRow + 1; r <= lastGridRow; ++r) {
        readRow = r;
        if (NumText::Val(grid.textMatrix(r, column)) != tieValue)
            break;
        ++extended;
    }
    {
        // The current cell moves before the question is asked, so it stays moved whatever the
        // answer.
        const GridModel::Quiet quiet(grid);
        grid.setCol(column);
        grid.setRow(readRow);
    }
    if (extended == lastRow)
        return lastRow;
    const int answer = asker.msgBox(QStringLiteral("Ok to temporarly increase the leader report range from ") +
                                        NumText::CStr(lastRow) + QStringLiteral(" to ") + NumText::CStr(extended) +
                                        QStringLiteral(" due to players with identical stats for ") + heading +
                                        QStringLiteral("\r\rNote: the highlighted column is used for stat comparison"),
                                    Mb::YesNoCancel, QStringLiteral("Matching Stats Found"));
    if (answer == Answer::Yes)
        return extended;
    if (answer == Answer::No)
        return lastRow;
    // Cancel must stay distinct from No, which still returns a row.
    return std::nullopt;
}
