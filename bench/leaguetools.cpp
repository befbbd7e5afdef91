// leaguetools [TEAMS PASSES ...]
// Times the league tools on a generated league (by default 100 teams over 5 and over 10 passes:
// 24,750 and 49,500 games): generating the round-robin schedule, and recalculating the standings
// once every game has a score. Both are shown against a floor measured in the same run: reading
// the four cells of every game that the standings read. (Filling a sheet of as many rows makes
// no steady floor: its cost is the allocator's and swings with the heap's state.) Best of three.
// Goals: both well under a second at 49,500 games, the ratios steady as the games double.
#include "planner/gamesback.h"
#include "planner/leagueschedule.h"
#include "planner/leaguestandings.h"
#include "planner/planlayouts.h"
#include "platform/memorypolicy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

const QDate Today(2026, 9, 5);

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

PlanDocument league(int teams)
{
    PlanDocument plan = layOutPlan(PlanType::League, Today);
    plan.sheet(1).setRowCount(teams + 1);
    for (int t = 1; t <= teams; ++t)
        plan.sheet(1).setCell(t, 1, QStringLiteral("Team %1").arg(t));
    return plan;
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    QList<std::pair<int, int>> sizes;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int teams = QString::fromLocal8Bit(argv[i]).toInt(), passes = QString::fromLocal8Bit(argv[i + 1]).toInt();
        if (teams < 2 || passes < 1) {
            std::fprintf(stderr, "usage: leaguetools [TEAMS PASSES ...], at least 2 teams and 1 pass\n");
            return 2;
        }
        sizes.append({teams, passes});
    }
    if (sizes.isEmpty())
        sizes = {{100, 5}, {100, 10}};

    std::printf("League tools, best of 3 runs\n");
    std::printf("%6s %7s %8s %14s %12s %11s %12s %16s\n", "teams", "passes", "games", "read cells ms", "schedule ms",
                "sched/read", "standings ms", "standings/read");
    for (const auto &[teams, passes] : sizes) {
        const PlanDocument start = league(teams);
        LeagueSchedule::ScheduleRequest request;
        request.options.schedule = {QString::number(passes), QStringLiteral("09/05/26"), QString(), QString()};

        PlanDocument scheduled;
        const double scheduleMs = bestOf3([&] {
            scheduled = start;
            return LeagueSchedule::generateSchedule(scheduled, request).outcome ==
                   LeagueSchedule::ScheduleOutcome::Written;
        });
        const PlanSheet &games = scheduled.sheet(2);
        const int rows = games.rowCount();
        // Every game scored.
        PlanDocument played = scheduled;
        for (int r = 1; r < rows; ++r) {
            played.sheet(2).setCell(r, 5, QString::number(r % 31));
            played.sheet(2).setCell(r, 7, QString::number(r % 17));
        }
        qint64 sink = 0;
        const double readMs = bestOf3([&] {
            const PlanSheet &g = played.sheet(2);
            for (int r = 1; r < g.rowCount(); ++r)
                for (const int c : {4, 5, 6, 7})
                    sink += g.cell(r, c).size();
            return true;
        });
        const double standingsMs = bestOf3([&] {
            PlanDocument plan = played;
            const auto result = LeagueStandings::recalculateStandings(plan, {Today});
            gamesBack(plan.sheet(3));
            return result.gamesPlayed == rows - 1;
        });
        if (scheduleMs < 0 || standingsMs < 0 || sink < 0) {
            std::fprintf(stderr, "leaguetools: a timed task failed at %d teams, %d passes\n", teams, passes);
            return 1;
        }
        std::printf("%6d %7d %8d %14.1f %12.1f %11.2f %12.1f %16.2f\n", teams, passes, rows - 1, readMs, scheduleMs,
                    scheduleMs / readMs, standingsMs, standingsMs / readMs);
    }
    return 0;
}
