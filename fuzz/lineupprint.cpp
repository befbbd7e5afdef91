// The line-up print options (lineup.inf) and the scorebook page's design.
#include "fuzz/fuzzsupport.h"
#include "lineups/lineupsettingsfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("lineup.inf"), fuzzInput(data, size));
    readLineupPrintOptions(path, LineupPrintOptions());
    readScorebookDesign(path, ScorebookDesign());
    return 0;
}
