#pragma once

#include "platform/filenames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// A file written whole beside its target and put in its place in one step. Every write, the
// sync, the close and the rename are checked: when any of them fails, the target is as it was,
// the new file is gone and status() says what failed. A full disk or a failing device never
// leaves a short file under the target's name.
//
//     DurableFile out;
//     if (!out.open(path)) ...;
//     out.write(bytes); ...
//     if (!out.commit()) report(out.status());
//
// The new file keeps the old one's permissions. With Sync::Yes (the default) the file's data and
// then its folder are synced to the disk before commit() reports success; Sync::No is for files
// made again from the team's data whenever they are wanted (report pages), where a lost file
// costs nothing but the time to make it again.
//
// A Sync::NoOverSpare file (a report page file in the team's folder) is unsynced too, and written
// into a spare kept beside its target (spareFor()), over the bytes of the report before last,
// and swapped with the target in one step. Writing over a file the
// system already holds in memory costs a fraction of making a new one and freeing the old; a
// large report's compile spent as long on that as on reading the team. A spare that another
// program is writing, or that is not a plain file of its own, is left alone and a new file is
// made as for Sync::No.
class DurableFile {
public:
    enum class Sync { Yes, No, NoOverSpare };

    DurableFile() = default;
    ~DurableFile(); // without commit() the target stays as it was
    DurableFile(const DurableFile &) = delete;
    DurableFile &operator=(const DurableFile &) = delete;

    // Starts the new file beside `target` (a full path, spelled as it is to be on disk).
    bool open(const QString &target, Sync sync = Sync::Yes);
    // Appends bytes; false once anything failed (later writes are dropped).
    bool write(QByteArrayView bytes);
    // Writes what is buffered, syncs and closes the new file, leaving it under temporaryPath():
    // for a caller that puts several new files in place together (ReplaceFileFamily). The
    // temporary file still goes with cancel() or the destructor unless it was moved.
    bool finish();
    // finish(), then the new file takes the target's place and the folder is synced.
    bool commit();
    // Drops the new file; the target stays as it was.
    void cancel();

    bool isOpen() const { return m_fd >= 0 || m_finished; }
    const QString &target() const { return m_target; }
    const QString &temporaryPath() const { return m_temporary; }
    const FileStatus &status() const { return m_status; }

    // The hidden spare a Sync::NoOverSpare file of `target` is written in; deleting or renaming a team
    // removes its report's spare with it (removeSpare).
    static QString spareFor(const QString &target);
    static void removeSpare(const QString &target);

private:
    bool openSpare(const QString &target);
    enum class Exchange { Done, Unsupported, Failed };
    Exchange exchangeSpare();
    bool fail(int number);
    bool writeAll(const char *data, qsizetype size);
    bool flushBuffer();
    bool closeFile();

    int m_fd = -1;
    bool m_finished = false;
    bool m_spare = false; // writing over the spare, which the descriptor holds locked
    qint64 m_size = 0;    // bytes handed to the file so far
    Sync m_sync = Sync::Yes;
    QString m_target;
    QString m_temporary;
    QByteArray m_buffer;
    FileStatus m_status;
};

// The small steps of a durable save, each checked and told as the error report knows them.
namespace DurableSteps {

// The error number for a failed system call's errno: 61 disk full, 70 no permission, 76 no
// folder, 57 device error, ...
int errorNumberOf(int error);
// Syncs the folder's entries (a rename is on the disk only once its folder is). A file system
// that cannot sync folders is no failure.
FileStatus syncFolder(const QString &folder);
// rename(2): the entry moves, or nothing moved.
FileStatus renameEntry(const QString &from, const QString &to);

} // namespace DurableSteps

// One member of a file family to be replaced: a finished new file and the path it is to take.
struct FamilyReplacement {
    QString newFile;
    QString target;
};

// Puts the new files of a family (a team file and its career file, ...) in place of the old
// members so that a failure at any step leaves every old member as it was: the old members are
// first kept under aside names (hard links, or renames where the disk has no links), then the
// new ones are renamed in, then the aside names go. On a failure the members already replaced
// get their old files back and members that were new go again; the new files are removed.
// A member without a new file is an old one that goes with the others' old files.
FileStatus ReplaceFileFamily(const std::vector<FamilyReplacement> &members);
