#pragma once

#include "platform/filenames.h"
#include "team/teamstate.h"

#include <QSet>
#include <QString>

// The team file (stem + ".tm", one line per team line) and the career file (stem + ".CAR",
// two lines per team line), read into and written from TeamLines.
//
// Team line: name "|" key (trailing blanks removed) "|" address info "|" roster info.
// Line 1 holds the team's name, season year and kicked extra-point value; line 2 the line-up
// text (170 numbers, each followed by "~") and the run-or-pass extra-point value.
class TeamFile {
public:
    // One team line split into its fields. Without any "|" the whole trimmed line is the name
    // and `hadBar` is false (the other fields are then left alone by readTeamFile).
    struct Fields {
        QString name, key, address, roster;
        bool hadBar = false;
    };
    static Fields splitLine(const QString &line);
    // Team line n as stored.
    static QString formatLine(const TeamLines &lines, int n);

    // The 170 line-up numbers into FieldLineups (missing and empty pieces give 0).
    static void readLineupText(const QString &text, TeamLines &lines);
    static QString lineupText(const TeamLines &lines);

    // Reads every line into lines 1.. of `lines` (which the caller has reset), counting
    // TeamLineCount and HighestPlayerNumber (the largest leading number of a player key) and
    // reading FieldLineups from line 2. The reader's error when the file cannot be read; a file
    // of more lines than the arrays hold is refused with 9 (subscript out of range), a damaged
    // one (see isDamaged) with 62 or 57. A second line that carries a key and a name (not numbers) is a player's line:
    // the file has lost its line-up line (deleted in a text editor, where it looks like a row of
    // zeros), so the line-ups are read as empty and the players keep their own lines, in step
    // with the career file; `lineupLineMissing`, when given, tells the caller so.
    static FileStatus readTeamFile(const QString &path, TeamLines &lines, bool *lineupLineMissing = nullptr);

    // True for a team or career file that is there but damaged: of no bytes, or holding a NUL.
    // The program writes neither (each file has its header line, and typed text has no NUL).
    static bool isDamaged(const QString &path);

    // Reads the career pairs into CareerLines (the first pair skipped; pair k after it is line
    // k + 1). False when the file cannot be opened; rows read before a failure stay.
    static bool readCareerFile(const QString &path, TeamLines &lines);
    // A new career file: "Career Database" and an empty line.
    static FileStatus createCareerFile(const QString &path);

    // The career file that goes with the open team file `teamFileName` in `folder`: stem +
    // ".CAR", or, for the backup copy (stem + ".bak"), the copy kept with it at the same save
    // (stem + ".CAK"; stem + ".CAR" when there is none and `forWriting` is false). The career
    // pairs follow the team lines one for one, so a team file read with the career file of
    // another save gives each player the seasons of whoever held his line then.
    static QString careerFileName(const QString &folder, const QString &teamFileName, const QString &stem,
                                  bool forWriting);

    // Lines 1 to TeamLineCount, line 2's name rebuilt from FieldLineups first.
    static FileStatus writeTeamFile(const QString &path, TeamLines &lines);
    // The pairs of lines 1 to TeamLineCount.
    static FileStatus writeCareerFile(const QString &path, const TeamLines &lines);

    // A new team's two lines: "|" + year + "|" and "|||".
    static FileStatus createNewTeamFile(const QString &path, const QString &year);
};

// The highest key a team has given out. A new player's key goes above it, so that neither an
// old game nor an old stat file comes to name him.
struct KeysInUse {
    double highest = 0;
    // Every whole number that a key, a stat file or a game's line-up names.
    QSet<qint64> numbers;
    // A game list that is there but cannot be read: the keys its games name are unknown.
    FileStatus status;

    // The lowest number from 1 to `bound` that nothing names; 0 when every one is taken.
    int lowestFree(int bound) const
    {
        for (int n = 1; n <= bound; ++n)
            if (!numbers.contains(n))
                return n;
        return 0;
    }
};

// The highest key among the player lines and the field line-ups of `lines`, the numbers of the
// team's player stat files in `folder` (stem + "." + number, and those set aside as that name
// + ".old" or ".old" + a number) and the line-ups of every game in the game list
// `gamesFileName` there. A missing game list names no one.
KeysInUse HighestKeyInUse(const QString &folder, const QString &stem, const QString &gamesFileName,
                          const TeamLines &lines);
