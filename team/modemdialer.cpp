/*
 * Turns the texts of port and phone boxes into a device and modem commands, and carries the
 * commands over a QSerialPort. open() sets the port and its number together and close() clears
 * both; send(), clearInput() and takeInput() work on the port in between. The gathered reply
 * outlasts close(), so a new exchange needs resetReply() first.
 */
#include "team/modemdialer.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/settingsstore.h"

#include <QSerialPort>
#include <climits>
#include <cmath>

namespace {

// Long enough for a few commands at 300 baud to reach the driver.
constexpr int WriteWaitMs = 2000;

bool isDialCharacter(QChar c)
{
    // Compared with the ASCII digits, so digits of other scripts are refused and toLatin1() in
    // dialCommand() loses nothing.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    static const QString others = QStringLiteral("*#+, -()WPTwpt");
    return others.contains(c);
}

} // namespace

ModemDialer::ModemDialer() = default;

ModemDialer::~ModemDialer()
{
    close();
}

QStringList ModemDialer::numbersOf(const QString &phoneBox)
{
    QStringList numbers;
    QString rest = phoneBox;
    for (qsizetype blank = rest.indexOf(QLatin1Char(' ')); blank >= 0; blank = rest.indexOf(QLatin1Char(' '))) {
        const QString piece = rest.left(blank);
        // Two blanks in a row leave an empty piece between them, so "555  1234" still gives just
        // 555 and 1234.
        if (!piece.isEmpty())
            numbers << piece;
        rest = rest.mid(blank + 1);
    }
    numbers << rest;
    return numbers;
}

bool ModemDialer::isDialable(const QString &number)
{
    // Blanks pass as dial characters, so a number of nothing but blanks is refused here.
    if (number.trimmed().isEmpty())
        return false;
    for (QChar c : number)
        if (!isDialCharacter(c))
            return false;
    return true;
}

QByteArray ModemDialer::dialCommand(const QString &number)
{
    if (!isDialable(number))
        return QByteArray();
    return QByteArrayLiteral("ATDT") + number.toLatin1() + QByteArrayLiteral(";\r");
}

int ModemDialer::portNumberOf(const QString &text)
{
    const double value = NumText::roundHalfEven(NumText::Val(text));
    // NaN would slip through both range tests below, and converting it to int is undefined.
    if (!std::isfinite(value))
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

QString ModemDialer::deviceOf(const SettingsStore &settings, int port)
{
    const QString stored = settings.GetSetting(settingsApplication(), settingsSection(), settingsKey(port)).trimmed();
    if (!stored.isEmpty())
        return stored;
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

ModemDialer::OpenResult ModemDialer::open(int port, const QString &device)
{
    OpenResult result;
    if (!isPortNumber(port) || isOpen()) {
        result.refused = true;
        return result;
    }
    auto serial = std::make_unique<QSerialPort>();
    serial->setPortName(device);
    if (device.isEmpty() || !serial->open(QIODevice::ReadWrite)) {
        result.status = {RunError::DeviceUnavailable, device + QStringLiteral(": ") + serial->errorString()};
        return result;
    }
    // Kept only once the device is open, so a failed open leaves no port behind. applySettings()
    // needs m_port set, as it does nothing while isOpen() is false.
    m_port = std::move(serial);
    m_portNumber = port;
    applySettings();
    return result;
}

bool ModemDialer::isOpen() const
{
    return m_port && m_port->isOpen();
}

void ModemDialer::applySettings()
{
    if (!isOpen())
        return;
    // Once the port is open a refused setting is passed over: the modem may still answer.
    m_port->setBaudRate(300);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

void ModemDialer::close()
{
    if (!m_port)
        return;
    if (m_port->isOpen()) {
        // Closing can drop bytes not yet written, so a hang-up command just sent gets up to two
        // seconds to leave.
        if (m_port->bytesToWrite() > 0)
            m_port->waitForBytesWritten(WriteWaitMs);
        m_port->close();
    }
    m_port.reset();
    m_portNumber = 0;
}

void ModemDialer::clearInput()
{
    if (!isOpen())
        return;
    m_port->clear(QSerialPort::Input);
    m_port->readAll();
}

bool ModemDialer::send(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    if (m_port->write(bytes) != bytes.size())
        return false;
    // waitForBytesWritten() also returns false when nothing is left to write, hence the second
    // test. Empty input counts as sent, so true does not show that dialCommand() accepted the
    // number.
    return m_port->waitForBytesWritten(WriteWaitMs) || m_port->bytesToWrite() == 0;
}

bool ModemDialer::takeInput()
{
    // Appending lets an OK split over two reads, "O" then "K", still be found.
    if (isOpen() && m_port->bytesAvailable() > 0)
        m_reply += m_port->readAll();
    return replyIsOk();
}
