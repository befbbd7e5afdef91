// plannersort [ROWS ...]
// Times the planner's files and sort on generated team schedules (by default 2,500 and 5,000 rows
// on the Game sheet): loading the plan file, and sorting the sheet by its "#", "Location",
// "Time" and "Date" columns, each against merely reading the file's lines; and the date column by
// the neighbour-exchange walk itself ("walk"), whose order the date sort gives in one step. Best
// of three runs; every sort starts from the loaded order.
// Goals: loading and each sort well under a second at 5,000 rows, growing no faster than the
// rows. The walk's passes grow with the square of the rows on shuffled dates; it runs only for
// date columns whose exchanges follow no one order.
#include "planner/planlayouts.h"
#include "planner/plannerfile.h"
#include "planner/plansort.h"
#include "planner/plantimes.h"
#include "platform/memorypolicy.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

const QDate Today(2026, 9, 5);

// A team schedule whose Game sheet holds `rows` games in shuffled order, written by the planner's
// own writer.
bool generate(const QString &path, int rows)
{
    PlanDocument plan = layOutPlan(PlanType::TeamSchedule, Today);
    PlanSheet &games = plan.sheet(1);
    games.setRowCount(rows + 1);
    QRandomGenerator random(20260905u + quint32(rows));
    const QStringList places{"North Field", "South Field", "Memorial Stadium", "Riverside Park", "Eastside High"};
    const QStringList teams{"Eagles", "Hawks", "Owls", "Falcons", "Ravens", "Condors", "Kites", "Larks"};
    for (int r = 1; r <= rows; ++r) {
        const QDate date = Today.addDays(random.bounded(3650) - 1825);
        games.setCell(r, 0, QString::number(r));
        games.setCell(r, 1, PlanTimes::dateText(date));
        games.setCell(r, 2, PlanTimes::weekdayName(date));
        games.setCell(r, 3, PlanTimes::clockText(random.bounded(24 * 4) * 15));
        games.setCell(r, 4, places[random.bounded(places.size())] + QLatin1Char(' ') + QString::number(r % 97));
        games.setCell(r, 5, teams[random.bounded(teams.size())]);
        games.setCell(r, 6, teams[random.bounded(teams.size())]);
        games.setCell(r, 7, QStringLiteral("Game %1").arg(random.bounded(1000)));
    }
    return writePlannerFile(path, plan).ok();
}

double bestOf3(const std::function<bool()> &task)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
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

// The last one sorts the date column by the neighbour-exchange walk itself, whose order the
// date sort gives in one step.
constexpr int SortCount = 5;
const char *const SortNames[SortCount] = {"#", "Location", "Time", "Date", "walk"};
const int SortColumns[SortCount] = {0, 4, 3, 1, 1};

struct Row {
    int rows = 0;
    qint64 bytes = 0;
    double readMs = 0, loadMs = 0;
    double sortMs[SortCount] = {};
};

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int rows = QString::fromLocal8Bit(argv[i]).toInt();
        if (rows < 1) {
            std::fprintf(stderr, "usage: plannersort [ROWS...], each at least 1, smallest first\n");
            return 2;
        }
        sizes.append(rows);
    }
    if (sizes.isEmpty())
        sizes = {2500, 5000};

    QTemporaryDir dir;
    std::printf("Team schedules, best of 3 runs; floor: the plan file's lines read whole\n");
    std::printf("%7s %9s %9s %9s", "rows", "bytes", "read ms", "load ms");
    for (const char *name : SortNames)
        std::printf(" %9s", (QByteArray(name) + " ms").constData());
    std::printf(" %10s", "load/read");
    for (const char *name : SortNames)
        std::printf(" %10s", (QByteArray(name) + "/read").constData());
    std::printf("\n");

    QList<Row> table;
    for (const int rows : sizes) {
        Row row;
        row.rows = rows;
        const QString path = dir.filePath(QStringLiteral("games%1.pln").arg(rows));
        if (!generate(path, rows)) {
            std::fprintf(stderr, "plannersort: could not write %s\n", qPrintable(path));
            return 1;
        }
        row.bytes = QFileInfo(path).size();
        row.readMs = bestOf3([&] {
            QStringList lines;
            TextFileReader reader;
            return reader.readAll(path, lines);
        });
        const PlanDocument shown = layOutPlan(PlanType::Practice, Today);
        PlannerFileRead loaded;
        row.loadMs = bestOf3([&] {
            loaded = readPlannerFile(path, shown, Today);
            return loaded.status.ok() && loaded.plan.sheet(1).rowCount() == rows + 1;
        });
        for (int s = 0; s < SortCount; ++s) {
            row.sortMs[s] = bestOf3([&] {
                PlanSheet sheet = loaded.plan.sheet(1);
                PlanSort::SortRequest request;
                request.column = SortColumns[s];
                request.descending = s % 2 == 1;
                request.walk = s == SortCount - 1;
                PlanSort::sortSheet(sheet, request);
                return sheet.rowCount() == rows + 1;
            });
        }
        if (row.readMs < 0 || row.loadMs < 0) {
            std::fprintf(stderr, "plannersort: a timed task failed on %d rows\n", rows);
            return 1;
        }
        std::printf("%7d %9lld %9.2f %9.2f", rows, row.bytes, row.readMs, row.loadMs);
        for (const double ms : row.sortMs)
            std::printf(" %9.2f", ms);
        std::printf(" %10.2f", row.loadMs / row.readMs);
        for (const double ms : row.sortMs)
            std::printf(" %10.2f", ms / row.readMs);
        std::printf("\n");
        table.append(row);
    }
    if (table.size() >= 2) {
        const Row &a = table.first(), &b = table.last();
        std::printf("\nGrowth from %d to %d rows (x%.1f rows): read x%.2f, load x%.2f", a.rows, b.rows,
                    double(b.rows) / a.rows, b.readMs / a.readMs, b.loadMs / a.loadMs);
        for (int s = 0; s < SortCount; ++s)
            std::printf(", %s x%.2f", SortNames[s], b.sortMs[s] / a.sortMs[s]);
        std::printf("\n");
    }
    return 0;
}
