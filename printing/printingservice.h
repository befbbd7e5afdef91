#pragma once

class App;

// Puts the printing subsystem's services into the App.
void installPrintingSubsystem(App &app);
