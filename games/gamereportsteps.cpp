#include "games/gamereportsteps.h"

#include "games/frmgames.h"
#include "games/liveworksheetport.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "shell/app.h"

bool endLiveScoringFirst(App &app, frmGames &games)
{
    LiveWorksheetPort &worksheet = LiveWorksheet(app);
    if (!games.gameModeScoring() && !worksheet.isOpen())
        return true;
    PassOver([&] {
        if (worksheet.isMinimized())
            worksheet.restore();
    });
    PassOver([&] { worksheet.show(); });
    if (app.prompts().msgBox(QStringLiteral("OK to end Live Scoring?"), Mb::OKCancel, QStringLiteral("End Live Scoring"))
        != Answer::OK)
        return false;
    PassOver([&] { games.GrpGameMode.setValue(false); });
    // Releasing the mode closes the worksheet; one open without the mode is closed here (one the
    // user kept open keeps the mode, and is not asked about twice).
    if (!games.gameModeScoring() && worksheet.isOpen())
        PassOver([&] { worksheet.close(); });
    return !games.gameModeScoring() && !worksheet.isOpen();
}
