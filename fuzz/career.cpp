// The career file, read after the team file it belongs to.
#include "fuzz/fuzzsupport.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.CAR"), fuzzInput(data, size));
    // Room for fewer lines than a team may hold: a fresh table of the full size costs more than
    // the read, and a file longer than the table takes the same way as one beyond the limit.
    TeamLines lines;
    lines.reset(300);
    TeamFile::readCareerFile(path, lines);
    return 0;
}
