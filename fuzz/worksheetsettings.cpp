// The worksheet's settings file (".clk") and the values the worksheet takes from it.
#include "fuzz/fuzzsupport.h"
#include "live/worksheetsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.clk"), fuzzInput(data, size));
    const WorksheetSettingsRead read = readWorksheetSettings(path);
    acceptedClockSetTime(read.settings.clockSetTime);
    acceptedKickoffYardLine(read.settings.kickoffYardLine);
    worksheetSettingsLines(read.settings);
    return 0;
}
