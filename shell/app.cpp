#include "shell/app.h"

#include "shell/mainmenu.h"

#include "platform/fontnames.h"

App::App(AppEnvironment env) : m_env(std::move(env))
{
    // Every window is laid out for fonts of fixed names and widths; install their stand-ins.
    FontNames::install();
    if (!m_env.prompts)
        m_env.prompts = std::make_unique<QtPrompts>();
    if (!m_env.clock)
        m_env.clock = std::make_unique<SystemClock>();
    if (!m_env.launcher)
        m_env.launcher = std::make_unique<SystemLauncher>();
    if (!m_env.settings)
        m_env.settings = std::make_unique<SettingsStore>(SettingsStore::defaultFolder());
    if (!m_env.mediaPlayers)
        m_env.mediaPlayers = makeQtMediaPlayer;
    if (!m_env.ftpClients)
        m_env.ftpClients = makeCurlFtpClient;
}

SecretStore &App::secrets()
{
    // Made on first use, so a run that never needs a password never makes a key.
    if (!m_env.secrets)
        m_env.secrets = makeUserSecretStore(settings().folder());
    return *m_env.secrets;
}

App::~App()
{
    closeAllWindows();
}

void App::onWindowCreated(QWidget *w)
{
    // A window is destroyed when it closes; the next use makes a fresh one.
    w->setAttribute(Qt::WA_DeleteOnClose);
}

Mainmenu &App::mainmenu()
{
    return window<Mainmenu>();
}

void App::closeAllWindows()
{
    // Child windows first, so the frame goes last.
    std::vector<QPointer<QWidget>> open;
    for (auto &[type, w] : m_windows)
        if (w)
            open.push_back(w);
    Mainmenu *frame = existing<Mainmenu>();
    for (auto &w : open)
        if (w && w.data() != frame)
            delete w.data();
    if (frame)
        delete frame;
    m_windows.clear();
}
