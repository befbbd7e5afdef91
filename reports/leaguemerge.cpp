/*
 * Reads league summary files back into plain text and makes from them the player, team totals and
 * standings rows of a merged report. Reading a file parses its record line and every row once just
 * to check them, so a number that is too large is refused before a caller gets any content. The
 * content keeps the lines as text, and the row makers parse them again with the same helpers,
 * parseRecord and readValues. The remaining functions look up or remove rows on pages already
 * written. Nothing is stored between calls.
 */
#include "reports/leaguemerge.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "reports/leaguesummary.h"
#include "stats/statvector.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int BadCode = 5, Overflow = 6, OutOfMemory = 7;

const QLatin1Char Tab('\t');

// A number that a single-precision value can hold.
bool fitsSingle(double value)
{
    // Tested ahead of the cast to float, because C++ leaves that cast undefined for a double out
    // of float's range. Infinities and NaN fail as well.
    return std::isfinite(value) && std::fabs(value) <= double(FLT_MAX);
}

// The cells of a row without the empty piece after its last TAB.
QStringList cellsOf(const QString &plainRow)
{
    // Each cell ends with a TAB, so "A" TAB "B" TAB splits into three pieces, the last one empty.
    // Only that one is dropped; empty cells before it keep their place.
    QStringList cells = plainRow.split(Tab);
    if (cells.size() > 1 && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// A row with a name and every value but no team cell: the Others row without player numbers.
bool lacksTeamCell(const QStringList &cells)
{
    // The cell count alone tells the two kinds apart: 261 without a team cell, 262 with one. It
    // holds only once cellsOf has dropped the empty last piece.
    return cells.size() == 1 + LeagueMerge::LastValueCode;
}

// The values of codes 1 to 260 of a row; false when one is beyond single precision.
bool readValues(const QStringList &cells, StatVector &values)
{
    // Codes whose cells are missing from a short row keep this 0.
    values.fill(0.0f);
    // Code 1 stands in cell 2 after a name and a team, or in cell 1 when the team cell is missing.
    const int first = lacksTeamCell(cells) ? 1 : 2;
    for (int code = 1; code <= LeagueMerge::LastValueCode; ++code) {
        const qsizetype index = first + code - 1;
        if (index >= cells.size())
            break;
        const double value = NumText::Val(cells[index]);
        if (!fitsSingle(value))
            return false;
        values[size_t(code)] = float(value);
    }
    return true;
}

// A page file line cannot hold a line break.
QString withoutBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The record line's counts, by their words.
struct Record {
    QString team, year;
    QString cells[5]; // wins, losses, ties, scored, given: "0" for a missing word
    double values[5] = {0, 0, 0, 0, 0};
};

// From "Tigers:2023" TAB "Wins=12 Losses=4 Scored=90" it takes the team "Tigers", the year "2023"
// and the counts 12, 4, 0, 90 and 0. It is false only for a count beyond single precision, and by
// then team and year are already filled.
bool parseRecord(const QString &line, Record &record)
{
    // The year follows the line's last ":": a team's name may hold one ("St. Mary's: JV"), a
    // season and the counts after it never do. Cut at the first, the name lost its end to the
    // year, and the team merged again stood twice among the players and the team totals.
    const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
    record.team = colon < 0 ? line : line.left(colon);
    QString rest = colon < 0 ? QString() : line.mid(colon + 1);
    const qsizetype tab = rest.indexOf(Tab);
    if (tab >= 0)
        rest.remove(tab, 1);

    static const QString words[5] = {QStringLiteral("Wins"), QStringLiteral("Losses"), QStringLiteral("Ties"),
                                     QStringLiteral("Scored"), QStringLiteral("Given")};
    // Each word is looked for after the one before it that the line holds.
    qsizetype at[5];
    // Searching onward from the last word found keeps the positions ascending, so the first one
    // present marks the end of the year. A missing word leaves the starting point where it was.
    qsizetype from = 0;
    for (int k = 0; k < 5; ++k) {
        at[k] = rest.indexOf(words[k], from);
        if (at[k] >= 0)
            from = at[k] + words[k].size();
    }
    qsizetype firstWord = -1;
    for (int k = 0; k < 5 && firstWord < 0; ++k)
        firstWord = at[k];
    record.year = (firstWord < 0 ? rest : rest.left(firstWord)).trimmed();

    for (int k = 0; k < 5; ++k) {
        record.cells[k] = QStringLiteral("0");
        record.values[k] = 0;
        if (at[k] < 0)
            continue;
        const qsizetype start = at[k] + words[k].size();
        // A count's text runs up to the next word that is present: without "Ties", the text of
        // "Losses" ends at "Scored".
        qsizetype end = rest.size();
        for (int n = k + 1; n < 5; ++n) {
            if (at[n] >= 0) {
                end = at[n];
                break;
            }
        }
        QString text = rest.mid(start, end - start).trimmed();
        if (text.startsWith(QLatin1Char('=')))
            text = text.mid(1).trimmed();
        const double value = NumText::Val(text);
        if (!fitsSingle(value))
            return false;
        // The cell keeps the text as written and the value keeps what Val reads from it; a
        // standings row shows the first and calculates with the second.
        record.cells[k] = text;
        record.values[k] = value;
    }
    return true;
}

} // namespace

bool LeagueMerge::read(const QString &path, const QString &fileName, LeagueSummaryContent &content,
                       int &errorNumber, QString *errorText)
{
    content = LeagueSummaryContent();
    errorNumber = 0;
    // Every failure goes through here, so a caller never receives a half-filled content.
    auto fail = [&](int number, const QString &why) {
        content = LeagueSummaryContent();
        errorNumber = number;
        if (errorText)
            *errorText = why;
        return false;
    };

    TextFileReader reader;
    if (!reader.open(path))
        return fail(reader.errorNumber(), reader.errorString());
    QStringList lines;
    while (!reader.atEnd()) {
        // Tested before each read, so a file of exactly MaxLines lines passes and one line more is
        // refused.
        if (lines.size() >= MaxLines)
            return fail(OutOfMemory, QStringLiteral("too many lines"));
        QString stored;
        if (!reader.readLine(stored))
            return fail(reader.errorNumber(), reader.errorString());
        // An overlong line comes back as a warning from a read that succeeded, so it needs a test
        // of its own.
        if (!reader.warningString().isEmpty())
            return fail(BadCode, QStringLiteral("line %1 too long").arg(lines.size() + 1));
        QString plain, why;
        if (!LeagueSummary::decodeLine(stored, plain, &why))
            return fail(BadCode, QStringLiteral("line %1: %2").arg(lines.size() + 1).arg(why));
        lines.append(withoutBreaks(plain));
    }
    if (lines.isEmpty())
        return fail(RunError::InputPastEnd, QStringLiteral("empty file"));

    content.firstLine = lines[0];
    // The team lies between the first and second bar and the date between the second and third:
    // "x|Tigers|May 3|y" gives "Tigers" and "May 3". Without a second bar the team runs to the end
    // of the line and the date stays empty.
    const qsizetype bar = content.firstLine.indexOf(QLatin1Char('|'));
    content.headed = bar >= 0;
    if (content.headed) {
        const qsizetype second = content.firstLine.indexOf(QLatin1Char('|'), bar + 1);
        content.team = second < 0 ? content.firstLine.mid(bar + 1) : content.firstLine.mid(bar + 1, second - bar - 1);
        if (second >= 0) {
            const qsizetype third = content.firstLine.indexOf(QLatin1Char('|'), second + 1);
            content.date = third < 0 ? content.firstLine.mid(second + 1)
                                     : content.firstLine.mid(second + 1, third - second - 1);
        }
    } else {
        content.team = fileName;
    }

    if (lines.size() > 1) {
        content.hasRecordLine = true;
        content.recordLine = lines[1];
        Record record;
        if (!parseRecord(content.recordLine, record))
            return fail(Overflow, QStringLiteral("line 2: number too large"));
    }
    // One row that fails drops the whole file, including the rows already appended.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        StatVector values;
        if (!readValues(cellsOf(lines[i]), values))
            return fail(Overflow, QStringLiteral("line %1: number too large").arg(i + 1));
        content.rows.append(lines[i]);
    }
    if (errorText)
        errorText->clear();
    return true;
}

QVector<int> LeagueMerge::shownCodes(const StatHead &headings, const StatOrder &order)
{
    QVector<int> codes;
    // Positions set the column order. The code's range is tested before isOn is asked, so a
    // position with 0 or a code out of range is passed over without a lookup.
    for (int position = 1; position <= LastOrderPosition; ++position) {
        const int code = order.at(position);
        if (code > 0 && code <= StatBound && headings.isOn(code))
            codes.append(code);
    }
    return codes;
}

// The columns match those of mergedRow only if its codes came from shownCodes with the same
// headings and order.
QString LeagueMerge::headingRow(const StatHead &headings, const StatOrder &order, bool abbreviated)
{
    QString row = QStringLiteral("Name\tTeam\t");
    for (int code : shownCodes(headings, order))
        row += (abbreviated ? headings.shortHeading(code) : headings.longHeading(code)) + Tab;
    return row;
}

QString LeagueMerge::standingsHeadingRow()
{
    // standingsPercentFactor finds the heading row by this exact text, so after a change here it
    // would no longer recognise pages written earlier.
    return QStringLiteral("Team\tYear\tWins\tLosses\tTies\tWinning%\tRun Scored (RS)\tRuns Given Up (RGU)\tRatio\t"
                          "Avg RS\tAvg RGU\tGames Back\t");
}

bool LeagueMerge::standingsRow(const QString &recordLine, int percentFactor, QString &row)
{
    row.clear();
    Record record;
    if (!parseRecord(recordLine, record))
        return false;
    const double w = record.values[0], l = record.values[1], t = record.values[2];
    const double rs = record.values[3], rgu = record.values[4];
    // A tie counts as half a win: 6 wins, 3 losses and 1 tie give 6.5 / 10, written "0.650" with
    // factor 1 and "650" with any other. A team without games gets 0 rather than a division by
    // zero.
    const double g = w + l + t;
    const double percent = g > 0 ? (w + t * 0.5) / g : 0.0;
    const QString percentCell = percentFactor == 1 ? NumText::Format(percent, QStringLiteral("#####0.000"))
                                                   : NumText::Format(percent * 1000, QStringLiteral("####0"));
    // With nothing given up the ratio is written as 0, not as infinite; 60 scored and 40 given
    // make "1.5:1".
    const double ratio = rgu > 0 ? rs / rgu : 0.0;
    const QString avgScored = g > 0 ? NumText::Format(rs / g, QStringLiteral("####0.0")) : QStringLiteral("0");
    const QString avgGiven = g > 0 ? NumText::Format(rgu / g, QStringLiteral("####0.0")) : QStringLiteral("0");

    // These are eleven cells for twelve headings: "Games Back" gets none here.
    const QStringList cells{record.team,       record.year,     record.cells[0], record.cells[1],
                            record.cells[2],   percentCell,     record.cells[3], record.cells[4],
                            NumText::Format(ratio, QStringLiteral("####0.0")) + QStringLiteral(":1"),
                            avgScored,         avgGiven};
    for (const QString &cell : cells)
        row += cell + Tab;
    return true;
}

int LeagueMerge::standingsPercentFactor(const QStringList &pageLines)
{
    // The rows follow the page's heading row; Winning% is the sixth cell.
    const qsizetype heading = pageLines.indexOf(standingsHeadingRow());
    if (heading < 0)
        return 0;
    // The first row with a filled Winning% cell decides for the whole page: "0.650" gives 1 and
    // "650" gives 100.
    for (qsizetype k = heading + 1; k < pageLines.size(); ++k) {
        const QStringList cells = pageLines[k].split(Tab);
        if (cells.size() > 5 && !cells[5].trimmed().isEmpty())
            return cells[5].contains(QLatin1Char('.')) ? 1 : 100;
    }
    return 0;
}

QString LeagueMerge::rowName(const QString &plainRow)
{
    const qsizetype tab = plainRow.indexOf(Tab);
    return tab < 0 ? plainRow : plainRow.left(tab);
}

QString LeagueMerge::rowTeam(const QString &plainRow, const QString &teamCell)
{
    const QStringList cells = cellsOf(plainRow);
    if (lacksTeamCell(cells))
        return teamCell;
    // value() gives an empty string when the row has no second cell, where indexing would run past
    // the end.
    return cells.value(1);
}

QString LeagueMerge::teamCellOf(const QString &recordLine)
{
    Record record;
    // The result can be ignored, since parseRecord fills team and year before it can fail on a
    // count.
    parseRecord(recordLine, record);
    return record.team + QLatin1Char(':') + record.year;
}

void LeagueMerge::teamAndYearOf(const QString &recordLine, QString &team, QString &year)
{
    Record record;
    parseRecord(recordLine, record);
    team = record.team;
    year = record.year;
}

QStringList LeagueMerge::withoutRowsOf(const QStringList &pageLines, const QString &firstCell,
                                       const QString &secondCell)
{
    // With ":end:" at index 4, the heading row is at 5 and the rows start at 6. Without the marker
    // every line is compared.
    const qsizetype end = pageLines.indexOf(QStringLiteral(":end:"));
    const qsizetype firstRow = end < 0 ? 0 : end + 2;
    QStringList kept;
    for (qsizetype k = 0; k < pageLines.size(); ++k) {
        if (k >= firstRow) {
            const QStringList cells = pageLines[k].split(Tab);
            // Both cells must match whole and in the same letter case, and every matching row
            // goes, not just the first.
            if (cells.size() > 1 && cells[0] == firstCell && cells[1] == secondCell)
                continue;
        }
        kept.append(pageLines[k]);
    }
    return kept;
}

bool LeagueMerge::mergedRow(const QString &plainRow, const QString &teamCell, const QVector<int> &codes,
                            QString &row)
{
    row.clear();
    const QStringList cells = cellsOf(plainRow);
    StatVector values;
    if (!readValues(cells, values))
        return false;
    // The name and team are copied as text, so only the value cells are rewritten.
    row = cells.value(0) + Tab + (lacksTeamCell(cells) ? teamCell : cells.value(1)) + Tab;
    // A code outside 0 to StatBound shows 0 instead of reading beyond the vector, and still takes
    // up its column.
    for (int code : codes)
        row += NumText::Str(code >= 0 && code <= StatBound ? values[size_t(code)] : 0.0f) + Tab;
    return true;
}
