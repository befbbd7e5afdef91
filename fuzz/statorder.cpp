// STATORD.INF, the order of the report columns, as the reports and the order dialog read it.
#include "fuzz/fuzzsupport.h"
#include "reports/statorderfile.h"
#include "stats/statorder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    scratch.write(QString::fromLatin1(StatOrderFileName), fuzzInput(data, size));
    StatOrder order;
    LoadStatOrder(order, scratch.folder());
    StatOrderFile file;
    QList<int> boxes = StatOrderFile::designedOrder();
    file.read(scratch.folder(), boxes);
    return 0;
}
