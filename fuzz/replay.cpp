// Runs every fuzz target over its seed corpus, without libFuzzer: the ordinary test run's check
// that an input which once broke a reader still reads. Arguments: the corpus folder (one folder
// per target, named as the target) and, optionally, target names to run alone.

#include "fuzz/fuzzsupport.h"
#include "fuzz/replaytargets.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A seed that breaks a reader ends the program by abort (qFatal, the sanitizers): its scratch
// files go first.
void removeScratchAndAbort(int)
{
    removeFuzzScratch();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [target...]\n", argv[0]);
        return 2;
    }
    std::signal(SIGABRT, removeScratchAndAbort);
    const QDir corpus(QFile::decodeName(argv[1]));
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);

    int failures = 0;
    QSet<QString> known;
    for (const FuzzTarget &target : fuzzTargets()) {
        const QString name = QString::fromLatin1(target.name);
        known.insert(name);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const QDir seeds(corpus.filePath(name));
        const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
        // A target without seeds would pass without reading anything.
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: no seeds in %s\n", target.name, qPrintable(seeds.path()));
            ++failures;
            continue;
        }
        for (const QString &file : files) {
            QFile in(seeds.filePath(file));
            if (!in.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", target.name, qPrintable(in.fileName()));
                ++failures;
                continue;
            }
            const QByteArray bytes = in.readAll();
            // The sanitizers end the program on a fault; name the input first.
            std::fprintf(stderr, "%s: %s\n", target.name, qPrintable(file));
            target.run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        }
        std::printf("%s: %lld inputs\n", target.name, static_cast<long long>(files.size()));
    }
    for (const QString &folder : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!known.contains(folder)) {
            std::fprintf(stderr, "%s: a corpus folder without a target\n", qPrintable(folder));
            ++failures;
        }
    return failures == 0 ? 0 : 1;
}
