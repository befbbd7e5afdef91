#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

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
    QSettings s(fileFor(application), QSettings::IniFormat);
    s.beginGroup(section);
    const QVariant v = s.value(key);
    return v.isValid() ? v.toString() : fallback;
}

bool SettingsStore::SaveSetting(const QString &application, const QString &section,
                                const QString &key, const QString &value)
{
    QSettings s(fileFor(application), QSettings::IniFormat);
    s.beginGroup(section);
    s.setValue(key, value);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

void SettingsStore::DeleteSetting(const QString &application, const QString &section, const QString &key)
{
    QSettings s(fileFor(application), QSettings::IniFormat);
    s.beginGroup(section);
    s.remove(key);
    s.endGroup();
    s.sync();
}
