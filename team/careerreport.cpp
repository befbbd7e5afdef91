/*
 * Turns career grids into the tab-separated lines of a report page; writing them out is left to
 * the caller. The page comes together when headLines is taken first, then playerLines once for
 * each player, then tailLines. The player count is the only state that changes between calls, so
 * each new page needs a fresh object.
 */
#include "team/careerreport.h"

#include "team/careertotals.h"

namespace {

const QChar Tab(QLatin1Char('\t'));

// A missing row or a short one reads as empty text, so the grid need not be padded to full width.
QString cell(const QVector<QStringList> &grid, int row, int col)
{
    if (row < 0 || row >= grid.size() || col < 0 || col >= grid[row].size())
        return QString();
    return grid[row][col];
}

} // namespace

QString CareerReport::fileName(const QString &teamStem)
{
    return teamStem + QStringLiteral(".stc");
}

CareerReport::CareerReport(const QString &title, const CareerReportOptions &options)
    : m_title(title), m_options(options)
{
}

QStringList CareerReport::headLines() const
{
    return {QStringLiteral(":next:Career"), QStringLiteral("Career"), QStringLiteral("Career Stat Report for ") + m_title,
            QStringLiteral(":end:")};
}

QStringList CareerReport::playerLines(const QString &rosterText, const QVector<QStringList> &grid)
{
    QStringList lines;
    if (m_players++ > 0)
        lines << QString();
    const bool names = m_options.allPlayers && m_options.nameOnEachLine;

    QString heading;
    for (int c = 0; c < CareerTotals::Columns; ++c) {
        QString text = cell(grid, CareerTotals::HeadingRow, c);
        // With names on, this one cell becomes two, to match the name put in front of each row's
        // cells below.
        if (c == CareerTotals::Year && m_options.allPlayers)
            text = names ? QStringLiteral("Name") + Tab + QStringLiteral("Year") : rosterText;
        heading += text + Tab;
    }
    lines << heading;

    // Bottom up: earlier seasons lie below the season in progress, oldest last.
    const int lastRow = int(grid.size()) - 1;
    // With seasons = 2 the walk starts at row 3 and prints rows 3, 2 and 1; careerTotalsOnly
    // overrides seasons.
    int first = lastRow;
    if (m_options.careerTotalsOnly)
        first = CareerTotals::CareerRow;
    else if (m_options.seasons > 0)
        first = qMin(lastRow, m_options.seasons + 1);
    for (int r = first; r >= CareerTotals::CareerRow; --r) {
        // Tested before the "Career Total" label replaces the cell, so the career row also needs
        // some text in its year cell to be printed.
        if (cell(grid, r, CareerTotals::Year).isEmpty())
            continue;
        if (r == CareerTotals::CareerRow && m_options.omitCareerTotals)
            continue;
        QString line = names ? rosterText + Tab : QString();
        for (int c = 0; c < CareerTotals::Columns; ++c) {
            const QString text = r == CareerTotals::CareerRow && c == CareerTotals::Year
                                     ? QStringLiteral("Career Total")
                                     : cell(grid, r, c).trimmed();
            line += text + Tab;
        }
        lines << line;
    }
    return lines;
}

QStringList CareerReport::tailLines()
{
    return {QStringLiteral(":KEY:"), QStringLiteral(":ENDKEY:")};
}
