#pragma once

#include "faultplan.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Fails every write, sync, rename, link and close one save makes, one at a time, and checks each
// time that nothing was lost and nothing misreported: the folder afterwards is byte for byte the
// old one or the whole new one, a folder left as it was comes with a message to the user (and
// the data still marked unsaved), a failed sync is always reported (the file is not known to be
// on the disk), and a run that met no failure says nothing and leaves the new folder.
namespace FaultSweep {

// The files and folders below a folder, by path relative to it; a folder's entry ends in "/"
// and holds no bytes.
using Snapshot = QMap<QString, QByteArray>;
Snapshot snapshot(const QString &folder);
// What differs between two snapshots, one line a path, for a failure text.
QString difference(const Snapshot &expected, const Snapshot &actual);

// One fresh try of the operation: made anew for every run, its files in place and nothing armed.
class Run {
public:
    virtual ~Run() = default;
    // The folder whose calls may fail and whose files are compared.
    virtual QString root() const = 0;
    // The operation, as the user does it.
    virtual void act() = 0;
    // The messages that told the user something failed (the unscripted boxes of a lenient
    // ScriptedPrompts).
    virtual QStringList failureMessages() const = 0;
    // After a run that left the folder as it was: the program still holds the change as unsaved.
    virtual bool keptUnsaved() const { return true; }
    // Previous copies the save refreshes before it replaces anything (copy name, name of the
    // file copied): a failed save may leave such a copy refreshed, holding the old file's bytes.
    virtual QList<QPair<QString, QString>> previousCopies() const { return {}; }
};

struct Tally {
    int runs = 0;     // runs with a call failed
    int problems = 0; // runs that lost or misreported something
    QStringList reports;
};

// Sweeps the operation: one clean run for the new state, then for each call kind every Nth
// call failed once (EIO and ENOSPC in turn) until a run no longer reaches the Nth, each kind
// failed from its first call on, and every kind at once from the first (a full disk).
Tally sweep(const std::function<std::unique_ptr<Run>()> &make,
            const QList<FaultPlan::Call> &calls = {FaultPlan::Call::Write, FaultPlan::Call::Pwrite,
                                                   FaultPlan::Call::Fsync, FaultPlan::Call::Fdatasync,
                                                   FaultPlan::Call::Rename, FaultPlan::Call::Renameat,
                                                   FaultPlan::Call::Renameat2, FaultPlan::Call::Link,
                                                   FaultPlan::Call::Linkat, FaultPlan::Call::Close});

// The sweeps' runs of this process, for the record the test prints at its end.
int totalRuns();

// Makes a fresh run of R: one row of a sweep test's table.
using Maker = std::function<std::unique_ptr<Run>()>;
template <class R> Maker maker()
{
    return [] { return std::make_unique<R>(); };
}

} // namespace FaultSweep

// The body of a sweep test's function over the table's column "make" (a FaultSweep::Maker):
// sweeps the row's operation, says how many runs had a failed call, and fails the test with
// every problem found. Needs <QTest>.
#define FAULTSWEEP_VERIFY_ROW()                                                                                \
    do {                                                                                                       \
        FAULTPLAN_REQUIRE();                                                                                   \
        QFETCH(FaultSweep::Maker, make);                                                                       \
        const FaultSweep::Tally tally = FaultSweep::sweep(make);                                               \
        qInfo("%d runs with a failed call", tally.runs);                                                       \
        QVERIFY2(tally.problems == 0, qPrintable(tally.reports.join(QLatin1Char('\n'))));                      \
    } while (false)
