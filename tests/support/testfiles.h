#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

// File helpers of the tests below the windows; the window tests get them through testapp.h.

// Reads a whole file as bytes, for byte-exact comparisons.
QByteArray readBytes(const QString &path);

// The lines as a file holds them: Latin-1, each ended by CR LF.
QByteArray crlf(const QStringList &lines);

// Writes a fixture file whole; a file that cannot be written ends the test program.
void writeFile(const QString &path, const QByteArray &bytes);

// Writes beyond `bytes` fail for as long as it lives, as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();

private:
    rlimit m_old{};
};
