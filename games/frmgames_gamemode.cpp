/*
 * Runs live scoring on the games form: it switches the mode and its worksheet on and off, turns
 * stat entries into log lines and points, and takes the last entry back. An entry reaches
 * gameModeEnter, which gets its wording from playSentence, appends the line to the game's log and
 * adds points to the box of the current period. For undo, a text record in GrpUndo's Tag names the
 * changed cell or stat name. Side figures, points and tally are noted only for the cell in that
 * record, so undoNoteCell has to come first. Passing figures gather in m_qbTally until
 * lblQuarterback_Click posts them.
 */
#include "games/frmgames.h"

#include "games/liveworksheetport.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "stats/computestats.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QColor>

#include <utility>

// Game-mode scoring, the undo record, the game log and the active quarterback's tally.

namespace {

const QColor PeriodBack(0, 128, 0);
const QColor CurrentPeriodBack(128, 0, 0);
// A name record is this tag, the index in two characters and the old name: "User:3 Sacks" restores
// label 3 to Sacks. nameRecordIndex and GrpUndo_Click cut at positions 5 and 7, so the tag has to
// keep its five characters.
const QString UserTag = QStringLiteral("User:");
// The caption is also the state of the button: cmdNimbulate_Click starts the mode when it reads
// this text and offers to end it otherwise.
const QString Nimbulate = QStringLiteral("Nimbulate");
const QString EndLive = QStringLiteral("End Live");

QString logFailure()
{
    return QStringLiteral("A problem occured writting the game log file.  Please check your available disk space and "
                          "write permissions and try again");
}

// The cell a cell record names, -1 for a name record or an empty one.
int recordCell(const QString &record)
{
    // A cell record is the cell number padded to four characters, a colon and the old figure, such
    // as "39  :1" for cell 39. A name record has its colon in the same place and is turned down
    // only by the digit test below.
    if (record.size() < 5 || record.at(4) != QLatin1Char(':'))
        return -1;
    const QString number = record.left(4).trimmed();
    if (number.isEmpty())
        return -1;
    for (const QChar ch : number)
        if (!ch.isDigit())
            return -1;
    return number.toInt();
}

bool isNameRecord(const QString &record) { return record.startsWith(UserTag); }

int nameRecordIndex(const QString &record)
{
    return isNameRecord(record) ? storedInt(NumText::Val(record.mid(5, 2))) : -1;
}

// Adds to a 16-bit figure; a sum that does not fit leaves it as it was.
void addTo(qint16 &member, double added)
{
    // Summed as a double, so an overflow shows before the narrowing: 32760 plus 10 gives 32770 and
    // the member stays at 32760.
    const double sum = NumText::roundHalfEven(double(member) + added);
    if (sum >= -32768 && sum <= 32767)
        member = qint16(sum);
}

void giveFocus(Control &control)
{
    // The widget is asked as well, because Qt answers false there when a parent is hidden or
    // disabled.
    if (control.Visible() && control.Enabled() && control.widget()->isVisible() && control.widget()->isEnabled())
        control.SetFocus();
}

} // namespace

void frmGames::wireGameMode()
{
    QWidget *panel = Picture1.widget();
    cmdNimbulate = std::make_unique<CommandButton>(panel, Nimbulate);
    cmdNimbulate->Move(9580, 300, 1100, 300);
    GrpUndo = std::make_unique<RibbonButton>(panel);
    GrpUndo->setCaption(QStringLiteral("Undo"));
    GrpUndo->Move(9580, 20, 1100, 260);
    panelinnings = std::make_unique<Label>(panel, QStringLiteral("1"));
    panelinnings->Move(8300, 20, 400, 260);
    panelinnings->setAlignment(Label::AlignCenter);
    panelinnings->setBorderStyle(1);
    panelinnings->setVisible(false);

    cmdNimbulate->onClick = [this] { guardedRun(m_app, [this] { cmdNimbulate_Click(); }); };
    GrpGameMode.onClick = [this](bool value) { guardedRun(m_app, [&] { GrpGameMode_Click(value); }); };
    GrpGameMode.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { GrpGameMode_MouseMove(); }); };
    GrpUndo->onClick = [this](bool value) { GrpUndo_Click(value); };
    for (int k = 0; k < 6; ++k)
        Label27[size_t(k)]->onClick = [this, k] { guardedRun(m_app, [&] { Label27_Click(k); }); };
    lblStatus.onDblClick = [this] { guardedRun(m_app, [this] { lblStatus_DblClick(); }); };
    lblStatus.onMouseMove = [this](int, int, int, int) { lblStatus_MouseMove(); };
    lblQuarterback.onClick = [this] { lblQuarterback_Click(); };
    lblQuarterback.onMouseMove = [this](int, int, int, int) { lblQuarterback_MouseMove(); };
    for (int n = 0; n < 21; ++n) {
        Label &name = *lblUserDef[size_t(n)];
        name.setUseMnemonic(false); // the user's own name for the stat: "Strips & Forced"
        name.onClick = [this, n] { guardedRun(m_app, [&] { lblUserDef_Click(n); }); };
        // The reference binds to the label, not to the loop's variable, so it stays good while
        // lblUserDef keeps that label. The caption is read when the mouse moves and so follows a
        // renaming.
        name.onMouseMove = [this, &name](int, int, int, int) {
            mouseTip(QStringLiteral("Click to change user defined stat < ") + name.Caption() + QStringLiteral(" > "));
        };
    }
}

// --- the mode ---

void frmGames::GrpGameMode_Click(bool)
{
    for (auto &heading : Label27)
        PassOver([&] { heading->setBackColor(PeriodBack); });
    // The check mark mirrors the mode, and lblStatus_DblClick goes by it, so it has to change
    // together with the button.
    MenuItem &item = *mnuGameType[9];
    if (!GrpGameMode.Value()) {
        PassOver([&] {
            item.setChecked(false);
            item.setCaption(QStringLiteral("&Game Mode Scoring (Off)"));
        });
        PassOver([this] { setStatus(QStringLiteral("Game mode scoring is off")); });
        PassOver([this] { panelinnings->setVisible(false); });
        PassOver([this] { LiveWorksheet(m_app).close(); });
        // A worksheet the user kept open (it could not be saved) keeps the mode on.
        if (LiveWorksheet(m_app).isOpen()) {
            PassOver([&] {
                GrpGameMode.setValueQuiet(true);
                item.setChecked(true);
                item.setCaption(QStringLiteral("&Game Mode Scoring (on)"));
                panelinnings->setVisible(true);
                setStatus(QStringLiteral("Game mode scoring is on"));
            });
            // cmdNimbulate keeps its End Live caption this way, so its next press offers to end
            // the mode again.
            return;
        }
        PassOver([this] { cmdNimbulate->setCaption(Nimbulate); });
        return;
    }
    if (!showPlayerNumbers())
        m_app.prompts().msgBox(QStringLiteral("It's recommended that you turn on the Uniform Number display for live "
                                              "game entry.\r\rSee Utilities> Show Player Numbers"),
                               Mb::OK);
    PassOver([this] { LiveWorksheet(m_app).show(); });
    PassOver([&] {
        item.setChecked(true);
        item.setCaption(QStringLiteral("&Game Mode Scoring (on)"));
    });
    PassOver([this] { setStatus(QStringLiteral("Game mode scoring is on")); });
    // gameModeEnter reads the period from this caption, so the mode starts with points going to
    // the first period.
    PassOver([this] {
        panelinnings->setCaption(QStringLiteral("1"));
        panelinnings->setVisible(true);
    });
    PassOver([this] { Label27[0]->setBackColor(CurrentPeriodBack); });
    PassOver([this] { cmdNimbulate->setCaption(EndLive); });
}

void frmGames::GrpGameMode_MouseMove()
{
    if (!txtTeam.Text().isEmpty())
        txtTeam_LostFocus();
    if (GrpGameMode.Value())
        PassOver([this] { LiveWorksheet(m_app).show(); });
    mouseTip(QStringLiteral("Game mode scoring for entering data during a live game or from film"));
}

// Makes sure a game is selected, creating or saving one if need be, and then starts the mode or
// offers to end it, as its caption says.
void frmGames::cmdNimbulate_Click()
{
    Prompts &prompts = m_app.prompts();
    ChangeFlags &flags = m_team.flags;
    const QString addGame = QStringLiteral("&Add Game");
    // With no game selected there are three ways on: existing games are left for the user to
    // choose from, an empty list gets a blank game, and a game flagged "O" or "n" goes straight to
    // the save press. Other flag values end in a message.
    if (lstGames.ListIndex() < 0) {
        const bool adding = cmdSaveGame.Caption() == addGame;
        if (adding && lstGames.ListCount() > 0) {
            prompts.msgBox(QStringLiteral("Select a game in the list or press [New Game]"), Mb::OK);
            return;
        }
        if (adding) {
            prompts.msgBox(QStringLiteral("Before you can score a live game, you must create a game by pressing "
                                          "[Add Game]\rBrindlecap will now create a blank game for you to score"),
                           Mb::OK);
            // This press starts the new game; the one below, with the flag set, is the second. A
            // third follows only if the caption then reads Save Game and still nothing is
            // selected.
            cmdSaveGame_Click();
        } else if (flags.GameChangedFlag != QLatin1String("O") && flags.GameChangedFlag != QLatin1String("n")) {
            prompts.msgBox(QStringLiteral("Press [ADD GAME] to create a first game.\r"
                                          "Then press [Save Game] and the game will highlight in the game list\r"
                                          "Then press [Nimbulate] again\r\r"
                                          "If you already created a game, select it in the list"),
                           Mb::OK);
            return;
        }
        flags.GameChangedFlag = QStringLiteral("Y");
        cmdSaveGame_Click();
        // A press on "Save Player" ends the player's entry and leaves the game itself to the
        // next press: without it the new game would be neither saved nor selected.
        if (lstGames.ListIndex() < 0 && cmdSaveGame.Caption() == QLatin1String("&Save Game")) {
            flags.GameChangedFlag = QStringLiteral("Y");
            cmdSaveGame_Click();
        }
    }

    if (cmdNimbulate->Caption() == Nimbulate) {
        if (!mnuShowNumber->Checked()) {
            // Only the check mark: the stored setting follows the menu item alone.
            PassOver([this] { mnuShowNumber->setChecked(true); });
            PassOver([this] { lstGames_Click(); });
        }
        if (lstGames.ListIndex() < 0) {
            prompts.msgBox(QStringLiteral("Select a game in the game list first, then press [Nimbulate]"), Mb::OK);
            return;
        }
        PassOver([this] { GrpGameMode.setValue(true); });
        return;
    }
    LiveWorksheetPort &worksheet = LiveWorksheet(m_app);
    PassOver([&] {
        if (worksheet.isMinimized())
            worksheet.restore();
    });
    PassOver([&] { worksheet.show(); });
    if (prompts.msgBox(QStringLiteral("OK to end Live Scoring?"), Mb::OKCancel, QStringLiteral("End Live Scoring"))
        == Answer::OK) {
        PassOver([this] { GrpGameMode.setValue(false); });
        return;
    }
    // The box belongs to the main window, which comes forward with it and stays there when it
    // closes: live scoring goes on, so the worksheet comes back in front.
    PassOver([&] { worksheet.show(); });
}

// --- undo ---

void frmGames::GrpUndo_Click(bool)
{
    const int page = shownPage();
    if (GrpUndo->Value() && page >= 0) {
        PassOver([&] {
            const QString record = GrpUndo->Tag();
            TextBox *box = page <= 4 ? txtAtBats[size_t(page)].get() : nullptr;
            if (isNameRecord(record)) {
                const int n = nameRecordIndex(record);
                if (n < 0 || n > 20)
                    return;
                lblUserDef[size_t(n)]->setCaption(record.mid(7));
                userStatNameChanged();
                if (box)
                    box->setVisible(false);
                return;
            }
            const int cell = recordCell(record);
            if (cell < 0 || cell > 144)
                return;
            // The record itself stays, so a second press writes the same figure again. The side
            // figures, points and tally are taken out with std::exchange and so are not applied
            // twice.
            const QString value = NumText::CStr(NumText::Val(record.mid(5)));
            lblAtbats[size_t(cell)]->setCaption(value);
            if (box && entryCell(page) == cell)
                box->setText(value);
            // So do the longest and shortest figures its entries raised or lowered.
            for (const auto &[side, before] : std::exchange(m_undoSideCells, {}))
                lblAtbats[size_t(side)]->setCaption(before);
            // The quarterback's tally goes back to what it was before they fed it.
            if (m_undoTally)
                m_qbTally = *std::exchange(m_undoTally, std::nullopt);
            // A score taken back leaves the scoreboard too: the points its entries put into
            // the period boxes come off (the final score follows them in game mode).
            const QList<QPair<int, double>> points = std::exchange(m_undoPoints, {});
            // The period boxes now belong to another game; the list is already emptied, so its
            // points are dropped.
            if (m_undoPointsGame != CurrentGameNumber)
                return;
            for (const auto &[index, added] : points) {
                // Stops at zero if the box was lowered meanwhile: 3 in the box less 6 gives 0, not
                // -3.
                TextBox &periodBox = *txtRunsGiven[size_t(index)];
                periodBox.setText(NumText::CStr(qMax(0.0, NumText::Val(periodBox.Text()) - added)));
            }
        });
    }
    // The returns above leave only the inner step, so the button springs back even when nothing
    // could be undone.
    GrpUndo->setValue(false);
}

// Has to run before the caption of the cell changes. Further edits of the same cell keep the first
// record, so undo goes back past all of them: cell 16 going 1, 2, 3 stays noted as "16  :1". A
// name record is not overwritten here; undoLeaveName or undoClear has to remove it first.
void frmGames::undoNoteCell(int cell)
{
    if (cell < 0 || cell > 144)
        return;
    const QString record = GrpUndo->Tag();
    if (isNameRecord(record) || recordCell(record) == cell)
        return;
    setUndoRecord(QString::number(cell).leftJustified(4, QLatin1Char(' '), true) + QLatin1Char(':')
                  + lblAtbats[size_t(cell)]->Caption());
}

// The lists and the saved tally describe the record in the Tag, so they are emptied with it;
// otherwise undo would also take back figures of an earlier entry.
void frmGames::setUndoRecord(const QString &record)
{
    GrpUndo->setTag(record);
    m_undoPoints.clear();
    m_undoSideCells.clear();
    m_undoTally.reset();
}

void frmGames::undoNoteSideCell(int cell, int side)
{
    // Also turned down when the record names another cell, because undo would then restore a
    // figure that its cell did not change.
    if (side < 0 || side > 144 || recordCell(GrpUndo->Tag()) != cell)
        return;
    for (const auto &noted : std::as_const(m_undoSideCells))
        if (noted.first == side)
            return;
    m_undoSideCells.append({side, lblAtbats[size_t(side)]->Caption()});
}

bool frmGames::undoNamesCell(int cell) const
{
    return recordCell(GrpUndo->Tag()) == cell;
}

bool frmGames::undoHoldsName() const
{
    return isNameRecord(GrpUndo->Tag());
}

void frmGames::undoLeaveName()
{
    // Seven blanks are neither a name record nor a cell record, since position 4 holds no colon,
    // so the next undoNoteCell can write its own.
    if (isNameRecord(GrpUndo->Tag()))
        setUndoRecord(QString(7, QLatin1Char(' ')));
}

void frmGames::undoClear()
{
    setUndoRecord(QString());
}

void frmGames::lblUserDef_Click(int index)
{
    if (index < 0 || index > 20)
        return;
    const int page = shownPage();
    if (page > 4)
        return;
    Label &name = *lblUserDef[size_t(index)];
    const QString before = name.Caption();
    TextBox &box = *txtAtBats[size_t(page)];
    // The page's entry box is lent out as an editor for the name. Its Tag carries a blank before
    // the index, "User: 3", unlike the undo record, which has the index directly after the colon.
    box.setTag(UserTag + QLatin1Char(' ') + QString::number(index));
    box.setVisible(false);
    box.Move(name.Left() + 20, name.Top() + 20, name.Width() - 40, name.Height() - 40);
    box.setText(before);
    box.setBackColor(name.BackColor());
    box.setForeColor(name.ForeColor());
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    box.setVisible(true);
    box.setEnabled(true);
    giveFocus(box);
    // Several edits of one name keep the name from before the first.
    if (nameRecordIndex(GrpUndo->Tag()) != index)
        setUndoRecord(UserTag + QString::number(index).leftJustified(2, QLatin1Char(' '), true) + before);
}

// --- the game log ---

QString frmGames::gameLogFile() const
{
    // Takes the part before the first dot and puts the game number in the ending: "lions.dat" with
    // game 3 gives "lions.g3". DataFolder has to end in a separator, as none is added.
    const QString stem = m_team.TeamFileName.section(QLatin1Char('.'), 0, 0);
    return m_team.DataFolder + stem + QStringLiteral(".g") + QString::number(CurrentGameNumber);
}

bool frmGames::appendToGameLog(const QString &line)
{
    TextFileWriter writer;
    // A game number below 1 has no log and counts as a failed write; nothing is opened then, but
    // the message is the same.
    if (CurrentGameNumber >= 1 && writer.appendLines(gameLogFile(), {line}))
        return true;
    m_app.prompts().msgBox(logFailure(), Mb::OK);
    return false;
}

void frmGames::Label27_Click(int index)
{
    if (index < 0 || index > 5 || !GrpGameMode.Value())
        return;
    // Each period has two boxes, the opponents' first: heading 2 stands for the third period and
    // gives 2 * 2 + 3 = 7, the same box gameModeEnter uses for the opponents in that period.
    txtRunsGiven_GotFocus(2 * index + 3);
    panelinnings->setCaption(QString::number(index + 1));
    static const char *const markers[6] = {
        "[Start of the 1st Quarter]", "[Start of the 2nd Quarter]",  "[Start of the 3rd Quarter]",
        "[Start of the 4th Quarter]", "[Start of the 1st Overtime]", "[Start of the 2nd Overtime]"};
    appendToGameLog(QLatin1String(markers[index]));
}

void frmGames::lblStatus_DblClick()
{
    if (!mnuGameType[9]->Checked())
        return;
    const QString note = m_app.prompts().inputBox(QStringLiteral("Enter a note for the game log"),
                                                  QStringLiteral("Add a Note"));
    if (note.trimmed().isEmpty())
        return;
    setStatus(QStringLiteral("Add to log: ") + note);
    appendToGameLog(note);
}

void frmGames::lblStatus_MouseMove()
{
    if (GrpGameMode.Value())
        setStatus(QStringLiteral("Double click on this status line to add a note to the game log file"));
}

QString frmGames::playSentence(int cell, double v, const QString &qb)
{
    // Each run of five cells follows the order of this table, so the first cell of the run is
    // taken off to get the index: cell 7 gives 7 - 5 = 2, the third down.
    static const char *const downs[5] = {" (1st) :", " (2nd) :", " (3rd) :", " (4th) :", " (PAT) :"};
    const QString n = NumText::Str(v);
    const bool one = v == 1;
    // Cells that count events have a sentence only for the value 1. Any other value gives an empty
    // text, on which gameModeEnter writes no line and posts no points.
    auto once = [one](const char *sentence) { return one ? QString::fromLatin1(sentence) : QString(); };
    if (cell >= 5 && cell <= 9)
        return QLatin1String(downs[cell - 5]) + n + QStringLiteral(" yard run ");
    if (cell >= 10 && cell <= 14)
        return QLatin1String(downs[cell - 10]) + n + QStringLiteral(" yard run (loss)");
    if (cell >= 28 && cell <= 32)
        return QLatin1String(downs[cell - 28]) + n + QStringLiteral(" yard catch from ") + qb;
    if (cell >= 33 && cell <= 37)
        return QLatin1String(downs[cell - 33]) + n + QStringLiteral(" yard catch (loss)") + qb;
    switch (cell) {
    case 16: return once(" (Score): touchdown run ");
    case 17: return once(" (Score): PAT run ");
    case 39: return one ? QStringLiteral(" (Score): touchdown catch from ") + qb : QString();
    case 40: return one ? QStringLiteral(" (Score): PAT catch from ") + qb : QString();
    case 60: return QStringLiteral(" (Kick) :") + n + QStringLiteral(" kickoff return");
    case 62: return once(" (Kick) : Fair Catch");
    case 63: return once(" (Score): touchdown kickoff return");
    case 65: return QStringLiteral(" (Punt) :") + n + QStringLiteral(" punt return");
    case 67: return once(" (Punt) : Fair Catch");
    case 68: return once(" (Score): touchdown punt return");
    case 69: return once(" (Score): <15 yard Field Goal Attempt");
    case 70: return once(" (Score): <25 yard Field Goal Attempt");
    case 71: return once(" (Score): <35 yard Field Goal Attempt");
    case 72: return once(" (Score): <45 yard Field Goal Attempt");
    case 73: return once(" (Score): >45 yard Field Goal Attempt");
    case 74: return once(" (Score): <15 yard Field Goal Made");
    case 75: return once(" (Score): <25 yard Field Goal Made");
    case 76: return once(" (Score): <35 yard Field Goal Made");
    case 77: return once(" (Score): <45 yard Field Goal Made");
    case 78: return once(" (Score): >45 yard Field Goal Made");
    case 83: return once(" (Score): Kicked PAT");
    case 87: return once(" (Kick) :  Onside Kick ");
    case 88: return QStringLiteral(" (Kick) :") + n + QStringLiteral(" yard Kick ");
    case 94: return once(" (Punt) :  blocked punt ");
    case 96: return QStringLiteral(" (Punt) :") + n + QStringLiteral(" yard punt ");
    case 101: return once(" (Def  ): Unassisted tackle");
    case 102: return once(" (Def  ): Assisted tackle");
    case 104: return once(" (FG   ): Blocked field goal Defensive");
    case 105: return once(" (PAT  ): Blocked extra point Defensive");
    case 106: return once(" (Punt ): Blocked punt Defensive");
    case 107: return once(" (Turn ): Fumble recovery");
    case 108: return QStringLiteral(" (Turn ) :") + n + QStringLiteral(" yard fumble return");
    case 110: return once(" (Score): touchdown defensive");
    case 113: return once(" (Score): Safety");
    case 111: return once(" (Sack ): Sack");
    case 112: return QStringLiteral(" (Sack ) :") + n + QStringLiteral(" sack loss");
    case 114: return once(" (Turn ): Interception");
    case 115: return QStringLiteral(" (Turn ) :") + n + QStringLiteral(" yard interception return");
    case 117: return once(" (Def  ): Pass Broken up");
    default: return QString();
    }
}

bool frmGames::enteringOpponents() const
{
    // The list text may carry a uniform number in front of the name.
    const QString name = GamePlayerName.trimmed().toUpper();
    return name.endsWith(QLatin1String("OPPONENTS")) || name.endsWith(QLatin1String("OPPONENT"));
}

// Returns false only when plusEntryMode() is off. True covers an entry that was posted, one with
// nothing to tell and one that failed after a message.
bool frmGames::gameModeEnter(int page)
{
    // Plus mode tells its entries to the log as game mode does.
    if (!plusEntryMode())
        return false;
    if (page < 0 || page > 4)
        return true;
    TextBox &box = *txtAtBats[size_t(page)];
    const int cell = entryCell(page);
    const double v = NumText::Val(box.Text());
    const bool opponents = enteringOpponents();
    const QString qb = opponents ? QStringLiteral("the opposing Quaterback") : cmbPosition[2]->Text();
    const QString sentence = cell >= 0 ? playSentence(cell, v, qb) : QString();
    if (sentence.trimmed().isEmpty()) {
        box.setVisible(false);
        return true;
    }
    const QString line = GamePlayerName + sentence;
    setStatus(QStringLiteral("Add to log: ") + line);
    // The log comes first: if the line cannot be written, the score is left alone and the entry
    // box stays open.
    if (!appendToGameLog(line))
        return true;

    try {
        ExtraPointValues pat;
        if (frmTeamsOpen *team = LiveTeamWindow(m_app))
            pat = team->settledExtraPointValues(m_app.prompts());
        double points = 0;
        // A play's own record repeats what its players score, so it scores nothing itself.
        const bool playRecord = GamePlayerName.toUpper().contains(QLatin1String("PLAY:"));
        // With -1 no case applies, so points stay 0 and the period box is written back with its
        // old sum.
        switch (playRecord ? -1 : cell) {
        case 16: case 39: case 63: case 68: case 110: points = 6; break;
        case 17: case 40: points = NumText::roundHalfEven(pat.runPass); break;
        case 83: points = NumText::roundHalfEven(pat.kicked); break;
        // A field goal made scores its 3 points as a touchdown scores its 6.
        case 74: case 75: case 76: case 77: case 78: points = 3; break;
        case 113: points = 2; break;
        default: break;
        }
        const int period = storedInt(NumText::Val(panelinnings->Caption()));
        if (period < 1 || period > 6)
            throw RunError(NumText::OverflowError);
        // The opponents' points are theirs, in their own box of the period.
        const int pointsIndex = 2 * period + (opponents ? 1 : 2);
        // Boxes 3 and 4 belong to period 1, 13 and 14 to period 6; the odd one is the opponents'.
        TextBox &points_box = *txtRunsGiven[size_t(pointsIndex)];
        points_box.setText(NumText::CStr(NumText::Val(points_box.Text()) + points));
        // Noted only if undo would restore this very cell. Repeated entries in one cell add up:
        // two touchdown runs in cell 16 leave two items of 6, and undo takes off 12.
        if (points != 0 && recordCell(GrpUndo->Tag()) == cell) {
            if (m_undoPointsGame != CurrentGameNumber)
                m_undoPoints.clear();
            m_undoPointsGame = CurrentGameNumber;
            m_undoPoints.append({pointsIndex, points});
        }
    } catch (const RunError &) {
        m_app.prompts().msgBox(logFailure(), Mb::OK);
        return true;
    }
    box.setVisible(false);
    return true;
}

// --- the active quarterback's tally ---

void frmGames::resetActiveQbTally()
{
    // Dropping the saved tally as well keeps a later undo from bringing back figures that were
    // already posted.
    m_qbTally = QbTally{};
    m_qbTallyGame = CurrentGameNumber;
    m_undoTally.reset();
}

void frmGames::activeQbTallyAdd(int cell, double added)
{
    // Figures of another game are never passed on to this one.
    if (m_qbTallyGame != CurrentGameNumber)
        resetActiveQbTally();
    // Copied before the first addition under this record, so undo returns to the state before all
    // entries of the cell.
    if (!m_undoTally && recordCell(GrpUndo->Tag()) == cell)
        m_undoTally = m_qbTally;
    QbTally &t = m_qbTally;
    // The receivers' entries feed the passer. A catch of 12 yards in cell 29 adds 12 to Yards and
    // raises a Long of 8 to 12; a loss of 4 in cell 35 takes 4 off Yards and leaves Long alone.
    if (cell >= 18 && cell <= 22)
        addTo(t.Attempts, added);
    else if (cell >= 23 && cell <= 27)
        addTo(t.Completions, added);
    else if (cell >= 28 && cell <= 32) {
        addTo(t.Yards, added);
        if (added > t.Long) {
            const double longest = NumText::roundHalfEven(added);
            if (longest <= 32767)
                t.Long = qint16(longest);
        }
    } else if (cell >= 33 && cell <= 37)
        addTo(t.Yards, -added);
    else if (cell == 39)
        addTo(t.Touchdowns, added);
}

void frmGames::lblQuarterback_Click()
{
    Prompts &prompts = m_app.prompts();
    if (m_qbTallyGame != CurrentGameNumber)
        resetActiveQbTally();
    try {
        const QString qb = cmbPosition[2]->Text();
        bool found = false;
        // Text() gives the selected row, so the search selects one row after another. It stops on
        // the quarterback, and the cells below are written with that row selected; without a match
        // the last row stays selected.
        for (int k = 0; k < lstOrder.ListCount() && !found; ++k) {
            lstOrder.setListIndex(k);
            found = lstOrder.ListIndex() >= 0 && lstOrder.Text().compare(qb, Qt::CaseInsensitive) == 0;
        }
        if (!found) {
            prompts.msgBox(QStringLiteral("Please select QB from the list before pressing this button"), Mb::OK);
            return;
        }
        if (prompts.msgBox(QStringLiteral("Ok to Update the Passings Stats for QB (") + lstOrder.Text()
                               + QStringLiteral(")"),
                           Mb::YesNo)
            != Answer::Yes)
            return;
        const QbTally &t = m_qbTally;
        auto cell = [this](int k) { return NumText::Val(lblAtbats[size_t(k)]->Caption()); };
        auto put = [this](int k, double value) { lblAtbats[size_t(k)]->setCaption(NumText::CStr(value)); };
        // Sums are added to the figures on screen: 10 attempts shown and 3 tallied give 13. The
        // longest pass in cell 47 is replaced only by a longer one.
        put(41, cell(41) + t.Attempts);
        put(44, cell(44) + t.Completions);
        put(45, cell(45) + t.Yards - t.YardsLost);
        if (t.Long > cell(47))
            put(47, t.Long);
        put(48, cell(48) + t.Touchdowns);
        // Emptied after posting, so a second press adds nothing.
        resetActiveQbTally();
    } catch (const RunError &) {
        prompts.msgBox(QStringLiteral("An error occured trying to update the QB stats.  Make sure an active QB is "
                                      "selected in the pull down list"),
                       Mb::OK);
    }
}

void frmGames::lblQuarterback_MouseMove()
{
    // Works on a copy: a tally of another game shows as empty here but is not reset by a mere
    // mouse move.
    QbTally t = m_qbTally;
    if (m_qbTallyGame != CurrentGameNumber)
        t = QbTally{};
    if (t.Completions + t.Attempts + t.Yards <= 0) {
        setStatus(QStringLiteral("During Game Mode Scoring QB passing stats will be tracked when receiving stats are "
                                 "entered.  Click this button to post them"));
        return;
    }
    setStatus(QStringLiteral("Click to post Pass Attempts=") + NumText::Str(t.Attempts)
              + QStringLiteral("  Completions=") + NumText::Str(t.Completions) + QStringLiteral("  Total Yards= (")
              + NumText::Str(t.Yards) + QStringLiteral("-") + NumText::Str(t.YardsLost) + QStringLiteral(")  Long=")
              + NumText::Str(t.Long) + QStringLiteral("  TDs=") + NumText::Str(t.Touchdowns));
}
