/*
 * Works out one press of the value spinner without touching the sheet. The column's heading picks
 * the kind of step, an empty text is first filled from the row above or a default, and the text is
 * then read, stepped and written back as text. Each change is reported in order for the editor to
 * take, so a fill and its step arrive as two entries.
 */
#include "planner/planspinners.h"

#include "planner/plantimes.h"
#include "platform/numtext.h"

namespace PlanSpinners {

ColumnKind columnKind(const QString &heading)
{
    // A heading with both words, such as "Date/Time", is a time column because "TIME" is tested
    // first.
    const QString upper = heading.toUpper();
    if (upper.contains(QLatin1String("TIME")))
        return ColumnKind::Time;
    if (upper.contains(QLatin1String("DATE")))
        return ColumnKind::Date;
    return ColumnKind::Number;
}

int timeStep(PlanType type, int column)
{
    return type == PlanType::Practice && column != PlanTimes::MinutesColumn ? 1 : 15;
}

SpinResult spinValue(const SpinRequest &request)
{
    SpinResult result;
    if (request.direction == 0 || request.sheet == nullptr)
        return result;
    const PlanSheet &sheet = *request.sheet;
    const int r = request.row;
    const int c = request.column;
    // Row 1 has only the heading above it, which must not be copied as a value.
    const QString above = r < 2 ? QString() : sheet.cell(r - 1, c);
    QString text = request.editorText;
    const auto setText = [&](const QString &value) {
        if (value != text)
            result.editorTexts.append(value);
        text = value;
    };
    // After a row move every empty cell holds a blank; such a cell is still empty here.
    const auto isEmpty = [](const QString &value) { return value.trimmed().isEmpty(); };

    const bool firstStart = request.type == PlanType::Practice && c == PlanTimes::StartColumn;
    // Under four characters, "7" say, the first start becomes 11:45 PM, and the upper arrow then
    // makes it 11:46 PM.
    if (firstStart && r == 1 && text.trimmed().size() < 4)
        setText(FirstEventPreset);

    switch (columnKind(sheet.heading(c))) {
    case ColumnKind::Time: {
        if (isEmpty(text) && !isEmpty(above))
            setText(above);
        if (isEmpty(text))
            setText(DefaultTime);
        // Refused only after the fill, so an empty cell can return a filled text together with the
        // message.
        if (firstStart && r > 1) {
            result.message = FirstEventMessage;
            return result;
        }
        const std::optional<int> minute = PlanTimes::minuteOfDay(text);
        if (!minute) {
            result.failed = true;
            return result;
        }
        const int step = timeStep(request.type, c) * (request.direction > 0 ? 1 : -1);
        setText(PlanTimes::clockText(*minute + step));
        break;
    }
    case ColumnKind::Date: {
        if (isEmpty(text) && !isEmpty(above))
            setText(above);
        if (isEmpty(text))
            setText(PlanTimes::dateText(request.today));
        const std::optional<QDate> date = PlanTimes::readDate(text);
        if (!date) {
            result.failed = true;
            return result;
        }
        const QDate stepped = date->addDays(request.direction > 0 ? 1 : -1);
        setText(PlanTimes::dateText(stepped));
        result.weekdayColumn = PlanTimes::weekdayColumn(sheet);
        if (result.weekdayColumn >= 0)
            result.weekday = PlanTimes::weekdayName(stepped);
        break;
    }
    case ColumnKind::Number:
        // A text with no leading number counts as 0, so this kind never sets `failed`.
        setText(NumText::Str(NumText::Val(text) + (request.direction > 0 ? 1 : -1)).trimmed());
        break;
    }
    return result;
}

} // namespace PlanSpinners
