/*
 * Drives the main frame of the application through its ribbon buttons, menu entries and hover
 * handlers, then checks what the user would see: which child window is in front, which button is
 * down, what the status lines say, which prompts appeared. Calls go straight to the handlers or
 * controls of a freshly built application, and answers to message boxes and file dialogs are
 * queued before the action that raises them. Most expectations come down to one link between three
 * things: the form button that is down, the window in front, and the status line that receives a
 * tip.
 */
#include "games/frmgames.h"
#include "planner/frmplanner.h"
#include "planner/plannerservice.h"
#include "platform/recordersurface.h"
#include "reports/frmlistbox.h"
#include "reports/frmplenkgraph.h"
#include "reports/frmsorttype.h"
#include "shell/childwindow.h"
#include "shell/frmcmndlg.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The sample team opened as File > Open Team opens it: the window buttons shown, the team
// window in front.
frmTeamsOpen &openTeam(TestApp &t)
{
    // A plain QVERIFY can't be used here, because it expands to a bare return and this function
    // returns a reference. qFatal ends the program instead, so the dereference below is reached
    // only after the sample team has opened.
    if (!openTheSampleTeam(t))
        qFatal("the sample team did not open");
    return *LiveTeamWindow(t.app());
}

// The stat viewer, opened from the Window menu.
frmListbox &openViewer(TestApp &t)
{
    // Entry 3 of the Window menu is the stat viewer. The entry is run through its handler, so it
    // works here whether or not the menu item is visible or enabled.
    t.app().mainmenu().menuChangeWindow_Click(3);
    frmListbox *viewer = LiveViewer(t.app());
    if (!viewer)
        qFatal("the stat viewer did not open");
    return *viewer;
}

// The child window in front of the frame.
QWidget *inFront(TestApp &t)
{
    // The frame holds subwindows that wrap the forms, so the inner widget is returned and tests
    // can compare it directly with a form's address. With no active subwindow the result is null,
    // which compares unequal to every live form.
    QMdiSubWindow *active = t.app().mainmenu().mdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with a _data suffix supplies the rows
// for the slot of the same name. Each test, and each row, builds its own TestApp, so queued
// prompts, open windows and button states don't carry over from one to the next.
class TestMainmenu : public QObject {
    Q_OBJECT
private slots:
    // The ribbon's window label shows every window's name whole ("Planner" lost its "r").
    void windowLabelHoldsEveryName()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        QWidget *label = m.lblForm->widget();
        const QFontMetrics fm(label->font());
        // The caption is drawn inside the one-pixel bevel, two pixels in from each side.
        for (const char *name : {"Planner", "Team", "Game", "Stats", "Filter", "Graph"}) {
            // Bevel and inset take three pixels on each side, six in all; subtracting seven keeps
            // one more in reserve. A label 60 pixels wide therefore accepts names up to 53 pixels.
            // The width is measured with the label's own font, so a font change is tested too.
            const int width = fm.horizontalAdvance(QLatin1String(name));
            QVERIFY2(width <= label->width() - 7, qPrintable(QStringLiteral("%1: %2 in %3").arg(
                                                      QLatin1String(name)).arg(width).arg(label->width())));
        }
    }

    void startsWithNoTeamOpen()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        m.show();
        // The frame is really shown here, unlike in the other tests, because the picture taken at
        // the end should be of a window that has been laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QCOMPARE(m.windowTitle(), QStringLiteral("Brindlecap"));
        // The indexes are those of the tip table further down: 0 is Open and 3 is New, the two
        // file commands that make sense with no team. Save, index 1, is there but disabled.
        for (int k : {0, 3})
            QVERIFY(m.GroupPush3D1[k]->Visible() && m.GroupPush3D1[k]->Enabled());
        QVERIFY(!m.GroupPush3D1[1]->Enabled());
        QVERIFY(!m.GroupPush3D1[2]->Visible());
        QVERIFY(!m.GroupEdit3D1[4]->Enabled());
        for (int k : {0, 1, 2, 3})
            QVERIFY(m.GroupEdit3D1[k]->Visible() && m.GroupEdit3D1[k]->Enabled());
        QVERIFY(m.GroupPushForm[0]->Visible());
        // Only the planner button, index 0, is offered without a team. Button 1 is hidden as well
        // and yet already down, which the next check fixes as part of the starting state.
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!m.GroupPushForm[k]->Visible());
        QVERIFY(m.GroupPushForm[1]->Value());
        QVERIFY(m.Help3D1->Value());
        QVERIFY(!m.lblForm->Visible());

        QVERIFY(!m.menuClose->Enabled());
        QVERIFY(!m.mnuRename->Enabled());
        QVERIFY(!m.mnuPrint->Enabled());
        QVERIFY(!m.mnuEjectPrint->Visible());
        QVERIFY(!m.menuFile[2]->Visible());
        // All seven window entries start hidden, and the submenu that holds the open forms is
        // disabled with them. Other tests rely on this: one makes entry 7 visible by hand to
        // imitate an open graph.
        for (int k = 1; k <= 7; ++k)
            QVERIFY(!m.menuChangeWindow[k]->Visible());
        QVERIFY(!m.menuForms->Enabled());
        QCOMPARE(m.menuExit->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The trailing spaces belong to the caption and are compared too, so trimming the text in
        // the menu breaks this line.
        QCOMPARE(m.menuChangeWindow[6]->Caption(), QStringLiteral("&Order Form            "));

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        // The picture is not compared with a reference; the check is only that it could be
        // written, so a build folder that can't be written to fails the test.
        QVERIFY(m.grab().save(dir + QStringLiteral("/mainmenu-ribbon.png")));
    }

    // The menu bar's keys leave the text boxes their editing keys, and no two items share one.
    void shortcutsSpareTheEditingKeys()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        QCOMPARE(m.menuExit->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(m.menuCalc->Shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

        // The editing keys are taken from the platform's own bindings rather than written out,
        // since one command can have several sequences and they differ between systems.
        QList<QKeySequence> editing;
        for (auto key : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo,
                         QKeySequence::Redo, QKeySequence::SelectAll})
            editing += QKeySequence::keyBindings(key);
        QList<QKeySequence> seen;
        // The menu tree is walked with a queue: an action is taken from the front, and if it opens
        // a submenu, that menu's actions join the end. Nested menus of any depth are reached this
        // way without recursion.
        QList<QAction *> pending = m.menuBar()->actions();
        while (!pending.isEmpty()) {
            QAction *a = pending.takeFirst();
            if (a->menu())
                pending += a->menu()->actions();
            // An action can carry several shortcuts, and each is tested against both lists before
            // it is added to the ones seen. The second action to use a sequence is therefore the
            // one that fails, with the sequence in the message.
            for (const QKeySequence &keys : a->shortcuts()) {
                QVERIFY2(!editing.contains(keys), qPrintable(a->text() + QLatin1Char(' ') + keys.toString()));
                QVERIFY2(!seen.contains(keys), qPrintable(keys.toString() + QStringLiteral(" used twice")));
                seen += keys;
            }
        }
        // Without this line a walk that found no actions would pass, as the checks inside the loop
        // would never run. Finding the Exit key proves that the walk got down into the menus.
        QVERIFY(seen.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    }

    // The button column picks the handler and the index goes to it as its argument. Rows with an
    // empty tip expect the line to be cleared, which is different from being left alone.
    void tipsWithoutTeamGoToGeneralStatusLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tip");
        QTest::newRow("New") << "file" << 3 << "Create a new team";
        QTest::newRow("Open") << "file" << 0 << "Open an existing team file for edit";
        QTest::newRow("Save") << "file" << 1 << "Save team file changes";
        QTest::newRow("Print") << "edit" << 0 << "Print current form to the printer";
        QTest::newRow("Preview clears") << "edit" << 4 << "";
        QTest::newRow("Copy") << "edit" << 1 << "Copy selected text to the clipboard";
        QTest::newRow("Cut") << "edit" << 2 << "Cut selected text to the clipboard";
        QTest::newRow("Paste") << "edit" << 3 << "Paste current clipboard text to the active cell";
        QTest::newRow("Planner clears") << "form" << 0 << "";
        QTest::newRow("?") << "help" << 0 << "The ? button turns on/off auto help";
    }
    void tipsWithoutTeamGoToGeneralStatusLine()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QString, tip);
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // The seed text makes the empty tips meaningful: if a handler wrote nothing, the line
        // would still read "before" and the row would fail.
        SetGeneralStatusLine(t.app(), QStringLiteral("before"));
        if (button == QLatin1String("file"))
            m.GroupPush3D1_MouseMove(index);
        else if (button == QLatin1String("edit"))
            m.GroupEdit3D1_MouseMove(index);
        else if (button == QLatin1String("form"))
            m.GroupPushForm_MouseMove(index);
        else
            m.Help3D1_MouseMove();
        QCOMPARE(GeneralStatusLine(t.app()), tip);
    }

    void helpModeOffWritesOnlyTheHelpTip()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // With the ? button up, a file tip must leave the seeded text untouched, while the ?
        // button itself still explains how to turn the tips on. The order matters, since the
        // second hover overwrites the text that the first comparison needs.
        m.Help3D1->setValueQuiet(false);
        SetGeneralStatusLine(t.app(), QStringLiteral("before"));
        m.GroupPush3D1_MouseMove(3);
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("before"));
        m.Help3D1_MouseMove();
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Use the ? button to turn on auto help"));
    }

    void oneHighlightAtATime()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // The two hovers are on different button groups, so the second has to clear a highlight
        // outside its own group. Moving over the picture behind the buttons then has to clear the
        // last one.
        m.GroupPush3D1_MouseMove(0);
        m.GroupEdit3D1_MouseMove(2);
        QVERIFY(!m.GroupPush3D1[0]->HoverHighlight());
        QVERIFY(m.GroupEdit3D1[2]->HoverHighlight());
        m.Picture1_MouseMove();
        QVERIFY(!m.GroupEdit3D1[2]->HoverHighlight());
    }

    // Kind is the index of the form button put down. The three text columns give what each
    // window's status line must hold after the same hover, so a row also proves that the other two
    // windows were not written to.
    void tipsFollowTheWindowInFront_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("graph");
        QTest::newRow("Team") << 1 << "Create a new team" << "" << "";
        QTest::newRow("Stats") << 3 << "" << "Create a new team" << "";
        QTest::newRow("Planner: nowhere") << 0 << "" << "" << "";
        QTest::newRow("Graph: not the file tip") << 5 << "" << "" << "";
    }
    void tipsFollowTheWindowInFront()
    {
        QFETCH(int, kind);
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        frmListbox &viewer = openViewer(t);
        Mainmenu &m = t.app().mainmenu();
        // Team, viewer and graph are opened in the same order for every row, so the only thing
        // that differs between rows is the button put down next. That button decides where the tip
        // goes.
        m.GroupPushForm[Mainmenu::Graph]->setValue(true);
        frmPlenkGraph *graph = LiveGraph(t.app());
        QVERIFY(graph);
        m.GroupPushForm[kind]->setValueQuiet(true);
        // Cleared only after all the windows are open, so that any text found later can have come
        // from the hover alone.
        team.lblStatusLine.setCaption(QString());
        viewer.setStatus(QString());
        graph->setStatus(QString());
        SetGeneralStatusLine(t.app(), QStringLiteral("general"));
        m.GroupPush3D1_MouseMove(3);
        QTEST(team.lblStatusLine.Caption(), "team");
        QTEST(viewer.panelStatus.Caption(), "viewer");
        QTEST(graph->panelStatus.Caption(), "graph");
        // With a team open none of the rows lets the tip fall back to the general line, not even
        // the planner row, where the tip is shown nowhere.
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("general"));
        // The graph ignores the file tip but does take the help tip, so its empty column above is
        // not a sign that its status line can't be reached.
        if (kind == 5) {
            m.Help3D1_MouseMove();
            QCOMPARE(graph->panelStatus.Caption(), QStringLiteral("The ? button turns on/off auto help"));
        }
    }

    void printTipWithHeldPage()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Game]->setValue(true);
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        // The tag "red" on the print button marks a page still held by the printer. It is set by
        // hand, so nothing has to be printed to get the warning in place of the usual print tip.
        m.GroupEdit3D1[0]->setTag(QStringLiteral("red"));
        m.GroupEdit3D1_MouseMove(0);
        QCOMPARE(game->lblStatus.Caption(),
                 QStringLiteral("Printer contains unprinted data.  Move to the Team form or Stat Viewer to eject page"));
        // In front of the stat viewer the tip gives way to how many pages the report spans.
        frmListbox &viewer = openViewer(t);
        m.GroupPushForm[Mainmenu::Stats]->setValueQuiet(true);
        // Emptied so the text checked below is the one written by the hover. Only its beginning is
        // compared, because what follows depends on the length of the report.
        viewer.setStatus(QString());
        m.GroupEdit3D1_MouseMove(0);
        QVERIFY2(viewer.panelStatus.Caption().startsWith(QLatin1String("Printout will fit across 1 page : Down ")),
                 qPrintable(viewer.panelStatus.Caption()));
    }

    void gameRefusedWithoutPlayersOrWithGraph()
    {
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        while (team.lstPlayers.ListCount() > 0)
            team.lstPlayers.RemoveItem(0);
        Mainmenu &m = t.app().mainmenu();
        // No graph has been opened at this point; a visible entry 7 alone makes the Game button
        // act as if one were. The refusal then brings the graph up, which is why a live graph is
        // expected afterwards.
        m.menuChangeWindow[7]->setVisible(true);
        // Two answers are queued for a single press, the missing players first and the open graph
        // second. Both must be in place before the button is set, as the messages come up during
        // that call.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please exit the Graphics Viewer to conserve system resources"));
        m.GroupPushForm[2]->setValue(true);
        QVERIFY(!LiveGameWindow(t.app()));
        frmPlenkGraph *graph = LiveGraph(t.app());
        QVERIFY(graph);
        QCOMPARE(inFront(t), graph);
        QCOMPARE(graph->cmbSort[0]->Text(), QStringLiteral("Stats"));
        QVERIFY(m.GroupPushForm[5]->Value());
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Graph"));
    }

    // Game refused for a team without players leaves the window in front with its own
    // button down: hover tips reach its status line, and once a player is added the Game
    // button opens the game window at the next press. Left down, the Game button took the
    // tips for a window that was not there, and its next press only brought it up.
    void gameRefusedKeepsTheButtonOfTheWindowInFront_data()
    {
        QTest::addColumn<int>("front");
        // The cast to int is needed because the column was declared as int and Qt Test checks the
        // type of each value streamed into a row.
        QTest::newRow("team window") << int(Mainmenu::Team);
        QTest::newRow("stat viewer") << int(Mainmenu::Stats);
    }
    void gameRefusedKeepsTheButtonOfTheWindowInFront()
    {
        QFETCH(int, front);
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        // Opening the viewer and pressing its button are separate steps; the press makes sure the
        // Stats button is the one down. The team row needs neither, and the check below confirms
        // the starting point for both.
        if (front == Mainmenu::Stats) {
            openViewer(t);
            m.GroupPushForm[Mainmenu::Stats]->userClick();
        }
        QVERIFY(m.GroupPushForm[front]->Value());
        QWidget *const shown = inFront(t);
        // The names are kept as they are removed, always from position 0 because the list closes
        // up, so they can be put back in their original order for the second half.
        QStringList players;
        while (team.lstPlayers.ListCount() > 0) {
            players << team.lstPlayers.List(0);
            team.lstPlayers.RemoveItem(0);
        }
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
        // The refused press is checked from three sides: no game window exists, the same widget is
        // still in front, and the button that was down is down again with Game up.
        m.GroupPushForm[Mainmenu::Game]->userClick();
        QVERIFY(!LiveGameWindow(t.app()));
        QCOMPARE(inFront(t), shown);
        QVERIFY(m.GroupPushForm[front]->Value());
        QVERIFY(!m.GroupPushForm[Mainmenu::Game]->Value());
        if (front == Mainmenu::Team) {
            m.GroupPush3D1_MouseMove(3);
            QCOMPARE(team.lblStatusLine.Caption(), QStringLiteral("Create a new team"));
        }

        // Putting the players back removes the reason for the refusal. A single further press must
        // now open the window, which it would not do if the Game button had stayed down.
        for (const QString &name : players)
            team.lstPlayers.AddItem(name);
        m.GroupPushForm[Mainmenu::Game]->userClick();
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        QCOMPARE(inFront(t), game);
        QVERIFY(m.GroupPushForm[Mainmenu::Game]->Value());
    }

    void gameShownWithPlayers()
    {
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[2]->setValue(true);
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        QCOMPARE(inFront(t), game);
        QCOMPARE(team.cmdSavePlayer.Tag(), QStringLiteral("N"));
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Game"));
        // The loading message is still in the general line once the window is up, so nothing in
        // the opening clears it.
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Loading Game Form please wait ...."));
    }

    void minimizedMarkTakesOnePress()
    {
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        frmListbox &viewer = openViewer(t);
        ChildWindow::frameOf(&team)->showMinimized();
        QVERIFY(ChildWindow::isMinimized(&team));
        // Brings the viewer to the front explicitly, so the test doesn't depend on which window
        // the MDI area activates after the team window is minimized.
        t.app().service<ViewerPort>()->show();
        QCOMPARE(inFront(t), &viewer);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[1]->setValueQuiet(false);
        // A tag of "1" on a form button is a mark that swallows one press. The first press only
        // clears the tag and leaves the viewer in front; the second, after the button has gone up
        // again, brings the team window back.
        m.GroupPushForm[1]->setTag(QStringLiteral("1"));
        m.GroupPushForm[1]->setValue(true);
        QCOMPARE(inFront(t), &viewer);
        QCOMPARE(m.GroupPushForm[1]->Tag(), QString());
        m.GroupPushForm[1]->setValue(false);
        m.GroupPushForm[1]->setValue(true);
        QCOMPARE(inFront(t), &team);
    }

    void filterSubjectAndResult_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("compiled");
        // The subject is the text of the player box when it matches a listed player, and the whole
        // team otherwise. "Marcus" is only part of a name, so it yields TEAM even though Marcus
        // Bell is in the list.
        QTest::newRow("listed player, OK") << "Marcus Bell" << "Ok" << "Stat Filter for Marcus Bell" << true;
        QTest::newRow("text not in the list") << "Marcus" << "Ok" << "Stat Filter for TEAM" << true;
        QTest::newRow("cancelled") << "Marcus Bell" << "cancel" << "Stat Filter for Marcus Bell" << false;
    }
    void filterSubjectAndResult()
    {
        QFETCH(QString, selected);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QFETCH(bool, compiled);
        TestApp t;
        openTeam(t);
        frmListbox &viewer = openViewer(t);
        viewer.cmbPlayers.setTextQuiet(selected);
        QString shownCaption;
        bool teamOptions = false, playerOptions = false;
        // The step runs while the dialog is open, inside the click on the Filter button below. It
        // captures locals by reference, so it must have run or been removed before this function
        // ends. The options are read before the dialog is closed.
        t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            shownCaption = d.Caption();
            teamOptions = d.chkStats[ReportOptions::GroupCut]->Enabled() &&
                          d.chkStats[ReportOptions::OpponentStats]->Enabled();
            playerOptions = d.chkStats[ReportOptions::TrimOpponents]->Enabled() &&
                            d.chkStats[ReportOptions::ShowGameTypes]->Enabled();
            (result == QLatin1String("Ok") ? d.cmdOk : d.cmdCancel).userClick();
        });
        // The dialog was last prepared for the other kind of report.
        const bool team = caption.endsWith(QLatin1String("TEAM"));
        ReportOptions &options = StatFilterOptions(t.app());
        // The options start out opposite to what the row needs. For Marcus Bell, team is false, so
        // the two team options begin enabled and the two player options disabled; the dialog
        // passes only if it swaps them itself.
        options.enabled[ReportOptions::GroupCut] = options.enabled[ReportOptions::OpponentStats] = !team;
        options.enabled[ReportOptions::TrimOpponents] = options.enabled[ReportOptions::ShowGameTypes] = team;
        // The filter just chosen is the report's: the compile does not ask for it again.
        int askedAgain = 0;
        // A second step waits for a dialog that must not come. If the compile did ask again, this
        // would count it and press OK, and the zero check below would report it.
        t.app().record<StatFilterScript>().steps.push_back([&](frmSorttype &d) {
            ++askedAgain;
            d.cmdOk.userClick();
        });
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Filter]->userClick();
        QCOMPARE(shownCaption, caption);
        // It comes up with the options of the report it is for.
        QCOMPARE(teamOptions, team);
        QCOMPARE(playerOptions, !team);
        QCOMPARE(askedAgain, 0);
        // The second step is still queued after a correct run, so it is dropped here.
        t.app().record<StatFilterScript>().steps.clear();
        QCOMPARE(inFront(t), LiveViewer(t.app()));
        // A compiled report fills the grid and shows its subject in the player box.
        frmListbox *shown = LiveViewer(t.app());
        // More than two rows means that a report was compiled; after Cancel the grid must hold two
        // at most.
        QCOMPARE(shown->GridStats.model().rows() > 2, compiled);
        // Cutting the 16 characters of "Stat Filter for " leaves the subject: "Marcus Bell", or
        // "TEAM" for the unmatched text. The player box must show that, not the text typed into
        // it.
        if (compiled)
            QCOMPARE(shown->cmbPlayers.Text(), caption.mid(QStringLiteral("Stat Filter for ").size()));
        QVERIFY(m.GroupPushForm[3]->Value());
        // The filter has gone: the window label names the viewer in front, compiled or not.
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Stats"));
    }

    void saveButtonByWindowInFront_data()
    {
        QTest::addColumn<QString>("saveMode");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("new game") << "&Add Game" << false;
        QTest::newRow("changed game") << "&Save Game" << true;
    }
    void saveButtonByWindowInFront()
    {
        QFETCH(QString, saveMode);
        QFETCH(bool, pressed);
        TestApp t;
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Game]->setValue(true);
        frmGames *game = LiveGameWindow(t.app());
        QVERIFY(game);
        if (pressed) {
            // The first game brought up and its notes changed.
            game->lstGames.userClick(0);
            game->txtNotes.setText(QStringLiteral("Rain all night."));
            // Answering No means that the changed notes are not saved, so the list and the file
            // can be compared with their earlier state in both rows.
            t.prompts().answerMsg(Answer::No, QStringLiteral("OK To Save Changes"));
        }
        QCOMPARE(game->cmdSaveGame.Caption(), saveMode);
        // The file's bytes and the number of games are taken just before the press. If the press
        // also ran the team save or added a game, one of the two would differ.
        const QByteArray teamFile = readBytes(t.dataFolder() + QStringLiteral("sample.tm"));
        const int games = game->lstGames.ListCount();
        // Save starts out disabled, so it is enabled by hand to let the press through whatever
        // state the windows have left it in.
        m.GroupPush3D1[1]->setEnabled(true);
        m.GroupPush3D1[1]->setValue(true);
        // Only the game window's save ran: it asked about a changed game, added none.
        QCOMPARE(t.prompts().messages().size(), pressed ? 1 : 0);
        QCOMPARE(game->lstGames.ListCount(), games);
        QCOMPARE(readBytes(t.dataFolder() + QStringLiteral("sample.tm")), teamFile);
        QVERIFY(!m.GroupPush3D1[1]->Value());
    }

    void fileButtonsRunTeamCommands()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // Neither dialog is given a path, as the test is about which dialogs appear and in what
        // order: Open is pressed first and New second, matching positions 0 and 1 of the record.
        // Both buttons must come up again afterwards.
        t.prompts().answerOpen(QString());
        t.prompts().answerSave(QString());
        m.GroupPush3D1[0]->userClick();
        m.GroupPush3D1[3]->setValue(true);
        const QList<ScriptedPrompts::Shown> &shown = t.prompts().shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text, QStringLiteral("Open an Existing Team File or Archive (do not rename files here)"));
        QCOMPARE(shown[1].text, QStringLiteral("Create a New Team File (do not rename files here)"));
        // New Team asks its own question about a team that is there already; the dialog does not.
        QVERIFY(shown[1].dialog.callerAsksToReplace);
        QVERIFY(!m.GroupPush3D1[0]->Value());
        QVERIFY(!m.GroupPush3D1[3]->Value());
    }

    void helpButton()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // The ? button starts down, so it is turned off first to make turning it on a real change.
        // The session flag has to follow it both ways.
        m.Help3D1->setValue(false);
        QVERIFY(!t.app().record<ShellState>().session.AutoHelp);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Open a new or existing Team by selecting the <File> menu"));
        m.Help3D1->setValue(true);
        QVERIFY(t.app().record<ShellState>().session.AutoHelp);

        // With a team open the notice goes to the team window's status line, whereas without one
        // turning help on raised a message box.
        frmTeamsOpen &team = openTeam(t);
        m.Help3D1->setValue(false);
        QCOMPARE(team.lblStatusLine.Caption(), QStringLiteral("Auto Help is now off"));
    }

    void menuStatusTexts_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("text");
        QTest::newRow("File") << 1 << "Select a team file to edit or select <Exit> to leave the program";
        QTest::newRow("Line Up") << 2 << "View previously complied team stats or edit files in the editor";
        QTest::newRow("Utilities") << 3 << "Change the screen colors or select an open form";
        QTest::newRow("Window") << 4 << "Select <Calculator> or change the screen display";
    }
    void menuStatusTexts()
    {
        QFETCH(int, menu);
        TestApp t;
        t.app().mainmenu().menuFile_Click(menu);
        QTEST(GeneralStatusLine(t.app()), "text");
    }

    void printFormNeedsAnOpenTeam()
    {
        TestApp t;
        // The menu item is disabled while no team is open, so the handler is called directly. What
        // the test states is the message queued here.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("No forms to print. Open the team form, game form or stat viewer first"));
        t.app().mainmenu().mnuPrint_Click();
    }

    void printFormPrintsTheWindowInFront()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Game]->setValue(true);
        QVERIFY(LiveGameWindow(t.app()));
        // The printer record takes ownership of the recorder through reset. The raw pointer is
        // kept only for reading the count and is valid as long as that surface stays installed.
        auto *recorder = new RecorderSurface;
        t.app().record<SystemPrinter>().surface.reset(recorder);
        t.prompts().answerPrinterSetup(true);
        m.mnuPrint_Click();
        QCOMPARE(recorder->documentsEnded(), 1);
        QVERIFY(!m.GroupEdit3D1[0]->Value());
        // Cancel in the printer dialog prints nothing.
        t.prompts().answerPrinterSetup(false);
        m.mnuPrint_Click();
        QCOMPARE(recorder->documentsEnded(), 1);
    }

    void manualsOpenFromTheInstallFolder()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // The cases build on one another: no manual file, so a message and no launch; then the
        // file exists and is handed to the launcher; then the launcher reports failure and a
        // message follows. Reordering them would break the request counts.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Cannot find the manual "));
        m.menuGeneral_Click(4);
        QVERIFY(t.launcher().requests.isEmpty());

        writeBytesTo(t.launchFolder() + QStringLiteral("manual.pdf"));
        m.menuGeneral_Click(4);
        QCOMPARE(t.launcher().requests.size(), 1);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("document"));
        // The folder and name are joined with QDir here, which adds a separator only if one is
        // needed, so the target is compared as a full path.
        QCOMPARE(t.launcher().requests[0].target, QDir(t.launchFolder()).filePath(QStringLiteral("manual.pdf")));

        t.launcher().result = false;
        t.prompts().answerMsg(Answer::OK, QStringLiteral("PDF viewer"));
        m.menuGeneral_Click(4);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem locating help file "));
        m.menuGeneral_Click(1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Help is not available yet"));
        m.menuGeneral_Click(2);
    }

    void openFormsEntriesShowTheirWindows()
    {
        TestApp t;
        frmTeamsOpen &team = openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        frmListbox &viewer = openViewer(t);
        // The team entry is chosen while the viewer is in front, so the window really has to
        // change. Going back to entry 3 then shows that an already open viewer is raised again.
        m.menuChangeWindow_Click(1);
        QCOMPARE(inFront(t), &team);
        QVERIFY(!ChildWindow::frameOf(&team)->isMaximized());
        // The stat viewer comes up maximized, the others at their normal size.
        m.menuChangeWindow_Click(3);
        QCOMPARE(inFront(t), &viewer);
        QVERIFY(ChildWindow::frameOf(&viewer)->isMaximized());
    }

    void openPlannerFileShowsThePlanner()
    {
        TestApp t;
        // Must come before the planner is asked for; the tests that never open the planner leave
        // it out.
        installPlannerSubsystem(t.app());
        Mainmenu &m = t.app().mainmenu();
        m.mnuOpenPlanner->userClick();
        frmPlanner *planner = ChildWindow::live<frmPlanner>(t.app());
        QVERIFY(planner);
        // The main frame is never shown in this test, so isVisible would be false for everything
        // inside it. isVisibleTo asks instead whether the planner would appear once the frame
        // does.
        QVERIFY(ChildWindow::frameOf(planner)->isVisibleTo(&m));
        QCOMPARE(planner->cmbType.ListIndex(), 0);
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Planner"));
        // The planner item shows the same window again.
        m.mnuPlanner->userClick();
        // Comparing the pointers shows that the second command reused the window and didn't create
        // another.
        QCOMPARE(ChildWindow::live<frmPlanner>(t.app()), planner);
    }

    // The ribbon's planner button brings a minimised planner back, as the Utilities item does,
    // with or without a team open.
    void plannerButtonBringsBackTheMinimisedPlanner_data()
    {
        QTest::addColumn<bool>("team");
        QTest::newRow("no team open") << false;
        QTest::newRow("team open") << true;
    }
    void plannerButtonBringsBackTheMinimisedPlanner()
    {
        QFETCH(bool, team);
        TestApp t;
        installPlannerSubsystem(t.app());
        if (team)
            openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Planner]->userClick();
        frmPlanner *planner = ChildWindow::live<frmPlanner>(t.app());
        QVERIFY(planner);
        QCOMPARE(inFront(t), planner);
        ChildWindow::frameOf(planner)->showMinimized();
        // The user comes back to it later, the minimising long done.
        QCoreApplication::processEvents();
        QVERIFY(ChildWindow::isMinimized(planner));

        // The same button is pressed a second time with the planner minimised. The press has to
        // restore the window, bring it to the front, and leave the button down and the label
        // naming it.
        m.GroupPushForm[Mainmenu::Planner]->userClick();
        QVERIFY(!ChildWindow::isMinimized(planner));
        QCOMPARE(inFront(t), planner);
        QVERIFY(m.GroupPushForm[Mainmenu::Planner]->Value());
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Planner"));
    }

private:
    // QVERIFY needs a function returning void, and on failure it leaves only this helper: the test
    // is marked failed but the caller carries on. The file is closed, and its data flushed, when f
    // goes out of scope. A bare PDF header is enough, since the launcher only records the request.
    static void writeBytesTo(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
};

#include "testmain.h"
// Because the class with Q_OBJECT is defined in a .cpp file, its generated moc code has to be
// included here, after the full class definition.
BRINDLE_TEST(TestMainmenu)
#include "tst_mainmenu.moc"
