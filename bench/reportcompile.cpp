// reportcompile [--only=ALL,TEAM,LEAGUE,OPEN] [PLAYERSxGAMES ...]
// Times the report compiler on generated teams (by default 100, 1,000 and 4,999 players with
// 10 and 50 games each): the "ALL" and "TEAM" reports and the league summary, each against
// merely reading the bytes of the files the compile reads, and opening the team (its team file
// and every stat file through the readers) against reading their bytes. Each timed over at least
// three runs and up to a quarter second (at most 25 runs), the best run kept: a small team's
// compile of a few milliseconds is otherwise at the mercy of whatever else the machine runs. A
// compile's runs take turns with runs of its raw read, so that both meet the same machine.
// Goals: a compile within 3 times the raw read, and time growing no faster than the data.
#include "bench/common/benchsteps.h"
#include "bench/common/teamgenerator.h"
#include "platform/filenames.h"
#include "platform/memorypolicy.h"
#include "reports/reportcompiler.h"
#include "reports/reportoptions.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

struct Size {
    int players;
    int games;
};

// One timed task of one size; nullopt when it failed or was not asked for.
struct Figure {
    std::optional<double> ms;
    bool skipped = false;
    double floorMs = 0;
    qint64 bytes = 0;
};

struct Row {
    Size size;
    double generateMs = 0;
    Figure all, team, league, open;
};

// Every byte of the files, the floor a reader of them cannot beat.
bool readBytes(const QStringList &paths, qint64 &total)
{
    total = 0;
    for (const QString &path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        total += f.readAll().size();
    }
    return true;
}

Figure rawRead(const QStringList &paths)
{
    Figure f;
    qint64 bytes = 0;
    f.ms = bestWithin([&] { return readBytes(paths, bytes); });
    f.bytes = bytes;
    return f;
}

// A compile and the raw read of its files, timed in turn, each the best of its runs: the two
// see the same machine, so a moment of load elsewhere does not fall on one of them alone.
// At least three pairs, more while the compiles have taken less than a quarter second, at
// most 25.
Figure compile(const CompileRequest &base, const QString &subject, const QString &mode, const QStringList &paths)
{
    Figure f;
    std::optional<double> floorMs;
    double spent = 0;
    for (int i = 0; i < 25 && (i < 3 || spent < 250); ++i) {
        QElapsedTimer t;
        t.start();
        qint64 bytes = 0;
        if (!readBytes(paths, bytes))
            return f;
        const double readMs = elapsedMs(t);
        f.bytes = bytes;
        floorMs = floorMs ? std::min(*floorMs, readMs) : readMs;
        t.restart();
        ReportOptions options;
        CompileRequest request = base;
        request.options = &options;
        if (!CompileReport(request, subject, mode).written) {
            f.ms.reset();
            return f;
        }
        const double ms = elapsedMs(t);
        spent += ms;
        f.ms = f.ms ? std::min(*f.ms, ms) : ms;
    }
    f.floorMs = floorMs.value_or(0);
    return f;
}

QString msText(const Figure &f)
{
    return f.ms ? QString::number(*f.ms, 'f', 1) : f.skipped ? QStringLiteral("-") : QStringLiteral("failed");
}

QString ratioText(const Figure &f)
{
    if (!f.ms || f.floorMs <= 0)
        return QStringLiteral("-");
    return QString::number(*f.ms / f.floorMs, 'f', 2);
}

// How much the time grew against how much the data grew since the previous size with the
// same number of games: 1.00 is linear, above it worse.
QString growthText(const Figure &f, const Figure *previous)
{
    if (!previous || !f.ms || !previous->ms || *previous->ms <= 0 || previous->bytes <= 0)
        return QStringLiteral("-");
    const double timeGrowth = *f.ms / *previous->ms;
    const double dataGrowth = double(f.bytes) / double(previous->bytes);
    return QString::number(timeGrowth / dataGrowth, 'f', 2);
}

void print(const QString &text) { std::printf("%s\n", qPrintable(text)); }

QString cell(const QString &text, int width) { return text.rightJustified(width); }

bool parseSizes(const QStringList &args, QVector<Size> &sizes)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (const QString &arg : args) {
        const QRegularExpressionMatch m = pattern.match(arg);
        if (!m.hasMatch())
            return false;
        sizes.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication application(argc, argv);
    QVector<Size> sizes;
    QStringList args = QCoreApplication::arguments().mid(1);
    // --only= times the named tasks alone, for a profiler's sake; the others show "-".
    QStringList only{QStringLiteral("ALL"), QStringLiteral("TEAM"), QStringLiteral("LEAGUE"), QStringLiteral("OPEN")};
    if (!args.isEmpty() && args.first().startsWith(QLatin1String("--only="))) {
        only = args.takeFirst().mid(7).toUpper().split(QLatin1Char(','));
    }
    if (!parseSizes(args, sizes)) {
        std::fprintf(stderr, "usage: reportcompile [--only=ALL,TEAM,LEAGUE,OPEN] [PLAYERSxGAMES ...]\n");
        return 1;
    }
    if (sizes.isEmpty())
        sizes = {{100, 10}, {1000, 10}, {4999, 10}, {100, 50}, {1000, 50}, {4999, 50}};

    QVector<Row> rows;
    for (const Size &size : sizes) {
        QTemporaryDir data, launch;
        if (!data.isValid() || !launch.isValid()) {
            std::fprintf(stderr, "reportcompile: cannot make a temporary folder\n");
            return 1;
        }
        const QString folder = FileNames::withSlash(data.path());
        Row row{size, 0, {}, {}, {}, {}};
        std::fprintf(stderr, "%d players x %d games: generating...\n", size.players, size.games);
        QElapsedTimer t;
        t.start();
        TeamGenerator generator(size.players, size.games);
        if (!generator.write(folder)) {
            std::fprintf(stderr, "reportcompile: %s\n", qPrintable(generator.errorString()));
            return 1;
        }
        row.generateMs = elapsedMs(t);

        TeamLines lines;
        lines.reset(TeamRecordLimit);
        if (!TeamFile::readTeamFile(folder + generator.teamFileName(), lines).ok()) {
            std::fprintf(stderr, "reportcompile: cannot read the generated team\n");
            return 1;
        }
        CompileRequest request;
        request.dataFolder = folder;
        request.teamFileName = generator.teamFileName();
        request.launchFolder = FileNames::withSlash(launch.path());
        request.lines = &lines;
        request.kickedPatPoints = lines.PlayerAddressInfo.at(1);
        request.runPassPatPoints = lines.PlayerAddressInfo.at(2);
        request.today = TeamGenerator::editDate();

        std::fprintf(stderr, "  compiling...\n");
        const QStringList compileFiles = generator.compileFiles();
        Figure skipped = rawRead(compileFiles);
        skipped.ms.reset();
        skipped.skipped = true;
        row.all = row.team = row.league = skipped;
        if (only.contains(QLatin1String("ALL")))
            row.all = compile(request, QStringLiteral("ALL"), QStringLiteral("reg"), compileFiles);
        if (only.contains(QLatin1String("TEAM")))
            row.team = compile(request, QStringLiteral("TEAM"), QStringLiteral("reg"), compileFiles);
        if (only.contains(QLatin1String("LEAGUE")))
            row.league = compile(request, QStringLiteral("TEAM"), QStringLiteral("LEAGUE"), compileFiles);

        // Opening reads the team file and the stat files, not the game list.
        QStringList openFiles{folder + generator.teamFileName()};
        openFiles += generator.compileFiles().mid(1);
        const Figure openFloor = rawRead(openFiles);
        row.open = openFloor;
        row.open.floorMs = openFloor.ms.value_or(0);
        if (only.contains(QLatin1String("OPEN")))
            row.open.ms = bestWithin([&] { return openTeam(folder, generator.teamFileName()); });
        else {
            row.open.ms.reset();
            row.open.skipped = true;
        }
        rows.append(row);
    }

    print(QStringLiteral("Report compile and the raw read of the same files, timed in turn, each the best of 3 to 25 runs (a "
                         "quarter second of compiles); ratio = compile / raw read (goal <= 3), read ms the ALL compile's; "
                         "growth = time growth / data growth since the previous size with "
                         "the same games (goal <= 1)."));
    print(cell(QStringLiteral("players"), 7) + cell(QStringLiteral("games"), 6) + cell(QStringLiteral("MB"), 7)
          + cell(QStringLiteral("gen ms"), 9) + cell(QStringLiteral("read ms"), 9)
          + cell(QStringLiteral("ALL ms"), 10) + cell(QStringLiteral("ratio"), 7) + cell(QStringLiteral("growth"), 7)
          + cell(QStringLiteral("TEAM ms"), 10) + cell(QStringLiteral("ratio"), 7) + cell(QStringLiteral("growth"), 7)
          + cell(QStringLiteral("LEAGUE ms"), 10) + cell(QStringLiteral("ratio"), 7) + cell(QStringLiteral("growth"), 7));
    auto previousOf = [&](int i) -> const Row * {
        for (int j = i - 1; j >= 0; --j) {
            if (rows[j].size.games == rows[i].size.games && rows[j].size.players < rows[i].size.players)
                return &rows[j];
        }
        return nullptr;
    };
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const Row *p = previousOf(i);
        print(cell(QString::number(r.size.players), 7) + cell(QString::number(r.size.games), 6)
              + cell(QString::number(double(r.all.bytes) / 1e6, 'f', 2), 7)
              + cell(QString::number(r.generateMs, 'f', 0), 9) + cell(QString::number(r.all.floorMs, 'f', 1), 9)
              + cell(msText(r.all), 10) + cell(ratioText(r.all), 7) + cell(growthText(r.all, p ? &p->all : nullptr), 7)
              + cell(msText(r.team), 10) + cell(ratioText(r.team), 7)
              + cell(growthText(r.team, p ? &p->team : nullptr), 7) + cell(msText(r.league), 10)
              + cell(ratioText(r.league), 7) + cell(growthText(r.league, p ? &p->league : nullptr), 7));
    }
    print(QString());
    print(QStringLiteral("Team open (team file and every stat file through the readers), best of 3 to 25 runs; "
                         "ratio = open / raw read of the same files."));
    print(cell(QStringLiteral("players"), 7) + cell(QStringLiteral("games"), 6) + cell(QStringLiteral("MB"), 7)
          + cell(QStringLiteral("read ms"), 9) + cell(QStringLiteral("open ms"), 10) + cell(QStringLiteral("ratio"), 7)
          + cell(QStringLiteral("growth"), 7));
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const Row *p = previousOf(i);
        print(cell(QString::number(r.size.players), 7) + cell(QString::number(r.size.games), 6)
              + cell(QString::number(double(r.open.bytes) / 1e6, 'f', 2), 7)
              + cell(QString::number(r.open.floorMs, 'f', 1), 9) + cell(msText(r.open), 10)
              + cell(ratioText(r.open), 7) + cell(growthText(r.open, p ? &p->open : nullptr), 7));
    }
    return 0;
}
