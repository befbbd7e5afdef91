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
#include "printing/playbookprintoptions.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class SplitSample;
class frmCareer;

// Plays the user's part while the print-selection dialog waits modally: each showing takes
// the next step and runs it; a step that leaves the dialog open is answered as by the close
// box. Empty: the dialog waits for the real user. Tests fill it.
struct CareerDialogScript {
    std::deque<std::function<void(frmCareer &)>> steps;
};

// The print-selection dialog. Its careers face (both panels hidden) chooses one player or all,
// names on each line, the number of seasons and the career totals; the players face
// (panelPlayers) chooses players, reports and "Squeeze Play"; the plays face (panelPlays)
// chooses plays or steps, the frames per page and the drawing options, which it keeps in
// playbook.inf. The caller picks the face, shows the dialog modally and reads the controls
// afterwards. Got through app.window<frmCareer>(); UnloadCareerDialog ends it.
class frmCareer : public QWidget {
    Q_OBJECT
public:
    // The window's inner size, in twips.
    static constexpr int DialogWidth = 4920, DialogHeight = 5640;

    explicit frmCareer(App &app);
    ~frmCareer() override;

    // The set-up: placed over the main window, the seasons list filled, the first choices made
    // and the play options read from playbook.inf.
    void Form_Load();
    // Writes playbook.inf; a failure is told and the unloading goes on.
    void Form_Unload();
    // Shows the dialog modally; returns once it is hidden.
    void showModal();

    // --- the careers face ---
    Frame fraPlayers;
    OptionGroup lineupGroup;
    // 0 "Selected Player Only", 1 "All Players".
    std::array<std::unique_ptr<OptionButton>, 2> optLineup;
    // Usable only while all players are chosen.
    CheckBox chkNameLine;
    Label lblLeaders;
    Frame fraSeasons;
    // "All", or " 1" to " 25".
    ComboBox cmbSeasons;
    CheckBox chkCareerOnly;
    CheckBox chkOmit;

    // --- the players face ---
    Panel panelPlayers;
    Label lblPlayers;
    // The caller fills it; a click turns an entry on or off.
    ListBox cmbPlayers;
    CheckBox chkSqueezePlay;
    Frame fraSelectPlayers;
    Frame fraReports;
    // 0 "Offensive", 1 "Defensive", 2 "Turnovers", 3 "Game Summary".
    std::array<std::unique_ptr<CheckBox>, 4> chkReport;

    // --- the plays face ---
    Panel panelPlays;
    Frame fraType;
    OptionGroup playsGroup;
    // 0 "Plays", 1 "Steps".
    std::array<std::unique_ptr<OptionButton>, 2> optPlays;
    Frame fraFrames;
    ListBox lstLineup;
    Frame fraNumberUp;
    OptionGroup numberUpGroup;
    // "1x1" to "3x3"; the tag of optNumberUp(0) is the chosen index.
    std::array<std::unique_ptr<OptionButton>, PlaybookPrintOptions::LayoutCount> optNumberUp;
    Label lblSample;
    std::array<std::unique_ptr<CheckBox>, PlaybookPrintOptions::OptionCount> chkOutline;

    // List buttons: 0 to 3 of the players list ("Clear", "1-5", "1-9", "All"), 4, 5 and 7 of
    // the plays list ("Clear", "All", "1-5").
    std::array<std::unique_ptr<CommandButton>, 8> cmdClear;

    // --- every face ---
    // 0 OK, 1 Cancel; the tag of cmdOk(0) holds the index of the button pressed last.
    std::array<std::unique_ptr<CommandButton>, 2> cmdOk;
    CommandButton cmdPrinter;
    Label lblStatus;

    // "0" after OK, "1" after Cancel or the close box, "" before either.
    QString SelectionAnswer() const { return cmdOk[0]->Tag(); }
    // The choices of the plays face, as playbook.inf keeps them.
    PlaybookPrintOptions playOptions() const;
    // Sample line k: 0 to 2 the vertical lines from the left, 3 to 5 the horizontal ones from
    // the top.
    bool sampleLineShown(int k) const;

    // Stores the index in the tag of cmdOk(0) and hides the dialog.
    void cmdOk_Click(int index);
    // The printer set-up; OK there sends out a page held in the printer.
    void cmdPrinter_Click();
    void cmdClear_Click(int index);
    // Ticking either career option unticks the other.
    void chkCareerOnly_Click();
    void chkOmit_Click();
    // The names option is usable exactly while all players are chosen.
    void optLineup_Click(int index);
    // Keeps the layout in the tag of optNumberUp(0) and draws it in the sample.
    void optNumberUp_Click(int index);
    // Fills the plays list from the team window's playbook: its plays (none selected), or the
    // steps of the play shown (the first selected), and sets the caption for plays or steps.
    void optPlays_Click(int index);

    void setVisible(bool visible) override;

protected:
    // The close box answers as Cancel and keeps the dialog loaded.
    void closeEvent(QCloseEvent *event) override;
    // A caption wider than the dialog's title bar ("Print Steps for Play: " and a long play
    // name) widens the dialog, its face in the middle.
    void changeEvent(QEvent *event) override;

private:

    App &m_app;
    // How far the face stands right of its design place, in pixels.
    int m_faceShift = 0;
    QEventLoop *m_loop = nullptr;
    SplitSample *m_sample = nullptr;
};

// Unloads the dialog when it is loaded: Form_Unload, then the window is destroyed.
void UnloadCareerDialog(App &app);
