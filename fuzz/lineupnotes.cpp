// A team's line-up notes: every layout's block, and a layout switch (its note read, written back
// and read again), which must leave one block of that layout holding the same note.
#include "fuzz/fuzzsupport.h"
#include "lineups/lineupnotes.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = lineupNotesFileName(scratch.folder(), QStringLiteral("team"));
    scratch.write(path.mid(scratch.folder().size()), fuzzInput(data, size));
    const LineupNotesRead all = readLineupNotes(path);
    for (int layout = 1; layout <= LineupLayouts; ++layout)
        all.side(layout);

    const LineupNoteRead first = readLineupNote(path, 1);
    if (!first.status)
        return 0;
    if (!writeLineupNote(path, 1, first.block.side.value_or(QStringLiteral("Offense")), first.block.note).status)
        return 0;
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines))
        qFatal("lineupnotes: the written file cannot be read");
    if (lines.count(QStringLiteral("<1>")) != 1)
        qFatal("lineupnotes: layout 1 has %lld blocks after a switch", static_cast<long long>(lines.count(QStringLiteral("<1>"))));
    if (readLineupNote(path, 1).block.note != first.block.note)
        qFatal("lineupnotes: the note of layout 1 changed over a switch");
    return 0;
}
