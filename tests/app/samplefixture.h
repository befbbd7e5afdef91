#pragma once

#include "games/frmgames.h"
#include "games/gamereports.h"
#include "live/liveservice.h"
#include "reports/frmlistbox.h"
#include "reports/reportsservice.h"
#include "team/teamfiles.h"
#include "testapp.h"

#include <QDir>

// The program's subsystems up to the viewers in a fresh App, the sample team copied into its
// data folder, and every question answered as it comes.
inline void openSample(TestApp &t)
{
    installTeamSubsystem(t.app());
    installGameSubsystem(t.app());
    installLiveSubsystem(t.app());
    installReportSubsystem(t.app());
    installViewerSubsystem(t.app());
    installGameReportsSubsystem(t.app());
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        t.copyFixture(samples + name);
    t.prompts().setLenient(true);
}
