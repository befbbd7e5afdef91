#pragma once

#include <QString>
#include <stdexcept>

// A failure of the operating-system kind, carried by the number the error report knows it by.
// File and printer code throws it; a window's handler catches it in its guard and reports it.
class RunError : public std::runtime_error {
public:
    RunError(int number, const QString &detail = QString())
        : std::runtime_error(detail.toStdString()), m_number(number), m_detail(detail) {}

    int number() const { return m_number; }
    QString detail() const { return m_detail; }

    // The numbers in use.
    enum : int {
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        InternalError = 51,
        BadFileName = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        FileAlreadyOpen = 55,
        DeviceIO = 57,
        FileExists = 58,
        DiskFull = 61,
        InputPastEnd = 62,
        TooManyFiles = 67,
        DeviceUnavailable = 68,
        PermissionDenied = 70,
        DiskNotReady = 71,
        RenameAcrossDisks = 74,
        PathFileAccess = 75,
        PathNotFound = 76,
        PrinterError = 482,
    };

private:
    int m_number;
    QString m_detail;
};

// Runs a step that may fail without a word: its run-time error ends the step alone, and the
// caller goes on with the next one.
template <class F> void PassOver(F &&step)
{
    try {
        step();
    } catch (const RunError &) {
    }
}

