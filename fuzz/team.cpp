// The team file, as Open Team reads it.
#include "fuzz/fuzzsupport.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.tm"), fuzzInput(data, size));
    TeamLines lines;
    lines.reset(TeamRecordLimit);
    TeamFile::readTeamFile(path, lines);
    TeamFile::lineupText(lines);
    return 0;
}
