/*
 * Finds, deletes, renames and copies files whose given names may differ from the disk's in letter
 * case, and turns failures into numbered statuses. Names go through find(), which answers with an
 * empty string for a name that is not plain; delete, rename and copy test for that before they
 * touch the disk. errorNumber() picks a number from Qt's error and what is on disk, and failure()
 * joins it to its text. Nothing is remembered between calls, so each lookup reads the disk anew.
 */
#include "platform/filenames.h"

#include "platform/durablefile.h"
#include "platform/runerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <dirent.h>
#endif

void FileStatus::throwIfFailed() const
{
    if (!ok())
        throw RunError(number, text);
}

FileStatus FileStatus::failure(int number, const QString &path)
{
    // Both values go into one arg() call, so a "%2" inside the path is not taken for a place to
    // fill.
    return {number, QStringLiteral("%1: %2").arg(path, FileNames::errorText(number))};
}

bool FileNames::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

QString FileNames::withSlash(const QString &folder)
{
    // An empty folder must not gain a slash: it would turn into the root folder.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString FileNames::join(const QString &folder, const QString &name)
{
    return withSlash(folder) + name;
}

QString FileNames::find(const QString &folder, const QString &name)
{
    if (!isPlainFileName(name))
        return QString();
    const QString dir = withSlash(folder);
    const QString asGiven = dir + name;
    // With no folder there is nothing to list: the process's current folder means nothing here.
    if (dir.isEmpty() || QFileInfo::exists(asGiven))
        return asGiven;
    // Of several spellings, always the same one, whatever order the folder lists them in.
    QString best;
    // QString's order goes by character code, capitals before small letters: asked for "team.dat"
    // where only "Team.dat" and "TEAM.DAT" exist, this settles on "TEAM.DAT".
    auto consider = [&](const QString &entry) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (best.isNull() || entry < best))
            best = entry;
    };
#if defined(Q_OS_UNIX)
    // Every entry but "." and "..", read straight from the folder: a folder of thousands of
    // stat files is looked through without a file information record for each.
    if (DIR *folder = opendir(QFile::encodeName(dir).constData())) {
        // A name of 8 units lets entries of 8 to 24 bytes through to be decoded and compared; the
        // rest are passed over on their length alone.
        const qsizetype length = name.size();
        while (const dirent *entry = readdir(folder)) {
            const char *raw = entry->d_name;
            const size_t bytes = std::strlen(raw);
            // A UTF-16 unit takes one to three bytes: any other length cannot match.
            if (qsizetype(bytes) < length || qsizetype(bytes) > 3 * length)
                continue;
            if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
                continue;
            consider(QFile::decodeName(QByteArray(raw, qsizetype(bytes))));
        }
        closedir(folder);
    }
#else
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        consider(entry);
#endif
    // A folder that could not be opened ends here too, with best still null, so the caller meets
    // that failure when it uses the path.
    return best.isNull() ? asGiven : dir + best;
}

QString FileNames::findPath(const QString &path)
{
    // A path with no slash, or with nothing plain after the last one, comes back unchanged, where
    // find() would answer a bad name with an empty string. The slash stays on the folder part, so
    // "/a" is looked up in "/" and not in an empty folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    const QString name = path.mid(slash + 1);
    if (!isPlainFileName(name))
        return path;
    return find(path.left(slash + 1), name);
}

bool FileNames::existsNoCase(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

FileStatus FileNames::removeNoCase(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    if (path.isEmpty())
        return FileStatus::failure(RunError::BadFileName, join(folder, name));
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone looks missing; isSymLink() lets such
    // a link be deleted all the same. For a real absence the folder decides between 53 and 76.
    if (!info.exists() && !info.isSymLink())
        return FileStatus::failure(info.dir().exists() ? RunError::FileNotFound : RunError::PathNotFound, path);
    if (info.isDir())
        return FileStatus::failure(RunError::PathFileAccess, path);
    QFile file(path);
    if (!file.remove())
        return FileStatus::failure(errorNumber(file.error(), path, true), path);
    return {};
}

FileStatus FileNames::renameNoCase(const QString &folder, const QString &from, const QString &to)
{
    const QString source = find(folder, from);
    if (source.isEmpty() || !isPlainFileName(to))
        return FileStatus::failure(RunError::BadFileName, join(folder, source.isEmpty() ? from : to));
    const QFileInfo info(source);
    if (!info.exists())
        return FileStatus::failure(info.dir().exists() ? RunError::FileNotFound : RunError::PathNotFound, source);
    // With only "team.dat" on disk, a rename to "TEAM.DAT" finds the source itself here, which is
    // no clash. If both spellings exist, the exact one is found, differs from the source and gives
    // 58.
    const QString existing = find(folder, to);
    const QString target = join(folder, to);
    // Another file already answering to the new name would be lost, or shadowed.
    if (existing != source && QFileInfo(existing).exists())
        return FileStatus::failure(RunError::FileExists, existing);
    if (source == target)
        return {};
    // One step of the file system, or nothing moved: never a copy that could be left short.
    // A change of letter case alone goes through a free name, as a disk that ignores case needs.
    if (source.compare(target, Qt::CaseInsensitive) == 0) {
        const QString between = join(folder, QLatin1Char('.') + to + QStringLiteral(".case"));
        // A rename replaces whatever holds the new name, so a file already under the passing name
        // has to stop the change before the first step.
        if (QFileInfo::exists(between))
            return FileStatus::failure(RunError::FileExists, between);
        if (FileStatus moved = DurableSteps::renameEntry(source, between); !moved)
            return FileStatus::failure(moved.number, source);
        // When the second step fails, the file is sent back to its old name. The status keeps the
        // second step's number but names the source, not the passing name.
        if (FileStatus moved = DurableSteps::renameEntry(between, target); !moved) {
            DurableSteps::renameEntry(between, source);
            return FileStatus::failure(moved.number, source);
        }
    } else if (FileStatus moved = DurableSteps::renameEntry(source, target); !moved) {
        return FileStatus::failure(moved.number, source);
    }
    return {};
}

FileStatus FileNames::copyNoCase(const QString &fromFolder, const QString &fromName, const QString &toFolder,
                                 const QString &toName)
{
    const QString source = find(fromFolder, fromName);
    // A target already there in another letter case is replaced under its existing spelling, so no
    // second file differing only in case appears beside it.
    const QString target = find(toFolder, toName);
    if (source.isEmpty())
        return FileStatus::failure(RunError::BadFileName, join(fromFolder, fromName));
    if (target.isEmpty())
        return FileStatus::failure(RunError::BadFileName, join(toFolder, toName));

    QFile in(source);
    // OpenError is passed whatever Qt reported, so that errorNumber() looks at the disk for the
    // cause.
    if (!in.open(QIODevice::ReadOnly))
        return FileStatus::failure(errorNumber(QFileDevice::OpenError, source, false), source);
    // The old copy stays until the new one is whole and on the disk.
    DurableFile out;
    // The early returns below need no clean-up: without commit(), the destructor of out drops the
    // new file.
    if (!out.open(target))
        return out.status();
    for (;;) {
        const QByteArray chunk = in.read(1 << 16);
        // read() gives an empty chunk both at the end and on a failure, so the error is tested
        // first; otherwise a failed read would commit a short copy.
        if (in.error() != QFileDevice::NoError)
            return FileStatus::failure(errorNumber(in.error(), source, false), source);
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk))
            return out.status();
    }
    if (!out.commit())
        return out.status();
    return {};
}

// Works out afterwards why an open failed, from the disk as it is now. The order matters: a folder
// in the way gives 75 and a missing parent 76 before permissions or a missing file are looked at.
static int openErrorNumber(const QString &path, bool forWriting)
{
    if (path.isEmpty())
        return RunError::BadFileName;
    const QFileInfo info(path);
    if (info.isDir())
        return RunError::PathFileAccess;
    const QFileInfo parent(info.absolutePath());
    if (!parent.isDir())
        return RunError::PathNotFound;
    if (forWriting) {
        // A missing file is no error when writing, but the parent must then accept a new entry.
        if ((info.exists() && !info.isWritable()) || !parent.isWritable())
            return RunError::PermissionDenied;
    } else {
        if (!info.exists())
            return RunError::FileNotFound;
        if (!info.isReadable())
            return RunError::PermissionDenied;
    }
    // Nothing on disk explains the failure, so the general 75 is given.
    return RunError::PathFileAccess;
}

int FileNames::errorNumber(QFileDevice::FileError error, const QString &path, bool forWriting)
{
    switch (error) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::OpenError:
        return openErrorNumber(path, forWriting);
    case QFileDevice::PermissionsError:
        return RunError::PermissionDenied;
    case QFileDevice::ResourceError:
        // Qt reports a full disk this way; on opening it means too many open files.
        return forWriting ? RunError::DiskFull : RunError::TooManyFiles;
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        // If the file has gone, the answer is 53 while its folder stands and 76 when that is gone
        // too; a file still there gives 75.
        if (!QFileInfo::exists(path))
            return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? RunError::FileNotFound : RunError::PathNotFound;
        return RunError::PathFileAccess;
    default:
        return RunError::DeviceIO;
    }
}

QString FileNames::errorText(int number)
{
    switch (number) {
    case 0: return QString();
    case RunError::BadFileName: return QStringLiteral("Bad file name");
    case RunError::FileNotFound: return QStringLiteral("File not found");
    case RunError::DeviceIO: return QStringLiteral("Device I/O error");
    case RunError::FileExists: return QStringLiteral("File already exists");
    case RunError::DiskFull: return QStringLiteral("Disk full");
    case RunError::InputPastEnd: return QStringLiteral("Input past end of file");
    case RunError::TooManyFiles: return QStringLiteral("Too many files");
    case RunError::PermissionDenied: return QStringLiteral("Permission denied");
    case RunError::PathFileAccess: return QStringLiteral("Path/File access error");
    case RunError::PathNotFound: return QStringLiteral("Path not found");
    default: return QStringLiteral("Error %1").arg(number);
    }
}
