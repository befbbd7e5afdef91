// playbook.inf, the play sheets' print options.
#include "fuzz/fuzzsupport.h"
#include "printing/playbookprintoptions.h"

// Reads into options built afresh for this input, so a value left by an earlier file cannot change
// the outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(PlaybookPrintOptionsFile::fileName(), fuzzInput(data, size));
    PlaybookPrintOptions options;
    PlaybookPrintOptionsFile::read(path, options);
    return 0;
}
