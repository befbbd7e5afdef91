#include "team/backupcounter.h"

#include "platform/numtext.h"

#include <climits>
#include <cmath>

namespace {

// Where the count at the line's start ends (after its blanks and digits); -1 when the line
// does not start with one.
qsizetype leadingCountEnd(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    const qsizetype digits = i;
    while (i < line.size() && line[i].isDigit() && line[i].unicode() < 128)
        ++i;
    return i > digits ? i : -1;
}

// The number that ends the line, trailing blanks aside: where it starts (its "-" included)
// and its value, clamped to a whole number's range.
struct LastNumber {
    qsizetype start = -1;
    bool negative = false;
    qint64 value = 0;
};

LastNumber lastNumber(const QString &line)
{
    LastNumber n;
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == QLatin1Char(' '))
        --end;
    qsizetype start = end;
    while (start > 0 && line[start - 1].isDigit() && line[start - 1].unicode() < 128)
        --start;
    if (start == end)
        return n;
    for (qsizetype i = start; i < end; ++i)
        n.value = std::min<qint64>(n.value * 10 + (line[i].unicode() - '0'), INT_MAX);
    if (start > 0 && line[start - 1] == QLatin1Char('-')) {
        --start;
        n.negative = true;
        n.value = -n.value;
    }
    n.start = start;
    return n;
}

} // namespace

int BackupCounter::gamesFromLineCount(int lineCount)
{
    return int(NumText::roundHalfEven(lineCount / 3.0));
}

int BackupCounter::intervalFrom(const QString &text)
{
    bool ok = true;
    const int interval = NumText::CInt(NumText::Val(text), &ok);
    return ok && interval != 0 ? interval : 5;
}

QString BackupCounter::compose(int games, const QString &when, const QString &folder, int interval)
{
    return NumText::Str(games) + QStringLiteral(" games: ") + when + QStringLiteral(" to ") + folder
           + QStringLiteral(" next@  ") + NumText::Str(qint64(games) + interval);
}

int BackupCounter::gamesAtBackup(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    qint64 value = 0;
    for (; i < line.size() && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9'); ++i)
        value = std::min<qint64>(value * 10 + (line[i].unicode() - '0'), INT_MAX);
    return int(value);
}

int BackupCounter::nextThreshold(const QString &line)
{
    return int(lastNumber(line).value);
}

QString BackupCounter::advanced(const QString &line, int nextThreshold)
{
    const qsizetype countEnd = leadingCountEnd(line);
    // Without a count first, the line could not say when the last backup was.
    if (countEnd < 0)
        return neverBackedUpLine() + NumText::Str(nextThreshold);
    const LastNumber last = lastNumber(line);
    // A line whose only number is its count keeps it and gets a threshold after it.
    if (last.start < countEnd)
        return line + NumText::Str(nextThreshold);
    QString kept = line.left(last.start);
    // The blank before a number that is not negative came with it.
    if (!last.negative && kept.endsWith(QLatin1Char(' ')))
        kept.chop(1);
    return kept + NumText::Str(nextThreshold);
}
