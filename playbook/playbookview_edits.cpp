/*
 * Handles the Playbook tab's file, play and step selection, its notes and its editor buttons.
 * LoadPlaybookFile fills the play list; choosing a play runs Combo2_Click, which loads the play,
 * rebuilds the step list from the step count and then selects step 1, loading that in turn. The
 * buttons gather the field and the controls into a request, let the file functions write it, and
 * then load the step again so that the screen shows what was stored. The handlers share the lists'
 * tags (the entries last loaded), the skip tag on cmdSave[0], the tag of chkQuiz[0] and
 * m_codeSelecting. Unsaved edits must be settled before a selection replaces the field.
 */
#include "playbook/playbookview.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "playbook/playbookfiles.h"
#include "playbook/playedits.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

#include <QMdiSubWindow>

#include <algorithm>
#include <array>
#include <optional>

// The Playbook tab's lists and buttons: choosing a file kind, a play and a step, and the
// editor's buttons. The lists' own selections (Save's passes, Add, Insert, the animation) never
// ask about unsaved changes; the user's do.

namespace {

const QString Skip = QStringLiteral("skip");
const QString NoPlayYet = QStringLiteral("Press <NEW> first to create your first play");
const QString SaveQuestion = QStringLiteral("Do you want to save changes to the current play?");

// Reads a list's tag back as a list index: "3" gives 3. A value that cannot be converted gives -1,
// the index for no selection, so a bad tag clears the selection rather than choosing a wrong
// entry.
int tagIndex(const QString &tag)
{
    bool ok = false;
    const int index = NumText::CInt(NumText::Val(tag), &ok);
    return ok ? index : -1;
}

} // namespace

// Counts rather than flags, because these scopes nest: addPress holds one while the savePress it
// starts holds another, so the counter goes 1, 2, 1, 0. With a plain flag the inner scope's end
// would let Combo2_UserClick ask again while addPress is still at work. The destructor also runs
// when a RunError unwinds, so a failed press leaves the count right.
class PlaybookView::CodeSelection {
public:
    explicit CodeSelection(PlaybookView &view) : m_counter(view.m_codeSelecting) { ++m_counter; }
    ~CodeSelection() { --m_counter; }
    CodeSelection(const CodeSelection &) = delete;
    CodeSelection &operator=(const CodeSelection &) = delete;

private:
    int &m_counter;
};

// --- the playbook file ---

void PlaybookView::setCaption(const QString &caption)
{
    m_window.setWindowTitle(caption);
    if (QMdiSubWindow *sub = m_window.subWindow())
        sub->setWindowTitle(caption);
}

// Makes the tab show the file that playbookFile() names. The kind and caption are set first, then
// the list is read, and the last selection loads the first play and its first step through
// Combo2_Click. A missing file can lead back here: createMissingPlaybook calls this method again
// once it has made the file.
void PlaybookView::LoadPlaybookFile()
{
    CodeSelection own(*this);
    const int highestBefore = m_highestPlayNumber;
    // Starts from zero so that a file without plays does not inherit the highest number of the
    // file shown before, from which newPress takes its next number.
    m_highestPlayNumber = 0;
    cmdSave[0]->setTag(Skip);
    const QString file = playbookFile();
    showFileKind(file);

    const PlayListRead read = readPlayList(playbookPath());
    if (read.outcome == PlayListOutcome::Missing) {
        // When the file was made, the nested call has already loaded it and nothing is left to do.
        // When it was not, and another file is still shown, the highest number goes back too,
        // because that file's plays are still in the list and the next new play is numbered from
        // it.
        if (!createMissingPlaybook() && !m_shownFile.isEmpty() && m_shownFile != file) {
            // Declined: the editor stays on the file it shows, so that what is saved next goes
            // where the caption and the play list say, not into the file that was not made.
            m_window.lblPlenk[1]->setTag(m_shownFile);
            showFileKind(m_shownFile);
            m_highestPlayNumber = highestBefore;
        }
        return;
    }
    if (read.outcome == PlayListOutcome::Unreadable) {
        // Only a file that is not there is offered for making; this one is left alone.
        cmdSave[0]->setTag(QString());
        m_app.prompts().msgBox(QStringLiteral("The playbook file ") + file +
                               QStringLiteral(".sit cannot be read.\r") + read.status.text);
        return;
    }
    setCaption(QStringLiteral("Current Playbook File: ") + file + QStringLiteral(".sit"));
    m_shownFile = file;
    // The skip tag comes off before the lists are filled: while skipping() holds, Combo2_Click
    // loads nothing, and the selection at the end of this method has to load the first play.
    cmdSave[0]->setTag(QString());
    lblPlenk2->setCaption(read.title);
    if (m_window.playbookMode())
        lblPlenk2->setVisible(true);
    Combo2[2]->Clear();
    if (read.outcome == PlayListOutcome::BadPlayNumber || read.plays.empty()) {
        noPlaysFound();
        return;
    }
    for (const PlayListEntry &play : read.plays) {
        const int at = Combo2[2]->AddItem(play.name);
        // The play's number travels as item data because its position in the list says nothing
        // about it. Loading, saving, inserting and deleting find the play in the file by this
        // number, and SavePlaybookFile writes it back beside the name.
        Combo2[2]->setItemData(at, play.number);
    }
    m_highestPlayNumber = read.highestPlayNumber;
    if (Combo2[0]->ListCount() == 0)
        Combo2[0]->AddItem(QStringLiteral("1"));
    // The step goes first. Combo2_Click returns when the two indexes add up to less than 0: here
    // step 0 and no play give -1, so nothing loads yet. Then play 0 with step 0 gives 0, and the
    // play loads. The other way round, play 0 without a step would give -1 and load nothing. This
    // is also why an empty step list first gets its entry "1".
    Combo2[0]->setListIndex(0);
    Combo2[2]->setListIndex(0);
    // Both boxes follow their own tags: "-1" ticks the box, any other text clears it.
    chkQuiz[4]->setValue(chkQuiz[4]->Tag() == QLatin1String("-1") ? CheckBox::Checked : CheckBox::Unchecked);
    chkQuiz[1]->setValue(chkQuiz[1]->Tag() == QLatin1String("-1") ? CheckBox::Checked : CheckBox::Unchecked);
}

// Leaves the tab in its state without a play. The play list shows a prompt but has no entry, and
// the step list has an entry "1" that is not selected, so hasStepToStore() is false and Save
// refuses. The unsaved mark goes as well, since there is no step it could belong to.
void PlaybookView::noPlaysFound()
{
    QString word = m_window.panelSituations[0]->Caption();
    // The panel's caption serves as the noun in the message; "Playbook" is the one caption that
    // needs another word, which gives "Press <New> to add plays to this playbook file".
    if (word == QLatin1String("Playbook"))
        word = QStringLiteral("plays");
    m_app.prompts().msgBox(QStringLiteral("Press <New> to add ") + word + QStringLiteral(" to this playbook file"));
    Combo2[2]->setTag(QStringLiteral("0"));
    Combo2[0]->setTag(QStringLiteral("1"));
    Combo2[2]->Clear();
    Combo2[2]->setTextQuiet(QStringLiteral("Click <NEW> to create"));
    Combo2[0]->Clear();
    Combo2[0]->AddItem(QStringLiteral("1"));
    lblSteps->setCaption(QStringLiteral("1"));
    setDirty(false);
    cmdSave[0]->setTag(QString());
    // No play is shown: the lines of the play shown before go with it.
    if (cmdSave[2]->Caption() == QLatin1String("Off"))
        cmdSave_Click(2);
    if (m_window.playbookMode())
        showSymbols();
}

// A file of the playbook kind is also remembered, in the selector's tag and in ShellState. The
// other kinds leave that memory alone, so after a visit to the drills entry 0 of the selector
// leads back to the same playbook. The kind's value is used directly as the list index, so the
// enum and the selector's entries must keep the same order.
void PlaybookView::showFileKind(const QString &file)
{
    const PlaybookKind kind = playbookKindOf(file);
    m_window.panelSituations[0]->setCaption(playbookKindCaption(kind));
    if (kind == PlaybookKind::Playbook) {
        cmbSelector->setTag(file);
        m_app.record<ShellState>().PlaybookName = file;
    }
    // The kind shown follows the file; that selection switches nothing.
    cmbSelector->setListIndexQuiet(int(kind));
}

// Returns true once the file exists and is loaded; No, Cancel, an empty name and a failed creation
// all give false, and the caller then restores the file shown before.
bool PlaybookView::createMissingPlaybook()
{
    const QString name = playbookFile();
    const int answer = m_app.prompts().msgBox(QStringLiteral("Could not find file (") + name +
                                                  QStringLiteral(".sit)\rDo you want to create it now?"),
                                              Mb::YesNoCancel, QStringLiteral("Create play file"));
    // Taken off before any way out, because LoadPlaybookFile returns from its missing-file branch
    // without clearing the tag, and a tag left behind would block later loads and saves.
    cmdSave[0]->setTag(QString());
    if (answer != Answer::Yes || name.isEmpty())
        return false;
    const QString answered = m_app.prompts().inputBox(QStringLiteral("Enter a title for your Playbook file"),
                                                      QStringLiteral("Title"), title());
    const FileStatus made = createPlaybookFile(playbookFilePath(name, launchFolder()), answered);
    if (!made.ok()) {
        // A full disk or a folder that cannot be written is no matter of the name.
        if (made.number != RunError::BadFileName)
            ReportRunError(m_app, made.number);
        else
            m_app.prompts().msgBox(QStringLiteral("There was a problem creating your Playbook File ") + name +
                                   QStringLiteral(".  Please check the filename and try again."));
        return false;
    }
    lblPlenk2->setCaption(answered);
    m_app.record<ShellState>().PlaybookName = name;
    // The same load runs again, now with the file in place. ShellState and the title are set
    // before it.
    LoadPlaybookFile();
    setCaption(QStringLiteral("Current Playbook File: ") + name + QStringLiteral(".sit"));
    return true;
}

// Rewrites the file from the play list, so the order on screen becomes the order in the file. The
// loop repeats the whole rewrite as long as the user answers Yes to the error message; any other
// answer gives up and returns false.
bool PlaybookView::SavePlaybookFile()
{
    std::vector<PlayListEntry> plays;
    for (int i = 0; i < Combo2[2]->ListCount(); ++i)
        plays.push_back({Combo2[2]->List(i), Combo2[2]->ItemData(i)});
    for (;;) {
        setStatus(QStringLiteral("Saving Playbook File ...  Please Wait"));
        // The leading :: is needed: inside the class the plain name means this method, which would
        // hide the free function that does the writing.
        const PlaybookRewrite rewrite = ::SavePlaybookFile(playbookPath(), title(), plays);
        for (const QString &name : rewrite.duplicates)
            m_app.prompts().msgBox(QStringLiteral("Duplicate play ") + name + QStringLiteral(" was found and deleted"));
        if (rewrite.status.ok()) {
            setStatus(QStringLiteral("Playbook file saved"));
            return true;
        }
        const QString tail = QStringLiteral("  Press <Yes> to try to save again or <No> to abort save.  You will "
                                            "loose your last edits if you press no.");
        QString text;
        switch (rewrite.status.number) {
        case 61:
            text = QStringLiteral("Error:  The disk is full.  Empty your Recycle bin or clear some available space "
                                  "and then press <Yes> to try to save again or <No> to abort save.  You will loose "
                                  "your last edits if you press no.");
            break;
        case 70:
            // The tail begins with two spaces, and mid(1) drops one of them so that a single space
            // follows "closed.". The message for a full disk carries its own wording and takes no
            // tail.
            text = QStringLiteral("Error:  Make sure the disk is ready and not write protected.  The tab in the disk "
                                  "must be closed.") +
                   tail.mid(1);
            break;
        case 71:
            text = QStringLiteral("Error:  Make sure the disk is in the drive.") + tail;
            break;
        default:
            text = QStringLiteral("An error occured number ") + NumText::Str(rewrite.status.number) +
                   QStringLiteral(" saving playbook file.  Make sure the disk is ready and has available space.") +
                   tail;
            break;
        }
        if (m_app.prompts().msgBox(text, Mb::YesNo, QStringLiteral("Write Error")) != Answer::Yes) {
            setStatus(QStringLiteral("Playbook File Save Aborted"));
            return false;
        }
    }
}

// --- the lists ---

bool PlaybookView::playSelected() const
{
    return Combo2[2]->ListIndex() >= 0;
}

// Both lists must have a selection, since a step is filed under a play number and a step index.
// savePress refuses without them, while resetPress and newPress use this to tell a real unsaved
// step from a field that belongs to no play.
bool PlaybookView::hasStepToStore() const
{
    return Combo2[0]->ListIndex() >= 0 && playSelected();
}

void PlaybookView::dropMarkWithoutStep()
{
    if (!hasStepToStore())
        setDirty(false);
}

// The tags hold the entries whose data is on the field, while the lists may already stand on the
// user's new choice. The quiet setter moves the lists back without a click, so the edits on the
// field are not loaded over.
void PlaybookView::putBackLists()
{
    const int step = tagIndex(Combo2[0]->Tag());
    const int play = tagIndex(Combo2[2]->Tag());
    PassOver([&] { Combo2[0]->setListIndexQuiet(step); });
    PassOver([&] { Combo2[2]->setListIndexQuiet(play); });
}

// The lists have to go back before the save, because savePress takes the play and the step from
// them. With step 2 edited and step 5 just picked, the tag still says 1 and the list says 4; the
// list returns to 1 and the edits are stored under step 2. The skip tag must be off again by then,
// as savePress stores nothing while skipping() holds. A caller that still wants the new choice
// must note it beforehand.
void PlaybookView::SavePendingStep()
{
    cmdSave[0]->setTag(Skip);
    putBackLists();
    cmdSave[0]->setTag(QString());
    cmdSave_Click(0);
}

// True means that the caller may go on, which covers No as well as Yes. No leaves the edited field
// and its mark as they are, so a caller that takes the field as it stands, such as addPress, takes
// the edits with it.
bool PlaybookView::settlePendingStep()
{
    if (!playDirty())
        return true;
    const int answer = m_app.prompts().msgBox(SaveQuestion, Mb::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes)
        SavePendingStep();
    return true;
}

// The tag on chkQuiz[0] is what holds the load back: Combo2_Click loads a step only while that tag
// is empty. It must be cleared again right after the selection, or later choices by the user would
// move the list and leave the field unchanged.
void PlaybookView::selectStep(int index)
{
    CodeSelection own(*this);
    chkQuiz[0]->setTag(QStringLiteral("1"));
    PassOver([&] { Combo2[0]->setListIndex(index); });
    chkQuiz[0]->setTag(QString());
}

// Going through -1 quietly makes the second selection a real change even for the current step, so
// Combo2_Click runs and reads the step from the file. What stood on the field unsaved is replaced;
// a caller that wants to keep it must copy it first, as newPress does.
void PlaybookView::reselectStep(int index)
{
    CodeSelection own(*this);
    Combo2[0]->setListIndexQuiet(-1);
    Combo2[0]->setListIndex(index);
}

void PlaybookView::Combo2_UserClick(int index)
{
    // A step the user picks (with the keys, or from the list after declining its question)
    // would drop the unsaved edits: ask first. The program's own selections never ask.
    if (m_codeSelecting == 0 && index == 0 && playDirty() && !skipping() && chkQuiz[0]->Tag().isEmpty() &&
        m_window.playbookMode()) {
        const int answer = m_app.prompts().msgBox(SaveQuestion, Mb::YesNoCancel);
        if (answer == Answer::Cancel) {
            PassOver([&] { Combo2[0]->setListIndexQuiet(tagIndex(Combo2[0]->Tag())); });
            return;
        }
        if (answer == Answer::Yes) {
            // Noted before the save, because SavePendingStep moves the list back to the edited
            // step. With step 2 edited and step 5 picked, chosen is 4; step 2 is stored, and then
            // index 4 is selected afresh and loaded.
            const int chosen = Combo2[0]->ListIndex();
            SavePendingStep();
            CodeSelection own(*this);
            PassOver([&] { Combo2[0]->setListIndexQuiet(-1); });
            Combo2[0]->setListIndex(chosen);
            return;
        }
    }
    // Reached for the play list, which has its own question in Combo2_Click, and for a step when
    // there is nothing to ask or the answer was No; the chosen step is then loaded over the edits.
    Combo2_Click(index);
}

// The one place where a selection turns into a load. For the step list it loads the chosen step.
// For the play list it loads the play, sizes the step list by the count the load has put into
// lblSteps, and selects step 1, which comes back here with index 0.
void PlaybookView::Combo2_Click(int index)
{
    if (index != 0 && index != 2)
        return;
    // Back on the tab (the team window shows the step again): the ball and the title return.
    if (m_leftTab && m_window.playbookMode()) {
        m_leftTab = false;
        imgInfielder[0]->setVisible(true);
        lblPlenk2->setVisible(true);
    }
    // No selection counts as -1, so two empty lists give -2, and one empty list beside a first
    // entry gives -1; both stop here. Play index 3 without a step gives 2 and goes on.
    if (Combo2[0]->ListIndex() + Combo2[2]->ListIndex() < 0)
        return;
    if (m_window.lblPlenk[0]->Tag() == QLatin1String("1") && index != 0)
        return;
    if (!m_window.playbookMode())
        return;
    // This question does not look at m_codeSelecting. Code that selects a play must clear the
    // unsaved mark or set the skip tag first, as newPress does around its own selection.
    if (index == 2 && !skipping() && playDirty()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Do you want to save changes to the current Play?"),
                                                  Mb::YesNoCancel);
        if (answer == Answer::Cancel) {
            // The field still holds the edited play: the list goes back to it, quietly, so that
            // a later save does not file the old field under the new play.
            putBackLists();
            return;
        }
        if (answer == Answer::Yes)
            SavePendingStep();
    }
    CodeSelection own(*this);
    if (index == 2) {
        if (cmdSave[2]->Caption() == QLatin1String("Off"))
            cmdSave_Click(2);
        // The load below therefore runs with step index -1 for a newly chosen play: the old play's
        // step number must not be applied to the new one. The caption "1" is the step count to
        // fall back on if the load sets none.
        Combo2[0]->setListIndexQuiet(-1);
        lblSteps->setCaption(QStringLiteral("1"));
    }
    // Any one of these conditions leaves the list moved and the field untouched. selectStep and
    // addPress depend on that through the tag on chkQuiz[0], and newPress through the skip tag.
    if (chkQuiz[0]->Tag().isEmpty() && !animationRunning() && !skipping() && playSelected()) {
        const int play = Combo2[2]->ItemData(Combo2[2]->ListIndex());
        // Noted at load time because the prompt may be gone by the time stepCopyCancelled has to
        // know whether the field still shows the places of the step being copied.
        m_notesOnlyShown = m_window.CopyLayout->Visible();
        loadIntoControls(playbookPath(), play, Combo2[0]->ListIndex());
        // From here on putBackLists and Combo2_LostFocus return to this selection, so the tags
        // must follow the load and not the mere choice.
        setLoadedTags(Combo2[0]->ListIndex());
        moveSymbolsToPlaces();
        chkQuiz[4]->setValue(chkQuiz[4]->Tag() == QLatin1String("-1") ? CheckBox::Checked : CheckBox::Unchecked);
        chkQuiz[1]->setValue(chkQuiz[1]->Tag() == QLatin1String("-1") ? CheckBox::Checked : CheckBox::Unchecked);
    }
    if (index != 2)
        return;
    // The focus leaves the list only once the chosen play is loaded: losing it puts the list
    // back on the loaded play.
    PassOver([this] { cmdSave[0]->SetFocus(); });
    Combo2[0]->Clear();
    // A caption of "4" gives the entries 1 to 4. Zero or a negative count still gives one entry,
    // so that the selection of step 1 below has something to select, and MaxPlayNumber bounds the
    // loop against an absurd count.
    const int steps = std::clamp(storedInt(NumText::Val(lblSteps->Caption())), 1, int(MaxPlayNumber));
    for (int n = 1; n <= steps; ++n)
        Combo2[0]->AddItem(QString::number(n));
    Combo2[0]->setListIndex(0);
}

// Asks as the list opens, before anything is picked. No drops the mark, so the pick that follows
// does not ask a second time. Any other answer keeps the edits and the mark and moves the focus to
// the Save button.
void PlaybookView::Combo2_DropDown(int)
{
    if (!playDirty())
        return;
    const int answer = m_app.prompts().msgBox(SaveQuestion, Mb::YesNoCancel);
    if (answer == Answer::Yes)
        SavePendingStep();
    else if (answer == Answer::No)
        setDirty(false);
    else
        PassOver([this] { cmdSave[0]->SetFocus(); });
}

// Lets the listed keys through to the play list and swallows the others by setting keyCode to 0,
// so typing does not alter the play's name in the box; the key press opens pctLineUp_Click(17)
// instead. The step list takes its keys unchanged.
void PlaybookView::Combo2_KeyDown(int index, int &keyCode, int)
{
    if (index != 2)
        return;
    if (keyCode == KeyCode::Up || keyCode == KeyCode::Down || keyCode == KeyCode::Shift || keyCode == 98 ||
        keyCode == 104)
        return;
    keyCode = 0;
    m_window.pctLineUp_Click(17);
}

// Text or a highlighted entry that was not loaded must not stay in the box, because saving reads
// the play number from the list's selection. An empty tag means that no play has been loaded to
// return to.
void PlaybookView::Combo2_LostFocus(int index)
{
    if (index != 2 || Combo2[2]->Tag().isEmpty())
        return;
    CodeSelection own(*this);
    PassOver([this] { Combo2[2]->setListIndexQuiet(tagIndex(Combo2[2]->Tag())); });
}

// Switches the tab to another kind of file in a fixed order: settle the unsaved step, work out the
// new name, rewrite the old file in its list order, then change the name and load.
void PlaybookView::cmbSelector_Click()
{
    if (playDirty()) {
        const int answer = m_app.prompts().msgBox(QStringLiteral("Do you want to save changes ?"), Mb::YesNo);
        if (answer == Answer::Yes) {
            SavePendingStep();
        } else if (answer == Answer::No) {
            // The mark has to go here, or the play selection made by LoadPlaybookFile would ask
            // about the same edits again.
            setDirty(false);
        } else {
            // Closed with its close box: neither saved nor dropped. The editor stays on the file
            // it shows, the step still to be saved; read as No, the moves were gone.
            showFileKind(playbookFile());
            PassOver([this] { cmdSave[0]->SetFocus(); });
            return;
        }
    }
    const QString &folder = m_app.record<TeamState>().DataFolder;
    QString chosen;
    // Entry 0 returns to the playbook remembered by showFileKind; the other three are fixed names
    // in the data folder. They are joined on without a separator, so DataFolder has to end with
    // one.
    switch (cmbSelector->ListIndex()) {
    case 0: chosen = cmbSelector->Tag(); break;
    case 1: chosen = folder + QStringLiteral("forms"); break;
    case 2: chosen = folder + QStringLiteral("defense"); break;
    case 3: chosen = folder + QStringLiteral("drills"); break;
    default: return;
    }
    if (skipping() || cmbSelector->Tag().isEmpty())
        return;
    // Must come before the tag changes, since the rewrite goes to the file currently named. A list
    // of one play has no order to store.
    if (Combo2[2]->ListCount() > 1)
        SavePlaybookFile();
    m_window.lblPlenk[1]->setTag(chosen);
    LoadPlaybookFile();
}

// --- the notes and the speed bar ---

void PlaybookView::txtSituations_Change()
{
    setDirty(true);
}

void PlaybookView::txtSituations_GotFocus()
{
    // The caption names what the next press does, so "Off" means that the lines are displayed now
    // and this press removes them before the notes are edited.
    if (cmdSave[2]->Caption() == QLatin1String("Off"))
        cmdSave_Click(2);
}

void PlaybookView::txtSituations_KeyPress(int &keyAscii)
{
    // A note is one field of one line.
    if (keyAscii == KeyCode::Return || keyAscii == 10 || keyAscii == '|')
        keyAscii = 0;
}

// Leaves the key as a letter in the bar's tag instead of acting on it here. Space toggles: the
// first press sets "P", the second clears it. Escape sets "E", and any other key clears the tag.
void PlaybookView::HScroll1_KeyDown(int &keyCode, int)
{
    if (keyCode == KeyCode::Space)
        HScroll1->setTag(HScroll1->Tag() == QLatin1String("P") ? QString() : QStringLiteral("P"));
    else if (keyCode == KeyCode::Escape)
        HScroll1->setTag(QStringLiteral("E"));
    else
        HScroll1->setTag(QString());
}

void PlaybookView::cmdSave_MouseMove(int index)
{
    // In the order of the cases in cmdSave_Click, which must be kept when a button is added or
    // moved. An index outside 0 to 7 clears the status text.
    static const char *const tips[8] = {
        "Click to save the current play changes",
        "Click to reset the player formations (choose step 1 first)",
        "Click to turn on/off the display of lines and arrows",
        "Click to add new plays",
        "Click to add steps",
        "Click to insert a step",
        "Click to switch between, player/cone setup or play notes",
        "Click to delete steps",
    };
    setStatus(index >= 0 && index < 8 ? QLatin1String(tips[index]) : QString());
}

// --- the buttons ---

void PlaybookView::cmdSave_Click(int index)
{
    if (!animationRunning() && m_window.playbookMode())
        imgInfielder[0]->setVisible(true);
    // The common trap: a failure in a button's work ends it quietly. New reports its own.
    try {
        // The handlers press buttons through this method too, for instance Save from
        // SavePendingStep. A RunError in such an inner press is caught by the inner call, so the
        // outer handler carries on after it and cannot take its return as proof that the step was
        // stored.
        switch (index) {
        case 0: savePress(); break;
        case 1: resetPress(); break;
        case 2:
            if (linesPressed)
                linesPressed();
            break;
        case 3: newPress(); break;
        case 4: addPress(); break;
        case 5: insertPress(); break;
        case 6: playersPress(); break;
        case 7: deletePress(); break;
        default: break;
        }
    } catch (const RunError &) {
    }
}

void PlaybookView::refuseWithoutPlay()
{
    m_app.prompts().msgBox(NoPlayYet);
}

// Takes the request from the controls as they stand, so a play must be selected, and the step list
// must already be on stepIndex because the step's text comes from the list. The places go together
// with the field scale they were measured at.
PlayStepSave PlaybookView::stepSave(int stepIndex) const
{
    PlayStepSave save;
    save.file = playbookPath();
    save.title = title();
    save.playNumber = Combo2[2]->ItemData(Combo2[2]->ListIndex());
    save.settings = shownSettings();
    save.stepIndex = stepIndex;
    save.stepText = Combo2[0]->Text();
    save.note = txtSituations->Text();
    save.places = fieldPlaces();
    save.scale = {m_window.FieldScaleX, m_window.FieldScaleY};
    return save;
}

// Stores the step shown and, with chkQuiz[2] ticked, carries its moves into the later steps. It
// first notes what moved against the loaded places, then loads, adjusts and writes the later steps
// one by one, and finally returns to the first.
void PlaybookView::savePress()
{
    // Without a play there is no number to file the step under.
    if (!hasStepToStore()) {
        refuseWithoutPlay();
        return;
    }
    hideReadouts();
    m_stepFound = true;
    // While the copy prompt is up, the step list stands on the target and the field still holds
    // the source's places, so an ordinary save of the field under the selected step is the copy.
    if (m_window.CopyLayout->Visible()) {
        m_window.CopyLayout->setVisible(false);
        m_window.CopyLayout->setCaption(
            QStringLiteral("SELECT ANY NUMBER TO COPY THIS POSITION LAYOUT TO OR CLICK HERE TO CANCEL COPY"));
        setDirty(true);
    }
    m_notesOnlyShown = false;
    if (skipping())
        return;

    CodeSelection own(*this);
    const int first = Combo2[0]->ListIndex();
    const bool autoUpdate = chkQuiz[2]->Value() != CheckBox::Unchecked;
    // With five steps and step 2 shown, first is 1 and last is 4, so steps 2 to 5 are written;
    // without the tick, last equals first and step 2 is written alone.
    const int last = autoUpdate ? Combo2[0]->ListCount() - 1 : first;
    // What moved in the step shown, each coordinate on its own.
    struct Move {
        std::optional<std::pair<int, int>> left, top; // old, new
    };
    std::array<Move, PlaySymbolCount> moved;
    for (int j = first; j <= last; ++j) {
        if (j == first) {
            for (int s = 0; s <= MaxSymbol; ++s) {
                PictureBox &symbol = *imgInfielder[std::size_t(s)];
                const auto &was = m_window.SymbolPlaces[std::size_t(s)];
                // SymbolPlaces holds the step as loaded, with the left edge at 1 and the top at 2.
                // It is rounded because the pictures stand at whole positions; unrounded, a
                // fraction would count as a move. This has to happen before the loop loads another
                // step over the field.
                if (symbol.Left() != qRound(was[1]))
                    moved[s].left = std::pair(qRound(was[1]), symbol.Left());
                if (symbol.Top() != qRound(was[2]))
                    moved[s].top = std::pair(qRound(was[2]), symbol.Top());
                // Hidden while the later steps pass over the field; showSymbols() brings the
                // symbols back at the last step and on both early returns.
                symbol.setVisible(false);
            }
        } else {
            Combo2[0]->setListIndex(j);
            for (int s = 0; s <= MaxSymbol; ++s) {
                PictureBox &symbol = *imgInfielder[std::size_t(s)];
                // A later step follows only where it still agreed with the old place. If the
                // symbol moved from left 100 to 160, a step that has it at 100 gets 160, and a
                // step that has it at 130 keeps 130. Left and top are judged separately, so a step
                // may take one and keep the other.
                if (moved[s].left && symbol.Left() == moved[s].left->first)
                    symbol.setLeft(moved[s].left->second);
                if (moved[s].top && symbol.Top() == moved[s].top->first)
                    symbol.setTop(moved[s].top->second);
            }
        }
        if (j == last)
            showSymbols();
        const PlayStepSave save = stepSave(j);
        if (save.playNumber < 0)
            m_app.prompts().msgBox(QStringLiteral("Bad data encountered saving play.  Play number is ") +
                                   NumText::Str(save.playNumber));
        // One write for each step: when a later one fails, the steps before it are already in the
        // file.
        const PlayWrite write = SavePlayStep(save);
        if (!write.warning.isEmpty())
            setStatus(write.warning);
        if (write.outcome == PlayWriteOutcome::FileCreated) {
            // The file was begun; the step goes into it at the next press.
            showSymbols();
            return;
        }
        if (!write.ok()) {
            // The old file stays; so do the edits, marked unsaved.
            showSymbols();
            // Past the first step, that step has been written, so loading it brings the edited
            // places back. If the first write itself failed, a reload would put the old places
            // over the edits, so the field is left alone.
            if (j != first)
                reselectStep(first);
            setDirty(true);
            m_app.prompts().msgBox(QStringLiteral("The play step could not be saved.  ") + write.status.text);
            return;
        }
    }
    // Loading the stored step renews SymbolPlaces, the base from which the next save measures its
    // moves. The mark is cleared after that.
    reselectStep(first);
    setDirty(false);
    if (cmdSave[2]->Caption() != QLatin1String("Lines") && linesPressed) {
        // The caption is set before the call because the lines display reads it to learn what is
        // wanted; with the trailing space it means a redraw.
        cmdSave[2]->setCaption(QStringLiteral("Off "));
        linesPressed();
    }
}

void PlaybookView::resetPress()
{
    // The tag makes this a warning given once; as long as it is set, later presses go straight to
    // the formation selector. The warning does not stop the reset either.
    if (Combo2[0]->ListIndex() != 0 && cmdSave[1]->Tag().isEmpty()) {
        m_app.prompts().msgBox(QStringLiteral(
            "If you want to set the original (starting) play formations you must start with step 1 selected."));
        cmdSave[1]->setTag(QStringLiteral("Y"));
    }
    if (showFormationSelector)
        showFormationSelector();
    // The step shown now differs from the stored one. Without a play (the Line Up tab's reset
    // presses this button before the playbook was ever shown) there is no step to store: <NEW>
    // takes the field as it stands.
    if (hasStepToStore())
        setDirty(true);
}

void PlaybookView::stepCopyCancelled()
{
    // The field still holds the places the copy began from, under the number of the step
    // chosen to copy to: the next save would have made the copy given up.
    if (!m_notesOnlyShown)
        return;
    // Cleared before the reload, because Combo2_Click sets the flag again according to whether the
    // prompt is visible.
    m_notesOnlyShown = false;
    if (playSelected() && Combo2[0]->ListIndex() >= 0)
        reselectStep(Combo2[0]->ListIndex());
}

// Asks for everything first (unsaved edits, name, formation, confirmation) and writes nothing
// until OK. Giving up after the formation was chosen has to restore the field, since the selector
// has already moved the symbols. After the write the new play is added to the list and its step 1
// loaded from the file.
void PlaybookView::newPress()
{
    // Play numbers are 16-bit: the next one would wrap.
    if (!nextPlayNumber(m_highestPlayNumber)) {
        m_app.prompts().msgBox(QStringLiteral("This playbook file holds play number 32767, the highest there is.  "
                                              "No play can be added to it."));
        return;
    }
    // Without a play step there is nothing to store the field in (a formation placed before
    // the first play marks it changed): the new play takes the field as it stands.
    if (playDirty() && hasStepToStore()) {
        const int answer = m_app.prompts().msgBox(SaveQuestion, Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes)
            SavePendingStep();
    }
    QString word = m_window.panelSituations[0]->Caption();
    if (word == QLatin1String("Playbook"))
        word = QStringLiteral("plays");
    // Drops the plural ending: "Playbook" has become "plays" and now "play", so the box asks
    // "Enter New play Name".
    word.chop(1);
    const QString name = m_app.prompts().inputBox(QStringLiteral("Enter New ") + word + QStringLiteral(" Name"));
    switch (checkPlayName(name)) {
    case PlayNameCheck::Empty: return;
    case PlayNameCheck::HasBar:
        m_app.prompts().msgBox(QStringLiteral("You cannot use the <|> symbol"), Mb::OK, QStringLiteral("Warning"));
        return;
    case PlayNameCheck::HasComma:
        m_app.prompts().msgBox(QStringLiteral("You cannot use the <,> character"), Mb::OK, QStringLiteral("Warning"));
        return;
    case PlayNameCheck::Ok: break;
    }
    CodeSelection own(*this);
    const int playersShown = cmbNumber[0]->ListIndex();
    // An edit not saved (No at the question) is what the field shows again when the new play
    // is given up: it is still the old play's, still to be saved or dropped at its question.
    const bool editKept = playDirty() && hasStepToStore();
    // Copied before the formation selector runs, because it places the symbols anew and the
    // unsaved places exist nowhere but on the field.
    std::array<QPoint, PlaySymbolCount> editedAt;
    for (int s = 0; s <= MaxSymbol; ++s)
        editedAt[std::size_t(s)] = {imgInfielder[std::size_t(s)]->Left(), imgInfielder[std::size_t(s)]->Top()};
    const QString editedNote = txtSituations->Text();
    const auto editedLines = m_window.SymbolLineSettings;
    cmbNumber[0]->setListIndex(PlayersPerSide);
    if (showFormationSelector)
        showFormationSelector();
    if (m_app.prompts().msgBox(QStringLiteral("OK To Add ") + name, Mb::OKCancel) != Answer::OK) {
        // The formation was chosen for the play given up: the field shows the step it showed
        // before, as stored, rather than the formation under the old play's name.
        if (playSelected() && Combo2[0]->ListIndex() >= 0) {
            cmbNumber[0]->setListIndex(playersShown);
            // The reload comes before the edits are put back, so that SymbolPlaces holds the
            // stored places again. A symbol stored at left 100 and dragged to 140 is loaded at 100
            // and then moved to 140, and the next save still sees a move from 100 to 140. The mark
            // is set last, after the reload.
            reselectStep(Combo2[0]->ListIndex());
            if (editKept) {
                for (int s = 0; s <= MaxSymbol; ++s) {
                    imgInfielder[std::size_t(s)]->setLeft(editedAt[std::size_t(s)].x());
                    imgInfielder[std::size_t(s)]->setTop(editedAt[std::size_t(s)].y());
                }
                txtSituations->setText(editedNote);
                m_window.SymbolLineSettings = editedLines;
                setDirty(true);
            }
        }
        return;
    }

    NewPlay play;
    play.file = playbookPath();
    play.title = title();
    play.highestPlayNumber = m_highestPlayNumber;
    play.name = name;
    play.settings = shownSettings();
    play.note = txtSituations->Text();
    play.places = fieldPlaces();
    play.scale = {m_window.FieldScaleX, m_window.FieldScaleY};
    const NewPlayResult made = createPlay(play);
    if (made.outcome != NewPlayOutcome::Created) {
        m_app.prompts().msgBox(QStringLiteral("There is a problem creating your play file.  Please check your disk "
                                              "permissions and try again or use <File><Open Play> to open a new "
                                              "play file"));
        return;
    }
    // Kept in step with the file at once, so that the next press of New counts on from this play.
    m_highestPlayNumber = made.playNumber;
    for (int s = 0; s <= MaxSymbol; ++s) {
        const SymbolLineSetting &line = made.settings.lines[s];
        m_window.SymbolLineSettings[std::size_t(s)] = {QString(), line.code, line.caption, line.color, line.width};
    }

    // The play is selected below while the tag is set, so Combo2_Click neither asks about the
    // field nor loads from the file; the load is left to reselectStep(0) once the lists are
    // complete.
    cmdSave[0]->setTag(Skip);
    cmbNumber[0]->setListIndex(PlayersPerSide);
    cmbNumber[1]->setListIndex(-1);
    const int at = Combo2[2]->AddItem(made.settings.name);
    Combo2[2]->setItemData(at, made.playNumber);
    Combo2[2]->setListIndex(at);
    // Set by hand because the skipped load did not set it. With the old tag, Combo2_LostFocus
    // would put the list back on the previous play.
    Combo2[2]->setTag(QString::number(at));
    Combo2[0]->Clear();
    Combo2[0]->AddItem(QStringLiteral("1"));
    lblSteps->setCaption(QStringLiteral("1"));
    Combo2[0]->setListIndexQuiet(0);
    cmdSave[0]->setTag(QString());
    // Step 1 as stored, so that the next save sees what moved from it.
    reselectStep(0);
    // The caption "Players" means that the notes are showing; the press turns to the player and
    // cone counts, which a new play needs first.
    if (cmdSave[6]->Caption() == QLatin1String("Players"))
        cmdSave_Click(6);
}

// The new step starts as a copy of the field with an empty note. With three steps, n is 4, entry 3
// is selected and the count becomes 4. As the last step it is written alone, even when moves are
// carried into later steps.
void PlaybookView::addPress()
{
    if (!playSelected()) {
        refuseWithoutPlay();
        return;
    }
    if (!settlePendingStep())
        return;
    CodeSelection own(*this);
    txtSituations->setText(QString());
    const int n = Combo2[0]->ListCount() + 1;
    // The new step is not in the file yet. The tag keeps Combo2_Click from trying to load it, so
    // the field keeps the places that are about to be saved.
    chkQuiz[0]->setTag(QStringLiteral("1"));
    Combo2[0]->AddItem(QString::number(n));
    Combo2[0]->setListIndex(n - 1);
    lblSteps->setCaption(NumText::Str(Combo2[0]->ListIndex() + 1));
    chkQuiz[0]->setTag(QString());
    // Set before the press, so that a save that ends early leaves the step marked as still to be
    // stored.
    setDirty(true);
    cmdSave_Click(0);
}

void PlaybookView::insertPress()
{
    if (!playSelected() || Combo2[0]->ListIndex() < 0) {
        refuseWithoutPlay();
        return;
    }
    if (!settlePendingStep())
        return;
    // The step's number, one more than its index. With step 2 of 4 shown, s is 2 and the question
    // names steps 2 and 3; the request below takes the index again, s - 1.
    const int s = Combo2[0]->ListIndex() + 1;
    if (m_app.prompts().msgBox(QStringLiteral("OK to insert a step between steps") + NumText::Str(s) +
                                   QStringLiteral(" ") + NumText::Str(s + 1),
                               Mb::YesNo, QStringLiteral("Insert Steps")) != Answer::Yes)
        return;
    const StepShift shift = shownStepShift(s - 1);
    const StepShiftResult result = insertPlayStep(shift);
    if (result.write.outcome == PlayWriteOutcome::Refused)
        return;
    if (!result.write.ok()) {
        m_app.prompts().msgBox(QStringLiteral("The step could not be inserted.  ") + result.write.status.text);
        return;
    }
    CodeSelection own(*this);
    // The entries are bare numbers, so adding the next number at the end is enough; the steps
    // themselves were shifted in the file. The list changes after the write has succeeded, so a
    // failure leaves it matching the file.
    Combo2[0]->AddItem(QString::number(Combo2[0]->ListCount() + 1));
    lblSteps->setCaption(NumText::Str(result.settings.stepCount));
    reselectStep(result.shownStep);
}

// Needs a selected play, which both callers check beforehand. shownStep is an index from 0, not
// the step's number.
StepShift PlaybookView::shownStepShift(int shownStep) const
{
    StepShift shift;
    shift.file = playbookPath();
    shift.title = title();
    shift.playNumber = Combo2[2]->ItemData(Combo2[2]->ListIndex());
    shift.settings = shownSettings();
    // The list's length replaces the count read from the controls, so the request carries the
    // number of steps before the insertion or deletion.
    shift.settings.stepCount = Combo2[0]->ListCount();
    shift.shownStep = shownStep;
    shift.places = fieldPlaces();
    shift.scale = {m_window.FieldScaleX, m_window.FieldScaleY};
    return shift;
}

void PlaybookView::deletePress()
{
    const int s = Combo2[0]->ListIndex() + 1;
    const int n = Combo2[0]->ListCount();
    // A play keeps at least one step, so a count of 1 ends the press before any question is asked.
    if (NumText::Val(lblSteps->Caption()) == 1) {
        m_app.prompts().msgBox(QStringLiteral(
            "There is only one step contained within this play.  You cannot delete the last step.  If you are "
            "trying to delete this play just rename the play and edit step 1 to create a new play"));
        return;
    }
    if (!playSelected() || s < 1) {
        refuseWithoutPlay();
        return;
    }
    if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to delete step number ") + NumText::Str(s) +
                                   QStringLiteral("?"),
                               Mb::YesNo, QStringLiteral("Delete Steps")) != Answer::Yes)
        return;
    const StepShift shift = shownStepShift(s - 1);
    const StepShiftResult result = deletePlayStep(shift);
    if (result.write.outcome == PlayWriteOutcome::Refused)
        return;
    if (!result.write.ok()) {
        m_app.prompts().msgBox(QStringLiteral("The step could not be deleted.  ") + result.write.status.text);
        return;
    }
    CodeSelection own(*this);
    // The last number goes, whichever step was deleted: removing step 2 of 4 leaves the entries 1
    // to 3, and the file has already moved the later steps down. Removing the shown entry instead
    // would leave 1, 3, 4.
    Combo2[0]->RemoveItem(n - 1);
    lblSteps->setCaption(NumText::Str(result.settings.stepCount));
    reselectStep(result.shownStep);
}

// Switches one area of the tab between the notes and the player and cone counts. The button's
// caption is the state: it names the view the next press brings, so it must change together with
// the controls' visibility.
void PlaybookView::playersPress()
{
    Image6_Click();
    if (cmdSave[6]->Caption() == QLatin1String("Players")) {
        cmbNumber[0]->setVisible(true);
        cmbNumber[1]->setVisible(true);
        txtSituations->setVisible(false);
        cmdSave[6]->setCaption(QStringLiteral("Notes"));
        lblNotes->setCaption(QStringLiteral("Players/Cones Display"));
    } else {
        txtSituations->setVisible(true);
        lblNotes->setVisible(true);
        cmbNumber[0]->setVisible(false);
        cmbNumber[1]->setVisible(false);
        cmdSave[6]->setCaption(QStringLiteral("Players"));
        lblNotes->setCaption(QStringLiteral("Notes"));
    }
}
