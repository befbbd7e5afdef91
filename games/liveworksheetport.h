#pragma once

#include "shell/ports.h"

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

// The worksheet the App provides.
LiveWorksheetPort &LiveWorksheet(App &app);
