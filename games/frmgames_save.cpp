#include "games/frmgames.h"
#include "games/gameheadersteps.h"

#include "games/playername.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/stattables.h"
#include "team/frmteamsopen.h"
#include "team/gamelistfile.h"
#include "team/playerstatfile.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "platform/waitpointer.h"

#include <QRegularExpression>
#include <QSet>

#include <array>
#include <climits>
#include <functional>
#include <optional>

// The save button and SaveGame: the player step (his line into his stat file and his season
// row) and the game step (team totals, score checks and the game's entry in the game list).

namespace {

const QString AddGameMode = QStringLiteral("&Add Game");
const QString SaveGameMode = QStringLiteral("&Save Game");
const QString SavePlayerMode = QStringLiteral("&Save Player");
const QString Yes = QStringLiteral("Y");
const QString NewItem = QStringLiteral("<New>");
const QString Delete = QStringLiteral("Delete");

constexpr int CellCount = 145;
// The longest-gain cells keep the largest value of the game, the shortest-kick cells the
// smallest one above 0.
constexpr std::array<int, 8> LargestCells = {15, 38, 47, 61, 66, 79, 91, 99};
constexpr std::array<int, 2> SmallestCells = {92, 100};
// The statistics of the current-season row, in the career grid's column order.
constexpr std::array<int, 31> SeasonRowCodes = {258, 200, 211, 212, 16, 17, 215, 226, 227, 39, 40,
                                                44, 41, 45, 229, 46, 48, 230, 244, 111, 114, 110,
                                                59, 60, 63, 64, 65, 68, 83, 234, 233};

double whole(double value) { return NumText::roundHalfEven(value); }

QString rightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A key names a file only when it is a whole number: anything else could reach another file.
bool isNumberKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Touchdowns, field goals and safeties of a stat line.
double scoringPoints(const std::function<double(int)> &cell)
{
    return 6 * (cell(16) + cell(39) + cell(63) + cell(68) + cell(110))
           + 3 * (cell(74) + cell(75) + cell(76) + cell(77) + cell(78)) + 2 * cell(113);
}

// The team header's extra-point values, settled in the team window when one reads 0.
ExtraPointValues settledExtraPoints(App &app)
{
    frmTeamsOpen *team = LiveTeamWindow(app);
    return team ? team->settledExtraPointValues(app.prompts()) : ExtraPointValues();
}

double extraPoints(const ExtraPointValues &values, double runPassCount, double kickedCount)
{
    return whole(values.runPass * whole(runPassCount)) + whole(values.kicked * whole(kickedCount));
}

QString gameListPath(const TeamState &team)
{
    return team.DataFolder + team.GamesFileName;
}

// Runs a write; after a failure the error is reported and one more try is offered. False when
// it failed for good: the file is then as it was.
bool writeWithOneRetry(App &app, const QString &failureText, const std::function<FileStatus()> &write)
{
    for (bool retried = false;; retried = true) {
        const FileStatus status = write();
        if (status)
            return true;
        ReportRunError(app, status.number);
        if (retried) {
            app.prompts().msgBox(failureText, Mb::OK | Mb::Exclamation);
            return false;
        }
        if (app.prompts().msgBox(failureText, Mb::RetryCancel | Mb::Exclamation) != Answer::Retry)
            return false;
    }
}

// The game list holds `count` games: game n cannot be written as the window means it.
void reportGameCountMismatch(App &app, const TeamState &team, qsizetype count, int n)
{
    app.prompts().msgBox(QStringLiteral("Error Saving Game ") + gameListPath(team) + QStringLiteral("\rThe file holds")
                             + NumText::Str(qint64(count)) + QStringLiteral(" games, so this game cannot be saved as game")
                             + NumText::Str(n),
                         Mb::OK | Mb::Exclamation);
}

void noticeCutEntry(App &app, const TeamState &team, int place)
{
    app.prompts().msgBox(QStringLiteral("Problem with file ") + gameListPath(team) + QStringLiteral(" for game ")
                             + NumText::Str(place)
                             + QStringLiteral(" To repair please select that game and change any stat to force game to be resaved"),
                         Mb::OK);
}

// The opponent as the stored entry gives him back, for the game list's item.
QString storedOpponent(const GameListEntry &entry)
{
    return GameListEntry::fromLines(entry.headerLine(), QString(), QString()).opponent();
}

// A completed cut-short entry gets the list item that the loading could not give it.
void listCompletedEntry(frmGames &w, int place, const QString &opponent)
{
    if (place > 0 && w.lstGames.ListCount() == place - 1)
        w.lstGames.AddItem(QString::number(place) + QStringLiteral(": ") + opponent);
}

GameListEntry buildEntry(const frmGames &w, const QString &homeAway, const QString &quarterbackKey,
                         const QStringList &lineupKeys)
{
    GameListEntry entry;
    entry.setField(1, w.lblGameNumber.Text().trimmed());
    entry.setOpponent(w.txtTeam.Text(), homeAway);
    entry.setField(3, w.txtRunsGiven[1]->Text());
    entry.setField(4, w.txtRunsGiven[2]->Text());
    entry.setField(5, w.txtRunsScored.Text());
    entry.setField(6, w.txtRunsGiven[0]->Text());
    entry.setField(7, w.cmbField.Text());
    entry.setField(8, w.cmbWeather.Text());
    entry.setField(9, w.cmbGameType.Text());
    entry.setField(10, quarterbackKey);
    for (int box = 3; box <= 18; ++box)
        entry.setField(8 + box, w.txtRunsGiven[size_t(box)]->Text());
    for (int k = 0; k < CellCount; ++k)
        entry.setTotalCell(k, w.lblAtbats[size_t(k)]->Caption());
    // Typing keeps the separators out of the notes; a pasted one is dropped here.
    QString notes = w.txtNotes.Text();
    notes.remove(QLatin1Char('|'));
    notes.remove(QLatin1Char('~'));
    entry.notes = notes;
    entry.lineupKeys = lineupKeys;
    return entry;
}

// A new game: its three lines at the end of the game list, and its item at the end of the list.
bool appendGameEntry(frmGames &w, App &app, TeamState &team, const GameListEntry &entry)
{
    w.setStatus(QStringLiteral("Saving New Game against ") + w.txtTeam.Text());
    GameListFile file(gameListPath(team));
    GameList list;
    const FileStatus read = file.read(list);
    if (!read && read.number != RunError::FileNotFound) {
        ReportRunError(app, read.number);
        return false;
    }
    const qsizetype stored = list.entries.size() + (list.cutShort ? 1 : 0);
    if (stored + 1 != w.CurrentGameNumber) {
        reportGameCountMismatch(app, team, stored, w.CurrentGameNumber);
        ReportRunError(app, RunError::InputPastEnd);
        return false;
    }
    // Appended after a cut-short entry, the new lines would complete it instead: the entry is
    // completed in the same write, so a failure leaves the file as it was.
    if (list.cutShort)
        noticeCutEntry(app, team, int(stored));
    int place = 0, completed = 0;
    const QString failure = QStringLiteral("Error Saving Game ") + gameListPath(team);
    if (!writeWithOneRetry(app, failure, [&] { return file.completeAndAppend(entry, &place, &completed); }))
        return false;
    listCompletedEntry(w, completed, list.cutEntry.opponent());
    w.GameCounter = place;
    w.lstGames.AddItem(QString::number(place) + QStringLiteral(": ") + storedOpponent(entry));
    w.GameListCount += 1;
    return true;
}

// The numbers of the games the game list marks deleted. Such a game keeps its place in the list
// but was not played: the reports leave it out, and so do the players' season rows.
QSet<int> deletedGameNumbers(const TeamState &team)
{
    QSet<int> deleted;
    GameList list;
    if (GameListFile(gameListPath(team)).readGameHeads(list)) {
        for (qsizetype i = 0; i < list.entries.size(); ++i) {
            if (list.entries.at(i).isDeleted())
                deleted.insert(int(i) + 1);
        }
    }
    return deleted;
}

// A stored game: its entry written in its place, every other entry kept as it was.
bool rewriteGameEntry(frmGames &w, App &app, TeamState &team, GameListEntry &entry, bool &wasDeleted)
{
    w.setStatus(QStringLiteral("Saving Game Totals Against ") + w.txtTeam.Text());
    GameListFile file(gameListPath(team));
    GameList list;
    if (const FileStatus read = file.read(list); !read) {
        ReportRunError(app, read.number);
        return false;
    }
    const int n = w.CurrentGameNumber;
    const qsizetype stored = list.entries.size() + (list.cutShort ? 1 : 0);
    if (n > stored) {
        reportGameCountMismatch(app, team, stored, n);
        ReportRunError(app, RunError::InputPastEnd);
        return false;
    }
    if (list.cutShort && stored != n)
        noticeCutEntry(app, team, int(stored));
    wasDeleted = n <= list.entries.size() && list.entries.at(n - 1).isDeleted();
    if (NumText::Val(w.txtRunsGiven[0]->Text()) == 0) {
        w.txtRunsGiven[0]->setText(QStringLiteral("0"));
        entry.setField(6, QStringLiteral("0"));
    }
    int completed = 0;
    const QString failure = QStringLiteral("Error Saving Game ") + gameListPath(team);
    if (!writeWithOneRetry(app, failure, [&] { return file.replace(n, entry, &completed); }))
        return false;
    listCompletedEntry(w, completed, list.cutEntry.opponent());
    // The item is replaced in place: the open game stays selected in the list.
    const int index = n - 1;
    const QString item = QString::number(n) + QStringLiteral(": ") + storedOpponent(entry);
    if (index < w.lstGames.ListCount())
        w.lstGames.setList(index, item);
    else if (index == w.lstGames.ListCount())
        w.lstGames.AddItem(item);
    return true;
}

// The warning for something wrong found in a player's stat file; the save drops it.
void warnAboutStatFile(App &app, const QString &player, const PlayerStatProblem &problem)
{
    const auto repairing = [&](const QString &game) {
        app.prompts().msgBox(QStringLiteral("Problem found with player ") + player + QStringLiteral(" Stats against ") + game
                                 + QStringLiteral("\r Repairing file structure.  Please re enter player stats for that game"),
                             Mb::OKCancel, QStringLiteral("Warning"));
    };
    switch (problem.kind) {
    case PlayerStatProblem::Kind::NoBar:
        repairing(problem.previousGame);
        break;
    case PlayerStatProblem::Kind::BadGameNumber:
        app.prompts().msgBox(QStringLiteral("Bad game number found in ") + player + QStringLiteral(" Stats \rRemoving from file"),
                             Mb::OKCancel, QStringLiteral("Warning"));
        break;
    case PlayerStatProblem::Kind::CutShort:
        // The file ends after a marker: the pair has no line, and none is taken from elsewhere.
        ReportRunError(app, RunError::InputPastEnd);
        repairing(problem.gameText);
        break;
    case PlayerStatProblem::Kind::Duplicate:
        repairing(problem.gameText);
        break;
    }
}

// The heading table for the season totals; a user stat headed "GAMES" counts the games. Built
// from this window's names each time: the program-wide table may come from another team of the
// session, or from before a name was changed.
StatHead seasonHeadings(App &app, const frmGames &w)
{
    StatHead head;
    HeadingOptions options;
    options.statPick = app.record<StatTables>().pick;
    options.userStatNames.clear();
    for (const auto &name : w.lblUserDef)
        options.userStatNames << name->Caption();
    qint16 computeMode = 0, percentFactor = 0, patPoints = 0;
    QString subject;
    QString launch = FileNames::withSlash(app.record<ShellState>().LaunchFolder);
    if (launch.isEmpty())
        launch = FileNames::withSlash(app.launchFolder());
    BuildStatHeadings(head, computeMode, percentFactor, patPoints, subject, options, launch);
    return head;
}

} // namespace

void frmGames::wireSave()
{
    cmdSaveGame.onClick = [this] { cmdSaveGame_Click(); };
    cmdSaveGame.onGotFocus = [this] { cmdSaveGame_GotFocus(); };
    cmdSaveGame.onMouseMove = [this](int, int, int, int) { cmdSaveGame_MouseMove(); };
}

QString frmGames::saveButtonHint() const
{
    const QString caption = cmdSaveGame.Caption();
    if (caption == AddGameMode)
        return QStringLiteral("<Add Game> adds a new game. Click or tab to game list to view existing games");
    if (caption == SaveGameMode)
        return QStringLiteral("Select another player or press <Save Game> to save game changes");
    if (caption == SavePlayerMode)
        return QStringLiteral("Press <Save Player> to save player changes");
    return QString();
}

void frmGames::cmdSaveGame_GotFocus()
{
    const QString hint = saveButtonHint();
    if (!hint.isEmpty())
        setStatus(hint);
}

void frmGames::cmdSaveGame_MouseMove()
{
    mouseTip(QStringLiteral("Click to Add a new game, save player changes, and save game data"));
}

void frmGames::settleSaveButton()
{
    cmdSaveGame.setEnabled(false);
    cmdSaveGame.setEnabled(true);
    FocusIfShown(cmdSaveGame);
}

void frmGames::MarkGameToBeWritten()
{
    m_team.flags.GameChangedFlag = QStringLiteral("Y");
    if (cmdSaveGame.Caption() == AddGameMode && lstGames.ListIndex() >= 0 && lstGames.Tag() != QLatin1String("NEW"))
        cmdSaveGame.setCaption(SaveGameMode);
}

void frmGames::cmdSaveGame_Click()
{
    ChangeFlags &flags = m_team.flags;
    Prompts &prompts = m_app.prompts();
    const int failed = guardedRun(m_app, [&] {
        if (cmdSaveGame.Caption() == AddGameMode) {
            StartNewGame();
            return;
        }
        if (flags.PlayerStatsChangedFlag == Yes)
            SaveGame();
        if (flags.GameChangedFlag == QLatin1String("n"))
            prompts.msgBox(QStringLiteral(" No changes were made to this game"), Mb::OK | Mb::Information);

        const QString caption = cmdSaveGame.Caption();
        if (caption == SavePlayerMode) {
            if (flags.PlayerStatsChangedFlag == Yes) {
                imgToolbar_Click(0);
                lblAtbats_Click(0);
                return;
            }
            cmdSaveGame.setCaption(SaveGameMode);
            if (lstAddPlayers.Visible() && lstAddPlayers.ListCount() == 0)
                cmdAddPlayer_Click();
            if (lstAddPlayers.Visible()) {
                // The next player can be added at once.
                FocusIfShown(lstAddPlayers);
                if (lstAddPlayers.ListCount() > 0)
                    lstAddPlayers.setListIndex(0);
            } else {
                FocusIfShown(cmdSaveGame);
                // The button kept the focus through its new caption: its hint follows the
                // caption, not the "Save Player" one the save left.
                cmdSaveGame_GotFocus();
            }
            return;
        }
        if (caption != SaveGameMode)
            return;

        int selected = lstGames.ListIndex();
        const QString opponent = txtTeam.Text();
        QString question = QStringLiteral("OK To Save Changes");
        if (!opponent.trimmed().isEmpty())
            question += QStringLiteral("\rFor The Game Against ") + opponent;
        if (prompts.msgBox(question, Mb::OKCancel) != Answer::OK) {
            settleSaveButton();
            return;
        }
        if (flags.GameChangedFlag == QLatin1String("O"))
            flags.GameChangedFlag = Yes;
        if (flags.GameChangedFlag == Yes)
            SaveGame();
        if (flags.GameChangedFlag == Yes) {
            // Refused or failed: the game stays marked for saving.
            settleSaveButton();
            return;
        }
        if (lstAddPlayers.Visible())
            cmdAddPlayer_Click();
        if (selected == -1)
            selected = CurrentGameNumber - 1;
        // The saved game is loaded again from the file.
        lstOrder.setTag(QStringLiteral("NEW"));
        FocusIfShown(lstGames);
        lstOrder.setTag(QString());
        lstGames.setListIndex(-1);
        if (selected >= 0 && selected < lstGames.ListCount())
            lstGames.setListIndex(selected);
        FocusIfShown(lstGames);
        cmdSaveGame.setCaption(AddGameMode);
    });
    if (failed != 0)
        settleSaveButton();
}

void frmGames::SaveGame()
{
    ChangeFlags &flags = m_team.flags;
    // One step a call: a pending player change always goes first, by its own call.
    const bool gameStep = flags.GameChangedFlag == Yes && flags.PlayerStatsChangedFlag != Yes;
    SaveEnd end = SaveEnd::Saved;
    if (guardedRun(m_app, [&] { end = gameStep ? saveGameStep() : savePlayerStep(); }) != 0)
        end = gameStep ? SaveEnd::GameNotWritten : SaveEnd::PlayerPending;

    if (end == SaveEnd::PlayerPending) {
        flags.PlayerStatsChangedFlag = Yes;
        lstOrder.setTag(QStringLiteral("BACK"));
        setStatus(QStringLiteral("Player ") + GamePlayerName + QStringLiteral(" stats were not saved.."));
    } else if (end == SaveEnd::Saved) {
        flags.PlayerStatsChangedFlag = QStringLiteral("N");
        lstOrder.setTag(QString());
        setStatus(QStringLiteral("Player ") + GamePlayerName + QStringLiteral(" stats are saved.."));
        // The season rows changed: closing the team writes them without asking.
        flags.TeamChangedFlag = QStringLiteral("C");
    }
    ShowProgress(m_app, 101, 0, QString());
    cmdSaveGame_GotFocus();
}

frmGames::SaveEnd frmGames::saveGameStep()
{
    ChangeFlags &flags = m_team.flags;
    WaitPointer wait;
    setStatus(QStringLiteral("Saving Game please wait ...."));
    if (CurrentGameNumber < 1) {
        // No game is open: nothing to write.
        CurrentGameNumber = 0;
        return SaveEnd::Saved;
    }
    ShowProgress(m_app, 0, 0, QStringLiteral("Saving Game"));
    GrpGameMode.setValue(false);
    const int entries = lstOrder.ListCount();

    // The boxes' own change handling marks the game edited; it stays marked for saving.
    const QString pending = flags.GameChangedFlag;
    if (cmbField.Text() == NewItem)
        cmbField.setText(QString());
    if (cmbWeather.Text() == NewItem)
        cmbWeather.setText(QString());
    flags.GameChangedFlag = pending;

    const QString type = rightTrimmed(cmbGameType.Text());
    if (type.isEmpty() || type == NewItem) {
        m_app.prompts().msgBox(QStringLiteral("You must select a game type for Sorting\r\rUse the Down arrow on your "
                                              "keyboard to scroll through the list"),
                               Mb::OK);
        if (cmbGameType.ListCount() > 0)
            cmbGameType.setText(cmbGameType.List(0));
        imgToolbar_Click(5);
        FocusIfShown(cmbGameType);
        flags.GameChangedFlag = pending;
        return SaveEnd::GameNotWritten;
    }
    // A date left by Tab or a click is checked here as Enter checks it: a day that does not
    // exist ("02/30/26") would be stored, and every report over a range of dates would leave
    // the game out with a warning.
    if (!GameHeaderSteps::readDate(txtRunsGiven[1]->Text())) {
        m_app.prompts().msgBox(QStringLiteral("Bad Date Entered"), Mb::OK);
        FocusIfShown(*txtRunsGiven[1]);
        flags.GameChangedFlag = pending;
        return SaveEnd::GameNotWritten;
    }

    QStringList lineup;
    for (int i = 0; i < entries; ++i)
        lineup << lstOrder.List(i);
    // A game not written keeps its line-up on screen, for the next try, and shows the team's
    // totals as a loaded game does, no player chosen and nothing open for typing. Left as the
    // walk over the line-up ended, the pages showed the totals under the last player's name,
    // open for typing, and choosing the next player offered to save them as his.
    bool totalsShown = false;
    const auto keepUnsaved = [&] {
        lstOrder.Clear();
        for (const QString &entry : lineup)
            lstOrder.AddItem(entry);
        lstOrder.setTag(QStringLiteral("NEW"));
        if (!totalsShown)
            for (auto &cell : lblAtbats)
                cell->setCaption(QString());
        cmbPosition[0]->setText(QStringLiteral("All Offense"));
        cmbPosition[1]->setText(QStringLiteral("All Defense"));
        lockStatCells();
        for (auto &box : txtAtBats)
            box->setVisible(false);
        const QString heading = QStringLiteral(" Team Stats vs ") + txtTeam.Text();
        lblStats.setCaption(heading);
        lblStats.setTag(heading);
        GamePlayerName.clear();
        lstOrder.setTag(QString());
        flags.PlayerStatsChangedFlag = QStringLiteral("n");
        flags.GameChangedFlag = Yes;
    };
    try {
        const QStringList keys = totalLineup(entries);
        totalsShown = true;

        const QString homeAway = OptHomeAway[0]->Value() ? QStringLiteral("H")
                                 : OptHomeAway[1]->Value() ? QStringLiteral("A")
                                                           : QString();
        const QString quarterback = cmbPosition[2]->Text().trimmed();
        const int quarterbackLine = quarterback.isEmpty() ? 0 : RosterLineOfListText(m_team.lines, quarterback);
        const QString quarterbackKey = quarterbackLine > 0 ? m_team.lines.key(quarterbackLine) : QString();
        // Loading the players' lines marked the shown player changed; the game step clears it.
        flags.PlayerStatsChangedFlag = QStringLiteral("n");

        GameListEntry entry = buildEntry(*this, homeAway, quarterbackKey, keys);
        bool wasDeleted = false;
        const bool written = CurrentGameNumber <= GameListCount
                                 ? rewriteGameEntry(*this, m_app, m_team, entry, wasDeleted)
                                 : appendGameEntry(*this, m_app, m_team, entry);
        if (!written) {
            keepUnsaved();
            return SaveEnd::GameNotWritten;
        }
        // Deleted or brought back, the game leaves or joins its players' season rows.
        if (wasDeleted != entry.isDeleted()) {
            const QSet<int> deleted = deletedGameNumbers(m_team);
            for (const QString &key : keys) {
                const int line = RosterLineOfKey(m_team.lines, key);
                PlayerStats stats;
                if (line > 0 && isNumberKey(key)
                    && PlayerStatFile(PlayerStatFile::pathFor(m_team.DataFolder, m_team.TeamStem, key)).read(stats))
                    rebuildSeasonRow(line, stats.entries, deleted);
            }
            flags.TeamChangedFlag = QStringLiteral("C");
        }
    } catch (const RunError &) {
        keepUnsaved();
        throw;
    }

    ShowProgress(m_app, 101, 0, QStringLiteral("Complete"));
    flags.GameChangedFlag = QStringLiteral("N");
    mnuRemovePlayer->setEnabled(false);
    mnuRemoveAll->setEnabled(false);
    cmdSaveGame.setCaption(AddGameMode);
    return SaveEnd::Saved;
}

QStringList frmGames::totalLineup(int entries)
{
    Prompts &prompts = m_app.prompts();
    QStringList keys;
    std::array<double, CellCount> totals{};
    std::array<double, LargestCells.size()> largest{};
    std::array<std::optional<double>, SmallestCells.size()> smallest;
    const auto cell = [this](int k) { return NumText::Val(lblAtbats[size_t(k)]->Caption()); };

    // A tag left from a cancelled player save would keep the first entry from loading.
    if (lstOrder.Tag() == QLatin1String("BACK"))
        lstOrder.setTag(QString());

    for (int r = 0; r < entries && lstOrder.ListCount() > 0; ++r) {
        const QString entry = lstOrder.List(0);
        const QString name = entry.trimmed();
        if (name.isEmpty()) {
            lstOrder.RemoveItem(0);
            continue;
        }
        const int line = RosterLineOfListText(m_team.lines, name);
        if (line == 0) {
            prompts.msgBox(QStringLiteral("Cannot find player ") + entry + QStringLiteral("\rPlease select game and save again"),
                           Mb::OK);
            lstOrder.RemoveItem(0);
            continue;
        }
        keys << m_team.lines.key(line);

        // Selecting him loads his stored line of this game into the cells.
        lstOrder.setListIndexQuiet(-1);
        lstOrder.setListIndex(0);

        QString progress = QStringLiteral("Skipping ") + entry;
        switch (LineupEntryKindOf(name)) {
        case LineupEntryKind::Player:
            for (size_t i = 0; i < LargestCells.size(); ++i) {
                const double v = cell(LargestCells[i]);
                if (v > largest[i])
                    largest[i] = whole(v);
            }
            for (size_t i = 0; i < SmallestCells.size(); ++i) {
                const double v = cell(SmallestCells[i]);
                if (v > 0 && (!smallest[i] || v < *smallest[i]))
                    smallest[i] = whole(v);
            }
            for (int k = 0; k < CellCount; ++k)
                totals[size_t(k)] += cell(k);
            for (size_t i = 0; i < LargestCells.size(); ++i)
                totals[size_t(LargestCells[i])] = largest[i];
            for (size_t i = 0; i < SmallestCells.size(); ++i)
                totals[size_t(SmallestCells[i])] = smallest[i].value_or(0.0);
            progress = QStringLiteral("Adding ") + entry;
            break;
        case LineupEntryKind::Opponent:
            if (statChecking()) {
                const double base = whole(scoringPoints(cell));
                const ExtraPointValues values = settledExtraPoints(m_app);
                const double points = base + extraPoints(values, cell(17) + cell(40), cell(83));
                if (points >= 1) {
                    TextBox &score = *txtRunsGiven[0];
                    const double typed = NumText::Val(score.Text());
                    if (typed != 0 && typed != points)
                        prompts.msgBox(QStringLiteral("The total calculated points for your opponent stats ")
                                           + NumText::Str(points)
                                           + QStringLiteral(" does not equal the value you entered for your opponent's score ")
                                           + score.Text(),
                                       Mb::OK);
                    else
                        score.setText(NumText::CStr(points));
                }
            }
            break;
        case LineupEntryKind::Play:
            break;
        }
        ShowProgress(m_app, int(whole(100.0 * r / (entries + 1))), 0, progress);
        if (lstOrder.ListCount() > 0)
            lstOrder.RemoveItem(0);
    }

    // The team's points, then the scores checked against the points by period or asked for.
    ShowProgress(m_app, 98, 0, QStringLiteral("Saving Game "));
    double points = scoringPoints([&](int k) { return totals[size_t(k)]; });
    points += extraPoints(settledExtraPoints(m_app), totals[17] + totals[40], totals[83]);

    const bool forfeit = cmbGameType.Text().contains(QLatin1String("FORFEIT"), Qt::CaseInsensitive);
    if (statChecking() && !forfeit) {
        double theirs = 0, ours = 0;
        for (int period = 0; period < 6; ++period) {
            theirs = whole(theirs + NumText::Val(txtRunsGiven[size_t(3 + 2 * period)]->Text()));
            ours = whole(ours + NumText::Val(txtRunsGiven[size_t(4 + 2 * period)]->Text()));
        }
        TextBox &score = *txtRunsGiven[0];
        if (score.Text().trimmed().isEmpty() && theirs > 0)
            score.setText(NumText::CStr(theirs));
        if (theirs > 0 && theirs != NumText::Val(score.Text()))
            prompts.msgBox(QStringLiteral("The total points for all quarters (") + NumText::Str(theirs)
                               + QStringLiteral(") <> the total points for ") + txtTeam.Text() + QStringLiteral(" (")
                               + score.Text() + QStringLiteral(")"),
                           Mb::OK);
        if (ours > 0 && ours != points)
            prompts.msgBox(QStringLiteral("The total points for all quarters (") + NumText::Str(ours)
                               + QStringLiteral(") <> the total points by all players on ")
                               + m_team.lines.PlayerNames.value(1) + QStringLiteral(" (") + NumText::Str(points)
                               + QStringLiteral(")"),
                           Mb::OK);
    } else {
        QString title;
        if (!statChecking())
            title = QStringLiteral("Stat checking is disabled");
        if (entries < 5)
            title = QStringLiteral("Less than 5 players in the game");
        if (forfeit)
            title = QStringLiteral("Game Forfeited");
        // A score of letters ("2l" for 21) would be stored as the number it begins with, 0 for
        // none, and turn a win into a loss: such an answer is asked for again. An empty answer
        // (Cancel too) stands for no score.
        static const QRegularExpression wholeNumber(QStringLiteral("^\\s*\\d+\\s*$"));
        QString answer;
        do {
            answer = prompts.inputBox(QStringLiteral("Enter team score"), title, NumText::Str(points));
        } while (!answer.trimmed().isEmpty() && !wholeNumber.match(answer).hasMatch());
        txtRunsScored.setText(answer);
        points = NumText::Val(answer);
    }
    txtRunsScored.setText(NumText::CStr(points));

    lstOrder.setTag(QStringLiteral("NEW"));
    for (int k = 0; k < CellCount; ++k)
        lblAtbats[size_t(k)]->setCaption(NumText::CStr(totals[size_t(k)]));
    return keys;
}

frmGames::SaveEnd frmGames::savePlayerStep()
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerStatsChangedFlag != Yes || lstOrder.ListIndex() < 0)
        return SaveEnd::Saved;

    Prompts &prompts = m_app.prompts();
    const QString player = GamePlayerName;
    setStatus(QStringLiteral("Saving Player ") + player + QStringLiteral(" please wait ...."));
    lstOrder.setTag(QStringLiteral("NEW"));
    for (auto &cell : lblAtbats) {
        if (cell->Caption().trimmed().isEmpty())
            cell->setCaption(QStringLiteral("0"));
    }
    const bool removing = lblAtbats[0]->Caption() == Delete;
    if (!removing && statChecking())
        setStatus(QStringLiteral("Checking .. <OK> "));
    setStatus((removing ? QStringLiteral("Removing Stats for ") : QStringLiteral("Saving Stats for ")) + player);

    // His file is named by his roster key; without a usable key there is no file to write.
    const int line = RosterLineOfListText(m_team.lines, player);
    if (line == 0) {
        prompts.msgBox(QStringLiteral("Cannot find player ") + player
                           + QStringLiteral(" on the team.\rThe player's stats were not saved"),
                       Mb::OK | Mb::Exclamation);
        return SaveEnd::PlayerPending;
    }
    const QString key = m_team.lines.key(line);
    const QString path =
        isNumberKey(key) ? PlayerStatFile::pathFor(m_team.DataFolder, m_team.TeamStem, key) : QString();
    if (path.isEmpty()) {
        prompts.msgBox(QStringLiteral("The data file of player ") + player + QStringLiteral(" cannot be named from his key \"")
                           + key + QStringLiteral("\".\rThe player's stats were not saved"),
                       Mb::OK | Mb::Exclamation);
        return SaveEnd::PlayerPending;
    }
    const int n = CurrentGameNumber;
    if (n < 1) {
        prompts.msgBox(QStringLiteral("Select a game or press < Add Game> first"), Mb::OK);
        return SaveEnd::PlayerPending;
    }

    PlayerGameLine fresh;
    fresh.offencePosition = cmbPosition[0]->Text().trimmed();
    fresh.defencePosition = cmbPosition[1]->Text().trimmed();
    for (int k = 0; k < CellCount; ++k)
        fresh.cells << lblAtbats[size_t(k)]->Caption();
    fresh.fieldsRead = PlayerGameLine::FieldCount;

    PlayerStatFile file(path);
    const QString header =
        PlayerStatFile::gameSaveHeader(m_team.DataFolder, m_team.TeamStem, key, player, m_app.clock().today());
    const QString failure = QStringLiteral("Error Saving Stats for ") + player + QStringLiteral(" in ") + path;
    bool agreed = false, retried = false, warned = false;
    std::optional<int> answer;
    PlayerStats written;
    std::optional<PlayerGameLine> kept;
    for (;;) {
        std::optional<PlayerGameLine> stored;
        QVector<PlayerStatProblem> before;
        PlayerStats found;
        FileStatus status = file.readGame(n, stored, &before);
        if (status)
            status = file.read(found);
        if (!status && status.number == RunError::FileNotFound) {
            if (!agreed && GameListCount > 2) {
                const QString question =
                    QStringLiteral("The data file for player ") + player + QStringLiteral(" ( ") + m_team.DataFolder
                    + m_team.TeamStem + QLatin1Char('.') + key + QStringLiteral(" ) cannot be found or is corrupt.")
                    + QStringLiteral("\rBrindlecap can create a new file for you however any data perviously entered for the player ")
                    + QStringLiteral("will be lost and must be re-entered\r\rDo you wish to create a new file ?");
                if (prompts.msgBox(question, Mb::YesNo) != Answer::Yes)
                    return SaveEnd::PlayerPending;
            }
            agreed = true;
            // The new file is written whole with his line: a failure leaves no file behind.
            if (!answer)
                answer = Answer::Yes;
            if (*answer == Answer::Yes && !removing) {
                status = file.createWithGame(n, fresh, header, &written);
            } else {
                written = PlayerStats();
                status = file.create(header);
            }
            if (status)
                break;
        } else if (status) {
            // Warnings in file order: those met before his pair of this game come before the question.
            if (!warned) {
                for (const PlayerStatProblem &problem : before)
                    warnAboutStatFile(m_app, player, problem);
            }
            if (!answer) {
                answer = Answer::Yes;
                if (stored && !removing && promptPlayerSave())
                    answer = prompts.msgBox(QStringLiteral("OK TO SAVE ") + player + QStringLiteral(" Stats against ")
                                                + QString::number(n) + QLatin1Char(':') + txtTeam.Text(),
                                            Mb::YesNoCancel);
            }
            if (!warned) {
                for (qsizetype i = before.size(); i < found.problems.size(); ++i)
                    warnAboutStatFile(m_app, player, found.problems.at(i));
                warned = true;
            }
            if (*answer != Answer::Yes) {
                status = file.rewriteHeader(header, &written);
                kept = stored;
            } else if (removing) {
                status = file.removeGame(n, header, &written);
            } else {
                status = file.saveGame(n, fresh, header, &written);
            }
            if (status)
                break;
        }
        // The file was left as it was; one more try, then the change stays pending.
        ReportRunError(m_app, status.number);
        if (retried) {
            prompts.msgBox(failure, Mb::OK | Mb::Exclamation);
            return SaveEnd::PlayerPending;
        }
        if (prompts.msgBox(failure, Mb::RetryCancel | Mb::Exclamation) != Answer::Retry)
            return SaveEnd::PlayerPending;
        retried = true;
    }

    // His season row, from the game lines the file now holds.
    rebuildSeasonRow(line, written.entries, deletedGameNumbers(m_team));

    // No drops the change: the cells show his stored line again, so that what stands on the
    // screen is what is stored and a later save of his does not store the declined figures.
    if (*answer == Answer::No && kept) {
        showStoredLine(*kept);
        for (auto &box : txtAtBats)
            box->setVisible(false);
    }

    if (lstAddPlayers.Visible()) {
        cmdAddPlayer.setCaption(QStringLiteral("&Cancel"));
    } else {
        cmdAddPlayer.setCaption(QStringLiteral("Add &Player"));
        lblGameList[0]->setCaption(QStringLiteral("Game List"));
    }
    return *answer == Answer::Yes || *answer == Answer::No ? SaveEnd::Saved : SaveEnd::PlayerPending;
}

void frmGames::rebuildSeasonRow(int line, const QVector<PlayerStatEntry> &entries, const QSet<int> &deleted)
{
    StatVector game{}, total{};
    ComputeOptions options;
    frmTeamsOpen *team = LiveTeamWindow(m_app);
    if (team) {
        options.kickedPatPoints = team->kickedExtraPoint();
        options.runPassPatPoints = team->runPassExtraPoint();
    }
    const StatHead headings = seasonHeadings(m_app, *this);
    for (const PlayerStatEntry &entry : entries) {
        const double number = whole(entry.number);
        if (number >= 1 && number <= double(INT_MAX) && deleted.contains(int(number)))
            continue;
        AddGameStatLine(entry.line, game, total, headings, options);
    }
    QString row = team ? team->txtTeamYear.Text() : QString();
    for (const int code : SeasonRowCodes)
        row += QLatin1Char('\t') + NumText::Str(total[size_t(code)]);
    QVector<QString> &season = m_team.lines.CareerLines[1];
    if (line < season.size())
        season[line] = row;

    // The team window shows the new row when it shows this player.
    if (team)
        team->reshowPlayer(m_team.lines.PlayerNames.value(line));
}
