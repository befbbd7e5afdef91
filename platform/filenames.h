#pragma once

#include <QFileDevice>
#include <QString>

// The outcome of a file operation: number 0 when it worked, else the error number the error
// report knows, with a text naming the file.
//
// The one result style of the files-and-arithmetic layer: an operation that can fail returns a
// FileStatus. One that can also end in a way that is no failure (the user's Cancel, a refused
// request) returns a small result struct holding `FileStatus status` beside that outcome. Code
// run inside a window's step may instead throw the failure as a RunError (throwIfFailed).
struct FileStatus {
    int number = 0;
    QString text;

    bool ok() const { return number == 0; }
    explicit operator bool() const { return ok(); }
    // Throws the failure as a RunError; does nothing when the operation worked.
    void throwIfFailed() const;

    // A failure with the standard text for `number`, naming `path`.
    static FileStatus failure(int number, const QString &path);
};

// File names as the data files store them: letter case does not matter, but this file system
// is case-sensitive, so every lookup lists the folder. Folders are given ending in "/" or not;
// an empty folder is never taken to mean the process's current folder.
class FileNames {
public:
    // The real path of the entry in `folder` whose name equals `name` ignoring letter case, the
    // exact spelling preferred; folder + name as given when there is none, so a new file gets
    // the caller's spelling. Empty when `name` is not a plain file name.
    static QString find(const QString &folder, const QString &name);
    // The same for a full path: its last part is looked up in its folder.
    static QString findPath(const QString &path);

    // True when a file (not a folder) of that name exists, in any letter case.
    static bool existsNoCase(const QString &folder, const QString &name);
    // Deletes the file; 53 when there is none.
    static FileStatus removeNoCase(const QString &folder, const QString &name);
    // Renames within the folder in one step of the file system: the file moved, or nothing did.
    // 53 when the file is missing, 58 when another file already has the new name. A change of
    // letter case alone is allowed. The folder is not synced: a caller that renames several
    // files syncs it once they all stand (DurableSteps::syncFolder).
    static FileStatus renameNoCase(const QString &folder, const QString &from, const QString &to);
    // Copies byte for byte, replacing the target whole or not at all.
    static FileStatus copyNoCase(const QString &fromFolder, const QString &fromName,
                                 const QString &toFolder, const QString &toName);

    // True for a name that stays in its folder: not empty, not "." or "..", no "/", "\" or NUL.
    // Names read from files or typed by users are refused unless this holds.
    static bool isPlainFileName(const QString &name);
    // The folder ending in "/"; an empty folder stays empty.
    static QString withSlash(const QString &folder);
    // The path of `name` in `folder`, with one "/" between them however the folder ends; the
    // name alone when the folder is empty. Every place a folder and a file name meet joins here.
    static QString join(const QString &folder, const QString &name);

    // The error number of a failed operation on `path`: Qt's error, and for a failed open what
    // is on disk (53 no file, 76 no folder, 70 no permission, 75 a folder in the way).
    static int errorNumber(QFileDevice::FileError error, const QString &path, bool forWriting);
    // The standard text of an error number.
    static QString errorText(int number);
};
