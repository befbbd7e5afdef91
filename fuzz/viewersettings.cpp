// The stat viewer's settings, viewer.dat.
#include "fuzz/fuzzsupport.h"
#include "reports/viewersettingsfile.h"

// Writes the fuzz input to a scratch file under the settings file's own name and reads it through
// ViewerSettingsFile, ignoring the outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(ViewerSettingsFile::fileName(), fuzzInput(data, size));
    ViewerSettingsFile file;
    ViewerSettings settings;
    int linesRead = 0;
    file.read(path, settings, linesRead);
    return 0;
}
