/*
 * Drives the preloaded fault library through the process environment, finding its functions by
 * name at run time so that the tests also link and start without it. Arming writes the whole plan
 * into environment variables and then has the library reread them. Each reread resets the
 * library's counters, so results must be fetched before disarming or arming again.
 */
#include "faultplan.h"

#include <QStringList>
#include <dlfcn.h>

namespace FaultPlan {

namespace {

template <class F> F libraryFunction(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

long counter(const char *name)
{
    auto f = libraryFunction<long (*)()>(name);
    // Without the library this gives 0, the same as a run in which nothing failed.
    return f ? f() : 0;
}

int reload()
{
    auto f = libraryFunction<int (*)()>("brindle_fault_reload");
    return f ? f() : -1;
}

const char *const Settings[] = {"BRINDLE_FAULT_ROOT", "BRINDLE_FAULT_CALLS", "BRINDLE_FAULT_AT",
                                "BRINDLE_FAULT_MODE", "BRINDLE_FAULT_ERRNO"};

} // namespace

bool available()
{
    return libraryFunction<int (*)()>("brindle_fault_reload") != nullptr;
}

bool expected()
{
    return qEnvironmentVariable("BRINDLE_FAULTS_EXPECTED") == QLatin1String("1");
}

bool arm(const QString &root, const QList<Call> &calls, long at, Mode mode, int error)
{
    // Returning here leaves the environment and any earlier plan as they were.
    if (!available() || (error != EIO && error != ENOSPC))
        return false;
    QStringList names;
    for (Call call : calls)
        names << name(call);
    qputenv("BRINDLE_FAULT_ROOT", root.toLocal8Bit());
    qputenv("BRINDLE_FAULT_CALLS", names.join(QLatin1Char(',')).toLatin1());
    qputenv("BRINDLE_FAULT_AT", QByteArray::number(qlonglong(at)));
    qputenv("BRINDLE_FAULT_MODE", mode == Mode::From ? "from" : "once");
    qputenv("BRINDLE_FAULT_ERRNO", error == ENOSPC ? "ENOSPC" : "EIO");
    // The library rejects an `at` below 1 or an empty call list, and then stays disarmed although
    // the variables remain set.
    return reload() == 0;
}

void disarm()
{
    for (const char *setting : Settings)
        qunsetenv(setting);
    // Unsetting alone changes nothing, as the library keeps its settings until it rereads them.
    reload();
}

long calls()
{
    return counter("brindle_fault_calls");
}

long failed()
{
    return counter("brindle_fault_failed");
}

QString lastFailedPath()
{
    using LastPath = long (*)(char *, long);
    const auto last = reinterpret_cast<LastPath>(dlsym(RTLD_DEFAULT, "brindle_fault_last_path"));
    if (!last)
        return QString();
    char buffer[4096];
    last(buffer, sizeof buffer);
    return QString::fromLocal8Bit(buffer);
}

QString name(Call call)
{
    // Must match the library's spelling: one unknown word makes it reject the whole list, such as
    // "write,fsync".
    switch (call) {
    case Call::Write: return QStringLiteral("write");
    case Call::Pwrite: return QStringLiteral("pwrite");
    case Call::Fsync: return QStringLiteral("fsync");
    case Call::Fdatasync: return QStringLiteral("fdatasync");
    case Call::Rename: return QStringLiteral("rename");
    case Call::Renameat: return QStringLiteral("renameat");
    case Call::Renameat2: return QStringLiteral("renameat2");
    case Call::Link: return QStringLiteral("link");
    case Call::Linkat: return QStringLiteral("linkat");
    case Call::Close: return QStringLiteral("close");
    case Call::All: return QStringLiteral("all");
    }
    return QString();
}

} // namespace FaultPlan
