#pragma once

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/textbox.h"
#include "team/modemdialer.h"

#include <QPointer>
#include <QWidget>

class App;
class DIALER;

// The dialler window open now, if any; opening another replaces it.
struct DialerWindow {
    QPointer<DIALER> window;
};

// The phone dialler "PlenkDialer": lists the numbers of the shown player's phone box, dials the
// chosen one through the modem, asks the user to pick up the handset, hangs the modem up and
// closes itself. A window of its own beside the team window, which it does not block.
//
// The port box names the modem's port (1 to 4 are searched, upwards from it); dialer.dat in
// the launch folder keeps it between runs.
class DIALER : public QWidget {
    Q_OBJECT
public:
    // The window's size and place, in twips.
    static constexpr int DesignWidth = 3270, DesignHeight = 2745, DesignLeft = 3630, DesignTop = 3045;

    static QString portFileName() { return QStringLiteral("dialer.dat"); }

    // Closes the open dialler (ending its dialling as Cancel does) and opens a new one on the
    // numbers of a phone box's text; returns it while it is still open.
    static DIALER *OpenDialer(App &app, const QString &phoneBox);

    // Builds the window (not shown, nothing read yet); Form_Load fills and shows it.
    DIALER(App &app, const QString &phoneBox);
    ~DIALER() override;

    Label Label1;
    TextBox txtComm; // the modem's port number
    ListBox List1;   // the numbers
    Label Status;
    CommandButton DialButton, CancelButton, QuitButton;
    ModemDialer Comm1;

    // Set by Cancel; the waiting dialling clears it when it obeys.
    bool DialCancelRequest = false;

    // Reads the port from dialer.dat, lists the numbers, shows the window and dials a number
    // that stands alone at once.
    void Form_Load();
    // Saves the port box into dialer.dat; a dialling that waits ends as by Cancel first, and
    // the window closes once it has.
    void Form_Unload(int &cancel);
    // Dials the selected number, unless it is blank or a dialling is under way.
    void DialButton_Click();
    void List1_DblClick();
    void CancelButton_Click();
    void QuitButton_Click();
    // The dialling itself: finds the modem's port, sends the dial command, waits for "OK"
    // (or Cancel), then asks the user to pick up and hangs the modem up.
    void DialNumber(const QString &number);

    // True from the Dial command until its dialling has ended.
    bool dialling() const { return m_dialling; }
    // True while a dialling waits for the modem's answer.
    bool waiting() const { return m_waiting; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showReady();
    void cancelDialling();
    void writePortFile();
    QString launchFolder() const;

    App &m_app;
    QString m_phoneBox;
    QString m_statusBefore;  // the status when the Dial command began
    bool m_dialling = false;
    bool m_waiting = false;
    bool m_abandoned = false;    // the window closed while the dialling waited
    bool m_closeWhenDone = false;
};
