/*
 * Translates between the texts in the settings store and the numbers the start panel and its
 * callers work with. The options are read through storedNumber, where a text that is no number
 * counts as 0, and each query then decides what 0 means. Nothing is cached, so a stored change is
 * seen by the next read.
 */
#include "shell/startpanelsettings.h"

#include "platform/numtext.h"
#include "platform/settingsstore.h"

QString StartPanelSettings::optionKey(int option)
{
    return NumText::Str(option);
}

double StartPanelSettings::storedNumber(const SettingsStore &store, int option)
{
    return NumText::Val(store.GetSetting(application(), section(), optionKey(option)));
}

int StartPanelSettings::storedBoxState(const SettingsStore &store, int option)
{
    // A stray value must not reach the box as a state it cannot take.
    const double v = storedNumber(store, option);
    // Exact matches only: 2 gives state 1, while 0, 4 or 2.5 gives -1.
    if (v == 1 || v == 2 || v == 3)
        return int(v) - 1;
    return -1;
}

FileStatus StartPanelSettings::storeBoxState(SettingsStore &store, int option, int state)
{
    // The state is not checked here: 5 would be stored as " 6" and read back as -1.
    return store.SaveSetting(application(), section(), optionKey(option), NumText::Str(state + 1));
}

bool StartPanelSettings::ReopenLastTeam(const SettingsStore &store)
{
    return storedNumber(store, ReopenLastTeamOption) == 2;
}

bool StartPanelSettings::ShowStartPanel(const SettingsStore &store)
{
    // A missing value reads as 0 and so means yes here, but no in ReopenLastTeam.
    return storedNumber(store, ShowStartPanelOption) != 1;
}

bool StartPanelSettings::BackupReminder(const SettingsStore &store)
{
    return storedNumber(store, BackupReminderOption) != 1;
}

QString StartPanelSettings::storedInterval(const SettingsStore &store)
{
    return store.GetSetting(application(), section(), intervalKey());
}

FileStatus StartPanelSettings::storeInterval(SettingsStore &store, const QString &text)
{
    return store.SaveSetting(application(), section(), intervalKey(), NumText::Str(NumText::Val(text)));
}

double StartPanelSettings::BackupInterval(const SettingsStore &store)
{
    const double v = NumText::Val(storedInterval(store));
    // Only 0 is replaced: " 12" gives 12, "abc" gives 5.
    return v == 0 ? 5 : v;
}

QString StartPanelSettings::LastBackupDate(const SettingsStore &store)
{
    return store.GetSetting(application(), section(), lastBackupKey());
}

FileStatus StartPanelSettings::setLastBackupDate(SettingsStore &store, const QString &date)
{
    return store.SaveSetting(application(), section(), lastBackupKey(), date);
}
