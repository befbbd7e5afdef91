/*
 * Answers the file dialog's questions about folders, files, patterns and drives by reading the
 * file system at each call; nothing is kept in between. parentOf and driveOf work on plain text,
 * which is sound only because cleanFolder has first removed dots and trailing slashes.
 * openableFolder alone raises a RunError.
 */
#include "shell/folderlisting.h"

#include "platform/runerror.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {
void sortNoCase(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case, such as "a.tm" and "A.tm", tie in the first compare;
        // this gives them a fixed order.
        return c != 0 ? c < 0 : a < b;
    });
}
} // namespace

QString FolderListing::cleanFolder(const QString &folder)
{
    return QDir::cleanPath(folder);
}

QString FolderListing::resolve(const QString &base, const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return cleanFolder(path);
    return cleanFolder(base + QLatin1Char('/') + path);
}

QString FolderListing::parentOf(const QString &folder)
{
    const QString clean = cleanFolder(folder);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    // "/data" has its only slash at 0, and cutting there would give "" instead of the root.
    if (slash <= 0)
        return QStringLiteral("/");
    return clean.left(slash);
}

QStringList FolderListing::subfolders(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    sortNoCase(names);
    return names;
}

QStringList FolderListing::files(const QString &folder, const QString &pattern)
{
    const QStringList all = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    QStringList names;
    for (const QString &name : all)
        if (matches(name, pattern))
            names << name;
    sortNoCase(names);
    return names;
}

bool FolderListing::matches(const QString &name, const QString &pattern)
{
    if (pattern.isEmpty() || pattern == QLatin1String("*.*"))
        return true;
    // Greedy match with one point to go back to: the last "*" seen.
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (p < pattern.size()
                   && (pattern.at(p) == QLatin1Char('?') || pattern.at(p).toCaseFolded() == name.at(n).toCaseFolded())) {
            ++p;
            ++n;
        } else if (star >= 0) {
            // The last "*" takes one more character. With "*.TM", "a.b.tm" matches its first dot,
            // fails at "b", and succeeds from the second dot.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "ab" fits "ab*".
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

QStringList FolderListing::drives()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = cleanFolder(volume.rootPath());
        // Single files mounted into place are no drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() && !roots.contains(root))
            roots << root;
    }
    sortNoCase(roots);
    return roots;
}

QString FolderListing::driveOf(const QString &folder, const QStringList &drives)
{
    const QString clean = cleanFolder(folder);
    QString best = QStringLiteral("/");
    for (const QString &drive : drives) {
        // The added "/" keeps "/mnt/ab" from counting as inside "/mnt/a". The root needs its own
        // test, since "//" starts no clean path.
        const bool holds = drive == QLatin1String("/") || clean == drive || clean.startsWith(drive + QLatin1Char('/'));
        if (holds && drive.size() > best.size())
            best = drive;
    }
    return best;
}

QString FolderListing::openableFolder(const QString &folder)
{
    const QString clean = cleanFolder(folder);
    const QFileInfo info(clean);
    if (!QDir::isAbsolutePath(clean) || !info.isDir())
        throw RunError(RunError::PathNotFound, clean + QStringLiteral(": Path not found"));
    // Reading a folder gives its names; entering it to reach the files needs the execute right
    // too.
    if (!info.isReadable() || !info.isExecutable())
        throw RunError(RunError::PermissionDenied, clean + QStringLiteral(": Permission denied"));
    return clean;
}
