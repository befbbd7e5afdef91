// Submit: the play described on the entry panel checked, composed by the play engine, written
// back into the worksheet's controls, and the game situation moved on for the next play.

#include "live/frmlivegame.h"

#include "live/livegamestate.h"
#include "live/playengine.h"
#include "live/spots.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QColor StoppedClock(0xC0, 0xC0, 0xC0);

// The laid-out width of the window at which one yard is 30 twips.
constexpr double DesignWidthTwips = 7905;

bool holdsWord(const QString &tag, const char *word)
{
    return tag.contains(QLatin1String(word));
}

QString sideLetter(const QString &spot)
{
    if (spot.contains(QLatin1Char('R')))
        return QStringLiteral("R");
    if (spot.contains(QLatin1Char('L')))
        return QStringLiteral("L");
    return QString();
}

} // namespace

void frmLiveGame::submitPlay()
{
    Prompts &prompts = m_app.prompts();
    Label9[0]->setVisible(false);
    Label8.setVisible(true);

    int type = -1;
    for (int i = 0; i < 8; ++i)
        if (grpPlayType[size_t(i)]->Value())
            type = i;
    if (type < 0) {
        prompts.msgBox(QStringLiteral("Select a Play Type from the large buttons on the left (Run, Throw, etc.)\r\r"
                                      "Then select and outcome and press Submit again"),
                       Mb::OK | Mb::Critical);
        return;
    }
    // An entry begun on the keypad is completed as its Enter would: one digit of yards typed
    // and then Submit moves the ball as far as the play logs.
    if (pctKeybrd.Visible() && KeypadTarget)
        cmdKeys_Click(13);
    pctKeybrd.setVisible(false);
    settleTypedYards();

    const QString tag = lstPlayResults.Tag();
    if (tag.trimmed() == QLatin1String(":") || tag.trimmed().isEmpty()) {
        prompts.msgBox(QStringLiteral("Please make a selection in the play results box first.  Then press Submit again."),
                       Mb::OK);
        PassOver([this] {
            if (isVisible())
                lstPlayResults.SetFocus();
        });
        return;
    }
    PassOver([&] {
        if ((type == 0 || type == 1) && lstPlayResults.Selected(0) && NumText::Val(txtYards.Text()) != 0)
            prompts.msgBox(QStringLiteral("Yards do not match play results box"), Mb::OK | Mb::Information);
    });
    const QString role = lblCarriedBy.Caption();
    if (txtBallCarrier.Text().contains(QLatin1String("Not Found"))) {
        prompts.msgBox(QStringLiteral("Player Not Found.  Select Player and press Submit again"), Mb::OK | Mb::Critical,
                       role + QStringLiteral(" Player Error"));
        return;
    }
    // Only No enters the play without him: the box closed with its close box enters nothing,
    // as Yes does, and leaves the play on the worksheet to be finished.
    const auto playerMissing = [&](const QString &caption) {
        const bool fix =
            prompts.msgBox(
                QStringLiteral("Click YES to add the missing player and re-submit or  \r"
                               "NO to leave blank (play will be entered but stats won't be recorded)\r\r"
                               "Note: see Menu Prefs>Check for Offensive Player to turn this check off"),
                Mb::YesNo, caption + QStringLiteral(": Player Missing.  Would you like to fix this Error?"))
            != Answer::No;
        // The window manager may hand the activation to the main window as the box closes.
        comeToFront();
        return fix;
    };
    if (txtBallCarrier.Text().isEmpty() && role != QLatin1String("Player") && !role.isEmpty() && mnuCheckOff->Checked()
        && !holdsWord(tag, "Sacked") && !holdsWord(tag, "QB Spike") && playerMissing(role))
        return;
    // A turnover with nobody in its box would credit the interception or the recovery to nobody.
    TextBox &turnoverBox = *txtTackle[2];
    if ((holdsWord(tag, "Intercepted") || holdsWord(tag, "Fumble/Lost")) && turnoverBox.Text().isEmpty()
        && mnuCheckOff->Checked() && playerMissing(lblTurnover.Caption())) {
        PassOver([&] {
            if (isVisible())
                turnoverBox.SetFocus();
        });
        return;
    }
    for (const auto &tackler : txtTackle)
        if (tackler->Text().contains(QLatin1String("Not Found"))) {
            prompts.msgBox(QStringLiteral("Player Not Found.  Select Player and press Submit"), Mb::OK | Mb::Critical,
                           QStringLiteral("Defensive Player Error"));
            return;
        }

    PassOver([&] { drawDriveChartLine(type); });
    const SubmitInput input = submitInput(type);
    PlaySubmission play;
    bool possessionChanged = false;
    PassOver([&] {
        LiveGameState state = stateFromControls(GridCells::TitlesOnly);
        play = ::submitPlay(state, input);
        const DownAdvance advance = advanceDownAndDistance(state, input, play);
        showComposedPlay(state, play);
        if (advance.changePossession) {
            possessionChanged = true;
            HScroll2SwapTeams.setValue(1);
            txtToGo.setText(QStringLiteral("0"));
        }
    });
    advanceSituation(input, play, possessionChanged);

    bool ok = true;
    int counter = NumText::CInt(NumText::Val(cmdSubmit[1]->Tag()), &ok) + 1;
    if (counter > 5) {
        const bool saved = SaveWorksheet();
        counter = 0;
        setStatusText(saved ? QStringLiteral("Game Data Backed Up") : QStringLiteral("Game Data Not Backed Up"));
    }
    cmdSubmit[1]->setTag(QString::number(counter));
    setMediaCommand(QStringLiteral("Media Start"));
    PassOver([this] { FitEventGridColumns(); });
    if (mnuSound->Checked()) {
        prompts.beep();
        prompts.beep();
    }
}

SubmitInput frmLiveGame::submitInput(int playType) const
{
    SubmitInput in;
    in.playType = playType;
    in.resultsTag = lstPlayResults.Tag();
    for (int i = 0; i < lstPlayResults.ListCount(); ++i)
        if (lstPlayResults.Selected(i))
            in.selectedResults.push_back(i);
    in.penaltyTag = lstPenalty.Tag();
    in.yards = txtYards.Text();
    in.quarterback = txtQB.Text();
    in.ballCarrier = txtBallCarrier.Text();
    for (size_t k = 0; k < 3; ++k)
        in.tacklers[k] = txtTackle[k]->Text();
    in.carriedByCaption = lblCarriedBy.Caption();
    in.tackle1Caption = lblTackle1.Caption();
    in.tackle2Caption = lblTackle2.Caption();
    in.turnoverCaption = lblTurnover.Caption();
    in.play = cmbPlay[size_t(offenceTeam())]->Text();
    in.formation = cmbFormation.Text();
    in.defense = cmbDefense.Text();
    in.blitz = cmbBlitz.Text();
    in.formationVisible = cmbFormation.Visible();
    in.defenseVisible = cmbDefense.Visible();
    in.elapsedTime = lblElapsedTime.Caption();
    std::tie(in.kickedPatPoints, in.runPassPatPoints) = patPoints();
    in.fieldLength = fieldLength();
    in.newPossessionMark = txtPossession[0]->Tag();
    in.kickoffYardLine = grpPlayType[3]->Tag();
    in.autoStartStopClock = mnuStartClock->Checked();
    in.clockNotStarted = ClockNotStarted != 0;
    in.clockRunning = cmdClock[0]->BackColor() != StoppedClock;
    return in;
}

void frmLiveGame::showTeamFigures(const LiveGameState &state)
{
    for (size_t c = 0; c < 2; ++c) {
        txtScore[c]->setText(state.score[c]);
        txtPlays[c]->setText(state.plays[c]);
        txtPossession[c]->setText(state.possessions[c]);
        txtFirstDowns[c]->setText(state.firstDowns[c]);
        txtTurnovers[c]->setText(state.turnovers[c]);
        txtTimeOuts[c]->setText(state.timeOuts[c]);
    }
    for (size_t n = 1; n <= 10; ++n)
        txtByPeriod[n]->setText(state.pointsByPeriod[n - 1]);
}

std::pair<int, int> frmLiveGame::patPoints() const
{
    std::pair<int, int> points{0, 0};
    if (frmTeamsOpen *team = LiveTeamWindow(m_app)) {
        bool ok = true;
        points.first = NumText::CInt(NumText::Val(team->kickedExtraPoint()), &ok);
        if (!ok)
            points.first = 0;
        points.second = NumText::CInt(NumText::Val(team->runPassExtraPoint()), &ok);
        if (!ok)
            points.second = 0;
    }
    return points;
}

void frmLiveGame::showComposedPlay(const LiveGameState &state, const PlaySubmission &play)
{
    // A play only adds lines at the top of the logs.
    for (size_t k = 0; k < 3; ++k) {
        TextBox &log = *txtHistory[k];
        const QString &before = log.Text();
        if (state.logs[k].size() > before.size() && state.logs[k].endsWith(before))
            log.prependText(state.logs[k].left(state.logs[k].size() - before.size()));
        else
            log.setText(state.logs[k]);
    }
    PassOver([&] {
        GridModel &grid = GridEvents->model();
        if (grid.rows() < 1)
            grid.setRows(1);
        const QStringList &titles = state.eventGrid.front();
        grid.setTextMatrix(0, 4, titles.value(4));
        grid.setTextMatrix(0, 5, titles.value(5));
        for (size_t r = size_t(grid.rows()); r < state.eventGrid.size(); ++r) {
            grid.setRows(grid.rows() + 1);
            const QStringList &cells = state.eventGrid[r];
            for (int c = 0; c < grid.cols() && c < cells.size(); ++c)
                grid.setTextMatrix(grid.rows() - 1, c, cells[c]);
        }
    });
    showTeamFigures(state);
    lblNoPlays.setCaption(state.drivePlays);
    lblTotalYards.setCaption(state.driveYards);
    txtDown.setText(state.down);
    txtToGo.setText(state.toGo);
    txtPossession[0]->setTag(play.newPossessionMark);
    grpPlayType[3]->setTag(play.kickoffYardLine);
    if (play.pressClock)
        PassOver([this] { cmdClock_Click(0); });
    if (play.unselectResult >= 0)
        PassOver([&] { lstPlayResults.setSelected(play.unselectResult, false); });
}

void frmLiveGame::drawDriveChartLine(int playType)
{
    const DriveChartLine line =
        driveChartLine(panelField.Tag(), playType, txtYards.Text(), txtLocation[0]->Text(), txtLocation[1]->Text(),
                       fieldLength(), DesignWidthTwips * factorX());
    panelField.setTag(QString::number(line.row));
    if (!line.drawn)
        return;
    m_driveChart.push_back({line, factorX()});
    paintDriveChartLine(line);
}

void frmLiveGame::paintDriveChartLine(const DriveChartLine &line)
{
    // On the drawn turf and on the field picture over it, so the chart shows either way. Each
    // picture is stretched over its control: twips of the panel to pixels of the picture.
    for (PictureBox *surface : {&panelField, &imgField}) {
        QImage picture = surface->Picture();
        if (picture.isNull() || surface->Width() <= 0 || surface->Height() <= 0)
            continue;
        const double left = surface == &imgField ? imgField.Left() : 0;
        const double top = surface == &imgField ? imgField.Top() : 0;
        const double sx = picture.width() / double(surface->Width()), sy = picture.height() / double(surface->Height());
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(line.red, line.green, line.blue), 2, Qt::SolidLine));
        painter.drawLine(QPointF((line.fromX - left) * sx, (line.y - top) * sy),
                         QPointF((line.toX - left) * sx, (line.y - top) * sy));
        painter.end();
        surface->setPicture(picture);
    }
}

void frmLiveGame::renormalizeSpot(int index)
{
    TextBox &box = *txtLocation[size_t(index)];
    const int position = spotToFieldPosition(box.Text(), fieldLength());
    placeImageAt(index == 1 ? imgBall : imgSpot, position);
    box.setTag(position <= fieldLength() / 2 ? QStringLiteral("L") : QStringLiteral("R"));
    box.setText(fieldPositionToSpot(position, fieldLength()));
}

void frmLiveGame::advanceSituation(const SubmitInput &input, const PlaySubmission &play, bool possessionChanged)
{
    const QString &tag = input.resultsTag;
    QString word = play.playTypeWord;
    bool kickoffPrepared = false;

    // Dead kicks need no return.
    lstPenalty.setVisible(false);
    if (play.kickFollowUp == -3) {
        PassOver([&] {
            TextBox &to = *txtLocation[1];
            QString side = sideLetter(to.Text());
            if (NumText::Val(to.Text()) >= 10) {
                m_app.prompts().msgBox(
                    QStringLiteral("A Touchback was selected however the ball was not moved to the end zone prior to "
                                   "pressing SUBMIT and yardage is not correct.\r\r"
                                   "To correctly enter the yardage for the kick, move the ball to the endzone (0 "
                                   "yardline) prior to pressing submit.\r\r"
                                   "In the log below, edit [ Dyrds = ] to the correct distance of the kick, this way "
                                   "the kick will be correctly recorded"),
                    Mb::OK | Mb::Critical, QStringLiteral("TouchBack Incorrecly Entered"));
                side = attackLeft() ? QStringLiteral("R") : QStringLiteral("L");
            }
            to.setText(QStringLiteral("20:") + side);
            placeImageAt(imgBall, side == QLatin1String("R") ? fieldLength() - 20 : 20);
        });
    }
    if (play.kickFollowUp < 0) {
        word = QStringLiteral("Kick Return");
        imgBall.setTop(800);
    }

    // A penalty during the try is no try: the try is run again from where the penalty left the
    // ball.
    const bool penaltyOnTheTry = play.conversionTryMark == 1 && play.playKind == 10;

    // Kickoff pressed, and the ball put on the spot it is kicked from (worked out once pressed).
    const auto kickOffFrom = [&](const auto &spotOf) {
        PassOver([this] { grpPlayType[3]->setValue(true); });
        kickoffPrepared = true;
        const QString spot = spotOf();
        txtLocation[1]->setText(spot);
        txtLocation[0]->setText(spot);
    };

    // The scoring team kicks off from its own half.
    if (word == QLatin1String("Extra Point") || (word == QLatin1String("Field Goal") && holdsWord(tag, "Good"))
        || holdsWord(tag, "Extra Point") || (play.conversionTryMark == 1 && !penaltyOnTheTry)) {
        kickOffFrom([this] {
            QString line = grpPlayType[3]->Tag();
            if (!(NumText::Val(line) > 0))
                line = QStringLiteral("40");
            return line + (txtLocation[1]->Text().contains(QLatin1Char('L')) ? QStringLiteral(":R")
                                                                             : QStringLiteral(":L"));
        });
        // The kickoff starts afresh, also after a run or pass try that fell short, whose yards
        // moved the distance of the try on.
        txtDown.setText(QStringLiteral("1st"));
        txtToGo.setText(QStringLiteral("10"));
    }

    // A safety: the team scored upon, still with the ball, free-kicks from its own 20.
    const bool freeKick = holdsWord(tag, "Safety") && !possessionChanged && !holdsWord(tag, "TouchDown");
    if (freeKick) {
        kickOffFrom([this] { return QStringLiteral("20:") + (attackLeft() ? QStringLiteral("R") : QStringLiteral("L")); });
        txtDown.setText(QStringLiteral("1st"));
        txtToGo.setText(QStringLiteral("10"));
    }

    // The try after a touchdown.
    if (holdsWord(tag, "TouchDown")) {
        txtDown.setText(QStringLiteral("pat"));
        txtToGo.setText(QStringLiteral("3"));
        PassOver([this] { grpPlayType[5]->setValue(true); });
        const QString spot = txtLocation[1]->Text().contains(QLatin1Char('L')) ? QStringLiteral("3:L")
                                                                                : QStringLiteral("3:R");
        txtLocation[1]->setText(spot);
        txtLocation[0]->setText(spot);
        PassOver([this] { renormalizeSpot(1); });
        PassOver([this] { renormalizeSpot(0); });
    }

    if (penaltyOnTheTry && !holdsWord(tag, "TouchDown")) {
        const int position = spotToFieldPosition(txtLocation[1]->Text(), fieldLength());
        const int toGoal = attackLeft() ? position : fieldLength() - position;
        txtDown.setText(QStringLiteral("pat"));
        txtToGo.setText(QString::number(std::max(1, toGoal)));
        PassOver([this] { grpPlayType[5]->setValue(true); });
    }

    // The next play starts where this one ended.
    txtLocation[0]->setText(txtLocation[1]->Text());
    txtHash[0]->setText(txtHash[1]->Text());
    if (mnuCenterBall->Checked())
        imgBall.setTop((panelField.Height() - imgBall.Height()) / 2);
    imgSpot.Move(imgBall.Left(), imgBall.Top());
    // After a touchdown the try is next: its "pat" and three yards stand, whatever the yards
    // or the first down the play also recorded.
    const bool tryNext = holdsWord(tag, "TouchDown") || penaltyOnTheTry;
    if (!tryNext && (NumText::Val(txtToGo.Text()) <= 0 || holdsWord(tag, "1st Down") || holdsWord(tag, "Return"))) {
        txtToGo.setText(QString::number(seriesToGo(txtLocation[1]->Text(), attackLeft(), fieldLength())));
        txtDown.setText(QStringLiteral("4"));
        txtDown_Click();
        PassOver([this] { PlaceFirstDownLine(); });
    }
    PassOver([this] { renormalizeSpot(1); });
    PassOver([this] { renormalizeSpot(0); });

    // The entry panel, empty or holding the return to enter.
    ComboBox &playList = *cmbPlay[size_t(offenceTeam())];
    txtYards.setText(QStringLiteral("0"));
    for (auto &tackler : txtTackle)
        tackler->setText(QString());
    txtBallCarrier.setText(QString());
    playList.setText(QString());
    for (auto &roster : cmbTeam)
        roster->setVisible(false);
    lblTurnover.setCaption(QString());
    for (int i = 0; i < lstPlayResults.ListCount(); ++i)
        lstPlayResults.setSelected(i, false);
    lstPlayResults.setTag(QString());
    if (kickoffPrepared)
        PassOver([this] { lstPlayResults.setSelected(0, true); });
    for (int i = 0; i < lstPenalty.ListCount(); ++i)
        lstPenalty.setSelected(i, false);
    // Clearing the fouls of both sides, or one of several fouls, walked the yards of those still
    // chosen: the next play starts on the spot with no yards.
    if (!input.penaltyTag.isEmpty() && (txtLocation[1]->Text() != txtLocation[0]->Text()
                                        || NumText::Val(txtYards.Text()) != 0)) {
        txtLocation[1]->setText(txtLocation[0]->Text());
        PassOver([this] { renormalizeSpot(1); });
        txtYards.setText(QStringLiteral("0"));
    }
    if (play.kickFollowUp > 0) {
        PassOver([this] { lstPlayResults.setSelected(9, true); });
        playList.setText(QStringLiteral("Return"));
    }
    const auto turnoverReturn = [&](int result, const QString &name) {
        grpPlayType[0]->setTag(QStringLiteral("-1"));
        PassOver([this] { grpPlayType[7]->setValue(true); });
        PassOver([&] { lstPlayResults.setSelected(result, true); });
        txtBallCarrier.setText(play.turnoverPlayer);
        cmbPlay[size_t(offenceTeam())]->setText(name);
    };
    // A try lost to the defence is followed by the kickoff, not by a return.
    if (play.interceptedMark == 1 && play.conversionTryMark != 1)
        turnoverReturn(9, QStringLiteral("Interception Return"));
    if (play.fumbleLostMark == 1 && play.conversionTryMark != 1)
        turnoverReturn(2, QStringLiteral("Fumble Return"));
    // After a return the receivers run their first play, unless they lost the ball on it: then
    // the recovery's return comes first.
    if ((word == QLatin1String("Kick Return") || word == QLatin1String("Punt Return")
         || word == QLatin1String("Fumble Return") || word == QLatin1String("Int Return"))
        && txtDown.Text() != QLatin1String("pat") && play.interceptedMark != 1 && play.fumbleLostMark != 1) {
        grpPlayType[0]->setTag(QStringLiteral("-1"));
        PassOver([this] { grpPlayType[0]->setValue(true); });
    }
    PassOver([this] { cmbFormation.setHeight(storedInt(NumText::Val(cmbFormation.Tag()))); });
    PassOver([this] { cmbDefense.setHeight(storedInt(NumText::Val(cmbDefense.Tag()))); });
    cmbFormation.setText(QStringLiteral("Formation"));
    cmbDefense.setText(QStringLiteral("Defense"));
    cmbBlitz.setText(QStringLiteral("Bltz"));
}
