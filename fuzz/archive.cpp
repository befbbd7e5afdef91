// A team archive (".ar") as the unpacking reads it: its team file, and which of its members are
// that team's files.
#include "fuzz/fuzzsupport.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "team/archivemembers.h"
#include "team/teamtext.h"

using namespace ArchiveMembers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(QStringLiteral("team.ar"), fuzzInput(data, size));
    try {
        const QString stem = teamStemOf(teamMemberOrThrow(path));
        TextFileReader in;
        in.openOrThrow(path);
        while (!in.atEnd()) {
            const QString line = in.readLineOrThrow();
            if (line.startsWith(MemberStart))
                isTeamMember(stem, trimBlanks(line.mid(MemberStart.size())));
        }
    } catch (const RunError &) {
    }
    return 0;
}
