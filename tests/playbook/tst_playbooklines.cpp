#include "../team/teamfixture.h"
#include "playbookfixture.h"

#include "lineups/lineupview.h"

#include "platform/ribbonbutton.h"
#include "playbook/playbooklines.h"
#include "playbook/playbookoptions.h"
#include "playbook/playbookview.h"
#include "playbook/playpaths.h"
#include "testmain.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>

// The lines display and the options of the Playbook tab, over lines.sit: play "Pass" of three
// steps (player 1 goes up, then right, red with an arrowhead; player 9 moves right in the first
// move only, dashed blue with an arrowhead; player 10 moves with "No Line"; player 11 moves down
// in the second move, with a bar; defender 13 moves up in the second move, green, 3 wide, no
// end) and play "Solo" of one step.
namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};
const QString SaveQuestion = QStringLiteral("Do you want to save changes to the current play?");
const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 128, 0);

// Field units of the symbols that move, per step.
const QPoint One[3] = {{3075, 2355}, {3075, 1755}, {3675, 1755}};
const QPoint Nine[3] = {{2040, 2070}, {2640, 2070}, {2640, 2070}};
const QPoint Ten[3] = {{2040, 2700}, {2040, 3300}, {2040, 3300}};
const QPoint Eleven[3] = {{2610, 1200}, {2610, 1200}, {2610, 1800}};
const QPoint Thirteen[3] = {{3570, 1740}, {3570, 1740}, {3570, 1140}};

struct LinesFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    PlaybookView *view = nullptr;
    PlaybookLines *lines = nullptr;

    explicit LinesFixture(const QString &book = QStringLiteral("lines.sit"), bool empty = false,
                          bool withLineUp = false)
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        if (empty)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays to this playbook file"));
        if (withLineUp)
            installLineupSubsystem(t.app());
        installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
        copyPlaybookData(t.launchFolder(), book, QStringLiteral("plays.sit"));
        w = &putLions(t, {Alpha});
        view = dynamic_cast<PlaybookView *>(w->playbookView());
        installLinesAndOptions(t.app(), *view);
        lines = view->findChild<PlaybookLines *>();
        w->lblTabs_Click(3);
    }
    QString path() const { return t.launchFolder() + QStringLiteral("plays.sit"); }
    PictureBox &symbol(int s) { return *view->imgInfielder[std::size_t(s)]; }
    // The centre of symbol s (300 twips square) at field place p, in twips on the field.
    QPointF centre(QPoint p) const
    {
        return {p.x() * w->FieldScaleX + 150.0, p.y() * w->FieldScaleY + 150.0};
    }
    QImage drawing() const { return lines->picLines->Picture(); }
    QString caption() const { return view->cmdSave[2]->Caption(); }
    void chooseStep(int index) { view->Combo2[0]->userChoose(index); }
    void mode(bool oneStep) { view->optLines[oneStep ? 0 : 1]->setValueQuiet(true); }
    QPoint shownPlace(int s) { return {symbol(s).Left(), symbol(s).Top()}; }
    QPoint fieldUnitsOf(QPointF shown) const
    {
        return {int(std::floor(shown.x() / w->FieldScaleX)), int(std::floor(shown.y() / w->FieldScaleY))};
    }
    QPoint shownOf(QPoint p) const { return {qRound(p.x() * w->FieldScaleX), qRound(p.y() * w->FieldScaleY)}; }
    // The step lines of play 4, as stored.
    QStringList stepLines() const
    {
        QStringList found;
        for (const QString &line : QString::fromLatin1(readBytes(path())).split(QStringLiteral("\r\n"))) {
            if (line.contains(QStringLiteral(":0:4|")) && !line.startsWith(QLatin1Char('-')))
                found << line;
        }
        return found;
    }
};

// Whether the drawing has `color` within a pixel of the point (twips).
bool inked(const QImage &image, QPointF twips, const QColor &color)
{
    const QPoint at(qRound(twips.x() / TwipsPerPixel), qRound(twips.y() / TwipsPerPixel));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

// The share of the pixels along a line (twips) that are `color`.
double inkAlong(const QImage &image, QPointF from, QPointF to, const QColor &color)
{
    const QPoint a = (from / TwipsPerPixel).toPoint(), b = (to / TwipsPerPixel).toPoint();
    const int n = qMax(qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
    int hits = 0;
    for (int i = 2; i <= n - 2; ++i) {
        const double t = double(i) / n;
        const QPoint p(qRound(a.x() + (b.x() - a.x()) * t), qRound(a.y() + (b.y() - a.y()) * t));
        if (image.pixelColor(p).rgb() == color.rgb())
            ++hits;
    }
    return n > 4 ? double(hits) / (n - 3) : 0;
}

// Two drawings of a field picture: the numbers' edges may differ by a pixel here and there.
bool sameField(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    }
    return differ * 100 < qint64(a.width()) * a.height();
}

// The corners of a path's end at `to`: the arrowhead's two back corners, or the bar's ends.
QList<QPointF> endPoints(QPointF from, QPointF to, int kind)
{
    const std::vector<QLineF> lines = pathEnd(from, to, kind);
    if (kind == 0)
        return {lines.at(0).p2(), lines.at(1).p2()};
    return {lines.at(0).p1(), lines.at(0).p2()};
}

} // namespace

class PlaybookLinesTest : public QObject {
    Q_OBJECT
private slots:
    void linesFromTheFirstStep_data()
    {
        QTest::addColumn<bool>("oneStep");
        QTest::newRow("single step") << true;
        QTest::newRow("all steps") << false;
    }
    void linesFromTheFirstStep()
    {
        QFETCH(bool, oneStep);
        LinesFixture f;
        QVERIFY(f.lines);
        f.chooseStep(2);
        f.mode(oneStep);
        f.view->cmdSave_Click(2);

        // Step 1 shown again, the display on, the paths in the kept picture.
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("snap"));
        QCOMPARE(f.shownPlace(1), f.shownOf(One[0]));
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(f.view->panelLineControl->Visible());
        QVERIFY(!f.view->cmdSave[1]->Enabled());
        QVERIFY(!f.w->Image1->Visible());
        QVERIFY(f.lines->picLines->Visible());
        for (int s = 0; s <= 22; ++s)
            QVERIFY2(f.symbol(s).Visible(), qPrintable(QString::number(s)));
        const QImage image = f.drawing();

        // The first move: player 1 up in red, player 9 right in blue dashes.
        QVERIFY(inkAlong(image, f.centre(One[0]), f.centre(One[1]), Red) > 0.95);
        const double dashes = inkAlong(image, f.centre(Nine[0]), f.centre(Nine[1]), Blue);
        QVERIFY2(dashes > 0.3 && dashes < 0.9, qPrintable(QString::number(dashes)));
        // "No Line" draws nothing, and a defender's path waits for its option.
        QCOMPARE(inkAlong(image, f.centre(Ten[0]), f.centre(Ten[1]), Red), 0.0);
        QCOMPARE(inkAlong(image, f.centre(Thirteen[1]), f.centre(Thirteen[2]), Green), 0.0);

        if (oneStep) {
            // The ends stand at the step-2 places; the second move is not drawn.
            for (const QPointF &p : endPoints(f.centre(One[0]), f.centre(One[1]), 0))
                QVERIFY(inked(image, p, Red));
            QCOMPARE(inkAlong(image, f.centre(One[1]), f.centre(One[2]), Red), 0.0);
            QCOMPARE(inkAlong(image, f.centre(Eleven[1]), f.centre(Eleven[2]), Qt::black), 0.0);
        } else {
            QVERIFY(inkAlong(image, f.centre(One[1]), f.centre(One[2]), Red) > 0.95);
            // Player 1's arrowhead points right at step 3, not up at step 2.
            for (const QPointF &p : endPoints(f.centre(One[1]), f.centre(One[2]), 0))
                QVERIFY(inked(image, p, Red));
            for (const QPointF &p : endPoints(f.centre(One[0]), f.centre(One[1]), 0))
                QVERIFY(!inked(image, p, Red));
            // Player 9 last moved in the first move: its head is at step 3, from that move.
            for (const QPointF &p : endPoints(f.centre(Nine[0]), f.centre(Nine[2]), 0))
                QVERIFY(inked(image, p, Blue));
            // Player 11's bar across its end.
            QVERIFY(inkAlong(image, f.centre(Eleven[1]), f.centre(Eleven[2]), Qt::black) > 0.95);
            const QList<QPointF> bar = endPoints(f.centre(Eleven[1]), f.centre(Eleven[2]), 1);
            QVERIFY(qAbs(bar[0].y() - f.centre(Eleven[2]).y()) < 0.01);
            QCOMPARE(qAbs(bar[0].x() - bar[1].x()), 200.0);
            for (const QPointF &p : bar)
                QVERIFY(inked(image, p, Qt::black));
        }
    }

    void aRedrawKeepsTheStepShown()
    {
        LinesFixture f;
        f.mode(true);
        f.view->cmdSave_Click(2);
        f.chooseStep(1);
        f.view->redrawLines();
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("drop"));
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        const QImage image = f.drawing();
        // Only the move from step 2 to step 3: the earlier paths were wiped.
        QVERIFY(inkAlong(image, f.centre(One[1]), f.centre(One[2]), Red) > 0.95);
        QCOMPARE(inkAlong(image, f.centre(One[0]), f.centre(One[1]), Red), 0.0);
        QCOMPARE(inkAlong(image, f.centre(Nine[0]), f.centre(Nine[1]), Blue), 0.0);
        // Player 9 stays still in that move: no end for it.
        for (const QPointF &p : endPoints(f.centre(Nine[0]), f.centre(Nine[1]), 0))
            QVERIFY(!inked(image, p, Blue));

        // On the last step the following step does not exist: nothing moves, no end.
        f.chooseStep(2);
        f.view->redrawLines();
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 2);
        QCOMPARE(inkAlong(f.drawing(), f.centre(One[1]), f.centre(One[2]), Red), 0.0);
    }

    // A step animated with the footsteps while the lines show one step at a time: at its end the
    // lines are drawn again from the step reached. Read to the letter the redraw walked the steps
    // while the run still counted as running, so no step loaded and the field showed no line.
    void aStepAnimatedRedrawsTheSingleStepLines()
    {
        LinesFixture f(QStringLiteral("lines.sit"), false, true);
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        f.view->cmdSave[2]->userClick();
        f.view->optLines[0]->userClick();
        QVERIFY(inkAlong(f.drawing(), f.centre(One[0]), f.centre(One[1]), Red) > 0.95);

        lineup->pctLineUp[14]->userClick();
        QVERIFY(!lineup->animationRunning());
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(f.lines->picLines->Visible());
        const QImage image = f.drawing();
        QVERIFY(inkAlong(image, f.centre(One[1]), f.centre(One[2]), Red) > 0.95);
        QCOMPARE(inkAlong(image, f.centre(One[0]), f.centre(One[1]), Red), 0.0);
        QCOMPARE(f.shownPlace(1), f.shownOf(One[1]));
    }

    void turningTheDisplayOff()
    {
        LinesFixture f;
        f.view->cmdSave_Click(2);
        f.view->cmdSave_Click(2);
        QCOMPARE(f.caption(), QStringLiteral("Lines"));
        QVERIFY(f.w->Image1->Visible());
        QVERIFY(!f.lines->picLines->Visible());
        QVERIFY(f.drawing().isNull());
        QVERIFY(!f.view->panelLineControl->Visible());
        QVERIFY(f.view->cmdSave[0]->Enabled());
        QVERIFY(f.view->cmdSave[1]->Enabled());

        // The close box hides the controls and leaves the lines; a tab change turns them off.
        f.view->cmdSave_Click(2);
        f.lines->Image6->userClick();
        QVERIFY(!f.view->panelLineControl->Visible());
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(f.lines->picLines->Visible());
        f.w->lblTabs_Click(2);
        QCOMPARE(f.caption(), QStringLiteral("Lines"));
        QVERIFY(!f.lines->picLines->Visible());
    }

    void thePicturesLieUnderTheSymbols()
    {
        LinesFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.view->cmdSave_Click(2);
        const QObjectList order = f.w->panelField->widget()->children();
        const qsizetype kept = order.indexOf(f.lines->picLines->widget());
        QVERIFY(kept >= 0);
        for (int s = 0; s <= MaxSymbol; ++s)
            QVERIFY(order.indexOf(f.symbol(s).widget()) > kept);
        // On screen: the path shows beside the symbols and the symbol over it.
        const QImage screen = f.w->panelField->widget()->grab().toImage();
        const QPointF between = (f.centre(One[0]) + f.centre(One[1])) / 2 + QPointF(0, 120);
        QVERIFY(inked(screen, between, Red));
        // Symbol 1 stands on the start of its path.
        QVERIFY(inked(f.drawing(), f.centre(One[0]) - QPointF(0, 60), Red));
        QVERIFY(!inked(screen, f.centre(One[0]) - QPointF(0, 60), Red));
    }

    void unsavedChangesFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void unsavedChangesFirst()
    {
        QFETCH(int, answer);
        LinesFixture f;
        const QByteArray before = readBytes(f.path());
        f.view->txtSituations->setText(QStringLiteral("snap count"));
        f.t.prompts().answerMsg(answer, SaveQuestion);
        f.view->cmdSave_Click(2);
        QCOMPARE(f.t.prompts().pending(), 0);
        if (answer == Answer::Cancel) {
            QCOMPARE(f.caption(), QStringLiteral("Lines"));
            QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
            QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("snap count"));
            QVERIFY(!f.lines->picLines->Visible());
            return;
        }
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("EDIT"));
        QCOMPARE(f.view->txtSituations->Text(), answer == Answer::Yes ? QStringLiteral("snap count")
                                                                      : QStringLiteral("snap"));
        if (answer == Answer::No)
            QCOMPARE(readBytes(f.path()), before);
        QVERIFY(inkAlong(f.drawing(), f.centre(One[0]), f.centre(One[1]), Red) > 0.95);
    }

    void aRedrawAfterASaveStaysOn()
    {
        // A mode chosen with the step unsaved: Yes stores it, and the lines are drawn, not
        // turned off by the redraw the save itself asked for.
        LinesFixture f;
        f.view->cmdSave_Click(2);
        f.view->txtSituations->setText(QStringLiteral("snap count"));
        f.t.prompts().answerMsg(Answer::Yes, SaveQuestion);
        f.view->optLines[0]->userClick();
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(f.lines->picLines->Visible());
        QVERIFY(inkAlong(f.drawing(), f.centre(One[0]), f.centre(One[1]), Red) > 0.95);
        QCOMPARE(f.stepLines().value(0).split(QLatin1Char('|')).value(4), QStringLiteral("snap count"));
    }

    void onePlayStep_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("title");
        QTest::newRow("one step") << "lines.sit" << "Additional Steps Required";
        QTest::newRow("no play") << "noplays.sit" << "Create a New Play First";
    }
    void onePlayStep()
    {
        QFETCH(QString, book);
        QFETCH(QString, title);
        // The empty book says so at the tab.
        LinesFixture f(book, book == QLatin1String("noplays.sit"));
        if (book == QLatin1String("lines.sit"))
            f.view->Combo2[2]->userChoose(1);
        f.t.prompts().answerMsg(Answer::OK, QString());
        f.view->cmdSave_Click(2);
        QCOMPARE(f.t.prompts().shown().last().title, title);
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(f.lines->picLines->Visible());
    }

    void defensiveLinesOnTheirOption()
    {
        LinesFixture f;
        f.view->cmdSave_Click(2);
        f.view->chkQuiz[3]->userClick();
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        // Three pixels wide, solid, no end.
        QImage image = f.drawing();
        QVERIFY(inkAlong(image, f.centre(Thirteen[1]), f.centre(Thirteen[2]), Green) > 0.95);
        QVERIFY(inked(image, f.centre(Thirteen[2]) + QPointF(30, 300), Green));
        for (const QPointF &p : endPoints(f.centre(Thirteen[1]), f.centre(Thirteen[2]), 0))
            QVERIFY(!inked(image, p, Green));
        f.view->chkQuiz[3]->userClick();
        QCOMPARE(inkAlong(f.drawing(), f.centre(Thirteen[1]), f.centre(Thirteen[2]), Green), 0.0);
    }

    void largeWindowNoticeOnce()
    {
        LinesFixture f;
        QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
        f.w->subWindow()->resize(twipsToPixels(12000), twipsToPixels(9000));
        f.w->Form_Resize();
        QVERIFY(f.w->Image1->Width() > 6500 || f.w->Image1->Height() > 5400);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The line display works best using the standard window"));
        f.view->cmdSave_Click(2);
        QCOMPARE(f.view->cmdSave[2]->Tag(), QStringLiteral("Y"));
        f.view->cmdSave_Click(2);
        f.view->cmdSave_Click(2);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.caption(), QStringLiteral("Off"));
        QVERIFY(inkAlong(f.drawing(), f.centre(One[0]), f.centre(One[1]), Red) > 0.95);
    }

    void sketchTools()
    {
        LinesFixture f;
        f.view->cmdSave_Click(2);
        const QPointF spot(900, 600);
        f.lines->SSSketch[1]->userClick();
        QCOMPARE(f.lines->SSSketch[1]->BorderStyle(), 1);
        QCOMPARE(f.lines->SSSketch[0]->Tag(), QStringLiteral("128"));
        f.lines->panelField_MouseMove(MouseButton::Left, int(spot.x()), int(spot.y()));
        f.lines->panelField_MouseUp();
        QVERIFY(inked(f.drawing(), spot, QColor(128, 0, 0)));
        // The right button erases in the field's back colour.
        f.lines->panelField_MouseMove(MouseButton::Right, int(spot.x()), int(spot.y()));
        QVERIFY(inked(f.drawing(), spot, f.w->panelField->BackColor()));
        QVERIFY(!inked(f.drawing(), spot, QColor(128, 0, 0)));

        // Another tool takes over; a second click releases it.
        f.lines->SSSketch[2]->userClick();
        QCOMPARE(f.lines->SSSketch[1]->BorderStyle(), 0);
        QCOMPARE(f.lines->SSSketch[0]->Tag(), QStringLiteral("8388608"));
        f.lines->SSSketch[2]->userClick();
        QCOMPARE(f.lines->SSSketch[2]->BorderStyle(), 0);
        QVERIFY(f.lines->SSSketch[0]->Tag().isEmpty());
        f.lines->panelField_MouseMove(MouseButton::Left, 1500, 600);
        QVERIFY(!inked(f.drawing(), QPointF(1500, 600), QColor(0, 0, 128)));

        // Clearing the court turns the display off and wipes it all.
        f.lines->SSSketch[0]->userClick();
        f.lines->SSSketch[4]->userClick();
        QCOMPARE(f.caption(), QStringLiteral("Lines"));
        QVERIFY(f.w->Image1->Visible());
        QVERIFY(f.drawing().isNull());
        QVERIFY(f.lines->SSSketch[0]->Tag().isEmpty());
        for (auto &tool : f.lines->SSSketch)
            QCOMPARE(tool->BorderStyle(), 0);
    }

    void endZoneSwitchesTheField()
    {
        LinesFixture f;
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("half.bmp"));
        f.view->cmdSave_Click(2);
        f.view->chkQuiz[1]->userClick();
        // The lines go with the old picture.
        QCOMPARE(f.caption(), QStringLiteral("Lines"));
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("full.bmp"));
        const QSize size = f.w->Image1->widget()->size();
        QVERIFY(sameField(f.w->Image1->Picture(), frmTeamsOpen::fieldPicture(QStringLiteral("full.bmp"), size)));
        QVERIFY(!sameField(f.w->Image1->Picture(), frmTeamsOpen::fieldPicture(QStringLiteral("half.bmp"), size)));
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));

        // Stored with the play, and chosen again on the way back to the tab.
        f.view->cmdSave_Click(0);
        QCOMPARE(f.view->shownSettings().endZone, true);
        f.w->lblTabs_Click(2);
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("half.bmp"));
        f.w->lblTabs_Click(3);
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("full.bmp"));
        // The play without it clears the box and the picture follows.
        f.view->Combo2[2]->userChoose(1);
        QCOMPARE(f.view->chkQuiz[1]->Value(), int(CheckBox::Unchecked));
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("half.bmp"));
    }

    void rotateOnlyThePicture()
    {
        LinesFixture f;
        const QStringList before = f.stepLines();
        f.view->chkQuiz[1]->userClick();
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to rotate the entire play?"));
        f.view->chkQuiz[4]->userClick();
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("fullr.bmp"));
        QCOMPARE(f.stepLines(), before);
        QCOMPARE(f.shownPlace(2), f.shownOf({3060, 1980}));
    }

    // A play made with <NEW> on a field turned top to bottom keeps "Rotate 90" when it is chosen
    // again, though its one step is never saved again (a formation): it stood across the field
    // turned back, its players where the turned field had them.
    void aNewPlayKeepsRotate90()
    {
        LinesFixture f;
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to rotate the entire play?"));
        f.view->chkQuiz[4]->userClick();
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("halfr.bmp"));
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Do you want to save changes to the current play?"));
        f.t.prompts().answerInput(QStringLiteral("Stack I"), QStringLiteral("Enter New play Name"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Stack I"));
        f.view->cmdSave[3]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        const int made = f.view->Combo2[2]->ListCount() - 1;
        QCOMPARE(f.view->Combo2[2]->List(made), QStringLiteral("Stack I"));
        const QStringList lines = QString::fromLatin1(readBytes(f.path())).split(QStringLiteral("\r\n"));
        const QString key = QStringLiteral("-1:0:") + QString::number(f.view->Combo2[2]->ItemData(made)) + "|";
        QString settings;
        for (const QString &line : lines) {
            if (line.startsWith(key))
                settings = line;
        }
        QCOMPARE(settings.split(QLatin1Char('|')).value(139), QStringLiteral("-1"));

        f.view->Combo2[2]->userChoose(0);
        QCOMPARE(f.view->chkQuiz[4]->Value(), int(CheckBox::Unchecked));
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("half.bmp"));
        f.view->Combo2[2]->userChoose(made);
        QCOMPARE(f.view->chkQuiz[4]->Value(), int(CheckBox::Checked));
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("halfr.bmp"));
    }

    void turningAPlay()
    {
        LinesFixture f;
        const QStringList before = f.stepLines();
        QCOMPARE(before.size(), 3);
        f.chooseStep(2);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("It is best to rotate plays by first selecting step 1."));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to rotate the entire play?"));
        f.view->chkQuiz[4]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        QCOMPARE(f.w->m_fieldPictureName, QStringLiteral("halfr.bmp"));
        // 3060, 1980 turns to 2710, 2510 in every step; the moving player turns with its steps.
        const QStringList turned = f.stepLines();
        for (const QString &line : turned) {
            const QStringList fields = line.split(QLatin1Char('|'));
            QCOMPARE(QPoint(fields[9].toInt(), fields[10].toInt()), f.fieldUnitsOf(QPointF(2710, 2510)));
        }
        QCOMPARE(f.shownPlace(2), QPoint(2710, 2510));
        QCOMPARE(f.view->chkQuiz[2]->Value(), int(CheckBox::Checked));
        QVERIFY(!f.t.prompts().messages().join(QString()).contains(QStringLiteral("Automatic update is on")));

        // Three more turns bring the play back; the players exactly, the ball within a twip.
        for (int turn = 0; turn < 3; ++turn) {
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to rotate the entire play?"));
            f.view->chkQuiz[4]->userClick();
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        const QStringList back = f.stepLines();
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QStringList was = before[i].split(QLatin1Char('|')), now = back[i].split(QLatin1Char('|'));
            QCOMPARE(now.mid(7), was.mid(7));
            QVERIFY(qAbs(now[5].toInt() - was[5].toInt()) <= 1);
            QVERIFY(qAbs(now[6].toInt() - was[6].toInt()) <= 1);
        }
    }

    // A play turned on a window larger than the design turns about the same point of the field as
    // at the design size: every player stays on the field, stored where the design-size turn puts
    // him (within the twip or two of the field's rounding).
    void turningAPlayOnALargeWindowKeepsItOnTheField()
    {
        LinesFixture design;
        design.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to rotate the entire play?"));
        design.view->chkQuiz[4]->userClick();
        const QStringList expected = design.stepLines();

        LinesFixture f;
        QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
        f.w->subWindow()->resize(twipsToPixels(13700), twipsToPixels(9900));
        f.w->Form_Resize();
        QVERIFY(f.w->FieldScaleX > 1.3f && f.w->FieldScaleY > 1.3f);
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to rotate the entire play?"));
        f.view->chkQuiz[4]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        const QStringList turned = f.stepLines();
        QCOMPARE(turned.size(), expected.size());
        for (int i = 0; i < turned.size(); ++i) {
            const QStringList now = turned[i].split(QLatin1Char('|')), want = expected[i].split(QLatin1Char('|'));
            for (int s = 0; s <= 22; ++s) {
                const int x = now[5 + 2 * s].toInt(), y = now[6 + 2 * s].toInt();
                QVERIFY2(x >= 0 && x <= 6330 && y >= 0 && y <= 5235, qPrintable(turned[i]));
                QVERIFY2(qAbs(x - want[5 + 2 * s].toInt()) <= 2 && qAbs(y - want[6 + 2 * s].toInt()) <= 2,
                         qPrintable(QStringLiteral("symbol %1: %2 | %3").arg(s).arg(turned[i], expected[i])));
            }
        }
    }

    void autoUpdateWarns()
    {
        LinesFixture f;
        f.view->chkQuiz[2]->userClick();
        QCOMPARE(f.t.prompts().shown().size(), 0);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Automatic update is on."));
        f.view->chkQuiz[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("EDIT"));
    }

    void hoverTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Turn the display of the defensive players on/off";
        QTest::newRow("1") << 1 << "Display a full or endzone file image";
        QTest::newRow("2") << 2 << "Automatically updates remaining steps if a player's position is changed";
        QTest::newRow("3") << 3 << "unchanged";
        QTest::newRow("4") << 4 << "Draw Plays Top to Bottom (Checked) or Left to Right (Unchecked)";
        QTest::newRow("5") << 5 << "Animate the play in Reverse (Mirror) Image";
    }
    void hoverTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        LinesFixture f;
        f.w->lblStatusLine.setCaption(QStringLiteral("unchanged"));
        f.t.app().mainmenu().Help3D1->setValueQuiet(false);
        f.view->chkQuiz[std::size_t(index)]->onMouseMove(0, 0, 10, 10);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("unchanged"));
        f.t.app().mainmenu().Help3D1->setValueQuiet(true);
        f.view->chkQuiz[std::size_t(index)]->onMouseMove(0, 0, 10, 10);
        QCOMPARE(f.w->lblStatusLine.Caption(), text);
    }

    void screenshot()
    {
        LinesFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.view->chkQuiz[3]->setValueQuiet(CheckBox::Checked);
        f.view->cmdSave_Click(2);
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_lines.png")));
        f.lines->SSSketch[1]->userClick();
        for (int x = 600; x < 1500; x += 30)
            f.lines->panelField_MouseMove(MouseButton::Left, x, 700 + (x % 200));
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_sketch.png")));
    }
};

BRINDLE_TEST(PlaybookLinesTest)
#include "tst_playbooklines.moc"
