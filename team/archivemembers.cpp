/*
 * Converts member names to archive lines and back, and decides which members belong to a team.
 * memberLineBytes and memberNameOf must change together: the first falls back to UTF-8 when
 * Windows-1252 cannot hold the name, the second recognises that from the bytes. teamMemberOrThrow
 * runs each name line through memberNameOf and teamStemOf and stops at the first team file.
 */
#include "team/archivemembers.h"

#include "platform/cp1252.h"
#include "platform/filenames.h"
#include "platform/textfile.h"
#include "shell/shellstate.h"
#include "team/teamfamily.h"
#include "team/teamtext.h"

#include <QStringDecoder>

namespace ArchiveMembers {

QByteArray memberLineBytes(const QString &name)
{
    const QString line = MemberStart + name;
    const QByteArray stored = Cp1252::encode(line);
    return (Cp1252::decode(stored) == line ? stored : line.toUtf8()) + "\r\n";
}

QString memberNameOf(const QString &line)
{
    if (!line.startsWith(MemberStart))
        return QString();
    const QString name = line.mid(MemberStart.size());
    // Every byte read as one Windows-1252 character, so the bytes come back whole.
    const QByteArray bytes = Cp1252::encode(name);
    bool high = false;
    for (const char b : bytes)
        high = high || uchar(b) >= 0x80;
    // Plain ASCII reads the same in both encodings. A Windows-1252 "é" before a "." is the lone
    // byte E9, which is invalid UTF-8, so that name is kept as read.
    if (high) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(bytes);
        if (!utf8.hasError())
            return trimBlanks(decoded);
    }
    return trimBlanks(name);
}

QString teamStemOf(const QString &member)
{
    if (!member.endsWith(QLatin1String(".tm"), Qt::CaseInsensitive))
        return QString();
    const QString stem = member.chopped(3);
    return stem.contains(QLatin1Char('.')) || !FileNames::isPlainFileName(stem) ? QString() : stem;
}

bool isTeamMember(const QString &stem, const QString &member)
{
    // The length test demands at least one character after the dot, which suffix.front() below
    // relies on.
    if (stem.isEmpty() || member.size() <= stem.size() + 1
        || !member.startsWith(stem + QLatin1Char('.'), Qt::CaseInsensitive))
        return false;
    const QStringView suffix = QStringView(member).mid(stem.size() + 1);
    for (const char *side : {"tm", "gam", "car", "def", "lud"})
        if (suffix.compare(QLatin1String(side), Qt::CaseInsensitive) == 0)
            return true;
    // A suffix that is a positive number is settled here: above the limit it is refused, not tried
    // as a worksheet.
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
        const QString member = memberNameOf(line);
        if (!teamStemOf(member).isEmpty())
            return member;
    }
    return QString();
}

} // namespace ArchiveMembers
