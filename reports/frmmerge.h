#pragma once

#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class App;

// The league merge bar "League Merge Assistant": a small window, not modal, that lists the
// teams the stat viewer's league merge has taken in. The merge fills it, the viewer's new
// report empties it; closing it drops the list.
class frmMerge : public QWidget {
    Q_OBJECT
public:
    explicit frmMerge(App &app);
    ~frmMerge() override;

    // "Merged Teams:" and its list of team ":" summary date, one entry per merged file.
    Label lblMerge;
    std::array<std::unique_ptr<ComboBox>, 1> cmbMerge;
    CommandButton cmdMergeClose;

    // Adds a merged team as the list's last entry and shows it.
    void addMergedTeam(const QString &entry);
    QStringList mergedTeams() const;
    // Puts the bar at the main window's lower left corner and shows it without waiting.
    void showAtMainWindow();

    // Closes the bar and tells the viewer how to fit its grid.
    void cmdMergeClose_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Puts the bar's bottom edge, title bar and frame included, on the main window's bottom,
    // within the screen.
    void placeAtMainWindow();
    friend frmMerge *LiveMergeBar(App &app);
    App &m_app;
    // Closed, and gone once the events come round.
    bool m_closed = false;
};

// The merge bar while it is open, else nullptr.
frmMerge *LiveMergeBar(App &app);
// The merge bar, a new one when none is open.
frmMerge &OpenMergeBar(App &app);
