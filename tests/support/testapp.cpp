/*
 * Builds an App whose environment is made of temporary folders and fakes, and plays a user's steps
 * in it. The constructor hands the fakes over to the App and keeps plain pointers to them, through
 * which a test scripts and inspects them. File dialog answers are queued as steps before the code
 * that opens the dialog runs.
 */
#include "testapp.h"

#include "games/frmgames.h"
#include "games/gamereports.h"
#include "live/liveservice.h"
#include "printing/printingservice.h"
#include "reports/frmlistbox.h"
#include "reports/reportsservice.h"
#include "shell/frmcmndlg.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

TestApp::TestApp()
{
    AppEnvironment env;
    env.launchFolder = launchFolder();
    env.dataFolder = dataFolder();
    env.installFolder = launchFolder();
    auto prompts = std::make_unique<ScriptedPrompts>();
    auto clock = std::make_unique<FakeClock>();
    auto launcher = std::make_unique<FakeLauncher>();
    // The pointers are taken before the moves below empty the unique_ptrs; they are good only
    // while the fakes' new owner lives.
    m_prompts = prompts.get();
    m_clock = clock.get();
    m_launcher = launcher.get();
    m_prompts->onFailure = [](const QString &why) {
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    };
    env.prompts = std::move(prompts);
    env.clock = std::move(clock);
    env.launcher = std::move(launcher);
    env.settings = std::make_unique<SettingsStore>(settingsFolder());
    env.mediaPlayers = [](QWidget *parent) { return std::make_unique<FakeMediaPlayer>(parent); };
    // This runs whenever a client is asked for, possibly long after the constructor, so it records
    // each one through `this`.
    env.ftpClients = [this]() -> std::unique_ptr<FtpClient> {
        auto client = std::make_unique<FakeFtpClient>();
        m_ftpClients.push_back(client.get());
        return client;
    };
    env.secrets = std::make_unique<FakeSecretStore>();
    m_app = std::make_unique<App>(std::move(env));
    installShellSubsystems(*m_app);
}

TestApp::~TestApp()
{
    // Leftover answers mean the code asked fewer questions than the test expected; in a lenient
    // run a failure may end the flow before its questions.
    if (m_prompts && m_prompts->pending() > 0 && !m_prompts->lenient() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted answer(s) never asked for").arg(m_prompts->pending())),
                     __FILE__, __LINE__);
    // The check above still reads the prompts, which went into the App with its environment, so
    // the App is destroyed only after it.
    m_app.reset();
}

QString TestApp::copyFixture(const QString &fixturePath, const QString &name) const
{
    const QString target = dataFolder() + (name.isEmpty() ? QFileInfo(fixturePath).fileName() : name);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(fixturePath, target);
    // A copy takes over its source's permissions; without this a read-only fixture would give a
    // file the program cannot save to.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

void answerFileDialog(TestApp &t, const QString &folder, const QString &name)
{
    // "/tmp/a//" becomes "/tmp/a", while "/" alone stays as it is.
    QString bare = folder;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    // The step runs after this function has returned, so it holds its own copies of the folder and
    // the name.
    t.app().record<FileDialogScript>().steps.push_back([bare, name](frmCmnDlg &dlg) {
        dlg.dirOpenList.setPath(bare);
        dlg.txtOpenFile.setText(name);
        dlg.cmdOpenOK.userClick();
    });
}

void cancelFileDialog(TestApp &t)
{
    t.app().record<FileDialogScript>().steps.push_back([](frmCmnDlg &dlg) { dlg.cmdOpenCancel.userClick(); });
}

void installShellSubsystems(App &app)
{
    installTeamSubsystem(app);
    installGameSubsystem(app);
    installLiveSubsystem(app);
    installGameReportsSubsystem(app);
    installReportSubsystem(app);
    installViewerSubsystem(app);
    installPrintingSubsystem(app);
}

bool openTheSampleTeam(TestApp &t)
{
    QString launch = t.launchFolder();
    // launchFolder() ends in a slash, and the shell's record holds the folder without it.
    launch.chop(1);
    t.app().record<ShellState>().LaunchFolder = launch;
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        t.copyFixture(samples + name);
    QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
    OpenTeamFile(t.app(), name, folder);
    // Success is judged by the team window being there after the call.
    return LiveTeamWindow(t.app()) != nullptr;
}
