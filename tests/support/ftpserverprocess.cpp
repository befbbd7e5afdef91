/*
 * Runs the FTP server script as a child process and learns its port from its standard output.
 * start() leaves either a running process with its port, or no process and an error text. It calls
 * stop() first, so one object holds one server at a time and can be started again.
 */
#include "ftpserverprocess.h"

#include <QDeadlineTimer>

quint16 FtpServerProcess::start(const QString &root, const QString &user, const QString &password, bool tls,
                                qint64 throttle)
{
    stop();
    m_error.clear();
    m_certificate.clear();
    QStringList args{QStringLiteral(FTP_SERVER_SCRIPT), QStringLiteral("--root"), root, QStringLiteral("--user"),
                     user, QStringLiteral("--password"), password, QStringLiteral("--max-seconds"),
                     QStringLiteral("120")};
    if (tls) {
        // The current clock value in the name gives a later start a certificate file of its own.
        m_certificate = m_folder.filePath(QStringLiteral("server-%1.pem").arg(QDeadlineTimer::current().deadline()));
        args << QStringLiteral("--tls") << QStringLiteral("--cert") << m_certificate;
    }
    if (throttle > 0)
        args << QStringLiteral("--throttle") << QString::number(throttle);

    m_process = std::make_unique<QProcess>();
    // Standard error stays apart, so that nothing written there is taken for the port line.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process->waitForStarted(15000)) {
        m_error = QStringLiteral("The FTP server did not start: %1").arg(m_process->errorString());
        m_process.reset();
        return 0;
    }
    // The first line it prints is its port.
    QDeadlineTimer deadline(30000);
    // A wait can end with only part of a line there, so it repeats until a whole line has come,
    // the process ends or the time is up.
    while (!m_process->canReadLine() && m_process->state() == QProcess::Running && !deadline.hasExpired())
        m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    bool ok = false;
    const uint port = m_process->canReadLine() ? QString::fromLatin1(m_process->readLine()).trimmed().toUInt(&ok) : 0;
    // The range is checked before the cast to quint16, which would turn 65536 into 0.
    if (!ok || port == 0 || port > 65535) {
        // The error output is read before stop() destroys the process that holds it.
        m_error = QStringLiteral("The FTP server gave no port: %1")
                      .arg(QString::fromLocal8Bit(m_process->readAllStandardError()));
        stop();
        return 0;
    }
    m_port = quint16(port);
    return m_port;
}

void FtpServerProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel(); // the server ends when its input does
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(10000);
        }
    }
    m_process.reset();
    m_port = 0;
}
