#include "team/teamrecord.h"

#include "platform/numtext.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

bool TeamRecord::counts(const GameListEntry &game)
{
    if (game.gameType().toUpper().contains(QLatin1String("FORFEIT")))
        return true;
    double carries = 0;
    for (int k = 0; k <= 3; ++k)
        carries += game.value(GameListEntry::FirstTotalField + k);
    return carries > 0 || game.value(5) + game.value(6) > 0;
}

TeamRecord TeamRecord::of(const QVector<GameListEntry> &games)
{
    TeamRecord record;
    for (const GameListEntry &game : games) {
        if (!counts(game))
            continue;
        const double own = game.value(5);
        const double opp = game.value(6);
        if (own > opp)
            ++record.wins;
        else if (own < opp)
            ++record.losses;
        else
            ++record.ties;
        record.pointsFor += own;
        record.pointsAgainst += opp;
    }
    return record;
}

QString TeamRecord::labelText(int label) const
{
    switch (label) {
    case 1: return NumText::Str(wins);
    case 2: return NumText::CStr(losses);
    case 3: return NumText::CStr(ties);
    case 4: return NumText::Str(pointsFor);
    case 5: return NumText::Str(pointsAgainst);
    default: return QString();
    }
}

std::optional<TeamRecord> CountTeamRecord(const QString &path)
{
    GameList list;
    if (!GameListFile(path).read(list) || list.cutShort)
        return std::nullopt;
    return TeamRecord::of(list.entries);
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
    SetGeneralStatusLine(app, QStringLiteral(" <alt><X> to exit form. <tab> or <shift><tab> to move. <shift><alt><?> help"));
}
