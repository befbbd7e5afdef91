#pragma once

#include "platform/prompts.h"
#include "shell/mainmenu.h"

#include <QString>

class App;

// A page held open in the printer between report jobs, and what tells the user so. The values
// live in the controls the user sees: the progress box's page-break box (its Tag is the held
// page's left edge), the main window's print button (red while a page is held) and preview
// button, the two "Printer Formfeed" menu items and the stat viewer's page-break box (muted
// during a series print).
class PrintHold {
public:
    explicit PrintHold(App &app) : m_app(app) {}

    // "" when no page is open; otherwise the held page's left edge in twips, as text.
    QString PageHeld() const;
    void setPageHeld(const QString &leftEdge);
    // The page number of the held sheet, so that a report continued on it counts on from there.
    int HeldPageNumber() const;
    void setHeldPageNumber(int number);
    // True while a print preview runs.
    bool PreviewRequested() const;
    void setPreviewRequested(bool on);
    // The print button's red picture and Tag, and both form-feed items, shown together.
    bool PrintButtonRed() const;
    void showHeld(bool held);
    // True while a series print runs: the held-page notice is not shown.
    bool HeldNoticeMuted() const;
    void setHeldNoticeMuted(bool on);

private:
    App &m_app;
};

// Ends the printer's document so a held page comes out, and clears every sign of it.
void EjectHeldPage(App &app, EjectCommand command);

// A dialog's printer set-up button: the set-up dialog on the App's printer; after OK the held
// page is sent out. False after Cancel, or when there is no printer to set up (nothing said).
// `use` says whether a print follows or the printer is only set up.
bool RunPrinterSetup(App &app, PrinterDialogUse use = PrinterDialogUse::Print);
