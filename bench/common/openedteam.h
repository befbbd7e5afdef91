#pragma once

// For the benches that drive the program's windows (built with the test support's App): a
// generated team written into the fixture's data folder and opened as the user opens it, its
// team window shown. The launch folder is the fixture's, and the team's user stat names are
// written so that its windows open without a word about them. False, said on stderr when the
// team could not be written, when the team window did not open.
#include "bench/common/teamgenerator.h"
#include "shell/shellstate.h"
#include "team/openteam.h"
#include "team/teamfiles.h"
#include "testapp.h"

#include <QFile>
#include <cstdio>

inline bool OpenGeneratedTeam(TestApp &t, TeamGenerator &generator, const char *bench)
{
    App &app = t.app();
    QString launch = t.launchFolder();
    launch.chop(1);
    app.record<ShellState>().LaunchFolder = launch;
    if (!generator.write(t.dataFolder())) {
        std::fprintf(stderr, "%s: %s\n", bench, qPrintable(generator.errorString()));
        return false;
    }
    QFile def(t.dataFolder() + QStringLiteral("bench.def"));
    if (!def.open(QIODevice::WriteOnly))
        return false;
    for (int k = 0; k < 22; ++k)
        def.write(k == 0 ? "Weather\r\n" : "User Def\r\n");
    def.close();
    QString name = generator.teamFileName(), folder = t.dataFolder();
    OpenTeamFile(app, name, folder);
    return LiveTeamWindow(app) != nullptr;
}
