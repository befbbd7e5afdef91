#pragma once

#include <QString>
#include <QStringList>

struct PageSetup;

// PAGESET.INF: the page setup, one value per line, 17 lines. Lines 1 to 11 are read whole;
// lines 12 to 17 by their first comma-delimited field. The heading (line 15) is written in
// double quotes with inner quotes doubled, so a comma or a quote in it stays in it; an old
// unquoted heading still reads up to its first comma. A file of 16 lines keeps the grid width
// it had.
struct PageSetupFile {
    // Reads the file into `setup`; reading stops at the first line that does not fit (the values
    // read before it stay, the rest keep what `setup` holds). False when the file is missing or
    // cannot be read.
    static bool read(const QString &path, PageSetup &setup);
    // Writes the whole file in one step; false when it could not be written (the old file then
    // stands).
    static bool write(const QString &path, const PageSetup &setup);

    // The same for lines made already.
    static bool writeLines(const QString &path, const QStringList &lines);

    // The 17 lines as written.
    static QStringList lines(const PageSetup &setup);
    // The first comma-delimited field of a line: leading blanks skipped; a field that begins
    // with a double quote runs to its closing quote, a doubled quote standing for one.
    static QString firstField(const QString &line);
};
