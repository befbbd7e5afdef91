#pragma once

#include "platform/textfile.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Reads one game of a game list file by its place, as the game window loads it. Where each
// game begins is kept from one read to the next, so that reading every game in turn costs one
// pass over the file rather than one pass per game. The places are trusted only while the file
// keeps the stamp it had when they were taken; any other file, or one written since, is read
// from its start again.
class StoredGameReader {
public:
    // Game `number`'s header, notes and line-up lines (game n is lines 3n - 2 to 3n); lines the
    // file lacks stay "", and a number below 1 gives three empty lines. 0, or the error number:
    // the file cannot be opened (53, 76, 70, 75) or read (57), or it ends before the game's
    // third line (62).
    int read(const QString &path, int number, QStringList &lines);

    // Forgets the places.
    void clear();

private:
    QString m_path;
    TextFileReader::Stamp m_stamp;
    QVector<qint64> m_starts; // where game n's first line begins, at n - 1
};
