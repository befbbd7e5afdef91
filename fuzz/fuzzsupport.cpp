/*
 * Turns input bytes into files that path-based readers can open, and cuts one input into several
 * files. The first FuzzScratch makes the process's temporary folder, and later ones reuse the same
 * "run" folder inside it. Constructor and destructor both empty that folder, so two FuzzScratch
 * objects must not be alive at once. A folder or file that cannot be made ends the process through
 * qFatal.
 */
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString scratchBase()
{
    if (qEnvironmentVariableIsEmpty("TMPDIR")) {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        if (shm.isDir() && shm.isWritable())
            return shm.filePath();
    }
    return QDir::tempPath();
}

// Stays null until processFolder has run, so removeFuzzScratch can tell that there is nothing to
// remove without creating a folder.
QTemporaryDir *madeFolder = nullptr;

// The process's own folder, removed with everything in it when the process ends.
const QString &processFolder()
{
    // QTemporaryDir replaces the XXXXXX with a unique ending, so processes running side by side
    // get separate folders.
    static QTemporaryDir dir(scratchBase() + QStringLiteral("/brindle-fuzz-XXXXXX"));
    madeFolder = &dir;
    static const QString folder = dir.path() + QStringLiteral("/run/");
    if (!dir.isValid())
        qFatal("fuzz: no scratch folder under %s", qPrintable(scratchBase()));
    return folder;
}

} // namespace

void removeFuzzScratch()
{
    if (madeFolder)
        madeFolder->remove();
}

FuzzScratch::FuzzScratch() : m_folder(processFolder())
{
    QDir(m_folder).removeRecursively();
    if (!QDir().mkpath(m_folder))
        qFatal("fuzz: cannot make %s", qPrintable(m_folder));
}

FuzzScratch::~FuzzScratch()
{
    QDir(m_folder).removeRecursively();
}

QString FuzzScratch::write(const QString &name, QByteArrayView bytes) const
{
    const QString filePath = path(name);
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("fuzz: cannot write %s", qPrintable(filePath));
    return filePath;
}

QList<QByteArray> fuzzParts(QByteArrayView input, int count)
{
    QList<QByteArray> parts;
    const QByteArrayView separator(FuzzPartSeparator);
    qsizetype from = 0;
    // Stops one part short of count, so the last part takes the rest. With count 2, "a\n--8<--\nb"
    // has its separator at 2: the first part is "a\n", from moves to 8, then past the line end to
    // 9, leaving "b".
    while (parts.size() < count - 1) {
        qsizetype at = input.indexOf(separator, from);
        // Only a separator that is a whole line counts.
        while (at >= 0 && !((at == 0 || input[at - 1] == '\n')
                            && (at + separator.size() == input.size() || input[at + separator.size()] == '\r'
                                || input[at + separator.size()] == '\n')))
            at = input.indexOf(separator, at + 1);
        if (at < 0)
            break;
        parts << input.sliced(from, at - from).toByteArray();
        from = at + separator.size();
        if (from < input.size() && input[from] == '\r')
            ++from;
        if (from < input.size() && input[from] == '\n')
            ++from;
    }
    parts << input.sliced(from).toByteArray();
    // Padding to count lets callers index their parts without checking the size.
    while (parts.size() < count)
        parts << QByteArray();
    return parts;
}
