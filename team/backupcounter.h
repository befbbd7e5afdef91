#pragma once

#include <QString>

// The backup reminder state of a team: one line in stem + ".bks", written by a folder backup
// and read (and lengthened) by closing the team. Only its two ends are ever read back: the
// game count at the last backup at its start, the game count of the next reminder in its
// last three characters.
//
//   " 12 games: 9/5/2026 1:00:00 PM to /home/coach/backup next@   17"
class BackupCounter {
public:
    BackupCounter() = delete;

    static QString suffix() { return QStringLiteral(".bks"); }

    // The line that stands in for a team that never had the file: both numbers read 0.
    static QString neverBackedUpLine() { return QStringLiteral("0 Team was never backed up.  Next@ "); }

    // The games of a game list of so many lines (three lines a game), rounded.
    static int gamesFromLineCount(int lineCount);
    // The reminder interval a typed or stored text gives: its leading number rounded, halves
    // to even; 5 when that is 0, not a number or beyond a whole number's range.
    static int intervalFrom(const QString &text);

    // The line a folder backup writes: the games with a leading blank, " games: ", when,
    // " to ", the backup folder without its trailing "/", " next@  " and the games + interval
    // with a leading blank.
    static QString compose(int games, const QString &when, const QString &folder, int interval);

    // The games at the last backup: the digits at the line's start after any blanks; 0 when
    // there are none.
    static int gamesAtBackup(const QString &line);
    // The games at which the next reminder is due, read from the last three characters: from
    // the first blank among them on, or all three when they hold none.
    static int nextThreshold(const QString &line);
    // The line with a new threshold appended, as closing the team writes it after a skipped
    // or declined reminder.
    static QString advanced(const QString &line, int nextThreshold);
};
