// The game list: every entry, the heads alone, and one game at a time as the reports read it.
#include "fuzz/fuzzsupport.h"
#include "games/storedgamereader.h"
#include "team/gamelistfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.gam"), fuzzInput(data, size));
    const GameListFile file(path);
    GameList list;
    file.read(list);
    for (const GameListEntry &entry : std::as_const(list.entries)) {
        entry.opponent();
        entry.value(5);
        entry.isDeleted();
    }
    GameList heads;
    file.readGameHeads(heads);
    StoredGameReader reader;
    QStringList lines;
    for (int game : {3, 1, 2, 40})
        reader.read(path, game, lines);
    return 0;
}
