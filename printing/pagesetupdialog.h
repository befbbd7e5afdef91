#pragma once

class App;

// The page setup dialog "Page Setup", as the rest of the program opens it and reads its
// page-break box.
void ShowPageSetup(App &app);
// "Page Break Stat Reports": 0, 1 or 2.
int PageBreakStatReports(App &app);
void SetPageBreakStatReports(App &app, int value);
