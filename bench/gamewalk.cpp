// gamewalk [GAMES...]
// Times the game window's walks over every game of a generated team (20 roster entries): the
// multi-game stat summary and the game schedule, run from their menu items as the user runs
// them, each selecting every game of the list in turn, which loads it into the window. The
// floor, measured in the same run: the game list read whole through its reader, as the report
// compiler reads it. Sizes 50 and 500 games unless others are given, smallest first; best of
// three runs each.
// Goal: the walks grow no more than linearly with the games: their cost per game, and its
// ratio to the floor's, stays flat from the smallest size to the largest.
#include "bench/common/benchsteps.h"
#include "bench/common/openedteam.h"
#include "bench/common/teamgenerator.h"
#include "games/frmgames.h"
#include "games/gamereports.h"
#include "live/liveservice.h"
#include "platform/memorypolicy.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/gamelistfile.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "testapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>
#include <vector>
#include <climits>

namespace {

constexpr int Players = 20;

// The generated team opened as the user opens it, and its game window.
class WalkTeam {
public:
    explicit WalkTeam(int games) : m_generator(Players, games)
    {
        m_t.prompts().setLenient(true);
        App &app = m_t.app();
        installTeamSubsystem(app);
        installGameSubsystem(app);
        installLiveSubsystem(app);
        installGameReportsSubsystem(app);
        if (!OpenGeneratedTeam(m_t, m_generator, "gamewalk"))
            return;
        app.service<GameWindowPort>()->show();
        m_games = LiveGameWindow(app);
        if (m_games && m_games->lstGames.ListCount() == games) {
            // The stat summary's page: every statistic of the filter's design state.
            StatFilterOptions(app);
            m_ok = true;
        }
    }
    bool ok() const { return m_ok; }

    // The command run from its menu item, the filter answered OK; false when it wrote no page.
    bool summary() { return run(*m_games->mnuGameTotals[1], QStringLiteral("bench.sts"), false); }
    bool schedule() { return run(*m_games->mnuPrintSchedule, QStringLiteral("bench.stg"), true); }

    QString gameListPath() const { return m_t.dataFolder() + QStringLiteral("bench.gam"); }

private:
    bool run(MenuItem &item, const QString &page, bool asksNotes)
    {
        const QString path = m_t.dataFolder() + page;
        QFile::remove(path);
        if (asksNotes)
            m_t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to include Game notes?"));
        m_t.app().record<StatFilterScript>().steps.push_back([](frmSorttype &d) { d.cmdOk.userClick(); });
        item.userClick();
        return QFile::exists(path) && m_t.prompts().unscripted().isEmpty();
    }

    TestApp m_t;
    TeamGenerator m_generator;
    frmGames *m_games = nullptr;
    bool m_ok = false;
};

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<int> sizes;
    if (!readAscendingSizes(QCoreApplication::arguments().mid(1), 2, INT_MAX, {50, 500},
                            "usage: gamewalk [GAMES...], each at least 2, smallest first", sizes))
        return 1;

    std::printf("The game window's walks over every game, %d roster entries, best of 3 runs per size; floor: the\n"
                "game list read whole (goal: the cost per game, and its ratio to the floor's, flat over the sizes)\n",
                Players);
    std::printf("%6s %12s %13s %13s %14s %14s %12s %12s\n", "games", "summary ms", "schedule ms", "floor ms",
                "summary ms/g", "schedule ms/g", "summary/fl", "schedule/fl");
    struct Row {
        double summary, schedule, floor;
    };
    std::vector<Row> rows;
    for (const int games : sizes) {
        WalkTeam team(games);
        if (!team.ok()) {
            std::fprintf(stderr, "gamewalk: the game window did not open on %d games\n", games);
            return 1;
        }
        const std::optional<double> summary = bestOfThree([&] { return team.summary(); });
        const std::optional<double> schedule = bestOfThree([&] { return team.schedule(); });
        const std::optional<double> floor = bestOfThree([&] {
            GameList list;
            return GameListFile(team.gameListPath()).read(list).ok() && list.entries.size() == games;
        });
        if (!summary || !schedule || !floor) {
            std::fprintf(stderr, "gamewalk: a walk over %d games wrote no page\n", games);
            return 1;
        }
        const Row row{*summary, *schedule, *floor};
        rows.push_back(row);
        std::printf("%6d %12.1f %13.1f %13.2f %14.3f %14.3f %12.1f %12.1f\n", games, row.summary, row.schedule,
                    row.floor, row.summary / games, row.schedule / games, row.summary / row.floor,
                    row.schedule / row.floor);
    }
    const Row &first = rows.front(), &last = rows.back();
    const double games = double(sizes.back()) / sizes.front();
    std::printf("\nGrowth from %d to %d games (x%.0f games): summary x%.2f, schedule x%.2f, floor x%.2f;\n"
                "per game: summary x%.2f, schedule x%.2f (1.00 is linear)\n",
                sizes.front(), sizes.back(), games, last.summary / first.summary, last.schedule / first.schedule,
                last.floor / first.floor, last.summary / first.summary / games, last.schedule / first.schedule / games);
    return 0;
}
