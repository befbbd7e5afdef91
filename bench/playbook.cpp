// playbook [PLAYS ...]
// Times the playbook files on generated playbooks (by default 100 and 1,000 plays of 20 steps):
// the whole-file rewrite (SavePlaybookFile) and loading every step of one play (LoadPlayStep, from
// the first line each time, as the animation and the printing load them), each against merely
// reading the file whole. Best of three runs.
// Goals: the rewrite within a few times the read, and both ratios flat from the smallest size to
// the largest (the rewrite reads the file once, not once per play).
#include "platform/memorypolicy.h"
#include "platform/textfile.h"
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"
#include "playbook/situationfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int StepsPerPlay = 20;

// A playbook of `plays` plays, written by the program's own line writers: each play's step lines
// and its settings line, every symbol a little off its design place from step to step.
bool generate(const QString &path, int plays)
{
    TextFileWriter writer;
    if (!writer.open(path, TextFileWriter::Mode::ReplaceUnsynced))
        return false;
    writer.writeLine(QStringLiteral("Generated playbook"));
    PlaySettings settings;
    settings.players = 11;
    settings.cones = 2;
    for (int s = 0; s < PlaySymbolCount; ++s)
        settings.lines[s] = {QStringLiteral("10"), QString::number(s), QStringLiteral("255"), QStringLiteral("1")};
    for (int play = 1; play <= plays; ++play) {
        const QString name = QStringLiteral("Play %1").arg(play);
        for (int step = 0; step < StepsPerPlay; ++step) {
            PlayPoints points = playSymbolDesignPlaces();
            for (QPoint &p : points)
                p += QPoint(step * 15, (play % 7) * 10);
            writer.writeLine(playStepLine(step, play, QString::number(step + 1), name,
                                          QStringLiteral("Step %1 of the play").arg(step + 1), points));
        }
        settings.name = name;
        settings.stepCount = StepsPerPlay;
        writer.writeLine(playSettingsLine(play, settings));
    }
    return writer.commit();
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

struct Row {
    int plays = 0;
    qint64 bytes = 0;
    double readMs = 0, rewriteMs = 0, loadMs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int plays = QString::fromLocal8Bit(argv[i]).toInt();
        if (plays < 1) {
            std::fprintf(stderr, "usage: playbook [PLAYS...], each at least 1, smallest first\n");
            return 2;
        }
        sizes.append(plays);
    }
    if (sizes.isEmpty())
        sizes = {100, 1000};

    QTemporaryDir dir;
    std::printf("Playbook files of %d steps a play, best of 3 runs; floor: the file read whole\n", StepsPerPlay);
    std::printf("%7s %10s %10s %12s %12s %14s %14s\n", "plays", "bytes", "read ms", "rewrite ms", "load ms",
                "rewrite/read", "load/read");
    QList<Row> rows;
    for (const int plays : sizes) {
        Row row;
        row.plays = plays;
        const QString path = dir.filePath(QStringLiteral("plays%1.sit").arg(plays));
        if (!generate(path, plays)) {
            std::fprintf(stderr, "playbook: could not write %s\n", qPrintable(path));
            return 1;
        }
        row.bytes = QFileInfo(path).size();
        const PlayListRead list = readPlayList(path);
        row.readMs = bestOf3([&] {
            QStringList lines;
            TextFileReader reader;
            return reader.readAll(path, lines);
        });
        row.rewriteMs = bestOf3([&] { return SavePlaybookFile(path, list.title, list.plays).status.ok(); });
        // The middle play: its lines stand halfway through the file.
        const int play = plays / 2 + 1;
        row.loadMs = bestOf3([&] {
            PlaybookState state;
            if (LoadPlayStep(path, play, -1, state).outcome != PlayStepOutcome::Found)
                return false;
            for (int step = 0; step < StepsPerPlay; ++step) {
                if (LoadPlayStep(path, play, step, state).outcome != PlayStepOutcome::Found)
                    return false;
            }
            return true;
        });
        if (row.readMs < 0 || row.rewriteMs < 0 || row.loadMs < 0) {
            std::fprintf(stderr, "playbook: a timed task failed on %d plays\n", plays);
            return 1;
        }
        std::printf("%7d %10lld %10.2f %12.2f %12.2f %14.2f %14.2f\n", plays, row.bytes, row.readMs, row.rewriteMs,
                    row.loadMs, row.rewriteMs / row.readMs, row.loadMs / row.readMs);
        rows.append(row);
    }
    if (rows.size() >= 2) {
        const Row &a = rows.first(), &b = rows.last();
        std::printf("\nGrowth from %d to %d plays (x%.0f plays): read x%.2f, rewrite x%.2f, load x%.2f\n", a.plays,
                    b.plays, double(b.plays) / a.plays, b.readMs / a.readMs, b.rewriteMs / a.rewriteMs,
                    b.loadMs / a.loadMs);
    }
    return 0;
}
