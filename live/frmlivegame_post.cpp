// Post and Submit share one button array and their first steps; Post carries the recorded plays
// into the game window, the Live menu posts and exports the opponent's log.

#include "live/frmlivegame.h"

#include "games/frmgames.h"
#include "live/opponentlogfile.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teamstate.h"

#include <QFileInfo>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The first line of `rest` taken off it; a log holds no CR LF after its last line.
QString cutLine(QString &rest)
{
    const qsizetype end = rest.indexOf(LineEnd);
    QString line;
    if (end < 0) {
        line = rest;
        rest.clear();
    } else {
        line = rest.left(end);
        rest = rest.mid(end + LineEnd.size());
    }
    return line;
}

// A Post's block of lines in front of the posted log. A log read back from its file has lost
// the empty line each block begins with; the block's last line must not run into its first.
QString inFront(const QString &block, const QString &log)
{
    if (block.isEmpty() || log.isEmpty() || log.startsWith(LineEnd))
        return block + log;
    return block + LineEnd + log;
}

frmGames &gameWindowOf(App &app)
{
    frmGames *games = app.existing<frmGames>();
    if (!games)
        throw RunError(RunError::SubscriptOutOfRange, QStringLiteral("the game window is not open"));
    return *games;
}

} // namespace

bool frmLiveGame::cmdSubmit_Click(int index)
{
    PassOver([this] {
        lblReturn.setVisible(false);
        pctStats[2]->setVisible(false);
    });
    if (frmGames *games = m_app.existing<frmGames>())
        games->MarkGameToBeWritten();
    else
        m_app.record<TeamState>().flags.GameChangedFlag = QStringLiteral("Y");
    txtStatus.setVisible(false);
    PassOver([this] {
        if (isVisible() && cmdClock[0]->Visible())
            cmdClock[0]->SetFocus();
    });
    if (index == 0)
        return postStats();
    if (index == 1 || index == 2) {
        submitPlay();
    } else if (mnuSound->Checked()) {
        m_app.prompts().beep();
        m_app.prompts().beep();
    }
    return true;
}

bool frmLiveGame::postStats()
{
    if (m_app.prompts().msgBox(QStringLiteral("OK to Post Stats?"), Mb::OKCancel) != Answer::OK)
        return false;
    // Points by period: the opponent's in the odd boxes, ours in the even ones.
    PassOver([this] {
        frmGames &games = gameWindowOf(m_app);
        for (int k = 0; k < 5; ++k) {
            games.txtRunsGiven[size_t(3 + 2 * k)]->setText(txtByPeriod[size_t(6 + k)]->Text());
            games.txtRunsGiven[size_t(4 + 2 * k)]->setText(txtByPeriod[size_t(1 + k)]->Text());
        }
    });
    // The columns follow the ball; the header's boxes are by team. The team with the ball gets
    // its drive so far, or the game's last drive would be left out of its time of possession.
    PassOver([this] {
        frmGames &games = gameWindowOf(m_app);
        const double side = NumText::Val(offenceSide());
        if (side != 0 && side != 1)
            return;
        const int opponent = side == 1 ? 0 : 1;
        const size_t theirs = size_t(opponent), ours = size_t(1 - opponent);
        games.txtRunsGiven[15]->setText(txtPossession[theirs]->Text());
        games.txtRunsGiven[17]->setText(possessionTimeToDate(theirs));
        games.txtRunsGiven[0]->setText(txtScore[theirs]->Text());
        games.txtRunsGiven[16]->setText(txtPossession[ours]->Text());
        games.txtRunsGiven[18]->setText(possessionTimeToDate(ours));
        games.txtRunsScored.setText(txtScore[ours]->Text());
    });

    frmGames *found = m_app.existing<frmGames>();
    if (!found)
        return true;
    frmGames &games = *found;
    games.beginPostingRun();
    QString rest = txtHistory[0]->Text();
    QString posted;
    while (!rest.isEmpty()) {
        const QString line = cutLine(rest);
        const bool blank = line.trimmed().isEmpty();
        if (!blank) {
            QString copy = line;
            games.PostPlayLine(copy, 0);
            // A Cancel leaves the line uncredited, its play record included, for the next Post.
            if (games.PostLineResult != 1) {
                copy = line;
                games.PostPlayLine(copy, 1);
            }
        }
        if (games.PostLineResult == 1) {
            txtHistory[0]->setText(rest.isEmpty() ? line : line + LineEnd + rest);
            txtHistory[2]->setText(inFront(posted, txtHistory[2]->Text()));
            games.PostLineResult = 0;
            games.endPostingRun();
            if (!posted.isEmpty())
                keepPostedInWorksheet();
            return false;
        }
        if (games.PostLineResult == 2) {
            m_app.prompts().msgBox(QStringLiteral("The Following Event was not recorded: ") + line, Mb::OK);
            games.PostLineResult = 0;
        }
        if (!blank)
            posted += LineEnd + line;
    }
    txtHistory[2]->setText(inFront(posted, txtHistory[2]->Text()));
    txtHistory[0]->setText(QString());
    games.endPostingRun();
    if (!posted.isEmpty())
        keepPostedInWorksheet();

    // Only a pending player change is saved here: the game's own save would end the live scoring.
    PassOver([&games, this] {
        if (games.cmdSaveGame.Caption() == QLatin1String("&Save Player") &&
            m_app.record<TeamState>().flags.PlayerStatsChangedFlag == QLatin1String("Y"))
            games.cmdSaveGame.setValue(true);
    });
    if (cmdSubmit[0]->Tag() != QLatin1String("Close")) {
        show();
        comeToFront();
        PassOver([this] { cmdClock[0]->SetFocus(); });
    }
    return true;
}

// The lines just credited are saved as posted at once: the game's statistics now hold them, and a
// worksheet file still listing them as unposted (the last backup) would have them credited twice
// by a Post after the program ended without closing the worksheet. Closing saves it anyway.
void frmLiveGame::keepPostedInWorksheet()
{
    if (cmdSubmit[0]->Tag() == QLatin1String("Close"))
        return;
    PassOver([this] { SaveWorksheet(); });
}

void frmLiveGame::compileOpponentTotals()
{
    frmGames *found = m_app.existing<frmGames>();
    if (!found)
        return;
    frmGames &games = *found;
    games.beginPostingRun();
    QString rest = txtHistory[1]->Text();
    QString cleared;
    games.PostPlayLine(cleared, 10);
    // Every line, the last one too: a log read back from its file has no CR LF after it.
    while (!rest.isEmpty()) {
        QString line = cutLine(rest);
        if (!line.trimmed().isEmpty())
            games.PostPlayLine(line, 2);
        if (games.PostLineResult >= 2) {
            m_app.prompts().msgBox(QStringLiteral("Compiling Opponent's stats.. Operation Aborted"), Mb::OK);
            games.PostLineResult = 0;
            games.endPostingRun();
            return;
        }
    }
    games.endPostingRun();
    activateWindow();
}

void frmLiveGame::exportOpponentLog()
{
    Prompts &prompts = m_app.prompts();
    const QString opponentFile = cmdOpponent.Tag();
    const bool silent = mnuExportOpp->Tag() == QLatin1String("Auto") && !opponentFile.isEmpty();
    QString folder, name;
    for (;;) {
        const OpponentLogPlace proposed =
            proposedOpponentLog(opponentFile, teamStem(), lblGameNumber.Caption(), lblOffensiveTeam[0]->Caption(),
                                dataFolder());
        if (silent) {
            // Written only beside the opponent's own team file, never where a stored path points.
            const QString path = silentOpponentLogPath(opponentFile, teamStem(), lblGameNumber.Caption());
            if (path.isEmpty())
                return;
            folder = QFileInfo(path).path() + QLatin1Char('/');
            name = QFileInfo(path).fileName();
        } else {
            FileDialogRequest request;
            request.title = QStringLiteral("Create an Opponent's Upload File");
            request.filter = QStringLiteral("opp (*.opp)|*.opp");
            request.folder = proposed.folder;
            request.fileName = proposed.folder + proposed.name;
            const FileDialogResult chosen = prompts.saveFile(request);
            if (chosen.cancelled || chosen.path.isEmpty())
                return;
            folder = QFileInfo(chosen.path).path() + QLatin1Char('/');
            name = QFileInfo(chosen.path).fileName();
        }
        if (isRefusedOpponentLogName(name)) {
            prompts.msgBox(QStringLiteral("You cannot use numeric file extentions or <.GAM> since you could "
                                          "overwrite existing stats"),
                           Mb::OK, QStringLiteral("Warning"));
            if (silent)
                return;
            continue;
        }
        if (!silent && FileNames::existsNoCase(folder, name) &&
            prompts.msgBox(name + QStringLiteral(" already exists \r\rOK to Replace"), Mb::OKCancel) != Answer::OK)
            continue;
        break;
    }

    m_app.record<ShellState>().WorkFolder = folder;
    const FileStatus written = writeOpponentLogFile(FileNames::find(folder, name), txtHistory[1]->Text());
    if (!written) {
        ReportRunError(m_app, written.number);
        return;
    }
    if (silent)
        return;
    const QString path = folder + name;
    prompts.msgBox(QStringLiteral("Opponent's Data File Saved in file ") + path +
                       QStringLiteral("\r\rSteps to import opponent data: \r"
                                      "1. Open another instance of Brindlecap or close out of this team\r"
                                      "2. Open the opponent's team file in Brindlecap\r"
                                      "3. Go to the Game Form and use the Games> Import Game\r"
                                      "Select this file ") +
                       path +
                       QStringLiteral("\r\rTip: If you already imported the game already (for example: you imported "
                                      "their 1st half stats) \r"
                                      "make sure you delete the all the players from opponent's game to clear the "
                                      "stats before you reimport it"),
                   Mb::OK | Mb::Information, QStringLiteral("How to Import Opponent's Stats"));
}
