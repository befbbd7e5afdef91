#include "team/playerstatfile.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "team/teamtext.h"

#include <QList>
#include <cfloat>
#include <cmath>

namespace {

const QString Marker = QStringLiteral("Game# |");

QString breaksReplaced(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("<CF>"));
    text.replace(QLatin1Char('\r'), QLatin1String("<CF>"));
    text.replace(QLatin1Char('\n'), QLatin1String("<CF>"));
    return text;
}

// A value as it may stand between bars: a "|" would shift every cell after it.
QString storedField(const QString &text)
{
    if (!text.contains(QLatin1Char('|')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString safe = breaksReplaced(text);
    safe.remove(QLatin1Char('|'));
    return safe;
}

// Reads the entries after the first line. With `stopAt`, stops after the entry of that game.
PlayerStats parse(const QStringList &lines, std::optional<int> stopAt = std::nullopt)
{
    PlayerStats stats;
    if (!lines.isEmpty())
        stats.header = lines.first();
    QList<double> seen;
    QString last;
    qsizetype i = 1;
    qsizetype size = lines.size();
    // Blank lines at the end (a text editor's last line end, or more) hold nothing and stand
    // before no game: no warning for them.
    while (size > 1 && IsBlankLine(lines.at(size - 1)))
        --size;
    while (i < size) {
        if (!lines.at(i).contains(QLatin1Char('|'))) {
            stats.problems.append({PlayerStatProblem::Kind::NoBar, last, QString()});
            while (i < size && !lines.at(i).contains(QLatin1Char('|')))
                ++i;
            continue;
        }
        const QString &marker = lines.at(i);
        const QString numberText = marker.mid(marker.indexOf(QLatin1Char('|')) + 1);
        const QString previous = last;
        last = numberText;
        // The game line is never written empty (it holds its 147 bars): a blank line between a
        // game's number and its line is a text editor's. Taken for the line, it gave the game
        // no figures, and the game's own line was then read as a game of number 0 and removed.
        ++i;
        while (i < size && IsBlankLine(lines.at(i)))
            ++i;
        if (i >= size) {
            // Its stat line is missing: never take another game's line for it.
            stats.problems.append({PlayerStatProblem::Kind::CutShort, previous, numberText});
            break;
        }
        PlayerStatEntry entry{numberText, NumText::Val(numberText), lines.at(i)};
        ++i;
        if (NumText::roundHalfEven(entry.number) <= 0) {
            stats.problems.append({PlayerStatProblem::Kind::BadGameNumber, previous, numberText});
            continue;
        }
        if (seen.contains(entry.number)) {
            stats.problems.append({PlayerStatProblem::Kind::Duplicate, previous, numberText});
            continue;
        }
        seen.append(entry.number);
        stats.entries.append(entry);
        if (stopAt && entry.number == *stopAt)
            break;
    }
    return stats;
}

FileStatus readLines(const QString &path, QStringList &lines)
{
    TextFileReader reader;
    if (!reader.readAll(path, lines))
        return {reader.errorNumber(), reader.errorString()};
    return {};
}

// The whole file from its first line and entries, in one replacing write.
FileStatus writeStats(const QString &path, const PlayerStats &stats)
{
    QStringList out;
    out.reserve(1 + 2 * stats.entries.size());
    out.append(stats.header);
    for (const PlayerStatEntry &entry : stats.entries) {
        out.append(Marker + entry.numberText);
        out.append(entry.line);
    }
    TextFileWriter writer;
    if (!writer.writeLines(path, out))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

} // namespace

// ---- PlayerGameLine

PlayerGameLine PlayerGameLine::split(const QString &line)
{
    QStringList fields;
    fields.reserve(FieldCount);
    qsizetype from = 0;
    while (fields.size() < FieldCount && from < line.size()) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'), from);
        if (bar < 0) {
            fields.append(line.mid(from));
            break;
        }
        fields.append(line.mid(from, bar - from));
        from = bar + 1;
    }
    PlayerGameLine result;
    result.fieldsRead = int(fields.size());
    while (fields.size() < FieldCount)
        fields.append(QString());
    result.offencePosition = fields.at(0);
    result.defencePosition = fields.at(1);
    result.cells = fields.mid(2);
    return result;
}

QString PlayerGameLine::join() const
{
    QString line = storedField(offencePosition.trimmed()) + QLatin1Char('|') + storedField(defencePosition.trimmed())
                   + QLatin1Char('|');
    for (int k = 0; k < CellCount; ++k) {
        const QString cell = k < cells.size() ? cells.at(k) : QString();
        line += (cell.trimmed().isEmpty() ? QStringLiteral("0") : storedField(cell)) + QLatin1Char('|');
    }
    return line;
}

double PlayerGameLine::cellValue(int k) const
{
    return k >= 0 && k < cells.size() ? NumText::Val(cells.at(k)) : 0.0;
}

// ---- PlayerStatFile

PlayerStatFile::PlayerStatFile(const QString &path) : m_path(path) {}

QString PlayerStatFile::pathFor(const QString &folder, const QString &stem, const QString &key)
{
    const QString trimmed = withoutTrailingBlanks(key);
    const QString name = stem + QLatin1Char('.') + trimmed;
    if (folder.isEmpty() || stem.isEmpty() || trimmed.isEmpty() || !FileNames::isPlainFileName(name))
        return QString();
    return FileNames::join(folder, name);
}

QString PlayerStatFile::newPlayerHeader(const QString &stem, const QString &key, const QString &name, const QDate &today)
{
    return stem + QLatin1Char('.') + NumText::Str(NumText::Val(key)) + QStringLiteral("For Player ") + name
           + QStringLiteral(" Last Edited on ") + NumText::dateDashes(today);
}

QString PlayerStatFile::gameSaveHeader(const QString &folder, const QString &stem, const QString &key,
                                       const QString &listName, const QDate &today)
{
    return folder + stem + QLatin1Char('.') + withoutTrailingBlanks(key) + QStringLiteral(" For Player ") + listName
           + QStringLiteral(" CAUTION: Do Not Edit this file !! .Last Edited on ") + NumText::dateDashes(today);
}

FileStatus PlayerStatFile::create(const QString &header)
{
    TextFileWriter writer;
    if (!writer.writeLines(m_path, {breaksReplaced(header)}))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus PlayerStatFile::createWithGame(int n, const PlayerGameLine &line, const QString &header, PlayerStats *written)
{
    if (written)
        *written = PlayerStats();
    PlayerStats result;
    result.header = breaksReplaced(header);
    result.entries.append({QString::number(n), double(n), line.join()});
    if (FileStatus status = writeStats(m_path, result); !status)
        return status;
    if (written)
        *written = result;
    return {};
}

FileStatus PlayerStatFile::read(PlayerStats &stats) const
{
    stats = PlayerStats();
    QStringList lines;
    if (FileStatus status = readLines(m_path, lines); !status)
        return status;
    stats = parse(lines);
    return {};
}

FileStatus PlayerStatFile::readGame(int n, std::optional<PlayerGameLine> &line, QVector<PlayerStatProblem> *problems) const
{
    line.reset();
    if (problems)
        problems->clear();
    QStringList lines;
    if (FileStatus status = readLines(m_path, lines); !status)
        return status;
    const PlayerStats stats = parse(lines, n);
    if (problems)
        *problems = stats.problems;
    if (!stats.entries.isEmpty() && stats.entries.last().number == n)
        line = PlayerGameLine::split(stats.entries.last().line);
    return {};
}

FileStatus PlayerStatFile::saveGame(int n, const PlayerGameLine &line, const QString &header, PlayerStats *written)
{
    return rewrite(Change::Save, n, line.join(), header, written);
}

FileStatus PlayerStatFile::removeGame(int n, const QString &header, PlayerStats *written)
{
    return rewrite(Change::Remove, n, QString(), header, written);
}

FileStatus PlayerStatFile::rewriteHeader(const QString &header, PlayerStats *written)
{
    return rewrite(Change::Keep, 0, QString(), header, written);
}

FileStatus PlayerStatFile::rewrite(Change change, int n, const QString &newLine, const QString &header,
                                   PlayerStats *written)
{
    if (written)
        *written = PlayerStats();
    QStringList lines;
    if (FileStatus status = readLines(m_path, lines); !status)
        return status;
    const PlayerStats old = parse(lines);

    PlayerStats result;
    result.header = breaksReplaced(header);
    result.problems = old.problems;
    const PlayerStatEntry fresh{QString::number(n), double(n), newLine};
    bool found = false;
    for (const PlayerStatEntry &entry : old.entries) {
        if (change != Change::Keep && entry.number == n) {
            found = true;
            if (change == Change::Save)
                result.entries.append(fresh);
            continue;
        }
        result.entries.append(entry);
    }
    if (change == Change::Save && !found)
        result.entries.append(fresh);

    if (FileStatus status = writeStats(m_path, result); !status)
        return status;
    if (written)
        *written = result;
    return {};
}

// ---- AddGameStatLine

void AddGameStatLine(const QString &statLine, StatVector &gameStat, StatVector &statTotal,
                     const StatHead &headings, ComputeOptions &options, Asker *prompts)
{
    const PlayerGameLine line = PlayerGameLine::split(statLine);
    for (int k = 0; k < PlayerGameLine::CellCount; ++k) {
        const double v = line.cellValue(k);
        // A figure beyond single precision is damage, not a statistic.
        gameStat[size_t(k)] = std::fabs(v) <= double(FLT_MAX) ? float(v) : 0.0f;
    }
    gameStat[199] = gameStat[0];
    double maxGames = 0;
    ComputeStats(0, SeasonPercentFactor, maxGames, FilterBypassAll, headings, gameStat, statTotal, options, prompts);
}
