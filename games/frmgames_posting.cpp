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

// The change flags hold this text while an edit is still unsaved; the posting code tests two of
// them, for the player's stats and for the roster edit.
const QString Pending = QStringLiteral("Y");

// Returns a copy in list order, so an index found in it fits the list box only until that list
// changes.
QStringList entriesOf(const ListBox &list)
{
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries << list.List(i);
    return entries;
}

} // namespace

// Works in two passes: every credited name is resolved first, then each step selects its player
// and changes his cells. Cells belong to whoever is selected, so no cell may change before
// postSelect has returned true.
void frmGames::PostPlayLine(QString &line, int mode)
{
    const PlayLine parsed = PlayLine::parse(line, mode);
    // Shown before the skip test, so a line that is skipped still reports what was wrong with it.
    for (const QString &error : parsed.errors)
        m_app.prompts().msgBox(error, Mb::OK | Mb::Information);
    if (parsed.skip)
        return;

    const bool hasPlay = !parsed.playName.isEmpty();
    // Shared by all lookups of this line: once one player has been added, further missing names
    // are not asked about.
    bool addedOne = false;

    if (mode == PlayLine::ClearOpponents) {
        QString entry = parsed.player;
        const PostLookup found = postResolve(entry, mode, hasPlay, line, addedOne);
        if (found == PostLookup::Stop)
            return;
        // Without the successful selection the zeros below would land in the cells of another
        // player.
        if (found == PostLookup::Found && postSelect(entry)) {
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
    // Starts past the parse errors already shown, taking credits.errors to begin with them: with 2
    // of those and 3 in all, only index 2 is shown.
    for (qsizetype i = parsed.errors.size(); i < credits.errors.size(); ++i)
        m_app.prompts().msgBox(credits.errors.at(i), Mb::OK | Mb::Information);

    // Everyone the line credits is found first: a Cancel then leaves the line as it was.
    QStringList entries;
    // Each step adds exactly one entry, blank when nobody was found, so that entries and
    // credits.steps share their indexes in the second pass.
    for (const CreditStep &step : credits.steps) {
        QString entry = step.name;
        // Such a step is looked up in both lists without a question or a message; a miss just
        // leaves it blank.
        if (step.teamPlayersOnly) {
            const int inLineup = PlayLine::findEntry(entriesOf(lstOrder), entry);
            const int addable = PlayLine::findEntry(entriesOf(lstAddPlayers), entry);
            entries << (inLineup >= 0 ? lstOrder.List(inLineup) : addable >= 0 ? lstAddPlayers.List(addable) : QString());
            continue;
        }
        const PostLookup found = postResolve(entry, mode, hasPlay, line, addedOne);
        if (found == PostLookup::Stop)
            return;
        entries << (found == PostLookup::Found ? entry : QString());
    }

    for (qsizetype i = 0; i < credits.steps.size(); ++i) {
        const CreditStep &step = credits.steps.at(i);
        if (entries.at(i).isEmpty() || !postSelect(entries.at(i)))
            continue;
        for (const CellChange &change : step.changes) {
            // A cell number outside the grid drops that one change; the step's other changes still
            // apply.
            if (change.cell < 0 || change.cell >= int(lblAtbats.size()))
                continue;
            Label &cell = *lblAtbats[size_t(change.cell)];
            // No value from applied means the cell keeps its caption.
            if (const auto caption = change.applied(cell.Caption()))
                cell.setCaption(*caption);
        }
        // Stores this player before the next step selects someone else. The flag is tested
        // because, with no player change pending, the button would go on to other work, such as
        // asking to save the game.
        if (step.saveAfter && m_team.flags.PlayerStatsChangedFlag == Pending)
            cmdSaveGame.setValue(true);
    }

    // Catches the last player's changes, and cleared opponent cells that no step has saved; a
    // successful save has already set the flag to N.
    if (m_team.flags.PlayerStatsChangedFlag == Pending)
        cmdSaveGame.setValue(true);
}

// Brings GamePlayerName back in line with the selected line-up entry; with nothing selected it
// stays as it is.
void frmGames::endPostingRun()
{
    if (lstOrder.ListIndex() >= 0)
        GamePlayerName = lstOrder.Text();
}

// Looks in the line-up, then among the addable players, and on success replaces name with the
// list's own text, which postSelect needs for its exact match. Stop is returned only for a fresh
// Cancel; PostLineResult is 1 after that and 2 after a refused or impossible add.
frmGames::PostLookup frmGames::postResolve(QString &name, int mode, bool lineHasPlay, const QString &rest,
                                           bool &addedOne)
{
    for (;;) {
        const int inLineup = PlayLine::findEntry(entriesOf(lstOrder), name);
        if (inLineup >= 0) {
            name = lstOrder.List(inLineup);
            return PostLookup::Found;
        }
        const int addable = PlayLine::findEntry(entriesOf(lstAddPlayers), name);
        if (addable >= 0) {
            name = lstAddPlayers.List(addable);
            return PostLookup::Found;
        }

        const bool mayAsk = !name.trimmed().isEmpty() && !addedOne && mode != PlayLine::PlayRecord;
        if (mayAsk) {
            // After a Cancel the missing are passed over unasked.
            if (PostLineResult == 1)
                return PostLookup::NotFound;
            const int answer = m_app.prompts().msgBox(QStringLiteral("Player ") + name +
                                                          QStringLiteral(" was not found on the team. \r\r"
                                                                         "Do you want to add the player now?"),
                                                      Mb::YesNoCancel, QStringLiteral("Player Not Found"));
            if (answer == Answer::Cancel) {
                PostLineResult = 1;
                return PostLookup::Stop;
            }
            if (answer == Answer::Yes) {
                // The team window adds him under GamePlayerName; the shown player keeps his name after.
                const QString shown = GamePlayerName;
                GamePlayerName = name;
                if (postAddPlayer())
                    addedOne = true;
                // Must be read before the shown name is restored. It is the cleaned name, or empty
                // when nothing could be stored; an empty one makes the next pass end as NotFound
                // without a question or message.
                name = GamePlayerName;
                GamePlayerName = shown;
                // The repeat finds the new player through lstAddPlayers. If his record stayed
                // pending he is in neither list, and the question comes again.
                continue;
            }
            PostLineResult = 2;
        }
        if (!name.isEmpty() && !lineHasPlay)
            m_app.prompts().msgBox(QStringLiteral("Could not find the player: ") + name +
                                       QStringLiteral(" in the current game.\rNo data was recorded for: ") + rest,
                                   Mb::OK | Mb::Information);
        return PostLookup::NotFound;
    }
}

// Selects by exact text, so entry must come from one of the two lists. The list index is set
// before the button is pressed, since the button is to act on that entry.
bool frmGames::postSelect(const QString &entry)
{
    const int inLineup = int(entriesOf(lstOrder).indexOf(entry));
    if (inLineup >= 0) {
        lstOrder.setListIndex(inLineup);
        cmdlstOrder.setValue(true);
    } else {
        const int addable = int(entriesOf(lstAddPlayers).indexOf(entry));
        if (addable < 0)
            return false;
        lstAddPlayers.setListIndex(addable);
        cmdAutoAddPlayer.setValue(true);
    }
    // The selection may not have taken effect, so both the current name and the line-up text must
    // match before a caller touches any cell.
    return GamePlayerName == entry && lstOrder.Text() == entry;
}

// Takes the typed name from GamePlayerName and leaves the stored form there for postResolve. True
// means the player was saved and can now be found in lstAddPlayers.
bool frmGames::postAddPlayer()
{
    frmTeamsOpen *team = LiveTeamWindow(m_app);
    QString name = GamePlayerName, number;
    PlayLine::splitUniformNumber(name, number);
    // The roster and its files keep "|", "~" and "," as separators.
    name = PlayLine::cleanAddedName(name);
    // A number that cleaning would alter is dropped whole, so he is added without one rather than
    // with a changed one.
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
    // A flag still set means the record was not taken: the team file is then not written and he is
    // not offered for the line-up.
    if (m_team.flags.PlayerEditedFlag == Pending)
        return false;
    SaveTeamFile(m_app);
    lstAddPlayers.AddItem(name);
    return true;
}
