#pragma once

#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"

#include <QList>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class App;
class QEventLoop;
class QScrollArea;
class frmStatOrder;

// Plays the user's part while the dialog waits modally (tests fill it); each showing takes
// the next step, and a step that leaves the dialog shown counts as its close box.
struct StatOrderScript {
    std::deque<std::function<void(frmStatOrder &)>> steps;
};

// "Stat Order": the permanent order of the report columns. Every stat has a box showing its
// display position; the user renumbers them by clicking the boxes in the wanted order. OK
// writes STATORD.INF in the launch folder, which reports read at their next compile; the
// order held in memory is left alone. Every button that ends the dialog closes (and so
// destroys) it; the close box leaves without saving, asking Cancel's question first when the
// boxes were renumbered.
class frmStatOrder : public QWidget {
    Q_OBJECT
public:
    static constexpr int BoxCount = 206;
    // The dialog's face, in twips.
    static constexpr int FormWidth = 13440, FormHeight = 10410;

    explicit frmStatOrder(App &app);
    ~frmStatOrder() override;

    // The stat groups, each framed under its heading.
    std::array<std::unique_ptr<Frame>, 12> fraStats;
    // The stat boxes by box number (0 is cell 0, 1 to 144 the cells, 145 to 205 codes 200
    // to 260); each shows its display position.
    std::array<std::unique_ptr<Label>, BoxCount> txtOptStatsNo;
    // The team's user stat names 1 to 20 beside their boxes.
    std::array<std::unique_ptr<Label>, 20> lblUserDef;
    // The other captions and table heads, in layout order; [79] is the per-game figure of the
    // fifth user stat.
    std::vector<std::unique_ptr<Label>> lblOptStats;
    // 0 "OK", 1 "Cancel", 2 "Reset", 3 "Select".
    std::array<std::unique_ptr<CommandButton>, 4> Command1;
    Label lblStatusLine;

    // Boxes in the designed order, then the order file applied; the team's stat names when a
    // team is open. A file or names file that cannot be read is no failure.
    void Form_Load();
    // Puts the box right after the one numbered last; the first click of a numbering starts
    // at the clicked box, which stays where it is.
    void txtOptStatsNo_Click(int box);
    // Puts the box first and starts a numbering from it.
    void txtOptStatsNo_DblClick(int box);
    // The hint for the next click, on the status line.
    void txtOptStatsNo_MouseMove(int box);
    // 0 writes the file and closes (a failed write is reported and the dialog stays open with
    // its order); 1 asks, then closes without writing; 2 asks, deletes the file and closes
    // for a fresh showing; 3 ends the numbering.
    void Command1_Click(int index);

    // The boxes, position 1 first.
    const QList<int> &order() const { return m_order; }
    // The display position of a box, 1 to 206.
    int positionOf(int box) const;
    // The position given by the last click; none while no numbering is under way.
    std::optional<int> NextPosition() const { return m_next; }
    // Set once Reset was confirmed: the caller shows a fresh dialog.
    bool resetAsked() const { return m_resetAsked; }

    // Shows the dialog modally; returns once it is hidden.
    void showModal();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGroups();
    // Cancel's question; true when the user lets the changes go.
    bool confirmLeavingUnsaved();
    // Closes for a button that has settled what happens to the boxes.
    void closeByButton();
    void refreshCaptions();
    void readUserStatNames();
    void focusOk();
    void fitToScreen();
    QString orderFolder() const;

    App &m_app;
    QEventLoop *m_loop = nullptr;
    QList<int> m_order;
    // The order as loaded, to tell whether the boxes were renumbered since.
    QList<int> m_loadedOrder;
    std::optional<int> m_next;
    // Set while a button closes the dialog after its own question (or none); the close box
    // asks its own.
    bool m_closingByButton = false;
    bool m_resetAsked = false;
    // Holds the face when the screen is smaller than it; none while it fits.
    QScrollArea *m_scroll = nullptr;
};

// The stat filter's "&Stat Order": shows the dialog modally and, after a confirmed Reset,
// once more, fresh from the designed order. Returns once the last showing has closed.
void ShowStatOrder(App &app);
