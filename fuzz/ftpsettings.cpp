// The upload window's settings (ftp.ini) and its list of sites (sites.ini).
#include "fuzz/fuzzsupport.h"
#include "web/ftpsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(FtpSettingsFile::fileName(), fuzzInput(data, size));
    const FtpSettingsRead read = FtpSettingsFile::read(path, FtpSettings());
    FtpSettingsFile::lines(read.settings);
    FtpSiteListFile::read(path);
    return 0;
}
