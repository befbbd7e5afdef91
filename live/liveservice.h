#pragma once

class App;

// Provides the live worksheet to the game window.
void installLiveSubsystem(App &app);
