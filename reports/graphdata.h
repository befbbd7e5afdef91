#pragma once

#include <QList>
#include <QString>

// One point of a chart of a report column: its value, the label under it and its legend text.
struct GraphPoint {
    double value = 0;
    QString label;
    QString legend;
    bool operator==(const GraphPoint &) const = default;
};

// The rows of one report column turned into chart points: each row at or above the
// group-below value is a point of its own, in row order; the smaller ones are summed into one
// "Others" point at the end.
class GraphData {
public:
    struct Options {
        double groupBelow = 350;
        // Rows whose name holds "total" or "Total" are left out.
        bool leaveOutTotals = true;
        // Legend texts are filled (at most LegendLength characters); else they stay empty.
        bool legend = false;
    };
    struct Row {
        QString name;
        QString value;
    };

    static constexpr int LegendLength = 80;

    // The points of rows given in grid order. A single row charts nothing. The grouped rows
    // make an "Others" point only when there are at least two of them and their sum is at
    // least 1.
    static GraphData collect(const QList<Row> &rows, const Options &options);

    QList<GraphPoint> points;
    // The rows summed into "Others" and their sum, whether or not the point was made.
    int groupCount = 0;
    double groupSum = 0;
};
