/*
 * Sizes the parallel arrays of the open team and keeps their keys and season rows in form. reset()
 * must run before setKey(), which ignores lines outside the arrays.
 */
#include "team/teamstate.h"

#include "team/teamtext.h"

#include <algorithm>

void TeamLines::reset(int limit)
{
    // One slot more than the limit, as index 0 is unused: limit 200 gives 201 slots, a negative
    // limit just one.
    const int size = std::max(limit, 0) + 1;
    PlayerNames = QVector<QString>(size);
    PlayerKeys = QVector<QString>(size, QString(10, QLatin1Char(' ')));
    PlayerAddressInfo = QVector<QString>(size);
    PlayerRosterInfo = QVector<QString>(size);
    for (auto &row : CareerLines)
        row = QVector<QString>(size);
    TeamLineCount = 0;
    HighestPlayerNumber = 0;
    for (auto &lineup : FieldLineups)
        lineup.fill(0);
}

void TeamLines::setKey(int line, const QString &key)
{
    if (line < 0 || line >= PlayerKeys.size())
        return;
    PlayerKeys[line] = key.left(10).leftJustified(10, QLatin1Char(' '));
}

QString TeamLines::key(int line) const
{
    QString k = PlayerKeys.value(line);
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    return k;
}

void TeamLines::redateCurrentSeason(const QString &from, const QString &to)
{
    const QString old = withoutTrailingBlanks(from);
    if (old == withoutTrailingBlanks(to))
        return;
    QVector<QString> &current = CareerLines[1];
    const int last = std::min(TeamLineCount, int(current.size()) - 1);
    for (int line = 3; line <= last; ++line) {
        QString &row = current[line];
        // An empty row has an empty year, so a blank `from` would match it and give that player a
        // season row.
        if (row.isEmpty())
            continue;
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        const QString year = tab < 0 ? row : row.left(tab);
        // From 2023 to 2024, "2023 \t7" becomes "2024\t7": the tab and all after it stay.
        if (withoutTrailingBlanks(year) == old)
            row = to + (tab < 0 ? QString() : row.mid(tab));
    }
}
