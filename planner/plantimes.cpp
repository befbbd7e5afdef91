/*
 * Turns cell texts into minutes of the day or dates and back, and keeps a practice sheet's times
 * linked. An edit first settles its own row, then the chain runs from row 1 down and rewrites
 * starts and ends from the minutes. Minutes are therefore what lasts: an edited end survives by
 * being turned into minutes first.
 */
#include "planner/plantimes.h"

#include "platform/numtext.h"

#include <QRegularExpression>

#include <limits>

namespace PlanTimes {

namespace {

bool fitsShort(qint64 value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

// A time of day alone: no date part, and a colon or an AM/PM mark after the hour ("3 PM", as a
// coach writes a start), so that a bare date or number is no time.
bool isBareTime(const QString &text, const QDateTime &value)
{
    static const QRegularExpression hourAndMark(QStringLiteral("\\d\\s*[AaPp][Mm]?$"));
    return value.date() == NumText::dayZero() &&
           (text.contains(QLatin1Char(':')) || hourAndMark.match(text.trimmed()).hasMatch());
}

} // namespace

QString clockText(int minutes)
{
    // The remainder of a negative number is negative in C++, hence the second step: -15 becomes
    // 1425, shown as "11:45 PM".
    const int m = ((minutes % 1440) + 1440) % 1440;
    const int hour = m / 60;
    const int minute = m % 60;
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(shown)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::optional<int> minuteOfDay(const QString &text)
{
    const std::optional<QDateTime> value = NumText::CDate(text);
    if (!value || !isBareTime(text, *value))
        return std::nullopt;
    return value->time().hour() * 60 + value->time().minute();
}

std::optional<QDate> readDate(const QString &text)
{
    const std::optional<QDateTime> value = NumText::CDate(text);
    // A bare time is turned away here and accepted by `minuteOfDay`, so no text is both a time and
    // a date.
    if (!value || isBareTime(text, *value) || !value->date().isValid())
        return std::nullopt;
    return value->date();
}

QString dateText(const QDate &date)
{
    return NumText::dateSlashes(date);
}

QString weekdayName(const QDate &date)
{
    return NumText::WeekdayName(NumText::Weekday(date));
}

int weekdayColumn(const PlanSheet &sheet)
{
    return weekdayColumnOf(sheet.columnCount(), [&](int c) { return sheet.heading(c); });
}

std::optional<int> wholeMinutes(const QString &text)
{
    bool ok = true;
    // Half to even means "2.5" gives 2 and "3.5" gives 4.
    const int value = NumText::CInt(NumText::Val(text), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

ChainResult recalcPlanTimes(PlanSheet &sheet)
{
    ChainResult result;
    const int n = sheet.rowCount();
    if (n <= 1)
        return result;
    const std::optional<int> first = minuteOfDay(sheet.cell(1, StartColumn));
    if (!first) {
        result.ok = false;
        result.stoppedAt = 1;
        return result;
    }
    qint64 start = *first;
    for (int i = 1; i < n; ++i) {
        const std::optional<int> minutes = wholeMinutes(sheet.cell(i, MinutesColumn));
        // Summed in 64 bits because a start of 1380 and 32000 minutes make 33380, past the 16-bit
        // limit tested next. Unreadable minutes add 0 here, but the same test stops the chain for
        // them.
        const qint64 end = start + minutes.value_or(0);
        if (!minutes || !fitsShort(end)) {
            result.ok = false;
            result.stoppedAt = i;
            return result;
        }
        // Rows are written as the loop goes, so a stop further down leaves the rows above with
        // their new times.
        sheet.setCell(i, StartColumn, clockText(int(start)));
        sheet.setCell(i, EndColumn, clockText(int(end)));
        // Carries only the time of day: 11:50 PM plus 20 minutes ends at 1450, and the next row
        // starts at 10. Without this a long plan would add up past 16 bits.
        start = ((end % 1440) + 1440) % 1440;
    }
    return result;
}

bool practiceCellEdited(PlanSheet &sheet, int row, int column)
{
    if (row < 1 || row >= sheet.rowCount())
        return false;
    // A start that is no time counts as midnight, minutes beyond 16 bits as none.
    const auto startOf = [&](const QString &text) { return qint64(minuteOfDay(text).value_or(0)); };
    const auto minutesOf = [&](const QString &text) { return qint64(wholeMinutes(text).value_or(0)); };
    const auto endText = [](qint64 end) { return clockText(fitsShort(end) ? int(end) : 0); };
    switch (column) {
    case MinutesColumn:
        sheet.setCell(row, EndColumn,
                      endText(startOf(sheet.cell(row, StartColumn)) + minutesOf(sheet.cell(row, MinutesColumn))));
        break;
    // Below row 1 a typed start lasts only until the chain reaches the row and puts the previous
    // row's end there.
    case StartColumn:
        sheet.setCell(row, EndColumn,
                      endText(startOf(sheet.cell(row, StartColumn)) + minutesOf(sheet.cell(row, MinutesColumn))));
        break;
    case EndColumn: {
        const qint64 start = startOf(sheet.cell(row, StartColumn));
        // An end that is no time counts as the start, giving 0 minutes. From 11:50 PM to 12:10 AM
        // the minutes are 10 - 1430 = -1420, and the chain still arrives at 12:10 AM.
        const qint64 end = minuteOfDay(sheet.cell(row, EndColumn)).value_or(int(start));
        sheet.setCell(row, MinutesColumn, QString::number(end - start));
        break;
    }
    default:
        return false;
    }
    recalcPlanTimes(sheet);
    return true;
}

bool renumberRows(PlanSheet &sheet)
{
    if (sheet.cell(0, 0) != QLatin1String("#"))
        return false;
    for (int r = 1; r < sheet.rowCount(); ++r)
        sheet.setCell(r, 0, QString::number(r));
    return true;
}

} // namespace PlanTimes
