#pragma once

class App;
class frmListbox;
struct WebReport;

// The web page commands of the stat viewer, provided to it through WebPagesPort.
void installWebSubsystem(App &app);

// "Make HTML Files": the options dialog, the file questions, the page of the report shown (all
// its tabs when the options ask), the status line. Failures stay on the status line.
void MakeHtmlFiles(App &app, frmListbox &viewer);
// "Email a Copy of this Report": the hint, then a new message in the mail program.
void EmailReport(App &app, frmListbox &viewer);

// The report shown as the page writer reads it. With `allTabs` and page tabs shown, the viewer
// is switched to every visible tab in turn and ends on the last.
WebReport viewerReport(frmListbox &viewer, bool allTabs);
