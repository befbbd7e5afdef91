/*
 * Recomputes a career grid in place, reading numbers out of cell texts and writing results back as
 * text. compute goes through the season rows first, filling in each one's averages, points and
 * yards while adding it to running sums, and writes the career row only after every season has
 * passed. Season and career averages come from the same helper, fed with one row's values or with
 * the sums. A count out of range is thrown as an exception inside compute and ends as its false
 * result.
 */
#include "team/careertotals.h"

#include "platform/numtext.h"
#include "stats/passerrating.h"

#include <array>

namespace {

using Col = CareerTotals::Column;

// Indexed by Column, so the order must follow the enum: 258 at index 1 belongs to Games.
constexpr std::array<int, CareerTotals::Columns> Codes = {
    0,   258, 200, 211, 212, 16,  17,  215, 226, 227, 39,  40,  44,  41,  45,  229, 46, 48,
    230, 244, 111, 114, 110, 59,  60,  63,  64,  65,  68,  83,  234, 233, 240, 259, 0,
};

// The entered columns, which the career row sums.
constexpr int Summed[] = {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                          29, 30, 31};

// Yards, tackles and sacks keep their fractions; every other entered column is a count.
bool isReal(int column)
{
    return column == Col::RushingYards || column == Col::ReceivingYards || column == Col::PassingYards
           || column == Col::Tackles || column == Col::Sacks;
}

struct OutOfRange {};

// Counts are held in 16 bits, as the grid has always kept them; beyond that the row is wrong.
qint16 whole(double value)
{
    bool ok = true;
    const qint16 result = NumText::CInt(value, &ok);
    if (!ok)
        throw OutOfRange{};
    return result;
}

// An average or percentage, or a bare 0 when there is less than one to divide by.
QString ratio(double numerator, double divisor, double factor = 1)
{
    // This also keeps a divisor of zero away from the division below.
    if (divisor < 1)
        return QStringLiteral("0");
    return NumText::Format(numerator / divisor * factor, QStringLiteral("#.0"));
}

QString rating(const std::array<double, CareerTotals::Columns> &v)
{
    // Attempts go in before completions, the reverse of their column order.
    return NumText::Format(PasserRating(v[Col::Attempts], v[Col::Completions], v[Col::PassingYards],
                                        v[Col::InterceptionsThrown], v[Col::PassingTouchdowns]),
                           QStringLiteral("###.00"));
}

// The cells must be padded already, as they are assigned by index. Given sums, it weighs seasons
// by their size: 50 yards on 10 carries and 90 on 30 make 140 / 40 = 3.5, not the 4.0 midway
// between 5.0 and 3.0.
void writeAverages(QStringList &cells, const std::array<double, CareerTotals::Columns> &v)
{
    cells[Col::YardsPerCarry] = ratio(v[Col::RushingYards], v[Col::Carries]);
    cells[Col::YardsPerCatch] = ratio(v[Col::ReceivingYards], v[Col::Receptions]);
    cells[Col::CompletionPercent] = ratio(v[Col::Completions], v[Col::Attempts], 100);
    cells[Col::Rating] = rating(v);
    cells[Col::FieldGoalPercent] = ratio(v[Col::FieldGoalsMade], v[Col::FieldGoalAttempts], 100);
}

void pad(QStringList &cells)
{
    while (cells.size() < CareerTotals::Columns)
        cells.append(QString());
}

} // namespace

int CareerTotals::statCode(int column)
{
    return column >= 0 && column < Columns ? Codes[size_t(column)] : 0;
}

QString CareerTotals::fixedHeading(int column)
{
    switch (column) {
    case Year:
        return QStringLiteral("Year");
    case InterceptionsThrown:
        return QStringLiteral("Int Thrown");
    case TotalYards:
        return QStringLiteral("Total Yrds");
    default:
        return QString();
    }
}

QString CareerTotals::entryText(const QString &typed)
{
    return NumText::Str(NumText::Val(typed)).trimmed();
}

bool CareerTotals::compute(QVector<QStringList> &rows, double kickedPatPoints, double runPassPatPoints)
{
    std::array<double, Columns> sums{};
    double pointsSum = 0;
    qint16 yardsSum = 0;
    bool anySeason = false;
    try {
        for (qsizetype r = CurrentSeasonRow; r < rows.size(); ++r) {
            QStringList &cells = rows[r];
            pad(cells);
            // The year is no statistic; a row of nothing but zeros (or fractions that round
            // away) is no season either.
            qint16 rowSum = 0;
            // Computed cells left by an earlier run count here too. A row skipped below keeps them
            // unchanged, and a row total beyond 16 bits fails the whole run.
            for (int c = Games; c < Columns; ++c)
                rowSum = whole(rowSum + NumText::Val(cells[c]));
            if (rowSum == 0)
                continue;

            std::array<double, Columns> v{};
            for (int c : Summed) {
                const double value = NumText::Val(cells[c]);
                // Averages and points use the rounded count, while the entered cell keeps its
                // text.
                v[size_t(c)] = isReal(c) ? value : whole(value);
            }
            writeAverages(cells, v);
            const double touchdowns = v[Col::RushingTouchdowns] + v[Col::ReceivingTouchdowns]
                                      + v[Col::DefensiveTouchdowns] + v[Col::KickReturnTouchdowns]
                                      + v[Col::PuntReturnTouchdowns];
            // Two touchdowns, one field goal, three kicks at 1 and one run at 2 give 12 + 3 + 3 +
            // 2 = 20. Touchdown passes score nothing for the passer.
            const double points = 6 * touchdowns + 3 * v[Col::FieldGoalsMade]
                                  + v[Col::KickedExtraPoints] * kickedPatPoints
                                  + (v[Col::RushingExtraPoints] + v[Col::ReceivingExtraPoints]) * runPassPatPoints;
            cells[Points] = NumText::CStr(points);
            // Passing yards are left out of the total.
            const qint16 yards = whole(v[Col::RushingYards] + v[Col::ReceivingYards] + v[Col::KickReturnYards]
                                       + v[Col::PuntReturnYards]);
            cells[TotalYards] = QString::number(yards);

            for (int c : Summed)
                sums[size_t(c)] = isReal(c) ? sums[size_t(c)] + v[size_t(c)] : whole(sums[size_t(c)] + v[size_t(c)]);
            pointsSum += points;
            // Adds yards already rounded for each season: 10.4 and 10.4 make 20, although their
            // plain sum is 20.8.
            yardsSum = whole(double(yardsSum) + yards);
            anySeason = true;
        }
    } catch (const OutOfRange &) {
        return false;
    }

    // Without a career row there is nowhere to put totals, and that is no failure.
    if (rows.size() <= CareerRow)
        return true;
    QStringList &career = rows[CareerRow];
    pad(career);
    for (int c : Summed) {
        // When no season counted, fractional columns go blank but counts show 0. The cast below
        // loses nothing, since each count sum has passed through whole().
        if (isReal(c))
            career[c] = anySeason ? NumText::CStr(sums[size_t(c)]) : QString();
        else
            career[c] = QString::number(qint16(sums[size_t(c)]));
    }
    writeAverages(career, sums);
    // The career's points and yards are the seasons' own, not figured again from the sums.
    career[Points] = anySeason ? NumText::CStr(pointsSum) : QString();
    career[TotalYards] = QString::number(yardsSum);
    return true;
}
