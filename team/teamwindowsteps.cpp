/*
 * Carries out two steps that tie file commands to what the user sees. CancelConfirmed polls for a
 * cancel click and asks about it; ComputeTeamRecord finds the game list, has it counted and puts
 * the figures in the team window's labels, if that window exists.
 */
#include "team/teamwindowsteps.h"

#include "platform/filenames.h"
#include "platform/prompts.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "team/frmteamsopen.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"

#include <QCoreApplication>

bool CancelConfirmed(App &app)
{
    QCoreApplication::processEvents();
    if (!CancelRequested(app))
        return false;
    const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel Backup"), Mb::YesNo);
    // Cleared after either answer; left standing after a No, the request would bring the question
    // up again at the next call.
    ClearCancelRequest(app);
    return answer == Answer::Yes;
}

void ComputeTeamRecord(App &app)
{
    SetGeneralStatusLine(app, QStringLiteral("Calculating team record.."));
    const TeamState &team = app.record<TeamState>();
    // No folder is never the current folder, and a name from the settings stays in its folder.
    const QString path = team.DataFolder.isEmpty() || !FileNames::isPlainFileName(team.GamesFileName)
                             ? QString()
                             : FileNames::find(team.DataFolder, team.GamesFileName);
    const std::optional<TeamRecord> record = path.isEmpty() ? std::nullopt : CountTeamRecord(path);
    if (record) {
        if (frmTeamsOpen *window = app.existing<frmTeamsOpen>()) {
            for (int label : {4, 5, 1, 2, 3}) {
                if (Label *caption = window->lblTeamStats[size_t(label)].get())
                    caption->setCaption(record->labelText(label));
            }
        }
    }
    // Reached on failure too, so the "Calculating" text never stays behind.
    SetGeneralStatusLine(app, QStringLiteral(" <alt><X> to exit form. <tab> or <shift><tab> to move. <shift><alt><?> help"));
}
