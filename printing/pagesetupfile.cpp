/*
 * Converts a PageSetup to text lines and back, one value per line in a fixed order. Reading pulls
 * each line through one buffer and puts accepted values straight into the caller's record, so the
 * record can end up part new, part old. The order in lines() has to match the order in read():
 * move a value in one and it must move in the other.
 */
#include "printing/pagesetupfile.h"

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "printing/pagesetup.h"

namespace {

// A check box's line: a whole number 0, 1 or 2.
bool readBox(const QString &line, int &value)
{
    // An empty field counts as 0. Rounding comes before the range check, so 2.4 passes as 2 while
    // 2.6 becomes 3 and fails; `value` is untouched on failure.
    const QString field = PageSetupFile::firstField(line).trimmed();
    double number = 0;
    if (!field.isEmpty()) {
        bool ok = false;
        number = NumText::CDbl(field, &ok);
        if (!ok)
            return false;
    }
    const double rounded = NumText::roundHalfEven(number);
    if (rounded < 0 || rounded > 2)
        return false;
    value = int(rounded);
    return true;
}

QString boxLine(int value)
{
    return NumText::Str(value);
}

QString quoted(const QString &text)
{
    // The outer quotes go on last so they are not doubled themselves: 5" run is stored as "5""
    // run".
    QString inner = PageSetup::oneLineHeading(text);
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

QString PageSetupFile::firstField(const QString &line)
{
    qsizetype pos = 0;
    while (pos < line.size() && line[pos] == QLatin1Char(' '))
        ++pos;
    if (pos < line.size() && line[pos] == QLatin1Char('"')) {
        QString field;
        // A doubled quote adds one quote and skips both characters; a lone one ends the field, and
        // the rest of the line is ignored. With no closing quote the field runs to the end of the
        // line.
        for (++pos; pos < line.size(); ++pos) {
            if (line[pos] == QLatin1Char('"')) {
                if (pos + 1 < line.size() && line[pos + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++pos;
                    continue;
                }
                break;
            }
            field += line[pos];
        }
        return field;
    }
    const qsizetype comma = line.indexOf(QLatin1Char(','), pos);
    return line.mid(pos, comma < 0 ? -1 : comma - pos);
}

bool PageSetupFile::read(const QString &path, PageSetup &setup)
{
    TextFileReader reader;
    // Failing to open is the one case that returns false; a reading cut short later still returns
    // true.
    if (!reader.open(path))
        return false;
    QString line;
    // Each step takes one line into the record; the first that fails ends the reading.
    auto next = [&] { return reader.readLine(line); };

    for (int option = 0; option < 4; ++option) {
        if (!next())
            return true;
        bool ok = false;
        const bool chosen = NumText::CBool(line, &ok);
        if (!ok)
            return true;
        // The last true line wins. A false line clears only its own kind: with 2 held, a true line
        // for 1 sets 1, and the false line for 2 then leaves it alone.
        if (chosen)
            setup.HeaderKind = option;
        else if (setup.HeaderKind == option)
            setup.HeaderKind = PageSetup::HeaderNone; // none chosen prints no header either
    }
    for (int side = 0; side < 4; ++side) {
        if (!next())
            return true;
        setup.Margins[size_t(side)] = PageSetup::checkedMargin(line.trimmed());
    }
    QString *counts[] = {&setup.LeaderCount, &setup.SortMinimumRush, &setup.SortMinimumPass};
    for (int k = 0; k < 3; ++k) {
        if (!next())
            return true;
        QString text = line.trimmed();
        if (k == 0)
            text = PageSetup::checkedLeaderCount(text);
        // The text is stored before the verdict is acted on, so one that does not fit still lands
        // in its field and only the lines after it go unread.
        const bool fits = PageSetup::followsCountSpinner(text);
        *counts[k] = text;
        if (!fits)
            return true;
    }
    int *boxes[] = {&setup.PageBreak, &setup.StatHeadingsAllPages, &setup.NamesAllPages};
    for (int *box : boxes) {
        if (!next() || !readBox(line, *box))
            return true;
    }
    if (!next())
        return true;
    setup.ReportHeading = PageSetup::oneLineHeading(firstField(line));
    if (!next() || !readBox(line, setup.PaperMiser))
        return true;
    if (reader.atEnd() || !next())
        return true;
    setup.GridLineWidth = firstField(line).trimmed();
    return true;
}

QStringList PageSetupFile::lines(const PageSetup &setup)
{
    QStringList lines;
    // At most one line is -1; a HeaderKind outside 0 to 3 gives four zeros.
    for (int option = 0; option < 4; ++option)
        lines << (setup.HeaderKind == option ? QStringLiteral("-1") : QStringLiteral(" 0"));
    for (const QString &margin : setup.Margins)
        lines << margin;
    lines << setup.LeaderCount << setup.SortMinimumRush << setup.SortMinimumPass;
    lines << boxLine(setup.PageBreak) << boxLine(setup.StatHeadingsAllPages) << boxLine(setup.NamesAllPages);
    lines << quoted(setup.ReportHeading);
    lines << boxLine(setup.PaperMiser);
    lines << setup.GridLineWidth;
    return lines;
}

bool PageSetupFile::write(const QString &path, const PageSetup &setup)
{
    return writeLines(path, lines(setup));
}

// Kept apart from write() so that the exit writer can save lines it has merged with another run's.
bool PageSetupFile::writeLines(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    return writer.writeLines(path, lines);
}
