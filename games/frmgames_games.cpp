#include "games/frmgames.h"

#include "games/gameheadersteps.h"
#include "games/gamereportsport.h"
#include "games/playername.h"
#include "platform/controlnames.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "team/gamelistfile.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

// Opening a game from the list, deleting a game and starting a new one.

namespace {

const QString SkipMark = QStringLiteral("skip");
const QString NewMark = QStringLiteral("NEW");

void giveFocus(Control &control)
{
    if (control.Visible() && control.Enabled() && control.widget()->isVisible() && control.widget()->isEnabled())
        control.SetFocus();
}

void selectAll(TextBox &box)
{
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
}

// The first value of a pick list; "<New>" is the list's command, not a value.
QString firstPickValue(const ComboBox &box)
{
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) != QLatin1String("<New>"))
            return box.List(i);
    return QString();
}

} // namespace

// ================================================================ wiring

void frmGames::wireGames()
{
    lstGames.onClick = [this] { guardedRun(m_app, [this] { lstGames_Click(); }); };
    lstGames.onDblClick = [this] { guardedRun(m_app, [this] { lstGames_DblClick(); }); };
    lstGames.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { lstGames_KeyPress(key); }); };
    lstGames.onMouseDown = [this](int button, int, int, int) {
        guardedRun(m_app, [&] { lstGames_MouseDown(button); });
    };
    lstGames.onGotFocus = [this] { guardedRun(m_app, [this] { lstGames_GotFocus(); }); };
    lstGames.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { lstGames_MouseMove(); }); };
    mnuDeleteGame->onClick = [this] { guardedRun(m_app, [this] { mnuDeleteGame_Click(); }); };
    // The game reports: their menu items and the Print button, through the reports' port.
    const auto report = [this](std::function<void(GameReportsPort &)> command) {
        return [this, command] {
            guardedRun(m_app, [&] {
                if (GameReportsPort *reports = GameReports(m_app))
                    command(*reports);
            });
        };
    };
    for (int k = 0; k < 2; ++k)
        mnuMaxPreps[size_t(k)]->onClick = report([this, k](GameReportsPort &r) { r.mnuMaxPreps_Click(*this, k); });
    mnuImport->onClick = report([this](GameReportsPort &r) { r.mnuImport_Click(*this); });
    for (int k = 1; k <= 3; ++k)
        mnuLeagueA[size_t(k)]->onClick = report([this, k](GameReportsPort &r) { r.mnuLeagueA_Click(*this, k); });
    const auto printGame = report([this](GameReportsPort &r) { r.mnuPrintGame_Click(*this, 1); });
    mnuPrintGame[1]->onClick = printGame;
    mnuCurrentGame2->onClick = printGame;
    cmdPrintCurrentGame = std::make_unique<CommandButton>(Picture1.widget(), QStringLiteral("Print"));
    // Right of the keyboard button, clear of the stat pages above.
    cmdPrintCurrentGame->Move(pctKeyboard->Left() + pctKeyboard->Width() + 100, cmdReturn.Top(), 1000,
                              cmdReturn.Height());
    cmdPrintCurrentGame->onClick = printGame;
    for (int index : {1, 2})
        mnuGameTotals[size_t(index)]->onClick =
            report([this, index](GameReportsPort &r) { r.mnuGameTotals_Click(*this, index); });
    mnuTeamTotals[0]->onClick = report([this](GameReportsPort &r) { r.mnuTeamTotals_Click(*this, 0); });
    mnuPlayer->onClick = report([this](GameReportsPort &r) { r.mnuPlayer_Click(*this); });
    mnuPlaySummary->onClick = report([this](GameReportsPort &r) { r.mnuPlaySummary_Click(*this); });
    mnuPrintSchedule->onClick = report([this](GameReportsPort &r) { r.mnuPrintSchedule_Click(*this); });
    nameControls({NAMED(mnuExportGames), NAMED(mnuMaxPreps), NAMED(mnuImport), NAMED(mnuLeague), NAMED(mnuLeagueA)});
    nameControls({NAMED(mnuPrintGame), NAMED(mnuCurrentGame2), NAMED(cmdPrintCurrentGame)});
}

// ================================================================ loading a game

void frmGames::lstGames_Click()
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerStatsChangedFlag == QLatin1String("NG")) {
        settleShownGame();
        return;
    }
    setStatus(QStringLiteral("<tab> or click in the player list box to view player stats"));

    if (flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        if (takeSkipMark())
            return;
        m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK);
        putGameSelectionBack();
        giveFocus(cmdSaveGame);
        return;
    }

    if (flags.GameChangedFlag == QLatin1String("O"))
        flags.GameChangedFlag = QStringLiteral("Y");
    if (flags.GameChangedFlag == QLatin1String("Y")) {
        if (takeSkipMark())
            return;
        const QString question = QStringLiteral("OK To Save Changes For The Game Against ") + txtTeam.Text();
        if (m_app.prompts().msgBox(question, Mb::OKCancel) != Answer::OK) {
            putGameSelectionBack();
            return;
        }
        SaveGame();
        // A save that was refused or failed has said so; loading now would drop the edits.
        if (flags.GameChangedFlag == QLatin1String("Y")) {
            putGameSelectionBack();
            return;
        }
    }
    loadSelectedGame();
}

bool frmGames::takeSkipMark()
{
    if (lstGames.Tag() != SkipMark)
        return false;
    lstGames.setTag(QString());
    return true;
}

void frmGames::putGameSelectionBack()
{
    const int open = CurrentGameNumber - 1;
    const int index = open >= 0 && open < lstGames.ListCount() ? open : -1;
    lstGames.setTag(SkipMark);
    lstGames.setListIndex(index);
    // A selection that did not move raised nothing; the mark must not swallow a later click.
    lstGames.setTag(QString());
}

void frmGames::reloadGameAt(int index)
{
    if (index < 0 || index >= lstGames.ListCount())
        return;
    if (lstGames.ListIndex() == index)
        lstGames.setListIndexQuiet(-1);
    lstGames.setListIndex(index);
}

void frmGames::loadSelectedGame()
{
    ChangeFlags &flags = m_team.flags;
    lstGames.setTag(NewMark);
    lstOrder.setTag(NewMark);
    const int selected = lstGames.ListIndex();
    CurrentGameNumber = selected + 1;
    if (selected < 0)
        guardedRun(m_app, [this] { txtTeam.setText(QString()); });

    guardedRun(m_app, [this] { GrpGameMode.setValue(false); });
    // The quarterback's running figures belong to the game they were built in.
    resetActiveQbTally();
    guardedRun(m_app, [this] { lstOrder.setListIndex(-1); });
    // The line-up's own handler clears its mark; the cells filled below are no player's edits.
    lstOrder.setTag(NewMark);

    const QStringList stored = readStoredGame(CurrentGameNumber);
    guardedRun(m_app, [&] { showStoredHeader(stored[0]); });
    guardedRun(m_app, [&] { txtNotes.setText(GameListEntry::notesFromLine(stored[1])); });
    guardedRun(m_app, [&] { fillPlayerLists(stored[2]); });

    guardedRun(m_app, [&] {
        flags.GameChangedFlag = QStringLiteral("n");
        lblOrderNumber.setCaption(QStringLiteral(" 1"));
        // A game loaded ends the adding of players to the one before: the list of players to
        // add goes with the button's Cancel, and the game list shows again.
        if (lstAddPlayers.Visible())
            showGameList();
        cmdAddPlayer.setCaption(QStringLiteral("Add &Player"));
        cmbPosition[0]->setText(QStringLiteral("All Offense"));
        cmbPosition[1]->setText(QStringLiteral("All Defense"));
    });
    flags.PlayerStatsChangedFlag = QStringLiteral("n");
    flags.GameChangedFlag = QStringLiteral("n");
    settleShownGame();
}

QStringList frmGames::readStoredGame(int number)
{
    // The reader keeps where each game begins, so a walk over every game reads the file once.
    // A game the file holds only in part keeps what is missing empty rather than showing
    // another game's lines.
    QStringList lines;
    if (const int error = m_storedGames.read(m_team.DataFolder + m_team.GamesFileName, number, lines))
        ReportRunError(m_app, error);
    return lines;
}

void frmGames::showStoredHeader(const QString &header)
{
    const GameListEntry entry = GameListEntry::fromLines(header, QString(), QString());
    // Fields are cut at "|" from the left; those past the end of the line are missing.
    const int fields = int(header.count(QLatin1Char('|'))) + 1;
    const auto present = [fields](int n) { return n <= fields; };

    lblGameNumber.setText(QString::number(CurrentGameNumber));
    const QString opponent = entry.opponent();
    const QString side = entry.homeAway();
    txtTeam.setText(opponent);
    if (side == QLatin1String("H")) {
        OptHomeAway[0]->setValue(true);
    } else if (side == QLatin1String("A")) {
        OptHomeAway[1]->setValue(true);
    } else {
        OptHomeAway[0]->setValue(false);
        OptHomeAway[1]->setValue(false);
    }
    const QString heading = QStringLiteral(" Team Stats vs ") + opponent;
    lblStats.setCaption(heading);
    lblStats.setTag(heading);

    txtRunsGiven[1]->setText(entry.field(3));
    txtRunsGiven[2]->setText(entry.field(4));
    txtRunsScored.setText(trimBlanks(entry.field(5)));
    txtRunsGiven[0]->setText(entry.field(6));
    cmbField.setText(entry.field(7));
    cmbWeather.setText(entry.field(8));
    cmbGameType.setText(entry.field(9));
    cmbPosition[2]->Clear();

    // The quarterback is kept by key. A key that names nobody on the roster shows the
    // placeholder: keeping the last game's man would store him in this game at the next save.
    QString quarterback = QStringLiteral("Select QB");
    if (present(11)) {
        const QString key = entry.field(10);
        if (trimBlanks(key).isEmpty())
            quarterback.clear();
        else if (const int line = RosterLineOfKey(m_team.lines, key))
            quarterback = listTextOf(line);
    }
    cmbPosition[2]->setText(quarterback);

    for (int box = 3; box <= 18; ++box) {
        const int n = box + 8;
        const QString text = present(n) ? entry.field(n) : QStringLiteral("0");
        txtRunsGiven[box]->setText(text);
        txtRunsGiven[box]->setTag(text);
    }
    for (int k = 0; k < GameListEntry::TotalCellCount; ++k) {
        const int n = GameListEntry::FirstTotalField + k;
        lblAtbats[k]->setCaption(present(n) ? entry.field(n) : QString());
    }
}

void frmGames::fillPlayerLists(const QString &lineup)
{
    const TeamLines &lines = m_team.lines;
    const int last = qMin(lines.TeamLineCount, int(qMin(lines.PlayerNames.size(), lines.PlayerKeys.size())) - 1);

    lstAddPlayers.Clear();
    for (int line = 3; line <= last; ++line) {
        const QString text = listTextOf(line);
        lstAddPlayers.AddItem(text);
        cmbPosition[2]->AddItem(text);
    }
    lstOrder.Clear();
    for (const QString &key : GameListEntry::splitLineup(lineup)) {
        for (int line = 3; line <= last; ++line) {
            if (lines.key(line) != key)
                continue;
            const QString text = listTextOf(line);
            lstOrder.AddItem(text);
            for (int i = lstAddPlayers.ListCount() - 1; i >= 0; --i)
                if (lstAddPlayers.List(i) == text)
                    lstAddPlayers.RemoveItem(i);
        }
    }
}

void frmGames::lockStatCells()
{
    for (auto &cell : lblAtbats)
        cell->setEnabled(false);
    for (auto &bar : VScroll2) {
        bar->setEnabled(false);
        bar->setVisible(false);
    }
}

void frmGames::settleShownGame()
{
    lockStatCells();
    cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
    const QString weekday = GameHeaderSteps::weekdayOf(txtRunsGiven[1]->Text());
    lblDate.setCaption(weekday.isEmpty() ? QStringLiteral("Date") : weekday);
    mnuRemovePlayer->setEnabled(false);
    mnuRemoveAll->setEnabled(false);
    lstGames.setTag(QString());
    lstOrder.setTag(QString());
}

// ================================================================ the game list's other events

void frmGames::lstGames_DblClick()
{
    // The selected game's box score.
    if (GameReportsPort *reports = GameReports(m_app))
        reports->mnuPrintGame_Click(*this, 1);
}

void frmGames::lstGames_KeyPress(int &keyAscii)
{
    if (keyAscii != KeyCode::Return)
        return;
    keyAscii = 0;
    if (lstOrder.ListCount() > 1)
        lstOrder.setListIndex(0);
    if (lstOrder.Enabled())
        giveFocus(lstOrder);
}

void frmGames::lstGames_MouseDown(int button)
{
    if (button == MouseButton::Right)
        mnuGames->submenu()->popup(QCursor::pos());
}

void frmGames::lstGames_GotFocus()
{
    if (!m_app.mainmenu().menuChangeWindow[3]->Visible())
        setStatus(QStringLiteral("Click to select games. Double click to print the selected game."));
}

void frmGames::lstGames_MouseMove()
{
    if (m_app.mainmenu().Help3D1->Value())
        lstGames_GotFocus();
}

// ================================================================ deleting a game

void frmGames::mnuDeleteGame_Click()
{
    ChangeFlags &flags = m_team.flags;
    Prompts &prompts = m_app.prompts();
    if (flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        prompts.msgBox(QStringLiteral("You must delete all players in the game and then press SAVE GAME first.  "
                                      "Then you can delete the game."),
                       Mb::OK);
        giveFocus(cmdSaveGame);
        return;
    }
    // Only the stored game on show can go: a new game is in no file yet, and marking it would
    // append it as a deleted game.
    const int selected = lstGames.ListIndex();
    if (selected < 0 || CurrentGameNumber != selected + 1 || CurrentGameNumber > GameListCount) {
        prompts.msgBox(QStringLiteral("Only a saved game can be deleted.  Select the game in the game list first."),
                       Mb::OK);
        return;
    }

    const QString opponent = txtTeam.Text();
    const QString question =
        QStringLiteral("OK To Delete Game ") + QString::number(CurrentGameNumber) + QLatin1Char(':') + opponent;
    const QString reactivate =
        QStringLiteral("Brindlecap will mark the game type as DELETED (see above under the date) and the stats will "
                       "not be used.  If you want to reactivate this game later just change the game type back to "
                       "season or any other choice.");

    if (lstGames.ListCount() != selected + 1) {
        if (prompts.msgBox(question, Mb::OKCancel) != Answer::OK)
            return;
        markGameDeleted(selected,
                        QStringLiteral("You can only remove the last entered game from the game list.   ") + reactivate,
                        false);
        return;
    }

    for (;;) {
        giveFocus(lstGames);
        if (prompts.msgBox(question, Mb::OKCancel) != Answer::OK)
            return;
        if (lstOrder.ListCount() >= 1) {
            markGameDeleted(selected,
                            QStringLiteral("Game ") + QString::number(CurrentGameNumber) + QStringLiteral(" against ") +
                                opponent +
                                QStringLiteral(" has players in the lineup. Delete all the players from the lineup by "
                                               "first selecting them and then pressing the left arrow or using the "
                                               "menu Players > Remove All.  ") +
                                reactivate,
                            true);
            return;
        }
        setStatus(QStringLiteral("Deleting game against ") + opponent);
        const int error = removeLastStoredGame();
        if (error == 0)
            break;
        if (error < 0)
            return;
        ReportRunError(m_app, error);
    }

    // The game and whatever edits it had are gone: nothing is left to save of it.
    flags.GameChangedFlag = QStringLiteral("n");
    setWorksheetAside(CurrentGameNumber);
    --GameListCount;
    lstGames.RemoveItem(CurrentGameNumber - 1);
    setStatus(QStringLiteral("Game Deleted"));
    if (lstGames.ListCount() > 0) {
        lstGames.setListIndex(lstGames.ListCount() - 1);
        giveFocus(lstGames);
        // The load wrote its own hint over it.
        setStatus(QStringLiteral("Game Deleted"));
        return;
    }
    // With no game left the window turns to a new one, as it opens on a team without games.
    StartNewGame();
    cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
}

void frmGames::setWorksheetAside(int game)
{
    // The next game added takes the removed game's number, and with it would open its plays.
    const QString folder = m_team.DataFolder;
    const QString name = stemOf(m_team.TeamFileName) + QStringLiteral(".l") + QString::number(game);
    if (!FileNames::existsNoCase(folder, name))
        return;
    const QString path = FileNames::find(folder, name);
    QString aside = path + QStringLiteral(".old");
    for (int k = 2; QFileInfo::exists(aside); ++k)
        aside = path + QStringLiteral(".old") + QString::number(k);
    QFile file(path);
    if (!file.rename(aside))
        m_app.prompts().msgBox(QStringLiteral("The live worksheet of the removed game, ") + path
                                   + QStringLiteral(", could not be set aside: ") + file.errorString()
                                   + QStringLiteral(".  Delete it before you score the next game live."),
                               Mb::OK | Mb::Exclamation);
}

void frmGames::markGameDeleted(int index, const QString &notice, bool noticeFirst)
{
    ChangeFlags &flags = m_team.flags;
    const auto mark = [&] {
        cmbGameType.setText(QStringLiteral("DELETED"));
        flags.GameChangedFlag = QStringLiteral("Y");
    };
    if (!noticeFirst)
        mark();
    m_app.prompts().msgBox(notice, Mb::OK, QStringLiteral("Notice"));
    if (noticeFirst)
        mark();
    SaveGame();
    // A save that did not go through keeps the marked game on screen, still to be saved.
    if (flags.GameChangedFlag == QLatin1String("Y"))
        return;
    reloadGameAt(index);
}

int frmGames::removeLastStoredGame()
{
    const QString path = m_team.DataFolder + m_team.GamesFileName;
    GameListFile file(path);
    GameList list;
    if (const FileStatus status = file.read(list); !status)
        return status.number;
    const int stored = int(list.entries.size()) + (list.cutShort ? 1 : 0);
    if (stored != CurrentGameNumber) {
        // The list and the file disagree: dropping the file's last entry would take another game.
        m_app.prompts().msgBox(QStringLiteral("Problem with file ") + path, Mb::OK);
        return -1;
    }
    if (list.cutShort) {
        m_app.prompts().msgBox(QStringLiteral("Problem with file ") + path + QStringLiteral(" for game ") +
                                   NumText::Str(stored) +
                                   QStringLiteral(" To repair please select that game and change any stat to force "
                                                  "game to be resaved"),
                               Mb::OK);
        if (const FileStatus status = file.completeCutEntry(); !status)
            return status.number;
    }
    const FileStatus status = file.removeLast();
    return status.ok() ? 0 : status.number;
}

// ================================================================ starting a new game

void frmGames::StartNewGame()
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        SaveGame();
        // The player's line was not stored (Cancel, or a failed write): his edits stay on show.
        if (flags.PlayerStatsChangedFlag == QLatin1String("Y"))
            return;
    }
    resetActiveQbTally();
    if (flags.GameChangedFlag == QLatin1String("O"))
        flags.GameChangedFlag = QStringLiteral("Y");
    if (flags.GameChangedFlag == QLatin1String("Y")
        && m_app.prompts().msgBox(QStringLiteral("OK TO SAVE CHANGES"), Mb::OKCancel) == Answer::OK) {
        SaveGame();
        if (flags.GameChangedFlag == QLatin1String("Y"))
            return;
    }
    flags.PlayerStatsChangedFlag = QStringLiteral("NG");

    // The last game's date carries over to the next one; otherwise the new game is today's.
    const int selected = lstGames.ListIndex();
    const bool lastSelected = selected >= 0 && selected == lstGames.ListCount() - 1;
    const QString date = lastSelected ? txtRunsGiven[1]->Text() : NumText::dateSlashes(m_app.clock().today());

    lstGames.setListIndex(-1);
    lstOrder.Clear();
    lstAddPlayers.Clear();
    const TeamLines &lines = m_team.lines;
    const int last = qMin(lines.TeamLineCount, int(lines.PlayerNames.size()) - 1);
    for (int line = 3; line <= last; ++line)
        lstAddPlayers.AddItem(listTextOf(line));

    GameCounter = GameListCount + 1;
    CurrentGameNumber = GameCounter;
    lblGameNumber.setText(QString::number(CurrentGameNumber));
    lstOrder.setTag(NewMark);

    TextBox &dateBox = *txtRunsGiven[1];
    dateBox.setText(date);
    selectAll(dateBox);
    TextBox &timeBox = *txtRunsGiven[2];
    if (timeBox.Text().isEmpty())
        timeBox.setText(QStringLiteral("06:00 pm"));
    selectAll(timeBox);

    txtRunsScored.setText(QString());
    txtRunsGiven[0]->setText(QString());
    // The final scores start at nothing, so they count nothing of the emptied boxes yet: in
    // game mode a box's first points then add to them in full.
    for (int box = 3; box <= 18; ++box) {
        txtRunsGiven[box]->setText(QString());
        txtRunsGiven[box]->setTag(QString());
    }
    txtRunsScored.setText(QStringLiteral("0"));
    txtNotes.setText(QString());
    txtTeam.setText(QString());
    cmbField.setText(QString());
    cmbWeather.setText(QString());
    OptHomeAway[0]->setValue(false);
    OptHomeAway[1]->setValue(false);
    if (const QString type = firstPickValue(cmbGameType); !type.isEmpty())
        cmbGameType.setText(type);
    if (const QString field = firstPickValue(cmbField); !field.isEmpty())
        cmbField.setText(field);

    for (auto &cell : lblAtbats)
        cell->setCaption(QString());
    lblDate.setCaption(QStringLiteral("Date"));
    lblStats.setCaption(QStringLiteral("Game Stats for new game "));
    flags.GameChangedFlag = QStringLiteral("n");
    flags.PlayerStatsChangedFlag = QStringLiteral("NG");

    cmdAddPlayer.setCaption(QStringLiteral("Add &Player"));
    mnuAddPlayer_Click();
    giveFocus(dateBox);
    flags.GameChangedFlag = QStringLiteral("n");
    flags.PlayerStatsChangedFlag = QStringLiteral("n");
    cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
    setStatus(QStringLiteral("Enter Opponent, Date, Time, & Opponents score; Double click on players for stats"));
    imgToolbar_Click(5);
}
