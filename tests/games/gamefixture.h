#pragma once

// The sample team opened as the user opens it, and the game window on it: the start of the
// game window's tests.

#include "games/frmgames.h"
#include "platform/prompts.h"
#include "shell/ports.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>

class GameFixture {
public:
    // The samples (team "Riverside Hawks", 8 players with "Opponents", 3 games) copied into
    // the data folder and opened; the game window is not loaded yet.
    GameFixture()
    {
        installTeamSubsystem(t.app());
        installGameSubsystem(t.app());
        QString launch = t.launchFolder();
        launch.chop(1);
        t.app().record<ShellState>().LaunchFolder = launch;
        const QString samples = QStringLiteral(SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            t.copyFixture(samples + name);
        QString name = QStringLiteral("sample.tm"), folder = t.dataFolder();
        OpenTeamFile(t.app(), name, folder);
        if (!LiveTeamWindow(t.app()))
            qFatal("the sample team did not open");
    }

    TeamState &team() { return t.app().record<TeamState>(); }
    QString path(const QString &name) const { return t.dataFolder() + name; }

    // Loads the game window as the team window's Game button does. Without a .def file
    // the window says it made one; that message is answered here.
    frmGames &openGames()
    {
        if (!QFile::exists(path(QStringLiteral("sample.def"))))
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
        t.app().service<GameWindowPort>()->showWindow();
        frmGames *w = LiveGameWindow(t.app());
        if (!w)
            qFatal("the game window did not open");
        return *w;
    }

    TestApp t;
};
