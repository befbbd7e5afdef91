/*
 * Reads the text of a header box, moves its value by one step and gives back the new text. The
 * step functions start from a reader, and a text it cannot take leads to a default value or comes
 * back unchanged. No value is kept between calls: the box text alone carries it from one step to
 * the next, so what a step writes has to be readable by the next one.
 */
#include "games/gameheadersteps.h"

#include "platform/numtext.h"

#include <QRegularExpression>
#include <QTime>

namespace {

// Far beyond any score, and far from overflowing when stepped.
constexpr qint64 ValueCap = 999'999'999'999'999;

// Only the seconds are padded: 2 and 5 become "2:05".
QString possessionText(qint64 minutes, int seconds)
{
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace

qint64 GameHeaderSteps::boxValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Capping after each digit keeps value * 10 below 10^16, so a text of any length cannot
        // overflow; once reached, the cap holds.
        value = qMin(ValueCap, value * 10 + (c.unicode() - '0'));
    }
    return negative ? -value : value;
}

QString GameHeaderSteps::countStep(const QString &text, int step, bool floorAtZero)
{
    qint64 value = boxValue(text) + step;
    if (floorAtZero && value < 0)
        value = 0;
    return QString::number(value);
}

std::optional<QDate> GameHeaderSteps::readDate(const QString &text)
{
    // The general reader takes a time alone as a time on day zero; the date box wants a date.
    static const QRegularExpression timeAlone(
        QStringLiteral("^\\s*\\d{1,2}(?::\\d{1,2}(?::\\d{1,2})?)?\\s*(?:[AaPp][Mm]?)?\\s*$"));
    // The minutes are optional in the pattern, so a bare "12" is refused as a date too.
    if (timeAlone.match(text).hasMatch())
        return std::nullopt;
    return NumText::DateValue(text, NumText::DefaultYearPivot);
}

QString GameHeaderSteps::dateStep(const QString &text, int step)
{
    const std::optional<QDate> date = readDate(text);
    // Step 0 returns the text as typed instead of rewriting it. Otherwise just the sign of the
    // step counts, so 5 also moves one day.
    if (!date || step == 0)
        return text;
    return NumText::dateSlashes(date->addDays(step > 0 ? 1 : -1));
}

QString GameHeaderSteps::weekdayOf(const QString &text)
{
    const std::optional<QDate> date = readDate(text);
    return date ? NumText::WeekdayName(NumText::Weekday(*date)) : QString();
}

QString GameHeaderSteps::timeStep(const QString &text, int step)
{
    const QTime time = NumText::TimeValue(text).value_or(QTime(0, 0));
    int hour = time.hour();
    int minute = time.minute();
    if (step > 0) {
        minute += 15;
        if (minute >= 60) {
            minute = 0;
            hour = (hour + 1) % 24;
        }
    } else if (step < 0) {
        minute -= 15;
        if (minute < 0) {
            minute = 45;
            // Adding 23 goes back an hour without a negative remainder: from 0:10, (0 + 23) % 24
            // gives 23, so the result is 23:45.
            hour = (hour + 23) % 24;
        }
    }
    return NumText::clockText(QTime(hour, minute));
}

bool GameHeaderSteps::readPossession(const QString &text, qint64 &minutes, int &seconds)
{
    static const QRegularExpression form(QStringLiteral("^ *(\\d{1,9}):(\\d{1,2}) *$"));
    const QRegularExpressionMatch m = form.match(text);
    // Cleared before the match, because the step functions ignore the return value and go on from
    // 0:00.
    minutes = 0;
    seconds = 0;
    if (!m.hasMatch())
        return false;
    const int s = m.captured(2).toInt();
    if (s > 59)
        return false;
    minutes = m.captured(1).toLongLong();
    seconds = s;
    return true;
}

QString GameHeaderSteps::possessionSecondStep(const QString &text, int step)
{
    qint64 minutes = 0;
    int seconds = 0;
    readPossession(text, minutes, seconds);
    // Counting in seconds carries across the minute: "3:00" down is 180 - 1 = 179, written "2:59".
    const qint64 total = minutes * 60 + seconds + (step > 0 ? 1 : step < 0 ? -1 : 0);
    if (total < 0)
        return possessionFloor();
    return possessionText(total / 60, int(total % 60));
}

QString GameHeaderSteps::possessionMinuteStep(const QString &text, int step)
{
    qint64 minutes = 0;
    int seconds = 0;
    readPossession(text, minutes, seconds);
    minutes += step > 0 ? 1 : step < 0 ? -1 : 0;
    // Below zero the seconds are dropped as well: "0:40" less a minute gives "0:0", which
    // readPossession takes again.
    if (minutes < 0)
        return possessionFloor();
    return possessionText(minutes, seconds);
}
