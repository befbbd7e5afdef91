// A handheld export folder: import.inf, teams.lst, games.lst and a game file, the parts of the
// input between lines "--8<--".
#include "fuzz/fuzzsupport.h"
#include "import/handheldexport.h"

using namespace HandheldExport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    // Four parts always come back, so the indexing below holds; without a separator the whole
    // input becomes the settings file.
    const QList<QByteArray> parts = fuzzParts(fuzzInput(data, size), 4);
    scratch.write(QString::fromLatin1(ImportSettingsName), parts[0]);
    scratch.write(QStringLiteral("teams.lst"), parts[1]);
    scratch.write(QStringLiteral("games.lst"), parts[2]);
    scratch.write(QStringLiteral("game1.txt"), parts[3]);
    readImportSettings(scratch.folder());
    const TeamList teams = readTeamList(scratch.folder());
    // Three teams with three games each, plus one fixed read per team, keep an input to at most
    // twelve roster reads.
    for (const QString &team : teams.teams.mid(0, 3)) {
        const GameList games = readGameList(scratch.folder(), team);
        for (const QString &item : games.items.mid(0, 3)) {
            const GameInfo info = splitGameItem(item);
            info.importedText();
            readRoster(scratch.folder(), info.gameFile, team);
        }
        // Reads the fourth part even when the game list never names game1.txt.
        readRoster(scratch.folder(), QStringLiteral("game1.txt"), team);
    }
    return 0;
}
