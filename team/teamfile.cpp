#include "team/teamfile.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "team/gamelistfile.h"
#include "team/teamfamily.h"
#include "team/teamtext.h"

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int LineupCount = 10;
constexpr int LineupPositions = 17;

// A field as it may be stored: a "|" would shift the fields after it and a line break would
// split the team line, so breaks become "<CF>" and bars are dropped. A NUL (from an imported
// file) is dropped too: a file holding one is taken for a damaged one when it is read.
QString storedField(const QString &text)
{
    if (!text.contains(QLatin1Char('|')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QChar(0)))
        return text;
    QString safe = text;
    safe.replace(QLatin1String("\r\n"), QLatin1String("<CF>"));
    safe.replace(QLatin1Char('\r'), QLatin1String("<CF>"));
    safe.replace(QLatin1Char('\n'), QLatin1String("<CF>"));
    safe.remove(QLatin1Char('|'));
    safe.remove(QChar(0));
    return safe;
}

// A career row keeps its bars (they close the earlier seasons) but never breaks its line, and
// holds no NUL.
QString storedCareerRow(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && !text.contains(QChar(0)))
        return text;
    QString safe = text;
    safe.replace(QLatin1String("\r\n"), QLatin1String("<CF>"));
    safe.replace(QLatin1Char('\r'), QLatin1String("<CF>"));
    safe.replace(QLatin1Char('\n'), QLatin1String("<CF>"));
    safe.remove(QChar(0));
    return safe;
}

// The decimal number a key begins with; 0 without digits. Hex and octal forms are not keys.
double keyNumber(const QString &key)
{
    const QString trimmed = trimBlanks(key);
    if (trimmed.startsWith(QLatin1Char('&')))
        return 0;
    return NumText::Val(trimmed);
}

// The number of a stat file set aside under a key that came round again: stem + "." + digits +
// ".old", or ".old" and more digits, in any letter case. 0 for any other name.
double setAsideNumber(const QString &name, const QString &stem)
{
    if (!name.startsWith(stem + QLatin1Char('.'), Qt::CaseInsensitive))
        return 0;
    const QString rest = name.mid(stem.size() + 1);
    const qsizetype old = rest.indexOf(QLatin1String(".old"), 0, Qt::CaseInsensitive);
    const auto allDigits = [](QStringView text) {
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (old <= 0 || !allDigits(QStringView(rest).left(old)) || !allDigits(QStringView(rest).mid(old + 4)))
        return 0;
    return NumText::Val(rest.left(old));
}

// Text the line-up line's first field can hold: numbers, each followed by "~".
bool isLineupText(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('~') || c == QLatin1Char('-')
               || c == QLatin1Char(' ');
    });
}

FileStatus statusOf(const TextFileWriter &writer)
{
    return {writer.errorNumber(), writer.errorString()};
}

// The create functions make files that are missing; an existing one, in any letter case, is
// never replaced by an empty one.
bool existsNoCase(const QString &path)
{
    return QFileInfo::exists(FileNames::findPath(path));
}

FileStatus writeNewFile(const QString &path, const QStringList &lines)
{
    if (existsNoCase(path))
        return FileStatus::failure(RunError::FileExists, FileNames::findPath(path));
    TextFileWriter writer;
    if (!writer.writeLines(path, lines))
        return statusOf(writer);
    return {};
}

} // namespace

TeamFile::Fields TeamFile::splitLine(const QString &line)
{
    Fields fields;
    const qsizetype bar1 = line.indexOf(QLatin1Char('|'));
    if (bar1 < 0) {
        fields.name = trimBlanks(line);
        return fields;
    }
    fields.hadBar = true;
    fields.name = trimBlanks(line.left(bar1));

    // Each field runs to the next bar or the end of the line; after a missing bar, nothing.
    QString *const rest[] = {&fields.key, &fields.address, &fields.roster};
    qsizetype from = bar1 + 1;
    for (QString *field : rest) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'), from);
        *field = bar < 0 ? line.mid(from) : line.mid(from, bar - from);
        if (bar < 0)
            break;
        from = bar + 1;
    }
    return fields;
}

QString TeamFile::formatLine(const TeamLines &lines, int n)
{
    if (n < 1 || n > lines.limit())
        return QString();
    return storedField(lines.PlayerNames.at(n)) + QLatin1Char('|') + storedField(lines.key(n))
           + QLatin1Char('|') + storedField(lines.PlayerAddressInfo.at(n)) + QLatin1Char('|')
           + storedField(lines.PlayerRosterInfo.at(n));
}

void TeamFile::readLineupText(const QString &text, TeamLines &lines)
{
    for (auto &lineup : lines.FieldLineups)
        lineup.fill(0);
    qsizetype pos = 0;
    const qsizetype size = text.size();
    for (int i = 1; i <= LineupCount && pos < size; ++i) {
        for (int j = 1; j <= LineupPositions; ++j) {
            const qsizetype tilde = text.indexOf(QLatin1Char('~'), pos);
            const qsizetype end = tilde < 0 ? size : tilde;
            if (end > pos) {
                bool ok = true;
                const qint16 value = NumText::CInt(NumText::Val(text.mid(pos, end - pos)), &ok);
                // A number beyond the range names no player: the position stays empty.
                lines.FieldLineups[size_t(i)][size_t(j)] = ok ? value : 0;
            }
            pos = std::min(size, end + 1);
        }
    }
}

QString TeamFile::lineupText(const TeamLines &lines)
{
    QString text;
    for (int i = 1; i <= LineupCount; ++i) {
        for (int j = 1; j <= LineupPositions; ++j)
            text += QString::number(lines.FieldLineups[size_t(i)][size_t(j)]) + QLatin1Char('~');
    }
    return text;
}

FileStatus TeamFile::readTeamFile(const QString &path, TeamLines &lines, bool *lineupLineMissing)
{
    if (lineupLineMissing)
        *lineupLineMissing = false;
    TextFileReader reader;
    const auto readerFailure = [&] { return FileStatus{reader.errorNumber(), reader.errorString()}; };
    if (!reader.open(path))
        return readerFailure();
    const int limit = lines.limit();
    QString text;
    int n = 0;
    while (!reader.atEnd()) {
        if (!reader.readLine(text))
            return readerFailure();
        // A line cut short by the reader would go back cut at the next save, with whatever
        // stood in the rest of it.
        if (!reader.warningString().isEmpty())
            return {RunError::DeviceIO, reader.warningString()};
        // No team file the program writes holds a NUL: such a file is damaged (a disk error, a
        // file of another kind under the team's name), and read as a roster its save would put
        // it over the backup copy that could mend it.
        if (text.contains(QChar(0)))
            return {RunError::DeviceIO, path + QStringLiteral(": the file is damaged")};
        // Every line the program writes holds its bars, so an empty one, or one of blanks, is a
        // text editor's: at the end of the file, or between lines to space them out. Read as a
        // team line it put a player without a name on the roster, and every player after it
        // took the career seasons of the one before; it holds nothing, so it is passed over.
        if (IsBlankLine(text))
            continue;
        if (++n > limit)
            return {RunError::SubscriptOutOfRange, path + QStringLiteral(": more lines than a team holds")};
        const Fields fields = splitLine(text);
        // The line-up line holds numbers and never a key; a player's line holds a name and his
        // key. Read in its place, the first player left the roster and his line was overwritten
        // at the next save.
        if (n == 2 && fields.hadBar && !trimBlanks(fields.key).isEmpty() && !isLineupText(fields.name)) {
            if (lineupLineMissing)
                *lineupLineMissing = true;
            lines.TeamLineCount = n;
            if (++n > limit)
                return {RunError::SubscriptOutOfRange, path + QStringLiteral(": more lines than a team holds")};
        }
        lines.TeamLineCount = n;
        lines.PlayerNames[n] = fields.name;
        if (!fields.hadBar)
            continue;
        lines.setKey(n, fields.key);
        lines.PlayerAddressInfo[n] = fields.address;
        lines.PlayerRosterInfo[n] = fields.roster;
        if (n >= 3)
            lines.HighestPlayerNumber = std::max(lines.HighestPlayerNumber, keyNumber(lines.PlayerKeys.at(n)));
    }
    if (reader.errorNumber() != 0)
        return readerFailure();
    // Every team file holds at least its header line; one of no bytes was cut short.
    if (n == 0)
        return {RunError::InputPastEnd, path + QStringLiteral(": the file is empty")};
    // Lines 1 and 2 are the header: a shorter file reads them as empty, so the first player
    // added goes to line 3 and not into the line-up line.
    lines.TeamLineCount = std::max(lines.TeamLineCount, std::min(2, limit));
    if (limit >= 2)
        readLineupText(lines.PlayerNames.at(2), lines);
    return {};
}

bool TeamFile::isDamaged(const QString &path)
{
    const StoredBytes bytes = LookAtStoredBytes(FileNames::findPath(path));
    return bytes.empty || bytes.nul;
}

bool TeamFile::readCareerFile(const QString &path, TeamLines &lines)
{
    TextFileReader reader;
    if (!reader.open(path))
        return false;
    QString text;
    // The first pair is the creation header or line 1's empty pair.
    for (int i = 0; i < 2; ++i) {
        if (reader.atEnd())
            return reader.errorNumber() == 0;
        if (!reader.readLine(text))
            return false;
    }
    for (int k = 2; k <= lines.limit(); ++k) {
        for (int row = 1; row <= 2; ++row) {
            if (reader.atEnd())
                return reader.errorNumber() == 0;
            if (!reader.readLine(text))
                return false;
            lines.CareerLines[size_t(row)][k] = text;
        }
    }
    return true;
}

FileStatus TeamFile::createCareerFile(const QString &path)
{
    return writeNewFile(path, {QStringLiteral("Career Database"), QString()});
}

QString TeamFile::careerFileName(const QString &folder, const QString &teamFileName, const QString &stem,
                                 bool forWriting)
{
    const QString current = stem + QStringLiteral(".CAR");
    if (teamFileName.compare(stem + QStringLiteral(".bak"), Qt::CaseInsensitive) != 0)
        return current;
    const QString kept = stem + QStringLiteral(".CAK");
    return forWriting || FileNames::existsNoCase(folder, kept) ? kept : current;
}

FileStatus TeamFile::writeTeamFile(const QString &path, TeamLines &lines)
{
    const int limit = lines.limit();
    if (limit >= 2)
        lines.PlayerNames[2] = lineupText(lines);
    const int count = std::min(lines.TeamLineCount, limit);
    TextFileWriter writer;
    if (!writer.open(path))
        return statusOf(writer);
    for (int n = 1; n <= count; ++n)
        writer.writeLine(formatLine(lines, n));
    if (!writer.commit())
        return statusOf(writer);
    return {};
}

FileStatus TeamFile::writeCareerFile(const QString &path, const TeamLines &lines)
{
    const int count = std::min(lines.TeamLineCount, lines.limit());
    TextFileWriter writer;
    if (!writer.open(path))
        return statusOf(writer);
    for (int n = 1; n <= count; ++n) {
        // The header lines have no career data: their pairs are always empty.
        const bool player = n >= 3;
        writer.writeLine(player ? storedCareerRow(lines.CareerLines[1].at(n)) : QString());
        writer.writeLine(player ? storedCareerRow(lines.CareerLines[2].at(n)) : QString());
    }
    if (!writer.commit())
        return statusOf(writer);
    return {};
}

FileStatus TeamFile::createNewTeamFile(const QString &path, const QString &year)
{
    return writeNewFile(path, {QLatin1Char('|') + storedField(year) + QLatin1Char('|'), QStringLiteral("|||")});
}

KeysInUse HighestKeyInUse(const QString &folder, const QString &stem, const QString &gamesFileName,
                          const TeamLines &lines)
{
    KeysInUse inUse;
    const auto take = [&](double key) {
        inUse.highest = std::max(inUse.highest, key);
        if (key >= 1 && key < 1e15) {
            inUse.numbers.insert(qint64(std::floor(key)));
            inUse.numbers.insert(qint64(std::ceil(key)));
        }
    };

    const int last = std::min(lines.TeamLineCount, lines.limit());
    for (int n = 3; n <= last; ++n)
        take(keyNumber(lines.PlayerKeys.at(n)));
    for (const auto &lineup : lines.FieldLineups)
        for (const int key : lineup)
            take(key);

    const TeamFamily family(folder, stem);
    for (auto it = family.playerFiles().cbegin(); it != family.playerFiles().cend(); ++it)
        take(it.key());
    for (const QString &path : family.allFiles())
        take(setAsideNumber(path.mid(family.folder().size()), stem));

    if (folder.isEmpty() || !FileNames::isPlainFileName(gamesFileName))
        return inUse;
    GameList games;
    if (const FileStatus read = GameListFile(FileNames::join(folder, gamesFileName)).read(games); !read) {
        if (read.number != RunError::FileNotFound)
            inUse.status = read;
        return inUse;
    }
    for (const GameListEntry &game : std::as_const(games.entries))
        for (const QString &key : game.lineupKeys)
            take(keyNumber(key));
    return inUse;
}
