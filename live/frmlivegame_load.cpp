/*
 * Opens, saves, restores and closes the live scoring worksheet of one game, with its settings and
 * the opponent's roster. Form_Load fills the choice lists, applies the team's settings, then lays
 * the saved game over them with LoadWorksheet and redraws the field for the side with the ball.
 * The controls themselves hold the game between load and save: captions, texts and especially Tag
 * strings carry state, which stateFromControls gathers into a LiveGameState for writing.
 * Form_Unload goes the other way: post, save, write the settings, export. File names are built
 * from the team file's stem and the game number label, so both must be set before a worksheet is
 * read or written.
 */
#include "live/frmlivegame.h"

#include "games/frmgames.h"
#include "live/frmmediaplayer.h"
#include "live/livegamestate.h"
#include "live/opponentroster.h"
#include "live/picklists.h"
#include "live/spots.h"
#include "live/teamabbrev.h"
#include "live/worksheetfile.h"
#include "live/worksheetsettings.h"
#include "platform/filenames.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "team/teamstate.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <optional>
#include <QMdiSubWindow>
#include <QScreen>

namespace {
const QString Marker = QStringLiteral("Posted Stat Log");

// Takes a snapshot in list order from any control that has ListCount and List. Being a copy, it
// stays as it was when the control is cleared or added to afterwards.
template <typename List>
QStringList items(const List &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// Appends to what the box already holds. Callers that want to replace the entries call Clear
// first, while the playbook steps in Form_Load count on the appending.
void fill(ComboBox &box, const QStringList &entries)
{
    for (const QString &entry : entries)
        box.AddItem(entry);
}

// Gives the usable area of the widget's screen in twips, the unit the stored window sizes are
// compared in. With no screen at all it falls back to 1600 by 1000 pixels.
QRect screenTwips(const QWidget *w)
{
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
    return {pixelsToTwips(r.left()), pixelsToTwips(r.top()), pixelsToTwips(r.width()), pixelsToTwips(r.height())};
}
} // namespace

// Keeps the part of the file name before its first dot, so "Hawks.old.tm" gives "Hawks". It also
// stores the result in the shared team record, which is why it is not const.
QString frmLiveGame::teamStem()
{
    TeamState &team = m_app.record<TeamState>();
    team.TeamStem = team.TeamFileName.section(QLatin1Char('.'), 0, 0);
    return team.TeamStem;
}

QString frmLiveGame::dataFolder() const
{
    return m_app.record<TeamState>().DataFolder;
}

// The game number is read back from the label, so the label must be set before a worksheet is
// loaded or saved. A caption that is not a whole number counts as game 0.
QString frmLiveGame::worksheetPath()
{
    const QString stem = teamStem();
    return worksheetFileName(dataFolder(), stem, lblGameNumber.Caption().trimmed().toInt());
}

// ---------------------------------------------------------------- opening

void frmLiveGame::Form_Load()
{
    // The Games form may be absent. The index is then -1, the title shows game 0 and the names and
    // lists taken from that form stay empty.
    frmGames *games = m_app.existing<frmGames>();
    ClockNotStarted = 1;
    const int gameIndex = games ? games->lstGames.ListIndex() : -1;
    setWindowTitle(QStringLiteral("Brindlecap Live Game Worksheet:") + NumText::Str(double(gameIndex + 1)));
    // Held in an optional so that the wait pointer can be ended before the new game message, while
    // the function is still running.
    std::optional<WaitPointer> hourglass(std::in_place);
    PassOver([&] {
        // Centres the worksheet on the main window vertically and leaves its horizontal place
        // alone. A main window at 100 and 800 high with a worksheet 600 high gives 100 + 400 - 300
        // = 200; a negative result becomes 0, so the title bar stays reachable.
        const QRect main = m_app.mainmenu().frameGeometry();
        int top = main.top() + main.height() / 2 - frameGeometry().height() / 2;
        move(x(), qMax(0, top));
    });
    PassOver([&] {
        lblGameNumber.setCaption(QString::number(games ? games->CurrentGameNumber : gameIndex + 1));
    });
    imgField.setTag(QString());
    // Form_Load runs again after a worksheet is deleted, when the controls may no longer stand
    // where they were designed, so the recording is guarded by a flag.
    if (!m_layoutRecorded)
        RecordControlLayout();
    PassOver([this] { GroupQuarter[1]->setValue(true); });
    PassOver([this] { grpPlayType[3]->setValue(true); });
    PassOver([this] {
        txtTime.setText(QStringLiteral("Offs"));
        for (ScrollBar *s : {&VScroll1, &VScroll2}) {
            // The range is given reversed, from 1 down to -1, with 0 as the resting value between
            // the two ends.
            s->setMin(1);
            s->setMax(-1);
            s->setValue(0);
        }
        txtTime.setText(QString());
    });
    PassOver([this] { grpDirection[1]->setValue(true); });
    // Must come before LoadWorksheet: that may load an opponent's roster into the same two
    // opponent lists, and filling them later would wipe it out.
    PassOver([this] { fillLists(); });

    // The settings go first because they supply the starting clock. A worksheet that holds a game
    // clock then replaces it; with no worksheet the clock from the settings stands.
    PassOver([this] { applySettings(); });
    // The first drive is timed from the clock as the worksheet opens; a saved game's file then
    // gives back where its drive began.
    Label8.setTag(lblTime.Caption());
    PassOver([this] { LoadWorksheet(); });
    PassOver([this] {
        // Zero means that no usable window width was stored, so the worksheet takes the main
        // window's width. resize wants the inner size, hence the frame is taken off. The settled
        // pair is updated along with it, or writeSettingsFile would compare the window with a size
        // it no longer has.
        if (m_settingsWidth == 0) {
            const QRect main = m_app.mainmenu().frameGeometry();
            const QMargins frame = frameMargins();
            resize(main.width() - frame.left() - frame.right(), height());
            if (m_settledInner.isValid()) {
                m_settledOuter.setWidth(main.width());
                m_settledInner = geometry();
            }
        }
    });

    // Team names, by the side with the ball as loaded.
    PassOver([&] {
        const QString ours = games ? games->txtYourTeam.Text() : QString();
        const QString theirs = games ? games->txtTeam.Text() : QString();
        Label &name0 = *lblOffensiveTeam[0];
        Label &name1 = *lblOffensiveTeam[1];
        const auto emptyOrDesign = [](const Label &l) {
            return l.Caption().isEmpty() || l.Caption() == QLatin1String("Opponent");
        };
        // Side "0" means that the own team stands in column 0 and the opponent in column 1;
        // otherwise they are the other way round. Only empty captions, or the placeholder in
        // column 1, are filled, so a name taken from an opponent's roster is kept.
        if (offenceSide() == QLatin1String("0")) {
            if (name0.Caption().isEmpty())
                name0.setCaption(ours);
            if (emptyOrDesign(name1))
                name1.setCaption(theirs);
        } else {
            if (emptyOrDesign(name1))
                name1.setCaption(ours);
            if (name0.Caption().isEmpty())
                name0.setCaption(theirs);
        }
        if (name1.Caption().isEmpty())
            name1.setCaption(QStringLiteral("Opponent"));
    });
    PassOver([this] {
        // The own team's first, so that the opponent's, made after it, differs from it.
        const int own = offenceSide() == QLatin1String("0") ? 0 : 1;
        for (const int i : {own, 1 - own}) {
            // An abbreviation restored from the worksheet is kept. One is made up when the caption
            // is empty or still the placeholder of its own column, "HT" in column 0 and "Opp" in
            // column 1.
            const QString abbrev = lblAbb[i]->Caption().trimmed();
            if (abbrev.isEmpty() || abbrev == (i == 0 ? QLatin1String("HT") : QLatin1String("Opp")))
                lblAbb[i]->setCaption(distinctTeamAbbrev(lblOffensiveTeam[i]->Caption(), lblAbb[1 - i]->Caption()));
        }
    });

    // The display for the side with the ball, the loaded situation kept as it was.
    PassOver([this] {
        // Everything the key press and the two swaps below may overwrite is copied first and put
        // back after them. A new field that those handlers change has to join both the copying and
        // the restoring.
        const QString down = txtDown.Text(), toGo = txtToGo.Text();
        const QString plays = lblNoPlays.Caption(), yards = lblTotalYards.Caption();
        const QString driveStart = Label8.Tag(), driveTime = Label8.Caption(), carried = Label10.Caption();
        const QString time0 = txtPossessionTime[0]->Text(), time1 = txtPossessionTime[1]->Text();
        const QString mark = txtPossession[0]->Tag();
        PassOver([this] {
            // The saved spot is split into the form the key handler expects and then entered as if
            // typed. "36:L" puts "L" in the tag and leaves "36" as the text; a spot ending in
            // neither letter gets an empty tag.
            TextBox &from = *txtLocation[0];
            const QString text = from.Text();
            const QString last = text.right(1).toUpper();
            from.setTag(last == QLatin1String("L") || last == QLatin1String("R") ? last : QString());
            from.setText(NumText::CStr(NumText::Val(text)));
            int enter = KeyCode::Return;
            txtLocation_KeyPress(0, enter);
        });
        // The two changes of possession only set the display: the direction buttons they press
        // must not walk a kickoff's spot, so both spots come back as they stood, and with them
        // the gain between them, which the walked spot changed.
        const QString fromText = txtLocation[0]->Text(), fromTag = txtLocation[0]->Tag();
        const QString toText = txtLocation[1]->Text(), toTag = txtLocation[1]->Tag();
        const QString gain = txtYards.Text();
        // Two changes leave the ball with the side that had it when loaded. A single one would
        // refresh the display but hand the ball to the other team.
        PassOver([this] { HScroll2SwapTeams.setValue(1); });
        PassOver([this] { HScroll2SwapTeams.setValue(1); });
        txtLocation[0]->setTextQuiet(fromText);
        txtLocation[0]->setTag(fromTag);
        txtLocation[1]->setTextQuiet(toText);
        txtLocation[1]->setTag(toTag);
        if (txtYards.Text() != gain)
            txtYards.setText(gain);
        // The images are placed from the same texts that were just put back, so that the picture
        // and the spot boxes agree again after the swaps.
        placeImageAt(imgSpot, spotToFieldPosition(fromText, fieldLength()));
        placeImageAt(imgBall, spotToFieldPosition(toText, fieldLength()));
        txtDown.setText(down);
        txtToGo.setText(toGo);
        lblNoPlays.setCaption(plays);
        lblTotalYards.setCaption(yards);
        Label8.setTag(driveStart);
        Label8.setCaption(driveTime);
        Label10.setCaption(carried);
        txtPossessionTime[0]->setText(time0);
        txtPossessionTime[1]->setText(time1);
        txtPossession[0]->setTag(mark);
        // Comes last so that it works from the restored down, distance and spots and not from what
        // the swaps left in those boxes.
        PassOver([this] { PlaceFirstDownLine(); });
    });

    // File names are appended to this text as it is, so the data folder must end in a separator.
    const QString folder = dataFolder();
    PassOver([&] {
        // Cleared first because Form_Load can run more than once on the same form, and fill would
        // otherwise add the entries a second time. The text set afterwards serves as a heading
        // until a formation is picked.
        cmbFormation.Clear();
        fill(cmbFormation, formationList(readChoiceListFile(folder + QStringLiteral("formation.dat"))));
        cmbFormation.setText(QStringLiteral("Formation"));
    });
    PassOver([&] {
        cmbDefense.Clear();
        fill(cmbDefense, defenseList(readChoiceListFile(folder + QStringLiteral("defense.dat"))));
        cmbDefense.setText(QStringLiteral("Defense"));
    });
    PassOver([this] { setEventGridHeadings(); });
    PassOver([this] { FitEventGridColumns(); });
    PassOver([&] {
        // The plays go after those already in the list, from fillLists or from the opponent's
        // roster, so this step has to follow LoadWorksheet. The present entries are handed over as
        // a copy before the first one is added.
        const ListFileRead opponent = readPlaybookListFile(folder + QStringLiteral("livep1.pbk"));
        fill(*cmbPlay[1], opponentPlayListTail(items(*cmbPlay[1]), opponent));
    });
    PassOver([&] {
        // The own list, index 0, is fed from livep2.pbk and the opponent's, index 1, from
        // livep1.pbk. The tail is worked out from the number of plays already listed, so nothing
        // may be added to the box in between.
        const ListFileRead own = readPlaybookListFile(folder + QStringLiteral("livep2.pbk"));
        fill(*cmbPlay[0], ownPlayListTail(cmbPlay[0]->ListCount(), own));
    });
    // Row 0 holds the headings, so two rows mean at least one logged play. A game under way opens
    // on play type 0; a new one stays on the kickoff chosen near the start of the load.
    if (GridEvents->model().rows() >= 2)
        PassOver([this] { grpPlayType[0]->setValue(true); });
    hourglass.reset();

    // The introduction is for a first game: it needs the Games form, fewer than two games in its
    // list and no logged play.
    if (games && games->lstGames.ListCount() < 2 && GridEvents->model().rows() < 2)
        m_app.prompts().msgBox(
            QStringLiteral("Open the Opponent by tapping the [Oppnt] button or just score using Players 1-99\r\r"
                           "It is important to setup the team abbreviations before you start.\r"
                           "They will be used in all the events in the play by play.\r"
                           "To change, tap the abbreviations in the upper right and left corners.\r\r"
                           "See the Live Scoring Manual for more information."),
            Mb::OK | Mb::Information, QStringLiteral("New Game Setup"));
}

// Rebuilds the player and play lists of both teams and the penalty list from the Games form.
// Without that form the builders get empty lists, and what they return is still shown. The boxes
// are cleared before filling, so a repeated call does not double them.
void frmLiveGame::fillLists()
{
    frmGames *games = m_app.existing<frmGames>();
    const QStringList lineup = games ? items(games->lstOrder) : QStringList();
    const QStringList addable = games ? items(games->lstAddPlayers) : QStringList();
    const OwnTeamLists own = ownTeamLists(lineup, addable);
    cmbTeam[0]->Clear();
    cmbPlay[0]->Clear();
    fill(*cmbTeam[0], own.players);
    fill(*cmbPlay[0], own.plays);
    cmbTeam[1]->Clear();
    cmbPlay[1]->Clear();
    fill(*cmbTeam[1], opponentPlayerList());
    QStringList penalties;
    // The captions 6 to 19 of the Games form's user-defined labels, fourteen in all, are handed
    // over as penalty names.
    if (games)
        for (int n = 6; n <= 19; ++n)
            penalties << games->lblUserDef[size_t(n)]->Caption();
    lstPenalty.Clear();
    for (const QString &p : penaltyList(penalties))
        lstPenalty.AddItem(p);
}

// Applies the settings as far as the file goes: each value is used only if enough lines were read
// to reach it. A file of ten lines sets the sound, formations and timer preferences, leaves the
// later ones as they are and stops before the window is sized.
void frmLiveGame::applySettings()
{
    const WorksheetSettingsRead read = readWorksheetSettings(worksheetSettingsFileName(dataFolder(), teamStem()));
    const WorksheetSettings &s = read.settings;
    const int n = read.linesRead;
    // A file that ends before the window's place is applied counts as none for the width: cut
    // short (an older or damaged file), the worksheet kept its design size.
    m_settingsWidth = n >= 22 ? s.width : 0;
    // The preferences follow the file line by line, each through its own toggle.
    const auto set = [](MenuItem &item, bool on, const std::function<void()> &toggle) {
        // The click handlers flip the present state, so calling one for an item that already
        // agrees with the file would turn the preference the wrong way. This also lets the
        // settings be applied twice with the same outcome.
        if (item.Checked() != on)
            toggle();
    };
    if (n >= 8)
        set(*mnuSound, s.playSound, [this] { mnuSound_Click(); });
    if (n >= 9)
        set(*mnuFormations, s.showFormations, [this] { mnuFormations_Click(); });
    if (n >= 10)
        set(*mnuTimer, s.showElapsedTimer, [this] { mnuTimer_Click(); });
    if (n >= 11)
        set(*mnuStatus, s.showEntryTips, [this] { mnuStatus_Click(); });
    if (n >= 12)
        set(*mnuTabletMode[1], s.tabletMode, [this] { mnuTabletMode_Click(1); });
    // The four numbers are taken as a set. A file that ends among them leaves the video window's
    // place as it was.
    if (n >= 16)
        videoPlace = {s.videoLeft, s.videoTop, s.videoWidth, s.videoHeight};
    if (n >= 17)
        set(*mnuExportOpp, s.exportOpponentLog, [this] { mnuExportOpp_Click(); });
    if (n >= 18)
        set(*mnuAutoPlays, s.labelPlaysOnTap, [this] { mnuAutoPlays_Click(); });
    if (n >= 19)
        set(*mnuGraphicalField, s.graphicalField, [this] { mnuGraphicalField_Click(); });
    if (n >= 20)
        set(*mnuCenterBall, s.autoCenterBall, [this] { mnuCenterBall_Click(); });
    if (n >= 21)
        imgField.setTag(s.fieldCalibration);
    if (n >= 22)
        set(*mnuStartClock, s.autoStartStopClock, [this] { mnuStartClock_Click(); });
    if (n >= 23)
        set(*mnuCheckOff, s.checkOffensivePlayer, [this] { mnuCheckOff_Click(); });
    // The period length, also with no settings file yet: the usual one, so the first game's
    // opening clock and each later period's Set start alike.
    const QString clock = acceptedClockSetTime(n >= 1 ? s.clockSetTime : QString());
    lblTime.setCaption(clock);
    // This tag is where the period length lives while the form is open. Form_Unload passes it to
    // writeSettingsFile, which stores it for the next game.
    cmdClock[1]->setTag(clock);
    // Label8 carries two values of the current drive: its tag is the clock at which the drive
    // began and its caption the time the drive has used.
    Label8.setTag(clock);
    Label8.setCaption(QStringLiteral("0"));
    // With no complete window record the size and place stay as they are. Form_Load then widens
    // the worksheet to the main window, because m_settingsWidth is 0.
    if (n < 22)
        return;

    const QRect screen = screenTwips(this);
    const QMargins margins = frameMargins();
    // The sizes below are outer sizes, frame included, as stored. resize takes the inner size, so
    // the frame is added to the present size here and taken off again when resizing.
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    int width = pixelsToTwips(this->width() + frame.width()), height = pixelsToTwips(this->height() + frame.height());
    // A size kept on a larger screen is cut to this one: dropped, it left the worksheet at its
    // design size, a third of the screen wide with its texts cut, and kept that at the next close.
    if (s.width > 7000)
        width = int(std::min<double>(s.width, screen.width()));
    // Height and width are judged separately. A stored 12000 by 5000 takes the width, cut to the
    // screen if need be, and keeps the present height.
    if (s.height > 7000)
        height = int(std::min<double>(s.height, screen.height()));
    resize(twipsToPixels(width) - frame.width(), twipsToPixels(height) - frame.height());
    // A stored place counts if it is above zero and the window then ends short of the screen's
    // edge; otherwise the window is centred. On a screen 24000 wide, a window of 12000 stored at
    // 3000 stays there, but stored at 13000 it would end at 25000 and goes to 12000 - 6000 = 6000.
    int left = s.left > 0 && s.left + width < screen.width() ? int(s.left) : screen.width() / 2 - width / 2;
    int top = s.top > 0 && s.top + height < screen.height() ? int(s.top) : screen.height() / 2 - height / 2;
    move(twipsToPixels(left), twipsToPixels(top));
    // Remembers the outer rectangle asked for beside the inner one that resulted.
    // writeSettingsFile compares the window with this pair to tell whether it has been moved or
    // resized since.
    m_settledOuter = QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    m_settledInner = geometry();
    // Done after the normal size and place are set, so that leaving the maximised state returns
    // the window to them.
    if (s.windowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The tag keeps the kickoff yard line. mnuDeleteWorksheet_Click reads it to set up the opening
    // kickoff and writeSettingsFile stores it again.
    grpPlayType[3]->setTag(acceptedKickoffYardLine(s.kickoffYardLine));
}

// ---------------------------------------------------------------- the worksheet file

LiveGameState frmLiveGame::stateFromControls(GridCells cells) const
{
    // The counterpart of LoadWorksheet: it reads the values from the same texts, captions and tags
    // that the load puts them in. A value moved to another control must be moved in both, or it is
    // lost at the next opening.
    LiveGameState s;
    s.offenceSide = HScroll2SwapTeams.Tag();
    for (int c = 0; c < 2; ++c) {
        s.teamName[c] = lblOffensiveTeam[c]->Caption();
        s.quarterback[c] = lblOffensiveTeam[c]->Tag();
        s.possessions[c] = txtPossession[c]->Text();
        s.firstDowns[c] = txtFirstDowns[c]->Text();
        s.score[c] = txtScore[c]->Text();
        s.plays[c] = txtPlays[c]->Text();
        s.possessionTime[c] = txtPossessionTime[c]->Text();
        s.turnovers[c] = txtTurnovers[c]->Text();
        s.teamAbbrev[c] = lblAbb[c]->Caption();
        s.timeOuts[c] = txtTimeOuts[c]->Text();
    }
    s.down = txtDown.Text();
    s.toGo = txtToGo.Text();
    s.gameClock = lblTime.Caption();
    s.driveStartClock = Label8.Tag();
    s.ballFrom = txtLocation[0]->Text();
    s.ballTo = txtLocation[1]->Text();
    // The current quarter is kept as the tag of the first quarter button, whichever quarter is
    // selected.
    s.quarter = GroupQuarter[1]->Tag();
    s.opponentTeamFile = cmdOpponent.Tag();
    // The boxes are numbered from 1 and the array from 0, so txtByPeriod[1] goes to
    // pointsByPeriod[0].
    for (int n = 1; n <= 10; ++n)
        s.pointsByPeriod[size_t(n - 1)] = txtByPeriod[size_t(n)]->Text();
    s.videoFile = videoFile();
    s.firstDirectionDown = grpDirection[0]->Value();
    s.drivePlays = lblNoPlays.Caption();
    s.driveYards = lblTotalYards.Caption();
    s.driveTime = Label8.Caption();
    s.driveCarriedTime = Label10.Caption();
    for (int k = 0; k < 3; ++k)
        s.logs[size_t(k)] = txtHistory[size_t(k)]->Text();
    const GridModel &grid = GridEvents->model();
    s.eventGrid.reserve(size_t(grid.rows()));
    for (int r = 0; r < grid.rows(); ++r) {
        // A row whose cells were not asked for is still added, empty, so the number of rows
        // remains right. The heading row is filled in either case.
        QStringList row;
        if (r == 0 || cells == GridCells::All)
            for (int c = 0; c < grid.cols(); ++c)
                row << grid.textMatrix(r, c);
        s.eventGrid.push_back(row);
    }
    return s;
}

// Reports a failed write to the user itself and returns false, so a caller need only decide what
// to do next. Form_Unload uses the result to offer to keep the worksheet open.
bool frmLiveGame::SaveWorksheet()
{
    const QString path = worksheetPath();
    QString error;
    if (writeWorksheetFile(path, stateFromControls(), &error))
        return true;
    m_app.prompts().msgBox(QStringLiteral("The live worksheet could not be saved to ") + path + QStringLiteral(".\r\r")
                               + error,
                           Mb::OK | Mb::Exclamation);
    return false;
}

// Reads the worksheet of the current game and lays its values over the controls as far as the file
// goes: first the numbered values, then the logs, then the event grid. The closing steps for the
// roster, the abbreviations and the spots run only when the reading got past the posted logs.
void frmLiveGame::LoadWorksheet()
{
    // Emptied before reading, so that a game without a worksheet does not show the logs left from
    // the one before.
    for (auto &log : txtHistory)
        log->setText(QString());
    const QString path = worksheetPath();
    const WorksheetReadResult read = readWorksheetFile(path);
    // A damaged file gives nothing: its lines would show garbled and Post would credit them.
    if (read.damaged)
        m_app.prompts().msgBox(QStringLiteral("Problem with file ") + FileNames::findPath(path)
                                   + QStringLiteral("\r\rThe file is damaged, so none of its plays were read.  The "
                                                    "worksheet's next save replaces it."),
                               Mb::OK | Mb::Exclamation);
    // The ordinary case for a new game: the controls keep the values they had, and Form_Load
    // supplies the team names and abbreviations.
    if (read.stop == WorksheetStop::NotOpened)
        return;
    if (read.lastLineCut)
        m_app.prompts().msgBox(QStringLiteral("Problem with file ") + FileNames::findPath(path)
                                   + QStringLiteral("\r\rThe file ends in the middle of a line, so that line was not "
                                                    "read."),
                               Mb::OK | Mb::Exclamation);
    const LiveGameState &s = read.state;
    const int n = read.valueLines;
    // Set as a tag, so no change of possession is run here; Form_Load refreshes the display later.
    // It has to be in place before the opponent's roster is loaded, which picks its column by the
    // side with the ball.
    if (n >= 1)
        HScroll2SwapTeams.setTag(s.offenceSide);
    // A file cut short keeps every value it holds: line by line, as far as it goes.
    for (int c = 0; c < 2; ++c) {
        // The values of column 0 start at the third line and those of column 1 at the tenth, six
        // in a row for each. With 12 lines read, column 0 is complete and column 1 gets its
        // quarterback, possessions and first downs but keeps its old score.
        const int first = c == 0 ? 3 : 10;
        if (n >= first)
            lblOffensiveTeam[c]->setTag(s.quarterback[c]);
        if (n >= first + 1)
            txtPossession[c]->setText(s.possessions[c]);
        if (n >= first + 2)
            txtFirstDowns[c]->setText(s.firstDowns[c]);
        if (n >= first + 3)
            txtScore[c]->setText(s.score[c]);
        if (n >= first + 4)
            txtPlays[c]->setText(s.plays[c]);
        if (n >= first + 5)
            txtPossessionTime[c]->setText(s.possessionTime[c]);
    }
    if (n >= 16)
        txtDown.setText(s.down);
    if (n >= 17)
        txtToGo.setText(s.toGo);
    if (n >= 18)
        lblTime.setCaption(s.gameClock);
    if (n >= 19)
        Label8.setTag(s.driveStartClock);
    if (n >= 20)
        txtLocation[0]->setText(s.ballFrom);
    if (n >= 21)
        txtLocation[1]->setText(s.ballTo);
    if (n >= 22)
        restoreQuarter(s.quarter);
    if (n >= 23)
        cmdOpponent.setTag(s.opponentTeamFile);
    for (int k = 0; k < 10 && 23 + k < n; ++k)
        txtByPeriod[size_t(k + 1)]->setText(s.pointsByPeriod[size_t(k)]);
    if (n >= 35) {
        txtTurnovers[0]->setText(s.turnovers[0]);
        txtTurnovers[1]->setText(s.turnovers[1]);
    } else if (n >= 34) {
        txtTurnovers[0]->setText(s.turnovers[0]);
    }
    if (n >= 36)
        setVideoFile(s.videoFile);
    if (n >= 37) {
        // The direction as saved; the spots stay as they were saved whatever the play type.
        const QString from = txtLocation[0]->Text(), to = txtLocation[1]->Text();
        PassOver([&] { grpDirection[s.firstDirectionDown ? 0 : 1]->setValue(true); });
        txtLocation[0]->setTextQuiet(from);
        txtLocation[1]->setTextQuiet(to);
    }
    // The lines counted 38 and 39 are the team abbreviations, which are left to the end of the
    // function.
    if (n >= 40)
        lblNoPlays.setCaption(s.drivePlays);
    if (n >= 41)
        lblTotalYards.setCaption(s.driveYards);
    if (n >= 42)
        Label8.setCaption(s.driveTime);
    if (n >= 43)
        Label10.setCaption(s.driveCarriedTime);
    if (n >= 44)
        txtTimeOuts[0]->setText(s.timeOuts[0]);
    if (n >= 45) {
        txtTimeOuts[1]->setText(s.timeOuts[1]);
        // The down and distance are written a second time, after the spots, the clock and the
        // direction, so that the saved values have the last word whatever those steps did to them.
        txtDown.setText(s.down);
        txtToGo.setText(s.toGo);
    }
    if (read.surplusLines > 0)
        m_app.prompts().msgBox(QStringLiteral(" looking for posted stat log"), Mb::OK);
    // A file that ended among the values has no logs or grid to show. The values read so far stay
    // on the controls.
    if (read.stop == WorksheetStop::InValues)
        return;
    txtHistory[2]->setText(s.logs[2]);
    txtHistory[0]->setText(s.logs[0]);
    if (read.stop == WorksheetStop::InPostedLogs)
        return;
    txtHistory[1]->setText(s.logs[1]);
    if (read.gridRead) {
        GridModel &grid = GridEvents->model();
        // Drops the old plays and keeps the heading row, to which the loop below adds one row for
        // each play read.
        grid.setRows(1);
        m_fitRows = 0; // every row is new
        // Once plays were logged, the score columns are headed by the teams' abbreviations, as
        // they were when the worksheet was saved.
        if (s.eventGrid.size() > 1 && s.eventGrid.front().size() > 5)
            for (int c = 4; c <= 5; ++c)
                if (!s.eventGrid.front().at(c).trimmed().isEmpty())
                    grid.setTextMatrix(0, c, s.eventGrid.front().at(c));
        // Starts at 1 because the first saved row is the headings. The cells are bounded by both
        // the grid and the saved row, so a short row leaves its last columns blank and surplus
        // cells are dropped.
        for (size_t r = 1; r < s.eventGrid.size(); ++r) {
            grid.setRows(grid.rows() + 1);
            const QStringList &cells = s.eventGrid[r];
            for (int c = 0; c < grid.cols() && c < cells.size(); ++c)
                grid.setTextMatrix(grid.rows() - 1, c, cells[c]);
        }
        if (read.stop == WorksheetStop::Complete)
            FitEventGridColumns();
    }
    // Has to follow the restoring of the tag, which holds the path of the opponent's team file,
    // and of the side with the ball.
    if (!cmdOpponent.Tag().isEmpty())
        PassOver([this] { LoadOpponentRoster(); });
    // Column 0 needs 38 lines and column 1 needs 39. Without its line the caption is emptied,
    // which makes Form_Load work out an abbreviation from the team name.
    for (int c = 0; c < 2; ++c)
        lblAbb[c]->setCaption(n >= 38 + c ? cleanTeamAbbrev(s.teamAbbrev[c]) : QString());
    // The images stand on the yard lines of the loaded spots, each text in its normal form.
    renormalizeSpot(0);
    renormalizeSpot(1);
}

// ---------------------------------------------------------------- closing and deleting

void frmLiveGame::writeSettingsFile(const QString &clockSetTime)
{
    // An open video window's place is the one to keep: it closes only after this file is
    // written, which kept the place of its last close, or none.
    if (m_video)
        m_video->keepPlace();
    WorksheetSettings s;
    s.clockSetTime = clockSetTime;
    // A maximised window keeps its normal place and size, taken with the frame it has there:
    // its inner geometry written as the outer one narrowed it by the frame at every close.
    QRect frame = frameGeometry();
    if (isMaximized()) {
        const QRect normal = normalGeometry();
        // If the normal geometry is still the one applySettings arrived at, the outer rectangle
        // recorded with it is used as it stands. After a move or resize the frame is added to the
        // new inner geometry instead.
        frame = m_settledInner.isValid() && normal == m_settledInner ? m_settledOuter : normal.marginsAdded(m_normalMargins);
    }
    if (!isMaximized() && !isMinimized() && m_settledInner.isValid()) {
        // Size and place are compared separately: a window that was moved but not resized keeps
        // its recorded size and gets its new place. What has not changed is written back as it was
        // asked for, not as the frame now measures.
        if (size() == m_settledInner.size())
            frame.setSize(m_settledOuter.size());
        if (geometry().topLeft() == m_settledInner.topLeft())
            frame.moveTopLeft(m_settledOuter.topLeft());
    }
    s.width = pixelsToTwips(frame.width());
    s.height = pixelsToTwips(frame.height());
    s.top = pixelsToTwips(frame.top());
    s.left = pixelsToTwips(frame.left());
    // 0 is normal, 1 minimised and 2 maximised. applySettings acts on 2 alone, so a worksheet
    // closed while minimised opens at its normal size.
    s.windowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    s.kickoffYardLine = grpPlayType[3]->Tag();
    s.playSound = mnuSound->Checked();
    s.showFormations = mnuFormations->Checked();
    s.showElapsedTimer = mnuTimer->Checked();
    s.showEntryTips = mnuStatus->Checked();
    s.tabletMode = mnuTabletMode[1]->Checked();
    s.videoLeft = videoPlace.left;
    s.videoTop = videoPlace.top;
    s.videoWidth = videoPlace.width;
    s.videoHeight = videoPlace.height;
    s.exportOpponentLog = mnuExportOpp->Checked();
    s.labelPlaysOnTap = mnuAutoPlays->Checked();
    s.graphicalField = mnuGraphicalField->Checked();
    s.autoCenterBall = mnuCenterBall->Checked();
    s.fieldCalibration = imgField.Tag();
    s.autoStartStopClock = mnuStartClock->Checked();
    s.checkOffensivePlayer = mnuCheckOff->Checked();
    const QString path = worksheetSettingsFileName(dataFolder(), teamStem());
    QString error;
    // A failed write is reported and no more: the closing goes on, since the game itself was saved
    // separately before this.
    if (!writeWorksheetSettings(path, s, &error))
        m_app.prompts().msgBox(QStringLiteral("The live worksheet's settings could not be saved to ") + path
                                   + QStringLiteral(".\r\r") + error,
                               Mb::OK | Mb::Exclamation);
}

// Returns false to keep the form open and true to let it close. Posting comes before saving, so
// that the saved worksheet shows the logs as the post left them, and the settings wait until the
// user can no longer call off the close.
bool frmLiveGame::Form_Unload()
{
    PassOver([this] {
        // The first log holds the stats still to be posted, so an empty one needs no question. The
        // returns in here leave this step only; the save below still follows.
        if (txtHistory[0]->Text().isEmpty())
            return;
        if (m_app.prompts().msgBox(QStringLiteral("There are stats left to be posted in the Game Form.  Ok to post "
                                                  "remaining stats now?"),
                                   Mb::YesNo)
            != Answer::Yes)
            return;
        // Marks the post as part of closing. The mark has to be taken off again if the user then
        // decides to keep the worksheet open.
        cmdSubmit[0]->setTag(QStringLiteral("Close"));
        // A post the user cancelled leaves the game's statistics alone, the opponent's too.
        if (cmdSubmit_Click(0))
            mnuLiveGame_Click(3);
    });
    bool saved = true;
    PassOver([&] { saved = SaveWorksheet(); });
    // Closed unsaved, the plays since the last save would be gone: the user may keep the
    // worksheet open and try again once the disk has room.
    if (!saved && m_app.prompts().msgBox(QStringLiteral("Close the live worksheet without saving it?\r\rThe plays "
                                                        "since it was last saved will be lost."),
                                         Mb::YesNo | Mb::Exclamation, QStringLiteral("End Live Scoring"))
                      != Answer::Yes) {
        // Still open, the worksheet posts as it did before the close: shown again and saved.
        cmdSubmit[0]->setTag(QString());
        return false;
    }
    PassOver([this] { writeSettingsFile(cmdClock[1]->Tag()); });
    PassOver([this] {
        if (frmGames *games = m_app.existing<frmGames>())
            games->GrpGameMode.setValue(false);
    });
    PassOver([this] {
        Mainmenu &main = m_app.mainmenu();
        if (main.isMinimized())
            main.showNormal();
        // The Games form may sit inside a container window. That window is then the one that is
        // minimised, so it is the one to restore.
        if (frmGames *games = m_app.existing<frmGames>()) {
            QWidget *frame = games->parentWidget() ? games->parentWidget() : games;
            if (frame->isMinimized())
                frame->showNormal();
        }
    });
    PassOver([this] {
        // Runs when the preference is on and an opponent's team file is set. The "Auto" tag tells
        // this export apart from one chosen in the menu.
        if (mnuExportOpp->Checked() && !cmdOpponent.Tag().isEmpty()) {
            mnuExportOpp->setTag(QStringLiteral("Auto"));
            mnuLiveGame_Click(4);
        }
    });
    PassOver([this] {
        if (m_video)
            m_video->close();
    });
    return true;
}

void frmLiveGame::mnuDeleteWorksheet_Click()
{
    // Taken before the reset, so the file removed is the one of the game the user was asked about.
    const QString path = worksheetPath();
    if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to delete the current worksheet for game number ")
                                   + lblGameNumber.Caption().trimmed()
                                   + QStringLiteral("?\r\rNote: Data in the Game Form for this game will not be "
                                                    "cleared."),
                               Mb::YesNo, QStringLiteral("Delete"))
        != Answer::Yes)
        return;
    try {
        const int midTop = panelField.Height() / 2 - 50;
        imgBall.setTop(midTop);
        imgSpot.setTop(midTop);
        txtToGo.setText(QStringLiteral("10"));
        txtDown.setText(QStringLiteral("1st"));
        txtLocation[0]->setText(QStringLiteral("36:L"));
        VScrollLocation[0]->setValue(1);
        txtLocation[1]->setText(QStringLiteral("19:R"));
        VScrollLocation[1]->setValue(1);
        GroupQuarter[1]->setValue(true);
        for (int c = 0; c < 2; ++c)
            txtTimeOuts[c]->setText(QStringLiteral("3"));
        for (int k = 1; k <= 10; ++k)
            txtByPeriod[size_t(k)]->setText(QStringLiteral("0"));
        for (int c = 0; c < 2; ++c)
            for (TextBox *box : {txtPossession[c].get(), txtPossessionTime[c].get(), txtPlays[c].get(),
                                 txtFirstDowns[c].get(), txtTurnovers[c].get(), txtScore[c].get()})
                box->setText(QStringLiteral("0"));
    } catch (const RunError &) {
        // The controls are reset before the file is touched. If that fails, the function ends here
        // with the worksheet still on the disk.
        return;
    }
    PassOver([&] { QFile::remove(path); });
    PassOver([this] {
        for (auto &log : txtHistory)
            log->setText(QString());
        // LoadWorksheet leaves the grid alone when it finds no file, so the old plays must be
        // dropped here. Left in, they would also make Form_Load treat the game as one under way.
        GridEvents->model().setRows(1);
        Form_Load();
    });
    m_app.prompts().msgBox(
        QStringLiteral("Game Worksheet Cleared.\r\rNote: If there is any stats associated with this game in the Game "
                       "Form and you wish to start over then you must delete them.\r\rDelete stats by either zeroing "
                       "them for each player or by removing the players from the game\rand then adding them back "
                       "into the game."),
        Mb::OK);
    PassOver([this] { grpPlayType[3]->setValue(true); });
    PassOver([this] {
        // The kickoff spot takes its yard line from the tag, or 40 when there is none, and the
        // side opposite to that of the second spot. With a tag of 35 and "19:R" in the box, the
        // spot becomes "35:L".
        const int yard = storedInt(NumText::Val(grpPlayType[3]->Tag()));
        const bool toLeft = txtLocation[1]->Text().contains(QLatin1Char('L'));
        const QString spot = (yard > 0 ? NumText::CStr(double(yard)) : QStringLiteral("40"))
                             + (toLeft ? QStringLiteral(":R") : QStringLiteral(":L"));
        int enter = KeyCode::Return;
        // Both boxes get the same spot, so the worksheet starts with no gain between them. Each is
        // entered through the key handler, as if the scorer had typed it.
        txtLocation[1]->setText(spot);
        txtLocation_KeyPress(1, enter);
        txtLocation[0]->setText(spot);
        enter = KeyCode::Return;
        txtLocation_KeyPress(0, enter);
    });
    PassOver([this] {
        imgBall.setTop(800);
        imgSpot.setTop(800);
        // Going to 1 and then to -1 makes the second setting a real change even if the bar already
        // stood at -1.
        VScrollLocation[1]->setValue(1);
        VScrollLocation[1]->setValue(-1);
        VScrollLocation[0]->setValue(1);
        VScrollLocation[0]->setValue(-1);
    });
    PassOver([this] {
        if (lstPlayResults.ListCount() > 0)
            lstPlayResults.setListIndex(0);
    });
}

void frmLiveGame::mnuExportOpp_Click()
{
    // applySettings calls this handler too when the stored preference differs, so whatever is
    // added here also runs while the worksheet opens.
    toggle(*mnuExportOpp);
}

// ---------------------------------------------------------------- the opponent

void frmLiveGame::cmdOpponent_MouseMove()
{
    setStatusText(QStringLiteral("Click to open an Opponents Brindlecap team file"));
}

void frmLiveGame::cmdOpponent_Click()
{
    m_app.prompts().msgBox(
        QStringLiteral("Select a Brindlecap team file for the opposing team.\r\r"
                       "If you have not made a Brindlecap Team File for the Opponent and you wish to track individual "
                       "stats then:\r"
                       "1. Open another copy of Brindlecap or exit this team and choose File> New Team\r"
                       "2. Add Players to build the roster\r\r"
                       "Tip: You can track the opponents totals without creating an opponents file.\r\r"
                       "If you create a Brindlecap Team File for the opponent and want to import the stats use\r"
                       "Games> Import Game (in the Game Form for that team file only).\r"
                       "The Opponent's import file is created when you exit or by using Live>Export Opponent\r\r"
                       "If you import stats at halftime for the opponent, delete the game before you reimport it "
                       "again.\r"
                       "DO NOT DELETE THE GAME DATA FOR THIS TEAM! only when importing opponent's individual stats."),
        Mb::OK | Mb::Information, QStringLiteral("How to Track Opponent's Stats"));
    FileDialogRequest request;
    request.title = QStringLiteral("Select an Opponent's team file to load players");
    request.filter = QStringLiteral("TM (*.TM)|*.TM");
    request.folder = QFileInfo(cmdOpponent.Tag()).path();
    if (cmdOpponent.Tag().isEmpty())
        request.folder = dataFolder();
    request.fileName = cmdOpponent.Tag();
    const FileDialogResult chosen = m_app.prompts().openFile(request);
    // A cancelled dialog leaves the present opponent file, its roster and the names untouched.
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    // The tag must be set first, because LoadOpponentRoster reads the path from it.
    // stateFromControls saves the same tag, which is how the roster comes back when the game is
    // next opened.
    cmdOpponent.setTag(chosen.path);
    LoadOpponentRoster();
    // The opponent stands in the column the own team does not use: column 1 when the side is "0",
    // otherwise column 0. An abbreviation the user has already chosen there is kept.
    const int column = offenceSide() == QLatin1String("0") ? 1 : 0;
    const QString abbrev = lblAbb[column]->Caption().trimmed();
    if (abbrev.isEmpty() || abbrev == QLatin1String("Opp"))
        lblAbb[column]->setCaption(
            distinctTeamAbbrev(lblOffensiveTeam[column]->Caption(), lblAbb[1 - column]->Caption()));
    // The name is passed on to the Games form only where its opponent box is blank, so a name
    // typed there is not overwritten.
    if (frmGames *games = m_app.existing<frmGames>())
        if (games->txtTeam.Text().trimmed().isEmpty())
            games->txtTeam.setText(lblOffensiveTeam[column]->Caption());
}

// Replaces the opponent's play and player lists with those of the team file named in cmdOpponent's
// tag. The side with the ball must already be known, as it decides which column gets the team
// name. The lists are cleared first, so in Form_Load the playbook entries are added after this has
// run.
void frmLiveGame::LoadOpponentRoster()
{
    std::optional<WaitPointer> hourglass(std::in_place);
    const OpponentRoster roster = readOpponentRoster(cmdOpponent.Tag(), m_app.record<TeamState>().TeamFileName);
    if (roster.sameAsOwnTeam)
        m_app.prompts().msgBox(QStringLiteral("You are opening the same team file for the Opponent as the current "
                                              "team.  Only do this if you are scrimmaging your team."),
                               Mb::OK);
    const int column = offenceSide() == QLatin1String("0") ? 1 : 0;
    // A roster without a team name leaves the caption as it was.
    if (!roster.teamName.isEmpty())
        lblOffensiveTeam[column]->setCaption(roster.teamName);
    cmbPlay[1]->Clear();
    fill(*cmbPlay[1], roster.plays);
    cmbTeam[1]->Clear();
    fill(*cmbTeam[1], roster.players);
    PassOver([this] { cmbTeam[1]->setHeight(txtBallCarrier.Height() + 50); });
    // The wait pointer ends before the message below, which waits for the user.
    hourglass.reset();
    // An incomplete reading is reported after the lists are filled, so whatever players and plays
    // were read remain available.
    if (!roster.complete)
        m_app.prompts().msgBox(QStringLiteral("An error occured trying to open the Opponents Team File.  Make sure "
                                              "this file was created with Brindlecap"),
                               Mb::OK);
}
