// The career file, read after the team file it belongs to.
#include "fuzz/fuzzsupport.h"
#include "shell/shellstate.h"
#include "team/teamfile.h"
#include "team/teamstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.CAR"), fuzzInput(data, size));
    TeamLines lines;
    lines.reset(TeamRecordLimit);
    TeamFile::readCareerFile(path, lines);
    return 0;
}
