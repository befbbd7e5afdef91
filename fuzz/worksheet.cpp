// A live worksheet file, as the worksheet loads a game, and written back as it would be saved.
#include "fuzz/fuzzsupport.h"
#include "live/worksheetfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.l1"), fuzzInput(data, size));
    const WorksheetReadResult read = readWorksheetFile(path);
    worksheetFileLines(read.state);
    return 0;
}
