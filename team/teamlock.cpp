#include "team/teamlock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

TeamLock::~TeamLock() = default;

QString TeamLock::lockPath(const QString &folder, const QString &stem)
{
    // Looked up once a run: the lookup warns each time when the desktop sets no runtime folder.
    static const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QString locks = runtime + QStringLiteral("/brindlecap-teams");
    if (!QDir().mkpath(locks))
        return QString();
    // One team however its folder is reached: through a link, with or without its last "/".
    QString place = QFileInfo(folder).canonicalFilePath();
    if (place.isEmpty())
        place = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray key = (place + QLatin1Char('/') + stem.toLower()).toUtf8();
    return locks + QLatin1Char('/') + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex())
           + QStringLiteral(".lock");
}

TeamLock::Result TeamLock::take(const QString &folder, const QString &stem)
{
    release();
    const QString path = lockPath(folder, stem);
    if (path.isEmpty())
        return NotAvailable;
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the team is open, hours at a time: only a run that has ended frees it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? HeldElsewhere : NotAvailable;
}

void TeamLock::release()
{
    m_lock.reset();
}

bool TeamLock::heldElsewhere(const QString &folder, const QString &stem)
{
    const QString path = lockPath(folder, stem);
    if (path.isEmpty())
        return false;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}
