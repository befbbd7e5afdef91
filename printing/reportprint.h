#pragma once

class App;

// Prints the report shown in the stat viewer with the page setup (or previews it while the
// preview button's request is up). Returns when the job is printed, held or previewed, or
// cancelled. Run-time errors of the printer reach the caller.
void PrintStatReport(App &app);

// Writes how many pages the report shown in the stat viewer would print on into the viewer's
// status line (the print button's hover help).
void ShowPageSpan(App &app);
