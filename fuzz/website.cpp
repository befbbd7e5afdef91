// A team's web site plan: the reports and players chosen for its pages.
#include "fuzz/fuzzsupport.h"
#include "web/websitebuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(WebSelectionFile::fileName(QStringLiteral("team")), fuzzInput(data, size));
    WebSelection selection;
    WebSelectionFile::read(path, selection);
    WebSelectionFile::lines(selection);
    return 0;
}
