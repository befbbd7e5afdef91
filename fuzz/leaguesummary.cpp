// A league summary file of another team, as the league merge reads it.
#include "fuzz/fuzzsupport.h"
#include "reports/leaguemerge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("hawks.lsm"), fuzzInput(data, size));
    LeagueSummaryContent content;
    int errorNumber = 0;
    QString errorText;
    LeagueMerge::read(path, QStringLiteral("hawks.lsm"), content, errorNumber, &errorText);
    return 0;
}
