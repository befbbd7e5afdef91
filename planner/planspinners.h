#pragma once

#include "planner/plandocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The value spinner's arithmetic: one press steps the text of the cell under the editor, as a
// time, a date or a number by the column's heading.
namespace PlanSpinners {

enum class ColumnKind { Time, Date, Number };

// "TIME" anywhere in the upper-cased heading is a time column, else "DATE" a date column.
ColumnKind columnKind(const QString &heading);
// Minutes a press steps a time: 1 on a practice plan outside column 1, else 15.
int timeStep(PlanType type, int column);

inline const QString FirstEventPreset = QStringLiteral("11:45 PM");
inline const QString DefaultTime = QStringLiteral("6:00 PM");
inline const QString FirstEventMessage =
    QStringLiteral("You can only edit the Start Time for the first event.  To change the Start Time for this event you "
                   "must edit the end time and/or the minutes for the previous events.");

struct SpinRequest {
    PlanType type = PlanType::Practice;
    const PlanSheet *sheet = nullptr; // headings, the cell above, the Day column
    int row = 1;
    int column = 0;
    QString editorText;
    int direction = 1; // 1 the upper arrow (later, larger), -1 the lower
    QDate today;
};

struct SpinResult {
    // The texts the editor takes, in order (a preset or default first, then the stepped value);
    // each is a change of the editor's text. Empty when nothing changes.
    QStringList editorTexts;
    // The weekday of a stepped date, written straight into `weekdayColumn` of the row (-1: none).
    int weekdayColumn = -1;
    QString weekday;
    // The message box to show (the first-event rule); the step is then not made.
    QString message;
    // The text could not be read as the column's kind: nothing after the defaults changed.
    bool failed = false;

    QString finalText(const QString &before) const { return editorTexts.isEmpty() ? before : editorTexts.last(); }
};

// One press. A cell of blanks counts as empty: it takes the cell above or the default.
// The date steps by the real calendar.
SpinResult spinValue(const SpinRequest &request);

} // namespace PlanSpinners
