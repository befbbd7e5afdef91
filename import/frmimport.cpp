#include "import/frmimport.h"

#include "import/otherteamfile.h"
#include "platform/controlnames.h"
#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/saveteam.h"
#include "team/teamfiles.h"
#include "team/teamimportport.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <algorithm>

namespace {

const QString ImportedMark = QStringLiteral("     ");

const QString LimitMessage = QStringLiteral(
    "You have reached the maximum player limit of 100 per team.  Please contact us if you need to request a higher "
    "limit. see <Help><Technical support>");

// A player without a name cannot be saved: the save refuses him as a name already on the team,
// and he would stay in the team window, where every command asks to save him again.
const QString NoNameAdvice = QStringLiteral(
    "\r\rIf the file's first line is a player, clear [x] Header in 1st Line; if it is a heading line, "
    "head the players' names Name.  Then press Browse again");
const QString NoNameMessage =
    QStringLiteral("This player has no name in the file and cannot be imported.") + NoNameAdvice;

QString noNamesMessage(int count)
{
    return count == 1 ? QStringLiteral("1 player had no name in the file and was not imported.") + NoNameAdvice
                      : NumText::Str(count).trimmed() +
                            QStringLiteral(" players had no name in the file and were not imported.") + NoNameAdvice;
}

// Top to bottom in the frame; 14 shows its value without a caption.
constexpr std::array<int, 15> FrameOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 12, 13, 14};

} // namespace

frmImport::frmImport(App &app)
    : chkName(this, QStringLiteral("Name contains ,")),
      chkskip1(this, QStringLiteral("Header in 1st Line")),
      lblFile(this, QStringLiteral("File:")),
      lblOpenFile(this),
      lblSelect(this, QStringLiteral("Select Players To Import")),
      lstNewPlayers(this),
      fraFields(this, QStringLiteral("Fields to Import")),
      cmdBrowse(this, QStringLiteral("Browse")),
      Command1(this, QStringLiteral("Sample Format")),
      panelStatus(this),
      lblStatus(panelStatus.widget()),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Import"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(FaceWidth), twipsToPixels(FaceHeight));
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    build();
    wire();
    nameControls({NAMED(optImport), NAMED(chkName), NAMED(chkskip1), NAMED(lblFile), NAMED(lblOpenFile),
                  NAMED(lblSelect), NAMED(lstNewPlayers), NAMED(fraFields), NAMED(lblImport), NAMED(lblImportName),
                  NAMED(lblCareer1), NAMED(cmdBrowse), NAMED(cmdImport), NAMED(Command1), NAMED(panelStatus),
                  NAMED(lblStatus)});
}

frmImport::~frmImport() = default;

void frmImport::build()
{
    const char *sources[] = {"Comma Separated", "Tab Separated", "Brindlecap Team"};
    for (int i = 0; i < 3; ++i) {
        optImport[i] = std::make_unique<OptionButton>(this, &sourceGroup, QString::fromLatin1(sources[i]));
        optImport[i]->Move(120 + i * 1800, 120, 1740, 285);
    }
    optImport[2]->setValueQuiet(true);
    chkName.Move(120, 480, 1800, 285);
    chkskip1.Move(1920, 480, 1800, 285);
    lblFile.Move(120, 870, 450, 255);
    lblOpenFile.Move(600, 840, 5700, 285);
    lblOpenFile.setBorderStyle(1);
    // The path, the headings and the values are the file's own text: an "&" in them is no key.
    lblOpenFile.setUseMnemonic(false);
    // A roster kept deep in a user's folders has a path wider than the box: its start and its
    // file name show, with "…" between, rather than the folders alone.
    lblOpenFile.setElideMiddle(true);
    cmdBrowse.Move(6420, 810, 1260, 345);
    lblSelect.Move(120, 1260, 3000, 255);
    lstNewPlayers.Move(120, 1530, 3000, 4260);

    fraFields.Move(3240, 1260, 4440, 4530);
    for (int k = 0; k < EntryCount; ++k) {
        lblImportName[k] = std::make_unique<Label>(fraFields.widget(),
                                                   k < DelimitedPlayerFile::NamedEntries
                                                       ? DelimitedPlayerFile::defaultCaption(k) : QString());
        lblImport[k] = std::make_unique<Label>(fraFields.widget());
        lblImport[k]->setTag(QString::number(k));
        lblImportName[k]->setUseMnemonic(false);
        lblImport[k]->setUseMnemonic(false);
        // A long name or address shows that it goes on past the box, and how it ends.
        lblImport[k]->setElideMiddle(true);
        lblImportName[k]->setVisible(false);
        lblImport[k]->setVisible(false);
    }
    for (int row = 0; row < int(FrameOrder.size()); ++row) {
        const int k = FrameOrder[row];
        const int top = 330 + row * 275;
        lblImportName[k]->Move(90, top, 1200, 255);
        lblImportName[k]->setVisible(k != 14);
        lblImport[k]->Move(1320, top, 3030, 255);
        lblImport[k]->setVisible(true);
    }
    for (auto &holder : lblCareer1) {
        holder = std::make_unique<Label>(this);
        holder->setVisible(false);
    }

    const char *buttons[] = {"Import Player", "Cancel", "Import All"};
    const int lefts[] = {120, 6420, 1560};
    for (int i = 0; i < 3; ++i) {
        cmdImport[i] = std::make_unique<CommandButton>(this, QString::fromLatin1(buttons[i]));
        cmdImport[i]->Move(lefts[i], 5880, 1320, 345);
    }
    // Escape closes the dialog as its Cancel (or Close) button does.
    cmdImport[1]->setCancel(true);
    Command1.Move(3240, 5880, 1320, 345);
    panelStatus.Move(0, 6300, FaceWidth, 300);
    lblStatus.Move(60, 30, FaceWidth - 120, 240);

    // Tab goes as the dialog reads: the sources, their options, Browse, the list, then the
    // buttons along the foot from the left, Cancel last.
    QWidget *chain[] = {optImport[0]->widget(), optImport[1]->widget(), optImport[2]->widget(),
                        chkName.widget(),       chkskip1.widget(),      cmdBrowse.widget(),
                        lstNewPlayers.widget(), cmdImport[0]->widget(), cmdImport[2]->widget(),
                        Command1.widget(),      cmdImport[1]->widget()};
    setTabChain(chain);
}

void frmImport::wire()
{
    for (int i = 0; i < 3; ++i) {
        optImport[i]->onClick = [this, i] { optImport_Click(i); };
        cmdImport[i]->onClick = [this, i] { guardedRun(m_app, [this, i] { cmdImport_Click(i); }); };
    }
    cmdBrowse.onClick = [this] { guardedRun(m_app, [this] { cmdBrowse_Click(); }); };
    // The options say how the file is read: changed once a roster is listed, they read it
    // again, so that the list, the headings and the lines each entry reads agree.
    chkskip1.onClick = [this] { guardedRun(m_app, [this] { relistDelimited(); }); };
    chkName.onClick = [this] { guardedRun(m_app, [this] { relistDelimited(); }); };
    lstNewPlayers.onClick = [this] { guardedRun(m_app, [this] { lstNewPlayers_Click(); }); };
    lstNewPlayers.onDblClick = [this] { guardedRun(m_app, [this] { lstNewPlayers_DblClick(); }); };
    Command1.onClick = [this] { guardedRun(m_app, [this] { Command1_Click(); }); };

    const auto tip = [this](Control &c, const QString &text) {
        c.onMouseMove = [this, text](int, int, int, int) { lblStatus.setCaption(text); };
    };
    tip(cmdBrowse, QStringLiteral("click to select a file to import players from"));
    tip(*cmdImport[0], QStringLiteral("Click to import the selected player"));
    tip(*cmdImport[1], QStringLiteral("Click to cancel importing players"));
    for (auto &value : lblImport)
        tip(*value, QStringLiteral("These fields will imported one player at a time"));
    tip(lblOpenFile, QStringLiteral("click Browse to select a file to import"));
    tip(lstNewPlayers,
        QStringLiteral("Select any one player to import.  Tabbed players have already been imported"));
    tip(*optImport[0], QStringLiteral("Import Player information from files with data separated by comma's"));
    tip(*optImport[1], QStringLiteral("Import Player information from files with data separated by tab's"));
    tip(*optImport[2], QStringLiteral("Import Player information from other Brindlecap team files"));
}

DelimitedPlayerFile::Source frmImport::delimitedSource() const
{
    return optImport[1]->Value() ? DelimitedPlayerFile::Source::Tab : DelimitedPlayerFile::Source::Comma;
}

int frmImport::columnOf(int entry) const
{
    if (entry < 0 || entry >= DelimitedPlayerFile::NamedEntries)
        return entry;
    const int column = m_layout.column[entry];
    return column < 0 ? DelimitedPlayerFile::NoColumn : std::min(column, EntryCount - 1);
}

void frmImport::showCaptions()
{
    for (int k = 0; k < DelimitedPlayerFile::NamedEntries; ++k) {
        lblImportName[k]->setCaption(m_layout.caption[k]);
        lblImport[k]->setTag(QString::number(m_layout.column[k]));
    }
}

void frmImport::problem(const QString &text)
{
    m_app.prompts().msgBox(QStringLiteral("Problem or cannot locate file ") + text +
                           QStringLiteral("\r\rPlease check disk and try again"));
}

void frmImport::optImport_Click(int index)
{
    // "Name contains ," stays as it is for commas: most rosters are "First Last,No,...", and
    // the user ticks it for a "Last, First" file.
    if (index == 0) {
        chkskip1.setValue(CheckBox::Checked);
    } else if (index == 2) {
        chkName.setValue(CheckBox::Unchecked);
        chkskip1.setValue(CheckBox::Unchecked);
    }
}

void frmImport::cmdBrowse_Click()
{
    FileChooserRequest request;
    request.Pattern = optImport[0]->Value() ? QStringLiteral("*.csv")
                      : optImport[1]->Value() ? QStringLiteral("*.txt") : QStringLiteral("*.tm");
    request.Title = QStringLiteral("Open a previous team file, comma or tab separated file for importing a player");
    request.Folder = lblOpenFile.Tag();
    request.ButtonColor = m_app.record<ShellState>().ColorOption2;
    ShowOpenDialog(m_app, request);
    // A cancelled Browse keeps the file shown as it was read, its heading line's columns too:
    // the entries listed still import their values into the right fields.
    if (request.Cancelled != 0)
        return;
    // The new file's own headings name the rows, or the design captions when it has none: an
    // earlier file's headings would name a team file's address "Pos".
    m_layout = DelimitedPlayerFile::Layout::standard();
    showCaptions();
    lstNewPlayers.Clear();
    m_listedDelimited.reset();
    WaitPointer wait;
    if (request.FileName.isEmpty())
        return;
    QString folder = request.Folder;
    QString name = request.FileName;
    if (folder.isEmpty()) {
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        folder = name.left(slash + 1);
        name = name.mid(slash + 1);
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString path = folder + name;
    lblOpenFile.setCaption(path);
    lblOpenFile.setTag(folder);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        problem(path);
        return;
    }
    m_stem = name.left(dot);

    if (teamSource()) {
        // Only a team file lists players: the lines of another file are no players, and an
        // entry of them would import the fields still shown from the last player.
        if (!name.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive)) {
            problem(path);
            return;
        }
        const OtherTeamFile::PlayerList list = OtherTeamFile::listPlayers(path);
        for (const QString &entry : list.names)
            lstNewPlayers.AddItem(entry);
        if (!list.status) {
            problem(path);
            return;
        }
    } else if (!listDelimited(path)) {
        return;
    }
    cmdImport[1]->setCaption(QStringLiteral("Close"));
}

bool frmImport::listDelimited(const QString &path)
{
    m_listedDelimited = delimitedSource();
    const DelimitedPlayerFile::Listing listing =
        DelimitedPlayerFile::listPlayers(path, delimitedSource(), chkskip1.Value() == CheckBox::Checked,
                                         chkName.Value() == CheckBox::Checked, m_layout);
    showCaptions();
    for (const QString &label : listing.labels)
        lstNewPlayers.AddItem(label);
    if (!listing.status || listing.failed) {
        problem(path);
        return false;
    }
    return true;
}

void frmImport::relistDelimited()
{
    // Only the comma or TAB file listed under the source still chosen: a team file, or a file
    // listed under the other separator, waits for the next Browse.
    const QString path = lblOpenFile.Caption();
    if (path.isEmpty() || teamSource() || m_listedDelimited != delimitedSource())
        return;
    WaitPointer wait;
    m_layout = DelimitedPlayerFile::Layout::standard();
    lstNewPlayers.Clear();
    listDelimited(path);
}

void frmImport::lstNewPlayers_Click()
{
    lblCareer1[0]->setCaption(QString());
    lblCareer1[1]->setCaption(QString());
    const int k = lstNewPlayers.ListIndex();
    const QString path = lblOpenFile.Caption();
    if (path.isEmpty() || k < 0)
        return;
    if (teamSource()) {
        const OtherTeamFile::Player player = OtherTeamFile::readPlayer(path, k);
        if (!player.status) {
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            problem(path.left(slash + 1) + QLatin1Char(' ') + path.mid(slash + 1));
            return;
        }
        if (!player.found)
            return;
        for (int e = 0; e < EntryCount; ++e) {
            if (e != DelimitedPlayerFile::NotUsedEntry)
                lblImport[e]->setCaption(player.entries[e]);
        }
        lblCareer1[0]->setCaption(player.currentSeason);
        lblCareer1[1]->setCaption(player.earlierSeasons);
        return;
    }
    const bool header = chkskip1.Value() == CheckBox::Checked;
    const std::optional<QString> line = DelimitedPlayerFile::playerLine(path, k, header, delimitedSource());
    if (!line)
        return;
    const auto values = DelimitedPlayerFile::readPlayerLine(*line, delimitedSource(),
                                                            chkName.Value() == CheckBox::Checked, m_layout);
    for (int e = 0; e < EntryCount; ++e)
        lblImport[e]->setCaption(values[e]);
}

bool frmImport::shownPlayerHasName() const
{
    const int column = columnOf(DelimitedPlayerFile::NameEntry);
    return column >= 0 && !trimBlanks(lblImport[column]->Caption()).isEmpty();
}

void frmImport::lstNewPlayers_DblClick()
{
    if (lstNewPlayers.ListIndex() >= 0 && !shownPlayerHasName()) {
        m_app.prompts().msgBox(NoNameMessage);
        return;
    }
    if (importSelected() == ImportResult::LimitReached)
        m_app.prompts().msgBox(LimitMessage);
}

void frmImport::cmdImport_Click(int index)
{
    if (index == 0) {
        if (lstNewPlayers.ListIndex() < 0) {
            m_app.prompts().msgBox(QStringLiteral("Please select a player in the player list to import"));
            return;
        }
        lstNewPlayers_DblClick();
    } else if (index == 1) {
        close();
    } else if (index == 2) {
        importAll();
    }
}

frmImport::ImportResult frmImport::importSelected(bool askAboutNewPlayer)
{
    frmTeamsOpen *w = LiveTeamWindow(m_app);
    const int k = lstNewPlayers.ListIndex();
    if (!w || k < 0)
        return ImportResult::NoWindow;
    TeamState &team = m_app.record<TeamState>();
    if (team.lines.TeamLineCount - 2 >= PlayerLimit)
        return ImportResult::LimitReached;

    // A new player typed in the team window (or imported and not yet saved) is on no roster
    // entry, so clearing the selection would ask nothing: ask as the team window's Add does.
    // Cancel, or a save that stored nothing, keeps him and imports nothing over him.
    if (askAboutNewPlayer && w->lstPlayers.ListIndex() < 0 && team.flags.PlayerEditedFlag == QLatin1String("Y")) {
        if (!w->settlePlayerEdits())
            return ImportResult::Kept;
        if (team.lines.TeamLineCount - 2 >= PlayerLimit)
            return ImportResult::LimitReached;
    }

    // The team window's own handling of the cleared selection offers to save what it showed.
    const int shown = w->lstPlayers.ListIndex();
    const bool edited = shown >= 0 && team.flags.PlayerEditedFlag == QLatin1String("Y");
    w->lstPlayers.setListIndex(-1);
    if (edited && team.flags.PlayerEditedFlag == QLatin1String("Y")) {
        // Cancel, or a save that stored nothing: the player shown keeps his edits, and nothing
        // is imported over them.
        if (w->lstPlayers.ListIndex() < 0)
            w->lstPlayers.setListIndexQuiet(shown);
        return ImportResult::Kept;
    }

    // A field whose heading the file's heading line does not name comes in empty.
    const auto value = [this](int entry) {
        const int column = columnOf(entry);
        return column < 0 ? QString() : lblImport[column]->Caption();
    };
    using namespace DelimitedPlayerFile;
    // The boxes start empty, as the cleared selection leaves them: after a refused name the
    // selection was already clear and his boxes stayed, and the date of birth going from his
    // date to none emptied the age this player brings.
    w->clearPlayerBoxes();
    w->txtName.setText(value(NameEntry));
    w->txtNumber.setText(value(NumberEntry));
    w->txtAddress.setText(value(AddressEntry));
    w->txtCity.setText(value(CityEntry));
    w->txtState.setText(value(StateEntry));
    w->txtZip.setText(value(ZipEntry));
    w->txtPhone.setText(value(PhoneEntry));
    w->cmbPosition.setText(value(PositionEntry));
    w->txtNotes.setText(value(NotesEntry));
    w->txtGrade.setText(value(GradeEntry));
    w->txtAge.setText(value(AgeEntry));
    w->txtHeight.setText(value(HeightEntry));
    w->txtBats[0]->setText(value(Category1Entry));
    w->txtBats[1]->setText(value(Category2Entry));
    w->txtDoB.setText(value(BirthDateEntry));

    team.flags.PlayerEditedFlag = QStringLiteral("Y");
    team.CurrentPlayerLine = team.lines.TeamLineCount + 1;

    QString text = lstNewPlayers.List(k);
    if (!text.startsWith(ImportedMark))
        text = ImportedMark + text;
    lstNewPlayers.RemoveItem(k);
    lstNewPlayers.AddItem(text, k);
    lstNewPlayers.setListIndexQuiet(-1);
    hide();

    team.AddPlayerMode = QStringLiteral("ON");
    FocusIfShown(w->txtName);
    fillCareerGrid(*w);
    w->ComputeCareerTotals();
    return ImportResult::Imported;
}

void frmImport::fillCareerGrid(frmTeamsOpen &w)
{
    GridModel &grid = w.StatGrid.model();
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(4);
    const QStringList current = lblCareer1[0]->Caption().split(QLatin1Char('\t'));
    for (int c = 0; c < grid.cols(); ++c)
        grid.setTextMatrix(3, c, c < current.size() ? current.at(c) : QString());
    // Every season that ends in "|"; what follows the last one is no season.
    QString earlier = lblCareer1[1]->Caption();
    for (qsizetype bar = earlier.indexOf(QLatin1Char('|')); bar >= 0; bar = earlier.indexOf(QLatin1Char('|'))) {
        grid.addItem(earlier.left(bar));
        earlier = earlier.mid(bar + 1);
    }
    grid.addItem(QString());
    grid.setFixedCols(0);
    grid.setFixedRows(3);
    grid.setRow(grid.rows() - 1);
    grid.setCol(0);
}

void frmImport::importAll()
{
    // While the game window holds the team every save would be refused: say so before asking,
    // and leave the team window and the list as they are.
    if (frmTeamsOpen *open = LiveTeamWindow(m_app); open && open->EditLock() == QLatin1String("N")) {
        m_app.prompts().msgBox(QStringLiteral("You must exit the Game form first"), Mb::OK | Mb::Critical);
        return;
    }
    const int count = lstNewPlayers.ListCount();
    if (m_app.prompts().msgBox(QStringLiteral("OK to import ") + NumText::Str(count) + QStringLiteral(" players ?"),
                               Mb::OKCancel, QStringLiteral("Import ALL")) != Answer::OK)
        return;
    frmTeamsOpen *w = LiveTeamWindow(m_app);
    if (!w)
        return;
    TeamState &team = m_app.record<TeamState>();
    w->cmdImport.setTag(QStringLiteral("All"));
    struct BulkEnd {
        QPointer<frmTeamsOpen> w;
        ~BulkEnd()
        {
            if (w)
                w->cmdImport.setTag(QString());
        }
    } bulkEnd{w};

    int nameless = 0;
    bool first = true;
    for (int i = 0; i < count && i < lstNewPlayers.ListCount(); ++i) {
        lstNewPlayers.setListIndexQuiet(-1);
        lstNewPlayers.setListIndex(i);
        // A blank line of a roster (or a spreadsheet's empty row of separators) is no player:
        // saved, it would only be refused as "already on the team". A line with values but no
        // name is passed over too, and counted: refused by the save, the last one stayed in the
        // team window, where every command asked to save him and the save refused him again.
        if (std::all_of(lblImport.begin(), lblImport.end(),
                        [](const auto &value) { return trimBlanks(value->Caption()).isEmpty(); }))
            continue;
        if (!shownPlayerHasName()) {
            ++nameless;
            continue;
        }
        // Only the first player imported can meet one the user left unsaved: after a name the
        // save refused, the refused entry is in the boxes and the next one replaces it.
        const ImportResult result = importSelected(first);
        first = false;
        if (result == ImportResult::LimitReached) {
            // Every further entry would meet the limit again: one message ends the run.
            m_app.prompts().msgBox(LimitMessage);
            return;
        }
        if (result != ImportResult::Imported)
            return;
        w->cmdSavePlayer.setValue(true);
        if (!LiveTeamWindow(m_app))
            return;
        if (team.flags.PlayerEditedFlag == QLatin1String("Y")) {
            // A name the save refuses as taken (an empty one, from an empty line of a roster,
            // included) was refused and the run goes on; any other save that stored nothing has
            // shown its own message and ends it.
            if (!PlayerNameTaken(team.lines, w->txtName.Text(), 0))
                return;
        } else if (team.flags.TeamChangedFlag == QLatin1String("Y")) {
            return; // the team file was not written
        }
    }
    if (nameless > 0)
        m_app.prompts().msgBox(noNamesMessage(nameless));
}

void frmImport::Command1_Click()
{
    Asker &prompts = m_app.prompts();
    prompts.msgBox(QStringLiteral("Export your data in the following format (use File> Save As> Type .CSV in Excel)"
                                  "\r\r") +
                   DelimitedPlayerFile::sampleHeading() +
                   QStringLiteral("\r\rExample:  Sam Rivers,2,,,,,,WR,,32,6'2,College,HS,9/5/1989"
                                  "\r\rNote:  Names can contain a comma if [x] Name contains , is checked"));
    prompts.msgBox(QStringLiteral(
        "Turn on [x] Header in 1st column and Brindlecap will import the data fields correctly\r\r"
        "as long as the heading names in the first line of the datafile match the heading names in the sample "
        "file\r\rNote: If the player's name contains a comma (lastname,firstname) then turn on [x] Name contains ,"
        "\r\rThen press Browse"));
    const QString folder = m_app.record<TeamState>().DataFolder;
    DelimitedPlayerFile::SampleWrite written = DelimitedPlayerFile::writeSampleFile(folder, false);
    if (written.outcome == DelimitedPlayerFile::SampleWrite::Outcome::Exists) {
        // The user may have saved his own roster under that name.
        if (prompts.msgBox(QStringLiteral("The file ") + written.path +
                               QStringLiteral(" already exists.\r\rReplace it with the sample file?"),
                           Mb::YesNo) != Answer::Yes)
            return;
        written = DelimitedPlayerFile::writeSampleFile(folder, true);
    }
    if (written.outcome != DelimitedPlayerFile::SampleWrite::Outcome::Written) {
        prompts.msgBox(QStringLiteral("Could not create the file ") +
                           FileNames::join(folder, QString::fromLatin1(DelimitedPlayerFile::SampleFileName)) +
                           QStringLiteral("\r\r") + written.status.text,
                       Mb::OK | Mb::Critical);
        return;
    }
    prompts.msgBox(QStringLiteral("Created the file ") +
                   FileNames::join(folder, QString::fromLatin1(DelimitedPlayerFile::SampleFileName)) +
                   QStringLiteral("\r\rTo open it in Excel choose [All File TYPES] or [Text Files]"
                                  "\r\rAfter you create your roster to import in Excel sure you check you save it as "
                                  "a CSV type\r\rCheck [Comma Separated] when you browse to import it in Brindlecap"));
}

void installImportSubsystem(App &app)
{
    app.record<TeamImportPort>().show = [](App &a) {
        frmImport &dialog = a.window<frmImport>();
        // Over the main window and wholly on the screen; once open it keeps its place.
        if (!dialog.isVisible())
            PlaceDialogOverMainWindow(a, dialog);
        dialog.show();
        dialog.raise();
    };
    app.record<TeamImportPort>().close = [](App &a) {
        if (frmImport *dialog = a.existing<frmImport>())
            dialog->close();
    };
}
