#pragma once

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"

#include <QWidget>

class App;

// The progress box: a borderless box with a status text, a percent bar, the percent and a
// Cancel button, shown over the main window by long operations. It also carries the general
// status line and the page-break state that the print engine reads.
//
// A Cancel click leaves "cancel" in the button's tag and hides the box; the box clears the
// tag whenever it is shown or becomes the active window. So a long loop shows its progress,
// lets the event loop run once, and only then tests CancelRequested.
class frmStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmStatus(App &app);
    ~frmStatus() override;

    PictureBox Picture1;
    Panel Panel3D1;
    Label lblStatus;
    Panel pctOutsideBar;
    PictureBox pctBar;
    CommandButton cmdCancelit;
    Label lblPercent;
    // Hidden; its tag is the print engine's held-page mark.
    CheckBox PageBreak;
    // Lies below the visible part of the box and is never seen.
    Panel lblStatusLine;

    // Requests the cancel and hides the box, its bar at 1% and its text cleared.
    void cmdCancelit_Click();
    // Clears an earlier Cancel request.
    void Form_Activate();
    // Passes the focus on from the box to its controls.
    void Form_GotFocus();
    // Brings the page setup's and the stat viewer's page-break boxes in line with PageBreak;
    // a failing step does not stop the next.
    void PageBreak_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    App &m_app;
};

// Shows or updates the progress box centred over the main window (300 twips below the
// centre): the bar and the percent, the Cancel button when showCancel is not 0, and the text;
// repaints it at once. A percent above 100 hides the box and resets its bar and percent,
// leaving its text and Cancel button as they are. A negative percent raises 380.
void ShowProgress(App &app, int percent, int showCancel, const QString &text);

// The progress box is up: a long operation is under way between two of its steps.
bool LongOperationRunning(App &app);
// True from a Cancel click until the box is shown again or the request is cleared.
bool CancelRequested(App &app);
// For a long loop that has dealt with the request.
void ClearCancelRequest(App &app);

// Places a top-level window centred over the main window, 300 twips below the centre, and
// keeps it above the main window.
void PlaceOverMainWindow(App &app, QWidget &window);
// Places a dialog centred over the main window, 300 twips below its centre, kept wholly on the
// screen (over the screen when there is no main window yet).
void PlaceDialogOverMainWindow(App &app, QWidget &dialog);

// The general status line, written when no working window shows a status line of its own.
void SetGeneralStatusLine(App &app, const QString &text);
QString GeneralStatusLine(App &app);
