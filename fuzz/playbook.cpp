// A playbook file (".sit"): its play list, then steps of its plays as the field loads them.
#include "fuzz/fuzzsupport.h"
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("book.sit"), fuzzInput(data, size));
    const PlayListRead list = readPlayList(path);
    PlaybookState state;
    int loads = 0;
    for (const PlayListEntry &play : list.plays) {
        if (++loads > 4)
            break;
        for (int step : {-1, 0, 1})
            LoadPlayStep(path, play.number, step, state);
    }
    LoadPlayStep(path, 1, 0, state, PlayStepLoadOptions{FieldScale{}, true});
    return 0;
}
