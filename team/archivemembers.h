#pragma once

#include <QByteArray>
#include <QString>

// The members of a team archive (stem + ".ar") as the unpacking reads them: each a line
// "Database File:" + its name, the file's lines, and a line "Database File End:".
namespace ArchiveMembers {

inline const QString MemberStart = QStringLiteral("Database File:");
inline const QString MemberEnd = QStringLiteral("Database File End:");

// A member's name line as the archive stores it, line end included. The archive is Windows-1252
// text; a name with letters the code page lacks ("łódź.tm") is written in UTF-8, its only bytes
// above 127, so that unpacking gives the files back under their own names.
QByteArray memberLineBytes(const QString &name);
// The member a line read from the archive (as Windows-1252) names, blanks trimmed; empty for a
// line that is no member's name line.
QString memberNameOf(const QString &line);

// The team a team-file member names: its name before ".tm", a stem without "."; empty for any
// other member.
QString teamStemOf(const QString &member);

// Whether packing the team `stem` writes a member of this name, in any letter case: the team
// file, a player stat file, the game list, the career, ".def" and ".lud" files, a worksheet.
bool isTeamMember(const QString &stem, const QString &member);

// The archive's team file: its first member named as one; empty when it holds none, and then
// nothing of it is unpacked. Raises the reader's RunError when the archive cannot be read.
QString teamMemberOrThrow(const QString &archivePath);

} // namespace ArchiveMembers
