// The planner's settings, planner.ini.
#include "fuzz/fuzzsupport.h"
#include "planner/plannersettings.h"

// The reader is given only the folder, so the input must be stored under
// PlannerSettings::FileName.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    scratch.write(PlannerSettings::FileName, fuzzInput(data, size));
    readPlannerSettings(scratch.folder());
    return 0;
}
