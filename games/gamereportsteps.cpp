#include "games/gamereportsteps.h"

#include "games/frmgames.h"
#include "games/liveworksheetport.h"
#include "platform/prompts.h"
#include "shell/app.h"

bool endLiveScoringFirst(App &app, frmGames &games)
{
    LiveWorksheetPort &worksheet = LiveWorksheet(app);
    if (!games.gameModeScoring() && !worksheet.isOpen())
        return true;
    if (worksheet.isMinimized())
        worksheet.restore();
    if (app.prompts().msgBox(QStringLiteral("OK to end Live Scoring?"), Mb::OKCancel, QStringLiteral("End Live Scoring"))
        != Answer::OK)
        return false;
    worksheet.close();
    if (games.gameModeScoring())
        games.GrpGameMode.setValue(false);
    return !games.gameModeScoring() && !worksheet.isOpen();
}
