// The team file, as Open Team reads it.
#include "fuzz/fuzzsupport.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.tm"), fuzzInput(data, size));
    // Room for fewer lines than a team may hold: a fresh table of the full size costs more than
    // the read, and a file longer than the table takes the same way as one beyond the limit.
    TeamLines lines;
    lines.reset(300);
    TeamFile::readTeamFile(path, lines);
    TeamFile::lineupText(lines);
    return 0;
}
