// Stand-ins for the report print engine and the held page until they land.
#include "printing/printhold.h"
#include "printing/reportprint.h"

QString PrintHold::PageHeld() const { return QString(); }
void PrintHold::setPageHeld(const QString &) {}
bool PrintHold::PreviewRequested() const { return false; }
void PrintHold::setPreviewRequested(bool) {}
bool PrintHold::PrintButtonRed() const { return false; }
void PrintHold::showHeld(bool) {}
bool PrintHold::HeldNoticeMuted() const { return false; }
void PrintHold::setHeldNoticeMuted(bool) {}
void EjectHeldPage(App &, EjectCommand) {}
void PrintStatReport(App &) {}
void ShowPageSpan(App &) {}
