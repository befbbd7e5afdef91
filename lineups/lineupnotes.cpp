#include "lineups/lineupnotes.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int FileNotFound = 53;
constexpr int LayoutCellWidth = 270;

const QString Offense = QStringLiteral("Offense");

// The note's own line breaks, whichever kind the text box holds.
QStringList noteLines(const QString &note)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return note.split(breaks);
}

// The side caption is one line of the file whatever it holds.
QString sideLine(const QString &side)
{
    QString line = side;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return guardedNoteLine(line);
}

bool validLayout(int layout)
{
    return layout >= 1 && layout <= LineupLayouts;
}

// The file's lines, or why they cannot be had whole. `missing` when there is no file.
struct NotesLines {
    QStringList lines;
    bool missing = false;
    FileStatus status;
};

NotesLines loadNotesLines(const QString &path)
{
    NotesLines read;
    TextFileReader reader;
    if (!reader.open(path)) {
        if (reader.errorNumber() == FileNotFound) {
            read.missing = true;
            read.lines = defaultLineupNotesLines();
        } else {
            read.status = {reader.errorNumber(), reader.errorString()};
        }
        return read;
    }
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            read.status = {reader.errorNumber(), reader.errorString()};
            return read;
        }
        read.lines.append(line);
    }
    // A line cut short cannot be copied back as it was.
    if (!reader.warningString().isEmpty())
        read.status = {57, reader.warningString()};
    return read;
}

FileStatus writeNotesLines(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (writer.writeLines(path, lines))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

} // namespace

QString lineupNotesFileName(const QString &dataFolder, const QString &teamStem)
{
    const QString name = teamStem + QStringLiteral(".txt");
    // A stem that is no plain name would put the file outside the team's folder.
    return FileNames::isPlainFileName(name) ? dataFolder + name : QString();
}

QString lineupTeamStem(const QString &teamFileName, const QString &currentStem)
{
    const qsizetype dot = teamFileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? currentStem : teamFileName.left(dot);
}

QString lineupLayoutMarker(int layout)
{
    return QLatin1Char('<') + QString::number(layout) + QLatin1Char('>');
}

int lineupMarkerLayout(const QString &line)
{
    if (line.size() < 3 || line.size() > 4 || !line.startsWith(QLatin1Char('<')) || !line.endsWith(QLatin1Char('>')))
        return 0;
    for (int n = 1; n <= LineupLayouts; ++n) {
        if (line == lineupLayoutMarker(n))
            return n;
    }
    return 0;
}

QString guardedNoteLine(const QString &line)
{
    return lineupMarkerLayout(line) ? QLatin1Char(' ') + line : line;
}

QStringList defaultLineupNotesLines()
{
    QStringList lines;
    for (int n = 1; n <= LineupLayouts; ++n)
        lines << lineupLayoutMarker(n) << Offense;
    return lines;
}

LineupNoteBlock findLineupNoteBlock(const QStringList &lines, int layout)
{
    LineupNoteBlock block;
    if (!validLayout(layout))
        return block;
    qsizetype k = lines.indexOf(lineupLayoutMarker(layout));
    if (k < 0)
        return block;
    block.found = true;
    ++k;
    // A marker right after the marker (or none at all) leaves the block without a side: the
    // side shown stays, rather than a marker becoming the side caption.
    if (k >= lines.size() || lineupMarkerLayout(lines[k]))
        return block;
    block.side = lines[k++];
    for (; k < lines.size(); ++k) {
        const QString &line = lines[k];
        // Any marker ends the note, a second block of the same layout too: only the first
        // block counts, so a damaged file cannot make the note grow at every switch.
        if (lineupMarkerLayout(line))
            break;
        if (line.isEmpty() && block.note.isEmpty())
            continue;
        if (!block.note.isEmpty())
            block.note += QLatin1String("\r\n");
        block.note += line;
    }
    return block;
}

QStringList replaceLineupNoteBlock(const QStringList &lines, int layout, const QString &side, const QString &note)
{
    const QString marker = lineupLayoutMarker(layout);
    QStringList newBlock{marker, sideLine(side)};
    for (const QString &line : noteLines(note))
        newBlock << guardedNoteLine(line);

    QStringList out;
    bool copying = true;
    bool replaced = false;
    for (const QString &line : lines) {
        if (line == marker) {
            // The first block takes the new one; a second block of the layout is dropped.
            if (!replaced)
                out << newBlock;
            replaced = true;
            copying = false;
        } else if (lineupMarkerLayout(line)) {
            out << line;
            copying = true;
        } else if (copying) {
            out << line;
        }
    }
    if (!replaced)
        out << newBlock;
    return out;
}

LineupNoteWrite writeLineupNote(const QString &path, int layout, const QString &side, const QString &note)
{
    LineupNoteWrite result;
    if (!validLayout(layout))
        return result;
    const NotesLines old = loadNotesLines(path);
    result.createdFile = old.missing;
    if (!old.status) {
        // Copying part of a file that could not be read would lose the other layouts' blocks.
        result.status = old.status;
        return result;
    }
    const QStringList lines = replaceLineupNoteBlock(old.lines, layout, side, note);
    result.changed = lines != old.lines;
    if (old.missing || result.changed)
        result.status = writeNotesLines(path, lines);
    return result;
}

LineupNoteRead readLineupNote(const QString &path, int layout)
{
    LineupNoteRead result;
    const NotesLines read = loadNotesLines(path);
    result.createdFile = read.missing;
    result.status = read.status;
    if (read.missing)
        result.status = writeNotesLines(path, read.lines);
    // What was read before a failure still gives the block, if it lies there whole.
    result.block = findLineupNoteBlock(read.lines, layout);
    return result;
}

LineupNotesRead readLineupNotes(const QString &path)
{
    LineupNotesRead result;
    const NotesLines read = loadNotesLines(path);
    result.createdFile = read.missing;
    result.status = read.status;
    if (read.missing)
        result.status = writeNotesLines(path, read.lines);
    for (int layout = 1; layout <= LineupLayouts; ++layout)
        result.blocks[std::size_t(layout)] = findLineupNoteBlock(read.lines, layout);
    return result;
}

QString LineupNotesRead::side(int layout) const
{
    const std::optional<QString> &side = blocks[std::size_t(std::clamp(layout, 0, LineupLayouts))].side;
    return side ? *side : QStringLiteral("Offense");
}

std::optional<int> layoutAtPointer(const QString &pointerX)
{
    const double layout = NumText::Int(NumText::Val(pointerX) / LayoutCellWidth + 1);
    if (layout < 1 || layout > LineupLayouts)
        return std::nullopt;
    return int(layout);
}

QString layoutPointerX(int layout)
{
    return QString::number(layout * LayoutCellWidth - 50);
}

QString currentLayoutCaption(int layout)
{
    return NumText::Str(layout);
}

int shownLayout(const QString &currentLayoutCaption)
{
    bool ok = false;
    const int layout = NumText::CInt(NumText::Val(currentLayoutCaption), &ok);
    return ok && validLayout(layout) ? layout : 0;
}

void storeLineupBoxes(LineupGrid &grid, int layout, const LineupBoxTags &tags)
{
    if (!validLayout(layout))
        return;
    auto &row = grid[std::size_t(layout)];
    for (int i = 0; i < LineupBoxes; ++i) {
        bool ok = false;
        const qint16 key = NumText::CInt(NumText::Val(tags[std::size_t(i)]), &ok);
        row[std::size_t(i + 1)] = ok ? key : 0;
    }
}

LineupBoxTags lineupBoxTags(const LineupGrid &grid, int layout)
{
    LineupBoxTags tags;
    for (int i = 0; i < LineupBoxes; ++i)
        tags[std::size_t(i)] = QString::number(validLayout(layout) ? grid[std::size_t(layout)][std::size_t(i + 1)] : 0);
    return tags;
}

LineupSwitchResult switchLineupLayout(const LineupSwitchRequest &request, LineupGrid &grid)
{
    LineupSwitchResult result;
    const std::optional<int> target = layoutAtPointer(request.pointerX);
    if (!target)
        return result;

    const int shown = validLayout(request.shownLayout) ? request.shownLayout : 0;
    if (shown) {
        const LineupNoteWrite written = writeLineupNote(request.notesPath, shown, request.side, request.note);
        result.createdNotesFile = written.createdFile;
        result.status = written.status;
        if (!written.status && written.changed) {
            result.noteNotWritten = true;
            return result;
        }
        storeLineupBoxes(grid, shown, request.boxTags);
    }
    result.switched = true;
    result.layout = *target;

    // Boxes that show no layout have nothing to copy.
    if (request.copyMode && shown) {
        // The shown players become the target's at once, so the copy stands whatever comes next.
        result.copied = true;
        storeLineupBoxes(grid, result.layout, request.boxTags);
        result.boxTags = request.boxTags;
    } else {
        result.boxTags = lineupBoxTags(grid, result.layout);
    }

    const LineupNoteRead read = readLineupNote(request.notesPath, result.layout);
    result.createdNotesFile = result.createdNotesFile || read.createdFile;
    if (result.status)
        result.status = read.status;
    result.side = read.block.side;
    result.note = read.block.note;
    return result;
}
