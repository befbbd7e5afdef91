#pragma once

#include <QObject>
#include <QString>

#include <memory>

class App;
class PlaybookView;
class Timer;

// The main window's playbook commands and the field's title and logo.
//
// The menus are the main window's, one set per App, but act on the open team window: each
// command finds the team window's Playbook view when it runs, and does nothing (or says that
// the Playbook tab must be shown) without one. The title and logo double clicks belong to one
// view.

// Wires the File menu's "&Playbook" items, the "&Line Up" menu's view items and the view's
// title and logo labels. Called for every Playbook view made; the menus are wired, and their
// check marks set, once per App.
void installPlaybookMenus(App &app, PlaybookView &view);
// Wires the main window's items alone, once per App: done when the subsystem is installed, so
// that before any team is opened the "&Playbook" items say that the Playbook tab must be shown.
void wirePlaybookMenuItems(App &app);

// The File menu's "&Playbook" submenu: 0 open, 1 save as, 2 new, 5 import, 6 export.
void menuOpenSituation_Click(App &app, int index);
// The "&Line Up" menu: 4 copy the layout shown, 7 "Show &Names", 8 "Show &Field Icons"; any
// other index does nothing.
void menuLineup_Click(App &app, int index);
// The "&Fields" submenu: 1 the midfield view, 2 the end-zone view.
void menuFields_Click(App &app, int index);

// The labels on the field: the playbook's title (lblPlenk(2)), retyped by a double click, and
// the two logo labels, whose double click starts or stops the self-running demonstration. The
// demonstration runs inside the event loop, one pass per tick of a timer on the App's clock: a
// pass selects the next play and animates it with the animate tool icon, returning when the
// animation ends. The switch is the tag of lblPlenk(0) ("1" running). Leaving the tab or closing
// the team window ends it at its next pass.
class PlaybookDemonstration : public QObject {
    Q_OBJECT
public:
    // The time between two passes.
    static constexpr int PassMs = 100;

    PlaybookDemonstration(App &app, PlaybookView &view);
    ~PlaybookDemonstration() override;

    // Index 2 edits the title; 0 and 1 start or stop the demonstration.
    void lblPlenk_DblClick(int index);
    void lblPlenk_MouseMove(int index);
    // Asked to stop (the tab is left): the switch goes off, the timer at the next pass.
    void stop();
    // One pass of the demonstration; the timer runs it.
    void pass();

    bool running() const;
    // The passes run so far, for the tests.
    int passes() const { return m_passes; }

private:
    void editTitle();
    void toggle();
    void finish();
    void setStatus(const QString &text);

    App &m_app;
    PlaybookView &m_view;
    std::unique_ptr<Timer> m_timer;
    int m_position = 0; // the list position of the play selected last
    int m_passes = 0;
    bool m_inPass = false;
};
