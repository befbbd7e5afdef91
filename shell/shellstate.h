#pragma once

#include <QString>
#include <QStringList>

// The most players a team holds is TeamRecordLimit - 2 (line 1 is the team, line 2 the line-ups).
constexpr int TeamRecordLimit = 5001;

// The user settings that live between start-up and exit and are saved in defaults.inf.
struct SessionSettings {
    int MainWindowTop = 10, MainWindowLeft = 10, MainWindowHeight = 6950, MainWindowWidth = 9435; // twips
    QString SoundMenuCaption = QStringLiteral("&Sound On");
    QString OtherDriveBackupPath;
    QString StartupPath;
    QString StatChecking = QStringLiteral("-1");
    QString PromptPlayerSave = QStringLiteral("-1");
    bool AutoHelp = true;
    QString ShowPlayerNumbers = QStringLiteral("0");
    QString LeagueA = QStringLiteral("Label1");
    QString OpponentListPerTeam = QStringLiteral("Label1");
    // Set when the game window changes StatChecking or PromptPlayerSave.
    bool statCheckingChanged = false, promptPlayerSaveChanged = false;
};

// Program-wide values of the shell, one record in the App.
struct ShellState {
    QString ProgramVersion;   // empty until start-up has run
    QString LaunchFolder;     // the folder current at launch
    QString WorkFolder;       // the folder of the last file dialog
    int ColorOption1 = 1, ColorOption2 = 3, ColorOption3 = 1;
    QString RecentTeam1, RecentTeam2;
    QString PlaybookName = QStringLiteral("plays");
    QString TeamFormFont;
    SessionSettings session;
    // defaults.inf's lines as start-up took them (DefaultsFile::lines), so that the exit writes
    // only what this run changed over what another run in the folder wrote meanwhile.
    QStringList defaultsAsRead;
};
