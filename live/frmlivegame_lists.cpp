// The worksheet's formation, defense, blitz and play lists, and the Edit menu that keeps them
// and their list files.

#include "live/frmlivegame.h"

#include "games/frmgames.h"
#include "live/formationselector.h"
#include "live/picklists.h"
#include "platform/filenames.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/frmdefault.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QFileInfo>

namespace {

const QString addEntry = QStringLiteral("Add..");

void refill(ComboBox &list, const QStringList &entries)
{
    list.Clear();
    for (const QString &entry : entries)
        list.AddItem(entry);
}

QStringList entriesOf(const ComboBox &list)
{
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries << list.List(i);
    return entries;
}

// Side 0, the own team, keeps its plays in livep2.pbk; side 1 in livep1.pbk.
QString playListFileName(int side)
{
    return side == 0 ? QStringLiteral("livep2.pbk") : QStringLiteral("livep1.pbk");
}

} // namespace

void frmLiveGame::wireLists()
{
    const auto quiet = [](auto step) { return [step] { PassOver(step); }; };
    for (int i = 0; i < 9; ++i)
        mnuOptions[i]->onClick = quiet([this, i] { mnuOptions_Click(i); });

    static const char *const blitz[] = {"1", "2", "3", "4", "5", "0"};
    for (const char *count : blitz)
        cmbBlitz.AddItem(QString::fromLatin1(count));
    cmbBlitz.setTextQuiet(QStringLiteral("Bltz"));

    cmbFormation.onGotFocus = quiet([this] { cmbFormation_GotFocus(); });
    cmbDefense.onGotFocus = quiet([this] { cmbDefense_GotFocus(); });
    cmbBlitz.onGotFocus = quiet([this] { cmbBlitz_GotFocus(); });
    cmbFormation.onClick = quiet([this] { cmbFormation_Click(); });
    cmbFormation.onDblClick = quiet([this] { cmbFormation_DblClick(); });
    cmbDefense.onClick = quiet([this] { cmbDefense_Click(); });
    cmbBlitz.onClick = quiet([this] { cmbBlitz_Click(); });
    for (ComboBox *list : {&cmbFormation, &cmbDefense, &cmbBlitz}) {
        list->onKeyPress = [this](int &k) { PassOver([&] { choiceList_KeyPress(k); }); };
        list->onKeyDown = [this](int &k, int) { PassOver([&] { listEscape(k); }); };
        list->onLostFocus = [this, list] { choiceList_LostFocus(*list); };
    }
    for (int i = 0; i < 2; ++i) {
        cmbPlay[i]->onGotFocus = quiet([this, i] { cmbPlay_GotFocus(i); });
        cmbPlay[i]->onClick = quiet([this, i] { cmbPlay_Click(i); });
        cmbPlay[i]->onKeyPress = [this, i](int &k) { PassOver([&] { cmbPlay_KeyPress(i, k); }); };
        // The play lists answer the entry panel's shortcut keys too.
        cmbPlay[i]->onKeyDown = [this, i](int &k, int shift) {
            PassOver([&] {
                if (!listEscape(k))
                    cmbTeam_KeyDown(i, k, shift);
            });
        };
        cmbPlay[i]->onLostFocus = quiet([this, i] { cmbPlay_LostFocus(i); });
    }
    cmbLookupForms.onClick = quiet([this] { cmbLookupForms_Click(); });

    // The quick picks lie just under their lists, as designed beside them.
    QWidget *p = Panel3D2.widget();
    Image2 = std::make_unique<PictureBox>(p);
    Image2->setName(QStringLiteral("Image2"));
    Image2->Move(cmbFormation.Left() + 660, cmbFormation.Top() + 480, 225, 150);
    Image2->setToolTipText(QStringLiteral("Tap or Double Tap for Formation"));
    Image1 = std::make_unique<PictureBox>(p);
    Image1->setName(QStringLiteral("Image1"));
    Image1->Move(cmbDefense.Left() + 630, cmbDefense.Top() + 480, 225, 135);
    m_controls.push_back(Image2.get());
    m_controls.push_back(Image1.get());
    Image2->onClick = quiet([this] { Image2_Click(); });
    Image2->onDblClick = quiet([this] { Image2_DblClick(); });
    Image1->onClick = quiet([this] { Image1_Click(); });
    Image1->onDblClick = quiet([this] { Image1_DblClick(); });
}

// ---------------------------------------------------------------- the lists on the entry panel

void frmLiveGame::dropList(ComboBox &list)
{
    list.widget()->raise();
    list.setHeight(Panel3D4.Height() - list.Top() - 100);
}

void frmLiveGame::dropChoiceList(ComboBox &list)
{
    list.setTag(QString::number(list.Height()));
    dropList(list);
}

void frmLiveGame::cmbBlitz_GotFocus()
{
    cmbBlitz.setTag(QString::number(cmbBlitz.Height()));
    // One tap records a blitz of one and leaves the list closed.
    if (cmbBlitz.Text() == QLatin1String("Bltz")) {
        cmbBlitz.setText(QStringLiteral("1"));
        parkFocus();
        return;
    }
    dropList(cmbBlitz);
}

void frmLiveGame::choiceList_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return)
        parkFocus();
}

void frmLiveGame::choiceList_LostFocus(ComboBox &list)
{
    // A closed list gets back the height it had before it dropped: grown by a little at every
    // closing, the lists crept down over "# of Plays" play by play.
    PassOver([&] {
        const int stored = list.Tag().toInt();
        list.setHeight(stored > 600 ? 500 : stored);
    });
    // The result list comes back for the play being entered; while the analysis or the events
    // view holds the panel it stays hidden, its foot showing under the panel across the log's title.
    PassOver([this] {
        if (!scoutViewOpen() && !eventViewOpen())
            lstPlayResults.setVisible(true);
    });
    PassOver([this] { parkFocus(); });
}

// An added formation or defense is a new row of an open analysis: it is counted again after the
// editing as after any choice.
// The editing of a list's entries runs in a window of its own, which takes the focus from the
// dropped list without the list's leaving it: the list is closed afterwards as leaving it would.
void frmLiveGame::cmbFormation_Click()
{
    if (cmbFormation.Text() == addEntry) {
        mnuOptions_Click(6);
        choiceList_LostFocus(cmbFormation);
    }
    if (pctStats[0]->Visible())
        GridPlayCount();
    parkFocus();
}

void frmLiveGame::cmbDefense_Click()
{
    if (cmbDefense.Text() == addEntry) {
        mnuOptions_Click(7);
        cmbDefense.setText(QStringLiteral("Defense"));
        choiceList_LostFocus(cmbDefense);
    }
    if (pctStats[0]->Visible())
        GridPlayCount();
    parkFocus();
}

void frmLiveGame::cmbBlitz_Click()
{
    if (pctStats[0]->Visible())
        GridPlayCount();
    parkFocus();
}

void frmLiveGame::quickPick(ComboBox &list, int entry)
{
    if (list.ListCount() > entry)
        list.setText(list.List(entry));
}

void frmLiveGame::cmbPlay_GotFocus(int index)
{
    dropList(*cmbPlay[size_t(index)]);
    pctKeybrd.setVisible(false);
}

void frmLiveGame::cmbPlay_Click(int index)
{
    ComboBox &plays = *cmbPlay[size_t(index)];
    if (plays.Text() == addEntry) {
        mnuOptions_Click(0);
        // A cancelled editing keeps the list; "Add.." is no play to log for the next one.
        if (plays.Text() == addEntry)
            plays.setText(QString());
    }
    pctKeybrd.setVisible(false);
    PassOver([this] { parkFocus(); });
}

void frmLiveGame::cmbPlay_KeyPress(int, int &keyAscii)
{
    if (keyAscii == KeyCode::Return)
        txtTackle[0]->SetFocus();
}

void frmLiveGame::cmbPlay_LostFocus(int index)
{
    for (auto &list : cmbPlay)
        list->setHeight(txtPlay.Height() + 15);
    lstPlayResults.setVisible(true);
    if (cmbPlay[size_t(index)]->Text() != addEntry)
        PassOver([this] { parkFocus(); });
}

void frmLiveGame::cmbLookupForms_Click()
{
    FormationSelector *selector = m_app.service<FormationSelector>();
    if (!selector)
        return;
    const QRect frame = frameGeometry();
    FormationSelectorPlace place;
    place.worksheetLeft = pixelsToTwips(frame.left());
    place.worksheetWidth = pixelsToTwips(frame.width());
    place.anchorTop = cmbLookupForms.Top() + pixelsToTwips(frame.top());
    const FormationChoice choice = selector->chooseFormation(place);
    // The chosen names become the texts, whether or not the lists hold them.
    if (!choice.formation.isEmpty() && choice.formation != QLatin1String("No Change"))
        cmbFormation.setText(choice.formation);
    if (!choice.defense.isEmpty() && choice.defense != QLatin1String("No Change") &&
        choice.defense != QLatin1String("Use Above"))
        cmbDefense.setText(choice.defense);
}

// ---------------------------------------------------------------- the Edit menu

void frmLiveGame::mnuOptions_Click(int index)
{
    switch (index) {
    case 0:
        editPlayList();
        break;
    case 1:
        savePlayListAs();
        break;
    case 2:
        importPlayList();
        break;
    case 4:
        addPlayerToOffence();
        break;
    case 6:
    case 7:
        editChoiceList(index);
        break;
    default:
        break;
    }
}

void frmLiveGame::editPlayList()
{
    const int side = listSide();
    editPlayListFrom(side, entriesOf(*cmbPlay[size_t(side)]));
}

void frmLiveGame::editPlayListFrom(int side, const QStringList &entries)
{
    const QString path = dataFolder() + playListFileName(side);
    // The editor gets a copy: the list stays as it is until the file is saved.
    const QString text = playListEditorText(entries);
    if (frmGames *games = m_app.existing<frmGames>())
        games->setStatus(
            QStringLiteral("Make changes then <File><Save> when complete. First line is the default value"));
    const frmDefault::Result result = frmDefault::editFile(m_app, path, text);
    PassOver([this] { activateWindow(); });
    if (result != frmDefault::Result::Saved)
        return;
    const ListFileRead file = readPlaybookListFile(path);
    if (side == 0 && !file.opened) {
        m_app.prompts().msgBox(QStringLiteral("Problem making file ") + path, Mb::OK);
        return;
    }
    refill(*cmbPlay[size_t(side)], rebuiltPlayList(side, file));
}

FileChooserRequest frmLiveGame::playbookListRequest(const QString &fileName, const QString &title)
{
    ShellState &shell = m_app.record<ShellState>();
    FileChooserRequest request;
    request.FileName = fileName;
    shell.WorkFolder = dataFolder();
    request.FolderIsWorkFolder = true;
    request.Pattern = QStringLiteral("*.pbk");
    request.Title = title;
    request.ButtonColor = shell.ColorOption2;
    return request;
}

void frmLiveGame::savePlayListAs()
{
    const int side = listSide();
    ShellState &shell = m_app.record<ShellState>();
    // The dialog takes no folder in its name box; the name is offered in the data folder.
    FileChooserRequest request = playbookListRequest(QStringLiteral("playbook.pbk"),
                                                     QStringLiteral("Save Playbook List As"));
    ShowSaveAsDialog(m_app, request);
    if (request.Cancelled != 0)
        return;
    QString target = request.FileName;
    if (!target.contains(QLatin1Char('/')))
        target = FileNames::join(shell.WorkFolder, target);
    const QFileInfo info(target);
    const QString folder = FileNames::withSlash(info.path()), name = info.fileName();
    if (FileNames::existsNoCase(folder, name) &&
        m_app.prompts().msgBox(name + QStringLiteral(" already exists \r\rOK to Replace"), Mb::OKCancel) !=
            Answer::OK)
        return;
    // Written whole beside the old file and renamed over it: a failed save keeps the old list.
    TextFileWriter writer;
    if (!writer.writeLines(FileNames::find(folder, name), playListSaveLines(entriesOf(*cmbPlay[size_t(side)])))) {
        ReportRunError(m_app, writer.errorNumber());
        return;
    }
    m_app.prompts().msgBox(QStringLiteral("File Saved ") + target, Mb::OK);
}

void frmLiveGame::importPlayList()
{
    const int side = listSide();
    ShellState &shell = m_app.record<ShellState>();
    FileChooserRequest request =
        playbookListRequest(dataFolder() + QStringLiteral("*.pbk"), QStringLiteral("Import a Playbook File"));
    ShowOpenDialog(m_app, request);
    if (request.Cancelled != 0)
        return;
    const QString chosen = FileNames::join(shell.WorkFolder, request.FileName);
    const ListFileRead file = readPlaybookListFile(chosen);
    if (!file.opened || !file.errorString.isEmpty()) {
        m_app.prompts().msgBox(QStringLiteral("Problem making file ") + chosen, Mb::OK);
        return;
    }
    // The imported plays reach the list only through the side's file, when the user saves them.
    editPlayListFrom(side, file.items);
}

void frmLiveGame::addPlayerToOffence()
{
    const int side = listSide();
    const QString title = QStringLiteral("Player Added to ") + lblOffensiveTeam[size_t(side)]->Caption();
    const QString prompt =
        QStringLiteral("Use the Brindlecap team form to add players when possible. Players added here will be "
                       "automatically added to the Brindlecap team database only if they have game statistics when "
                       "[POST STATS] is pressed.\r\rFormat (## Player Name)");
    const QString answer = m_app.prompts().inputBox(prompt, title);
    if (answer.isEmpty())
        return;
    // The name goes into stat-log lines and the roster as typed; their separators cannot be in it.
    if (holdsRefusedNameCharacter(answer)) {
        m_app.prompts().msgBox(QStringLiteral("A player's name cannot hold any of the characters | ~ , : > & @ = "
                                              "nor a tab or a line break.  The player was not added."),
                               Mb::OK);
        return;
    }
    cmbTeam[size_t(side)]->AddItem(answer);
}

void frmLiveGame::editChoiceList(int index)
{
    const bool formations = index == 6;
    const QString name = formations ? QStringLiteral("formation.dat") : QStringLiteral("defense.dat");
    const QString path = dataFolder() + name;
    const auto problem = [&] { m_app.prompts().msgBox(QStringLiteral("Problem reading file ") + path, Mb::OK); };
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines)) {
        // The defaults go into the file, which stays even when the editor is cancelled.
        TextFileWriter writer;
        lines.clear();
        if (!writer.appendLines(path, formations ? defaultFormationEntries() : defaultDefenseEntries()) ||
            !reader.readAll(path, lines)) {
            problem();
            return;
        }
    }
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    frmDefault::editFile(m_app, path, text);

    ComboBox &list = formations ? cmbFormation : cmbDefense;
    const ListFileRead file = readChoiceListFile(path);
    if (!file.opened || !file.errorString.isEmpty()) {
        problem();
        return;
    }
    refill(list, formationList(file));
    list.setText(formations ? QStringLiteral("Formation") : QStringLiteral("Defense"));
}
