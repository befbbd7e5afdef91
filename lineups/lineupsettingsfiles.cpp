/*
 * Reads and writes two settings files, the line-up print options and the scorebook design, as
 * plain text with one value a line. No line is labelled: a value is known only by its position, so
 * each reader and its matching line builder must keep the same order. A reader starts from the
 * settings it is handed, overwrites them line by line and stops at the first line that is missing
 * or out of range. What was applied up to there stays, fellBack is set, and one field is put to a
 * fixed value.
 */
#include "lineups/lineupsettingsfiles.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QStringList>

#include <functional>

namespace {

// The length of one record in the options file. It sizes the table of appliers, and
// lineupPrintOptionsLines has to produce the same count.
constexpr int LineupOptionLines = 10;

QString optionIndexText(int index)
{
    return NumText::Str(index);
}

// The option button a line chooses, or -1 when its group has none of that index.
int optionIndex(const QString &line, int buttons)
{
    // The range is tested on the double, before the cast, so a huge number in the file can't
    // overflow an int. Halves go to the even neighbour: "2.5" chooses button 2 and "3.5" chooses
    // button 4.
    const double index = NumText::roundHalfEven(NumText::Val(line));
    return index >= 0 && index < buttons ? int(index) : -1;
}

bool ticked(const QString &line)
{
    // The match is exact, so "true" or "True " counts as not ticked. A damaged tick line is
    // therefore read as off and never stops a reader.
    return line == QLatin1String("True");
}

// One value a line: a text's own line breaks would shift every later line.
QString textLine(QString text)
{
    // The pair goes first so that it becomes one blank: "a\r\nb" turns into "a b", where replacing
    // the single characters first would leave two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

FileStatus writeAll(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (writer.writeLines(path, lines))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

} // namespace

QString lineupPrintOptionsFileName(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("lineup.inf");
}

LineupPrintOptionsRead readLineupPrintOptions(const QString &path, const LineupPrintOptions &start)
{
    LineupPrintOptionsRead read{start, false};
    LineupPrintOptions &o = read.options;
    // Makes an applier for a button group. An index outside the group leaves the member untouched
    // and returns false, which ends the read.
    auto option = [](int &member, int buttons) {
        return [&member, buttons](const QString &line) {
            const int index = optionIndex(line, buttons);
            if (index < 0)
                return false;
            member = index;
            return true;
        };
    };
    auto check = [](bool &member) { return [&member](const QString &line) { member = ticked(line); return true; }; };
    auto text = [](QString &member) { return [&member](const QString &line) { member = line; return true; }; };
    // This order is the file format and must match lineupPrintOptionsLines. The counts give the
    // ranges: numberUp takes 0 to 8, team and cardType take 0 or 1. Ticks and texts accept
    // whatever the line holds.
    const std::function<bool(const QString &)> lines[LineupOptionLines] = {
        option(o.numberUp, 9), option(o.team, 2), check(o.showFieldLines), option(o.cardType, 2),
        check(o.includeNotes), check(o.numberPlayers), check(o.showSubs), text(o.multiCardLayouts),
        check(o.topToBottom), text(o.copies)};

    TextFileReader file;
    // An empty file has to count as incomplete here, because the loop below would not run at all
    // and the read would pass as a success.
    bool complete = file.open(path) && !file.atEnd();
    QString line;
    // Whole records are read until the end of the file, so a second record overrides the first. An
    // eleventh line alone starts a new record: it is applied to numberUp, then the next read fails
    // and the result is marked as fallen back.
    while (complete && !file.atEnd()) {
        for (const auto &apply : lines) {
            if (!file.readLine(line) || !apply(line)) {
                complete = false;
                break;
            }
        }
    }
    if (!complete) {
        read.fellBack = true;
        // Reset even when the team line itself was read well; the other values already applied are
        // kept.
        o.team = 0;
    }
    return read;
}

// Builds one record in the order the reader applies it. Only the two free texts go through
// textLine, as the other values can't hold a line break.
QStringList lineupPrintOptionsLines(const LineupPrintOptions &o)
{
    auto check = [](bool value) { return NumText::BoolText(value); };
    return {optionIndexText(o.numberUp), optionIndexText(o.team), check(o.showFieldLines),
            optionIndexText(o.cardType), check(o.includeNotes), check(o.numberPlayers),
            check(o.showSubs), textLine(o.multiCardLayouts), check(o.topToBottom), textLine(o.copies)};
}

FileStatus writeLineupPrintOptions(const QString &path, const LineupPrintOptions &options)
{
    return writeAll(path, lineupPrintOptionsLines(options));
}

// Sets the texts and ticks only; font, cell style and copies keep the values ScorebookDesign gives
// them itself. Headings and ticks are matched by index, so inserting a heading also shifts the
// numbers tested below.
ScorebookDesign defaultScorebookDesign()
{
    ScorebookDesign d;
    const char *headings[ScorebookColumns] = {"No", "Players", "Pos", "UP",  "BB",  "SOL", "SOS", "R",
                                              "1B", "2B",      "3B",  "HR",  "RBI", "Sac", "BT",  "HP",
                                              "Stl", "CS",     "OBE", "PO",  "A",   "E"};
    for (int j = 0; j < ScorebookColumns; ++j) {
        d.columnHeading[std::size_t(j)] = QString::fromLatin1(headings[j]);
        // The player columns and the side summary from "UP" to "RBI", but "SOS".
        d.columnOn[std::size_t(j)] = j <= 12 && j != 6;
    }
    const char *hits[ScorebookHitLabels] = {"HR", "3B", "2B", "1B", "Sac", "HP", "BB", "BT"};
    for (int j = 0; j < ScorebookHitLabels; ++j) {
        d.hitLabel[std::size_t(j)] = QString::fromLatin1(hits[j]);
        // Index 7 is "BT", the one hit label that starts switched off.
        d.hitOn[std::size_t(j)] = j != 7;
    }
    d.options.fill(true);
    d.options[8] = false; // Auto Fit
    d.numbers = {QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("10"),
                 QStringLiteral("7"),  QStringLiteral(".5"), QStringLiteral(".75")};
    d.summary = {QStringLiteral("Runs"), QStringLiteral("Hits"), QStringLiteral("LOB"), QStringLiteral("Errors")};
    return d;
}

QString scorebookDesignFileName(const QString &launchFolder)
{
    // Never the process's own current folder.
    if (launchFolder.isEmpty())
        return QString();
    return FileNames::join(launchFolder, QStringLiteral("sbook.inf"));
}

// Takes a single record, so lines after the copies line are ignored. If the file ends right after
// the cell style, that style is kept, the columns stay as in start and the font becomes Arial.
ScorebookDesignRead readScorebookDesign(const QString &path, const ScorebookDesign &start)
{
    ScorebookDesignRead read{start, false};
    ScorebookDesign &d = read.design;
    TextFileReader file;
    QString line;
    // Each value passes through the one shared line, so it must be copied out before the next
    // call.
    auto next = [&] { return file.readLineKeepingLetters(line); };

    // The lambda is called on the spot, so that a failure inside the nested loops can leave them
    // all with one return and still reach the fallback below.
    const bool complete = [&] {
        if (!file.open(path) || !next())
            return false;
        d.font = line;
        if (!next())
            return false;
        const int style = optionIndex(line, ScorebookCellStyles);
        // Checked before the assignment, so a style out of range leaves the one from start.
        if (style < 0)
            return false;
        d.cellStyle = style;
        for (int j = 0; j < ScorebookColumns; ++j) {
            if (!next())
                return false;
            d.columnOn[std::size_t(j)] = ticked(line);
            if (!next())
                return false;
            d.columnHeading[std::size_t(j)] = line;
        }
        for (int j = 0; j < ScorebookHitLabels; ++j) {
            if (!next())
                return false;
            d.hitOn[std::size_t(j)] = ticked(line);
            if (!next())
                return false;
            d.hitLabel[std::size_t(j)] = line;
        }
        for (bool &option : d.options) {
            if (!next())
                return false;
            option = ticked(line);
        }
        for (QString &number : d.numbers) {
            if (!next())
                return false;
            // The text is turned into a number and back, so the design holds the number's own
            // spelling and not necessarily the line's.
            number = NumText::CStr(NumText::Val(line));
        }
        for (QString &summary : d.summary) {
            if (!next())
                return false;
            summary = line;
        }
        if (!next())
            return false;
        d.copies = line;
        return true;
    }();
    if (!complete) {
        // The cell style stays the one applied before, so the button's picture and the printed
        // style agree.
        read.fellBack = true;
        // Replaces the font even if its line was read, since that line comes first and is usually
        // already applied when a later one fails.
        d.font = QStringLiteral("Arial");
    }
    return read;
}

// Mirrors readScorebookDesign line for line. For each column and each hit label the tick comes
// before its text, and swapping them would make the reader take a heading for a tick.
QStringList scorebookDesignLines(const ScorebookDesign &d)
{
    auto check = [](bool value) { return NumText::BoolText(value); };
    QStringList lines{textLine(d.font), QString::number(d.cellStyle)};
    for (int j = 0; j < ScorebookColumns; ++j)
        lines << check(d.columnOn[std::size_t(j)]) << textLine(d.columnHeading[std::size_t(j)]);
    for (int j = 0; j < ScorebookHitLabels; ++j)
        lines << check(d.hitOn[std::size_t(j)]) << textLine(d.hitLabel[std::size_t(j)]);
    for (bool option : d.options)
        lines << check(option);
    for (const QString &number : d.numbers)
        lines << textLine(number);
    for (const QString &summary : d.summary)
        lines << textLine(summary);
    lines << textLine(d.copies);
    return lines;
}

FileStatus writeScorebookDesign(const QString &path, const ScorebookDesign &design)
{
    // A heading or a font named with letters the code page lacks ("Běh") puts the file in UTF-8,
    // so that it comes back as typed.
    TextFileWriter writer;
    if (writer.writeLinesKeepingLetters(path, scorebookDesignLines(design)))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

FileStatus writeLineupDialogSettings(const QString &lineupPath, const LineupPrintOptions &options,
                                     const QString &scorebookPath, const ScorebookDesign &design)
{
    // Both files are written before either status is looked at, so trouble with the first doesn't
    // keep the second from being saved.
    const FileStatus lineup = writeLineupPrintOptions(lineupPath, options);
    const FileStatus scorebook = writeScorebookDesign(scorebookPath, design);
    return lineup ? scorebook : lineup;
}
