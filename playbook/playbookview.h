#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "playbook/playbookstate.h"
#include "team/teamplaybookview.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class App;
class frmTeamsOpen;
struct PlaybookShown;
struct PlayStepSave;
struct StepShift;

// The drag-over notices' states.
namespace PlayDragState {
enum : int { Enter = 0, Leave = 1, Over = 2 };
}

// The team window's Playbook tab: the file-kind, play and step lists, the editor's eight
// buttons, the notes, the counts and options, the speed bar, and the playbook symbols on the
// field. Made for each team window (installPlaybookSubsystem); its controls lie on the team
// window's playbook panel and field. Handlers are public, so that tests run them as the user's
// actions do; a Qt drag of a symbol ends in the same drop handlers.
//
// The Parts built elsewhere reach in through the hooks below; an empty hook does nothing.
class PlaybookView : public QObject, public TeamPlaybookView {
    Q_OBJECT
public:
    PlaybookView(App &app, frmTeamsOpen &window);
    ~PlaybookView() override;

    // --- TeamPlaybookView ---
    void LoadPlaybookFile() override;
    void ShowPlaySymbols(int kind) override;
    void Combo2_Click(int index) override;
    void showStepAgain() override;
    void stepCopyCancelled() override;
    void cmdSave_Click(int index) override;
    void lblPlenk_DblClick(int index) override;
    void leavePlaybook() override;
    void teamWindowClosing() override;
    QString fieldPictureName() const override;
    TextBox *notesBox() override { return txtSituations.get(); }
    PictureBox *playSymbol(int s) override;
    void MarkFieldPosition(int symbol) override;
    int stepCount() const override;
    int shownStep() const override;
    // Moves the step list as the program's own selections do: nothing is asked and nothing is
    // loaded (the caller loads the step with loadStep).
    void selectStep(int index) override;
    int selectedPlayNumber() const override;
    QString playListText() const override;
    bool noPlays() const override;
    void setLoadedTags(int stepIndex) override;
    bool shownStepStored() const override;
    bool playDirty() const override;
    bool hasStepToStore() const override;
    // Drops the "SAVE" mark of a field that has no play step to be stored in.
    void dropMarkWithoutStep();
    bool saveLoadedStep() override;
    bool loadStep(int playNumber, int stepIndex) override;
    int speed() const override;
    QString animationKey() const override;
    void setAnimationKey(const QString &key) override;
    void focusSpeedBar() override;
    bool mirror() const override;
    void setMirror(bool on) override;
    void clearEditorMarker() override;
    bool linesOneStepAtATime() const override;
    void redrawLines() override;
    void showOrganizer() override;
    void printPlaySheets() override;
    // The tab as the play sheets read it: the play list, the play and step shown, the field.
    PlaybookShown shownForPrinting() const;

    // --- hooks for the Parts built elsewhere ---
    // The formation selector (frmScale's formation panel), shown modally by Reset and New; it
    // places what the user chose on the field.
    std::function<void()> showFormationSelector;
    // The style selector, opened on symbol s by a double click (s already marked), and whether
    // it is shown (then a press on a symbol loads that symbol into it).
    std::function<void(int symbol)> showStyleSelector;
    std::function<bool()> styleSelectorShown;
    // Closes the style selector: the tab is left, or a playbook file command runs.
    std::function<void()> closeStyleSelector;
    // The Lines button (cmdSave(2)): the lines display, which reads the button's caption
    // ("Lines" off, "Off" on, "Off " redraw) and sets it.
    std::function<void()> linesPressed;
    // Options 1 to 4 ("End Zone", "Auto Update", "Show Defensive Lines", "Rotate 90") changed
    // value, by the user or by a load; "Defense On" and the mirror box are handled here.
    std::function<void(int index)> optionChanged;
    // The play organizer (frmScale's play panel) over the play list, modally.
    std::function<void()> showPlayOrganizer;
    // The self-running demonstration (a double click on the logo), and its end when the tab is
    // left.
    std::function<void()> runDemonstration;
    std::function<void()> stopDemonstration;
    // A double click on the playbook's title (lblPlenk(2)).
    std::function<void()> editTitle;

    // --- the controls (arrays hold only the indexes the tab has) ---
    // The symbols: 0 the ball, 1..11 offence, 12..22 defence, 23..32 cones, 35 the hidden
    // crosshair picture, 100 and 101 the hidden pictures of a marked defender and attacker.
    std::array<std::unique_ptr<PictureBox>, 102> imgInfielder;
    std::unique_ptr<ComboBox> cmbSelector;
    // 2 the play list, 0 the step list.
    std::array<std::unique_ptr<ComboBox>, 3> Combo2;
    std::array<std::unique_ptr<CommandButton>, 8> cmdSave;
    std::unique_ptr<Label> lblSteps, lblNotes, lblPlayCaption, lblStepCaption, lblStepsOf;
    // The playbook file's title on the field (lblPlenk(2); 0 and 1 are the team window's logo).
    std::unique_ptr<Label> lblPlenk2;
    std::unique_ptr<TextBox> txtSituations;
    // 3 lies on panelLineControl.
    std::array<std::unique_ptr<CheckBox>, 6> chkQuiz;
    // 0 players per side, 1 cones.
    std::array<std::unique_ptr<ComboBox>, 2> cmbNumber;
    std::unique_ptr<ScrollBar> HScroll1;
    std::unique_ptr<Label> lblFaster, lblSlower;
    // Label2(14): "Animate", or "Mirror" while the mirror box is ticked.
    std::unique_ptr<Label> lblAnimate;
    std::unique_ptr<Panel> panelLineControl;
    OptionGroup lineModes;
    std::array<std::unique_ptr<OptionButton>, 2> optLines;
    // The drag readouts, X and Y.
    std::array<std::unique_ptr<Label>, 2> lblxy;

    // --- selection (lists, file kind, notes, speed bar) ---
    // The user chose an entry of list `index` (by mouse or keys): an unsaved step is offered
    // for saving first, then Combo2_Click runs; Cancel puts the list back.
    void Combo2_UserClick(int index);
    void Combo2_DropDown(int index);
    void Combo2_KeyDown(int index, int &keyCode, int shift);
    void Combo2_LostFocus(int index);
    void cmbSelector_Click();
    void txtSituations_Change();
    void txtSituations_GotFocus();
    void txtSituations_KeyPress(int &keyAscii);
    void HScroll1_KeyDown(int &keyCode, int shift);
    void cmdSave_MouseMove(int index);
    // Stores the unsaved step under the play and step last loaded.
    void SavePendingStep();
    // The rewrite of the whole file in the play list's order (when the list holds more than
    // one play); false when it was given up.
    bool SavePlaybookFile();
    // The line controls' close box: hides the panel, the lines stay.
    void Image6_Click();
    void chkQuiz_Click(int index);

    // --- placing symbols ---
    void imgInfielder_MouseDown(int index, int button, int x, int y);
    // Over symbol `index` (x, y relative to it); `symbolDragged` false for anything else.
    void imgInfielder_DragOver(int index, bool symbolDragged, int x, int y, int state);
    void Image1_DragOver(int x, int y);
    void lblxy_DragOver();
    void imgInfielder_DragDrop(int index, bool symbolDragged, int x, int y);
    void Image1_DragDrop(bool symbolDragged, int x, int y);
    void lblPlenk_DragDrop(int index, bool symbolDragged, int x, int y);
    void imgInfielder_MouseUp(int index);
    void Image1_MouseDown(int button);
    void imgInfielder_MouseMove(int index);
    void imgInfielder_DblClick(int index);
    void cmbNumber_Click(int index);

    // --- state read from the controls ---
    QString playbookFile() const;
    // PlaybookFile + ".sit", a bare name in the launch folder.
    QString playbookPath() const;
    QString title() const { return lblPlenk2->Caption(); }
    int highestPlayNumber() const { return m_highestPlayNumber; }
    bool stepFound() const { return m_stepFound; }
    // The animate icon's tag back to "": the next animation runs whatever the last load found.
    void clearStepNotFound() { m_stepFound = true; }
    // The symbol being dragged (kept after the drop) and the grip inside it, in twips.
    int dragSymbol() const { return m_dragSymbol; }
    // The play's settings as the controls show them.
    PlaySettings shownSettings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // While one lives, the lists' selections are the program's own: they never ask.
    class CodeSelection;
    void buildControls();
    void wire();
    void setDirty(bool on);
    bool skipping() const;
    bool animationRunning() const;
    bool autoHelp() const;
    void setStatus(const QString &text);
    void setCaption(const QString &caption);
    QString launchFolder() const;
    // Asks the unsaved-changes question of the buttons and the open lists; false on Cancel.
    bool settlePendingStep();
    // Selects step `index`, loading it even when it is the step selected already.
    void reselectStep(int index);
    void putBackLists();
    void refuseWithoutPlay();
    bool playSelected() const;
    void noPlaysFound();
    // Offers to make the missing playbook file; false when it was not made.
    bool createMissingPlaybook();
    // The kind list, the panel's caption and the playbook name as the file's name says.
    void showFileKind(const QString &file);
    void loadShownStep();
    bool loadIntoControls(const QString &file, int playNumber, int stepIndex);
    void moveSymbolsToPlaces();
    SymbolPlaceTable fieldPlaces() const;
    // Insert's and Delete's request: the play shown, its steps and the field as it stands.
    StepShift shownStepShift(int shownStep) const;
    PlayStepSave stepSave(int stepIndex) const;
    void writeSettings(const PlaySettings &settings);
    void showSymbols();
    void hideReadouts();
    void setReadouts(float x, float y);
    void centerDragged(double left, double top);
    void enableAfterDrop();
    void savePress();
    void resetPress();
    void newPress();
    void addPress();
    void insertPress();
    void deletePress();
    void playersPress();
    void startQtDrag(int symbol);

    App &m_app;
    frmTeamsOpen &m_window;
    int m_codeSelecting = 0;
    int m_highestPlayNumber = 0;
    // The playbook file whose plays the lists show (without ".sit"); empty before the first.
    QString m_shownFile;
    bool m_stepFound = true;
    bool m_leftTab = true;   // the tab was left: the symbols are hidden until it is shown again
    bool m_notesOnlyShown = false; // a step was chosen under the copy prompt: its notes, another's places
    // The field scale the symbols were last placed at, and the step's loaded places as the tab
    // was left (the tab's entry clears them): an unsaved step is shown again from both.
    float m_placedScaleX = 0, m_placedScaleY = 0;
    std::vector<std::array<float, 3>> m_placesAtLeave;
    int m_dragSymbol = 0;
    QPoint m_dragOffset;     // twips
    int m_pressSymbol = -1;  // a press that may become a Qt drag
    QPoint m_pressPoint;
    bool m_dropped = false;
};

// Puts the playbook view's maker into the App: every team window made from then on has its
// Playbook tab.
// What the playbook subsystem puts on each team window: the whole tab, or the view alone with
// its hooks empty (tests of one area install that area themselves).
enum class PlaybookParts { All, ViewOnly };
void installPlaybookSubsystem(App &app, PlaybookParts parts = PlaybookParts::All);
