#include "stats/statorder.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "stats/statcatalogue.h"

namespace {

// Positions the dialog writes.
constexpr int OrderFileLines = 206;

// The number a line begins with. Only leading blanks are skipped: "1 2" is 1, not 12.
double leadingNumber(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    const qsizetype end = line.indexOf(QLatin1Char(' '), start);
    return NumText::Val(end < 0 ? line.mid(start) : line.mid(start, end - start));
}

// The code a file number stands for; false when the line cannot be taken.
bool codeOfLine(const QString &line, qint16 &code)
{
    double number = leadingNumber(line);
    if (number > 144)
        number += 55;
    if (!(number > 0)) {
        code = StatCatalogue::CellZeroCode;
        return true;
    }
    bool ok = true;
    const qint16 rounded = NumText::CInt(number, &ok);
    if (!ok)
        return false;
    // Numbers past the dialog's range name no statistic; keep them off every report.
    code = rounded > StatBound ? qint16(0) : rounded;
    return true;
}

} // namespace

StatOrder DefaultStatOrder()
{
    StatOrder order;
    order.codes[1] = StatCatalogue::CellZeroCode;
    for (int position = 2; position <= 199; ++position)
        order.codes[size_t(position)] = qint16(position - 1);
    for (int position = 200; position <= StatBound; ++position)
        order.codes[size_t(position)] = qint16(position);
    return order;
}

void LoadStatOrder(StatOrder &order, const QString &launchFolder)
{
    const QString folder = FileNames::withSlash(launchFolder);
    TextFileReader reader;
    if (folder.isEmpty() || !reader.open(folder + QLatin1String(StatOrderFileName))) {
        order = DefaultStatOrder();
        return;
    }

    order = StatOrder();
    int failedPosition = 0;
    for (int position = 1; position <= OrderFileLines; ++position) {
        QString line;
        qint16 code = 0;
        if (!reader.readLine(line) || !codeOfLine(line, code)) {
            failedPosition = position;
            break;
        }
        order.codes[size_t(position)] = code;
    }
    reader.close();
    if (failedPosition == 0)
        return;

    if (failedPosition >= 204) {
        for (int position = failedPosition; position <= 205; ++position)
            order.codes[size_t(position)] = 0;
        order.codes[206] = 260;
    } else {
        order = DefaultStatOrder();
    }
}
