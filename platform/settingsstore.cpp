#include "platform/settingsstore.h"

#include "platform/durablefile.h"
#include "platform/runerror.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>

namespace {

// QSettings reads and writes the INI text, but only ever on copies. It keeps what it parsed of
// every file by path and trusts that while the file's size and time (to the millisecond) look
// the same, so it would miss a change the store wrote itself; and its own write can put an
// empty file in place of the old one, and report no error, when a write to the disk fails.
// Each copy has a path that QSettings has not seen before in this process.
class IniCopies {
public:
    IniCopies() : m_folder(QDir::tempPath() + QStringLiteral("/brindlecap-settings-XXXXXX")) {}

    // A new copy holding `bytes`; "" when it could not be made.
    QString make(const QByteArray &bytes)
    {
        static std::atomic<quint64> made{0};
        if (!m_folder.isValid())
            return {};
        QFile file(m_folder.filePath(QStringLiteral("%1.ini").arg(++made)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        return file.error() == QFileDevice::NoError ? file.fileName() : QString();
    }

private:
    QTemporaryDir m_folder;
};

// The file's bytes; none for a file that is not there.
FileStatus readWhole(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.exists())
        return {};
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return {};
    }
    return FileStatus::failure(FileNames::errorNumber(file.error(), path, false), path);
}

std::optional<QString> valueIn(const QString &copy, const QString &section, const QString &key)
{
    QSettings s(copy, QSettings::IniFormat);
    s.beginGroup(section);
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

} // namespace

SettingsStore::SettingsStore(const QString &folder) : m_folder(folder)
{
    QDir().mkpath(m_folder);
}

QString SettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/brindlecap");
}

QString SettingsStore::fileFor(const QString &application) const
{
    // An application name never leaves the folder as a path.
    QString safe = application;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return m_folder + QLatin1Char('/') + safe + QStringLiteral(".ini");
}

QString SettingsStore::GetSetting(const QString &application, const QString &section,
                                  const QString &key, const QString &fallback) const
{
    QByteArray bytes;
    if (!readWhole(fileFor(application), bytes) || bytes.isEmpty())
        return fallback;
    IniCopies copies;
    const QString copy = copies.make(bytes);
    if (copy.isEmpty())
        return fallback;
    return valueIn(copy, section, key).value_or(fallback);
}

FileStatus SettingsStore::SaveSetting(const QString &application, const QString &section,
                                      const QString &key, const QString &value)
{
    return change(application, section, key, value);
}

FileStatus SettingsStore::DeleteSetting(const QString &application, const QString &section, const QString &key)
{
    return change(application, section, key, std::nullopt);
}

FileStatus SettingsStore::change(const QString &application, const QString &section, const QString &key,
                                 const std::optional<QString> &value)
{
    const QString path = fileFor(application);
    // The lock QSettings takes too: another run of the program changing the file waits its turn,
    // and neither loses the other's value. A lock file that cannot be made (a full disk) stops
    // nothing: the save then fails, or not, on its own, with the disk's own error.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.lock();
    QByteArray old;
    if (FileStatus read = readWhole(path, old); !read)
        return read;

    // The new text, made by QSettings on a copy of the old one.
    const FileStatus unmade = FileStatus::failure(RunError::PathFileAccess, path);
    IniCopies copies;
    const QString copy = copies.make(old);
    if (copy.isEmpty())
        return unmade;
    {
        QSettings s(copy, QSettings::IniFormat);
        s.beginGroup(section);
        if (value)
            s.setValue(key, *value);
        else
            s.remove(key);
        s.endGroup();
        s.sync();
        if (s.status() != QSettings::NoError)
            return unmade;
    }
    QByteArray bytes;
    if (!readWhole(copy, bytes))
        return unmade;
    // A write QSettings lost without a word shows here: the new text must read back as asked.
    const QString check = copies.make(bytes);
    if (check.isEmpty() || valueIn(check, section, key) != value)
        return unmade;
    if (bytes == old)
        return {};

    DurableFile out;
    out.open(path);
    out.write(bytes);
    if (!out.commit())
        return out.status();
    return {};
}
