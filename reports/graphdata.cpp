#include "reports/graphdata.h"

#include "platform/numtext.h"

GraphData GraphData::collect(const QList<Row> &rows, const Options &options)
{
    GraphData data;
    if (rows.size() < 2)
        return data;
    auto legendOf = [&](const QString &name) { return options.legend ? name.left(LegendLength) : QString(); };
    for (const Row &row : rows) {
        // Upper and lower case as written: a row named "TOTAL" is charted.
        if (options.leaveOutTotals &&
            (row.name.contains(QLatin1String("total")) || row.name.contains(QLatin1String("Total"))))
            continue;
        if (row.name.trimmed().isEmpty())
            continue;
        const double value = NumText::Val(row.value);
        if (value >= options.groupBelow || row.name == QLatin1String("Others")) {
            data.points.append(GraphPoint{value, row.name, legendOf(row.name)});
        } else {
            // Summed exactly: halves must not vanish in rounding, nor large sums overflow.
            data.groupSum += value;
            ++data.groupCount;
        }
    }
    if (data.groupSum >= 1 && data.groupCount >= 2) {
        const QString others = QStringLiteral("Others");
        data.points.append(GraphPoint{data.groupSum, others, options.legend ? others : QString()});
    }
    return data;
}
