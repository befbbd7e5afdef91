/*
 * Turns a game list file into a tally and its caption texts. CountTeamRecord reads the entries,
 * of() passes each through counts() and sums the accepted ones, and labelText() formats one figure
 * of the result. Cells 5 (own score) and 6 (opponent's) serve both the counting test and the
 * tally.
 */
#include "team/teamrecord.h"

#include "platform/numtext.h"

bool TeamRecord::counts(const GameListEntry &game)
{
    // A deleted game stays in the list to keep the later games' numbers, but was not played.
    if (game.isDeleted())
        return false;
    // Tested ahead of the totals, so a forfeit entered 0 to 0 without carries still counts, and
    // of() makes it a tie.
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
