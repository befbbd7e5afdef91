/*
 * Drives the making of a team from the handheld export: cmdPalm_Click settles the export folder
 * and lists its teams, choosing a team lists its games, and choosing a game lists its roster. The
 * folder stays in lblDirectory's caption, from which both later readings take it, so the lists
 * belong to one folder. Command2_Click then works the main window's button and the team window's
 * fields, and learns the outcome from a counter and flags in TeamState. A save can take the team
 * window away, so its pointer is fetched again around each one.
 */
#include "import/frmtallowmarch.h"

#include "import/handheldexport.h"
#include "platform/controlnames.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/openteam.h"
#include "team/teamfile.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QDir>

namespace {

// Relative and ending in "/": cmdPalm_Click resolves it against the launch folder, while
// askForExportFolder appends it to the install folder.
const QString RelativeExportFolder = QStringLiteral("pilot/output/");

// The 999 is written out in the text, so it has to change together with PlayerLimit, which
// Command2_Click tests.
const QString LimitMessage = QStringLiteral(
    "You have reached the maximum player limit of 999 per team.  Please contact us if you need to request a higher "
    "limit. see <Help><Technical support>");

// Adds a slash only where one is lacking, so it can be applied twice without harm; "/a/b" and
// "/a/b/" both give "/a/b/". An empty folder would become "/", so callers settle emptiness first.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A name the team would refuse as a duplicate: empty, or on one of its lines in any letter case.
bool onTheTeam(const TeamLines &lines, const QString &name)
{
    const QString wanted = trimBlanks(name).toUpper();
    // An empty name counts as taken, which lets saveRosterPlayer pass over a nameless entry
    // instead of stopping the run.
    if (wanted.isEmpty())
        return true;
    // Lines are numbered from 1, and the smaller of the count and the limit keeps the index within
    // the name array.
    for (int line = 1; line <= std::min(lines.TeamLineCount, lines.limit()); ++line)
        if (trimBlanks(lines.PlayerNames.at(line)).toUpper() == wanted)
            return true;
    return false;
}

} // namespace

frmTallowmarch::frmTallowmarch(App &app)
    : lblTeams(this, QStringLiteral("Tallowmarch Teams")),
      lblGames(this, QStringLiteral("Tallowmarch Games")),
      lblRosterHeading(this, QStringLiteral("Tallowmarch Roster to Import")),
      cmbTeamToImport(this),
      lstGamesToImport(this),
      lstRoster(this),
      lblDirectory(this),
      cmdExportTallowmarch(this, QStringLiteral("Export Lineup to Tallowmarch")),
      Command2(this, QStringLiteral("Create Team from Tallowmarch")),
      cmdCloseTallowmarch(this, QStringLiteral("Cancel")),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Create from Tallowmarch"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    // hide(), which Cancel and a finished import use, leaves the object and its lists alive;
    // closing the window deletes it, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(FaceWidth), twipsToPixels(FaceHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    // build() has to come before nameControls, because the lblGameInfo labels do not exist until
    // it makes them.
    build();
    wire();
    nameControls({NAMED(lblTeams), NAMED(lblGames), NAMED(lblRosterHeading), NAMED(cmbTeamToImport),
                  NAMED(lstGamesToImport), NAMED(lstRoster), NAMED(lblGameInfo), NAMED(lblDirectory),
                  NAMED(cmdExportTallowmarch), NAMED(Command2), NAMED(cmdCloseTallowmarch)});
}

frmTallowmarch::~frmTallowmarch() = default;

void frmTallowmarch::build()
{
    lblTeams.Move(120, 90, 3000, 255);
    cmbTeamToImport.Move(120, 345, 3000, 1560);
    lblGames.Move(120, 2010, 3000, 255);
    lstGamesToImport.Move(120, 2265, 3000, 1560);
    lblRosterHeading.Move(3300, 90, 3405, 255);
    lstRoster.Move(3300, 345, 3405, 3480);
    // Beneath the roster list: they hold the game's fields and the folder, for the frame alone.
    for (int k = 0; k < int(lblGameInfo.size()); ++k) {
        // The labels step down by 300 twips: number 7 stands at 2520 and lblDirectory follows at
        // 2820, all within the roster list's area, which ends at 3825.
        lblGameInfo[k] = std::make_unique<Label>(this);
        lblGameInfo[k]->Move(3360, 420 + k * 300, 3000, 255);
        lblGameInfo[k]->setVisible(false);
    }
    lblDirectory.Move(3360, 420 + 8 * 300, 3000, 255);
    lblDirectory.setVisible(false);
    cmdExportTallowmarch.Move(120, 3990, 2460, 405);
    Command2.Move(2700, 3990, 2460, 405);
    cmdCloseTallowmarch.Move(5280, 3990, 1425, 405);
    // Escape closes the window as its Cancel button does.
    cmdCloseTallowmarch.setCancel(true);
}

void frmTallowmarch::wire()
{
    // The handlers hold a bare this pointer. They are stored in controls that are members of the
    // same object, so they go when it does.
    cmbTeamToImport.onClick = [this] { guardedRun(m_app, [this] { cmbTeamToImport_Click(); }); };
    lstGamesToImport.onClick = [this] { guardedRun(m_app, [this] { lstGamesToImport_Click(); }); };
    Command2.onClick = [this] { guardedRun(m_app, [this] { Command2_Click(); }); };
    cmdExportTallowmarch.onClick = [this] { guardedRun(m_app, [this] { cmdExportTallowmarch_Click(); }); };
    cmdCloseTallowmarch.onClick = [this] { guardedRun(m_app, [this] { cmdCloseTallowmarch_Click(); }); };
    cmbTeamToImport.setToolTipText(QStringLiteral("Lineups as they appear in Tallowmarch"));
    lstGamesToImport.setToolTipText(QStringLiteral("Lineup in current game"));
    lstRoster.setToolTipText(QStringLiteral("Roster from selected game"));
    Command2.setToolTipText(QStringLiteral("Click to create a new Brindlecap team file from the Tallowmarch Lineup"));
    cmdExportTallowmarch.setToolTipText(
        QStringLiteral("Open previous Brindlecap team file and export the roster as a Tallowmarch game"));
}

QString frmTallowmarch::launchFolder() const
{
    // The folder in ShellState wins and the application's own is the fallback. The result ends in
    // "/", so file names can be appended to it directly.
    const ShellState &shell = m_app.record<ShellState>();
    return withSlash(shell.LaunchFolder.isEmpty() ? m_app.launchFolder() : shell.LaunchFolder);
}

QString frmTallowmarch::resolved(const QString &folder) const
{
    // absoluteFilePath leaves an absolute folder as it is and puts a relative one under the launch
    // folder: with "/home/app/", "pilot/output/" becomes "/home/app/pilot/output/". cleanPath
    // drops the trailing slash, so withSlash has to come last.
    return withSlash(QDir::cleanPath(QDir(launchFolder()).absoluteFilePath(folder)));
}

QString frmTallowmarch::installFolder() const
{
    const QString set = m_app.settings()
                            .GetSetting(Prompts::programName(), QLatin1String(SettingsSection),
                                        QLatin1String(InstallFolderKey))
                            .trimmed();
    // A setting of blanks alone is empty after the trim and counts as none. Both branches end in
    // "/", which askForExportFolder relies on when it appends to the result.
    return set.isEmpty() ? launchFolder() : resolved(set);
}

void frmTallowmarch::startConverter()
{
    // Only the program the user set up by its full path, never one found from the export
    // folder or import.inf; it is not waited for, and one that does not start is passed over.
    const QString program = m_app.settings()
                                .GetSetting(Prompts::programName(), QLatin1String(SettingsSection),
                                            QLatin1String(ConverterKey))
                                .trimmed();
    // An empty setting fails this test too, so nothing is started when no converter is set.
    if (!program.startsWith(QLatin1Char('/')))
        return;
    WaitPointer wait;
    m_app.launcher().startProgram(program, {});
}

void frmTallowmarch::cmdPalm_Click()
{
    ShellState &shell = m_app.record<ShellState>();
    const HandheldExport::ImportSettings settings = HandheldExport::readImportSettings(launchFolder());
    // The third line of the settings file is the export folder. It counts only if the file really
    // had three lines; otherwise the folder last used in this session is taken.
    QString folder = settings.linesRead >= 3 ? settings.lines[2] : shell.WorkFolder;
    // Fewer than four characters are taken as no folder at all, so "" and "/a/" both lead to the
    // default.
    if (folder.size() < 4)
        folder = RelativeExportFolder;
    const QString exportFolder = resolved(folder);
    shell.WorkFolder = exportFolder;

    startConverter();

    const HandheldExport::TeamList list = HandheldExport::readTeamList(exportFolder);
    // Nothing is shown and the old team list is kept when the reading fails. The folder picked in
    // the prompt is stored for a later opening; this call does not try again.
    if (!list.status) {
        askForExportFolder();
        return;
    }
    cmbTeamToImport.Clear();
    for (const QString &team : list.teams)
        cmbTeamToImport.AddItem(team);
    show();
    raise();
    // From here on the caption, not WorkFolder, tells the two list handlers where to read.
    lblDirectory.setCaption(exportFolder);
}

void frmTallowmarch::askForExportFolder()
{
    Prompts &prompts = m_app.prompts();
    ShellState &shell = m_app.record<ShellState>();
    prompts.msgBox(QStringLiteral(
        "Brindlecap Tallowmarch for the Palm OS is an optional product and must be installed onto your computer "
        "before you can import stats.\rAfter you score a game in Tallowmarch you must HotSync your palm pilot.\r"
        "If you have already hotsync a  game from Tallowmarch then locate your /pilot/output directory."));

    const QString install = installFolder();
    const QString defaultExport = install + RelativeExportFolder;
    FileChooserRequest request;
    // The request carries data both ways: Folder is the starting place here and the user's choice
    // once the dialog returns.
    request.Folder = install + QStringLiteral("pilot");
    request.Pattern = QStringLiteral("*.lst");
    // chopped(1) takes off the trailing slash for display; defaultExport itself keeps it for
    // WorkFolder.
    request.Title = QStringLiteral("Browse to your Tallowmarch data directory. ") + defaultExport.chopped(1);
    request.ButtonColor = shell.ColorOption2;
    ShowOpenDialog(m_app, request);
    if (request.Cancelled != 0) {
        prompts.msgBox(QStringLiteral(
            "Hotsink your Palm Pilot and then try to import again.  If you are still having problems locating your "
            "tallowmarch download directory please reinstall the Tallowmarch software and HotSync again"));
        // A cancel changes the session's folder and leaves import.inf alone, so a third line
        // already stored there still comes first at the next opening.
        shell.WorkFolder = defaultExport;
        return;
    }

    const QString chosen = withSlash(request.Folder);
    shell.WorkFolder = chosen;
    // The file is read again before it is written, because writing replaces all its lines and the
    // ones besides the third must survive.
    HandheldExport::ImportSettings settings = HandheldExport::readImportSettings(launchFolder());
    settings.lines[2] = chosen;
    const FileStatus written = HandheldExport::writeImportSettings(launchFolder(), settings);
    if (!written)
        prompts.msgBox(QStringLiteral("Could not write the file ") + launchFolder() +
                           QLatin1String(HandheldExport::ImportSettingsName) + QStringLiteral("\r\r") + written.text,
                       Mb::OK | Mb::Critical);
}

QString frmTallowmarch::chosenTeam() const
{
    const int k = cmbTeamToImport.ListIndex();
    // ListIndex is negative when nothing is chosen, and the empty name returned then stands for no
    // team.
    return k < 0 ? QString() : cmbTeamToImport.List(k);
}

void frmTallowmarch::cmbTeamToImport_Click()
{
    // The list is emptied before the team is looked at, so choosing the "no team" entry leaves no
    // games behind.
    lstGamesToImport.Clear();
    const QString team = chosenTeam();
    if (team == QLatin1String(HandheldExport::NoTeamItem))
        return;
    for (int k : {0, 1, 2, 3, 5, 6})
        lblGameInfo[k]->setCaption(QString());
    // A missing games.lst is reported and keeps the folder: the next choice reads the same one.
    const HandheldExport::GameList list = HandheldExport::readGameList(lblDirectory.Caption(), team);
    // Games read before a failure are listed as well; the error is reported after them.
    for (const QString &item : list.items)
        lstGamesToImport.AddItem(item);
    if (!list.status)
        ReportRunError(m_app, list.status.number);
    if (lstGamesToImport.ListCount() > 0)
        lstGamesToImport.setListIndex(0);
}

void frmTallowmarch::lstGamesToImport_Click()
{
    const int k = lstGamesToImport.ListIndex();
    if (k < 0)
        return;
    // The row's text is the sole carrier of the game's fields: readGameList packs them into it and
    // splitGameItem takes them out, so the two formats must change together.
    const HandheldExport::GameInfo info = HandheldExport::splitGameItem(lstGamesToImport.List(k));
    lblGameInfo[0]->setCaption(info.opponent);
    lblGameInfo[1]->setCaption(info.field1);
    lblGameInfo[2]->setCaption(info.field2);
    lblGameInfo[5]->setCaption(info.gameFile);
    lblGameInfo[7]->setCaption(info.field7);
    if (const QString imported = info.importedText(); !imported.isEmpty())
        lblGameInfo[3]->setCaption(imported);
    lblGameInfo[6]->setCaption(info.field6);

    lstRoster.Clear();
    // The team's name goes along because the game file holds both sides, and readRoster picks the
    // side by comparing names.
    const HandheldExport::Roster roster =
        HandheldExport::readRoster(lblDirectory.Caption(), info.gameFile, chosenTeam());
    Prompts &prompts = m_app.prompts();
    // This message and the next are notices and do not stop the listing; the players that were
    // read are added all the same.
    if (roster.oldFormat)
        prompts.msgBox(QStringLiteral(
            "This import file is in an old import format and will not read in spray charts or printing info captured "
            "using Tallowmarch 6.0. If you have Tallowmarch 6.0 use the RESET button in the Import Screen to "
            "reprocess all the import files to 6.0"));
    if (roster.wrongFormat)
        prompts.msgBox(QStringLiteral("Wrong file format"));
    for (const QString &player : roster.players)
        lstRoster.AddItem(player);
    if (!roster.status)
        ReportRunError(m_app, roster.status.number);
}

void frmTallowmarch::Command2_Click()
{
    // The rows are copied first, so the saving below does not depend on what the list box holds
    // while other windows are at work.
    QStringList entries;
    for (int i = 0; i < lstRoster.ListCount(); ++i)
        entries << lstRoster.List(i);

    // The New Team command says itself whether it made a team: a cancel, or a team already open,
    // leaves its count as it was.
    TeamState &team = m_app.record<TeamState>();
    const int made = team.newTeamsOpened;
    m_app.mainmenu().GroupPush3D1[3]->setValue(true);
    frmTeamsOpen *w = LiveTeamWindow(m_app);
    if (team.newTeamsOpened == made || !team.teamOpen || !w)
        return;

    w->txtTeam.setText(chosenTeam());
    w->txtTeamYear.setText(NumText::dateDashes(m_app.clock().today()).right(4));

    for (const QString &entry : entries) {
        // Cuts at the first "|", as rosterItem joined them: "Lee|7" gives the name "Lee" and the
        // number "7". Without a bar the whole entry is the name.
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        const QString name = bar < 0 ? entry : entry.left(bar);
        const QString number = bar < 0 ? QString() : entry.mid(bar + 1).trimmed();
        // Two of the counted lines are left out of the limit: at a TeamLineCount of 1001 the
        // difference is 999 and the run stops. The test is made before each player, and those
        // already saved stay.
        if (team.lines.TeamLineCount - 2 >= PlayerLimit) {
            m_app.prompts().msgBox(LimitMessage);
            return;
        }
        if (!saveRosterPlayer(name, number))
            return;
    }
    // Reached only when every entry has been dealt with; an early stop returns above and leaves
    // the roster in view.
    hide();
}

bool frmTallowmarch::saveRosterPlayer(const QString &name, const QString &number)
{
    frmTeamsOpen *w = LiveTeamWindow(m_app);
    if (!w)
        return false;
    TeamState &team = m_app.record<TeamState>();
    w->lstPlayers.setListIndex(-1);
    w->txtName.setText(name);
    w->txtNumber.setText(number);
    for (TextBox *box : {&w->txtAddress, &w->txtCity, &w->txtState, &w->txtZip, &w->txtPhone})
        box->setText(QString());
    w->txtNotes.setText(QStringLiteral("Player created from import program"));
    team.flags.PlayerEditedFlag = QStringLiteral("n");
    team.CurrentPlayerLine = team.lines.TeamLineCount + 1;
    team.AddPlayerMode.clear();
    // "Y" marks the fields as edited. The same flag is read after the press, where a "Y" still
    // standing means that the player was not stored.
    team.flags.PlayerEditedFlag = QStringLiteral("Y");

    // Refused while the game window holds the team: the button says so, and so would every
    // further press.
    const bool refused = w->cmdSavePlayer.Tag() == QLatin1String("N");
    w->cmdSavePlayer.setValue(true);
    // The press runs the whole save with its prompts, so the old pointer is replaced before the
    // fields are read again.
    w = LiveTeamWindow(m_app);
    if (!w || refused)
        return false;
    if (team.flags.PlayerEditedFlag == QLatin1String("Y")) {
        // Nothing stored: a name already on the team, or Cancel at "OK To Add", and the run goes
        // on; a new player's key that could not be settled is a failure, already reported.
        if (onTheTeam(team.lines, w->txtName.Text()))
            return true;
        // The stem ends at the first dot: "lions.abc" gives "lions", and with no games file named
        // in the team state the keys are looked for in "lions.gam".
        const qsizetype dot = team.TeamFileName.indexOf(QLatin1Char('.'));
        const QString stem = dot < 0 ? team.TeamFileName : team.TeamFileName.left(dot);
        const QString games = team.GamesFileName.isEmpty() ? stem + QStringLiteral(".gam") : team.GamesFileName;
        // Only the status matters here, not the key. If the keys can be read, the player was
        // declined and the run goes on; if not, every further new player would meet the same
        // failure, so it stops.
        return HighestKeyInUse(team.DataFolder, stem, games, team.lines).status.ok();
    }
    // The player stored but the team file not written: the save has shown its message.
    return team.flags.TeamChangedFlag != QLatin1String("Y");
}

void frmTallowmarch::cmdExportTallowmarch_Click()
{
    const QString recent = m_app.record<ShellState>().RecentTeam1;
    // With a team window already open, or no recent team known, the button does nothing.
    if (!recent.isEmpty() && !LiveTeamWindow(m_app)) {
        QString fileName = recent, folder;
        OpenTeamFile(m_app, fileName, folder);
    }
    // No export to the handheld product is defined: opening the team is all this does.
}

void frmTallowmarch::cmdCloseTallowmarch_Click()
{
    hide();
}
