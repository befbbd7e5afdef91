/*
 * Builds a roster entry's list text from its stored number and name, and finds entries again by
 * list text or key.
 */
#include "games/playername.h"

#include "team/teamstate.h"

void GetNumberedPlayerName(const TeamLines &lines, int line, QString &number, QString &listText)
{
    QString rest = line >= 0 && line < lines.PlayerRosterInfo.size() ? lines.PlayerRosterInfo[line] : QString();
    // Each pass drops one field: "a~b~c~12" leaves "12", and fewer than three tildes leave no
    // number.
    for (int k = 0; k < 3; ++k) {
        const int tilde = rest.indexOf(QLatin1Char('~'));
        rest = tilde < 0 ? QString() : rest.mid(tilde + 1);
    }
    number = rest;
    const QString name = line >= 0 && line < lines.PlayerNames.size() ? lines.PlayerNames[line] : QString();
    listText = number.isEmpty() ? name : number + QLatin1Char(' ') + name;
}

int RosterLineOfListText(const TeamLines &lines, const QString &text)
{
    // The lower line wins when two match. Since the search starts at 3, 0 can mean that nothing
    // was found.
    for (int line = 3; line <= lines.TeamLineCount && line < lines.PlayerNames.size(); ++line) {
        if (lines.PlayerNames[line] == text)
            return line;
        QString number, listText;
        GetNumberedPlayerName(lines, line, number, listText);
        if (listText == text)
            return line;
    }
    return 0;
}

int RosterLineOfKey(const TeamLines &lines, const QString &key)
{
    for (int line = 3; line <= lines.TeamLineCount && line < lines.PlayerKeys.size(); ++line) {
        if (lines.key(line) == key)
            return line;
    }
    return 0;
}
