#pragma once

#include "platform/listbox.h"

#include <functional>

// The list of the files of one folder (Path) whose names match a pattern (Pattern), letter
// case ignored; the selected one is FileName.
//
// PathChange and PatternChange run when Path or Pattern really change. Setting either
// re-reads the folder, so files made since appear. DblClick also runs when code names a file
// of the list through setFileName.
class FileListBox : public ListBox {
public:
    explicit FileListBox(QWidget *parent);

    QString Path() const { return m_path; }
    // Shows the files of the folder (absolute); raises PathChange on a real change. A folder
    // that is not there raises 76, one that cannot be read 70; the list then stays as it was.
    void setPath(const QString &folder);
    void setPathQuiet(const QString &folder);

    // "*.*" at first.
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);

    // The selected file, "" with none.
    QString FileName() const { return Text(); }
    // Takes a name as typed: a folder part ("sub/x.tm", "/data/x.tm", "../x.tm") moves the
    // list to that folder (from Path), a name with "*" or "?" becomes the pattern, and a name
    // that equals a listed file, letter case ignored, raises DblClick. Anything else changes
    // nothing more. A folder part that is not there raises 76.
    void setFileName(const QString &name);

    // Re-reads the folder; nothing stays selected.
    void Refresh();

    std::function<void()> onPathChange;
    std::function<void()> onPatternChange;

private:
    void fill();

    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};
