#include "team/openteam.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "team/frmteamsopen.h"
#include "team/teamarchive.h"
#include "team/teamfile.h"
#include "team/teamfiles.h"
#include "team/teamlock.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"
#include "team/teamtext.h"
#include "team/teamwindowsteps.h"
#include "platform/waitpointer.h"

#include <QApplication>

namespace {

void splitAtLastSlash(const QString &path, QString &folder, QString &name)
{
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(at + 1);
    name = path.mid(at + 1);
}

void displayFailure(App &app)
{
    app.prompts().msgBox(QStringLiteral("Problem Displaying Team Form\r\rVista and Windows 7 Users try turning off User "
                                        "Account Controls, reboot and try again"));
    frmVista &vista = app.window<frmVista>();
    vista.show();
    vista.raise();
}

// The team file could not be read: say so and take the half-loaded window away again.
void openFailure(App &app, const QString &folder, const QString &fileName)
{
    app.prompts().msgBox(QStringLiteral("Problem or cannot locate file ") + folder + QLatin1Char(' ') + fileName +
                         QStringLiteral("\r\rPlease check disk and try again"));
    ChildWindow::close<frmTeamsOpen>(app);
    if (const auto &lock = app.record<TeamState>().openLock)
        lock->release();
}

void tellOpenElsewhere(App &app, const QString &folder, const QString &name, const QString &consequence)
{
    app.prompts().msgBox(FileNames::withSlash(folder) + name + QStringLiteral(" is open in another copy of ")
                         + Prompts::programName() + QStringLiteral(".\r\rClose the team there first.  ") + consequence);
}

// Takes the open-team lock of `name`'s team; false, after telling the user, while another run
// of the program has that team open.
bool lockTeam(App &app, TeamState &team, const QString &folder, const QString &name)
{
    if (!team.openLock)
        team.openLock = std::make_shared<TeamLock>();
    if (team.openLock->take(folder, stemOf(name)) != TeamLock::HeldElsewhere)
        return true;
    tellOpenElsewhere(app, folder, name, QStringLiteral("Open in both, each copy's saves would write over what the other saved."));
    return false;
}

void setTeamOpenState(App &app)
{
    Mainmenu &main = app.mainmenu();
    main.menuOpenFile->setEnabled(false);
    main.menuClose->setEnabled(true);
    main.mnuRename->setEnabled(true);
    main.menuDelete->setEnabled(false);
    main.menuBackupA[2]->setEnabled(false);
    main.menuChangeWindow[1]->setVisible(true);
    main.GroupPush3D1[0]->setEnabled(false);
    main.GroupPush3D1[1]->setEnabled(true);
}

} // namespace

bool RefuseTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName, const QString &consequence)
{
    if (!TeamLock::heldElsewhere(folder, stemOf(fileName)))
        return false;
    tellOpenElsewhere(app, folder, fileName, consequence);
    return true;
}

bool RefuseRestoreOverTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName)
{
    return RefuseTeamOpenElsewhere(
        app, folder, fileName,
        QStringLiteral("Restored beneath it, the restore would be written over at that copy's next save."));
}

bool RefuseBackupOverTeamOpenElsewhere(App &app, const QString &folder, const QString &fileName)
{
    return RefuseTeamOpenElsewhere(
        app, folder, fileName,
        QStringLiteral("Backed up beneath it, the backup would be written over at that copy's next save."));
}

void OpenTeamFile(App &app, QString &fileName, QString &folder)
{
    WaitPointer wait;
    TeamState &team = app.record<TeamState>();
    ShellState &shell = app.record<ShellState>();
    team.flags.PlayerEditedFlag = QStringLiteral("N");
    team.flags.TeamChangedFlag = QStringLiteral("N");
    team.lines.HighestPlayerNumber = 0;
    if (fileName.isEmpty())
        return;
    team.lines.TeamLineCount = 0;

    // A full path comes with an empty folder. Only the name, never the folder it lies in,
    // says whether it is a backup copy or an archive.
    const bool fullPath = folder.isEmpty();
    QString dir = folder, name = fileName;
    if (fullPath)
        splitAtLastSlash(fileName, dir, name);
    if (dir.isEmpty())
        dir = shell.LaunchFolder.isEmpty() ? app.launchFolder() : shell.LaunchFolder;
    // Told by the extension, in any letter case: "lionsbak.tm" is a team, "TEAM.AR" an archive.
    const bool backupCopy = name.endsWith(QLatin1String(".bak"), Qt::CaseInsensitive);

    // An open that stops early leaves the name it got to for the caller.
    const auto stopAt = [&](const QString &reached) {
        fileName = reached;
        team.TeamFileName = reached;
    };
    // Unpacking an archive writes the team's files, so the team is claimed before it.
    if (!lockTeam(app, team, dir, name))
        return stopAt(name);

    if (name.endsWith(QLatin1String(".ar"), Qt::CaseInsensitive)) {
        QString archive = name, archiveFolder = dir, unpackedTeam;
        const bool goOn = UnarchiveTeam(app, archive, archiveFolder, &unpackedTeam);
        if (name.indexOf(QLatin1Char('.'), 1) > 0)
            name = name.left(name.indexOf(QLatin1Char('.'))) + QStringLiteral(".tm");
        // An archive renamed since it was written ("lions (1).ar" from a mail) opens the team
        // it holds, just unpacked, rather than a team of its new name that is not there.
        if (goOn && !unpackedTeam.isEmpty() && !FileNames::existsNoCase(dir, name)
            && FileNames::existsNoCase(dir, unpackedTeam)) {
            name = unpackedTeam;
            if (!lockTeam(app, team, dir, name))
                return stopAt(name);
        }
        if (!goOn) {
            team.openLock->release();
            return stopAt(name);
        }
    }

    if (fullPath)
        folder = dir;
    fileName = name;
    team.TeamFileName = fileName;
    team.DataFolder = folder;

    // Loading the window makes the team arrays anew, empty.
    frmTeamsOpen *window = nullptr;
    try {
        window = &ChildWindow::open<frmTeamsOpen>(app);
    } catch (const std::exception &) {
        ChildWindow::close<frmTeamsOpen>(app);
        displayFailure(app);
        return;
    }

    folder = FileNames::withSlash(folder);
    team.DataFolder = folder;

    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    team.TeamStem = dot < 0 ? fileName : fileName.left(dot);
    // The name the game window writes the list under; a list spelled in another letter case is
    // still found, but that one is opened without looking through the folder.
    team.GamesFileName = team.TeamStem + QStringLiteral(".gam");
    Mainmenu &main = app.mainmenu();
    main.setWindowTitle(Prompts::programName());

    TeamLines &lines = team.lines;
    bool lineupLineMissing = false;
    const bool read = dot >= 0 && FileNames::isPlainFileName(fileName)
                      && TeamFile::readTeamFile(folder + fileName, lines, &lineupLineMissing).ok();
    if (!read) {
        openFailure(app, folder, fileName);
        return;
    }
    if (lineupLineMissing)
        app.prompts().msgBox(QStringLiteral("Problem with file ") + FileNames::findPath(folder + fileName)
                             + QStringLiteral("\r\rIts second line, the field line-ups, is missing.  Every player was "
                                              "read; the line-ups start empty and the next save writes the line again."));

    // The recent list moves only for a team that opened, and never for a backup copy.
    if (!backupCopy) {
        const QString path = folder + fileName;
        if (path != shell.RecentTeam1)
            shell.RecentTeam2 = shell.RecentTeam1;
        shell.RecentTeam1 = path;
    }

    for (int n = 3; n <= lines.TeamLineCount; ++n)
        window->lstPlayers.AddItem(lines.PlayerNames.at(n));

    // The backup copy's seasons are those kept with it (".CAK"), not the team file's.
    const QString careerName = TeamFile::careerFileName(folder, fileName, team.TeamStem, false);
    if (TeamFile::isDamaged(folder + careerName)) {
        // Its seasons are not read. The next save writes the career file anew and leaves the
        // previous copy (".CAK") as it is, for it may hold what the damaged file lost.
        const QString keptCopy = team.TeamStem + QStringLiteral(".CAK");
        QString text = QStringLiteral("Problem with file ") + FileNames::findPath(folder + careerName)
                       + QStringLiteral("\r\rThe file is damaged and the players' career seasons were not read.");
        if (careerName.compare(keptCopy, Qt::CaseInsensitive) != 0 && FileNames::existsNoCase(folder, keptCopy))
            text += QStringLiteral("  ") + keptCopy + QStringLiteral(", the copy kept at the last save, is left as it is.");
        app.prompts().msgBox(text);
    } else if (!TeamFile::readCareerFile(folder + careerName, lines) && !FileNames::existsNoCase(folder, careerName)) {
        // A failed creation stops nothing: the next save writes the career file.
        TeamFile::createCareerFile(folder + careerName);
    }

    // The header boxes write through to lines 1 and 2 and mark the team changed as they fill.
    window->txtTeam.setText(lines.PlayerNames.at(1));
    window->txtTeamYear.setText(lines.key(1));
    window->txtInnings.setText(lines.PlayerAddressInfo.at(1));
    window->txtInnings1.setText(lines.PlayerAddressInfo.at(2));
    team.flags.TeamChangedFlag = QStringLiteral("n");

    RecentTeamsChanged(app);
    main.setWindowTitle(Prompts::programName() + QStringLiteral(" : ") + folder + fileName);
    team.flags.PlayerEditedFlag = QStringLiteral("n");

    if (window->lstPlayers.ListCount() > 0) {
        window->lstPlayers.setListIndex(0);
    } else {
        for (TextBox *box : {&window->txtName, &window->txtAddress, &window->txtCity, &window->txtState,
                             &window->txtZip, &window->txtPhone, &window->txtNotes, &window->txtNumber})
            box->setText(QString());
        window->cmbPosition.setText(QString());
        team.flags.PlayerEditedFlag = QStringLiteral("n");
        team.CurrentPlayerLine = lines.TeamLineCount + 1;
        team.AddPlayerMode = QStringLiteral("ON");
    }

    ComputeTeamRecord(app);

    setTeamOpenState(app);
    team.teamOpen = true;
    if (frmTeamsOpen *shown = LiveTeamWindow(app))
        ChildWindow::show(shown);
    window->lblTeamStats[0]->setCaption(NumText::Str(lines.TeamLineCount - 2));

    if (window->lstPlayers.ListCount() > 0) {
        FocusIfShown(window->lstPlayers);
        return;
    }
    main.Help3D1->setValue(true);
    for (int k = 0; k < 25; ++k) {
        window->cmdHelp.setVisible(false);
        window->cmdHelp.widget()->repaint();
        window->cmdHelp.setVisible(true);
        window->cmdHelp.widget()->repaint();
    }
    FocusIfShown(window->txtTeam);
    window->lblStatusLine.setCaption(QStringLiteral("Press <alt><shift><?> for help.  Press <alt><A>dd to add players"));
}
