#pragma once

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/picturebox.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmConfirmReplace;

// Plays the user's part while the window waits modally (tests fill it); each shown window
// takes the next step, and a step that leaves the window shown counts as No.
struct ConfirmReplaceScript {
    std::deque<std::function<void(frmConfirmReplace &)>> steps;
};

// What a caller puts into the window; empty captions keep the design texts.
struct ConfirmReplaceTexts {
    QString heading;
    QString existingCaption; // Label1: "From:" for a rename
    QString existingPath, existingDate;
    QString incomingCaption; // Label2: "To:" for a rename
    QString incomingPath, incomingDate;
    bool showDates = true; // Label3 and Label4
};

// "Confirm Team File Replace": asks whether one team file may take the place of another.
// Yes leaves the tag of Command1[0] empty, No (and the close box) sets it to "Cancel".
class frmConfirmReplace : public QWidget {
    Q_OBJECT
public:
    explicit frmConfirmReplace(App &app);
    ~frmConfirmReplace() override;

    // Design size of the window, in twips.
    static constexpr int FormWidth = 6075, FormHeight = 3600;

    PictureBox Image1, Image2, Image3;
    std::array<std::unique_ptr<Label>, 3> lblHeading;
    std::array<std::unique_ptr<Label>, 3> lblPath; // 1 existing, 2 incoming; 0 unused and hidden
    Label Label1, Label2, Label3, Label4;
    std::array<std::unique_ptr<CommandButton>, 2> Command1; // 0 Yes, 1 No

    // Centres the window over the main window.
    void Form_Load();
    // 0 Yes (empty tag), 1 No ("Cancel"); either way the window hides and stays loaded.
    void Command1_Click(int index);
    // Back to the design texts and visibility.
    void resetToDesign();
    // Shows the window modally; returns once it is hidden. Until the user answers, the tag
    // reads "Cancel", so a wait that ends any other way counts as No.
    void showModal();

protected:
    void setVisible(bool visible) override;
    // The close box answers No.
    void closeEvent(QCloseEvent *event) override;

private:
    App &m_app;
    QEventLoop *m_loop = nullptr;
};

// Fills the window from the design state, shows it modally and returns true for Yes.
bool ConfirmReplace(App &app, const ConfirmReplaceTexts &texts);
