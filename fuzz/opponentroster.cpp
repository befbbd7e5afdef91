// The opponent's team file, as the worksheet's opponent lists read it.
#include "fuzz/fuzzsupport.h"
#include "live/opponentroster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("rivals.tm"), fuzzInput(data, size));
    readOpponentRoster(path, QStringLiteral("team.tm"));
    return 0;
}
