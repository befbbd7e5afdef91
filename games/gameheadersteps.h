#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// The arithmetic of the game header's boxes: the number a box holds, a count stepped by one,
// a date stepped by a day, a time of day by a quarter of an hour, a time of possession by a
// second or a minute, and the weekday of a date. Each step gives the text to write back and
// never fails: a date that cannot be read stays as it is, a time counts as midnight, a time
// of possession as 0:00.
class GameHeaderSteps {
public:
    GameHeaderSteps() = delete;

    // The whole number a box's text begins with: blanks skipped, an optional minus sign, then
    // the digits up to the first other character; 0 when there are none.
    static qint64 boxValue(const QString &text);

    // The box's value plus `step` as plain digits; with `floorAtZero` a result below 0 is "0".
    static QString countStep(const QString &text, int step, bool floorAtZero);

    // The date a text names, month first ("09/05/08", "9-5-2008", "Sep 5, 2008"); a one- or
    // two-digit year goes through the program's year window. None for a text that is no date,
    // a time of day alone included.
    static std::optional<QDate> readDate(const QString &text);
    // One day later (step > 0) or earlier by the calendar, leap days included, written as
    // "MM/DD/YY"; a text that is no date comes back unchanged.
    static QString dateStep(const QString &text, int step);
    // "Sunday" to "Saturday" for the date the text names; "" when it names none.
    static QString weekdayOf(const QString &text);

    // A quarter of an hour later (step > 0) or earlier, written "h:mm AM/PM"; a text that is
    // no time counts as midnight. Minutes off the quarter move by 15 within the hour, and a
    // step across the hour lands on it: up from 6:50 gives 7:00, down from 6:10 gives 5:45.
    static QString timeStep(const QString &text, int step);

    // A time of possession read as minutes ":" seconds (seconds 0 to 59); false for any other
    // text, which the steps take as 0:00.
    static bool readPossession(const QString &text, qint64 &minutes, int &seconds);
    // One second more (step > 0) or less: "m:ss", and "0:0" below 0:00.
    static QString possessionSecondStep(const QString &text, int step);
    // One minute more or less, the seconds kept: "m:ss", and "0:0" below 0 minutes.
    static QString possessionMinuteStep(const QString &text, int step);
    // The text a step writes in place of a time below 0:00.
    static QString possessionFloor() { return QStringLiteral("0:0"); }
};
