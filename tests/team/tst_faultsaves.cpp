#include "teamfixture.h"

#include "faultsweep.h"
#include "team/deleteteam.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"
#include "team/saveteam.h"

#include <QTest>

namespace {

// The fixture team open in the team window, the prompts lenient: a box nobody scripted is a
// message to the user.
class TeamRun : public FaultSweep::Run {
public:
    enum class Opened { Yes, No };
    explicit TeamRun(Opened opened = Opened::Yes)
    {
        m_t.prompts().setLenient(true);
        if (opened == Opened::Yes) {
            openLions(m_t);
        } else {
            startUpInDataFolder(m_t);
            placeLions(m_t.dataFolder());
        }
    }
    QString root() const override { return m_t.dataFolder(); }
    QStringList failureMessages() const override { return m_t.prompts().unscripted(); }
    QList<QPair<QString, QString>> previousCopies() const override
    {
        return {{QStringLiteral("lions.bak"), QStringLiteral("lions.tm")},
                {QStringLiteral("lions.CAK"), QStringLiteral("lions.CAR")}};
    }

protected:
    mutable TestApp m_t;
};

// Team changes saved: the team file and the career file with their previous copies.
class TeamSave : public TeamRun {
public:
    void act() override
    {
        liveWindow(m_t).txtTeam.setText(QStringLiteral("Lions FC"));
        SavePlayerRecord(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).flags.TeamChangedFlag == QLatin1String("Y"); }
};

// A new player saved: his stat file is made, the team holds him until it is saved.
class PlayerAdd : public TeamRun {
public:
    void act() override
    {
        frmTeamsOpen &w = liveWindow(m_t);
        w.cmdAddPlayer_Click();
        w.txtName.setText(QStringLiteral("Zed Zulu"));
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Zed Zulu>"));
        SavePlayerRecord(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).flags.PlayerEditedFlag == QLatin1String("Y"); }
};

// Rename Team: every file of the family under the new name, or every one under the old.
class Rename : public TeamRun {
public:
    void act() override
    {
        m_t.prompts().answerInput(QStringLiteral("cubs"), QStringLiteral("Enter a New Team Filename"));
        m_t.app().record<ConfirmReplaceScript>().steps.push_back(
            [](frmConfirmReplace &w) { w.Command1[0]->userClick(); });
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));
        mnuRename_Click(m_t.app());
    }
    bool keptUnsaved() const override { return team(m_t).TeamFileName == QLatin1String("lions.tm"); }
};

// Delete Team, of a team that is not open.
class Delete : public TeamRun {
public:
    Delete() : TeamRun(Opened::No) {}
    void act() override
    {
        m_t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to DELETE the team file"));
        int answer = 0;
        QString folder = m_t.dataFolder();
        DeleteTeam(m_t.app(), answer, QStringLiteral("lions.tm"), folder);
    }
};

template <class R> std::function<std::unique_ptr<FaultSweep::Run>()> maker()
{
    return [] { return std::make_unique<R>(); };
}

} // namespace

// Each save of the team's files, with every write, sync, rename, link and close it makes
// failed in turn.
class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<std::function<std::unique_ptr<FaultSweep::Run>()>>("make");
        QTest::newRow("team save") << maker<TeamSave>();
        QTest::newRow("player add and save") << maker<PlayerAdd>();
        QTest::newRow("rename") << maker<Rename>();
        QTest::newRow("delete") << maker<Delete>();
    }
    void nothingLostNothingMisreported()
    {
        FAULTPLAN_REQUIRE();
        QFETCH(std::function<std::unique_ptr<FaultSweep::Run>()>, make);
        const FaultSweep::Tally tally = FaultSweep::sweep(make);
        qInfo("%d runs with a failed call", tally.runs);
        QVERIFY2(tally.problems == 0, qPrintable(tally.reports.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFaultSaves)
#include "tst_faultsaves.moc"
