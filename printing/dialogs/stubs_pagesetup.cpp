// Stand-in for the page setup dialog until it lands: the record alone.
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"

void ShowPageSetup(App &) {}

int PageBreakStatReports(App &app)
{
    return CurrentPageSetup(app).PageBreak;
}

void SetPageBreakStatReports(App &app, int value)
{
    CurrentPageSetup(app).PageBreak = value;
}
