#pragma once

class App;

// The planner window behind the shell's planner port: the main window's planner items, its
// window ribbon, the start panel's plan buttons and the print buttons while the planner is in
// front.
void installPlannerSubsystem(App &app);
