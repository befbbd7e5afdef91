#pragma once

#include <QStringList>

// The full paths of the pages the last web command wrote whole, in the order they were made:
// the list the upload window is filled from.
struct WebFilesMade {
    QStringList files;
};
