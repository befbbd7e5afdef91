#pragma once

#include "platform/clock.h"
#include "platform/ftpclient.h"
#include "platform/launcher.h"
#include "platform/mediaplayer.h"
#include "platform/prompts.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Mainmenu;

// What the App is started with: its folders and the services that stand for the system.
// The program fills it with the real services; tests fill it with fakes.
struct AppEnvironment {
    QString launchFolder;  // the folder current at launch, recorded once
    QString dataFolder;    // where teams live until the user picks another
    QString installFolder; // where the program's own documents and pictures lie
    QStringList arguments; // the command line, without the program
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<SettingsStore> settings;
    MediaPlayerFactory mediaPlayers; // empty: the Qt Multimedia player
    FtpClientFactory ftpClients;     // empty: the libcurl client
    // Empty: this user's store, its key beside the settings (made on first use).
    std::unique_ptr<SecretStore> secrets;
};

// Owns the shared records and the windows of one run of the program. There is one App per
// run (and one per test); nothing else holds program state.
//
// Records are structs defined by their owner subsystem and kept here, one of each type,
// created on first use. Windows are created on first use as well; closing one destroys it,
// and the next use creates a fresh one. An accessor named after a window (`games()`) is
// declared here and defined in its owner's library.
class App {
public:
    explicit App(AppEnvironment env);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    Prompts &prompts() { return *m_env.prompts; }
    Clock &clock() { return *m_env.clock; }
    Launcher &launcher() { return *m_env.launcher; }
    SettingsStore &settings() { return *m_env.settings; }
    // A new video player whose widget is a child of `parent`; tests hand out fakes instead.
    std::unique_ptr<MediaPlayer> makeMediaPlayer(QWidget *parent) { return m_env.mediaPlayers(parent); }
    void setMediaPlayers(MediaPlayerFactory factory) { m_env.mediaPlayers = std::move(factory); }
    // A new FTP client; tests hand out fakes instead.
    std::unique_ptr<FtpClient> makeFtpClient() { return m_env.ftpClients(); }
    void setFtpClients(FtpClientFactory factory) { m_env.ftpClients = std::move(factory); }
    // Where passwords are kept protected.
    SecretStore &secrets();
    void setSecretStore(std::unique_ptr<SecretStore> store) { m_env.secrets = std::move(store); }

    const QString &launchFolder() const { return m_env.launchFolder; }
    const QString &installFolder() const { return m_env.installFolder; }
    const QString &initialDataFolder() const { return m_env.dataFolder; }
    const QStringList &arguments() const { return m_env.arguments; }

    // The shared record of type R, created on first use.
    template <class R> R &record()
    {
        auto &slot = m_records[std::type_index(typeid(R))];
        if (!slot)
            slot = std::make_shared<R>();
        return *static_cast<R *>(slot.get());
    }

    // The window of type W, created on first use as W(App&). A closed window is gone.
    template <class W> W &window()
    {
        if (W *w = existing<W>())
            return *w;
        const std::type_index type(typeid(W));
        m_building.push_back(type);
        W *w = nullptr;
        try {
            w = new W(*this);
        } catch (...) {
            m_building.pop_back();
            throw;
        }
        m_building.pop_back();
        m_windows[type] = w;
        onWindowCreated(w);
        return *w;
    }
    // Called by a window that window() is making, as soon as it stands in the frame: a window
    // loads inside its constructor, and what its loading lets happen (a box's event loop, an
    // activation that presses the ribbon) then finds this window rather than making a second.
    void adoptWindowBeingMade(QWidget *w)
    {
        if (!m_building.empty() && !m_windows[m_building.back()])
            m_windows[m_building.back()] = w;
    }
    // The window of type W if it is open, else nullptr. Never creates it.
    template <class W> W *existing() const
    {
        const auto it = m_windows.find(std::type_index(typeid(W)));
        return it == m_windows.end() ? nullptr : static_cast<W *>(it->second.data());
    }

    // Interfaces through which an earlier subsystem reaches a later one; the program wires
    // each to its implementation at start, as tests do (a test may provide its own in place).
    template <class I> void provide(std::function<I &(App &)> factory)
    {
        m_services[std::type_index(typeid(I))] = [factory](App &a) -> void * { return &factory(a); };
    }
    template <class I> I *service()
    {
        const auto it = m_services.find(std::type_index(typeid(I)));
        return it == m_services.end() ? nullptr : static_cast<I *>(it->second(*this));
    }

    // The frame window.
    Mainmenu &mainmenu();

    // Closes and destroys every window the App created, newest first, without questions.
    void closeAllWindows();

private:
    void onWindowCreated(QWidget *w);

    AppEnvironment m_env;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_records;
    std::unordered_map<std::type_index, QPointer<QWidget>> m_windows;
    // The types of the windows window() is making, innermost last.
    std::vector<std::type_index> m_building;
    std::unordered_map<std::type_index, std::function<void *(App &)>> m_services;
};
