#include "team/frmteamsopen.h"

#include "platform/gridmodel.h"
#include "shell/app.h"
#include "team/teamstate.h"

// The career grid of the Roster tab, its totals and the career report.

void frmTeamsOpen::buildCareer()
{
}

void frmTeamsOpen::fillCareerGrid(int line)
{
    const TeamLines &lines = m_team.lines;
    GridModel &grid = StatGrid.model();
    GridModel::Quiet quiet(grid);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(3);
    for (int c = 0; c < grid.cols(); ++c)
        grid.setTextMatrix(2, c, QString());
    const QString current = line >= 0 && line < lines.CareerLines[1].size() ? lines.CareerLines[1][line] : QString();
    const QStringList cells = current.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < grid.cols(); ++c)
        grid.setTextMatrix(2, c, cells[c]);
    QString earlier = line >= 0 && line < lines.CareerLines[2].size() ? lines.CareerLines[2][line] : QString();
    qsizetype end;
    while ((end = earlier.indexOf(QLatin1Char('|'))) >= 0) {
        grid.addItem(earlier.left(end));
        earlier = earlier.mid(end + 1);
    }
    grid.addItem(QString());
    grid.setFixedRows(3);
    grid.setFixedCols(0);
    grid.setRow(grid.rows() - 1);
    grid.setCol(0);
    grid.select(grid.rows() - 1, 0, grid.rows() - 1, 0);
}

void frmTeamsOpen::ComputeCareerTotals()
{
    // The career totals and averages come with the career grid's tools.
}
