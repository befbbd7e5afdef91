#pragma once

class App;
struct ReportView;

// Prints the report shown in the stat viewer with the page setup (or previews it while the
// preview button's request is up). Returns when the job is printed, held or previewed, or
// cancelled. Run-time errors of the printer reach the caller, after the job has put the
// viewer's grid, the progress box and the pointer back. While another job runs it refuses,
// with a word in the viewer's status line.
void PrintStatReport(App &app);

// The same for a report given by its view (the viewer's, a test's or a bench's).
void PrintReport(App &app, ReportView &view);

// Writes into the viewer's status line how many pages across and down the report would take
// with the printer and page setup as they are. The print button's hover calls this one: it
// only estimates and leaves the report as it is.
void ShowPageSpan(App &app);
// The print menu's form: columns too wide for one page are also narrowed to fit.
void ShowPageSpanAndFit(App &app);
