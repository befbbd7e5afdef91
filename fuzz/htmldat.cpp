// html.dat, the web pages' options.
#include "fuzz/fuzzsupport.h"
#include "web/htmloptions.h"

// Whatever options the read yields, even from a damaged file, must also be accepted by the code
// producing lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(HtmlOptionsFile::fileName(), fuzzInput(data, size));
    const HtmlOptionsRead read = HtmlOptionsFile::read(path);
    HtmlOptionsFile::lines(read.options);
    return 0;
}
