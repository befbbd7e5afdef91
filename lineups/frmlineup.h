#pragma once

#include "lineups/lineupsettingsfiles.h"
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

#include <QList>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class SplitSample;
class frmLineup;

// Plays the user's part while the line-up dialog waits modally: each showing takes the next
// step and runs it; a step that leaves the dialog shown is answered as by Cancel. Empty: the
// dialog waits for the real user. Tests fill it.
struct LineupDialogScript {
    std::deque<std::function<void(frmLineup &)>> steps;
};

// The line-up printing dialog "Line Ups": what the team window's line-up icon prints. The
// Cards tab chooses a standard or multi line-up card, the Diagrams tab the field layouts and
// how many go on a page, the Scorebook tab designs a blank scorebook page, which its Print
// button prints at once. Opponent, date and the Create and Cancel buttons are common to all.
//
// The caller shows it modally and reads answer() and the choices afterwards: "cancel", "0"
// (cards) or "1" (diagrams). It stays loaded, hidden, with its choices, until
// UnloadLineupDialog; the close box answers "cancel" and unloads it (the window is deleted once
// the event loop runs again, so get it anew through the App after that).
class frmLineup : public QWidget {
    Q_OBJECT
public:
    // The window's inner size, in twips.
    static constexpr int DialogWidth = 7425, DialogHeight = 5610;
    static constexpr int LayoutChoices = 9;

    explicit frmLineup(App &app);
    ~frmLineup() override;

    // The set-up: placed over the main window, today's date, the printer's fonts, the Cards
    // tab, the opponent list and the two settings files.
    void Form_Load();
    // Writes both settings files; a failure is told once. Runs once, however the dialog goes.
    void Form_Unload();
    // Shows the dialog modally; returns once it is hidden.
    void showModal();

    // --- what the print command reads ---
    // cmdOk(0)'s tag: "cancel", "0" Cards, "1" Diagrams, "2" after a scorebook print.
    QString answer() const { return cmdOk[0]->Tag(); }
    // The Cards and Diagrams tabs' choices, as lineup.inf keeps them.
    LineupPrintOptions printOptions() const;
    // The Scorebook tab, as sbook.inf keeps it.
    ScorebookDesign scorebookDesign() const;
    // The numeric values of the selected entries of lstLineup, in list order (layout numbers
    // while optTeam(0) is chosen).
    QList<int> chosenLayouts() const;
    QString opponent() const { return cmbOpponents.Text(); }
    QString date() const { return txtDate.Text(); }
    QString copies() const { return txtCopies.Text(); }
    bool printHeading() const { return chkOutline[2]->Value() == CheckBox::Checked; }
    bool printNotes() const { return chkOutline[3]->Value() == CheckBox::Checked; }
    // The visible tab, 0 to 2.
    int shownTab() const;
    // Sample line k: 0 to 2 the vertical lines Line1(k), 3 to 5 the horizontal ones Line2(k - 3).
    bool sampleLineShown(int k) const;

    // --- common strip ---
    // 0 Create/Print (Enter), 1 Cancel (Esc).
    std::array<std::unique_ptr<CommandButton>, 2> cmdOk;
    Label Label1;
    ComboBox cmbOpponents;
    Label Label3;
    TextBox txtDate;
    // The date spinner: up one day, down one day.
    ScrollBar VScroll1;
    Label lblDate;
    // Title and subtitle of the chosen tab.
    std::array<std::unique_ptr<Label>, 2> lblLineup;
    // The tab strip: tab pictures 0 to 2, and the looks of a chosen tab (6) and of the others (7).
    Panel Panel3D6;
    std::array<std::unique_ptr<PictureBox>, 8> Image1;
    std::array<std::unique_ptr<Label>, 3> lblTabs;
    // The tabs' panels, all at one place; one is visible.
    std::array<std::unique_ptr<Panel>, 3> Options;
    Label lblStatusLine;

    // --- Cards ---
    Frame fraCardType;
    OptionGroup lineupGroup;
    // 0 "Standard Lineup Card", 1 "Multi Lineup Card".
    std::array<std::unique_ptr<OptionButton>, 2> optLineup;
    // The multi card's layout count; usable only while the multi card is chosen.
    TextBox txtInnings;
    ScrollBar VScroll2;
    Frame fraCardOptions;
    CheckBox chkNotes, chkNumber, chkSubs;

    // --- Diagrams ---
    Frame fraNumberUp;
    OptionGroup numberUpGroup;
    // "1x1" to "3x3"; the tag of optNumberUp(0) is the chosen index.
    std::array<std::unique_ptr<OptionButton>, LayoutChoices> optNumberUp;
    Label Label2;
    std::array<std::unique_ptr<Label>, 1> Label4;
    ListBox lstLineup;
    // 0 "Clear", 1 "1-2", 2 "1-4", 3 "All", 4 "Printer Setup", 5 "Print Setup" (Scorebook).
    std::array<std::unique_ptr<CommandButton>, 6> cmdClear;
    Label Label5;
    TextBox txtCopies;
    // Never shown: what lstLineup lists, 0 the layout numbers, 1 the players.
    Frame fraDiagramType;
    OptionGroup teamGroup;
    std::array<std::unique_ptr<OptionButton>, 2> optTeam;
    // 0 "Show Field Lines", 1 "Print from Top to Bottom", 2 "Print Heading", 3 "Print Notes".
    std::array<std::unique_ptr<CheckBox>, 4> chkOutline;
    // The colour printer icon, which only explains.
    PictureBox Image2;
    Label Label11;
    // Help icons: 3 on the Diagrams tab, 4 on the Scorebook tab.
    std::array<std::unique_ptr<PictureBox>, 5> imgCalculate;

    // --- Scorebook ---
    Frame fraPlayers, fraSideSummary, fraCellStyle, fraTopHeader, fraBottomSummary, fraIndent, fraScoreOptions;
    // 0 No, 1 Players, 2 Pos, then the side summary columns.
    std::array<std::unique_ptr<TextBox>, ScorebookColumns> txtHeading;
    std::array<std::unique_ptr<CheckBox>, ScorebookColumns> chkOn;
    // Batters, sub lines, names to fill in, innings, top and left indent.
    std::array<std::unique_ptr<TextBox>, ScorebookNumbers> txtOptions;
    std::array<std::unique_ptr<ScrollBar>, 4> VScroll6;
    // 0 "Select", 1 "Auto Fill Player Names", 2 "Innings", 3 "Batters", 4 "Sub Lines", 5 "Font",
    // 6 "Copies", 7 "Top", 8 "Left".
    std::array<std::unique_ptr<Label>, 9> Label9;
    std::array<std::unique_ptr<CheckBox>, ScorebookOptions> chkOptions;
    std::array<std::unique_ptr<TextBox>, ScorebookHitLabels> txtHits;
    std::array<std::unique_ptr<CheckBox>, ScorebookHitLabels> chkHits;
    // Shows the chosen cell style; its tag is the style "0" to "3".
    CommandButton cmdPicture;
    // Hidden: the pictures of the four cell styles.
    std::array<std::unique_ptr<PictureBox>, ScorebookCellStyles> Image3;
    TextBox txtHeader;
    std::array<std::unique_ptr<TextBox>, ScorebookSummaries> txtSummary;
    TextBox txtCopiesScore;
    ScrollBar VScroll7;
    ComboBox cmbFonts;

    // --- handlers ---
    void lblTabs_Click(int index);
    void Image1_Click(int index) { lblTabs_Click(index); }
    void cmdOk_Click(int index);
    void cmdClear_Click(int index);
    void optTeam_Click(int index);
    void optLineup_Click();
    void optNumberUp_Click(int index);
    void cmdPicture_Click();
    void cmbFonts_Click();
    void Image2_Click();
    void imgCalculate_Click(int index);
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll6_Change(int index);
    void VScroll7_Change();

    void setVisible(bool visible) override;

protected:
    // The close box answers "cancel" and unloads the dialog.
    void closeEvent(QCloseEvent *event) override;

private:

    static std::array<std::unique_ptr<Panel>, 3> makePages(QWidget *parent);
    QWidget *page(int tab) const { return Options[size_t(tab)]->widget(); }
    void buildCommon();
    void buildCards();
    void buildDiagrams();
    void buildScorebook();
    void connectHints();
    void placeOverMainWindow();
    void fillFonts();
    void readOpponents();
    void applyPrintOptions(const LineupPrintOptions &options);
    void applyScorebookDesign(const ScorebookDesign &design);
    void showCellStyle(int style);
    void stepDate(int direction);
    // One arrow of a number spinner: the box's number plus `step`, not below `floor` on the
    // way down (no floor when `floor` is null).
    static void stepNumber(TextBox &box, int step, const double *floor);
    void printScorebook();
    void printerSetup();

    App &m_app;
    QEventLoop *m_loop = nullptr;
    SplitSample *m_sample = nullptr;
    bool m_unloaded = false;
};

// Unloads the dialog when it is loaded: Form_Unload, then the window is destroyed.
void UnloadLineupDialog(App &app);
