/*
 * Turns a finished report grid into lists of leaders, one for each listed stat column. The build
 * first passes over the headings to find the special columns and lengthen the row names, then
 * settles the minimum, writes the page's heading block and marks which rows may lead. After that
 * it searches each listed column again and again for the best row not yet used. Eligibility is
 * worked out once and shared by the columns, while the values and used marks are refilled for
 * each. The lines gather in m_lines, which the next build clears.
 */
#include "reports/leaderreport.h"

#include "platform/gridmodel.h"
#include "platform/numtext.h"
#include "reports/viewersort.h"

#include <QRegularExpression>
#include <vector>

namespace {

bool oneOf(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (text == QLatin1String(w))
            return true;
    }
    return false;
}

QString dropLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

int LeaderReport::leaderCount(const QString &text, int columns)
{
    // The cap is applied before the cast to int, so a very large number is cut down instead of
    // overflowing. With 10 columns "2.5" gives 2 and "50" gives 9.
    const double n = NumText::roundHalfEven(NumText::Val(text));
    const double cap = double(columns - 1);
    return int(n < cap ? n : cap);
}

bool LeaderReport::build(const GridModel &grid, const Options &options,
                         const std::function<void(int percent, const QString &text)> &onColumn,
                         const std::function<bool()> &keepGoing)
{
    m_lines.clear();
    const int rows = grid.rows();
    const int cols = grid.cols();

    // The row names, extended by the team or year and the side or position columns.
    QStringList names;
    for (int r = 0; r < rows; ++r)
        names << grid.textMatrix(r, 0);
    std::vector<bool> listed(size_t(cols), true), lowBest(size_t(cols), false);
    int minColumn = -1;
    int minKind = 0;
    bool teamColumn = false;
    // An at-bats column takes the minimum wherever it stands, while an innings column only fills
    // the place when it is still free. With both in the grid, the innings minimum is therefore not
    // used.
    for (int c = 1; c < cols; ++c) {
        const QString h = grid.textMatrix(0, c).toUpper();
        if (oneOf(h, {"AB", "*AB", "AT BAT"})) {
            minColumn = c;
            minKind = 1;
        } else if (oneOf(h, {"IP", "*IP", "INNINGS PITCHED"})) {
            if (minColumn < 0) {
                minColumn = c;
                minKind = 2;
            }
        } else if (oneOf(h, {"TEAM", "*TEAM", "YEAR", "*YEAR"})) {
            for (int r = 0; r < rows; ++r)
                names[r] += QLatin1Char('\t') + grid.textMatrix(r, c);
            listed[size_t(c)] = false;
            teamColumn = true;
        } else if (oneOf(h, {"SIDE", "*SIDE", "POSITION", "*POSITION"})) {
            for (int r = 0; r < rows; ++r)
                names[r] += QStringLiteral(" (") + grid.textMatrix(r, c) + QLatin1Char(')');
            listed[size_t(c)] = false;
        } else if (h == QLatin1String("#")) {
            listed[size_t(c)] = false;
        } else if (oneOf(h, {"ERA", "*ERA", "EARNED RUN AVERAGE"})) {
            lowBest[size_t(c)] = true;
        }
    }

    double threshold = 0;
    if (minKind == 1 && options.minimum1Checked)
        threshold = NumText::Val(options.minimum1Text);
    else if (minKind == 2 && options.minimum2Checked)
        threshold = NumText::Val(options.minimum2Text);
    // A minimum that is unchecked or 0 is neither named in the title nor given a cell in the
    // leader lines.
    const bool shown = minColumn >= 0 && threshold > 0;
    const QString minName = minKind == 1 ? QStringLiteral("AB") : QStringLiteral("IP");

    m_lines << QStringLiteral(":next:Leaders") << QStringLiteral("Leaders");
    const QString title = options.heading + (shown ? QStringLiteral("Leaders with a minimum ") + minName +
                                                         QStringLiteral(" of ") + NumText::Str(threshold)
                                                   : QStringLiteral("Leaders"));
    // The heading's own line breaks make lines of the file.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // CR LF stands first in the pattern so that the pair splits once; split singly, it would leave
    // an empty line behind each break.
    m_lines << title.split(breaks);
    m_lines << QStringLiteral(":end:");

    std::vector<bool> eligible(size_t(rows), false);
    for (int r = 1; r < rows; ++r) {
        const bool opponent = dropLeadingBlanks(names[r]).left(8).toUpper() == QLatin1String("OPPONENT");
        // A totals row sums the rows above it, so it would lead every stat.
        const bool totals = ViewerSort::isTotalsName(dropLeadingBlanks(names[r]));
        // The test is strict with a threshold of 0 too, so in a grid with a minimum column a row
        // with 0 there leads nothing.
        const bool passes = minColumn < 0 || NumText::Val(grid.textMatrix(r, minColumn)) > threshold;
        eligible[size_t(r)] = !opponent && !totals && passes;
    }

    const int N = options.count;
    std::vector<double> values(size_t(rows), 0);
    std::vector<bool> used(size_t(rows), false);
    for (int c = 1; c < cols; ++c) {
        if (!listed[size_t(c)])
            continue;
        const QString heading = grid.textMatrix(0, c);
        // Inside this loop cols - 1 is at least 1, so the division holds; column 4 of 9 columns
        // reports 50.
        if (onColumn)
            onColumn(int(NumText::roundHalfEven(100.0 * c / (cols - 1))), QStringLiteral("Compiling ") + heading);
        const bool low = lowBest[size_t(c)];
        for (int r = 1; r < rows; ++r) {
            values[size_t(r)] = NumText::Val(grid.textMatrix(r, c));
            used[size_t(r)] = false;
        }
        // The best row not yet listed; ties go to the upper row. Only the first search of a
        // low-is-best column takes 0.
        double best = 0;
        int bestRow = -1;
        // Leaves its result in best and bestRow. When no row qualifies, bestRow is -1 and best
        // keeps its start value, 1000 or -1, which the tests after each search rely on.
        auto search = [&](bool first) {
            best = low ? 1000 : -1;
            bestRow = -1;
            for (int r = 1; r < rows; ++r) {
                if (!eligible[size_t(r)] || used[size_t(r)])
                    continue;
                const double v = values[size_t(r)];
                const bool better = low ? (first ? v >= 0 : v > 0) && v < best : v > best;
                if (better) {
                    best = v;
                    bestRow = r;
                }
            }
        };
        auto leaderLine = [&](int rank, int r) {
            QString line = NumText::Str(rank) + QStringLiteral(" \t") + names[r] + QLatin1Char('\t') +
                           NumText::Str(values[size_t(r)]) + QLatin1Char('\t');
            if (shown)
                line += grid.textMatrix(r, minColumn) + QLatin1Char('\t');
            m_lines << line;
            // Without this mark the next search would find the same row again.
            used[size_t(r)] = true;
        };

        search(true);
        // A best of 0 in a high-is-best column counts as having no leader. With no eligible row at
        // all best is -1, and the bestRow test keeps the list empty instead.
        const bool noLeaders = !low && best == 0;
        // A team or year cell adds a TAB to the names, so the heading moves along by one to stay
        // over the values.
        const QString lead = teamColumn ? QStringLiteral("\t") : QString();
        if (!shown)
            m_lines << lead + QStringLiteral(" \t \t") + heading + QLatin1Char('\t');
        else if (noLeaders)
            m_lines << lead + QStringLiteral("\t(No Leaders)");
        else
            m_lines << lead + QStringLiteral("\t \t") + heading + QLatin1Char('\t') + minName + QLatin1Char('\t');

        if (!noLeaders && bestRow >= 0) {
            leaderLine(1, bestRow);
            int count = 1, rank = 1;
            // Ties within the count use up places but share a rank. With N = 2 and the values 9,
            // 7, 7, 5, the lines get ranks 1, 2 and 2: the second 7 ties at the cut-off and is
            // listed without raising count, then 5 raises count to 3 and ends the loop unlisted.
            while (count <= N) {
                // A stop leaves the lines made so far in m_lines, so they form a whole report only
                // after a true result.
                if (keepGoing && !keepGoing())
                    return false;
                const double previous = best;
                search(false);
                const bool found = low ? best > 0 && best < 1000 : best > 0;
                // The bounds on best keep an exhausted search from passing as a tie, which would
                // leave count unchanged and the loop without an end.
                const bool tieAtCutOff = best == previous && count == N && (low ? best < 1000 : best > 0);
                if (!tieAtCutOff) {
                    if (best != previous)
                        ++rank;
                    ++count;
                }
                if (count <= N && bestRow >= 0 && found)
                    leaderLine(rank, bestRow);
            }
        }
        m_lines << QString();
    }
    return true;
}
