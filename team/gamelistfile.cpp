/*
 * Stores a list of games as text, three lines to a game: a header of fields between bars, the
 * notes, and the line-up keys. An entry turns itself into these lines and back, and the file
 * methods read, add, replace and remove games by their place, counted from 1. Each change first
 * reads the file again and takes from its line count whether the last game was cut short; it then
 * refuses, or fills that game up with empty lines. Appending leaves the existing lines alone,
 * while the other changes write the whole file anew. The functions at the end work out team totals
 * from players' cells and touch no file.
 */
#include "team/gamelistfile.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "team/teamtext.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// The line count modulo this tells how much of a cut-short last game is there: 0 means the list
// ends on a whole game, 7 lines leave 1, a header alone.
constexpr int EntryLines = 3;

// Stands for a line break inside a stored value. Only notesFromLine turns it back into a break; in
// header fields and line-up keys it stays as text.
const QString NotesBreak = QStringLiteral("<CF>");

// Every line break form, so a stored value can never split its line.
QString breaksReplaced(QString text, const QString &by)
{
    // The pair has to go first: otherwise "a\r\nb" would get two marks, one for each half, and
    // come back with an extra empty line.
    text.replace(QLatin1String("\r\n"), by);
    text.replace(QLatin1Char('\r'), by);
    text.replace(QLatin1Char('\n'), by);
    return text;
}

// A value as it may stand between bars: a "|" would shift the fields after it.
QString storedField(const QString &text)
{
    // Most of the work is skipped for a value with nothing to change. Otherwise breaks become
    // marks and bars are dropped, so "a|b" is stored as "ab" and can't be told from it later.
    if (!text.contains(QLatin1Char('|')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString safe = breaksReplaced(text, NotesBreak);
    safe.remove(QLatin1Char('|'));
    return safe;
}

// Cells whose team total is the highest player value instead of the sum. The numbers are places
// counted from 0 in a player's cells, so they must move along if the cells are ever reordered.
bool isLargestCell(int k)
{
    switch (k) {
    case 15: case 38: case 47: case 61: case 66: case 79: case 91: case 99:
        return true;
    default:
        return false;
    }
}

// Cells whose team total is the lowest counting value; none of them may also be a largest cell,
// since TeamTotalCells tests for those first.
bool isSmallestCell(int k) { return k == 92 || k == 100; }

// The answer when the lines don't hold the game asked for: a list ending inside a game, a place
// outside the list, or no game left to remove.
FileStatus cutShortFailure(const QString &path)
{
    return FileStatus::failure(RunError::InputPastEnd, path);
}

} // namespace

// ---- GameListEntry

GameListEntry::GameListEntry()
{
    m_fields.resize(HeaderFieldCount);
}

// An entry with room for only the first fields. Reading a later one gives an empty text, and the
// first setField widens the entry to the full count.
GameListEntry::GameListEntry(FirstFields fields)
{
    m_fields.resize(std::clamp(fields.count, 0, int(HeaderFieldCount)));
}

// Fields are counted from 1, as in the header line. A number out of range, or past what a
// shortened entry holds, gives an empty text.
QString GameListEntry::field(int n) const
{
    return n >= 1 && n <= HeaderFieldCount ? m_fields.value(n - 1) : QString();
}

void GameListEntry::setField(int n, const QString &text)
{
    if (n < 1 || n > HeaderFieldCount)
        return;
    if (m_fields.size() < HeaderFieldCount)
        m_fields.resize(HeaderFieldCount);
    m_fields[n - 1] = text;
}

double GameListEntry::value(int n) const
{
    return NumText::Val(field(n));
}

// Field 2 holds two values split at its first tilde: "Bears~H" gives "Bears" here and "H" in
// homeAway. Without a tilde the whole field is the name.
QString GameListEntry::opponent() const
{
    const QString text = field(2);
    const qsizetype tilde = text.indexOf(QLatin1Char('~'));
    return tilde < 0 ? text : text.left(tilde);
}

QString GameListEntry::homeAway() const
{
    const QString text = field(2);
    const qsizetype tilde = text.indexOf(QLatin1Char('~'));
    return tilde < 0 ? QString() : text.mid(tilde + 1);
}

void GameListEntry::setOpponent(const QString &name, const QString &homeAway)
{
    // A tilde in the name would become the first one and move the split: "A~B" with "H" is stored
    // as "AB~H", not read back as "A" and "B~H".
    QString safe = name;
    safe.remove(QLatin1Char('~'));
    setField(2, safe + QLatin1Char('~') + homeAway);
}

// The whole type must match, in either case of letters, whereas isForfeit accepts its word
// anywhere in the type.
bool GameListEntry::isDeleted() const
{
    const QString type = gameType().toUpper();
    return type == QLatin1String("DELETED") || type == QLatin1String("DELETE");
}

bool GameListEntry::isForfeit() const
{
    return gameType().contains(QLatin1String("FORFEIT"), Qt::CaseInsensitive);
}

// The cells lie side by side in the header from FirstTotalField on, with k counted from 0. The
// range check keeps a wrong k from overwriting a field outside the totals.
void GameListEntry::setTotalCell(int k, const QString &text)
{
    if (k >= 0 && k < TotalCellCount)
        setField(FirstTotalField + k, text);
}

// Writes the full count of fields even for an entry that holds fewer, so that each keeps its
// position. Bars stand between fields only, with none after the last.
QString GameListEntry::headerLine() const
{
    QStringList fields;
    fields.reserve(HeaderFieldCount);
    for (int n = 1; n <= HeaderFieldCount; ++n)
        fields.append(storedField(field(n)));
    return fields.join(QLatin1Char('|'));
}

QString GameListEntry::notesLine() const
{
    return notesToLine(notes);
}

// Each key gets a bar after it, the last one too, as splitLineup needs. Empty keys keep their
// place: "A", "" and "B" give "A||B|", which splits into three keys again.
QString GameListEntry::lineupLine() const
{
    QString line;
    for (const QString &key : lineupKeys)
        line += storedField(withoutTrailingBlanks(key)) + QLatin1Char('|');
    return line;
}

GameListEntry GameListEntry::fromLines(const QString &header, const QString &notes, const QString &lineup)
{
    GameListEntry entry = fromHeader(header, HeaderFieldCount);
    entry.notes = notesFromLine(notes);
    entry.lineupKeys = splitLineup(lineup);
    return entry;
}

namespace {

// The first `count` fields of a header line `size` long into `fields`, split at its bars:
// `barFrom(from)` gives the place of the next bar from `from`, or -1; `text(from, length)` the
// text of a field.
template <typename BarFrom, typename Text>
void splitHeader(QStringList &fields, int count, qsizetype size, BarFrom barFrom, Text text)
{
    // The list must already have room for count fields; those the line doesn't reach stay empty.
    // With "A|B~H|C" and a count of 2, the bars at 1 and 5 give "A" and "B~H", and the loop ends
    // without looking at "C".
    qsizetype from = 0;
    for (int n = 0; n < count && from <= size; ++n) {
        const qsizetype bar = barFrom(from);
        if (bar < 0) {
            fields[n] = text(from, size - from);
            break;
        }
        fields[n] = text(from, bar - from);
        from = bar + 1;
    }
}

} // namespace

GameListEntry GameListEntry::fromHeader(const QString &header, int fields)
{
    GameListEntry entry(FirstFields{fields});
    splitHeader(
        entry.m_fields, std::min(fields, HeaderFieldCount), header.size(),
        [&](qsizetype from) { return header.indexOf(QLatin1Char('|'), from); },
        [&](qsizetype from, qsizetype length) { return header.mid(from, length); });
    return entry;
}

// Gives the same entry as fromHeader, but decodes just the wanted fields of a Cp1252 line instead
// of turning the whole line into text first.
GameListEntry GameListEntry::fromHeaderBytes(QByteArrayView header, int fields, bool utf8)
{
    // The bar is the same byte in the file's encoding as in the text, and no other byte
    // stands for it.
    if (utf8)
        return fromHeader(QString::fromUtf8(header), fields);
    GameListEntry entry(FirstFields{fields});
    const char *const s = header.data();
    const qsizetype size = header.size();
    splitHeader(
        entry.m_fields, std::min(fields, HeaderFieldCount), size,
        [&](qsizetype from) -> qsizetype {
            // After a bar at the very end, from equals size and nothing is left to search; -1 then
            // makes the last field an empty one.
            const void *bar = from < size ? std::memchr(s + from, '|', size_t(size - from)) : nullptr;
            return bar ? static_cast<const char *>(bar) - s : -1;
        },
        [&](qsizetype from, qsizetype length) { return Cp1252::decode(s + from, length); });
    return entry;
}

QString GameListEntry::notesFromLine(const QString &line)
{
    QString text = line;
    text.replace(NotesBreak, QLatin1String("\r\n"));
    return text;
}

// Whatever form a break had, it reads back as "\r\n", so notes with a lone "\n" return slightly
// changed.
QString GameListEntry::notesToLine(const QString &text)
{
    return breaksReplaced(text, NotesBreak);
}

QStringList GameListEntry::splitLineup(const QString &line)
{
    QStringList keys;
    qsizetype from = 0;
    for (;;) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'), from);
        if (bar < 0)
            break; // a key without its bar is no key
        keys.append(line.mid(from, bar - from));
        from = bar + 1;
    }
    return keys;
}

// ---- GameListFile

GameListFile::GameListFile(const QString &path) : m_path(path) {}

// Gives the lines with blank ones dropped where a header is due, so that the index modulo
// EntryLines tells a line's part. Blank notes and line-up lines stay, as they belong to their
// game.
FileStatus GameListFile::readLines(QStringList &lines) const
{
    TextFileReader reader;
    if (!reader.readAll(m_path, lines))
        return {reader.errorNumber(), reader.errorString()};
    QStringList kept;
    kept.reserve(lines.size());
    for (const QString &line : std::as_const(lines)) {
        // The count of kept lines, not of read ones, decides what is due. After header, empty
        // notes and line-up, three are kept, so a blank fourth line is dropped and the next header
        // still falls on index 3.
        if (kept.size() % EntryLines != 0 || !IsBlankLine(line))
            kept.append(line);
    }
    if (kept.size() != lines.size())
        lines = std::move(kept);
    return {};
}

FileStatus GameListFile::writeLines(const QStringList &lines) const
{
    TextFileWriter writer;
    if (!writer.writeLines(m_path, lines))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus GameListFile::read(GameList &list) const { return read(list, true); }

// Entries from here have no notes, no line-up and only the fields up to LastGameField. They serve
// for listing games; given to replace, they would overwrite the stored rest with empty text.
FileStatus GameListFile::readGameHeads(GameList &list) const { return read(list, false); }

FileStatus GameListFile::read(GameList &list, bool complete) const
{
    // Emptied before anything can fail, so a failed read never leaves games of an earlier one in
    // the list.
    list = GameList();
    if (!complete) {
        // Only the headers' first fields are decoded. The header and notes lines are kept as
        // bytes, in case the file ends inside their entry; the line-ups are not kept at all.
        TextFileReader reader;
        if (!reader.open(m_path))
            return {reader.errorNumber(), reader.errorString()};
        QByteArray header, notes;
        QByteArrayView line;
        qsizetype count = 0;
        for (; !reader.atEnd(); ++count) {
            const qsizetype part = count % EntryLines;
            if (!reader.readLineBytes(line))
                break;
            // The mark of a file in UTF-8 is no part of its first header.
            if (count == 0 && reader.isUtf8() && line.startsWith("\xEF\xBB\xBF"))
                line = line.sliced(3);
            // A game's header holds its bars, so the program never writes it empty: a line of
            // nothing but blanks where a header is due (at the end of the file, or between
            // games) holds no game. Taken for one, it was a game cut short, which kept the next
            // game from being saved and was written back as a game of empty fields.
            if (part == 0 && IsBlankBytes(line)) {
                // Cancels the loop's own step, so the next line is again taken as a possible
                // header.
                --count;
                continue;
            }
            // Kept in the same room from entry to entry.
            if (part == 0) {
                header.resize(0);
                header.append(line);
            } else if (part == 1) {
                notes.resize(0);
                notes.append(line);
            } else {
                // The entry is made only once its third line is there, so a game that ends early
                // never gets among the whole ones.
                list.entries.append(
                    GameListEntry::fromHeaderBytes(header, GameListEntry::LastGameField, reader.isUtf8()));
            }
        }
        // A failed read also ends the loop, and the lines so far would look like a shorter or
        // cut-short list. The games already taken are therefore dropped.
        if (reader.errorNumber() != 0) {
            const FileStatus failed{reader.errorNumber(), reader.errorString()};
            list = GameList();
            return failed;
        }
        if (const qsizetype rest = count % EntryLines; rest > 0) {
            list.cutShort = true;
            const auto decode = [&](const QByteArray &bytes) {
                return reader.isUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes);
            };
            // With only a header left, the buffer still holds the notes of the game before, which
            // must not be given to this one.
            const QString notesText = rest > 1 ? decode(notes) : QString();
            list.cutEntry = GameListEntry::fromLines(decode(header), notesText, QString());
        }
        return {};
    }
    QStringList lines;
    if (FileStatus status = readLines(lines); !status)
        return status;
    const qsizetype whole = lines.size() / EntryLines;
    list.entries.reserve(whole);
    for (qsizetype i = 0; i < whole; ++i) {
        const qsizetype at = i * EntryLines;
        list.entries.append(complete ? GameListEntry::fromLines(lines.at(at), lines.at(at + 1), lines.at(at + 2))
                                     : GameListEntry::fromHeader(lines.at(at), GameListEntry::LastGameField));
    }
    const qsizetype rest = lines.size() % EntryLines;
    // One or two lines are left over. They go into cutEntry, apart from the whole games, with
    // empty text for the parts that are not there.
    if (rest > 0) {
        list.cutShort = true;
        const qsizetype at = whole * EntryLines;
        list.cutEntry = GameListEntry::fromLines(lines.at(at), rest > 1 ? lines.at(at + 1) : QString(), QString());
    }
    return {};
}

// Adds a game at the end, and a file not yet there counts as an empty list. A list that ends
// inside a game is refused, since the new header would be read as that game's notes or line-up.
FileStatus GameListFile::append(const GameListEntry &entry, int *place)
{
    QStringList lines;
    FileStatus status = readLines(lines);
    if (!status && status.number != RunError::FileNotFound)
        return status;
    if (lines.size() % EntryLines != 0)
        return cutShortFailure(FileNames::findPath(m_path));

    TextFileWriter writer;
    if (!writer.open(m_path, TextFileWriter::Mode::Append))
        return {writer.errorNumber(), writer.errorString()};
    // A last line without its line end would take the new header onto it.
    QFile file(FileNames::findPath(m_path));
    if (file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1)) {
        char last = 0;
        if (file.getChar(&last) && last != '\n' && last != '\r')
            writer.write(QStringLiteral("\r\n"));
    }
    file.close();
    for (const QString &line : entry.lines())
        writer.writeLine(line);
    if (!writer.commit())
        return {writer.errorNumber(), writer.errorString()};
    // Counted from the lines before the addition: six lines are two games, so the new one is at
    // place 3. It is set only after the commit has succeeded.
    if (place)
        *place = int(lines.size() / EntryLines) + 1;
    return {};
}

// Like append, but fills up a cut-short last game instead of refusing. That game and the new one
// go out in a single write. completedPlace stays 0 when there was nothing to complete or the write
// failed.
FileStatus GameListFile::completeAndAppend(const GameListEntry &entry, int *place, int *completedPlace)
{
    if (completedPlace)
        *completedPlace = 0;
    QStringList lines;
    FileStatus status = readLines(lines);
    if (!status && status.number != RunError::FileNotFound)
        return status;
    if (lines.size() % EntryLines == 0)
        return append(entry, place);

    while (lines.size() % EntryLines != 0)
        lines.append(QString());
    // With 7 lines, two empty ones make 9, so the completed game is at place 3 and the new one at
    // 4.
    const int cutPlace = int(lines.size() / EntryLines);
    lines += entry.lines();
    if (const FileStatus written = writeLines(lines); !written)
        return written;
    if (completedPlace)
        *completedPlace = cutPlace;
    if (place)
        *place = cutPlace + 1;
    return {};
}

// Overwrites the three lines of one game and writes the whole list back. Unlike append, it fails
// when the file is not there.
FileStatus GameListFile::replace(int place, const GameListEntry &entry, int *completedPlace)
{
    if (completedPlace)
        *completedPlace = 0;
    QStringList lines;
    if (FileStatus status = readLines(lines); !status)
        return status;
    // Rounded up, so 8 lines count as (8 + 2) / 3 = 3 games and the cut-short third can be
    // replaced as well.
    const qsizetype count = (lines.size() + EntryLines - 1) / EntryLines; // a cut-short one included
    if (place < 1 || place > count)
        return cutShortFailure(FileNames::findPath(m_path));

    // Has to be worked out before the filling up, after which the line count no longer shows that
    // a game was cut short.
    const qsizetype cutPlace = lines.size() % EntryLines != 0 ? count : 0;
    while (lines.size() % EntryLines != 0)
        lines.append(QString());
    const qsizetype at = qsizetype(place - 1) * EntryLines;
    GameListEntry changed = entry;
    // Field 6 is stored as "0" whenever it reads as zero, an empty one included. This is done on a
    // copy, so the caller's entry stays as it was.
    if (changed.value(6) == 0)
        changed.setField(6, QStringLiteral("0"));
    const QStringList stored = changed.lines();
    for (int i = 0; i < EntryLines; ++i)
        lines[at + i] = stored.at(i);

    if (FileStatus status = writeLines(lines); !status)
        return status;
    // Reported only when a game other than the replaced one was filled up; the caller already
    // knows about the one at place.
    if (completedPlace && cutPlace != 0 && cutPlace != place)
        *completedPlace = int(cutPlace);
    return {};
}

FileStatus GameListFile::removeLast()
{
    QStringList lines;
    if (FileStatus status = readLines(lines); !status)
        return status;
    // In a list cut short, the last three lines belong to two games, and taking them away would
    // damage the one before.
    if (lines.isEmpty() || lines.size() % EntryLines != 0)
        return cutShortFailure(FileNames::findPath(m_path));
    lines.resize(lines.size() - EntryLines);
    return writeLines(lines);
}

// Fills the cut-short last game with empty lines: 5 lines become 6 and place is 2. A whole list is
// not written at all, and place is then 0.
FileStatus GameListFile::completeCutEntry(int *place)
{
    if (place)
        *place = 0;
    QStringList lines;
    if (FileStatus status = readLines(lines); !status)
        return status;
    if (lines.size() % EntryLines == 0)
        return {};
    while (lines.size() % EntryLines != 0)
        lines.append(QString());
    if (FileStatus status = writeLines(lines); !status)
        return status;
    if (place)
        *place = int(lines.size() / EntryLines);
    return {};
}

// ---- team totals

LineupEntryKind LineupEntryKindOf(const QString &name)
{
    // Blanks are trimmed first, as they would hide the ending. The opponent test comes before the
    // play test, so a name with "PLAY:" that ends in "OPPONENT" is an opponent; a name matching
    // neither, even an empty one, is a player.
    const QString upper = name.trimmed().toUpper();
    if (upper.endsWith(QLatin1String("OPPONENTS")) || upper.endsWith(QLatin1String("OPPONENT")))
        return LineupEntryKind::Opponent;
    if (upper.contains(QLatin1String("PLAY:")))
        return LineupEntryKind::Play;
    return LineupEntryKind::Player;
}

// Adds up the cells of the players, leaving out opponent and play entries. Values of 12, 40 and 7
// give 59 in a summed cell but 40 in a largest one.
QStringList TeamTotalCells(const QVector<LineupPlayerCells> &players)
{
    constexpr int Cells = GameListEntry::TotalCellCount;
    std::array<double, Cells> sums{};
    std::array<double, Cells> largest{};
    std::array<std::optional<double>, Cells> smallest{};
    // A value of 1000 or more is no shortest kick.
    constexpr double SmallestBound = 1000;

    for (const LineupPlayerCells &player : players) {
        if (LineupEntryKindOf(player.name) != LineupEntryKind::Player)
            continue;
        for (int k = 0; k < Cells; ++k) {
            // A player with fewer cells counts as 0 in the rest, which changes no sum and no
            // largest or smallest value.
            const double v = k < player.cells.size() ? NumText::Val(player.cells.at(k)) : 0.0;
            sums[size_t(k)] += v;
            if (isLargestCell(k) && v > largest[size_t(k)])
                largest[size_t(k)] = NumText::roundHalfEven(v);
            // Zero means no value here, or a player without one would always win. Of 0, 41, 38 and
            // 1000, the total is 38.
            if (isSmallestCell(k) && v > 0 && v < SmallestBound
                && (!smallest[size_t(k)] || v < *smallest[size_t(k)]))
                smallest[size_t(k)] = NumText::roundHalfEven(v);
        }
    }

    QStringList totals;
    totals.reserve(Cells);
    for (int k = 0; k < Cells; ++k) {
        double total = sums[size_t(k)];
        if (isLargestCell(k))
            total = largest[size_t(k)];
        else if (isSmallestCell(k))
            total = smallest[size_t(k)].value_or(0.0);
        totals.append(NumText::CStr(total));
    }
    return totals;
}
