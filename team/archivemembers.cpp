#include "team/archivemembers.h"

#include "platform/filenames.h"
#include "platform/textfile.h"
#include "shell/shellstate.h"
#include "team/teamfamily.h"
#include "team/teamtext.h"

namespace ArchiveMembers {

QString teamStemOf(const QString &member)
{
    if (!member.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive))
        return QString();
    const QString stem = member.chopped(3);
    return stem.contains(QLatin1Char('.')) || !FileNames::isPlainFileName(stem) ? QString() : stem;
}

bool isTeamMember(const QString &stem, const QString &member)
{
    if (stem.isEmpty() || member.size() <= stem.size() + 1
        || !member.startsWith(stem + QLatin1Char('.'), Qt::CaseInsensitive))
        return false;
    const QStringView suffix = QStringView(member).mid(stem.size() + 1);
    for (const char *side : {"tm", "gam", "car", "def", "lud"})
        if (suffix.compare(QLatin1String(side), Qt::CaseInsensitive) == 0)
            return true;
    if (const int player = TeamFamily::memberNumber(suffix); player > 0)
        return player <= TeamRecordLimit - 2;
    return suffix.front().toLower() == QLatin1Char('l') && TeamFamily::memberNumber(suffix.mid(1)) > 0;
}

QString teamMemberOrThrow(const QString &archivePath)
{
    TextFileReader in;
    in.openOrThrow(archivePath);
    while (!in.atEnd()) {
        const QString line = in.readLineOrThrow();
        if (!line.startsWith(MemberStart))
            continue;
        const QString member = trimBlanks(line.mid(MemberStart.size()));
        if (!teamStemOf(member).isEmpty())
            return member;
    }
    return QString();
}

} // namespace ArchiveMembers
