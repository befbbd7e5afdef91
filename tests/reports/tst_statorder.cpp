/*
 * Drives the stat order dialog the way a user does and checks three views of the order against
 * each other: the captions on its 206 boxes, the list it holds and the file in the launch folder.
 * Tests that only look at numbering create the dialog directly. Tests of leaving it queue steps in
 * StatOrderScript and then call ShowStatOrder, which runs a step for each showing, or open it from
 * the stat viewer's menu. Files, team data and launch folder have to be in place before the dialog
 * is created, and answers to its questions are queued before the click that raises them. Boxes
 * count from 0 and positions from 1, so box 0 stands at position 1 in the designed order.
 */
#include "platform/numtext.h"
#include "reports/frmstatorder.h"
#include "reports/statorderfile.h"
#include "shell/app.h"
#include "shell/shellstate.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "stats/statorder.h"
#include "stats/stattables.h"
#include "team/teamstate.h"
#include "offscreenscreen.h"
#include "testapp.h"
#include "viewerfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTest>

namespace {

// The spelling the dialog gives a file it creates. Tests that place the file in another letter
// case spell the name out themselves.
const QString OrderFile = QStringLiteral("STATORD.INF");

// The quoted pieces join at compile time, so TEST_DATA_DIR has to be a string literal without a
// trailing slash.
QString fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/statorder/") + name;
}

// The launch folder is where the order file lives.
TestApp &withLaunchFolder(TestApp &t)
{
    // Must be set before the dialog is created, since the dialog is already in the file's order
    // when window() returns. File names are appended to this folder as they are, so it has to end
    // in a separator.
    t.app().record<ShellState>().LaunchFolder = t.launchFolder();
    return t;
}

// Plays "d203 c204 s c7" on the dialog: d double-clicks a box, c clicks one, s presses Select.
void play(frmStatOrder &dlg, const QString &actions)
{
    // Extra blanks are skipped, so an empty string plays nothing. Any token that starts with
    // neither d nor c presses Select, and a box number is not range checked, so rows must keep to
    // 0 to 205.
    for (const QString &a : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // For "s" there are no digits, toInt gives 0, and the value goes unused.
        const int box = a.mid(1).toInt();
        if (a.startsWith(QLatin1Char('d')))
            dlg.txtOptStatsNo[size_t(box)]->userDblClick();
        else if (a.startsWith(QLatin1Char('c')))
            dlg.txtOptStatsNo[size_t(box)]->userClick();
        else
            dlg.Command1[3]->userClick();
    }
}

// "box:position ..." checked against the captions and the order.
void checkPositions(const frmStatOrder &dlg, const QString &expected)
{
    // A failing QCOMPARE leaves only this helper. The test that called it runs on, but the failure
    // is recorded and the test still counts as failed.
    for (const QString &pair : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int box = pair.section(QLatin1Char(':'), 0, 0).toInt();
        const QString position = pair.section(QLatin1Char(':'), 1);
        // Caption and list are compared separately because a move has to update both: the label
        // the user sees and the order that gets saved.
        QCOMPARE(dlg.txtOptStatsNo[size_t(box)]->Caption(), position);
        QCOMPARE(dlg.positionOf(box), position.toInt());
    }
}

// Every box shows its place in the order, and the order holds every box once.
void checkWhole(const frmStatOrder &dlg)
{
    // The size is checked first because the loop below reads order().at(p - 1) for each of the 206
    // positions.
    QCOMPARE(dlg.order().size(), StatOrderFile::BoxCount);
    QList<int> sorted = dlg.order();
    std::sort(sorted.begin(), sorted.end());
    // The designed order is the boxes in ascending number, so a sorted copy equals it only when no
    // box is missing or doubled.
    QCOMPARE(sorted, StatOrderFile::designedOrder());
    for (int p = 1; p <= StatOrderFile::BoxCount; ++p)
        QCOMPARE(dlg.txtOptStatsNo[size_t(dlg.order().at(p - 1))]->Caption(), QString::number(p));
}

} // namespace

// QtTest runs the private slots as tests and feeds each one the rows of the slot that has its name
// plus _data. Each test builds its own TestApp, so no order, file or queued answer carries over
// from one row to the next.
class TestStatOrder : public QObject {
    Q_OBJECT

private slots:
    // The dialog comes up in the file's order; what the file cannot give stays as designed.
    void loadsOrderFromFile_data()
    {
        // An empty fileName means no file is written at all, which differs from an empty file.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no file: designed order") << QString() << QByteArray() << "0:1 1:2 144:145 145:146 205:206";
        // The fixture lists the boxes from 205 down to 0, so box b stands at 206 - b: box 145 at
        // 61 and box 0 at 206.
        QTest::newRow("whole file") << "STATORD.INF" << readBytes(fixture("reversed.inf"))
                                    << "205:1 204:2 145:61 0:206";
        // Boxes the file leaves out follow in designed order. After 203, 0 and 204 come boxes 1 to
        // 202 at positions 4 to 205, and box 205 takes 206.
        QTest::newRow("short file") << "STATORD.INF" << QByteArray(" 203\r\n 0\r\n 204\r\n")
                                    << "203:1 0:2 204:3 1:4 202:205 205:206";
        // 206 is one past the last box, so reading ends there and the 151 after it is ignored.
        // Boxes 0 to 149 fill positions 2 to 151 and box 151 follows at 152.
        QTest::newRow("stops at a value that is no box")
            << "STATORD.INF" << QByteArray(" 150\r\n 206\r\n 151\r\n") << "150:1 0:2 149:151 151:152";
        // Box 8 comes after the bad value, so it is not read and keeps its designed turn: 9 is
        // first, 0 to 8 follow at 2 to 10.
        QTest::newRow("stops at a negative value") << "STATORD.INF" << QByteArray(" 9\r\n-1\r\n 8\r\n") << "9:1 8:10";
        // 8.5 is not rounded or cut to 8. It ends the reading, so box 7 stands at 9, behind box 9
        // and boxes 0 to 6.
        QTest::newRow("stops at a fraction") << "STATORD.INF" << QByteArray(" 9\n 8.5\n 7\n") << "9:1 7:9";
        // Only the first number of a line counts. Were the 7 read as a second entry, box 7 would
        // stand at 2 and not at 9.
        QTest::newRow("number ends at a blank") << "STATORD.INF" << QByteArray("  12 7\r\n") << "12:1 7:9";
        QTest::newRow("name in another case") << "statord.inf" << QByteArray(" 205\r\n") << "205:1 0:2";
        // A line without a number reads as 0, cell 0's box, as the reports read it.
        QTest::newRow("not text") << "STATORD.INF" << QByteArray("\xff\x00\x01\r\n 5\r\n", 8) << "0:1 5:2";
    }
    // Whatever the file holds, the dialog has to come up with a complete order, so checkWhole runs
    // before the row's own positions are looked at.
    void loadsOrderFromFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TestApp t;
        withLaunchFolder(t);
        if (!fileName.isEmpty())
            writeFile(t.launchFolder() + fileName, content);

        auto &dlg = t.app().window<frmStatOrder>();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Stat Order"));
        checkWhole(dlg);
        checkPositions(dlg, expected);
        // An empty NextPosition means no numbering is under way: loading an order does not start
        // one, and the status line shows the starting hint.
        QVERIFY(!dlg.NextPosition());
        QCOMPARE(dlg.lblStatusLine.Caption(),
                 QStringLiteral("Click on any stat # box to start ordering from.  Double click to set to 1."));
    }

    // Clicking numbers the boxes in turn; each box lands right after the one numbered last.
    void numbering_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("expected");
        // What NextPosition holds after the actions: the position of the box numbered last, not
        // the one after it. Three boxes numbered from 1 give 3.
        QTest::addColumn<int>("next");

        QTest::newRow("games, points, offensive yards first")
            << QString() << "d203 c204 c205" << "203:1 204:2 205:3 0:4 1:5 202:206" << 3;
        // Box 10 starts where it is, at 11. Box 3 comes from before it, so its removal pulls 10
        // back to 10 and 3 lands at 11. Box 4 does the same again, which leaves 10 at 9, 3 at 10
        // and 4 at 11.
        QTest::newRow("first click starts at the clicked box")
            << QString() << "c10 c3 c4" << "10:9 3:10 4:11 9:8 11:12 2:3" << 11;
        // Boxes 20, 21 and 22 are numbered in place at 21, 22 and 23. Taking box 5 out from before
        // them shifts each down by one, and 5 takes the 23 that box 22 gave up.
        QTest::newRow("a box before the last numbered moves after it")
            << QString() << "c20 c21 c22 c5" << "20:20 21:21 22:22 5:23 6:6 19:19 23:24" << 23;
        // The box trades places with its follower: 20 goes from 21 to 22 and box 21 drops back to
        // 21.
        QTest::newRow("clicking the last numbered again moves it on")
            << QString() << "c20 c20" << "20:22 21:21" << 22;
        // After Select the next click numbers in place again and does not continue behind box 60.
        // Box 100 stays at 101 until box 40 is taken from before it, which brings it to 100.
        QTest::newRow("select starts a new numbering")
            << QString() << "d50 c60 s c100 c101 c40" << "50:1 60:2 100:100 101:101 40:102" << 102;
        // Box 7 jumps to 1 and 8 follows at 2. Both come from before box 100, so boxes 100 and 101
        // keep 101 and 102, and the next position falls back to 2.
        QTest::newRow("double click after a numbering restarts at 1")
            << QString() << "c100 c101 d7 c8" << "7:1 8:2 0:3 100:101 101:102" << 2;
        // Box 0 is already at 206. Clicking it again cannot move it further, so the order and the
        // next position stay as they are.
        QTest::newRow("the last place stays the last")
            << "reversed.inf" << "c1 c0 c0" << "1:205 0:206" << 206;
        QTest::newRow("past 205 a click lands after the last numbered")
            << "reversed.inf" << "c1 c0 c5" << "1:204 5:205 0:206" << 205;
    }
    // Starts from the designed order, or from a fixture copied in before the dialog is created. An
    // empty NextPosition would turn into -1 here, which no row expects.
    void numbering()
    {
        QFETCH(QString, start);
        QFETCH(QString, actions);
        QFETCH(QString, expected);
        QFETCH(int, next);
        TestApp t;
        withLaunchFolder(t);
        if (!start.isEmpty())
            QVERIFY(QFile::copy(fixture(start), t.launchFolder() + OrderFile));

        auto &dlg = t.app().window<frmStatOrder>();
        play(dlg, actions);
        checkWhole(dlg);
        checkPositions(dlg, expected);
        QCOMPARE(dlg.NextPosition().value_or(-1), next);
    }

    // The status line tells where the next click puts its box.
    void hoverHints_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("hint");
        // The click on box 3 starts a numbering and Select ends it, so the starting hint has to
        // come back.
        QTest::newRow("no numbering")
            << "c3 s" << "Click on any stat # box to start ordering from.  Double click to set to 1.";
        QTest::newRow("numbering")
            << "d9" << "Click on any stat # for next position  2.  Double click to set to 1. Press [Select] to reselect";
        QTest::newRow("near the end")
            << "c203" << "Click on any stat # for next position 203.  Double click to set to 1. Exit form to reselect";
    }
    void hoverHints()
    {
        QFETCH(QString, actions);
        QFETCH(QString, hint);
        TestApp t;
        withLaunchFolder(t);
        auto &dlg = t.app().window<frmStatOrder>();
        play(dlg, actions);
        // The hint is refreshed by the mouse moving over a box, so the test sends that event
        // itself before it reads the status line.
        dlg.txtOptStatsNo[0]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(dlg.lblStatusLine.Caption(), hint);
    }

    // OK writes 206 box numbers that the reports read back as the order shown.
    void saveWritesShownOrder_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("golden");
        QTest::newRow("games first") << QString() << "d203 c204 c205" << "games_first.inf";
        // Select splits this into two numberings. The first puts 0, 144 and 145 at 1 to 3. The
        // second starts with box 7 in place at 200, then 3 lands at 201, and taking 205 from the
        // front shifts them to 199 and 200 with 205 at 201.
        QTest::newRow("reworked file order") << "reversed.inf" << "d0 c144 c145 s c7 c3 c205" << QString();
        QTest::newRow("unchanged designed order") << QString() << QString() << QString();
    }
    // Follows one order through the whole round: the boxes on screen, the bytes in the file, the
    // codes the reports load and the next showing of the dialog.
    void saveWritesShownOrder()
    {
        QFETCH(QString, start);
        QFETCH(QString, actions);
        QFETCH(QString, golden);
        TestApp t;
        withLaunchFolder(t);
        if (!start.isEmpty())
            QVERIFY(QFile::copy(fixture(start), t.launchFolder() + OrderFile));
        // The copy is kept so the end of the test can tell that saving left the order in
        // StatTables alone.
        const StatOrder inMemory = DefaultStatOrder();
        t.app().record<StatTables>().order = inMemory;

        QList<int> shown;
        // The step is queued first because ShowStatOrder does not return until the dialog is done.
        // It takes the locals by reference, which works because the step runs inside that call.
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            play(dlg, actions);
            // Taken before OK, as the dialog is gone once ShowStatOrder returns.
            shown = dlg.order();
            dlg.Command1[0]->userClick();
            QVERIFY(!dlg.isVisible());
        });
        ShowStatOrder(t.app());
        QVERIFY(!t.app().existing<frmStatOrder>());
        QVERIFY(t.app().record<StatOrderScript>().steps.empty());

        const QByteArray bytes = readBytes(t.launchFolder() + OrderFile);
        if (!golden.isEmpty())
            QCOMPARE(bytes, readBytes(fixture(golden)));
        const QList<QByteArray> lines = bytes.split('\n');
        // Each line ends in a line feed, so splitting 206 lines gives 207 pieces with an empty
        // last one. The carriage return stays at the end of each piece.
        QCOMPARE(lines.size(), StatOrderFile::BoxCount + 1);
        QVERIFY(lines.last().isEmpty());
        for (int p = 0; p < StatOrderFile::BoxCount; ++p)
            QCOMPARE(lines.at(p), (NumText::Str(shown.at(p)) + QLatin1Char('\r')).toLatin1());

        StatOrder order;
        // The file holds box numbers while the loaded order holds stat codes, so the comparison
        // goes through codeOfBox.
        LoadStatOrder(order, t.launchFolder());
        for (int p = 1; p <= StatOrderFile::BoxCount; ++p)
            QCOMPARE(int(order.at(p)), StatOrderFile::codeOfBox(shown.at(p - 1)));
        // The order in memory waits for the next compile.
        QCOMPARE(t.app().record<StatTables>().order.codes, inMemory.codes);

        // The next showing comes up in the saved order.
        auto &again = t.app().window<frmStatOrder>();
        QCOMPARE(again.order(), shown);
    }

    // Cancel leaves the file as it was, but only once the user confirms.
    void cancelKeepsFile()
    {
        TestApp t;
        withLaunchFolder(t);
        QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + OrderFile));
        const QByteArray before = readBytes(t.launchFolder() + OrderFile);

        // Answers are used up in the order they are queued: the first Cancel click is taken back,
        // the second one goes through.
        t.prompts().answerMsg(Answer::Cancel, "Are you sure you want to exit without saving changes ?");
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to exit without saving changes ?");
        t.app().record<StatOrderScript>().steps.push_back([](frmStatOrder &dlg) {
            play(dlg, "d203 c204");
            dlg.Command1[1]->userClick();
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.positionOf(204), 2);
            dlg.Command1[1]->userClick();
            QVERIFY(!dlg.isVisible());
        });
        ShowStatOrder(t.app());
        QCOMPARE(readBytes(t.launchFolder() + OrderFile), before);
        QVERIFY(!t.app().existing<frmStatOrder>());
    }

    // The close box never writes. Boxes left as loaded go without a word; renumbered ones are
    // not dropped unasked: Cancel's question comes first, and its Cancel keeps them on screen.
    void closeBoxAsksAboutRenumberedBoxes_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("closes");
        QTest::newRow("untouched") << QString() << 0 << true;
        QTest::newRow("select only") << QStringLiteral("s") << 0 << true;
        QTest::newRow("renumbered, let go") << QStringLiteral("d203 c204") << int(Answer::OK) << true;
        QTest::newRow("renumbered, kept") << QStringLiteral("d203 c204") << int(Answer::Cancel) << false;
    }
    // The step plays the row, closes the window and notes whether the dialog stayed. The file must
    // be unchanged in every row, however the dialog was left.
    void closeBoxAsksAboutRenumberedBoxes()
    {
        QFETCH(QString, actions);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        TestApp t;
        withLaunchFolder(t);
        QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + OrderFile));
        const QByteArray before = readBytes(t.launchFolder() + OrderFile);
        // With 0 nothing is queued, so those rows expect the dialog to close without asking.
        if (answer != 0)
            t.prompts().answerMsg(answer, "Are you sure you want to exit without saving changes ?");

        // Through the filter's modal showing: a step that leaves the dialog shown is its close box.
        bool stayed = false;
        int shownAfter = -1;
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            play(dlg, actions);
            shownAfter = dlg.positionOf(204);
            dlg.close();
            stayed = dlg.isVisible();
            if (!stayed)
                return;
            QCOMPARE(dlg.positionOf(204), shownAfter);
            // The user goes on to leave with Cancel after all.
            t.prompts().answerMsg(Answer::OK, "Are you sure you want to exit without saving changes ?");
            // The kept row needs a second way out, since a step that ends with the dialog still
            // shown counts as its close box and would ask again.
            dlg.Command1[1]->userClick();
            QVERIFY(!dlg.isVisible());
        });
        ShowStatOrder(t.app());
        QCOMPARE(stayed, !closes);
        // No answer left over means each question that was expected did come up.
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.launchFolder() + OrderFile), before);
    }

    // The stat viewer's Set Stat Order stays open beside the viewer: its close box asks too.
    void viewersStatOrderCloseBoxAsks()
    {
        TestApp t;
        withLaunchFolder(t);
        QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + OrderFile));
        const QByteArray before = readBytes(t.launchFolder() + OrderFile);
        frmListbox &viewer = viewerfixture::openViewer(t);
        viewerfixture::loadReport(t, viewer, "onepage.sts");
        viewer.mnuStatOrder->userClick();
        // The menu opens the dialog without blocking, so the test acts on it directly and needs no
        // queued step. The QPointer turns null when the dialog is deleted.
        QPointer<frmStatOrder> dlg = t.app().existing<frmStatOrder>();
        QVERIFY(dlg && dlg->isVisible());
        play(*dlg, "d203 c204");

        t.prompts().answerMsg(Answer::Cancel, "Are you sure you want to exit without saving changes ?");
        // close() returns false when the dialog refuses the close event, which is how it stays
        // open after the question is cancelled.
        QVERIFY(!dlg->close());
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->positionOf(204), 2);

        t.prompts().answerMsg(Answer::OK, "Are you sure you want to exit without saving changes ?");
        QVERIFY(dlg->close());
        // The closed dialog is deleted through a posted event, which no running event loop would
        // deliver here. Without this call the pointer would not yet be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.launchFolder() + OrderFile), before);
    }

    // Escape is Cancel: the same question, and the file stays as it was.
    void escapeIsCancel()
    {
        TestApp t;
        withLaunchFolder(t);
        QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + OrderFile));
        const QByteArray before = readBytes(t.launchFolder() + OrderFile);

        t.prompts().answerMsg(Answer::Cancel, "Are you sure you want to exit without saving changes ?");
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to exit without saving changes ?");
        t.app().record<StatOrderScript>().steps.push_back([](frmStatOrder &dlg) {
            play(dlg, "d203 c204");
            dlg.activateWindow();
            // Key presses go to the focus widget, and there is one only while a window is active.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            // Looks the focus up afresh for each press, because the question in between may have
            // changed it, and falls back to the dialog when nothing has the focus.
            auto escape = [&dlg] {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &dlg, Qt::Key_Escape);
            };
            escape();
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.positionOf(204), 2);
            escape();
            QVERIFY(!dlg.isVisible());
        });
        ShowStatOrder(t.app());
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.launchFolder() + OrderFile), before);
        QVERIFY(!t.app().existing<frmStatOrder>());
    }

    // File > Exit with the viewer's stat order renumbered asks Cancel's question before any
    // window goes: Cancel keeps the program, the viewer and the boxes; OK lets them go unwritten.
    void exitAsksAboutTheStatOrderFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("kept") << int(Answer::Cancel);
        QTest::newRow("let go") << int(Answer::OK);
    }
    // A single answer is queued and none may be left over, so the exit has to ask once whichever
    // way the user decides.
    void exitAsksAboutTheStatOrderFirst()
    {
        QFETCH(int, answer);
        TestApp t;
        withLaunchFolder(t);
        QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + OrderFile));
        const QByteArray before = readBytes(t.launchFolder() + OrderFile);
        frmListbox &viewer = viewerfixture::openViewer(t);
        viewerfixture::loadReport(t, viewer, "onepage.sts");
        viewer.mnuStatOrder->userClick();
        QPointer<frmStatOrder> dlg = t.app().existing<frmStatOrder>();
        QVERIFY(dlg && dlg->isVisible());
        play(*dlg, "d203 c204");

        t.prompts().answerMsg(answer, "Are you sure you want to exit without saving changes ?");
        t.app().mainmenu().menuExit->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.launchFolder() + OrderFile), before);
        if (answer == Answer::OK) {
            QVERIFY(ProgramEnded(t.app()));
            // Once the program has ended the dialog may be deleted already or only hidden, and
            // both count as gone.
            QVERIFY(!dlg || !dlg->isVisible());
            return;
        }
        QVERIFY(!ProgramEnded(t.app()));
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->positionOf(204), 2);
        QCOMPARE(LiveViewer(t.app()), &viewer);
    }

    // From the keyboard alone: Tab from the buttons reaches the boxes, the one with the focus
    // shaded; Enter sets it to 1 as a double click does, and Space numbers the next as a click.
    void keyboardNumbersTheBoxes()
    {
        TestApp t;
        withLaunchFolder(t);
        // Results are carried out of the step and checked after ShowStatOrder. If the step gives
        // up early, first stays -1 and the test fails there.
        int first = -1, second = -1;
        bool shaded = false;
        QList<int> shown;
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            dlg.activateWindow();
            if (!QTest::qWaitForWindowActive(&dlg))
                return;
            // Returns the number of the box that has the focus, or -1 when it is on something else
            // such as a button.
            auto focusedBox = [&dlg]() {
                for (int b = 0; b < StatOrderFile::BoxCount; ++b)
                    if (QApplication::focusWidget() == dlg.txtOptStatsNo[size_t(b)]->widget())
                        return b;
                return -1;
            };
            auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
            dlg.Command1[3]->widget()->setFocus(Qt::TabFocusReason); // "Select", the last button
            press(Qt::Key_Tab);
            first = focusedBox();
            if (first < 0)
                return;
            shaded = dlg.txtOptStatsNo[size_t(first)]->widget()->palette().color(QPalette::Window) != Qt::white;
            press(Qt::Key_Return);
            press(Qt::Key_Tab);
            // Two tabs, so the second box is not the direct neighbour of the first in the tab
            // order.
            press(Qt::Key_Tab);
            second = focusedBox();
            press(Qt::Key_Space);
            shown = dlg.order();
            dlg.Command1[0]->userClick();
        });
        ShowStatOrder(t.app());
        QVERIFY(first >= 0);
        QVERIFY(second >= 0 && second != first);
        QVERIFY(shaded);
        QCOMPARE(shown.value(0), first);
        QCOMPARE(shown.value(1), second);
        StatOrder order;
        LoadStatOrder(order, t.launchFolder());
        QCOMPARE(int(order.at(1)), StatOrderFile::codeOfBox(first));
        QCOMPARE(int(order.at(2)), StatOrderFile::codeOfBox(second));
    }

    // Reset deletes the file and shows the dialog afresh in the designed order.
    void resetDeletesFile_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("file") << true;
        QTest::newRow("no file") << false;
    }
    // Reset is clicked twice: the first question is cancelled and must leave the folder alone, the
    // second is confirmed and ends this showing. ShowStatOrder then shows another dialog, which
    // runs the second step.
    void resetDeletesFile()
    {
        QFETCH(bool, withFile);
        TestApp t;
        withLaunchFolder(t);
        if (withFile)
            QVERIFY(QFile::copy(fixture("reversed.inf"), t.launchFolder() + QStringLiteral("statord.inf")));

        t.prompts().answerMsg(Answer::Cancel, "Are you sure you want to reset the stat order ?");
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to reset the stat order ?");
        QPointer<frmStatOrder> first;
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            first = &dlg;
            dlg.Command1[2]->userClick();
            QVERIFY(dlg.isVisible());
            // Counts the files after the cancelled reset: one if the row placed a file, otherwise
            // none.
            QVERIFY(QDir(t.launchFolder()).entryList(QDir::Files).size() == (withFile ? 1 : 0));
            dlg.Command1[2]->userClick();
            QVERIFY(!dlg.isVisible());
        });
        bool fresh = false;
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            // The pointer is null only if the first dialog has been destroyed by now, which tells
            // a new dialog from the old one shown again.
            fresh = !first;
            QCOMPARE(dlg.order(), StatOrderFile::designedOrder());
            QVERIFY(!dlg.resetAsked());
            dlg.Command1[0]->userClick();
        });
        ShowStatOrder(t.app());
        QVERIFY(fresh);
        // Both steps were used, so the dialog was shown twice.
        QVERIFY(t.app().record<StatOrderScript>().steps.empty());
        // The fresh dialog's OK wrote the designed order.
        QCOMPARE(QDir(t.launchFolder()).entryList(QDir::Files), QStringList{OrderFile});
        StatOrder order;
        LoadStatOrder(order, t.launchFolder());
        // In the designed order position 1 is box 0, whose code is 199, and position 206 is box
        // 205, whose code is 260.
        QCOMPARE(int(order.at(1)), 199);
        QCOMPARE(int(order.at(206)), 260);
    }

    // A write that fails is reported; the old file and the order on screen survive it.
    void failedWriteIsReported()
    {
        TestApp t;
        withLaunchFolder(t);
        // An old file in another letter case that reads as the designed order.
        const QString old = t.launchFolder() + QStringLiteral("statord.inf");
        writeFile(old, " 0\r\n");

        // No text is given for this answer because the error wording depends on the system. The
        // title is checked further down.
        t.prompts().answerMsg(Answer::OK);
        QList<int> shown;
        t.app().record<StatOrderScript>().steps.push_back([&](frmStatOrder &dlg) {
            play(dlg, "d203 c204 c205");
            shown = dlg.order();
            {
                // The cap holds only inside these braces. 206 lines of at least three bytes need
                // 618 or more, far over 64, so this write fails, while the OK after the block gets
                // through.
                FileSizeCap full(64);
                dlg.Command1[0]->userClick();
            }
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.order(), shown);
            // The old content must still be there in full, so a failed write may not have emptied
            // or cut the file.
            QCOMPARE(readBytes(old), QByteArray(" 0\r\n"));
            dlg.Command1[0]->userClick();
        });
        ShowStatOrder(t.app());
        // Reported once, through the error report, whatever number the system gave.
        QCOMPARE(t.prompts().messages().size(), 1);
        QVERIFY(t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error # ")));
        // The second OK replaced the old file under its own name.
        QCOMPARE(QDir(t.launchFolder()).entryList(QDir::Files), QStringList{QStringLiteral("statord.inf")});
        // The old file reads as the designed order, so the same three clicks give the same bytes
        // as a save that started without a file.
        QCOMPARE(readBytes(old), readBytes(fixture("games_first.inf")));
    }

    // The user stat names come from the open team's names file.
    void userStatNames_data()
    {
        QTest::addColumn<QString>("teamFile");
        QTest::addColumn<bool>("withNames");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("fifth");
        QTest::addColumn<QString>("perGame");
        QTest::newRow("team with names") << "hawks.tm" << true << "Name 1" << "Name 5" << "Name 5/G";
        // Only the part before the first dot names the file: hawks.v2.tm finds HAWKS.DEF, and the
        // difference in letter case does not matter.
        QTest::newRow("stem before the first dot") << "hawks.v2.tm" << true << "Name 1" << "Name 5" << "Name 5/G";
        QTest::newRow("team without names") << "hawks.tm" << false << "User Defined" << "User Defined"
                                            << "User Def/G";
        // The names file is in place but no team is open, so the standard labels have to stay.
        QTest::newRow("no team") << QString() << true << "User Defined" << "User Defined" << "User Def/G";
    }
    void userStatNames()
    {
        QFETCH(QString, teamFile);
        QFETCH(bool, withNames);
        QFETCH(QString, first);
        QFETCH(QString, fifth);
        QFETCH(QString, perGame);
        TestApp t;
        withLaunchFolder(t);
        if (withNames)
            t.copyFixture(fixture("hawks.def"), QStringLiteral("HAWKS.DEF"));
        // The team has to be set before the dialog is created, because the labels are read right
        // after window() returns.
        auto &team = t.app().record<TeamState>();
        team.TeamFileName = teamFile;
        team.DataFolder = t.dataFolder();

        auto &dlg = t.app().window<frmStatOrder>();
        QCOMPARE(dlg.lblUserDef[0]->Caption(), first);
        QCOMPARE(dlg.lblUserDef[4]->Caption(), fifth);
        // The twentieth name needs both a names file and an open team. Without either one the
        // label keeps its standard text.
        QCOMPARE(dlg.lblUserDef[19]->Caption(), withNames && !teamFile.isEmpty() ? "Name 20" : "User Defined");
        // This label is the per game stat of the fifth user name: the name with /G added, or the
        // shorter User Def/G when there is none.
        QCOMPARE(dlg.lblOptStats[79]->Caption(), perGame);
    }

    // The dialog fits a 1024 x 768 screen with its frame, every group whole inside it and
    // no group over another.
    void screenshot()
    {
        TestApp t;
        withLaunchFolder(t);
        t.copyFixture(fixture("hawks.def"));
        t.app().record<TeamState>().TeamFileName = QStringLiteral("hawks.tm");
        t.app().record<TeamState>().DataFolder = t.dataFolder();
        auto &dlg = t.app().window<frmStatOrder>();
        play(dlg, "d203 c204 c205");
        dlg.show();
        // The limits leave 14 pixels of width and 48 of height on a 1024 x 768 screen for the
        // window frame.
        QVERIFY(dlg.width() <= 1010);
        QVERIFY(dlg.height() <= 720);
        // With a scroll area the dialog could pass the size limits while hiding part of its boxes.
        QVERIFY(!dlg.findChild<QScrollArea *>());
        const QRect inside = dlg.rect();
        for (size_t i = 0; i < dlg.fraStats.size(); ++i) {
            const QRect g = dlg.fraStats[i]->widget()->geometry();
            QVERIFY2(inside.contains(g), dlg.fraStats[i]->widget()->objectName().toUtf8());
            // Starting at i + 1 compares each pair of groups once and never a group with itself.
            for (size_t j = i + 1; j < dlg.fraStats.size(); ++j)
                QVERIFY(!g.intersects(dlg.fraStats[j]->widget()->geometry()));
            QVERIFY(g.bottom() < dlg.Command1[0]->widget()->geometry().top());
        }
        // Saving an image does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(dlg.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmStatOrder.png")));
    }
};

namespace {

// The smallest screen the dialog is laid out for; the platform reads it as the application starts.
int useSmallestScreen()
{
    return UseOffscreenScreen("xga", 1024, 768);
}

} // namespace

#include "testmain.h"
// The class is declared in this source file, so its generated moc code has to be included after
// it.
BRINDLE_TEST_BEFORE_APP(TestStatOrder, useSmallestScreen)
#include "tst_statorder.moc"
