#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The tests' FTP server (ftpserver.py under /usr/bin/python3) on 127.0.0.1, for as long as this
// lives. It ends by itself when the test program goes away, and after two minutes at most.
class FtpServerProcess {
public:
    FtpServerProcess() = default;
    ~FtpServerProcess() { stop(); }
    FtpServerProcess(const FtpServerProcess &) = delete;
    FtpServerProcess &operator=(const FtpServerProcess &) = delete;

    // Serves `root` to one user. With `tls`, FTPS with TLS required on both channels, under a
    // self-signed certificate made for this run (certificateFile(), the client's caFile); without,
    // plain FTP. `throttle` limits the data channel to that many bytes a second (0: no limit).
    // The port it listens on, or 0 when it did not start (errorString()).
    quint16 start(const QString &root, const QString &user, const QString &password, bool tls,
                  qint64 throttle = 0);
    // Ends the server and waits for it; nothing when none runs.
    void stop();

    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", as a site's host.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString certificateFile() const { return m_certificate; }
    QString errorString() const { return m_error; }

private:
    std::unique_ptr<QProcess> m_process;
    QTemporaryDir m_folder;
    QString m_certificate;
    QString m_error;
    quint16 m_port = 0;
};
