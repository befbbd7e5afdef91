#include "shell/startup.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/defaultsfile.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/ribbonpictures.h"
#include "shell/shellstate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QDir>
#include <QFileInfo>

namespace {

const QString StartOptions = QStringLiteral("KVDL4");
const QString Defaults = QStringLiteral("Defaults");
const QString ProgramFile = QStringLiteral("brindlecap");

template <class I> I &port(App &app)
{
    I *p = app.service<I>();
    if (!p)
        throw RunError(5, QStringLiteral("a subsystem is not wired"));
    return *p;
}

// A folder as the system reports it: no "/" at the end but at the root.
QString withoutSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Whether the program could change into the folder; a relative one counts from the launch folder.
bool usableFolder(const QString &launchFolder, const QString &folder, QString &absolute)
{
    if (folder.isEmpty())
        return false;
    absolute = QDir(launchFolder).absoluteFilePath(folder);
    const QFileInfo info(absolute);
    return info.isDir() && info.isExecutable();
}

// The program starts in its data folder, where the teams and its settings file live; the
// launcher to make is the one that started it: the run script when it set
// BRINDLECAP_LAUNCHER, else the program itself, started in this folder.
QString welcomeText(App &app, const QString &currentFolder)
{
    const QString cr = QStringLiteral("\r");
    QString launcher = qEnvironmentVariable("BRINDLECAP_LAUNCHER");
    if (launcher.isEmpty())
        launcher = withSlash(app.installFolder()) + ProgramFile;
    return QStringLiteral("Welcome to Brindlecap. ") + QStringLiteral("Your Data Folder is ") + currentFolder + cr + cr +
           QStringLiteral("Your teams and the program's settings are kept in this folder.  <Cancel> ends the program "
                          "without writing anything") +
           cr + QString(65, QLatin1Char('_')) + cr + QStringLiteral("Make a launcher containing the following information ") +
           cr + cr + QStringLiteral("From your desktop's menu editor make a new launcher") + cr +
           QStringLiteral("sample:  Command = ") + launcher + QLatin1Char(' ') + cr +
           QStringLiteral("         Working directory = ") + currentFolder;
}

} // namespace

void SplitTeamPath(const QString &path, QString &folder, QString &fileName)
{
    folder.clear();
    QString rest = path;
    if (rest.startsWith(QLatin1Char('/'))) {
        folder = QStringLiteral("/");
        rest = rest.mid(1);
    }
    for (;;) {
        const qsizetype at = rest.indexOf(QLatin1Char('/'));
        if (at <= 0)
            break;
        folder += rest.left(at + 1);
        rest = rest.mid(at + 1);
    }
    fileName = rest;
}

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("brindlecap"));
    // Every window's title bar shows the program's football, the ribbon's Game picture, rather
    // than the toolkit's own logo.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(QIcon(ribbonPicture(QStringLiteral("game"))));
}

void EndProgram(App &app)
{
    app.record<ProgramRun>().ended = true;
    QCoreApplication::exit(0);
}

bool ProgramEnded(App &app)
{
    return app.record<ProgramRun>().ended;
}

void RunStartup(App &app)
{
    ShellState &st = app.record<ShellState>();
    TeamFilesPort &files = port<TeamFilesPort>(app);
    st.ProgramVersion = QStringLiteral("5.0g");
    st.LaunchFolder = withoutSlash(app.launchFolder());
    files.setDataFolder(withSlash(st.LaunchFolder));

    Mainmenu &main = app.mainmenu();
    app.window<frmStatus>();

    DefaultsFile defaults;
    const bool read = defaults.read(st.LaunchFolder, st);
    main.showSessionSettings();
    if (read) {
        st.defaultsAsRead = DefaultsFile::lines(st);
        main.placeWindow(st.session);
    } else {
        DefaultsFile::applyDefaults(st, st.LaunchFolder);
        st.defaultsAsRead = DefaultsFile::lines(st);
        main.menuSound->setChecked(true);
        main.growToChildWindows(st.session);
        main.placeWindow(st.session);
        SetGeneralStatusLine(app, QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
        main.show();
        const int answer = app.prompts().msgBox(welcomeText(app, st.LaunchFolder), Mb::OKCancel,
                                                QStringLiteral("Brindlecap Initial Startup "));
        if (answer == Answer::Cancel) {
            EndProgram(app);
            return;
        }
    }
    main.showSessionSettings();

    // The start-up folder must be one the program can work in; else the launch folder serves.
    QString absolute;
    if (usableFolder(st.LaunchFolder, st.session.StartupPath, absolute)) {
        files.setDataFolder(withSlash(absolute));
    } else {
        app.prompts().msgBox(QStringLiteral("Your startup directory ") + st.session.StartupPath +
                             QStringLiteral(" is invalid"));
        st.session.StartupPath = st.LaunchFolder;
        files.setDataFolder(withSlash(st.LaunchFolder));
        main.showSessionSettings();
    }

    if (!st.session.AutoHelp)
        main.Help3D1->setValue(false);

    main.show();
    app.window<frmStatus>();

    // A team named on the command line is the one to open: reopening the last team first would
    // leave two open, and the start panel would only stand in its way.
    QString commandLine = app.arguments().join(QLatin1Char(' '));
    if (!commandLine.isEmpty()) {
        // A path from the folder the program was started in counts from there, and is kept
        // whole: as it stood the team's folder and the recent-team entry were relative, and the
        // next start from another folder offered a team of that name there, or none.
        if (QDir::isRelativePath(commandLine))
            commandLine = QDir::cleanPath(QDir(st.LaunchFolder).absoluteFilePath(commandLine));
        QString folder, name;
        SplitTeamPath(commandLine, folder, name);
        files.setTeamFileName(name);
        files.setDataFolder(folder);
        files.OpenTeamFile(name, folder);
        return;
    }

    SettingsStore &settings = app.settings();
    const double reopen = NumText::Val(settings.GetSetting(StartOptions, Defaults, QStringLiteral(" 0")));
    const double showPanel = NumText::Val(settings.GetSetting(StartOptions, Defaults, QStringLiteral(" 1")));
    if (reopen == 2) {
        if (!st.RecentTeam1.isEmpty() && !main.menuChangeWindow[1]->Visible()) {
            files.setTeamFileName(st.RecentTeam1);
            QString name = st.RecentTeam1, folder;
            files.OpenTeamFile(name, folder);
        }
    } else if (showPanel != 1) {
        if (StartPanelPort *panel = app.service<StartPanelPort>())
            panel->ShowMainMenuPanel(false);
    }
}

void RecentTeamsChanged(App &app)
{
    if (Mainmenu *main = app.existing<Mainmenu>())
        main->showRecentTeams();
    KeepRecentTeams(app);
}

void KeepRecentTeams(App &app)
{
    ShellState &st = app.record<ShellState>();
    // Before start-up has read the file there is nothing to keep them beside; a missing or
    // short file, or one that cannot be written now, is the exit's to write and report.
    if (st.defaultsAsRead.size() <= 8)
        return;
    const QString folder = st.LaunchFolder.isEmpty() ? withoutSlash(app.launchFolder()) : st.LaunchFolder;
    if (!DefaultsFile().writeRecentTeams(folder, st.RecentTeam1, st.RecentTeam2))
        return;
    // The file now holds them: the exit takes them for unchanged, and keeps what another run
    // in this folder may write there later.
    const QStringList now = DefaultsFile::lines(st);
    st.defaultsAsRead[7] = now[7];
    st.defaultsAsRead[8] = now[8];
}

ExitOutcome RunExit(App &app)
{
    ShellState &st = app.record<ShellState>();
    TeamFilesPort &files = port<TeamFilesPort>(app);
    Mainmenu *main = app.existing<Mainmenu>();
    // A long operation (a backup, a restore, a report) runs the event loop between its steps,
    // so the frame's close box and File > Exit reach here while it goes on. Closing the
    // windows and ending the program under it left it running without a window and ended it
    // unseen; the exit is its Cancel instead: the operation stops at its own question with its
    // files whole, and the next exit goes ahead.
    if (LongOperationRunning(app)) {
        app.window<frmStatus>().cmdCancelit_Click();
        return ExitOutcome::Stopped;
    }
    if (files.TeamChangedFlag() == QLatin1String("Y")) {
        app.prompts().msgBox(QStringLiteral(" Save Team Changes First "));
        if (main) {
            main->raise();
            main->activateWindow();
        }
    }

    try {
        // A window that keeps unsaved work open stops the exit: nothing is lost, nothing written.
        // The stat order dialog stands beside the viewer, outside the frame: asked first, its
        // Cancel keeps every window as it was.
        if (ReportsPort *reports = app.service<ReportsPort>(); reports && !reports->closeStatOrder())
            return ExitOutcome::Stopped;
        GameWindowPort &game = port<GameWindowPort>(app);
        if (game.isOpen() && !game.close())
            return ExitOutcome::Stopped;
        TeamWindowPort &team = port<TeamWindowPort>(app);
        if (team.isOpen() && !team.close())
            return ExitOutcome::Stopped;

        // The stat viewer may hold unsaved edits too: ask it before anything is written.
        ViewerPort &viewer = port<ViewerPort>(app);
        if (viewer.isOpen() && !viewer.close())
            return ExitOutcome::Stopped;
        // So may the planner: its save question comes before the program goes.
        if (PlannerPort *planner = app.service<PlannerPort>(); planner && planner->isOpen() && !planner->close())
            return ExitOutcome::Stopped;
        if (!port<ReportsPort>(app).closeStatFilter())
            return ExitOutcome::Stopped;

        SetGeneralStatusLine(app, QStringLiteral("Saving Defaults .."));
        if (main)
            main->storeWindowPlace(st.session);
        for (const auto &write : app.record<ExitWrites>().writers)
            write();
        const QString folder = st.LaunchFolder.isEmpty() ? withoutSlash(app.launchFolder()) : st.LaunchFolder;
        // Another run of the program in this folder (the launcher started twice) may have
        // written the file since this one read it: what this run did not change keeps that
        // run's value, so that an exit does not put back the start-up folder or recent teams
        // the other run's exit saved.
        QStringList lines = DefaultsFile::lines(st);
        if (!st.defaultsAsRead.isEmpty()) {
            ShellState now;
            if (DefaultsFile().read(folder, now))
                lines = LinesKeepingOthersChanges(lines, st.defaultsAsRead, DefaultsFile::lines(now));
        }
        DefaultsFile defaults;
        if (!defaults.writeLines(folder, lines))
            throw RunError(defaults.errorNumber(), defaults.errorString());

        if (frmStatus *box = app.existing<frmStatus>())
            box->close();
    } catch (const RunError &e) {
        const QString folder = st.LaunchFolder.isEmpty() ? withoutSlash(app.launchFolder()) : st.LaunchFolder;
        app.prompts().msgBox(QStringLiteral("A Problem occured writing to the disk.  You must be setup to read/write in the ") +
                             folder +
                             QStringLiteral(" folder.  Please contact your system administrator to obtain the correct "
                                            "permissions to run this software."));
        ReportRunError(app, e.number());
        return ExitOutcome::WriteFailed;
    }
    EndProgram(app);
    return ExitOutcome::Ended;
}
