/*
 * Drives the dialog's three layouts against a fake of the view and checks what the dialog asked of
 * it. A fixture copies a playbook into the test's folder, reads its play list into the fake host
 * and builds the dialog over that host. Tests click and type on the controls, then compare the
 * host's records of saves, marks, lists and moved symbols. The organizer and formation layouts are
 * modal, so their steps are queued before the call that shows them, and answers to message boxes
 * are queued before the click that raises them.
 */
#include "playbookfixture.h"
#include "findcontrol.h"
#include "testapp.h"

#include "playbook/frmscale.h"
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"
#include "platform/dialoglook.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>

// Lets a test data column carry a list of points, as the places column of formationApply does.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// The Playbook view as the dialog sees it: the view's state over a real playbook file, the
// symbols' images as places, and a record of what the dialog asked.
struct FakeHost : ScaleHost {
    QString folder;
    QString path;
    // What the view has read from the file. A load writes here and leaves images alone, so a place
    // that was merely read can be told from a symbol that was really moved.
    PlaybookState state;
    // The places on the field. They change through moveSymbol, through selectStep and when the
    // fixture sets them up, but not through a bare loadPlayStep.
    SymbolPlaceTable images{};
    // In twips, shared by symbols 1 to 22. sizeSpinAndSave counts its steps from this 300.
    QSize playerSize{300, 300};
    std::vector<int> marks;
    QString status;
    // The number of the play shown, with -1 for none; positionToolsNeedAPlay relies on that start
    // value.
    int play = -1;
    // Counted from 0, while the status line names steps from 1.
    int step = 0;
    int steps = 1;
    // Counts loads asked for directly and those made by selectStep. showStep sets it back to 0, so
    // a test counts just what its own clicks cause.
    int loads = 0;
    int optionsApplied = 0;
    // Raised by markPlayChanged and lowered by pressSave, so it tells whether a change still waits
    // to be saved.
    bool changed = false;
    // Each press of EDIT/SAVE: the step shown and the images as they stood.
    std::vector<std::pair<int, SymbolPlaceTable>> saves;
    // A row in the play list, not a play number; -1 means no row is chosen.
    int shownPlay = -1;
    // One entry for each hand-over of the list: the plays and the row to choose. An empty vector
    // proves that the organizer gave nothing back.
    std::vector<std::pair<std::vector<PlayListEntry>, int>> listsSet;
    int rewrites = 0;

    QImage symbolPicture(int s) const override
    {
        // The red part grows by 7 with the symbol number, which gives each symbol its own colour:
        // symbol 22 gets 154. QColor takes parts up to 255, so this holds up to symbol 36.
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(QColor(s * 7, 100, 200));
        return image;
    }
    // Symbols 1 to 22 follow playerSize, so a size set by the dialog is seen at the next query;
    // symbol 0 and those above 22 have a fixed size.
    QSize symbolSize(int s) const override { return s >= 1 && s <= 22 ? playerSize : QSize(165, 225); }
    void setPlayerSymbolSize(QSize twips) override { playerSize = twips; }
    void MarkFieldPosition(int s) override { marks.push_back(s); }
    // Reads the loaded state, not the images. After loadPlayStep the dialog can therefore ask
    // where a symbol stands in another step while the field still shows the current one.
    SymbolPlace symbolPlace(int s) const override { return state.places[size_t(s)]; }
    void moveSymbol(int s, SymbolPlace place) override { images[size_t(s)] = place; }
    // The default scale, the same one designPlaces() takes, so places from the file and places on
    // the field compare without conversion.
    FieldScale fieldScale() const override { return {}; }
    void setStatusLine(const QString &text) override { status = text; }
    QRect teamWindowFrame() const override { return QRect(20, 40, 500, 400); }
    QRect fieldFrame() const override { return QRect(90, 100, 422, 349); }
    SymbolLineSetting lineSetting(int s) const override { return state.settings.lines[size_t(s)]; }
    void setLineSetting(int s, const SymbolLineSetting &setting) override { state.settings.lines[size_t(s)] = setting; }
    QString notes() const override { return state.note; }
    void setNotes(const QString &notes) override { state.note = notes; }
    void markPlayChanged() override { changed = true; }
    void pressSave() override
    {
        // Keeps a copy of all the images with the step number, so that a run of saves over several
        // steps can be checked afterwards, one step at a time.
        saves.emplace_back(step, images);
        changed = false;
    }
    int playNumber() const override { return play; }
    int stepListCount() const override { return steps; }
    int shownStep() const override { return step; }
    void selectStep(int index) override
    {
        // Choosing the step already shown loads nothing and leaves moved symbols where they are.
        if (index == step)
            return;
        step = index;
        loadPlayStep(play, index);
        // Unlike a plain load, a change of step puts the loaded places on the field, and so drops
        // moves that were not saved.
        images = state.places;
    }
    int playStepCount() const override { return state.settings.stepCount; }
    void loadPlayStep(int playNumber, int stepIndex) override
    {
        ++loads;
        LoadPlayStep(path, playNumber, stepIndex, state);
    }
    void applyStoredFieldOptions() override { ++optionsApplied; }
    QString playbookPath() const override { return path; }
    QString dataFolder() const override { return folder; }
    QString playbookTitle() const override { return state.title; }
    void setPlaybookTitle(const QString &title) override { state.title = title; }
    std::vector<PlayListEntry> playList() const override { return state.plays; }
    int shownPlayIndex() const override { return shownPlay; }
    void setPlayList(const std::vector<PlayListEntry> &plays, int chosen) override
    {
        // The list is taken over in memory; the file changes when SavePlaybookFile is called.
        state.plays = plays;
        listsSet.emplace_back(plays, chosen);
    }
    void SavePlaybookFile() override
    {
        ++rewrites;
        // The leading :: is needed: inside this struct the bare name finds the member function,
        // which takes no arguments, and not the free function that writes the file.
        QVERIFY(::SavePlaybookFile(path, state.title, state.plays).status.ok());
    }
};

// The dialog over a fake view of the playbook scaleplays.sit, its formations and defenses
// beside it in the team's folder, every symbol at its design place.
struct Fixture {
    // The order of these three members matters. They are destroyed in reverse, so the dialog goes
    // first, while the host and the application it was built on still exist.
    TestApp t;
    FakeHost host;
    std::unique_ptr<frmScale> dialog;

    explicit Fixture(const QString &playbook = QStringLiteral("scaleplays.sit"), bool formationFiles = true)
    {
        host.folder = t.dataFolder();
        // Whatever playbook is asked for, the copy is named plays.sit. Tests rewrite this copy and
        // leave the hand-written file as it is.
        host.path = copyPlaybookData(host.folder, playbook, QStringLiteral("plays.sit"));
        if (formationFiles) {
            copyPlaybookData(host.folder, QStringLiteral("forms.sit"));
            copyPlaybookData(host.folder, QStringLiteral("defense.sit"), QStringLiteral("Defense.sit"));
        }
        // The list is read and the places are set before the dialog is built, so that its
        // constructor meets a complete host.
        const PlayListRead list = readPlayList(host.path);
        host.state.title = list.title;
        host.state.plays = list.plays;
        host.state.places = designPlaces();
        host.images = host.state.places;
        dialog = std::make_unique<frmScale>(t.app(), host);
    }
    frmScale &d() { return *dialog; }
    // Shows play `play` at step `step` as the view would have it.
    void showStep(int play, int step, int steps)
    {
        // The step is set directly and then loaded, since selectStep would do nothing when the
        // number is already the current one.
        host.play = play;
        host.step = step;
        host.steps = steps;
        host.loadPlayStep(play, step);
        host.images = host.state.places;
        // The load made here is part of the setup and must not count in the test.
        host.loads = 0;
    }
    void onDialog(std::function<void(frmScale &)> step)
    {
        // The step has to be queued before the modal layout is shown, because that call comes back
        // after the layout has closed. Lambdas may capture the test's locals by reference, as they
        // run inside that call.
        t.app().record<ScaleDialogScript>().steps.push_back(std::move(step));
    }
    // A fresh dialog, as the modal layouts are always shown.
    frmScale &reload()
    {
        // The old dialog is destroyed by this assignment, so a reference got earlier from d() must
        // not be used afterwards. Whatever the old window remembered, such as its position, goes
        // with it.
        dialog = std::make_unique<frmScale>(t.app(), host);
        return *dialog;
    }
};

SymbolLineSetting lineOf(const QString &code, const QString &caption = QString(), const QString &color = "0",
                         const QString &width = "1")
{
    // The defaults, color 0 and width 1, are those plainSettings gives each line.
    return {code, caption, color, width};
}

QStringList itemsOf(const ComboBox &box)
{
    // Gives the texts in list order, with the No Change entry included where there is one.
    QStringList items;
    for (int k = 0; k < box.ListCount(); ++k)
        items << box.List(k);
    return items;
}

// Joins text and item data, as in "Dive 1", so one comparison checks the order, the names and the
// play numbers that must travel with them.
QStringList itemsOf(const ListBox &box)
{
    QStringList items;
    for (int k = 0; k < box.ListCount(); ++k)
        items << QStringLiteral("%1 %2").arg(box.List(k)).arg(box.ItemData(k));
    return items;
}

QList<QPoint> placesOf(const SymbolPlaceTable &table)
{
    // Covers symbols 0 to 22 and rounds the stored floats, so that tiny differences in the
    // arithmetic don't fail a comparison of whole twips.
    QList<QPoint> points;
    for (int s = 0; s <= 22; ++s)
        points << QPoint(qRound(table[size_t(s)].left), qRound(table[size_t(s)].top));
    return points;
}

QPoint designOf(int s)
{
    return playSymbolDesignPlaces()[size_t(s)];
}

// The fixtures' places of the stored formations.
QPoint shotgunOf(int s)
{
    // Symbol 0 stands apart, 1 to 11 form a row and 12 to 22 a column: symbol 1 is at (1100,
    // 1500), symbol 12 at (4500, 300) and symbol 22 at (4500, 2300).
    return s == 0 ? QPoint(3300, 2500) : s <= 11 ? QPoint(1000 + 100 * s, 1500) : QPoint(4500, 300 + 200 * (s - 12));
}
QPoint nickelOf(int s)
{
    // Symbols 0 to 11 share the odd place (111, 111), which no case expects in its result. If the
    // dialog took those symbols from the defense file too, it would show at once. Symbol 12 is at
    // (4000, 200).
    return s <= 11 ? QPoint(111, 111) : QPoint(4000, 200 + 300 * (s - 12));
}
QPoint trapOf(int s)
{
    // A diagonal, so each symbol has a place of its own: symbol 5 is at (550, 450).
    return QPoint(500 + 10 * s, 400 + 10 * s);
}

void saveScreenshot(QWidget &window, const QString &name)
{
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
    // A failure here marks the test as failed but returns from this helper alone; the calling test
    // runs on.
    QVERIFY(window.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/") + name));
}

// The status text without its step number; the tests add the number, counted from 1.
const QString PositionText = QStringLiteral("Move player to position in step ");

} // namespace

// The style dialog: the style selector with its position tools, the play organizer and the
// formation selector, over a fake of the Playbook view.
class TestFrmScale : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the conversion of numbers does not depend on the
    // machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    void everyControlNamed()
    {
        Fixture f;
        // The names found are listed in the failure message, one to a line, so that a control
        // without a name can be traced.
        const QStringList unnamed = unnamedControls(&f.d());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        for (const char *name : {"pctLineUp(0)", "pctLineUp(1)", "pctLineUp(9)", "VScroll1", "imgInfielder",
                                 "txtCaption", "cmdPosition(3)", "Option3D1(2)", "optLine(3)", "VScrollThick",
                                 "lstPlays", "cmdPlaybook(5)", "txtPlayFileDescription",
                                 "cmbExistingPlays(2)", "Picture1(1)", "lblDefensePos(22)", "cmdOkFormation(2)"})
            QVERIFY2(findControl(&f.d(), QLatin1String(name)), name);
    }

    // --- the style selector ---

    void opensWithTheSymbolsSettings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("lineShown");
        QTest::newRow("empty") << "" << 0 << 0 << true;
        QTest::newRow("no end") << "2" << 2 << 0 << true;
        QTest::newRow("block, no line") << "31" << 1 << 3 << false;
        // Blanks around the code are ignored when it is read, yet the stored text must keep them,
        // as the test's last check shows.
        QTest::newRow("dotted, blanks") << " 20 " << 0 << 2 << true;
    }
    void opensWithTheSymbolsSettings()
    {
        QFETCH(QString, code);
        QFETCH(int, arrow);
        QFETCH(int, line);
        QFETCH(bool, lineShown);
        Fixture f;
        // The settings are changed after the dialog was built, so the test passes only if
        // showStyleSelector reads them when it is called.
        f.host.state.settings.lines[7] = lineOf(code, QStringLiteral("QB"), QStringLiteral("255"), QStringLiteral("3"));
        frmScale &d = f.d();
        d.showStyleSelector(7);
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Style Selector"));
        // The style column (2730 twips) in a window wide enough for its whole title.
        QVERIFY(d.width() >= titleBarWidth(d, d.windowTitle()));
        const QRect column = d.fraSymbols.widget()->geometry();
        QCOMPARE(column.width(), twipsToPixels(2610));
        // Two pixels are allowed for the rounding of the two centres.
        QVERIFY(std::abs(column.center().x() - d.rect().center().x()) <= 2);
        QVERIFY(d.rect().contains(d.cmdCancel.widget()->geometry()));
        QCOMPARE(f.host.marks, std::vector<int>{7});
        QCOMPARE(d.lblIndex.Caption(), QStringLiteral("7"));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(d.Option3D1[size_t(k)]->Value(), k == arrow);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(d.optLine[size_t(k)]->Value(), k == line);
        QCOMPARE(d.lineShown(), lineShown);
        // The style number runs one ahead of the option's index: option 0 is style 1 and option 3,
        // no line, is style 4.
        QCOMPARE(d.lineStyle(), line + 1);
        QCOMPARE(d.txtCaption.Text(), QStringLiteral("QB"));
        // The color is a number with red in its lowest byte, so 255 is pure red.
        QCOMPARE(d.lineColor(), 255);
        QCOMPARE(d.lineThickness(), 3);
        QCOMPARE(d.cmdOk.Tag(), QStringLiteral("Y"));
        QCOMPARE(d.cmdPosition[0]->Tag(), QStringLiteral("0"));
        // Opening stores nothing.
        QVERIFY(f.host.saves.empty());
        QCOMPARE(f.host.state.settings.lines[7].code, code);
    }

    // Esc is the Close or Cancel of the layout shown, pressed as the key arrives: the style
    // selector closes, the organizer drops its edits, the formation selector copies nothing.
    void escapeClosesEachLayout()
    {
        // The wait is needed because there is no focus widget until the window is active. The key
        // goes to the control with the focus, as a real key would, and to the dialog itself if
        // there is none.
        const auto escape = [](frmScale &d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
        };
        {
            Fixture f;
            frmScale &d = f.d();
            d.showStyleSelector(7);
            escape(d);
            QVERIFY(!d.isVisible());
            // The 7 comes from opening and the 0 from closing, which takes the mark off again.
            QCOMPARE(f.host.marks, (std::vector<int>{7, 0}));
        }
        {
            Fixture f(QStringLiteral("organizer.sit"));
            f.host.shownPlay = 0;
            // Starts as false, so the check after the call also fails if the queued step never
            // ran.
            bool hidden = false;
            f.onDialog([&](frmScale &d) {
                // Moves the chosen play down first, so that there is an edit for Esc to drop.
                d.cmdPlaybook[2]->userClick();
                escape(d);
                hidden = !d.isVisible();
            });
            f.d().showOrganizer();
            QVERIFY(hidden);
            QVERIFY(f.host.listsSet.empty());
            QCOMPARE(f.host.rewrites, 0);
        }
        {
            Fixture f;
            f.onDialog([&](frmScale &d) {
                // Picks the last play in the list, so that a formation is waiting to be copied
                // when Esc arrives.
                d.cmbExistingPlays[0]->setListIndex(d.cmbExistingPlays[0]->ListCount() - 1);
                escape(d);
            });
            QVERIFY(!f.d().showFormationSelector(FormationUse::Playbook));
            QVERIFY(!f.host.changed);
            QCOMPARE(f.host.images, designPlaces());
        }
    }

    // A click on an option stores the code at once and saves the play.
    void optionsStoreTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("lineOption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("lineShown");
        QTest::newRow("dotted with no end") << "2" << true << 2 << "22" << true;
        QTest::newRow("no line keeps the end") << "1" << true << 3 << "31" << false;
        QTest::newRow("block on dashed") << "10" << false << 1 << "11" << true;
        QTest::newRow("solid again") << "32" << true << 0 << "2" << true;
    }
    void optionsStoreTheCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, lineOption);
        QFETCH(int, index);
        QFETCH(QString, stored);
        QFETCH(bool, lineShown);
        Fixture f;
        f.host.state.settings.lines[3] = lineOf(code);
        frmScale &d = f.d();
        d.showStyleSelector(3);
        (lineOption ? *d.optLine[size_t(index)] : *d.Option3D1[size_t(index)]).userClick();
        QCOMPARE(f.host.state.settings.lines[3].code, stored);
        // One click makes one save.
        QCOMPARE(f.host.saves.size(), size_t(1));
        QCOMPARE(d.lineShown(), lineShown);
    }

    // A dashed line thicker than 1 stays as chosen and is warned about each time it is applied.
    void thickBrokenLineIsWarnedAbout()
    {
        Fixture f;
        f.host.state.settings.lines[4] =
            lineOf(QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("2"));
        frmScale &d = f.d();
        d.showStyleSelector(4);
        const QString warning = QStringLiteral("You cannot display dashed or dotted lines if the line thickness is "
                                               "greater than 1.  The line will be drawn as a solid line until the "
                                               "linewidth is set back to 1.");
        // The answer must be waiting before the click, because the message box comes up inside it.
        f.t.prompts().answerMsg(Answer::OK, warning);
        d.optLine[1]->userClick();
        QCOMPARE(f.host.state.settings.lines[4].code, QStringLiteral("10"));
        QCOMPARE(f.host.state.settings.lines[4].width, QStringLiteral("2"));
        QCOMPARE(f.host.saves.size(), size_t(1));
        // Two answers, because the caption is applied at each typed character: Q raises the
        // warning once and B once more.
        f.t.prompts().answerMsg(Answer::OK, warning);
        f.t.prompts().answerMsg(Answer::OK, warning);
        d.txtCaption.userType(QStringLiteral("QB"));
        QCOMPARE(f.host.state.settings.lines[4].caption, QStringLiteral("QB"));
        // Nothing pending means that each queued warning really appeared.
        QCOMPARE(f.t.prompts().pending(), 0);
        // A caption is applied, not saved.
        QCOMPARE(f.host.saves.size(), size_t(1));
    }

    void captionMarksAndBar_data()
    {
        // The index of the clicked icon within pctLineUp, with the mark it should put in the
        // caption box.
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::newRow("solid fill") << 4 << "*";
        QTest::newRow("left fill") << 2 << "[";
        QTest::newRow("square midline") << 9 << "s-";
    }
    void captionMarksAndBar()
    {
        QFETCH(int, icon);
        QFETCH(QString, caption);
        Fixture f;
        frmScale &d = f.d();
        d.showStyleSelector(2);
        d.pctLineUp[size_t(icon)]->userClick();
        QCOMPARE(d.txtCaption.Text(), caption);
        QCOMPARE(f.host.state.settings.lines[2].caption, caption);
        // The typed bar is refused, and the mark already in the box is not disturbed.
        d.txtCaption.userType(QStringLiteral("|"));
        QCOMPARE(d.txtCaption.Text(), caption);
    }

    void iconHoverTexts()
    {
        Fixture f;
        frmScale &d = f.d();
        // The handler is called directly with the icon's index, in place of a real mouse move.
        d.pctLineUp_MouseMove(0);
        QCOMPARE(f.host.status, QStringLiteral("Click for help"));
        d.pctLineUp_MouseMove(3);
        QCOMPARE(f.host.status, QStringLiteral("Set right fill"));
        d.pctLineUp_MouseMove(7);
        QCOMPARE(f.host.status, QStringLiteral("Set right fill"));
    }

    void helpShowsFourTexts()
    {
        Fixture f;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Enter a caption for printouts only."));
        f.d().pctLineUp[0]->userClick();
        // The four texts arrive as one message. The checks look at the places where they join: a
        // single line break after the first text and a blank line at the two later joins.
        const QString text = f.t.prompts().lastMessage();
        QVERIFY(text.contains(QStringLiteral("like QB.\nSpecial Characters")));
        QVERIFY(text.contains(QStringLiteral("square symbol)\n\nPosition: The position box is use")));
        QVERIFY(text.contains(QStringLiteral("next step.\n\nArrow/Line styles")));
        QVERIFY(text.endsWith(QStringLiteral("direction of line in last step")));
    }

    // The size spin changes the sample alone; Save gives every player symbol its size.
    void sizeSpinAndSave()
    {
        Fixture f;
        frmScale &d = f.d();
        d.showStyleSelector(1);
        d.VScroll1.userStepUp();
        // One step is 25 twips, so 300 becomes 325.
        QCOMPARE(d.imgInfielder.Width(), 325);
        // The spin bar goes back to 0 after a step, so it never reaches an end of its range and
        // can be pressed again in the same direction.
        QCOMPARE(d.VScroll1.Value(), 0);
        // More presses than are needed: twelve steps take 325 down to 25, and the other eight must
        // change nothing, as a smaller sample would have no size left.
        for (int k = 0; k < 20; ++k)
            d.VScroll1.userStepDown();
        QCOMPARE(d.imgInfielder.Width(), 25);
        QCOMPARE(d.imgInfielder.Height(), 25);
        QCOMPARE(f.host.playerSize, QSize(300, 300));
        d.cmdOk.userClick();
        QCOMPARE(f.host.playerSize, QSize(25, 25));
        QCOMPARE(f.host.saves.size(), size_t(1));
    }

    void thicknessSpin()
    {
        Fixture f;
        frmScale &d = f.d();
        f.host.state.settings.lines[5] = lineOf(QString(), QString(), QStringLiteral("0"), QStringLiteral("1"));
        d.showStyleSelector(5);
        // The thickness is already 1, the lowest value, so a step down must leave it there.
        d.VScrollThick.userStepDown();
        QCOMPARE(d.lineThickness(), 1);
        d.VScrollThick.userStepUp();
        d.VScrollThick.userStepUp();
        QCOMPARE(d.lineThickness(), 3);
        QCOMPARE(d.VScrollThick.Value(), 0);
        // The two steps up are held in the dialog; the stored width follows when Save is pressed.
        QCOMPARE(f.host.state.settings.lines[5].width, QStringLiteral("1"));
        d.cmdOk.userClick();
        QCOMPARE(f.host.state.settings.lines[5].width, QStringLiteral("3"));
    }

    void colorChooser_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chosen") << false;
        QTest::newRow("cancelled") << true;
    }
    void colorChooser()
    {
        QFETCH(bool, cancel);
        Fixture f;
        frmScale &d = f.d();
        f.host.state.settings.lines[6] = lineOf(QStringLiteral("0"), QString(), QStringLiteral("255"));
        d.showStyleSelector(6);
        f.t.prompts().answerColor(cancel ? std::nullopt : std::optional<QColor>(QColor(0, 0, 255)));
        d.cmdColor.userClick();
        QCOMPARE(f.t.prompts().messages(), QStringList());
        // Blue sits in the third byte, so QColor(0, 0, 255) becomes 255 * 65536 = 16711680. After
        // a cancel the old 255 stays.
        QCOMPARE(d.lineColor(), cancel ? 255 : 16711680);
        QCOMPARE(f.host.state.settings.lines[6].color, cancel ? QStringLiteral("255") : QStringLiteral("16711680"));
        // A chosen color is stored and saved at once, without the Save button, while a cancelled
        // one saves nothing.
        QCOMPARE(f.host.saves.size(), size_t(cancel ? 0 : 1));
    }

    // Close hides the dialog and takes the highlight off; opened again, it stays where it was.
    // A dialog loaded afresh is placed beside the team window.
    void closeKeepsThePlace()
    {
        Fixture f;
        frmScale &d = f.d();
        d.showStyleSelector(5);
        // QRect::right() is left + width - 1, here 519. Adding 1 gives the first column beyond the
        // team window, and the gap of 8 puts the dialog at 528.
        QCOMPARE(d.pos().x(), f.host.teamWindowFrame().right() + 1 + 8);
        d.cmdCancel.userClick();
        QVERIFY(!d.isVisible());
        QCOMPARE(f.host.marks.back(), 0);
        // The window is moved while it is hidden, so the next show would undo this if it placed
        // the dialog again.
        d.move(300, 200);
        d.showStyleSelector(6);
        QCOMPARE(d.pos(), QPoint(300, 200));
        QCOMPARE(d.lblIndex.Caption(), QStringLiteral("6"));
        frmScale &fresh = f.reload();
        fresh.showStyleSelector(6);
        QCOMPARE(fresh.pos().x(), f.host.teamWindowFrame().right() + 1 + 8);
    }

    // --- the position tools ---

    // Prev and Next align the player with the step before or after, further with each press,
    // storing nothing; Undo goes back to the current step's place.
    void prevNextUndo()
    {
        Fixture f;
        // Step index 2 of five, the middle one, which leaves two steps to go in either direction.
        // In this play symbol 5 stands at (1000 + 100 * step, 2000 + 10 * step), so its place
        // tells which step was read.
        f.showStep(1, 2, 5);
        frmScale &d = f.d();
        d.showStyleSelector(5);
        const auto at = [&f] { return QPoint(qRound(f.host.images[5].left), qRound(f.host.images[5].top)); };

        d.cmdPosition_MouseMove(1);
        // From index 2, Prev leads to index 1, which the user sees as step 2.
        QCOMPARE(f.host.status, PositionText + QStringLiteral("2"));
        d.cmdPosition[1]->userClick();
        QCOMPARE(at(), QPoint(1100, 2010));
        QCOMPARE(f.host.state.note, QStringLiteral("dive 3"));
        d.cmdPosition_MouseMove(1);
        QCOMPARE(f.host.status, PositionText + QStringLiteral("1"));
        d.cmdPosition[1]->userClick();
        QCOMPARE(at(), QPoint(1000, 2000));
        // The player is aligned with the first step now, so another Prev must not even read the
        // file.
        const int loads = f.host.loads;
        d.cmdPosition[1]->userClick();
        QCOMPARE(f.host.loads, loads);
        // The tag of button 0 holds the distance from the step shown: two presses of Prev make -2,
        // and the refused third one does not count.
        QCOMPARE(d.cmdPosition[0]->Tag(), QStringLiteral("-2"));

        // Undo clears the distance as well, so the two presses of Next that follow count from the
        // current step: index 4, at (1400, 2040).
        d.cmdPosition[3]->userClick();
        QCOMPARE(d.cmdPosition[0]->Tag(), QStringLiteral("0"));
        QCOMPARE(at(), QPoint(1200, 2020));
        d.cmdPosition[2]->userClick();
        d.cmdPosition[2]->userClick();
        QCOMPARE(at(), QPoint(1400, 2040));
        d.cmdPosition_MouseMove(2);
        QCOMPARE(f.host.status, PositionText + QStringLiteral("5"));
        const int atLast = f.host.loads;
        d.cmdPosition[2]->userClick();
        QCOMPARE(f.host.loads, atLast);
        d.cmdPosition_MouseMove(3);
        QCOMPARE(f.host.status, QStringLiteral("Undo changes if you did not press <Save> yet"));
        QVERIFY(f.host.saves.empty());
        // The view stayed on its own step all along; the other steps were just read.
        QCOMPARE(f.host.step, 2);
    }

    void resetForAllSteps_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
    }
    void resetForAllSteps()
    {
        QFETCH(int, answer);
        Fixture f;
        f.showStep(1, 3, 5);
        frmScale &d = f.d();
        d.showStyleSelector(5);
        f.t.prompts().answerMsg(answer, QStringLiteral("Do you want to reset this player's position for all steps ?"));
        d.cmdPosition[0]->userClick();
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Reset Position"));
        // With No the dialog must stop before it touches the file, so there is neither a load nor
        // a save.
        if (answer == Answer::No) {
            QVERIFY(f.host.saves.empty());
            QCOMPARE(f.host.loads, 0);
            return;
        }
        QCOMPARE(f.host.optionsApplied, 1);
        // Five steps make four saves: the place is taken from the first step, index 0, which needs
        // no change itself.
        QCOMPARE(f.host.saves.size(), size_t(4));
        for (int k = 0; k < 4; ++k) {
            // The saves come in step order, 1 to 4, each made with its own step selected.
            QCOMPARE(f.host.saves[size_t(k)].first, k + 1);
            QCOMPARE(f.host.saves[size_t(k)].second[5], (SymbolPlace{1000, 2000}));
            // The other symbols stay as each step stores them.
            QCOMPARE(f.host.saves[size_t(k)].second[4], (SymbolPlace{3060, 1320}));
        }
        // The reset walks through the steps and must bring the view back to the one the user was
        // on.
        QCOMPARE(f.host.step, 3);
    }

    void positionToolsNeedAPlay()
    {
        Fixture f;
        frmScale &d = f.d();
        d.showStyleSelector(5);
        // Presses all four buttons, reset included. With play at -1, none of them may read a step
        // or move a symbol.
        for (int k = 0; k < 4; ++k)
            d.cmdPosition[size_t(k)]->userClick();
        QCOMPARE(f.host.loads, 0);
        QCOMPARE(f.host.images, designPlaces());
    }

    // --- the play organizer ---

    void organizerOpensOnThePlayShown()
    {
        Fixture f(QStringLiteral("organizer.sit"));
        f.host.shownPlay = 1;
        f.onDialog([](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("The Playbook Organizer"));
            QVERIFY(d.panelPlays.Visible());
            QCOMPARE(itemsOf(d.lstPlays), QStringList({"Dive 1", "Sweep 2", "Draw 3"}));
            // The row chosen comes from shownPlay, which counts from 0, while the number behind
            // the name is the play's own.
            QCOMPARE(d.lstPlays.ListIndex(), 1);
            QCOMPARE(d.txtPlayName.Text(), QStringLiteral("Sweep"));
            QCOMPARE(d.lblOrder[0]->Caption(), QStringLiteral("1"));
            QCOMPARE(d.lblOrder[1]->Caption(), QStringLiteral("2"));
            // The cursor is after the last letter of "Sweep", ready for more typing.
            QCOMPARE(d.txtPlayName.SelStart(), 5);
            QCOMPARE(d.txtPlayFileDescription.Text(), QStringLiteral("Organizer Book"));
            d.txtPlayName.userType(QStringLiteral("|"));
            QCOMPARE(d.txtPlayName.Text(), QStringLiteral("Sweep"));
        });
        f.d().showOrganizer();
        // Opening the organizer takes the mark off the field.
        QCOMPARE(f.host.marks, std::vector<int>{0});
        QVERIFY(!f.d().isVisible());
    }

    // The list edits, and Cancel dropping every one of them.
    void organizerEditsAndCancel()
    {
        Fixture f(QStringLiteral("organizer.sit"));
        f.host.shownPlay = 0;
        f.onDialog([&f](frmScale &d) {
            // The first play is chosen, and button 1 must leave the list as it is. Button 2 then
            // moves the play down a row, and the choice goes with it.
            d.cmdPlaybook[1]->userClick();
            QCOMPARE(itemsOf(d.lstPlays), QStringList({"Dive 1", "Sweep 2", "Draw 3"}));
            d.cmdPlaybook[2]->userClick();
            QCOMPARE(itemsOf(d.lstPlays), QStringList({"Sweep 2", "Dive 1", "Draw 3"}));
            QCOMPARE(d.lstPlays.ListIndex(), 1);
            d.cmdPlaybook[2]->userClick();
            // The play reached the last row with the press before, so this one must change
            // nothing.
            d.cmdPlaybook[2]->userClick();
            QCOMPARE(itemsOf(d.lstPlays), QStringList({"Sweep 2", "Draw 3", "Dive 1"}));
            QCOMPARE(d.lstPlays.ListIndex(), 2);

            // setText puts the bar in, which typing would not allow, so the rename has to take it
            // out itself. The ends are trimmed too, and the two blanks that stood around the bar
            // remain.
            d.txtPlayName.setText(QStringLiteral("  Iso | Left  "));
            d.cmdPlaybook[0]->userClick();
            QCOMPARE(d.lstPlays.List(2), QStringLiteral("Iso  Left"));
            // The play keeps its number through moves and a new name; the number, not the row,
            // ties the entry to its stored play.
            QCOMPARE(d.lstPlays.ItemData(2), 1);
            QCOMPARE(d.lstPlays.ListIndex(), 2);

            f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to delete the play: Iso  Left"));
            d.cmdPlaybook[3]->userClick();
            QCOMPARE(d.lstPlays.ListCount(), 3);
            d.lstPlays.setListIndex(0);
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the play: Sweep\n\nNote: Hit <Cancel>"));
            d.cmdPlaybook[3]->userClick();
            QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Delete Play"));
            QCOMPARE(itemsOf(d.lstPlays), QStringList({"Draw 3", "Iso  Left 1"}));
            // Row 0 is still chosen after the deletion, and the name box must follow to the play
            // that moved up into it.
            QCOMPARE(d.lstPlays.ListIndex(), 0);
            QCOMPARE(d.txtPlayName.Text(), QStringLiteral("Draw"));
            d.cmdPlaybook[4]->userClick();
        });
        f.d().showOrganizer();
        QVERIFY(f.host.listsSet.empty());
        QCOMPARE(f.host.rewrites, 0);
        QCOMPARE(f.host.state.plays.size(), size_t(3));
    }

    void organizerDeletes_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("chosen");
        // The row number stays, so the choice falls on the play that moved up.
        QTest::newRow("the first of three") << 0 << QStringList({"Sweep 2", "Draw 3"}) << 0;
        // Row 2 no longer exists, so the choice falls back to the new last row, 1.
        QTest::newRow("the last") << 2 << QStringList({"Dive 1", "Sweep 2"}) << 1;
    }
    void organizerDeletes()
    {
        QFETCH(int, shown);
        QFETCH(QStringList, left);
        QFETCH(int, chosen);
        Fixture f(QStringLiteral("organizer.sit"));
        f.host.shownPlay = shown;
        f.onDialog([&](frmScale &d) {
            f.t.prompts().answerMsg(Answer::Yes);
            d.cmdPlaybook[3]->userClick();
            QCOMPARE(itemsOf(d.lstPlays), left);
            QCOMPARE(d.lstPlays.ListIndex(), chosen);
            d.cmdPlaybook[4]->userClick();
        });
        f.d().showOrganizer();
    }

    void organizerDeleteWithoutChoice()
    {
        Fixture f(QStringLiteral("organizer.sit"));
        f.onDialog([&f](frmScale &d) {
            QCOMPARE(d.lstPlays.ListIndex(), -1);
            // The question is asked first, with no name after it, and the hint to select a play
            // follows once it is answered with Yes. The answers are queued in that order.
            f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to delete the play: "));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select a play in the list first"));
            d.cmdPlaybook[3]->userClick();
            QCOMPARE(d.lstPlays.ListCount(), 3);
            // The last entry deleted leaves nothing chosen.
            for (int k = 0; k < 3; ++k) {
                d.lstPlays.setListIndex(0);
                f.t.prompts().answerMsg(Answer::Yes);
                d.cmdPlaybook[3]->userClick();
            }
            QCOMPARE(d.lstPlays.ListCount(), 0);
            QCOMPARE(d.lstPlays.ListIndex(), -1);
            // The question comes up for an empty list as well; the check for pending answers at
            // the end proves that this one was used.
            f.t.prompts().answerMsg(Answer::Yes);
            d.cmdPlaybook[3]->userClick();
            d.cmdPlaybook[4]->userClick();
        });
        f.d().showOrganizer();
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // Save hands the list to the view, and once the list changed the file is rewritten whatever
    // the number of plays left: one play, none, or a new order.
    void organizerSaveRewrites_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QByteArray>("file");
        const QByteArray one = readBytes(playbookData(QStringLiteral("organizer_one.sit")));
        QTest::newRow("one play left") << "one" << QStringList({"Power Sweep 2"}) << 0 << one;
        // With no plays left, the file is the title line alone, and no row can be chosen, hence
        // -1.
        QTest::newRow("none left") << "none" << QStringList() << -1 << QByteArray("Short Book\r\n");
    }
    void organizerSaveRewrites()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, list);
        QFETCH(int, chosen);
        QFETCH(QByteArray, file);
        Fixture f(QStringLiteral("organizer.sit"));
        f.host.shownPlay = 1;
        f.onDialog([&](frmScale &d) {
            // The rows shift after each deletion. {0, 1} removes Dive, then Draw from the two that
            // are left, so Sweep remains; {0, 0, 0} removes the top row three times.
            const QList<int> picks = edit == QLatin1String("one") ? QList<int>{0, 1} : QList<int>{0, 0, 0};
            for (const int pick : picks) {
                d.lstPlays.setListIndex(pick);
                f.t.prompts().answerMsg(Answer::Yes);
                d.cmdPlaybook[3]->userClick();
            }
            if (edit == QLatin1String("one")) {
                // No row has to be chosen here: after the deletions the choice is already on the
                // one play left.
                d.txtPlayName.setText(QStringLiteral("Power Sweep"));
                d.cmdPlaybook[0]->userClick();
            }
            d.txtPlayFileDescription.setText(QStringLiteral("Short Book"));
            d.cmdPlaybook[5]->userClick();
        });
        f.d().showOrganizer();
        QCOMPARE(f.host.listsSet.size(), size_t(1));
        QStringList handed;
        // The same text form as itemsOf gives for the list box, so the hand-over is checked for
        // names, numbers and order.
        for (const PlayListEntry &play : f.host.listsSet[0].first)
            handed << QStringLiteral("%1 %2").arg(play.name).arg(play.number);
        QCOMPARE(handed, list);
        QCOMPARE(f.host.listsSet[0].second, chosen);
        QCOMPARE(f.host.state.title, QStringLiteral("Short Book"));
        QVERIFY(f.host.changed);
        QCOMPARE(f.host.rewrites, 1);
        // Compared byte by byte, line ends included, since the file's exact form counts.
        QCOMPARE(readBytes(f.host.path), file);
    }

    // A new description alone goes with the next save of the play; the file is left alone.
    void organizerSaveWithoutListChange()
    {
        Fixture f(QStringLiteral("organizer.sit"));
        f.host.shownPlay = 2;
        const QByteArray before = readBytes(f.host.path);
        f.onDialog([](frmScale &d) {
            d.txtPlayFileDescription.setText(QStringLiteral("New Title"));
            d.cmdPlaybook[5]->userClick();
        });
        f.d().showOrganizer();
        // The list is handed over even though nothing in it changed; what must not happen is the
        // rewriting of the file.
        QCOMPARE(f.host.listsSet.size(), size_t(1));
        QCOMPARE(f.host.listsSet[0].second, 2);
        QCOMPARE(f.host.state.title, QStringLiteral("New Title"));
        QVERIFY(f.host.changed);
        QCOMPARE(f.host.rewrites, 0);
        QCOMPARE(readBytes(f.host.path), before);
    }

    // --- the formation selector ---

    void formationListsAndTheirMessages()
    {
        Fixture f(QStringLiteral("scaleplays.sit"), false);
        // A title line and no plays: the formation list then holds just No Change, while the
        // defense list, which has no file at all, stays empty.
        writeFile(f.host.folder + QStringLiteral("FORMS.SIT"), crlf({"Formations"}));
        f.onDialog([&f](frmScale &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Formation Selector"));
            QCOMPARE(d.width(), 336); // 5040 twips
            // The first list offers the plays of the open playbook after No Change, so index 1 is
            // Dive and index 2 is Trap.
            QCOMPARE(itemsOf(*d.cmbExistingPlays[0]), QStringList({"No Change", "Dive", "Trap"}));
            QCOMPARE(itemsOf(*d.cmbExistingPlays[1]), QStringList({"No Change"}));
            QCOMPARE(itemsOf(*d.cmbExistingPlays[2]), QStringList());
            QCOMPARE(d.cmbExistingPlays[0]->ListIndex(), 0);
            QCOMPARE(d.cmbExistingPlays[1]->ListIndex(), 0);
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("To create a formation file use the menu File>New "
                                                               "Playbook file.  Name the file forms.sit"));
            // All three lists are dropped down, but a single answer is queued for them.
            d.cmbExistingPlays_DropDown(1);
            d.cmbExistingPlays_DropDown(2);
            d.cmbExistingPlays_DropDown(0);
            QCOMPARE(f.t.prompts().pending(), 0);
            d.cmdOkFormation[1]->userClick();
        });
        QVERIFY(!f.d().showFormationSelector(FormationUse::Playbook));
        QVERIFY(!f.host.changed);
        QCOMPARE(f.host.images, designPlaces());
    }

    void formationApply_data()
    {
        // The first three columns are row numbers in the three lists, where 0 means No Change. In
        // the defense list 1 means to take the defense from the formation chosen above, and 2 is
        // Nickel.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("formation");
        QTest::addColumn<int>("defense");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<bool>("changed");
        // Works out the expected place of symbols 0 to 22 from a rule, in the order placesOf()
        // gives them.
        const auto table = [](const std::function<QPoint(int)> &place) {
            QList<QPoint> points;
            for (int s = 0; s <= 22; ++s)
                points << place(s);
            return points;
        };
        // The formation brings symbols 0 to 11; with No Change for the defense, 12 to 22 stay at
        // their design places.
        QTest::newRow("formation, no change")
            << 0 << 1 << 0 << false << table([](int s) { return s <= 11 ? shotgunOf(s) : designOf(s); }) << true;
        QTest::newRow("formation, use above") << 0 << 1 << 1 << false << table(shotgunOf) << true;
        QTest::newRow("defense alone")
            << 0 << 0 << 2 << false << table([](int s) { return s <= 11 ? designOf(s) : nickelOf(s); }) << true;
        // A play of the current book serves as the formation when the formation list is left at No
        // Change.
        QTest::newRow("current play and a defense")
            << 2 << 0 << 2 << false << table([](int s) { return s <= 11 ? trapOf(s) : nickelOf(s); }) << true;
        // The turn takes (x, y) to (y + 730, 5870 - x). It moves the symbols, but alone it does
        // not mark the play as changed.
        QTest::newRow("turned alone")
            << 0 << 0 << 0 << true << table([](int s) { return QPoint(designOf(s).y() + 730, 5870 - designOf(s).x()); })
            << false;
        QTest::newRow("turned formation")
            << 0 << 1 << 0 << true << table([](int s) {
                   // The formation goes in first and the turn follows for all the symbols, those
                   // it did not bring included. Symbol 1 goes from (1100, 1500) to (2230, 4770).
                   const QPoint p = s <= 11 ? shotgunOf(s) : designOf(s);
                   return QPoint(p.y() + 730, 5870 - p.x());
               })
            << true;
    }
    void formationApply()
    {
        QFETCH(int, current);
        QFETCH(int, formation);
        QFETCH(int, defense);
        QFETCH(bool, rotate);
        QFETCH(QList<QPoint>, places);
        QFETCH(bool, changed);
        Fixture f;
        // Reading a formation must not replace the note of the play on the field, so the note is
        // set to a known text first.
        f.host.state.note = QStringLiteral("kept");
        f.onDialog([&](frmScale &d) {
            d.cmbExistingPlays[0]->setListIndex(current);
            d.cmbExistingPlays[1]->setListIndex(formation);
            d.cmbExistingPlays[2]->setListIndex(defense);
            // The box starts unticked in this use, so one click ticks it.
            if (rotate)
                d.chkRotate.userClick();
            // The preview leaves the field alone.
            QCOMPARE(f.host.images, designPlaces());
            d.cmdOkFormation[0]->userClick();
        });
        QVERIFY(f.d().showFormationSelector(FormationUse::Playbook));
        QCOMPARE(placesOf(f.host.images), places);
        QCOMPARE(f.host.changed, changed);
        QCOMPARE(f.host.state.note, QStringLiteral("kept"));
        // The view's own places are not changed by the reads.
        QCOMPARE(f.host.state.places, designPlaces());
    }

    void formationPreview()
    {
        Fixture f;
        f.onDialog([](frmScale &d) {
            // The preview draws the field at a quarter of its size, with whole-number division.
            QCOMPARE(d.lblDefensePos[1]->Left(), designOf(1).x() / 4);
            d.cmbExistingPlays[1]->userChoose(1);
            QCOMPARE(d.lblDefensePos[1]->Left(), 1100 / 4);
            QCOMPARE(d.lblDefensePos[1]->Top(), 1500 / 4);
            // The formation alone must not move the defense in the preview; symbol 12 moves when a
            // defense is chosen below.
            QCOMPARE(d.lblDefensePos[12]->Top(), designOf(12).y() / 4);
            d.cmbExistingPlays[2]->userChoose(2);
            QCOMPARE(d.lblDefensePos[12]->Left(), 4000 / 4);
            QCOMPARE(d.lblDefensePos[12]->Top(), 200 / 4);
            saveScreenshot(d, QStringLiteral("frmscale_formation.png"));
            d.cmdOkFormation[1]->userClick();
        });
        QVERIFY(!f.d().showFormationSelector(FormationUse::Playbook));
        QCOMPARE(f.host.images, designPlaces());
    }

    void formationNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("formation");
        QTest::addColumn<int>("defense");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("result");
        // The text is put straight after the old notes, with no blank or line break between; " : "
        // stands between the two names.
        QTest::newRow("both") << "N" << 1 << 2 << true << "NShotgun Formation : Nickel Defense";
        QTest::newRow("empty notes") << "" << 1 << 2 << true << "Shotgun Formation : Nickel Defense";
        // With one name there is no " : ".
        QTest::newRow("defense alone") << "" << 0 << 2 << true << "Nickel Defense";
        QTest::newRow("not ticked") << "N" << 1 << 2 << false << "N";
    }
    void formationNotes()
    {
        QFETCH(QString, notes);
        QFETCH(int, formation);
        QFETCH(int, defense);
        QFETCH(bool, add);
        QFETCH(QString, result);
        Fixture f;
        f.host.state.note = notes;
        f.onDialog([&](frmScale &d) {
            d.cmbExistingPlays[1]->setListIndex(formation);
            d.cmbExistingPlays[2]->setListIndex(defense);
            d.chkAddtoNotes.setValue(add ? CheckBox::Checked : CheckBox::Unchecked);
            d.cmdOkFormation[0]->userClick();
        });
        QVERIFY(f.d().showFormationSelector(FormationUse::Playbook));
        QCOMPARE(f.host.state.note, result);
    }

    // The live worksheet reads the two names; the field, the notes and the play are not touched.
    void worksheetUse_data()
    {
        QTest::addColumn<int>("formation");
        QTest::addColumn<int>("defense");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("formationName");
        QTest::addColumn<QString>("defenseName");
        QTest::newRow("both") << 1 << 2 << true << "Shotgun" << "Nickel";
        // Taking the defense from the formation leaves the defense name empty.
        QTest::newRow("use above") << 1 << 1 << true << "Shotgun" << "";
        QTest::newRow("no change") << 0 << 0 << true << "" << "";
        // After Cancel both names are empty, although both lists had a choice.
        QTest::newRow("cancel") << 1 << 2 << false << "" << "";
    }
    void worksheetUse()
    {
        QFETCH(int, formation);
        QFETCH(int, defense);
        QFETCH(bool, ok);
        QFETCH(QString, formationName);
        QFETCH(QString, defenseName);
        Fixture f;
        f.host.state.note = QStringLiteral("N");
        f.onDialog([&](frmScale &d) {
            // The worksheet has no use for the current play, the notes or the mark icons, so their
            // controls must be hidden.
            QVERIFY(!d.cmbExistingPlays[0]->Visible() && !d.Label2[0]->Visible());
            QVERIFY(!d.chkAddtoNotes.Visible() && !d.pctLineUp[1]->Visible());
            // Here the box starts ticked, unlike in the playbook use.
            QCOMPARE(d.chkRotate.Value(), int(CheckBox::Checked));
            d.cmbExistingPlays[1]->setListIndex(formation);
            d.cmbExistingPlays[2]->setListIndex(defense);
            saveScreenshot(d, QStringLiteral("frmscale_worksheet.png"));
            d.cmdOkFormation[ok ? 0 : 1]->userClick();
        });
        QCOMPARE(f.d().showFormationSelector(FormationUse::Worksheet), ok);
        // The names are read after the call has returned, so the dialog has to keep them once it
        // is closed.
        QCOMPARE(f.d().chosenFormation(), formationName);
        QCOMPARE(f.d().chosenDefense(), defenseName);
        QCOMPARE(f.host.images, designPlaces());
        QCOMPARE(f.host.state.note, QStringLiteral("N"));
        QVERIFY(!f.host.changed);
    }

    // What a user sees of the two other layouts.
    void screenshots()
    {
        Fixture f(QStringLiteral("organizer.sit"));
        // Code "12" is a dashed line with no end, so the picture shows options other than the
        // default ones.
        f.host.state.settings.lines[5] = lineOf(QStringLiteral("12"), QStringLiteral("QB"), QStringLiteral("255"));
        f.d().showStyleSelector(5);
        saveScreenshot(f.d(), QStringLiteral("frmscale_style.png"));
        f.host.shownPlay = 1;
        // The style selector is still open in the old dialog; this one replaces it before the
        // organizer's step is queued.
        frmScale &organizer = f.reload();
        f.onDialog([](frmScale &d) { saveScreenshot(d, QStringLiteral("frmscale_organizer.png")); });
        organizer.showOrganizer();
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in this .cpp file, so the moc file has to be included after
// it; without that the class's meta-object code would be missing at link time.
BRINDLE_TEST(TestFrmScale)
#include "tst_frmscale.moc"
