#include "findcontrol.h"
#include "gamefixture.h"

#include <QAction>

// Every control of the game window is found by the name the program gives it.
class TestControlNames : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamed()
    {
        GameFixture f;
        frmGames &w = f.openGames();
        // The main window holds the team window and the game window.
        const QStringList unnamed = unnamedControls(&f.t.app().mainmenu());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

        const std::pair<const char *, QWidget *> known[] = {
            {"Picture1", w.Picture1.widget()},           {"cmdSaveGame", w.cmdSaveGame.widget()},
            {"lstGames", w.lstGames.widget()},           {"lblAtbats(0)", w.lblAtbats[0]->widget()},
            {"lblAtbats(3)", w.lblAtbats[3]->widget()},  {"lblAtbats(144)", w.lblAtbats[144]->widget()},
            {"txtRunsGiven(18)", w.txtRunsGiven[18]->widget()}, {"OptHomeAway(1)", w.OptHomeAway[1]->widget()},
            {"pctStat(6)", w.pctStat[6]->widget()},      {"Image5", w.Image5->widget()},
            {"cmdNimbulate", w.cmdNimbulate->widget()},
        };
        for (const auto &[name, widget] : known)
            QVERIFY2(findControl(&w, QLatin1String(name)) == widget, name);
        QVERIFY(!findControl(&w, QStringLiteral("lblAtbats(145)")));
        // Menu items carry their names on their actions.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuSaveGame")), w.mnuSaveGame->action());
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuGameType(9)")), w.mnuGameType[9]->action());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestControlNames)
#include "tst_controlnames.moc"
