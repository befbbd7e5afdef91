// defaults.inf, read at start-up from the launch folder.
#include "fuzz/fuzzsupport.h"
#include "shell/defaultsfile.h"
#include "shell/shellstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    scratch.write(DefaultsFile::fileName(), fuzzInput(data, size));
    DefaultsFile file;
    ShellState state;
    file.read(scratch.folder(), state);
    return 0;
}
