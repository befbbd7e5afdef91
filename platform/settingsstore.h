#pragma once

#include <QString>

// Named values kept between runs, by application, section and key (where the original kept
// registry values). One INI file per application name in the store's folder.
class SettingsStore {
public:
    // `folder` is where the INI files live; tests point it at a temporary folder.
    explicit SettingsStore(const QString &folder);

    QString folder() const { return m_folder; }

    // The stored value, or `fallback` when there is none.
    QString GetSetting(const QString &application, const QString &section, const QString &key,
                       const QString &fallback = QString()) const;
    // Stores the value; false when the store could not be written.
    bool SaveSetting(const QString &application, const QString &section, const QString &key,
                     const QString &value);
    void DeleteSetting(const QString &application, const QString &section, const QString &key);

    // The per-user folder the program uses when nothing else is said.
    static QString defaultFolder();

private:
    QString fileFor(const QString &application) const;
    QString m_folder;
};
