// The worksheet's list files: formation.dat and defense.dat, and the play lists (".pbk").
#include "fuzz/fuzzsupport.h"
#include "live/picklists.h"

// The same bytes go through both the choice list reader and the play list reader, whatever the
// file is called.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("formation.dat"), fuzzInput(data, size));
    const ListFileRead choices = readChoiceListFile(path);
    formationList(choices);
    defenseList(choices);
    const ListFileRead plays = readPlaybookListFile(path);
    // An empty list and a list holding one null string are different first arguments, so both are
    // tried.
    opponentPlayListTail({}, plays);
    opponentPlayListTail({QString()}, plays);
    ownPlayListTail(1, plays);
    rebuiltPlayList(0, plays);
    rebuiltPlayList(1, plays);
    playListSaveLines(opponentPlayListTail({}, plays));
    return 0;
}
