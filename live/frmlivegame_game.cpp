#include "live/frmlivegame.h"

#include "live/frmmediaplayer.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"

#include <QFileInfo>

namespace {
// Minutes ":" seconds, as the clocks show them.
int clockSeconds(const QString &text)
{
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon < 0)
        return storedInt(NumText::Val(text));
    return storedInt(double(storedInt(NumText::Val(text.left(colon)))) * 60 +
                          storedInt(NumText::Val(text.mid(colon + 1))));
}

// A time of possession: minutes before the colon, seconds after it; a text without a colon is
// whole minutes, as a statistician types "5" for five minutes.
int possessionSeconds(const QString &text)
{
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon < 0)
        return storedInt(double(storedInt(NumText::Val(text))) * 60);
    return clockSeconds(text);
}

QString plainClock(int seconds)
{
    return QString::number(seconds / 60) + QLatin1Char(':') + QString::number(seconds % 60);
}

} // namespace

// ---------------------------------------------------------------- periods and possession

void frmLiveGame::restoreQuarter(const QString &quarter)
{
    // Overtime too: the button down is the period the plays are logged in.
    const int n = storedInt(NumText::Val(quarter));
    if (n > 0 && n <= 5)
        GroupQuarter[n]->setValueQuiet(true);
    GroupQuarter[1]->setTag(quarter);
}

QString frmLiveGame::possessionTimeToDate(size_t column) const
{
    const QString booked = txtPossessionTime[column]->Text();
    // The drive under way is booked at the next change of possession; until then only the
    // offence's column leaves it out.
    const int running = column == 0 ? possessionSeconds(Label8.Caption()) : 0;
    if (running <= 0)
        return booked;
    return plainClock(possessionSeconds(booked) + running);
}

void frmLiveGame::HScroll2SwapTeams_Change()
{
    if (HScroll2SwapTeams.Value() == 0)
        return;
    HScroll2SwapTeams.setValueQuiet(0);
    Label9[0]->setVisible(true);
    Label8.setVisible(false);
    lblNoPlays.setCaption(QStringLiteral("0"));
    lblTotalYards.setCaption(QStringLiteral("0"));
    Label8.setTag(lblTime.Caption());
    PassOver([this] {
        const int total = possessionSeconds(txtPossessionTime[0]->Text()) + possessionSeconds(Label8.Caption());
        txtPossessionTime[0]->setText(plainClock(total));
    });
    Label8.setCaption(QStringLiteral("0"));
    Label10.setCaption(QString());
    panelField.setTag(QStringLiteral("0"));
    m_driveChart.clear();
    PassOver([this] { drawField(); }); // the new drive's chart starts on a clean field
    for (const auto &pair : {std::pair{&lblOffensiveTeam, 0}, std::pair{&lblAbb, 0}}) {
        auto &labels = *pair.first;
        const QString first = labels[0]->Caption();
        labels[0]->setCaption(labels[1]->Caption());
        labels[1]->setCaption(first);
    }
    HScroll2SwapTeams.setTag(offenceSide() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    txtQB.setText(lblOffensiveTeam[size_t(offenceTeam())]->Tag());
    PassOver([this] { mnuView1_Click(3); });
    cmbPlay[size_t(offenceTeam())]->setVisible(true);
    cmbPlay[size_t(1 - offenceTeam())]->setVisible(false);
    PassOver([this] {
        const int team0 = offenceTeam() == 0 ? 0 : 1;
        PicScorebyPeriod[0]->setLeft(team0 == 0 ? 0 : txtFirstDowns[1]->Left());
        PicScorebyPeriod[1]->setLeft(team0 == 0 ? txtFirstDowns[1]->Left() : 0);
    });
    if (mnuStatus->Checked())
        txtStatus.widget()->raise();
    for (auto *boxes : {&txtPossession, &txtFirstDowns, &txtScore, &txtPlays, &txtPossessionTime, &txtTurnovers,
                        &txtTimeOuts}) {
        const QString first = (*boxes)[0]->Text();
        (*boxes)[0]->setText((*boxes)[1]->Text());
        (*boxes)[1]->setText(first);
    }
    txtPossession[0]->setTag(QStringLiteral("1"));
    txtBallCarrier.setText(QString());
    for (auto &t : txtTackle)
        t->setText(QString());
    for (auto &t : cmbTeam)
        t->setVisible(false);
    txtDown.setText(QStringLiteral("1st"));
    txtToGo.setText(QStringLiteral("10"));
    grpDirection[attackLeft() ? 1 : 0]->setValue(true);
}

void frmLiveGame::Panel3D1_Click()
{
    m_app.prompts().msgBox(
        QStringLiteral("To Swap the Offensive and Defensive Teams click the arrow to the left of Possession"), Mb::OK);
}

// ---------------------------------------------------------------- submission and the Live menu

void frmLiveGame::mnuLiveGame_Click(int index)
{
    switch (index) {
    case 0:
        cmdOpponent_Click();
        break;
    case 1:
        cmdSubmit_Click(1);
        break;
    case 2:
        cmdSubmit_Click(0);
        break;
    case 3:
        compileOpponentTotals();
        break;
    case 4:
        exportOpponentLog();
        break;
    case 6:
        if (m_app.prompts().msgBox(QStringLiteral("OK to end Live Scoring?"), Mb::OKCancel,
                                   QStringLiteral("End Live Scoring")) == Answer::OK)
            close();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the video

frmMediaPlayer &frmLiveGame::videoWindow()
{
    if (!m_video)
        m_video = new frmMediaPlayer(m_app, *this, videoPlace);
    return *m_video;
}

void frmLiveGame::mnuVideo_Click()
{
    if (videoFile() == QLatin1String("Open Video File")) {
        FileDialogRequest request;
        request.title = QStringLiteral("Select Game Video File");
        request.filter = QStringLiteral("MPG (*.mpg)|*.mpg");
        request.folder = VideoFolder.isEmpty() ? dataFolder() : VideoFolder;
        const FileDialogResult chosen = m_app.prompts().openFile(request);
        if (chosen.cancelled || chosen.path.isEmpty()) {
            if (m_video)
                m_video->openVideo(QString());
            return;
        }
        VideoFolder = QFileInfo(chosen.path).path() + QLatin1Char('/');
        setVideoFile(chosen.path);
        cmdVideo.setVisible(true);
    }
    frmMediaPlayer &video = videoWindow();
    video.show();
    video.openVideo(videoFile());
}

void frmLiveGame::lblVideo_Click()
{
    if (videoFile() == QLatin1String("Open Video File")) {
        mnuVideo_Click();
        return;
    }
    frmMediaPlayer &video = videoWindow();
    video.show();
    video.setWindowTitle(videoFile());
    video.setPlayerPosition(clockSeconds(lblVideo.Tag()));
    // The video button shows the pause picture while the video plays; a player that starts
    // later sets it through the play-state handler.
    video.play();
    setVideoButton(video.player().playState() == MediaPlayer::Playing ? QStringLiteral("||") : QStringLiteral("Play"));
}

void frmLiveGame::cmdVideo_Click()
{
    setMediaCommand(QStringLiteral("Media RePlay"));
}

// ---------------------------------------------------------------- what the video window uses

QString frmLiveGame::clockRunning() const
{
    return cmdClock[0]->Caption();
}

void frmLiveGame::setClockRunning(const QString &caption)
{
    cmdClock[0]->setCaption(caption);
}

void frmLiveGame::pressClockButton()
{
    cmdClock_Click(0);
}

QString frmLiveGame::mediaCommand() const
{
    return lblTime.Tag();
}

void frmLiveGame::setMediaCommand(const QString &word)
{
    lblTime.setTag(word);
}

QString frmLiveGame::gameClock() const
{
    return lblTime.Caption();
}

void frmLiveGame::setElapsedTime(const QString &text)
{
    lblElapsedTime.setCaption(text);
    mnuShowTimer->setCaption(text);
}

void frmLiveGame::moveClockStart(int seconds)
{
    ClockStartTime += seconds;
}

void frmLiveGame::setVideoButton(const QString &tag)
{
    // The button shows the picture of what a press does next: back to the elapsed timer
    // ("On", paused) when the video window closes.
    cmdClock[5]->setTag(tag);
    if (tag == QLatin1String("||"))
        cmdClock[5]->setCaption(QStringLiteral("||"));
    else if (tag == QLatin1String("Play") || tag == QLatin1String("On"))
        cmdClock[5]->setCaption(QString(QChar(0x25B6)));
}

void frmLiveGame::setReplayButtonVisible(bool on)
{
    cmdVideo.setVisible(on);
}

QString frmLiveGame::videoFile() const
{
    return QString(mnuVideo->Caption()).replace(QLatin1String("&&"), QLatin1String("&"));
}

void frmLiveGame::setVideoFile(const QString &path)
{
    // The menu item names the video: an "&" in its path is part of the name, not an access key.
    mnuVideo->setCaption(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
}

QString frmLiveGame::videoFolder() const
{
    return VideoFolder;
}

void frmLiveGame::setVideoFolder(const QString &folder)
{
    VideoFolder = folder;
}
