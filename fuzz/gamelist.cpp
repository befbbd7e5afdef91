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
    const bool whole = file.read(list).ok();
    for (const GameListEntry &entry : std::as_const(list.entries)) {
        entry.opponent();
        entry.value(5);
        entry.isDeleted();
    }
    // The heads alone read what the whole read reads of them.
    GameList heads;
    if (file.readGameHeads(heads).ok() != whole || heads.entries.size() != list.entries.size()
        || heads.cutShort != list.cutShort || heads.cutEntry.lines() != list.cutEntry.lines())
        qFatal("gamelist: the heads read otherwise than the whole list");
    for (qsizetype i = 0; i < heads.entries.size(); ++i) {
        for (int n = 1; n <= GameListEntry::HeaderFieldCount; ++n) {
            const QString expected = n <= GameListEntry::LastGameField ? list.entries.at(i).field(n) : QString();
            if (heads.entries.at(i).field(n) != expected)
                qFatal("gamelist: game %d field %d of the heads differs", int(i + 1), n);
        }
    }
    StoredGameReader reader;
    QStringList lines;
    for (int game : {3, 1, 2, 40})
        reader.read(path, game, lines);
    return 0;
}
