// A single play's file (".ply") of someone else's: its title, and its import into a playbook.
#include "fuzz/fuzzsupport.h"
#include "playbook/playbookfiles.h"
#include "playbook/playexport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString play = scratch.write(QStringLiteral("sweep.ply"), fuzzInput(data, size));
    const QString book = scratch.path(QStringLiteral("book.sit"));
    createPlaybookFile(book, QStringLiteral("Playbook"));
    const PlayFileTitle title = readPlayFileTitle(play);
    importPlay(play, book, title.title.isEmpty() ? QStringLiteral("Sweep") : title.title, 3);
    readPlayList(book);
    return 0;
}
