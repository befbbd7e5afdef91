// A report's options file (PRINTOUT.INF, Report<n>.INF).
#include "fuzz/fuzzsupport.h"
#include "reports/reportoptions.h"
#include "reports/reportoptionsfile.h"

// One fixed name stands for both kinds of options file, since the reader is handed the full path
// of the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("PRINTOUT.INF"), fuzzInput(data, size));
    ReportOptionsFile file;
    ReportOptions options;
    file.read(path, options);
    return 0;
}
