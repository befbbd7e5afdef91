#pragma once

#include "platform/commandbutton.h"
#include "platform/textbox.h"

#include <QDialog>

class App;

// A window that shows a long read-only text with a caption and an OK button. Closing it,
// by OK or otherwise, destroys it.
class LongTextWindow : public QDialog {
    Q_OBJECT
public:
    explicit LongTextWindow(App &app);
    ~LongTextWindow() override;

    TextBox Box;
    CommandButton OKButton;
    // Never shown.
    CommandButton CancelButton;

    // Fits the text box and the OK button to the window; a step that fails leaves the rest
    // to the next.
    void Form_Resize();
    void OKButton_Click();

    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The long-text window shown modeless.
class Message : public LongTextWindow {
    Q_OBJECT
public:
    explicit Message(App &app) : LongTextWindow(app) {}
};

// The long-text window shown modal, while another modal window is up.
class Message2 : public LongTextWindow {
    Q_OBJECT
public:
    explicit Message2(App &app) : LongTextWindow(app) {}
};

// The text as the window shows it: every CR followed by an LF; all else unchanged, LF
// included.
QString MessageDisplayText(const QString &text);

// Shows a long text (lines separated by CR) under a caption. Modeless in Message, which is
// centred over the main window when it opens and otherwise keeps its place, taking the new
// caption and text; returns at once. While a modal window is up, in a fresh modal Message2
// instead, returning when the user has pressed OK.
void ShowMessageWindow(App &app, const QString &text, const QString &caption);
