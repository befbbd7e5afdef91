#include "reports/viewersort.h"

#include "platform/gridmodel.h"
#include "platform/numtext.h"

#include <QDate>
#include <QTime>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// The first character of a text key: letters and most punctuation, above the colon.
constexpr int TextKeyAbove = 58;

// A heading without the mark an earlier sort put before it ("*Date").
QStringView unmarked(const QString &heading)
{
    return heading.startsWith(QLatin1Char('*')) ? QStringView(heading).mid(1) : QStringView(heading);
}

// The game summaries' "Date" and the roster's "Date of Birth": read by their first number
// alone, birth dates came out by month, whatever the year.
bool isDateHeading(const QString &heading)
{
    const QStringView bare = unmarked(heading);
    return bare == QLatin1String("Date") || bare == QLatin1String("Date of Birth");
}

bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

bool isTimeHeading(const QString &heading)
{
    return unmarked(heading) == QLatin1String("Time");
}

// A time of day as the game schedule shows it, "7:00 PM" or "19:00", in seconds from midnight;
// read by its first number alone, 12:30 PM came after 7:00 PM and 10:00 AM after 1:00 PM.
std::optional<double> timeOfDay(const QString &trimmed)
{
    if (!trimmed.contains(QLatin1Char(':')))
        return std::nullopt;
    const std::optional<QTime> time = NumText::TimeValue(trimmed);
    if (!time)
        return std::nullopt;
    return double(time->msecsSinceStartOfDay() / 1000);
}

bool isHeightHeading(const QString &heading)
{
    return unmarked(heading) == QLatin1String("Height");
}

// A height in feet and inches as the roster holds it, "5-10" (or 5'10"), in feet; read by its
// first number alone, 5-9, 5-10 and 5-11 tied and kept the roster's order.
std::optional<double> feetAndInches(const QString &trimmed)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\s*['-]\\s*(\\d+)\\s*\"?$"));
    const QRegularExpressionMatch m = form.match(trimmed);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 12.0;
}

} // namespace

bool ViewerSort::isTotalsName(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.startsWith(QLatin1String("TOTAL")) || upper.startsWith(QLatin1String("TEAM TOTALS"));
}

bool ViewerSort::ascending(const QString &heading, bool ascendingChecked)
{
    return ascendingChecked || heading == QLatin1String("GAME") || heading == QLatin1String("Player");
}

bool ViewerSort::ignoresMinimums(const QString &heading)
{
    return unmarked(heading) == QLatin1String("Player") || heading == QLatin1String("GAME");
}

bool ViewerSort::isMinimumItem(int minimum, const QString &item)
{
    // Minimum 1 counts rush attempts, the "Carries" column; minimum 2 pass attempts, the
    // passer's "Pass" ("Passes Thrown" with full headings). Columns headed "AB" and "IP" still
    // count, for report files headed so.
    if (minimum == 0)
        return item == QLatin1String("Carries") || item == QLatin1String("AB") || item == QLatin1String("At bat");
    return item == QLatin1String("Pass") || item == QLatin1String("Passes Thrown") || item == QLatin1String("IP")
        || item == QLatin1String("Innings Pitched");
}

ViewerSort::Key ViewerSort::keyOf(const GridModel &grid, int row, int column, bool dateColumn, QString &text) const
{
    Key k;
    Kind kind = Value;
    const QString cell = grid.textMatrix(row, column);
    const QString name = grid.textMatrix(row, 0);
    const QString trimmed = cell.trimmed();
    const std::optional<QDate> date = dateColumn ? NumText::DateValue(trimmed) : std::nullopt;
    if (date) {
        // A date outranks the fixed keys of the row's name.
        k.value = double(date->toJulianDay());
    } else {
        if (isBlank(cell)) {
            kind = Empty;
        } else if (!trimmed.isEmpty() && trimmed.at(0).unicode() > TextKeyAbove) {
            k.value = trimmed.at(0).unicode();
            text = trimmed;
            k.textOrder = 0;
        } else if (const std::optional<double> feet = m_heightColumn ? feetAndInches(trimmed) : std::nullopt) {
            k.value = *feet;
        } else if (const std::optional<double> seconds = m_timeColumn ? timeOfDay(trimmed) : std::nullopt) {
            k.value = *seconds;
        } else {
            k.value = NumText::Val(cell);
        }
        if (!m_options.totalsSorted && isTotalsName(name))
            kind = Totals;
        if (m_options.opponentsToBottom && name.left(8).toUpper() == QLatin1String("OPPONENT"))
            kind = Opponents;
    }
    // Upwards, the rows whose fixed key is negative sink together and keep their order; with
    // "&Sort Ascending" the opponents and totals rows come last, in this order.
    const bool sinking = m_ascending && !m_options.ascendingChecked;
    switch (kind) {
    case Value:
        k.rank = 0;
        break;
    case Empty:
        k.rank = 2;
        break;
    case Totals:
        k.rank = sinking ? 2 : m_ascending ? 4 : 3;
        break;
    case Opponents:
        k.rank = sinking ? 2 : m_ascending ? 3 : 4;
        break;
    }
    for (int m = 0; m < 2; ++m) {
        if (!m_minimumOn[size_t(m)])
            continue;
        const double u = NumText::Val(grid.textMatrix(row, m_options.minimums[size_t(m)].column));
        const double t = m_threshold[size_t(m)];
        k.side[size_t(m)] = u > t ? 1 : u < t ? -1 : 0;
    }
    return k;
}

bool ViewerSort::exchange(const Key &upper, const Key &lower)
{
    if (upper.rank != lower.rank)
        return lower.rank < upper.rank;
    if (upper.rank != 0)
        return false;
    // Minimum 2 is tested after minimum 1 and so has the last word.
    int decided = 0;
    for (int m = 0; m < 2; ++m) {
        if (!m_minimumOn[size_t(m)])
            continue;
        const int u = upper.side[size_t(m)], l = lower.side[size_t(m)];
        if (u > 0 && l < 0) {
            decided = -1;
            m_applied[size_t(m)] = true;
        } else if (u < 0 && l > 0) {
            decided = 1;
            m_applied[size_t(m)] = true;
        }
    }
    if (decided != 0)
        return decided > 0;
    // Dates and times of day come out the other way round from the other columns.
    const bool chronological = m_dateColumn || m_timeColumn;
    const bool up = m_ascending != chronological;
    if (lower.value != upper.value)
        return up ? lower.value < upper.value : lower.value > upper.value;
    if (chronological)
        return false;
    // Equal keys: texts by their whole character codes; a number before a text upwards.
    if (lower.textOrder == upper.textOrder)
        return false;
    return m_ascending ? lower.textOrder < upper.textOrder : lower.textOrder > upper.textOrder;
}

bool ViewerSort::sort(GridModel &grid, int column, const QString &heading, const ViewerSortOptions &options,
                      const std::function<bool(int percent)> &onPass)
{
    m_options = options;
    m_ascending = ascending(heading, options.ascendingChecked);
    m_dateColumn = isDateHeading(heading);
    m_heightColumn = isHeightHeading(heading);
    m_timeColumn = isTimeHeading(heading);
    m_applied = {};
    m_walked = false;
    for (int m = 0; m < 2; ++m) {
        const int c = options.minimums[size_t(m)].column;
        m_minimumOn[size_t(m)] = c > 0 && c < grid.cols() && !ignoresMinimums(heading);
        m_threshold[size_t(m)] = NumText::Val(options.minimums[size_t(m)].text);
    }
    const int R = grid.rows();
    if (R <= 2 || column < 0 || column >= grid.cols())
        return true;

    std::vector<Key> keys;
    std::vector<QString> texts(static_cast<size_t>(R));
    keys.reserve(size_t(R));
    bool atThreshold = false;
    for (int r = 0; r < R; ++r) {
        keys.push_back(r == 0 ? Key() : keyOf(grid, r, column, m_dateColumn, texts[size_t(r)]));
        const Key &k = keys.back();
        if (r > 0 && k.rank == 0) {
            for (int m = 0; m < 2; ++m)
                atThreshold = atThreshold || (m_minimumOn[size_t(m)] && k.side[size_t(m)] == 0);
        }
    }

    // Texts ranked once, so that comparing two rows compares numbers only.
    std::vector<int> textRows;
    for (int r = 1; r < R; ++r) {
        if (keys[size_t(r)].textOrder >= 0)
            textRows.push_back(r);
    }
    std::sort(textRows.begin(), textRows.end(), [&](int a, int b) {
        return QString::compare(texts[size_t(a)], texts[size_t(b)], Qt::CaseSensitive) < 0;
    });
    int place = 0;
    for (size_t i = 0; i < textRows.size(); ++i) {
        if (i > 0 && texts[size_t(textRows[i])] != texts[size_t(textRows[i - 1])])
            ++place;
        keys[size_t(textRows[i])].textOrder = place;
    }

    if (!atThreshold) {
        // A total order: the stable sort ends where the exchange walk ends.
        grid.stableSortRows(1, R - 1, [&](int a, int b) { return exchange(keys[size_t(b)], keys[size_t(a)]); });
        return true;
    }

    // Rows at a threshold compare by their keys alone, so the order depends on which rows
    // meet: replay the walk of adjacent exchanges on the order, then move the rows once.
    m_walked = true;
    std::vector<int> order(static_cast<size_t>(R));
    for (int r = 0; r < R; ++r)
        order[size_t(r)] = r;
    int bound = R - 2, lastExchange = R, highest = 1;
    bool exchanged = true, stopped = false;
    while (exchanged) {
        if (highest >= lastExchange && onPass) {
            const double share = (double(R - lastExchange) + 5.0 * lastExchange / R) / R;
            const int percent = std::min(100, int(NumText::roundHalfEven(100.0 * share)));
            if (!onPass(percent)) {
                stopped = true;
                break;
            }
        }
        lastExchange = 1;
        exchanged = false;
        for (int i = 1;; ++i) {
            if (i + 1 < R && exchange(keys[size_t(i)], keys[size_t(i + 1)])) {
                // The keys travel with their rows, so neighbours are read side by side.
                std::swap(keys[size_t(i)], keys[size_t(i + 1)]);
                std::swap(order[size_t(i)], order[size_t(i + 1)]);
                lastExchange = i;
                exchanged = true;
            }
            highest = std::max(highest, i);
            if (i + 1 > bound)
                break;
        }
        bound = lastExchange;
    }
    grid.permuteRows(1, std::vector<int>(order.begin() + 1, order.end()));
    return !stopped;
}
