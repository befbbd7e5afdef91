#pragma once

// The sample team with its game window, and the live worksheet opened on a game through the
// game mode, as the user opens it: the start of the worksheet's tests.

#include "../games/gamefixture.h"
#include "live/frmlivegame.h"
#include "live/liveservice.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"

class LiveFixture {
public:
    LiveFixture()
    {
        games = &f.openGames();
        games->mnuShowNumber->setChecked(true);
    }

    // Game `game` chosen in the game list and its worksheet opened by the game mode.
    frmLiveGame &open(int game = 1)
    {
        games->lstGames.setListIndexQuiet(-1);
        games->lstGames.setListIndex(game - 1);
        games->GrpGameMode.setValue(true);
        frmLiveGame *w = worksheet();
        if (!w)
            qFatal("the worksheet did not open");
        return *w;
    }
    frmLiveGame *worksheet() { return f.t.app().existing<frmLiveGame>(); }
    // The worksheet closed as the user closes it (its window's close box).
    void closeWorksheet()
    {
        if (frmLiveGame *w = worksheet())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString path(const QString &name) const { return f.path(name); }
    ScriptedPrompts &prompts() { return f.t.prompts(); }

    GameFixture f;
    frmGames *games = nullptr;
};

inline QStringList gridRow(frmLiveGame &w, int row)
{
    QStringList cells;
    const GridModel &grid = w.GridEvents->model();
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.textMatrix(row, c);
    return cells;
}
