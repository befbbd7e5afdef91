#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// What the fuzz targets share. Every reader takes a path, so an input becomes a file in a
// scratch folder: on a memory-backed file system (/dev/shm) unless TMPDIR names another folder,
// made once per process and emptied before and after each input, so that no input sees the
// files of another and nothing is left behind.
class FuzzScratch {
public:
    FuzzScratch();
    ~FuzzScratch();
    FuzzScratch(const FuzzScratch &) = delete;
    FuzzScratch &operator=(const FuzzScratch &) = delete;

    // The folder, ending in "/".
    const QString &folder() const { return m_folder; }
    QString path(const QString &name) const { return m_folder + name; }
    // Writes `bytes` as the file `name` in the folder; returns its path.
    QString write(const QString &name, QByteArrayView bytes) const;

private:
    QString m_folder;
};

inline QByteArrayView fuzzInput(const uint8_t *data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Removes the process's scratch folder now, for a process that is about to die of a fault (the
// replay's abort handler); nothing when none was made.
void removeFuzzScratch();

// The line that parts the files of an input meant for a reader of several files.
inline constexpr char FuzzPartSeparator[] = "--8<--";

// The input cut at its lines "--8<--" into `count` parts; the parts it lacks are empty, and a
// separator beyond the last part stays in it.
QList<QByteArray> fuzzParts(QByteArrayView input, int count);
