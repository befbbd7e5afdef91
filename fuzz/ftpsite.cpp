// An upload site's file (site<n>.ini), its password line opened through a store for tests.
#include "fuzz/fuzzsupport.h"
#include "platform/secretstore.h"
#include "web/ftpsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(FtpSiteFile::fileName(0), fuzzInput(data, size));
    FakeSecretStore secrets;
    FtpSiteFile::read(path, secrets);
    return 0;
}
