#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "playbook/playbookstate.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class App;
class QEventLoop;
class frmScale;

// What the style dialog reads and changes of whoever opens it: the Playbook view over the team
// window (or, for the formation names alone, the live worksheet). Symbols are the indexes of
// imgInfielder: 0 the ball, 1..22 the players, 23..32 the cones. Places are in twips of the
// field as shown, as SymbolPlaces holds them.
class ScaleHost {
public:
    virtual ~ScaleHost() = default;

    // --- the field ---
    // The picture of symbol s and its size in twips.
    virtual QImage symbolPicture(int s) const = 0;
    virtual QSize symbolSize(int s) const = 0;
    // Gives the player symbols 1 to 22 this size in twips; the ball and the cones keep theirs.
    virtual void setPlayerSymbolSize(QSize twips) = 0;
    // MarkFieldPosition: highlights symbol s; 0 takes the highlight off.
    virtual void MarkFieldPosition(int s) = 0;
    // SymbolPlaces(s): where the step loaded last put symbol s.
    virtual SymbolPlace symbolPlace(int s) const = 0;
    // Moves the image of symbol s on the field; stores nothing.
    virtual void moveSymbol(int s, SymbolPlace place) = 0;
    // FieldScaleX and FieldScaleY.
    virtual FieldScale fieldScale() const = 0;
    // The team window's status line lblStatusLine.
    virtual void setStatusLine(const QString &text) = 0;
    // On the screen, in pixels: the team window and its field panel, to place the dialog by.
    virtual QRect teamWindowFrame() const = 0;
    virtual QRect fieldFrame() const = 0;

    // --- the play and step shown ---
    // SymbolLineSettings row s.
    virtual SymbolLineSetting lineSetting(int s) const = 0;
    virtual void setLineSetting(int s, const SymbolLineSetting &setting) = 0;
    // The note of the step shown (txtSituations).
    virtual QString notes() const = 0;
    virtual void setNotes(const QString &notes) = 0;
    // PlayDirty becomes "SAVE".
    virtual void markPlayChanged() = 0;
    // Presses EDIT/SAVE, cmdSave(0).
    virtual void pressSave() = 0;
    // The play number of the play list's chosen entry; -1 with none chosen.
    virtual int playNumber() const = 0;
    // The step list Combo2(0): its entry count and chosen index (0 = step 1). Selecting an
    // entry shows that step on the field as the program's own selection, without a question.
    virtual int stepListCount() const = 0;
    virtual int shownStep() const = 0;
    virtual void selectStep(int index) = 0;
    // lblSteps: the play's number of steps.
    virtual int playStepCount() const = 0;
    // The view's LoadPlayStep: step `stepIndex` of play `playNumber` from the playbook file into
    // SymbolPlaces, the notes and the play's fields (PlayDirty "EDIT"); moves no image.
    virtual void loadPlayStep(int playNumber, int stepIndex) = 0;
    // Gives the options "Rotate 90" and then "End Zone" the values the loaded play stores.
    virtual void applyStoredFieldOptions() = 0;

    // --- the playbook file ---
    // PlaybookFile + ".sit", and the team's folder (with forms.sit and defense.sit).
    virtual QString playbookPath() const = 0;
    virtual QString dataFolder() const = 0;
    // The playbook's title (lblPlenk(2)).
    virtual QString playbookTitle() const = 0;
    virtual void setPlaybookTitle(const QString &title) = 0;
    // The play list Combo2(2) in its order, and the index of the play shown (its Tag).
    virtual std::vector<PlayListEntry> playList() const = 0;
    virtual int shownPlayIndex() const = 0;
    // Clears cmdSave(0)'s "skip" tag, fills Combo2(2) with `plays` and chooses entry `chosen`
    // as the user would: an unsaved step is offered for saving first.
    virtual void setPlayList(const std::vector<PlayListEntry> &plays, int chosen) = 0;
    // The view's whole-file rewrite in the order and names of Combo2(2), whatever the number of
    // plays it holds, with its messages; the lists shown follow the file.
    virtual void SavePlaybookFile() = 0;
};

// Plays the user's part while the dialog waits modally (the organizer and the formation
// selector): each showing takes the next step and runs it; a step that leaves the dialog shown
// is answered as by Cancel. Empty: the dialog waits for the real user. Tests fill it.
struct ScaleDialogScript {
    std::deque<std::function<void(frmScale &)>> steps;
};

// Who shows the formation selector: the Playbook view (New and Reset) copies the choice onto
// the field; the live worksheet only reads the chosen names.
enum class FormationUse { Playbook, Worksheet };

// The style dialog "frmScale" in its three layouts:
// - the style selector (modeless, 2730 twips wide, or as wide as its title needs): one symbol's
//   caption, line style, end, colour and thickness, the size of all player symbols, and the
//   position tools;
// - the play organizer (panelPlays, modal): renames, reorders and deletes plays and edits the
//   playbook's description; nothing reaches the team window before "Save";
// - the formation selector (panelFormation, modal): a formation and a defense from stored plays,
//   previewed, turned, and copied onto the field.
// The opener makes it and destroys it; the modal layouts are always shown by a fresh dialog.
class frmScale : public QWidget {
    Q_OBJECT
public:
    // The design size in twips; the layouts' widths.
    static constexpr int DesignWidth = 4920, DesignHeight = 5010;
    static constexpr int StyleWidth = 2730, FormationWidth = 5040;
    // The left edges of the style column's frames and of its Save and Close buttons.
    static constexpr int StyleFrameLeft = 60, StyleSaveLeft = 105, StyleCloseLeft = 1410;
    // The thickness the spin stops at.
    static constexpr int MaxThickness = 20;

    frmScale(App &app, ScaleHost &host);
    ~frmScale() override;

    // The loading of the form: the sample takes symbol 1's picture and size, the thickness spin
    // its range, the dialog its place over the field.
    void Form_Load();

    // --- the openers ---
    // The style selector for symbol s, beside the team window, without blocking it.
    void showStyleSelector(int s);
    // The play organizer over the host's play list; returns once it is closed.
    void showOrganizer();
    // The formation selector; returns once it is closed, true after "&Ok".
    bool showFormationSelector(FormationUse use);
    // After the worksheet's use: the chosen formation's and defense's names, "" for none (and
    // after Cancel).
    QString chosenFormation() const;
    QString chosenDefense() const;

    // --- the style layout ---
    Frame fraSymbols;
    // 0 and 1 help icons (1 on the formation selector), 2..9 the fill marks.
    std::array<std::unique_ptr<PictureBox>, 10> pctLineUp;
    Label lblSize;
    // The size spin: up +1, down -1, resting at 0.
    ScrollBar VScroll1;
    // The sample symbol, its picture stretched.
    PictureBox imgInfielder;
    // The index of the symbol shown.
    Label lblIndex;
    Label lblCaption;
    TextBox txtCaption;
    Frame fraPosition;
    // 0 "Reset" (its Tag holds the step offset), 1 "Prev", 2 "Next", 3 "Undo".
    std::array<std::unique_ptr<CommandButton>, 4> cmdPosition;
    Frame fraArrow;
    OptionGroup arrowGroup;
    // 0 "Direction", 1 "Block", 2 "No End".
    std::array<std::unique_ptr<OptionButton>, 3> Option3D1;
    Frame fraLine;
    OptionGroup lineGroup;
    // 0 "Solid", 1 "Dashed", 2 "Dotted", 3 "No Line".
    std::array<std::unique_ptr<OptionButton>, 4> optLine;
    Label lblThickness;
    ScrollBar VScrollThick;
    CommandButton cmdColor;
    // "Save"; its Tag is the ready flag: "Y" once the controls show the symbol's settings.
    CommandButton cmdOk;
    // "Close".
    CommandButton cmdCancel;

    // The sample line LineColor: its colour (a Long, red in the low byte), thickness in pixels,
    // style (1 solid, 2 dash, 3 dot) and whether it shows.
    int lineColor() const;
    int lineThickness() const;
    int lineStyle() const;
    bool lineShown() const;

    // --- the organizer layout ---
    Panel panelPlays;
    Label lblPlayName;
    TextBox txtPlayName;
    Label lblPlayList;
    ListBox lstPlays;
    // 0 the chosen entry's position, 1 its play number.
    std::array<std::unique_ptr<Label>, 2> lblOrder;
    Label lblIndexCaption;
    // 0 "Rename", 1 "Move Up", 2 "Move Down", 3 "Delete", 4 "Cancel", 5 "Save".
    std::array<std::unique_ptr<CommandButton>, 6> cmdPlaybook;
    Label lblDescription;
    TextBox txtPlayFileDescription;

    // --- the formation selector layout ---
    Panel panelFormation;
    Frame fraOffense;
    Frame fraDefense;
    // The lists' captions: 0 of the current playbook's list, 1 of the formations', 2 of the
    // defenses'.
    std::array<std::unique_ptr<Label>, 3> Label2;
    // 0 the current playbook's plays, 1 the formations, 2 the defenses.
    std::array<std::unique_ptr<ComboBox>, 3> cmbExistingPlays;
    // The previews: 0 the ball and the offence, 1 the defence.
    std::array<std::unique_ptr<PictureBox>, 2> Picture1;
    // The preview marks of symbols 0 to 22.
    std::array<std::unique_ptr<Label>, PlayersPerSide * 2 + 1> lblDefensePos;
    CheckBox chkRotate;
    CheckBox chkAddtoNotes;
    // 0 "&Ok" (Enter), 1 "&Cancel" (Escape), 2 "&View", never shown: the preview.
    std::array<std::unique_ptr<CommandButton>, 3> cmdOkFormation;

    // --- the style selector's handlers ---
    // Writes the controls into SymbolLineSettings row lblIndex; warns of a broken line thicker
    // than 1.
    void ApplySymbolStyle();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdColor_Click();
    void Option3D1_Click(int index);
    void optLine_Click(int index);
    void txtCaption_Change();
    void VScroll1_Change();
    void VScrollThick_Change();
    // 0 and 1 help, 2..9 the fill marks.
    void pctLineUp_Click(int index);
    void pctLineUp_MouseMove(int index);

    // --- the position tools ---
    void cmdPosition_Click(int index);
    void cmdPosition_MouseMove(int index);

    // --- the organizer's handlers ---
    void lstPlays_Click();
    void cmdPlaybook_Click(int index);

    // --- the formation selector's handlers ---
    void cmbExistingPlays_Click(int index);
    void cmbExistingPlays_DropDown(int index);
    void chkRotate_Click();
    // 0 applies the choice and closes, 1 closes, 2 shows the preview.
    void cmdOkFormation_Click(int index);

    void setVisible(bool visible) override;

protected:
    // The close box answers as "Close" or "Cancel".
    void closeEvent(QCloseEvent *event) override;

private:
    class LineSample;
    class EndSample;

    enum class Layout { Style, Organizer, Formation };

    void buildStyle();
    void buildOrganizer();
    void buildFormation();
    void showLayout(Layout layout);
    void runModal();
    void placeBesideTeamWindow();
    void setLineSample(int style, bool shown);
    int stepOffset() const;
    void setStepOffset(int offset);
    // Moves the symbol shown to where it stands in step `target`; stores nothing.
    void alignWithStep(int target);
    void resetForAllSteps();
    void organizerSave();
    // The preview ("View") or the apply ("&Ok") of the formation selector.
    void previewOrApply(bool apply);
    void showPreviewMark(int s, const SymbolPlace &place);

    App &m_app;
    ScaleHost &m_host;
    QEventLoop *m_loop = nullptr;
    LineSample *m_lineSample = nullptr;
    Layout m_layout = Layout::Style;
    FormationUse m_use = FormationUse::Playbook;
    bool m_applied = false;
    // The play list as the organizer opened.
    std::vector<PlayListEntry> m_openedPlays;
};
