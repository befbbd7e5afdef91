/*
 * Builds the text of a line-up card from a request and writes it to a file. The roster comes from
 * the team's lines and the layouts from its stored rows, both copied into plain values. For each
 * roster entry, the line builder looks up the box holding that entry's key and turns it into a
 * position abbreviation. Cells are separated by TABs, so names and numbers are stripped of TABs
 * and line breaks before they are joined. Writing first pauses or reports progress, then builds
 * all the lines and hands them over in one call.
 */
#include "lineups/lineupcard.h"

#include "platform/clock.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "reports/reportpagefile.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QRegularExpression>

namespace {

const QChar Tab = QLatin1Char('\t');

// A text the card puts on one line: line breaks become blanks.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

// A text the card puts in one cell: TABs would open cells of their own.
QString oneCell(const QString &text)
{
    QString cell = oneLine(text);
    cell.replace(Tab, QLatin1Char(' '));
    return cell;
}

// Unnumbered rows still get an empty first cell, so the columns after it stay in place.
QString numberCell(bool numbered, int count)
{
    return numbered ? NumText::Str(count) : QString();
}

void addWithGap(QStringList &out, const QString &line)
{
    out << line << QString();
}

} // namespace

QString LineupCard::headingText(const QString &line)
{
    return ReportPageFile::headingText(line);
}

int LineupCard::layoutCountOf(const QString &text)
{
    // Bounded before it is made whole, so no typed number can overflow.
    const double value = NumText::roundHalfEven(NumText::Val(text));
    // Written as a negation so that a value that is not a number also gives 1. A typed 2.5 rounds
    // to 2, 0.4 gives 1 and 99 gives 10.
    if (!(value >= 1))
        return 1;
    return value > 10 ? 10 : int(value);
}

bool LineupCard::excluded(const QString &name)
{
    // "OPPONENTS" must match the whole name, while "PLAY:" need only begin it.
    const QString upper = name.toUpper();
    return upper == QLatin1String("OPPONENTS") || upper.left(5) == QLatin1String("PLAY:");
}

QString LineupCard::positionOf(const std::vector<LineupCardEntry> &roster, int entry, const LineupCardLayout &layout)
{
    if (entry < 0 || entry >= int(roster.size()))
        return QString();
    const LineupSide side = abbreviationSide(layout.side);
    QString result;
    for (int b = 0; b < LineupPositions; ++b) {
        const int key = layout.keys[std::size_t(b)];
        // An empty box is skipped, or it would match an entry whose key reads as 0.
        if (key == 0)
            continue;
        // The box shows the first player line with its key.
        int holder = -1;
        for (int i = 0; i < int(roster.size()); ++i) {
            if (roster[std::size_t(i)].key == key) {
                holder = i;
                break;
            }
        }
        // The loop runs on after a match, so a player in boxes 2 and 5 gets the abbreviation of
        // box 5. When two entries share a key, the later one gets no position.
        if (holder == entry)
            result = lineupPosition(side, b).abbreviation;
    }
    return result;
}

QStringList LineupCard::lines(const LineupCardRequest &request)
{
    QStringList out;
    out << QStringLiteral("Line Up Card");
    out << headingText(QStringLiteral("Team: ") + oneLine(request.teamName) + Tab + QStringLiteral("Opponent:") +
                       oneLine(request.opponent));
    out << headingText(QStringLiteral("Date: ") + oneLine(request.date));
    if (request.includeNotes) {
        // The pair is tried first, so a CR LF break gives one new line and not an extra empty one.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        for (const QString &line : request.note.split(lineBreak))
            out << headingText(line);
    }
    // Added without headingText(), which would turn the marker into plain text.
    out << QStringLiteral(":end:");

    const auto &roster = request.roster;
    int count = 0;
    if (request.kind == LineupCardRequest::Kind::Standard) {
        out << QStringLiteral("\tPos\tName\t#\tSubstitutes\t");
        for (int i = 0; i < int(roster.size()); ++i) {
            const LineupCardEntry &entry = roster[std::size_t(i)];
            if (excluded(entry.name))
                continue;
            const QString name = oneCell(entry.name);
            const QString number = oneCell(entry.number);
            const QString position = positionOf(roster, i, request.shownLayout);
            // Three TABs put the number under "#" and the name under "Substitutes"; the row takes
            // no count. With the option off, a player without a position is listed and counted
            // like the others.
            if (position.isEmpty() && request.substitutes) {
                addWithGap(out, QString(3, Tab) + number + Tab + name);
                continue;
            }
            ++count;
            addWithGap(out, numberCell(request.numberPlayers, count) + Tab + position + Tab + name + Tab + number);
        }
        return out;
    }

    const int layoutCount = layoutCountOf(request.layoutCount);
    QString header = QStringLiteral("\tName\t#\t");
    for (int k = 1; k <= layoutCount; ++k)
        header += QLatin1Char(' ') + QString::number(k) + QLatin1Char(' ') + Tab;
    out << header;
    static const LineupCardLayout noPlayers;
    for (int i = 0; i < int(roster.size()); ++i) {
        const LineupCardEntry &entry = roster[std::size_t(i)];
        // An excluded entry leaves two empty lines here, where the standard card adds nothing.
        if (excluded(entry.name)) {
            addWithGap(out, QString());
            continue;
        }
        ++count;
        QString line =
            numberCell(request.numberPlayers, count) + Tab + oneCell(entry.name) + Tab + oneCell(entry.number);
        for (int k = 1; k <= layoutCount; ++k) {
            const bool given = k <= int(request.layouts.size());
            line += Tab + positionOf(roster, i, given ? request.layouts[std::size_t(k - 1)] : noPlayers);
        }
        addWithGap(out, line);
    }
    return out;
}

LineupCardResult LineupCard::write(const QString &path, const LineupCardRequest &request, Clock *clock,
                                   const Progress &progress)
{
    LineupCardResult result;
    if (request.kind == LineupCardRequest::Kind::Standard) {
        if (clock)
            clock->pause(StandardCardPauseMs);
    } else if (progress) {
        const int layoutCount = layoutCountOf(request.layoutCount);
        // Every report comes before the file is touched. The count is at least 1, so the division
        // holds; three layouts report 0, 33, 67 and 100.
        for (int k = 0; k <= layoutCount; ++k) {
            const int percent = int(NumText::roundHalfEven(double(k) / layoutCount * 100));
            if (!progress(percent)) {
                result.cancelled = true;
                return result;
            }
        }
    }
    TextFileWriter writer;
    if (!writer.writeLines(path, lines(request))) {
        result.status.number = writer.errorNumber();
        result.status.text = writer.errorString();
        // A failed write without an error number is given 75, so the caller still sees a failure.
        if (result.status.number == 0)
            result.status = FileStatus::failure(75, path);
    }
    return result;
}

QString LineupCard::filePath(const QString &dataFolder, const QString &teamFileName)
{
    const QString stem = stemOf(teamFileName);
    if (stem.isEmpty())
        return QString();
    return FileNames::find(dataFolder, stem + QStringLiteral(".lin"));
}

std::vector<LineupCardEntry> LineupCard::rosterOf(const TeamLines &lines)
{
    std::vector<LineupCardEntry> roster;
    const int last = qMin(lines.TeamLineCount, lines.limit());
    for (int line = 3; line <= last; ++line) {
        LineupCardEntry entry;
        entry.name = lines.PlayerNames.value(line);
        // phone ~ notes ~ position ~ uniform number
        entry.number = lines.PlayerRosterInfo.value(line).section(QLatin1Char('~'), 3, 3);
        entry.key = NumText::Val(lines.PlayerKeys.value(line));
        roster.push_back(entry);
    }
    return roster;
}

LineupCardLayout LineupCard::storedLayout(const TeamLines &lines, int n, const QString &side)
{
    LineupCardLayout layout;
    layout.side = side;
    // A number out of range gives a layout with its side set and every box empty.
    if (n < 1 || n > 10)
        return layout;
    const auto &row = lines.FieldLineups[std::size_t(n)];
    // The stored row counts its boxes from 1, so box 0 is read from column 1.
    for (int b = 0; b < LineupPositions; ++b)
        layout.keys[std::size_t(b)] = row[std::size_t(b + 1)];
    return layout;
}
