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
    const QString question = QStringLiteral("OK to end Live Scoring?");
    if (app.prompts().msgBox(question, Mb::OKCancel, QStringLiteral("End Live Scoring")) != Answer::OK)
        return false;
    worksheet.close();
    if (games.gameModeScoring())
        games.GrpGameMode.setValue(false);
    return !games.gameModeScoring() && !worksheet.isOpen();
}

void focusSaveButton(frmGames &games)
{
    Control &save = games.cmdSaveGame;
    if (save.Visible() && save.Enabled() && save.widget()->isVisible() && save.widget()->isEnabled())
        save.SetFocus();
}
