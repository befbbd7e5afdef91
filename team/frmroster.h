#pragma once

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmRoster;
class PrintSurface;

// Plays the user's part while the dialog waits modally (tests fill it); each showing takes
// the next step, and a step that leaves the dialog shown counts as its close box.
struct RosterScript {
    std::deque<std::function<void(frmRoster &)>> steps;
};

// "Roster Filter": the roster report's columns (tab 0), their order (tab 1) and the mailing
// labels (tab 2). Loading fills it from roster.dat and the team's ".rst" file; unloading
// writes both back. OK and Cancel hide it and leave their answer in the tag of cmdOk[0]
// ("0" OK, "1" Cancel, also the close box); on the Labels tab OK prints the labels instead.
class frmRoster : public QWidget {
    Q_OBJECT
public:
    // The dialog's size, in twips.
    static constexpr int FormWidth = 6450, FormHeight = 5430;

    explicit frmRoster(App &app);
    ~frmRoster() override;

    std::array<std::unique_ptr<PictureBox>, 3> Image1; // the tab pictures behind the labels
    std::array<std::unique_ptr<Label>, 3> lblTabs;
    std::array<std::unique_ptr<Label>, 1> lblLineup; // the tab's title
    std::array<std::unique_ptr<Panel>, 3> Options;   // the tabs' pages

    // Report tab.
    std::array<std::unique_ptr<CheckBox>, 15> chkRoster;
    Label lblHeading;
    TextBox txtHeading;
    // Order tab: the captions in report order; each item's ItemData is its category.
    ListBox lstOrder;
    std::array<std::unique_ptr<CommandButton>, 3> cmdUpDown; // Move Up, Move Down, Reset
    // Labels tab.
    std::array<std::unique_ptr<Label>, 8> lblLabels;
    std::array<std::unique_ptr<TextBox>, 8> txtLabels;
    std::array<std::unique_ptr<ScrollBar>, 8> VScroll6;
    CheckBox chkCenter;
    Label lblFont; // the sample label in the label font
    std::array<std::unique_ptr<CommandButton>, 2> cmdLabels; // Reset, Font

    std::array<std::unique_ptr<CommandButton>, 2> cmdOk; // OK (Print on the Labels tab), Cancel
    std::array<std::unique_ptr<PictureBox>, 5> imgCalculate; // only 4, the help icon, is made
    Label lblStatusLine;

    // The label font: the sample shows it; roster.dat keeps it.
    FontChoice labelFont;

    // Places the dialog over the main window and fills it.
    void Form_Load();
    // Writes roster.dat and the team's title file; a write failure is shown, nothing else.
    void Form_Unload();
    void lblTabs_Click(int index);
    void cmdOk_Click(int index);
    void cmdUpDown_Click(int index);
    void imgCalculate_Click(int index);
    void cmdLabels_Click(int index);
    void VScroll6_Change(int index);
    // Hover tips, into the dialog's status line.
    void lblTabs_MouseMove(int index);
    void cmdOk_MouseMove(int index);
    void cmdUpDown_MouseMove(int index);
    void txtLabels_MouseMove(int index);
    void cmdLabels_MouseMove(int index);
    void chkCenter_MouseMove();

    // The tab shown, 0 to 2.
    int shownTab() const { return m_tab; }
    // Shows the dialog modally; returns once it is hidden.
    void showModal();

protected:
    void setVisible(bool visible) override;
    // The close box hides the dialog as Cancel does, its answer left as it was.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTabs();
    void buildReportTab();
    void buildOrderTab();
    void buildLabelsTab();
    void wireControls();
    void readOptions();
    void resetOrder();
    void applyLabelFont();
    void printLabels();
    // The team window's caption of category n, or the design caption without a team window.
    QString categoryCaption(int category) const;

    App &m_app;
    QEventLoop *m_loop = nullptr;
    int m_tab = 0;
};

// Unloads the dialog when it is loaded: Form_Unload, then the window is destroyed. Not for the
// dialog's own handlers.
void UnloadRoster(App &app);
