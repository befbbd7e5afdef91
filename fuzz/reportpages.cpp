// A report's page file, as a report of several pages and as one page.
#include "fuzz/fuzzsupport.h"
#include "reports/reportpagefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("report.txt"), fuzzInput(data, size));
    ReportPageFile file;
    ReportPages pages;
    file.read(path, pages);
    ReportPages page;
    file.read(path, page, true);
    return 0;
}
