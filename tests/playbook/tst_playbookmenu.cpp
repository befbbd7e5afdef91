/*
 * Drives the playbook's menu commands as a user would and checks what they leave behind: files to
 * the byte, the list of plays, the symbols on the field, the window title. A test queues the
 * answers to the questions it expects, then clicks the item; pending() at 0 afterwards shows that
 * none of them went unasked. MenuFixture supplies the opened team, its playbook and the scripted
 * prompts, clock and folders. Stored places are read back by splitting a step's line at its bars
 * and are compared with screen places divided by the field scale. Several tests leave a moved
 * player unsaved, to see whether a command asks about the move, stores it or keeps it.
 */
#include "menufixture.h"

#include "platform/clock.h"
#include "playbook/playbooklines.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// The two tests of commands used too early expect this same text, whichever item is clicked.
const QString ModeMessage =
    QStringLiteral("You must enter playbook mode by clicking the PLAYBOOK tab at the bottom of the screen");

// Gives the stored test file as raw bytes, so that a comparison covers line ends and the title
// line as well as the plays.
QByteArray data(const QString &name)
{
    return readBytes(playbookData(name));
}

// The same picture: the field's drawing, text included, may differ by a shade at an edge.
bool samePicture(const QImage &a, const QImage &b)
{
    // Has to come first: the loops below take their bounds from a and read b at the same
    // coordinates.
    if (a.size() != b.size())
        return false;
    // Counts the pixels that differ visibly, not the size of their differences.
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // One channel is enough to count the pixel: a difference of 24 still passes, 25 does
            // not. Alpha is not looked at.
            if (qAbs(qRed(p) - qRed(q)) > 24 || qAbs(qGreen(p) - qGreen(q)) > 24 || qAbs(qBlue(p) - qBlue(q)) > 24)
                ++off;
        }
    }
    // Less than one pixel in a hundred may be off. For 400 by 300, 120000 pixels, 1199 pass and
    // 1200 fail. Two empty pictures come out as different, 0 not being less than 0, so a picture
    // that failed to load on both sides cannot pass.
    return off * 100 < a.width() * a.height();
}

// Puts a control's upper left corner into one value, so that a failed QCOMPARE prints both
// coordinates. The braces refuse a narrowing conversion, so this compiles only while Left() and
// Top() fit an int.
QPoint placeOf(const Control &c)
{
    return {c.Left(), c.Top()};
}

} // namespace

// Qt Test runs the private slots in the order they stand here. A slot whose name ends in _data
// fills a table, and its namesake then runs once for each row, fetching the columns by name with
// QFETCH; the names and types in both must agree. The tests share nothing but the test process:
// each builds its own application, so a row can't lean on what an earlier one left.
class PlaybookMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Indexes into menuOpenSituation, as the tests below use them: 0 opens a playbook, 1 saves it
    // under another name, 2 makes a new one, 5 imports a play and 6 exports one. With and without
    // a team window that makes ten rows.
    void everyCommandNeedsThePlaybookTab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("window");
        for (int k : {0, 1, 2, 5, 6}) {
            QTest::addRow("%d, no team window", k) << k << false;
            QTest::addRow("%d, roster tab", k) << k << true;
        }
    }
    void everyCommandNeedsThePlaybookTab()
    {
        QFETCH(int, index);
        QFETCH(bool, window);
        // With false the fixture leaves the Playbook tab unopened; tests that pass it and want the
        // tab click on it themselves.
        MenuFixture f(QStringLiteral("viewbook.sit"), false);
        if (!window) {
            // The closed window is deleted later, not at once. Without flushDeletes() it could
            // still be found below, and the row would test the same state as its partner with the
            // window open.
            f.w->subWindow()->close();
            flushDeletes();
            QVERIFY(!f.t.app().existing<frmTeamsOpen>());
        }
        // Names only, so this catches a file made by a refused command, not a change inside an
        // existing one.
        const QStringList before = QDir(f.t.launchFolder()).entryList(QDir::Files);
        // Queued before the click because the click returns only after its question has been
        // answered.
        f.t.prompts().answerMsg(Answer::OK, ModeMessage);
        f.main().menuOpenSituation[std::size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(QDir(f.t.launchFolder()).entryList(QDir::Files), before);
    }

    // Just after the start, before any team has been opened: each item says so too.
    void everyCommandNeedsAnOpenedTeamFirst_data()
    {
        QTest::addColumn<int>("index");
        for (int k : {0, 1, 2, 5, 6})
            QTest::addRow("%d", k) << k;
    }
    void everyCommandNeedsAnOpenedTeamFirst()
    {
        QFETCH(int, index);
        // Built by hand, as MenuFixture would open a team. The application gets both subsystems
        // but no team window.
        TestApp t;
        // Turns a problem reported by the prompt script into a failed test. QFAIL returns from the
        // lambda alone, so the test body still runs on to its end.
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        installLineupSubsystem(t.app());
        installPlaybookSubsystem(t.app());
        const QStringList before = QDir(t.launchFolder()).entryList(QDir::Files);
        t.prompts().answerMsg(Answer::OK, ModeMessage);
        t.app().mainmenu().menuOpenSituation[std::size_t(index)]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        // The refusal must not create a team window on its way to finding out that there is none.
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        QCOMPARE(QDir(t.launchFolder()).entryList(QDir::Files), before);
    }

    // The playbook's name is kept in two forms: playbookFile() and PlaybookName carry the folder
    // but no extension, while the window title shows the ".sit" too. Both have to follow the file
    // chosen.
    void openSwitchesToTheChosenFile()
    {
        MenuFixture f;
        const QString folder = f.launch(QStringLiteral("other/"));
        QDir().mkpath(folder);
        copyPlaybookData(folder, QStringLiteral("demotwo.sit"), QStringLiteral("two.sit"));
        // Remembered because the team has a file name of its own, which choosing a playbook in the
        // same sort of dialog must leave as it is.
        const QString teamFile = team(f.t).TeamFileName;
        // Folder and file are given apart; the folder string already ends in a slash, so the
        // expected names below are plain joins.
        answerFileDialog(f.t, folder, QStringLiteral("two.sit"));
        f.main().menuOpenSituation[0]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->playbookFile(), folder + QStringLiteral("two"));
        QCOMPARE(shell(f.t).PlaybookName, folder + QStringLiteral("two"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Current Playbook File: ") + folder + QStringLiteral("two.sit"));
        QCOMPARE(f.view->title(), QStringLiteral("Demo Two"));
        QCOMPARE(f.plays(), QStringList({"A", "B"}));
        QCOMPARE(team(f.t).TeamFileName, teamFile);
        // The file left was rewritten as it stood.
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));

        // A cancelled dialog changes nothing.
        cancelFileDialog(f.t);
        // The editor is still on two.sit here, so a cancelled dialog that reset the name or
        // reloaded the first playbook would show.
        f.main().menuOpenSituation[0]->userClick();
        QCOMPARE(f.view->playbookFile(), folder + QStringLiteral("two"));
        QCOMPARE(f.plays(), QStringList({"A", "B"}));
    }

    // The copy is written with the new title, the file left keeps the old one, and the editor goes
    // on with the copy.
    void saveAsCopiesUnderTheNewTitle()
    {
        MenuFixture f;
        // The extension typed is not kept: "copy.abc" has to end up as copy.sit.
        f.t.prompts().answerInput(QStringLiteral("copy.abc"), QStringLiteral("Enter a new filename"));
        f.t.prompts().answerInput(QStringLiteral("Copied Book"), QStringLiteral("Enter a title"));
        f.main().menuOpenSituation[1]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QByteArray expected = data(QStringLiteral("viewbook.sit"));
        // Swaps the nine bytes of "View Book" at the front for the eleven of "Copied Book". This
        // relies on the test file starting with that title; the rest of the copy must match it
        // byte for byte.
        expected.replace(0, qsizetype(strlen("View Book")), "Copied Book");
        QCOMPARE(readBytes(f.launch(QStringLiteral("copy.sit"))), expected);
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));
        // From here on a save would go into the copy, so both the view and the shell must name it.
        QCOMPARE(f.view->playbookFile(), QStringLiteral("copy"));
        QCOMPARE(shell(f.t).PlaybookName, QStringLiteral("copy"));
        QCOMPARE(f.view->title(), QStringLiteral("Copied Book"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Current Playbook File: copy.sit"));
        QCOMPARE(f.plays(), QStringList({"Sweep", "Blitz"}));
    }

    // Five ways to write the name of the playbook already open, for Save As and for New, ten rows
    // in all. Each must be recognised as that file, because writing it anew would replace the
    // plays being edited.
    void theCurrentFileUnderAnotherSpellingIsLeftAlone_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fullPath");
        for (int k : {1, 2}) {
            const char *command = k == 1 ? "save as" : "new";
            QTest::addRow("%s, same text", command) << k << "plays" << false;
            QTest::addRow("%s, with an extension", command) << k << "plays.sit" << false;
            // Expected to count as the same file wherever the tests run, also on a file system
            // that keeps plays.sit and PLAYS.sit apart.
            QTest::addRow("%s, letter case", command) << k << "PLAYS" << false;
            QTest::addRow("%s, full path", command) << k << "plays" << true;
            // In the source the backslash is doubled; the text typed is .\plays.
            QTest::addRow("%s, backslash and dot folder", command) << k << ".\\plays" << false;
        }
    }
    void theCurrentFileUnderAnotherSpellingIsLeftAlone()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(bool, fullPath);
        MenuFixture f;
        // launchFolder() ends in a separator, so the name can follow it directly.
        if (fullPath)
            typed.prepend(f.t.launchFolder());
        f.t.prompts().answerInput(typed, QStringLiteral("Enter a new filename"));
        // Yes on purpose: even with the user's consent the open file keeps its bytes. With No the
        // test would pass for the wrong reason.
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to overwrite the existing Playbook file "));
        f.main().menuOpenSituation[std::size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));
        // The short name stays, also when a full path was typed; the spelling typed does not
        // become the playbook's name.
        QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
        QCOMPARE(f.plays(), QStringList({"Sweep", "Blitz"}));
    }

    void declinedOverwriteOrEmptyNameWritesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        // Holds the reply to the overwrite question, or 0 where that question must not come up at
        // all.
        QTest::addColumn<int>("answer");
        for (int k : {1, 2}) {
            const char *command = k == 1 ? "save as" : "new";
            QTest::addRow("%s, no", command) << k << "other" << int(Answer::No);
            QTest::addRow("%s, cancel", command) << k << "other" << int(Answer::Cancel);
            QTest::addRow("%s, empty", command) << k << "" << 0;
            // Once the extension is taken off nothing is left, so ".sit" is to be treated like the
            // empty name.
            QTest::addRow("%s, only an extension", command) << k << ".sit" << 0;
        }
    }
    void declinedOverwriteOrEmptyNameWritesNothing()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        MenuFixture f;
        // Makes the overwrite question come up, and its short content shows at once whether
        // something was written to it.
        writeFile(f.launch(QStringLiteral("other.sit")), "Other\r\n");
        f.t.prompts().answerInput(typed, QStringLiteral("Enter a new filename"));
        // Works as a flag because Answer::No and Answer::Cancel are not 0. In the rows with 0 no
        // reply is queued, since the command ends at the name.
        if (answer)
            f.t.prompts().answerMsg(answer, QStringLiteral("Ok to overwrite the existing Playbook file other.sit ?"));
        f.main().menuOpenSituation[std::size_t(index)]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(f.launch(QStringLiteral("other.sit"))), QByteArray("Other\r\n"));
        QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Current Playbook File: plays.sit"));
    }

    // Walks through the whole dialogue of a new file: a name too long, the message about it, a
    // second name, the title, and the hint to add plays. The first name being refused must lead
    // back to the same question, not end the command.
    void newMakesAFileHoldingItsTitle()
    {
        MenuFixture f;
        // The second name points into this folder, so it is made beforehand.
        QDir().mkpath(f.launch(QStringLiteral("sub")));
        // The limit of eight is for the name without its folder: "longname9" has nine characters,
        // whatever the length of the path before it.
        f.t.prompts().answerInput(f.t.launchFolder() + QStringLiteral("longname9"), QStringLiteral("Enter a new"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Please limit your file names to 8 characters or less"));
        // Two things are put right in one name: the backslash becomes a slash and ".abc" gives way
        // to ".sit", so "sub\fresh.abc" is stored as sub/fresh.sit.
        f.t.prompts().answerInput(QStringLiteral("sub\\fresh.abc"), QStringLiteral("Enter a new"));
        f.t.prompts().answerInput(QStringLiteral("Fresh Book"), QStringLiteral("Enter a title"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        f.main().menuOpenSituation[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // shown() starts at 0 with the first question for a name, so entry 1 is the message about
        // its length; its title repeats the name refused.
        QCOMPARE(f.t.prompts().shown()[1].title, QStringLiteral("longname9"));
        // A playbook without plays is its title and one line end, nothing more.
        QCOMPARE(readBytes(f.launch(QStringLiteral("sub/fresh.sit"))), QByteArray("Fresh Book\r\n"));
        // The file left keeps its own title.
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));
        QCOMPARE(f.view->playbookFile(), QStringLiteral("sub/fresh"));
        QCOMPARE(shell(f.t).PlaybookName, QStringLiteral("sub/fresh"));
        QCOMPARE(f.view->title(), QStringLiteral("Fresh Book"));
        // Combo2[2] is the list of plays; those of the playbook left behind must be gone from it.
        QCOMPARE(f.view->Combo2[2]->ListCount(), 0);
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Current Playbook File: sub/fresh.sit"));
    }

    // The title on the field is the user's text: an "&" in it shows, never taken for an access key.
    void theTitleShowsItsAmpersands_data()
    {
        // Picks the command that brings the title in: true reads it from a file, false has it
        // typed for a new one. Both end at the same label on the field.
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("title");
        QTest::newRow("new file") << false << "Hawks & Eagles";
        QTest::newRow("opened file") << true << "R&B && Co";
    }
    void theTitleShowsItsAmpersands()
    {
        QFETCH(bool, open);
        QFETCH(QString, title);
        MenuFixture f;
        if (open) {
            // The file is Latin-1 text with CR LF line ends. It holds the title alone, so opening
            // it brings up the hint to add plays, just as making a new file does.
            writeFile(f.launch(QStringLiteral("amp.sit")), title.toLatin1() + "\r\n");
            answerFileDialog(f.t, f.t.launchFolder(), QStringLiteral("amp.sit"));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
            f.main().menuOpenSituation[0]->userClick();
        } else {
            f.t.prompts().answerInput(QStringLiteral("amp"), QStringLiteral("Enter a new"));
            f.t.prompts().answerInput(title, QStringLiteral("Enter a title"));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
            f.main().menuOpenSituation[2]->userClick();
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->title(), title);
        // Looks at the label widget itself, past the view's own title(). "R&B && Co" has a single
        // and a double ampersand, so dropping one or doubling them for an access key would both
        // show in the text.
        QCOMPARE(qobject_cast<const QLabel *>(f.view->lblPlenk2->widget())->text(), title);
    }

    // Esc ends an animation on the step it reached as stored: every symbol shown as the counts
    // say, at its stored place, so that a save afterwards changes nothing. Read to the letter the
    // symbols stayed hidden (Esc in the first, unseen step) or caught in mid-move, and a save
    // stored the half-way places.
    void escapeLeavesTheStepReachedAsStored_data()
    {
        // The tick of the timer on which Esc is pressed, counted from 1.
        QTest::addColumn<int>("gap");
        // The step expected afterwards, as its index in the step list, so 1 is the second step.
        QTest::addColumn<int>("step");
        QTest::newRow("in the unseen first step") << 3 << 0;
        QTest::newRow("half-way to the second step") << 300 << 1;
    }
    // The animation runs to its end inside pctLineUp_Click(8), so the key has to be pressed from
    // within that call. A second timer on the same test clock does it, ticking once per animation
    // frame.
    void escapeLeavesTheStepReachedAsStored()
    {
        QFETCH(int, gap);
        QFETCH(int, step);
        MenuFixture f;
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        const QByteArray before = f.bytes();
        int gaps = 0;
        std::unique_ptr<Timer> timer = f.t.clock().makeTimer();
        timer->setInterval(LineupView::AnimationFrameMs);
        timer->onTimer = [&] {
            // Lets exactly one tick through. The count goes on afterwards, so Esc is not pressed a
            // second time.
            if (++gaps != gap)
                return;
            int key = KeyCode::Escape;
            f.view->HScroll1_KeyDown(key, 0);
        };
        // Must be on before the click, which returns only when the animation is over, and is
        // switched off right after it so that no later tick reaches the view.
        timer->setEnabled(true);
        lineup->pctLineUp_Click(8);
        timer->setEnabled(false);
        // Without this an animation that simply ran out before the chosen tick would pass as one
        // stopped by Esc.
        QVERIFY(gaps >= gap);
        QVERIFY(!lineup->animationRunning());
        QCOMPARE(f.view->Combo2[0]->ListIndex(), step);

        // A step's line begins with the step's index, counted from 0, then 0, then the number of
        // its play; 3 is Sweep. The bar is escaped because it means "or" in a pattern, and the bar
        // after the number keeps play 3 from matching play 30.
        const QStringList stored = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^%1:0:3\\|").arg(step)));
        QCOMPARE(stored.size(), 1);
        const QStringList fields = stored.first().split(QLatin1Char('|'));
        // Symbol s has its two coordinates in fields 5 + 2s and 6 + 2s: symbol 0 in 5 and 6,
        // symbol 1 in 7 and 8, symbol 22 in 49 and 50.
        for (int s = 0; s <= 22; ++s) {
            const PictureBox &symbol = *f.view->imgInfielder[std::size_t(s)];
            QVERIFY2(symbol.Visible(), qPrintable(QString::number(s)));
            // The file keeps places in field units; the scale turns them into places in the
            // window. A stored 3375 at a scale of 0.8 stands at 2700.
            const QPoint want(qRound(fields[5 + 2 * s].toInt() * f.w->FieldScaleX),
                              qRound(fields[6 + 2 * s].toInt() * f.w->FieldScaleY));
            QCOMPARE(placeOf(symbol), want);
        }
        // The proof that matters to the user: whatever the click stores must give back the bytes
        // taken before the animation.
        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.bytes(), before);
    }

    // A mirrored run ends on the last step as it is stored: a save afterwards changes nothing.
    // Read to the letter the players stayed turned around and the save stored them so.
    void mirroredRunEndsOnTheStepAsStored()
    {
        MenuFixture f;
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        const QByteArray before = f.bytes();
        // Turns mirroring on for the run started by the next line.
        f.view->chkQuiz[5]->userClick();
        lineup->pctLineUp_Click(8);
        QVERIFY(!lineup->animationRunning());
        // The run has to stop on the last step, index 1, and leave it selected, since a save goes
        // to the step selected.
        QCOMPARE(f.view->Combo2[0]->ListIndex(), 1);
        // Step 2 of Sweep: the centre's player stands at 3375, 2355.
        QCOMPARE(placeOf(*f.view->imgInfielder[1]),
                 QPoint(qRound(3375 * f.w->FieldScaleX), qRound(2355 * f.w->FieldScaleY)));
        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.bytes(), before);
    }

    // The ribbon's Save with the Playbook tab in front stores the step shown, as EDIT/SAVE does;
    // it did nothing, and the moved player was lost at the next play chosen.
    void ribbonSaveStoresTheStepShown()
    {
        MenuFixture f;
        PictureBox &one = *f.view->imgInfielder[1];
        // The three handlers together are one drag of symbol 1: pressed, dropped on the field,
        // released.
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        // The drop point is the middle of the symbol, so half its size is added to land its corner
        // at 1000, 800. A symbol 200 wide is dropped at 1100.
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        // The button's caption tells the state: SAVE while a change waits to be stored, EDIT when
        // there is none. This makes sure that the drag counted as a change.
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
        // A condition for the test, not its result: the ribbon must be turned to the team window
        // for its Save to mean this one.
        QVERIFY(f.main().GroupPushForm[Mainmenu::Team]->Value());
        // Opening a team from the File menu enables the button; the fixture puts the team there.
        f.main().GroupPush3D1[1]->setEnabled(true);
        f.main().GroupPush3D1[1]->userClick();
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("EDIT"));
        const QStringList step = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^0:0:3\\|")));
        QCOMPARE(step.size(), 1);
        const QStringList fields = step.first().split(QLatin1Char('|'));
        // Going back to field units the place is divided by the scale and rounded down: at a scale
        // of 1.5, 1000 and 800 become 666 and 533. Rounding to the nearest would expect 667 here.
        QCOMPARE(QPoint(fields[7].toInt(), fields[8].toInt()),
                 QPoint(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY))));
    }

    // A player moved and a note typed, not saved yet: another tab and back, or a larger window,
    // shows the step as the user left it, still to be saved, and EDIT/SAVE then stores it (Auto
    // Update carrying the move into the next step). Read to the letter the step was read again
    // from the file and the move and the note were gone unasked.
    void anUnsavedStepSurvivesTabsAndResizing_data()
    {
        // The index of the tab visited in between, or 0 for no visit but a larger window. The
        // Playbook tab is 3.
        QTest::addColumn<int>("tab");
        QTest::newRow("Roster tab and back") << 1;
        QTest::newRow("Line Up tab and back") << 2;
        QTest::newRow("window enlarged") << 0;
    }
    void anUnsavedStepSurvivesTabsAndResizing()
    {
        QFETCH(int, tab);
        MenuFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        PictureBox &two = *f.view->imgInfielder[2];
        f.view->imgInfielder_MouseDown(2, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + two.Width() / 2, 800 + two.Height() / 2);
        f.view->imgInfielder_MouseUp(2);
        f.view->txtSituations->userType(QStringLiteral(" fake"));
        // Read back from the box, so the test does not depend on where in the note the typing
        // went.
        const QString note = f.view->txtSituations->Text();
        // Worked out now because the last row changes the scale. In field units the place stays
        // comparable before and after.
        const QPoint moved(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY)));
        // Taken with the move and the note already made but unsaved; the tab change or the resize
        // must not write them by itself.
        const QByteArray before = f.bytes();
        if (tab) {
            f.w->lblTabs[std::size_t(tab)]->userClick();
            f.w->lblTabs[3]->userClick();
        } else {
            f.w->subWindow()->resize(f.w->subWindow()->size() * 1.3);
            f.w->Form_Resize();
            // Shows that the enlargement reached the scale of the field; otherwise the row would
            // check a window that never changed.
            QVERIFY(f.w->FieldScaleX > 1.1f);
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), before);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
        QCOMPARE(f.view->txtSituations->Text(), note);
        // The moved symbol and one not touched: the whole step has to be on the field, not just
        // what was edited.
        QVERIFY(two.Visible() && f.view->imgInfielder[0]->Visible());
        const QPoint shown(int(std::floor(two.Left() / f.w->FieldScaleX)), int(std::floor(two.Top() / f.w->FieldScaleY)));
        // Each axis may lose one unit on the way through whole pixels. At a scale of 1.3 a place
        // of 769 falls at 999.7; cut to 999 and divided again it gives 768. One on both axes makes
        // two.
        QVERIFY2((shown - moved).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));

        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("EDIT"));
        const QStringList lines = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n"));
        // value(0) gives an empty text when no line matches, so a missing step fails the
        // comparisons below instead of reading past the list.
        const QStringList first = lines.filter(QRegularExpression(QStringLiteral("^0:0:3\\|"))).value(0).split(QLatin1Char('|'));
        // Field 4 holds the note, right before the coordinates of symbol 0.
        QCOMPARE(first.value(4), note);
        const QPoint stored(first.value(9).toInt(), first.value(10).toInt());
        QVERIFY((stored - moved).manhattanLength() <= 2);
        // Without a resize the scale is the same throughout, so the place must be stored exactly;
        // the enlarged window is held to the two units above. The carry into the next step is
        // checked here for the same reason.
        if (tab) {
            QCOMPARE(stored, moved);
            const QStringList second =
                lines.filter(QRegularExpression(QStringLiteral("^1:0:3\\|"))).value(0).split(QLatin1Char('|'));
            QCOMPARE(QPoint(second.value(9).toInt(), second.value(10).toInt()), moved);
        }
    }

    // Exit Team with a moved player not yet saved asks first: Yes stores the step, No closes
    // without it, Cancel keeps the team open with the move. The move was dropped unasked.
    void closingTheTeamOffersTheUnsavedStep_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void closingTheTeamOffersTheUnsavedStep()
    {
        QFETCH(int, answer);
        MenuFixture f;
        const QByteArray before = f.bytes();
        PictureBox &one = *f.view->imgInfielder[1];
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
        // Worked out before the close: after Yes or No the window is gone, and its scale with it.
        const QPoint stored(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY)));

        f.t.prompts().answerMsg(answer, QStringLiteral("Do you want to save changes to the current play?"));
        f.w->cmdTeamClose.userClick();
        // Carries out the pending deletion, so that the next check sees whether the window really
        // went.
        flushDeletes();
        QCOMPARE(f.t.prompts().pending(), 0);
        // One comparison for all three answers: the window is there after Cancel and gone after
        // Yes and No.
        QCOMPARE(f.t.app().existing<frmTeamsOpen>() != nullptr, answer == Answer::Cancel);
        // Only in this case do the view and the symbol behind "one" still exist, so nothing
        // outside this block may touch them.
        if (answer == Answer::Cancel) {
            QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
            QCOMPARE(placeOf(one), QPoint(1000, 800));
        }
        // No and Cancel both leave the file as it was, so the search for the new place below is
        // for Yes alone.
        if (answer != Answer::Yes) {
            QCOMPARE(f.bytes(), before);
            return;
        }
        const QStringList step = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^0:0:3\\|")));
        QCOMPARE(step.size(), 1);
        const QStringList fields = step.first().split(QLatin1Char('|'));
        QCOMPARE(QPoint(fields[7].toInt(), fields[8].toInt()), stored);
    }

    // Another kind chosen in the kind list with a moved player not yet saved asks "Do you want
    // to save changes ?": Yes stores the step, No drops it; the box closed with its close box
    // keeps the editor on the playbook with the move still to save. Taken for No, the close box
    // dropped the move.
    void otherKindOffersTheUnsavedStep_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("close box") << int(Answer::Cancel);
    }
    void otherKindOffersTheUnsavedStep()
    {
        QFETCH(int, answer);
        MenuFixture f;
        const QByteArray before = f.bytes();
        PictureBox &one = *f.view->imgInfielder[1];
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));

        f.t.prompts().answerMsg(answer, QStringLiteral("Do you want to save changes ?"));
        // Yes and No let the change of kind go on, up to the question about that kind's missing
        // file; Cancel there brings the editor back to the playbook. After the close box the
        // second question must not come up, so no answer is queued for it.
        if (answer != Answer::Cancel)
            f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Could not find file ("));
        f.view->cmbSelector->userChoose(2);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
        // Holds for all three answers: the list has to fall back to entry 0, or it would name a
        // kind that the editor is not on.
        QCOMPARE(f.view->cmbSelector->ListIndex(), 0);
        QCOMPARE(f.w->panelSituations[0]->Caption(), QStringLiteral("Playbook"));
        if (answer == Answer::Cancel) {
            QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
            QCOMPARE(placeOf(one), QPoint(1000, 800));
            QCOMPARE(f.bytes(), before);
            // Shows that the move is not merely drawn but can still be stored. The row then goes
            // on to the same check of the file as Yes.
            f.view->cmdSave[0]->userClick();
        }
        // The dropped move ends here; the other two rows expect the new place in the file.
        if (answer == Answer::No) {
            QCOMPARE(f.bytes(), before);
            return;
        }
        const QStringList step = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^0:0:3\\|")));
        QCOMPARE(step.size(), 1);
        const QStringList fields = step.first().split(QLatin1Char('|'));
        QCOMPARE(QPoint(fields[7].toInt(), fields[8].toInt()),
                 QPoint(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY))));
    }

    // Defenses chosen in the kind list without a defense file, and its making declined: the
    // editor stays on the playbook it shows, so that a save goes into it. Read to the letter the
    // play shown was saved into a defense file made on the spot, and the playbook kept the old
    // places.
    void declinedFileKeepsTheShownPlaybook_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void declinedFileKeepsTheShownPlaybook()
    {
        QFETCH(int, answer);
        MenuFixture f;
        const QString defense = team(f.t).DataFolder + QStringLiteral("defense");
        // If the file were there, the question would not come up and the test would say nothing.
        QVERIFY(!QFile::exists(defense + QStringLiteral(".sit")));
        f.t.prompts().answerMsg(answer, QStringLiteral("Could not find file (") + defense + QStringLiteral(".sit)"));
        f.view->cmbSelector->userChoose(2);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
        QCOMPARE(f.view->cmbSelector->ListIndex(), 0);
        QCOMPARE(f.w->panelSituations[0]->Caption(), QStringLiteral("Playbook"));
        // The number of the last play must still be the playbook's, since the next play added is
        // counted from it.
        QCOMPARE(f.view->highestPlayNumber(), 9);

        PictureBox &one = *f.view->imgInfielder[1];
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        f.view->cmdSave[0]->userClick();
        // Checked after the save, because that is when a wrong target would create the file.
        QVERIFY(!QFile::exists(defense + QStringLiteral(".sit")));
        const QStringList step = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^0:0:3\\|")));
        QCOMPARE(step.size(), 1);
        // The second half of the proof: the save not only kept away from the defense file, it
        // reached step 0 of Sweep in the playbook.
        const QStringList fields = step.first().split(QLatin1Char('|'));
        QCOMPARE(QPoint(fields[7].toInt(), fields[8].toInt()),
                 QPoint(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY))));
    }

    // New Playbook File with a moved player not yet saved asks first: Yes stores the step in the
    // file left, No leaves it as stored, Cancel keeps the file and the move on the field. The
    // move was dropped unasked.
    void fileCommandsOfferTheUnsavedStep_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void fileCommandsOfferTheUnsavedStep()
    {
        QFETCH(int, answer);
        MenuFixture f;
        const QByteArray before = f.bytes();
        PictureBox &one = *f.view->imgInfielder[1];
        f.view->imgInfielder_MouseDown(1, MouseButton::Left, 0, 0);
        f.view->Image1_DragDrop(true, 1000 + one.Width() / 2, 800 + one.Height() / 2);
        f.view->imgInfielder_MouseUp(1);
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));

        f.t.prompts().answerMsg(answer, QStringLiteral("Do you want to save changes to the current play?"));
        // Cancel ends the command before it asks for a name, so the answers for the new file are
        // queued for Yes and No alone. Left queued after Cancel they would show up in pending().
        if (answer != Answer::Cancel) {
            f.t.prompts().answerInput(QStringLiteral("fresh"), QStringLiteral("Enter a new"));
            f.t.prompts().answerInput(QStringLiteral("Fresh Book"), QStringLiteral("Enter a title"));
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        }
        f.main().menuOpenSituation[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        if (answer == Answer::Cancel) {
            QCOMPARE(f.view->playbookFile(), QStringLiteral("plays"));
            QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("SAVE"));
            QCOMPARE(placeOf(one), QPoint(1000, 800));
            QCOMPARE(f.bytes(), before);
            return;
        }
        // Yes and No both go on to the new file; they differ only in what the file left behind now
        // holds.
        QCOMPARE(f.view->playbookFile(), QStringLiteral("fresh"));
        const QStringList step = QString::fromLatin1(f.bytes()).split(QStringLiteral("\r\n")).filter(
            QRegularExpression(QStringLiteral("^0:0:3\\|")));
        QCOMPARE(step.size(), 1);
        const QStringList fields = step.first().split(QLatin1Char('|'));
        const QPoint moved(int(std::floor(1000 / f.w->FieldScaleX)), int(std::floor(800 / f.w->FieldScaleY)));
        // Covers both answers at once: the place in the file equals the moved one after Yes and
        // must not equal it after No.
        QCOMPARE(QPoint(fields[7].toInt(), fields[8].toInt()) == moved, answer == Answer::Yes);
        if (answer == Answer::No)
            QCOMPARE(f.bytes(), before);
    }

    // A new, empty playbook file shows no lines: those of the play shown before go with it.
    void anEmptyPlaybookTakesTheLinesOff()
    {
        MenuFixture f;
        // Installs the line drawing for this view, which the test needs for the Lines button to
        // work.
        installLinesAndOptions(f.t.app(), *f.view);
        // cmdSave[2] turns the lines on, and its caption then offers the opposite, "Off".
        f.view->cmdSave[2]->userClick();
        QCOMPARE(f.view->cmdSave[2]->Caption(), QStringLiteral("Off"));
        f.t.prompts().answerInput(QStringLiteral("fresh"), QStringLiteral("Enter a new"));
        f.t.prompts().answerInput(QStringLiteral("Fresh Book"), QStringLiteral("Enter a title"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        f.main().menuOpenSituation[2]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // Makes sure the new file came up empty, so that the two checks below are about an empty
        // playbook and not about a play without lines.
        QVERIFY(f.view->noPlays());
        QCOMPARE(f.view->cmdSave[2]->Caption(), QStringLiteral("Lines"));
        // The button and the panel are set apart from each other, so both are looked at: the
        // caption is back to "Lines" and the controls are hidden.
        QVERIFY(!f.view->panelLineControl->Visible());
    }

    // The play shown is the first one, Sweep, and the window of the first question names it. Its
    // file is compared with a stored one, and the playbook itself must not change through an
    // export.
    void exportWritesThePlayShown()
    {
        MenuFixture f;
        f.t.prompts().answerInput(QStringLiteral("sweep"), QStringLiteral("for play"));
        f.t.prompts().answerInput(QStringLiteral("Sweep Out"), QStringLiteral("Enter a title for your Play"));
        f.main().menuOpenSituation[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.t.prompts().shown()[0].title, QStringLiteral("Export Play: Sweep"));
        QCOMPARE(readBytes(f.launch(QStringLiteral("sweep.ply"))), data(QStringLiteral("sweep.ply")));
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));

        // Again: the existing file is offered for overwriting.
        f.t.prompts().answerInput(QStringLiteral("sweep"), QStringLiteral("for play"));
        // After No the command is over: no title is queued, so none may be asked for.
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to overwrite the existing Play file sweep.ply ?"));
        f.main().menuOpenSituation[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    void exportNamesThatWriteNothing_data()
    {
        // "%data%" stands for the team's folder, the prompt's default.
        QTest::addColumn<QString>("typed");
        // Would put a play under the name of the open playbook, so it is refused like the two
        // folders below, which give no file name at all.
        QTest::newRow("the playbook's own name") << "plays";
        QTest::newRow("the team's folder") << "%data%";
        QTest::newRow("a hidden folder") << "%data%.team/";
    }
    // A single answer is queued and no message: these names have to end the command quietly.
    void exportNamesThatWriteNothing()
    {
        QFETCH(QString, typed);
        MenuFixture f;
        const QString hidden = f.t.dataFolder() + QStringLiteral(".team/");
        // Made in every row, so that in the last one it is the missing file name that stops the
        // export and not a missing folder.
        QDir().mkpath(hidden);
        typed.replace(QStringLiteral("%data%"), f.t.dataFolder());
        f.t.prompts().answerInput(typed, QStringLiteral("for play"));
        f.main().menuOpenSituation[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // Looks for strays where a badly split path could put them. A folder taken for a name
        // gives ".ply" inside it, or the folder's own name with ".ply" one level up, hence the
        // parent too. QDir::Hidden is needed because names that begin with a dot are otherwise
        // left out on Unix.
        for (const QString &folder : {f.t.launchFolder(), f.t.dataFolder(), hidden, f.t.dataFolder() + ".."})
            QCOMPARE(QDir(folder).entryList({"*.ply"}, QDir::Files | QDir::Hidden), QStringList());
    }

    void exportIntoAHiddenFolder()
    {
        MenuFixture f;
        const QString hidden = f.t.dataFolder() + QStringLiteral(".team/");
        QDir().mkpath(hidden);
        // Everything from the first dot of the name is dropped, so "sweep.x.ply" is stored as
        // sweep.ply. The dot in ".team" belongs to the folder and must survive the same cut.
        f.t.prompts().answerInput(hidden + QStringLiteral("sweep.x.ply"), QStringLiteral("for play"));
        f.t.prompts().answerInput(QStringLiteral("Sweep Out"), QStringLiteral("Enter a title for your Play"));
        f.main().menuOpenSituation[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(hidden + QStringLiteral("sweep.ply")), data(QStringLiteral("sweep.ply")));
    }

    // The play goes to the end of the file under the next number after the highest, 9 + 1 = 10,
    // and under the name typed, not the one in the play file. The editor then turns to it.
    void importAppendsThePlayAsTheNextNumber()
    {
        MenuFixture f;
        const QString folder = f.launch(QStringLiteral("plays/"));
        QDir().mkpath(folder);
        copyPlaybookData(folder, QStringLiteral("sweep.ply"));
        // As when opening a playbook, the file dialog must not leave its choice behind as the
        // team's file.
        const QString teamFile = team(f.t).TeamFileName;
        answerFileDialog(f.t, folder, QStringLiteral("sweep.ply"));
        f.t.prompts().answerInput(QStringLiteral("Sweep Two"), QStringLiteral("OK to import the play"));
        f.main().menuOpenSituation[5]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook_imported.sit")));
        QCOMPARE(f.plays(), QStringList({"Sweep", "Blitz", "Sweep Two"}));
        QCOMPARE(f.view->Combo2[2]->ListIndex(), 2);
        // The place in the list and the number of the play are different things: the third entry,
        // index 2, carries play number 10.
        QCOMPARE(f.view->Combo2[2]->ItemData(2), 10);
        QCOMPARE(f.view->highestPlayNumber(), 10);
        // The note of the imported step is on show, so the play was loaded and not just added to
        // the list.
        QCOMPARE(f.view->txtSituations->Text(), QStringLiteral("set"));
        QCOMPARE(team(f.t).TeamFileName, teamFile);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QString>("answer");
        // Empty where the refusal comes without a message, as for a cancelled name.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("playFile");
        const QString sweep = QStringLiteral("sweep.ply");
        QTest::newRow("cancelled name") << "" << "" << sweep;
        // A bar separates the fields of a line, so one inside a name would shift all the fields
        // behind it.
        QTest::newRow("bar") << "Sweep|Two" << "You cannot use the <|> symbol" << sweep;
        QTest::newRow("comma") << "Sweep, Two" << "You cannot use the <,> character" << sweep;
        // The play file's first two lines are sound, its last is not: nothing is appended.
        QTest::newRow("malformed line") << "Broken"
                                        << "There was a problem reading your Play File bad.ply.  Please check the "
                                           "filename and try again."
                                        << "bad.ply";
    }
    void importRefusals()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, playFile);
        MenuFixture f;
        QByteArray bad = data(QStringLiteral("sweep.ply"));
        // Ends far too soon to hold the places of the symbols. The lines before it can be read, so
        // an import that wrote as it went would leave part of a play in the playbook.
        bad.append("3:0:3|4\r\n");
        // Written for every row to keep the setup the same; the playFile column decides which of
        // the two files is opened.
        writeFile(f.launch(QStringLiteral("bad.ply")), bad);
        copyPlaybookData(f.t.launchFolder(), QStringLiteral("sweep.ply"));
        answerFileDialog(f.t, f.t.launchFolder(), playFile);
        f.t.prompts().answerInput(answer, QStringLiteral("OK to import the play"));
        if (!message.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, message);
        f.main().menuOpenSituation[5]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), data(QStringLiteral("viewbook.sit")));
        // A refused import must not use up a number: the next play is still to be 10.
        QCOMPARE(f.view->highestPlayNumber(), 9);
        QCOMPARE(f.plays(), QStringList({"Sweep", "Blitz"}));
    }

    void importAtTheLastPlayNumberIsRefused()
    {
        QByteArray book = data(QStringLiteral("viewbook.sit"));
        // Renumbers play 9 in all its lines at once; the colons and the bar keep the pattern from
        // hitting a 9 elsewhere. One more play would need 32768.
        book.replace(":0:9|", ":0:32767|");
        // No playbook file is placed and the tab stays closed, so the changed file can be written
        // first and is what the tab reads when it opens.
        MenuFixture f(QString(), false);
        writeFile(f.path(), book);
        f.w->lblTabs_Click(3);
        // Confirms that the changed number was read; otherwise the import would be an ordinary
        // one.
        QCOMPARE(f.view->highestPlayNumber(), 32767);
        // Refused before the dialog: none is scripted.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("32767, the highest there is"));
        f.main().menuOpenSituation[5]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.bytes(), book);
    }

    // Changing the view swaps the picture and puts the position boxes back, but leaves a play on
    // the field alone. The boxes and one stored point are moved out of place first, so that
    // putting them back can be seen.
    void fieldViewsSwitchThePicture()
    {
        MenuFixture f;
        // The second step, so that the symbols are not where the first step of a freshly opened
        // play puts them.
        f.view->Combo2[0]->userChoose(1);
        PictureBox &image = *f.w->Image1;
        const QSize size = image.widget()->size();
        const QPoint step1 = placeOf(*f.view->imgInfielder[1]), step16 = placeOf(*f.view->imgInfielder[16]);
        QCOMPARE(step1, QPoint(qRound(3375 * f.w->FieldScaleX), qRound(2355 * f.w->FieldScaleY)));
        f.w->lblFieldPosition[3]->Move(10, 10);
        f.w->lblFieldPosition[16]->Move(20, 20);
        // Upsets the working copy of the points; it must be restored from FieldPointsSaved below.
        f.w->FieldPoints[2][1] = 1;

        const QImage half = frmTeamsOpen::fieldPicture(QStringLiteral("half.bmp"), size);
        QVERIFY(samePicture(image.Picture(), half));
        // The two pictures must differ by more than samePicture() forgives, or the checks of the
        // switch would pass without one.
        QVERIFY(!samePicture(half, frmTeamsOpen::fieldPicture(QStringLiteral("full.bmp"), size)));
        const QByteArray before = f.bytes();
        QList<QPoint> shown;
        // All 33 symbols, more than the 23 whose places were read from the step's line in the Esc
        // test, since the others must stay put too.
        for (int s = 0; s <= 32; ++s)
            shown << placeOf(*f.view->imgInfielder[std::size_t(s)]);
        f.main().menuFields[2]->userClick();
        QVERIFY(samePicture(image.Picture(), frmTeamsOpen::fieldPicture(QStringLiteral("full.bmp"), size)));
        // On the Playbook tab every symbol stays where the step put it, so that a save after the
        // view change stores the step as it was (read to the letter symbols 0 to 15 went home,
        // and the save stored them there).
        for (int s = 0; s <= 32; ++s)
            QCOMPARE(placeOf(*f.view->imgInfielder[std::size_t(s)]), shown[s]);
        QCOMPARE(placeOf(*f.view->imgInfielder[16]), step16);
        // Changing the view is not an edit, so nothing may be waiting to be saved.
        QCOMPARE(f.view->cmdSave[0]->Caption(), QStringLiteral("EDIT"));
        f.view->cmdSave[0]->userClick();
        QCOMPARE(f.bytes(), before);
        // The boxes go back to their places at load, the last one excepted.
        QVERIFY(f.w->FieldPoints[2] == f.w->FieldPointsSaved[2]);
        // A box is centred on its point across the field but hangs from it downwards: half the
        // width is taken off the left, nothing off the top. A point at 2000 with a scale of 1 and
        // a box 300 wide gives 1850.
        const Label &box3 = *f.w->lblFieldPosition[3];
        QCOMPARE(placeOf(box3), QPoint(qRound(f.w->FieldPointsSaved[3][1] * f.w->FieldScaleX - box3.Width() / 2.0),
                                       qRound(f.w->FieldPointsSaved[3][2] * f.w->FieldScaleY)));
        // Still where the test put it before the view changed.
        QCOMPARE(placeOf(*f.w->lblFieldPosition[16]), QPoint(20, 20));

        f.main().menuFields[1]->userClick();
        QVERIFY(samePicture(image.Picture(), frmTeamsOpen::fieldPicture(QStringLiteral("half.bmp"), size)));
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // Either view chosen on the Line Up tab, on either side and on an enlarged window: every
    // position box stays beside its symbol, each where the tab put them.
    void fieldViewsKeepTheLineUpBoxesBesideTheirSymbols_data()
    {
        // False stays on the side the tab opens with, true switches to the other.
        QTest::addColumn<bool>("defence");
        QTest::addColumn<bool>("enlarged");
        QTest::newRow("offence") << false << false;
        QTest::newRow("defence") << true << false;
        QTest::newRow("defence, enlarged") << true << true;
    }
    void fieldViewsKeepTheLineUpBoxesBesideTheirSymbols()
    {
        QFETCH(bool, defence);
        QFETCH(bool, enlarged);
        // The Playbook tab is not opened, so the boxes and symbols are those of the Line Up tab
        // alone.
        MenuFixture f(QStringLiteral("viewbook.sit"), false);
        QVERIFY(showWindow(f.t, *f.w));
        // Comes before the tab is opened, so the places noted below are already those of the
        // larger window.
        if (enlarged)
            f.w->subWindow()->resize(f.w->subWindow()->size() * 1.3);
        LineupView *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        f.w->lblTabs[2]->userClick();
        if (defence)
            f.w->lblOfense->userClick();
        // Makes sure that the row really is on its side of the line-up; the places are taken from
        // what is shown there.
        QCOMPARE(f.w->lblOfense->Caption(), defence ? QStringLiteral("Defense") : QStringLiteral("Offense"));
        QList<QPoint> boxes, symbols;
        for (int i = 0; i < LineupPositions; ++i) {
            boxes << placeOf(*f.w->lblFieldPosition[i]);
            symbols << placeOf(*lineup->imgSymbol[i]);
        }
        // Away to the end zone view and back, comparing with the same places both times, so a
        // small shift on each change would add up and show.
        for (int view : {2, 1}) {
            f.main().menuFields[std::size_t(view)]->userClick();
            for (int i = 0; i < LineupPositions; ++i) {
                // Names the view and the box, as a failure inside two loops would not tell which
                // one moved.
                const QString what = QStringLiteral("view %1, box %2").arg(view).arg(i);
                QVERIFY2(placeOf(*f.w->lblFieldPosition[i]) == boxes[i], qPrintable(what));
                QVERIFY2(placeOf(*lineup->imgSymbol[i]) == symbols[i], qPrintable(what));
            }
        }
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // "EndZone View" on the window as it opens: the yard numbers stand apart, grass between two
    // of them, instead of running together as "1020304050".
    void endZoneNumbersStandApart()
    {
        MenuFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.main().menuFields[2]->userClick();
        const QImage field = f.w->Image1->Picture();
        // A null picture has no width, and every pixel read from it would be out of range.
        QVERIFY(!field.isNull());
        // The width of the picture stands for 120 yards. At 1200 pixels that is 10 a yard: the
        // number at 20 is looked for in column 200, the grass in columns 170 and 230.
        const qreal perYard = field.width() / 120.0;
        // Counts the white pixels in one column, within the band from 6 to 22 percent of the
        // height where the numbers are. White means all three channels above 200, which leaves out
        // the green of the grass.
        const auto whiteIn = [&](qreal x) {
            int white = 0;
            for (int y = int(field.height() * 0.06); y <= int(field.height() * 0.22); ++y) {
                // Rounding could carry a column just past the edge; it is held inside the picture.
                const QColor c = field.pixelColor(qBound(0, qRound(x), field.width() - 1), y);
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                    ++white;
            }
            return white;
        };
        // The numbers stand on the ten-yard lines 20 to 100; three yards to either side of
        // each is grass in the numbers' band.
        for (int yard = 20; yard <= 100; yard += 10) {
            QVERIFY2(whiteIn(yard * perYard) > 0, qPrintable(QString::number(yard)));
            QCOMPARE(whiteIn((yard - 3) * perYard), 0);
            QCOMPARE(whiteIn((yard + 3) * perYard), 0);
        }
    }

    void namesAndFieldIconsToggle()
    {
        MenuFixture f;
        // Entry 7 is the mark for the names and entry 8 the one for the icons; a click flips the
        // mark and acts on the window.
        MenuItem &names = *f.main().menuLineup[7], &icons = *f.main().menuLineup[8];
        QVERIFY(names.Checked());
        QVERIFY(icons.Checked());
        // On the Line Up tab the names are the position boxes, so the mark and all the boxes have
        // to change together, off and on again.
        f.w->lblTabs_Click(2);
        names.userClick();
        QVERIFY(!names.Checked());
        for (auto &box : f.w->lblFieldPosition)
            QVERIFY(!box->Visible());
        names.userClick();
        QVERIFY(names.Checked());
        for (auto &box : f.w->lblFieldPosition)
            QVERIFY(box->Visible());

        // The same item on the other tab: the mark must still flip both ways while the boxes stay
        // hidden.
        f.w->lblTabs_Click(3);
        // On the Playbook tab only the mark changes: the names stay off the play.
        names.userClick();
        QVERIFY(!names.Checked());
        names.userClick();
        QVERIFY(names.Checked());
        for (auto &box : f.w->lblFieldPosition)
            QVERIFY(!box->Visible());
        QVERIFY(f.view->lblPlenk2->Visible());
        // Here the mark does act on the field: the title of the playbook and both lblPlenk labels
        // go and come back as one.
        icons.userClick();
        QVERIFY(!icons.Checked());
        QVERIFY(!f.view->lblPlenk2->Visible());
        QVERIFY(!f.w->lblPlenk[0]->Visible());
        QVERIFY(!f.w->lblPlenk[1]->Visible());
        icons.userClick();
        QVERIFY(f.view->lblPlenk2->Visible());
        QVERIFY(f.w->lblPlenk[0]->Visible());
        QVERIFY(f.w->lblPlenk[1]->Visible());
    }

    // The Line Up tab's player symbols leave the field with their boxes: none stands on the
    // Playbook tab, not even while its first questions are up, and they come back with the tab.
    void lineUpSymbolsLeaveWithTheirTab()
    {
        // There is no playbook file, so opening the tab has to ask, which gives the moments at
        // which the symbols are counted.
        MenuFixture f(QString(), false);
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        // Counts afresh on each call, as it is used before, during and after the change of tab.
        auto shownSymbols = [lineup] {
            int shown = 0;
            for (auto &symbol : lineup->imgSymbol)
                shown += symbol->Visible() ? 1 : 0;
            return shown;
        };
        f.w->lblTabs_Click(2);
        QCOMPARE(shownSymbols(), 17);

        QList<int> duringQuestions;
        // Called while a question is up, when the change of tab is only half done. A look after
        // the click alone would miss symbols that went too late.
        f.t.prompts().whileShown = [&] { duringQuestions << shownSymbols(); };
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("Could not find file (plays.sit)"));
        f.t.prompts().answerInput(QStringLiteral("Fresh Book"), QStringLiteral("Enter a title"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Press <New> to add plays"));
        f.w->lblTabs_Click(3);
        // Taken off again so that later questions no longer write into this test's list.
        f.t.prompts().whileShown = nullptr;
        QCOMPARE(f.t.prompts().pending(), 0);
        // One zero for each of the three questions; the length of the list also shows that the
        // count was taken each time.
        QCOMPARE(duringQuestions, QList<int>({0, 0, 0}));
        QCOMPARE(shownSymbols(), 0);

        f.w->lblTabs_Click(2);
        QCOMPARE(shownSymbols(), 17);
    }

    // The plays' symbols stand on the Playbook tab only: back on the Line Up tab, with its
    // symbols left off, none of them covers the line-up and the icons still offer them on.
    void playSymbolsLeaveTheLineUpTab()
    {
        MenuFixture f(QStringLiteral("viewbook.sit"), false);
        auto *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        // Looks at symbols 1 to 11, one side of a play; a single one left visible would already
        // show up in the count.
        auto shownPlaySymbols = [&f] {
            int shown = 0;
            for (int s = 1; s <= 11; ++s)
                shown += f.view->imgInfielder[std::size_t(s)]->Visible() ? 1 : 0;
            return shown;
        };
        f.w->lblTabs[2]->userClick();
        QCOMPARE(shownPlaySymbols(), 0);
        f.w->lblTabs[3]->userClick();
        // Needed between the two zeros: it shows that the play did appear, so the second zero
        // means that its symbols were taken away again.
        QVERIFY(shownPlaySymbols() > 0);
        f.w->lblTabs[2]->userClick();
        QCOMPARE(shownPlaySymbols(), 0);
        QVERIFY(!f.main().menuLineup[6]->Checked());
        // The two icons take turns in the same role: 5 offers to turn the symbols on, 4 to turn
        // them off. Only the first may be there while the symbols are off.
        QVERIFY(lineup->pctLineUp[5]->Visible() && !lineup->pctLineUp[4]->Visible());
        // Turned on by the user, they stay on across a visit to the playbook.
        lineup->pctLineUp[5]->userClick();
        f.w->lblTabs[3]->userClick();
        f.w->lblTabs[2]->userClick();
        QVERIFY(f.main().menuLineup[6]->Checked());
        // The difference from the first half is the user's own choice: symbols shown by the
        // playbook go with it, those asked for on the Line Up tab come back.
        QVERIFY(shownPlaySymbols() > 0);
    }

    // The menus belong to the main window and outlive a team window. They must act on the one open
    // at the time of the click, so the window is closed and another opened under the same menus.
    void theMenusFindTheTeamWindowOpenNow()
    {
        MenuFixture f;
        f.w->subWindow()->close();
        flushDeletes();
        // Marks stay for the run; without a team window the views do nothing.
        f.main().menuLineup[7]->userClick();
        // The click still flips the mark, although there are no names to hide.
        QVERIFY(!f.main().menuLineup[7]->Checked());
        f.main().menuFields[2]->userClick();

        // Puts other plays under the same file name, so that an export from the closed window's
        // playbook could not be mistaken for one from the new.
        copyPlaybookData(f.t.launchFolder(), QStringLiteral("demotwo.sit"), QStringLiteral("plays.sit"));
        frmTeamsOpen &again = putLions(f.t, {});
        auto *view = dynamic_cast<PlaybookView *>(again.playbookView());
        // The new window comes with a new view, which has to be connected to the menus that are
        // already there.
        installPlaybookMenus(f.t.app(), *view);
        again.lblTabs_Click(3);
        QVERIFY(!f.main().menuLineup[7]->Checked());
        f.t.prompts().answerInput(QStringLiteral("two"), QStringLiteral("for play"));
        // An empty title does not stop an export; it is stored as an empty first line.
        f.t.prompts().answerInput(QString(), QStringLiteral("Enter a title for your Play"));
        f.main().menuOpenSituation[6]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        // The line end in front is that empty title. What follows is play 1 of the new window's
        // playbook, where the closed one would have given play 3.
        QVERIFY(readBytes(f.launch(QStringLiteral("two.ply"))).startsWith("\r\n-1:0:1|"));
    }

    void aRightClickOnTheFieldPopsUpTheLineUpMenu()
    {
        MenuFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        // The line-up menu is the submenu of entry 2 of the File menu, so the same menu object
        // appears in both places.
        QMenu *menu = f.main().menuFile[2]->submenu();
        for (int tab : {3, 2}) {
            f.w->lblTabs_Click(tab);
            // Calls the picture's handler directly. The call comes back with the menu still open,
            // so it can be checked and grabbed.
            f.w->Image1->onMouseDown(MouseButton::Right, 0, 100, 100);
            QVERIFY2(menu->isVisible(), qPrintable(QString::number(tab)));
            if (tab == 3) {
                // TEST_BUILD_DIR has to be a string literal, as it is joined to the text behind it
                // by the compiler. The folder is made first, because saving a picture does not
                // create it.
                QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
                const QString shots = QStringLiteral(TEST_BUILD_DIR "/screenshots/");
                QVERIFY(f.w->subWindow()->grab().save(shots + QStringLiteral("playbook_fields.png")));
                QVERIFY(menu->grab().save(shots + QStringLiteral("playbook_lineupmenu.png")));
            }
            // Closed before the next tab, or the menu from the first round would pass for a second
            // one.
            menu->hide();
        }
        // The other button is tried last, with the menu closed, so that a menu appearing now could
        // only come from this click.
        f.w->Image1->onMouseDown(MouseButton::Left, 0, 100, 100);
        QVERIFY(!menu->isVisible());
    }

    // Utilities > Default Font names the font of every text box of the team window: the line-up's
    // and the play's notes and the career grid's edit box too, each keeping its size, and so
    // again in the team window opened once more.
    void theDefaultFontReachesEveryNotesBox()
    {
        MenuFixture f;
        LineupView *lineup = dynamic_cast<LineupView *>(f.w->lineupView());
        QVERIFY(lineup);
        // Size and weight are set to values of their own so that taking over more than the name
        // would show in the boxes' sizes.
        FontChoice chosen;
        chosen.name = QStringLiteral("DejaVu Sans Mono");
        chosen.size = 14;
        chosen.bold = true;
        f.t.prompts().answerFont(chosen);
        // The sizes are read before the font is chosen; they serve as the measure for this window
        // and for the one opened later.
        const double playSize = f.view->txtSituations->FontSize();
        const double layoutSize = lineup->txtPositionNotes->FontSize();
        const double careerSize = f.w->txtStatGrid->FontSize();
        f.main().mnuFont->userClick();
        QCOMPARE(f.w->txtName.FontName(), chosen.name);
        // Takes the boxes as arguments because the reopened window has boxes of its own, while
        // name and sizes to compare with stay the same. A failing QVERIFY2 leaves the lambda only,
        // so the test still goes on to the second window.
        const auto check = [&](const char *when, TextBox &play, TextBox &layout, TextBox &career) {
            const std::pair<TextBox *, double> boxes[] = {{&play, playSize}, {&layout, layoutSize}, {&career, careerSize}};
            for (const auto &[box, size] : boxes) {
                const QString what = QLatin1String(when) + QLatin1Char(' ') + box->name();
                QVERIFY2(box->FontName() == chosen.name, qPrintable(what + QLatin1String(": ") + box->FontName()));
                QVERIFY2(box->FontSize() == size, qPrintable(what));
            }
        };
        check("chosen", *f.view->txtSituations, *lineup->txtPositionNotes, *f.w->txtStatGrid);

        f.w->subWindow()->close();
        flushDeletes();
        // The window must be gone, or the next check would look at boxes that were given the font
        // while open.
        QVERIFY(!f.t.app().existing<frmTeamsOpen>());
        // Nothing chooses the font again here: a new window has to take it up while it is being
        // built.
        frmTeamsOpen &again = putLions(f.t, {PlayerLine{QStringLiteral("Alpha Able"), QStringLiteral("1")}});
        PlaybookView *play = dynamic_cast<PlaybookView *>(again.playbookView());
        LineupView *layout = dynamic_cast<LineupView *>(again.lineupView());
        QVERIFY(play && layout);
        check("reopened", *play->txtSituations, *layout->txtPositionNotes, *again.txtStatGrid);
    }

    // Judges nothing about the picture itself; it fails only if the grab can't be saved. The view
    // is for looking at.
    void endZoneScreenshot()
    {
        MenuFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.main().menuFields[2]->userClick();
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(f.w->subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/playbook_endzone.png")));
    }
};

// The include after it brings in the code that moc makes for the class; it is needed because a
// class with Q_OBJECT is defined in a .cpp.
BRINDLE_TEST(PlaybookMenuTest)
#include "tst_playbookmenu.moc"
