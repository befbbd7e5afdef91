#pragma once

#include "planner/plandocument.h"

#include <QDate>
#include <QString>

#include <optional>

// Times and dates as the planner's cells hold them, the practice plan's time chain and the row
// numbers. A practice sheet's columns are found by position: 0 "#", 1 "Min", 2 "StartTime",
// 3 "EndTime".
namespace PlanTimes {

constexpr int MinutesColumn = 1;
constexpr int StartColumn = 2;
constexpr int EndColumn = 3;

// "h:mm AM/PM" for the minute `minutes` after midnight; counts beyond a day run on into the
// next day (1455 is "12:15 AM") and negative ones back into the day before.
QString clockText(int minutes);
// The minute of the day of a time of day such as "1:30 PM", "13:30" or "1:05:40 PM" (seconds
// dropped); nothing for a text that holds no time of day alone.
std::optional<int> minuteOfDay(const QString &text);

// A date read month first ("09/05/23", "9/5/2023"), two-digit years through the platform's
// window; nothing for a text that is no date (a time of day alone included).
std::optional<QDate> readDate(const QString &text);
// "mm/dd/yy".
QString dateText(const QDate &date);
// "Sunday" to "Saturday".
QString weekdayName(const QDate &date);
// The first column from 1 on headed "DAY" in any letter case; -1 when there is none.
int weekdayColumn(const PlanSheet &sheet);
// The same over any headings, `heading(c)` giving column c's of `columnCount`.
template <typename Heading>
int weekdayColumnOf(int columnCount, Heading heading)
{
    for (int c = 1; c < columnCount; ++c) {
        if (heading(c).toUpper() == QLatin1String("DAY"))
            return c;
    }
    return -1;
}

// The leading number of a text rounded half to even into 16 bits; nothing beyond that range.
std::optional<int> wholeMinutes(const QString &text);

// The chain: the first data row starts at its own start time, every later row where the row
// above ends, each row lasting its minutes; rewrites the start and end of every data row.
struct ChainResult {
    // False when the first start is no time (nothing changed) or a row's minutes or end fall
    // outside 16 bits (the rows from `stoppedAt` on keep their old times).
    bool ok = true;
    int stoppedAt = -1;
};
ChainResult recalcPlanTimes(PlanSheet &sheet);

// The follow-up of an edit of a practice sheet's cell (row, column) that already holds the new
// text: the minutes or the start give the row's end, the end gives its minutes (end − start,
// negative past midnight); then the chain runs. Other columns and the heading row change nothing.
// True when a follow-up ran.
bool practiceCellEdited(PlanSheet &sheet, int row, int column);

// Auto numbering: when column 0 is headed exactly "#", data rows are numbered 1, 2, 3, ...
// True when the sheet was numbered.
bool renumberRows(PlanSheet &sheet);

} // namespace PlanTimes
