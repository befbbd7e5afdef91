/*
 * Checks that controls in the shell's windows can be looked up by name. One test opens a window
 * per row and expects no control without a name; the other compares a few looked-up names with the
 * control objects themselves. The first catches missing names, the second catches names put on the
 * wrong control.
 */
#include "findcontrol.h"
#include "testapp.h"

#include "shell/frmabout.h"
#include "shell/frmcalc.h"
#include "shell/frmcmndlg.h"
#include "shell/frmdefault.h"
#include "shell/frmstatus.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/message.h"
#include "shell/shellstate.h"

#include <QAction>
#include <QTest>

// Every control of the shell's windows is found by the name the program gives it.
class TestControlNames : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window with the start panel") << QStringLiteral("frmAbout");
        QTest::newRow("calculator") << QStringLiteral("frmCalc");
        QTest::newRow("file dialog") << QStringLiteral("frmCmnDlg");
        QTest::newRow("text editor") << QStringLiteral("frmDefault");
        QTest::newRow("progress box") << QStringLiteral("frmStatus");
        QTest::newRow("permissions window") << QStringLiteral("frmVista");
        QTest::newRow("long text") << QStringLiteral("Message");
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        TestApp t;
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        QWidget *w = nullptr;
        if (window == QLatin1String("frmAbout")) {
            t.app().record<ShellState>().ProgramVersion = QStringLiteral("5.0g");
            // The start panel appears inside the main window, so it is opened through the menu and
            // the main window is searched, covering the controls of both in one row.
            provideStartPanel(t.app());
            t.app().mainmenu().menuAbout_Click();
            QVERIFY(t.app().existing<frmAbout>());
            w = &t.app().mainmenu();
        } else if (window == QLatin1String("frmCalc")) {
            w = &t.app().window<frmCalc>();
        } else if (window == QLatin1String("frmCmnDlg")) {
            w = &t.app().window<frmCmnDlg>();
        } else if (window == QLatin1String("frmDefault")) {
            w = &t.app().window<frmDefault>();
        } else if (window == QLatin1String("frmStatus")) {
            w = &t.app().window<frmStatus>();
        } else if (window == QLatin1String("frmVista")) {
            w = &t.app().window<frmVista>();
        } else {
            // Any name not matched above ends up here, so a new row needs its own branch or it
            // would test the long text window again.
            w = &t.app().window<Message>();
        }
        const QStringList unnamed = unnamedControls(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void knownNames()
    {
        TestApp t;
        Mainmenu &m = t.app().mainmenu();
        // An index in parentheses belongs to the name: "GroupEdit3D1(4)" must lead to element 4 of
        // that array, not to its fifth place in some other order.
        const std::pair<const char *, QWidget *> known[] = {
            {"Picture1", m.Picture1->widget()},
            {"GroupPushForm(0)", m.GroupPushForm[0]->widget()},
            {"GroupEdit3D1(4)", m.GroupEdit3D1[4]->widget()},
            {"Help3D1", m.Help3D1->widget()},
        };
        // Pointers are compared, so a different control carrying the right name fails too; the
        // name serves as the failure message.
        for (const auto &[name, widget] : known)
            QVERIFY2(findControl(&m, QLatin1String(name)) == widget, name);
        // Menu entries are QAction objects, not widgets, so they are looked up with findChild
        // instead of findControl.
        QCOMPARE(m.findChild<QAction *>(QStringLiteral("menuExit")), m.menuExit->action());
        QCOMPARE(m.findChild<QAction *>(QStringLiteral("menuLineup(10)")), m.menuLineup[10]->action());

        frmCalc &calc = t.app().window<frmCalc>();
        QCOMPARE(findControl(&calc, QStringLiteral("cmdNumber(7)")), calc.cmdNumber[7]->widget());
        QCOMPARE(findControl(&calc, QStringLiteral("lblReadout")), calc.lblReadout.widget());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestControlNames)
#include "tst_controlnames.moc"
