#include "team/saveteam.h"

#include "platform/cp1252.h"

#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/playerstatfile.h"
#include "team/teamfile.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

// A sub-field never holds the separators of the team file: a pasted or imported "~" or "|"
// would shift every field after it.
QString subField(QString text)
{
    text.remove(QLatin1Char('~'));
    text.remove(QLatin1Char('|'));
    return text;
}

// A career cell never holds what separates cells, seasons or lines.
QString careerCell(QString text)
{
    for (QChar c : {QChar('\t'), QChar('|'), QChar('\r'), QChar('\n')})
        text.remove(c);
    return text;
}

QString teamFolder(App &app)
{
    const QString folder = app.record<TeamState>().DataFolder;
    if (!folder.isEmpty())
        return FileNames::withSlash(folder);
    const QString launch = app.record<ShellState>().LaunchFolder;
    return FileNames::withSlash(launch.isEmpty() ? app.launchFolder() : launch);
}

void setStatusLine(App &app, const QString &text)
{
    if (frmTeamsOpen *w = LiveTeamWindow(app))
        w->lblStatusLine.setCaption(text);
}

// The progress box is not shown while saving; only its caption follows the save.
void setProgressCaption(App &app, const QString &text)
{
    if (frmStatus *box = app.existing<frmStatus>())
        box->setWindowTitle(text);
}

// Keeps the file on disk as its previous copy; a first save has none. A copy that fails leaves
// the older copy as it was.
FileStatus keepPreviousCopy(const QString &folder, const QString &name, const QString &copyName)
{
    if (name.compare(copyName, Qt::CaseInsensitive) == 0 || !FileNames::existsNoCase(folder, name))
        return {};
    return FileNames::copyNoCase(folder, name, folder, copyName);
}

void saveFailed(App &app, int number, const QString &text)
{
    ReportRunError(app, number);
    setStatusLine(app, text);
}

// Whether `name` may not go into team line `ownLine` (0 for a new line): it is empty, or another
// line, the team's own line 1 included, holds it in any letter case. Reports find their
// subjects by name, so two lines never share one.
bool nameTaken(const TeamLines &lines, const QString &name, int ownLine)
{
    const QString wanted = trimBlanks(name).toUpper();
    if (wanted.isEmpty())
        return true;
    const int last = std::min(lines.TeamLineCount, lines.limit());
    for (int n = 1; n <= last; ++n)
        if (n != ownLine && lines.PlayerNames.at(n).toUpper() == wanted)
            return true;
    return false;
}

// Makes a new player's stat file. His key lies above every stat file found, so a file of that
// name is met only when one came since; it is set aside all the same, so that the new player
// takes over none of its games.
FileStatus createStatFile(App &app, const QString &folder, const QString &stem, const QString &key,
                          const QString &name)
{
    const QString path = PlayerStatFile::pathFor(folder, stem, key);
    if (path.isEmpty())
        return FileStatus::failure(RunError::BadFileName, folder + stem + QLatin1Char('.') + key);
    const QString fileName = stem + QLatin1Char('.') + key;
    if (FileNames::existsNoCase(folder, fileName)) {
        QString aside = fileName + QStringLiteral(".old");
        for (int k = 2; FileNames::existsNoCase(folder, aside); ++k)
            aside = fileName + QStringLiteral(".old") + QString::number(k);
        if (FileStatus moved = FileNames::renameNoCase(folder, fileName, aside); !moved)
            return moved;
    }
    return PlayerStatFile(path).create(PlayerStatFile::newPlayerHeader(stem, key, name, app.clock().today()));
}

} // namespace

void SaveTeamFile(App &app)
{
    TeamState &team = app.record<TeamState>();
    const qsizetype dot = team.TeamFileName.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        team.TeamStem = team.TeamFileName.left(dot);
    const QString stem = team.TeamStem;

    if (team.TeamFileName == stem + QStringLiteral(".bak")) {
        const int answer = app.prompts().msgBox(QStringLiteral("OK to overwrite ") + stem + QStringLiteral(".tm with backup ?"),
                                                Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes)
            team.TeamFileName = stem + QStringLiteral(".tm");
    }
    team.flags.PlayerEditedFlag = QStringLiteral("N");
    // The players placed on the layout the Line Up tab shows are part of what is saved; they
    // reach the team's layouts only when they are stored.
    if (frmTeamsOpen *window = app.existing<frmTeamsOpen>())
        window->keepLineupForSave();

    const QString folder = teamFolder(app);
    const QString notSaved = QStringLiteral("Changes in ") + team.TeamFileName + QStringLiteral(" Not Saved.  Please check disk.");
    const QString careerNotSaved = QStringLiteral("Career ") + notSaved;
    if (!FileNames::isPlainFileName(team.TeamFileName)) {
        saveFailed(app, RunError::BadFileName, notSaved);
        return;
    }
    // Saved into the backup copy itself, its seasons go to the copy kept with it (".CAK"):
    // the team file and its career file stay the pair they were.
    const QString careerName = TeamFile::careerFileName(folder, team.TeamFileName, stem, true);

    // Both new files are written whole beside the old ones first; only then do the old files
    // become the previous copies and the new ones take their place. A failure on the way
    // leaves the team file, the career file and their copies as they were.
    const QString newTeam = folder + QLatin1Char('~') + stem + QStringLiteral(".tm~");
    const QString newCareer = folder + QLatin1Char('~') + stem + QStringLiteral(".CA~");
    setProgressCaption(app, QStringLiteral("Saving ") + team.lines.PlayerNames.value(team.lines.TeamLineCount));
    if (FileStatus written = TeamFile::writeTeamFile(newTeam, team.lines); !written) {
        QFile::remove(newTeam);
        saveFailed(app, written.number, notSaved);
        return;
    }
    setProgressCaption(app, QStringLiteral("Saving Career Information for "));
    if (FileStatus written = TeamFile::writeCareerFile(newCareer, team.lines); !written) {
        QFile::remove(newTeam);
        QFile::remove(newCareer);
        saveFailed(app, written.number, careerNotSaved);
        return;
    }

    // The previous copies first: while they are made the old files are still in place. Then the
    // two new files take the old ones' places together, or neither does.
    const auto dropNewFiles = [&] {
        QFile::remove(newTeam);
        QFile::remove(newCareer);
    };
    // A team file emptied or garbled since the open (another program wrote it) is no copy to
    // keep either: the previous copy stays the last good one, and the roster on show is saved.
    if (FileStatus kept = TeamFile::isDamaged(folder + team.TeamFileName)
                              ? FileStatus{}
                              : keepPreviousCopy(folder, team.TeamFileName, stem + QStringLiteral(".bak"));
        !kept) {
        dropNewFiles();
        saveFailed(app, kept.number, notSaved);
        return;
    }
    // A damaged career file (it was not read at the open) is no copy to keep: the one kept
    // before it stays.
    if (FileStatus kept = TeamFile::isDamaged(folder + careerName)
                              ? FileStatus{}
                              : keepPreviousCopy(folder, careerName, stem + QStringLiteral(".CAK"));
        !kept) {
        dropNewFiles();
        saveFailed(app, kept.number, careerNotSaved);
        return;
    }
    const FileStatus placed = ReplaceFileFamily({{newTeam, FileNames::find(folder, team.TeamFileName)},
                                                 {newCareer, FileNames::find(folder, careerName)}});
    if (!placed) {
        dropNewFiles();
        saveFailed(app, placed.number, notSaved);
        return;
    }
    team.flags.TeamChangedFlag = QStringLiteral("N");
    setStatusLine(app, team.TeamFileName + QStringLiteral(" Saved"));
}

void SaveShownPlayerAndTeam(App &app)
{
    ChangeFlags &flags = app.record<TeamState>().flags;
    const QString yes = QStringLiteral("Y");
    // With only the team changed the player save writes the team itself, and with nothing
    // changed it says so and writes nothing: a second write would make the previous copy
    // (".bak") the same as the file it was to keep, and ask a backup copy's question twice.
    // Changes the game window left to be saved ("C") are the team save's own.
    const bool teamSaveToo = flags.PlayerEditedFlag == yes || flags.TeamChangedFlag == QLatin1String("C");
    SavePlayerRecord(app);
    const bool stored = flags.PlayerEditedFlag != yes;
    if (teamSaveToo)
        SaveTeamFile(app);
    // The team save marks the player unedited; a player the save did not store still holds his
    // edits in the boxes.
    if (!stored)
        flags.PlayerEditedFlag = yes;
}

void SavePlayerRecord(App &app)
{
    TeamState &team = app.record<TeamState>();
    ChangeFlags &flags = team.flags;
    const bool teamChanged = flags.TeamChangedFlag == QLatin1String("Y");
    const bool playerEdited = flags.PlayerEditedFlag == QLatin1String("Y");
    // Season rows the game window rebuilt ("C") are changes as well: the team save that
    // follows writes them, so "No Changes to Save" would tell the user the opposite.
    const bool seasonRowsPending = flags.TeamChangedFlag == QLatin1String("C");
    if (!teamChanged && !playerEdited && !seasonRowsPending)
        app.prompts().msgBox(QStringLiteral("No Changes to Save"));
    if (teamChanged && !playerEdited)
        SaveTeamFile(app);
    if (flags.PlayerEditedFlag != QLatin1String("Y"))
        return;
    frmTeamsOpen *w = LiveTeamWindow(app);
    if (!w)
        return;
    TeamLines &lines = team.lines;

    const int remembered = w->lstPlayers.ListIndex();
    bool added = false;
    // The name as the team file (Windows-1252) keeps it, so that the roster shows and compares
    // what is stored: letters the file cannot hold would otherwise come back as "?" at the next
    // open, and two names could come back as one.
    w->txtName.setText(Cp1252::decode(Cp1252::encode(subField(trimBlanks(w->txtName.Text())))));
    w->txtNumber.setText(trimBlanks(w->txtNumber.Text()));
    QString name = w->txtName.Text();

    if (name.toUpper().contains(QLatin1String("OPPONENT"))) {
        name = QStringLiteral("Opponents");
        app.prompts().msgBox(QStringLiteral("Created a player called <Opponents> to track your opponent's stats"));
    }
    if (name.left(5).toUpper() == QLatin1String("PLAY:")) {
        const QString rest = name.mid(5);
        name = QStringLiteral("play:") + rest;
        if (name.mid(5, 1) != QLatin1String(" "))
            name = QStringLiteral("play: ") + rest;
    } else if (name.left(4).toUpper() == QLatin1String("PLAY")) {
        app.prompts().msgBox(QStringLiteral("To track stats for plays please enter the word play: then the play name.  "
                                            "Please include the : after the word play"));
    }
    w->txtName.setText(name);

    // Neither a new nor a renamed player may take a name already on the team, or none. One who
    // keeps his own name, in any letter case, is stored whatever the other lines hold.
    const int ownLine = remembered < 0 ? 0 : team.CurrentPlayerLine;
    const bool keepsHisName = ownLine >= 1 && ownLine <= std::min(lines.TeamLineCount, lines.limit())
                              && trimBlanks(lines.PlayerNames.at(ownLine)).toUpper() == trimBlanks(name).toUpper();
    if (!keepsHisName && nameTaken(lines, name, ownLine)) {
        app.prompts().beep();
        app.prompts().msgBox(QStringLiteral(
            "A Player with the same name is already on the team.  Duplicate player names are not allowed"));
        FocusIfShown(w->txtName);
        return;
    }

    if (team.CurrentPlayerLine <= 0)
        return;
    if (team.CurrentPlayerLine <= lines.TeamLineCount) {
        const int index = team.CurrentPlayerLine - 3;
        if (index >= 0 && index < w->lstPlayers.ListCount())
            w->lstPlayers.setList(index, name);
    } else {
        if (lines.TeamLineCount >= lines.limit()) {
            app.prompts().msgBox(QStringLiteral("You have reached the maximum player limit of ") +
                                 NumText::Str(lines.limit() - 2) +
                                 QStringLiteral(" per team.  Please contact us if you need to request a higher limit. "
                                                "see <Help><Technical support>"));
            return;
        }
        const QString folder = teamFolder(app);
        const qsizetype dot = team.TeamFileName.indexOf(QLatin1Char('.'));
        const QString stem = dot < 0 ? team.TeamFileName : team.TeamFileName.left(dot);
        // Above every key the team ever gave, not only those on it now: a deleted player's key
        // still names him in his old games and his stat file.
        const QString gamesName = team.GamesFileName.isEmpty() ? stem + QStringLiteral(".gam") : team.GamesFileName;
        const KeysInUse inUse = HighestKeyInUse(folder, stem, gamesName, lines);
        if (!inUse.status) {
            ReportRunError(app, inUse.status.number);
            return;
        }
        // Whole numbers only: a key with a point would give a stat file no whole-team command finds.
        double number = std::floor(std::max(lines.HighestPlayerNumber, inUse.highest)) + 1;
        // A key above the player limit names a stat file that the team's backups, archives and
        // restores do not carry: a team at its limit that lost a player and took on another
        // gave him such a key. The lowest number nothing names is taken instead.
        if (number > lines.limit() - 2) {
            number = inUse.lowestFree(lines.limit() - 2);
            if (number == 0) {
                app.prompts().msgBox(QStringLiteral("You have reached the maximum player limit of ") +
                                     NumText::Str(lines.limit() - 2) +
                                     QStringLiteral(" per team.  Please contact us if you need to request a higher "
                                                    "limit. see <Help><Technical support>"));
                return;
            }
        }
        const QString key = NumText::CStr(number);
        const QString statPath = folder + stem + QLatin1Char('.') + key;
        const bool bulk = w->BulkImport();
        for (;;) {
            if (!bulk && app.prompts().msgBox(QStringLiteral("OK To Add <") + name + QStringLiteral("> as ") + statPath,
                                              Mb::OKCancel) != Answer::OK)
                return;
            const FileStatus made = createStatFile(app, folder, stem, key, name);
            if (made)
                break;
            ReportRunError(app, made.number);
            // With no question between the tries, an import would try for ever.
            if (bulk)
                return;
        }
        w->lstPlayers.AddItem(name);
        lines.TeamLineCount += 1;
        lines.HighestPlayerNumber = std::max(lines.HighestPlayerNumber, number);
        team.CurrentPlayerLine = lines.TeamLineCount;
        lines.setKey(team.CurrentPlayerLine, key);
        added = true;
    }

    const int line = team.CurrentPlayerLine;
    QString notes = w->txtNotes.Text();
    notes.replace(QLatin1String("\r\n"), QLatin1String("<CF>"));
    lines.PlayerNames[line] = name;
    QStringList address;
    for (const TextBox *box : {&w->txtAddress, &w->txtCity, &w->txtState, &w->txtZip, &w->txtGrade, &w->txtAge,
                               &w->txtHeight, w->txtBats[0].get(), w->txtBats[1].get(), &w->txtDoB})
        address << subField(box->Text());
    lines.PlayerAddressInfo[line] = address.join(QLatin1Char('~'));
    lines.PlayerRosterInfo[line] = QStringList{subField(w->txtPhone.Text()), subField(notes),
                                               subField(w->cmbPosition.Text()), subField(w->txtNumber.Text())}
                                       .join(QLatin1Char('~'));

    // Row 2 is the season in progress under the team's year; each later row with a number at
    // its start is an earlier season.
    GridModel &grid = w->StatGrid.model();
    if (grid.rows() > 2) {
        QString current = w->txtTeamYear.Text() + QLatin1Char('\t');
        for (int c = 1; c < grid.cols(); ++c)
            current += careerCell(grid.textMatrix(2, c)) + QLatin1Char('\t');
        lines.CareerLines[1][line] = current;
        QString earlier;
        for (int r = 3; r < grid.rows(); ++r) {
            QString row;
            for (int c = 0; c < grid.cols(); ++c)
                row += careerCell(grid.textMatrix(r, c)) + QLatin1Char('\t');
            if (NumText::Val(row) != 0)
                earlier += row + QLatin1Char('|');
        }
        lines.CareerLines[2][line] = earlier;
        grid.setFixedCols(0);
        if (grid.rows() > 3)
            grid.setFixedRows(3);
    }

    flags.PlayerEditedFlag = QStringLiteral("N");
    flags.TeamChangedFlag = QStringLiteral("Y");
    w->lblTeamStats[0]->setCaption(NumText::Str(lines.TeamLineCount - 2));
    FocusIfShown(w->lstPlayers);
    const int select = added ? lines.TeamLineCount - 3 : remembered;
    if (select >= 0)
        w->lstPlayers.setListIndex(select);

    SetGeneralStatusLine(app, name + QStringLiteral(" Saved"));
    if (team.AddPlayerMode == QLatin1String("ON"))
        FocusIfShown(w->cmdAddPlayer);
    SetGeneralStatusLine(app, QStringLiteral("<alt><A>dd to add new player. <alt><G>ames to add game data. <ctrl><q> to Exit"));
}

bool PlayerNameTaken(const TeamLines &lines, const QString &name, int ownLine)
{
    // Compared as the file will keep it, as the save compares it.
    return nameTaken(lines, Cp1252::decode(Cp1252::encode(name)), ownLine);
}
