#include "games/frmgames.h"
#include "games/playername.h"
#include "platform/numtext.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Two teams kept in one data folder, as a statistician keeps them: the sample team ("sample")
// and a copy of it under the name "career" whose user stat 6 (code 131) is headed "GAMES", the
// way a career team counts the games a season line stands for.
void copyTwoTeams(TestApp &t)
{
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    for (const QString &name : QDir(samples).entryList(QDir::Files)) {
        t.copyFixture(samples + name);
        const QString copy = QStringLiteral("career") + name.mid(name.indexOf(QLatin1Char('.')));
        t.copyFixture(samples + name, copy);
    }
    QStringList def = QString::fromLatin1(readBytes(t.dataFolder() + "career.def")).split(QStringLiteral("\r\n"));
    def[7] = QStringLiteral("GAMES");
    writeFile(t.dataFolder() + "career.def", def.join(QStringLiteral("\r\n")).toLatin1());
    t.app().record<ShellState>().session.PromptPlayerSave = QStringLiteral("0");
}

// File > Open Team on `stem`.tm; the team window it opened.
frmTeamsOpen &openTeam(TestApp &t, const QString &stem)
{
    t.prompts().answerOpen(t.dataFolder() + stem + QStringLiteral(".tm"));
    t.app().mainmenu().menuOpenFile->userClick();
    frmTeamsOpen *w = LiveTeamWindow(t.app());
    if (!w || t.app().record<TeamState>().TeamFileName != stem + QStringLiteral(".tm"))
        qFatal("%s did not open", qPrintable(stem));
    return *w;
}

void closeTeam(TestApp &t)
{
    t.app().mainmenu().menuClose->userClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (TeamIsOpen(t.app()))
        qFatal("the team did not close");
}

// The team window's Game button, game 1, its first player (Marcus Bell) with 2 in his user stat
// 6, and Save Game: the games count of his current-season row.
double seasonGamesAfterSaving(TestApp &t, frmTeamsOpen &team)
{
    team.cmdNewGame->userClick();
    frmGames *w = LiveGameWindow(t.app());
    if (!w)
        qFatal("the game window did not open");
    w->lstGames.setListIndex(0);
    w->lstOrder.setListIndex(0);
    if (w->GamePlayerName != QLatin1String("Marcus Bell"))
        qFatal("Marcus Bell is not shown");
    w->lblAtbats[131]->setCaption(QStringLiteral("2"));
    t.app().record<TeamState>().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
    w->SaveGame();
    const TeamLines &lines = t.app().record<TeamState>().lines;
    const QStringList row = lines.CareerLines[1].value(RosterLineOfKey(lines, QStringLiteral("1"))).split('\t');
    w->cmdReturn.userClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return row.size() > 1 ? NumText::Val(row[1]) : -1;
}

} // namespace

// One session that opens first one team of a data folder and then another.
class TestTeamSwitch : public QObject {
    Q_OBJECT
private slots:
    // The games count of a season row follows the headings of the team the game belongs to: the
    // career team counts 2 games for its line of 2 under "GAMES", the other team's "Holding" of 2
    // counts one game, whichever team was worked on first in the session.
    void seasonGamesFollowTheOpenTeamsUserStats_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("firstGames");
        QTest::addColumn<double>("secondGames");
        QTest::newRow("career team, then the other") << "career" << "sample" << 4.0 << 3.0;
        QTest::newRow("other team, then the career team") << "sample" << "career" << 3.0 << 4.0;
    }
    void seasonGamesFollowTheOpenTeamsUserStats()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, firstGames);
        QFETCH(double, secondGames);
        TestApp t;
        copyTwoTeams(t);
        t.prompts().setLenient(true);

        QCOMPARE(seasonGamesAfterSaving(t, openTeam(t, first)), firstGames);
        closeTeam(t);
        QCOMPARE(seasonGamesAfterSaving(t, openTeam(t, second)), secondGames);
        closeTeam(t);
        QCOMPARE(seasonGamesAfterSaving(t, openTeam(t, first)), firstGames);
    }

    // A user stat renamed "GAMES" in the game window counts the games from the next save on,
    // though a save before the rename already counted them under the old name.
    void renamedUserStatCountsFromTheNextSave()
    {
        TestApp t;
        copyTwoTeams(t);
        t.prompts().setLenient(true);
        frmTeamsOpen &team = openTeam(t, QStringLiteral("sample"));
        QCOMPARE(seasonGamesAfterSaving(t, team), 3.0);

        team.cmdNewGame->userClick();
        frmGames &w = *LiveGameWindow(t.app());
        w.lstGames.setListIndex(0);
        w.lstOrder.setListIndex(0);
        w.imgToolbar_Click(4);
        w.lblUserDef_Click(6);
        TextBox &box = *w.txtAtBats[4];
        box.userKey(Qt::Key_A, Qt::ControlModifier);
        box.userType(QStringLiteral("GAMES"));
        box.userKey(Qt::Key_Return);
        QCOMPARE(w.lblUserDef[6]->Caption(), QStringLiteral("GAMES"));
        w.cmdReturn.userClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(seasonGamesAfterSaving(t, team), 4.0);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamSwitch)
#include "tst_teamswitch.moc"
