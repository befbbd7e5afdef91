// The report names, reports.dat.
#include "fuzz/fuzzsupport.h"
#include "reports/reportnamesfile.h"

// Both the reader and the list it fills are local, so no names carry over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(ReportNamesFile::fileName(), fuzzInput(data, size));
    ReportNamesFile file;
    QStringList names;
    file.read(path, names);
    return 0;
}
