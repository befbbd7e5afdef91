// viewersort [PLAYERSxGAMES]
// Times the stat viewer's sort on the team report of a generated team (by default 4,999
// players and 10 games): the report's rows in a grid, sorted by its rushing column downwards
// and upwards, and once with a minimum column whose threshold some rows hold exactly, where
// the walk of neighbour exchanges is replayed. Also times opening the team (its team file
// and every stat file through the readers). Best of three runs, each on a fresh copy of the
// grid. Goal: a sort well under a second.
#include "bench/common/benchsteps.h"
#include "bench/common/teamgenerator.h"
#include "platform/filenames.h"
#include "platform/gridmodel.h"
#include "platform/memorypolicy.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "reports/viewersort.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

void fillGrid(GridModel &grid, const QList<QStringList> &rows)
{
    const GridModel::Quiet quiet(grid);
    grid.setRows(int(rows.size()));
    grid.setCols(int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < grid.cols() && c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

QString msText(const std::optional<double> &ms) { return ms ? QString::number(*ms, 'f', 1) : QStringLiteral("failed"); }

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication application(argc, argv);
    int players = 4999, games = 10;
    if (!readTeamSizeArgument("viewersort", QCoreApplication::arguments().mid(1), players, games))
        return 1;

    QTemporaryDir data, launch;
    if (!data.isValid() || !launch.isValid()) {
        std::fprintf(stderr, "viewersort: cannot make a temporary folder\n");
        return 1;
    }
    const QString folder = FileNames::withSlash(data.path());
    std::fprintf(stderr, "%d players x %d games: generating...\n", players, games);
    TeamGenerator generator(players, games);
    if (!generator.write(folder)) {
        std::fprintf(stderr, "viewersort: %s\n", qPrintable(generator.errorString()));
        return 1;
    }
    const std::optional<double> openMs = bestOfThree([&] { return openTeam(folder, generator.teamFileName()); });

    QList<QStringList> rows;
    if (!compileGeneratedTeamReport("viewersort", folder, launch.path(), generator, rows))
        return 1;
    // The first stat column: past the name and the uniform number.
    int column = 1;
    while (column + 1 < rows.first().size() && rows.first().value(column) == QLatin1String("#"))
        ++column;

    GridModel grid;
    auto timeSort = [&](bool ascending, int minimumColumn) {
        ViewerSortOptions sortOptions;
        sortOptions.ascendingChecked = ascending;
        if (minimumColumn > 0)
            sortOptions.minimums[0] = {minimumColumn, grid.textMatrix(rows.size() / 2, minimumColumn)};
        ViewerSort sorter;
        bool walked = false;
        const std::optional<double> ms = bestOfThree(
            [&] {
                sorter.sort(grid, column, rows.first().value(column), sortOptions);
                walked = sorter.walked();
                return true;
            },
            [&] { fillGrid(grid, rows); });
        return std::make_pair(ms, walked);
    };
    fillGrid(grid, rows);
    const auto down = timeSort(false, -1);
    const auto up = timeSort(true, -1);
    const int minimumColumn = column + 1 < grid.cols() ? column + 1 : -1;
    const auto walk = timeSort(false, minimumColumn);

    std::printf("Stat viewer sort of the team report, best of 3 runs (goal: well under 1000 ms)\n");
    std::printf("%8s %7s %6s  %-30s %10s\n", "players", "games", "rows", "sort", "ms");
    auto line = [&](const char *what, const std::optional<double> &ms) {
        std::printf("%8d %7d %6d  %-30s %10s\n", players, games, int(rows.size() - 1), what, qPrintable(msText(ms)));
    };
    line(qPrintable(QStringLiteral("by \"%1\" descending").arg(rows.first().value(column))), down.first);
    line(qPrintable(QStringLiteral("by \"%1\" ascending").arg(rows.first().value(column))), up.first);
    line(walk.second ? "with a minimum (walk replayed)" : "with a minimum", walk.first);
    std::printf("\nTeam open (team file and every stat file through the readers), best of 3 runs\n");
    std::printf("%8d %7d  %10s ms\n", players, games, qPrintable(msText(openMs)));
    return 0;
}
