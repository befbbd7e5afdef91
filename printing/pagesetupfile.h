#pragma once

#include <QString>

struct PageSetup;

// PAGESET.INF: the page setup, one value per line.
struct PageSetupFile {
    // Reads the file into `setup`; values the file lacks keep what `setup` holds. False when
    // the file is missing or cannot be read.
    static bool read(const QString &path, PageSetup &setup);
    // Writes the whole file; false when it could not be written (the old file then stands).
    static bool write(const QString &path, const PageSetup &setup);
};
