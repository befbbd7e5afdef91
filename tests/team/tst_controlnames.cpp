/*
 * Opens the team window, and then the roster, the replace dialog or the phone dialler on top of
 * it, and asks unnamedControls for any control without a name. The second test goes the other way,
 * from a name to the very widget the window holds. Both start by loading a team of one player.
 */
#include "findcontrol.h"
#include "teamfixture.h"

#include "team/dialer.h"
#include "team/frmconfirmreplace.h"
#include "team/frmroster.h"

// Every control of the team's windows is found by the name the program gives it.
class TestControlNames : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("team window") << QStringLiteral("frmTeamsOpen");
        QTest::newRow("roster dialog") << QStringLiteral("frmRoster");
        QTest::newRow("replace dialog") << QStringLiteral("frmConfirmReplace");
        QTest::newRow("phone dialer") << QStringLiteral("DIALER");
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        TestApp t;
        shell(t).LaunchFolder = t.launchFolder();
        frmTeamsOpen &team = putLions(t, {PlayerLine(QStringLiteral("Alpha Able"), QStringLiteral("1"))});
        // The team window is the default when no name below matches, so a new row in the table
        // needs its own branch here or the team window is checked in its place.
        QWidget *w = &team;
        if (window == QLatin1String("frmRoster"))
            w = &t.app().window<frmRoster>();
        else if (window == QLatin1String("frmConfirmReplace"))
            w = &t.app().window<frmConfirmReplace>();
        else if (window == QLatin1String("DIALER"))
            w = DIALER::OpenDialer(t.app(), QStringLiteral("wk 555-0142"));
        QVERIFY(w);
        const QStringList unnamed = unnamedControls(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void knownNames()
    {
        TestApp t;
        frmTeamsOpen &w = putLions(t, {PlayerLine(QStringLiteral("Alpha Able"), QStringLiteral("1"))});
        const std::pair<const char *, QWidget *> known[] = {
            {"txtName", w.txtName.widget()},         {"lstPlayers", w.lstPlayers.widget()},
            {"StatGrid", &w.StatGrid},               {"lblTeam(14)", w.lblTeam[14]->widget()},
            {"Panel3D4(7)", w.Panel3D4[7]->widget()}, {"cmdHelpNext(3)", w.cmdHelpNext[3]->widget()},
            {"imgTab(5)", w.imgTab[5]->widget()},    {"cmdCareer", w.cmdCareer->widget()},
        };
        // Compares addresses, so another control that carries the same name does not pass; the
        // name doubles as the failure message.
        for (const auto &[name, widget] : known)
            QVERIFY2(findControl(&w, QLatin1String(name)) == widget, name);
        // An element not made has no name to be found by.
        QVERIFY(!w.imgTab[4]);
        QVERIFY(!findControl(&w, QStringLiteral("imgTab(4)")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestControlNames)
#include "tst_controlnames.moc"
