#pragma once

#include "platform/filenames.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSerialPort;
class SettingsStore;

// Hayes talk with a modem on a serial port, as the phone dialler needs it: the port opened at
// 300 baud, no parity, 8 data bits, 1 stop bit; "ATDT<number>;" dials and leaves the modem
// in command mode, "ATH0" hangs up. The modem's reply is everything read since the last
// resetReply().
//
// Port numbers 1 to 16 stand for devices: each may be named in the settings store
// (application "Brindlecap", section "Dialer", key "Port<n>"), else port n is /dev/ttyS<n-1>.
class ModemDialer {
public:
    static constexpr int FirstPort = 1, LastPort = 16;

    ModemDialer();
    ~ModemDialer();
    ModemDialer(const ModemDialer &) = delete;
    ModemDialer &operator=(const ModemDialer &) = delete;

    // The numbers of a phone box, split at blanks: empty pieces are left out, except the
    // last, which is always there (so an empty box gives one empty number).
    static QStringList numbersOf(const QString &phoneBox);
    // Whether a number holds only what a dial string may: digits, "*", "#", "+", ",", the
    // dial modifiers W, P and T (either case), blanks, "-", "(" and ")". Anything else could
    // end the dial command or start another one.
    static bool isDialable(const QString &number);
    // "ATDT" + number + ";" + CR; empty for a number that is not dialable.
    static QByteArray dialCommand(const QString &number);
    static QByteArray hangUpCommand() { return QByteArrayLiteral("ATH0\r"); }
    // Sent once the user has picked up the handset.
    static QByteArray pickUpCommand() { return QByteArrayLiteral("ATDT\r"); }

    // The port a port box's text names: its leading number, rounded half to even; 0 when it
    // holds none, and kept within a whole number's range.
    static int portNumberOf(const QString &text);
    static bool isPortNumber(int port) { return port >= FirstPort && port <= LastPort; }
    // The settings names of the device of a port.
    static QString settingsApplication() { return QStringLiteral("Brindlecap"); }
    static QString settingsSection() { return QStringLiteral("Dialer"); }
    static QString settingsKey(int port) { return QStringLiteral("Port%1").arg(port); }
    // The device of a port: the stored one, else /dev/ttyS<port-1>.
    static QString deviceOf(const SettingsStore &settings, int port);

    struct OpenResult {
        FileStatus status;    // 68 (device unavailable) when the device does not open
        bool refused = false; // a port number outside 1 to 16, or a port open already
        bool opened() const { return !refused && status.ok(); }
    };
    // Opens the device of a port at 300,N,8,1. A refused open touches nothing.
    OpenResult open(int port, const QString &device);
    bool isOpen() const;
    // The port open now, 0 when none.
    int port() const { return m_portNumber; }
    // Sets 300,N,8,1 again on the open port.
    void applySettings();
    // Closes the port after handing on what was sent; nothing when none is open.
    void close();

    // Drops whatever waits in the input buffer.
    void clearInput();
    // Sends the bytes; false when the port did not take them.
    bool send(const QByteArray &bytes);
    // Adds whatever the port holds to the reply; true once the reply holds "OK".
    bool takeInput();
    bool replyIsOk() const { return m_reply.contains("OK"); }
    QByteArray reply() const { return m_reply; }
    void resetReply() { m_reply.clear(); }

private:
    std::unique_ptr<QSerialPort> m_port;
    int m_portNumber = 0;
    QByteArray m_reply;
};
