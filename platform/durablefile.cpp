#include "platform/durablefile.h"

#include "platform/orderedjobs.h"
#include "platform/runerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype BufferSize = 1 << 16;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Removes a file whose data takes a while to free: ext4 frees a large file's blocks as its last
// name goes, a good part of a small report's compile. The name goes at once; the data goes when
// the descriptor held on it closes, on a kept thread when one is idle.
void removeLarge(const QString &path)
{
    const QByteArray name = encoded(path);
    const int held = ::open(name.constData(), O_PATH | O_CLOEXEC | O_NOFOLLOW);
    ::unlink(name.constData());
    if (held >= 0 && !RunOnIdleWorker([held] { ::close(held); }))
        ::close(held);
}

// The folder of a path, with its trailing "/".
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("./") : path.left(slash + 1);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A name beside `path` that nothing has: hidden, so no listing of the team's files takes it
// for one of them.
QString freeNameBeside(const QString &path, const char *kind)
{
    const QString base = folderOf(path) + QLatin1Char('.') + nameOf(path) + QLatin1Char('.') + QLatin1String(kind);
    for (;;) {
        const QString candidate =
            base + QString::number(QRandomGenerator::global()->generate() % 0x1000000u, 16).rightJustified(6, QLatin1Char('0'));
        // Taken names are tried again; any other answer (no such folder, ...) the caller meets
        // when it makes the file.
        struct stat info;
        if (::lstat(encoded(candidate).constData(), &info) != 0)
            return candidate;
    }
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(encoded(path).constData(), &info) == 0;
}

bool isPlainFile(const QString &path)
{
    struct stat info;
    return ::lstat(encoded(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// A sync the file system does not offer is no failure: there is nothing more to be had.
bool syncUnsupported(int error)
{
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EROFS;
}

} // namespace

namespace DurableSteps {

int errorNumberOf(int error)
{
    switch (error) {
    case 0: return 0;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return RunError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return RunError::PermissionDenied;
    case ENOENT:
    case ENOTDIR: return RunError::PathNotFound;
    case EEXIST:
    case ENOTEMPTY: return RunError::FileExists;
    case EMFILE:
    case ENFILE: return RunError::TooManyFiles;
    case EISDIR:
    case EBUSY: return RunError::PathFileAccess;
    case EXDEV: return RunError::RenameAcrossDisks;
    case ENAMETOOLONG: return RunError::BadFileName;
    default: return RunError::DeviceIO;
    }
}

FileStatus syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for reading cannot be synced by us either; its files were.
    if (fd < 0)
        return {};
    FileStatus status;
    if (::fsync(fd) != 0 && !syncUnsupported(errno))
        status = FileStatus::failure(errorNumberOf(errno), folder);
    // Closing a folder read for its sync loses nothing, whatever close says.
    ::close(fd);
    return status;
}

FileStatus renameEntry(const QString &from, const QString &to)
{
    if (::rename(encoded(from).constData(), encoded(to).constData()) == 0)
        return {};
    return FileStatus::failure(errorNumberOf(errno), to);
}

} // namespace DurableSteps

// ---- DurableFile

DurableFile::~DurableFile()
{
    cancel();
}

bool DurableFile::fail(int number)
{
    if (m_status.ok())
        m_status = FileStatus::failure(number, m_target);
    return false;
}

bool DurableFile::open(const QString &target, Sync sync)
{
    cancel();
    m_status = {};
    m_target = target;
    m_sync = sync;
    m_buffer.clear();
    if (target.isEmpty() || target.endsWith(QLatin1Char('/')))
        return fail(RunError::BadFileName);
    struct stat old;
    const bool hadOld = ::stat(encoded(target).constData(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode))
        return fail(RunError::PathFileAccess);

    if (sync == Sync::NoOverSpare && openSpare(target)) {
        if (hadOld)
            ::fchmod(m_fd, old.st_mode & 07777);
        m_buffer.reserve(BufferSize);
        return true;
    }
    m_temporary = freeNameBeside(target, "new");
    m_fd = ::open(encoded(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        const int error = errno;
        m_temporary.clear();
        if (error == ENOSPC || error == EDQUOT || error == EIO || error == EMFILE || error == ENFILE
            || error == ENAMETOOLONG)
            return fail(DurableSteps::errorNumberOf(error));
        // What stands on the disk says best why the file could not be made.
        return fail(FileNames::errorNumber(QFileDevice::OpenError, target, true));
    }
    if (hadOld)
        ::fchmod(m_fd, old.st_mode & 07777);
    m_buffer.reserve(BufferSize);
    return true;
}

bool DurableFile::writeAll(const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(DurableSteps::errorNumberOf(errno));
        }
        if (written == 0)
            return fail(RunError::DiskFull);
        data += written;
        size -= written;
        m_size += written;
    }
    return true;
}

bool DurableFile::flushBuffer()
{
    const bool ok = writeAll(m_buffer.constData(), m_buffer.size());
    m_buffer.resize(0);
    return ok;
}

bool DurableFile::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return m_status.ok() ? fail(RunError::BadFileName) : false;
    if (!m_status.ok())
        return false;
    if (m_buffer.size() + bytes.size() > BufferSize && !flushBuffer())
        return false;
    // A large piece goes straight to the file.
    if (bytes.size() >= BufferSize)
        return writeAll(bytes.data(), bytes.size());
    m_buffer.append(bytes.data(), bytes.size());
    return true;
}

bool DurableFile::closeFile()
{
    const int fd = std::exchange(m_fd, -1);
    // Linux releases the descriptor whatever close says; an interrupted close has still closed.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(DurableSteps::errorNumberOf(errno));
    return true;
}

bool DurableFile::finish()
{
    if (m_finished)
        return m_status.ok();
    if (m_fd < 0)
        return m_status.ok() ? fail(RunError::BadFileName) : false;
    bool ok = m_status.ok() && flushBuffer();
    if (ok && m_sync == Sync::Yes && ::fdatasync(m_fd) != 0 && !syncUnsupported(errno))
        ok = fail(DurableSteps::errorNumberOf(errno));
    // The spare loses what is left of the older report past the new one's end, and stays open,
    // and so locked, until it has taken the target's place.
    if (m_spare) {
        if (ok && ::ftruncate(m_fd, off_t(m_size)) != 0)
            ok = fail(DurableSteps::errorNumberOf(errno));
        if (!ok) {
            cancel();
            return false;
        }
        m_finished = true;
        m_buffer = QByteArray();
        return true;
    }
    const bool closed = closeFile();
    if (!ok || !closed) {
        cancel();
        return false;
    }
    m_finished = true;
    // A finished file waiting for its family holds no buffer.
    m_buffer = QByteArray();
    return true;
}

bool DurableFile::commit()
{
    if (!finish())
        return false;
    if (m_spare) {
        const Exchange exchanged = exchangeSpare();
        if (exchanged == Exchange::Done)
            return true;
        if (exchanged == Exchange::Failed) {
            cancel();
            return false;
        }
        // A spare that cannot be swapped in (no such swap on this file system, or no target
        // yet) is put in place by a plain rename, as a new file is.
        m_spare = false;
        if (!closeFile()) {
            cancel();
            return false;
        }
    }
    // Renamed over an old file, a new one is written out to the disk at once by some file
    // systems (ext4 takes such a rename for a replacement that must survive a crash). A file
    // that is not synced is made again whenever it is wanted and need not pay for that: the old
    // one is moved aside first, and removed once the new one stands. Should the new one fail to
    // take its place, the old one goes back.
    QString aside;
    if (m_sync != Sync::Yes && isPlainFile(m_target)) {
        aside = freeNameBeside(m_target, "old");
        if (!DurableSteps::renameEntry(m_target, aside))
            aside.clear();
    }
    if (FileStatus moved = DurableSteps::renameEntry(m_temporary, m_target); !moved) {
        if (!aside.isEmpty())
            DurableSteps::renameEntry(aside, m_target);
        m_status = moved;
        cancel();
        return false;
    }
    if (!aside.isEmpty())
        removeLarge(aside);
    m_temporary.clear();
    m_finished = false;
    if (m_sync == Sync::Yes) {
        // The new file stands in place; until its folder is on the disk it is not known to be.
        if (FileStatus synced = DurableSteps::syncFolder(folderOf(m_target)); !synced) {
            m_status = FileStatus::failure(synced.number, m_target);
            return false;
        }
    }
    return true;
}

void DurableFile::cancel()
{
    m_spare = false;
    m_size = 0;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
    m_finished = false;
    m_buffer.clear();
}

QString DurableFile::spareFor(const QString &target)
{
    return folderOf(target) + QLatin1Char('.') + nameOf(target) + QStringLiteral(".spare");
}

void DurableFile::removeSpare(const QString &target)
{
    const QString spare = spareFor(target);
    if (isPlainFile(spare))
        removeLarge(spare);
}

bool DurableFile::openSpare(const QString &target)
{
    const QString spare = spareFor(target);
    const QByteArray name = encoded(spare);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Ours alone: not being written by another program, a plain file with no other name (writing
    // over a file linked elsewhere would change that file), and still the one under the spare's
    // name once locked (another program may have swapped it in as its target meanwhile).
    struct stat held, named;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)
        || held.st_nlink != 1 || ::lstat(name.constData(), &named) != 0 || named.st_dev != held.st_dev
        || named.st_ino != held.st_ino) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_spare = true;
    m_size = 0;
    m_temporary = spare;
    return true;
}

DurableFile::Exchange DurableFile::exchangeSpare()
{
    // The spare takes the target's place and the target the spare's, in one step.
    if (!isPlainFile(m_target))
        return Exchange::Unsupported;
    const QByteArray spare = encoded(m_temporary), target = encoded(m_target);
    if (::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP)
            return Exchange::Unsupported;
        fail(DurableSteps::errorNumberOf(error));
        return Exchange::Failed;
    }
    // A close that fails may have lost what was written: the old file goes back.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        fail(DurableSteps::errorNumberOf(errno));
        ::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
        return Exchange::Failed;
    }
    m_spare = false;
    m_finished = false;
    m_temporary.clear();
    return Exchange::Done;
}

// ---- ReplaceFileFamily

FileStatus ReplaceFileFamily(const std::vector<FamilyReplacement> &members)
{
    struct Step {
        QString aside;      // the old member's aside name; empty when there was no old member
        bool moved = false; // the old member was renamed aside (no hard links here)
        bool placed = false;
    };
    std::vector<Step> steps(members.size());

    const auto undo = [&] {
        for (size_t k = 0; k < members.size(); ++k) {
            const Step &step = steps[k];
            const QByteArray target = encoded(members[k].target);
            if (step.placed || step.moved) {
                if (!step.aside.isEmpty())
                    ::rename(encoded(step.aside).constData(), target.constData());
                else
                    ::unlink(target.constData());
            } else if (!step.aside.isEmpty()) {
                ::unlink(encoded(step.aside).constData());
            }
            if (!step.placed && !members[k].newFile.isEmpty())
                ::unlink(encoded(members[k].newFile).constData());
        }
    };

    // Keep every old member under an aside name first: after this nothing can be lost.
    for (size_t k = 0; k < members.size(); ++k) {
        const QString &target = members[k].target;
        if (!exists(target))
            continue;
        const QString aside = freeNameBeside(target, "old");
        if (::link(encoded(target).constData(), encoded(aside).constData()) == 0) {
            steps[k].aside = aside;
            continue;
        }
        int error = errno;
        if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK) {
            // A disk without hard links: the old member steps aside for the moment.
            if (::rename(encoded(target).constData(), encoded(aside).constData()) == 0) {
                steps[k].aside = aside;
                steps[k].moved = true;
                continue;
            }
            error = errno;
        }
        const int number = DurableSteps::errorNumberOf(error);
        undo();
        return FileStatus::failure(number, target);
    }

    for (size_t k = 0; k < members.size(); ++k) {
        if (members[k].newFile.isEmpty()) {
            // An old member that goes: kept under its aside name until the end, like the others.
            if (!steps[k].moved && exists(members[k].target)
                && ::unlink(encoded(members[k].target).constData()) != 0) {
                const int number = DurableSteps::errorNumberOf(errno);
                undo();
                return FileStatus::failure(number, members[k].target);
            }
            steps[k].placed = true;
            continue;
        }
        if (FileStatus placed = DurableSteps::renameEntry(members[k].newFile, members[k].target); !placed) {
            undo();
            return placed;
        }
        steps[k].placed = true;
    }

    std::set<QString> folders;
    for (const FamilyReplacement &member : members)
        folders.insert(folderOf(member.target));
    FileStatus status;
    for (const QString &folder : folders)
        if (FileStatus synced = DurableSteps::syncFolder(folder); !synced && status.ok())
            status = synced;
    for (const Step &step : steps)
        if (!step.aside.isEmpty())
            ::unlink(encoded(step.aside).constData());
    return status;
}
