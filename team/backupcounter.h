#pragma once

#include <QString>

// The backup reminder state of a team: one line in stem + ".bks", written by a folder backup
// and read (and given a new threshold) by closing the team. Only its two ends are ever read
// back: the game count at the last backup at its start, the game count of the next reminder
// as the number that ends it.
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
    // The games at which the next reminder is due: the number that ends the line (trailing
    // blanks aside), whatever its digits; 0 when the line does not end in one.
    static int nextThreshold(const QString &line);
    // The line as closing the team rewrites it after a skipped or declined reminder: the same
    // line with the threshold at its end replaced, so it never grows. A line that ends in no
    // threshold of its own gets one; one without a count at its start becomes the
    // never-backed-up line with the threshold.
    static QString advanced(const QString &line, int nextThreshold);
};
