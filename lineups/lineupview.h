#pragma once

#include "lineups/lineuppositions.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "team/teamlineupview.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class App;
class frmLineup;
class frmTeamsOpen;
class TeamPlaybookView;
struct LineupFieldView;
struct FileStatus;
struct LineupNotesRead;
struct TeamState;

// What is being dragged over the Line Up tab's field.
struct LineupDragSource {
    enum Kind { None, Roster, Box, PlaySymbol };
    Kind kind = None;
    int index = -1; // the box dragged (Box), the playbook symbol (PlaySymbol)

    static LineupDragSource roster() { return {Roster, -1}; }
    static LineupDragSource box(int i) { return {Box, i}; }
};

// The drag-over notices' states.
namespace DragState {
enum : int { Enter = 0, Leave = 1, Over = 2 };
}

// The team window's Line Up tab: ten field layouts of 17 positions with a side and a note
// each, the layout bar, copy mode, placing players by drag and drop, and the tool icons. Made
// for each team window (installLineupSubsystem); its controls lie on the team window's panels.
// Handlers are public, so that tests run them as the user's actions do; a Qt drag ends in the
// same drop handlers.
class LineupView : public QObject, public TeamLineupView {
    Q_OBJECT
public:
    LineupView(App &app, frmTeamsOpen &window);
    ~LineupView() override;

    // --- TeamLineupView ---
    void lblOfense_Change() override;
    void SwitchLineupLayout() override;
    void ShowLineupAbbreviations() override;
    void txtPositionNotes_DblClick() override;
    void pctLineUp_Click(int index) override;
    void lstPlayers_MouseDown(int button) override;
    void leaveLayout() override;
    void keepLayout() override;
    void closePrintDialog() override;
    void keepShownNote() override { writeShownNote(true); }

    // --- the controls ---
    // The layout bar: ten numbered cells of 270 twips; the highlight box over the cell of the
    // layout shown holds the team window's lblSelectedInning. The bar's last pointer X is the
    // tag of the field picture Image1 (LayoutPointerX), its Y the highlight's tag.
    std::unique_ptr<PictureBox> pctInningBar, pctInnings;
    std::unique_ptr<TextBox> txtPositionNotes;
    // 0 a down arrow (enlarge), 1 an up arrow (make small); one is shown.
    std::array<std::unique_ptr<PictureBox>, 2> imgEnlargeNote;
    std::unique_ptr<Label> Label9;
    // The symbol beside each position box: shown (tag "-1") exactly when its box holds text.
    std::array<std::unique_ptr<PictureBox>, LineupPositions> imgSymbol;
    // The tool icons; those of the playbook panel (6 to 10, 14 to 17) come with the playbook.
    std::array<std::unique_ptr<PictureBox>, 18> pctLineUp;

    QString LayoutPointerX() const;
    QString LayoutPointerY() const;
    // Selecting layout n as the printers do: the pointer set over its cell, then the bar's click.
    void selectLayout(int layout);
    int shownLayout() const;
    bool copyMode() const;

    // --- the layout bar, the side, copy mode and the note ---
    void pctInningBar_MouseMove(int x, int y);
    void pctInningBar_Click();
    void lblOfense_Click();
    void CopyLayout_Click();
    void imgEnlargeNote_Click(int index);
    void lblSelectedInning_MouseMove();
    void lblOfense_MouseMove();
    void imgEnlargeNote_MouseMove();
    void txtPositionNotes_MouseMove();

    // --- placing players ---
    // A press on box i: the roster selection cleared, the right button pops up the Line Up
    // menu, then the drag state (all symbols shown, every box framed).
    void lblFieldPosition_MouseDown(int index, int button);
    void lblFieldPosition_DragOver(int index, const LineupDragSource &source, int state);
    void lblFieldPosition_DragDrop(int index, const LineupDragSource &source);
    // Places the player selected in the roster list on box i.
    void lblFieldPosition_Click(int index);
    void lblFieldPosition_DblClick(int index);
    void lblFieldPosition_MouseMove();
    void imgSymbol_DblClick(int index);
    void lblBench_DragOver(const LineupDragSource &source, int state);
    void lblBench_DragDrop(const LineupDragSource &source);
    void lblBench_MouseMove();
    // A drag that ends on the field outside any box, the bench or an icon.
    void Image1_DragDrop(const LineupDragSource &source);
    // The position names of the side into the boxes, every Tag cleared.
    void ResetPositionCaptions();
    // Tool icon 2: clears the boxes, or when they are all blank puts the names back.
    void clearOrResetPositions();

    // --- the tool icons ---
    void pctLineUp_MouseMove(int index);
    void Picture1_MouseMove();
    void reapplySymbolChoice() override;
    void showSymbolsForPlaybook() override;

    // The icon tips' texts (an icon without one gives "").
    static QString toolIconTip(int index);
    static QString lineupTipsText();
    static QString playbookTipsText();

    void placeToolIcons(int windowHeightTwips) override;
    TextBox *notesBox() override { return txtPositionNotes.get(); }
    bool noteEnlarged() const override { return txtPositionNotes->Height() >= 700; }
    void tabShown(int index) override;
    void framePrintIcon() override { pctLineUp[0]->setBorderStyle(1); }
    void fieldIconPressed(int index, int button) override;
    void lowerFieldToolIcons() override;

    // Icons 8 to 10 (the whole play), 14 (a step forward) and 15 (a step back): the play shown
    // animated on the field. A second animation is refused while one runs.
    void AnimatePlay(int index);
    bool animationRunning() const override { return m_animating; }
    // Milliseconds of one frame of the animation, on the App's clock.
    static constexpr int AnimationFrameMs = 5;
    static constexpr int MaxPlaySymbol = 32;

    // Tool icon 0: the line-up printing dialog, then the cards or diagrams it asks for.
    void runLineupPrinting();
    // The common end of that command: progress box hidden, icon 0 back, the dialog unloaded.
    void showPrintIcon();
    void endLineupPrintRun();
    // Layout n as stored (players, and the side and note `notes` read) on the field as the tab
    // would show it.
    LineupFieldView storedFieldView(const LineupNotesRead &notes, int layout);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void printLineupDiagrams(frmLineup &dialog);
    void finishAnimation();
    void showStepAsStored(TeamPlaybookView &playbook);
    void showPlaySymbols(int first, int last, bool shown);
    void runLineupCards(frmLineup &dialog);
    void buildControls();
    void wire();
    // Box i's caption changed: its symbol follows (shown exactly when there is text).
    void setBoxCaption(int index, const QString &caption);
    // The boxes and their symbols at their places for the side shown, by the boxes' widths.
    void placeBoxes();
    void setSymbolShown(int index, bool shown);
    void showDragState();
    void endDragState();
    void hideBlankSymbols();
    void startQtDrag(QWidget *from, const LineupDragSource &source);
    bool autoHelp() const;
    void setStatus(const QString &text);
    QString notesPath();
    void writeShownNote(bool reportFailure);
    void reportNotesFailure(const QString &what);
    void reportNoteNotSaved(int layout, const FileStatus &status);
    LineupSide tipSide() const;

    App &m_app;
    frmTeamsOpen &m_window;
    TeamState &m_team;
    LineupDragSource m_drag;       // the drag under way (None outside one)
    bool m_dropped = false;        // the drag under way ended on a target
    QWidget *m_pressWidget = nullptr;
    LineupDragSource m_pressSource;
    QPoint m_pressPoint;
    // The playbook's field icons 0 to 16 also take the line-up's drops (watched once they exist).
    bool m_watchingFieldIcons = false;
    void watchFieldIcons();
    bool m_notesFailureTold = false; // one report of an unusable notes file per team window
    // The roster controls the enlarged note box hid, shown again when it is made small.
    std::array<bool, 4> m_hiddenByNote{};
    // Which of the symbol icons 4 and 5 was left shown (symbols on: icon 4).
    bool m_symbolsOn = false;
    bool m_animating = false;
    bool m_stopAnimation = false; // the tab was left or the team is closing
};

// Puts the line-up view's maker into the App: every team window made from then on has its Line
// Up tab.
void installLineupSubsystem(App &app);
