// The roster dialog's roster.dat and a team's roster title file.
#include "fuzz/fuzzsupport.h"
#include "team/rosteroptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("roster.dat"), fuzzInput(data, size));
    RosterOptions options;
    RosterOptionsFile::read(path, options);
    RosterOptionsFile::readTitle(path);
    return 0;
}
