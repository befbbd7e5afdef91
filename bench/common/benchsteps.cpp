#include "bench/common/benchsteps.h"

#include "shell/shellstate.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

double elapsedMs(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

std::optional<double> bestOfThree(const std::function<bool()> &run, const std::function<void()> &prepare)
{
    std::optional<double> best;
    for (int i = 0; i < 3; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        if (!run())
            return std::nullopt;
        const double ms = elapsedMs(t);
        if (!best || ms < *best)
            best = ms;
    }
    return best;
}

bool openTeam(const QString &folder, const QString &teamFileName)
{
    TeamLines lines;
    lines.reset(TeamRecordLimit);
    if (!TeamFile::readTeamFile(folder + teamFileName, lines).ok())
        return false;
    const QString stem = teamFileName.left(teamFileName.indexOf(QLatin1Char('.')));
    for (int n = 3; n <= lines.TeamLineCount; ++n) {
        PlayerStats stats;
        if (!PlayerStatFile(PlayerStatFile::pathFor(folder, stem, lines.key(n))).read(stats))
            return false;
    }
    return true;
}
