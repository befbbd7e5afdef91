#pragma once

#include "planner/plandocument.h"
#include "planner/plannerhost.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/menuitem.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/ribbonbutton.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class App;
class GridView;
class PlannerCellEditor;
class PlannerTableCommands;
class QCloseEvent;
class QMenuBar;

// The planner window: one plan at a time, of three sheets with tabs, notes and grids. The plan
// lives in the controls: the grids hold the cells, the window's tag the document's path and its
// edited mark, the New button's tag the sheet-build flag, StatGrid(1)'s tag the current sheet.
// The cell editor and the Table commands work on it through PlannerHost.
class frmPlanner : public QWidget, public PlannerHost {
public:
    explicit frmPlanner(App &app);
    ~frmPlanner() override;

    static constexpr int DesignWidth = 7785, DesignHeight = 5460;

    // ---- controls
    QMenuBar *menuBar = nullptr;
    // The form's area below the menu bar, in which the controls stand.
    QWidget *formArea;
    Panel Frame3D1;
    std::array<std::unique_ptr<RibbonButton>, 8> GroupPush3D1;
    ComboBox cmbType;
    CheckBox chkHeadings;
    TextBox txtPlannerName;
    Panel panelPlanner;
    std::array<std::unique_ptr<TextBox>, 4> txtNotes;   // 1..3
    std::array<GridView *, 4> StatGrid{};                // 1..3, children of panelPlanner
    Panel panelTabs;
    std::array<std::unique_ptr<Label>, 4> lblTabs;       // 1..3
    ScrollBar HScroll1;
    Label lblStatusLine;

    // ---- menus
    std::unique_ptr<MenuItem> mnuFile, mnuNew, mnuOpenPlan, mnuSave, mnuSaveAs, mnuPrint, mnuExit;
    std::unique_ptr<MenuItem> mnuedit;
    std::array<std::unique_ptr<MenuItem>, 4> mnuCopyPaste; // 1..3
    std::unique_ptr<MenuItem> mnuTable, mnuSort, mnuSortD, mnuDeleteRow, mnuAutoNumber, mnuRatings;
    std::array<std::unique_ptr<MenuItem>, 4> mnuMove;
    std::unique_ptr<MenuItem> mnuLeague, mnuSchedule, mnuMerge, mnuWebResults;
    std::unique_ptr<MenuItem> mnuHelpMain;
    std::array<std::unique_ptr<MenuItem>, 3> mnuHelp;

    // ---- the league toolbar and the schedule options panel, over the Games sheet
    std::unique_ptr<Panel> frameScheduler;
    std::array<std::unique_ptr<RibbonButton>, 5> GroupPushSch;
    std::unique_ptr<Label> lblLastCompiledOn;
    std::array<std::unique_ptr<CheckBox>, 4> chkHtml; // 1..3: Teams, Games, Standings
    std::unique_ptr<Panel> panelSchedule;
    std::unique_ptr<OptionGroup> optNumberGamesGroup;
    std::array<std::unique_ptr<OptionButton>, 2> optNumberGames;
    std::array<std::unique_ptr<TextBox>, 4> txtSchedule;
    std::unique_ptr<TextBox> txtEmailAddress;
    std::array<std::unique_ptr<CommandButton>, 1> cmdScheduler;
    std::vector<std::unique_ptr<Label>> scheduleLabels;

    std::unique_ptr<PlannerCellEditor> editor;
    std::unique_ptr<PlannerTableCommands> table;

    // ---- the document
    // The window's tag: DocumentName, then " (edited)" while there are unsaved changes.
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    bool isEdited() const { return m_tag.right(8) == QLatin1String("(edited)"); }
    QString Caption() const { return windowTitle(); }
    // The league plan's schedule options, kept from the file so that they are written back.
    LeagueKey leagueKey;
    // The plan as the controls hold it, for the writer.
    PlanDocument documentFromControls() const;

    // ---- handlers
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // The resize rules for an outer size in twips.
    void layOutControls(int W, int H);
    void Form_Unload(int &cancel);
    void MarkPlanEdited();
    void chkHeadings_Click();
    void txtNotes_Change(int index);
    void txtPlannerName_Change();
    void GroupPush3D1_Click(int index);
    void GroupPush3D1_MouseMove(int index);
    void Frame3D1_MouseMove();
    void mnuHelp_Click(int index);
    void cmbType_Click();
    void cmbType_KeyDown(int &keyCode, int shift);
    void lblTabs_Click(int index);
    void lblTabs_MouseMove(int index);
    // Ctrl+Page Down (1) and Ctrl+Page Up (-1): the next or the previous sheet, the keys in its
    // cell editor.
    void stepTab(int step);
    // The league and draft tools.
    void GroupPushSch_Click(int index);
    void GroupPushSch_MouseMove(int index);
    void cmdScheduler_Click(int index);
    void mnuSchedule_Click();
    void optNumberGames_Click(int index);
    void txtSchedule_Change(int index);
    void lblLastCompiledOn_DblClick();
    void lblLastCompiledOn_MouseMove();
    void chkHtml_Click(int index);
    void chkHtml_MouseMove(int index);
    void txtEmailAddress_Change();
    void txtEmailAddress_MouseMove();
    void mnuRatings_Click();
    // True when the action ran to its end (the plan is then to be marked edited).
    bool GenerateSchedule();
    bool RecalculateStandings();
    void WriteLeaguePage();
    // The league toolbar and options panel from leagueKey, without marking anything.
    void showLeagueKey();
    // The tab handler's share: the toolbar only over a league's Games sheet, the panel closed.
    void showLeagueToolbar(bool gamesSheet);
    // Gives the keys to the cell editor (its list or its text box), else to the grid.
    void keysBackToTheCell();
    // Gives the keys to the schedule options' box of the chosen mode.
    void keysToTheScheduleOptions();
    // Reads a planner file of `folder` (ending in "/" or empty) into the sheets.
    void LoadPlannerFile(const QString &folder, const QString &fileName);

    // ---- PlannerHost
    App &app() override { return m_app; }
    int planTypeIndex() const override { return cmbType.ListIndex(); }
    QString currentSheetTag() const override { return m_sheetTag; }
    GridView &statGrid(int sheet) override { return *StatGrid[std::size_t(qBound(1, sheet, 3))]; }
    QWidget &sheetPanel() override { return *panelPlanner.widget(); }
    ScrollBar &hScroll() override { return HScroll1; }
    bool headingsChecked() const override { return chkHeadings.Value() == 1; }
    QString documentTag() const override { return m_tag; }
    void markPlanEdited() override { MarkPlanEdited(); }
    void setStatusLine(const QString &text) override { lblStatusLine.setCaption(text); }
    bool autoNumberChecked() const override { return mnuAutoNumber->Checked(); }
    void setAutoNumberChecked(bool on) override { mnuAutoNumber->setChecked(on); }
    bool sortAscendingChecked() const override { return mnuSort->Checked(); }
    bool sortDescendingChecked() const override { return mnuSortD->Checked(); }
    void setSortChecks(bool ascending, bool descending) override;
    void popupTableMenu(QPoint globalPos) override;
    void StatGrid_Click() override;
    void hideCellEditor() override;
    void mnuMove_Click(int index) override;
    void RecalcPlanTimes() override;
    void RenumberRows() override;
    void StatGrid_DblClick() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildLeagueControls();
    void buildMenus();
    void wireControls();
    void setCaptionText(const QString &caption);
    QString sheetBuildFlag() const;
    void setSheetBuildFlag(const QString &flag);
    QString &workFolder();
    // The folder current at launch, ending in "/".
    QString launchFolder() const;
    // An empty WorkFolder becomes the launch folder, its letter case kept.
    void fillEmptyWorkFolder();

    // The document commands; true when the plan was written.
    bool saveStep();
    bool saveAs();
    void newPlan();
    void openPlan();
    void exitPlanner();
    void printPlan();
    void showTips();
    void deleteCurrentRow();

    void rebuildCombined();
    void offerNewRatings();
    void rebuildDraft();

    std::vector<std::unique_ptr<MenuItem>> m_separators;
    App &m_app;
    QString m_tag = QStringLiteral("Untitled.pln");
    QString m_sheetTag = QStringLiteral("1");
    // Whether the last press of the Save button wrote the plan.
    bool m_lastSaveWorked = false;
    bool m_shownOnce = false;
};
