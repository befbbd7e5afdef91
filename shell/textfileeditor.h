#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>

// The file work of the text-file editor, apart from its dialog: where a file name points, the
// lines a text is saved as, the save and the headings reset. Nothing here knows the format of
// the file being edited.
class TextFileEditor {
public:
    TextFileEditor() = delete;

    // The stat headings file, which Reset deletes.
    static QString headingsFileName() { return QStringLiteral("headings.inf"); }

    // The lines a text is saved as: every line break (CR LF, CR or LF) ends a line and nothing
    // of the text is lost; a break at the very end adds no empty line, and an empty text is
    // one empty line.
    static QStringList linesOf(const QString &text);

    // The file that `filePath` names: a full path as it is, a bare file name in
    // `currentFolder`. Empty for a name that would leave its folder: a relative path with
    // folders in it, a ".." anywhere, an empty name.
    static QString resolve(const QString &filePath, const QString &currentFolder);

    // Writes the text to the file, one line of linesOf() a line, replacing the file whole or
    // not at all: a failed save leaves the old file as it was. 52 for a name refused by
    // resolve().
    static FileStatus save(const QString &filePath, const QString &currentFolder, const QString &text);

    // Deletes the stat headings file in `currentFolder`; 53 when there is none.
    static FileStatus resetHeadings(const QString &currentFolder);
};
