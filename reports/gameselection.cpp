#include "reports/gameselection.h"

#include "platform/numtext.h"
#include "platform/asker.h"
#include "team/gamelistfile.h"

#include <algorithm>

namespace {

const QString AllTypes = QStringLiteral("ALL");

// The items of a ":"-separated type list, in capitals, without the empty ones.
QStringList typeItems(const QString &list)
{
    QStringList items = list.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return items;
}

// The two-digit year at the end of a date text, in the program's one year window.
int windowedYear(const QString &date)
{
    return NumText::windowYear(storedInt(NumText::Val(date.right(2))) % 100);
}

} // namespace

QString FilterLabel::gameTypePart(const QString &gameTypes)
{
    QString list = gameTypes;
    if (!list.startsWith(QLatin1Char(':')))
        list.prepend(QLatin1Char(':'));
    if (!list.endsWith(QLatin1Char(':')))
        list.append(QLatin1Char(':'));
    const QStringList items = typeItems(list);
    // Only a whole item "ALL" means every game: "All-Star" is a type like any other.
    if (items.isEmpty() || items.contains(AllTypes))
        return AllTypes;
    return list.toUpper();
}

QString FilterLabel::datePart(const ReportOptions &options)
{
    const bool from = options.dateTicks[0] == 1, to = options.dateTicks[1] == 1;
    if (from && to)
        return QStringLiteral(")(") + options.dates[0].trimmed() + QLatin1Char('-') + options.dates[1].trimmed();
    if (from)
        return QStringLiteral(")(from ") + options.dates[0].trimmed();
    if (to)
        return QStringLiteral(")(to ") + options.dates[1].trimmed();
    return QString();
}

QString FilterLabel::homeAwayPart(const ReportOptions &options)
{
    QString part;
    if (options.homeAway[0] == 1)
        part += QStringLiteral(")(Home");
    if (options.homeAway[1] == 1)
        part += QStringLiteral(")(Away");
    if (part == QLatin1String(")(Home)(Away"))
        part.clear();
    return part;
}

GameSelector::GameSelector(const ReportOptions &options, const QString &gameTypePart, Asker *prompts)
    : m_prompts(prompts), m_dateWarningShown(options.dateWarningMark == QLatin1String("T"))
{
    m_all = gameTypePart == AllTypes;
    if (!m_all)
        m_types = gameTypePart;
    m_home = options.homeAway[0] != 0;
    m_away = options.homeAway[1] != 0;
    m_fromOn = options.dateTicks[0] == 1 && !options.dates[0].trimmed().isEmpty();
    m_toOn = options.dateTicks[1] == 1 && !options.dates[1].trimmed().isEmpty();
    m_from = options.dates[0];
    m_to = options.dates[1];
    m_trimOpponents = options.ticked(ReportOptions::TrimOpponents);
    m_showTypes = options.ticked(ReportOptions::ShowGameTypes);
}

void GameSelector::select(const QVector<GameListEntry> &entries, GameRowLabels &labels, ReportRecord &record)
{
    labels.reset(int(entries.size()));
    for (int n = 0; n < entries.size(); ++n)
        labels.set(n + 1, examine(entries[n], record));
}

bool GameSelector::listHas(const QString &key) const
{
    // The key is ":" + type + ":".
    return listHoldsType(m_types, key.mid(1, key.size() - 2));
}

bool GameSelector::dateInside(const QString &gameDate, const QString &bound, bool from)
{
    auto warn = [this] {
        if (!m_dateWarningShown && m_prompts) {
            m_prompts->msgBox(QStringLiteral("an invalid date value was entered in the Stat Filter from/to date "
                                             "field (see the Advanced Filter section)"));
        }
        m_dateWarningShown = true;
        return false;
    };
    // A bound that is no date ("abc", "Sept 10") is refused whatever its last two characters
    // read as a year, and a bound's year is the year of the date it reads as ("2026-09-05" is in
    // 2026, not 2005); taken from the last two characters, either let every game of a later
    // year through unwarned.
    const auto limit = NumText::DateValue(bound.trimmed());
    if (!limit)
        return warn();

    // The game's year likewise is the year of the date it reads as: a game dated "2026-09-19"
    // (a form the game window takes) is in 2026, where its last two characters made it 2019.
    const auto game = NumText::DateValue(gameDate.trimmed());
    const int gameYear = game ? game->year() : windowedYear(gameDate), boundYear = limit->year();
    if (gameYear != boundYear)
        return from ? gameYear > boundYear : gameYear < boundYear;

    if (!game)
        return warn();
    if (game->month() != limit->month())
        return from ? game->month() > limit->month() : game->month() < limit->month();
    return from ? game->day() >= limit->day() : game->day() <= limit->day();
}

bool GameSelector::dateCounts(const QString &gameDate)
{
    bool inside = true;
    if (m_fromOn)
        inside = dateInside(gameDate, m_from, true);
    if (inside && m_toOn)
        inside = dateInside(gameDate, m_to, false);
    return inside;
}

QString GameSelector::forfeitBaseType(const QString &gameType)
{
    if (!gameType.contains(QLatin1String("FORFEIT"), Qt::CaseInsensitive))
        return QString();
    // " Forfeit": the word and the blank before it.
    return gameType.left(std::max<qsizetype>(0, gameType.size() - 8));
}

bool GameSelector::listHoldsType(const QString &typeList, const QString &gameType)
{
    if (gameType.isEmpty())
        return false;
    QString list = typeList;
    if (!list.startsWith(QLatin1Char(':')))
        list.prepend(QLatin1Char(':'));
    if (!list.endsWith(QLatin1Char(':')))
        list.append(QLatin1Char(':'));
    // Between colons, so that "Cup" is not held by "World Cup", and the colons of a type's own
    // name are matched as they stand in the list.
    return list.contains(QLatin1Char(':') + gameType + QLatin1Char(':'));
}

QString GameSelector::examine(const GameListEntry &entry, ReportRecord &record)
{
    const QString skip = GameRowLabels::skipMark();
    const QString mark = entry.field(2).contains(QLatin1Char('~')) ? entry.homeAway() : QString();
    if ((mark == QLatin1String("H") && !m_home) || (mark == QLatin1String("A") && !m_away))
        return skip;

    const QString type = entry.gameType();
    QString key = QLatin1Char(':') + type.toUpper() + QLatin1Char(':');
    if (key == QLatin1String(":DELETED:") || key == QLatin1String(":DELETE:"))
        return skip;

    const bool forfeit = key.contains(QLatin1String("FORFEIT"));
    if (forfeit && !listHas(key))
        key = QLatin1Char(':') + forfeitBaseType(type).toUpper() + QLatin1Char(':');

    if (!dateCounts(entry.field(3)))
        return skip;

    if (!m_all && !listHas(key))
        return skip;

    QString label = entry.opponent();
    if (m_trimOpponents)
        label.truncate(15);
    if (m_showTypes)
        label += QLatin1Char('\t') + type;

    const double own = NumText::Val(entry.field(5)), theirs = NumText::Val(entry.field(6));
    record.PointsFor += own;
    record.PointsAgainst += theirs;
    double possession = 0;
    for (int n = 23; n <= 26; ++n)
        possession += NumText::Val(entry.field(n));
    if (forfeit || possession > 0 || own + theirs > 0) {
        if (own > theirs)
            ++record.Wins;
        else if (own < theirs)
            ++record.Losses;
        else
            ++record.Ties;
    }
    return label;
}
