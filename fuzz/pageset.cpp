// PAGESET.INF, the page setup.
#include "fuzz/fuzzsupport.h"
#include "printing/pagesetup.h"
#include "printing/pagesetupfile.h"

// The setup is a new object for each input, so values read from an earlier file cannot affect this
// one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(PageSetup::fileName(), fuzzInput(data, size));
    PageSetup setup;
    PageSetupFile::read(path, setup);
    return 0;
}
