#pragma once

#include "platform/filenames.h"

#include <QString>
#include <optional>

// Named values kept between runs, by application, section and key: the program's registry-style
// settings. One INI file per application name in the store's folder.
class SettingsStore {
public:
    // `folder` is where the INI files live; tests point it at a temporary folder.
    explicit SettingsStore(const QString &folder);

    QString folder() const { return m_folder; }

    // The stored value, or `fallback` when there is none or the file cannot be read.
    QString GetSetting(const QString &application, const QString &section, const QString &key,
                       const QString &fallback = QString()) const;
    // Stores the value, replacing the application's file whole or not at all: on a failure (61
    // disk full, 57 device error, 70 no permission, 75 ...) the file and every value in it stay
    // as they were.
    FileStatus SaveSetting(const QString &application, const QString &section, const QString &key,
                           const QString &value);
    // Removes the value the same way; a value that is not there is no failure.
    FileStatus DeleteSetting(const QString &application, const QString &section, const QString &key);

    // The per-user folder the program uses when nothing else is said.
    static QString defaultFolder();

private:
    QString fileFor(const QString &application) const;
    // The application's file with the key set to `value`, or removed without one.
    FileStatus change(const QString &application, const QString &section, const QString &key,
                      const std::optional<QString> &value);
    QString m_folder;
};
