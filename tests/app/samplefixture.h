#pragma once

#include "games/frmgames.h"
#include "games/gamereports.h"
#include "live/liveservice.h"
#include "reports/frmlistbox.h"
#include "reports/reportsservice.h"
#include "team/teamfiles.h"
#include "testapp.h"

#include <QDir>

// The sample team copied into a fresh App's data folder, and every question answered as it comes.
inline void openSample(TestApp &t)
{
    const QString samples = QStringLiteral(SAMPLES_DIR "/");
    for (const QString &name : QDir(samples).entryList(QDir::Files))
        t.copyFixture(samples + name);
    t.prompts().setLenient(true);
}
