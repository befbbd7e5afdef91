// Another team's team file and career file, the parts of the input between lines "--8<--", as
// the player import reads them.
#include "fuzz/fuzzsupport.h"
#include "import/otherteamfile.h"

using namespace OtherTeamFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QList<QByteArray> parts = fuzzParts(fuzzInput(data, size), 2);
    const QString path = scratch.write(QStringLiteral("rivals.tm"), parts[0]);
    scratch.write(QStringLiteral("rivals.car"), parts[1]);
    const PlayerList list = listPlayers(path);
    for (int k = 0; k < list.names.size() && k < 8; ++k)
        readPlayer(path, k);
    readPlayer(path, -1);
    readPlayer(path, int(list.names.size()));
    return 0;
}
