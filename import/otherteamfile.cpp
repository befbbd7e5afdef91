#include "import/otherteamfile.h"

#include "platform/runerror.h"
#include "platform/textfile.h"
#include "team/teamfile.h"

#include <QFileInfo>

namespace OtherTeamFile {

namespace {

QString part(const QStringList &parts, int i)
{
    return i < parts.size() ? parts[i] : QString();
}

FileStatus statusOf(const TextFileReader &reader)
{
    return FileStatus{reader.errorNumber(), reader.errorString()};
}

// Reads past `count` lines; false when the file ends or fails first.
bool skipLines(TextFileReader &reader, qint64 count)
{
    QString line;
    for (qint64 i = 0; i < count; ++i)
        if (reader.atEnd() || !reader.readLine(line))
            return false;
    return true;
}

// The next team line: lines of nothing but blanks are a text editor's, never the program's (each
// team line holds its bars), and are passed over as the team's own window passes them over, so
// that a player's place is the same here as there, and his career lines with it. False when the
// file ends or fails first.
bool readTeamLine(TextFileReader &reader, QString &line)
{
    while (!reader.atEnd()) {
        if (!reader.readLine(line))
            return false;
        if (!IsBlankLine(line))
            return true;
    }
    line.clear();
    return false;
}

} // namespace

PlayerList listPlayers(const QString &path)
{
    PlayerList list;
    TextFileReader reader;
    if (!reader.open(path)) {
        list.status = statusOf(reader);
        return list;
    }
    // A file of no bytes or of random ones is no team: none of its lines is a player.
    if (TeamFile::isDamaged(path)) {
        list.status = {RunError::DeviceIO, path + QStringLiteral(": the file is damaged")};
        return list;
    }
    QString line;
    for (int n = 1; readTeamLine(reader, line); ++n) {
        if (n > 2)
            list.names.append(line.section(QChar('|'), 0, 0).trimmed());
    }
    if (reader.errorNumber() != 0)
        list.status = statusOf(reader);
    return list;
}

std::array<QString, EntryCount> entriesOfLine(const QString &line)
{
    const QStringList fields = line.split(QChar('|'));
    const QStringList address = part(fields, 2).split(QChar('~'));
    const QStringList roster = part(fields, 3).split(QChar('~'));
    std::array<QString, EntryCount> entries;
    entries[0] = part(fields, 0).trimmed();
    for (int i = 0; i < 4; ++i)
        entries[2 + i] = part(address, i);
    for (int i = 0; i < 6; ++i)
        entries[10 + i] = part(address, 4 + i);
    entries[16] = part(address, 10);
    entries[6] = part(roster, 0);
    entries[8] = part(roster, 1);
    entries[7] = part(roster, 2);
    // The key stands in entry 1 only until the uniform number replaces it.
    entries[1] = part(roster, 3);
    return entries;
}

Player readPlayer(const QString &path, int index)
{
    Player player;
    if (index < 0 || !path.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive))
        return player;
    TextFileReader reader;
    if (!reader.open(path)) {
        player.status = statusOf(reader);
        return player;
    }
    QString line;
    for (qint64 i = 0; i <= qint64(index) + 2; ++i) {
        if (!readTeamLine(reader, line)) {
            if (reader.errorNumber() != 0)
                player.status = statusOf(reader);
            return player;
        }
    }
    player.found = true;
    player.entries = entriesOfLine(line);

    // The career file lies beside the team file under the team's stem; without it, or when it
    // is too short, the player simply has no career lines.
    const QFileInfo info(reader.path());
    const QString stem = info.fileName().section(QChar('.'), 0, 0);
    TextFileReader career;
    if (!career.open(FileNames::find(info.path(), stem + QStringLiteral(".CAR"))))
        return player;
    QString current, earlier;
    if (skipLines(career, 2 * (qint64(index) + 2)) && !career.atEnd() && career.readLine(current)
        && !career.atEnd() && career.readLine(earlier)) {
        player.currentSeason = current;
        player.earlierSeasons = earlier;
    }
    return player;
}

} // namespace OtherTeamFile
