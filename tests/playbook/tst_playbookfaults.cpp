#include "menufixture.h"

#include "faultplan.h"
#include "testmain.h"

#include "shell/reportrunerror.h"

#include <QFileInfo>
#include <QTest>

// The playbook's saves that fail on the disk, with the faults preloaded.
class PlaybookFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FaultPlan::disarm(); }

    // Save As and Export Play onto a full disk say the disk is full: sent to check the file
    // name, the user tried other names on a disk with no room for any. Nothing is made, and the
    // playbook stays the one it was.
    void aFullDiskIsNoMatterOfTheName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("made");
        QTest::newRow("save as") << 1 << "copy.sit";
        QTest::newRow("export play") << 6 << "sweep.ply";
    }
    void aFullDiskIsNoMatterOfTheName()
    {
        QFETCH(int, index);
        QFETCH(QString, made);
        FAULTPLAN_REQUIRE();
        MenuFixture f;
        const QByteArray before = f.bytes();
        const QString name = made.left(made.indexOf(QLatin1Char('.')));
        f.t.prompts().answerInput(name, QStringLiteral("filename"));
        f.t.prompts().answerInput(QStringLiteral("Copied"), QStringLiteral("Enter a title"));
        f.t.prompts().answerMsg(Answer::OK, RunErrorText(RunError::DiskFull));
        QVERIFY(FaultPlan::arm(f.t.launchFolder(), {FaultPlan::Call::Write}, 1, FaultPlan::Mode::From, ENOSPC));
        f.main().menuOpenSituation[std::size_t(index)]->userClick();
        FaultPlan::disarm();

        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.prompts().messages().join(QLatin1Char('\n')).contains(QLatin1String("check the filename")));
        QVERIFY(!QFileInfo::exists(f.launch(made)));
        QCOMPARE(f.bytes(), before);
        QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
    }

    // The playbook the Playbook tab offers to make, when the disk is full, says so too.
    void aMissingPlaybookOnAFullDisk()
    {
        FAULTPLAN_REQUIRE();
        MenuFixture f(QString(), false);
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Could not find file (plays.sit)"));
        f.t.prompts().answerInput(QStringLiteral("Hawks Plays"), QStringLiteral("Enter a title"));
        f.t.prompts().answerMsg(Answer::OK, RunErrorText(RunError::DiskFull));
        QVERIFY(FaultPlan::arm(f.t.launchFolder(), {FaultPlan::Call::Write}, 1, FaultPlan::Mode::From, ENOSPC));
        f.w->lblTabs_Click(3);
        FaultPlan::disarm();

        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.prompts().messages().join(QLatin1Char('\n')).contains(QLatin1String("check the filename")));
        QVERIFY(!QFileInfo::exists(f.path()));
    }

    // Yes at the animation's question, and the save fails: the run stops there, as the failed
    // save said, instead of playing the old steps over the moved players.
    void animationStopsAfterAFailedSave()
    {
        FAULTPLAN_REQUIRE();
        MenuFixture f;
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        PictureBox &one = *f.view->imgInfielder[1];
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
        const QByteArray before = f.bytes();

        QVERIFY(FaultPlan::arm(f.t.launchFolder(), {FaultPlan::Call::All}, 1, FaultPlan::Mode::From));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to save changes to the current play?"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The play step could not be saved."));
        lineup->pctLineUp_Click(8);
        FaultPlan::disarm();

        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), before);
        // Nothing played: no frame, the moved player where the user left him, still unsaved.
        QCOMPARE(f.t.clock().pausedMs(), 0);
        QCOMPARE(QPoint(one.Left(), one.Top()), QPoint(1000, 800));
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
        QVERIFY(lineup->pctLineUp[8]->Visible());
        QVERIFY(!lineup->pctLineUp[9]->Visible());
        QVERIFY(!lineup->animationRunning());
    }
};

BRINDLE_TEST(PlaybookFaultsTest)
#include "tst_playbookfaults.moc"
