/*
 * Reads the text files of a handheld export folder and keeps the small settings file that
 * remembers the folder. The functions share no state: a reader returns a result holding its status
 * together with whatever it got before a failure, so callers can show part of a list and still
 * report the error. A line of games.lst becomes a list row in readGameList, splitGameItem takes
 * that row apart again, and the file name found in it leads readRoster to the game's players.
 */
#include "import/handheldexport.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>

namespace HandheldExport {

namespace {

// The text before the first "|" (all of it when there is none); `rest` gets what follows it,
// and `found` tells whether there was one.
QString cutAtBar(const QString &text, QString &rest, bool *found = nullptr)
{
    const qsizetype bar = text.indexOf(QChar('|'));
    if (found)
        *found = bar >= 0;
    if (bar < 0) {
        rest.clear();
        return text;
    }
    // The rest is stored before the text is cut, so the two arguments must not be the same string;
    // callers pass a separate variable. "Lee|x|7" returns "Lee" and leaves "x|7".
    rest = text.mid(bar + 1);
    return text.left(bar);
}

FileStatus statusOf(const TextFileReader &reader)
{
    return FileStatus{reader.errorNumber(), reader.errorString()};
}

bool openExportFile(TextFileReader &reader, const QString &exportFolder, const QString &name, FileStatus &status)
{
    const QString path = exportFilePath(exportFolder, name);
    // An empty path means that no file can be opened under this name, so it is turned into a
    // failure of its own, with the joined path as its text.
    if (path.isEmpty()) {
        status = FileStatus::failure(52, FileNames::join(exportFolder, name));
        return false;
    }
    if (!reader.open(path)) {
        status = statusOf(reader);
        return false;
    }
    return true;
}

enum class Side { None, Home, Visitor };

} // namespace

QString exportFilePath(const QString &exportFolder, const QString &name)
{
    // The converter may name a game file with its folder on the handheld's computer; only the
    // bare name counts, and it is looked for in the export folder.
    const qsizetype cut = qMax(name.lastIndexOf(QChar('/')), name.lastIndexOf(QChar('\\')));
    // With no separator the cut is -1 and the whole name is kept; "C:\data\g1.txt" is reduced to
    // "g1.txt".
    const QString bare = name.mid(cut + 1).trimmed();
    if (exportFolder.isEmpty() || !FileNames::isPlainFileName(bare))
        return QString();
    return FileNames::find(exportFolder, bare);
}

ImportSettings readImportSettings(const QString &currentFolder)
{
    ImportSettings settings;
    TextFileReader reader;
    // A missing file is not an error: the result has linesRead at 0, which tells the caller that
    // none of the lines came from the file.
    if (currentFolder.isEmpty() || !reader.open(FileNames::find(currentFolder, QLatin1String(ImportSettingsName))))
        return settings;
    QString line;
    // Stops at the end of the array, at the end of the file or at a line that cannot be read, so
    // linesRead counts just the lines really taken.
    while (settings.linesRead < int(settings.lines.size()) && !reader.atEnd() && reader.readLineKeepingLetters(line))
        settings.lines[settings.linesRead++] = line;
    return settings;
}

FileStatus writeImportSettings(const QString &currentFolder, const ImportSettings &settings)
{
    // The whole array is written, empty entries included, so a caller that changes one line has to
    // fill in the others from the file first.
    const QString path = FileNames::find(currentFolder, QLatin1String(ImportSettingsName));
    if (currentFolder.isEmpty() || path.isEmpty())
        return FileStatus::failure(52, FileNames::join(currentFolder, QLatin1String(ImportSettingsName)));
    TextFileWriter writer;
    // An export folder named with letters the code page lacks ("Łódź Lions") puts the file in
    // UTF-8, so that the next import reads the folder it names.
    if (!writer.writeLinesKeepingLetters(path, QStringList(settings.lines.begin(), settings.lines.end())))
        return FileStatus{writer.errorNumber(), writer.errorString()};
    return FileStatus{};
}

TeamList readTeamList(const QString &exportFolder)
{
    TeamList list;
    TextFileReader reader;
    if (!openExportFile(reader, exportFolder, QStringLiteral("teams.lst"), list.status))
        return list;
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            list.status = statusOf(reader);
            break;
        }
        // Trimmed because readGameList compares whole trimmed names; stray blanks in either file
        // then do not part a team from its games.
        list.teams.append(line.trimmed());
    }
    return list;
}

GameList readGameList(const QString &exportFolder, const QString &team)
{
    GameList list;
    const QString chosen = team.trimmed();
    // The "no team" entry gives an empty list with a good status, and games.lst is not opened.
    if (chosen == QLatin1String(NoTeamItem))
        return list;
    TextFileReader reader;
    if (!openExportFile(reader, exportFolder, QStringLiteral("games.lst"), list.status))
        return list;
    QString line;
    qint64 lineNumber = 0;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            list.status = statusOf(reader);
            break;
        }
        // Counts the lines of other teams too, so the number put at the end of a row is the line's
        // place in games.lst, from 1.
        ++lineNumber;
        QString afterTeam;
        if (cutAtBar(line, afterTeam).trimmed() != chosen)
            continue;
        QString rest;
        const QString opponent = cutAtBar(afterTeam, rest);
        list.items.append(QStringLiteral("vs ") + opponent.trimmed() + QStringLiteral(": ") + rest
                          + QChar('|') + NumText::Str(lineNumber));
    }
    return list;
}

QString GameInfo::importedText() const
{
    if (status == QLatin1String("Y"))
        return QStringLiteral("Imported");
    if (status == QLatin1String("N"))
        return QStringLiteral("Not Imported");
    return QString();
}

GameInfo splitGameItem(const QString &item)
{
    GameInfo info;
    // Skips the three characters of "vs " that readGameList puts in front.
    QString remaining = item.mid(3);
    const qsizetype colon = remaining.indexOf(QChar(':'));
    if (colon < 0) {
        info.opponent = remaining.trimmed();
        remaining.clear();
    } else {
        info.opponent = remaining.left(colon).trimmed();
        remaining = remaining.mid(colon + 1);
    }
    // The order of the addresses is the order of the fields in the row; a row that runs out leaves
    // the remaining ones empty.
    for (QString *field : {&info.field1, &info.field2, &info.gameFile, &info.field7}) {
        QString rest;
        *field = cutAtBar(remaining, rest).trimmed();
        remaining = rest;
    }
    bool found = false;
    QString rest;
    const QString status = cutAtBar(remaining, rest, &found);
    if (found) {
        info.status = status.trimmed();
        remaining = rest;
    } else {
        info.status = info.field7;
    }
    info.field6 = cutAtBar(remaining, rest).trimmed();
    return info;
}

QString rosterItem(const QString &playerValue)
{
    QString rest;
    bool found = false;
    QString name = cutAtBar(playerValue, rest, &found);
    QString middle, number;
    if (found) {
        // With one "|" only, what follows it is the middle part and the number is empty.
        middle = cutAtBar(rest, number);
    }
    if (middle.contains(QChar('s')))
        name.prepend(QChar(' '));
    // A player without a name is called by number: "||7" becomes "Player 7|7".
    if (name.isEmpty())
        name = QStringLiteral("Player ") + number;
    return (name + QChar('|') + number).trimmed();
}

Roster readRoster(const QString &exportFolder, const QString &gameFileName, const QString &team)
{
    Roster roster;
    TextFileReader reader;
    if (!openExportFile(reader, exportFolder, gameFileName, roster.status))
        return roster;
    // From here on lines and values are both taken through this one object, so that they follow
    // each other in the file; errors are still asked of the reader beneath it.
    ValueReader values(reader);

    QString line;
    if (!values.readLine(line)) {
        roster.status = statusOf(reader);
        return roster;
    }
    line = line.trimmed();
    const double version = NumText::Val(line);
    // The fraction is dropped, so 4.0 and 4.9 both count as the old format. Neither this flag nor
    // the next stops the reading.
    roster.oldFormat = std::isfinite(version) && std::trunc(version) == 4;
    roster.wrongFormat = !line.startsWith(QStringLiteral("\"V"));

    // A section that ends early is an error of the file; the reading of the game stops there.
    auto skipLines = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (!values.readLine(line))
                return false;
        return true;
    };
    auto readValues = [&](int count, QString *first) {
        QString value;
        for (int i = 0; i < count; ++i) {
            if (!values.readValue(value))
                return false;
            if (i == 0 && first)
                *first = value;
        }
        return true;
    };

    // Player rows are sorted by this count. Starting at 51 puts rows ahead of any visiting marker
    // above 50, where the Home side is listed; the visiting marker sets it to 0, so rows 1 to 49
    // after it are listed for Visitor and those from 51 on for Home.
    qint64 counter = 51;
    Side side = Side::None;
    bool playerMode = false;
    QString value;
    while (!values.atEnd()) {
        if (!values.readValue(value)) {
            roster.status = statusOf(reader);
            return roster;
        }
        const QString upper = value.toUpper();
        if (upper == QLatin1String("BRINDLECAP HOME TEAM DATA")) {
            QString homeKey;
            // The chain follows the layout of the section and stops at the first step that fails,
            // so its order must not change. The key is the ninth value read: five, then three,
            // then the first of the next nine.
            if (!(skipLines(1) && readValues(5, nullptr) && skipLines(1) && readValues(3, nullptr)
                  && readValues(9, &homeKey) && readValues(9, nullptr))) {
                roster.status = statusOf(reader);
                return roster;
            }
            side = team == homeKey ? Side::Visitor : Side::Home;
            continue; // a section marker is never a player, in player mode or not
        }
        if (upper == QLatin1String("BRINDLECAP VISITING TEAM DATA")) {
            QString visitingKey;
            if (!(skipLines(3) && readValues(3, &visitingKey) && skipLines(2))) {
                roster.status = statusOf(reader);
                return roster;
            }
            counter = 0;
            // This replaces the side set by an earlier home marker, so the last marker read
            // decides. The names are compared exactly, letter case included.
            side = team == visitingKey ? Side::Home : Side::Visitor;
            continue;
        }
        // There is no continue here: with player mode off, the heading falls through the rest of
        // the loop without being listed, until "PLAYER DATA" turns the mode on again.
        if (upper.contains(QLatin1String("OPPONENTS")))
            playerMode = false;
        if (upper == QLatin1String("PLAYER DATA")) {
            playerMode = true;
            continue;
        }
        if (playerMode) {
            ++counter;
            const QString item = rosterItem(value);
            // A player is the first value of a line and the rest of that line is dropped. The end
            // test comes first, so a last player with nothing after it is not taken for a read
            // error.
            if (!values.atEnd() && !values.readLine(line)) {
                roster.status = statusOf(reader);
                return roster;
            }
            // While no marker has set a side, rows are counted but not listed.
            if ((side == Side::Visitor && counter < 50) || (side == Side::Home && counter > 50))
                roster.players.append(item);
        }
    }
    return roster;
}

} // namespace HandheldExport
