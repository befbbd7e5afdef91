#pragma once

#include "platform/filenames.h"

#include <QString>

class SettingsStore;

// The start panel's options as the settings store keeps them, under application "KVDL4",
// section "Defaults". The three boxes are stored as their state + 1 (" 1" unticked, " 2"
// ticked) under " 0", " 1" and " 2"; the backup interval as a number with a leading blank.
// Start-up and the team window's close command read them through here.
class StartPanelSettings {
public:
    StartPanelSettings() = delete;

    static QString application() { return QStringLiteral("KVDL4"); }
    static QString section() { return QStringLiteral("Defaults"); }

    enum Option : int { ReopenLastTeamOption = 0, ShowStartPanelOption = 1, BackupReminderOption = 2 };

    // The value name of an option: its index with a leading blank (" 0").
    static QString optionKey(int option);
    static QString intervalKey() { return QStringLiteral("backup_interval"); }
    static QString lastBackupKey() { return QStringLiteral("LastBackup"); }

    // The box state an option's stored value gives (0, 1 or 2), or -1 when the value is
    // missing, empty, 0, no number or out of range: the box then keeps its design state.
    static int storedBoxState(const SettingsStore &store, int option);
    // Stores a box state as " 1", " 2" or " 3"; the store's failure when it could not be written.
    static FileStatus storeBoxState(SettingsStore &store, int option, int state);

    // True when "Prev" reads 2: start-up reopens the last team instead of showing the panel.
    static bool ReopenLastTeam(const SettingsStore &store);
    // Unless "Show" reads 1, the panel is shown at start-up and after a team is closed.
    static bool ShowStartPanel(const SettingsStore &store);
    // Unless "Auto" reads 1, closing a team offers a backup when one is due.
    static bool BackupReminder(const SettingsStore &store);

    // The stored interval text as stored (" 5"), "" when missing.
    static QString storedInterval(const SettingsStore &store);
    // Stores the numeric value of a typed interval text (" 12", " 0" for "abc").
    static FileStatus storeInterval(SettingsStore &store, const QString &text);
    // The number of new games between backup reminders; 0 or no number counts as 5.
    static double BackupInterval(const SettingsStore &store);

    // The date text of the last backup, "" when none; the backup command writes it here.
    static QString LastBackupDate(const SettingsStore &store);
    static FileStatus setLastBackupDate(SettingsStore &store, const QString &date);

private:
    static double storedNumber(const SettingsStore &store, int option);
};
