// Stat-log lines: an opponent log file (".opp") as the game window imports it, every line read
// for the own team and for the play record, and the credits each gives.
#include "fuzz/fuzzsupport.h"
#include "games/playline.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("rivals_vs_team_1.opp"), fuzzInput(data, size));
    QStringList lines;
    TextFileReader reader;
    if (!reader.readAll(path, lines))
        return 0;
    PostContext context;
    for (int u = 1; u <= 21; ++u)
        context.userStatNames << QStringLiteral("User %1").arg(u);
    for (const QString &line : std::as_const(lines))
        for (int mode : {PlayLine::OwnTeam, PlayLine::PlayRecord, PlayLine::OpponentsLog, PlayLine::ClearOpponents}) {
            QString rest = line;
            const PlayLine play = PlayLine::parse(rest, mode);
            PlayLine::importErrorText(rest);
            PlayCreditTable::creditsFor(play, mode, context);
        }
    return 0;
}
