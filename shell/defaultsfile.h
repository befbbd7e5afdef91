#pragma once

#include "shell/shellstate.h"

#include <QString>
#include <QStringList>

// The settings file defaults.inf: twenty values, one a line, in the launch folder. Each line is
// read whole, so a comma in a folder name moves nothing; a line wrapped in double quotes (as older
// files were written) loses the two quotes. Written as plain lines, never quoted, in Windows-1252;
// in UTF-8 behind a byte-order mark when a value holds letters the code page lacks.
class DefaultsFile {
public:
    static QString fileName() { return QStringLiteral("defaults.inf"); }

    // Reads the file from `folder` into `state` as start-up applies it: the window values with
    // their corrections, the recent teams, the other-drive backup folder, the session settings,
    // and lines 17 to 20 when the file goes on that far. False when the file is missing or ends
    // before line 16, or a colour option is no 16-bit number; `state` then keeps what was read
    // before the failure, for applyDefaults() to overwrite.
    bool read(const QString &folder, ShellState &state);
    // How many values the last read took, 0 to 20.
    int valuesRead() const { return m_valuesRead; }

    // Writes the twenty lines to `folder`, replacing the file atomically.
    bool write(const QString &folder, const ShellState &state);
    // The same for lines made already.
    bool writeLines(const QString &folder, const QStringList &lines);
    // Puts the two recent teams into lines 8 and 9 of the file in `folder`, every other line as
    // the file holds it. False, writing nothing, when the file is missing or ends before line
    // 16: the exit writes it whole.
    bool writeRecentTeams(const QString &folder, const QString &first, const QString &second);

    // The twenty lines as written.
    static QStringList lines(const ShellState &state);
    // The values of a missing or unreadable file; the recent teams and the other-drive backup
    // folder keep what they hold. `currentFolder` becomes the start-up path.
    static void applyDefaults(ShellState &state, const QString &currentFolder);
    // The corrections start-up makes to stored window values, in twips.
    static void correctWindow(SessionSettings &s);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_valuesRead = 0;
    int m_errorNumber = 0;
    QString m_errorString;
};
