#pragma once

#include <QString>
#include <QStringList>

// What the file dialog's lists show of the file system: drives (the roots and mount points),
// the folders and files of a folder, and the file patterns. Folders are absolute, written
// with "/", and end in "/" only when they are the root.
class FolderListing {
public:
    // The folder in its listed form: "." and ".." resolved, no trailing "/" but for the root.
    static QString cleanFolder(const QString &folder);
    // The cleaned folder when it is an absolute folder this user may list; raises
    // RunError 76 (path not found) or 70 (permission denied) otherwise.
    static QString openableFolder(const QString &folder);
    // The folder that `path` names when read from `base`: an absolute path stays as it is, a
    // relative one is taken from `base`. The result is clean.
    static QString resolve(const QString &base, const QString &path);
    // The folder holding `folder`; the root is its own parent.
    static QString parentOf(const QString &folder);

    // The folders inside `folder`, ordered ignoring letter case; hidden ones (".name") left out.
    static QStringList subfolders(const QString &folder);
    // The files of `folder` whose names match `pattern` ignoring letter case, in the same
    // order; hidden ones left out.
    static QStringList files(const QString &folder, const QString &pattern);

    // True when `name` matches the pattern, letter case ignored: "*" stands for any run of
    // characters, "?" for one, and "*.*" (or an empty pattern) for every name.
    static bool matches(const QString &name, const QString &pattern);
    static bool hasWildcard(const QString &text) { return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')); }

    // The root and every mounted folder, in order.
    static QStringList drives();
    // The drive that holds `folder`: the longest of `drives` that contains it ("/" at least).
    static QString driveOf(const QString &folder, const QStringList &drives);

    // The pattern of a file-type entry: its last five characters, blanks trimmed
    // ("Team Files *.TM" gives "*.TM").
    static QString fileTypePattern(const QString &entry) { return entry.right(5).trimmed(); }
};
