#pragma once

#include "shell/ports.h"

#include <QStringList>

class App;

// The live worksheet that stands open beside the game window while a game is scored live.
// It reads the game it works on from the game window when it opens.
class LiveWorksheetPort : public WindowPort {
public:
    // Opens the worksheet (modeless, a window of its own) or, when open, brings it forward.
    void show() override = 0;
    // Closes it; nothing happens (true) when it is not open.
    bool close() override = 0;
};

// Stands in for the worksheet until it exists: keeps its state and the calls made to it.
class LiveWorksheetStandIn : public LiveWorksheetPort {
public:
    void show() override;
    bool close() override;
    bool isOpen() const override { return m_open; }
    bool isMinimized() const override { return m_open && m_minimized; }
    void restore() override;
    // Acting as the user.
    void minimize();

    // "show", "close", "restore", in the order called.
    QStringList calls;

private:
    bool m_open = false;
    bool m_minimized = false;
};

// The worksheet the App provides, else the App's stand-in.
LiveWorksheetPort &LiveWorksheet(App &app);
