#include "planner/plansort.h"

#include "planner/plantimes.h"
#include "planner/planspinners.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace PlanSort {

namespace {

constexpr double BlankKey = -2000;
// Character codes above this count as text: ":" and the digits, signs and points below it
// begin numbers.
constexpr int LastNumberCode = 58;

// What a cell of the sort column sorts by, worked out once per row.
struct CellKey {
    bool blank = false;
    bool text = false;  // begins with a character above ":"
    double key = 0;     // the leading number, or the first character's code
    QByteArray bytes;   // the trimmed text in the code page, for ties between texts
    std::optional<int> minute;  // a time column's time of day
    std::optional<double> date; // a date column's day number
};

int codeOf(QChar ch)
{
    const int code = Cp1252::byteFor(ch.unicode());
    return code < 0 ? '?' : code;
}

CellKey keyOf(const QString &cell, bool timeColumn, bool dateColumn)
{
    CellKey k;
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty()) {
        k.blank = true;
        k.key = BlankKey;
        return k;
    }
    const int first = codeOf(trimmed.front());
    if (first > LastNumberCode) {
        k.text = true;
        k.key = first;
        k.bytes = Cp1252::encode(trimmed);
    } else {
        k.key = NumText::Val(cell);
    }
    if (timeColumn)
        k.minute = PlanTimes::minuteOfDay(cell);
    if (dateColumn) {
        if (const std::optional<QDate> date = PlanTimes::readDate(cell))
            k.date = double(NumText::dayZero().daysTo(*date));
    }
    return k;
}

int compareBytes(const QByteArray &a, const QByteArray &b)
{
    const std::size_t n = std::size_t(std::min(a.size(), b.size()));
    const int c = n == 0 ? 0 : std::memcmp(a.constData(), b.constData(), n);
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// -1, 0 or 1 as `a` sorts below, level with or above `b` on the plain scale (larger is above
// under "Sort Ascending"), blanks and a time column's groups left aside.
int compareValues(const CellKey &a, const CellKey &b)
{
    if (a.minute && b.minute)
        return *a.minute == *b.minute ? 0 : *a.minute < *b.minute ? -1 : 1;
    if (a.key != b.key)
        return a.key < b.key ? -1 : 1;
    if (a.text != b.text)
        return a.text ? 1 : -1;
    return a.text ? compareBytes(a.bytes, b.bytes) : 0;
}

// Where a cell stands regardless of the direction: a time column's times, then its other cells,
// then the blanks.
int groupOf(const CellKey &k, bool timeColumn)
{
    if (k.blank)
        return 2;
    return timeColumn && !k.minute ? 1 : 0;
}

// Sorts the data rows stably by `before` on row numbers.
template <typename Before>
void stableSort(PlanSheet &sheet, Before before, SortResult &result)
{
    const int n = sheet.rowCount();
    std::vector<int> order(static_cast<std::size_t>(n - 1));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), before);
    QList<int> rows{0};
    for (int i = 0; i < int(order.size()); ++i) {
        rows.append(order[std::size_t(i)]);
        if (order[std::size_t(i)] != i + 1)
            result.moved = true;
    }
    sheet.reorderRows(rows);
}

// Whether the walk's exchanges on a date column follow one order, so that a stable sort gives
// the walk's result: every date's leading number below its day number and written in figures,
// and, descending, no other cell's key so large that a blank's stand-in (its row plus 1000)
// would depend on where it stands.
bool walkIsAnOrder(const std::vector<CellKey> &keys, bool reversed)
{
    for (std::size_t r = 1; r < keys.size(); ++r) {
        const CellKey &k = keys[r];
        if (k.date && (k.text || !(k.key < *k.date)))
            return false;
        if (reversed && !k.date && !k.blank && k.key >= 1001)
            return false;
    }
    return true;
}

// The date columns' walk: neighbours compared on crossed keys and exchanged, pass after pass,
// each pass ending at the last exchange of the one before.
void dateWalk(PlanSheet &sheet, std::vector<CellKey> &keys, bool reversed, bool tieBreak, const SortRequest &request,
              SortResult &result)
{
    const int n = sheet.rowCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const auto keyAt = [&](int r) -> const CellKey & { return keys[std::size_t(order[std::size_t(r)])]; };

    // Whether the rows at r and r + 1 change places.
    const auto exchange = [&](int r) {
        if (r + 1 >= n)
            return false;
        const CellKey &upper = keyAt(r);
        const CellKey &lower = keyAt(r + 1);
        double u = upper.key, l = lower.key;
        bool uOwn = true, lOwn = true;
        if (lower.date) {
            u = *lower.date;
            uOwn = false;
        }
        if (upper.date) {
            l = *upper.date;
            lOwn = false;
        }
        if (u == l && tieBreak && lower.text && upper.text) {
            const int c = compareBytes(upper.bytes, lower.bytes);
            u = c > 0 ? 1 : 0;
            l = c < 0 ? 1 : 0;
            uOwn = lOwn = false;
        }
        if (!reversed)
            return u < l;
        // Blanks follow the other cells; a negative number keeps its place among the numbers.
        if (uOwn && upper.blank)
            u = r + 1000;
        if (lOwn && lower.blank)
            l = r + 1001;
        return l < u;
    };

    const QString text = QStringLiteral("Sorting by ") + result.heading;
    int bound = n - 2;
    int last = n;
    bool another = true;
    bool firstPass = true;
    while (another) {
        if ((!firstPass || n == 1) && request.progress) {
            const double done = ((n - last) + 5.0 * last / n) / n;
            const int percent = int(std::min(100.0, NumText::roundHalfEven(100.0 * done)));
            if (request.progress(percent, text)) {
                result.cancelled = true;
                break;
            }
        }
        firstPass = false;
        last = 1;
        another = false;
        for (int r = 1;; ++r) {
            if (exchange(r)) {
                std::swap(order[std::size_t(r)], order[std::size_t(r + 1)]);
                another = true;
                last = r;
                result.moved = true;
            }
            if (r + 1 > bound)
                break;
        }
        bound = last;
    }
    if (result.moved)
        sheet.reorderRows(QList<int>(order.begin(), order.end()));
}

} // namespace

SortResult sortSheet(PlanSheet &sheet, const SortRequest &request)
{
    SortResult result;
    const int column = request.column;
    if (column < 0 || column >= sheet.columnCount())
        return result;
    result.heading = sheet.heading(column);
    bool descending = request.descending;
    if (result.heading.toUpper() == QLatin1String("GAMES BACK")) {
        // Games back are worked out first; the leader then stands at the top.
        if (request.gamesBack)
            request.gamesBack(sheet);
        descending = true;
        result.checkDescending = true;
    }
    const bool reversed =
        descending || result.heading == QLatin1String("GAME") || result.heading == QLatin1String("Player");
    const bool dateColumn = result.heading == QLatin1String("Date") || result.heading == QLatin1String("*Date");
    const bool timeColumn = !dateColumn && PlanSpinners::columnKind(result.heading) == PlanSpinners::ColumnKind::Time;

    const int n = sheet.rowCount();
    std::vector<CellKey> keys(static_cast<std::size_t>(n));
    for (int r = 1; r < n; ++r)
        keys[std::size_t(r)] = keyOf(sheet.cell(r, column), timeColumn, dateColumn);

    const bool tieBreak = result.heading != QLatin1String("Date");
    const auto key = [&](int row) -> const CellKey & { return keys[std::size_t(row)]; };
    if (dateColumn && (request.walk || !walkIsAnOrder(keys, reversed))) {
        dateWalk(sheet, keys, reversed, tieBreak, request, result);
    } else if (dateColumn && n > 2) {
        // The walk's order: cells that are no dates above the dates (earliest first) under
        // "Sort Ascending"; the dates first (latest first) and blanks last under "Sort Descending".
        stableSort(sheet, [&](int x, int y) {
            const CellKey &a = key(x), &b = key(y);
            if (bool(a.date) != bool(b.date))
                return reversed ? bool(a.date) : bool(b.date);
            if (a.date)
                return reversed ? *a.date > *b.date : *a.date < *b.date;
            if (reversed && a.blank != b.blank)
                return b.blank;
            if (a.key != b.key)
                return reversed ? a.key < b.key : a.key > b.key;
            if (!tieBreak || !a.text || !b.text)
                return false;
            const int c = compareBytes(a.bytes, b.bytes);
            return reversed ? c < 0 : c > 0;
        }, result);
    } else if (n > 2) {
        stableSort(sheet, [&](int x, int y) {
            const CellKey &a = key(x), &b = key(y);
            const int ga = groupOf(a, timeColumn), gb = groupOf(b, timeColumn);
            if (ga != gb)
                return ga < gb;
            if (ga == 2)
                return false;
            const int c = compareValues(a, b);
            return reversed ? c < 0 : c > 0;
        }, result);
    }

    if (!result.cancelled && request.progress)
        request.progress(100, QStringLiteral("Complete"));
    if (request.autoNumber)
        result.renumbered = PlanTimes::renumberRows(sheet);
    return result;
}

} // namespace PlanSort
