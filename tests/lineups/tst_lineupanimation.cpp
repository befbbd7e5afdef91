#include "../team/teamfixture.h"

#include "lineups/lineuppositions.h"
#include "lineups/lineupview.h"
#include "platform/clock.h"
#include "team/teamplaybookview.h"
#include "testmain.h"

#include <QTest>

namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};

// The Playbook tab as the animation sees it: a play of a few steps, each a place for symbol 1
// (every other symbol stays at 0, 0), the lists, the speed bar's value and key.
class FakePlaybook : public TeamPlaybookView {
public:
    explicit FakePlaybook(frmTeamsOpen &window) : w(window)
    {
        for (int s = 0; s <= 35; ++s) {
            if (s > 32 && s != 35)
                continue;
            symbols[std::size_t(s)] = std::make_unique<PictureBox>(window.panelField->widget());
            symbols[std::size_t(s)]->Move(0, 0, 180, 165);
        }
    }

    frmTeamsOpen &w;
    std::array<std::unique_ptr<PictureBox>, 36> symbols;
    QList<QPoint> steps{{1000, 1000}, {2000, 1000}, {2000, 3000}};
    int shown = 0;
    int speedValue = 4;
    QString key;
    bool dirty = false, stored = true, mirrored = false, oneStepLines = false, empty = false;
    int loads = 0, saves = 0, redraws = 0, markerCleared = 0, organizers = 0;
    QList<int> marked;

    void LoadPlaybookFile() override {}
    void ShowPlaySymbols(int) override {}
    void Combo2_Click(int) override {}
    void cmdSave_Click(int) override {}
    void lblPlenk_DblClick(int) override {}
    void leavePlaybook() override {}
    PictureBox *playSymbol(int s) override { return s >= 0 && s <= 35 ? symbols[std::size_t(s)].get() : nullptr; }
    void MarkFieldPosition(int symbol) override { marked << symbol; }
    int stepCount() const override { return int(steps.size()); }
    int shownStep() const override { return shown; }
    void selectStep(int index) override { shown = index; }
    int selectedPlayNumber() const override { return empty ? -1 : 7; }
    bool noPlays() const override { return empty; }
    void setLoadedTags(int) override {}
    bool shownStepStored() const override { return stored; }
    bool playDirty() const override { return dirty; }
    bool saveLoadedStep() override
    {
        ++saves;
        dirty = false;
        return true;
    }
    bool loadStep(int, int stepIndex) override
    {
        ++loads;
        for (auto &place : w.SymbolPlaces)
            place = {0, 0, 0};
        const QPoint p = steps.value(stepIndex);
        w.SymbolPlaces[1] = {0, float(p.x()), float(p.y())};
        return true;
    }
    int speed() const override { return speedValue; }
    QString animationKey() const override { return key; }
    void setAnimationKey(const QString &k) override { key = k; }
    void focusSpeedBar() override {}
    bool mirror() const override { return mirrored; }
    void setMirror(bool on) override { mirrored = on; }
    void clearEditorMarker() override { ++markerCleared; }
    bool linesOneStepAtATime() const override { return oneStepLines; }
    void redrawLines() override { ++redraws; }
    void showOrganizer() override { ++organizers; }
};

struct AnimationFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    LineupView *view = nullptr;
    FakePlaybook *playbook = nullptr;
    std::unique_ptr<Timer> gaps;
    // Symbol 1's place at each frame gap (before the frame moves it).
    QList<QPoint> seen;
    std::function<void(int gap)> atGap;

    AnimationFixture()
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        installLineupSubsystem(t.app());
        t.app().record<TeamPlaybookViews>().make = [this](App &, frmTeamsOpen &window) {
            auto fake = std::make_unique<FakePlaybook>(window);
            playbook = fake.get();
            return std::unique_ptr<TeamPlaybookView>(std::move(fake));
        };
        w = &putLions(t, {Alpha});
        view = dynamic_cast<LineupView *>(w->lineupView());
        // Every frame gap pauses the clock once; this timer looks at the field then.
        gaps = t.clock().makeTimer();
        gaps->setInterval(LineupView::AnimationFrameMs);
        gaps->onTimer = [this] {
            seen << QPoint(playbook->symbols[1]->Left(), playbook->symbols[1]->Top());
            if (atGap)
                atGap(int(seen.size()));
        };
        gaps->setEnabled(true);
    }
    QPoint place() const { return {playbook->symbols[1]->Left(), playbook->symbols[1]->Top()}; }
};

} // namespace

class LineupAnimationTest : public QObject {
    Q_OBJECT
private slots:
    void wholePlayMovesByFrames()
    {
        AnimationFixture f;
        f.playbook->oneStepLines = true;
        f.view->pctLineUp_Click(8);
        // Step 1 runs unseen from the design place; then a quarter of each way per frame.
        const QList<QPoint> expected{{0, 0},       {250, 250},   {500, 500},   {750, 750},
                                     {1000, 1000}, {1250, 1000}, {1500, 1000}, {1750, 1000},
                                     {2000, 1000}, {2000, 1500}, {2000, 2000}, {2000, 2500}};
        QCOMPARE(f.seen, expected);
        QCOMPARE(f.place(), QPoint(2000, 3000));
        QCOMPARE(f.playbook->shown, 2);
        QCOMPARE(f.playbook->redraws, 1);
        QVERIFY(f.view->pctLineUp[8]->Visible() && !f.view->pctLineUp[9]->Visible());
        QVERIFY(!f.view->animationRunning());
        // The end raises icon 8 as the pointer would, its tip in the status line in help mode.
        QCOMPARE(f.view->pctLineUp[8]->BorderStyle(), 1);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Click to fully animate the current play."));
    }

    void framesFollowTheSpeedBar_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("frames");
        QTest::newRow("0 counts as 5") << 0 << 5;
        QTest::newRow("2") << 2 << 2;
    }
    void framesFollowTheSpeedBar()
    {
        QFETCH(int, speed);
        QFETCH(int, frames);
        AnimationFixture f;
        f.playbook->speedValue = speed;
        f.view->pctLineUp_Click(8);
        QCOMPARE(int(f.seen.size()), 3 * frames);
        QCOMPARE(f.place(), QPoint(2000, 3000));
    }

    void oneStepForwardAndBack()
    {
        AnimationFixture f;
        // On the last step, forward does nothing visible; on the first, back does nothing.
        f.playbook->shown = 2;
        f.view->pctLineUp_Click(14);
        QCOMPARE(f.playbook->loads, 0);
        QVERIFY(f.view->pctLineUp[14]->Enabled() && f.view->pctLineUp[8]->Visible());
        f.playbook->shown = 0;
        f.view->pctLineUp_Click(15);
        QCOMPARE(f.playbook->loads, 0);
        QVERIFY(f.view->pctLineUp[15]->Enabled());

        // Back from step 3: step 3 loaded unseen, then the way back to step 2.
        f.playbook->shown = 2;
        f.view->pctLineUp_Click(15);
        QCOMPARE(f.playbook->loads, 2);
        QCOMPARE(f.place(), QPoint(2000, 1000));
        QCOMPARE(f.playbook->shown, 1);
        QCOMPARE(f.seen.mid(4), (QList<QPoint>{{2000, 3000}, {2000, 2500}, {2000, 2000}, {2000, 1500}}));
    }

    void spacePausesEscapeStops()
    {
        AnimationFixture f;
        f.playbook->mirrored = true;
        QString pausedStatus;
        f.atGap = [&](int gap) {
            if (gap == 6)
                f.playbook->key = QStringLiteral("P");
            if (gap == 8)
                pausedStatus = f.w->lblStatusLine.Caption();
            if (gap == 10)
                f.playbook->key = QStringLiteral("E");
        };
        f.view->pctLineUp_Click(8);
        QCOMPARE(pausedStatus, QStringLiteral("Press <spacebar> again to continue"));
        // Paused from gap 6 on: nothing moved; Esc ended the run on step 2, its symbols at their
        // stored places (mirrored or not, the field shows the step as it is stored).
        QCOMPARE(f.seen.value(6), f.seen.value(5));
        QCOMPARE(f.playbook->shown, 1);
        QCOMPARE(f.place(), QPoint(2000, 1000));
        QCOMPARE(int(f.seen.size()), 10);
        QCOMPARE(f.playbook->key, QString());
        QVERIFY(f.playbook->mirrored);
        QVERIFY(f.view->pctLineUp[8]->Visible() && !f.view->pctLineUp[9]->Visible());
        QVERIFY(f.view->pctLineUp[14]->Enabled());
    }

    void mirrorTurnsXAround()
    {
        AnimationFixture f;
        f.playbook->mirrored = true;
        f.view->pctLineUp_Click(8);
        // The run moved the symbol about x = 6500 - x; at its end the last step stands as stored.
        QCOMPARE(f.seen.last(), QPoint(4500, 2500));
        QCOMPARE(f.place(), QPoint(2000, 3000));
        QVERIFY(!f.playbook->mirrored);
    }

    // On a field drawn twice its design size the mirror turns the places around the same line
    // of the field: field x 1000 runs at field x 5500, shown at 11000.
    void mirrorOnALargeField()
    {
        AnimationFixture f;
        f.w->FieldScaleX = 2.0f;
        f.w->FieldScaleY = 2.0f;
        f.playbook->steps = {{2000, 2000}, {4000, 2000}};
        f.playbook->mirrored = true;
        f.view->pctLineUp_Click(8);
        // The second step's frames run from the mirrored first place to the mirrored second.
        QCOMPARE(f.seen.value(4), QPoint(11000, 2000));
        QCOMPARE(f.seen.last(), QPoint(9500, 2000));
        QVERIFY(!f.playbook->mirrored);
    }

    void refusals()
    {
        AnimationFixture f;
        f.playbook->dirty = true;
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Do you want to save changes to the current play?"));
        f.view->pctLineUp_Click(8);
        QCOMPARE(f.playbook->loads, 0);
        QVERIFY(f.view->pctLineUp[8]->Visible());

        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to save changes to the current play?"));
        f.playbook->stored = false;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save this play step before you can play it"));
        f.view->pctLineUp_Click(8);
        QCOMPARE(f.playbook->saves, 1);
        QCOMPARE(f.playbook->loads, 0);
        QVERIFY(f.view->pctLineUp[8]->Visible() && !f.view->pctLineUp[9]->Visible());

        f.playbook->stored = true;
        f.playbook->steps = {{1000, 1000}};
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <Add> to add additional STEPS"));
        f.view->pctLineUp_Click(8);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Additional Steps Required"));
        f.playbook->empty = true;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to create your first play."));
        f.view->pctLineUp_Click(8);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Create a New Play First"));
        QCOMPARE(f.playbook->loads, 0);
    }

    void noSecondAnimationAndTabChangeStops()
    {
        AnimationFixture f;
        int loadsAtGap2 = -1;
        f.atGap = [&](int gap) {
            if (gap == 2) {
                // A step icon pressed during a whole-play run starts nothing.
                loadsAtGap2 = f.playbook->loads;
                f.view->pctLineUp_Click(14);
                QCOMPARE(f.playbook->loads, loadsAtGap2);
            }
            if (gap == 6)
                f.view->tabShown(1);
        };
        f.view->pctLineUp_Click(8);
        QCOMPARE(loadsAtGap2, 1);
        QCOMPARE(int(f.seen.size()), 6);
        QVERIFY(!f.view->animationRunning());
        QVERIFY(f.view->pctLineUp[8]->Visible() && !f.view->pctLineUp[9]->Visible());
    }

    // Off the Playbook tab a press on a playbook icon is a press on the line-up box of its index.
    void fieldIconPressOnTheLineUpTab()
    {
        AnimationFixture f;
        f.w->lblTabs_Click(2);
        f.w->lstPlayers.setListIndex(0);
        f.view->lblFieldPosition_Click(3);
        f.w->lstPlayers.setListIndex(0);
        f.view->fieldIconPressed(3, MouseButton::Left);
        QCOMPARE(f.w->lstPlayers.ListIndex(), -1);
        for (int i = 0; i < LineupPositions; ++i)
            QVERIFY(f.view->imgSymbol[i]->Visible());
        f.view->lblFieldPosition_DragDrop(7, LineupDragSource::box(3));
        QCOMPARE(f.w->lblFieldPosition[7]->Caption(), QStringLiteral("7 Alpha Able"));
        // An index beyond the boxes changes nothing.
        f.view->fieldIconPressed(20, MouseButton::Left);
        QCOMPARE(f.w->lblFieldPosition[7]->Caption(), QStringLiteral("7 Alpha Able"));
    }

    // The other icons that act on the playbook's symbols and dialogs.
    void symbolsCrosshairAndOrganizer()
    {
        AnimationFixture f;
        auto shown = [&f](int s) { return f.playbook->symbols[std::size_t(s)]->Visible(); };
        for (auto &symbol : f.playbook->symbols)
            if (symbol)
                symbol->setVisible(true);
        // On the Playbook tab "off" keeps the ball.
        f.w->lblTabs_Click(3);
        f.view->pctLineUp_Click(4);
        QVERIFY(shown(0));
        for (int s = 1; s <= 32; ++s)
            QVERIFY(!shown(s));
        // "On" shows the first side's eleven players only.
        f.view->pctLineUp_Click(5);
        for (int s = 0; s <= 32; ++s)
            QCOMPARE(shown(s), s <= 11);
        // On the Line Up tab the ball goes too.
        f.w->lblTabs_Click(2);
        f.view->pctLineUp_Click(4);
        QVERIFY(!shown(0));

        const bool crosshair = shown(35);
        f.view->pctLineUp_Click(16);
        QCOMPARE(shown(35), !crosshair);
        f.view->pctLineUp_Click(16);
        QCOMPARE(shown(35), crosshair);

        f.view->pctLineUp[17]->setBorderStyle(1);
        f.view->pctLineUp_Click(17);
        QCOMPARE(f.playbook->organizers, 1);
        QCOMPARE(f.playbook->marked, QList<int>{0});
        QCOMPARE(f.view->pctLineUp[17]->BorderStyle(), 0);
    }
};

BRINDLE_TEST(LineupAnimationTest)
#include "tst_lineupanimation.moc"
