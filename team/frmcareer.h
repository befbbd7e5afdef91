#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmCareer;

// Plays the user's part while the print-selection dialog waits modally: each showing takes
// the next step and runs it; a step that leaves the dialog open is answered as by the close
// box. Empty: the dialog waits for the real user. Tests fill it.
struct CareerDialogScript {
    std::deque<std::function<void(frmCareer &)>> steps;
};

// The print-selection dialog with its careers face: one player or all, names on each line,
// the number of seasons, career totals only or none. The caller hides the player and play
// panels, shows it modally and reads the controls afterwards; it stays loaded, so the next
// use finds the last choices. Got through app.window<frmCareer>().
class frmCareer : public QWidget {
    Q_OBJECT
public:
    // The window's inner size, in twips.
    static constexpr int DialogWidth = 4920, DialogHeight = 5220;

    explicit frmCareer(App &app);
    ~frmCareer() override;

    // The set-up: placed over the main window, the seasons list filled, the first choices made.
    void Form_Load();
    // Shows the dialog modally; returns once it is hidden.
    void showModal();

    // The faces of the other print commands; they hold nothing here yet.
    Panel panelPlayers;
    Panel panelPlays;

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
    // 0 OK, 1 Cancel; the tag of cmdOk(0) holds the index of the button pressed last.
    std::array<std::unique_ptr<CommandButton>, 2> cmdOk;
    Label lblStatus;

    // "0" after OK, "1" after Cancel or the close box, "" before either.
    QString SelectionAnswer() const { return cmdOk[0]->Tag(); }

    // Stores the index in the tag of cmdOk(0) and hides the dialog.
    void cmdOk_Click(int index);
    // Ticking either career option unticks the other.
    void chkCareerOnly_Click();
    void chkOmit_Click();
    // The names option is usable exactly while all players are chosen.
    void optLineup_Click(int index);

    void setVisible(bool visible) override;

protected:
    // The close box answers as Cancel and keeps the dialog loaded.
    void closeEvent(QCloseEvent *event) override;

private:
    App &m_app;
    QEventLoop *m_loop = nullptr;
};
