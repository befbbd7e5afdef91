#pragma once

#include <QList>
#include <QString>
#include <cerrno>

// Failed system calls for the tests of the save paths, through the brindle_faultinject library that
// ctest preloads into the tests named FAULTS in tests/CMakeLists.txt. QtCore only.
namespace FaultPlan {

enum class Call { Write, Pwrite, Fsync, Fdatasync, Rename, Renameat, Renameat2, Link, Linkat, Close, All };
enum class Mode { Once, From }; // only the Nth counted call fails, or the Nth and every later one

// The library is preloaded into this process.
bool available();
// ctest said the library would be preloaded (BRINDLE_FAULTS_EXPECTED=1), so its absence is a failure.
bool expected();

// From now on the `at`th call of the given kinds on a file or folder under `root` fails with
// `error` (EIO or ENOSPC); with Mode::From every later such call fails too. Resets the counters.
// False when the library is missing or the plan is malformed.
[[nodiscard]] bool arm(const QString &root, const QList<Call> &calls, long at = 1, Mode mode = Mode::Once,
                       int error = EIO);
// Every call passes again; the settings leave the environment, so child processes are not armed.
void disarm();

long calls();  // counted since arm
long failed(); // failed since arm
QString lastFailedPath(); // the path of the last call failed since arm, "" when none

QString name(Call call); // "write", "pwrite", …, "all": the library's word, for row names

} // namespace FaultPlan

// Opens a test function that needs the library: skips without it, fails without it when ctest
// preloads it (so a broken preload never passes as skipped). Needs <QTest>.
#define FAULTPLAN_REQUIRE()                                                                                   \
    do {                                                                                                       \
        if (!FaultPlan::available()) {                                                                         \
            if (FaultPlan::expected())                                                                         \
                QFAIL("brindle_faultinject is not preloaded although BRINDLE_FAULTS_EXPECTED=1");             \
            QSKIP("brindle_faultinject is not preloaded (run through ctest)");                                \
        }                                                                                                      \
    } while (false)
