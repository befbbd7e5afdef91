#pragma once

#include <QString>
#include <functional>
#include <memory>

class App;
class PictureBox;
class TextBox;
class frmTeamsOpen;

// What the team window's Playbook tab does: the play and step lists, the playbook symbols on the
// field, the editor's buttons and options. The playbook view stands above the team window, so
// the window (and the line-up view's tool icons and play animation) reach it through this
// interface; the view is made for each team window by the maker the playbook subsystem puts into
// the App (TeamPlaybookViews). Without one the tab shows its field and nothing more.
class TeamPlaybookView {
public:
    virtual ~TeamPlaybookView() = default;

    // --- what the team window's tab switch and layout pass ask ---
    // Opens the playbook file the playbook name (lblPlenk(1)'s tag) names.
    virtual void LoadPlaybookFile() = 0;
    // Shows the chosen number of players (kind 0) or cones (kind 1).
    virtual void ShowPlaySymbols(int kind) = 0;
    // The play list (2) or the step list (0) chosen: shows that play step at the field's scale.
    virtual void Combo2_Click(int index) = 0;
    // The team window shows the step again (the tab entered again, the field resized): as the
    // step list's choice does, unless the view keeps an unsaved step as it stands.
    virtual void showStepAgain() { Combo2_Click(0); }
    // The copy prompt on the field clicked away: a step chosen meanwhile (only its notes were
    // read) shows its own places again.
    virtual void stepCopyCancelled() {}
    // The editor's buttons cmdSave(0..7): 0 Save/Edit, 1 Reset, 2 Lines, ...
    virtual void cmdSave_Click(int index) = 0;
    // The self-running demonstration (the team window's "animateall" word).
    virtual void lblPlenk_DblClick(int index) = 0;
    // Before the team window changes tab or closes: a demonstration stops, line drawing ends.
    virtual void leavePlaybook() = 0;
    // The team window closes: a playbook of more than one play is written back in the play
    // list's order.
    virtual void teamWindowClosing() {}
    // The field picture that the tab's options choose ("half.bmp", "full.bmp", "halfr.bmp",
    // "fullr.bmp"), for entering the tab.
    virtual QString fieldPictureName() const { return QStringLiteral("half.bmp"); }
    // The play's notes box, which takes the team window's text-box font with the others.
    virtual TextBox *notesBox() { return nullptr; }

    // --- what the tool icons and the play animation use ---
    // imgInfielder(s): 0 the ball, 1..11 and 12..22 the two sides, 23..32 the cones, 35 the
    // alignment crosshair; null for any other index.
    virtual PictureBox *playSymbol(int s) = 0;
    // Restores the normal look of the symbol marked last; 0 leaves none marked.
    virtual void MarkFieldPosition(int symbol) = 0;
    // The step list Combo2(0): its entry count and selection. Selecting an entry while an
    // animation runs does not load the step onto the field.
    virtual int stepCount() const = 0;
    virtual int shownStep() const = 0;
    virtual void selectStep(int index) = 0;
    // The play list Combo2(2): the play number (item data) of the selected entry, -1 for none;
    // true while the list holds only "Click <NEW> to create".
    virtual int selectedPlayNumber() const = 0;
    virtual bool noPlays() const = 0;
    // The play list's text: the name of the play shown.
    virtual QString playListText() const { return QString(); }
    // The tags of the two lists: `stepIndex` and the play list's selected index become the step
    // and play loaded last.
    virtual void setLoadedTags(int stepIndex) = 0;
    // The step shown has stored places (the animate icon's tag is not "N", StepNotStored).
    virtual bool shownStepStored() const = 0;
    // PlayDirty ("SAVE" on cmdSave(0)).
    virtual bool playDirty() const = 0;
    // A play is chosen and one of its steps, so that Save has a step to store the field in.
    virtual bool hasStepToStore() const { return true; }
    // Saves the play shown as the animation's save question asks: the lists put back on the
    // step and play loaded last, then Save pressed, quietly. False when the save did not store
    // the step (the failure already told), so the play is still unsaved.
    virtual bool saveLoadedStep() = 0;
    // Loads step `stepIndex` of play `playNumber` from the open playbook file into the team
    // window's SymbolPlaces and shows its note; false when the step has no stored places
    // (StepNotStored).
    virtual bool loadStep(int playNumber, int stepIndex) = 0;
    // The speed bar HScroll1: its value, its tag (AnimationKey: "P" paused, "E" cancel, ""
    // run), the focus given to it.
    virtual int speed() const = 0;
    virtual QString animationKey() const = 0;
    virtual void setAnimationKey(const QString &key) = 0;
    virtual void focusSpeedBar() = 0;
    // The Mirror option chkQuiz(5), and the editor's marker in chkQuiz(0)'s tag.
    virtual bool mirror() const = 0;
    virtual void setMirror(bool on) = 0;
    virtual void clearEditorMarker() = 0;
    // The line panel shown with "one step at a time" chosen: the lines are drawn again after an
    // animation (the Lines button with the caption "Off ").
    virtual bool linesOneStepAtATime() const = 0;
    virtual void redrawLines() = 0;
    // The play organizer (the style dialog's play panel) over the play list, modally.
    virtual void showOrganizer() = 0;
    // The print command on the Playbook tab: the print-selection dialog's plays face, then the
    // play sheets of what it chose.
    virtual void printPlaySheets() {}
};

// The maker of the team window's playbook view; empty while the playbook is not installed.
struct TeamPlaybookViews {
    std::function<std::unique_ptr<TeamPlaybookView>(App &, frmTeamsOpen &)> make;
};
