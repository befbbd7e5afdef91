// The style dialog's work on whole plays: the position tools of the style layout, the play
// organizer and the formation selector.

#include "playbook/frmscale.h"

#include "platform/prompts.h"
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"
#include "playbook/playpaths.h"
#include "playbook/situationfile.h"
#include "shell/app.h"

namespace {

// Indexes 0 to 22 are used with this bound, 23 places in all: 0 is the "+" mark, 1 to 11 are the
// offense and 12 to 22 the defense.
constexpr int LastPlayer = PlayersPerSide * 2; // 22
// These texts are compared with what the lists show, in chosenFormation and chosenDefense, so they
// have to match the fixed list entries exactly.
const QString NoChange = QStringLiteral("No Change");
const QString UseAbove = QStringLiteral("Use Above");

// "|" separates the fields of the playbook file; the boxes whose text goes into it drop it.
void dropBar(int &key)
{
    // Only typed keys pass through here. Pasted text can still hold a bar, so the text of both
    // boxes goes through situationField again before it is used.
    if (key == '|')
        key = 0;
}

} // namespace

// --- the position tools ---

int frmScale::stepOffset() const
{
    // The tag of the first position button stores how many steps the last alignment lay from the
    // shown step, such as -2 for two steps earlier. A tag that is empty or not a number reads as
    // 0.
    return cmdPosition[0]->Tag().toInt();
}

void frmScale::setStepOffset(int offset)
{
    cmdPosition[0]->setTag(QString::number(offset));
}

// Buttons 1 and 2 walk the source step backward and forward while the shown step stays put, so the
// offset builds up from click to click. Button 3 brings it back to 0.
void frmScale::cmdPosition_Click(int index)
{
    const int step = m_host.shownStep();
    // Without a play or a step there is nothing to align with.
    if (m_host.playNumber() < 0 || step < 0)
        return;
    // Read once, so the sums below still use the offset from before the click after setStepOffset
    // has stored the new one.
    const int offset = stepOffset();
    switch (index) {
    case 0:
        // The question comes first because the reset presses Save for each later step; button 3
        // reloads what is stored, so it could not bring the old places back afterwards.
        if (m_app.prompts().msgBox(QStringLiteral("Do you want to reset this player's position for all steps ?"),
                                   Mb::YesNo, QStringLiteral("Reset Position"))
            == Answer::Yes)
            resetForAllSteps();
        break;
    case 1:
        // From shown step 3 with offset 0, the clicks load steps 2, 1 and 0. The offset is then
        // -3, the sum is 0 and a further click does nothing, so the target never goes below 0.
        if (step + offset >= 1) {
            setStepOffset(offset - 1);
            alignWithStep(step - 1 + offset);
        }
        break;
    case 2:
        // With 5 steps listed, step 3 with offset 0 loads step 4, the last index. The next click
        // compares 4 with 4 and does nothing.
        if (step + offset < m_host.stepListCount() - 1) {
            setStepOffset(offset + 1);
            alignWithStep(step + 1 + offset);
        }
        break;
    case 3:
        // Aligning the shown step with itself fetches the symbol's stored place, which takes back
        // a move that was not saved.
        setStepOffset(0);
        alignWithStep(step);
        break;
    default: break;
    }
}

void frmScale::cmdPosition_MouseMove(int index)
{
    const QString moveTo = QStringLiteral("Move player to position in step ");
    // Steps count from 0 here but from 1 in the text. With 6 steps and reached at 3, the step
    // before has index 2 and is shown as 3, and the step after has index 4 and is shown as 5. At
    // either end the text stays at step 1 or at the last step.
    const int reached = m_host.shownStep() + stepOffset();
    const int count = m_host.stepListCount();
    switch (index) {
    case 0: m_host.setStatusLine(QStringLiteral("Reset player position to step 1")); break;
    case 1: m_host.setStatusLine(moveTo + QString::number(reached <= 1 ? 1 : reached)); break;
    case 2: m_host.setStatusLine(moveTo + QString::number(reached >= count - 1 ? count : reached + 2)); break;
    case 3: m_host.setStatusLine(QStringLiteral("Undo changes if you did not press <Save> yet")); break;
    default: break;
    }
}

// The target step is loaded into the host just long enough to read the symbol's place, then the
// shown step is loaded again. The symbol is moved only after that, or the second load would
// overwrite its new place.
void frmScale::alignWithStep(int target)
{
    const int s = lblIndex.Caption().toInt();
    const int play = m_host.playNumber();
    const int current = m_host.shownStep();
    // Read before the first load, since a load brings in the stored note and would lose what was
    // typed.
    const QString typed = m_host.notes();
    m_host.loadPlayStep(play, target);
    const SymbolPlace place = m_host.symbolPlace(s);
    // The play's fields go back to what the current step stores; the other symbols stay shown
    // where they are, and so does the note as typed.
    m_host.loadPlayStep(play, current);
    m_host.setNotes(typed);
    m_host.moveSymbol(s, place);
    // The field is not the stored step now: choosing another step or play, or closing the team,
    // asks first instead of dropping the move (and any edit made before it).
    m_host.markPlayChanged();
}

// Takes the symbol's place from step 0 and gives it to every later step, saving each in turn. With
// 4 steps, steps 1, 2 and 3 are saved and step 0 is only read; with a single step nothing is
// saved.
void frmScale::resetForAllSteps()
{
    const int s = lblIndex.Caption().toInt();
    const int play = m_host.playNumber();
    const int current = m_host.shownStep();
    m_host.loadPlayStep(play, 0);
    m_host.applyStoredFieldOptions();
    const SymbolPlace first = m_host.symbolPlace(s);
    const int steps = m_host.playStepCount();
    for (int step = 1; step < steps; ++step) {
        // The move and the save act on the selected step, so the selection has to come first in
        // each round.
        m_host.selectStep(step);
        m_host.moveSymbol(s, first);
        m_host.markPlayChanged();
        m_host.pressSave();
    }
    m_host.selectStep(current);
}

// --- the play organizer ---

void frmScale::buildOrganizer()
{
    panelPlays.Move(0, 0, DesignWidth, DesignHeight);
    panelPlays.setBevelOuter(Panel::None);
    panelPlays.widget()->setAutoFillBackground(true);

    lblPlayName.Move(120, 105, 1500, 255);
    txtPlayName.Move(120, 360, 3060, 315);
    lblPlayList.Move(120, 810, 750, 255);
    lblOrder[0] = std::make_unique<Label>(panelPlays.widget());
    lblOrder[0]->Move(870, 810, 600, 255);
    lblIndexCaption.Move(1650, 810, 600, 255);
    lblOrder[1] = std::make_unique<Label>(panelPlays.widget());
    lblOrder[1]->Move(2250, 810, 750, 255);
    lstPlays.Move(120, 1065, 3060, 2580);

    // The position of a caption is the index that cmdPlaybook_Click switches on, so reordering the
    // captions means reordering its cases too.
    static const char *const captions[6] = {"Rename", "Move Up", "Move Down", "Delete", "Cancel", "Save"};
    static const int tops[6] = {345, 1065, 1515, 1965, 2865, 3315};
    for (int k = 0; k < 6; ++k) {
        cmdPlaybook[size_t(k)] = std::make_unique<CommandButton>(panelPlays.widget(), QLatin1String(captions[k]));
        cmdPlaybook[size_t(k)]->Move(3360, tops[k], 1410, 360);
        cmdPlaybook[size_t(k)]->onClick = [this, k] { cmdPlaybook_Click(k); };
    }
    lblDescription.Move(120, 3840, 3000, 255);
    txtPlayFileDescription.Move(120, 4095, 4650, 315);

    lstPlays.onClick = [this] { lstPlays_Click(); };
    txtPlayName.onKeyPress = dropBar;
    txtPlayFileDescription.onKeyPress = dropBar;
}

void frmScale::showOrganizer()
{
    m_host.MarkFieldPosition(0);
    showLayout(Layout::Organizer);
    // The list as opened is kept so that organizerSave can tell whether the rows were changed.
    m_openedPlays = m_host.playList();
    lstPlays.Clear();
    // Each row carries its play's number as item data, so a renamed or moved row still tells which
    // play it stands for.
    for (const PlayListEntry &play : m_openedPlays)
        lstPlays.setItemData(lstPlays.AddItem(play.name), play.number);
    const int shown = m_host.shownPlayIndex();
    if (shown >= 0 && shown < lstPlays.ListCount())
        lstPlays.setListIndex(shown);
    txtPlayFileDescription.setText(m_host.playbookTitle());
    runModal();
}

// The first label shows the row, counted from 0, and the second the play's number. The number
// travels with the play when rows are moved, so the two need not agree.
void frmScale::lstPlays_Click()
{
    const int chosen = lstPlays.ListIndex();
    if (chosen < 0)
        return;
    lblOrder[0]->setCaption(QString::number(chosen));
    txtPlayName.setText(lstPlays.List(chosen));
    lblOrder[1]->setCaption(QString::number(lstPlays.ItemData(chosen)));
}

// Rename, the moves and Delete change only the rows of the list box. The host learns of them in
// organizerSave, so Cancel just hides the dialog and the changes are dropped.
void frmScale::cmdPlaybook_Click(int index)
{
    const int chosen = lstPlays.ListIndex();
    const int count = lstPlays.ListCount();
    // Name and number change places together; otherwise a name would end up on another play's
    // number. Rows A/4 and B/7 become B/7 and A/4, and the selection follows the moved play so
    // that repeated clicks carry it further.
    const auto swapWith = [this, chosen](int other) {
        const QString text = lstPlays.List(chosen);
        const int number = lstPlays.ItemData(chosen);
        lstPlays.setList(chosen, lstPlays.List(other));
        lstPlays.setItemData(chosen, lstPlays.ItemData(other));
        lstPlays.setList(other, text);
        lstPlays.setItemData(other, number);
        lstPlays.setListIndex(other);
    };
    switch (index) {
    case 0: {
        // A name pasted with a field separator or a line break loses them; an empty name
        // would leave the play nothing to be picked by.
        const QString name = situationField(txtPlayName.Text()).trimmed();
        if (chosen >= 0 && !name.isEmpty())
            lstPlays.setList(chosen, name);
        break;
    }
    case 1:
        if (chosen > 0)
            swapWith(chosen - 1);
        break;
    case 2:
        // Both tests are needed: with nothing chosen, -1 would pass the second one alone, and the
        // last row has no row below to swap with.
        if (chosen >= 0 && chosen < count - 1)
            swapWith(chosen + 1);
        break;
    case 3: {
        const QString question = QStringLiteral("Ok to delete the play: ") + lstPlays.List(chosen)
                                 + QStringLiteral("\r\rNote: Hit <Cancel> to undo a deleted play");
        if (m_app.prompts().msgBox(question, Mb::YesNo, QStringLiteral("Delete Play")) != Answer::Yes)
            break;
        if (count == 0)
            break;
        if (chosen < 0) {
            m_app.prompts().msgBox(QStringLiteral("Select a play in the list first"));
            break;
        }
        lstPlays.RemoveItem(chosen);
        // Deleting row 3 selects row 2, and deleting row 0 selects the new row 0. An emptied list
        // has no row to select.
        if (lstPlays.ListCount() > 0)
            lstPlays.setListIndex(std::max(0, chosen - 1));
        break;
    }
    case 4:
        hide();
        break;
    case 5:
        organizerSave();
        hide();
        break;
    default: break;
    }
}

// The host gets the new list and title first, so the file rewrite at the end, when it runs, comes
// after both.
void frmScale::organizerSave()
{
    std::vector<PlayListEntry> plays;
    for (int k = 0; k < lstPlays.ListCount(); ++k)
        plays.push_back({lstPlays.List(k), lstPlays.ItemData(k)});
    m_host.setPlayList(plays, lstPlays.ListIndex());
    const QString description = situationField(txtPlayFileDescription.Text());
    // A new title alone does not rewrite the file here; it only marks the play as changed.
    if (description != m_host.playbookTitle()) {
        m_host.setPlaybookTitle(description);
        m_host.markPlayChanged();
    }
    // The whole-file rewrite is where deletions, renames and the new order reach the file: it
    // runs whenever the list changed, also when it now holds one play or none.
    if (plays != m_openedPlays)
        m_host.SavePlaybookFile();
}

// --- the formation selector ---

void frmScale::buildFormation()
{
    panelFormation.Move(0, 0, FormationWidth, DesignHeight);
    panelFormation.setBevelOuter(Panel::None);
    panelFormation.widget()->setAutoFillBackground(true);

    fraOffense.Move(60, 30, 4920, 2295);
    fraDefense.Move(60, 2385, 4920, 1740);
    QWidget *offense = fraOffense.widget();
    QWidget *defense = fraDefense.widget();
    // Labels and list boxes share an index: 0 is the current playbook, 1 the formations file and 2
    // the defenses file. The handlers rely on these numbers, not on the layout, where 1 stands
    // above 0.
    Label2[1] = std::make_unique<Label>(offense,
                                        QStringLiteral("Select a formation from the playbook file \"form.sit\""));
    Label2[1]->Move(120, 240, 2940, 420);
    Label2[0] = std::make_unique<Label>(offense,
                                        QStringLiteral("or Select a starting formation from current playbook"));
    Label2[0]->Move(120, 1080, 2940, 420);
    Label2[2] = std::make_unique<Label>(defense,
                                        QStringLiteral("Select a defense from the playbook file \"defense.sit\""));
    Label2[2]->Move(120, 240, 2940, 420);
    for (auto &label : Label2)
        label->setWordWrap(true);
    cmbExistingPlays[1] = std::make_unique<ComboBox>(offense, ComboBox::DropDownList);
    cmbExistingPlays[1]->Move(120, 675, 2940, 315);
    cmbExistingPlays[0] = std::make_unique<ComboBox>(offense, ComboBox::DropDownList);
    cmbExistingPlays[0]->Move(120, 1515, 2940, 315);
    cmbExistingPlays[2] = std::make_unique<ComboBox>(defense, ComboBox::DropDownList);
    cmbExistingPlays[2]->Move(120, 675, 2940, 315);
    pctLineUp[1] = std::make_unique<PictureBox>(offense);
    pctLineUp[1]->setPicture(PictureBox::tipIcon(255));
    pctLineUp[1]->Move(120, 1935, 255, 255);
    pctLineUp[1]->onClick = [this] { pctLineUp_Click(1); };
    pctLineUp[1]->onMouseMove = [this](int, int, int, int) { pctLineUp_MouseMove(1); };

    const QColor green(0, 128, 0);
    for (int k = 0; k < 2; ++k) {
        Picture1[size_t(k)] = std::make_unique<PictureBox>(k == 0 ? offense : defense);
        Picture1[size_t(k)]->Move(3135, 240, 1687, 1395);
        Picture1[size_t(k)]->setBackColor(green);
        Picture1[size_t(k)]->setBorderStyle(1);
    }
    for (int s = 0; s <= LastPlayer; ++s) {
        // With 11 players a side, index 11 is the last mark on the offense picture and 12 the
        // first on the defense picture.
        const int side = s <= PlayersPerSide ? 0 : 1;
        auto &mark = lblDefensePos[size_t(s)];
        const QString caption = s == 0 ? QStringLiteral("+") : side == 0 ? QStringLiteral("o") : QStringLiteral("x");
        mark = std::make_unique<Label>(Picture1[size_t(side)]->widget(), caption);
        mark->setForeColor(s == 0 ? QColor(128, 128, 0) : side == 0 ? QColor(Qt::white) : QColor(0, 0, 128));
        mark->setFontBold(true);
        mark->setAlignment(Label::AlignCenter);
        mark->Move(0, 0, 135, 195);
    }

    chkRotate.Move(120, 4230, 2100, 285);
    chkAddtoNotes.Move(120, 4560, 2700, 285);
    static const char *const buttons[3] = {"&Ok", "&Cancel", "&View"};
    for (int k = 0; k < 3; ++k) {
        cmdOkFormation[size_t(k)] = std::make_unique<CommandButton>(panelFormation.widget(), QLatin1String(buttons[k]));
        cmdOkFormation[size_t(k)]->Move(2940 + k * 1035, 4290, 975, 390);
        cmdOkFormation[size_t(k)]->onClick = [this, k] { cmdOkFormation_Click(k); };
    }
    cmdOkFormation[0]->setDefault(true);
    cmdOkFormation[1]->setCancel(true);
    // The button stays hidden although its click is wired; choosing in a list or clicking the
    // rotate box already refreshes the preview.
    cmdOkFormation[2]->setVisible(false);

    for (int k = 0; k < 3; ++k) {
        cmbExistingPlays[size_t(k)]->onClick = [this, k] { cmbExistingPlays_Click(k); };
        cmbExistingPlays[size_t(k)]->onDropDown = [this, k] { cmbExistingPlays_DropDown(k); };
    }
    chkRotate.onClick = [this] { chkRotate_Click(); };
}

// Returns true only when Ok has gone through previewOrApply. The flag is cleared first, so closing
// in another way counts as cancelled, and chosenFormation and chosenDefense then give an empty
// text.
bool frmScale::showFormationSelector(FormationUse use)
{
    m_use = use;
    m_applied = false;
    if (use == FormationUse::Worksheet) {
        Label2[0]->setVisible(false);
        cmbExistingPlays[0]->setVisible(false);
        chkAddtoNotes.setVisible(false);
        pctLineUp[1]->setVisible(false);
        chkRotate.setValue(CheckBox::Checked);
    }
    showLayout(Layout::Formation);

    const FormationLists lists = FillFormationLists(m_host.playbookPath(), m_host.dataFolder());
    const auto fill = [](ComboBox &box, const std::vector<PlayListEntry> &entries) {
        box.Clear();
        for (const PlayListEntry &entry : entries)
            box.setItemData(box.AddItem(entry.name), entry.number);
        // Row 0 is the starting choice, and previewOrApply loads no stored play for row 0 of any
        // of the three lists, so Ok without a choice brings in no other play.
        if (box.ListCount() > 0)
            box.setListIndex(0);
    };
    if (lists.current)
        fill(*cmbExistingPlays[0], *lists.current);
    fill(*cmbExistingPlays[1], lists.formations);
    fill(*cmbExistingPlays[2], lists.defenses);

    runModal();
    return m_applied;
}

QString frmScale::chosenFormation() const
{
    const QString text = cmbExistingPlays[1]->Text();
    return m_applied && text != NoChange ? text : QString();
}

QString frmScale::chosenDefense() const
{
    // Neither fixed entry names a defense, so both give an empty text, as a cancelled dialog does.
    const QString text = cmbExistingPlays[2]->Text();
    return m_applied && text != NoChange && text != UseAbove ? text : QString();
}

void frmScale::cmbExistingPlays_Click(int)
{
    previewOrApply(false);
}

void frmScale::chkRotate_Click()
{
    previewOrApply(false);
}

void frmScale::cmbExistingPlays_DropDown(int index)
{
    ComboBox &box = *cmbExistingPlays[size_t(index)];
    // Only the fixed entries: the file holds no plays yet. A file that is missing leaves the
    // list empty, and that says nothing.
    if (box.ListCount() != (index == 2 ? 2 : 1))
        return;
    static const char *const texts[3] = {
        "You have not added any plays to this playfile yet.",
        "To create a formation file use the menu File>New Playbook file.  Name the file forms.sit and create plays "
        "with only 1 step.  The first step should be the formation.  The position of the defensive players will be "
        "used if you don't make a defensive formation selection below. Reopen your playfile using File>Open Playbook "
        "file.  The default playbook file is plays.sit",
        "To create a defensive formation file use the menu File> New Playbook file.  Name the file defense.sit and "
        "create plays with only 1 step.  The first step should be the defensive formation.  The position of the "
        "offensive players will not be used.  Reopen your playfile using File>Open Playbook file.  The default "
        "playbook file is plays.sit",
    };
    m_app.prompts().msgBox(QLatin1String(texts[index]));
}

// Ok does not hide the dialog here, because previewOrApply does so once it has applied the choice.
// Cancel, index 1, lands in the last branch.
void frmScale::cmdOkFormation_Click(int index)
{
    if (index == 0) {
        previewOrApply(true);
    } else if (index == 2) {
        previewOrApply(false);
    } else {
        m_applied = false;
        hide();
    }
}

void frmScale::showPreviewMark(int s, const SymbolPlace &place)
{
    if (s < 0 || s >= int(lblDefensePos.size()))
        return;
    // A quarter of the place on the design-size field, whatever the size of the team window's.
    const FieldScale scale = m_host.fieldScale();
    // The window's scale is divided out before the quarter is taken, and the fraction is dropped:
    // a left of 1200 at scale 1.5 gives 800, then 200.
    lblDefensePos[size_t(s)]->Move(int(place.left / scale.x / 4), int(place.top / scale.y / 4));
}

// Preview and Ok share one path, so that both reach the same places. A preview sends them to the
// small marks, while Ok collects them in P and moves the symbols at the end. Later sources
// overwrite earlier ones: the places shown now, the play from the current playbook, the formation,
// then the defense.
void frmScale::previewOrApply(bool apply)
{
    // The worksheet reads the names alone.
    if (apply && m_use == FormationUse::Worksheet) {
        m_applied = true;
        hide();
        return;
    }
    QString notes = m_use == FormationUse::Playbook ? m_host.notes() : QString();
    const bool turn = chkRotate.Value() == CheckBox::Checked;
    const FieldScale scale = m_host.fieldScale();
    const auto turned = [turn, scale](const SymbolPlace &place) {
        if (!turn)
            return place;
        const QPointF to = turnShownPoint(QPointF(place.left, place.top), scale);
        return SymbolPlace{float(to.x()), float(to.y())};
    };

    // The worksheet has no field of its own: its places start empty.
    SymbolPlaceTable shown{};
    if (m_use == FormationUse::Playbook)
        for (int s = 0; s <= MaxSymbol; ++s)
            shown[size_t(s)] = m_host.symbolPlace(s);
    std::array<SymbolPlace, PlayersPerSide * 2 + 1> P;
    for (int s = 0; s <= LastPlayer; ++s) {
        // The result starts from the shown places, turned if asked, so symbols that no choice
        // covers keep their place and still follow the rotation.
        P[size_t(s)] = turned(shown[size_t(s)]);
        showPreviewMark(s, P[size_t(s)]);
    }

    // The first step of a stored play, read into a record of the dialog's own, so that the
    // play shown on the team window is left as it is.
    const auto take = [&](const QString &file, int playNumber, int first, int last) {
        PlaybookState read;
        // LoadPlayStep sets only the places that the step's line holds, so symbols missing from a
        // short line keep their shown place. The copy is taken before turning, which means each
        // place is turned exactly once below.
        read.places = shown;
        LoadPlayStep(file, playNumber, 0, read, {m_host.fieldScale()});
        for (int s = first; s <= last; ++s) {
            const SymbolPlace place = turned(read.places[size_t(s)]);
            if (apply)
                P[size_t(s)] = place;
            else
                showPreviewMark(s, place);
        }
    };
    const ComboBox &current = *cmbExistingPlays[0], &formations = *cmbExistingPlays[1],
                   &defenses = *cmbExistingPlays[2];
    // Row 0 of the defense list limits the other two lists to indexes 0 to 11, so the defense
    // stays as shown. Row 1 lets the defense come along with the chosen play or formation. A later
    // row does too, but the defenses file then overwrites it.
    const int lastTaken = defenses.ListIndex() == 0 ? PlayersPerSide : LastPlayer;
    if (current.ListIndex() > 0)
        take(m_host.playbookPath(), current.ItemData(current.ListIndex()), 0, lastTaken);
    // Taken after the current playbook's play and over the same range, so the formation wins when
    // both are chosen.
    if (formations.ListIndex() > 0) {
        take(formationsFilePath(m_host.dataFolder()), formations.ItemData(formations.ListIndex()), 0, lastTaken);
        if (apply && chkAddtoNotes.Value() == CheckBox::Checked)
            notes += formations.Text() + QStringLiteral(" Formation");
    }
    // Rows 0 and 1 are fixed entries, so stored defenses start at row 2. Only indexes 12 to 22 are
    // taken, which leaves the offense alone.
    if (defenses.ListIndex() > 1) {
        take(defensesFilePath(m_host.dataFolder()), defenses.ItemData(defenses.ListIndex()), PlayersPerSide + 1,
             LastPlayer);
        if (apply && chkAddtoNotes.Value() == CheckBox::Checked) {
            // The separator is added only after existing text: an empty note with formation Ace
            // and defense Base becomes "Ace Formation : Base Defense", while the defense alone
            // gives "Base Defense".
            if (!notes.isEmpty())
                notes += QStringLiteral(" : ");
            notes += defenses.Text() + QStringLiteral(" Defense");
        }
    }
    // A preview ends here, before the symbols, the note or m_applied are touched.
    if (!apply)
        return;

    if (current.ListIndex() > 0 || formations.ListIndex() > 0 || defenses.ListIndex() > 0)
        m_host.markPlayChanged();
    // Moves indexes 0 to 22 whether or not a list supplied them; symbols with higher numbers are
    // left where they are.
    for (int s = 0; s <= LastPlayer; ++s)
        m_host.moveSymbol(s, P[size_t(s)]);
    m_host.setNotes(notes);
    m_applied = true;
    hide();
}
