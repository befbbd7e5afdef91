#include "games/gamereports.h"

#include "games/frmgames.h"
#include "games/gamereportsteps.h"
#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "team/teamfiles.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/teambackup.h"
#include "team/teamstate.h"

// The league summary file for a league organizer, copied on to a folder when asked; and the
// import of an opponent's stat log, recorded by another team's live worksheet, into the game
// shown in the game window.

namespace {

// Copies the league file into folders the user chooses until one copy is made or he cancels.
// The data folder itself is refused: the file would be copied onto itself.
void copyLeagueFile(App &app, const QString &dataFolder, const QString &name)
{
    Prompts &prompts = app.prompts();
    for (;;) {
        const QString target = prompts.chooseFolder(QStringLiteral("Select a folder for the League Stats"),
                                                    DefaultBackupFolder(app));
        if (target.isEmpty())
            return;
        if (SameFolder(target, dataFolder)) {
            prompts.msgBox(QStringLiteral("The league file is already in this folder. Select another folder"), Mb::OK,
                           QStringLiteral("Warning"));
            continue;
        }
        // A league file already in that folder is replaced only when the user says so.
        if (FileNames::existsNoCase(target, name)
            && prompts.msgBox(FileNames::find(target, name) + QStringLiteral(" already exists \r\rOK to Replace"),
                              Mb::OKCancel) != Answer::OK)
            continue;
        const FileStatus copied = FileNames::copyNoCase(dataFolder, name, target, name);
        if (copied)
            return;
        ReportRunError(app, copied.number);
    }
}

} // namespace

void LeagueStatsDisk(App &app, frmGames &games, int index)
{
    if (index < 1 || index > 3)
        return;
    TeamState &team = app.record<TeamState>();
    if (team.flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK);
        FocusIfShown(games.cmdSaveGame);
        return;
    }
    ReportsPort *reports = app.service<ReportsPort>();
    if (!reports)
        return;
    QString subject = QStringLiteral("TEAM");
    reports->CompileStats(subject, QStringLiteral("LEAGUE"), QStringLiteral("none"));
    if (subject == QLatin1String("CANCEL")) {
        games.lblStatus.setCaption(QString());
        return;
    }

    const QString name = team.TeamStem + QStringLiteral(".lea");
    // A cancelled compile leaves a summary cut short, a failed one (which has said so) the file
    // of an earlier compile: neither is a league file to tell of or to copy.
    const ReportsPort::CompileEnd end = reports->lastCompileEnd();
    if (end == ReportsPort::CompileEnd::Cancelled) {
        games.lblStatus.setCaption(QString());
        app.prompts().msgBox(QStringLiteral("League Stats cancelled.  The league file ") + team.DataFolder + name +
                                 QStringLiteral(" is not complete."),
                             Mb::OK, QStringLiteral("League File Information"));
        return;
    }
    games.lblStatus.setCaption(QStringLiteral("Creating League Stats."));
    if (end == ReportsPort::CompileEnd::Written && FileNames::existsNoCase(team.DataFolder, name)) {
        if (index == 1)
            app.prompts().msgBox(QStringLiteral(" Created league file ") + team.DataFolder + name, Mb::OK,
                                 QStringLiteral("League File Information"));
        else
            copyLeagueFile(app, team.DataFolder, name);
    }
    games.lblStatus.setCaption(QString());
}

void ImportOpponentLog(App &app, frmGames &games)
{
    Prompts &prompts = app.prompts();
    TeamState &team = app.record<TeamState>();
    ShellState &shell = app.record<ShellState>();

    // Posting moves from player to player: a player's unsaved figures would be asked about at
    // every line, and a Cancel there leaves that line unposted without a word.
    if (team.flags.PlayerStatsChangedFlag == QLatin1String("Y")) {
        prompts.msgBox(QStringLiteral("You must save player changes first"), Mb::OK);
        FocusIfShown(games.cmdSaveGame);
        return;
    }
    // The lines are posted into the game the window shows, so that must be a stored game.
    const int selected = games.lstGames.ListIndex();
    if (selected < 0 || selected + 1 != games.CurrentGameNumber) {
        prompts.msgBox(QStringLiteral("Select the game to import into in the game list first"), Mb::OK);
        return;
    }

    SetGeneralStatusLine(app, QStringLiteral("Select an Opponent's team file to load players"));
    FileChooserRequest request;
    request.Title = QStringLiteral("Open an Opponent Log File from Live Game");
    request.Pattern = QStringLiteral("*.opp");
    request.Folder = team.DataFolder;
    request.FileName = team.DataFolder;
    request.ButtonColor = shell.ColorOption2;
    ShowOpenDialog(app, request);
    if (request.Cancelled != 0)
        return;
    const QString path = FileNames::join(request.Folder, request.FileName);

    const QString question = QStringLiteral("OK to add the stats of ") + request.FileName +
                             QStringLiteral(" to game ") + QString::number(selected + 1) + QStringLiteral(" vs ") +
                             games.txtTeam.Text() + QStringLiteral("?");
    if (prompts.msgBox(question, Mb::OKCancel, QStringLiteral("Import Game")) != Answer::OK)
        return;

    // Read whole before anything is posted: a file that cannot be read adds nothing.
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines)) {
        prompts.msgBox(QStringLiteral("Problem with file ") + path, Mb::OK);
        return;
    }

    games.beginPostingRun();
    for (const QString &line : std::as_const(lines)) {
        if (line.trimmed().isEmpty())
            continue;
        // Posting consumes the text it is given; each mode gets the line as read.
        QString own = line;
        games.PostPlayLine(own, 0);
        QString play = line;
        games.PostPlayLine(play, 1);
    }
    games.endPostingRun();
}
