// plannertable [ROWS ...]
// Times the planner's Table commands on the grid, as the window runs them, on generated team
// schedules (by default 2,500 and 5,000 rows on the current sheet): putting the sheet into the grid
// ("load"), fitting the columns to their texts ("fit", as the file loader does after loading),
// and sorting by the "#", "Location", "Time" and "Date" columns through the sort command (grid
// hidden, progress box shown, rows renumbered, the editor placed). The floor, measured in the same
// run: the grid's cells read once into a sheet. Best of three runs; every sort starts from the
// generated order.
// Goals: load and each sort well under a second at 5,000 rows, growing no faster than the rows.
#include "bench/common/benchsteps.h"
#include "planner/plangrid.h"
#include "planner/planlayouts.h"
#include "planner/plannertable.h"
#include "planner/plantimes.h"
#include "platform/memorypolicy.h"
#include "tests/planner/hostfixture.h"
#include "testapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>

namespace {

const QDate Today(2026, 9, 5);

// A team schedule's Game sheet of `rows` games in shuffled order.
PlanSheet generate(int rows)
{
    PlanSheet games = layOutPlan(PlanType::TeamSchedule, Today).sheet(1);
    games.setRowCount(rows + 1);
    QRandomGenerator random(20260905u + quint32(rows));
    const QStringList places{"North Field", "South Field", "Memorial Stadium", "Riverside Park", "Eastside High"};
    const QStringList teams{"Eagles", "Hawks", "Owls", "Falcons", "Ravens", "Condors", "Kites", "Larks"};
    for (int r = 1; r <= rows; ++r) {
        const QDate date = Today.addDays(random.bounded(3650) - 1825);
        games.setCell(r, 0, QString::number(random.bounded(rows) + 1));
        games.setCell(r, 1, PlanTimes::dateText(date));
        games.setCell(r, 2, PlanTimes::weekdayName(date));
        games.setCell(r, 3, PlanTimes::clockText(random.bounded(24 * 4) * 15));
        games.setCell(r, 4, places[random.bounded(places.size())] + QLatin1Char(' ') + QString::number(r % 97));
        games.setCell(r, 5, teams[random.bounded(teams.size())]);
        games.setCell(r, 6, teams[random.bounded(teams.size())]);
        games.setCell(r, 7, QStringLiteral("Game %1").arg(random.bounded(1000)));
    }
    return games;
}

// Best of three; `before` runs untimed ahead of each run.
double bestOf3(const std::function<void()> &before, const std::function<bool()> &task)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        if (!task())
            return -1;
        const double ms = timer.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

constexpr int SortCount = 4;
const char *const SortNames[SortCount] = {"#", "Location", "Time", "Date"};
const int SortColumns[SortCount] = {0, 4, 3, 1};

struct Row {
    int rows = 0;
    double floorMs = 0, loadMs = 0, fitMs = 0;
    double sortMs[SortCount] = {};
};

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<int> sizes;
    if (!readAscendingSizes(QCoreApplication::arguments().mid(1), 1, GridModel::MaxRows - 1, {2500, 5000},
                            "usage: plannertable [ROWS...], each 1 to 32766, smallest first", sizes))
        return 2;

    std::printf("The Table commands on a team schedule's grid, best of 3 runs; floor: the grid's cells read once\n");
    std::printf("%7s %9s %9s %9s", "rows", "floor ms", "load ms", "fit ms");
    for (const char *name : SortNames)
        std::printf(" %9s", (QByteArray(name) + " ms").constData());
    std::printf(" %10s %10s", "load/fl", "fit/fl");
    for (const char *name : SortNames)
        std::printf(" %10s", (QByteArray(name) + "/fl").constData());
    std::printf("\n");

    QList<Row> table;
    for (const int rows : sizes) {
        TestApp t;
        TestPlannerHost host(t.app());
        PlannerTableCommands commands(host);
        GridModel &grid = host.grid(1);
        const PlanSheet sheet = generate(rows);
        const auto load = [&] {
            PlanGrid::loadGrid(grid, sheet);
            grid.setFixedRows(1);
        };

        Row row;
        row.rows = rows;
        row.loadMs = bestOf3([&] { grid.setRows(1); }, [&] {
            load();
            return grid.rows() == rows + 1;
        });
        row.floorMs = bestOf3(nullptr, [&] { return PlanGrid::sheetFromGrid(grid).rowCount() == rows + 1; });
        row.fitMs = bestOf3(load, [&] {
            commands.AutoSizeColumns();
            return grid.colWidth(4) > 300;
        });
        for (int s = 0; s < SortCount; ++s) {
            host.sortAscending = s % 2 == 0;
            host.sortDescending = !host.sortAscending;
            row.sortMs[s] = bestOf3(
                [&] {
                    load();
                    grid.setRow(1);
                    grid.setCol(SortColumns[s]);
                },
                [&] {
                    commands.StatGrid_DblClick();
                    return grid.rows() == rows + 1 && grid.textMatrix(1, 0) == QLatin1String("1");
                });
        }
        if (row.floorMs <= 0 || row.loadMs < 0 || row.fitMs < 0) {
            std::fprintf(stderr, "plannertable: a timed task failed on %d rows\n", rows);
            return 1;
        }
        std::printf("%7d %9.2f %9.2f %9.2f", rows, row.floorMs, row.loadMs, row.fitMs);
        for (const double ms : row.sortMs)
            std::printf(" %9.2f", ms);
        std::printf(" %10.2f %10.2f", row.loadMs / row.floorMs, row.fitMs / row.floorMs);
        for (const double ms : row.sortMs)
            std::printf(" %10.2f", ms / row.floorMs);
        std::printf("\n");
        table.append(row);
    }
    if (table.size() >= 2) {
        const Row &a = table.first(), &b = table.last();
        std::printf("\nGrowth from %d to %d rows (x%.1f rows): floor x%.2f, load x%.2f, fit x%.2f", a.rows, b.rows,
                    double(b.rows) / a.rows, b.floorMs / a.floorMs, b.loadMs / a.loadMs, b.fitMs / a.fitMs);
        for (int s = 0; s < SortCount; ++s)
            std::printf(", %s x%.2f", SortNames[s], b.sortMs[s] / a.sortMs[s]);
        std::printf("\n");
    }
    return 0;
}
