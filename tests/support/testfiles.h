#pragma once

#include <QByteArray>
#include <QString>
#include <sys/resource.h>

// File helpers of the tests below the windows; the window tests get them through testapp.h.

// Reads a whole file as bytes, for byte-exact comparisons.
QByteArray readBytes(const QString &path);

// Writes beyond `bytes` fail for as long as it lives, as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();

private:
    rlimit m_old{};
};
