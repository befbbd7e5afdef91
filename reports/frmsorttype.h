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
#include "platform/textbox.h"
#include "reports/reportoptions.h"
#include "stats/stathead.h"

#include <QDialog>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class App;
class QEventLoop;
class QScrollArea;
class frmSorttype;

// Plays the user's part while the stat filter waits modally (tests fill it): each showing
// takes the next step, and a step that leaves the dialog shown counts as its close box.
struct StatFilterScript {
    std::deque<std::function<void(frmSorttype &)>> steps;
};

// The stat filter dialog: report kinds and options, the per-stat ticks on four stat tabs,
// the game types, home or away, a date window, and ten named reports whose options live in
// their own files in the launch folder (names in reports.dat).
//
// The App's ReportOptions record is what the compiler reads. Loading the dialog reads the
// options file of the first report into the controls and the record; showing it loads the
// controls from the record first (other windows change options in the record while the
// dialog is hidden); every close, by OK, Cancel or the close box, stores the controls into the
// record. Unloading stores the shown report's options and the names.
class frmSorttype : public QDialog {
    Q_OBJECT
public:
    // The dialog's size, in twips.
    static constexpr int FormWidth = 12300, FormHeight = 9000;
    // The holders of the ticked and unticked pictures among imgOptStats.
    static constexpr int TickedPictureIndex = 1000, UntickedPictureIndex = 1001;

    // Builds the dialog and runs Form_Load.
    explicit frmSorttype(App &app);
    ~frmSorttype() override;

    // Tabs: the labels, their pictures (6 the inactive and 7 the active picture, hidden) and
    // their pages.
    std::array<std::unique_ptr<PictureBox>, 8> Image1;
    std::array<std::unique_ptr<Label>, 5> lblTabs;
    std::array<std::unique_ptr<Panel>, 5> Options;

    // Report tab.
    std::array<std::unique_ptr<CheckBox>, ReportOptions::FlagCount> chkStats;
    Label lblStatOptions; // "Stat Options"; its tag is the list position of the report last chosen
    std::array<std::unique_ptr<CheckBox>, 2> chkFrom;
    std::array<std::unique_ptr<TextBox>, 2> txtDate;
    Label lblReports; // "Select Report"; its tag is "y" while a typed name waits to be confirmed
    ComboBox cmbReports; // the ten named reports; its tag names the shown report's options file
    Label lblGrid1;      // hidden: the stat viewer's name column width

    // Stat tabs: one tick picture per stat code (box 0 standing for code 199), the group
    // headings (2 and 4 switch rushing and receiving yards between "Yards +" and "Yards -"),
    // each box's caption, the team's user stat names as the captions of their boxes.
    std::map<int, std::unique_ptr<PictureBox>> imgOptStats;
    std::map<int, std::unique_ptr<Label>> lblOptStats;
    std::map<int, std::unique_ptr<Label>> lblOptNames;
    std::array<std::unique_ptr<Label>, 21> lblUserDef;
    Label lblInnings;
    TextBox txtInnings; // the kicked extra point's points, shown only
    Frame fraAssisted;
    OptionGroup assistedGroup;
    std::array<std::unique_ptr<OptionButton>, 2> optAssisted; // "1/2", "1"

    // Beside the tabs.
    Label lblGameTypes;
    ListBox lstSortNames; // "ALL" and the team's game types, several selectable
    TextBox txtSort;      // the chosen types; its tag is the dialog's result, "Ok" or "cancel"
    std::array<std::unique_ptr<CheckBox>, 2> chkHome; // "Home", "Away"
    CommandButton cmdOk;
    CommandButton cmdCancel;
    CommandButton cmdAll;  // "C&lear"
    CommandButton cmdHelp; // "&Stat Order"
    PictureBox imgGlintwise;
    Label lblStatusLine;

    // The dialog's tag: "" while the next compile must show the dialog, "Y" once shown.
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // The per-stat ticks as the dialog holds them: "-1" ticked, "0" or "" not.
    const StatPickTexts &StatPick() const { return m_statPick; }
    // Whether the picture of box n is the ticked one.
    bool boxTicked(int n) const;
    // The tab shown, 0 to 4.
    int shownTab() const { return m_tab; }

    // The controls from the App's record, and the record from the controls.
    void loadFromRecord();
    void storeToRecord();

    void Form_Load();
    // Each time the dialog comes up: the kicked extra point, the game types, the user stat names.
    void Form_Activate();
    // Stores the shown report's options and the ten names.
    void Form_Unload();

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdAll_Click();
    void cmdHelp_Click();
    void lstSortNames_Click();
    void lstSortNames_DblClick();
    void lstSortNames_KeyPress(int &keyAscii);
    void chkStats_Click(int index);
    void imgOptStats_Click(int index);
    void lblOptStats_Click(int index);
    void lblTabs_Click(int index);
    // Ctrl+Tab and Ctrl+PgDn show the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the one before,
    // the focus on the shown tab's first box.
    void stepTab(int step);
    void chkFrom_Click(int index);
    void txtInnings_Change();
    void imgGlintwise_Click();
    void cmbReports_Click();
    void cmbReports_Change();
    void cmbReports_GotFocus();
    void cmbReports_LostFocus();
    void cmbReports_KeyPress(int &keyAscii);

    // The shown report's options file into the controls, and the controls into it.
    void LoadReportOptions();
    void SaveReportOptions();

    // Shows the dialog modally; returns once it is hidden.
    void showModal();

protected:
    void setVisible(bool visible) override;
    // The close box answers as Cancel.
    void closeEvent(QCloseEvent *event) override;
    // Escape answers as Cancel.
    void reject() override;

private:
    void setReportTabOrder();
    void buildTabs();
    void buildReportTab();
    void buildStatTabs();
    void buildSideControls();
    void wireControls();
    void hover(const QString &text);
    void showPick(int box);
    Label *boxCaptionLabel(int box) const;
    // The box's stat description on the status line (with hover help on).
    void describeBox(int box);
    void showYards(int heading, bool plus);
    // Ends a showing with the result, the controls stored into the record.
    void finish(const QString &result);
    ReportOptions optionsFromControls() const;
    void controlsFromOptions(const ReportOptions &options);
    QString launchFolder() const;

    App &m_app;
    QEventLoop *m_loop = nullptr;
    // Set while the face scrolls inside a dialog cut to a small screen.
    QScrollArea *m_scroll = nullptr;
    QString m_tag;
    StatPickTexts m_statPick;
    StatHead m_headings;
    int m_tab = 0;
    bool m_syncing = false;
};

// The App's report options after the stat filter has loaded (reading the first report's
// options file on its first use). Windows that change options before a compile take the
// record through this, as any use of the dialog's controls loaded it first.
ReportOptions &StatFilterOptions(App &app);

// Shows the stat filter modally with the caption, its controls loaded from the App's record;
// returns "cancel" when cancelled (also by the close box), "Ok" otherwise.
QString ShowStatFilter(App &app, const QString &caption);
// When the named report chosen in the loaded dialog is "Player Analyzer", chooses the first
// named report instead (its options are loaded as a click on the list would).
void LeavePlayerAnalyzer(App &app);
// Hides the dialog when it is loaded; its options stay in the record.
void HideStatFilter(App &app);
// Writes the dialog's status line when it is loaded.
void SetStatFilterStatusLine(App &app, const QString &text);
// Unloads the dialog when it is loaded: the shown report's options and the names are stored,
// and the next use loads it afresh (the next compile shows it again).
void UnloadStatFilter(App &app);
