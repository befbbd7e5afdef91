#include "games/storedgamereader.h"

#include "platform/runerror.h"

void StoredGameReader::clear()
{
    m_path.clear();
    m_stamp = {};
    m_starts.clear();
}

int StoredGameReader::read(const QString &path, int number, QStringList &lines)
{
    lines = QStringList{QString(), QString(), QString()};
    if (number < 1)
        return 0;
    TextFileReader reader;
    if (!reader.open(path))
        return reader.errorNumber();
    const TextFileReader::Stamp stamp = reader.stamp();
    if (path != m_path || stamp != m_stamp || stamp == TextFileReader::Stamp()) {
        m_starts.clear();
        m_path = path;
        m_stamp = stamp;
    }

    // From the nearest game whose start is known; the byte before a start must end a line, or
    // the places are not this file's after all.
    qint64 line = 0;
    const int known = qMin(number, int(m_starts.size()));
    if (known > 1) {
        QString before;
        const qint64 start = m_starts[known - 1];
        if (reader.seek(start - 1) && reader.readLine(before) && before.isEmpty() && reader.position() == start) {
            line = qint64(known - 1) * 3;
        } else {
            m_starts.clear();
            if (!reader.seek(0))
                return reader.errorNumber();
        }
    }

    const qint64 first = qint64(number - 1) * 3;
    int found = 0;
    QString text;
    while (found < 3) {
        const qint64 at = reader.position();
        if (!reader.readLine(text))
            break;
        // No header is ever written empty: a blank line where one is due is a text editor's,
        // and passed over as the game list passes it over.
        if (line % 3 == 0 && IsBlankLine(text))
            continue;
        if (line % 3 == 0 && line / 3 == m_starts.size())
            m_starts.append(at);
        if (line++ >= first)
            lines[found++] = text;
    }
    if (found == 3)
        return 0;
    const int error = reader.errorNumber();
    return error != 0 ? error : int(RunError::InputPastEnd);
}
