/*
 * Times steps for the benchmarks and does the work they share: opening a team, compiling a
 * generated team's report and reading size arguments. The two timing functions take a callable
 * that returns false on failure, and one failed run makes the whole measurement nullopt. The other
 * functions answer with a bool and fill their results through references.
 */
#include "bench/common/benchsteps.h"

#include "bench/common/teamgenerator.h"
#include "platform/filenames.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "reports/reportpagefile.h"
#include "shell/shellstate.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <algorithm>
#include <QRegularExpression>
#include <cstdio>

// Counting in nanoseconds keeps the fraction: 1,250,000 ns give 1.25 ms.
double elapsedMs(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

std::optional<double> bestOfThree(const std::function<bool()> &run, const std::function<void()> &prepare)
{
    std::optional<double> best;
    for (int i = 0; i < 3; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        // A failure also throws away the times of earlier good runs.
        if (!run())
            return std::nullopt;
        const double ms = elapsedMs(t);
        if (!best || ms < *best)
            best = ms;
    }
    return best;
}

std::optional<double> bestWithin(const std::function<bool()> &run, double budgetMs, int most)
{
    std::optional<double> best;
    double spent = 0;
    // The floor of three holds even when `most` is smaller, and the budget is checked between
    // runs, so no run is cut short. With 250 ms and at most 25 runs, a 60 ms step runs five times
    // (240 ms are spent after four) and a 2 ms step runs 25 times.
    for (int i = 0; i < std::max(3, most) && (i < 3 || spent < budgetMs); ++i) {
        QElapsedTimer t;
        t.start();
        if (!run())
            return std::nullopt;
        const double ms = elapsedMs(t);
        spent += ms;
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
    // The stem ends at the first dot, so "bench.tm" gives "bench"; without a dot, left(-1) returns
    // the whole name.
    const QString stem = teamFileName.left(teamFileName.indexOf(QLatin1Char('.')));
    for (int n = 3; n <= lines.TeamLineCount; ++n) {
        PlayerStats stats;
        if (!PlayerStatFile(PlayerStatFile::pathFor(folder, stem, lines.key(n))).read(stats))
            return false;
    }
    return true;
}

bool compileGeneratedTeamReport(const char *who, const QString &folder, const QString &launchFolder,
                                const TeamGenerator &generator, QList<QStringList> &rows)
{
    TeamLines lines;
    lines.reset(TeamRecordLimit);
    if (!TeamFile::readTeamFile(folder + generator.teamFileName(), lines).ok()) {
        std::fprintf(stderr, "%s: cannot read the generated team\n", who);
        return false;
    }
    CompileRequest request;
    request.dataFolder = folder;
    request.teamFileName = generator.teamFileName();
    request.launchFolder = FileNames::withSlash(launchFolder);
    // The request keeps pointers to `lines` and `options`, so both locals must last through the
    // compile.
    request.lines = &lines;
    request.kickedPatPoints = lines.PlayerAddressInfo.at(1);
    request.runPassPatPoints = lines.PlayerAddressInfo.at(2);
    request.today = TeamGenerator::editDate();
    // Every roster entry gets its row, played or not.
    ReportOptions options;
    options.setFlag(ReportOptions::HideZero, 0);
    options.setFlag(ReportOptions::GroupCut, 0);
    request.options = &options;
    std::fprintf(stderr, "  compiling the team report...\n");
    const CompileResult result = CompileReport(request, QStringLiteral("TEAM"), QStringLiteral("reg"));
    ReportPages pages;
    ReportPageFile file;
    // The report counts as made only when it reads back with the heading row and at least one
    // entry row.
    if (!result.written || !file.read(result.path, pages) || pages.pages.isEmpty() ||
        pages.pages.first().rows.size() < 2) {
        std::fprintf(stderr, "%s: the team report could not be made\n", who);
        return false;
    }
    rows = pages.pages.first().rows;
    return true;
}

bool readTeamSizeArgument(const char *who, const QStringList &args, int &players, int &games)
{
    if (args.isEmpty())
        return true;
    // Anchored at both ends: "40x12" gives 40 players and 12 games, while "40x12a" is refused.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(args.first());
    if (args.size() > 1 || !m.hasMatch()) {
        std::fprintf(stderr, "usage: %s [PLAYERSxGAMES]\n", who);
        return false;
    }
    players = m.captured(1).toInt();
    games = m.captured(2).toInt();
    return true;
}

bool readAscendingSizes(const QStringList &args, int least, int most, const std::vector<int> &defaults,
                        const char *usage, std::vector<int> &sizes)
{
    sizes.clear();
    for (const QString &arg : args) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        // Equal sizes are refused too, so 10 40 40 fails at the third. `sizes` then still holds
        // the ones accepted before it.
        if (!ok || size < least || size > most || (!sizes.empty() && size <= sizes.back())) {
            std::fprintf(stderr, "%s\n", usage);
            return false;
        }
        sizes.push_back(size);
    }
    if (sizes.empty())
        sizes = defaults;
    return true;
}
