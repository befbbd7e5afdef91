#pragma once

#include <functional>
#include <memory>

class App;
class TextBox;
class frmTeamsOpen;

// What the team window's Line Up tab does: the field layouts, placing players, the side, the
// note and the tool icons. The line-up view stands above the team window, so the window
// reaches it through this interface; the view is made for each team window by the maker the
// line-up subsystem puts into the App (TeamLineupViews). Without one (some tests) the tab shows
// its field and nothing more.
class TeamLineupView {
public:
    virtual ~TeamLineupView() = default;
    // Places the position boxes and their symbols for the side shown, at the field's scale.
    virtual void lblOfense_Change() = 0;
    // Keeps the shown layout (side, note, players) and shows the one the layout bar's pointer
    // names.
    virtual void SwitchLineupLayout() = 0;
    // The position abbreviations beside the first 13 roster entries.
    virtual void ShowLineupAbbreviations() = 0;
    // Enlarges the note area over the roster list, or makes it small again.
    virtual void txtPositionNotes_DblClick() = 0;
    // The note area is enlarged over the roster list.
    virtual bool noteEnlarged() const { return false; }
    // The command of tool icon `index`.
    virtual void pctLineUp_Click(int index) = 0;
    // A press on the roster list while the field shows: the selected player is dragged.
    virtual void lstPlayers_MouseDown(int button) = 0;
    // Before the team window changes tab or closes: the print dialog goes, copy mode ends,
    // and the shown layout's side and note are written to the notes file (its players go into
    // FieldLineups through the window's own store).
    virtual void leaveLayout() = 0;
    // Before the team closes: as leaving the tab, but the field stays as it shows, so that a
    // close given up at its save question leaves the tab as it was.
    virtual void keepLayout() = 0;
    // Before the team closes, whatever the tab: the print dialog goes (a card run leaves it
    // loaded), so that the next team's loads afresh with that team's opponents.
    virtual void closePrintDialog() = 0;
    // Before the team is saved: the shown layout's side and note written, nothing else touched.
    virtual void keepShownNote() = 0;
    // Entering the Line Up tab applies the last choice of symbols again (tool icon 4 or 5).
    virtual void reapplySymbolChoice() = 0;
    // Entering the Playbook tab with the symbols off: they show for the plays, while the icons
    // keep the Line Up tab's choice, which that tab applies again on its return.
    virtual void showSymbolsForPlaybook() = 0;
    // The tab now shown (1 Roster, 2 Line Up, 3 Playbook): the icons of the field tabs show
    // only there.
    virtual void tabShown(int index) = 0;
    // The ribbon's Print on the Line Up tab frames tool icon 0 (its border) while it presses it.
    virtual void framePrintIcon() = 0;
    // The pointer over the field picture lowers the raised borders of tool icons 0 to 10.
    virtual void lowerFieldToolIcons() = 0;
    // A press on the playbook's field icon `index` while the playbook panel is hidden: the
    // line-up box of that index is pressed (a drag of its player begins).
    virtual void fieldIconPressed(int index, int button) = 0;
    // A play animation is running (the disabled Animate icon shows in its place).
    virtual bool animationRunning() const = 0;
    // The window's resize: the tool icons along its bottom, the bench picture over the bench.
    virtual void placeToolIcons(int windowHeightTwips) = 0;
    // The layout's notes box, which takes the team window's text-box font with the others.
    virtual TextBox *notesBox() { return nullptr; }
};

// The maker of the team window's line-up view; empty while the line-ups are not installed.
struct TeamLineupViews {
    std::function<std::unique_ptr<TeamLineupView>(App &, frmTeamsOpen &)> make;
};
