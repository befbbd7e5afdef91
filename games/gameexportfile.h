#pragma once

#include "platform/filenames.h"
#include "stats/statvector.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The two exports of one game for other programs: the program's own exchange format
// (TeamStem + " " + game number + ".gxe") and the column-named import format of MaxPreps
// (".max"). Both are plain Windows-1252 text, CR LF after every line, every field followed by
// "|". Nothing in the program reads them back.

// The game header as the game window shows it; texts are written as they stand, untrimmed.
struct GameExportHeader {
    QString opponent;
    QString gameType;
    QString weather;
    QString field;
    bool home = false;
    QString ownScore;
    QString date;
    QString time;
    // The header boxes 3 to 18 in box order: points by period (odd boxes the opponent's, even
    // the own team's), possessions and time of possession, the opponent's before the own.
    std::array<QString, 16> boxes;
};

// One exported line-up entry: his uniform number as the roster holds it ("" for none), his
// roster name, and his figures of the game with their derived statistics.
struct ExportedPlayer {
    QString number;
    QString name;
    StatVector stats{};
};

// A figure as the exports write it: the shortest general form without a leading blank ("12",
// ".5", "-3", "2.333333", "1E+07"); 7 significant digits, 15 for the double form.
QString exportNumber(float value);
QString exportNumber(double value);

// The program's own format: "Brindlecap v1.0 export", the game line (24 fields), then one line
// per player: number, name and the values of stat codes 0 to 116, the first cell (code 199)
// standing for code 0.
class GameExportFile {
public:
    static QString fileName(const QString &teamStem, int gameNumber);
    static QString gameLine(const GameExportHeader &header);
    static QString playerLine(const ExportedPlayer &player);
    static QStringList lines(const GameExportHeader &header, const QList<ExportedPlayer> &players);
};

// The MaxPreps format: the identifier line, the column line and one value line per numbered
// player; a file without any exported entry is empty.
class MaxPrepsExportFile {
public:
    // One of the five columns a user stat label can fill, with the stat code it takes.
    struct UserColumn {
        QString name;
        int code = 0;
    };
    // The columns the 21 user stat labels fill, in label order, and the columns that a later
    // label named a second time (the earlier label keeps the column).
    struct UserColumns {
        QList<UserColumn> columns;
        QStringList duplicates;
    };

    // What one file holds.
    struct Content {
        QString identifier;
        // The captions of the user stat labels 0 to 20.
        QStringList userStatNames;
        // The team's extra-point values.
        double kickedPatPoints = 1;
        double runPassPatPoints = 2;
        // The exported entries in line-up order; one without a number gets no value line.
        QList<ExportedPlayer> players;
    };

    static QString fileName(const QString &teamStem, int gameNumber);
    // A 36-character GUID of lower-case hexadecimal digits in the groups 8-4-4-4-12.
    static bool isIdentifier(const QString &text);
    static UserColumns userColumns(const QStringList &userStatNames);
    static QString duplicateMessage(const QString &column);
    static QString columnLine(const UserColumns &user);
    static QString valueLine(const UserColumns &user, const ExportedPlayer &player, double kickedPatPoints,
                             double runPassPatPoints);
    static QStringList lines(const Content &content);
};

// Whether a line-up entry's roster name is left out of an export: a play's pseudo-player
// (holding "PLAY:" in any letter case) from both, the opponents' entry from MaxPreps too.
bool isSkippedInExport(const QString &rosterName, bool maxPreps);

// Writes the lines as the whole file through a temporary file renamed over the old one: a
// failure leaves the old file as it was.
FileStatus writeExportFile(const QString &path, const QStringList &lines);
