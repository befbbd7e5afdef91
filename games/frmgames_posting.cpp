// Posting a stat-log line: the line is read, then each player it credits is selected in the
// line-up as a user would select him, his cells are changed and his line is stored.

#include "games/frmgames.h"
#include "games/playline.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "shell/app.h"
#include "team/frmteamsopen.h"
#include "team/saveteam.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

namespace {

const QString Pending = QStringLiteral("Y");

QStringList entriesOf(const ListBox &list)
{
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries << list.List(i);
    return entries;
}

} // namespace

void frmGames::PostPlayLine(QString &line, int mode)
{
    const PlayLine parsed = PlayLine::parse(line, mode);
    for (const QString &error : parsed.errors)
        m_app.prompts().msgBox(error, Mb::OK | Mb::Information);
    if (parsed.skip)
        return;

    const bool hasPlay = !parsed.playName.isEmpty();
    bool addedOne = false;
    GamePlayerName = parsed.player;

    if (mode == PlayLine::ClearOpponents) {
        const PostLookup found = postLookup(mode, hasPlay, line, addedOne);
        if (found == PostLookup::Stop)
            return;
        if (found == PostLookup::Selected) {
            m_app.prompts().msgBox(QStringLiteral("Updating Opponents Stats") + parsed.playName + QStringLiteral(" ( ") +
                                       GamePlayerName + QStringLiteral(" )"),
                                   Mb::OK | Mb::Information);
            for (auto &cell : lblAtbats)
                cell->setCaption(QStringLiteral("0"));
        } else {
            m_app.prompts().msgBox(QStringLiteral("If you want to track the total stats for your Opponents\r"
                                                  "you must add the player ( Opponents ) to your team form"),
                                   Mb::OK | Mb::Information);
        }
    }

    PostContext context;
    for (const auto &name : lblUserDef)
        context.userStatNames << name->Caption();
    const PlayCredits credits = PlayCreditTable::creditsFor(parsed, mode, context);
    for (qsizetype i = parsed.errors.size(); i < credits.errors.size(); ++i)
        m_app.prompts().msgBox(credits.errors.at(i), Mb::OK | Mb::Information);

    for (const CreditStep &step : credits.steps) {
        GamePlayerName = step.name;
        const PostLookup found = postLookup(mode, hasPlay, line, addedOne);
        if (found == PostLookup::Stop)
            return;
        if (found != PostLookup::Selected)
            continue;
        for (const CellChange &change : step.changes) {
            if (change.cell < 0 || change.cell >= int(lblAtbats.size()))
                continue;
            Label &cell = *lblAtbats[size_t(change.cell)];
            if (const auto caption = change.applied(cell.Caption()))
                cell.setCaption(*caption);
        }
        if (step.saveAfter && m_team.flags.PlayerStatsChangedFlag == Pending)
            cmdSaveGame.setValue(true);
    }

    if (m_team.flags.PlayerStatsChangedFlag == Pending)
        cmdSaveGame.setValue(true);
}

frmGames::PostLookup frmGames::postLookup(int mode, bool lineHasPlay, const QString &rest, bool &addedOne)
{
    for (;;) {
        const QString name = GamePlayerName;
        const int inLineup = PlayLine::findEntry(entriesOf(lstOrder), name);
        if (inLineup >= 0) {
            lstOrder.setListIndex(inLineup);
            cmdlstOrder.setValue(true);
            return PostLookup::Selected;
        }
        const int addable = PlayLine::findEntry(entriesOf(lstAddPlayers), name);
        if (addable >= 0) {
            lstAddPlayers.setListIndex(addable);
            cmdAutoAddPlayer.setValue(true);
            return PostLookup::Selected;
        }

        const bool mayAsk = !name.trimmed().isEmpty() && !addedOne && mode != PlayLine::PlayRecord;
        if (mayAsk) {
            if (PostLineResult == 1)
                return PostLookup::Stop;
            const int answer = m_app.prompts().msgBox(QStringLiteral("Player ") + name +
                                                          QStringLiteral(" was not found on the team. \r\r"
                                                                         "Do you want to add the player now?"),
                                                      Mb::YesNoCancel, QStringLiteral("Player Not Found"));
            if (answer == Answer::Cancel) {
                PostLineResult = 1;
                return PostLookup::Stop;
            }
            if (answer == Answer::Yes) {
                if (postAddPlayer())
                    addedOne = true;
                continue;
            }
            PostLineResult = 2;
        }
        if (!name.isEmpty() && !lineHasPlay)
            m_app.prompts().msgBox(QStringLiteral("Could not find the player: ") + name +
                                       QStringLiteral(" in the current game.\rNo data was recorded for: ") + rest,
                                   Mb::OK | Mb::Information);
        return PostLookup::NotSelected;
    }
}

bool frmGames::postAddPlayer()
{
    frmTeamsOpen *team = LiveTeamWindow(m_app);
    QString name = GamePlayerName, number;
    PlayLine::splitUniformNumber(name, number);
    // The roster and its files keep "|", "~" and "," as separators.
    name = PlayLine::cleanAddedName(name);
    if (PlayLine::cleanAddedName(number) != number.trimmed())
        number.clear();
    if (!team || name.isEmpty()) {
        // Nothing that could be stored: asking again would only loop.
        PostLineResult = 2;
        GamePlayerName = QString();
        return false;
    }
    GamePlayerName = name;

    team->enterNewPlayer(name, number);
    SavePlayerRecord(m_app);
    if (m_team.flags.PlayerEditedFlag == Pending)
        return false;
    SaveTeamFile(m_app);
    lstAddPlayers.AddItem(name);
    return true;
}
