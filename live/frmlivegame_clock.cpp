#include "live/frmlivegame.h"

#include "live/worksheetsettings.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"

namespace {
const QColor Grey(0xC0, 0xC0, 0xC0);
const QColor White(0xFF, 0xFF, 0xFF);
const QString PlaySymbol = QString(QChar(0x25B6));
const QString PauseSymbol = QStringLiteral("||");

// Minutes and seconds of a clock text ("10:00", "9:05", also "10:5" and "0:0"); a text that
// cannot be read so counts as 0:00.
struct ClockParts {
    int minutes = 0;
    int seconds = 0;
    int total() const { return minutes * 60 + seconds; }
};

ClockParts readClock(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    bool minutesRead = false, secondsRead = false;
    const int minutes = text.left(colon).trimmed().toInt(&minutesRead);
    const int seconds = text.mid(colon + 1).trimmed().toInt(&secondsRead);
    if (!minutesRead || !secondsRead || seconds < 0 || seconds > 59)
        return {};
    return {minutes, seconds};
}

// The clock as the clocks show it: whole minutes, ":" and two-digit seconds.
QString clockText(qint64 minutes, qint64 seconds)
{
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

QString clockText(qint64 totalSeconds)
{
    return clockText(totalSeconds / 60, totalSeconds % 60);
}

bool negativeClock(const QString &text)
{
    return NumText::Val(text) < 0;
}

double steadySeconds(App &app)
{
    return double(app.clock().steadyMs()) / 1000.0;
}

// Whole milliseconds since a moment taken with steadySeconds.
qint64 msSince(App &app, double startSeconds)
{
    return qRound64(double(app.clock().steadyMs()) - startSeconds * 1000.0);
}

// The timer button shows what a press does next: play while paused, pause while running.
void showPressPicture(CommandButton &button, bool pause)
{
    button.setCaption(pause ? PauseSymbol : PlaySymbol);
}
} // namespace

void frmLiveGame::wireClock()
{
    Timer1 = m_app.clock().makeTimer();
    Timer1->setInterval(100);
    Timer1->onTimer = [this] { PassOver([this] { Timer1_Timer(); }); };
    TimerCamera = m_app.clock().makeTimer();
    TimerCamera->setInterval(100);
    TimerCamera->onTimer = [this] { PassOver([this] { TimerCamera_Timer(); }); };
    lblTime.onChange = [this] { PassOver([this] { lblTime_Change(); }); };
    lblTime.onClick = [this] { PassOver([this] { lblTime_Click(); }); };
    VScroll1.onChange = [this] { PassOver([this] { VScroll1_Change(); }); };
    VScroll2.onChange = [this] { PassOver([this] { VScroll2_Change(); }); };
    for (int i = 0; i < 2; ++i)
        cmdTOL[size_t(i)]->onClick = [this, i] { PassOver([this, i] { cmdTOL_Click(i); }); };
}

// ---------------------------------------------------------------- the clock buttons

void frmLiveGame::cmdClock_Click(int index)
{
    CommandButton &clock = *cmdClock[0];
    CommandButton &camera = *cmdClock[5];
    switch (index) {
    case 0:
    case 4: {
        PassOver([this] { txtTime.setText(QString()); });
        if (clock.BackColor() == Grey) {
            clock.setCaption(QStringLiteral("&Stop"));
            Timer1->setEnabled(true);
            ClockStartTime = steadySeconds(m_app);
            clock.setTag(lblTime.Caption());
            clock.setBackColor(White);
            Picture1.setBackColor(White);
            ClockNotStarted = 0;
            if (camera.Tag() == QLatin1String("Play")) {
                camera.setTag(QStringLiteral("||"));
                showPressPicture(camera, true);
                setMediaCommand(QStringLiteral("Media Play"));
            }
        } else {
            Timer1->setEnabled(false);
            clock.setCaption(QStringLiteral("Clock"));
            clock.setBackColor(Grey);
            Picture1.setBackColor(Grey);
            ClockNotStarted = 0;
            setMediaCommand(QStringLiteral("Media"));
            if (camera.Tag() == QLatin1String("||")) {
                camera.setTag(QStringLiteral("Play"));
                showPressPicture(camera, false);
            }
        }
        cmdClock[4]->setCaption(clock.Caption());
        cmdClock[4]->setBackColor(clock.BackColor());
        break;
    }
    case 1: {
        if (m_app.prompts().msgBox(QStringLiteral("Ok to save the current time ?\r\rNote: this time will be used each "
                                                  "time you press the re(SET) button"),
                                   Mb::YesNo, QStringLiteral("Save Clock Settings"))
            != Answer::Yes)
            return;
        cmdClock[1]->setTag(lblTime.Caption());
        // Kept before the game's first play, with the clock not yet started, the period length
        // (an eight-minute quarter, say) is where the first drive starts: no team has had the
        // ball, so the turn of the clock from 12:00 is nobody's time of possession.
        if (ClockNotStarted != 0 && Label10.Caption().isEmpty() && GridEvents && GridEvents->model().rows() < 2) {
            Label8.setTag(lblTime.Caption());
            Label8.setCaption(QStringLiteral("0"));
        }
        // Says so, naming the file, when it cannot be written; the set time stands either way.
        PassOver([this] { writeSettingsFile(cmdClock[1]->Tag()); });
        break;
    }
    case 2: {
        const QString note = Label10.Caption().isEmpty()
                                 ? QStringLiteral("Note: any running time of possession will be reset")
                                 : QStringLiteral("Note: running possession time will continue into this quarter");
        if (m_app.prompts().msgBox(QStringLiteral("Ok to reset the clock ?\r\r") + note, Mb::YesNo,
                                   QStringLiteral("Reset Clock"))
            != Answer::Yes)
            return;
        // A file that cannot be read leaves the set time kept in the window, else the usual
        // period length: never an empty clock.
        QString reset;
        PassOver([&] {
            const WorksheetSettingsRead read = readWorksheetSettings(worksheetSettingsFileName(dataFolder(), teamStem()));
            if (read.opened && read.linesRead >= 1)
                reset = read.settings.clockSetTime;
        });
        if (reset.isEmpty())
            reset = cmdClock[1]->Tag();
        if (reset.isEmpty())
            reset = QStringLiteral("12:00");
        lblTime.setCaption(reset);
        // A running clock counts down from the new reading, not from where it was started.
        if (clock.BackColor() != Grey) {
            clock.setTag(lblTime.Caption());
            ClockStartTime = steadySeconds(m_app);
        }
        Label8.setTag(lblTime.Caption());
        // The time carried over from the last period stays the drive's, as the note says, and
        // not only from the clock's next change: a change of possession before it books it too.
        if (Label10.Caption().isEmpty())
            Label8.setCaption(QStringLiteral("0"));
        else
            lblTime_Change();
        break;
    }
    case 5: {
        const QString tag = camera.Tag();
        if (tag == QLatin1String("On")) {
            camera.setTag(QStringLiteral("Off"));
            showPressPicture(camera, true);
            mnuTimerOn->setCaption(QStringLiteral("Stop"));
            TimerCamera->setEnabled(true);
            CameraStartTime = steadySeconds(m_app);
            imgPlay.setTag(lblElapsedTime.Caption());
            setStatusText(QStringLiteral("Camera\\Elapsed Time is Running"));
            setMediaCommand(QString());
        } else if (tag == QLatin1String("Off") || tag == QLatin1String("Camera") || tag == QLatin1String("Stop")) {
            TimerCamera->setEnabled(false);
            camera.setTag(QStringLiteral("On"));
            showPressPicture(camera, false);
            mnuTimerOn->setCaption(QStringLiteral("Start"));
            setStatusText(QStringLiteral("Camera\\Elapsed Time is Paused"));
            setMediaCommand(QStringLiteral("Media"));
        } else if (tag == QLatin1String("Play") || tag == QLatin1String("||")) {
            // The video window plays a paused video and pauses a playing one on the same word.
            const bool playing = tag == QLatin1String("||");
            setMediaCommand(QStringLiteral("Media Play"));
            camera.setTag(playing ? QStringLiteral("Play") : QStringLiteral("||"));
            showPressPicture(camera, !playing);
        }
        break;
    }
    case 3:
        undoLastEntry();
        break;
    default:
        break;
    }
}

void frmLiveGame::mnuTimerOn_Click()
{
    cmdClock_Click(5);
}

void frmLiveGame::mnuTimerEdit_Click()
{
    if (mnuTimerOn->Caption() == QLatin1String("Stop"))
        mnuTimerOn_Click();
    const QString typed = m_app.prompts().inputBox(QStringLiteral("Enter Time"), QStringLiteral("Set Elapsed\\Camera Time"),
                                                   lblElapsedTime.Caption());
    if (typed.isEmpty())
        return;
    lblElapsedTime.setCaption(typed);
    mnuShowTimer->setCaption(typed);
}

void frmLiveGame::stopCameraTimer()
{
    TimerCamera->setEnabled(false);
}

// ---------------------------------------------------------------- the game clock

void frmLiveGame::Timer1_Timer()
{
    // Every tick counts from the start, so a late or missed tick leaves no error behind.
    qint64 leftMs = 0;
    PassOver([&] { leftMs = qint64(readClock(cmdClock[0]->Tag()).total()) * 1000 - msSince(m_app, ClockStartTime); });
    if (leftMs > 0 && leftMs < 10000 && leftMs % 1000 > 880)
        m_app.prompts().beep();
    if (leftMs <= 0) {
        PassOver([this] { cmdClock_Click(0); });
        leftMs = 0;
        for (int i = 0; i < 6; ++i)
            m_app.prompts().beep();
    }
    lblTime.setCaption(clockText(leftMs / 1000));
}

void frmLiveGame::lblTime_Change()
{
    const int span = std::abs(readClock(Label8.Tag()).total() - readClock(lblTime.Caption()).total());
    int minutes = span / 60, seconds = span % 60;
    if (!Label10.Caption().isEmpty()) {
        const ClockParts carried = readClock(Label10.Caption());
        minutes += carried.minutes;
        seconds += carried.seconds;
    }
    if (seconds >= 60) {
        ++minutes;
        seconds -= 60;
    }
    Label8.setCaption(QString::number(minutes) + QLatin1Char(':') + QString::number(seconds));
}

void frmLiveGame::lblTime_Click()
{
    cmdClock_Click(0);
}

void frmLiveGame::VScroll1_Change()
{
    PassOver([this] {
        if (pctKeybrd.Visible()) {
            txtTime.setText(QStringLiteral("Offs"));
            pctKeybrd.setVisible(false);
        }
    });
    PassOver([this] {
        const int step = VScroll1.Value();
        if (step != 1 && step != -1)
            return;
        ClockParts c = readClock(lblTime.Caption());
        c.seconds += step;
        if (c.seconds > 59) {
            ++c.minutes;
            c.seconds = 0;
        } else if (c.seconds < 0) {
            --c.minutes;
            c.seconds = 59;
        }
        lblTime.setCaption(clockText(c.minutes, c.seconds));
        VScroll1.setValueQuiet(0);
    });
    PassOver([this] {
        if (negativeClock(lblTime.Caption()))
            lblTime.setCaption(QStringLiteral("0:0"));
    });
    PassOver([this] {
        if (txtTime.Text() == QLatin1String("Offs"))
            return;
        // The keypad over the clock types its seconds into the hidden box.
        txtTime.setText(QString());
        txtTime.setTag(QStringLiteral("S"));
        pctKeybrd.setTop(lblTime.Top() - 100);
        pctKeybrd.setLeft(txtTackle[0]->Left() + 50);
        openKeypad(txtTime, false);
        const QColor face = palette().color(QPalette::Button);
        cmdKeys[0]->setBackColor(face);
        cmdKeys[1]->setBackColor(face);
        CommandButton &enter = *cmdKeys[13];
        const CommandButton &nine = *cmdKeys['9'], &del = *cmdKeys[8];
        enter.setTop(nine.Top());
        enter.setHeight(del.Top() + del.Height() - nine.Top());
        pctKeybrd.SetFocus();
    });
}

void frmLiveGame::VScroll2_Change()
{
    PassOver([this] {
        txtTime.setText(QString());
        if (pctKeybrd.Visible())
            pctKeybrd.setVisible(false);
    });
    PassOver([this] {
        const int step = VScroll2.Value();
        if (step != 1 && step != -1)
            return;
        ClockParts c = readClock(lblTime.Caption());
        c.minutes = std::max(0, c.minutes + step);
        lblTime.setCaption(clockText(c.minutes, c.seconds));
        VScroll2.setValueQuiet(0);
    });
    PassOver([this] {
        if (negativeClock(lblTime.Caption()))
            lblTime.setCaption(QStringLiteral("0:0"));
    });
}

// ---------------------------------------------------------------- the camera timer

void frmLiveGame::TimerCamera_Timer()
{
    const qint64 total = (qint64(readClock(imgPlay.Tag()).total()) * 1000 + msSince(m_app, CameraStartTime)) / 1000;
    lblElapsedTime.setCaption(clockText(total));
    mnuShowTimer->setCaption(lblElapsedTime.Caption());
}

// ---------------------------------------------------------------- periods and down

void frmLiveGame::GroupQuarter_Click(int index, bool value)
{
    if (!value)
        return;
    setStatusText(QStringLiteral("Set current quarter"));
    GroupQuarter[1]->setTag(QString::number(index));
    if (index == 1 || !GroupQuarter[size_t(index)]->Visible())
        return;
    if (index == 2 || index == 4)
        Label10.setCaption(Label8.Caption());
    if (index == 3 || index == 5) {
        // The half (or regulation) is over: the possession under way is booked to the side with
        // the ball, as a change of possession books it, and its time starts again at 0. Reset
        // unbooked, the drive's time up to the half was lost from that side's time of possession.
        PassOver([this] { txtPossessionTime[0]->setText(possessionTimeToDate(0)); });
        Label8.setTag(lblTime.Caption());
        Label8.setCaption(QStringLiteral("0"));
        Label10.setCaption(QString());
    }
    if (index == 3)
        for (auto &t : txtTimeOuts)
            t->setText(QStringLiteral("3"));
    if (index == 5)
        for (auto &t : txtTimeOuts)
            t->setText(QString::number(qint64(storedInt(NumText::Val(t->Text()))) + 1));
    if (m_app.prompts().msgBox(QStringLiteral("Do you want to change field direction?"), Mb::YesNo,
                               QStringLiteral("End of Quarter"))
        == Answer::Yes) {
        // The sides change ends: both spots keep their yard line in the other half. The letter
        // comes from the ball's spot; a midfield spot has none and stays as it is.
        const QString side = txtLocation[1]->Text().contains(QLatin1Char('L')) ? QStringLiteral("R")
                                                                               : QStringLiteral("L");
        for (int i : {1, 0})
            PassOver([&] {
                TextBox &box = *txtLocation[size_t(i)];
                const QString text = box.Text();
                if (!text.isEmpty() && text.back().isLetter())
                    box.setText(text.left(text.size() - 1) + side);
            });
        // A step there and back writes each spot anew and places its mark on the field.
        for (int i : {1, 0})
            PassOver([&] {
                VScrollLocation[size_t(i)]->setValue(1);
                VScrollLocation[size_t(i)]->setValue(-1);
            });
        PassOver([this] {
            const QString down = txtDown.Text(), toGo = txtToGo.Text();
            grpDirection[attackLeft() ? 1 : 0]->setValue(true);
            txtDown.setText(down);
            txtToGo.setText(toGo);
        });
        if (cmdClock[0]->BackColor() != Grey)
            PassOver([this] { cmdClock_Click(0); });
    }
    cmdClock_Click(2);
    // After two boxes in a row the window manager may hand the activation to the main window.
    comeToFront();
}

void frmLiveGame::mnuSBP_Click()
{
    toggle(*mnuSBP);
    for (auto &row : PicScorebyPeriod)
        row->setVisible(mnuSBP->Checked());
}

void frmLiveGame::txtDown_Click()
{
    if (NumText::Val(txtYards.Text()) < 0)
        txtYards.setText(QStringLiteral("1"));
    double down = NumText::Val(txtDown.Text()) + 1;
    if (down > 4)
        down = 1;
    static const char *const suffix[5] = {"", "st", "nd", "rd", "th"};
    const int whole = int(down);
    if (whole == down && whole >= 1 && whole <= 4)
        txtDown.setText(QString::number(whole) + QLatin1String(suffix[whole]));
    else
        txtDown.setText(QString::number(down));
}

// ---------------------------------------------------------------- time-outs

void frmLiveGame::cmdTOL_Click(int index)
{
    const size_t column = size_t(index);
    int left = 0;
    PassOver([&] {
        left = std::max(storedInt(NumText::Val(txtTimeOuts[column]->Text())), 0) - 1;
        txtTimeOuts[column]->setText(QString::number(left));
    });
    if (left < 0) {
        PassOver([&] { txtTimeOuts[column]->setText(QStringLiteral("0")); });
        m_app.prompts().msgBox(lblOffensiveTeam[column]->Caption() + QStringLiteral(" are out of time outs"), Mb::OK);
        parkFocus();
        return;
    }
    const QString abbrev = lblAbb[column]->Caption();
    const QString quarter = GroupQuarter[1]->Tag();
    // A half's time-outs are numbered from the three it began with. Overtime adds one to what a
    // side had left, so there its time-outs are counted in the grid: the first is # 1.
    int taken = 3 - left;
    if (quarter == QLatin1String("5")) {
        taken = 1;
        PassOver([&] {
            const GridModel &grid = GridEvents->model();
            for (int row = 1; row < grid.rows(); ++row)
                if (grid.textMatrix(row, 9) == QLatin1String("TimeOut") && grid.textMatrix(row, 1) == abbrev
                    && grid.textMatrix(row, 2) == quarter)
                    ++taken;
        });
    }
    const QString number = QString::number(taken);
    // The score columns are team 0's and team 1's, whichever has the ball.
    const size_t team0 = size_t(offenceTeam());
    const QString blank = QStringLiteral(" ");
    const QStringList cells{QString(), abbrev, quarter, lblTime.Caption(),
                            txtScore[team0]->Text(), txtScore[1 - team0]->Text(), blank, blank, blank,
                            QStringLiteral("TimeOut"), blank,
                            QStringLiteral(" Timeout # ") + number + QStringLiteral(" by ") + abbrev, blank, blank,
                            blank, blank, blank, blank, lblElapsedTime.Caption(), blank};
    PassOver([&] {
        GridModel &grid = GridEvents->model();
        const int row = grid.rows();
        grid.setRows(row + 1);
        QStringList filled = cells;
        filled[0] = QString::number(row);
        for (int c = 0; c < int(filled.size()) && c < grid.cols(); ++c)
            grid.setTextMatrix(row, c, filled[c]);
        grid.select(row, 0, row, grid.cols() - 1);
    });
    const QString line = QStringLiteral("Timeout:") + offenceSide() + QLatin1Char('>') + abbrev + QLatin1Char('#')
                         + number + QStringLiteral("\r\n");
    for (size_t log : {size_t(0), size_t(1)})
        PassOver([&] { txtHistory[log]->prependText(line); });
    PassOver([this] { FitEventGridColumns(); });
    // The time-out is logged like a play: the focus rests on the clock again, so the keys of
    // the next play (R, P, U ...) reach the entry panel without a click.
    parkFocus();
}
