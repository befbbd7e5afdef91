// A player's stat file: every entry, one game's line, and a line added into the season totals.
#include "fuzz/fuzzsupport.h"
#include "stats/computestats.h"
#include "stats/stathead.h"
#include "team/playerstatfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.7"), fuzzInput(data, size));
    const PlayerStatFile file(path);
    PlayerStats stats;
    file.read(stats);
    std::optional<PlayerGameLine> line;
    file.readGame(2, line);
    StatHead headings;
    ComputeOptions options;
    StatVector game{}, total{};
    for (const PlayerStatEntry &entry : std::as_const(stats.entries))
        AddGameStatLine(entry.line, game, total, headings, options);
    return 0;
}
