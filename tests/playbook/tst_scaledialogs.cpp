#include "../team/teamfixture.h"
#include "playbookfixture.h"

#include "live/formationselector.h"
#include "platform/twips.h"
#include "lineups/lineupview.h"
#include "playbook/frmscale.h"
#include "playbook/playbookmenu.h"
#include "playbook/playbookscalehost.h"
#include "playbook/playbookview.h"
#include "playbook/playpaths.h"
#include "shell/mainmenu.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cmath>

namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};
const QString SaveQuestion = QStringLiteral("Do you want to save changes to the current play?");

// The fixture team's window with its Playbook tab and the style dialog's hooks, the playbook
// "plays" in the launch folder holding `book`, forms.sit and Defense.sit in the team's folder.
struct DialogFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    PlaybookView *view = nullptr;
    QByteArray original;

    explicit DialogFixture(const QByteArray &book = readBytes(playbookData(QStringLiteral("viewbook.sit"))),
                           bool withLineups = false)
        : original(book)
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        // The Line Up tab's view answers clicks on the field's copy prompt.
        if (withLineups)
            installLineupSubsystem(t.app());
        installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
        writeFile(path(), book);
        w = &putLions(t, {Alpha});
        view = dynamic_cast<PlaybookView *>(w->playbookView());
        installScaleDialogs(t.app(), *view);
        copyPlaybookData(team(t).DataFolder, QStringLiteral("forms.sit"));
        copyPlaybookData(team(t).DataFolder, QStringLiteral("defense.sit"), QStringLiteral("Defense.sit"));
    }
    void enter() { w->lblTabs_Click(3); }
    QString path() const { return t.launchFolder() + QStringLiteral("plays.sit"); }
    QByteArray bytes() const { return readBytes(path()); }
    QStringList line(const QString &key) const
    {
        for (const QString &l : QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"))) {
            if (l.startsWith(key + QLatin1Char('|')))
                return l.split(QLatin1Char('|'));
        }
        return {};
    }
    static QPoint stored(const QStringList &fields, int s)
    {
        return {fields.value(5 + 2 * s).toInt(), fields.value(6 + 2 * s).toInt()};
    }
    PictureBox &symbol(int s) { return *view->imgInfielder[std::size_t(s)]; }
    QPoint at(int s) { return {symbol(s).Left(), symbol(s).Top()}; }
    QPoint shown(QPoint p) const { return {qRound(p.x() * w->FieldScaleX), qRound(p.y() * w->FieldScaleY)}; }
    QPoint fieldUnits(QPoint p) const
    {
        return {int(std::floor(p.x() / w->FieldScaleX)), int(std::floor(p.y() / w->FieldScaleY))};
    }
    void onDialog(std::function<void(frmScale &)> step)
    {
        t.app().record<ScaleDialogScript>().steps.push_back(std::move(step));
    }
    QString caption0() const { return view->cmdSave[0]->Caption(); }
    QStringList plays() const
    {
        QStringList items;
        for (int i = 0; i < view->Combo2[2]->ListCount(); ++i)
            items << QStringLiteral("%1 %2").arg(view->Combo2[2]->List(i)).arg(view->Combo2[2]->ItemData(i));
        return items;
    }
};

// The style selector on the screen, if one is shown.
frmScale *shownStyleSelector()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<frmScale *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The stored formations of forms.sit (Shotgun, play 3) and Defense.sit (Nickel, play 4).
QPoint shotgunOf(int s)
{
    return s == 0 ? QPoint(3300, 2500) : s <= 11 ? QPoint(1000 + 100 * s, 1500) : QPoint(4500, 300 + 200 * (s - 12));
}
QPoint nickelOf(int s)
{
    return QPoint(4000, 200 + 300 * (s - 12));
}

void saveScreenshot(QWidget &widget, const QString &name)
{
    QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
    QVERIFY(widget.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/") + name));
}

} // namespace

// The style dialog over the real Playbook view: the formation selector of Reset and New, the
// style selector of a double click, the play organizer, and the worksheet's formation names.
class ScaleDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The Line Up tab's eraser pressed twice (clear, then reset) presses the playbook's Reset,
    // which shows the Formation Selector. Before any play was shown there is no step for the
    // field to be stored in: closing the team asks nothing about a play and the team closes.
    // With a play shown, its step counts as changed and the close asks about it as usual.
    void lineUpResetThenTheTeamCloses_data()
    {
        QTest::addColumn<bool>("playShown");
        QTest::addColumn<int>("selector");
        QTest::newRow("no play, Cancel") << false << 1;
        QTest::newRow("no play, Ok") << false << 0;
        QTest::newRow("a play shown, Cancel") << true << 1;
    }
    void lineUpResetThenTheTeamCloses()
    {
        QFETCH(bool, playShown);
        QFETCH(int, selector);
        TestApp t;
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        installLineupSubsystem(t.app());
        installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
        writeFile(t.launchFolder() + QStringLiteral("plays.sit"), readBytes(playbookData(QStringLiteral("viewbook.sit"))));
        frmTeamsOpen *w = &putLions(t, {Alpha});
        auto *view = dynamic_cast<PlaybookView *>(w->playbookView());
        installScaleDialogs(t.app(), *view);
        copyPlaybookData(team(t).DataFolder, QStringLiteral("forms.sit"));
        copyPlaybookData(team(t).DataFolder, QStringLiteral("defense.sit"), QStringLiteral("Defense.sit"));
        if (playShown)
            w->lblTabs[3]->userClick();
        w->lblTabs[2]->userClick();
        auto *lineup = dynamic_cast<LineupView *>(w->lineupView());
        QVERIFY(lineup);

        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to clear all positions ?"));
        lineup->pctLineUp[2]->userClick();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to reset all positions ?"));
        if (!playShown)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("If you want to set the original"));
        bool selectorShown = false;
        t.app().record<ScaleDialogScript>().steps.push_back([&](frmScale &d) {
            selectorShown = d.windowTitle() == QLatin1String("Formation Selector");
            if (selector == 0)
                d.cmbExistingPlays[1]->userChoose(1);
            d.cmdOkFormation[std::size_t(selector)]->userClick();
        });
        lineup->pctLineUp[2]->userClick();
        QVERIFY(selectorShown);
        QCOMPARE(t.prompts().pending(), 0);
        // Cancelled, the selector changed nothing: only a step shown counts as changed.
        if (selector == 1)
            QCOMPARE(view->cmdSave[0]->Caption(), playShown ? QStringLiteral("SAVE") : QStringLiteral("EDIT"));

        // The window's close box: the team's own question, and the play's only with a play.
        if (playShown)
            t.prompts().answerMsg(Answer::No, SaveQuestion);
        t.prompts().answerMsg(Answer::No, QStringLiteral("OK To Save Changes To lions.tm"));
        QVERIFY(w->subWindow()->close());
        flushDeletes();
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        QCOMPARE(t.prompts().pending(), 0);
        for (const auto &shown : t.prompts().shown())
            QVERIFY2(shown.text != QLatin1String("Press <NEW> first to create your first play"), "no play to store");
    }

    // A formation chosen with Reset before the book's first play marks the field changed, but
    // there is no play step to store it in: NEW and File > Playbook > Open go straight on,
    // without "Do you want to save changes to the current play?" leading to "Press <NEW> first".
    void aFormationBeforeTheFirstPlayAsksNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("NEW") << QStringLiteral("new");
        QTest::newRow("File > Playbook > Open") << QStringLiteral("open");
    }
    void aFormationBeforeTheFirstPlayAsksNothing()
    {
        QFETCH(QString, command);
        DialogFixture f(crlf({"Empty Book"}));
        installLineupSubsystem(f.t.app());
        installPlaybookMenus(f.t.app(), *f.view);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        f.w->lblTabs[3]->userClick();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("If you want to set the original"));
        f.onDialog([](frmScale &d) {
            d.cmbExistingPlays[1]->userChoose(1);
            d.cmdOkFormation[0]->userClick();
        });
        f.view->cmdSave[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));

        const QString folder = f.t.launchFolder() + QStringLiteral("other/");
        if (command == QLatin1String("new")) {
            f.t.prompts().answerInput(QStringLiteral("Trap"), QStringLiteral("Enter New play Name"));
            f.onDialog([](frmScale &d) { d.cmdOkFormation[0]->userClick(); });
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Trap"));
            f.view->cmdSave[3]->userClick();
            QCOMPARE(f.view->selectedPlayNumber(), 1);
            QCOMPARE(f.plays(), QStringList({"Trap 1"}));
            QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        } else {
            QDir().mkpath(folder);
            copyPlaybookData(folder, QStringLiteral("demotwo.sit"), QStringLiteral("two.sit"));
            answerFileDialog(f.t, folder, QStringLiteral("two.sit"));
            f.t.app().mainmenu().menuOpenSituation[0]->userClick();
            QCOMPARE(f.view->playbookFile(), folder + QStringLiteral("two"));
            QCOMPARE(f.view->title(), QStringLiteral("Demo Two"));
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        for (const auto &shown : f.t.prompts().shown()) {
            QVERIFY2(shown.text != SaveQuestion, "no play step to store");
            QVERIFY2(shown.text != QLatin1String("Press <NEW> first to create your first play"), "no play to store");
        }
    }

    void resetPlacesTheChosenFormation_data()
    {
        QTest::addColumn<int>("formation");
        QTest::addColumn<int>("defense");
        QTest::addColumn<bool>("ok");
        QTest::newRow("formation, defense unchanged") << 1 << 0 << true;
        QTest::newRow("formation and its defense") << 1 << 1 << true;
        QTest::newRow("a defense alone") << 0 << 2 << true;
        QTest::newRow("cancelled") << 1 << 2 << false;
    }
    void resetPlacesTheChosenFormation()
    {
        QFETCH(int, formation);
        QFETCH(int, defense);
        QFETCH(bool, ok);
        DialogFixture f;
        f.enter();
        const QPoint ball = f.at(0), one = f.at(1), twelve = f.at(12);
        f.onDialog([&](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Formation Selector"));
            QVERIFY(d.cmbExistingPlays[0]->Visible());
            QCOMPARE(d.cmbExistingPlays[0]->ListCount(), 3); // No Change, Sweep, Blitz
            d.cmbExistingPlays[1]->userChoose(formation);
            d.cmbExistingPlays[2]->userChoose(defense);
            // A preview moves nothing on the field.
            QCOMPARE(f.at(1), one);
            d.cmdOkFormation[ok ? 0 : 1]->userClick();
        });
        f.view->cmdSave_Click(1);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        const bool offence = ok && formation > 0;
        const bool defence = ok && (defense == 2 || (defense == 1 && formation > 0));
        QCOMPARE(f.at(0), offence ? f.shown(shotgunOf(0)) : ball);
        QCOMPARE(f.at(1), offence ? f.shown(shotgunOf(1)) : one);
        const QPoint defender = defense == 2 ? nickelOf(12) : shotgunOf(12);
        QCOMPARE(f.at(12), defence ? f.shown(defender) : twelve);
        // Reset writes nothing; the save stores the field.
        QCOMPARE(f.bytes(), f.original);
        f.view->chkQuiz[2]->setValueQuiet(CheckBox::Unchecked);
        f.view->cmdSave_Click(0);
        const QStringList step = f.line(QStringLiteral("0:0:3"));
        QCOMPARE(DialogFixture::stored(step, 1), f.fieldUnits(f.at(1)));
        QCOMPARE(DialogFixture::stored(step, 12), f.fieldUnits(f.at(12)));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
    }

    // "Rotate 90 deg." turns the places about the same point of the field whatever the window's
    // size: on a large window the players stay on the field, where the design size puts them.
    void selectorTurnsAboutTheFieldOnAnyWindow_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("design size") << false;
        QTest::newRow("large window") << true;
    }
    void selectorTurnsAboutTheFieldOnAnyWindow()
    {
        QFETCH(bool, large);
        DialogFixture f;
        if (large) {
            QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
            f.w->subWindow()->resize(twipsToPixels(13700), twipsToPixels(9900));
            f.w->Form_Resize();
            QVERIFY(f.w->FieldScaleX > 1.3f && f.w->FieldScaleY > 1.3f);
        }
        f.enter();
        const QStringList step = f.line(QStringLiteral("0:0:3"));
        f.onDialog([&](frmScale &d) {
            d.chkRotate.userClick();
            d.cmdOkFormation[0]->userClick();
        });
        f.view->cmdSave_Click(1);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        for (int s = 0; s <= 22; ++s) {
            const QPointF want = turnPoint(QPointF(DialogFixture::stored(step, s)));
            const QPoint now = f.fieldUnits(f.at(s));
            QVERIFY2(qAbs(now.x() - want.x()) <= 1 && qAbs(now.y() - want.y()) <= 1,
                     qPrintable(QStringLiteral("symbol %1 at %2, %3").arg(s).arg(now.x()).arg(now.y())));
        }
    }

    // The previews show the places at a quarter of the design-size field, on a window of any
    // size: the defence stays inside its box.
    void previewMarksOnAnyWindow_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("design size") << false;
        QTest::newRow("large window") << true;
    }
    void previewMarksOnAnyWindow()
    {
        QFETCH(bool, large);
        DialogFixture f;
        if (large) {
            QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
            f.w->subWindow()->resize(twipsToPixels(13700), twipsToPixels(9900));
            f.w->Form_Resize();
            QVERIFY(f.w->FieldScaleX > 1.3f && f.w->FieldScaleY > 1.3f);
        }
        f.enter();
        const QStringList step = f.line(QStringLiteral("0:0:3"));
        f.onDialog([&](frmScale &d) {
            for (int s = 0; s <= 22; ++s) {
                const QPoint want = DialogFixture::stored(step, s) / 4;
                const Control &mark = *d.lblDefensePos[std::size_t(s)];
                QVERIFY2(qAbs(mark.Left() - want.x()) <= 1 && qAbs(mark.Top() - want.y()) <= 1,
                         qPrintable(QStringLiteral("mark %1 at %2, %3").arg(s).arg(mark.Left()).arg(mark.Top())));
                const Control &box = *d.Picture1[s <= 11 ? 0 : 1];
                QVERIFY(mark.Left() + mark.Width() / 2 < box.Width() && mark.Top() + mark.Height() / 2 < box.Height());
            }
            d.cmdOkFormation[1]->userClick();
        });
        f.view->cmdSave_Click(1);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
    }

    void newGoesThroughTheSelector_data()
    {
        QTest::addColumn<bool>("emptyBook");
        QTest::newRow("a defense added to the notes") << false;
        QTest::newRow("the first play, nothing chosen") << true;
    }
    void newGoesThroughTheSelector()
    {
        QFETCH(bool, emptyBook);
        DialogFixture f(emptyBook ? crlf({"Empty Book"}) : readBytes(playbookData(QStringLiteral("viewbook.sit"))));
        if (emptyBook)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        f.enter();
        f.view->txtSituations->setText(QStringLiteral("opening"));
        // Where the symbols stand before; in an empty book no step ever placed them.
        const QPoint one = f.at(1), twelve = f.at(12);
        if (!emptyBook)
            f.t.prompts().answerMsg(Answer::No, SaveQuestion);
        f.t.prompts().answerInput(QStringLiteral("Trap"), QStringLiteral("Enter New play Name"));
        f.onDialog([&](frmScale &d) {
            QCOMPARE(d.chkAddtoNotes.Value(), CheckBox::Unchecked);
            if (!emptyBook) {
                d.cmbExistingPlays[2]->userChoose(2);
                d.chkAddtoNotes.userClick();
            }
            d.cmdOkFormation[0]->userClick();
        });
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Trap"));
        f.view->cmdSave_Click(3);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        const int number = emptyBook ? 1 : 10;
        QCOMPARE(f.view->selectedPlayNumber(), number);
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        const QStringList step = f.line(QStringLiteral("0:0:%1").arg(number));
        QCOMPARE(step.value(3), QStringLiteral("Trap"));
        QCOMPARE(step.value(4), emptyBook ? QStringLiteral("opening") : QStringLiteral("opening : Nickel Defense"));
        QCOMPARE(DialogFixture::stored(step, 1), f.fieldUnits(one));
        QCOMPARE(DialogFixture::stored(step, 12), f.fieldUnits(emptyBook ? twelve : f.shown(nickelOf(12))));
        QVERIFY(DialogFixture::stored(step, 1) != QPoint(0, 0));
    }

    // NEW with a formation chosen and Cancel at "OK To Add": no play is made and the field shows
    // the step it showed before, so a later save or Add does not take the formation into it.
    void cancelledNewPlayPutsTheStepBack()
    {
        DialogFixture f;
        f.enter();
        const QString playShown = f.view->Combo2[2]->Text();
        const int stepShown = f.view->Combo2[0]->ListIndex();
        QVERIFY(stepShown >= 0);
        const QPoint ball = f.at(0), one = f.at(1), twelve = f.at(12);
        f.t.prompts().answerInput(QStringLiteral("Trap"), QStringLiteral("Enter New play Name"));
        f.onDialog([](frmScale &d) {
            d.cmbExistingPlays[1]->userChoose(1);
            d.cmbExistingPlays[2]->userChoose(2);
            d.cmdOkFormation[0]->userClick();
        });
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add Trap"));
        f.view->cmdSave[3]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        QCOMPARE(f.bytes(), f.original);
        QCOMPARE(f.view->Combo2[2]->Text(), playShown);
        QCOMPARE(f.view->Combo2[0]->ListIndex(), stepShown);
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.at(0), ball);
        QCOMPARE(f.at(1), one);
        QCOMPARE(f.at(12), twelve);
    }

    // A symbol moved and not saved, NEW answered No at the save question, then the Formation
    // Selector closed by Cancel, by Esc, by its close box or with a formation chosen, and Cancel
    // at "OK To Add": the field shows the moved symbol and the notes as they were, still marked
    // "SAVE", and the file is untouched; the old play's own question decides on the edit.
    void cancelledNewPlayKeepsTheEditNotSaved_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::newRow("selector cancelled") << "cancel";
        QTest::newRow("selector escaped") << "escape";
        QTest::newRow("selector closed by its close box") << "close box";
        QTest::newRow("a formation chosen") << "formation";
    }
    void cancelledNewPlayKeepsTheEditNotSaved()
    {
        QFETCH(QString, selector);
        DialogFixture f;
        f.enter();
        const QString playShown = f.view->Combo2[2]->Text();
        const int stepShown = f.view->Combo2[0]->ListIndex();
        QVERIFY(stepShown >= 0);
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 2000, 1500);
        f.view->txtSituations->setText(QStringLiteral("moved the guard"));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        const QPoint ball = f.at(0), three = f.at(3), twelve = f.at(12);
        const QStringList plays = f.plays();
        f.t.prompts().answerMsg(Answer::No, SaveQuestion);
        f.t.prompts().answerInput(QStringLiteral("Toss"), QStringLiteral("Enter New play Name"));
        f.onDialog([&](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Formation Selector"));
            if (selector == QLatin1String("cancel")) {
                d.cmdOkFormation[1]->userClick();
            } else if (selector == QLatin1String("escape")) {
                d.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&d));
                QTest::keyClick(d.cmdOkFormation[1]->widget(), Qt::Key_Escape);
            } else if (selector == QLatin1String("close box")) {
                d.close();
            } else {
                d.cmbExistingPlays[1]->userChoose(1);
                d.cmbExistingPlays[2]->userChoose(2);
                d.cmdOkFormation[0]->userClick();
            }
        });
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add Toss"));
        f.view->cmdSave[3]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.app().record<ScaleDialogScript>().steps.size(), size_t(0));
        QCOMPARE(f.bytes(), f.original);
        QCOMPARE(f.view->Combo2[2]->Text(), playShown);
        QCOMPARE(f.view->Combo2[0]->ListIndex(), stepShown);
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        QCOMPARE(f.at(0), ball);
        QCOMPARE(f.at(3), three);
        QCOMPARE(f.at(12), twelve);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("moved the guard"));

        // Saved now, the edit goes into the old play's step.
        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QVERIFY(f.bytes() != f.original);
        QCOMPARE(f.plays(), plays);
    }

    // The main window's Copy on the Playbook tab, step 2 chosen to copy step 1 to, and then the
    // prompt clicked away: step 2 shows its own places again and a press of EDIT/SAVE stores
    // them unchanged. Pressed without the click, EDIT/SAVE makes the copy.
    void stepCopyClickedAwayCopiesNothing_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("prompt clicked away") << true;
        QTest::newRow("copy made") << false;
    }
    void stepCopyClickedAwayCopiesNothing()
    {
        QFETCH(bool, cancelled);
        DialogFixture f(readBytes(playbookData(QStringLiteral("viewbook.sit"))), true);
        f.enter();
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Sweep"));
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        const QPoint stepOne = f.at(1);
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        m.GroupEdit3D1[1]->setValue(true);
        QVERIFY(f.w->CopyLayout->Visible());
        f.view->Combo2[0]->userChoose(1);
        QCOMPARE(f.at(1), stepOne); // only the chosen step's notes are read
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run"));
        if (cancelled) {
            f.w->CopyLayout->userClick();
            QVERIFY(!f.w->CopyLayout->Visible());
            QCOMPARE(f.at(1), f.shown({3375, 2355}));
            QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        }
        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        const QStringList stored = f.line(QStringLiteral("1:0:3"));
        QCOMPARE(DialogFixture::stored(stored, 1), cancelled ? QPoint(3375, 2355) : f.fieldUnits(stepOne));
        QCOMPARE(stored.value(4), QStringLiteral("run"));
    }

    // The prompt clicked away before another step is chosen leaves the field as the user left
    // it, an unsaved move included.
    void stepCopyClickedAwayAtOnceKeepsTheField()
    {
        DialogFixture f(readBytes(playbookData(QStringLiteral("viewbook.sit"))), true);
        f.enter();
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 2000, 1500);
        const QPoint moved = f.at(3);
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        m.GroupEdit3D1[1]->setValue(true);
        QVERIFY(f.w->CopyLayout->Visible());
        f.w->CopyLayout->userClick();
        QVERIFY(!f.w->CopyLayout->Visible());
        QCOMPARE(f.at(3), moved);
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        QCOMPARE(f.bytes(), f.original);
    }

    void doubleClickOpensTheStyleSelector()
    {
        DialogFixture f;
        f.enter();
        QVERIFY(!f.view->styleSelectorShown());
        f.view->imgInfielder_DblClick(5);
        frmScale *d = shownStyleSelector();
        QVERIFY(d);
        QVERIFY(f.view->styleSelectorShown());
        QCOMPARE(d->windowTitle(), QStringLiteral("Style Selector"));
        QCOMPARE(d->lblIndex.Caption(), QStringLiteral("5"));
        QCOMPARE(f.view->imgInfielder[100]->Tag(), QStringLiteral("5"));
        // Beside the team window, not over it.
        QVERIFY(d->x() > f.w->subWindow()->mapToGlobal(QPoint(0, 0)).x());
        const QPoint place = d->pos();

        // A caption is applied at once and stored with the next save; a line option saves.
        d->txtCaption.userType(QStringLiteral("QB"));
        QCOMPARE(f.w->SymbolLineSettings[5][2], QStringLiteral("QB"));
        QCOMPARE(f.bytes(), f.original);
        d->Option3D1[1]->userClick();
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(7 + 5), QStringLiteral("1"));
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(40 + 5), QStringLiteral("QB"));
        d->optLine[2]->userClick();
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(7 + 5), QStringLiteral("21"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        // The other play keeps its settings.
        QCOMPARE(f.line(QStringLiteral("-1:0:9")).value(7 + 5), QString());

        // A press on another symbol while it shows loads that symbol; it stays where it is.
        f.view->imgInfielder_MouseDown(14, MouseButton::Left, 0, 0);
        QCOMPARE(shownStyleSelector(), d);
        QCOMPARE(d->lblIndex.Caption(), QStringLiteral("14"));
        QCOMPARE(d->pos(), place);
        f.view->imgInfielder_MouseUp(14);

        // The tab left, it is gone; back on the tab a double click opens a fresh one.
        f.w->lblTabs_Click(2);
        QVERIFY(!f.view->styleSelectorShown());
        QVERIFY(!shownStyleSelector());
        f.enter();
        f.view->imgInfielder_DblClick(7);
        QVERIFY(f.view->styleSelectorShown());
        QCOMPARE(shownStyleSelector()->lblIndex.Caption(), QStringLiteral("7"));
        // A closed selector is only hidden; the close box or "Close" takes the mark off.
        shownStyleSelector()->cmdCancel.userClick();
        QVERIFY(!f.view->styleSelectorShown());
        QCOMPARE(f.view->imgInfielder[100]->Tag(), QStringLiteral("0"));
    }

    // The position tools over the real lists: Reset gives the player its first place in every
    // later step, each stored.
    void positionResetStoresEveryLaterStep()
    {
        DialogFixture f;
        f.enter();
        f.view->chkQuiz[2]->setValueQuiet(CheckBox::Unchecked);
        f.view->Combo2[0]->userChoose(1);
        QCOMPARE(f.at(1), f.shown({3375, 2355}));
        f.view->imgInfielder_DblClick(1);
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to reset this player's position"));
        shownStyleSelector()->cmdPosition[0]->userClick();
        const QStringList second = f.line(QStringLiteral("1:0:3"));
        QCOMPARE(DialogFixture::stored(second, 1), f.fieldUnits(f.shown({3075, 2355})));
        // The step keeps its own note and its other places.
        QCOMPARE(second.value(4), QStringLiteral("run"));
        QCOMPARE(DialogFixture::stored(second, 2), QPoint(3060, 1980));
        QCOMPARE(f.view->shownStep(), 1);
        QCOMPARE(f.at(1), f.shown({3075, 2355}));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
    }

    // The style selector belongs to the main window, which keeps it in front while the user picks
    // symbols on the field (a window of its own went behind the main window at the first click
    // there), and it blocks nothing.
    void styleSelectorStaysInFrontOfTheMainWindow()
    {
        DialogFixture f;
        f.enter();
        f.view->imgInfielder_DblClick(5);
        frmScale *d = shownStyleSelector();
        QVERIFY(d);
        QVERIFY(f.t.app().mainmenu().windowHandle());
        QVERIFY(d->windowHandle());
        QCOMPARE(d->windowHandle()->transientParent(), f.t.app().mainmenu().windowHandle());
        QCOMPARE(d->windowModality(), Qt::NonModal);
        // A press on another symbol loads it into the same selector, still in front.
        f.view->imgInfielder_MouseDown(14, MouseButton::Left, 0, 0);
        f.view->imgInfielder_MouseUp(14);
        QCOMPARE(shownStyleSelector(), d);
        QCOMPARE(d->lblIndex.Caption(), QStringLiteral("14"));
        QCOMPARE(d->windowHandle()->transientParent(), f.t.app().mainmenu().windowHandle());
    }

    // "Prev" moves the player to his place in the step before and stores nothing; the step is then
    // marked unsaved and keeps the note typed, so choosing another step asks and Yes stores both.
    // The step read back from the file showed "EDIT" and the typed note again, and the next
    // choice dropped the move and the note without a question.
    void positionPrevIsKeptUntilSaved()
    {
        DialogFixture f;
        f.enter();
        f.view->chkQuiz[2]->setValueQuiet(CheckBox::Unchecked);
        f.view->Combo2[0]->userChoose(1);
        QCOMPARE(f.at(1), f.shown({3375, 2355}));
        f.view->txtSituations->setText(QStringLiteral("run wide"));
        f.view->imgInfielder_DblClick(1);
        shownStyleSelector()->cmdPosition[1]->userClick();
        QCOMPARE(f.at(1), f.shown({3075, 2355}));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run wide"));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        QCOMPARE(DialogFixture::stored(f.line(QStringLiteral("1:0:3")), 1), QPoint(3375, 2355));

        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to save changes to the current play?"));
        f.view->Combo2[0]->userChoose(0);
        QCOMPARE(f.t.prompts().pending(), 0);
        const QStringList second = f.line(QStringLiteral("1:0:3"));
        QCOMPARE(DialogFixture::stored(second, 1), f.fieldUnits(f.shown({3075, 2355})));
        QCOMPARE(second.value(4), QStringLiteral("run wide"));
        QCOMPARE(f.view->shownStep(), 0);
    }

    void organizerRewritesTheFile_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("plays");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("shownPlay");
        QTest::addColumn<QString>("shownNote");
        QTest::newRow("renamed, reordered, one deleted")
            << "reorder" << QStringList({"Draw 3", "Power Sweep 2"}) << "organizer_view.sit" << "Draw" << "draw";
        QTest::newRow("one play left")
            << "one" << QStringList({"Power Sweep 2"}) << "organizer_one.sit" << "Power Sweep" << "sweep";
    }
    void organizerRewritesTheFile()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, plays);
        QFETCH(QString, golden);
        QFETCH(QString, shownPlay);
        QFETCH(QString, shownNote);
        DialogFixture f(readBytes(playbookData(QStringLiteral("organizer.sit"))));
        f.enter();
        f.onDialog([&](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("The Playbook Organizer"));
            QCOMPARE(d.lstPlays.ListCount(), 3);
            QCOMPARE(d.lstPlays.ListIndex(), 0);
            QCOMPARE(d.txtPlayFileDescription.Text(), QStringLiteral("Organizer Book"));
            d.lstPlays.setListIndex(1);
            d.txtPlayName.setText(QStringLiteral("Power Sweep"));
            d.cmdPlaybook[0]->userClick();
            if (edit == QLatin1String("reorder")) {
                d.lstPlays.setListIndex(2);
                d.cmdPlaybook[1]->userClick();
                d.cmdPlaybook[1]->userClick();
                QCOMPARE(d.lstPlays.ListIndex(), 0);
                d.lstPlays.setListIndex(1);
                f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the play: Dive"));
                d.cmdPlaybook[3]->userClick();
            } else {
                for (int k : {0, 1}) {
                    d.lstPlays.setListIndex(k);
                    f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the play: "));
                    d.cmdPlaybook[3]->userClick();
                }
                d.txtPlayFileDescription.setText(QStringLiteral("Short Book"));
            }
            d.cmdPlaybook[5]->userClick();
        });
        f.view->showOrganizer();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.plays(), plays);
        QCOMPARE(readBytes(f.path()), readBytes(playbookData(golden)));
        // The play chosen in the organizer is shown.
        QCOMPARE(f.view->Combo2[2]->Text(), shownPlay);
        QCOMPARE(f.view->txtSituations->Text(), shownNote);
    }

    // An unsaved step is saved under its own play, wherever the organizer moved it.
    void organizerSaveKeepsAPendingStepWithItsPlay()
    {
        DialogFixture f(readBytes(playbookData(QStringLiteral("organizer.sit"))));
        f.enter();
        f.view->txtSituations->setText(QStringLiteral("edited"));
        f.onDialog([](frmScale &d) {
            d.cmdPlaybook[2]->userClick(); // Dive below Sweep, still chosen
            d.cmdPlaybook[5]->userClick();
        });
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Do you want to save changes to the current Play?"));
        f.view->showOrganizer();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.plays(), QStringList({"Sweep 2", "Dive 1", "Draw 3"}));
        QCOMPARE(f.line(QStringLiteral("0:0:1")).value(4), QStringLiteral("edited"));
        QCOMPARE(f.line(QStringLiteral("0:0:2")).value(4), QStringLiteral("sweep"));
        QVERIFY(f.bytes().startsWith("Organizer Book\r\n0:0:2|"));
        QCOMPARE(f.view->Combo2[2]->ListIndex(), 1);
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
    }

    void organizerCancelAndEmptyList()
    {
        {
            DialogFixture f(readBytes(playbookData(QStringLiteral("organizer.sit"))));
            f.enter();
            f.onDialog([&f](frmScale &d) {
                f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the play: Dive"));
                d.cmdPlaybook[3]->userClick();
                d.cmdPlaybook[4]->userClick();
            });
            f.view->showOrganizer();
            QCOMPARE(f.plays(), QStringList({"Dive 1", "Sweep 2", "Draw 3"}));
            QCOMPARE(f.bytes(), f.original);
        }
        {
            DialogFixture f(crlf({"Empty Book"}));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
            f.enter();
            bool shown = false;
            f.onDialog([&shown](frmScale &) { shown = true; });
            f.view->showOrganizer();
            QVERIFY(!shown);
            f.t.app().record<ScaleDialogScript>().steps.clear();
        }
    }

    void worksheetNamesAFormation_data()
    {
        QTest::addColumn<int>("formation");
        QTest::addColumn<int>("defense");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("formationName");
        QTest::addColumn<QString>("defenseName");
        QTest::newRow("formation, use above") << 1 << 1 << true << "Shotgun" << "";
        QTest::newRow("a defense alone") << 0 << 2 << true << "" << "Nickel";
        QTest::newRow("cancelled") << 1 << 2 << false << "" << "";
    }
    void worksheetNamesAFormation()
    {
        QFETCH(int, formation);
        QFETCH(int, defense);
        QFETCH(bool, ok);
        QFETCH(QString, formationName);
        QFETCH(QString, defenseName);
        DialogFixture f;
        installWorksheetFormations(f.t.app());
        FormationSelector *selector = f.t.app().service<FormationSelector>();
        QVERIFY(selector);
        const QByteArray before = f.bytes();
        f.onDialog([&](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Formation Selector"));
            QVERIFY(!d.cmbExistingPlays[0]->Visible());
            QVERIFY(!d.chkAddtoNotes.Visible());
            QCOMPARE(d.chkRotate.Value(), CheckBox::Checked);
            QCOMPARE(d.pos(), QPoint(twipsToPixels(3000 + 4500 - 2520), twipsToPixels(6000 - 1670)));
            d.cmbExistingPlays[1]->userChoose(formation);
            d.cmbExistingPlays[2]->userChoose(defense);
            d.cmdOkFormation[ok ? 0 : 1]->userClick();
        });
        const FormationChoice choice = selector->chooseFormation({3000, 9000, 6000});
        QCOMPARE(choice.formation, formationName);
        QCOMPARE(choice.defense, defenseName);
        QCOMPARE(f.bytes(), before);
    }

    void screenshots()
    {
        DialogFixture f;
        f.enter();
        QVERIFY(showWindow(f.t, *f.w));
        f.view->imgInfielder_DblClick(8);
        saveScreenshot(*shownStyleSelector(), QStringLiteral("playbook_style_selector.png"));
        f.onDialog([](frmScale &d) {
            d.cmbExistingPlays[1]->userChoose(1);
            d.cmbExistingPlays[2]->userChoose(2);
            saveScreenshot(d, QStringLiteral("playbook_formation_selector.png"));
            d.cmdOkFormation[0]->userClick();
        });
        f.view->cmdSave_Click(1);
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_after_reset.png")));
        f.onDialog([](frmScale &d) {
            saveScreenshot(d, QStringLiteral("playbook_organizer.png"));
            d.cmdPlaybook[4]->userClick();
        });
        f.view->showOrganizer();
    }
};

BRINDLE_TEST(ScaleDialogsTest)
#include "tst_scaledialogs.moc"
