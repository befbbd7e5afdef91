#pragma once

#include "shell/app.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

// A fresh App for one test: temporary data, launch and settings folders, scripted prompts
// (an unscripted prompt fails the test), a fake clock, a fake launcher, fake video players
// (FakeMediaPlayer), fake FTP clients (FakeFtpClient), a fake secret store (FakeSecretStore), and
// the real subsystems behind the main window's ports (installShellSubsystems). A test that needs
// another implementation of a port provides it in their place.
class TestApp {
public:
    TestApp();
    ~TestApp();

    App &app() { return *m_app; }
    ScriptedPrompts &prompts() { return *m_prompts; }
    FakeClock &clock() { return *m_clock; }
    FakeLauncher &launcher() { return *m_launcher; }
    // The fake FTP clients the App made, oldest first (FakeFtpClient); a client the window
    // has destroyed again must not be touched.
    const std::vector<FakeFtpClient *> &ftpClients() const { return m_ftpClients; }

    QString dataFolder() const { return m_data.path() + QLatin1Char('/'); }
    QString launchFolder() const { return m_launch.path() + QLatin1Char('/'); }
    QString settingsFolder() const { return m_settings.path(); }

    // Copies a fixture file from a test's data folder into the data folder; returns the copy's path.
    QString copyFixture(const QString &fixturePath, const QString &name = QString()) const;

private:
    QTemporaryDir m_data, m_launch, m_settings;
    ScriptedPrompts *m_prompts = nullptr;
    FakeClock *m_clock = nullptr;
    FakeLauncher *m_launcher = nullptr;
    std::vector<FakeFtpClient *> m_ftpClients;
    std::unique_ptr<App> m_app;
};

// Plays the user's part in the program's own file dialog (ShowOpenDialog, ShowSaveAsDialog):
// the next dialog shown goes to `folder` (ending in "/" or not), types `name` and presses OK.
void answerFileDialog(TestApp &t, const QString &folder, const QString &name);
// The next dialog shown is cancelled.
void cancelFileDialog(TestApp &t);

// The subsystems behind the main window's ports, installed as the program installs them: the team
// files and window, the game window (with the live worksheet and the game reports it reaches),
// the report compiler, the stat viewer and printing.
void installShellSubsystems(App &app);

// The sample team ("Riverside Hawks", 8 players, 3 games) copied into the data folder and opened
// as File > Open Team opens it; false when it did not open.
bool openTheSampleTeam(TestApp &t);
