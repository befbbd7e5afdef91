#include "../team/teamfixture.h"
#include "playbookfixture.h"

#include "platform/numtext.h"
#include "platform/printersurface.h"
#include "platform/recordersurface.h"
#include "platform/ribbonbutton.h"
#include "playbook/playbookfiles.h"
#include "playbook/playbookview.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/dialogs/frmprintpreview.h"
#include "printing/playbookprintoptions.h"
#include "printing/pagesetuprecord.h"
#include "printing/printingservice.h"
#include "programoutput.h"
#include "shell/printer.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(), QStringLiteral("~~QB~7")};
const QString SaveQuestion = QStringLiteral("Do you want to save changes to the current play?");
const QString NoPlayYet = QStringLiteral("Press <NEW> first to create your first play");

// The fixture team in a team window that has its Playbook tab, the playbook "plays" in the
// launch folder holding `book` (none for a null one), the tab shown.
struct PlaybookFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    PlaybookView *view = nullptr;
    QByteArray original;

    explicit PlaybookFixture(const QByteArray &book = readBytes(playbookData(QStringLiteral("viewbook.sit"))),
                             bool enter = true)
        : original(book)
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
        if (!book.isNull())
            writeFile(path(), book);
        w = &putLions(t, {Alpha});
        view = dynamic_cast<PlaybookView *>(w->playbookView());
        if (enter)
            w->lblTabs_Click(3);
    }
    QString path() const { return t.launchFolder() + QStringLiteral("plays.sit"); }
    QByteArray bytes() const { return readBytes(path()); }
    // The fields of the file's first line with that key.
    QStringList line(const QString &key) const
    {
        const QStringList lines = QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"));
        for (const QString &l : lines) {
            if (l.startsWith(key + QLatin1Char('|')))
                return l.split(QLatin1Char('|'));
        }
        return {};
    }
    QStringList lines() const
    {
        QStringList all = QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"));
        all.removeAll(QString());
        return all;
    }
    // Symbol s's stored place in a step line.
    static QPoint stored(const QStringList &fields, int s)
    {
        return {fields.value(5 + 2 * s).toInt(), fields.value(6 + 2 * s).toInt()};
    }
    PictureBox &symbol(int s) { return *view->imgInfielder[std::size_t(s)]; }
    // A design-unit place as shown.
    QPoint shown(QPoint p) const
    {
        return {qRound(p.x() * w->FieldScaleX), qRound(p.y() * w->FieldScaleY)};
    }
    // The field place that a shown place is stored as.
    QPoint fieldUnits(QPoint p) const
    {
        return {int(std::floor(p.x() / w->FieldScaleX)), int(std::floor(p.y() / w->FieldScaleY))};
    }
    // Drags symbol s, grabbed at its top-left corner, so that its corner lands at `left`, `top`.
    void dragTo(int s, int left, int top)
    {
        view->imgInfielder_MouseDown(s, MouseButton::Left, 0, 0);
        view->Image1_DragDrop(true, left + symbol(s).Width() / 2, top + symbol(s).Height() / 2);
        view->imgInfielder_MouseUp(s);
    }
    QString caption0() const { return view->cmdSave[0]->Caption(); }
    QStringList stepItems() const
    {
        QStringList items;
        for (int i = 0; i < view->Combo2[0]->ListCount(); ++i)
            items << view->Combo2[0]->List(i);
        return items;
    }
};

} // namespace

class PlaybookViewTest : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+Page Down from the Line Up tab shows the Playbook tab with the focus on its first box;
    // Tab there walks the playbook's boxes and never stops on the Career button under the field;
    // Ctrl+Page Up goes back to the Line Up tab and its roster list.
    void theTabIsReachedByKeyboard()
    {
        PlaybookFixture f(readBytes(playbookData(QStringLiteral("viewbook.sit"))), false);
        QVERIFY(showWindow(f.t, *f.w));
        f.w->lstPlayers.SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(f.w->fieldLayoutShown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(f.w->playbookMode());
        QCOMPARE(QApplication::focusWidget(), f.view->cmbSelector->widget());

        const QWidget *career = f.w->cmdCareer->widget();
        const QWidget *side = f.w->panelSituations[0]->widget();
        for (const Qt::Key move : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QList<const QWidget *> reached;
            for (int k = 0; k < 40; ++k) {
                QTest::keyClick(QApplication::focusWidget(), move,
                                move == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                reached << QApplication::focusWidget();
            }
            QVERIFY(!reached.contains(career));
            QVERIFY(reached.contains(f.view->txtSituations->widget()));
            QVERIFY(side->isAncestorOf(reached.first()));
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QVERIFY(f.w->fieldLayoutShown());
        QCOMPARE(QApplication::focusWidget(), f.w->lstPlayers.widget());
    }

    void enteringTheTabShowsTheFirstPlay()
    {
        PlaybookFixture f;
        QVERIFY(f.view);
        QCOMPARE(f.view->Combo2[2]->ListCount(), 2);
        QCOMPARE(f.view->Combo2[2]->List(1), QStringLiteral("Blitz"));
        QCOMPARE(f.view->Combo2[2]->ItemData(1), 9);
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Sweep"));
        QCOMPARE(f.view->highestPlayNumber(), 9);
        QCOMPARE(f.stepItems(), QStringList({"1", "2"}));
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("2"));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
        QCOMPARE(f.view->lblPlenk2->Caption(), QStringLiteral("View Book"));
        QCOMPARE(f.view->cmbNumber[0]->ListIndex(), 11);
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.view->Combo2[0]->Tag(), QStringLiteral("0"));
        QCOMPARE(f.view->Combo2[2]->Tag(), QStringLiteral("0"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Current Playbook File: plays.sit"));
        QCOMPARE(f.w->panelSituations[0]->Caption(), QStringLiteral("Playbook"));
        QCOMPARE(QPoint(f.symbol(1).Left(), f.symbol(1).Top()), f.shown({3075, 2355}));
        // Eleven a side with the defence on, the ball, no cones.
        for (int s = 0; s <= 22; ++s)
            QVERIFY2(f.symbol(s).Visible(), qPrintable(QString::number(s)));
        for (int s = 23; s <= 32; ++s)
            QVERIFY(!f.symbol(s).Visible());

        // Step 2 shown from the file; the Line Up tab hides the symbols.
        f.view->Combo2[0]->userChoose(1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run"));
        QCOMPARE(QPoint(f.symbol(1).Left(), f.symbol(1).Top()), f.shown({3375, 2355}));
        f.w->lblTabs_Click(2);
        QVERIFY(!f.symbol(1).Visible());
        QVERIFY(!f.symbol(0).Visible());
        f.w->lblTabs_Click(3);
        QVERIFY(f.symbol(0).Visible());
        QVERIFY(f.symbol(1).Visible());
    }

    // A play whose halfback runs a red dashed line with a block, captioned, shown again after a
    // visit to the Line Up tab and saved, keeps its symbols' settings in the file.
    void aSaveAfterComingBackKeepsTheSymbolSettings()
    {
        QStringList codes, captions, colours, widths;
        for (int s = 0; s <= 32; ++s) {
            codes << (s == 10 ? QStringLiteral("11") : QString());
            captions << (s == 10 ? QStringLiteral("HB") : QStringLiteral("P%1").arg(s));
            colours << (s == 10 ? QStringLiteral("255") : QStringLiteral("0"));
            widths << (s == 10 ? QStringLiteral("2") : QStringLiteral("1"));
        }
        const QString settings = QStringLiteral("-1:0:3|2|-1| 0|Sweep| 11| 0|") + codes.join(u'|') + u'|' +
                                 captions.join(u'|') + u'|' + colours.join(u'|') + u'|' + widths.join(u'|') +
                                 QStringLiteral("| 0|");
        // As New writes it: the settings line after the play's first step, so that showing a
        // later step reads no settings.
        QByteArray book = readBytes(playbookData(QStringLiteral("viewbook.sit")));
        const int from = book.indexOf("-1:0:3|");
        book.remove(from, book.indexOf("\r\n", from) + 2 - from);
        const int step = book.indexOf("0:0:3|");
        book.insert(book.indexOf("\r\n", step) + 2, settings.toLatin1() + "\r\n");
        PlaybookFixture f(book);
        f.w->lblTabs_Click(2);
        f.w->lblTabs_Click(3);
        f.view->cmdSave_Click(0);
        const QStringList stored = f.line(QStringLiteral("-1:0:3"));
        QCOMPARE(stored.mid(7, 33), codes);
        QCOMPARE(stored.mid(40, 33), captions);
        QCOMPARE(stored.mid(73, 33), colours);
        QCOMPARE(stored.mid(106, 33), widths);
    }

    // The user's click gives the play list the focus; the choice moves it on to the editor's
    // buttons, and the chosen play, not the one shown before, is loaded.
    void choosingAPlayInTheFocusedListLoadsIt()
    {
        PlaybookFixture f;
        QWidget *window = f.view->Combo2[2]->widget()->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        f.view->Combo2[2]->SetFocus();
        QTRY_VERIFY(f.view->Combo2[2]->widget()->hasFocus());
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
        f.view->Combo2[2]->userChoose(1);
        QCOMPARE(f.view->Combo2[2]->ListIndex(), 1);
        QCOMPARE(f.view->Combo2[2]->Tag(), QStringLiteral("1"));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("blitz"));
        QVERIFY(!f.view->Combo2[2]->widget()->hasFocus());
    }

    // A playbook a coach saved again from a text editor, in UTF-8 behind its byte-order mark:
    // the step's note reads as the play list's names do. It was decoded as Windows-1252, so the
    // note of "Łódź" showed "Åapa 1", and was saved back so at the play's next save.
    void aPlaybookInUtf8ShowsItsNotesWhole()
    {
        PlaybookFixture f(readBytes(playbookData(QStringLiteral("utf8book.sit"))));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("A1"));
        f.view->Combo2[2]->userChoose(1);
        QCOMPARE(f.view->Combo2[2]->Text(), QString::fromUtf8("Łódź"));
        QCOMPARE(f.view->txtSituations->Text(), QString::fromUtf8("Łapa 1"));
    }

    void choosingAPlayAsksAboutUnsavedEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void choosingAPlayAsksAboutUnsavedEdits()
    {
        QFETCH(int, answer);
        PlaybookFixture f;
        const QPoint moved = f.shown({3300, 2730});
        f.dragTo(5, moved.x(), moved.y());
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        f.t.prompts().answerMsg(answer, QStringLiteral("Do you want to save changes to the current Play?"));
        f.view->Combo2[2]->userChoose(1);
        if (answer == Answer::Yes) {
            // Saved inside the selection, under the play it was made in; that play shown again.
            QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:3")), 5), f.fieldUnits(moved));
            QCOMPARE(f.view->Combo2[2]->ListIndex(), 0);
            QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
            QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(1), QStringLiteral("2"));
            QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        } else if (answer == Answer::No) {
            QCOMPARE(f.bytes(), f.original);
            QCOMPARE(f.view->Combo2[2]->ListIndex(), 1);
            QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("blitz"));
            QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        } else {
            // The list is back on the play the field holds, so a save files it there.
            QCOMPARE(f.bytes(), f.original);
            QCOMPARE(f.view->Combo2[2]->ListIndex(), 0);
            QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Sweep"));
            QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
            QCOMPARE(f.symbol(5).Left(), moved.x());
            f.view->cmdSave_Click(0);
            QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:3")), 5), f.fieldUnits(moved));
            QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:9")), 5), QPoint(3090, 2730));
        }
    }

    void aStepPickedByTheUserAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key yes") << int(Answer::Yes) << true;
        QTest::newRow("key no") << int(Answer::No) << true;
        QTest::newRow("key cancel") << int(Answer::Cancel) << true;
        QTest::newRow("mouse cancel") << int(Answer::Cancel) << false;
    }
    void aStepPickedByTheUserAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, byKey);
        PlaybookFixture f;
        f.view->txtSituations->setText(QStringLiteral("set and go"));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        f.t.prompts().answerMsg(answer, SaveQuestion);
        if (byKey)
            f.view->Combo2[0]->userKey(Qt::Key_Down);
        else
            f.view->Combo2[0]->userChoose(1);
        QCOMPARE(f.t.prompts().pending(), 0);
        if (answer == Answer::Cancel) {
            QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
            QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set and go"));
            QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
            QCOMPARE(f.bytes(), f.original);
            return;
        }
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.line(QStringLiteral("0:0:3")).value(4),
                 answer == Answer::Yes ? QStringLiteral("set and go") : QStringLiteral("set"));
    }

    void theProgramsOwnStepSelectionsNeverAsk()
    {
        PlaybookFixture f;
        f.view->txtSituations->setText(QStringLiteral("edited"));
        // The animation moves the list without a question and without loading.
        f.view->selectStep(1);
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("edited"));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        // Its load fills the places without moving a symbol.
        QVERIFY(f.view->loadStep(3, 1));
        QCOMPARE(f.w->SymbolPlaces[1][1], float(3375 * f.w->FieldScaleX));
        QCOMPARE(f.symbol(1).Left(), f.shown({3075, 2355}).x());
        QVERIFY(!f.view->loadStep(3, 5));
    }

    void autoUpdateCarriesAMoveOn_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void autoUpdateCarriesAMoveOn()
    {
        QFETCH(bool, autoUpdate);
        PlaybookFixture f;
        f.view->chkQuiz[2]->setValueQuiet(autoUpdate ? CheckBox::Checked : CheckBox::Unchecked);
        // Symbol 5 stands at 3090, 2730 in both steps; symbol 1 moves in step 2 only.
        const QPoint moved = f.shown({3300, 2730});
        f.dragTo(5, moved.x(), f.symbol(5).Top());
        f.view->cmdSave_Click(0);
        const QStringList first = f.line(QStringLiteral("0:0:3"));
        const QStringList second = f.line(QStringLiteral("1:0:3"));
        QCOMPARE(PlaybookFixture::stored(first, 5).x(), f.fieldUnits(moved).x());
        QCOMPARE(PlaybookFixture::stored(second, 5).x(), autoUpdate ? f.fieldUnits(moved).x() : 3090);
        QCOMPARE(PlaybookFixture::stored(second, 1), QPoint(3375, 2355));
        QCOMPARE(second.value(4), QStringLiteral("run"));
        // The step shown is shown again, as stored.
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QVERIFY(f.symbol(5).Visible());
        QCOMPARE(f.w->SymbolPlaces[5][1], float(f.fieldUnits(moved).x() * f.w->FieldScaleX));
    }

    // On a field of another size than the design's (a maximized window), the places of the
    // symbols nobody moved survive the load and the save, and a move is still carried on.
    void placesSurviveAnotherFieldSize()
    {
        PlaybookFixture f;
        QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(19000), twipsToPixels(14000))));
        f.w->subWindow()->resize(twipsToPixels(13700), twipsToPixels(9900));
        f.w->Form_Resize();
        QVERIFY(std::fabs(f.w->FieldScaleX - 1.0f) > 0.05f);
        f.view->chkQuiz[2]->setValueQuiet(CheckBox::Checked);
        const QStringList before[2] = {f.line(QStringLiteral("0:0:3")), f.line(QStringLiteral("1:0:3"))};

        const QPoint moved = f.shown({3300, 2730});
        f.dragTo(5, moved.x(), f.symbol(5).Top());
        f.view->cmdSave_Click(0);

        const QStringList after[2] = {f.line(QStringLiteral("0:0:3")), f.line(QStringLiteral("1:0:3"))};
        for (int step = 0; step < 2; ++step) {
            QCOMPARE(PlaybookFixture::stored(after[step], 5), QPoint(f.fieldUnits(moved).x(), 2730));
            for (int s = 0; s <= 32; ++s) {
                if (s != 5)
                    QCOMPARE(PlaybookFixture::stored(after[step], s), PlaybookFixture::stored(before[step], s));
            }
        }
    }

    void newPlayChain()
    {
        PlaybookFixture f;
        bool selectorShown = false;
        f.view->showFormationSelector = [&] {
            selectorShown = true;
            f.dragTo(8, f.shown({2730, 2000}).x(), f.shown({2730, 2000}).y());
        };
        f.view->txtSituations->setText(QStringLiteral("opening"));
        f.t.prompts().answerMsg(Answer::No, SaveQuestion);
        f.t.prompts().answerInput(QStringLiteral(" Trap "), QStringLiteral("Enter New play Name"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add  Trap "));
        f.view->cmdSave_Click(3);
        QVERIFY(selectorShown);
        QCOMPARE(f.view->Combo2[2]->ListCount(), 3);
        QCOMPARE(f.view->Combo2[2]->ListIndex(), 2);
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Trap"));
        QCOMPARE(f.view->Combo2[2]->ItemData(2), 10);
        QCOMPARE(f.view->highestPlayNumber(), 10);
        QCOMPARE(f.stepItems(), QStringList({"1"}));
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("1"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.view->cmdSave[6]->Caption(), QStringLiteral("Notes"));
        // The file ends with step 1's line, then the settings line, "Rotate 90" last.
        const QStringList lines = f.lines();
        QVERIFY(lines.value(lines.size() - 2).startsWith(QStringLiteral("0:0:10|1|0|Trap|opening|")));
        const QStringList settings = lines.last().split(QLatin1Char('|'));
        QCOMPARE(settings.value(0), QStringLiteral("-1:0:10"));
        QCOMPARE(settings.size(), 141); // fields 0 to 139, each followed by "|"
        QCOMPARE(settings.value(139), QStringLiteral(" 0"));
        QCOMPARE(settings.value(5), QStringLiteral(" 11"));
        QCOMPARE(settings.value(6), QStringLiteral("-1"));
        QCOMPARE(settings.value(40 + 8), QStringLiteral("QB"));
        QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:10")), 8),
                 f.fieldUnits(f.shown({2730, 2000})));
        // The other plays are as they were; the edit given up stays out of the file.
        QCOMPARE(f.line(QStringLiteral("0:0:3")).value(4), QStringLiteral("set"));
    }

    void newPlayRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("bar") << QStringLiteral("a|b,c") << QStringLiteral("You cannot use the <|> symbol") << false;
        QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("You cannot use the <,> character") << false;
        QTest::newRow("no name") << QString() << QString() << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString() << false;
        QTest::newRow("not confirmed") << QStringLiteral("Trap") << QString() << true;
    }
    void newPlayRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QFETCH(bool, confirm);
        PlaybookFixture f;
        f.t.prompts().answerInput(name, QStringLiteral("Enter New play Name"));
        if (!warning.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, warning);
        if (confirm)
            f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add Trap"));
        f.view->cmdSave_Click(3);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->Combo2[2]->ListCount(), 2);
        QCOMPARE(f.view->highestPlayNumber(), 9);
        QCOMPARE(f.bytes(), f.original);
    }

    void newPlayAtTheLastNumberIsRefused()
    {
        QByteArray book = readBytes(playbookData(QStringLiteral("viewbook.sit")));
        book.replace("-1:0:9|", "-1:0:32767|");
        PlaybookFixture f(book);
        QCOMPARE(f.view->highestPlayNumber(), 32767);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("32767"));
        f.view->cmdSave_Click(3);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->Combo2[2]->ListCount(), 2);
        QCOMPARE(f.bytes(), book);
    }

    void addCopiesTheFieldIntoANewLastStep()
    {
        PlaybookFixture f;
        const QPoint moved = f.shown({2900, 1980});
        f.dragTo(2, moved.x(), moved.y());
        f.t.prompts().answerMsg(Answer::No, SaveQuestion);
        f.view->cmdSave_Click(4);
        QCOMPARE(f.stepItems(), QStringList({"1", "2", "3"}));
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 2);
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("3"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.view->txtSituations->Text(), QString());
        const QStringList added = f.line(QStringLiteral("2:0:3"));
        QCOMPARE(added.value(1), QStringLiteral("3"));
        QCOMPARE(added.value(4), QString());
        QCOMPARE(PlaybookFixture::stored(added, 2), f.fieldUnits(moved));
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(1), QStringLiteral("3"));
        // The step that was shown keeps its stored places; the new line comes last.
        QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:3")), 2), QPoint(3060, 1980));
        QVERIFY(f.lines().last().startsWith(QStringLiteral("2:0:3|")));
    }

    void insertCopiesTheStepShown()
    {
        PlaybookFixture f;
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK to insert a step between steps 1  2"));
        f.view->cmdSave_Click(5);
        QCOMPARE(f.stepItems(), QStringList({"1", "2", "3"}));
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("3"));
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
        QCOMPARE(f.caption0(), QStringLiteral("EDIT"));
        QCOMPARE(f.line(QStringLiteral("1:0:3")).value(4), QStringLiteral("set"));
        QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("1:0:3")), 1), QPoint(3075, 2355));
        QCOMPARE(f.line(QStringLiteral("2:0:3")).value(4), QStringLiteral("run"));
        QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("2:0:3")), 1), QPoint(3375, 2355));
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(1), QStringLiteral("3"));
        QCOMPARE(f.line(QStringLiteral("0:0:9")), PlaybookFixture().line(QStringLiteral("0:0:9")));
    }

    void insertDeclinedOrCancelledChangesNothing_data()
    {
        QTest::addColumn<int>("saveAnswer");
        QTest::newRow("cancel at the save question") << int(Answer::Cancel);
        QTest::newRow("no at the insert question") << int(Answer::No);
    }
    void insertDeclinedOrCancelledChangesNothing()
    {
        QFETCH(int, saveAnswer);
        PlaybookFixture f;
        f.view->txtSituations->setText(QStringLiteral("edited"));
        f.t.prompts().answerMsg(saveAnswer, SaveQuestion);
        if (saveAnswer == Answer::No)
            f.t.prompts().answerMsg(Answer::No, QStringLiteral("OK to insert"));
        f.view->cmdSave_Click(5);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), f.original);
        QCOMPARE(f.stepItems(), QStringList({"1", "2"}));
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
    }

    void deleteMovesTheLaterStepsDown()
    {
        PlaybookFixture f;
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Are you sure you want to delete step number  1?"));
        f.view->cmdSave_Click(7);
        QCOMPARE(f.stepItems(), QStringList({"1"}));
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("1"));
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 0);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("run"));
        QCOMPARE(QPoint(f.symbol(1).Left(), f.symbol(1).Top()), f.shown({3375, 2355}));
        QCOMPARE(f.line(QStringLiteral("-1:0:3")).value(1), QStringLiteral("1"));
        // A play of one step keeps it.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You cannot delete the last step"));
        const QByteArray before = f.bytes();
        f.view->cmdSave_Click(7);
        QCOMPARE(f.bytes(), before);
    }

    void draggingASymbol()
    {
        PlaybookFixture f;
        PictureBox &three = f.symbol(3);
        const QPoint start(three.Left(), three.Top());
        // Grabbed 100 from its left and 120 from its top, dropped on itself at 160, 150.
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 100, 120);
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        QVERIFY(f.view->lblxy[0]->Visible());
        QCOMPARE(f.view->dragSymbol(), 3);
        QVERIFY(!f.w->lblBench->Enabled());
        f.view->imgInfielder_DragOver(3, true, 160, 150, PlayDragState::Over);
        QCOMPARE(f.view->lblxy[0]->Caption(), QStringLiteral(" X: ") + NumText::Str(start.x() + 60));
        f.view->imgInfielder_DragDrop(3, true, 160, 150);
        QCOMPARE(QPoint(three.Left(), three.Top()), start + QPoint(60, 30));
        QVERIFY(f.w->lblBench->Enabled());
        f.view->imgInfielder_MouseUp(3);
        QVERIFY(!f.view->lblxy[0]->Visible());

        // Onto the field: centred on the drop point; the readouts say where it lands.
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 10, 10);
        f.view->Image1_DragOver(2000, 1500);
        QCOMPARE(f.view->lblxy[0]->Caption(), QStringLiteral(" X:  1850"));
        QCOMPARE(f.view->lblxy[1]->Caption(), QStringLiteral(" Y:  1350"));
        f.view->Image1_DragOver(100, 1500);
        QCOMPARE(f.view->lblxy[0]->Caption(), QStringLiteral(" X: -50"));
        f.view->Image1_DragDrop(true, 2000, 1500);
        QCOMPARE(QPoint(three.Left(), three.Top()), QPoint(1850, 1350));

        // Onto another symbol: centred on the mouse, cone 30 like any other.
        PictureBox &two = f.symbol(2);
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 0, 0);
        f.view->imgInfielder_DragDrop(2, true, 40, 60);
        QCOMPARE(QPoint(three.Left(), three.Top()), QPoint(two.Left() + 40 - 150, two.Top() + 60 - 150));
        f.view->imgInfielder_MouseDown(30, MouseButton::Left, 0, 0);
        f.view->imgInfielder_DragDrop(2, true, 280, 10);
        QCOMPARE(QPoint(f.symbol(30).Left(), f.symbol(30).Top()), QPoint(two.Left() + 280 - 150, two.Top() + 10 - 150));

        // The readouts step aside once per drag.
        f.view->imgInfielder_MouseDown(3, MouseButton::Left, 0, 0);
        f.view->lblxy_DragOver();
        QCOMPARE(f.view->lblxy[0]->Left(), 100);
        f.view->lblxy_DragOver();
        QCOMPARE(f.view->lblxy[0]->Left(), 100);

        // The move is stored by the save, into the step shown.
        f.view->chkQuiz[2]->setValueQuiet(CheckBox::Unchecked);
        f.view->cmdSave_Click(0);
        QCOMPARE(PlaybookFixture::stored(f.line(QStringLiteral("0:0:3")), 30),
                 f.fieldUnits({two.Left() + 130, two.Top() - 140}));
    }

    // The crosshair that icon 16 shows snaps onto the player it is dragged on; a player dropped
    // on it is centred on it, where the crosshair marks his place of another step.
    void crosshairAlignsPlayers()
    {
        PlaybookFixture f;
        PictureBox &crosshair = f.symbol(35);
        PictureBox &two = f.symbol(2), &five = f.symbol(5);
        f.view->imgInfielder_MouseMove(35);
        QCOMPARE(f.w->lblStatusLine.Caption(),
                 QStringLiteral("Drag crosshair on player to align positions between steps:"));
        f.view->imgInfielder_MouseMove(30);
        QVERIFY(f.w->lblStatusLine.Caption().endsWith(
            QStringLiteral(") Click to move.  Double click to change line ends and numbers:")));

        const QString before = f.caption0();
        f.view->imgInfielder_MouseDown(35, MouseButton::Left, 10, 10);
        QCOMPARE(f.view->dragSymbol(), 35);
        // Moving the crosshair is no edit of the step.
        QCOMPARE(f.caption0(), before);
        f.view->imgInfielder_DragDrop(2, true, 280, 10);
        const QPointF centre(two.Left() + two.Width() / 2.0, two.Top() + two.Height() / 2.0);
        QCOMPARE(QPoint(crosshair.Left(), crosshair.Top()),
                 QPoint(qRound(centre.x() - crosshair.Width() / 2.0), qRound(centre.y() - crosshair.Height() / 2.0)));
        f.view->imgInfielder_MouseUp(35);

        f.view->imgInfielder_MouseDown(5, MouseButton::Left, 0, 0);
        f.view->imgInfielder_DragDrop(35, true, 3, 4);
        QCOMPARE(QPoint(five.Left(), five.Top()),
                 QPoint(qRound(crosshair.Left() + crosshair.Width() / 2.0 - five.Width() / 2.0),
                        qRound(crosshair.Top() + crosshair.Height() / 2.0 - five.Height() / 2.0)));
        f.view->imgInfielder_MouseUp(5);
    }

    // A player clicked or double-clicked with the mouse and let go without a drag leaves the
    // line-up's boxes and bench open to the mouse: shut for a drag that never came, they took
    // no click and no drop on the Line Up tab.
    void aClickOnAPlayerLeavesTheLineUpOpen_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }
    void aClickOnAPlayerLeavesTheLineUpOpen()
    {
        QFETCH(bool, twice);
        PlaybookFixture f;
        f.view->showStyleSelector = [](int) {};
        QWidget *player = f.symbol(3).widget();
        player->window()->show();
        QVERIFY(player->isVisible());
        if (twice)
            QTest::mouseDClick(player, Qt::LeftButton);
        else
            QTest::mouseClick(player, Qt::LeftButton);
        f.w->lblTabs_Click(2);
        QVERIFY(f.w->fieldLayoutShown());
        for (const auto &box : f.w->lblFieldPosition)
            QVERIFY2(box->Enabled(), qPrintable(box->name()));
        QVERIFY(f.w->lblBench->Enabled());
    }

    void hoverAndDoubleClickMarkTheSymbol()
    {
        PlaybookFixture f;
        int opened = -1;
        f.view->showStyleSelector = [&](int s) { opened = s; };
        f.view->imgInfielder_MouseMove(0);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Ball:"));
        f.view->imgInfielder_MouseMove(5);
        QCOMPARE(f.w->lblStatusLine.Caption(),
                 QStringLiteral("() Click to move.  Double click to change line ends and numbers:"));
        const QImage plain = f.symbol(5).Picture();
        f.view->imgInfielder_DblClick(5);
        QCOMPARE(opened, 5);
        QCOMPARE(f.view->imgInfielder[100]->Tag(), QStringLiteral("5"));
        QCOMPARE(f.symbol(5).Picture(), f.view->imgInfielder[101]->Picture());
        f.view->imgInfielder_DblClick(14);
        QCOMPARE(f.symbol(5).Picture(), plain);
        QCOMPARE(f.symbol(14).Picture(), f.view->imgInfielder[100]->Picture());
        f.view->MarkFieldPosition(0);
        QCOMPARE(f.view->imgInfielder[100]->Tag(), QStringLiteral("0"));
        QVERIFY(f.symbol(14).Picture() != f.view->imgInfielder[100]->Picture());
    }

    void countsAndOptions()
    {
        PlaybookFixture f;
        f.view->chkQuiz[0]->setValue(CheckBox::Unchecked);
        QVERIFY(!f.symbol(12).Visible());
        f.view->cmbNumber[0]->setListIndex(7);
        QVERIFY(f.symbol(7).Visible());
        QVERIFY(!f.symbol(8).Visible());
        f.view->chkQuiz[0]->setValue(CheckBox::Checked);
        QVERIFY(f.symbol(18).Visible());
        QVERIFY(!f.symbol(19).Visible());
        f.view->cmbNumber[1]->setListIndex(3);
        QVERIFY(f.symbol(25).Visible());
        QVERIFY(!f.symbol(26).Visible());
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        // Stored with the step's settings.
        f.view->cmdSave_Click(0);
        const QStringList settings = f.line(QStringLiteral("-1:0:3"));
        QCOMPARE(settings.value(5), QStringLiteral(" 7"));
        QCOMPARE(settings.value(6), QStringLiteral(" 3"));
        // The mirror box names the animation; the Players button switches the notes and counts.
        f.view->setMirror(true);
        QCOMPARE(f.view->lblAnimate->Caption(), QStringLiteral("Mirror"));
        f.view->cmdSave_Click(6);
        QVERIFY(f.view->cmbNumber[0]->Visible());
        QVERIFY(!f.view->txtSituations->Visible());
        f.view->cmdSave_Click(6);
        QVERIFY(f.view->txtSituations->Visible());
        QCOMPARE(f.view->lblNotes->Caption(), QStringLiteral("Notes"));
    }

    void notesAndSpeedBarKeys()
    {
        PlaybookFixture f;
        int key = '|';
        f.view->txtSituations_KeyPress(key);
        QCOMPARE(key, 0);
        key = KeyCode::Return;
        f.view->txtSituations_KeyPress(key);
        QCOMPARE(key, 0);
        key = ',';
        f.view->txtSituations_KeyPress(key);
        QCOMPARE(key, int(','));
        for (const auto &[press, tag] : {std::pair(int(KeyCode::Space), "P"), std::pair(int(KeyCode::Space), ""),
                                         std::pair(int(KeyCode::Space), "P"), std::pair(int(KeyCode::Escape), "E"),
                                         std::pair(int('A'), "")}) {
            int k = press;
            f.view->HScroll1_KeyDown(k, 0);
            QCOMPARE(f.view->animationKey(), QLatin1String(tag));
        }
        QCOMPARE(f.view->speed(), 200);
    }

    void withoutAPlayTheEditsRefuse()
    {
        PlaybookFixture f(crlf({"Empty Book"}), false);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays to this playbook file"));
        f.w->lblTabs_Click(3);
        QVERIFY(f.view->noPlays());
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Click <NEW> to create"));
        QCOMPARE(f.stepItems(), QStringList({"1"}));
        for (int button : {0, 4, 5}) {
            f.view->txtSituations->setText(QStringLiteral("x"));
            f.t.prompts().answerMsg(Answer::OK, NoPlayYet);
            f.view->cmdSave_Click(button);
            QCOMPARE(f.t.prompts().pending(), 0);
            QCOMPARE(f.stepItems(), QStringList({"1"}));
        }
        QCOMPARE(f.bytes(), crlf({"Empty Book"}));

        // New makes the first play, number 1, without asking to save a play that is not there.
        f.t.prompts().answerInput(QStringLiteral("Opener"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Opener"));
        f.view->cmdSave_Click(3);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->Combo2[2]->ItemData(0), 1);
        QCOMPARE(f.lines().value(1).left(8), QStringLiteral("0:0:1|1|"));
    }

    void aMissingPlaybookIsOfferedAnUnreadableOneReported()
    {
        {
            PlaybookFixture f(QByteArray(), false);
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Could not find file (plays.sit)"));
            f.t.prompts().answerInput(QStringLiteral("Fresh Book"), QStringLiteral("Enter a title"));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
            f.w->lblTabs_Click(3);
            QCOMPARE(f.t.prompts().pending(), 0);
            QCOMPARE(f.bytes(), crlf({"Fresh Book"}));
            QCOMPARE(f.view->title(), QStringLiteral("Fresh Book"));
        }
        {
            PlaybookFixture f(QByteArray(), false);
            // A folder where the file should be: there, but no file to read.
            QDir().mkpath(f.path());
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("plays.sit cannot be read"));
            f.w->lblTabs_Click(3);
            QCOMPARE(f.t.prompts().pending(), 0);
            QVERIFY(QFileInfo(f.path()).isDir());
        }
    }

    void aSaveThatFailsStaysUnsavedAndSaysSo()
    {
        PlaybookFixture f(QByteArray(), false);
        const QString folder = f.t.launchFolder() + QStringLiteral("book/");
        QDir().mkpath(folder);
        writeFile(folder + QStringLiteral("plays.sit"), f.original = readBytes(playbookData(QStringLiteral("viewbook.sit"))));
        shell(f.t).PlaybookName = folder + QStringLiteral("plays");
        f.w->lblTabs_Click(3);
        QCOMPARE(f.view->Combo2[2]->ListCount(), 2);
        f.view->txtSituations->setText(QStringLiteral("lost?"));
        // The folder goes away under the playbook: nothing can be written.
        QDir(folder).removeRecursively();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The play step could not be saved."));
        f.view->cmdSave_Click(0);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.caption0(), QStringLiteral("SAVE"));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("lost?"));
        QVERIFY(f.symbol(1).Visible());
    }

    // Print and Print Preview on the ribbon with the Playbook tab in front: the plays face lists
    // the steps of the play shown, and the chosen steps print as a sheet on the printer; the
    // preview window is for the stat viewer's reports and stays hidden. Cancel prints nothing.
    void printButtonsPrintPlaySheets_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("print") << 0;
        QTest::newRow("print preview") << 4;
    }
    void printButtonsPrintPlaySheets()
    {
        QFETCH(int, button);
        PlaybookFixture f;
        auto recorder = std::make_unique<RecorderSurface>();
        RecorderSurface &printer = *recorder;
        f.t.app().record<SystemPrinter>().surface = std::move(recorder);
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        RibbonButton &pressed = *m.GroupEdit3D1[std::size_t(button)];
        // Print Preview is enabled once the stat viewer has been in front.
        pressed.setEnabled(true);
        QStringList listed;
        f.t.app().record<CareerDialogScript>().steps.push_back([&listed](frmCareer &d) {
            for (int i = 0; i < d.lstLineup.ListCount(); ++i)
                listed << d.lstLineup.List(i);
            d.lstLineup.setSelected(1, true);
            d.cmdOk[0]->userClick();
        });
        pressed.userClick();
        QCOMPARE(listed, QStringList({"1", "2"}));
        QCOMPARE(printer.documentsEnded(), 1);
        QCOMPARE(printer.pages().size(), 1);
        // The sheet holds the play: its name and the symbols of both steps.
        const QString sheet = printer.pages().first().lines.join(QLatin1Char('\n'));
        QVERIFY2(sheet.contains(QStringLiteral("Sweep")), qPrintable(sheet));
        QVERIFY2(sheet.count(QStringLiteral("CIRCLE")) >= 2 * 22, qPrintable(sheet));
        QVERIFY(!f.t.app().existing<frmCareer>());
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Sweep"));
        QVERIFY(!pressed.Value());
        QCOMPARE(m.GroupEdit3D1[4]->Tag(), QString());
        if (frmPrintPreview *preview = f.t.app().existing<frmPrintPreview>())
            QVERIFY(!preview->isVisible());

        f.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) { d.cmdOk[1]->userClick(); });
        pressed.userClick();
        QCOMPARE(printer.documentsEnded(), 1);
        QVERIFY(!f.t.app().existing<frmCareer>());
    }

    // A play sheet printed to a PDF file keeps its captions readable: the hatch of a player
    // symbol stops short of the letters. It printed as one or two stripes, as dark as the letters
    // and as wide, straight through "QB" and "HB".
    void printedCaptionsStandClearOfTheHatch()
    {
        if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0)
            QSKIP("pdftoppm (poppler-utils) is not installed; ./setup installs it");
        PlaybookFixture f(readBytes(playbookData(QStringLiteral("captions.sit"))));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        f.t.app().record<SystemPrinter>().surface = std::make_unique<PrinterSurface>(pdf);
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        f.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            d.lstLineup.setSelected(0, true);
            d.cmdOk[0]->userClick();
        });
        m.GroupEdit3D1[0]->userClick();
        QVERIFY(QFile::exists(pdf));

        const QString out = dir.filePath(QStringLiteral("page"));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("300"),
                                    QStringLiteral("-singlefile"), pdf, out}),
                 0);
        const QImage page(out + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        // Each caption's box (points, as pdftotext places its words), at 300 dots an inch.
        const QString boxes =
            programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        const QStringList captions = {"C", "LG", "LT", "LE", "RG", "RT", "RE", "QB", "FB", "HB"};
        const auto dark = [&](int x, int y) { return page.valid(x, y) && qGray(page.pixel(x, y)) < 128; };
        // A dark pixel that begins a line rising to the right over `length` dots: the hatch
        // draws such lines, none of these letters has one.
        const auto hatchAt = [&](int x, int y, int length = 12) {
            for (int i = 0; i < length; ++i) {
                if (!dark(x + i, y - i))
                    return false;
            }
            return true;
        };
        int seen = 0, hatchAround = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            const QString caption = w.captured(5);
            if (!captions.contains(caption))
                continue;
            ++seen;
            const auto dots = [&](int k) { return int(w.captured(k).toDouble() * 300 / 72); };
            const QRect box(QPoint(dots(1), dots(2)), QPoint(dots(3), dots(4)));
            int hatch = 0, ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    ink += dark(x, y) ? 1 : 0;
                    hatch += hatchAt(x, y) ? 1 : 0;
                }
            }
            QVERIFY2(hatch == 0, qPrintable(QStringLiteral("%1: %2 dots of hatch").arg(caption).arg(hatch)));
            // The letters themselves are printed.
            QVERIFY2(ink > box.width() * box.height() / 10, qPrintable(caption));
            // The symbol around them is still hatched, if only at its rim.
            const QRect around = box.adjusted(-25, -25, 25, 25);
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x)
                    hatchAround += !box.contains(x, y) && hatchAt(x, y, 6) ? 1 : 0;
            }
        }
        QCOMPARE(seen, 11);
        QVERIFY(hatchAround > 0);
    }

    // OK in the plays face with nothing chosen prints nothing and says so, in either mode.
    void printWithNothingChosenSaysSo_data()
    {
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QString>("message");
        QTest::newRow("plays") << true << "Select one or more plays by clicking on the play's name in the list";
        QTest::newRow("steps") << false << "Select one or more steps by clicking on the step's number in the list";
    }
    void printWithNothingChosenSaysSo()
    {
        QFETCH(bool, plays);
        QFETCH(QString, message);
        PlaybookFixture f;
        auto recorder = std::make_unique<RecorderSurface>();
        RecorderSurface &printer = *recorder;
        f.t.app().record<SystemPrinter>().surface = std::move(recorder);
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        f.t.app().record<CareerDialogScript>().steps.push_back([plays](frmCareer &d) {
            if (plays)
                d.optPlays[0]->setValue(true);
            for (int i = 0; i < d.lstLineup.ListCount(); ++i)
                d.lstLineup.setSelected(i, false);
            d.cmdOk[0]->userClick();
        });
        f.t.prompts().answerMsg(Answer::OK, message);
        m.GroupEdit3D1[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(printer.documentsEnded(), 0);
        QVERIFY(printer.pages().isEmpty());
        QVERIFY(!f.t.app().existing<frmCareer>());
        QVERIFY(!m.GroupEdit3D1[0]->Value());
    }

    // Margins that leave no room on the page (File > Page Setup) are refused as the report
    // prints refuse them, and nothing is printed: the frames came out on top of one another,
    // each narrower than nothing, with the notes a word to a line.
    void printWithMarginsLeavingNoRoomSaysSo_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<bool>("refused");
        QTest::newRow("left and right") << "4.2" << "4.2" << ".5" << ".5" << true;
        QTest::newRow("top and bottom") << ".5" << ".5" << "5" << "5.5" << true;
        QTest::newRow("wide left") << "8" << ".5" << ".5" << ".5" << true;
        QTest::newRow("room enough") << "3" << "3" << "3" << "3" << false;
    }
    void printWithMarginsLeavingNoRoomSaysSo()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(bool, refused);
        PlaybookFixture f;
        auto recorder = std::make_unique<RecorderSurface>();
        RecorderSurface &printer = *recorder;
        f.t.app().record<SystemPrinter>().surface = std::move(recorder);
        PageSetup &setup = CurrentPageSetup(f.t.app());
        setup.Margins[PageSetup::Left] = left;
        setup.Margins[PageSetup::Right] = right;
        setup.Margins[PageSetup::Top] = top;
        setup.Margins[PageSetup::Bottom] = bottom;
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        f.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            d.optPlays[0]->setValue(true);
            for (int i = 0; i < d.lstLineup.ListCount(); ++i)
                d.lstLineup.setSelected(i, true);
            d.cmdOk[0]->userClick();
        });
        if (refused)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The margins (File>Page Setup) leave no room to print on the "
                                                               "page.  Make them smaller and print again."));
        m.GroupEdit3D1[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.app().existing<frmCareer>());
        QVERIFY(!m.GroupEdit3D1[0]->Value());
        if (refused) {
            QCOMPARE(printer.documentsEnded(), 0);
            QVERIFY(printer.pages().isEmpty());
            QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Printing cancelled"));
        } else {
            QCOMPARE(printer.documentsEnded(), 1);
            QCOMPARE(printer.pages().size(), 1);
        }
        // The margins stay as the user set them.
        QCOMPARE(setup.Margins[PageSetup::Left], left);
        QCOMPARE(setup.Margins[PageSetup::Top], top);
    }

    // With no printer at all (none installed, no PDF file chosen) the sheet reports the printer's
    // error; the High Quality option is kept, not turned off as for a printer short of memory.
    void printWithoutPrinterKeepsHighQuality()
    {
        PlaybookFixture f;
        auto recorder = std::make_unique<RecorderSurface>();
        RecorderSurface &printer = *recorder;
        printer.setNoPrinter(true);
        f.t.app().record<SystemPrinter>().surface = std::move(recorder);
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        bool highQuality = false;
        f.t.app().record<CareerDialogScript>().steps.push_back([&highQuality](frmCareer &d) {
            highQuality = d.chkOutline[PlaybookPrintOptions::HighQualityPrinting]->Value() == CheckBox::Checked;
            d.lstLineup.setSelected(0, true);
            d.cmdOk[0]->userClick();
        });
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Printer Error"));
        f.t.prompts().clearShown();
        m.GroupEdit3D1[0]->userClick();
        QVERIFY(highQuality);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown().size(), 1);
        QVERIFY(f.t.prompts().shown().first().title.contains(QStringLiteral("482")));
        QVERIFY(printer.pages().isEmpty());
        QVERIFY(!f.t.app().existing<frmCareer>());
        // The next print offers the option as it was.
        bool kept = false;
        f.t.app().record<CareerDialogScript>().steps.push_back([&kept](frmCareer &d) {
            kept = d.chkOutline[PlaybookPrintOptions::HighQualityPrinting]->Value() == CheckBox::Checked;
            d.cmdOk[1]->userClick();
        });
        m.GroupEdit3D1[0]->userClick();
        QVERIFY(kept);
    }

    // After a sheet of another play than the one shown, the tab shows the printed play with its
    // own steps and settings, and a save there keeps them.
    void printedPlayComesUpWithItsOwnSettings()
    {
        PlaybookFixture f;
        f.t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        f.view->Combo2[2]->userChoose(1);
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("blitz"));
        QCOMPARE(f.stepItems(), QStringList({"1"}));
        f.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) {
            d.optPlays[0]->setValue(true);
            for (int i = 0; i < d.lstLineup.ListCount(); ++i)
                d.lstLineup.setSelected(i, d.lstLineup.List(i) == QLatin1String("Sweep"));
            d.cmdOk[0]->userClick();
        });
        f.view->printPlaySheets();
        QCOMPARE(f.view->Combo2[2]->Text(), QStringLiteral("Sweep"));
        QCOMPARE(f.stepItems(), QStringList({"1", "2"}));
        QCOMPARE(f.view->lblSteps->Caption(), QStringLiteral("2"));
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
        const QStringList settings = f.line(QStringLiteral("-1:0:3"));
        f.view->cmdSave_Click(0);
        QCOMPARE(f.line(QStringLiteral("-1:0:3")), settings);
    }

    // Closing the team window writes a playbook of several plays back in the list's order.
    void closingWritesThePlayListBack()
    {
        PlaybookFixture f;
        ComboBox &plays = *f.view->Combo2[2];
        // The list reordered, as the organizer leaves it.
        plays.RemoveItem(1);
        plays.AddItem(QStringLiteral("Blitz"), 0);
        plays.setItemData(0, 9);
        f.w->subWindow()->close();
        flushDeletes();
        QVERIFY(!f.t.app().existing<frmTeamsOpen>());
        const PlayListRead read = readPlayList(f.path());
        QCOMPARE(int(read.plays.size()), 2);
        QCOMPARE(read.plays[0].name, QStringLiteral("Blitz"));
        QCOMPARE(read.plays[1].name, QStringLiteral("Sweep"));
    }

    void screenshot()
    {
        PlaybookFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_tab.png")));
        f.view->cmdSave_Click(6);
        f.view->imgInfielder_MouseDown(8, MouseButton::Left, 0, 0);
        f.view->Image1_DragOver(2000, 1500);
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_tab_counts.png")));
    }
};

BRINDLE_TEST(PlaybookViewTest)
#include "tst_playbookview.moc"
