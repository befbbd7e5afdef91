#include "faultsweep.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace FaultSweep {

namespace {

int runsSoFar = 0;

// What one run left: the folder, what the user was told, whether the change is still held.
struct Outcome {
    Snapshot files;
    QList<QPair<QString, QString>> copies;
    QStringList messages;
    bool unsaved = true;
    long failed = 0;
    long calls = 0;
    QString failedPath;
};

Outcome runOnce(const std::function<std::unique_ptr<Run>()> &make, const QList<FaultPlan::Call> &calls,
                long at, FaultPlan::Mode mode, int error, bool armed)
{
    std::unique_ptr<Run> run = make();
    Outcome out;
    if (armed && !FaultPlan::arm(run->root(), calls, at, mode, error))
        qFatal("the fault library could not be armed");
    run->act();
    out.failed = FaultPlan::failed();
    out.failedPath = FaultPlan::lastFailedPath();
    out.calls = FaultPlan::calls();
    FaultPlan::disarm();
    out.files = snapshot(run->root());
    out.messages = run->failureMessages();
    out.unsaved = run->keptUnsaved();
    out.copies = run->previousCopies();
    return out;
}

QString where(FaultPlan::Call call, long at, FaultPlan::Mode mode, int error)
{
    return QStringLiteral("%1 #%2%3 (%4)")
        .arg(FaultPlan::name(call))
        .arg(at)
        .arg(mode == FaultPlan::Mode::From ? QStringLiteral(" and later") : QString())
        .arg(error == ENOSPC ? QStringLiteral("ENOSPC") : QStringLiteral("EIO"));
}

// Every file's bytes of `old` stand somewhere in `now`: nothing was lost, whatever its name.
bool nothingLost(const Snapshot &old, const Snapshot &now)
{
    QSet<QByteArray> present;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        present.insert(it.value());
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!it.key().endsWith(QLatin1Char('/')) && !present.contains(it.value()))
            return false;
    return true;
}

// The folder as the old one would read with its previous copies refreshed as `now` has them:
// a copy holding the bytes of the file it copies counts as old.
Snapshot oldWithCopiesOf(const Snapshot &old, const Snapshot &now, const QList<QPair<QString, QString>> &copies)
{
    Snapshot expected = old;
    for (const auto &[copy, of] : copies)
        if (now.contains(copy) && old.contains(of) && now.value(copy) == old.value(of))
            expected.insert(copy, old.value(of));
    return expected;
}

} // namespace

Snapshot snapshot(const QString &folder)
{
    Snapshot files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = base.relativeFilePath(path);
        if (info.isDir() && !info.isSymLink()) {
            files.insert(name + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(path);
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return files;
}

QString difference(const Snapshot &expected, const Snapshot &actual)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!actual.contains(it.key()))
            lines << QStringLiteral("  missing %1").arg(it.key());
        else if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("  changed %1 (%2 bytes, %3 expected)")
                         .arg(it.key())
                         .arg(actual.value(it.key()).size())
                         .arg(it.value().size());
    }
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        if (!expected.contains(it.key()))
            lines << QStringLiteral("  extra %1").arg(it.key());
    return lines.join(QLatin1Char('\n'));
}

Tally sweep(const std::function<std::unique_ptr<Run>()> &make, const QList<FaultPlan::Call> &calls)
{
    Tally tally;
    const auto problem = [&](const QString &text) {
        ++tally.problems;
        tally.reports << text;
    };

    const Snapshot old = snapshot(make()->root());
    const Outcome clean = runOnce(make, {}, 1, FaultPlan::Mode::Once, EIO, false);
    if (!clean.messages.isEmpty())
        problem(QStringLiteral("the clean run told the user: %1").arg(clean.messages.join(QStringLiteral(" | "))));
    if (clean.files == old)
        problem(QStringLiteral("the clean run changed nothing"));
    const Snapshot &fresh = clean.files;

    for (const FaultPlan::Call call : calls) {
        for (long at = 1;; ++at) {
            const int error = at % 2 ? EIO : ENOSPC;
            const Outcome out = runOnce(make, {call}, at, FaultPlan::Mode::Once, error, true);
            if (out.failed == 0) {
                // Past the last call of this kind: the run went through untouched.
                if (out.files != fresh || !out.messages.isEmpty())
                    problem(where(call, at, FaultPlan::Mode::Once, error)
                            + QStringLiteral(": a run without a failure ended otherwise than the clean run"));
                break;
            }
            ++tally.runs;
            const QString at_ = where(call, at, FaultPlan::Mode::Once, error);
            // A file or folder whose sync failed is not known to be on the disk; a lock file
            // holds nothing to lose.
            const bool sync = call == FaultPlan::Call::Fsync || call == FaultPlan::Call::Fdatasync;
            if (sync && out.messages.isEmpty() && !out.failedPath.endsWith(QLatin1String(".lock")))
                problem(at_ + QStringLiteral(": a failed sync was not reported"));
            if (out.files == fresh) {
                // The whole change is on the disk; a message is allowed, for a failure the
                // program could not know was harmless (a folder's sync after the rename).
                continue;
            }
            const Snapshot oldish = oldWithCopiesOf(old, out.files, out.copies);
            if (out.files != oldish) {
                problem(at_ + QStringLiteral(": the folder is neither the old one nor the new one\n")
                        + QStringLiteral(" against the old one:\n") + difference(oldish, out.files)
                        + QStringLiteral("\n against the new one:\n") + difference(fresh, out.files));
                continue;
            }
            if (out.messages.isEmpty())
                problem(at_ + QStringLiteral(": the change was not made and the user was not told"));
            else if (!out.unsaved)
                problem(at_ + QStringLiteral(": the change was not made but is no longer marked unsaved"));
        }

        // Every call of the kind failing, from the first: even putting things back may fail, but
        // nothing is lost and the user hears of it.
        const Outcome out = runOnce(make, {call}, 1, FaultPlan::Mode::From, EIO, true);
        if (out.failed == 0)
            continue;
        ++tally.runs;
        const QString at_ = where(call, 1, FaultPlan::Mode::From, EIO);
        if (out.files == fresh)
            continue;
        if (!nothingLost(old, out.files))
            problem(at_ + QStringLiteral(": a file's old content is gone\n") + difference(old, out.files));
        if (out.messages.isEmpty())
            problem(at_ + QStringLiteral(": the change was not made and the user was not told"));
    }
    // A full disk: every call of every kind fails from the first, so a fallback of one call
    // meets the failure of the next.
    const Outcome full = runOnce(make, calls, 1, FaultPlan::Mode::From, ENOSPC, true);
    if (full.failed > 0) {
        ++tally.runs;
        if (full.files != fresh) {
            if (!nothingLost(old, full.files))
                problem(QStringLiteral("every call failing: a file's old content is gone\n") + difference(old, full.files));
            if (full.messages.isEmpty())
                problem(QStringLiteral("every call failing: the change was not made and the user was not told"));
        }
    }
    runsSoFar += tally.runs;
    return tally;
}

int totalRuns()
{
    return runsSoFar;
}

} // namespace FaultSweep
