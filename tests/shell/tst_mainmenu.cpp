#include "planner/frmplanner.h"
#include "planner/plannerservice.h"
#include "shell/childwindow.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/standins.h"
#include "testapp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The frame with a team open: the window buttons shown and the Team button down.
void openTeam(TestApp &t)
{
    Mainmenu &m = t.app().mainmenu();
    for (int k = 1; k <= 3; ++k)
        m.GroupPushForm[k]->setVisible(true);
    m.lblForm->setVisible(true);
    StandIns &s = t.app().record<StandIns>();
    s.teamFiles.open = true;
    s.teamWindow.open = true;
    m.menuChangeWindow[1]->setVisible(true);
}

} // namespace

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
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QCOMPARE(m.windowTitle(), QStringLiteral("Brindlecap"));
        for (int k : {0, 3})
            QVERIFY(m.GroupPush3D1[k]->Visible() && m.GroupPush3D1[k]->Enabled());
        QVERIFY(!m.GroupPush3D1[1]->Enabled());
        QVERIFY(!m.GroupPush3D1[2]->Visible());
        QVERIFY(!m.GroupEdit3D1[4]->Enabled());
        for (int k : {0, 1, 2, 3})
            QVERIFY(m.GroupEdit3D1[k]->Visible() && m.GroupEdit3D1[k]->Enabled());
        QVERIFY(m.GroupPushForm[0]->Visible());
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
        for (int k = 1; k <= 7; ++k)
            QVERIFY(!m.menuChangeWindow[k]->Visible());
        QVERIFY(!m.menuForms->Enabled());
        QCOMPARE(m.menuExit->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(m.menuChangeWindow[6]->Caption(), QStringLiteral("&Order Form            "));

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(m.grab().save(dir + QStringLiteral("/mainmenu-ribbon.png")));
    }

    // The menu bar's keys leave the text boxes their editing keys, and no two items share one.
    void shortcutsSpareTheEditingKeys()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        QCOMPARE(m.menuExit->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(m.menuCalc->Shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

        QList<QKeySequence> editing;
        for (auto key : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo,
                         QKeySequence::Redo, QKeySequence::SelectAll})
            editing += QKeySequence::keyBindings(key);
        QList<QKeySequence> seen;
        QList<QAction *> pending = m.menuBar()->actions();
        while (!pending.isEmpty()) {
            QAction *a = pending.takeFirst();
            if (a->menu())
                pending += a->menu()->actions();
            for (const QKeySequence &keys : a->shortcuts()) {
                QVERIFY2(!editing.contains(keys), qPrintable(a->text() + QLatin1Char(' ') + keys.toString()));
                QVERIFY2(!seen.contains(keys), qPrintable(keys.toString() + QStringLiteral(" used twice")));
                seen += keys;
            }
        }
        QVERIFY(seen.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    }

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
        m.GroupPush3D1_MouseMove(0);
        m.GroupEdit3D1_MouseMove(2);
        QVERIFY(!m.GroupPush3D1[0]->HoverHighlight());
        QVERIFY(m.GroupEdit3D1[2]->HoverHighlight());
        m.Picture1_MouseMove();
        QVERIFY(!m.GroupEdit3D1[2]->HoverHighlight());
    }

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
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[kind]->setValueQuiet(true);
        SetGeneralStatusLine(t.app(), QStringLiteral("general"));
        m.GroupPush3D1_MouseMove(3);
        StandIns &s = t.app().record<StandIns>();
        QTEST(s.teamWindow.statusLine, "team");
        QTEST(s.viewer.statusLine, "viewer");
        QTEST(s.viewer.graphStatusLine, "graph");
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("general"));
        if (kind == 5) {
            m.Help3D1_MouseMove();
            QCOMPARE(s.viewer.graphStatusLine, QStringLiteral("The ? button turns on/off auto help"));
        }
    }

    void printTipWithHeldPage()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        StandIns &s = t.app().record<StandIns>();
        m.GroupEdit3D1[0]->setTag(QStringLiteral("red"));
        m.GroupPushForm[2]->setValueQuiet(true);
        m.GroupEdit3D1_MouseMove(0);
        QCOMPARE(s.gameWindow.statusLine,
                 QStringLiteral("Printer contains unprinted data.  Move to the Team form or Stat Viewer to eject page"));
        m.GroupPushForm[3]->setValueQuiet(true);
        m.GroupEdit3D1_MouseMove(0);
        QVERIFY(s.viewer.statusLine.isEmpty());
        QVERIFY(s.log.calls.contains(QStringLiteral("ShowPageSpan")));
    }

    void gameRefusedWithoutPlayersOrWithGraph()
    {
        TestApp t;
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        m.menuChangeWindow[7]->setVisible(true);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please Enter players first, <alt><A> or click the <Add> button"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Please exit the Graphics Viewer to conserve system resources"));
        m.GroupPushForm[2]->setValue(true);
        StandIns &s = t.app().record<StandIns>();
        QVERIFY(!s.log.calls.contains(QStringLiteral("show game")));
        QVERIFY(s.log.calls.contains(QStringLiteral("showGraph Stats")));
        QVERIFY(m.GroupPushForm[5]->Value());
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Graph"));
    }

    void gameShownWithPlayers()
    {
        TestApp t;
        openTeam(t);
        StandIns &s = t.app().record<StandIns>();
        s.teamWindow.roster = 3;
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[2]->setValue(true);
        QVERIFY(s.log.calls.contains(QStringLiteral("show game")));
        QCOMPARE(s.teamWindow.editLock, QStringLiteral("N"));
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Game"));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Loading Game Form please wait ...."));
    }

    void minimizedMarkTakesOnePress()
    {
        TestApp t;
        openTeam(t);
        StandIns &s = t.app().record<StandIns>();
        s.teamWindow.minimized = true;
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[1]->setValueQuiet(false);
        m.GroupPushForm[1]->setTag(QStringLiteral("1"));
        m.GroupPushForm[1]->setValue(true);
        QVERIFY(!s.log.calls.contains(QStringLiteral("show team")));
        QCOMPARE(m.GroupPushForm[1]->Tag(), QString());
        m.GroupPushForm[1]->setValue(false);
        m.GroupPushForm[1]->setValue(true);
        QVERIFY(s.log.calls.contains(QStringLiteral("show team")));
    }

    void filterSubjectAndResult_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("compiled");
        QTest::newRow("listed player, OK") << "Smith" << "Ok" << "Stat Filter for Smith" << true;
        QTest::newRow("text not in the list") << "Smi" << "Ok" << "Stat Filter for TEAM" << true;
        QTest::newRow("cancelled") << "Smith" << "cancel" << "Stat Filter for Smith" << false;
    }
    void filterSubjectAndResult()
    {
        QFETCH(QString, selected);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QFETCH(bool, compiled);
        TestApp t;
        openTeam(t);
        StandIns &s = t.app().record<StandIns>();
        s.viewer.entries = {QStringLiteral("TEAM"), QStringLiteral(" Smith ")};
        s.viewer.selectedPlayer = selected;
        s.reports.result = result;
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[4]->setValue(true);
        QVERIFY(s.log.calls.contains(QStringLiteral("showStatFilter ") + caption));
        QVERIFY(s.log.calls.contains(QStringLiteral("show viewer")));
        const QString subject = caption.mid(QStringLiteral("Stat Filter for ").size());
        QCOMPARE(s.log.calls.contains(QStringLiteral("CompileStats %1|reg|none").arg(subject)), compiled);
        QVERIFY(m.GroupPushForm[3]->Value());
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
        StandIns &s = t.app().record<StandIns>();
        s.gameWindow.saveMode = saveMode;
        Mainmenu &m = t.app().mainmenu();
        m.GroupPushForm[2]->setValueQuiet(true);
        m.GroupPush3D1[1]->setEnabled(true);
        m.GroupPush3D1[1]->setValue(true);
        QCOMPARE(s.log.calls.contains(QStringLiteral("PressSave")), pressed);
        QVERIFY(!s.log.calls.contains(QStringLiteral("SaveTeamFile")));
        QVERIFY(!m.GroupPush3D1[1]->Value());
    }

    void fileButtonsRunTeamCommands()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        m.GroupPush3D1[0]->userClick();
        m.GroupPush3D1[3]->setValue(true);
        QCOMPARE(t.app().record<StandIns>().log.calls,
                 (QStringList{QStringLiteral("menuOpenFile_Click"), QStringLiteral("menuNew_Click")}));
        QVERIFY(!m.GroupPush3D1[0]->Value());
        QVERIFY(!m.GroupPush3D1[3]->Value());
    }

    void helpButton()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        m.Help3D1->setValue(false);
        QVERIFY(!t.app().record<ShellState>().session.AutoHelp);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Open a new or existing Team by selecting the <File> menu"));
        m.Help3D1->setValue(true);
        QVERIFY(t.app().record<ShellState>().session.AutoHelp);

        openTeam(t);
        m.Help3D1->setValue(false);
        QCOMPARE(t.app().record<StandIns>().teamWindow.statusLine, QStringLiteral("Auto Help is now off"));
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
        t.prompts().answerMsg(Answer::OK, QStringLiteral("No forms to print. Open the team form, game form or stat viewer first"));
        t.app().mainmenu().mnuPrint_Click();
    }

    void printFormPrintsTheWindowInFront()
    {
        TestApp t;
        openTeam(t);
        t.prompts().answerPrinterSetup(true);
        Mainmenu &m = t.app().mainmenu();
        m.mnuPrint_Click();
        QVERIFY(t.app().record<StandIns>().log.calls.contains(QStringLiteral("edit command 0")));
        QVERIFY(!m.GroupEdit3D1[0]->Value());
        // Cancel in the printer dialog prints nothing.
        t.app().record<StandIns>().log.calls.clear();
        t.prompts().answerPrinterSetup(false);
        m.mnuPrint_Click();
        QVERIFY(t.app().record<StandIns>().log.calls.isEmpty());
    }

    void manualsOpenFromTheInstallFolder()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Cannot find the manual "));
        m.menuGeneral_Click(4);
        QVERIFY(t.launcher().requests.isEmpty());

        writeBytesTo(t.launchFolder() + QStringLiteral("manual.pdf"));
        m.menuGeneral_Click(4);
        QCOMPARE(t.launcher().requests.size(), 1);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("document"));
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
        openTeam(t);
        Mainmenu &m = t.app().mainmenu();
        StandIns &s = t.app().record<StandIns>();
        s.log.calls.clear();
        m.menuChangeWindow_Click(1);
        m.menuChangeWindow_Click(3);
        // The stat viewer comes up maximized, the others at their normal size.
        QCOMPARE(s.log.calls, (QStringList{"show team", "show maximized viewer"}));
    }

    void openPlannerFileShowsThePlanner()
    {
        TestApp t;
        installPlannerSubsystem(t.app());
        Mainmenu &m = t.app().mainmenu();
        m.mnuOpenPlanner->userClick();
        frmPlanner *planner = ChildWindow::live<frmPlanner>(t.app());
        QVERIFY(planner);
        QVERIFY(ChildWindow::frameOf(planner)->isVisibleTo(&m));
        QCOMPARE(planner->cmbType.ListIndex(), 0);
        QCOMPARE(m.lblForm->Caption(), QStringLiteral("Planner"));
        // The planner item shows the same window again.
        m.mnuPlanner->userClick();
        QCOMPARE(ChildWindow::live<frmPlanner>(t.app()), planner);
    }

private:
    static void writeBytesTo(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
};

#include "testmain.h"
BRINDLE_TEST(TestMainmenu)
#include "tst_mainmenu.moc"
