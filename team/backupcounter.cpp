#include "team/backupcounter.h"

#include "platform/numtext.h"

#include <climits>
#include <cmath>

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
    const QString tail = line.right(3);
    const qsizetype blank = tail.indexOf(QLatin1Char(' '));
    // The characters after the first blank; all three when there is none.
    const QString digits = blank < 0 ? tail : line.right(tail.size() - blank - 1);
    return int(NumText::roundHalfEven(NumText::Val(digits)));
}

QString BackupCounter::advanced(const QString &line, int nextThreshold)
{
    return line + NumText::Str(nextThreshold);
}
