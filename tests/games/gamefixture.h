#pragma once

// The sample team opened as the user opens it, and the game window on it: the start of the
// game window's tests.

#include "games/frmgames.h"
#include "games/gamereports.h"
#include "live/liveservice.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class GameFixture {
public:
    // The samples (team "Riverside Hawks", 8 players with "Opponents", 3 games) copied into
    // the data folder and opened; the game window is not loaded yet.
    GameFixture() : GameFixture(QString()) {}
    // The same in `folder` (ending in "/", made empty first) in place of the data folder: for
    // tests that compare the files of several fixtures, since a game save writes the team's
    // folder into the players' files.
    explicit GameFixture(const QString &folder) : m_folder(folder.isEmpty() ? t.dataFolder() : folder)
    {
        QString launch = t.launchFolder();
        launch.chop(1);
        t.app().record<ShellState>().LaunchFolder = launch;
        if (m_folder != t.dataFolder() && (!QDir(m_folder).removeRecursively() || !QDir().mkpath(m_folder)))
            qFatal("cannot empty %s", qPrintable(m_folder));
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files)) {
            QFile::copy(samples + name, path(name));
            QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        }
        QString name = QStringLiteral("sample.tm"), teamFolder = m_folder;
        OpenTeamFile(t.app(), name, teamFolder);
        if (!LiveTeamWindow(t.app()))
            qFatal("the sample team did not open");
    }

    TeamState &team() { return t.app().record<TeamState>(); }
    // The team's folder, ending in "/".
    const QString &folder() const { return m_folder; }
    QString path(const QString &name) const { return m_folder + name; }

    // Loads the game window as the team window's Game button does. Without a .def file
    // the window says it made one; that message is answered here.
    frmGames &openGames()
    {
        if (!QFile::exists(path(QStringLiteral("sample.def"))))
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
        t.app().service<GameWindowPort>()->show();
        frmGames *w = LiveGameWindow(t.app());
        if (!w)
            qFatal("the game window did not open");
        return *w;
    }

    TestApp t;

private:
    QString m_folder;
};

// The sample team's game list file, in the data folder.
inline const QString GameFile = QStringLiteral("sample.gam");

// Writes `bytes` as the whole file; a failed write ends the test run.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The file's lines without their CR LF.
inline QStringList linesOf(const QString &path)
{
    QStringList lines = QString::fromLatin1(readBytes(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The list's items, in list order.
inline QStringList items(const ListBox &list)
{
    QStringList texts;
    for (int k = 0; k < list.ListCount(); ++k)
        texts << list.List(k);
    return texts;
}

// The box's items, in list order.
inline QStringList items(const ComboBox &box)
{
    QStringList texts;
    for (int k = 0; k < box.ListCount(); ++k)
        texts << box.List(k);
    return texts;
}

// The names of the files in the folder, sorted by name.
inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The game list file's lines without their CR LF.
inline QStringList storedLines(GameFixture &f)
{
    return linesOf(f.path(GameFile));
}

// Replaces the game list file with these lines, each ended by CR LF.
inline void writeStoredLines(GameFixture &f, const QStringList &lines)
{
    QFile file(f.path(GameFile));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the game list");
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
}

// Header field n of stored game `game` set to `value`.
inline void setStoredField(GameFixture &f, int game, int n, const QString &value)
{
    QStringList lines = storedLines(f);
    QStringList fields = lines[(game - 1) * 3].split(QLatin1Char('|'));
    fields[n - 1] = value;
    lines[(game - 1) * 3] = fields.join(QLatin1Char('|'));
    writeStoredLines(f, lines);
}

// The path of a game list among the test data, by its file name.
inline QString gameListFixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/games/") + name;
}

// That game list copied over the sample's.
inline void useGameList(GameFixture &f, const QString &name)
{
    f.t.copyFixture(gameListFixture(name), GameFile);
}

// The game window shown in an active 1280 x 800 main window, against Lakeview, nothing pending.
inline frmGames &openShown(GameFixture &f)
{
    frmGames &w = f.openGames();
    Mainmenu &main = f.t.app().mainmenu();
    main.resize(twipsToPixels(19200), twipsToPixels(12000));
    // A window activated while the frame is being shown presses its window button, whose
    // handler lets pending events run in the middle of the showing; with the game button down
    // and the team window out of the way nothing is pressed.
    main.GroupPushForm[Mainmenu::Game]->setValueQuiet(true);
    if (frmTeamsOpen *team = LiveTeamWindow(f.t.app()))
        team->subWindow()->hide();
    main.show();
    w.subWindow()->show();
    main.mdiArea()->setActiveSubWindow(w.subWindow());
    if (!QTest::qWaitForWindowActive(&main))
        qFatal("the main window did not become active");
    w.txtTeam.setTextQuiet(QStringLiteral("Lakeview"));
    w.cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    w.lstGames.setTag(QString());
    f.team().flags.GameChangedFlag = QStringLiteral("n");
    f.team().flags.PlayerStatsChangedFlag = QStringLiteral("n");
    return w;
}
