#include "apprun.h"
#include "platform/checkbox.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "shell/frmabout.h"
#include "shell/frmdefault.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "shell/startpanelsettings.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

namespace {

// Lets a closed window go, as the event loop would.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using ShellRun = AppRun;

// The text-file editor's Save over an older file in the data folder.
class EditorSave : public ShellRun {
public:
    EditorSave()
    {
        writeFile(m_t.dataFolder() + QStringLiteral("types.dat"), "Conference\r\nPlayoff\r\n");
        m_dialog = &m_t.app().window<frmDefault>();
        m_dialog->TextBox.setText(Text);
        m_dialog->setFilePath(m_t.dataFolder() + QStringLiteral("types.dat"));
    }
    QString root() const override { return m_t.dataFolder(); }
    void act() override { m_dialog->cmdOk_Click(1); }
    // The typed text is still on screen, to be saved again.
    bool keptUnsaved() const override
    {
        flushDeletes();
        return m_dialog && m_dialog->TextBox.Text() == Text;
    }

private:
    inline static const QString Text = QStringLiteral("Conference\r\nNon-Conference\r\nPlayoff\r\nScrimmage");
    QPointer<frmDefault> m_dialog;
};

// Exit writes defaults.inf over the one start-up read.
class ExitDefaults : public ShellRun {
public:
    ExitDefaults()
    {
        m_t.app().record<ShellState>().LaunchFolder = m_t.launchFolder();
        writeFile(m_t.launchFolder() + QStringLiteral("defaults.inf"), "an older file\r\n");
    }
    QString root() const override { return m_t.launchFolder(); }
    void act() override { m_outcome = RunExit(m_t.app()); }
    // The program goes on with its settings in memory.
    bool keptUnsaved() const override { return m_outcome == ExitOutcome::WriteFailed && !ProgramEnded(m_t.app()); }

private:
    ExitOutcome m_outcome = ExitOutcome::Ended;
};

// The start panel, whose boxes and backup interval go straight into the settings store.
class PanelRun : public ShellRun {
public:
    PanelRun()
    {
        if (!m_t.app().service<StartPanelPort>())
            provideStartPanel(m_t.app());
        Mainmenu &main = m_t.app().mainmenu();
        main.resize(twipsToPixels(11000), twipsToPixels(8000));
        main.show();
        main.menuAbout_Click();
        m_panel = m_t.app().existing<frmAbout>();
        if (!m_panel)
            qFatal("the start panel did not open");
    }
    QString root() const override { return m_t.settingsFolder(); }

protected:
    frmAbout *m_panel = nullptr;
};

class PanelOption : public PanelRun {
public:
    void act() override { m_panel->chkAutoLoad[StartPanelSettings::ReopenLastTeamOption]->setValue(CheckBox::Checked); }
    // The box still shows the choice.
    bool keptUnsaved() const override
    {
        return m_panel->chkAutoLoad[StartPanelSettings::ReopenLastTeamOption]->Value() == CheckBox::Checked;
    }
};

class PanelInterval : public PanelRun {
public:
    void act() override { m_panel->txtBackup.setText(QStringLiteral("12")); }
    bool keptUnsaved() const override { return m_panel->txtBackup.Text() == QLatin1String("12"); }
};

} // namespace

// The shell's saves, with every write, sync, rename, link and close they make failed in turn.
class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("text file editor save") << FaultSweep::maker<EditorSave>();
        QTest::newRow("defaults file at exit") << FaultSweep::maker<ExitDefaults>();
        QTest::newRow("start panel option") << FaultSweep::maker<PanelOption>();
        QTest::newRow("start panel backup interval") << FaultSweep::maker<PanelInterval>();
    }
    void nothingLostNothingMisreported()
    {
        FAULTSWEEP_VERIFY_ROW();
    }

    void settingsFailuresCarryTheDisksError_data()
    {
        QTest::addColumn<int>("call"); // a FaultPlan::Call
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("number");
        QTest::newRow("write, disk full") << int(FaultPlan::Call::Write) << ENOSPC << 61;
        QTest::newRow("write, device error") << int(FaultPlan::Call::Write) << EIO << 57;
        QTest::newRow("sync") << int(FaultPlan::Call::Fdatasync) << EIO << 57;
        QTest::newRow("rename") << int(FaultPlan::Call::Rename) << ENOSPC << 61;
        QTest::newRow("close") << int(FaultPlan::Call::Close) << EIO << 57;
    }
    // A value the disk refused is reported with the disk's error, and neither the file nor a
    // later read holds it.
    void settingsFailuresCarryTheDisksError()
    {
        FAULTPLAN_REQUIRE();
        QFETCH(int, call);
        QFETCH(int, error);
        QFETCH(int, number);
        TestApp t;
        SettingsStore &store = t.app().settings();
        const QString app = StartPanelSettings::application(), section = StartPanelSettings::section();
        QVERIFY(store.SaveSetting(app, section, QStringLiteral(" 0"), QStringLiteral(" 1")));
        const QString file = t.settingsFolder() + QLatin1Char('/') + app + QStringLiteral(".ini");
        const QByteArray before = readBytes(file);

        QVERIFY(FaultPlan::arm(t.settingsFolder(), {FaultPlan::Call(call)}, 1, FaultPlan::Mode::From, error));
        const FileStatus saved = store.SaveSetting(app, section, QStringLiteral(" 0"), QStringLiteral(" 2"));
        FaultPlan::disarm();
        QCOMPARE(saved.number, number);
        QVERIFY(saved.text.contains(file));
        QCOMPARE(readBytes(file), before);
        QCOMPARE(store.GetSetting(app, section, QStringLiteral(" 0")), QStringLiteral(" 1"));
        QCOMPARE(QDir(t.settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{app + QStringLiteral(".ini")});
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFaultSaves)
#include "tst_faultsaves.moc"
