#pragma once

#include <functional>

class App;

// The player import stands above the team window, so the window's Import button reaches it
// through this record; the import subsystem fills it (installImportSubsystem). Empty while the
// import is not installed: the button then opens nothing.
struct TeamImportPort {
    // Shows the import dialog modeless, loading it when it is not open.
    std::function<void(App &)> show;
    // Closes the import dialog when it is open: it imports into the open team and goes with it.
    std::function<void(App &)> close;
};
