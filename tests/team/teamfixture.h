#pragma once

// What the team tests share: a fixture team put into the team window as the opening leaves
// it, the fixture teams on disk opened as File > Open Team opens them, the window shown in
// the main window, and the controls and files the tests look at.

#include "platform/twips.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/ports.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamcommands.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>
#include <QTest>

inline TeamState &team(TestApp &t)
{
    return t.app().record<TeamState>();
}

inline ShellState &shell(TestApp &t)
{
    return t.app().record<ShellState>();
}

// The game window opened on the open team, one without games (the window makes its game list
// and stat headings file and explains how games are entered), holding a player's stat edits it
// has not saved: its closing says "You must save player changes first" (answered here `refusals`
// times) and keeps it open, and the team with it, until the edits are given up (giveUpStatEdits).
inline void openGameHoldingStatEdits(TestApp &t, int refusals = 1)
{
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Creating a New Game file"));
    t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
    t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
    GameWindowPort &game = *t.app().service<GameWindowPort>();
    game.show();
    if (!game.isOpen())
        qFatal("the game window did not open");
    t.app().record<TeamState>().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
    for (int k = 0; k < refusals; ++k)
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
}

inline void giveUpStatEdits(TestApp &t)
{
    t.app().record<TeamState>().flags.PlayerStatsChangedFlag = QStringLiteral("N");
}

// --- a team put into the window ---

// One player's team line; what is not given stays empty.
struct PlayerLine {
    PlayerLine(const QString &name, const QString &key, const QString &address = {}, const QString &roster = {},
               const QString &current = {}, const QString &earlier = {})
        : name(name), key(key), address(address), roster(roster), current(current), earlier(earlier)
    {
    }
    QString name, key, address, roster, current, earlier;
};

// The window as the team opening loads it: the team's folder known, nothing read yet.
inline frmTeamsOpen &loadWindow(TestApp &t)
{
    team(t).DataFolder = t.dataFolder();
    shell(t).LaunchFolder = t.launchFolder();
    return t.app().window<frmTeamsOpen>();
}

// How far a fixture team goes through the opening besides its lines and the roster list.
struct LionsOpening {
    // The highest player file number the team has used.
    int highestNumber = 13;
    // The extra point values 1 and 2 in the header lines, the team's name, year and extra points
    // in the header boxes, and the player count in the record.
    bool header = false;
};

// The team "Lions" of 2026 (lions.tm) with these players from line 3 on, put into the arrays
// and the roster list as the opening puts them, without its files; the first player shown.
inline frmTeamsOpen &putLions(TestApp &t, const QList<PlayerLine> &players, const LionsOpening &opening = {})
{
    frmTeamsOpen &w = loadWindow(t);
    TeamState &st = team(t);
    TeamLines &lines = st.lines;
    lines.PlayerNames[1] = QStringLiteral("Lions");
    lines.setKey(1, QStringLiteral("2026"));
    if (opening.header) {
        lines.PlayerAddressInfo[1] = QStringLiteral("1");
        lines.PlayerAddressInfo[2] = QStringLiteral("2");
    }
    int line = 3;
    for (const PlayerLine &p : players) {
        lines.PlayerNames[line] = p.name;
        lines.setKey(line, p.key);
        lines.PlayerAddressInfo[line] = p.address;
        lines.PlayerRosterInfo[line] = p.roster;
        lines.CareerLines[1][line] = p.current;
        lines.CareerLines[2][line] = p.earlier;
        w.lstPlayers.AddItem(p.name);
        ++line;
    }
    lines.TeamLineCount = line - 1;
    lines.HighestPlayerNumber = opening.highestNumber;
    if (opening.header) {
        w.txtTeam.setText(QStringLiteral("Lions"));
        w.txtTeamYear.setText(QStringLiteral("2026"));
        w.txtInnings.setText(QStringLiteral("1"));
        w.txtInnings1.setText(QStringLiteral("2"));
        w.lblTeamStats[0]->setCaption(QStringLiteral(" %1").arg(players.size()));
    }
    // The header boxes mark the team changed; the opening leaves it unchanged.
    st.TeamFileName = QStringLiteral("lions.tm");
    st.TeamStem = QStringLiteral("lions");
    st.flags.TeamChangedFlag = QStringLiteral("N");
    st.flags.PlayerEditedFlag = QStringLiteral("n");
    st.teamOpen = true;
    if (!players.isEmpty())
        w.lstPlayers.setListIndex(0);
    return w;
}

// --- the fixture teams on disk ---

// lions.tm, three players with their career file lions.CAR, and empty.tm, a team without players.
inline const QString OpenTeamFixtures = QStringLiteral(TEST_DATA_DIR "/openteam/");

// The launch folder known, without its slash as start-up keeps it.
inline void startUp(TestApp &t)
{
    QString launch = t.launchFolder();
    launch.chop(1);
    shell(t).LaunchFolder = launch;
}

// Start-up, the file dialogs and the team folder at the data folder.
inline void startUpInDataFolder(TestApp &t)
{
    startUp(t);
    shell(t).session.StartupPath = t.dataFolder();
    team(t).DataFolder = t.dataFolder();
}

// Copies the fixture team (team file and career file) into `folder` under `name`; returns the
// team file's path.
inline QString placeLions(const QString &folder, const QString &name = QStringLiteral("lions.tm"))
{
    QDir().mkpath(folder);
    QFile::copy(OpenTeamFixtures + "lions.tm", folder + name);
    QFile::copy(OpenTeamFixtures + "lions.CAR", folder + "lions.CAR");
    return folder + name;
}

// Copies the team without players into `folder`.
inline void placeEmptyTeam(const QString &folder)
{
    QFile::copy(OpenTeamFixtures + "empty.tm", folder + "empty.tm");
}

// Opens as File > Open Team does: a bare name in the team folder. True when a team is open then.
inline bool openByName(TestApp &t, const QString &folder, const QString &name)
{
    team(t).TeamFileName = name;
    team(t).DataFolder = folder;
    OpenTeamFile(t.app(), team(t).TeamFileName, team(t).DataFolder);
    return TeamIsOpen(t.app());
}

// The team window, which the test needs open.
inline frmTeamsOpen &liveWindow(TestApp &t)
{
    frmTeamsOpen *w = LiveTeamWindow(t.app());
    if (!w)
        qFatal("no team window");
    return *w;
}

// The fixture team opened from the data folder under `name`, after start-up.
inline frmTeamsOpen &openLions(TestApp &t, const QString &name = QStringLiteral("lions.tm"))
{
    startUp(t);
    placeLions(t.dataFolder(), name);
    openByName(t, t.dataFolder(), name);
    return liveWindow(t);
}

// The sample team shipped in samples/ (eight players and three games) copied into the data folder.
inline void copySamples(TestApp &t)
{
    const QString samples = QStringLiteral(TEST_DATA_DIR "/../../../samples/");
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        t.copyFixture(samples + name);
}

// --- the window on screen, its controls ---

// Shows the main window with the team window active in it, so that the focus can move.
inline bool showWindow(TestApp &t, frmTeamsOpen &w,
                       QSize mainSize = QSize(twipsToPixels(12000), twipsToPixels(9000)))
{
    Mainmenu &main = t.app().mainmenu();
    main.resize(mainSize);
    main.show();
    w.subWindow()->show();
    main.mdiArea()->setActiveSubWindow(w.subWindow());
    return QTest::qWaitForWindowActive(&main);
}

// Runs the deletes a closed window left behind.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The roster list's names, in list order.
inline QStringList roster(const frmTeamsOpen &w)
{
    QStringList names;
    for (int i = 0; i < w.lstPlayers.ListCount(); ++i)
        names << w.lstPlayers.List(i);
    return names;
}

// A control of the team window or of the main window's window buttons, by its name; the
// category boxes are txtBats0 and txtBats1, the assistant's Next button is Next.
inline Control &controlNamed(TestApp &t, frmTeamsOpen &w, const QString &name)
{
    Mainmenu &main = t.app().mainmenu();
    const std::pair<const char *, Control *> named[] = {
        {"Next", w.cmdHelpNext[1].get()},
        {"txtTeam", &w.txtTeam},
        {"txtTeamYear", &w.txtTeamYear},
        {"txtInnings", &w.txtInnings},
        {"txtInnings1", &w.txtInnings1},
        {"txtName", &w.txtName},
        {"txtNumber", &w.txtNumber},
        {"txtAddress", &w.txtAddress},
        {"txtCity", &w.txtCity},
        {"txtState", &w.txtState},
        {"txtZip", &w.txtZip},
        {"txtPhone", &w.txtPhone},
        {"txtAge", &w.txtAge},
        {"txtDoB", &w.txtDoB},
        {"txtHeight", &w.txtHeight},
        {"txtGrade", &w.txtGrade},
        {"txtNotes", &w.txtNotes},
        {"txtBats0", w.txtBats[0].get()},
        {"txtBats1", w.txtBats[1].get()},
        {"PanelPosition", &w.PanelPosition},
        {"cmbPosition", &w.cmbPosition},
        {"lstPlayers", &w.lstPlayers},
        {"cmdAddPlayer", &w.cmdAddPlayer},
        {"cmdSavePlayer", &w.cmdSavePlayer},
        {"cmdDeletePlayer", &w.cmdDeletePlayer},
        {"cmdRoster", w.cmdRoster.get()},
        {"cmdStats", w.cmdStats.get()},
        {"cmdTeamStats", w.cmdTeamStats.get()},
        {"VScrollG", &w.VScrollG},
        {"cmdTeamClose", &w.cmdTeamClose},
        {"imgTab2", w.imgTab[2].get()},
        {"lblTeamStats0", w.lblTeamStats[0].get()},
        {"lblTeamStats1", w.lblTeamStats[1].get()},
        {"lblTeamStats5", w.lblTeamStats[5].get()},
        {"Team", main.GroupPushForm[Mainmenu::Team].get()},
        {"Game", main.GroupPushForm[Mainmenu::Game].get()},
        {"Stats", main.GroupPushForm[Mainmenu::Stats].get()},
    };
    for (const auto &[n, c] : named)
        if (name == QLatin1String(n)) {
            if (!c)
                qFatal("control %s not made", n);
            return *c;
        }
    qFatal("no control %s", qPrintable(name));
}

// A text box of the team window by its name, as controlNamed names it.
inline TextBox &boxNamed(TestApp &t, frmTeamsOpen &w, const QString &name)
{
    TextBox *box = dynamic_cast<TextBox *>(&controlNamed(t, w, name));
    if (!box)
        qFatal("%s is no text box", qPrintable(name));
    return *box;
}

// --- files ---

// Writes `bytes` as the whole file; a failed write ends the test run.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The file's lines without their CR LF (Windows-1252 read as Latin-1); none for a missing file.
inline QStringList fileLines(const QString &path)
{
    QStringList lines = QString::fromLatin1(readBytes(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
