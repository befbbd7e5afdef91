#include "live/opponentroster.h"

#include "live/picklists.h"
#include "platform/textfile.h"
#include "team/teamfile.h"

#include <QFileInfo>

namespace {

// The text before the first "|", the whole line when there is none.
QString firstField(const QString &line)
{
    return line.section(QLatin1Char('|'), 0, 0).trimmed();
}

// The uniform number: the fourth "~" part of the fourth "|" field.
QString uniformNumber(const QString &line)
{
    return line.section(QLatin1Char('|'), 3, 3).section(QLatin1Char('~'), 3, 3).trimmed();
}

} // namespace

OpponentRoster readOpponentRoster(const QString &path, const QString &ownTeamFileName)
{
    OpponentRoster roster;
    roster.players << QString() << QStringLiteral("Opponents");
    roster.plays << QString();
    const QString fileName = QFileInfo(path).fileName();
    roster.sameAsOwnTeam = !fileName.isEmpty() && fileName == ownTeamFileName;

    TextFileReader reader;
    roster.opened = reader.open(path);
    // A file of no bytes or of random ones is no team's roster: none of its lines is listed.
    if (roster.opened && TeamFile::isDamaged(path)) {
        reader.close();
        roster.players << QStringLiteral("------------") << QStringLiteral("Add Player..");
        return roster;
    }
    if (roster.opened) {
        int lineNumber = 0;
        QString line;
        while (!reader.atEnd()) {
            if (!reader.readLine(line))
                break;
            ++lineNumber;
            if (!line.contains(QLatin1Char('|')))
                continue;
            // The play prefix is looked for before cleaning, which drops its colon.
            const QString name = firstField(line);
            if (lineNumber == 1) {
                roster.teamName = cleanListName(name);
            } else if (lineNumber >= 3) {
                if (isPlayEntry(name))
                    roster.plays << playNameOfEntry(name);
                else
                    roster.players << cleanListName(uniformNumber(line)) + QLatin1Char(' ') + cleanListName(name);
            }
        }
        roster.complete = reader.errorNumber() == 0;
    }
    roster.errorString = reader.errorString();
    roster.players << QStringLiteral("------------") << QStringLiteral("Add Player..");
    return roster;
}
