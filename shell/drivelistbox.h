#pragma once

#include "platform/combobox.h"

#include <QHash>
#include <QStringList>
#include <functional>

// The list of drives: the file system's root and its mount points, one chosen (Drive).
// Each drive remembers its current folder, the last folder shown on it, so that picking a
// drive goes back there (its root until then).
//
// Change runs when the chosen drive changes, picked by the user or set by code. The box's own
// Click belongs to the control; use onChange.
class DriveListBox : public ComboBox {
public:
    explicit DriveListBox(QWidget *parent);

    // The chosen drive's folder ("/" or a mount point).
    QString Drive() const { return m_drive; }
    // Chooses the drive that holds `folder` and makes `folder` that drive's current folder;
    // raises Change when the drive differs.
    void setDrive(const QString &folder);
    void setDriveQuiet(const QString &folder);
    // The drive's current folder.
    QString CurrentFolder(const QString &drive) const { return m_current.value(drive, drive); }

    // Re-reads the drives.
    void Refresh();

    std::function<void()> onChange;

private:
    void choose(const QString &drive);

    QStringList m_drives;
    QString m_drive;
    QHash<QString, QString> m_current;
};
