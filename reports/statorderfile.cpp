/*
 * Converts between stat box numbers and stat codes, and loads, saves and deletes the file that
 * keeps the order of the boxes. read() turns each line into one moveBox() on the caller's list, so
 * it needs a full starting order such as designedOrder(). write() checks the whole list before it
 * touches the disk. Both, like remove(), clear the stored error first and record a failure through
 * fail().
 */
#include "reports/statorderfile.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "stats/statcatalogue.h"
#include "stats/statorder.h"

#include <cmath>

namespace {

constexpr int LastCellBox = 144;
constexpr int DerivedOffset = 55;

// The box a line names, as LoadStatOrder reads its number (leading blanks skipped, the
// number ends at the next blank); -1 when the value is no box number.
int boxOfLine(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    // For " 12 x" start is 1 and end is 3, which leaves "12"; with no later blank, end is -1 and
    // the rest is taken.
    const qsizetype end = line.indexOf(QLatin1Char(' '), start);
    const double value = NumText::Val(end < 0 ? line.mid(start) : line.mid(start, end - start));
    // Written as a negation so that NaN is refused too; 12.5 fails the floor test.
    if (!(value >= 0) || value >= StatOrderFile::BoxCount || value != std::floor(value))
        return -1;
    return int(value);
}

QString pathIn(const QString &folder)
{
    return FileNames::findPath(FileNames::join(folder, QLatin1String(StatOrderFileName)));
}

} // namespace

int StatOrderFile::codeOfBox(int box)
{
    if (box == 0)
        return StatCatalogue::CellZeroCode;
    if (box >= 1 && box <= LastCellBox)
        return box;
    if (box > LastCellBox && box < BoxCount)
        return box + DerivedOffset;
    return 0;
}

int StatOrderFile::boxOfCode(int code)
{
    if (code == StatCatalogue::CellZeroCode)
        return 0;
    if (code >= 1 && code <= LastCellBox)
        return code;
    // The bounds are exclusive: 144 + 55 = 199 is box 0's code, handled above, so 200 gives box
    // 145 and 260 gives box 205.
    if (code > LastCellBox + DerivedOffset && code < BoxCount + DerivedOffset)
        return code - DerivedOffset;
    // Not 0 as in codeOfBox(), because 0 is a valid box.
    return -1;
}

QList<int> StatOrderFile::designedOrder()
{
    QList<int> order;
    order.reserve(BoxCount);
    for (int box = 0; box < BoxCount; ++box)
        order.append(box);
    return order;
}

void StatOrderFile::moveBox(QList<int> &order, int box, int position)
{
    const qsizetype from = order.indexOf(box);
    if (from < 0)
        return;
    order.removeAt(from);
    // The list is one shorter after the removal, so an index equal to its size is valid and
    // appends. Moving box 3 of 0, 1, 2, 3 to position 1 gives 3, 0, 1, 2.
    const qsizetype to = qBound<qsizetype>(0, qsizetype(position) - 1, order.size());
    order.insert(to, box);
}

int StatOrderFile::positionOf(const QList<int> &order, int box)
{
    return int(order.indexOf(box)) + 1;
}

bool StatOrderFile::read(const QString &folder, QList<int> &order)
{
    m_errorNumber = 0;
    m_errorString.clear();
    if (folder.isEmpty())
        return fail(RunError::PathNotFound, FileNames::errorText(RunError::PathNotFound));
    TextFileReader reader;
    if (!reader.open(pathIn(folder)))
        return fail(reader.errorNumber(), reader.errorString());
    for (int position = 1; position <= BoxCount; ++position) {
        QString line;
        if (!reader.readLine(line)) {
            // The end of the file is where a short file stops, not a failure.
            if (reader.errorNumber() != RunError::InputPastEnd)
                return fail(reader.errorNumber(), reader.errorString());
            break;
        }
        const int box = boxOfLine(line);
        if (box < 0)
            break;
        moveBox(order, box, position);
    }
    return true;
}

bool StatOrderFile::write(const QString &folder, const QList<int> &order)
{
    m_errorNumber = 0;
    m_errorString.clear();
    // Only a whole order reads back as the one shown; anything else would shuffle the reports.
    bool whole = order.size() == BoxCount;
    QList<bool> seen(BoxCount, false);
    for (int box : order) {
        // The range tests must come before seen[box], which would otherwise be indexed out of
        // bounds.
        if (!whole || box < 0 || box >= BoxCount || seen[box]) {
            whole = false;
            break;
        }
        seen[box] = true;
    }
    if (!whole)
        return fail(5, QStringLiteral("The stat order does not hold every stat once"));
    if (folder.isEmpty())
        return fail(RunError::PathNotFound, FileNames::errorText(RunError::PathNotFound));

    QStringList lines;
    lines.reserve(BoxCount);
    for (int box : order)
        lines.append(NumText::Str(box));
    TextFileWriter writer;
    if (!writer.writeLines(pathIn(folder), lines))
        return fail(writer.errorNumber(), writer.errorString());
    return true;
}

bool StatOrderFile::remove(const QString &folder)
{
    m_errorNumber = 0;
    m_errorString.clear();
    // Unlike in read() and write(), an empty folder counts as success: there is nothing to delete.
    if (folder.isEmpty())
        return true;
    const FileStatus status = FileNames::removeNoCase(FileNames::withSlash(folder), QLatin1String(StatOrderFileName));
    if (status.ok() || status.number == RunError::FileNotFound)
        return true;
    return fail(status.number, status.text);
}

bool StatOrderFile::fail(int number, const QString &text)
{
    m_errorNumber = number;
    m_errorString = text;
    return false;
}
