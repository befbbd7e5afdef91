#include "viewerfixture.h"

#include "../team/teamfixture.h"
#include "apprun.h"
#include "reports/frmstatorder.h"
#include "team/dialer.h"
#include "team/frmroster.h"

#include <QFile>
#include <QPointer>
#include <QTest>

using namespace viewerfixture;

namespace {

const QString SaveFixtures = QStringLiteral(TEST_DATA_DIR "/viewersave/");

using LenientRun = AppRun;

// --- the stat viewer ---

// A small report shown in the viewer over an open team, its file in the data folder.
class ViewerRun : public LenientRun {
public:
    explicit ViewerRun(const QString &fixture = QStringLiteral("tricky.sts"))
        : m_report(m_t.dataFolder() + fixture)
    {
        openTeam(m_t);
        TeamState &team = m_t.app().record<TeamState>();
        team.lines.setKey(1, QStringLiteral("2024"));
        m_t.app().record<ShellState>().ProgramVersion = QStringLiteral("1.0");
        m_w = &openViewer(m_t);
        loadReport(m_t, *m_w, fixture, SaveFixtures);
        m_w->setTag(m_report);
    }
    QString root() const override { return m_t.dataFolder(); }

protected:
    // A cell changed as the user changes one.
    void edit()
    {
        m_w->GridStats.model().setTextMatrix(1, 1, QStringLiteral(" 99"));
        m_w->MarkReportEdited();
    }

    QString m_report;
    frmListbox *m_w = nullptr;
};

// Save of an edited report to its own file.
class ViewerSave : public ViewerRun {
public:
    void act() override
    {
        edit();
        m_w->mnuSave_Click(1);
    }
    bool keptUnsaved() const override { return m_w->Tag() == m_report + QStringLiteral(" (edited)"); }
};

// Save As, to a new file or over another report.
class ViewerSaveAs : public ViewerRun {
public:
    enum class Target { New, Existing };
    explicit ViewerSaveAs(Target target = Target::New)
    {
        if (target == Target::Existing) {
            writeFile(m_t.dataFolder() + QStringLiteral("other.sts"), "an older report\r\n");
            m_t.prompts().answerMsg(Answer::OK, QStringLiteral("other.sts already exists"));
        }
    }
    void act() override
    {
        edit();
        answerFileDialog(m_t, m_t.dataFolder(), QStringLiteral("other.sts"));
        m_w->mnuSave_Click(2);
    }
    bool keptUnsaved() const override { return m_w->ReportEdited(); }
};

class ViewerSaveAsOver : public ViewerSaveAs {
public:
    ViewerSaveAsOver() : ViewerSaveAs(Target::Existing) {}
};

// The exports (0 text, 1 comma, 2 web page, 3 roster file), to a new file or appended to one.
template <int Menu, bool Append = false> class ViewerExport : public ViewerRun {
public:
    ViewerExport() : ViewerRun(Menu == 3 ? QStringLiteral("roster.sts") : QStringLiteral("tricky.sts"))
    {
        if (Append) {
            writeFile(m_t.dataFolder() + name(), "an older export\r\n");
            m_t.prompts().answerMsg(Answer::No, QStringLiteral("<No> to Append"));
        }
        // The word of success, which a failed export never reaches.
        if (Menu != 3)
            m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Export Complete"));
    }
    void act() override
    {
        answerFileDialog(m_t, m_t.dataFolder(), name());
        m_w->mnuExport[Menu]->userClick();
    }

private:
    static QString name()
    {
        const char *const names[] = {"out.txt", "out.csv", "stats.htm", "lions.ros"};
        return QLatin1String(names[Menu]);
    }
};

// --- the option files ---

// Stat Order's OK writes STATORD.INF over an older order in the launch folder.
class StatOrderSave : public LenientRun {
public:
    StatOrderSave()
    {
        m_t.app().record<ShellState>().LaunchFolder = m_t.launchFolder();
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/statorder/reversed.inf"), m_t.launchFolder() + "STATORD.INF");
        m_dialog = &m_t.app().window<frmStatOrder>();
        m_dialog->txtOptStatsNo[100]->userDblClick();
    }
    QString root() const override { return m_t.launchFolder(); }
    void act() override { m_dialog->Command1[0]->userClick(); }
    // The order stays on screen, to be saved again.
    bool keptUnsaved() const override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_dialog && m_dialog->positionOf(100) == 1;
    }

private:
    QPointer<frmStatOrder> m_dialog;
};

// The roster dialog keeps its choices as it goes (here by Cancel, which makes no report): the
// options in roster.dat in the launch folder, the title in the team's lions.rst.
class RosterRun : public LenientRun {
public:
    enum class Folder { Launch, Data };
    explicit RosterRun(Folder folder) : m_folder(folder)
    {
        m_w = &putLions(m_t, {PlayerLine(QStringLiteral("Alpha Able"), QStringLiteral("1"))});
        writeFile(m_t.launchFolder() + QStringLiteral("roster.dat"), "True\r\n");
        writeFile(m_t.dataFolder() + QStringLiteral("lions.rst"), "An older title\r\n");
    }
    QString root() const override { return m_folder == Folder::Launch ? m_t.launchFolder() : m_t.dataFolder(); }
    void act() override
    {
        m_t.app().record<RosterScript>().steps.push_back([](frmRoster &d) {
            d.chkRoster[11]->setValue(CheckBox::Checked);
            d.txtHeading.setText(QStringLiteral("Lions Roster"));
            d.cmdOk_Click(1);
        });
        m_w->cmdRoster_Click();
    }

private:
    Folder m_folder;
    frmTeamsOpen *m_w = nullptr;
};

class RosterOptionsSave : public RosterRun {
public:
    RosterOptionsSave() : RosterRun(Folder::Launch) {}
};

class RosterTitle : public RosterRun {
public:
    RosterTitle() : RosterRun(Folder::Data) {}
};

// Closing the team window keeps its fonts and captions in fonts.dat in the launch folder.
class TeamFonts : public LenientRun {
public:
    TeamFonts()
    {
        m_w = &putLions(m_t, {PlayerLine(QStringLiteral("Alpha Able"), QStringLiteral("1"))});
        writeFile(m_t.launchFolder() + QStringLiteral("fonts.dat"), " 10\r\nArial\r\n");
    }
    QString root() const override { return m_t.launchFolder(); }
    void act() override
    {
        m_w->lblTeam[5]->setCaption(QStringLiteral("Postcode"));
        m_w->subWindow()->close();
    }

private:
    frmTeamsOpen *m_w = nullptr;
};

// Closing the dialler keeps its port in dialer.dat in the launch folder.
class DialerPort : public LenientRun {
public:
    DialerPort()
    {
        m_t.app().record<ShellState>().LaunchFolder = m_t.launchFolder();
        writeFile(m_t.launchFolder() + DIALER::portFileName(), "2\r\n");
        m_dialer = DIALER::OpenDialer(m_t.app(), QStringLiteral("wk 555-0142 home 555-0187"));
        if (!m_dialer)
            qFatal("the dialler did not open");
    }
    QString root() const override { return m_t.launchFolder(); }
    void act() override
    {
        m_dialer->txtComm.setText(QStringLiteral("3"));
        m_dialer->close();
    }

private:
    QPointer<DIALER> m_dialer;
};

} // namespace

// The stat viewer's saves and the option files, with every write, sync, rename, link and close
// they make failed in turn.
class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("viewer save") << FaultSweep::maker<ViewerSave>();
        QTest::newRow("viewer save as") << FaultSweep::maker<ViewerSaveAs>();
        QTest::newRow("viewer save as over another report") << FaultSweep::maker<ViewerSaveAsOver>();
        QTest::newRow("viewer text export") << FaultSweep::maker<ViewerExport<0>>();
        QTest::newRow("viewer comma export appended") << FaultSweep::maker<ViewerExport<1, true>>();
        QTest::newRow("viewer web page export") << FaultSweep::maker<ViewerExport<2>>();
        QTest::newRow("viewer web page export appended") << FaultSweep::maker<ViewerExport<2, true>>();
        QTest::newRow("viewer roster export") << FaultSweep::maker<ViewerExport<3>>();
        QTest::newRow("stat order") << FaultSweep::maker<StatOrderSave>();
        QTest::newRow("roster options") << FaultSweep::maker<RosterOptionsSave>();
        QTest::newRow("roster title") << FaultSweep::maker<RosterTitle>();
        QTest::newRow("team window fonts") << FaultSweep::maker<TeamFonts>();
        QTest::newRow("dialer port") << FaultSweep::maker<DialerPort>();
    }
    void nothingLostNothingMisreported()
    {
        FAULTSWEEP_VERIFY_ROW();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFaultSaves)
#include "tst_faultsaves.moc"
